#include "picklists/CICDDISREG.h"

#include "foundation/ModUtil_Literales.h"

CICDDISREG::CICDDISREG(QWidget* padre)
    : FormaProcedimiento("CICDDISREG", "Operaciones disponibles para la venta", "Operaciones",
                         {{"escoger", "Escoger el registro"}, {"salir", "Finalizar"}},
                         {{"Operación"}, {"Cliente"}, {"Fecha op"}, {"Vencimiento"}, {"Saldo", "#,##0.00"},
                          {"Instrumento"}, {"Pendiente"}},
                         padre) {}

void CICDDISREG::Cargue() {
  AgregueFilas(QStringLiteral("execute custodia..sp_INT_OpCandidatasVenta\r\n @fuente=1\r\n,@venta=") +
                   ModUtil::EncierreEnComillas(pVenta) + QStringLiteral("\r\n,@depositante=") +
                   ModUtil::EncierreEnComillas(pDepositante) + QStringLiteral("\r\n,@sucursal=") +
                   ModUtil::EncierreEnComillas(pSucursal),
               [](int columna, const QString& valor) { return columna == 7 ? NoSi(valor) : valor; });
}

void CICDDISREG::ProceseOpcion(const QString& clave) {
  const int fila = FilaActual();
  if (clave != QLatin1String("escoger") || fila < 0) {
    reject();
    return;
  }
  pOperacion.FijeTexto(Columna(fila, 1));
  accept();
}
