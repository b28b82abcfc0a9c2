// "Reporte de Macrocertificados y Certificados de Custodia No Negociable": the depositant and
// branch, custody, account, currency and date of a macro-certificate, or the operation and one
// of its dates of a certificate, handed to the document run on the printer or the viewer.
#pragma once

#include <QWidget>

#include "local/queries/CorridaCertificado.h"

class EtiquetaClic;
class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;

class CERTIMAC : public QWidget {
 public:
  explicit CERTIMAC(QWidget* padre = nullptr);

  QLabel *lblProcesoEspe, *Panel3D10, *Panel3D11, *Label1, *Label2, *Label3, *Label4;
  EtiquetaClic *Panel3D8, *Panel3D9;
  QLineEdit *txtDepositante, *txtnom_Depositante, *txtNomSucursal, *cmb_Custodia, *Cmb_Subcustodia, *Cmb_Cuenta,
      *txNomCliente, *Txtfec_ope, *txtNum_Ope;
  // The depositant's branches: a participant's is its login branch; the exchange may choose.
  QComboBox* txtSucursal;
  QComboBox *cmb_Moneda, *cmbFec_Ope;
  QGroupBox* Frame3D2;
  QRadioButton *MACROCERTI, *CERTIFI;
  QPushButton *Cmdvisualizar, *CmdImprimir, *CmdReiniciar, *CmdSalir;

  // False when the screen closed while loading (no currencies).
  bool Cargue();
  void Form_Activate();
  void MuestreDepositante();
  void CargueSucursales();
  void LimpieSeleccion();
  // False when the number or the date was refused (the focus stays in its box).
  bool BusqueOperacion();
  bool ValideFechaDigitada();
  void EscojaCustodia();
  void EscojaCuenta();
  void CmdReiniciar_Click();
  void GenereCertificado(const QString& destino);
  // What the buttons hand to the run.
  CorridaCertificado::Parametros Parametros(const QString& destino) const;

 private:
  void ConstruyaControles();
  void ConecteEventos();
  void ElijaModo(bool macro);
  void LleneFechasOperacion();
  void ValideCuenta();
  bool FaltaParticipante(bool imprimir);
  void Cierre();

  CorridaCertificado::Llamador llamador_;
  QString sucursalIngreso_;
  CorridaCertificado corrida_;
};
