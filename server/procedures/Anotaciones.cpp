// The procedures of annotations (see Anotaciones.h). Amounts are handled in whole cents, so a
// check and the amount written agree to the cent. Every refusal comes before the first write.
#include "server/procedures/Anotaciones.h"

#include <algorithm>
#include <cstdlib>
#include <mutex>
#include <optional>
#include <array>
#include <string>
#include <vector>

#include "server/procedures/Bitacora.h"
#include "server/procedures/DisponibleInternacional.h"
#include "server/procedures/EmpresaLogin.h"
#include "server/procedures/MontosPositivos.h"
#include "server/Servidor.h"
#include "server/procedures/Parametros.h"
#include "server/procedures/VersionVencida.h"

namespace procedimientos {
namespace anotaciones_cpp {

using servidor::ContextoProc;
using P = servidor::ParametroProc;

// --- amounts ---

// An amount as cents, rounded to the cent. No stored amount reaches 10^16 (numeric(18,2)): a
// larger one stops there, still more than anything it is compared with, and the cents' sums
// stay within 64 bits.
long long Centavos(const NumeroExacto& x) {
  // The cap is 10^18 cents, that is 10^16 units. A 64-bit integer reaches about 9.2 x 10^18, which
  // leaves room to add or subtract a few capped values.
  constexpr long long kTope = 1000000000000000000LL;
  __int128 c = 0;
  // The amount is taken with two decimals, so 12.34 becomes 1234. A conversion that fails is
  // treated like a value past the cap and keeps its sign, so it still compares as larger or
  // smaller than real amounts.
  if (!x.Coeficiente(2, c) || c > kTope || c < -kTope) return x.Negativo() ? -kTope : kTope;
  return static_cast<long long>(c);
}

// A stored amount's text as cents; an empty text is 0.
long long Centavos(const std::string& texto) { return Centavos(MontoGuardado(texto)); }

// @monto, read as every amount argument, in cents (0 when null); none when it is no number.
std::optional<long long> CentavosDelMonto(const ContextoProc& c) {
  // A null amount becomes 0, so the callers refuse it as not greater than zero and not as text
  // that is no number.
  if (c.Arg("@monto").EsNulo()) return 0;
  const auto monto = MontoArgumento(c, "@monto");
  if (!monto) return std::nullopt;
  return Centavos(*monto);
}

std::string MontoNoNumerico(const ContextoProc& c) {
  return "El monto " + c.Arg("@monto").Texto() + " no es un número válido.";
}

// The sign is taken off first because C++ division truncates toward zero: -5 / 100 is 0 and would
// lose it. With -5 the remainder "5" is padded to "05" and the result is "-0.05". The text goes
// straight into SQL, so it must keep the point and exactly two decimals.
std::string TextoMonto(long long c) {
  const bool negativo = c < 0;
  if (negativo) c = -c;
  std::string d = std::to_string(c % 100);
  if (d.size() < 2) d = "0" + d;
  return (negativo ? "-" : "") + std::to_string(c / 100) + "." + d;
}

// --- shared pieces ---

std::string Texto(const ContextoProc& c, const char* nombre) {
  const auto& v = c.Arg(nombre);
  return v.EsNulo() ? std::string() : v.Texto();
}

void Rechace(ContextoProc& c, const std::string& texto) { c.Mensaje(50000, 16, texto); }

bool Audite(ContextoProc& c) { return AuditeDatos(c); }

// The success row is sent after the audit record has been written; when the audit returns false,
// no success is answered.
void Termine(ContextoProc& c, const char* mensaje) {
  if (Audite(c)) c.Devuelva({"resultado", "mensaje"}, {{"0", mensaje}});
}

// A row version sent (not 0x0) must still be the row's.
bool VersionVigente(ContextoProc& c, const std::string& tabla, const std::string& llave) {
  // An absent or zero version means that the caller asks for no check. Otherwise the key, which
  // must already begin with " where", is extended with the version, so a row changed since it was
  // read no longer matches.
  if (c.Arg("@timestamp").Timestamp().value_or(0) == 0) return true;
  if (ExisteFila(c, tabla + llave + " and timestamp = @timestamp")) return true;
  RechaceVersionVencida(c);
  return false;
}

// Guards the lines: what hangs from an annulled annotation was already released, so changing it
// afterwards would move amounts on the holdings a second time.
bool AnotacionIncluida(ContextoProc& c) {
  if (ExisteFila(c, "INT_ANOTACION where anotacion = @anotacion and estado = 'I'")) return true;
  Rechace(c, "La anotación " + Texto(c, "@anotacion") + " no existe o está anulada.");
  return false;
}

// --- annotation headers ---

bool CodigosValidos(ContextoProc& c) {
  // The checks run from the general to the particular (type, type enabled for the annotator, then
  // both depositants), so the message names the first code that fails.
  if (!ExisteFila(c, "INT_TIPO_ANOTACION where tipo_anotacion = @tipo_anotacion")) {
    Rechace(c, "El tipo de anotación " + Texto(c, "@tipo_anotacion") + " no existe.");
    return false;
  }
  if (!ExisteFila(c, "INT_RELACION_TIPO_DEPOSITANTE where tipo_anotacion = @tipo_anotacion and "
                 "nem_dep = @dep_anota and nem_suc = @suc_anota")) {
    Rechace(c, "El tipo de anotación " + Texto(c, "@tipo_anotacion") + " no está habilitado para " +
                   Texto(c, "@dep_anota") + " / " + Texto(c, "@suc_anota") + ".");
    return false;
  }
  // The strings of each pair serve twice: as the parameter names inside the SQL and as the
  // argument names from which the message takes its text.
  for (const auto& [dep, suc] : {std::pair{"@dep_anota", "@suc_anota"}, std::pair{"@nem_dep", "@nem_suc"}}) {
    if (!ExisteFila(c, std::string("marbo..CEDEPOSI where nem_dep = ") + dep + " and nem_suc = " + suc)) {
      Rechace(c, "El depositante " + Texto(c, dep) + " / " + Texto(c, suc) + " no existe.");
      return false;
    }
  }
  return true;
}

// Number: the next one given (TomeNumero); date: the working date; state: included.
void AltaAnotacion(ContextoProc& c) {
  // The number is taken after the codes have passed, so an annotation refused for its codes uses
  // none up. TomeNumero leaves it in @_numero for the insert.
  if (!CodigosValidos(c) || !TomeNumero(c, "INT_ANOTACION", "anotacion", "ANOTACION")) return;
  if (!c.Ejecute("insert into INT_ANOTACION (anotacion, tipo_anotacion, fecha, dep_anota, suc_anota, nem_dep, "
                 "nem_suc, comentario, estado) values (convert(int, @_numero), @tipo_anotacion, "
                 "convert(datetime, convert(char(8), getdate(), 112)), @dep_anota, @suc_anota, @nem_dep, @nem_suc, "
                 "@comentario, 'I')"))
    return;
  Termine(c, "Registro incluido");
}

// Declared ahead because CambioAnotacion calls it, while its body needs the helpers for annotated
// amounts that come later.
bool LibereAnotacion(ContextoProc& c);

// The securities annotated are the depositant's: an annotation with lines keeps it.
bool ConservaDepositante(ContextoProc& c) {
  // No row with a different depositant means that nothing changes, and the lines need not be
  // looked at. The rule matters because the holdings are found through the depositant stored in
  // INT_ANOTACION: with another one there, a later release would search the wrong holdings.
  if (!ExisteFila(c, "INT_ANOTACION where anotacion = @anotacion and (nem_dep <> @nem_dep or nem_suc <> @nem_suc)"))
    return true;
  for (const char* lineas : {"INT_ANOTACION_CUSTODIA", "INT_ANOTACION_TITULO", "INT_ANOTACION_CUPON"}) {
    if (ExisteFila(c, std::string(lineas) + " where anotacion = @anotacion")) {
      Rechace(c, "La anotación " + Texto(c, "@anotacion") +
                     " tiene valores anotados: no puede cambiar el depositante que la realiza.");
      return false;
    }
  }
  return true;
}

// The state only goes from included to annulled; an annulled annotation is never brought back,
// and annulling it gives back everything it annotated.
void CambioAnotacion(ContextoProc& c) {
  const std::string llave = " where anotacion = @anotacion";
  // An empty text means that there is no such annotation, since an existing one has a state.
  const std::string estado = PrimerValor(c, "select estado from INT_ANOTACION" + llave);
  if (estado.empty()) return Rechace(c, "La anotación " + Texto(c, "@anotacion") + " no existe.");
  // the type and the parties are checked as they are given: an annotation keeps the type it was
  // made with, whether it is still enabled for its annotator or not
  const bool mismosCodigos =
      ExisteFila(c, "INT_ANOTACION" + llave + " and tipo_anotacion = @tipo_anotacion and dep_anota = @dep_anota and "
                    "suc_anota = @suc_anota and nem_dep = @nem_dep and nem_suc = @nem_suc");
  // The codes are validated again when at least one of them differs from the stored row. An edit
  // of the comment alone passes even if the type has since been disabled for the annotator.
  if (!VersionVigente(c, "INT_ANOTACION", llave) || (!mismosCodigos && !CodigosValidos(c))) return;
  // An empty @estado keeps the stored state, so a caller may change the other fields without
  // sending it.
  const std::string nuevo = Texto(c, "@estado").empty() ? estado : Texto(c, "@estado");
  if (nuevo != estado && !(estado == "I" && nuevo == "N"))
    return Rechace(c, "La anotación " + Texto(c, "@anotacion") + " no puede pasar del estado " + estado +
                          " al estado " + nuevo + ".");
  // The release runs when the state really changes, so saving an annulled annotation again gives
  // nothing back twice. It comes after the depositant check because it finds the holdings through
  // the stored depositant. It also overwrites the line arguments such as @cod_cta and @operacion,
  // none of which the update below reads.
  if (!ConservaDepositante(c) || (nuevo != estado && !LibereAnotacion(c))) return;
  if (!c.Ejecute("update INT_ANOTACION set tipo_anotacion = @tipo_anotacion, dep_anota = @dep_anota, "
                 "suc_anota = @suc_anota, nem_dep = @nem_dep, nem_suc = @nem_suc, comentario = @comentario, "
                 "estado = '" + nuevo + "'" + llave))
    return;
  Termine(c, "Registro modificado");
}

// --- operations annotated under an annotation ---

const char* const kLlaveLinea =
    " where anotacion = @anotacion and operacion = @operacion and cod_custodio = @cod_custodio and "
    "num_cuenta = @num_cuenta and nem_emi = @nem_emi and nem_ins = @nem_ins and cod_emi = @cod_emi and "
    "cod_cta = @cod_cta and cod_sub = @cod_sub";

// The annotating depositant's position that the line names.
const char* const kPosicion =
    " from INT_CUSTODIA p, INT_ANOTACION a where a.anotacion = @anotacion and p.nem_dep = a.nem_dep and "
    "p.nem_suc = a.nem_suc and p.cod_cta = @cod_cta and p.cod_sub = @cod_sub and p.cod_custodio = @cod_custodio "
    "and p.num_cuenta = @num_cuenta and p.nem_emi = @nem_emi and p.nem_ins = @nem_ins and p.cod_emi = @cod_emi "
    "and p.operacion = @operacion";

// The same position and the annotating depositant's title of the line, as conditions over the
// holding's row for the available figure.
const char* const kPosicionDeLaLinea =
    "exists (select 1 from INT_ANOTACION a where a.anotacion = @anotacion and a.nem_dep = p.nem_dep and "
    "a.nem_suc = p.nem_suc) and p.cod_cta = @cod_cta and p.cod_sub = @cod_sub and p.cod_custodio = @cod_custodio "
    "and p.num_cuenta = @num_cuenta and p.nem_emi = @nem_emi and p.nem_ins = @nem_ins and p.cod_emi = @cod_emi "
    "and p.operacion = @operacion";
// A title is found by depositant, account, operation and title number; custodian, issuer and
// instrument take no part, unlike in the position's condition. The alias t must stay, as p must in
// the other one, because these texts are placed over the holding's row.
const char* const kTituloDeLaLinea =
    "exists (select 1 from INT_ANOTACION a where a.anotacion = @anotacion and a.nem_dep = t.nem_dep and "
    "a.nem_suc = t.nem_suc) and t.cod_cta = @cod_cta and t.cod_sub = @cod_sub and t.operacion = @operacion and "
    "t.num_titulo = @titulo";

// What the holding of the line still has available, in cents; none when the annotating depositant
// does not hold it.
std::optional<long long> DisponibleDe(ContextoProc& c, TenenciaInternacional clase) {
  // The condition has to match the class asked for, since each is written for its own alias and
  // columns. None is kept apart from 0: 0 is a holding fully used, none is no holding at all.
  const auto d = Disponible(c, clase, clase == TenenciaInternacional::Titulo ? kTituloDeLaLinea : kPosicionDeLaLinea);
  if (!d) return std::nullopt;
  return Centavos(*d);
}

// An update of one holding's annotated amount: one that finds no holding is refused (`tenencia`
// names it), so a release never answers success with nothing released.
bool CambieUnaTenencia(ContextoProc& c, const std::string& update, const std::string& tenencia) {
  // Runs the update through Consulte and not Ejecute because the count of affected rows is needed.
  // Exactly one row must change; another count is refused with the name in `tenencia`, and a
  // statement that fails returns false without adding a message.
  const auto r = c.Consulte(update);
  if (!r.ok) return false;
  if (r.filasAfectadas == 1) return true;
  Rechace(c, tenencia + " del cliente " + Texto(c, "@cod_cta") + Texto(c, "@cod_sub") +
                 " no está en custodia para el depositante de la anotación: no hay monto anotado que cambiar.");
  return false;
}

// Moves what the line annotates on its position.
bool CambieAnotado(ContextoProc& c, long long delta) {
  // The exists clause finds the position p through the annotation's depositant and the line's
  // arguments, then ties p to the row being updated by the full key. Leaving one key column out
  // would let the update reach other positions. A positive delta annotates and a negative one
  // releases: -500 cents is written as "+ -5.00".
  return CambieUnaTenencia(
      c,
      "update INT_CUSTODIA set facial_anotado = facial_anotado + " + TextoMonto(delta) + " where exists (select 1" +
          kPosicion +
          " and p.nem_dep = INT_CUSTODIA.nem_dep and p.nem_suc = INT_CUSTODIA.nem_suc and "
          "p.cod_cta = INT_CUSTODIA.cod_cta and p.cod_sub = INT_CUSTODIA.cod_sub and "
          "p.cod_custodio = INT_CUSTODIA.cod_custodio and p.num_cuenta = INT_CUSTODIA.num_cuenta and "
          "p.nem_emi = INT_CUSTODIA.nem_emi and p.nem_ins = INT_CUSTODIA.nem_ins and "
          "p.cod_emi = INT_CUSTODIA.cod_emi and p.operacion = INT_CUSTODIA.operacion)",
      "La operación " + Texto(c, "@operacion"));
}

// The same for a title's annotated amount.
bool CambieTituloAnotado(ContextoProc& c, long long delta) {
  // A title needs no second alias: the annotation is compared directly with INT_TITULO's
  // depositant, and the remaining columns with the arguments. The sign of delta works as for a
  // position.
  return CambieUnaTenencia(c,
                           "update INT_TITULO set monto_anotado = monto_anotado + " + TextoMonto(delta) +
                               " where exists (select 1 from INT_ANOTACION a where a.anotacion = @anotacion and "
                               "a.nem_dep = INT_TITULO.nem_dep and a.nem_suc = INT_TITULO.nem_suc) and "
                               "cod_cta = @cod_cta and cod_sub = @cod_sub and operacion = @operacion and "
                               "num_titulo = @titulo",
                           "El título " + Texto(c, "@titulo") + " de la operación " + Texto(c, "@operacion"));
}

// A change of `delta` to what the line annotates fits what the position has available.
// Each line's annotated amount back to its position or title, as the line's own arguments.
bool LibereAnotacion(ContextoProc& c) {
  // Gives back the net of each custody line, not its first amount: 100.00 annotated, 20.00 added
  // and 30.00 returned releases 90.00. The lines themselves stay as they are. Coupon lines are not
  // read, because movements on them change neither INT_CUSTODIA nor INT_TITULO.
  const auto custodia = c.Consulte(
      "select operacion, cod_custodio, num_cuenta, nem_emi, nem_ins, cod_emi, cod_cta, cod_sub, "
      "monto + agregado - devuelto from INT_ANOTACION_CUSTODIA where anotacion = @anotacion");
  if (!custodia.ok) return false;
  for (std::size_t f = 0; f < custodia.Filas(); ++f) {
    const char* nombres[] = {"@operacion", "@cod_custodio", "@num_cuenta", "@nem_emi", "@nem_ins", "@cod_emi",
                             "@cod_cta", "@cod_sub"};
    // The stored key of the line replaces the call's arguments, so CambieAnotado can be used
    // unchanged. The names must follow the order of the selected columns.
    for (int k = 0; k < 8; ++k) c.FijeVariable(nombres[k], servidor::Valor::DeTexto(custodia.Valor(f, k)));
    // Set again as an integer, replacing the text just given, so that the custodian's code is
    // compared as a number.
    c.FijeVariable("@cod_custodio", servidor::Valor::DeEntero(std::atoll(custodia.Valor(f, 1).c_str())));
    // The first line whose position cannot be changed stops the release, and the caller then does
    // not annul the annotation.
    if (!CambieAnotado(c, -Centavos(custodia.Valor(f, 8)))) return false;
  }
  const auto titulos =
      c.Consulte("select operacion, titulo, cod_cta, cod_sub, monto from INT_ANOTACION_TITULO where anotacion = @anotacion");
  if (!titulos.ok) return false;
  for (std::size_t f = 0; f < titulos.Filas(); ++f) {
    const char* nombres[] = {"@operacion", "@titulo", "@cod_cta", "@cod_sub"};
    for (int k = 0; k < 4; ++k) c.FijeVariable(nombres[k], servidor::Valor::DeTexto(titulos.Valor(f, k)));
    // Title lines have no added or returned columns: their movements change monto itself, so monto
    // is already the net to release.
    if (!CambieTituloAnotado(c, -Centavos(titulos.Valor(f, 4)))) return false;
  }
  return true;
}

bool CabeEnDisponible(ContextoProc& c, long long delta) {
  const auto disponible = DisponibleDe(c, TenenciaInternacional::Posicion);
  if (!disponible) {
    Rechace(c, "La operación " + Texto(c, "@operacion") + " del cliente " + Texto(c, "@cod_cta") +
                   Texto(c, "@cod_sub") + " no está en custodia para el depositante de la anotación.");
    return false;
  }
  if (delta <= *disponible) return true;
  Rechace(c, "El monto a anotar excede el valor facial disponible (" + TextoMonto(std::max(0LL, *disponible)) + ").");
  return false;
}

// The callers read the amount again and dereference it without a test, which is valid because this
// check has already refused text that is not a number.
bool MontoPositivo(ContextoProc& c) {
  const auto monto = CentavosDelMonto(c);
  // The comparison is made in cents, so an amount such as 0.004, which rounds to 0 cents, is
  // refused too.
  if (monto && *monto > 0) return true;
  Rechace(c, monto ? std::string("El monto anotado debe ser mayor a cero.") : MontoNoNumerico(c));
  return false;
}

void AltaAnotacionCustodia(ContextoProc& c) {
  if (!AnotacionIncluida(c) || !MontoPositivo(c)) return;
  const long long monto = *CentavosDelMonto(c);
  if (!CabeEnDisponible(c, monto)) return;
  // With devuelto and agregado at 0, the net of the new line equals its monto. The same figure is
  // then added to the position, which keeps facial_anotado in step with the nets of the lines; the
  // other procedures here preserve that by moving both by one delta.
  if (!c.Ejecute("insert into INT_ANOTACION_CUSTODIA (anotacion, operacion, cod_custodio, num_cuenta, nem_emi, "
                 "nem_ins, cod_emi, cod_cta, cod_sub, monto, devuelto, agregado) values (@anotacion, @operacion, "
                 "@cod_custodio, @num_cuenta, @nem_emi, @nem_ins, @cod_emi, @cod_cta, @cod_sub, " +
                 TextoMonto(monto) + ", 0, 0)") ||
      !CambieAnotado(c, monto))
    return;
  Termine(c, "Registro incluido");
}

void CambioAnotacionCustodia(ContextoProc& c) {
  const std::string anterior = PrimerValor(c, std::string("select monto from INT_ANOTACION_CUSTODIA") + kLlaveLinea);
  if (anterior.empty()) return Rechace(c, "El registro no existe en INT_ANOTACION_CUSTODIA.");
  if (!VersionVigente(c, "INT_ANOTACION_CUSTODIA", kLlaveLinea) || !AnotacionIncluida(c) || !MontoPositivo(c))
    return;
  // The change is measured against the first amount, not the net, because movements keep their
  // sums in agregado and devuelto. A line of 100.00 corrected to 40.00 gives a delta of -60.00.
  const long long monto = *CentavosDelMonto(c), delta = monto - Centavos(anterior);
  const long long neto = Centavos(PrimerValor(c, std::string("select monto + agregado - devuelto from "
                                                        "INT_ANOTACION_CUSTODIA") + kLlaveLinea));
  // Earlier returns limit how far the amount can go down. With 100.00 annotated, 20.00 added and
  // 50.00 returned, the net is 70.00: lowering monto to 40.00 leaves 10.00 and passes, while 20.00
  // would leave -10.00 and is refused.
  if (neto + delta < 0) return Rechace(c, "Monto anotado no puede quedar negativo");
  if (!CabeEnDisponible(c, delta)) return;
  if (!c.Ejecute("update INT_ANOTACION_CUSTODIA set monto = " + TextoMonto(monto) +
                 kLlaveLinea) ||
      !CambieAnotado(c, delta))
    return;
  Termine(c, "Registro modificado");
}

// Releases the net, since movements have already changed the position by what was added or
// returned; releasing monto would give back a different figure whenever the line has had
// movements.
void BajaAnotacionCustodia(ContextoProc& c) {
  const std::string neto = PrimerValor(c, std::string("select monto + agregado - devuelto from "
                                                 "INT_ANOTACION_CUSTODIA") + kLlaveLinea);
  if (neto.empty()) return Rechace(c, "El registro no existe en INT_ANOTACION_CUSTODIA.");
  if (!VersionVigente(c, "INT_ANOTACION_CUSTODIA", kLlaveLinea) || !AnotacionIncluida(c)) return;
  // The position goes first, so when its holding is not found the line is not deleted and still
  // shows what it annotates.
  if (!CambieAnotado(c, -Centavos(neto)) ||
      !c.Ejecute(std::string("delete INT_ANOTACION_CUSTODIA") + kLlaveLinea))
    return;
  Termine(c, "Registro eliminado");
}

// The stand-in's rule: the account "000000" is the depositant's own; any other active account
// is held for third parties.
void CuentasAnotacion(ContextoProc& c) {
  // The answer is the account asked for when it is active and of the kind requested, else no rows.
  // A null @ind_cta_pro satisfies neither branch and also gives none.
  c.DevuelvaConsulta(
      "select cod_cta + cod_sub, des_cta from marbo..CECUENTA where nem_dep = @nem_dep and nem_suc = @nem_suc "
      "and cod_cta + cod_sub = @cliente and estado = 'A' and ((@ind_cta_pro = 1 and cod_cta + cod_sub = '000000') "
      "or (@ind_cta_pro = 0 and cod_cta + cod_sub <> '000000'))");
}

// --- movements of annotations ---

// A movement is its maker's company's, as the server knows the login, never as an argument says.
void AltaMovimiento(ContextoProc& c) {
  const std::string tipo = Texto(c, "@tipo_movimiento");
  // These are the two letters that Signo understands; a movement stored with another would have no
  // direction and its lines would be refused.
  if (tipo != "D" && tipo != "C") return Rechace(c, "Tipo de movimiento incorrecto");
  // The name differs from every declared argument, so what the caller sends cannot stand in for
  // the company of the login.
  c.FijeVariable("@_dep_anota", servidor::Valor::DeTexto(LeaEmpresaLogin(c).empresa));
  if (!TomeNumero(c, "INT_MOVIMIENTO_ANOTACION", "mov_anotacion", "MOVANOTA")) return;
  if (!c.Ejecute("insert into INT_MOVIMIENTO_ANOTACION (mov_anotacion, tipo_movimiento, comentario, fecha, dep_anota) "
                 "values (convert(int, @_numero), @tipo_movimiento, @comentario, "
                 "convert(datetime, convert(char(8), getdate(), 112)), @_dep_anota)"))
    return;
  Termine(c, "Registro incluido");
}

// One kind of movement line: its table, the holding it moves and how.
struct ClaseLinea {
  // LineaMovimiento builds its SQL from these texts, so their form matters: llave starts with a
  // blank because it follows "where" or "and", and columnas separates names with a comma and one
  // blank, as ComoArgumentos expects. The column names must equal the argument names without the
  // @.
  const char* tabla;         // the movement's lines
  const char* tenencia;      // the annotated holdings
  const char* llave;         // of the holding, and with mov_anotacion of the line
  const char* columnas;      // of the line besides the amount
  bool custodia;             // also moves INT_CUSTODIA.facial_anotado
  bool titulo;               // also moves INT_TITULO.monto_anotado
};

const ClaseLinea kCustodia{
    "INT_MOV_ANOTACION_CUSTODIA", "INT_ANOTACION_CUSTODIA",
    " anotacion = @anotacion and operacion = @operacion and cod_cta = @cod_cta and cod_sub = @cod_sub and "
    "cod_custodio = @cod_custodio and num_cuenta = @num_cuenta and cod_emi = @cod_emi and nem_emi = @nem_emi "
    "and nem_ins = @nem_ins",
    "mov_anotacion, anotacion, cod_cta, cod_sub, operacion, nem_dep, nem_suc, cod_custodio, num_cuenta, cod_emi, "
    "nem_emi, nem_ins",
    true, false};
const ClaseLinea kTitulo{
    "INT_MOV_ANOTACION_TITULO", "INT_ANOTACION_TITULO",
    " anotacion = @anotacion and operacion = @operacion and cod_cta = @cod_cta and cod_sub = @cod_sub and "
    "titulo = @titulo",
    "mov_anotacion, anotacion, cod_cta, cod_sub, operacion, nem_dep, nem_suc, titulo", false, true};
// Both flags are false: a coupon line changes its own annotated amount and no holding, though an
// increase is still checked against what the title has available.
const ClaseLinea kCupon{
    "INT_MOV_ANOTACION_CUPON", "INT_ANOTACION_CUPON",
    " anotacion = @anotacion and operacion = @operacion and cod_cta = @cod_cta and cod_sub = @cod_sub and "
    "titulo = @titulo and cupon = @cupon",
    "mov_anotacion, anotacion, cod_cta, cod_sub, operacion, nem_dep, nem_suc, titulo, cupon", false, false};

enum class Accion { Alta, Cambio, Baja };

// "a, b" as "@a, @b": each column from the argument of its name.
std::string ComoArgumentos(const std::string& columnas) {
  // The first @ is set by hand and the others follow each blank, so a second blank in the list
  // would produce a stray @ and break the insert.
  std::string r = "@";
  for (char ch : columnas) {
    r += ch;
    if (ch == ' ') r += '@';
  }
  return r;
}

// Custody holdings keep additions and returns in their own columns and need the sum; titles and
// coupons carry the current figure in monto.
std::string Anotado(const ClaseLinea& k) { return k.custodia ? "monto + agregado - devuelto" : "monto"; }

// Debit -1, credit +1; 0 when the movement is missing or of another type.
int Signo(ContextoProc& c) {
  const std::string tipo = PrimerValor(c, "select tipo_movimiento from INT_MOVIMIENTO_ANOTACION where "
                                    "mov_anotacion = @mov_anotacion");
  return tipo == "D" ? -1 : tipo == "C" ? 1 : 0;
}

// The line procedures answer one row: "0", or why nothing was written.
class LineaMovimiento {
 public:
  LineaMovimiento(ContextoProc& c, const ClaseLinea& k, Accion a) : c_(c), k_(k), a_(a) {}

