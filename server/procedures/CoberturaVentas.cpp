/*
 * Assigns a seller's operations to its sales, ties repurchases to sales of positions, and reverses
 * distributed maturities, each as a stored procedure of custodia. Most sale procedures load the
 * sale with LeaVenta, ask a Motivo function for a reason to refuse (an empty text means go ahead)
 * and only then write. The state they share is in the tables: INT_ASIGNACION_VENTA holds what each
 * line or position gives, and asignado in INT_OPERACION_VENTA must stay the sum of those
 * conversions, so whatever changes one changes the other. Arguments reach the SQL as variables of
 * the context, which is why @venta has to be set before a sale is read.
 */
#include "server/procedures/CoberturaVentas.h"

#include <algorithm>
#include <mutex>
#include <string>
#include <vector>

#include "server/Servidor.h"
#include "server/procedures/DisponibleInternacional.h"
#include "server/procedures/EmpresaLogin.h"
#include "server/procedures/MontosPositivos.h"
#include "server/procedures/Parametros.h"

namespace procedimientos {
namespace cobertura_ventas_cpp {

using servidor::ContextoProc;
using servidor::ParametroProc;
using servidor::RegistreProcedimiento;

using Filas = std::vector<std::vector<std::string>>;

// Line ends are cut only at the back and blanks at both sides, so that padded codes compare equal
// with C++'s own ==.
std::string Recorte(std::string s) {
  while (!s.empty() && (s.back() == ' ' || s.back() == '\r' || s.back() == '\n')) s.pop_back();
  while (!s.empty() && s.front() == ' ') s.erase(0, 1);
  return s;
}

// A null argument and a blank one both come back empty; callers that must tell them apart ask
// c.Arg directly, as EliminaOperacion does.
std::string Arg(ContextoProc& c, const char* nombre) {
  const auto& v = c.Arg(nombre);
  return v.EsNulo() ? std::string() : Recorte(v.Texto());
}

// A refusal of the booking procedures: a message the client's error control sees, and a row.
void Rechace(ContextoProc& c, const std::string& texto) {
  c.Mensaje(50000, 16, texto);
  c.Devuelva({"resultado", "mensaje"}, {{"-1", texto}});
}

void Responda(ContextoProc& c, const char* codigo, const std::string& texto) {
  c.Devuelva({"resultado", "mensaje"}, {{codigo, texto}});
}

// These results carry positional names, c1 to cn: what a column means depends on its place, so one
// added in the middle would move all that follow.
std::vector<std::string> Columnas(int n) {
  std::vector<std::string> r;
  for (int i = 1; i <= n; ++i) r.push_back("c" + std::to_string(i));
  return r;
}

// The sale with its assignment conditions; columns as Venta reads them.
struct Venta {
  // Stays false both when no sale matches and when the query fails; the other fields are then
  // empty, so it is checked before they are used.
  bool existe = false;
  std::string origen, emisor, instrumento, estado, facial, vencimiento, asignado, tipo, dep, suc, valor, tasa,
      periodicidad, pago, premio, fueraHorario, tipoCambio, asignaciones;
};

// A read's sale is one its seller or buyer reads (FijeLecturaPropia): another participant's is a
// sale nobody has.
Venta LeaVenta(ContextoProc& c, bool lectura = false) {
  // Goes before the query, because the condition added to a read uses @_lee; where that variable
  // is null the condition lets every sale through.
  if (lectura) FijeLecturaPropia(c);
  // The left join keeps a sale that has no row of conditions: it reads as premium 0, 'N' for out
  // of hours and an exchange rate of 1, which leaves amounts as they are when Asigne divides by
  // it.
  auto r = c.Consulte(
      "select v.origen, v.nem_emi, v.nem_ins, v.estado, v.facial, convert(char(10), v.fecha_vencim, 103), "
      "v.asignado, v.tipo_operacion, v.nem_dep, v.nem_suc, convert(char(10), v.fecha_cumplimiento, 103), v.tasa, "
      "v.periodicidad, isnull(convert(char(10), v.fecha_pago, 103), '01/01/1900'), isnull(k.premio, 0), "
      "isnull(k.fuera_horario, 'N'), isnull(k.tipo_cambio, 1), "
      "(select count(*) from custodia..INT_ASIGNACION_VENTA a where a.venta = v.venta) "
      "from custodia..INT_OPERACION_VENTA v left join custodia..INT_VENTA_CONDICION k on k.venta = v.venta "
      "where v.venta = @venta" +
      std::string(lectura ? " and (@_lee is null or v.nem_dep = @_lee or v.pue_com = @_lee)" : ""));
  Venta v;
  if (!r.ok || r.Filas() == 0) return v;
  // The targets follow the select list one by one, so a new column means changing the select, this
  // array and the 18 of the loop together. Note that tipo takes tipo_operacion and valor takes
  // fecha_cumplimiento.
  std::string* campos[] = {&v.origen, &v.emisor,  &v.instrumento, &v.estado,       &v.facial,
                           &v.vencimiento, &v.asignado, &v.tipo, &v.dep, &v.suc, &v.valor, &v.tasa,
                           &v.periodicidad, &v.pago, &v.premio, &v.fueraHorario, &v.tipoCambio,
                           &v.asignaciones};
  for (int i = 0; i < 18; ++i) *campos[i] = Recorte(r.Valor(0, i));
  v.existe = true;
  return v;
}

// 0 international debt or shares not yet assigned, -2 once assigned, -1 regional, -3 local.
std::string Fuente(const Venta& v) {
  // The origin is looked at first, so a regional or local sale keeps its code even when it has
  // assignments; only the others change from 0 to -2.
  if (v.origen == "REG") return "-1";
  if (v.origen == "LOC") return "-3";
  return v.asignaciones == "0" ? "0" : "-2";
}

// The sale's header row, then one row per assignment (operation, client and holding), laid out by
// the sale's source; a caller that names a depositant sees only its own sales.
void OperacionesVendidas(ContextoProc& c) {
  const Venta v = LeaVenta(c, true);
  const std::string dep = Arg(c, "@nem_dep"), suc = Arg(c, "@nem_suc");
  // With no depositant named there is no check of ownership here beyond the one LeaVenta makes.
  // Once one is named the branch has to match as well. A sale of somebody else gets the same empty
  // result as one that does not exist.
  if (!v.existe || (!dep.empty() && (dep != v.dep || suc != v.suc))) {
    c.Devuelva(Columnas(26), {});
    return;
  }
  const std::string fuente = Fuente(v);
  const bool regional = fuente == "-1";
  std::vector<std::string> cab(26);
  cab[0] = fuente;
  cab[1] = Arg(c, "@venta");
  cab[3] = v.emisor;
  cab[4] = v.instrumento;
  cab[5] = v.estado;
  // A regional sale puts the exchange rate in this column and moves the face value and the
  // maturity one place to the right. The assignment rows below shift their amount in the same way,
  // so both have to change together.
  cab[6] = regional ? v.tipoCambio : v.facial;
  cab[7] = regional ? v.facial : v.vencimiento;
  cab[8] = regional ? v.vencimiento : "";
  cab[9] = v.asignado;
  cab[15] = v.tipo;
  cab[16] = v.dep;
  cab[17] = v.suc;
  cab[18] = v.valor;
  cab[21] = v.tasa;
  cab[22] = v.periodicidad;
  cab[23] = v.pago;
  cab[24] = v.premio;
  cab[25] = v.fueraHorario == "S" ? "S" : "N";
  Filas filas{cab};
  // The lines of one operation are added up per client, issue, custodian and account, since
  // con_ope is not among the grouped columns: two lines of 1000 and 500 for the same client come
  // out as one row of 1500.
  auto a = c.Consulte(
      "select a.operacion, a.cod_cta + a.cod_sub, sum(a.monto), sum(a.conversion), a.nem_emi, a.nem_ins, a.cod_emi, "
      "a.cod_custodio, a.num_cuenta from custodia..INT_ASIGNACION_VENTA a where a.venta = @venta "
      "group by a.operacion, a.cod_cta, a.cod_sub, a.nem_emi, a.nem_ins, a.cod_emi, a.cod_custodio, a.num_cuenta "
      "order by a.operacion, a.cod_cta, a.cod_sub");
  // On a failed query nothing is returned, not even the header, which would otherwise pass for a
  // sale with no assignments.
  if (!a.ok) return;
  for (std::size_t f = 0; f < a.Filas(); ++f) {
    std::vector<std::string> r(26);
    r[0] = fuente;
    r[1] = a.Valor(f, 0);
    r[2] = a.Valor(f, 1);
    r[6] = regional ? v.tipoCambio : a.Valor(f, 2);
    r[7] = regional ? a.Valor(f, 2) : "";
    r[9] = regional ? a.Valor(f, 3) : "";
    // Columns 4 to 8 of the query (issuer, instrument, issue, custodian and account) land in 10 to
    // 14, with nulls as empty texts.
    for (int k = 0; k < 5; ++k) r[10 + k] = a.EsNulo(f, 4 + k) ? "" : a.Valor(f, 4 + k);
    filas.push_back(std::move(r));
  }
  c.Devuelva(Columnas(26), std::move(filas));
}

// What may serve a sale: a line of an original operation or a position of the seller, in the
// sale's issue, while the sale is pending.
std::string MotivoRechazo(ContextoProc& c, const Venta& v) {
  // Gives the first reason that applies, or an empty text when the operation may serve the sale.
  // The existence of the sale is tested first because the later tests compare its fields.
  const std::string venta = Arg(c, "@venta"), op = Arg(c, "@operacion");
  if (!v.existe) return "La venta [" + venta + "] no existe";
  if (v.estado != "P") return "La venta [" + venta + "] ya está cerrada";
  if (Arg(c, "@depositante") != v.dep || Arg(c, "@sucursal") != v.suc)
    return "La venta [" + venta + "] no es del depositante";
  // The two counts are added, so one match in either table is enough; the issue is compared by
  // issuer and instrument. If the sale is gone the outer select has no row, which is refused as
  // well.
  auto r = c.Consulte(
      "select (select count(*) from custodia..INT_LINEA_ORIGINAL l where l.operacion = @operacion and "
      "l.nem_dep = @depositante and l.nem_suc = @sucursal and l.nem_emi = v.nem_emi and l.nem_ins = v.nem_ins) + "
      "(select count(*) from custodia..INT_CUSTODIA p where p.operacion = @operacion and p.nem_dep = @depositante "
      "and p.nem_suc = @sucursal and p.nem_emi = v.nem_emi and p.nem_ins = v.nem_ins) "
      "from custodia..INT_OPERACION_VENTA v where v.venta = @venta");
  if (!r.ok || r.Filas() == 0 || r.Valor(0, 0) == "0")
    return "La operación [" + op + "] no es del vendedor o no es del instrumento de la venta";
  return "";
}

// Uses the same reasons as Asigne, so a client can ask beforehand. The refusal here is just a row
// with "1"; no server message is raised.
void ValidaCompraVenta(ContextoProc& c) {
  const std::string motivo = MotivoRechazo(c, LeaVenta(c, true));
  if (motivo.empty()) Responda(c, "0", "");
  else Responda(c, "1", motivo);
}

// The operation's lines with what each already gives to the sale, in the sale's terms.
void TitulosVendidos(ContextoProc& c) {
  // The left join keeps the lines that give nothing yet, with zeros in place of the assignment. It
  // matches on con_ope too, so an assignment made from a position (con_ope 0) does not show up on
  // a line with a consecutive of its own. A null account or subaccount lifts its filter.
  c.DevuelvaConsulta(
      "select l.num_titulo, l.cod_cta + l.cod_sub, l.monto, isnull(a.monto, 0), "
      "isnull((select k.tipo_cambio from custodia..INT_VENTA_CONDICION k where k.venta = @venta), 1), "
      "isnull(a.conversion, 0), l.con_ope, isnull(a.titulos, 0), l.titulos "
      "from custodia..INT_LINEA_ORIGINAL l left join custodia..INT_ASIGNACION_VENTA a on a.venta = @venta and "
      "a.operacion = l.operacion and a.cod_cta = l.cod_cta and a.cod_sub = l.cod_sub and a.con_ope = l.con_ope "
      "where l.operacion = @operacion and l.nem_dep = @depositante and l.nem_suc = @sucursal "
      "and (@cuenta is null or l.cod_cta = @cuenta) and (@subcuenta is null or l.cod_sub = @subcuenta) "
      "order by l.con_ope");
}

void SaldoVenta(ContextoProc& c) {
  // The balance is in the sale's own terms, since asignado adds up conversions and not the amounts
  // taken from the operations.
  c.DevuelvaConsulta(
      "select facial - asignado, estado from custodia..INT_OPERACION_VENTA where venta = @venta and "
      "nem_dep = @depositante and nem_suc = @sucursal");
}

void OfertaCompleta(ContextoProc& c) {
  // Conversions are rounded to the cent, so a sale rarely closes exactly. With a face of 1000.00,
  // 999.95 assigned leaves 0.05 and answers 'S', while 999.90 leaves 0.10 and answers 'N'. Asigne
  // allows the same 0.06 beyond the face, hence the abs.
  c.DevuelvaConsulta(
      "select venta, case when abs(facial - asignado) <= 0.06 then 'S' else 'N' end "
      "from custodia..INT_OPERACION_VENTA where venta = @venta and nem_dep = @depositante and nem_suc = @sucursal");
}

// The clients of the seller's operation with what each may still give.
void TraigaClientes(ContextoProc& c) {
  // One expression serves both as the column shown and as the filter, so a client is listed
  // exactly when the figure beside it is above zero.
  const std::string saldo = SqlDisponible(TenenciaInternacional::Posicion);
  c.DevuelvaConsulta(
      "select p.cod_cta + p.cod_sub, k.des_cta, p.cod_custodio, p.num_cuenta, " + saldo +
      ", p.nem_emi, p.nem_ins, p.cod_emi from custodia..INT_CUSTODIA p left join marbo..CECUENTA k on "
      "k.nem_dep = p.nem_dep and k.nem_suc = p.nem_suc and k.cod_cta = p.cod_cta and k.cod_sub = p.cod_sub "
      "where p.operacion = @operacion and p.nem_dep = @depositante and p.nem_suc = @sucursal and " +
      saldo + " > 0 order by p.cod_cta, p.cod_sub");
}

long long Consecutivo(ContextoProc& c, const char* nombre) { return c.Arg(nombre).Entero(); }

// Above zero, read exactly; none for a null, a text that is no number, zero or below.
std::optional<NumeroExacto> Positivo(const ContextoProc& c, const char* argumento) {
  const auto monto = MontoArgumento(c, argumento);
  if (!monto || monto->Negativo() || monto->EsCero()) return std::nullopt;
  return monto;
}

// Whether @monto fits what the line (a consecutive) or the seller's position (0) has available,
// what this sale already took of it (`propio`) given back.
bool CabeEnLoDisponible(ContextoProc& c, long long conOpe, const std::string& propio) {
  // The consecutive decides which holding is asked: above 0 it is that line of the original
  // operation, otherwise the seller's whole position in the operation for the client.
  const auto disponible =
      conOpe > 0 ? Disponible(c, TenenciaInternacional::LineaOriginal,
                              "l.operacion = @operacion and l.con_ope = " + std::to_string(conOpe) +
                                  " and l.cod_cta = @cuenta and l.cod_sub = @subcuenta")
                 : Disponible(c, TenenciaInternacional::Posicion,
                              "p.operacion = @operacion and p.nem_dep = @depositante and p.nem_suc = @sucursal and "
                              "p.cod_cta = @cuenta and p.cod_sub = @subcuenta");
  // The request is brought to two decimals before comparing, and equality passes. With 400.00
  // available and 100.00 already taken by this sale, 500.00 fits and 500.01 does not. A figure
  // that cannot be read on either side counts as not fitting.
  const auto pedido = Positivo(c, "@monto");
  return disponible && pedido &&
         !(*disponible + NumeroExacto::Lea(propio).value_or(NumeroExacto()) < pedido->AEscala(2));
}

// Books (or replaces) what one line or position gives to the sale, keeping the sale's assigned
// amount in step; refuses beyond what the line holds or the sale still lacks.
void Asigne(ContextoProc& c, long long conOpe, const std::string& titulos) {
  // Everything is tested before the first write. The sale is read without the restriction for
  // reads, so ownership rests on MotivoRechazo, which compares the depositant and branch given
  // with the sale's.
  const Venta v = LeaVenta(c);
  std::string motivo = MotivoRechazo(c, v);
  if (!motivo.empty()) return Rechace(c, motivo);
  const auto monto = Positivo(c, "@monto");
  if (!monto) return Rechace(c, "El monto a asignar debe ser mayor que cero");
  // This key identifies one assignment and is used by the read, the delete and the update below.
  // It includes con_ope, so booking one line again replaces that line and leaves the client's
  // others alone.
  const std::string llave = " where venta = @venta and operacion = @operacion and cod_cta = @cuenta and "
                            "cod_sub = @subcuenta and con_ope = " + std::to_string(conOpe);
  // Two different measures: the conversion is in the sale's terms and corrects asignado, the
  // amount is in the operation's terms and is given back to what it has available. On a first
  // booking both are 0, so replacing and adding follow the same path.
  auto previo = c.Consulte("select isnull(sum(conversion), 0), isnull(sum(monto), 0) from custodia..INT_ASIGNACION_VENTA" +
                           llave);
  if (!previo.ok) return;
  const std::string anterior = previo.Valor(0, 0);
  if (!CabeEnLoDisponible(c, conOpe, previo.Valor(0, 1)))
    return Rechace(c, "El monto escogido excede lo disponible de la operación [" + Arg(c, "@operacion") + "]");
  // What is booked in the sale's terms, to the cent (of the amount as it is kept); conversions
  // round, so a sale counts as covered up to 0.06 beyond its face value. A zero exchange rate
  // converts to no end.
  const auto conversion = monto->AEscala(2).Divida(MontoGuardado(v.tipoCambio), 2);
  const NumeroExacto tolerancia = NumeroExacto::DeEntero(6).EntreDiezALa(2);
  // What this line gave before is taken out first, so that a replacement is not counted twice.
  // With a face of 1000.00, 900.00 assigned and 200.00 of it from this line, a new conversion of
  // 300.06 is accepted and 300.07 refused.
  if (!conversion ||
      MontoGuardado(v.facial) + tolerancia < MontoGuardado(v.asignado) - MontoGuardado(anterior) + *conversion)
    return Rechace(c, "La asignación excede el saldo de la venta [" + Arg(c, "@venta") + "]");
  // Each statement runs only if the one before it succeeded. The update comes last because it adds
  // the conversion as the table now holds it; 900.00 assigned, 200.00 before and 300.00 now leave
  // 1000.00.
  c.Ejecute("delete custodia..INT_ASIGNACION_VENTA" + llave) &&
      c.Ejecute("insert into custodia..INT_ASIGNACION_VENTA (venta, operacion, cod_cta, cod_sub, con_ope, "
                "cod_custodio, num_cuenta, nem_emi, nem_ins, cod_emi, monto, titulos, conversion, usuario) "
                "select @venta, @operacion, @cuenta, @subcuenta, " + std::to_string(conOpe) +
                ", @cod_custodio, @num_cuenta, @emisor, @instrumento, @serie, @monto, " + titulos + ", " +
                conversion->Texto(2) + ", @usuario") &&
      c.Ejecute("update custodia..INT_OPERACION_VENTA set asignado = asignado - " + anterior +
                " + (select conversion from custodia..INT_ASIGNACION_VENTA" + llave + ") where venta = @venta");
}

// The consecutive and the number of titles go into the SQL text, and both pass through an integer
// first. A consecutive of 0 books against the position instead of a line.
void AsignaOperacion(ContextoProc& c) {
  const auto& t = c.Arg("@can_tit");
  Asigne(c, Consecutivo(c, "@con_ope"), std::to_string(t.Entero()));
}

// A single title is the same booking with @conse as the consecutive and a count of 1.
void AsignaTitulo(ContextoProc& c) { Asigne(c, Consecutivo(c, "@conse"), "1"); }

// Removes the assignments of one operation and client (one line when a consecutive is named),
// giving their converted amount back to the sale's balance.
bool Quite(ContextoProc& c, const std::string& consecutivo, std::string& motivo) {
  // A false result has two meanings: with motivo filled in, a refusal to pass on; with motivo
  // empty, a failed statement, for which the callers add no answer of their own.
  const Venta v = LeaVenta(c);
  const std::string venta = Arg(c, "@venta"), op = Arg(c, "@operacion");
  if (!v.existe) motivo = "La venta [" + venta + "] no existe";
  else if (v.estado != "P") motivo = "La venta [" + venta + "] ya está cerrada";
  if (!motivo.empty()) return false;
  // Without a consecutive the key covers whatever the operation gives for this client, lines and
  // position alike.
  const std::string llave = " where venta = @venta and operacion = @operacion and cod_cta = @cuenta and "
                            "cod_sub = @subcuenta" + (consecutivo.empty() ? "" : " and con_ope = " + consecutivo);
  // The sum is read before the delete, since afterwards there is nothing left to tell how much
  // goes back to the sale. The count separates no assignment at all from assignments that add up
  // to zero.
  auto r = c.Consulte("select count(*), isnull(sum(conversion), 0) from custodia..INT_ASIGNACION_VENTA" + llave);
  if (!r.ok) return false;
  if (r.Valor(0, 0) == "0") {
    motivo = "La operación [" + op + "] no está asignada a la venta [" + venta + "]";
    return false;
  }
  return c.Ejecute("delete custodia..INT_ASIGNACION_VENTA" + llave) &&
         c.Ejecute("update custodia..INT_OPERACION_VENTA set asignado = asignado - " + r.Valor(0, 1) +
                   " where venta = @venta");
}

void EliminaOperacion(ContextoProc& c) {
  // Null and 0 differ here: null removes all the client's assignments of the operation, while 0
  // removes just the one made from the position.
  const auto& con = c.Arg("@con_ope");
  std::string motivo;
  if (Quite(c, con.EsNulo() ? "" : std::to_string(Consecutivo(c, "@con_ope")), motivo)) Responda(c, "0", "");
  else if (!motivo.empty()) Responda(c, "1", motivo);
}

// Sends no row on success, and a refusal goes through Rechace, with a server message and "-1",
// where EliminaOperacion answers a plain row with "1".
void EliminaTitulo(ContextoProc& c) {
  std::string motivo;
  if (!Quite(c, std::to_string(Consecutivo(c, "@conse")), motivo) && !motivo.empty()) Rechace(c, motivo);
}

// --- sales of repurchase positions ---

// "000" pending, "005" pending with a registered position, "007" fulfilled.
std::string EstadoPosicion(const Venta& v, bool registrada) {
  // Fulfilment wins over registration: a sale in state 'L' is "007" whether or not it has a
  // position.
  if (v.estado == "L") return "007";
  return registrada ? "005" : "000";
}

// A sale of another depositant gets the same words as a missing one. The branch counts only when
// it is given, whereas OperacionesVendidas compares it whenever a depositant is named.
std::string MotivoVentaPosicion(ContextoProc& c, const Venta& v, const char* argVenta) {
  const std::string venta = Arg(c, argVenta), dep = Arg(c, "@nem_dep"), suc = Arg(c, "@nem_suc");
  if (!v.existe || (!dep.empty() && (dep != v.dep || (!suc.empty() && suc != v.suc))))
    return "Venta de posición [" + venta + "] no existe";
  if (v.tipo != "V") return "Operación [" + venta + "] no es una venta de posición";
  return "";
}

// LeaVenta's query looks for @venta, but some of these procedures receive the number as
// @venta_pos; copying the trimmed argument there lets them share that query.
Venta LeaVentaPosicion(ContextoProc& c, const char* argVenta, bool lectura = false) {
  c.FijeVariable("@venta", servidor::Valor::DeTexto(Arg(c, argVenta)));
  return LeaVenta(c, lectura);
}

// First row by the relation (0 none yet, 1 registered), then the repurchase's clients with the
// face value each gives, taken in order until the registered amount is covered.
void BusqueVentaPosicion(ContextoProc& c) {
  const Venta v = LeaVentaPosicion(c, "@venta", true);
  const std::string motivo = MotivoVentaPosicion(c, v, "@venta");
  // "-2" tells the caller that the sale exists but its type is not 'V'; other refusals are "-1".
  if (!motivo.empty()) return Responda(c, v.existe && v.tipo != "V" ? "-2" : "-1", motivo);
  c.FijeVariable("@nem_ins_venta", servidor::Valor::DeTexto(v.instrumento));
  // The inner join asks for the repurchase too, so a registration whose repurchase has no row is
  // presented as if there were none.
  auto p = c.Consulte(
      "select p.operacion, p.facial, r.transado_plazo from custodia..INT_VENTA_POSICION p join "
      "custodia..INT_RECOMPRA_POSICION r on r.operacion = p.operacion where p.venta_pos = @venta");
  auto moneda = c.Consulte("select mon_ins from marbo..CEINSTRU where nem_ins = @nem_ins_venta");
  if (!p.ok || !moneda.ok) return;
  const std::string mon = Recorte(moneda.Valor(0, 0));
  if (p.Filas() == 0) {
    // This row has 11 columns in an order of its own, with the face value where the registered
    // layout has the instrument. The caller has to read the first column before interpreting the
    // rest.
    c.Devuelva(Columnas(11), {{"0", v.dep, v.suc, v.facial, EstadoPosicion(v, false), v.vencimiento, v.valor, "",
                               mon, v.instrumento, v.emisor}});
    return;
  }
  const std::string operacion = Recorte(p.Valor(0, 0));
  Filas filas{{"1", v.dep, v.suc, v.instrumento, operacion, v.emisor, v.facial, p.Valor(0, 2), p.Valor(0, 1),
               EstadoPosicion(v, true), v.vencimiento, v.valor, "", mon}};
  // The header fills 14 places and the client rows use up to the nineteenth; it is widened so that
  // all rows have the same width.
  filas[0].resize(19);
  c.FijeVariable("@recompra", servidor::Valor::DeTexto(operacion));
  auto clientes = c.Consulte(
      "select cod_cta + cod_sub, facial from custodia..INT_CLIENTE_RECOMPRA where operacion = @recompra "
      "order by cod_cta, cod_sub");
  if (!clientes.ok) return;
  // Starts at the amount registered for the sale, which may be less than the repurchase's face
  // value, and goes down as clients are taken.
  NumeroExacto resto = MontoGuardado(p.Valor(0, 1));
  for (std::size_t f = 0; f < clientes.Filas(); ++f) {
    const NumeroExacto facial = MontoGuardado(clientes.Valor(f, 1));
    // With 500.00 registered and clients of 300.00, 400.00 and 100.00, they give 300.00, 200.00
    // and 0.00. Clients reached after the amount is covered are still listed, with zero. The order
    // by account and subaccount makes the split the same on each call.
    const NumeroExacto toma = NumeroExacto() < resto ? std::min(resto, facial) : NumeroExacto();
    resto = resto - toma;
    std::vector<std::string> r(19);
    r[14] = clientes.Valor(f, 0);
    r[16] = clientes.Valor(f, 1);
    r[18] = toma.Texto(2);
    filas.push_back(std::move(r));
  }
  c.Devuelva(Columnas(19), std::move(filas));
}

// The repurchase must be the depositant's and of the sale's issue.
std::string MotivoRecompra(ContextoProc& c, const Venta& v) {
  const std::string op = Arg(c, "@operacion");
  // Reads the repurchase named by @operacion. A failed query gives the same reason as a missing
  // row, so the caller never goes on without having seen the repurchase.
  auto r = c.Consulte("select nem_dep, nem_suc, nem_emi, nem_ins, facial from custodia..INT_RECOMPRA_POSICION "
                      "where operacion = @operacion");
  if (!r.ok || r.Filas() == 0) return "Operación [" + op + "] no es una recompra \"a hoy\" registrada";
  if (Recorte(r.Valor(0, 0)) != v.dep || Recorte(r.Valor(0, 1)) != v.suc)
    return "La recompra [" + op + "] no pertenece al depositante de la venta";
  if (Recorte(r.Valor(0, 2)) != v.emisor || Recorte(r.Valor(0, 3)) != v.instrumento)
    return "La recompra [" + op + "] no es del instrumento de la venta";
  return "";
}

// A dry check that writes nothing: it gives the reason for a refusal, or the repurchase with its
// clients. It does not look at whether the sale is still pending or at how much is left;
// RegistreVentaPosicion does both.
void ValideOpVentaPos(ContextoProc& c) {
  const Venta v = LeaVentaPosicion(c, "@venta", true);
  std::string motivo = MotivoVentaPosicion(c, v, "@venta");
  if (motivo.empty()) motivo = MotivoRecompra(c, v);
  if (!motivo.empty()) return Responda(c, "-1", motivo);
  auto r = c.Consulte("select transado_plazo, nem_emi, nem_ins, facial from custodia..INT_RECOMPRA_POSICION "
                      "where operacion = @operacion");
  auto clientes = c.Consulte("select cod_cta + cod_sub, facial, transado from custodia..INT_CLIENTE_RECOMPRA "
                             "where operacion = @operacion order by cod_cta, cod_sub");
  if (!r.ok || !clientes.ok) return;
  // The first row carries the code 0 and the repurchase's own data. The client rows leave the
  // first two columns empty, which is how a reader tells them apart.
  Filas filas{{"0", r.Valor(0, 0), Recorte(r.Valor(0, 1)), Recorte(r.Valor(0, 2)), r.Valor(0, 3)}};
  for (std::size_t f = 0; f < clientes.Filas(); ++f)
    filas.push_back({"", "", clientes.Valor(f, 0), clientes.Valor(f, 1), clientes.Valor(f, 2)});
  c.Devuelva(Columnas(5), std::move(filas));
}

// What the repurchase still has for this sale (its own registration given back), or why not.
std::string ExcesoDeRecompra(ContextoProc& c) {
  // The registration of this same sale is added back because it will be replaced: with 300.00
  // available and 200.00 of its own, up to 500.00 may be asked. What the sale has registered on
  // another repurchase is not counted.
  const auto disponible = Disponible(c, TenenciaInternacional::Recompra, "r.operacion = @operacion");
  const auto propio = NumeroExacto::Lea(PrimerValor(
      c, "select isnull(sum(facial), 0) from custodia..INT_VENTA_POSICION where venta_pos = @venta_pos and "
         "operacion = @operacion"));
  const auto pedido = Positivo(c, "@facial");
  if (!disponible || !pedido) return "El facial asignado debe ser mayor que cero y no exceder el de la recompra";
  const NumeroExacto libre = *disponible + propio.value_or(NumeroExacto());
  if (libre < pedido->AEscala(2)) return TextoExcedeDisponible("la recompra " + Arg(c, "@operacion"), libre);
  return "";
}

// The checks run in order and the first reason found is kept, since each later one is skipped once
// motivo has a text. The answer is a single column, blank when the registration was made.
void RegistreVentaPosicion(ContextoProc& c) {
  const Venta v = LeaVentaPosicion(c, "@venta_pos");
  std::string motivo = MotivoVentaPosicion(c, v, "@venta_pos");
  if (motivo.empty()) motivo = MotivoRecompra(c, v);
  if (motivo.empty() && v.estado != "P") motivo = "La venta de posición ya fue cumplida";
  const auto facial = Positivo(c, "@facial");
  if (motivo.empty()) {
    // The face value of the repurchase is the outer limit; what other uses have left of it is
    // asked afterwards, in ExcesoDeRecompra.
    auto r = c.Consulte("select facial from custodia..INT_RECOMPRA_POSICION where operacion = @operacion");
    if (!r.ok) return;
    // Compared as it is stored, to the cent.
    if (!facial || MontoGuardado(r.Valor(0, 0)) < facial->AEscala(2))
      motivo = "El facial asignado debe ser mayor que cero y no exceder el de la recompra";
    else
      motivo = ExcesoDeRecompra(c);
  }
  if (!motivo.empty()) return c.Devuelva({"mensaje"}, {{motivo}});
  // The delete goes by sale alone, so a sale ends up with one registered repurchase, and
  // registering another one replaces it.
  if (c.Ejecute("delete custodia..INT_VENTA_POSICION where venta_pos = @venta_pos") &&
      c.Ejecute("insert into custodia..INT_VENTA_POSICION (venta_pos, operacion, facial, usuario) "
                "values (@venta_pos, @operacion, @facial, @usuario)"))
    c.Devuelva({"mensaje"}, {{""}});
}

void ElimineVentaPosicion(ContextoProc& c) {
  // The pair must exist before anything is removed, so naming the wrong repurchase leaves the
  // sale's registration in place. The delete can then go by sale alone, because
  // RegistreVentaPosicion leaves one row for each.
  auto r = c.Consulte("select count(*) from custodia..INT_VENTA_POSICION where venta_pos = @venta_pos and "
                      "operacion = @operacion");
  if (!r.ok) return;
  if (r.Valor(0, 0) == "0")
    return c.Devuelva({"mensaje"}, {{"No existe relación entre la venta [" + Arg(c, "@venta_pos") +
                                     "] y la recompra [" + Arg(c, "@operacion") + "]"}});
  if (c.Ejecute("delete custodia..INT_VENTA_POSICION where venta_pos = @venta_pos")) c.Devuelva({"mensaje"}, {{""}});
}

// --- distributed maturities ---

void VencimPorReversar(ContextoProc& c) {
  // Lists the maturities in state 'D', the same state ReversaVencimientos asks for. The maturity
  // date goes out as dd/mm/yyyy and the payment date as yyyymmdd.
  c.DevuelvaConsulta(
      "select num_isi, interes, amortizacion, cargo, neto, convert(char(10), fecha_vencim, 103), nem_emi, nem_ins, "
      "convert(char(8), fecha_pago, 112) from custodia..INT_VENCIMIENTO_DISTRIBUIDO where estado = 'D' "
      "order by fecha_vencim, num_isi");
}

void ReversaVencimientos(ContextoProc& c) {
  // One text for the read and the update, so that both reach the same rows. It starts at the from
  // clause, and the update cuts it at " where" because it names the table itself.
  const std::string llave =
      " from custodia..INT_VENCIMIENTO_DISTRIBUIDO where num_isi = @serie and nem_emi = @emisor and "
      "nem_ins = @instrumento and fecha_vencim = convert(datetime, @fecha_vencimiento) and estado = 'D'";
  auto r = c.Consulte("select impedimento" + llave);
  if (!r.ok) return;
  if (r.Filas() == 0)
    return Responda(c, "-1", "No hay vencimiento distribuido de la emisión " + Arg(c, "@serie") + " a esa fecha");
  // A value in impedimento stops the reversal, and its text is what the caller gets as the reason.
  if (!r.EsNulo(0, 0)) return Responda(c, "-1", r.Valor(0, 0));
  // State 'R' takes the row out of the 'D' ones, so a second reversal of the same maturity finds
  // nothing and is answered with "-1".
  if (c.Ejecute("update custodia..INT_VENCIMIENTO_DISTRIBUIDO set estado = 'R'" + llave.substr(llave.find(" where"))))
    Responda(c, "0", "");
}

}  // namespace cobertura_ventas_cpp

void RegistreCoberturaVentas() {
  // However many times or from however many threads this is called, the procedures are registered
  // once.
  static std::once_flag una;
  std::call_once(una, [] {
    using P = cobertura_ventas_cpp::ParametroProc;
    const auto req = [](std::initializer_list<const char*> nombres) {
      std::vector<cobertura_ventas_cpp::ParametroProc> r;
      for (const char* n : nombres) r.push_back(P::Requerido(n));
      return r;
    };
    // Takes the list by value and returns the extended copy, so a shared base such as asigna or
    // titulo is not altered by the registrations that add to it.
    const auto opc = [](std::vector<cobertura_ventas_cpp::ParametroProc> r, std::initializer_list<const char*> nombres) {
      for (const char* n : nombres) r.push_back(P::Opcional(n));
      return r;
    };
    // Arguments that come along with the booking calls; of these, the assignment's insert stores
    // @usuario.
    const auto traza = {"@usuario", "@proceso", "@sistema", "@empresa"};
    cobertura_ventas_cpp::RegistreProcedimiento("custodia", "sp_INT_OperacionesVendidas", opc(req({"@venta"}), {"@nem_dep", "@nem_suc"}),
                          cobertura_ventas_cpp::OperacionesVendidas);
    cobertura_ventas_cpp::RegistreProcedimiento("custodia", "sp_INT_ValidaCompraVenta",
                          opc(req({"@operacion", "@depositante", "@sucursal", "@venta"}), {"@llamada", "@avisar"}),
                          cobertura_ventas_cpp::ValidaCompraVenta);
    cobertura_ventas_cpp::RegistreProcedimiento("custodia", "sp_INT_TitulosVendidos",
                          opc(req({"@venta", "@operacion", "@depositante", "@sucursal"}), {"@cuenta", "@subcuenta"}),
                          cobertura_ventas_cpp::TitulosVendidos);
    cobertura_ventas_cpp::RegistreProcedimiento("custodia", "sp_EST_obtienesaldoventa", req({"@venta", "@depositante", "@sucursal"}),
                          cobertura_ventas_cpp::SaldoVenta);
    cobertura_ventas_cpp::RegistreProcedimiento("custodia", "sp_EST_verificaofertacompleta", req({"@venta", "@depositante", "@sucursal"}),
                          cobertura_ventas_cpp::OfertaCompleta);
    cobertura_ventas_cpp::RegistreProcedimiento("custodia", "sp_INT_TraigaClientes",
                          opc(req({"@operacion", "@depositante", "@sucursal"}), {"@fuente"}), cobertura_ventas_cpp::TraigaClientes);
    // Here @con_ope is optional and @conse in titulo below is required: an operation may be
    // handled as a whole, while the title procedures always name one line.
    auto asigna = opc(req({"@venta", "@operacion", "@depositante", "@sucursal", "@cuenta", "@subcuenta"}),
                      {"@con_ope", "@can_tit", "@monto", "@cod_custodio", "@num_cuenta", "@instrumento", "@emisor",
                       "@serie"});
    cobertura_ventas_cpp::RegistreProcedimiento("custodia", "sp_INT_AsignaOperacionAVenta", ConMontos(opc(asigna, traza), {"@monto"}),
                          ConCodigos({"@depositante", "@sucursal", "@num_cuenta"},
                                     {"@emisor", "@instrumento", "@serie"},
                                     cobertura_ventas_cpp::AsignaOperacion));
    cobertura_ventas_cpp::RegistreProcedimiento("custodia", "sp_INT_EliminaOperacionDeVenta",
                          opc(req({"@venta", "@operacion", "@depositante", "@sucursal", "@cuenta", "@subcuenta"}),
                              {"@con_ope", "@cod_custodio", "@num_cuenta", "@emisor", "@instrumento", "@serie",
                               "@usuario", "@proceso", "@sistema", "@empresa"}),
                          cobertura_ventas_cpp::EliminaOperacion);
    auto titulo = req({"@venta", "@operacion", "@depositante", "@sucursal", "@cuenta", "@subcuenta", "@titulo",
                       "@conse"});
    cobertura_ventas_cpp::RegistreProcedimiento("custodia", "sp_INT_EliminaTituloDeVenta", opc(opc(titulo, traza), {"@llamada"}),
                          cobertura_ventas_cpp::EliminaTitulo);
    cobertura_ventas_cpp::RegistreProcedimiento("custodia", "sp_INT_AsignaTituloAVenta",
                          ConMontos(opc(opc(titulo, {"@monto"}), traza), {"@monto"}),
                          cobertura_ventas_cpp::AsignaTitulo);
    cobertura_ventas_cpp::RegistreProcedimiento("custodia", "sp_INT_BusqueVentaPosicion", opc({}, {"@nem_dep", "@nem_suc", "@venta"}),
                          cobertura_ventas_cpp::BusqueVentaPosicion);
    cobertura_ventas_cpp::RegistreProcedimiento("custodia", "sp_INT_ValideOpVentaPos",
                          opc({}, {"@nem_dep", "@nem_suc", "@venta", "@operacion"}), cobertura_ventas_cpp::ValideOpVentaPos);
    cobertura_ventas_cpp::RegistreProcedimiento("custodia", "sp_INT_RegistreVentaPosicion",
                          ConMontos(opc({}, {"@llave", "@nem_dep", "@nem_suc", "@venta_pos", "@operacion", "@facial",
                                             "@llamada", "@sistema", "@proceso", "@empresa", "@usuario"}),
                                    {"@facial"}),
                          ConCodigos({"@nem_dep", "@nem_suc"}, cobertura_ventas_cpp::RegistreVentaPosicion));
    cobertura_ventas_cpp::RegistreProcedimiento("custodia", "sp_INT_ElimineVentaPosicion",
                          opc({}, {"@operacion", "@nem_dep", "@nem_suc", "@venta_pos", "@mensaje", "@llamada",
                                   "@sistema", "@proceso", "@empresa", "@usuario"}),
                          cobertura_ventas_cpp::ElimineVentaPosicion);
    cobertura_ventas_cpp::RegistreProcedimiento("custodia", "sp_INT_VencimPorReversar", {}, cobertura_ventas_cpp::VencimPorReversar);
    cobertura_ventas_cpp::RegistreProcedimiento("custodia", "sp_INT_ReversaVencimientos",
                          opc(req({"@emisor", "@instrumento", "@serie", "@fecha_vencimiento"}),
                              {"@nueva_fecha_pago", "@proceso", "@sistema", "@empresa", "@usuario"}),
                          cobertura_ventas_cpp::ReversaVencimientos);
  });
}

}  // namespace procedimientos
