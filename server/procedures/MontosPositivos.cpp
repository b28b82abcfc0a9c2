/*
 * Checks the amounts that procedures receive and the totals they leave stored. A text and a bound
 * value are read differently, but both end in one shared check that tests readability, decimals,
 * sign and whole in that order and stops at the first failure. A failure raises the message and
 * gives back nothing, so the caller has just to return. The check after a write takes a sum read
 * from the tables along the same path.
 */
#include "server/procedures/MontosPositivos.h"

#include "server/procedures/Parametros.h"
#include "server/procedures/ValoracionReporto.h"

namespace procedimientos {

std::optional<NumeroExacto> MontoExacto(const std::string& texto) { return NumeroExacto::LeaTexto(texto); }

std::optional<NumeroExacto> MontoArgumento(const servidor::Valor& v) { return v.Exacto(); }

std::optional<NumeroExacto> MontoArgumento(const servidor::ContextoProc& c, const char* argumento) {
  return MontoArgumento(c.Arg(argumento));
}

std::string SobranDecimales(const NumeroExacto& monto) { return servidor::MensajeRedondeo(monto, 2); }

// Judges the balance reached, not the amount moved, and raises nothing itself: the caller gets the
// text. Adding 1.00 to 9999999999999999.00 would reach 10000000000000000.00, so that 1.00 is
// refused.
std::string NoCabe(const NumeroExacto& monto, const NumeroExacto& llegaria, const std::string& que) {
  if (CabeValorado(llegaria)) return {};
  return "El monto " + monto.Texto(2) + " no es válido: llevaría " + que + " a " + llegaria.Texto(2) +
         ", más que el mayor monto que se guarda (9999999999999999.99).";
}

namespace montos_positivos_cpp {

std::optional<NumeroExacto> Valide(servidor::ContextoProc& c, const std::optional<NumeroExacto>& monto,
                                   const std::string& texto, const std::optional<TodoDelMonto>& todo) {
  const std::string dicho = SinBlancos(texto).empty() ? std::string("vacío") : SinBlancos(texto);
  if (!monto) {
    c.Mensaje(50000, 16, "El monto " + dicho + " no es un número válido.");
    return std::nullopt;
  }
  // read as sent, never rounded first: 0.001 is more decimals than kept, not nothing
  if (const std::string sobran = SobranDecimales(*monto); !sobran.empty()) {
    c.Mensaje(50000, 16, sobran);
    return std::nullopt;
  }
  if (monto->Negativo() || monto->EsCero()) {
    c.Mensaje(50000, 16, "El monto " + monto->Texto(2) + " no es válido: debe ser mayor que cero.");
    return std::nullopt;
  }
  // Reaching the whole is allowed: 100.00 against 100.00 passes, 100.01 is refused.
  if (todo && todo->monto < *monto) {
    c.Mensaje(50000, 16, "El monto " + monto->Texto(2) + " excede " + todo->nombre + " (" + todo->monto.Texto(2) +
                             ").");
    return std::nullopt;
  }
  return monto;
}

}  // namespace montos_positivos_cpp

std::optional<NumeroExacto> MontoValido(servidor::ContextoProc& c, const std::string& texto,
                                        const std::optional<TodoDelMonto>& todo) {
  return montos_positivos_cpp::Valide(c, MontoExacto(texto), texto, todo);
}

std::optional<NumeroExacto> MontoValido(servidor::ContextoProc& c, const servidor::Valor& v,
                                        const std::optional<TodoDelMonto>& todo) {
  // A null goes in as an empty text, which the message shows as "vacío".
  return montos_positivos_cpp::Valide(c, MontoArgumento(v), v.EsNulo() ? std::string() : v.Texto(), todo);
}

std::optional<NumeroExacto> ArgumentoMontoValido(servidor::ContextoProc& c, const char* argumento,
                                                 const std::optional<TodoDelMonto>& todo) {
  return MontoValido(c, c.Arg(argumento), todo);
}

NumeroExacto MontoGuardado(const std::string& texto) { return NumeroExacto::Lea(texto).value_or(NumeroExacto()); }

bool TotalDentroDe(servidor::ContextoProc& c, const std::string& sqlTotal, const std::string& sqlTodo,
                   const std::string& nombre) {
  // A null or empty whole becomes zero here, so a total above zero is refused rather than accepted
  // without a limit.
  const TodoDelMonto todo{MontoGuardado(PrimerValor(c, sqlTodo)), nombre};
  return MontoValido(c, PrimerValor(c, sqlTotal), todo).has_value();
}

}  // namespace procedimientos
