// A number outside its integer type is the server's error, never a value: convert, cast, isnull,
// coalesce, case, arithmetic and a store check tinyint (0 to 255), smallint, int and bigint, and
// answer 220 (an int too big for the type), 8115 (a larger number or an expression) or 244/248
// (a text); bit takes any number but 0 as 1 and no arithmetic (8117). Text is counted one byte a
// character, as the server's single-byte character set counts it. Each case runs as a batch, from
// a procedure written in C++ and from one written as Transact-SQL.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "server/Servidor.h"
#include "server/tests/Fixture.h"
#include "server/tests/Vias.h"

namespace rangos_enteros_test_cpp {

using namespace servidor;
using namespace pruebas_servidor;

// One row of the table: a statement, the literal it is tried with, and all that the server must
// answer, the same by each of the three ways. Rows are filled by position, so a new field has to
// go at the end with a default, as `tipo` does, or every row of kCasos shifts.
struct Caso {
  const char* nombre;
  const char* sentencia;  // reads or writes row @id (or @id + 10) of RANGOS
  const char* valor;      // the literal for @valor
  // Needed where the outcome hangs on the type of the literal itself: `i + 1` overflows as int
  // plus int, while an untyped argument would leave the type of the sum open.
  bool escrito;           // procedures too get the value written in (an argument has no type)
  // Numbers in the order they are raised, parted by a blank. A failed insert or update expects
  // 3621 after its own error ("220 3621"); a failed select expects its own error alone.
  const char* errores;    // as the server answers
  const char* texto;      // the first error's text, "" when there is none
  // After a refused write this read proves that nothing was stored: the refused insert of 300 must
  // leave a count of 0 at @id + 10, and the refused update of `s` must still read as null, shown
  // as -1.
  const char* lectura;    // what to read afterwards (@id stands for the row); "": the answer itself
  // Values as text, one for each column. Empty asks for no result set at all, which is not the
  // same as a result set without rows.
  std::vector<std::string> fila;  // the first row read, empty when there is none
  const char* tipo = "";  // the type of the answer's first column, when it is checked
};

// Shared by the cases that bring 300 to a tinyint, whether by cast, isnull or coalesce, shown or
// stored: each must give the same text.
const char* const k220Tinyint300 = "Arithmetic overflow error for data type tinyint, value = 300.";
// Shared by conversions and arithmetic alike, since both report a result that int cannot hold with
// this one text, which names no value.
const char* const k8115Int = "Arithmetic overflow error converting expression to data type int.";

// Values sit on both sides of a limit where they can. 65536 * 32768 is 2147483648, one more than
// int holds; -i - 2 is -2147483649, one less than its lowest, where -i - 1 would still fit. `i - 1
// + 1` passes because it goes from left to right and never exceeds the limit. The sum over `id >=
// 0` takes the three rows together, 6442450941, as one row alone would fit. A decimal is cut
// before it is checked, so 255.9 gives 255, but 256.5 is refused with 8115 and not 220.
const Caso kCasos[] = {
    // each type's last value in and first value out
    {"tinyint_ultimo", "select convert(tinyint, @valor)", "255", false, "", "", "", {"255"}, "tinyint"},
    {"tinyint_primero_fuera", "select convert(tinyint, @valor)", "256", false, "220", "Arithmetic overflow error for "
     "data type tinyint, value = 256.", "", {}},
    {"tinyint_300", "select cast(@valor as tinyint)", "300", false, "220", k220Tinyint300, "", {}},
    {"tinyint_cero", "select convert(tinyint, @valor)", "0", false, "", "", "", {"0"}, "tinyint"},
    {"tinyint_negativo", "select convert(tinyint, @valor)", "-1", false, "220", "Arithmetic overflow error for data "
     "type tinyint, value = -1.", "", {}},
    {"smallint_ultimo", "select convert(smallint, @valor)", "32767", false, "", "", "", {"32767"}, "smallint"},
    {"smallint_primero_fuera", "select convert(smallint, @valor)", "32768", false, "220", "Arithmetic overflow error "
     "for data type smallint, value = 32768.", "", {}},
    {"smallint_menor", "select convert(smallint, @valor)", "-32768", false, "", "", "", {"-32768"}, "smallint"},
    {"smallint_bajo_el_menor", "select convert(smallint, @valor)", "-32769", false, "220", "Arithmetic overflow error "
     "for data type smallint, value = -32769.", "", {}},
    {"smallint_70000", "select convert(smallint, @valor)", "70000", false, "220", "Arithmetic overflow error for data "
     "type smallint, value = 70000.", "", {}},
    {"int_ultimo", "select convert(int, @valor)", "2147483647", false, "", "", "", {"2147483647"}, "int"},
    {"int_primero_fuera", "select convert(int, @valor)", "2147483648", false, "8115", k8115Int, "", {}},
    {"int_menor", "select convert(int, @valor)", "-2147483648", false, "", "", "", {"-2147483648"}, "int"},
    {"int_bajo_el_menor", "select convert(int, @valor)", "-2147483649", false, "8115", k8115Int, "", {}},
    {"int_3000000000", "select convert(int, @valor)", "3000000000", false, "8115", k8115Int, "", {}},
    {"bigint_ultimo", "select convert(bigint, @valor)", "9223372036854775807", true, "", "", "",
     {"9223372036854775807"}, "bigint"},
    {"bigint_primero_fuera", "select convert(bigint, @valor)", "9223372036854775808", true, "8115",
     "Arithmetic overflow error converting expression to data type bigint.", "", {}},
    {"bigint_menor", "select convert(bigint, @valor)", "-9223372036854775808", true, "", "", "",
     {"-9223372036854775808"}, "bigint"},
    {"bigint_dentro_de_int", "select convert(bigint, @valor) * 2", "3000000000", false, "", "", "", {"6000000000"},
     "bigint"},
    {"decimal_que_trunca_dentro", "select convert(tinyint, @valor)", "255.9", false, "", "", "", {"255"}, "tinyint"},
    {"decimal_fuera", "select convert(tinyint, @valor)", "256.5", false, "8115", "Arithmetic overflow error "
     "converting expression to data type tinyint.", "", {}},
    {"texto_fuera_de_tinyint", "select convert(tinyint, @valor)", "'300'", false, "244", "The conversion of the varchar "
     "value '300' overflowed a tinyint column. Use a larger integer column.", "", {}},
    {"texto_fuera_de_int", "select convert(int, @valor)", "'3000000000'", false, "248", "The conversion of the varchar "
     "value '3000000000' overflowed an int column.", "", {}},
    {"flotante_fuera", "select convert(smallint, convert(float, @valor))", "40000.5", false, "232", "Arithmetic "
     "overflow error for type smallint, value = 40000.500000.", "", {}},
    // isnull, coalesce and case, shown and stored
    {"isnull_al_tipo_del_primero", "select isnull(t, @valor) from RANGOS where id = @id", "300", false, "220",
     k220Tinyint300, "", {}},
    {"isnull_que_cabe", "select isnull(t, @valor) from RANGOS where id = @id", "255", false, "", "", "", {"255"},
     "tinyint"},
    {"isnull_guardado_en_tinyint", "insert into RANGOS (id, t) select @id + 10, isnull(t, @valor) from RANGOS "
     "where id = @id", "300", false, "220 3621", k220Tinyint300, "select count(*) from RANGOS where id = @id + 10",
     {"0"}},
    {"coalesce_guardado_en_tinyint", "insert into RANGOS (id, t) select @id + 10, coalesce(t, @valor) from RANGOS "
     "where id = @id", "300", false, "220 3621", k220Tinyint300, "select count(*) from RANGOS where id = @id + 10",
     {"0"}},
    {"case_guardado_en_smallint", "update RANGOS set s = case when s is null then @valor else 0 end where id = @id",
     "32768", false, "220 3621", "Arithmetic overflow error for data type smallint, value = 32768.",
     "select isnull(s, -1) from RANGOS where id = @id", {"-1"}},
    {"negativo_guardado_en_tinyint", "update RANGOS set t = @valor where id = @id", "-1", false, "220 3621",
     "Arithmetic overflow error for data type tinyint, value = -1.", "select isnull(t, 7) from RANGOS where id = @id",
     {"7"}},
    {"guardado_que_cabe", "insert into RANGOS (id, t, s) select @id + 10, isnull(t, @valor), coalesce(s, @valor) "
     "from RANGOS where id = @id", "255", false, "", "", "select t, s from RANGOS where id = @id + 10", {"255", "255"}},
    // arithmetic answers in its type, which the result must fit
    {"suma_de_int_que_desborda", "select i + @valor from RANGOS where id = @id", "1", true, "8115", k8115Int, "", {}},
    {"resta_de_int_que_desborda", "select -i - @valor from RANGOS where id = @id", "2", true, "8115", k8115Int, "",
     {}},
    {"producto_de_int_que_desborda", "select 65536 * @valor", "32768", true, "8115", k8115Int, "", {}},
    {"suma_de_int_al_limite", "select i - 1 + @valor from RANGOS where id = @id", "1", true, "", "", "",
     {"2147483647"}, "int"},
    {"suma_de_int_guardada", "update RANGOS set i = i + @valor where id = @id", "1", false, "8115 3621", k8115Int,
     "select i from RANGOS where id = @id", {"2147483647"}},
    {"suma_de_enteros_que_desborda", "select sum(i) from RANGOS where id >= @valor", "0", true, "8115", k8115Int, "",
     {}},
    {"texto_comparado_fuera_de_int", "select count(*) from RANGOS where i = @valor", "'3000000000'", true, "248",
     "The conversion of the varchar value '3000000000' overflowed an int column.", "", {}},
    {"suma_de_bigint", "select convert(bigint, i) + @valor from RANGOS where id = @id", "1", true, "", "", "",
     {"2147483648"}, "bigint"},
    {"suma_de_bigint_que_desborda", "select convert(bigint, 9223372036854775807) + @valor", "1", true, "8115",
     "Arithmetic overflow error converting expression to data type bigint.", "", {}},
    // bit: any number but 0 is 1, and no arithmetic
    {"bit_de_cinco", "select convert(bit, @valor)", "5", false, "", "", "", {"1"}, "bit"},
    {"bit_de_negativo", "select convert(bit, @valor)", "-1", false, "", "", "", {"1"}, "bit"},
    {"bit_de_medio", "select convert(bit, @valor)", "0.5", false, "", "", "", {"1"}, "bit"},
    {"bit_de_cero", "select convert(bit, @valor)", "0", false, "", "", "", {"0"}, "bit"},
    {"bit_guardado", "update RANGOS set b = @valor where id = @id", "7", false, "", "",
     "select b from RANGOS where id = @id", {"1"}},
    {"bit_mas_bit", "select convert(bit, 1) + convert(bit, @valor)", "1", true, "8117",
     "Operand data type bit is invalid for add operator.", "", {}},
    {"bit_menos_bit", "select convert(bit, 1) - convert(bit, @valor)", "1", true, "8117",
     "Operand data type bit is invalid for subtract operator.", "", {}},
    {"bit_por_bit", "select convert(bit, 1) * convert(bit, @valor)", "1", true, "8117",
     "Operand data type bit is invalid for multiply operator.", "", {}},
    {"bit_entre_bit", "select convert(bit, 1) / convert(bit, @valor)", "1", true, "8117",
     "Operand data type bit is invalid for divide operator.", "", {}},
    {"bit_modulo_bit", "select convert(bit, 1) % convert(bit, @valor)", "1", true, "8117",
     "Operand data type bit is invalid for modulo operator.", "", {}},
    {"bit_negado", "select -convert(bit, @valor)", "1", true, "8117", "Operand data type bit is invalid for minus "
     "operator.", "", {}},
    {"suma_de_bits", "select sum(b) from RANGOS where id = @id", "1", true, "8117", "Operand data type bit is invalid "
     "for sum operator.", "", {}},
    {"bit_con_entero", "select convert(bit, 1) + @valor", "1", true, "", "", "", {"2"}, "int"},
    // text: one byte a character, as the 8152 rule counts it
    {"datalength_de_acentos", "select len(convert(varchar(10), @valor)), datalength(convert(varchar(10), @valor))",
     "'ñá'", false, "", "", "", {"2", "2"}, "int"},
    {"datalength_de_char", "select datalength(convert(char(4), @valor))", "'ñá'", false, "", "", "", {"4"}, "int"},
    {"acentos_que_caben", "update RANGOS set v2 = @valor where id = @id", "'ñá'", false, "", "",
     "select v2, datalength(v2) from RANGOS where id = @id", {"ñá", "2"}},
    {"acentos_que_no_caben", "update RANGOS set v2 = @valor where id = @id", "'ñáé'", false, "8152 3621",
     "String or binary data would be truncated.", "select v2 from RANGOS where id = @id", {"AA"}},
};

// Lets gtest print a failing parameter by its name instead of dumping the bytes of the struct. It
// has to stay in the namespace of Caso, where argument-dependent lookup finds it.
std::ostream& operator<<(std::ostream& o, const Caso& c) { return o << c.nombre; }

class RangosEnteros : public ::testing::TestWithParam<Caso> {};

// Builds a server and its table for the case, then runs the statement three times, by a different
// way and on a different row each time, and compares errors, text, first row and type with the
// same expectations.
TEST_P(RangosEnteros, ComoElServidor) {
  const Caso& c = GetParam();
  auto srv = CreeServidorFixture(std::string("rangos_") + c.nombre);
  auto s = srv->SesionAdministrador("marbo");
  std::string filas;
  // One row for each way, so that what one pass writes is not what the next one reads. `t` and `s`
  // are left out and stay null, which makes isnull, coalesce and case reach @valor; `i` is the top
  // of int, so adding 1 overflows; 'AA' is what a refused text must leave in place.
  for (int id = 0; id < 3; ++id)
    filas += "insert into RANGOS (id, i, b, v2) values (" + std::to_string(id) + ", 2147483647, 1, 'AA')\n";
  // Fatal, because without the table every later check would fail for a reason that is not its
  // own.
  ASSERT_EQ(Errores(s->EjecuteLote("create table RANGOS (id int not null, t tinyint null, s smallint null, "
                                   "i int null, b bit null, v2 varchar(2) null, primary key (id))\n" + filas)),
            "");
  // `id` is both the row's key and the index into kVias, so this loop and the one that fills the
  // table must keep the same bound. Inserting cases write to `@id + 10`, that is 10, 11 and 12,
  // clear of rows 0 to 2 and of one another.
  for (int id = 0; id < 3; ++id) {
    // Adds the index to any failure below, the only sign of which way went wrong.
    SCOPED_TRACE(id);
    const Via via = kVias[id];
    // With `escrito`, a procedure gets "select i + 1 from RANGOS where id = @id" in place of
    // "select i + @valor ..."; @id is left for Corra, which is handed the row. A plain batch keeps
    // @valor whatever the flag says.
    const std::string sentencia = c.escrito && via != Via::Lote ? Reemplace(c.sentencia, "@valor", c.valor) : c.sentencia;
    const SalidaLote out = Corra(*s, via, c.nombre, sentencia, c.valor, id);
    EXPECT_EQ(Errores(out), c.errores);
    // Only the first error's text is compared: for "220 3621" that of 220.
    EXPECT_EQ(TextoDelError(out), c.texto);
    // Runs as a batch of its own once the statement is over. The replacement is textual: for row
    // 1, `@id + 10` becomes `1 + 10` and the server does the sum.
    const SalidaLote leida = *c.lectura ? s->EjecuteLote(Reemplace(c.lectura, "@id", std::to_string(id))) : SalidaLote();
    // `r` is used until the pass ends, so both outputs are kept in locals; taking it from a
    // temporary could leave it dangling.
    const ResultadoSql* r = Primero(*c.lectura ? leida : out);
    // The expected failure of a select ends here: not even an empty result set may come back. The
    // loop then goes on with the next way.
    if (c.fila.empty()) {
      EXPECT_EQ(r, nullptr);
      continue;
    }
    // Fatal, since `r` is dereferenced next; it ends the whole test, so the remaining ways are not
    // tried.
    ASSERT_NE(r, nullptr);
    const auto tabla = r->Tabla();
    // A table without rows becomes an empty row, which cannot equal `fila` here, so the check
    // fails instead of indexing past the end.
    EXPECT_EQ(tabla.empty() ? std::vector<std::string>() : tabla[0], c.fila);
    // Values are compared as text, so 2147483648 would look the same as a bigint or as a decimal;
    // only the type tells them apart.
    if (*c.tipo) {
      ASSERT_FALSE(r->tipos.empty());
      EXPECT_EQ(NombreTipo(r->tipos[0]), c.tipo);
    }
  }
}

// `nombre` becomes part of the test's name, and gtest accepts only letters, digits and underscores
// there, without repeats. A new case needs a name that keeps to this, accents excluded.
INSTANTIATE_TEST_SUITE_P(Tabla, RangosEnteros, ::testing::ValuesIn(kCasos),
                         [](const auto& i) { return std::string(i.param.nombre); });

}  // namespace rangos_enteros_test_cpp
