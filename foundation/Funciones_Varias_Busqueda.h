// Query by example: the syntax users type into a search field and the SQL it becomes. Shared
// by the maintenance-screen and pick-list engines.
//
//   12  abc      equal (texts: contains, when the engine asks for it)
//   >x  <x       greater / less than x
//   ~x           less than x
//   ~a,b         between a and b
//   a%c  a_c     pattern (server wildcards)
#pragma once

#include <QString>

namespace Funciones_Varias {

// The operator and literal for a typed value of field type `tipo` (C, N, F, L); an empty text
// and `mensaje` set when the value is not acceptable.
QString ArmeCondicion(const QString& valor, const QString& tipo, const QString& descripcion,
                      QString& mensaje, bool useComodin);
// The column expression (alias, lower() for texts when case is ignored, dates as YYYYMMDD)
// followed by the condition.
QString ArmeColumna(const QString& letra, const QString& columna, const QString& condicion,
                    const QString& tipo, bool ignorarTipoLetra);

// Two conditions joined with " and ", or whichever is not empty.
QString UnaCondiciones(const QString& primera, const QString& segunda);

// How a typed value reads: the operator form it takes once a lone tilde became "<".
enum class FormaCondicion { Igual, Patron, Entre, Mayor, Menor };
struct LecturaCondicion {
  FormaCondicion forma = FormaCondicion::Igual;
  QString valor;   // the value, or the lower bound of a range
  QString valor2;  // the upper bound of a range
};
LecturaCondicion LeaCondicion(const QString& valor);

}  // namespace Funciones_Varias
