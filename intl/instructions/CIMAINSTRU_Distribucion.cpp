// The buttons "Distribución entre clientes": the purchase or sale dialog over the screen's own
// client lines, once the instruction says whose, where and how much.
#include <QComboBox>
#include <QLineEdit>

#include "foundation/Funciones_Varias_Campos.h"
#include "foundation/Funciones_Varias_Controles.h"
#include "foundation/Funciones_Varias_Textos.h"
#include "foundation/NumeroDecimal.h"
#include "intl/instructions/CIMAINSTRU.h"
#include "intl/instructions/CIPRASIICO.h"
#include "intl/instructions/CIPRASIIVE.h"
#include "platform/ui/CajaMascara.h"
#include "platform/ui/Mensajes.h"

namespace cimainstru_distribucion_cpp {

ModUtil::NumeroDecimal Valor(const plataforma::CajaMascara* caja) {
  return ModUtil::LeaNumeroInicial(Funciones_Varias::TextoNumero(caja));
}

// The box and the focus; always false.
bool Rehuse(const char* mensaje, QWidget* foco) {
  plataforma::MsgBox(QString::fromUtf8(mensaje));
  Funciones_Varias::EnfoqueSiPuede(foco);
  return false;
}

// What both dialogs take alike.
template <class Dialogo>
void Prepare(Dialogo& d, const ModUtil::NumeroDecimal& facial, const QLineEdit* depositante,
             const QLineEdit* sucursal, bool puede) {
  d.pFacial = facial;
  d.pDepositante = depositante->text();
  d.pSucursal = sucursal->text();
  d.pPuedeModificar = puede;
}

}  // namespace cimainstru_distribucion_cpp

bool CIMAINSTRU::ListoParaDistribuir(bool venta) {
  const Ficha& f = venta ? VEN : COM;
  if (txCod_custodio->text().trimmed().isEmpty() || txNum_cuenta->text().trimmed().isEmpty())
    return cimainstru_distribucion_cpp::Rehuse(venta ? "Debe indicar código de custodio y cuenta antes de detallar la instrucción de venta"
                        : "Debe indicar código de custodio y cuenta antes de detallar la instrucción de compra",
                  coCod_custodio);
  if (venta && txFecha_est_cierre->text().trimmed().isEmpty())
    return cimainstru_distribucion_cpp::Rehuse("Debe definir primero la fecha de cierre de la instrucción de venta", txFecha_est_cierre);
  if (cimainstru_distribucion_cpp::Valor(f.Facial) <= ModUtil::NumeroDecimal()) return cimainstru_distribucion_cpp::Rehuse("Debe definir primero el valor nominal", f.Facial);
  return true;
}

void CIMAINSTRU::AbraDistribucion() {
  if (!CAMPOS.I_o_M()) {
    plataforma::MsgBox(QStringLiteral("Opción no disponible"));
    return;
  }
  if (txNem_dep->text().trimmed().isEmpty() || txNem_suc->text().trimmed().isEmpty()) {
    cimainstru_distribucion_cpp::Rehuse("Debe indicar código de depositante antes de detallar la instrucción", coDepositante);
    return;
  }
  const QString tipo = TipoInstruccion.right(2);
  const bool compra = tipo == QLatin1String("41") || tipo == QLatin1String("4F");
  const bool venta = tipo == QLatin1String("51") || tipo == QLatin1String("5F");
  if ((!compra && !venta) || !ListoParaDistribuir(venta)) return;
  const bool puede = CAMPOS.modo == QLatin1String("I") ||
                     (CAMPOS.modo == QLatin1String("M") && txEstado->text().trimmed() == QLatin1String("I"));
  if (compra) {
    CIPRASIICO dialogo(this);
    cimainstru_distribucion_cpp::Prepare(dialogo, cimainstru_distribucion_cpp::Valor(COM.Facial), txNem_dep, txNem_suc, puede);
    dialogo.DetalleClientes = &Clientes;
    dialogo.Muestre();
    return;
  }
  CIPRASIIVE dialogo(this);
  cimainstru_distribucion_cpp::Prepare(dialogo, cimainstru_distribucion_cpp::Valor(VEN.Facial), txNem_dep, txNem_suc, puede);
  dialogo.DetalleOperaciones = &Clientes;
  dialogo.pEmisor = txNem_emi->text();
  dialogo.pInstrumento = txNem_ins->text();
  dialogo.pSerie = txCod_emi->text();
  dialogo.pCustodio = txCod_custodio->text().trimmed().toInt();
  dialogo.pCtaCustodio = txNum_cuenta->text();
  dialogo.pFecha = txFecha_est_cierre->text();
  dialogo.pInstruccion = CAMPOS.modo == QLatin1String("I") ? 0 : txInstruccion->text().trimmed().toInt();
  dialogo.Muestre();
}
