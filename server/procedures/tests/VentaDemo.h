// The sale instruction of ALDEB's client 000112 on position 202600000049, as the instruction
// screen saves it, for the tests that reserve that position.
#pragma once

#include <string>

namespace pruebas {

// `llave` the instruction's key (its line added first), `facial` its face.
inline std::string AltaVentaAldeb(const std::string& llave, const std::string& facial) {
  return "execute custodia..sp_alta_INT_INSTRUCCION @comentario='VENTA NUEVA',@nem_dep='ALDEB',@nem_suc='ALDEB',"
         "@instruccion=" + llave + ",@operacion='202600000049',@fecha=NULL,@cod_custodio=1,@num_cuenta='71235',"
         "@contraparte='CPT0012345',@cod_mon='02',@cod_instruccion='51',@tiempo_proceso='N',@instr_custodio=NULL,"
         "@valor_negociado=1000,@tarifa_cli=0,@fecha_est_cierre='20261221',@asiento=0,@incluido='CORREDOR',"
         "@estado='',@fungible=1,@precio=99.8,@fecha_negociacion='20261211',@sfa=0,@envio_garantizado=0,"
         "@prioritario=0,@facial=" + facial + ",@cod_cta='000',@cod_sub='112',@nem_emi='TESUS',@nem_ins='tbill',"
         "@cod_emi='T270617',@tipo_tran=' ',@timestamp0=0x0,@timestamp1=0x0,@timestamp2=0x0,@sistema='VORTA',"
         "@cod_pro='CIMAINST',@usuario='CORREDOR',@nem_emp='ALDEB'";
}

// BOREA's distribution of ALDEB's sale 000260001151 (five titles of 1,000.00 to its client 000174), as
// the purchase screen adds it, then its acceptance of the distribution under the key that answered.
inline const char* const kDistribucionVenta1151 =
    "exec sp_INT_Alta_INT_DENOMINACIONES @operacion = '000260001151', @cantidad = 5, @facial = 1000, @cuenta = "
    "'000174', @custodia = 'CUSLI', @subcustodia = 'CUSLI', @pue_com = 'BOREA', @suc_com = 'BOREA'";
inline std::string AceptacionVenta1151(const std::string& llave) {
  return "exec sp_INT_ActualiceDenominaciones @llave = " + llave + ", @operacion = '000260001151', @pue_com = "
         "'BOREA', @suc_com = 'BOREA', @aceptado = 'S', @usuario = 'CORRBORE', @empresa = 'BOREA', @sucursal = "
         "'BOREA'";
}

}  // namespace pruebas
