#include "platform/ui/Impresora.h"

#include <QPageLayout>
#include <QPrintDialog>

#include "platform/ui/EjecutorModal.h"

namespace plataforma {

Impresora::Impresora() : printer_(std::make_unique<QPrinter>(QPrinter::HighResolution)) {
  letra_ = QFont(QStringLiteral("Courier New"), 7);
  letra_.setStyleHint(QFont::TypeWriter);
}

Impresora::~Impresora() = default;

void Impresora::FijeOrientacion(bool horizontal) {
  printer_->setPageOrientation(horizontal ? QPageLayout::Landscape : QPageLayout::Portrait);
}

bool Impresora::Abra() {
  if (pintor_.isActive()) return true;
  if (fallo_) return false;  // a printer that would not open is not tried again for every line
  if (!pintor_.begin(printer_.get())) {
    fallo_ = true;
    return false;
  }
  pintor_.setFont(letra_);
  y_ = 0;
  paginas_ = 1;
  paginaPendiente_ = false;
  return true;
}

bool Impresora::ImprimaLinea(const QString& linea) {
  if (!Abra()) return false;
  pintor_.setFont(letra_);
  const QFontMetricsF medidas(letra_, printer_.get());
  const qreal alto = medidas.lineSpacing();
  const qreal altoPagina = printer_->pageLayout().paintRectPixels(printer_->resolution()).height();
  if (paginaPendiente_ || (y_ > 0 && y_ + alto > altoPagina)) {
    printer_->newPage();
    y_ = 0;
    ++paginas_;
    paginaPendiente_ = false;
  }
  pintor_.drawText(QPointF(0, y_ + medidas.ascent()), linea);
  y_ += alto;
  return true;
}

void Impresora::NuevaPagina() {
  if (Abra()) paginaPendiente_ = true;
}

bool Impresora::Termine() {
  const bool bien = !fallo_ && (!pintor_.isActive() || pintor_.end());
  fallo_ = false;
  return bien;
}

void Impresora::Descarte() {
  if (pintor_.isActive()) {
    printer_->abort();
    pintor_.end();
  }
  fallo_ = false;
  paginaPendiente_ = false;
}

void Impresora::Reinicie() {
  if (pintor_.isActive()) pintor_.end();
  printer_ = std::make_unique<QPrinter>(QPrinter::HighResolution);
  paginaPendiente_ = false;
  fallo_ = false;
  y_ = 0;
  paginas_ = 0;
}

namespace impresora_cpp {
Impresora* instalada = nullptr;
}  // namespace impresora_cpp

Impresora& ImpresoraPrograma() {
  if (impresora_cpp::instalada) return *impresora_cpp::instalada;
  static Impresora impresora;
  return impresora;
}

void InstaleImpresora(Impresora* impresora) { impresora_cpp::instalada = impresora; }

bool MuestreDialogoImpresora(QPrinter& printer) {
  QPrintDialog dialogo(&printer);
  dialogo.setObjectName(QStringLiteral("DialogoImpresora"));
  dialogo.setOption(QAbstractPrintDialog::PrintSelection, false);
  dialogo.setOption(QAbstractPrintDialog::PrintPageRange, false);
  dialogo.setOption(QAbstractPrintDialog::PrintCurrentPage, false);
  dialogo.setOption(QAbstractPrintDialog::PrintToFile, true);
  dialogo.setOption(QAbstractPrintDialog::PrintCollateCopies, true);
  return MuestreModal(dialogo) == QDialog::Accepted;
}

}  // namespace plataforma
