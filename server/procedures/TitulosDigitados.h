// The procedures behind the title-typing screen: the tax of a kind, the balance still to type,
// the title or coupon line with its header, the coupon and amortisation batches, the ISIN
// request and the delete of a whole title.
//
// conse stays dense within a denomination (1..tit_dig): the delete moves the later titles down,
// so a new title always takes tit_dig + 1.
#pragma once

namespace procedimientos {

void RegistreTitulosDigitados();

}  // namespace procedimientos
