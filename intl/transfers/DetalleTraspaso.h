// What the sender's two detail screens of a direct transfer share (operations to transfer,
// titles to transfer): the maintenance engine on a detail table, the transfer's fields filled
// from the header the screen is bound to, the state box, the client code split into account
// and sub-account, and the toolbar's search before-step. Each screen adds its own fields, its
// pick lists and its keys.
#pragma once

#include <QDialog>
#include <vector>

#include "foundation/ControlesPantalla.h"
#include "foundation/claPantalla.h"
#include "intl/transfers/EstadoTraspaso.h"
#include "platform/ui/BarraHerramientas.h"

class EtiquetaClic;
class QComboBox;
class QGroupBox;
class QGridLayout;
class QLineEdit;
namespace plataforma {
class Cuadricula;
}

// A grid column: heading, width in twips (0 hidden) and display format.
struct ColumnaDetalle {
  const char* titulo;
  int ancho;
  const char* formato = nullptr;
};

class DetalleTraspaso : public QDialog, public FormaPantalla {
 public:
  claPantalla Pantalla;
  std::int32_t pTraspaso = 0;

  QLineEdit *txTraspaso, *txFecha_inclusion, *txDep_ent, *txSuc_ent, *txDep_rec, *txSuc_rec, *txEstado;
  QComboBox* coEstado;
  QLineEdit *txOperacion = nullptr, *txCod_cta = nullptr, *txCod_sub = nullptr, *txCliente = nullptr,
            *txNombreCliente = nullptr, *txFacial = nullptr, *txTimestamp = nullptr;
  EtiquetaClic* etCliente = nullptr;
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
  // `varios`: the titles screen's key that chooses by operation.
  DetalleTraspaso(std::int32_t traspaso, const char* nombre, const char* titulo, const char* cuadricula,
                  bool varios, std::initializer_list<ColumnaDetalle> columnas, QWidget* padre);
  // The receiving side's screens: their own keys; the client codes are the receiver's.
  DetalleTraspaso(const EncabezadoTraspaso& encabezado, const char* nombre, const char* titulo,
                  const char* cuadricula, const std::vector<BotonPantalla>& botones,
                  const std::vector<ColumnaDetalle>& columnas, QWidget* padre);

  QLineEdit* Caja(const char* nombre, const char* etiqueta, bool visible = true);
  // A masked box that shows its amount with the display format and reads it back plain.
  QLineEdit* CajaMonto(const char* nombre, const char* etiqueta, const char* formato = kFormatoMonto);
  static constexpr const char* kFormatoMonto = "###,###,###,##0.00";
  // Makes the label beside `caja` a clickable one, in its place.
  EtiquetaClic* Etiqueta(const char* nombre, QLineEdit* caja);
  // The transfer's eight fields, searched (and the number typed on insert) only when unbound.
  std::vector<FilaCampo> CamposTraspaso() const;
  // Set-up common to both: the engine's table and procedures, then the fields and the start.
  void Inicie(const std::vector<FilaCampo>& campos);
  void BusqueSinAviso();

  // A screen's own key; false for a key the engine handles.
  virtual bool BotonPropio(const QString&) { return false; }
  virtual void LleneOtrosCampos() {}

  EncabezadoTraspaso encabezado_;
  QGroupBox* datos_ = nullptr;  // the frame of the screen's own boxes; each screen titles it

  void SalgaCliente();

 private:
  void PaseCliente();
  void Ubique(QLineEdit* caja, const char* nombre, const char* etiqueta);
  void Prepare(QLineEdit* caja, const char* nombre);  // its name, focus and Enter handling
  QLineEdit* DepositanteCliente() const { return delQueRecibe_ ? txDep_rec : txDep_ent; }
  QLineEdit* SucursalCliente() const { return delQueRecibe_ ? txSuc_rec : txSuc_ent; }

  plataforma::ListaImagenes imagenes_;
  QGridLayout* rejilla_ = nullptr;
  int cajas_ = 0;
  bool delQueRecibe_ = false;
};

// Operation and title numbers: 12 characters, zeros on the left; a zero becomes blanks.
void RelleneNumero(QLineEdit* caja);

// For a transfer of shares (origin AES) every row of `tabla` belongs to one client: false, with
// the message, when a row of another client than `cliente` (the padded code, as the rows keep
// it: "12" is "000012") exists; `columnas` composes the client code of a row.
bool UnSoloClienteEnAcciones(const QString& traspaso, const char* tabla, const char* columnas,
                             const QString& cliente);
