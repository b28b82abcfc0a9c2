// The assignment pickers' procedures on the demo data, called as the pickers call them.
#include <gtest/gtest.h>

#include <algorithm>

#include "CarpetaPrueba.h"

namespace prueba_asignacion_ventas_cpp {

class AsignacionVentas : public pruebas::PruebaConCarpeta {
 protected:
  // The first `n` rows, then the number of rows after "#".
  std::string Filas(const std::string& sql, std::size_t n) {
    constexpr std::size_t kSinResultado = std::numeric_limits<std::size_t>::max();
    std::size_t total = kSinResultado;
    const std::string filas = PruebaConCarpeta::Filas(sql, n, {}, &total);
    return total == kSinResultado ? filas : filas + "#" + std::to_string(total);
  }
};

TEST_F(AsignacionVentas, AnswerTheColumnsTheirPickersRead) {
  ASSERT_EQ(carpeta_->Fallas(), "");
  struct {
    const char* sql;
    std::size_t n;
    const char* filas;
  } casos[] = {
      // The sale's issue among the depositant's positions, with what each has available (202600000035
      // less the 3,000.00 sale 1151 was assigned of it); with a client argument, ten columns.
      {"execute custodia..sp_INT_OpCandidatasVenta\r\n @fuente=1\r\n,@venta='000260000000'\r\n"
       ",@depositante='ALDEB'\r\n,@sucursal='ALDEB'\r\n,@cliente=null", 2,
       "202600000035|000000|CUENTA PROPIA ALDEBARAN VALORES PUESTO DE BOLSA S.A.|17/09/2026|18/03/2027|177000.00|"
       "tbill|USTESU016290|0|1;"
       "202600000063|000112|ROJAS UGALDE JOSE|11/07/2026|18/03/2027|127000.00|tbill|USTESU016290|1|1#16"},
      {"execute custodia..sp_INT_OpCandidatasVenta @fuente=0,@venta='000260000000',@depositante='ALDEB',"
       "@sucursal='ALDEB',@cliente='000112'", 9,
       "202600000063|000112|ROJAS UGALDE JOSE|11/07/2026|18/03/2027|127000.00|tbill|USTESU016290|1|1#1"},
      // Without it, seven.
      {"execute custodia..sp_INT_OpCandidatasVenta\r\n @fuente=1\r\n,@venta='000260000000'\r\n"
       ",@depositante='ALDEB'\r\n,@sucursal='ALDEB'", 2,
       "202600000035|000000|17/09/2026|18/03/2027|177000.00|tbill|0;"
       "202600000063|000112|11/07/2026|18/03/2027|127000.00|tbill|1#16"},
      {"execute custodia..sp_INT_OpCandidatasVenta @fuente=1,@venta='NOEXISTE',@depositante='ALDEB',"
       "@sucursal='ALDEB',@cliente=null", 9,
       "#0"},
      {"execute sp_INT_OperacionesDisponibles\r\n @depositante='ALDEB'\r\n,@sucursal='ALDEB'\r\n,@cuenta='000'"
       "\r\n,@subcuenta='112'\r\n,@operacion=null\r\n,@emisor='TESUS'\r\n,@instrumento='tbill'\r\n,@serie=null"
       "\r\n,@custodio=1\r\n,@cta_custodio=null\r\n,@fecha_referencia='20260801'", 9,
       "202600000063|000112|ROJAS UGALDE JOSE|11/07/2026|18/03/2027|127000.00|tbill|USTESU016290|1|NULL|1|"
       "71235#1"},
      {"execute sp_INT_OperacionesDisponibles @depositante='ALDEB',@sucursal='ALDEB',@cuenta=null,"
       "@subcuenta=null,@operacion='202600000063',@emisor=null,@instrumento=null,@serie=null,@custodio=2,"
       "@cta_custodio=null,@fecha_referencia=null", 9,
       "#0"},
      // Purchases by the buyer, sales by the seller; settled and fully assigned ones left out.
      {"exec sp_EST_getpendientes 'ALDEB','ALDEB','C'", 1,
       "ALDEB|ALDEB|000260000039|11/12/2026|10/07/2029|20000.00|IBRD290710|bono$|INT|O#5"},
      {"exec sp_EST_getpendientes 'ALDEB','ALDEB','V'", 1,
       "ALDEB|ALDEB|000260000000|14/12/2026|18/03/2027|5000.00|T270318|tbill|INT|O#12"},
      {"exec sp_EST_getpendientes NULL, NULL, 'V'", 4,
       "ALDEB|ALDEB|000260000000|14/12/2026|18/03/2027|5000.00|T270318|tbill|INT|O;"
       "ALDEB|NORTE|000260000013|13/12/2026|17/06/2027|20000.00|T270617|tbill|INT|H;"
       "BOREA|BOREA|000260000026|12/12/2026|15/11/2030|30000.00|UST301115|bono$|INT|P;"
       "DEPAL|DEPAL|000260000039|11/12/2026|10/07/2029|20000.00|IBRD290710|bono$|INT|O#24"},
      // Only the rejected ones of the depositant.
      {" exec custodia..sp_EST_recuperarechazadas 'ALDEB','ALDEB'", 9,
       "202600000035|1|BOREA|BOREA|BOREALIS CORREDORES DE BOLSA S.A.|3|15000.00;"
       "202600000063|2|DEPAL|DEPAL|DEPOSITARIA DEL ALTIPLANO S.A.|12|1250000.50#2"},
      {" exec custodia..sp_EST_recuperarechazadas 'BOREA','BOREA'", 9, "#0"},
  };
  for (const auto& k : casos) {
    SCOPED_TRACE(k.sql);
    EXPECT_EQ(Filas(k.sql, k.n), k.filas);
  }
}

// The sale instruction's dialog: its sold lines under a key get each operation's balance for
// that instruction (without what the instruction itself took); the available operations leave
// out the sold ones; the read-only form answers none.
TEST_F(AsignacionVentas, LaVentaVeSusOperacionesYLasDisponibles) {
  ASSERT_EQ(carpeta_->Fallas(), "");
  const std::string llave = Fila("custodia",
                                 "execute sp_INT_AgregaDetalleCompra\r\n @cuenta    = '000'\r\n,@subcuenta = '112'"
                                 "\r\n,@monto     = 700.00\r\n,@operacion = '202600000049'\r\n,@llave     = null"
                                 "\r\n,@llamada   ='e'");
  ASSERT_NE(llave, "-");
  const auto llamada = [&](const char* instruccion, const char* cuenta, const char* incluir) {
    return std::string("execute sp_INT_OperacionesDisponibles\r\n @depositante='ALDEB'\r\n,@sucursal='ALDEB'"
                       "\r\n,@cuenta=") + cuenta + "\r\n,@subcuenta=null\r\n,@emisor='TESUS'\r\n"
                       ",@instrumento='tbill'\r\n,@serie='T270617'\r\n,@custodio=1\r\n,@cta_custodio='71235'\r\n"
                       ",@fecha_referencia='20261214'\r\n,@instruccion=" + instruccion + "\r\n,@llave=" + llave +
                       "\r\n,@incluir_disponibles=" + incluir;
  };
  const std::string vendida =
      "select operacion, cuenta+subcuenta, saldo, monto from custodia..INT_DETALLE_COMPRAS_TMP where llave=" + llave;
  struct {
    const char* instruccion;
    const char* cuenta;
    const char* incluir;
    const char* disponibles;
    const char* saldo;
  } casos[] = {
      {"101", "null", "1", "202600000084|000240|48000.00;202600000119|000344|34000.00#12", "202600000049|000112|54000.00|700.00"},
      // A new instruction: the included sale of 1,000.00 from the same operation is taken.
      {"0", "'000'", "1", "202600000084|000240|48000.00;202600000119|000344|34000.00#7", "202600000049|000112|53000.00|700.00"},
      {"101", "'999'", "1", "#0", "202600000049|000112|54000.00|700.00"},
      {"101", "null", "0", "#0", "202600000049|000112|54000.00|700.00"},
  };
  for (const auto& k : casos) {
    SCOPED_TRACE(k.instruccion + std::string(k.cuenta) + k.incluir);
    EXPECT_EQ(Filas(llamada(k.instruccion, k.cuenta, k.incluir), 2), k.disponibles);
    EXPECT_EQ(Fila("custodia", vendida), k.saldo);
  }
  // A position part of which a direct transfer reserves offers only what it has available
  // (202600000070: 175,000.00 less the 8,000.00 of transfer 20).
  std::string bonos = llamada("0", "'000'", "1");
  bonos.replace(bonos.find("'tbill'"), 7, "'bono$'");
  bonos.replace(bonos.find("'T270617'"), 9, "'UST301115'");
  bonos.replace(bonos.find("@subcuenta=null"), 15, "@subcuenta='112'");
  EXPECT_EQ(Filas(bonos, 1), "202600000070|000112|167000.00#1");
  Ejecute("custodia", "delete custodia..INT_DETALLE_COMPRAS_TMP where llave=" + llave);
}

}  // namespace prueba_asignacion_ventas_cpp
