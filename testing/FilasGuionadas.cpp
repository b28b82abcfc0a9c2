#include "testing/FilasGuionadas.h"

#include <limits>
#include <stdexcept>

namespace pruebas {

FilasGuionadas::FilasGuionadas(const std::vector<std::vector<std::string>>& filas) {
  std::size_t total = 0, valores = 0;
  for (const auto& fila : filas) {
    valores += fila.size() + 1;
    for (const std::string& v : fila) total += v.size();
  }
  if (total > std::numeric_limits<std::uint32_t>::max()) throw std::length_error("filas guionadas demasiado grandes");
  bytes_.reserve(total);
  cortes_.reserve(valores);
  inicios_.reserve(filas.size() + 1);
  for (const auto& fila : filas) {
    inicios_.push_back(cortes_.size());
    for (const std::string& v : fila) {
      cortes_.push_back(static_cast<std::uint32_t>(bytes_.size()));
      bytes_ += v;
    }
    cortes_.push_back(static_cast<std::uint32_t>(bytes_.size()));
  }
  inicios_.push_back(cortes_.size());
}

FilasGuionadas::Fila FilasGuionadas::Lea(std::size_t fila) const {
  Fila f;
  if (fila >= Cantidad()) return f;
  f.bytes_ = bytes_.data();
  f.cortes_ = cortes_.data() + inicios_[fila];
  f.columnas_ = static_cast<int>(inicios_[fila + 1] - inicios_[fila] - 1);
  return f;
}

}  // namespace pruebas
