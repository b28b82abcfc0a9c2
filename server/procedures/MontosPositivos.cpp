#include "server/procedures/MontosPositivos.h"

#include "server/procedures/Parametros.h"

namespace procedimientos {

std::optional<DecimalExacto> MontoExacto(const std::string& texto) { return DecimalExacto::Lea(texto); }

std::optional<DecimalExacto> MontoValido(servidor::ContextoProc& c, const std::string& texto,
                                         const std::optional<TodoDelMonto>& todo) {
  const auto monto = MontoExacto(texto);
  const std::string dicho = SinBlancos(texto).empty() ? std::string("vacío") : SinBlancos(texto);
  if (!monto) {
    c.Mensaje(50000, 16, "El monto " + dicho + " no es un número válido.");
    return std::nullopt;
  }
  // Amounts are kept to the cent: one that rounds to nothing is nothing.
  if (monto->Negativo() || monto->Redondeado(2).EsCero()) {
    c.Mensaje(50000, 16, "El monto " + monto->Texto(2) + " no es válido: debe ser mayor que cero.");
    return std::nullopt;
  }
  if (todo && todo->monto < *monto) {
    c.Mensaje(50000, 16, "El monto " + monto->Texto(2) + " excede " + todo->nombre + " (" + todo->monto.Texto(2) +
                             ").");
    return std::nullopt;
  }
  return monto;
}

std::optional<DecimalExacto> ArgumentoMontoValido(servidor::ContextoProc& c, const char* argumento,
                                                  const std::optional<TodoDelMonto>& todo) {
  return MontoValido(c, TextoArgumento(c, argumento), todo);
}

DecimalExacto MontoGuardado(const std::string& texto) { return MontoExacto(texto).value_or(DecimalExacto()); }

bool TotalDentroDe(servidor::ContextoProc& c, const std::string& sqlTotal, const std::string& sqlTodo,
                   const std::string& nombre) {
  const TodoDelMonto todo{MontoGuardado(PrimerValor(c, sqlTodo)), nombre};
  return MontoValido(c, PrimerValor(c, sqlTotal), todo).has_value();
}

}  // namespace procedimientos
