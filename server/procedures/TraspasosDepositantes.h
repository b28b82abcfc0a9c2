// Direct transfers of titles in local custody from the holder depositant to another, by
// operation and by ISIN: the instruction presented ('300'), its acceptance that gives the
// receiver a new operation ('310'), its return and its deletion; with the lists and checks the
// direct-transfer screens read. Refusals answer 1 and the code; success answers 0.
#pragma once

namespace procedimientos {

void RegistreTraspasosDepositantes();

}  // namespace procedimientos
