// The component over FreeTDS db-library, for a real Transact-SQL server.
#pragma once

#include "platform/db/Conexion.h"
