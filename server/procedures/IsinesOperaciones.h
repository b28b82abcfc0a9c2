// The operations of a depositant that hold an issue, as the ISIN queries ask for them:
// sp_CUST_extrae_oper_isin (titles held in local custody), sp_CUST_extrae_reco_isin (titles of
// repurchase operations, with their pact) and estandar's sp_ME_retorna_informacion_TEB (an
// ISIN's issuer, instrument and series).
#pragma once

namespace procedimientos {

void RegistreIsinesOperaciones();

}  // namespace procedimientos
