// The period of the two operation queries: today's data or one month's history, chosen with
// "Consulta a la fecha" / "Consulta al Histórico" and the month and year boxes. A month's
// tables of `historico` end in the year's last two digits and the month (May 2023: 2305) and are
// looked up in `historico..sysobjects` before any select names them; a missing one is told
// once and sends the screen back to today's data (`alFaltar`, the screen's own clearing).
// What differs between the screens is data, in `Ajustes`.
#pragma once

#include <QString>
#include <functional>

class QGroupBox;
class QLineEdit;
class QRadioButton;
class QWidget;

class PeriodoHistorico {
 public:
  struct Ajustes {
    const char* etiquetaMes;   // "mm" or "Mes (mm)"
    const char* etiquetaAno;   // "aaaa" or "Año (aaaa)"
    bool vacieInvalido;        // a refused month or year is emptied first
    bool beepTeclas;           // a refused key beeps
    bool beepFaltante;         // a missing table beeps before its message
    // The frame and its two choices; a report names them its own way.
    const char* marco = "";
    const char* opcionHoy = "Consulta a la fecha";
    const char* opcionHistorico = "Consulta al Histórico";
    const char* etiquetaFecha = nullptr;  // a heading before month and year, when given
  };

  PeriodoHistorico(QWidget* pantalla, Ajustes ajustes);

  QGroupBox* frmtipoconsulta;
  QRadioButton *opmaest, *ophistorico;
  QWidget* panmesano;
  QLineEdit *txtmes_corte, *txtano_corte;

  // Run by the screen's clearing, by a missing table and by each edit of month or year.
  std::function<void()> alFaltar;
  std::function<void()> alEditar;
  // A valid month and year was left in the year box.
  std::function<void()> alValidarAno;

  bool EsHistorico() const;
  // History chosen and the month or the year not typed.
  bool FaltaMesAno() const;
  // "0523"-style month + year text the suffix is taken from.
  QString MesAno() const;
  // Characters 5-6 and 1-2 of month + year ("052023": "2305").
  static QString Sufijo(const QString& mesAno);
  // "select name from historico..sysobjects where type = 'U' and name = '<tabla>'".
  static QString SentenciaSondeo(const QString& tabla);
  // "historico..<tabla>" when it exists; else the message, the screen cleared, the boxes
  // emptied and an empty text.
  QString Verifique(const QString& tabla);
  // The month's master `prefijoMaestro` + suffix, then its detail only when the master exists;
  // both empty (after the message) when one is missing.
  bool VerifiqueMes(const QString& mesAno, const char* prefijoMaestro, const char* prefijoDetalle, QString& maestro,
                    QString& detalle);
  // Back to today's data when history was chosen (boxes emptied, month and year hidden).
  void Limpie();
  // Entering `caja` while month or year is missing: beep, `texto` under `titulo`, focus to the
  // month. True when it said so.
  bool GuardeFoco(const QString& texto, const QString& titulo);

 private:
  void ElijaHistorico();
  void ElijaHoy();
  void SalgaMes();
  void SalgaAno();
  void FiltreTecla(int& tecla) const;

  Ajustes a_;
};
