#include <QApplication>
#include <QComboBox>
#include <QPushButton>
#include <QTimer>
#include <QKeyEvent>
#include <QLineEdit>
#include <QLayout>
#include <QRegularExpression>
#include <QMainWindow>
#include <map>

#include "EntornoConsola.h"
#include "foundation/Sistemas.h"
#include "foundation/Sistemas_Resguardo.h"
#include "shell/DibujosIngreso.h"
#include "shell/login32.h"
#include "shell/loginQD32.h"

namespace forma_ingreso_test_cpp {

using pruebas::ProgramaTerminado;

const std::string kLeaUsuario =
    "select cod_usu,SEUSUARI.nemo_emp,cla_usu,CONVERT(CHAR(8),fec_exp,112),est_usu,ind_imp,ult_ing,"
    "ind_age,tip_emp,SEUSUARI.nemo_suc from seguridad..SEUSUARI,seguridad..SEMPRESA where "
    "cod_usu='ANA' and SEUSUARI.nemo_emp=SEMPRESA.nemo_emp and SEUSUARI.nemo_suc=SEMPRESA.nemo_suc";
const std::string kPerfil = "select * from seguridad..SEUSSIPE where cod_usu='ANA' and upper(nemo_sis)='VORTA'";
const std::string kSistema = "select est_sis from seguridad..SESISTEM where nom_exe='vorta'";
const std::string kCuenta =
    "select count(*) from master..sysprocesses where upper(program_name)='VORTA' and suser_name(suid)='ANA'";
const std::string kUltimo =
    "update seguridad..SEUSUARI set ult_ing=getdate() from seguridad..SEUSUARI where cod_usu='ANA'\r\n";
const std::string kHoy = "select CONVERT(CHAR(8),getdate(),112)\r\n";

struct Usuario {
  std::string estado = "A";
  std::string expira = "20991231";
  std::string ultimo = "Dec 10 2026  9:05:03:000PM";
  std::string agencia = "N";
  std::string empresa = "DEP1 ";
  std::string tipo = "PUEST";
  std::string clave;  // the stored form of the password
};

class Ingreso : public pruebas::EntornoConsola {
 protected:
  void SetUp() override {
    EntornoConsola::SetUp();
    EscribaSistemasIni("[sistemas]\nserver=SRV\nCompañía1=DEP1 Depositante uno\nBasedatos1=custodia\n"
                       "Compañía2=DEP2 Otro\nBasedatos2=marbo\n");
    ventana_.setWindowTitle("Principal");
  }

  template <typename Forma>
  std::unique_ptr<Forma> Cree(const char* usuario = "ana", const char* clave = "clave1") {
    auto forma = std::make_unique<Forma>(&ventana_);
    forma->Txt_user->setText(QString::fromLatin1(usuario));
    forma->Txt_Pword->setText(QString::fromLatin1(clave));
    return forma;
  }

  void EncoleUsuario(const Usuario& u = {}) {
    conexion_->EncoleFilas({"cod_usu", "nemo_emp", "cla_usu", "fec_exp", "est_usu", "ind_imp", "ult_ing",
                            "ind_age", "tip_emp", "nemo_suc"},
                           {{"ANA       ", u.empresa, u.clave, u.expira, u.estado, "N", u.ultimo, u.agencia, u.tipo,
                             "SUC1 "}});
  }
  void EncoleHastaCuenta(const Usuario& u = {}, const std::string& cuenta = "1") {
    EncoleUsuario(u);
    EncoleValor("x");  // profile row
    EncoleValor("A");  // system state
    EncoleValor(cuenta);
  }
  void EncoleFinal(const std::string& hoy = "20261214") {
    EncoleVacio();
    EncoleValor(hoy);
  }
  void EncoleIngresoCompleto(const Usuario& u = {}) {
    EncoleHastaCuenta(u);
    EncoleFinal();
  }

