// PBKDF2-HMAC-SHA256 of one 32-byte block: the stored form of the users' passwords. Qt-free, so
// that the login (Sistemas_Resguardo) and the stand-in server's registry check compute it once.
#pragma once

#include <string>
#include <string_view>

namespace ClavePbkdf2 {

// The 32 raw bytes derived from `clave` and `sal` over `iteraciones` rounds.
std::string Derive(std::string_view clave, std::string_view sal, int iteraciones);

}  // namespace ClavePbkdf2
