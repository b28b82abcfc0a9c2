// The procedures of the register of shareholders and fund investors: the holder rows of
// marbo..CACCIONI (number given here, states IA/MA/IR/MR/A), their confirmation, the legal
// representative of a company, the issuer links of CACCIEMI and the links between a holder and
// the securities accounts of CECUENTA.
#pragma once

namespace procedimientos {

void RegistreAccionistas();

}  // namespace procedimientos
