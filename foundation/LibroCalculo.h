// A spreadsheet workbook written as a real .xlsx file (libxlsxwriter), where the documents of
// the custody reports were once built by driving a desktop spreadsheet program: typed cells
// (text, number, date), bold headings, number formats and column widths on one sheet. The file
// is written under a temporary name beside its place and renamed into it only when complete.
// Rows and columns count from 1, as the cell names A1, B2 ... of the documents do.
#pragma once

#include <QString>
#include <QStringList>
#include <map>
#include <utility>

#include "foundation/CERUTINA.h"

struct lxw_workbook;
struct lxw_worksheet;
struct lxw_format;

class LibroCalculo {
 public:
  // The look of a row's cells: letter, its size and colour, and the cell's fill (0xRRGGBB, -1
  // none); zero or empty keeps the workbook's own.
  struct Letra {
    bool negrita = false;
    double tamano = 0;
    QString fuente;
    int color = -1;
    int fondo = -1;
  };

  // The extension a workbook takes where a document once took "xls".
  static const QString kExtension;
  // The error a workbook that could not be saved is thrown with.
  static constexpr int kNoGuardado = 1004;

  // `memoriaConstante`: each row goes to the file as soon as a later row is begun, so the memory
  // held does not grow with the rows; rows must then be written in order, and a cell of a row
  // already left is lost.
  explicit LibroCalculo(QString ruta, bool memoriaConstante = false);
  ~LibroCalculo();
  LibroCalculo(const LibroCalculo&) = delete;
  LibroCalculo& operator=(const LibroCalculo&) = delete;

  // A text cell, kept as text whatever it holds (leading zeros included).
  void Texto(int fila, int columna, const QString& valor, bool negrita = false);
  // A number cell from the text of an exact amount ("1234.50", "-3", "1,234.50"); the cell is
  // the one place such an amount becomes a floating number. A text that is no number stays text.
  void Numero(int fila, int columna, const QString& valor);
  // A date cell from DD/MM/YYYY, DD-MM-YYYY, YYYYMMDD or YYYY-MM-DD (a time after it is kept);
  // a text that is no date stays text.
  void Fecha(int fila, int columna, const QString& valor);
  // A value by the kind letter of a document's type list: "h" text, "n" number, "f" date; any
  // other kind is read as the spreadsheet would read typed text (date, number, else text). An
  // empty value leaves the cell empty.
  void Valor(int fila, int columna, const QString& tipo, const QString& valor);
  // A row of bold headings from column 1.
  void Encabezados(int fila, const QStringList& titulos);
  // The look of the cells written afterwards in row `fila` (a document's heading rows).
  void LetraFila(int fila, const Letra& letra);
  // The display format of the numbers of a column ("#,##0.00").
  void FormatoNumero(int columna, const QString& formato);
  void AnchoColumna(int columna, double ancho);
  // Each column as wide as the longest value written in it.
  void AjusteAnchos();

  // Writes the workbook into its place; throws ErrorInforme (kNoGuardado) when it cannot.
  void Guarde();
  // Opens the saved workbook with the desktop's program; false when that failed.
  bool Abra() const;
  const QString& Ruta() const { return ruta_; }

 private:
  lxw_format* Formato(int fila, bool negrita, const QString& formatoNumero);
  void Anote(int columna, int largo);
  bool Valida(int fila, int columna) const;

  QString ruta_;
  QString temporal_;
  QString error_;
  lxw_workbook* libro_ = nullptr;
  lxw_worksheet* hoja_ = nullptr;
  std::map<QString, lxw_format*> formatos_;  // by look and number format
  std::map<int, Letra> letras_;
  std::map<int, QString> formatosColumna_;
  std::map<int, int> anchos_;
};
