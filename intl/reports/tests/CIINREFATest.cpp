// The billing detail screen on the scripted connection: its periods, the depositant's lock, the
// block headings of the invoice detail and the two detail lines.
#include "intl/reports/tests/PruebaInforme.h"

#include <QAction>
#include <QComboBox>
#include <QLineEdit>
#include <QRadioButton>
#include <memory>

#include "foundation/Funciones_Varias.h"
#include "foundation/ModUtil_Sesion.h"
#include "intl/reports/CIINREFA.h"
#include "intl/reports/LineasInforme.h"
#include "picklists/EtiquetaClic.h"
#include "platform/ui/BarraHerramientas.h"

namespace ciinrefa_test_cpp {

using namespace pruebas_informe;

// SQL Server's style 103 gives each date as dd/mm/yyyy, the form the combo shows between brackets.
// The newest period comes first and is the one selected on opening. The whole text is compared
// with the first statement sent, so a change of spacing in the screen's query fails the test too.
const std::string kPeriodos =
    "select convert(char(10),desde,103),convert(char(10),hasta,103) from INT_FACTURA_PERIODO order by hasta desc";

struct DetalleFacturacion : PruebaInforme {
  // Queues the answers in the order the screen asks for them: the periods, the depositant's code,
  // then its names. They must be in place before Cargue, which sends the statements.
  std::unique_ptr<CIINREFA> Abra(const char* linea, std::vector<std::vector<std::string>> periodos) {
    gLineaComandos = QString::fromLatin1(linea);
    // Taken before the move below, after which the vector's contents can no longer be relied on.
    const bool hay = !periodos.empty();
    conexion->EncoleFilas({"desde", "hasta"}, std::move(periodos));
    // Without periods, or with BOLSA in the command line, the screen is not expected to look up a
    // depositant of its own, so no answer is queued for it.
    if (hay && !QByteArray(linea).contains("BOLSA")) {
      conexion->EncoleFilas({"menor"}, {{"ALDEB"}});
      conexion->EncoleFilas({"nom_dep", "nom_suc"}, {{"ALDEBARAN VALORES", "CASA MATRIZ"}});
    }
    auto p = std::make_unique<CIINREFA>();
    p->Cargue();
    return p;
  }
  // One current row of the shared connection with the given columns.
  void Fila(std::vector<std::string> valores) {
    std::vector<std::string> nombres;
    for (std::size_t i = 1; i <= valores.size(); ++i) nombres.push_back("c" + std::to_string(i));
    conexion->EncoleFilas(nombres, {std::move(valores)});
    // Running a statement makes the queued row the current one, which the block headings and the
    // detail lines then read from the shared connection.
    ModUtil::EjecuteSql(QStringLiteral("select fila"));
    ASSERT_TRUE(Funciones_Varias::HayFila());
  }
};

TEST_F(DetalleFacturacion, LosPeriodosYElDepositantePropio) {
  auto p = Abra(kCorredor, {{"01/11/2026", "30/11/2026"}, {"01/10/2026", "31/10/2026"}});
  EXPECT_EQ(LotesDesde(0).front(), kPeriodos);
  EXPECT_EQ(LotesDesde(0).size(), 3u);  // by the company type alone: no profile asked
  EXPECT_EQ(p->coPeriodos->count(), 2);
  EXPECT_EQ(p->coPeriodos->currentText(), "[01/11/2026] a [30/11/2026]");
  EXPECT_EQ(p->txDepositante->text(), "ALDEB");
  EXPECT_EQ(p->txNombreDepositante->text(), "ALDEBARAN VALORES");
  EXPECT_FALSE(p->txDepositante->isEnabled() || p->etDepositante->isEnabled());
  // The second entry is October, so the run must carry that period and not the one selected on
  // opening. 01/10/2026 goes out as '20261001', the quotes being part of the value.
  p->coPeriodos->setCurrentIndex(1);
  p->optPrevias->setChecked(true);
  p->ProceseBoton(QStringLiteral("VISUALIZAR"));  // keys compared in small letters
  EXPECT_EQ(gDestino, "PANTALLA");
  EXPECT_EQ(p->UltimosParametros().fechaDesde, "'20261001'");
  EXPECT_EQ(p->UltimosParametros().fechaHasta, "'20261031'");
  EXPECT_EQ(p->UltimosParametros().informe, CIINREFA_Parametros::Informe::DetallePrevias);
  EXPECT_EQ(p->UltimosParametros().txDepositante, "ALDEB");

  auto bolsa = Abra(kBolsa, {{"01/11/2026", "30/11/2026"}});
  EXPECT_TRUE(bolsa->txDepositante->isEnabled() && bolsa->txDepositante->text().isEmpty());
}

TEST_F(DetalleFacturacion, SinPeriodosSoloQuedaSalir) {
  auto p = Abra(kCorredor, {});
  // One message covers both causes, since an empty answer does not tell them apart. The fields are
  // then disabled and the three output buttons hidden.
  EXPECT_EQ(Cajas(), std::vector<std::string>{
                         "No hay comunicación con el servidor o no hay ningún período facturado|0|"});
  EXPECT_FALSE(p->coPeriodos->isEnabled() || p->txDepositante->isEnabled() || p->etDepositante->isEnabled());
  for (const char* clave : {"Imprimir", "Visualizar", "Ascii"})
    EXPECT_FALSE(p->Tbar2->Boton(QString::fromLatin1(clave))->isVisible());
  EXPECT_TRUE(p->Tbar2->Boton(QStringLiteral("Salir"))->isVisible());
}

// The dashes after the text are half the spare ones, a half rounded to the even number.
TEST_F(DetalleFacturacion, LosGuionesCentranConMitadesAlPar) {
  // With 37 letters 93 dashes are spare; half is 46.5, which rounds to 46 after the text and
  // leaves 47 before it. With 35 letters 95 are spare and 47.5 rounds to 48, again leaving 47
  // before. Rounding halves up would put 46 before the 37 letters. At 130 letters nothing is
  // spare.
  const struct {
    int largo, antes;
  } casos[] = {{37, 47}, {35, 47}, {39, 45}, {36, 47}, {130, 0}};
  for (const auto& k : casos) {
    const QString l = LineasInforme::CentreEnGuiones(QString(k.largo, QLatin1Char('x')), 130);
    EXPECT_EQ(l.size(), 130);
    EXPECT_EQ(l.indexOf(QLatin1Char('x')), k.antes) << k.largo;
  }
}

TEST_F(DetalleFacturacion, LosEncabezadosDeBloqueVacianLosTitulosDeColumna) {
  auto p = Abra(kBolsa, {{"01/11/2026", "30/11/2026"}});
  // Thirteen columns, blank but for the last, which block 1 prints as the average balance: 1234.5
  // becomes 1,234.50.
  std::vector<std::string> fila(13, "");
  fila[12] = "1234.5";
  Fila(fila);
  const QStringList l = EnImpresora(*p, 130, [&](CorridaClasica& c) {
    p->estado.tipoBloque = 1;
    p->EncabezadoTipo(c);
    p->estado.tipoBloque = 3;
    p->EncabezadoTipo(c);
    p->estado.tipoBloque = 0;
    EXPECT_THROW(p->EncabezadoTipo(c), ErrorInforme);
    // EXPECT_THROW drops the exception it catches, so a second call is needed to read its number.
    // Neither call may print a line, or the count below would exceed 24.
    try {
      p->EncabezadoTipo(c);
    } catch (const ErrorInforme& e) {
      EXPECT_EQ(e.numero, 3);
    }
    p->estado.tipoBloque = 2;
    p->ContadorLineas = 86;
    p->EncabezadoTipo(c);  // 86 + 4 reaches 90: a new page first, and its heading has no column titles
  });
  // Heading of 5 lines (no column titles), block 1 (6), block 3 (4), new heading (5), block 2 (4).
  ASSERT_EQ(l.size(), 5 + 6 + 4 + 5 + 4);
  // The indexes below follow from those sizes: first heading 0 to 4, block 1 from 5 to 10, block 3
  // from 11 to 14, second heading 15 to 19, block 2 from 20 to 23.
  EXPECT_TRUE(l[3].contains(QStringLiteral("PERIODO DE FACTURACIÓN: [01/11/2026] A [30/11/2026]")));
  EXPECT_EQ(l.mid(5, 3), (QStringList{" ", " Saldo promedio por custodio/moneda 1,234.50",
                                      LineasInforme::CentreEnGuiones(" Detalle del cobro del saldo promedio ", 130)}));
  EXPECT_EQ(l[8].size(), 129);
  EXPECT_TRUE(l[8].startsWith(QString(94, QLatin1Char(' ')) + "Porcentaje"));
  EXPECT_TRUE(l[9].startsWith(QStringLiteral("Custodio Moneda")));
  EXPECT_EQ(l[10], QString(130, QLatin1Char('-')));
  EXPECT_EQ(l[11], LineasInforme::CentreEnGuiones(" Otros cargos/créditos aplicables ", 130));
  EXPECT_EQ(l[12], QString(32 + 66, QLatin1Char(' ')));  // 66 blanks after the half of what is left
  EXPECT_TRUE(l[13].startsWith(QString(22, QLatin1Char(' ')) + "          Custodio Descripción"));
  EXPECT_EQ(impresora.saltos, 1);
  QStringList primera = l.mid(0, 5);
  // The two headings may differ in the page number only. replaceInStrings changes primera itself,
  // so it no longer holds the first heading afterwards.
  EXPECT_EQ(l.mid(15, 5), primera.replaceInStrings(QStringLiteral("PAG:   1"), QStringLiteral("PAG:   2")));
  EXPECT_EQ(l[20], LineasInforme::CentreEnGuiones(" Cantidad de instrucciones autorizadas por custodio/tipo ", 130));
  EXPECT_TRUE(gEncabezado9.isEmpty() && gEncabezado10.isEmpty());
  // The new page restarts the count, so the 86 is gone: 5 lines of heading and 4 of block 2.
  EXPECT_EQ(p->ContadorLineas, 9);
}

TEST_F(DetalleFacturacion, ElMovimientoSeCentraYLaPreviaEmpiezaAlMargen) {
  auto p = Abra(kBolsa, {{"01/11/2026", "30/11/2026"}});
  p->txNombreDepositante->setText(QStringLiteral("ALDEBARAN VALORES"));
  p->optMovimiento->setChecked(true);
  // The columns holding "x" must not reach the paper; a stray x in the line means that a column
  // index has shifted.
  Fila({"000260001000", "14/12/2026", "ENT", "x", "x", "FENIX", "BONO", "SERIE-A", "1500000.5", "000123", "T-1",
        "C-2", "x", "x", "x", "INT"});
  QStringList l = EnImpresora(*p, 130, [&](CorridaClasica& c) { p->ImprimaLineaMovimiento(c); });
  const QString movimiento = QStringLiteral("000260001000  14/12/2026  ENT  FENIX  BONO   SERIE-A       ") +
                             "         1,500,000.50" + "  000123  T-1           C-2            INT ";
  ASSERT_EQ(movimiento.size(), 123);
  // The line is 123 wide, so (130 - 123) / 2 gives 3 blanks, the odd one being left on the right.
  EXPECT_EQ(l.back(), QString(3, QLatin1Char(' ')) + movimiento);
  EXPECT_TRUE(l[2].contains(QStringLiteral("INFORME DE DETALLE DE MOVIMIENTOS EN FACTURACIÓN")));
  EXPECT_EQ(l[5], "DEPOSITANTE: ALDEBARAN VALORES");
  EXPECT_EQ(l[7].size(), 127);
  EXPECT_EQ(l[8].size(), 127);

  // Emptied so that the indexes below count from the first line of the second listing.
  impresora.lineas.clear();
  p->optPrevias->setChecked(true);
  // The text of 70 letters is cut to 65 and the "01" follows it with no blank between, although
  // that column comes before the text in the row. The width is 19 + 65 + 19 + 21 = 124, and the
  // line starts at the margin without centring.
  Fila({"14/12/2026", "x", "PRE", "x", "01", QString(70, QLatin1Char('o')).toStdString(), "000260001000", "75.25"});
  l = EnImpresora(*p, 130, [&](CorridaClasica& c) { p->ImprimaLineaPrevia(c); });
  EXPECT_EQ(l.back(), QStringLiteral("  14/12/2026  PRE  ") + QString(65, QLatin1Char('o')) + "01   000260001000  " +
                          "                75.25");
  EXPECT_EQ(l.back().size(), 124);
  EXPECT_TRUE(l[2].contains(QStringLiteral("INFORME DE DETALLE DE PREVIAS EN FACTURACIÓN")));
  EXPECT_EQ(l[7].size(), 124);
}

}  // namespace ciinrefa_test_cpp
