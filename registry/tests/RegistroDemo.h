// The fixture of the registry screens' tests on the demo data: VORTA's own menu openers, and the
// moves a user makes on these screens.
#pragma once

#include <QAction>
#include <QApplication>
#include <QFocusEvent>
#include <QString>
#include <QStringList>
#include <optional>

#include "apps/vorta/PantallasVorta.h"
#include "foundation/ModUtil_PrimeraFila.h"
#include "platform/ui/BarraHerramientas.h"
#include "shell/tests/EntornoDemo.h"

namespace pruebas {

class RegistroDemo : public EntornoDemo {
 protected:
  void SetUp() override {
    EntornoDemo::SetUp();
    PantallasVorta::Registre();
  }
  // A key of the screen's toolbar, clicked.
  template <class Pantalla>
  static void Pulse(Pantalla& p, const char* clave) {
    p.BarraMenu->Boton(QString::fromLatin1(clave))->trigger();
  }
  // The box left as the user tabs out of it.
  static void Salga(QWidget* caja) {
    QFocusEvent sale(QEvent::FocusOut, Qt::TabFocusReason);
    QApplication::sendEvent(caja, &sale);
  }
  // Column 1 of the first row, trimmed; empty when no row comes.
  static QString Valor(const QString& sql) {
    const std::optional<QStringList> fila = ModUtil::LeaPrimeraFila(sql);
    return fila ? fila->front().trimmed() : QString();
  }
};

}  // namespace pruebas
