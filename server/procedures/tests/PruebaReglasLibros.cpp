// The rule of the books on local custody, on the demo data, through the procedures as the screens
// call them: the paths that used to skip the free face (a macro-title split, a transfer naming
// both the account and a pledge custody, a guarantee that trusted the caller's centre, blocked
// titles leaving, a presented direct transfer holding nothing) are refused with nothing written,
// and the same call within what is free goes through.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "CarpetaPrueba.h"
#include "server/Funciones.h"

namespace prueba_reglas_libros_cpp {

std::string Excede(const std::string& isin, const std::string& cuenta, const std::string& libre) {
  return "!El facial del Isin " + isin + " en la cuenta " + cuenta +
         " respalda reportos en cuenta o garantías: solo " + libre + " está libre para salir de la cuenta.";
}

class ReglasLibros : public pruebas::PruebaConCarpeta {
 protected:
  void SetUp() override {
    servidor::FijeReloj([] { return servidor::FechaHora{2026, 12, 14, 10, 0, 0, 0}; });
    gerente_ = AbraComo("GERENTEP");  // the program verified the authorising user's password
  }
  void TearDown() override {
    gerente_.reset();
    servidor::FijeReloj({});
  }
  std::unique_ptr<servidor::Sesion> gerente_;
  // The rows, or "!" and the server's message.
  std::string Llame(const std::string& base, const std::string& sql, const std::string& login = "CORREDOR") {
    return FilasOMensaje(login, base, sql);
  }
  std::string Marbo(const std::string& sql) { return Fila("marbo", sql); }
  std::string Fecha(const std::string& operacion) {
    return Marbo("select convert(char(8), fec_ope, 112) from CEMAENCA where num_ope = '" + operacion + "'");
  }
  // The instruction of a contribution to the guarantee of ALDEB's sale 0002612000, as the
  // guarantee screen sends it (centre '1' SAC, '2' otherwise).
  static std::string Garantia(const std::string& isin, const std::string& serie, const std::string& cuenta,
                              const std::string& facial, const std::string& cons, const std::string& centro) {
    return " exec bursatil..sp_Alta_INSTRUCCIONES '1', '000000', 'ALDEB', '000000', '" + isin + "', 'MHAC', 'TP', '" +
           serie + "', 100000.00, " + facial + ", 0.00, 'PENDIENTE', 'CORREDOR', '0002612000', " + cons +
           ", 'VALORES', 037, 040, 048, 100.0000, 'VORTA', 'REMANGAR', 'ALDEB', '" + centro + "', 'GERENTEP', '" +
           cuenta + "'";
  }
  std::string Instrucciones() { return Fila("bursatil", "select count(*) from bursatil..TRASAPOR where num_ope = '0002612000'"); }
};

// ALDEB's account 000-112 holds 1,856,000.00 of KTMHAC0TP024, 250,000.00 of it the macro-title of
// operation 7709; with 1,700,000.00 sent to a guarantee, a split that takes more than the
// 156,000.00 left free out of the account is refused, the title as it was; one within it splits.
class ReglaFraccionamiento : public ReglasLibros {};

TEST_F(ReglaFraccionamiento, ElFraccionamientoNoSacaDeLaCuentaLoComprometido) {
  ASSERT_EQ(Errores(Ejecute("estandar", pruebas::kEmisionesLocalesCotizadas)), "");
  ASSERT_EQ(Llame("bursatil", Garantia("KTMHAC0TP024", "T0TP024", "021010000001122", "1700000.00", "2", "2")), "-");
  const auto parta = [&](const std::string& queda, const std::string& sale) {
    const std::string version = Marbo("select timestamp from CEMADETA where num_tit = '000007709001'");
    return " exec marbo..sp_CUST_fraccionar_macros  @forma = 'CEFRAMAC', @usuario = 'OPERADOR', @sistema = 'VORTA', "
           "@empresa = 'KTL', @num_ope = '202601207709', @fec_ope = '" + Fecha("202601207709") + "', @nem_emi = "
           "'MHAC', @nem_ins = 'TP', @central = 'KTL', @nem_dep = 'ALDEB', @nem_suc = 'ALDEB', @num_tit = "
           "'000007709001', @cod_cta = '000', @cod_sub = '112', @conse = '001', @monto = 250000.00, @timestamp = 0x" +
           version + ", @cuantos = 002, @hilera1 = '000112" + queda + "000631" + sale +
           "', @hilera2 = null, @hilera3 = null, @hilera4 = null, @hilera5 = null";
  };
  const std::string titulo = "select count(*), min(cod_sub), max(cod_sub), sum(val_fa) from CEMADETA where num_tit = "
                             "'000007709001'";
  EXPECT_EQ(Llame("marbo", parta("000000000010000.00", "000000000240000.00"), "OPERADOR"),
            Excede("KTMHAC0TP024", "021010000001122", "156000.00"));
  EXPECT_EQ(Marbo(titulo), "1|112|112|250000.00");
  EXPECT_EQ(Marbo("select count(*) from CEHISENC where num_ope = '202601207709'"), "0");
  EXPECT_EQ(Llame("marbo", parta("000000000094000.00", "000000000156000.00"), "OPERADOR"), "0|0");
  EXPECT_EQ(Marbo(titulo), "2|112|631|250000.00");
}

// Operation 7805 (100,000.00 of KTMHAC078107 in 000-505, 40,000.00 of it in repo): a transfer
// naming its own account and the pledge custody would pledge what is in repo; refused with
// nothing moved, as are the marked title's transfer, its exit mark and the generic change of its
// account. The same call on operation 7806 (250,000.00 in 000-631, nothing pledged) goes.
class ReglaTraspasoACustodia : public ReglasLibros {};

TEST_F(ReglaTraspasoACustodia, NombrarLaCuentaNoSaltaLaCaraLibre) {
  const auto traspase = [&](const std::string& operacion, const std::string& sub) {
    return "exec marbo..sp_CUST_traspaso_cta_todo @usuario = 'CORREDOR', @sistema = 'VORTA', @forma = 'CETRASPA', "
           "@empresa = 'ALDEB', @nem_dep = 'ALDEB', @nem_suc = 'ALDEB', @num_ope = '" + operacion + "', @fec_ope = '" +
           Fecha(operacion) + "', @num_ope_bol = null, @fec_ope_bol = null, @cod_cta = '000', @cod_sub = '" + sub +
           "', @nem_cus = 'PIGNO', @sub_cus = 'PIGNO', @IdMotivo = 3";
  };
  const auto donde = [&](const std::string& operacion) {
    return Marbo("select cod_cta + cod_sub + nem_cus + convert(varchar, val_fa) from CEMADETA where num_ope = '" +
                 operacion + "'");
  };
  const std::string kExcede = Excede("KTMHAC078107", "021010000005052", "60000.00");
  const std::string fecha = Fecha("202601207805");
  // In the free custody first (the face stays in the account), so that the title may be marked for exit.
  ASSERT_EQ(Llame("marbo", "exec marbo..sp_CUST_traspaso_cta_todo @usuario = 'CORREDOR', @sistema = 'VORTA', "
                           "@forma = 'CETRASPA', @empresa = 'ALDEB', @nem_dep = 'ALDEB', @nem_suc = 'ALDEB', "
                           "@num_ope = '202601207805', @fec_ope = '" + fecha + "', @num_ope_bol = null, "
                           "@fec_ope_bol = null, @cod_cta = null, @cod_sub = null, @nem_cus = 'CUSLI', "
                           "@sub_cus = 'CUSLI', @IdMotivo = null"),
            "0|0");
  const std::string historia = Marbo("select count(*) from CEHISENC where num_ope = '202601207805'");
  EXPECT_EQ(Llame("marbo", traspase("202601207805", "505")), kExcede);
  const std::string marcas = "update CEMADETA set usu_mar = 'CORREDOR' where num_ope = '202601207805'";
  // The generic change of a title is no participant's: only the administrator reaches it.
  const struct {
    const char* caso;
    std::string sql;
    bool administrador = false;
  } rehusadas[] = {
      {"the marked title to another account",
       "exec marbo..sp_CUST_traspaso_cta_cus @usuario = 'CORREDOR', @sistema = 'VORTA', @forma = 'CETRASPA', "
       "@empresa = 'ALDEB', @nem_dep = 'ALDEB', @nem_suc = 'ALDEB', @num_ope = '202601207805', @fec_ope = '" + fecha +
           "', @cod_cta = '000', @cod_sub = '000', @nem_cus = null, @sub_cus = null, @num_ope_bol = null, "
           "@fec_ope_bol = null, @IdMotivo = 3"},
      {"the marked title marked for exit",
       "exec marbo..sp_CUST_marca_salida @usuario = 'CORREDOR', @num_ope = '202601207805', @fec_ope = '" + fecha +
           "', @primero = '000000780502', @ultimo = '000000780502', @cuantos = '000', @nem_pro = 'CESALIDA', "
           "@sistema = 'VORTA', @empresa = 'ALDEB'"},
      {"the generic change of the title's account",
       "exec marbo..sp_cambio_CEMADETA @num_ope = '202601207805', @fec_ope = '" + fecha + "', @num_tit = "
           "'000000780501', @conse = 1, @num_cup = '000000000000', @num_amo = '000000000000', @cod_sub = '000'",
       true},
  };
  for (const auto& k : rehusadas) {
    SCOPED_TRACE(k.caso);
    Ejecute("marbo", marcas);
    if (k.administrador) {
      EXPECT_EQ(Llame("marbo", k.sql), "!Could not find stored procedure 'marbo..sp_cambio_CEMADETA'.");
      const std::string errores = Errores(Ejecute("marbo", k.sql));
      EXPECT_EQ("!" + errores.substr(0, errores.find_last_not_of('\n') + 1), kExcede);
    } else {
      EXPECT_EQ(Llame("marbo", k.sql), kExcede);
    }
    Ejecute("marbo", "update CEMADETA set usu_mar = null where num_ope = '202601207805'");
    EXPECT_EQ(donde("202601207805"), "000505CUSLI100000.00");
    EXPECT_EQ(Marbo("select count(*) from CEMADETA where usu_sal is not null and num_ope = '202601207805'"), "0");
  }
  EXPECT_EQ(Marbo("select count(*) from CEHISENC where num_ope = '202601207805'"), historia);
  EXPECT_EQ(Llame("marbo", traspase("202601207806", "631")), "0|0");
  EXPECT_EQ(donde("202601207806"), "000631PIGNO250000.00");
}

// Whether an ISIN is held in local custody is the fact: 100,000.00 of KTMHAC078107 from
// 021010000005052 (60,000.00 free) is refused whichever centre the caller names, nothing
// written; the 60,000.00 free go, and then nothing more. The ISIN in another case, or with
// trailing blanks, names the same holding: it is refused as much, and what it pledges counts.
class ReglaGarantia : public ReglasLibros {};

TEST_F(ReglaGarantia, ElCentroDeQuienLlamaNoDecideLaCustodia) {
  ASSERT_EQ(Errores(Ejecute("estandar", pruebas::kEmisionesLocalesCotizadas)), "");
  const std::string antes = Instrucciones();
  for (const char* isin : {"KTMHAC078107", "ktmhac078107", "KtMhAc078107 "})
    for (const char* centro : {"1", "2"})
      for (const char* facial : {"100000.00", "1000000.00", "60000.01"}) {
        SCOPED_TRACE(std::string(isin) + " " + centro + " " + facial);
        EXPECT_EQ(Llame("bursatil", Garantia(isin, "T780781", "021010000005052", facial, "2", centro)),
                  "!El facial del aporte excede el facial libre de la cuenta en custodia (60000.00).");
        EXPECT_EQ(Instrucciones(), antes);
      }
  EXPECT_EQ(Llame("bursatil", Garantia("ktmhac078107", "T780781", "021010000005052", "60000.00", "2", "1")), "-");
  for (const char* isin : {"KTMHAC078107", "ktmhac078107"}) {
    SCOPED_TRACE(isin);
    EXPECT_EQ(Llame("bursatil", Garantia(isin, "T780781", "021010000005052", "0.01", "3", "1")),
              "!El facial del aporte excede el facial libre de la cuenta en custodia (0.00).");
  }
}

// A blocked title of operation 7707 (three titles of 10,000.00 in 000-112) never leaves: not by
// the exit marks, whole or marked, nor by the exchange's exit of rows marked before the block,
// nor alone to another account; the other titles still go.
class ReglaBloqueados : public ReglasLibros {
 protected:
  std::string Marcas(const char* procedimiento, const std::vector<std::string>& titulos) {
    std::string hilera;
    for (const auto& t : titulos) hilera += t + "000000000000000000000000" + "00" + t.substr(11);
    std::string s = std::string("exec marbo..") + procedimiento + " @usuario = 'CORREDOR', @num_ope = '202601207707', "
                    "@fec_ope = '" + Fecha("202601207707") + "', @hilera1 = '" + hilera + "'";
    for (int k = 2; k <= 17; ++k) s += ", @hilera" + std::to_string(k) + " = null";
    return s + ", @primero = null, @ultimo = null, @cuantos = '00" + std::to_string(titulos.size()) + "'";
  }
  std::string Donde() {
    return Marbo("select count(*), sum(case when cod_sub = '112' then 1 else 0 end), isnull(max(usu_sal), '-'), "
                 "isnull(max(usu_mar), '-') from CEMADETA where num_ope = '202601207707'");
  }
  std::string Traspaso(const char* procedimiento) {
    return std::string("exec marbo..") + procedimiento + " @usuario = 'CORREDOR', @sistema = 'VORTA', @forma = "
           "'CETRASPA', @empresa = 'ALDEB', @nem_dep = 'ALDEB', @nem_suc = 'ALDEB', @num_ope = '202601207707', "
           "@fec_ope = '" + Fecha("202601207707") + "', @cod_cta = '000', @cod_sub = '771', @nem_cus = null, "
           "@sub_cus = null, @num_ope_bol = null, @fec_ope_bol = null, @IdMotivo = 3";
  }
};

TEST_F(ReglaBloqueados, UnTituloBloqueadoNoSale) {
  const std::string kBloqueados =
      "!La operación tiene títulos bloqueados: no pueden salir de la custodia ni cambiar de cuenta.";
  Ejecute("marbo", "update CEMADETA set ind_blo = 'S' where num_tit = '000007707002'");
  const std::string fecha = Fecha("202601207707");
  const std::string salida =
      "exec marbo..sp_CUST_salida_volu_todo @nem_dep = 'ALDEB', @nem_suc = 'ALDEB', @numope_maes = '202601207707', "
      "@fecope_maes = '" + fecha + "', @usuario = 'OPERADOR', @nem_pro = 'CESALIDA', @sistema = 'VORTA', "
      "@empresa = 'KTL'";
  const std::string kIntacta = "3|3|-|-";
  EXPECT_EQ(Llame("marbo", Traspaso("sp_CUST_traspaso_cta_todo")), "1|128");
  EXPECT_EQ(Llame("marbo", "exec marbo..sp_CUST_marca_salida_todo @num_ope = '202601207707', @fec_ope = '" + fecha +
                               "', @usuario = 'CORREDOR', @nem_pro = 'CESALIDA', @sistema = 'VORTA', @empresa = 'ALDEB'"),
            kBloqueados);
  EXPECT_EQ(Donde(), kIntacta);
  EXPECT_EQ(Llame("marbo", Marcas("sp_CUST_marca_salida", {"000007707001", "000007707002"}) +
                               ", @nem_pro = 'CESALIDA', @sistema = 'VORTA', @empresa = 'ALDEB'"),
            kBloqueados);
  Ejecute("marbo", "update CEMADETA set usu_mar = null where num_ope = '202601207707'");
  EXPECT_EQ(Donde(), kIntacta);
  EXPECT_EQ(Llame("marbo", Marcas("sp_CUST_marca", {"000007707002"}) + ", @fec_int = null"), "-");
  EXPECT_EQ(Llame("marbo", Traspaso("sp_CUST_traspaso_cta_cus")), kBloqueados);
  Ejecute("marbo", "update CEMADETA set usu_mar = null where num_ope = '202601207707'");
  EXPECT_EQ(Donde(), kIntacta);
  // Marked for exit before the title was blocked: the exchange's exit still refuses it.
  Ejecute("marbo", "update CEMADETA set usu_sal = 'CORREDOR' where num_ope = '202601207707'");
  EXPECT_EQ(Llame("marbo", salida, "OPERADOR"), kBloqueados);
  EXPECT_EQ(Donde(), "3|3|CORREDOR|-");
  Ejecute("marbo", "update CEMADETA set usu_sal = null where num_ope = '202601207707'");

  // The free titles go: one to another account, one marked for exit.
  EXPECT_EQ(Llame("marbo", Marcas("sp_CUST_marca", {"000007707001"}) + ", @fec_int = null"), "-");
  EXPECT_EQ(Llame("marbo", Traspaso("sp_CUST_traspaso_cta_cus")), "0|0");
  EXPECT_EQ(Llame("marbo", Marcas("sp_CUST_marca_salida", {"000007707003"}) +
                               ", @nem_pro = 'CESALIDA', @sistema = 'VORTA', @empresa = 'ALDEB'"),
            "0|0");
  EXPECT_EQ(Donde(), "3|2|CORREDOR|-");
}

// A presented direct transfer takes what it moves out of the seller's free face until it is
// carried out: 000-505's 20,000.00 free of KTMHAC011488 (50,000.00 held, 30,000.00 in repo),
// presented to BOREA, are no longer offered to repo nor taken by a contribution; the receiver's
// carrying out goes through, its own presentation not counting against it.
class ReglaTraspasoPresentado : public ReglasLibros {
 protected:
  std::string Libre() {
    return Filas("exec custodia..sp_ExtraeSaldosTraspasos @nem_dep = 'ALDEB', @cuenta = '021010000005052', "
                 "@isin = 'KTMHAC011488'",
                 1, {5});
  }
  std::string PorIsin(const char* procedimiento, const char* dep, const char* estado, const std::string& monto) {
    const std::string usuario = std::string(dep) == "BOREA" ? "CORRBORE" : "CORREDOR";
    return std::string(" exec marbo..") + procedimiento + "  @usuario = '" + usuario + "', @sistema = 'VORTA', @forma = "
           "'CETRAISI', @empresa = '" + dep + "', @nem_dep = '" + dep + "', @nem_suc = '" + dep +
           "', @dep_com = 'BOREA', @suc_com = 'BOREA', @cod_est = '" + estado + "', @hilera1 = '202601208801" +
           Fecha("202601208801") + "000001208801001" + monto + "', @cuantos = '001', @observa = 'POR ISIN', "
           "@IdMotivo = 01";
  }
  static std::string Aporte(const std::string& monto) {
    return "exec custodia..sp_TrasladoRecompraCuenta @usuario = 'CORREDOR', @sistema = 'VORTA', @forma = 'REPORCTA', "
           "@empresa = 'ALDEB', @cuentaReporto = '023010000000006 - REPORTO EN CUENTA COLONES', @nem_dep = 'ALDEB', "
           "@cuenta = '021010000005052', @isin = 'KTMHAC011488', @moneda_valoracion = 'KTC', @origen = 'LOCAL', "
           "@montoTraspaso = " + monto;
  }
  std::string Detalles() { return Fila("custodia", "select count(*) from custodia..DETREPORTOSCUENTA"); }
};

TEST_F(ReglaTraspasoPresentado, LoPresentadoQuedaComprometidoHastaEfectuarse) {
  const auto gerentes = AbraGerentes();  // each presentation and acceptance authorised
  EXPECT_EQ(Libre(), "20000.00");
  EXPECT_EQ(Llame("marbo", PorIsin("sp_CUST_tri_traspaso", "ALDEB", "300", "000000000000020000.01")),
            Excede("KTMHAC011488", "021010000005052", "20000.00"));
  EXPECT_EQ(Marbo("select count(*) from CETRADIR where num_ope = '202601208801'"), "0");
  EXPECT_EQ(Llame("marbo", PorIsin("sp_CUST_tri_traspaso", "ALDEB", "300", "000000000000020000.00")), "0");
  EXPECT_EQ(Libre(), "0.00");
  const std::string detalles = Detalles();
  EXPECT_EQ(Llame("custodia", Aporte("1000.00")), "!El monto a trasladar excede el saldo en custodia.");
  EXPECT_EQ(Detalles(), detalles);
  EXPECT_EQ(Llame("marbo", PorIsin("sp_CUST_tri_efectuar_traspaso", "BOREA", "305", "000000000000020000.00"),
                  "CORRBORE"),
            "0");
  EXPECT_EQ(Marbo("select val_fa from CEMADETA where num_ope = '202601208801'"), "30000.00");
  EXPECT_EQ(Marbo("select count(*) from CETRADIR where num_ope = '202601208801' and cod_est = '310'"), "1");
  EXPECT_EQ(Libre(), "0.00");
}

// What each write does to ALDEB's 021010000005052 (100,000.00 of KTMHAC078107 in operation 7805,
// 40,000.00 of it in repo; 50,000.00 of KTMHAC011488 in 8801, 30,000.00 of it pledged); with
// @todos = 1 every title in custody is written first as it stands, in the same call.
const char* const kEscriturasCustodia =
    "if @todos = 1 update CEMADETA set val_fa = val_fa\n"
    "if @caso = 'facial' update CEMADETA set val_fa = 30000 where num_ope = '202601207805'\n"
    "if @caso = 'bloqueo' update CEMADETA set ind_blo = 'S' where num_ope = '202601207805'\n"
    "if @caso = 'cuenta' update CEMADETA set cod_sub = '631' where num_ope = '202601207805'\n"
    "if @caso = 'reporto' update custodia..REPORTOSCUENTA set isin = 'ktmhac078107 ', MontoTraspasado = 100000.01 "
    "where IdReporto = 100\n"
    "if @caso = 'presentado' begin insert CETRADIR (num_ope, fec_ope, nem_dep, nem_suc, dep_com, suc_com, cod_est, "
    "observa, id_mot, usuario) values ('202601208801', '20260115', 'ALDEB', 'ALDEB', 'BOREA', 'BOREA', '300', "
    "'PRUEBA', 2, 'sa') insert CETRADET (num_ope, fec_ope, num_tit, conse, num_cup, num_amo, monto) values "
    "('202601208801', '20260115', '000001208801', 1, '000000000000', '000000000000', 20000.01) end\n";

// A call that writes every title in custody (far more accounts and ISINs than a request of a few
// rows) is judged as the write of the one account and ISIN it leaves short, with the same refusal
// and nothing of it kept; written as they stand, they go through.
class ReglaCustodiaDeTodas : public ReglasLibros {
 protected:
  static void SetUpTestSuite() {
    ReglasLibros::SetUpTestSuite();
    servidor::RegistreProcedimientoSql("marbo", "sp_prueba_custodia",
                                       {servidor::ParametroProc::Opcional("@caso"), servidor::ParametroProc::Opcional("@todos")},
                                       kEscriturasCustodia);
  }
  std::string Custodia() {
    return Marbo("select count(*), sum(val_fa), sum(case when ind_blo = 'N' then 0 else 1 end), min(cod_sub) from "
                 "CEMADETA where num_ope in ('202601207805', '202601208801')") + "|" +
           Fila("custodia", "select isin, MontoTraspasado from REPORTOSCUENTA where IdReporto = 100") + "|" +
           Marbo("select count(*) from CETRADIR where num_ope = '202601208801'") + "|" +
           Marbo("select count(*), sum(val_fa) from CEMADETA");
  }
};

TEST_F(ReglaCustodiaDeTodas, UnaEscrituraDeTodasSeJuzgaComoLaDeUna) {
  // the demo holds 16 accounts and ISINs in custody: 20 operations more of other ISINs in ALDEB's
  // 000-505, so that writing every title touches more than a few
  std::vector<std::string> operaciones;
  std::string carga;
  for (int n = 10; n < 30; ++n) {
    const std::string k = std::to_string(n), ope = "2026012079" + k;
    operaciones.push_back(ope);
    carga += "insert CEMAENCA (num_ope, fec_ope, nem_dep, nem_suc, pue_com, suc_com, nem_emi, nem_ins, num_isi, tas_fac, "
             "precio, ind_tas, perio, cod_mon, man_val, ind_mac, ind_bol) select '" + ope + "', fec_ope, nem_dep, nem_suc, "
             "pue_com, suc_com, nem_emi, nem_ins, 'KTPRUEBA00" + k + "', tas_fac, precio, ind_tas, perio, cod_mon, man_val, "
             "ind_mac, ind_bol from CEMAENCA where num_ope = '202601207805'\ninsert CEMADETA (num_ope, fec_ope, num_tit, "
             "conse, num_cup, num_amo, cod_cta, cod_sub, val_fa, fec_ven, fec_inc, nem_cus, sub_cus) select '" + ope +
             "', fec_ope, '0000079" + k + "01', conse, num_cup, num_amo, cod_cta, cod_sub, 1000, fec_ven, fec_inc, nem_cus, "
             "sub_cus from CEMADETA where num_ope = '202601207805'\n";
  }
  ASSERT_EQ(Errores(EjecuteMovimiento(carga, operaciones)), "");
  ASSERT_EQ(Marbo("select count(*) from CEMADETA d, CEMAENCA e where d.num_ope = e.num_ope and d.fec_ope = e.fec_ope "
                  "and e.num_isi like 'KTPRUEBA%'"), "20");
  const std::string antes = Custodia(), kRepo = Excede("KTMHAC078107", "021010000005052", "60000.00");
  const struct {
    const char* caso;
    std::string respuesta;
  } casos[] = {
      {"facial", kRepo},
      {"bloqueo", kRepo},
      {"cuenta", kRepo},
      {"reporto", kRepo},
      {"presentado", Excede("KTMHAC011488", "021010000005052", "20000.00")},
  };
  for (const auto& k : casos)
    for (const char* todos : {"0", "1"}) {
      SCOPED_TRACE(std::string(k.caso) + " " + todos);
      EXPECT_EQ(Llame("marbo", std::string("exec marbo..sp_prueba_custodia @caso = '") + k.caso + "', @todos = " + todos,
                      "sa"),
                k.respuesta);
      EXPECT_EQ(Custodia(), antes);
    }
  EXPECT_EQ(Llame("marbo", "exec marbo..sp_prueba_custodia @caso = 'nada', @todos = 1", "sa"), "-");
  EXPECT_EQ(Custodia(), antes);
}

}  // namespace prueba_reglas_libros_cpp
