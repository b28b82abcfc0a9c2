// The program's printer: fixed-width report lines drawn one under another in the report font.
// The vertical position is tracked here and a new page starts by itself when the next line
// would not fit, so nothing is clipped at the bottom of a sheet. Printing to a PDF file (tests,
// users without a printer) is the same printer with a file as output.
#pragma once

#include <QFont>
#include <QPainter>
#include <QPrinter>
#include <QString>
#include <memory>

namespace plataforma {

class Impresora {
 public:
  Impresora();

  QPrinter& Printer() { return *printer_; }
  void FijeLetra(const QFont& letra) { letra_ = letra; if (pintor_.isActive()) pintor_.setFont(letra_); }
  const QFont& Letra() const { return letra_; }
  void FijeOrientacion(bool horizontal);

  // The first line opens the document. False when the printer cannot be opened.
  bool ImprimaLinea(const QString& linea);
  // The new sheet starts with the next line, so ending the document right after a page break
  // leaves no blank sheet.
  void NuevaPagina();
  // Ends the document; false when it could not be written or the printer never opened.
  bool Termine();
  bool Abierta() const { return pintor_.isActive(); }
  int PaginasImpresas() const { return paginas_; }
  // Forgets the document in progress and starts from a fresh printer (after a cancel).
  void Reinicie();

 private:
  bool Abra();
  std::unique_ptr<QPrinter> printer_;
  QPainter pintor_;
  QFont letra_;
  qreal y_ = 0;
  bool paginaPendiente_ = false;
  bool fallo_ = false;
  int paginas_ = 0;
};

// The one printer of the program.
Impresora& ImpresoraPrograma();

// Shows the printer dialog through the modal runner (object name "DialogoImpresora"); true when
// the user accepted. Print-to-file stays offered so that a user without a printer can print to
// a PDF file.
bool MuestreDialogoImpresora(QPrinter& printer);

}  // namespace plataforma
