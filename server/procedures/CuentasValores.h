// The procedures of securities accounts: in marbo the reading, saving and listing of accounts,
// their exemptions and the checks of a holder's identification; in custodia the two that answer
// for the operator's central registry of persons and accounts (name lookups and account
// registration), out of its stand-in tables REGISTRO_PERSONAS, REGISTRO_CUENTAS and the switch
// REGISTRO_ESTADO. The registry checks the caller's user and password against the hash kept in
// seguridad and never writes the password anywhere.
#pragma once

#include <string>

namespace procedimientos {

void RegistreCuentasValores();

// The stored form of a password as the login keeps it ("pbkdf2-sha256$iterations$salt$hash",
// hexadecimal), for tests that set a user's password.
std::string ResguardoClave(const std::string& clave, const std::string& sal, int iteraciones);

}  // namespace procedimientos
