// What the server's documentation pages say a statement answers, page by page, against the
// stand-in: each case is a batch, its rows (columns joined by '|', rows by ';') and its
// messages ("number@line: text", joined by ';').
#include <gtest/gtest.h>

#include <string>

#include "server/Servidor.h"
#include "server/tests/Fixture.h"

namespace casos_documentados_test_cpp {

using namespace servidor;

struct Caso {
  const char* pagina;  // the documentation page
  const char* nombre;
  const char* sql;
  const char* filas;
  const char* mensajes;
};

std::ostream& operator<<(std::ostream& o, const Caso& c) { return o << c.pagina << "_" << c.nombre; }

#define SUBCONSULTA_512(linea)                                                                         \
  "512@" linea ": Subquery returned more than 1 value. This is not permitted when the subquery follows =, " \
  "!=, <, <= , >, >= or when the subquery is used as an expression."

const Caso kCasos[] = {
    // datetime: three-hundredths of a second, .999 being the next day's first instant
    {"datetime", "redondeo_de_literales",
     "select convert(char(23), convert(datetime, '20240101 23:59:59.999'), 121), "
     "convert(char(23), convert(datetime, '20240101 23:59:59.995'), 121), "
     "convert(char(23), convert(datetime, '20240101 23:59:59.992'), 121), "
     "convert(char(23), convert(datetime, '20240101 23:59:59.991'), 121)",
     "2024-01-02 00:00:00.000|2024-01-01 23:59:59.997|2024-01-01 23:59:59.993|2024-01-01 23:59:59.990", ""},
    {"datetime", "redondeo_de_una_variable",
     "declare @t varchar(30) select @t = '20240101 23:59:59.995'\n"
     "select convert(char(23), convert(datetime, @t), 121), convert(char(23), dateadd(ms, 1, '20240101'), 121)",
     "2024-01-01 23:59:59.997|2024-01-01 00:00:00.000", ""},
    {"datetime", "guardado_se_halla_el_dia_siguiente",
     "create table #d (d datetime null)\ninsert #d values ('20240101 23:59:59.999')\n"
     "select count(*), convert(char(23), max(d), 121) from #d where d >= '20240102'",
     "1|2024-01-02 00:00:00.000", ""},
    {"datetime", "redondeo_pasado_el_ultimo_dia", "select convert(datetime, '99991231 23:59:59.999')", "",
     "242@1: The conversion of a varchar data type to a datetime data type resulted in an out-of-range value."},
    // smalldatetime: the minute, 29.999 seconds or more going up
    {"smalldatetime", "redondeo_al_minuto",
     "select convert(char(16), convert(smalldatetime, '20070508 12:35:30'), 121), "
     "convert(char(16), convert(smalldatetime, '20070508 12:35:29.998'), 121), "
     "convert(char(16), convert(smalldatetime, '20070508 23:59:59.999'), 121)",
     "2007-05-08 12:36|2007-05-08 12:35|2007-05-09 00:00", ""},
    {"smalldatetime", "guardado",
     "create table #s (s smalldatetime null)\ninsert #s values ('20070508 12:35:30')\n"
     "declare @t varchar(30) select @t = '20070508 12:35:31'\ninsert #s values (@t)\n"
     "select convert(char(16), s, 121) from #s",
     "2007-05-08 12:36;2007-05-08 12:36", ""},
    // DATEDIFF: the answer is an int
    {"DATEDIFF", "desborde_de_int",
     "select datediff(millisecond, '20240101', '20240102')\nselect datediff(millisecond, '20240101', '20240201')",
     "86400000",
     "535@2: The datediff function resulted in an overflow. The number of dateparts separating two date/time "
     "instances is too large. Try to use datediff with a less precise datepart."},
    // SET DATEFORMAT: the order of a date's numbers, for the rest of the connection
    {"SET_DATEFORMAT", "dmy",
     "set dateformat dmy\ndeclare @t varchar(10) select @t = '01/02/2024'\n"
     "select convert(char(10), convert(datetime, '01/02/2024'), 121), convert(char(8), convert(datetime, @t), 112), "
     "datediff(day, '01/02/2024', '03/02/2024')",
     "2024-02-01|20240201|2", ""},
    {"SET_DATEFORMAT", "vuelta_a_mdy",
     "set dateformat dmy\nselect convert(char(10), convert(datetime, '13/02/2024'), 121)\n"
     "set dateformat mdy\nselect convert(char(10), convert(datetime, '01/02/2024'), 121)",
     "2024-02-13;2024-01-02", ""},
    // CAST and CONVERT: a datetime to an integer is its day, rounded; a float's styles 1 and 2
    {"CAST_y_CONVERT", "fecha_a_entero",
     "select convert(int, convert(datetime, '19000102 11:00')), convert(int, convert(datetime, '19000102 13:00')), "
     "cast(convert(datetime, '19000101') as int)",
     "1|2|0", ""},
    {"CAST_y_CONVERT", "estilos_de_float",
     "select convert(varchar(30), convert(float, 1234.5678), 1), convert(varchar(30), convert(float, 1234.5678), 2), "
     "convert(varchar, convert(float, -0.5), 1), convert(varchar(30), convert(float, 1234.5678), 0)",
     "1.2345678e+003|1.234567800000000e+003|-5.0000000e-001|1234.57", ""},
    // SUBSTRING: positions before the first character count; a start past the end is ''
    {"SUBSTRING", "bordes",
     "select substring('ABCDEF', 0, 3), substring('ABC', -1, 3), '[' + substring('ABC', 5, 1) + ']', "
     "'[' + substring('ABC', 0, 1) + ']', '[' + isnull(substring('PR', 0, 1), 'O') + ']', substring('ABC', -5, 2) + '.'",
     "AB|A|[]|[]|[]|.", ""},
    {"SUBSTRING", "largo_negativo", "select substring('ABC', 1, -1)", "",
     "537@1: Invalid length parameter passed to the LEFT or SUBSTRING function."},
    {"LEFT", "largo_negativo", "select left('ABC', 2)\nselect left('ABC', -1)", "AB",
     "537@2: Invalid length parameter passed to the LEFT or SUBSTRING function."},
    {"RIGHT", "largo_negativo", "select right('ABC', 2)\nselect right('ABC', -1)", "BC",
     "536@2: Invalid length parameter passed to the right function."},
    // LIKE: the pattern's trailing blanks count
    {"LIKE", "blancos_del_patron",
     "select case when 'abc' like 'abc ' then 1 else 0 end, case when 'abc' like 'abc' then 1 else 0 end, "
     "case when convert(char(5), 'abc') like 'abc' then 1 else 0 end",
     "0|1|1", ""},
    // @@ROWCOUNT: set options and begin tran reset it
    {"ROWCOUNT", "set_lo_vuelve_cero",
     "create table #r (a int null)\ninsert #r values (1)\ninsert #r values (2)\nupdate #r set a = a + 1\n"
     "set nocount on\nselect @@rowcount",
     "0", ""},
    {"ROWCOUNT", "begin_tran_lo_vuelve_cero",
     "create table #r (a int null)\ninsert #r values (1)\ninsert #r values (2)\nupdate #r set a = a + 1\n"
     "begin tran\nselect @@rowcount\nrollback",
     "0", ""},
    // RAISERROR: the text takes its arguments as printf does; the line is the raiserror's
    {"RAISERROR", "argumentos_y_linea", "select 1\nraiserror('Monto %d invalido para %s', 16, 1, 5, 'ALDEB')", "1",
     "50000@2: Monto 5 invalido para ALDEB"},
    {"RAISERROR", "anchos_y_tipos", "raiserror('[%5s|%-3d|%x|%X|%o|%%|%s|%.2s]', 16, 1, 'ab', 7, 255, 255, 8, null, 'xyz')",
     "", "50000@1: [   ab|7  |ff|FF|10|%|(null)|xy]"},
    // IDENTITY: the seed and the increment
    {"IDENTITY", "semilla_e_incremento",
     "create table #i (id int identity(100, 10), v char(1) null)\ninsert #i (v) values ('a')\n"
     "insert #i (v) values ('b')\nselect id from #i order by id",
     "100;110", ""},
    {"IDENTITY", "insert_select_de_varias_filas",
     "create table #i (id int identity(100, -10), v char(1) null)\ninsert #i (v) values ('a')\n"
     "insert #i (v) select 'b' union all select 'c' union all select 'd'\nselect id from #i order by id desc\n"
     "select @@identity",
     "100;90;80;70;70", ""},
    // @@IDENTITY: the last value inserted, null after an insert into a table without one
    {"ARROBA_IDENTITY", "tabla_temporal",
     "create table #j (id int identity, v char(1) null)\ncreate table #k (v char(1) null)\n"
     "insert #j (v) values ('a')\ninsert #j (v) values ('b')\nselect @@identity\n"
     "insert #k values ('c')\nselect isnull(convert(varchar, @@identity), 'nulo')",
     "2;nulo", ""},
    // Comparison operators: text compares byte by byte, case kept, trailing blanks ignored, in a
    // join whatever plan reads it (with or without an index, comma or join ... on)
    {"JOIN", "char_de_largos_distintos",
     "create table #a (x char(3) null)\ncreate table #b (y char(5) null)\ninsert #a values ('abc')\n"
     "insert #b values ('abc')\nselect count(*) as r from #a a, #b b where a.x = b.y\n"
     "select count(*) from #a a join #b b on a.x = b.y",
     "1;1", ""},
    {"JOIN", "clave_entera_y_texto",
     "create table #a (k int null, x char(3) null)\ncreate table #b (k int null, y char(5) null)\n"
     "insert #a values (1, 'abc')\ninsert #b values (1, 'abc')\n"
     "select count(*) from #a a, #b b where a.k = b.k and a.x = b.y",
     "1", ""},
    {"JOIN", "varchar_con_blancos",
     "create table #a (x varchar(5) null)\ncreate table #b (y varchar(5) null)\ninsert #a values ('abc')\n"
     "insert #b values ('abc ')\nselect count(*) from #a a, #b b where a.x = b.y\n"
     "select count(*) from #b b, #a a where b.y = a.x",
     "1;1", ""},
    {"JOIN", "con_y_sin_indice",
     "create table #a (x char(3) null)\ncreate table #b (y char(5) null)\ninsert #a values ('abc')\n"
     "insert #b values ('abc')\nselect count(*) from #a a, #b b where a.x = b.y\n"
     "select count(*) from #a a where exists (select 1 from #b b where b.y = a.x)\n"
     "select count(*) from #a a where a.x in (select y from #b)\n"
     "create index i on #b (y)\nselect count(*) from #a a, #b b where a.x = b.y\n"
     "create index i on #a (x)\nselect count(*) from #a a, #b b where a.x = b.y",
     "1;1;1;1;1", ""},
    {"JOIN", "tablas_de_una_base_sin_indice",
     "create table ZZA (x char(12) null)\ncreate table ZZB (y char(10) null)\ninsert ZZA values ('2026')\n"
     "insert ZZB values ('2026')\nselect count(*) from ZZA, ZZB where x = y\ndrop table ZZA\ndrop table ZZB",
     "1", ""},
    // GROUP BY and DISTINCT: an expression's groups and values as its comparison tells them apart
    {"GROUP_BY", "de_una_expresion",
     "create table #s (c varchar(5) null)\ninsert #s values ('a')\ninsert #s values ('a ')\n"
     "select count(*) from #s group by c + ''\nselect count(*) from #s group by upper(c)\n"
     "select count(*) from #s group by c",
     "2;2;2", ""},
    {"DISTINCT", "de_una_expresion",
     "create table #s (c varchar(5) null)\ninsert #s values ('a')\ninsert #s values ('a ')\n"
     "select count(distinct c + '') from #s\nselect count(*) from (select distinct c + '' as k from #s) d",
     "1;1", ""},
    // UNION: rows equal as text but for trailing blanks are one
    {"UNION", "literales_y_expresiones",
     "select len(r) from (select 'x' as r union select 'x  ') u\n"
     "create table #s (c varchar(5) null)\ninsert #s values ('a')\ninsert #s values ('a ')\n"
     "select count(*) from (select c + '' as k from #s union select c + '' from #s) u",
     "1;1", ""},
    // ORDER BY, MIN and MAX: a text's trailing blanks do not sort it ('a ' is 'a', before 'a' + tab)
    {"ORDER_BY", "de_una_expresion",
     "create table #s (c varchar(5) null)\ninsert #s values ('a\t')\ninsert #s values ('a ')\n"
     "select len(c) from #s order by c + ''\nselect len(max(c + '')), len(min(c + '')) from #s",
     "1;2;2|1", ""},
    // CASE: the simple form evaluates input_expression = when_expression
    {"CASE", "forma_simple",
     "select case 'a ' when 'a' then 'eq' else 'ne' end\n"
     "declare @v varchar(5) set @v = '310 '\nselect case @v when '310' then '310' else '300' end\n"
     "create table #s (c varchar(5) null)\ninsert #s values ('a')\nselect case c + ' ' when 'a' then 'eq' else 'ne' end from #s",
     "eq;310;eq", ""},
    // SELECT @local_variable: the value takes the variable's declared type, as SET gives it
    {"SELECT_variable", "texto_cortado_y_char_relleno",
     "declare @c varchar(3) select @c = 'ABCDEF'\nselect @c, len(@c)\n"
     "declare @d char(3) select @d = 'A'\nselect '[' + @d + ']'",
     "ABC|3;[A  ]", ""},
    {"SELECT_variable", "de_una_columna",
     "create table #s (c varchar(10) null)\ninsert #s values ('ABCDEF')\ndeclare @c varchar(3)\n"
     "select @c = c from #s\nselect @c\ncreate table #t (c varchar(3) null)\ninsert #t values (@c)\nselect c from #t",
     "ABC;ABC", ""},
    // Subqueries: one used as a value that returns several rows ends its statement with 512 and
    // writes nothing; one row gives its value, none null; exists and in take any number of rows
    {"Subconsultas", "update_set_correlacionado",
     "create table #t (k int, m numeric(18,2))\ncreate table #v (k int, o numeric(18,2))\ninsert #t values (1, 10)\n"
     "insert #v values (1, 2.5)\ninsert #v values (1, 1)\nupdate #t set m = m - (select v.o from #v v where v.k = #t.k)\n"
     "select m from #t\ndelete #v where o = 1\nupdate #t set m = m - (select v.o from #v v where v.k = #t.k)\n"
     "insert #t values (2, 10)\nupdate #t set m = m - (select v.o from #v v where v.k = #t.k) where k = 2\n"
     "select isnull(convert(varchar(10), m), 'nulo') from #t order by k",
     "10.00;7.50;nulo", SUBCONSULTA_512("6") ";3621@6: The statement has been terminated."},
    {"Subconsultas", "lista_del_select",
     "create table #t (i int)\ninsert #t values (1)\ninsert #t values (2)\nselect (select i from #t)\n"
     "select (select i from #t where i = 2), (select i from #t where i = 3)\n"
     "select (select count(*) from #t group by i)\nselect (select top 1 i from #t order by i desc)",
     "2|;2", SUBCONSULTA_512("4") ";" SUBCONSULTA_512("6")},
    {"Subconsultas", "isnull_y_coalesce",
     "create table #t (i int)\ninsert #t values (1)\ninsert #t values (2)\nselect isnull((select i from #t), 0)\n"
     "select coalesce((select i from #t), 0)\nselect isnull((select i from #t where i > 5), 0)",
     "0", SUBCONSULTA_512("4") ";" SUBCONSULTA_512("5")},
    {"Subconsultas", "set_y_select_de_variable",
     "create table #t (i int)\ninsert #t values (1)\ninsert #t values (2)\ndeclare @x int\nset @x = 7\n"
     "set @x = (select i from #t)\nselect @x = (select i from #t)\nselect @x\nset @x = (select i from #t where i = 2)\n"
     "select @x",
     "7;2", SUBCONSULTA_512("6") ";" SUBCONSULTA_512("7")},
    {"Subconsultas", "comparaciones",
     "create table #t (i int)\ninsert #t values (1)\ninsert #t values (2)\n"
     "select count(*) from #t where 0 < (select i from #t)\nselect count(*) from #t where i <> (select i from #t)\n"
     "select count(*) from #t where i = (select max(i) from #t)\n"
     "select count(*) from #t where i in (select i from #t) and exists (select i from #t)",
     "1;2", SUBCONSULTA_512("4") ";" SUBCONSULTA_512("5")},
    {"Subconsultas", "correlacionada",
     "create table #a (k int)\ncreate table #b (k int, v int)\ninsert #a values (1)\ninsert #a values (2)\n"
     "insert #b values (1, 10)\ninsert #b values (2, 20)\ninsert #b values (2, 21)\n"
     "select (select v from #b b where b.k = a.k) from #a a\n"
     "select count(*) from #a a where (select v from #b b where b.k = a.k) > 0\n"
     "select (select v from #b b where b.k = a.k) from #a a where a.k = 1",
     "10", SUBCONSULTA_512("8") ";" SUBCONSULTA_512("9")},
    {"Subconsultas", "update_where",
     "create table #t (k char(2), rep char(2), estado char(1))\ninsert #t values ('A1', 'B1', 'X')\n"
     "insert #t values ('A2', 'B2', 'X')\ninsert #t values ('B1', '', 'X')\ninsert #t values ('B2', '', 'X')\n"
     "update #t set estado = 'A' where k = (select rep from #t where k like 'A%')\n"
     "select count(*) from #t where estado = 'A'",
     "0", SUBCONSULTA_512("6") ";3621@6: The statement has been terminated."},
    // Data type precedence: a text column beside a number column converts to the number's type,
    // as a literal does, with the same message when it holds no number
    {"Precedencia_de_tipos", "texto_y_numeric",
     "create table #t (n numeric(18,2), c varchar(10))\ninsert #t values (1, 'x1')\n"
     "select count(*) as r from #t where n = c\nselect count(*) as r from #t where n = 'x1'",
     "", "8114@3: Error converting data type varchar to numeric.;8114@4: Error converting data type varchar to numeric."},
    {"Precedencia_de_tipos", "columnas_como_literales",
     "create table #p (i int, b bigint, f float, m money, n numeric(18,2), c varchar(10))\n"
     "insert #p values (1, 1, 1, 1, 1, 'x1')\n"
     "select count(*) from #p where i = c\nselect count(*) from #p where i = 'x1'\n"
     "select count(*) from #p where b = c\nselect count(*) from #p where b = 'x1'\n"
     "select count(*) from #p where f = c\nselect count(*) from #p where f = 'x1'\n"
     "select count(*) from #p where m = c\nselect count(*) from #p where m = 'x1'\n"
     "select count(*) from #p where c > n\nselect count(*) from #p where 'x1' > n\n"
     "update #p set c = '1'\nselect count(*) from #p where i = c and b = c and f = c and m = c and n = c and c >= n",
     "1",
     "245@3: Conversion failed when converting the varchar value 'x1' to data type int.;"
     "245@4: Conversion failed when converting the varchar value 'x1' to data type int.;"
     "245@5: Conversion failed when converting the varchar value 'x1' to data type bigint.;"
     "245@6: Conversion failed when converting the varchar value 'x1' to data type bigint.;"
     "8114@7: Error converting data type varchar to float.;8114@8: Error converting data type varchar to float.;"
     "235@9: Cannot convert a char value to money. The char value has incorrect syntax.;"
     "235@10: Cannot convert a char value to money. The char value has incorrect syntax.;"
     "8114@11: Error converting data type varchar to numeric.;8114@12: Error converting data type varchar to numeric."},
    // decimal and numeric: a value stored with more decimals than the type keeps is rounded
    {"decimal_y_numeric", "redondeo_de_una_tabla_temporal",
     "create table #t (n numeric(18,2))\ninsert #t values (1.005)\ninsert #t values (-1.005)\n"
     "select convert(varchar(30), n) as r from #t",
     "1.01;-1.01", ""},
    {"decimal_y_numeric", "suma_redondeada",
     "create table #t (n numeric(18,2))\ninsert #t values (0.125)\ninsert #t values (0.125)\n"
     "select round(sum(n), 1) from #t\ndeclare @v numeric(18,2)\nset @v = 1.005\nselect @v = @v + 0.005\nselect @v",
     "0.30;1.02", ""},
};

std::string Filas(const SalidaLote& out) {
  std::string s;
  for (std::size_t n = 0; const ResultadoSql* r = out.Resultado(n); ++n)
    for (const auto& fila : r->Tabla()) {
      if (!s.empty()) s += ";";
      for (std::size_t i = 0; i < fila.size(); ++i) s += (i ? "|" : "") + fila[i];
    }
  return s;
}

std::string Mensajes(const SalidaLote& out) {
  std::string s;
  for (const auto& m : out.Mensajes()) {
    if (m.numero == 0) continue;
    if (!s.empty()) s += ";";
    s += std::to_string(m.numero) + "@" + std::to_string(m.linea) + ": " + m.texto;
  }
  return s;
}

class CasosDocumentados : public ::testing::TestWithParam<Caso> {};

TEST_P(CasosDocumentados, ComoLoDiceSuPagina) {
  const Caso& c = GetParam();
  static std::shared_ptr<Servidor> srv = pruebas_servidor::CreeServidorFixture("casos_documentados");
  auto s = srv->SesionAdministrador("master");
  const SalidaLote out = s->EjecuteLote(c.sql);
  EXPECT_EQ(Filas(out), c.filas) << c.sql;
  EXPECT_EQ(Mensajes(out), c.mensajes) << c.sql;
}

// The order set dateformat sets holds for the connection's later batches, the same text
// read again included, and not for another connection.
TEST(SetDateformat, DuraEnLaConexion) {
  auto srv = pruebas_servidor::CreeServidorFixture("dateformat_conexion");
  auto s = srv->SesionAdministrador("master");
  auto otra = srv->SesionAdministrador("master");
  const char* const sql = "select convert(char(8), convert(datetime, '01/02/2024'), 112)";
  EXPECT_EQ(Filas(s->EjecuteLote(sql)), "20240102");
  EXPECT_EQ(Filas(s->EjecuteLote(sql)), "20240102");
  EXPECT_EQ(Mensajes(s->EjecuteLote("set dateformat dmy")), "");
  EXPECT_EQ(Filas(s->EjecuteLote(sql)), "20240201");
  EXPECT_EQ(Filas(otra->EjecuteLote(sql)), "20240102");
}

// RAISERROR in a procedure written as text: its arguments, and its line within the procedure.
TEST(RaiserrorDeProcedimiento, ArgumentosYLineaDelTexto) {
  RegistreProcedimientoSql("marbo", "sp_monto_documentado", {ParametroProc::Requerido("@monto")},
                           "if @monto < 0\nbegin\n  raiserror('Monto %d invalido para %s', 16, 1, @monto, 'ALDEB')\n"
                           "  return\nend\nselect @monto");
  auto srv = pruebas_servidor::CreeServidorFixture("raiserror_procedimiento");
  auto s = srv->SesionAdministrador("master");
  const SalidaLote out = s->EjecuteLote("exec marbo..sp_monto_documentado -5");
  EXPECT_EQ(Mensajes(out), "50000@3: Monto -5 invalido para ALDEB");
  ASSERT_EQ(out.Mensajes().size(), 1u);
  EXPECT_EQ(out.Mensajes()[0].procedimiento, "sp_monto_documentado");
}

// EXECUTE: an output argument's variable takes what the procedure left in it, in the
// variable's declared type, as SET gives it (by position and by name).
TEST(SalidaDeProcedimiento, TomaElTipoDeLaVariable) {
  RegistreProcedimientoSql("marbo", "sp_salida_documentada", {ParametroProc::Requerido("@texto")},
                           "select @texto = 'ABCDEF'");
  auto srv = pruebas_servidor::CreeServidorFixture("salida_procedimiento");
  auto s = srv->SesionAdministrador("master");
  const SalidaLote out = s->EjecuteLote(
      "declare @c varchar(3)\ndeclare @d char(8)\nexec marbo..sp_salida_documentada @c output\n"
      "exec marbo..sp_salida_documentada @texto = @d output\nselect @c, len(@c), '[' + @d + ']'");
  EXPECT_EQ(Mensajes(out), "");
  EXPECT_EQ(Filas(out), "ABC|3|[ABCDEF  ]");
}

INSTANTIATE_TEST_SUITE_P(Paginas, CasosDocumentados, ::testing::ValuesIn(kCasos),
                         [](const ::testing::TestParamInfo<Caso>& i) {
                           return std::string(i.param.pagina) + "_" + i.param.nombre;
                         });

}  // namespace casos_documentados_test_cpp
