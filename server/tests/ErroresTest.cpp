// The server's messages: numbers, severities and texts; how a failing statement ends its batch;
// procedures (arguments by name and position, defaults, several result sets, their messages);
// row versions; exact decimal sums.
#include <gtest/gtest.h>

#include "server/tests/Fixture.h"

namespace errores_test_cpp {

using namespace servidor;
using pruebas_servidor::CreeServidorFixture;

// gtest builds a new object of this class for each test, so a row one test writes is gone in the
// next. Most statements reach their tables by a qualified name such as marbo..CEBANCAN, because
// the session starts in master.
class Errores : public ::testing::Test {
 protected:
  void SetUp() override {
    // The name, and so the folder, is the same for every test here; CreeServidorFixture empties
    // that folder and copies the template into it again before opening it.
    srv_ = CreeServidorFixture("errores");
    s_ = srv_->SesionAdministrador("master");
  }
  SalidaLote Corra(const std::string& sql) { return s_->EjecuteLote(sql); }
  // Message numbers in the order they came, informational ones (number 0) included. Comparing the
  // whole list makes an extra message fail the test, which Primero alone would not notice.
  static std::vector<long> Numeros(const SalidaLote& s) {
    std::vector<long> v;
    for (const auto& m : s.Mensajes()) v.push_back(m.numero);
    return v;
  }
  // Returns by value, so a test can hand it the temporary that Corra returns. With no messages it
  // gives a default MensajeSql, and the test fails on a comparison instead of reading the front of
  // an empty vector.
  static MensajeSql Primero(const SalidaLote& s) {
    auto v = s.Mensajes();
    return v.empty() ? MensajeSql{} : v.front();
  }
  // Declared before s_ because members are destroyed in reverse order: the session goes first,
  // while its server is still held.
  std::shared_ptr<Servidor> srv_;
  std::unique_ptr<Sesion> s_;
};

// The text ends where an operand is due, so the message quotes the last symbol read. Even a batch
// that does not parse yields one element, marked as failed.
TEST_F(Errores, SintaxisCercaDeUnSimbolo) {
  auto out = Corra("select 1 +");
  const MensajeSql m = Primero(out);
  EXPECT_EQ(m.numero, 102);
  EXPECT_EQ(m.severidad, 15);
  EXPECT_EQ(m.texto, "Incorrect syntax near '+'.");
  ASSERT_EQ(out.elementos.size(), 1u);
  EXPECT_TRUE(out.elementos[0].fallo);
}

// A reserved word in the wrong place has its own number, 156, and a text that says "the keyword";
// other words and symbols give 102.
TEST_F(Errores, SintaxisCercaDeUnaPalabraReservada) {
  const MensajeSql m = Primero(Corra("select from marbo..CEBANCAN"));
  EXPECT_EQ(m.numero, 156);
  EXPECT_EQ(m.texto, "Incorrect syntax near the keyword 'from'.");
}

// "form" is no reserved word, so the misspelt "from" is reported as 102 with the word quoted, in
// contrast to the 156 above.
TEST_F(Errores, SintaxisPalabraDesconocida) {
  const MensajeSql m = Primero(Corra("select * form marbo..CEBANCAN"));
  EXPECT_EQ(m.numero, 102);
  EXPECT_EQ(m.texto, "Incorrect syntax near 'form'.");
}

// The quote opened before abc runs to the end of the text, which is 105 and not the general 102.
TEST_F(Errores, ComillaSinCerrar) {
  const MensajeSql m = Primero(Corra("select 'abc from marbo..CEBANCAN"));
  EXPECT_EQ(m.numero, 105);
  EXPECT_EQ(m.severidad, 15);
}

// The message repeats the name as the statement wrote it, with the owner left empty between the
// two dots.
TEST_F(Errores, ObjetoInvalido) {
  const MensajeSql m = Primero(Corra("select * from marbo..NOEXISTE"));
  EXPECT_EQ(m.numero, 208);
  EXPECT_EQ(m.severidad, 16);
  EXPECT_EQ(m.texto, "Invalid object name 'marbo..NOEXISTE'.");
}

TEST_F(Errores, ColumnaInvalida) {
  const MensajeSql m = Primero(Corra("select nada from marbo..CEBANCAN"));
  EXPECT_EQ(m.numero, 207);
  EXPECT_EQ(m.severidad, 16);
  EXPECT_EQ(m.texto, "Invalid column name 'nada'.");
}

// Both CETITULO and CEOPENDI have a val_fa column. The join columns carry their aliases, so the
// bare val_fa is what raises 209.
TEST_F(Errores, ColumnaAmbigua) {
  EXPECT_EQ(Primero(Corra("select val_fa from marbo..CETITULO c, marbo..CEOPENDI o where c.num_ope = o.num_ope")).numero, 209);
}

TEST_F(Errores, ProcedimientoNoExiste) {
  const MensajeSql m = Primero(Corra("exec marbo..sp_no_existe 1"));
  EXPECT_EQ(m.numero, 2812);
  EXPECT_EQ(m.severidad, 16);
  EXPECT_EQ(m.texto, "Could not find stored procedure 'marbo..sp_no_existe'.");
}

// A duplicate key is a run-time error: 2601 tells the cause, 3621 that the statement ended, and
// the batch goes on. The fixture has 4 banks, BCR among them, so a count of 4 afterwards shows
// that the insert stored nothing.
TEST_F(Errores, LlaveDuplicadaTerminaSoloSuSentencia) {
  auto out = Corra("insert into marbo..CEBANCAN values ('BCR', 'otra vez')\r\nselect count(*) from marbo..CEBANCAN");
  EXPECT_EQ(Numeros(out), (std::vector<long>{2601, 3621}));
  const MensajeSql m = Primero(out);
  EXPECT_EQ(m.severidad, 14);
  ASSERT_EQ(out.elementos.size(), 2u);
  EXPECT_TRUE(out.elementos[0].fallo);
  // Checked with ASSERT because the next line follows the pointer; an EXPECT would go on and read
  // through null.
  ASSERT_NE(out.elementos[1].resultado, nullptr);
  EXPECT_EQ(out.elementos[1].resultado->Valor(0, 0), "4");
}

// The message gives the table its full name, marbo.dbo.CEBANCAN, although the statement left the
// owner out. As with the duplicate key, 3621 follows the error.
TEST_F(Errores, NuloEnColumnaNoNula) {
  auto out = Corra("insert into marbo..CEBANCAN (nem_ban, des_ban) values (null, 'x')");
  EXPECT_EQ(Numeros(out), (std::vector<long>{515, 3621}));
  EXPECT_EQ(Primero(out).texto,
            "Cannot insert the value NULL into column 'nem_ban', table 'marbo.dbo.CEBANCAN'; column does not allow nulls. INSERT fails.");
}

// The second statement has a literal shaped like a date whose month is 13 and day 45. It must
// raise 241 where it meets the datetime column, not just match no rows and count 0.
TEST_F(Errores, ConversionDeFecha) {
  auto out = Corra("select convert(datetime, 'no es fecha')");
  EXPECT_EQ(Primero(out).numero, 241);
  EXPECT_EQ(Primero(Corra("select count(*) from custodia..INT_INSTRUCCION where fecha = '2024-13-45'")).numero, 241);
}

TEST_F(Errores, ConversionDeEntero) {
  const MensajeSql m = Primero(Corra("select convert(int, 'abc')"));
  EXPECT_EQ(m.numero, 245);
  EXPECT_EQ(m.texto, "Conversion failed when converting the varchar value 'abc' to data type int.");
}

// An unknown column is found before anything runs, so the valid update in front of it must not run
// either. Compare LlaveDuplicadaTerminaSoloSuSentencia, where the error comes while running and
// the other statement still works.
TEST_F(Errores, ErrorDeCompilacionDetieneTodoElLote) {
  auto out = Corra("update marbo..CEBANCAN set des_ban = 'cambiado'\r\nselect nada from marbo..CEBANCAN");
  EXPECT_EQ(Numeros(out), (std::vector<long>{207}));
  // Zero rows with the new text prove that the update did not happen; the 207 alone would not show
  // it.
  auto r = Corra("select count(*) from marbo..CEBANCAN where des_ban = 'cambiado'");
  EXPECT_EQ(r.Resultado()->Valor(0, 0), "0");
}

// Runs one error found before execution and one raised during it, then a plain select on the same
// session. BCR must still carry its fixture text and not 'x', and no earlier message may show up
// in the new output.
TEST_F(Errores, LaConexionSigueUsable) {
  Corra("select nada from marbo..CEBANCAN");
  Corra("insert into marbo..CEBANCAN values ('BCR', 'x')");
  auto out = Corra("select des_ban from marbo..CEBANCAN where nem_ban = 'BCR'");
  EXPECT_TRUE(out.Mensajes().empty());
  EXPECT_EQ(out.Resultado()->Valor(0, 0), "Banco de Costa Rica");
}

// A variable read or set must be declared in the batch; nothing of the batch runs.
TEST_F(Errores, VariableNoDeclarada) {
  // The last text starts with a valid select 1. Its result must not arrive, so the check covers
  // the whole batch before the first statement runs.
  for (const char* sql : {"select @nada", "set @nada = 1", "select @nada = 1", "select 1\nselect @nada = 1 + 1"}) {
    const auto out = Corra(sql);
    const MensajeSql m = Primero(out);
    EXPECT_EQ(m.numero, 137) << sql;
    EXPECT_EQ(m.severidad, 15) << sql;
    EXPECT_EQ(m.texto, "Must declare the scalar variable \"@nada\".") << sql;
    EXPECT_EQ(out.Resultado(), nullptr) << sql;
  }
  // Once declared in the same batch, the variable can be set and read in its own assignment, and
  // neither select sends a message.
  EXPECT_EQ(Numeros(Corra("declare @x int set @x = 1 select @x = @x + 1")), std::vector<long>{});
}

// A block holds at least one statement, as the server parses it.
TEST_F(Errores, BloqueVacio) {
  // The while has a false condition and its body would not run, yet it is refused too: the block
  // is judged when parsed, not when reached. The select 1 after it must give no result either.
  for (const char* sql : {"begin end", "if 1 = 1 begin end", "begin ; end", "while 1 = 0 begin end select 1"}) {
    const auto out = Corra(sql);
    EXPECT_EQ(Primero(out).numero, 156) << sql;
    EXPECT_EQ(Primero(out).texto, "Incorrect syntax near the keyword 'end'.") << sql;
    EXPECT_EQ(out.Resultado(), nullptr) << sql;
  }
  EXPECT_EQ(Numeros(Corra("begin select 1 end")), std::vector<long>{});
}

TEST_F(Errores, BaseNoExiste) {
  const MensajeSql m = Primero(Corra("use noexiste"));
  EXPECT_EQ(m.numero, 911);
}

// The fixture holds instructions 5, 6 and 7; the row with 5 makes the divisor 5 - 5 = 0. Without
// that row the statement would raise nothing.
TEST_F(Errores, DivisionPorCero) { EXPECT_EQ(Primero(Corra("select 1 / (instruccion - 5) from custodia..INT_INSTRUCCION")).numero, 8134); }

// --- procedures ---------------------------------------------------------------------------------

TEST_F(Errores, ProcedimientoConArgumentosNombradosYRellenos) {
  // The blanks before the first equals sign are deliberate input. @operacion and @llamada are not
  // sent and take their defaults, 1 and 'e'; @llave is sent as an explicit null, which the
  // procedure turns into 9. Hence the row 9, e.
  auto out = Corra("execute custodia..sp_INT_AgregaDetalleCompra @cuenta    = '001',@subcuenta='002',@monto=100,@llave=null");
  ASSERT_NE(out.Resultado(), nullptr);
  EXPECT_EQ(out.Resultado()->Tabla(), (std::vector<std::vector<std::string>>{{"9", "e"}}));
  EXPECT_EQ(out.Resultado()->nombres, (std::vector<std::string>{"llave", "llamada"}));
}

// Style 112 writes the date as yyyymmdd. Both values come from the clock that the fixture stops at
// 2024-03-05 14:07:09, so the exact texts can be compared.
TEST_F(Errores, ProcedimientoPosicional) {
  auto out = Corra("exec marbo..sp_CUST_fecha_hora 112");
  EXPECT_EQ(out.Resultado()->Tabla(), (std::vector<std::vector<std::string>>{{"20240305", "14:07:09"}}));
}

// A procedure name that opens the batch is run without the word exec. Instruction 5 exists, so the
// update touches a row and the procedure answers with its "0" row.
TEST_F(Errores, ProcedimientoSinExecAbreElLote) {
  auto out = Corra("custodia..sp_INT_AnulaInstruccion @llamada='e', @instruccion=5, @usuario='ANA'");
  ASSERT_NE(out.Resultado(), nullptr);
  EXPECT_EQ(out.Resultado()->Valor(0, 0), "0");
}

// The arguments are spread over CRLF lines with the commas in front. The amount comes with leading
// zeros, 000000000001000.00, and reads back from the numeric(18,2) column as 1000.00.
TEST_F(Errores, ProcedimientoUnArgumentoPorLinea) {
  auto out = Corra("execute custodia..sp_INT_AgregaDetalleCompra\r\n @cuenta='001'\r\n,@subcuenta='002'\r\n,@monto=000000000001000.00\r\n,@llave=4\r\n,@operacion=7");
  EXPECT_EQ(out.Resultado()->Tabla(), (std::vector<std::vector<std::string>>{{"4", "e"}}));
  auto r = Corra("select monto from custodia..INT_DETALLE_COMPRAS_TMP where llave = 4");
  EXPECT_EQ(r.Resultado()->Valor(0, 0), "1000.00");
}

// The first three values fill @cuenta, @subcuenta and @monto by position. The named ones that
// follow need not keep the declared order: @llamada comes before @llave here.
TEST_F(Errores, ProcedimientoMixto) {
  auto out = Corra("exec custodia..sp_INT_AgregaDetalleCompra '003', '004', 5.5 ,@llamada = 'x' ,@llave = 3");
  EXPECT_EQ(out.Resultado()->Tabla(), (std::vector<std::vector<std::string>>{{"3", "x"}}));
}

// The unqualified name is looked up in the database that the use of this same batch has just
// selected, since the session itself started in master. The value is '1' + 'EMP' + 'SUC'.
TEST_F(Errores, ProcedimientoDeLaBaseActual) {
  auto out = Corra("use seguridad\r\nexecute sp_cuales_terminales 'EMP','SUC'");
  ASSERT_NE(out.Resultado(), nullptr);
  EXPECT_EQ(out.Resultado()->Valor(0, 0), "1EMPSUC");
  EXPECT_EQ(out.Resultado()->nombres[0], "terminal");
}

// After PRODUCCION is declared as a linked server, a four-part name answers with the result of the
// local seguridad procedure. A server name not on that list gives 7202.
TEST_F(Errores, ServidorEnlazado) {
  srv_->FijeServidoresEnlazados({"PRODUCCION"});
  auto out = Corra("PRODUCCION.seguridad..sp_cuales_terminales 'EMP','SUC'");
  ASSERT_NE(out.Resultado(), nullptr);
  EXPECT_EQ(out.Resultado()->Valor(0, 0), "1EMPSUC");
  EXPECT_EQ(Primero(Corra("OTRO.seguridad..sp_cuales_terminales 'EMP','SUC'")).numero, 7202);
}

// The fixture registers no sp_who in marbo, yet the call made from there must find one. The second
// call shows that the sp_ prefix alone is not enough: an unknown name is still 2812.
TEST_F(Errores, ProcedimientoSpDeMaster) {
  auto out = Corra("use marbo\r\nexec sp_who");
  EXPECT_NE(out.Resultado(), nullptr);
  EXPECT_EQ(Primero(Corra("use marbo\r\nexec sp_no_hay")).numero, 2812);
}

// sp_CUST_fecha_hora takes one required parameter, @estilo. Sending just @nada leaves it out as
// well, but the unknown name is what gets reported first (8145, not 201). Two values for one
// parameter give 8144.
TEST_F(Errores, ParametroFaltanteYDesconocido) {
  EXPECT_EQ(Primero(Corra("exec marbo..sp_CUST_fecha_hora")).numero, 201);
  EXPECT_EQ(Primero(Corra("exec marbo..sp_CUST_fecha_hora @nada = 1")).numero, 8145);
  EXPECT_EQ(Primero(Corra("exec marbo..sp_CUST_fecha_hora 1, 2")).numero, 8144);
}

// Result sets are counted from 0 and keep the order in which the procedure sent them: its own row,
// then the 4 banks. The message sent between them carries the procedure's name without its
// database.
TEST_F(Errores, VariosResultadosYMensajes) {
  auto out = Corra("exec marbo..sp_varios");
  ASSERT_NE(out.Resultado(1), nullptr);
  EXPECT_EQ(out.Resultado(0)->Valor(0, 0), "1");
  EXPECT_EQ(out.Resultado(1)->Filas(), 4u);
  EXPECT_EQ(Numeros(out), (std::vector<long>{0}));
  EXPECT_EQ(out.Mensajes()[0].texto, "aviso del procedimiento");
  EXPECT_EQ(out.Mensajes()[0].procedimiento, "sp_varios");
}

// No instruction 99 exists, so the update touches no row and the procedure sends message 50001 and
// returns before its answer row. Severity 16 marks the batch element as failed, and no result set
// arrives.
TEST_F(Errores, RaiserrorDelProcedimiento) {
  auto out = Corra("exec custodia..sp_INT_AnulaInstruccion 'e', 99");
  const MensajeSql m = Primero(out);
  EXPECT_EQ(m.numero, 50001);
  EXPECT_EQ(m.severidad, 16);
  EXPECT_EQ(m.procedimiento, "sp_INT_AnulaInstruccion");
  EXPECT_EQ(out.Resultado(), nullptr);
  ASSERT_EQ(out.elementos.size(), 1u);
  EXPECT_TRUE(out.elementos[0].fallo);
}

// A raiserror that gives a text and no number is reported as 50000. Even at severity 16 the next
// statement still runs.
TEST_F(Errores, RaiserrorNoDetieneElLote) {
  auto out = Corra("raiserror('aviso', 16, 1)\r\nselect 1");
  EXPECT_EQ(Numeros(out), (std::vector<long>{50000}));
  ASSERT_NE(out.Resultado(), nullptr);
}

// Each form as the server reads it: (number or text, severity, state [, arguments]) and the old
// number [text]; a number outside 13000..2147483647, or 50000, is refused with 2732; a number
// alone has no text the server keeps (18054).
TEST_F(Errores, RaiserrorEnSusFormas) {
  // Each row pairs a statement with the message expected from it. The third passes arguments that
  // its text has no place for, and they leave the text as it is. The numbers -9223372036854775808
  // and 2147483648 lie outside the accepted range and must be printed back whole, not wrapped or
  // cut to 32 bits.
  const struct {
    const char* sql;
    long numero;
    int severidad, estado;
    const char* texto;
  } casos[] = {
      {"raiserror (50001, 16, 1)", 18054, 16, 1,
       "Error 50001, severity 16, state 1 was raised, but no message with that error number was found in "
       "sys.messages. If error is larger than 50000, make sure the user-defined message is added using sp_addmessage."},
      {"raiserror ('texto', 10, 3) with nowait", 50000, 10, 3, "texto"},
      {"declare @t varchar(10) set @t = 'variable' raiserror (@t, 16, 2, 5, 'x') with log, seterror", 50000, 16, 2,
       "variable"},
      {"raiserror 50001 'el texto'", 50001, 16, 1, "el texto"},
      {"raiserror 0 'x'", 2732, 16, 1,
       "Error number 0 is invalid. The number must be from 13000 through 2147483647 and it cannot be 50000."},
      {"raiserror -9223372036854775808", 2732, 16, 1,
       "Error number -9223372036854775808 is invalid. The number must be from 13000 through 2147483647 and it "
       "cannot be 50000."},
      {"raiserror (50000, 16, 1)", 2732, 16, 1,
       "Error number 50000 is invalid. The number must be from 13000 through 2147483647 and it cannot be 50000."},
      {"raiserror (2147483648, 16, 1)", 2732, 16, 1,
       "Error number 2147483648 is invalid. The number must be from 13000 through 2147483647 and it cannot be "
       "50000."},
  };
  for (const auto& c : casos) {
    // The select goes in the same batch, right after the raiserror, because @@error reports on the
    // statement just before it.
    const auto out = Corra(std::string(c.sql) + "\nselect @@error");
    const MensajeSql m = Primero(out);
    EXPECT_EQ(m.numero, c.numero) << c.sql;
    EXPECT_EQ(m.severidad, c.severidad) << c.sql;
    EXPECT_EQ(m.estado, c.estado) << c.sql;
    EXPECT_EQ(m.texto, c.texto) << c.sql;
    ASSERT_NE(out.Resultado(), nullptr) << c.sql;
    // Severity 10 or less is information and leaves @@error at 0; above that it holds the number
    // reported. For raiserror (50001, 16, 1) that is 18054, not the 50001 asked for.
    EXPECT_EQ(out.Resultado()->Valor(0, 0), std::to_string(c.severidad > 10 ? c.numero : 0)) << c.sql;
  }
  // Severity and state cannot be left out of the form in parentheses, and the parenthesis must be
  // closed; otherwise it is a plain syntax error.
  for (const char* sql : {"raiserror (50001)", "raiserror ('x', 16)", "raiserror (50001, 16, 1"})
    EXPECT_EQ(Primero(Corra(sql)).numero, 102) << sql;
}

// Account '003' has a null des_suc. Valor gives "" for a null, so its text cannot tell null from
// an empty string; EsNulo can, both inside a procedure and in a batch's output.
TEST_F(Errores, NulosDistinguibles) {
  RegistreProcedimiento("marbo", "sp_nulos_prueba", {}, [](ContextoProc& c) {
    auto r = c.Consulte("select des_suc, des_cta from CECUENTA where cod_cta = '003'");
    c.Devuelva({"", ""}, {{r.EsNulo(0, 0) ? "nulo" : "no", r.EsNulo(0, 1) ? "nulo" : r.Valor(0, 1)}});
  });
  auto out = Corra("exec marbo..sp_nulos_prueba");
  ASSERT_NE(out.Resultado(), nullptr);
  EXPECT_EQ(out.Resultado()->Tabla(), (std::vector<std::vector<std::string>>{{"nulo", "Cuenta tres"}}));
  auto r = Corra("select des_suc, '' from marbo..CECUENTA where cod_cta = '003'");
  EXPECT_TRUE(r.Resultado()->EsNulo(0, 0));
  EXPECT_FALSE(r.Resultado()->EsNulo(0, 1));
  EXPECT_EQ(r.Resultado()->Valor(0, 0), "");
}

// #tables belong to their connection: others do not see them, and they go with it.
TEST_F(Errores, TablasTemporalesDeCadaConexion) {
  ASSERT_TRUE(Corra("select nem_ban into #b from marbo..CEBANCAN").Mensajes().empty());
  auto otra = srv_->SesionAdministrador("marbo");
  EXPECT_EQ(Primero(otra->EjecuteLote("select * from #b")).numero, 208);
  // the other connection has its own #b, of other columns
  ASSERT_TRUE(otra->EjecuteLote("create table #b (x int null) insert #b values (7)").Mensajes().empty());
  EXPECT_EQ(otra->EjecuteLote("select x from #b").Resultado()->Valor(0, 0), "7");
  // The table can also be named through tempdb, and it is still this connection's own: 4 rows, not
  // the other session's single row.
  EXPECT_EQ(Corra("select count(*) from tempdb..#b").Resultado()->Valor(0, 0), "4");
  // nor do they touch the shared catalog of any database
  EXPECT_EQ(Corra("select count(*) from marbo..sysobjects where name like '#%'").Resultado()->Valor(0, 0), "0");
  // Closing the session must drop its #b. The new session on the same server therefore gets 208,
  // both when reading the table and when dropping it.
  s_->Cierre();
  s_ = srv_->SesionAdministrador("marbo");
  EXPECT_EQ(Primero(Corra("select * from #b")).numero, 208);
  EXPECT_EQ(Primero(Corra("drop table #b")).numero, 208);
  // dropped, then made again with the same name in one batch
  auto out = otra->EjecuteLote("drop table #b\r\nselect 'a' c into #b\r\nselect c from #b");
  // The last select names column c, which the #b standing when the batch arrives (column x) does
  // not have. It works if the name is resolved against the table as it is when the statement's
  // turn comes.
  ASSERT_NE(out.Resultado(), nullptr);
  EXPECT_EQ(out.Resultado()->Valor(0, 0), "a");
}

// The new table takes its columns from the select list, so an expression without a name (1038) and
// a repeated name (2705) are refused. An existing table gives 2714, and an into inside a subquery
// is a syntax error, 156.
TEST_F(Errores, SelectIntoPideNombresYUnaTablaNueva) {
  EXPECT_EQ(Primero(Corra("select count(*) into #c from marbo..CEBANCAN")).numero, 1038);
  EXPECT_EQ(Primero(Corra("select nem_ban, nem_ban into #c from marbo..CEBANCAN")).numero, 2705);
  EXPECT_EQ(Primero(Corra("select nem_ban into marbo..CEPAISES from marbo..CEBANCAN")).numero, 2714);
  EXPECT_EQ(Primero(Corra("select nem_ban from marbo..CEBANCAN where nem_ban in (select nem_ban into #d from marbo..CEBANCAN)")).numero, 156);
}

// set rowcount holds for the connection until lifted; it limits the rows a select returns.
TEST_F(Errores, SetRowcountDuraEnLaConexion) {
  Corra("set rowcount 2");
  // The limit was set by an earlier batch and still holds here: 2 of the 4 banks come back, and
  // @@rowcount counts the rows returned, not those that matched.
  auto out = Corra("select nem_ban from marbo..CEBANCAN order by 1\r\nselect @@rowcount");
  ASSERT_NE(out.Resultado(1), nullptr);
  EXPECT_EQ(out.Resultado()->Filas(), 2u);
  EXPECT_EQ(out.Resultado(1)->Valor(0, 0), "2");
  // Zero means no limit, not zero rows; the next select returns the 4 banks again.
  Corra("set rowcount 0");
  EXPECT_EQ(Corra("select nem_ban from marbo..CEBANCAN").Resultado()->Filas(), 4u);
}

// Every statement after the first create depends on an object made earlier in the same batch, so
// names cannot all be resolved up front. The column is char(4): 'ab' is stored with two blanks
// behind it, and the view returns "ab  |".
TEST_F(Errores, DdlYUsoEnElMismoLote) {
  auto out = Corra("use custodia\r\ncreate table NUEVA (id int not null, nombre char(4) null, primary key (id))\r\n"
                   "insert into NUEVA values (1, 'ab')\r\ncreate view vwNueva as select nombre + '|' n from NUEVA\r\n"
                   "select n from vwNueva");
  for (const auto& m : out.Mensajes()) ADD_FAILURE() << m.texto;
  ASSERT_NE(out.Resultado(), nullptr);
  EXPECT_EQ(out.Resultado()->Valor(0, 0), "ab  |");
  // Unlike a #table, the table and the view are visible to another connection. The type comes back
  // two characters wide, "U " and "V ", blank included.
  auto otra = srv_->SesionAdministrador("custodia");
  auto r = otra->EjecuteLote("select name, type from sysobjects where name in ('NUEVA', 'vwNueva') order by name");
  ASSERT_NE(r.Resultado(), nullptr);
  EXPECT_EQ(r.Resultado()->Tabla(), (std::vector<std::vector<std::string>>{{"NUEVA", "U "}, {"vwNueva", "V "}}));
}

// --- control of flow -----------------------------------------------------------------------------

TEST_F(Errores, DeclareSetIfElse) {
  // Assigning in a select sends no result set, so the first one is that of the if. With 4 banks,
  // @s becomes 'x4' and 4 > 3 takes the first branch; a second result would mean that the else ran
  // too.
  auto out = Corra("declare @n int, @s varchar(10)\r\nselect @n = count(*) from marbo..CEBANCAN\r\n"
                   "set @s = 'x' + convert(varchar, @n)\r\nif @n > 3 select @s, @n else select 'no'");
  for (const auto& m : out.Mensajes()) ADD_FAILURE() << m.texto;
  ASSERT_NE(out.Resultado(), nullptr);
  EXPECT_EQ(out.Resultado()->Tabla(), (std::vector<std::vector<std::string>>{{"x4", "4"}}));
  EXPECT_EQ(out.Resultado(1), nullptr);
}

// Five turns of 0.25 make 1.25, kept in a numeric(10,2) variable. The sets inside the loop send
// nothing, so the final select is result 0.
TEST_F(Errores, WhileConBloque) {
  auto out = Corra("declare @i int, @suma numeric(10,2)\r\nselect @i = 0, @suma = 0\r\n"
                   "while @i < 5\r\nbegin\r\n  set @i = @i + 1\r\n  set @suma = @suma + 0.25\r\nend\r\nselect @i, @suma");
  for (const auto& m : out.Mensajes()) ADD_FAILURE() << m.texto;
  ASSERT_NE(out.Resultado(), nullptr);
  EXPECT_EQ(out.Resultado()->Tabla(), (std::vector<std::vector<std::string>>{{"5", "1.25"}}));
}

// A print arrives as a message with number 0. Exactly one is expected, which shows that the other
// branch stayed silent.
TEST_F(Errores, IfExistsPrint) {
  auto out = Corra("if exists (select 1 from marbo..CEBANCAN where nem_ban = 'BCR') print 'si' else print 'no'");
  ASSERT_EQ(out.Mensajes().size(), 1u);
  EXPECT_EQ(out.Mensajes()[0].texto, "si");
  EXPECT_EQ(out.Mensajes()[0].numero, 0);
}

TEST_F(Errores, ProcedimientoEnTransactSql) {
  // The return after the raiserror matters, since a raiserror does not stop the statements behind
  // it: without it the last select would send an empty result set for ZZZ, and the null check
  // below would fail.
  RegistreProcedimientoSql("marbo", "sp_banco_prueba", {ParametroProc::Requerido("@ban")},
                           "if not exists (select 1 from CEBANCAN where nem_ban = @ban)\n"
                           "begin\n  raiserror('El banco no existe', 16, 1)\n  return\nend\n"
                           "select des_ban from CEBANCAN where nem_ban = @ban");
  auto bien = Corra("exec marbo..sp_banco_prueba 'BCR'");
  ASSERT_NE(bien.Resultado(), nullptr);
  EXPECT_EQ(bien.Resultado()->Valor(0, 0), "Banco de Costa Rica");
  auto mal = Corra("exec marbo..sp_banco_prueba @ban = 'ZZZ'");
  EXPECT_EQ(mal.Resultado(), nullptr);
  ASSERT_EQ(mal.Mensajes().size(), 1u);
  EXPECT_EQ(mal.Mensajes()[0].texto, "El banco no existe");
  EXPECT_EQ(mal.Mensajes()[0].procedimiento, "sp_banco_prueba");
  ASSERT_EQ(mal.elementos.size(), 1u);
  EXPECT_TRUE(mal.elementos[0].fallo);
}

// --- row versions and decimals ------------------------------------------------------------------

TEST_F(Errores, TimestampCambiaConCadaUpdate) {
  // The row version reads as 16 uppercase hexadecimal digits, that is 8 bytes, with no 0x in
  // front. The prefix has to be added when the value goes back into a statement, as the second
  // update does.
  auto a = Corra("select timestamp from marbo..CETITULO where num_tit = '000000000001'");
  const std::string ts = std::string(a.Resultado()->Valor(0, 0));
  EXPECT_EQ(ts.size(), 16u);
  EXPECT_EQ(ts.find_first_not_of("0123456789ABCDEF"), std::string::npos);
  // This is how a client detects that a row changed since it was read: the version goes in the
  // where, and @@rowcount tells the outcome. A stale one touches 0 rows, the current one touches
  // 1, and that update gives the row a new version.
  auto cero = Corra("update marbo..CETITULO set ind_imp = '2' where num_tit = '000000000001' and timestamp = 0x0\r\nselect @@rowcount");
  EXPECT_EQ(cero.Resultado()->Valor(0, 0), "0");
  auto uno = Corra("update marbo..CETITULO set ind_imp = '2' where num_tit = '000000000001' and timestamp = 0x" + ts + "\r\nselect @@rowcount");
  EXPECT_EQ(uno.Resultado()->Valor(0, 0), "1");
  auto b = Corra("select timestamp from marbo..CETITULO where num_tit = '000000000001'");
  EXPECT_NE(std::string(b.Resultado()->Valor(0, 0)), ts);
}

TEST_F(Errores, SumaExactaDeDecimales) {
  std::string lote;
  // Ids run from 100 to 10099, clear of the fixture's rows 1 and 2, which the where below leaves
  // out. 0.01 has no exact binary form, so adding it 10000 times in floating point would drift;
  // the sum must be exactly 100.00.
  for (int i = 0; i < 10000; ++i) lote += "insert into marbo..MONTOS (id, monto) values (" + std::to_string(100 + i) + ", 0.01)\r\n";
  auto out = Corra(lote);
  for (const auto& m : out.Mensajes()) ADD_FAILURE() << m.texto;
  auto r = Corra("select sum(monto), count(*) from marbo..MONTOS where id >= 100");
  EXPECT_EQ(r.Resultado()->Valor(0, 0), "100.00");
  EXPECT_EQ(r.Resultado()->Valor(0, 1), "10000");
}

TEST_F(Errores, DineroRedondeaLejosDeCero) {
  // Halves move away from zero on both sides: 1.125 gives 1.13 and -1.125 gives -1.13. As a binary
  // double 2.675 lies just under the half and would round to 2.67, so 2.68 shows decimal
  // arithmetic.
  auto r = Corra("select convert(money, 1.125), convert(money, -1.125), convert(numeric(10,2), 2.675)");
  EXPECT_EQ(r.Resultado()->Tabla(), (std::vector<std::vector<std::string>>{{"1.13", "-1.13", "2.68"}}));
}

}  // namespace errores_test_cpp
