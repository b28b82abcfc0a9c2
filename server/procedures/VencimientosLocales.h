// The daily report of the local maturities the daily maturity process prepared: by custody
// place and levels (sp_CUST_reporte_vencimientos), the repurchases (sp_CUST_ReporteVencRecompras)
// and by depositant, date and ISIN (sp_CUST_reporte_venc_isin), read from marbo..CEVENDIA.
#pragma once

namespace procedimientos {

void RegistreVencimientosLocales();

}  // namespace procedimientos
