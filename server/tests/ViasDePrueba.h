// The three ways a statement reaches the engine in the dialect's tables of cases: as a batch with
// the value written in, from a procedure written in C++ and from one written as Transact-SQL, with
// the value as the procedure's argument @valor.
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "server/Servidor.h"

namespace pruebas_servidor {

enum class Via { Lote, ProcedimientoCpp, ProcedimientoTexto };
inline const Via kVias[] = {Via::Lote, Via::ProcedimientoCpp, Via::ProcedimientoTexto};

inline std::string Reemplace(std::string sql, const std::string& de, const std::string& por) {
  for (std::size_t p = sql.find(de); p != std::string::npos; p = sql.find(de, p + por.size())) sql.replace(p, de.size(), por);
  return sql;
}

// Runs `sentencia` by `via`; `valor` (a literal) stands for @valor and `id` for @id.
inline servidor::SalidaLote Corra(servidor::Sesion& s, Via via, const std::string& nombre,
                                  const std::string& sentencia, const std::string& valor, int id) {
  using namespace servidor;
  if (via == Via::Lote) return s.EjecuteLote(Reemplace(Reemplace(sentencia, "@id", std::to_string(id)), "@valor", valor));
  const std::string proc = std::string(via == Via::ProcedimientoCpp ? "sp_prueba_cpp_" : "sp_prueba_sql_") + nombre;
  const std::vector<ParametroProc> params = {ParametroProc::Requerido("@id"), ParametroProc::Opcional("@valor")};
  if (via == Via::ProcedimientoCpp)
    RegistreProcedimiento("marbo", proc, params, [sentencia](ContextoProc& c) {
      if (sentencia.rfind("select", 0) == 0) c.DevuelvaConsulta(sentencia);
      else c.Ejecute(sentencia);
    });
  else
    RegistreProcedimientoSql("marbo", proc, params, sentencia);
  return s.EjecuteLote("exec marbo.." + proc + " @id=" + std::to_string(id) + ", @valor=" + valor);
}

// Numbers of the errors a batch got, in order ("8152 3621").
inline std::string Errores(const servidor::SalidaLote& out) {
  std::string s;
  for (const auto& m : out.Mensajes())
    if (m.numero != 0) s += (s.empty() ? "" : " ") + std::to_string(m.numero);
  return s;
}

// The first error's text (severity 16), or "" when there is none.
inline std::string TextoDelError(const servidor::SalidaLote& out) {
  for (const auto& m : out.Mensajes())
    if (m.numero != 0) {
      EXPECT_EQ(m.severidad, 16) << m.numero;
      return m.texto;
    }
  return "";
}

}  // namespace pruebas_servidor
