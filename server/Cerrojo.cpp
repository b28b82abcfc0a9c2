// Advisory file lock (see Cerrojo.h).
#include "server/Cerrojo.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>

namespace servidor {

Cerrojo::Cerrojo(const std::filesystem::path& ruta, Modo modo) {
  fd_ = ::open(ruta.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0600);
  if (fd_ < 0) return;
  int rc;
  // A signal can interrupt the wait with EINTR, so the call is repeated; another failure leaves
  // the loop with rc nonzero, and the object ends up not Tomado.
  while ((rc = ::flock(fd_, modo == Modo::Exclusivo ? LOCK_EX : LOCK_SH)) != 0 && errno == EINTR) {
  }
  if (rc != 0) {
    ::close(fd_);
    fd_ = -1;
  }
}

Cerrojo::~Cerrojo() {
  if (fd_ >= 0) ::close(fd_);
}

}  // namespace servidor
