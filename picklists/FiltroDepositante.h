// The depositant and branch of a report's filter: the two code boxes with their names, the
// labels that open the depositant lookup for a caller that may choose, and the checks when each
// box is left (a depositant brings its lowest branch).
#pragma once

#include <functional>

class EtiquetaClic;
class QFormLayout;
class QLineEdit;
class QWidget;

// A report form takes it as a base: the boxes are the form's own members and live as long.
struct FiltroDepositante {
  EtiquetaClic *etNem_dep = nullptr, *etNem_suc = nullptr;
  QLineEdit *txDepositante = nullptr, *txNom_dep = nullptr, *txSucursal = nullptr, *txNom_suc = nullptr;

  // Builds them into `formulario`, each box made by `caja`; the labels open the lookup only
  // while `puedeEscoger` says so, the branch label's with its search run when `sucursalBusca`.
  void CreeFiltroDepositante(QWidget* padre, QFormLayout* formulario,
                             const std::function<QLineEdit*(const char*)>& caja, std::function<bool()> puedeEscoger,
                             bool sucursalBusca);
};
