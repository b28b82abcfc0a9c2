#include "intl/instructions/CIPRASTI.h"

#include <QHBoxLayout>
#include <QPushButton>
#include <QVBoxLayout>

#include "foundation/ControlesPantalla.h"
#include "platform/ui/Cuadricula.h"
#include "platform/ui/EjecutorModal.h"

CIPRASTI::CIPRASTI(QWidget* padre) : QDialog(padre) {
  setObjectName(QStringLiteral("CIPRASTI"));
  setWindowTitle(QStringLiteral("Asignación de número de tiquete"));
  Detalle = CreeCuadricula(this, "Detalle",
                           {"Instrucción", "Depositante", "Fecha cierre", "Tipo", "Custodio", "Tiquete", "Posicion"});
  Detalle->FijeEditable(true);
  Detalle->MuestreTodasLasColumnas();
  // Only the ticket is typed; what is typed is not checked.
  connect(Detalle, &plataforma::Cuadricula::AntesDeEditar, this,
          [](int, int columna, bool& impedir) { impedir = columna != kTiquete; });
  boCancelar = new QPushButton(QStringLiteral("Cancelar"), this);
  boCancelar->setObjectName(QStringLiteral("boCancelar"));
  boContinuar = new QPushButton(QStringLiteral("Continuar"), this);
  boContinuar->setObjectName(QStringLiteral("boContinuar"));
  connect(boCancelar, &QPushButton::clicked, this, [this] { boCancelar_Click(); });
  connect(boContinuar, &QPushButton::clicked, this, [this] { boContinuar_Click(); });

  auto* botones = new QHBoxLayout;
  botones->addStretch(1);
  botones->addWidget(boCancelar);
  botones->addWidget(boContinuar);
  auto* columna = new QVBoxLayout(this);
  columna->addWidget(Detalle, 1);
  columna->addLayout(botones);
}

int CIPRASTI::Muestre() { return plataforma::MuestreModal(*this); }

// A ticket still being typed counts.
void CIPRASTI::boContinuar_Click() {
  Detalle->TermineEdicion();
  for (int linea = 0; linea < Detalle->CantidadFilas(); ++linea)
    if (INSTRUCCIONES)
      INSTRUCCIONES->FijeTexto(Detalle->Texto(linea, kPosicion).trimmed().toInt(), kTiqueteInstrucciones,
                               Detalle->Texto(linea, kTiquete));
  Continuar = true;
  accept();
}

void CIPRASTI::boCancelar_Click() {
  Continuar = false;
  reject();
}
