// The process's memory as /proc/self/status tells it, for benchmarks that bound a peak.
#pragma once

#include <fstream>
#include <string>

namespace bench {

// A memory line of /proc/self/status in MB: "VmHWM:" the peak since the last reset, "VmRSS:" now.
inline double MemoriaMb(const std::string& clave) {
  std::ifstream f("/proc/self/status");
  std::string linea;
  while (std::getline(f, linea))
    if (linea.rfind(clave, 0) == 0) return std::stod(linea.substr(clave.size())) / 1024.0;
  return 0;
}

// Starts a new peak ("VmHWM:") from what the process holds now.
inline void ReiniciePico() { std::ofstream("/proc/self/clear_refs") << "5"; }

}  // namespace bench
