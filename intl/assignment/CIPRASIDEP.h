// The lines of a local-market purchase that its buyer passed to other depositants: which
// depositant and branch receives how many denominations and what amount. Read only.
#pragma once

#include <QDialog>

#include "foundation/Portador.h"

class QLineEdit;
class EtiquetaClic;
namespace plataforma {
class BarraHerramientas;
class CajaMascara;
class Cuadricula;
}  // namespace plataforma

class CIPRASIDEP : public QDialog {
 public:
  explicit CIPRASIDEP(QWidget* padre = nullptr);

  // The caller's controls; their texts are read once at the load.
  Portador pOperacion, pDepositante, pSucursal, pEmisor, pInstru, pSerie, pFacial;

  // Loads and shows it modally; an operation given that cannot be loaded closes it unshown.
  int Muestre();
  // Copies the header and loads the operation given; false when it was closed.
  bool Cargue();
  void Menu_ButtonClick(const QString& clave);

  QLineEdit *txOperacion, *txDepositante, *txSucursal, *txEmisor, *txInstru, *txSerie;
  plataforma::CajaMascara* txFacial;
  EtiquetaClic* etNem_dep;
  plataforma::Cuadricula* Terceros;
  plataforma::BarraHerramientas* Menu;

 private:
  bool CargueOperacion();
};
