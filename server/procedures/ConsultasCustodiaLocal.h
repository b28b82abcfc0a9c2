// The local custody queries over today's holdings (CEMAENCA, CEMADETA): an operation's header
// and its titles by page, and the holdings of a title, coupon or amortisation across operations
// by page. Pages follow a text key after `@condicion` (`@direccion` 2) or from it on (1), at most
// `@maxregistros` rows; a refusal is one row of two columns, 1 and the code.
#pragma once

namespace procedimientos {

// sp_CUST_consulta_operacion, sp_CUST_datos_de_la_operacion, sp_CUST_consulta_maeshistorico.
void RegistreConsultasCustodiaLocal();

}  // namespace procedimientos
