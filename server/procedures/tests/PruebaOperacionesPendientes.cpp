// The pending-operation procedures on the demo data, called as the screen and its dialog call them.
#include <gtest/gtest.h>

#include "CarpetaPrueba.h"

namespace prueba_operaciones_pendientes_cpp {

// Calls the pending-operation procedures in marbo with literal argument lists and compares the
// columns they answer, their errors and the rows left in the tables. The reading tests go through
// Columnas, which turns the first row into text, while Cuente shows whether a write took place.
// The writing tests depend on the order of their calls: a change needs the row version read after
// the insert, and a set of denominations needs its lines sent inside one transaction. Operations
// 202601206100 and 202601206500 are used by several tests, one of which deletes the second.
class OperacionesPendientes : public pruebas::PruebaConCarpeta {
 protected:
  // Columns 1-based, joined by "|", blanks trimmed; "-" without a row.
  std::string Columnas(const std::string& sql, std::initializer_list<int> columnas) {
    auto out = Ejecute("marbo", sql);
    // A refusal that arrives as an error fails the test here, so the codes that callers compare
    // are those sent back as rows.
    EXPECT_EQ(Errores(out), "") << sql;
    const auto* r = out.Resultado();
    // A batch without a result set and one with an empty set both give "-".
    if (!r || r->Filas() == 0) return "-";
    std::string t;
    for (int c : columnas) {
      // Callers count columns from 1 and the result from 0. A null is spelled out so that it
      // differs from a blank value, which trims to nothing.
      std::string v = r->EsNulo(0, c - 1) ? "NULL" : std::string(r->Valor(0, c - 1));
      while (!v.empty() && v.back() == ' ') v.pop_back();
      t += (t.empty() ? "" : "|") + v;
    }
    return t;
  }
  std::string Cuente(const std::string& sql) { return Fila("marbo", "select count(*) " + sql); }
};

// Column 34, the last one, is 1 for 202601206400 and 0 for the other two operations found; an
// unknown number gives no row.
TEST_F(OperacionesPendientes, OperacionConSusColumnasYElIndicadorDeBloqueo) {
  ASSERT_EQ(carpeta_->Fallas(), "");
  const struct {
    const char* numero;
    const char* columnas;
  } casos[] = {
      {"'000000000123'", "-"},
      {"'202601206100'", "202601206100|20261214|S|MHAC|TP|20270121|20261021|100000.00|3|EP|20240111|0"},
      {"'202601206400'", "202601206400|20261209|S|MHAC|TP|20270121|20261021|100000.00|3|CL|20240111|1"},
      {"'202601206500'", "202601206500|20261208|S|ALIMS|ACOM|NULL|NULL|1000.00|3|CL|20100301|0"},
  };
  for (const auto& k : casos) {
    SCOPED_TRACE(k.numero);
    EXPECT_EQ(Columnas(std::string("marbo..sp_CUST_operaciones_pendientes ") + k.numero,
                       {1, 2, 3, 4, 5, 10, 11, 13, 29, 31, 32, 34}),
              k.columnas);
  }
  auto out = Ejecute("marbo", "marbo..sp_CUST_operaciones_pendientes '202601206100'");
  ASSERT_NE(out.Resultado(), nullptr);
  EXPECT_EQ(out.Resultado()->Columnas(), 34);
  // Offset 32 is column 33. Its 16 characters are the digits that a change sends back after "0x".
  EXPECT_EQ(std::string(out.Resultado()->Valor(0, 32)).size(), 16u);  // the row version
}

// Each call uses up a number, so the same arguments give 2026012101 and then 2026012102. The first
// call for 'NUEVA' starts at 1, filled with zeros to ten digits.
TEST_F(OperacionesPendientes, ConsecutivoSiguienteDeDiezDigitos) {
  const std::string otra = " execute marbo..sp_Consec '04','OTRA','OTRA','OTRA FUENTE'";
  EXPECT_EQ(Fila("marbo", otra), "2026012101");
  EXPECT_EQ(Fila("marbo", otra), "2026012102");
  EXPECT_EQ(Fila("marbo", " execute marbo..sp_Consec '04','NUEVA','OTRA','NUEVA FUENTE'"), "0000000001");
}

// The generic insert takes a date of one blank and a null previous operation; the change sends
// the row version it read.
TEST_F(OperacionesPendientes, AltaYCambioGenericos) {
  const std::string alta =
      "execute marbo..sp_Alta_CEOPENDI @num_ope='202601299900',@fec_ope='20261214',@ind_mer='S',"
      "@nem_emi='BCNAL',@nem_ins='CDP',@nem_ava=null,@tas_fac=null,@precio=0.00,@perio=00,@fec_ven=' ',"
      "@fec_int=' ',@fec_pla=' ',@val_fa=5000.00,@sal_pen=5000.00,@pue_com='ALDEB',@suc_com='ALDEB',"
      "@pue_ven='ALDEB',@suc_ven='ALDEB',@mon_liq=01,@cus_sal=null,@sub_sal=null,@gar_rec=null,@dia_rec=null,"
      "@ind_paq='N',@des_tit='02',@ind_flu='N',@ind_amo='N',@est_ope='000',@ind_fue='3',@ope_ant=null,"
      "@nem_lug='DOREZ',@fec_emi=null,@timestamp=null,@sistema='MARBO',@cod_pro='CEMODPEN',@nem_emp='KTL',"
      "@usuario='OPERADOR'";
  EXPECT_EQ(Errores(Ejecute("marbo", alta)), "");
  // The currency goes bare, as a number: "01" arrives as 1.
  EXPECT_EQ(Fila("marbo", "select convert(char(8), fec_ven, 112), case when ope_ant is null then 'nulo' end, rtrim(mon_liq) "
                          "from CEOPENDI where num_ope = '202601299900'"),
            "19000101|nulo|1");
  // Read after the insert and before the change, since the change is accepted only with the
  // version the row holds at that moment.
  const std::string version = Fila("marbo", "select timestamp from CEOPENDI where num_ope = '202601299900'");
  // Fila gives the bare digits; the 0x prefix, without quotes, makes them a binary literal.
  const std::string cambio = "execute marbo..sp_Cambio_CEOPENDI @num_ope='202601299900',@sal_pen=4000.00,"
                             "@timestamp=0x" + version;
  EXPECT_EQ(Errores(Ejecute("marbo", cambio)), "");
  // The first change gave the row a new version, so the same text sent again must be refused.
  EXPECT_NE(Errores(Ejecute("marbo", cambio)), "");  // the version read is no longer current
  EXPECT_EQ(Fila("marbo", "select sal_pen from CEOPENDI where num_ope = '202601299900'"), "4000.00");
}

TEST_F(OperacionesPendientes, BajaRechazadaSiRecibidaYCompletaSiNo) {
  // The only '%' marks the place of the operation number.
  const std::string baja = "execute marbo..sp_Baja_CEOPENDI @num_ope='%',@sistema='MARBO',@cod_pro='CEMODPEN',"
                           "@nem_emp='KTL',@usuario='OPERADOR'";
  // Replaces in a fresh copy, so the template keeps its '%' for the next call.
  auto Baja = [&](const std::string& n) { return Ejecute("marbo", std::string(baja).replace(baja.find('%'), 1, n)); };
  EXPECT_NE(Errores(Baja("202601206300")), "");  // state 002: received
  EXPECT_EQ(Cuente("from CEOPENDI where num_ope = '202601206300'"), "1");
  EXPECT_NE(Errores(Baja("000000000123")), "");
  const std::string bitacora = "from bursatil..GEBITACO where cod_pro = 'CEMODPEN' and datos like '%202601206500%'";
  // Zero before the deletion, so the single entry counted at the end comes from it.
  EXPECT_EQ(Cuente(bitacora), "0");
  EXPECT_EQ(Errores(Baja("202601206500")), "");
  EXPECT_EQ(Cuente("from CEOPENDI where num_ope = '202601206500'"), "0");
  // The operation's denomination lines must go with it, not only its main row.
  EXPECT_EQ(Cuente("from CEOPEDEN where num_ope = '202601206500'"), "0");
  EXPECT_EQ(Cuente(bitacora), "1");
}

// An instrument that does not exist gives no row instead of a row of nulls.
TEST_F(OperacionesPendientes, DatosDelInstrumentoEnLasColumnasQueLeeLaCaptura) {
  const struct {
    const char* instrumento;
    const char* columnas;  // 3, 5, 6, 7, 8, 9, 15, 17
  } casos[] = {
      {"'TP'", "01|NULL|1|S|NULL|N|NULL|S"},       {"'TP$'", "02|NULL|1|T|NULL|N|NULL|N"},
      {"'TPTBA'", "01|NULL|1|S|NULL|S|NULL|S"},    {"'CDP'", "01|NULL|1|N|NULL|N|NULL|N"},
      {"'CDP$'", "02|NULL|1|V|NULL|N|NULL|S"},     {"'BEM'", "01|NULL|1|I|NULL|N|NULL|S"},
      {"'BIC1'", "01|C|1|S|NULL|N|NULL|N"},        {"'BFEN'", "02|NULL|1|S|S|N|N|N"},
      {"'ACOM'", "01|NULL|2|NULL|NULL|N|NULL|N"},  {"'NADA'", "-"},
  };
  for (const auto& k : casos) {
    SCOPED_TRACE(k.instrumento);
    EXPECT_EQ(Columnas(std::string("exec marbo..sp_CUST_datos_instrumentos  @nem_ins = ") + k.instrumento,
                       {3, 5, 6, 7, 8, 9, 15, 17}),
              k.columnas);
  }
  auto out = Ejecute("marbo", "exec marbo..sp_CUST_datos_instrumentos  @nem_ins = 'TP'");
  ASSERT_NE(out.Resultado(), nullptr);
  // Only a minimum width is required, because 17 is the highest column read above.
  EXPECT_GE(out.Resultado()->Columnas(), 17);
}

// The date selects the rate: TPTBA gives 4.4000 for 20261130 but 4.3000 for 20261001.
TEST_F(OperacionesPendientes, TasaPreviaFlotanteOLaDeLaEmision) {
  const struct {
    const char* llamada;
    const char* tasa;
  } casos[] = {
      {"'MHAC' , 'TPTBA' , 4 , '20261130' , null", "4.4000"},  // reference TBP of 24-11
      {"'MHAC' , 'TPTBA' , 4 , '20261001' , null", "4.3000"},
      {"'MHAC' , 'TP' , 4 , '20261021' , null", "9.2000"},     // the rate
      {"'MHAC' , 'TP' , 4 , '20200101' , null", "-"},          // no issue in force
  };
  for (const auto& k : casos) {
    SCOPED_TRACE(k.llamada);
    EXPECT_EQ(Columnas(std::string("exec marbo..sp_CUST_tasa_previa ") + k.llamada, {1}), k.tasa);
  }
}

// An operation without stored lines still answers one row, with its first two columns null and the
// custody in the fifth; an unknown operation answers none. This needs 202601206100 to have no
// lines yet, and DenominaRechazosYTodoONada commits two for it.
TEST_F(OperacionesPendientes, DenominacionesGuardadasOElLugarDeCustodia) {
  const std::string carga = " exec marbo..sp_CUST_denomin_op_pendientes ";
  auto out = Ejecute("marbo", carga + "'202601206100'");
  ASSERT_NE(out.Resultado(), nullptr);
  ASSERT_EQ(out.Resultado()->Filas(), 1u);
  EXPECT_TRUE(out.Resultado()->EsNulo(0, 0));
  EXPECT_TRUE(out.Resultado()->EsNulo(0, 1));
  EXPECT_EQ(std::string(out.Resultado()->Valor(0, 4)).substr(0, 2), "EP");
  EXPECT_EQ(Columnas(carga + "'000000000123'", {1}), "-");
  // A share operation's two lines, in order (may be deleted by another test first).
  auto lineas = Ejecute("marbo", carga + "'202601206500'");
  if (Cuente("from CEOPENDI where num_ope = '202601206500'") == "1") {
    ASSERT_NE(lineas.Resultado(), nullptr);
    ASSERT_EQ(lineas.Resultado()->Filas(), 2u);
    // Columnas sees the first row only, so this checks the first line, and the row count above
    // stands for the second.
    EXPECT_EQ(Columnas(carga + "'202601206500'", {1, 2, 3, 4, 5, 6}), "3|200.00|000|112|CUSLI|CUSLI");
  }
}

// Builds the call for line n of the set. The date goes in without quotes, so it can be a variable
// or null; the other texts are quoted here.
std::string Linea(int n, const std::string& custodia, const std::string& sub, const std::string& valor,
                  const std::string& fecha) {
  // Pads to three digits, 1 to "001" and 12 to "012"; n must stay below 100.
  const std::string con = std::string(n < 10 ? "00" : "0") + std::to_string(n);
  return "execute marbo..sp_Denomina  @num_ope ='202601206100',@vec_con ='" + con + "',@vec_can ='0001',"
         "@vec_val ='" + valor + "',@tit_dig ='0000',@vec_cus ='" + custodia + "',@vec_sub ='" + sub +
         "',@vec_cta ='000',@vec_sta ='112',@vec_exe ='N',@vec_exi ='S',@cuantos =1,@argt = 'KTL',"
         "@usuario = 'OPERADOR',@fecha = " + fecha + ",@ciclo =" + std::to_string(n);
}

// Refusal codes, one line a call; all lines of one accept in one transaction: a refused third
// line leaves the set stored before.
TEST_F(OperacionesPendientes, DenominaRechazosYTodoONada) {
  const std::string cerca = "@f";
  // Dates are counted from the server's today, so 40 days stays inside the range and 1000 beyond
  // it whatever day the test runs. The text goes before every call because variables last for one
  // batch only.
  const std::string declara =
      "declare @f char(8), @l char(8) select @f = convert(char(8), dateadd(day, 40, getdate()), 112), "
      "@l = convert(char(8), dateadd(day, 1000, getdate()), 112) ";
  const struct {
    std::string lote;
    const char* codigo;
  } casos[] = {
      {Linea(1, "QVD  ", "QVD  ", "000000000050000.00", "@f"), "0"},   // not a denominations custody
      {Linea(1, "ANTIG", "ANTIG", "000000000050000.00", "@f"), "0"},   // closed
      {Linea(1, "EPREV", "+3DIA", "000000000050000.00", "null"), "1"}, // no date for its range
      {Linea(1, "EPREV", "+3DIA", "000000000050000.00", "@l"), "2"},   // beyond its range
      {Linea(1, "EPREV", "+3DIA", "000000000050000.00", cerca), "-"},
      {Linea(1, "EPREV", "SINTO", "000000000050000.00", "@l"), "-"},  // a lower bound only: no upper one
  };
  // dia_max is a smallint: no bound is null, never a number beyond it
  const std::string custodia = "marbo..CECUSTOD where nem_cus = 'EPREV' and sub_cus = 'SINTO'";
  // A custody with a minimum of 3 days and no maximum, made for the last case: there @l passes,
  // while under +3DIA the same date gives 2.
  ASSERT_EQ(Errores(Ejecute("marbo", "insert into CECUSTOD (nem_cus, des_cus, sub_cus, des_sub, ind_cus, estado, "
                                     "pig_bol, pig_dep, ope_sal, dia_min, dia_max) values ('EPREV', 'ENTREGA PREVIA', "
                                     "'SINTO', 'SIN TOPE', 'S', 'A', 'N', 'N', 'S', 3, null)")),
            "");
  // A refusal is a row holding its code; an accepted line answers no row, hence "-".
  for (const auto& k : casos) {
    SCOPED_TRACE(k.lote);
    EXPECT_EQ(Columnas(declara + k.lote, {1}), k.codigo);
  }
  ASSERT_EQ(Errores(Ejecute("marbo", "delete " + custodia)), "");
  // The transaction belongs to the session that began it, so its separate batches must all go
  // through this one.
  auto s = carpeta_->servidor().SesionAdministrador("marbo");
  auto Lote = [&s](const std::string& t) { return s->EjecuteLote(t); };
  // Hides the fixture's Filas within this test. It reads the first value without checking for
  // rows, so it suits queries that always return one, such as counts.
  auto Filas = [&s](const std::string& t) {
    auto o = s->EjecuteLote(t);
    return o.Resultado() ? std::string(o.Resultado()->Valor(0, 0)) : std::string("-");
  };
  Lote("begin transaction");
  Lote(declara + Linea(1, "CUSLI", "CUSLI", "000000000050000.00", "@f"));
  Lote(declara + Linea(2, "OPAB ", "OPAB ", "000000000050000.00", "@f"));
  // Exactly 2 also requires that no line accepted in the loop above remains beside these.
  EXPECT_EQ(Filas("select count(*) from CEOPEDEN where num_ope = '202601206100'"), "2");
  Lote("commit transaction");
  Lote("begin transaction");
  Lote(declara + Linea(1, "CUSLI", "CUSLI", "000000000025000.00", "@f"));
  Lote(declara + Linea(2, "OPAB ", "OPAB ", "000000000025000.00", "@f"));
  auto tercera = Lote(declara + Linea(3, "CUSLI", "CUSLI", "000000000025000.00", "@f"));
  ASSERT_NE(tercera.Resultado(), nullptr);
  EXPECT_EQ(std::string(tercera.Resultado()->Valor(0, 0)), "3");  // equal lines must be joined
  // The condition covers both outcomes of the refusal, since a rollback with no open transaction
  // would itself be an error.
  Lote("if @@trancount > 0 rollback transaction");
  EXPECT_EQ(Filas("select @@trancount"), "0");
  EXPECT_EQ(Filas("select count(*) from CEOPEDEN where num_ope = '202601206100'"), "2");
  // With two lines, the minimum and maximum are the two custodies, joined as CUSLI and OPAB with
  // its trailing blank.
  EXPECT_EQ(Filas("select min(cus_ent) + max(cus_ent) from CEOPEDEN where num_ope = '202601206100'"),
            "CUSLIOPAB ");
}

}  // namespace prueba_operaciones_pendientes_cpp
