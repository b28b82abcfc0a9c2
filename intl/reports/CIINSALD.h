// "Informe de Saldos Netos": the net balances of international custody at a cut-off date, by
// depositant, optionally by client, by currency and by balance section. The screen checks the
// parameters and owns the heading, group titles, subtotals and totals its run prints.
#pragma once

#include <QString>

#include "foundation/LineaFija.h"
#include "foundation/NumeroDecimal.h"
#include "intl/reports/CIINSALD_Parametros.h"
#include "intl/reports/GruposCartera.h"
#include "intl/reports/MarcoInforme.h"
#include "picklists/FiltroDepositante.h"

class QCheckBox;
class QGroupBox;
class QRadioButton;

class CIINSALD : public MarcoInforme, public FiltroDepositante {
 public:
  // The groups of the rows being printed and their sums; cleared at the start of each run.
  // The depositant's key is its code left-aligned in 5, "-", its name.
  struct Estado : GruposCartera {
    ModUtil::SumaDecimal subtotal, totalMoneda;
  };

  explicit CIINSALD(QWidget* padre = nullptr);
  ~CIINSALD() override = default;

  void Cargue();
  virtual void ProceseBoton(const QString& clave);
  CIINSALD_Parametros Parametros() const;
  // The parameters of the last key that got past the checks.
  const CIINSALD_Parametros& UltimosParametros() const { return ultimos_; }

  // Counters, groups and sums cleared; the run bound to the screen.
  void InicieCorrida(CorridaClasica& corrida) override;
  void encabezado() override;
  void ImprimaTituloMoneda(CorridaClasica& corrida);
  void ImprimaTituloCliente(CorridaClasica& corrida);
  void ImprimaTituloSeccion(CorridaClasica& corrida);
  void ImprimaSubtotalTipo(CorridaClasica& corrida);
  void ImprimaTotalMoneda(CorridaClasica& corrida);
  static int CalculeDigitoVerificador(int inicio, const QString& texto, const QString& pesos);

  // The run of the report, the comma file or the balance file; false when it did not end well.
  bool GenereInforme(const CIINSALD_Parametros& p);
  // The current row: its group changes, its line and its sums.
  void ImprimaLinea(CorridaClasica& corrida, bool porCliente);
  // The balance file from the current row on; false when the user kept an older file.
  static bool GenereXmlSaldos(const QString& ruta);

  Estado estado;

  QLineEdit *txFecha, *txCliente, *txNombreCliente, *txMoneda, *txNombreMoneda, *Isin;
  QLineEdit *txEmisor, *txNombreEmisor, *txInstrumento, *txNombreInstrumento, *txSerie;
  QRadioButton *opSi, *opNo, *optTripartitos, *OptReportoCta, *optPlazo, *optHoy;
  QCheckBox *seTodas, *se01, *se02, *se03, *se04, *se05;
  EtiquetaClic *etCliente, *etMoneda, *etIsin;
  QGroupBox *frPosiciones, *frXml;

 protected:
  // A screen on this one's frame and pieces, under its own name and caption.
  CIINSALD(const char* nombre, const QString& titulo, QWidget* padre);
  // The statement of a run, by its destination.
  virtual QString SentenciaInforme(const CIINSALD_Parametros& p) const;
  // The XML file of a run whose destination is one.
  virtual void GenereXml(const CIINSALD_Parametros& p);

 private:
  void Produzca(CorridaClasica& corrida, const CIINSALD_Parametros& p);

  CIINSALD_Parametros ultimos_;
  LineaFija linea_;  // the row's group key, then its line
  ModUtil::NumeroDecimal saldo_;  // the row's balance
};
