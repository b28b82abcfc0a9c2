// "Configuración de la Impresora": chooses the printer port for the rest of the session
// (gPuertoImpresora). Nothing is stored.
#pragma once

#include <QDialog>

class QGroupBox;
class QPushButton;
class QRadioButton;

class TQCONFIG : public QDialog {
  Q_OBJECT
 public:
  explicit TQCONFIG(QWidget* padre = nullptr);

  QGroupBox* Frame3D1;
  QRadioButton* Option3D1;  // LPT1
  QRadioButton* Option3D2;  // LPT2
  QRadioButton* Option3D3;  // COM1
  QRadioButton* Option3D4;  // COM2
  QPushButton* Command3D1;  // COM2
  QPushButton* Command3D2;  // COM1
  QPushButton* Command3D3;  // LPT2
  QPushButton* Command3D4;  // LPT1
  QPushButton* cmdsalir;

 private:
  QRadioButton* CreeOpcion(const char* nombre, const char* puerto);
  QPushButton* CreeBoton(const char* nombre, QRadioButton* opcion);
  void MarqueActual();
};
