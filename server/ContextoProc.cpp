// What a procedure sees while it runs (ContextoProc, Servidor.h): its arguments, and the
// statements it runs in the session through the executor.
#include <sqlite3.h>

#include "server/Ejecutor.h"
#include "server/Funciones.h"
#include "server/Procedimientos.h"
#include "server/Regreso.h"
#include "server/dialect/Lexico.h"

namespace servidor {

using dialecto::SentenciaCompilada;

// Looks the name up in lower case, the form under which Ejecutor::Proc stores the arguments. An
// unknown name gives a shared null value, not an error.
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
  // Severity 10 only queues its message; 11 also marks the procedure failed and sets the number
  // that Ejecutor::Proc leaves in @@error.
  if (severidad > 10) {
    fallo_ = true;
    error_ = numero;
    // True when this error follows a failed statement: Devuelva then lets the procedure's rows
    // through as its own answer to the failure.
    rehusoTrasFallo_ = sentenciaFallida_;
  }
  sesion_.e_->curso.salida->pendientes.push_back(std::move(m));
}

void ContextoProc::Devuelva(std::shared_ptr<ResultadoSql> r) {
  if (sentenciaFallida_ && !rehusoTrasFallo_) return;  // a success row would not be the truth
  // The address is noted before r is moved away; Ejecutor::Proc passes this list to Retire when it
  // withdraws the answers of a failed call.
  if (sentenciaFallida_) respuestasFallo_.push_back(r.get());
  devolvio_ = true;
  sesion_.e_->curso.salida->Resultado(std::move(r), false, 0);
}

void ContextoProc::Devuelva(std::vector<std::string> columnas, std::vector<std::vector<std::string>> filas) {
  auto r = std::make_shared<ResultadoSql>();
  r->nombres = std::move(columnas);
  r->tipos.assign(r->nombres.size(), Tipo::De(Clase::Varchar, 255));
  for (const auto& f : filas) {
    // A row is fitted to the columns: with three columns, a row of two values gets an empty third,
    // and a row of four loses its last.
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
  // A procedure may run inside another one's query, so the outer capture is remembered and put
  // back after the run.
  auto* capturaPrevia = e.curso.salida->captura;
  e.curso.salida->captura = &capturados;
  sesion_cpp::Ejecutor ej(sesion_, e, *sesion_.servidor_);
  bool fallo = false;
  if (tr->error) {
    ej.Mensaje_(*tr->error);
    fallo = true;
  } else {
    // The SQL runs on the procedure's own variables, so it reads the parameters by name and what
    // it assigns stays visible to Arg.
    ej.Corra(*tr, &variables_, base_, fallo);
  }
  e.curso.salida->captura = capturaPrevia;
  res.ok = !fallo;
  res.filasAfectadas = e.rowcount;
  // Just the first result set is handed over; with none, resultado stays as Consulta starts it.
  if (!capturados.empty()) res.resultado = capturados.front();
  if (fallo) fallo_ = sentenciaFallida_ = true;
  return res;
}

std::optional<std::vector<std::vector<std::string>>> ContextoProc::ConsulteAlmacenadas(const std::string& sql,
                                                                                     const Valor& valor) {
  return ConsulteAlmacenadas(sql, {valor});
}

// Runs the SQL on SQLite as it is, without Traduzca, binding the values in order from parameter 1.
// An empty list means no row matched; nullopt means the read failed.
std::optional<std::vector<std::vector<std::string>>> ContextoProc::ConsulteAlmacenadas(const std::string& sql,
                                                                                     std::initializer_list<Valor> valores) {
  sqlite3* db = sesion_.e_->db;
  // prepared once a connection (its text names no key: they are bound)
  sqlite3_stmt* st = nullptr;
  std::string error;
  try {
    st = sesion_.e_->Prepare(sql);
  } catch (const ErrorSql& e) {
    // With st still null, rc stays SQLITE_ERROR and this text reaches the message below.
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
        // A stored null comes out as empty text, so callers cannot tell the two apart.
        f.emplace_back(t ? reinterpret_cast<const char*>(t) : "");
      }
    }
    if (rc != SQLITE_DONE) error = sqlite3_errmsg(db);
    sqlite3_reset(st);
    sqlite3_clear_bindings(st);
  }
  // Thrown only after the reset above, so the statement is not left running; Ejecutor::Proc passes
  // it on instead of turning it into a message.
  if (rc == SQLITE_BUSY || rc == SQLITE_LOCKED) throw sesion_cpp::Ocupado{};
  if (rc == SQLITE_DONE) return filas;
  Mensaje(50000, 16, "The stand-in server could not read the stored rows: " + error);
  // Set after the message, so on a first failure rehusoTrasFallo_ stays false and Devuelva holds
  // back later rows.
  fallo_ = sentenciaFallida_ = true;
  return std::nullopt;
}

bool ContextoProc::DevuelvaConsulta(const std::string& sql) {
  auto& e = *sesion_.e_;
  e.info.base = base_;
  auto tr = sesion_.Traduzca(sql);
  sesion_cpp::Ejecutor ej(sesion_, e, *sesion_.servidor_);
  bool fallo = false;
  const std::size_t antes = e.curso.salida->out->elementos.size();
  if (tr->error) {
    ej.Mensaje_(*tr->error);
    fallo = true;
  } else {
    ej.Corra(*tr, &variables_, base_, fallo);
  }
  // Output that grew, say from 2 elements to 3, counts as the procedure's answer.
  if (e.curso.salida->out->elementos.size() > antes) devolvio_ = true;
  if (fallo) fallo_ = sentenciaFallida_ = true;
  return !fallo;
}

bool ContextoProc::TermineConexion(int spid) { return sesion_.TermineOtra(spid); }

}  // namespace servidor
