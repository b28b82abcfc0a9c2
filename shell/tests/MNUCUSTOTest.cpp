#include "shell/MNUCUSTO.h"

#include <QAction>
#include <QCoreApplication>
#include <QFontMetrics>
#include <QLabel>
#include <QLineEdit>
#include <QTimer>
#include <QMenu>
#include <QMenuBar>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPushButton>

#include "EntornoConsola.h"
#include "foundation/CETBAR.h"
#include "foundation/TQCONFIG.h"
#include "shell/AbridoresMenu.h"
#include "shell/CEACCESS.h"
#include "shell/CusAbout.h"
#include "shell/SqlConnectionBox.h"
#include "foundation/CIUTARCH.h"
#include "foundation/NumeroDeOperacion.h"
#include "shell/GeUsuMan.h"
#include "shell/SEPASSWO.h"
#include "shell/SEULTING.h"
#include "shell/login32.h"
#include "shell/loginQD32.h"

namespace mnucusto_test_cpp {

using pruebas::ProgramaTerminado;

// Deletes what closed: the screen first, then the child window it leaves.
void Borre() {
  for (int vez = 0; vez < 2; ++vez) QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

const char* const kLineaIngreso = "-uANA -tDEP1 -eSUC1 -g -pXYZ -iPUEST";

class Principal : public pruebas::EntornoConsola {
 protected:
  void SetUp() override {
    EntornoConsola::SetUp();
    conexion_->Muera();
    gTitulo.clear();
  }

  // The login form logs in; its own road is tested apart.
  void GuioneIngreso() {
    modales_.Guione("loginQD32", [this](QDialog&) {
      conexion_->Conecte();
      gLineaComandos = kLineaIngreso;
      return static_cast<int>(QDialog::Accepted);
    });
  }
  void EncoleHastaDerechos(std::vector<std::vector<std::string>> codigos) {
    EncoleValor("x");  // profile
    EncoleVacio();     // use seguridad
    conexion_->EncoleFilas({"u", "s", "cod"}, std::move(codigos));
    EncoleVacio();  // use custodia
  }
  void EncoleVersionYSesion(const std::string& version = "3.31") {
    EncoleVacio();  // use seguridad
    conexion_->EncoleFilas({"num_ver", "fec_mod", "bytes", "nom_exe"}, {{version, "", "", ""}});
    EncoleValor("Ana Pérez");
    EncoleVacio();  // use custodia
    conexion_->EncoleFilas({"f", "h"}, {{"20261214 ", "10:11:12"}});
    EncoleValor("7");
  }
  bool Activo(const MNUCUSTO& v, const char* nombre) { return v.Item(QString::fromUtf8(nombre))->isEnabled(); }
};

TEST_F(Principal, ArranqueConIngresoInteractivo) {
  GuioneIngreso();
  EncoleHastaDerechos({{"ANA", "VORTA", "RECONGAR"}, {"ANA", "VORTA", "cimacuen"}, {"ANA", "VORTA", "CIMACURE"}});
  EncoleVersionYSesion();
  MNUCUSTO v;
  v.Cargue();

  EXPECT_EQ(Lotes(), (std::vector<std::string>{
                         "select * from seguridad..SEUSSIPE where cod_usu='ANA' and nemo_sis='VORTA'",
                         "use seguridad",
                         "execute sp_acceso 'ANA','VORTA'",
                         "use custodia",
                         " use seguridad",
                         "select num_ver,fec_mod,bytes,nom_exe from seguridad..SESISTEM where nemo_sis='VORTA'",
                         "select nom_usu from seguridad..SEUSUARI where cod_usu='ANA'",
                         "use custodia",
                         "exec marbo..sp_CUST_fecha_hora 112",
                         "select DescriptorEnum from custodia..INTER_DESCRIPTORES where Category = 10 and "
                         "DescriptorId = '1'",
                     }));
  EXPECT_EQ(modales_.Mostradas(), std::vector<QString>{"loginQD32"});
  EXPECT_EQ(v.windowTitle(), "Sistema de Custodia (Depositantes) 3.31 06/febrero/2023");
  EXPECT_EQ(v.Panel(1)->text(), "DEP1");
  EXPECT_EQ(v.Panel(2)->text(), "ANA");
  EXPECT_EQ(v.Panel(3)->text(), "14/12/2026");
  EXPECT_EQ(gFechaServidor, "20261214");
  EXPECT_EQ(gHoraServidor, "10:11:12");
  EXPECT_EQ(gDescriptorLiquidacion, "7");
  EXPECT_EQ(gTitulo, "Sistema de Custodia");
  EXPECT_EQ(gSiglaEmpresa, "KTL");
  EXPECT_EQ(gLetraInforme, "Courier New");
  EXPECT_EQ(gTamanoLetra, 7);
  EXPECT_TRUE(mensajes_.Cajas().empty());

  EXPECT_TRUE(Activo(v, "mnuRECONGAR"));
  EXPECT_FALSE(Activo(v, "mnuCIMACUEN")) << "no screen yet";
  EXPECT_FALSE(v.Item("mnuCIMACURE")->isVisible());
  for (const char* sistema : {"mnusis_conexion", "mnusis_contraseña", "mnutqconfig", "mnusis_salir"})
    EXPECT_TRUE(Activo(v, sistema)) << sistema;
  int activos = 0;
  for (QAction* a : v.findChildren<QAction*>())
    if (a->objectName().startsWith("mnu", Qt::CaseInsensitive) && a->isEnabled()) ++activos;
  EXPECT_EQ(activos, 5);
}

TEST_F(Principal, ElMenuEnSuOrden) {
  MNUCUSTO v;
  QStringList arriba;
  for (QAction* a : v.menuBar()->actions()) arriba << a->text();
  EXPECT_EQ(arriba, (QStringList{"&Sistema", "&Procesos", "&Consultas", "&Informes"}));
  QStringList sistema;
  for (QAction* a : v.menuBar()->actions()[0]->menu()->actions()) sistema << a->text();
  EXPECT_EQ(sistema, (QStringList{"&Probar conexión", "&Cambiar Contraseña", "Configurar &Impresora", "&Salir"}));
  QStringList procesos;
  for (QAction* a : v.menuBar()->actions()[1]->menu()->actions()) procesos << a->text();
  EXPECT_EQ(procesos, (QStringList{"Instrucciones", "Anotaciones", "Traspasos directos",
                                   "Lotes de entrada de valores a la custodia", "Acciones y fondos de inversión",
                                   "Mantenimiento de Cuentas", "Ajustes a cuentas", "Mercado local",
                                   "Custodia Local", "Reportos"}));
  // The screens no other item reaches, each by an item named after its process code.
  for (const char* nombre : {"mnuCIMAVALO", "mnuCIMADESF", "mnuCIMODCTA", "mnuCIMAOPPE", "mnuCIPRASCO",
                             "mnuCIPRASVE", "mnuCIPRVEPO", "mnuCRISIREC", "mnuTBNOTAS"}) {
    ASSERT_NE(v.Item(nombre), nullptr) << nombre;
    EXPECT_TRUE(v.Item(nombre)->isVisible()) << nombre;
    EXPECT_FALSE(v.Item(nombre)->isEnabled()) << nombre;
  }
  EXPECT_EQ(v.Item("mnuCIMAOPPE")->parent()->property("title").toString(), "Mercado local");
  EXPECT_EQ(v.Item("mnuCIINSPLI")->text(), "Detalle de pago por \"split\"");
  EXPECT_EQ(v.Item("MNUCERTIMAC")->text(), "Certificados de Custodia");
  EXPECT_EQ(v.Panel(8)->toolTip(), "Llamada a Mercado");
  EXPECT_EQ(v.Panel(8)->objectName(), "LLAMADA");
  EXPECT_FALSE(v.Timer1->isActive());
}

TEST_F(Principal, SinIngresoTermina) {
  MNUCUSTO v;
  EXPECT_THROW(v.Cargue(), ProgramaTerminado);
  EXPECT_EQ(modales_.Mostradas(), std::vector<QString>{"loginQD32"});
  EXPECT_TRUE(Lotes().empty());
}

TEST_F(Principal, SinPerfilTermina) {
  GuioneIngreso();
  EncoleVacio();
  MNUCUSTO v;
  EXPECT_THROW(v.Cargue(), ProgramaTerminado);
  ASSERT_EQ(mensajes_.Cajas().size(), 1u);
  EXPECT_EQ(mensajes_.Cajas()[0].texto, "ANA no tiene acceso al Sistema de Custodia");
}

TEST_F(Principal, VersionDistintaTermina) {
  GuioneIngreso();
  EncoleHastaDerechos({});
  EncoleVersionYSesion("3.3");
  MNUCUSTO v;
  EXPECT_THROW(v.Cargue(), ProgramaTerminado);
  EXPECT_EQ(mensajes_.Textos(), (std::vector<QString>{
                                    "La versión del Sistema de Custodia es  3.3",
                                    "Versión del sistema Sistema de Custodia no Actualizada ",
                                    " Imposible continuar debido a irregularidades en el ejecutable del sistema"}));
  EXPECT_EQ(mensajes_.Beeps(), 2);
}

TEST_F(Principal, NombreDeUsuarioAusenteDejaLosPanelesVacios) {
  GuioneIngreso();
  EncoleHastaDerechos({});
  EncoleVacio();
  conexion_->EncoleFilas({"num_ver", "fec_mod", "bytes", "nom_exe"}, {{"3.31", "", "", ""}});
  EncoleVacio();  // no name row
  EncoleVacio();
  EncoleVacio();  // no date row
  MNUCUSTO v;
  v.Cargue();
  EXPECT_EQ(v.Panel(1)->text(), "");
  EXPECT_EQ(v.Panel(2)->text(), "");
  EXPECT_EQ(v.Panel(3)->text(), "//");
}

class ArranqueAutomatico : public Principal {
 protected:
  void SetUp() override {
    Principal::SetUp();
    EscribaSistemasIni("[sistemas]\nserver=SRV\n");
  }
  void EncoleAsignacion() {
    conexion_->EncoleFilas({"e", "s", "t"}, {{"DEP1", "SUC1", "9"}});
    EncoleValor("productos");
    EncoleValor("marbo");
    EncoleValor("estadis");
    conexion_->EncoleFilas({"t"}, {{"3"}});
  }
};

TEST_F(ArranqueAutomatico, IdentidadValidaYEstadosActivos) {
  plataforma::FijeLineaComandosReal("-autologin -uANA -tDEP1 -eSUC1 -iPUEST -pXYZ -vTQ");
  EncoleAsignacion();
  EncoleValor("ANA");  // identity
  EncoleValor("A");    // user state
  EncoleValor("A");    // system state
  EncoleValor("7");    // descriptor
  EncoleHastaDerechos({});
  EncoleVersionYSesion();
  MNUCUSTO v;
  v.Cargue();
  const auto lotes = Lotes();
  ASSERT_GE(lotes.size(), 11u);
  EXPECT_EQ(lotes[5],
            "select u.cod_usu from seguridad..SEUSUARI u,seguridad..SEMPRESA e where e.nemo_emp=u.nemo_emp "
            "and e.nemo_suc=u.nemo_suc and u.cod_usu='ANA' and u.nemo_emp='DEP1' and u.nemo_suc='SUC1' and "
            "e.tip_emp='PUEST'");
  EXPECT_EQ(lotes[6], "select est_usu from seguridad..SEUSUARI where cod_usu='ANA'");
  EXPECT_EQ(lotes[7], "select est_sis from seguridad..SESISTEM where nom_exe='vorta'");
  EXPECT_TRUE(modales_.Mostradas().empty());
  EXPECT_TRUE(v.windowTitle().endsWith(" KTL04"));
  EXPECT_EQ(conexion_->estacion, "04VORTA");
}

TEST_F(ArranqueAutomatico, ConAgenciaLaConsultaLaIncluye) {
  plataforma::FijeLineaComandosReal("-autologin -uANA -tDEP1 -eSUC1 -gAG1 -pXYZ");
  EncoleAsignacion();
  EncoleVacio();
  MNUCUSTO v;
  EXPECT_THROW(v.Cargue(), ProgramaTerminado);
  EXPECT_EQ(Lotes().back(),
            "select u.cod_usu from seguridad..SEUSUARI u,seguridad..SEMPRESA e,seguridad..SEUSUAGE a where "
            "e.nemo_emp=u.nemo_emp and e.nemo_suc=u.nemo_suc and a.cod_usu=u.cod_usu and u.cod_usu='ANA' and "
            "u.nemo_emp='DEP1' and u.nemo_suc='SUC1' and a.cod_age='AG1'");
  EXPECT_EQ(mensajes_.Textos(), std::vector<QString>{"Parámetros de Ejecución no Válidos"});
  EXPECT_EQ(mensajes_.Beeps(), 1);
}

TEST_F(ArranqueAutomatico, VarianteDistintaDeTQRechaza) {
  plataforma::FijeLineaComandosReal("-autologin -uANA -tDEP1 -eSUC1 -pXYZ -vOTRA");
  EncoleAsignacion();
  EncoleValor("ANA");
  MNUCUSTO v;
  EXPECT_THROW(v.Cargue(), ProgramaTerminado);
  EXPECT_EQ(mensajes_.Textos(), std::vector<QString>{"Parámetros de Ejecución no Válidos"});
}

TEST_F(ArranqueAutomatico, UsuarioOSistemaInactivosRechazan) {
  struct Caso {
    const char* usuario;
    const char* sistema;  // null: not asked
    const char* mensaje;
  } casos[] = {
      {"I", nullptr, "Usuario se Encuentra Inactivo"},
      {"A", "I", "Sistema se Encuentra Inactivo"},
      {"A", "S", "Sistema se Encuentra Suspendido"},
  };
  for (const Caso& caso : casos) {
    SCOPED_TRACE(caso.mensaje);
    conexion_->Muera();
    plataforma::FijeLineaComandosReal("-autologin -uANA -tDEP1 -eSUC1 -pXYZ -wESTACION");
    const auto antes = mensajes_.Cajas().size();
    EncoleAsignacion();
    EncoleValor("ANA");
    EncoleValor(caso.usuario);
    if (caso.sistema) EncoleValor(caso.sistema);
    MNUCUSTO v;
    EXPECT_THROW(v.Cargue(), ProgramaTerminado);
    ASSERT_EQ(mensajes_.Cajas().size(), antes + 1);
    EXPECT_EQ(mensajes_.Cajas().back().texto, caso.mensaje);
    EXPECT_TRUE(modales_.Mostradas().empty());
  }
}

TEST_F(ArranqueAutomatico, ConexionRechazadaMuestraElLogin) {
  plataforma::FijeLineaComandosReal("-autologin -uANA -tDEP1 -eSUC1 -pMALA -wESTACION");
  conexion_->conecteOk = false;
  MNUCUSTO v;
  EXPECT_THROW(v.Cargue(), ProgramaTerminado);
  EXPECT_EQ(modales_.Mostradas(), std::vector<QString>{"loginQD32"});
  // Only a login that succeeds marks the caption; the form's login would give the one mark.
  EXPECT_FALSE(v.windowTitle().contains(" KTL"));
}

TEST_F(Principal, ConexionMuertaMuestraLogin32YVuelveALaBase) {
  GuioneIngreso();
  EncoleHastaDerechos({});
  EncoleVersionYSesion();
  MNUCUSTO v;
  v.Cargue();
  ASSERT_EQ(ModUtil::BaseDatosActual(), "custodia");
  QString usuario, base;
  modales_.Guione("login32", [&](QDialog& forma) {
    usuario = forma.findChild<QLineEdit*>("Txt_user")->text();
    conexion_->Conecte();
    return static_cast<int>(QDialog::Accepted);
  });
  conexion_->Muera();
  ModUtil::EjecuteSql("select 1");
  EXPECT_EQ(modales_.Mostradas().back(), "login32");
  EXPECT_EQ(usuario, "ANA");
  EXPECT_EQ(Lotes().back(), "select 1");
}

TEST_F(Principal, PruebaDeConexion) {
  SqlConnectionBox caja;
  caja.PruebeConexion();  // dead, and no login registered to bring it back: nothing is sent
  EXPECT_TRUE(caja.Lbl_Vivo->isHidden());
  EXPECT_FALSE(caja.Lbl_Muerto->isHidden());
  EXPECT_FALSE(caja.Pic_Muerto->isHidden());
  EXPECT_TRUE(Lotes().empty());
  // The test's query goes through the one routine, which brings up the login on a dead connection.
  int logins = 0;
  ModUtil::FijeLoginReconexion([&] {
    ++logins;
    conexion_->Conecte();
  });
  caja.PruebeConexion();
  ModUtil::FijeLoginReconexion({});
  EXPECT_EQ(logins, 1);
  EXPECT_EQ(Lotes(), std::vector<std::string>{"select @@rowcount"});
  EXPECT_FALSE(caja.Lbl_Vivo->isHidden());
  EXPECT_FALSE(caja.Pic_Vivo->isHidden());
  EXPECT_TRUE(caja.Lbl_Muerto->isHidden());
  EXPECT_EQ(caja.windowTitle(), "Conexión con el servidor");
  EXPECT_EQ(caja.Lbl_Vivo->text(), "La conexión está bien");
  EXPECT_EQ(caja.Lbl_Muerto->text(), "La conexión está dañada");
  // Wide enough for its caption beside the title bar's icon and buttons.
  QFont negrita = caja.font();
  negrita.setBold(true);
  EXPECT_GE(caja.minimumWidth(), QFontMetrics(negrita).horizontalAdvance(caja.windowTitle()) + 120);
}

// A label shows an "&" as such unless it has a buddy: then it is the access key to that box.
TEST_F(Principal, NingunRotuloMuestraUnAmpersand) {
  std::vector<std::unique_ptr<QWidget>> formas;
  formas.push_back(std::make_unique<MNUCUSTO>());
  formas.push_back(std::make_unique<SEPASSWO>("VORTA"));
  formas.push_back(std::make_unique<GeUsuMan>("VORTA"));
  formas.push_back(std::make_unique<loginQD32>(nullptr));
  formas.push_back(std::make_unique<login32>(nullptr));
  formas.push_back(std::make_unique<SqlConnectionBox>());
  formas.push_back(std::make_unique<SEULTING>());
  formas.push_back(std::make_unique<CusAbout>());
  formas.push_back(std::make_unique<TQCONFIG>());
  formas.push_back(std::make_unique<NumeroDeOperacion>());
  formas.push_back(std::make_unique<CIUTARCH>());
  for (const auto& forma : formas)
    for (QLabel* rotulo : forma->findChildren<QLabel*>()) {
      if (!QString(rotulo->text()).remove("&&").contains('&')) continue;
      EXPECT_NE(rotulo->buddy(), nullptr) << forma->objectName().toStdString() << ": "
                                          << rotulo->text().toStdString();
    }
}

TEST_F(Principal, AcercaDe) {
  CusAbout acerca;
  EXPECT_EQ(acerca.windowTitle(), "About VORTA");
  EXPECT_EQ(acerca.lblVersion->text(), "Version 3.31.0");
  EXPECT_EQ(acerca.lblTitle->text(), "VORTA");
  acerca.StartSysInfo();
  EXPECT_EQ(mensajes_.Textos(), std::vector<QString>{"System Information Is Unavailable At This Time"});
}

// The printer settings and the About box are child windows of the main window, one of each.
TEST_F(Principal, ConfigurarImpresoraYAcercaDeSonVentanasHijasUnicas) {
  MNUCUSTO v;
  v.show();
  v.Item("mnutqconfig")->trigger();
  v.Item("mnutqconfig")->trigger();
  v.AbraCusAbout();
  v.AbraCusAbout();
  const auto hijas = v.Escritorio->subWindowList();
  ASSERT_EQ(hijas.size(), 2);
  auto* configuracion = dynamic_cast<TQCONFIG*>(hijas[0]->widget());
  ASSERT_NE(configuracion, nullptr);
  EXPECT_EQ(configuracion->size(), QSize(457, 209));
  auto* acerca = dynamic_cast<CusAbout*>(hijas[1]->widget());
  ASSERT_NE(acerca, nullptr);
  EXPECT_EQ(v.Escritorio->activeSubWindow(), hijas[1]);
  v.Item("mnutqconfig")->trigger();
  EXPECT_EQ(v.Escritorio->activeSubWindow(), hijas[0]);

  // Their buttons close them, child window and all; the next choice opens them anew.
  configuracion->cmdsalir->click();
  acerca->cmdOK->click();
  Borre();
  EXPECT_TRUE(v.Escritorio->subWindowList().isEmpty());
  v.AbraCusAbout();
  EXPECT_EQ(v.Escritorio->subWindowList().size(), 1);
}

TEST_F(Principal, LaBarraQuedaPlana) {
  GuioneIngreso();
  EncoleHastaDerechos({});
  EncoleVersionYSesion();
  MNUCUSTO v;
  v.Cargue();
  EXPECT_TRUE(CETBAR::EsBarraPlana(v.TBar));
}

// Menu items open what the program registered for them.
class Abridores : public Principal {
 protected:
  void TearDown() override {
    AbridoresMenu::OlvideTodos();
    Principal::TearDown();
  }
  // A stand-in screen; counts the windows made.
  AbridoresMenu::Fabrica Pantalla(const char* nombre) {
    return [this, nombre] {
      ++creadas_;
      auto* pantalla = new QWidget;
      pantalla->setObjectName(QString::fromLatin1(nombre));
      return pantalla;
    };
  }
  static QStringList Hijas(const MNUCUSTO& v) {
    QStringList nombres;
    for (QMdiSubWindow* hija : v.Escritorio->subWindowList()) nombres << hija->widget()->objectName();
    return nombres;
  }
  // The user chooses an item the rights granted.
  static void Elija(MNUCUSTO& v, const char* item) {
    v.Item(QString::fromLatin1(item))->setEnabled(true);
    v.Item(QString::fromLatin1(item))->trigger();
  }

  int creadas_ = 0;
};

TEST_F(Abridores, UnItemRegistradoSigueLosDerechos) {
  AbridoresMenu::Registre("mnuCIMACUEN", AbridoresMenu::VentanaUnica(Pantalla("CIMACUEN")));
  AbridoresMenu::Registre("mnuCIMATRDI", AbridoresMenu::VentanaNueva(Pantalla("CIMATRADIR")));
  AbridoresMenu::Registre("mnuCIMACURE", AbridoresMenu::VentanaUnica(Pantalla("OCULTA")));
  GuioneIngreso();
  // Not granted: CIMATRDI. Granted without an opener: CEFRAMAC. Hidden: CIMACURE.
  EncoleHastaDerechos({{"ANA", "VORTA", "cimacuen"},
                       {"ANA", "VORTA", "CEFRAMAC"},
                       {"ANA", "VORTA", "CIMACURE"},
                       {"ANA", "VORTA", "RECONGAR"}});
  EncoleVersionYSesion();
  MNUCUSTO v;
  v.Cargue();
  QStringList activos;
  for (QAction* a : v.findChildren<QAction*>())
    if (a->objectName().startsWith("mnu", Qt::CaseInsensitive) && a->isEnabled() && a->isVisible())
      activos << a->objectName();
  activos.sort();
  EXPECT_EQ(activos, (QStringList{"mnuCIMACUEN", "mnuRECONGAR", "mnusis_conexion", "mnusis_contraseña",
                                  "mnusis_salir", "mnutqconfig"}));
  EXPECT_FALSE(v.Item("mnuCIMACURE")->isVisible());
  v.Item("mnuCIMACUEN")->trigger();
  v.Item("mnuCIMATRDI")->trigger();  // disabled: nothing
  EXPECT_EQ(Hijas(v), QStringList{"CIMACUEN"});
}

TEST_F(Abridores, VentanaUnicaSeTraeAlFrenteYSeAbreDeNuevoTrasCerrarla) {
  AbridoresMenu::Registre("mnuCIMACUEN", AbridoresMenu::VentanaUnica(Pantalla("CIMACUEN")));
  AbridoresMenu::Registre("mnuCIMATRDI", AbridoresMenu::VentanaNueva(Pantalla("CIMATRADIR")));
  MNUCUSTO v;
  v.show();
  Elija(v, "mnuCIMACUEN");
  QMdiSubWindow* unica = v.Escritorio->subWindowList().value(0);
  ASSERT_NE(unica, nullptr);
  Elija(v, "mnuCIMATRDI");
  unica->showMinimized();
  Elija(v, "mnuCIMACUEN");
  EXPECT_EQ(Hijas(v), (QStringList{"CIMACUEN", "CIMATRADIR"}));
  EXPECT_EQ(v.Escritorio->activeSubWindow(), unica);
  EXPECT_FALSE(unica->isMinimized());
  EXPECT_EQ(creadas_, 2);

  unica->widget()->close();  // the screen closes itself: its child window goes too
  Borre();
  EXPECT_EQ(Hijas(v), QStringList{"CIMATRADIR"});
  Elija(v, "mnuCIMACUEN");
  EXPECT_EQ(Hijas(v), (QStringList{"CIMATRADIR", "CIMACUEN"}));
  EXPECT_EQ(creadas_, 3);
}

TEST_F(Abridores, VentanaNuevaCadaVez) {
  AbridoresMenu::Registre("mnuCIMATRDI", AbridoresMenu::VentanaNueva(Pantalla("CIMATRADIR")));
  MNUCUSTO v;
  Elija(v, "mnuCIMATRDI");
  Elija(v, "mnuCIMATRDI");
  EXPECT_EQ(Hijas(v), (QStringList{"CIMATRADIR", "CIMATRADIR"}));
}

TEST_F(Abridores, LosDosPagosDeDividendoEnEfectivoCompartenVentana) {
  const auto efectivo = AbridoresMenu::VentanaUnica(Pantalla("CIINPADE"));
  AbridoresMenu::Registre("mnuCIINPADE", efectivo);
  AbridoresMenu::Registre("mnuCIINPAPE", efectivo);
  MNUCUSTO v;
  Elija(v, "mnuCIINPADE");
  Elija(v, "mnuCIINPAPE");
  EXPECT_EQ(Hijas(v), QStringList{"CIINPADE"});
}

TEST_F(Abridores, SinAbridorNadaSeAbre) {
  MNUCUSTO v;
  for (const char* item : {"mnuCEFRAMAC", "mnuRECONGAR", "mnuCISALGAR", "mnuClear", "mnuCIMAANOT"}) Elija(v, item);
  EXPECT_TRUE(Hijas(v).isEmpty());
  EXPECT_TRUE(Lotes().empty());
  EXPECT_TRUE(mensajes_.Cajas().empty()) << "no question for an import that is not there";
}

TEST_F(Abridores, LaImportacionDeClearstreamPreguntaAntes) {
  int importaciones = 0;
  AbridoresMenu::Registre("mnuClear", AbridoresMenu::Accion([&importaciones] { ++importaciones; }));
  MNUCUSTO v;
  mensajes_.Responda(plataforma::vbCancel);
  Elija(v, "mnuClear");
  EXPECT_EQ(importaciones, 0);
  mensajes_.Responda(plataforma::vbOK);
  Elija(v, "mnuClear");
  EXPECT_EQ(importaciones, 1);
  ASSERT_EQ(mensajes_.Cajas().size(), 2u);
  for (const plataforma::CajaMensaje& caja : mensajes_.Cajas()) {
    EXPECT_EQ(caja.texto,
              "El siguiente proceso importa las instrucciones ingresadas en Clearstream, ¿desea continuar?");
    EXPECT_EQ(caja.estilo, plataforma::vbOKCancel);
  }
  EXPECT_TRUE(Hijas(v).isEmpty());
}

TEST_F(Abridores, AnotacionesNoSeAbrenDuranteLaLiquidacion) {
  AbridoresMenu::Registre("mnuCIMAANOT", AbridoresMenu::VentanaNueva(Pantalla("CIMAANOT")));
  MNUCUSTO v;
  conexion_->Conecte();
  EncoleValor("1");  // running
  Elija(v, "mnuCIMAANOT");
  EXPECT_TRUE(Hijas(v).isEmpty());
  EXPECT_EQ(mensajes_.Textos(),
            std::vector<QString>{"Se está ejecutando el bloqueo de valores o la liquidación. Por favor espere."});
  EncoleValor("0");
  EncoleValor("0");
  Elija(v, "mnuCIMAANOT");
  Elija(v, "mnuCIMAANOT");
  EXPECT_EQ(Hijas(v), (QStringList{"CIMAANOT", "CIMAANOT"}));
  EXPECT_EQ(Lotes(), std::vector<std::string>(3, "execute custodia..sp_obtiene_estado_liquidacion"));
  EXPECT_EQ(mensajes_.Cajas().size(), 1u);
}

// A screen that the process schedule refuses makes no window, and the next choice asks again.
TEST_F(Abridores, UnaPantallaQueElHorarioRechazaNoDejaVentana) {
  AbridoresMenu::Registre("mnuCIMODCTA", AbridoresMenu::VentanaUnica([this]() -> QWidget* {
                            if (CEACCESS::VerifiqueHorario("CIMODCTA", "DEP1", "SUC1") == 0) return nullptr;
                            return Pantalla("CIMODCTA")();
                          }));
  MNUCUSTO v;
  conexion_->Conecte();
  EncoleValor("2");  // out of its hours
  Elija(v, "mnuCIMODCTA");
  EXPECT_TRUE(Hijas(v).isEmpty());
  EXPECT_EQ(mensajes_.Textos(), std::vector<QString>{"Proceso  fuera de horario."});
  EncoleValor("3");
  Elija(v, "mnuCIMODCTA");
  EXPECT_EQ(Hijas(v), QStringList{"CIMODCTA"});
  EXPECT_EQ(Lotes(), std::vector<std::string>(
                         2, "exec marbo..sp_CUST_horario_app @proceso='CIMODCTA', @nem_dep='DEP1', @nem_suc='SUC1'"));
}

}  // namespace mnucusto_test_cpp
