/*
 * Runs EstadoMovimientos with its flag true, where CIINMOAC passes false.
 */
#include "registry/reports/CIINMOIN.h"

CIINMOIN::CIINMOIN(QWidget* padre) : EstadoMovimientos("CIINMOIN", true, padre) {}
