// A report line built in place: texts, server columns and numbers under their masks go straight
// into one buffer, each placed in its width, and the line's text is made once. For the reports
// that write tens of thousands of lines; the buffer is kept from line to line.
#pragma once

#include <QString>
#include <algorithm>
#include <string>
#include <string_view>

#include "foundation/ModUtil_Formatos.h"

class LineaFija {
 public:
  void Vacie() { largo_ = 0; }
  qsizetype Largo() const { return largo_; }

  void Agregue(QStringView texto);
  void Agregue(QLatin1StringView texto) {
    std::copy(texto.data(), texto.data() + texto.size(), Espacio(texto.size()));
    largo_ += texto.size();
  }
  void Blancos(qsizetype cantidad);
  // Cut or padded with blanks to the width as ModUtil::AgregueAlineado places a text: 0 left,
  // -1 right, 2 centred.
  void Agregue(QStringView texto, int ancho, int alineacion);
  void Agregue(const ModUtil::MascaraNumerica& mascara, QStringView valor, int ancho, int alineacion);
  void Agregue(const ModUtil::MascaraNumerica& mascara, const ModUtil::NumeroDecimal& valor, int ancho,
               int alineacion);
  void Agregue(const ModUtil::MascaraNumerica& mascara, const ModUtil::DecimalCompacto& valor, int ancho,
               int alineacion);

  // A server column (UTF-8) without the blanks around it, placed in the width; under a mask
  // when one is given. ASCII text and plain numbers, the usual columns, go straight in.
  void AgregueColumna(std::string_view utf8, int ancho, int alineacion);
  void AgregueColumna(const ModUtil::MascaraNumerica& mascara, std::string_view utf8, int ancho, int alineacion);
  // A whole number under its mask, placed in the width, straight from its digits.
  void AgregueEntero(const ModUtil::MascaraNumerica& mascara, std::int64_t valor, int ancho, int alineacion);

  // A server column without the ASCII blanks around it.
  static std::string_view SinBlancos(std::string_view utf8) {
    const auto blanco = [](char c) { return c == ' ' || static_cast<unsigned char>(c - '\t') < 5; };
    const char* inicio = utf8.data();
    const char* fin = inicio + utf8.size();
    while (inicio != fin && blanco(*inicio)) ++inicio;
    while (fin != inicio && blanco(fin[-1])) --fin;
    return std::string_view(inicio, static_cast<std::size_t>(fin - inicio));
  }
  // A server column's text (UTF-8) without the blanks around it, valid until the next call.
  QStringView Columna(std::string_view utf8);
  // The same with its blanks, as the server sent it.
  QStringView ColumnaEntera(std::string_view utf8);

  // The line as built so far.
  const QString& Texto();
  // The same as a view, valid until the line changes.
  QStringView Vista() const { return QStringView(caracteres_.data(), largo_); }

 private:
  // Room for `cantidad` more characters after the line; where they go.
  char16_t* Espacio(qsizetype cantidad) {
    if (static_cast<qsizetype>(caracteres_.size()) < largo_ + cantidad) Crezca(largo_ + cantidad);
    return caracteres_.data() + largo_;
  }
  void Crezca(qsizetype tamano);
  // A text put in the line cut or padded with blanks to the width (see the aligned Agregue).
  template <typename Caracter> void Coloque(const Caracter* texto, qsizetype largo, int ancho, int alineacion);
  template <typename Valor> void AgregueNumero(const ModUtil::MascaraNumerica& mascara, const Valor& valor, int ancho,
                                               int alineacion);

  std::u16string caracteres_;
  qsizetype largo_ = 0;
  QString texto_;
  std::u16string columnaAscii_;
  std::u16string cifras_ = std::u16string(64, u' ');  // a number written before it is placed
  QString columna_;
};
