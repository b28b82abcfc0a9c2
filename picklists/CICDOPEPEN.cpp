#include "picklists/CICDOPEPEN.h"

#include "foundation/Funciones_Varias.h"
#include "foundation/ModUtil_Literales.h"
#include "foundation/ObjetoGeneral.h"
#include "platform/ui/Mensajes.h"

CICDOPEPEN::CICDOPEPEN(QWidget* padre)
    : FormaProcedimiento("CICDOPEPEN", "Consulta de operaciones pendientes", "Operaciones",
                         {{"escoger", "Escoger el registro"}, {"salir", "Finalizar"}},
                         {{"Depositante"}, {"Sucursal"}, {"Operación"}, {"Fecha op"}, {"Vencimiento"},
                          {"Saldo", "#,##0.00"}, {"Emisión"}, {"Instrumento"}, {"Mercado"}, {"Tipo"}},
                         padre) {}

void CICDOPEPEN::Cargue() {
  if (pEscogio) pEscogio->hilera = QStringLiteral("NO");
  setWindowTitle(windowTitle() + (pTipo == QLatin1String("V") ? QStringLiteral(" [V E N T A S]")
                                                              : QStringLiteral(" [C O M P R A S]")));
  AgregueFilas(Llamada());
}

// Without a depositant, the pending operations of every depositant.
QString CICDOPEPEN::Llamada() const {
  const QString tipo = ModUtil::EncierreEnComillas(pTipo);
  if (Funciones_Varias::EsVacio(pDepositante.Texto())) return QStringLiteral("exec sp_EST_getpendientes NULL, NULL, ") + tipo;
  return QStringLiteral("exec sp_EST_getpendientes ") + ModUtil::EncierreEnComillas(pDepositante.Texto()) +
         QLatin1Char(',') + ModUtil::EncierreEnComillas(pSucursal.Texto()) + QLatin1Char(',') + tipo;
}

void CICDOPEPEN::ProceseOpcion(const QString& clave) {
  if (clave == QLatin1String("escoger")) {
    Escoja();
    return;
  }
  reject();
}

// An empty grid has no row to hand back: the form stays, as its sibling pickers do.
void CICDOPEPEN::Escoja() {
  const int fila = FilaActual();
  if (fila < 0) {
    plataforma::MsgBox(QStringLiteral("No ha escogido ningún registro"));
    return;
  }
  pDepositante.FijeTexto(Columna(fila, 1));
  pSucursal.FijeTexto(Columna(fila, 2));
  pOperacion.FijeTexto(Columna(fila, 3));
  if (pEscogio) pEscogio->hilera = QStringLiteral("SI");
  accept();
}
