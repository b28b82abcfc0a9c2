// The detail windows of a loan and the issue pick list on the scripted connection: the exact
// statements they send for the loan key and the filters, and what they show and hand back.
#include <gtest/gtest.h>

#include <QApplication>
#include <QLineEdit>
#include <QTest>
#include <memory>

#include "foundation/tests/ConexionInstalada.h"
#include "lending/GlobalesPrestamo.h"
#include "lending/MEHLPPRE.h"
#include "lending/MEPRECLI.h"
#include "lending/MEPRENOT.h"
#include "lending/MEPREPAG.h"
#include "picklists/GlobalesListas.h"
#include "picklists/ListaConOrden.h"
#include "platform/ui/BarraHerramientas.h"
#include "platform/ui/Cuadricula.h"
#include "testing/Geometria.h"
#include "testing/ImpresionQt.h"
#include "testing/ServiciosGuionados.h"

namespace detalles_prestamo_test_cpp {

// The date literal is the fixture's 05/03/2024 turned into yyyymmdd, the form convert style 112
// gives, so the comparison ignores any time of day in fec_ope. The operation number keeps its
// leading zeros because it is compared as text.
const std::string kLlave = "num_ope = '0000012345' and convert(char(8), fec_ope, 112) = '20240305'";
// The same key with the alias p: the statement of the clients joins tables that both have num_ope
// and fec_ope, so the bare names would be ambiguous there.
const std::string kLlaveP = "p.num_ope = '0000012345' and convert(char(8), p.fec_ope, 112) = '20240305'";

// Takes the cells as the grid shows them, so comparing the result checks the formats and also the
// number of columns.
QStringList Fila(const plataforma::Cuadricula& t, int fila) {
  QStringList r;
  for (int c = 0; c < t.CantidadColumnas(); ++c) r << t.Texto(fila, c);
  return r;
}

struct Detalles : ::testing::Test {
  // The windows get no argument: the loan reaches them through these two globals, which is why
  // they are set before a test builds its window.
  Detalles() {
    gOperacionPrestamo = QStringLiteral("0000012345");
    gFechaPrestamo = QStringLiteral("05/03/2024");
  }
  // Returns the batches sent since a count the caller took earlier from Lotes().size(), leaving
  // out whatever the load sent before it.
  std::vector<std::string> Desde(std::size_t desde) const {
    const auto& l = conexion->Lotes();
    return {l.begin() + static_cast<long>(desde), l.end()};
  }
  ConexionInstalada conexion;
  pruebas::MensajesGuionados mensajes;
};

TEST_F(Detalles, LasNotasDelPrestamoConSuMonedaYOrdenPorTitulo) {
  // The rows are queued before the window exists because showing it already sends the statement.
  // The numbers 2 and 10 are chosen so that text order and number order differ.
  conexion->EncoleFilas({"num_not", "fec_not", "fec_apl", "nemo_pue", "monto", "des_mone", "ind", "obs"},
                        {{"2", "07/03/2024", "08/03/2024", "ALDEB", "1234567.891", "DOLARES", "C", "AJUSTE"},
                         {"10", "06/03/2024", "", "BOREA", "5", "COLONES", "D", ""}});
  MEPRENOT v;
  v.show();
  EXPECT_EQ(conexion->Lotes(),
            std::vector<std::string>{
                "select n.num_not, convert(char(10), n.fec_not, 103), convert(char(10), n.fec_apl, 103), n.nemo_pue, "
                "n.monto, m.des_mone, n.ind_cred_deb, n.observacion from estandar..MEPRENOT n, bursatil..GEMONEDA m "
                "where n.cod_mone = m.cod_mone and " + kLlave});
  // The amount is rounded to two decimals and grouped by thousands, 1234567.891 becoming
  // 1,234,567.89; in the second row a bare 5 gains its decimals.
  EXPECT_EQ(Fila(*v.tabla, 0),
            (QStringList{"2", "07/03/2024", "08/03/2024", "ALDEB", "1,234,567.89", "DOLARES", "C", "AJUSTE"}));
  EXPECT_EQ(v.tabla->Texto(1, 4), "5.00");
  EXPECT_EQ(v.tabla->FilaActual(), 0);
  // The heading of column 0 is italic straight after the load, before any click on a title.
  EXPECT_TRUE(v.tabla->Modelo().headerData(0, Qt::Horizontal, Qt::FontRole).value<QFont>().italic());
  // A click on a title arrives with row -1 and the column. ALDEB sorts before BOREA, so the first
  // row is still the same one afterwards.
  emit v.tabla->ClicEn(plataforma::kZonaTitulo, -1, 3);
  EXPECT_EQ(v.tabla->Texto(0, 3), "ALDEB");
  // As text "10" comes before "2" because the first characters decide, so the second note moves to
  // the top; a numeric sort would have left 2 there.
  emit v.tabla->ClicEn(plataforma::kZonaTitulo, -1, 0);  // by the text of the column
  EXPECT_EQ(v.tabla->Texto(0, 0), "10");
  EXPECT_EQ(v.orden->ColumnaOrden(), 0);
  EXPECT_EQ(v.windowTitle(), "Notas por Préstamo de Valores");
  v.Tbar2->Boton(QStringLiteral("Salir"))->trigger();
  EXPECT_FALSE(v.isVisible());
}

TEST_F(Detalles, LosClientesDeCadaLadoConSuCuenta) {
  // One result for each side, queued in the order the window asks: the first fills tabla, the
  // second, empty, belongs to tabla1.
  conexion->EncoleFilas({"cod_cli", "des_cta", "monto"}, {{"174", "ROJAS UGALDE JOSE", "500000"}});
  conexion->EncoleFilas({"cod_cli", "des_cta", "monto"}, {});
  MEPRECLI v;
  v.show();
  const std::string base =
      "select b.cod_cli, c.des_cta, b.monto from estandar..MEPREOPE p, estandar..MEPRECLI b, marbo..CECUENTA c where "
      "p.num_ope = b.num_ope and p.fec_ope = b.fec_ope and b.tip_par = ";
  // The client code is taken apart to find the account: its first three characters match cod_cta
  // and the next six match cod_sub.
  const std::string cuenta = " and substring(b.cod_cli,1,3) = c.cod_cta and substring(b.cod_cli,4,6) = c.cod_sub and ";
  // Each side has its own pair of columns in the loan: 'C' is matched through pue_com and
  // sucur_com, 'V' through nemo_pue and nemo_sucur. Mixing the pairs would look up the accounts of
  // the other party.
  EXPECT_EQ(conexion->Lotes(),
            (std::vector<std::string>{
                base + "'C' and p.pue_com = c.nem_dep and p.sucur_com = c.nem_suc" + cuenta + kLlaveP,
                base + "'V' and p.nemo_pue = c.nem_dep and p.nemo_sucur = c.nem_suc" + cuenta + kLlaveP}));
  // The client code is filled with zeros on the left to six digits, so 174 shows as 000174.
  EXPECT_EQ(Fila(*v.tabla, 0), (QStringList{"000174", "ROJAS UGALDE JOSE", "500,000.00"}));
  EXPECT_EQ(v.tabla1->CantidadFilas(), 0);
}

TEST_F(Detalles, LosDerechosDicenSuTipoEnPalabras) {
  // Four codes have words of their own. The last case is a code without them, which shows as
  // itself with its trailing blank removed.
  const struct {
    const char *tipo, *palabras;
  } tipos[] = {{"C", "Vencimiento de Cupón"},
               {"E", "Dividendo en Efectivo"},
               {"D", "Dividendo en Acciones"},
               {"A", "Vencimiento de Amortización"},
               {"R ", "R"}};
  std::vector<std::vector<std::string>> filas;
  for (const auto& t : tipos) filas.push_back({t.tipo, "DOC", "2500.5", "01/12/2026", "PAGO"});
  conexion->EncoleFilas({"tip_pag", "num_doc", "monto", "fec_pag", "descripcion"}, filas);
  MEPREPAG v;
  v.show();
  EXPECT_EQ(conexion->Lotes(), std::vector<std::string>{
                                   "select tip_pag, num_doc, monto, convert(char(10), fec_pag, 103), descripcion from "
                                   "estandar..MEPREPAG where " + kLlave});
  // Row i is compared with case i, so this also requires the window to keep the rows in the order
  // they arrived.
  for (int i = 0; i < static_cast<int>(std::size(tipos)); ++i) EXPECT_EQ(v.tabla->Texto(i, 0), tipos[i].palabras);
  EXPECT_EQ(Fila(*v.tabla, 0), (QStringList{"Vencimiento de Cupón", "DOC", "2,500.50", "01/12/2026", "PAGO"}));
}

// Inherits the scripted connection and Desde; the loan globals that the base also sets play no
// part in the statements expected here.
struct ListaEmisiones : Detalles {
  // What the list asks with empty boxes. Each filled box adds one more "and ... like" condition
  // behind it.
  const std::string kTodas =
      "select distinct nemo_emi, nemo_ins, serie from MEMISION where est_emi = 'A' and ind_pre = 'S'";
  const std::vector<std::string> kColumnas = {"nemo_emi", "nemo_ins", "serie"};
};

TEST_F(ListaEmisiones, CadaCambioDeUnaCajaRellenaConLosQueEmpiezanAsi) {
  conexion->EncoleFilas(kColumnas, {{"ABC", "BON", "2024-1"}, {"ABD", "BON", "2025-1"}});
  MEHLPPRE l;
  l.show();
  EXPECT_EQ(l.tabla->CantidadFilas(), 2);
  EXPECT_EQ(l.tabla->FilaActual(), 0);
  // Counted after the load, so that Desde returns just the statements caused by the boxes.
  const auto desde = conexion->Lotes().size();
  // Qt gives a box the keyboard focus only in an active window, so the test stops here if the
  // window never becomes active.
  ASSERT_TRUE(QTest::qWaitForWindowActive(&l));
  l.Filtro("txtnem_emi")->setFocus();  // where the user types
  // The issuer is rewritten in capitals with the cursor left after the second letter. That
  // rewriting changes the text again, yet the list below expects one statement for this box, not
  // two.
  l.Filtro("txtnem_emi")->setText(QStringLiteral("ab"));
  EXPECT_EQ(l.Filtro("txtnem_emi")->text(), "AB");
  EXPECT_EQ(l.Filtro("txtnem_emi")->cursorPosition(), 2);
  // The trailing blank is dropped and the apostrophe doubled, so "o' " is sent as 'o''%'. Unlike
  // the issuer, the series and the instrument go out in the case they were typed.
  l.Filtro("txtserie")->setText(QStringLiteral("o' "));
  l.Filtro("txtnem_ins")->setText(QStringLiteral("b"));
  // The conditions follow a fixed order, issuer, instrument, series, although the series was
  // filled before the instrument.
  EXPECT_EQ(Desde(desde), (std::vector<std::string>{
                              kTodas + " and nemo_emi like 'AB%'",
                              kTodas + " and nemo_emi like 'AB%' and serie like 'o''%'",
                              kTodas + " and nemo_emi like 'AB%' and nemo_ins like 'b%' and serie like 'o''%'"}));
  // Clearing empties three filled boxes and each change sends its own statement, hence three more
  // batches; only the last is sure to carry no filter.
  const auto antes = conexion->Lotes().size();
  l.Tbar2->Boton(QStringLiteral("Limpiar"))->trigger();
  for (const char* f : {"txtnem_emi", "txtnem_ins", "txtserie"}) EXPECT_TRUE(l.Filtro(f)->text().isEmpty());
  EXPECT_EQ(conexion->Lotes().back(), kTodas);
  EXPECT_EQ(conexion->Lotes().size(), antes + 3);
}

// The filter boxes hint with the headings of the columns they stand over, and the list opens wide
// enough for its columns.
TEST_F(ListaEmisiones, PistasConLosTitulosYColumnasEnteras) {
  // The series of 21 characters is there to demand a wide column; a short one could fit by chance.
  conexion->EncoleFilas(kColumnas, {{"ABCDE", "BONOS", "SERIE-2024-0001-LARGA"}, {"ABD", "BON", "2025-1"}});
  MEHLPPRE l;
  l.show();
  // Lets the pending layout and resize events run, so the columns are measured at their final
  // widths.
  QApplication::processEvents();
  EXPECT_EQ(l.Filtro("txtnem_emi")->placeholderText(), "Emisor");
  EXPECT_EQ(l.Filtro("txtnem_ins")->placeholderText(), "Instrumento");
  EXPECT_EQ(l.Filtro("txtserie")->placeholderText(), "Serie");
  for (int col = 0; col < l.tabla->CantidadColumnas(); ++col)
    EXPECT_TRUE(pruebas::ColumnaALaVista(*l.tabla, col)) << col;
}

TEST_F(ListaEmisiones, AceptarDevuelveLaFilaYSalirNada) {
  for (const char* clave : {"Aceptar", "Salir"}) {
    conexion->EncoleFilas(kColumnas, {{"ABC", "BON", "2024-1"}, {"ABD", "BON", "2025-1"}});
    MEHLPPRE l;
    l.show();
    // Row 1 is picked because the list opens on row 0; accepting must return the current row and
    // not the first.
    l.tabla->FijeFilaActual(1, 0);
    // A value no row has: after Salir it must be empty, which proves that leaving clears the
    // global instead of just not touching it. The other two still hold BON and 2025-1 from the
    // first pass when the second one begins.
    gEmisorAyuda = QStringLiteral("x");
    l.Tbar2->Boton(QString::fromLatin1(clave))->trigger();
    const bool acepta = std::string(clave) == "Aceptar";
    EXPECT_EQ(gEmisorAyuda, acepta ? "ABD" : "") << clave;
    EXPECT_EQ(gInstrumentoAyuda, acepta ? "BON" : "") << clave;
    EXPECT_EQ(gSerieAyuda, acepta ? "2025-1" : "") << clave;
  }
  // Enter on the series of the last row leaves the cell where it is.
  conexion->EncoleFilas(kColumnas, {{"ABC", "BON", "2024-1"}, {"ABD", "BON", "2025-1"}});
  MEHLPPRE l;
  l.show();
  l.tabla->FijeFilaActual(0, 2);
  // The key travels in a variable and is set to 13 again before the second signal, so that
  // whatever the handlers leave in it does not carry over.
  int tecla = 13;
  emit l.tabla->TeclaCelda(0, 2, tecla);
  EXPECT_EQ(l.tabla->FilaActual(), 1);
  l.tabla->FijeFilaActual(1, 2);
  tecla = 13;
  emit l.tabla->TeclaCelda(1, 2, tecla);
  EXPECT_EQ(l.tabla->FilaActual(), 1);
  EXPECT_EQ(l.tabla->ColumnaActual(), 2);
}

}  // namespace detalles_prestamo_test_cpp
