// The watches of the rules of the data (RegistreRegla, Servidor.h) on one connection: temporary
// triggers on the watched tables that, while a client's statement that writes runs, record in the
// connection's temp table `tsql_tocadas` the keys its writes touch. Temporary objects are the
// connection's own and are undone with a rolled-back transaction or a dropped table, so they are
// made again whenever fewer stand than were made.
#pragma once

#include <sqlite3.h>

#include <functional>
#include <string>
#include <vector>

#include "server/Servidor.h"

namespace servidor {

class VigiasReglas {
 public:
  // Registers the function the triggers ask (tsql_vigilando) on the connection.
  void Conecte(sqlite3* db);
  // Makes the triggers of every rule when the schema or the rules changed or some were undone.
  // `esquema` gives the SQLite schema of a database, empty when it is not attached.
  void Asegure(sqlite3* db, long long versionEsquema, const std::function<std::string(const std::string&)>& esquema);
  // The keys of a rule recorded so far, in order; they are taken: a later write records them anew.
  static std::vector<std::vector<std::string>> Tocadas(sqlite3* db, const ReglaDatos& regla);
  // Forgets the keys recorded (all checked).
  static void Olvide(sqlite3* db);

  int vigilando = 0;     // a client's statement that writes runs: its writes are recorded
  bool tocado = false;   // a watched table was written since the last check

 private:
  long long version_ = -2;
  long generacion_ = -1;
  int puestas_ = 0;  // objects made: the triggers and the table
  int Presentes(sqlite3* db) const;
};

}  // namespace servidor
