// The caller's international bank and account, copied into the boxes of the account and
// beneficiary lookups; also when empty, and the boxes stay editable.
#pragma once

#include "picklists/FormaCodigos.h"

void CopieCuentaBancaria(const FormaCodigos& forma, const Portador& pais, const Portador& banco,
                         const Portador& localizacion, const Portador& branchCode,
                         const Portador& cuenta);
