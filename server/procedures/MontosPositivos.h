// The one rule of every procedure that moves, pledges, reserves, distributes, returns or splits
// an amount: the amount is read exactly (never through a double), it is above zero, it has no more
// decimals than the two its columns keep and it does not exceed its whole (the title, the operation, the purchase). A refusal raises the
// procedure's message (50000, severity 16), so everything the procedure wrote is undone and the
// screen shows the reason; the caller only returns.
#pragma once

#include <optional>
#include <string>

#include "server/Servidor.h"
#include "server/dialect/NumeroExacto.h"

namespace procedimientos {

using servidor::NumeroExacto;

// The whole an amount may not exceed: its figure and what it is, as the message names it
// ("el facial del título").
struct TodoDelMonto {
  NumeroExacto monto;
  std::string nombre;
};

// An amount's text read exactly, as the server converts a text to numeric (digits, a sign and
// one point); none for a null, empty or anything else.
std::optional<NumeroExacto> MontoExacto(const std::string& texto);

// The one reader of an amount argument: a number written in is read exactly (1e5, a float, is
// 100000); a text as above ('1e5', '1,5' and '--5' are no number). None when null.
std::optional<NumeroExacto> MontoArgumento(const servidor::Valor& v);
std::optional<NumeroExacto> MontoArgumento(const servidor::ContextoProc& c, const char* argumento);

// The refusal of an amount with more decimals than the two its columns keep: stored, it would be
// another amount than the one checked and valued ("El monto 0.005 no es válido: tiene más de dos
// decimales."). Empty when it has at most two.
std::string SobranDecimales(const NumeroExacto& monto);

// The refusal of an amount that would take a numeric(18,2) column to `llegaria`, beyond the
// largest amount it keeps; empty when it fits.
std::string NoCabe(const NumeroExacto& monto, const NumeroExacto& llegaria, const std::string& que);

// The amount of `texto` when it is above zero, of at most two decimals and within `todo`; else
// the refusal and none.
std::optional<NumeroExacto> MontoValido(servidor::ContextoProc& c, const std::string& texto,
                                         const std::optional<TodoDelMonto>& todo = std::nullopt);

// The same for an argument of the procedure (by its name or its value).
std::optional<NumeroExacto> MontoValido(servidor::ContextoProc& c, const servidor::Valor& v,
                                        const std::optional<TodoDelMonto>& todo = std::nullopt);
std::optional<NumeroExacto> ArgumentoMontoValido(servidor::ContextoProc& c, const char* argumento,
                                                  const std::optional<TodoDelMonto>& todo = std::nullopt);

// After a write: what `sqlTotal` adds up (the amounts kept) is above zero and within what
// `sqlTodo` answers, named `nombre` in the message; else the refusal, which undoes the write.
bool TotalDentroDe(servidor::ContextoProc& c, const std::string& sqlTotal, const std::string& sqlTodo,
                   const std::string& nombre);

// A stored amount (a column's text) read exactly; zero when null or empty.
NumeroExacto MontoGuardado(const std::string& texto);

}  // namespace procedimientos
