// The generic maintenance procedures (see Mantenimiento.h).
#include "server/procedures/Mantenimiento.h"

#include <algorithm>
#include <map>
#include <optional>
#include <memory>
#include <mutex>
#include <vector>

#include "server/dialect/Lexico.h"
#include "server/procedures/Bitacora.h"
#include "server/procedures/CatalogoTablas.h"
#include "server/procedures/Parametros.h"
#include "server/procedures/SegundoUsuario.h"
#include "server/procedures/VersionVencida.h"

namespace procedimientos {

namespace mantenimiento_cpp {

using servidor::ContextoProc;
using servidor::ParametroProc;
using servidor::Valor;

// The default of every argument: tells an argument not sent from one sent as null, so that a
// change keeps the columns it was not sent.
const char* const kNoEnviado = "\x1f<no enviado>";

const char* const kAuditoria[] = {"@sistema", "@cod_pro", "@usuario", "@nem_emp", "@datos_antes", "@datos_despues"};

// Names that do not follow the 30-character rule, as the screens send them.
struct Alias {
  const char* base;
  const char* nombre;
  const char* tabla;
};
const Alias kAlias[] = {
    {"custodia", "sp_cambio_INT_DETALLE_TRA_INT", "INT_DETALLE_TRASPASO_INT"},
    {"custodia", "sp_baja_INT_DETALLE_TRA_INT", "INT_DETALLE_TRASPASO_INT"},
    {"custodia", "sp_alta_INT_DETALLE_TRA_REG", "INT_DETALLE_TRASPASO_REG"},
    {"custodia", "sp_cambio_INT_DETALLE_TRA_REG", "INT_DETALLE_TRASPASO_REG"},
    {"custodia", "sp_baja_INT_DETALLE_TRA_REG", "INT_DETALLE_TRASPASO_REG"},
    {"custodia", "sp_alta_INT_CLIENTE_REC_REG", "INT_CLIENTE_RECIBO_REG"},
    {"custodia", "sp_cambio_INT_CLIENTE_REC_REG", "INT_CLIENTE_RECIBO_REG"},
    {"custodia", "sp_baja_INT_CLIENTE_REC_REG", "INT_CLIENTE_RECIBO_REG"},
    // cut to 30 the coupon line's change is also the custody line's: the screen sends the custody
    // line's under a name of its own
    {"custodia", "sp_cambio_INT_MOV_ANOTACION_CU", "INT_MOV_ANOTACION_CUPON"},
    {"custodia", "sp_cambio_INT_MOV_ANOTACION_CS", "INT_MOV_ANOTACION_CUSTODIA"},
};

// Rows a deletion refuses while the condition holds on them.
struct ReparoBaja {
  const char* base;
  const char* tabla;
  const char* condicion;
  const char* mensaje;
};
const ReparoBaja kReparosBaja[] = {
    {"custodia", "INT_OPERACION_VENTA", "asignado <> 0",
     "La operación ya tiene monto asignado a clientes; no puede eliminarse."},
    // A holding is never left without its account or position.
    {"marbo", "CECUENTA",
     "exists (select 1 from marbo..CEMADETA d, marbo..CEMAENCA e where e.num_ope = d.num_ope and e.fec_ope = "
     "d.fec_ope and e.nem_dep = CECUENTA.nem_dep and e.nem_suc = CECUENTA.nem_suc and d.cod_cta = CECUENTA.cod_cta "
     "and d.cod_sub = CECUENTA.cod_sub and d.val_fa <> 0) or exists (select 1 from custodia..INT_CUSTODIA p where "
     "p.nem_dep = CECUENTA.nem_dep and p.nem_suc = CECUENTA.nem_suc and p.cod_cta = CECUENTA.cod_cta and "
     "p.cod_sub = CECUENTA.cod_sub and p.facial - p.facial_liquidado <> 0)",
     "La cuenta tiene saldo en custodia; no puede eliminarse."},
    {"custodia", "INT_CUSTODIA", "facial - facial_liquidado <> 0 or facial_anotado <> 0 or facial_proceso <> 0",
     "La posición tiene saldo en custodia; no puede eliminarse."},
};

enum class Accion { Alta, Cambio, Baja };

// A column that records who did something (includer, authoriser, annuller, decider...), not the
// user a row is about (seguridad's cod_usu).
bool ColumnaDeUsuario(const std::string& columna) {
  const std::string n = servidor::dialecto::Minusculas(columna);
  return n.rfind("usuario", 0) == 0 || n.rfind("usu_", 0) == 0 || n == "incluido" || n == "autorizado" ||
         n == "anulado" || n == "autorizadopor" || n == "registradopor";
}

bool Enviado(const Valor& v) { return v.EsNulo() || v.Texto() != kNoEnviado; }
std::string Variable(const std::string& columna) { return "@" + servidor::dialecto::Minusculas(columna); }
std::string Columna(const std::string& columna) { return "[" + columna + "]"; }

// Audit texts: an argument not sent, or null, is empty.
std::string TextoAuditoria(const ContextoProc& c, const char* nombre) {
  const Valor& v = c.Arg(nombre);
  return v.EsNulo() || !Enviado(v) ? std::string() : v.Texto();
}

class Mantenimiento {
 public:
  Mantenimiento(ContextoProc& c, const TablaMantenimiento& t) : c_(c), t_(t) {}

