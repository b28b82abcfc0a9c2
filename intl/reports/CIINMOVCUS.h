// "Informe de movimientos en la custodia": the movements of securities in international or
// local custody between two dates, by depositant, currency and movement type. The screen checks
// the parameters and owns the heading, group titles and subtotals its run prints, and the check
// digit of the movements file's accounts.
#pragma once

#include <QString>

#include "foundation/NumeroDecimal.h"
#include "intl/reports/CIINMOVCUS_Parametros.h"
#include "intl/reports/MarcoInforme.h"
#include "picklists/FiltroDepositante.h"

class QRadioButton;

class CIINMOVCUS : public MarcoInforme, public FiltroDepositante {
 public:
  struct Estado {
    QString depositante;  // a 10-character key (code at 6 to 10), then the name
    QString moneda;       // "[", code, "] ", name
    QString tipo;         // the 3-character type code, a blank, the type's name
    ModUtil::NumeroDecimal subtotalTipo, subtotalMoneda;
  };

  explicit CIINMOVCUS(QWidget* padre = nullptr);
  // Opens one that deletes itself when closed; null when the server gave no date.
  static CIINMOVCUS* Abra(QWidget* padre = nullptr);

  // False (after saying so) without the server's date.
  bool Cargue();
  void ProceseBoton(const QString& clave);
  CIINMOVCUS_Parametros Parametros() const;
  const CIINMOVCUS_Parametros& UltimosParametros() const { return ultimos_; }

  void InicieCorrida(CorridaClasica& corrida) override;
  void encabezado() override;
  void ImprimaTituloMoneda(CorridaClasica& corrida);
  void ImprimaTituloTipo(CorridaClasica& corrida);
  void ImprimaSubtotalTipo(CorridaClasica& corrida);
  void ImprimaSubtotalMoneda(CorridaClasica& corrida);
  static int CalculeDigitoVerificador(int inicio, const QString& texto, const QString& pesos);

  // The run of the report, the comma file or the movements file; false when it did not end well.
  bool GenereInforme(const CIINMOVCUS_Parametros& p);
  // The current row: its group changes, its line and its sums.
  void ImprimaLinea(CorridaClasica& corrida);
  static QString SentenciaInforme(const CIINMOVCUS_Parametros& p);
  // The movements file from the current row on, dated by the report's period; false when it was
  // not written (the user kept an older file, or the failure was told).
  static bool GenereXmlMovimientos(const QString& ruta, const QString& desde, const QString& hasta);

  Estado estado;

  QRadioButton *optInter, *optLoc;
  QLineEdit *txDesde, *txHasta, *txCliente, *txNombreCliente, *txMoneda, *txNombreMoneda, *txCustodio,
      *txNombreCustodio;
  QLineEdit *txEmisor, *txNombreEmisor, *txInstrumento, *txNombreInstrumento, *txIsin, *txCodIsi, *txOperacion, *txVenta;
  EtiquetaClic *etCliente, *etMoneda, *etCustodio, *etEmisor, *etInstrumento, *etIsin;

 private:
  void Produzca(CorridaClasica& corrida, const CIINMOVCUS_Parametros& p);
  void ReviseHasta();
  void NombreEmision();
  QString hoy_;
  CIINMOVCUS_Parametros ultimos_;
};
