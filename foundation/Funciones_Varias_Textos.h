// Text helpers of the shared toolbox: fixed-width filling and cutting, numbers inside codes,
// and small tests on characters. No state; each works on its arguments.
#pragma once

#include <QString>
#include <cstdint>

#include "foundation/NumeroDecimal.h"

namespace Funciones_Varias {

// Replaces again and again until the sought text no longer occurs; unchanged when the
// replacement holds the sought text or the sought text is empty.
QString Reemplace(const QString& texto, const QString& buscado, const QString& reemplazo);
bool ContieneSolo(const QString& texto, const QString& permitidos);
bool ContieneAlguno(const QString& texto, const QString& caracteres);
// The trimmed text cut to the width and filled with the first character of `relleno`;
// with `ceroComoBlancos`, a text worth 0 becomes the width in blanks.
QString Rellene(const QString& texto, int ancho, const QString& relleno, bool aLaDerecha,
                bool ceroComoBlancos);
QString QuiteCerosIzquierda(const QString& texto);
QString CapitaliceNombre(const QString& texto);
// The n-th comma-separated item (from 1), trimmed; no quoting is recognised.
QString ExtraigaCampo(const QString& linea, int n);
// A code with a number inside ("LOTE0009"): the prefix, the fill up to the width, the number
// and the suffix. `relleno` becomes a blank unless it is one character.
QString SepareNumero(const QString& texto, int ancho, QString& relleno, int& largoPrefijo,
                     int& largoSufijo);
std::int64_t ExtraigaNumero(const QString& texto, int ancho);
QString IncrementeNumero(const QString& texto, int ancho, const QString& relleno,
                         std::int64_t incremento);
// The digits with a "-" wherever the mask has one, left-aligned in the mask's width.
QString FormateeIdentificacion(const QString& digitos, const QString& mascara);
// The same with the mask padded with blanks (or cut) to `ancho` characters, without building it.
QString FormateeIdentificacion(QStringView digitos, QStringView mascara, qsizetype ancho);
// The same into `destino`, whose room is kept from call to call.
void FormateeIdentificacion(QStringView digitos, QStringView mascara, qsizetype ancho, QString& destino);
std::int64_t ConviertaHexadecimal(const QString& texto);
ModUtil::NumeroDecimal Minimo(const ModUtil::NumeroDecimal& a, const ModUtil::NumeroDecimal& b);
bool EstaEntre(const ModUtil::NumeroDecimal& valor, const ModUtil::NumeroDecimal& bajo,
               const ModUtil::NumeroDecimal& alto);
bool EsBolsaORegulador();

}  // namespace Funciones_Varias
