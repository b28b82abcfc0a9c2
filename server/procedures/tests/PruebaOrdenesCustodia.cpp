// The transfer and exit orders' procedures on the demo data, called as the two screens call
// them: verification, pages with the marks of the page left, transfers and the exit's steps.
#include <gtest/gtest.h>

#include <string>

#include "CarpetaPrueba.h"

namespace prueba_ordenes_custodia_cpp {

const std::string kZ = "000000000000";

class OrdenesCustodia : public pruebas::PruebaConCarpeta {
 protected:
  // Every row of the first result set (the chosen columns from 1, all when none), or the
  // batch's severe message after "!".
  std::string Llame(const std::string& sql, std::vector<int> columnas = {}) {
    auto r = Ejecute("custodia", sql);
    const std::string errores = Errores(r);
    if (!errores.empty()) return "!" + errores.substr(0, errores.find_last_not_of('\n') + 1);
    return TextoFilas(r.Resultado(), 1000000, columnas);
  }
  std::string Valor(const std::string& sql) { return Fila("marbo", sql); }
  static std::string Verificacion(const char* proc, const char* num, const char* fec, const char* dep) {
    return std::string("exec marbo..") + proc + " @usuario = 'CORREDOR', @num_ope = '" + num + "', @fec_ope = '" +
           fec + "', @central = null, @depositante = '" + dep + "', @sucursal = '" + dep + "', @tip_mov = 'TRA'";
  }
  // A page fetch as the screens send it; `hileras` the first text (the others null).
  static std::string Pagina(const char* proc, const char* num, const char* fec, const std::string& condicion,
                            int direccion, const std::string& hilera, const std::string& primero,
                            const std::string& ultimo, int max) {
    const auto lit = [](const std::string& t) { return t.empty() ? std::string("null") : "'" + t + "'"; };
    std::string s = std::string("exec marbo..") + proc + " @forma = 'X', @usuario = 'CORREDOR', @num_ope = '" + num +
                    "', @fec_ope = '" + fec + "', @nem_dep = 'ALDEB', @nem_suc = 'ALDEB', @condicion = " +
                    lit(condicion) + ", @direccion = " + (direccion ? std::to_string(direccion) : "null") +
                    ", @hilera1 = " + lit(hilera);
    for (int k = 2; k <= 17; ++k) s += ", @hilera" + std::to_string(k) + " = null";
    return s + ", @primero = " + lit(primero) + ", @ultimo = " + lit(ultimo) + ", @cuantos = null, @maxregistros = " +
           std::to_string(max) + ", @empresa = 'KTL'";
  }
  static std::string Entrada(const std::string& titulo, const std::string& cupon = kZ, int conse = 1) {
    std::string c = std::to_string(conse);
    return titulo + cupon + kZ + std::string(3 - c.size(), '0') + c;
  }
};

// An operation of a million holdings opens at once: the verification's sum of the titles' face
// value reads the holdings' index alone, and the exit order's first page reads its rows from the
// primary key by title, sorting only the rows of one title at a time (no sort of the operation).
TEST_F(OrdenesCustodia, SumaYPrimeraPaginaDeSalidaDesdeIndices) {
  auto m = carpeta_->servidor().SesionAdministrador("marbo");
  const std::string operacion = "d.num_ope = '202601207701' and d.fec_ope = convert(datetime, '20260115')";
  const std::string suma = m->PlanDe("select isnull(sum(d.val_fa), 0) from CEMADETA d where " + operacion +
                                     " and d.num_cup = '000000000000' and d.num_amo = '000000000000'");
  EXPECT_NE(suma.find("USING COVERING INDEX CEMADETA_valor_facial"), std::string::npos) << suma;
  const std::string pagina = m->PlanDe("select top 1001 d.num_tit from CEMADETA d where " + operacion +
                                       " order by d.num_tit, d.num_amo, d.num_cup, d.conse");
  EXPECT_NE(pagina.find("SEARCH d USING"), std::string::npos) << pagina;
  EXPECT_EQ(pagina.find("USE TEMP B-TREE FOR ORDER BY"), std::string::npos) << pagina;
}

// The operation's columns as the screens read them, and each refusal's code.
TEST_F(OrdenesCustodia, VerificacionColumnasYRechazos) {
  ASSERT_EQ(carpeta_->Fallas(), "");
  const struct {
    const char* proc;
    const char* num;
    const char* fec;
    const char* dep;
    std::vector<int> columnas;
    const char* respuesta;
  } casos[] = {
      {"sp_CUST_verifica_operacion", "202601207701", "20260115", "ALDEB", {1, 2, 3, 5, 7, 9, 10, 11, 12, 15, 17, 18},
       "0|MHAC|TP|8.5000|4|1|N|1|0|0|500000.00|S"},
      {"sp_CUST_verifica_operacion", "202601207701", "20260120", "ALDEB", {1, 17}, "0|5000.00"},
      {"sp_CUST_verifica_oper_salida", "202601207703", "20260117", "ALDEB", {1, 12, 13}, "0|1|1"},
      {"sp_CUST_verifica_operacion", "202601207704", "20260105", "ALDEB", {1, 6, 9, 10, 11, 15, 16},
       "0|98.2500|2|S|2|1|20260105"},
      {"sp_CUST_verifica_operacion", "202601207799", "20260115", "ALDEB", {1, 2}, "1|100"},
      {"sp_CUST_verifica_operacion", "202601207701", "20260115", "BOREA", {1, 2}, "1|104"},
      {"sp_CUST_verifica_operacion", "202601207709", "20260124", "ALDEB", {1, 18}, "0|N"},
      {"sp_CUST_verifica_oper_salida", "202601207709", "20260124", "ALDEB", {1, 2}, "1|117"},
  };
  for (const auto& k : casos) {
    SCOPED_TRACE(std::string(k.num) + " " + k.dep);
    EXPECT_EQ(Llame(Verificacion(k.proc, k.num, k.fec, k.dep), k.columnas), k.respuesta);
  }
}

// Pages in each order's key: after the last key going down, from the first key going up.
TEST_F(OrdenesCustodia, PaginasEnElOrdenDeCadaPantalla) {
  std::size_t total = 0;
  Filas(Pagina("sp_CUST_trc_obtiene_operacion", "202601207701", "20260115", "", 0, "", "", "", 101), 1000, {}, &total);
  EXPECT_EQ(total, 101u);
  EXPECT_EQ(Llame(Pagina("sp_CUST_trc_obtiene_operacion", "202601207701", "20260115", "", 0, "", "", "", 3),
                  {1, 2, 3, 4, 5}),
            "|000007700001|000000000000|000000000000|001;|000007700001|000000000001|000000000000|001;"
            "|000007700001|000000000002|000000000000|001");
  const std::string llave = "000007700001001000000000001000000000000";
  EXPECT_EQ(Llame(Pagina("sp_CUST_trc_obtiene_operacion", "202601207701", "20260115", llave, 2, "", "", "", 1), {3}),
            "000000000002");
  EXPECT_EQ(Llame(Pagina("sp_CUST_trc_obtiene_operacion", "202601207701", "20260115", llave, 1, "", "", "", 1), {3}),
            "000000000001");
  std::size_t salida = 0;
  Filas(Pagina("sp_CUST_obtiene_operacion", "202601207702", "20260116", "000007702001000000000000000000000000001", 1,
               "", "", "", 1001),
        1000, {}, &salida);
  EXPECT_EQ(salida, 1u);
}

// Going down carries the page's marks: a row is marked exactly when the texts hold it.
TEST_F(OrdenesCustodia, LasMarcasDeLaPaginaDejadaViajanConLaPeticion) {
  const std::string primero = "000007708001000000000000000000000000001", ultimo = "000007708002000000000000000000000000002";
  Llame(Pagina("sp_CUST_obtiene_operacion", "202601207708", "20260122", ultimo, 2,
               Entrada("000007708002", kZ, 2), primero, ultimo, 1001));
  EXPECT_EQ(Llame(Pagina("sp_CUST_obtiene_operacion", "202601207708", "20260122", "", 0, "", "", "", 1001), {1, 2}),
            "|000007708001;X|000007708002;|000007708003");
  Ejecute("marbo", "update CEMADETA set usu_mar = null where num_ope = '202601207708'");
}

// The marked rows go to the client's account with the motive and their history; a second
// transfer without marks is refused.
TEST_F(OrdenesCustodia, TraspasoDeLasMarcadasACuentaYSuHistoria) {
  const std::string marca = "exec marbo..sp_CUST_marca @usuario = 'CORREDOR', @num_ope = '202601207705', "
                            "@fec_ope = '20260118', @hilera1 = '" + Entrada("000007705002", kZ, 2) +
                            "', @primero = null, @ultimo = null, @cuantos = '001', @fec_int = null";
  EXPECT_EQ(Llame(marca), "-");
  const std::string traspaso =
      "exec marbo..sp_CUST_traspaso_cta_cus @usuario = 'CORREDOR', @sistema = 'VORTA', @forma = 'CETRASPA', "
      "@empresa = 'ALDEB', @nem_dep = 'ALDEB', @nem_suc = 'ALDEB', @num_ope = '202601207705', @fec_ope = '20260118', "
      "@cod_cta = '000', @cod_sub = '771', @nem_cus = null, @sub_cus = null, @num_ope_bol = null, "
      "@fec_ope_bol = null, @IdMotivo = ";
  EXPECT_EQ(Llame(traspaso + "9"), "!El motivo del traspaso no existe.");
  EXPECT_EQ(Llame(traspaso + "3"), "0|0");
  EXPECT_EQ(Valor("select min(cod_sub) + max(cod_sub) + isnull(max(usu_mar), '-') from CEMADETA where num_ope = "
                  "'202601207705' and num_tit = '000007705002'"),
            "771771-");
  EXPECT_EQ(Valor("select cod_sub from CEMADETA where num_tit = '000007705001'"), "112");
  EXPECT_EQ(Valor("select count(*), min(ind_esp) + max(ind_esp), min(cod_sub) + max(cod_sub), max(id_mot) from "
                  "CEHISENC where num_ope = '202601207705'"),
            "2|AP|112771|3");
  EXPECT_EQ(Llame(traspaso + "3"), "1|115");
}

// Custodies: a participant only pledges or frees; a whole operation goes at once.
TEST_F(OrdenesCustodia, TraspasoDeTodoACustodia) {
  const std::string traspaso =
      "exec marbo..sp_CUST_traspaso_cta_todo @usuario = 'CORREDOR', @sistema = 'VORTA', @forma = 'CETRASPA', "
      "@empresa = 'ALDEB', @nem_dep = 'ALDEB', @nem_suc = 'ALDEB', @num_ope = '202601207706', @fec_ope = '20260119', "
      "@cod_cta = null, @cod_sub = null, @num_ope_bol = null, @fec_ope_bol = null, ";
  EXPECT_EQ(Llame(traspaso + "@nem_cus = 'QVD', @sub_cus = 'QVD'"),
            "!Un participante solo puede traspasar a las custodias PIGNO y CUSLI.");
  EXPECT_EQ(Llame(traspaso + "@nem_cus = 'PIGNO', @sub_cus = 'PIGNO'"), "0|0");
  EXPECT_EQ(Valor("select nem_cus + sub_cus from CEMADETA where num_ope = '202601207706'"), "PIGNOPIGNO");
}

// The exit: rows in guarantee or in a custody that needs an operation are refused; marked
// rows are marked for exit, then leave custody with their history; nothing marked is 121.
TEST_F(OrdenesCustodia, SalidaMarcaAutorizaYLibera) {
  const auto todo = [](const char* num, const char* fec) {
    return std::string("exec marbo..sp_CUST_marca_salida_todo @num_ope = '") + num + "', @fec_ope = '" + fec +
           "', @usuario = 'CORREDOR', @nem_pro = 'CESALIDA', @sistema = 'VORTA', @empresa = 'ALDEB'";
  };
  EXPECT_EQ(Llame(todo("202601207705", "20260118")), "1|129");
  EXPECT_EQ(Llame(todo("202601207799", "20260118")), "1|100");
  EXPECT_EQ(Llame(todo("202601207709", "20260124")), "1|117");
  const std::string autoriza =
      "exec marbo..sp_CUST_salida_voluntaria @nem_dep = 'ALDEB', @nem_suc = 'ALDEB', @numope_maes = '202601207707', "
      "@fecope_maes = '20260121', @usuario = 'OPERADOR', @nem_pro = 'CESALIDA', @sistema = 'VORTA', @empresa = 'KTL'";
  EXPECT_EQ(Llame(autoriza), "1|121");
  std::string marca = "exec marbo..sp_CUST_marca_salida @usuario = 'CORREDOR', @num_ope = '202601207707', "
                      "@fec_ope = '20260121', @hilera1 = '" + Entrada("000007707001") + Entrada("000007707003", kZ, 3) +
                      "'";
  for (int k = 2; k <= 17; ++k) marca += ", @hilera" + std::to_string(k) + " = null";
  marca += ", @primero = '000007707001000000000000000000000000001', @ultimo = "
           "'000007707003000000000000000000000000003', @cuantos = '002', @nem_pro = 'CESALIDA', @sistema = 'VORTA', "
           "@empresa = 'ALDEB'";
  EXPECT_EQ(Llame(marca), "0|0");
  EXPECT_EQ(Valor("select count(*) from CEMADETA where num_ope = '202601207707' and usu_sal = 'CORREDOR'"), "2");
  const std::string libera = "exec marbo..sp_CUST_libera_marca_salida @num_ope = '202601207708', @fec_ope = '20260122', "
                             "@usuario = 'CORREDOR', @nem_pro = 'CESALIDA', @sistema = 'VORTA', @empresa = 'ALDEB'";
  EXPECT_EQ(Llame(libera), "1|121");
  EXPECT_EQ(Llame(autoriza), "0|0");
  EXPECT_EQ(Valor("select count(*) from CEMADETA where num_ope = '202601207707'"), "1");
  EXPECT_EQ(Valor("select count(*), min(tip_mov) from CEHISENC where num_ope = '202601207707'"), "2|SAL");
  // The whole operation needs every row marked for exit.
  EXPECT_EQ(Llame(todo("202601207707", "20260121")), "0|0");
  EXPECT_EQ(Llame(libera.substr(0, libera.find("'2026")) + "'202601207707', @fec_ope = '20260121'" +
                  libera.substr(libera.find(", @usuario"))),
            "0|0");
  EXPECT_EQ(Valor("select count(*) from CEMADETA where num_ope = '202601207707' and usu_sal is not null"), "0");
}

// The opening check answers the titles' face value from the operation's kept total, which
// every write of the holdings keeps equal to the sum of its titles: inserts, coupons (not
// titles), updates of the value, of a title into a coupon and to another operation, deletes, a
// statement that fails halfway and a transaction rolled back. A total beyond what cents hold
// exactly is no longer used; the titles are summed.
TEST_F(OrdenesCustodia, TotalDeTitulosSeguidoEnCadaEscritura) {
  ASSERT_EQ(carpeta_->Fallas(), "");
  const std::string op = "num_ope = '202601207790' and fec_ope = '20260115'";
  const std::string otra = "num_ope = '202601207791' and fec_ope = '20260115'";
  const auto alta = [](const char* num, const char* tit, const char* cup, const char* val) {
    return std::string("insert CEMADETA (num_ope, fec_ope, num_tit, conse, num_cup, cod_cta, cod_sub, val_fa) "
                       "values ('") + num + "', '20260115', '" + tit + "', 1, '" + cup + "', '000', '112', " + val + ")";
  };
  const auto suma = [&](const std::string& cual) {
    return Valor("select isnull(sum(val_fa), 0) from CEMADETA where " + cual +
                 " and num_cup = '000000000000' and num_amo = '000000000000'");
  };
  // Columns 1 and 17 of an answer, 1 and 2 of a refusal.
  const auto respuesta = [&](const char* num) {
    const std::string r = Llame(Verificacion("sp_CUST_verifica_operacion", num, "20260115", "ALDEB"));
    if (r.rfind("0|", 0) != 0) return r;
    std::size_t i = 0;
    for (int k = 1; k < 17; ++k) i = r.find('|', i) + 1;
    return "0|" + r.substr(i, r.find('|', i) - i);
  };
  for (const char* num : {"202601207790", "202601207791"})
    ASSERT_EQ(Errores(Ejecute("marbo", std::string("insert CEMAENCA (num_ope, fec_ope, nem_dep, nem_suc, pue_com, "
                                                   "suc_com, nem_emi, nem_ins, tas_fac, ind_tas, perio, cod_mon) "
                                                   "values ('") + num + "', '20260115', 'ALDEB', 'ALDEB', 'ALDEB', "
                                                   "'ALDEB', 'MHAC', 'TP', 8.5, 1, 4, '01')")),
              "");
  const struct {
    const char* escritura;
    const char* total;      // the answer's columns 1 and 17
    const char* totalOtra;  // of the other operation ("" when it has no holding)
  } pasos[] = {
      {"", "1|100", ""},
      {"@1 000000000001 000000000000 0.10", "0|0.10", ""},
      {"@1 000000000002 000000000000 0.20", "0|0.30", ""},
      {"@1 000000000003 000000000000 1234567.89", "0|1234568.19", ""},
      {"@1 000000000003 000000000007 55.55", "0|1234568.19", ""},
      {"update CEMADETA set val_fa = 0.05 where num_tit = '000000000001' and num_ope = '202601207790'", "0|1234568.14",
       ""},
      {"update CEMADETA set num_cup = '000000000009' where num_tit = '000000000002' and num_ope = '202601207790'",
       "0|1234567.94", ""},
      {"update CEMADETA set num_ope = '202601207791' where num_tit = '000000000003' and num_ope = '202601207790' and "
       "num_cup = '000000000000'",
       "0|0.05", "0|1234567.89"},
      // fails at its second row, the first one's change already counted: undone with the statement
      {"update CEMADETA set val_fa = val_fa + 1 where num_ope in ('202601207790', '202601207791')", "0|0.05",
       "0|1234567.89"},
      {"begin tran update CEMADETA set val_fa = 7 where num_ope = '202601207790' rollback tran", "0|0.05",
       "0|1234567.89"},
      {"delete CEMADETA where num_ope = '202601207791' and num_tit = '000000000003'", "0|0.05", "1|100"},
      {"delete CEMADETA where num_ope = '202601207790' and num_cup = '000000000000'", "0|0.00", "1|100"},
      {"@1 000000000004 000000000000 99999999999999.99", "0|99999999999999.99", "1|100"},
      {"delete CEMADETA where num_ope = '202601207790' and num_tit = '000000000004'", "0|0.00", "1|100"},
      {"@1 000000000005 000000000000 10.01", "0|10.01", "1|100"},
  };
  for (const auto& p : pasos) {
    SCOPED_TRACE(p.escritura);
    std::string sql = p.escritura;
    if (sql.rfind("@1 ", 0) == 0)
      sql = alta("202601207790", sql.substr(3, 12).c_str(), sql.substr(16, 12).c_str(), sql.substr(29).c_str());
    const bool falla = sql.find("val_fa + 1") != std::string::npos;
    if (falla) carpeta_->InstaleFalla("marbo", "CEMADETA", "UPDATE", "old.num_ope = '202601207791'");
    if (!sql.empty()) {
      const std::string errores = Errores(EjecuteMovimiento(sql, {"202601207790", "202601207791"}));
      EXPECT_EQ(errores.empty(), !falla) << errores;
    }
    if (falla) carpeta_->QuiteFalla("marbo");
    EXPECT_EQ(respuesta("202601207790"), p.total);
    EXPECT_EQ(respuesta("202601207790"), std::string(p.total).substr(0, 2) + (p.total[0] == '0' ? suma(op) : "100"));
    if (*p.totalOtra) {
      EXPECT_EQ(respuesta("202601207791"), p.totalOtra);
    }
    // every operation's total, the demo's ones made when the procedures were registered
    const std::string titulos = "from CEMADETA d where d.num_ope = t.num_ope and d.fec_ope = t.fec_ope and "
                                "d.num_cup = '000000000000' and d.num_amo = '000000000000'";
    EXPECT_EQ(Valor("select count(*) from CEMATOTA t where exa = 1 and (can_tit <> (select count(*) " + titulos +
                    ") or val_fa <> (select isnull(sum(d.val_fa), 0) " + titulos + "))"),
              "0");
    EXPECT_EQ(Valor("select count(*) from CEMADETA t where num_cup = '000000000000' and num_amo = '000000000000' and "
                    "not exists (select 1 from CEMATOTA o where o.num_ope = t.num_ope and o.fec_ope = t.fec_ope)"),
              "0");
  }
  // Dropping the holdings' table (whose triggers go with it) takes every total along.
  const std::string antes = Valor("select count(*) from CEMATOTA");
  EXPECT_EQ(Fila("marbo", "begin tran\ndrop table CEMADETA\nselect count(*) from CEMATOTA\nrollback tran"), "0");
  EXPECT_EQ(Valor("select count(*) from CEMATOTA"), antes);
  // The answer is the kept total, not a sum of the holdings: a total changed by hand shows.
  EXPECT_EQ(Valor("select exa from CEMATOTA where " + op), "0");  // beyond exact cents, once
  ASSERT_EQ(Errores(Ejecute("marbo", "update CEMATOTA set exa = 1, val_fa = 1.00 where " + op)), "");
  EXPECT_EQ(respuesta("202601207790"), "0|1.00");
  ASSERT_EQ(Errores(Ejecute("marbo", "update CEMATOTA set exa = 0 where " + op)), "");
  EXPECT_EQ(respuesta("202601207790"), "0|10.01");
  // A folder made before the totals has no such table in its catalog: the titles are summed.
  const std::string sinTotales =
      Llame("begin tran\nupdate marbo..CEMATOTA set exa = 1, val_fa = 1.00 where " + op +
                "\ndelete marbo..sysobjects where name = 'CEMATOTA'\n" +
                Verificacion("sp_CUST_verifica_operacion", "202601207790", "20260115", "ALDEB") + "\nrollback tran",
            {1, 17});
  EXPECT_EQ(sinTotales, "0|10.01");
  // The totals' table stays while the triggers that write it do.
  EXPECT_NE(Errores(Ejecute("marbo", "drop table CEMATOTA")), "");
  EXPECT_EQ(respuesta("202601207790"), "0|10.01");
  ASSERT_EQ(Errores(EjecuteMovimiento("delete CEMADETA where " + op + " or " + otra + "\ndelete CEMAENCA where " + op +
                                          " or " + otra, {"202601207790", "202601207791"})),
            "");
}

}  // namespace prueba_ordenes_custodia_cpp
