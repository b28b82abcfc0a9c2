// "Validación usuario que autoriza": a second user proves his password by logging in on a
// private connection, must hold an authorising profile in the caller's company and branch, and
// must change an expired password first. The accepted code goes back in Autorizado->hilera.
#pragma once

#include <QDialog>

#include "foundation/ObjetoGeneral.h"
#include "shell/ConexionPrivada.h"

class QLabel;
class QLineEdit;
class QToolBar;
class InfoTick;

class GeUsuMan : public QDialog {
 public:
  GeUsuMan(const QString& sistema, QWidget* padre = nullptr);

  ObjetoGeneral* Autorizado = nullptr;  // set by the caller before Ejecute

  int Ejecute();
  void Cargue();
  void ProceseBoton(const QString& clave);

  QLineEdit* txtusuario;
  QLineEdit* txtpassword;
  QToolBar* BarraMenu;
  QLabel* Image1;
  QLabel* Image2;
  InfoTick* InfoTick1;

 private:
  void CreeControles();
  void Acepte();
  void Rechace(const QString& texto);
  bool CambioDeClaveVencida(const QString& usuario, const QString& expira);
  void CierrePrivada();

  QString sistema_;
  ConexionPrivada conexion_;
};
