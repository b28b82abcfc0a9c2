// The rows of a scripted result set, kept as a server's rows arrive: the values of all rows in
// one block of bytes, each row a run of cuts into it. Reading a value touches its bytes and two
// cuts, not an object of its own.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace pruebas {

class FilasGuionadas {
 public:
  FilasGuionadas() = default;
  explicit FilasGuionadas(const std::vector<std::vector<std::string>>& filas);

  std::size_t Cantidad() const { return inicios_.empty() ? 0 : inicios_.size() - 1; }

  // A row's values: column 1 on; empty past its last.
  class Fila {
   public:
    Fila() = default;
    std::string_view Valor(int columna) const {
      if (columna < 1 || columna > columnas_) return {};
      const std::uint32_t desde = cortes_[columna - 1], hasta = cortes_[columna];
      return {bytes_ + desde, hasta - desde};
    }
    int Columnas() const { return columnas_; }

   private:
    friend class FilasGuionadas;
    const char* bytes_ = nullptr;
    const std::uint32_t* cortes_ = nullptr;
    int columnas_ = 0;
  };
  Fila Lea(std::size_t fila) const;

 private:
  std::string bytes_;
  std::vector<std::uint32_t> cortes_;   // each row: where its values start, then where its last ends
  std::vector<std::size_t> inicios_;    // each row's first cut, then one past the last row's
};

}  // namespace pruebas
