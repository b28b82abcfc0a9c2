// An advisory lock (flock) of a file beside a folder, held while the object lives: exclusive for
// whoever rebuilds or replaces the folder, shared for those who only read it. Closing the file
// releases the lock; the file stays for the next one.
#pragma once

#include <filesystem>

namespace servidor {

class Cerrojo {
 public:
  enum class Modo { Exclusivo, Compartido };
  // Waits for the lock of `ruta` (made when missing); not Tomado when it could not be opened.
  explicit Cerrojo(const std::filesystem::path& ruta, Modo modo = Modo::Exclusivo);
  ~Cerrojo();
  Cerrojo(const Cerrojo&) = delete;
  Cerrojo& operator=(const Cerrojo&) = delete;
  bool Tomado() const { return fd_ >= 0; }

 private:
  int fd_ = -1;
};

}  // namespace servidor
