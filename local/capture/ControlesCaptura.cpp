#include "local/capture/ControlesCaptura.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

#include "foundation/Funciones_Varias_Controles.h"
#include "platform/ui/FiltroTeclas.h"
#include "platform/ui/ImagenesTeclas.h"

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

QRadioButton* Opcion(QGroupBox* grupo, const char* nombre, const char* texto, bool elegida) {
  auto* o = new QRadioButton(QString::fromUtf8(texto), grupo);
  o->setObjectName(QLatin1String(nombre));
  o->setChecked(elegida);
  grupo->layout()->addWidget(o);
  return o;
}

QCheckBox* Casilla(QGroupBox* grupo, const char* nombre, const char* texto) {
  auto* c = new QCheckBox(QString::fromUtf8(texto), grupo);
  c->setObjectName(QLatin1String(nombre));
  grupo->layout()->addWidget(c);
  return c;
}

QPushButton* Boton(QWidget* padre, const char* nombre, const char* clave, const char* ayuda, const char* leyenda) {
  return plataforma::BotonImagen(padre, QLatin1String(nombre), QLatin1String(clave), QString::fromUtf8(leyenda),
                                 QString::fromUtf8(ayuda));
}

QPushButton* BotonConTab(QWidget* padre, const char* nombre, const char* clave, const char* ayuda,
                         const char* leyenda) {
  QPushButton* b = Boton(padre, nombre, clave, ayuda, leyenda);
  plataforma::InstaleFiltroTeclas(b, [b](int& t) { Funciones_Varias::AvanceConEnter(b, t); });
  return b;
}

}  // namespace ControlesCaptura
