#include "foundation/Funciones_Varias_Literales.h"

#include <QDate>
#include <QDateTime>

#include "foundation/Funciones_Varias.h"
#include "foundation/Funciones_Varias_Fechas.h"
#include "foundation/ModUtil_Formatos.h"
#include "foundation/ModUtil_Literales.h"

namespace Funciones_Varias {
namespace {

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

}  // namespace

QString ConviertaValorSql(const QVariant& valor, bool nuloSiVacio) {
  if (valor.isNull() || !valor.isValid()) return kNull;
  if (valor.typeId() != QMetaType::QString) return TextoPlano(valor);
  if (EsVacio(valor)) return nuloSiVacio ? kNull : QStringLiteral("''");
  return ModUtil::EncierreEnComillas(valor.toString());
}

QString ConviertaLiteral(const QVariant& valor, bool textoEsFecha) {
  if (valor.isNull() || !valor.isValid()) return kNull;
  if (EsFecha(valor)) return LiteralFecha(valor);
  const QString texto = TextoPlano(valor);
  if (textoEsFecha && valor.typeId() == QMetaType::QString) {
    const QVariant fecha = ConviertaTextoFecha(texto);
    return fecha.isNull() ? kNull : LiteralFecha(fecha);
  }
  if (texto.isEmpty()) return kNull;
  return ModUtil::LeaNumeroInicial(texto).Texto();
}

}  // namespace Funciones_Varias
