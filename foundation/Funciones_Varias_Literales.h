// SQL literals of loose values (a text's literal is ModUtil::EncierreEnComillas's).
#pragma once

#include <QString>
#include <QVariant>

namespace Funciones_Varias {

// "null" for a null value; a value that is no text as its plain text; an empty text as "null"
// when `nuloSiVacio`, else two apostrophes; any other text as its literal.
QString ConviertaValorSql(const QVariant& valor, bool nuloSiVacio);
// A date (or, with `textoEsFecha`, a text read as a date) as 'YYYYMMDD', "null" when there is
// none; any other value as the leading number of its text, in plain decimal form.
QString ConviertaLiteral(const QVariant& valor, bool textoEsFecha);

}  // namespace Funciones_Varias
