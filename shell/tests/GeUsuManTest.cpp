/*
 * Drives the GeUsuMan dialog, where a second user authorises an operation started by the user on
 * the command line. A test scripts the private connection's answers, builds the filled-in dialog
 * with Dialogo and presses a button through ProceseBoton. The outcome is read from the message
 * boxes, the dialog's result and autorizado_, which holds the accepted user's code or ends up
 * empty. Answers must be queued before the button is pressed, because the whole verification runs
 * inside that call.
 */
#include "shell/GeUsuMan.h"

#include <QLabel>
#include <QLineEdit>
#include <functional>

#include "EntornoConsola.h"
#include "foundation/ModUtil_Sesion.h"
#include "foundation/Sistemas.h"
#include "foundation/Sistemas_Resguardo.h"
#include "shell/DibujosIngreso.h"
#include "shell/SEPASSWO.h"

namespace ge_usu_man_test_cpp {

using plataforma::vbQuestion;

// Compared character by character with the batch sent, so spacing and order count. The user
// appears as PEDRO although the tests type "pedro". The five columns are profile, company, branch,
// expiry and the server's day, the order in which EncolePerfil fills its row.
const std::string kPerfil =
    "select l.nemo_per,u.nemo_emp,u.nemo_suc,convert(char(8),u.fec_exp,112),convert(char(8),getdate(),112) "
    "from seguridad..SESISTEM s,seguridad..SEUSUARI u,seguridad..SEUSSIPE i,seguridad..SEPERFIL l where "
    "i.nemo_sis = s.nemo_sis and i.cod_usu = u.cod_usu and i.nemo_per = l.nemo_per and i.cod_usu='PEDRO' "
    "and u.est_usu='A' and i.nemo_sis='VORTA' and s.est_sis='A' and l.est_per='A'";

class Autorizador : public pruebas::EntornoConsola {
 protected:
  void SetUp() override {
    EntornoConsola::SetUp();
    // The requester is ANA of company DEP1 and branch SUC1; the cases below are refused or
    // accepted against these three values.
    gLineaComandos = "-uANA -tDEP1 -eSUC1";
    gServidor = "SRV";
    gEstacion = "EST";
    // Starts non-empty so that an empty value afterwards proves the dialog cleared it.
    autorizado_.hilera = "previo";
  }
  std::unique_ptr<GeUsuMan> Dialogo(const char* usuario = "pedro", const char* clave = "clave1") {
    auto d = std::make_unique<GeUsuMan>("VORTA");
    d->Autorizado = &autorizado_;
    d->Cargue();
    d->txtusuario->setText(usuario);
    d->txtpassword->setText(clave);
    return d;
  }
  void EncolePerfil(pruebas::ConexionGuionada* privada, const std::string& perfil, const std::string& empresa,
                    const std::string& sucursal, const std::string& expira) {
    // The last column fixes the server's day at 14/12/2026, so expiry tests don't depend on the
    // real clock: 20261213 has expired, 20261214 has not.
    privada->EncoleFilas({"p", "e", "s", "x", "h"}, {{perfil, empresa, sucursal, expira, "20261214"}});
  }
  // Looks at the latest box, since boxes pile up over the cases of one test. The ASSERT guards
  // back() on an empty list, and leaves only this helper, not the calling test.
  void EspereRechazo(const GeUsuMan& d, const char* texto) {
    ASSERT_FALSE(mensajes_.Cajas().empty());
    const auto& caja = mensajes_.Cajas().back();
    EXPECT_EQ(caja.texto, QString::fromUtf8(texto));
    EXPECT_EQ(caja.Icono(), vbQuestion);
    EXPECT_EQ(caja.titulo, "QUADRIS SENTORIA S.A.");
    EXPECT_NE(d.result(), QDialog::Accepted);
    EXPECT_EQ(autorizado_.hilera, "");
  }
  ObjetoGeneral autorizado_;
};

TEST_F(Autorizador, RechazosAntesDeIntentarConectar) {
  struct Caso {
    const char* usuario;
    const char* clave;
    const char* mensaje;
    // Beeps this case adds, not the running total.
    int beeps;
  } casos[] = {
      {"ana", "clave1", "No está autorizada la transacción para el mismo usuario", 0},
      {"", "clave1", "Debe digitar un identificador de usuario", 0},
      {"pedro", " ", "Debe digitar la contraseña", 1},
  };
  auto* privada = InstalePrivada();
  for (const Caso& caso : casos) {
    SCOPED_TRACE(caso.mensaje);
    const int beeps = mensajes_.Beeps();
    auto d = Dialogo(caso.usuario, caso.clave);
    d->ProceseBoton("aceptar");
    EspereRechazo(*d, caso.mensaje);
    EXPECT_EQ(mensajes_.Beeps() - beeps, caso.beeps);
  }
  // Each refusal comes before any connection, so the object was never handed over and the test
  // still has to delete it.
  EXPECT_EQ(privada->conexiones, 0);
  delete privada;
}

TEST_F(Autorizador, ClaveIncorrecta) {
  InstalePrivada(false);
  auto d = Dialogo();
  d->ProceseBoton("aceptar");
  EspereRechazo(*d, "Digitó la contraseña incorrecta o usuario no identificado");
  EXPECT_EQ(mensajes_.Beeps(), 2);
}

TEST_F(Autorizador, PerfilYEmpresa) {
  struct Caso {
    const char* perfil;
    const char* empresa;
    const char* sucursal;
    const char* mensaje;
  } casos[] = {
      {nullptr, "", "", "Usuario no autorizado"},
      {"CONSU", "DEP1", "SUC1", "Usuario no autorizado"},
      {"FIRMA", "DEP1", "SUC2", "Usuario no autorizado, debe pertenecer a la misma empresa"},
      {"QVDGE", "DEP2", "SUC1", "Usuario no autorizado, debe pertenecer a la misma empresa"},
  };
  // CONSU fails on the profile even with matching company and branch; FIRMA and QVDGE pass that
  // check, then fail on the branch alone and on the company alone.
  for (const Caso& caso : casos) {
    SCOPED_TRACE(caso.mensaje);
    auto* privada = InstalePrivada();
    // A null profile stands for a query without rows, and must not reach EncolePerfil, where it
    // would be turned into a std::string.
    if (caso.perfil) EncolePerfil(privada, caso.perfil, caso.empresa, caso.sucursal, "20991231");
    else privada->EncoleFilas({}, {});
    auto d = Dialogo();
    d->ProceseBoton("aceptar");
    EspereRechazo(*d, caso.mensaje);
    EXPECT_EQ(privada->cierres, 1);
  }
}

TEST_F(Autorizador, ClaveQueVenceHoyAutoriza) {
  auto* privada = InstalePrivada();
  // Two limits at once: the expiry equals the server's day, and the trailing blanks of "DEP1 " and
  // "SUC1 " must not count as a difference.
  EncolePerfil(privada, "QVDDI", "DEP1 ", "SUC1 ", "20261214");
  auto d = Dialogo();
  d->ProceseBoton("aceptar");
  EXPECT_EQ(privada->Lotes(), std::vector<std::string>{kPerfil});
  EXPECT_EQ(privada->usuario, "PEDRO");
  EXPECT_EQ(privada->clave, Sistemas::ClaveServidor("CLAVE1").toStdString());
  EXPECT_EQ(privada->servidor, "SRV");
  EXPECT_EQ(privada->estacion, "EST");
  EXPECT_EQ(privada->basesUsadas, std::vector<std::string>{"marbo"});
  EXPECT_EQ(autorizado_.hilera, "PEDRO");
  EXPECT_EQ(d->result(), QDialog::Accepted);
  EXPECT_TRUE(mensajes_.Cajas().empty());
  // The program's own connection stays unused; the profile query went through the private one.
  EXPECT_TRUE(Lotes().empty());
  EXPECT_EQ(privada->cierres, 0);  // his connection stays open for the act he authorises
}

// The verification ends with its act, with the next verification, or with the program's
// connection: the authoriser's connection, kept open since he was accepted, closes then.
TEST_F(Autorizador, LaVerificacionTerminaConSuActo) {
  // tells its closing even once the program has destroyed it
  struct Observada : pruebas::ConexionGuionada {
    explicit Observada(int& n) : cerradas(n) {}
    void Cierre() override {
      ++cerradas;
      ConexionGuionada::Cierre();
    }
    int& cerradas;
  };
  // The guard ends the verification in its destructor; the second dialog does so merely by being
  // created and loaded, with no button pressed.
  const std::function<void()> finales[] = {
      [] { const ModUtil::FinAutorizacion fin; },
      [this] { Dialogo("juan"); },
      [] { ModUtil::CierreConexionCompartida(); },
  };
  for (const auto& fin : finales) {
    int cerradas = 0;
    auto* privada = new Observada(cerradas);
    // Every call would wrap the same pointer, so the factory can serve just one request per round;
    // a second would give the connection two owners.
    ModUtil::FijeFabricaConexiones([privada] { return std::unique_ptr<plataforma::Conexion>(privada); });
    EncolePerfil(privada, "FIRMA", "DEP1", "SUC1", "20991231");
    // The dialog is destroyed at the end of this statement, so the zero count below shows that the
    // connection outlives it.
    Dialogo()->ProceseBoton("aceptar");
    ASSERT_EQ(autorizado_.hilera, "PEDRO");
    EXPECT_EQ(cerradas, 0);
    fin();
    EXPECT_EQ(cerradas, 1);
  }
}

TEST_F(Autorizador, ClaveVencidaSinCambioNoAutoriza) {
  auto* privada = InstalePrivada();
  EncolePerfil(privada, "FIRMA", "DEP1", "SUC1", "20261213");
  // Answers are used in order on the program's connection, so the form's load must be queued
  // before the update.
  EncoleVacio();  // the password change's load
  EncoleVacio();  // ult_ing
  auto d = Dialogo();
  d->ProceseBoton("aceptar");
  ASSERT_FALSE(mensajes_.Cajas().empty());
  EXPECT_EQ(mensajes_.Cajas()[0].texto,
            "La clave de este usuario venció el 13/12/2026, deberá cambiarla antes de autorizar cualquier operación");
  EXPECT_EQ(mensajes_.Cajas()[0].estilo, plataforma::vbOKOnly);
  EXPECT_EQ(modales_.Mostradas().back(), "SEPASSWO");
  // The login date is recorded even though the authorisation is then refused.
  EXPECT_EQ(Lotes().back(), "update seguridad..SEUSUARI set ult_ing=getdate() where cod_usu='PEDRO'");
  EXPECT_EQ(autorizado_.hilera, "");
  EXPECT_NE(d->result(), QDialog::Accepted);
  EXPECT_EQ(mensajes_.Cajas().size(), 1u);
}

TEST_F(Autorizador, FalloAlAnotarElIngreso) {
  auto* privada = InstalePrivada();
  EncolePerfil(privada, "FIRMA", "DEP1", "SUC1", "20261213");
  EncoleVacio();
  // Fails the second batch, the ult_ing update; the load before it succeeds.
  EncoleFallo();
  auto d = Dialogo();
  d->ProceseBoton("aceptar");
  EXPECT_EQ(mensajes_.Cajas().back().texto, "Imposible actualizar última fecha de ingreso");
  EXPECT_EQ(autorizado_.hilera, "");
}

TEST_F(Autorizador, ClaveVencidaYCambiadaAutoriza) {
  auto* privada = InstalePrivada();
  EncolePerfil(privada, "FIRMA", "DEP1", "SUC1", "20261213");
  EncoleVacio();
  modales_.Guione("SEPASSWO", [](QDialog& forma) {
    auto& cambio = static_cast<SEPASSWO&>(forma);
    EXPECT_EQ(cambio.Usuario, "PEDRO");
    // The form reports back through Respuesta, which starts as "NO"; the script plays a successful
    // change by setting "SI" and accepting.
    EXPECT_EQ(cambio.Respuesta->Text, "NO");
    cambio.Respuesta->Text = "SI";
    return static_cast<int>(QDialog::Accepted);
  });
  auto d = Dialogo();
  d->ProceseBoton("aceptar");
  EXPECT_EQ(autorizado_.hilera, "PEDRO");
  EXPECT_EQ(d->result(), QDialog::Accepted);
}

TEST_F(Autorizador, SalirNoAutorizaYOtraTeclaNoHaceNada) {
  auto d = Dialogo();
  d->ProceseBoton("otra");
  EXPECT_EQ(d->result(), 0);
  d->ProceseBoton("salir");
  EXPECT_EQ(d->result(), QDialog::Rejected);
  EXPECT_EQ(autorizado_.hilera, "");
}

TEST_F(Autorizador, ElDepositoVeSuPropiaMarca) {
  // Set before Dialogo, because the brand is chosen while the dialog is built and loaded.
  gNombreEmpresa = "SENTORIA S.A.";
  auto d = Dialogo();
  // isHidden works here because the dialog is never shown; isVisible would be false for both
  // images.
  EXPECT_TRUE(d->Image1->isHidden());
  EXPECT_FALSE(d->Image2->isHidden());
  EXPECT_EQ(d->InfoTick1->text(), "Sentoria");
}

}  // namespace ge_usu_man_test_cpp
