#include "shell/SEPASSWO.h"

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QTest>
#include <regex>

#include "EntornoConsola.h"
#include "foundation/Sistemas.h"
#include "foundation/Sistemas_Resguardo.h"

namespace sepasswo_test_cpp {

const std::string kHistoria = "select cla_usu from seguridad..SECLAHIS where cod_usu='ANA'";
const std::string kCuentaHistoria =
    "select count(fec_mod),convert(char(8),min(fec_mod),112) from seguridad..SECLAHIS where cod_usu='ANA'";

std::string Srv(const char* clave) { return Sistemas::ClaveServidor(clave).toStdString(); }

// The hash inside a statement that stores one.
QString HashEn(const std::string& lote) {
  std::smatch m;
  if (!std::regex_search(lote, m, std::regex("'(pbkdf2-sha256\\$[^']*)'"))) return {};
  return QString::fromStdString(m[1]);
}

class CambioClave : public pruebas::EntornoConsola {
 protected:
  void SetUp() override {
    EntornoConsola::SetUp();
    gLineaComandos = QStringLiteral("-uANA -tDEP1 -eSUC1 -g -p") + Sistemas::ClaveServidor("VIEJA1") +
                     QStringLiteral(" -iPUEST");
    gClave = Sistemas::ClaveServidor("VIEJA1");
    gServidor = "SRV";
    Sistemas::FijeIteracionesVigentes(1000);  // the stored forms these tests make, cheaply
  }
  void TearDown() override {
    Sistemas::FijeIteracionesVigentes(0);
    EntornoConsola::TearDown();
  }

  std::unique_ptr<SEPASSWO> Dialogo(const QString& usuario = {}) {
    auto d = std::make_unique<SEPASSWO>("VORTA");
    d->Usuario = usuario;
    d->Respuesta = &respuesta_;
    d->Cargue();
    return d;
  }
  void Llene(SEPASSWO& d, const char* anterior, const char* nueva, const char* repetida) {
    d.txtOldPasswd->setText(anterior);
    d.SalgaAnterior();
    d.txtNewPasswd->setText(nueva);
    d.txtVerify->setText(repetida);
  }
  void EncoleHistoria(std::vector<std::vector<std::string>> filas = {}) {
    conexion_->EncoleFilas({"cla_usu"}, std::move(filas));
  }
  QString UltimaCaja() const { return mensajes_.Cajas().empty() ? QString() : mensajes_.Cajas().back().texto; }

