// The custody-by-ISIN screen on the scripted connection: its load, the cut-off date's check and
// its heading and group lines printed through the report engine.
#include "intl/reports/tests/PruebaInforme.h"

#include <QAction>
#include <QLineEdit>
#include <memory>

#include "intl/reports/CIINCUSISI.h"
#include "picklists/EtiquetaClic.h"
#include "platform/ui/BarraHerramientas.h"

namespace ciincusisi_test_cpp {

using namespace pruebas_informe;

// Loads the screen from replies queued on the scripted connection, presses its output keys and
// compares the message boxes, the kept parameters and the text of the viewer's pages. One test
// holds two windows open at once to show that their parameters stay apart. The other bypasses the
// keys: it starts the engine, asks for a page and calls the title and total methods itself,
// feeding them through the window's estado, so it must also set the destination by hand.
struct CustodiaPorIsin : PruebaInforme {
  // The replies have to be queued before Cargue runs, since the load consumes them. The caller
  // owns the window and can hold several at a time.
  std::unique_ptr<CIINCUSISI> Abra(const char* linea, const char* perfil) {
    EncoleCarga(linea, perfil);
    auto p = std::make_unique<CIINCUSISI>();
    p->Cargue();
    return p;
  }
  // The engine's lines on the viewer, page after page.
  static QStringList Visor() {
    QStringList lineas;
    // With no viewer loaded the pointer is null, the loop never starts and the list comes back
    // empty.
    const CEREPORT* visor = CEREPORT::Cargado();
    for (int n = 0; visor && n < visor->CantidadPaginas(); ++n)
      lineas += visor->TextoPagina(n).split(QStringLiteral("\r\n"));
    return lineas;
  }
};

TEST_F(CustodiaPorIsin, CadaVentanaGuardaSusParametrosYLaFechaNoPasaDeHoy) {
  auto a = Abra(kBolsa, "CEDIR");
  auto b = Abra(kCorredor, "CORRE");
  EXPECT_TRUE(a->txDepositante->isEnabled());
  // Both fields must be disabled: either one being enabled makes the condition true and fails the
  // check.
  EXPECT_FALSE(b->txDepositante->isEnabled() || b->etNem_suc->isEnabled());
  EXPECT_EQ(b->txSucursal->text(), "ALDEB");
  EXPECT_EQ(a->informe.CantidadColumnas, 133);
  EXPECT_EQ(a->informe.LineasPorPagina, 90);
  EXPECT_TRUE(a->informe.InformeTradicional);
  // Every output key runs the report through the engine.
  for (const char* clave : {"Imprimir", "Visualizar", "Ascii"})
    EXPECT_TRUE(a->Tbar2->Boton(QString::fromLatin1(clave))->isEnabled());

  a->txOperacion->setText(QStringLiteral("45"));
  // Leaving the field pads the number with zeros to twelve digits, so 45 reaches the parameters as
  // 000000000045.
  Salga(a->txOperacion);
  // One day past the system date of 14/12/2026, so the key stops at the date check and destino is
  // still empty below.
  a->txFecha->setText(QStringLiteral("15/12/2026"));
  a->ProceseBoton(QStringLiteral("Visualizar"));
  EXPECT_EQ(Cajas(), std::vector<std::string>{
                         "La fecha de corte no puede ser superior a la fecha del sistema 14/12/2026|0|"});
  EXPECT_TRUE(a->UltimosParametros().destino.isEmpty());
  a->txFecha->setText(QStringLiteral("13/12/2026"));
  a->ProceseBoton(QStringLiteral("Visualizar"));
  // The key is accepted in lower case here. Running b before looking at a shows that b's run
  // leaves a's parameters alone.
  b->ProceseBoton(QStringLiteral("ascii"));
  EXPECT_EQ(a->UltimosParametros().destino, "PANTALLA");
  EXPECT_EQ(a->UltimosParametros().txOperacion, "000000000045");
  EXPECT_EQ(a->UltimosParametros().txFecha, "13/12/2026");
  EXPECT_EQ(b->UltimosParametros().destino, "ARCHIVO");
  EXPECT_EQ(b->UltimosParametros().txDepositante, "ALDEB");
  EXPECT_TRUE(b->UltimosParametros().txOperacion.isEmpty());
  // The two runs that passed found no rows, as the engine tells.
  EXPECT_EQ(Cajas(), (std::vector<std::string>{
                         "La fecha de corte no puede ser superior a la fecha del sistema 14/12/2026|0|",
                         "No existe información para mostrar en el informe.|0|",
                         "No existe información para mostrar en el informe.|0|"}));
}

TEST_F(CustodiaPorIsin, LosGruposDeUnRegistroYElEncabezadoDelDepositante) {
  auto p = Abra(kCorredor, "CORRE");
  p->txFecha->setText(QStringLiteral("13/12/2026"));
  p->informe.Destino = QStringLiteral("PANTALLA");
  gDestino = p->informe.Destino;
  ASSERT_TRUE(p->informe.InicioInforme());
  p->informe.AvancePagina(false);  // the engine's heading, as at every new page
  // The title drops the five characters "[01] " and keeps the trailing space, which the search for
  // the title line below has to include.
  p->estado.moneda = QStringLiteral("[01] DOLARES ");
  // The code fills the first six characters, so the printed name starts at the seventh.
  p->estado.custodio = QStringLiteral("     7CUSTODIO SEVEN");
  p->ImprimaTituloMoneda();
  p->ImprimaTituloCustodio();
  p->estado.totalCustodio.nominal += 1000;
  // This is 250.25, and the third column prints the difference: 1,000.00 - 250.25 = 749.75.
  p->estado.totalCustodio.pignorado += ModUtil::NumeroDecimal::Desde(false, QStringLiteral("250"), QStringLiteral("25"));
  p->estado.totalCustodio.registros = 1;
  // Printing the custodian's total also clears it, and does not carry it into the currency's
  // total. Nothing was added to that one here, so it prints 0.00 and 0 records.
  p->ImprimaTotalCustodio();
  p->ImprimaTotalMoneda();
  EXPECT_EQ(p->estado.totalCustodio.registros, 0);
  EXPECT_TRUE(p->estado.totalCustodio.nominal.EsCero());
  const QStringList l = Visor();
  const int titulo = static_cast<int>(l.indexOf(QStringLiteral("MONEDA: DOLARES ")));
  ASSERT_GE(titulo, 0);
  EXPECT_TRUE(l.join(QLatin1Char('\n')).contains(QStringLiteral("INFORME DE CUSTODIA A NIVEL DE CÓDIGO DE ISIN AL 13 DE DICIEMBRE DE 2026")));
  const QString deposito = QStringLiteral("DEPOSITANTE: ALDEBARAN VALORES [ALDEB]");
  EXPECT_TRUE(l.contains(Funciones_Varias::ArmeLineaTresPartes(QString(), deposito, QString(), 133))) << deposito.toStdString();
  // Amounts start after 64 characters, in three columns of 18 with a space between. Labels are
  // right-aligned to 63, which leaves one space before the first amount.
  const QString margen(64, QLatin1Char(' '));
  EXPECT_EQ(l.mid(titulo, 14),
            (QStringList{"MONEDA: DOLARES ", "", "CUSTODIO: CUSTODIO SEVEN", "",
                         margen + "------------------ ------------------ ------------------",
                         CERUTINA::AjusteDerecha(QStringLiteral("TOTALES CUSTODIO"), 63) +
                             "           1,000.00             250.25             749.75",
                         margen + "================== ================== ==================",
                         CERUTINA::AjusteDerecha(QStringLiteral("CANTIDAD DE REGISTROS"), 63) + QString(18, QLatin1Char(' ')) + "1",
                         "", margen + "------------------ ------------------ ------------------",
                         CERUTINA::AjusteDerecha(QStringLiteral("TOTALES DOLARES"), 63) +
                             "               0.00               0.00               0.00",
                         margen + "================== ================== ==================",
                         CERUTINA::AjusteDerecha(QStringLiteral("CANTIDAD DE REGISTROS"), 63) + QString(18, QLatin1Char(' ')) + "0",
                         ""}));
  // The column headings end where the amounts do: 64 + 3 * 18 + 2 = 120.
  EXPECT_EQ(gEncabezado9.size(), 120);
  EXPECT_EQ(gEncabezado10.size(), 120);
}

}  // namespace ciincusisi_test_cpp
