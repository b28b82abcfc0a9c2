// "Orden de Traspaso Directo": titles of one operation in custody go from the holder depositant
// to another without a trade. The seller presents them ("300"), the buyer accepts them into his
// accounts ("305") or returns them, "310" shows the operation the acceptance made and "315"
// deletes a presentation. The depository's procedures decide; the screen gathers, checks and
// reports their codes.
#pragma once

#include <QString>
#include <QStringList>
#include <QWidget>

#include <memory>

#include "local/movements/ArmeHileras.h"
#include "local/movements/PaginadorOperacion.h"
#include "local/movements/PanelOperacion.h"
#include "local/movements/TraspasoDirecto.h"

class EtiquetaClic;
class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
namespace plataforma {
class BarraEstado;
class Cuadricula;
}

class CETRADEP : public QWidget {
 public:
  // Grid cells, counted from 0.
  enum Celda {
    kMarca = 0, kTitulo = 1, kCupon = 2, kAmort = 3, kConse = 4, kFacial = 5, kMantValor = 6, kVence = 7,
    kCuenta = 8, kSub = 9, kCust = 10, kSubcu = 11, kGarantiaCentral = 13, kGarantiaParticipante = 14,
    kCeldas = 19
  };

  explicit CETRADEP(QWidget* padre = nullptr);
  // The screen after its opening checks; null when they closed it.
  static CETRADEP* Abra(QWidget* padre = nullptr);

  QComboBox *cbocod_est, *cboFec_Ope, *cmbMotivo;
  QLineEdit *txtope_at, *pandepositante, *pansucursal, *pnlinstru, *pnlemisor, *pnltasa, *pnlperio_com;
  QLabel *lblnum_ope, *lbltas_pre, *imgcolones, *imgdolares, *imgcordobas;
  QGroupBox *panoperacion, *panmonto_traspasa, *pannue_ope, *Panel3D3, *Panel3D2;
  EtiquetaClic* lbldep_com;
  QLabel *lblmonto_traspasa, *lblnue_ope, *lbl_opebolsa, *lbl_fecha;
  QLineEdit *txtdep_com, *txtsuc_com, *txtmonto_traspasa, *txtnue_ope, *txt_opebolsa, *txt_fecha;
  QLineEdit *txNem_dep, *txNem_suc, *txCliente;
  plataforma::Cuadricula* TITCUPGRID;
  plataforma::BarraEstado* BarraAvisos;  // how the last transfer ended
  QPushButton *Pageup, *Pagedown, *CmdRefrescar, *CmdAceptar, *cmdtodo, *CmdBorrar, *cmddevuelve, *cmdreinicia,
      *CmdSalir, *CmdRelleno;

  // The opening checks and lists; false when the screen closed.
  bool Active();
  void CambieEstado();
  void SalgaNumero();
  void VerifiqueOperacion();
  void CmdRefrescar_Click();
  void TITCUPGRID_DobleClic();
  void SalgaMonto();
  void CmdAceptar_Click();
  void cmdtodo_Click();
  void CmdBorrar_Click();
  void cmddevuelve_Click();
  void Verificacion_Marcados();
  bool HayMarcados() const { return marcados_; }
  QString EstadoActual() const;

 private:
  // Set-up.
  void ConstruyaControles();
  void ConecteEventos();
  void ReinicieNavegacion();
  void LimpiePantalla();
  void AsigneDepositantes(bool vendedor);
  void MuestreFilasBolsa(bool visibles);
  void AbraColumnas(bool marca, bool cuentas);
  // The operation.
  void CreePaginador();
  QString SentenciaPagina(const PaginadorOperacion::Peticion& p) const;
  void CargueOperacion();
  QString AgregueFila();
  bool MuestreDatosOperacion();
  void MuestreVerificacion();
  QString NumeroEnviado() const;
  QString Fecha() const;
  // The rule of a row about to be ticked: a macro-title goes alone.
  bool VerifiqueMacrotitulo(int fila);
  // Carrying out.
  bool ReviseComun();
  bool RevisePresentacion(QString& autorizador);
  bool ReviseDestino();
  bool CuentaPrincipalAceptada();
  bool CambiosDeTitularPermitidos();
  TraspasoDirecto::TituloTenedor Titulo(int fila) const;
  QStringList Identidad(const QString& estado) const;
  bool ArmeHileras();
  bool Marque();
  // `titulos`: how many were marked, 0 for the whole operation.
  void Traspase(const QString& monto, const QString& autorizador, int titulos);
  void Termine();
  bool Participante() const { return llamador_ == TraspasoDirecto::Llamador::Participante; }

  TraspasoDirecto::Llamador llamador_ = TraspasoDirecto::Llamador::Otro;
  TraspasoDirecto::CajasCuenta cajas_{};
  bool activada_ = false;
  bool marcados_ = false;
  int macro_ = 0;
  QString bolsa_, cupon_;
  std::unique_ptr<PanelOperacion> panel_;
  std::unique_ptr<PaginadorOperacion> paginas_;
  ::ArmeHileras hileras_{::ArmeHileras::Miembro::TraspasoDirecto};
};
