// "Reporte de Posiciones en Custodia": a depositant's monthly statement of the titles, coupons
// and amortisations it holds in local custody, today or at the close of an earlier month,
// printed, viewed or written as a comma file. A participant gets its own company and login
// branch; the exchange any depositant. Nothing is written to the database.
#pragma once

#include <QString>
#include <QWidget>
#include <memory>

#include "local/queries/ComunConsultas.h"
#include "local/queries/CorridaEstadoMensual.h"

class EtiquetaClic;
class PeriodoHistorico;
class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;

class CEESTMES : public QWidget {
 public:
  explicit CEESTMES(QWidget* padre = nullptr);
  ~CEESTMES() override;

  QGroupBox *Frame2, *pnlEmisionesNoSerializadas;
  QRadioButton *Optno, *Optsi;
  QCheckBox* chkEmisionesNoSerializadas;
  EtiquetaClic *lblProcesoEspe, *Panel3D8, *Panel3D9, *lblnem_emi, *lblnem_ins, *lblnem_lug;
  QLabel *lblsucursal, *Label3, *lblmoneda;
  QLineEdit *txtDepositante, *txtnom_Depositante, *txtSucursal, *txtnom_suc, *cmb_Custodia, *Cmb_Subcustodia,
      *txCliente, *txNombreCliente, *txtnem_emi, *txtnom_emi, *txtnem_ins, *txtnom_ins, *txtnem_lug, *txtnom_lug;
  QComboBox* cmb_Moneda;
  // The exchange's choice among the depositant's branches; its text box is txtSucursal.
  QComboBox* cmbSucursal;
  QPushButton *CmdImprimir, *Cmdvisualizar, *Cmdascii, *CmdReiniciar, *CmdSalir, *cmdrelleno;

  // "Tipo de Reporte": today's cut-off or a month's close, with the month and year boxes.
  PeriodoHistorico& Periodo() { return *periodo_; }

  // Currencies and server date; false when the screen closed (no currency).
  bool Cargue();
  void Form_Activate();
  // The three run buttons: "IMPRESORA", "PANTALLA" or "ARCHIVO".
  void Corra(const QString& destino);
  void CmdReiniciar_Click();
  void CargueSucursales(const QString& preferida = {});
  void MuestreDepositante(const QString& sucursalElegida = {});
  // The branch of the list's item `indice` (-1: none) into the branch boxes.
  void ElijaSucursal(int indice);
  void LimpieFiltros();
  // What the boxes hand the runs.
  CorridaEstadoMensual::Parametros Parametros(const QString& destino) const;

 private:
  void ConstruyaControles();
  void ConecteEventos();
  void ConecteAyudas();
  bool PuedeCorrer();
  QString Depositante() const;
  void EntreDepositante();
  void SalgaEmisor();
  void SalgaInstrumento();
  void SalgaLugar();
  void SalgaCuenta();
  void EscojaCuenta();
  void EscojaCustodia();
  void LeaFechaServidor();
  void Cierre();

  ComunConsultas::Llamador llamador_;
  std::unique_ptr<PeriodoHistorico> periodo_;
  bool eligiendo_ = false;  // the depositant lookup fills depositant and branch together
};
