// Takes the picture of VORTA's main window that the README shows: the program starts on a fresh
// demo server, logs in automatically as a demo user and saves its main window as a PNG file.
// Run it under a display (scripts/captura-principal uses Xvfb).
#include <QApplication>
#include <QTimer>

#include "apps/vorta/PantallasVorta.h"
#include "foundation/ModUtil_Sesion.h"
#include "foundation/Sistemas.h"
#include "platform/os/Carpetas.h"
#include "platform/os/LineaComandos.h"
#include "shell/ConfiguracionDemo.h"
#include "shell/MNUCUSTO.h"
#include "shell/Programa.h"
#include "shell/ServidorDemo.h"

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
  ventana.resize(1100, 640);
  ventana.show();
  QTimer::singleShot(1500, &ventana, [&] {
    const bool guardada = ventana.grab().save(destino);
    ModUtil::CierreConexionCompartida();
    std::exit(guardada ? 0 : 1);
  });
  return app.exec();
}
