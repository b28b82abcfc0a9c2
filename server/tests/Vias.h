// The three ways a statement reaches the engine in the dialect's tables of cases: as a batch with
// the value written in, or from a procedure written in C++ or as Transact-SQL that gets the value
// as its argument @valor (a procedure's argument has no type the engine knows).
#pragma once

#include <string>

#include "server/Servidor.h"

namespace pruebas_servidor {

enum class Via { Lote, ProcedimientoCpp, ProcedimientoTexto };
inline constexpr Via kVias[] = {Via::Lote, Via::ProcedimientoCpp, Via::ProcedimientoTexto};

std::string Reemplace(std::string sql, const std::string& de, const std::string& por);

// Runs `sentencia` by `via`; `valor` (a literal) stands for @valor and `id` for @id. The
// procedures are registered in marbo under names made of `nombre`.
servidor::SalidaLote Corra(servidor::Sesion& s, Via via, const std::string& nombre, const std::string& sentencia,
                           const std::string& valor, int id);

// Numbers of the errors a batch got, in order ("8152 3621").
std::string Errores(const servidor::SalidaLote& out);

// The first error's text (which must be of severity 16), or "" when there is none.
std::string TextoDelError(const servidor::SalidaLote& out);

}  // namespace pruebas_servidor
