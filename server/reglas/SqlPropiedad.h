// The SQL of the owners' declarations (Duenios.h): how each watched row names the companies that
// write it, read from the stored rows when the row is written (SQLite over "base.TABLA", "{fila}"
// the row written, old. or new., "{evento}" the write). Kept apart from the declarations, which
// name these pieces, so that a declaration reads as one line of who owns what.
#pragma once

#include <string>
#include <vector>

namespace procedimientos::sql_propiedad {

// The owner read from a header row: `columna` of `tabla` (alias h) where `union_` joins it to the row.
std::string DeCabecera(const char* columna, const char* tabla, const std::string& union_, const std::string& extra = "");
// The same for lines whose header is always written first: a line under a number no header has
// yet is nobody's.
std::string DeCabeceraPrevia(const char* columna, const char* tabla, const std::string& union_);
// How a line joins its header: an operation (number and date), a number, a transfer, an
// annotation, an annotation's move, a batch, a sale, a loan.
extern const std::string kOperacion, kPorNumero, kTraspaso, kAnotacion, kLote, kVenta, kPrestamo;
// What a direct transfer's `quien` (dep_ent, dep_rec) holds, read from its header.
std::string DelTraspaso(const char* quien);
// Whether every column named kept its stored value (s the stored row).
std::string SinCambios(const std::vector<const char*>& columnas);
// A delivery waiting for its buyer ('011'), which the buyer leaves accepted ('002') or rejected ('000').
std::string AlComprador(const std::string& estado, const std::string& comprador);
// The issuer of a pending operation while its titles are typed in `estados`.
std::string EmisorTipeando(const char* estados);
// Every company a select of one column `e` names, as one list "A,B".
std::string Lista(const std::string& select);
// The participants keeping a holder's securities accounts; and its issuers too.
std::string CuentasDelTenedor(const std::string& cuales);
std::string DelTenedor(const std::string& cuales);
// The owner of an international instruction by its cash or internal rows.
std::string DeInstruccion(const std::string& numero);
// A row anybody may write.
extern const char* const kCualquiera;
// What the receiver's acceptance or return of a closed transfer writes.
extern const char* const kPasoDelReceptor;

// Owners and counterparts, each explained where it is defined.
extern const std::string kPresentado, kDelRemitente, kAlRetirar, kEmisorDelPendiente,
    kCompradorDeLaVenta, kDelAccionista, kAccionista, kNumeroDelEmisor, kDeLaAsamblea, kEmisorDelTenedor,
    kDeLaInstruccion, kReceptorDelTraspasoLocal, kCuentaElegidaPorElReceptor, kReceptorDelTraspaso, kDeLaCuentaDelCustodio,
    kTenedorDeLaOferta, kDeLaEntidad, kDelPrestamo, kDelDeposito, kDeCualquiera, kDelUsuario,
    kEmpresaDelUsuario, kTenedorAnotado, kTenedorDeLaLinea, kVentaDeSuRecompra;

}  // namespace procedimientos::sql_propiedad
