#include "local/movements/EntidadInforme.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>

#include "foundation/CERUTINA_Servicios.h"
#include "foundation/Funciones_Varias.h"
#include "foundation/Funciones_Varias_Controles.h"
#include "foundation/ModUtil_Controles.h"
#include "foundation/ModUtil_Literales.h"
#include "foundation/ModUtil_Parametros.h"
#include "foundation/ModUtil_Sesion.h"
#include "platform/ui/EventosFoco.h"
#include "platform/ui/FiltroTeclas.h"
#include "platform/ui/Mensajes.h"

using ModUtil::EncierreEnComillas;

namespace entidad_informe_cpp {

bool HayFilaDe(const QString& sql) {
  ModUtil::EjecuteSql(sql);
  const bool hay = Funciones_Varias::HayFila();
  ModUtil::CanceleResultados();
  return hay;
}

}  // namespace entidad_informe_cpp

EntidadInforme::EntidadInforme(const QString& titulo, bool sucursalFijaEnPuesto, QWidget* padre)
    : QWidget(padre), titulo_(titulo), sucursalFija_(sucursalFijaEnPuesto), tipo_(ModUtil::DevuelvaParametro("i")) {
  auto* g = new QGridLayout(this);
  g->setContentsMargins(0, 0, 0, 0);
  Frame3D2 = new QGroupBox(this);
  Frame3D2->setObjectName(QStringLiteral("Frame3D2"));
  auto* opciones = new QHBoxLayout(Frame3D2);
  depositante = new QRadioButton(QStringLiteral("Depositante"), Frame3D2);
  depositante->setObjectName(QStringLiteral("depositante"));
  emisor = new QRadioButton(QStringLiteral("Emisor"), Frame3D2);
  emisor->setObjectName(QStringLiteral("emisor"));
  opciones->addWidget(depositante), opciones->addWidget(emisor);
  NOMBRE = new QLabel(QStringLiteral("Depositante:"), this);
  NOMBRE->setObjectName(QStringLiteral("NOMBRE"));
  label = new QLabel(QStringLiteral("Sucursal:"), this);
  label->setObjectName(QStringLiteral("label"));
  dep_emi = new QLineEdit(this);
  dep_emi->setObjectName(QStringLiteral("dep_emi"));
  dep_emi->setMaxLength(5);
  Sucursal = new QLineEdit(this);
  Sucursal->setObjectName(QStringLiteral("Sucursal"));
  Sucursal->setMaxLength(5);
  g->addWidget(Frame3D2, 0, 0, 1, 4);
  g->addWidget(NOMBRE, 1, 0), g->addWidget(dep_emi, 1, 1), g->addWidget(label, 1, 2), g->addWidget(Sucursal, 1, 3);
  depositante->setChecked(true);

  for (QLineEdit* c : {dep_emi, Sucursal}) {
    plataforma::InstaleEntrada(c, [c] { ModUtil::Sel(c); });
    plataforma::InstaleFiltroTeclas(c, [c](int& t) {
      if (t == 13) return Funciones_Varias::AvanceConEnter(c, t);
      CERUTINA::FiltreTeclaLetra(t);
    });
  }
  plataforma::InstaleSalida(dep_emi, [this] { SalgaCodigo(); });
  plataforma::InstaleSalida(Sucursal, [this] { SalgaSucursal(); });
  connect(depositante, &QRadioButton::clicked, this, [this] { ElijaDepositante(); });
  connect(emisor, &QRadioButton::clicked, this, [this] { ElijaEmisor(); });
}

bool EntidadInforme::PorEmisor() const { return emisor->isChecked(); }

void EntidadInforme::Avise(const QString& texto) {
  plataforma::Beep();
  plataforma::MsgBox(texto, plataforma::vbQuestion, titulo_);
}

void EntidadInforme::MuestreSucursal(bool visible) {
  label->setVisible(visible);
  Sucursal->setVisible(visible);
}

