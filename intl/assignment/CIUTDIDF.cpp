#include "intl/assignment/CIUTDIDF.h"

CIUTDIDF::CIUTDIDF(QWidget* padre) : FormaDivision(padre, false) {
  setObjectName(QStringLiteral("CIUTDIDF"));
  setWindowTitle(QStringLiteral("División de una denominación en oferta de venta fungible"));
}
