// numeric, decimal and money are exact, as on the server: stored, compared, ordered, converted,
// added, subtracted, multiplied, divided, summed and averaged to every digit up to 38, with the
// server's result types; a value beyond its type is 8115 and nothing is stored. Each case runs as a
// batch, from a procedure written in C++ and from one written as Transact-SQL; the cases of a
// column store and read a table's values, and a folder written before decimals were exact keeps its
// amounts.
#include <gtest/gtest.h>
#include <sqlite3.h>

#include <unistd.h>

#include <filesystem>
#include <string>

#include "server/Servidor.h"
#include "server/tests/Fixture.h"
#include "server/tests/Vias.h"

namespace numericos_exactos_test_cpp {

using namespace servidor;

using pruebas_servidor::Corra;
using pruebas_servidor::Errores;
using pruebas_servidor::kVias;
using pruebas_servidor::Reemplace;
using pruebas_servidor::ReviseSalida;
using pruebas_servidor::TextoDelError;
using pruebas_servidor::Via;

// Raised when a numeric value is converted or stored into a narrower numeric. The text names
// neither precision nor scale, so cases on numeric(3,1) and numeric(5,2) share it. A source of
// another type has a text of its own, as the int case in the table below spells out.
const char* const kDesbordeNumeric = "Arithmetic overflow error converting numeric to data type numeric.";
// money counts ten-thousandths in a 64-bit integer, so its ends are 922337203685477.5807 and
// -922337203685477.5808. The cases that expect this text sit one ten-thousandth past an end.
const char* const kDesbordeMoney = "Arithmetic overflow error converting numeric to data type money.";
// The same for smallmoney, which counts ten-thousandths in 32 bits: 214748.3647 is its last value
// upwards and 214748.3648 the first one refused.
const char* const kDesbordeSmallMoney = "Arithmetic overflow error converting numeric to data type smallmoney.";
// The text when the result of an addition or a sum is too large, as against a convert. 37 nines
// and a decimal 9, plus 0.1, gives a 1 with 37 zeros and one decimal: 39 digits, one more than
// numeric can have.
const char* const kDesbordeExpresion = "Arithmetic overflow error converting expression to data type numeric.";

// --- an expression's value and type ----------------------------------------------------------

struct Expresion {
  // Becomes the test's name, part of the server's folder name and part of the name handed to
  // Corra, so it must be unique in the table and made of letters, digits and underscores, as gtest
  // demands of parameter names.
  const char* nombre;
  // Must be a single select that can also stand after "insert into GUARDADAS (...)", because
  // ExpresionesGuardadas puts it there unchanged. It names neither @valor nor @id.
  const char* consulta;  // the number is written in it: the same statement in every way
  // Compared as text, so the number of decimals counts: 0.01 and 0.0100 are different answers. It
  // stays empty for a case that fails, and such a case must select a single column, since
  // ExpresionesGuardadas takes the number of columns from the first row and falls back to one.
  std::vector<std::vector<std::string>> filas;
  // The type of the first column, empty when the case fails. In modulo_de_decimales it is
  // numeric(2,1) although the third column answers 0.25. It follows the server's rules for
  // precision and scale: 1.00 / 3 divides numeric(3,2) by numeric(1,0), the scale is the larger of
  // 6 and 2 + 1 + 1, the precision is 3 - 2 + 0 + 6, and the result is numeric(7,6).
  std::string tipo;
  // The error numbers as Errores lists them, separated by spaces; empty when the query must run.
  // Here the number stands without 3621, which ExpresionesGuardadas adds for itself.
  const char* errores = "";
  // Left empty when a case states its error by number alone, as division_por_cero does;
  // ExpresionesGuardadas then skips the text.
  const char* texto = "";
  bool alCompilar = false;  // refused before the batch runs: no statement is terminated
};

const Expresion kExpresiones[] = {
    {"resta_de_decimales_largos", "select 123456789012345.67 - 123456789012345.66", {{"0.01"}}, "numeric(18,2)"},
    {"suma_de_decimales_largos", "select 123456789012345.67 + 0.01", {{"123456789012345.68"}}, "numeric(18,2)"},
    {"convert_a_numeric_18_2", "select convert(numeric(18,2), 123456789012345.67)", {{"123456789012345.67"}},
     "numeric(18,2)"},
    {"convert_redondea_la_ultima_cifra", "select convert(numeric(18,2), 1234567890123456.785)", {{"1234567890123456.79"}},
     "numeric(18,2)"},
    {"money_resta_junto_al_maximo", "select convert(money, 922337203685477.58) - convert(money, 0.01)",
     {{"922337203685477.57"}}, "money"},
    {"money_maximo_entero", "select convert(numeric(19,4), convert(money, 922337203685477.5807))",
     {{"922337203685477.5807"}}, "numeric(19,4)"},
    {"money_minimo_entero", "select convert(numeric(19,4), convert(money, -922337203685477.5808))",
     {{"-922337203685477.5808"}}, "numeric(19,4)"},
    {"money_primero_fuera", "select convert(money, 922337203685477.5808)", {}, "", "8115", kDesbordeMoney},
    {"money_primero_fuera_por_abajo", "select convert(money, -922337203685477.5809)", {}, "", "8115", kDesbordeMoney},
    {"money_suma_que_desborda", "select convert(money, 922337203685477.58) + convert(money, 0.01)", {}, "", "8115",
     "Arithmetic overflow error converting expression to data type money."},
    {"suma_de_money_que_desborda",
     "select sum(x) from (select convert(money, 922337203685477.5807) x union all select convert(money, 0.0001)) t", {},
     "", "8115", "Arithmetic overflow error converting expression to data type money."},
    {"suma_de_money_en_el_maximo",
     "select convert(numeric(19,4), sum(x)) from (select convert(money, 922337203685477.5806) x union all "
     "select convert(money, 0.0001)) t",
     {{"922337203685477.5807"}}, "numeric(19,4)"},
    {"smallmoney_ultimo_dentro", "select convert(numeric(10,4), convert(smallmoney, -214748.3648))",
     {{"-214748.3648"}}, "numeric(10,4)"},
    {"smallmoney_primero_fuera", "select convert(smallmoney, 214748.3648)", {}, "", "8115", kDesbordeSmallMoney},
    {"suma_de_38_cifras_mas_alla_de_128_bits",
     "select sum(x) from (select convert(numeric(38,0), 9E37) x union all select convert(numeric(38,0), 9E37) "
     "union all select convert(numeric(38,0), 9E37) union all select convert(numeric(38,0), 9E37)) t",
     {}, "", "8115", kDesbordeExpresion},
    {"numeric_de_38_cifras", "select 1234567890123456789012345678901234567.8 + 0.1",
     {{"1234567890123456789012345678901234567.9"}}, "numeric(38,1)"},
    {"numeric_de_38_cifras_que_desborda", "select 9999999999999999999999999999999999999.9 + 0.1", {}, "", "8115",
     kDesbordeExpresion},
    {"producto_exacto", "select 12345678901234.56 * 100.01", {{"1234691346912468.3456"}}, "numeric(22,4)"},
    {"division_y_su_escala", "select 1.00 / 3", {{"0.333333"}}, "numeric(7,6)"},
    {"division_redondea", "select 2.0 / 3", {{"0.666667"}}, "numeric(7,6)"},
    {"division_de_numeric_18_2", "select convert(numeric(18,2), 123456789012345.67) / convert(numeric(18,2), 2)",
     {{"61728394506172.83500000000000000000"}}, "numeric(38,20)"},
    {"division_por_cero", "select 1.5 / 0", {}, "", "8134"},
    {"numeric_3_1_redondeo_que_desborda", "select convert(numeric(3,1), 99.96)", {}, "", "8115", kDesbordeNumeric},
    {"numeric_3_1_ultimo_dentro", "select convert(numeric(3,1), 99.94)", {{"99.9"}}, "numeric(3,1)"},
    {"numeric_5_2_que_desborda", "select convert(numeric(5,2), 1234.567)", {}, "", "8115", kDesbordeNumeric},
    {"numeric_5_2_ultimo_dentro", "select cast(999.994 as numeric(5,2))", {{"999.99"}}, "numeric(5,2)"},
    {"numeric_5_2_primero_fuera", "select cast(999.995 as numeric(5,2))", {}, "", "8115", kDesbordeNumeric},
    {"numeric_de_entero_que_desborda", "select convert(numeric(3,1), 100)", {}, "", "8115",
     "Arithmetic overflow error converting int to data type numeric."},
    {"isnull_en_tipo_estrecho", "select isnull(convert(numeric(5,2), null), 1234.567)", {}, "", "8115",
     kDesbordeNumeric},
    {"isnull_que_cabe", "select isnull(convert(numeric(5,2), null), 999.994)", {{"999.99"}}, "numeric(5,2)"},
    // long values printed, converted and added exactly, never through a double
    {"numeric_largo_como_texto", "select convert(varchar(40), convert(numeric(18,2), 9999999999999999))",
     {{"9999999999999999.00"}}, "varchar(40)"},
    {"entero_largo_a_numeric", "select convert(varchar(40), convert(numeric(18,2), 9007199254740993))",
     {{"9007199254740993.00"}}, "varchar(40)"},
    {"numeric_18_0_largo", "select convert(varchar(40), convert(numeric(18,0), 123456789012345678))",
     {{"123456789012345678"}}, "varchar(40)"},
    {"suma_que_llega_a_entero_largo", "select convert(varchar(40), 12345678901234567.89 + 0.11)",
     {{"12345678901234568.00"}}, "varchar(40)"},
    {"char_de_un_numeric_largo", "select convert(char(19), convert(numeric(18,2), 9007199254740993))",
     {{"9007199254740993.00"}}, "char(19)"},
    {"str_de_un_numeric_largo", "select str(convert(numeric(18,2), 9007199254740993), 22, 2)",
     {{"   9007199254740993.00"}}, "varchar(30)"},
    {"concatenacion_de_un_numeric_largo",
     "select 'n=' + convert(varchar(30), convert(numeric(18,0), 123456789012345678))", {{"n=123456789012345678"}},
     "varchar(32)"},
    {"piso_y_techo_largos", "select floor(12345678901234567.89), ceiling(-12345678901234567.89)",
     {{"12345678901234567", "-12345678901234567"}}, "numeric(19,0)"},
    // casts that round or truncate as the server does
    {"money_a_int_redondea", "select convert(int, convert(money, 12.5)), convert(int, convert(money, -12.5)), "
     "convert(int, convert(money, 12.9999))", {{"13", "-13", "13"}}, "int"},
    {"numeric_largo_a_bigint_trunca", "select convert(bigint, 12345678901234567.89)", {{"12345678901234567"}},
     "bigint"},
    // functions and operators
    {"round_que_trunca", "select round(150.75, 0, 1), round(150.75, 0, 0), round(-150.75, 1, 1)",
     {{"150.00", "151.00", "-150.70"}}, "numeric(5,2)"},
    {"modulo_de_decimales", "select 5.5 % 2, 7 % 2.5, 10.75 % 0.5", {{"1.5", "2.0", "0.25"}}, "numeric(2,1)"},
    {"modulo_de_money", "select convert(money, 10.5) % 3", {{"1.50"}}, "money"},
    {"modulo_decimal_por_cero", "select 1.5 % 0", {}, "", "8134", "Divide by zero error encountered."},
    {"modulo_entero_por_cero", "select 5 % 0", {}, "", "8134", "Divide by zero error encountered."},
    {"power_en_el_tipo_del_primero", "select power(2.5, 2), power(2, -1)", {{"6.3", "0"}}, "numeric(38,1)"},
    {"floor_y_sign_en_su_tipo", "select floor(123.45), ceiling(123.45), sign(-12.50)", {{"123", "124", "-1.00"}},
     "numeric(5,0)"},
    // overflows raised
    {"smallmoney_suma_que_desborda", "select convert(smallmoney, 214748.3647) + convert(smallmoney, 1)", {}, "",
     "8115", "Arithmetic overflow error converting expression to data type smallmoney."},
    {"negacion_del_menor_int", "select -(convert(int, -2147483647) - 1)", {}, "", "8115",
     "Arithmetic overflow error converting expression to data type int."},
    {"abs_del_menor_int", "select abs(convert(int, -2147483647) - 1)", {}, "", "8115",
     "Arithmetic overflow error converting expression to data type int."},
    {"abs_del_menor_bigint", "select abs(convert(bigint, -9223372036854775807) - 1)", {}, "", "8115",
     "Arithmetic overflow error converting expression to data type bigint."},
    {"promedio_de_enteros_que_desborda",
     "select avg(x) from (select convert(int, 2147483647) x union all select convert(int, 2147483647)) t", {}, "",
     "8115", "Arithmetic overflow error converting expression to data type int."},
    {"promedio_de_bigint_largos",
     "select avg(x), avg(distinct x) from (select convert(bigint, 9007199254740993) x union all "
     "select convert(bigint, 9007199254740993) union all select convert(bigint, 9007199254740995)) t",
     {{"9007199254740993", "9007199254740994"}}, "bigint"},
    // texts: money takes a currency sign and thousands separators, a numeric no float text
    {"money_de_texto_con_signo_y_separadores", "select convert(money, '$12'), convert(money, '12,5'), "
     "convert(money, '$1,234.50')", {{"12.00", "125.00", "1234.50"}}, "money"},
    {"numeric_de_texto_con_exponente", "select convert(numeric(10,2), '1e5')", {}, "", "8114",
     "Error converting data type varchar to numeric."},
    {"money_de_texto_que_no_es_numero", "select convert(money, '1e5')", {}, "", "235",
     "Cannot convert a char value to money. The char value has incorrect syntax."},
    {"money_con_estilos",
     "select convert(varchar, convert(money, 1234.5678), 1), convert(varchar, convert(money, 1234.5678), 2), "
     "convert(varchar, convert(money, 1234.5678), 126), convert(varchar(20), convert(money, -1234567.5), 1)",
     {{"1,234.57", "1234.5678", "1234.5678", "-1,234,567.50"}}, "varchar(30)"},
    {"float_con_seis_cifras",
     "select convert(varchar, convert(float, 1234567.0)), convert(varchar, convert(float, 0.1)), "
     "convert(varchar(12), convert(float, 123456.0)), convert(varchar, convert(float, 0.00001))",
     {{"1.23457e+006", "0.1", "123456", "1e-005"}}, "varchar(30)"},
    {"money_con_estilo_que_no_cabe", "select convert(varchar(5), convert(money, 1234.5678), 1)", {}, "", "8115",
     "Arithmetic overflow error converting money to data type varchar."},
    {"money_con_estilo_en_char_que_no_cabe", "select convert(char(8), convert(money, -1234.5678), 2)", {}, "", "8115",
     "Arithmetic overflow error converting money to data type char."},
    // distinct sums, windowed extremes and a union's order over long values
    {"suma_distinta_de_decimales_largos",
     "select sum(distinct x) from (select 12345678901234567.89 x union all select 12345678901234567.89 "
     "union all select 12345678901234567.88) t",
     {{"24691357802469135.77"}}, "numeric(38,2)"},
    {"promedio_distinto_de_decimales_largos",
     "select avg(distinct x) from (select 12345678901234567.89 x union all select 12345678901234567.89 "
     "union all select 12345678901234567.88) t",
     {{"12345678901234567.885000"}}, "numeric(38,6)"},
    {"suma_distinta_de_money",
     "select convert(numeric(19,4), sum(distinct x)) from (select convert(money, 922337203685477.5806) x "
     "union all select convert(money, 922337203685477.5806) union all select convert(money, 0.0001)) t",
     {{"922337203685477.5807"}}, "numeric(19,4)"},
    {"minimo_y_maximo_junto_a_cada_fila",
     "select x, min(x), max(x) from (select convert(numeric(20,2), 1.00) x union all "
     "select convert(numeric(20,2), -12345678901234567.90) union all select convert(numeric(20,2), 9999999999999999.99) "
     "union all select convert(numeric(20,2), 12345678901234567.88)) t order by x",
     {{"-12345678901234567.90", "-12345678901234567.90", "12345678901234567.88"},
      {"1.00", "-12345678901234567.90", "12345678901234567.88"},
      {"9999999999999999.99", "-12345678901234567.90", "12345678901234567.88"},
      {"12345678901234567.88", "-12345678901234567.90", "12345678901234567.88"}},
     "numeric(20,2)"},
    {"orden_de_una_union_de_decimales_largos",
     "select convert(numeric(20,2), 1.00) x union all select -12345678901234567.90 union all "
     "select 12345678901234567.88 union all select 12345678901234567.89 union all select 9999999999999999.99 order by 1",
     {{"-12345678901234567.90"}, {"1.00"}, {"9999999999999999.99"}, {"12345678901234567.88"}, {"12345678901234567.89"}},
     "numeric(20,2)"},
    {"orden_descendente_de_una_union_por_nombre",
     "select convert(numeric(20,2), 1.00) x, 'a' y union select -12345678901234567.90, 'b' union "
     "select 12345678901234567.88, 'c' union select 12345678901234567.89, 'd' order by x desc",
     {{"12345678901234567.89", "d"}, {"12345678901234567.88", "c"}, {"1.00", "a"}, {"-12345678901234567.90", "b"}},
     "numeric(20,2)"},
    // printed with their own digits, never a double's last places
    {"numeric_20_10_como_texto", "select convert(varchar(40), convert(numeric(20,10), 987654.32))",
     {{"987654.3200000000"}}, "varchar(40)"},
    {"numeric_de_11_enteros_y_9_decimales", "select convert(numeric(20,9), 98765432109.8765)",
     {{"98765432109.876500000"}}, "numeric(20,9)"},
    {"numeric_18_8_de_diez_enteros", "select convert(numeric(18,8), 1234567890.12345)", {{"1234567890.12345000"}},
     "numeric(18,8)"},
    // a float has a double's digits: 17 of them when it turns decimal
    {"float_de_un_decimal_largo_a_numeric", "select convert(numeric(38,2), convert(float, 12345678901234567.89))",
     {{"12345678901234568.00"}}, "numeric(38,2)"},
    {"float_a_numeric_con_17_cifras", "select convert(numeric(38,20), 0.1e0)", {{"0.10000000000000001000"}},
     "numeric(38,20)"},
    // an integer constant brings the precision of its digits; a sum past 38 digits keeps its
    // integer part and gives up decimals
    {"entero_mas_alla_de_bigint_exacto", "select 123456789012345678901234 + 1", {{"123456789012345678901235"}},
     "numeric(25,0)"},
    {"entero_mas_alla_de_int_entre_dos", "select 2147483649 / 2", {{"1073741824.500000"}}, "numeric(16,6)"},
    {"decimal_entre_constante_como_texto", "select convert(varchar(40), 10.00 / 3)", {{"3.333333"}}, "varchar(40)"},
    {"decimal_entre_constantes_con_signo", "select 10.00 / 3, 10.00 / -3", {{"3.333333", "-3.333333"}},
     "numeric(8,6)"},
    {"suma_que_pasa_de_38_cifras", "select convert(numeric(38,2), 1) + convert(numeric(10,5), 1.00004)", {{"2.00"}},
     "numeric(38,2)"},
    {"resta_que_pasa_de_38_cifras", "select convert(numeric(38,2), 3) - convert(numeric(10,5), 1.00604)", {{"1.99"}},
     "numeric(38,2)"},
    {"literal_de_39_cifras", "select 123456789012345678901234567890123456789 + 0", {}, "", "1007", "", true},
    {"decimal_de_39_cifras", "select 1234567890123456789012345678901234567.89", {}, "", "1007", "", true},
    {"igualdad_en_la_ultima_cifra",
     "select case when 123456789012345.67 = 123456789012345.66 then 1 else 0 end, "
     "case when 123456789012345.67 > 123456789012345.66 then 1 else 0 end",
     {{"0", "1"}}, "int"},
};

// gtest prints a parameter through this operator, so a failure shows the case's name rather than
// the bytes of the struct. It has to stay in the namespace of Expresion for gtest to find it.
std::ostream& operator<<(std::ostream& o, const Expresion& c) { return o << c.nombre; }

// Adds nothing to gtest's fixture: the server is created inside the test body, so no state passes
// from one case to the next.
class ExpresionesExactas : public ::testing::TestWithParam<Expresion> {};

// Runs the query in each of the ways of kVias, with the same rows, type and errors expected of
// them. The ways share one server and one session, which works because the queries read no table
// and leave nothing behind.
TEST_P(ExpresionesExactas, ComoElServidor) {
  const Expresion& c = GetParam();
  // The name goes into the path of the server's folder, as CarpetaAnterior below rebuilds it. The
  // prefix keeps this suite's folders apart from those of ExpresionesGuardadas, which runs cases
  // of the same names.
  auto srv = pruebas_servidor::CreeServidorFixture(std::string("exactas_") + c.nombre);
  auto s = srv->SesionAdministrador("marbo");
  for (const Via via : kVias) {
    // The assertions are the same in each turn of the loop, so without this a failure would not
    // tell which way broke.
    SCOPED_TRACE(static_cast<int>(via));
    // The "0" and 0 fill the places of @valor and @id, which these queries do not use.
    ReviseSalida(Corra(*s, via, std::string("exacta_") + c.nombre, c.consulta, "0", 0), c.errores, c.texto, c.filas,
                 c.tipo);
  }
}

// The generator returns the case's name as the test's suffix, so a single case can be run with a
// gtest filter. Two cases of the same name would make gtest stop at registration.
INSTANTIATE_TEST_SUITE_P(Tabla, ExpresionesExactas, ::testing::ValuesIn(kExpresiones),
                         [](const auto& i) { return std::string(i.param.nombre); });

// A number beyond numeric(38)'s digits is the server's error of severity 15, named by its text.
TEST(LiteralFueraDeRango, ElTextoDelServidor) {
  // The table's two 1007 cases check the number alone; here the severity and the text are checked
  // too.
  auto srv = pruebas_servidor::CreeServidorFixture("exactas_literal_fuera_de_rango");
  auto s = srv->SesionAdministrador("marbo");
  // 40 digits, two past the limit. The expected text repeats the literal digit by digit, so it can
  // come neither from a converted value nor from a shortened one.
  const SalidaLote out = s->EjecuteLote("select 1234567890123456789012345678901234567890");
  // An ASSERT, because the next lines index the first message and there is none if the literal was
  // accepted.
  ASSERT_EQ(Errores(out), "1007");
  EXPECT_EQ(out.Mensajes()[0].severidad, 15);
  EXPECT_EQ(out.Mensajes()[0].texto, "The number '1234567890123456789012345678901234567890' is out of the range for "
                                     "numeric representation (maximum precision 38).");
  // The batch is refused before it runs, so there is no result set at all, not even one without
  // rows.
  EXPECT_EQ(out.Resultado(), nullptr);
}

// A float selected into a text variable takes its text of style 0, as `set` and convert give it,
// and so shows joined to other text and stored into a text column.
TEST(FlotanteEnTexto, SeisCifrasComoConvert) {
  // The variables, the concatenations and the stored row are all checked in one batch, because @v
  // and @w live no longer than the batch that declares them.
  auto srv = pruebas_servidor::CreeServidorFixture("exactas_flotante_en_texto");
  auto s = srv->SesionAdministrador("marbo");
  // A float turned into text keeps six significant digits and, when it needs an exponent, writes
  // it with three digits: 1234567.0 becomes 1.23457e+006. @f itself keeps its full value, so @f *
  // 10 is 12345670 and prints as 1.23457e+007. @w starts as a real, to show that both floating
  // types give the same form: 1.23457e-005.
  const SalidaLote out = s->EjecuteLote(
      "create table FLOTANTES (v varchar(30) null, w varchar(40) null)\n"
      "declare @v varchar(30), @w varchar(30), @f float\n"
      "select @f = 1234567.0\n"
      "select @v = @f\n"
      "select @w = convert(real, 0.000012345678)\n"
      "select 'v=' + @v, @w + '/' + convert(varchar, @f * 10)\n"
      "insert into FLOTANTES (v, w) values (@v, @w + '/' + @v)\n"
      "select v, w from FLOTANTES");
  EXPECT_EQ(Errores(out), "");
  // Result sets, then rows, then values.
  std::vector<std::vector<std::vector<std::string>>> tablas;
  // Resultado(i) gives null past the last result set, which ends the loop. Comparing the whole
  // list also checks how many there are: two, since the create, the selects that assign variables
  // and the insert answer none.
  for (std::size_t i = 0; out.Resultado(i); ++i) tablas.push_back(out.Resultado(i)->Tabla());
  // The first set is the concatenations as selected, the second is the row read back. The second
  // value differs between them because the select joins the text of @f * 10 and the insert joins
  // @v, the text of @f.
  EXPECT_EQ(tablas, (std::vector<std::vector<std::vector<std::string>>>{
                        {{"v=1.23457e+006", "1.23457e-005/1.23457e+007"}},
                        {{"1.23457e+006", "1.23457e-005/1.23457e+006"}}}));
}

// The same values stored into columns of the types the batch answered, and read back; an error
// stops the statement and stores nothing.
class ExpresionesGuardadas : public ::testing::TestWithParam<Expresion> {};

// Runs the query once to learn its column types, creates a table of those types, inserts the same
// query into it and reads the table back. A case that fails must leave the table empty.
TEST_P(ExpresionesGuardadas, ComoElServidor) {
  const Expresion& c = GetParam();
  auto srv = pruebas_servidor::CreeServidorFixture(std::string("guardadas_") + c.nombre);
  auto s = srv->SesionAdministrador("marbo");
  // Two lists grow together: columnas for the create, nombres for the insert and the final select.
  // The identity column is absent from nombres, so the server fills it in and the query's columns
  // match c0, c1 and so on one to one.
  std::string columnas = "id int identity", nombres;
  // A failing case has no row to count, so it gets one column.
  const std::size_t n = c.filas.empty() ? 1 : c.filas[0].size();
  // Nothing checks this answer here: it is run for its types, which are read below for the cases
  // that expect rows.
  const SalidaLote tipos = s->EjecuteLote(c.consulta);
  for (std::size_t i = 0; i < n; ++i) {
    // The type answered is the type stored, so the column itself neither rounds nor overflows. A
    // failing case has no type to read and gets a numeric wide enough for the values involved in
    // its converts: 99.96 fits in numeric(38,4), so the 8115 comes from the convert to
    // numeric(3,1) and not from the column.
    const std::string tipo = c.filas.empty() ? "numeric(38,4)" : NombreTipo(tipos.Resultado()->tipos[i]);
    // For the first case this gives "id int identity, c0 numeric(18,2) null".
    columnas += ", c" + std::to_string(i) + " " + tipo + " null";
    // The comma goes before each name but the first: three columns give "c0, c1, c2".
    nombres += (i ? ", c" : "c") + std::to_string(i);
  }
  // Without the table the insert and the read would fail for another reason, so the test stops
  // here.
  ASSERT_EQ(Errores(s->EjecuteLote("create table GUARDADAS (" + columnas + ")")), "");
  // Text goes straight from nombres to the query, which is why a case's consulta must begin with
  // its select.
  const SalidaLote out = s->EjecuteLote("insert into GUARDADAS (" + nombres + ") " + c.consulta);
  // An error while the insert runs also terminates the statement, which adds 3621: "8115" becomes
  // "8115 3621". A literal of 39 digits is refused before anything runs and stays "1007", and a
  // case without errors stays empty.
  EXPECT_EQ(Errores(out), *c.errores && !c.alCompilar ? std::string(c.errores) + " 3621" : std::string(c.errores));
  if (*c.texto) {
    EXPECT_EQ(TextoDelError(out), c.texto);
  }
  // Read even after an error, to see that nothing was stored. There is no order by: the rows are
  // expected back in the order the query gave them, so a case with several rows checks the order
  // of insertion too.
  const SalidaLote leida = s->EjecuteLote("select " + nombres + " from GUARDADAS");
  // An empty table still answers a result set, one with no rows, so null here means that the read
  // itself failed.
  ASSERT_NE(leida.Resultado(), nullptr);
  // For a failing case filas is empty, and so must the table be.
  EXPECT_EQ(leida.Resultado()->Tabla(), c.filas);
}

// The same table as ExpresionesExactas: a case added to kExpresiones is run both as an answer and
// as a stored value.
INSTANTIATE_TEST_SUITE_P(Tabla, ExpresionesGuardadas, ::testing::ValuesIn(kExpresiones),
                         [](const auto& i) { return std::string(i.param.nombre); });

// --- values of a column ----------------------------------------------------------------------

struct CasoColumna {
  // Follows the same rules as in Expresion: unique in its table, with letters, digits and
  // underscores.
  const char* nombre;
  const char* sentencia;  // writes row @id + 10 of EXACTOS (or reads), @valor its argument
  // The literal given for @valor. A reading case that has no use for it compares with it
  // harmlessly, as in n <> 0 or id > 0, so that the statement still takes its argument.
  const char* valor;
  // Unlike in Expresion, this is the complete list: the failing cases here are inserts, so they
  // write "8115 3621" themselves.
  const char* errores;
  // Compared in every case, so "" demands that there be no error text.
  const char* texto;
  // @id is replaced as text before the read is sent: for the way with id 1, "id = @id + 10"
  // arrives as "id = 1 + 10".
  const char* lectura;  // what to read afterwards (@id stands for the row); "": the answer itself
  // One expectation for the three ways, so it cannot depend on the id. Empty means that the read
  // finds no row: the refused insert stored nothing.
  std::vector<std::vector<std::string>> esperada;
};

// Rows 100 to 104 hold values that differ in their last place; 200 onwards 1,000 cents and a
// hundred thousand million.
const CasoColumna kColumnas[] = {
    {"numeric_18_2_guardado", "insert into EXACTOS (id, n) values (@id + 10, @valor)", "123456789012345.67", "", "",
     "select n, n - 123456789012345.66, n + 0.01 from EXACTOS where id = @id + 10",
     {{"123456789012345.67", "0.01", "123456789012345.68"}}},
    {"numeric_18_2_actualizado", "update EXACTOS set n = n + @valor where id = @id", "123456789012345.66", "", "",
     "select n from EXACTOS where id = @id", {{"123456789012345.67"}}},
    {"money_maximo_guardado", "insert into EXACTOS (id, m) values (@id + 10, @valor)", "922337203685477.5807", "", "",
     "select m, convert(numeric(19,4), m), convert(numeric(19,4), m - convert(money, 0.0001)) from EXACTOS "
     "where id = @id + 10",
     {{"922337203685477.58", "922337203685477.5807", "922337203685477.5806"}}},
    {"money_minimo_guardado", "insert into EXACTOS (id, m) values (@id + 10, @valor)", "-922337203685477.5808", "", "",
     "select convert(numeric(19,4), m) from EXACTOS where id = @id + 10", {{"-922337203685477.5808"}}},
    {"money_en_una_variable", "declare @m money\nselect @m = convert(money, @valor) - convert(money, 0.0001)\n"
     "insert into EXACTOS (id, m) values (@id + 10, @m)", "922337203685477.5807", "", "",
     "select convert(numeric(19,4), m) from EXACTOS where id = @id + 10", {{"922337203685477.5806"}}},
    {"money_fuera_no_se_guarda", "insert into EXACTOS (id, m) values (@id + 10, @valor)", "922337203685477.5808",
     "8115 3621", kDesbordeMoney, "select m from EXACTOS where id = @id + 10", {}},
    {"smallmoney_fuera_no_se_guarda", "insert into EXACTOS (id, sm) values (@id + 10, @valor)", "-214748.3649",
     "8115 3621", kDesbordeSmallMoney, "select sm from EXACTOS where id = @id + 10", {}},
    {"numeric_38_guardado", "insert into EXACTOS (id, g) values (@id + 10, @valor)",
     "123456789012345678901234567890123456.78", "", "",
     "select g, g - 0.01 from EXACTOS where id = @id + 10",
     {{"123456789012345678901234567890123456.78", "123456789012345678901234567890123456.77"}}},
    {"numeric_5_2_fuera_no_se_guarda", "insert into EXACTOS (id, c) values (@id + 10, @valor)", "1234.567",
     "8115 3621", kDesbordeNumeric, "select c from EXACTOS where id = @id + 10", {}},
    {"numeric_5_2_redondeo_que_desborda", "insert into EXACTOS (id, c) values (@id + 10, @valor)", "999.995",
     "8115 3621", kDesbordeNumeric, "select c from EXACTOS where id = @id + 10", {}},
    {"numeric_5_2_ultimo_dentro", "insert into EXACTOS (id, c) values (@id + 10, @valor)", "-999.99", "", "",
     "select c from EXACTOS where id = @id + 10", {{"-999.99"}}},
    {"isnull_en_columna_estrecha", "insert into EXACTOS (id, c) select @id + 10, isnull(c, @valor) from EXACTOS "
     "where id = @id", "1234.567", "8115 3621", kDesbordeNumeric, "select c from EXACTOS where id = @id + 10", {}},
    {"coalesce_en_columna_estrecha", "insert into EXACTOS (id, c) select @id + 10, coalesce(c, @valor) from EXACTOS "
     "where id = @id", "1234.567", "8115 3621", kDesbordeNumeric, "select c from EXACTOS where id = @id + 10", {}},
    {"case_en_columna_estrecha", "insert into EXACTOS (id, c) select @id + 10, case when c is null then @valor "
     "else c end from EXACTOS where id = @id", "1234.567", "8115 3621", kDesbordeNumeric,
     "select c from EXACTOS where id = @id + 10", {}},
    {"igualdad_en_la_ultima_cifra", "select id from EXACTOS where n = @valor", "123456789012345.67", "", "", "",
     {{"101"}}},
    {"igualdad_con_texto_citado", "select id from EXACTOS where n = '123456789012345.67' and id > @valor", "0", "",
     "", "", {{"101"}}},
    {"mayor_que_texto_citado", "select id from EXACTOS where n > '123456789012345.66' and id > @valor order by n",
     "0", "", "", "", {{"101"}, {"102"}}},
    {"en_lista_de_textos_citados",
     "select id from EXACTOS where n in ('123456789012345.66', '123456789012345.68') and id > @valor order by id",
     "0", "", "", "", {{"100"}, {"102"}}},
    {"mayor_en_la_ultima_cifra", "select id from EXACTOS where n > @valor order by n", "123456789012345.66", "", "",
     "", {{"101"}, {"102"}}},
    {"orden_de_la_ultima_cifra", "select id from EXACTOS where id between 100 and 104 and n <> @valor order by n desc",
     "0", "", "", "", {{"102"}, {"101"}, {"100"}, {"104"}, {"103"}}},
    {"entre_en_la_ultima_cifra", "select id from EXACTOS where n between @valor and 123456789012345.67 order by id",
     "123456789012345.66", "", "", "", {{"100"}, {"101"}}},
    {"minimo_y_maximo", "select min(n), max(n), -max(n) from EXACTOS where id between 100 and 104 and n <> @valor", "0",
     "", "", "", {{"-123456789012345.67", "123456789012345.68", "-123456789012345.68"}}},
    {"funciones_de_un_decimal_largo", "select abs(n), round(n, 2), round(n, 1), str(n, 20, 2) from EXACTOS where id = 103 and n <> @valor",
     "0", "", "", "", {{"123456789012345.67", "-123456789012345.67", "-123456789012345.70", " -123456789012345.67"}}},
    {"producto_y_cociente_de_columnas", "insert into EXACTOS (id, n, p, k) values (@id + 10, 1000000, @valor, 100)",
     "98.765432", "", "", "select convert(varchar(60), n * p / k), round(n * p / k, 2, 1) from EXACTOS where id = @id + 10",
     {{"987654.320000000000000000", "987654.320000000000000000"}}},
    {"numeric_38_19_de_pocas_cifras", "insert into EXACTOS (id, l) values (@id + 10, @valor)", "987654.32", "", "",
     "select l, convert(varchar(40), l) from EXACTOS where id = @id + 10",
     {{"987654.3200000000000000000", "987654.3200000000000000000"}}},
    {"numeric_18_12_y_18_8", "insert into EXACTOS (id, f12, f8) values (@id + 10, @valor, 1234567890.12345)",
     "987654.32", "", "", "select f12, f8 from EXACTOS where id = @id + 10",
     {{"987654.320000000000", "1234567890.12345000"}}},
    {"float_en_variable_a_numeric", "declare @f float\nselect @f = @valor\ninsert into EXACTOS (id, g) values (@id + 10, @f)",
     "12345678901234567.89", "", "", "select g from EXACTOS where id = @id + 10", {{"12345678901234568.00"}}},
    {"suma_y_promedio_de_centavos", "select sum(n), avg(n), sum(m), avg(m) from EXACTOS where id >= 200 and n >= @valor",
     "0", "", "", "", {{"100000000000010.00", "99900099900.109890", "10.01", "0.01"}}},
};

// As for Expresion, failures show the case by its name.
std::ostream& operator<<(std::ostream& o, const CasoColumna& c) { return o << c.nombre; }

// The fixture holds no state; the table EXACTOS is created and filled anew in the test body for
// each case.
class ColumnasExactas : public ::testing::TestWithParam<CasoColumna> {};

// Fills EXACTOS, then runs the statement once in each way, checking its errors and then either a
// read of the table or the statement's own answer.
TEST_P(ColumnasExactas, ComoElServidor) {
  const CasoColumna& c = GetParam();
  auto srv = pruebas_servidor::CreeServidorFixture(std::string("columnas_exactas_") + c.nombre);
  auto s = srv->SesionAdministrador("marbo");
  // Rows 0 to 2 are the starting rows of the three ways and must be equal, which the update after
  // this batch ensures; column c stays null in them, and the isnull, coalesce and case cases rely
  // on that. Rows 200 to 1199 hold a cent each and row 1200 holds 100000000000000, so n adds up to
  // 100000000000010.00 over 1001 rows and averages 99900099900.109890, while m adds up to 10.01.
  ASSERT_EQ(Errores(s->EjecuteLote(
                "create table EXACTOS (id int not null, n numeric(18,2) null, m money null, sm smallmoney null, "
                "g numeric(38,2) null, c numeric(5,2) null, p numeric(9,6) null, k int null, l numeric(38,19) null, "
                "f12 numeric(18,12) null, f8 numeric(18,8) null, primary key (id))\n"
                "insert into EXACTOS (id, n) values (0, 0)\n"
                "insert into EXACTOS (id, n) values (1, 0.01)\n"
                "insert into EXACTOS (id, n) values (2, 0.01)\n"
                "insert into EXACTOS (id, n) values (100, 123456789012345.66)\n"
                "insert into EXACTOS (id, n) values (101, 123456789012345.67)\n"
                "insert into EXACTOS (id, n) values (102, 123456789012345.68)\n"
                "insert into EXACTOS (id, n) values (103, -123456789012345.67)\n"
                "insert into EXACTOS (id, n) values (104, 5)\n"
                "declare @i int\n"
                "set @i = 0\n"
                "while @i < 1000\n"
                "begin\n"
                "  insert into EXACTOS (id, n, m) values (200 + @i, 0.01, 0.01)\n"
                "  set @i = @i + 1\n"
                "end\n"
                "insert into EXACTOS (id, n, m) values (1200, 100000000000000, 0.01)")),
            "");
  // the first rows' cents: the update adds to them
  ASSERT_EQ(Errores(s->EjecuteLote("update EXACTOS set n = 0.01 where id < 3")), "");
  // id chooses both the way and the row. The ways share one table, so each writes its own rows:
  // updates touch 0, 1 and 2, inserts create 10, 11 and 12. Two ways with the same id would clash
  // on the primary key.
  for (int id = 0; id < 3; ++id) {
    SCOPED_TRACE(id);
    // For the updating case 0.01 + 123456789012345.66 must give 123456789012345.67 in each way's
    // row.
    const SalidaLote out = Corra(*s, kVias[id], std::string("columna_exacta_") + c.nombre, c.sentencia, c.valor, id);
    EXPECT_EQ(Errores(out), c.errores);
    EXPECT_EQ(TextoDelError(out), c.texto);
    // The read is a plain batch whichever way wrote the row, so a difference between ways comes
    // from the writing. With no lectura nothing is run and an empty answer stands in its place.
    const SalidaLote leida = *c.lectura ? s->EjecuteLote(Reemplace(c.lectura, "@id", std::to_string(id))) : SalidaLote();
    // Points into leida or out, so both have to outlive the comparison below.
    const ResultadoSql* r = pruebas_servidor::Primero(*c.lectura ? leida : out);
    // A refused insert still passes here, since its read answers a set without rows.
    ASSERT_NE(r, nullptr);
    EXPECT_EQ(r->Tabla(), c.esperada);
  }
}

// A case added to kColumnas is tried in the three ways without further code.
INSTANTIATE_TEST_SUITE_P(Tabla, ColumnasExactas, ::testing::ValuesIn(kColumnas),
                         [](const auto& i) { return std::string(i.param.nombre); });

// --- a folder written before decimals were exact ----------------------------------------------

// The earlier build kept every numeric and money value as an SQLite number (a double, or an
// integer when whole). Such a folder opens with the same amounts, and they add up exactly.
TEST(CarpetaAnterior, AbreConLosMismosMontos) {
  // Used twice, to create the server and to rebuild the path of its folder; the two must agree.
  const std::string nombre = "exactos_carpeta_anterior";
  {
    // The block ends the session and the server before SQLite opens the file directly, and before
    // a second server opens the same folder.
    auto srv = pruebas_servidor::CreeServidorFixture(nombre);
    auto s = srv->SesionAdministrador("marbo");
    // The table is created through the server, so that the server knows its columns and their
    // types when it opens the folder again. The rows are then written behind its back.
    ASSERT_EQ(Errores(s->EjecuteLote("create table MONTOS_PREVIOS (id int not null, n numeric(18,2) null, m money null, "
                                     "p numeric(9,4) null, primary key (id))")),
              "");
  }
  // Repeats the way the fixture names its folder, process id included. If the fixture changes that
  // name, this line has to follow.
  const std::filesystem::path base =
      std::filesystem::path(::testing::TempDir()) / ("servidor_" + nombre + "_" + std::to_string(::getpid()));
  // The database's file carries the name of the database the session uses.
  const std::filesystem::path archivo = base / "marbo.db";
  // sqlite3_open creates a file that does not exist, so a wrong path would otherwise show up later
  // as a missing table. Here it is reported with the path itself.
  ASSERT_TRUE(std::filesystem::exists(archivo)) << archivo;
  {
    // as the earlier build stored them: doubles rounded to their scale, integers when whole
    sqlite3* db = nullptr;
    // Opened with the SQLite library and not through a session, so the values do not pass through
    // the server's own conversion of decimals.
    ASSERT_EQ(sqlite3_open(archivo.c_str(), &db), SQLITE_OK);
    // The literals mix both forms: those with a point, such as 0.07 and 0.1, have no exact double,
    // and row 3 has whole numbers. Row 4 brings fifteen digits, about as many as a double can be
    // relied on to return.
    ASSERT_EQ(sqlite3_exec(db,
                           "insert into MONTOS_PREVIOS (id, n, m, p) values (1, 1234567890.12, 98765.4321, 12.3456);"
                           "insert into MONTOS_PREVIOS (id, n, m, p) values (2, 0.07, 0.1, 0.0001);"
                           "insert into MONTOS_PREVIOS (id, n, m, p) values (3, 150, -7, 3);"
                           "insert into MONTOS_PREVIOS (id, n, m, p) values (4, 9999999999999.99, 0.3, -0.5);",
                           nullptr, nullptr, nullptr),
              SQLITE_OK);
    // Closed before the server opens the folder, so that no second connection holds the file.
    sqlite3_close(db);
  }
  // Opens the folder that is already there, by its path, instead of asking the fixture for a
  // server.
  auto srv = Servidor::Abra(base.string());
  auto s = srv->SesionAdministrador("marbo");
  // Three result sets: the amounts one by one, their sums, and a count by equality. money is also
  // converted to numeric(19,4), because by itself it shows two decimals and would hide 98765.4321
  // behind 98765.43.
  const SalidaLote out = s->EjecuteLote(
      "select id, n, m, convert(numeric(19,4), m), p from MONTOS_PREVIOS order by id\n"
      "select sum(n), sum(m), sum(p) from MONTOS_PREVIOS\n"
      "select count(*) from MONTOS_PREVIOS where n = 0.07 and m = 0.1 and p = 0.0001");
  ASSERT_EQ(Errores(out), "");
  // If the third set exists so do the first two, so this one check covers the three reads below.
  ASSERT_NE(out.Resultado(2), nullptr);
  // Whole numbers come back with their column's scale: 150 as 150.00, -7 as -7.0000 and 3 as
  // 3.0000.
  EXPECT_EQ(out.Resultado(0)->Tabla(), (std::vector<std::vector<std::string>>{
                                           {"1", "1234567890.12", "98765.43", "98765.4321", "12.3456"},
                                           {"2", "0.07", "0.10", "0.1000", "0.0001"},
                                           {"3", "150.00", "-7.00", "-7.0000", "3.0000"},
                                           {"4", "9999999999999.99", "0.30", "0.3000", "-0.5000"}}));
  // The sum of m is 98765.4321 + 0.1 - 7 + 0.3 = 98758.8321, shown as 98758.83; that of p is
  // 12.3456 + 0.0001 + 3 - 0.5 = 14.8457.
  EXPECT_EQ(out.Resultado(1)->Tabla(),
            (std::vector<std::vector<std::string>>{{"10001234568040.18", "98758.83", "14.8457"}}));
  // Row 2 is found only if its three amounts equal the decimal literals exactly; a leftover of the
  // double behind 0.07 or 0.1 would make the count 0.
  EXPECT_EQ(out.Resultado(2)->Tabla(), (std::vector<std::vector<std::string>>{{"1"}}));
}

}  // namespace numericos_exactos_test_cpp
