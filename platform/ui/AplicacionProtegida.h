// The programs' application object and their start-up under one guard: an exception that would
// leave an event handler or main() is reported in a box and ends the program with code 1,
// instead of passing through Qt, which cannot carry it, or aborting without a word.
#pragma once

#include <QApplication>
#include <QString>
#include <functional>

namespace plataforma {

class AplicacionProtegida : public QApplication {
 public:
  AplicacionProtegida(int& argc, char** argv);
  bool notify(QObject* receptor, QEvent* evento) override;
};

// Runs `paso` and answers what it answers; what it throws ends the program after the box.
int EjecuteProtegido(const std::function<int()>& paso);

}  // namespace plataforma