  // The whole check runs before the first write. A refusal travels as text in the result row, not
  // as a server message as for the annotations; when a write or the audit fails, no row is
  // answered here.
  void Corra() {
    const std::string motivo = Motivo();
    if (!motivo.empty()) return c_.Devuelva({"resultado"}, {{motivo}});
    if (!Escriba() || !Audite(c_)) return;
    c_.Devuelva({"resultado"}, {{"0"}});
  }

 private:
  // Besides giving the reason, it sets signo_, nuevo_ and delta_, which the writing steps read;
  // Escriba must therefore not run before it or after a refusal.
  std::string Motivo() {
    signo_ = Signo(c_);
    if (signo_ == 0) return "Tipo de movimiento incorrecto";
    if (!ExisteFila(c_, "INT_ANOTACION where anotacion = @anotacion and estado = 'I'"))
      return "La anotación " + Texto(c_, "@anotacion") + " no existe o está anulada";
    const std::string anotado = PrimerValor(c_, "select " + Anotado(k_) + " from " + k_.tenencia + " where" + k_.llave);
    if (anotado.empty()) return "El valor no está anotado en la anotación " + Texto(c_, "@anotacion");
    const std::string anterior = PrimerValor(c_, std::string("select monto from ") + k_.tabla + LlaveLinea());
    // An insert needs the line to be absent, and a change or delete needs it present. This keeps
    // one line per movement and holding, so the previous amount used for the delta is the right
    // one.
    if (a_ == Accion::Alta && !anterior.empty()) return "El valor ya está en el movimiento";
    if (a_ != Accion::Alta && anterior.empty()) return "El valor no está en el movimiento";
    // A delete counts as a change to zero, which makes the delta undo the whole line; whatever
    // @monto was sent is ignored.
    const auto monto = a_ == Accion::Baja ? std::optional<long long>(0) : CentavosDelMonto(c_);
    if (!monto) return MontoNoNumerico(c_);
    nuevo_ = *monto;
    if (a_ != Accion::Baja && nuevo_ <= 0) return "El monto del movimiento debe ser positivo o mayor a cero";
    // Raising a line from 30.00 to 50.00 gives +20.00 on a credit and -20.00 on a debit. Deleting
    // a debit of 30.00 gives -1 * (0 - 3000), which is +3000 cents annotated again. For a new line
    // the previous text is empty and counts as 0.
    delta_ = signo_ * (nuevo_ - Centavos(anterior));
    if (Centavos(anotado) + delta_ < 0) return "Monto anotado no puede quedar negativo";
    // a coupon pledged holds the face it pays on: its title's figure, as a title line's
    if (delta_ > 0) {
      const auto disponible =
          DisponibleDe(c_, k_.custodia ? TenenciaInternacional::Posicion : TenenciaInternacional::Titulo);
      if (!disponible) return "El valor no está en custodia para el depositante de la anotación";
      if (delta_ > *disponible)
        return "El monto excede el valor facial disponible (" + TextoMonto(std::max(0LL, *disponible)) + ")";
    }
    return {};
  }

