#include "foundation/CEREPORT.h"

#include <QEvent>
#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScreen>
#include <QScrollBar>
#include <QTextDocument>
#include <QVBoxLayout>
#include <algorithm>
#include <memory>

#include "foundation/ModUtil_Teclas.h"
#include "platform/ui/FiltroTeclas.h"
#include "platform/ui/Mensajes.h"

namespace cereport_cpp {

const QString kMarcaVacia = QStringLiteral("##");
constexpr int kTamanosZoom[] = {8, 11, 18, 26, 72};

std::unique_ptr<CEREPORT>& Instancia() {
  static std::unique_ptr<CEREPORT> visor;
  return visor;
}

}  // namespace cereport_cpp

CEREPORT& CEREPORT::Cargue() {
  if (!cereport_cpp::Instancia()) cereport_cpp::Instancia() = std::make_unique<CEREPORT>();
  return *cereport_cpp::Instancia();
}

CEREPORT* CEREPORT::Cargado() { return cereport_cpp::Instancia().get(); }

void CEREPORT::Descargue() { cereport_cpp::Instancia().reset(); }

CEREPORT::CEREPORT(QWidget* padre) : QDialog(padre) {
  setObjectName(QStringLiteral("CEREPORT"));
  setWindowTitle(QStringLiteral("Generador de Reporte"));
  ConstruyaControles();
  paginas_.push_back({});
  ActualiceControl();
}

void CEREPORT::ConstruyaControles() {
  auto boton = [this](const char* nombre, const QString& titulo) {
    auto* b = new QPushButton(titulo, this);
    b->setObjectName(QString::fromLatin1(nombre));
    return b;
  };
  Linea = new QLineEdit(this);
  Linea->setObjectName(QStringLiteral("Linea"));
  Linea->hide();
  Texto = new QPlainTextEdit(this);
  Texto->setObjectName(QStringLiteral("Texto"));
  Texto->setReadOnly(true);
  Texto->setLineWrapMode(QPlainTextEdit::NoWrap);
  Texto->viewport()->installEventFilter(this);
  auto* marco = new QFrame(this);
  marco->setFrameShape(QFrame::StyledPanel);
  Control = new QLabel(marco);
  Control->setObjectName(QStringLiteral("Control"));
  (new QHBoxLayout(marco))->addWidget(Control);
  PagIrA = new QLineEdit(this);
  PagIrA->setObjectName(QStringLiteral("PagIrA"));
  plataforma::InstaleFiltroTeclas(PagIrA, [this](int& tecla) { ModUtil::AD(PagIrA, tecla, 0); });
  PagIrA->setMaximumWidth(60);
  IrA = boton("IrA", QStringLiteral("Ir a"));
  Inicio = boton("Inicio", QStringLiteral("|<"));
  Atras = boton("Atras", QStringLiteral("<"));
  Avanza = boton("Avanza", QStringLiteral(">"));
  Final = boton("Final", QStringLiteral(">|"));

  auto* barra = new QHBoxLayout;
  for (QWidget* w : {static_cast<QWidget*>(Inicio), static_cast<QWidget*>(Atras),
                     static_cast<QWidget*>(marco), static_cast<QWidget*>(Avanza),
                     static_cast<QWidget*>(Final), static_cast<QWidget*>(PagIrA),
                     static_cast<QWidget*>(IrA)})
    barra->addWidget(w);
  barra->addStretch();
  auto* principal = new QVBoxLayout(this);
  principal->addLayout(barra);
  principal->addWidget(Texto);
  resize(900, 650);

  connect(Linea, &QLineEdit::textChanged, this, &CEREPORT::CambioLinea);
  connect(Inicio, &QPushButton::clicked, this, [this] { MuestrePagina(0); });
  connect(Final, &QPushButton::clicked, this, [this] { MuestrePagina(CantidadPaginas() - 1); });
  connect(Atras, &QPushButton::clicked, this, [this] {
    if (mostrada_ == 0)
      plataforma::MsgBox(QStringLiteral("Primera Página"));
    else
      MuestrePagina(mostrada_ - 1);
  });
  connect(Avanza, &QPushButton::clicked, this, [this] {
    if (mostrada_ == CantidadPaginas() - 1)
      plataforma::MsgBox(QStringLiteral("Ultima Página"));
    else
      MuestrePagina(mostrada_ + 1);
  });
  connect(IrA, &QPushButton::clicked, this, &CEREPORT::IrAPagina);
}

