// A toolbar of keyed buttons ("buscar", "grabar", "ver" ...) and the keyed image list its
// pictures come from. A button is an action whose object name is its key; buttons are
// numbered from 1 in the order added, separators included, as the classic toolbars numbered
// them. A click reports the key.
#pragma once

#include <QIcon>
#include <QString>
#include <QToolBar>
#include <vector>

class QAction;

namespace plataforma {

class ListaImagenes {
 public:
  // Answers the image's index, from 1.
  int Agregue(const QString& clave, const QIcon& imagen);
  int Cantidad() const { return static_cast<int>(imagenes_.size()); }
  QString Clave(int indice) const;       // index from 1
  QIcon Imagen(int indice) const;        // index from 1; an empty icon when out of range
  QIcon Imagen(const QString& clave) const;

 private:
  std::vector<std::pair<QString, QIcon>> imagenes_;
};

class BarraHerramientas : public QToolBar {
  Q_OBJECT
 public:
  explicit BarraHerramientas(QWidget* padre = nullptr);

  void FijeImagenes(const ListaImagenes* imagenes) { imagenes_ = imagenes; }
  const ListaImagenes* Imagenes() const { return imagenes_; }

  // Adds a button showing a picture, with `ayuda` as its tooltip: the image of `claveImagen` in
  // the image list when given, else the key's own picture (ImagenesTeclas), else that of
  // `claveImagen`.
  QAction* AgregueBoton(const QString& clave, const QString& ayuda,
                        const QString& claveImagen = QString(), bool alterna = false);
  void AgregueSeparador();

  int CantidadBotones() const { return static_cast<int>(actions().size()); }
  QAction* Boton(int indice) const;  // index from 1; null when out of range
  QAction* Boton(const QString& clave) const;  // exact key; null when absent
  QString ClaveBoton(int indice) const;

 signals:
  void BotonPulsado(const QString& clave);

 private:
  const ListaImagenes* imagenes_ = nullptr;
};

}  // namespace plataforma
