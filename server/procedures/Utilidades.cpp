// The shared utility procedures (see Utilidades.h).
#include "server/procedures/Utilidades.h"

#include <algorithm>
#include <cstdio>
#include <mutex>
#include <string>

#include "server/Servidor.h"
#include "server/procedures/Bitacora.h"
#include "server/procedures/CalculoFechas.h"
#include "server/procedures/EmpresaLogin.h"

namespace procedimientos {

namespace utilidades_cpp {

using servidor::ContextoProc;
using servidor::ParametroProc;
using fechas::Fecha;

// Shorthand for a parameter a caller may leave out. Each body then decides what its absence means:
// a default, a message or no row.
ParametroProc Opcional(const char* nombre) { return ParametroProc::Opcional(nombre); }
// Same kind of parameter, but with the text "e" in place when the caller does not pass it.
ParametroProc Llamada() { return ParametroProc::Opcional("@llamada", "e"); }

// The server's date and time (its clock may be set by tests).
Fecha Ahora(ContextoProc& c) {
  // Style 121 writes yyyy-mm-dd hh:mi:ss.mmm, which is exactly 23 characters, so the time of day
  // survives the trip as text. Hora depends on that part, while the date procedures only print the
  // day.
  Fecha f;
  auto r = c.Consulte("select convert(char(23), getdate(), 121)");
  servidor::LeaFechaCanonica(r.Valor(0, 0), f);
  return f;
}

// An empty result means the argument gave no date. The callers treat that differently: FechaPago
// returns no row or falls back to the clock, ProximaFecha and NumeroDePagos send a message for the
// dates they cannot do without.
std::optional<Fecha> ArgFecha(const ContextoProc& c, const char* nombre) { return c.Arg(nombre).Fecha(); }
int ArgEntero(const ContextoProc& c, const char* nombre) { return static_cast<int>(c.Arg(nombre).Entero()); }

// Style 103 in the SQL Server numbering is dd/mm/yyyy, so 5 March 2024 reads 05/03/2024. Every
// date these procedures return to the caller goes through here.
std::string FechaPantalla(const Fecha& f) { return servidor::FormateeFecha(f, 103); }

// Fixed two decimals and no thousands separator: 1234.5 becomes 1234.50. The size given to
// snprintf cuts an enormous value short instead of writing past the buffer.
std::string Monto(double v) {
  char b[64];
  std::snprintf(b, sizeof b, "%.2f", v);
  return b;
}

// The argument completes the Spanish sentence, so it must carry its preposition: "de pago" gives
// "La fecha de pago no es válida." Callers return straight after it, so the message takes the
// place of the row.
void FechaInvalida(ContextoProc& c, const char* argumento) {
  c.Mensaje(50000, 16, std::string("La fecha ") + argumento + " no es válida.");
}

// --- marbo ---

void PistaBitacora(ContextoProc& c) {
  // Arguments are taken by position, so this order is tied to the parameter list in
  // RegistreUtilidades: system, process code, branch, user, data. Reordering only one of the two
  // would log values under the wrong heading.
  EscribaBitacora(c, {c.Arg(0).Texto(), c.Arg(1).Texto(), c.Arg(2).Texto(), c.Arg(3).Texto(), c.Arg(4).Texto()});
}

// The alert poll: the server time and three alert flags, none raised here.
void Hora(ContextoProc& c) {
  // The clock is read once, so that hour, minute and second belong to the same instant.
  const Fecha f = Ahora(c);
  char hhmmss[16];
  // The remainders keep each part to two digits, which bounds the text for the small buffer;
  // 9:05:07 becomes 090507.
  std::snprintf(hhmmss, sizeof hhmmss, "%02d%02d%02d", f.hora % 100, f.minuto % 100, f.segundo % 100);
  c.Devuelva({"hora", "aviso1", "aviso2", "aviso3"}, {{hhmmss, "0", "0", "0"}});
}

// --- custodia: dates ---

void FechaTrabajo(ContextoProc& c) { c.Devuelva({"fecha"}, {{FechaPantalla(Ahora(c))}}); }

void FechaPago(ContextoProc& c) {
  const auto vencimiento = ArgFecha(c, "@fecha_vencim");
  if (!vencimiento) return;  // nothing to count back from: no row
  // value_or evaluates its argument first, so the server clock is queried even when @hoy is given.
  const Fecha hoy = ArgFecha(c, "@hoy").value_or(Ahora(c));
  // The calculation may yield no date, and then the caller gets an empty answer without a message.
  if (auto f = fechas::FechaPago(hoy, ArgEntero(c, "@periodicidad"), *vencimiento))
    c.Devuelva({"fecha_pago"}, {{FechaPantalla(*f)}});
}

void ProximaFecha(ContextoProc& c) {
  const auto inicio = ArgFecha(c, "@fecha_inicio");
  if (!inicio) return FechaInvalida(c, "de inicio");
  // The maturity goes in as an optional, so its absence is left to the calculation instead of
  // being refused like a missing start date.
  if (auto f = fechas::ProximaFecha(*inicio, ArgFecha(c, "@fecha_vencim"), ArgEntero(c, "@plazo"),
                                    ArgEntero(c, "@periodicidad")))
    c.Devuelva({"proxima_fecha"}, {{FechaPantalla(*f)}});
}

// The payment date is checked before the maturity, so when both are missing only the first is
// reported. @proximo_pago may be absent and is passed on that way.
void NumeroDePagos(ContextoProc& c) {
  const auto pago = ArgFecha(c, "@fecha_pago");
  const auto vencimiento = ArgFecha(c, "@fecha_vencim");
  if (!pago) return FechaInvalida(c, "de pago");
  if (!vencimiento) return FechaInvalida(c, "de vencimiento");
  const auto p = fechas::NumeroDePagos(*pago, ArgFecha(c, "@proximo_pago"), *vencimiento, ArgEntero(c, "@periodicidad"));
  c.Devuelva({"num_pagos", "tipo"}, {{std::to_string(p.numero), std::to_string(p.tipo)}});
}

// --- custodia: a lot's value group ---

// The value group's coupon data; false (with a message) when it does not exist. Another
// participant's batch is one nobody has.
bool LeaGrupo(ContextoProc& c, fechas::Cupones& cupones, std::optional<Fecha>& amortizacion, int& perioAmor) {
  // Has to come before the query, which reads @_lee; nothing else in this function sets it.
  FijeLecturaPropia(c);
  // The old-style outer join =* keeps the value group even when its tip_cal has no row in
  // CEBASCAL; the two base columns then come back null. A null @_lee switches the ownership filter
  // off. Dates travel as yyyymmdd, and the column numbers used below follow the order of this
  // select.
  auto r = c.Consulte(
      "select convert(char(8), v.fecha_pago, 112), convert(char(8), v.proximo_pago, 112), "
      "convert(char(8), v.fecha_vencim, 112), v.periodicidad, v.tasa, b.base_dia, b.base_ano, "
      "convert(char(8), v.fecha_amortizacion, 112), v.perio_amor "
      "from custodia..INT_LOTE_VALOR v, marbo..CEBASCAL b "
      "where v.lote = @lote and v.consecutivo = @consecutivo and b.cod_cal =* v.tip_cal and (@_lee is null or "
      "exists (select 1 from custodia..INT_LOTE l where l.lote = v.lote and l.nem_dep = @_lee))");
  if (!r.ok) return false;
  // A missing group and one hidden by the ownership filter both arrive as zero rows, so they get
  // the same message.
  if (r.Filas() == 0) {
    c.Mensaje(50000, 16, "El grupo de valores no existe en el lote.");
    return false;
  }
  // Turns a column into a date, or into nothing when the text is not one, as with a null column.
  auto fecha = [&r](int col) {
    Fecha f;
    return servidor::LeaFechaTexto(r.Valor(0, col), f) ? std::optional<Fecha>(f) : std::nullopt;
  };
  // Maturity is the one date required, because the payment dates below fall back on it.
  const auto vencimiento = fecha(2);
  if (!vencimiento) {
    c.Mensaje(50000, 16, "El grupo de valores no tiene fecha de vencimiento.");
    return false;
  }
  cupones.vencimiento = *vencimiento;
  cupones.fechaPago = fecha(0).value_or(*vencimiento);
  cupones.periodicidad = std::atoi(r.Valor(0, 3).c_str());
  // Uses fechaPago and periodicidad, so both must be filled in first. The stored next payment
  // wins, then the one computed from the payment date, then the maturity. With neither payment
  // date stored, the computation starts from the maturity itself.
  cupones.proximoPago = fecha(1).value_or(
      fechas::ProximaFecha(cupones.fechaPago, vencimiento, 0, cupones.periodicidad).value_or(*vencimiento));
  cupones.tasa = std::atof(r.Valor(0, 4).c_str());
  // An empty base, as when the outer join found no calendar row, leaves the default that Cupones
  // came with.
  if (!r.Valor(0, 5).empty()) cupones.baseDia = std::atoi(r.Valor(0, 5).c_str());
  // The floor of 1 keeps the year base from being zero or negative: a stored 0 becomes 1.
  if (!r.Valor(0, 6).empty()) cupones.baseAno = std::max(1, std::atoi(r.Valor(0, 6).c_str()));
  amortizacion = fecha(7);
  perioAmor = std::atoi(r.Valor(0, 8).c_str());
  return true;
}

// Runs f only once the value group is loaded; otherwise LeaGrupo has already reported or the query
// failed, and no row is returned. The group is found through @lote and @consecutivo of the current
// call, so a procedure using this must register both under those names.
template <typename F>
void ConGrupo(ContextoProc& c, F&& f) {
  fechas::Cupones cupones;
  std::optional<Fecha> amortizacion;
  int perioAmor = 0;
  if (LeaGrupo(c, cupones, amortizacion, perioAmor)) f(cupones, amortizacion, perioAmor);
}

void CantAmortizaciones(ContextoProc& c) {
  ConGrupo(c, [&c](const fechas::Cupones& k, const std::optional<Fecha>& amortizacion, int perioAmor) {
    c.Devuelva({"cantidad"}, {{std::to_string(fechas::CantAmortizaciones(amortizacion, k.vencimiento, perioAmor))}});
  });
}

void CantidadDiferente(ContextoProc& c) {
  ConGrupo(c, [&c](const fechas::Cupones& k, const std::optional<Fecha>&, int) {
    c.Devuelva({"cantidad"}, {{std::to_string(fechas::CantidadDiferente(k))}});
  });
}

void MontoCupon(ContextoProc& c) {
  const int cual = ArgEntero(c, "@cual");
  // Refused before the value group is read, so a 4 costs no query.
  if (cual < 1 || cual > 3) return c.Mensaje(50000, 16, "El tipo de cupón debe ser 1, 2 o 3.");
  const double principal = c.Arg("@principal").Numero();
  ConGrupo(c, [&c, cual, principal](const fechas::Cupones& k, const std::optional<Fecha>&, int) {
    c.Devuelva({"monto"}, {{Monto(fechas::MontoCupon(k, cual, principal))}});
  });
}

// The next free beneficiary number of an account.
void ProximoBeneficiario(ContextoProc& c) {
  // An account with no beneficiaries has a null maximum and gets 1. Gaps are not reused: with 1, 2
  // and 5 taken the answer is 6.
  c.DevuelvaConsulta(
      "select isnull(max(cod_beneficiario), 0) + 1 from custodia..INT_BENEFICIARIO "
      "where cod_pai = @cod_pai and cod_banco = @cod_banco and localizacion = @localizacion "
      "and branch_code = @branch_code and num_cuenta = @num_cuenta");
}

// --- custodia: session checks ---

// A user's profile: the login's own company's users (its own, a second user verified for a
// four-eyes step); every user's for the depository and the administrator. Another company's
// user answers as a user nobody has.
void Perfil(ContextoProc& c) {
  const EmpresaLogin s = LeaEmpresaLogin(c);
  const bool todos = s.rol == Rol::Bolsa || c.sesion().EsAdministrador();
  // Null means every company. The variable must be set before the query, which tests it for null
  // first and otherwise compares it with the user's company.
  c.FijeVariable("@_lee", todos ? servidor::Valor::Nulo() : servidor::Valor::DeTexto(s.empresa));
  c.DevuelvaConsulta(
      "select p.nemo_per from seguridad..SEUSSIPE p where p.cod_usu = upper(@usuario) and p.nemo_sis = upper(@sistema) "
      "and (@_lee is null or p.cod_usu = @_pt_login or exists (select 1 from seguridad..SEUSUARI u "
      "where u.cod_usu = p.cod_usu and u.nemo_emp = @_lee))");
}

// Running while a process row BLOQUEO (blocking of securities) or LIQUIDA (settlement) of
// marbo..CECONPRO carries the server's date.
void EstadoLiquidacion(ContextoProc& c) {
  // One row always comes back, holding the count, with 0 meaning nothing is running. Comparing
  // both sides as yyyymmdd ignores the time, so a row stamped today at 14:30 still matches.
  c.DevuelvaConsulta(
      "select count(*) from marbo..CECONPRO where nem_pro in ('BLOQUEO', 'LIQUIDA') "
      "and convert(char(8), fec_par, 112) = convert(char(8), getdate(), 112)");
}

}  // namespace utilidades_cpp

void RegistreUtilidades() {
  static std::once_flag una;
  // The flag makes a repeated or concurrent call harmless: the registrations run once, and later
  // callers find them done.
  std::call_once(una, [] {
    using servidor::RegistreProcedimiento;
    RegistreProcedimiento("marbo", "sp_CUST_pista_bitacora",
                          {utilidades_cpp::Opcional("@sistema"), utilidades_cpp::Opcional("@cod_pro"), utilidades_cpp::Opcional("@sucursal"), utilidades_cpp::Opcional("@usuario"),
                           utilidades_cpp::Opcional("@datos")},
                          utilidades_cpp::PistaBitacora);
    RegistreProcedimiento("marbo", "sp_CUST_Time", {utilidades_cpp::Opcional("@usuario")}, utilidades_cpp::Hora);
    RegistreProcedimiento("custodia", "sp_UTIL_FechaTrabajo", {utilidades_cpp::Llamada()}, utilidades_cpp::FechaTrabajo);
    RegistreProcedimiento("custodia", "sp_UTIL_FechaPago",
                          {utilidades_cpp::Llamada(), utilidades_cpp::Opcional("@hoy"), utilidades_cpp::Opcional("@periodicidad"), utilidades_cpp::Opcional("@cod_cal"),
                           utilidades_cpp::Opcional("@fecha_vencim")},
                          utilidades_cpp::FechaPago);
    RegistreProcedimiento("custodia", "sp_UTIL_ProximaFecha",
                          {utilidades_cpp::Llamada(), utilidades_cpp::Opcional("@fecha_inicio"), utilidades_cpp::Opcional("@fecha_vencim"), utilidades_cpp::Opcional("@plazo"),
                           utilidades_cpp::Opcional("@periodicidad"), utilidades_cpp::Opcional("@cod_cal"), utilidades_cpp::Opcional("@proxima_fecha")},
                          utilidades_cpp::ProximaFecha);
    RegistreProcedimiento("custodia", "sp_UTIL_NumeroDePagos",
                          {utilidades_cpp::Llamada(), utilidades_cpp::Opcional("@fecha_pago"), utilidades_cpp::Opcional("@proximo_pago"), utilidades_cpp::Opcional("@fecha_vencim"),
                           utilidades_cpp::Opcional("@periodicidad"), utilidades_cpp::Opcional("@calculo")},
                          utilidades_cpp::NumeroDePagos);
    // Shared by the two procedures whose only input is the value group; the names must match the
    // variables in LeaGrupo's query.
    const std::vector<utilidades_cpp::ParametroProc> grupo = {utilidades_cpp::Opcional("@lote"), utilidades_cpp::Opcional("@consecutivo"), utilidades_cpp::Llamada()};
    RegistreProcedimiento("custodia", "sp_INT_CantAmortizaciones", grupo, utilidades_cpp::CantAmortizaciones);
    RegistreProcedimiento("custodia", "sp_INT_CantidadDiferente", grupo, utilidades_cpp::CantidadDiferente);
    // Needs the same two keys for ConGrupo, with the coupon type and the principal besides.
    RegistreProcedimiento("custodia", "sp_INT_MontoCupon",
                          {utilidades_cpp::Opcional("@lote"), utilidades_cpp::Opcional("@consecutivo"), utilidades_cpp::Opcional("@cual"), utilidades_cpp::Opcional("@principal"),
                           utilidades_cpp::Llamada()},
                          utilidades_cpp::MontoCupon);
    RegistreProcedimiento("custodia", "sp_INT_ProximoBeneficiario",
                          {utilidades_cpp::Opcional("@cod_pai"), utilidades_cpp::Opcional("@cod_banco"), utilidades_cpp::Opcional("@localizacion"),
                           utilidades_cpp::Opcional("@branch_code"), utilidades_cpp::Opcional("@num_cuenta"), utilidades_cpp::Llamada()},
                          utilidades_cpp::ProximoBeneficiario);
    RegistreProcedimiento("custodia", "sp_UTIL_Perfil",
                          {utilidades_cpp::Opcional("@usuario"), utilidades_cpp::Opcional("@sistema"), utilidades_cpp::Opcional("@perfil"), utilidades_cpp::Llamada(),
                           utilidades_cpp::Opcional("@tipo_empresa")},
                          utilidades_cpp::Perfil);
    RegistreProcedimiento("custodia", "sp_obtiene_estado_liquidacion", {utilidades_cpp::Llamada()}, utilidades_cpp::EstadoLiquidacion);
  });
}

}  // namespace procedimientos
