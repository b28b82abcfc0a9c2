// The connection's table of the rows a statement wrote waiting for their watch's select
// (VigiasReglas): a virtual table of the temp schema, `tsql_filas('id')` the rows of watch `id`,
// one a row written (v1 for ?1, and so on), read from the connection's memory.
#pragma once

#include <sqlite3.h>

#include <string>

namespace servidor::filas_en_espera {

constexpr int kColumnas = 64;

// A value of a row kept, appended to `datos` as its type (one byte) and its bytes (an integer or
// real 8, a text or blob its length in 4, then its bytes).
void Agregue(std::string& datos, sqlite3_value* v);
// The value at `p` bound to parameter `k` of `st`; `p` past it.
void Vincule(sqlite3_stmt* st, int k, const char*& p);
// The table's module; its data is the connection's VigiasReglas, which gives each watch's rows.
const sqlite3_module* Modulo();

}  // namespace servidor::filas_en_espera