  QMainWindow ventana_;
};

TEST_F(Ingreso, BuenIngresoDejaLaLineaDeParametrosYMarcaLaVentana) {
  auto forma = Cree<loginQD32>();
  EncoleIngresoCompleto();
  forma->Cmd_Aceptar_Click();

  EXPECT_EQ(Lotes(), (std::vector<std::string>{kLeaUsuario, kPerfil, kSistema, kCuenta, kUltimo, kHoy}));
  const QString clave = Sistemas::ClaveServidor("CLAVE1");
  EXPECT_EQ(conexion_->servidor, "SRV");
  EXPECT_EQ(conexion_->usuario, "ANA");
  EXPECT_EQ(QString::fromStdString(conexion_->clave), clave);
  EXPECT_EQ(conexion_->estacion, "00VORTA");
  EXPECT_EQ(conexion_->aplicacion, "VORTA");
  EXPECT_EQ(conexion_->basesUsadas, (std::vector<std::string>{"custodia"}));
  EXPECT_EQ(gCompania, "DEP1 Depositante uno");
  EXPECT_EQ(gLineaComandos, "-uANA -tDEP1 -eSUC1 -g -p" + clave + " -iPUEST");
  EXPECT_EQ(gUsuarioIngreso, "ANA");
  EXPECT_EQ(gClaveIngreso, "CLAVE1");
  EXPECT_EQ(avisos_, QStringList{"Ultimo Ingreso 10/12/2026 09:05:03 PM"});
  EXPECT_EQ(ventana_.windowTitle(), "Principal KTL00");
  EXPECT_EQ(forma->result(), QDialog::Accepted);
  EXPECT_EQ(forma->Intentos(), 1);
  EXPECT_TRUE(mensajes_.Cajas().empty());
}

// A good login replaces a stored password weaker than a new hash (the older coded form, fewer
// iterations) by a hash of the typed password at the current work factor; nothing else is sent.
TEST_F(Ingreso, UnBuenIngresoRenuevaUnaClaveGuardadaDebil) {
  Sistemas::FijeIteracionesVigentes(1000);
  const QByteArray sal = QByteArray::fromHex("000102030405060708090a0b0c0d0e0f");
  const struct {
    const char* caso;
    QString guardada;
    bool renueva;
  } casos[] = {
      {"older coded form", Sistemas::ClaveCodificada("CLAVE1"), true},
      {"fewer iterations", Sistemas::ResguardeClave("CLAVE1", sal, 999), true},
      {"current form", Sistemas::ResguardeClave("CLAVE1"), false},
      {"another password's hash", Sistemas::ResguardeClave("OTRA1", sal, 999), false},
      {"nothing stored", "", false},
  };
  for (const auto& c : casos) {
    const std::size_t antes = Lotes().size();
    auto forma = Cree<loginQD32>();
    Usuario u;
    u.clave = c.guardada.toStdString();
    EncoleIngresoCompleto(u);
    forma->Cmd_Aceptar_Click();
    EXPECT_EQ(forma->result(), QDialog::Accepted) << c.caso;
    std::vector<std::string> esperados{kLeaUsuario, kPerfil, kSistema, kCuenta, kUltimo, kHoy};
    const auto todos = Lotes();
    const std::vector<std::string> lotes(todos.begin() + static_cast<std::ptrdiff_t>(antes), todos.end());
    ASSERT_EQ(lotes.size(), esperados.size() + (c.renueva ? 1 : 0)) << c.caso;
    EXPECT_EQ(std::vector<std::string>(lotes.begin(), lotes.begin() + esperados.size()), esperados) << c.caso;
    if (!c.renueva) continue;
    QRegularExpressionMatch m = QRegularExpression("^update seguridad\\.\\.SEUSUARI set cla_usu='([^']*)' where cod_usu='ANA'$")
                                    .match(QString::fromStdString(lotes.back()));
    ASSERT_TRUE(m.hasMatch()) << lotes.back();
    EXPECT_TRUE(m.captured(1).startsWith("pbkdf2-sha256$1000$")) << c.caso;
    EXPECT_TRUE(Sistemas::ClaveCorresponde("CLAVE1", m.captured(1))) << c.caso;
  }
  Sistemas::FijeIteracionesVigentes(0);
}

TEST_F(Ingreso, Login32NoGuardaLaClaveTecleada) {
  auto forma = Cree<login32>();
  EncoleIngresoCompleto();
  forma->Cmd_Aceptar_Click();
  EXPECT_EQ(forma->result(), QDialog::Accepted);
  EXPECT_EQ(gClaveIngreso, "");
  ASSERT_NE(forma->Label4, nullptr);
  EXPECT_EQ(forma->Label4->text(), "Kastelia");
}

TEST_F(Ingreso, RotulosDeLaForma) {
  auto forma = Cree<loginQD32>();
  EXPECT_EQ(forma->windowTitle(), "login");
  EXPECT_EQ(forma->lblsistema->text(), "Sistema:  V. O. R. T. A.");
  EXPECT_EQ(forma->lblversion->text(), "Versión:  3.31");
  EXPECT_EQ(forma->Cmd_Aceptar->text(), "Ingresar");
  EXPECT_EQ(forma->Cbo_Cia->count(), 2);
  EXPECT_EQ(forma->Label4, nullptr);
  EXPECT_EQ(gServidor, "SRV");
}

// A message hides only its frame: every other part of the form stays where it was.
TEST_F(Ingreso, UnMensajeSoloEscondeSuMarcoYLaClaveMuestraAsteriscos) {
  auto forma = Cree<loginQD32>();
  EXPECT_EQ(forma->Txt_Pword->displayText(), "******");
  forma->show();
  forma->layout()->activate();
  auto posiciones = [&forma] {
    std::map<QString, QRect> p;
    for (QWidget* w : forma->findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly))
      if (!w->objectName().isEmpty() && w->isVisibleTo(forma.get())) p[w->objectName()] = w->geometry();
    p["forma"] = QRect(QPoint(), forma->size());
    return p;
  };
  const auto antes = posiciones();
  ASSERT_TRUE(antes.count("piclogo") && antes.count("InfoTick1") && antes.count("imgzelmar"));
  std::map<QString, QRect> durante;
  bool marcoVisible = true;
  modales_.Guione("SEULTING", [&](QDialog&) {
    marcoVisible = forma->Frame1->isVisible();
    forma->layout()->activate();
    durante = posiciones();
    return static_cast<int>(QDialog::Accepted);
  });
  forma->MuestreMensaje("Debe indicar un servidor");
  EXPECT_FALSE(marcoVisible);
  auto sinMarco = antes;
  sinMarco.erase("Frame1");
  EXPECT_EQ(durante, sinMarco);
  EXPECT_TRUE(forma->Frame1->isVisible());
}

