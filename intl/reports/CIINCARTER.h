// "Informe de custodia estandarizada": the portfolio in international custody at a cut-off date,
// operation by operation, by depositant, optionally by client, by currency and by section,
// printed or as a custody certificate workbook. The screen checks the parameters and owns the
// heading, group titles, subtotals and totals its run prints.
#pragma once

#include <QString>

#include "foundation/NumeroDecimal.h"
#include "intl/reports/CIINCARTER_Parametros.h"
#include "intl/reports/MarcoInforme.h"
#include "picklists/FiltroDepositante.h"

class QCheckBox;
class QGroupBox;
class QPushButton;
class QRadioButton;

class CIINCARTER : public MarcoInforme, public FiltroDepositante {
 public:
  struct Estado {
    QString depositante;  // a 10-character key (code at 6 to 10), then the name
    QString cliente;      // account (6) and the client's name, or "acceso restringido"
    QString moneda;       // "[", code, "] ", name
    int seccion = 0;
    ModUtil::NumeroDecimal nominalSeccion, pendienteSeccion, nominalMoneda, pendienteMoneda;
  };

  explicit CIINCARTER(QWidget* padre = nullptr);

  void Cargue();
  void ProceseBoton(const QString& clave);
  CIINCARTER_Parametros Parametros() const;
  const CIINCARTER_Parametros& UltimosParametros() const { return ultimos_; }

  void InicieCorrida(CorridaClasica& corrida) override;
  void encabezado() override;
  static QString SinCerosIzquierda(const QString& texto);
  void ImprimaTituloCliente(CorridaClasica& corrida);
  void ImprimaTituloMoneda(CorridaClasica& corrida);
  void ImprimaTituloSeccion(CorridaClasica& corrida);
  void ImprimaSubtotalTipo(CorridaClasica& corrida);
  void ImprimaTotalMoneda(CorridaClasica& corrida);

  Estado estado;

  QLineEdit *txFecha, *txCliente, *txNombreCliente, *txMoneda, *txNombreMoneda, *txCustodio, *txNombreCustodio;
  QLineEdit *txCuenta, *txNomCuenta, *txEmisor, *txNombreEmisor, *txInstrumento, *txNombreInstrumento;
  QLineEdit *txSerie, *Isin, *txOperacion, *txNombreArchivo;
  QRadioButton *opSi, *opNo;
  QCheckBox *seTodas, *se01, *se02, *se03, *se04, *veAbrir;
  QPushButton* Command2;
  QGroupBox* frDocumento;
  EtiquetaClic *etCliente, *etMoneda, *etCustodio, *etCuenta, *etEmisor, *etInstrumento, *etSerie, *etOperacion;

 private:
  void NombreEmisionElegida();
  QString fechaDelDia_;
  CIINCARTER_Parametros ultimos_;
};
