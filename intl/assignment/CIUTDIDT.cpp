#include "intl/assignment/CIUTDIDT.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QVBoxLayout>

#include "foundation/ModUtil_Formatos.h"

CIUTDIDT::CIUTDIDT(QWidget* padre) : FormaDivision(padre, true) {
  setObjectName(QStringLiteral("CIUTDIDT"));
  setWindowTitle(QStringLiteral("División de una denominación en oferta de venta"));
  txMonto = new QLineEdit(this);
  txMonto->setObjectName(QStringLiteral("txMonto"));
  txMonto->setReadOnly(true);
  auto* fila = new QHBoxLayout;
  auto* etiqueta = new QLabel(QStringLiteral("Denominación"), this);
  etiqueta->setObjectName(QStringLiteral("lbsaldotercero"));
  fila->addWidget(etiqueta);
  fila->addWidget(txMonto);
  Columna()->addLayout(fila);
}

void CIUTDIDT::Cargue() {
  FormaDivision::Cargue();
  txMonto->setText(ModUtil::FormateeConMascara(pMonto, QStringLiteral("#,##0.00;(#,##0.00)")));
}
