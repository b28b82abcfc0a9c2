// The column expression of a maintenance field in one part of a union search.
#pragma once

#include <QString>

class claCampoParte {
 public:
  QString NOMBRE;  // the SQLNombre of the part
  QString Campo;   // for example i.comentario
};
