// The value groups of one entry batch: the terms shared by a group of securities of one issuer
// and instrument for one client account (rate, schedule, denomination), from which its titles
// are generated later. A maintenance screen of the engine over INT_LOTE_VALOR, always held to
// the batch it was opened for; the schedule is completed by the server's date procedures.
#pragma once

#include <QDialog>
#include <cstdint>

#include "foundation/claPantalla.h"
#include "platform/ui/BarraHerramientas.h"

class EtiquetaClic;
class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
namespace plataforma {
class Cuadricula;
}

class CIMADETVAL : public QDialog, public FormaPantalla {
 public:
  explicit CIMADETVAL(QWidget* padre = nullptr);

  QString pDepositante, pSucursal;
  std::int32_t pLote = 0;

  claPantalla Pantalla;

  QLineEdit *txCod_cuenta, *txNom_cuenta, *txNem_dep, *txNem_suc, *txLote, *txCod_cta, *txCod_sub;
  QLineEdit *txConsecutivo, *txNem_emi, *txNom_emi, *txNem_ins, *txNom_ins, *txNem_tas, *txFecha_pago;
  QLineEdit *txFecha_vencim, *txFecha_amortizacion, *txProximo_pago, *txTasa, *txNum_pagos;
  QLineEdit *txDenominacion, *txMinimo, *txMonto_original, *txMonto_convertido, *txTipo_cambio;
  QLineEdit *txTip_cal, *txTimestamp;
  QComboBox *coPeriodicidad, *coPerio_amor, *coTip_cal;
  EtiquetaClic *etNem_emi, *etNem_ins, *etNem_tas, *etCod_cuenta;
  QLabel* etTasa;
  QPushButton* boLimpiar;
  plataforma::Cuadricula* LoteValor;
  plataforma::BarraHerramientas* BarraMenu;

  // Applies the caller's members: the engine's set-up and the batch's groups in the grid.
  void Cargue();
  void Menu(const QString& clave);

  void VerifiqueInscripcion();
  void CompleteFechasPago();
  void RotuleTasa();
  void TrasladeCuenta();
  void CopieTipoCalculo();

  QWidget* Ventana() override { return this; }
  void manDefinaValoresFijos(ModoPantalla& modo) override;
  void manCalculeOtrosValores() override;
  void manLleneCamposVisibles() override;
  void manValidarCampos(const ModoPantalla&) override {}
  void manCalcularAntesDeGrabar(const ModoPantalla& modo) override;

 private:
  void Configure();
  void ConecteEventos();
  void LleneTiposCalculo();
  void DetalleGrupo();
  void Limpie();
  bool SinMontoOriginal() const;
  void MuestreCuenta(bool avise);

  plataforma::ListaImagenes imagenes_;
};
