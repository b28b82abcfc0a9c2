// One connection of the stand-in server: opened and closed, its translation cache, and the
// course of its batches (begun in their turn, stopped, handed over). Its state is in
// SesionEstado.h; statements run in Ejecutor.cpp. See Servidor.h.
#include <sqlite3.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <charconv>
#include <cstring>
#include <functional>
#include <mutex>
#include <set>
#include <unordered_map>
#include <utility>

#include "server/ConexionPreparada.h"
#include "server/ConexionesLibres.h"
#include "server/CopiaMaestro.h"
#include "server/Ejecutor.h"
#include "server/Funciones.h"
#include "server/Procedimientos.h"
#include "server/Servidor.h"
#include "server/SesionEstado.h"
#include "server/TurnoEscritura.h"
#include "server/VigiasReglas.h"
#include "server/dialect/Emisor.h"
#include "server/dialect/Lexico.h"
#include "server/dialect/NumeroExacto.h"
#include "server/dialect/Sintaxis.h"

namespace servidor {

using dialecto::KSentencia;
using dialecto::SentenciaCompilada;

namespace sesion_cpp {

// The text form of a value not null whose storage class `ty` the caller read once.
void Formatee(sqlite3_stmt* st, int i, int ty, const Tipo& t, std::string& buf) {
  auto texto = [&]() {
    buf.append(reinterpret_cast<const char*>(sqlite3_column_text(st, i)),
               static_cast<std::size_t>(sqlite3_column_bytes(st, i)));
  };
  switch (t.clase) {
    case Clase::Numeric:
    case Clase::Money:
    case Clase::SmallMoney: {
      const int dec = DecimalesVisibles(t);
      if (ty == SQLITE_INTEGER) {
        char b[32];
        const int n = std::snprintf(b, sizeof b, "%lld", static_cast<long long>(sqlite3_column_int64(st, i)));
        buf.append(b, n);
        if (dec > 0) {
          buf += '.';
          buf.append(static_cast<std::size_t>(dec), '0');
        }
      } else if (ty == SQLITE_BLOB || ty == SQLITE_TEXT) {
        // a decimal of more digits than a double holds, kept as its text
        const auto* p = static_cast<const char*>(sqlite3_column_blob(st, i));
        const auto x = NumeroExacto::Lea(std::string_view(p ? p : "", static_cast<std::size_t>(sqlite3_column_bytes(st, i))));
        if (x) buf += x->Texto(dec);
        else texto();
      } else {
        FormateeDecimal(sqlite3_column_double(st, i), dec, buf);
      }
      return;
    }
    case Clase::Float:
    case Clase::Real:
      if (ty == SQLITE_INTEGER) return texto();
      FormateeFlotante(sqlite3_column_double(st, i), buf);
      return;
    case Clase::Datetime:
    case Clase::SmallDatetime: {
      FechaHora f;
      const char* s = reinterpret_cast<const char*>(sqlite3_column_text(st, i));
      if (LeaFechaCanonica(s, f)) AgregueFecha109(f, buf);
      else texto();
      return;
    }
    case Clase::Timestamp:
    case Clase::Binary:
      if (ty == SQLITE_INTEGER) {
        buf += HexTimestamp(sqlite3_column_int64(st, i));
      } else if (ty == SQLITE_BLOB) {
        const auto* p = static_cast<const unsigned char*>(sqlite3_column_blob(st, i));
        char b[3];
        for (int k = 0; k < sqlite3_column_bytes(st, i); ++k) {
          std::snprintf(b, sizeof b, "%02X", p[k]);
          buf += b;
        }
      } else {
        texto();
      }
      return;
    case Clase::BigInt:
    case Clase::Int:
    case Clase::SmallInt:
    case Clase::TinyInt:
    case Clase::Bit: {
      if (ty != SQLITE_INTEGER && ty != SQLITE_FLOAT) return texto();
      // the integer itself (SQLite's own text form of it would allocate for every value)
      const long long v = ty == SQLITE_INTEGER ? sqlite3_column_int64(st, i)
                                               : static_cast<long long>(sqlite3_column_double(st, i));
      char b[24];
      const auto r = std::to_chars(b, b + sizeof b, v);
      buf.append(b, static_cast<std::size_t>(r.ptr - b));
      return;
    }
    default:
      if (ty == SQLITE_FLOAT) {
        FormateeFlotante(sqlite3_column_double(st, i), buf);
        return;
      }
      return texto();
  }
}

// The orders set dateformat takes.
bool FormatoFechaValido(const std::string& f) {
  return f == "mdy" || f == "dmy" || f == "ymd" || f == "ydm" || f == "myd" || f == "dym";
}

MensajeSql Mensaje(long n, int sev, std::string texto) {
  MensajeSql m;
  m.numero = n;
  m.severidad = sev;
  m.texto = std::move(texto);
  return m;
}

// The server's message for a step that failed: one raised by our functions ("TSQL|n|sev|text"),
// a broken key or null, a full disk, else the engine's own text.
MensajeSql MensajeDeSqlite(sqlite3* db, int rc, const SentenciaCompilada& sc) {
  const std::string texto = sqlite3_errmsg(db);
  if (texto.rfind("TSQL|", 0) == 0) {
    const auto a = texto.find('|', 5), b = texto.find('|', a + 1);
    return Mensaje(std::strtol(texto.substr(5, a - 5).c_str(), nullptr, 10),
                   static_cast<int>(std::strtol(texto.substr(a + 1, b - a - 1).c_str(), nullptr, 10)), texto.substr(b + 1));
  }
  const int ext = sqlite3_extended_errcode(db);
  const std::string objeto = sc.base + ".dbo." + sc.objeto;
  if (ext == SQLITE_CONSTRAINT_PRIMARYKEY || ext == SQLITE_CONSTRAINT_UNIQUE) {
    return Mensaje(2601, 14, "Cannot insert duplicate key row in object 'dbo." + sc.objeto +
                                 "' with unique index '" + sc.objeto + "_pk'.");
  }
  if (ext == SQLITE_CONSTRAINT_NOTNULL) {
    std::string col = texto.substr(texto.rfind('.') == std::string::npos ? 0 : texto.rfind('.') + 1);
    return Mensaje(515, 16, "Cannot insert the value NULL into column '" + col + "', table '" + objeto +
                                "'; column does not allow nulls. " +
                                (sc.k == KSentencia::Update ? "UPDATE" : "INSERT") + " fails.");
  }
  if (rc == SQLITE_FULL) return Mensaje(1105, 17, "Could not allocate space: the disk is full.");
  return Mensaje(50000, 16, "The stand-in server failed: " + texto);
}

}  // namespace sesion_cpp

// ---------------------------------------------------------------------------------------------

Sesion::Sesion(std::shared_ptr<Servidor> srv, bool administrador) : e_(std::make_unique<Estado>()), servidor_(std::move(srv)) {
  e_->administrador = administrador;
  const std::string ruta = servidor_->RutaBase("master");
  // a closed session's connection holds its schema, attached databases and pragmas already
  e_->db = servidor_->libres_->Tome(e_->adjuntas, &e_->preparada);
  if (!e_->db) {
    if (sqlite3_open_v2(ruta.c_str(), &e_->db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE | SQLITE_OPEN_NOMUTEX, nullptr) !=
        SQLITE_OK)
      throw std::runtime_error("no se puede abrir " + ruta);
    // cache_spill off: a long transaction keeps the files it writes readable (a spill would take
    // their exclusive lock, and every new connection reads each file's schema when it starts)
    const std::string pragmas = std::string("PRAGMA journal_mode=DELETE; PRAGMA synchronous=") + Sincronia() +
                                "; PRAGMA recursive_triggers=OFF; PRAGMA cache_spill=OFF;";
    sqlite3_exec(e_->db, pragmas.c_str(), nullptr, nullptr, nullptr);
  }
  CopiaMaestro::Adjunte(e_->db);  // a kept connection has it
  if (!e_->preparada) {
    e_->preparada = std::make_unique<ConexionPreparada>(e_->db);
    Servidor::PrepareTempdb(e_->db);  // a kept connection keeps it, emptied
  }
  e_->preparada->ranura.info = &e_->info;
  e_->vigias = &e_->preparada->vigias;
  FijeEsperaOcupada(e_->db, 20000);
  if (sqlite3_open_v2(ruta.c_str(), &e_->control, SQLITE_OPEN_READWRITE | SQLITE_OPEN_NOMUTEX, nullptr) != SQLITE_OK) {
    sqlite3_close_v2(e_->control);
    sqlite3_close_v2(e_->db);
    throw std::runtime_error("no se puede abrir " + ruta);
  }
  FijeEsperaOcupada(e_->control, 20000);
  e_->ranuraControl.info = &e_->info;
  RegistreFunciones(e_->control, &e_->ranuraControl);  // the login's registration among the processes
  e_->vigias->Maestro(e_->control);
  e_->turno = std::make_unique<TurnoEscritura>(ruta);
  e_->catalogo = std::make_unique<sesion_cpp::CatalogoSqlite>(e_->db, e_->control);
  e_->info.base = "master";
  e_->info.ingresoDelPrograma = [srv = servidor_.get()](const std::string& login) {
    return srv->ConexionAbierta(login);
  };
  e_->identidades.Conecte(e_->db, [e = e_.get()](const std::string& b) {
    return e->catalogo->ExisteBase(b) ? e->catalogo->Esquema(b) : std::string();
  });
  e_->vigias->alEscribir = [e = e_.get()](const char* esquema, const char* tabla) {
    e->identidades.Escrita(esquema, tabla);
    if (DeIdentidades(esquema, tabla)) e->info.OlvideIdentidad();  // the running statement's too
  };
  e_->info.identidad = [e = e_.get()] { return e->identidades.DelLogin(); };
}

Sesion::~Sesion() { Cierre(); }

sqlite3* Sesion::Db() { return e_->db; }
sqlite3* Sesion::Control() { return e_->control; }
void Sesion::e_info_login(const std::string& login, long suid) {
  e_->info.login = login;
  e_->info.suid = suid;
  e_->identidades.FijeLogin(login, e_->administrador);
}
void Sesion::e_info_programa(const std::string& aplicacion, const std::string& estacion) {
  e_->info.aplicacion = aplicacion;
  e_->info.estacion = estacion;
}
void Sesion::e_clave(long long clave) { e_->clave = clave; }
void Sesion::e_solo_lectura() { e_->soloLectura = true; }
void Sesion::e_carga() { e_->carga = true; }

void Sesion::Cierre() {
  std::lock_guard<std::recursive_mutex> uso(e_->uso);
  if (e_->cerrada) return;
  e_->cerrada = true;
  if (abierta_) servidor_->OlvideConexion(e_->info.login);
  if (spid_ > 0) servidor_->OlvideProceso(spid_, this);
  abierta_ = false;
  e_->lote.activo = false;
  e_->DeshagaTodo();  // a transaction left open is undone with the connection
  // on the handle of master alone, which no transaction holds
  if (spid_ > 0 && !e_->muerta && !e_->soloLectura) try {
      sqlite3_stmt* st = e_->Control("DELETE FROM main.sysprocesses WHERE spid = ? AND clave = ?");
      sqlite3_bind_int(st, 1, spid_);
      sqlite3_bind_int64(st, 2, e_->clave);
      sqlite3_step(st);
      sqlite3_reset(st);
    } catch (const sesion_cpp::Ocupado&) {
    }
  e_->muerta = true;
  e_->turno->Suelte();
  e_->FinaliceEfimeras();
  e_->preparada->Desocupe();
  e_->vigias = nullptr;
  e_->identidades.Suelte();
  for (auto& [k, v] : e_->stmtsControl) sqlite3_finalize(v);
  e_->stmtsControl.clear();
  sqlite3_close_v2(e_->control);
  e_->control = nullptr;
  servidor_->libres_->Devuelva(e_->db, e_->adjuntas, std::move(e_->preparada));
  e_->db = nullptr;
}

const std::string& Sesion::BaseActual() const { return e_->info.base; }
const std::string& Sesion::Login() const { return e_->info.login; }

bool Sesion::EsAdministrador() const { return e_->administrador || EsLoginAdministrador(e_->info.login); }

IdentidadLogin Sesion::Identidad() {
  const auto quien = e_->identidades.DelLogin();
  if (!quien) throw sesion_cpp::Ocupado{};
  return *quien;
}

IdentidadLogin Sesion::IdentidadDe(const std::string& usuario) {
  const auto quien = e_->identidades.DeUsuario(usuario);
  if (!quien) throw sesion_cpp::Ocupado{};
  return *quien;
}

IdentidadLogin Sesion::IdentidadDeEmpresa(const std::string& empresa, const std::string& sucursal) {
  const auto quien = e_->identidades.DeEmpresa(empresa, sucursal);
  if (!quien) throw sesion_cpp::Ocupado{};
  return *quien;
}

void Sesion::FijeTiempoEspera(int segundos) {
  e_->espera = segundos > 0 ? segundos * 1000 : 600000;
  if (e_->db) FijeEsperaOcupada(e_->db, segundos > 0 ? segundos * 1000 : 600000);
  if (e_->control) FijeEsperaOcupada(e_->control, segundos > 0 ? segundos * 1000 : 600000);
}

bool Sesion::EstaMuerta() {
  std::lock_guard<std::recursive_mutex> uso(e_->uso);
  if (e_->muerta) return true;
  if (e_->administrador || e_->soloLectura || spid_ == 0) return false;
  bool viva = true;
  try {
    sqlite3_stmt* st = e_->Control("SELECT 1 FROM main.sysprocesses WHERE spid = ? AND clave = ?");
    sqlite3_bind_int(st, 1, spid_);
    sqlite3_bind_int64(st, 2, e_->clave);
    const int rc = sqlite3_step(st);
    viva = rc == SQLITE_ROW || rc == SQLITE_BUSY || rc == SQLITE_LOCKED;
    sqlite3_reset(st);
  } catch (...) {
  }
  if (!viva) Termine();
  return !viva;
}

void Sesion::Termine() {
  e_->muerta = true;
  e_->lote.activo = false;
  e_->DeshagaTodo();  // ended by another: its open transaction is undone
  e_->turno->Suelte();  // and the turn that transaction kept
}

bool Sesion::TermineSiEspera() {
  std::unique_lock<std::recursive_mutex> uso(e_->uso, std::try_to_lock);
  // a batch running or whose results wait to be read is its owner's: it meets the end at its next
  // request
  if (!uso.owns_lock() || e_->cerrada || e_->lectura.abierto || e_->lote.activo) return false;
  Termine();
  return true;
}

bool Sesion::TermineOtra(int spid) {
  // On the handle of master alone, outside this session's transaction: the end stands at once,
  // whatever this batch does next, and no transaction of the connection to end holds it. When this
  // session's own transaction holds master (it wrote there), that handle would wait for it: the row
  // goes inside it then. Either way a session of this program waiting between requests ends at
  // once, its transaction undone and its turn let go, so that what it held keeps nobody waiting
  // until its owner comes back.
  const bool propia = sqlite3_txn_state(e_->db, "main") != SQLITE_TXN_NONE;
  // first, so that what its transaction read of master (its list of processes) holds no longer
  servidor_->TermineEnProceso(spid);
  const char* sql = "DELETE FROM main.sysprocesses WHERE spid = ?";
  sqlite3_stmt* st = propia ? e_->Prepare(sql) : e_->Control(sql);
  sqlite3_bind_int(st, 1, spid);
  const int rc = sqlite3_step(st);
  sqlite3_reset(st);
  if (rc == SQLITE_BUSY || rc == SQLITE_LOCKED) throw sesion_cpp::Ocupado{};
  return rc == SQLITE_DONE && sqlite3_changes(propia ? e_->db : e_->control) != 0;
}

// The administrator, and the system procedures of master for any caller, see the password hashes.
namespace sesion_cpp {
bool Privilegiada(const Sesion::Estado& e) {
  return e.administrador || (e.curso.ctx && e.curso.ctx->Base() == "master");
}

// A client's own statement (not a procedure's, not the server's scripts): what it stores in a
// decimal column is the number it sent or nothing.
bool SinRedondeo(const Sesion::Estado& e) { return e.curso.profundidad == 0 && !e.carga; }

// What the client's own statements may write (dialecto::EscribePorSentencia): a login of a company
// of the security database writes only what the screens of its profiles write by statement, read
// again whenever its identity is (another program's commit of the security tables), the depository's
// code tables only the depository's; procedures and the administrator, freely; a login the server
// cannot place, nothing. A read that failed is not kept and grants no screen.
dialecto::Escritor EscritorDe(const IdentidadLogin& quien) {
  dialecto::Escritor w;
  w.clase = !Ubicado(quien)                                      ? dialecto::Escritor::SinUbicar
            : quien.rol == Rol::Administrador || quien.sinUsuarios ? dialecto::Escritor::Libre
            : quien.rol == Rol::Bolsa                              ? dialecto::Escritor::Bolsa
                                                                   : dialecto::Escritor::Participante;
  w.login = quien.login;
  if (w.clase == dialecto::Escritor::Bolsa || w.clase == dialecto::Escritor::Participante) w.pantallas = quien.pantallas;
  return w;
}

const dialecto::Escritor& Escritor(Sesion&, Sesion::Estado& e) {
  static const dialecto::Escritor libre;
  static const dialecto::Escritor sinPantallas{dialecto::Escritor::Participante, {}};
  if (e.administrador || e.curso.ctx) return libre;
  const auto quien = e.identidades.DelLogin();
  if (!quien) return sinPantallas;
  if (quien != e.escritorDe) {
    dialecto::Escritor w = EscritorDe(*quien);
    if (!e.escritor || e.escritor->clase != w.clase || e.escritor->pantallas != w.pantallas || e.escritor->login != w.login) {
      e.escritor = std::move(w);
      ++e.versionEscritor;  // what was translated with the old grants is not used again
    }
    e.escritorDe = quien;
  }
  return *e.escritor;
}

// Who may make, change and drop the databases' objects and end connections: the administrator,
// the server's own scripts and procedures; every login its temporary tables.
bool CreaObjetos(const Sesion& s, const Sesion::Estado& e) { return e.curso.ctx || e.carga || s.EsAdministrador(); }
}  // namespace sesion_cpp

// Re-reads the catalog when any program changed a schema, and attaches new databases.
namespace sesion_cpp {
void Refresque(Sesion::Estado& e, Servidor& srv) {
  sqlite3_stmt* st = e.Control("SELECT valor FROM main._tsql_meta WHERE clave = 'esquema'");
  long long v = -1;
  const int rc = sqlite3_step(st);
  if (rc == SQLITE_ROW) v = sqlite3_column_int64(st, 0);
  sqlite3_reset(st);
  if (rc == SQLITE_BUSY) throw sesion_cpp::Ocupado{};
  if (v == e.version) return;
  e.version = v;
  e.catalogo->Limpie();
  e.cache.clear();
  std::vector<std::string> nombres;
  st = e.Control("SELECT name FROM main.sysdatabases ORDER BY dbid");
  while (sqlite3_step(st) == SQLITE_ROW)
    nombres.push_back(dialecto::Minusculas(reinterpret_cast<const char*>(sqlite3_column_text(st, 0))));
  sqlite3_reset(st);
  e.catalogo->bases.clear();
  bool ocupada = false;  // a database held by another's commit while it was attached
  for (const auto& n : nombres) {
    if (n != "master" && !e.adjuntas.count(n) && !e.tran.enTransaccion) {
      sqlite3_stmt* a = nullptr;
      sqlite3_prepare_v2(e.db, "ATTACH DATABASE ? AS ?", -1, &a, nullptr);
      const std::string ruta = srv.RutaBase(n);
      sqlite3_bind_text(a, 1, ruta.c_str(), -1, SQLITE_TRANSIENT);
      sqlite3_bind_text(a, 2, n.c_str(), -1, SQLITE_TRANSIENT);
      const int r = sqlite3_step(a);
      sqlite3_finalize(a);
      if (r != SQLITE_DONE) {
        // not attached, its tables would read as missing: attached again before the next batch
        e.version = -1;
        ocupada = ocupada || r == SQLITE_BUSY || r == SQLITE_LOCKED;
      } else {
        e.adjuntas.insert(n);
        // synchronous only: asking for the journal mode would wait for a writer of that file
        const std::string p = "PRAGMA \"" + n + "\".synchronous=" + Sincronia() + ";";
        sqlite3_exec(e.db, p.c_str(), nullptr, nullptr, nullptr);
      }
    }
    if (n == "master" || e.adjuntas.count(n)) e.catalogo->bases.insert(n);
  }
  if (ocupada) throw sesion_cpp::Ocupado{};
}
}  // namespace sesion_cpp

constexpr std::size_t kLargoEnCache = 64 * 1024;  // longest batch text whose translation is kept

namespace sesion_cpp {
// The key under which the folder's connections share a batch's translation: the schema's version
// they all read the same catalog at, the login and the screens its statements may write by; none
// for a batch naming a #table (each connection's own) or while the catalog is being read again.
std::string ClaveCompartida(const Sesion::Estado& e, const std::string& login, const dialecto::Escritor& escritor,
                            const std::string& clave, std::string_view texto) {
  if (e.version < 0 || texto.find('#') != std::string_view::npos || texto.size() > kLargoEnCache) return {};
  std::string k = std::to_string(e.version) + '\x1f' + login + '\x1f';
  for (const std::string& p : escritor.pantallas) k += p + ',';
  return k + '\x1f' + clave;
}
}  // namespace sesion_cpp

std::shared_ptr<const Sesion::Traduccion> Sesion::Traduzca(std::string_view texto) {
  const bool privilegiada = sesion_cpp::Privilegiada(*e_);
  const dialecto::Escritor& escritor = sesion_cpp::Escritor(*this, *e_);
  const bool creaObjetos = sesion_cpp::CreaObjetos(*this, *e_);
  std::string clave = e_->info.base;
  clave += privilegiada ? '\x02' : '\x01';
  clave += static_cast<char>('0' + static_cast<int>(escritor.clase));
  // the screens read, and which: one failed read compiles without them
  clave += e_->escritor && &escritor == &*e_->escritor ? '\x02' : '\x01';
  clave += std::to_string(e_->versionEscritor);
  clave += creaObjetos ? '\x02' : '\x01';
  clave += e_->formatoFecha;
  clave += sesion_cpp::SinRedondeo(*e_) ? '\x02' : '\x01';
  clave.append(texto.data(), texto.size());
  auto it = e_->cache.find(clave);
  if (it != e_->cache.end()) return it->second;
  const std::string compartida = sesion_cpp::ClaveCompartida(*e_, Login(), escritor, clave, texto);
  if (!compartida.empty()) {
    auto& t = *servidor_->traducciones_;
    std::lock_guard<std::mutex> l(t.mutex);
    if (const auto c = t.porClave.find(compartida); c != t.porClave.end()) {
      if (e_->cache.size() > 2000) e_->cache.clear();
      e_->cache.emplace(std::move(clave), c->second);
      return c->second;
    }
  }
  auto tr = std::make_shared<Traduccion>();
  try {
    tr->lote = std::make_shared<dialecto::Lote>(dialecto::Analice(texto));
  } catch (const ErrorSql& err) {
    tr->error = err.mensaje;
  } catch (const std::exception& ex) {
    tr->error = sesion_cpp::Mensaje(102, 15, std::string("Incorrect syntax: ") + ex.what());
  }
  if (!tr->error) {
    // flatten: if / while / begin ... end become jumps over a linear program
    struct Instr {
      const dialecto::Sentencia* s;
      KSentencia k;
      const dialecto::Expr* cond;
      int salto;
    };
    std::vector<Instr> v;
    std::function<void(const dialecto::Sentencia&)> aplane = [&](const dialecto::Sentencia& st) {
      switch (st.k) {
        case KSentencia::Bloque:
          for (const auto& h : st.hijos) aplane(h);
          break;
        case KSentencia::Si: {
          const std::size_t i = v.size();
          v.push_back({&st, KSentencia::SaltoSiFalso, st.where.get(), -1});
          aplane(st.hijos[0]);
          if (st.hijos.size() > 1) {
            const std::size_t j = v.size();
            v.push_back({&st, KSentencia::Salto, nullptr, -1});
            v[i].salto = static_cast<int>(v.size());
            aplane(st.hijos[1]);
            v[j].salto = static_cast<int>(v.size());
          } else {
            v[i].salto = static_cast<int>(v.size());
          }
          break;
        }
        case KSentencia::Mientras: {
          const std::size_t inicio = v.size();
          v.push_back({&st, KSentencia::SaltoSiFalso, st.where.get(), -1});
          aplane(st.hijos[0]);
          v.push_back({&st, KSentencia::Salto, nullptr, static_cast<int>(inicio)});
          v[inicio].salto = static_cast<int>(v.size());
          break;
        }
        default:
          v.push_back({&st, st.k, nullptr, -1});
      }
    };
    for (const auto& st : tr->lote->sentencias) aplane(st);
    std::string base = e_->info.base;
    bool huboDdl = false;
    for (const Instr& in : v) {
      const dialecto::Sentencia& s = *in.s;
      tr->fuentes.push_back(in.s);
      tr->condiciones.push_back(in.cond);
      if (in.k == KSentencia::CrearBase) tr->crearBase = true;
      if (in.k == KSentencia::Declare)
        for (const auto& [n, t] : s.variables) {
          tr->declaradas.insert(n);
          tr->tipos[n] = t;
        }
      if (in.k == KSentencia::Salto || (huboDdl && in.k != KSentencia::Declare)) {
        // after DDL or use in the same batch, compile when the statement runs
        SentenciaCompilada sc;
        sc.k = in.k;
        sc.salto = in.salto;
        sc.escribe = in.k != KSentencia::Salto;
        tr->sentencias.push_back(std::move(sc));
        tr->diferida.push_back(in.k != KSentencia::Salto);
        tr->escribe = tr->escribe || in.k != KSentencia::Salto;
        continue;
      }
      try {
        dialecto::Emisor em(*e_->catalogo,
                            dialecto::Opciones{base, &tr->tipos, privilegiada, &escritor, creaObjetos, e_->formatoFecha,
                                               sesion_cpp::SinRedondeo(*e_)});
        if (in.k == KSentencia::SaltoSiFalso) {
          tr->sentencias.push_back(em.CompileCondicion(*in.cond));
          tr->sentencias.back().salto = in.salto;
        } else {
          tr->sentencias.push_back(em.Compile(s));
        }
      } catch (const ErrorSql& err) {
        tr->error = err.mensaje;
        break;
      } catch (const std::out_of_range& ex) {
        tr->error = sesion_cpp::Mensaje(102, 15, std::string("Incorrect syntax: ") + ex.what());
        break;
      } catch (const std::invalid_argument& ex) {
        tr->error = sesion_cpp::Mensaje(102, 15, std::string("Incorrect syntax: ") + ex.what());
        break;
      }
      const auto& sc = tr->sentencias.back();
      tr->diferida.push_back(false);
      tr->escribe = tr->escribe || sc.escribe;
      tr->leeProcesos = tr->leeProcesos || sc.leeProcesos;
      // after set dateformat too: the dates that follow read in the order it sets
      if (sc.ddl || s.k == KSentencia::CrearBase || !sc.formatoFecha.empty()) huboDdl = true;
      if (in.k == KSentencia::Use) {
        if (e_->catalogo->ExisteBase(sc.objeto)) base = sc.objeto;
        else huboDdl = true;
      }
    }
  }
  if (tr->error) {
    tr->error->servidor = Servidor::kNombre;
    if (tr->error->linea == 0) tr->error->linea = 1;
  }
  // the tree is kept only for statements compiled when they run
  if (tr->lote && std::find(tr->diferida.begin(), tr->diferida.end(), true) == tr->diferida.end()) tr->lote.reset();
  // a long batch (a script, a load) is hardly sent twice: its translation goes with it
  if (texto.size() > kLargoEnCache) return tr;
  if (!compartida.empty()) {
    auto& t = *servidor_->traducciones_;
    std::lock_guard<std::mutex> l(t.mutex);
    if (t.vistas.size() > 20000) t.vistas.clear();
    if (!t.vistas.insert(std::hash<std::string>{}(compartida)).second) {
      if (t.porClave.size() > 4000) t.porClave.clear();
      t.porClave.emplace(compartida, tr);
    }
  }
  if (!e_->lotesVistos.Vuelve(clave)) return tr;  // kept from its second sending
  if (e_->cache.size() > 2000) e_->cache.clear();
  e_->cache.emplace(std::move(clave), tr);
  return tr;
}

Sesion::Guardados Sesion::Guardado() const { return {e_->cache.size(), e_->preparada ? e_->preparada->sentencias.size() : 0}; }

std::string Sesion::SqlDe(std::string_view texto) {
  auto tr = Traduzca(texto);
  if (tr->error) return "error " + std::to_string(tr->error->numero) + ": " + tr->error->texto;
  std::string r;
  for (const auto& s : tr->sentencias) {
    if (!r.empty()) r += ";\n";
    r += s.sql;
  }
  return r;
}

bool Sesion::AsegureVigias() {
  if (e_->tran.enTransaccion) return false;
  const auto esquema = [this](const std::string& b) {
    return e_->catalogo->ExisteBase(b) ? e_->catalogo->Esquema(b) : std::string();
  };
  // watches already made are only read: a program that starts never waits for another's writer
  try {
    sesion_cpp::Refresque(*e_, *servidor_);
    if (e_->vigias->Hechas(e_->db, esquema)) return true;
  } catch (...) {
    return false;
  }
  Estado::EnTurno turno{*e_};
  e_->lote.conTurno = true;
  if (!turno.Tome()) return false;
  try {
    sesion_cpp::Refresque(*e_, *servidor_);
    e_->Ejecute("BEGIN");
    e_->vigias->Asegure(e_->db, esquema);
    e_->Ejecute("COMMIT");
    return true;
  } catch (...) {
    sqlite3_exec(e_->db, "ROLLBACK", nullptr, nullptr, nullptr);
    return false;
  }
}

std::string Sesion::PlanDe(std::string_view texto) {
  auto tr = Traduzca(texto);
  if (tr->error) return "error " + std::to_string(tr->error->numero) + ": " + tr->error->texto;
  std::string r;
  for (const auto& s : tr->sentencias) {
    if (s.sql.empty()) continue;
    sqlite3_stmt* st = nullptr;
    const std::string sql = "EXPLAIN QUERY PLAN " + s.sql;
    if (sqlite3_prepare_v2(e_->db, sql.c_str(), static_cast<int>(sql.size()), &st, nullptr) != SQLITE_OK) {
      r += std::string("error: ") + sqlite3_errmsg(e_->db) + "\n";
    } else {
      while (sqlite3_step(st) == SQLITE_ROW)
        r += std::string(reinterpret_cast<const char*>(sqlite3_column_text(st, 3))) + "\n";
    }
    sqlite3_finalize(st);
  }
  return r;
}

// --- the batch ------------------------------------------------------------------------------

namespace sesion_cpp {

// Everything that stops a batch before its end: nothing of it is kept (see DeshagaLote).
enum class Parada { Ninguna, Ocupado, FalloEscritura };

// A batch that writes while the folder's turn cannot be taken (its lock file failed): refused,
// naming what it would write, since two writers could then hold what the other waits for.
MensajeSql MensajeSinTurno(const Sesion::Traduccion& tr) {
  std::set<std::string> tablas;
  for (const auto& sc : tr.sentencias)
    if (sc.escribe && !sc.objeto.empty()) tablas.insert(sc.base + ".." + sc.objeto);
  std::string lista;
  for (const std::string& t : tablas) lista += (lista.empty() ? "" : ", ") + t;
  return Mensaje(50000, 16, "No se pudo tomar el turno de escritura de la carpeta para escribir " +
                                (lista.empty() ? std::string("sus tablas") : lista) + ": no se grabó nada.");
}

// Commits the transaction no batch keeps open any longer, once the rules' keys left for its commit
// hold (RevisionReglas::AlConfirmar): one broken undoes it whole, with the rule's refusal.
void Confirme(Sesion& s, Sesion::Estado& e, Ejecutor& ej) {
  if (auto rehuso = RevisionReglas(s, e).AlConfirmar([&e] { e.DeshagaTodo(); })) {
    ej.Mensaje_(std::move(*rehuso));
    e.lote.salida.Resultado(nullptr, true, 0);
    return;
  }
  e.Ejecute("COMMIT");
}

// Runs the batch on from where it waits; at its end, commits unless a transaction stays open.
Parada Continue(Sesion& s, Sesion::Estado& e, Servidor& srv) {
  LoteActivo& l = e.lote;
  Ejecutor ej(s, e, srv);
  try {
    ej.Avance(*l.tr, &l.locales, l.marcha);
    if (!l.marcha.terminada) return Parada::Ninguna;
    // a batch ended by a compile error never keeps the work of a transaction it leaves open
    if (l.marcha.detenido && e.tran.trancount > 0) e.DeshagaTransaccion();
    if (e.tran.trancount == 0) {
      Confirme(s, e, ej);
      e.tran.enTransaccion = false;
      e.tran.bloqueadas.clear();
      e.tran.puntoLote = false;
      e.turno->Suelte();  // one taken when a procedure first wrote
    } else if (e.tran.puntoLote) {
      e.Ejecute("RELEASE tsql_lote");
      e.tran.puntoLote = false;
    }
  } catch (const Ocupado&) {
    e.DeshagaLote(true);
    return Parada::Ocupado;
  } catch (const FalloEscritura&) {
    e.DeshagaLote(false);
    return Parada::FalloEscritura;
  } catch (const LoteDetenido& d) {
    e.CierreCursor(false);
    if (e.tran.trancount > 0) {
      try {
        e.DeshagaTransaccion();
      } catch (...) {
        e.DeshagaTodo();
      }
    }
    ej.Mensaje_(d.mensaje);
    l.salida.Resultado(nullptr, true, 0);
    try {
      if (e.tran.trancount == 0 && e.tran.enTransaccion) Confirme(s, e, ej);
      e.tran.enTransaccion = e.tran.trancount > 0;
    } catch (const Ocupado&) {
      e.DeshagaLote(true);
      return Parada::Ocupado;
    } catch (...) {
      e.DeshagaTodo();
    }
    if (!e.tran.enTransaccion) e.tran.bloqueadas.clear();
  } catch (const ErrorSql& err) {
    e.DeshagaLote(false);
    ej.Mensaje_(err.mensaje);
    l.salida.Resultado(nullptr, true, 0);
  } catch (const std::exception& ex) {
    e.DeshagaLote(false);
    ej.Mensaje_(Mensaje(50000, 16, std::string("The stand-in server failed: ") + ex.what()));
    l.salida.Resultado(nullptr, true, 0);
  }
  l.marcha.terminada = true;
  return Parada::Ninguna;
}

}  // namespace sesion_cpp

Sesion::Inicio Sesion::Inicie(std::string_view texto, bool flujo) {
  std::lock_guard<std::recursive_mutex> uso(e_->uso);
  Estado& e = *e_;
  if (e.lote.activo) {  // a batch not read to its end: its rest runs first, unread
    CanceleCursor(true);
    Elemento x;
    std::vector<MensajeSql> f;
    while (Siguiente(x, f) == Paso::Elemento) {
    }
  }
  if (EstaMuerta()) {
    e.DeshagaTodo();  // a connection ended by another loses its open transaction
    return Inicio::Muerta;
  }
  LoteActivo& l = e.lote;
  l = LoteActivo{};
  l.activo = true;
  l.flujo = flujo;
  l.salida.out = &l.out;
  e.curso.salida = &l.salida;
  sesion_cpp::Ejecutor ej(*this, e, *servidor_);
  Estado::EnTurno turno{e};
  auto falle = [&](const MensajeSql& m) {
    // a batch stopped before it runs leaves no transaction open
    if (e.tran.trancount > 0) e.DeshagaTodo();
    ej.Mensaje_(m);
    l.salida.Resultado(nullptr, true, 0);
    l.marcha.terminada = true;
    return Inicio::Listo;
  };
  try {
    sesion_cpp::Refresque(e, *servidor_);
    l.tr = Traduzca(texto);
    const Traduccion& tr = *l.tr;
    if (tr.error) return falle(*tr.error);
    // variables read or set must be declared in the batch
    const auto noDeclarada = [&tr](const std::string& v) { return v.rfind("@@", 0) != 0 && !tr.declaradas.count(v); };
    for (const auto& sc : tr.sentencias)
      for (const auto* variables : {&sc.parametros, &sc.variablesDestino})
        for (const auto& v : *variables)
          if (noDeclarada(v)) return falle(MensajeVariableNoDeclarada(v, sc.linea));
    if (tr.crearBase && tr.sentencias.size() == 1) {
      servidor_->CreeBaseDatos(tr.sentencias[0].objeto);
      e.version = -1;
      sesion_cpp::Refresque(e, *servidor_);
    }
    if (tr.leeProcesos && !e.tran.enTransaccion)
      sqlite3_exec(e.db, "DELETE FROM main.sysprocesses WHERE tsql_vivo(kpid) = 0", nullptr, nullptr, nullptr);
    l.trancountAntes = e.tran.trancount;
    l.puntosAntes = e.tran.puntos;
    // one writer at a time; a batch inside a transaction left open goes on without waiting, so
    // that what the transaction holds can always be ended
    // a batch that only reads, procedures' reads included, takes no turn
    const auto hay = [&tr](auto&& cual) { return std::any_of(tr.sentencias.begin(), tr.sentencias.end(), cual); };
    l.conTurno = !e.tran.enTransaccion && (e.sinTurno || hay([](const auto& sc) {
                   // a kill ends whoever holds the turn: it never waits for it
                   return (sc.escribe && sc.k != KSentencia::Exec && sc.k != KSentencia::Mate) ||
                          sc.k == KSentencia::IniciarTran;
                 }));
    l.turnoAlEscribir = !e.tran.enTransaccion && !l.conTurno && hay([](const auto& sc) { return sc.k == KSentencia::Exec; });
    e.sinTurno = false;
    if (!turno.Tome()) {
      if (e.turno->Roto()) return falle(sesion_cpp::MensajeSinTurno(tr));
      throw sesion_cpp::Ocupado{};
    }
    if (e.tran.enTransaccion) {
      e.Ejecute("SAVEPOINT tsql_lote");
      e.tran.puntoLote = true;
    } else {
      e.Ejecute("BEGIN");
      e.tran.enTransaccion = true;
      l.comenzo = true;
    }
    l.corriendo = true;
    // the databases the batch writes, taken in one order so two batches never wait on each other
    std::set<std::string> escritas;
    for (std::size_t i = 0; i < tr.sentencias.size(); ++i)
      if (tr.sentencias[i].escribe && !tr.diferida[i] && !(tr.sentencias[i].k == KSentencia::Exec && l.turnoAlEscribir))
        escritas.insert(tr.sentencias[i].base);
    for (const auto& b : escritas) e.AsegureEscritura(b);
  } catch (const sesion_cpp::Ocupado&) {
    e.DeshagaLote(true);
    l.activo = false;
    return Inicio::Ocupado;
  } catch (const sesion_cpp::FalloEscritura&) {
    e.DeshagaLote(false);
    l.activo = false;
    return Inicio::FalloEscritura;
  } catch (const ErrorSql& err) {
    e.DeshagaLote(false);
    return falle(err.mensaje);
  } catch (const std::exception& ex) {
    e.DeshagaLote(false);
    return falle(sesion_cpp::Mensaje(50000, 16, std::string("The stand-in server failed: ") + ex.what()));
  }
  switch (sesion_cpp::Continue(*this, e, *servidor_)) {
    case sesion_cpp::Parada::Ocupado:
      l.activo = false;
      // nothing of it was handed over yet: it begins again, in its turn
      if (e.sinTurno) return Inicie(texto, flujo);
      return Inicio::Ocupado;
    case sesion_cpp::Parada::FalloEscritura:
      l.activo = false;
      return Inicio::FalloEscritura;
    case sesion_cpp::Parada::Ninguna:
      break;
  }
  return Inicio::Listo;
}

Sesion::Paso Sesion::Siguiente(Elemento& el, std::vector<MensajeSql>& finales) {
  std::lock_guard<std::recursive_mutex> uso(e_->uso);
  Estado& e = *e_;
  LoteActivo& l = e.lote;
  while (l.activo) {
    if (l.entregados < l.out.elementos.size()) {
      el = std::move(l.out.elementos[l.entregados++]);
      if (l.entregados == l.out.elementos.size()) {
        l.out.elementos.clear();
        l.entregados = 0;
      }
      return Paso::Elemento;
    }
    if (l.parada != 0) {
      l.activo = false;
      return l.parada == 1 ? Paso::Ocupado : Paso::FalloEscritura;
    }
    if (l.marcha.terminada) {
      l.activo = false;
      finales = std::move(l.salida.pendientes);
      l.salida.pendientes.clear();
      return Paso::Fin;
    }
    e.curso.salida = &l.salida;
    e.CierreCursor(true);
    switch (sesion_cpp::Continue(*this, e, *servidor_)) {
      case sesion_cpp::Parada::Ocupado:
        l.activo = false;
        return Paso::Ocupado;
      case sesion_cpp::Parada::FalloEscritura:
        l.activo = false;
        return Paso::FalloEscritura;
      case sesion_cpp::Parada::Ninguna:
        break;
    }
  }
  return Paso::Fin;
}

CursorSql* Sesion::Cursor() { return e_->lectura.abierto ? &e_->lectura.cursor : nullptr; }

void Sesion::CanceleCursor(bool restoDelLote) {
  std::lock_guard<std::recursive_mutex> uso(e_->uso);
  e_->CierreCursor(false);
  if (restoDelLote) e_->lote.descarte = true;
  Prosiga();
}

void Sesion::Prosiga() {
  std::lock_guard<std::recursive_mutex> uso(e_->uso);
  Estado& e = *e_;
  LoteActivo& l = e.lote;
  if (!l.activo || l.marcha.terminada || l.parada != 0 || (e.lectura.abierto && !e.lectura.cursor.fin_)) return;
  e.curso.salida = &l.salida;
  e.CierreCursor(true);
  switch (sesion_cpp::Continue(*this, e, *servidor_)) {
    case sesion_cpp::Parada::Ocupado: l.parada = 1; break;
    case sesion_cpp::Parada::FalloEscritura: l.parada = 2; break;
    case sesion_cpp::Parada::Ninguna: break;
  }
}

int Sesion::Transacciones() const { return e_->tran.trancount; }

SalidaLote Sesion::EjecuteLote(std::string_view texto) {
  SalidaLote out;
  switch (Inicie(texto, false)) {
    case Inicio::Muerta: out.muerta = true; return out;
    case Inicio::Ocupado: out.ocupado = true; return out;
    case Inicio::FalloEscritura: out.falloEscritura = true; return out;
    case Inicio::Listo: break;
  }
  Elemento el;
  while (true) {
    switch (Siguiente(el, out.finales)) {
      case Paso::Elemento:
        out.elementos.push_back(std::move(el));
        continue;
      case Paso::Fin:
        return out;
      case Paso::Ocupado:
        out = SalidaLote{};
        out.ocupado = true;
        return out;
      case Paso::FalloEscritura:
        out = SalidaLote{};
        out.falloEscritura = true;
        return out;
    }
  }
}

bool Sesion::UseBaseDatos(const std::string& base, std::vector<MensajeSql>& mensajes) {
  std::lock_guard<std::recursive_mutex> uso(e_->uso);
  try {
    sesion_cpp::Refresque(*e_, *servidor_);
  } catch (...) {
  }
  const std::string b = dialecto::Minusculas(base);
  if (!e_->catalogo->ExisteBase(b)) {
    MensajeSql m = MensajeBaseNoExiste(base);
    m.servidor = Servidor::kNombre;
    mensajes.push_back(m);
    return false;
  }
  e_->info.base = b;
  return true;
}


}  // namespace servidor

