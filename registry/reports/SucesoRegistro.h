// What the five financial-event report forms share: the issuer box, the event box typed as
// assembly, point and event (split and its note read on leaving it), the order options, the
// leave steps run before every toolbar key, and the data query with its refusals. A form adds
// its call and its printing; the helpers below word the columns every list prints alike.
#pragma once

#include <cstdint>

#include "registry/reports/FormaRegistro.h"

class EtiquetaClic;
class QLabel;
class QRadioButton;

// The texts that tell one event form from another.
struct TextosSuceso {
  const char* forma;
  const char* emisor;     // the issuer label
  const char* suceso;     // the event label
  const char* nombre;     // the name order option
  const char* cantidad;   // the quantity order option
  const char* rotulo;     // the heading label
  const char* sinEmisor;  // the empty issuer's message
  const char* sinLista;   // the title of the procedure's refusal
  bool porNombre;         // the name order chosen at load
};

class SucesoRegistro : public FormaRegistro {
 public:
  SucesoRegistro(const TextosSuceso& textos, QWidget* padre);

  EtiquetaClic *etEmisor = nullptr, *etSuceso = nullptr;
  QLineEdit *txEmisor = nullptr, *txNombreEmisor = nullptr, *txSuceso = nullptr, *txDescripcionSuceso = nullptr;
  QRadioButton *opNombre = nullptr, *opCantidad = nullptr;
  QLabel* Label1 = nullptr;
  std::int16_t NumeroAsamblea = 0, NumeroSuceso = 0;

  bool AntesDeTecla() override;
  bool infObtieneDatosInforme() override;

  void SalgaEmisor();
  void SalgaSuceso();
  // The report call for the boxes as they are.
  virtual QString Llamada() const = 0;

  // The payment instructions, code and text by index; 0 stands for any code the table does not
  // define (an empty code prints it too, but is never listed).
  static constexpr const char* FormasPago[5][2] = {{"xxx", "*Código no definido*"},
                                                   {"EOE", "Entregar cheque en las oficinas del emisor"},
                                                   {"CER", "Enviar cheque por correo certificado"},
                                                   {"DEP", "Depositar en cuenta corriente"},
                                                   {"PUE", "Acreditar en cuenta del puesto de bolsa"}};
  static QString CodigoPago(const QString& instruccion);
  // The instruction legend: the prefix, then "[code] text; " for each collected index, the last
  // "; " turned into "."; without any, the prefix's ":" becomes ".".
  static QString LeyendaPagos(const QString& prefijo, const QString& usadas);
  // Collects an instruction's index once; an empty code is taken as collected.
  static void AgregueInstruccion(QString& usadas, const QString& instruccion);
  static void AgregueTipo(QString& usados, const QString& tipo);
  // part / total through the format, right-aligned in the width; blank when the total is 0.
  static QString Proporcion(const ModUtil::NumeroDecimal& parte, const ModUtil::NumeroDecimal& total, const char* mascara,
                            int ancho);

 protected:
  // The start of a call: the statement, the issuer literal and the type line.
  QString Inicio(const char* procedimiento) const;
  // The call's last lines: the event's two numbers and the order, ending the text.
  QString Final() const;
  QString SucesoRecortado() const;
  // The start of a run. The data file writes the rows (the listed columns, all when empty) and
  // ends it; otherwise the output opens in the font size and the run's state is set afresh:
  // the issuer's name from the summary row, the page range, counters and the printed flag.
  // False when nothing more is to print.
  bool InicieCorrida(const char* archivo, const QString& columnas, std::int16_t letra);
  // The type code and the formatted identification of the current row (columns 1 and 4).
  QString TipoEIdentificacion() const;
  // The heading line of the event's note between two "*": its line breaks taken out when asked.
  static QString LineaNota(QString nota, bool sinSaltos, int ancho);
  // After a holder's line: under it, for instruction 3 (DEP), the account line indented so far
  // with the account and bank of the columns given; then its type and instruction collected.
  void CierreBeneficiario(int instruccion, int sangriaCuenta, int cuenta, int banco, QString& tipos, QString& usadas);
  // Bold on the printer only.
  void Negrita(bool activa);

 private:
  void ConstruyaControles();

  const TextosSuceso& textos_;
  bool sucesoValido_ = true;
};
