// A session's state (Sesion::Estado) and what it is made of: its translations, the batch it runs,
// the stops that end a batch. Private to the engine: Sesion, Ejecutor, RevisionReglas, ContextoProc
// and CursorSql share it; procedures never see it.
#pragma once

#include <sqlite3.h>

#include <array>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <set>
#include <string>
#include <unordered_map>
#include <utility>
#include <vector>

#include "server/CatalogoSqlite.h"
#include "server/ConexionPreparada.h"
#include "server/CopiaMaestro.h"
#include "server/Servidor.h"
#include "server/TurnoEscritura.h"
#include "server/VigiasReglas.h"
#include "server/dialect/Emisor.h"

namespace servidor {

namespace sesion_cpp {

struct Ocupado {};
struct FalloEscritura {};
// The loop limit stopped the batch, at any depth of procedures.
struct LoteDetenido {
  MensajeSql mensaje;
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
void Formatee(sqlite3_stmt* st, int i, int ty, const Tipo& t, std::string& buf);
bool FormatoFechaValido(const std::string& f);
MensajeSql Mensaje(long n, int sev, std::string texto);
MensajeSql MensajeDeSqlite(sqlite3* db, int rc, const dialecto::SentenciaCompilada& sc);

}  // namespace sesion_cpp

struct Sesion::Traduccion {
  std::shared_ptr<dialecto::Lote> lote;
  std::vector<dialecto::SentenciaCompilada> sentencias;  // the flattened program (if/while become jumps)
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

namespace sesion_cpp {
// The open transaction of a connection: the SQLite one (begun by a batch, kept while
// @@trancount > 0) and the client's begin tran / save tran inside it. Undone whole by
// DeshagaTodo; its savepoints end with commit and rollback, the SQLite transaction's fields
// with a batch that leaves none open.
struct EstadoTransaccion {
  bool enTransaccion = false;  // a SQLite transaction is open (a batch runs, or @@trancount > 0)
  // begin tran / save tran: the open transaction's nesting and the savepoints it named
  int trancount = 0;
  std::vector<std::string> puntos;
  std::string nombreTran;
  bool puntoLote = false;  // the savepoint a batch takes inside a transaction still stands
  std::set<std::string> bloqueadas;  // databases this transaction holds for writing
  // Rules' keys checked again as it commits (ReglaDatos::alConfirmar): the rule's name and the key.
  std::set<std::pair<std::string, std::string>> alConfirmar;
};
}  // namespace sesion_cpp

// Where the running batch stands: the results its statements add to, the procedure it runs in
// (none at the batch's own level) and how deep in procedures that is.
struct Curso {
  sesion_cpp::Constructor* salida = nullptr;
  ContextoProc* ctx = nullptr;
  int profundidad = 0;
};

// The select the client reads row by row: opened by a top-level select of the running batch,
// closed when it is read to its end, cancelled or left behind by the batch going on.
struct SelectAbierto {
  CursorSql cursor;
  bool abierto = false;
  dialecto::SentenciaCompilada sentencia;  // what a failed step of the cursor is reported as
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
      if (e.tran.trancount == 0) e.turno->Suelte();
    }
    bool Tome() { return !e.lote.conTurno || e.TomeTurno(EsperaConTope(e.espera)); }
  };
  // A folder that cannot be written has no turn to take: its writes fail as such (10025).
  bool TomeTurno(int milisegundos) { return turno->Tome(milisegundos) || (soloLectura && turno->Roto()); }
  // What the login writes by statement, read again with its identity (a profile or system turned
  // off grants nothing from the next request on); the identity it was read from; a count that
  // changes with what it grants, which the kept translations are keyed by.
  std::optional<dialecto::Escritor> escritor;
  std::shared_ptr<const IdentidadLogin> escritorDe;
  unsigned versionEscritor = 0;
  IdentidadConexion identidades;  // who the login and the users it names are, read once
  std::unique_ptr<sesion_cpp::CatalogoSqlite> catalogo;
  std::unordered_map<std::string, std::shared_ptr<const Traduccion>> cache;
  ConexionPreparada::VistosAntes lotesVistos;
  // Statements prepared for a text sent once: finalized eight such preparations later (a
  // statement is done with before its batch goes on, the open cursor's when it is closed).
  std::array<sqlite3_stmt*, 8> efimeras{};
  std::size_t proximaEfimera = 0;
  std::set<std::string> adjuntas;
  Curso curso;
  sesion_cpp::EstadoTransaccion tran;  // the open transaction, undone or ended with it
  LoteActivo lote;
  SelectAbierto lectura;

