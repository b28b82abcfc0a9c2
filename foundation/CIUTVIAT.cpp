#include "foundation/CIUTVIAT.h"

#include <QFile>
#include <QTextEdit>
#include <QVBoxLayout>

#include "platform/ui/BarraHerramientas.h"
#include "platform/ui/EjecutorModal.h"

CIUTVIAT::CIUTVIAT(QWidget* padre)
    : QDialog(padre), Toolbar1(new plataforma::BarraHerramientas(this)), Texto(new QTextEdit(this)) {
  setObjectName(QStringLiteral("CIUTVIAT"));
  setWindowTitle(QStringLiteral("Visualización de archivo texto"));
  Toolbar1->setObjectName(QStringLiteral("Toolbar1"));
  Texto->setObjectName(QStringLiteral("Texto"));
  Texto->setReadOnly(true);
  Texto->setLineWrapMode(QTextEdit::NoWrap);
  Toolbar1->AgregueBoton(QStringLiteral("salir"), QStringLiteral("Salir"));
  connect(Toolbar1, &plataforma::BarraHerramientas::BotonPulsado, this, [this](const QString& clave) {
    if (clave == QLatin1String("salir")) accept();
  });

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
