// The entry batches of international custody: a depositant brings securities in through one
// custodian, in an issue currency converted to another. A maintenance screen of the engine
// over INT_LOTE that never deletes (a batch is annulled), opens a batch's value groups and
// confirms the chosen or all pending batches. A user other than the exchange works only on
// the own depositant and branch.
#pragma once

#include <QWidget>

#include "foundation/claPantalla.h"
#include "platform/ui/BarraHerramientas.h"

class EtiquetaClic;
class QComboBox;
class QLineEdit;
namespace plataforma {
class Cuadricula;
}

// The columns of the batches grid, which the confirmation also reads.
enum ColumnaLotes { kDepositanteLote, kSucursalLote, kCustodioLote, kNumeroLote, kFechaLote, kEstadoLote, kMontoLote };

class CIMAVALORE : public QWidget, public FormaPantalla {
 public:
  explicit CIMAVALORE(QWidget* padre = nullptr);

  claPantalla Pantalla;

  QLineEdit *txNem_dep, *txNom_dep, *txNem_suc, *txNom_suc, *txCod_custodio, *txNom_custodio;
  QLineEdit *txLote, *txFecha, *txEstado, *txCod_mon_ori, *txNombreMonedaOri, *txCod_mon_con;
  QLineEdit *txNombreMonedaCon, *txUltimo_asignado, *txMonto, *txTimestamp;
  QComboBox* coEstado;
  EtiquetaClic *etNem_dep, *etNem_suc, *etCod_custodio, *etCod_mon_ori, *etCod_mon_con;
  plataforma::Cuadricula* Lotes;
  plataforma::BarraHerramientas* BarraMenu;

  // A toolbar key, as its button sends it.
  void Menu(const QString& clave);
  // The letter of the chosen state into txEstado.
  void CopieEstado();
  bool EsDepositante() const { return depositanteFijo_; }

  QWidget* Ventana() override { return this; }
  void manDefinaValoresFijos(ModoPantalla& modo) override;
  void manCalculeOtrosValores() override;
  void manLleneCamposVisibles() override;
  void manValidarCampos(const ModoPantalla& modo) override;
  void manCalcularAntesDeGrabar(const ModoPantalla& modo) override;

 private:
  void Configure();
  void ConecteEventos();
  void MuestreNombresDepositante(bool avise);
  void DetalleLote();
  void AnuleLote();
  void Confirme();
  void RecargueFilaActual();

  plataforma::ListaImagenes imagenes_;
  QString pDepositante, pSucursal;
  bool depositanteFijo_ = false;
};
