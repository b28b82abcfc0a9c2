// The SQLite functions and the collation the emitted SQL calls (tsql_*, COLLATE TSQL), and the
// clock behind getdate(). Registered on every connection the engine opens. A function that
// meets a value it cannot convert fails with a text "TSQL|number|severity|message" that the
// engine turns into that server message.
#pragma once

#include <functional>
#include <memory>
#include <string>

#include <sqlite3.h>

#include "server/IdentidadLogin.h"
#include "server/dialect/Tipos.h"

namespace servidor {

// What tsql_sesion('login' | 'suid' | 'db' | 'host' | 'app') answers ('sello': the login as rows
// are stamped with it, upper(trim(login))); 'programas' (1 when the login is a user of a
// registered company, IdentidadLogin::DeLosProgramas, else 0), 'administrador' (1 for the
// administrator, 0 for any other, null when unread) and 'empresa' (its company) are
// asked of the connection's identity (`identidad`, kept as long as the tables it was read from
// stand as they were: a change of them tells at once).
struct InfoSesion {
  std::string login;
  long suid = 0;
  std::string base;
  std::string estacion;
  std::string aplicacion;
  // Whether a user's rows are the session's own: its login's, or those of a user whose own
  // connection the same program holds open (unset: only the login's).
  std::function<bool(const std::string&)> ingresoDelPrograma;
  // Who the login is; null when the tables could not be read (unset: nobody can tell).
  std::function<std::shared_ptr<const IdentidadLogin>()> identidad;

  // What a statement asks of every row it writes, kept while it runs (SentenciaEnCurso): the
  // login's identity, dropped as soon as the statement writes a table it is read from
  // (OlvideIdentidad), and getdate(), one time for the whole statement as the real server gives.
  struct DeLaSentencia {
    int abiertas = 0;  // statements running, one within another (a procedure's)
    std::shared_ptr<const IdentidadLogin> identidad;
    std::string ahora;  // getdate() as it answers it; empty until asked
  };
  DeLaSentencia sentencia;
  void OlvideIdentidad() { sentencia.identidad.reset(); }
};

// A statement's run: what it keeps (InfoSesion::DeLaSentencia) is asked anew when it starts and
// when it ends, so a statement within it (a procedure's) keeps its own.
class SentenciaEnCurso {
 public:
  explicit SentenciaEnCurso(InfoSesion& info) : s_(info.sentencia) { ++s_.abiertas, Olvide(); }
  ~SentenciaEnCurso() { --s_.abiertas, Olvide(); }
  SentenciaEnCurso(const SentenciaEnCurso&) = delete;
  SentenciaEnCurso& operator=(const SentenciaEnCurso&) = delete;

 private:
  void Olvide() { s_.identidad.reset(), s_.ahora.clear(); }
  InfoSesion::DeLaSentencia& s_;
};

// Where a connection's functions find the session that holds it: they are defined once a
// connection (defining one again expires every statement prepared on it), and a connection kept
// for the next session (ConexionPreparada.h) points its slot at each session in turn.
struct RanuraSesion {
  InfoSesion* info = nullptr;
};

void RegistreFunciones(sqlite3* db, RanuraSesion* ranura);

// getdate(): the machine's local time, or what a test set.
FechaHora Ahora();
void FijeReloj(std::function<FechaHora()> reloj);  // empty: the real clock again
// A clock that reads `inicio` now and runs on as the real one does (tests on dated data).
void FijeRelojDesde(const FechaHora& inicio);

// A connection's wait for another's lock: `milisegundos`, at most what a test capped waits at.
void FijeEsperaOcupada(sqlite3* db, int milisegundos);
// That wait: `milisegundos`, at most the cap.
int EsperaConTope(int milisegundos);
// Tests that run into a lock on purpose cap every wait at a few milliseconds; 0: no cap.
void FijeEsperaMaxima(int milisegundos);
// The cap while it lives: the waits set meanwhile (connections opened, time-outs set) keep it.
class EsperaMaxima {
 public:
  explicit EsperaMaxima(int milisegundos) { FijeEsperaMaxima(milisegundos); }
  ~EsperaMaxima() { FijeEsperaMaxima(0); }
  EsperaMaxima(const EsperaMaxima&) = delete;
  EsperaMaxima& operator=(const EsperaMaxima&) = delete;
};

// The databases' synchronous pragma: "NORMAL", or "OFF" when the environment variable
// VORTA_PRUEBAS_SIN_SYNC is set (the tests' folders skip the disk sync of each commit; a killed
// program still leaves nothing half written).
const char* Sincronia();

// A new row-version value: strictly increasing within the machine's writers.
long long NuevoTimestamp();

}  // namespace servidor
