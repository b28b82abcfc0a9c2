// The portfolio of international custody at a cut-off date (custodia..sp_INT_InformeCarteraDep):
// the standardised custody report operation by operation, its comma file and its certification
// workbook, and the summary by currency, custodian and ISIN of the custody at ISIN level.
#pragma once

namespace procedimientos {

void RegistreCarteraEstandarizada();

}  // namespace procedimientos
