// The query by title, amortisation and coupon of both operation queries: one title, coupon or
// amortisation number looked up across operations, within a depositant and branch when given,
// today through a paging procedure or in one month's history. The operation query lists where
// it is held; the movements query the movements it took part in. What differs is `Miembro`.
#pragma once

#include <QString>
#include <functional>
#include <initializer_list>

#include "local/queries/ComunConsultas.h"

class PaginadorOperacion;
class PeriodoHistorico;
class QComboBox;
class QGroupBox;
class QLineEdit;
class QWidget;
namespace plataforma {
class Cuadricula;
}

class ConsultaTitulo {
 public:
  enum class Miembro { Operacion, Movimientos };

  ConsultaTitulo(QWidget* pantalla, Miembro miembro, const ComunConsultas::Llamador& llamador,
                 PeriodoHistorico& periodo);

  QGroupBox* frmTitulo;
  QLineEdit *txttitulo, *txtamortizacion, *txtcupon, *txtnem_dep, *txtnom_Depositante;
  QComboBox* Cmb_Sucursal;
  plataforma::Cuadricula* TITCUPAMOGRID;

  // The grid's pages; given by the screen, which owns the button row.
  void Pagine(PaginadorOperacion* paginador);
  // Probes the month's master and detail; false (after the period's message) when one is missing.
  std::function<bool(QString& maestro, QString& detalle)> sondee;
  // The screen's paging reset.
  std::function<void()> reinicieTodo;
  // A participant's own depositant and branch: set on activation, never cleared.
  bool depositanteFijo = false;

  // Leaving the depositant box: its name and branches.
  void SalgaDepositante();
  // A participant's own company and branch in the operation side's panels and here, then left.
  void MuestreParticipante(QLineEdit* pandepositante, QLineEdit* pansucursal);
  // "Refrescar" in this mode: checks, then the first page.
  void Refresque();
  // Empties the operation side's depositant and branch panels and this depositant, unless fixed.
  void LimpieDepositante(QLineEdit* pandepositante, QLineEdit* pansucursal);
  // Empties what the mode shows (and the depositant, with the operation side's depositant and
  // branch panels, when it is not fixed).
  void Limpie(QLineEdit* pandepositante, QLineEdit* pansucursal);
  // Shows this mode (hiding the operation's controls) or the operation's.
  void MuestreModo(bool titulo, std::initializer_list<QWidget*> controlesOperacion);
  // The statement of a page (`maestro`/`detalle` empty: today's procedure).
  QString Sentencia(bool primeraPagina, int direccion, const QString& llave) const;
  // Adds the current row to the grid; answers its page key.
  QString AgregueFila();
  void MuestreError(int codigo) const;

 private:
  void ConecteEventos();
  bool ValideOperacion();
  bool ValideMovimientos();
  QString Sucursal() const;
  QString Depositante() const;
  QString SentenciaHoy(bool primeraPagina, int direccion, const QString& llave) const;
  QString SentenciaOperacion(bool primeraPagina, int direccion, const QString& llave) const;
  QString SentenciaMovimientos(bool primeraPagina, int direccion, const QString& llave) const;
  void LleneSucursales();

  Miembro miembro_;
  const ComunConsultas::Llamador& llamador_;
  PeriodoHistorico& periodo_;
  PaginadorOperacion* paginador_ = nullptr;
  QString maestro_, detalle_;
};
