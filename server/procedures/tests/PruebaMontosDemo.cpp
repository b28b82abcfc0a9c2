// The amounts the books' own users sent with more decimals than the books keep, each on the demo
// data as its user sends it: refused with the amount message and the books as they were (their
// figures summed before and after); beside each, the same call with two decimals is taken.
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "CarpetaPrueba.h"
#include "server/procedures/Parametros.h"

namespace prueba_montos_demo_cpp {

struct Rehusado {
  const char* valor;   // what stands for {M}
  const char* monto;   // as the refusal names it
};

// The forms of an amount of three decimals.
const std::vector<Rehusado> kFormas = {{"0.005", "0.005"}, {"100.001", "100.001"}, {"5e-3", "0.005"}, {"'0.0050'", "0.005"}};

struct Caso {
  const char* nombre;
  const char* login;
  const char* base;
  std::string llamada;  // {M}: the amount
  std::vector<Rehusado> rehusados;
  const char* aceptado;
  std::string libros;  // a select of the figures the call moves, summed
};

const char* const kAuditoria = ", @sistema='VORTA', @nem_emp='ALDEB', @usuario='CORREDOR'";

std::string LineaAnotada(const char* proc) {
  return std::string("exec custodia..") + proc +
         " @anotacion=3, @operacion='202600001202', @cod_custodio=2, @num_cuenta='NY55910', @nem_emi='BMUND', "
         "@nem_ins='bono$', @cod_emi='IBRD290710', @cod_cta='000', @cod_sub='631', @monto={M}, @devuelto=0, "
         "@agregado=0, @timestamp=null, @cod_pro='CIMADEAN'" + kAuditoria;
}

const char* const kAnotado =
    "select (select isnull(sum(monto), 0) from custodia..INT_ANOTACION_CUSTODIA where operacion = '202600001202'), "
    "(select sum(facial_anotado) from custodia..INT_CUSTODIA where operacion = '202600001202')";

const char* const kDetalle077 = "@operacion='202600000077', @cod_custodio=3, @num_cuenta='REG0001', @nem_emi='GERMA', "
                                "@nem_ins='bund', @cod_emi='DBR340215', @cod_cta='000', @cod_sub='112'";

const char* const kTraspasado =
    "select (select isnull(sum(facial), 0) from custodia..INT_DETALLE_TRASPASO_INT), "
    "(select isnull(sum(facial), 0) from custodia..INT_DETALLE_TRASPASO_REG), "
    "(select sum(facial_proceso) from custodia..INT_CUSTODIA)";

std::vector<Caso> Casos() {
  const std::string isin = "exec marbo..sp_CUST_tri_traspaso @usuario='CORREDOR', @sistema='VORTA', @forma='CETRAISI', "
                           "@empresa='ALDEB', @nem_dep='ALDEB', @nem_suc='ALDEB', @dep_com='BOREA', @suc_com='BOREA', "
                           "@cod_est='300', @hilera1='20260120780620260115000000780601001{M}', @cuantos='001', "
                           "@IdMotivo=01";
  const std::string beneficiario =
      "exec custodia..sp_alta_AES_SUCESO_BENEFICIARI @asamblea=4, @suceso=1, @num_acc='A000000025', @nem_dep='BOREA', "
      "@nem_suc='BOREA', @cod_cta='000', @cod_sub='524', @cod_custodio=1, @num_cuenta='71236', @instrumento='ACOM', "
      "@emision='ALIMS', @aumento_ceb={M}, @sistema='VORTA', @cod_pro='CIMADESF', @nem_emp='ALIMS', @usuario='EMIALIM'";
  return {
      {"a sale covered from a position", "CORREDOR", "custodia",
       "exec custodia..sp_INT_AsignaOperacionAVenta @venta='000260001150', @operacion='202600000035', "
       "@depositante='ALDEB', @sucursal='ALDEB', @cuenta='000', @subcuenta='000', @monto={M}, @cod_custodio=1, "
       "@num_cuenta='71235', @instrumento='tbill', @emisor='TESUS', @serie='T270318', @usuario='CORREDOR', "
       "@proceso='CIPRASVE', @sistema='VORTA', @empresa='ALDEB'",
       kFormas, "1000.00",
       "select (select asignado from custodia..INT_OPERACION_VENTA where venta = '000260001150'), "
       "(select isnull(sum(monto), 0) from custodia..INT_ASIGNACION_VENTA where venta = '000260001150')"},
      {"a position sale registered", "CORREDOR", "custodia",
       "exec custodia..sp_INT_RegistreVentaPosicion @llave=0, @nem_dep='ALDEB', @nem_suc='ALDEB', "
       "@venta_pos='000260001158', @operacion='000260001159', @facial={M}",
       kFormas, "1000.00", "select count(*), isnull(sum(facial), 0) from custodia..INT_VENTA_POSICION"},
      {"a position annotated", "CORREDOR", "custodia", LineaAnotada("sp_alta_INT_ANOTACION_CUSTODIA"), kFormas,
       "1000.00", kAnotado},
      {"an annotation changed", "CORREDOR", "custodia", LineaAnotada("sp_cambio_INT_ANOTACION_CUSTOD"), kFormas,
       "2500.50", kAnotado},
      {"a transfer's line of a custodian", "CORREDOR", "custodia",
       std::string("exec custodia..sp_alta_INT_DETALLE_TRASPASO_I @traspaso=10, ") + kDetalle077 + ", @facial={M}",
       kFormas, "1000.00", kTraspasado},
      {"a transfer's line changed", "CORREDOR", "custodia",
       std::string("exec custodia..sp_cambio_INT_DETALLE_TRA_INT @traspaso=1, ") + kDetalle077 + ", @facial={M}",
       kFormas, "4000.00", kTraspasado},
      {"a transfer's registered title", "CORREDOR", "custodia",
       "exec custodia..sp_alta_INT_DETALLE_TRA_REG @traspaso=10, @cod_cta='000', @cod_sub='112', "
       "@operacion='202600001150', @titulo='TD0000000002', @facial={M}",
       kFormas, "1000.00", kTraspasado},
      {"an ISIN transfer's entry", "CORREDOR", "marbo", isin,
       {{"00000000001000.005000", "1000.005"}, {"00000000000000.001000", "0.001"}}, "00000000001000.000000",
       "select count(*), isnull(sum(monto), 0) from marbo..CETRADET where num_ope = '202601207806'"},
      {"a movement's coupon line changed", "CORREDOR", "custodia",
       "exec custodia..sp_cambio_INT_MOV_ANOTACION_CU @anotacion=3, @mov_anotacion=2, @cod_cta='000', @cod_sub='505', "
       "@operacion='202600001201', @nem_dep='ALDEB', @nem_suc='ALDEB', @titulo='AN0000000001', "
       "@cupon='AN0000000011', @monto={M}, @cod_pro='CIMAMOAN'" + std::string(kAuditoria),
       kFormas, "50.00",
       "select (select isnull(sum(monto), 0) from custodia..INT_MOV_ANOTACION_CUPON), "
       "(select isnull(sum(monto), 0) from custodia..INT_ANOTACION_CUPON)"},
      {"a dematerialisation's beneficiary", "EMIALIM", "custodia", beneficiario, kFormas, "15.50",
       "select count(*), isnull(sum(aumento_ceb), 0) from custodia..AES_SUCESO_BENEFICIARIO where asamblea = 4"},
  };
}

class MontosDemo : public pruebas::PruebaConCarpeta {
 protected:
  std::string Libros(const std::string& sql) { return Fila(sql.find("marbo..") != std::string::npos ? "marbo" : "custodia", sql); }
};

std::string ConMonto(std::string sql, const std::string& monto) {
  for (std::size_t p; (p = sql.find("{M}")) != std::string::npos;) sql.replace(p, 3, monto);
  return sql;
}

TEST_F(MontosDemo, CadaMontoDeTresDecimalesSeRehusaYConDosSeToma) {
  ASSERT_EQ(carpeta_->Fallas(), "");
  const auto gerentes = AbraGerentes();  // each presentation authorised
  // the coupon line the movement's change finds
  ASSERT_EQ(Errores(Ejecute("custodia", "exec custodia..sp_alta_INT_MOV_ANOTACION_CUPO @anotacion=3, @mov_anotacion=2, "
                                        "@cod_cta='000', @cod_sub='505', @operacion='202600001201', @nem_dep='ALDEB', "
                                        "@nem_suc='ALDEB', @titulo='AN0000000001', @cupon='AN0000000011', @monto=100")),
            "");
  for (const Caso& k : Casos()) {
    SCOPED_TRACE(k.nombre);
    const std::string antes = Libros(k.libros);
    for (const Rehusado& r : k.rehusados) {
      SCOPED_TRACE(r.valor);
      EXPECT_EQ(Errores(EjecuteComo(k.login, k.base, ConMonto(k.llamada, r.valor))),
                std::string("El monto ") + r.monto + " no es válido: tiene más de dos decimales.\n");
      EXPECT_EQ(Libros(k.libros), antes);
    }
    EXPECT_EQ(Errores(EjecuteComo(k.login, k.base, ConMonto(k.llamada, k.aceptado))), "");
    EXPECT_NE(Libros(k.libros), antes);
  }
}

// The instruction's face: its own change with the face of three decimals, then with two.
TEST_F(MontosDemo, LaInstruccionNoTomaUnFacialDeTresDecimales) {
  const auto version = [this](const char* tabla) {
    return "0x" + Fila("custodia", std::string("select timestamp from custodia..") + tabla + " where instruccion = 9");
  };
  const auto guarde = [&](const char* facial) {
    return std::string("execute custodia..sp_cambio_INT_INSTRUCCION @instruccion=9,@cod_custodio=1,"
                       "@cod_instruccion='41',@nem_dep='ALDEB',@nem_suc='ALDEB',@cod_mon='02',@comentario='CAMBIADA',"
                       "@facial=") + facial + ",@precio=99.8,@nem_emi='TESUS',@nem_ins='tbill',@cod_emi='T270617',"
           "@timestamp0=" + version("INT_INSTRUCCION") + ",@timestamp1=" + version("INT_TRANS_VALORES") +
           ",@timestamp2=" + version("INT_INTERNAS_COMPRAS") +
           ",@sistema='VORTA',@cod_pro='CIMAINST',@usuario='CORREDOR',@nem_emp='ALDEB'";
  };
  const std::string libros = "select facial, comentario from custodia..INT_TRANS_VALORES v, custodia..INT_INSTRUCCION i "
                             "where v.instruccion = i.instruccion and i.instruccion = 9";
  const std::string antes = Fila("custodia", libros);
  EXPECT_EQ(Errores(EjecuteComo("CORREDOR", "custodia", guarde("12500.004"))),
            "El monto 12500.004 no es válido: tiene más de dos decimales.\n");
  EXPECT_EQ(Fila("custodia", libros), antes);
  EXPECT_EQ(Errores(EjecuteComo("CORREDOR", "custodia", guarde("12500.00"))), "");
  EXPECT_EQ(Fila("custodia", libros), "12500.00|CAMBIADA");
}

// A beneficiary's shares are never below zero nor beyond the shares the issue has.
TEST_F(MontosDemo, LosBeneficiariosDentroDeLaEmision) {
  const std::string alta =
      "exec custodia..sp_cambio_AES_SUCESO_BENEFICIA @asamblea=4, @suceso=1, @num_acc='A000000006', @nem_dep='ALDEB', "
      "@nem_suc='ALDEB', @cod_cta='000', @cod_sub='631', @cod_custodio=1, @num_cuenta='71235', @instrumento='ACOM', "
      "@emision='ALIMS', @aumento_ceb=";
  const std::string libros = "select count(*), sum(aumento_ceb + aumento_cfb) from custodia..AES_SUCESO_BENEFICIARIO";
  const std::string antes = Fila("custodia", libros);
  EXPECT_EQ(Errores(EjecuteComo("EMIALIM", "custodia", alta + "-1")),
            "El monto -1.00 no es válido: no puede ser menor que cero.\n");
  const std::string mucho = Errores(EjecuteComo("EMIALIM", "custodia", alta + "9999999999999999.99"));
  EXPECT_EQ(mucho, "Los aumentos de la emisión del beneficiario 4.1 A000000006 ACOM ALIMS en sus sucesos exceden las "
                   "acciones emitidas que su libro de accionistas no tiene: no se grabó nada.\n");
  EXPECT_EQ(Fila("custodia", libros), antes);
  EXPECT_EQ(Errores(EjecuteComo("EMIALIM", "custodia", alta + "1000")), "");
  EXPECT_NE(Fila("custodia", libros), antes);
}

}  // namespace prueba_montos_demo_cpp