  ObjetoGeneral respuesta_;
};

// Each label's access key moves to its box (the "&" is not shown), and every box shows "*".
// Closing the dialog takes the focus from its box once more: no check may run on it then.
TEST_F(CambioClave, CerrarConUnaClaveErradaEnLaCajaNoLaRevisa) {
  auto d = Dialogo();
  d->show();
  QApplication::setActiveWindow(d.get());
  d->txtOldPasswd->setFocus();
  ASSERT_EQ(QApplication::focusWidget(), d->txtOldPasswd);
  d->txtOldPasswd->setText("ERRADA");
  d.reset();
  EXPECT_TRUE(mensajes_.Cajas().empty()) << UltimaCaja().toStdString();
}

TEST_F(CambioClave, TeclasDeAccesoYClavesConAsteriscos) {
  auto d = Dialogo();
  d->show();
  QApplication::setActiveWindow(d.get());
  // In this order, so that leaving a box never sends the focus back to the old password.
  const struct {
    const char* rotulo;
    Qt::Key tecla;
    QLineEdit* caja;
  } casos[] = {
      {"&Repita clave nueva", Qt::Key_R, d->txtVerify},
      {"Digite &clave nueva", Qt::Key_C, d->txtNewPasswd},
      {"Digite clave &anterior", Qt::Key_A, d->txtOldPasswd},
  };
  for (const auto& c : casos) {
    SCOPED_TRACE(c.rotulo);
    QLabel* rotulo = nullptr;
    for (QLabel* l : d->findChildren<QLabel*>())
      if (l->text() == QString::fromUtf8(c.rotulo)) rotulo = l;
    ASSERT_NE(rotulo, nullptr);
    EXPECT_EQ(rotulo->buddy(), c.caja);
    QTest::keyClick(d.get(), c.tecla, Qt::AltModifier);
    EXPECT_EQ(QApplication::focusWidget(), c.caja);
  }
  for (const auto& c : casos) {
    c.caja->setText("CLAVE");
    EXPECT_EQ(c.caja->displayText(), "*****");
  }
}

TEST_F(CambioClave, CambioDelUsuarioDeLaSesion) {
  auto d = Dialogo();
  EXPECT_EQ(d->txtLoginID->text(), "ANA");
  EXPECT_FALSE(d->txtLoginID->isEnabled());
  EXPECT_EQ(d->lblTitLogin->text(), "Usuario");
  Llene(*d, "vieja1", "nueva1", "NUEVA1");
  EncoleHistoria({{Sistemas::ResguardeClave("OTRA11").toStdString()}});
  EXPECT_TRUE(d->SalgaNueva());
  EncoleHistoria();
  EncoleVacio();                   // sp_password
  conexion_->EncoleFilas({"n", "m"}, {{"2", "20260101"}});
  EncoleVacio();                   // insert
  EncoleVacio();                   // update
  d->GP3OK_Click();

  const auto lotes = Lotes();
  ASSERT_EQ(lotes.size(), 6u);
  EXPECT_EQ(lotes[0], kHistoria);
  EXPECT_EQ(lotes[1], kHistoria);
  EXPECT_EQ(lotes[2], "sp_password '" + Srv("VIEJA1") + "','" + Srv("NUEVA1") + "'");
  EXPECT_EQ(lotes[3], kCuentaHistoria);
  const QString viejaGuardada = HashEn(lotes[4]);
  EXPECT_EQ(lotes[4], "insert into seguridad..SECLAHIS (cod_usu,cla_usu,fec_mod) values ('ANA','" +
                          viejaGuardada.toStdString() + "',getdate())");
  EXPECT_TRUE(Sistemas::ClaveCorresponde("VIEJA1", viejaGuardada));
  const QString nuevaGuardada = HashEn(lotes[5]);
  EXPECT_EQ(lotes[5], "update seguridad..SEUSUARI set fec_exp=dateadd (dd,+30,getdate()),cla_usu='" +
                          nuevaGuardada.toStdString() + "' where cod_usu='ANA'");
  EXPECT_TRUE(Sistemas::ClaveCorresponde("NUEVA1", nuevaGuardada));
  EXPECT_LE(nuevaGuardada.size(), 255);

  EXPECT_EQ(ModUtil::DevuelvaParametro("p").toStdString(), Srv("NUEVA1"));
  EXPECT_EQ(gClave.toStdString(), Srv("NUEVA1"));
  EXPECT_EQ(UltimaCaja(), "La contraseña ha sido modificada, si está entrando al sistema se desplegará "
                          "nuevamente la pantalla de identificación");
  EXPECT_EQ(d->result(), QDialog::Accepted);
  for (const auto& lote : lotes) EXPECT_EQ(lote.find("NUEVA1"), std::string::npos);

  // A second change in the same run compares with the new password.
  auto otra = Dialogo();
  otra->txtOldPasswd->setText("nueva1");
  otra->SalgaAnterior();
  EXPECT_EQ(otra->txtOldPasswd->text(), "NUEVA1");
}

TEST_F(CambioClave, ClaveAnteriorEquivocada) {
  auto d = Dialogo();
  d->txtOldPasswd->setText("otra12");
  d->SalgaAnterior();
  EXPECT_EQ(UltimaCaja(), " Clave digitada no corresponde a la Anterior ");
  EXPECT_EQ(d->txtOldPasswd->text(), "");
  EXPECT_EQ(mensajes_.Beeps(), 1);
  d->txtNewPasswd->setText("nueva1");
  EXPECT_FALSE(d->SalgaNueva());  // no accepted old password: back to the old box
  EXPECT_TRUE(Lotes().empty());
}

TEST_F(CambioClave, ReglasDeLaClaveNueva) {
  struct Caso {
    const char* nueva;
    const char* mensaje;
    bool limpia;
    bool leeHistoria;
  } casos[] = {
      {"vieja1", "Clave Actual no puede se igual a la Anterior", true, false},
      {"A", "La logitud minima de la clave debe ser de 5 caracteres", false, false},
      {"ABCD", "La logitud minima de la clave debe ser de 5 caracteres", false, false},
      {"usada1", "Clave ya ha sido utilizada anteriormente", true, true},
      {"cifra1", "Clave ya ha sido utilizada anteriormente", true, true},
  };
  for (const Caso& caso : casos) {
    SCOPED_TRACE(caso.nueva);
    auto d = Dialogo();
    Llene(*d, "vieja1", caso.nueva, caso.nueva);
    // One hashed entry and one still in the older coded form.
    if (caso.leeHistoria)
      EncoleHistoria({{Sistemas::ResguardeClave("USADA1").toStdString()},
                      {Sistemas::ClaveCodificada("CIFRA1").toStdString()}});
    const auto antes = Lotes().size();
    EXPECT_FALSE(d->SalgaNueva());
    EXPECT_EQ(UltimaCaja(), caso.mensaje);
    EXPECT_EQ(d->txtNewPasswd->text().isEmpty(), caso.limpia);
    EXPECT_EQ(Lotes().size(), antes + (caso.leeHistoria ? 1 : 0));
  }
}

TEST_F(CambioClave, ClaveNuevaVaciaSoloSeRechazaAlAceptar) {
  auto d = Dialogo();
  Llene(*d, "vieja1", "", "");
  EXPECT_FALSE(d->SalgaNueva());
  EXPECT_TRUE(mensajes_.Cajas().empty());
  const int beeps = mensajes_.Beeps();
  d->GP3OK_Click();
  EXPECT_EQ(mensajes_.Beeps(), beeps + 1);
  EXPECT_TRUE(mensajes_.Cajas().empty());
  EXPECT_TRUE(Lotes().empty());
}

TEST_F(CambioClave, RepeticionDistinta) {
  auto d = Dialogo();
  Llene(*d, "vieja1", "nueva1", "nueva2");
  d->GP3OK_Click();
  EXPECT_EQ(UltimaCaja(), "La clave no fue repetida bien");
  EXPECT_EQ(d->txtNewPasswd->text(), "");
  EXPECT_EQ(d->txtVerify->text(), "");
}

TEST_F(CambioClave, AnteriorEnBlancoSoloSuena) {
  auto d = Dialogo();
  Llene(*d, "", "nueva1", "nueva1");
  d->GP3OK_Click();
  EXPECT_EQ(mensajes_.Beeps(), 1);
  EXPECT_TRUE(mensajes_.Cajas().empty());
}

struct PasoQueFalla {
  const char* nombre;
  int paso;  // 0 sp_password, 1 history count, 2 insert, 3 update
};

TEST_F(CambioClave, CadaPasoQueFallaSeInformaYLaClaveViejaSigue) {
  for (const PasoQueFalla caso : {PasoQueFalla{"sp_password", 0}, PasoQueFalla{"cuenta", 1},
                                  PasoQueFalla{"insert", 2}, PasoQueFalla{"update", 3}}) {
    SCOPED_TRACE(caso.nombre);
    const QString linea = gLineaComandos;
    const auto antes = Lotes().size();
    auto d = Dialogo();
    Llene(*d, "vieja1", "nueva1", "nueva1");
    EncoleHistoria();
    for (int paso = 0; paso < caso.paso; ++paso) {
      if (paso == 1) conexion_->EncoleFilas({"n", "m"}, {{"1", "20260101"}});
      else EncoleVacio();
    }
    EncoleFallo();
    EncoleVacio();  // the undo
    d->GP3OK_Click();
    EXPECT_EQ(UltimaCaja(), "Imposible modificar contraseña");
    EXPECT_NE(d->result(), QDialog::Accepted);
    EXPECT_EQ(gLineaComandos, linea);
    const auto lotes = Lotes();
    const std::string deshacer = "sp_password '" + Srv("NUEVA1") + "','" + Srv("VIEJA1") + "'";
    if (caso.paso == 0) {
      EXPECT_EQ(lotes.size(), antes + 2);
      EXPECT_NE(lotes.back(), deshacer);
    } else {
      EXPECT_EQ(lotes.back(), deshacer);
    }
    for (const auto& caja : mensajes_.Cajas()) EXPECT_NE(caja.texto.left(14), "La contraseña ");
    conexion_->EncoleFilas({}, {});
    while (conexion_->RespuestasPendientes() > 0) ModUtil::EjecuteSql("select 1");
  }
}

TEST_F(CambioClave, HistoriaLlenaBorraElDiaMasViejo) {
  auto d = Dialogo();
  Llene(*d, "vieja1", "nueva1", "nueva1");
  EncoleHistoria();
  EncoleVacio();
  conexion_->EncoleFilas({"n", "m"}, {{"6", "20250102"}});
  d->GP3OK_Click();
  const auto lotes = Lotes();
  ASSERT_GE(lotes.size(), 5u);
  EXPECT_EQ(lotes[3], "delete seguridad..SECLAHIS where cod_usu='ANA' and convert(varchar(10),fec_mod,112)='20250102'");
  EXPECT_EQ(lotes[4].substr(0, 36), "insert into seguridad..SECLAHIS (cod");
}

TEST_F(CambioClave, OtroUsuarioConocidoCambiaEnConexionPrivada) {
  conexion_->EncoleFilas({"cla_usu"}, {{Sistemas::ResguardeClave("PEDRO1").toStdString()}});
  auto d = Dialogo("pedro");
  EXPECT_EQ(Lotes()[0],
            "select u.cla_usu from seguridad..SESISTEM s,seguridad..SEUSUARI u,seguridad..SEUSSIPE i,"
            "seguridad..SEPERFIL l where i.nemo_sis = s.nemo_sis and i.cod_usu = u.cod_usu and "
            "i.nemo_per = l.nemo_per and i.cod_usu='PEDRO' and u.est_usu='A' and i.nemo_sis='VORTA' "
            "and s.est_sis='A' and l.est_per='A'");
  EXPECT_EQ(respuesta_.Text, "NO");
  EXPECT_EQ(d->txtLoginID->text(), "PEDRO");

  d->txtOldPasswd->setText("vieja1");  // the session's password is not his
  d->SalgaAnterior();
  EXPECT_EQ(UltimaCaja(), " Clave digitada no corresponde a la Anterior ");

  gEstacion = "EST";
  auto* privada = InstalePrivada();
  Llene(*d, "pedro1", "nuevo1", "nuevo1");
  conexion_->EncoleFilas({"cla_usu"}, {});
  conexion_->EncoleFilas({"cla_usu"}, {});
  privada->EncoleFilas({}, {});
  conexion_->EncoleFilas({"n", "m"}, {{"0", ""}});
  d->GP3OK_Click();
  EXPECT_EQ(privada->usuario, "PEDRO");
  EXPECT_EQ(privada->clave, Srv("PEDRO1"));
  EXPECT_EQ(privada->servidor, "SRV");
  EXPECT_EQ(privada->basesUsadas, std::vector<std::string>{"marbo"});
  EXPECT_EQ(privada->Lotes(), std::vector<std::string>{"sp_password '" + Srv("PEDRO1") + "','" + Srv("NUEVO1") + "'"});
  EXPECT_EQ(respuesta_.Text, "SI");
  EXPECT_EQ(ModUtil::DevuelvaParametro("p").toStdString(), Srv("VIEJA1"));
  EXPECT_NE(UltimaCaja().left(14), "La contraseña ");
  EXPECT_EQ(privada->cierres, 1);
}

TEST_F(CambioClave, FilaEnLaFormaCodificadaAnteriorSeVerificaYSeReescribe) {
  conexion_->EncoleFilas({"cla_usu"}, {{Sistemas::ClaveCodificada("PEDRO1").toStdString()}});
  auto d = Dialogo("PEDRO");
  InstalePrivada();
  Llene(*d, "pedro1", "nuevo1", "nuevo1");
  EXPECT_TRUE(mensajes_.Cajas().empty());
  EncoleHistoria();
  EncoleHistoria();
  conexion_->EncoleFilas({"n", "m"}, {{"0", ""}});
  d->GP3OK_Click();
  EXPECT_TRUE(Sistemas::EsResguardo(HashEn(Lotes().back())));
  EXPECT_EQ(respuesta_.Text, "SI");
}

TEST_F(CambioClave, OtroUsuarioSinConexionPosible) {
  conexion_->EncoleFilas({"cla_usu"}, {{Sistemas::ResguardeClave("PEDRO1").toStdString()}});
  auto d = Dialogo("PEDRO");
  InstalePrivada(false);
  Llene(*d, "pedro1", "nuevo1", "nuevo1");
  EncoleHistoria();
  d->GP3OK_Click();
  EXPECT_EQ(UltimaCaja(), "Imposible establecer conexión con ese código de usuario");
  EXPECT_EQ(respuesta_.Text, "NO");
}

TEST_F(CambioClave, UsuarioDesconocidoUsaLaSesion) {
  EncoleVacio();
  auto d = Dialogo("NADIE");
  EXPECT_EQ(d->txtLoginID->text(), "ANA");
  EXPECT_EQ(respuesta_.Text, "");
}

TEST(CambioClaveSinConexion, CambieParametroEInviertaTexto) {
  struct Caso {
    const char* linea;
    const char* letra;
    const char* esperado;
  } casos[] = {
      {"-uANA -pVIEJA -tDEP", "p", "-uANA -pNUEVA -tDEP"},
      {"-uANA -tDEP -pVIEJA", "P", "-uANA -tDEP -pNUEVA"},
      {"-uANA -tDEP", "p", "-uANA -tDEP"},
  };
  plataforma::FijeLineaComandosReal(QString());
  for (const Caso& caso : casos) {
    gLineaComandos = caso.linea;
    SEPASSWO::CambieParametro(caso.letra, "NUEVA");
    EXPECT_EQ(gLineaComandos, caso.esperado);
  }
  gLineaComandos.clear();
  EXPECT_EQ(SEPASSWO::InviertaTexto("  ABC "), "CBA");
}

}  // namespace sepasswo_test_cpp
