#include "intl/transfers/RecibidosTraspaso.h"

#include <QComboBox>
#include <QLineEdit>

#include "foundation/Funciones_Varias_Campos.h"
#include "foundation/ModUtil_Formatos.h"
#include "foundation/NumeroDecimal.h"
#include "platform/ui/Cuadricula.h"
#include "platform/ui/Mensajes.h"

namespace recibidos_traspaso_cpp {

ModUtil::NumeroDecimal Monto(const QLineEdit& caja) {
  return ModUtil::LeaNumero(Funciones_Varias::TextoNumero(&caja)).value_or(ModUtil::NumeroDecimal());
}

}  // namespace recibidos_traspaso_cpp

void EscribaSaldo(const QLineEdit& facial, const QLineEdit& asignado, QLineEdit& saldo) {
  Funciones_Varias::FijeTextoControl(&saldo,
                                     ModUtil::FormateeConMascara(recibidos_traspaso_cpp::Monto(facial) - recibidos_traspaso_cpp::Monto(asignado), QStringLiteral("0.00")));
}

RecibidosTraspaso::RecibidosTraspaso(std::int32_t traspaso, const char* nombre, const char* titulo,
                                     const char* cuadricula, std::initializer_list<ColumnaDetalle> columnas,
                                     QWidget* padre)
    : DetalleTraspaso(EncabezadoTraspaso::Lea(traspaso), nombre, titulo, cuadricula,
                      {{"buscar", "Iniciar búsqueda"},
                       {"vernover", "VER los datos al moverse en la cuadrícula"},
                       {"detalle", "Detalle de clientes asignados"},
                       {"salir", "Finalizar"}},
                      columnas, padre) {
  pTraspaso = encabezado_.traspaso;
}

void RecibidosTraspaso::manCalculeOtrosValores() {
  coEstado->setCurrentIndex(IndiceEstado(txEstado->text()));
  EscribaSaldo(*txFacial, *txAsignado, *txSaldo);
}

void RecibidosTraspaso::manLleneCamposVisibles() {
  coEstado->setCurrentIndex(IndiceEstado(txEstado->text()));
  LleneOtrosCampos();
}

bool RecibidosTraspaso::BotonPropio(const QString& clave) {
  if (clave != QLatin1String("detalle")) return false;
  if (Cuadricula->FilaActual() < 0) {
    plataforma::MsgBox(QStringLiteral("Debe escoger un registro"));
    return true;
  }
  Pantalla.CambieModo(QStringLiteral("M"));
  Pantalla.CambieModo(QStringLiteral("X"));
  AbraClientes();
  return true;
}
