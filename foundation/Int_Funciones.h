// Names and calculations of the international-custody database. Each routine sends one
// statement, reads at most the first row and answers empty (or the documented number) when no
// row comes back.
#pragma once

#include <QString>
#include <cstdint>

#include "foundation/NumeroDecimal.h"

namespace Int_Funciones {

QString DevuelvaNombreCustodio(std::int32_t custodio, bool& encontrado);
QString DevuelvaNombreCuentaCustodio(std::int32_t custodio, const QString& cuenta,
                                     bool& encontrado);
QString DevuelvaNombreContraparte(const QString& contraparte);
QString DevuelvaNombreBancoInternacional(const QString& pais, const QString& banco,
                                         const QString& localizacion, const QString& branchCode);
QString DevuelvaTitularCuenta(const QString& pais, const QString& banco,
                              const QString& localizacion, const QString& branchCode,
                              const QString& cuenta);
QString DevuelvaNombreBeneficiario(const QString& pais, const QString& banco,
                                   const QString& localizacion, const QString& branchCode,
                                   const QString& cuenta, std::int32_t beneficiario,
                                   bool& encontrado);
// The description; the kind goes into `tipo`.
QString DevuelvaTipoInstruccion(std::int32_t custodio, const QString& instruccion, QString& tipo);
QString DevuelvaIsin(const QString& serie, const QString& emisor, const QString& instrumento);

QString DevuelvaFechaTrabajo();
std::int32_t CuenteAmortizaciones(std::int32_t lote, std::int32_t consecutivo);
std::int32_t CuenteCantidadDiferente(std::int32_t lote, std::int32_t consecutivo);
// `principal` is a decimal number written with "."; the answer is rounded to 2 decimals, halves
// to the even digit.
ModUtil::NumeroDecimal CalculeMontoCupon(std::int32_t lote, std::int32_t consecutivo, std::int32_t cual,
                         const QString& principal);
std::int32_t CalculeProximoBeneficiario(const QString& pais, const QString& banco,
                                        const QString& localizacion, const QString& branchCode,
                                        const QString& cuenta);

}  // namespace Int_Funciones
