// See ReglaPropiedad.h. Each watched row records its table, its owner and up to two counterparts
// that may write it as the row stands ("{fila}" the row written, old. or new.; "{evento}" the
// write): SQLite over the stored tables, read when the row is written, never from an argument.
#include "server/reglas/ReglaPropiedad.h"

#include <algorithm>
#include <optional>
#include <string>
#include <vector>

#include "server/Servidor.h"
#include "server/dialect/Lexico.h"
#include "server/dialect/Permisos.h"
#include "server/procedures/EmpresaLogin.h"
#include "server/procedures/Parametros.h"

namespace procedimientos {
namespace regla_propiedad_cpp {

using servidor::ContextoProc;
using Llave = std::vector<std::string>;  // "base.TABLA", owner, counterpart, counterpart

struct Duenio {
  const char* base;
  const char* tabla;
  std::string duenio;                // the owning company of the row
  std::string otro = "null";         // a counterpart allowed as the row stands, or null
  std::string otroMas = "null";      // another
  bool fideicomiso = false;          // the trust decides on every participant's rows
  const char* cambios = "";          // the columns whose update is watched; empty: any
  const char* pasoDelOtro = nullptr;  // the only columns the counterpart `otro` may change; null: any
  bool antes = false;                // read before the write: the stored row is the old one
};

// The owner read from a header row: `columna` of `tabla` (alias h) where `union_` joins it to the row.
std::string DeCabecera(const char* columna, const char* tabla, const std::string& union_, const std::string& extra = "") {
  return std::string("(select h.") + columna + " from " + tabla + " h where " + union_ + extra + ")";
}
// The same for lines whose header is always written first: a line written under a number no
// header has yet is nobody's, so that none waits for another's next number.
std::string DeCabeceraPrevia(const char* columna, const char* tabla, const std::string& union_) {
  return "ifnull(" + DeCabecera(columna, tabla, union_) + ", case when '{fila}' = 'new' then '' end)";
}
const std::string kOperacion = "h.num_ope = {fila}.num_ope and h.fec_ope = {fila}.fec_ope";
const std::string kPorNumero = "h.num_ope = {fila}.num_ope";
const std::string kTraspaso = "h.traspaso = {fila}.traspaso";
// What a direct transfer's `quien` (dep_ent, dep_rec) holds, read from its header.
std::string DelTraspaso(const char* quien) { return DeCabecera(quien, "custodia.INT_TRASPASO_DIRECTO", kTraspaso); }

// A title presented to its receiver and not yet carried out: the receiver moves it.
const std::string kPresentado =
    DeCabecera("dep_com", "marbo.CETRADIR", kOperacion,
               " and h.cod_est = '300' and exists (select 1 from marbo.CETRADET r where r.num_ope = h.num_ope and "
               "r.fec_ope = h.fec_ope and r.num_tit = {fila}.num_tit and r.conse = {fila}.conse and r.num_cup = "
               "{fila}.num_cup and r.num_amo = {fila}.num_amo)");
// A direct transfer is its sender's while he includes it (its stored state 'I'); past inclusion he
// changes nothing of it (its parties are kept by a rule of the books, which says so) nor deletes it:
// it leaves its state only by its receiver's step, accepting or returning it. Read before the
// write, the stored row is the old one.
std::string SinCambios(const std::vector<const char*>& columnas) {
  std::string r = "1";
  for (const char* c : columnas) r += std::string(" and s.") + c + " is {fila}." + c;
  return r;
}
const std::string kDelRemitente =
    "case when '{evento}' <> 'INSERT' and exists (select 1 from custodia.INT_TRASPASO_DIRECTO s where s.traspaso = "
    "{fila}.traspaso and s.estado <> 'I' and ('{evento}' = 'DELETE' or ('{fila}' = 'new' and not (" +
    SinCambios({"fecha_inclusion", "fecha_anulacion", "fecha_recibo", "estado", "origen", "usuario_incluye",
                "usuario_anula", "usuario_recibe", "comentario", "bolsa", "IdMotivo"}) +
    ")))) then '' else {fila}.dep_ent end";
// What the receiver's acceptance or return of a closed transfer writes (the screen sends the
// exchange mark as it shows it); the sender's columns stay his.
const char* const kPasoDelReceptor = "estado, fecha_anulacion, fecha_recibo, usuario_recibe, bolsa";
// A delivery waiting for its buyer ('011'), which the buyer leaves accepted ('002') or rejected ('000').
std::string AlComprador(const std::string& estado, const std::string& comprador) {
  return "case when ('{fila}' = 'old' and " + estado + " = '011') or ('{fila}' = 'new' and " + estado +
         " in ('011', '002', '000')) then " + comprador + " end";
}
// The sender of a direct transfer deleting a receipt's line, as he takes the transfer back: the
// transfer is then included ('I') again; a closed one's assignment is its receiver's alone.
const std::string kAlRetirar = "case when '{evento}' = 'DELETE' then " +
                               DeCabecera("dep_ent", "custodia.INT_TRASPASO_DIRECTO", kTraspaso, " and h.estado = 'I'") +
                               " end";
// A pending operation's issuer: it types the titles while the operation waits for them ('000')
// and delivers them to the buyer ('011') or takes them back; of the operation it changes only
// the state and the balance left to type, never the seller's terms.
const std::string kEmisorDelPendiente =
    "case when '{evento}' = 'UPDATE' and {fila}.est_ope in ('000', '011') and {solo:est_ope, sal_pen} then "
    "{fila}.nem_emi end";
std::string EmisorTipeando(const char* estados) {
  return DeCabecera("nem_emi", "marbo.CEOPENDI", kPorNumero, std::string(" and h.est_ope in (") + estados + ")");
}
const std::string kEmisorDelTitulo = "case when {solo:est_tit, ind_imp} then " + EmisorTipeando("'000', '011'") +
                                     " else " + EmisorTipeando("'000'") + " end";
// A sale's buyer assigns at most what the sale sells.
const std::string kCompradorDeLaVenta =
    "case when {fila}.estado = 'P' and ('{fila}' = 'old' or cast({fila}.asignado as real) between 0 and "
    "cast({fila}.facial as real)) then {fila}.pue_com end";
// A closed transfer's receiver accepts or returns it: its state and who received it and when.

// A row anybody may write (a new holder not yet linked to anyone).
const char* const kCualquiera = "*";
// Every company a select of one column `e` names, as one list "A,B": any of them may write the row.
std::string Lista(const std::string& select) {
  return "ifnull((select group_concat(e, ',') from (select distinct rtrim(e) e from (" + select + "))), '')";
}
// A holder of the register is its participants' client (those keeping its securities accounts) and
// its issuers' holder, and so is the legal representative of a company they hold; a new one,
// awaiting confirmation, is anybody's until its links are made. Confirming ('A') and deleting a
// holder are the depository's steps alone. `cuales` names the holders: "= x" or "in (select ...)".
// A participant keeps a confirmed holder through an account of the holder's own identification: an
// account linked to another's client, as the register lets one be after its warning, gives it no
// say on that client (one awaiting confirmation is linked from any account, as an import does).
std::string CuentasDelTenedor(const std::string& cuales) {
  return "select c.nem_dep e from marbo.CECUENTA c join marbo.CACCIONI t on t.num_acc = c.num_acc where c.num_acc " +
         cuales + " and ((rtrim(c.tip_per) = rtrim(t.tip_per) and rtrim(c.num_ced) = rtrim(t.num_ced)) or "
         "rtrim(t.estado) in ('IA', 'IR'))";
}
std::string DelTenedor(const std::string& cuales) {
  return CuentasDelTenedor(cuales) + " union select r.nem_emi from marbo.CACCIEMI r where r.num_acc " + cuales;
}
// A holder with participants of its own is theirs alone: naming it another's representative gives
// it to nobody else.
const std::string kDelAccionista =
    "ifnull(nullif(" + Lista(DelTenedor("= {fila}.num_acc")) + ", ''), " +
    Lista(DelTenedor("in (select x.num_acc from marbo.CACCIONI x where x.representante = {fila}.num_acc)")) + ")";
const std::string kAccionista =
    "case when '{evento}' = 'DELETE' or ('{fila}' = 'new' and rtrim({fila}.estado) = 'A') then '' else ifnull(nullif(" +
    kDelAccionista +
    ", ''), case when rtrim({fila}.estado) in ('IA', 'IR') then '" + kCualquiera + "' else '' end) end";
// An account's empty holder number set by an issuer to the holder of the account's identification
// it has linked, nothing else of the row changed: read before the write, the stored row is the old
// one. The issuers named are those linked to such a holder (the old row) or to the new number.
const std::string kNumeroDelEmisor =
    "case when '{evento}' = 'UPDATE' and exists (select 1 from marbo.CECUENTA s where s.nem_dep = {fila}.nem_dep and "
    "s.nem_suc = {fila}.nem_suc and s.cod_cta = {fila}.cod_cta and s.cod_sub = {fila}.cod_sub and "
    "ifnull(rtrim(s.num_acc), '') = '') then " +
    Lista("select r.nem_emi e from marbo.CACCIEMI r join marbo.CACCIONI x on x.num_acc = r.num_acc join "
          "marbo.CEMISORE m on m.nem_emi = r.nem_emi where rtrim(x.tip_per) = rtrim({fila}.tip_per) and "
          "rtrim(x.num_ced) = rtrim({fila}.num_ced) and (ifnull(rtrim({fila}.num_acc), '') = '' or "
          "rtrim(x.num_acc) = rtrim({fila}.num_acc))") +
    " end";
const std::string kDeLaAsamblea = DeCabecera("emisor", "custodia.AES_ASAMBLEA_ACCIONISTA", "h.asamblea = {fila}.asamblea");

// An issuer's link to a holder: its own once made; a new one (or one moved to another holder) only
// to a holder awaiting confirmation, which the issuer's screens make from an account, or to one in
// the issuer's book of shares: never to another participant's confirmed client.
const std::string kEmisorDelTenedor =
    "case when '{fila}' = 'old' or {solo:pago_dividendos, cuenta, banco} or exists (select 1 from marbo.CACCIONI x "
    "where x.num_acc = {fila}.num_acc and rtrim(x.estado) in ('IA', 'IR')) or exists (select 1 from "
    "custodia.ACC_MOVIMIENTO m where m.num_acc = {fila}.num_acc and m.nem_emi = {fila}.nem_emi) then {fila}.nem_emi else '' end";

// The table of owners and counterpart steps.
const std::vector<Duenio>& Duenios() {
  static const std::vector<Duenio> d = {
      // local custody: an operation and its titles are the holder's; a direct transfer presented
      // ('300') is carried out ('310'), returned or deleted by its receiver
      {"marbo", "CEMAENCA", "{fila}.nem_dep"},
      // (a screen's working mark usu_mar is not the holding)
      {"marbo", "CEMADETA", DeCabecera("nem_dep", "marbo.CEMAENCA", kOperacion), kPresentado, "null", false,
       "num_ope, fec_ope, num_tit, conse, num_cup, num_amo, cod_cta, cod_sub, val_fa, fec_ven, fec_inc, nem_cus, "
       "sub_cus, ind_blo, ind_gar, usu_sal, nem_lug, ind_exi, ind_exe, est_tit"},
      {"marbo", "CETRADIR", "{fila}.nem_dep",
       "case when ('{fila}' = 'old' and {fila}.cod_est = '300') or ('{evento}' = 'UPDATE' and '{fila}' = 'new' and "
       "{fila}.cod_est in ('300', '310')) then {fila}.dep_com end"},
      {"marbo", "CETRADET", DeCabecera("nem_dep", "marbo.CETRADIR", kOperacion),
       DeCabecera("dep_com", "marbo.CETRADIR", kOperacion, " and h.cod_est = '300'")},
      {"marbo", "CEDETTRA", DeCabecera("nem_dep", "marbo.CEMAENCA", kOperacion),
       DeCabecera("dep_com", "marbo.CETRADIR", kOperacion, " and h.cod_est = '300'")},
      // an account is its depositant's; an issuer gives its empty holder number (kNumeroDelEmisor)
      {"marbo", "CECUENTA", "{fila}.nem_dep", kNumeroDelEmisor, "null", false, "", "num_acc", true},
      {"marbo", "CUENTAS_EMISORES_EXENTOS", "{fila}.nem_dep"},
      {"marbo", "AJUSTES_CUENTAS", "{fila}.nem_dep"},
      // a typed pending operation is the seller's; its buyer accepts or rejects the delivery that
      // waits for it ('011': the states of the operation and its titles, a title's return mark),
      // its issuer types
      {"marbo", "CEOPENDI", "{fila}.pue_ven", AlComprador("{fila}.est_ope", "{fila}.pue_com"), kEmisorDelPendiente,
       false, "", "est_ope"},
      {"marbo", "CETITULO", DeCabeceraPrevia("pue_ven", "marbo.CEOPENDI", kPorNumero),
       AlComprador("{fila}.est_tit", DeCabecera("pue_com", "marbo.CEOPENDI", kPorNumero)), kEmisorDelTitulo, false, "",
       "est_tit"},
      {"marbo", "CEDETITU", DeCabeceraPrevia("pue_ven", "marbo.CEOPENDI", kPorNumero),
       DeCabecera("pue_com", "marbo.CEOPENDI", kPorNumero, " and h.est_ope = '011'"), EmisorTipeando("'000'"), false,
       "", "ind_dev"},
      {"marbo", "CEOPEDEN", DeCabeceraPrevia("pue_ven", "marbo.CEOPENDI", kPorNumero),
       DeCabecera("nem_emi", "marbo.CEOPENDI", kPorNumero)},
      // repo in account and repurchase guarantees: the participant's, decided by the trust
      {"custodia", "REPORTOSCUENTA", "{fila}.nem_dep", "null", "null", true},
      {"custodia", "DETREPORTOSCUENTA", DeCabecera("nem_dep", "custodia.REPORTOSCUENTA", "h.IdReporto = {fila}.IdReporto"),
       "null", "null", true},
      // a balance, amounts and all: valued again by its participant's own moves, the trust's
      // decisions and a price written (by the administrator alone: no screen writes prices)
      {"custodia", "SALDOREPORTOCUENTA", "{fila}.nem_dep", "null", "null", true},
      {"custodia", "CONTRATOSREPORTOCUENTA", "{fila}.nem_dep", "null", "null", true},
      {"custodia", "CORREOSREPORTOCUENTA", "{fila}.Entidad", "null", "null", true},
      {"bursatil", "TRASAPOR", "{fila}.nem_dep", "null", "null", true},
      {"bursatil", "APORTES", "{fila}.Puesto", "null", "null", true},
      // a contribution adds its guarantee line to the operation's
      {"bursatil", "MSGAROPE", "{fila}.nemo_pue", "null", "null", true},
      // the issuer's register: a holder (see kAccionista); its link to an issuer, with the way the
      // issuer pays it, is the issuer's and kept by the holder's participants for their clients; the
      // book of shares and the meetings, their events and beneficiaries are the issuer's
      {"marbo", "CACCIONI", kAccionista},
      {"marbo", "CACCIEMI", kEmisorDelTenedor, Lista(CuentasDelTenedor("= {fila}.num_acc"))},
      {"custodia", "ACC_MOVIMIENTO", "{fila}.nem_emi"},
      {"custodia", "ACC_EMISION", "{fila}.nem_emi"},
      {"custodia", "AES_ASAMBLEA_ACCIONISTA", "{fila}.emisor"},
      {"custodia", "AES_SUCESO_FINANCIERO", kDeLaAsamblea},
      {"custodia", "AES_SUCESO_BENEFICIARIO", kDeLaAsamblea},
      // international positions: the depositant's; entered and annotated by the depository
      {"custodia", "INT_CUSTODIA", "{fila}.nem_dep"},
      // loans, notes
      {"estandar", "MEPREOPE", "{fila}.nemo_pue"},
      {"liquid", "LINOTAS", "{fila}.nemo_pue"},
      // international custody: a sale is the seller's, its buyer confirms it while pending ('P':
      // what it accepted and what is assigned to it); a direct transfer is its sender's, closed ('C') its receiver
      // accepts it or returns it, and the receipt is the receiver's, written by the sender when he
      // closes or takes it back
      {"custodia", "INT_OPERACION_VENTA", "{fila}.nem_dep", kCompradorDeLaVenta, "null", false, "", "aceptado, asignado"},
      {"custodia", "INT_ASIGNACION_VENTA", DeCabecera("nem_dep", "custodia.INT_OPERACION_VENTA", "h.venta = {fila}.venta")},
      {"custodia", "INT_VENCIMIENTO_PAGO", "{fila}.nem_dep"},
      {"custodia", "INT_TRANS_EFECTIVO", "{fila}.nem_dep"},
      {"custodia", "INT_INTERNAS_VENTAS", "{fila}.nem_dep"},
      {"custodia", "INT_INTERNAS_COMPRAS", "{fila}.nem_dep"},
      {"custodia", "INT_LOTE", "{fila}.nem_dep"},
      {"custodia", "INT_LOTE_VALOR", "{fila}.nem_dep"},
      // the sender's own until it leaves inclusion (read before the write); the receiver's step alone after
      {"custodia", "INT_TRASPASO_DIRECTO", kDelRemitente,
       "case when ('{fila}' = 'old' and {fila}.estado = 'C') or ('{evento}' = 'UPDATE' and '{fila}' = 'new' and "
       "{fila}.estado in ('C', 'A', 'I')) then {fila}.dep_rec end",
       "null", false, "", kPasoDelReceptor, true},
      {"custodia", "INT_DETALLE_TRASPASO_INT", DelTraspaso("dep_ent")},
      {"custodia", "INT_DETALLE_TRASPASO_REG", DelTraspaso("dep_ent")},
      {"custodia", "INT_DETALLE_RECIBO_INT", DelTraspaso("dep_rec"), DelTraspaso("dep_ent")},
      {"custodia", "INT_DETALLE_RECIBO_REG", DelTraspaso("dep_rec"), DelTraspaso("dep_ent")},
      {"custodia", "INT_TITULO_RECIBO_REG", DelTraspaso("dep_rec"), DelTraspaso("dep_ent")},
      // the receiver assigns its clients; the sender taking the transfer back clears them
      {"custodia", "INT_CLIENTE_RECIBO_INT", DelTraspaso("dep_rec"), kAlRetirar},
      {"custodia", "INT_CLIENTE_RECIBO_REG", DelTraspaso("dep_rec"), kAlRetirar},
  };
  return d;
}

// The tables no rule named before: their owners from their stored company columns or their
// header's (an instruction by its cash or internal rows; an annotation's lines and moves by the
// annotation, annotated by `dep_anota` for its holder `nem_dep`).
const std::string kDeLaInstruccion =
    "(select max(x.nem_dep) from (select nem_dep from custodia.INT_TRANS_EFECTIVO where instruccion = {i} union all "
    "select nem_dep from custodia.INT_INTERNAS_COMPRAS where instruccion = {i} union all select nem_dep from "
    "custodia.INT_INTERNAS_VENTAS where instruccion = {i}) x)";
std::string DeInstruccion(const std::string& numero) { return servidor::dialecto::Reemplace(kDeLaInstruccion, "{i}", numero); }
const std::string kAnotacion = "h.anotacion = {fila}.anotacion";
const std::string kMovimiento =
    "h.anotacion = (select max(m.anotacion) from (select anotacion from custodia.INT_MOV_ANOTACION_CUSTODIA where "
    "mov_anotacion = {fila}.mov_anotacion union all select anotacion from custodia.INT_MOV_ANOTACION_TITULO where "
    "mov_anotacion = {fila}.mov_anotacion union all select anotacion from custodia.INT_MOV_ANOTACION_CUPON where "
    "mov_anotacion = {fila}.mov_anotacion) m)";
const std::string kLote = "h.lote = {fila}.lote";
// A line of an annotation or of its move: annotated by the annotation's `dep_anota` for its holder `nem_dep`.
Duenio DeAnotacion(const char* tabla) {
  return {"custodia", tabla, DeCabecera("dep_anota", "custodia.INT_ANOTACION", kAnotacion),
          DeCabecera("nem_dep", "custodia.INT_ANOTACION", kAnotacion)};
}
const std::string kVenta = "h.venta = {fila}.venta";
const std::string kPrestamo = "h.num_ope = {fila}.num_ope and h.fec_ope = {fila}.fec_ope";

const std::vector<Duenio>& OtrosDuenios() {
  static const std::vector<Duenio> d = {
      // international instructions, their lines and the tickets of those sent
      {"custodia", "INT_INSTRUCCION", DeInstruccion("{fila}.instruccion")},
      {"custodia", "INT_TRANS_VALORES", DeInstruccion("{fila}.instruccion")},
      {"custodia", "INT_DETALLE_COMPRAS", "{fila}.nem_dep"},
      {"custodia", "INT_DETALLE_VENTAS", "{fila}.nem_dep"},
      {"custodia", "INT_INSTRUCCION_ENVIADA",
       DeInstruccion("(select max(i.instruccion) from custodia.INT_INSTRUCCION i where i.cod_custodio = "
                     "{fila}.cod_custodio and i.instr_custodio = {fila}.instr_custodio)")},
      // a custodian's imported line: its account's depositant (the depository's when it has none)
      {"custodia", "INT_INST_CLEARSTREAM",
       "ifnull((select max(h.depositante) from custodia.INT_CUENTA_CUSTODIO h where h.num_cuenta = {fila}.CUENTA), '')"},
      // annotations and their moves
      {"custodia", "INT_ANOTACION", "{fila}.dep_anota", "{fila}.nem_dep"},
      DeAnotacion("INT_ANOTACION_CUSTODIA"),
      DeAnotacion("INT_ANOTACION_TITULO"),
      DeAnotacion("INT_ANOTACION_CUPON"),
      {"custodia", "INT_MOVIMIENTO_ANOTACION",
       "case when '{evento}' = 'INSERT' then " + DeCabecera("dep_anota", "custodia.INT_ANOTACION", kMovimiento) +
           " else ifnull(" + DeCabecera("dep_anota", "custodia.INT_ANOTACION", kMovimiento) + ", '') end",
       DeCabecera("nem_dep", "custodia.INT_ANOTACION", kMovimiento)},
      DeAnotacion("INT_MOV_ANOTACION_CUSTODIA"),
      DeAnotacion("INT_MOV_ANOTACION_TITULO"),
      DeAnotacion("INT_MOV_ANOTACION_CUPON"),
      // entry batches' titles and coupons, by their batch
      {"custodia", "INT_TMP_TITULO", DeCabeceraPrevia("nem_dep", "custodia.INT_LOTE", kLote)},
      {"custodia", "INT_TMP_CUPON", DeCabeceraPrevia("nem_dep", "custodia.INT_LOTE", kLote)},
      {"custodia", "INT_TITULO", "{fila}.nem_dep"},
      // a sale's third parties, offers and distribution: its seller's and its buyer's (and the
      // depositants parts of it go to, who give them back)
      {"custodia", "INT_ASIGNACION_TERCEROS", "{fila}.nem_dep", "{fila}.dep_ter"},
      {"custodia", "INT_OFERTA_COMPRA",
       "ifnull((select max(h.nem_dep) from custodia.INT_CUSTODIA h where h.operacion = {fila}.operacion), '')"},
      {"custodia", "INT_RELACION_OFERTA", DeCabecera("pue_com", "custodia.INT_OPERACION_VENTA", kVenta),
       DeCabecera("nem_dep", "custodia.INT_OPERACION_VENTA", kVenta)},
      {"custodia", "INT_DISTRIBUCION_COMPRA", DeCabecera("pue_com", "custodia.INT_OPERACION_VENTA", kVenta),
       DeCabecera("nem_dep", "custodia.INT_OPERACION_VENTA", kVenta),
       Lista("select {fila}.dep_rec e union select t.dep_ter from custodia.INT_ASIGNACION_TERCEROS t where "
             "t.operacion = {fila}.venta")},
      // a position sale's repurchases: the sale's seller's, and the repurchase's holder's
      {"custodia", "INT_VENTA_POSICION", DeCabecera("nem_dep", "custodia.INT_OPERACION_VENTA", "h.venta = {fila}.venta_pos"),
       DeCabecera("nem_dep", "custodia.INT_RECOMPRA_POSICION", "h.operacion = {fila}.operacion")},
      {"custodia", "INT_RECOMPRA_POSICION", "{fila}.nem_dep"},
      {"custodia", "INT_CLIENTE_RECOMPRA", DeCabecera("nem_dep", "custodia.INT_RECOMPRA_POSICION", "h.operacion = {fila}.operacion")},
      // a meeting's values
      {"custodia", "AES_SUCESO_VALOR", kDeLaAsamblea},
      // repo in account: a balance's moves, an entry's ISIN, a contribution's order
      {"custodia", "MOVSALDOREPORTOCUENTA", DeCabecera("nem_dep", "custodia.SALDOREPORTOCUENTA", "h.Id = {fila}.IdSaldo"),
       "null", "null", true},
      {"custodia", "ISINSALDOREPORTOENCUENTA",
       DeCabecera("nem_dep", "custodia.REPORTOSCUENTA", "h.IdReporto = {fila}.IdReporto"), "null", "null", true},
      {"custodia", "OCREPORTOCUENTA", "{fila}.Entidad", "null", "null", true},
      // the registry's accounts: the participant whose entity code the account number carries
      {"custodia", "REGISTRO_CUENTAS",
       "ifnull((select max(h.nem_dep) from marbo.CEDEPOSI h where h.entidad = {fila}.custodio), '')"},
      // local custody: a delivery's observations and distribution (its seller and buyer), an
      // operation's totals (its holder, and the receiver of its transfer)
      {"marbo", "CEOBSEDE", DeCabecera("pue_ven", "marbo.CEOPENDI", kPorNumero),
       DeCabecera("pue_com", "marbo.CEOPENDI", kPorNumero)},
      {"marbo", "CEDISENT", DeCabecera("pue_ven", "marbo.CEOPENDI", kPorNumero),
       DeCabecera("pue_com", "marbo.CEOPENDI", kPorNumero)},
      {"marbo", "CEMATOTA", DeCabecera("nem_dep", "marbo.CEMAENCA", kOperacion),
       DeCabecera("dep_com", "marbo.CETRADIR", kOperacion)},
      {"marbo", "CEVENDIA", "{fila}.nem_dep"},
      // loans' details, notes' returns
      {"estandar", "MEREPOPE", "(select max(h.nemo_pue) from estandar.MEPREOPE h where h.num_ope = {fila}.num_ope)"},
      {"estandar", "MEPRENOT", "{fila}.nemo_pue"},
      {"estandar", "MEPRECLI", DeCabecera("nemo_pue", "estandar.MEPREOPE", kPrestamo)},
      {"estandar", "MEPREPAG", DeCabecera("nemo_pue", "estandar.MEPREOPE", kPrestamo)},
      {"liquid", "LIRETREC", "{fila}.nemo_pue"},
      {"bursatil", "RECONMON", "{fila}.nemo_pue"},
      // the depository's consecutives: any login takes the next number of a key that exists
      {"marbo", "CECONSEC", "''", "'*'", "null", false, "", "ultimo"},
      // a user's own row and password history: the login's, and its company's when the program
      // holds that user's connection (a second user changing his expired password)
      {"seguridad", "SEUSUARI", "'@' || upper(rtrim({fila}.cod_usu))", "{fila}.nemo_emp"},
      {"seguridad", "SECLAHIS", "'@' || upper(rtrim({fila}.cod_usu))",
       "(select max(h.nemo_emp) from seguridad.SEUSUARI h where upper(rtrim(h.cod_usu)) = upper(rtrim({fila}.cod_usu)))"},
  };
  return d;
}

enum class Clase { Deposito, Trabajo, Bitacora, Lectura };
struct Declarada {
  const char* base;
  const char* tabla;
  Clase clase;
};

// The tables of no owner: the depository's settings, code tables and rights; the logins' work
// tables; the logs; what nobody writes.
const std::vector<Declarada>& Declaradas() {
  using C = Clase;
  static const std::vector<Declarada> d = {
      {"bursatil", "GEMONEDA", C::Deposito}, {"bursatil", "FACTMULT", C::Deposito},
      {"bursatil", "GETIPCAM", C::Deposito}, {"bursatil", "GEEMISOR", C::Deposito},
      {"bursatil", "GEINSTRU", C::Deposito}, {"bursatil", "GEPUESTO", C::Deposito},
      {"bursatil", "APORTES_EXTRAORDINARIOS", C::Deposito},
      {"custodia", "GEN_TIPO_PERSONA", C::Deposito}, {"custodia", "INTER_DESCRIPTORES", C::Deposito},
      {"custodia", "INT_PARAMETRO", C::Deposito}, {"custodia", "INT_CUSTODIO", C::Deposito},
      {"custodia", "INT_CUENTA_CUSTODIO", C::Deposito}, {"custodia", "INT_CONTRAPARTE", C::Deposito},
      {"custodia", "INT_BANCO_INTERNACIONAL", C::Deposito}, {"custodia", "INT_CUENTA_CORR_INT", C::Deposito},
      {"custodia", "INT_BENEFICIARIO", C::Deposito}, {"custodia", "INT_CUENTA_CORR_LOC", C::Deposito},
      {"custodia", "INT_TIPO_INSTRUCCION", C::Deposito}, {"custodia", "INT_TIPO_ANOTACION", C::Deposito},
      {"custodia", "INT_RELACION_TIPO_DEPOSITANTE", C::Deposito}, {"custodia", "INT_MOTIVO_TRASPASO", C::Deposito},
      {"custodia", "INT_FACTURA_PERIODO", C::Deposito}, {"custodia", "INT_FACTURA", C::Deposito},
      {"custodia", "INT_FACTURA_DETALLE", C::Deposito}, {"custodia", "INT_FACTURA_MOVIMIENTO", C::Deposito},
      {"custodia", "INT_FACTURA_PREVIA", C::Deposito}, {"custodia", "ISINESREPORTOCUENTA", C::Deposito},
      {"custodia", "CARTERASREPORTOCUENTA", C::Deposito}, {"custodia", "TIPOSSALDOREPORTOCUENTA", C::Deposito},
      {"custodia", "INFORMATION_WARRANTY", C::Deposito}, {"custodia", "INT_MINIMO_INSTRUMENTO", C::Deposito},
      {"custodia", "INT_COMPRA_FUERA_HORARIO", C::Deposito}, {"custodia", "INT_VENTA_CONDICION", C::Deposito},
      {"custodia", "INT_LINEA_ORIGINAL", C::Deposito}, {"custodia", "INT_VENCIMIENTO_DISTRIBUIDO", C::Deposito},
      {"custodia", "INT_EMISION_ANOTADA", C::Deposito}, {"custodia", "INT_MOVIMIENTO_CUSTODIA", C::Deposito},
      {"custodia", "INT_POSICION_ABIERTA", C::Deposito}, {"custodia", "REGISTRO_PERSONAS", C::Deposito},
      {"custodia", "REGISTRO_ESTADO", C::Deposito},
      {"estandar", "MEMISION", C::Deposito}, {"estandar", "VEPREMER", C::Deposito},
      {"estandar", "MEPUESTO", C::Deposito},
      {"liquid", "LIDENOTA", C::Deposito}, {"liquid", "LIMOTINO", C::Deposito},
      {"marbo", "CEBANCAN", C::Deposito}, {"marbo", "CEPAISES", C::Deposito}, {"marbo", "CEMONEDA", C::Deposito},
      {"marbo", "CEMISORE", C::Deposito}, {"marbo", "CEINSTRU", C::Deposito}, {"marbo", "CEINSVAL", C::Deposito},
      {"marbo", "CEMULT", C::Deposito}, {"marbo", "CEINSFLU", C::Deposito}, {"marbo", "CEMISION", C::Deposito},
      {"marbo", "CEDEPOSI", C::Deposito}, {"marbo", "CECUSTOD", C::Deposito}, {"marbo", "CETASTIP", C::Deposito},
      {"marbo", "CETASAS", C::Deposito}, {"marbo", "CELUCUST", C::Deposito}, {"marbo", "CEMOTIDE", C::Deposito},
      {"marbo", "CEBASCAL", C::Deposito}, {"marbo", "CECONPRO", C::Deposito},
      {"marbo", "CEDIGITO", C::Deposito}, {"marbo", "CEIMPUES", C::Deposito}, {"marbo", "CEHORPRO", C::Deposito},
      {"marbo", "CEOPEMAC", C::Deposito}, {"marbo", "CEESTINS", C::Deposito}, {"marbo", "CERETCUP", C::Deposito},
      {"marbo", "CECUSLUG", C::Deposito}, {"marbo", "CEOPERECO", C::Deposito},
      {"seguridad", "SEMPRESA", C::Deposito}, {"seguridad", "SEUSUAGE", C::Deposito},
      {"seguridad", "SESISTEM", C::Deposito}, {"seguridad", "SEPERFIL", C::Deposito},
      {"seguridad", "SEUSSIPE", C::Deposito}, {"seguridad", "SEPERPRO", C::Deposito},
      // work rows: each the writing login's
      {"custodia", "INT_INSTRUCCION_TMP", C::Trabajo}, {"custodia", "INT_DETALLE_COMPRAS_TMP", C::Trabajo},
      {"custodia", "INT_OFERTA_VENTA_TMP", C::Trabajo}, {"custodia", "INT_DENOMINACIONES_TMP", C::Trabajo},
      // logs: the programs' (stamped), the custody moves', the pending operations' past
      // denominations, the queue of repo notices
      {"bursatil", "GEBITACO", C::Bitacora}, {"marbo", "CEHISENC", C::Bitacora},
      {"marbohis", "CEOPEDENHIS", C::Bitacora}, {"custodia", "CORREOSPENDIENTES", C::Bitacora},
      // past months and past returns
      {"historico", "CEME2608", C::Lectura}, {"historico", "CEME2609", C::Lectura},
      {"historico", "CEMD2609", C::Lectura}, {"historico", "CMOE2609", C::Lectura},
      {"historico", "CMOD2609", C::Lectura}, {"historico", "CEME2610", C::Lectura},
      {"historico", "CEMD2610", C::Lectura}, {"historico", "CMOE2610", C::Lectura},
      {"historico", "CMOD2610", C::Lectura}, {"historico", "CEME2611", C::Lectura},
      {"historico", "CEMD2611", C::Lectura}, {"historico", "CMOE2611", C::Lectura},
      {"historico", "CMOD2611", C::Lectura}, {"historico", "CEME2612", C::Lectura},
      {"historico", "CEMD2612", C::Lectura}, {"historico", "CMOE2612", C::Lectura},
      {"historico", "CMOD2612", C::Lectura}, {"liquid", "LIRETREC_HIS", C::Lectura},
  };
  return d;
}

// Owners that are not companies: "@LOGIN" a login's own row; "!" nobody's but the administrator's.
const char* const kNadie = "!";
const std::string kLogin = "upper(trim(tsql_sesion('login')))";
// A login of the programs (a user of a company), not the administrator nor the server's own.
// Asked of the connection (its row in seguridad..SEUSUARI): a stored trigger reads no other database.
const std::string kDeLosProgramas = "tsql_sesion('programas')";
const std::string kEmpresaLogin = "tsql_sesion('empresa')";
const char* const kSelloTrabajo = "usu_fila";

std::string LlaveDe(const std::string& tabla, const std::string& duenio) {
  return "select '" + tabla + "', " + duenio + ", '', ''";
}

// A work row is stamped by the server with the login of the programs that wrote it, and stays so
// whatever its writer sets (an empty stamp is stamped again); every other such login's statements
// pass over it. The administrator's rows, unstamped, are anybody's.
std::vector<std::string> DisparadoresTrabajo() {
  const std::string sello = std::string(kSelloTrabajo);
  const std::string ajena = std::string("tsql_vigilando() and ") + kDeLosProgramas + " and rtrim(old." + sello +
                            ") <> '' and upper(rtrim(old." + sello + ")) <> " + kLogin;
  const std::string selle = std::string(" WHEN tsql_vigilando() AND ") + kDeLosProgramas + " AND ifnull(rtrim(new." +
                            sello + "), '') = '' BEGIN UPDATE {nombre} SET " + sello + " = " + kLogin +
                            " WHERE rowid = new.rowid; END";
  return {"AFTER INSERT ON {tabla}" + selle, "AFTER UPDATE ON {tabla}" + selle,
          "BEFORE UPDATE ON {tabla} WHEN " + ajena + " BEGIN SELECT RAISE(IGNORE); END",
          "BEFORE DELETE ON {tabla} WHEN " + ajena + " BEGIN SELECT RAISE(IGNORE); END"};
}

// The programs' log: a row a login of the programs writes is stamped with it, its company and the
// server's time, whatever was sent.
std::vector<std::string> DisparadoresBitacora() {
  const std::string ahora = "tsql_getdate()";
  return {"BEFORE INSERT ON {tabla} WHEN tsql_vigilando() AND " + kDeLosProgramas + " AND (new.usuario IS NULL OR "
          "upper(rtrim(new.usuario)) <> " + kLogin + " OR new.nemo_emp IS NOT " + kEmpresaLogin +
          " OR new.fecha IS NULL OR abs(julianday(new.fecha) - julianday(" + ahora + ")) * 86400 > 60) BEGIN "
          "INSERT INTO {nombre} (sistema, cod_pro, fecha, hora, nemo_emp, usuario, datos) VALUES (new.sistema, "
          "new.cod_pro, " + ahora + ", replace(substr(" + ahora + ", 12, 8), ':', ''), " + kEmpresaLogin +
          ", substr(" + kLogin + " || '          ', 1, 10), new.datos); SELECT RAISE(IGNORE); END"};
}

// Every kind but the work rows names its owner by the table and the write alone: watched by table,
// without a trigger.
servidor::VigiaRegla VigiaDeclarada(const Declarada& d) {
  const std::string tabla = std::string(d.base) + "." + d.tabla;
  servidor::VigiaRegla v{d.base, d.tabla, "", "", false};
  v.porTabla = d.clase != Clase::Trabajo;
  switch (d.clase) {
    case Clase::Deposito:
      v.llaves = LlaveDe(tabla, "''");
      break;
    case Clase::Trabajo:
      v.llaves = LlaveDe(tabla, "'@' || upper(ifnull(nullif(rtrim({fila}." + std::string(kSelloTrabajo) + "), ''), " +
                                    kLogin + "))");
      v.disparadores = DisparadoresTrabajo();
      break;
    case Clase::Bitacora:
      v.llaves = LlaveDe(tabla, "case when '{evento}' = 'INSERT' then '@' || " + kLogin + " else '" + kNadie + "' end");
      if (std::string(d.tabla) == "GEBITACO") v.disparadores = DisparadoresBitacora();
      break;
    case Clase::Lectura:
      v.llaves = LlaveDe(tabla, std::string("'") + kNadie + "'");
      break;
  }
  return v;
}

const char* NombreClase(Clase c) {
  switch (c) {
    case Clase::Deposito: return "depósito";
    case Clase::Trabajo: return "trabajo";
    case Clase::Bitacora: return "bitácora";
    case Clase::Lectura: return "lectura";
  }
  return "";
}

bool EsDelFideicomiso(const std::string& tabla) {
  for (const auto* lista : {&Duenios(), &OtrosDuenios()})
    for (const Duenio& d : *lista)
      if (d.fideicomiso && tabla == std::string(d.base) + "." + d.tabla) return true;
  return false;
}

bool EsDelDeposito(const std::string& tabla) {
  for (const Declarada& d : Declaradas())
    if (d.clase == Clase::Deposito && tabla == std::string(d.base) + "." + d.tabla) return true;
  return false;
}

servidor::VigiaRegla VigiaDuenio(const Duenio& d) {
  const std::string otro =
      d.pasoDelOtro ? "case when {solo:" + std::string(d.pasoDelOtro) + "} then " + d.otro + " end" : d.otro;
  // companies compared in capitals, as the server's codes of another case name the same one
  return {d.base, d.tabla,
          std::string("select '") + d.base + "." + d.tabla + "', upper(rtrim(" + d.duenio + ")), ifnull(upper(rtrim(" +
              otro + ")), ''), ifnull(upper(rtrim(" + d.otroMas + ")), '')",
          d.cambios, d.antes};
}

// Every declaration's watch, and for what none declares (deny by default) the watch of nobody's.
std::vector<servidor::VigiaRegla> Vigias() {
  std::vector<servidor::VigiaRegla> v;
  for (const auto* lista : {&Duenios(), &OtrosDuenios()})
    for (const Duenio& d : *lista) v.push_back(VigiaDuenio(d));
  for (const Declarada& d : Declaradas()) v.push_back(VigiaDeclarada(d));
  v.push_back({"*", "*", LlaveDe("{tabla}", std::string("'") + kNadie + "'"), "", false, {}, true});
  return v;
}

// Whether a key's company (one, a list "A,B", or anybody) lets `empresa` write the row; both in
// capitals, as a company's code names it whatever case a row writes it in.
bool Nombra(const std::string& quienes, const std::string& empresa) {
  if (quienes == kCualquiera) return true;
  for (std::size_t i = 0; i <= quienes.size();) {
    const std::size_t fin = std::min(quienes.find(',', i), quienes.size());
    if (quienes.compare(i, fin - i, empresa) == 0) return true;
    i = fin + 1;
  }
  return false;
}

// Whether a key names the login itself ("@LOGIN"): its own row, whatever its kind.
bool DelLogin(const Llave& l, const std::string& login) {
  return std::any_of(l.begin() + 1, l.end(), [&](const std::string& k) { return k == "@" + login; });
}

// Who wrote: the login's company and kind, read once a check. Nobody's rows ("!") only the
// administrator writes; the depository every company's; the regulator only its login's own; a
// login the server cannot place, none.
std::optional<Llave> Ajena(ContextoProc& c, const std::vector<Llave>& tocadas) {
  const EmpresaLogin s = LeaEmpresaLogin(c);
  if (s.rol == Rol::Administrador || s.sinUsuarios) return std::nullopt;
  if (!servidor::Ubicado(s) && !tocadas.empty()) return tocadas.front();
  for (const Llave& l : tocadas) {
    if (DelLogin(l, s.login)) continue;
    if (l[1] == kNadie) return l;
    if (s.rol == Rol::Bolsa) continue;
    if (s.rol == Rol::Regulador) return l;
    if (s.rol == Rol::Fideicomiso && EsDelFideicomiso(l[0])) continue;
    const std::string empresa = Mayusculas(s.empresa);
    if (!Nombra(l[1], empresa) && !Nombra(l[2], empresa) && !Nombra(l[3], empresa)) return l;
  }
  return std::nullopt;
}

void Rehuse(ContextoProc& c, const Llave& l) {
  const EmpresaLogin s = LeaEmpresaLogin(c);
  const std::string tabla = l[0].substr(l[0].find('.') + 1);
  // a row whose step is its counterpart's alone names no owner
  const bool delOtro = l[1].empty() && !l[2].empty();
  c.Mensaje(50000, 16,
            !servidor::Ubicado(s) ? servidor::dialecto::TextoSinUbicar(s.login, tabla)
            : l[1] == kNadie ? "El usuario " + s.login + " no puede modificar filas de " + tabla +
                                 ": solo el administrador las cambia."
            : s.rol == Rol::Regulador
                ? "El usuario " + s.login + " solo consulta: no puede modificar filas de " + tabla + "."
            : delOtro ? "El usuario " + s.login + " no puede hacer ese cambio en una fila de " + tabla +
                            ": le corresponde a la contraparte; no se grabó nada."
            : EsDelDeposito(l[0])
                ? "El usuario " + s.login + " no puede modificar filas de " + tabla + ": son del depósito."
                : "El usuario " + s.login + " no puede modificar una fila de " + tabla +
                      " que no es de su empresa: no se grabó nada.");
}

// The watch of an owned table made a select over its stored rows, each judged as an update of it
// that changes only what a counterpart's step may: "{fila}" the stored row f.
std::string SelectDeFilas(const Duenio& d, const std::string& columna) {
  using servidor::dialecto::Reemplace;
  std::string s = Reemplace(Reemplace(VigiaDuenio(d).llaves, "'{fila}'", "'old'"), "{evento}", "UPDATE");
  for (auto p = s.find("{solo:"); p != std::string::npos; p = s.find("{solo:", p)) s.replace(p, s.find('}', p) + 1 - p, "1");
  return Reemplace(s, "{fila}.", "f.") + " from " + d.base + "." + d.tabla + " f where f." + columna + " = ?1";
}

}  // namespace regla_propiedad_cpp

std::vector<TablaDeclarada> DeclaracionesTablas() {
  namespace r = regla_propiedad_cpp;
  std::vector<TablaDeclarada> t;
  for (const auto* lista : {&r::Duenios(), &r::OtrosDuenios()})
    for (const r::Duenio& d : *lista) t.push_back({d.base, d.tabla, "dueño"});
  for (const r::Declarada& d : r::Declaradas()) t.push_back({d.base, d.tabla, r::NombreClase(d.clase)});
  return t;
}

std::string DueniosDeFilas(const std::string& base, const std::string& tabla, const std::string& columna) {
  namespace r = regla_propiedad_cpp;
  for (const auto* lista : {&r::Duenios(), &r::OtrosDuenios()})
    for (const r::Duenio& d : *lista)
      if (base == d.base && tabla == d.tabla) return r::SelectDeFilas(d, columna);
  return {};
}

bool NombraEmpresa(const std::string& quienes, const std::string& empresa) {
  return regla_propiedad_cpp::Nombra(quienes, Mayusculas(empresa));
}

void RegistreReglaPropiedad() {
  std::vector<std::pair<std::string, std::string>> trabajo;
  for (const regla_propiedad_cpp::Declarada& d : regla_propiedad_cpp::Declaradas())
    if (d.clase == regla_propiedad_cpp::Clase::Trabajo) trabajo.emplace_back(d.base, d.tabla);
  servidor::dialecto::FijeTablasDeTrabajo(std::move(trabajo), regla_propiedad_cpp::kSelloTrabajo);
  servidor::RegistreRegla({"propiedad", 4, regla_propiedad_cpp::Vigias(), regla_propiedad_cpp::Ajena,
                           regla_propiedad_cpp::Rehuse});
}

}  // namespace procedimientos
