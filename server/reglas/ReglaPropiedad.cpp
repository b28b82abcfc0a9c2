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
#include "server/reglas/Duenios.h"
#include "server/reglas/SqlPropiedad.h"

namespace procedimientos {
namespace regla_propiedad_cpp {

using servidor::ContextoProc;
using Llave = std::vector<std::string>;  // "base.TABLA", owner, counterpart, counterpart
using sql_propiedad::kCualquiera;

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

// Owners that are not companies: "@LOGIN" a login's own row; "!" nobody's but the administrator's;
// "?rowid" a row inserted whose owner could not be read as it was written, read again at the end.
const char* const kNadie = "!";
const char* const kIlegible = "?";
const std::string kLogin = "tsql_sesion('sello')";
// A login of the programs (a user of a company), not the administrator nor the server's own.
// Asked of the connection (its row in seguridad..SEUSUARI): a stored trigger reads no other database.
const std::string kDeLosProgramas = "tsql_sesion('programas')";
const std::string kEmpresaLogin = "tsql_sesion('empresa')";
const char* const kSelloTrabajo = "usu_fila";

std::string LlaveDe(const std::string& tabla, const std::string& duenio) {
  return "select '" + tabla + "', " + duenio + ", '', ''";
}

// The stamp a work row's insert writes when it names none (Permisos.h): the trigger's own.
const std::string kValorSello = std::string("CASE WHEN tsql_vigilando() AND ") + kDeLosProgramas + " THEN " + kLogin + " END";

// A work row is stamped by the server with the login of the programs that wrote it, and stays so
// whatever its writer sets (an empty stamp is stamped again); every other such login's statements
// pass over it. The administrator's rows, unstamped, are anybody's.
std::vector<std::string> DisparadoresTrabajo() {
  const std::string sello = std::string(kSelloTrabajo);
  const std::string ajena = std::string("tsql_vigilando() and ") + kDeLosProgramas + " and rtrim(old." + sello +
                            ") <> '' and upper(rtrim(old." + sello + ")) <> " + kLogin;
  // a row written stamped (kValorSello) asks nobody who writes
  const std::string selle = std::string(" WHEN ifnull(rtrim(new.") + sello + "), '') = '' AND tsql_vigilando() AND " +
                            kDeLosProgramas + " BEGIN UPDATE {nombre} SET " + sello + " = " + kLogin +
                            " WHERE rowid = new.rowid; END";
  return {"AFTER INSERT ON {tabla}" + selle, "AFTER UPDATE ON {tabla}" + selle,
          "BEFORE UPDATE ON {tabla} WHEN " + ajena + " BEGIN SELECT RAISE(IGNORE); END",
          "BEFORE DELETE ON {tabla} WHEN " + ajena + " BEGIN SELECT RAISE(IGNORE); END"};
}

// The programs' log: a row a login of the programs writes is stamped with it, its company and the
// server's time, whatever was sent (a time within a minute of the server's stays).
std::vector<std::string> DisparadoresBitacora() {
  const std::string ahora = "tsql_getdate()";
  return {"BEFORE INSERT ON {tabla} WHEN tsql_vigilando() AND " + kDeLosProgramas + " AND (new.usuario IS NULL OR "
          "upper(rtrim(new.usuario)) <> " + kLogin + " OR new.nemo_emp IS NOT " + kEmpresaLogin +
          " OR new.fecha IS NULL OR tsql_lejos(new.fecha, 60)) BEGIN "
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
  for (const Duenio& d : TodosLosDuenios())
    if (d.fideicomiso && tabla == std::string(d.base) + "." + d.tabla) return true;
  return false;
}

bool EsDelDeposito(const std::string& tabla) {
  for (const Declarada& d : Declaradas())
    if (d.clase == Clase::Deposito && tabla == std::string(d.base) + "." + d.tabla) return true;
  return false;
}

// When a write is the counterpart's step: of the kinds it makes, a change only of its columns.
std::string PasoDelOtroSql(const PasoDelOtro& p) {
  std::string r;
  const auto o = [&r](const std::string& caso) { r += (r.empty() ? "" : " or ") + caso; };
  if (p.escrituras & kAlta) o("'{evento}' = 'INSERT'");
  if (p.escrituras & kCambio)
    o(p.columnas ? "('{evento}' = 'UPDATE' and {solo:" + std::string(p.columnas) + "})" : "'{evento}' = 'UPDATE'");
  if (p.escrituras & kBaja) o("'{evento}' = 'DELETE'");
  return r.empty() ? "0" : r;
}

// The company `quien` names when the write is its step, in capitals; else empty.
std::string DelPaso(const std::string& quien, const PasoDelOtro& p) {
  const bool todo = p.escrituras == kCualquierEscritura && !p.columnas;
  return "ifnull(upper(rtrim(" + (todo ? quien : "case when " + PasoDelOtroSql(p) + " then " + quien + " end") +
         ")), '')";
}

// The second counterpart's steps as one list "A,B" of the companies whose step the write is.
std::string OtrosPasos(const Duenio& d) {
  std::string r;
  for (const OtroPaso& o : d.otrosPasos) r += (r.empty() ? "" : " || ',' || ") + DelPaso(o.quien, o.paso);
  return r.empty() ? "''" : "trim(" + r + ", ',')";
}

servidor::VigiaRegla VigiaDuenio(const Duenio& d) {
  // companies compared in capitals, as the server's codes of another case name the same one; the
  // owner before an update or delete read from the rows as they stood before it (a holder's by the
  // accounts of the identification it had), after it from what the write left; a
  // stored row whose owner cannot be read is nobody's; one inserted is read again when the
  // statement ends (it may name its owner by the rows written after it, as an instruction by its
  // cash rows); a row the administrator leaves as it stood is passed over, as Ajena lets it write any
  return {d.base, d.tabla,
          std::string("select '") + d.base + "." + d.tabla + "', ifnull(upper(rtrim(" + d.duenio +
              ")), case when '{fila}' = 'old' then '" + kNadie + "' when '{evento}' = 'INSERT' then '" + kIlegible +
              "' || {fila}.rowid end), " + DelPaso(d.otro, d.pasoDelOtro) + ", " + OtrosPasos(d),
          d.cambios, d.antes, {}, false, true, servidor::VigiaRegla::Juicio::DeQuienSalvoAdministrador};
}

// Every declaration's watch, and for what none declares (deny by default) the watch of nobody's.
std::vector<servidor::VigiaRegla> Vigias() {
  std::vector<servidor::VigiaRegla> v;
  for (const Duenio& d : TodosLosDuenios()) v.push_back(VigiaDuenio(d));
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

// The watch of an owned table made a select over its stored rows, each judged as the row `fila`
// of the write `evento`, an update's "{solo:...}" as `solo`: "{fila}" the stored row f.
std::string SelectDeFilas(const Duenio& d, const std::string& columna, const char* fila, const char* evento,
                          const char* solo) {
  using servidor::dialecto::Reemplace;
  std::string s = Reemplace(Reemplace(VigiaDuenio(d).llaves, "'{fila}'", std::string("'") + fila + "'"), "{evento}", evento);
  for (auto p = s.find("{solo:"); p != std::string::npos; p = s.find("{solo:", p)) s.replace(p, s.find('}', p) + 1 - p, solo);
  return Reemplace(s, "{fila}.", "f.") + " from " + d.base + "." + d.tabla + " f where f." + columna + " = ?1";
}

// A row inserted whose owner could not be read as it was written ("?rowid"), read again once the
// statement ended, the rows that name its owner written by then: its key as it stands now; nobody's
// while its owner still cannot be read, or the row cannot; none when the row is gone.
std::optional<Llave> AlFinal(ContextoProc& c, const Llave& l) {
  const Llave nadie = {l[0], kNadie, "", ""};
  const auto d = std::find_if(TodosLosDuenios().begin(), TodosLosDuenios().end(),
                              [&](const Duenio& x) { return l[0] == std::string(x.base) + "." + x.tabla; });
  const std::string rowid = l[1].substr(1);
  if (d == TodosLosDuenios().end() || rowid.empty() || rowid.size() > 18 ||
      rowid.find_first_not_of("0123456789") != std::string::npos || std::stoll(rowid) <= 0)
    return nadie;  // a row written before SQLite numbered it cannot be found again
  const auto filas = c.ConsulteAlmacenadas(SelectDeFilas(*d, "rowid", "new", "INSERT", "0"),
                                           servidor::Valor::DeEntero(std::stoll(rowid)));
  if (!filas || (!filas->empty() && filas->front().size() != l.size())) return nadie;
  if (filas->empty()) return std::nullopt;
  Llave ahora = filas->front();
  if (ahora[1].rfind(kIlegible, 0) == 0) ahora[1] = kNadie;
  return ahora;
}

// Who wrote: the login's company and kind, read once a check. Nobody's rows ("!") only the
// administrator writes; the depository every company's; the regulator only its login's own; a
// login the server cannot place, none.
std::optional<Llave> Ajena(ContextoProc& c, const std::vector<Llave>& tocadas) {
  const EmpresaLogin s = LeaEmpresaLogin(c);
  if (s.rol == Rol::Administrador || s.sinUsuarios) return std::nullopt;
  if (!servidor::Ubicado(s) && !tocadas.empty()) return tocadas.front();
  for (const Llave& k : tocadas) {
    const std::optional<Llave> leida = k[1].rfind(kIlegible, 0) == 0 ? AlFinal(c, k) : k;
    if (!leida) continue;
    const Llave& l = *leida;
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

}  // namespace regla_propiedad_cpp

std::vector<TablaDeclarada> DeclaracionesTablas() {
  namespace r = regla_propiedad_cpp;
  std::vector<TablaDeclarada> t;
  for (const Duenio& d : TodosLosDuenios()) t.push_back({d.base, d.tabla, "dueño"});
  for (const r::Declarada& d : r::Declaradas()) t.push_back({d.base, d.tabla, r::NombreClase(d.clase)});
  return t;
}

std::string DueniosDeFilas(const std::string& base, const std::string& tabla, const std::string& columna) {
  namespace r = regla_propiedad_cpp;
  for (const Duenio& d : TodosLosDuenios())
    // each judged as an update of it that changes only what a counterpart's step may
    if (base == d.base && tabla == d.tabla) return r::SelectDeFilas(d, columna, "old", "UPDATE", "1");
  return {};
}

bool NombraEmpresa(const std::string& quienes, const std::string& empresa) {
  return regla_propiedad_cpp::Nombra(quienes, Mayusculas(empresa));
}

void RegistreReglaPropiedad() {
  std::vector<std::pair<std::string, std::string>> trabajo;
  for (const regla_propiedad_cpp::Declarada& d : regla_propiedad_cpp::Declaradas())
    if (d.clase == regla_propiedad_cpp::Clase::Trabajo) trabajo.emplace_back(d.base, d.tabla);
  servidor::dialecto::FijeTablasDeTrabajo(std::move(trabajo), regla_propiedad_cpp::kSelloTrabajo,
                                          regla_propiedad_cpp::kValorSello);
  servidor::RegistreRegla({"propiedad", 4, regla_propiedad_cpp::Vigias(), regla_propiedad_cpp::Ajena,
                           regla_propiedad_cpp::Rehuse});
}

}  // namespace procedimientos
