// The main function of every benchmark program: offscreen, with a QApplication.
#pragma once

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QByteArray>
#include <QEvent>
#include <QMessageBox>
#include <QObject>
#include <cstdio>
#include <cstdlib>

namespace bench {

// A box that reaches the screen ends the run at once with its text: offscreen nobody would
// answer it, and a refusal or a failure is no time worth measuring.
class FinAlVerCaja : public QObject {
 public:
  bool eventFilter(QObject* objeto, QEvent* evento) override {
    if (evento->type() == QEvent::Show)
      if (const auto* caja = qobject_cast<QMessageBox*>(objeto)) {
        std::fprintf(stderr, "benchmark stopped by a message box: %s\n", caja->text().toLocal8Bit().constData());
        std::fflush(stderr);
        std::_Exit(EXIT_FAILURE);
      }
    return QObject::eventFilter(objeto, evento);
  }
};

// The benchmarks of the program, offscreen.
inline int Principal(int argc, char** argv) {
  qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication aplicacion(argc, argv);
  FinAlVerCaja fin;
  aplicacion.installEventFilter(&fin);
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}

}  // namespace bench
