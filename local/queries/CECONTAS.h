// "Tasas Fluctuantes": the values of the floating reference rates, by rate code and by the date
// a value starts on, newest first; rates of 0 are never listed. Nothing is written.
#pragma once

#include <QWidget>

#include "local/queries/ComunConsultas.h"

class EtiquetaClic;
class QLineEdit;
class QPushButton;
namespace plataforma {
class Cuadricula;
}

class CECONTAS : public QWidget {
 public:
  explicit CECONTAS(QWidget* padre = nullptr);

  EtiquetaClic* Label1;
  QLineEdit *txtnem_tas, *txtfec_inc;
  plataforma::Cuadricula* TIPOGRID;
  QPushButton *CmdRefrescar, *CmdSalir;

  void Form_Activate();
  void ConsulteTasas();
  void Label1_Click();
  void SalgaFecha();
  int Filas() const { return filas_; }

 private:
  void ConstruyaControles();
  void ConecteEventos();
  void AgregueTasa();
  void Limpie();

  ComunConsultas::Llamador llamador_;
  int filas_ = 0;
};
