#include "foundation/ClavePbkdf2.h"

#include <sodium.h>

#include <array>

namespace ClavePbkdf2 {

std::string Derive(std::string_view clave, std::string_view sal, int iteraciones) {
  // The keyed HMAC state is made once and copied for every iteration (two compressions each).
  crypto_auth_hmacsha256_state llave;
  crypto_auth_hmacsha256_init(&llave, reinterpret_cast<const unsigned char*>(clave.data()), clave.size());
  const std::string primero = std::string(sal) + std::string("\0\0\0\1", 4);
  crypto_auth_hmacsha256_state paso = llave;
  crypto_auth_hmacsha256_update(&paso, reinterpret_cast<const unsigned char*>(primero.data()), primero.size());
  std::array<unsigned char, crypto_auth_hmacsha256_BYTES> u{};
  crypto_auth_hmacsha256_final(&paso, u.data());
  std::array<unsigned char, crypto_auth_hmacsha256_BYTES> t = u;
  for (int i = 1; i < iteraciones; ++i) {
    paso = llave;
    crypto_auth_hmacsha256_update(&paso, u.data(), u.size());
    crypto_auth_hmacsha256_final(&paso, u.data());
    for (std::size_t j = 0; j < t.size(); ++j) t[j] ^= u[j];
  }
  return std::string(reinterpret_cast<const char*>(t.data()), t.size());
}

}  // namespace ClavePbkdf2
