// VORTA: the custody program.
#include <QApplication>

#include "foundation/ModUtil_Parametros.h"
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
  ModUtil::FijeTituloAplicacionPrograma(QStringLiteral("VORTA"));
  plataforma::FijeTituloProgramaMensajes(QStringLiteral("VORTA"));
  Programa::FijePrograma(QStringLiteral("VORTA"), QStringLiteral("3.31"));
  ConfiguracionDemo::EscribaSiFalta();
  ServidorDemo::Instale(plataforma::CarpetaDatos());
  MNUCUSTO ventana;
  ventana.Cargue();
  ventana.show();
  return app.exec();
}
