// The beneficiaries of the financial events of shareholders' assemblies
// (custodia..AES_SUCESO_BENEFICIARIO) on the maintenance engine: one row per event, holder,
// account, custodian account and issue. Only dematerialisation events ("DE") take, change or
// lose beneficiaries. A holder and account come from the identification (the holder made or
// completed on the server) or from the shareholder pick list; the key "importar" loads a file
// of beneficiaries and "imprimir" writes the event-detail document. An issuer's user sees the
// beneficiaries of its own assemblies only; the exchange and the regulator see no names.
#pragma once

#include <QWidget>
#include <memory>
#include <vector>

#include "foundation/claPantalla.h"
#include "platform/ui/BarraHerramientas.h"

class QComboBox;
class QLineEdit;
class QProgressBar;
class claTiposDePersona;
class CorridaImportacion;
namespace plataforma {
class BarraEstado;
class CajaMascara;
class Cuadricula;
}  // namespace plataforma

class CIMADESF : public QWidget, public FormaPantalla {
 public:
  explicit CIMADESF(QWidget* padre = nullptr);
  ~CIMADESF() override;

  // Set before Cargue to fix the screen to one event; 0 serves every event.
  int Asamblea = 0;
  int Suceso = 0;

  claPantalla Pantalla;

  QLineEdit *txAsamblea, *txSuceso, *txNem_emi, *txFecha_ejecucion, *txOrigen, *txTipo_suceso, *txEstado, *txFecha_corte;
  QComboBox *coOrigen, *coTipo_suceso, *coEstado, *coTip_per, *coPago_dividendos;
  QLineEdit *txTip_per, *txNom_acc, *txNum_acc, *txNem_dep, *txNem_suc, *txCuenta, *txCod_cta, *txCod_sub;
  plataforma::CajaMascara* txNum_ced;
  QLineEdit *txCod_custodio, *txNum_cuenta, *txInstrumento, *txEmision, *txIsin;
  QLineEdit *txCantidad_ceb, *txCantidad_cfb, *txAumento_ceb, *txAumento_cfb, *txMonto_div_ceb, *txMonto_div_cfb;
  QLineEdit *txMonto_isr_ceb, *txMonto_isr_cfb, *txNeto_ceb, *txNeto_cfb, *txFraccion, *txMonto_fraccion;
  QLineEdit *txPago_dividendos, *txTimestamp;
  plataforma::Cuadricula* Detalle;
  plataforma::BarraHerramientas* BarraMenu;
  plataforma::BarraEstado* beBarraEstado;
  QProgressBar* Avance;

  // Reads who works and starts the engine; with a fixed event its beneficiaries are listed.
  void Cargue();
  // Every toolbar key comes here.
  void Tecla(const QString& clave);
  // The event's issuer and data from the two number boxes; unless forced only in insert or
  // modify mode with both numbers above 0.
  void LleneDatosSuceso(bool forzado);
  void BusqueSuceso();
  // The holder and its account, by the holder number (after the pick list) or by the
  // identification in the person type and document boxes.
  void BusqueAccionistaCuenta(bool porNumero);
  void CopieCodigosCombos();
  void SincroniceCombos();
  // Loads the beneficiaries of a text file into the event, as "importar" does once the dialog
  // was accepted.
  void ImporteArchivo(const QString& archivo, const QString& asamblea, const QString& suceso);
  bool Procesando() const { return procesando_; }

  QWidget* Ventana() override { return this; }
  void manDefinaValoresFijos(ModoPantalla& modo) override;
  void manCalculeOtrosValores() override;
  void manLleneCamposVisibles() override { SincroniceCombos(); }
  void manValidarCampos(const ModoPantalla& modo) override;
  void manCalcularAntesDeGrabar(const ModoPantalla&) override { CopieCodigosCombos(); }

 private:
  void CreeControles();
  void LleneListas();
  void Configure();
  void ConecteCampos();
  // A list, the hidden box of its code and the code's length.
  struct ListaCodigo {
    QComboBox* lista;
    QLineEdit* codigo;
    int largo;
  };
  std::vector<ListaCodigo> ListasConCodigo() const;
  // Holder lookups (CIMADESF_Accionista.cpp).
  void SalgaDocumento();
  void Borre();
  void Importe();
  void ImporteLinea(CorridaImportacion& corrida, int numero, const QString& linea, const QString& asamblea,
                    const QString& suceso);
  void Imprima();
  void CreeAccionista(const QString& dep, const QString& suc, const QString& cta, const QString& sub);
  void MuestreNombre(const QString& nombre);
  bool EventoFijo() const { return Asamblea > 0; }

  plataforma::ListaImagenes imagenes_;
  std::unique_ptr<claTiposDePersona> tipos_;
  QString emisorPropio_;
  bool procesando_ = false;
  CorridaImportacion* corrida_ = nullptr;  // the import running, for "detener"
};
