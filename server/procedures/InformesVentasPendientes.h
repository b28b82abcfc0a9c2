// The international custody reports on the local-market sales still pending: the pending
// operations by currency and settlement date (sp_INT_InfOperacionesPend) and the sales pending
// assignment by seller and settlement currency (sp_INT_InformeVenPen).
#pragma once

namespace procedimientos {

void RegistreInformesVentasPendientes();

}  // namespace procedimientos
