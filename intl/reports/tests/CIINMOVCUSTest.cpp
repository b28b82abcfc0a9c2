// The custody movements screen on the scripted connection: load, dates, keys and pieces.
#include "intl/reports/tests/PruebaInforme.h"

#include <QAction>
#include <QLineEdit>
#include <QRadioButton>
#include <memory>

#include "intl/reports/CIINMOVCUS.h"
#include "picklists/EtiquetaClic.h"
#include "platform/ui/BarraHerramientas.h"

namespace ciinmovcus_test_cpp {

using namespace pruebas_informe;

// Drives the movements screen from its load to the parameters of a run, with the server's answers
// queued beforehand in the order the screen asks for them. The day's date comes first and feeds
// both date fields and the later checks against today. A pressed key passes the date checks before
// it sets the global gDestino and the window's parameters. The last test leaves the keys aside and
// prints titles and subtotals straight to the scripted printer.
const std::string kHoy = "select convert(char(10),getdate(),103), convert(char(8),getdate(),112)";

struct MovimientosCustodia : PruebaInforme {
  std::unique_ptr<CIINMOVCUS> Abra(const char* linea, const char* perfil) {
    // One answer carries today in two forms: the first fills the date fields, the second becomes
    // the parameter hoy. It is queued ahead of the load's other replies because the date is the
    // first batch sent.
    conexion->EncoleFilas({"fecha", "sql"}, {{"14/12/2026", "20261214"}});
    EncoleCarga(linea, perfil, false);
    auto p = std::make_unique<CIINMOVCUS>();
    EXPECT_TRUE(p->Cargue());
    return p;
  }
};

TEST_F(MovimientosCustodia, LaCargaTomaLaFechaDelDiaYSinServidorNoAbre) {
  auto p = Abra(kCorredor, "CORRE");
  EXPECT_EQ(conexion->Lotes().front(), kHoy);
  EXPECT_EQ(p->txDesde->text(), "14/12/2026");
  EXPECT_EQ(p->txHasta->text(), "14/12/2026");
  EXPECT_TRUE(p->optInter->isChecked());
  EXPECT_FALSE(p->txDepositante->isEnabled() || p->etNem_dep->isEnabled() || p->etNem_suc->isEnabled());
  EXPECT_EQ(p->txSucursal->text(), "ALDEB");
  // Every output key runs its report.
  for (const char* clave : {"Imprimir", "Visualizar", "Ascii", "xml"})
    EXPECT_TRUE(p->Tbar2->Boton(QString::fromLatin1(clave))->isEnabled());

  // An answer without rows leaves the screen without today's date, so the load fails and the
  // static Abra returns null after telling the user.
  conexion->EncoleFilas({"fecha", "sql"}, {});
  EXPECT_EQ(CIINMOVCUS::Abra(), nullptr);
  EXPECT_EQ(Cajas(), std::vector<std::string>{"No hay comunicación con el servidor|0|"});
}

TEST_F(MovimientosCustodia, LaFechaHastaNoPasaDeHoy) {
  auto p = Abra(kBolsa, "CEDIR");
  p->txDesde->setText(QStringLiteral("01/12/2026"));
  p->txHasta->setText(QStringLiteral("15/12/2026"));
  // Leaving the field runs the check. An end date after today is replaced by the start date, so
  // 15/12 becomes 01/12.
  Salga(p->txHasta);
  EXPECT_EQ(Cajas(), std::vector<std::string>{"La fecha hasta no puede ser mayor a hoy, favor verifique|64|"});
  EXPECT_EQ(p->txHasta->text(), "01/12/2026");
  p->txHasta->setText(QStringLiteral("14/12/2026"));
  Salga(p->txHasta);
  // Today itself is accepted: the count stays at the one box from before.
  EXPECT_EQ(mensajes.Cajas().size(), 1u);
}

TEST_F(MovimientosCustodia, ElXmlPideFechasDeUnMismoMes) {
  auto p = Abra(kBolsa, "CEDIR");
  // Two adjacent days in different months fail, and so does the same month of different years,
  // which shows that the year is compared too. A whole month, first to last day, passes.
  const struct {
    const char *desde, *hasta;
    bool pasa;
  } casos[] = {{"31/01/2026", "01/02/2026", false},
               {"15/01/2025", "20/01/2026", false},
               {"01/03/2026", "31/03/2026", true}};
  for (const auto& k : casos) {
    // gDestino is global and would otherwise carry a value over from an earlier press.
    gDestino.clear();
    p->txDesde->setText(QString::fromLatin1(k.desde));
    p->txHasta->setText(QString::fromLatin1(k.hasta));
    const auto cajas = mensajes.Cajas().size();
    p->ProceseBoton(QStringLiteral("xml"));
    EXPECT_EQ(gDestino, k.pasa ? "XML" : "") << k.desde;
    // One box either way: the month's refusal, or the run finding no rows.
    EXPECT_EQ(mensajes.Cajas().size() - cajas, 1u) << k.desde;
  }
  EXPECT_EQ(mensajes.Cajas().front().texto,
            "Los movimientos solo pueden ser de un mismo mes. Por favor verifique las fechas digitadas.");
  // Marks where the batches stand now, so that those of the xml runs above are not counted.
  const auto desde = conexion->Lotes().size();
  for (const char* clave : {"Imprimir", "Visualizar", "Ascii", "imprimir"}) p->ProceseBoton(QString::fromLatin1(clave));
  EXPECT_EQ(gDestino, "ARCHIVO");  // keys compared exactly: "imprimir" does nothing
  // Each key ran its report; no settlement gate on this screen.
  const std::vector<std::string> lotes = LotesDesde(desde);
  // Three of the four presses start a run, and a run asks the server's time once.
  EXPECT_EQ(std::count(lotes.begin(), lotes.end(), " exec marbo..sp_CUST_fecha_hora 112 "), 3);
  EXPECT_EQ(std::count(lotes.begin(), lotes.end(), kLiquidacion), 0);
  p->optLoc->setChecked(true);
  p->txVenta->setText(QStringLiteral("7"));
  Salga(p->txVenta);
  p->ProceseBoton(QStringLiteral("Visualizar"));
  EXPECT_FALSE(p->UltimosParametros().optInter);
  EXPECT_EQ(p->UltimosParametros().txVenta, "000000000007");
  EXPECT_EQ(p->UltimosParametros().hoy, "20261214");
  EXPECT_EQ(p->UltimosParametros().destino, "PANTALLA");
}

TEST_F(MovimientosCustodia, LasPiezasTomanLaMonedaDesdeSuQuintoCaracter) {
  auto p = Abra(kBolsa, "CEDIR");
  p->optLoc->setChecked(true);
  const QStringList l = EnImpresora(*p, 89, [&](CorridaClasica& c) {
    // "[01]" takes four characters and the text is cut from the fifth, which is the space. That is
    // why the printed lines show two spaces before DOLARES.
    p->estado.moneda = QStringLiteral("[01] DOLARES");
    p->estado.tipo = QStringLiteral("ENT ENTRADAS");
    p->ImprimaTituloMoneda(c);
    p->ImprimaTituloTipo(c);
    // Nine heading lines, plus blank, currency, blank, type and blank.
    EXPECT_EQ(p->ContadorLineas, 9 + 5);
    // The amount goes into both subtotals by hand. The currency's still prints 7.00 and not 14.00,
    // so printing the type's subtotal does not add it in.
    p->estado.subtotalTipo += 7;
    p->estado.subtotalMoneda += 7;
    p->ImprimaSubtotalTipo(c);
    p->ImprimaSubtotalMoneda(c);
  }, [&](CorridaClasica& c) {
    p->InicieCorrida(c);
    p->estado.depositante = QStringLiteral("     ALDEBALDEBARAN VALORES");
  });
  EXPECT_TRUE(l[2].contains(QStringLiteral("MOVIMIENTOS DE CUSTODIA LOCAL DEL 14/12/2026 AL 14/12/2026")));
  EXPECT_EQ(l[6].size(), 89);
  // The rule sits under the amount column: 60 characters of label, then 16 of amount.
  const QString regla = QString(60, QLatin1Char(' ')) + QString(16, QLatin1Char('-'));
  EXPECT_EQ(l.mid(9), (QStringList{"", "MONEDA:  DOLARES", "", "ENTRADAS", "", regla,
                                   CERUTINA::AjusteDerecha(QStringLiteral("SUBTOTAL TIPO MOVIMIENTO "), 60) +
                                       "            7.00",
                                   "", regla,
                                   CERUTINA::AjusteDerecha(QStringLiteral("SUBTOTAL  DOLARES "), 60) + "            7.00",
                                   ""}));
  EXPECT_TRUE(p->estado.subtotalTipo.EsCero() && p->estado.subtotalMoneda.EsCero());
  // The two accounts differ in their fifteenth character alone and give the same digit, so that
  // last place does not enter the calculation.
  EXPECT_EQ(CIINMOVCUS::CalculeDigitoVerificador(3, QStringLiteral("020010000001230"), QStringLiteral("1234567891234567")),
            CIINMOVCUS::CalculeDigitoVerificador(3, QStringLiteral("020010000001239"), QStringLiteral("1234567891234567")));
}

}  // namespace ciinmovcus_test_cpp
