// "Informe detalle de traspaso directo": the direct transfers of a filter with their securities,
// written as an HTML page or a workbook and opened when ready. A caller that may see every
// depositant chooses it; any other is held to its own company code and branch.
#pragma once

#include <QWidget>

#include "intl/transfers/InformeTraspasos.h"

class EtiquetaClic;
class QCheckBox;
class QLineEdit;
class QPushButton;
class QRadioButton;
namespace plataforma {
class BarraEstado;
class BarraHerramientas;
}  // namespace plataforma

class CIINTRDI : public QWidget {
 public:
  explicit CIINTRDI(QWidget* padre = nullptr);

  QRadioButton *opCualquiera, *opEntrega, *opRecibe;
  QLineEdit *txDepositante, *txSucursal, *txNom_dep, *txNom_suc;
  QLineEdit *txFechaDesde, *txFechaHasta, *txNumeroDesde, *txNumeroHasta, *txNombreArchivo;
  EtiquetaClic *etNem_dep, *etNem_suc;
  QPushButton* Command2;
  QCheckBox* veAbrir;
  plataforma::BarraHerramientas* Tbar2;
  plataforma::BarraEstado* Aviso;

  void ProceseBoton(const QString& boton);
  // The report's statement for the filter in the boxes.
  QString Sentencia() const;

 private:
  QLineEdit* Caja(const char* nombre);
  void SalgaDepositante();
  void Genere(bool html);
  FilasInforme LeaFilas();

  QString tipoEmpresa_;
  bool todos_ = false;
};
