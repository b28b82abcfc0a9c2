// The local custody queries over today's holdings (CEMAENCA, CEMADETA) and this month's
// movements (CEHISENC): an operation's header and its titles by page, the holdings of a title,
// coupon or amortisation across operations by page, an operation's movements and what each
// moved, and a title's movements. Pages follow a text key after `@condicion` (`@direccion` 2) or from it on (1), at most
// `@maxregistros` rows; a refusal is one row of two columns, 1 and the code.
#pragma once

namespace procedimientos {

// sp_CUST_consulta_operacion, sp_CUST_datos_de_la_operacion, sp_CUST_consulta_maeshistorico, and
// this month's movements: sp_CUST_movimiento_operacion, sp_CUST_detalle_operacion,
// sp_CUST_consulta_detalle.
void RegistreConsultasCustodiaLocal();

}  // namespace procedimientos
