// The depositant and branch a report screen hands to its run, with their names as shown.
#pragma once

#include <QLineEdit>
#include <QString>

#include "picklists/FiltroDepositante.h"

struct DepositanteElegido {
  QString txDepositante, txNom_dep, txSucursal, txNom_suc;

  void Copie(const FiltroDepositante& filtro) {
    txDepositante = filtro.txDepositante->text().trimmed();
    txNom_dep = filtro.txNom_dep->text().trimmed();
    txSucursal = filtro.txSucursal->text().trimmed();
    txNom_suc = filtro.txNom_suc->text().trimmed();
  }
};
