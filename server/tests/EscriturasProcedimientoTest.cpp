// What a procedure writes is stored in each column's declared type, as a batch's insert stores
// it: a procedure's arguments come as the texts and numbers its caller sent, with no type the
// engine knows, and an expression around them (isnull, coalesce, case, a select) shows another
// type than the one they hold. Each statement runs twice, from a procedure with its arguments
// and as a batch with the same literals in their place, and the two rows stored are compared as
// SQLite holds them.
#include <gtest/gtest.h>
#include <sqlite3.h>

#include <string>

#include "server/Servidor.h"
#include "server/tests/Fixture.h"
#include "server/tests/Vias.h"
#include "testing/FechasAlmacenadas.h"

namespace escrituras_procedimiento_test_cpp {

using namespace servidor;

// What the caller sends: a date, a whole number and an amount as texts, a code as a number.
const std::pair<const char*, const char*> kArgumentos[] = {
    {"@fecha", "'20261216'"}, {"@entero", "'42'"}, {"@monto", "'12.345'"}, {"@codigo", "1"}};

struct Caso {
  const char* nombre;
  const char* sentencia;  // writes row @id of ESCRITOS
  bool comoLote = true;   // the batch stores it right too
  // the batch's expression converts the amount before it is stored (case, union), as the
  // server's does: the store then rounds nothing
  bool expresionRedondea = false;
};

const Caso kCasos[] = {
    {"isnull_con_valor_de_otro_tipo",
     "insert into ESCRITOS (id, fecha, entero, monto, codigo) values (@id, isnull(@fecha, getdate()), "
     "isnull(@entero, 0), isnull(@monto, 0), isnull(@codigo, '00'))"},
    // a text and 0.0 would meet in numeric(2,1), too small for 12.345
    {"coalesce",
     "insert into ESCRITOS (id, fecha, entero, monto, codigo) values (@id, coalesce(@fecha, getdate()), "
     "coalesce(@entero, 0), coalesce(@monto, convert(numeric(18,3), 0)), coalesce(@codigo, 'XX'))"},
    {"case_cuyo_primer_resultado_tiene_tipo",
     "insert into ESCRITOS (id, fecha, entero, monto, codigo) values (@id, "
     "case when @id = 0 then getdate() else @fecha end, case when @id = 0 then 0 else @entero end, "
     "case when @id = 0 then 10.00 else @monto end, case when @id = 0 then 'XX' else @codigo end)",
     true, true},
    {"insert_de_un_select",
     "insert into ESCRITOS (id, fecha, entero, monto, codigo) select @id, isnull(@fecha, getdate()), "
     "isnull(@entero, 0), isnull(@monto, 0), isnull(@codigo, c.codigo) from ESCRITOS c where c.id = 1"},
    {"insert_de_un_select_con_union",
     "insert into ESCRITOS (id, fecha, entero, monto, codigo) select id, fecha, entero, monto, codigo from "
     "ESCRITOS where id = -1 union all select @id, isnull(@fecha, getdate()), isnull(@entero, 0), "
     "isnull(@monto, 0), isnull(@codigo, '00')",
     true, true},
    {"update_que_conserva_lo_que_no_llega",
     "insert into ESCRITOS (id) values (@id) update ESCRITOS set fecha = isnull(@fecha, fecha), "
     "entero = isnull(@entero, entero), monto = isnull(@monto, monto), codigo = isnull(@codigo, codigo) "
     "where id = @id"},
};

// The statement with the caller's literals in place of its arguments: what a batch sends.
std::string ComoLote(std::string sql, int id) {
  auto reemplace = [&](const std::string& de, const std::string& por) {
    for (std::size_t p = sql.find(de); p != std::string::npos; p = sql.find(de, p + por.size()))
      sql.replace(p, de.size(), por);
  };
  reemplace("@id", std::to_string(id));
  for (const auto& [nombre, literal] : kArgumentos) reemplace(nombre, literal);
  return sql;
}

// Row `id` as SQLite stores it: each value quoted with its storage class ('text', 12.35, 42).
std::string Almacenada(const std::string& carpeta, int id) {
  sqlite3* db = nullptr;
  std::string fila;
  if (sqlite3_open_v2((carpeta + "/marbo.db").c_str(), &db, SQLITE_OPEN_READONLY, nullptr) == SQLITE_OK) {
    sqlite3_stmt* st = nullptr;
    const std::string sql = "SELECT quote(fecha), quote(entero), quote(monto), quote(codigo) FROM ESCRITOS WHERE id = " +
                            std::to_string(id);
    if (sqlite3_prepare_v2(db, sql.c_str(), -1, &st, nullptr) == SQLITE_OK && sqlite3_step(st) == SQLITE_ROW)
      for (int i = 0; i < 4; ++i) fila += (i ? "|" : "") + std::string(reinterpret_cast<const char*>(sqlite3_column_text(st, i)));
    sqlite3_finalize(st);
  }
  sqlite3_close(db);
  return fila;
}

std::string Errores(const SalidaLote& out) {
  std::string s;
  for (const auto& m : out.Mensajes())
    if (m.severidad > 10) s += std::to_string(m.numero) + " " + m.texto + "\n";
  return s;
}

class EscriturasProcedimiento : public ::testing::TestWithParam<Caso> {};

TEST_P(EscriturasProcedimiento, GuardaElTipoDeclaradoComoUnLote) {
  const Caso& c = GetParam();
  RegistreProcedimiento("marbo", std::string("sp_prueba_escribe_") + c.nombre,
                        {ParametroProc::Requerido("@id"), ParametroProc::Opcional("@fecha"),
                         ParametroProc::Opcional("@entero"), ParametroProc::Opcional("@monto"),
                         ParametroProc::Opcional("@codigo")},
                        [sentencia = std::string(c.sentencia)](ContextoProc& ctx) { ctx.Ejecute(sentencia); });
  auto srv = pruebas_servidor::CreeServidorFixture(std::string("escrituras_") + c.nombre);
  auto a = srv->SesionAdministrador("marbo");
  ASSERT_EQ(Errores(a->EjecuteLote(
                "create table ESCRITOS (id int not null, fecha datetime null, entero int null, "
                "monto numeric(18,2) null, codigo char(2) null, primary key (id))\n"
                "insert into ESCRITOS (id, fecha, entero, monto, codigo) values (1, '20240101', 1, 1, '01')")),
            "");
  std::string exec = std::string("exec marbo..sp_prueba_escribe_") + c.nombre + " @id=2";
  for (const auto& [nombre, literal] : kArgumentos) exec += std::string(", ") + nombre + "=" + literal;
  ASSERT_EQ(Errores(a->EjecuteLote(exec)), "");
  const std::string esperada = "'2026-12-16 00:00:00.000'|42|12.35|'1 '";
  EXPECT_EQ(Almacenada(srv->Carpeta(), 2), esperada);
  if (c.comoLote) {
    // a client's statement keeps the amount it sent or nothing: then the same row with its cents
    const std::string lote = ComoLote(c.sentencia, 3);
    EXPECT_EQ(Errores(a->EjecuteLote(lote)),
              c.expresionRedondea ? "" : "50000 El monto 12.345 no es válido: tiene más de dos decimales.\n");
    if (!c.expresionRedondea)
      ASSERT_EQ(Errores(a->EjecuteLote("delete ESCRITOS where id = 3\n" +
                                       pruebas_servidor::Reemplace(lote, "'12.345'", "'12.35'"))),
                "");
    EXPECT_EQ(Almacenada(srv->Carpeta(), 3), esperada);
  }
  EXPECT_EQ(pruebas::FechasNoAlmacenadas(srv->Carpeta()), "");
  // and so the date is found as a date
  const SalidaLote fechas = a->EjecuteLote(
      "select count(*) from ESCRITOS where fecha between '20261215' and '20261217' and fecha = '20261216' "
      "and fecha < dateadd(yy, 10, getdate())");
  ASSERT_NE(pruebas_servidor::Primero(fechas), nullptr);
  EXPECT_EQ(pruebas_servidor::Primero(fechas)->Valor(0, 0), c.comoLote ? "2" : "1");
}

INSTANTIATE_TEST_SUITE_P(Tabla, EscriturasProcedimiento, ::testing::ValuesIn(kCasos),
                         [](const auto& i) { return std::string(i.param.nombre); });

}  // namespace escrituras_procedimiento_test_cpp
