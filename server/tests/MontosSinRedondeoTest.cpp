// An amount is kept as it was sent or refused, never rounded to another: a client's statement that
// stores a number a decimal column would round, and a call that sends one to a procedure's decimal
// parameter, are refused with the server's amount message ("El monto 0.005 no es válido: tiene
// más de dos decimales.") and write nothing; the same with the column's decimals is kept. A
// number the column cannot hold at all still answers the overflow (8115).
#include <gtest/gtest.h>

#include <string>

#include "server/Servidor.h"
#include "server/tests/Fixture.h"
#include "server/tests/Vias.h"

namespace montos_sin_redondeo_test_cpp {

using namespace servidor;

using pruebas_servidor::Corra;
using pruebas_servidor::Errores;
using pruebas_servidor::TextoDelError;
using pruebas_servidor::Via;

std::string Filas(const SalidaLote& out) {
  std::string s;
  if (const ResultadoSql* r = out.Resultado())
    for (const auto& fila : r->Tabla()) {
      for (const auto& v : fila) s += v + "|";
      s += ";";
    }
  return s;
}

// --- a client's statement ---------------------------------------------------------------------

struct Caso {
  const char* nombre;
  const char* sentencia;  // writes row @id of REDONDEOS (rows 1 to 3 hold n = 5.00, m = 1.0000)
  const char* rehusado;   // the literal for @valor the column would round
  const char* mensaje;    // the refusal
  const char* aceptado;   // the same call with the column's decimals
  const char* guardado;   // n|m|; of the row once accepted (m empty when null)
};

const Caso kCasos[] = {
    {"insert_de_medio_centavo", "insert into REDONDEOS (id, n) values (@id + 10, @valor)", "0.005",
     "El monto 0.005 no es válido: tiene más de dos decimales.", "0.01", "0.01||;"},
    {"insert_de_una_milesima", "insert into REDONDEOS (id, n) values (@id + 10, @valor)", "100.001",
     "El monto 100.001 no es válido: tiene más de dos decimales.", "100.00", "100.00||;"},
    {"insert_en_flotante", "insert into REDONDEOS (id, n) values (@id + 10, @valor)", "5e-3",
     "El monto 0.005 no es válido: tiene más de dos decimales.", "5e-2", "0.05||;"},
    {"insert_de_texto", "insert into REDONDEOS (id, n) values (@id + 10, @valor)", "'0.0050'",
     "El monto 0.005 no es válido: tiene más de dos decimales.", "'0.0500'", "0.05||;"},
    {"insert_de_un_select", "insert into REDONDEOS (id, n) select @id + 10, n + @valor from REDONDEOS where id = @id",
     "0.001", "El monto 5.001 no es válido: tiene más de dos decimales.", "0.01", "5.01||;"},
    {"update_que_suma", "update REDONDEOS set n = n + @valor where id = @id", "0.005",
     "El monto 5.005 no es válido: tiene más de dos decimales.", "0.05", "5.05|1.0000|;"},
    {"update_que_multiplica", "update REDONDEOS set n = n * @valor where id = @id", "1.001",
     "El monto 5.005 no es válido: tiene más de dos decimales.", "1.1", "5.50|1.0000|;"},
    {"money_de_cinco_decimales", "update REDONDEOS set m = @valor where id = @id", "0.00001",
     "El monto 0.00001 no es válido: tiene más de cuatro decimales.", "0.0001", "5.00|0.0001|;"},
};

// The row the case writes, its amounts as kept (money to its four decimals).
std::string Fila(Sesion& s, const std::string& sentencia, int id) {
  const int fila = sentencia.find("@id + 10") != std::string::npos ? id + 10 : id;
  return Filas(s.EjecuteLote("select n, convert(varchar(30), convert(numeric(19,4), m)) from REDONDEOS where id = " +
                             std::to_string(fila)));
}

class SentenciaSinRedondeo : public ::testing::TestWithParam<Caso> {};

TEST_P(SentenciaSinRedondeo, RehusadaYConSusDecimalesGuardada) {
  const Caso& c = GetParam();
  auto srv = pruebas_servidor::CreeServidorFixture(std::string("sin_redondeo_") + c.nombre);
  auto s = srv->SesionAdministrador("marbo");
  ASSERT_EQ(Errores(s->EjecuteLote("create table REDONDEOS (id int not null, n numeric(18,2) null, m money null, "
                                   "primary key (id))\n"
                                   "insert into REDONDEOS values (1, 5, 1)\ninsert into REDONDEOS values (2, 5, 1)")),
            "");
  const std::string antes = Fila(*s, c.sentencia, 1);
  const SalidaLote rehusada = Corra(*s, Via::Lote, c.nombre, c.sentencia, c.rehusado, 1);
  EXPECT_EQ(Errores(rehusada), "50000 3621");
  EXPECT_EQ(TextoDelError(rehusada), c.mensaje);
  EXPECT_EQ(Fila(*s, c.sentencia, 1), antes);
  const SalidaLote aceptada = Corra(*s, Via::Lote, c.nombre, c.sentencia, c.aceptado, 2);
  EXPECT_EQ(Errores(aceptada), "");
  EXPECT_EQ(Fila(*s, c.sentencia, 2), c.guardado);
}

INSTANTIATE_TEST_SUITE_P(Tabla, SentenciaSinRedondeo, ::testing::ValuesIn(kCasos),
                         [](const auto& i) { return std::string(i.param.nombre); });

// What the column cannot hold is its overflow, whether or not it would also round; a procedure's
// own statement rounds as the server's does (its amounts are checked where they arrive, below).
TEST(SentenciaSinRedondeo, ElDesbordeYLosProcedimientosComoElServidor) {
  auto srv = pruebas_servidor::CreeServidorFixture("sin_redondeo_desborde");
  auto s = srv->SesionAdministrador("marbo");
  ASSERT_EQ(Errores(s->EjecuteLote("create table ESTRECHOS (id int not null, c numeric(5,2) null, primary key (id))")), "");
  const SalidaLote desborde = s->EjecuteLote("insert into ESTRECHOS (id, c) values (1, 999.995)");
  EXPECT_EQ(Errores(desborde), "8115 3621");
  EXPECT_EQ(TextoDelError(desborde), "Arithmetic overflow error converting numeric to data type numeric.");
  for (const Via via : {Via::ProcedimientoCpp, Via::ProcedimientoTexto}) {
    SCOPED_TRACE(static_cast<int>(via));
    const int id = via == Via::ProcedimientoCpp ? 2 : 3;
    EXPECT_EQ(Errores(Corra(*s, via, "redondea", "insert into ESTRECHOS (id, c) values (@id, @valor)", "-999.994", id)), "");
    EXPECT_EQ(Filas(s->EjecuteLote("select c from ESTRECHOS where id = " + std::to_string(id))), "-999.99|;");
  }
}

// --- a procedure's typed parameters -----------------------------------------------------------

// Refused before the procedure runs (it never sees the amount), each beside the same call with
// the parameter's decimals; a text that is no number is the procedure's own to answer.
TEST(ParametroTipado, UnMontoQueSeRedondeariaNoLlegaAlProcedimiento) {
  int llamadas = 0;
  std::string recibido;
  RegistreProcedimiento("marbo", "sp_prueba_monto_tipado",
                        {ParametroProc::Opcional("@monto").Monto(), ParametroProc::Opcional("@tasa").De("money"),
                         ParametroProc::Opcional("@nota")},
                        [&](ContextoProc& c) {
                          ++llamadas;
                          recibido = c.Arg("@monto").Texto();
                        });
  auto srv = pruebas_servidor::CreeServidorFixture("sin_redondeo_parametros");
  auto s = srv->SesionAdministrador("marbo");
  const struct {
    const char* argumentos;
    const char* mensaje;  // "" when it runs
  } casos[] = {
      {"@monto=0.005", "El monto 0.005 no es válido: tiene más de dos decimales."},
      {"@monto=100.001", "El monto 100.001 no es válido: tiene más de dos decimales."},
      {"@monto=5e-3", "El monto 0.005 no es válido: tiene más de dos decimales."},
      {"@monto='0.0050'", "El monto 0.005 no es válido: tiene más de dos decimales."},
      {"@monto='00000000001000.005000'", "El monto 1000.005 no es válido: tiene más de dos decimales."},
      {"@monto=1, @tasa=0.00001", "El monto 0.00001 no es válido: tiene más de cuatro decimales."},
      {"@monto=0.01", ""},
      {"@monto=100.00", ""},
      {"@monto='0.0500'", ""},
      {"@monto='00000000001000.000000'", ""},
      {"@monto=1, @tasa=0.0001", ""},
      {"@monto='1,5', @nota=0.005", ""},
  };
  for (const auto& caso : casos) {
    SCOPED_TRACE(caso.argumentos);
    const int antes = llamadas;
    const SalidaLote out = s->EjecuteLote(std::string("exec marbo..sp_prueba_monto_tipado ") + caso.argumentos);
    if (*caso.mensaje) {
      EXPECT_EQ(Errores(out), "50000");
      EXPECT_EQ(TextoDelError(out), caso.mensaje);
      EXPECT_EQ(llamadas, antes);
    } else {
      EXPECT_EQ(Errores(out), "");
      EXPECT_EQ(llamadas, antes + 1);
    }
  }
  EXPECT_EQ(recibido, "1,5");  // the procedure's own to refuse as no number
}

}  // namespace montos_sin_redondeo_test_cpp
