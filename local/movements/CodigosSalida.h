// The exit order's table of the custody procedures' return codes.
#pragma once

#include "local/movements/CodigosRetorno.h"

const CodigosRetorno& CodigosSalida();
