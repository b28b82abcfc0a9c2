// Lets the user pick one of a few options. The caller sets HileraOpciones (each option followed
// by ";"), PorOmision (the option chosen at start, from 1), the caption and the holder Opcion,
// then runs Muestre(); the holder's text is the chosen number, 0 when none or cancelled.
#pragma once

#include <QDialog>

class ObjetoGeneral;
class QComboBox;
class QPushButton;

class CIUTESCO : public QDialog {
  Q_OBJECT
 public:
  explicit CIUTESCO(QWidget* padre = nullptr);

  QString HileraOpciones;
  int PorOmision = 0;
  ObjetoGeneral* Opcion = nullptr;

  int Muestre();

 private:
  void CargueOpciones();
  void Responda(int numero, int resultado);

  QComboBox* Opciones;
  QPushButton* boAceptar;
  QPushButton* boCancelar;
};
