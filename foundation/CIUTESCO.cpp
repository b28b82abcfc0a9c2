#include "foundation/CIUTESCO.h"

#include <QComboBox>
#include <QHBoxLayout>
#include <QPushButton>
#include <QVBoxLayout>

#include "foundation/ObjetoGeneral.h"
#include "platform/ui/EjecutorModal.h"

CIUTESCO::CIUTESCO(QWidget* padre)
    : QDialog(padre),
      Opciones(new QComboBox(this)),
      boAceptar(new QPushButton(QStringLiteral("Aceptar"), this)),
      boCancelar(new QPushButton(QStringLiteral("Cancelar"), this)) {
  setObjectName(QStringLiteral("CIUTESCO"));
  Opciones->setObjectName(QStringLiteral("Opciones"));
  Opciones->setEditable(false);
  boAceptar->setObjectName(QStringLiteral("boAceptar"));
  boCancelar->setObjectName(QStringLiteral("boCancelar"));

  auto* botones = new QHBoxLayout;
  botones->addStretch();
  botones->addWidget(boAceptar);
  botones->addWidget(boCancelar);
  auto* columna = new QVBoxLayout(this);
  columna->addWidget(Opciones);
  columna->addLayout(botones);

  connect(boAceptar, &QPushButton::clicked, this,
          [this] { Responda(Opciones->currentIndex() + 1, QDialog::Accepted); });
  connect(boCancelar, &QPushButton::clicked, this, [this] { Responda(0, QDialog::Rejected); });
}

int CIUTESCO::Muestre() {
  CargueOpciones();
  return plataforma::MuestreModal(*this);
}

// Every piece before a ";" is an option; text after the last ";" is not.
void CIUTESCO::CargueOpciones() {
  Opciones->clear();
  QStringList piezas = HileraOpciones.split(QLatin1Char(';'));
  piezas.removeLast();
  Opciones->addItems(piezas);
  Opciones->setCurrentIndex(PorOmision >= 1 && PorOmision <= piezas.size() ? PorOmision - 1 : -1);
}

void CIUTESCO::Responda(int numero, int resultado) {
  if (Opcion) Opcion->Text = QString::number(numero);
  done(resultado);
}
