// "Conexión con el servidor": tests the shared connection each time it is shown or activated,
// through a queued call (never inside a paint event), and shows whether it is alive. The test
// query goes through ModUtil::EjecuteSql, so a dead connection brings up the login first.
#pragma once

#include <QDialog>

class QLabel;
class QPushButton;

class SqlConnectionBox : public QDialog {
 public:
  explicit SqlConnectionBox(QWidget* padre = nullptr);
  void PruebeConexion();

  QPushButton* Cmd_Aprete;
  QLabel* Pic_Vivo;
  QLabel* Pic_Muerto;
  QLabel* Lbl_Vivo;
  QLabel* Lbl_Muerto;

 protected:
  bool event(QEvent* evento) override;
};
