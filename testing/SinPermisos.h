// Lets a test meet a folder as a user without rights to it would, even when the tests run as
// root (as CI does): for the object's life the calling thread gives up the capabilities that
// let root write past permission bits, so files and folders answer by their mode alone. A
// process without those capabilities is left as it is. Header-only: the server's tests use it
// too.
#pragma once

#include <linux/capability.h>
#include <sys/syscall.h>
#include <unistd.h>

namespace pruebas {

class SinPermisosDeAdministrador {
 public:
  SinPermisosDeAdministrador() {
    if (!Lea(antes_)) return;
    __user_cap_data_struct despues[2] = {antes_[0], antes_[1]};
    despues[0].effective &= ~(Bit(CAP_DAC_OVERRIDE) | Bit(CAP_DAC_READ_SEARCH) | Bit(CAP_FOWNER));
    cambiadas_ = Escriba(despues);
  }
  ~SinPermisosDeAdministrador() {
    if (cambiadas_) Escriba(antes_);
  }
  SinPermisosDeAdministrador(const SinPermisosDeAdministrador&) = delete;
  SinPermisosDeAdministrador& operator=(const SinPermisosDeAdministrador&) = delete;

 private:
  static unsigned Bit(int capacidad) { return 1u << capacidad; }
  static bool Lea(__user_cap_data_struct (&datos)[2]) {
    __user_cap_header_struct cabecera{_LINUX_CAPABILITY_VERSION_3, 0};
    return ::syscall(SYS_capget, &cabecera, datos) == 0;
  }
  static bool Escriba(__user_cap_data_struct (&datos)[2]) {
    __user_cap_header_struct cabecera{_LINUX_CAPABILITY_VERSION_3, 0};
    return ::syscall(SYS_capset, &cabecera, datos) == 0;
  }

  __user_cap_data_struct antes_[2] = {};
  bool cambiadas_ = false;
};

}  // namespace pruebas
