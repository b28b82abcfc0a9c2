// The three ways a statement reaches the engine in the dialect's tables of cases: as a batch with
// the value written in, or from a procedure written in C++ or as Transact-SQL that gets the value
// as its argument @valor (a procedure's argument has no type the engine knows).
#pragma once

#include <string>
#include <vector>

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

// A case of a table against what a batch got: its error numbers and first error's text (none
// when `texto` is empty), then its first result set's rows and the type of its first column, or
// no result set when `tipo` is empty.
void ReviseSalida(const servidor::SalidaLote& out, const std::string& errores, const std::string& texto,
                  const std::vector<std::vector<std::string>>& filas, const std::string& tipo);

}  // namespace pruebas_servidor
