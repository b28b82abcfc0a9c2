// The SQL of the columns' declarations (Duenios.h): each a SQLite condition on the stored row f
// that holds when a derived figure follows from its rows, or a reference names a row that exists
// and is the right party's; or the rows of a declared table that a written row derives into
// (a select's "from", alias v, "{fila}" the row written). Kept apart from the declarations.
#pragma once

#include <string>

namespace procedimientos::sql_columnas {

// A sale's assigned amount: what the seller's assignments convert to and the buyer's distribution
// holds, never beyond its face (assignments convert rounding, up to 0.06 beyond it); a write of
// either checks it again.
extern const std::string kAsignadoDeLaVenta, kVentaDeLaAsignacion;
// A position's annotated face (its rows' summed) is what the lines in force of its annotations hold
// (each monto + agregado - devuelto): rechecked when a line or an annotation's state is written;
// what is settled or in process stays within its face.
extern const std::string kAnotadoDeLaPosicion, kPosicionDeLaAnotacion, kPosicionesDeLaAnotacion, kLiquidadoDeLaPosicion,
    kProcesoDeLaPosicion;
// A coupon's annotated amount is above zero and within the face of its position.
extern const std::string kAnotadoDelCupon;
// A pending operation's balance, and the titles typed for it, stay within its face.
extern const std::string kSaldoDelPendiente, kPendienteDelTitulo;
// A received title's distribution is its face; a distribution names a title that exists and does
// not exceed it.
extern const std::string kTituloRecibido, kTituloDeLaDistribucion, kTituloDeLaDistribucionEscrita,
    kDistribucionDelTitulo, kTituloDistribuido, kDistribucionesDelTitulo, kDistribucionesDelPendiente;
// A repo balance's figures of a day follow from its movements up to that day: its valued amount
// (contributions, returns, revaluations), margin, compliance, what is blocked, pledged or in open
// positions (settlements), what was returned on its day; what is available is the valued amount less the
// others, and the overdraft what it lacks. Rechecked when a movement of the balance is written.
extern const std::string kValoradoDelSaldo, kMargenDelSaldo, kCumplimientoDelSaldo, kRetenidoDelSaldo,
    kDevueltoDelSaldo, kDisponibleDelSaldo, kSobregiroDelSaldo, kSaldosDelMovimiento;
// What it rejected is its day's: the contributions of its entries rejected that day, each entry's
// valued at that day's price and rate; rechecked when a detail of its entries is written.
extern const std::string kRechazadoDelSaldo, kPendienteDelSaldo, kSaldosDelDetalle;
// A repo entry's rejected amount is every rejection of its details; rechecked when one is written.
extern const std::string kRechazadoDelReporto, kReportoDelDetalle;
// The currency `x` (two digits or international code) as its two digits.
std::string CodigoMoneda(const std::string& x);
// A sale's issue is one that exists and the issue of every assignment to it; its buyer a depositant.
extern const std::string kEmisionDeLaVenta, kCompradorDepositante;
// An approved outside contribution carries its SAC number.
extern const std::string kNumeroSacDelAporte;
// A pending operation's buyer: a depositant's branch that exists.
extern const std::string kCompradorYSucursal;
// A pending operation received ('002') has every title received; a title's seller, issuer and
// buyer are its operation's.
extern const std::string kOperacionRecibida, kVendedorDelTitulo, kEmisorDelTituloPendiente, kCompradorDelTitulo;
// What a counterpart did stays done: a pending operation with no title received yet (after a
// partial acceptance its buyer, issue and face are those the received titles were taken with); a
// sale its buyer has not distributed (accepting it, he distributes it: its buyer and face are those
// he took); a sale with no assignment and no distribution under it (they reserve the positions of
// its branch).
extern const std::string kSinTitulosRecibidos, kVentaSinDistribuir, kVentaSinAsignarNiDistribuir;
// An account adjustment applied ('OK') left its account as it says, modified since it was loaded.
extern const std::string kAjusteAplicado;
// ... and registered ('OK' in the registry) left the registry's account as it says, since its load.
extern const std::string kAjusteRegistrado;
// A direct transfer carried out ('310') names the operation its carrying out gave the receiver; a
// presented one names none.
extern const std::string kTraspasoRealizado;
// An issue, an issuer, a currency, an active account of the holder, a person type and a number of its form.
// The row's own account (nem_dep, nem_suc, cod_cta, cod_sub: an exemption's, a value group's) is an
// active account of its depositant's branch; a position's, an account of it active, suspended or
// pending.
extern const std::string kEmisionDeLaPosicion, kEmisorExento, kMonedaExenta, kCuentaActivaPropia, kCuentaDeLaPosicion, kCuentaDelTraspaso,
    kTipoDeLaCuenta, kIdentificacionDelTenedor;
// A pending operation's instrument is one its issuer has registered and active.
extern const std::string kInstrumentoDelEmisor;

// An event's beneficiary (f): its issue is one of the event's issuer's, with its shares issued; an issue's increases over
// all its events, with what its book holds, stay within the shares it issued, and only an event
// that gives shares gives one; its shares, with the holder's other rows of the event and issue,
// what the book gives the holder at the event's record date (of a cash dividend, each part: bought
// on the exchange and off it); its cash
// dividend its shares times the event's dividend per share (none but a cash dividend's), to the
// cent, and its tax within it. The rows of the event, and of the holder, a write of them checks.
// An event paid in securities leaves each its fraction of a share, paid at the event's market value.
extern const std::string kFraccionDelSuceso, kMontoDeLaFraccion;
extern const std::string kEmisionDelSuceso, kAumentosDeLaEmision, kAumentoDelSuceso, kSaldoAlCorte, kEnBolsaAlCorte,
    kDividendoCeb, kDividendoCfb,
    kImpuestoDelDividendo, kBeneficiariosDelSuceso, kBeneficiariosDeLaAsamblea, kBeneficiariosDelTenedor,
    kBeneficiariosDeLaEmision;
// An assembly names its issuer as the issuer is stored (capitals, no blanks); so does a
// beneficiary its issue.
extern const std::string kEmisorDeLaAsamblea;
// The assemblies of the issuer written ({fila}, in any case): a change of its code checks them again.
extern const std::string kAsambleasDelEmisor;
// A book movement (f) names an issue of its own issuer, with its shares issued; it leaves its holder's
// balance of the issue at no date below zero. The movements of the issue written, and (deleted or
// changed) the holder's others of it, a write checks again.
extern const std::string kEmisionDelMovimiento, kSaldoDelTenedor, kMovimientosDeLaEmision, kMovimientosDelTenedor;
// A one-letter code (`columna` of f) one of `valores` (quoted, separated by commas), or none.
std::string UnaDe(const char* columna, const char* valores);
// A row naming a holder (`columna` of f) names one of the register, or none when it may be empty;
// the rows of `tabla` (alias v) a holder's change or deletion checks again.
std::string TenedorRegistrado(const char* columna, bool vacio = false);
std::string FilasDelTenedor(const char* tabla, const char* columna);

// An operation's denominations (titles × face) add up to no more than its face, while it exists;
// the denominations of the operation written.
extern const std::string kDenominacionesDelPendiente, kDenominacionesDeLaOperacion;
// Entered amounts: every column of the list ("a, b") above zero, or at least zero (a null is none).
std::string MayorQueCero(const std::string& columnas);
std::string AlMenosCero(const std::string& columnas);

}  // namespace procedimientos::sql_columnas
