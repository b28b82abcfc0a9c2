// VORTA: the custody program.
#include <QApplication>
#include <QLabel>

#include "foundation/ModUtil_Parametros.h"
#include "platform/os/LineaComandos.h"
#include "platform/ui/Mensajes.h"

int main(int argc, char** argv) {
  plataforma::CaptureLineaComandos(argc, argv);  // before Qt takes its own options
  QApplication app(argc, argv);
  ModUtil::FijeTituloAplicacionPrograma(QStringLiteral("VORTA"));
  plataforma::FijeTituloProgramaMensajes(QStringLiteral("VORTA"));
  QLabel ventana(QStringLiteral("VORTA"));
  ventana.setWindowTitle(QStringLiteral("VORTA"));
  ventana.resize(640, 400);
  ventana.show();
  return app.exec();
}