  std::string LlaveLinea() const { return std::string(" where mov_anotacion = @mov_anotacion and") + k_.llave; }

  // A debit is what the annotation returns, a credit what it adds; a change or delete first
  // undoes what the line had moved.
  std::string AsignacionTenencia() const {
    if (!k_.custodia) return "monto = monto + " + TextoMonto(delta_);
    // The minus sign turns a debit's negative delta into more returned: a new debit of 30.00 has
    // delta -30.00 and writes "devuelto - -30.00". The blank between the two signs is needed, as
    // "--" would begin an SQL comment.
    return signo_ < 0 ? "devuelto = devuelto - " + TextoMonto(delta_) : "agregado = agregado + " + TextoMonto(delta_);
  }

  bool EscribaLinea() {
    switch (a_) {
      case Accion::Alta:
        return c_.Ejecute(std::string("insert into ") + k_.tabla + " (" + k_.columnas + ", monto) values (" +
                          ComoArgumentos(k_.columnas) + ", " + TextoMonto(nuevo_) + ")");
      case Accion::Cambio:
        return c_.Ejecute(std::string("update ") + k_.tabla + " set monto = " + TextoMonto(nuevo_) + LlaveLinea());
      case Accion::Baja:
        return c_.Ejecute(std::string("delete ") + k_.tabla + LlaveLinea());
    }
    // The switch covers the three actions; this return serves the paths the compiler cannot rule
    // out.
    return false;
  }

