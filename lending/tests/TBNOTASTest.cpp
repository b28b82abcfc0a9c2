// The debit and credit notes screen on the scripted connection: its load for each caller, the
// lists, the marks, and the notes printed to a port mapped to a file, byte by byte, or shown on
// screen; the flag goes only after a whole printer run from the unprinted list.
#include <gtest/gtest.h>

#include <functional>

#include <QApplication>
#include <QComboBox>
#include <QFile>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>

#include "foundation/CERUTINA.h"
#include "foundation/Globales.h"
#include "foundation/PuertoImpresora.h"
#include "lending/TBNOTAS.h"
#include "platform/ui/CajaMascara.h"
#include "platform/ui/Cuadricula.h"
#include "platform/ui/Mensajes.h"
#include "testing/EntornoFundacion.h"
#include "testing/ImpresionQt.h"

namespace tbnotas_test_cpp {

using Filas = std::vector<std::vector<std::string>>;

// The server clock in two texts: the date as dd/mm/yyyy (style 103) and the date with time and
// milliseconds (style 9). The load derives gFechaServidor and gHoraServidor from them.
const std::string kReloj = "select convert(char(10),getdate(),103),convert(char(26),getdate(),9)";
// The source of the printed text, one row per detail line. Ordering by note and then by line keeps
// the rows of a note together. The keys 12 and 15 are those Imprima() marks; style 112 gives
// yyyymmdd and style 12 gives yymmdd.
const std::string kFuente =
    "select n.num_nota, convert(char(8),n.fec_nota,112), n.ind_deb_cre, n.cod_mone, g.nom_pue, d.num_ope, "
    "convert(char(6),d.fec_ope,12), d.cod_mot, m.des_mot, d.monto, n.observa from liquid..LINOTAS n, liquid..LIDENOTA "
    "d, liquid..LIMOTINO m, bursatil..GEPUESTO g where n.nemo_pue = g.nemo_pue and n.consec_nota = d.consec_nota and "
    "d.cod_mot = m.cod_mot and n.consec_nota in ('12','15') order by n.num_nota, d.consec";
// Eleven names in the order of the select above; Linea() and the rows given to LineasDeNotas
// follow the same order.
const std::vector<std::string> kColumnasFuente = {"num_nota", "fec", "ind", "mone", "nom_pue", "num_ope",
                                                  "fec_ope",  "mot", "des", "monto", "observa"};

// One source row. 20260905 prints as 05 DE SETIEMBRE DE 2026, D with 01 as DEBITO COLONES, and the
// default 261129 is 29 November 2026.
std::vector<std::string> Linea(const char* nota, const char* monto, const char* observa = "", const char* fecha = "261129") {
  return {nota, "20260905", "D", "01", "ALDEBARAN VALORES", "12345", fecha, "003", "PREMIO DE PRESTAMO DE VALORES",
          monto, observa};
}

// A run of n blanks. Some empty lines of the form are 80 blanks and others have no characters, and
// the comparison byte by byte tells them apart.
QString B(int n) { return QString(n, QLatin1Char(' ')); }

// The one-line note 5010 with its observation, as the form receives it.
QStringList NotaEsperada() {
  QStringList l = {
      "KASTELIA, S.A.          CED. JURIDICA No. 9-876-543210",
      "TELEFONO: 987-65-43 * FAX: 987-6543   NOTA DE: DEBITO COLONES   No.: 0005010",
      "",
      "SENORES: ALDEBARAN VALORES Fecha: 05 DE SETIEMBRE DE 2026",
      B(80),
      "OPERACION   FECHA   CODIGO       DESCRIPCION                           TOTAL",
      "    12345  261129   003    " + QStringLiteral("PREMIO DE PRESTAMO DE VALORES").leftJustified(41) + "   1,850.00",
      "",
      "   " + QStringLiteral("PREMIO DE DICIEMBRE").leftJustified(80)};
  for (int i = 0; i < 5; ++i) l << B(80);
  // The words take 69 columns and the amount 11, which makes the 80 of the line.
  l << QStringLiteral("TOTAL EN LETRAS : MIL OCHOCIENTOS CINCUENTA CON 00 CTS").leftJustified(69) + "   1,850.00" << B(80)
    << B(80) << "     Hecho                   Revisado por:                       Aprobado por:";
  for (int i = 0; i < 3 + 4; ++i) l << "";
  return l;
}

// Runs the real form against queued answers and a port that is a file. Tests open it with Abra(),
// print with Imprima(), and compare the batches sent and the bytes written.
class NotasDebitoCredito : public pruebas::EntornoFundacion {
 protected:
  void SetUp() override {
    EntornoFundacion::SetUp();
    // Cleared so that a date left by an earlier test can't satisfy the checks on the one set by
    // the load.
    gFechaServidor.clear();
    puerto = Carpeta() + "/lpt1.txt";
    EscribaSistemasIni(("[sistemas]\nPuertoLPT1=" + puerto + "\n").toUtf8());
    gPuertoImpresora = QStringLiteral("LPT1");
  }
  std::unique_ptr<TBNOTAS> Abra(const char* linea, Filas notas) {
    gLineaComandos = QString::fromLatin1(linea);
    // Answers are used in the order queued, which must be that of the load: clock, list of notes,
    // details of the first note.
    conexion_->EncoleFilas({"hoy", "hora"}, {{"14/12/2026", "Dec 14 2026 10:15:30:123AM"}});
    conexion_->EncoleFilas({"ind", "consec", "num", "pue", "fec"}, std::move(notas));
    conexion_->EncoleFilas({"consec", "num_ope", "fec", "mot", "monto"}, {{"1", "0000012345", "29/11/2026", "003", "1850"}});
    auto f = std::make_unique<TBNOTAS>();
    f->Cargue();
    // Shown here because the tests later check whether the form is still visible or has closed.
    f->show();
    return f;
  }
  std::vector<std::string> Desde(std::size_t desde) const {
    const auto& l = conexion_->Lotes();
    return {l.begin() + static_cast<long>(desde), l.end()};
  }
  // Marks the notes 12 and 15 and runs the key with these source rows.
  std::vector<std::string> Imprima(TBNOTAS& f, QPushButton* boton, Filas fuente) {
    f.tabla->FijeTexto(0, TBNOTAS::kMarca, QStringLiteral("1"));
    f.tabla->FijeTexto(1, TBNOTAS::kMarca, QStringLiteral("1"));
    // Counted after the marks and before the click, so the result holds just what the key sent.
    const auto desde = conexion_->Lotes().size();
    conexion_->EncoleFilas(kColumnasFuente, std::move(fuente));
    boton->click();
    return Desde(desde);
  }
  // Gives an empty array both when the file doesn't exist and when nothing was written to it.
  QByteArray Puerto() const {
    QFile a(puerto);
    return a.open(QIODevice::ReadOnly) ? a.readAll() : QByteArray();
  }
  // The port receives ESC P and a line end before the first line, and CR LF after each one. The
  // hex escape ends at the P, which is not a hex digit.
  static QByteArray Bytes(const QStringList& lineas) {
    QByteArray b("\x1bP\r\n");
    for (const QString& l : lineas) b += l.toLatin1() + "\r\n";
    return b;
  }
  // Three notes, of which Imprima() marks the first two; the third shows that unmarked notes stay
  // out of the query and the update.
  const Filas kDos = {{"N", "12", "5012", "BOREA", "14/12/2026"}, {"N", "15", "5015", "BOREA", "14/12/2026"},
                      {"N", "16", "5016", "BOREA", "14/12/2026"}};
  QString puerto;
};

TEST_F(NotasDebitoCredito, LaCargaFijaElPuestoDeUnCorredorYPideLasNoImpresas) {
  const struct {
    const char *linea, *puesto, *llamada;
    // An exchange user leaves the participant empty, which is sent as null, and may edit it; a
    // broker's is filled from the command line and locked.
    bool libre;
  } casos[] = {{"-uDIRECTOR -tKTL -eKTL -iBOLSA", "", "exec liquid..sp_imprimenotas '20261214',null,'N'", true},
               {"-uCORREDOR -tALDEB -eALDEB -iDEPOS", "ALDEB", "exec liquid..sp_imprimenotas '20261214','ALDEB','N'", false}};
  for (const auto& k : casos) {
    const auto desde = conexion_->Lotes().size();
    auto f = Abra(k.linea, kDos);
    // The whole list is compared, so one batch more or fewer in the load would fail. Only the
    // first note's details are requested.
    EXPECT_EQ(Desde(desde), (std::vector<std::string>{kReloj, k.llamada,
                                                      "select consec, num_ope, convert(char(10), fec_ope, 103), "
                                                      "cod_mot, monto from liquid..LIDENOTA where consec_nota = '12'"}));
    EXPECT_EQ(f->txtpuesto->text(), k.puesto);
    EXPECT_EQ(f->txtpuesto->isEnabled(), k.libre);
    EXPECT_EQ(f->txtfec_nota->Texto(), "14-12-2026");
    EXPECT_EQ(gFechaServidor, "20261214");
    // 10:15:30:123AM loses its separators and the milliseconds and becomes 101530AM.
    EXPECT_EQ(gHoraServidor, "101530AM");
    EXPECT_EQ(f->tabla->Texto(1, TBNOTAS::kConsecutivo), "15");
    EXPECT_EQ(f->tabla->Texto(1, TBNOTAS::kMarca), "0");
    EXPECT_EQ(f->detalle->Texto(0, 4), "1,850.00");
  }
  // A new date counts only on "Refrescar"; "Marcar todas" inverts every mark.
  auto f = Abra("-uDIRECTOR -tKTL -eKTL -iBOLSA", kDos);
  const auto desde = conexion_->Lotes().size();
  f->txtfec_nota->FijeTexto(QStringLiteral("05-09-2026"));
  EXPECT_TRUE(Desde(desde).empty());
  // With the marks at 0, 1, 0, inverting gives 1, 0, 1, hence the keys 12 and 16.
  f->tabla->FijeTexto(1, TBNOTAS::kMarca, QStringLiteral("1"));
  f->cmdmarca->click();
  EXPECT_EQ(f->LlavesMarcadas(), "('12','16')");
  // A single mark is ticked in its cell; the other cells are not edited.
  bool impedir = false;
  // The slot answers through the bool passed by reference: false lets the edit go on, true stops
  // it.
  emit f->tabla->AntesDeEditar(0, TBNOTAS::kMarca, impedir);
  EXPECT_FALSE(impedir);
  emit f->tabla->AntesDeEditar(0, TBNOTAS::kNumero, impedir);
  EXPECT_TRUE(impedir);
  conexion_->EncoleFilas({"ind", "consec", "num", "pue", "fec"}, kDos);
  f->cmdbuscar->click();
  // The date typed as 05-09-2026 is sent as 20260905. Only the first batch is compared; the
  // request for details may follow it.
  EXPECT_EQ(Desde(desde)[0], "exec liquid..sp_imprimenotas '20260905',null,'N'");
  EXPECT_TRUE(f->LlavesMarcadas().isEmpty());
  const auto antes = conexion_->Lotes().size();
  // With nothing marked, both print keys do nothing: no query and no box.
  f->cmdimprime->click();
  f->CmdImpPant->click();
  EXPECT_TRUE(Desde(antes).empty());
  EXPECT_TRUE(mensajes_.Cajas().empty());
}

TEST_F(NotasDebitoCredito, ImprimeLaNotaByteAByteYLaMarcaImpresa) {
  auto f = Abra("-uDIRECTOR -tKTL -eKTL -iBOLSA", kDos);
  // The printed number comes from the source row, 5010, and not from the marked list, whose rows
  // say 5012 and 5015.
  const auto lotes = Imprima(*f, f->cmdimprime, {Linea("5010", "1850.00", "PREMIO DE DICIEMBRE")});
  // The update comes after the source query and names the same two keys.
  EXPECT_EQ(lotes, (std::vector<std::string>{
                       kFuente, "update liquid..LINOTAS set ind_imp = 'S' where consec_nota in ('12','15')"}));
  EXPECT_EQ(Puerto(), Bytes(NotaEsperada()));
  // A complete printer run closes the form.
  EXPECT_FALSE(f->isVisible());
  EXPECT_TRUE(mensajes_.Cajas().empty());
}

TEST_F(NotasDebitoCredito, CuatroNotasCortasTresPorPaginaEnPapelYEnPantalla) {
  const Filas fuente = {Linea("1", "1"), Linea("2", "2"), Linea("3", "3"), Linea("4", "4", "", "000101")};
  const std::vector<std::vector<std::string>> filas(fuente.begin(), fuente.end());
  std::vector<QStringList> fuenteQt;
  for (const auto& fila : fuente) {
    QStringList l;
    for (const auto& v : fila) l << QString::fromStdString(v);
    fuenteQt.push_back(l);
  }
  const QStringList papel = TBNOTAS::LineasDeNotas(fuenteQt, TBNOTAS::Destino::Impresora);
  ASSERT_EQ(papel.size(), 21 + 21 + 18 + 1 + 21 + 4);
  for (int inicio : {0, 21, 42, 61}) EXPECT_TRUE(papel[inicio].startsWith("KASTELIA")) << inicio;
  EXPECT_EQ(papel[59].left(10), "     Hecho");
  EXPECT_EQ(papel[60], QString(QChar(12)));
  // Index 6 is the detail line, where two blanks and the six digits of the date fill columns 9 to
  // 16. The date 000101 stands for none and prints as blanks.
  EXPECT_EQ(papel[61 + 6].mid(9, 8), B(8));  // no operation date
  const QStringList pantalla = TBNOTAS::LineasDeNotas(fuenteQt, TBNOTAS::Destino::Pantalla);
  // The screen has no form feed: the third note keeps its 21 lines and a blank one follows, so the
  // fourth starts at index 64 instead of 61.
  ASSERT_EQ(pantalla.size(), 21 + 21 + 22 + 21 + 4);
  EXPECT_EQ(pantalla[63], B(80));
  EXPECT_TRUE(pantalla[64].startsWith("KASTELIA"));

  auto f = Abra("-uDIRECTOR -tKTL -eKTL -iBOLSA", kDos);
  EXPECT_EQ(Imprima(*f, f->CmdImpPant, fuente), std::vector<std::string>{kFuente});  // the screen flags nothing
  EXPECT_TRUE(f->EnPantalla());
  EXPECT_FALSE(f->cmdimprime->isEnabled());
  // Each line ends in a line break, the last one too, hence the one added after join.
  EXPECT_EQ(f->Text1->toPlainText(), pantalla.join("\n") + "\n");
  EXPECT_TRUE(Puerto().isEmpty());
  // The first press leaves the text and returns to the lists; the form stays open.
  f->cmdsalir->click();
  EXPECT_FALSE(f->EnPantalla());
  EXPECT_TRUE(f->isVisible());
  EXPECT_EQ(f->tabla->Texto(0, TBNOTAS::kMarca), "1");  // the marks as they were
}

TEST_F(NotasDebitoCredito, UnaNotaDeNueveLineasYUnTotalDeTresLineas) {
  std::vector<QStringList> fuente;
  for (int i = 0; i < 9; ++i)
    fuente.push_back({"7", "20261214", "C", "02", "BOREA", "1", "261201", "002", "COMISION", "111111111111.11", ""});
  const QStringList l = TBNOTAS::LineasDeNotas(fuente, TBNOTAS::Destino::Impresora);
  // 6 heading lines and 9 details push the total to line 16; its three lines end on 18, one
  // blank line instead of two, the signature on 20, then the padding to 21 and 4 trailing lines.
  ASSERT_EQ(l.size(), 21 + 4);
  EXPECT_TRUE(l[1].contains("NOTA DE: CREDITO DOLARES"));
  EXPECT_TRUE(l[15].startsWith("TOTAL EN LETRAS : NOVECIENTOS NOVENTA Y NUEVE MIL"));
  // The first line carries the amount and fills the 80 columns; the next two begin with 14 blanks.
  EXPECT_EQ(l[15].size(), 80);
  EXPECT_EQ(l[16].left(14), B(14));
  EXPECT_EQ(l[17].left(14), B(14));
  EXPECT_EQ(l[18], B(80));
  EXPECT_EQ(l[19].left(10), "     Hecho");
  for (const QString& linea : l) EXPECT_LE(linea.size(), 80) << linea.toStdString();
}

TEST_F(NotasDebitoCredito, NadaSeMarcaSiElPuertoFallaOElMontoNoCabeEnLetras) {
  // Each case pairs a port and an amount with the one box expected. The last has a working port,
  // so its amount alone stops the run.
  const struct {
    const char* nombre;
    QString puerto;
    const char* monto;
    const char* aviso;
  } casos[] = {
      {"sin puerto configurado", QString(), "10", "No se ha configurado el puerto de la impresora"},
      {"dispositivo que no existe", QStringLiteral("/dev/lp-vorta-ausente"), "10",
       "No se ha configurado el puerto de la impresora"},
      {"sin dispositivo", Carpeta() + "/no/existe/lpt1", "10", "Unidad inválida o no lista"},
      {"dispositivo lleno", QStringLiteral("/dev/full"), "10", "Error de entrada/salida en el dispositivo"},
      {"monto enorme", puerto, "1000000000000.00", "El monto de la nota 5010 excede el máximo que puede escribirse en letras"},
  };
  // Noted beforehand so that the check compares before and after and also holds on a machine that
  // has this device.
  const bool habiaLpt0 = QFile::exists("/dev/lp0");
  for (const auto& k : casos) {
    // An empty port leaves the key out of the file altogether instead of writing it without a
    // value.
    EscribaSistemasIni(k.puerto.isEmpty() ? QByteArray("[sistemas]\n")
                                          : ("[sistemas]\nPuertoLPT1=" + k.puerto + "\n").toUtf8());
    auto f = Abra("-uDIRECTOR -tKTL -eKTL -iBOLSA", kDos);
    const auto cajas = mensajes_.Cajas().size();
    // The source is read even when printing fails, but the update must not follow, so the notes
    // stay unprinted.
    EXPECT_EQ(Imprima(*f, f->cmdimprime, {Linea("5010", k.monto)}), std::vector<std::string>{kFuente}) << k.nombre;
    ASSERT_EQ(mensajes_.Cajas().size(), cajas + 1) << k.nombre;
    EXPECT_EQ(mensajes_.Cajas().back().texto, QString::fromUtf8(k.aviso));
    EXPECT_TRUE(f->isVisible()) << k.nombre;
    // Also holds for the huge amount, whose port is this very file: the amount is refused before
    // the port is opened.
    EXPECT_FALSE(QFile::exists(puerto)) << k.nombre;
    EXPECT_FALSE(QFile::exists("/dev/lp-vorta-ausente")) << k.nombre;
    EXPECT_EQ(QFile::exists("/dev/lp0"), habiaLpt0) << k.nombre;
  }
  // Reprinted from the printed list: the port gets the notes, nothing is updated.
  EscribaSistemasIni(("[sistemas]\nPuertoLPT1=" + puerto + "\n").toUtf8());
  auto f = Abra("-uDIRECTOR -tKTL -eKTL -iBOLSA", kDos);
  // With the combo on the printed notes, a complete run sends no update.
  f->cboindimp->setCurrentIndex(1);
  EXPECT_EQ(Imprima(*f, f->cmdimprime, {Linea("5010", "1850.00", "PREMIO DE DICIEMBRE")}),
            std::vector<std::string>{kFuente});
  EXPECT_EQ(Puerto(), Bytes(NotaEsperada()));
}

// "Refrescar" and a choice of the printed flag tell a date that does not exist, or is not whole,
// and send nothing: the lists, their marks and the flag they were filled for stay as they were.
// A real date goes on as before.
TEST_F(NotasDebitoCredito, UnaFechaImposibleSeAvisaYLasListasQuedan) {
  auto f = Abra("-uDIRECTOR -tKTL -eKTL -iBOLSA", kDos);
  f->activateWindow();
  // focusWidget() gives null while no window of the application is active, so the focus check
  // below needs this wait.
  ASSERT_TRUE(QTest::qWaitForWindowActive(f.get()));
  f->tabla->FijeTexto(1, TBNOTAS::kMarca, QStringLiteral("1"));
  // In turn: a day February lacks, 29 February in a common year, day zero, month 13, an empty
  // field, a year of three digits and the year zero.
  const char* const fechas[] = {"31-02-2026", "29-02-2027", "00-12-2026", "14-13-2026", "", "14-12-202", "14-12-0000"};
  const struct {
    const char* accion;
    std::function<void()> pida;
  } acciones[] = {{"Refrescar", [&] { f->cmdbuscar->click(); }},
                  {"Impresas", [&] {
                     f->cboindimp->setCurrentIndex(1);
                     emit f->cboindimp->activated(1);
                   }}};
  for (const auto& a : acciones)
    for (const char* fecha : fechas) {
      SCOPED_TRACE(std::string(a.accion) + " " + fecha);
      f->txtfec_nota->FijeTexto(QString::fromLatin1(fecha));
      // Focus is moved elsewhere first, so finding it on the date field afterwards proves that the
      // refusal put it there.
      f->cmdsalir->setFocus();
      const auto desde = conexion_->Lotes().size();
      const auto cajas = mensajes_.Cajas().size();
      const int beeps = mensajes_.Beeps();
      a.pida();
      EXPECT_TRUE(Desde(desde).empty());
      // Boxes and beeps accumulate over the loop, so each round compares with the count taken just
      // before its action.
      ASSERT_EQ(mensajes_.Cajas().size(), cajas + 1);
      EXPECT_EQ(mensajes_.Cajas().back().texto, "Fecha incorrecta");
      EXPECT_EQ(mensajes_.Cajas().back().estilo, plataforma::vbOKOnly);
      EXPECT_EQ(mensajes_.Beeps(), beeps + 1);
      EXPECT_EQ(QApplication::focusWidget(), f->txtfec_nota);
      ASSERT_EQ(f->tabla->CantidadFilas(), 3);
      EXPECT_EQ(f->LlavesMarcadas(), "('15')");
      EXPECT_EQ(f->detalle->Texto(0, 4), "1,850.00");
      // For the second action this means that the combo went back from 1 to 0 after the refusal,
      // which also leaves the next round starting from 0.
      EXPECT_EQ(f->cboindimp->currentIndex(), 0);
    }
  // The flag's choice with a real date lists the printed notes of that date.
  f->txtfec_nota->FijeTexto(QStringLiteral("29-02-2028"));
  const auto desde = conexion_->Lotes().size();
  conexion_->EncoleFilas({"ind", "consec", "num", "pue", "fec"}, {{"S", "21", "5021", "BOREA", "29/02/2028"}});
  f->cboindimp->setCurrentIndex(1);
  emit f->cboindimp->activated(1);
  // Index 1 is sent as 'S', and the first note of the new list, 21, has its details requested at
  // once.
  EXPECT_EQ(Desde(desde),
            (std::vector<std::string>{"exec liquid..sp_imprimenotas '20280229',null,'S'",
                                      "select consec, num_ope, convert(char(10), fec_ope, 103), cod_mot, monto from "
                                      "liquid..LIDENOTA where consec_nota = '21'"}));
  EXPECT_EQ(f->tabla->CantidadFilas(), 1);
  EXPECT_EQ(f->cboindimp->currentIndex(), 1);
}

}  // namespace tbnotas_test_cpp
