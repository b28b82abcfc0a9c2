// The boxes of the screens and dialogs of local/, registry/, repo/, lending/ and trust/, and the
// columns their texts are stored in, as each screen's storing SQL and the procedure it calls
// place them.
#include "apps/vorta/tests/CajasColumnas.h"

namespace cajas_locales_cpp {

// An account of the depositary: what CIMACUEN stores.
const std::vector<CajaColumna> kCuenta = {
    {"txDepositante", "marbo..CECUENTA.nem_dep"},
    {"txSucursal", "marbo..CECUENTA.nem_suc"},
    {"txtNum_cta", nullptr},  // sent as two halves of 3 into marbo..CECUENTA.cod_cta and cod_sub
    {"txNum_ced", "marbo..CECUENTA.num_ced"},
    {"txtDescripcion", "marbo..CECUENTA.des_cta"},
    {"txtEmail", "marbo..CECUENTA.email"},
    {"txtHlpCuenta", nullptr},
    {"txtHlpDepos", nullptr},
    {"txtHlpIdent", nullptr},
    {"txtHlpDescripcion", nullptr},
    {"txtnum_ofi", "marbo..CECUENTA.num_ofi"},
    {"txFecha", "marbo..CECUENTA.fec_ven_ofi"},
    {"txtMotivo", nullptr}};  // written into the trail, which takes any length in pieces

// A guarantee contribution: what REMANGAR stores.
const std::vector<CajaColumna> kGarantia = {
    {"txtopera", "bursatil..TRASAPOR.num_ope"},
    {"txtAporte", "bursatil..TRASAPOR.facial"},
    // the operation's dates, shown only
    {"mskfec_ven", nullptr},
    {"mskfec_int", nullptr},
    {"mskfec_pro", nullptr}};

// A repo in account: what REPORCTA stores.
const std::vector<CajaColumna> kReporto = {
    {"txHlpOpContrato", nullptr},
    {"txHlpOpIsin", nullptr},
    {"txHlpOpCuenta", nullptr},
    {"txHlpOpFecha", nullptr},
    {"txFecha", nullptr},
    {"txtHlpCuentaSaldo", nullptr},
    {"txtHlpTipoCarteraSaldo", nullptr},
    {"txtDepositante", "custodia..REPORTOSCUENTA.nem_dep"},
    {"txtSucursal", "custodia..REPORTOSCUENTA.nem_suc"},
    {"txtCuentaCustodia", nullptr},  // the screen sends the long account it stands for
    {"txtISINTraspaso", "custodia..REPORTOSCUENTA.isin"},
    {"txtMontoTraspaso", "custodia..DETREPORTOSCUENTA.MontoTraspasado"},
    {"txtCENAC", nullptr},
    {"txtOrigen", nullptr},
    {"txHlpDep", nullptr},
    {"txtHlpCuenta", nullptr},
    {"txHlpCenac", nullptr},
    {"txHlpIsin", nullptr},
    {"txHlpTipoCartera", nullptr},
    {"txtTraspasoSAC", "custodia..DETREPORTOSCUENTA.IdTraspaso"}};

}  // namespace cajas_locales_cpp

