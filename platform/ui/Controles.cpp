#include "platform/ui/Controles.h"

#include <QAbstractSpinBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QStyle>
#include <QStyleOptionFrame>
#include <QStyledItemDelegate>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextEdit>
#include <QValidator>
#include <algorithm>
#include <limits>
#include <utility>

#include "platform/ui/FormatoVisual.h"
#include "platform/ui/Mensajes.h"
#include "platform/ui/Mensajes.h"

namespace plataforma {
namespace controles_cpp {

const char* const kExtension = "extensionHorizontal";
const char* const kLargoMaximo = "largoMaximo";

// Every row is as wide as the extent, so the list scrolls over it.
class DelegadoExtension : public QStyledItemDelegate {
 public:
  using QStyledItemDelegate::QStyledItemDelegate;
  QSize sizeHint(const QStyleOptionViewItem& opcion, const QModelIndex& indice) const override {
    QSize tamano = QStyledItemDelegate::sizeHint(opcion, indice);
    const QObject* lista = parent();
    if (lista) tamano.setWidth(std::max(tamano.width(), lista->property(kExtension).toInt()));
    return tamano;
  }
};

// The characters the multi-line box still takes in place of its selection (the int's largest
// without a limit).
int Libre(const QPlainTextEdit* texto) {
  const QVariant largo = texto->property(kLargoMaximo);
  if (!largo.isValid()) return std::numeric_limits<int>::max();
  const QTextCursor cursor = texto->textCursor();
  return largo.toInt() - (texto->document()->characterCount() - 1) + (cursor.selectionEnd() - cursor.selectionStart());
}

// Ctrl+Tab is a tab in the text, before any shortcut of the window takes it.
class TabuladorComentario : public QObject {
 public:
  using QObject::QObject;

 protected:
  bool eventFilter(QObject* objeto, QEvent* evento) override {
    const QEvent::Type tipo = evento->type();
    if (tipo != QEvent::KeyPress && tipo != QEvent::ShortcutOverride) return false;
    const auto* tecla = static_cast<QKeyEvent*>(evento);
    if (tecla->key() != Qt::Key_Tab || tecla->modifiers() != Qt::ControlModifier) return false;
    evento->accept();
    if (tipo != QEvent::KeyPress) return true;
    auto* texto = static_cast<QPlainTextEdit*>(objeto);
    if (Libre(texto) < 1)
      Beep();  // a full box takes no tab, as it takes no other key
    else
      texto->insertPlainText(QStringLiteral("\t"));
    return true;
  }
};

// Keeps a multi-line box within its limit however the text comes in. A key that does not fit is
// refused before it writes, so typing leaves nothing to take back. A paste, a drop or an input
// method's text goes in as one edit, and what passes the limit is then cut from the end of what
// came in; the cut joins that edit, so that an undo gives the text before it back whole and a redo
// the cut text, never more than the limit.
class LimiteComentario : public QObject {
 public:
  explicit LimiteComentario(QPlainTextEdit* texto) : QObject(texto), texto_(texto) {
    texto->installEventFilter(this);
    QTextDocument* documento = texto->document();
    // The change is known before the box lays it out; the text is cut once it has.
    connect(documento, &QTextDocument::contentsChange, this,
            [this](int posicion, int, int agregados) { entrada_ = {posicion, agregados}; });
    connect(documento, &QTextDocument::contentsChanged, this, &LimiteComentario::RecorteLoQueSobra);
  }

 protected:
  bool eventFilter(QObject*, QEvent* evento) override {
    if (evento->type() != QEvent::KeyPress || texto_->isReadOnly() ||
        CaracteresDeTecla(*static_cast<QKeyEvent*>(evento)) <= Libre(texto_))
      return false;
    Beep();
    return true;
  }

 private:
  struct Entrada {
    int posicion = 0, agregados = 0;
  };

  // What a key writes into the box: its text when printable or a tab, a paragraph for Enter.
  static int CaracteresDeTecla(const QKeyEvent& tecla) {
    if (tecla.key() == Qt::Key_Return || tecla.key() == Qt::Key_Enter) return 1;
    const QString escrito = tecla.text();
    if (escrito.isEmpty() || (!escrito.at(0).isPrint() && escrito.at(0) != QLatin1Char('\t'))) return 0;
    return static_cast<int>(escrito.size());
  }

