// See TurnoEscritura.h.
#include "server/TurnoEscritura.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <thread>

namespace servidor {

// Serialises writers through a non-blocking flock on turno.lock beside the master file, which Tome
// retries until its deadline. A failed open or lock sets roto_, which nothing here clears, so
// later calls to Tome fail at once.
TurnoEscritura::TurnoEscritura(const std::string& rutaMaster) {
  // Without a '/', npos + 1 wraps to 0, leaving an empty folder and a relative path.
  const std::string carpeta = rutaMaster.substr(0, rutaMaster.rfind('/') + 1);
  fd_ = ::open((carpeta + "turno.lock").c_str(), O_RDWR | O_CREAT | O_CLOEXEC | O_NOFOLLOW, 0600);
  roto_ = fd_ < 0;
}

TurnoEscritura::~TurnoEscritura() {
  if (fd_ >= 0) ::close(fd_);
}

bool TurnoEscritura::Tome(int milisegundos) {
  if (tomado_) return true;
  if (roto_) return false;
  const auto limite = std::chrono::steady_clock::now() + std::chrono::milliseconds(milisegundos);
  // short sleeps first: a writing batch usually takes a few milliseconds
  std::chrono::microseconds pausa(200);
  while (::flock(fd_, LOCK_EX | LOCK_NB) != 0) {
    if (errno != EWOULDBLOCK && errno != EINTR) {  // no lock to share: no turn to take
      roto_ = true;
      return false;
    }
    // Checked after a failed try, so a wait of 0 still tries once.
    if (std::chrono::steady_clock::now() >= limite) return false;
    std::this_thread::sleep_for(pausa);
    // Pauses run 200, 400, 800 up to 6400 microseconds, then stay at 10000.
    pausa = std::min(pausa * 2, std::chrono::microseconds(10000));
  }
  return tomado_ = true;
}

void TurnoEscritura::Suelte() {
  if (tomado_ && fd_ >= 0) ::flock(fd_, LOCK_UN);
  tomado_ = false;
}

}  // namespace servidor