const std::vector<CajasDePantalla>& CajasLocales() {
  using namespace cajas_locales_cpp;
  static const std::vector<CajasDePantalla> tabla = {
      // local/capture
      {"mnuCEMODPEN", "DIRECTOR", "VORTA", true,
       {{"txtNum_Operacion", "marbo..CEOPENDI.num_ope"},
        {"mskFec_Operacion", "marbo..CEOPENDI.fec_ope"},
        {"txtNm_Emisor", "marbo..CEOPENDI.nem_emi"},
        {"txtNm_Instru", "marbo..CEOPENDI.nem_ins"},
        {"txtNm_Aval", "marbo..CEOPENDI.nem_ava"},
        {"txtPeriodo", "marbo..CEOPENDI.perio"},
        {"mskTasa_Facial", "marbo..CEOPENDI.tas_fac"},
        {"txtPrecio", "marbo..CEOPENDI.precio"},
        {"txtVal_Facial", "marbo..CEOPENDI.val_fa"},
        {"txtSaldo", "marbo..CEOPENDI.sal_pen"},
        {"mskFec_Venc", "marbo..CEOPENDI.fec_ven"},
        {"mskFec_Int", "marbo..CEOPENDI.fec_int"},
        {"mskFec_Plazo", "marbo..CEOPENDI.fec_pla"},
        {"mskfec_emi", "marbo..CEOPENDI.fec_emi"},
        {"txtnem_lug", "marbo..CEOPENDI.nem_lug"},
        {"txtDep_Compra", "marbo..CEOPENDI.pue_com"},
        {"txtSuc_Compra", "marbo..CEOPENDI.suc_com"},
        {"txtDep_Vendedor", "marbo..CEOPENDI.pue_ven"},
        {"txtSuc_Venta", "marbo..CEOPENDI.suc_ven"},
        {"cbCust_Sale", "marbo..CEOPENDI.cus_sal"},
        {"cbSub_Sale", "marbo..CEOPENDI.sub_sal"},
        {"txtGar_Recompra", "marbo..CEOPENDI.gar_rec"},
        {"txtDias_Rec", "marbo..CEOPENDI.dia_rec"}}},
      // Deletes the typed operation's titles: the boxes only find it.
      {"mnuCEBOROPE", "DIRECTOR", "VORTA", false, {}},
      {"mnuCETITULO", "DIRECTOR", "VORTA", true,
       {{"NUM_MOV", "marbo..CEDETITU.num_ope"},
        {"VENDEDOR", "marbo..CEDETITU.pue_ven"},
        {"SUCURSAL", "marbo..CEDETITU.suc_ven"},
        {"NEM_EMI", "marbo..CEDETITU.nem_emi"},
        {"Porcentaje", "marbo..CEDETITU.por_pre"},
        // the coupons' amount, written into each coupon row the title saves
        {"monto", "marbo..CETITULO.val_fa"}}},
      // The first numbers, dates and amounts of the rows the title screen saves.
      {"CEAMOCON", "DIRECTOR", "VORTA", true,
       {{"primero", "marbo..CETITULO.num_amo"}, {"Fecha", "marbo..CETITULO.fec_ven"}, {"Monto", "marbo..CETITULO.val_fa"}}},
      {"CETITCON", "DIRECTOR", "VORTA", true,
       {{"Titulo1", "marbo..CETITULO.num_tit"}, {"cupon1", "marbo..CETITULO.num_cup"}}},
      {"CECUPCON", "DIRECTOR", "VORTA", true, {{"primero", "marbo..CETITULO.num_cup"}}},
      // Boxes the pick lists fill, never typed; their codes go to the denominations' grid.
      {"CEDENOMI", "DIRECTOR", "VORTA", true,
       {{"tmpCustodia", nullptr},     // sent cut to 5 (AjusteIzquierda) into marbo..CEOPEDEN.cus_ent
        {"tmpSubCustodia", nullptr},  // sent cut to 5 into marbo..CEOPEDEN.sub_ent
        {"txtDep", nullptr},
        {"txtSuc", nullptr},
        {"txtCliente", nullptr}}},  // sent as two halves of 3 into marbo..CEOPEDEN.cod_cta and cod_sub
      // Prints the operation's titles.
      {"CERETITU", "DIRECTOR", "VORTA", false, {}},

      // local/movements
      {"mnuCETRASPA", "DIRECTOR", "VORTA", true,
       {{"txtope_at", nullptr},
        {"cboFec_Ope", nullptr},
        {"txtcod_cta", nullptr},  // sent as two halves of 3 into marbo..CEMADETA.cod_cta and cod_sub
        {"txtnem_cus", "marbo..CEMADETA.nem_cus"},
        {"txtsub_cus", "marbo..CEMADETA.sub_cus"}}},
      {"mnuCETRADEP", "DIRECTOR", "VORTA", true,
       {{"txtope_at", "marbo..CETRADIR.num_ope"},
        {"txtdep_com", "marbo..CETRADIR.dep_com"},
        {"txtsuc_com", "marbo..CETRADIR.suc_com"},
        {"txtmonto_traspasa", "marbo..CETRADIR.monto"},
        {"txt_opebolsa", nullptr},
        {"txt_fecha", nullptr},
        {"txNem_dep", nullptr},
        {"txNem_suc", nullptr},
        {"txCliente", nullptr}}},  // the account chosen, sent cut to 3 into marbo..CEDETTRA.cod_cta
      {"mnuCETRAISI", "DIRECTOR", "VORTA", true,
       {{"txtnem_dep", "marbo..CETRADIR.nem_dep"},
        {"txtnem_suc", "marbo..CETRADIR.nem_suc"},
        {"txtcod_emi", nullptr},
        {"txtdep_com", "marbo..CETRADIR.dep_com"},
        {"txtsuc_com", "marbo..CETRADIR.suc_com"},
        {"txt_opebolsa", nullptr},
        {"txt_fecha", nullptr},
        {"txNem_dep", nullptr},
        {"txNem_suc", nullptr},
        {"txCliente", nullptr}}},  // the account chosen, sent cut to 3 into marbo..CEDETTRA.cod_cta
      // The observation of a transfer given back, and of the transfer by ISIN.
      {"CEDEVTRA", "DIRECTOR", "VORTA", true, {{"txtobserva", "marbo..CETRADIR.obs_dev"}}},
      // Marks and takes out the typed operation's titles: the boxes only find it.
      {"mnuCESALIDA", "DIRECTOR", "VORTA", false, {}},
      {"mnuCEFRAMAC", "DIRECTOR", "VORTA", true,
       {{"txtope_at", nullptr},
        {"txtCliente", nullptr}}},  // the account of each row, sent as two halves of 3 into cod_cta and cod_sub
      {"mnuCEAPRENT", "CORREDOR", "VORTA", true,
       {{"txtEmisor_hlp", nullptr},
        {"txtNemIns_hlp", nullptr},
        {"txtCliente", nullptr}}},  // the account of each row, sent as two halves of 3 into cod_cta and cod_sub
      // Move the chosen operations' state: the boxes only find them.
      {"mnuCEBOLPUE", "DIRECTOR", "VORTA", false, {}},
      {"mnuCEREVERS", "DIRECTOR", "VORTA", false, {}},
      {"CENTRECE", "DIRECTOR", "VORTA", false, {}},
      {"CEOPDEV", "DIRECTOR", "VORTA", false, {}},

      // local/queries
      {"mnuCECONOPE", "DIRECTOR", "VORTA", false, {}},
      {"mnuCECONMOV", "DIRECTOR", "VORTA", false, {}},
      {"mnuCECONTAS", "DIRECTOR", "VORTA", false, {}},
      {"mnuCESTCADE", "DIRECTOR", "VORTA", false, {}},
      {"MNUCERTIMAC", "DIRECTOR", "VORTA", false, {}},
      {"mnuCEESTMES", "DIRECTOR", "VORTA", false, {}},

      // lending/
      {"mnuMEPREINF", "DIRECTOR", "VORTA", false, {}},
      {"mnuTBNOTAS", "DIRECTOR", "VORTA", false, {}},
      {"MEHLPPRE", "DIRECTOR", "VORTA", false, {}},
      {"MECAMARC", "DIRECTOR", "VORTA", false, {}},
      {"MEPRENOT", "DIRECTOR", "VORTA", false, {}},
      {"MEPRECLI", "DIRECTOR", "VORTA", false, {}},
      {"MEPREPAG", "DIRECTOR", "VORTA", false, {}},

      // registry/
      {"mnuCIMACUEN", "DIRECTOR", "VORTA", true, kCuenta},
      {"mnuCIMACUEN", "CORREDOR", "VORTA", true, kCuenta},
      {"mnuCIMAACCI", "DIRECTOR", "VORTA", true,
       {{"txTip_per", "marbo..CACCIONI.tip_per"},
        {"txNum_ced", "marbo..CACCIONI.num_ced"},
        {"txRepresentante", "marbo..CACCIONI.representante"},
        {"txNum_acc", "marbo..CACCIONI.num_acc"},
        {"txNom_acc", "marbo..CACCIONI.nom_acc"},
        {"txDir_acc", "marbo..CACCIONI.dir_acc"},
        {"txApa_pos", "marbo..CACCIONI.apa_pos"},
        {"txTel_hab", "marbo..CACCIONI.tel_hab"},
        {"txTel_ofi1", "marbo..CACCIONI.tel_ofi1"},
        {"txTel_ofi2", "marbo..CACCIONI.tel_ofi2"},
        {"txNum_fax1", "marbo..CACCIONI.num_fax1"},
        {"txNum_fax2", "marbo..CACCIONI.num_fax2"},
        {"txDir_int", "marbo..CACCIONI.dir_int"},
        {"txCod_pai", "marbo..CACCIONI.cod_pai"},
        {"txApellido1", "marbo..CACCIONI.apellido1"},
        {"txApellido2", "marbo..CACCIONI.apellido2"},
        {"txNombres", "marbo..CACCIONI.nombres"},
        {"txEstado", "marbo..CACCIONI.estado"},
        {"txFecha_ingreso", "marbo..CACCIONI.fecha_ingreso"},
        {"txOficio_exento", "marbo..CACCIONI.oficio_exento"},
        {"txFecha_ven_oficio", "marbo..CACCIONI.fecha_ven_oficio"},
        {"txFecha_nacimiento", "marbo..CACCIONI.fecha_nacimiento"},
        {"txTimestamp", "marbo..CACCIONI.timestamp"},
        // the legal representative, a holder of its own that the representative's procedure stores
        {"txTip_perR", "marbo..CACCIONI.tip_per"},
        {"txNum_cedR", "marbo..CACCIONI.num_ced"},
        {"txApellido1R", "marbo..CACCIONI.apellido1"},
        {"txApellido2R", "marbo..CACCIONI.apellido2"},
        {"txNombresR", "marbo..CACCIONI.nombres"},
        {"txCod_paiR", "marbo..CACCIONI.cod_pai"},
        // the lists' codes go through the boxes above; a typed code the box cannot hold is refused
        // on saving, since the lists' own lines show their items' whole texts
        {"coTip_per", nullptr},
        {"coCod_pai", nullptr},
        {"coTip_perR", nullptr},
        {"coCod_paiR", nullptr},
        {"coEstado", nullptr},  // typed only for a search
        // boxes the account and issuer checks use
        {"txNem_dep", nullptr},
        {"txNem_suc", nullptr},
        {"txCliente", nullptr},
        {"txEmisor", nullptr}}},
      {"mnuCIMADESF", "DIRECTOR", "VORTA", true,
       {{"txAsamblea", "custodia..AES_SUCESO_BENEFICIARIO.asamblea"},
        {"txSuceso", "custodia..AES_SUCESO_BENEFICIARIO.suceso"},
        {"txNum_acc", "custodia..AES_SUCESO_BENEFICIARIO.num_acc"},
        {"txNem_dep", "custodia..AES_SUCESO_BENEFICIARIO.nem_dep"},
        {"txNem_suc", "custodia..AES_SUCESO_BENEFICIARIO.nem_suc"},
        {"txCod_cta", "custodia..AES_SUCESO_BENEFICIARIO.cod_cta"},
        {"txCod_sub", "custodia..AES_SUCESO_BENEFICIARIO.cod_sub"},
        {"txCod_custodio", "custodia..AES_SUCESO_BENEFICIARIO.cod_custodio"},
        {"txNum_cuenta", "custodia..AES_SUCESO_BENEFICIARIO.num_cuenta"},
        {"txInstrumento", "custodia..AES_SUCESO_BENEFICIARIO.instrumento"},
        {"txEmision", "custodia..AES_SUCESO_BENEFICIARIO.emision"},
        {"txCantidad_ceb", "custodia..AES_SUCESO_BENEFICIARIO.cantidad_ceb"},
        {"txCantidad_cfb", "custodia..AES_SUCESO_BENEFICIARIO.cantidad_cfb"},
        {"txAumento_ceb", "custodia..AES_SUCESO_BENEFICIARIO.aumento_ceb"},
        {"txAumento_cfb", "custodia..AES_SUCESO_BENEFICIARIO.aumento_cfb"},
        {"txMonto_div_ceb", "custodia..AES_SUCESO_BENEFICIARIO.monto_div_ceb"},
        {"txMonto_div_cfb", "custodia..AES_SUCESO_BENEFICIARIO.monto_div_cfb"},
        {"txMonto_isr_ceb", "custodia..AES_SUCESO_BENEFICIARIO.monto_isr_ceb"},
        {"txMonto_isr_cfb", "custodia..AES_SUCESO_BENEFICIARIO.monto_isr_cfb"},
        {"txFraccion", "custodia..AES_SUCESO_BENEFICIARIO.fraccion"},
        {"txMonto_fraccion", "custodia..AES_SUCESO_BENEFICIARIO.monto_fraccion"},
        {"txPago_dividendos", "custodia..AES_SUCESO_BENEFICIARIO.pago_dividendos"},
        {"txTimestamp", "custodia..AES_SUCESO_BENEFICIARIO.timestamp"},
        // the event's, the holder's and the sums' boxes: shown and searched, never stored
        {"txNem_emi", nullptr},
        {"txFecha_ejecucion", nullptr},
        {"txOrigen", nullptr},
        {"txTipo_suceso", nullptr},
        {"txEstado", nullptr},
        {"txFecha_corte", nullptr},
        {"txTip_per", nullptr},
        {"txNum_ced", nullptr},
        {"txNom_acc", nullptr},
        {"txCuenta", nullptr},
        {"txNeto_ceb", nullptr},
        {"txNeto_cfb", nullptr},
        {"txIsin", nullptr},
        {"coOrigen", nullptr},
        {"coTipo_suceso", nullptr},
        {"coEstado", nullptr},
        {"coTip_per", nullptr},
        {"coPago_dividendos", nullptr}}},
      // Stores the adjustments of a file: the boxes choose whose.
      {"mnuCIMODCTA", "DIRECTOR", "VORTA", false, {}},
      {"mnuCIMODCTA", "CORREDOR", "VORTA", false, {}},
      // The register's print key: its boxes only narrow the holders' select it prints.
      {"CIINACCI", "DIRECTOR", "VORTA", false, {}},
      // Name a file and an event for the importing screen.
      {"CIPRLDSF", "DIRECTOR", "VORTA", false, {}},
      {"CIINDESF", "DIRECTOR", "VORTA", false, {}},

      // registry/reports
      {"mnuCIINLIAR", "DIRECTOR", "VORTA", false, {}},
      {"mnuCIINLIIN", "DIRECTOR", "VORTA", false, {}},
      {"mnuCIINLIIR", "DIRECTOR", "VORTA", false, {}},
      {"mnuCIINMOAC", "DIRECTOR", "VORTA", false, {}},
      {"mnuCIINMOIN", "DIRECTOR", "VORTA", false, {}},
      {"mnuCIINMOEM", "DIRECTOR", "VORTA", false, {}},
      {"mnuCIINMOSA", "DIRECTOR", "VORTA", false, {}},
      {"mnuCIINPADE", "DIRECTOR", "VORTA", false, {}},
      {"mnuCIINPAPE", "DIRECTOR", "VORTA", false, {}},
      {"mnuCIINPADA", "DIRECTOR", "VORTA", false, {}},
      {"mnuCIINSPLI", "DIRECTOR", "VORTA", false, {}},
      {"mnuCIINPADP", "DIRECTOR", "VORTA", false, {}},
      {"mnuCIINASAC", "DIRECTOR", "VORTA", false, {}},

      // repo/
      {"mnuREMANGAR", "DIRECTOR", "VORTA", true, kGarantia},
      {"mnuREPORCTA", "CORREDOR", "VORTA", true, kReporto},
      {"mnuREPORCTA", "APROBADO", "VORTA", true, kReporto},
      {"mnuREPCTACD", "DIRECTOR", "VORTA", true, kReporto},
      // The repo screen's OC key: marks the entity's pending OC registered; the depositor typed is only
      // compared with custodia..OCREPORTOCUENTA.Entidad.
      {"REPOROC", "APROBADO", "VORTA", false, {}},
      {"mnuREPORCTA", "APROBADO", "SELKA", true, kReporto},
      {"mnuREPCTACD", "APROBADO", "SELKA", true, kReporto},
      {"mnuREMANGAR", "APROBADO", "SELKA", true, kGarantia},
      {"mnuRELISGAR", "DIRECTOR", "VORTA", false, {}},
      {"mnuREGARPUE", "DIRECTOR", "VORTA", false, {}},
      {"mnuREPUERES", "DIRECTOR", "VORTA", false, {}},
      {"mnuLIOPEPLA", "DIRECTOR", "VORTA", false, {}},
      {"mnuREOEXTR", "DIRECTOR", "VORTA", false, {}},
      {"mnuREOPREP", "DIRECTOR", "VORTA", false, {}},
      {"mnuTBCONRET", "DIRECTOR", "VORTA", false, {}},
      {"mnuCRCONOPE", "DIRECTOR", "VORTA", false, {}},
      {"mnuCRISIREC", "DIRECTOR", "VORTA", false, {}},
      {"MSHLPGAR", "DIRECTOR", "VORTA", false, {}},
      {"MEHLPAPO", "DIRECTOR", "VORTA", false, {}},
      {"CEHLPLEM", "DIRECTOR", "VORTA", false, {}},
      {"mnuRELISGAR", "APROBADO", "SELKA", false, {}},
      {"mnuREGARPUE", "APROBADO", "SELKA", false, {}},
      {"mnuLIOPEPLA", "APROBADO", "SELKA", false, {}},
      {"mnuREOEXTR", "APROBADO", "SELKA", false, {}},
      {"mnuREOPREP", "APROBADO", "SELKA", false, {}},

      // trust/
      {"mnuCIINREPO", "APROBADO", "SELKA", false, {}},
  };
  return tabla;
}
