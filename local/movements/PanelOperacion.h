// The operation panel of the movement screens: the dates an operation number has in custody
// (with its holder for the exchange), then, from the verification's answer row, issuer,
// instrument, total, periodicity, rate or price, the currency sign and the exchange-rate
// warnings. The screens differ only in settings: whether the dates statement opens with
// "exec ", the periodicity's mask, and whether the warnings beep.
#pragma once

#include <QString>

class QComboBox;
class QLabel;
class QLineEdit;
class QWidget;

class PanelOperacion {
 public:
  // The controls it fills; a null one is skipped.
  struct Controles {
    QComboBox* cboFec_Ope = nullptr;
    QLineEdit *pandepositante = nullptr, *pansucursal = nullptr;
    QLineEdit *pnlemisor = nullptr, *pnlinstru = nullptr, *pnltotal = nullptr, *pnlperio = nullptr;
    QLineEdit* pnltasa = nullptr;
    QLabel* lbltas_pre = nullptr;
    QWidget *imgcolones = nullptr, *imgdolares = nullptr, *imgcordobas = nullptr;
  };
  enum class Avisos { Ninguno, ConBeep, SinBeep };
  struct Ajustes {
    bool conExec = false;          // "exec marbo..sp_CUST_maccert_fecha " or without "exec"
    QString mascaraPeriodo;        // empty: the column as it comes, trimmed
    Avisos avisos = Avisos::ConBeep;
    QString tituloAvisos;          // empty: the program's title
  };

  PanelOperacion(Controles controles, Ajustes ajustes);

  // The dates statement: the name, then the literals of number, company and branch by ",".
  static QString SentenciaFechas(const QString& numero, const QString& empresa, const QString& sucursal,
                                 bool conExec);
  // Runs it and fills the date list (column 1, left-aligned in 10), selecting the first;
  // `titular` also puts columns 2-3 of the first row into depositant and branch. False when
  // no row came (the list stays empty).
  bool CargueFechas(const QString& numero, const QString& empresa, const QString& sucursal, bool titular);
  // The chosen date as the server takes it (YYYYMMDD), empty when none.
  QString FechaSql() const;
  // The chosen date is one the list offers (a date of the number loaded), not one typed.
  bool FechaListada() const;
  // A verification was shown for the chosen date and nothing was cleared or chosen since.
  bool Verificada() const;

  // Shows the current row of a verification's answer: columns 2, 3 issuer and instrument, 17
  // total, 7 periodicity, 11 (2 price, else rate) with 6 or 5 as "##0.000", 9 the currency
  // sign at (3840, 600) twips; with column 10 "S" the warning of columns 15-16 (after the
  // setting). Answers column 15 as a number, or -1 when column 10 is not "S" (no exchange rate
  // needed: the screens leave their value-maintenance column as it is).
  int MuestreVerificacion();
  // " No existe tipo de cambio para la fecha : DD/MM/YYYY, favor verifique " for 1, " No existe
  // tipo de cambio para la fecha actual " for 2, empty otherwise.
  static QString AvisoTipoCambio(int estado, const QString& fechaAaaammdd);

  // Empties the panel and the dates, hides the signs; `titular` also the holder boxes.
  void Limpie(bool titular);

 private:
  void MuestreMoneda(int moneda);

  QString FechaElegida() const;

  Controles c_;
  Ajustes a_;
  QString fechaVerificada_;  // the date the last verification shown was for; empty: none
};
