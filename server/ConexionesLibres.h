// The SQLite connections of a folder's closed sessions, kept for the next session to open: a new
// connection reads every database's schema (its tables and the watches' triggers) and attaches the
// folder's databases, which costs more than most requests; a kept one already holds them. A
// connection is kept only as a new one would start: no transaction, no statement but its own
// (ConexionPreparada.h, reset), its temp database empty (the table of the rules' keys and the
// catalog of #tables stay, emptied), no hook pointing into the session that closed it. One is
// handed out again only while every file it holds is still the folder's (not deleted, renamed or replaced since); SQLite reads
// a schema changed by another connection again as it would on any open connection. A process
// forked from this one never takes the connections it inherited (SQLite's locks are a process's).
#pragma once

#include <sqlite3.h>

#include <cstddef>
#include <memory>
#include <mutex>
#include <set>
#include <string>
#include <vector>

#include "server/ConexionPreparada.h"

namespace servidor {

class ConexionesLibres {
 public:
  ConexionesLibres() = default;
  ConexionesLibres(const ConexionesLibres&) = delete;
  ConexionesLibres& operator=(const ConexionesLibres&) = delete;
  ~ConexionesLibres();

  // A kept connection and the databases attached to it (`adjuntas`, filled), or null when none is
  // left whose files still stand; `preparada`, when given, receives what it kept (null if none).
  sqlite3* Tome(std::set<std::string>& adjuntas, std::unique_ptr<ConexionPreparada>* preparada = nullptr);
  // The connection of a session that closed, with what it keeps for the next (`preparada`, reset):
  // kept when it can start another as a new one would, else closed.
  void Devuelva(sqlite3* db, const std::set<std::string>& adjuntas,
                std::unique_ptr<ConexionPreparada> preparada = nullptr);

  static constexpr std::size_t kMaximo = 4;  // kept at most; the others are closed

 private:
  struct Libre {
    sqlite3* db;
    std::set<std::string> adjuntas;
    std::unique_ptr<ConexionPreparada> preparada;
    long proceso;  // the process that opened it
  };
  std::mutex mutex_;
  std::vector<Libre> libres_;
};

}  // namespace servidor
