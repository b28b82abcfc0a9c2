// Asks for an operation number. The caller gives the holder that receives it in pOperacion and
// runs Muestre(); the holder's text is empty when the user cancels.
#pragma once

#include <QDialog>

class ObjetoGeneral;
class QLineEdit;
class QPushButton;

class NumeroDeOperacion : public QDialog {
  Q_OBJECT
 public:
  explicit NumeroDeOperacion(QWidget* padre = nullptr);

  ObjetoGeneral* pOperacion = nullptr;

  int Muestre();

 protected:
  bool eventFilter(QObject* objeto, QEvent* evento) override;

 private:
  void Acepte();
  void Cancele();
  void RellenoOperacion();

  QLineEdit* txOperacion;
  QPushButton* boAceptar;
  QPushButton* boCancelar;
};
