// The server's messages: numbers, severities and texts; how a failing statement ends its batch;
// procedures (arguments by name and position, defaults, several result sets, their messages);
// row versions; exact decimal sums.
#include <gtest/gtest.h>

#include "server/tests/Fixture.h"

using namespace servidor;
using pruebas_servidor::CreeServidorFixture;

namespace {

class Errores : public ::testing::Test {
 protected:
  void SetUp() override {
    srv_ = CreeServidorFixture("errores");
    s_ = srv_->SesionAdministrador("master");
  }
  SalidaLote Corra(const std::string& sql) { return s_->EjecuteLote(sql); }
  static std::vector<long> Numeros(const SalidaLote& s) {
    std::vector<long> v;
    for (const auto& m : s.Mensajes()) v.push_back(m.numero);
    return v;
  }
  static MensajeSql Primero(const SalidaLote& s) {
    auto v = s.Mensajes();
    return v.empty() ? MensajeSql{} : v.front();
  }
  std::shared_ptr<Servidor> srv_;
  std::unique_ptr<Sesion> s_;
};

TEST_F(Errores, SintaxisCercaDeUnSimbolo) {
  auto out = Corra("select 1 +");
  const MensajeSql m = Primero(out);
  EXPECT_EQ(m.numero, 102);
  EXPECT_EQ(m.severidad, 15);
  EXPECT_EQ(m.texto, "Incorrect syntax near '+'.");
  ASSERT_EQ(out.elementos.size(), 1u);
  EXPECT_TRUE(out.elementos[0].fallo);
}

TEST_F(Errores, SintaxisCercaDeUnaPalabraReservada) {
  const MensajeSql m = Primero(Corra("select from marbo..CEBANCAN"));
  EXPECT_EQ(m.numero, 156);
  EXPECT_EQ(m.texto, "Incorrect syntax near the keyword 'from'.");
}

TEST_F(Errores, SintaxisPalabraDesconocida) {
  const MensajeSql m = Primero(Corra("select * form marbo..CEBANCAN"));
  EXPECT_EQ(m.numero, 102);
  EXPECT_EQ(m.texto, "Incorrect syntax near 'form'.");
}

TEST_F(Errores, ComillaSinCerrar) {
  const MensajeSql m = Primero(Corra("select 'abc from marbo..CEBANCAN"));
  EXPECT_EQ(m.numero, 105);
  EXPECT_EQ(m.severidad, 15);
}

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

TEST_F(Errores, ColumnaAmbigua) {
  EXPECT_EQ(Primero(Corra("select val_fa from marbo..CETITULO c, marbo..CEOPENDI o where c.num_ope = o.num_ope")).numero, 209);
}

TEST_F(Errores, ProcedimientoNoExiste) {
  const MensajeSql m = Primero(Corra("exec marbo..sp_no_existe 1"));
  EXPECT_EQ(m.numero, 2812);
  EXPECT_EQ(m.severidad, 16);
  EXPECT_EQ(m.texto, "Could not find stored procedure 'marbo..sp_no_existe'.");
}

TEST_F(Errores, LlaveDuplicadaTerminaSoloSuSentencia) {
  auto out = Corra("insert into marbo..CEBANCAN values ('BCR', 'otra vez')\r\nselect count(*) from marbo..CEBANCAN");
  EXPECT_EQ(Numeros(out), (std::vector<long>{2601, 3621}));
  const MensajeSql m = Primero(out);
  EXPECT_EQ(m.severidad, 14);
  ASSERT_EQ(out.elementos.size(), 2u);
  EXPECT_TRUE(out.elementos[0].fallo);
  ASSERT_NE(out.elementos[1].resultado, nullptr);
  EXPECT_EQ(out.elementos[1].resultado->Valor(0, 0), "4");
}

TEST_F(Errores, NuloEnColumnaNoNula) {
  auto out = Corra("insert into marbo..CEBANCAN (nem_ban, des_ban) values (null, 'x')");
  EXPECT_EQ(Numeros(out), (std::vector<long>{515, 3621}));
  EXPECT_EQ(Primero(out).texto,
            "Cannot insert the value NULL into column 'nem_ban', table 'marbo.dbo.CEBANCAN'; column does not allow nulls. INSERT fails.");
}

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

TEST_F(Errores, ErrorDeCompilacionDetieneTodoElLote) {
  auto out = Corra("update marbo..CEBANCAN set des_ban = 'cambiado'\r\nselect nada from marbo..CEBANCAN");
  EXPECT_EQ(Numeros(out), (std::vector<long>{207}));
  auto r = Corra("select count(*) from marbo..CEBANCAN where des_ban = 'cambiado'");
  EXPECT_EQ(r.Resultado()->Valor(0, 0), "0");
}

TEST_F(Errores, LaConexionSigueUsable) {
  Corra("select nada from marbo..CEBANCAN");
  Corra("insert into marbo..CEBANCAN values ('BCR', 'x')");
  auto out = Corra("select des_ban from marbo..CEBANCAN where nem_ban = 'BCR'");
  EXPECT_TRUE(out.Mensajes().empty());
  EXPECT_EQ(out.Resultado()->Valor(0, 0), "Banco de Costa Rica");
}

TEST_F(Errores, VariableNoDeclarada) { EXPECT_EQ(Primero(Corra("select @nada")).numero, 137); }

TEST_F(Errores, BaseNoExiste) {
  const MensajeSql m = Primero(Corra("use noexiste"));
  EXPECT_EQ(m.numero, 911);
}

TEST_F(Errores, DivisionPorCero) { EXPECT_EQ(Primero(Corra("select 1 / (instruccion - 5) from custodia..INT_INSTRUCCION")).numero, 8134); }

// --- procedures ---------------------------------------------------------------------------------

TEST_F(Errores, ProcedimientoConArgumentosNombradosYRellenos) {
  auto out = Corra("execute custodia..sp_INT_AgregaDetalleCompra @cuenta    = '001',@subcuenta='002',@monto=100,@llave=null");
  ASSERT_NE(out.Resultado(), nullptr);
  EXPECT_EQ(out.Resultado()->Tabla(), (std::vector<std::vector<std::string>>{{"9", "e"}}));
  EXPECT_EQ(out.Resultado()->nombres, (std::vector<std::string>{"llave", "llamada"}));
}

TEST_F(Errores, ProcedimientoPosicional) {
  auto out = Corra("exec marbo..sp_CUST_fecha_hora 112");
  EXPECT_EQ(out.Resultado()->Tabla(), (std::vector<std::vector<std::string>>{{"20240305", "14:07:09"}}));
}

TEST_F(Errores, ProcedimientoSinExecAbreElLote) {
  auto out = Corra("custodia..sp_INT_AnulaInstruccion @llamada='e', @instruccion=5, @usuario='ANA'");
  ASSERT_NE(out.Resultado(), nullptr);
  EXPECT_EQ(out.Resultado()->Valor(0, 0), "0");
}

TEST_F(Errores, ProcedimientoUnArgumentoPorLinea) {
  auto out = Corra("execute custodia..sp_INT_AgregaDetalleCompra\r\n @cuenta='001'\r\n,@subcuenta='002'\r\n,@monto=000000000001000.00\r\n,@llave=4\r\n,@operacion=7");
  EXPECT_EQ(out.Resultado()->Tabla(), (std::vector<std::vector<std::string>>{{"4", "e"}}));
  auto r = Corra("select monto from custodia..INT_DETALLE_COMPRAS_TMP where llave = 4");
  EXPECT_EQ(r.Resultado()->Valor(0, 0), "1000.00");
}

TEST_F(Errores, ProcedimientoMixto) {
  auto out = Corra("exec custodia..sp_INT_AgregaDetalleCompra '003', '004', 5.5 ,@llamada = 'x' ,@llave = 3");
  EXPECT_EQ(out.Resultado()->Tabla(), (std::vector<std::vector<std::string>>{{"3", "x"}}));
}

TEST_F(Errores, ProcedimientoDeLaBaseActual) {
  auto out = Corra("use seguridad\r\nexecute sp_cuales_terminales 'EMP','SUC'");
  ASSERT_NE(out.Resultado(), nullptr);
  EXPECT_EQ(out.Resultado()->Valor(0, 0), "1EMPSUC");
  EXPECT_EQ(out.Resultado()->nombres[0], "terminal");
}

TEST_F(Errores, ServidorEnlazado) {
  srv_->FijeServidoresEnlazados({"PRODUCCION"});
  auto out = Corra("PRODUCCION.seguridad..sp_cuales_terminales 'EMP','SUC'");
  ASSERT_NE(out.Resultado(), nullptr);
  EXPECT_EQ(out.Resultado()->Valor(0, 0), "1EMPSUC");
  EXPECT_EQ(Primero(Corra("OTRO.seguridad..sp_cuales_terminales 'EMP','SUC'")).numero, 7202);
}

TEST_F(Errores, ProcedimientoSpDeMaster) {
  auto out = Corra("use marbo\r\nexec sp_who");
  EXPECT_NE(out.Resultado(), nullptr);
  EXPECT_EQ(Primero(Corra("use marbo\r\nexec sp_no_hay")).numero, 2812);
}

TEST_F(Errores, ParametroFaltanteYDesconocido) {
  EXPECT_EQ(Primero(Corra("exec marbo..sp_CUST_fecha_hora")).numero, 201);
  EXPECT_EQ(Primero(Corra("exec marbo..sp_CUST_fecha_hora @nada = 1")).numero, 8145);
  EXPECT_EQ(Primero(Corra("exec marbo..sp_CUST_fecha_hora 1, 2")).numero, 8144);
}

TEST_F(Errores, VariosResultadosYMensajes) {
  auto out = Corra("exec marbo..sp_varios");
  ASSERT_NE(out.Resultado(1), nullptr);
  EXPECT_EQ(out.Resultado(0)->Valor(0, 0), "1");
  EXPECT_EQ(out.Resultado(1)->Filas(), 4u);
  EXPECT_EQ(Numeros(out), (std::vector<long>{0}));
  EXPECT_EQ(out.Mensajes()[0].texto, "aviso del procedimiento");
  EXPECT_EQ(out.Mensajes()[0].procedimiento, "sp_varios");
}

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

TEST_F(Errores, RaiserrorNoDetieneElLote) {
  auto out = Corra("raiserror('aviso', 16, 1)\r\nselect 1");
  EXPECT_EQ(Numeros(out), (std::vector<long>{50000}));
  ASSERT_NE(out.Resultado(), nullptr);
}

// --- row versions and decimals ------------------------------------------------------------------

TEST_F(Errores, TimestampCambiaConCadaUpdate) {
  auto a = Corra("select timestamp from marbo..CETITULO where num_tit = '000000000001'");
  const std::string ts = std::string(a.Resultado()->Valor(0, 0));
  EXPECT_EQ(ts.size(), 16u);
  EXPECT_EQ(ts.find_first_not_of("0123456789ABCDEF"), std::string::npos);
  auto cero = Corra("update marbo..CETITULO set ind_imp = '2' where num_tit = '000000000001' and timestamp = 0x0\r\nselect @@rowcount");
  EXPECT_EQ(cero.Resultado()->Valor(0, 0), "0");
  auto uno = Corra("update marbo..CETITULO set ind_imp = '2' where num_tit = '000000000001' and timestamp = 0x" + ts + "\r\nselect @@rowcount");
  EXPECT_EQ(uno.Resultado()->Valor(0, 0), "1");
  auto b = Corra("select timestamp from marbo..CETITULO where num_tit = '000000000001'");
  EXPECT_NE(std::string(b.Resultado()->Valor(0, 0)), ts);
}

TEST_F(Errores, SumaExactaDeDecimales) {
  std::string lote;
  for (int i = 0; i < 10000; ++i) lote += "insert into marbo..MONTOS (id, monto) values (" + std::to_string(100 + i) + ", 0.01)\r\n";
  auto out = Corra(lote);
  for (const auto& m : out.Mensajes()) ADD_FAILURE() << m.texto;
  auto r = Corra("select sum(monto), count(*) from marbo..MONTOS where id >= 100");
  EXPECT_EQ(r.Resultado()->Valor(0, 0), "100.00");
  EXPECT_EQ(r.Resultado()->Valor(0, 1), "10000");
}

TEST_F(Errores, DineroRedondeaLejosDeCero) {
  auto r = Corra("select convert(money, 1.125), convert(money, -1.125), convert(numeric(10,2), 2.675)");
  EXPECT_EQ(r.Resultado()->Tabla(), (std::vector<std::vector<std::string>>{{"1.13", "-1.13", "2.68"}}));
}

}  // namespace