void CEREPORT::FijeLetra(const QFont& letra) {
  tamanoBase_ = letra.pointSize() > 0 ? letra.pointSize() : tamanoBase_;
  Texto->setFont(letra);
}

void CEREPORT::CambioLinea(const QString& texto) {
  if (texto == cereport_cpp::kMarcaVacia) return;
  AgregueLinea(texto);
  Linea->setText(cereport_cpp::kMarcaVacia);
}

void CEREPORT::AgregueLinea(QStringView linea) {
  Pagina& ultima = paginas_.back();
  if (linea.size() > lineaMasLarga_.size()) lineaMasLarga_ = linea.toString();
  QString& texto = ultima.texto;
  const qsizetype antes = texto.size();
  texto.resize(antes + linea.size() + 2);
  char16_t* fin = std::copy(linea.utf16(), linea.utf16() + linea.size(), reinterpret_cast<char16_t*>(texto.data()) + antes);
  fin[0] = u'\r';
  fin[1] = u'\n';
  const int capacidad = linea.size() > 80 ? 90 : 60;
  if (++ultima.lineas >= capacidad) {
    // A report's pages are alike: the next one gets the room this one took, and grows no more.
    const qsizetype tamano = texto.size();
    paginas_.push_back({});
    paginas_.back().texto.reserve(tamano);
    ActualiceControl();
  }
}

void CEREPORT::showEvent(QShowEvent* evento) {
  if (paginas_.size() > 1 && paginas_.back().texto.trimmed().isEmpty()) {
    paginas_.pop_back();
    if (mostrada_ >= CantidadPaginas()) mostrada_ = CantidadPaginas() - 1;
  }
  MuestrePagina(mostrada_);
  EnsancheParaLasLineas();
  QDialog::showEvent(evento);
}

// A wide report (landscape, 133 columns and more) opens showing its lines whole, within the
// screen; a window already wider keeps its width.
void CEREPORT::EnsancheParaLasLineas() {
  const int margenes = width() - Texto->viewport()->width() + 2 * static_cast<int>(Texto->document()->documentMargin()) +
                       Texto->verticalScrollBar()->sizeHint().width();
  const int deseado = Texto->fontMetrics().horizontalAdvance(lineaMasLarga_) + margenes;
  const int libre = screen() ? screen()->availableGeometry().width() : deseado;
  const int ancho = std::max(width(), std::min(deseado, libre));
  if (ancho != width()) resize(ancho, height());
}

bool CEREPORT::eventFilter(QObject* objeto, QEvent* evento) {
  if (objeto == Texto->viewport() && evento->type() == QEvent::MouseButtonDblClick) {
    AvanceZoom();
    return true;
  }
  return QDialog::eventFilter(objeto, evento);
}

void CEREPORT::MuestrePagina(int pagina) {
  if (pagina < 0 || pagina >= CantidadPaginas()) return;
  mostrada_ = pagina;
  Texto->setPlainText(paginas_[pagina].texto);
  cambia_fuente();
  ActualiceControl();
}

void CEREPORT::cambia_fuente() {
  QFont letra = Texto->font();
  letra.setPointSize(zoom_ == 0 ? tamanoBase_ : cereport_cpp::kTamanosZoom[zoom_ - 1]);
  Texto->setFont(letra);
}

void CEREPORT::AvanceZoom() {
  zoom_ = zoom_ % 5 + 1;
  cambia_fuente();
}

void CEREPORT::ActualiceControl() {
  Control->setText(QStringLiteral("Página %1/%2").arg(mostrada_ + 1).arg(CantidadPaginas()));
}

void CEREPORT::IrAPagina() {
  bool ok = false;
  const int pagina = PagIrA->text().trimmed().toInt(&ok);
  if (!ok || pagina < 1 || pagina > CantidadPaginas()) return;
  MuestrePagina(pagina - 1);
}
