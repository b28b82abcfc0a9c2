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

  Estado estado;

  QLineEdit *txFecha, *txEmisor, *txNombreEmisor, *Isin, *txMoneda, *txNombreMoneda;
  QLineEdit *txInstrumento, *txNombreInstrumento, *txSerie;
  QComboBox* cboEstado;
  EtiquetaClic *etEmisor, *etIsin, *etMoneda;

 private:
  CISALEMI_Parametros ultimos_;
};
