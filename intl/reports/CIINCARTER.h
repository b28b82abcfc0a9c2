// "Informe de custodia estandarizada": the portfolio in international custody at a cut-off date,
// operation by operation, by depositant, optionally by client, by currency and by section,
// printed or as a custody certificate workbook. The screen checks the parameters and owns the
// heading, group titles, subtotals and totals its run prints.
#pragma once

#include <QString>
#include <QStringList>
#include <vector>

#include "foundation/NumeroDecimal.h"
#include "intl/reports/CIINCARTER_Parametros.h"
#include "intl/reports/GruposCartera.h"
#include "intl/reports/MarcoInforme.h"
#include "picklists/FiltroDepositante.h"

class QCheckBox;
class QGroupBox;
class QPushButton;
class QRadioButton;

class CIINCARTER : public MarcoInforme, public FiltroDepositante {
 public:
  // The depositant's key is a 10-character key (code at 6 to 10), then the name.
  struct Estado : GruposCartera {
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

  // The procedure's call of a run.
  static QString SentenciaInforme(const CIINCARTER_Parametros& p);
  // The run of the report, the comma file or the certificate; false when it did not end well.
  bool GenereInforme(const CIINCARTER_Parametros& p);
  // The current row: its group changes, its line, its sums and its titles' line.
  void ImprimaLinea(CorridaClasica& corrida, bool porCliente);
  // The certificate workbook from the current row on; false when it failed in a way that closes
  // the screen.
  bool GenereCertificacion(const CIINCARTER_Parametros& p);
  // The workbook of the certificate's rows (eleven columns each); throws ErrorInforme when it
  // cannot be saved, leaving an older file as it was.
  static void EscribaCertificacion(const QString& ruta, const std::vector<QStringList>& filas);
  // The save dialog of the certificate's workbook; empty when cancelled.
  QString PidaDocumento() const;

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
  void Produzca(CorridaClasica& corrida, const CIINCARTER_Parametros& p);
  void ImprimaNotas(CorridaClasica& corrida);
  void ImprimaTitulos(CorridaClasica& corrida);
  QString fechaDelDia_;
  CIINCARTER_Parametros ultimos_;
  bool certificacionFallida_ = false;
};
