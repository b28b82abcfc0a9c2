// The program's printer: fixed-width report lines drawn one under another in the report font.
// The vertical position is tracked here and a new page starts by itself when the next line
// would not fit, so nothing is clipped at the bottom of a sheet. Printing to a PDF file (tests,
// users without a printer) is the same printer with a file as output. Tests may install a
// printer of their own whose lines fail, to see a report stop on a printer that goes off.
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
  virtual ~Impresora();

  QPrinter& Printer() { return *printer_; }
  void FijeLetra(const QFont& letra) { letra_ = letra; if (pintor_.isActive()) pintor_.setFont(letra_); }
  const QFont& Letra() const { return letra_; }
  void FijeOrientacion(bool horizontal);

  // The first line opens the document. False when the printer cannot be opened.
  virtual bool ImprimaLinea(const QString& linea);
  // The new sheet starts with the next line, so ending the document right after a page break
  // leaves no blank sheet.
  virtual void NuevaPagina();
  // Ends the document; false when it could not be written or the printer never opened.
  virtual bool Termine();
  // Drops the document in progress after a failure: what was drawn is not sent.
  virtual void Descarte();
  // After a failure the user chose to retry: the next line tries the printer again.
  virtual void Reintente() { fallo_ = false; }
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
// Replaces the program's printer (tests); null restores the real one.
void InstaleImpresora(Impresora* impresora);

// Shows the printer dialog through the modal runner (object name "DialogoImpresora"); true when
// the user accepted. Print-to-file stays offered so that a user without a printer can print to
// a PDF file.
bool MuestreDialogoImpresora(QPrinter& printer);

}  // namespace plataforma
