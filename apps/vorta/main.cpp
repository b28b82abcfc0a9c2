// VORTA: the custody program.
#include <QApplication>

#include "apps/vorta/PantallasVorta.h"
#include "platform/os/Carpetas.h"
#include "platform/os/LineaComandos.h"
#include "platform/ui/Mensajes.h"
#include "shell/ConfiguracionDemo.h"
#include "shell/MNUCUSTO.h"
#include "shell/Programa.h"
#include "shell/ServidorDemo.h"

int main(int argc, char** argv) {
  plataforma::CaptureLineaComandos(argc, argv);  // before Qt takes its own options
  QApplication app(argc, argv);
  PantallasVorta::Registre();
  Programa::FijePrograma(QStringLiteral("VORTA"), QStringLiteral("3.31"));
  ConfiguracionDemo::EscribaSiFalta();
  // Without demo data a real server can still be used: say why and go on to the login.
  if (const QString error = ServidorDemo::Instale(plataforma::CarpetaDatos()); !error.isEmpty())
    plataforma::MsgBox(error, plataforma::vbExclamation);
  MNUCUSTO ventana;
  ventana.Cargue();
  ventana.show();
  return app.exec();
}
