// Number formats. Amounts travel as exact decimal text: a value of 18 integer digits and its
// cents never passes through a binary floating-point number here. The output always uses "."
// as decimal point and "," as thousands separator, whatever the machine's locale.
#pragma once

#include <QString>
#include <optional>

class QLineEdit;
class QWidget;

namespace ModUtil {

// A number as exact decimal digits.
struct NumeroDecimal {
  bool negativo = false;
  QString enteros = QStringLiteral("0");  // no leading zeros, at least one digit
  QString fraccion;                       // no trailing zeros

  bool EsCero() const { return enteros == QLatin1String("0") && fraccion.isEmpty(); }
  // Plain decimal form: "-1234.5", "0.25", "7".
  QString Texto() const;
};

// The whole text as a number: blanks around it, a sign, "," as thousands grouping and "." as
// decimal point are accepted; anything else is not a number.
std::optional<NumeroDecimal> LeaNumero(const QString& texto);
// The leading number of a text, blanks inside it skipped (0 when the text starts otherwise).
NumeroDecimal LeaNumeroInicial(const QString& texto);
NumeroDecimal NumeroDeDoble(double valor);
// Rounded to `decimales` places, halves away from zero.
NumeroDecimal RedondeeDecimal(const NumeroDecimal& numero, int decimales);

// A value written with a mask of "#" and "0" digit places, "." and ","; other characters are
// literals, "%" multiplies by 100, "\" quotes the next character, and up to three sections
// separated by ";" serve positive, negative and zero values. "," between digit places groups
// the integer digits by three wherever it stands; "," right before the point divides by 1000.
// A value wider than the mask overflows; a text that is no number comes back unchanged.
QString FormateeConMascara(const QString& valor, const QString& mascara);
QString FormateeConMascara(const NumeroDecimal& valor, const QString& mascara);
QString FormateeConMascara(double valor, const QString& mascara);

// The value written right-aligned for a text box or label of the given width.
QString FmtNum(QString& texto, int ancho, int decimales, QWidget* control);
QString FormateeNumero(const QString& texto, int decimales);
void FormateeCajaNumero(QLineEdit* caja, int decimales);
QString FormateeAncho(const QString& texto, int ancho, int decimales);
QString AlineeTexto(const QString& texto, int ancho, int alineacion);
double Redondee(double valor, double paso);
double Maximo(double a, double b);
double Minimo(double a, double b);

}  // namespace ModUtil