  void RecorteLoQueSobra() {
    const Entrada entrada = std::exchange(entrada_, Entrada{});
    QTextDocument* documento = texto_->document();
    const int largo = documento->characterCount() - 1;  // without the closing paragraph mark
    // What came in ends where it left the cursor: the change told may take in more of the text (a
    // drop's, or the closing mark when the whole text was replaced). The program's own writes leave
    // the cursor elsewhere, and their change ends where the text does.
    int fin = std::min(entrada.posicion + entrada.agregados, largo);
    const int tras = texto_->textCursor().position();
    if (tras > entrada.posicion && tras < fin) fin = tras;
    const int quitar = std::min(largo - texto_->property(kLargoMaximo).toInt(), fin - entrada.posicion);
    if (quitar <= 0) return;
    QTextCursor cursor(documento);
    cursor.joinPreviousEditBlock();
    cursor.setPosition(fin - quitar);
    cursor.setPosition(fin, QTextCursor::KeepAnchor);
    cursor.removeSelectedText();
    cursor.endEditBlock();
    Beep();
  }

  QPlainTextEdit* texto_;
  Entrada entrada_;
};

const char* const kVigilada = "muestraInicio";
const char* const kSoloClic = "focoSoloClic";
const char* const kTecleando = "tecleando";  // from a key's press to its release: the text is the user's

// A read-only box is there to be read: a click still puts the cursor in it (to copy), but Tab and
// a window's first focus pass it by for the boxes the user types in. The part of a combo box or
// spin box follows its control.
void AjusteFoco(QLineEdit* caja) {
  const QWidget* dueno = caja->parentWidget();
  if (qobject_cast<const QComboBox*>(dueno) || qobject_cast<const QAbstractSpinBox*>(dueno)) return;
  if (caja->isReadOnly() && caja->focusPolicy() == Qt::StrongFocus) {
    caja->setFocusPolicy(Qt::ClickFocus);
    caja->setProperty(kSoloClic, true);
  } else if (!caja->isReadOnly() && caja->property(kSoloClic).toBool()) {
    if (caja->focusPolicy() == Qt::ClickFocus) caja->setFocusPolicy(Qt::StrongFocus);
    caja->setProperty(kSoloClic, false);
  }
}

// Every one-line box, when it is first polished for showing, starts to show each text the program
// writes from its first character (QLineEdit::setText leaves the cursor, and the view, at the end),
// and takes the focus as its lock allows.
class VigiaInicio : public QObject {
 public:
  using QObject::QObject;

 protected:
  bool eventFilter(QObject* objeto, QEvent* evento) override {
    const QEvent::Type tipo = evento->type();
    if (tipo != QEvent::Polish && tipo != QEvent::ReadOnlyChange && tipo != QEvent::KeyPress && tipo != QEvent::KeyRelease)
      return false;
    auto* caja = qobject_cast<QLineEdit*>(objeto);
    if (!caja) return false;
    if (tipo == QEvent::KeyPress || tipo == QEvent::KeyRelease) {
      caja->setProperty(kTecleando, tipo == QEvent::KeyPress);
      return false;
    }
    AjusteFoco(caja);
    if (tipo == QEvent::Polish && !caja->property(kVigilada).toBool()) {
      caja->setProperty(kVigilada, true);
      QObject::connect(caja, &QLineEdit::textChanged, caja, [caja] { MuestreInicio(caja); });
      // The same text written again raises no change but still sends the cursor to the end.
      QObject::connect(caja, &QLineEdit::cursorPositionChanged, caja, [caja](int, int nueva) {
        if (!caja->hasFocus() && nueva == caja->text().size()) MuestreInicio(caja);
      });
      MuestreInicio(caja);
    }
    return false;
  }
};

// With the application object, so that the programs and their tests show texts alike.
void InstaleVigiaInicio() { QCoreApplication::instance()->installEventFilter(new VigiaInicio(QCoreApplication::instance())); }
Q_COREAPP_STARTUP_FUNCTION(InstaleVigiaInicio)

}  // namespace controles_cpp

void MuestreInicio(QLineEdit* caja) {
  // A selection the program made (an editor opening with its text chosen) stays as it is, and what
  // a key just wrote is the user's.
  if (caja->hasSelectedText() || caja->property(controles_cpp::kTecleando).toBool()) return;
  if (!caja->hasFocus() || caja->isReadOnly()) caja->setCursorPosition(0);
}

bool FijeLargoMaximo(QWidget* control, int largo) {
  if (auto* caja = qobject_cast<QLineEdit*>(control)) {
    caja->setMaxLength(largo);
    return true;
  }
  auto* texto = qobject_cast<QPlainTextEdit*>(control);
  if (!texto) return false;
  if (!texto->property(controles_cpp::kLargoMaximo).isValid()) new controles_cpp::LimiteComentario(texto);
  texto->setProperty(controles_cpp::kLargoMaximo, largo);
  return true;
}

int LargoMaximo(const QWidget* control) {
  if (const auto* caja = qobject_cast<const QLineEdit*>(control)) return caja->maxLength();
  if (const auto* combo = qobject_cast<const QComboBox*>(control))
    return combo->lineEdit() ? combo->lineEdit()->maxLength() : -1;
  if (const auto* texto = qobject_cast<const QPlainTextEdit*>(control)) {
    const QVariant largo = texto->property(controles_cpp::kLargoMaximo);
    return largo.isValid() ? largo.toInt() : std::numeric_limits<int>::max();
  }
  return qobject_cast<const QTextEdit*>(control) ? std::numeric_limits<int>::max() : -1;
}

void FijeCajaComentario(QPlainTextEdit* caja) {
  caja->setTabChangesFocus(true);
  caja->installEventFilter(new controles_cpp::TabuladorComentario(caja));
}

void FijeCajaClave(QLineEdit* caja) {
  caja->setEchoMode(QLineEdit::Password);
  caja->setStyleSheet(QStringLiteral("QLineEdit { lineedit-password-character: 42; }"));
}

namespace controles_cpp {

// Every text but a number with more decimals than the format shows; the key that would make one
// beeps, as the number filter's refused keys do.
class DecimalesDelFormato : public QValidator {
 public:
  DecimalesDelFormato(FormatoVisual formato, QObject* padre) : QValidator(padre), formato_(std::move(formato)) {}
  State validate(QString& texto, int&) const override {
    if (formato_.SobranDecimales(texto).isEmpty()) return Acceptable;
    Beep();
    return Invalid;
  }

