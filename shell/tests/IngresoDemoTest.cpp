// VORTA's start on the embedded server with the demo data: the real login form, the real
// security procedures and the real main window; only the message boxes, the modal runner and
// the end of the program are scripted.
#include <set>

#include <QAction>
#include <QDate>
#include <QLabel>
#include <QLineEdit>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QCoreApplication>
#include <QEvent>

#include "EntornoDemo.h"
#include "foundation/Funciones_Varias.h"
#include "foundation/Sistemas.h"
#include "foundation/Sistemas_Resguardo.h"
#include "server/Servidor.h"
#include "shell/AbridoresMenu.h"
#include "shell/FormaIngreso.h"
#include "shell/MNUCUSTO.h"
#include "shell/SEPASSWO.h"
#include "shell/ServidorDemo.h"
#include "shell/SqlConnectionBox.h"

namespace ingreso_demo_test_cpp {

using pruebas::ProgramaTerminado;

class Demo : public pruebas::EntornoDemo {
 protected:
  // The login form as a person uses it: types, clicks, and as often as the script says.
  void GuioneIngreso(std::vector<std::pair<QString, QString>> intentos) {
    modales_.Guione("loginQD32", [intentos](QDialog& d) {
      auto& forma = static_cast<FormaIngreso&>(d);
      for (const auto& [usuario, clave] : intentos) {
        forma.Txt_user->setText(usuario);
        forma.Txt_Pword->setText(clave);
        forma.Cmd_Aceptar_Click();
        if (forma.result() == QDialog::Accepted) break;
      }
      return forma.result();
    });
  }
  static void Administre(const std::string& sql) {
    auto sesion = servidor::Servidor::Abra(datos_->path().toStdString())->SesionAdministrador("seguridad");
    sesion->EjecuteLote(sql);
  }
  static std::vector<std::string> Consulte(const std::string& sql) {
    auto sesion = servidor::Servidor::Abra(datos_->path().toStdString())->SesionAdministrador("seguridad");
    const auto salida = sesion->EjecuteLote(sql);
    std::vector<std::string> valores;
    if (const auto* r = salida.Resultado())
      for (std::size_t i = 0; i < r->Filas(); ++i) valores.emplace_back(r->Valor(i, 0));
    return valores;
  }
  QStringList Activos(const MNUCUSTO& v) {
    QStringList activos;
    for (QAction* a : v.findChildren<QAction*>())
      if (a->objectName().startsWith("mnu", Qt::CaseInsensitive) && a->isEnabled() && a->isVisible())
        activos << a->objectName();
    activos.sort();
    return activos;
  }

};

// Every demo user's stored password has a salt of its own; the tests' demo is hashed at their
// lower work factor, so that a login does not renew it.
TEST_F(Demo, CadaUsuarioTieneSuPropiaSal) {
  const auto guardadas = Consulte("select cla_usu from seguridad..SEUSUARI");
  ASSERT_GE(guardadas.size(), 16u);
  std::set<QString> sales;
  for (const std::string& g : guardadas) {
    const QStringList partes = QString::fromStdString(g).split('$');
    ASSERT_EQ(partes.size(), 4) << g;
    EXPECT_EQ(partes[1].toInt(), pruebas::kIteracionesPrueba) << g;
    EXPECT_FALSE(Sistemas::DebeRenovarse(QString::fromStdString(g))) << g;
    EXPECT_TRUE(Sistemas::ClaveCorresponde("CLAVE1", QString::fromStdString(g))) << g;
    sales.insert(partes[2]);
  }
  EXPECT_EQ(sales.size(), guardadas.size());
}

TEST_F(Demo, BuenIngresoConLosDerechosDelPerfil) {
  GuioneIngreso({{"aprobado", "clave1"}});
  MNUCUSTO v;
  v.Cargue();
  EXPECT_TRUE(v.windowTitle().contains(QRegularExpression(" KTL\\d\\d$"))) << v.windowTitle().toStdString();
  EXPECT_EQ(v.Panel(1)->text(), "RUZAD");
  EXPECT_EQ(v.Panel(2)->text(), "APROBADO");
  EXPECT_EQ(v.Panel(3)->text(), pruebas::DiaServidor().toString("dd/MM/yyyy"));
  // The approver's profile grants repo screens; none of them has an opener yet, so only the
  // contributions item, which opens nothing by design, is enabled besides the system items.
  EXPECT_EQ(Activos(v), (QStringList{"mnuRECONGAR", "mnusis_conexion", "mnusis_contraseña", "mnusis_salir",
                                     "mnutqconfig"}));
  EXPECT_EQ(ModUtil::BaseDatosActual(), "custodia");
  EXPECT_TRUE(mensajes_.Cajas().empty());
}

const QStringList kConsulta = {
    "MNUCERTIMAC", "CIMAOPCU", "CRCONOPE", "REMANGAR", "RECONGAR", "REOPREP", "RELISGAR", "REGARPUE",
    "REPUERES", "LIOPEPLA", "REOEXTR", "REPCTACD", "CECONOPE", "CECONMOV", "CECONTAS", "CIINOPPE", "CIINVENP",
    "CIINCUST", "CIINCUIS", "CIINSALD", "CIINMOCU", "CIINREFA", "CIINVEDI", "CIINPRVE", "CIINLIAR", "CIINMOAC",
    "CIINMOEM", "CIINASAC", "CIINPADE", "CIINPADA", "CIINSPLI", "CIINLIIN", "CIINLIIR", "CIINMOIN", "CIINMOSA",
    "CIINPAPE", "CIINPADP", "TBCONRET", "MEPREINF", "CISALGAR", "CISALEMI", "CESTCADE", "CEESTMES", "CIMAOPPE",
    "CRISIREC", "CIMAINST", "CIPRASCO", "CIPRASVE", "CIMACUEN", "CIMAACCI"};

// With an opener for every item, a profile's menu is exactly its rights (and the system items).
TEST_F(Demo, ConAbridoresElMenuEsElDelPerfil) {
  const struct {
    const char* usuario;
    QStringList codigos;
  } casos[] = {
      {"aprobado", {"REPORCTA", "REPCTACD", "REMANGAR", "RECONGAR", "REOPREP", "RELISGAR", "REGARPUE", "REPUERES",
                    "LIOPEPLA", "REOEXTR", "CRCONOPE", "TBCONRET", "CRISIREC"}},
      {"internac", {"Clear", "CIMAINST", "CIMAOPCU", "CIMATRDI", "CIMAANOT", "CIMAMOAN", "CIINOPPE", "CIINVENP",
                    "CIINCUST", "CIINCUIS", "CIINSALD", "CIINMOCU", "CIINREFA", "CIINVEDI", "CIINPRVE", "CISALEMI",
                    "CIMAVALO", "CIMADESF", "CIMAOPPE", "CIPRASCO", "CIMAREVE", "CIPRASVE", "CIMACUEN", "CIMAACCI"}},
      {"corredor", {"CIMAINST", "CIMAOPCU", "CIMATRDI", "CETRASPA", "CETRADEP", "CESALIDA", "CECONOPE", "CECONMOV",
                    "CESTCADE", "CEESTMES", "REPORCTA", "REPCTACD", "CIINOPPE", "CIINVEDI", "CIMAOPPE", "CIMAANOT",
                    "CIMAMOAN", "CIMAVALO", "CIPRASCO", "CEMODPEN", "CIPRVEPO", "CIPRASVE", "CETITULO", "CEBOLPUE", "CEREVERS", "CEBOROPE",
                    "CEAPRENT", "CEFRAMAC", "CETRAISI", "MEPREINF", "TBNOTAS", "CIMACUEN", "REMANGAR", "RELISGAR",
                    "REGARPUE", "LIOPEPLA", "CIINSALD", "CIINCUST", "CIINMOCU", "CIINCUIS", "CIINVENP", "CIINREFA",
                    "CIINPRVE", "CIMAACCI", "CIMODCTA", "CRCONOPE", "CRISIREC", "MNUCERTIMAC"}},
      {"deposita", {"CETRASPA", "CETRADEP", "CETRAISI", "CESALIDA", "CIMAOPCU", "CECONOPE", "CECONMOV", "CESTCADE",
                    "MNUCERTIMAC", "CEESTMES", "CIMAVALO", "CIMAANOT", "CIMAMOAN", "CIMAOPPE", "CIPRASCO", "CIMATRDI",
                    "CIPRASVE", "CEAPRENT", "CEFRAMAC", "CIMACUEN", "CIINSALD", "CIINCUST", "CIINMOCU", "CIINCUIS",
                    "CIINVENP", "CIINREFA", "CIINOPPE", "CIINVEDI", "CIINPRVE", "CIMAACCI", "CIMODCTA", "CRCONOPE",
                    "CRISIREC"}},
      {"emisor", {"CIINLIAR", "CIINMOAC", "CIINMOEM", "CIINASAC", "CIINPADE", "CIINPADA", "CIINSPLI",
                  "CIINLIIN", "CIINLIIR", "CIINMOIN", "CIINMOSA", "CIINPAPE", "CIINPADP", "CISALEMI", "CEMODPEN",
                  "CETITULO", "CEBOLPUE", "CEREVERS", "CEBOROPE"}},
      // The consulting profiles see the same screens, the instructions among them.
      {"consulta", kConsulta},
      {"supervis", kConsulta},
  };
  for (const auto& caso : casos) {
    SCOPED_TRACE(caso.usuario);
    GuioneIngreso({{caso.usuario, "clave1"}});
    MNUCUSTO v;
    for (QAction* a : v.findChildren<QAction*>())
      if (a->objectName().startsWith("mnu", Qt::CaseInsensitive))
        AbridoresMenu::Registre(a->objectName(), AbridoresMenu::Accion([] {}));
    v.Cargue();
    QStringList esperados{"mnusis_conexion", "mnusis_contraseña", "mnusis_salir", "mnutqconfig"};
    // An item named in capitals is listed by its whole name.
    for (const QString& codigo : caso.codigos) esperados << (codigo.startsWith("MNU") ? codigo : "mnu" + codigo);
    esperados.sort();
    EXPECT_EQ(Activos(v), esperados);
    AbridoresMenu::OlvideTodos();
    ModUtil::ConexionCompartida().Cierre();
    ModUtil::FijeConexionCompartida(nullptr);
  }
}

TEST_F(Demo, OtroPerfilOtrosDerechos) {
  GuioneIngreso({{"contador", "clave1"}});
  Administre("insert into seguridad..SEUSUARI (cod_usu, nemo_emp, nemo_suc, nom_usu, cla_usu, fec_exp, est_usu, "
             "ind_imp, ult_ing, ind_age) values ('CONTADOR', 'KTL', 'KTL', 'Contador', '', '20991231', 'A', 'N', "
             "'19670407', 'N')");
  Administre("insert into seguridad..SEUSSIPE (cod_usu, nemo_sis, nemo_per) values ('CONTADOR', 'VORTA', 'CONTA')");
  servidor::Servidor::Abra(datos_->path().toStdString())
      ->CreeLogin("CONTADOR", Sistemas::ClaveServidor("CLAVE1").toStdString());
  MNUCUSTO v;
  v.Cargue();
  EXPECT_EQ(Activos(v), (QStringList{"mnuCISALGAR", "mnusis_conexion", "mnusis_contraseña", "mnusis_salir",
                                     "mnutqconfig"}));
}

TEST_F(Demo, TresClavesIncorrectasTerminan) {
  GuioneIngreso({{"operador", "malo1"}, {"operador", "malo2"}, {"operador", "malo3"}});
  MNUCUSTO v;
  EXPECT_THROW(v.Cargue(), ProgramaTerminado);
  EXPECT_EQ(fin_.veces, 1);
}

TEST_F(Demo, ClaveVencidaSeCambiaYLaNuevaSirve) {
  Administre("update seguridad..SEUSUARI set fec_exp = '20200101' where cod_usu = 'CONSULTA'");
  modales_.Guione("SEPASSWO", [](QDialog& d) {
    auto& cambio = static_cast<SEPASSWO&>(d);
    cambio.txtOldPasswd->setText("clave1");
    cambio.SalgaAnterior();
    cambio.txtNewPasswd->setText("nueva7");
    cambio.txtVerify->setText("nueva7");
    cambio.GP3OK_Click();
    return cambio.result();
  });
  GuioneIngreso({{"consulta", "clave1"}, {"consulta", "nueva7"}});
  MNUCUSTO v;
  // The changed password is valid for 30 days, so the second attempt logs in.
  v.Cargue();
  EXPECT_EQ(v.Panel(2)->text(), "CONSULTA");
  const auto textos = mensajes_.Textos();
  EXPECT_NE(std::find(textos.begin(), textos.end(),
                      "La contraseña ha sido modificada, si está entrando al sistema se desplegará nuevamente la "
                      "pantalla de identificación"),
            textos.end());
  // the change succeeded: no server message is shown as an error
  for (const QString& t : textos) EXPECT_FALSE(t.startsWith(QStringLiteral("Error:"))) << t.toStdString();
  const auto guardada = Consulte("select cla_usu from seguridad..SEUSUARI where cod_usu = 'CONSULTA'");
  ASSERT_EQ(guardada.size(), 1u);
  EXPECT_TRUE(Sistemas::ClaveCorresponde("NUEVA7", QString::fromStdString(guardada[0])));
  EXPECT_EQ(Consulte("select count(*) from seguridad..SECLAHIS where cod_usu = 'CONSULTA'"),
            std::vector<std::string>{"1"});
}

// A user whose stored password is in a weaker form gets a current hash at the next good login;
// a failed login changes nothing.
TEST_F(Demo, UnaClaveGuardadaDebilSeRenuevaAlIngresar) {
  const QString debil = Sistemas::ResguardeClave("CLAVE1", QByteArray(16, 'x'), 999);
  Administre("update seguridad..SEUSUARI set cla_usu = '" + debil.toStdString() + "' where cod_usu = 'OPERADOR'");
  GuioneIngreso({{"operador", "malo1"}, {"operador", "clave1"}});
  MNUCUSTO v;
  v.Cargue();
  const auto guardada = Consulte("select cla_usu from seguridad..SEUSUARI where cod_usu = 'OPERADOR'");
  ASSERT_EQ(guardada.size(), 1u);
  const QString nueva = QString::fromStdString(guardada[0]);
  EXPECT_NE(nueva, debil);
  EXPECT_TRUE(nueva.startsWith("pbkdf2-sha256$" + QString::number(pruebas::kIteracionesPrueba) + "$"));
  EXPECT_TRUE(Sistemas::ClaveCorresponde("CLAVE1", nueva));
}

TEST_F(Demo, VersionDistintaTermina) {
  Administre("update seguridad..SESISTEM set num_ver = '3.30' where nemo_sis = 'VORTA'");
  GuioneIngreso({{"operador", "clave1"}});
  MNUCUSTO v;
  EXPECT_THROW(v.Cargue(), ProgramaTerminado);
  Administre("update seguridad..SESISTEM set num_ver = '3.31' where nemo_sis = 'VORTA'");
  EXPECT_EQ(mensajes_.Textos(), (std::vector<QString>{
                                    "La versión del Sistema de Custodia es  3.3",
                                    "Versión del sistema Sistema de Custodia no Actualizada ",
                                    " Imposible continuar debido a irregularidades en el ejecutable del sistema"}));
}

TEST_F(Demo, IngresoAutomaticoFallidoYLuegoLaFormaDejanUnaSolaMarca) {
  plataforma::FijeLineaComandosReal("-autologin -s(local) -uOPERADOR -tKTL -eKTL -iBOLSA -pERRADA -wPC1");
  GuioneIngreso({{"operador", "clave1"}});
  MNUCUSTO v;
  v.Cargue();
  plataforma::FijeLineaComandosReal(QString());
  EXPECT_EQ(modales_.Mostradas(), std::vector<QString>{"loginQD32"});
  EXPECT_EQ(v.windowTitle().count(" KTL"), 1) << v.windowTitle().toStdString();
  EXPECT_TRUE(v.windowTitle().contains(QRegularExpression(" KTL\\d\\d$"))) << v.windowTitle().toStdString();
}

TEST_F(Demo, IngresoAutomaticoYSegundaInstancia) {
  const QString clave = Sistemas::ClaveServidor("CLAVE1");
  plataforma::FijeLineaComandosReal("-autologin -s(local) -uFIRMANTE -tKTL -eKTL -iBOLSA -p" + clave + " -wPC1");
  MNUCUSTO primera;
  primera.Cargue();
  primera.show();
  EXPECT_TRUE(modales_.Mostradas().empty());
  const QString marca = primera.windowTitle().right(6);
  EXPECT_TRUE(marca.startsWith(" KTL")) << primera.windowTitle().toStdString();
  EXPECT_NE(marca, " KTL00");
  EXPECT_EQ(primera.Panel(2)->text(), "FIRMANTE");

  ModUtil::FijeConexionCompartida(nullptr);
  gServidor.clear();
  MNUCUSTO segunda;
  segunda.Cargue();
  EXPECT_EQ(segunda.windowTitle().right(6), marca);
  plataforma::FijeLineaComandosReal(QString());
}

TEST_F(Demo, ConexionPerdidaVuelveConLogin32SoloParaElMismoUsuario) {
  // The company's database is not the working one, so going back to the latter matters.
  EscribaSistemasIni("[sistemas]\nserver=(local)\nCompañía1=KTL Kastelia\nBasedatos1=marbo\n");
  GuioneIngreso({{"operador", "clave1"}});
  MNUCUSTO v;
  v.Cargue();
  const QString titulo = v.windowTitle();
  ModUtil::EjecuteSql("select @@spid");
  ASSERT_TRUE(Funciones_Varias::HayFila());
  const int spid = Funciones_Varias::DevuelvaColumna(1).toInt();
  ModUtil::CanceleResultados();
  ASSERT_TRUE(servidor::Servidor::Abra(datos_->path().toStdString())->TermineProceso(spid));

  QStringList vistos;
  modales_.Guione("login32", [&vistos](QDialog& d) {
    auto& forma = static_cast<FormaIngreso&>(d);
    vistos << forma.Txt_user->text();
    for (const char* usuario : {"consulta", "operador"}) {
      forma.Txt_user->setText(usuario);
      forma.Txt_Pword->setText("clave1");
      forma.Cmd_Aceptar_Click();
    }
    return forma.result();
  });
  // The statement that finds the connection lost reports it (Cancel goes on); the next one
  // shows the login first.
  mensajes_.Responda(plataforma::vbCancel);
  ModUtil::EjecuteSql("select 1");
  EXPECT_TRUE(vistos.isEmpty());
  ModUtil::EjecuteSql("select count(*) from INT_CUSTODIO");  // unqualified: in the working database
  EXPECT_EQ(vistos, QStringList{"OPERADOR"});
  EXPECT_TRUE(avisos_.contains("Sólo el usuario OPERADOR puede ingresar de nuevo en esta sesión"));
  EXPECT_EQ(gResultado, 1);
  EXPECT_EQ(ModUtil::BaseDatosActual(), "custodia");
  EXPECT_EQ(v.windowTitle().left(titulo.size()), titulo);
  EXPECT_TRUE(v.windowTitle().size() > titulo.size());
}

// A user of the exchange may hold several connections; a depositant's operator may not.
TEST_F(Demo, ConexionPreviaDelMismoUsuarioSeElimina) {
  auto otra = ModUtil::CreeConexionNueva();
  otra->FijeServidor("(local)");
  otra->FijeUsuario("DEPOSITA");
  otra->FijeClave(Sistemas::ClaveServidor("CLAVE1").toStdString());
  otra->FijeNombreAplicacion("VORTA");
  otra->FijeEstacion("03VORTA");
  ASSERT_TRUE(otra->Conecte());
  mensajes_.Responda(plataforma::vbYes);
  GuioneIngreso({{"deposita", "clave1"}});
  MNUCUSTO v;
  v.Cargue();
  ASSERT_FALSE(mensajes_.Textos().empty());
  EXPECT_EQ(mensajes_.Textos().front(),
            "Existe una conexion previa para este usuario y este sistema, desea eliminar esa conexion previa");
  EXPECT_EQ(v.Panel(2)->text(), "DEPOSITA");
  // Its first statement finds the earlier connection ended.
  otra->AgregueTexto("select 1");
  otra->Envie();
  EXPECT_TRUE(otra->EstaMuerta());
}

// Two logins of one broker: the second removes the first's connection; the first's connection
// test brings up login32, the broker logs back in, and the first's next statement works.
TEST_F(Demo, PruebaDeConexionVuelveDespuesDeUnaConexionEliminada) {
  GuioneIngreso({{"corredor", "clave1"}});
  MNUCUSTO v;
  v.Cargue();
  const std::string programa = Programa::Sistema().toStdString();
  const std::string clave = Sistemas::ClaveServidor("CLAVE1").toStdString();
  {
    // The second program, as its login sends it once the broker answers Yes.
    auto segunda = ModUtil::CreeConexionNueva();
    segunda->FijeServidor("(local)");
    segunda->FijeUsuario("CORREDOR");
    segunda->FijeClave(clave);
    segunda->FijeNombreAplicacion(programa);
    segunda->FijeEstacion("02" + programa);
    ASSERT_TRUE(segunda->Conecte());
    segunda->AgregueTexto("exec seguridad..sp_EliminaConexionPrevia '" + programa + "','CORREDOR','loginQD','TRUSK'");
    ASSERT_EQ(segunda->Envie(), 1);
    ASSERT_EQ(segunda->Espere(), 1);
    segunda->CanceleResultados();
    segunda->Cierre();  // and that program ends before the first one logs back in
  }
  int relogins = 0;
  modales_.Guione("login32", [&relogins](QDialog& d) {
    auto& forma = static_cast<FormaIngreso&>(d);
    ++relogins;
    forma.Txt_Pword->setText("clave1");
    forma.Cmd_Aceptar_Click();
    return forma.result();
  });
  mensajes_.Responda(plataforma::vbCancel);  // the lost connection's report
  SqlConnectionBox prueba(&v);
  prueba.PruebeConexion();
  bool bien = !prueba.Lbl_Vivo->isHidden();
  if (!bien) {  // the statement that found it lost said "dañada": covering and uncovering tests again
    EXPECT_FALSE(prueba.Lbl_Muerto->isHidden());
    QEvent activa(QEvent::WindowActivate);
    QCoreApplication::sendEvent(&prueba, &activa);
    QCoreApplication::processEvents();
    bien = !prueba.Lbl_Vivo->isHidden();
  }
  EXPECT_TRUE(bien);
  EXPECT_TRUE(prueba.Lbl_Muerto->isHidden());
  EXPECT_EQ(relogins, 1);
  ModUtil::EjecuteSql("select nom_usu from seguridad..SEUSUARI where cod_usu = 'CORREDOR'");
  EXPECT_EQ(gResultado, 1);
  EXPECT_TRUE(Funciones_Varias::HayFila());
  ModUtil::CanceleResultados();
  // Covering and uncovering again keeps saying so, without another login.
  QEvent activa(QEvent::WindowActivate);
  QCoreApplication::sendEvent(&prueba, &activa);
  QCoreApplication::processEvents();
  EXPECT_FALSE(prueba.Lbl_Vivo->isHidden());
  EXPECT_EQ(relogins, 1);
}

}  // namespace ingreso_demo_test_cpp