TEST_F(Ingreso, LaCompaniaSeEligePorElPrincipioDelTexto) {
  gCompania = "DEP2";
  auto forma = Cree<loginQD32>();
  EXPECT_EQ(forma->Cbo_Cia->currentText(), "DEP2 Otro");
  EXPECT_EQ(forma->BaseDeCompania(), "marbo");
}

TEST_F(Ingreso, DatosQueFaltanNoCuentanIntento) {
  struct Caso {
    const char* usuario;
    const char* clave;
    const char* aviso;
    int beeps;
  } casos[] = {
      {"", "clave1", "Debe digitar un identificador de usuario", 3},
      {"ana", "  ", "Debe digitar la palabra clave", 4},
  };
  for (const Caso& caso : casos) {
    avisos_.clear();
    const int beeps = mensajes_.Beeps();
    auto forma = Cree<loginQD32>(caso.usuario, caso.clave);
    forma->Cmd_Aceptar_Click();
    EXPECT_EQ(avisos_, QStringList{caso.aviso});
    EXPECT_EQ(mensajes_.Beeps() - beeps, caso.beeps);
    EXPECT_EQ(forma->Intentos(), 0);
  }
  EXPECT_TRUE(Lotes().empty());
  EXPECT_EQ(conexion_->conexiones, 0);
}

TEST_F(Ingreso, TresClavesIncorrectasTerminanElPrograma) {
  conexion_->conecteOk = false;
  auto forma = Cree<loginQD32>();
  forma->Cmd_Aceptar_Click();
  forma->Cmd_Aceptar_Click();
  EXPECT_EQ(forma->Intentos(), 2);
  EXPECT_THROW(forma->Cmd_Aceptar_Click(), ProgramaTerminado);
  EXPECT_EQ(avisos_, QStringList(3, "Clave incorrecta o usuario no identificado"));
  EXPECT_TRUE(Lotes().empty());
}

TEST_F(Ingreso, UnaClaveIncorrectaYLuegoLaBuena) {
  conexion_->conecteOk = false;
  auto forma = Cree<loginQD32>();
  forma->Cmd_Aceptar_Click();
  conexion_->conecteOk = true;
  EncoleIngresoCompleto();
  forma->Cmd_Aceptar_Click();
  EXPECT_EQ(forma->Intentos(), 2);
  EXPECT_EQ(forma->result(), QDialog::Accepted);
}

