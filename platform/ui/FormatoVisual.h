// A display format: how a stored text is shown in a grid cell or a box that is not being
// edited, and how it sorts. The text itself never changes; readers get it as stored. The
// formats of the system (amount masks, dates) live above this layer and come in as functions.
#pragma once

#include <QString>
#include <functional>

namespace plataforma {

struct FormatoVisual {
  QString texto;                                  // as the form writes it: "#,##0.00"
  std::function<QString(const QString&)> muestre;  // the text as shown
  std::function<QString(const QString&)> clave;    // a text that sorts as the values do
  bool numerico = false;                           // amounts sit on the right of their cell
  // A number mask's decimals: a number typed under it takes no more, so what is added up on the
  // screen is what is kept; -1 takes any.
  int decimales = -1;

  bool EsVacio() const { return !muestre; }
  QString Muestre(const QString& valor) const { return muestre ? muestre(valor) : valor; }
  // The widest an amount of this format is shown: sign, fourteen digits and cents, as the
  // money columns hold them; boxes and grid columns of amounts are never narrower.
  QString MontoMayor() const { return Muestre(QStringLiteral("-99999999999999.99")); }
  QString Clave(const QString& valor) const { return clave ? clave(valor) : valor; }
  // The refusal of a number typed with more decimals than the format takes (its trailing zeros
  // aside: "0.0050" has three), as the server words it; empty when it takes the text.
  QString SobranDecimales(const QString& texto) const;
};

}  // namespace plataforma
