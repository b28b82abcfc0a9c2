#include "picklists/CuentasBancoInternacional.h"

#include <QLineEdit>

void CopieCuentaBancaria(const FormaCodigos& forma, const Portador& pais, const Portador& banco,
                         const Portador& localizacion, const Portador& branchCode,
                         const Portador& cuenta) {
  forma.Caja("txCod_pai")->setText(pais.Texto());
  forma.Caja("txCod_banco")->setText(banco.Texto());
  forma.Caja("txLocalizacion")->setText(localizacion.Texto());
  forma.Caja("txBranch_code")->setText(branchCode.Texto());
  forma.Caja("txNum_cuenta")->setText(cuenta.Texto());
}
