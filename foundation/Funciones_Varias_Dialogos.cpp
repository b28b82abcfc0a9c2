#include "foundation/Funciones_Varias_Dialogos.h"

#include "foundation/CIUTESCO.h"
#include "foundation/CIUTVIAT.h"
#include "foundation/NumeroDeOperacion.h"
#include "foundation/ObjetoGeneral.h"

namespace Funciones_Varias {

void MuestreArchivo(const QString& nombreArchivo, const QString& titulo) {
  CIUTVIAT visor;
  visor.pNombreArchivo = nombreArchivo;
  visor.pTitulo = titulo;
  visor.Muestre();
}

int EscojaOpcion(const QString& opciones, const QString& titulo, int porOmision) {
  ObjetoGeneral opcion;
  CIUTESCO selector;
  selector.Opcion = &opcion;
  selector.HileraOpciones = opciones;
  selector.PorOmision = porOmision;
  selector.setWindowTitle(titulo);
  selector.Muestre();
  return opcion.Text.trimmed().toInt();
}

QVariant PidaNumeroOperacion() {
  ObjetoGeneral operacion;
  NumeroDeOperacion dialogo;
  dialogo.pOperacion = &operacion;
  dialogo.Muestre();
  return operacion.Text.trimmed().isEmpty() ? QVariant() : QVariant(operacion.Text);
}

}  // namespace Funciones_Varias
