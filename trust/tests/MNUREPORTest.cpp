/*
 * Drives the start-up of SELKA's main window on a scripted connection and checks the statements it
 * sends, the globals and panels it fills and the points where it ends the program. The Encole
 * helpers queue answers in the order Cargue asks for them: profile and rights, then version, user
 * name and server clock. A missing or extra answer shifts those that follow, so the helpers must
 * be called in that order and before Cargue. With the login form, its script brings the connection
 * to life; the automatic start takes the identity from the command line instead. A refused start
 * is seen as a ProgramaTerminado exception.
 */
#include "trust/MNUREPOR.h"

#include <QAction>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QToolBar>

#include "shell/tests/EntornoConsola.h"

namespace mnurepor_test_cpp {

using pruebas::ProgramaTerminado;

// What the scripted login leaves for the rest of the start-up: RUZAD ends up in panel 1 and ANA in
// panel 2. The -g option is given without a value.
const char* const kLineaIngreso = "-uANA -tRUZAD -eRUZAD -g -pXYZ -iDEPOS";

class PrincipalSelka : public pruebas::EntornoConsola {
 protected:
  void SetUp() override {
    EntornoConsola::SetUp();
    Programa::FijePrograma(QStringLiteral("SELKA"), QStringLiteral("1.00"));
    // The connection starts dead, so the road has to go through the login form. The two globals
    // are cleared so that the values checked later come from this start-up and not from an earlier
    // test.
    conexion_->Muera();
    gTitulo.clear();
    gNombreEmpresa.clear();
  }
  void GuioneIngreso() {
    // The dialog's script does what a successful login does for the main window: it connects and
    // sets the command line before accepting. A test that leaves this script out gets a login that
    // ends without a connection.
    modales_.Guione("login32", [this](QDialog&) {
      conexion_->Conecte();
      gLineaComandos = kLineaIngreso;
      return static_cast<int>(QDialog::Accepted);
    });
  }
  // Answers for the first half of the road. The codes are the rights granted, one row each with
  // user, system and screen code; an empty list is a user who gets in but has no screens.
  void EncoleHastaDerechos(std::vector<std::vector<std::string>> codigos) {
    EncoleValor("x");  // profile
    EncoleVacio();     // use seguridad
    conexion_->EncoleFilas({"u", "s", "cod"}, std::move(codigos));
    EncoleVacio();  // use custodia
  }
  void EncoleVersionYSesion(const std::string& version = "1.00") {
    EncoleVacio();  // use seguridad
    conexion_->EncoleFilas({"num_ver", "fec_mod", "bytes", "nom_exe"}, {{version, "", "", ""}});
    EncoleValor("Ana Pérez");
    EncoleVacio();  // use custodia
    // The blanks around the date and the time are deliberate: the globals are expected trimmed, as
    // "20261214" and "9:11:12AM".
    conexion_->EncoleFilas({"f", "h"}, {{"20261214 ", " 9:11:12AM"}});
  }
};

TEST_F(PrincipalSelka, ArranqueConSuLoginYSusConstantes) {
  GuioneIngreso();
  // Rights carry the screen's code without the prefix of the menu item: REPCTACD is the right for
  // mnuREPCTACD.
  EncoleHastaDerechos({{"ANA", "SELKA", "REPCTACD"}, {"ANA", "SELKA", "CIINREPO"}});
  EncoleVersionYSesion();
  MNUREPOR v;
  v.Cargue();

  // The complete conversation in order. The road moves to seguridad for the rights and again for
  // the version, and returns to custodia after both, which the later screens' queries depend on.
  // The texts are compared exactly, including the leading blank of the second " use seguridad".
  EXPECT_EQ(Lotes(), (std::vector<std::string>{
                         "select * from seguridad..SEUSSIPE where cod_usu='ANA' and nemo_sis='SELKA'",
                         "use seguridad",
                         "execute sp_acceso 'ANA','SELKA'",
                         "use custodia",
                         " use seguridad",
                         "select num_ver,fec_mod,bytes,nom_exe from seguridad..SESISTEM where nemo_sis='SELKA'",
                         "select nom_usu from seguridad..SEUSUARI where cod_usu='ANA'",
                         "use custodia",
                         "exec marbo..sp_CUST_fecha_hora 112",
                     }));
  EXPECT_EQ(modales_.Mostradas(), std::vector<QString>{"login32"});
  EXPECT_EQ(v.windowTitle(), "Sistema de Administración de Tramonteles 1.00 04/Abril/2023");
  EXPECT_EQ(v.Panel(1)->text(), "RUZAD");
  EXPECT_EQ(v.Panel(2)->text(), "ANA");
  // The server's 20261214 is shown as day, month and year.
  EXPECT_EQ(v.Panel(3)->text(), "14/12/2026");
  EXPECT_EQ(v.Panel(4)->text(), "Hora");
  EXPECT_TRUE(v.Panel(4)->isHidden());  // the word is never shown for a time
  EXPECT_EQ(gFechaServidor, "20261214");
  EXPECT_EQ(gHoraServidor, "9:11:12AM");
  EXPECT_EQ(gTitulo, "Sistema Administracion Tramonteles");
  EXPECT_EQ(gSiglaEmpresa, "KTL");
  EXPECT_EQ(gNombreEmpresa, "KASTELIA S.A.");
  EXPECT_EQ(gLetraInforme, "Courier New");
  EXPECT_EQ(gTamanoLetra, 7);
  EXPECT_FALSE(gNegrita || gCursiva || gTachada || gSubrayada);
  EXPECT_TRUE(mensajes_.Cajas().empty());
  EXPECT_TRUE(gDescriptorLiquidacion.isEmpty()) << "SELKA reads no settlement descriptor";
  // Granted but without a screen in this build: the items stay disabled.
  EXPECT_FALSE(v.Item("mnuREPCTACD")->isEnabled());
  EXPECT_TRUE(v.Item("mnusis_contraseña")->isEnabled());
  EXPECT_TRUE(v.Item("mnusis_salir")->isEnabled());
}

TEST_F(PrincipalSelka, ElMenuConSusNombresYDerechos) {
  // Cargue is not called: the menu is built by the constructor, so it can be checked without login
  // or answers. With no rights read yet, just the two mnusis items are enabled.
  MNUREPOR v;
  struct Caso {
    const char* nombre;
    const char* texto;
    const char* menu;
  } casos[] = {
      {"mnusis_contraseña", "&Cambiar Contraseña", "mnusis"},
      {"mnusis_salir", "&Salir", "mnusis"},
      {"mnuREPORCTA", "Reporto en Cuenta", "mnuReportos"},
      {"mnuREMANGAR", "Gestión de Aportes", "mnuRecompra"},
      {"mnuREOPREP", "Liquidación y Ajuste de Garantías", "mnuRecompra"},
      {"mnuRELISGAR", "Garantías Insuficientes", "mnuRecompra"},
      {"mnuREGARPUE", "Detallado de Garantías", "mnuRecompra"},
      {"mnuLIOPEPLA", "Aporte Op. a Plazo", "mnuRecompra"},
      {"mnuREOEXTR", "Aportes extraordinarios", "mnuRecompra"},
      {"mnuREPCTACD", "Consulta Reportos en Cuenta", "mnuREPCTA"},
      {"mnuCIINREPO", "Informe Posiciones Abiertas", "INFORMES"},
  };
  for (const Caso& caso : casos) {
    SCOPED_TRACE(caso.nombre);
    QAction* item = v.Item(QString::fromUtf8(caso.nombre));
    ASSERT_NE(item, nullptr);
    EXPECT_EQ(item->text(), QString::fromUtf8(caso.texto));
    // An action's parent is the menu that holds it, which is how the test checks the place of an
    // item as well as its text.
    EXPECT_EQ(item->parent()->objectName(), caso.menu);
    EXPECT_EQ(item->isEnabled(), QString::fromUtf8(caso.nombre).startsWith("mnusis"));
  }
  QStringList arriba;
  for (QAction* a : v.menuBar()->actions()) arriba << a->menu()->objectName() + "=" + a->text();
  EXPECT_EQ(arriba, (QStringList{"mnusis=&Sistema", "mnuprocs=&Procesos", "CONSULTAS=&Consultas",
                                 "INFORMES=&Informes"}));
  EXPECT_EQ(v.findChild<QMenu*>("mnuRecompra")->parent()->objectName(), "CONSULTAS");
  EXPECT_EQ(v.findChild<QMenu*>("mnuREPCTA")->title(), "Reportos en Cuenta");
  const QList<QAction*> teclas = v.TBar->actions();
  ASSERT_EQ(teclas.size(), 1);
  EXPECT_EQ(teclas[0]->toolTip(), "Salir");
  EXPECT_FALSE(teclas[0]->icon().isNull());
}

TEST_F(PrincipalSelka, SinConexionTrasElLoginTermina) {
  MNUREPOR v;
  // No login script is set, so the form is shown but the connection stays dead, and the program
  // ends before the first statement.
  EXPECT_THROW(v.Cargue(), ProgramaTerminado);
  EXPECT_EQ(modales_.Mostradas(), std::vector<QString>{"login32"});
  EXPECT_TRUE(Lotes().empty());
}

TEST_F(PrincipalSelka, SinPerfilDeSelkaTermina) {
  GuioneIngreso();
  // The one answer queued is the profile query, without rows; the road stops there.
  EncoleVacio();
  MNUREPOR v;
  EXPECT_THROW(v.Cargue(), ProgramaTerminado);
  EXPECT_EQ(mensajes_.Textos(), std::vector<QString>{"ANA no tiene acceso al Sistema Administracion Tramonteles"});
}

// The gate compares numbers: "1" and "1.0" are the built-in 1.00; "1.01" is not.
TEST_F(PrincipalSelka, LaVersionSeComparaComoNumero) {
  for (const char* version : {"1", "1.0", "1.00"}) {
    SCOPED_TRACE(version);
    // Each pass needs a dead connection again, since the previous login left it alive. The window
    // is local to the pass, so it is destroyed before the next one starts.
    conexion_->Muera();
    GuioneIngreso();
    EncoleHastaDerechos({});
    EncoleVersionYSesion(version);
    MNUREPOR v;
    v.Cargue();
    EXPECT_TRUE(mensajes_.Cajas().empty());
    // No answer left over proves that the road ran to its end and did not stop at the version.
    EXPECT_EQ(conexion_->RespuestasPendientes(), 0u);
  }
  conexion_->Muera();
  GuioneIngreso();
  EncoleHastaDerechos({});
  EncoleVersionYSesion("1.01");
  MNUREPOR v;
  EXPECT_THROW(v.Cargue(), ProgramaTerminado);
  EXPECT_EQ(mensajes_.Textos(),
            (std::vector<QString>{"La versión del Sistema Administracion Tramonteles es  1.01",
                                  "Versión del sistema Sistema Administracion Tramonteles no Actualizada ",
                                  " Imposible continuar debido a irregularidades en el ejecutable del sistema"}));
}

class ArranqueAutomaticoSelka : public PrincipalSelka {
 protected:
  void SetUp() override {
    PrincipalSelka::SetUp();
    // The automatic start shows no login form, so the server's name has to come from the ini file.
    EscribaSistemasIni("[sistemas]\nserver=SRV\n");
  }
  // Five answers the automatic road takes before it looks up the user: a row of three cells, three
  // single values and a row of one cell. The identity answer must be queued after them.
  void EncoleAsignacion() {
    conexion_->EncoleFilas({"e", "s", "t"}, {{"RUZAD", "RUZAD", "9"}});
    EncoleValor("productos");
    EncoleValor("marbo");
    EncoleValor("estadis");
    conexion_->EncoleFilas({"t"}, {{"3"}});
  }
};

// One command line and whether the start-up goes on after the identity has been found.
struct CasoIdentidad {
  const char* linea;
  bool sigue;
};

class IdentidadSelka : public ArranqueAutomaticoSelka, public ::testing::WithParamInterface<CasoIdentidad> {};

// The identity of the command line, with the variant that must be exactly "TQ" when given and an
// agency or company type of blanks counting as absent.
TEST_P(IdentidadSelka, IdentidadYVariante) {
  const CasoIdentidad& caso = GetParam();
  // Here the process's own command line is set, not the global that the scripted login fills, and
  // it must be in place before Cargue reads it.
  plataforma::FijeLineaComandosReal(QString::fromUtf8(caso.linea));
  EncoleAsignacion();
  EncoleValor("ANA");  // identity
  // The answers after the identity are queued for accepted lines alone; a refused line stops with
  // one beep and one box.
  if (caso.sigue) {
    EncoleValor("A");  // user state
    EncoleValor("A");  // system state
    EncoleHastaDerechos({});
    EncoleVersionYSesion();
  }
  MNUREPOR v;
  if (caso.sigue) {
    v.Cargue();
    EXPECT_TRUE(mensajes_.Cajas().empty());
    EXPECT_TRUE(modales_.Mostradas().empty());
    EXPECT_NE(std::find(Lotes().begin(), Lotes().end(),
                        "select u.cod_usu from seguridad..SEUSUARI u,seguridad..SEMPRESA e where "
                        "e.nemo_emp=u.nemo_emp and e.nemo_suc=u.nemo_suc and u.cod_usu='ANA' and "
                        "u.nemo_emp='RUZAD' and u.nemo_suc='RUZAD'"),
              Lotes().end());
  } else {
    EXPECT_THROW(v.Cargue(), ProgramaTerminado);
    EXPECT_EQ(mensajes_.Textos(), std::vector<QString>{"Parámetros de Ejecución no Válidos"});
    EXPECT_EQ(mensajes_.Beeps(), 1);
  }
}

// The second line has no -v at all and passes, the third gives -g and -i with nothing but blanks,
// and the last shows that the variant is case-sensitive: "tq" is refused.
INSTANTIATE_TEST_SUITE_P(Casos, IdentidadSelka,
                         ::testing::Values(CasoIdentidad{"-autologin -uANA -tRUZAD -eRUZAD -pXYZ -vTQ", true},
                                           CasoIdentidad{"-autologin -uANA -tRUZAD -eRUZAD -pXYZ -wESTACION", true},
                                           CasoIdentidad{"-autologin -uANA -tRUZAD -eRUZAD -g   -i   -pXYZ", true},
                                           CasoIdentidad{"-autologin -uANA -tRUZAD -eRUZAD -pXYZ -vtq", false}));

}  // namespace mnurepor_test_cpp
