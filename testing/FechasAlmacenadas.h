// Reads a stand-in data folder's files as they are stored, beside the server: every value of a
// datetime or smalldatetime column must be a date in the server's one stored form,
// "YYYY-MM-DD hh:mm:ss.mmm" of a day that exists. A value stored otherwise (the text a caller
// sent, "20261216", or a number) escapes every comparison with a date, so it is a fault of
// whatever wrote it, whichever statement or procedure that was.
#pragma once

#include <cstddef>
#include <string>

namespace pruebas {

// One line per value that is not a stored date, "base..TABLA.columna: valor", at most `maximo`
// lines (then "..."); empty when every datetime value of every database of the folder is one.
std::string FechasNoAlmacenadas(const std::string& carpeta, std::size_t maximo = 20);

// How many datetime values the folder holds (not null): what the check above read.
long FechasLeidas(const std::string& carpeta);

}  // namespace pruebas
