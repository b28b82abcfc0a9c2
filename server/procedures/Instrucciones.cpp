/*
 * Records the instructions given to custodians and moves them through their states: 'I' on entry,
 * 'A' once authorised, 'E' once sent, 'C' once closed, or 'N' when annulled from one of the first
 * three. The instruction code decides whether the detail is cash, a purchase or a sale, and so
 * which tables are written. Entry and change share helpers that bring in the client lines, check
 * the positions a sale reserves and write the audit row. These steps run inside one transaction
 * closed by Termine, so a refused step leaves nothing behind. Sending and closing work on batches:
 * take a key, register the rows under it, then apply them together.
 */
#include "server/procedures/Instrucciones.h"

#include <algorithm>
#include <mutex>
#include <array>
#include <string>
#include <vector>

#include "server/Servidor.h"
#include "server/procedures/Bitacora.h"
#include "server/procedures/DisponibleInternacional.h"
#include "server/procedures/EmpresaLogin.h"
#include "server/procedures/Parametros.h"
#include "server/procedures/SegundoUsuario.h"
#include "server/procedures/VersionVencida.h"

namespace procedimientos {
namespace instrucciones_cpp {

using servidor::ContextoProc;
using servidor::ParametroProc;
using servidor::RegistreProcedimiento;

// An instruction's record: the common row, its cash or securities row and its internal row.
const char* const kRegistro =
    "select i.comentario, coalesce(e.nem_dep, c.nem_dep, n.nem_dep) nem_dep, "
    "coalesce(e.nem_suc, c.nem_suc, n.nem_suc) nem_suc, i.instruccion, coalesce(c.operacion, n.operacion) operacion, "
    "convert(char(10), i.fecha, 103) fecha, i.cod_custodio, i.num_cuenta, i.contraparte, i.cod_mon, "
    "i.cod_instruccion, i.tiempo_proceso, i.instr_custodio, i.valor_negociado, i.tarifa_cli, "
    "convert(char(10), i.fecha_est_cierre, 103) fecha_est_cierre, i.asiento, i.incluido, i.autorizado, "
    "i.procesado, i.anulado, i.estado, e.cod_mon_com, e.cod_mon_ven, e.nem_ban, e.num_cuenta_local, e.cod_pai, "
    "e.cod_banco, e.localizacion, e.branch_code, e.num_cuenta_banco, e.cod_beneficiario, t.fungible, t.precio, "
    "convert(char(10), t.fecha_negociacion, 103) fecha_negociacion, t.sfa, t.envio_garantizado, t.prioritario, "
    "t.facial, t.cod_cta, t.cod_sub, coalesce(c.nem_emi, n.nem_emi) nem_emi, coalesce(c.nem_ins, n.nem_ins) nem_ins, "
    "coalesce(c.cod_emi, n.cod_emi) cod_emi, e.tipo_tran, i.timestamp timestamp0, "
    "coalesce(e.timestamp, t.timestamp) timestamp1, coalesce(c.timestamp, n.timestamp) timestamp2 "
    "from custodia..INT_INSTRUCCION i "
    "left join custodia..INT_TRANS_EFECTIVO e on e.instruccion = i.instruccion "
    "left join custodia..INT_TRANS_VALORES t on t.instruccion = i.instruccion "
    "left join custodia..INT_INTERNAS_COMPRAS c on c.instruccion = i.instruccion "
    "left join custodia..INT_INTERNAS_VENTAS n on n.instruccion = i.instruccion "
    "where i.instruccion = @instruccion and (@_lee is null or coalesce(e.nem_dep, c.nem_dep, n.nem_dep) = @_lee)";

// The parameters of sp_alta and sp_cambio. Up to @timestamp2 they follow the columns of kRegistro
// one for one, so a record that was read can be sent back in the same order; the audit data comes
// after. A column added to one list needs its place in the other.
const char* const kColumnas[] = {
    "@comentario", "@nem_dep", "@nem_suc", "@instruccion", "@operacion", "@fecha", "@cod_custodio", "@num_cuenta",
    "@contraparte", "@cod_mon", "@cod_instruccion", "@tiempo_proceso", "@instr_custodio", "@valor_negociado",
    "@tarifa_cli", "@fecha_est_cierre", "@asiento", "@incluido", "@autorizado", "@procesado", "@anulado", "@estado",
    "@cod_mon_com", "@cod_mon_ven", "@nem_ban", "@num_cuenta_local", "@cod_pai", "@cod_banco", "@localizacion",
    "@branch_code", "@num_cuenta_banco", "@cod_beneficiario", "@fungible", "@precio", "@fecha_negociacion", "@sfa",
    "@envio_garantizado", "@prioritario", "@facial", "@cod_cta", "@cod_sub", "@nem_emi", "@nem_ins", "@cod_emi",
    "@tipo_tran", "@timestamp0", "@timestamp1", "@timestamp2", "@sistema", "@cod_pro", "@usuario", "@nem_emp",
    "@datos_antes", "@datos_despues"};

// The kind picks the tables: Efectivo has a row in INT_TRANS_EFECTIVO, while Compra and Venta have
// one in INT_TRANS_VALORES plus one in their own INT_INTERNAS table. Ninguna means an unknown code
// or a failed read, and stops the caller.
enum class Clase { Ninguna, Efectivo, Compra, Venta };

// Reads the last two characters of the type: "X31" gives "31", a purchase, and a lone "1" matches
// nothing. Trailing blanks must be gone beforehand, since "31 " would be read as "1 ".
Clase ClaseDe(const std::string& tipo) {
  const std::string t = tipo.size() >= 2 ? tipo.substr(tipo.size() - 2) : tipo;
  if (t == "31" || t == "41" || t == "4F") return Clase::Compra;
  if (t == "51" || t == "5F") return Clase::Venta;
  if (t == "10" || t == "1C" || t == "1R" || t == "1D" || t == "1F" || t == "90" || t == "9E" || t == "9Z")
    return Clase::Efectivo;
  return Clase::Ninguna;
}

// Sends the error message and returns, so the caller still has to leave or pass a false on.
void Falle(ContextoProc& c, const std::string& texto) { c.Mensaje(50000, 16, texto); }

// A null parameter reads as empty text, so callers of this helper can't tell null from ''.
std::string Texto(const ContextoProc& c, const char* nombre) {
  const auto& v = c.Arg(nombre);
  return v.EsNulo() ? std::string() : v.Texto();
}

// The kind of the instruction code, read by custodian and code.
Clase Tipo(ContextoProc& c) {
  // The same code may be of a different kind for another custodian, hence both in the condition.
  auto r = c.Consulte(
      "select tipo from custodia..INT_TIPO_INSTRUCCION where cod_custodio = @cod_custodio and "
      "cod_instruccion = @cod_instruccion");
  // A failed query gives Ninguna without the message about the code, which would blame the user's
  // data for it.
  if (!r.ok) return Clase::Ninguna;
  // No row leaves the text empty, which ends as Ninguna with the message below, the same as a type
  // outside the lists. The trailing blanks go before ClaseDe takes the last two characters.
  std::string tipo = r.Filas() ? r.Valor(0, 0) : std::string();
  while (!tipo.empty() && tipo.back() == ' ') tipo.pop_back();
  // Callers need no message of their own for an unknown code: it has been sent when Ninguna comes
  // back from here.
  const Clase clase = ClaseDe(tipo);
  if (clase == Clase::Ninguna) Falle(c, "Código de instrucción incorrecto");
  return clase;
}

// Whatever is not a sale gets the purchases table, cash included, so callers rule out Efectivo
// before they ask.
const char* Internas(Clase clase) {
  return clase == Clase::Venta ? "custodia..INT_INTERNAS_VENTAS" : "custodia..INT_INTERNAS_COMPRAS";
}
// The client lines of the instruction, with the same condition as Internas: TraigaDetalle leaves
// on cash before it gets here.
const char* Detalle(Clase clase) {
  return clase == Clase::Venta ? "custodia..INT_DETALLE_VENTAS" : "custodia..INT_DETALLE_COMPRAS";
}

// The distribution written under the working key @instruccion becomes the instruction's.
bool TraigaDetalle(ContextoProc& c, Clase clase, const std::string& numero) {
  // On entry @instruccion carries the working key from AgregaDetalle and `numero` the number just
  // assigned, say key 58 and instruction 57. On a change both are the instruction's own number.
  // Cash has no client lines.
  if (clase == Clase::Efectivo || c.Arg("@instruccion").EsNulo()) return true;
  auto hay = c.Consulte("select count(*) from custodia..INT_DETALLE_COMPRAS_TMP where llave = @instruccion and " + TrabajoPropio());
  if (!hay.ok) return false;
  // Without lines under the key the instruction keeps the distribution it had, so a change that
  // doesn't touch the lines need not send them again.
  if (hay.Valor(0, 0) == "0") return true;
  // The new lines replace the old ones whole. The temporary rows go last because the insert reads
  // them, and the count, the copy and the cleanup share one condition so that they act on the same
  // rows.
  return c.Ejecute(std::string("delete ") + Detalle(clase) + " where instruccion = " + numero) &&
         c.Ejecute(std::string("insert into ") + Detalle(clase) +
                   " (instruccion, nem_dep, nem_suc, cod_cta, cod_sub, facial, operacion) select " + numero +
                   ", @nem_dep, @nem_suc, cuenta, subcuenta, monto, operacion from "
                   "custodia..INT_DETALLE_COMPRAS_TMP where llave = @instruccion and " + TrabajoPropio()) &&
         c.Ejecute("delete custodia..INT_DETALLE_COMPRAS_TMP where llave = @instruccion and " + TrabajoPropio());
}

// A sale instruction reserves the positions it sells (its client lines, or its own face when it
// has none): why it may not, when one of them ends reserved beyond what it has. `numero` is SQL.
std::string ExcesoReservado(ContextoProc& c, const std::string& numero) {
  // Call it once the instruction's rows are written and before the commit, because the condition
  // finds the positions through those rows. The first half matches the client lines, the second
  // the account on the instruction itself. `numero` goes into the text as it is, so a literal 57
  // and the name @instruccion both work. Depositant and branch compare without regard to case. An
  // instruction with no rows in the sale tables matches no position.
  const auto excedida = PrimeraExcedida(
      c, TenenciaInternacional::Posicion,
      "exists (select 1 from custodia..INT_DETALLE_VENTAS x where x.instruccion = " + numero +
          " and upper(x.nem_dep) = upper(p.nem_dep) and upper(x.nem_suc) = upper(p.nem_suc) and x.operacion = "
          "p.operacion and x.cod_cta = p.cod_cta and x.cod_sub = p.cod_sub) or exists (select 1 from "
          "custodia..INT_INTERNAS_VENTAS n, custodia..INT_TRANS_VALORES v where n.instruccion = " + numero +
          " and v.instruccion = n.instruccion and upper(n.nem_dep) = upper(p.nem_dep) and upper(n.nem_suc) = "
          "upper(p.nem_suc) and n.operacion = p.operacion and v.cod_cta = p.cod_cta and v.cod_sub = p.cod_sub)");
  return excedida ? TextoExcedida(*excedida) : std::string();
}

// The sale's reservation fits, else the refusal is said and false.
bool VentaCabe(ContextoProc& c, Clase clase, const std::string& numero) {
  // Purchases and cash pass without a query, as the check concerns positions being sold.
  if (clase != Clase::Venta) return true;
  const std::string exceso = ExcesoReservado(c, numero);
  if (exceso.empty()) return true;
  // The message alone is sent here; the false makes the caller's chain end in a rollback.
  Falle(c, exceso);
  return false;
}

// Writes a text such as "INT_INSTRUCCION,I,57". It reads @cod_pro and @nem_emp, the names used by
// entry and change; the state and batch procedures receive @proceso and @empresa and build their
// own row. The result joins the caller's chain, so a failed audit undoes the change.
bool Audite(ContextoProc& c, char accion, const std::string& numero) {
  return EscribaBitacora(c, {Texto(c, "@sistema"), Texto(c, "@cod_pro"), Texto(c, "@nem_emp"),
                             Texto(c, "@usuario"), std::string("INT_INSTRUCCION,") + accion + "," + numero});
}

// 0, the message, then the grid's seven columns of the instruction.
void Responda(ContextoProc& c, const std::string& numero, const std::string& mensaje) {
  // The outer joins keep the row when there is no securities row, where the amount falls back to
  // the negotiated value, and when nothing has been sent, where the ticket is null.
  auto r = c.Consulte(
      "select convert(char(10), i.fecha, 103), i.cod_custodio, i.cod_instruccion, "
      "coalesce(t.facial, i.valor_negociado), i.estado, en.tiquete from custodia..INT_INSTRUCCION i "
      "left join custodia..INT_TRANS_VALORES t on t.instruccion = i.instruccion "
      "left join custodia..INT_INSTRUCCION_ENVIADA en on en.cod_custodio = i.cod_custodio and "
      "en.instr_custodio = i.instr_custodio where i.instruccion = " + numero);
  // Callers get here after the commit, so a failed read costs the answer row and not the change.
  if (!r.ok || r.Filas() == 0) return;
  std::vector<std::string> fila = {"0", mensaje, numero};
  // The six columns follow the number already in `fila`, nine values for nine headings. A null,
  // such as the ticket before sending, goes out as empty text.
  for (int k = 0; k < 6; ++k) fila.push_back(r.EsNulo(0, k) ? std::string() : r.Valor(0, k));
  c.Devuelva({"resultado", "mensaje", "instruccion", "fecha", "cod_custodio", "cod_instruccion", "monto", "estado",
              "tiquete"},
             {fila});
}

// Undoes the procedure's writes when a step failed.
bool Termine(ContextoProc& c, bool bien) {
  // Gives back the outcome of the steps it was handed, so a caller can close and leave in one
  // line. Once "begin tran" has succeeded, each way out of a procedure passes through here, or the
  // transaction would stay open.
  c.Ejecute(bien ? "commit tran" : "rollback tran");
  return bien;
}

// The kind is settled before the transaction opens, so an unknown code leaves nothing to undo.
void Alta(ContextoProc& c) {
  const Clase clase = Tipo(c);
  if (clase == Clase::Ninguna) return;
  auto sig = c.Consulte("select coalesce(max(instruccion), 0) + 1 from custodia..INT_INSTRUCCION");
  if (!sig.ok) return;
  const std::string n = sig.Valor(0, 0);
  if (!c.Ejecute("begin tran")) return;
  // The row starts in state 'I', dated today with the time cut off by the conversion to YYYYMMDD.
  // The authorising user, the sending user and the custodian's number are left out because later
  // steps fill them.
  bool bien = c.Ejecute(
      "insert into custodia..INT_INSTRUCCION (instruccion, fecha, cod_custodio, num_cuenta, contraparte, cod_mon, "
      "cod_instruccion, tiempo_proceso, valor_negociado, tarifa_cli, fecha_est_cierre, asiento, incluido, estado, "
      "comentario) values (" + n + ", convert(datetime, convert(char(8), getdate(), 112)), @cod_custodio, "
      "@num_cuenta, @contraparte, @cod_mon, @cod_instruccion, @tiempo_proceso, coalesce(@valor_negociado, 0), "
      "coalesce(@tarifa_cli, 0), @fecha_est_cierre, coalesce(@asiento, 0), @incluido, 'I', "
      "coalesce(@comentario, ''))");
  // Cash takes this branch and securities the next, never both. From here on `bien` gathers the
  // result, and a false skips the remaining writes.
  if (bien && clase == Clase::Efectivo)
    bien = c.Ejecute(
        "insert into custodia..INT_TRANS_EFECTIVO (instruccion, nem_dep, nem_suc, cod_mon_com, cod_mon_ven, nem_ban, "
        "num_cuenta_local, cod_pai, cod_banco, localizacion, branch_code, num_cuenta_banco, cod_beneficiario, "
        "tipo_tran) values (" + n + ", @nem_dep, @nem_suc, @cod_mon_com, @cod_mon_ven, @nem_ban, @num_cuenta_local, "
        "@cod_pai, @cod_banco, @localizacion, @branch_code, @num_cuenta_banco, @cod_beneficiario, "
        "coalesce(@tipo_tran, ' '))");
  // The securities row is common to purchases and sales; Internas then picks the table for the
  // issue and the operation. If the first insert fails the second isn't tried.
  if (bien && clase != Clase::Efectivo)
    bien = c.Ejecute(
               "insert into custodia..INT_TRANS_VALORES (instruccion, facial, precio, fecha_negociacion, fungible, "
               "sfa, envio_garantizado, prioritario, cod_cta, cod_sub) values (" + n + ", @facial, "
               "coalesce(@precio, 0), @fecha_negociacion, coalesce(@fungible, 0), @sfa, @envio_garantizado, "
               "@prioritario, coalesce(@cod_cta, ''), coalesce(@cod_sub, ''))") &&
           c.Ejecute(std::string("insert into ") + Internas(clase) +
                     " (instruccion, nem_dep, nem_suc, operacion, nem_emi, nem_ins, cod_emi) values (" + n +
                     ", @nem_dep, @nem_suc, @operacion, @nem_emi, @nem_ins, @cod_emi)");
  // The order matters: the lines must be in place before VentaCabe measures the reservation they
  // make, and the audit row comes last, once the instruction is accepted.
  bien = bien && TraigaDetalle(c, clase, n) && VentaCabe(c, clase, n) && Audite(c, 'I', n);
  if (!Termine(c, bien)) return;
  Responda(c, n, "Instrucción " + n + " incluida");
}

// Every version sent must still be the row's: "0x0" or null means the caller had no such row.
bool Vigente(ContextoProc& c, const char* version, const std::string& tabla) {
  // `version` is the name of a parameter. A cash instruction, for instance, has no purchase or
  // sale row, so kRegistro gives its third version as null, and that passes here.
  const auto& v = c.Arg(version);
  if (v.EsNulo() || v.Timestamp().value_or(0) == 0) return true;
  auto r = c.Consulte("select count(*) from " + tabla + " where instruccion = @instruccion and timestamp = " +
                      std::string(version));
  // False also covers a row that is gone and a failed query; the caller answers them the same way
  // as an outdated version.
  return r.ok && r.Valor(0, 0) != "0";
}

// Checks the number, the row, its state, the kind and the versions in that order, so the user gets
// the most basic reason first, and then repeats the writing steps of Alta as updates.
void Cambio(ContextoProc& c) {
  if (c.Arg("@instruccion").EsNulo()) return Falle(c, "Falta el número de la instrucción.");
  auto est = c.Consulte("select estado, isnull(incluido, '') from custodia..INT_INSTRUCCION where instruccion = @instruccion");
  if (!est.ok) return;
  if (est.Filas() == 0)
    return Falle(c, "La instrucción no existe; pudo haber sido eliminada por otro usuario.");
  // Once authorised, an instruction can't be edited: what was approved stays as it was approved.
  if (est.Valor(0, 0) != "I")
    return Falle(c, "No puede modificar una instrucción que no esté en estado 'Incluída'");
  // The kind comes from the custodian and code in the parameters, and the update below changes
  // neither column. The caller has to send the stored ones, or the updates would look for rows in
  // another kind's tables.
  const Clase clase = Tipo(c);
  if (clase == Clase::Ninguna) return;
  const std::string trans =
      clase == Clase::Efectivo ? "custodia..INT_TRANS_EFECTIVO" : "custodia..INT_TRANS_VALORES";
  // The three versions are those kRegistro returned: the common row, the cash or securities row,
  // and the purchase or sale row, which cash doesn't have. One that no longer matches stops the
  // change before a write.
  if (!Vigente(c, "@timestamp0", "custodia..INT_INSTRUCCION") || !Vigente(c, "@timestamp1", trans) ||
      (clase != Clase::Efectivo && !Vigente(c, "@timestamp2", Internas(clase))))
    return RechaceVersionVencida(c);
  const std::string n = c.Arg("@instruccion").Texto();
  if (!c.Ejecute("begin tran")) return;
  // Date, custodian, account, code and the including user are not in the list and stay as entered;
  // the four-eyes check in CambieEstado compares against that user.
  bool bien = c.Ejecute(
      "update custodia..INT_INSTRUCCION set contraparte = @contraparte, cod_mon = @cod_mon, "
      "tiempo_proceso = @tiempo_proceso, valor_negociado = coalesce(@valor_negociado, 0), "
      "tarifa_cli = coalesce(@tarifa_cli, 0), fecha_est_cierre = @fecha_est_cierre, "
      "comentario = coalesce(@comentario, '') where instruccion = @instruccion");
  if (bien && clase == Clase::Efectivo)
    bien = c.Ejecute(
        "update custodia..INT_TRANS_EFECTIVO set cod_mon_com = @cod_mon_com, cod_mon_ven = @cod_mon_ven, "
        "nem_ban = @nem_ban, num_cuenta_local = @num_cuenta_local, cod_pai = @cod_pai, cod_banco = @cod_banco, "
        "localizacion = @localizacion, branch_code = @branch_code, num_cuenta_banco = @num_cuenta_banco, "
        "cod_beneficiario = @cod_beneficiario, tipo_tran = coalesce(@tipo_tran, ' ') where instruccion = @instruccion");
  // The client account of the securities row and the depositant of the internal row are not
  // updated and keep their values from entry.
  if (bien && clase != Clase::Efectivo)
    bien = c.Ejecute(
               "update custodia..INT_TRANS_VALORES set facial = @facial, precio = coalesce(@precio, 0), "
               "fecha_negociacion = @fecha_negociacion, fungible = coalesce(@fungible, 0), sfa = @sfa, "
               "envio_garantizado = @envio_garantizado, prioritario = @prioritario where instruccion = @instruccion") &&
           c.Ejecute(std::string("update ") + Internas(clase) +
                     " set operacion = @operacion, nem_emi = @nem_emi, nem_ins = @nem_ins, cod_emi = @cod_emi "
                     "where instruccion = @instruccion");
  // Lines left under the instruction's own number replace its distribution. A sale is checked even
  // when no lines came, since its face may have grown.
  bien = bien && TraigaDetalle(c, clase, n) && VentaCabe(c, clase, n) && Audite(c, 'M', n);
  if (!Termine(c, bien)) return;
  Responda(c, n, "Instrucción " + n + " modificada");
}

// The last condition of kRegistro lets the record through when @_lee is null or is the
// instruction's depositant; otherwise the answer has no rows.
void Obtencion(ContextoProc& c) { DevuelvaLecturaPropia(c, kRegistro); }

// A working key that neither a temporary row nor an instruction uses, when none was given.
void AgregaDetalle(ContextoProc& c) {
  // An empty @llave counts as not given, the same as null.
  std::string llave = c.Arg("@llave").EsNulo() ? std::string() : c.Arg("@llave").Texto();
  if (llave.empty()) {
    // The key must lie above the instruction numbers too, because TraigaDetalle looks for lines
    // under @instruccion, which on a change is a real number. With 40 as the highest key and 56 as
    // the highest instruction, the new key is 57; with both tables empty it is 1.
    auto r = c.Consulte(
        "select case when t.m > i.m then t.m else i.m end + 1 from "
        "(select coalesce(max(llave), 0) m from custodia..INT_DETALLE_COMPRAS_TMP) t, "
        "(select coalesce(max(instruccion), 0) m from custodia..INT_INSTRUCCION) i");
    if (!r.ok) return;
    llave = r.Valor(0, 0);
  }
  // A given key and a new one take the same path from here, as a variable that the insert converts
  // to int.
  c.FijeVariable("@_llave", servidor::Valor::DeTexto(llave));
  if (!c.Ejecute("insert into custodia..INT_DETALLE_COMPRAS_TMP (llave, operacion, cuenta, subcuenta, monto) "
                 "values (convert(int, @_llave), @operacion, @cuenta, @subcuenta, @monto)"))
    return;
  // The caller sends this key with the following lines and finally as @instruccion of the entry,
  // which turns them into the instruction's distribution.
  c.Devuelva({"llave"}, {{llave}});
}

// The face value still open for purchase of an issue: a stand-in limit per issue less its
// purchases not yet closed nor annulled.
const char* const kLimiteEmision = "10000000.00";

// Answers with a row, 0 or 1 and its text, and writes nothing: asking does not reserve the amount.
void ValidaSaldo(ContextoProc& c) {
  // Closed and annulled purchases drop out through the list of states, and an issue without
  // purchases has the whole limit. With 9,500,000.00 in open purchases the balance is 500,000.00.
  auto r = c.Consulte(std::string("select ") + kLimiteEmision +
                      " - coalesce((select sum(t.facial) from custodia..INT_TRANS_VALORES t, "
                      "custodia..INT_INTERNAS_COMPRAS k, custodia..INT_INSTRUCCION i where t.instruccion = k.instruccion "
                      "and i.instruccion = k.instruccion and i.estado in ('I', 'A', 'E') and k.cod_emi = @serie and "
                      "k.nem_emi = @emisor and k.nem_ins = @instrumento), 0)");
  if (!r.ok) return;
  const std::string saldo = r.Valor(0, 0);
  // The comparison is left to the database in numeric(18,2), so cents aren't lost in floating
  // point. It is strict: against a balance of 500,000.00, a face of 500,000.00 passes and
  // 500,000.01 is refused.
  auto excede = c.Consulte("select case when convert(numeric(18,2), @facial) > " + saldo + " then 1 else 0 end");
  if (!excede.ok) return;
  if (excede.Valor(0, 0) == "1")
    return c.Devuelva({"resultado", "mensaje"},
                      {{"1", "El valor nominal excede el saldo disponible de la emisión (" + saldo + ")"}});
  c.Devuelva({"resultado", "mensaje"}, {{"0", ""}});
}

// Authorisation and annulment: the state read under the transaction, then the user, the new
// state and the audit row; 0 when done, otherwise the message and 1.
struct Paso {
  const char* estado;       // the new state
  const char* columna;      // who did it
  const char* admitidos;    // states it may leave
  const char* rechazo;      // after "Instrucción n "
  const char* hecho;        // after "Instrucción n "
  char accion;              // audit letter
  bool otroQueIncluye;      // four eyes: the includer may not take the step
};

// Gives the refusal twice, as an error message and as a result row with 1. In CambieEstado the
// rollback comes first, so the answer is sent with the transaction already closed.
void Rechace(ContextoProc& c, const std::string& texto) {
  Falle(c, texto);
  c.Devuelva({"resultado", "mensaje"}, {{"1", texto}});
}

// Runs one Paso; Autoriza and Anula differ just in the data they pass. Each refusal after "begin
// tran" rolls back before it answers.
void CambieEstado(ContextoProc& c, const Paso& p) {
  const std::string n = Texto(c, "@instruccion");
  // The user is an optional parameter but is needed here: it is stored in the step's column and
  // goes to the four-eyes check.
  if (Texto(c, "@usuario").empty()) return Rechace(c, "Falta el usuario que autoriza la instrucción " + n);
  if (!c.Ejecute("begin tran")) return;
  auto est = c.Consulte("select estado, isnull(incluido, '') from custodia..INT_INSTRUCCION where instruccion = @instruccion");
  if (!est.ok) return void(Termine(c, false));
  if (est.Filas() == 0) {
    Termine(c, false);
    return Rechace(c, "Instrucción " + n + " no existe");
  }
  // The admitted states are single letters in one text, so "IAE" admits 'I', 'A' and 'E', and an
  // instruction in 'C' is refused with the step's own words.
  if (std::string(p.admitidos).find(est.Valor(0, 0)) == std::string::npos) {
    Termine(c, false);
    return Rechace(c, "Instrucción " + n + " " + p.rechazo);
  }
  // Authorising passes the user who included the instruction; annulling passes empty text in that
  // place.
  if (const std::string rechazo =
          RechazoCuatroOjos(c, Texto(c, "@usuario"), p.otroQueIncluye ? est.Valor(0, 1) : std::string());
      !rechazo.empty()) {
    Termine(c, false);
    return Rechace(c, "Instrucción " + n + ": " + rechazo);
  }
  // State and column are literals from Autoriza and Anula, joined into the text because a column
  // name can't be a parameter.
  bool bien = c.Ejecute(std::string("update custodia..INT_INSTRUCCION set estado = '") + p.estado + "', " +
                        p.columna + " = @usuario where instruccion = @instruccion");
  // Only authorising measures the reservation again, as the positions may have changed since
  // entry. It runs after the update and inside the transaction, so a refusal also takes back the
  // new state. If the update failed, the check is skipped and Termine rolls back below.
  const std::string exceso = bien && p.accion == 'A' ? ExcesoReservado(c, "@instruccion") : std::string();
  if (!exceso.empty()) {
    Termine(c, false);
    return Rechace(c, exceso);
  }
  bien = bien && EscribaBitacora(c, {Texto(c, "@sistema"), Texto(c, "@proceso"), Texto(c, "@empresa"),
                                     Texto(c, "@usuario"), std::string("INT_INSTRUCCION,") + p.accion + "," + n});
  if (!Termine(c, bien)) return;
  c.Devuelva({"resultado", "mensaje"}, {{"0", "Instrucción " + n + " " + p.hecho}});
}

// Leaves 'I' alone, and not by the hand of whoever included it.
void Autoriza(ContextoProc& c) {
  CambieEstado(c, {"A", "autorizado", "I", "debe estar INCLUÍDA para ser autorizada", "autorizada", 'A', true});
}
// Possible until the instruction is closed, even after sending, and also by the user who included
// it. A second annulment is refused because 'N' is not among the admitted states.
void Anula(ContextoProc& c) {
  CambieEstado(c, {"N", "anulado", "IAE", "no puede ser anulada en su estado actual", "anulada", 'N', false});
}

// Batch keys: never handed out twice by this server, even before their rows are written.
void ProximaLlave(ContextoProc& c) {
  // Both statics live as long as the server process and are shared by its calls; `m` guards
  // `ultima`.
  static std::mutex m;
  static long ultima = 0;
  auto r = c.Consulte("select coalesce(max(llave), 0) from custodia..INT_INSTRUCCION_TMP");
  if (!r.ok) return;
  std::lock_guard<std::mutex> g(m);
  // Takes the higher of the table and the last key given. With 12 in the table and 15 already
  // handed out the next is 16; after a restart `ultima` is 0 and the table gives 13. A maximum
  // read before the lock may be behind, and `ultima` makes up for it.
  ultima = std::max(ultima, std::stol(r.Valor(0, 0))) + 1;
  c.Devuelva({"llave"}, {{std::to_string(ultima)}});
}

// Registers one instruction of a batch: 'E' to send it, 'C' to close it. Other letters must stop
// here, because ApliqueUna treats whatever is not 'C' as a sending once the state fits. The
// instruction's state isn't looked at until the batch is applied.
void AltaTmp(ContextoProc& c) {
  const std::string accion = Texto(c, "@accion");
  if (accion != "E" && accion != "C") return Rechace(c, "Acción desconocida: " + accion);
  if (!c.Ejecute("insert into custodia..INT_INSTRUCCION_TMP (llave, instruccion, usuario, accion, tiquete) "
                 "values (@llave, @instruccion, @usuario, @accion, @tiquete)"))
    return;
  c.Devuelva({"resultado", "mensaje"}, {{"0", ""}});
}

// One instruction of a batch; false, with the message sent, when the batch must not go on.
bool ApliqueUna(ContextoProc& c, const std::string& n, const std::string& accion, const std::string& tiquete) {
  // Runs inside the transaction of AplicaAccion, so it sees what the earlier instructions of the
  // batch wrote. Sending starts from 'A' and closing from 'E'.
  auto est = c.Consulte("select estado, cod_custodio from custodia..INT_INSTRUCCION where instruccion = " + n);
  if (!est.ok) return false;
  const char* desde = accion == "E" ? "A" : "E";
  if (est.Filas() == 0 || est.Valor(0, 0) != desde) {
    Falle(c, "Instrucción " + n + (accion == "E" ? " no está en estado AUTORIZADA, no puede ser enviada"
                                                 : " no está en estado ENVIADA, no puede ser cerrada"));
    return false;
  }
  // Closing needs no ticket or new number; it sets the state and today's date without the time.
  if (accion == "C")
    return c.Ejecute("update custodia..INT_INSTRUCCION set estado = 'C', fecha_cierre = "
                     "convert(datetime, convert(char(8), getdate(), 112)) where instruccion = " + n);
  // The ticket is stored with the sent instruction, so sending can't go on without one.
  if (tiquete.empty()) {
    Falle(c, "Instrucción " + n + " no tiene tiquete, no puede ser enviada");
    return false;
  }
  const std::string custodio = est.Valor(0, 1);
  // Numbers run by custodian: if its highest is 120 this one gets 121, and the first gets 1. As
  // the update below is visible to the next reading in the same transaction, two sendings in a
  // batch get 121 and 122.
  auto sig = c.Consulte("select coalesce(max(instr_custodio), 0) + 1 from custodia..INT_INSTRUCCION where "
                        "cod_custodio = " + custodio);
  if (!sig.ok) return false;
  // The ticket is free text, so it goes in as a variable, set again for each sending.
  c.FijeVariable("@_tiquete", servidor::Valor::DeTexto(tiquete));
  // Both tables receive the same custodian and number, the pair by which Responda finds the
  // ticket.
  return c.Ejecute("update custodia..INT_INSTRUCCION set estado = 'E', procesado = @usuario, instr_custodio = " +
                   sig.Valor(0, 0) + " where instruccion = " + n) &&
         c.Ejecute("insert into custodia..INT_INSTRUCCION_ENVIADA (cod_custodio, instr_custodio, tiquete, fecha) "
                   "values (" + custodio + ", " + sig.Valor(0, 0) + ", @_tiquete, getdate())");
}

// The whole batch or nothing: no answer when applied, the message and 1 when refused.
void AplicaAccion(ContextoProc& c) {
  if (!c.Ejecute("begin tran")) return;
  // The order by instruction makes the custodian's numbers follow the instruction numbers,
  // whatever order the rows were registered in.
  auto filas = c.Consulte("select instruccion, accion, tiquete from custodia..INT_INSTRUCCION_TMP where llave = "
                          "@llave and " + TrabajoPropio() + " order by instruccion");
  // A key without rows is a refusal too, with its own message, so a mistaken key doesn't pass for
  // an applied batch.
  bool bien = filas.ok && filas.Filas() > 0;
  if (filas.ok && filas.Filas() == 0) Falle(c, "No hay instrucciones registradas bajo la llave " + Texto(c, "@llave"));
  // Stops at the first failure: if the second of three is not authorised, the third isn't tried
  // and the first is rolled back with it, audit row included.
  for (std::size_t i = 0; bien && i < filas.Filas(); ++i) {
    const std::string n = filas.Valor(i, 0), accion = filas.Valor(i, 1);
    bien = ApliqueUna(c, n, accion, filas.EsNulo(i, 2) ? std::string() : filas.Valor(i, 2)) &&
           EscribaBitacora(c, {Texto(c, "@sistema"), Texto(c, "@proceso"), Texto(c, "@empresa"),
                               Texto(c, "@usuario"), "INT_INSTRUCCION," + accion + "," + n});
  }
  // The rows of the batch are not deleted here. Applying the same key again is refused, since its
  // instructions have left the state the action starts from.
  if (!Termine(c, bien)) c.Devuelva({"resultado"}, {{"1"}});
}

// The parameters are all optional, so an absent one arrives as null and the procedures deal with
// it themselves, as Cambio does with a missing number.
std::vector<ParametroProc> ParametrosRegistro() {
  std::vector<ParametroProc> ps;
  for (const char* n : kColumnas) ps.push_back(ParametroProc::Opcional(n));
  return ConMontos(std::move(ps), {"@valor_negociado", "@tarifa_cli", "@facial"});
}

}  // namespace instrucciones_cpp

// A second call does nothing, thanks to the once_flag, so the procedures are registered a single
// time.
void RegistreInstrucciones() {
  static std::once_flag una;
  std::call_once(una, [] {
    using P = instrucciones_cpp::ParametroProc;
    instrucciones_cpp::RegistreProcedimiento("custodia", "sp_INT_obtencion_INSTRUCCION", {P::Requerido("@instruccion")}, instrucciones_cpp::Obtencion);
    // The three codes that identify an issue. Entry and change go through ConCodigos with them and
    // with depositant and branch; registering Alta or Cambio directly would leave that step out.
    const std::array<const char*, 3> emision = {"@nem_emi", "@nem_ins", "@cod_emi"};
    instrucciones_cpp::RegistreProcedimiento("custodia", "sp_alta_INT_INSTRUCCION", instrucciones_cpp::ParametrosRegistro(),
                                             ConCodigos({"@nem_dep", "@nem_suc"}, emision, instrucciones_cpp::Alta));
    instrucciones_cpp::RegistreProcedimiento("custodia", "sp_cambio_INT_INSTRUCCION", instrucciones_cpp::ParametrosRegistro(),
                                             ConCodigos({"@nem_dep", "@nem_suc"}, emision, instrucciones_cpp::Cambio));
    instrucciones_cpp::RegistreProcedimiento("custodia", "sp_INT_AgregaDetalleCompra",
                          {P::Requerido("@cuenta"), P::Requerido("@subcuenta"), P::Requerido("@monto").Monto(),
                           P::Opcional("@llave"), P::Opcional("@operacion"), P::Opcional("@llamada")},
                          instrucciones_cpp::AgregaDetalle);
    instrucciones_cpp::RegistreProcedimiento("custodia", "pa_INTER_ValidaSaldoEmision",
                          {P::Requerido("@serie"), P::Requerido("@emisor"), P::Requerido("@instrumento"),
                           P::Requerido("@isin"), P::Requerido("@facial")},
                          instrucciones_cpp::ValidaSaldo);
    // Shared by authorising and annulling. @usuario is optional here so that its absence reaches
    // CambieEstado, which answers with its own message and result row.
    const std::vector<instrucciones_cpp::ParametroProc> cambio = {P::Requerido("@llamada"), P::Requerido("@instruccion"),
                                               P::Opcional("@usuario"),  P::Opcional("@sistema"),
                                               P::Opcional("@proceso"),  P::Opcional("@empresa")};
    instrucciones_cpp::RegistreProcedimiento("custodia", "sp_INT_AutorizaInstruccion", cambio, instrucciones_cpp::Autoriza);
    instrucciones_cpp::RegistreProcedimiento("custodia", "sp_INT_AnulaInstruccion", cambio, instrucciones_cpp::Anula);
    instrucciones_cpp::RegistreProcedimiento("custodia", "sp_INT_ProximaLLaveInstrTmp", {}, instrucciones_cpp::ProximaLlave);
    // @tiquete is optional because a closing has none; ApliqueUna demands it when sending.
    instrucciones_cpp::RegistreProcedimiento("custodia", "sp_alta_INT_INSTRUCCION_TMP",
                          {P::Requerido("@instruccion"), P::Requerido("@usuario"), P::Requerido("@accion"),
                           P::Requerido("@llave"), P::Opcional("@tiquete")},
                          instrucciones_cpp::AltaTmp);
    instrucciones_cpp::RegistreProcedimiento("custodia", "sp_INT_AplicaAccionInstru",
                          {P::Requerido("@llave"), P::Opcional("@usuario"), P::Opcional("@sistema"),
                           P::Opcional("@proceso"), P::Opcional("@empresa")},
                          instrucciones_cpp::AplicaAccion);
  });
}

}  // namespace procedimientos
