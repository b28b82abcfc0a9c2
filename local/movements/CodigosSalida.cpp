#include "local/movements/CodigosSalida.h"

// The exit order's words: several codes read otherwise than in the transfer order.
const CodigosRetorno& CodigosSalida() {
  using A = CodigosRetorno::Agrega;
  static const CodigosRetorno tabla(
      {
          {100, "Operación no se encuentra en custodia"},
          {101, "Operación se encuentra en custodia pero no esta en su cuenta"},
          {102, "No existe horario establecido para el proceso y depositante"},
          {103, "Horario ha finalizado, no se puede realizar más movimiento"},
          {104, "La operación no pertenece al depositante especificado"},
          {105, "La operación está en uso exclusivo por otro usuario"},
          {106, "La operación está pendiente pero no es traspaso"},
          {107, "La operación pendiente difiere en el depositante vendedor"},
          {108, "La operación pendiente difiere en el valor del emisor"},
          {109, "La operación pendiente difiere en el avalista"},
          {110, "La operación pendiente difiere en la tasa facial"},
          {111, "La operación pendiente difiere en el precio"},
          {112, "La operación pendiente difiere en la periocidad"},
          {113, "La operación pendiente difiere en la fecha de interes"},
          {114, "La operacion pendiente no tiene saldo a favor"},
          {115, "No se han marcado registros para la operación de compra "},
          {116, "La operación está pendiente pero no es salida"},
          {117, "No se puede realizar salidas de macros, favor verifique"},
          {118, "La operación pendiente difiere en el instrumento, ya que no existe la relación cupón-título: ", A::DosDetalles},
          {119, "Marcó un cupón que no corresponde a ningún título"},
          {120, "El valor facial de la compra es menor al saldo de la operacion pendiente, favor corrija e intente nuevamente"},
          {121, "Operación no se encuentra bloqueada para realizar salida, favor verifique "},
          {123, "La operación pendiente esta cumplida, por lo que no puede utilizarse"},
          {124, "La fuente de la operación pendiente no es bolsa, favor verifique "},
          {125, "La operación de compra y la pendiente difieren en la fecha de emisión, favor verifique "},
          {126, "No se puede dar salida a cupones con la opción de operación completa, favor verifique "},
          {127, "No se puede dar salida a operación completa, existen cupones que pertenecen al vendedor según fecha de intereses, favor verifique "},
          {128, "No se puede dar salida a operación completa, existen registros con tipo de custodia que requiere operación de salida, favor verifique "},
          {129, "No se puede dar salida a operación completa, existen registros con tipo de custodia de garantía, favor verifique "},
          {130, "No se puede dar salida a operación completa, existen registros con dias al vencimiento menor al indicado por el tipo de custodia, favor verifique "},
          {131, "No se puede dar salida a operación completa, el monto de la operación decrementa el saldo pendiente más de lo debido, favor verifique "},
          {132, "No se puede utilizar esta operación para este tipo de salida ya que pertenece a instrumentos del Articulo 22, favor verifique "},
          {300, "En la operación pendiente quedó un saldo de: ", A::Saldo},
      },
      QStringLiteral("Error desconocido "));
  return tabla;
}
