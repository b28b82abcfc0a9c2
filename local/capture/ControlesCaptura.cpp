#include "local/capture/ControlesCaptura.h"

#include <QGroupBox>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

namespace ControlesCaptura {

QLineEdit* Caja(QWidget* padre, const char* nombre, int largo) {
  auto* c = new QLineEdit(padre);
  c->setObjectName(QLatin1String(nombre));
  if (largo > 0) c->setMaxLength(largo);
  return c;
}

QGroupBox* Marco(QWidget* padre, const char* nombre, const char* titulo) {
  auto* g = new QGroupBox(QString::fromUtf8(titulo), padre);
  g->setObjectName(QLatin1String(nombre));
  new QHBoxLayout(g);
  return g;
}

QRadioButton* Opcion(QGroupBox* grupo, const char* nombre, const char* texto) {
  auto* o = new QRadioButton(QString::fromUtf8(texto), grupo);
  o->setObjectName(QLatin1String(nombre));
  grupo->layout()->addWidget(o);
  return o;
}

QPushButton* Boton(QWidget* padre, const char* nombre, QStyle::StandardPixmap imagen) {
  auto* b = new QPushButton(padre);
  b->setObjectName(QLatin1String(nombre));
  b->setIcon(padre->style()->standardIcon(imagen));
  return b;
}

}  // namespace ControlesCaptura
