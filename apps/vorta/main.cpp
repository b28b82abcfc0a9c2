// VORTA: the custody program.
#include "apps/vorta/PantallasVorta.h"
#include "foundation/ModUtil_Sesion.h"
#include "platform/os/Carpetas.h"
#include "platform/os/LineaComandos.h"
#include "platform/ui/AplicacionProtegida.h"
#include "platform/ui/Traduccion.h"
#include "shell/ConfiguracionDemo.h"
#include "shell/MNUCUSTO.h"
#include "shell/Programa.h"
#include "shell/ServidorDemo.h"

// Registers the screens, names the program and prepares the demo settings and server before the
// main window is built, all inside EjecuteProtegido. If InstaleAlArrancar fails, the lambda
// returns 1 and no window appears. Otherwise the event loop's code is returned, and `ventana` is
// still alive when the shared connection closes.
int main(int argc, char** argv) {
  plataforma::CaptureLineaComandos(argc, argv);  // before Qt takes its own options
  plataforma::AplicacionProtegida app(argc, argv);
  plataforma::InstaleTraduccionQt();
  return plataforma::EjecuteProtegido([&app] {
    PantallasVorta::Registre();
    Programa::FijePrograma(QStringLiteral("VORTA"), QStringLiteral("3.31"));
    ConfiguracionDemo::EscribaSiFalta();
    if (!ServidorDemo::InstaleAlArrancar(plataforma::CarpetaDatos())) return 1;
    MNUCUSTO ventana;
    ventana.Cargue();
    ventana.show();
    const int codigo = app.exec();
    ModUtil::CierreConexionCompartida();  // before the statics the connection's backend relies on
    return codigo;
  });
}
