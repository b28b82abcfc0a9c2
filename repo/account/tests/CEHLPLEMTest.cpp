// The repo-account issue list on the scripted connection: its call with the five filters, the
// columns it shows, the filters' case, the keys and the ISIN it hands back.
#include <gtest/gtest.h>

#include <QApplication>
#include <QFocusEvent>
#include <QLineEdit>
#include <QTest>

#include "picklists/GlobalesListas.h"
#include "platform/ui/BarraHerramientas.h"
#include "platform/ui/Cuadricula.h"
#include "repo/account/CEHLPLEM.h"
#include "testing/EntornoFundacion.h"

namespace cehlplem_test_cpp {

// The centre comes last in the answer, after the status, while the screen shows it before the
// status. Every queued row must keep this order.
const std::vector<std::string> kColumnas = {"serie", "nem_emi", "nem_ins", "isin", "estado", "cenac"};

// gIsinTraspaso is a global that outlives each window, so it is emptied before every test;
// otherwise an ISIN chosen in one could satisfy another.
class ListaEmisiones : public pruebas::EntornoFundacion {
 protected:
  void SetUp() override {
    EntornoFundacion::SetUp();
    gIsinTraspaso.clear();
  }
  // Answers one query, so it is called before the window that will ask is shown. The third row has
  // its own issuer, ISIN and centre, so a check on it also catches a wrong row.
  void EncoleEmisiones() {
    conexion_->EncoleFilas(kColumnas, {{"T780781", "MHAC", "TP", "KTMHAC078107", "A", "DOREZ"},
                                       {"G$270523", "MHAC", "TP$", "KTMHAC011488", "A", "DOREZ"},
                                       {"IBRD290710", "BMUND", "bono$", "XSBMUN017407", "A", "EUROC"}});
  }
  // Sends the focus events straight to the box, so the result does not depend on which window the
  // desktop has active. The entry goes first, as it would for a user.
  static void Salga(QLineEdit* caja) {
    QFocusEvent entra(QEvent::FocusIn, Qt::TabFocusReason), sale(QEvent::FocusOut, Qt::TabFocusReason);
    QApplication::sendEvent(caja, &entra);
    QApplication::sendEvent(caja, &sale);
  }
};

TEST_F(ListaEmisiones, AbreConCincoNulosYMuestraElCentroAntesDelEstado) {
  EncoleEmisiones();
  CEHLPLEM lista;
  // Building the window must send nothing; the query belongs to showing it.
  EXPECT_TRUE(conexion_->Lotes().empty());
  lista.show();
  EXPECT_EQ(lista.windowTitle(), QStringLiteral("Lista de Emisiones Reportos en Cuenta"));
  EXPECT_EQ(conexion_->Lotes(), std::vector<std::string>{"exec custodia..sp_ExtraeIsinesRepCta @serie = null, "
                                                         "@emisor = null, @instrumento = null, @isin = null, @cenac = null"});
  ASSERT_EQ(lista.tabla->CantidadFilas(), 3);
  // Row 2 is the BMUND one, queued with "A" before "EUROC"; reading each under its own constant
  // shows that the two were not swapped.
  EXPECT_EQ(lista.tabla->Texto(2, CEHLPLEM::kIsin), QStringLiteral("XSBMUN017407"));
  EXPECT_EQ(lista.tabla->Texto(2, CEHLPLEM::kCentral), QStringLiteral("EUROC"));
  EXPECT_EQ(lista.tabla->Texto(2, CEHLPLEM::kEstado), QStringLiteral("A"));
  // Index 4 counts from zero, so the centre is the fifth column shown although it is the sixth in
  // the answer.
  EXPECT_EQ(lista.tabla->model()->headerData(4, Qt::Horizontal).toString(), QStringLiteral("Central Anotación"));
  EXPECT_EQ(lista.tabla->FilaActual(), 0);
  const QFont letra = lista.tabla->model()->headerData(0, Qt::Horizontal, Qt::FontRole).value<QFont>();
  EXPECT_TRUE(letra.bold() && letra.italic());
  // Row 0 is the current one after loading, and this grey is its highlight.
  EXPECT_EQ(lista.tabla->model()->data(lista.tabla->model()->index(0, 0), Qt::BackgroundRole).value<QColor>(),
            QColor(128, 128, 128));
}

// Issuer, ISIN and centre go upper case; series and instrument as typed; every leave asks again.
TEST_F(ListaEmisiones, CadaSalidaVuelveAPreguntarConLosFiltros) {
  CEHLPLEM lista;
  lista.show();
  // The cases share one window and build on each other: each expected batch keeps the filters set
  // before it, so their order matters. The apostrophe in "kt'm" stays single in the box and is
  // doubled in the batch, the blank after "dorez" is kept in both, and the last case changes
  // nothing yet must still ask.
  const struct {
    const char *caja, *texto, *queda, *lote;
  } casos[] = {
      {"txHlpEmisor", "mhac", "MHAC",
       "exec custodia..sp_ExtraeIsinesRepCta @serie = null, @emisor = 'MHAC', @instrumento = null, @isin = null, "
       "@cenac = null"},
      {"txHlpSerie", "t7", "t7",
       "exec custodia..sp_ExtraeIsinesRepCta @serie = 't7', @emisor = 'MHAC', @instrumento = null, @isin = null, "
       "@cenac = null"},
      {"txHlpInstru", "tp$", "tp$",
       "exec custodia..sp_ExtraeIsinesRepCta @serie = 't7', @emisor = 'MHAC', @instrumento = 'tp$', @isin = null, "
       "@cenac = null"},
      {"txHlpIsin", "kt'm", "KT'M",
       "exec custodia..sp_ExtraeIsinesRepCta @serie = 't7', @emisor = 'MHAC', @instrumento = 'tp$', @isin = 'KT''M', "
       "@cenac = null"},
      {"txHlpCenac", "dorez ", "DOREZ ",
       "exec custodia..sp_ExtraeIsinesRepCta @serie = 't7', @emisor = 'MHAC', @instrumento = 'tp$', @isin = 'KT''M', "
       "@cenac = 'DOREZ '"},
      {"txHlpCenac", "DOREZ ", "DOREZ ",
       "exec custodia..sp_ExtraeIsinesRepCta @serie = 't7', @emisor = 'MHAC', @instrumento = 'tp$', @isin = 'KT''M', "
       "@cenac = 'DOREZ '"},
  };
  for (const auto& k : casos) {
    SCOPED_TRACE(k.caja);
    QLineEdit* caja = lista.Filtro(k.caja);
    ASSERT_NE(caja, nullptr);
    caja->setText(QString::fromUtf8(k.texto));
    // Showing the window has already sent a batch, so the check is on the increase: exactly one
    // per leave.
    const std::size_t antes = conexion_->Lotes().size();
    Salga(caja);
    EXPECT_EQ(caja->text(), QString::fromUtf8(k.queda));
    ASSERT_EQ(conexion_->Lotes().size(), antes + 1);
    EXPECT_EQ(conexion_->UltimoLote(), k.lote);
  }
}

TEST_F(ListaEmisiones, DobleClicDevuelveElIsinYSalirNada) {
  EncoleEmisiones();
  {
    CEHLPLEM lista;
    lista.show();
    lista.tabla->FijeFilaActual(1, 0);
    // Row 1 is the second one queued, the G$270523 series, hence the ISIN expected below.
    emit lista.tabla->DobleClicEn(plataforma::kZonaCelda, 1, 0);
    EXPECT_EQ(lista.result(), QDialog::Accepted);
    EXPECT_EQ(gIsinTraspaso, QStringLiteral("KTMHAC011488"));
  }
  // The global still holds the first window's ISIN here. Leaving through Salir must end with it
  // empty, so the caller cannot take the old choice for a new one.
  CEHLPLEM lista;
  lista.show();
  lista.Tbar2->Boton(QStringLiteral("Salir"))->trigger();
  EXPECT_TRUE(gIsinTraspaso.isEmpty());
}

// Enter walks to the next row only from the centre column, and never past the last row.
TEST_F(ListaEmisiones, EnterDesdeLaCentralPasaALaSiguienteFila) {
  // The first case moves from row 0 to row 1. The second starts on the last of the three rows and
  // stays, and the other two press Enter outside the centre column.
  const struct {
    int fila, columna, filaDespues;
  } casos[] = {{0, CEHLPLEM::kCentral, 1}, {2, CEHLPLEM::kCentral, 2}, {0, CEHLPLEM::kEstado, 0}, {1, 1, 1}};
  for (const auto& k : casos) {
    SCOPED_TRACE(std::to_string(k.fila) + "," + std::to_string(k.columna));
    // Queued again on each pass, because each new window asks for its own list.
    EncoleEmisiones();
    CEHLPLEM lista;
    lista.show();
    lista.tabla->FijeFilaActual(k.fila, k.columna);
    QTest::keyClick(lista.tabla, Qt::Key_Return);
    EXPECT_EQ(lista.tabla->FilaActual(), k.filaDespues);
  }
}

}  // namespace cehlplem_test_cpp
