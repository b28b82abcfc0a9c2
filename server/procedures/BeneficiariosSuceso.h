// The beneficiaries of the financial events of shareholders' assemblies: the maintenance of
// custodia..AES_SUCESO_BENEFICIARIO (only dematerialisation events take beneficiaries), the
// holder that marbo..sp_CreaAccionista makes or completes from a securities account, and the
// event-detail rows of custodia..sp_INT_InformeDetSucFin.
#pragma once

namespace procedimientos {

void RegistreBeneficiariosSuceso();

}  // namespace procedimientos
