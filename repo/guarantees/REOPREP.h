// "Liquidación y Ajuste de Garantías": each repurchase operation's settlement and coverage
// amounts of the day, of one entity or all, only those marked with an impairment or every one,
// with its comma file. Nothing is shown before the day's revaluation has marked its end.
#pragma once

#include "repo/guarantees/InformeGarantias.h"

class REOPREP : public InformeGarantias {
 public:
  explicit REOPREP(QWidget* padre = nullptr);

  QRadioButton *opSoloLlamadas, *opTodasRecompras;
  QPlainTextEdit* txtHora;

  void ConsulteLiquidacion() { ConsulteGarantias(); }

 protected:
  QString Sentencia(bool exportacion) const override;
  // The revaluation's end mark of today.
  bool PuedeConsultar() override;
  void TrasConsulta() override { LeaHora(); }

 private:
  // The server's date and time of the last reading, shown in txtHora.
  void LeaHora();
};
