// Lets GoogleTest print Qt texts readably in failure messages.
#pragma once

#include <QString>
#include <ostream>

inline void PrintTo(const QString& texto, std::ostream* salida) {
  *salida << '"' << texto.toStdString() << '"';
}
