// SELKA on the demo data: its users log in through its own login form and see the items their
// SELKA profile grants; a user without a SELKA profile is refused.
#include <QAction>
#include <algorithm>
#include <QMdiArea>
#include <QMdiSubWindow>

#include <QDir>
#include <QRadioButton>
#include <QFile>
#include <QTemporaryDir>

#include "apps/selka/PantallasSelka.h"
#include "foundation/CEREPORT.h"
#include "testing/DocumentosGuionados.h"
#include "trust/CIINREPO.h"
#include "foundation/ModUtil_Sesion.h"
#include "platform/ui/Cuadricula.h"
#include "platform/ui/Mensajes.h"
#include "repo/account/tests/PasosReportoDemo.h"
#include <QComboBox>
#include <QPushButton>
#include "trust/tests/EntornoSelka.h"

namespace selka_demo_test_cpp {

const char* const kItems[] = {"mnuREPORCTA", "mnuREMANGAR", "mnuREOPREP",  "mnuRELISGAR", "mnuREGARPUE",
                              "mnuLIOPEPLA", "mnuREOEXTR",  "mnuREPCTACD", "mnuCIINREPO"};

class SelkaDemo : public pruebas::EntornoSelka {
 protected:
  void SetUp() override {
    EntornoSelka::SetUp();
    // Every item with a window of its own, so the rights alone decide what is enabled.
    for (const char* item : kItems)
      AbridoresMenu::Registre(QString::fromLatin1(item), AbridoresMenu::VentanaUnica([item] {
                                auto* ventana = new QWidget;
                                ventana->setObjectName(QString::fromLatin1(item));
                                return ventana;
                              }));
  }
  QStringList Habilitados() const {
    QStringList activos;
    for (const char* item : kItems)
      if (selka_->Item(QString::fromLatin1(item))->isEnabled()) activos << QString::fromLatin1(item);
    return activos;
  }
};

TEST_F(SelkaDemo, CadaUsuarioVeLosItemsDeSuPerfil) {
  const QStringList todos = {"mnuREPORCTA", "mnuREMANGAR", "mnuREOPREP",  "mnuRELISGAR", "mnuREGARPUE",
                             "mnuLIOPEPLA", "mnuREOEXTR",  "mnuREPCTACD", "mnuCIINREPO"};
  const QStringList consultas = {"mnuREOPREP", "mnuRELISGAR", "mnuREGARPUE", "mnuLIOPEPLA",
                                 "mnuREOEXTR", "mnuREPCTACD", "mnuCIINREPO"};
  const std::pair<const char*, QStringList> casos[] = {
      {"APROBADO", todos},  {"OPERADOR", todos},     {"FIRMANTE", todos},
      {"FIDUCIA", consultas}, {"SUPERVIS", consultas}, {"CONSULTA", consultas},
  };
  for (const auto& [usuario, esperados] : casos) {
    SCOPED_TRACE(usuario);
    MNUREPOR& selka = IngreseASelka(QString::fromLatin1(usuario).toLower());
    EXPECT_EQ(Habilitados(), esperados);
    EXPECT_EQ(selka.Panel(2)->text(), QString::fromLatin1(usuario));
    EXPECT_EQ(selka.Panel(3)->text(), "14/12/2026");
    EXPECT_TRUE(mensajes_.Cajas().empty());
  }
}

TEST_F(SelkaDemo, UnSegundoClicTraeAlFrenteLaVentanaAbierta) {
  MNUREPOR& selka = IngreseASelka(QStringLiteral("aprobado"));
  selka.Item("mnuCIINREPO")->trigger();
  selka.Item("mnuREPORCTA")->trigger();
  selka.Item("mnuCIINREPO")->trigger();
  ASSERT_EQ(selka.Escritorio->subWindowList().size(), 2);
  EXPECT_EQ(selka.Escritorio->activeSubWindow()->widget()->objectName(), "mnuCIINREPO");
}

// SELKA's login form refuses a user without a SELKA profile before the main window asks.
TEST_F(SelkaDemo, SinPerfilDeSelkaNoEntra) {
  EXPECT_THROW(IngreseASelka(QStringLiteral("corredor")), pruebas::ProgramaTerminado);
  EXPECT_EQ(avisos_, QStringList{"No tiene asignado un Perfil en SELKA"});
}

// The open-positions report as SELKA registers it: the exchange's operator previews the trust's
// open positions and writes both XML files.
class InformeSelka : public pruebas::EntornoSelka {
 protected:
  void SetUp() override {
    EntornoSelka::SetUp();
    PantallasSelka::Registre();
  }
  pruebas::DocumentosGuionados documentos_;
};

TEST_F(InformeSelka, PosicionesAbiertasSeVenYSeEscribenSusArchivos) {
  MNUREPOR& selka = IngreseASelka(QStringLiteral("operador"));
  ASSERT_TRUE(selka.Item("mnuCIINREPO")->isEnabled());
  selka.Item("mnuCIINREPO")->trigger();
  auto* informe = dynamic_cast<CIINREPO*>(selka.Escritorio->activeSubWindow()->widget());
  ASSERT_NE(informe, nullptr);
  EXPECT_FALSE(informe->Restringido());
  QStringList visor;
  modales_.Guione(QStringLiteral("CEREPORT"), [&visor](QDialog&) {
    const CEREPORT* v = CEREPORT::Cargado();
    for (int n = 0; v && n < v->CantidadPaginas(); ++n) visor += v->TextoPagina(n).split(QStringLiteral("\r\n"));
    return static_cast<int>(QDialog::Accepted);
  });
  informe->ProceseBoton(QStringLiteral("visualizar"));
  EXPECT_TRUE(visor.filter(QStringLiteral("* OPERACIONES EN TRAMONTEL COMPRADOR A PLAZO *")).size() >= 1);
  EXPECT_TRUE(visor.filter(QStringLiteral("* OPERACIONES EN TRAMONTEL VENDEDOR A PLAZO *")).size() >= 1);
  EXPECT_TRUE(visor.filter(QStringLiteral("CIINREPO")).size() >= 1) << "the heading names the screen";

  QTemporaryDir carpeta;
  documentos_.Elija(carpeta.filePath(QStringLiteral("Recompras.xml")));
  informe->ProceseBoton(QStringLiteral("xmlRecompras"));
  informe->OptReportoCta->setChecked(true);
  documentos_.Elija(carpeta.filePath(QStringLiteral("Aportes.xml")));
  informe->ProceseBoton(QStringLiteral("xmlAportes"));
  QFile recompras(carpeta.filePath(QStringLiteral("Recompras.xml")));
  QFile aportes(carpeta.filePath(QStringLiteral("Aportes.xml")));
  ASSERT_TRUE(recompras.open(QIODevice::ReadOnly) && aportes.open(QIODevice::ReadOnly));
  const QByteArray r = recompras.readAll(), a = aportes.readAll();
  EXPECT_TRUE(r.contains("<RepoPositions><crc1>4</crc1>")) << r.left(200).toStdString();
  EXPECT_TRUE(r.contains("<buyOpenSet><account>02101000000112")) << "client 000112 of ALDEB, entity 101";
  EXPECT_TRUE(a.contains("<ArchivoAportes><crc1>6</crc1><crc2>210000</crc2><crc3>208560</crc3>"))
      << a.toStdString();
  QStringList cajas;
  for (const auto& c : mensajes_.Cajas()) cajas << c.texto;
  EXPECT_EQ(cajas, (QStringList{"4 registros transferidos exitosamente", "6 registros transferidos exitosamente"}));
}

// SELKA's approver opens every screen SELKA has, each built with SELKA's system code.
TEST_F(InformeSelka, ElAprobadorAbreLasPantallasDeSelka) {
  MNUREPOR& selka = IngreseASelka(QStringLiteral("aprobado"));
  for (const char* item : {"mnuREPORCTA", "mnuREPCTACD", "mnuREMANGAR", "mnuRELISGAR", "mnuREGARPUE", "mnuLIOPEPLA",
                           "mnuCIINREPO", "mnuREOEXTR", "mnuREOPREP"}) {
    SCOPED_TRACE(item);
    QAction* accion = selka.Item(QString::fromLatin1(item));
    ASSERT_TRUE(accion->isEnabled());
    const std::size_t cajas = mensajes_.Cajas().size();
    accion->trigger();
    EXPECT_EQ(mensajes_.Cajas().size(), cajas);
    EXPECT_FALSE(selka.Escritorio->subWindowList().isEmpty());
    selka.Escritorio->closeAllSubWindows();
  }
  EXPECT_EQ(Programa::Sistema(), "SELKA");
}

// In SELKA's own window the trust's approver rejects ALDEB's pending return under FIDUCIA, a
// second SELKA user asked by SELKA's authorisation dialog; the notice is queued for ALDEB.
TEST_F(InformeSelka, ElAprobadorRechazaUnaDevolucionBajoFiducia) {
  MNUREPOR& selka = IngreseASelka(QStringLiteral("aprobado"));
  selka.Item("mnuREPORCTA")->trigger();
  auto* p = dynamic_cast<REPORCTA*>(selka.Escritorio->activeSubWindow()->widget());
  ASSERT_NE(p, nullptr);
  EXPECT_TRUE(p->Aprobador());
  EXPECT_EQ(p->CentroLocal(), "DOREZ");
  ASSERT_TRUE(pruebas::EscojaUltimoDetalle(*p, QStringLiteral("111")));
  EXPECT_EQ(p->EstadoEncontrado(), "PENDIENTE DEVOLUCION");
  pruebas::GuioneAutorizante(modales_, "FIDUCIA");
  mensajes_.Responda(plataforma::vbYes);
  const std::size_t cajas = mensajes_.Cajas().size();
  p->CmdRechazar->click();
  const auto& mostradas = modales_.Mostradas();
  EXPECT_EQ(std::count(mostradas.begin(), mostradas.end(), QStringLiteral("GeUsuMan")), 1);
  ASSERT_EQ(mensajes_.Cajas().size(), cajas + 2);
  EXPECT_EQ(mensajes_.Cajas().back().texto, QStringLiteral("Devolución rechazada satisfactoriamente."));
  EXPECT_EQ(pruebas::EstadoDetalle(1004), QStringLiteral("RECH"));
  EXPECT_EQ(pruebas::AvisosParaAldeb(), QStringLiteral("1"));
}

// One set of books across the two programs: CORREDOR registers in VORTA an outside contribution
// to ALDEB's dollar repo account, APROBADO approves it in SELKA; the account's balance of the
// day grows by its face amount and SELKA's contributions file holds it.
TEST_F(InformeSelka, UnAporteDeVortaAprobadoEnSelkaLlegaAlSaldoYAlArchivo) {
  const QString saldo = QStringLiteral("select convert(varchar, SaldoDisponible) from custodia..SALDOREPORTOCUENTA "
                                       "where Id = 4");
  Programa::FijePrograma(QStringLiteral("VORTA"), QStringLiteral("3.31"));
  IngreseAlMenu(QStringLiteral("corredor"));
  REPORCTA* vorta = AbraDelMenu<REPORCTA>(QStringLiteral("mnuREPORCTA"));
  ASSERT_NE(vorta, nullptr);
  EXPECT_EQ(ModUtil::DevuelvaValor(saldo).trimmed(), QStringLiteral("-1500.00"));
  const int dolares = vorta->cboCtaReporto->findText(QStringLiteral("023020000000006 - REPORTO EN CUENTA DOLARES"));
  ASSERT_GT(dolares, 0);
  vorta->cboCtaReporto->setCurrentIndex(dolares);
  vorta->txtCuentaCustodia->setText(QStringLiteral("505"));
  vorta->SalgaCuenta();
  vorta->txtISINTraspaso->setText(QStringLiteral("XSBMUN017407"));
  vorta->SalgaIsin();
  vorta->txtMontoTraspaso->setText(QStringLiteral("7500"));
  vorta->SalgaMonto();
  pruebas::GuioneAutorizante(modales_, "GERENTEP");
  mensajes_.Responda(plataforma::vbYes);
  vorta->Registre();
  QStringList cajas;
  for (const auto& c : mensajes_.Cajas()) cajas << c.texto;
  ASSERT_TRUE(cajas.contains(QStringLiteral("Datos guardados satisfactoriamente."))) << cajas.join('\n').toStdString();
  const QString id = ModUtil::DevuelvaValor(QStringLiteral("select max(IdReporto) from custodia..REPORTOSCUENTA")).trimmed();
  EXPECT_EQ(ModUtil::DevuelvaValor(QStringLiteral("select cuenta_destino from custodia..REPORTOSCUENTA where IdReporto = ") +
                                   id).trimmed(),
            QStringLiteral("023020000000006"));
  principal_.reset();
  ModUtil::ConexionCompartida().Cierre();

  Programa::FijePrograma(QStringLiteral("SELKA"), QStringLiteral("1.00"));
  MNUREPOR& selka = IngreseASelka(QStringLiteral("aprobado"));
  selka.Item("mnuREPORCTA")->trigger();
  auto* p = dynamic_cast<REPORCTA*>(selka.Escritorio->activeSubWindow()->widget());
  ASSERT_NE(p, nullptr);
  ASSERT_TRUE(pruebas::EscojaUltimoDetalle(*p, id));
  p->txtTraspasoSAC->setText(QStringLiteral("SAC-7500"));
  mensajes_.Responda(plataforma::vbYes);
  p->cmdAprobar->click();
  EXPECT_EQ(mensajes_.Cajas().back().texto, QStringLiteral("Aporte aprobado satisfactoriamente."));
  EXPECT_EQ(ModUtil::DevuelvaValor(saldo).trimmed(), QStringLiteral("6000.00"));
  selka.Escritorio->closeAllSubWindows();

  selka.Item("mnuCIINREPO")->trigger();
  auto* informe = dynamic_cast<CIINREPO*>(selka.Escritorio->activeSubWindow()->widget());
  ASSERT_NE(informe, nullptr);
  informe->OptReportoCta->setChecked(true);
  QTemporaryDir carpeta;
  documentos_.Elija(carpeta.filePath(QStringLiteral("Aportes.xml")));
  informe->ProceseBoton(QStringLiteral("xmlAportes"));
  QFile aportes(carpeta.filePath(QStringLiteral("Aportes.xml")));
  ASSERT_TRUE(aportes.open(QIODevice::ReadOnly));
  const QByteArray xml = aportes.readAll();
  EXPECT_TRUE(xml.contains("<Aportes><PuestoVendedor>ALDEB</PuestoVendedor><TipoAporte>A</TipoAporte>"
                                         "<Cuenta>021010000005052</Cuenta><Isin>XSBMUN017407</Isin>"
                                         "<MonedaInstrumento>02</MonedaInstrumento><MonedaGarantia>02</MonedaGarantia>"
                                         "<TotalFacial>7500</TotalFacial>"))
      << xml.toStdString();
}

}  // namespace selka_demo_test_cpp
