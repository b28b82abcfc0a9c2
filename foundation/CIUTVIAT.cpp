#include "foundation/CIUTVIAT.h"

#include <QAction>
#include <QFile>
#include <QTextEdit>
#include <QToolBar>
#include <QVBoxLayout>

#include "platform/ui/EjecutorModal.h"

CIUTVIAT::CIUTVIAT(QWidget* padre)
    : QDialog(padre), Toolbar1(new QToolBar(this)), Texto(new QTextEdit(this)) {
  setObjectName(QStringLiteral("CIUTVIAT"));
  setWindowTitle(QStringLiteral("Visualización de archivo texto"));
  Toolbar1->setObjectName(QStringLiteral("Toolbar1"));
  Texto->setObjectName(QStringLiteral("Texto"));
  Texto->setReadOnly(true);
  Texto->setLineWrapMode(QTextEdit::NoWrap);
  QAction* salir = Toolbar1->addAction(QStringLiteral("Salir"), this, &QDialog::accept);
  salir->setObjectName(QStringLiteral("salir"));
  salir->setToolTip(QStringLiteral("Salir"));

  auto* columna = new QVBoxLayout(this);
  columna->addWidget(Toolbar1);
  columna->addWidget(Texto);
  resize(760, 480);
}

int CIUTVIAT::Muestre() {
  setWindowTitle(pTitulo);
  CargueArchivo();
  return plataforma::MuestreModal(*this);
}

void CIUTVIAT::CargueArchivo() {
  QFile archivo(pNombreArchivo);
  Texto->setPlainText(archivo.open(QIODevice::ReadOnly) ? QString::fromUtf8(archivo.readAll())
                                                        : QString());
}
