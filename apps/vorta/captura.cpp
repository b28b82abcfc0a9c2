// Takes the picture of VORTA that the README shows: the program starts on a fresh demo server,
// logs in automatically as a demo user, opens the instruction screen from its menu item, searches
// the demo instructions and saves the main window as a PNG file. Run it under a display
// (scripts/captura-principal uses Xvfb).
#include <QAction>
#include <QApplication>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QTimer>

#include "apps/vorta/PantallasVorta.h"
#include "intl/instructions/CIMAINSTRU.h"
#include "platform/ui/BarraHerramientas.h"
#include "platform/ui/Cuadricula.h"
#include "foundation/ModUtil_Sesion.h"
#include "foundation/Sistemas.h"
#include "platform/os/Carpetas.h"
#include "platform/os/LineaComandos.h"
#include "shell/ConfiguracionDemo.h"
#include "shell/MNUCUSTO.h"
#include "shell/Programa.h"
#include "shell/ServidorDemo.h"

namespace captura_cpp {

// The instruction screen with the demo rows found, the first one shown in its fields.
void MuestreInstrucciones(MNUCUSTO& ventana) {
  QAction* item = ventana.findChild<QAction*>(QStringLiteral("mnuCIMAINST"));
  if (!item || !item->isEnabled()) return;
  item->trigger();
  QMdiSubWindow* marco = ventana.Escritorio->activeSubWindow();
  auto* pantalla = marco ? dynamic_cast<CIMAINSTRU*>(marco->widget()) : nullptr;
  if (!pantalla) return;
  for (int vez = 0; vez < 2; ++vez) pantalla->BarraMenu->Boton(QStringLiteral("buscar"))->trigger();
  if (pantalla->Instrucciones->CantidadFilas() > 0) pantalla->Instrucciones->FijeFilaActual(0, 0);
  marco->move(0, 0);
}

}  // namespace captura_cpp

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  if (argc < 3) return 2;
  const QString destino = QString::fromLocal8Bit(argv[1]);
  const QString usuario = QString::fromLocal8Bit(argv[2]);
  plataforma::FijeLineaComandosReal(QStringLiteral("-autologin -s(local) -u") + usuario +
                                    QStringLiteral(" -tKTL -eKTL -iBOLSA -wDEMO -p") +
                                    Sistemas::ClaveServidor(ServidorDemo::ClaveDemo()));
  Programa::FijePrograma(QStringLiteral("VORTA"), QStringLiteral("3.31"));
  ConfiguracionDemo::EscribaSiFalta();
  ServidorDemo::Instale(plataforma::CarpetaDatos());
  PantallasVorta::Registre();
  MNUCUSTO ventana;
  ventana.Cargue();
  ventana.show();
  QTimer::singleShot(300, &ventana, [&] { captura_cpp::MuestreInstrucciones(ventana); });
  QTimer::singleShot(2500, &ventana, [&] {
    const bool guardada = ventana.grab().save(destino);
    ModUtil::CierreConexionCompartida();
    std::exit(guardada ? 0 : 1);
  });
  return app.exec();
}
