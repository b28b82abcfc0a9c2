// The entry-batch procedures (see LotesEntrada.h).
#include "server/procedures/LotesEntrada.h"

#include <algorithm>
#include <cstdlib>
#include <mutex>
#include <set>
#include <string>
#include <vector>

#include "server/Servidor.h"
#include "server/procedures/Bitacora.h"
#include "server/procedures/CalculoFechas.h"
#include "server/procedures/Parametros.h"
#include "server/procedures/MontosPositivos.h"
#include "server/procedures/VersionVencida.h"

namespace procedimientos {
namespace lotes_entrada_cpp {

using servidor::ContextoProc;
using servidor::ParametroProc;
using servidor::Valor;
using fechas::Fecha;

// Title, coupon, amortisation and operation numbers share this width: NumereTitulo refuses what
// does not fit and Operacion pads up to it. The refusal texts in AgregueValores spell out 12, and
// ConfirmeUno takes the highest stored operation by text order, so a new width would have to reach
// the messages and the rows already stored.
constexpr int kAnchoNumero = 12;
constexpr int kMaximoPagos = 1200;  // a schedule never runs longer; guards a bad periodicity

// Audite reads these six by name. Procedures registered without them, such as the annulment and
// the confirmation, build their own trail entry instead.
const char* const kAuditoria[] = {"@sistema", "@cod_pro", "@usuario", "@nem_emp", "@datos_antes", "@datos_despues"};

// Declares the parameters as optional, so handlers have to deal with nulls themselves. The audit
// names are added unless `auditoria` is false, and "@llamada" goes last in either case.
std::vector<ParametroProc> Parametros(std::initializer_list<const char*> nombres, bool auditoria = true) {
  std::vector<ParametroProc> ps;
  for (const char* n : nombres) ps.push_back(ParametroProc::Opcional(n));
  if (auditoria)
    for (const char* n : kAuditoria) ps.push_back(ParametroProc::Opcional(n));
  ps.push_back(ParametroProc::Opcional("@llamada", "e"));
  return ps;
}

// Folds null into an empty string, so callers that must tell the two apart use c.Arg directly.
std::string Texto(const ContextoProc& c, const char* nombre) {
  const Valor& v = c.Arg(nombre);
  return v.EsNulo() ? std::string() : v.Texto();
}

// The one-row answer of the write procedures: "0" goes with success, and Niegue sends "1". It does
// not end the handler.
void Responda(ContextoProc& c, const std::string& codigo, const std::string& mensaje) {
  c.Devuelva({"resultado", "mensaje"}, {{codigo, mensaje}});
}

// Only sends the message; control comes back, so the caller has to return by itself. `return
// Rechace(...)` in a void handler does both at once.
void Rechace(ContextoProc& c, const std::string& mensaje) { c.Mensaje(50000, 16, mensaje); }

// A refusal that answers its row too: the message for the user, "1" and the text for the caller.
void Niegue(ContextoProc& c, const std::string& mensaje) {
  // The message goes out before the row, and both carry the same text.
  Rechace(c, mensaje);
  Responda(c, "1", mensaje);
}

// The trail of a write: the before text when sent, then the after text (or table and mode).
bool Audite(ContextoProc& c, const std::string& tabla, char modo) {
  // The fields are filled by position: system, procedure, company, user, data. That is not the
  // order of kAuditoria, where the user comes before the company.
  EntradaBitacora e{Texto(c, "@sistema"), Texto(c, "@cod_pro"), Texto(c, "@nem_emp"), Texto(c, "@usuario"), {}};
  const std::string antes = Texto(c, "@datos_antes");
  // With both texts sent the write leaves two entries, before and then after. With neither it
  // leaves one such as "INT_LOTE,I". A failed first entry stops the second, and the callers here
  // answer success only when this returns true.
  if (!antes.empty()) {
    e.datos = antes;
    if (!EscribaBitacora(c, e)) return false;
  }
  const std::string despues = Texto(c, "@datos_despues");
  e.datos = despues.empty() ? tabla + "," + modo : despues;
  return EscribaBitacora(c, e);
}

// Has three outcomes: true when the count is not "0", false with `ok` true when there is no row,
// and false with `ok` false when the query itself failed. Callers word a refusal only in the
// second case. The SQL must select a count in its first column.
bool Existe(ContextoProc& c, const std::string& sql, bool& ok) {
  auto r = c.Consulte(sql);
  ok = r.ok;
  return r.ok && r.Filas() > 0 && r.Valor(0, 0) != "0";
}

// The batch's state letter, empty when it does not exist.
std::string EstadoLote(ContextoProc& c, bool& ok) {
  auto r = c.Consulte("select estado_lot from custodia..INT_LOTE where lote = @lote");
  // An empty state means "no such batch" only while `ok` is true, so callers test `ok` before the
  // letter.
  ok = r.ok;
  return r.Filas() ? r.Valor(0, 0) : std::string();
}

// Only an existing batch still "I" takes changes of its groups and titles.
bool LoteAbierto(ContextoProc& c) {
  bool ok = true;
  const std::string estado = EstadoLote(c, ok);
  if (!ok) return false;
  if (estado.empty()) {
    Rechace(c, "El lote no existe.");
    return false;
  }
  if (estado != "I") {
    Rechace(c, "El lote no está incluido; no admite cambios en sus valores.");
    return false;
  }
  return true;
}

// A null or zero timestamp counts as no version sent, and the check for changes by another user is
// then skipped.
bool HayVersion(const ContextoProc& c) { return c.Arg("@timestamp").Timestamp().value_or(0) != 0; }

// The row of `condicion` exists and, when a version was sent, is still the one read.
bool Vigente(ContextoProc& c, const std::string& tabla, const std::string& condicion) {
  bool ok = true;
  // Existence is asked first without the version, so that a deleted row and a changed row get
  // different messages. `tabla` and `condicion` are pasted into the SQL, so callers pass fixed
  // text and leave the values in @ parameters.
  if (!Existe(c, "select count(*) from custodia.." + tabla + " where " + condicion, ok)) {
    if (ok) Rechace(c, "El registro no existe en " + tabla + "; pudo haber sido eliminado por otro usuario.");
    return false;
  }
  if (!HayVersion(c)) return true;
  if (!Existe(c, "select count(*) from custodia.." + tabla + " where " + condicion + " and timestamp = @timestamp", ok)) {
    if (ok) RechaceVersionVencida(c);
    return false;
  }
  return true;
}

// The pair, the custodian and both currencies of a batch exist.
bool DatosLoteValidos(ContextoProc& c) {
  struct Revision {
    const char* sql;
    const char* mensaje;
  };
  const Revision revisiones[] = {
      {"select count(*) from marbo..CEDEPOSI where nem_dep = @nem_dep and nem_suc = @nem_suc",
       "El depositante y la sucursal no existen."},
      {"select count(*) from custodia..INT_CUSTODIO where cod_custodio = @cod_custodio", "El custodio no existe."},
      {"select count(*) from marbo..CEMONEDA where cod_mon = @cod_mon_ori", "La moneda de emisión no existe."},
      {"select count(*) from marbo..CEMONEDA where cod_mon = @cod_mon_con", "La moneda de conversión no existe."},
  };
  // The checks run in the order listed and stop at the first miss, so the user gets one message
  // even when several codes are wrong. A query that fails returns false without adding a refusal.
  for (const Revision& r : revisiones) {
    bool ok = true;
    if (!Existe(c, r.sql, ok)) {
      if (ok) Rechace(c, r.mensaje);
      return false;
    }
  }
  return true;
}

// The highest number in use plus one: "000000000041" gives 42. The query must yield a row, which
// is why callers use isnull(max(...)) or a batch already proved to exist. `ok` can only fall here,
// never rise, so several calls may share one flag; on failure the 0 returned must not be used.
long long Siguiente(ContextoProc& c, const std::string& sql, bool& ok) {
  auto r = c.Consulte(sql);
  ok = ok && r.ok;
  return r.ok ? std::atoll(r.Valor(0, 0).c_str()) + 1 : 0;
}

// --- batches ---

void AltaLote(ContextoProc& c) {
  // The codes are checked before a number is taken, so a refused batch does not reach TomeNumero.
  if (!DatosLoteValidos(c)) return;
  if (!TomeNumero(c, "custodia..INT_LOTE", "lote", "LOTE")) return;
  // TomeNumero leaves the number in @_numero. It is converted to an integer and kept as @nuevo,
  // which both the insert and the read-back below use.
  c.FijeVariable("@nuevo", Valor::DeEntero(std::atoll(PrimerValor(c, "select convert(int, @_numero)").c_str())));
  // State, counter and amount start fixed at 'I', 0 and 0, whatever the caller sent in
  // @estado_lot, @ultimo_asignado or @monto. The counter at 0 makes the first group number 1, and
  // the amount then moves only with the batch's titles. A null @fecha becomes the current date.
  if (!c.Ejecute("insert into custodia..INT_LOTE (nem_dep, nem_suc, cod_custodio, lote, fecha, estado_lot, "
                 "cod_mon_ori, cod_mon_con, ultimo_asignado, monto) values (@nem_dep, @nem_suc, @cod_custodio, "
                 "@nuevo, isnull(@fecha, getdate()), 'I', @cod_mon_ori, @cod_mon_con, 0, 0)"))
    return;
  if (!Audite(c, "INT_LOTE", 'I')) return;
  // The new batch's row as the screen's grid lists it, so the screen shows its number and state.
  auto nuevo = c.Consulte("select nem_dep, nem_suc, cod_custodio, lote, convert(char(10), fecha, 103), estado_lot, "
                          "monto from custodia..INT_LOTE where lote = @nuevo");
  if (!nuevo.Filas()) return;
  // The leading "0" is the result column; the seven values after it follow the select list. A
  // column added to one of select, loop bound or heading list has to be added to the other two.
  std::vector<std::string> fila = {"0"};
  for (int i = 0; i < 7; ++i) fila.push_back(nuevo.Valor(0, i));
  c.Devuelva({"resultado", "nem_dep", "nem_suc", "cod_custodio", "lote", "fecha", "estado_lot", "monto"}, {fila});
}

void CambioLote(ContextoProc& c) {
  // The || stops at the first refusal, so a stale version and a closed batch never produce two
  // messages.
  if (!Vigente(c, "INT_LOTE", "lote = @lote") || !LoteAbierto(c)) return;
  if (!DatosLoteValidos(c)) return;
  // The pair @nem_dep and @nem_suc is checked above but not written. AltaGrupo copies the pair
  // into each group it adds, so changing it on the batch alone would leave the two apart.
  if (!c.Ejecute("update custodia..INT_LOTE set cod_custodio = @cod_custodio, cod_mon_ori = @cod_mon_ori, "
                 "cod_mon_con = @cod_mon_con where lote = @lote"))
    return;
  if (Audite(c, "INT_LOTE", 'M')) Responda(c, "0", "Registro modificado");
}

// `condicion` has to use columns both tables have, such as lote and consecutivo. Coupons go first,
// and if that delete fails the titles are not touched. `ok` is overwritten rather than combined,
// so callers test it right after the call.
void BorreTemporales(ContextoProc& c, const std::string& condicion, bool& ok) {
  ok = c.Ejecute("delete custodia..INT_TMP_CUPON where " + condicion) &&
       c.Ejecute("delete custodia..INT_TMP_TITULO where " + condicion);
}

void AnuleLote(ContextoProc& c) {
  bool ok = true;
  // The state is read directly instead of through LoteAbierto, because each refusal here also
  // answers a "1" row and has its own text.
  const std::string estado = EstadoLote(c, ok);
  if (!ok) return;
  if (estado.empty()) return Niegue(c, "El lote no existe.");
  if (estado == "A") return Niegue(c, "El lote ya fue aplicado a la custodia; no se puede anular.");
  if (estado == "N") return Niegue(c, "El lote ya está anulado.");
  // Annulling removes the temporary titles and coupons but keeps the batch row and its groups.
  // State 'N' then keeps the batch out of ConfirmeLote and closes it to LoteAbierto.
  BorreTemporales(c, "lote = @lote", ok);
  if (!ok || !c.Ejecute("update custodia..INT_LOTE set estado_lot = 'N' where lote = @lote")) return;
  // This procedure is registered with @proceso and @empresa in place of @cod_pro and @nem_emp, so
  // it fills the entry itself instead of calling Audite. For batch 15 the data reads
  // "N,INT_LOTE,15".
  EntradaBitacora e{Texto(c, "@sistema"), Texto(c, "@proceso"), Texto(c, "@empresa"), Texto(c, "@usuario"),
                    "N,INT_LOTE," + c.Arg("@lote").Texto()};
  if (EscribaBitacora(c, e)) Responda(c, "0", "Lote anulado");
}

// --- value groups ---

void AltaGrupo(ContextoProc& c) {
  if (!LoteAbierto(c)) return;
  bool ok = true;
  // The group number comes from the batch's own counter, not from the groups present. BajaGrupo
  // does not lower that counter, so a number is not reused: after groups 1 to 3, deleting 3 makes
  // the next one 4.
  const long long consecutivo =
      Siguiente(c, "select ultimo_asignado from custodia..INT_LOTE where lote = @lote", ok);
  if (!ok) return;
  c.FijeVariable("@nuevo", Valor::DeEntero(consecutivo));
  if (!c.Ejecute("update custodia..INT_LOTE set ultimo_asignado = @nuevo where lote = @lote")) return;
  // Depositor, branch and batch number are copied from the batch row, not from the caller. Both
  // amounts start at 0 because AgregueValores adds to them as titles are made; a @monto_original
  // sent here is ignored. A null exchange rate becomes 1.
  if (!c.Ejecute("insert into custodia..INT_LOTE_VALOR (nem_dep, nem_suc, lote, cod_cta, cod_sub, consecutivo, "
                 "nem_emi, nem_ins, nem_tas, fecha_pago, fecha_vencim, fecha_amortizacion, proximo_pago, "
                 "periodicidad, perio_amor, tasa, num_pagos, denominacion, minimo, monto_original, "
                 "monto_convertido, tipo_cambio, tip_cal) select l.nem_dep, l.nem_suc, l.lote, @cod_cta, "
                 "@cod_sub, @nuevo, @nem_emi, @nem_ins, @nem_tas, @fecha_pago, @fecha_vencim, "
                 "@fecha_amortizacion, @proximo_pago, @periodicidad, @perio_amor, @tasa, @num_pagos, "
                 "@denominacion, @minimo, 0, 0, isnull(@tipo_cambio, 1), @tip_cal from custodia..INT_LOTE l "
                 "where l.lote = @lote"))
    return;
  if (Audite(c, "INT_LOTE_VALOR", 'I')) Responda(c, "0", "Grupo " + std::to_string(consecutivo) + " incluido");
}

void CambioGrupo(ContextoProc& c) {
  if (!Vigente(c, "INT_LOTE_VALOR", "lote = @lote and consecutivo = @consecutivo") || !LoteAbierto(c)) return;
  // monto_original is left alone since it is the sum of the group's titles. monto_convertido is
  // worked out again from it, because titles already added were converted at the old rate: 1000 at
  // a new rate of 2.5 becomes 2500. The batch's monto is in the original currency and needs no
  // change.
  if (!c.Ejecute("update custodia..INT_LOTE_VALOR set cod_cta = @cod_cta, cod_sub = @cod_sub, nem_emi = @nem_emi, "
                 "nem_ins = @nem_ins, nem_tas = @nem_tas, fecha_pago = @fecha_pago, fecha_vencim = @fecha_vencim, "
                 "fecha_amortizacion = @fecha_amortizacion, proximo_pago = @proximo_pago, "
                 "periodicidad = @periodicidad, perio_amor = @perio_amor, tasa = @tasa, num_pagos = @num_pagos, "
                 "denominacion = @denominacion, minimo = @minimo, tipo_cambio = isnull(@tipo_cambio, 1), "
                 "monto_convertido = monto_original * isnull(@tipo_cambio, 1), tip_cal = @tip_cal "
                 "where lote = @lote and consecutivo = @consecutivo"))
    return;
  if (Audite(c, "INT_LOTE_VALOR", 'M')) Responda(c, "0", "Registro modificado");
}

void BajaGrupo(ContextoProc& c) {
  const std::string grupo = "lote = @lote and consecutivo = @consecutivo";
  if (!Vigente(c, "INT_LOTE_VALOR", grupo) || !LoteAbierto(c)) return;
  bool ok = true;
  // The batch's amount goes down while the group row still exists. After the delete the subquery
  // would find nothing, and subtracting null would turn the batch's amount into null.
  if (!c.Ejecute("update custodia..INT_LOTE set monto = monto - (select v.monto_original from "
                 "custodia..INT_LOTE_VALOR v where v.lote = @lote and v.consecutivo = @consecutivo) "
                 "where lote = @lote"))
    return;
  BorreTemporales(c, grupo, ok);
  if (!ok || !c.Ejecute("delete custodia..INT_LOTE_VALOR where " + grupo)) return;
  if (Audite(c, "INT_LOTE_VALOR", 'E')) Responda(c, "0", "Registro eliminado");
}

// --- temporary titles ---

// prefix + number filled on the left to the room left + suffix; empty when it does not fit.
std::string NumereTitulo(const std::string& prefijo, long long numero, const std::string& sufijo, char relleno) {
  // The room is computed as a signed int so that a prefix and suffix longer than 12 give a
  // negative number instead of a huge unsigned one. With prefix "A", number 7, suffix "-X" and
  // fill '0', the room is 12 - 3 = 9 and the result is "A000000007-X".
  const int espacio = kAnchoNumero - static_cast<int>(prefijo.size() + sufijo.size());
  std::string cifras = std::to_string(numero);
  if (espacio < 1 || static_cast<int>(cifras.size()) > espacio) return {};
  return prefijo + std::string(espacio - cifras.size(), relleno) + cifras + sufijo;
}

// Style 112 is yyyymmdd, such as 20241231, the same form LeaGrupo asks the server for when it
// reads dates.
std::string Fecha112(const Fecha& f) { return servidor::FormateeFecha(f, 112); }

// A group's terms as LeaGrupo leaves them: the three plain dates are filled even when their
// columns were null, maturity excepted, since its absence is refused. Only `amortizacion` stays
// empty to mean there is none.
struct Grupo {
  bool cupones = false;
  Fecha fechaPago, proximoPago, vencimiento;
  int periodicidad = 0;
  std::optional<Fecha> amortizacion;
  int perioAmor = 0;
};

// Reads row 0 only, so the caller must have checked that there is one. Null and unreadable text
// both come back as no date.
std::optional<Fecha> LeaFecha(const ContextoProc::Consulta& r, int columna) {
  Fecha f;
  if (r.EsNulo(0, columna) || !servidor::LeaFechaTexto(r.Valor(0, columna), f)) return std::nullopt;
  return f;
}

bool LeaGrupo(ContextoProc& c, Grupo& g) {
  auto r = c.Consulte(
      "select isnull(nem_tas, ''), isnull(tasa, 0), convert(char(8), fecha_pago, 112), "
      "convert(char(8), proximo_pago, 112), convert(char(8), fecha_vencim, 112), isnull(periodicidad, 0), "
      "convert(char(8), fecha_amortizacion, 112), isnull(perio_amor, 0) from custodia..INT_LOTE_VALOR "
      "where lote = @lote and consecutivo = @consecutivo");
  if (!r.ok) return false;
  if (r.Filas() == 0) {
    Rechace(c, "El grupo de valores no existe en el lote.");
    return false;
  }
  // Columns are read by their place in the select, 4 being the maturity. It is settled first
  // because the other dates fall back on it.
  const auto vencimiento = LeaFecha(r, 4);
  if (!vencimiento) {
    Rechace(c, "El grupo de valores no tiene fecha de vencimiento.");
    return false;
  }
  g.vencimiento = *vencimiento;
  // Either a rate code or a rate other than zero makes the group pay coupons. With neither,
  // AgregueValores makes none even if a first coupon number was sent.
  g.cupones = !r.Valor(0, 0).empty() || !MontoGuardado(r.Valor(0, 1)).EsCero();
  g.periodicidad = std::atoi(r.Valor(0, 5).c_str());
  g.fechaPago = LeaFecha(r, 2).value_or(g.vencimiento);
  // Without a stored next payment, the date is worked out from the last payment and the
  // periodicity, and maturity is the last resort. This has to follow the lines that set fechaPago
  // and periodicidad.
  g.proximoPago = LeaFecha(r, 3).value_or(
      fechas::ProximaFecha(g.fechaPago, g.vencimiento, 0, g.periodicidad).value_or(g.vencimiento));
  g.amortizacion = LeaFecha(r, 6);
  g.perioAmor = std::atoi(r.Valor(0, 7).c_str());
  return true;
}

// One coupon's span; the end of a period is the start of the next one.
struct Periodo {
  Fecha inicio, fin;
};

// The interest periods from the last payment to maturity.
std::vector<Periodo> Calendario(const Grupo& g) {
  std::vector<Periodo> p;
  Fecha inicio = g.fechaPago;
  // Without a periodicity there is a single period, from the last payment straight to maturity.
  Fecha fin = g.periodicidad > 0 ? g.proximoPago : g.vencimiento;
  while (static_cast<int>(p.size()) < kMaximoPagos) {
    p.push_back({inicio, fin});
    // The period is stored before the test, so the list has at least one. From 15 January with a
    // next payment on 15 July and maturity on 15 January of the following year, and six-month
    // steps, it gives two periods: January to July and July to January.
    if (!fechas::Antes(fin, g.vencimiento)) break;
    const Fecha siguiente = fechas::ProximaFecha(fin, g.vencimiento, 0, g.periodicidad).value_or(g.vencimiento);
    // A next date that does not move forward ends the schedule. Without this test the loop would
    // repeat the same period until the cap.
    if (!fechas::Antes(fin, siguiente)) break;
    inicio = fin;
    fin = siguiente;
  }
  return p;
}

// The amortisation dates: one per period of `perio_amor` from the first, the last at maturity.
std::vector<Fecha> FechasAmortizacion(const Grupo& g) {
  std::vector<Fecha> f;
  if (!g.amortizacion) return f;
  const int n = fechas::CantAmortizaciones(g.amortizacion, g.vencimiento, g.perioAmor);
  const int meses = fechas::MesesPorPago(g.perioAmor);
  // Dates are counted from the first amortisation, i times the step, not from the previous date,
  // so a day adjusted in a short month is not carried on. With n = 3, a step of 6 and a first date
  // of 15 March, they are 15 March, 15 September and maturity. A step of 0 puts them all at
  // maturity.
  for (int i = 0; i < n; ++i)
    f.push_back(i == n - 1 || meses == 0 ? g.vencimiento : fechas::SumeMeses(*g.amortizacion, i * meses));
  return f;
}

// One row to be written to INT_TMP_TITULO. `monto` points at one of the call's arguments, so many
// rows share the same pointer and the arguments must stay in place until the rows are written.
struct TituloNuevo {
  std::string numero, vencimiento;
  const Valor* monto;
  bool amortizacion = false;  // a part of its title's principal: it adds nothing to the amounts
};
// `titulo` repeats the number of the owning title, which is how the coupon is tied to it in
// INT_TMP_CUPON. `monto` is a shared pointer to an argument here too.
struct CuponNuevo {
  std::string titulo, numero, inicio, fin;
  const Valor* monto;
};

// The coupon amount of a period: first, last, or intermediate; an amount not given takes the
// one before it (one amount for every coupon, or the first and the rest).
const Valor* MontoDelCupon(const ContextoProc& c, std::size_t i, std::size_t n) {
  // An amount of 0 counts as not given. With 100, nothing and 150 over four coupons the result is
  // 100, 100, 100, 150; with only 100 given, the four are 100.
  const Valor& primero = c.Arg("@monto_cupon_1");
  const Valor& intermedio = c.Arg("@monto_cupon_2").Numero() != 0 ? c.Arg("@monto_cupon_2") : primero;
  const Valor& ultimo = c.Arg("@monto_cupon_3").Numero() != 0 ? c.Arg("@monto_cupon_3") : intermedio;
  // The first is tested before the last, so a lone coupon takes @monto_cupon_1 even if
  // @monto_cupon_3 was sent. The pointers lead into the arguments, not to locals, and so outlive
  // this call.
  if (i == 0) return &primero;
  return i + 1 == n ? &ultimo : &intermedio;
}

// Values travel to the SQL as variables that are overwritten for each row, so all of them are set
// again before every insert.
bool Inserte(ContextoProc& c, const TituloNuevo& t) {
  c.FijeVariable("@t_numero", Valor::DeTexto(t.numero));
  c.FijeVariable("@t_vence", Valor::DeTexto(t.vencimiento));
  c.FijeVariable("@t_monto", *t.monto);
  c.FijeVariable("@t_amortizacion", Valor::DeTexto(t.amortizacion ? "S" : "N"));
  return c.Ejecute("insert into custodia..INT_TMP_TITULO (lote, consecutivo, num_titulo, fecha_vencim, monto, "
                   "amortizacion) values (@lote, @consecutivo, @t_numero, @t_vence, @t_monto, @t_amortizacion)");
}

// @t_numero is the same variable the title insert uses; here it is set to the owner's number, not
// left over from the last title.
bool Inserte(ContextoProc& c, const CuponNuevo& k) {
  c.FijeVariable("@t_numero", Valor::DeTexto(k.titulo));
  c.FijeVariable("@k_numero", Valor::DeTexto(k.numero));
  c.FijeVariable("@k_inicio", Valor::DeTexto(k.inicio));
  c.FijeVariable("@k_fin", Valor::DeTexto(k.fin));
  c.FijeVariable("@k_monto", *k.monto);
  return c.Ejecute("insert into custodia..INT_TMP_CUPON (lote, consecutivo, num_titulo, num_cupon, fecha_inicio, "
                   "fecha_vencim, monto) values (@lote, @consecutivo, @t_numero, @k_numero, @k_inicio, @k_fin, "
                   "@k_monto)");
}

// The principal, every coupon and every amortisation above zero; a title's amortisations add up
// to no more than its principal.
bool MontosDentroDelPrincipal(ContextoProc& c, const std::vector<TituloNuevo>& titulos,
                              const std::vector<CuponNuevo>& cupones, std::size_t amortizaciones) {
  const auto principal = ArgumentoMontoValido(c, "@principal");
  if (!principal) return false;
  // A set of pointers, so an amount shared by thousands of rows is validated once. Only arguments
  // that some row uses get in: an unused coupon amount is not checked.
  std::set<const Valor*> montos;
  for (const CuponNuevo& k : cupones) montos.insert(k.monto);
  for (const TituloNuevo& t : titulos)
    if (t.amortizacion) montos.insert(t.monto);
  for (const Valor* v : montos)
    if (!MontoValido(c, *v)) return false;
  if (amortizaciones == 0) return true;
  // The total is rebuilt from the counts: all but the last instalment at @monto_amort_1, plus the
  // last at @monto_amort_2. Four instalments of 250 and 250 give 3 * 250 + 250 = 1000, to be held
  // against the principal. With one instalment the first term is multiplied by 0, so a missing
  // @monto_amort_1 does no harm.
  const NumeroExacto amortizado =
      MontoArgumento(c, "@monto_amort_1").value_or(NumeroExacto()) *
          NumeroExacto::DeEntero(static_cast<long long>(amortizaciones) - 1) +
      MontoArgumento(c, "@monto_amort_2").value_or(NumeroExacto());
  return MontoValido(c, amortizado.Texto(2), TodoDelMonto{*principal, "el principal del título"}).has_value();
}

// Titles, coupons and amortisation titles one generation makes at most.
constexpr long long kMaximoRegistros = 100000;

void AgregueValores(ContextoProc& c) {
  if (!LoteAbierto(c)) return;
  Grupo g;
  if (!LeaGrupo(c, g)) return;
  const long long cantidad = c.Arg("@cant_valores").Entero();
  if (cantidad < 1) return Rechace(c, "La cantidad de valores debe ser mayor que cero.");
  const std::string rellenoArg = Texto(c, "@relleno");
  // Only the first character is used, for title, coupon and amortisation numbers alike.
  const char relleno = rellenoArg.empty() ? '0' : rellenoArg[0];

  std::vector<TituloNuevo> titulos;
  std::vector<CuponNuevo> cupones;
  // A first number above 0 is what asks for coupons, and the same goes for amortisations below.
  // Both schedules belong to the group and are worked out once, then repeated for each title.
  const auto periodos = g.cupones && c.Arg("@primer_cupon").Entero() > 0 ? Calendario(g) : std::vector<Periodo>();
  const auto amortizaciones = c.Arg("@primer_amort").Entero() > 0 ? FechasAmortizacion(g) : std::vector<Fecha>();
  // every row a call makes is built in memory before it is written: the count is bounded first
  const long long porTitulo = 1 + static_cast<long long>(periodos.size() + amortizaciones.size());
  // Dividing the limit avoids multiplying a caller's quantity, which could overflow. With 10
  // coupons and 4 amortisations a title takes 15 rows, so 100000 / 15 allows 6666 titles.
  // porTitulo is at least 1, so the division is defined.
  if (cantidad > kMaximoRegistros / porTitulo)
    return Rechace(c, "La cantidad de valores, con sus cupones y amortizaciones, excede el máximo de " +
                          std::to_string(kMaximoRegistros) + " registros por inclusión.");
  long long cupon = c.Arg("@primer_cupon").Entero();
  long long amortizacion = c.Arg("@primer_amort").Entero();
  // Mode "C" lets coupon numbers run on from title to title: two titles of three coupons starting
  // at 1 get 1-3 and 4-6. In other modes both get 1-3, as the counter is reset for each title
  // below.
  const bool continuo = Texto(c, "@modo_incremento") == "C";
  for (long long i = 0; i < cantidad; ++i) {
    const std::string numero = NumereTitulo(Texto(c, "@prefijo_valor"), c.Arg("@primer_valor").Entero() + i,
                                            Texto(c, "@sufijo_valor"), relleno);
    // A number that does not fit refuses the whole call. Nothing has been written yet, because
    // this loop only fills the two vectors.
    if (numero.empty()) return Rechace(c, "El número de título no cabe en 12 caracteres.");
    titulos.push_back({numero, Fecha112(g.vencimiento), &c.Arg("@principal")});
    if (!continuo) cupon = c.Arg("@primer_cupon").Entero();
    for (std::size_t p = 0; p < periodos.size(); ++p) {
      const std::string nc = NumereTitulo(Texto(c, "@prefijo_cupon"), cupon++, Texto(c, "@sufijo_cupon"), relleno);
      if (nc.empty()) return Rechace(c, "El número de cupón no cabe en 12 caracteres.");
      cupones.push_back({numero, nc, Fecha112(periodos[p].inicio), Fecha112(periodos[p].fin),
                         MontoDelCupon(c, p, periodos.size())});
    }
    // The amortisation counter is not reset per title in either mode: these rows are stored as
    // titles, and a number may appear only once in a batch.
    for (std::size_t a = 0; a < amortizaciones.size(); ++a) {
      const std::string na =
          NumereTitulo(Texto(c, "@prefijo_amort"), amortizacion++, Texto(c, "@sufijo_amort"), relleno);
      if (na.empty()) return Rechace(c, "El número de amortización no cabe en 12 caracteres.");
      // The last instalment takes @monto_amort_2, the others @monto_amort_1, the same split
      // MontosDentroDelPrincipal adds up. The final true keeps the row out of the group's and
      // batch's amounts.
      titulos.push_back({na, Fecha112(amortizaciones[a]),
                         &c.Arg(a + 1 == amortizaciones.size() ? "@monto_amort_2" : "@monto_amort_1"), true});
    }
  }

  // Amounts and duplicates are both checked before the first insert, so a refusal leaves the
  // tables as they were.
  if (!MontosDentroDelPrincipal(c, titulos, cupones, amortizaciones.size())) return;
  // Any number already in the batch refuses the whole call.
  auto existentes = c.Consulte("select num_titulo from custodia..INT_TMP_TITULO where lote = @lote");
  if (!existentes.ok) return;
  // The set starts with the stored numbers and grows with the new ones, so it also catches clashes
  // inside the call. Titles 1 to 3 and amortisations from 3, with the same prefix and suffix,
  // collide on 3.
  std::set<std::string> usados;
  for (std::size_t f = 0; f < existentes.Filas(); ++f) usados.insert(existentes.Valor(f, 0));
  for (const TituloNuevo& t : titulos)
    if (!usados.insert(t.numero).second) return Rechace(c, "El título " + t.numero + " ya existe en el lote.");

  for (const TituloNuevo& t : titulos)
    if (!Inserte(c, t)) return;
  for (const CuponNuevo& k : cupones)
    if (!Inserte(c, k)) return;
  // Amortisation titles are parts of the principal: only the titles themselves add to the amounts.
  if (!c.Ejecute("update custodia..INT_LOTE_VALOR set monto_original = monto_original + @principal * @cant_valores, "
                 "monto_convertido = monto_convertido + @principal * @cant_valores * tipo_cambio "
                 "where lote = @lote and consecutivo = @consecutivo") ||
      !c.Ejecute("update custodia..INT_LOTE set monto = monto + @principal * @cant_valores where lote = @lote"))
    return;
  // The title count includes the amortisation titles: 10 titles with 2 instalments each are
  // reported as 30.
  Responda(c, "0", std::to_string(titulos.size()) + " títulos y " + std::to_string(cupones.size()) +
                       " cupones generados");
}

void BajaTitulo(ContextoProc& c) {
  const std::string titulo = "lote = @lote and consecutivo = @consecutivo and num_titulo = @num_titulo";
  bool ok = true;
  const std::string estado = EstadoLote(c, ok);
  if (!ok) return;
  // A batch that does not exist gives an empty state and is refused here as well.
  if (estado != "I") return Niegue(c, "El lote no está incluido; no se pueden eliminar sus títulos.");
  // A missing title is refused with a row; a failed query just returns, without claiming that the
  // title is gone.
  if (!Existe(c, "select count(*) from custodia..INT_TMP_TITULO where " + titulo, ok))
    return ok ? Niegue(c, "El título no existe; pudo haber sido eliminado por otro usuario.") : void();
  // Vigente is not used because this procedure also has to answer a "1" row with the same text as
  // the message.
  if (HayVersion(c) &&
      !Existe(c, "select count(*) from custodia..INT_TMP_TITULO where " + titulo + " and timestamp = @timestamp", ok)) {
    if (!ok) return;
    const char* texto = "El título fue modificado por otro usuario. Consúltelo de nuevo.";
    RechaceVersionVencida(c, texto);
    return Responda(c, "1", texto);
  }
  // An amortisation title never added to the amounts: removing it takes nothing from them.
  auto monto = c.Consulte("select case amortizacion when 'S' then 0 else monto end from custodia..INT_TMP_TITULO "
                          "where " + titulo);
  if (!monto.ok) return;
  // The amount is read before the title is deleted and passed on as decimal text, not through a
  // floating-point number, so what is subtracted matches what was stored.
  c.FijeVariable("@t_monto", Valor{false, monto.Valor(0, 0), Valor::Clase::Decimal});
  // Coupons, title, group amounts and batch amount go in that order, and the first failure skips
  // the rest and the answer. The group's converted amount drops by the title's amount at the
  // group's current exchange rate, which CambioGrupo keeps in step.
  if (!c.Ejecute("delete custodia..INT_TMP_CUPON where " + titulo) ||
      !c.Ejecute("delete custodia..INT_TMP_TITULO where " + titulo) ||
      !c.Ejecute("update custodia..INT_LOTE_VALOR set monto_original = monto_original - @t_monto, "
                 "monto_convertido = monto_convertido - @t_monto * tipo_cambio "
                 "where lote = @lote and consecutivo = @consecutivo") ||
      !c.Ejecute("update custodia..INT_LOTE set monto = monto - @t_monto where lote = @lote"))
    return;
  if (Audite(c, "INT_TMP_TITULO", 'E')) Responda(c, "0", "Título eliminado");
}

// --- confirmation ---

struct Cuentas {
  // Running totals over the batches of one call. `titulos` counts temporary title rows,
  // amortisation titles included.
  long long lotes = 0, operaciones = 0, titulos = 0, cupones = 0;
};

// The issue a value group's titles belong to: of its issuer and instrument (codes compared in
// capitals, trailing blanks aside), maturing on the group's maturity, in the batch's currency,
// active and not yet matured. Sets @c_emision, @c_nem_emi and @c_nem_ins; false with `paso`
// saying which issue is missing when none is.
bool BusqueEmision(ContextoProc& c, const std::string& grupo, std::string& paso) {
  // The aggregates make this query give one row even when nothing matches, so the count in column
  // 3 decides, not the number of rows.
  auto r = c.Consulte(
      "select min(e.cod_emi), min(e.nem_emi), min(e.nem_ins), count(*) from marbo..CEMISION e, estandar..MEMISION m, "
      "custodia..INT_LOTE_VALOR v, custodia..INT_LOTE l where v.lote = @c_lote and v.consecutivo = @c_grupo and "
      "l.lote = v.lote and m.serie = e.cod_emi and m.nemo_emi = e.nem_emi and m.nemo_ins = e.nem_ins and "
      "upper(rtrim(e.nem_emi)) = upper(rtrim(v.nem_emi)) and upper(rtrim(e.nem_ins)) = upper(rtrim(v.nem_ins)) and "
      "convert(char(8), m.fec_ven, 112) = convert(char(8), v.fecha_vencim, 112) and m.moneda = l.cod_mon_ori and "
      "m.est_emi = 'A' and convert(char(8), m.fec_ven, 112) > convert(char(8), getdate(), 112)");
  if (!r.ok) return false;
  if (std::atoll(r.Valor(0, 3).c_str()) > 0) {
    c.FijeVariable("@c_emision", Valor::DeTexto(r.Valor(0, 0)));
    c.FijeVariable("@c_nem_emi", Valor::DeTexto(r.Valor(0, 1)));
    c.FijeVariable("@c_nem_ins", Valor::DeTexto(r.Valor(0, 2)));
    return true;
  }
  // Reached only when no issue fits. It fetches the group's terms for the message and, in column
  // 4, how many issues the issuer and instrument have whatever their maturity, currency or state.
  auto g = c.Consulte("select rtrim(v.nem_emi), rtrim(v.nem_ins), isnull(convert(char(10), v.fecha_vencim, 103), ''), "
                      "l.cod_mon_ori, (select count(*) from marbo..CEMISION e where upper(rtrim(e.nem_emi)) = "
                      "upper(rtrim(v.nem_emi)) and upper(rtrim(e.nem_ins)) = upper(rtrim(v.nem_ins))) from "
                      "custodia..INT_LOTE_VALOR v, custodia..INT_LOTE l where v.lote = @c_lote and "
                      "v.consecutivo = @c_grupo and l.lote = v.lote");
  if (!g.ok || g.Filas() == 0) return false;
  // Zero here means the pair of codes is unknown, and the group goes on with an empty issue code.
  // Above zero, issues exist but none qualifies, and the confirmation has to stop.
  if (std::atoll(g.Valor(0, 4).c_str()) == 0) {
    // codes of no issue at all: the position is written as named, and the books refuse it
    c.FijeVariable("@c_emision", Valor::DeTexto(""));
    c.FijeVariable("@c_nem_emi", Valor::DeTexto(g.Valor(0, 0)));
    c.FijeVariable("@c_nem_ins", Valor::DeTexto(g.Valor(0, 1)));
    return true;
  }
  // The text is a fragment: ConfirmeLote puts "No se pudo confirmar el lote N" before it and ";
  // ningún lote fue confirmado." after it.
  paso = "porque su grupo de valores " + grupo + " (" + g.Valor(0, 0) + " " + g.Valor(0, 1) +
         ") no tiene una emisión activa y sin vencer que venza el " + g.Valor(0, 2) + " en la moneda " + g.Valor(0, 3);
  return false;
}
std::string Operacion(long long n) {
  // 42 becomes "000000000042". The zeros are what let max(operacion) on a text column find the
  // highest number; a number already longer than the width is returned as it is.
  std::string s = std::to_string(n);
  return std::string(s.size() < kAnchoNumero ? kAnchoNumero - s.size() : 0, '0') + s;
}

// One custody operation per value group with titles; its titles become custody titles. On a
// failure `paso` says what could not be done.
bool ConfirmeUno(ContextoProc& c, long long lote, Cuentas& k, std::string& paso) {
  // The batch goes into @c_lote because the caller's @lote may be null or 0 when many batches are
  // confirmed at once.
  c.FijeVariable("@c_lote", Valor::DeEntero(lote));
  // Groups without titles are passed over and get no operation, though the batch as a whole still
  // becomes applied.
  auto grupos = c.Consulte("select v.consecutivo from custodia..INT_LOTE_VALOR v where v.lote = @c_lote and "
                           "exists (select 1 from custodia..INT_TMP_TITULO t where t.lote = v.lote and "
                           "t.consecutivo = v.consecutivo) order by v.consecutivo");
  if (!grupos.ok) return false;
  for (std::size_t f = 0; f < grupos.Filas(); ++f) {
    // The flag is shared by the two queries inside std::max. C++ may run them in either order,
    // which is harmless because Siguiente never raises a flag that has fallen. Numbers are read
    // again for each group, so they take in the operation just inserted for the previous one.
    bool ok = true;
    // Operation numbers are 12 digits filled with zeros: the text order is the number order.
    const long long operacion =
        std::max(Siguiente(c, "select isnull(max(operacion), '0') from custodia..INT_CUSTODIA", ok),
                 Siguiente(c, "select isnull(max(operacion), '0') from custodia..INT_TITULO", ok));
    if (!ok) return false;
    const long long asiento =
        Siguiente(c, "select isnull(max(asiento), 0) from custodia..INT_CUSTODIA", ok);
    if (!ok) return false;
    c.FijeVariable("@c_grupo", Valor::DeEntero(std::atoll(grupos.Valor(f, 0).c_str())));
    c.FijeVariable("@c_operacion", Valor::DeTexto(Operacion(operacion)));
    c.FijeVariable("@c_asiento", Valor::DeEntero(asiento));
    if (!BusqueEmision(c, grupos.Valor(f, 0), paso)) return false;
    // `paso` is set before a statement that may fail and cleared once it is past, so the final
    // message names the step that failed and not an earlier one.
    paso = "al crear su operación de custodia";
    // The account is the lowest one the custodian has for the batch's depositor, else the lowest
    // the custodian has at all, else blank. The face value is the group's original amount and the
    // cost its converted amount. Issuer, instrument and issue code come from the variables
    // BusqueEmision has just set.
    if (!c.Ejecute("insert into custodia..INT_CUSTODIA (nem_dep, nem_suc, cod_cta, cod_sub, cod_custodio, num_cuenta, "
                  "nem_emi, nem_ins, cod_emi, asiento, operacion, fecha_ingreso, facial, costo) select v.nem_dep, "
                  "v.nem_suc, v.cod_cta, v.cod_sub, l.cod_custodio, isnull(isnull((select min(k.num_cuenta) "
                  "from custodia..INT_CUENTA_CUSTODIO k where k.cod_custodio = l.cod_custodio and "
                  "k.depositante = l.nem_dep), (select min(k.num_cuenta) from custodia..INT_CUENTA_CUSTODIO k "
                  "where k.cod_custodio = l.cod_custodio)), ''), @c_nem_emi, @c_nem_ins, @c_emision, @c_asiento, @c_operacion, getdate(), v.monto_original, "
                  "v.monto_convertido from custodia..INT_LOTE_VALOR v, custodia..INT_LOTE l where "
                  "v.lote = @c_lote and v.consecutivo = @c_grupo and l.lote = v.lote"))
      return false;
    paso = "al incluir sus títulos en la custodia";
    // Titles are copied with the operation number of the row above, which links the two tables.
    // The temporary rows are not removed, and the counts below are taken from them.
    if (!c.Ejecute("insert into custodia..INT_TITULO (lote, consecutivo, num_titulo, nem_dep, nem_suc, cod_cta, "
                  "cod_sub, operacion, fecha_vencim, monto) select t.lote, t.consecutivo, t.num_titulo, v.nem_dep, "
                  "v.nem_suc, v.cod_cta, v.cod_sub, @c_operacion, t.fecha_vencim, t.monto from "
                  "custodia..INT_TMP_TITULO t, custodia..INT_LOTE_VALOR v where t.lote = @c_lote and "
                  "t.consecutivo = @c_grupo and v.lote = t.lote and v.consecutivo = t.consecutivo"))
      return false;
    paso.clear();
    auto cuenta = c.Consulte("select (select count(*) from custodia..INT_TMP_TITULO where lote = @c_lote and "
                             "consecutivo = @c_grupo), (select count(*) from custodia..INT_TMP_CUPON where "
                             "lote = @c_lote and consecutivo = @c_grupo)");
    if (!cuenta.ok) return false;
    ++k.operaciones;
    k.titulos += std::atoll(cuenta.Valor(0, 0).c_str());
    k.cupones += std::atoll(cuenta.Valor(0, 1).c_str());
  }
  paso = "al marcarlo como aplicado";
  // The state changes last, after the groups have gone through. From then on LoteAbierto and
  // AnuleLote refuse the batch, and a second confirmation does too.
  if (!c.Ejecute("update custodia..INT_LOTE set estado_lot = 'A' where lote = @c_lote")) return false;
  paso.clear();
  ++k.lotes;
  return true;
}

// Success and failure share the same six columns; `estado` is "0" or "-1", and the counts are
// meaningful only with "0".
void Conteos(ContextoProc& c, const std::string& estado, const Cuentas& k, const std::string& mensaje) {
  c.Devuelva({"resultado", "lotes", "operaciones", "titulos", "cupones", "mensaje"},
             {{estado, std::to_string(k.lotes), std::to_string(k.operaciones), std::to_string(k.titulos),
               std::to_string(k.cupones), mensaje}});
}

void ConfirmeLote(ContextoProc& c) {
  const long long lote = c.Arg("@lote").Entero();
  Cuentas k;
  std::vector<long long> lotes;
  // A positive @lote confirms that batch alone and explains why it cannot. Otherwise the pending
  // batches with an amount above zero are taken, and those not fit are left out in silence.
  if (lote > 0) {
    auto r = c.Consulte("select estado_lot, monto from custodia..INT_LOTE where lote = @lote");
    if (!r.ok) return;
    if (r.Filas() == 0) return Conteos(c, "-1", k, "El lote no existe.");
    if (r.Valor(0, 0) != "I") return Conteos(c, "-1", k, "El lote no está pendiente de confirmar.");
    const NumeroExacto monto = MontoGuardado(r.Valor(0, 1));
    if (monto.EsCero() || monto.Negativo()) return Conteos(c, "-1", k, "El lote no tiene valores registrados.");
    lotes.push_back(lote);
  } else {
    // A null depositor or branch means no filter on it. When no batch qualifies, the call still
    // ends well, with "0" and zero counts.
    auto r = c.Consulte("select lote from custodia..INT_LOTE where estado_lot = 'I' and monto > 0 and "
                        "(@depositante is null or nem_dep = @depositante) and "
                        "(@sucursal is null or nem_suc = @sucursal) order by lote");
    if (!r.ok) return;
    for (std::size_t f = 0; f < r.Filas(); ++f) lotes.push_back(std::atoll(r.Valor(f, 0).c_str()));
  }
  for (long long l : lotes) {
    std::string paso;
    if (ConfirmeUno(c, l, k, paso)) continue;
    // Nothing of the call stays (its savepoint): no batch is confirmed, not even the earlier ones.
    std::string texto = "No se pudo confirmar el lote " + std::to_string(l);
    if (!paso.empty()) texto += " " + paso;
    // The server's error number is added only when there is one; a missing issue, for example, is
    // explained by `paso` alone.
    if (c.error_) texto += " (error " + std::to_string(c.error_) + " del servidor)";
    texto += "; ningún lote fue confirmado.";
    Rechace(c, texto);
    // A fresh Cuentas answers zeros, because what `k` has added up for earlier batches is undone
    // with the rest.
    return Conteos(c, "-1", Cuentas{}, texto);
  }
  // One entry covers the whole call and carries the number of batches, so three confirmed give
  // "A,INT_LOTE,3". With none confirmed no entry is written, and if the entry fails the counts are
  // not answered.
  EntradaBitacora e{"VORTA", "CIMAVALO", {}, Texto(c, "@usuario"), "A,INT_LOTE," + std::to_string(k.lotes)};
  if (k.lotes > 0 && !EscribaBitacora(c, e)) return;
  Conteos(c, "0", k, "Proceso de confirmación finalizado");
}

}  // namespace lotes_entrada_cpp

void RegistreLotesEntrada() {
  static std::once_flag una;
  // call_once makes later calls do nothing, so the procedures are registered once even if several
  // threads arrive together.
  std::call_once(una, [] {
    using servidor::RegistreProcedimiento;
    // Adding and changing a batch share this list. The names must match the @ names used in the
    // handlers and in their SQL, since that is the only link between them.
    const auto lote = ConMontos(lotes_entrada_cpp::Parametros({"@nem_dep", "@nem_suc", "@cod_custodio", "@lote", "@fecha",
                                                               "@estado_lot", "@cod_mon_ori", "@cod_mon_con",
                                                               "@ultimo_asignado", "@monto", "@timestamp"}),
                                {"@monto"});
    RegistreProcedimiento("custodia", "sp_alta_INT_LOTE", lote, ConCodigos({"@nem_dep", "@nem_suc"}, lotes_entrada_cpp::AltaLote));
    RegistreProcedimiento("custodia", "sp_cambio_INT_LOTE", lote,
                          ConCodigos({"@nem_dep", "@nem_suc"}, lotes_entrada_cpp::CambioLote));
    // Not const, unlike the batch list, because two of its parameters are given their numeric type
    // in the loop below before the three group procedures take it.
    auto grupo = ConMontos(lotes_entrada_cpp::Parametros({"@nem_dep", "@nem_suc", "@lote", "@cod_cta", "@cod_sub",
                                                          "@consecutivo", "@nem_emi", "@nem_ins", "@nem_tas", "@fecha_pago",
                                                          "@fecha_vencim", "@fecha_amortizacion", "@proximo_pago",
                                                          "@periodicidad", "@perio_amor", "@tasa", "@num_pagos",
                                                          "@denominacion", "@minimo", "@monto_original",
                                                          "@monto_convertido", "@tipo_cambio", "@tip_cal", "@timestamp"}),
                           {"@denominacion", "@minimo", "@monto_original", "@monto_convertido"});
    // the rate and the exchange rate as their columns keep them
    for (auto& p : grupo)
      if (p.nombre == "@tasa" || p.nombre == "@tipo_cambio") p = std::move(p).De(p.nombre == "@tasa" ? "numeric(9,4)" : "numeric(14,4)");
    RegistreProcedimiento("custodia", "sp_alta_INT_LOTE_VALOR", grupo, lotes_entrada_cpp::AltaGrupo);
    RegistreProcedimiento("custodia", "sp_cambio_INT_LOTE_VALOR", grupo, lotes_entrada_cpp::CambioGrupo);
    RegistreProcedimiento("custodia", "sp_baja_INT_LOTE_VALOR", grupo, lotes_entrada_cpp::BajaGrupo);
    // Registered without the audit names, as AnuleLote reads the four trail values from this list
    // under its own names.
    RegistreProcedimiento("custodia", "sp_INT_AnuleLote",
                          lotes_entrada_cpp::Parametros({"@lote", "@usuario", "@sistema", "@proceso", "@empresa"}, false), lotes_entrada_cpp::AnuleLote);
    RegistreProcedimiento(
        "custodia", "sp_INT_AgregueValoresTemporal",
        lotes_entrada_cpp::Parametros({"@lote", "@consecutivo", "@primer_valor", "@prefijo_valor", "@sufijo_valor", "@cant_valores",
                    "@principal", "@primer_cupon", "@prefijo_cupon", "@sufijo_cupon", "@monto_cupon_1",
                    "@monto_cupon_2", "@monto_cupon_3", "@modo_incremento", "@primer_amort", "@prefijo_amort",
                    "@sufijo_amort", "@monto_amort_1", "@monto_amort_2", "@relleno"},
                   false),
        lotes_entrada_cpp::AgregueValores);
    // Keeps the audit names, which the Audite call in BajaTitulo needs.
    RegistreProcedimiento("custodia", "sp_baja_INT_TMP_TITULO",
                          lotes_entrada_cpp::Parametros({"@lote", "@consecutivo", "@num_titulo", "@timestamp"}), lotes_entrada_cpp::BajaTitulo);
    // Only @usuario is asked for the trail here, since ConfirmeLote fixes the other codes of its
    // entry.
    RegistreProcedimiento("custodia", "sp_INT_ConfirmaLote",
                          lotes_entrada_cpp::Parametros({"@lote", "@depositante", "@sucursal", "@usuario"}, false), lotes_entrada_cpp::ConfirmeLote);
  });
}

}  // namespace procedimientos
