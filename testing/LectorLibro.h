// Reads back a .xlsx workbook the way a spreadsheet reader does: opens the zip package
// (libzip) and reads the first sheet's XML, its shared strings and its styles, so tests see
// each cell's kind (text, number, date), value, letter, fill and number format, and the widths of
// the columns.
#pragma once

#include <QString>
#include <map>

namespace pruebas {

struct CeldaLeida {
  enum Tipo { Vacia, Texto, Numero, Fecha } tipo = Vacia;
  QString texto;       // the text of a text cell; the raw value of the others
  double numero = 0;   // a number, or a date's serial number
  bool negrita = false;
  QString formato;     // the number format's code
  double tamano = 0;   // the letter's size, its name and colour
  QString fuente;
  QString color;       // "FFRRGGBB" as the file writes them; empty when not set
  QString fondo;       // the solid fill's colour
};

class LectorLibro {
 public:
  // False when the file is no workbook that can be read.
  bool Abra(const QString& ruta);
  CeldaLeida Celda(const QString& referencia) const;  // "A1"
  int CantidadCeldas() const { return static_cast<int>(celdas_.size()); }
  double AnchoColumna(int columna) const;  // from 1; 0 when not set

 private:
  std::map<QString, CeldaLeida> celdas_;
  std::map<int, double> anchos_;
};

}  // namespace pruebas