  // An insert's column not sent takes its default: null to the table's rules, which then read no
  // marker, and left out of the insert.
  void AnuleNoEnviados() {
    for (const auto& col : t_.columnas)
      if (!Enviado(c_.Arg(Variable(col.nombre)))) c_.FijeVariable(Variable(col.nombre), Valor::Nulo());
  }

  bool Alta() {
    RegistreUsuarios();
    std::string columnas, valores;
    for (const auto& col : t_.columnas) {
      if (col.version || col.identidad) continue;  // the server's; @timestamp=0x0 is ignored
      const Valor& v = c_.Arg(Variable(col.nombre));
      if (!Enviado(v) || v.EsNulo()) continue;  // the column's default
      columnas += (columnas.empty() ? "" : ", ") + Columna(col.nombre);
      valores += (valores.empty() ? "" : ", ") + Variable(col.nombre);
    }
    if (columnas.empty()) return Falle("No se recibió ningún dato para incluir en " + t_.nombre + ".");
    if (!c_.Ejecute("insert into " + Tabla() + " (" + columnas + ") values (" + valores + ")")) return false;
    return Termine('I', "Registro incluido");
  }

  bool Cambio() {
    if (!LlaveCompleta() || !RegistroVigente()) return false;
    RegistreUsuarios(true);
    std::string asignaciones;
    for (const auto& col : t_.columnas) {
      if (col.version || col.identidad || EsLlave(col.nombre)) continue;
      if (!Enviado(c_.Arg(Variable(col.nombre)))) continue;  // kept as it is
      asignaciones += (asignaciones.empty() ? "" : ", ") + Columna(col.nombre) + " = " + Variable(col.nombre);
    }
    if (!asignaciones.empty() && !Escriba("update " + Tabla() + " set " + asignaciones + Condicion())) return false;
    return Termine('M', "Registro modificado");
  }

  bool Baja() {
    if (!LlaveCompleta() || !RegistroVigente() || !SinReparos()) return false;
    if (!Escriba("delete " + Tabla() + Condicion())) return false;
    return Termine('E', "Registro eliminado");
  }

 private:
  std::string Tabla() const { return t_.base + ".." + t_.nombre; }

  // Each user column sent holds the login, or the second user verified for this act; on a change,
  // a user column sent as the row holds it records nobody new (another's act stays its own).
  void RegistreUsuarios(bool cambio = false) {
    for (const auto& col : t_.columnas) {
      if (!ColumnaDeUsuario(col.nombre) || EsLlave(col.nombre)) continue;
      const Valor& v = c_.Arg(Variable(col.nombre));
      if (!Enviado(v) || v.EsNulo() || SinBlancos(v.Texto()).empty()) continue;
      if (cambio && Guardado(col.nombre) == SinBlancos(v.Texto())) continue;
      const std::string quien = UsuarioRegistrado(c_, v.Texto());
      if (quien != v.Texto()) c_.FijeVariable(Variable(col.nombre), Valor::DeTexto(quien));
    }
  }

  // A column of the row the change names, as stored (without blanks).
  std::string Guardado(const std::string& columna) {
    return SinBlancos(PrimerValor(c_, "select " + Columna(columna) + " from " + Tabla() + CondicionLlave()));
  }

  bool EsLlave(const std::string& columna) const {
    for (const auto& k : t_.llave)
      if (servidor::dialecto::IgualesSinCaso(k, columna)) return true;
    return false;
  }

