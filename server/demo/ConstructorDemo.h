// Builds the demo data folder of the stand-in server, safely: a folder is either complete and
// sound, or it is not in place at all.
//
//   auto r = servidor::PrepareCarpetaDatos("/home/ana/.local/share/vorta");
//   if (!r.Ok()) { show r.mensaje; stop }
//
// A complete folder carries the marker file `vorta-demo.ok` (written last, holding the format
// version) and passes a cheap check: every database file present, `PRAGMA quick_check` ok on
// each, the security database readable. Such a folder is used as it is. Otherwise, under an
// exclusive lock on `<carpeta>.lock` (a second program that starts at the same time waits, then
// finds the folder complete), a fresh data set is built in `<carpeta>.tmp-<pid>` from the
// scripts compiled into the program and renamed into place. A folder that was there and failed
// the check is moved aside to `<carpeta>.danado-<YYYYMMDD-HHMMSS>` and kept for the user; it is
// never deleted. A failed build removes its temporary folder and leaves nothing in place. A
// folder whose sysprocesses shows a live program is never moved aside (that program's later
// commits would land in the folder moved): the build is refused and the message names them.
// The demo's dates follow the day of the build (FechasDemo.h).
// A folder the user may not write (no permission, read-only medium) is reported as such and left
// exactly as it is: it is neither filled, nor replaced, nor moved aside.
//
// Identities seam: the demo logins and password hashes are made by the caller's hook, which
// runs on the new server after the scripts. The programs' shell owns that hook (it needs the
// password transform of the foundation); whoever links it registers it once at start-up with
// FijeIdentidadesDemo, so that callers which cannot name it (the `vorta-demo` command) still
// build a folder people can log in to. With no hook at all the folder is built without logins.
#pragma once

#include <functional>
#include <string>

namespace servidor {

class Servidor;

// Makes the demo logins on a freshly loaded server; false when it could not.
using IdentidadesDemo = std::function<bool(Servidor&)>;

// The hook used when a call passes none (empty to forget it).
void FijeIdentidadesDemo(IdentidadesDemo hook);
IdentidadesDemo IdentidadesRegistradas();

struct ResultadoConstruccion {
  enum class Estado { Lista, Construida, Fallo };
  Estado estado = Estado::Fallo;
  std::string mensaje;   // why it failed, in the users' language
  std::string apartada;  // where a damaged or replaced folder was moved, when one was
  bool Ok() const { return estado != Estado::Fallo; }
};

// The version written in the marker; a folder of another version is rebuilt.
inline constexpr int kVersionDatosDemo = 51;
inline constexpr const char* kMarcaDatosDemo = "vorta-demo.ok";

// Uses the folder when it is complete and sound; otherwise builds it (see above).
ResultadoConstruccion PrepareCarpetaDatos(const std::string& carpeta, const IdentidadesDemo& identidades = {});

// Builds a fresh data set and puts it in place of the current one, which is moved aside (kept).
ResultadoConstruccion ReconstruyaCarpetaDatos(const std::string& carpeta, const IdentidadesDemo& identidades = {});

// The cheap check: marker of this version, every database sound, security readable.
bool CarpetaDatosCompleta(const std::string& carpeta);

// Why the folder (or, when it does not exist yet, the nearest folder above it) cannot be
// written, in the users' language; empty when it can. Tried for real, so that permissions,
// read-only media and immutable files all count.
std::string MotivoSinEscritura(const std::string& carpeta);

}  // namespace servidor
