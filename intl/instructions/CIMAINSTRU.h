// The instructions sent to the foreign custodians: purchases and sales of securities, cash
// deposits, withdrawals and currency exchanges, one record over up to three rows. A maintenance
// screen on the engine, searched over three unioned parts; each kind has its own tab, whose
// boxes the screen copies into the record's hidden holders and back. A user whose company is
// not the exchange only ever works on the own depositant and branch.
#pragma once

#include <QString>
#include <QWidget>
#include <array>
#include <vector>

#include "foundation/claCliente.h"
#include "foundation/claPantalla.h"
#include "platform/ui/BarraHerramientas.h"

class ObjetoGeneral;
class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QTabWidget;
class EtiquetaClic;
namespace plataforma {
class BarraEstado;
class CajaMascara;
class Cuadricula;
}  // namespace plataforma

class CIMAINSTRU : public QWidget, public FormaPantalla {
 public:
  explicit CIMAINSTRU(QWidget* padre = nullptr);
  // As the main window opens it: with the user's company and branch.
  static QWidget* Nueva();

  claPantalla CAMPOS;
  QString pNem_dep, pNem_suc;

  // The kind of the instruction code in work: 41, 4F, 51, 5F, 10, 1C, 1R, 1D, 1F, 90, 9E, 9Z, 31.
  QString TipoInstruccion;
  std::vector<claCliente> Clientes;
  bool DepositanteFijo = false;
  QString LlaveDetalle;

  plataforma::Cuadricula* Instrucciones;
  plataforma::BarraHerramientas* BarraMenu;
  plataforma::BarraEstado* StatusBar1;
  QComboBox *coDepositante, *coCod_custodio, *coNum_cuenta, *coCod_instruccion, *coNombreEstado;
  QPlainTextEdit* txComentario;
  QLineEdit *txFecha_est_cierre, *txInstruccion, *txFecha, *txIncluido, *txAutorizado, *txProcesado;
  QLineEdit *txAnulado, *txTiquete, *txInstr_custodio;
  plataforma::CajaMascara* txTarifa_cli;
  QTabWidget* ceTipo_instruccion;

  // One purchase or sale tab.
  struct Ficha {
    QLineEdit *Contraparte, *Isin, *Cod_emi, *Nem_emi, *Nem_ins, *Nom_ins, *Cod_mon, *Fecha_negociacion, *Operacion;
    QLabel* NombreContraparte;
    QComboBox *Emisiones, *Cod_monCombo, *Tiempo_proceso;
    plataforma::CajaMascara *Valor_negociado, *Facial, *Precio;
    QCheckBox *Fungible, *Envio_garantizado, *Prioritario, *Sfa;
    QPushButton* Clientes;
    EtiquetaClic *etContraparte, *etIsin, *etCodigos;
  };
  Ficha COM{}, VEN{};

  QComboBox *coINGCod_mon, *coRETCod_mon, *coTipo_tran;
  QLineEdit *txINGCod_mon, *txRETCod_mon;
  plataforma::CajaMascara *txINGValor_negociado, *txRETValor_negociado, *txDIVValor_negociado;
  QCheckBox *veLocal, *veInternacional;
  QLineEdit *txNem_ban, *txNum_cuenta_local, *txCod_pai, *txCod_banco, *txLocalizacion, *txBranch_code;
  QLineEdit *txNum_cuenta_internacional, *txCod_beneficiario, *txCod_mon_ven, *txCod_mon_com;
  QLabel *etNombreBancoLocal, *etNombreBancoInternacional, *etTitularCuentaInternacional, *etBeneficiarioCuenta;
  QLabel *etNombreMonedaVen, *etNombreMonedaCom;
  // The clickable labels that open the lookups.
  EtiquetaClic *etNem_ban, *etNum_cuenta_local, *etBanco, *etNum_cuenta_internacional, *etCod_beneficiario;
  EtiquetaClic *etCod_mon_ven, *etCod_mon_com;

  // The record's holders, hidden.
  QLineEdit *txNem_dep, *txNem_suc, *txCod_custodio, *txNum_cuenta, *txCod_instruccion, *txOperacion, *txCod_emi;
  QLineEdit *txTipo_tran, *txCod_cta, *txAsiento, *txEstado, *txTimestamp0, *txTimestamp1, *txTimestamp2;
  QLineEdit *txNem_ins, *txNem_emi, *txCod_sub, *txFacial, *txTiempo_proceso, *txFecha_negociacion, *txPrecio;
  QLineEdit *txValor_negociado, *txCod_mon, *txContraparte;
  QCheckBox *vePrioritario, *veEnvio_garantizado, *veSfa, *veFungible;