TEST_F(Ingreso, ConfiguracionRegionalIncorrectaTermina) {
  QFile f(Carpeta() + "/win.ini");
  ASSERT_TRUE(f.open(QIODevice::WriteOnly));
  f.write("[intl]\nsShortDate=MM/dd/yyyy\n");
  f.close();
  auto forma = Cree<loginQD32>();
  EXPECT_THROW(forma->Cmd_Aceptar_Click(), ProgramaTerminado);
  ASSERT_EQ(mensajes_.Cajas().size(), 1u);
  EXPECT_EQ(mensajes_.Cajas()[0].texto, "El formato corto de la fecha debe ser dd/MM/yyyy, favor corregirlo");
  EXPECT_TRUE(Lotes().empty());
}

TEST_F(Ingreso, UsuarioInactivoTermina) {
  auto forma = Cree<loginQD32>();
  Usuario u;
  u.estado = "I";
  EncoleUsuario(u);
  EXPECT_THROW(forma->Cmd_Aceptar_Click(), ProgramaTerminado);
  EXPECT_EQ(avisos_, QStringList{"Usuario se Encuentra Inactivo"});
  EXPECT_EQ(Lotes(), std::vector<std::string>{kLeaUsuario});
}

TEST_F(Ingreso, SinPerfilTermina) {
  auto forma = Cree<loginQD32>();
  EncoleUsuario();
  EncoleVacio();
  EXPECT_THROW(forma->Cmd_Aceptar_Click(), ProgramaTerminado);
  EXPECT_EQ(avisos_, QStringList{"No tiene asignado un Perfil en VORTA"});
}

TEST_F(Ingreso, SistemaInactivoOSuspendidoTermina) {
  for (const auto& [estado, aviso] : {std::pair{"I", "Sistema se Encuentra Inactivo"},
                                      std::pair{"S", "Sistema se Encuentra Suspendido"}}) {
    avisos_.clear();
    auto forma = Cree<loginQD32>();
    EncoleUsuario();
    EncoleValor("x");
    EncoleValor(estado);
    EXPECT_THROW(forma->Cmd_Aceptar_Click(), ProgramaTerminado);
    EXPECT_EQ(avisos_, QStringList{aviso});
  }
}

TEST_F(Ingreso, ConexionPreviaQueSeElimina) {
  auto forma = Cree<loginQD32>();
  EncoleHastaCuenta({}, "2");
  EncoleVacio();
  EncoleValor("1");
  EncoleFinal();
  mensajes_.Responda(plataforma::vbYes);
  forma->Cmd_Aceptar_Click();
  ASSERT_EQ(mensajes_.Cajas().size(), 1u);
  const auto& caja = mensajes_.Cajas()[0];
  EXPECT_EQ(caja.texto, "Existe una conexion previa para este usuario y este sistema, desea eliminar esa conexion previa");
  EXPECT_EQ(caja.titulo, "Conexiones Sistema");
  EXPECT_EQ(caja.estilo, plataforma::vbYesNo + plataforma::vbCritical + plataforma::vbDefaultButton2);
  const auto lotes = Lotes();
  ASSERT_EQ(lotes.size(), 8u);
  EXPECT_EQ(lotes[4], "exec seguridad..sp_EliminaConexionPrevia 'VORTA','ANA','loginQD','TRUSK'");
  EXPECT_EQ(lotes[5], kCuenta);
  EXPECT_EQ(forma->result(), QDialog::Accepted);
}

TEST_F(Ingreso, ConexionPreviaQueNoSeEliminaOQueSigue) {
  {
    auto forma = Cree<loginQD32>();
    EncoleHastaCuenta({}, "2");
    mensajes_.Responda(plataforma::vbNo);
    EXPECT_THROW(forma->Cmd_Aceptar_Click(), ProgramaTerminado);
    EXPECT_EQ(Lotes().back(), kCuenta);
  }
  {
    auto forma = Cree<loginQD32>();
    EncoleHastaCuenta({}, "2");
    EncoleVacio();
    EncoleValor("2");
    mensajes_.Responda(plataforma::vbYes);
    EXPECT_THROW(forma->Cmd_Aceptar_Click(), ProgramaTerminado);
    EXPECT_EQ(Lotes().back(), kCuenta);
  }
}

TEST_F(Ingreso, Login32RechazaLaSegundaConexion) {
  auto forma = Cree<login32>();
  EncoleHastaCuenta({}, "2");
  EXPECT_THROW(forma->Cmd_Aceptar_Click(), ProgramaTerminado);
  ASSERT_EQ(mensajes_.Cajas().size(), 1u);
  EXPECT_EQ(mensajes_.Cajas()[0].texto,
            "El acceso al sistema VORTA, es restringido a un usuario por sesión.\n"
            " Su código de usuario se encuentra registrado en este momento.\n" +
                QString(40, ' ') + "Favor verficar");
}

