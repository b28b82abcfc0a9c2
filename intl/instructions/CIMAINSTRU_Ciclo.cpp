// The life-cycle keys: authorise and annul one instruction at a time under a second user,
// send and close the selection as one batch that the server applies whole or not at all.
#include <QLineEdit>

#include "foundation/Funciones_Varias.h"
#include "foundation/Funciones_Varias_Nombres.h"
#include "foundation/ModUtil_Literales.h"
#include "foundation/ModUtil_Parametros.h"
#include "foundation/ModUtil_Sesion.h"
#include "foundation/ModUtil_Transacciones.h"
#include "foundation/ObjetoGeneral.h"
#include "intl/instructions/CIMAINSTRU.h"
#include "intl/instructions/CIPRASTI.h"
#include "platform/ui/Cuadricula.h"
#include "platform/ui/Mensajes.h"
#include "shell/GeUsuMan.h"
#include "shell/GlobalesConsola.h"

namespace cimainstru_ciclo_cpp {

const QString kSalto = QStringLiteral("\r\n");
constexpr int kColumnaEstado = 5;
constexpr int kColumnaTiquete = 6;

bool EsBolsa() { return ModUtil::DevuelvaParametro("i") == QLatin1String("BOLSA"); }

// The state as the server holds it now; empty when the instruction is gone.
QString EstadoActual(const QString& numero) {
  ModUtil::EjecuteSql(QStringLiteral("select estado from custodia..INT_INSTRUCCION where instruccion=") + numero);
  return Funciones_Varias::HayFila() ? Funciones_Varias::DevuelvaColumna(1).trimmed() : QString();
}

// The number read from the grid goes bare into the statements: only a whole number goes.
bool NumeroValido(const QString& numero) {
  if (!ModUtil::EnteroSql(numero).isEmpty()) return true;
  plataforma::MsgBox(QStringLiteral("Instrucción ") + numero + QStringLiteral(" no tiene un número válido"));
  return false;
}

bool HaySeleccion(const plataforma::Cuadricula& g) {
  if (g.CantidadSeleccionadas() > 0) return true;
  plataforma::MsgBox(QStringLiteral("No hay registros seleccionados"));
  return false;
}

}  // namespace cimainstru_ciclo_cpp

QString CIMAINSTRU::NumeroEnFila(int fila) const { return Instrucciones->Texto(fila, 0).trimmed(); }

// The row becomes the current one and its record is read and shown; false when it could not be.
bool CIMAINSTRU::LeaFila(int fila) {
  CAMPOS.Fila_actual = fila;
  return CAMPOS.MuestreRegistro(true, false);
}

// The refusal of one row by its state, empty when it may go on.
namespace cimainstru_ciclo_cpp {
QString Rechazo(bool anular, const QString& n, const QString& estado) {
  if (!anular && estado != QLatin1String("I"))
    return QStringLiteral("Instrucción ") + n + QStringLiteral(" debe estar INCLUÍDA para ser autorizada");
  if (!anular) return {};
  if (cimainstru_ciclo_cpp::EsBolsa())
    return estado == QLatin1String("C") ? QStringLiteral("Instrucción ") + n + QStringLiteral(" está CERRADA, no puede ser anulada")
                                        : QString();
  if (estado != QLatin1String("A") && estado != QLatin1String("I"))
    return QStringLiteral("Instrucción ") + n + QStringLiteral(" pasó a un estado que no puede ser anulada.");
  return {};
}
}  // namespace cimainstru_ciclo_cpp

// Who authorises this row: the user himself at the exchange or with a signing profile, else a
// second user; declining keeps the one identified for an earlier row.
bool CIMAINSTRU::Autorizante(bool anular, ObjetoGeneral& quien) {
  const QString usuario = ModUtil::DevuelvaParametro("u");
  if (cimainstru_ciclo_cpp::EsBolsa() || Funciones_Varias::ConsultePerfil(usuario, gSiglaEmpresa) == QLatin1String("FIRMA")) {
    quien.hilera = usuario;
  } else if (Funciones_Varias::Pregunte(
                 QStringLiteral("Un usuario autorizado deberá identificarse a continuación"),
                 QStringLiteral("Desea solicitar autorización"),
                 (anular ? QStringLiteral("Anulación") : QStringLiteral("Autorización")) +
                     QStringLiteral(" de instrucciones"))) {
    quien = ObjetoGeneral{};
    GeUsuMan dialogo(QStringLiteral("VORTA"), this);
    dialogo.Autorizado = &quien;
    dialogo.Ejecute();
  }
  return !Funciones_Varias::EsVacio(quien.hilera);
}

