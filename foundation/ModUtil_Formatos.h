// Number formats. Amounts travel as exact decimal text: a value of 18 integer digits and its
// cents never passes through a binary floating-point number here. The output always uses "."
// as decimal point and "," as thousands separator, whatever the machine's locale.
#pragma once

#include <QString>
#include <cstdint>
#include <memory>
#include <string_view>

#include "foundation/NumeroDecimal.h"

class QLineEdit;
class QWidget;

namespace ModUtil {

// A value written with a mask of "#" and "0" digit places, "." and ","; other characters are
// literals, "%" multiplies by 100, "\" quotes the next character, and up to three sections
// separated by ";" serve positive, negative and zero values. "," between digit places groups
// the integer digits by three wherever it stands; "," right before the point divides by 1000.
// A value wider than the mask overflows; a text that is no number comes back unchanged.
QString FormateeConMascara(const QString& valor, const QString& mascara);
QString FormateeConMascara(const NumeroDecimal& valor, const QString& mascara);

// A mask read once, for code that writes many values with it: each value as
// FormateeConMascara writes it, appended to a line, or written where the line's characters go
// (Escriba answers how many the value takes and writes them only when they fit the room).
class MascaraNumerica {
 public:
  explicit MascaraNumerica(const QString& mascara);
  void Agregue(QString& linea, QStringView valor) const;
  void Agregue(QString& linea, const NumeroDecimal& valor) const;
  qsizetype Escriba(QStringView valor, char16_t* destino, qsizetype espacio) const;
  qsizetype Escriba(const NumeroDecimal& valor, char16_t* destino, qsizetype espacio) const;
  qsizetype Escriba(const DecimalCompacto& valor, char16_t* destino, qsizetype espacio) const;
  // A plain number in ASCII ("-123.45", as a server column sends it) written as Escriba writes
  // it, straight from its digits; -1, nothing written, for any other text and under a mask of
  // several sections or with literals, which Escriba takes. Written only when it fits the room,
  // placed in it by the alignment (0 left, -1 right, 2 centred; the rest of the room untouched).
  qsizetype EscribaAscii(std::string_view valor, char16_t* destino, qsizetype espacio, int alineacion = 0) const;
  // A whole number written as EscribaAscii writes its digits; -1 under the same masks.
  qsizetype EscribaEntero(std::int64_t valor, char16_t* destino, qsizetype espacio) const;

 private:
  struct Secciones;
  std::shared_ptr<const Secciones> secciones_;
};

// The value written right-aligned for a text box or label of the given width.
QString FmtNum(QString& texto, int ancho, int decimales, QWidget* control);
QString FormateeNumero(const QString& texto, int decimales);
void FormateeCajaNumero(QLineEdit* caja, int decimales);
QString FormateeAncho(const QString& texto, int ancho, int decimales);
// The blanks before a text in its width when `blancos` are left over: alignment 0 left, -1
// right, 2 centred (the odd blank after).
inline qsizetype BlancosAntes(qsizetype blancos, int alineacion) {
  return alineacion == -1 ? blancos : alineacion == 2 ? blancos / 2 : 0;
}
// The text cut or padded with blanks to the width: alignment 0 left, -1 right, 2 centred.
QString AlineeTexto(const QString& texto, int ancho, int alineacion);
// The same, appended to a line being built.
void AgregueAlineado(QString& linea, QStringView texto, int ancho, int alineacion);
// The largest multiple of the step not above the value; the value when the step is 0.
NumeroDecimal Redondee(const NumeroDecimal& valor, const NumeroDecimal& paso);
NumeroDecimal Maximo(const NumeroDecimal& a, const NumeroDecimal& b);
NumeroDecimal Minimo(const NumeroDecimal& a, const NumeroDecimal& b);

}  // namespace ModUtil
