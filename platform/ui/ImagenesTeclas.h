// The pictures of the keyed buttons: one image a job key ("buscar", "grabar", "salir" ...),
// built once from the icon theme the program is installed with (Breeze, full colour, a picture
// for every job), else from the desktop's theme or Adwaita's symbolic pictures, else from the
// style's own. Toolbars and the screens'
// picture buttons take them from here, so a job looks the same on every screen.
#pragma once

#include <QIcon>
#include <QString>

class QPushButton;
class QWidget;

namespace plataforma {

class ListaImagenes;

// Every known key once, in the catalogue's order; keys are lower case.
const ListaImagenes& ImagenesTeclas();
// The key's picture, without regard to case; an unknown key gets the generic "ejecutar" one.
QIcon ImagenTecla(const QString& clave);
// The key has a picture of its own in the catalogue.
bool EsTeclaConocida(const QString& clave);
// A picture that stands in for a job's own: the generic one, a symbolic one or the style's.
bool EsImagenDeRespaldo(const QIcon& imagen);

// A picture button: the picture of `clave`, the caption beside it when given, and the tooltip
// naming what it does (the caption when no tooltip is given). Its width leaves the caption whole.
QPushButton* BotonImagen(QWidget* padre, const QString& nombre, const QString& clave,
                         const QString& leyenda, const QString& ayuda = QString());

}  // namespace plataforma
