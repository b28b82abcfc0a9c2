// See ReglaPropiedad.h. Each watched row records its table, its owner and up to two counterparts
// that may write it as the row stands ("{fila}" the row written, old. or new.; "{evento}" the
// write): SQLite over the stored tables, read when the row is written, never from an argument.
#include "server/procedures/ReglaPropiedad.h"

#include <algorithm>
#include <optional>
#include <string>
#include <vector>

#include "server/Servidor.h"
#include "server/procedures/EmpresaLogin.h"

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
const std::string kOperacion = "h.num_ope = {fila}.num_ope and h.fec_ope = {fila}.fec_ope";
const std::string kPorNumero = "h.num_ope = {fila}.num_ope";
const std::string kTraspaso = "h.traspaso = {fila}.traspaso";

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
// A line of the log: anybody's to write when it records the session's own user under that user's
// company or branch (the programs' trail names the branch), the exchange's or none; nobody's otherwise.
const std::string kLineaDeBitacora =
    "case when tsql_propio({fila}.usuario) and ({fila}.nemo_emp is null or rtrim({fila}.nemo_emp) in (select "
    "rtrim(u.nemo_emp) from seguridad.SEUSUARI u where upper(rtrim(u.cod_usu)) = upper(rtrim({fila}.usuario)) union "
    "select rtrim(u.nemo_suc) from seguridad.SEUSUARI u where upper(rtrim(u.cod_usu)) = upper(rtrim({fila}.usuario)) "
    "union select rtrim(e.nemo_emp) from seguridad.SEMPRESA e where e.tip_emp = 'BOLSA')) then '*' else '' end";
// A delivery waiting for its buyer ('011'), which the buyer leaves accepted ('002') or rejected ('000').
std::string AlComprador(const std::string& estado, const std::string& comprador) {
  return "case when ('{fila}' = 'old' and " + estado + " = '011') or ('{fila}' = 'new' and " + estado +
         " in ('011', '002', '000')) then " + comprador + " end";
}
// The sender of a direct transfer deleting a receipt's line, as he takes the transfer back.
const std::string kAlRetirar =
    "case when '{evento}' = 'DELETE' then " + DeCabecera("dep_ent", "custodia.INT_TRASPASO_DIRECTO", kTraspaso) + " end";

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
std::string DelTenedor(const std::string& cuales) {
  return "select c.nem_dep e from marbo.CECUENTA c where c.num_acc " + cuales +
         " union select r.nem_emi from marbo.CACCIEMI r where r.num_acc " + cuales;
}
const std::string kDelAccionista = Lista(DelTenedor("= {fila}.num_acc") + " union " +
                                          DelTenedor("in (select x.num_acc from marbo.CACCIONI x where "
                                                     "x.representante = {fila}.num_acc)"));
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
      {"marbo", "CEOPENDI", "{fila}.pue_ven", AlComprador("{fila}.est_ope", "{fila}.pue_com"), "{fila}.nem_emi", false,
       "", "est_ope"},
      {"marbo", "CETITULO", DeCabecera("pue_ven", "marbo.CEOPENDI", kPorNumero),
       AlComprador("{fila}.est_tit", DeCabecera("pue_com", "marbo.CEOPENDI", kPorNumero)),
       DeCabecera("nem_emi", "marbo.CEOPENDI", kPorNumero), false, "", "est_tit"},
      {"marbo", "CEDETITU", DeCabecera("pue_ven", "marbo.CEOPENDI", kPorNumero),
       DeCabecera("pue_com", "marbo.CEOPENDI", kPorNumero, " and h.est_ope = '011'"),
       DeCabecera("nem_emi", "marbo.CEOPENDI", kPorNumero), false, "", "ind_dev"},
      {"marbo", "CEOPEDEN", DeCabecera("pue_ven", "marbo.CEOPENDI", kPorNumero),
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
      {"marbo", "CACCIEMI", "{fila}.nem_emi",
       Lista("select c.nem_dep e from marbo.CECUENTA c where c.num_acc = {fila}.num_acc")},
      {"custodia", "ACC_MOVIMIENTO", "{fila}.nem_emi"},
      {"custodia", "ACC_EMISION", "{fila}.nem_emi"},
      {"custodia", "AES_ASAMBLEA_ACCIONISTA", "{fila}.emisor"},
      {"custodia", "AES_SUCESO_FINANCIERO", kDeLaAsamblea},
      {"custodia", "AES_SUCESO_BENEFICIARIO", kDeLaAsamblea},
      // international positions: the depositant's; entered and annotated by the depository
      {"custodia", "INT_CUSTODIA", "{fila}.nem_dep"},
      // the programs' log: a line is its user's (the login, or the second user verified in its
      // program), under his company or the exchange's, which the programs name as the system's
      {"bursatil", "GEBITACO", kLineaDeBitacora},
      // loans, notes
      {"estandar", "MEPREOPE", "{fila}.nemo_pue"},
      {"liquid", "LINOTAS", "{fila}.nemo_pue"},
      // international custody: a sale is the seller's, its buyer confirms it while pending ('P':
      // what it accepted and what is assigned to it); a direct transfer is its sender's, closed ('C') its receiver
      // accepts it or returns it, and the receipt is the receiver's, written by the sender when he
      // closes or takes it back
      {"custodia", "INT_OPERACION_VENTA", "{fila}.nem_dep", "case when {fila}.estado = 'P' then {fila}.pue_com end",
       "null", false, "", "aceptado, asignado"},
      {"custodia", "INT_ASIGNACION_VENTA", DeCabecera("nem_dep", "custodia.INT_OPERACION_VENTA", "h.venta = {fila}.venta")},
      {"custodia", "INT_VENCIMIENTO_PAGO", "{fila}.nem_dep"},
      {"custodia", "INT_TRANS_EFECTIVO", "{fila}.nem_dep"},
      {"custodia", "INT_INTERNAS_VENTAS", "{fila}.nem_dep"},
      {"custodia", "INT_INTERNAS_COMPRAS", "{fila}.nem_dep"},
      {"custodia", "INT_LOTE", "{fila}.nem_dep"},
      {"custodia", "INT_LOTE_VALOR", "{fila}.nem_dep"},
      {"custodia", "INT_TRASPASO_DIRECTO", kDelRemitente,
       "case when ('{fila}' = 'old' and {fila}.estado = 'C') or ('{evento}' = 'UPDATE' and '{fila}' = 'new' and "
       "{fila}.estado in ('C', 'A', 'I')) then {fila}.dep_rec end",
       "null", false, "", kPasoDelReceptor, true},
      {"custodia", "INT_DETALLE_TRASPASO_INT", DeCabecera("dep_ent", "custodia.INT_TRASPASO_DIRECTO", kTraspaso)},
      {"custodia", "INT_DETALLE_TRASPASO_REG", DeCabecera("dep_ent", "custodia.INT_TRASPASO_DIRECTO", kTraspaso)},
      {"custodia", "INT_DETALLE_RECIBO_INT", DeCabecera("dep_rec", "custodia.INT_TRASPASO_DIRECTO", kTraspaso),
       DeCabecera("dep_ent", "custodia.INT_TRASPASO_DIRECTO", kTraspaso)},
      {"custodia", "INT_DETALLE_RECIBO_REG", DeCabecera("dep_rec", "custodia.INT_TRASPASO_DIRECTO", kTraspaso),
       DeCabecera("dep_ent", "custodia.INT_TRASPASO_DIRECTO", kTraspaso)},
      {"custodia", "INT_TITULO_RECIBO_REG", DeCabecera("dep_rec", "custodia.INT_TRASPASO_DIRECTO", kTraspaso),
       DeCabecera("dep_ent", "custodia.INT_TRASPASO_DIRECTO", kTraspaso)},
      // the receiver assigns its clients; the sender taking the transfer back clears them
      {"custodia", "INT_CLIENTE_RECIBO_INT", DeCabecera("dep_rec", "custodia.INT_TRASPASO_DIRECTO", kTraspaso),
       kAlRetirar},
      {"custodia", "INT_CLIENTE_RECIBO_REG", DeCabecera("dep_rec", "custodia.INT_TRASPASO_DIRECTO", kTraspaso),
       kAlRetirar},
  };
  return d;
}

