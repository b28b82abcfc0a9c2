// The billing detail of international custody: the invoices of a period with their charges by
// type (sp_INT_InformeFactura), and the movements (sp_INT_movimientos_factura) and prior
// deliveries (sp_INT_previas_factura) billed to a depositant.
#pragma once

namespace procedimientos {

void RegistreInformesFacturacion();

}  // namespace procedimientos
