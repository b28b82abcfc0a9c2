// "Orden de Salida": titles and coupons of a purchase operation taken out of custody in two
// steps. A participant, with a second user's authorisation, or the exchange asks a voluntary
// exit and the depository marks the rows (or the whole operation) for it; the exchange then
// authorises the exit and the marked rows leave custody. The marks can also be released.
#pragma once

#include <QString>
#include <QWidget>
#include <memory>

#include "local/movements/ArmeHileras.h"
#include "local/movements/ControlesOrden.h"
#include "local/movements/PaginadorOperacion.h"
#include "local/movements/PanelOperacion.h"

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

class CESALIDA : public QWidget {
 public:
  explicit CESALIDA(QWidget* padre = nullptr);
  ~CESALIDA() override;

  QLineEdit* txtope_at;
  QComboBox* cboFec_Ope;
  QLineEdit *pandepositante, *pansucursal, *pnlemisor, *pnlinstru, *pnltotal, *pnl_perio, *pnltasa;
  QLabel *lbltas_pre, *imgcolones, *imgdolares, *imgcordobas;
  QGroupBox* frmtipotraspaso;
  QRadioButton *optnomedia, *OptAutoriza;
  plataforma::Cuadricula* TITCUPGRID;
  QPushButton *Pageup, *Pagedown, *CmdRefrescar, *CmdAceptar, *cmdtodo, *CmdBorrar, *CmdReiniciar, *CmdSalir,
      *CmdRelleno;
  plataforma::BarraEstado* BarraAvisos;  // how the last exit ended

  const PaginadorOperacion& Paginador() const { return *paginador_; }
  bool Voluntaria() const { return voluntaria_; }

  // Every time the window becomes the active one: schedule and caller.
  void Form_Activate();
  void optnomedia_Click();
  void EjecuteSalida(bool todo);
  void CmdBorrar_Click();
  void CmdRefrescar_Click();

 private:
  void ConstruyaControles();
  QWidget* ConstruyaPanel();
  void ConstruyaBotones(class QBoxLayout* fila);
  void ConecteEventos();
  void Cierre();

  QString Numero() const;
  QString Depositante() const;
  QString Sucursal() const;
  ControlesOrden::Operacion Operacion() const;
  void CambioNumero();
  void VerifiqueOperacion();
  void LimpiePantalla();
  bool Cargada(const QString& sinNumero);
  void Desmarque();
  void Vacie();
  QString SentenciaPagina(const PaginadorOperacion::Peticion& p) const;
  void Pagine(bool (PaginadorOperacion::*paso)());

  void ReviseFila(int fila);
  bool Autorizante(QString& autoriza);
  bool PidaSalida(bool todo);
  bool AutoriceSalida(bool todo);
  // The answer row read: false when none came (a server failure). `estado` the column 1.
  bool LeaRespuesta(int& estado);
  void DescribaErrorSalida(int codigo, const QString& saldo = {});

  std::unique_ptr<PanelOperacion> panel_;
  std::unique_ptr<PaginadorOperacion> paginador_;
  std::vector<std::vector<std::string>> lote_;  // the page being fetched
  ::ArmeHileras hileras_{::ArmeHileras::Miembro::OrdenSalida};
  ControlesOrden::Llamador llamador_;
  bool fungible_ = false, voluntaria_ = false;
  bool tomada_ = false;  // the last answer row said the server took the exit
  QString indicadorFecha_;
};