  // Changes the annotated amount first, then the position or title by the same delta, and the
  // movement's line last. Each step must succeed for the next to run, so the line is not written
  // when its holding could not be moved.
  bool Escriba() {
    if (!c_.Ejecute(std::string("update ") + k_.tenencia + " set " + AsignacionTenencia() + " where" + k_.llave))
      return false;
    if (k_.custodia && !CambieAnotado(c_, delta_)) return false;
    if (k_.titulo && !CambieTituloAnotado(c_, delta_)) return false;
    return EscribaLinea();
  }

  ContextoProc& c_;
  // A reference is enough because the three descriptions are constants of the namespace and
  // outlive every call.
  const ClaseLinea& k_;
  Accion a_;
  int signo_ = 0;
  long long nuevo_ = 0, delta_ = 0;
};

std::vector<P> ArgumentosLinea(const ClaseLinea& k) {
  std::vector<P> ps = Opcionales({"@anotacion", "@mov_anotacion", "@cod_cta", "@cod_sub", "@operacion", "@nem_dep",
                                  "@nem_suc"});
  // The kind is recognised by address, so the function must be given the constants themselves; a
  // copy of kCustodia would be taken for another kind and get @titulo.
  if (&k != &kCustodia) ps.push_back(P::Opcional("@titulo"));
  if (&k == &kCupon) ps.push_back(P::Opcional("@cupon"));
  if (&k == &kCustodia)
    for (const char* n : {"@cod_custodio", "@num_cuenta", "@cod_emi", "@nem_emi", "@nem_ins"})
      ps.push_back(P::Opcional(n));
  ps.push_back(P::Opcional("@monto").Monto());
  return ConAuditoria(ps);
}

// Whether the annotation `a` is read by @_lee (FijeLecturaPropia): its annotating depositant's
// and its holder's.
const char* const kAnotacionLegible = "(@_lee is null or a.dep_anota = @_lee or a.nem_dep = @_lee)";

// The lines of a movement, 11 columns each; the lines of another participant's annotations are
// none.
void ValoresMovimiento(ContextoProc& c) {
  // The condition refers to the alias l, which each of the three selects below gives to its own
  // table of lines.
  const std::string legible = std::string(" and exists (select 1 from INT_ANOTACION a where a.anotacion = l.anotacion and ") +
                              kAnotacionLegible + ")";
  // The three selects must keep the same number and order of columns, with '' where a kind has no
  // title, coupon or custodian. The final order is by position: annotation, operation, account,
  // title and coupon.
  DevuelvaLecturaPropia(c,
      "select anotacion, nem_dep, nem_suc, operacion, cod_cta + cod_sub, '', '', monto, 'CUSTODIA', "
      "convert(varchar(10), cod_custodio), num_cuenta from INT_MOV_ANOTACION_CUSTODIA l where "
      "mov_anotacion = @mov_anotacion" + legible +
      " union all select anotacion, nem_dep, nem_suc, operacion, cod_cta + cod_sub, titulo, '', monto, 'TITULO', "
      "'', '' from INT_MOV_ANOTACION_TITULO l where mov_anotacion = @mov_anotacion" + legible +
      " union all select anotacion, nem_dep, nem_suc, operacion, cod_cta + cod_sub, titulo, cupon, monto, 'CUPON', "
      "'', '' from INT_MOV_ANOTACION_CUPON l where mov_anotacion = @mov_anotacion" + legible +
      " order by 1, 4, 5, 6, 7");
}

// Every holding of the operation under an included annotation, 15 columns in the assignment
// grid's order: the annotated amount without this movement's line, the line's amount (0 when
// none), the annotated amount with it, and the line's amount again as loaded. Another
// participant's annotations are none.
void ValoresOperacion(ContextoProc& c) {
  // A movement that is not found, or has neither known type, is treated as a debit. Its lines are
  // then normally absent and count as 0, so the sign makes no difference to the figures.
  const std::string s = std::to_string(Signo(c) == 0 ? -1 : Signo(c));
  // Builds the select of one kind. The stored amount already includes this movement's line, so
  // signo times the line is taken off to show the figure without it: 70.00 annotated with a debit
  // line of 30.00 gives 70 - (-1) * 30 = 100.00, then 30.00, 70.00 and, at the end, 30.00. The
  // left join keeps the holdings without a line, whose amount becomes 0.
  const auto parte = [&s](const ClaseLinea& k, const std::string& titulo, const std::string& cupon,
                          const std::string& custodia, const std::string& union_linea) {
    const std::string m = "isnull(m.monto, 0)";
    const std::string anotado = "h." + std::string(k.custodia ? "monto + h.agregado - h.devuelto" : "monto");
    return "select h.anotacion, a.nem_dep, a.nem_suc, h.cod_cta + h.cod_sub, " + titulo + ", " + cupon +
           ", convert(numeric(18,2), " + anotado + " - (" + s + ") * " + m + "), convert(numeric(18,2), " + m +
           "), convert(numeric(18,2), " + anotado + "), " + custodia + ", convert(numeric(18,2), " + m +
           ") from INT_ANOTACION a, " + k.tenencia + " h left join " + k.tabla +
           " m on m.mov_anotacion = @mov_anotacion and " + union_linea +
           " where a.anotacion = h.anotacion and a.estado = 'I' and h.operacion = @operacion and " +
           kAnotacionLegible;
  };
  // This is the part of the join shared by the three kinds. Each adds the rest of its key; without
  // it, a holding would be paired with the lines of its neighbours and appear several times.
  const std::string comun =
      "m.anotacion = h.anotacion and m.operacion = h.operacion and m.cod_cta = h.cod_cta and m.cod_sub = h.cod_sub";
  // Each kind supplies five custody columns, blank for titles and coupons, so that the union has
  // 15 in all. The order is by annotation, account, title and coupon.
  DevuelvaLecturaPropia(c,
      parte(kCustodia, "''", "''",
            "convert(varchar(10), h.cod_custodio), h.num_cuenta, h.cod_emi, h.nem_emi, h.nem_ins",
            comun + " and m.cod_custodio = h.cod_custodio and m.num_cuenta = h.num_cuenta and m.cod_emi = h.cod_emi "
                    "and m.nem_emi = h.nem_emi and m.nem_ins = h.nem_ins") +
      " union all " + parte(kTitulo, "h.titulo", "''", "'', '', '', '', ''", comun + " and m.titulo = h.titulo") +
      " union all " +
      parte(kCupon, "h.titulo", "h.cupon", "'', '', '', '', ''",
            comun + " and m.titulo = h.titulo and m.cupon = h.cupon") +
      " order by 1, 4, 5, 6");
}

// A depositant sees the movements it made and those with lines of its own holdings; the exchange,
// sending nulls, sees all.
void Movimientos(ContextoProc& c) {
  // One "or exists" per table of lines, because a holder's securities may appear in a movement as
  // custody, title or coupon. exists also keeps a movement with several matching lines from being
  // listed more than once.
  std::string propias;
  for (const ClaseLinea* k : {&kCustodia, &kTitulo, &kCupon})
    propias += std::string(" or exists (select 1 from ") + k->tabla +
               " l where l.mov_anotacion = a.mov_anotacion and l.nem_dep = @nem_dep and l.nem_suc = @nem_suc)";
  // The maker is compared by company alone, since a movement stores no branch, whereas the lines
  // are compared by company and branch.
  c.DevuelvaConsulta(
      "select a.mov_anotacion, convert(char(10), a.fecha, 103), a.tipo_movimiento from INT_MOVIMIENTO_ANOTACION a "
      "where @nem_dep is null or a.dep_anota = @nem_dep" + propias + " order by a.mov_anotacion");
}

}  // namespace anotaciones_cpp

void RegistreAnotaciones() {
  static std::once_flag una;
  // Registration happens once per process, however often the function is called.
  std::call_once(una, [] {
    using servidor::RegistreProcedimiento;
    const auto cabecera = ConAuditoria(Opcionales({"@anotacion", "@tipo_anotacion", "@fecha", "@dep_anota",
                                                   "@suc_anota", "@nem_dep", "@nem_suc", "@comentario", "@estado",
                                                   "@timestamp"}));
    const auto codigos = {"@tipo_anotacion", "@dep_anota", "@suc_anota", "@nem_dep", "@nem_suc", "@estado"};
    RegistreProcedimiento("custodia", "sp_alta_INT_ANOTACION", cabecera, ConCodigos(codigos, anotaciones_cpp::AltaAnotacion));
    RegistreProcedimiento("custodia", "sp_cambio_INT_ANOTACION", cabecera, ConCodigos(codigos, anotaciones_cpp::CambioAnotacion));
    // The three custody line procedures share these arguments. devuelto and agregado are accepted,
    // yet the stored values change through movements and not through these calls.
    const auto linea = ConMontos(ConAuditoria(Opcionales({"@anotacion", "@operacion", "@cod_custodio", "@num_cuenta",
                                                          "@nem_emi", "@nem_ins", "@cod_emi", "@cod_cta", "@cod_sub",
                                                          "@monto", "@devuelto", "@agregado", "@timestamp"})),
                                 {"@monto", "@devuelto", "@agregado"});
    const std::array<const char*, 3> emision = {"@nem_emi", "@nem_ins", "@cod_emi"};
    RegistreProcedimiento("custodia", "sp_alta_INT_ANOTACION_CUSTODIA", linea,
                          ConCodigos({}, emision, anotaciones_cpp::AltaAnotacionCustodia));
    RegistreProcedimiento("custodia", "sp_cambio_INT_ANOTACION_CUSTOD", linea,
                          ConCodigos({}, emision, anotaciones_cpp::CambioAnotacionCustodia));
    RegistreProcedimiento("custodia", "sp_baja_INT_ANOTACION_CUSTODIA", linea,
                          ConCodigos({}, emision, anotaciones_cpp::BajaAnotacionCustodia));
    RegistreProcedimiento("custodia", "sp_INT_extrae_cuentasAnot",
                          Opcionales({"@nem_dep", "@nem_suc", "@cliente", "@ind_cta_pro"}), anotaciones_cpp::CuentasAnotacion);
    RegistreProcedimiento("custodia", "sp_alta_INT_MOVIMIENTO_ANOTACI",
                          ConAuditoria(Opcionales({"@mov_anotacion", "@tipo_movimiento", "@comentario", "@fecha",
                                                   "@timestamp"})),
                          anotaciones_cpp::AltaMovimiento);
    RegistreProcedimiento("custodia", "sp_INT_extrae_movimientosAnot", Opcionales({"@nem_dep", "@nem_suc"}),
                          anotaciones_cpp::Movimientos);
    RegistreProcedimiento("custodia", "sp_INT_ValoresMovAnotacion", {anotaciones_cpp::P::Requerido("@mov_anotacion")},
                          anotaciones_cpp::ValoresMovimiento);
    RegistreProcedimiento("custodia", "sp_INT_ValoresMovAnotaOpe",
                          {anotaciones_cpp::P::Requerido("@mov_anotacion"), anotaciones_cpp::P::Requerido("@operacion")}, anotaciones_cpp::ValoresOperacion);
    // Procedure names stop at 30 characters, so some endings are cut. In the change procedures,
    // custody and coupon would both end in CU; coupon keeps CU and custody uses CS. Callers use
    // these exact names.
    const struct {
      const anotaciones_cpp::ClaseLinea* k;
      const char *alta, *cambio, *baja;
    } lineas[] = {
        {&anotaciones_cpp::kCupon, "sp_alta_INT_MOV_ANOTACION_CUPO", "sp_cambio_INT_MOV_ANOTACION_CU", "sp_baja_INT_MOV_ANOTACION_CUPO"},
        {&anotaciones_cpp::kTitulo, "sp_alta_INT_MOV_ANOTACION_TITU", "sp_cambio_INT_MOV_ANOTACION_TI", "sp_baja_INT_MOV_ANOTACION_TITU"},
        {&anotaciones_cpp::kCustodia, "sp_alta_INT_MOV_ANOTACION_CUST", "sp_cambio_INT_MOV_ANOTACION_CS",
         "sp_baja_INT_MOV_ANOTACION_CUST"},
    };
    for (const auto& l : lineas) {
      // This names the constant behind the pointer, not the loop's variable, so the lambdas that
      // capture it remain valid after the loop ends.
      const anotaciones_cpp::ClaseLinea& k = *l.k;
      const auto ps = anotaciones_cpp::ArgumentosLinea(k);
      // A new LineaMovimiento is made for each call, so the sign and amounts worked out for one
      // call are never seen by another.
      RegistreProcedimiento("custodia", l.alta, ps, [&k](anotaciones_cpp::ContextoProc& c) { anotaciones_cpp::LineaMovimiento(c, k, anotaciones_cpp::Accion::Alta).Corra(); });
      RegistreProcedimiento("custodia", l.cambio, ps,
                            [&k](anotaciones_cpp::ContextoProc& c) { anotaciones_cpp::LineaMovimiento(c, k, anotaciones_cpp::Accion::Cambio).Corra(); });
      RegistreProcedimiento("custodia", l.baja, ps, [&k](anotaciones_cpp::ContextoProc& c) { anotaciones_cpp::LineaMovimiento(c, k, anotaciones_cpp::Accion::Baja).Corra(); });
    }
  });
}

}  // namespace procedimientos