void CIMAINSTRU::AnuleOAutorice(bool anular) {
  const ModUtil::FinAutorizacion finDelActo;  // the authorising user counts for this act alone
  if (anular && plataforma::MsgBox(QStringLiteral("¿Está seguro de anular la(s) instruccion(es) seleccionada(s)?"),
                                   plataforma::vbYesNo + plataforma::vbQuestion + plataforma::vbDefaultButton2) !=
                    plataforma::vbYes)
    return;
  CAMPOS.CambieModo(QStringLiteral("X"));
  const bool hubo = Instrucciones->CantidadSeleccionadas() > 0;
  ObjetoGeneral quien;
  for (const int fila : Instrucciones->FilasSeleccionadas()) {
    const QString n = NumeroEnFila(fila);
    if (!cimainstru_ciclo_cpp::NumeroValido(n)) {
      Instrucciones->DeseleccioneFilas(fila, fila);
      continue;
    }
    const QString estado = cimainstru_ciclo_cpp::EstadoActual(n);
    if (estado.isEmpty()) {
      plataforma::MsgBox(QStringLiteral("Instrucción ") + n + QStringLiteral(" ya no está registrada"));
      continue;
    }
    if (const QString rechazo = cimainstru_ciclo_cpp::Rechazo(anular, n, estado); !rechazo.isEmpty()) {
      plataforma::MsgBox(rechazo);
      Instrucciones->DeseleccioneFilas(fila, fila);
      continue;
    }
    if (!Autorizante(anular, quien)) continue;
    ModUtil::EjecuteSql(QStringLiteral("custodia..sp_INT_") +
                        (anular ? QStringLiteral("Anula") : QStringLiteral("Autoriza")) +
                        QStringLiteral("Instruccion @llamada='e', @instruccion=") + n + cimainstru_ciclo_cpp::kSalto +
                        QStringLiteral(",@usuario=") + ModUtil::EncierreEnComillas(quien.hilera) + cimainstru_ciclo_cpp::kSalto +
                        QStringLiteral(",@sistema='VORTA'") + cimainstru_ciclo_cpp::kSalto + QStringLiteral(",@proceso='CIMAINST'") +
                        cimainstru_ciclo_cpp::kSalto + QStringLiteral(",@empresa=") + ModUtil::EncierreEnComillas(gSiglaEmpresa) + cimainstru_ciclo_cpp::kSalto);
    if (!Funciones_Varias::HayFila()) {
      plataforma::MsgBox(QStringLiteral("La base de datos impidió la ") +
                         (anular ? QStringLiteral("anulación") : QStringLiteral("autorización")) +
                         QStringLiteral(" de la instrucción [") + n + QStringLiteral("], el proceso se cancelará"));
      break;
    }
    if (Funciones_Varias::DevuelvaColumna(1).trimmed() != QLatin1String("0")) continue;
    Instrucciones->DeseleccioneFilas(fila, fila);
    LeaFila(fila);
    Instrucciones->FijeTexto(fila, cimainstru_ciclo_cpp::kColumnaEstado, anular ? QStringLiteral("N") : QStringLiteral("A"));
  }
  if (!hubo) plataforma::MsgBox(QStringLiteral("No hay registros seleccionados"));
  CAMPOS.CambieModo(QStringLiteral("X"));
}

// Only the rows read in state A go, each with the ticket typed for it; nothing goes when the
// tickets are not confirmed.
void CIMAINSTRU::Envie() {
  CAMPOS.CambieModo(QStringLiteral("X"));
  if (!cimainstru_ciclo_cpp::HaySeleccion(*Instrucciones)) return;
  CIPRASTI tiquetes(this);
  tiquetes.Detalle->Limpie();
  for (const int fila : Instrucciones->FilasSeleccionadas()) {
    const QString n = NumeroEnFila(fila);
    if (!LeaFila(fila)) {
      Instrucciones->DeseleccioneFilas(fila, fila);
    } else if (txEstado->text().trimmed() != QLatin1String("A")) {
      plataforma::MsgBox(QStringLiteral("Instrucción ") + n +
                         QStringLiteral(" no está en estado AUTORIZADA, no puede ser enviada"));
      Instrucciones->DeseleccioneFilas(fila, fila);
    } else {
      tiquetes.Detalle->AgregueFila({n, txNem_dep->text(), txFecha_est_cierre->text(), txCod_instruccion->text(),
                                     txCod_custodio->text(), QString(), QString::number(fila)});
    }
  }
  bool continuar = false;
  if (tiquetes.Detalle->CantidadFilas() > 0) {
    tiquetes.INSTRUCCIONES = Instrucciones;
    tiquetes.Muestre();
    continuar = tiquetes.Continuar;
    tiquetes.INSTRUCCIONES = nullptr;
  }
  if (continuar && Instrucciones->CantidadSeleccionadas() > 0) ApliqueLote(QStringLiteral("enviar"));
}

