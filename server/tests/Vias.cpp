/*
 * Runs one statement by a chosen route and checks what comes back. Corra sends it as a batch or
 * registers it as a procedure and calls that; ReviseSalida then compares the output, taking the
 * error numbers from Errores and the first text from TextoDelError.
 */
#include "server/tests/Vias.h"

#include <gtest/gtest.h>

#include "server/dialect/Tipos.h"

namespace pruebas_servidor {

using namespace servidor;

std::string Reemplace(std::string sql, const std::string& de, const std::string& por) {
  // The search resumes after the inserted text, so a replacement containing `de` is not replaced
  // again; `de` must not be empty.
  for (std::size_t p = sql.find(de); p != std::string::npos; p = sql.find(de, p + por.size())) sql.replace(p, de.size(), por);
  return sql;
}

SalidaLote Corra(Sesion& s, Via via, const std::string& nombre, const std::string& sentencia,
                 const std::string& valor, int id) {
  if (via == Via::Lote) return s.EjecuteLote(Reemplace(Reemplace(sentencia, "@id", std::to_string(id)), "@valor", valor));
  const std::string proc = std::string(via == Via::ProcedimientoCpp ? "sp_prueba_cpp_" : "sp_prueba_sql_") + nombre;
  const std::vector<ParametroProc> params = {ParametroProc::Requerido("@id"), ParametroProc::Opcional("@valor")};
  if (via == Via::ProcedimientoCpp)
    RegistreProcedimiento("marbo", proc, params, [sentencia](ContextoProc& c) {
      // Only a statement starting with lower-case "select" returns rows this way.
      if (sentencia.rfind("select", 0) == 0) c.DevuelvaConsulta(sentencia);
      else c.Ejecute(sentencia);
    });
  else
    RegistreProcedimientoSql("marbo", proc, params, sentencia);
  return s.EjecuteLote("exec marbo.." + proc + " @id=" + std::to_string(id) + ", @valor=" + valor);
}

std::string Errores(const SalidaLote& out) {
  std::string s;
  for (const auto& m : out.Mensajes())
    if (m.numero != 0) s += (s.empty() ? "" : " ") + std::to_string(m.numero);
  return s;
}

std::string TextoDelError(const SalidaLote& out) {
  for (const auto& m : out.Mensajes())
    if (m.numero != 0) {
      EXPECT_EQ(m.severidad, 16) << m.numero;
      return m.texto;
    }
  return "";
}

void ReviseSalida(const SalidaLote& out, const std::string& errores, const std::string& texto,
                  const std::vector<std::vector<std::string>>& filas, const std::string& tipo) {
  EXPECT_EQ(Errores(out), errores);
  if (!texto.empty()) {
    EXPECT_EQ(TextoDelError(out), texto);
  }
  const ResultadoSql* r = out.Resultado();
  // With no type expected, `filas` is not looked at.
  if (tipo.empty()) {
    EXPECT_EQ(r, nullptr);
    return;
  }
  // Stops here on null, before the pointer is used.
  ASSERT_NE(r, nullptr);
  EXPECT_EQ(r->Tabla(), filas);
  ASSERT_FALSE(r->tipos.empty());
  EXPECT_EQ(NombreTipo(r->tipos[0]), tipo);
}

}  // namespace pruebas_servidor
