// "Consulta por Número de Operación": what the depository holds for one operation (its header
// and its titles, coupons and amortisations), today or at a month's close, and the query by
// title, amortisation and coupon. A participant sees only its own company and branch; the
// exchange every depositant. Nothing is written.
#pragma once

#include <QString>
#include <QWidget>
#include <memory>

#include "local/queries/ComunConsultas.h"

class ConsultaTitulo;
class PaginadorOperacion;
class PeriodoHistorico;
class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
namespace plataforma {
class Cuadricula;
}

class CECONOPE : public QWidget {
 public:
  explicit CECONOPE(QWidget* padre = nullptr);
  ~CECONOPE() override;

  QGroupBox* Frame1;
  QRadioButton *optOper, *optTitulo;
  QGroupBox* frmOper;
  QLineEdit* txtope_at;
  QComboBox* cboFec_Ope;
  QGroupBox* pandet_enca;
  QLineEdit *pandepositante, *pansucursal, *pnlemisor, *pnlinstru, *pnlnem_ava, *pnltasa, *pnlprecio, *pnlperio,
      *pnlind_flu, *pnlind_amo, *pnlpor_pre, *pnlfec_int, *pnlcan_amo, *pnlfec_pri, *panfec_emi, *pnltotal;
  QLabel *imgdolares, *imgcolones, *imgcordobas;
  plataforma::Cuadricula* TITCUPGRID;
  QPushButton *Pageup, *Pagedown, *CmdRefrescar, *CmdReiniciar, *CmdSalir, *cmdrelleno;

  PeriodoHistorico& Periodo() { return *periodo_; }
  ConsultaTitulo& Titulo() { return *titulo_; }
  const PaginadorOperacion& Paginador() const { return *paginaOperacion_; }

  void Form_Activate();
  void CmdRefrescar_Click();
  // Leaving the operation number and the date list.
  void SalgaOperacion();
  void SalgaFecha();
  void ReinicieForma();
  void ReiniciePaginacion();

 private:
  void ConstruyaControles();
  QGroupBox* ConstruyaEncabezado();
  void ConstruyaBotones(class QBoxLayout* fila);
  void ConecteEventos();
  void LeaMonedaLocal();
  void Cierre();

  QString Numero() const;
  QString FechaSql() const;
  QString Depositante() const;
  QString Sucursal() const;
  void LleneFechasOperacion();
  void AviseOperacionFaltante();
  void ConsulteEncabezado();
  void MuestreEncabezado(bool hoy);
  void MuestreMoneda(int moneda);
  void ConsulteTitulosCupones();
  QString SentenciaTitulos(bool primeraPagina, int direccion, const QString& llave) const;
  QString AgregueTitulo();
  void MuestreErrorOperacion(int codigo);
  void LimpieEncabezado();
  void LimpieTitulo();
  void ElijaOperacion();
  void ElijaTitulo();
  // The typed month's master and detail; a missing one also empties the screen's own.
  bool SondeeMes(QString& maestro, QString& detalle);

  ComunConsultas::Llamador llamador_;
  std::unique_ptr<PeriodoHistorico> periodo_;
  std::unique_ptr<ConsultaTitulo> titulo_;
  std::unique_ptr<PaginadorOperacion> paginaOperacion_, paginaTitulo_;
  PaginadorOperacion* activo_ = nullptr;  // the grid "Abajo" and "Arriba" page
  QString maestro_, detalle_;
  QString monedaLocal_;  // des_mon of currency "01"
};
