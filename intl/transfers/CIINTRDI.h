// "Informe detalle de traspaso directo": the direct transfers of a filter with their securities,
// written as an HTML page or a workbook and opened when ready. A caller that may see every
// depositant chooses it; any other is held to its own company code and branch.
#pragma once

#include <QWidget>

#include "intl/transfers/InformeTraspasos.h"
#include "picklists/FiltroDepositante.h"

class QCheckBox;
class QLineEdit;
class QPushButton;
class QRadioButton;
namespace plataforma {
class BarraEstado;
class BarraHerramientas;
}  // namespace plataforma

class CIINTRDI : public QWidget, public FiltroDepositante {
 public:
  explicit CIINTRDI(QWidget* padre = nullptr);

  QRadioButton *opCualquiera, *opEntrega, *opRecibe;
  QLineEdit *txFechaDesde, *txFechaHasta, *txNumeroDesde, *txNumeroHasta, *txNombreArchivo;
  QPushButton* Command2;
  QCheckBox* veAbrir;
  plataforma::BarraHerramientas* Tbar2;
  plataforma::BarraEstado* Aviso;

  void ProceseBoton(const QString& boton);
  // The report's statement for the filter in the boxes.
  QString Sentencia() const;

 private:
  QLineEdit* Caja(const char* nombre);
  QLineEdit* CajaFecha(const char* nombre);
  QLineEdit* Prepare(QLineEdit* caja, const char* nombre);
  void Genere(bool html);

  QString tipoEmpresa_;
  bool todos_ = false;
};
