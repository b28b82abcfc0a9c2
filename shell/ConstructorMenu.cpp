#include "shell/ConstructorMenu.h"

#include <QAction>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>

#include "shell/AbridoresMenu.h"

namespace ConstructorMenu {

void Construya(QMainWindow& ventana, const Menu& menu) {
  std::map<QString, QMenu*> grupos;
  std::function<QMenu*(const QString&)> grupo = [&](const QString& ruta) -> QMenu* {
    if (auto g = grupos.find(ruta); g != grupos.end()) return g->second;
    const int barra = ruta.lastIndexOf(QLatin1Char('/'));
    QMenu* nuevo = barra < 0 ? ventana.menuBar()->addMenu(ruta)
                             : grupo(ruta.left(barra))->addMenu(ruta.mid(barra + 1));
    if (auto nombre = menu.nombresGrupos.find(ruta); nombre != menu.nombresGrupos.end())
      nuevo->setObjectName(nombre->second);
    grupos[ruta] = nuevo;
    return nuevo;
  };
  for (const Item& item : menu.items) {
    QMenu* destino = grupo(QString::fromUtf8(item.ruta));
    if (item.tipo == Tipo::Separador) {
      destino->addSeparator();
      continue;
    }
    QAction* accion = destino->addAction(QString::fromUtf8(item.texto));
    accion->setObjectName(QString::fromUtf8(item.nombre));
    accion->setEnabled(item.tipo == Tipo::Sistema);
    accion->setVisible(item.tipo != Tipo::Oculto);
    accion->setProperty(AbridoresMenu::kSinAccion, item.tipo == Tipo::Nada);
    if (auto a = menu.acciones.find(accion->objectName()); a != menu.acciones.end())
      QObject::connect(accion, &QAction::triggered, &ventana, a->second);
    if (item.tipo == Tipo::Pantalla)
      QObject::connect(accion, &QAction::triggered, &ventana,
                       [abra = menu.abra, nombre = accion->objectName(), previo = item.previo] {
                         abra(nombre, previo);
                       });
  }
}

}  // namespace ConstructorMenu
