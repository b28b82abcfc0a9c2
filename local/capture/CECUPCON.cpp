#include "local/capture/CECUPCON.h"

#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

CECUPCON::CECUPCON(QWidget* padre) : DialogoCalendario("CECUPCON", QStringLiteral("Cupones Consecutivos"), padre) {
  primero = CajaEnMarco(QStringLiteral("No. Cupón"), "primero");
  primero->setMaxLength(12);
  OpcionesExiste(QStringLiteral("Existe"), Si, No);
  AgregueBotones();
  CajaNumeroDoce(primero, [this] { return Si; });
  for (auto* opcion : {Si, No}) EnterHacia(opcion, [this] { return Command3D1; });
}

bool CECUPCON::Valide() {
  if (primero->text().isEmpty()) return Rechace(QStringLiteral(" Debe de digitar el número del primer cupón "), primero);
  return true;
}
