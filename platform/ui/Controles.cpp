#include "platform/ui/Controles.h"

#include <QComboBox>
#include <QKeyEvent>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QStyledItemDelegate>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextEdit>
#include <algorithm>

#include "platform/ui/Mensajes.h"

namespace plataforma {
namespace controles_cpp {

const char* const kExtension = "extensionHorizontal";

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
    if (tipo == QEvent::KeyPress) static_cast<QPlainTextEdit*>(objeto)->insertPlainText(QStringLiteral("\t"));
    return true;
  }
};

}  // namespace controles_cpp

bool FijeLargoMaximo(QWidget* control, int largo) {
  if (auto* caja = qobject_cast<QLineEdit*>(control)) {
    caja->setMaxLength(largo);
    return true;
  }
  auto* texto = qobject_cast<QPlainTextEdit*>(control);
  if (!texto) return false;
  // The characters just typed or pasted past the limit are taken back where they went in.
  QObject::connect(texto->document(), &QTextDocument::contentsChange, texto,
                   [texto, largo](int posicion, int, int agregados) {
                     const int sobran = texto->document()->characterCount() - 1 - largo;
                     if (sobran <= 0 || agregados <= 0) return;
                     QTextCursor cursor(texto->document());
                     const int quitar = std::min(sobran, agregados);
                     cursor.setPosition(posicion + agregados - quitar);
                     cursor.setPosition(posicion + agregados, QTextCursor::KeepAnchor);
                     cursor.removeSelectedText();
                     Beep();
                   });
  return true;
}

void FijeCajaComentario(QPlainTextEdit* caja) {
  caja->setTabChangesFocus(true);
  caja->installEventFilter(new controles_cpp::TabuladorComentario(caja));
}

void FijeCajaClave(QLineEdit* caja) {
  caja->setEchoMode(QLineEdit::Password);
  caja->setStyleSheet(QStringLiteral("QLineEdit { lineedit-password-character: 42; }"));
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

void FijeExtensionHorizontal(QListWidget* lista, int pixeles) {
  lista->setProperty(controles_cpp::kExtension, std::max(pixeles, 0));
  if (!dynamic_cast<controles_cpp::DelegadoExtension*>(lista->itemDelegate()))
    lista->setItemDelegate(new controles_cpp::DelegadoExtension(lista));
  lista->setHorizontalScrollMode(QAbstractItemView::ScrollPerPixel);
  lista->doItemsLayout();
}

int ExtensionHorizontal(const QListWidget* lista) { return lista->property(controles_cpp::kExtension).toInt(); }

}  // namespace plataforma