  // The row version the caller read, when it sent one; 0x0 means it had none.
  bool HayVersion() const {
    const ColumnaTabla* ver = t_.Version();
    if (!ver) return false;
    const Valor& v = c_.Arg(Variable(ver->nombre));
    return Enviado(v) && v.Timestamp().value_or(0) != 0;
  }

  std::string CondicionLlave() const {
    std::string w;
    for (const auto& k : t_.llave) w += (w.empty() ? " where " : " and ") + Columna(k) + " = " + Variable(k);
    return w;
  }

  std::string Condicion() const {
    std::string w = CondicionLlave();
    if (HayVersion()) w += " and " + Columna(t_.Version()->nombre) + " = " + Variable(t_.Version()->nombre);
    return w;
  }

  bool LlaveCompleta() {
    for (const auto& k : t_.llave) {
      const Valor& v = c_.Arg(Variable(k));
      if (!Enviado(v) || v.EsNulo()) {
        return Falle("Falta el dato " + k + " de la llave de " + t_.nombre + ".");
      }
    }
    return true;
  }

  // The row exists and, when a version was sent, is still the one the caller read.
  bool RegistroVigente() {
    auto existe = c_.Consulte("select count(*) from " + Tabla() + CondicionLlave());
    if (!existe.ok) return false;
    if (existe.Valor(0, 0) == "0") {
      return Falle("El registro no existe en " + t_.nombre + "; pudo haber sido eliminado por otro usuario.");
    }
    if (!HayVersion()) return true;
    auto vigente = c_.Consulte("select count(*) from " + Tabla() + Condicion());
    if (!vigente.ok) return false;
    if (vigente.Valor(0, 0) == "0") {
      return FalleVersion();
    }
    return true;
  }

  // A row that others already rely on stays.
  bool SinReparos() {
    for (const ReparoBaja& r : kReparosBaja) {
      if (!servidor::dialecto::IgualesSinCaso(r.base, t_.base) || !servidor::dialecto::IgualesSinCaso(r.tabla, t_.nombre))
        continue;
      auto hay = c_.Consulte("select count(*) from " + Tabla() + CondicionLlave() + " and (" + r.condicion + ")");
      if (!hay.ok) return false;
      if (hay.Valor(0, 0) != "0") {
        Falle(r.mensaje);
        return false;
      }
    }
    return true;
  }

  bool Escriba(const std::string& sql) {
    auto r = c_.Consulte(sql);
    if (!r.ok) return false;
    if (r.filasAfectadas == 0) {  // changed between the check and the write
      return FalleVersion();
    }
    return true;
  }

  bool Termine(char modo, const std::string& mensaje) {
    // the log names who ran the request and his company, whatever the call says
    const std::string login = LoginSesion(c_), empresa = EmpresaDelLogin(c_);
    const bool administrador = c_.sesion().EsAdministrador();
    EntradaBitacora e{TextoAuditoria(c_, "@sistema"), TextoAuditoria(c_, "@cod_pro"),
                      administrador || empresa.empty() ? TextoAuditoria(c_, "@nem_emp") : empresa,
                      administrador ? TextoAuditoria(c_, "@usuario") : login, {}};
    const std::string antes = TextoAuditoria(c_, "@datos_antes");
    const std::string despues = TextoAuditoria(c_, "@datos_despues");
    if (!antes.empty()) {
      e.datos = antes;
      if (!EscribaBitacora(c_, e)) return false;
    }
    e.datos = despues.empty() ? t_.nombre + "," + modo : despues;
    if (!EscribaBitacora(c_, e)) return false;
    c_.Devuelva({"resultado", "mensaje"}, {{"0", mensaje}});
    return true;
  }

  bool FalleVersion() {
    RechaceVersionVencida(c_);
    return false;
  }

  bool Falle(const std::string& texto) {
    c_.Mensaje(50000, 16, texto);
    return false;
  }

