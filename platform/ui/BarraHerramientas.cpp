#include "platform/ui/BarraHerramientas.h"

#include <QAction>

#include "platform/ui/ImagenesTeclas.h"

namespace plataforma {

int ListaImagenes::Agregue(const QString& clave, const QIcon& imagen) {
  imagenes_.emplace_back(clave, imagen);
  return Cantidad();
}

QString ListaImagenes::Clave(int indice) const {
  return indice >= 1 && indice <= Cantidad() ? imagenes_[static_cast<std::size_t>(indice - 1)].first
                                             : QString();
}

QIcon ListaImagenes::Imagen(int indice) const {
  return indice >= 1 && indice <= Cantidad() ? imagenes_[static_cast<std::size_t>(indice - 1)].second
                                             : QIcon();
}

QIcon ListaImagenes::Imagen(const QString& clave) const {
  for (const auto& [c, imagen] : imagenes_)
    if (c == clave) return imagen;
  return QIcon();
}

BarraHerramientas::BarraHerramientas(QWidget* padre) : QToolBar(padre) {
  setToolButtonStyle(Qt::ToolButtonIconOnly);
}

QAction* BarraHerramientas::AgregueBoton(const QString& clave, const QString& ayuda,
                                         const QString& claveImagen, bool alterna) {
  QAction* boton = addAction(ayuda);
  boton->setObjectName(clave);
  boton->setToolTip(ayuda);
  boton->setCheckable(alterna);
  // The picture says what the button does; the help text is only its tooltip.
  const bool deLaLista = imagenes_ && !claveImagen.isEmpty() && !imagenes_->Imagen(claveImagen).isNull();
  // Outside a list, the key's own picture tells its job; an unknown key shows the image it names.
  const QString propia = claveImagen.isEmpty() || EsTeclaConocida(clave) ? clave : claveImagen;
  boton->setIcon(deLaLista ? imagenes_->Imagen(claveImagen) : ImagenTecla(propia));
  connect(boton, &QAction::triggered, this, [this, clave] { emit BotonPulsado(clave); });
  return boton;
}

void BarraHerramientas::AgregueSeparador() { addSeparator(); }

QAction* BarraHerramientas::Boton(int indice) const {
  return indice >= 1 && indice <= CantidadBotones() ? actions().at(indice - 1) : nullptr;
}

QAction* BarraHerramientas::Boton(const QString& clave) const {
  if (clave.isEmpty()) return nullptr;
  for (QAction* boton : actions())
    if (boton->objectName() == clave) return boton;
  return nullptr;
}

QString BarraHerramientas::ClaveBoton(int indice) const {
  const QAction* boton = Boton(indice);
  return boton ? boton->objectName() : QString();
}

}  // namespace plataforma