TEST_F(Ingreso, LaBolsaPuedeTenerVariasConexiones) {
  auto forma = Cree<loginQD32>();
  Usuario u;
  u.empresa = "KTL";
  EncoleUsuario(u);
  EncoleValor("x");
  EncoleValor("A");
  EncoleFinal();
  forma->Cmd_Aceptar_Click();
  EXPECT_EQ(forma->result(), QDialog::Accepted);
  for (const auto& lote : Lotes()) EXPECT_EQ(lote.find("sysprocesses"), std::string::npos);
}

TEST_F(Ingreso, QuienNuncaIngresoNoVeAviso) {
  auto forma = Cree<loginQD32>();
  Usuario u;
  u.ultimo = "Apr  7 1967 12:00:00:000AM";
  EncoleIngresoCompleto(u);
  forma->Cmd_Aceptar_Click();
  EXPECT_TRUE(avisos_.isEmpty());
}

TEST_F(Ingreso, ClaveQueVenceHoyAbreElCambioYLaFormaSigue) {
  auto forma = Cree<loginQD32>();
  Usuario u;
  u.expira = "20261214";
  EncoleHastaCuenta(u);
  EncoleFinal("20261214");
  EncoleVacio();  // the password change's own load does not query for the current user
  forma->Cmd_Aceptar_Click();
  EXPECT_EQ(modales_.Mostradas().back(), "SEPASSWO");
  EXPECT_NE(forma->result(), QDialog::Accepted);
  EXPECT_EQ(forma->Txt_Pword->text(), "");
  EXPECT_EQ(ventana_.windowTitle(), "Principal");
}

TEST_F(Ingreso, SinRespuestaDeLaFechaTermina) {
  auto forma = Cree<loginQD32>();
  EncoleHastaCuenta();
  EncoleVacio();
  EncoleVacio();
  EXPECT_THROW(forma->Cmd_Aceptar_Click(), ProgramaTerminado);
}

TEST_F(Ingreso, UsuarioConAgencia) {
  auto forma = Cree<loginQD32>();
  Usuario u;
  u.agencia = "S";
  EncoleUsuario(u);
  EncoleValor("AG01 ");
  EncoleValor("x");
  EncoleValor("A");
  EncoleValor("1");
  EncoleFinal();
  forma->Cmd_Aceptar_Click();
  EXPECT_EQ(Lotes()[1], "select cod_age from seguridad..SEUSUAGE where cod_usu='ANA'");
  EXPECT_TRUE(gLineaComandos.contains(" -gAG01 -p"));
}

TEST_F(Ingreso, LineaDeCuarentaCaracteresSeConstruyeYLaDeCuarentaYUnoNo) {
  const QString cuarenta = "-xAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAA";
  ASSERT_EQ(cuarenta.size(), 40);
  plataforma::FijeLineaComandosReal(cuarenta);
  auto forma = Cree<loginQD32>();
  EncoleIngresoCompleto();
  forma->Cmd_Aceptar_Click();
  EXPECT_TRUE(gLineaComandos.startsWith("-uANA"));

  gLineaComandos.clear();
  plataforma::FijeLineaComandosReal(cuarenta + "A");
  auto otra = Cree<loginQD32>();
  EncoleIngresoCompleto();
  otra->Cmd_Aceptar_Click();
  EXPECT_EQ(gLineaComandos, "");
}

TEST_F(Ingreso, UnaLineaLargaQueNombraOtraIdentidadNoSeImpone) {
  plataforma::FijeLineaComandosReal("-autologin -uOTRO -tDEP9 -eSUC9 -pXXXXXXXX -iBOLSA");
  auto forma = Cree<loginQD32>();
  EncoleIngresoCompleto();
  forma->Cmd_Aceptar_Click();
  EXPECT_EQ(forma->result(), QDialog::Accepted);
  EXPECT_EQ(ModUtil::DevuelvaParametro("u"), "ANA");
  EXPECT_EQ(ModUtil::DevuelvaParametro("t"), "DEP1");
  EXPECT_EQ(ModUtil::DevuelvaParametro("i"), "PUEST");
  EXPECT_EQ(ModUtil::DevuelvaParametro("a"), "utologin");  // other switches still from the line
}