  ContextoProc& c_;
  const TablaMantenimiento& t_;
};

std::vector<ParametroProc> Parametros(const TablaMantenimiento& t) {
  std::vector<ParametroProc> ps;
  // each argument takes its column's type, as the procedure's signature declares it
  auto agregue = [&ps](const std::string& nombre, const std::string& tipo) {
    for (const auto& p : ps)
      if (servidor::dialecto::IgualesSinCaso(p.nombre, nombre)) return;  // a column named like an audit argument
    ps.push_back(ParametroProc::Opcional(nombre, std::string(kNoEnviado)).De(tipo));
  };
  for (const auto& col : t.columnas) agregue("@" + col.nombre, col.decimal);
  for (const char* a : kAuditoria) agregue(a, {});
  return ps;
}

std::mutex reglasMutex;
std::map<std::string, ReglaMantenimiento>& Reglas() {
  static std::map<std::string, ReglaMantenimiento> reglas;
  return reglas;
}

ReglaMantenimiento ReglaDe(const std::string& base, const std::string& nombre) {
  std::lock_guard<std::mutex> l(reglasMutex);
  auto it = Reglas().find(servidor::dialecto::Minusculas(base + ".." + nombre));
  return it == Reglas().end() ? ReglaMantenimiento() : it->second;
}

// Each maintenance name ("base..sp_alta_x" in lower case) and its table.
std::mutex tablasMutex;
std::map<std::string, std::string>& TablasPorNombre() {
  static std::map<std::string, std::string> tablas;
  return tablas;
}
void AnoteNombre(const std::string& base, const std::string& nombre, const std::string& tabla) {
  std::lock_guard<std::mutex> l(tablasMutex);
  TablasPorNombre()[servidor::dialecto::Minusculas(base + ".." + nombre)] = tabla;
}

// The keyed tables ("base..tabla" in lower case), as registered.
std::map<std::string, std::shared_ptr<const TablaMantenimiento>>& Tablas() {
  static std::map<std::string, std::shared_ptr<const TablaMantenimiento>> tablas;
  return tablas;
}

void Registre(const std::string& nombre, const std::shared_ptr<const TablaMantenimiento>& t, Accion a) {
  AnoteNombre(t->base, nombre, t->nombre);
  if (servidor::ExisteProcedimiento(t->base, nombre)) return;  // a screen's own procedure
  servidor::RegistreProcedimiento(t->base, nombre, Parametros(*t),
                                  [t, a, nombre](ContextoProc& c) {
    Mantenimiento m(c, *t);
    if (a == Accion::Alta) m.AnuleNoEnviados();
    const GrabeGenerico grabe = [&m, a] {
      switch (a) {
        case Accion::Alta: return m.Alta();
        case Accion::Cambio: return m.Cambio();
        case Accion::Baja: return m.Baja();
      }
      return false;
    };
    if (const ReglaMantenimiento regla = ReglaDe(t->base, nombre)) regla(c, grabe);
    else grabe();
  });
}

// A change's or a deletion's key as sent in text, read as the codes are compared (LeaCodigos: in
// capitals, blanks aside) against the stored key; the stored row's key, when exactly one row answers.
std::optional<std::vector<std::string>> LlaveGuardada(ContextoProc& c, const TablaMantenimiento& t) {
  std::string columnas, donde;
  for (const std::string& k : t.llave) {
    const auto p = std::find_if(c.parametros_.begin(), c.parametros_.end(), [&k](const ParametroProc& p) {
      return servidor::dialecto::IgualesSinCaso(p.nombre, Variable(k));
    });
    if (p == c.parametros_.end() || !DistingueNoEnviado(*p)) return std::nullopt;  // a screen's own procedure
    const Valor& v = c.Arg(Variable(k));
    if (!Enviado(v) || v.EsNulo()) return std::nullopt;
    columnas += (columnas.empty() ? "" : ", ") + Columna(k);
    const bool texto = v.clase == Valor::Clase::Texto;
    donde += (donde.empty() ? " where " : " and ") +
             (texto ? CodigoSql(Columna(k)) + " = " + LiteralSql(Mayusculas(SinBlancos(v.Texto())))
                    : Columna(k) + " = " + Variable(k));
  }
  const auto r = c.Consulte("select " + columnas + " from " + t.base + ".." + t.nombre + donde);
  if (!r.ok || r.Filas() != 1) return std::nullopt;
  std::vector<std::string> llave;
  for (std::size_t i = 0; i < t.llave.size(); ++i) llave.push_back(r.Valor(0, static_cast<int>(i)));
  return llave;
}

}  // namespace mantenimiento_cpp

void LeaLlaveGuardada(servidor::ContextoProc& c) {
  namespace mc = mantenimiento_cpp;
  const std::string nombre = servidor::dialecto::Minusculas(c.Nombre());
  if (nombre.rfind("sp_cambio_", 0) != 0 && nombre.rfind("sp_baja_", 0) != 0) return;
  const std::string tabla = TablaDeMantenimiento(c.Base(), c.Nombre());
  const auto t = tabla.empty() ? nullptr : TablaConLlave(c.Base(), tabla);
  if (!t || t->llave.empty()) return;
  const auto llave = mc::LlaveGuardada(c, *t);
  if (!llave) return;
  for (std::size_t i = 0; i < t->llave.size(); ++i) {
    const std::string variable = mc::Variable(t->llave[i]);
    if (c.Arg(variable).clase == mc::Valor::Clase::Texto && c.Arg(variable).Texto() != (*llave)[i])
      c.FijeVariable(variable, mc::Valor::DeTexto((*llave)[i]));
  }
}

bool ArgumentoEnviado(const servidor::ContextoProc& c, const std::string& nombre) {
  return mantenimiento_cpp::Enviado(c.Arg(nombre));
}

std::string TablaDeMantenimiento(const std::string& base, const std::string& nombre) {
  std::lock_guard<std::mutex> l(mantenimiento_cpp::tablasMutex);
  const auto& tablas = mantenimiento_cpp::TablasPorNombre();
  const auto it = tablas.find(servidor::dialecto::Minusculas(base + ".." + nombre));
  return it == tablas.end() ? std::string() : it->second;
}

std::shared_ptr<const TablaMantenimiento> TablaConLlave(const std::string& base, const std::string& tabla) {
  std::lock_guard<std::mutex> l(mantenimiento_cpp::tablasMutex);
  const auto it = mantenimiento_cpp::Tablas().find(servidor::dialecto::Minusculas(base + ".." + tabla));
  return it == mantenimiento_cpp::Tablas().end() ? nullptr : it->second;
}

bool DistingueNoEnviado(const servidor::ParametroProc& p) {
  return p.defecto && *p.defecto == mantenimiento_cpp::kNoEnviado;
}

void FijeReglaMantenimiento(const std::string& base, const std::string& nombre, ReglaMantenimiento regla) {
  std::lock_guard<std::mutex> l(mantenimiento_cpp::reglasMutex);
  mantenimiento_cpp::Reglas()[servidor::dialecto::Minusculas(base + ".." + nombre)] = std::move(regla);
}

std::string NombreMantenimiento(const std::string& prefijo, const std::string& tabla) {
  return (prefijo + tabla).substr(0, 30);
}

void RegistreMantenimientoGenerico(servidor::Servidor& srv) {
  std::map<std::string, std::shared_ptr<const TablaMantenimiento>> porNombre;
  for (auto& t : LeaTablasConLlave(srv)) {
    auto tabla = std::make_shared<const TablaMantenimiento>(std::move(t));
    porNombre[tabla->base + ".." + servidor::dialecto::Minusculas(tabla->nombre)] = tabla;
    {
      std::lock_guard<std::mutex> l(mantenimiento_cpp::tablasMutex);
      mantenimiento_cpp::Tablas()[tabla->base + ".." + servidor::dialecto::Minusculas(tabla->nombre)] = tabla;
    }
    mantenimiento_cpp::Registre(NombreMantenimiento("sp_alta_", tabla->nombre), tabla, mantenimiento_cpp::Accion::Alta);
    mantenimiento_cpp::Registre(NombreMantenimiento("sp_cambio_", tabla->nombre), tabla, mantenimiento_cpp::Accion::Cambio);
    mantenimiento_cpp::Registre(NombreMantenimiento("sp_baja_", tabla->nombre), tabla, mantenimiento_cpp::Accion::Baja);
  }
  for (const mantenimiento_cpp::Alias& a : mantenimiento_cpp::kAlias) {
    auto it = porNombre.find(std::string(a.base) + ".." + servidor::dialecto::Minusculas(a.tabla));
    if (it == porNombre.end()) continue;
    const std::string n = servidor::dialecto::Minusculas(a.nombre);
    const mantenimiento_cpp::Accion accion = n.rfind("sp_alta_", 0) == 0 ? mantenimiento_cpp::Accion::Alta : n.rfind("sp_cambio_", 0) == 0 ? mantenimiento_cpp::Accion::Cambio : mantenimiento_cpp::Accion::Baja;
    mantenimiento_cpp::Registre(a.nombre, it->second, accion);
  }
}

}  // namespace procedimientos
