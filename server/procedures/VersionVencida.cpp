#include "server/procedures/VersionVencida.h"

namespace procedimientos {

void RechaceVersionVencida(servidor::ContextoProc& c, const char* texto) { c.Mensaje(kVersionVencida, 16, texto); }

}  // namespace procedimientos
