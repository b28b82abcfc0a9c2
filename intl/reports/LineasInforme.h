// Small pieces of the report lines the custody report screens print.
#pragma once

#include <QString>
#include <QStringList>
#include <vector>

#include "foundation/NumeroDecimal.h"

namespace LineasInforme {

// gEncabezado1..gEncabezado10 emptied.
void LimpieEncabezados();
// The amount under the mask, right-aligned in `ancho`.
QString Monto(const ModUtil::NumeroDecimal& valor, const QString& mascara, int ancho);
// A column's amount; a text that is no number stops the report, as a type mismatch would.
ModUtil::NumeroDecimal Numero(const QString& texto);
ModUtil::NumeroDecimal Numero(QStringView texto);
// The same into `numero`, whose texts keep their room: a plain amount costs no allocation.
void Numero(QStringView texto, ModUtil::NumeroDecimal& numero);
// The text in a line of `ancho` dashes: after it half the spare dashes, a half rounded to the
// even number; before it the rest.
QString CentreEnGuiones(const QString& texto, int ancho);
// The text after the whole part of (ancho - its length) / 2 blanks.
QString CentreIzquierdo(const QString& texto, int ancho);

// The first `columnas` columns of the current row and of every next one, so a document is
// written from the whole answer or not at all.
std::vector<QStringList> FilasRestantes(int columnas);

// The account of the receiver's balance and movement files: "02", the entity ("000" when empty),
// the account with zeros to nine and its check digit. An account longer than nine characters
// throws ErrorInforme.
QString CuentaReceptor(const QString& entidad, const QString& cuenta);

}  // namespace LineasInforme
