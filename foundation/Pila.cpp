#include "foundation/Pila.h"

#include <array>

#include "platform/ui/Mensajes.h"

namespace Pila {
namespace pila_cpp {

struct Estado {
  std::array<QVariant, kCeldas> celdas;
  int tope = 0;  // cells in use
  int errores = 0;
};

Estado& Actual() {
  static Estado estado;
  return estado;
}

void AviseError(const char* que) {
  ++Actual().errores;
  plataforma::MsgBox(QStringLiteral("Pila %1 (%2 errores)").arg(QString::fromUtf8(que)).arg(Actual().errores));
}

}  // namespace pila_cpp

void Empuje(const QVariant& valor) {
  pila_cpp::Estado& p = pila_cpp::Actual();
  if (p.tope >= kCeldas) {
    pila_cpp::AviseError("llena");
    return;
  }
  p.celdas[static_cast<std::size_t>(p.tope++)] = valor;
  p.errores = 0;
}

QVariant Saque() {
  pila_cpp::Estado& p = pila_cpp::Actual();
  if (p.tope == 0) {
    pila_cpp::AviseError("vacía");
    return kValorPilaVacia;
  }
  p.errores = 0;
  return p.celdas[static_cast<std::size_t>(--p.tope)];
}

void EmpujeArreglo(const std::vector<QVariant>& arreglo) {
  for (const QVariant& v : arreglo) Empuje(v);
}

void SaqueArreglo(std::vector<QVariant>& arreglo) {
  for (auto it = arreglo.rbegin(); it != arreglo.rend(); ++it) *it = Saque();
}

int Altura() { return pila_cpp::Actual().tope; }

void Vacie() {
  pila_cpp::Actual().tope = 0;
  pila_cpp::Actual().errores = 0;
}

}  // namespace Pila
