// What a SQLite connection keeps from one session to the next (ConexionesLibres.h). Its functions
// and the watches' hooks are defined once a connection, since defining a function again or
// setting another authorizer expires every statement prepared on it; they find the session that
// holds the connection through `ranura`, and the watches' part of a session is reset when it lets
// the connection go. The statements the sessions prepare stay prepared with the connection: the
// server's SQL names no session (what it asks of the session, it asks of the functions), and a
// statement is prepared again by SQLite when a schema it reads changed. They are finalized when
// the connection is closed.
#pragma once

#include <sqlite3.h>

#include <array>
#include <cstddef>
#include <functional>
#include <set>
#include <string>
#include <string_view>
#include <unordered_map>

#include "server/Funciones.h"
#include "server/VigiasReglas.h"

namespace servidor {

class ConexionPreparada {
 public:
  // Defines the functions and the watches' hooks on `db`, a connection just opened.
  explicit ConexionPreparada(sqlite3* db);
  ConexionPreparada(const ConexionPreparada&) = delete;
  ConexionPreparada& operator=(const ConexionPreparada&) = delete;
  ~ConexionPreparada();  // finalizes its statements

  // Remembers the texts sent, in fixed memory (a slot per hash, the newest wins), so that a
  // cache keeps a text only from its second sending: a statement whose literal changes every
  // time (a page key) would otherwise fill the connection's caches with texts never sent again.
  class VistosAntes {
   public:
    // True when `texto` came before (and its slot was not taken since); it is remembered now.
    bool Vuelve(std::string_view texto) {
      const std::size_t h = std::hash<std::string_view>{}(texto);
      std::size_t& lugar = hashes_[h % hashes_.size()];
      const bool vuelve = lugar == h;
      lugar = h;
      return vuelve;
    }

   private:
    std::array<std::size_t, 4096> hashes_{};
  };

  RanuraSesion ranura;  // the session that holds the connection, none while it is kept
  VigiasReglas vigias;
  std::unordered_map<std::string, sqlite3_stmt*> sentencias;  // SQL text -> its statement
  VistosAntes vistas;  // the texts prepared, kept from their second preparation

  // Whether every statement of the connection is one of its own, none running.
  bool SoloLasPropias() const;
  // The session lets the connection go: its statements are reset and nothing of it stays.
  void Desocupe();

 private:
  sqlite3* db_;
};

}  // namespace servidor
