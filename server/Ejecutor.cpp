// The executor of statements (Ejecutor.h).
#include "server/Ejecutor.h"

#include <sqlite3.h>

#include <charconv>
#include <cstring>
#include <utility>

#include "server/Funciones.h"
#include "server/Procedimientos.h"
#include "server/Regreso.h"
#include "server/dialect/Lexico.h"
#include "server/dialect/NumeroExacto.h"

namespace servidor::sesion_cpp {

using dialecto::KSentencia;
using dialecto::SentenciaCompilada;

// The savepoint around a procedure written in C++: one that raised an error leaves none of its
// writes, as a real procedure that checks @@error and rolls back. A procedure that ended or left
// open a transaction itself moved the savepoints around it: its own commit or rollback stands.
class PuntoProcedimiento {
 public:
  PuntoProcedimiento(Sesion::Estado& e, bool activo)
      : e_(e), trancount_(e.tran.trancount), nombre_("tsql_proc" + std::to_string(e.curso.profundidad)),
        activo_(activo && e.tran.enTransaccion) {
    if (activo_) e_.Ejecute(("SAVEPOINT " + nombre_).c_str());
  }
  void Termine(bool deshaga) {
    if (!activo_) return;
    activo_ = false;
    if (e_.tran.trancount != trancount_) return;
    if (deshaga) {
      e_.Ejecute(("ROLLBACK TO " + nombre_).c_str());
      e_.catalogo->Limpie();
      e_.cache.clear();
    }
    e_.Ejecute(("RELEASE " + nombre_).c_str());
  }
  // Undoes the procedure's writes now, the savepoint kept; false when they cannot be undone.
  bool Deshaga() {
    if (!activo_ || e_.tran.trancount != trancount_) return false;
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

long long Ejecutor::Global(const std::string& n) const {
  if (n == "@@rowcount") return e_.rowcount;
  if (n == "@@error") return e_.ultimoError;
  if (n == "@@spid") return s_.Spid();
  if (n == "@@trancount") return e_.tran.trancount;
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
  sqlite3_stmt* st = e_.Prepare(e_.Sql(sc));
  Vincule(st, sc, vars);
  const int rc = sqlite3_step(st);
  if (rc != SQLITE_ROW) {
    TermineSentencia(st, rc, sc, false);
    return false;
  }
  CursorSql& c = e_.lectura.cursor;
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
  e_.lectura.sentencia.k = sc.k;
  e_.lectura.sentencia.base = sc.base;
  e_.lectura.sentencia.objeto = sc.objeto;
  e_.lectura.abierto = true;
  Elemento el;
  el.mensajes = std::move(e_.curso.salida->pendientes);
  e_.curso.salida->pendientes.clear();
  el.flujo = true;
  e_.curso.salida->out->elementos.push_back(std::move(el));
  return true;
}

// begin tran / commit / rollback / save tran. The outermost begin takes a savepoint: commit
// releases it (the batch's end makes it last), rollback goes back to it.
void Ejecutor::Transaccion(const SentenciaCompilada& sc) {
  switch (sc.k) {
    case KSentencia::IniciarTran:
      if (e_.tran.trancount == 0) {
        e_.Ejecute("SAVEPOINT tsql_tran");
        e_.tran.puntos.clear();
        e_.tran.nombreTran = sc.objeto;
      }
      ++e_.tran.trancount;
      return;
    case KSentencia::ConfirmeTran:
      if (e_.tran.trancount == 0)
        throw ErrorSql(Mensaje(3902, 16, "The COMMIT TRANSACTION request has no corresponding BEGIN TRANSACTION."));
      if (--e_.tran.trancount == 0) {
        e_.Ejecute("RELEASE tsql_tran");
        e_.tran.puntos.clear();
        e_.tran.puntoLote = false;  // it was inside the transaction's savepoint
      }
      return;
    case KSentencia::GuardeTran:
      if (e_.tran.trancount == 0)
        throw ErrorSql(Mensaje(628, 16, "Cannot issue SAVE TRANSACTION when there is no active transaction."));
      e_.Ejecute(("SAVEPOINT \"u_" + sc.objeto + "\"").c_str());
      e_.tran.puntos.push_back(sc.objeto);
      return;
    default:
      break;
  }
  if (!sc.objeto.empty()) {
    auto it = std::find(e_.tran.puntos.rbegin(), e_.tran.puntos.rend(), sc.objeto);
    if (it != e_.tran.puntos.rend()) {
      e_.Ejecute(("ROLLBACK TO \"u_" + sc.objeto + "\"").c_str());
      e_.tran.puntos.erase(it.base(), e_.tran.puntos.end());  // later savepoints are gone; this one stays
      e_.catalogo->Limpie();
      e_.cache.clear();
      return;
    }
    if (e_.tran.trancount == 0 || sc.objeto != e_.tran.nombreTran)
      throw ErrorSql(Mensaje(6401, 16, "Cannot roll back " + sc.objeto +
                                           ". No transaction or savepoint of that name was found."));
  }
  if (e_.tran.trancount == 0)
    throw ErrorSql(Mensaje(3903, 16, "The ROLLBACK TRANSACTION request has no corresponding BEGIN TRANSACTION."));
  e_.DeshagaTransaccion();
}

std::shared_ptr<ResultadoSql> Ejecutor::Consulta(const SentenciaCompilada& sc, std::map<std::string, Valor>* vars) {
  sqlite3_stmt* st = e_.Prepare(e_.Sql(sc));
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
    sqlite3_stmt* st = e_.Prepare(limitado ? sc.sqlLimitado + std::to_string(e_.limiteFilas) + ")" : e_.Sql(sc));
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
        e_.curso.salida->Resultado(nullptr, true, e_.curso.profundidad);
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
    if (e_.lectura.abierto && e_.curso.profundidad == 0) return;  // the client reads its rows first
  }
  m.terminada = true;
}

// Assigns the last row of a select to variables (select @x = ..., set @x = ..., declare ... = ...).
void Ejecutor::Asigne(const SentenciaCompilada& sc, std::map<std::string, Valor>* vars) {
  sqlite3_stmt* st = e_.Prepare(e_.Sql(sc));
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

bool Ejecutor::Sentencia(const SentenciaCompilada& sc, std::map<std::string, Valor>* vars, bool& fallo) {
  const bool punto = sc.escribe && sc.k != KSentencia::Exec && e_.tran.enTransaccion;
  const std::string nombrePunto = "p" + std::to_string(e_.curso.profundidad);
  // a call that may only read leaves its database to the statements that write it
  // (a kill writes master apart from the transaction)
  if (sc.escribe && sc.k != KSentencia::Mate && !(sc.k == KSentencia::Exec && e_.lote.turnoAlEscribir))
    e_.AsegureEscritura(sc.base);
  // a client's statement that writes is checked by the rules of the data when it ends
  const bool vigilada = punto && e_.curso.profundidad == 0 && !e_.carga;
  if (vigilada) reglas_.AsegureVigias(sc.base);
  if (punto) e_.Ejecute(("SAVEPOINT " + nombrePunto).c_str());
  RevisionReglas::Vigilancia vigilancia(*e_.vigias, vigilada);
  SentenciaEnCurso enCurso(e_.info);
  long error = 0;  // @@error after this statement (exec sets it from the procedure)
  try {
    switch (sc.k) {
      case KSentencia::Select: {
        if (!sc.variablesDestino.empty()) {
          Asigne(sc, vars);
          e_.curso.salida->Resultado(nullptr, false, e_.curso.profundidad);
          break;
        }
        if (Transmite() && AbraCursor(sc, vars)) {
          if (e_.lote.descarte) e_.CierreCursor(true);  // the client cancelled: run through unread
          break;
        }
        auto r = Consulta(sc, vars);
        e_.rowcount = static_cast<long>(r->Filas());
        e_.curso.salida->Resultado(std::move(r), false, e_.curso.profundidad);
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
        if (vigilada && reglas_.Tocadas())
          if (auto rehuso = reglas_.Revise(e_.info.base, "", [&] {
                e_.Ejecute(("ROLLBACK TO " + nombrePunto).c_str());
                if (sc.ddl) e_.catalogo->Limpie(), e_.cache.clear();
              }))
            throw ErrorSql(std::move(*rehuso));
        e_.curso.salida->Resultado(nullptr, false, e_.curso.profundidad);
        break;
      case KSentencia::Use:
        if (!e_.catalogo->ExisteBase(sc.objeto)) throw ErrorSql(MensajeBaseNoExiste(sc.objeto));
        e_.info.base = sc.objeto;
        e_.rowcount = 0;
        e_.curso.salida->Resultado(nullptr, false, e_.curso.profundidad);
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
          if (e_.curso.ctx && m.severidad > 10) e_.curso.ctx->Mensaje(m.numero, m.severidad, m.texto, m.estado, m.linea);
          else Mensaje_(m);
        } else {
          const int spid = std::atoi(std::string(r->Valor(0, 0)).c_str());
          if (!e_.curso.ctx && spid == s_.Spid()) throw ErrorSql(Mensaje(6104, 16, "Cannot use KILL to kill your own process."));
          if (!s_.TermineOtra(spid))
            throw ErrorSql(Mensaje(6106, 16, "Process ID " + std::to_string(spid) + " is not an active process ID."));
        }
        e_.curso.salida->Resultado(nullptr, fallo, e_.curso.profundidad);
        break;
      }
      case KSentencia::Retorne:
        if (punto) e_.Ejecute(("RELEASE " + nombrePunto).c_str());
        e_.ultimoError = 0;
        e_.curso.salida->Resultado(nullptr, false, e_.curso.profundidad);
        return false;
      case KSentencia::CrearBase:
        if (!srv_.ExisteBaseDatos(sc.objeto))
          throw ErrorSql(Mensaje(226, 16, "CREATE DATABASE statement not allowed within multi-statement batch."));
        e_.curso.salida->Resultado(nullptr, false, e_.curso.profundidad);
        break;
      case KSentencia::Nada:  // a set option
        if (sesion_cpp::FormatoFechaValido(sc.formatoFecha)) e_.formatoFecha = sc.formatoFecha;
        e_.rowcount = 0;
        e_.curso.salida->Resultado(nullptr, false, e_.curso.profundidad);
        break;
      case KSentencia::IniciarTran:
      case KSentencia::ConfirmeTran:
      case KSentencia::DeshagaTran:
      case KSentencia::GuardeTran:
        Transaccion(sc);
        if (sc.k == KSentencia::IniciarTran || sc.k == KSentencia::ConfirmeTran) e_.rowcount = 0;
        e_.curso.salida->Resultado(nullptr, false, e_.curso.profundidad);
        break;
      case KSentencia::FilasMaximas: {
        auto r = Consulta(sc, vars);
        const long n = r->Filas() ? std::atol(std::string(r->Valor(0, 0)).c_str()) : 0;
        e_.limiteFilas = n > 0 ? n : 0;
        e_.rowcount = 0;
        e_.curso.salida->Resultado(nullptr, false, e_.curso.profundidad);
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
    if (e_.curso.ctx && fallo) e_.curso.ctx->error_ = m.numero;
    if (e_.curso.ctx && fallo) e_.curso.ctx->Mensaje(0, -1, "");  // marks the procedure failed
    e_.curso.salida->Resultado(nullptr, fallo, e_.curso.profundidad);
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
  const bool delCliente = e_.curso.profundidad == 0;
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
  const std::size_t elementos = e_.curso.salida->out->elementos.size();
  const std::size_t capturados = e_.curso.salida->captura ? e_.curso.salida->captura->size() : 0;
  // the client's call is watched whole; a procedure in C++ leaves nothing when it fails
  const bool vigilada = delCliente && !e_.carga;
  if (vigilada) reglas_.AsegureVigias();
  PuntoProcedimiento punto(e_, !p->enTexto || delCliente);
  bool corrio = false;
  const auto deshaga = [&] {
    if (!punto.Deshaga() && e_.tran.trancount > 0) e_.DeshagaTransaccion();
  };
  RevisionReglas::Vigilancia vigilancia(*e_.vigias, vigilada);
  {
    Regreso regreso(e_, &ctx);
    bool revisada = false;  // the rules saw its writes
    // a write nobody could check (the check or the procedure stopped by an error) is not kept
    const auto sinRevisar = [&] {
      if (vigilada && reglas_.Tocadas() && !revisada) deshaga();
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
        if (vigilada && reglas_.Tocadas() && (p->enTexto || !ctx.fallo_))
          if (const auto rehuso = reglas_.Revise(p->base, p->nombre, deshaga)) {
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
    e_.curso.salida->Retire(elementos, capturados, ctx.respuestasFallo_);
    ctx.devolvio_ = !ctx.respuestasFallo_.empty();
  }
  fallo = ctx.fallo_;
  e_.ultimoError = ctx.fallo_ ? (ctx.error_ ? ctx.error_ : 50000) : 0;
  if (!ctx.devolvio_ || ctx.fallo_) e_.curso.salida->Resultado(nullptr, ctx.fallo_, e_.curso.profundidad);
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

}  // namespace servidor::sesion_cpp
