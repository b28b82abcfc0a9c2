// A depositant's securities account as the shareholder screen passes it around.
#pragma once

#include <QString>

class claCuentaDepositante {
 public:
  QString depositante;
  QString SUCURSAL;
  QString cuenta;
  QString Subcuenta;
  QString Comentario;
};
