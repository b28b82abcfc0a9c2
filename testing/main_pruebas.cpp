// The test main: an offscreen QApplication with a private runtime folder, so screen tests run
// on machines without a display and print nothing alarming. The stand-in server's databases of
// the tests (and of the programs they start) skip the disk sync of each commit.
#include <gtest/gtest.h>

#include <QApplication>
#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QStringList>
#include <cstdlib>
#include <cstring>

#include "testing/SilencioQt.h"

namespace main_pruebas_cpp {
QtMessageHandler gManejadorPrevio = nullptr;
QStringList gSilenciados;

// Qt 6.4's offscreen platform warns for every message box and fixed-size dialog, and for every
// window raised.
void FiltreMensajesQt(QtMsgType tipo, const QMessageLogContext& contexto, const QString& texto) {
  if (texto.contains(QStringLiteral("This plugin does not support propagateSizeHints()"))) return;
  if (texto.contains(QStringLiteral("This plugin does not support raise()"))) return;
  if (pruebas::EstaSilenciado(texto)) return;
  if (gManejadorPrevio) gManejadorPrevio(tipo, contexto, texto);
}
}  // namespace main_pruebas_cpp

namespace pruebas {
SilencioQt::SilencioQt(QString texto) : texto_(std::move(texto)) { main_pruebas_cpp::gSilenciados << texto_; }
SilencioQt::~SilencioQt() { main_pruebas_cpp::gSilenciados.removeOne(texto_); }
bool EstaSilenciado(const QString& mensaje) {
  for (const QString& t : main_pruebas_cpp::gSilenciados)
    if (mensaje.contains(t)) return true;
  return false;
}
}  // namespace pruebas

int main(int argc, char** argv) {
  qputenv("VORTA_PRUEBAS_SIN_SYNC", "1");
  QTemporaryDir runtime;
#ifdef PANTALLA_OFICINA
  const QString pantalla = runtime.filePath(QStringLiteral("pantalla.json"));
  QFile archivo(pantalla);
  if (archivo.open(QIODevice::WriteOnly))
    archivo.write(R"({"screens": [{"name": "oficina", "x": 0, "y": 0, "width": 1280, "height": 800,)"
                  R"( "logicalDpi": 96, "logicalBaseDpi": 96, "dpr": 1}]})");
  archivo.close();
  qputenv("QT_QPA_PLATFORM", "offscreen:configfile=" + pantalla.toUtf8());
#else
  qputenv("QT_QPA_PLATFORM", "offscreen");
#endif
  qputenv("XDG_RUNTIME_DIR", runtime.path().toUtf8());
  main_pruebas_cpp::gManejadorPrevio = qInstallMessageHandler(main_pruebas_cpp::FiltreMensajesQt);
  QApplication app(argc, argv);
  ::testing::InitGoogleTest(&argc, argv);
  return RUN_ALL_TESTS();
}
