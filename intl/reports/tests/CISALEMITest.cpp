// The issue balances screen on the scripted connection: the issuer's lock, the gate before
// every key and the currency title.
#include "intl/reports/tests/PruebaInforme.h"

#include <QAction>
#include <QComboBox>
#include <QLineEdit>
#include <memory>

#include "intl/reports/CISALEMI.h"
#include "picklists/EtiquetaClic.h"
#include "platform/ui/BarraHerramientas.h"

namespace cisalemi_test_cpp {

using namespace pruebas_informe;

// An issuer's command line. The value of -u and that of -i go into the profile query, and ALIMS is
// the code to which the screen is then held. It does not contain BOLSA, so the load asks for the
// profile.
const char* const kEmisor = "-uEMIALIM -tALIMS -eALIMS -iEMISO";

// Opens the screen for a given command line and profile, with the load's answers already queued.
struct SaldosEmision : PruebaInforme {
  // The queue must match what the load asks: the date, the profile unless the line contains BOLSA,
  // and the issuer's name for the OPEMI profile. One answer too many would be taken by a later
  // query.
  std::unique_ptr<CISALEMI> Abra(const char* linea, const char* perfil) {
    // The command line is global and is read while the screen loads, so it is set before the
    // screen is built.
    gLineaComandos = QString::fromLatin1(linea);
    conexion->EncoleFilas({"fecha"}, {{"14/12/2026"}});
    if (!QByteArray(linea).contains("BOLSA")) conexion->EncoleFilas({"nemo_per"}, {{perfil}});
    if (std::string(perfil) == "OPEMI") conexion->EncoleFilas({"nom_emi"}, {{"ALIMENTOS DEL SUR"}});
    auto p = std::make_unique<CISALEMI>();
    p->Cargue();
    return p;
  }
};

// Compares an issuer's user, who is held to one code, with a user of the exchange's line, who may
// choose the issuer.
TEST_F(SaldosEmision, ElEmisorQuedaSujetoASuCodigo) {
  auto p = Abra(kEmisor, "OPEMI");
  // The whole list is compared from the first batch, so an extra query in the load, or another
  // order, fails here.
  EXPECT_EQ(LotesDesde(0), (std::vector<std::string>{kFecha, Perfil("EMIALIM", "EMISO"),
                                                     "select nom_emi from marbo..CEMISORE where nem_emi='ALIMS'"}));
  EXPECT_EQ(p->txEmisor->text(), "ALIMS");
  EXPECT_EQ(p->txNombreEmisor->text(), "ALIMENTOS DEL SUR");
  EXPECT_FALSE(p->txEmisor->isEnabled() || p->etEmisor->isEnabled() || p->etIsin->isEnabled());
  EXPECT_TRUE(p->etMoneda->isEnabled());
  EXPECT_EQ(p->cboEstado->count(), 3);
  EXPECT_EQ(p->cboEstado->currentText(), "T - Todos ");

  auto libre = Abra(kBolsa, "CEDIR");
  EXPECT_TRUE(libre->txEmisor->isEnabled() && libre->etEmisor->isEnabled());
  EXPECT_TRUE(libre->txEmisor->text().isEmpty());
  // Leaving the issuer's help list without a choice leaves the issuer and its name empty.
  libre->txEmisor->setText(QStringLiteral("FENIX"));
  libre->txNombreEmisor->setText(QStringLiteral("FENIX S.A."));
  // The help dialog is scripted to return 0, which is how a Qt dialog reports that it was
  // rejected.
  modales.Guione(QStringLiteral("CEHLPEMI"), [](QDialog&) { return 0; });
  libre->etEmisor->alClic();
  EXPECT_TRUE(libre->txEmisor->text().isEmpty() && libre->txNombreEmisor->text().isEmpty());
}

// The settlement query comes before the key is looked at, so the exit key is held like the rest.
TEST_F(SaldosEmision, MientrasCorreLaLiquidacionNingunaTeclaHaceNada) {
  auto p = Abra(kEmisor, "OPEMI");
  // The window is shown first; otherwise the visibility check after the exit key would mean
  // nothing.
  p->show();
  for (const char* clave : {"imprimir", "visualizar", "ascii", "salir"}) {
    gDestino.clear();
    // The queued answer says that settlement is running. The one batch expected below is that
    // question: nothing else may reach the server.
    EncoleLiquidacion(true);
    const auto desde = conexion->Lotes().size();
    p->ProceseBoton(QString::fromLatin1(clave));
    EXPECT_EQ(LotesDesde(desde), std::vector<std::string>{kLiquidacion});
    EXPECT_TRUE(gDestino.isEmpty());
    EXPECT_TRUE(p->isVisible()) << clave;
  }
  EXPECT_EQ(mensajes.Cajas().size(), 4u);
  EncoleLiquidacion(false);
  // The third entry of the list stands for state V, which the gathered parameters must return.
  p->cboEstado->setCurrentIndex(2);
  p->ProceseBoton(QStringLiteral("ascii"));
  EXPECT_EQ(gDestino, "ARCHIVO");
  EXPECT_EQ(p->UltimosParametros().txEmisor, "ALIMS");
  EXPECT_EQ(p->UltimosParametros().Estado(), "V");
  EXPECT_TRUE(p->UltimosParametros().restringido);
  EncoleLiquidacion(false);
  // With its capital the key matches none, so the destination left by the previous key stays as it
  // was.
  p->ProceseBoton(QStringLiteral("Imprimir"));  // keys compared exactly
  EXPECT_EQ(gDestino, "ARCHIVO");
  EncoleLiquidacion(false);
  p->ProceseBoton(QStringLiteral("salir"));
  EXPECT_FALSE(p->isVisible());
}

// Printing the currency title on a fresh run also brings out the page heading: ten lines of
// heading, then the title and a blank, twelve in all.
TEST_F(SaldosEmision, ElTituloDeMonedaYElEncabezado) {
  auto p = Abra(kEmisor, "OPEMI");
  const QStringList l = EnImpresora(*p, 130, [&](CorridaClasica& c) {
    // The state keeps the code and the name together; the title drops the bracketed code and
    // prints the name alone.
    p->estado.moneda = QStringLiteral("[01] DOLARES");
    p->ImprimaTituloMoneda(c);
  });
  ASSERT_EQ(l.size(), 12);
  EXPECT_TRUE(l[2].contains(QStringLiteral("INFORME DE SALDOS DIARIOS DE EMISIONES")));
  EXPECT_TRUE(l[3].contains(QStringLiteral("EMISOR: [ALIMS] ALIMENTOS DEL SUR")));
  EXPECT_EQ(l[5], "FECHA DE CORTE: 14/12/2026");
  EXPECT_EQ(l[7].size(), 129);
  EXPECT_EQ(l[8].size(), 129);
  EXPECT_EQ(l.mid(10), (QStringList{"MONEDA: DOLARES", ""}));
}

}  // namespace cisalemi_test_cpp
