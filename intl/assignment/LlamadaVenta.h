// The call text of the sale-cover procedures, one argument a line, as the screens send them:
// "execute <procedure>\r\n@a=<literal>\r\n,@b=<literal>". Each value is already a literal made
// by the literal helpers.
#pragma once

#include <QString>
#include <initializer_list>
#include <utility>

using ArgumentoVenta = std::pair<const char*, QString>;

QString LlamadaVenta(const char* procedimiento, std::initializer_list<ArgumentoVenta> argumentos);
