/*
 * Runs MovimientosEmisor with its flag true, where CIINMOEM passes false.
 */
#include "registry/reports/CIINMOSA.h"

CIINMOSA::CIINMOSA(QWidget* padre) : MovimientosEmisor("CIINMOSA", true, padre) {}
