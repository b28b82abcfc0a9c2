// What a request writes of international custody counts whatever form its codes take: a position
// enters only with its batch and keeps its face, a sale line counts against the position it names
// whatever the instruction says of its issue, and a settled sale never gives back what it was
// assigned. Each refused request leaves the positions and their figures as they were, the same
// request with its codes in another case is answered the same, and one within what is free goes.
// Each suite has a folder of its own, as the cases write the same demo rows.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "CarpetaPrueba.h"
#include "VentaDemo.h"
#include "server/procedures/DisponibleInternacional.h"

namespace prueba_formas_de_codigos_cpp {

using pruebas::EscrituraDePrueba;

const char* const kElResto = ": el resto está liquidado, en proceso, anotado o reservado por traspasos directos, "
                             "instrucciones de venta o ventas.";

// Each `a` in `texto` replaced by `b`.
std::string Cambie(std::string texto, const std::string& a, const std::string& b) {
  for (auto p = texto.find(a); p != std::string::npos; p = texto.find(a, p + b.size())) texto.replace(p, a.size(), b);
  return texto;
}

// The demo's codes of ALDEB's positions in TESUS bills, written in another case.
std::string EnOtraForma(const std::string& sql) {
  std::string r = Cambie(sql, "'tbill'", "'TBILL'");
  r = Cambie(r, "'T270617'", "'t270617'");
  r = Cambie(r, "'T270318'", "'t270318'");
  r = Cambie(r, "@nem_dep='ALDEB'", "@nem_dep='aldeb'");
  r = Cambie(r, "@nem_suc='ALDEB'", "@nem_suc='Aldeb '");
  return Cambie(r, "'TESUS'", "'Tesus'");
}

class FormasDeCodigos : public pruebas::PruebaConCarpeta {
 protected:
  std::string Llame(const std::string& sql, const std::string& login = "CORREDOR") {
    return FilasOMensaje(login, "custodia", sql);
  }
  std::string Valor(const std::string& sql) { return Fila("custodia", sql); }
  // What a position has available, as every mechanism reads it.
  std::string Disponible(const std::string& operacion) {
    return Valor("select " + procedimientos::SqlDisponible(procedimientos::TenenciaInternacional::Posicion) +
                 " from INT_CUSTODIA p where operacion = '" + operacion + "'");
  }
  // A request answered `respuesta`, and answered the same with its codes in another case.
  void EnAmbasFormas(const std::string& sql, const std::string& respuesta, const std::string& login = "CORREDOR") {
    EXPECT_EQ(Llame(sql, login), respuesta) << sql;
    EXPECT_EQ(Llame(EnOtraForma(sql), login), respuesta) << EnOtraForma(sql);
  }
};

// ALDEB's client 000-112: position 202600000049 (64,000.00, 10,000.00 annotated, 1,000.00 in sale
// instruction 101: 53,000.00 available) and 202600000063 (138,000.00, 1,000.00 in process); 000-631:
// 202600000252 (137,000.00, 3,000.00 settled).
const char* const kPosicion049 =
    "@nem_dep='ALDEB',@nem_suc='ALDEB',@cod_cta='000',@cod_sub='112',@cod_custodio=1,@num_cuenta='71235',"
    "@nem_emi='TESUS',@nem_ins='tbill',@cod_emi='T270617',@operacion='202600000049'";
const char* const kPosicion252 =
    "@nem_dep='ALDEB',@nem_suc='ALDEB',@cod_cta='000',@cod_sub='631',@cod_custodio=1,@num_cuenta='71235',"
    "@nem_emi='GERMA',@nem_ins='bund',@cod_emi='DBR340215',@operacion='202600000252'";
const char* const kPosicion063 =
    "@nem_dep='ALDEB',@nem_suc='ALDEB',@cod_cta='000',@cod_sub='112',@cod_custodio=1,@num_cuenta='71235',"
    "@nem_emi='TESUS',@nem_ins='tbill',@cod_emi='T270318',@operacion='202600000063'";

std::string SinLote(const std::string& operacion, const std::string& cliente = "000112") {
  return "!Las posiciones de custodia internacional entran con el facial de su lote y no cambian de facial, "
         "liquidado ni en proceso por otro camino (operación " + operacion + " del cliente " + cliente + ").";
}

// A position from nothing, or one's face grown or freed, by the generic procedures (called by a
// procedure of the test's: no screen inserts a position or types its face, and the generic procedures
// refuse it first), by the depository's operator and by the administrator's statement.
class PosicionesSinLote : public FormasDeCodigos {};

TEST_F(PosicionesSinLote, NingunaPeticionCreaNiCambiaLaCaraDeUnaPosicion) {
  ASSERT_EQ(carpeta_->Fallas(), "");
  const std::string posiciones =
      "select count(*), sum(facial), sum(facial_liquidado), sum(facial_proceso), sum(facial_anotado) from INT_CUSTODIA";
  const std::string antes = Valor(posiciones), disponible049 = Disponible("202600000049"),
                    disponible063 = Disponible("202600000063");
  EXPECT_EQ(disponible049, "53000.00");
  const std::string alta = "execute custodia..sp_alta_INT_CUSTODIA @nem_dep='ALDEB',@nem_suc='ALDEB',@cod_cta='000',"
                           "@cod_sub='112',@cod_custodio=1,@num_cuenta='71235',@nem_emi='TESUS',@nem_ins='tbill',"
                           "@cod_emi='T270617',@operacion='202699999999',@asiento=1,@fecha_ingreso='20261217',"
                           "@facial=1000000,@costo=0";
  const std::string cambio049 = std::string("execute custodia..sp_cambio_INT_CUSTODIA ") + kPosicion049 + ",";
  const std::string cambio063 = std::string("execute custodia..sp_cambio_INT_CUSTODIA ") + kPosicion063 + ",";
  const struct {
    const char* login;
    std::string sql, respuesta;
  } casos[] = {
      {"CORREDOR", alta, SinLote("202699999999")},
      {"CONSULTA", alta, SinLote("202699999999")},
      {"CORREDOR", cambio049 + "@facial=164000", SinLote("202600000049")},
      // a second row of the operation and client: its codes in another case, or another issue
      // (the annotation lines of the position are the other row's too, which holds none of them)
      {"CORREDOR", Cambie(Cambie(alta, "202699999999", "202600000049"), "'tbill'", "'TBILL'"),
       "!La operación 202600000049 del cliente 000112 quedaría con montos negativos o con menos anotado que sus "
       "anotaciones vigentes."},
      {"OPERADOR", Cambie(Cambie(alta, "202699999999", "202600000049"), "'T270617'", "'T270318'"),
       SinLote("202600000049")},
      {"CONSULTA", cambio049 + "@facial=74000", SinLote("202600000049")},
      {"OPERADOR", cambio049 + "@facial=54000.01", SinLote("202600000049")},
      {"CORREDOR", cambio063 + "@facial_proceso=0", SinLote("202600000063")},
      {"CORREDOR", std::string("execute custodia..sp_cambio_INT_CUSTODIA ") + kPosicion252 + ",@facial_liquidado=0",
       SinLote("202600000252", "000631")},
  };
  for (const auto& k : casos) {
    SCOPED_TRACE(k.sql);
    EXPECT_EQ(Llame(EscrituraDePrueba("custodia", k.sql), k.login), k.respuesta);
    EXPECT_EQ(Valor(posiciones), antes);
  }
  // Written in another case, the new position's codes make no other holding; the change's name no
  // row of the server, which compares keys as they are stored.
  EXPECT_EQ(Llame(EscrituraDePrueba("custodia", EnOtraForma(alta))), SinLote("202699999999"));
  EXPECT_EQ(Llame(EscrituraDePrueba("custodia", EnOtraForma(cambio049 + "@facial=164000"))),
            "!El registro no existe en INT_CUSTODIA; pudo haber sido eliminado por otro usuario.");
  // Nor does the administrator's statement, nor a sale on the position that is not there.
  EXPECT_NE(Errores(Ejecute("custodia", "update INT_CUSTODIA set facial = 164000 where operacion = '202600000049'")),
            "");
  const std::string llave = Valor("execute custodia..sp_INT_AgregaDetalleCompra @cuenta='000',@subcuenta='112',"
                                  "@monto=1000000,@llave=null,@operacion='202699999999'");
  EXPECT_EQ(Llame(Cambie(pruebas::AltaVentaAldeb(llave, "1000000"), "'202600000049'", "'202699999999'")),
            "!Las líneas de la instrucción 102 deben ser de posiciones de su custodio, cuenta y emisión.");
  EXPECT_EQ(Valor(posiciones), antes);
  EXPECT_EQ(Disponible("202600000049"), disponible049);
  EXPECT_EQ(Disponible("202600000063"), disponible063);
  EXPECT_EQ(Valor("select count(*) from INT_INSTRUCCION where instruccion > 101"), "0");
  // What is not its face changes (its cost typed by no screen: by a procedure of the test's); the face
  // as it stands is no change.
  EXPECT_EQ(Llame(EscrituraDePrueba("custodia", cambio049 + "@costo=65000")), "0|Registro modificado");
  EXPECT_EQ(Llame(cambio049 + "@facial=64000.00"), "0|Registro modificado");
  // its codes in another case name the same row, whose face as it stands is no change
  EXPECT_EQ(Llame(EnOtraForma(cambio049 + "@facial=64000.000")), "0|Registro modificado");
  EXPECT_EQ(Llame(cambio049 + "@facial=64000.000"), "0|Registro modificado");
  // a face of more decimals than it keeps is no face as it stands: refused before it is compared
  EXPECT_EQ(Llame(cambio049 + "@facial=64000.004"), "!El monto 64000.004 no es válido: tiene más de dos decimales.");
  EXPECT_EQ(Valor("select facial, costo from INT_CUSTODIA where operacion = '202600000049'"), "64000.00|65000.00");
}

// Sale instruction 102 takes the 53,000.00 left of position 202600000049; changing how it writes
// the issue, or a second instruction in either case, finds nothing more; an instruction whose
// lines name the position but another issue or custodian account is no sale of it.
class LineasDeVenta : public FormasDeCodigos {
 protected:
  std::string AltaVenta(const std::string& facial) {
    const std::string llave = Valor("execute custodia..sp_INT_AgregaDetalleCompra @cuenta='000',@subcuenta='112',"
                                    "@monto=" + facial + ",@llave=null,@operacion='202600000049'");
    return pruebas::AltaVentaAldeb(llave, facial);
  }
  std::string Version(const std::string& tabla, const std::string& instruccion) {
    return "0x" + Valor("select timestamp from " + tabla + " where instruccion=" + instruccion);
  }
  // Instruction `n` changed as the screen saves it, its issue and account as given.
  std::string Cambio(const std::string& n, const std::string& cuenta, const std::string& serie) {
    return "execute custodia..sp_cambio_INT_INSTRUCCION @instruccion=" + n + ",@cod_custodio=1,@num_cuenta='" +
           cuenta + "',@cod_instruccion='51',@nem_dep='ALDEB',@nem_suc='ALDEB',@operacion='202600000049',"
           "@contraparte='CPT0012345',@cod_mon='02',@tiempo_proceso='N',@valor_negociado=1000,@tarifa_cli=0,"
           "@fecha_est_cierre='20261221',@comentario='VENTA CAMBIADA',@facial=53000,@precio=99.8,"
           "@fecha_negociacion='20261211',@fungible=1,@sfa=0,@envio_garantizado=0,@prioritario=0,@nem_emi='TESUS',"
           "@nem_ins='tbill',@cod_emi='" + serie + "',@timestamp0=" + Version("INT_INSTRUCCION", n) +
           ",@timestamp1=" + Version("INT_TRANS_VALORES", n) + ",@timestamp2=" + Version("INT_INTERNAS_VENTAS", n) +
           ",@sistema='VORTA',@cod_pro='CIMAINST',@usuario='CORREDOR',@nem_emp='ALDEB'";
  }
};

TEST_F(LineasDeVenta, UnaLineaCuentaContraLaPosicionQueNombra) {
  ASSERT_EQ(carpeta_->Fallas(), "");
  const std::string lineas = "select count(*), sum(facial) from INT_DETALLE_VENTAS where operacion='202600000049'";
  const std::string instruccion = "select cod_custodio, num_cuenta, nem_emi, nem_ins, rtrim(cod_emi) from INT_INSTRUCCION i, "
                                  "INT_INTERNAS_VENTAS n where i.instruccion = 102 and n.instruccion = 102";
  // Lines of the position under another issue or custodian account sell nothing of it.
  const std::string otra = "!Las líneas de la instrucción 102 deben ser de posiciones de su custodio, cuenta y emisión.";
  EXPECT_EQ(Llame(Cambie(AltaVenta("1000"), "'T270617'", "'T270618'")), otra);
  EXPECT_EQ(Llame(Cambie(AltaVenta("1000"), "'71235'", "'71236'")), otra);
  EXPECT_EQ(Llame(EnOtraForma(Cambie(AltaVenta("1000"), "'71235'", "'71236'"))), otra);
  EXPECT_EQ(Valor(lineas), "1|1000.00");
  EXPECT_EQ(Disponible("202600000049"), "53000.00");
  // The screen's working lines of the refused ones are left; the next instruction starts afresh.
  ASSERT_EQ(Errores(Ejecute("custodia", "delete INT_DETALLE_COMPRAS_TMP")), "");
  EXPECT_EQ(Llame(AltaVenta("53000")).substr(0, 2), "0|");
  EXPECT_EQ(Disponible("202600000049"), "0.00");
  const std::string lineasAntes = Valor(lineas), instruccionAntes = Valor(instruccion);
  EXPECT_EQ(lineasAntes, "2|54000.00");
  // The issue written in capitals is the same issue: still counted, harmless, and written as the
  // issue keeps its codes.
  EXPECT_EQ(Llame(EnOtraForma(Cambio("102", "71235", "T270617"))).substr(0, 2), "0|");
  EXPECT_EQ(Valor(instruccion), "1|71235|TESUS|tbill|T270617");
  EXPECT_EQ(Disponible("202600000049"), "0.00");
  const std::string exceso = " más de lo disponible de la operación 202600000049 del cliente 000112" +
                             std::string(kElResto);
  EnAmbasFormas(AltaVenta("53000"), "!Se reservarían 53000.00" + exceso);
  EnAmbasFormas(AltaVenta("0.01"), "!Se reservarían 0.01" + exceso);
  ASSERT_EQ(Errores(Ejecute("custodia", "delete INT_DETALLE_COMPRAS_TMP")), "");
  EXPECT_EQ(Llame(Cambio("102", "71235", "T270618")), otra);
  EXPECT_EQ(Llame(EnOtraForma(Cambio("102", "71235", "T270618"))), otra);
  EXPECT_EQ(Valor(lineas), lineasAntes);
  EXPECT_EQ(Valor(instruccion), "1|71235|TESUS|tbill|T270617");
  EXPECT_EQ(Valor("select count(*) from INT_INSTRUCCION where instruccion > 102"), "0");
  EXPECT_EQ(Disponible("202600000049"), "0.00");
  // Back in the stored form, nothing changes of what it takes.
  EXPECT_EQ(Llame(Cambio("102", "71235", "T270617")).substr(0, 2), "0|");
  EXPECT_EQ(Valor(instruccion), "1|71235|TESUS|tbill|T270617");
  EXPECT_EQ(Disponible("202600000049"), "0.00");
}

// Position 202600000343 (ALDEB, 000-911, 18,000.00): 10,000.00 assigned to sale 000260001150 stay
// taken once the sale is settled; the 8,000.00 left go to sale 000260001158, never 18,000.00.
class VentaLiquidada : public FormasDeCodigos {
 protected:
  static std::string Asigne(const char* venta, const char* monto) {
    return std::string("execute custodia..sp_INT_AsignaOperacionAVenta @venta='") + venta +
           "',@operacion='202600000343',@depositante='ALDEB',@sucursal='ALDEB',@cuenta='000',@subcuenta='911',"
           "@con_ope=0,@can_tit=0,@monto=" + monto +
           ",@cod_custodio=1,@num_cuenta='71235',@emisor='TESUS',@instrumento='tbill',@serie='T270318',"
           "@usuario='CORREDOR',@proceso='CIPRASVE',@sistema='VORTA',@empresa='ALDEB'";
  }
};

TEST_F(VentaLiquidada, LoAsignadoNoVuelveALaPosicion) {
  ASSERT_EQ(carpeta_->Fallas(), "");
  const std::string posicion = "select facial, facial_liquidado from INT_CUSTODIA where operacion='202600000343'";
  const std::string asignado =
      "select venta, monto from INT_ASIGNACION_VENTA where operacion='202600000343' order by venta";
  EXPECT_EQ(Llame(Asigne("000260001150", "10000")), "-");
  EXPECT_EQ(Disponible("202600000343"), "8000.00");
  // the sale settled by the depository (its state typed by no screen: by a procedure of the test's);
  // its seller never settles it
  EXPECT_EQ(Llame(EscrituraDePrueba(
                      "custodia", "execute custodia..sp_cambio_INT_OPERACION_VENTA @venta='000260001150',@estado='L'"),
                  "OPERADOR"),
            "0|Registro modificado");
  EXPECT_EQ(Disponible("202600000343"), "8000.00");
  const std::string excede = "!El monto escogido excede lo disponible de la operación [202600000343]";
  EnAmbasFormas(Asigne("000260001158", "18000"), excede);
  EnAmbasFormas(Asigne("000260001158", "8000.01"), excede);
  EXPECT_EQ(Filas(asignado), "000260001150|10000.00");
  EXPECT_EQ(Valor(posicion), "18000.00|0.00");
  EXPECT_EQ(Llame(EnOtraForma(Asigne("000260001158", "8000"))), "-");
  EXPECT_EQ(Filas(asignado), "000260001150|10000.00;000260001158|8000.00");
  EXPECT_EQ(Disponible("202600000343"), "0.00");
  // Nor does taking the sale back to pending free it twice.
  EXPECT_EQ(Llame(EscrituraDePrueba(
                      "custodia", "execute custodia..sp_cambio_INT_OPERACION_VENTA @venta='000260001150',@estado='P'"),
                  "OPERADOR"),
            "0|Registro modificado");
  EXPECT_EQ(Disponible("202600000343"), "0.00");
  EXPECT_EQ(Valor(posicion), "18000.00|0.00");
}

}  // namespace prueba_formas_de_codigos_cpp
