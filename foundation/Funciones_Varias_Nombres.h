// Names of the depository's codes and the calculations its utility procedures make. Each
// routine sends one statement, reads at most the first row and answers empty (found false) when
// no row comes back; the server's own messages reach the user through the error handler.
#pragma once

#include <QString>
#include <cstdint>

namespace Funciones_Varias {

QString DevuelvaNombreBanco(const QString& banco);
QString DevuelvaNombrePais(const QString& pais);
QString DevuelvaNombreMoneda(const QString& moneda, bool& encontrado);
QString DevuelvaNombreEmisor(const QString& emisor, bool& encontrado);  // first 40 characters
QString DevuelvaNombreInstrumento(const QString& instrumento, bool& encontrado);
// Asks nothing when any of the three values is empty.
QString DevuelvaNombreCuenta(const QString& depositante, const QString& sucursal,
                             const QString& cuenta, bool& encontrado);
// Mode 1: the depositor's name only; any other mode: depositor and branch names.
QString DevuelvaNombreDepositante(const QString& depositante, const QString& sucursal,
                                  QString& nombreDepositante, QString& nombreSucursal,
                                  std::int16_t modo, bool& encontrado);
QString DevuelvaNombreDepositante(const QString& depositante, const QString& sucursal,
                                  std::int16_t modo, bool& encontrado);

// Dates are screen dates (DD/MM/YYYY or DDMMYYYY).
QString CalculeFechaPago(const QString& hoy, std::int32_t periodicidad,
                         const QString& fechaVencimiento, const QString& codCal);
// Empty, without asking, when the last payment date is no date.
QString CalculeProximaFecha(const QString& ultimoPago, std::int32_t plazo,
                            std::int32_t periodicidad, const QString& fechaVencimiento,
                            const QString& codCal);
// The number of payments, and their kind into `tipo`; -1 and 0 when the last payment or the
// maturity is no date, or no row comes.
std::int32_t CalculeNumeroPagos(const QString& ultimoPago, const QString& proximoPago,
                                const QString& fechaVencimiento, std::int32_t periodicidad,
                                std::int32_t& tipo, const QString& calculo);

// The user's profile for a system; empty when the server answers nothing.
QString ConsultePerfil(const QString& usuario, const QString& sistema);
// True while the blocking of securities or the settlement runs, and also when the server does
// not answer: a caller must never go ahead on a missing answer.
bool ConsulteEstadoLiquidacion();
void AviseLiquidacionEnCurso();
QString DescribaErrorAsignacion(std::int32_t codigo);

}  // namespace Funciones_Varias
