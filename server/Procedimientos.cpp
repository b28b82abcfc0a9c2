// Procedure registry and master's own procedures (see Procedimientos.h).
#include "server/Procedimientos.h"

#include <algorithm>
#include <cstdio>
#include <cmath>
#include <map>
#include <memory>
#include <mutex>
#include <set>

#include "server/dialect/Lexico.h"

namespace servidor {

namespace procedimientos_cpp {
// One lock guards what the program registers while it starts or runs: procedures, rules of the
// data, own triggers, the count of their changes and the two checks on calls. Registrations build
// their object first and then put it in place by key, so a second registration replaces the first.
// Readers take copies or pointers under the lock and work on them after it is released. The mutex
// is not recursive, so nothing called with it held may come back into these functions.
std::mutex gMutex;
// Built at its first use, so a registration made while other static objects are still being built
// finds the map ready. Callers hold gMutex.
RegistroProcedimientos& Registro() {
  static RegistroProcedimientos r;
  return r;
}
// Both parts are lowered, so Clave("Master", "SP_Who") and Clave("master", "sp_who") give the same
// "master..sp_who".
std::string Clave(const std::string& base, const std::string& nombre) {
  return dialecto::Minusculas(base) + ".." + dialecto::Minusculas(nombre);
}
// The scale of a declared decimal type ("numeric(18,2)", "money"), -1 for any other.
int EscalaDeclarada(const std::string& tipo) {
  // A parameter declared without a type has no scale to check; without this exit the empty name
  // would be looked up as a type.
  if (tipo.empty()) return -1;
  const auto abre = tipo.find('(');
  int a = -1, b = -1;
  // sscanf returns how many numbers it read: "(18,2)" gives a=18 and b=2, "(30)" gives a=30 and
  // leaves b at -1, and "(max)" reads none, so a goes back to -1.
  if (abre != std::string::npos && std::sscanf(tipo.c_str() + abre, "(%d,%d)", &a, &b) < 1) a = -1;
  // With no parenthesis `abre` is npos and substr takes the whole text; "numeric(18,2)" is looked
  // up as "numeric" with 18 and 2.
  const auto t = TipoDeNombre(dialecto::Minusculas(tipo.substr(0, abre)), a, b);
  // Thrown while the procedure is being registered, before the registry is touched, so what was
  // there stays as it was.
  if (!t) throw std::invalid_argument("tipo de parámetro desconocido: " + tipo);
  return EsDecimal(*t) ? EscalaDe(*t) : -1;
}

void Registre(const std::string& base, const std::string& nombre, std::vector<ParametroProc> parametros,
              FuncionProc funcion, bool enTexto) {
  auto p = std::make_shared<Procedimiento>();
  // One scale per parameter, in the same order, since ArgumentoRedondeado pairs both lists by
  // index. It has to read `parametros` before the move below.
  for (const auto& par : parametros) p->escalas.push_back(EscalaDeclarada(par.tipo));
  p->base = dialecto::Minusculas(base);
  p->nombre = nombre;
  p->parametros = std::move(parametros);
  p->funcion = std::move(funcion);
  p->enTexto = enTexto;
  std::lock_guard<std::mutex> l(gMutex);
  // Replaces what the key held. The former procedure lives on if a copy from CopieProcedimientos
  // still shares it.
  Registro()[Clave(base, nombre)] = std::move(p);
}
}  // namespace procedimientos_cpp

std::string ArgumentoRedondeado(const Procedimiento& p, const ContextoProc& c) {
  // Parameters go in declared order and the first refusal is the answer. With a scale of 2, an
  // argument of 1.234 would lose its last digit and is refused, while 1.23 passes.
  for (std::size_t i = 0; i < p.parametros.size() && i < p.escalas.size(); ++i) {
    if (p.escalas[i] < 0) continue;
    // a text that is no number is the procedure's to answer, as its conversion would
    if (const auto x = c.Arg(p.parametros[i].nombre).Exacto())
      if (std::string m = MensajeRedondeo(*x, p.escalas[i]); !m.empty()) return m;
  }
  return {};
}

void RegistreProcedimiento(const std::string& base, const std::string& nombre,
                           std::vector<ParametroProc> parametros, FuncionProc funcion) {
  procedimientos_cpp::Registre(base, nombre, std::move(parametros), std::move(funcion), false);
}

void RegistreProcedimientoSql(const std::string& base, const std::string& nombre,
                              std::vector<ParametroProc> parametros, std::string textoSql) {
  // The lambda owns the text and is not mutable, so each call runs the same text again.
  procedimientos_cpp::Registre(base, nombre, std::move(parametros),
           [texto = std::move(textoSql)](ContextoProc& c) { c.DevuelvaConsulta(texto); }, true);
}

namespace procedimientos_cpp {
// The rules are shared and const: copying the list copies pointers, and a check under way keeps
// its rules alive even if one is replaced meanwhile.
std::vector<std::shared_ptr<const ReglaDatos>>& ListaReglas() {
  static std::vector<std::shared_ptr<const ReglaDatos>> r;
  return r;
}
// Goes up with each change to the rules, the own triggers or the test triggers, so a reader can
// tell that something changed without comparing the lists.
long gGeneracion = 0;
std::vector<std::shared_ptr<const DisparadoresPropios>> gPropios;
std::set<std::string> gDePrueba;
}  // namespace procedimientos_cpp

// A rule registered again (by its name) takes the place of the one before.
void RegistreRegla(ReglaDatos regla) {
  std::lock_guard<std::mutex> l(procedimientos_cpp::gMutex);
  auto& lista = procedimientos_cpp::ListaReglas();
  // Made before the search because `regla` is moved from here on; the name to compare is read from
  // `nueva`.
  auto nueva = std::make_shared<const ReglaDatos>(std::move(regla));
  auto it = std::find_if(lista.begin(), lista.end(), [&](const auto& r) { return r->nombre == nueva->nombre; });
  // The replacement keeps the place of the former rule, and so the order in which the rules are
  // asked.
  if (it != lista.end()) *it = std::move(nueva);
  else lista.push_back(std::move(nueva));
  ++procedimientos_cpp::gGeneracion;
}

// Takes the list by value and hands it back marked, so it can wrap a list of watches written in
// place.
std::vector<VigiaRegla> DeValores(std::vector<VigiaRegla> vigias) {
  for (VigiaRegla& v : vigias) v.juicio = VigiaRegla::Juicio::DeValores;
  return vigias;
}

// A copy, so that the caller can go through the rules without the lock; a rule registered
// meanwhile is not seen until the next call.
std::vector<std::shared_ptr<const ReglaDatos>> Reglas() {
  std::lock_guard<std::mutex> l(procedimientos_cpp::gMutex);
  return procedimientos_cpp::ListaReglas();
}

void RegistreDisparadoresPropios(DisparadoresPropios propios) {
  std::lock_guard<std::mutex> l(procedimientos_cpp::gMutex);
  auto& lista = procedimientos_cpp::gPropios;
  auto nuevos = std::make_shared<const DisparadoresPropios>(std::move(propios));
  // A set is known by its database and its first text, so `textos` must hold at least one. Later
  // texts may differ and the new set still replaces the old.
  auto it = std::find_if(lista.begin(), lista.end(), [&](const auto& p) {
    return p->base == nuevos->base && p->textos.front() == nuevos->textos.front();
  });
  if (it != lista.end()) *it = std::move(nuevos);
  else lista.push_back(std::move(nuevos));
  ++procedimientos_cpp::gGeneracion;
}

void ConsientaDisparadorDePrueba(const std::string& texto) {
  std::lock_guard<std::mutex> l(procedimientos_cpp::gMutex);
  // insert answers false in `second` for a text already consented, and then the count of changes
  // stays as it is.
  if (procedimientos_cpp::gDePrueba.insert(texto).second) ++procedimientos_cpp::gGeneracion;
}

std::vector<std::shared_ptr<const DisparadoresPropios>> TodosLosDisparadoresPropios() {
  std::lock_guard<std::mutex> l(procedimientos_cpp::gMutex);
  return procedimientos_cpp::gPropios;
}

std::set<std::string> DisparadoresDePrueba() {
  std::lock_guard<std::mutex> l(procedimientos_cpp::gMutex);
  return procedimientos_cpp::gDePrueba;
}

long GeneracionReglas() {
  std::lock_guard<std::mutex> l(procedimientos_cpp::gMutex);
  return procedimientos_cpp::gGeneracion;
}

// The pointers do not own: each holds while its procedure stays in the registry or in a copy of
// it.
std::vector<const Procedimiento*> TodosLosProcedimientos() {
  std::lock_guard<std::mutex> l(procedimientos_cpp::gMutex);
  std::vector<const Procedimiento*> todos;
  for (const auto& [clave, p] : procedimientos_cpp::Registro()) todos.push_back(p.get());
  return todos;
}

// Copies the map but shares the procedures, so one replaced later survives in the copy and comes
// back as the same object.
RegistroProcedimientos CopieProcedimientos() {
  std::lock_guard<std::mutex> l(procedimientos_cpp::gMutex);
  return procedimientos_cpp::Registro();
}

void RestaureProcedimientos(RegistroProcedimientos copia) {
  std::lock_guard<std::mutex> l(procedimientos_cpp::gMutex);
  // The swapped-out map ends up in the parameter, which outlives the lock, so the procedures it
  // alone held are destroyed with gMutex free.
  procedimientos_cpp::Registro().swap(copia);
}

namespace procedimientos_cpp {
VerificacionProc& Verificacion() {
  static VerificacionProc v;
  return v;
}
VerificacionProc& Concesion() {
  static VerificacionProc v;
  return v;
}
// Copies the function under the lock and runs it without, so that a check may look up procedures,
// or be replaced while it runs, without blocking on gMutex.
bool Corra(VerificacionProc& cual, ContextoProc& c) {
  VerificacionProc v;
  {
    std::lock_guard<std::mutex> l(gMutex);
    v = cual;
  }
  // An empty function means that no check was set, and the call goes on.
  return !v || v(c);
}
}  // namespace procedimientos_cpp

// Setting an empty function takes the check away.
void FijeVerificacionProcedimientos(VerificacionProc verificacion) {
  std::lock_guard<std::mutex> l(procedimientos_cpp::gMutex);
  procedimientos_cpp::Verificacion() = std::move(verificacion);
}

void FijeConcesionProcedimientos(VerificacionProc concesion) {
  std::lock_guard<std::mutex> l(procedimientos_cpp::gMutex);
  procedimientos_cpp::Concesion() = std::move(concesion);
}

bool VerifiqueLlamada(ContextoProc& c) { return procedimientos_cpp::Corra(procedimientos_cpp::Verificacion(), c); }

bool VerifiqueConcesionLlamada(ContextoProc& c) { return procedimientos_cpp::Corra(procedimientos_cpp::Concesion(), c); }

bool ExisteProcedimiento(const std::string& base, const std::string& nombre) {
  return BusqueProcedimiento(base, nombre) != nullptr;
}

// The pointer is handed out after the lock is released, so the entry must not be replaced or
// restored away while the caller uses it.
const Procedimiento* BusqueProcedimiento(const std::string& base, const std::string& nombre) {
  std::lock_guard<std::mutex> l(procedimientos_cpp::gMutex);
  auto it = procedimientos_cpp::Registro().find(procedimientos_cpp::Clave(base, nombre));
  return it == procedimientos_cpp::Registro().end() ? nullptr : it->second.get();
}

// `siNulo` answers both for null and for a text that is no number. A whole number comes back from
// `ll`, without passing through a double that would lose digits beyond 2^53; a fraction is cut
// toward zero, 12.9 to 12 and -12.9 to -12.
long long Valor::Entero(long long siNulo) const {
  if (nulo) return siNulo;
  double d;
  bool entero;
  long long ll;
  if (!LeaNumero(texto, d, entero, ll)) return siNulo;
  return entero ? ll : static_cast<long long>(std::trunc(d));
}

double Valor::Numero(double siNulo) const {
  if (nulo) return siNulo;
  double d;
  bool entero;
  long long ll;
  return LeaNumero(texto, d, entero, ll) ? d : siNulo;
}

// Values of class Texto go through the reader for texts and the others through the plain one. No
// value means null or not a number, which ArgumentoRedondeado lets pass.
std::optional<NumeroExacto> Valor::Exacto() const {
  if (nulo) return std::nullopt;
  return clase == Clase::Texto ? NumeroExacto::LeaTexto(texto) : NumeroExacto::Lea(texto);
}

std::optional<FechaHora> Valor::Fecha() const {
  if (nulo) return std::nullopt;
  FechaHora f;
  // 19 is the length of "2024-01-31 10:20:30"; anything shorter is left to the reader of free
  // texts.
  if (LeaFechaCanonica(texto, f) && texto.size() >= 19) return f;
  if (LeaFechaTexto(texto, f)) return f;
  return std::nullopt;
}

std::optional<long long> Valor::Timestamp() const {
  if (nulo) return std::nullopt;
  unsigned long long v;
  if (!LeaHexadecimal(texto, v)) return std::nullopt;
  // The eight bytes are kept as they are in a signed number, so a value with the top bit set comes
  // out negative: ffffffffffffffff gives -1.
  return static_cast<long long>(v);
}

// Servidor::Abra calls this for each folder it opens. Registering once leaves in place a procedure
// that was later registered over one of these.
void RegistreProcedimientosSistema() {
  static std::once_flag una;
  std::call_once(una, [] {
    // sp_password 'old', 'new' [, login]: changes the caller's password, given the old one; only
    // the administrator names another login (and needs no old password for it), so that no
    // login can try passwords on another.
    RegistreProcedimiento(
        "master", "sp_password",
        {ParametroProc::Opcional("@caller_pwd"), ParametroProc::Requerido("@new_pwd"),
         ParametroProc::Opcional("@loginame")},
        [](ContextoProc& c) {
          if (c.Arg("@new_pwd").EsNulo() || c.Arg("@new_pwd").Texto().empty()) {
            c.Mensaje(15116, 16, "Password validation failed. The password does not meet policy requirements "
                                 "because it is too short.");
            return;
          }
          auto srv = c.sesion().servidor();
          const std::string propio = c.sesion().Login();
          const std::string nombrado = c.Arg("@loginame").EsNulo() ? propio : c.Arg("@loginame").Texto();
          const bool administrador = c.sesion().EsAdministrador();
          // Naming one's own login in another case still counts as one's own, so the old password
          // is asked for.
          const bool otro = !dialecto::IgualesSinCaso(nombrado, propio);
          const std::string login = otro ? nombrado : propio;
          // The login reaches the statements as a variable and not as part of their text, so
          // quotes in it change nothing.
          c.FijeVariable("@_login", Valor::DeTexto(login));
          auto r = c.Consulte("select password from master..syslogins where name = @_login");
          // A login that does not exist and one the caller may not change get the same answer, so
          // the answer does not tell which logins exist.
          if (otro && (!administrador || r.Filas() == 0)) {
            c.Mensaje(15151, 16, "Cannot alter the login '" + login +
                                     "', because it does not exist or you do not have permission.");
            return;
          }
          // The administrator too must give the old password to change the own one.
          if (!otro && (r.Filas() == 0 || !ClaveCorresponde(r.Valor(0, 0), c.Arg("@caller_pwd").Texto()))) {
            c.Mensaje(15211, 16, "Old (current) password incorrect for user. The password was not changed.");
            return;
          }
          c.FijeVariable("@_hash", Valor::DeTexto(srv->HashClave(c.Arg("@new_pwd").Texto())));
          c.Consulte("update master..syslogins set password = @_hash where name = @_login");
          // Severity 10 informs and is not counted as an error; the refusals above use 16.
          c.Mensaje(15478, 10, "Password changed.");
        });
    // Every session to the administrator (who holds the server's state), the caller's own to any
    // other login; narrowed to a login or a session number when one is named.
    RegistreProcedimiento("master", "sp_who", {ParametroProc::Opcional("@loginame")}, [](ContextoProc& c) {
      c.FijeVariable("@_todas", Valor::DeEntero(c.sesion().EsAdministrador() ? 1 : 0));
      // The session number is compared as text, so '12' narrows to session 12. Both conditions
      // must hold: a plain login that names another session gets no rows.
      c.DevuelvaConsulta(
          "select spid, status, loginame, hostname, program_name, cmd from master..sysprocesses "
          "where (@_todas = 1 or spid = @@spid) and (@loginame is null or upper(@loginame) = 'ACTIVE' or "
          "loginame = @loginame or convert(varchar(10), spid) = @loginame) order by spid");
    });
  });
}

}  // namespace servidor
