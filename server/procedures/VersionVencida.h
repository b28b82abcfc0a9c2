// The refusal of a write whose row changed since the caller read it: the message a
// Transact-SQL server gives for a row version that no longer matches (532, severity 16), so
// the client tells it apart from the procedures' other refusals.
#pragma once

#include "server/Servidor.h"

namespace procedimientos {

inline constexpr long kVersionVencida = 532;
inline constexpr const char* kTextoVersionVencida =
    "El registro fue modificado por otro usuario. Consúltelo de nuevo antes de grabar.";

// raiserror of the refusal; `texto` replaces the usual one.
void RechaceVersionVencida(servidor::ContextoProc& c, const char* texto = kTextoVersionVencida);

}  // namespace procedimientos
