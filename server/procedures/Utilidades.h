// The procedures every screen calls besides the maintenance ones: in marbo the audit-trail
// entry and the alert poll; in custodia the working date, the payment-date and coupon
// calculations, the user's profile and the settlement state. Every custodia utility takes the
// caller's @llamada ('e').
#pragma once

namespace procedimientos {

void RegistreUtilidades();

}  // namespace procedimientos
