// See FilasEnEspera.h.
#include "server/FilasEnEspera.h"

#include <cstdint>
#include <cstring>
#include <string>

#include "server/VigiasReglas.h"

namespace servidor::filas_en_espera {
namespace filas_en_espera_cpp {

// Packs SQLite values into a byte string and hands them back in two ways: bound to a statement's
// parameters, or as columns of a read-only virtual table. Agregue writes the layout that Vincule
// and DevuelvaValor read, so the three must change together. For a read of the table,
// IndiceEnEspera demands an id, FiltreEnEspera asks VigiasReglas for that id's rows, and the
// cursor steps through their start offsets while ColumnaEnEspera unpacks values. Table and cursor
// only borrow pointers, so the VigiasReglas must outlive the table and the rows must stay put
// while a cursor reads them.
std::string Texto(sqlite3_value* v) {
  const auto* t = reinterpret_cast<const char*>(sqlite3_value_text(v));
  return t ? t : "";
}

// The connection's table of the rows waiting for their watch's select (tsql_filas('id'), one row a
// row written, v1 for ?1...): read by each watch's `conjunto` once the statement ends.
struct TablaEnEspera {
  // First member, so the sqlite3_vtab pointer SQLite holds can be cast back to the whole struct;
  // the cursor's base relies on the same.
  sqlite3_vtab base{};
  const VigiasReglas* vigias = nullptr;
};
struct CursorEnEspera {
  sqlite3_vtab_cursor base{};
  const VigiasReglas::Espera* filas = nullptr;
  std::size_t fila = 0;
};

// The value at `p` as a column's result; `p` past it.
void DevuelvaValor(sqlite3_context* ctx, const char*& p) {
  // With a null ctx the value is only skipped: the text 'ab' moves p by 1 + 4 + 2 = 7 bytes. A
  // null is its type byte alone and sets no result, which SQLite reads as null.
  const int tipo = *p++;
  if (tipo == SQLITE_INTEGER) {
    sqlite3_int64 i;
    std::memcpy(&i, p, sizeof i);
    p += sizeof i;
    if (ctx) sqlite3_result_int64(ctx, i);
  } else if (tipo == SQLITE_FLOAT) {
    double d;
    std::memcpy(&d, p, sizeof d);
    p += sizeof d;
    if (ctx) sqlite3_result_double(ctx, d);
  } else if (tipo != SQLITE_NULL) {
    std::uint32_t n;
    std::memcpy(&n, p, sizeof n);
    p += sizeof n;
    if (ctx && tipo == SQLITE_TEXT) sqlite3_result_text(ctx, p, static_cast<int>(n), SQLITE_TRANSIENT);
    if (ctx && tipo == SQLITE_BLOB) sqlite3_result_blob(ctx, p, static_cast<int>(n), SQLITE_TRANSIENT);
    p += n;
  }
}

int ConecteEnEspera(sqlite3* db, void* datos, int, const char* const*, sqlite3_vtab** tabla, char**) {
  std::string columnas;
  // v1 to v64 take column indexes 0 to 63, which leaves index kColumnas (64) for id.
  for (int i = 1; i <= kColumnas; ++i) columnas += "v" + std::to_string(i) + ", ";
  const int rc = sqlite3_declare_vtab(db, ("CREATE TABLE x(" + columnas + "id HIDDEN)").c_str());
  if (rc != SQLITE_OK) return rc;
  auto* t = new TablaEnEspera;
  t->vigias = static_cast<const VigiasReglas*>(datos);
  *tabla = &t->base;
  return SQLITE_OK;
}

int DesconecteEnEspera(sqlite3_vtab* tabla) {
  delete reinterpret_cast<TablaEnEspera*>(tabla);
  return SQLITE_OK;
}

// Only read by its watch's id: the rows are the outer loop of the watch's select.
int IndiceEnEspera(sqlite3_vtab*, sqlite3_index_info* info) {
  for (int i = 0; i < info->nConstraint; ++i) {
    const auto& c = info->aConstraint[i];
    if (c.iColumn == kColumnas && c.op == SQLITE_INDEX_CONSTRAINT_EQ && c.usable) {
      info->aConstraintUsage[i].argvIndex = 1;
      // Asks SQLite not to check id again: ColumnaEnEspera answers null for that column, so a
      // second comparison would drop the rows.
      info->aConstraintUsage[i].omit = 1;
      info->idxNum = 1;
      info->estimatedCost = 1;
      info->estimatedRows = 100;
      return SQLITE_OK;
    }
  }
  // Rejects a plan without a usable id; the planner must find another join order, or the statement
  // fails to prepare.
  return SQLITE_CONSTRAINT;
}

int AbraEnEspera(sqlite3_vtab*, sqlite3_vtab_cursor** cursor) {
  *cursor = &(new CursorEnEspera)->base;
  return SQLITE_OK;
}

int CierreEnEspera(sqlite3_vtab_cursor* cursor) {
  delete reinterpret_cast<CursorEnEspera*>(cursor);
  return SQLITE_OK;
}

int FiltreEnEspera(sqlite3_vtab_cursor* cursor, int idxNum, const char*, int argc, sqlite3_value** argv) {
  auto* c = reinterpret_cast<CursorEnEspera*>(cursor);
  const auto* t = reinterpret_cast<TablaEnEspera*>(cursor->pVtab);
  // SQLite may filter an open cursor again, once for each outer row of a join, so the position
  // starts over.
  c->fila = 0;
  c->filas = idxNum == 1 && argc == 1 ? t->vigias->EnEspera(Texto(argv[0])) : nullptr;
  return SQLITE_OK;
}

int SigaEnEspera(sqlite3_vtab_cursor* cursor) {
  ++reinterpret_cast<CursorEnEspera*>(cursor)->fila;
  return SQLITE_OK;
}

int FinEnEspera(sqlite3_vtab_cursor* cursor) {
  const auto* c = reinterpret_cast<CursorEnEspera*>(cursor);
  return !c->filas || c->fila >= c->filas->inicios.size();
}

int ColumnaEnEspera(sqlite3_vtab_cursor* cursor, sqlite3_context* ctx, int i) {
  const auto* c = reinterpret_cast<CursorEnEspera*>(cursor);
  const std::string& datos = c->filas->datos;
  // A row ends where the next begins, the last one at the end of the buffer: with starts 0 and 9
  // in 20 bytes, row 0 is bytes 0 to 8 and row 1 is 9 to 19.
  const std::size_t fin = c->fila + 1 < c->filas->inicios.size() ? c->filas->inicios[c->fila + 1] : datos.size();
  const char* p = datos.data() + c->filas->inicios[c->fila];
  // Values vary in size, so the ones before column i are walked over to reach it.
  for (int k = 0; k < i && p < datos.data() + fin; ++k) DevuelvaValor(nullptr, p);
  if (i < kColumnas && p < datos.data() + fin) DevuelvaValor(ctx, p);  // past the row's values: null
  return SQLITE_OK;
}

int FilaEnEspera(sqlite3_vtab_cursor* cursor, sqlite3_int64* rowid) {
  *rowid = static_cast<sqlite3_int64>(reinterpret_cast<CursorEnEspera*>(cursor)->fila);
  return SQLITE_OK;
}

}  // namespace filas_en_espera_cpp

using namespace filas_en_espera_cpp;

void Agregue(std::string& datos, sqlite3_value* v) {
  const int tipo = sqlite3_value_type(v);
  datos += static_cast<char>(tipo);
  const auto agregue = [&datos](const void* p, std::size_t n) { datos.append(static_cast<const char*>(p), n); };
  if (tipo == SQLITE_INTEGER) {
    const sqlite3_int64 i = sqlite3_value_int64(v);
    agregue(&i, sizeof i);
  } else if (tipo == SQLITE_FLOAT) {
    const double d = sqlite3_value_double(v);
    agregue(&d, sizeof d);
  } else if (tipo != SQLITE_NULL) {
    // The text is fetched before its byte count, since fetching may convert the encoding and
    // change the length.
    const void* p = tipo == SQLITE_TEXT ? static_cast<const void*>(sqlite3_value_text(v)) : sqlite3_value_blob(v);
    const auto n = static_cast<std::uint32_t>(sqlite3_value_bytes(v));
    agregue(&n, sizeof n);
    // An empty blob's pointer is null, so nothing is appended after its zero length.
    if (n) agregue(p, n);
  }
}

void Vincule(sqlite3_stmt* st, int k, const char*& p) {
  const int tipo = *p++;
  if (tipo == SQLITE_INTEGER) {
    sqlite3_int64 i;
    // Copied out because a value can start at any byte, not aligned for its type.
    std::memcpy(&i, p, sizeof i);
    p += sizeof i;
    sqlite3_bind_int64(st, k, i);
  } else if (tipo == SQLITE_FLOAT) {
    double d;
    std::memcpy(&d, p, sizeof d);
    p += sizeof d;
    sqlite3_bind_double(st, k, d);
  } else if (tipo != SQLITE_NULL) {
    std::uint32_t n;
    std::memcpy(&n, p, sizeof n);
    p += sizeof n;
    // SQLite takes its own copy, so the buffer may change once this returns.
    if (tipo == SQLITE_TEXT) sqlite3_bind_text(st, k, p, static_cast<int>(n), SQLITE_TRANSIENT);
    else sqlite3_bind_blob(st, k, p, static_cast<int>(n), SQLITE_TRANSIENT);
    p += n;
  }
}

const sqlite3_module* Modulo() {
  // Static because SQLite keeps the pointer to the module rather than a copy. With xUpdate left
  // null, SQL cannot write to the table.
  static const sqlite3_module m = [] {
    sqlite3_module r{};
    r.xCreate = ConecteEnEspera;
    r.xConnect = ConecteEnEspera;
    r.xDestroy = DesconecteEnEspera;
    r.xBestIndex = IndiceEnEspera;
    r.xDisconnect = DesconecteEnEspera;
    r.xOpen = AbraEnEspera;
    r.xClose = CierreEnEspera;
    r.xFilter = FiltreEnEspera;
    r.xNext = SigaEnEspera;
    r.xEof = FinEnEspera;
    r.xColumn = ColumnaEnEspera;
    r.xRowid = FilaEnEspera;
    return r;
  }();
  return &m;
}

}  // namespace servidor::filas_en_espera
