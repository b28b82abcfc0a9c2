// Column values as db-library hands them over (type code and raw bytes) turned into the one
// text form of Conexion.h. Done here by hand, never through dbconvert, so that no locale file
// or default date format of FreeTDS can change what the screens read. Pure functions, so they
// are tested without a server.
#pragma once

#include <cstdint>
#include <optional>
#include <string>

namespace plataforma::ValoresFreeTDS {

// Text of a value of db-library type `tipo` (SYBCHAR, SYBNUMERIC, ...) whose bytes are `datos`
// (`largo` of them, as dbdata/dbdatlen give them). Null data is the empty text. No value for a
// type this function does not know; the caller decides what to do with it.
std::optional<std::string> TextoDelValor(int tipo, const unsigned char* datos, int largo);

// "Mon dd yyyy hh:mi:ss:mmmAM" for a day counted from 1 Jan 1900 and a time of day in
// three-hundredths of a second, as the server's datetime keeps them.
std::string TextoFechaHora(std::int64_t dias, std::int64_t tresCentesimas);

// A money amount kept in ten-thousandths, with 2 decimals rounded half away from zero.
std::string TextoMoneda(std::int64_t diezMilesimas);

}  // namespace plataforma::ValoresFreeTDS
