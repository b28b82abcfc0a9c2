// The positions held at the foreign custodians for the depositors' clients, one row of
// INT_CUSTODIA per custody operation. A query screen of the maintenance engine: searched,
// browsed and shown, changed or deleted through the table's procedures, never added (no field
// can be typed, so an added position would be built from empty boxes). A user who is neither
// the exchange nor of the supervising profile only ever sees the own depositor and branch.
#pragma once

#include <QWidget>

#include "foundation/claPantalla.h"
#include "platform/ui/BarraHerramientas.h"

class QLineEdit;
namespace plataforma {
class Cuadricula;
}

class CIMAOPECUS : public QWidget, public FormaPantalla {
 public:
  explicit CIMAOPECUS(QWidget* padre = nullptr);

  claPantalla Pantalla;

  QLineEdit *txNem_dep, *txNom_dep, *txNem_suc, *txNom_suc, *txCod_cta, *txCod_sub;
  QLineEdit *txCod_cuenta, *txNom_cuenta, *txCod_custodio, *txNom_custodio, *txNum_cuenta;
  QLineEdit *txNem_emi, *txNem_ins, *txCod_emi, *txIsin, *txAsiento, *txOperacion;
  QLineEdit *txFec_emi, *txFec_ven, *txFecha_ingreso, *txFacial, *txCosto;
  QLineEdit *txFacial_liquidado, *txCosto_liquidado, *txCosto_anotado, *txCosto_proceso;
  QLineEdit *txSaldo_costo, *txFacial_proceso, *txFacial_anotado, *txSaldo_facial;
  QLineEdit *txMoneda, *txNombreMoneda, *txTimestamp;
  plataforma::Cuadricula* Operaciones;
  plataforma::BarraHerramientas* BarraMenu;

  QWidget* Ventana() override { return this; }
  void manDefinaValoresFijos(ModoPantalla& modo) override;
  void manCalculeOtrosValores() override;
  void manLleneCamposVisibles() override {}
  void manValidarCampos(const ModoPantalla&) override {}
  void manCalcularAntesDeGrabar(const ModoPantalla&) override {}

  bool Restringido() const { return restringido_; }

 private:
  QLineEdit* Caja(const char* nombre, const char* etiqueta);
  void Configure();
  void Restrinja();
  void MuestreNombreCliente(bool marcaEntreAsteriscos);
  void LeaEmisionYCustodio();
  void CalculeMontos();
  void ConecteSalidas();

  plataforma::ListaImagenes imagenes_;
  QWidget* rejilla_ = nullptr;
  int cajas_ = 0;
  QString depositante_, sucursal_;
  bool restringido_ = false;
};
