// What the stand-in does with a value, compared with what a server answers for the same
// statement: a text too long for its column is refused with 8152 and nothing is written (only
// trailing blanks may go). Each case runs as a batch, from a procedure written in C++ and from
// one written as Transact-SQL.
#include <gtest/gtest.h>

#include <string>

#include "server/Servidor.h"
#include "server/tests/Fixture.h"

namespace cortes_y_tipos_test_cpp {

using namespace servidor;

// How a statement reaches the engine: as a batch with the value written in, or as a procedure
// with the value as its argument @valor.
enum class Via { Lote, ProcedimientoCpp, ProcedimientoTexto };
const Via kVias[] = {Via::Lote, Via::ProcedimientoCpp, Via::ProcedimientoTexto};

std::string Reemplace(std::string sql, const std::string& de, const std::string& por) {
  for (std::size_t p = sql.find(de); p != std::string::npos; p = sql.find(de, p + por.size())) sql.replace(p, de.size(), por);
  return sql;
}

// Runs `sentencia` by `via`; `valor` (a literal) stands for @valor and `id` for @id.
SalidaLote Corra(Sesion& s, Via via, const std::string& nombre, const std::string& sentencia,
                 const std::string& valor, int id) {
  if (via == Via::Lote) return s.EjecuteLote(Reemplace(Reemplace(sentencia, "@id", std::to_string(id)), "@valor", valor));
  const std::string proc = std::string(via == Via::ProcedimientoCpp ? "sp_prueba_cpp_" : "sp_prueba_sql_") + nombre;
  const std::vector<ParametroProc> params = {ParametroProc::Requerido("@id"), ParametroProc::Opcional("@valor")};
  if (via == Via::ProcedimientoCpp)
    RegistreProcedimiento("marbo", proc, params, [sentencia](ContextoProc& c) {
      c.Ejecute(sentencia);
    });
  else
    RegistreProcedimientoSql("marbo", proc, params, sentencia);
  return s.EjecuteLote("exec marbo.." + proc + " @id=" + std::to_string(id) + ", @valor=" + valor);
}

// Numbers of the errors a batch got, in order ("8152 3621").
std::string Errores(const SalidaLote& out) {
  std::string s;
  for (const auto& m : out.Mensajes())
    if (m.numero != 0) s += (s.empty() ? "" : " ") + std::to_string(m.numero);
  return s;
}

// --- a text too long for its column -----------------------------------------------------------

struct Corte {
  const char* nombre;
  const char* sentencia;  // writes row @id (or @id + 10) of CORTES
  const char* valor;      // the literal for @valor
  const char* errores;    // as the server answers: "" or "8152 3621"
  int fila;               // which row to read back: @id + fila
  const char* esperada;   // c2|v3|n2 of that row, "" when there is none
};

const Corte kCortes[] = {
    {"insert_en_char", "insert into CORTES (id, c2) values (@id + 10, @valor)", "'ABC'", "8152 3621", 10, ""},
    {"insert_en_varchar", "insert into CORTES (id, v3) values (@id + 10, @valor)", "'ABCD'", "8152 3621", 10, ""},
    {"insert_en_nchar", "insert into CORTES (id, n2) values (@id + 10, @valor)", "'ABC'", "8152 3621", 10, ""},
    {"solo_blancos_finales_no_es_corte", "insert into CORTES (id, c2, v3, n2) values (@id + 10, @valor, @valor, @valor)",
     "'AB    '", "", 10, "AB|AB |AB"},
    {"cabe_justo", "insert into CORTES (id, c2, v3) values (@id + 10, @valor, @valor + 'C')", "'AB'", "", 10, "AB|ABC|"},
    {"varios_valores_uno_largo", "insert into CORTES (id, c2, v3) values (@id + 10, 'XY', @valor)", "'ABCD'",
     "8152 3621", 10, ""},
    {"insert_de_un_select", "insert into CORTES (id, c2) select @id + 10, des_ban from CEBANCAN where nem_ban = @valor",
     "'BCR'", "8152 3621", 10, ""},
    {"insert_de_un_select_que_cabe", "insert into CORTES (id, c2) select @id + 10, substring(des_ban, 1, 2) from CEBANCAN "
     "where nem_ban = @valor", "'BCR'", "", 10, "Ba||"},
    {"update", "update CORTES set c2 = @valor where id = @id", "'XYZ'", "8152 3621", 0, "AA|AAA|AA"},
    {"update_que_alarga", "update CORTES set v3 = v3 + @valor where id = @id", "'Z'", "8152 3621", 0, "AA|AAA|AA"},
    {"update_que_cabe", "update CORTES set v3 = substring(v3 + @valor, 2, 3), c2 = @valor + ' ' where id = @id", "'Z'",
     "", 0, "Z|AAZ|AA"},
    {"isnull_toma_el_largo_del_primero", "update CORTES set c2 = isnull(c2, @valor) where id = @id", "'XYZ'", "", 0,
     "AA|AAA|AA"},
};

std::ostream& operator<<(std::ostream& o, const Corte& c) { return o << c.nombre; }

class CortesDeTexto : public ::testing::TestWithParam<Corte> {};

TEST_P(CortesDeTexto, ElServidorRehusaYNoEscribeNada) {
  const Corte& c = GetParam();
  auto srv = pruebas_servidor::CreeServidorFixture(std::string("cortes_") + c.nombre);
  auto s = srv->SesionAdministrador("marbo");
  ASSERT_EQ(Errores(s->EjecuteLote("create table CORTES (id int not null, c2 char(2) null, v3 varchar(3) null, "
                                   "n2 nchar(2) null, primary key (id))\n"
                                   "insert into CORTES (id, c2, v3, n2) values (0, 'AA', 'AAA', 'AA')\n"
                                   "insert into CORTES (id, c2, v3, n2) values (1, 'AA', 'AAA', 'AA')\n"
                                   "insert into CORTES (id, c2, v3, n2) values (2, 'AA', 'AAA', 'AA')")),
            "");
  for (int id = 0; id < 3; ++id) {
    const Via via = kVias[id];
    SCOPED_TRACE(id);
    const SalidaLote out = Corra(*s, via, c.nombre, c.sentencia, c.valor, id);
    EXPECT_EQ(Errores(out), c.errores);
    for (const auto& m : out.Mensajes())
      if (m.numero == 8152) {
        EXPECT_EQ(m.texto, "String or binary data would be truncated.");
        EXPECT_EQ(m.severidad, 16);
        EXPECT_EQ(m.estado, 1);
      }
    const SalidaLote fila = s->EjecuteLote("select rtrim(c2) + '|' + v3 + '|' + rtrim(n2) from CORTES where id = " +
                                           std::to_string(id + c.fila));
    const ResultadoSql* r = pruebas_servidor::Primero(fila);
    ASSERT_NE(r, nullptr);
    EXPECT_EQ(r->Filas() ? std::string(r->Valor(0, 0)) : std::string(), c.esperada);
  }
}

INSTANTIATE_TEST_SUITE_P(Tabla, CortesDeTexto, ::testing::ValuesIn(kCortes),
                         [](const auto& i) { return std::string(i.param.nombre); });

// Inside a transaction the refused statement ends alone: the transaction stays open and keeps
// what was written before it.
TEST(CortesDeTexto, EnTransaccionSoloTerminaLaSentencia) {
  auto srv = pruebas_servidor::CreeServidorFixture("cortes_en_transaccion");
  auto s = srv->SesionAdministrador("marbo");
  const SalidaLote out = s->EjecuteLote(
      "begin tran\n"
      "insert into CEBANCAN (nem_ban, des_ban) values ('ZZ1', 'uno')\n"
      "insert into CEBANCAN (nem_ban, des_ban) values ('ZZ2345', 'dos')\n"
      "select @@error, @@trancount\n"
      "commit tran\n"
      "select nem_ban from CEBANCAN where nem_ban like 'ZZ%'");
  EXPECT_EQ(Errores(out), "8152 3621");
  ASSERT_NE(out.Resultado(1), nullptr);
  EXPECT_EQ(out.Resultado(0)->Tabla(), (std::vector<std::vector<std::string>>{{"8152", "1"}}));
  EXPECT_EQ(out.Resultado(1)->Tabla(), (std::vector<std::vector<std::string>>{{"ZZ1  "}}));
}

}  // namespace cortes_y_tipos_test_cpp
