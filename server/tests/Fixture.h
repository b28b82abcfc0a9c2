// A small fixture: a fresh data folder with the databases the programs use, a few tables of
// each, demo rows, test procedures, and the clock fixed at 2024-03-05 14:07:09.123.
#pragma once

#include <memory>
#include <string>

#include "server/Servidor.h"

namespace pruebas_servidor {

// Creates the folder (under the test temp dir, named after `nombre`) and loads the fixture.
std::shared_ptr<servidor::Servidor> CreeServidorFixture(const std::string& nombre);

// The first result set with columns of a batch, or null.
const servidor::ResultadoSql* Primero(const servidor::SalidaLote& s);

}  // namespace pruebas_servidor
