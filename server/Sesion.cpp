// One connection of the stand-in server: translation cache, batch execution, result sets and
// messages, procedures. See Servidor.h.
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
#include "server/Funciones.h"
#include "server/Procedimientos.h"
#include "server/Servidor.h"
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

struct Ocupado {};
struct FalloEscritura {};
// The loop limit stopped the batch, at any depth of procedures.
struct LoteDetenido {
  MensajeSql mensaje;
};

// The catalog over the attached files: each database's `_tsql_columnas` and `_tsql_vistas`.
class CatalogoSqlite : public dialecto::Catalogo {
 public:
  explicit CatalogoSqlite(sqlite3* db) : db_(db) {}
  std::set<std::string> bases;

  // tempdb is the connection's SQLite temp schema: its #tables are nobody else's
  bool ExisteBase(const std::string& b) override { return b == "tempdb" || bases.count(b) > 0; }
  std::string Esquema(const std::string& b) override {
    return b == "master" ? "main" : b == "tempdb" ? "temp" : b;
  }

  const dialecto::TablaInfo* Tabla(const std::string& base0, const std::string& nombre) override {
    const std::string base = dialecto::Minusculas(base0);
    if (!ExisteBase(base)) return nullptr;
    if (!cargadas_.count(base)) Cargue(base);
    auto& m = tablas_[base];
    auto it = m.find(dialecto::Minusculas(nombre));
    if (it == m.end()) return nullptr;
    dialecto::TablaInfo* t = it->second.get();
    if (t->vista && t->sqlVista.empty()) {
      if (compilando_ > 8) return nullptr;
      ++compilando_;
      try {
        dialecto::Lote l = dialecto::Analice(t->textoVista);
        dialecto::Emisor em(*this, dialecto::Opciones{base, {}});
        auto s = em.CompileConsulta(*l.sentencias.at(0).consulta);
        t->sqlVista = s.sql;
        t->columnas.clear();
        for (const auto& c : s.columnas) t->columnas.push_back({c.nombre, c.tipo, true, "", false});
      } catch (const Ocupado&) {
        --compilando_;
        throw;
      } catch (...) {
        --compilando_;
        return nullptr;
      }
      --compilando_;
    }
    return t;
  }

  void Limpie() {
    tablas_.clear();
    cargadas_.clear();
  }

 private:
  void Cargue(const std::string& base) {
    auto& m = tablas_[base];
    m.clear();
    const std::string esq = "\"" + Esquema(base) + "\"";
    sqlite3_stmt* st = nullptr;
    const std::string sql = "SELECT tabla, columna, tipo, largo, prec, escala, nulo, defecto, identidad FROM " +
                            esq + ".\"_tsql_columnas\" ORDER BY tabla, orden";
    int rc = sqlite3_prepare_v2(db_, sql.c_str(), -1, &st, nullptr);
    if (rc == SQLITE_BUSY || rc == SQLITE_LOCKED) throw Ocupado{};
    if (rc == SQLITE_OK) {
      while ((rc = sqlite3_step(st)) == SQLITE_ROW) {
        const std::string tabla = reinterpret_cast<const char*>(sqlite3_column_text(st, 0));
        auto& t = m[dialecto::Minusculas(tabla)];
        if (!t) {
          t = std::make_unique<dialecto::TablaInfo>();
          t->base = base;
          t->nombre = tabla;
        }
        dialecto::ColumnaInfo c;
        c.nombre = reinterpret_cast<const char*>(sqlite3_column_text(st, 1));
        const std::string tipo = reinterpret_cast<const char*>(sqlite3_column_text(st, 2));
        const int largo = sqlite3_column_int(st, 3), prec = sqlite3_column_int(st, 4),
                  escala = sqlite3_column_int(st, 5);
        const bool decimal = tipo == "numeric" || tipo == "decimal";
        c.tipo = TipoDeNombre(tipo, decimal ? prec : (largo > 0 ? largo : -1), escala).value_or(Tipo{});
        c.nulo = sqlite3_column_int(st, 6) != 0;
        const unsigned char* d = sqlite3_column_text(st, 7);
        c.defecto = d ? reinterpret_cast<const char*>(d) : "";
        c.identidad = sqlite3_column_int(st, 8) != 0;
        // an identity column keeps its seed and increment where a default would be ("100,10")
        if (c.identidad && std::sscanf(c.defecto.c_str(), "%lld,%lld", &c.semilla, &c.incremento) == 2) c.defecto.clear();
        t->columnas.push_back(std::move(c));
      }
    }
    sqlite3_finalize(st);
    if (rc == SQLITE_BUSY || rc == SQLITE_LOCKED) {
      m.clear();
      throw Ocupado{};
    }
    const std::string sqlV = "SELECT nombre, texto FROM " + esq + ".\"_tsql_vistas\"";
    st = nullptr;
    if (sqlite3_prepare_v2(db_, sqlV.c_str(), -1, &st, nullptr) == SQLITE_OK) {
      while (sqlite3_step(st) == SQLITE_ROW) {
        auto t = std::make_unique<dialecto::TablaInfo>();
        t->base = base;
        t->nombre = reinterpret_cast<const char*>(sqlite3_column_text(st, 0));
        t->vista = true;
        t->textoVista = reinterpret_cast<const char*>(sqlite3_column_text(st, 1));
        m[dialecto::Minusculas(t->nombre)] = std::move(t);
      }
    }
    sqlite3_finalize(st);
    cargadas_.insert(base);
  }

  sqlite3* db_;
  std::map<std::string, std::map<std::string, std::unique_ptr<dialecto::TablaInfo>>> tablas_;
  std::set<std::string> cargadas_;
  int compilando_ = 0;
};

// Collects the results and messages of a batch in the order the component reads them.
struct Constructor {
  SalidaLote* out = nullptr;
  std::vector<MensajeSql> pendientes;
  std::vector<std::shared_ptr<ResultadoSql>>* captura = nullptr;

  void Resultado(std::shared_ptr<ResultadoSql> r, bool fallo, int profundidad) {
    if (r && captura) {
      captura->push_back(std::move(r));
      return;
    }
    if (!r && profundidad > 0) return;  // statements inside procedures are not results
    Elemento e;
    e.mensajes = std::move(pendientes);
    pendientes.clear();
    e.resultado = std::move(r);
    e.fallo = fallo;
    out->elementos.push_back(std::move(e));
  }

  // Takes back the result sets handed over since there were `elementos` and `capturados`, but
  // those of `conservar`; the messages of those taken back stay, in their order.
  void Retire(std::size_t elementos, std::size_t capturados, const std::vector<const ResultadoSql*>& conservar) {
    const auto conserva = [&](const std::shared_ptr<ResultadoSql>& r) {
      return std::find(conservar.begin(), conservar.end(), r.get()) != conservar.end();
    };
    if (captura && captura->size() > capturados)
      captura->erase(std::remove_if(captura->begin() + static_cast<long>(capturados), captura->end(),
                                    [&](const auto& r) { return !conserva(r); }),
                     captura->end());
    if (out->elementos.size() <= elementos) return;
    std::vector<Elemento> quedan;
    std::vector<MensajeSql> mensajes;
    for (std::size_t i = elementos; i < out->elementos.size(); ++i) {
      Elemento& el = out->elementos[i];
      for (auto& m : el.mensajes) mensajes.push_back(std::move(m));
      if (!conserva(el.resultado)) continue;
      el.mensajes = std::move(mensajes);
      mensajes.clear();
      quedan.push_back(std::move(el));
    }
    out->elementos.resize(elementos);
    for (auto& el : quedan) out->elementos.push_back(std::move(el));
    for (auto& m : pendientes) mensajes.push_back(std::move(m));
    pendientes = std::move(mensajes);
  }
};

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

struct Sesion::Traduccion {
  std::shared_ptr<dialecto::Lote> lote;
  std::vector<SentenciaCompilada> sentencias;  // the flattened program (if/while become jumps)
  std::vector<bool> diferida;        // compile at run time (after DDL in the same batch)
  std::vector<const dialecto::Sentencia*> fuentes;     // the statement of each instruction
  std::vector<const dialecto::Expr*> condiciones;      // the condition of each conditional jump
  std::set<std::string> declaradas;  // variables the batch declares
  std::map<std::string, Tipo> tipos; // and their types
  std::optional<MensajeSql> error;   // compile error: nothing runs
  bool escribe = false;
  bool leeProcesos = false;
  bool crearBase = false;
};

// Where a batch or a procedure body is in its flattened program.
struct Marcha {
  std::size_t i = 0;
  long saltos = 0;
  bool fallo = false;
  bool detenido = false;  // a compile error at run time ended the batch
  bool terminada = false;
};

// The batch a connection is running: its program, where it waits, and its results not yet
// handed over.
struct LoteActivo {
  std::shared_ptr<const Sesion::Traduccion> tr;
  std::map<std::string, Valor> locales;
  Marcha marcha;
  SalidaLote out;
  sesion_cpp::Constructor salida;
  std::size_t entregados = 0;
  bool activo = false;
  bool flujo = false;     // top-level selects stream
  bool descarte = false;  // the client cancelled: later selects are run through unread
  bool comenzo = false;   // this batch began the SQLite transaction
  bool corriendo = false; // it began (or took its savepoint in the open transaction)
  bool conTurno = false;  // it writes or begins a transaction: it begins only in its turn (TurnoEscritura)
  bool turnoAlEscribir = false;  // it calls procedures: it takes the turn when one first writes
  int parada = 0;         // a stop met while running on unasked, told by the next Siguiente
  int trancountAntes = 0;
  std::vector<std::string> puntosAntes;
};

