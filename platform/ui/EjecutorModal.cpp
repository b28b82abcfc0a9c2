#include "platform/ui/EjecutorModal.h"

#include <QDialog>

namespace plataforma {
namespace ejecutor_modal_cpp {
class EjecutorQt : public EjecutorModal {
 public:
  int Ejecute(QDialog& forma) override { return forma.exec(); }
};
EjecutorModal*& Instalado() {
  static EjecutorModal* ejecutor = nullptr;
  return ejecutor;
}
}  // namespace ejecutor_modal_cpp

void InstaleEjecutorModal(EjecutorModal* ejecutor) { ejecutor_modal_cpp::Instalado() = ejecutor; }

int MuestreModal(QDialog& forma) {
  static ejecutor_modal_cpp::EjecutorQt real;
  return (ejecutor_modal_cpp::Instalado() ? *ejecutor_modal_cpp::Instalado() : static_cast<EjecutorModal&>(real)).Ejecute(forma);
}

}  // namespace plataforma
