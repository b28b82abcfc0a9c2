#include "foundation/TQCONFIG.h"

#include <QGroupBox>
#include <QHBoxLayout>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

#include "foundation/PuertoImpresora.h"

TQCONFIG::TQCONFIG(QWidget* padre) : QDialog(padre) {
  setObjectName(QStringLiteral("TQCONFIG"));
  setWindowTitle(QStringLiteral("Configuración de la Impresora"));
  Frame3D1 = new QGroupBox(QStringLiteral("Opciones de Impresora"), this);
  Frame3D1->setObjectName(QStringLiteral("Frame3D1"));
  Option3D1 = CreeOpcion("Option3D1", "LPT1");
  Option3D2 = CreeOpcion("Option3D2", "LPT2");
  Option3D3 = CreeOpcion("Option3D3", "COM1");
  Option3D4 = CreeOpcion("Option3D4", "COM2");
  auto* opciones = new QVBoxLayout(Frame3D1);
  auto* botones = new QVBoxLayout;
  Command3D1 = CreeBoton("Command3D1", Option3D4);
  Command3D2 = CreeBoton("Command3D2", Option3D3);
  Command3D3 = CreeBoton("Command3D3", Option3D2);
  Command3D4 = CreeBoton("Command3D4", Option3D1);
  for (QRadioButton* o : {Option3D1, Option3D2, Option3D3, Option3D4}) opciones->addWidget(o);
  for (QPushButton* b : {Command3D4, Command3D3, Command3D2, Command3D1}) botones->addWidget(b);
  cmdsalir = new QPushButton(QStringLiteral("&Salir"), this);
  cmdsalir->setObjectName(QStringLiteral("cmdsalir"));
  connect(cmdsalir, &QPushButton::clicked, this, &QDialog::accept);
  botones->addStretch();
  botones->addWidget(cmdsalir);
  auto* principal = new QHBoxLayout(this);
  principal->addWidget(Frame3D1);
  principal->addLayout(botones);
  MarqueActual();
}

QRadioButton* TQCONFIG::CreeOpcion(const char* nombre, const char* puerto) {
  auto* opcion = new QRadioButton(QString::fromLatin1(puerto), Frame3D1);
  opcion->setObjectName(QString::fromLatin1(nombre));
  connect(opcion, &QRadioButton::clicked, this, [opcion] { gPuertoImpresora = opcion->text(); });
  return opcion;
}

// Each command button is a shortcut to one port; its caption is that port.
QPushButton* TQCONFIG::CreeBoton(const char* nombre, QRadioButton* opcion) {
  auto* boton = new QPushButton(opcion->text(), this);
  boton->setObjectName(QString::fromLatin1(nombre));
  boton->setAutoDefault(false);
  connect(boton, &QPushButton::clicked, this, [opcion] {
    gPuertoImpresora = opcion->text();
    opcion->setChecked(true);
  });
  return boton;
}

void TQCONFIG::MarqueActual() {
  QRadioButton* actual = Option3D4;
  for (QRadioButton* o : {Option3D1, Option3D2, Option3D3})
    if (gPuertoImpresora == o->text()) actual = o;
  actual->setChecked(true);
}
