// "Informe de Saldos Emisión": the balances of the issues annotated in custody at a cut-off
// date, per ISIN, by currency. An issuer's own users see only their issues. The screen owns the
// heading and the currency title its run prints.
#pragma once

#include <QString>

#include "intl/reports/CISALEMI_Parametros.h"
#include "intl/reports/MarcoInforme.h"

class QComboBox;

class CISALEMI : public MarcoInforme {
 public:
  struct Estado {
    QString moneda;  // "[", code, "] ", name
  };

  explicit CISALEMI(QWidget* padre = nullptr);

  void Cargue();
  void ProceseBoton(const QString& clave);
  CISALEMI_Parametros Parametros() const;
  const CISALEMI_Parametros& UltimosParametros() const { return ultimos_; }

  void InicieCorrida(CorridaClasica& corrida) override;
  void encabezado() override;
  void ImprimaTituloMoneda(CorridaClasica& corrida);

  // The run of the report or the comma file; false when it did not end well.
  bool GenereInforme(const CISALEMI_Parametros& p);
  // The current row: its currency title when the currency changes, and its line.
  void ImprimaLinea(CorridaClasica& corrida);
  static QString SentenciaInforme(const CISALEMI_Parametros& p);

  Estado estado;

  QLineEdit *txFecha, *txEmisor, *txNombreEmisor, *Isin, *txMoneda, *txNombreMoneda;
  QLineEdit *txInstrumento, *txNombreInstrumento, *txSerie;
  QComboBox* cboEstado;
  EtiquetaClic *etEmisor, *etIsin, *etMoneda;

 private:
  void Produzca(CorridaClasica& corrida, const CISALEMI_Parametros& p);

  CISALEMI_Parametros ultimos_;
};
