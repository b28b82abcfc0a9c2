// The direct-transfer screen's toolbar: the settlement gate, the save checks, the detail and
// one-client openers, and the two loops over the selected transfers (annul or return, close or
// accept), each transfer read again just before it is changed and saved through the engine.
#include <QComboBox>
#include <QPointer>
#include <QLineEdit>
#include <QProgressBar>

#include "foundation/ModUtil_Sesion.h"
#include "foundation/Funciones_Varias.h"
#include "foundation/Funciones_Varias_Controles.h"
#include "foundation/Funciones_Varias_Dialogos.h"
#include "foundation/Funciones_Varias_Nombres.h"
#include "foundation/Int_Funciones.h"
#include "foundation/ModUtil_Parametros.h"
#include "foundation/ObjetoGeneral.h"
#include "foundation/CERUTINA.h"
#include "intl/transfers/CIMADETR.h"
#include "intl/transfers/CIMADTRE.h"
#include "intl/transfers/CIINTRDI.h"
#include "intl/transfers/CIMADETT.h"
#include "intl/transfers/CIMADTRR.h"
#include "intl/transfers/CIMATRADIR.h"
#include "intl/transfers/CIPRASUC.h"
#include "intl/transfers/EstadoTraspaso.h"
#include "platform/ui/Cuadricula.h"
#include "platform/ui/EjecutorModal.h"
#include "platform/ui/Mensajes.h"
#include "shell/GeUsuMan.h"

namespace cimatradir_barra_cpp {

const QString kDetalleNoEscogido = QStringLiteral("No hay ningún registro escogido para ver el detalle");

bool EsOrigenDeOperaciones(const QString& origen) {
  return origen == QLatin1String("INT") || origen == QLatin1String("AES") || origen == QLatin1String("FCE");
}

}  // namespace cimatradir_barra_cpp

void CIMATRADIR::ProceseBoton(const QString& boton) {
  const QString clave = boton.trimmed().toLower();
  if (clave != QLatin1String("salir") && Funciones_Varias::ConsulteEstadoLiquidacion()) {
    Funciones_Varias::AviseLiquidacionEnCurso();
    return;
  }
  if (clave == QLatin1String("grabar") && !RevisionGrabar()) return;
  if (clave == QLatin1String("uno")) return Uno();
  if (clave == QLatin1String("detalle")) return Detalle();
  if (clave == QLatin1String("borrar")) return Anule();
  if (clave == QLatin1String("aplicar")) return Aplique();
  if (clave == QLatin1String("imprimir")) return Imprima();
  if (clave == QLatin1String("buscar")) {
    if (coEstado->currentIndex() >= 0) txEstado->setText(LetraEstado(*coEstado));
    if (coOrigen->currentIndex() >= 0) txOrigen->setText(QStringLiteral("INTREGAESFCE").mid(3 * coOrigen->currentIndex(), 3));
  }
  Pantalla.Menu(clave);
  if (clave == QLatin1String("salir")) return;
  if (clave == QLatin1String("agregar")) coOrigen->setCurrentIndex(-1);
  MuestreMotivo();
}

// The click's own checks of a save; the saves inside the loops skip them.
bool CIMATRADIR::RevisionGrabar() {
  if (coOrigen->currentIndex() == 0) {
    plataforma::MsgBox(QStringLiteral("No se permite realizar traspasos directos de custodia internacional, "
                                      "este proceso se debe realizar por instrucciones"),
                       plataforma::vbCritical);
    coOrigen->setCurrentIndex(-1);
    return false;
  }
  if (coMotivo->currentIndex() < 1) {
    plataforma::MsgBox(QStringLiteral("Debe indicar el motivo del traspaso"), plataforma::vbCritical);
    coMotivo->setFocus();
    return false;
  }
  return true;
}

bool CIMATRADIR::HayFilaEscogida() {
  if (Traspasos->FilaActual() >= 0) return true;
  plataforma::MsgBox(cimatradir_barra_cpp::kDetalleNoEscogido);
  return false;
}

