// The procedures behind the delivery of typed titles to the central system: the process
// schedule of a company's branch and the rows of the delivery letter.
#pragma once

namespace procedimientos {

void RegistreEntregasTitulos();

}  // namespace procedimientos
