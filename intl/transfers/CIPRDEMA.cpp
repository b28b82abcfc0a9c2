#include "intl/transfers/CIPRDEMA.h"

#include <QVBoxLayout>

#include "foundation/ControlesPantalla.h"
#include "foundation/Funciones_Varias.h"
#include "foundation/ModUtil_FormatosVisuales.h"
#include "foundation/ModUtil_Sesion.h"
#include "intl/transfers/CIPRTAMA.h"
#include "platform/ui/BarraHerramientas.h"
#include "platform/ui/Cuadricula.h"
#include "platform/ui/EjecutorModal.h"

namespace ciprdema_cpp {

constexpr int kColumnas = 11;
constexpr int kColumnaMonto = 7;

}  // namespace ciprdema_cpp

CIPRDEMA::CIPRDEMA(QWidget* padre) : QDialog(padre) {
  setObjectName(QStringLiteral("CIPRDEMA"));
  setWindowTitle(QStringLiteral("Detalle de valores asociados a un movimiento a anotación"));
  // "borrar", "todos" and "ninguno" are hidden in the design and have no action.
  Menu = CreeBarra(this, "Menu", {{"agregar", "Agregar un conjunto de valores"}, {"salir", "Finalizar"}});
  Valores = CreeCuadricula(this, "Valores",
                           {"Anotación", "Depositante", "Sucursal", "Operación", "Cliente", "Título", "Cupón", "Monto",
                            "Tipo registro", "Custodio", "Cuenta"});
  Valores->FijeFormatoColumna(ciprdema_cpp::kColumnaMonto, ModUtil::Formato(QStringLiteral("#,##0.00")));
  Valores->FijeEditable(false);
  auto* columna = new QVBoxLayout(this);
  columna->setMenuBar(Menu);
  columna->addWidget(Valores, 1);
  connect(Menu, &plataforma::BarraHerramientas::BotonPulsado, this, [this](const QString& k) { Tecla(k); });
}

void CIPRDEMA::Cargue() {
  setWindowTitle(QStringLiteral("Valores asociados al movimiento a anotación número ") +
                 QString::number(pMov_anotacion));
  Valores->FijeColoresSeleccion(QColor(0x80, 0xFF, 0xFF), QColor(0xFF, 0, 0));
  Llene();
}

void CIPRDEMA::Llene() {
  ModUtil::EjecuteSql(QStringLiteral("execute custodia..sp_INT_ValoresMovAnotacion @mov_anotacion=") +
                      QString::number(pMov_anotacion));
  Valores->Limpie();
  while (Funciones_Varias::HayFila()) {
    QStringList fila;
    for (int c = 1; c <= ciprdema_cpp::kColumnas; ++c) fila << Funciones_Varias::DevuelvaColumna(c);
    Valores->AgregueFila(fila);
  }
}

void CIPRDEMA::Tecla(const QString& clave) {
  const QString k = clave.toLower();
  if (k == QLatin1String("agregar")) {
    CIPRTAMA asignacion(this);
    asignacion.pMov_anotacion = pMov_anotacion;
    asignacion.Cargue();
    plataforma::MuestreModal(asignacion);
    Llene();
  } else if (k == QLatin1String("salir")) {
    close();
  }
}
