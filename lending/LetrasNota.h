// The total of a debit or credit note in Spanish words, as the pre-printed forms carry it:
// twelve integer digits in four groups of three, each group spoken by the words of its hundreds,
// tens and units, and the cents as figures ("CON 05 CTS"). The routine keeps the wording the
// banks know, quirks included ("VEINTIUNO MIL", "MIL UNO MILLONES,").
#pragma once

#include <QString>
#include <QStringList>

#include "foundation/NumeroDecimal.h"

namespace LetrasNota {

// The largest total the words can speak: below 10^12 once rounded to cents.
bool CabeEnLetras(const ModUtil::NumeroDecimal& monto);
// The amount rounded to cents, in words; empty when it does not fit (CabeEnLetras). Totals
// below 1 read "CERO CON cc CTS"; a negative one "MENOS " and the words of its amount.
QString monto_letras(const ModUtil::NumeroDecimal& monto);
// The words of a group of three digits ("021" -> "VEINTIUNO"); empty for "000".
QString Convierte(const QString& grupo);
QString Asignacentena(int centena, int decena, int unidad);
QString Asignadecena(int decena, int unidad);
QString Asignaunidad(int unidad);

// The total lines of a note: "TOTAL EN LETRAS : " and the words, its first 68 characters with
// the total in figures right in 11; the rest of the words on lines of 14 blanks and at most 66
// characters, so that no line passes 80 columns.
QStringList LineasDelTotal(const QString& palabras, const QString& totalEnCifras);

}  // namespace LetrasNota
