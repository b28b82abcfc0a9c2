// BOREA carrying out ALDEB's direct transfer of operation 202601207804, presented to it, as its
// screen sends it: for the tests that take that step.
#pragma once

namespace pruebas {

inline const char* const kRealizacionTraspaso7804 =
    " exec marbo..sp_CUST_trd_traspaso  @usuario = 'CORRBORE', @sistema = 'VORTA', @forma = 'CETRADEP', "
    "@empresa = 'BOREA', @nem_dep = 'ALDEB', @nem_suc = 'ALDEB', @num_ope = '202601207804', @fec_ope = "
    "'20260115', @dep_com = 'BOREA', @suc_com = 'BOREA', @macro_marbo = 0, @monto_macro_sale = 0.0, @cupon = 0, "
    "@nem_ins = 'TP', @cod_est = '305', @ope_bol = null, @fec_bol = null, @observa = 'CESION', @IdMotivo = 02";

}  // namespace pruebas
