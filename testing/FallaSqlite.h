// Makes chosen writes of a stand-in database fail as a real server's constraint would: a SQLite
// trigger installed in the database's file beside the server (between its batches) raises the
// duplicate-key message 2601 for the rows the condition picks. The server drops every trigger it
// did not make, but this one is declared to it as a test's (ConsientaDisparadorDePrueba).
#pragma once

#include <string>

namespace pruebas {

// `evento`: "insert", "update" or "delete"; `cuando`: a SQLite condition on NEW or OLD.
void InstaleFallaSqlite(const std::string& carpeta, const std::string& base, const std::string& tabla,
                        const std::string& evento, const std::string& cuando = "1");
void QuiteFallaSqlite(const std::string& carpeta, const std::string& base);
// Makes the next `veces` reads of database `base`'s catalog by the server's watches fail, as a read
// the file refused would.
void FalleLecturaDeCatalogo(const std::string& base, int veces = 1);
// Runs SQLite text in the database's file beside the server, as a repair made outside it would.
void EjecuteEnArchivoSqlite(const std::string& carpeta, const std::string& base, const std::string& sql);

}  // namespace pruebas
