#include "intl/assignment/LlamadaVenta.h"

QString LlamadaVenta(const char* procedimiento, std::initializer_list<ArgumentoVenta> argumentos) {
  QString texto = QStringLiteral("execute ") + QString::fromLatin1(procedimiento);
  bool primero = true;
  for (const auto& [nombre, valor] : argumentos) {
    texto += QStringLiteral("\r\n") + (primero ? QString() : QStringLiteral(",")) + QString::fromLatin1(nombre) +
             QLatin1Char('=') + valor;
    primero = false;
  }
  return texto;
}
