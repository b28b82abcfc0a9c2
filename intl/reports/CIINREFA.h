// "Informe detallado de facturación": for one billed period, the detail of the invoices, of
// the movements billed or of the early deliveries billed. The screen owns the three headings,
// the invoice detail's block heading, the two detail lines and their page breaks.
#pragma once

#include <QString>
#include <QStringList>
#include <QVariant>
#include <utility>
#include <vector>

#include "foundation/NumeroDecimal.h"
#include "intl/reports/CIINREFA_Parametros.h"
#include "intl/reports/MarcoInforme.h"

class QComboBox;
class QRadioButton;

class CIINREFA : public MarcoInforme {
 public:
  struct Estado {
    int tipoBloque = 0;  // 1 to 4, set by the run before each block heading; 0 none
    ModUtil::NumeroDecimal acumulado1, acumulado2, acumulado3;  // the block's sums
  };

  explicit CIINREFA(QWidget* padre = nullptr);

  void Cargue();
  void ProceseBoton(const QString& clave);
  CIINREFA_Parametros Parametros() const;
  const CIINREFA_Parametros& UltimosParametros() const { return ultimos_; }

  void InicieCorrida(CorridaClasica& corrida) override;
  // Invoice detail, movement detail and early-delivery detail headings.
  void encabezado() override;
  void Encabezado1();
  void Encabezado2();
  // The page break of each report with its heading; the two detail reports write no empty
  // lines in the viewer before it.
  void SaltePagina(CorridaClasica& corrida, bool forzar);
  void SaltePaginaMovimientos(CorridaClasica& corrida, bool forzar);
  void SaltePaginaPrevias(CorridaClasica& corrida, bool forzar);
  static QVariant DevuelvaColumna(int columna);
  // The invoice detail's block heading for the current block type; type 0 is error 3.
  void EncabezadoTipo(CorridaClasica& corrida);
  void ImprimaLineaMovimiento(CorridaClasica& corrida);
  void ImprimaLineaPrevia(CorridaClasica& corrida);

  // The run of the chosen report; false when it did not end well or had nothing to show.
  bool GenereInforme(const CIINREFA_Parametros& p);
  static QString SentenciaInforme(const CIINREFA_Parametros& p);
  // The invoice detail's current row by its type: an invoice heading, or a charge of its block.
  void ImprimaLineaFactura(CorridaClasica& corrida);
  // The rule, the sums and the rule of the current block; nothing without one.
  void ImprimaSubtotal(CorridaClasica& corrida);

  Estado estado;
  QStringList nombresBloque;  // by block type 1 to 4

  QComboBox* coPeriodos;
  QLineEdit *txDepositante, *txNombreDepositante;
  QRadioButton *optDetalle, *optMovimiento, *optPrevias;
  EtiquetaClic* etDepositante;

 private:
  void Produzca(CorridaClasica& corrida, const CIINREFA_Parametros& p);
  void ImprimaDetalle(CorridaClasica& corrida, int tipo);
  // The run's heading routine and the viewer's empty lines at a break.
  void Enlace(CorridaClasica& corrida, void (CIINREFA::*llene)(), int lineasVisor);
  void Salte(CorridaClasica& corrida, bool forzar, void (CIINREFA::*llene)(), int lineasVisor);
  void EncabezadoDetalle(const QString& titulo, const QString& columnas9, int ancho9, const QString& columnas10);

  std::vector<std::pair<QString, QString>> periodos_;  // quoted YYYYMMDD literals
  QLineEdit *sucursal_, *nombreSucursal_;              // what the depositant's lookups give back; not shown
  CIINREFA_Parametros ultimos_;
};
