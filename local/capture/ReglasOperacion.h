// The rules of a pending operation that depend on no control: dates moved between the screen's
// DD-MM-YYYY and the record's YYYYMMDD, the proposal of the interest date, the periodicities
// allowed, the largest amount, what an instrument's kind asks of the dates, and the custody a
// custody-place code stands for in the denominations.
#pragma once

#include <QDate>
#include <QString>

#include "foundation/NumeroDecimal.h"

namespace ReglasOperacion {

inline const QString kFechaVacia = QStringLiteral("__-__-____");

// By characters, as the record keeps them: "31-03-2030" <-> "20300331".
QString FechaRegistro(const QString& pantalla);
QString FechaPantalla(const QString& registro);

struct Propuesta {
  QDate fecha;
  bool focoAceptar = false;  // a period in days sends the focus to the accept button
};
// The start of the running interest period: stepping back from the maturity by the period
// until it is not later than today.
Propuesta PropongaFechaIntereses(const QDate& vencimiento, int periodicidad, QDate hoy);

// Payments a year 1, 2, 3, 4, 6, 12, a period of 84 days, or 0; rounded halves to even.
bool PeriodicidadPermitida(const ModUtil::NumeroDecimal& valor);

// 922,337,203,685,477.50, the largest amount the server's money type takes.
bool ExcedeMaximo(const ModUtil::NumeroDecimal& monto);

// What the instrument's kind asks of the dates before saving.
struct ExigenciasTipo {
  enum Valor { Sin, Blanco, Fecha };  // left as it is, a single blank, the box's date
  Valor vencimiento = Sin, intereses = Sin, emision = Sin;
  bool exigeVencimiento = false, exigeEmision = false;
  bool exigeIntereses = false;  // when `interesesSiAmbos`: periodicity and rate both not 0
  bool interesesSiAmbos = false;
};
ExigenciasTipo Exigencias(const QString& tipo);

// The custody and sub-custody a stored custody-place code stands for.
struct Custodia {
  QString custodia, subCustodia;
};
Custodia TraduzcaLugar(const QString& leido, const QString& subLeida);

}  // namespace ReglasOperacion