// The record of the current row, read again and shown in browse mode.
void CIMATRADIR::LeaFilaActual() {
  Pantalla.CambieModo(QStringLiteral("M"));
  Pantalla.CambieModo(QStringLiteral("X"));
}

void CIMATRADIR::Uno() {
  if (!HayFilaEscogida()) return;
  LeaFilaActual();
  if (txEstado->text() != QLatin1String("C")) {
    plataforma::MsgBox(QStringLiteral("Solo puede aplicar esta opción a un traspaso CERRADO"));
    return;
  }
  CIPRASUC dialogo(this);
  dialogo.pTraspaso = txTraspaso->text().trimmed().toInt();
  dialogo.pTipo = 0;
  dialogo.Cargue();
  plataforma::MuestreModal(dialogo);
}

void CIMATRADIR::Detalle() {
  if (!HayFilaEscogida()) return;
  LeaFilaActual();
  if (txEstado->text() == QLatin1String("N")) {
    plataforma::MsgBox(QStringLiteral("Traspaso anulado, imposible ver detalle"));
    return;
  }
  QString lado = DeterminePosicion();
  const bool mismo = txDep_rec->text().trimmed() == txDep_ent->text().trimmed() &&
                     txSuc_rec->text().trimmed() == txSuc_ent->text().trimmed();
  if (mismo || lado == QLatin1String("BOL")) {
    const int opcion = Funciones_Varias::EscojaOpcion(QStringLiteral("Valores a traspasar;Valores a recibir;"),
                                                      QStringLiteral("Escoja el detalle a visualizar"), 1);
    lado = QStringLiteral("XXXENTREC").mid(3 * opcion, 3);
  }
  const std::int32_t numero = txTraspaso->text().trimmed().toInt();
  const bool operaciones = cimatradir_barra_cpp::EsOrigenDeOperaciones(txOrigen->text());
  if (lado == QLatin1String("ENT")) {
    if (operaciones) {
      CIMADETR detalle(numero, this);
      plataforma::MuestreModal(detalle);
    } else {
      CIMADTRE detalle(numero, this);
      plataforma::MuestreModal(detalle);
    }
  } else if (lado == QLatin1String("REC")) {
    if (operaciones) {
      CIMADETT detalle(numero, this);
      plataforma::MuestreModal(detalle);
    } else {
      CIMADTRR detalle(numero, this);
      plataforma::MuestreModal(detalle);
    }
  }
}

// One report window for every transfer screen, shown again when already open.
void CIMATRADIR::Imprima() {
  static QPointer<CIINTRDI> informe;
  if (informe && !informe->isVisible()) delete informe;  // closed: a new one for the user logged in now
  if (!informe) {
    informe = new CIINTRDI;
    informe->setAttribute(Qt::WA_DeleteOnClose);
  }
  informe->show();
  informe->raise();
}

void CIMATRADIR::Grabe() {
  if (QAction* grabar = BarraMenu->Boton(Funciones_Varias::IndiceBoton(BarraMenu, QStringLiteral("grabar"))))
    Pantalla.Menu(grabar->objectName());
}

// Every row visited is unselected, whatever became of it, so that the loop ends.
void CIMATRADIR::RecorraSeleccionadas(const std::function<void()>& accion) {
  Pantalla.CambieModo(QStringLiteral("X"));
  const int total = Traspasos->CantidadSeleccionadas();
  int hechos = 0;
  Avance->setValue(0);
  Avance->show();
  for (int fila = Traspasos->SiguienteSeleccionada(-1); fila >= 0; fila = Traspasos->SiguienteSeleccionada(-1)) {
    const std::uint64_t identidad = Traspasos->IdentidadFila(fila);
    Traspasos->FijeFilaActual(fila);
    Pantalla.CambieModo(QStringLiteral("M"));
    if (Pantalla.modo == QLatin1String("M")) accion();
    const int ahora = Traspasos->FilaDeIdentidad(identidad);
    if (ahora >= 0) Traspasos->DeseleccioneFilas(ahora, ahora);
    Avance->setValue(++hechos * 100 / total);
  }
  Avance->hide();
  Pantalla.CambieModo(QStringLiteral("X"));
}

