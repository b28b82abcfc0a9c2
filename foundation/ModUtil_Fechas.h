// Date arithmetic and the free-form date check of typed boxes.
#pragma once

#include <QDate>
#include <QString>

class QLineEdit;

namespace ModUtil {

// A two-digit year: 00-29 are 20xx, 30-99 are 19xx; other years stay.
int AnioCompleto(int anio);

// DDMMYYYY plus a number of days, as DDMMYYYY; empty when the date is no date.
QString SumeDias(const QString& fechaDDMMYYYY, int dias);

// A date as the user may type it: day, month and year in that order separated by "-", "/",
// "." or blanks (a missing year is this year), or with the month's English or Spanish
// abbreviation ("Mar 12 2024", "12 mar 2024"), a time after it ignored. Invalid: a null date.
QDate InterpreteFecha(const QString& texto);

// Checks and rewrites a date typed in a box; see the screens' lost-focus handlers.
void ValideCampoFecha(QLineEdit* caja);

}  // namespace ModUtil
