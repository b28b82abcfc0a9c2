// The columns each screen types (see EscriturasPantallas.h), as the screens' engines declare them.
#include "server/reglas/EscriturasPantallas.h"

namespace procedimientos {

const std::vector<EscrituraPantalla>& EscriturasPantallas() {
  constexpr unsigned kAlta = EscrituraPantalla::kAlta, kCambio = EscrituraPantalla::kCambio,
                     kBaja = EscrituraPantalla::kBaja;
  static const std::vector<EscrituraPantalla> t = {
      {"custodia", "AES_SUCESO_BENEFICIARIO", "CIMADESF", "CIMADESF", kAlta | kCambio | kBaja,
       {"asamblea", "suceso", "cod_custodio", "num_cuenta", "instrumento", "emision", "aumento_ceb", "aumento_cfb"},
       {"aumento_ceb", "aumento_cfb"}},
      {"custodia", "INT_ANOTACION", "CIMAANOT", "CIMAANOT", kAlta | kCambio | kBaja,
       {"tipo_anotacion", "dep_anota", "suc_anota", "nem_dep", "nem_suc", "comentario"},
       {"tipo_anotacion", "dep_anota", "suc_anota", "nem_dep", "nem_suc", "comentario"},
       {"estado"}},
      {"custodia", "INT_ANOTACION_CUSTODIA", "CIMAANOT", "CIMADEAN", kAlta | kCambio | kBaja,
       {"operacion", "cod_custodio", "num_cuenta", "nem_emi", "nem_ins", "cod_emi", "monto"},
       {"monto"}, {}, false, kBaja},
      {"custodia", "INT_CLIENTE_RECIBO_INT", "CIMATRDI", "CIMATRDI", kAlta | kCambio | kBaja,
       {"facial"},
       {"facial"}},
      {"custodia", "INT_CLIENTE_RECIBO_REG", "CIMATRDI", "CIMATRDI", kAlta | kCambio | kBaja,
       {"facial"},
       {"facial"}},
      {"custodia", "INT_CUSTODIA", "CIMAOPCU", "CIMAOPCU", kCambio | kBaja,
       {},
       {}},
      {"custodia", "INT_DETALLE_TRASPASO_INT", "CIMATRDI", "CIMATRDI", kAlta | kCambio | kBaja,
       {"operacion", "cod_custodio", "num_cuenta", "nem_emi", "nem_ins", "cod_emi", "facial"},
       {"facial"}},
      {"custodia", "INT_DETALLE_TRASPASO_REG", "CIMATRDI", "CIMATRDI", kAlta | kCambio | kBaja,
       {"operacion", "titulo", "facial"},
       {"facial"}},
      {"custodia", "INT_INSTRUCCION", "CIMAINST", "CIMAINST", kAlta | kCambio,
       {"comentario", "nem_dep", "num_cuenta", "contraparte", "cod_mon", "cod_instruccion", "tiempo_proceso", "valor_negociado", "tarifa_cli", "fecha_est_cierre", "asiento", "estado", "cod_mon_com", "cod_mon_ven", "nem_ban", "num_cuenta_local", "cod_pai", "cod_banco", "localizacion", "branch_code", "num_cuenta_banco", "cod_beneficiario", "fungible", "precio", "fecha_negociacion", "sfa", "envio_garantizado", "prioritario", "facial", "cod_cta", "cod_sub", "nem_emi", "nem_ins", "cod_emi", "tipo_tran"},
       {"comentario", "contraparte", "cod_mon", "tiempo_proceso", "tarifa_cli", "fecha_est_cierre", "cod_mon_com", "cod_mon_ven", "nem_ban", "num_cuenta_local", "cod_pai", "cod_banco", "localizacion", "branch_code", "num_cuenta_banco", "cod_beneficiario", "fungible", "precio", "fecha_negociacion", "sfa", "envio_garantizado", "prioritario", "facial", "cod_cta", "cod_sub", "nem_emi", "nem_ins", "cod_emi", "tipo_tran"},
       },
      {"custodia", "INT_LOTE", "CIMAVALO", "CIMAVALO", kAlta | kCambio | kBaja,
       {"nem_dep", "nem_suc", "cod_custodio", "cod_mon_ori", "cod_mon_con"},
       {"cod_custodio", "cod_mon_ori", "cod_mon_con"}},
      {"custodia", "INT_LOTE_VALOR", "CIMAVALO", "nodefinido", kAlta | kCambio | kBaja,
       {"nem_emi", "nem_ins", "nem_tas", "fecha_pago", "fecha_vencim", "proximo_pago", "periodicidad", "tasa", "num_pagos", "denominacion", "minimo", "tipo_cambio"},
       {"nem_emi", "nem_ins", "nem_tas", "fecha_pago", "fecha_vencim", "proximo_pago", "periodicidad", "tasa", "num_pagos", "denominacion", "minimo", "tipo_cambio"},
       {"cod_cta", "cod_sub", "tip_cal"}},
      {"custodia", "INT_MOVIMIENTO_ANOTACION", "CIMAMOAN", "CIMAMOAN", kAlta | kCambio,
       {"comentario"},
       {"comentario"}},
      {"custodia", "INT_OPERACION_VENTA", "CIMAOPPE", "CIMAOPPE", kBaja,
       {},
       {}, {}, false, kBaja},
      {"custodia", "INT_TMP_TITULO", "CIMAVALO", "CIMAVALO", kBaja, {}, {}, {}, true},
      {"custodia", "INT_TRASPASO_DIRECTO", "CIMATRDI", "CIMATRDI", kAlta | kCambio | kBaja,
       {"dep_ent", "suc_ent", "dep_rec", "suc_rec", "comentario", "bolsa"},
       {"dep_ent", "suc_ent", "dep_rec", "suc_rec", "comentario", "bolsa"},
       {"estado", "fecha_recibo", "usuario_recibe", "fecha_anulacion", "usuario_anula"}},
      {"marbo", "CACCIONI", "CIMAACCI", "CIMAACCI", kAlta | kCambio | kBaja,
       {"num_ced", "num_acc", "nom_acc", "dir_acc", "apa_pos", "tel_hab", "tel_ofi1", "tel_ofi2", "num_fax1", "num_fax2", "dir_int", "apellido1", "apellido2", "nombres", "exento", "oficio_exento", "fecha_ven_oficio", "fecha_nacimiento"},
       {"dir_acc", "apa_pos", "tel_hab", "tel_ofi1", "tel_ofi2", "num_fax1", "num_fax2", "dir_int", "exento", "oficio_exento", "fecha_ven_oficio", "fecha_nacimiento"},
       {"nom_acc", "apellido1", "apellido2", "nombres", "representante", "cod_pai"}},
  };
  return t;
}

}  // namespace procedimientos