void EntidadInforme::ElijaDepositante() {
  depositante->setChecked(true);
  MuestreSucursal(true);
  NOMBRE->setText(QStringLiteral("Depositante:"));
  dep_emi->clear();
  dep_emi->setEnabled(true);
  CERUTINA::EnvieTeclas(QStringLiteral("{TAB}"));
}

void EntidadInforme::ElijaEmisor() {
  emisor->setChecked(true);
  MuestreSucursal(false);
  Sucursal->clear();
  NOMBRE->setText(QStringLiteral("Emisor:"));
  dep_emi->clear();
  dep_emi->setEnabled(true);
  CERUTINA::EnvieTeclas(QStringLiteral("{TAB}"));
}

void EntidadInforme::AjusteTipoEmpresa() {
  const QString empresa = ModUtil::DevuelvaParametro("t");
  if (tipo_ == QLatin1String("EMISO")) {
    MuestreSucursal(false);
    emisor->setChecked(true);
    depositante->setEnabled(false), emisor->setEnabled(false);
    NOMBRE->setText(QStringLiteral("Emisor:"));
    dep_emi->setText(empresa);
    dep_emi->setEnabled(false);
  } else if (tipo_ == QLatin1String("PUEST")) {
    depositante->setChecked(true);
    depositante->setEnabled(false), emisor->setEnabled(false);
    NOMBRE->setText(QStringLiteral("Depositante:"));
    dep_emi->setText(empresa);
    dep_emi->setEnabled(false);
    MuestreSucursal(true);
    Sucursal->setText(ModUtil::DevuelvaParametro("e"));
    Sucursal->setEnabled(!sucursalFija_);
  } else if (tipo_ == QLatin1String("BOLSA")) {
    depositante->setEnabled(true), emisor->setEnabled(true);
    depositante->setChecked(true);
    NOMBRE->setText(QStringLiteral("Depositante:"));
    MuestreSucursal(true);
    dep_emi->clear();
    dep_emi->setEnabled(true);
  }
}

bool EntidadInforme::RevisaCodigo() {
  if (!dep_emi->text().isEmpty()) return true;
  plataforma::MsgBox(PorEmisor() ? QStringLiteral(" Debe de Digitar el Emisor") : QStringLiteral(" Debe de Digitar el Depositante"),
                     plataforma::vbQuestion, titulo_);
  dep_emi->setFocus();
  return false;
}

// The depositant is looked up in the depository's database; issuer and branch in the session's
// working one, as the delivery screens always did.
void EntidadInforme::SalgaCodigo() {
  if (dep_emi->text().isEmpty()) return;
  dep_emi->setText(dep_emi->text().toUpper());
  const QString codigo = EncierreEnComillas(dep_emi->text());
  if (PorEmisor()) {
    if (entidad_informe_cpp::HayFilaDe(QStringLiteral("select nem_emi from CEMISORE where nem_emi = ") + codigo)) return;
    Avise(QStringLiteral(" Emisor no Existe !"));
    dep_emi->clear();
    return;
  }
  if (entidad_informe_cpp::HayFilaDe(QStringLiteral("select nem_dep from marbo..CEDEPOSI where nem_dep  = ") + codigo)) {
    Sucursal->setText(dep_emi->text());
    return;
  }
  Avise(QStringLiteral(" Depositante no Existe !"));
  dep_emi->clear();
  Sucursal->clear();
}

void EntidadInforme::SalgaSucursal() {
  if (Sucursal->text().isEmpty() || dep_emi->text().isEmpty()) return;
  Sucursal->setText(Sucursal->text().toUpper());
  if (entidad_informe_cpp::HayFilaDe(QStringLiteral("select nem_dep from CEDEPOSI where nem_dep  = ") +
                EncierreEnComillas(dep_emi->text()) + QStringLiteral(" and nem_suc = ") +
                EncierreEnComillas(Sucursal->text())))
    return;
  Avise(QStringLiteral(" Sucursal no Corresponde al Depositante !"));
  Sucursal->clear();
  Sucursal->setFocus();
}
