// Shows a text file read-only. The caller sets pNombreArchivo and pTitulo and runs Muestre().
#pragma once

#include <QDialog>

class QTextEdit;
namespace plataforma {
class BarraHerramientas;
}

class CIUTVIAT : public QDialog {
  Q_OBJECT
 public:
  explicit CIUTVIAT(QWidget* padre = nullptr);

  QString pNombreArchivo;
  QString pTitulo;

  int Muestre();

 private:
  void CargueArchivo();

  plataforma::BarraHerramientas* Toolbar1;
  QTextEdit* Texto;
};
