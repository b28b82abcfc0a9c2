// The operations annotated under one annotation: lines of INT_ANOTACION_CUSTODIA on the
// maintenance engine, each an operation in custody of a client of the annotating depositant with
// the face value annotated. The client account must be of the kind the user may annotate: the
// exchange only the depositant's own, a depositant only those it holds for third parties.
#pragma once

#include <QDialog>
#include <cstdint>

#include "foundation/claPantalla.h"
#include "platform/ui/BarraHerramientas.h"

class QLineEdit;
namespace plataforma {
class Cuadricula;
}

class CIMADEAN : public QDialog, public FormaPantalla {
 public:
  explicit CIMADEAN(QWidget* padre = nullptr);

  // The annotation; 0 when not given or not found. 32 bits: numbers pass 32,767.
  std::int32_t pAnotacion = 0;
  // Reads the header, starts the engine and lists the annotation's lines; call once pAnotacion
  // is set, before showing.
  void Cargue();

  claPantalla Pantalla;

  QLineEdit *txAnotacion, *txFecha_inclusion, *txDep_ent, *txSuc_ent, *txDep_rec, *txSuc_rec;
  QLineEdit *txOperacion, *txCliente, *txNombreCliente, *txCod_custodio, *txNom_custodio;
  QLineEdit *txCod_cuenta, *txNom_cuenta, *txIsin, *txNem_emi, *txNem_ins, *txCod_emi, *txFacial;
  QLineEdit *txCod_cta, *txCod_sub, *txDevuelto, *txAgregado, *txTimestamp;
  plataforma::Cuadricula* Operaciones;
  plataforma::BarraHerramientas* BarraMenu;

  void Tecla(const QString& clave);

  QWidget* Ventana() override { return this; }
  void manDefinaValoresFijos(ModoPantalla& modo) override;
  void manLleneCamposVisibles() override;
  void manCalculeOtrosValores() override {}
  void manValidarCampos(const ModoPantalla&) override {}
  void manCalcularAntesDeGrabar(const ModoPantalla&) override {}

 private:
  void LeaCabecera();
  void Configure();
  void ConecteEventos();
  void SalgaCliente();
  // The account-kind check; on refusal the message, the client cleared and refocused.
  bool CuentaPermitida(int indCtaPro);
  void EscojaOperacion();

  plataforma::ListaImagenes imagenes_;
  bool conCabecera_ = false;
  QString depAnota_, sucAnota_, depRec_, sucRec_, fecha_;
  QString tipoEmpresa_;
};
