#include "foundation/Funciones_Varias.h"

#include "foundation/ModUtil_Sesion.h"

namespace Funciones_Varias {

bool HayFila() { return ModUtil::ConexionCompartida().SiguienteFila() == -1; }

QString DevuelvaColumna(int n) {
  return QString::fromStdString(ModUtil::ConexionCompartida().ValorColumna(n));
}

}  // namespace Funciones_Varias
