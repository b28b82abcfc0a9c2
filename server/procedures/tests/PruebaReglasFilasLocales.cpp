// The rules of the books on the rows of local custody, on the demo data, through the generic
// maintenance procedures and the custody procedures as their owner calls them: a holding, repo
// entry, guarantee or header written past the books is refused with the holding as it was, and
// the same call within them goes through.
#include <gtest/gtest.h>

#include <cctype>
#include <string>

#include "CarpetaPrueba.h"
#include "server/Funciones.h"

namespace prueba_reglas_filas_locales_cpp {

// A face of less than a cent never reaches the books: its amount is refused where it arrives.
const char* const kMenosDeUnCentavo = "!El monto 0.004 no es válido: tiene más de dos decimales.";

std::string SoloMovimientos(const std::string& titulo) {
  return "!Los títulos en custodia entran, cambian de facial y salen solo por los movimientos de custodia, que "
         "guardan su historia (título " + titulo + " de la operación 202601207806).";
}

std::string Monto(const std::string& donde) {
  return "!Los libros no admiten en " + donde + " un monto de cero o negativo, ni mayor que el total que lo contiene.";
}
std::string Encabezado(const std::string& donde) {
  return "!Los libros no admiten quitar la operación de " + donde + " mientras tenga títulos, detalles o garantías.";
}
// The generic maintenance of a table no screen maintains is unknown to every login but the
// administrator's.
std::string Desconocido(const std::string& sql) {
  const size_t i = sql.find("exec ") + 5;
  return "!Could not find stored procedure '" + sql.substr(i, sql.find(' ', i) - i) + "'.";
}
// A participant's login holds no grant to write these tables by plain statement.
std::string Negado(const std::string& sql) {
  std::string verbo = sql.substr(0, sql.find(' '));
  for (char& c : verbo) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  const size_t i = sql.find("..") + 2, b = sql.rfind(' ', i) + 1;
  return "!" + verbo + " permission denied on object '" + sql.substr(i, sql.find(' ', i) - i) + "', database '" +
         sql.substr(b, i - 2 - b) + "', owner 'dbo'.";
}
std::string Presentado(const std::string& donde) {
  return "!Los títulos de " + donde + " presentados en un traspaso directo quedan en la cuenta hasta efectuarse o "
         "retirarse el traspaso.";
}

// 60,000.00 of 000-505's KTMHAC078107 sent to guarantee 0002612000, as the guarantee screen sends it.
const char* const kGarantia505 =
    "exec bursatil..sp_Alta_INSTRUCCIONES '1', '000000', 'ALDEB', '000000', 'KTMHAC078107', 'MHAC', 'TP', 'T780781', "
    "100000.00, 60000.00, 0.00, 'PENDIENTE', 'CORREDOR', '0002612000', 2, 'VALORES', 037, 040, 048, 100.0000, 'VORTA', "
    "'REMANGAR', 'ALDEB', '1', 'GERENTEP', '021010000005052'";

class FilasLocales : public pruebas::PruebaConCarpeta {
 protected:
  void SetUp() override {
    servidor::FijeReloj([] { return servidor::FechaHora{2026, 12, 14, 10, 0, 0, 0}; });
    EjecuteComo("GERENTEP", "bursatil", "select 1");  // the program verified the authorising user's password
  }
  void TearDown() override { servidor::FijeReloj({}); }
  std::string Llame(const std::string& base, const std::string& sql, const std::string& login = "CORREDOR") {
    return FilasOMensaje(login, base, sql);
  }
  // A generic maintenance call: unknown to `login`, what the administrator's same call answers.
  std::string Administrador(const std::string& base, const std::string& sql, const std::string& login = "CORREDOR") {
    EXPECT_EQ(Llame(base, sql, login), Desconocido(sql)) << login;
    return Llame(base, sql, "sa");
  }
  std::string Marbo(const std::string& sql) { return Fila("marbo", sql); }
  std::string Fecha(const std::string& operacion) {
    return Marbo("select convert(char(8), fec_ope, 112) from CEMADETA where num_ope = '" + operacion + "'");
  }
  // The title rows of an operation: count, accounts and face.
  std::string Titulos(const std::string& operacion) {
    return Marbo("select count(*), min(cod_cta + cod_sub), sum(val_fa) from CEMADETA where num_ope = '" + operacion + "'");
  }
  std::string Entrada(const std::string& id) {
    return Fila("custodia", "select MontoTraspasado, MontoPendiente, EsEfectivo, (select count(*) from "
                            "DETREPORTOSCUENTA x where x.IdReporto = r.IdReporto) from REPORTOSCUENTA r where "
                            "IdReporto = " + id);
  }
};

// Operation 7806: one title of 250,000.00 of KTMHAC078107 in ALDEB's 000-631, nothing pledged.
// The generic maintenance adds, removes and resizes no title; it still keeps the other columns.
class TitulosGenericos : public FilasLocales {};

TEST_F(TitulosGenericos, UnTituloSoloCambiaDeFacialPorSusMovimientos) {
  const std::string fecha = Fecha("202601207806");
  const std::string llave = "@num_ope = '202601207806', @fec_ope = '" + fecha + "', @num_tit = '000000780601', "
                            "@conse = 1, @num_cup = '000000000000', @num_amo = '000000000000'";
  const std::string nueva = "@num_ope = '202601207806', @fec_ope = '" + fecha + "', @num_tit = '000000780602', "
                            "@conse = 1, @num_cup = '000000000000', @num_amo = '000000000000', @cod_cta = '000', "
                            "@cod_sub = '631', @val_fa = ";
  const struct {
    const char* caso;
    std::string sql;
    const char* titulo;
    const char* antes = nullptr;  // the refusal the administrator meets first
  } rehusadas[] = {
      {"the face raised", "exec marbo..sp_cambio_CEMADETA " + llave + ", @val_fa = 900000000", "000000780601"},
      {"the face lowered", "exec marbo..sp_cambio_CEMADETA " + llave + ", @val_fa = 1", "000000780601"},
      {"a negative title added", "exec marbo..sp_alta_CEMADETA " + nueva + "-5000", "000000780602"},
      {"a title of nothing added", "exec marbo..sp_alta_CEMADETA " + nueva + "0", "000000780602"},
      {"a title of less than a cent added", "exec marbo..sp_alta_CEMADETA " + nueva + "0.004", "000000780602",
       kMenosDeUnCentavo},
      {"a title added", "exec marbo..sp_alta_CEMADETA " + nueva + "5000", "000000780602"},
      {"the title removed", "exec marbo..sp_baja_CEMADETA " + llave, "000000780601"},
  };
  for (const char* login : {"CORREDOR", "OPERADOR", "sa"})
    for (const auto& k : rehusadas) {
      SCOPED_TRACE(std::string(login) + ": " + k.caso);
      EXPECT_EQ(Llame("marbo", k.sql, login),
                login != std::string("sa") ? Desconocido(k.sql) : k.antes ? k.antes : SoloMovimientos(k.titulo));
      EXPECT_EQ(Titulos("202601207806"), "1|000631|250000.00");
    }
  const std::string cambio = "exec marbo..sp_cambio_CEMADETA " + llave + ", @val_fa = 250000.00, @ind_exi = 'S'";
  EXPECT_EQ(Llame("marbo", cambio), Desconocido(cambio));
  EXPECT_EQ(Llame("marbo", cambio, "sa"), "0|Registro modificado");
  EXPECT_EQ(Marbo("select ind_exi + convert(varchar, val_fa) from CEMADETA where num_ope = '202601207806'"),
            "S250000.00");
}

// Repo entry 100 pledges 40,000.00 of ALDEB's 100,000.00 of KTMHAC078107 in 021010000005052
// (operation 7805). Its figures are those of its moves and it stays while it has them; a change
// that leaves them as they are goes.
class EntradasReporto : public FilasLocales {};

TEST_F(EntradasReporto, UnaEntradaNoSueltaLoQueSusMovimientosPrendan) {
  const std::string kEntrada = "40000.00|0.00|0|2";
  const std::string kMonto = Monto("la cuenta 021010000005052, Isin KTMHAC078107");
  const struct {
    const char* caso;
    std::string sql, mensaje;
  } rehusadas[] = {
      {"made a cash entry", "exec custodia..sp_cambio_REPORTOSCUENTA @IdReporto = 100, @EsEfectivo = 1", kMonto},
      {"its moved face dropped", "exec custodia..sp_cambio_REPORTOSCUENTA @IdReporto = 100, @MontoTraspasado = 0", kMonto},
      {"more returned than moved", "exec custodia..sp_cambio_REPORTOSCUENTA @IdReporto = 100, @MontoDevuelto = 50000",
       kMonto},
      {"the entry removed", "exec custodia..sp_baja_REPORTOSCUENTA @IdReporto = 100",
       Encabezado("la cuenta 021010000005052, Isin KTMHAC078107")},
      {"a waiting entry removed", "exec custodia..sp_baja_REPORTOSCUENTA @IdReporto = 110",
       Encabezado("la cuenta 021010000005052, Isin XSBMUN017407")},
      {"its move emptied",
       "exec custodia..sp_cambio_DETREPORTOSCUENTA @IdDetalle = 1001, @MontoTraspasado = 0.004", kMenosDeUnCentavo},
  };
  for (const char* login : {"CORREDOR", "OPERADOR", "sa"})
    for (const auto& k : rehusadas) {
      SCOPED_TRACE(std::string(login) + ": " + k.caso);
      EXPECT_EQ(Llame("custodia", k.sql, login), login == std::string("sa") ? k.mensaje : Desconocido(k.sql));
      EXPECT_EQ(Entrada("100"), kEntrada);
    }
  // Another participant does not reach the entry at all.
  EXPECT_EQ(Llame("custodia", rehusadas[0].sql, "CORRBORE"), Desconocido(rehusadas[0].sql));
  EXPECT_EQ(Entrada("100"), kEntrada);
  const std::string cambio = "exec custodia..sp_cambio_REPORTOSCUENTA @IdReporto = 100, @FechaVencimiento = '20300116'";
  EXPECT_EQ(Llame("custodia", cambio), Desconocido(cambio));
  EXPECT_EQ(Llame("custodia", cambio, "sa"), "0|Registro modificado");
  EXPECT_EQ(Entrada("100"), kEntrada);
}

// A header goes only without lines: operation 7805 keeps its title and the repo entry over it;
// guarantee 0002612000 its instructions. Guarantee 0002612012 has none and goes.
class Encabezados : public FilasLocales {};

TEST_F(Encabezados, NingunEncabezadoSeVaConSusLineas) {
  EXPECT_EQ(Administrador("marbo", "exec marbo..sp_baja_CEMAENCA @num_ope = '202601207805', @fec_ope = '" +
                               Fecha("202601207805") + "'"),
            "!El facial del Isin KTMHAC078107 en la cuenta 021010000005052 respalda reportos en cuenta o garantías: "
            "solo 60000.00 está libre para salir de la cuenta.");
  EXPECT_EQ(Titulos("202601207805"), "1|000505|100000.00");
  EXPECT_EQ(Marbo("select count(*) from CEMAENCA where num_ope = '202601207805'"), "1");
  // Operation 7806 pledges nothing: its header still does not go without its title.
  EXPECT_EQ(Administrador("marbo", "exec marbo..sp_baja_CEMAENCA @num_ope = '202601207806', @fec_ope = '" +
                               Fecha("202601207806") + "'"),
            Encabezado("la cuenta 021010000006318, Isin KTMHAC078107"));
  EXPECT_EQ(Marbo("select count(*) from CEMAENCA where num_ope = '202601207806'"), "1");
  // 60,000.00 of 000-505's KTMHAC078107 sent to guarantee 0002612000 while its term runs, the
  // manager's connection held by the program for the act.
  const auto gerente = AbraComo("GERENTEP");
  ASSERT_EQ(Errores(Ejecute("estandar", pruebas::kEmisionesLocalesCotizadas)), "");
  ASSERT_EQ(Llame("bursatil", kGarantia505), "-");
  const std::string instrucciones = Fila("bursatil", "select count(*) from TRASAPOR where num_ope = '0002612000'");
  EXPECT_EQ(Administrador("bursatil", "exec bursatil..sp_baja_MSGAROPE @num_ope = '0002612000', @cons = 1"),
            Encabezado("la cuenta 021010000005052, Isin KTMHAC078107"));
  EXPECT_EQ(Fila("bursatil", "select count(*) from MSGAROPE where num_ope = '0002612000' and cons = 1"), "1");
  EXPECT_EQ(Fila("bursatil", "select count(*) from TRASAPOR where num_ope = '0002612000'"), instrucciones);
  EXPECT_EQ(Administrador("bursatil", "exec bursatil..sp_baja_MSGAROPE @num_ope = '0002612012', @cons = 1"),
            "0|Registro eliminado");
  EXPECT_EQ(Fila("bursatil", "select count(*) from MSGAROPE where num_ope = '0002612012'"), "0");
}

// 60,000.00 of 000-505's KTMHAC078107 sent to guarantee 0002612000 (term 3 January 2027) stay
// pledged while the term runs: neither the maintenance nor a plain statement ends the term before
// today, nor takes the instruction away or lessens it (its ISIN written in another case is the
// same one), and the free face stays 0.00. The term lengthened or brought to today goes, as does the
// past term of guarantee 0002612012, which pledges nothing.
class PlazoGarantia : public FilasLocales {};

TEST_F(PlazoGarantia, ElPlazoNoSueltaLoComprometido) {
  const auto gerente = AbraComo("GERENTEP");
  ASSERT_EQ(Errores(Ejecute("estandar", pruebas::kEmisionesLocalesCotizadas)), "");
  ASSERT_EQ(Llame("bursatil", kGarantia505), "-");
  const auto plazo = [&](const char* operacion) {
    return Fila("bursatil", std::string("select convert(char(8), fec_pla, 112) from MSGAROPE where num_ope = '") +
                                operacion + "' and cons = 1");
  };
  const auto libre = [&] {
    return Fila("custodia", "exec custodia..sp_ExtraeSaldosTraspasos @nem_dep = 'ALDEB', @cuenta = '021010000005052', "
                            "@isin = 'KTMHAC078107'");
  };
  const std::string kPlazo = "!Los libros no admiten terminar antes de hoy el plazo de la garantía de la operación "
                             "0002612000 mientras sus aportes comprometen el facial de la cuenta 021010000005052, Isin "
                             "KTMHAC078107.";
  const std::string kPrenda = "!Los libros no admiten quitar ni reducir antes del plazo de la garantía de la operación "
                              "0002612000 lo que sus aportes comprometen del facial de la cuenta 021010000005052, Isin "
                              "KTMHAC078107.";
  const std::string antes = libre();
  const std::string instruccion = "select facial from TRASAPOR where num_ope = '0002612000' and cons = 2";
  const struct {
    std::string sql, mensaje;
  } rehusadas[] = {
      {"exec bursatil..sp_cambio_MSGAROPE @num_ope = '0002612000', @cons = 1, @fec_pla = '20261213'", kPlazo},
      {"update bursatil..MSGAROPE set fec_pla = '20261201' where num_ope = '0002612000'", kPlazo},
      {"exec bursatil..sp_baja_TRASAPOR @num_ope = '0002612000', @cons = 2", kPrenda},
      {"delete from bursatil..TRASAPOR where num_ope = '0002612000' and cons = 2", kPrenda},
      {"update bursatil..TRASAPOR set facial = 1000 where num_ope = '0002612000' and cons = 2", kPrenda},
  };
  for (const auto& k : rehusadas) {
    SCOPED_TRACE(k.sql);
    EXPECT_EQ(Llame("bursatil", k.sql, "sa"), k.mensaje);
    EXPECT_EQ(plazo("0002612000"), "20270103");
    EXPECT_EQ(Fila("bursatil", instruccion), "60000.00");
    EXPECT_EQ(libre(), antes);
  }
  // its ISIN written in another case is the same ISIN: nothing moves, nothing is freed
  EXPECT_EQ(Llame("bursatil", "update bursatil..TRASAPOR set num_isi = 'KtMhAc078107 ' where num_ope = '0002612000' "
                              "and cons = 2", "sa"),
            "-");
  EXPECT_EQ(Fila("bursatil", instruccion), "60000.00");
  EXPECT_EQ(libre(), antes);
  // an instruction that pledges no account goes
  EXPECT_EQ(Llame("bursatil", "delete from bursatil..TRASAPOR where num_ope = '0002612003' and cons = 1", "sa"), "-");
  const struct {
    const char *operacion, *dia;
  } aceptadas[] = {{"0002612000", "20270201"}, {"0002612000", "20261214"}, {"0002612012", "20261201"}};
  for (const auto& k : aceptadas) {
    SCOPED_TRACE(std::string(k.operacion) + " " + k.dia);
    EXPECT_EQ(Llame("bursatil", std::string("update bursatil..MSGAROPE set fec_pla = '") + k.dia + "' where num_ope = '" +
                                    k.operacion + "'",
                    "sa"),
              "-");
    EXPECT_EQ(plazo(k.operacion), k.dia);
  }
  EXPECT_EQ(libre(), antes);
}

// A guarantee instruction pledges a face above zero at two decimals; one within what is free goes.
class InstruccionesGarantia : public FilasLocales {};

TEST_F(InstruccionesGarantia, UnaInstruccionPrendaMasDeCero) {
  const auto alta = [](const std::string& cons, const std::string& facial) {
    return "exec bursatil..sp_alta_TRASAPOR @num_ope = '0002612000', @cons = " + cons + ", @fecha = '20261214', "
           "@nem_emi = 'MHAC', @nem_ins = 'TP', @serie = 'T780781', @facial = " + facial + ", @transado = 0, "
           "@estado = 'PENDIENTE', @cod_custodio = 'KTL', @nem_dep = 'ALDEB', @cuenta = '021010000005052', "
           "@num_isi = 'KTMHAC078107'";
  };
  const std::string antes = Fila("bursatil", "select count(*) from TRASAPOR where num_ope = '0002612000'");
  for (const char* facial : {"-40000", "0", "0.004"}) {
    SCOPED_TRACE(facial);
    EXPECT_EQ(Administrador("bursatil", alta("7", facial)), std::string(facial) == "0.004"
                                                                ? std::string(kMenosDeUnCentavo)
                                                                : Monto("la cuenta 021010000005052, Isin KTMHAC078107"));
    EXPECT_EQ(Fila("bursatil", "select count(*) from TRASAPOR where num_ope = '0002612000'"), antes);
  }
  EXPECT_EQ(Administrador("bursatil", alta("7", "60000.01")),
            "!El facial del Isin KTMHAC078107 en la cuenta 021010000005052 respalda reportos en cuenta o garantías: "
            "solo 60000.00 está libre para salir de la cuenta.");
  EXPECT_EQ(Administrador("bursatil", alta("7", "60000.00")), "0|Registro incluido");
}

// A guarantee's contribution is above zero at two decimals, by its maintenance or a plain
// statement; one above zero goes.
class AportesGarantia : public FilasLocales {};

TEST_F(AportesGarantia, UnAporteEsMayorQueCero) {
  const auto alta = [](const std::string& monto) {
    return "exec bursatil..sp_alta_APORTES @NumeroContratoNegociacion = '0002612000', @Consecutivo = 9, "
           "@TipoAporte = 'VALORES', @Isin = 'KTMHAC078107', @FechaMovimiento = '20261214', @MontoGarantia = " +
           monto + ", @Puesto = 'ALDEB', @Sucursal = 'ALDEB'";
  };
  const std::string aportes = "select count(*), sum(MontoGarantia) from APORTES where NumeroContratoNegociacion = "
                              "'0002612000'";
  const std::string antes = Fila("bursatil", aportes);
  const std::string kMonto = Monto("la operación 0002612000, Isin KTMHAC078107");
  for (const char* monto : {"-5000", "0", "0.004"}) {
    SCOPED_TRACE(monto);
    EXPECT_EQ(Administrador("bursatil", alta(monto)), std::string(monto) == "0.004" ? kMenosDeUnCentavo : kMonto);
    EXPECT_EQ(Fila("bursatil", aportes), antes);
  }
  EXPECT_EQ(Llame("bursatil", "update bursatil..APORTES set MontoGarantia = -250000 where NumeroContratoNegociacion = "
                              "'0002612000' and Consecutivo = 1",
                  "sa"),
            Monto("la operación 0002612000, Isin KTMHAC011488"));
  EXPECT_EQ(Fila("bursatil", aportes), antes);
  EXPECT_EQ(Administrador("bursatil", alta("1000.00")), "0|Registro incluido");
}

// An account keeps its pledges under its number: renaming 000-505 (40,000.00 in repo) would
// free them; 000-631, which pledges nothing, takes a new number.
class NumeroCuenta : public FilasLocales {};

TEST_F(NumeroCuenta, RenombrarLaCuentaNoSueltaSusPrendas) {
  const auto cambie = [](const std::string& sub, const std::string& cuenta) {
    return "exec marbo..sp_cambio_CECUENTA @nem_dep = 'ALDEB', @nem_suc = 'ALDEB', @cod_cta = '000', @cod_sub = '" +
           sub + "', @cuenta = '" + cuenta + "'";
  };
  EXPECT_EQ(Administrador("marbo", cambie("505", "021010000005099")),
            "!El facial del Isin KTMHAC011488 en la cuenta 021010000005052 respalda reportos en cuenta o garantías: "
            "solo 20000.00 está libre para salir de la cuenta.");
  EXPECT_EQ(Marbo("select cuenta from CECUENTA where nem_dep = 'ALDEB' and cod_sub = '505'"), "021010000005052");
  EXPECT_EQ(Administrador("marbo", cambie("631", "021010000006399")), "0|Registro modificado");
  EXPECT_EQ(Marbo("select cuenta from CECUENTA where nem_dep = 'ALDEB' and cod_sub = '631'"), "021010000006399");
}

// A custody's pledge flag reaches every title in it: the free custody QVD holds the titles
// behind ALDEB's repo entries, DEPOS none that back a pledge.
class CustodiaPignorada : public FilasLocales {};

TEST_F(CustodiaPignorada, UnaCustodiaNoPignoraLoYaPrendado) {
  const auto pignore = [](const std::string& custodia) {
    return "exec marbo..sp_cambio_CECUSTOD @nem_cus = '" + custodia + "', @sub_cus = '" + custodia + "', @pig_bol = 'S'";
  };
  EXPECT_EQ(Administrador("marbo", pignore("QVD"), "OPERADOR"),
            "!El facial del Isin KTMHAC011488 en la cuenta 021010000005052 respalda reportos en cuenta o garantías: "
            "solo 20000.00 está libre para salir de la cuenta.");
  EXPECT_EQ(Marbo("select pig_bol from CECUSTOD where nem_cus = 'QVD' and sub_cus = 'QVD'"), "N");
  EXPECT_EQ(Administrador("marbo", pignore("DEPOS"), "OPERADOR"), "0|Registro modificado");
  EXPECT_EQ(Marbo("select pig_bol from CECUSTOD where nem_cus = 'DEPOS'"), "S");
}

// ALDEB presents 200,000.00 of macro-title 7709 (250,000.00 of KTMHAC0TP024 in 000-112) to
// BOREA: until BOREA carries it out, no split nor exit takes the title away; the carrying out
// moves the 200,000.00; one that would move nothing is refused.
class MacroPresentado : public FilasLocales {
 protected:
  // ALDEB's transfer of operation `num` to BOREA, as `login` of `empresa` sends it.
  std::string Directo(const char* login, const char* empresa, const char* estado, const std::string& extra,
                      const std::string& num = "202601207709") {
    return std::string("exec marbo..sp_CUST_trd_traspaso @usuario = '") + login + "', @sistema = 'VORTA', "
           "@forma = 'CETRADIR', @empresa = '" + empresa + "', @nem_dep = 'ALDEB', @nem_suc = 'ALDEB', @num_ope = '" +
           num + "', @fec_ope = '" + Fecha(num) + "', @dep_com = 'BOREA', @suc_com = 'BOREA', @cod_est = '" + estado +
           "', @observa = 'MACRO', @IdMotivo = 1" + extra;
  }
  std::string Parta() {
    const std::string version = Marbo("select timestamp from CEMADETA where num_tit = '000007709001'");
    return " exec marbo..sp_CUST_fraccionar_macros  @forma = 'CEFRAMAC', @usuario = 'OPERADOR', @sistema = 'VORTA', "
           "@empresa = 'KTL', @num_ope = '202601207709', @fec_ope = '" + Fecha("202601207709") + "', @nem_emi = "
           "'MHAC', @nem_ins = 'TP', @central = 'KTL', @nem_dep = 'ALDEB', @nem_suc = 'ALDEB', @num_tit = "
           "'000007709001', @cod_cta = '000', @cod_sub = '112', @conse = '001', @monto = 250000.00, @timestamp = 0x" +
           version + ", @cuantos = 002, @hilera1 = '000112000000000050000.00000112000000000200000.00', @hilera2 = null, "
           "@hilera3 = null, @hilera4 = null, @hilera5 = null";
  }
};

TEST_F(MacroPresentado, LoPresentadoQuedaHastaEfectuarse) {
  const auto gerentes = AbraGerentes();  // each presentation and acceptance authorised
  Ejecute("marbo", "update CEMADETA set usu_mar = 'CORREDOR' where num_ope = '202601207709'");
  ASSERT_EQ(Llame("marbo", Directo("CORREDOR", "ALDEB", "300", ", @macro_marbo = 1, @monto_macro_sale = 200000.00")),
            "0");
  const std::string kPresentado = Presentado("la cuenta 021010000001122, Isin KTMHAC0TP024");
  EXPECT_EQ(Llame("marbo", Parta(), "OPERADOR"), kPresentado);
  EXPECT_EQ(Titulos("202601207709"), "1|000112|250000.00");
  const std::string fecha = Fecha("202601207709");
  // Nor is it marked for exit by a statement, so the exchange's exit finds nothing to take.
  const std::string marque = "update marbo..CEMADETA set usu_sal = 'CORREDOR' where num_ope = '202601207709'";
  EXPECT_EQ(Llame("marbo", marque), Negado(marque));
  EXPECT_EQ(Llame("marbo", marque, "sa"), kPresentado);
  EXPECT_EQ(Llame("marbo",
                  "exec marbo..sp_CUST_salida_volu_todo @nem_dep = 'ALDEB', @nem_suc = 'ALDEB', @numope_maes = "
                  "'202601207709', @fecope_maes = '" + fecha + "', @usuario = 'OPERADOR', @nem_pro = 'CESALIDA', "
                  "@sistema = 'VORTA', @empresa = 'KTL'",
                  "OPERADOR"),
            "1|121");
  EXPECT_EQ(Titulos("202601207709"), "1|000112|250000.00");
  EXPECT_EQ(Llame("marbo", Directo("CORRBORE", "BOREA", "305", ""), "CORRBORE"), "0");
  EXPECT_EQ(Marbo("select sum(val_fa) from CEMADETA where num_tit = '000007709001'"), "250000.00");
  EXPECT_EQ(Marbo("select val_fa from CEMADETA where num_ope = '202601207709'"), "50000.00");
  EXPECT_EQ(Marbo("select cod_est from CETRADIR where num_ope = '202601207709'"), "310");
}

// Presentation 7804 (300,000.00 of ALDEB's title 780401 to BOREA): its title is not marked for
// exit meanwhile; carrying it out once a repair outside the server raised the amount above the
// title would not move what was presented and is refused, the instruction still presented; with
// the amount back it goes.
TEST_F(MacroPresentado, EfectuarSinNadaQueMoverSeRehusa) {
  const auto gerentes = AbraGerentes();  // each presentation and acceptance authorised
  const std::string fecha = Fecha("202601207804");
  Ejecute("marbo", "update CEMADETA set nem_cus = 'CUSLI', sub_cus = 'CUSLI' where num_ope = '202601207804'");
  EXPECT_EQ(Llame("marbo", "exec marbo..sp_CUST_marca_salida_todo @num_ope = '202601207804', @fec_ope = '" + fecha +
                               "', @usuario = 'CORREDOR', @nem_pro = 'CESALIDA', @sistema = 'VORTA', @empresa = 'ALDEB'"),
            Presentado("la cuenta 021010000003445, operación 202601207804"));
  EXPECT_EQ(Marbo("select count(*) from CEMADETA where num_ope = '202601207804' and usu_sal is not null"), "0");
  const std::string efectue = Directo("CORRBORE", "BOREA", "305", "", "202601207804");
  EXPECT_TRUE(carpeta_->EscribaAlLado("marbo", "UPDATE CETRADET SET monto = 300000.01 WHERE num_ope = '202601207804' COLLATE BINARY"));
  EXPECT_EQ(Llame("marbo", efectue, "CORRBORE"), "1|301");
  EXPECT_EQ(Marbo("select cod_est + isnull(nullif(rtrim(nue_ope), ''), '-') from CETRADIR where num_ope = '202601207804'"),
            "300-");
  EXPECT_TRUE(carpeta_->EscribaAlLado("marbo", "UPDATE CETRADET SET monto = 300000.00 WHERE num_ope = '202601207804' COLLATE BINARY"));
  EXPECT_EQ(Llame("marbo", efectue, "CORRBORE"), "0");
  EXPECT_EQ(Marbo("select cod_est from CETRADIR where num_ope = '202601207804'"), "310");
}

// A plain statement is held to the same books, whoever sends it: the holding's owner or another
// participant's login; one within them stands.
class SentenciasDirectas : public FilasLocales {};

TEST_F(SentenciasDirectas, UnaSentenciaNoRompeLosLibros) {
  const std::string kRepo = "!El facial del Isin KTMHAC078107 en la cuenta 021010000005052 respalda reportos en "
                            "cuenta o garantías: solo 60000.00 está libre para salir de la cuenta.";
  const struct {
    const char* base;
    const char* sql;
    std::string mensaje;
  } rehusadas[] = {
      {"marbo", "update marbo..CEMADETA set val_fa = 1 where num_ope = '202601207805'", kRepo},
      {"marbo", "update marbo..CEMADETA set val_fa = 0.004 where num_ope = '202601207806'", kMenosDeUnCentavo},
      {"marbo", "delete from marbo..CEMAENCA where num_ope = '202601207806'",
       Encabezado("la cuenta 021010000006318, Isin KTMHAC078107")},
      {"marbo", "update marbo..CECUENTA set cuenta = '021010000005099' where nem_dep = 'ALDEB' and cod_sub = '505'",
       "!El facial del Isin KTMHAC011488 en la cuenta 021010000005052 respalda reportos en cuenta o garantías: solo "
       "20000.00 está libre para salir de la cuenta."},
      {"custodia", "update custodia..REPORTOSCUENTA set EsEfectivo = 1 where IdReporto = 100",
       Monto("la cuenta 021010000005052, Isin KTMHAC078107")},
      {"custodia", "delete from custodia..DETREPORTOSCUENTA where IdReporto = 100",
       Monto("la cuenta 021010000005052, Isin KTMHAC078107")},
      {"bursatil", "delete from bursatil..MSGAROPE where num_ope = '0002612000' and cons = 1",
       Encabezado("la operación 0002612000")},
      {"marbo", "update marbo..CEMAENCA set nem_dep = 'BOREA', nem_suc = 'BOREA' where num_ope = '202601207804'",
       Presentado("la cuenta 021010000003445, operación 202601207804")},
  };
  const auto libros = [&] {
    return Titulos("202601207805") + " " + Titulos("202601207806") + " " + Entrada("100") + " " +
           Marbo("select cuenta from CECUENTA where nem_dep = 'ALDEB' and cod_sub = '505'") + " " +
           Fila("bursatil", "select count(*) from MSGAROPE where num_ope = '0002612000'") + " " +
           Marbo("select nem_dep from CEMAENCA where num_ope = '202601207804'");
  };
  const std::string antes = libros();
  for (const char* login : {"CORREDOR", "CORRBORE", "sa"})
    for (const auto& k : rehusadas) {
      SCOPED_TRACE(std::string(login) + ": " + k.sql);
      EXPECT_EQ(Llame(k.base, k.sql, login), login == std::string("sa") ? k.mensaje : Negado(k.sql));
      EXPECT_EQ(libros(), antes);
    }
  const std::string marque = "update marbo..CEMADETA set ind_exi = 'S' where num_ope = '202601207805'";
  EXPECT_EQ(Llame("marbo", marque), Negado(marque));
  EXPECT_EQ(Llame("marbo", marque, "sa"), "-");
  EXPECT_EQ(Marbo("select ind_exi + convert(varchar, val_fa) from CEMADETA where num_ope = '202601207805'"),
            "S100000.00");
}

}  // namespace prueba_reglas_filas_locales_cpp