void CIMATRADIR::Anule() {
  if (Traspasos->CantidadSeleccionadas() == 0) {
    plataforma::MsgBox(QStringLiteral("Debe escoger uno o más traspasos a anular o devolver"));
    return;
  }
  if (!Funciones_Varias::Pregunte(
          QStringLiteral("Anulará o devolverá todos los traspasos a los que tenga acceso de los seleccionados"),
          QStringLiteral("desea proceder"), QStringLiteral("Anulación/devolución de traspasos")))
    return;
  RecorraSeleccionadas([this] {
    const QString estado = txEstado->text();
    if (estado != QLatin1String("I") && estado != QLatin1String("C")) {
      plataforma::MsgBox(QStringLiteral("No puede anular o devolver traspaso ") + txTraspaso->text() +
                         QStringLiteral(" pues no está en modo INCLUÍDO ni CERRADO"));
      return;
    }
    txFecha_anulacion->setText(Int_Funciones::DevuelvaFechaTrabajo());
    txEstado->setText(estado == QLatin1String("I") ? QStringLiteral("N") : QStringLiteral("I"));
    if (estado == QLatin1String("I")) txUsuario_anula->setText(ModUtil::DevuelvaParametro("u"));
    Grabe();
  });
}

void CIMATRADIR::Aplique() {
  const ModUtil::FinAutorizacion finDelActo;  // the authorising user counts for this act alone
  if (Traspasos->CantidadSeleccionadas() == 0) {
    plataforma::MsgBox(QStringLiteral("Debe escoger uno o más traspasos a aplicar"));
    return;
  }
  if (!EsBolsa() && coOrigen->currentIndex() < 0) return;
  if (!Funciones_Varias::Pregunte(QStringLiteral("Cerrará todos los traspasos salientes y aceptará los entrantes "
                                                 "(a los que tenga acceso de los seleccionados)"),
                                  QStringLiteral("desea proceder"), QStringLiteral("Aplicación de traspasos")))
    return;
  ObjetoGeneral autorizado;
  GeUsuMan autoriza(QStringLiteral("VORTA"), this);
  autoriza.Autorizado = &autorizado;
  autoriza.Ejecute();
  if (Funciones_Varias::EsVacio(autorizado.hilera)) {
    plataforma::MsgBox(QStringLiteral("No puede realizar el proceso solicitado sin una clave, favor verifique"),
                       plataforma::vbQuestion, gNombreEmpresa);
    return;
  }
  RecorraSeleccionadas([this] {
    const QString estado = txEstado->text();
    const auto propio = [this](const QLineEdit* dep, const QLineEdit* suc) {
      return EsBolsa() || (dep->text().trimmed() == empresa_.trimmed() && suc->text().trimmed() == sucursal_.trimmed());
    };
    if (estado == QLatin1String("I")) {
      if (!propio(txDep_ent, txSuc_ent)) return;
      txEstado->setText(QStringLiteral("C"));
      coEstado->setCurrentIndex(IndiceEstado(QStringLiteral("C")));
      Grabe();
    } else if (estado == QLatin1String("C")) {
      if (!propio(txDep_rec, txSuc_rec)) return;
      txEstado->setText(QStringLiteral("A"));
      coEstado->setCurrentIndex(IndiceEstado(QStringLiteral("A")));
      txFecha_recibo->setText(Int_Funciones::DevuelvaFechaTrabajo());
      txUsuario_recibe->setText(ModUtil::DevuelvaParametro("u"));
      Grabe();
    } else {
      plataforma::MsgBox(QStringLiteral("El traspaso ") + txTraspaso->text() +
                         QStringLiteral(" no puede ser procesado, su estado no lo permite"));
    }
  });
}
