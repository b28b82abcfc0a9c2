#include "local/capture/CETITCON.h"

#include <QGroupBox>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

namespace {

QLineEdit* Numero(QWidget* padre, QVBoxLayout* todo, const QString& marco, const char* nombre) {
  auto* grupo = new QGroupBox(marco, padre);
  auto* caja = new QLineEdit(grupo);
  caja->setObjectName(QLatin1String(nombre));
  caja->setMaxLength(12);
  (new QHBoxLayout(grupo))->addWidget(caja);
  todo->addWidget(grupo);
  return caja;
}

}  // namespace

CETITCON::CETITCON(const QString& indFec, QWidget* padre)
    : DialogoCalendario("CETITCON", QStringLiteral("Consecutivo de Títulos y Cupones"), padre) {
  auto* todo = new QVBoxLayout(this);
  Titulo1 = Numero(this, todo, QStringLiteral("No. Título"), "Titulo1");
  cupon1 = Numero(this, todo, QStringLiteral("No. Cupón"), "cupon1");
  auto* marcoExiste = new QGroupBox(QStringLiteral("Cupón Existe"), this);
  Si = new QRadioButton(QStringLiteral("Si"), marcoExiste);
  Si->setObjectName(QStringLiteral("Si"));
  No = new QRadioButton(QStringLiteral("No"), marcoExiste);
  No->setObjectName(QStringLiteral("No"));
  auto* opciones = new QHBoxLayout(marcoExiste);
  opciones->addWidget(Si);
  opciones->addWidget(No);
  todo->addWidget(marcoExiste);
  auto* botones = new QHBoxLayout;
  botones->addWidget(Command3D1);
  botones->addWidget(Command3D2);
  todo->addLayout(botones);

  const bool conCupones = indFec == QLatin1String("S") || indFec == QLatin1String("T");
  for (QWidget* w : std::initializer_list<QWidget*>{Si, No, cupon1}) w->setEnabled(conCupones);
  Si->setChecked(conCupones);
  No->setChecked(false);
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
