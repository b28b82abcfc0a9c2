#include "foundation/DigitoVerificador.h"

namespace DigitoVerificador {

int CalculeDigitoVerificador(int inicio, std::string_view texto, std::string_view pesos) {
  int suma = 0;
  if (inicio < 1) inicio = 1;
  const size_t ultimo = texto.empty() ? 0 : texto.size() - 1;  // the placeholder is not weighed
  for (size_t posicion = static_cast<size_t>(inicio) - 1, k = 0;
       posicion < ultimo && k < pesos.size(); ++posicion, ++k) {
    const char caracter = texto[posicion];
    const int valor = (caracter >= '0' && caracter <= '9') ? caracter - '0' : 0;
    const int peso = (pesos[k] >= '0' && pesos[k] <= '9') ? pesos[k] - '0' : 0;
    suma += valor * peso;
  }
  const int resto = suma % 11;
  return resto == 10 ? 1 : resto;
}

int DigitoDeCuenta(std::string_view base) {
  std::string texto(base);
  texto += '0';
  return CalculeDigitoVerificador(3, texto, "1234567891234567");
}

std::string CuentaCompleta(std::string_view base) {
  std::string cuenta(base);
  cuenta += static_cast<char>('0' + DigitoDeCuenta(base));
  return cuenta;
}

}  // namespace DigitoVerificador
