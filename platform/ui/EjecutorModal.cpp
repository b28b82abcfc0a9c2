#include "platform/ui/EjecutorModal.h"

#include <QDialog>

#include "platform/ui/TamanoVentana.h"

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
  // Opened at the size that shows all it holds, growing with it (the runner of the tests too).
  AjusteAlContenido(&forma);
  CrezcaConContenido(&forma);
  return (ejecutor_modal_cpp::Instalado() ? *ejecutor_modal_cpp::Instalado() : static_cast<EjecutorModal&>(real)).Ejecute(forma);
}

}  // namespace plataforma
