#include "local/capture/CETITCON.h"

#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

CETITCON::CETITCON(const QString& indFec, QWidget* padre)
    : DialogoCalendario("CETITCON", QStringLiteral("Consecutivo de Títulos y Cupones"), padre) {
  Titulo1 = CajaEnMarco(QStringLiteral("No. Título"), "Titulo1");
  cupon1 = CajaEnMarco(QStringLiteral("No. Cupón"), "cupon1");
  for (auto* caja : {Titulo1, cupon1}) caja->setMaxLength(12);
  OpcionesExiste(QStringLiteral("Cupón Existe"), Si, No);
  AgregueBotones();

  const bool conCupones = indFec == QLatin1String("S") || indFec == QLatin1String("T");
  for (QWidget* w : std::initializer_list<QWidget*>{Si, No, cupon1}) w->setEnabled(conCupones);
  if (!conCupones) {  // neither option: an exclusive button is unchecked only outside its group
    Si->setAutoExclusive(false);
    Si->setChecked(false);
    Si->setAutoExclusive(true);
  }
  CajaNumeroDoce(Titulo1, [this]() -> QWidget* { return cupon1->isEnabled() ? static_cast<QWidget*>(cupon1) : Command3D1; });
  CajaNumeroDoce(cupon1, [this] { return Si; });
  EnterHacia(Si, [this] { return Command3D1; });
}

bool CETITCON::Valide() {
  if (Titulo1->text().isEmpty())
    return Rechace(QStringLiteral(" Debe de digitar el número del primer título "), Titulo1);
  if (cupon1->isEnabled() && cupon1->text().isEmpty())
    return Rechace(QStringLiteral(" Debe de digitar el número del primer cupon  "), cupon1);
  return true;
}
