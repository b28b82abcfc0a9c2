// Display formats of grid columns and boxes, as the forms write them: amount masks
// ("#,##0.00", "###,###,###,##0.00") and dates ("dd/mm/yyyy", "DD-MM-YYYY"). The stored text
// stays as the server sent it; the format only decides how it is shown and how it sorts.
#pragma once

#include <QString>

class QLineEdit;

#include "platform/ui/FormatoVisual.h"

namespace ModUtil {

// A format of "d", "m" and "y" letters is a date format; any other is a number mask of
// FormateeConMascara. A text that is no number (or no date) is shown as it is.
plataforma::FormatoVisual Formato(const QString& formato);

// A box of amounts of `formato`: never narrower than the largest amount (sign, fourteen digits and
// cents) needs, known as an amount box, and taking no typed amount of more decimals than it shows.
void FijeCajaMonto(QLineEdit* caja, const QString& formato = QStringLiteral("#,##0.00"));

// How a text sorts among numbers and among dates: texts that are none go first.
QString ClaveNumero(const QString& texto);
QString ClaveFecha(const QString& texto);

}  // namespace ModUtil
