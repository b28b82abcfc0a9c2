// The procedures of annotations to international custody: the annotation headers and the
// operations annotated under them (keeping INT_CUSTODIA.facial_anotado in step), the movements
// of annotations with their lines (which move the annotated amounts), and the listings and
// account check their screens read.
#pragma once

namespace procedimientos {

void RegistreAnotaciones();

}  // namespace procedimientos
