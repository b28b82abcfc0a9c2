// A procedure written in C++ whose write fails after others: none of its writes stays, inside
// or outside its caller's transaction, nested or not; what its caller wrote stays; a warning
// undoes nothing; a procedure written as Transact-SQL keeps what it wrote, as the server does.
// Once a statement of it failed, the caller reads none of its result sets (its status row "0"
// least of all) but the refusal it raised itself after the failure.
#include <gtest/gtest.h>

#include "server/Servidor.h"
#include "server/tests/Fixture.h"

namespace procedimientos_fallidos_test_cpp {

using namespace servidor;

const std::string kInserte = "insert into marbo..MONTOS (id, monto) values ";

void Registre() {
  // Two writes, the second a duplicate key.
  RegistreProcedimiento("marbo", "sp_prueba_dos_escrituras", {}, [](ContextoProc& c) {
    if (c.Ejecute(kInserte + "(950, 1)")) c.Ejecute(kInserte + "(950, 2)");
  });
  // A write, then a nested call whose second write fails.
  RegistreProcedimiento("marbo", "sp_prueba_anidada", {}, [](ContextoProc& c) {
    if (c.Ejecute(kInserte + "(960, 1)")) c.Ejecute("exec marbo..sp_prueba_dos_escrituras");
  });
  // A write and a refusal raised by the procedure itself.
  RegistreProcedimiento("marbo", "sp_prueba_rehusa", {}, [](ContextoProc& c) {
    if (c.Ejecute(kInserte + "(970, 1)")) c.Mensaje(50000, 16, "Rehusado.");
  });
  // A write and a warning only.
  RegistreProcedimiento("marbo", "sp_prueba_avisa", {}, [](ContextoProc& c) {
    if (c.Ejecute(kInserte + "(980, 1)")) c.Mensaje(50000, 10, "Aviso.");
  });
  // Its own transaction, undone on the failure, then its refusal.
  RegistreProcedimiento("marbo", "sp_prueba_deshace", {}, [](ContextoProc& c) {
    c.Ejecute("begin tran");
    c.Ejecute(kInserte + "(990, 1)");
    c.Ejecute("rollback tran");
    c.Mensaje(50000, 16, "Deshecho.");
  });
  RegistreProcedimientoSql("marbo", "sp_prueba_texto", {}, kInserte + "(995, 1)\n" + kInserte + "(995, 2)");
  // Answers before and after its failed write, as if both had gone well.
  RegistreProcedimiento("marbo", "sp_prueba_responde", {}, [](ContextoProc& c) {
    c.Devuelva({"resultado"}, {{"0"}});
    if (c.Ejecute(kInserte + "(955, 1)")) c.Ejecute(kInserte + "(955, 2)");
    c.Devuelva({"resultado"}, {{"0"}});
  });
  // Refuses by itself after its failed write, and answers the refusal.
  RegistreProcedimiento("marbo", "sp_prueba_responde_rechazo", {}, [](ContextoProc& c) {
    if (c.Ejecute(kInserte + "(965, 1)") && c.Ejecute(kInserte + "(965, 2)")) return;
    c.Mensaje(50000, 16, "No se pudo.");
    c.Devuelva({"resultado"}, {{"-1"}});
  });
}

struct Caso {
  const char* nombre;
  std::string lote;
  std::string filas;  // ids of rows 900.. after the batch, as "id,id"
  int trancount;
  std::vector<long> mensajes;
  std::string respuestas = "";  // the first value of each result set the caller reads, as "v,v"
};

const Caso kCasos[] = {
    {"fuera_de_transaccion", "exec marbo..sp_prueba_dos_escrituras", "", 0, {2601, 3621}},
    {"dentro_de_la_transaccion_del_llamador",
     "begin tran\n" + kInserte + "(900, 1)\nexec marbo..sp_prueba_dos_escrituras\ncommit tran", "900", 0, {2601, 3621}},
    {"anidada", "exec marbo..sp_prueba_anidada", "", 0, {2601, 3621}},
    {"rehusada_por_el_procedimiento", kInserte + "(900, 1)\nexec marbo..sp_prueba_rehusa", "900", 0, {50000}},
    {"aviso_no_deshace", "exec marbo..sp_prueba_avisa", "980", 0, {50000}},
    {"deshace_la_transaccion_del_llamador",
     "begin tran\n" + kInserte + "(900, 1)\nexec marbo..sp_prueba_deshace", "", 0, {50000}},
    {"en_texto_conserva_lo_escrito", "exec marbo..sp_prueba_texto", "995", 0, {2601, 3621}},
    {"uno_bien_y_otro_fallido", "exec marbo..sp_prueba_avisa\nexec marbo..sp_prueba_dos_escrituras", "980", 0, {50000, 2601, 3621}},
    {"sin_respuesta_tras_el_fallo", "exec marbo..sp_prueba_responde\nselect 1", "", 0, {2601, 3621}, "1"},
    {"su_rechazo_tras_el_fallo", "exec marbo..sp_prueba_responde_rechazo", "", 0, {2601, 3621, 50000}, "-1"},
};

class ProcedimientosFallidos : public ::testing::TestWithParam<Caso> {};

TEST_P(ProcedimientosFallidos, Caso) {
  Registre();
  const Caso& c = GetParam();
  auto srv = pruebas_servidor::CreeServidorFixture(std::string("procfall_") + c.nombre);
  auto a = srv->SesionAdministrador("marbo");
  const SalidaLote out = a->EjecuteLote(c.lote);
  std::vector<long> numeros;
  for (const auto& m : out.Mensajes()) numeros.push_back(m.numero);
  EXPECT_EQ(numeros, c.mensajes);
  EXPECT_EQ(a->Transacciones(), c.trancount);
  std::string respuestas;
  for (std::size_t i = 0; out.Resultado(i); ++i) respuestas += (i ? "," : "") + std::string(out.Resultado(i)->Valor(0, 0));
  EXPECT_EQ(respuestas, c.respuestas);
  auto b = srv->SesionAdministrador("marbo");
  const SalidaLote filas = b->EjecuteLote("select id from marbo..MONTOS where id >= 900 order by id");
  std::string ids;
  const ResultadoSql* r = pruebas_servidor::Primero(filas);
  for (std::size_t i = 0; r && i < r->Filas(); ++i) ids += (i ? "," : "") + std::string(r->Valor(i, 0));
  EXPECT_EQ(ids, c.filas);
}

INSTANTIATE_TEST_SUITE_P(Tabla, ProcedimientosFallidos, ::testing::ValuesIn(kCasos),
                         [](const auto& i) { return std::string(i.param.nombre); });

}  // namespace procedimientos_fallidos_test_cpp
