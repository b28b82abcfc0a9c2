// The pending-operation screen: records an operation whose physical titles will be handed
// over, loads one by its number for change or deletion, checks it, saves it through the
// table's procedures and then opens its denominations. The field rules are in
// CEMODPEN_Campos.cpp, the check, numbering, saving and deleting in CEMODPEN_Grabar.cpp.
#pragma once

#include <QString>
#include <QStringList>
#include <QWidget>

class EtiquetaClic;
class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
namespace plataforma {
class CajaMascara;
}

class CEMODPEN : public QWidget {
 public:
  // The screen, or null when the custody-place descriptor is missing (told to the user).
  static CEMODPEN* Abra(QWidget* padre = nullptr);
  explicit CEMODPEN(QWidget* padre = nullptr);

  QString Tag;  // "1" from the denominations dialog when it accepted

  // The line break of two-part messages, and the titles of the screen's boxes.
  static inline const QString kSalto = QStringLiteral("\n\r");
  static inline const QString kSentoria = QStringLiteral("Sentoria");
  static inline const QString kSentoriaAparte = QStringLiteral(" Sentoria");

  QLineEdit *txtNum_Operacion, *txtNm_Emisor, *txtNm_Instru, *txtNm_Aval, *txtPeriodo, *mskTasa_Facial;
  QLineEdit *txtPrecio, *txtVal_Facial, *txtSaldo, *txtDep_Compra, *txtSuc_Compra, *txtDep_Vendedor;
  QLineEdit *txtSuc_Venta, *cbCust_Sale, *cbSub_Sale, *txtGar_Recompra, *txtDias_Rec, *txtnem_lug;
  plataforma::CajaMascara *mskFec_Operacion, *mskFec_Venc, *mskFec_Int, *mskFec_Plazo, *mskfec_emi;
  QRadioButton *opOtra, *opORV, *opKTL, *opComprador, *opMARBO, *opVendedor, *opMP, *opMS;
  QCheckBox *ckPaquete, *ckFluctuante, *ckAmortizable;
  QComboBox* cbomoneda;
  QGroupBox *Frame3D1, *Frame3D2, *Frame3D3, *Frame3D4, *Frame3D5, *Frame3D6;
  QLabel *Label11, *Label22, *lblPrecio, *lblTasa, *lblPeriodo, *lblVenc, *lblInt, *lblPlazo, *lblEmision;
  QLabel *lblAval, *lblGarantia, *lblDias, *lblLugar, *lblCustSale, *lblSubSale;
  EtiquetaClic *lblEmisor, *lblInstru, *lblDepCompra, *lblSucCompra, *lblDepVenta, *lblSucVenta;
  QPushButton *CmdAceptar, *CmdBorrar, *CmdReiniciar, *CmdSalir;

  bool Abierta() const { return abierta_; }
  int Modo() const { return modo_; }

  // Actions as their buttons and boxes run them (also for tests).
  void CmdAceptar_Click();
  void CmdBorrar_Click();
  void ReiniciePantalla();
  // Removes the operation through the table's delete procedure (the denominations dialog
  // gives up an operation left without denominations); false when the server refused.
  bool RetireOperacion(const QString& numero);

 private:
  // Building (CEMODPEN.cpp).
  void Construya();
  void Conecte();
  void AbraPantalla();
  void ReglaTipoEmpresa();
  void CargueMonedas();
  void MuestreLugarCustodia();
  // Loading.
  void CargueNumero();
  void CargueOperacionPendiente(const QStringList& fila);
  void MuestreOperacion(const QStringList& fila, bool bolsa);
  void opOtra_Click();
  void opKTL_Click();
  bool EsBolsa() const;

  // Field rules (CEMODPEN_Campos.cpp).
  void InstaleTeclas();
  void SalgaEmisor();
  void EntreInstrumento();
  void SalgaInstrumento();
  bool VerifiqueEmisorInstrumento();
  bool VerifiqueMultiplos();
  void AjusteSegunInstrumento();
  void SalgaPeriodo();
  bool ReglaFluctuante(bool despuesDeCarga);
  void SalgaTasa();
  void CambieValorFacial();
  void SalgaValorFacial();
  void SalgaSaldo();
  void MensajeExceso();
  void SalgaDepositante(QLineEdit* dep, QLineEdit* suc, bool compra);
  void SalgaSucursal(QLineEdit* dep, QLineEdit* suc, bool compra);
  void SalgaFechaOperacion();
  void SalgaVencimiento();
  void SalgaEmision();
  void EntreIntereses();
  void SalgaIntereses();
  void BusqueTasaPrevia();
  bool ModoAcciones() const;

  // Check, numbering, saving, deleting (CEMODPEN_Grabar.cpp).
  void AsigneNumeroOperacion();
  bool ValideOperacion();
  void GrabeOperacion(int modo);
  bool PrepareValores();
  QString Argumentos() const;
  void AbraDenominaciones();

  bool abierta_ = false;
  int modo_ = 0;
  QString estado_, version_, hoy_, descriptor_;
  int bloqueo_ = 0;
  bool requiereEmision_ = false;
  bool verificacionFallida_ = false;
  // Values worked out for one save.
  QString fechaOperacion_, fechaPlazo_, valorVencimiento_, valorIntereses_, valorEmision_;
  bool hayVencimiento_ = false, hayIntereses_ = false, hayEmision_ = false;
};
