#include "local/capture/CECUPCON.h"

#include <QGroupBox>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

CECUPCON::CECUPCON(QWidget* padre) : DialogoCalendario("CECUPCON", QStringLiteral("Cupones Consecutivos"), padre) {
  auto* marcoNumero = new QGroupBox(QStringLiteral("No. Cupón"), this);
  primero = new QLineEdit(marcoNumero);
  primero->setObjectName(QStringLiteral("primero"));
  primero->setMaxLength(12);
  (new QHBoxLayout(marcoNumero))->addWidget(primero);
  auto* marcoExiste = new QGroupBox(QStringLiteral("Existe"), this);
  Si = new QRadioButton(QStringLiteral("Si"), marcoExiste);
  Si->setObjectName(QStringLiteral("Si"));
  No = new QRadioButton(QStringLiteral("No"), marcoExiste);
  No->setObjectName(QStringLiteral("No"));
  auto* opciones = new QHBoxLayout(marcoExiste);
  opciones->addWidget(Si);
  opciones->addWidget(No);
  auto* botones = new QHBoxLayout;
  botones->addWidget(Command3D1);
  botones->addWidget(Command3D2);
  auto* todo = new QVBoxLayout(this);
  todo->addWidget(marcoNumero);
  todo->addWidget(marcoExiste);
  todo->addLayout(botones);

  Si->setChecked(true);
  CajaNumeroDoce(primero, [this] { return Si; });
  for (auto* opcion : {Si, No}) EnterHacia(opcion, [this] { return Command3D1; });
}

bool CECUPCON::Valide() {
  if (primero->text().isEmpty()) return Rechace(QStringLiteral(" Debe de digitar el número del primer cupón "), primero);
  return true;
}
