// The controls the capture screens build their forms from, each named after its field so that
// code and tests find it by name.
#pragma once

#include <QLabel>
#include <QString>

class QCheckBox;
class QGroupBox;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QWidget;

namespace ControlesCaptura {

QLineEdit* Caja(QWidget* padre, const char* nombre, int largo);
// A frame whose controls line up in a row.
QGroupBox* Marco(QWidget* padre, const char* nombre, const char* titulo);
QRadioButton* Opcion(QGroupBox* grupo, const char* nombre, const char* texto, bool elegida = false);
QCheckBox* Casilla(QGroupBox* grupo, const char* nombre, const char* texto);
// A picture button: the picture of its job's key ("aceptar", "salir" ... of
// plataforma::ImagenTecla), the tooltip saying what it does and the caption when there is one.
QPushButton* Boton(QWidget* padre, const char* nombre, const char* clave, const char* ayuda,
                   const char* leyenda = "");
// A picture button that Enter leaves as Tab does.
QPushButton* BotonConTab(QWidget* padre, const char* nombre, const char* clave, const char* ayuda,
                         const char* leyenda = "");

template <class Etiqueta = QLabel>
Etiqueta* Rotulo(QWidget* padre, const char* nombre, const char* texto) {
  auto* e = new Etiqueta(QString::fromUtf8(texto), padre);
  e->setObjectName(QLatin1String(nombre));
  return e;
}

}  // namespace ControlesCaptura
