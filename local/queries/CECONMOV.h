// "Consulta de Movimientos por Número de Operación": the custody movements of one operation
// (this month's or one month's history) with, for the movement picked, the titles, coupons and
// amortisations it moved, and the movements of one title. A participant sees only operations of
// its own company and branch; anyone but a participant or the exchange finds the query disabled.
#pragma once

#include <QString>
#include <QWidget>
#include <memory>

#include "local/queries/ComunConsultas.h"

class ConsultaTitulo;
class PaginadorOperacion;
class PeriodoHistorico;
class QGroupBox;
class QLineEdit;
class QPushButton;
class QRadioButton;
namespace plataforma {
class Cuadricula;
}

class CECONMOV : public QWidget {
 public:
  explicit CECONMOV(QWidget* padre = nullptr);
  ~CECONMOV() override;

  QGroupBox* Frame1;
  QRadioButton *optOper, *optTitulo;
  QGroupBox* frmOpe;
  QLineEdit *txtope_at, *pandepositante, *pansucursal;
  plataforma::Cuadricula *TITCUPGRID, *DETALLE;
  QPushButton *Pageup, *Pagedown, *CmdRefrescar, *CmdReiniciar, *CmdSalir, *cmdrelleno;

  PeriodoHistorico& Periodo() { return *periodo_; }
  ConsultaTitulo& Titulo() { return *titulo_; }

  void Form_Activate();
  void CmdRefrescar_Click();
  // Leaving the operation number: whose it is, then its movements.
  void SalgaOperacion();
  // A movement picked in TITCUPGRID: its titles.
  void ElijaMovimiento(int fila);
  void ReinicieForma();
  void ReiniciePaginacion();
  // The month's master and detail ("historico..CMOE"/"CMOD" + suffix); false when one is missing.
  bool VerifiqueHistorico(const QString& mesAno);

 private:
  void ConstruyaControles();
  void ConstruyaBotones(class QBoxLayout* fila);
  void ConecteEventos();

  QString Numero() const;
  QString Depositante() const;
  QString Sucursal() const;
  void VerifiquePropietario(const QString& dep, const QString& suc);
  void ConsulteMovimientos();
  void AgregueMovimiento(bool hoy);
  void ConsulteDetalleMovimiento();
  QString SentenciaDetalle(bool primeraPagina, int direccion, const QString& llave) const;
  QString AgregueDetalle();
  bool ExijaOperacion();
  void MuestreErrorMovimiento(int codigo);
  void DeshabiliteConsulta();
  void LimpieOperacion();
  void LimpieTitulo();
  void ElijaOperacion();
  void ElijaTitulo();
  void AviseYVacie(const QString& texto);

  // The movement whose titles DETALLE shows.
  struct Movimiento {
    QString consecutivo, fecha, tipo, indicador, fechaOperacion;
  };

  ComunConsultas::Llamador llamador_;
  std::unique_ptr<PeriodoHistorico> periodo_;
  std::unique_ptr<ConsultaTitulo> titulo_;
  std::unique_ptr<PaginadorOperacion> paginaDetalle_, paginaTitulo_;
  PaginadorOperacion* activo_ = nullptr;
  bool rechazo_ = false;  // the last detail read stopped at a refusal
  QString maestro_, detalle_;
  Movimiento movimiento_;
};
