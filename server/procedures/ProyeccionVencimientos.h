// The procedures of the maturity projection: the international payments due in a range
// (custodia..sp_INT_InformeProyeccionVencim) and today's local holdings that mature in one:
// between dates for a participant (marbo..sp_CUST_reporte_venci_rangos and its comma file
// sp_CUST_RepVenciRangosASCII), weekly (sp_CUST_vencimiento_semanal) and its summary
// (sp_CUST_resumen_venc_semanal).
#pragma once

namespace procedimientos {

void RegistreProyeccionVencimientos();

}  // namespace procedimientos
