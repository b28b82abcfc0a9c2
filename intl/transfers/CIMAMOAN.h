// Movements of annotations: the debit and credit headers of INT_MOVIMIENTO_ANOTACION on the
// maintenance engine. The list comes from a listing procedure (null, null for the exchange, the
// own company and branch for a depositant). A depositant's new movements are debits; a change
// keeps the movement's type. "detalle" opens the movement's securities.
#pragma once

#include <QWidget>

#include "foundation/claPantalla.h"
#include "platform/ui/BarraHerramientas.h"

class QComboBox;
class QLineEdit;
namespace plataforma {
class Cuadricula;
}

class CIMAMOAN : public QWidget, public FormaPantalla {
 public:
  explicit CIMAMOAN(QWidget* padre = nullptr);

  claPantalla Pantalla;

  QLineEdit *txMov_anotacion, *txFecha, *txTipo_movimiento, *txComentario, *txTimestamp;
  QComboBox* coTipo_movimiento;
  plataforma::Cuadricula* Movimientos;
  plataforma::BarraHerramientas* BarraMenu;

  void Tecla(const QString& clave);

  QWidget* Ventana() override { return this; }
  void manDefinaValoresFijos(ModoPantalla&) override {}
  void manValidarCampos(const ModoPantalla&) override {}
  void manCalcularAntesDeGrabar(const ModoPantalla&) override {}
  void manCalculeOtrosValores() override { MuestreTipo(); }
  void manLleneCamposVisibles() override { MuestreTipo(); }

 private:
  void Configure();
  void Busque();
  void Detalle();
  void MuestreTipo();
  void FijeTipoDelUsuario();

  plataforma::ListaImagenes imagenes_;
  bool bolsa_ = false;
  QString empresa_, sucursal_;
};
