// The registry books and holders' statements on the stand-in's holdings model
// (custodia..ACC_MOVIMIENTO, custodia..ACC_EMISION): the books of shareholders and investors at a
// cut-off date, the movement statements of holders, the movements of an issuer's or a fund
// company's book and the last day of a month.
#pragma once

namespace procedimientos {

void RegistreLibrosRegistro();

}  // namespace procedimientos
