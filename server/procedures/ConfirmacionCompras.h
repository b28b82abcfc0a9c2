// The confirmation of a purchase's distribution under a temporary key (lines, the sale offers
// they cover, the final update and its history) and the rejection of a part given to another
// depositant.
#pragma once

namespace procedimientos {

void RegistreConfirmacionCompras();

}  // namespace procedimientos
