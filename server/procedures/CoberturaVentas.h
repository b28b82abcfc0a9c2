// The procedures behind covering local-market sales with the sellers' holdings (whole
// positions or titles of an original operation), the sales of repurchase positions and the
// reversal of distributed maturities. Refusals of the booking procedures answer a row and raise a
// message; the others answer their code and message columns.
#pragma once

namespace procedimientos {

void RegistreCoberturaVentas();

}  // namespace procedimientos
