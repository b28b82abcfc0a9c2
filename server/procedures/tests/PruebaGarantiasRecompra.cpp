// The exchange's guarantee procedures called as the guarantee screen calls them, on the demo
// data: the valuation of a contribution in exact decimals, the multiples, the server date, the
// positions available for a contribution and the transfer instruction with its refusals.
#include <gtest/gtest.h>

#include "CarpetaPrueba.h"
#include "server/dialect/NumeroExacto.h"

namespace prueba_garantias_recompra_cpp {

using servidor::NumeroExacto;

class GarantiasRecompra : public pruebas::PruebaConCarpeta {
 protected:
  static std::string Instruccion(const std::string& cons, const std::string& facial, const std::string& autoriza,
                                 const std::string& operacion = "0002612000", const std::string& usuario = "CORREDOR") {
    return " exec bursatil..sp_Alta_INSTRUCCIONES '1', '000000', 'ALDEB', '000000', 'KTMHAC010373', 'MHAC', 'TP', "
           "'G270121', 200244.40, " + facial + ", -28800.00, 'PENDIENTE', '" + usuario + "', '" + operacion + "', " + cons +
           ", 'VALORES', 037, 040, 048, 100.1222, 'VORTA', 'REMANGAR', 'ALDEB', '2', " + autoriza +
           ", '021010000000004'";
  }
  std::string Cuenta(const std::string& tabla, const std::string& condicion) {
    return Fila("bursatil", "select count(*) from bursatil.." + tabla + " where " + condicion);
  }
};

TEST(NumeroExacto, RedondeaLaMitadLejosDeCeroYDivideExacto) {
  const auto n = [](const char* t) { return *NumeroExacto::Lea(t); };
  // as the server converts a text to numeric: no thousands separator, no exponent
  EXPECT_FALSE(NumeroExacto::LeaTexto("1,234.5"));
  EXPECT_EQ(n("1234.5").Texto(2), "1234.50");
  EXPECT_EQ(n("-0.125").Texto(2), "-0.13");
  EXPECT_EQ(n("0.125").Texto(2), "0.13");
  EXPECT_EQ(n("-0.004").Texto(2), "0.00");
  EXPECT_EQ(n("8.5").Divida(n("360"), 4)->Texto(4), "0.0236");
  EXPECT_FALSE(n("1").Divida(n("0"), 2));
  EXPECT_TRUE(n("200000.00").EsMultiploDe(n("100000")));
  EXPECT_FALSE(n("150000.00").EsMultiploDe(n("100000")));
  EXPECT_FALSE(n("5").EsMultiploDe(n("0")));
  EXPECT_FALSE(NumeroExacto::LeaTexto("1e3"));
  EXPECT_FALSE(NumeroExacto::LeaTexto(""));
}

// Dirty price to 4 places from the latest clean price up to today; traded from that rounded
// price, in the settlement currency; no price gives zeros.
TEST_F(GarantiasRecompra, ValorizaEnDecimalesExactos) {
  ASSERT_EQ(Errores(Ejecute("estandar",
                            "insert into estandar..MEMISION (nemo_emi, nemo_ins, serie, num_isi, tasa, moneda) values "
                            "('PRUEB', 'TP', 'P1', 'KTPRUEBA0001', 8.5, '01')\n"
                            "insert into estandar..VEPREMER (nemo_emi, nemo_ins, serie, fec_vec, precio) values "
                            "('PRUEB', 'TP', 'P1', '20261213', 97.25)\n"
                            "insert into estandar..VEPREMER (nemo_emi, nemo_ins, serie, fec_vec, precio) values "
                            "('PRUEB', 'TP', 'P1', '20261215', 50)")),
            "");
  const struct {
    const char *argumentos, *fila;
  } casos[] = {
      {"'PRUEB','TP','KTPRUEBA0001',100000.00,045,008.50,'01','01'", "98.3125|98312.50|45"},
      {"'MHAC','TP','KTMHAC010373',200000.00,040,009.20,'01','01'", "100.1222|200244.40|40"},
      {"'MHAC','TP','KTMHAC010373',100000.00,040,009.20,'02','01'", "100.1222|50586741.55|40"},
      {"'MHAC','TP','KTNOHAY00000',100000.00,000,009.20,'01','01'", "0|0|0"},
  };
  for (const auto& c : casos)
    EXPECT_EQ(Fila("bursatil", std::string("exec bursatil..sp_valoriza_aporte_output ") + c.argumentos), c.fila) << c.argumentos;
}

TEST_F(GarantiasRecompra, MultiplosYFechaDelServidor) {
  const struct {
    const char *argumentos, *fila;
  } casos[] = {{"150000.00,100000", "1"}, {"200000.00,100000", "0"}, {"150000.00,000", "0"}, {"1500.50,1000", "1"}};
  for (const auto& c : casos)
    EXPECT_EQ(Fila("bursatil", std::string("exec bursatil..sp_TEB_verifica_multiplo ") + c.argumentos), c.fila) << c.argumentos;
  EXPECT_EQ(Fila("bursatil", "execute bursatil..sp_fecha_hora null, null, '1'").substr(0, 11), "2026/12/14|");
}

// The seller's free positions of each matching operation, by issue and account; of an account
// with face in repo in account only what is free (50,000.00 held less 30,000.00 in repo).
TEST_F(GarantiasRecompra, DisponiblesDelVendedorDeLaOperacion) {
  const std::string base =
      "exec estandar..sp_ME_dispoinble_aportes @nemo_emi = null, @nemo_ins = null, @serie = null, @pcuenta = ";
  // The seller holds the issue in its own account and in a client's.
  EXPECT_EQ(Filas(base + "null, @num_ope = '0002612000%', @monto_aporte = 0"),
            "VALORES|MHAC|TP|G270121|000000|0002612000|250000.00|DOREZ|021010000000004;"
            "VALORES|MHAC|TP|G270121|000112|0002612000|15000000.00|DOREZ|021010000001122;"
            "VALORES|MHAC|TP$|G$270523|000505|0002612000|20000.00|DOREZ|021010000005052");
  EXPECT_EQ(Filas(base + "'000000%', @num_ope = '0002612000%', @monto_aporte = 0", 9, {6}), "0002612000");
  EXPECT_EQ(Filas(base + "'9%', @num_ope = '0002612000%', @monto_aporte = 0"), "");
  EXPECT_EQ(Filas(base + "null, @num_ope = '0002612003%', @monto_aporte = 0"),
            "VALORES|MHAC|TP$|G$270523|000174|0002612003|20000.00|DOREZ|021020000001741");
  EXPECT_EQ(Filas("exec estandar..sp_ME_dispoinble_aportes @nemo_emi = 'BC%', @nemo_ins = null, @serie = null, "
                  "@pcuenta = null, @num_ope = null, @monto_aporte = 0"),
            "");
}

// Every refusal leaves nothing written; a good call writes the instruction, the contribution and
// the guarantee row of its consecutive, which then cannot be taken again.
TEST_F(GarantiasRecompra, InstruccionRehusadaNoEscribeYLaBuenaTomaSuConsecutivo) {
  const char* const kSinDerecho = "El usuario no tiene derecho a enviar aportes de garantía.\n";
  const char* const kANombreDeCorredor = "El usuario CORRNORT no puede actuar a nombre del usuario CORREDOR.\n";
  const auto gerente = AbraComo("GERENTEP");  // the program verified the authorising user's password
  const struct {
    std::string login, sql, mensaje;
  } rehusadas[] = {
      {"CORREDOR", Instruccion("9", "200000.00", "'GERENTEP'", "0002699999"), "La operación 0002699999 no existe.\n"},
      {"CORREDOR", Instruccion("1", "200000.00", "'GERENTEP'"),
       "Ya existe una instrucción con ese consecutivo para la operación.\n"},
      {"CORREDOR", Instruccion("9", "0.00", "'GERENTEP'"), "El facial del aporte debe ser mayor que cero.\n"},
      {"CORREDOR", Instruccion("9", "200000.00", "null"), "El aporte requiere la autorización de otro usuario.\n"},
      {"CORREDOR", Instruccion("9", "200000.00", "'corredor'"), "El aporte requiere la autorización de otro usuario.\n"},
      // The sender is the login: authorised by itself in another case, or naming another user.
      {"corredor", Instruccion("9", "200000.00", "'CORREDOR'"), "El aporte requiere la autorización de otro usuario.\n"},
      // CORREDOR, no verified authoriser of this act, named as sender or authoriser by another login
      // of its company that holds the guarantee screen.
      {"CORRNORT", Instruccion("9", "200000.00", "'GERENTEP'"), kANombreDeCorredor},
      {"CORRNORT", Instruccion("9", "200000.00", "'CORREDOR'"), kANombreDeCorredor},
      {"CORRNORT", Instruccion("9", "200000.00", "'CORREDOR'", "0002612000", "CORRNORT"), kANombreDeCorredor},
      // GERENTEP holds no right of the guarantee screen: the server does not run the step for him.
      {"GERENTEP", Instruccion("9", "200000.00", "'GERENTEP'", "0002612000", "GERENTEP"),
       "El usuario GERENTEP no tiene la pantalla que hace este paso.\n"},
      // OPERADOR holds it in the trust's program only, and sends the custody program's name.
      {"OPERADOR", Instruccion("9", "200000.00", "'GERENTEP'", "0002612000", "OPERADOR"), kSinDerecho},
  };
  for (const auto& r : rehusadas)
    EXPECT_EQ(Errores(EjecuteComo(r.login, "bursatil", r.sql)), r.mensaje) << r.login << r.sql;
  EXPECT_EQ(Cuenta("TRASAPOR", "cons = 9"), "0");
  EXPECT_EQ(Cuenta("MSGAROPE", "num_ope = '0002612000'"), "1");
  EXPECT_EQ(Cuenta("APORTES", "NumeroContratoNegociacion = '0002612000'"), "2");

  EXPECT_EQ(Errores(EjecuteComo("CORREDOR", "bursatil", Instruccion("2", "200000.00", "'GERENTEP'"))), "");
  EXPECT_EQ(Fila("bursatil", "select nem_emi, nem_ins, serie, facial, transado, estado, cod_custodio, convert(char(8), fecha, 112) "
                             "from bursatil..TRASAPOR where num_ope = '0002612000' and cons = 2"),
            "MHAC |TP   |G270121   |200000.00|200244.40|PENDIENTE|ALDEB|20261214");
  EXPECT_EQ(Fila("bursatil", "select Consecutivo, TipoAporte, Isin, MontoGarantia, Puesto from bursatil..APORTES "
                             "where NumeroContratoNegociacion = '0002612000' and Consecutivo = 3"),
            "3|VALORES|KTMHAC010373|200244.40|ALDEB");
  EXPECT_EQ(Fila("bursatil", "select max(cons), sum(val_tran) from bursatil..MSGAROPE where num_ope = '0002612000'"),
            "2|1000244.40");
  EXPECT_EQ(Errores(EjecuteComo("CORREDOR", "bursatil", Instruccion("2", "100000.00", "'GERENTEP'"))),
            "Ya existe una instrucción con ese consecutivo para la operación.\n");
}

}  // namespace prueba_garantias_recompra_cpp
