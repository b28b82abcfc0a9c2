/*
 * Runs MovimientosEmisor with its flag false, where CIINMOSA passes true.
 */
#include "registry/reports/CIINMOEM.h"

CIINMOEM::CIINMOEM(QWidget* padre) : MovimientosEmisor("CIINMOEM", false, padre) {}