  // One-shot flags that keep a leave check quiet once (see the field handlers).
  std::array<bool, 9> Ocupado{};

  QWidget* Ventana() override { return this; }
  void manDefinaValoresFijos(ModoPantalla& modo) override;
  void manCalculeOtrosValores() override;
  void manLleneCamposVisibles() override;
  void manValidarCampos(const ModoPantalla& modo) override;
  void manCalcularAntesDeGrabar(const ModoPantalla& modo) override;

  void BarraMenu_ButtonClick(const QString& clave);

  // Type, tabs and combos.
  void DetermineTipo();
  void SeleccioneFicha(int n);
  void HabiliteCamposTipo(const QString& tipo);
  void LleneCodigosInstruccion();
  void LleneCuentasCustodio();
  void SincroniceCombos();
  void CopieCodigos();
  void CopieEstado();
  void AbraDistribucion();

 private:
  // Set-up (CIMAINSTRU.cpp).
  void Disponga();
  QWidget* DispongaFicha(Ficha& f, const char* prefijo);
  QWidget* DispongaIngreso();
  QWidget* DispongaRetiro();
  QWidget* DispongaCambio();
  void LleneListas();
  void ApliqueDerechos();
  void Configure();
  void DescribaCampos();
  void Restrinja();

  // Field behaviour (CIMAINSTRU_Campos.cpp).
  void ConecteCampos();
  void ConecteFicha(Ficha& f, bool compra);
  bool ValideCombo(QComboBox* combo, const QString& modoBusqueda, const char* mensaje);
  void ValideContraparte(Ficha& f, QWidget* siguiente);
  bool MuestreNombreContraparte(Ficha& f);
  void BusqueEmisionPorIsin(Ficha& f);
  void BusqueEmisionPorCodigos(Ficha& f);
  void LlenePorLinea(Ficha& f, const QString& linea, bool conIsin);
  void VacieEmision(Ficha& f, bool conCodigos);
  void EntreSerie(Ficha& f, bool compra);
  void CompleteCuentaCustodio();
  void ValideFechaCierre();
  void ValideFechaNegociacion(Ficha& f);
  void ValideMonto(QWidget* caja, int honra, int levanta, const char* mensaje);
  void ValideMonedaCaja(QComboBox* combo, QLineEdit* codigo);
  bool ValideBancoLocal();
  void ActiveCuentaLocal(bool aunSinMarca, bool enfoque);
  void ActiveCuentaInternacional(bool aunSinMarca, bool enfoque);
  void MuestreBancoInternacional();
  void MuestreTitularCuenta();
  void MuestreBeneficiario();
  bool ValideMonedaCambio(QLineEdit* caja, QLabel* nombre);
  void CopieTiempoProceso(QComboBox* combo);

  // Lookups opened from the labels (CIMAINSTRU_Listas.cpp).
  void ConecteListas();
  void EscojaContraparte(Ficha& f);
  void EscojaEmisionEstandar(QLineEdit* isin, QLineEdit* emisor, QLineEdit* instrumento, QLineEdit* serie);
  void EscojaMonedaCambio(QLineEdit* caja, QLabel* nombre);

  // Display (CIMAINSTRU_Tipo.cpp).
  bool NumeroCustodio(QString& numero) const;
  bool LeaTipo(QString& tipo);
  void MuestreValores(Ficha& f, bool editable);
  void LeaClientes(bool venta);

  // Save (CIMAINSTRU_Grabar.cpp).
  bool ValideValores(Ficha& f, bool conPrecio);
  bool ValideRetiro();
  bool EscribaDistribucion(bool venta);
  bool SaldoExcedido();
  void Falle(const QString& mensaje);

  // Client distribution (CIMAINSTRU_Distribucion.cpp).
  bool ListoParaDistribuir(bool venta);

  // Life-cycle keys (CIMAINSTRU_Ciclo.cpp).
  QString NumeroEnFila(int fila) const;
  bool LeaFila(int fila);
  bool Autorizante(bool anular, ObjetoGeneral& quien);
  void AnuleOAutorice(bool anular);
  void Envie();
  void Cierre();
  void ApliqueLote(const QString& clave);

  // Printing and the imported lines (CIMAINSTRU_Importar.cpp).
  void Imprima();
  void Importe();
  void LleneImportada(const QStringList& linea);
  bool ElijaDuenoDeCuenta(const QString& cuenta);

  plataforma::ListaImagenes imagenes_;
  bool emisionUnica_ = false, eligiendoEmision_ = false;
  QString isinBuscado_;
  QString depositante_, sucursal_;
};
