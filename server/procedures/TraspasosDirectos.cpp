// Direct transfers between depositants (see TraspasosDirectos.h). Every rule checks first and
// writes after, so a refusal leaves nothing written.
#include "server/procedures/TraspasosDirectos.h"

#include <mutex>
#include <string>

#include "server/Servidor.h"
#include "server/procedures/DisponibleInternacional.h"
#include "server/procedures/EmpresaLogin.h"
#include "server/procedures/MontosPositivos.h"
#include "server/procedures/Mantenimiento.h"
#include "server/procedures/Parametros.h"

namespace procedimientos {
namespace traspasos_directos_cpp {

using servidor::ContextoProc;
using servidor::ParametroProc;
using servidor::RegistreProcedimiento;


// The first value of the first row; empty when no row came.
std::string Primero(ContextoProc& c, const std::string& sql) {
  // The text runs with the procedure's @ arguments and variables in reach, which is why callers
  // write @traspaso and the like straight into it. A query without rows gives an empty string
  // instead of reading a row that isn't there.
  auto r = c.Consulte(sql);
  return r.Filas() ? r.Valor(0, 0) : std::string();
}

// `sql` is what follows "from": tables, then an optional where. A count gives a row even when
// nothing matches, so "0" is the sole answer that means no.
bool Hay(ContextoProc& c, const std::string& sql) { return Primero(c, "select count(*) from " + sql) != "0"; }

// Sends the refusal and returns false, so a bool check can end with `return Rehuse(...)` and its
// caller just stops. One refusal sends one message; callers must not add a second.
bool Rehuse(ContextoProc& c, const std::string& texto) {
  c.Mensaje(50000, 16, texto);
  return false;
}

// Doubles each quote so the text stays inside its literal: a'b becomes 'a''b'. Values that were
// read from a row and go back into SQL as text need this, since they have no @ variable of their
// own.
std::string Literal(const std::string& texto) {
  std::string s = "'";
  for (char ch : texto) s += ch == '\'' ? std::string("''") : std::string(1, ch);
  return s + "'";
}

// ---- Header -------------------------------------------------------------------------------

void AltaTraspaso(ContextoProc& c, const GrabeGenerico& grabe) {
  // Comes first because the two depositant checks below compare these four arguments.
  LeaCodigos(c, {"@dep_ent", "@suc_ent", "@dep_rec", "@suc_rec"});
  // A depositant is known by nem_dep and nem_suc together, so a valid nem_dep with a foreign
  // nem_suc is refused.
  if (!Hay(c, "marbo..CEDEPOSI where nem_dep=@dep_ent and nem_suc=@suc_ent"))
    return void(Rehuse(c, "El depositante que traspasa no existe."));
  if (!Hay(c, "marbo..CEDEPOSI where nem_dep=@dep_rec and nem_suc=@suc_rec"))
    return void(Rehuse(c, "El depositante que recibe no existe."));
  if (!Hay(c, "custodia..INT_MOTIVO_TRASPASO where IdMotivo=@IdMotivo"))
    return void(Rehuse(c, "El motivo del traspaso no existe."));
  // Taken after the checks, so a refused header uses up no number. When it fails there is nothing
  // to write and the rule ends.
  if (!TomeNumero(c, "custodia..INT_TRASPASO_DIRECTO", "traspaso", "TRASPASO")) return;
  // The number just taken is read back from @_numero and becomes the key of the new row.
  c.FijeVariable("@traspaso", servidor::Valor::DeEntero(std::stoll(Primero(c, "select convert(int, @_numero)"))));
  // Inclusion date as YYYYMMDD text from the database clock, not from the screen.
  c.FijeVariable("@fecha_inclusion", servidor::Valor::DeTexto(Primero(c, "select convert(char(8),getdate(),112)")));
  // A transfer starts in state I, the one state in which its detail can be edited. All three
  // variables must be set before grabe() writes the row.
  c.FijeVariable("@estado", servidor::Valor::DeTexto("I"));
  grabe();
}

bool Permitido(const std::string& de, const std::string& a) {
  return de == a || (de == "I" && (a == "C" || a == "N")) || (de == "C" && (a == "A" || a == "I"));
}

// True when an operation or a title was received for more than its clients hold so far, for
// example facial 100 with asignado 60. Either table is enough to block the move from C to A.
bool HayPendienteDeAsignar(ContextoProc& c) {
  return Hay(c, "custodia..INT_DETALLE_RECIBO_INT where traspaso=@traspaso and facial>asignado") ||
         Hay(c, "custodia..INT_TITULO_RECIBO_REG where traspaso=@traspaso and facial>asignado");
}

// What was sent becomes what the receiver has to assign.
void CopieAlRecibo(ContextoProc& c) {
  // One received row per operation, summing what the sender's clients gave: rows of 100 and 50
  // arrive as 150 with asignado 0. The min() calls give a single value for columns outside the
  // group by.
  c.Ejecute(
      "insert into custodia..INT_DETALLE_RECIBO_INT (traspaso, operacion, cod_custodio, num_cuenta, nem_emi, "
      "nem_ins, cod_emi, facial, asignado) select traspaso, operacion, min(cod_custodio), min(num_cuenta), "
      "min(nem_emi), min(nem_ins), min(cod_emi), sum(facial), 0 from custodia..INT_DETALLE_TRASPASO_INT "
      "where traspaso=@traspaso group by traspaso, operacion");
  // One row per operation for titles, with the terms of the security taken from its lot. It
  // carries no amounts, so the many rows the join yields for an operation collapse under min()
  // without inflating a total.
  c.Ejecute(
      "insert into custodia..INT_DETALLE_RECIBO_REG (traspaso, operacion, tasa, nem_tas, periodicidad, "
      "fecha_vencim, fecha_pago, nem_emi, nem_ins, cod_custodio) select d.traspaso, d.operacion, min(v.tasa), "
      "min(v.nem_tas), min(v.periodicidad), min(v.fecha_vencim), min(v.fecha_pago), min(v.nem_emi), "
      "min(v.nem_ins), min(l.cod_custodio) from custodia..INT_DETALLE_TRASPASO_REG d, custodia..INT_TITULO t, "
      "custodia..INT_LOTE_VALOR v, custodia..INT_LOTE l where d.traspaso=@traspaso and t.operacion=d.operacion "
      "and t.num_titulo=d.titulo and v.lote=t.lote and v.consecutivo=t.consecutivo and l.lote=t.lote "
      "group by d.traspaso, d.operacion");
  // The amounts per title come straight from the detail, with no join that could repeat a row and
  // swell the sum. Two clients giving parts of one title become one received row.
  c.Ejecute(
      "insert into custodia..INT_TITULO_RECIBO_REG (traspaso, operacion, titulo, facial, asignado) "
      "select traspaso, operacion, titulo, sum(facial), 0 from custodia..INT_DETALLE_TRASPASO_REG "
      "where traspaso=@traspaso group by traspaso, operacion, titulo");
}

// Empties the five received tables of the transfer, client rows included, so assignments already
// made are lost when it goes back to I. A later closing then copies from the detail into empty
// tables.
void BorreRecibo(ContextoProc& c) {
  // Client rows go before the received rows they belong to, and titles before their operation.
  for (const char* tabla : {"INT_CLIENTE_RECIBO_INT", "INT_DETALLE_RECIBO_INT", "INT_CLIENTE_RECIBO_REG",
                            "INT_TITULO_RECIBO_REG", "INT_DETALLE_RECIBO_REG"})
    c.Ejecute(std::string("delete custodia..") + tabla + " where traspaso=@traspaso");
}

// Closing or accepting keeps what the transfer sends reserved: refused when a holding it sends
// from is reserved beyond what it has (by this transfer and every other reservation).
bool SinExcesoReservado(ContextoProc& c) {
  // Template of the condition that ties a holding to this transfer's detail: {T} is the ending of
  // the detail table and {a} the alias of the holding. It ends in "and", so the caller must add a
  // condition.
  const std::string traspaso =
      "select 1 from custodia..INT_TRASPASO_DIRECTO h, custodia..INT_DETALLE_TRASPASO_{T} d where h.traspaso=@traspaso "
      "and d.traspaso=h.traspaso and h.dep_ent={a}.nem_dep and h.suc_ent={a}.nem_suc and d.operacion={a}.operacion and "
      "d.cod_cta={a}.cod_cta and d.cod_sub={a}.cod_sub and ";
  // Fills the template on a copy, so it can serve both kinds of holding. {T} occurs once and {a}
  // many times, hence the loop: with INT and p, {a}.cod_cta becomes p.cod_cta.
  const auto en = [&traspaso](const char* tabla, const char* a, const std::string& resto) {
    std::string s = traspaso;
    s.replace(s.find("{T}"), 3, tabla);
    for (auto i = s.find("{a}"); i != std::string::npos; i = s.find("{a}", i)) s.replace(i, 3, a);
    return "exists (" + s + resto + ")";
  };
  // The aliases p for positions and t for titles are the same ones the detail writers use for each
  // kind of holding. A position needs custodian, account, issuer, instrument and emission to
  // match, besides operation and client.
  auto excedida = PrimeraExcedida(c, TenenciaInternacional::Posicion,
                                  en("INT", "p", "d.cod_custodio=p.cod_custodio and d.num_cuenta=p.num_cuenta and "
                                                 "d.nem_emi=p.nem_emi and d.nem_ins=p.nem_ins and d.cod_emi=p.cod_emi"));
  // Titles are looked at only when no position is exceeded, so at most one holding is reported.
  if (!excedida) excedida = PrimeraExcedida(c, TenenciaInternacional::Titulo, en("REG", "t", "d.titulo=t.num_titulo"));
  if (!excedida) return true;
  return Rehuse(c, TextoExcedida(*excedida));
}

void CambioTraspaso(ContextoProc& c, const GrabeGenerico& grabe) {
  // The stored state, not one the screen sends, decides which moves are open.
  auto r = c.Consulte("select estado from custodia..INT_TRASPASO_DIRECTO where traspaso=@traspaso");
  if (!r.Filas()) return void(grabe());  // the generic answer for a missing row
  const std::string de = r.Valor(0, 0);
  const servidor::Valor& nuevo = c.Arg("@estado");
  // A null @estado counts as no change: the checks run with the stored state on both sides, and a
  // change of other columns passes.
  const std::string a = nuevo.EsNulo() || nuevo.Texto().size() != 1 ? de : nuevo.Texto();
  if (!Permitido(de, a))
    return void(Rehuse(c, "El traspaso no puede pasar del estado " + de + " al estado " + a + "."));
  // From C to A the receiver must have given everything to clients; a title with facial 100 and
  // asignado 99 holds the whole transfer back.
  if (de == "C" && a == "A" && HayPendienteDeAsignar(c))
    return void(Rehuse(c, "El traspaso tiene saldos recibidos sin asignar a clientes."));
  if (((de == "I" && a == "C") || (de == "C" && a == "A")) && !SinExcesoReservado(c)) return;
  // The received tables are touched only after the new state is written; if that write fails, they
  // stay as they were.
  if (!grabe()) return;
  // Copies on the move itself, not whenever the state is C. Saving a closed transfer again goes
  // from C to C and must not insert the received rows twice.
  if (de == "I" && a == "C") CopieAlRecibo(c);
  if (de == "C" && a == "I") BorreRecibo(c);
}

// ---- Detail writers -----------------------------------------------------------------------

bool TraspasoIncluido(ContextoProc& c) {
  // A transfer that doesn't exist gets the same refusal as one in another state, since the count
  // is zero in both cases.
  if (Hay(c, "custodia..INT_TRASPASO_DIRECTO where traspaso=@traspaso and estado='I'")) return true;
  return Rehuse(c, "Solo se puede modificar el detalle de un traspaso incluido.");
}

// @facial read as every amount argument and above zero; else the refusal (`cero` when it is a
// number) and none.
std::optional<NumeroExacto> FacialPositivo(ContextoProc& c, const std::string& cero) {
  // The chain sends exactly one refusal or returns the number. Callers that get none must stop
  // without a message of their own.
  const auto facial = MontoArgumento(c, "@facial");
  if (!facial) Rehuse(c, "El valor facial " + c.Arg("@facial").Texto() + " no es un número válido.");
  else if (facial->Negativo() || facial->EsCero()) Rehuse(c, cero);
  else return facial;
  return std::nullopt;
}

// A positive face value within what the sender's holding has available, this detail's own
// reservation (`propio`) given back first.
bool FacialDisponible(ContextoProc& c, TenenciaInternacional clase, const std::string& tenencia,
                      const std::string& propio) {
  // The amount is judged before the holding is queried, so a zero or an unreadable number is
  // refused with its own text.
  const auto facial = FacialPositivo(c, "El valor facial a traspasar debe ser mayor que cero.");
  if (!facial) return false;
  // No value here means that no holding matches `tenencia`, which is different from a holding with
  // nothing left.
  const auto disponible = Disponible(c, clase, tenencia);
  if (!disponible) return Rehuse(c, "El valor no pertenece a la cuenta del cliente del depositante que traspasa.");
  // The stored detail already counts against the holding, so a change must add it back. With 40
  // available and 60 already in this detail, up to 100 may be asked. A new detail has no stored
  // row and adds 0.
  const NumeroExacto libre =
      *disponible + NumeroExacto::Lea(Primero(c, "select isnull(sum(facial),0) from " + propio)).value_or(NumeroExacto());
  // The request is brought to two decimals before comparing, and asking for exactly what is free
  // is accepted. A negative balance is shown as zero in the message.
  if (libre < facial->AEscala(2))
    return Rehuse(c, "El valor facial a traspasar es mayor al saldo disponible (" +
                         (libre.Negativo() ? NumeroExacto() : libre).Texto(2) + ").");
  return true;
}

// The sender's holding (alias `a`) of the detail's client and operation.
std::string DelQueTraspasa(const std::string& a) {
  // The sender comes from the stored header, not from an argument, so a detail can only draw on
  // holdings of the depositant that transfers. The text is a where condition without a leading
  // "and"; callers append their own after it.
  return "exists (select 1 from custodia..INT_TRASPASO_DIRECTO h where h.traspaso=@traspaso and h.dep_ent=" + a +
         ".nem_dep and h.suc_ent=" + a + ".nem_suc) and " + a + ".cod_cta=@cod_cta and " + a + ".cod_sub=@cod_sub and " +
         a + ".operacion=@operacion";
}

// Serves both insert and change. The state is checked first and && stops at the first refusal. The
// holding and the `propio` filter name the same custodian, account, issuer, instrument, emission
// and client; a column left out of the second would give back the reservation of another detail.
void GrabeOperacion(ContextoProc& c, const GrabeGenerico& grabe) {
  if (TraspasoIncluido(c) &&
      FacialDisponible(c, TenenciaInternacional::Posicion,
                       DelQueTraspasa("p") + " and p.cod_custodio=@cod_custodio and p.num_cuenta=@num_cuenta and "
                                             "p.nem_emi=@nem_emi and p.nem_ins=@nem_ins and p.cod_emi=@cod_emi",
                       "custodia..INT_DETALLE_TRASPASO_INT where traspaso=@traspaso and operacion=@operacion and "
                       "cod_custodio=@cod_custodio and num_cuenta=@num_cuenta and nem_emi=@nem_emi and "
                       "nem_ins=@nem_ins and cod_emi=@cod_emi and cod_cta=@cod_cta and cod_sub=@cod_sub"))
    grabe();
}

// Same path as GrabeOperacion, but a title number within the operation takes the place of the
// custodian and emission columns. The client still counts: another client's part of the same title
// isn't given back.
void GrabeTitulo(ContextoProc& c, const GrabeGenerico& grabe) {
  if (TraspasoIncluido(c) &&
      FacialDisponible(c, TenenciaInternacional::Titulo, DelQueTraspasa("t") + " and t.num_titulo=@titulo",
                       "custodia..INT_DETALLE_TRASPASO_REG where traspaso=@traspaso and operacion=@operacion and "
                       "titulo=@titulo and cod_cta=@cod_cta and cod_sub=@cod_sub"))
    grabe();
}

// Deleting only frees balance, so the state of the transfer is the sole condition.
void BorreDetalle(ContextoProc& c, const GrabeGenerico& grabe) {
  if (TraspasoIncluido(c)) grabe();
}

// ---- Own procedures -----------------------------------------------------------------------

// The code as two digits, as the screen keeps the item's first two characters.
void Motivos(ContextoProc& c) {
  // Sorted by the database on the stored code, before the padding below.
  auto r = c.Consulte("select IdMotivo, descripcion from custodia..INT_MOTIVO_TRASPASO order by IdMotivo");
  std::vector<std::vector<std::string>> filas;
  for (std::size_t f = 0; f < r.Filas(); ++f) {
    std::string codigo = r.Valor(f, 0);
    // Code 5 becomes "05"; codes of two or more characters stay as they are.
    if (codigo.size() < 2) codigo.insert(0, 2 - codigo.size(), '0');
    filas.push_back({codigo, r.Valor(f, 1)});
  }
  c.Devuelva({"IdMotivo", "descripcion"}, std::move(filas));
}

// Per title of the operation held by the sender: what this transfer may take of it (what it has
// available and this transfer's own part), what this transfer took of it and whether it is in
// the transfer.
void TitulosTraspasados(ContextoProc& c) {
  // The left join keeps titles that aren't in the transfer, with 0 taken and flag 0. A title with
  // 30 available and 20 in this transfer shows 50, 20 and 1. When @_lee has a value, rows come
  // only if it is the sender or the receiver of the transfer.
  DevuelvaLecturaPropia(c, 
      "select t.num_titulo, t.cod_cta+t.cod_sub, " + SqlDisponible(TenenciaInternacional::Titulo) + "+isnull(d.facial,0)" +
      ", isnull(d.facial,0), case when d.traspaso is null then 0 else 1 end "
      "from custodia..INT_TRASPASO_DIRECTO h join custodia..INT_TITULO t on t.nem_dep=h.dep_ent and "
      "t.nem_suc=h.suc_ent left join custodia..INT_DETALLE_TRASPASO_REG d on d.traspaso=h.traspaso and "
      "d.operacion=t.operacion and d.titulo=t.num_titulo and d.cod_cta=t.cod_cta and d.cod_sub=t.cod_sub "
      "where h.traspaso=@traspaso and t.operacion=@operacion and (@_lee is null or @_lee in (h.dep_ent, h.dep_rec)) "
      "order by t.num_titulo");
}

// Adds `monto` to the client's row of a received operation or title, creating it when missing.
void SumeACliente(ContextoProc& c, const std::string& tabla, const std::string& llave,
                  const std::string& columnasLlave, const std::string& valoresLlave, const std::string& monto) {
  // `llave`, `columnasLlave` and `valoresLlave` must describe the same key, as the first finds the
  // row and the other two create it. `monto` goes in unquoted as a number, and the callers pass
  // amounts read from the database.
  const std::string donde = " where " + llave + " and cuenta=@cuenta and subcuenta=@subcuenta";
  if (Hay(c, "custodia.." + tabla + donde))
    c.Ejecute("update custodia.." + tabla + " set facial=facial+" + monto + donde);
  else
    c.Ejecute("insert into custodia.." + tabla + " (" + columnasLlave + ", cuenta, subcuenta, facial) values (" +
              valoresLlave + ", @cuenta, @subcuenta, " + monto + ")");
}

void AsigneCliente(ContextoProc& c) {
  // Gives everything still unassigned in the transfer to one client. A missing transfer and one
  // not in state C are refused alike.
  auto h = c.Consulte("select estado from custodia..INT_TRASPASO_DIRECTO where traspaso=@traspaso");
  if (!h.Filas() || h.Valor(0, 0) != "C")
    return void(Rehuse(c, "Solo se pueden asignar los saldos de un traspaso cerrado."));
  // The client is a code of three characters and a subcode of three: "001234" gives @cuenta "001"
  // and @subcuenta "234".
  const std::string cliente = c.Arg("@cliente").EsNulo() ? std::string() : c.Arg("@cliente").Texto();
  c.FijeVariable("@cuenta", servidor::Valor::DeTexto(cliente.substr(0, 3)));
  // The size test keeps substr from starting beyond the end of a short text, which would throw.
  c.FijeVariable("@subcuenta", servidor::Valor::DeTexto(cliente.size() > 3 ? cliente.substr(3) : std::string()));
  // The length is tested first, so a wrong one is refused without a query. The account must belong
  // to the receiver named in the header and be in state A or S.
  if (cliente.size() != 6 ||
      !Hay(c, "marbo..CECUENTA u, custodia..INT_TRASPASO_DIRECTO h where h.traspaso=@traspaso and "
              "u.nem_dep=h.dep_rec and u.nem_suc=h.suc_rec and u.cod_cta=@cuenta and u.cod_sub=@subcuenta and "
              "u.estado in ('A','S')"))
    return void(Rehuse(c, "El cliente no pertenece al depositante que recibe."));
  // Takes only what is left of each operation: received 100 with 40 assigned gives 60. Fully
  // assigned rows don't appear, so the client gets no zero amounts.
  auto ops = c.Consulte(
      "select operacion, facial-asignado from custodia..INT_DETALLE_RECIBO_INT where traspaso=@traspaso and "
      "facial>asignado");
  // The remainder is added to what the client may already have: a client with 40 who gets 60 ends
  // with one row of 100.
  for (std::size_t f = 0; f < ops.Filas(); ++f) {
    const std::string op = Literal(ops.Valor(f, 0));
    SumeACliente(c, "INT_CLIENTE_RECIBO_INT", "traspaso=@traspaso and operacion=" + op, "traspaso, operacion",
                 "@traspaso, " + op, ops.Valor(f, 1));
  }
  // The same for titles, whose key also needs the title number, because an operation can hold
  // several.
  auto tits = c.Consulte(
      "select operacion, titulo, facial-asignado from custodia..INT_TITULO_RECIBO_REG where traspaso=@traspaso "
      "and facial>asignado");
  for (std::size_t f = 0; f < tits.Filas(); ++f) {
    const std::string op = Literal(tits.Valor(f, 0)), tit = Literal(tits.Valor(f, 1));
    SumeACliente(c, "INT_CLIENTE_RECIBO_REG", "traspaso=@traspaso and operacion=" + op + " and titulo=" + tit,
                 "traspaso, operacion, titulo", "@traspaso, " + op + ", " + tit, tits.Valor(f, 2));
  }
  // Must follow both loops: the remainders are read as facial less asignado, and raising asignado
  // earlier would leave nothing to hand out. A second call finds no remainders, adds nothing and
  // still answers success.
  c.Ejecute("update custodia..INT_DETALLE_RECIBO_INT set asignado=facial where traspaso=@traspaso");
  c.Ejecute("update custodia..INT_TITULO_RECIBO_REG set asignado=facial where traspaso=@traspaso");
  c.Devuelva({"resultado", "mensaje"}, {{"0", "Saldos asignados"}});
}

// ---- Receiver's client assignments ----------------------------------------------------------

// A received operation or title and the table of its client rows.
struct Recibido {
  const char* tabla;     // the received rows, with facial and asignado
  const char* clientes;  // their client rows
  const char* llave;     // the received row's key as the procedures' arguments give it
};
// These two constants live as long as the program, which the rules built by GrabeCliente and
// BorreCliente depend on, as they keep a reference to them.
const Recibido kOperacionRecibida = {"INT_DETALLE_RECIBO_INT", "INT_CLIENTE_RECIBO_INT",
                                     "traspaso=@traspaso and operacion=@operacion"};
const Recibido kTituloRecibido = {"INT_TITULO_RECIBO_REG", "INT_CLIENTE_RECIBO_REG",
                                  "traspaso=@traspaso and operacion=@operacion and titulo=@titulo"};

// Clients can be assigned or removed only in state C: before it there are no received rows, and
// after A the split is fixed.
bool TraspasoCerrado(ContextoProc& c) {
  if (Hay(c, "custodia..INT_TRASPASO_DIRECTO where traspaso=@traspaso and estado='C'")) return true;
  return Rehuse(c, "Solo se pueden asignar clientes a un traspaso cerrado.");
}

// A positive face value, an active or suspended account of the receiver, and a total of the
// client rows (this one's new value instead of its old) within the received face value.
bool AsignacionValida(ContextoProc& c, const Recibido& r) {
  const auto pedido = FacialPositivo(c, "El valor facial asignado debe ser mayor que cero.");
  if (!pedido) return false;
  // The account is sought under the receiver of the stored header, so a client of the sender is
  // refused even if the code and subcode exist there.
  if (!Hay(c, "marbo..CECUENTA u, custodia..INT_TRASPASO_DIRECTO h where h.traspaso=@traspaso and "
              "u.nem_dep=h.dep_rec and u.nem_suc=h.suc_rec and u.cod_cta=@cuenta and u.cod_sub=@subcuenta and "
              "u.estado in ('A','S')"))
    return Rehuse(c, "La cuenta no es una cuenta activa del depositante que recibe.");
  // An empty text means that no received row has this key, so there is nothing to share out.
  const std::string facial = Primero(c, std::string("select facial from custodia..") + r.tabla + " where " + r.llave);
  if (facial.empty()) return Rehuse(c, "El valor recibido no pertenece al traspaso.");
  // Leaves out this client's own row, so a change replaces its old amount instead of adding to it.
  const std::string otros = std::string("select isnull(sum(facial),0) from custodia..") + r.clientes + " where " +
                            r.llave + " and not (cuenta=@cuenta and subcuenta=@subcuenta)";
  // With 100 received and 70 held by other clients, 30 passes and 31 is refused. The request is
  // brought to two decimals first.
  if (MontoGuardado(facial) < MontoGuardado(Primero(c, otros)) + pedido->AEscala(2))
    return Rehuse(c, "El total asignado a clientes supera el valor facial recibido (" + facial + ").");
  return true;
}

// asignado follows the client rows.
void SumeAsignado(ContextoProc& c, const Recibido& r) {
  // Sums the client rows afresh instead of adding a difference, so the same step serves insert,
  // change and delete. It must run after the write. When the last client row is gone the sum is
  // null and isnull makes it 0.
  const std::string suma = Primero(c, std::string("select isnull(sum(facial),0) from custodia..") + r.clientes +
                                          " where " + r.llave);
  c.Ejecute(std::string("update custodia..") + r.tabla + " set asignado=" + suma + " where " + r.llave);
}

// Builds the rule for one kind of received row. The && chain orders it: state, amounts, write, and
// asignado only after a successful write.
ReglaMantenimiento GrabeCliente(const Recibido& r) {
  // Captures `r` by reference and runs long after this function returns, so `r` must be an object
  // that outlives the registration; a temporary would leave it dangling.
  return [&r](ContextoProc& c, const GrabeGenerico& grabe) {
    if (TraspasoCerrado(c) && AsignacionValida(c, r) && grabe()) SumeAsignado(c, r);
  };
}

// Removing a client needs no amount check, because the total can only fall, but asignado must
// still be brought down to match.
ReglaMantenimiento BorreCliente(const Recibido& r) {
  return [&r](ContextoProc& c, const GrabeGenerico& grabe) {
    if (TraspasoCerrado(c) && grabe()) SumeAsignado(c, r);
  };
}

// ---- Report -------------------------------------------------------------------------------

// A text argument as a literal; null stays null.
std::string LiteralDe(const servidor::Valor& v) { return v.EsNulo() ? std::string("null") : Literal(v.Texto()); }

// The transfers of the filter: each argument, when given, restricts; the depositant by the side.
std::string FiltroInforme(ContextoProc& c) {
  // Each condition carries its own leading " and ", so the result can follow an existing where,
  // and stays empty when no argument is given.
  std::string f;
  const auto y = [&f](const std::string& condicion) { f += " and " + condicion; };
  const servidor::Valor &dep = c.Arg("@nem_dep"), &suc = c.Arg("@nem_suc");
  // Without a depositant or branch there is nothing to match on a side, and @posicion has no
  // effect.
  if (!dep.EsNulo() || !suc.EsNulo()) {
    // One side of the transfer as a bracketed condition. Starting with 1=1 lets either part be
    // absent; the brackets keep the "or" below from mixing with the other filters.
    const auto lado = [&](const char* d, const char* s) {
      std::string l = "1=1";
      if (!dep.EsNulo()) l += std::string(" and h.") + d + "=" + LiteralDe(dep);
      if (!suc.EsNulo()) l += std::string(" and h.") + s + "=" + LiteralDe(suc);
      return "(" + l + ")";
    };
    // "2" looks for the depositant as sender and "3" as receiver; a null or another value accepts
    // either side.
    const std::string posicion = c.Arg("@posicion").EsNulo() ? "1" : c.Arg("@posicion").Texto();
    if (posicion == "2")
      y(lado("dep_ent", "suc_ent"));
    else if (posicion == "3")
      y(lado("dep_rec", "suc_rec"));
    else
      y("(" + lado("dep_ent", "suc_ent") + " or " + lado("dep_rec", "suc_rec") + ")");
  }
  // Numbers and dates stay as @ names inside the text and get their values when the query runs.
  if (!c.Arg("@numero_desde").EsNulo()) y("h.traspaso>=@numero_desde");
  if (!c.Arg("@numero_hasta").EsNulo()) y("h.traspaso<=@numero_hasta");
  if (!c.Arg("@fecha_desde").EsNulo()) y("h.fecha_inclusion>=@fecha_desde");
  // Compares with the start of the following day, so a transfer included at any hour of the last
  // day is kept: up to the 15th means before the 16th. InformeTraspasos must set this variable
  // before the query runs.
  if (!c.Arg("@fecha_hasta").EsNulo()) y("h.fecha_inclusion<@dia_despues_hasta");
  return f;
}

// One row per security: kind 1 what the sender gives (its clients), kind 2 what the receiver's
// clients got. Dates as DD/MM/YYYY text, amounts as plain decimals.
void InformeTraspasos(ContextoProc& c) {
  // Set only when there is an upper date, the same condition under which the filter mentions it.
  if (!c.Arg("@fecha_hasta").EsNulo())
    c.FijeVariable("@dia_despues_hasta",
                   servidor::Valor::DeTexto(Primero(c, "select convert(char(8),dateadd(dd,1,@fecha_hasta),112)")));
  // The first ten columns, equal in the four selects because a union needs the same columns in the
  // same order. A transfer with no receipt date shows an empty text.
  const std::string encabezado =
      "select h.traspaso, convert(char(10),h.fecha_inclusion,103), h.dep_ent, h.suc_ent, e.nom_dep, h.dep_rec, "
      "h.suc_rec, r.nom_dep, isnull(convert(char(10),h.fecha_recibo,103),''), h.estado, ";
  // Shared tables and joins: e is the sender, r the receiver and u the client's account. It
  // already opens the where and includes the filter, so each select puts its own tables before it
  // and its conditions after it.
  const std::string partes =
      " custodia..INT_TRASPASO_DIRECTO h, marbo..CEDEPOSI e, marbo..CEDEPOSI r, marbo..CECUENTA u where "
      "e.nem_dep=h.dep_ent and e.nem_suc=h.suc_ent and r.nem_dep=h.dep_rec and r.nem_suc=h.suc_rec" +
      FiltroInforme(c);
  const std::string cliente = ", convert(varchar(20),d.facial), ";
  // Ends in "from", so it must be the last piece before the tables.
  const std::string cuenta = " u.cod_cta+u.cod_sub, u.des_cta+isnull(u.des_suc,''), isnull(u.num_ced,'') from";
  // Four selects: operations and titles sent, then operations and titles received. The account u
  // is sought under the sender for kind 1 and under the receiver for kind 2. Column 14 holds the
  // emission code or the title number. Rows sort by transfer, kind, operation, that column and
  // client account. A transfer without detail gives no row.
  const std::string sql =
      encabezado + "1, d.operacion, d.nem_ins, d.cod_emi" + cliente + cuenta +
      " custodia..INT_DETALLE_TRASPASO_INT d," + partes +
      " and d.traspaso=h.traspaso and u.nem_dep=h.dep_ent and u.nem_suc=h.suc_ent and u.cod_cta=d.cod_cta and "
      "u.cod_sub=d.cod_sub union all " +
      encabezado + "1, d.operacion, v.nem_ins, d.titulo" + cliente + cuenta +
      " custodia..INT_DETALLE_TRASPASO_REG d, custodia..INT_TITULO t, custodia..INT_LOTE_VALOR v," + partes +
      " and d.traspaso=h.traspaso and t.operacion=d.operacion and t.num_titulo=d.titulo and v.lote=t.lote and "
      "v.consecutivo=t.consecutivo and t.cod_cta=d.cod_cta and t.cod_sub=d.cod_sub and u.nem_dep=h.dep_ent and "
      "u.nem_suc=h.suc_ent and u.cod_cta=d.cod_cta and u.cod_sub=d.cod_sub union all " +
      encabezado + "2, d.operacion, o.nem_ins, o.cod_emi" + cliente + cuenta +
      " custodia..INT_CLIENTE_RECIBO_INT d, custodia..INT_DETALLE_RECIBO_INT o," + partes +
      " and d.traspaso=h.traspaso and o.traspaso=d.traspaso and o.operacion=d.operacion and u.nem_dep=h.dep_rec "
      "and u.nem_suc=h.suc_rec and u.cod_cta=d.cuenta and u.cod_sub=d.subcuenta union all " +
      encabezado + "2, d.operacion, o.nem_ins, d.titulo" + cliente + cuenta +
      " custodia..INT_CLIENTE_RECIBO_REG d, custodia..INT_DETALLE_RECIBO_REG o," + partes +
      " and d.traspaso=h.traspaso and o.traspaso=d.traspaso and o.operacion=d.operacion and u.nem_dep=h.dep_rec "
      "and u.nem_suc=h.suc_rec and u.cod_cta=d.cuenta and u.cod_sub=d.subcuenta order by 1, 11, 12, 14, 16";
  c.DevuelvaConsulta(sql);
}

}  // namespace traspasos_directos_cpp

// Ties the rules and procedures above to their names in the custodia database. It must run before
// those names are called.
void RegistreTraspasosDirectos() {
  // Repeated calls, even from several threads, register everything just once.
  static std::once_flag una;
  std::call_once(una, [] {
    using P = traspasos_directos_cpp::ParametroProc;
    FijeReglaMantenimiento("custodia", "sp_alta_INT_TRASPASO_DIRECTO", traspasos_directos_cpp::AltaTraspaso);
    FijeReglaMantenimiento("custodia", "sp_cambio_INT_TRASPASO_DIRECTO", traspasos_directos_cpp::CambioTraspaso);
    // Insert and change share a rule, since the only difference, the detail's own reservation, is
    // zero for a new row.
    FijeReglaMantenimiento("custodia", "sp_alta_INT_DETALLE_TRASPASO_I", traspasos_directos_cpp::GrabeOperacion);
    FijeReglaMantenimiento("custodia", "sp_cambio_INT_DETALLE_TRA_INT", traspasos_directos_cpp::GrabeOperacion);
    FijeReglaMantenimiento("custodia", "sp_baja_INT_DETALLE_TRA_INT", traspasos_directos_cpp::BorreDetalle);
    FijeReglaMantenimiento("custodia", "sp_alta_INT_DETALLE_TRA_REG", traspasos_directos_cpp::GrabeTitulo);
    FijeReglaMantenimiento("custodia", "sp_cambio_INT_DETALLE_TRA_REG", traspasos_directos_cpp::GrabeTitulo);
    FijeReglaMantenimiento("custodia", "sp_baja_INT_DETALLE_TRA_REG", traspasos_directos_cpp::BorreDetalle);
    // These names are complete procedures with their own arguments, unlike the maintenance rules,
    // which wrap a generic write passed to them as `grabe`.
    traspasos_directos_cpp::RegistreProcedimiento("custodia", "sp_ExtraeMotivosTraspasos", {}, traspasos_directos_cpp::Motivos);
    traspasos_directos_cpp::RegistreProcedimiento("custodia", "sp_INT_TitulosTraspasados",
                          {P::Requerido("@traspaso"), P::Requerido("@operacion")}, traspasos_directos_cpp::TitulosTraspasados);
    traspasos_directos_cpp::RegistreProcedimiento("custodia", "sp_INT_AsigneClienteTraspaso",
                          {P::Requerido("@traspaso"), P::Requerido("@cliente"), P::Opcional("@llamada")},
                          traspasos_directos_cpp::AsigneCliente);
    // The constant chosen decides which tables and key the rule works on: operations here, titles
    // in the next group.
    FijeReglaMantenimiento("custodia", "sp_alta_INT_CLIENTE_RECIBO_INT", traspasos_directos_cpp::GrabeCliente(traspasos_directos_cpp::kOperacionRecibida));
    FijeReglaMantenimiento("custodia", "sp_cambio_INT_CLIENTE_RECIBO_I", traspasos_directos_cpp::GrabeCliente(traspasos_directos_cpp::kOperacionRecibida));
    FijeReglaMantenimiento("custodia", "sp_baja_INT_CLIENTE_RECIBO_INT", traspasos_directos_cpp::BorreCliente(traspasos_directos_cpp::kOperacionRecibida));
    FijeReglaMantenimiento("custodia", "sp_alta_INT_CLIENTE_REC_REG", traspasos_directos_cpp::GrabeCliente(traspasos_directos_cpp::kTituloRecibido));
    FijeReglaMantenimiento("custodia", "sp_cambio_INT_CLIENTE_REC_REG", traspasos_directos_cpp::GrabeCliente(traspasos_directos_cpp::kTituloRecibido));
    FijeReglaMantenimiento("custodia", "sp_baja_INT_CLIENTE_REC_REG", traspasos_directos_cpp::BorreCliente(traspasos_directos_cpp::kTituloRecibido));
    // The generic names cut at 30 characters write the same tables: the same rules.
    FijeReglaMantenimiento("custodia", "sp_cambio_INT_DETALLE_TRASPASO", traspasos_directos_cpp::GrabeOperacion);
    FijeReglaMantenimiento("custodia", "sp_baja_INT_DETALLE_TRASPASO_I", traspasos_directos_cpp::BorreDetalle);
    FijeReglaMantenimiento("custodia", "sp_alta_INT_DETALLE_TRASPASO_R", traspasos_directos_cpp::GrabeTitulo);
    FijeReglaMantenimiento("custodia", "sp_baja_INT_DETALLE_TRASPASO_R", traspasos_directos_cpp::BorreDetalle);
    FijeReglaMantenimiento("custodia", "sp_alta_INT_CLIENTE_RECIBO_REG", traspasos_directos_cpp::GrabeCliente(traspasos_directos_cpp::kTituloRecibido));
    FijeReglaMantenimiento("custodia", "sp_cambio_INT_CLIENTE_RECIBO_R", traspasos_directos_cpp::GrabeCliente(traspasos_directos_cpp::kTituloRecibido));
    FijeReglaMantenimiento("custodia", "sp_baja_INT_CLIENTE_RECIBO_REG", traspasos_directos_cpp::BorreCliente(traspasos_directos_cpp::kTituloRecibido));
    // All arguments are optional; with none given the report covers every transfer that has
    // detail.
    traspasos_directos_cpp::RegistreProcedimiento("custodia", "sp_INT_InformeTraDir",
                          {P::Opcional("@nem_dep"), P::Opcional("@nem_suc"), P::Opcional("@numero_desde"),
                           P::Opcional("@numero_hasta"), P::Opcional("@fecha_desde"), P::Opcional("@fecha_hasta"),
                           P::Opcional("@posicion")},
                          traspasos_directos_cpp::InformeTraspasos);
  });
}

}  // namespace procedimientos