struct Sesion::Estado {
  sqlite3* db = nullptr;
  // A second handle on master for the checks before each batch (is the connection alive, did
  // a schema change): a transaction left open never holds master for them, so other programs
  // still log in while it stays open.
  sqlite3* control = nullptr;
  RanuraSesion ranuraControl;  // where its functions find the session
  std::map<std::string, sqlite3_stmt*> stmtsControl;
  sqlite3_stmt* Control(const char* sql) {
    auto& st = stmtsControl[sql];
    if (!st && sqlite3_prepare_v3(control, sql, -1, SQLITE_PREPARE_PERSISTENT, &st, nullptr) != SQLITE_OK) {
      sqlite3_finalize(st);
      st = nullptr;
      throw sesion_cpp::Ocupado{};
    }
    sqlite3_reset(st);
    return st;
  }
  InfoSesion info;
  // Held while the session's owner uses it: another session ending it (kill) undoes its
  // transaction only while it waits between requests.
  std::recursive_mutex uso;
  bool administrador = false;
  bool soloLectura = false;  // a folder that cannot be written: not listed in sysprocesses
  // The server loading its own schema and demo scripts: no client's request, so the rules of
  // the data do not watch it, whether or not this process registered them before.
  bool carga = false;
  bool muerta = false;
  bool cerrada = false;
  long long clave = 0;
  long rowcount = 0;
  std::optional<long long> identidad;  // @@identity: the last identity value inserted, null before one
  std::string formatoFecha = "mdy";    // set dateformat
  long limiteFilas = 0;  // set rowcount: rows a select returns or a delete removes at most, 0 for all
  long ultimoError = 0;
  long long version = -1;
  // What the connection keeps from one session to the next: its statements, its watches
  std::unique_ptr<ConexionPreparada> preparada;
  VigiasReglas* vigias = nullptr;  // the rules of the data (the connection's): what the client's running statement writes
  bool sinTurno = false;  // a batch stopped for the turn: the next one (again) begins in it
  std::unique_ptr<TurnoEscritura> turno;
  int espera = 20000;  // the wait for another's lock, in milliseconds
  // The batch's turn, taken before it begins and let go when it stops (ends or waits to be read):
  // its rest, read later, runs without it, since a batch holding what it read never waits for it.
  // A transaction the client left open keeps the turn until a batch ends it: its next batches
  // then never wait for a writer that came between them.
  struct EnTurno {
    Estado& e;
    ~EnTurno() {
      if (e.trancount == 0) e.turno->Suelte();
    }
    bool Tome() { return !e.lote.conTurno || e.TomeTurno(EsperaConTope(e.espera)); }
  };
  // A folder that cannot be written has no turn to take: its writes fail as such (10025).
  bool TomeTurno(int milisegundos) { return turno->Tome(milisegundos) || (soloLectura && turno->Roto()); }
  std::optional<dialecto::Escritor> escritor;  // what the login writes by statement, read once
  IdentidadConexion identidades;  // who the login and the users it names are, read once
  std::unique_ptr<sesion_cpp::CatalogoSqlite> catalogo;
  std::unordered_map<std::string, std::shared_ptr<const Traduccion>> cache;
  ConexionPreparada::VistosAntes lotesVistos;
  // Statements prepared for a text sent once: finalized eight such preparations later (a
  // statement is done with before its batch goes on, the open cursor's when it is closed).
  std::array<sqlite3_stmt*, 8> efimeras{};
  std::size_t proximaEfimera = 0;
  std::set<std::string> adjuntas;
  sesion_cpp::Constructor* salida = nullptr;
  ContextoProc* ctx = nullptr;
  int profundidad = 0;
  bool enTransaccion = false;  // a SQLite transaction is open (a batch runs, or @@trancount > 0)
  // begin tran / save tran: the open transaction's nesting and the savepoints it named
  int trancount = 0;
  std::vector<std::string> puntos;
  std::string nombreTran;
  bool puntoLote = false;  // the savepoint a batch takes inside a transaction still stands
  std::set<std::string> bloqueadas;  // databases this transaction holds for writing
  LoteActivo lote;
  CursorSql cursor;
  bool cursorAbierto = false;
  SentenciaCompilada sentenciaCursor;  // what a failed step of the cursor is reported as

  sqlite3_stmt* Prepare(const std::string& sql) {
    auto& stmts = preparada->sentencias;
    auto it = stmts.find(sql);
    if (it != stmts.end()) {
      sqlite3_reset(it->second);
      sqlite3_clear_bindings(it->second);
      return it->second;
    }
    const bool guarde = preparada->vistas.Vuelve(sql);
    sqlite3_stmt* st = nullptr;
    const int rc = sqlite3_prepare_v3(db, sql.c_str(), static_cast<int>(sql.size()), guarde ? SQLITE_PREPARE_PERSISTENT : 0, &st, nullptr);
    if (rc != SQLITE_OK) {
      sqlite3_finalize(st);
      if (rc == SQLITE_BUSY || rc == SQLITE_LOCKED) throw sesion_cpp::Ocupado{};
      if (rc == SQLITE_AUTH && !vigias->rehuso.empty())  // a watched table whose watch could not be made
        throw ErrorSql(sesion_cpp::Mensaje(50000, 16, std::exchange(vigias->rehuso, std::string())));
      if (std::strstr(sqlite3_errmsg(db), "stack overflow") || std::strstr(sqlite3_errmsg(db), "too large"))
        throw ErrorSql(MensajeAnidamiento());  // nested deeper than SQLite parses
      throw ErrorSql(sesion_cpp::Mensaje(50000, 16, std::string("The stand-in server could not prepare the statement: ") + sqlite3_errmsg(db)));
    }
    if (!guarde) {
      sqlite3_stmt*& lugar = efimeras[proximaEfimera++ % efimeras.size()];
      sqlite3_finalize(lugar);
      lugar = st;
      return st;
    }
    if (stmts.size() > 500) {
      for (auto& [k, v] : stmts) sqlite3_finalize(v);
      stmts.clear();
    }
    stmts.emplace(sql, st);
    return st;
  }

  void Ejecute(const char* sql) {
    AsienteVigias();  // before a rollback to a savepoint, which takes them with the rows
    char* err = nullptr;
    const int rc = sqlite3_exec(db, sql, nullptr, nullptr, &err);
    std::string texto = err ? err : "";
    sqlite3_free(err);
    AsienteVigias();
    if (rc == SQLITE_BUSY || rc == SQLITE_LOCKED) throw sesion_cpp::Ocupado{};
    if (rc == SQLITE_IOERR || rc == SQLITE_FULL || rc == SQLITE_READONLY || rc == SQLITE_CANTOPEN) throw sesion_cpp::FalloEscritura{};
    if (rc != SQLITE_OK) throw ErrorSql(sesion_cpp::Mensaje(50000, 16, texto));
  }

  // Records the keys of the tables watched by table that the last statements wrote (VigiasReglas),
  // whether or not they failed: a watch's trigger would have recorded them as they wrote. A
  // failure is kept for the rules' check, which refuses the client's statement.
  void AsienteVigias() { vigias->Asiente(); }

  // Takes the write lock of one database before a statement writes it: a batch holds only the
  // databases it writes, so readers and writers of the others go on. A batch that called a
  // procedure without the turn takes it now, or, another holding it, stops to begin again in it
  // (it holds what it read, and the other may wait for that to commit).
  void AsegureEscritura(const std::string& base) {
    if (base.empty() || bloqueadas.count(base) || !catalogo->ExisteBase(base)) return;
    if (lote.turnoAlEscribir && !turno->Tomado()) {
      if (!TomeTurno(0)) {
        sinTurno = true;
        throw sesion_cpp::Ocupado{};
      }
      lote.turnoAlEscribir = false;
    }
    Ejecute(("DELETE FROM \"" + catalogo->Esquema(base) + "\".\"_tsql_columnas\" WHERE 0").c_str());
    bloqueadas.insert(base);
  }

  // Ends the open SQLite transaction, undoing it; the transaction of the session ends with it.
  void DeshagaTodo() {
    CierreCursor(false);
    if (enTransaccion) sqlite3_exec(db, "ROLLBACK", nullptr, nullptr, nullptr);
    enTransaccion = false;
    trancount = 0;
    puntos.clear();
    puntoLote = false;
    bloqueadas.clear();
    catalogo->Limpie();
    cache.clear();
  }

  // Undoes what the running batch did. Inside a transaction begun by an earlier batch the
  // transaction stays as it was before the batch when `conservar` (a busy database: the batch
  // may run again); otherwise it is undone whole.
  void DeshagaLote(bool conservar) {
    CierreCursor(false);
    if (!lote.corriendo) return;  // it stopped before it began: nothing of it to undo
    if (!lote.comenzo && conservar && puntoLote && enTransaccion) {
      sqlite3_exec(db, "ROLLBACK TO tsql_lote; RELEASE tsql_lote", nullptr, nullptr, nullptr);
      puntoLote = false;
      trancount = lote.trancountAntes;
      puntos = lote.puntosAntes;
      catalogo->Limpie();
      cache.clear();
      return;
    }
    DeshagaTodo();
  }

  // Undoes the open transaction since its outermost begin tran (what ran before it stays).
  void DeshagaTransaccion() {
    Ejecute("ROLLBACK TO tsql_tran; RELEASE tsql_tran");
    trancount = 0;
    puntos.clear();
    puntoLote = false;  // it was inside the transaction's savepoint
    catalogo->Limpie();
    cache.clear();
  }

  // Finishes the select being read: `drene` steps through its other rows (@@rowcount counts
  // every row, as the server sends them all); otherwise it just stops.
  void CierreCursor(bool drene) {
    if (!cursorAbierto) return;
    cursorAbierto = false;
    if (drene && !cursor.fin_) {
      if (cursor.pendiente_) {
        cursor.pendiente_ = false;
        ++cursor.leidas_;
      }
      int rc;
      while ((rc = sqlite3_step(cursor.st_)) == SQLITE_ROW) ++cursor.leidas_;
      if (rc != SQLITE_DONE && salida) salida->pendientes.push_back(sesion_cpp::MensajeDeSqlite(db, rc, sentenciaCursor));
    }
    cursor.fin_ = true;
    cursor.pendiente_ = false;
    sqlite3_reset(cursor.st_);
    rowcount = cursor.leidas_;
  }

