// What the sender's two detail screens of a direct transfer share (operations to transfer,
// titles to transfer): the maintenance engine on a detail table, the transfer's fields filled
// from the header the screen is bound to, the state box, the client code split into account
// and sub-account, and the toolbar's search before-step. Each screen adds its own fields, its
// pick lists and its keys.
#pragma once

#include <QDialog>
#include <vector>

#include "foundation/claPantalla.h"
#include "intl/transfers/EstadoTraspaso.h"
#include "platform/ui/BarraHerramientas.h"

class EtiquetaClic;
class QComboBox;
class QGridLayout;
class QLineEdit;
namespace plataforma {
class Cuadricula;
}

class DetalleTraspaso : public QDialog, public FormaPantalla {
 public:
  claPantalla Pantalla;
  std::int32_t pTraspaso = 0;

  QLineEdit *txTraspaso, *txFecha_inclusion, *txDep_ent, *txSuc_ent, *txDep_rec, *txSuc_rec, *txEstado;
  QComboBox* coEstado;
  QLineEdit *txOperacion, *txCod_cta, *txCod_sub, *txCliente, *txNombreCliente, *txFacial, *txTimestamp;
  EtiquetaClic* etCliente;
  plataforma::Cuadricula* Cuadricula;
  plataforma::BarraHerramientas* BarraMenu;

  QWidget* Ventana() override { return this; }
  void manDefinaValoresFijos(ModoPantalla& modo) override;
  void manValidarCampos(const ModoPantalla&) override {}
  void manCalcularAntesDeGrabar(const ModoPantalla&) override;
  void manCalculeOtrosValores() override;
  void manLleneCamposVisibles() override;

  void ProceseBoton(const QString& boton);

 protected:
  // A grid column: heading, width in twips (0 hidden) and display format.
  struct ColumnaDetalle {
    const char* titulo;
    int ancho;
    const char* formato = nullptr;
  };
  // `varios`: the titles screen's key that chooses by operation.
  DetalleTraspaso(std::int32_t traspaso, const char* nombre, const char* titulo, const char* cuadricula,
                  bool varios, std::initializer_list<ColumnaDetalle> columnas, QWidget* padre);

  QLineEdit* Caja(const char* nombre, const char* etiqueta, bool visible = true);
  EtiquetaClic* Etiqueta(const char* nombre, const char* texto);
  // The transfer's eight fields, searched (and the number typed on insert) only when unbound.
  std::vector<FilaCampo> CamposTraspaso() const;
  // Set-up common to both: the engine's table and procedures, then the fields and the start.
  void Inicie(const std::vector<FilaCampo>& campos);
  void BusqueSinAviso();

  // A screen's own key; false for a key the engine handles.
  virtual bool BotonPropio(const QString&) { return false; }
  virtual void LleneOtrosCampos() {}

  EncabezadoTraspaso encabezado_;

 private:
  void PaseCliente();
  void SalgaCliente();

  plataforma::ListaImagenes imagenes_;
  QGridLayout* rejilla_ = nullptr;
  int cajas_ = 0;
};

// Operation and title numbers: 12 characters, zeros on the left; a zero becomes blanks.
void RelleneNumero(QLineEdit* caja);
