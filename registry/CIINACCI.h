// The registration form a shareholder signs, printed from the register: one form per holder,
// securities account and issuer link, to the printer, the viewer or a comma file of the raw
// rows. The rows are those of the register's last search, or the holders included or changed
// and awaiting confirmation within a range of inclusion dates. An issuer's operator sees only
// its issuer; a company other than the exchange only its own depositant and branch.
#pragma once

#include <QString>
#include <QWidget>

#include "foundation/CERUTINA.h"
#include "picklists/FiltroDepositante.h"

class CorridaClasica;
class EtiquetaClic;
class QLineEdit;
class QRadioButton;
namespace plataforma {
class BarraEstado;
class BarraHerramientas;
}  // namespace plataforma

class CIINACCI : public QWidget, public FiltroDepositante {
 public:
  explicit CIINACCI(QWidget* padre = nullptr);

  // Set by the register before Cargue: its last search's condition and ordering (empty when
  // it has not searched) and the criterion's wording.
  QString pCriterio;
  QString pExplicacion;

  EtiquetaClic* etEmisor;
  QLineEdit *txEmisor, *txNombreEmisor;
  QRadioButton *opCriterio, *opFecha;
  QLineEdit *txCriterio, *txFechaDesde, *txFechaHasta;
  plataforma::BarraHerramientas* Tbar2;
  plataforma::BarraEstado* BarraEstado;

  void Cargue();
  void Tecla(const QString& clave);
  // The statement of a run with the boxes as they are.
  QString Sentencia() const;
  // One line `veces` times to the destination, a new page first when the page is full.
  void ImprimaLinea(const QString& linea, int veces = 1);

 private:
  void CreeControles();
  void Conecte();
  bool Verifique();
  void Produzca(const DestinoInforme& destino);
  void EscribaFormulario();
  void EscribaParrafo(QString parrafo);

  CorridaClasica* corrida_ = nullptr;  // the run being written
  DestinoInforme destino_;
  QString fechaServidor_, horaServidor_;
  int lineas_ = 0;
};
