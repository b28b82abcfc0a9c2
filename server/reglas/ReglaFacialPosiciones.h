// The rule of the books on a position's face in international custody: a position
// (custodia..INT_CUSTODIA) enters with the face of the batch whose titles it holds, confirmed in
// the same request (the batch's value group, its titles in custodia..INT_TITULO), and its face,
// settled and in-process amounts never change after; what annotations and their movements hold
// is its annotated amount, which they move. Whatever the path (a plain statement, a generic
// maintenance procedure under any grant, a procedure in text or in C++), a request that creates a
// position otherwise or moves one of those amounts is undone whole. A position leaves only once
// it holds nothing.
#pragma once

#include "server/Servidor.h"

namespace procedimientos {

servidor::ReglaDatos ReglaFacialPosiciones();

}  // namespace procedimientos