// Only the rows read in state E go; the others are boxed and deselected.
void CIMAINSTRU::Cierre() {
  CAMPOS.CambieModo(QStringLiteral("X"));
  if (!cimainstru_ciclo_cpp::HaySeleccion(*Instrucciones)) return;
  for (const int fila : Instrucciones->FilasSeleccionadas()) {
    const QString n = NumeroEnFila(fila);
    if (!LeaFila(fila)) {
      plataforma::MsgBox(QStringLiteral("Instrucción ") + n + QStringLiteral(" ya no está registrada"));
      Instrucciones->DeseleccioneFilas(fila, fila);
    } else if (txEstado->text().trimmed() != QLatin1String("E")) {
      plataforma::MsgBox(QStringLiteral("Instrucción ") + n + QStringLiteral(" no está en estado ENVIADA, no puede ser cerrada"));
      Instrucciones->DeseleccioneFilas(fila, fila);
    }
  }
  if (Instrucciones->CantidadSeleccionadas() == 0) return;
  ApliqueLote(QStringLiteral("cerrar"));
  CAMPOS.RefresqueCuadricula(CAMPOS.Sql_ultima);
}

// The selection registered under a fresh key, applied, and the key's rows always removed. The
// letter is echoed only when the call went well and the state read back moved.
void CIMAINSTRU::ApliqueLote(const QString& clave) {
  ModUtil::EjecuteSql(QStringLiteral("execute custodia..sp_INT_ProximaLLaveInstrTmp"));
  if (!Funciones_Varias::HayFila()) return;
  const long long llave = Funciones_Varias::DevuelvaColumna(1).trimmed().toLongLong();
  if (llave < 1) return;
  const QString k = QString::number(llave);
  const QString letra = clave.left(1).toUpper();
  const QString usuario = ModUtil::EncierreEnComillas(ModUtil::DevuelvaParametro("u"));
  const std::vector<int> filas = Instrucciones->FilasSeleccionadas();
  bool registradas = true;
  for (const int fila : filas) {
    const QString n = NumeroEnFila(fila);
    if (!cimainstru_ciclo_cpp::NumeroValido(n)) {
      registradas = false;
      break;
    }
    ModUtil::EjecuteSql(QStringLiteral("execute custodia..sp_alta_INT_INSTRUCCION_TMP @instruccion=") + n +
                        QStringLiteral(",@usuario=") + usuario + QStringLiteral(",@accion=") +
                        ModUtil::EncierreEnComillas(letra) + QStringLiteral(",@llave=") + k +
                        QStringLiteral(",@tiquete=") +
                        ModUtil::EncierreEnComillas(Instrucciones->Texto(fila, cimainstru_ciclo_cpp::kColumnaTiquete)));
    if (!Funciones_Varias::HayFila()) {
      plataforma::MsgBox(QStringLiteral("La base de datos impidió la acción de ") + clave.toUpper() +
                         QStringLiteral(" para la instrucción [") + n + QStringLiteral("], el proceso se cancelará"));
      registradas = false;
      break;
    }
    if (Funciones_Varias::DevuelvaColumna(1).trimmed() != QLatin1String("0")) {
      registradas = false;
      break;
    }
  }
  if (registradas) {
    const bool bien = ModUtil::EjecuteSqlVerificado(
        QStringLiteral("execute custodia..sp_INT_AplicaAccionInstru") + cimainstru_ciclo_cpp::kSalto + QStringLiteral(" @llave=") + k +
        cimainstru_ciclo_cpp::kSalto + QStringLiteral(",@usuario=") + usuario + cimainstru_ciclo_cpp::kSalto + QStringLiteral(",@sistema='VORTA'") + cimainstru_ciclo_cpp::kSalto +
        QStringLiteral(",@proceso='CIMAINST'") + cimainstru_ciclo_cpp::kSalto + QStringLiteral(",@empresa=") +
        ModUtil::EncierreEnComillas(gSiglaEmpresa) + cimainstru_ciclo_cpp::kSalto);
    if (bien && !Funciones_Varias::HayFila())
      for (const int fila : filas)
        if (cimainstru_ciclo_cpp::EstadoActual(NumeroEnFila(fila)) == letra) {
          Instrucciones->DeseleccioneFilas(fila, fila);
          Instrucciones->FijeTexto(fila, cimainstru_ciclo_cpp::kColumnaEstado, letra);
        }
  }
  ModUtil::EjecuteSql(QStringLiteral("delete INT_INSTRUCCION_TMP where llave=") + k);
}
