// Every procedure that takes an amount, fed zero, negative, malformed and huge amounts among
// good ones, in random sequences of calls on the same demo rows (present, carry out, delete,
// confirm): each call answers with rows or messages, the server lives through all of them, and no
// holding, position, title or distribution is left at or below zero.
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <chrono>
#include <random>
#include <string>
#include <vector>

#include "CarpetaPrueba.h"
#include "VentaDemo.h"
#include "server/procedures/CaraLibre.h"
#include "server/procedures/DisponibleInternacional.h"

namespace prueba_montos_fuzz_cpp {

// "{M}" stands for the amount fed; "{E}" for an 18-character digit amount ("000000000001000.00")
// and "{I}" for a 21-character one of a by-ISIN entry, made from the same amount.
struct Llamada {
  const char* base;
  const char* sql;
};

const Llamada kLlamadas[] = {
    // direct transfers between depositants
    {"marbo", "exec marbo..sp_CUST_marca_todo @num_ope='202601207802', @fec_ope='20260115', @nem_dep='ALDEB', "
              "@nem_suc='ALDEB', @usuario='CORREDOR'"},
    {"marbo", "exec marbo..sp_CUST_trd_traspaso @usuario='CORREDOR', @sistema='VORTA', @forma='CETRADEP', "
              "@empresa='ALDEB', @nem_dep='ALDEB', @nem_suc='ALDEB', @num_ope='202601207802', @fec_ope='20260115', "
              "@dep_com='BOREA', @suc_com='BOREA', @macro_marbo=1, @monto_macro_sale={M}, @cupon=0, @nem_ins='TP', "
              "@cod_est='300', @observa='F', @IdMotivo=02"},
    {"marbo", "exec marbo..sp_CUST_trd_traspaso @usuario='CORRBORE', @sistema='VORTA', @forma='CETRADEP', "
              "@empresa='BOREA', @nem_dep='ALDEB', @nem_suc='ALDEB', @num_ope='202601207802', @fec_ope='20260115', "
              "@dep_com='BOREA', @suc_com='BOREA', @macro_marbo=0, @monto_macro_sale=0.0, @cod_est='305'"},
    {"marbo", "exec marbo..sp_CUST_trd_borrar @usuario='CORREDOR', @nem_dep='ALDEB', @nem_suc='ALDEB', "
              "@num_ope='202601207802', @fec_ope='20260115', @dep_com='BOREA', @suc_com='BOREA', @cod_est='300'"},
    {"marbo", "exec marbo..sp_CUST_tri_traspaso @usuario='CORREDOR', @sistema='VORTA', @forma='CETRAISI', "
              "@empresa='ALDEB', @nem_dep='ALDEB', @nem_suc='ALDEB', @dep_com='BOREA', @suc_com='BOREA', "
              "@cod_est='300', @hilera1='20260120780620260115000000780601001{I}', @cuantos='001', @IdMotivo=01"},
    {"marbo", "exec marbo..sp_CUST_tri_efectuar_traspaso @usuario='CORRBORE', @sistema='VORTA', @forma='CETRAISI', "
              "@empresa='BOREA', @nem_dep='BOREA', @nem_suc='BOREA', @dep_com='BOREA', @suc_com='BOREA', "
              "@cod_est='305', @hilera1='20260120780620260115000000780601001{I}', @cuantos='001'"},
    {"marbo", "exec marbo..sp_CUST_tri_borrar @usuario='CORREDOR', @nem_dep='ALDEB', @nem_suc='ALDEB', "
              "@dep_com='BOREA', @suc_com='BOREA', @cod_est='300', "
              "@hilera1='20260120780620260115000000780601001{I}', @cuantos='001'"},
    // entry batches: batch 4 is open with groups of the demo
    {"custodia", "exec custodia..sp_INT_AgregueValoresTemporal @lote=4, @consecutivo=1, @primer_valor={N}, "
                 "@prefijo_valor='FZ', @sufijo_valor='', @cant_valores=1, @principal={M}, @primer_cupon=1, "
                 "@prefijo_cupon='', @sufijo_cupon='', @monto_cupon_1={M}, @monto_cupon_2=0, @monto_cupon_3=0, "
                 "@modo_incremento='I', @primer_amort=0, @monto_amort_1=0, @monto_amort_2=0, @relleno='0'"},
    {"custodia", "exec custodia..sp_INT_AgregueValoresTemporal @lote=4, @consecutivo=2, @primer_valor={N}, "
                 "@prefijo_valor='FA', @sufijo_valor='', @cant_valores=1, @principal=1000, @primer_cupon=0, "
                 "@modo_incremento='I', @primer_amort={N}, @prefijo_amort='FM', @sufijo_amort='', "
                 "@monto_amort_1={M}, @monto_amort_2={M}, @relleno='0'"},
    {"custodia", "exec custodia..sp_baja_INT_TMP_TITULO @lote=4, @consecutivo=2, @num_titulo='FM000000000{D}', "
                 "@timestamp=0x0, @llamada='e'"},
    {"custodia", "exec custodia..sp_baja_INT_TMP_TITULO @lote=4, @consecutivo=1, @num_titulo='FZ000000000{D}', "
                 "@timestamp=0x0, @llamada='e'"},
    // a purchase's distribution
    {"custodia", "exec custodia..sp_INT_Alta_INT_DENOMINACIONES @llave=900, @operacion='000260001000', "
                 "@cantidad={N}, @facial={M}, @cuenta='000112', @custodia='CUSLI', @subcustodia='CUSLI', "
                 "@pue_com='ALDEB', @suc_com='ALDEB'"},
    {"custodia", "exec custodia..sp_EST_PreProcesaVentas @llave=900, @operacion='000260001000', @pue_com='ALDEB', "
                 "@suc_com='ALDEB'"},
    {"custodia", "exec custodia..sp_INT_ActualiceDenominaciones @llave=900, @operacion='000260001000', "
                 "@pue_com='ALDEB', @suc_com='ALDEB', @aceptado='S'"},
    // typed titles of the operation of one 4,000.00 title
    {"marbo", "exec marbo..sp_Encabezado @num_ope='202601200400', @nem_emi='MHAC', @nem_ins='TP$', "
              "@num_tit='00000004000{D}', @num_amo='000000000000', @num_cup='000000000000', @con_ope='001', "
              "@fec_ven='05/23/2027', @val_fa={M}, @num_ant='000000000000', @usuario='OPERADOR'"},
    {"marbo", "exec marbo..sp_AMORTIZA @num_ope='202601206400', @num_tit='000000506400', @vec_amo='00000000000{D}', "
              "@con_ope='001', @vec_con='000', @vec_fec='01/21/2027', @vec_val='{E}', @cuantos=1"},
    {"marbo", "exec marbo..sp_Borra_Todo @num_ope='202601200400', @num_tit='00000004000{D}', @con_ope='001'"},
    // deliveries and macro-title splits (amounts as digits only)
    {"marbo", "exec marbo..sp_CUST_fraccionar_macros @forma='CEFRAMAC', @usuario='OPERADOR', @sistema='VORTA', "
              "@empresa='KTL', @num_ope='202601207613', @fec_ope='20261201', @central='KTL', @nem_dep='DEPAL', "
              "@nem_suc='DEPAL', @num_tit='000000761301', @cod_cta='000', @cod_sub='187', @conse='001', "
              "@monto={M}, @timestamp=0x0, @cuantos=1, @hilera1='000187{E}'"},
    // international sales, annotations, transfers, repo and guarantees
    {"custodia", "exec custodia..sp_INT_AsignaTituloAVenta @venta='000260001152', @depositante='ALDEB', "
                 "@sucursal='ALDEB', @operacion='202600000051', @cuenta='000', @subcuenta='112', "
                 "@titulo='RG0000000001', @conse='1', @monto={M}"},
    {"custodia", "exec custodia..sp_INT_RegistreVentaPosicion @llave=0, @nem_dep='ALDEB', @nem_suc='ALDEB', "
                 "@venta_pos='000260001158', @operacion='000260001159', @facial={M}"},
    {"custodia", "exec custodia..sp_alta_INT_ANOTACION_CUSTODIA @anotacion=3, @operacion='202600001201', "
                 "@cod_custodio=2, @num_cuenta='NY55910', @nem_emi='GERMA', @nem_ins='bund', @cod_emi='DBR340215', "
                 "@cod_cta='000', @cod_sub='505', @monto={M}"},
    {"custodia", "exec custodia..sp_alta_INT_DETALLE_TRA_REG @traspaso=10, @cod_cta='000', @cod_sub='112', "
                 "@operacion='202600001150', @titulo='TD0000000002', @facial={M}"},
    {"custodia", "exec custodia..sp_TrasladoRecompraCuenta @usuario='CORREDOR', @sistema='VORTA', "
                 "@forma='REPORCTA', @empresa='ALDEB', @cuentaReporto='023010000000006', @nem_dep='ALDEB', "
                 "@cuenta='021010000005052', @isin='KTMHAC078107', @moneda_valoracion='KTC', @origen='LOCAL', "
                 "@montoTraspaso={M}"},
    {"custodia", "exec custodia..sp_INT_AgregaDetalleCompra @cuenta='000', @subcuenta='112', @monto={M}, "
                 "@operacion='202600000049', @llave=null, @llamada='e'"},
    {"custodia", "exec custodia..sp_INT_AsignaOperacionAVenta @venta='000260001150', @depositante='ALDEB', "
                 "@sucursal='ALDEB', @operacion='202600000343', @cuenta='000', @subcuenta='240', @con_ope=0, "
                 "@can_tit=1, @monto={M}"},
    {"custodia", "exec custodia..sp_alta_INT_MOV_ANOTACION_CUST @anotacion=3, @mov_anotacion=4, @cod_cta='000', "
                 "@cod_sub='505', @operacion='202600001201', @nem_dep='ALDEB', @nem_suc='ALDEB', @cod_custodio=2, "
                 "@num_cuenta='NY55910', @cod_emi='DBR340215', @nem_emi='GERMA', @nem_ins='bund', @monto={M}"},
    {"custodia", "exec custodia..sp_alta_INT_CLIENTE_RECIBO_INT @traspaso=20, @operacion='202600000077', "
                 "@timestamp=null, @cuenta='000', @subcuenta='174', @facial={M}"},
    {"custodia", "exec custodia..sp_DevolucionRecompraCuenta @usuario='CORREDOR', @sistema='VORTA', "
                 "@forma='REPORCTA', @empresa='ALDEB', @cuentaReporto='023010000000006', @nem_dep='ALDEB', "
                 "@cuenta='021010000005052', @isin='KTMHAC078107', @moneda_valoracion='KTC', @origen='LOCAL', "
                 "@montoDevolucion={M}, @IdReporto=100"},
    {"custodia", "exec custodia..pa_INTER_ValidaSaldoEmision 'DBR340215', 'GERMA', 'bund', 'DEGERM017770', {M}"},
    {"custodia", "exec custodia..sp_INT_MontoCupon @lote=4, @consecutivo=1, @cual=1, @principal={M}"},
    {"marbo", "exec marbo..sp_Denomina @num_ope='202601206100', @vec_con='00{D}', @vec_can='000{D}', "
              "@vec_val='{E}', @tit_dig='0000', @vec_cus='CUSLI', @vec_sub='CUSLI', @vec_cta='000', @vec_sta='112', "
              "@vec_exe='N', @vec_exi='S', @cuantos=1, @fecha='20270301', @ciclo={D}"},
    {"marbo", "exec marbo..sp_CUST_AprobarEntrega_TID @nem_pro='CEAPRENT', @usuario='CORREDOR', @num_ope="
              "'202601207601', @pue_com='ALDEB', @suc_com='ALDEB', @num_tit='000000760101', @conse='001', "
              "@monto={M}, @cuantos=2, @hilera1='000240{E}001039{E}'"},
    {"marbo", "exec marbo..sp_Encabezado_Cupon @num_ope='202601200600', @nem_emi='MHAC', @nem_ins='TPTBA', "
              "@num_tit='00000060000{D}', @num_amo='000000000000', @num_cup='00000000000{D}', @con_ope='001', "
              "@fec_ven='01/26/2029', @val_fa={M}, @num_ant='000000000000', @usuario='OPERADOR'"},
    {"marbo", "exec marbo..sp_CUPONES @num_ope='202601207100', @num_tit='000000507102', @vec_cup='00000000000{D}', "
              "@con_ope='001', @vec_con='001', @vec_fec='04/21/2026', @vec_val='{E}', @vec_exi='S', @cuantos=1"},
    {"bursatil", "exec bursatil..sp_Alta_INSTRUCCIONES '1', '000000', 'ALDEB', '000000', 'KTMHAC010373', 'MHAC', "
                 "'TP', 'G270121', 200244.40, {M}, -28800.00, 'PENDIENTE', 'CORREDOR', '202601207709', {D}, "
                 "'VALORES', 037, 040, 048, 100.1222, 'VORTA', 'REMANGAR', 'ALDEB', '2', 'DIRECTOR', "
                 "'021010000000004'"},
    {"estandar", "exec estandar..sp_ME_dispoinble_aportes @nemo_emi=null, @nemo_ins=null, @serie=null, "
                 "@pcuenta=null, @num_ope='2026', @monto_aporte={M}"},
    {"bursatil", "exec bursatil..sp_valoriza_aporte_output 'MHAC', 'TP', 'KTMHAC078107', {M}, 30, 5, '01', '01'"},
    {"bursatil", "exec bursatil..sp_TEB_verifica_multiplo {M}, {M}"},
    // the generic maintenance of the local books: titles, presented amounts, guarantees, repo
    {"marbo", "exec marbo..sp_cambio_CEMADETA @num_ope='202601207806', @fec_ope='20260118', "
              "@num_tit='000000780601', @conse=1, @num_cup='000000000000', @num_amo='000000000000', @val_fa={M}"},
    {"marbo", "exec marbo..sp_alta_CEMADETA @num_ope='202601207806', @fec_ope='20260118', "
              "@num_tit='00000078060{D}', @conse=1, @cod_cta='000', @cod_sub='631', @val_fa={M}"},
    {"marbo", "exec marbo..sp_cambio_CETRADET @num_ope='202601207804', @fec_ope='20260118', "
              "@num_tit='000000780401', @conse=1, @num_cup='000000000000', @num_amo='000000000000', @monto={M}"},
    {"bursatil", "exec bursatil..sp_alta_TRASAPOR @num_ope='0002612000', @cons=1{D}, @fecha='20261214', "
                 "@nem_emi='MHAC', @nem_ins='TP', @serie='T780781', @facial={M}, @transado=0, @estado='PENDIENTE', "
                 "@cod_custodio='KTL', @nem_dep='ALDEB', @cuenta='021010000005052', @num_isi='KTMHAC078107'"},
    {"bursatil", "exec bursatil..sp_cambio_TRASAPOR @num_ope='0002612000', @cons=1, @facial={M}"},
    {"bursatil", "exec bursatil..sp_alta_APORTES @NumeroContratoNegociacion='0002612000', @Consecutivo=1{D}, "
                 "@TipoAporte='VALORES', @Isin='KTMHAC078107', @FechaMovimiento='20261214', @MontoGarantia={M}, "
                 "@Puesto='ALDEB', @Sucursal='ALDEB'"},
    {"bursatil", "exec bursatil..sp_cambio_APORTES @NumeroContratoNegociacion='0002612000', @Consecutivo=1, "
                 "@MontoGarantia={M}"},
    {"custodia", "exec custodia..sp_cambio_REPORTOSCUENTA @IdReporto=100, @MontoTraspasado={M}"},
    {"custodia", "exec custodia..sp_cambio_DETREPORTOSCUENTA @IdDetalle=1002, @MontoPendiente={M}"},
};

// The generic maintenance procedures of the tables the rules of international custody read,
// under the names the screens send and under the names cut at 30 characters.
const char* const kPosicion1201 = "@nem_dep='ALDEB', @nem_suc='ALDEB', @cod_cta='000', @cod_sub='505', @cod_custodio=2, "
                                  "@num_cuenta='NY55910', @nem_emi='GERMA', @nem_ins='bund', @cod_emi='DBR340215', "
                                  "@operacion='202600001201'";
const char* const kDetalle077 = "@operacion='202600000077', @cod_custodio=3, @num_cuenta='REG0001', @nem_emi='GERMA', "
                                "@nem_ins='bund', @cod_emi='DBR340215', @cod_cta='000', @cod_sub='112'";
const std::string kGenericos[] = {
    std::string("exec custodia..sp_cambio_INT_CUSTODIA ") + kPosicion1201 + ", @facial={M}",
    std::string("exec custodia..sp_cambio_INT_CUSTODIA ") + kPosicion1201 + ", @facial_anotado={M}",
    std::string("exec custodia..sp_cambio_INT_CUSTODIA ") + kPosicion1201 + ", @facial_proceso={M}",
    "exec custodia..sp_cambio_INT_TITULO @lote=1, @consecutivo=2, @num_titulo='AN0000000001', @monto={M}",
    "exec custodia..sp_cambio_INT_TITULO @lote=1, @consecutivo=2, @num_titulo='AN0000000001', @monto_anotado={M}",
    "exec custodia..sp_baja_INT_TITULO @lote=1, @consecutivo=2, @num_titulo='AN0000000001'",
    "exec custodia..sp_alta_INT_TMP_TITULO @lote=4, @consecutivo=1, @num_titulo='LT000000010{D}', "
    "@fecha_vencim='20281115', @monto={M}",
    "exec custodia..sp_cambio_INT_TMP_TITULO @lote=4, @consecutivo=1, @num_titulo='LT0000000002', @monto={M}",
    "exec custodia..sp_cambio_INT_LOTE @lote=4, @monto={M}",
    "exec custodia..sp_baja_INT_LOTE @lote={D}",
    "exec custodia..sp_alta_INT_DETALLE_TRASPASO_R @traspaso=10, @operacion='202600001201', "
    "@titulo='AN0000000001', @cod_cta='000', @cod_sub='505', @facial={M}",
    "exec custodia..sp_alta_INT_DETALLE_TRA_REG @traspaso=10, @operacion='202600001150', @titulo='TD0000000002', "
    "@cod_cta='000', @cod_sub='112', @facial={M}",
    std::string("exec custodia..sp_alta_INT_DETALLE_TRASPASO_I @traspaso=1{D}, ") + kDetalle077 + ", @facial={M}",
    std::string("exec custodia..sp_cambio_INT_DETALLE_TRASPASO @traspaso=1, ") + kDetalle077 + ", @facial={M}",
    std::string("exec custodia..sp_baja_INT_DETALLE_TRASPASO_I @traspaso=20, ") + kDetalle077,
    "exec custodia..sp_cambio_INT_TRASPASO_DIRECTO @traspaso=20, @estado='C', @dep_ent='DEPAL', @suc_ent='DEPAL'",
    "exec custodia..sp_baja_INT_TRASPASO_DIRECTO @traspaso=2{D}",
    "exec custodia..sp_cambio_INT_DETALLE_RECIBO_I @traspaso=20, @operacion='202600000077', @facial={M}",
    "exec custodia..sp_alta_INT_CLIENTE_RECIBO_REG @traspaso=5, @operacion='202600001150', @titulo='TD0000000001', "
    "@cuenta='000', @subcuenta='17{D}', @facial={M}",
    "exec custodia..sp_cambio_INT_TITULO_RECIBO_RE @traspaso=5, @operacion='202600001150', @titulo='TD0000000001', "
    "@facial={M}",
    "exec custodia..sp_cambio_INT_TRANS_VALORES @instruccion=101, @facial={M}",
    "exec custodia..sp_baja_INT_INSTRUCCION @instruccion=101",
    "exec custodia..sp_alta_INT_ASIGNACION_VENTA @venta='000260001153', @operacion='202600000049', @cod_cta='000', "
    "@cod_sub='112', @con_ope={N}, @monto={M}, @conversion=0",
    "exec custodia..sp_alta_INT_VENTA_POSICION @venta_pos='00026000915{D}', @operacion='000260001159', @facial={M}",
    "exec custodia..sp_cambio_INT_RECOMPRA_POSICION @operacion='000260001159', @facial={M}",
    "exec custodia..sp_cambio_INT_LINEA_ORIGINAL @operacion='202600001751', @con_ope=1, @monto={M}",
    "exec custodia..sp_alta_INT_ANOTACION_TITULO @anotacion=3, @operacion='202600001201', @titulo='AN0000000001', "
    "@nem_dep='ALDEB', @nem_suc='ALDEB', @cod_cta='000', @cod_sub='50{D}', @monto={M}",
    "exec custodia..sp_cambio_INT_ANOTACION_TITULO @anotacion=3, @operacion='202600001201', "
    "@titulo='AN0000000001', @cod_cta='000', @cod_sub='505', @monto={M}",
    "exec custodia..sp_cambio_INT_ANOTACION_CUPON @anotacion=3, @operacion='202600001201', @titulo='AN0000000001', "
    "@cupon='AN0000000011', @cod_cta='000', @cod_sub='505', @monto={M}",
    "exec custodia..sp_baja_INT_ANOTACION @anotacion={D}",
};

const char* const kMontos[] = {"0",        "0.00",         "-0.01",      "-5000.00",    "-100000.00",
                               "1000.00",  "500.00",       "0.01",       "2000000.00",  "99999999999999999.99",
                               "1e30",     "-1e30",        "'abc'",      "''",          "null",
                               "'1,000.00'", "4000.00",    "100000.00",  "0.001",       "123456789012345678901234567890"};

// The amount's text without quotes, as digits for the fixed-width fields (what does not fit is
// cut; a negative keeps its sign in front).
std::string Ancho(std::string monto, std::size_t ancho) {
  if (monto.size() >= 2 && monto.front() == '\'') monto = monto.substr(1, monto.size() - 2);
  if (monto == "null") monto.clear();
  if (monto.size() >= ancho) return monto.substr(0, ancho);
  if (!monto.empty() && monto[0] == '-') return "-" + std::string(ancho - monto.size(), '0') + monto.substr(1);
  return std::string(ancho - monto.size(), '0') + monto;
}

std::string Llene(std::string sql, const std::string& monto, int n) {
  const std::pair<const char*, std::string> marcas[] = {
      {"{M}", monto}, {"{E}", Ancho(monto, 18)}, {"{I}", Ancho(monto, 21)},
      {"{N}", std::to_string(n - 2)}, {"{D}", std::to_string(n % 10)}};
  for (const auto& [marca, valor] : marcas)
    for (std::size_t p; (p = sql.find(marca)) != std::string::npos;) sql.replace(p, 3, valor);
  return sql;
}

class MontosFuzz : public pruebas::PruebaConCarpeta {};

TEST_F(MontosFuzz, ElServidorSobreviveYNadaQuedaEnCeroONegativo) {
  ASSERT_EQ(carpeta_->Fallas(), "");
  // What each procedure keeps of an amount is above zero: no call leaves a row more at or below
  // zero than the demo has.
  const struct {
    const char* base;
    const char* sql;
  } reglas[] = {
      {"marbo", "select count(*) from marbo..CEMADETA where val_fa <= 0"},
      {"marbo", "select count(*) from marbo..CETRADET where monto <= 0"},
      {"marbo", "select count(*) from marbo..CETRADIR where monto <= 0"},
      {"marbo", "select count(*) from marbo..CETITULO where val_fa <= 0"},
      {"marbo", "select count(*) from marbo..CEDISENT where monto <= 0"},
      {"custodia", "select count(*) from custodia..INT_LOTE where monto < 0"},
      {"custodia", "select count(*) from custodia..INT_LOTE_VALOR where monto_original < 0"},
      {"custodia", "select count(*) from custodia..INT_TMP_TITULO where monto <= 0"},
      {"custodia", "select count(*) from custodia..INT_TMP_CUPON where monto <= 0"},
      {"custodia", "select count(*) from custodia..INT_DENOMINACIONES_TMP where facial <= 0 or cantidad <= 0"},
      {"custodia", "select count(*) from custodia..INT_DISTRIBUCION_COMPRA where denominacion <= 0 or titulos <= 0"},
      {"custodia", "select count(*) from custodia..INT_CUSTODIA where facial < 0 or facial_anotado < 0"},
      {"bursatil", "select count(*) from bursatil..TRASAPOR where facial <= 0"},
      {"bursatil", "select count(*) from bursatil..APORTES where MontoGarantia <= 0"},
      {"custodia", "select count(*) from custodia..REPORTOSCUENTA where MontoTraspasado < 0 or MontoPendiente < 0 or "
                   "MontoDevuelto + MontoLiquidado + MontoVencido > MontoTraspasado"},
      {"custodia", "select count(*) from custodia..DETREPORTOSCUENTA where MontoTraspasado < 0 or MontoPendiente < 0 or "
                   "MontoTraspasado + MontoPendiente + MontoRechazado + MontoDevuelto = 0"},
  };
  std::vector<std::string> antes;
  for (const auto& r : reglas) antes.push_back(Fila(r.base, r.sql));
  std::mt19937 azar(20261216);
  const auto inicio = std::chrono::steady_clock::now();
  int conRespuesta = 0;
  const int kCasos = 700;
  for (int i = 0; i < kCasos; ++i) {
    const Llamada& l = kLlamadas[azar() % std::size(kLlamadas)];
    const std::string sql = Llene(l.sql, kMontos[azar() % std::size(kMontos)], static_cast<int>(azar() % 12));
    const servidor::SalidaLote out = Ejecute(l.base, sql);
    ASSERT_FALSE(out.ocupado) << sql;
    if (!out.elementos.empty() || !out.Mensajes().empty()) ++conRespuesta;
  }
  EXPECT_LT(std::chrono::duration<double>(std::chrono::steady_clock::now() - inicio).count(), 300.0);
  EXPECT_GT(conRespuesta, kCasos / 2);
  for (std::size_t k = 0; k < std::size(reglas); ++k) EXPECT_EQ(Fila(reglas[k].base, reglas[k].sql), antes[k]) << reglas[k].sql;
}

// The codes of the holdings the calls name: depositants and branches, issuers, instruments,
// series, custodian accounts and ISINs.
const char* const kCodigos[] = {"ALDEB",      "BOREA",     "DEPAL",        "TESUS",        "tbill",   "GERMA",
                                "bund",       "MHAC",      "TP",           "T270617",      "T270318", "DBR340215",
                                "NY55910",    "71235",     "KTMHAC078107", "KTMHAC010373", "T780781", "G270121",
                                "REG0001"};

bool EsCodigo(const std::string& texto) {
  for (const char* k : kCodigos) {
    const std::string codigo = k;
    if (codigo.size() == texto.size() &&
        std::equal(codigo.begin(), codigo.end(), texto.begin(), [](char a, char b) {
          return std::toupper(static_cast<unsigned char>(a)) == std::toupper(static_cast<unsigned char>(b));
        }))
      return true;
  }
  return false;
}

// Each code's literal in a call, now and then, with its letters in a random case and a trailing
// blank: the same holdings named in another form.
std::string MezcleCaso(const std::string& sql, std::mt19937& azar) {
  std::string r;
  for (std::size_t i = 0; i < sql.size(); ++i) {
    const std::size_t fin = sql[i] == '\'' ? sql.find('\'', i + 1) : std::string::npos;
    if (fin == std::string::npos) {
      r += sql[i];
      continue;
    }
    std::string texto = sql.substr(i + 1, fin - i - 1);
    if (EsCodigo(texto) && azar() % 3 != 0) {
      for (char& ch : texto) {
        const auto u = static_cast<unsigned char>(ch);
        if (std::isalpha(u) && azar() % 2 == 0) ch = static_cast<char>(std::islower(u) ? std::toupper(u) : std::tolower(u));
      }
      if (azar() % 4 == 0) texto += ' ';
    }
    r += "'" + texto + "'";
    i = fin;
  }
  return r;
}

// Amounts between cents, which every column keeps at two decimals.
const char* const kMontosMilesimos[] = {"0.001", "0.004", "0.005", "-0.001", "999.999", "1000.005", "8000.004",
                                        "18000.005", "53000.001", "60000.005", "100000.009", "4000.0049"};

// The procedures that reserve face (sale instructions and their authorisation, sale assignments,
// position sales, annotations, direct transfers, repo in account, guarantees), fed their codes in
// any case and amounts with three decimals: what they reserve counts against the same holding
// whatever form wrote it, so none is left committed beyond what it has, and no position's face
// moves.
TEST_F(MontosFuzz, LasReservasCuentanEnCualquierFormaDeSusCodigos) {
  ASSERT_EQ(carpeta_->Fallas(), "");
  using procedimientos::SqlDisponible;
  using procedimientos::TenenciaInternacional;
  std::vector<Llamada> llamadas(std::begin(kLlamadas), std::end(kLlamadas));
  const std::string venta = pruebas::AltaVentaAldeb("null", "{M}");
  llamadas.push_back({"custodia", venta.c_str()});
  llamadas.push_back({"custodia", "exec custodia..sp_INT_AutorizaInstruccion @llamada='e', @instruccion=10{D}, "
                                  "@usuario='GERENTEP', @sistema='VORTA', @proceso='CIMAINST', @empresa='ALDEB'"});
  llamadas.push_back({"bursatil", "exec bursatil..sp_Alta_INSTRUCCIONES '1', '000000', 'ALDEB', '000000', "
                                  "'KTMHAC078107', 'MHAC', 'TP', 'T780781', 100000.00, {M}, 0.00, 'PENDIENTE', "
                                  "'CORREDOR', '0002612000', 1{D}, 'VALORES', 037, 040, 048, 100.0000, 'VORTA', "
                                  "'REMANGAR', 'ALDEB', '1', 'GERENTEP', '021010000005052'"});
  for (const std::string& g : kGenericos) llamadas.push_back({"custodia", g.c_str()});
  const struct {
    const char* base;
    std::string sql;
  } reglas[] = {
      {"custodia", "select count(*) from INT_CUSTODIA p where " + SqlDisponible(TenenciaInternacional::Posicion) + " < 0"},
      {"custodia", "select count(*) from INT_TITULO t where " + SqlDisponible(TenenciaInternacional::Titulo) + " < 0"},
      {"custodia",
       "select count(*) from INT_LINEA_ORIGINAL l where " + SqlDisponible(TenenciaInternacional::LineaOriginal) + " < 0"},
      {"custodia",
       "select count(*) from INT_RECOMPRA_POSICION r where " + SqlDisponible(TenenciaInternacional::Recompra) + " < 0"},
      {"custodia", "select count(*), sum(facial), sum(facial_liquidado), sum(facial_proceso) from INT_CUSTODIA"},
      {"custodia", "select count(*) from INT_CUSTODIA where facial_anotado < 0"},
      // every account and ISIN pledged, in whatever form its rows write them
      {"bursatil", "select count(*) from (select nem_dep, cuenta, upper(num_isi) isin from bursatil..TRASAPOR union "
                   "select nem_dep, cuenta, upper(isin) from custodia..REPORTOSCUENTA where EsEfectivo = 0) q where "
                   "exists (select 1 from marbo..CEMAENCA where upper(num_isi) = q.isin) and " +
                       procedimientos::SqlCaraLibre("q.nem_dep", "q.cuenta", "q.isin") + " < 0"},
      {"bursatil", "select count(*) from bursatil..TRASAPOR where facial <= 0"},
      {"custodia", "select (select count(*) from INT_DETALLE_TRASPASO_INT where facial <= 0) + (select count(*) from "
                   "INT_DETALLE_TRASPASO_REG where facial <= 0) + (select count(*) from INT_ASIGNACION_VENTA where "
                   "monto <= 0) + (select count(*) from INT_VENTA_POSICION where facial <= 0) + (select count(*) from "
                   "INT_TRANS_VALORES where facial <= 0) + (select count(*) from INT_DETALLE_VENTAS where facial <= 0) "
                   "+ (select count(*) from INT_ANOTACION_CUSTODIA where monto <= 0)"},
  };
  std::vector<std::string> antes;
  for (const auto& r : reglas) antes.push_back(Fila(r.base, r.sql));
  std::mt19937 azar(20261218);
  int escritas = 0;
  const int kCasos = 500;
  for (int i = 0; i < kCasos; ++i) {
    const Llamada& l = llamadas[azar() % llamadas.size()];
    const std::string monto = azar() % 3 == 0 ? kMontos[azar() % std::size(kMontos)]
                                              : kMontosMilesimos[azar() % std::size(kMontosMilesimos)];
    const std::string sql = MezcleCaso(Llene(l.sql, monto, static_cast<int>(azar() % 12)), azar);
    const servidor::SalidaLote out = Ejecute(l.base, sql);
    ASSERT_FALSE(out.ocupado) << sql;
    if (Errores(out).empty()) ++escritas;
  }
  EXPECT_GT(escritas, 0);
  for (std::size_t k = 0; k < std::size(reglas); ++k)
    EXPECT_EQ(Fila(reglas[k].base, reglas[k].sql), antes[k]) << reglas[k].sql;
  // A figure is the same whichever form the rows wrote their codes in: with every code of the
  // holdings and what reserves them put in capitals, beside the server, none moves.
  const std::string kPosiciones = "select operacion, cod_cta, cod_sub, " +
                                  SqlDisponible(TenenciaInternacional::Posicion) + " from INT_CUSTODIA p order by 1, 2, 3";
  const std::string kTitulos =
      "select num_titulo, " + SqlDisponible(TenenciaInternacional::Titulo) + " from INT_TITULO t order by 1";
  const std::string kCuentas =
      "select q.nem_dep, q.cuenta, q.isin, " + procedimientos::SqlCaraLibre("q.nem_dep", "q.cuenta", "q.isin") +
      " from (select distinct upper(nem_dep) nem_dep, cuenta, upper(num_isi) isin from bursatil..TRASAPOR union "
      "select upper(nem_dep), cuenta, upper(isin) from custodia..REPORTOSCUENTA) q order by 1, 2, 3";
  const std::string figuras = Filas(kPosiciones) + "\n" + Filas(kTitulos) + "\n" + Filas(kCuentas);
  const struct {
    const char* base;
    const char* sql;
  } capitales[] = {
      {"custodia",
       "update INT_CUSTODIA set nem_dep = upper(nem_dep), nem_suc = upper(nem_suc), num_cuenta = upper(num_cuenta), "
       "nem_emi = upper(nem_emi), nem_ins = upper(nem_ins), cod_emi = upper(cod_emi); "
       "update INT_TITULO set nem_dep = upper(nem_dep), nem_suc = upper(nem_suc); "
       "update INT_INSTRUCCION set num_cuenta = upper(num_cuenta); "
       "update INT_INTERNAS_VENTAS set nem_dep = upper(nem_dep), nem_suc = upper(nem_suc), nem_emi = upper(nem_emi), "
       "nem_ins = upper(nem_ins), cod_emi = upper(cod_emi); "
       "update INT_DETALLE_VENTAS set nem_dep = upper(nem_dep), nem_suc = upper(nem_suc); "
       "update INT_TRASPASO_DIRECTO set dep_ent = upper(dep_ent), suc_ent = upper(suc_ent); "
       "update INT_DETALLE_TRASPASO_INT set num_cuenta = upper(num_cuenta), nem_emi = upper(nem_emi), "
       "nem_ins = upper(nem_ins), cod_emi = upper(cod_emi); "
       "update INT_OPERACION_VENTA set nem_dep = upper(nem_dep), nem_suc = upper(nem_suc); "
       "update INT_ANOTACION_CUSTODIA set num_cuenta = upper(num_cuenta), nem_emi = upper(nem_emi), "
       "nem_ins = upper(nem_ins), cod_emi = upper(cod_emi); "
       "update REPORTOSCUENTA set nem_dep = upper(nem_dep), isin = upper(isin);"},
      {"bursatil", "update TRASAPOR set nem_dep = upper(nem_dep), num_isi = upper(num_isi);"},
      {"marbo", "update CEMAENCA set nem_dep = upper(nem_dep), num_isi = upper(num_isi);"},
  };
  for (const auto& k : capitales) ASSERT_TRUE(carpeta_->EscribaAlLado(k.base, k.sql)) << k.sql;
  EXPECT_EQ(Filas(kPosiciones) + "\n" + Filas(kTitulos) + "\n" + Filas(kCuentas), figuras);
}

// The same amounts through the generic maintenance procedures of international custody: no
// position, title, line or repurchase is left committed beyond what it has, no line at or
// below zero, no line without its header.
TEST_F(MontosFuzz, LosMantenimientosGenericosRespetanLosLibrosInternacionales) {
  ASSERT_EQ(carpeta_->Fallas(), "");
  using procedimientos::SqlDisponible;
  using procedimientos::TenenciaInternacional;
  const std::string reglas[] = {
      "select count(*) from INT_CUSTODIA p where " + SqlDisponible(TenenciaInternacional::Posicion) + " < 0",
      "select count(*) from INT_TITULO t where " + SqlDisponible(TenenciaInternacional::Titulo) + " < 0",
      "select count(*) from INT_LINEA_ORIGINAL l where " + SqlDisponible(TenenciaInternacional::LineaOriginal) + " < 0",
      "select count(*) from INT_RECOMPRA_POSICION r where " + SqlDisponible(TenenciaInternacional::Recompra) + " < 0",
      "select count(*) from INT_CUSTODIA where facial_anotado < 0 or facial_proceso < 0",
      "select count(*) from INT_TITULO where monto_anotado < 0",
      "select (select count(*) from INT_DETALLE_TRASPASO_INT where facial <= 0) + (select count(*) from "
      "INT_DETALLE_TRASPASO_REG where facial <= 0) + (select count(*) from INT_CLIENTE_RECIBO_REG where facial <= 0)",
      "select (select count(*) from INT_ASIGNACION_VENTA where monto <= 0 or con_ope < 0) + (select count(*) from "
      "INT_VENTA_POSICION where facial <= 0) + (select count(*) from INT_TRANS_VALORES where facial <= 0)",
      "select (select count(*) from INT_ANOTACION_TITULO where monto <= 0) + (select count(*) from INT_ANOTACION_CUPON "
      "where monto <= 0) + (select count(*) from INT_TMP_TITULO where monto <= 0)",
      "select (select count(*) from INT_TITULO t where not exists (select 1 from INT_LOTE l where l.lote = t.lote)) + "
      "(select count(*) from INT_DETALLE_TRASPASO_INT d where not exists (select 1 from INT_TRASPASO_DIRECTO h where "
      "h.traspaso = d.traspaso)) + (select count(*) from INT_ANOTACION_TITULO a where not exists (select 1 from "
      "INT_ANOTACION h where h.anotacion = a.anotacion))",
  };
  std::vector<std::string> antes;
  for (const auto& r : reglas) antes.push_back(Fila("custodia", r));
  std::mt19937 azar(20261217);
  int escritas = 0;
  const int kCasos = 240;
  for (int i = 0; i < kCasos; ++i) {
    const std::string& llamada = kGenericos[azar() % std::size(kGenericos)];
    const std::string sql = Llene(llamada, kMontos[azar() % std::size(kMontos)], static_cast<int>(azar() % 12));
    const servidor::SalidaLote out = Ejecute("custodia", sql);
    ASSERT_FALSE(out.ocupado) << sql;
    if (Errores(out).empty()) ++escritas;
  }
  EXPECT_GT(escritas, 0);  // some calls within the rules went through
  for (std::size_t k = 0; k < std::size(reglas); ++k) EXPECT_EQ(Fila("custodia", reglas[k]), antes[k]) << reglas[k];
}

}  // namespace prueba_montos_fuzz_cpp
