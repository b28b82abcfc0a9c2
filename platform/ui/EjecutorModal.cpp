#include "platform/ui/EjecutorModal.h"

#include <QDialog>

#include "platform/ui/TamanoVentana.h"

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
  // Opened at the size that shows all it holds, growing with it (the runner of the tests too).
  AjusteAlContenido(&forma);
  CrezcaConContenido(&forma);
  return (Instalado() ? *Instalado() : static_cast<EjecutorModal&>(real)).Ejecute(forma);
}

}  // namespace plataforma
