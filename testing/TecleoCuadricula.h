// A user at a grid: a click on a cell, keys typed where the desktop sends them (the control with
// the focus, a cell's editor once one is open). The screen's window is shown and active first,
// so that the focus moves as on the desktop.
#pragma once

#include <QString>
#include <QStringList>
#include <Qt>
#include <QtGlobal>

class QWidget;
namespace plataforma {
class Cuadricula;
}

namespace pruebas {

// Shows the window holding `control` and waits until the desktop makes it the active one.
void ActiveVentana(QWidget& control);
void ClicEnCelda(plataforma::Cuadricula& grilla, int fila, int columna);
void Teclee(const QString& texto);
void Pulse(Qt::Key tecla);
// A click whose release reaches the program at its next turn of an event loop: the loop of a box
// the press opened, if it opened one, as the user's hand does not wait for the box.
void Clic(QWidget& control);

// Qt's warnings while it lives (passed on as well): a view handed an editor it no longer holds
// says so here, where on the desktop that editor may already be gone.
class AvisosQt {
 public:
  AvisosQt();
  ~AvisosQt();
  QStringList textos;

 private:
  QtMessageHandler previo_;
};

}  // namespace pruebas
