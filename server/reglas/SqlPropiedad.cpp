// See SqlPropiedad.h. "{fila}" is the row written (old. or new.), "{evento}" the write, "h" a
// header row read for it.
#include "server/reglas/SqlPropiedad.h"

#include <string>
#include <vector>

#include "server/dialect/Lexico.h"

namespace procedimientos {
namespace sql_propiedad {

std::string DeCabecera(const char* columna, const char* tabla, const std::string& union_, const std::string& extra) {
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
               "r.fec_ope = h.fec_ope and r.nue_ope = h.nue_ope and r.num_tit = {fila}.num_tit and r.conse = {fila}.conse and r.num_cup = "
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
// The sender of a direct transfer taken back: the transfer is then included ('I') again (his
// step, the deletion of the receipt's lines, is declared beside the table); a closed one's
// assignment is its receiver's alone.
const std::string kAlRetirar = DeCabecera("dep_ent", "custodia.INT_TRASPASO_DIRECTO", kTraspaso, " and h.estado = 'I'");
// A pending operation's issuer: it types the titles while the operation waits for them ('000')
// and delivers them to the buyer ('011') or takes them back (its steps declared beside the tables).
const std::string kEmisorDelPendiente = "case when {fila}.est_ope in ('000', '011') then {fila}.nem_emi end";
std::string EmisorTipeando(const char* estados) {
  return DeCabecera("nem_emi", "marbo.CEOPENDI", kPorNumero, std::string(" and h.est_ope in (") + estados + ")");
}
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
// A participant keeps a holder through an account of the holder's own identification: an account
// linked to another's client, as the register lets one be after its warning, gives it no say on
// that client, confirmed or awaiting confirmation. One awaiting confirmation that no account of its
// identification names yet, that represents nobody and that no issuer keeps yet is kept through any
// account linked to it, as an import links them (the account first, then its issuer link, whose
// write is read before it); one an issuer keeps is the issuer's; one that represents a holder is
// that holder's participants'.
std::string CuentasDelTenedor(const std::string& cuales) {
  const auto suya = [](const char* c) {
    return std::string("rtrim(") + c + ".tip_per) = rtrim(t.tip_per) and rtrim(" + c + ".num_ced) = rtrim(t.num_ced)";
  };
  return "select c.nem_dep e from marbo.CECUENTA c join marbo.CACCIONI t on t.num_acc = c.num_acc where c.num_acc " +
         cuales + " and (" + suya("c") + " or (rtrim(t.estado) in ('IA', 'IR') and not exists (select 1 from "
         "marbo.CECUENTA k where k.num_acc = t.num_acc and " + suya("k") + ") and not exists (select 1 from "
         "marbo.CACCIONI x where x.representante = t.num_acc) and not exists (select 1 from marbo.CACCIEMI r where "
         "r.num_acc = t.num_acc)))";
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
          "marbo.CEMISORE m on m.nem_emi = r.nem_emi where x.tip_per = {fila}.tip_per and "
          "x.num_ced = {fila}.num_ced and (ifnull(rtrim({fila}.num_acc), '') = '' or "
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

// The tables no rule named before: their owners from their stored company columns or their
// header's (an instruction by its cash or internal rows; an annotation's lines by the annotation,
// annotated by `dep_anota` for its holder `nem_dep`; a movement of annotations by its maker).
const std::string kDeLaInstruccion =
    "(select max(x.nem_dep) from (select nem_dep from custodia.INT_TRANS_EFECTIVO where instruccion = {i} union all "
    "select nem_dep from custodia.INT_INTERNAS_COMPRAS where instruccion = {i} union all select nem_dep from "
    "custodia.INT_INTERNAS_VENTAS where instruccion = {i}) x)";
std::string DeInstruccion(const std::string& numero) { return servidor::dialecto::Reemplace(kDeLaInstruccion, "{i}", numero); }
const std::string kAnotacion = "h.anotacion = {fila}.anotacion";
// The holder whose securities another's annotation holds: his steps (putting them under it, the
// annotation and its lines inserted, and changing its comment) are declared beside the tables;
// what it holds is lessened, lifted or handed over only by the annotating depositant or the
// depository.
const std::string kTenedorAnotado = "{fila}.nem_dep";
const std::string kTenedorDeLaLinea = DeCabecera("nem_dep", "custodia.INT_ANOTACION", kAnotacion);
// A position sale's relation to a repurchase: its seller's while the repurchase is his too (as
// the registering procedure requires), else nobody's but the depository's.
const std::string kVentaDeSuRecompra = [] {
  const std::string vendedor = DeCabecera("nem_dep", "custodia.INT_OPERACION_VENTA", "h.venta = {fila}.venta_pos");
  return "case when upper(rtrim(" + DeCabecera("nem_dep", "custodia.INT_RECOMPRA_POSICION", "h.operacion = {fila}.operacion") +
         ")) is not upper(rtrim(" + vendedor + ")) then '' else " + vendedor + " end";
}();
const std::string kLote = "h.lote = {fila}.lote";
const std::string kVenta = "h.venta = {fila}.venta";
const std::string kPrestamo = "h.num_ope = {fila}.num_ope and h.fec_ope = {fila}.fec_ope";

// A presented local transfer ('300') is its receiver's to carry out ('310') or return.
const std::string kReceptorDelTraspasoLocal =
    "case when ('{fila}' = 'old' and {fila}.cod_est = '300') or ('{evento}' = 'UPDATE' and '{fila}' = 'new' and "
    "{fila}.cod_est in ('300', '310')) then {fila}.dep_com end";
// A presented transfer's chosen account: its receiver chooses it while the transfer is presented
// ('300'); once he carried it out ('310', the title among what it moved, none presented since) he
// clears it.
const std::string kCuentaElegidaPorElReceptor =
    "case when '{evento}' = 'DELETE' then " +
    DeCabecera("dep_com", "marbo.CETRADIR", kOperacion,
               " and h.cod_est = '310' and exists (select 1 from marbo.CETRADET r where r.num_ope = h.num_ope and "
               "r.fec_ope = h.fec_ope and r.nue_ope = h.nue_ope and r.num_tit = {fila}.num_tit and r.conse = "
               "{fila}.conse and r.num_cup = {fila}.num_cup and r.num_amo = {fila}.num_amo) and not exists (select "
               "1 from marbo.CETRADIR p where p.num_ope = h.num_ope and p.fec_ope = h.fec_ope and p.cod_est = '300') "
               "order by h.nue_ope desc") +
    " else " + DeCabecera("dep_com", "marbo.CETRADIR", kOperacion, " and h.cod_est = '300'") + " end";
// A closed direct transfer ('C') its receiver accepts or returns.
const std::string kReceptorDelTraspaso =
    "case when ('{fila}' = 'old' and {fila}.estado = 'C') or ('{evento}' = 'UPDATE' and '{fila}' = 'new' and "
    "{fila}.estado in ('C', 'A', 'I')) then {fila}.dep_rec end";
// A custodian's imported line: its account's depositant (the depository's when it has none).
const std::string kDeLaCuentaDelCustodio =
    "ifnull((select max(h.depositante) from custodia.INT_CUENTA_CUSTODIO h where h.num_cuenta = {fila}.CUENTA), '')";
const std::string kTenedorDeLaOferta =
    "ifnull((select max(h.nem_dep) from custodia.INT_CUSTODIA h where h.operacion = {fila}.operacion), '')";
// The registry's accounts: the participant whose entity code the account number carries.
const std::string kDeLaEntidad = "ifnull((select max(h.nem_dep) from marbo.CEDEPOSI h where h.entidad = {fila}.custodio), '')";
const std::string kDelPrestamo = "(select max(h.nemo_pue) from estandar.MEPREOPE h where h.num_ope = {fila}.num_ope)";
// The depository's rows that any login may write (its consecutives' next number).
const std::string kDelDeposito = "''";
const std::string kDeCualquiera = "'*'";
// A user's own row: its login's; its company's when the program holds that user's connection.
const std::string kDelUsuario = "'@' || upper(rtrim({fila}.cod_usu))";
const std::string kEmpresaDelUsuario =
    "(select max(h.nemo_emp) from seguridad.SEUSUARI h where upper(rtrim(h.cod_usu)) = upper(rtrim({fila}.cod_usu)))";


}  // namespace sql_propiedad
}  // namespace procedimientos
