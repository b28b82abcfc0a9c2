#include "foundation/claInstruccion.h"

#include <array>

namespace cla_instruccion_cpp {

struct LineaInstruccion {
  const char* codigo;
  char tipo;
  const char* nombre;
};

const std::array<LineaInstruccion, claInstruccion::TotalLineas> kLineas = {{
    {"31", 'I', "Transferencia de valores libre de pago"},
    {"41", 'I', "Recepción de valores contra pago"},
    {"4F", 'I', "Recepción de valores libre de pago"},
    {"4T", 'I', "Recepción temporal de valores libre o no de pago"},
    {"4T", 'I', "Requisición temporal para transferir o comprar valores"},
    {"51", 'I', "Transferencia de valores contra pago"},
    {"5F", 'I', "Transferencia de valores libre de pago"},
    {"5T", 'I', "Transferencia temporal de valores libre o no de pago"},
    {"61", 'E', "Recepción de valores contra pago"},
    {"6F", 'E', "Recepción de valores libre de pago"},
    {"71", 'E', "Transferencia de valores contra pago"},
    {"9M", 'E', "Transferencia de valores libre de pago"},
    {"81", 'E', "Transferencia libre de pago"},
    {"8A", 'E', "Transferencia contra pago"},
    {"8D", 'E', "Transferencia libre de pago"},
    {"8M", 'E', "Transferencia contra pago"},
    {"10", 'F', "Aviso de entrada de fondos"},
    {"90", 'F', "Retiro de fondos"},
    {"9X", 'F', "Transferencia interna de fondos"},
    {"9E", 'F', "Compra/venta de divisas"},
    {"9Z", 'F', "Conversión de monedas"},
    {"CU", 'O', "Transacciones de custodia"},
    {"1R", 'F', "Clearstream Redemption"},
    {"1C", 'F', "Clearstream Coupon"},
    {"1D", 'F', "Clearstream Dividend"},
    {"1F", 'F', "Clearstream Foreign Exchange"},
}};

const QString kIndiceIncorrecto = QStringLiteral("* Indice incorrecto *");

const LineaInstruccion* Linea(std::int16_t fila) {
  if (fila < 1 || fila > claInstruccion::TotalLineas) return nullptr;
  return &kLineas[static_cast<std::size_t>(fila - 1)];
}

QString NombreTipo(char tipo) {
  switch (tipo) {
    case 'I': return QStringLiteral("Interna");
    case 'E': return QStringLiteral("Externa");
    case 'F': return QStringLiteral("Efectivo");
    case 'O': return QStringLiteral("Otras");
    default: return QStringLiteral("NO DEFINIDO");
  }
}

}  // namespace cla_instruccion_cpp

QString claInstruccion::Codigo(std::int16_t fila) const {
  const cla_instruccion_cpp::LineaInstruccion* l = cla_instruccion_cpp::Linea(fila);
  return l ? QString::fromUtf8(l->codigo) : cla_instruccion_cpp::kIndiceIncorrecto;
}

QString claInstruccion::Tipo(std::int16_t fila) const {
  const cla_instruccion_cpp::LineaInstruccion* l = cla_instruccion_cpp::Linea(fila);
  return l ? QString(QLatin1Char(l->tipo)) : cla_instruccion_cpp::kIndiceIncorrecto;
}

QString claInstruccion::NOMBRE(std::int16_t fila) const {
  const cla_instruccion_cpp::LineaInstruccion* l = cla_instruccion_cpp::Linea(fila);
  return l ? QString::fromUtf8(l->nombre) : cla_instruccion_cpp::kIndiceIncorrecto;
}

QString claInstruccion::Registro(std::int16_t fila) const {
  const cla_instruccion_cpp::LineaInstruccion* l = cla_instruccion_cpp::Linea(fila);
  if (!l) return cla_instruccion_cpp::kIndiceIncorrecto;
  return QString::fromUtf8(l->codigo) + QLatin1Char(' ') + QString::fromUtf8(l->nombre) +
         QStringLiteral(" (") + cla_instruccion_cpp::NombreTipo(l->tipo) + QLatin1Char(')');
}

std::int16_t claInstruccion::Indice(const QString& codigo) const {
  for (std::int16_t fila = 1; fila <= TotalLineas; ++fila)
    if (codigo.compare(QString::fromUtf8(cla_instruccion_cpp::Linea(fila)->codigo), Qt::CaseInsensitive) == 0)
      return fila;
  return 0;
}
