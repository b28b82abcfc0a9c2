#include "foundation/Funciones_Varias_Busqueda.h"

#include "foundation/Funciones_Varias.h"

namespace Funciones_Varias {

namespace funciones_varias_busqueda_cpp {

bool NumeroAceptable(const QString& v) {
  static const QString kPrimero = QStringLiteral("0123456789.<>~");
  static const QString kResto = QStringLiteral("0123456789/.");
  if (v.isEmpty() || !kPrimero.contains(v.front())) return false;
  for (int i = 1; i < v.size(); ++i)
    if (!kResto.contains(v[i])) return false;
  return true;
}

}  // namespace funciones_varias_busqueda_cpp

LecturaCondicion LeaCondicion(const QString& valor) {
  QString v = valor;
  if (v.startsWith(QLatin1Char('~')) && !v.contains(QLatin1Char(',')))
    v = QLatin1Char('<') + v.mid(1);
  if (v.contains(QLatin1Char('%')) || v.contains(QLatin1Char('_')))
    return {FormaCondicion::Patron, v, {}};
  if (v.startsWith(QLatin1Char('~'))) {
    const int coma = v.indexOf(QLatin1Char(','));
    return {FormaCondicion::Entre, v.mid(1, coma - 1), v.mid(coma + 1)};
  }
  if (v.startsWith(QLatin1Char('>'))) return {FormaCondicion::Mayor, v.mid(1), {}};
  if (v.startsWith(QLatin1Char('<'))) return {FormaCondicion::Menor, v.mid(1), {}};
  return {FormaCondicion::Igual, v, {}};
}

QString ArmeCondicion(const QString& valor, const QString& tipo, const QString& descripcion,
                      QString& mensaje, bool useComodin) {
  if (tipo == QLatin1String("N") && !funciones_varias_busqueda_cpp::NumeroAceptable(valor)) {
    mensaje = QStringLiteral("El campo [") + descripcion +
              QStringLiteral("] debe contener solo caracteres numéricos y los símbolos >, <, / o ~");
    return {};
  }
  QString v = valor;
  if (v.startsWith(QLatin1Char('~')) && !v.contains(QLatin1Char(',')))
    v = QLatin1Char('<') + v.mid(1);
  if (v.size() < 2 && (v == QLatin1String(">") || v == QLatin1String("<") ||
                       v == QLatin1String("~") || v == QLatin1String(","))) {
    mensaje = QStringLiteral("Valor incorrecto escrito en campo [") + descripcion +
              QLatin1Char(']');
    return {};
  }
  const auto literal = [&tipo](const QString& x) { return LiteralSegunTipo(x, tipo); };
  const LecturaCondicion l = LeaCondicion(v);
  switch (l.forma) {
    case FormaCondicion::Patron: return QStringLiteral(" like ") + literal(l.valor);
    case FormaCondicion::Entre:
      return QStringLiteral(" between ") + literal(l.valor) + QStringLiteral(" and ") +
             literal(l.valor2);
    case FormaCondicion::Mayor: return QLatin1Char('>') + literal(l.valor);
    case FormaCondicion::Menor: return QLatin1Char('<') + literal(l.valor);
    case FormaCondicion::Igual: break;
  }
  if (tipo == QLatin1String("C") && useComodin)
    return QStringLiteral(" like ") + literal(QLatin1Char('%') + v + QLatin1Char('%'));
  return QLatin1Char('=') + literal(v);
}

QString UnaCondiciones(const QString& primera, const QString& segunda) {
  if (primera.isEmpty()) return segunda;
  if (segunda.isEmpty()) return primera;
  return primera + QStringLiteral(" and ") + segunda;
}

QString ArmeColumna(const QString& letra, const QString& columna, const QString& condicion,
                    const QString& tipo, bool ignorarTipoLetra) {
  QString c = letra.isEmpty() ? columna : letra + QLatin1Char('.') + columna;
  if (tipo == QLatin1String("C") && ignorarTipoLetra) c = QStringLiteral("lower(") + c + QLatin1Char(')');
  if (tipo == QLatin1String("F")) c = QStringLiteral("convert(char(8),") + c + QStringLiteral(",112)");
  return c + condicion;
}

}  // namespace Funciones_Varias
