#include "platform/ui/Controles.h"

#include <QComboBox>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QStyledItemDelegate>
#include <QTextEdit>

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

}  // namespace controles_cpp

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
