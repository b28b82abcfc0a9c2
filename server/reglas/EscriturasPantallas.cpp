// The columns each screen types (see EscriturasPantallas.h), as the screens' engines declare them.
#include "server/reglas/EscriturasPantallas.h"

#include <algorithm>

#include "server/dialect/Lexico.h"

namespace procedimientos {

// Lists, table by table and screen by screen, which writes a form makes, which columns its user
// fills in and what the other columns of an inserted row receive, then decides whether a given
// company and profile are offered such a row. The list is built once and handed out by reference;
// the two OfreceA functions below read a row's company mask and profile exclusions. Where the
// exchange and the other companies get different forms, the same table and screen appear twice
// with disjoint masks, so a lookup by table and screen alone can find two rows and has to put each
// through OfreceA.
const std::vector<EscrituraPantalla>& EscriturasPantallas() {
  using E = EscrituraPantalla;
  // Short local names for the kinds of write, combined with | in each row. A kind left out means
  // the screen does not make that write: INT_INSTRUCCION carries kAlta | kCambio and so no
  // deletion, while INT_OPERACION_VENTA carries kBaja alone, with both its column lists empty.
  constexpr unsigned kAlta = E::kAlta, kCambio = E::kCambio, kBaja = E::kBaja;
  // kNoBolsa is worked out from kTodas by clearing the exchange's bit, so a company kind added to
  // kTodas falls into it without touching the rows. It shares no bit with kBolsa, which keeps
  // paired rows apart: of the two INT_LOTE rows, a company holding just the exchange's bit matches
  // the first, where nem_dep and nem_suc are typed, and a company holding one of the remaining
  // bits matches the second, where they are not.
  constexpr unsigned kTodas = E::kTodas, kBolsa = E::kBolsa, kNoBolsa = E::kTodas & ~E::kBolsa;
  // A null pointer here is different from the text "NULL". The text is a fixed value, like "0" or
  // "''", whereas the pointer says that no fixed value can be listed because the form's code works
  // it out. In INT_LOTE, lote is given as "0" but estado_lot as kDeSuCodigo. Whoever reads these
  // pairs must test the pointer before using it as text, since making a std::string from null is
  // undefined.
  constexpr const char* kDeSuCodigo = nullptr;  // what the form's code gives an untyped column
  // Rows are filled by position, and the three column lists have the same shape, so swapping two
  // of them still compiles. In each row the second list is contained in the first: INT_LOTE types
  // nem_dep in the first but leaves it out of the second. No column stands both in the first list
  // and among the untyped values at the end, so one that stops being typed has to move: tarifa_cli
  // is in the exchange's INT_INSTRUCCION lists and becomes "0" in the other row. Rows that stop
  // early take the struct's defaults for the rest.
  static const std::vector<EscrituraPantalla> t = {
      {"custodia", "AES_SUCESO_BENEFICIARIO", "CIMADESF", "CIMADESF", kAlta | kCambio | kBaja,
       {"asamblea", "suceso", "cod_custodio", "num_cuenta", "instrumento", "emision", "aumento_ceb", "aumento_cfb"},
       {"aumento_ceb", "aumento_cfb"}, {}, false, kTodas, {},
       {{"num_acc", kDeSuCodigo}, {"nem_dep", kDeSuCodigo}, {"nem_suc", kDeSuCodigo}, {"cod_cta", kDeSuCodigo},
        {"cod_sub", kDeSuCodigo}, {"cantidad_ceb", "NULL"}, {"cantidad_cfb", "NULL"}, {"monto_div_ceb", "NULL"},
        {"monto_div_cfb", "NULL"}, {"monto_isr_ceb", "NULL"}, {"monto_isr_cfb", "NULL"}, {"fraccion", "NULL"},
        {"monto_fraccion", "NULL"}, {"pago_dividendos", "NULL"}}},
      {"custodia", "INT_ANOTACION", "CIMAANOT", "CIMAANOT", kAlta | kCambio | kBaja,
       {"tipo_anotacion", "dep_anota", "suc_anota", "nem_dep", "nem_suc", "comentario"},
       {"tipo_anotacion", "dep_anota", "suc_anota", "nem_dep", "nem_suc", "comentario"},
       {"estado"}, false, kBolsa, {},
       {{"anotacion", "0"}, {"fecha", "NULL"}, {"estado", kDeSuCodigo}}},
      // Elsewhere the receiving depositant is the login's own company, untyped.
      {"custodia", "INT_ANOTACION", "CIMAANOT", "CIMAANOT", kAlta | kCambio | kBaja,
       {"tipo_anotacion", "dep_anota", "suc_anota", "comentario"},
       {"tipo_anotacion", "dep_anota", "suc_anota", "comentario"},
       {"estado"}, false, kNoBolsa, {},
       {{"anotacion", "0"}, {"fecha", "NULL"}, {"nem_dep", kDeSuCodigo}, {"nem_suc", kDeSuCodigo},
        {"estado", kDeSuCodigo}}},
      {"custodia", "INT_ANOTACION_CUSTODIA", "CIMAANOT", "CIMADEAN", kAlta | kCambio | kBaja,
       {"operacion", "cod_custodio", "num_cuenta", "nem_emi", "nem_ins", "cod_emi", "monto"},
       {"monto"}, {}, false, kBolsa, {},
       {{"anotacion", kDeSuCodigo}, {"cod_cta", kDeSuCodigo}, {"cod_sub", kDeSuCodigo}, {"devuelto", "0"},
        {"agregado", "0"}}},
      // Only the exchange deletes an annotation's line.
      {"custodia", "INT_ANOTACION_CUSTODIA", "CIMAANOT", "CIMADEAN", kAlta | kCambio,
       {"operacion", "cod_custodio", "num_cuenta", "nem_emi", "nem_ins", "cod_emi", "monto"},
       {"monto"}, {}, false, kNoBolsa, {},
       {{"anotacion", kDeSuCodigo}, {"cod_cta", kDeSuCodigo}, {"cod_sub", kDeSuCodigo}, {"devuelto", "0"},
        {"agregado", "0"}}},
      {"custodia", "INT_CLIENTE_RECIBO_INT", "CIMATRDI", "CIMATRDI", kAlta | kCambio | kBaja,
       {"facial"},
       {"facial"}, {}, false, kTodas, {},
       {{"traspaso", kDeSuCodigo}, {"operacion", kDeSuCodigo}, {"cuenta", kDeSuCodigo}, {"subcuenta", kDeSuCodigo}}},
      {"custodia", "INT_CLIENTE_RECIBO_REG", "CIMATRDI", "CIMATRDI", kAlta | kCambio | kBaja,
       {"facial"},
       {"facial"}, {}, false, kTodas, {},
       {{"traspaso", kDeSuCodigo}, {"operacion", kDeSuCodigo}, {"titulo", kDeSuCodigo}, {"cuenta", kDeSuCodigo},
        {"subcuenta", kDeSuCodigo}}},
      {"custodia", "INT_CUSTODIA", "CIMAOPCU", "CIMAOPCU", kCambio | kBaja,
       {},
       {}},
      {"custodia", "INT_DETALLE_TRASPASO_INT", "CIMATRDI", "CIMATRDI", kAlta | kCambio | kBaja,
       {"operacion", "cod_custodio", "num_cuenta", "nem_emi", "nem_ins", "cod_emi", "facial"},
       {"facial"}, {}, false, kTodas, {},
       {{"traspaso", kDeSuCodigo}, {"cod_cta", kDeSuCodigo}, {"cod_sub", kDeSuCodigo}}},
      {"custodia", "INT_DETALLE_TRASPASO_REG", "CIMATRDI", "CIMATRDI", kAlta | kCambio | kBaja,
       {"operacion", "titulo", "facial"},
       {"facial"}, {}, false, kTodas, {},
       {{"traspaso", kDeSuCodigo}, {"cod_cta", kDeSuCodigo}, {"cod_sub", kDeSuCodigo}}},
      // The exchange's direction neither adds nor saves; the consulting profiles only search and print.
      {"custodia", "INT_INSTRUCCION", "CIMAINST", "CIMAINST", kAlta | kCambio,
       {"comentario", "nem_dep", "num_cuenta", "contraparte", "cod_mon", "cod_instruccion", "tiempo_proceso", "valor_negociado", "tarifa_cli", "fecha_est_cierre", "asiento", "estado", "cod_mon_com", "cod_mon_ven", "nem_ban", "num_cuenta_local", "cod_pai", "cod_banco", "localizacion", "branch_code", "num_cuenta_banco", "cod_beneficiario", "fungible", "precio", "fecha_negociacion", "sfa", "envio_garantizado", "prioritario", "facial", "cod_cta", "cod_sub", "nem_emi", "nem_ins", "cod_emi", "tipo_tran"},
       {"comentario", "contraparte", "cod_mon", "tiempo_proceso", "tarifa_cli", "fecha_est_cierre", "cod_mon_com", "cod_mon_ven", "nem_ban", "num_cuenta_local", "cod_pai", "cod_banco", "localizacion", "branch_code", "num_cuenta_banco", "cod_beneficiario", "fungible", "precio", "fecha_negociacion", "sfa", "envio_garantizado", "prioritario", "facial", "cod_cta", "cod_sub", "nem_emi", "nem_ins", "cod_emi", "tipo_tran"}, {}, false, kBolsa, {"CONTA", "GCONS", "COSUG", "CEDIR"},
       {{"nem_suc", kDeSuCodigo}, {"instruccion", kDeSuCodigo}, {"operacion", "''"}, {"fecha", "NULL"},
        {"cod_custodio", kDeSuCodigo}, {"instr_custodio", "0"}, {"incluido", kDeSuCodigo}, {"autorizado", "NULL"},
        {"procesado", "NULL"}, {"anulado", "NULL"}}},
      // Elsewhere the depositant is the login's own company, and the client's fee is not typed.
      {"custodia", "INT_INSTRUCCION", "CIMAINST", "CIMAINST", kAlta | kCambio,
       {"comentario", "num_cuenta", "contraparte", "cod_mon", "cod_instruccion", "tiempo_proceso", "valor_negociado", "fecha_est_cierre", "asiento", "estado", "cod_mon_com", "cod_mon_ven", "nem_ban", "num_cuenta_local", "cod_pai", "cod_banco", "localizacion", "branch_code", "num_cuenta_banco", "cod_beneficiario", "fungible", "precio", "fecha_negociacion", "sfa", "envio_garantizado", "prioritario", "facial", "cod_cta", "cod_sub", "nem_emi", "nem_ins", "cod_emi", "tipo_tran"},
       {"comentario", "contraparte", "cod_mon", "tiempo_proceso", "fecha_est_cierre", "cod_mon_com", "cod_mon_ven", "nem_ban", "num_cuenta_local", "cod_pai", "cod_banco", "localizacion", "branch_code", "num_cuenta_banco", "cod_beneficiario", "fungible", "precio", "fecha_negociacion", "sfa", "envio_garantizado", "prioritario", "facial", "cod_cta", "cod_sub", "nem_emi", "nem_ins", "cod_emi", "tipo_tran"}, {}, false, kNoBolsa, {"CONTA", "GCONS", "COSUG"},
       {{"nem_dep", kDeSuCodigo}, {"nem_suc", kDeSuCodigo}, {"instruccion", kDeSuCodigo}, {"operacion", "''"},
        {"fecha", "NULL"}, {"cod_custodio", kDeSuCodigo}, {"instr_custodio", "0"}, {"tarifa_cli", "0"},
        {"incluido", kDeSuCodigo}, {"autorizado", "NULL"}, {"procesado", "NULL"}, {"anulado", "NULL"}}},
      {"custodia", "INT_LOTE", "CIMAVALO", "CIMAVALO", kAlta | kCambio | kBaja,
       {"nem_dep", "nem_suc", "cod_custodio", "cod_mon_ori", "cod_mon_con"},
       {"cod_custodio", "cod_mon_ori", "cod_mon_con"}, {}, false, kBolsa, {},
       {{"lote", "0"}, {"fecha", kDeSuCodigo}, {"estado_lot", kDeSuCodigo}, {"ultimo_asignado", "0"}, {"monto", "0"}}},
      // Elsewhere the batch is the login's own company's, untyped.
      {"custodia", "INT_LOTE", "CIMAVALO", "CIMAVALO", kAlta | kCambio | kBaja,
       {"cod_custodio", "cod_mon_ori", "cod_mon_con"},
       {"cod_custodio", "cod_mon_ori", "cod_mon_con"}, {}, false, kNoBolsa, {},
       {{"nem_dep", kDeSuCodigo}, {"nem_suc", kDeSuCodigo}, {"lote", "0"}, {"fecha", kDeSuCodigo},
        {"estado_lot", kDeSuCodigo}, {"ultimo_asignado", "0"}, {"monto", "0"}}},
      {"custodia", "INT_LOTE_VALOR", "CIMAVALO", "nodefinido", kAlta | kCambio | kBaja,
       {"nem_emi", "nem_ins", "nem_tas", "fecha_pago", "fecha_vencim", "proximo_pago", "periodicidad", "tasa", "num_pagos", "denominacion", "minimo", "tipo_cambio"},
       {"nem_emi", "nem_ins", "nem_tas", "fecha_pago", "fecha_vencim", "proximo_pago", "periodicidad", "tasa", "num_pagos", "denominacion", "minimo", "tipo_cambio"},
       {"cod_cta", "cod_sub", "tip_cal"}, false, kTodas, {},
       {{"nem_dep", kDeSuCodigo}, {"nem_suc", kDeSuCodigo}, {"lote", kDeSuCodigo}, {"cod_cta", kDeSuCodigo},
        {"cod_sub", kDeSuCodigo}, {"consecutivo", "0"}, {"fecha_amortizacion", "NULL"}, {"perio_amor", "0"},
        {"monto_original", "0"}, {"monto_convertido", "0"}, {"tip_cal", kDeSuCodigo}}},
      {"custodia", "INT_MOVIMIENTO_ANOTACION", "CIMAMOAN", "CIMAMOAN", kAlta | kCambio,
       {"comentario"},
       {"comentario"}, {}, false, kTodas, {},
       {{"mov_anotacion", "0"}, {"tipo_movimiento", kDeSuCodigo}, {"fecha", "NULL"}}},
      // an annotation movement's custody, title and coupon lines, by the lines' own procedures
      {"custodia", "INT_MOV_ANOTACION_CUPON", "CIMAMOAN", "CIMAMOAN", kAlta | kCambio | kBaja,
       {"anotacion", "mov_anotacion", "cod_cta", "cod_sub", "operacion", "nem_dep", "nem_suc", "titulo", "cupon", "monto"},
       {"monto"}, {}, true},
      {"custodia", "INT_MOV_ANOTACION_CUSTODIA", "CIMAMOAN", "CIMAMOAN", kAlta | kCambio | kBaja,
       {"anotacion", "mov_anotacion", "cod_cta", "cod_sub", "operacion", "nem_dep", "nem_suc", "cod_custodio", "num_cuenta", "cod_emi", "nem_emi", "nem_ins", "monto"},
       {"monto"}, {}, true},
      {"custodia", "INT_MOV_ANOTACION_TITULO", "CIMAMOAN", "CIMAMOAN", kAlta | kCambio | kBaja,
       {"anotacion", "mov_anotacion", "cod_cta", "cod_sub", "operacion", "nem_dep", "nem_suc", "titulo", "monto"},
       {"monto"}, {}, true},
      // Only the exchange deletes, and not its consulting profiles.
      {"custodia", "INT_OPERACION_VENTA", "CIMAOPPE", "CIMAOPPE", kBaja,
       {},
       {}, {}, false, kBolsa, {"GCONS", "COSUG"}},
      {"custodia", "INT_TMP_TITULO", "CIMAVALO", "CIMAVALO", kBaja, {}, {}, {}, true},
      {"custodia", "INT_TRASPASO_DIRECTO", "CIMATRDI", "CIMATRDI", kAlta | kCambio | kBaja,
       {"dep_ent", "suc_ent", "dep_rec", "suc_rec", "comentario", "bolsa"},
       {"dep_ent", "suc_ent", "dep_rec", "suc_rec", "comentario", "bolsa"},
       {"estado", "fecha_recibo", "usuario_recibe", "fecha_anulacion", "usuario_anula"}, false, kBolsa, {},
       {{"traspaso", "0"}, {"fecha_inclusion", "NULL"}, {"fecha_anulacion", "NULL"}, {"fecha_recibo", "NULL"},
        {"estado", kDeSuCodigo}, {"origen", kDeSuCodigo}, {"usuario_incluye", kDeSuCodigo}, {"usuario_anula", "NULL"},
        {"usuario_recibe", "NULL"}, {"IdMotivo", kDeSuCodigo}}},
      // Elsewhere the delivering depositant is the login's own company, untyped.
      {"custodia", "INT_TRASPASO_DIRECTO", "CIMATRDI", "CIMATRDI", kAlta | kCambio | kBaja,
       {"dep_rec", "suc_rec", "comentario", "bolsa"},
       {"dep_rec", "suc_rec", "comentario", "bolsa"},
       {"estado", "fecha_recibo", "usuario_recibe", "fecha_anulacion", "usuario_anula"}, false, kNoBolsa, {},
       {{"traspaso", "0"}, {"fecha_inclusion", "NULL"}, {"fecha_anulacion", "NULL"}, {"fecha_recibo", "NULL"},
        {"dep_ent", kDeSuCodigo}, {"suc_ent", kDeSuCodigo}, {"estado", kDeSuCodigo}, {"origen", kDeSuCodigo},
        {"usuario_incluye", kDeSuCodigo}, {"usuario_anula", "NULL"}, {"usuario_recibe", "NULL"},
        {"IdMotivo", kDeSuCodigo}}},
      // a holder's issuers, by the register's own calls
      {"marbo", "CACCIEMI", "CIMAACCI", "CIMAACCI", kAlta | kCambio | kBaja,
       {"num_acc", "nem_emi", "pago_dividendos", "cuenta", "banco"},
       {"pago_dividendos", "cuenta", "banco"}, {}, true},
      {"marbo", "CACCIONI", "CIMAACCI", "CIMAACCI", kAlta | kCambio | kBaja,
       {"num_ced", "num_acc", "nom_acc", "dir_acc", "apa_pos", "tel_hab", "tel_ofi1", "tel_ofi2", "num_fax1", "num_fax2", "dir_int", "apellido1", "apellido2", "nombres", "exento", "oficio_exento", "fecha_ven_oficio", "fecha_nacimiento"},
       {"dir_acc", "apa_pos", "tel_hab", "tel_ofi1", "tel_ofi2", "num_fax1", "num_fax2", "dir_int", "exento", "oficio_exento", "fecha_ven_oficio", "fecha_nacimiento"},
       {"nom_acc", "apellido1", "apellido2", "nombres", "representante", "cod_pai"}, false, kTodas, {},
       {{"tip_per", kDeSuCodigo}, {"representante", kDeSuCodigo}, {"cod_pai", kDeSuCodigo}, {"estado", kDeSuCodigo},
        {"fecha_ingreso", "NULL"}}},
      // a pending operation, by its screen's own calls: a change sends every column, the user types
      // those the form leaves open (not its number, date or source), the code resets its state
      {"marbo", "CEOPENDI", "CEMODPEN", "CEMODPEN", kAlta | kCambio | kBaja,
       {"num_ope", "fec_ope", "ind_mer", "nem_emi", "nem_ins", "nem_ava", "tas_fac", "precio", "perio", "fec_ven", "fec_int", "fec_pla", "val_fa", "sal_pen", "pue_com", "suc_com", "pue_ven", "suc_ven", "mon_liq", "cus_sal", "sub_sal", "gar_rec", "dia_rec", "ind_paq", "des_tit", "ind_flu", "ind_amo", "est_ope", "ind_fue", "ope_ant", "nem_lug", "fec_emi"},
       {"ind_mer", "nem_emi", "nem_ins", "nem_ava", "tas_fac", "precio", "perio", "fec_ven", "fec_int", "fec_pla", "val_fa", "sal_pen", "pue_com", "suc_com", "pue_ven", "suc_ven", "mon_liq", "cus_sal", "sub_sal", "gar_rec", "dia_rec", "ind_paq", "des_tit", "ind_flu", "ind_amo", "nem_lug", "fec_emi"},
       {"est_ope", "ope_ant"}, true},
  };
  // The reference stays good until the program's static objects are destroyed, so callers may keep
  // pointers to rows. Initialisation of a function's static is thread-safe in C++, and the vector
  // is const afterwards, so concurrent requests can read it without a lock.
  return t;
}

// Two routes lead to yes: the company shares a bit with the mask and the profile is not in
// sinPerfiles, or the profile is in conPerfiles. The second route ignores the company and also
// wins over an exclusion, so a profile named in both lists is accepted. With an empresa of 0 only
// conPerfiles can grant anything.
bool OfreceA(unsigned empresas, const std::vector<const char*>& sinPerfiles,
             const std::vector<const char*>& conPerfiles, unsigned empresa, const std::string& perfil) {
  // One test serves both lists, so an exclusion and a grant compare profile names in the same way.
  // Capturing perfil by reference is enough because the lambda is used only within this call.
  const auto nombra = [&perfil](const std::vector<const char*>& perfiles) {
    // any_of gives false on an empty list, which is what makes {} neutral in both roles: an empty
    // sinPerfiles shuts nobody out and an empty conPerfiles lets nobody in. The match is on the
    // whole name through the dialect's comparison, not on a prefix, so each profile has to be
    // listed by itself.
    return std::any_of(perfiles.begin(), perfiles.end(),
                       [&perfil](const char* p) { return servidor::dialecto::IgualesSinCaso(p, perfil); });
  };
  // One shared bit is enough for the mask. Take INT_OPERACION_VENTA, with kBolsa and {"GCONS",
  // "COSUG"}: for the exchange with profile GCONS the mask matches but the exclusion turns the
  // first half false, and an empty conPerfiles leaves the answer false. With profile CONTA, which
  // that row does not list, the first half is true. For a company without the exchange's bit the
  // mask gives 0 and the exclusions are not even searched.
  return ((empresas & empresa) && !nombra(sinPerfiles)) || nombra(conPerfiles);
}

// Answers only for whom the row is meant, not for what it allows. The INT_ANOTACION_CUSTODIA row
// of the other companies is offered to them although it lacks kBaja, so a caller asking about a
// deletion must also check the row's kinds of write, as well as its table and screen.
bool OfreceA(const EscrituraPantalla& e, unsigned empresa, const std::string& perfil) {
  // The empty braces become an empty conPerfiles, so here no profile can make up for a company
  // outside the mask. Exclusions hold row by row: CEDIR is refused on the exchange's
  // INT_INSTRUCCION row, but the other companies' row does not name it and so accepts it.
  return OfreceA(e.empresas, e.sinPerfiles, {}, empresa, perfil);
}

}  // namespace procedimientos
