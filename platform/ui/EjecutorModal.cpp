#include "platform/ui/EjecutorModal.h"

#include <QDialog>

namespace plataforma {
namespace {
class EjecutorQt : public EjecutorModal {
 public:
  int Ejecute(QDialog& forma) override { return forma.exec(); }
};
EjecutorModal*& Instalado() {
  static EjecutorModal* ejecutor = nullptr;
  return ejecutor;
}
}  // namespace

void InstaleEjecutorModal(EjecutorModal* ejecutor) { Instalado() = ejecutor; }

int MuestreModal(QDialog& forma) {
  static EjecutorQt real;
  return (Instalado() ? *Instalado() : static_cast<EjecutorModal&>(real)).Ejecute(forma);
}

}  // namespace plataforma
