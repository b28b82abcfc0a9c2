#include "shell/SEULTING.h"

#include <QFrame>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

SEULTING::SEULTING(QWidget* padre) : QDialog(padre) {
  setObjectName(QStringLiteral("SEULTING"));
  setWindowFlags(Qt::Dialog | Qt::FramelessWindowHint);
  Panel3D2 = new QFrame(this);
  Panel3D2->setObjectName(QStringLiteral("Panel3D2"));
  Panel3D2->setFrameStyle(QFrame::Panel | QFrame::Raised);
  LEYENDA = new QLabel(Panel3D2);
  LEYENDA->setObjectName(QStringLiteral("LEYENDA"));
  LEYENDA->setAlignment(Qt::AlignCenter);
  LEYENDA->setWordWrap(true);
  Command1 = new QPushButton(QStringLiteral("Continua"), Panel3D2);
  Command1->setObjectName(QStringLiteral("Command1"));
  Command1->setDefault(true);  // Enter closes it like a click
  connect(Command1, &QPushButton::clicked, this, &QDialog::accept);

  auto* dentro = new QVBoxLayout(Panel3D2);
  dentro->addWidget(LEYENDA);
  dentro->addWidget(Command1, 0, Qt::AlignHCenter);
  auto* fuera = new QVBoxLayout(this);
  fuera->setContentsMargins(0, 0, 0, 0);
  fuera->addWidget(Panel3D2);
}
