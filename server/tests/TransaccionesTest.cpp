// Explicit transactions on one connection, batch after batch: what the connection itself sees,
// what another connection sees (only what was committed), @@trancount and the messages of the
// last batch.
#include <gtest/gtest.h>

#include "server/Funciones.h"
#include "server/tests/Fixture.h"

namespace transacciones_test_cpp {

using namespace servidor;

struct Caso {
  const char* nombre;
  std::vector<std::string> lotes;
  std::string propia;            // count of rows 900.. as the connection sees them
  std::string otra;              // as another connection sees them
  int trancount;
  std::vector<long> mensajes;    // numbers of the last batch's messages
};

const std::string I900 = "insert into marbo..MONTOS (id, monto) values (900, 1)\n";
const std::string I901 = "insert into marbo..MONTOS (id, monto) values (901, 1)\n";

const Caso kCasos[] = {
    {"anidada_solo_la_externa_confirma", {"begin tran\n" + I900 + "begin transaction\n" + I901 + "commit tran"}, "2", "0", 1, {}},
    {"anidada_y_externa", {"begin tran\n" + I900 + "begin tran\n" + I901 + "commit tran", "commit"}, "2", "2", 0, {}},
    {"deshacer_en_otro_lote", {"begin tran\n" + I900, I901, "rollback tran"}, "0", "0", 0, {}},
    {"deshacer_todo_desde_la_externa", {"begin tran nombre\n" + I900 + "begin tran\n" + I901, "rollback transaction"}, "0", "0", 0, {}},
    {"deshacer_por_nombre_de_la_transaccion", {"begin tran t1\n" + I900, "rollback tran t1"}, "0", "0", 0, {}},
    {"lo_anterior_al_begin_queda", {I900 + "begin tran\n" + I901 + "rollback tran"}, "1", "1", 0, {}},
    {"punto_de_guardado", {"begin tran\n" + I900 + "save tran s1\n" + I901 + "rollback tran s1\ncommit tran"}, "1", "1", 0, {}},
    {"error_deja_la_transaccion_abierta", {"begin tran\n" + I900 + I900}, "1", "0", 1, {2601, 3621}},
    {"if_error_protege", {"begin tran\n" + I900 + I900 + "if @@error != 0 rollback tran\nelse commit tran"}, "0", "0", 0, {2601, 3621}},
    {"if_error_sin_error_confirma", {"begin tran\n" + I900 + "if @@error != 0 rollback tran\nelse commit tran"}, "1", "1", 0, {}},
    {"error_de_compilacion_deshace", {"begin tran\n" + I900, "select nada from marbo..MONTOS"}, "0", "0", 0, {207}},
    {"limite_del_ciclo_deshace",
     {"begin tran\n" + I900 + "declare @i int\nselect @i = 0\nwhile 1 = 1 select @i = @i + 1\ncommit tran"}, "0", "0", 0, {50000}},
    {"commit_sin_begin", {"commit tran"}, "0", "0", 0, {3902}},
    {"rollback_sin_begin", {"rollback tran"}, "0", "0", 0, {3903}},
    {"save_sin_transaccion", {"save tran s1"}, "0", "0", 0, {628}},
    {"punto_desconocido", {"begin tran\n" + I900, "rollback tran s9"}, "1", "0", 1, {6401}},
};

class Transacciones : public ::testing::TestWithParam<Caso> {};

std::string Cuenta(Sesion& s) {
  auto out = s.EjecuteLote("select count(*) from marbo..MONTOS where id >= 900");
  const ResultadoSql* r = pruebas_servidor::Primero(out);
  return r && r->Filas() == 1 ? std::string(r->Valor(0, 0)) : "sin resultado";
}

TEST_P(Transacciones, Caso) {
  const Caso& c = GetParam();
  auto srv = pruebas_servidor::CreeServidorFixture(std::string("tran_") + c.nombre);
  auto a = srv->SesionAdministrador("marbo");
  SalidaLote ultimo;
  for (const auto& l : c.lotes) ultimo = a->EjecuteLote(l);
  std::vector<long> numeros;
  for (const auto& m : ultimo.Mensajes()) numeros.push_back(m.numero);
  EXPECT_EQ(numeros, c.mensajes);
  EXPECT_EQ(a->Transacciones(), c.trancount);
  auto b = srv->SesionAdministrador("marbo");
  b->FijeTiempoEspera(1);
  EXPECT_EQ(Cuenta(*b), c.otra);  // a reader is never held by a writer's open transaction
  EXPECT_EQ(Cuenta(*a), c.propia);
  a->Cierre();  // closing with a transaction open undoes it
  EXPECT_EQ(Cuenta(*b), c.otra);
}

INSTANTIATE_TEST_SUITE_P(Tabla, Transacciones, ::testing::ValuesIn(kCasos),
                         [](const auto& i) { return std::string(i.param.nombre); });

TEST(TransaccionesGlobales, TrancountYErrorDespuesDeCadaSentencia) {
  auto srv = pruebas_servidor::CreeServidorFixture("tran_globales");
  auto a = srv->SesionAdministrador("marbo");
  auto out = a->EjecuteLote(
      "begin tran\nbegin tran\nselect @@trancount\n" + I900 + I900 +
      "select @@error\nselect @@error\ncommit tran\nselect @@trancount\nrollback tran\nselect @@trancount");
  std::vector<std::string> valores;
  for (std::size_t i = 0; const ResultadoSql* r = out.Resultado(i); ++i) valores.emplace_back(r->Valor(0, 0));
  EXPECT_EQ(valores, (std::vector<std::string>{"2", "2601", "0", "1", "0"}));
}

// A transaction a program left open keeps the folder's writing turn until it ends: another
// program's writer, of that database or another, waits for it (here its time-out, answered busy,
// nothing of its batch kept) and writes once it ended; a reader never waits.
TEST(TransaccionesGlobales, UnaTransaccionAbiertaConservaElTurno) {
  auto srv = pruebas_servidor::CreeServidorFixture("tran_bases");
  auto a = srv->SesionAdministrador("marbo");
  a->EjecuteLote("begin tran\n" + I900);
  auto b = srv->SesionAdministrador("custodia");
  b->FijeTiempoEspera(1);
  auto out = b->EjecuteLote("update custodia..INT_CUSTODIO set estado = 'Z'");
  EXPECT_TRUE(out.ocupado);
  out = b->EjecuteLote("select count(*) from custodia..INT_CUSTODIO where estado = 'Z'");
  EXPECT_FALSE(out.ocupado);
  EXPECT_EQ(pruebas_servidor::Primero(out)->Valor(0, 0), "0");
  a->EjecuteLote("commit tran");
  out = b->EjecuteLote("update custodia..INT_CUSTODIO set estado = 'A'");
  EXPECT_FALSE(out.ocupado);
  EXPECT_TRUE(out.Mensajes().empty());
  EXPECT_EQ(Cuenta(*b), "1");
}

// The batches of an open transaction never wait for a writer that came between them: the other
// program waits until the transaction ends, then writes on what it left.
TEST(TransaccionesGlobales, LosLotesDeUnaTransaccionNoEsperanAOtro) {
  const EsperaMaxima espera(20);  // neither session sits out its time-out for real
  auto srv = pruebas_servidor::CreeServidorFixture("tran_ocupado");
  auto a = srv->SesionAdministrador("marbo");
  auto b = srv->SesionAdministrador("marbo");
  b->FijeTiempoEspera(1);
  b->EjecuteLote("begin tran\n" + I900);
  auto out = a->EjecuteLote("begin tran\nupdate custodia..INT_CUSTODIO set estado = 'X'");
  EXPECT_TRUE(out.ocupado);
  EXPECT_EQ(a->Transacciones(), 0);
  out = b->EjecuteLote("update custodia..INT_CUSTODIO set estado = 'Y'");
  EXPECT_FALSE(out.ocupado);
  EXPECT_EQ(b->Transacciones(), 1);
  out = b->EjecuteLote(I901 + "commit tran");
  EXPECT_FALSE(out.ocupado);
  EXPECT_EQ(b->Transacciones(), 0);
  out = a->EjecuteLote("update custodia..INT_CUSTODIO set estado = 'X' where estado = 'Y'");
  EXPECT_FALSE(out.ocupado);
  EXPECT_EQ(Cuenta(*a), "2");
}

// A batch that calls a procedure that only reads takes no turn: it never waits for a writer, nor
// two readers for each other. One whose procedure writes takes the turn at its first write, and,
// another holding it, begins again in its turn (answered busy here, at its time-out): the client
// sees its answers once, after it waited.
TEST(TransaccionesGlobales, UnaLecturaNoEsperaElTurno) {
  const EsperaMaxima espera(20);
  RegistreProcedimientoSql("marbo", "sp_prueba_turno_lee", {}, "select count(*) from marbo..MONTOS where id >= 900");
  RegistreProcedimientoSql("marbo", "sp_prueba_turno_escribe", {},
                           "select count(*) from marbo..MONTOS where id >= 900\n"
                           "insert into marbo..MONTOS (id, monto) values (902, 1)");
  auto srv = pruebas_servidor::CreeServidorFixture("tran_lectura");
  auto a = srv->SesionAdministrador("marbo");
  auto b = srv->SesionAdministrador("marbo");
  auto c = srv->SesionAdministrador("marbo");
  b->FijeTiempoEspera(1);
  c->FijeTiempoEspera(1);
  a->EjecuteLote("begin tran\nupdate custodia..INT_CUSTODIO set estado = 'Z'");
  for (auto* s : {b.get(), c.get()}) {
    auto out = s->EjecuteLote("exec sp_prueba_turno_lee");
    EXPECT_FALSE(out.ocupado);
    ASSERT_NE(pruebas_servidor::Primero(out), nullptr);
    EXPECT_EQ(pruebas_servidor::Primero(out)->Valor(0, 0), "0");
  }
  auto out = b->EjecuteLote("exec sp_prueba_turno_escribe");
  EXPECT_TRUE(out.ocupado);
  a->EjecuteLote("commit tran");
  out = b->EjecuteLote("exec sp_prueba_turno_escribe");
  EXPECT_FALSE(out.ocupado);
  EXPECT_EQ(pruebas_servidor::Primero(out)->Valor(0, 0), "0");
  EXPECT_EQ(out.Resultado(1), nullptr);
  EXPECT_EQ(Cuenta(*c), "1");
}

}  // namespace transacciones_test_cpp