  // The SQL of `sc` to run now: a statement that reads master while the connection's transaction
  // holds nothing of master reads the copy of its tables (CopiaMaestro), taken just before; when
  // no copy could be taken it reads master itself.
  const std::string& Sql(const dialecto::SentenciaCompilada& sc) {
    if (sc.sqlCopiaMaestro.empty() || sqlite3_txn_state(db, "main") != SQLITE_TXN_NONE) return sc.sql;
    return CopiaMaestro::Copie(db, control, sc.maestras) ? sc.sqlCopiaMaestro : sc.sql;
  }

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
    if (base.empty() || tran.bloqueadas.count(base) || !catalogo->ExisteBase(base)) return;
    if (lote.turnoAlEscribir && !turno->Tomado()) {
      if (!TomeTurno(0)) {
        sinTurno = true;
        throw sesion_cpp::Ocupado{};
      }
      lote.turnoAlEscribir = false;
    }
    Ejecute(("DELETE FROM \"" + catalogo->Esquema(base) + "\".\"_tsql_columnas\" WHERE 0").c_str());
    tran.bloqueadas.insert(base);
  }

  // Ends the open SQLite transaction, undoing it; the transaction of the session ends with it.
  void DeshagaTodo() {
    CierreCursor(false);
    if (tran.enTransaccion) sqlite3_exec(db, "ROLLBACK", nullptr, nullptr, nullptr);
    tran.enTransaccion = false;
    tran.trancount = 0;
    tran.puntos.clear();
    tran.puntoLote = false;
    tran.bloqueadas.clear();
    tran.alConfirmar.clear();
    catalogo->Limpie();
    cache.clear();
  }

  // Undoes what the running batch did. Inside a transaction begun by an earlier batch the
  // transaction stays as it was before the batch when `conservar` (a busy database: the batch
  // may run again); otherwise it is undone whole.
  void DeshagaLote(bool conservar) {
    CierreCursor(false);
    if (!lote.corriendo) return;  // it stopped before it began: nothing of it to undo
    if (!lote.comenzo && conservar && tran.puntoLote && tran.enTransaccion) {
      sqlite3_exec(db, "ROLLBACK TO tsql_lote; RELEASE tsql_lote", nullptr, nullptr, nullptr);
      tran.puntoLote = false;
      tran.trancount = lote.trancountAntes;
      tran.puntos = lote.puntosAntes;
      catalogo->Limpie();
      cache.clear();
      return;
    }
    DeshagaTodo();
  }

  // Undoes the open transaction since its outermost begin tran (what ran before it stays).
  void DeshagaTransaccion() {
    Ejecute("ROLLBACK TO tsql_tran; RELEASE tsql_tran");
    tran.trancount = 0;
    tran.puntos.clear();
    tran.puntoLote = false;  // it was inside the transaction's savepoint
    catalogo->Limpie();
    cache.clear();
  }

  // Finishes the select being read: `drene` steps through its other rows (@@rowcount counts
  // every row, as the server sends them all); otherwise it just stops.
  void CierreCursor(bool drene) {
    if (!lectura.abierto) return;
    lectura.abierto = false;
    CursorSql& cursor = lectura.cursor;
    if (drene && !cursor.fin_) {
      if (cursor.pendiente_) {
        cursor.pendiente_ = false;
        ++cursor.leidas_;
      }
      int rc;
      while ((rc = sqlite3_step(cursor.st_)) == SQLITE_ROW) ++cursor.leidas_;
      if (rc != SQLITE_DONE && curso.salida) curso.salida->pendientes.push_back(sesion_cpp::MensajeDeSqlite(db, rc, lectura.sentencia));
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

namespace sesion_cpp {
// What the translation of a statement depends on of who runs it (Sesion.cpp).
bool Privilegiada(const Sesion::Estado& e);
bool SinRedondeo(const Sesion::Estado& e);
const dialecto::Escritor& Escritor(Sesion& s, Sesion::Estado& e);
bool CreaObjetos(const Sesion& s, const Sesion::Estado& e);
}  // namespace sesion_cpp

}  // namespace servidor
