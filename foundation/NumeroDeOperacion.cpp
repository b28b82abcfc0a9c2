#include "foundation/NumeroDeOperacion.h"

#include <QEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTimer>
#include <QVBoxLayout>

#include "foundation/Funciones_Varias_Controles.h"
#include "foundation/Funciones_Varias_Campos.h"
#include "foundation/ObjetoGeneral.h"
#include "platform/ui/EjecutorModal.h"
#include "platform/ui/FiltroTeclas.h"

namespace numero_de_operacion_cpp {
constexpr int kAnchoOperacion = 12;
}  // namespace numero_de_operacion_cpp

NumeroDeOperacion::NumeroDeOperacion(QWidget* padre)
    : QDialog(padre),
      txOperacion(new QLineEdit(this)),
      boAceptar(new QPushButton(QStringLiteral("Aceptar"), this)),
      boCancelar(new QPushButton(QStringLiteral("Cancelar"), this)) {
  setObjectName(QStringLiteral("NumeroDeOperacion"));
  setWindowTitle(QStringLiteral("Solicitud de número de operación"));
  txOperacion->setObjectName(QStringLiteral("txOperacion"));
  boAceptar->setObjectName(QStringLiteral("boAceptar"));
  boCancelar->setObjectName(QStringLiteral("boCancelar"));
  // Enter moves on as Tab does: no button may take it as the default.
  boAceptar->setAutoDefault(false);
  boCancelar->setAutoDefault(false);

  auto* etiqueta = new QLabel(QStringLiteral("Número de operación"), this);
  etiqueta->setBuddy(txOperacion);
  auto* botones = new QHBoxLayout;
  botones->addStretch();
  botones->addWidget(boAceptar);
  botones->addWidget(boCancelar);
  auto* columna = new QVBoxLayout(this);
  columna->addWidget(etiqueta);
  columna->addWidget(txOperacion);
  columna->addLayout(botones);

  txOperacion->installEventFilter(this);
  plataforma::InstaleFiltroTeclas(
      txOperacion, [this](int& tecla) { Funciones_Varias::AvanceConEnter(txOperacion, tecla); });
  connect(boAceptar, &QPushButton::clicked, this, &NumeroDeOperacion::Acepte);
  connect(boCancelar, &QPushButton::clicked, this, &NumeroDeOperacion::Cancele);
}

int NumeroDeOperacion::Muestre() { return plataforma::MuestreModal(*this); }

bool NumeroDeOperacion::eventFilter(QObject* objeto, QEvent* evento) {
  if (objeto == txOperacion) {
    switch (evento->type()) {
      case QEvent::FocusIn:
        // After the click that gave the focus has placed the caret.
        QTimer::singleShot(0, txOperacion, &QLineEdit::selectAll);
        break;
      case QEvent::FocusOut:
        RellenoOperacion();
        break;
      default:
        break;
    }
  }
  return QDialog::eventFilter(objeto, evento);
}

void NumeroDeOperacion::RellenoOperacion() {
  Funciones_Varias::RelleneCampo(txOperacion, numero_de_operacion_cpp::kAnchoOperacion, QStringLiteral("0"), false, true);
}

void NumeroDeOperacion::Acepte() {
  // A button reached by its shortcut leaves the box without losing the focus first.
  RellenoOperacion();
  if (pOperacion) pOperacion->Text = txOperacion->text();
  accept();
}

void NumeroDeOperacion::Cancele() {
  if (pOperacion) pOperacion->Text.clear();
  reject();
}
