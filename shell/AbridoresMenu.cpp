#include "shell/AbridoresMenu.h"

#include <QMdiArea>
#include <QMdiSubWindow>
#include <QWidget>
#include <map>

#include "platform/ui/Controles.h"
#include "platform/ui/TamanoVentana.h"

namespace AbridoresMenu {
namespace abridores_menu_cpp {

// Marks the window a single-window opener made, so that it finds it again among the children.
constexpr const char* kMarca = "ventanaUnica";

std::map<QString, Abridor>& Tabla() {
  static std::map<QString, Abridor> tabla;
  return tabla;
}

QString Clave(const QString& item) { return item.trimmed().toUpper(); }

QMdiSubWindow* BusqueVentana(QMdiArea& escritorio, int marca) {
  for (QMdiSubWindow* marco : escritorio.subWindowList())
    if (marco->widget() && marco->widget()->property(kMarca).toInt() == marca) return marco;
  return nullptr;
}

void Traiga(QMdiArea& escritorio, QMdiSubWindow* marco) {
  if (marco->isMinimized()) marco->showNormal();
  marco->show();
  escritorio.setActiveSubWindow(marco);
  marco->raise();
}

}  // namespace abridores_menu_cpp

Abridor VentanaUnica(Fabrica crear) {
  static int ultima = 0;
  const int marca = ++ultima;
  return [crear = std::move(crear), marca](QMdiArea& escritorio) {
    if (QMdiSubWindow* abierta = abridores_menu_cpp::BusqueVentana(escritorio, marca)) {
      abridores_menu_cpp::Traiga(escritorio, abierta);
      return;
    }
    QWidget* pantalla = crear();
    if (!pantalla) return;
    pantalla->setProperty(abridores_menu_cpp::kMarca, marca);
    MuestreHija(escritorio, pantalla);
  };
}

Abridor VentanaNueva(Fabrica crear) {
  return [crear = std::move(crear)](QMdiArea& escritorio) {
    if (QWidget* pantalla = crear()) MuestreHija(escritorio, pantalla);
  };
}

Abridor Accion(std::function<void()> accion) {
  return [accion = std::move(accion)](QMdiArea&) { accion(); };
}

void Registre(const QString& item, Abridor abridor) { abridores_menu_cpp::Tabla()[abridores_menu_cpp::Clave(item)] = std::move(abridor); }

const Abridor* Busque(const QString& item) {
  const auto abridor = abridores_menu_cpp::Tabla().find(abridores_menu_cpp::Clave(item));
  return abridor == abridores_menu_cpp::Tabla().end() ? nullptr : &abridor->second;
}

void OlvideTodos() { abridores_menu_cpp::Tabla().clear(); }

void MuestreHija(QMdiArea& escritorio, QWidget* pantalla) {
  // The child window takes the screen's size hint, or the size the screen was given when that is
  // larger, within the desktop; it grows when the screen shows more.
  const bool conTamano = pantalla->testAttribute(Qt::WA_Resized);
  const QSize tamano = pantalla->size();
  // A screen that places itself is placed on the desktop, moved in where it would stand out.
  const bool conLugar = pantalla->testAttribute(Qt::WA_Moved);
  const QPoint lugar = pantalla->pos();
  // A dialog that finishes, or a screen that closes itself, only hides inside a child window:
  // deleting it on close takes the empty child window away with it.
  pantalla->setAttribute(Qt::WA_DeleteOnClose);
  QMdiSubWindow* marco = escritorio.addSubWindow(pantalla);
  QObject::connect(pantalla, &QObject::destroyed, marco, &QObject::deleteLater);
  marco->show();
  if (conTamano) marco->resize(tamano + marco->size() - pantalla->size());
  if (conLugar) marco->move(lugar);
  plataforma::AjusteAlContenido(marco);
  plataforma::CrezcaConContenido(marco, pantalla);
  escritorio.setActiveSubWindow(marco);
  plataforma::EnfoquePrimeraEntrada(pantalla);
}

}  // namespace AbridoresMenu
