// The payment schedules of a physical title: when each amortisation and coupon falls due and
// how much it pays. The title-typing screen hands it the operation's values and the cells of
// the current title, and puts the rows it answers into its grids; nothing here touches a
// widget or writes to the database. Amounts are exact decimals: a quotient is carried to 10
// places and an amount is rounded to cents only when it is written through its mask, so every
// coupon matches to the cent. The only server call is the day count of a last period.
#pragma once

#include <QDate>
#include <QString>
#include <array>
#include <optional>
#include <vector>

#include "foundation/NumeroDecimal.h"

// The cells of one title row that the schedules read.
struct TituloCalendario {
  ModUtil::NumeroDecimal valorFacial;
  QString vencimiento;  // DD/MM/YYYY
  ModUtil::NumeroDecimal tasa;
  ModUtil::NumeroDecimal per;
  QString indExe;
  // From the cells as typed: numbers by their leading digits.
  static TituloCalendario DeCeldas(const QString& valorFacial, const QString& vencimiento, const QString& tasa,
                                   const QString& per, const QString& indExe);
};

// One coupon or amortisation row: number, amount, date, "Existe" (coupons only).
struct FilaPago {
  QString numero, monto, fecha, existe;
  bool operator==(const FilaPago&) const = default;
};

class CalendarioPagos {
 public:
  // The operation's values, set by the screen's load.
  QString fec_int;     // DD/MM/YYYY
  int perio = 0;       // periods a year (12 or less) or days a period (above 12)
  QString FEC_VEN;     // the operation's maturity, for the day-of-month rule
  QString instrumento;
  QString Porcentaje;  // premium percentage typed on the screen
  ModUtil::NumeroDecimal TasaImpuesto;

  // Running values the screen also reads or resets.
  ModUtil::NumeroDecimal AmortizadoPrevio;
  QString FechaAmortizacion;
  QString FechaPeriodo;
  QString fec_pri;
  ModUtil::NumeroDecimal TasaCupon;
  int MesesAcumulados = 0;
  int DiasAcumulados = 0;
  QString ExisteCupon = QStringLiteral("S");

  static const std::array<ModUtil::NumeroDecimal, 60>& TablaAmortizacion();
  static bool EsInstrumentoBDE(const QString& instrumento);
  bool EsBDE() const { return EsInstrumentoBDE(instrumento); }

  // A new operation or a title's coupons loaded: nothing generated before counts any more.
  void ReinicieTitulo();

  // The amortisation schedule from the dialog's first number, first date and amount (the
  // amount is ignored for the BDE instruments). `cuadra` is false, with no rows, when the
  // rows miss the base by 1 or more; the difference has been shown.
  struct Amortizaciones {
    std::vector<FilaPago> filas;
    bool cuadra = true;
  };
  Amortizaciones GenereAmortizaciones(const TituloCalendario& titulo, const QString& primero, const QString& fecha,
                                      const QString& monto);

  // Coupons of a title whose amortisations were just generated.
  std::vector<FilaPago> CuponesTrasAmortizaciones(const TituloCalendario& titulo, const std::vector<FilaPago>& amort,
                                                  int filaAmort, const QString& primero);

  // `completo` is false when the net rate could not be computed (the message was shown).
  struct Cupones {
    std::vector<FilaPago> filas;
    bool completo = true;
  };
  // The coupons of the current title from a first number; `amort` the title's amortisation
  // rows and `filaAmort` the current one.
  Cupones GenereCupones(const TituloCalendario& titulo, const std::vector<FilaPago>& amort, int filaAmort,
                        const QString& primero);
  // The coupons of one title of a consecutive run; the premium enters the rate when asked.
  Cupones CuponesConsecutivos(const TituloCalendario& titulo, qint64 primero, bool conPremio);

  // Amount and date of coupon row `fila` typed by number, when its amount is still 0.
  struct CuponUnico {
    std::optional<FilaPago> valores;  // monto and fecha only
    bool completo = true;
  };
  CuponUnico CalculeCuponUnico(const TituloCalendario& titulo, int fila, const QString& fechaAnterior,
                               const QString& montoActual);

  // The day-of-month rule on FechaPeriodo, and on a date.
  void AjusteDiaVencimiento();
  static QDate Ajustada(const QDate& fecha, int diaVencimiento);
  int DiaVencimiento() const;  // the day of FEC_VEN
  // The coupon rate; nothing when a net rate lacks the tax percentage (the message was shown).
  std::optional<ModUtil::NumeroDecimal> CalculeTasaCupon(const TituloCalendario& titulo, bool conPremio);

  // Whole months a period lasts: 12 / perio, halves to even (none for most day periods).
  int PasoMeses() const;
  // The end of a period that starts on `desde` for the schedules that count in months: the
  // maturity for the last period; a day period when the month step is none.
  QDate SiguientePeriodo(const QDate& desde, const QDate& vencimiento) const;
  // Whether a period starting on `desde` is a full one before the maturity.
  bool PeriodoRegular(const QDate& desde, const QDate& vencimiento, bool porDias) const;
  // Days from one date to the other as the server counts them; `anterior` when it answers none.
  static int DiasPlazo(const QDate& desde, const QDate& hasta, int anterior);

  static QDate Fecha(const QString& ddmmyyyy);
  static QString Texto(const QDate& fecha);

 private:
  struct Amortizado;
  static int DiaAjustado(int dia, int mes, int anio, int diaVencimiento);
  ModUtil::NumeroDecimal Premio() const;
  static FilaPago Fila(qint64 numero, const QString& monto, const QDate& fecha, const QString& existe);
};
