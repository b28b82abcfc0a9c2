// The mod-11 check digit of a securities account. The account screen, the account files and the
// regulator's balance and movement files all write the same fifteenth digit, so they share this
// one routine.
#pragma once

#include <string>
#include <string_view>

namespace DigitoVerificador {

// Weighs the characters of texto from position inicio (1-based) up to the next-to-last one by the
// digits of pesos in turn; a character that is no digit weighs as zero. The sum modulo 11 is the
// digit, with a remainder of 10 giving 1. texto carries a placeholder as its last character,
// which is never weighed.
int CalculeDigitoVerificador(int inicio, std::string_view texto, std::string_view pesos);

// The digit of a 14-character account base (type "02", entity, "000", account number), as the
// screens call it: from position 3 over the base plus "0", weights "1234567891234567".
int DigitoDeCuenta(std::string_view base);

// The 15-character account: the base followed by its digit.
std::string CuentaCompleta(std::string_view base);

}  // namespace DigitoVerificador