bool EsDelFideicomiso(const std::string& tabla) {
  for (const Duenio& d : Duenios())
    if (d.fideicomiso && tabla == std::string(d.base) + "." + d.tabla) return true;
  return false;
}

std::vector<servidor::VigiaRegla> Vigias() {
  std::vector<servidor::VigiaRegla> v;
  for (const Duenio& d : Duenios()) {
    const std::string otro =
        d.pasoDelOtro ? "case when {solo:" + std::string(d.pasoDelOtro) + "} then " + d.otro + " end" : d.otro;
    v.push_back({d.base, d.tabla,
                 std::string("select '") + d.base + "." + d.tabla + "', rtrim(" + d.duenio + "), ifnull(rtrim(" + otro +
                     "), ''), ifnull(rtrim(" + d.otroMas + "), '')",
                 d.cambios, d.antes});
  }
  return v;
}

// Whether a key's company (one, a list "A,B", or anybody) lets `empresa` write the row.
bool Nombra(const std::string& quienes, const std::string& empresa) {
  if (quienes == kCualquiera) return true;
  for (std::size_t i = 0; i <= quienes.size();) {
    const std::size_t fin = std::min(quienes.find(',', i), quienes.size());
    if (quienes.compare(i, fin - i, empresa) == 0) return true;
    i = fin + 1;
  }
  return false;
}

// Who wrote: the login's company and kind, read once a check.
std::optional<Llave> Ajena(ContextoProc& c, const std::vector<Llave>& tocadas) {
  const EmpresaLogin s = LeaEmpresaLogin(c);
  if (s.rol == Rol::Bolsa || s.rol == Rol::Administrador || s.rol == Rol::Ninguno) return std::nullopt;
  for (const Llave& l : tocadas) {
    if (s.rol == Rol::Regulador) return l;
    if (s.rol == Rol::Fideicomiso && EsDelFideicomiso(l[0])) continue;
    if (!Nombra(l[1], s.empresa) && !Nombra(l[2], s.empresa) && !Nombra(l[3], s.empresa)) return l;
  }
  return std::nullopt;
}

void Rehuse(ContextoProc& c, const Llave& l) {
  const EmpresaLogin s = LeaEmpresaLogin(c);
  const std::string tabla = l[0].substr(l[0].find('.') + 1);
  // a row whose step is its counterpart's alone names no owner
  const bool delOtro = l[1].empty() && !l[2].empty();
  c.Mensaje(50000, 16,
            s.rol == Rol::Regulador ? "El usuario " + s.login + " solo consulta: no puede modificar filas de " + tabla + "."
            : delOtro ? "El usuario " + s.login + " no puede hacer ese cambio en una fila de " + tabla +
                            ": le corresponde a la contraparte; no se grabó nada."
                      : "El usuario " + s.login + " no puede modificar una fila de " + tabla +
                            " que no es de su empresa: no se grabó nada.");
}

}  // namespace regla_propiedad_cpp

void RegistreReglaPropiedad() {
  servidor::RegistreRegla({"propiedad", 4, regla_propiedad_cpp::Vigias(), regla_propiedad_cpp::Ajena,
                           regla_propiedad_cpp::Rehuse});
}

}  // namespace procedimientos
