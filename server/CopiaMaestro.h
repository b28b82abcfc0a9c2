// The copy of master's tables a connection reads while its transaction holds nothing of master.
// Read inside a transaction (rollback journal), master stays held to the transaction's end, and
// every other program's login, which writes its row among the processes, waits for it and fails;
// so such a statement reads a copy that the connection's second handle on master, in a
// transaction of its own, takes of the tables it reads just before it runs. The copy lives in an
// in-memory database of the connection (dialecto::kEsquemaCopiaMaestro): nothing of it is a file,
// nothing of it holds master.
#pragma once

#include <sqlite3.h>

#include <string>
#include <vector>

namespace servidor {

class CopiaMaestro {
 public:
  // Attaches the copy's database to `db` when it is not (outside a transaction: SQLite attaches
  // nothing inside one).
  static void Adjunte(sqlite3* db);
  // Copies `tablas` of master, read through `maestro` at one moment, into `db`'s copy, made again
  // when master's table changed. False when master could not be read (another program holds it).
  static bool Copie(sqlite3* db, sqlite3* maestro, const std::vector<std::string>& tablas);
};

}  // namespace servidor
