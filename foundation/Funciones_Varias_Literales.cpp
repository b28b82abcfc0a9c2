#include "foundation/Funciones_Varias_Literales.h"

#include <QDate>
#include <QDateTime>

#include "foundation/Funciones_Varias.h"
#include "foundation/Funciones_Varias_Fechas.h"
#include "foundation/ModUtil_Formatos.h"
#include "foundation/ModUtil_Literales.h"

namespace Funciones_Varias {
namespace funciones_varias_literales_cpp {

const QString kNull = QStringLiteral("null");

bool EsFecha(const QVariant& valor) {
  return valor.typeId() == QMetaType::QDate || valor.typeId() == QMetaType::QDateTime;
}

QString LiteralFecha(const QVariant& fecha) {
  return ModUtil::EncierreEnComillas(ConviertaFechaSql(fecha.toDate().toString(QStringLiteral("dd/MM/yyyy"))));
}

// A value that is not text as the classic conversion to text wrote it; an amount as its exact
// plain text.
QString TextoPlano(const QVariant& valor) {
  if (valor.typeId() == qMetaTypeId<ModUtil::NumeroDecimal>())
    return valor.value<ModUtil::NumeroDecimal>().Texto();
  switch (valor.typeId()) {
    case QMetaType::Double:
    case QMetaType::Float: return ModUtil::NumeroDeDoble(valor.toDouble()).Texto();
    case QMetaType::Bool: return valor.toBool() ? QStringLiteral("True") : QStringLiteral("False");
    case QMetaType::QDate:
    case QMetaType::QDateTime: return valor.toDate().toString(QStringLiteral("dd/MM/yyyy"));
    default: return valor.toString();
  }
}

}  // namespace funciones_varias_literales_cpp

QString ConviertaValorSql(const QVariant& valor, bool nuloSiVacio) {
  if (valor.isNull() || !valor.isValid()) return funciones_varias_literales_cpp::kNull;
  if (valor.typeId() != QMetaType::QString) return funciones_varias_literales_cpp::TextoPlano(valor);
  if (EsVacio(valor)) return nuloSiVacio ? funciones_varias_literales_cpp::kNull : QStringLiteral("''");
  return ModUtil::EncierreEnComillas(valor.toString());
}

QString ConviertaLiteral(const QVariant& valor, bool textoEsFecha) {
  if (valor.isNull() || !valor.isValid()) return funciones_varias_literales_cpp::kNull;
  if (funciones_varias_literales_cpp::EsFecha(valor)) return funciones_varias_literales_cpp::LiteralFecha(valor);
  const QString texto = funciones_varias_literales_cpp::TextoPlano(valor);
  if (textoEsFecha && valor.typeId() == QMetaType::QString) {
    const QVariant fecha = ConviertaTextoFecha(texto);
    return fecha.isNull() ? funciones_varias_literales_cpp::kNull : funciones_varias_literales_cpp::LiteralFecha(fecha);
  }
  if (texto.isEmpty()) return funciones_varias_literales_cpp::kNull;
  return ModUtil::LeaNumeroInicial(texto).Texto();
}

}  // namespace Funciones_Varias
