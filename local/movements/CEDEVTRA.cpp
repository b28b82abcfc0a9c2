#include "local/movements/CEDEVTRA.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QStyle>

#include "foundation/CERUTINA.h"
#include "local/capture/ControlesCaptura.h"
#include "platform/ui/Controles.h"
#include "platform/ui/EjecutorModal.h"
#include "platform/ui/Mensajes.h"

bool gTraspasoConfirmado = false;
QString gObservacionTraspaso;

using ControlesCaptura::Boton;
using ControlesCaptura::Caja;
using ControlesCaptura::Rotulo;

CEDEVTRA::CEDEVTRA(QWidget* padre) : QDialog(padre) {
  setObjectName(QStringLiteral("CEDEVTRA"));
  auto* g = new QGridLayout(this);
  txtnum_ope = Caja(this, "txtnum_ope", 12);
  txtfec_ope = Caja(this, "txtfec_ope", 10);
  txtobserva = Caja(this, "txtobserva", 255);
  txtnum_ope->setReadOnly(true);
  txtfec_ope->setReadOnly(true);
  g->addWidget(Rotulo(this, "lblnum_ope", "Número Operación"), 0, 0), g->addWidget(txtnum_ope, 0, 1);
  g->addWidget(Rotulo(this, "lblfec_ope", "Fecha Operación"), 1, 0), g->addWidget(txtfec_ope, 1, 1);
  g->addWidget(Rotulo(this, "Label3", "Observación"), 2, 0), g->addWidget(txtobserva, 2, 1);
  auto* botones = new QHBoxLayout;
  CmdAceptar = Boton(this, "CmdAceptar", "aceptar", "Aceptar la devolución");
  CmdReiniciar = Boton(this, "CmdReiniciar", "limpiar", "Limpiar la observación");
  CmdSalir = Boton(this, "CmdSalir", "salir", "Salir");
  cmdrelleno = plataforma::CreeRelleno(this, "cmdrelleno");
  for (QPushButton* b : {CmdAceptar, CmdReiniciar, CmdSalir}) botones->addWidget(b);
  botones->addWidget(cmdrelleno, 1);
  g->addLayout(botones, 3, 0, 1, 2);
  connect(CmdAceptar, &QPushButton::clicked, this, [this] { CmdAceptar_Click(); });
  connect(CmdReiniciar, &QPushButton::clicked, txtobserva, &QLineEdit::clear);
  connect(CmdSalir, &QPushButton::clicked, this, &QDialog::reject);
}

void CEDEVTRA::Avise(const QString& texto) { plataforma::MsgBox(texto, plataforma::vbQuestion, gNombreEmpresa); }

// An observation of blanks is no observation: it is trimmed before the check.
void CEDEVTRA::CmdAceptar_Click() {
  gTraspasoConfirmado = false;
  if (txtnum_ope->text().trimmed().isEmpty()) {
    Avise(QStringLiteral(" No hay Número de Operación, especificado"));
    return reject();
  }
  if (txtfec_ope->text().trimmed().isEmpty()) {
    Avise(QStringLiteral(" No hay Fecha de operación, especificada"));
    return reject();
  }
  const QString observacion = txtobserva->text().trimmed();
  if (observacion.isEmpty()) {
    Avise(QStringLiteral(" No se ha digitado observación por la cual es devuelta "));
    txtobserva->setFocus();
    return;
  }
  gObservacionTraspaso = observacion;
  gTraspasoConfirmado = true;
  accept();
}

bool CEDEVTRA::PidaObservacion(const QString& titulo, const QString& numero, const QString& fecha, QWidget* padre) {
  gTraspasoConfirmado = false;
  gObservacionTraspaso.clear();
  CEDEVTRA dialogo(padre);
  dialogo.setWindowTitle(titulo);
  dialogo.txtnum_ope->setText(numero);
  dialogo.txtfec_ope->setText(fecha);
  plataforma::MuestreModal(dialogo);
  return gTraspasoConfirmado;
}
