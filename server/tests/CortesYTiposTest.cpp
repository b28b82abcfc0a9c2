// What the stand-in does with a value, compared with what a server answers for the same
// statement: a text too long for its column is refused with 8152 and nothing is written (only
// trailing blanks may go), and case, isnull, coalesce, union and arithmetic answer in the type the
// server's precedence gives, with its conversions; '' is 0 to every number but numeric, and a
// number too long for a char or varchar is '*' (an integer) or an overflow error (the others).
// Each case runs as a batch, from a procedure written in C++ and from one written as Transact-SQL.
#include <gtest/gtest.h>

#include <string>

#include "server/Servidor.h"
#include "server/tests/Fixture.h"
#include "server/tests/Vias.h"

namespace cortes_y_tipos_test_cpp {

using namespace servidor;

using pruebas_servidor::Corra;
using pruebas_servidor::Errores;
using pruebas_servidor::kVias;
using pruebas_servidor::Reemplace;
using pruebas_servidor::ReviseSalida;
using pruebas_servidor::TextoDelError;
using pruebas_servidor::Via;

// --- a text too long for its column -----------------------------------------------------------

struct Corte {
  // Also names the server fixture and the gtest parameter, so it must be unique in kCortes and
  // hold only letters, digits and underscores.
  const char* nombre;
  // Rows 0 to 2 are seeded before the statement runs, so an insert uses @id + 10 to land on a free
  // key (10, 11 or 12), while an update works on the seeded row @id.
  const char* sentencia;  // writes row @id (or @id + 10) of CORTES
  const char* valor;      // the literal for @valor
  const char* errores;    // as the server answers: "" or "8152 3621"
  int fila;               // which row to read back: @id + fila
  // A null column adds nothing between the bars, so "Ba||" is a row with only c2 set. c2 and n2
  // are read through rtrim but v3 is not, which is why 'AB ' keeps its blank in "AB|AB |AB".
  const char* esperada;   // c2|v3|n2 of that row, "" when there is none
};

// A refused insert expects "" because row @id + 10 must not exist, and a refused update expects
// "AA|AAA|AA", the seeded row untouched. In update_que_cabe the text is cut before it is stored:
// 'AAA' + 'Z' is 'AAAZ', substring from 2 for 3 gives 'AAZ', and 'Z ' fits c2. In
// update_que_alarga the same 'AAAZ' goes whole to a varchar(3) and is refused. In
// isnull_toma_el_largo_del_primero c2 is not null, so 'AA' is written back and the longer 'XYZ'
// causes no error.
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

// gtest prints a failing parameter through this operator; without it the struct would appear as
// raw bytes.
std::ostream& operator<<(std::ostream& o, const Corte& c) { return o << c.nombre; }

class CortesDeTexto : public ::testing::TestWithParam<Corte> {};

// One server and one table serve the three ways of running the statement, and the loop index
// doubles as the row key, so what one way writes cannot be mistaken for the work of another.
TEST_P(CortesDeTexto, ElServidorRehusaYNoEscribeNada) {
  const Corte& c = GetParam();
  auto srv = pruebas_servidor::CreeServidorFixture(std::string("cortes_") + c.nombre);
  auto s = srv->SesionAdministrador("marbo");
  // The three seeded rows are equal, so one expected text serves for every id. An ASSERT is used
  // because the checks below mean nothing without the table.
  ASSERT_EQ(Errores(s->EjecuteLote("create table CORTES (id int not null, c2 char(2) null, v3 varchar(3) null, "
                                   "n2 nchar(2) null, primary key (id))\n"
                                   "insert into CORTES (id, c2, v3, n2) values (0, 'AA', 'AAA', 'AA')\n"
                                   "insert into CORTES (id, c2, v3, n2) values (1, 'AA', 'AAA', 'AA')\n"
                                   "insert into CORTES (id, c2, v3, n2) values (2, 'AA', 'AAA', 'AA')")),
            "");
  // The bound 3 must match the seeded ids 0 to 2, and kVias must have at least that many entries.
  for (int id = 0; id < 3; ++id) {
    const Via via = kVias[id];
    SCOPED_TRACE(id);
    const SalidaLote out = Corra(*s, via, c.nombre, c.sentencia, c.valor, id);
    EXPECT_EQ(Errores(out), c.errores);
    // This loop only looks at the details of an 8152 that is present; that it is there, and
    // followed by 3621, is settled by the comparison of the error numbers above.
    for (const auto& m : out.Mensajes())
      if (m.numero == 8152) {
        EXPECT_EQ(m.texto, "String or binary data would be truncated.");
        EXPECT_EQ(m.severidad, 16);
        EXPECT_EQ(m.estado, 1);
      }
    // The row is read in a batch of its own, after the statement has ended. With id 2 and fila 10
    // it reads row 12; with fila 0 it reads the seeded row 2.
    const SalidaLote fila = s->EjecuteLote("select rtrim(c2) + '|' + v3 + '|' + rtrim(n2) from CORTES where id = " +
                                           std::to_string(id + c.fila));
    const ResultadoSql* r = pruebas_servidor::Primero(fila);
    // A select that finds no row still answers with an empty result, so a null here means the read
    // itself failed. The ASSERT also ends the test for the remaining ids.
    ASSERT_NE(r, nullptr);
    // No row becomes "", which differs from a row whose columns are all null, since that one would
    // read "||".
    EXPECT_EQ(r->Filas() ? std::string(r->Valor(0, 0)) : std::string(), c.esperada);
  }
}

// The lambda names each test after its row instead of its index, so one case can be picked with a
// filter and keeps its name when rows are added.
INSTANTIATE_TEST_SUITE_P(Tabla, CortesDeTexto, ::testing::ValuesIn(kCortes),
                         [](const auto& i) { return std::string(i.param.nombre); });

// Inside a transaction the refused statement ends alone: the transaction stays open and keeps
// what was written before it.
TEST(CortesDeTexto, EnTransaccionSoloTerminaLaSentencia) {
  // A plain TEST runs once and takes no row from kCortes; gtest lists it under CortesDeTexto,
  // apart from the Tabla/CortesDeTexto cases.
  auto srv = pruebas_servidor::CreeServidorFixture("cortes_en_transaccion");
  auto s = srv->SesionAdministrador("marbo");
  // The select of @@error must come right after the refused insert, because the next statement
  // sets it again. 'ZZ2345' has six characters and nem_ban holds five.
  const SalidaLote out = s->EjecuteLote(
      "begin tran\n"
      "insert into CEBANCAN (nem_ban, des_ban) values ('ZZ1', 'uno')\n"
      "insert into CEBANCAN (nem_ban, des_ban) values ('ZZ2345', 'dos')\n"
      "select @@error, @@trancount\n"
      "commit tran\n"
      "select nem_ban from CEBANCAN where nem_ban like 'ZZ%'");
  EXPECT_EQ(Errores(out), "8152 3621");
  // Checking the second result is enough to guard both reads below, since it cannot exist without
  // the first.
  ASSERT_NE(out.Resultado(1), nullptr);
  // @@trancount of 1 shows that the error did not roll back the transaction.
  EXPECT_EQ(out.Resultado(0)->Tabla(), (std::vector<std::vector<std::string>>{{"8152", "1"}}));
  // The commit keeps the first insert alone; its value comes back padded with blanks to the five
  // characters of the column.
  EXPECT_EQ(out.Resultado(1)->Tabla(), (std::vector<std::vector<std::string>>{{"ZZ1  "}}));
}

// --- the type of case, isnull, coalesce, union and arithmetic ---------------------------------

struct TipoCaso {
  const char* nombre;
  // None of these queries uses @id or reads a table, so the ways of running them need no rows of
  // their own.
  const char* consulta;  // may read @valor
  const char* valor;
  std::vector<std::vector<std::string>> filas;  // as the server answers, in the component's text form
  // Empty in the rows that expect an error, where there is no answer to have a type.
  std::string tipo;       // the answer's type, as the server names it
  // The defaults let the rows that succeed stop at tipo.
  const char* errores = "";
  const char* texto = "";  // the first error's text, when it is checked
};

// In case, coalesce and union a numeric result keeps the larger integer part and the larger scale:
// int counts as numeric(10,0) and 2.5 is numeric(2,1), so 10 + 1 gives numeric(11,1). A sum adds
// one digit for the carry, and a literal 1 counts as one digit: 1 + 1 + 1 gives numeric(3,1).
// Small integers keep their type, so 200 + 100 passes the 255 of tinyint and 300 * 200 the 32767
// of smallint. union_fecha_de_texto_vacio holds only while getdate() answers the fixed time
// written in its row.
const TipoCaso kTipos[] = {
    {"case_texto_vacio_es_cero", "select case when 1 = 0 then 0 else @valor end", "''", {{"0"}}, "int"},
    {"case_entero_y_decimal", "select case when 1 = 0 then 1 else @valor end", "2.5", {{"2.5"}}, "numeric(11,1)"},
    {"case_decimal_con_la_escala_mayor",
     "select case when 1 = 0 then convert(numeric(5,2), 1) else convert(numeric(10,4), @valor) end", "2.5",
     {{"2.5000"}}, "numeric(10,4)"},
    {"case_dinero_sobre_entero", "select case when 1 = 0 then convert(money, 1) else @valor end", "2", {{"2.00"}},
     "money"},
    {"case_decimal_sobre_dinero", "select case when 1 = 1 then convert(money, 1.25) else @valor end", "2.5",
     {{"1.2500"}}, "numeric(19,4)"},
    {"case_entero_sobre_bit", "select case when 1 = 0 then convert(bit, 1) else @valor end", "5", {{"5"}}, "int"},
    {"case_bit_sobre_texto", "select case when 1 = 1 then convert(bit, 1) else @valor end", "''", {{"1"}}, "bit"},
    {"case_fecha_de_texto_vacio", "select case when 1 = 0 then getdate() else @valor end", "''",
     {{"Jan  1 1900 12:00:00:000AM"}}, "datetime"},
    {"case_fecha_sobre_flotante", "select case when 1 = 0 then getdate() else convert(float, @valor) end", "1",
     {{"Jan  2 1900 12:00:00:000AM"}}, "datetime"},
    {"case_flotante_sobre_decimal", "select case when 1 = 0 then convert(float, 1) else @valor end", "2.5", {{"2.5"}},
     "float"},
    {"case_texto_vacio_no_es_decimal", "select case when 1 = 0 then 1.5 else @valor end", "''", {}, "", "8114"},
    {"case_de_textos", "select case when 1 = 0 then 'A' else @valor end", "'ABC'", {{"ABC"}}, "varchar(3)"},
    {"isnull_toma_el_tipo_del_primero", "select isnull(convert(int, null), @valor)", "2.5", {{"2"}}, "int"},
    {"isnull_corta_al_largo_del_primero", "select isnull(convert(char(2), null), @valor)", "'ABCD'", {{"AB"}},
     "char(2)"},
    {"coalesce_por_precedencia", "select coalesce(convert(int, null), @valor)", "2.5", {{"2.5"}}, "numeric(11,1)"},
    {"coalesce_texto_vacio_es_cero", "select coalesce(null, @valor, 1)", "''", {{"0"}}, "int"},
    {"union_cuya_segunda_parte_es_mas_ancha", "select 1 union all select @valor", "2.5", {{"1.0"}, {"2.5"}},
     "numeric(11,1)"},
    {"union_de_textos", "select 'A' union all select @valor", "'ABC'", {{"A"}, {"ABC"}}, "varchar(3)"},
    {"union_fecha_de_texto_vacio", "select getdate() union all select @valor", "''",
     {{"Mar  5 2024  2:07:09:123PM"}, {"Jan  1 1900 12:00:00:000AM"}}, "datetime"},
    {"union_flotante_sobre_dinero", "select convert(money, 1) union all select convert(float, @valor)", "2.5",
     {{"1"}, {"2.5"}}, "float"},
    {"suma_de_texto_vacio", "select @valor + 1", "''", {{"1"}}, "int"},
    {"suma_de_entero_y_decimal", "select 1 + @valor", "2.5", {{"3.5"}}, "numeric(3,1)"},
    {"suma_de_tinyint_y_decimal", "select convert(tinyint, 1) + @valor", "2.5", {{"3.5"}}, "numeric(5,1)"},
    {"suma_de_dinero_y_decimal", "select convert(money, 2) + @valor", "2.5", {{"4.5000"}}, "numeric(20,4)"},
    {"suma_de_reales", "select convert(real, 1) + convert(real, @valor)", "2.5", {{"3.5"}}, "real"},
    {"producto_de_dinero_y_entero", "select convert(money, 2) * @valor", "2", {{"4.00"}}, "money"},
    {"suma_de_smallint_y_tinyint", "select convert(smallint, 300) + convert(tinyint, @valor)", "5", {{"305"}},
     "smallint"},
    {"suma_de_tinyint_y_tinyint", "select convert(tinyint, 100) + convert(tinyint, @valor)", "5", {{"105"}},
     "tinyint"},
    {"producto_de_smallint", "select convert(smallint, 100) * convert(smallint, @valor)", "3", {{"300"}},
     "smallint"},
    {"suma_de_smallint_y_entero", "select convert(smallint, 32767) + @valor", "1", {{"32768"}}, "int"},
    {"suma_de_tinyint_que_desborda", "select convert(tinyint, 200) + convert(tinyint, @valor)", "100", {}, "",
     "8115", "Arithmetic overflow error converting expression to data type tinyint."},
    {"resta_de_tinyint_bajo_cero", "select convert(tinyint, 1) - convert(tinyint, @valor)", "2", {}, "", "8115",
     "Arithmetic overflow error converting expression to data type tinyint."},
    {"producto_de_smallint_que_desborda", "select convert(smallint, 300) * convert(smallint, @valor)", "200", {},
     "", "8115", "Arithmetic overflow error converting expression to data type smallint."},
    {"entero_en_char_corto_es_asterisco", "select convert(char(2), @valor)", "123", {{"* "}}, "char(2)"},
    {"entero_en_varchar_corto_es_asterisco", "select cast(@valor as varchar(2))", "-12", {{"*"}}, "varchar(2)"},
    {"entero_que_cabe_en_varchar", "select convert(varchar(3), @valor)", "-12", {{"-12"}}, "varchar(3)"},
    {"decimal_en_char_corto", "select convert(char(3), @valor)", "12.5", {}, "", "8115",
     "Arithmetic overflow error converting numeric to data type char."},
    {"dinero_en_varchar_corto", "select convert(varchar(4), convert(money, @valor))", "12", {}, "", "8115",
     "Arithmetic overflow error converting money to data type varchar."},
    {"flotante_en_varchar_corto", "select convert(varchar(3), convert(float, @valor))", "12.5", {}, "", "232",
     "Arithmetic overflow error for type varchar, value = 12.500000."},
    {"decimal_que_cabe_en_char", "select convert(char(4), @valor)", "12.5", {{"12.5"}}, "char(4)"},
};

std::ostream& operator<<(std::ostream& o, const TipoCaso& c) { return o << c.nombre; }

class TiposDeResultado : public ::testing::TestWithParam<TipoCaso> {};

// Unlike the other two tables, the same query is repeated for each way on one session, with
// nothing to set up, because it leaves no data behind.
TEST_P(TiposDeResultado, ComoElServidor) {
  const TipoCaso& c = GetParam();
  auto srv = pruebas_servidor::CreeServidorFixture(std::string("tipos_") + c.nombre);
  auto s = srv->SesionAdministrador("marbo");
  for (const Via via : kVias) {
    // a procedure's argument has no type the engine knows: the batch's literal gives the type
    const std::string consulta = via == Via::Lote ? c.consulta : Reemplace(c.consulta, "@valor", c.valor);
    SCOPED_TRACE(static_cast<int>(via));
    // The last argument is the value for @id, which no query here mentions, so 0 serves for every
    // way.
    const SalidaLote out = Corra(*s, via, c.nombre, consulta, c.valor, 0);
    ReviseSalida(out, c.errores, c.texto, c.filas, c.tipo);
    // Each query selects a single column, so the one type in the row describes the whole answer.
    // The test for a result avoids reading through null when the query gave none.
    if (!c.tipo.empty() && out.Resultado()) {
      EXPECT_EQ(out.Resultado()->tipos.size(), 1u);
    }
  }
}

// The prefix Tabla can be repeated because gtest joins it to the suite name, which differs in each
// table.
INSTANTIATE_TEST_SUITE_P(Tabla, TiposDeResultado, ::testing::ValuesIn(kTipos),
                         [](const auto& i) { return std::string(i.param.nombre); });

// --- '' and numbers stored, compared and converted at run time -------------------------------

struct CasoValor {
  const char* nombre;
  const char* sentencia;  // reads or writes row @id (or @id + 10) of VALORES
  const char* valor;      // the literal for @valor
  const char* errores;    // as the server answers
  // Compared in every case, so "" also demands that no error text comes back.
  const char* texto;      // the first error's text, "" when there is none
  // Here @id is replaced as plain text, so "@id + 10" is sent as "2 + 10" for the third row.
  const char* lectura;    // what to read afterwards (@id stands for the row); "": the answer itself
  // Empty has two meanings: with a lectura, the row must not exist; without one, the statement
  // must give no result at all.
  std::vector<std::string> esperada;  // the first row read, empty when there is none
};

// The count(*) cases give 1 only if every comparison holds for the seeded row, whose numbers are
// 0. In entero_negativo_en_varchar_corto, 0 - 12 is -12, three characters for a varchar(2), so '*'
// is stored without error; money 1 is written 1.00, also too long, but that is refused and v2
// keeps 'AA'. The brackets around c2 make the padding of '* ' visible. In
// entero_puesto_en_variable_corta the asterisk already appears in @c, before the insert.
const CasoValor kValores[] = {
    {"vacio_igual_a_enteros", "select count(*) from VALORES where id = @id and i = @valor and s = @valor and "
     "t = @valor and b = @valor", "''", "", "", "", {"1"}},
    {"vacio_igual_a_flotante_y_dinero", "select count(*) from VALORES where id = @id and f = @valor and "
     "r = @valor and m = @valor", "' '", "", "", "", {"1"}},
    {"columna_vacia_igual_a_entero", "select count(*) from VALORES where id = @id and i = v and m = v + @valor",
     "''", "", "", "", {"1"}},
    {"vacio_no_es_numeric", "select count(*) from VALORES where id = @id and n = @valor", "''", "8114",
     "Error converting data type varchar to numeric.", "", {}},
    {"vacio_guardado_en_numeros", "insert into VALORES (id, i, t, b, f, m) values (@id + 10, @valor, @valor, "
     "@valor, @valor, @valor)", "''", "", "", "select i, t, b, f, m from VALORES where id = @id + 10",
     {"0", "0", "0", "0", "0.00"}},
    {"vacio_guardado_en_numeric", "insert into VALORES (id, n) values (@id + 10, @valor)", "''", "8114 3621",
     "Error converting data type varchar to numeric.", "select n from VALORES where id = @id + 10", {}},
    {"entero_guardado_en_char_corto", "insert into VALORES (id, c2, v2, v) values (@id + 10, @valor, @valor, @valor)",
     "123", "", "", "select '[' + c2 + ']', v2, v from VALORES where id = @id + 10", {"[* ]", "*", "123"}},
    {"entero_negativo_en_varchar_corto", "update VALORES set v2 = i - @valor where id = @id", "12", "", "",
     "select v2 from VALORES where id = @id", {"*"}},
    {"decimal_guardado_en_char_corto", "insert into VALORES (id, c2) values (@id + 10, @valor)", "12.5",
     "8115 3621", "Arithmetic overflow error converting numeric to data type char.",
     "select c2 from VALORES where id = @id + 10", {}},
    {"dinero_guardado_en_varchar_corto", "update VALORES set v2 = convert(money, @valor) where id = @id", "1",
     "8115 3621", "Arithmetic overflow error converting money to data type varchar.",
     "select v2 from VALORES where id = @id", {"AA"}},
    {"flotante_guardado_en_varchar_corto", "insert into VALORES (id, v2) values (@id + 10, convert(float, @valor))",
     "1.5", "232 3621", "Arithmetic overflow error for type varchar, value = 1.500000.",
     "select v2 from VALORES where id = @id + 10", {}},
    {"entero_puesto_en_variable_corta", "declare @c char(2)\nset @c = @valor\n"
     "insert into VALORES (id, c2) values (@id + 10, @c)", "123", "", "",
     "select '[' + c2 + ']' from VALORES where id = @id + 10", {"[* ]"}},
    {"argumento_convertido_a_char_corto", "select convert(char(2), @valor)", "123", "", "", "", {"* "}},
};

std::ostream& operator<<(std::ostream& o, const CasoValor& c) { return o << c.nombre; }

class ValoresNumericos : public ::testing::TestWithParam<CasoValor> {};

TEST_P(ValoresNumericos, ComoElServidor) {
  const CasoValor& c = GetParam();
  auto srv = pruebas_servidor::CreeServidorFixture(std::string("valores_") + c.nombre);
  auto s = srv->SesionAdministrador("marbo");
  // These inserts name no columns, so the values must follow the order of the create table below:
  // the id, eight zeros for i to n, '' for v, and 'AA' for c2 and v2.
  std::string filas;
  for (int id = 0; id < 3; ++id)
    filas += "insert into VALORES values (" + std::to_string(id) + ", 0, 0, 0, 0, 0, 0, 0, 0, '', 'AA', 'AA')\n";
  // The table is created and filled in one batch, with the create first. A column added here needs
  // its value in the inserts built above.
  ASSERT_EQ(Errores(s->EjecuteLote("create table VALORES (id int not null, i int null, s smallint null, "
                                   "t tinyint null, b bit null, f float null, r real null, m money null, "
                                   "n numeric(5,2) null, v varchar(5) null, c2 char(2) null, v2 varchar(2) null, "
                                   "primary key (id))\n" + filas)),
            "");
  // As with CORTES, each way works on its own seeded row, so an update made by one does not change
  // what the next one starts from.
  for (int id = 0; id < 3; ++id) {
    SCOPED_TRACE(id);
    const SalidaLote out = Corra(*s, kVias[id], c.nombre, c.sentencia, c.valor, id);
    EXPECT_EQ(Errores(out), c.errores);
    EXPECT_EQ(TextoDelError(out), c.texto);
    const SalidaLote leida = *c.lectura ? s->EjecuteLote(Reemplace(c.lectura, "@id", std::to_string(id))) : SalidaLote();
    // With a lectura the result of the later read is checked; without one, the statement's own
    // answer is.
    const ResultadoSql* r = pruebas_servidor::Primero(*c.lectura ? leida : out);
    // A select refused with an error, such as vacio_no_es_numeric, gives no result, so the case
    // ends here, before the ASSERT that requires one.
    if (c.esperada.empty() && !*c.lectura) {
      EXPECT_EQ(r, nullptr);
      continue;
    }
    ASSERT_NE(r, nullptr);
    const auto tabla = r->Tabla();
    // An empty result is turned into an empty list, which matches the {} of a refused insert. Only
    // the first row is compared.
    EXPECT_EQ(tabla.empty() ? std::vector<std::string>() : tabla[0], c.esperada);
  }
}

INSTANTIATE_TEST_SUITE_P(Tabla, ValoresNumericos, ::testing::ValuesIn(kValores),
                         [](const auto& i) { return std::string(i.param.nombre); });

}  // namespace cortes_y_tipos_test_cpp
