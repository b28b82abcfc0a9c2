// "Orden de Traspaso": titles and coupons of a purchase operation in custody moved to another
// account of the same depositant (with a motive) or to another custody and sub-custody. The
// depository marks the chosen rows first and then moves them; every rule is its own, and its
// refusals come back as codes this screen words with its own table.
#pragma once

#include <QString>
#include <QWidget>
#include <memory>

#include "local/movements/ArmeHileras.h"
#include "local/movements/ControlesOrden.h"
#include "local/movements/PaginadorOperacion.h"
#include "local/movements/PanelOperacion.h"

class EtiquetaClic;
class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
namespace plataforma {
class BarraEstado;
class Cuadricula;
}

class CETRASPA : public QWidget {
 public:
  explicit CETRASPA(QWidget* padre = nullptr);
  ~CETRASPA() override;

  QLineEdit* txtope_at;
  QComboBox* cboFec_Ope;
  QLineEdit *pandepositante, *pansucursal, *pnlemisor, *pnlinstru, *pnltotal, *pnlperio_com, *pnltasa;
  QLabel *lbltas_pre, *imgcolones, *imgdolares, *imgcordobas;
  QGroupBox *frmtipotraspaso, *panoperacion;
  QRadioButton *optcuentas, *optcustodias;
  EtiquetaClic* lblcuenta;
  QLabel *lblcustodia, *lblsubcus, *lblmotivo;
  QLineEdit *txtcod_cta, *txtnem_cus, *txtsub_cus;
  QComboBox* cmbMotivo;
  plataforma::Cuadricula* TITCUPGRID;
  QPushButton *Pageup, *Pagedown, *CmdRefrescar, *CmdAceptar, *cmdtodo, *cmdreinicia, *CmdSalir, *CmdRelleno;
  plataforma::BarraEstado* BarraAvisos;  // how the last transfer ended

  enum class Tipo { Ninguno, Cuentas, Custodias };
  Tipo TipoTraspaso() const { return tipo_; }
  const PaginadorOperacion& Paginador() const { return *paginador_; }

  // The window became the active one (the first time also schedule and caller).
  void Form_Activate();
  void EjecuteTraspaso(bool todo);
  void CmdRefrescar_Click();

 private:
  // Set-up.
  void ConstruyaControles();
  QWidget* ConstruyaPanel();
  QGroupBox* ConstruyaDestino();
  void ConstruyaBotones(class QBoxLayout* fila);
  void ConecteEventos();
  void LeaFechaServidor();
  void LleneMotivos();
  bool RevisePerfil();
  void Cierre();

  // The operation.
  QString Numero() const;
  QString Depositante() const;
  QString Sucursal() const;
  ControlesOrden::Operacion Operacion() const;
  void CambioNumero();
  void VerifiqueOperacion();
  void LimpiePantalla();
  bool Cargada(const QString& sinNumero);
  QString SentenciaPagina(const PaginadorOperacion::Peticion& p) const;

  // Kind and target.
  void ElijaCuentas();
  void ElijaCustodias();
  void ReviseCuenta();
  void ReviseCustodia();
  void ReviseSubcustodia();
  QString Motivo() const;

  // The transfer.
  bool PregunteGarantia();
  bool DestinoCompleto();
  bool ConfirmeTodo();
  bool Marque();
  bool Traspase(bool todo, bool& hecho);
  void DescribaErrorTraspaso(int codigo, const QString& saldo = {});

  std::unique_ptr<PanelOperacion> panel_;
  std::unique_ptr<PaginadorOperacion> paginador_;
  std::vector<std::vector<std::string>> lote_;  // the page being fetched
  ::ArmeHileras hileras_{::ArmeHileras::Miembro::OrdenTraspaso};
  ControlesOrden::Llamador llamador_;
  bool activada_ = false;
  Tipo tipo_ = Tipo::Ninguno;
};