  // Finalizes the statements prepared for a text sent once (the others stay with the connection).
  void FinaliceEfimeras() {
    for (auto& st : efimeras) {
      sqlite3_finalize(st);
      st = nullptr;
    }
  }
};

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
  e_->catalogo = std::make_unique<sesion_cpp::CatalogoSqlite>(e_->db);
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
  if (!uso.owns_lock() || e_->cerrada || e_->cursorAbierto || e_->lote.activo) return false;
  Termine();
  return true;
}

bool Sesion::TermineOtra(int spid) {
  // On the handle of master alone, outside this session's transaction: the end stands at once,
  // whatever this batch does next, and no transaction of the connection to end holds it. When this
  // session's own transaction read master (a procedure that looked the processes up), that handle
  // would wait for it: the row goes inside it then, and the other finds its end once it commits.
  const bool propia = sqlite3_txn_state(e_->db, "main") != SQLITE_TXN_NONE;
  const char* sql = "DELETE FROM main.sysprocesses WHERE spid = ?";
  sqlite3_stmt* st = propia ? e_->Prepare(sql) : e_->Control(sql);
  sqlite3_bind_int(st, 1, spid);
  const int rc = sqlite3_step(st);
  sqlite3_reset(st);
  if (rc == SQLITE_BUSY || rc == SQLITE_LOCKED) throw sesion_cpp::Ocupado{};
  if (rc != SQLITE_DONE || sqlite3_changes(propia ? e_->db : e_->control) == 0) return false;
  if (!propia) servidor_->TermineEnProceso(spid);
  return true;
}

