// The keys around the parts of a purchase passed to other depositants: what was passed, its
// rejection by the receiving depositant and the rejected ones of a broker.
#include <QLineEdit>

#include "foundation/Funciones_Varias.h"
#include "foundation/ModUtil_Literales.h"
#include "foundation/ModUtil_Parametros.h"
#include "foundation/ModUtil_Sesion.h"
#include "intl/assignment/CIPRASICOM.h"
#include "intl/assignment/CIPRASIDEP.h"
#include "picklists/CICDRECHAS.h"
#include "platform/ui/CajaMascara.h"
#include "platform/ui/Cuadricula.h"
#include "platform/ui/Mensajes.h"

void CIPRASICOM::ConsulteTerceros() {
  if (!(Valor(txFacialtercero) > Numero())) {
    plataforma::MsgBox(QStringLiteral("La operación no tiene asignación a terceros"), plataforma::vbExclamation,
                       QStringLiteral("Consulta asignación a terceros"));
    Denominaciones->setFocus();
    return;
  }
  CIPRASIDEP consulta(this);
  consulta.pOperacion = txOperacion;
  consulta.pDepositante = txDepositante;
  consulta.pSucursal = txSucursal;
  consulta.pEmisor = txEmisor;
  consulta.pInstru = txInstru;
  consulta.pSerie = txSerie;
  consulta.pFacial = txFacial;
  consulta.Muestre();
}

void CIPRASICOM::RechaceTercero() {
  Denominaciones->TermineEdicion();
  if (estado_ != QLatin1String("P")) return;
  if (txTipodepositante->text() == QLatin1String("PTO")) {
    plataforma::MsgBox(QStringLiteral("No hay monto asignado a tercero para rechazar"), plataforma::vbOKOnly,
                       QStringLiteral("Imposible procesar rechazo"));
    Denominaciones->setFocus();
    return;
  }
  if (!Funciones_Varias::Pregunte(
          QStringLiteral("Rechazará la asignación realizada por un puesto de bolsa de la operación ") +
              txOperacion->text(),
          QStringLiteral("desea proceder"), QStringLiteral("Rechazo de asignación")))
    return;
  const QString salto = QStringLiteral("\r\n,@");
  ModUtil::EjecuteSql(QStringLiteral("execute custodia..sp_EST_TerceroRechaza\r\n@operacion=") +
                      ModUtil::EncierreEnComillas(txOperacion->text()) + salto + QStringLiteral("depositante=") +
                      ModUtil::EncierreEnComillas(txDepositante->text()) + salto + QStringLiteral("sucursal=") +
                      ModUtil::EncierreEnComillas(txSucursal->text()) + salto + QStringLiteral("proceso='CIPRASCO'") +
                      salto + QStringLiteral("sistema='VORTA'") + salto + QStringLiteral("empresa=") +
                      ModUtil::EncierreEnComillas(ModUtil::DevuelvaParametro("T")) + salto + QStringLiteral("usuario=") +
                      ModUtil::EncierreEnComillas(ModUtil::DevuelvaParametro("U")));
  if (!Funciones_Varias::HayFila()) {
    ModUtil::CanceleResultados();
    plataforma::MsgBox(QStringLiteral("Imposible el rechazo de la asignación a terceros, informar a MARBO/KTL"));
    return;
  }
  const QString estado = Funciones_Varias::DevuelvaColumna(1).trimmed();
  const QString mensaje = Funciones_Varias::DevuelvaColumna(2);
  ModUtil::CanceleResultados();
  if (estado != QLatin1String("0")) {
    plataforma::MsgBox(mensaje);
    return;
  }
  plataforma::MsgBox(QStringLiteral("La asignación ha sido rechazada"));
  LimpieOperacion(false);
}

void CIPRASICOM::ConsulteRechazadas() { CICDRECHAS::Abra(txDepositante, txSucursal, this); }
