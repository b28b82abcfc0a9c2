// The login's notice panel: one message and a button that closes it (click or Enter). The
// login form prepares it (size, colours, font, text, position) and shows it modally.
#pragma once

#include <QDialog>

class QFrame;
class QLabel;
class QPushButton;

class SEULTING : public QDialog {
 public:
  explicit SEULTING(QWidget* padre = nullptr);

  QFrame* Panel3D2;
  QLabel* LEYENDA;
  QPushButton* Command1;
};