// The administrator, and the system procedures of master for any caller, see the password hashes.
namespace sesion_cpp {
bool Privilegiada(const Sesion::Estado& e) {
  return e.administrador || (e.ctx && e.ctx->Base() == "master");
}

// A client's own statement (not a procedure's, not the server's scripts): what it stores in a
// decimal column is the number it sent or nothing.
bool SinRedondeo(const Sesion::Estado& e) { return e.profundidad == 0 && !e.carga; }

// What the client's own statements may write (dialecto::EscribePorSentencia): a login of a company
// of the security database writes only what the screens of its profiles write by statement (read
// once a connection), the depository's code tables only the depository's; procedures and the
// administrator, freely; a login the server cannot place, nothing. A read that failed is not kept
// and grants no screen.
const dialecto::Escritor& Escritor(Sesion&, Sesion::Estado& e) {
  static const dialecto::Escritor libre;
  static const dialecto::Escritor sinPantallas{dialecto::Escritor::Participante, {}};
  if (e.administrador || e.ctx) return libre;
  if (!e.escritor) {
    const auto quien = e.identidades.DelLogin();
    if (!quien) return sinPantallas;
    dialecto::Escritor w;
    w.clase = !Ubicado(*quien)                                       ? dialecto::Escritor::SinUbicar
              : quien->rol == Rol::Administrador || quien->sinUsuarios ? dialecto::Escritor::Libre
              : quien->rol == Rol::Bolsa         ? dialecto::Escritor::Bolsa
                                                 : dialecto::Escritor::Participante;
    w.login = quien->login;
    if (w.clase == dialecto::Escritor::Bolsa || w.clase == dialecto::Escritor::Participante)
      w.pantallas = quien->pantallas;
    e.escritor = std::move(w);
  }
  return *e.escritor;
}

// Who may make, change and drop the databases' objects and end connections: the administrator,
// the server's own scripts and procedures; every login its temporary tables.
bool CreaObjetos(const Sesion& s, const Sesion::Estado& e) { return e.ctx || e.carga || s.EsAdministrador(); }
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
    if (n != "master" && !e.adjuntas.count(n) && !e.enTransaccion) {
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
  clave += e_->escritor ? '\x02' : '\x01';  // the screens read: one failed read compiles without them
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
  if (e_->enTransaccion) return false;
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

// --- execution --------------------------------------------------------------------------------

namespace sesion_cpp {

// The savepoint around a procedure written in C++: one that raised an error leaves none of its
// writes, as a real procedure that checks @@error and rolls back. A procedure that ended or left
// open a transaction itself moved the savepoints around it: its own commit or rollback stands.
class PuntoProcedimiento {
 public:
  PuntoProcedimiento(Sesion::Estado& e, bool activo)
      : e_(e), trancount_(e.trancount), nombre_("tsql_proc" + std::to_string(e.profundidad)),
        activo_(activo && e.enTransaccion) {
    if (activo_) e_.Ejecute(("SAVEPOINT " + nombre_).c_str());
  }
  void Termine(bool deshaga) {
    if (!activo_) return;
    activo_ = false;
    if (e_.trancount != trancount_) return;
    if (deshaga) {
      e_.Ejecute(("ROLLBACK TO " + nombre_).c_str());
      e_.catalogo->Limpie();
      e_.cache.clear();
    }
    e_.Ejecute(("RELEASE " + nombre_).c_str());
  }
  // Undoes the procedure's writes now, the savepoint kept; false when they cannot be undone.
  bool Deshaga() {
    if (!activo_ || e_.trancount != trancount_) return false;
    e_.Ejecute(("ROLLBACK TO " + nombre_).c_str());
    e_.catalogo->Limpie();
    e_.cache.clear();
    return true;
  }

 private:
  Sesion::Estado& e_;
  int trancount_;
  std::string nombre_;
  bool activo_;
};

// What a runner of statements, of a procedure or of the rules changes of the connection (its
// current database; a procedure's or the rules' also their context and depth; `conFilas`, also
// @@rowcount and set rowcount), given back however it leaves: an answer, a refusal, a busy
// database or a stopped batch.
class Regreso {
 public:
  Regreso(Sesion::Estado& e, ContextoProc* ctx, bool conFilas = false)
      : e_(e), ctx_(e.ctx), base_(e.info.base), rowcount_(e.rowcount), limiteFilas_(e.limiteFilas), conFilas_(conFilas),
        entra_(true) {
    e.ctx = ctx;
    ++e.profundidad;
  }
  // Statements run in `base`; those of the client's own batch keep the database a `use` left.
  Regreso(Sesion::Estado& e, const std::string& base)
      : e_(e), ctx_(e.ctx), base_(e.info.base), rowcount_(e.rowcount), limiteFilas_(e.limiteFilas) {
    e.info.base = base;
  }
  ~Regreso() {
    if (entra_) e_.ctx = ctx_, --e_.profundidad;
    if (entra_ || e_.profundidad > 0) e_.info.base = base_;
    if (conFilas_) e_.rowcount = rowcount_, e_.limiteFilas = limiteFilas_;
  }
  Regreso(const Regreso&) = delete;
  Regreso& operator=(const Regreso&) = delete;

 private:
  Sesion::Estado& e_;
  ContextoProc* ctx_;
  std::string base_;
  long rowcount_, limiteFilas_;
  bool conFilas_ = false;
  bool entra_ = false;  // a procedure's or the rules' run, one level deeper
};

// The execution of one batch or procedure body on a session.
class Ejecutor {
 public:
  Ejecutor(Sesion& s, Sesion::Estado& e, Servidor& srv) : s_(s), e_(e), srv_(srv) {}

  // Runs a procedure body's statements to their end.
  bool Corra(const Sesion::Traduccion& tr, std::map<std::string, Valor>* vars, const std::string& base, bool& fallo);
  // Runs a program from where it stands until its end, or until a select streams its rows.
  void Avance(const Sesion::Traduccion& tr, std::map<std::string, Valor>* vars, Marcha& m);
  void Mensaje_(MensajeSql m) {
    if (m.servidor.empty()) m.servidor = Servidor::kNombre;
    if (e_.ctx && m.procedimiento.empty()) m.procedimiento = e_.ctx->Nombre();
    e_.salida->pendientes.push_back(std::move(m));
  }
  long long Global(const std::string& nombre) const;

 private:
  bool Sentencia(const SentenciaCompilada& sc, std::map<std::string, Valor>* vars, bool& fallo);
  void Vincule(sqlite3_stmt* st, const SentenciaCompilada& sc, std::map<std::string, Valor>* vars);
  std::shared_ptr<ResultadoSql> Consulta(const SentenciaCompilada& sc, std::map<std::string, Valor>* vars);
  long Modifique(const SentenciaCompilada& sc, std::map<std::string, Valor>* vars);
  void Asigne(const SentenciaCompilada& sc, std::map<std::string, Valor>* vars);
  void Proc(const SentenciaCompilada& sc, std::map<std::string, Valor>* vars, bool& fallo);
  void DevuelvaSalida(const dialecto::ArgCompilado& a, const Valor& v, std::map<std::string, Valor>& vars);
  void AsegureVigias();
  std::optional<MensajeSql> ReviseReglas(const std::string& base, const std::string& nombre,
                                         const std::function<void()>& deshaga);
  static MensajeSql MensajeRaiserror(const ResultadoSql& r);
  void Identidad(const SentenciaCompilada& sc, long filas);
  MensajeSql ErrorDe(int rc, const SentenciaCompilada& sc);
  void TermineSentencia(sqlite3_stmt* st, int rc, const SentenciaCompilada& sc, bool escritura);
  bool AbraCursor(const SentenciaCompilada& sc, std::map<std::string, Valor>* vars);
  void Transaccion(const SentenciaCompilada& sc);
  bool Transmite() const { return e_.lote.flujo && e_.profundidad == 0 && !e_.ctx && !e_.salida->captura; }

  Sesion& s_;
  Sesion::Estado& e_;
  Servidor& srv_;
};

long long Ejecutor::Global(const std::string& n) const {
  if (n == "@@rowcount") return e_.rowcount;
  if (n == "@@error") return e_.ultimoError;
  if (n == "@@spid") return s_.Spid();
  if (n == "@@trancount") return e_.trancount;
  return 0;
}

// A float variable's text: every digit of its double, with an exponent, so that it is bound as
// the double again.
std::string TextoDeDoble(double d) {
  char b[40];
  const auto r = std::to_chars(b, b + sizeof b, d, std::chars_format::scientific);
  return std::string(b, r.ptr);
}

// A decimal's text of more significant digits than a double holds, plain (bound as an integer
// when whole, else as the blob of its text: server/README.md); nothing for the others, which go
// as doubles, and for a number with an exponent, which is a float.
std::optional<std::string> CifrasLargas(std::string_view texto) {
  if (texto.find_first_of("eE") != std::string_view::npos) return std::nullopt;
  const auto x = NumeroExacto::Lea(texto);
  if (!x) return std::nullopt;
  const NumeroExacto n = x->Normalizado();
  if (n.Digitos() <= 15) return std::nullopt;
  return n.Texto();
}

// A variable's value as SQLite compares it with a stored column (numbers as numbers, a long
// decimal as the blob of its text: server/README.md).
void VinculeValor(sqlite3_stmt* st, int k, const Valor& v) {
  if (v.nulo) return;
  double d;
  bool entero;
  long long ll;
  switch (v.clase) {
    case Valor::Clase::Entero:
      if (LeaNumero(v.texto, d, entero, ll) && entero) sqlite3_bind_int64(st, k, ll);
      else sqlite3_bind_text(st, k, v.texto.c_str(), -1, SQLITE_TRANSIENT);
      break;
    case Valor::Clase::Decimal:
      if (const auto x = CifrasLargas(v.texto)) {
        if (LeaNumero(*x, d, entero, ll) && entero) sqlite3_bind_int64(st, k, ll);
        else sqlite3_bind_blob(st, k, x->data(), static_cast<int>(x->size()), SQLITE_TRANSIENT);
      } else if (LeaNumero(v.texto, d, entero, ll)) sqlite3_bind_double(st, k, d);
      else sqlite3_bind_text(st, k, v.texto.c_str(), -1, SQLITE_TRANSIENT);
      break;
    case Valor::Clase::Hex: {
      unsigned long long h;
      if (LeaHexadecimal(v.texto, h)) sqlite3_bind_int64(st, k, static_cast<long long>(h));
      break;
    }
    default:
      sqlite3_bind_text(st, k, v.texto.c_str(), static_cast<int>(v.texto.size()), SQLITE_TRANSIENT);
  }
}

void Ejecutor::Vincule(sqlite3_stmt* st, const SentenciaCompilada& sc, std::map<std::string, Valor>* vars) {
  for (std::size_t i = 0; i < sc.parametros.size(); ++i) {
    const std::string& n = sc.parametros[i];
    const int k = static_cast<int>(i + 1);
    if (n.rfind("@@", 0) == 0) {
      if (n == "@@rowcount" || n == "@@error" || n == "@@spid" || n == "@@trancount") sqlite3_bind_int64(st, k, Global(n));
      else if (n == "@@identity" && e_.identidad) sqlite3_bind_int64(st, k, *e_.identidad);
      else if (n == "@@servername") sqlite3_bind_text(st, k, Servidor::kNombre, -1, SQLITE_STATIC);
      else if (n == "@@version") sqlite3_bind_text(st, k, "Embedded stand-in server (Transact-SQL on SQLite)", -1, SQLITE_STATIC);
      continue;
    }
    if (!vars) continue;
    auto it = vars->find(n);
    if (it == vars->end() || it->second.nulo) continue;
    VinculeValor(st, k, it->second);
  }
}

// Resets the statement after its last step; a step that failed becomes a busy database, a
// failed write (only for statements that write) or the server's message.
void Ejecutor::TermineSentencia(sqlite3_stmt* st, int rc, const SentenciaCompilada& sc, bool escritura) {
  if (rc == SQLITE_DONE || rc == SQLITE_ROW) {
    sqlite3_reset(st);
    if (escritura) e_.AsienteVigias();
    return;
  }
  const MensajeSql m = ErrorDe(rc, sc);
  sqlite3_reset(st);
  if (escritura) e_.AsienteVigias();
  if (rc == SQLITE_BUSY || rc == SQLITE_LOCKED) throw Ocupado{};
  if (escritura && (rc == SQLITE_IOERR || rc == SQLITE_READONLY)) throw FalloEscritura{};
  throw ErrorSql(m);
}

MensajeSql Ejecutor::ErrorDe(int rc, const SentenciaCompilada& sc) {
  // a statement prepared again as it ran (a schema changed) met a watched table it may not write
  if ((rc == SQLITE_AUTH || sqlite3_errcode(e_.db) == SQLITE_AUTH) && !e_.vigias->rehuso.empty())
    return Mensaje(50000, 16, std::exchange(e_.vigias->rehuso, std::string()));
  return MensajeDeSqlite(e_.db, rc, sc);
}

// Starts a select whose rows stream: its first step runs now (an error there ends the statement
// as usual); false when it has no rows (then it is answered as an empty set).
bool Ejecutor::AbraCursor(const SentenciaCompilada& sc, std::map<std::string, Valor>* vars) {
  sqlite3_stmt* st = e_.Prepare(sc.sql);
  Vincule(st, sc, vars);
  const int rc = sqlite3_step(st);
  if (rc != SQLITE_ROW) {
    TermineSentencia(st, rc, sc, false);
    return false;
  }
  CursorSql& c = e_.cursor;
  const int n = sc.columnas.empty() ? sqlite3_column_count(st) : static_cast<int>(sc.columnas.size());
  c.nombres.clear();
  c.tipos.clear();
  for (int i = 0; i < n; ++i) {
    const bool conocida = i < static_cast<int>(sc.columnas.size());
    c.nombres.push_back(conocida ? sc.columnas[i].nombre : std::string());
    c.tipos.push_back(conocida ? sc.columnas[i].tipo : Tipo{});
  }
  c.st_ = st;
  c.db_ = e_.db;
  c.pendiente_ = true;
  c.fin_ = false;
  c.leidas_ = 0;
  c.limite_ = sc.k == KSentencia::Select ? e_.limiteFilas : 0;
  c.error_.reset();
  e_.sentenciaCursor.k = sc.k;
  e_.sentenciaCursor.base = sc.base;
  e_.sentenciaCursor.objeto = sc.objeto;
  e_.cursorAbierto = true;
  Elemento el;
  el.mensajes = std::move(e_.salida->pendientes);
  e_.salida->pendientes.clear();
  el.flujo = true;
  e_.salida->out->elementos.push_back(std::move(el));
  return true;
}

// begin tran / commit / rollback / save tran. The outermost begin takes a savepoint: commit
// releases it (the batch's end makes it last), rollback goes back to it.
void Ejecutor::Transaccion(const SentenciaCompilada& sc) {
  switch (sc.k) {
    case KSentencia::IniciarTran:
      if (e_.trancount == 0) {
        e_.Ejecute("SAVEPOINT tsql_tran");
        e_.puntos.clear();
        e_.nombreTran = sc.objeto;
      }
      ++e_.trancount;
      return;
    case KSentencia::ConfirmeTran:
      if (e_.trancount == 0)
        throw ErrorSql(Mensaje(3902, 16, "The COMMIT TRANSACTION request has no corresponding BEGIN TRANSACTION."));
      if (--e_.trancount == 0) {
        e_.Ejecute("RELEASE tsql_tran");
        e_.puntos.clear();
        e_.puntoLote = false;  // it was inside the transaction's savepoint
      }
      return;
    case KSentencia::GuardeTran:
      if (e_.trancount == 0)
        throw ErrorSql(Mensaje(628, 16, "Cannot issue SAVE TRANSACTION when there is no active transaction."));
      e_.Ejecute(("SAVEPOINT \"u_" + sc.objeto + "\"").c_str());
      e_.puntos.push_back(sc.objeto);
      return;
    default:
      break;
  }
  if (!sc.objeto.empty()) {
    auto it = std::find(e_.puntos.rbegin(), e_.puntos.rend(), sc.objeto);
    if (it != e_.puntos.rend()) {
      e_.Ejecute(("ROLLBACK TO \"u_" + sc.objeto + "\"").c_str());
      e_.puntos.erase(it.base(), e_.puntos.end());  // later savepoints are gone; this one stays
      e_.catalogo->Limpie();
      e_.cache.clear();
      return;
    }
    if (e_.trancount == 0 || sc.objeto != e_.nombreTran)
      throw ErrorSql(Mensaje(6401, 16, "Cannot roll back " + sc.objeto +
                                           ". No transaction or savepoint of that name was found."));
  }
  if (e_.trancount == 0)
    throw ErrorSql(Mensaje(3903, 16, "The ROLLBACK TRANSACTION request has no corresponding BEGIN TRANSACTION."));
  e_.DeshagaTransaccion();
}

std::shared_ptr<ResultadoSql> Ejecutor::Consulta(const SentenciaCompilada& sc, std::map<std::string, Valor>* vars) {
  sqlite3_stmt* st = e_.Prepare(sc.sql);
  Vincule(st, sc, vars);
  auto r = std::make_shared<ResultadoSql>();
  const int n = sc.columnas.empty() ? sqlite3_column_count(st) : static_cast<int>(sc.columnas.size());
  r->nombres.reserve(n);
  for (int i = 0; i < n; ++i) {
    const bool conocida = i < static_cast<int>(sc.columnas.size());
    r->nombres.push_back(conocida ? sc.columnas[i].nombre : std::string());
    r->tipos.push_back(conocida ? sc.columnas[i].tipo : Tipo{});
  }
  const std::size_t limite = sc.k == KSentencia::Select && e_.limiteFilas > 0 ? static_cast<std::size_t>(e_.limiteFilas) : 0;
  int rc = SQLITE_DONE;
  while ((limite == 0 || r->Filas() < limite) && (rc = sqlite3_step(st)) == SQLITE_ROW) {
    for (int i = 0; i < n; ++i) {
      std::string& buf = r->AbraValor();
      const int ty = sqlite3_column_type(st, i);
      if (ty == SQLITE_NULL) {
        r->CierreNulo();
        continue;
      }
      Formatee(st, i, ty, r->tipos[i], buf);
      r->Cierre();
    }
    r->FinFila();
  }
  TermineSentencia(st, rc, sc, false);
  return r;
}

// @@identity after an insert: the identity value of its last row, null for a table without one.
void Ejecutor::Identidad(const SentenciaCompilada& sc, long filas) {
  if (sc.sqlIdentidad.empty()) {
    e_.identidad.reset();
    return;
  }
  if (filas == 0) return;
  sqlite3_stmt* st = e_.Prepare(sc.sqlIdentidad);
  if (sqlite3_step(st) == SQLITE_ROW) e_.identidad = sqlite3_column_int64(st, 0);
  sqlite3_reset(st);
}

long Ejecutor::Modifique(const SentenciaCompilada& sc, std::map<std::string, Valor>* vars) {
  long filas = 0;
  for (const auto& antes : sc.sqlAntes) e_.Ejecute(antes.c_str());
  if (!sc.sql.empty()) {
    // set rowcount also bounds a delete, as the real server does.
    const bool limitado = sc.k == KSentencia::Delete && e_.limiteFilas > 0 && !sc.sqlLimitado.empty();
    sqlite3_stmt* st = e_.Prepare(limitado ? sc.sqlLimitado + std::to_string(e_.limiteFilas) + ")" : sc.sql);
    Vincule(st, sc, vars);
    const int rc = sqlite3_step(st);
    const long cambiadas = sqlite3_changes(e_.db);  // before the watches record their keys
    TermineSentencia(st, rc, sc, true);
    filas = cambiadas;
    if (sc.k == KSentencia::Insert) Identidad(sc, filas);
  }
  for (const auto& extra : sc.sqlDespues) e_.Ejecute(extra.c_str());
  if (sc.ddl) {
    e_.catalogo->Limpie();
    e_.cache.clear();
  }
  return filas;
}

bool Ejecutor::Corra(const Sesion::Traduccion& tr, std::map<std::string, Valor>* vars, const std::string& base, bool& fallo) {
  Regreso regreso(e_, base);
  Marcha m;
  Avance(tr, vars, m);
  fallo = fallo || m.fallo;
  return true;
}

void Ejecutor::Avance(const Sesion::Traduccion& tr, std::map<std::string, Valor>* vars, Marcha& m) {
  while (m.i < tr.sentencias.size()) {
    const SentenciaCompilada* sc = &tr.sentencias[m.i];
    SentenciaCompilada diferida;
    if (tr.diferida[m.i]) {
      try {
        dialecto::Emisor em(*e_.catalogo, dialecto::Opciones{e_.info.base, &tr.tipos, Privilegiada(e_), &Escritor(s_, e_),
                                                                 CreaObjetos(s_, e_), e_.formatoFecha, SinRedondeo(e_)});
        diferida = tr.condiciones[m.i] ? em.CompileCondicion(*tr.condiciones[m.i]) : em.Compile(*tr.fuentes[m.i]);
        diferida.salto = sc->salto;
        sc = &diferida;
      } catch (const ErrorSql& err) {
        Mensaje_(err.mensaje);
        m.fallo = true;
        m.detenido = true;
        e_.salida->Resultado(nullptr, true, e_.profundidad);
        break;  // a compile error ends the batch
      }
    }
    if (sc->k == KSentencia::Salto || sc->k == KSentencia::SaltoSiFalso) {
      if (++m.saltos > 100000)
        throw LoteDetenido{Mensaje(50000, 16, "The stand-in server stopped a loop that ran 100,000 times.")};
      bool cierto = false;
      if (sc->k == KSentencia::SaltoSiFalso) {
        try {
          auto r = Consulta(*sc, vars);
          cierto = r->Filas() > 0 && r->Valor(0, 0) == "1";
          e_.ultimoError = 0;
        } catch (const ErrorSql& err) {
          Mensaje_(err.mensaje);
          m.fallo = m.fallo || err.mensaje.severidad > 10;
          e_.ultimoError = err.mensaje.severidad > 10 ? err.mensaje.numero : 0;
        }
      }
      m.i = cierto ? m.i + 1 : static_cast<std::size_t>(sc->salto);
      continue;
    }
    bool f = false;
    const bool sigue = Sentencia(*sc, vars, f);
    m.fallo = m.fallo || f;
    ++m.i;
    if (!sigue) {
      m.i = tr.sentencias.size();
      break;
    }
    if (e_.cursorAbierto && e_.profundidad == 0) return;  // the client reads its rows first
  }
  m.terminada = true;
}

// Assigns the last row of a select to variables (select @x = ..., set @x = ..., declare ... = ...).
void Ejecutor::Asigne(const SentenciaCompilada& sc, std::map<std::string, Valor>* vars) {
  sqlite3_stmt* st = e_.Prepare(sc.sql);
  Vincule(st, sc, vars);
  int rc;
  long filas = 0;
  while ((rc = sqlite3_step(st)) == SQLITE_ROW) {
    ++filas;
    if (!vars) continue;
    for (std::size_t c = 0; c < sc.variablesDestino.size() && static_cast<int>(c) < sqlite3_column_count(st); ++c) {
      Valor v;
      const Tipo t = c < sc.columnas.size() ? sc.columnas[c].tipo : Tipo{};
      const int ty = sqlite3_column_type(st, static_cast<int>(c));
      if (ty != SQLITE_NULL) {
        v.nulo = false;
        if (EsFecha(t) || EsTexto(t)) v.texto = reinterpret_cast<const char*>(sqlite3_column_text(st, static_cast<int>(c)));
        // a float keeps every digit of its double (its text form has 15)
        else if (EsFlotante(t) && ty == SQLITE_FLOAT) v.texto = TextoDeDoble(sqlite3_column_double(st, static_cast<int>(c)));
        // money keeps its four decimals in a variable (its text form shows two)
        else Formatee(st, static_cast<int>(c), ty, EsDinero(t) ? Tipo::De(Clase::Numeric, 0, 19, 4) : t, v.texto);
        if (EsEntero(t)) v.clase = Valor::Clase::Entero;
        else if (EsNumero(t)) v.clase = Valor::Clase::Decimal;
        else if (t.clase == Clase::Timestamp || t.clase == Clase::Binary) v.clase = Valor::Clase::Hex;
        else if (t.clase == Clase::Desconocido)
          v.clase = ty == SQLITE_INTEGER ? Valor::Clase::Entero : (ty == SQLITE_FLOAT ? Valor::Clase::Decimal : Valor::Clase::Texto);
      }
      (*vars)[sc.variablesDestino[c]] = std::move(v);
    }
  }
  TermineSentencia(st, rc, sc, false);
  if (filas == 0 && sc.k == KSentencia::Asigne && vars)
    for (const auto& n : sc.variablesDestino) (*vars)[n] = Valor::Nulo();
  e_.rowcount = filas;
}

// While a client's statement that writes runs, every write of a watched table at any depth of
// the calls it makes is recorded (VigiasReglas).
struct Vigilancia {
  VigiasReglas& v;
  bool activa;
  Vigilancia(VigiasReglas& vigias, bool a) : v(vigias), activa(a) {
    if (activa && v.vigilando++ == 0) v.tocado = false, v.Descarte();
  }
  ~Vigilancia() { v.vigilando -= activa; }
};

bool Ejecutor::Sentencia(const SentenciaCompilada& sc, std::map<std::string, Valor>* vars, bool& fallo) {
  const bool punto = sc.escribe && sc.k != KSentencia::Exec && e_.enTransaccion;
  const std::string nombrePunto = "p" + std::to_string(e_.profundidad);
  // a call that may only read leaves its database to the statements that write it
  // (a kill writes master apart from the transaction)
  if (sc.escribe && sc.k != KSentencia::Mate && !(sc.k == KSentencia::Exec && e_.lote.turnoAlEscribir))
    e_.AsegureEscritura(sc.base);
  // a client's statement that writes is checked by the rules of the data when it ends
  const bool vigilada = punto && e_.profundidad == 0 && !e_.carga;
  // a #table has no watch to check: reading the folder's would hold master to the transaction's end
  if (vigilada && sc.base == "tempdb") e_.vigias->AsegureLlaves(e_.db);
  else if (vigilada) AsegureVigias();
  if (punto) e_.Ejecute(("SAVEPOINT " + nombrePunto).c_str());
  Vigilancia vigilancia(*e_.vigias, vigilada);
  SentenciaEnCurso enCurso(e_.info);
  long error = 0;  // @@error after this statement (exec sets it from the procedure)
  try {
    switch (sc.k) {
      case KSentencia::Select: {
        if (!sc.variablesDestino.empty()) {
          Asigne(sc, vars);
          e_.salida->Resultado(nullptr, false, e_.profundidad);
          break;
        }
        if (Transmite() && AbraCursor(sc, vars)) {
          if (e_.lote.descarte) e_.CierreCursor(true);  // the client cancelled: run through unread
          break;
        }
        auto r = Consulta(sc, vars);
        e_.rowcount = static_cast<long>(r->Filas());
        e_.salida->Resultado(std::move(r), false, e_.profundidad);
        break;
      }
      case KSentencia::Declare:
        if (vars)
          for (const auto& n : sc.declaradas) (*vars)[n] = Valor::Nulo();
        if (!sc.sql.empty()) Asigne(sc, vars);
        break;
      case KSentencia::Asigne:
        Asigne(sc, vars);
        break;
      case KSentencia::Si:
      case KSentencia::Mientras:
      case KSentencia::Bloque:
      case KSentencia::SaltoSiFalso:
      case KSentencia::Salto:
        break;
      case KSentencia::Insert:
      case KSentencia::Update:
      case KSentencia::Delete:
      case KSentencia::Truncar:
      case KSentencia::CrearTabla:
      case KSentencia::CrearVista:
      case KSentencia::CrearIndice:
      case KSentencia::Eliminar:
        e_.rowcount = Modifique(sc, vars);
        if (vigilada && e_.vigias->tocado)
          if (auto rehuso = ReviseReglas(e_.info.base, "", [&] {
                e_.Ejecute(("ROLLBACK TO " + nombrePunto).c_str());
                if (sc.ddl) e_.catalogo->Limpie(), e_.cache.clear();
              }))
            throw ErrorSql(std::move(*rehuso));
        e_.salida->Resultado(nullptr, false, e_.profundidad);
        break;
      case KSentencia::Use:
        if (!e_.catalogo->ExisteBase(sc.objeto)) throw ErrorSql(MensajeBaseNoExiste(sc.objeto));
        e_.info.base = sc.objeto;
        e_.rowcount = 0;
        e_.salida->Resultado(nullptr, false, e_.profundidad);
        break;
      case KSentencia::Exec:
        Proc(sc, vars, fallo);
        break;
      case KSentencia::Imprima:
      case KSentencia::Raiserror:
      case KSentencia::Mate: {
        auto r = Consulta(sc, vars);
        if (sc.k != KSentencia::Mate) e_.rowcount = 0;
        if (r->Filas() == 0) break;
        if (sc.k == KSentencia::Imprima) {
          Mensaje_(Mensaje(0, 0, std::string(r->Valor(0, 0))));
        } else if (sc.k == KSentencia::Raiserror) {
          MensajeSql m = MensajeRaiserror(*r);
          if (m.linea == 0) m.linea = sc.linea;
          if (m.severidad > 10) {
            fallo = true;
            error = m.numero;
          }
          if (e_.ctx && m.severidad > 10) e_.ctx->Mensaje(m.numero, m.severidad, m.texto, m.estado, m.linea);
          else Mensaje_(m);
        } else {
          const int spid = std::atoi(std::string(r->Valor(0, 0)).c_str());
          if (!e_.ctx && spid == s_.Spid()) throw ErrorSql(Mensaje(6104, 16, "Cannot use KILL to kill your own process."));
          if (!s_.TermineOtra(spid))
            throw ErrorSql(Mensaje(6106, 16, "Process ID " + std::to_string(spid) + " is not an active process ID."));
        }
        e_.salida->Resultado(nullptr, fallo, e_.profundidad);
        break;
      }
      case KSentencia::Retorne:
        if (punto) e_.Ejecute(("RELEASE " + nombrePunto).c_str());
        e_.ultimoError = 0;
        e_.salida->Resultado(nullptr, false, e_.profundidad);
        return false;
      case KSentencia::CrearBase:
        if (!srv_.ExisteBaseDatos(sc.objeto))
          throw ErrorSql(Mensaje(226, 16, "CREATE DATABASE statement not allowed within multi-statement batch."));
        e_.salida->Resultado(nullptr, false, e_.profundidad);
        break;
      case KSentencia::Nada:  // a set option
        if (sesion_cpp::FormatoFechaValido(sc.formatoFecha)) e_.formatoFecha = sc.formatoFecha;
        e_.rowcount = 0;
        e_.salida->Resultado(nullptr, false, e_.profundidad);
        break;
      case KSentencia::IniciarTran:
      case KSentencia::ConfirmeTran:
      case KSentencia::DeshagaTran:
      case KSentencia::GuardeTran:
        Transaccion(sc);
        if (sc.k == KSentencia::IniciarTran || sc.k == KSentencia::ConfirmeTran) e_.rowcount = 0;
        e_.salida->Resultado(nullptr, false, e_.profundidad);
        break;
      case KSentencia::FilasMaximas: {
        auto r = Consulta(sc, vars);
        const long n = r->Filas() ? std::atol(std::string(r->Valor(0, 0)).c_str()) : 0;
        e_.limiteFilas = n > 0 ? n : 0;
        e_.rowcount = 0;
        e_.salida->Resultado(nullptr, false, e_.profundidad);
        break;
      }
    }
  } catch (const ErrorSql& err) {
    if (punto) {
      e_.Ejecute(("ROLLBACK TO " + nombrePunto).c_str());
      e_.Ejecute(("RELEASE " + nombrePunto).c_str());
    }
    MensajeSql m = err.mensaje;
    if (m.linea == 0) m.linea = sc.linea;
    Mensaje_(m);
    const bool escritura = sc.k == KSentencia::Insert || sc.k == KSentencia::Update || sc.k == KSentencia::Delete;
    // a refused or failed write wrote no row
    if (escritura || sc.k == KSentencia::Truncar) e_.rowcount = 0;
    // a refused permission is not a statement that ran and stopped
    if (escritura && m.numero != 229) {
      MensajeSql terminada = MensajeTerminada();
      terminada.linea = m.linea;  // the statement's line, as the error's
      Mensaje_(terminada);
    }
    fallo = m.severidad > 10;
    if (fallo) e_.ultimoError = m.numero;
    if (e_.ctx && fallo) e_.ctx->error_ = m.numero;
    if (e_.ctx && fallo) e_.ctx->Mensaje(0, -1, "");  // marks the procedure failed
    e_.salida->Resultado(nullptr, fallo, e_.profundidad);
    return true;
  }
  if (punto) e_.Ejecute(("RELEASE " + nombrePunto).c_str());
  if (sc.k != KSentencia::Exec) e_.ultimoError = error;
  return true;
}

// The message of a raiserror from its row (see Emisor::Raiserror).
MensajeSql Ejecutor::MensajeRaiserror(const ResultadoSql& r) {
  const std::string numero(r.Valor(0, 0));
  if (r.Valor(0, 4) == "1" && !NumeroDeErrorValido(numero)) throw ErrorSql(MensajeNumeroErrorInvalido(numero));
  const int severidad = std::atoi(std::string(r.Valor(0, 2)).c_str());
  const int estado = std::atoi(std::string(r.Valor(0, 3)).c_str());
  if (r.EsNulo(0, 1)) return MensajeErrorSinTexto(numero, severidad, estado);
  std::vector<std::optional<std::string>> args;
  for (int c = 5; c < r.Columnas(); ++c)
    args.push_back(r.EsNulo(0, c) ? std::nullopt : std::optional<std::string>(std::string(r.Valor(0, c))));
  MensajeSql m = Mensaje(std::atol(numero.c_str()), severidad, TextoRaiserror(r.Valor(0, 1), args));
  m.estado = estado;
  return m;
}

void Ejecutor::AsegureVigias() {
  e_.vigias->Asegure(e_.db, [this](const std::string& b) {
    return e_.catalogo->ExisteBase(b) ? e_.catalogo->Esquema(b) : std::string();
  });
}

// After a client's statement that wrote watched tables: the first key a rule finds broken undoes
// the statement (`deshaga`) and answers the rule's refusal, said on the data as they were before
// it; else the keys are done with. The rules read through a context of their own, named after the
// procedure called (`nombre`, empty for a plain statement), as if called from it.
constexpr int kVueltasReglas = 8;  // rounds of the rules over what they wrote themselves

// The refusal of a rule that could not read what it checks, naming the tables it watches.
std::string NoPudoLeer(const ReglaDatos& regla) {
  std::set<std::string> tablas;
  for (const VigiaRegla& v : regla.vigias)
    if (v.base != "*") tablas.insert(v.base + ".." + v.tabla);
  std::string lista;
  for (const std::string& t : tablas) lista += (lista.empty() ? "" : ", ") + t;
  return "La regla " + regla.nombre + " no pudo leer las filas que revisa de " + (lista.empty() ? "las tablas" : lista) +
         ": no se grabó nada.";
}

std::optional<MensajeSql> Ejecutor::ReviseReglas(const std::string& base, const std::string& nombre,
                                                 const std::function<void()>& deshaga) {
  e_.vigias->tocado = false;
  ContextoProc ctx(s_, base, nombre);
  Regreso regreso(e_, &ctx, true);
  e_.limiteFilas = 0;
  auto& pendientes = e_.salida->pendientes;
  const auto rehuse = [&](const ReglaDatos* regla, const std::vector<std::string>* quebrada,
                          const std::string& sinLeer = {}) {
    deshaga();
    const std::size_t antes = pendientes.size();
    if (quebrada) regla->Rehuse(ctx, *quebrada);
    std::optional<MensajeSql> rehuso;
    if (!sinLeer.empty()) rehuso = Mensaje(50000, 16, sinLeer);
    for (auto it = pendientes.begin() + static_cast<long>(antes); it != pendientes.end();)
      if (it->severidad > 10 && !rehuso) {
        rehuso = std::move(*it);
        it = pendientes.erase(it);
      } else {
        ++it;
      }
    if (!rehuso) rehuso = Mensaje(50000, 16, "La operación no respeta las reglas de los libros.");
    rehuso->procedimiento = nombre;
    return rehuso;
  };
  // What a rule writes as it checks (the day's price revaluation) is checked as the request's own
  // writes: the rules go round again until they write nothing more that is watched.
  const auto reglas = Reglas();
  for (int vuelta = 0; vuelta == 0 || e_.vigias->tocado; ++vuelta) {
    if (vuelta == kVueltasReglas) return rehuse(nullptr, nullptr);  // never settles: nothing is kept
    if (const std::string error = e_.vigias->Asiente(); !error.empty()) {
      deshaga();
      auto m = Mensaje(50000, 16, error);
      m.procedimiento = nombre;
      return m;
    }
    e_.vigias->tocado = false;
    auto todas = e_.vigias->Tocadas();
    if (!todas) return rehuse(nullptr, nullptr, "Las reglas de los libros no pudieron leer lo que se escribió: no se grabó nada.");
    for (const auto& regla : reglas) {
      const auto suyas = todas->find(regla->nombre);
      if (suyas == todas->end()) continue;
      auto& tocadas = suyas->second;
      for (auto& llave : tocadas) llave.resize(static_cast<std::size_t>(regla->columnas));
      const auto quebrada = regla->Quebrada(ctx, tocadas);
      // a rule whose read failed cannot tell, whatever it answered: the write is refused
      if (ctx.fallo_) return rehuse(nullptr, nullptr, NoPudoLeer(*regla));
      if (quebrada) return rehuse(regla.get(), &*quebrada);
    }
  }
  e_.vigias->Olvide();
  return std::nullopt;
}

void Ejecutor::Proc(const SentenciaCompilada& sc, std::map<std::string, Valor>* vars, bool& fallo) {
  if (!sc.servidorEnlazado.empty() && !srv_.EsServidorEnlazado(sc.servidorEnlazado))
    throw ErrorSql(Mensaje(7202, 11, "Could not find server '" + sc.servidorEnlazado +
                                         "' in sysservers. Execute sp_addlinkedserver to add the server to sysservers."));
  std::string base = sc.baseExplicita ? sc.base : e_.info.base;
  const Procedimiento* p = BusqueProcedimiento(base, sc.objeto);
  if (!p && !sc.baseExplicita && dialecto::Minusculas(sc.objeto).rfind("sp_", 0) == 0)
    p = BusqueProcedimiento("master", sc.objeto);
  std::string llamado = sc.baseExplicita ? sc.base + ".." + sc.objeto : sc.objeto;
  if (!p) throw ErrorSql(MensajeProcedimientoNoExiste(llamado));
  ContextoProc ctx(s_, p->base, p->nombre);
  ctx.llamado_ = std::move(llamado);
  ctx.parametros_ = p->parametros;
  const bool delCliente = e_.profundidad == 0;
  // arguments: positional first, then by name; the declared defaults for the rest. A client's
  // arguments that do not fit are answered once its grant is checked, as a server checks the
  // permission before it binds.
  std::optional<MensajeSql> noEnlazado;
  const auto noEnlaza = [&](MensajeSql m) {
    if (!delCliente) throw ErrorSql(std::move(m));
    noEnlazado = std::move(m);
  };
  std::vector<bool> dado(p->parametros.size(), false);
  std::vector<std::pair<std::size_t, std::size_t>> salidas;  // (argument, parameter) passed as output
  bool nombrados = false;
  for (std::size_t i = 0; i < sc.args.size() && !noEnlazado; ++i) {
    const auto& a = sc.args[i];
    std::size_t k;
    if (a.nombre.empty()) {
      if (nombrados)
        throw ErrorSql(Mensaje(119, 15, "Must pass parameter number " + std::to_string(i + 1) +
                                            " and subsequent parameters as '@name = value'. After the form '@name = value' has been used, all subsequent parameters must be passed in the form '@name = value'."));
      k = i;
      if (k >= p->parametros.size()) {
        noEnlaza(Mensaje(8144, 16, "Procedure or function " + p->nombre + " has too many arguments specified."));
        break;
      }
    } else {
      nombrados = true;
      k = 0;
      while (k < p->parametros.size() && !dialecto::IgualesSinCaso(p->parametros[k].nombre, a.nombre)) ++k;
      if (k == p->parametros.size()) {
        noEnlaza(Mensaje(8145, 16, a.nombre + " is not a parameter for procedure " + p->nombre + "."));
        break;
      }
    }
    if (a.salida && !a.variable.empty() && a.variable.rfind("@@", 0) != 0) salidas.emplace_back(i, k);
    if (a.porDefecto) continue;
    Valor v;
    if (!a.variable.empty()) {
      if (a.variable == "@@identity") v = e_.identidad ? Valor::DeEntero(*e_.identidad) : Valor::Nulo();
      else if (a.variable.rfind("@@", 0) == 0) v = Valor::DeEntero(Global(a.variable));
      else if (vars && vars->count(a.variable)) v = vars->at(a.variable);
      else throw ErrorSql(MensajeVariableNoDeclarada(a.variable, sc.linea));
    } else if (!a.nulo) {
      v.nulo = false;
      v.texto = a.texto;
      switch (a.clase) {
        case dialecto::Literal::Entero: v.clase = Valor::Clase::Entero; break;
        case dialecto::Literal::Decimal:
        case dialecto::Literal::Flotante: v.clase = Valor::Clase::Decimal; break;
        case dialecto::Literal::Hex: v.clase = Valor::Clase::Hex; break;
        default: v.clase = Valor::Clase::Texto;
      }
    }
    ctx.variables_[dialecto::Minusculas(p->parametros[k].nombre)] = std::move(v);
    dado[k] = true;
  }
  for (std::size_t k = 0; k < p->parametros.size() && !noEnlazado; ++k) {
    if (dado[k]) continue;
    const auto& par = p->parametros[k];
    if (par.requerido) {
      noEnlaza(Mensaje(201, 16, "Procedure or function '" + p->nombre + "' expects parameter '" + par.nombre +
                                    "', which was not supplied."));
      break;
    }
    Valor v;
    if (par.defecto && dialecto::Minusculas(*par.defecto) != "null") v = Valor::DeTexto(*par.defecto);
    ctx.variables_[dialecto::Minusculas(par.nombre)] = std::move(v);
  }
  const std::size_t elementos = e_.salida->out->elementos.size();
  const std::size_t capturados = e_.salida->captura ? e_.salida->captura->size() : 0;
  // the client's call is watched whole; a procedure in C++ leaves nothing when it fails
  const bool vigilada = delCliente && !e_.carga;
  if (vigilada) AsegureVigias();
  PuntoProcedimiento punto(e_, !p->enTexto || delCliente);
  bool corrio = false;
  const auto deshaga = [&] {
    if (!punto.Deshaga() && e_.trancount > 0) e_.DeshagaTransaccion();
  };
  Vigilancia vigilancia(*e_.vigias, vigilada);
  {
    Regreso regreso(e_, &ctx);
    bool revisada = false;  // the rules saw its writes
    // a write nobody could check (the check or the procedure stopped by an error) is not kept
    const auto sinRevisar = [&] {
      if (vigilada && e_.vigias->tocado && !revisada) deshaga();
    };
    try {
      // who acts for whom is checked where the client's call arrives; a procedure's own calls are its own
      if (delCliente && !VerifiqueConcesionLlamada(ctx)) {
        // refused: the grant's message is the answer
      } else if (noEnlazado) {
        throw ErrorSql(*noEnlazado);
      } else if (const std::string redondeado = ArgumentoRedondeado(*p, ctx); !redondeado.empty()) {
        // a typed parameter would keep another amount than the one sent
        throw ErrorSql(Mensaje(50000, 16, redondeado));
      } else if (!delCliente || VerifiqueLlamada(ctx)) {
        corrio = true;
        p->funcion(ctx);
        // a procedure in text keeps the writes of its statements that did not fail
        if (vigilada && e_.vigias->tocado && (p->enTexto || !ctx.fallo_))
          if (const auto rehuso = ReviseReglas(p->base, p->nombre, deshaga)) {
            e_.rowcount = 0;  // its writes undone
            ctx.sentenciaFallida_ = true;
            ctx.respuestasFallo_.clear();
            ctx.Mensaje(rehuso->numero, rehuso->severidad, rehuso->texto, rehuso->estado);
          }
        revisada = true;
      }
    } catch (const ErrorSql& err) {
      sinRevisar();
      ctx.sentenciaFallida_ = true;
      ctx.Mensaje(err.mensaje.numero, err.mensaje.severidad, err.mensaje.texto);
    } catch (const Ocupado&) {
      throw;
    } catch (const FalloEscritura&) {
      throw;
    } catch (const LoteDetenido&) {
      punto.Termine(true);
      throw;
    } catch (const std::exception& ex) {
      sinRevisar();
      ctx.sentenciaFallida_ = true;
      ctx.Mensaje(50000, 16, ex.what());
    }
  }
  punto.Termine(ctx.fallo_ && !p->enTexto);
  // whatever it answered after or before a failed statement (a status row "0" most of all) is
  // not the truth once its writes are undone: the caller reads the server's error instead
  if (ctx.sentenciaFallida_) {
    e_.salida->Retire(elementos, capturados, ctx.respuestasFallo_);
    ctx.devolvio_ = !ctx.respuestasFallo_.empty();
  }
  fallo = ctx.fallo_;
  e_.ultimoError = ctx.fallo_ ? (ctx.error_ ? ctx.error_ : 50000) : 0;
  if (!ctx.devolvio_ || ctx.fallo_) e_.salida->Resultado(nullptr, ctx.fallo_, e_.profundidad);
  if (corrio && vars)
    for (const auto& [arg, par] : salidas)
      DevuelvaSalida(sc.args[arg], ctx.variables_[dialecto::Minusculas(p->parametros[par].nombre)], *vars);
}

// An output argument: the caller's variable takes what the procedure left in the parameter, in
// the variable's declared type (a text cut to its length, a char padded), as set @x = ... would.
void Ejecutor::DevuelvaSalida(const dialecto::ArgCompilado& a, const Valor& v, std::map<std::string, Valor>& vars) {
  vars[a.variable] = v;
  if (a.sqlSalida.empty()) return;  // a variable of no declared type (a procedure's argument) takes it as it is
  SentenciaCompilada sc;
  sc.k = KSentencia::Asigne;
  sc.sql = a.sqlSalida;
  sc.parametros = {a.variable};
  sc.variablesDestino = {a.variable};
  sc.columnas.push_back({"", a.tipoSalida});
  const long filas = e_.rowcount;  // the call's count, not this read's
  Asigne(sc, &vars);
  e_.rowcount = filas;
}

}  // namespace sesion_cpp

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

// Runs the batch on from where it waits; at its end, commits unless a transaction stays open.
Parada Continue(Sesion& s, Sesion::Estado& e, Servidor& srv) {
  LoteActivo& l = e.lote;
  Ejecutor ej(s, e, srv);
  try {
    ej.Avance(*l.tr, &l.locales, l.marcha);
    if (!l.marcha.terminada) return Parada::Ninguna;
    // a batch ended by a compile error never keeps the work of a transaction it leaves open
    if (l.marcha.detenido && e.trancount > 0) e.DeshagaTransaccion();
    if (e.trancount == 0) {
      e.Ejecute("COMMIT");
      e.enTransaccion = false;
      e.bloqueadas.clear();
      e.puntoLote = false;
      e.turno->Suelte();  // one taken when a procedure first wrote
    } else if (e.puntoLote) {
      e.Ejecute("RELEASE tsql_lote");
      e.puntoLote = false;
    }
  } catch (const Ocupado&) {
    e.DeshagaLote(true);
    return Parada::Ocupado;
  } catch (const FalloEscritura&) {
    e.DeshagaLote(false);
    return Parada::FalloEscritura;
  } catch (const LoteDetenido& d) {
    e.CierreCursor(false);
    if (e.trancount > 0) {
      try {
        e.DeshagaTransaccion();
      } catch (...) {
        e.DeshagaTodo();
      }
    }
    ej.Mensaje_(d.mensaje);
    l.salida.Resultado(nullptr, true, 0);
    try {
      if (e.trancount == 0 && e.enTransaccion) e.Ejecute("COMMIT");
      e.enTransaccion = e.trancount > 0;
    } catch (const Ocupado&) {
      e.DeshagaLote(true);
      return Parada::Ocupado;
    } catch (...) {
      e.DeshagaTodo();
    }
    if (!e.enTransaccion) e.bloqueadas.clear();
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
  e.salida = &l.salida;
  sesion_cpp::Ejecutor ej(*this, e, *servidor_);
  Estado::EnTurno turno{e};
  auto falle = [&](const MensajeSql& m) {
    // a batch stopped before it runs leaves no transaction open
    if (e.trancount > 0) e.DeshagaTodo();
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
    if (tr.leeProcesos && !e.enTransaccion)
      sqlite3_exec(e.db, "DELETE FROM main.sysprocesses WHERE tsql_vivo(kpid) = 0", nullptr, nullptr, nullptr);
    l.trancountAntes = e.trancount;
    l.puntosAntes = e.puntos;
    // one writer at a time; a batch inside a transaction left open goes on without waiting, so
    // that what the transaction holds can always be ended
    // a batch that only reads, procedures' reads included, takes no turn
    const auto hay = [&tr](auto&& cual) { return std::any_of(tr.sentencias.begin(), tr.sentencias.end(), cual); };
    l.conTurno = !e.enTransaccion && (e.sinTurno || hay([](const auto& sc) {
                   // a kill ends whoever holds the turn: it never waits for it
                   return (sc.escribe && sc.k != KSentencia::Exec && sc.k != KSentencia::Mate) ||
                          sc.k == KSentencia::IniciarTran;
                 }));
    l.turnoAlEscribir = !e.enTransaccion && !l.conTurno && hay([](const auto& sc) { return sc.k == KSentencia::Exec; });
    e.sinTurno = false;
    if (!turno.Tome()) {
      if (e.turno->Roto()) return falle(sesion_cpp::MensajeSinTurno(tr));
      throw sesion_cpp::Ocupado{};
    }
    if (e.enTransaccion) {
      e.Ejecute("SAVEPOINT tsql_lote");
      e.puntoLote = true;
    } else {
      e.Ejecute("BEGIN");
      e.enTransaccion = true;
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
    e.salida = &l.salida;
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

CursorSql* Sesion::Cursor() { return e_->cursorAbierto ? &e_->cursor : nullptr; }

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
  if (!l.activo || l.marcha.terminada || l.parada != 0 || (e.cursorAbierto && !e.cursor.fin_)) return;
  e.salida = &l.salida;
  e.CierreCursor(true);
  switch (sesion_cpp::Continue(*this, e, *servidor_)) {
    case sesion_cpp::Parada::Ocupado: l.parada = 1; break;
    case sesion_cpp::Parada::FalloEscritura: l.parada = 2; break;
    case sesion_cpp::Parada::Ninguna: break;
  }
}

int Sesion::Transacciones() const { return e_->trancount; }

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

// --- the rows of a select as they stream ---------------------------------------------------------

bool CursorSql::Siguiente() {
  if (fin_) return false;
  if (limite_ > 0 && leidas_ >= limite_) {
    fin_ = true;
    return false;
  }
  if (pendiente_) {
    pendiente_ = false;
    ++leidas_;
    return true;
  }
  const int rc = sqlite3_step(st_);
  if (rc == SQLITE_ROW) {
    ++leidas_;
    return true;
  }
  fin_ = true;
  if (rc != SQLITE_DONE) {
    SentenciaCompilada sc;
    error_ = sesion_cpp::MensajeDeSqlite(db_, rc, sc);
    error_->servidor = Servidor::kNombre;
  }
  return false;
}

bool CursorSql::EsNulo(int columna) const {
  return fin_ || columna < 0 || columna >= Columnas() || sqlite3_column_type(st_, columna) == SQLITE_NULL;
}

void CursorSql::Valor(int columna, std::string& salida) const {
  if (fin_ || pendiente_ || columna < 0 || columna >= Columnas()) return;
  const int ty = sqlite3_column_type(st_, columna);
  if (ty != SQLITE_NULL) sesion_cpp::Formatee(st_, columna, ty, tipos[static_cast<std::size_t>(columna)], salida);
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

// --- procedures' context --------------------------------------------------------------------

const Valor& ContextoProc::Arg(std::string_view nombre) const {
  static const Valor kNulo;
  auto it = variables_.find(dialecto::Minusculas(nombre));
  return it == variables_.end() ? kNulo : it->second;
}

const Valor& ContextoProc::Arg(std::size_t i) const {
  static const Valor kNulo;
  if (i >= parametros_.size()) return kNulo;
  return Arg(parametros_[i].nombre);
}

void ContextoProc::Mensaje(long numero, int severidad, const std::string& texto, int estado, long linea) {
  if (severidad < 0) {  // internal: a statement of the procedure failed
    fallo_ = true;
    sentenciaFallida_ = true;
    return;
  }
  MensajeSql m;
  m.numero = numero;
  m.severidad = severidad;
  m.estado = estado;
  m.texto = texto;
  m.linea = linea;
  m.servidor = Servidor::kNombre;
  m.procedimiento = nombre_;
  if (severidad > 10) {
    fallo_ = true;
    error_ = numero;
    rehusoTrasFallo_ = sentenciaFallida_;
  }
  sesion_.e_->salida->pendientes.push_back(std::move(m));
}

void ContextoProc::Devuelva(std::shared_ptr<ResultadoSql> r) {
  if (sentenciaFallida_ && !rehusoTrasFallo_) return;  // a success row would not be the truth
  if (sentenciaFallida_) respuestasFallo_.push_back(r.get());
  devolvio_ = true;
  sesion_.e_->salida->Resultado(std::move(r), false, 0);
}

void ContextoProc::Devuelva(std::vector<std::string> columnas, std::vector<std::vector<std::string>> filas) {
  auto r = std::make_shared<ResultadoSql>();
  r->nombres = std::move(columnas);
  r->tipos.assign(r->nombres.size(), Tipo::De(Clase::Varchar, 255));
  for (const auto& f : filas) {
    for (std::size_t i = 0; i < r->nombres.size(); ++i) r->Agregue(i < f.size() ? f[i] : std::string());
    r->FinFila();
  }
  Devuelva(std::move(r));
}

ContextoProc::Consulta ContextoProc::Consulte(const std::string& sql) {
  Consulta res;
  auto& e = *sesion_.e_;
  e.info.base = base_;  // the procedure's database (restored when the procedure ends)
  auto tr = sesion_.Traduzca(sql);
  std::vector<std::shared_ptr<ResultadoSql>> capturados;
  auto* capturaPrevia = e.salida->captura;
  e.salida->captura = &capturados;
  sesion_cpp::Ejecutor ej(sesion_, e, *sesion_.servidor_);
  bool fallo = false;
  if (tr->error) {
    ej.Mensaje_(*tr->error);
    fallo = true;
  } else {
    ej.Corra(*tr, &variables_, base_, fallo);
  }
  e.salida->captura = capturaPrevia;
  res.ok = !fallo;
  res.filasAfectadas = e.rowcount;
  if (!capturados.empty()) res.resultado = capturados.front();
  if (fallo) fallo_ = sentenciaFallida_ = true;
  return res;
}

std::optional<std::vector<std::vector<std::string>>> ContextoProc::ConsulteAlmacenadas(const std::string& sql,
                                                                                     const Valor& valor) {
  return ConsulteAlmacenadas(sql, {valor});
}

std::optional<std::vector<std::vector<std::string>>> ContextoProc::ConsulteAlmacenadas(const std::string& sql,
                                                                                     std::initializer_list<Valor> valores) {
  sqlite3* db = sesion_.e_->db;
  // prepared once a connection (its text names no key: they are bound)
  sqlite3_stmt* st = nullptr;
  std::string error;
  try {
    st = sesion_.e_->Prepare(sql);
  } catch (const ErrorSql& e) {
    error = e.mensaje.texto;
  }
  std::optional<std::vector<std::vector<std::string>>> filas;
  int rc = SQLITE_ERROR;
  if (st) {
    int k = 0;
    for (const Valor& v : valores) sesion_cpp::VinculeValor(st, ++k, v);
    filas.emplace();
    const int columnas = sqlite3_column_count(st);
    while ((rc = sqlite3_step(st)) == SQLITE_ROW) {
      auto& f = filas->emplace_back();
      f.reserve(static_cast<std::size_t>(columnas));
      for (int i = 0; i < columnas; ++i) {
        const unsigned char* t = sqlite3_column_text(st, i);
        f.emplace_back(t ? reinterpret_cast<const char*>(t) : "");
      }
    }
    if (rc != SQLITE_DONE) error = sqlite3_errmsg(db);
    sqlite3_reset(st);
    sqlite3_clear_bindings(st);
  }
  if (rc == SQLITE_BUSY || rc == SQLITE_LOCKED) throw sesion_cpp::Ocupado{};
  if (rc == SQLITE_DONE) return filas;
  Mensaje(50000, 16, "The stand-in server could not read the stored rows: " + error);
  fallo_ = sentenciaFallida_ = true;
  return std::nullopt;
}

bool ContextoProc::DevuelvaConsulta(const std::string& sql) {
  auto& e = *sesion_.e_;
  e.info.base = base_;
  auto tr = sesion_.Traduzca(sql);
  sesion_cpp::Ejecutor ej(sesion_, e, *sesion_.servidor_);
  bool fallo = false;
  const std::size_t antes = e.salida->out->elementos.size();
  if (tr->error) {
    ej.Mensaje_(*tr->error);
    fallo = true;
  } else {
    ej.Corra(*tr, &variables_, base_, fallo);
  }
  if (e.salida->out->elementos.size() > antes) devolvio_ = true;
  if (fallo) fallo_ = sentenciaFallida_ = true;
  return !fallo;
}

bool ContextoProc::TermineConexion(int spid) { return sesion_.TermineOtra(spid); }

}  // namespace servidor
