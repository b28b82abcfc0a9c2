/*
 * Runs EstadoMovimientos with its flag false, where CIINMOIN passes true.
 */
#include "registry/reports/CIINMOAC.h"

CIINMOAC::CIINMOAC(QWidget* padre) : EstadoMovimientos("CIINMOAC", false, padre) {}
