// Every amount argument is read one way, as the server converts it to numeric: a number written
// in exactly (a float 1e4 is 10000), a text only as digits and one point. A text the server would
// not convert is refused with the procedure's own message, writes nothing and never answers a
// conversion error of the engine; the same amount written as a number is accepted.
#include <gtest/gtest.h>

#include <string>

#include "CarpetaPrueba.h"

namespace prueba_lectura_montos_cpp {

class LecturaDeMontos : public pruebas::PruebaConCarpeta {
 protected:
  // The severe messages of a call, or its first row when none came.
  std::string Llame(const std::string& sql) {
    auto r = Ejecute("custodia", sql);
    std::string errores = Errores(r);
    if (!errores.empty()) return "!" + errores.substr(0, errores.size() - 1);
    const auto* res = r.Resultado();
    if (!res || res->Filas() == 0) return "-";
    std::string v(res->Valor(0, 0));
    while (!v.empty() && v.back() == ' ') v.pop_back();
    return v;
  }
};

const std::string kAuditoria =
    ",@sistema='VORTA',@cod_pro='CIMAMOAN',@nem_emp='KTL',@usuario='CORREDOR',@datos_antes=null,"
    "@datos_despues='I,prueba'";

// A credit line of an annotated position (20,000.00 annotated, its title 10,000.00 and that
// title's coupon 500.00: 19,500.00 more available).
TEST_F(LecturaDeMontos, LaLineaDeAnotacionLeeComoLosDemas) {
  ASSERT_EQ(carpeta_->Fallas(), "");
  ASSERT_EQ(Llame("execute custodia..sp_alta_INT_MOVIMIENTO_ANOTACI @mov_anotacion=0,@tipo_movimiento='C',"
                  "@comentario='CREDITO',@fecha=null,@timestamp=null" + kAuditoria),
            "0");
  const std::string movimiento = Fila("custodia", "select max(mov_anotacion) from INT_MOVIMIENTO_ANOTACION");
  const std::string neto =
      "select monto + agregado - devuelto from INT_ANOTACION_CUSTODIA where anotacion = 3 and operacion = '202600001201'";
  const struct {
    const char* monto;
    const char* respuesta;
    const char* anotado;
  } casos[] = {
      {"'1,5'", "El monto 1,5 no es un número válido.", "20000.00"},
      {"'--5'", "El monto --5 no es un número válido.", "20000.00"},
      {"'1.5e3'", "El monto 1.5e3 no es un número válido.", "20000.00"},
      {"'1e5'", "El monto 1e5 no es un número válido.", "20000.00"},
      {"1e4", "0", "30000.00"},
  };
  for (const auto& k : casos) {
    SCOPED_TRACE(k.monto);
    EXPECT_EQ(Llame("execute custodia..sp_alta_INT_MOV_ANOTACION_CUST @anotacion=3,@mov_anotacion=" + movimiento +
                    ",@cod_cta='000',@cod_sub='505',@operacion='202600001201',@nem_dep='ALDEB',@nem_suc='ALDEB',"
                    "@cod_custodio=2,@num_cuenta='NY55910',@cod_emi='DBR340215',@nem_emi='GERMA',@nem_ins='bund',"
                    "@monto=" + std::string(k.monto) + kAuditoria),
              k.respuesta);
    EXPECT_EQ(Fila("custodia", neto), k.anotado);
  }
}

// A transfer's detail: the text with a thousands separator gets the procedure's message alone.
TEST_F(LecturaDeMontos, ElDetalleDeTraspasoLeeComoLosDemas) {
  ASSERT_EQ(carpeta_->Fallas(), "");
  const std::string detalle =
      "select count(*), isnull(sum(facial), 0) from INT_DETALLE_TRASPASO_REG where traspaso=10 and "
      "titulo='TD0000000002'";
  const std::string antes = Fila("custodia", detalle);
  const auto alta = [](const std::string& facial) {
    return "execute custodia..sp_alta_INT_DETALLE_TRA_REG @traspaso=10,@cod_cta='000',@cod_sub='112',"
           "@operacion='202600001150',@titulo='TD0000000002',@facial=" + facial + ",@datos_antes=null,"
           "@sistema='VORTA',@cod_pro='CIMATRDI',@datos_despues='I',@usuario='CORREDOR',@nem_emp='KTL'";
  };
  EXPECT_EQ(Llame(alta("'1,000.00'")), "!El valor facial 1,000.00 no es un número válido.");
  EXPECT_EQ(Llame(alta("'1e3'")), "!El valor facial 1e3 no es un número válido.");
  EXPECT_EQ(Fila("custodia", detalle), antes);
  EXPECT_EQ(Llame(alta("1e3")), "0");
  EXPECT_EQ(Fila("custodia", detalle), "1|1000.00");
}

// A repo contribution of a float written in is the amount it stands for, not one below zero.
TEST_F(LecturaDeMontos, ElTrasladoAReportoLeeComoLosDemas) {
  ASSERT_EQ(carpeta_->Fallas(), "");
  const auto traslado = [](const std::string& monto) {
    return "exec custodia..sp_TrasladoRecompraCuenta @usuario = 'CORREDOR', @sistema = 'VORTA', @forma = 'REPORCTA', "
           "@empresa = 'ALDEB', @cuentaReporto = '023010000000006 - REPORTO EN CUENTA COLONES', @nem_dep = 'ALDEB', "
           "@cuenta = '021010000005052', @isin = 'KTMHAC078107', @moneda_valoracion = 'KTC', @origen = 'LOCAL', "
           "@montoTraspaso = " + monto;
  };
  const std::string detalles = "select count(*), isnull(sum(MontoTraspasado), 0) from DETREPORTOSCUENTA";
  const std::string antes = Fila("custodia", detalles);
  EXPECT_EQ(Llame(traslado("'6e3'")), "!El monto a trasladar debe ser mayor a 0.");
  EXPECT_EQ(Fila("custodia", detalles), antes);
  EXPECT_EQ(Llame(traslado("6e3")), "0");
  EXPECT_NE(Fila("custodia", detalles), antes);
}

}  // namespace prueba_lectura_montos_cpp
