// The parser of the dialect: a batch of text into a syntax tree (Arbol.h). It throws ErrorSql
// with message 102/156 ("Incorrect syntax near ...") for anything it cannot read; it never
// loops on bad input (every step consumes a token or fails).
#pragma once

#include <string_view>

#include "server/dialect/Arbol.h"

namespace servidor::dialecto {

Lote Analice(std::string_view texto);

}  // namespace servidor::dialecto
