// The procedures of the entry batches of international custody: the batch and value-group
// maintenance with their numbering, the annulment, the generation and removal of temporary
// titles and coupons, and the confirmation into custody operations and titles.
#pragma once

namespace procedimientos {

void RegistreLotesEntrada();

}  // namespace procedimientos
