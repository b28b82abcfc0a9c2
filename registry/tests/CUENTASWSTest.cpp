// The central registry's calls against the scripted connection: the exact statements, how each
// answer reads, and the login password kept out of everything the user is shown.
#include <gtest/gtest.h>

#include <functional>

#include "foundation/Globales.h"
#include "foundation/ModUtil_Sesion.h"
#include "foundation/tests/ConexionInstalada.h"
#include "platform/ui/Mensajes.h"
#include "registry/CUENTASWS.h"
#include "shell/GlobalesConsola.h"
#include "testing/ServiciosGuionados.h"

namespace cuentasws_test_cpp {

// The three lookups are expected to send exactly this text. The password stands in clear because
// this is what the server receives, not what the user is shown.
const std::string kConsulta =
    "exec custodia..sp_Consulta_NombrePersonas @tipPer='01',@cedula='04440777',@usuario='CORREDOR',@clave='CLAVE1',"
    "@sistema='VORTA',@proceso='CIMACUEN',@empresa='ALDEB'";
// The statement for the record built by Cuenta(), the same for including and for modifying. The
// account and its check digit travel as separate arguments.
const std::string kCuenta =
    "exec custodia..sp_MantenimientoCuentas @TipoPer='010',@Nombre='CASTRO MENDEZ SOFIA',@Cedula='104440777',"
    "@Accion='A',@Custodio='101',@Exento='0',@Extranjero='1',@Domiciliado='0',@Cuenta='02101000000045',@Digito='5',"
    "@Usuario='CORREDOR',@Clave='CLAVE1',@Sistema='VORTA',@Proceso='CIMACUEN',@Empresa='ALDEB'";

// Exento and Domiciliado are left untouched, and kCuenta expects '0' for both, so the record's own
// defaults are under test as well.
CUENTASWS::CuentaRegistro Cuenta() {
  CUENTASWS::CuentaRegistro c;
  c.tipo = QStringLiteral("010");
  c.nombre = QStringLiteral("CASTRO MENDEZ SOFIA");
  c.cedula = QStringLiteral("104440777");
  c.accion = QStringLiteral("A");
  c.entidad = QStringLiteral("101");
  c.extranjero = true;
  c.cuenta = QStringLiteral("02101000000045");
  c.digito = QStringLiteral("5");
  return c;
}

struct Registro : ::testing::Test {
  Registro() {
    gLineaComandos = QStringLiteral("-uCORREDOR -tALDEB -eALDEB -iPUEST");
    gTitulo = QStringLiteral("Sistema de custodia");
  }
  // Showing SQL is a global switch. Turning it off here keeps a test that enabled it from adding
  // boxes to the ones that follow, even when it ended early.
  ~Registro() override { ModUtil::FijeVerSql(false); }
  ConexionInstalada conexion;
  pruebas::MensajesGuionados mensajes;
};

TEST_F(Registro, LookupsSendTheCallAndReadTheNameOnlyFromAnAcceptedRow) {
  using Consulta = std::function<QString(const QString&, const QString&, const QString&, const QString&)>;
  // The three functions share one signature, so each can be run through the same answers.
  const Consulta consultas[] = {&CUENTASWS::ConsultePersonaFisica, &CUENTASWS::ConsultePersonaJuridica,
                                &CUENTASWS::ConsultePersonaDimex};
  // Trailing spaces are trimmed from the name. A row whose first column is 1 carries a message in
  // the name's place, and that must come back as empty, never as a person's name.
  const struct {
    std::vector<std::vector<std::string>> filas;
    const char* nombre;
  } casos[] = {
      {{{"0", "CASTRO MENDEZ SOFIA  "}}, "CASTRO MENDEZ SOFIA"},
      {{{"1", "Persona no registrada"}}, ""},
      {{}, ""},
  };
  for (const auto& consulta : consultas)
    for (const auto& caso : casos) {
      conexion->EncoleFilas({"resultado", "mensaje"}, caso.filas);
      EXPECT_EQ(consulta(QStringLiteral("01"), QStringLiteral("04440777"), QStringLiteral("CORREDOR"), QStringLiteral("CLAVE1")),
                QString::fromUtf8(caso.nombre));
      EXPECT_EQ(conexion->UltimoLote(), kConsulta);
    }
  // A refused or missing person is silent here; telling the user is left to the caller.
  EXPECT_TRUE(mensajes.Cajas().empty());
}

TEST_F(Registro, AccountCallReadsItsSecondColumnAsATruthValue) {
  // The first column says whether the call was accepted, and only then is the second read as a
  // truth value. No row gives false without a box. A refusal shows the server's message under the
  // application's title, while an unreadable value such as "quizas" shows a type error under
  // VORTA, worded differently for including and modifying.
  const struct {
    std::vector<std::vector<std::string>> filas;
    bool incluye;  // IncluyaCuentaValores, else ModifiqueCuentaValores
    bool resultado;
    const char* caja;
    int estilo;
    const char* titulo;
  } casos[] = {
      {{{"0", "1"}}, true, true, nullptr, 0, nullptr},
      {{{"0", "True"}}, false, true, nullptr, 0, nullptr},
      {{{"0", "0"}}, true, false, nullptr, 0, nullptr},
      {{{"0", "False"}}, false, false, nullptr, 0, nullptr},
      {{}, true, false, nullptr, 0, nullptr},
      {{{"1", "sistema cerrado"}}, true, false, "sistema cerrado", plataforma::vbCritical, "Sistema de custodia"},
      {{{"0", "quizas"}}, true, false, "Error al procesar incluir cuenta valor.[No coinciden los tipos]",
       plataforma::vbCritical, "VORTA"},
      {{{"0", "quizas"}}, false, false, "Error al inactivar cuenta valor.[No coinciden los tipos]",
       plataforma::vbCritical, "VORTA"},
  };
  for (const auto& caso : casos) {
    const std::size_t antes = mensajes.Cajas().size();
    conexion->EncoleFilas({"resultado", "mensaje"}, caso.filas);
    const bool r = caso.incluye ? CUENTASWS::IncluyaCuentaValores(Cuenta(), "CORREDOR", "CLAVE1")
                                : CUENTASWS::ModifiqueCuentaValores(Cuenta(), "CORREDOR", "CLAVE1");
    EXPECT_EQ(r, caso.resultado);
    EXPECT_EQ(conexion->UltimoLote(), kCuenta);
    // Boxes accumulate across the cases, hence the count taken before the call. Stopping here on a
    // mismatch keeps the checks below from reading an earlier case's box.
    ASSERT_EQ(mensajes.Cajas().size(), antes + (caso.caja ? 1 : 0));
    if (!caso.caja) continue;
    EXPECT_EQ(mensajes.Cajas().back().texto, QString::fromUtf8(caso.caja));
    EXPECT_EQ(mensajes.Cajas().back().Icono(), caso.estilo);
    EXPECT_EQ(mensajes.Cajas().back().titulo, QString::fromUtf8(caso.titulo));
  }
}

TEST_F(Registro, EmptyEntityAndActionGoAsNull) {
  CUENTASWS::CuentaRegistro c = Cuenta();
  c.accion.clear();
  c.entidad.clear();
  CUENTASWS::IncluyaCuentaValores(c, "CORREDOR", "CLAVE1");
  std::string esperado = kCuenta;
  // The lengths 11 and 15 cover the argument with its quotes, so null ends up bare; a quoted
  // 'null' would be an ordinary text to the server.
  esperado.replace(esperado.find("@Accion='A'"), 11, "@Accion=null");
  esperado.replace(esperado.find("@Custodio='101'"), 15, "@Custodio=null");
  EXPECT_EQ(conexion->UltimoLote(), esperado);
}

// The show-SQL box and the error box's SQL show '****'; the server still gets the password.
TEST_F(Registro, PasswordIsSentButShownNowhere) {
  ModUtil::FijeVerSql(true);
  // Answering No to the box does not hold the call back: the full statement is still the last
  // batch sent.
  mensajes.Responda(plataforma::vbNo);
  conexion->EncoleFilas({"resultado", "mensaje"}, {{"0", "CASTRO MENDEZ SOFIA"}});
  CUENTASWS::ConsultePersonaFisica("01", "04440777", "CORREDOR", "CLAVE1");
  EXPECT_EQ(conexion->UltimoLote(), kConsulta);
  ASSERT_EQ(mensajes.Cajas().size(), 1u);
  const QString visto = mensajes.Cajas()[0].texto;
  EXPECT_TRUE(visto.contains(QStringLiteral("@clave='****'"))) << visto.toStdString();
  EXPECT_FALSE(visto.contains(QStringLiteral("CLAVE1"))) << visto.toStdString();
  // Once the call is over nothing stays hidden.
  ModUtil::AgregueComando(QStringLiteral("select 'CLAVE1'"));
  EXPECT_TRUE(ModUtil::TextoSqlVisible().contains(QStringLiteral("'CLAVE1'")));
}

TEST_F(Registro, WithoutATypedPasswordNothingIsSent) {
  // Counted first because opening the connection may already have sent batches; only the
  // difference matters.
  const std::size_t lotes = conexion->Lotes().size();
  EXPECT_EQ(CUENTASWS::ConsultePersonaJuridica("04", "770012345", "CORREDOR", ""), "");
  EXPECT_FALSE(CUENTASWS::ModifiqueCuentaValores(Cuenta(), "CORREDOR", ""));
  EXPECT_EQ(conexion->Lotes().size(), lotes);
  // One box per attempt, for the lookup as for the account call, so the empty name and the false
  // do not pass unexplained.
  ASSERT_EQ(mensajes.Textos().size(), 2u);
  for (const QString& t : mensajes.Textos())
    EXPECT_EQ(t, QStringLiteral("Sin clave de ingreso no es posible consultar ni registrar en Velmor Quadris"));
}

// Any number other than zero is true, so -1 and 2.5 count; the words ignore case and surrounding
// spaces. The whole text must be readable: "1x", "si" and an empty text give no value, which a
// caller can tell apart from false.
TEST(LeaVerdad, NumbersAndTheTwoWords) {
  const struct {
    const char* texto;
    std::optional<bool> valor;
  } casos[] = {{"1", true},     {"0", false}, {"-1", true},      {"2.5", true}, {" True ", true},
               {"false", false}, {"", std::nullopt}, {"si", std::nullopt}, {"1x", std::nullopt}};
  for (const auto& caso : casos) EXPECT_EQ(CUENTASWS::LeaVerdad(QString::fromUtf8(caso.texto)), caso.valor) << caso.texto;
}

}  // namespace cuentasws_test_cpp
