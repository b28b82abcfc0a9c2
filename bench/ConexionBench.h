// What the benchmarks on the scripted connection share: the connection installed as the shared
// one, and the processor time of the running thread.
#pragma once

#include <ctime>
#include <memory>

#include "foundation/ModUtil_Sesion.h"
#include "testing/ConexionGuionada.h"

namespace bench {

inline pruebas::ConexionGuionada* InstaleConexion() {
  auto c = std::make_unique<pruebas::ConexionGuionada>();
  auto* p = c.get();
  ModUtil::FijeConexionCompartida(std::move(c));
  p->Conecte();
  return p;
}

// The scripted connection keeps a run's rows until its next statement: they are let go here,
// outside the measured time (a server's rows are read as they come and kept nowhere).
inline void SuelteFilas(pruebas::ConexionGuionada& conexion) {
  conexion.EncoleFilas({"c"}, {{"1"}});
  ModUtil::EjecuteSql(QStringLiteral("select 1"));
  ModUtil::CanceleResultados();
}

// The time this thread spent on the processor, page faults included: on a machine shared with
// other work, what the wall clock adds is the others' time.
inline double SegundosDeHilo() {
  timespec t{};
  clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
  return static_cast<double>(t.tv_sec) + static_cast<double>(t.tv_nsec) / 1e9;
}

}  // namespace bench
