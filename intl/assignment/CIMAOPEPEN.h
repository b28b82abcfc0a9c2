// The operations that depositants closed with each other on the local market, one row of
// INT_OPERACION_VENTA each: searched and shown read-only through the maintenance engine, deleted
// by the exchange, and the door to the distribution of a purchase among the buyer's clients.
// A depositant sees only the operations in which it is the seller or the buyer.
#pragma once

#include <QWidget>
#include <functional>

#include "foundation/claPantalla.h"
#include "platform/ui/BarraHerramientas.h"

class QComboBox;
class QGridLayout;
class QLineEdit;
namespace plataforma {
class Cuadricula;
}

class CIMAOPEPEN : public QWidget, public FormaPantalla {
 public:
  explicit CIMAOPEPEN(QWidget* padre = nullptr);

  claPantalla Pantalla;

  QLineEdit *txVenta, *txFecha_venta, *txFecha_pacto, *txFecha_cumplimiento, *txFecha_pago, *txFecha_vencim;
  QLineEdit *txNem_dep, *txNombreDepositante, *txNem_suc, *txNombreSucursal;
  QLineEdit *txPue_com, *txNombreDepComprador, *txSuc_com, *txNombreSucComprador;
  QLineEdit *txNem_emi, *txNombreEmisor, *txNem_ins, *txNombreInstrumento, *txCod_emi;
  QLineEdit *txTasa, *txPeriodicidad, *txFacial, *txAsignado, *txSaldo, *txFacial_negociado, *txPrecio;
  QLineEdit *txRecompra, *txEstado, *txOrigen, *txTipo_operacion, *txAceptado, *txTimestamp;
  QComboBox *coRecompra, *coEstado, *coOrigen, *coTipo_operacion, *coAceptado;
  plataforma::Cuadricula* Operaciones;
  plataforma::BarraHerramientas* BarraMenu;

  QWidget* Ventana() override { return this; }
  void manDefinaValoresFijos(ModoPantalla&) override {}
  void manCalculeOtrosValores() override;
  void manLleneCamposVisibles() override;
  void manValidarCampos(const ModoPantalla&) override {}
  void manCalcularAntesDeGrabar(const ModoPantalla&) override {}

  void Menu_ButtonClick(const QString& clave);
  // What the pending-operations report receives: false when the last search added no
  // condition of the user's, and the report then works from its own parameters.
  bool CriterioInforme(QString& criterio, QString& descripcion) const;
  // The "imprimir" key: the pending operations report of the current search.
  void AbraInforme();
  // Makes the pending-operations report's window for a search's condition and its words. The
  // program registers it: the report lives in a library this one does not reach.
  static std::function<QWidget*(const QString& criterio, const QString& descripcion)> InformePendientes;

 private:
  QLineEdit* Caja(QGridLayout* marco, const char* nombre, const char* etiqueta, bool conEntrada = true);
  QComboBox* Combo(QGridLayout* marco, const char* nombre, const char* etiqueta, const QStringList& textos);
  void Configure();
  void Restrinja();
  void CopieCodigos();
  void Detalle();
  bool TieneProceso(const QString& proceso);

  plataforma::ListaImagenes imagenes_;
  bool bolsa_ = false;
};
