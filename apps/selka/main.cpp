// SELKA: the trust-administration program.
#include "apps/selka/PantallasSelka.h"
#include "foundation/ModUtil_Sesion.h"
#include "platform/os/Carpetas.h"
#include "platform/os/LineaComandos.h"
#include "platform/ui/AplicacionProtegida.h"
#include "platform/ui/Traduccion.h"
#include "shell/ConfiguracionDemo.h"
#include "shell/Programa.h"
#include "shell/ServidorDemo.h"
#include "trust/MNUREPOR.h"

int main(int argc, char** argv) {
  plataforma::CaptureLineaComandos(argc, argv);  // before Qt takes its own options
  plataforma::AplicacionProtegida app(argc, argv);
  plataforma::InstaleTraduccionQt();
  return plataforma::EjecuteProtegido([&app] {
    PantallasSelka::Registre();
    Programa::FijePrograma(QStringLiteral("SELKA"), QStringLiteral("1.00"));
    ConfiguracionDemo::EscribaSiFalta();
    if (!ServidorDemo::InstaleAlArrancar(plataforma::CarpetaDatos())) return 1;
    MNUREPOR ventana;
    ventana.Cargue();
    ventana.showMaximized();
    const int codigo = app.exec();
    ModUtil::CierreConexionCompartida();  // before the statics the connection's backend relies on
    return codigo;
  });
}