TEST_F(Ingreso, UnaLineaLargaDeLaMismaIdentidadSigueMandando) {
  plataforma::FijeLineaComandosReal("-autologin -uANA -tDEP1 -eSUC1 -pXXXXXXXX -wEST7");
  auto forma = Cree<loginQD32>();
  EncoleIngresoCompleto();
  forma->Cmd_Aceptar_Click();
  EXPECT_EQ(gLineaComandos, "");
  EXPECT_EQ(ModUtil::DevuelvaParametro("p"), "XXXXXXXX");
}

TEST_F(Ingreso, ElAliasDelInterruptorSEligeElServidor) {
  EscribaSistemasIni("[sistemas]\nserver=SRV\nAliasServidores=BOLSA,PRUEBAS\nCompañía1=DEP1\nBasedatos1=custodia\n");
  plataforma::FijeLineaComandosReal("-Spruebas2 -x");
  auto forma = Cree<loginQD32>();
  EncoleIngresoCompleto();
  forma->Cmd_Aceptar_Click();
  EXPECT_EQ(conexion_->servidor, "PRUEBAS");
}

TEST_F(Ingreso, EnReconexionSoloElMismoUsuarioYVuelveALaBaseAnterior) {
  auto forma = Cree<login32>("pedro");
  forma->FijeReconexion("ana", "marbo");
  EXPECT_EQ(forma->Txt_user->text(), "ANA");
  forma->Txt_user->setText("PEDRO");
  forma->Txt_Pword->setText("clave1");
  forma->Cmd_Aceptar_Click();
  EXPECT_EQ(avisos_, QStringList{"Sólo el usuario ANA puede ingresar de nuevo en esta sesión"});
  EXPECT_EQ(conexion_->conexiones, 0);

  forma->Txt_user->setText("ana");
  forma->Txt_Pword->setText("clave1");
  EncoleIngresoCompleto();
  forma->Cmd_Aceptar_Click();
  EXPECT_EQ(Lotes().back(), "use marbo");
  EXPECT_EQ(forma->result(), QDialog::Accepted);
}

TEST_F(Ingreso, CaracterFueraDelAlfabetoSeRechazaYElRetrocesoPasa) {
  auto forma = Cree<loginQD32>("ana", "AB");
  QKeyEvent enie(QEvent::KeyPress, 0, Qt::NoModifier, QStringLiteral("ñ"));
  QApplication::sendEvent(forma->Txt_Pword, &enie);
  EXPECT_EQ(forma->Txt_Pword->text(), "AB");
  ASSERT_EQ(mensajes_.Cajas().size(), 1u);
  EXPECT_EQ(mensajes_.Cajas()[0].texto, " Carácter Inválido ");
  EXPECT_EQ(mensajes_.Beeps(), 1);
  forma->Txt_Pword->setCursorPosition(2);
  QKeyEvent atras(QEvent::KeyPress, Qt::Key_Backspace, Qt::NoModifier);
  QApplication::sendEvent(forma->Txt_Pword, &atras);
  EXPECT_EQ(forma->Txt_Pword->text(), "A");
  QKeyEvent letra(QEvent::KeyPress, Qt::Key_C, Qt::NoModifier, QStringLiteral("c"));
  QApplication::sendEvent(forma->Txt_Pword, &letra);
  EXPECT_EQ(forma->Txt_Pword->text(), "Ac");
  EXPECT_EQ(mensajes_.Cajas().size(), 1u);
}

TEST_F(Ingreso, CerrarLaFormaEsSalir) {
  auto forma = Cree<loginQD32>();
  EXPECT_THROW(static_cast<QDialog*>(forma.get())->reject(), ProgramaTerminado);
  EXPECT_EQ(fin_.veces, 1);
}

TEST_F(Ingreso, CambiarElUsuarioBorraLaClave) {
  auto forma = Cree<loginQD32>();
  forma->Txt_user->setText("ANAB");
  EXPECT_EQ(forma->Txt_Pword->text(), "");
}

TEST_F(Ingreso, LasTirasDeDibujosDanLaVuelta) {
  auto forma = Cree<loginQD32>();
  for (int i = 0; i < 11; ++i) forma->AvanceDibujos();
  EXPECT_EQ(forma->piclogo->Cuadro(), 0);
  EXPECT_EQ(forma->picemail->Cuadro(), 11);
  for (int i = 0; i < 3; ++i) forma->AvanceDibujos();
  EXPECT_EQ(forma->picemail->Cuadro(), 0);
  EXPECT_EQ(forma->Timer1->interval(), 180);
}

}  // namespace forma_ingreso_test_cpp