 private:
  FormatoVisual formato_;
};

}  // namespace controles_cpp

void LimiteDecimales(QLineEdit* caja, const FormatoVisual& formato) {
  if (formato.decimales >= 0) caja->setValidator(new controles_cpp::DecimalesDelFormato(formato, caja));
}

void FijeAnchoPara(QLineEdit* caja, const QString& muestra) {
  // As QLineEdit sizes itself: the text, its margins, and the frame the style draws around them.
  const int margenQt = 2;
  const QMargins texto = caja->textMargins(), contenido = caja->contentsMargins();
  const int ancho = caja->fontMetrics().horizontalAdvance(muestra) + 2 * margenQt + texto.left() + texto.right() +
                    contenido.left() + contenido.right() + 1;  // the cursor after the last character
  QStyleOptionFrame opcion;
  opcion.initFrom(caja);
  opcion.lineWidth = caja->hasFrame() ? caja->style()->pixelMetric(QStyle::PM_DefaultFrameWidth, &opcion, caja) : 0;
  const QSize tamano = caja->style()->sizeFromContents(QStyle::CT_LineEdit, &opcion, QSize(ancho, caja->sizeHint().height()), caja);
  caja->setMinimumWidth(std::max(caja->minimumWidth(), tamano.width()));
}

void EnfoquePrimeraEntrada(QWidget* ventana) {
  const auto* foco = qobject_cast<const QLineEdit*>(ventana->focusWidget());
  if (!foco || !foco->isReadOnly()) return;
  for (QWidget* w = ventana->nextInFocusChain(); w && w != ventana; w = w->nextInFocusChain())
    if (ventana->isAncestorOf(w) && (w->focusPolicy() & Qt::TabFocus) && w->isEnabled() && w->isVisible()) {
      w->setFocus(Qt::TabFocusReason);
      return;
    }
}

bool FijeSoloLectura(QWidget* control, bool soloLectura) {
  if (auto* caja = qobject_cast<QLineEdit*>(control)) {
    caja->setReadOnly(soloLectura);
    return true;
  }
  if (auto* combo = qobject_cast<QComboBox*>(control); combo && combo->lineEdit()) {
    combo->lineEdit()->setReadOnly(soloLectura);
    return true;
  }
  if (auto* texto = qobject_cast<QPlainTextEdit*>(control)) {
    texto->setReadOnly(soloLectura);
    return true;
  }
  if (auto* rico = qobject_cast<QTextEdit*>(control)) {
    rico->setReadOnly(soloLectura);
    return true;
  }
  return false;
}

QPushButton* CreeRelleno(QWidget* padre, const char* nombre) {
  auto* relleno = new QPushButton(padre);
  relleno->setObjectName(QString::fromLatin1(nombre));
  relleno->setEnabled(false);
  relleno->setFlat(true);
  relleno->setFocusPolicy(Qt::NoFocus);
  relleno->setAttribute(Qt::WA_TransparentForMouseEvents);
  relleno->setStyleSheet(QStringLiteral("QPushButton { border: none; background: transparent; }"));
  return relleno;
}

void FijeExtensionHorizontal(QListWidget* lista, int pixeles) {
  lista->setProperty(controles_cpp::kExtension, std::max(pixeles, 0));
  if (!dynamic_cast<controles_cpp::DelegadoExtension*>(lista->itemDelegate()))
    lista->setItemDelegate(new controles_cpp::DelegadoExtension(lista));
  lista->setHorizontalScrollMode(QAbstractItemView::ScrollPerPixel);
  lista->doItemsLayout();
}

int ExtensionHorizontal(const QListWidget* lista) { return lista->property(controles_cpp::kExtension).toInt(); }

}  // namespace plataforma
