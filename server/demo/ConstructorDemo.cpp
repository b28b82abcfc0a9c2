#include "server/demo/ConstructorDemo.h"

#include <fcntl.h>
#include <sqlite3.h>
#include <unistd.h>

#include <cerrno>
#include <ctime>
#include <exception>
#include <filesystem>
#include <fstream>
#include <memory>
#include <mutex>
#include <string_view>
#include <vector>

#include "server/Cerrojo.h"
#include "server/Funciones.h"
#include "server/Servidor.h"
#include "server/demo/FechasDemo.h"
#include "server/demo/GuionesEmbebidos.h"

namespace servidor {

namespace constructor_demo_cpp {

namespace fs = std::filesystem;

std::mutex& MutexIdentidades() {
  static std::mutex m;
  return m;
}

IdentidadesDemo& Identidades() {
  static IdentidadesDemo hook;
  return hook;
}

std::string TextoMarca() { return "vorta-demo " + std::to_string(kVersionDatosDemo); }

// The folder as one name: no trailing separator, so that "<carpeta>.lock" lies beside it.
fs::path Normalice(const std::string& carpeta) {
  fs::path p = fs::absolute(fs::path(carpeta)).lexically_normal();
  if (p.filename().empty()) p = p.parent_path();
  return p;
}

fs::path ConSufijo(const fs::path& carpeta, const std::string& sufijo) {
  return carpeta.parent_path() / (carpeta.filename().string() + sufijo);
}

// --- the cheap check -------------------------------------------------------------------------

enum class Salud { Sana, Ocupada, Danada };

// How long the check waits for a database another program is committing to (milliseconds).
constexpr int kEsperaOcupada = 1000;

// Runs one statement and keeps the first column of its first row.
int Consulte(sqlite3* db, const char* sql, std::string& primera) {
  sqlite3_stmt* st = nullptr;
  int rc = sqlite3_prepare_v2(db, sql, -1, &st, nullptr);
  if (rc == SQLITE_OK) {
    rc = sqlite3_step(st);
    if (rc == SQLITE_ROW) {
      const unsigned char* v = sqlite3_column_text(st, 0);
      primera = v ? reinterpret_cast<const char*>(v) : "";
    }
  }
  sqlite3_finalize(st);
  return rc;
}

bool EsOcupado(int rc) { return (rc & 0xFF) == SQLITE_BUSY || (rc & 0xFF) == SQLITE_LOCKED; }

// Opened read-write so that a program killed mid-batch gets its journal rolled back here, as
// the server would; a database another program holds busy is taken as sound.
Salud ReviseBase(const fs::path& archivo, const std::string& consultaPropia, const std::string& esperado) {
  std::error_code ec;
  if (!fs::is_regular_file(archivo, ec)) return Salud::Danada;
  sqlite3* db = nullptr;
  if (sqlite3_open_v2(archivo.c_str(), &db, SQLITE_OPEN_READWRITE, nullptr) != SQLITE_OK) {
    sqlite3_close(db);
    return Salud::Danada;
  }
  RegistreFunciones(db, nullptr);  // indexes and views name the server's collation
  FijeEsperaOcupada(db, kEsperaOcupada);
  Salud salud = Salud::Sana;
  std::string valor;
  int rc = Consulte(db, "PRAGMA quick_check(1)", valor);
  if (rc == SQLITE_ROW && valor == "ok") rc = Consulte(db, consultaPropia.c_str(), valor);
  else if (rc == SQLITE_ROW) valor = "no";
  if (EsOcupado(rc)) salud = Salud::Ocupada;
  else if (rc != SQLITE_ROW || valor != esperado) salud = Salud::Danada;
  sqlite3_close(db);
  return salud;
}

std::vector<std::string> Bases() {
  std::vector<std::string> bases;
  for (const auto& g : GuionesEmbebidos())
    if (g.clase == "esquema") bases.emplace_back(g.base);
  return bases;
}

bool MarcaVigente(const fs::path& carpeta) {
  std::ifstream f(carpeta / kMarcaDatosDemo);
  std::string linea;
  return f && std::getline(f, linea) && linea == TextoMarca();
}

bool Completa(const fs::path& carpeta) {
  if (!MarcaVigente(carpeta)) return false;
  const auto bases = Bases();
  std::string lista;
  for (const auto& b : bases) lista += (lista.empty() ? "'" : ", '") + b + "'";
  if (ReviseBase(carpeta / "master.db", "SELECT count(*) FROM sysdatabases WHERE name IN (" + lista + ")",
                 std::to_string(bases.size())) == Salud::Danada)
    return false;
  for (const auto& b : bases) {
    // Every database carries the server's catalog; the security one must also read its users.
    const std::string consulta = b == "seguridad" ? "SELECT count(*) > 0 FROM sysobjects WHERE EXISTS "
                                                    "(SELECT 1 FROM SEUSUARI)"
                                                  : "SELECT count(*) > 0 FROM sysobjects";
    if (ReviseBase(carpeta / (b + ".db"), consulta, "1") == Salud::Danada) return false;
  }
  return true;
}

// --- can the folder be written --------------------------------------------------------------

std::string PorQueNo(int error) {
  switch (error) {
    case EACCES:
    case EPERM: return "no hay permiso de escritura";
    case EROFS: return "está en un medio de sólo lectura";
    case ENOSPC: return "no queda espacio";
    default: return "no se puede escribir (error " + std::to_string(error) + ")";
  }
}

// A file created and removed again: what the server and the builder need of the folder.
int PruebeCrear(const fs::path& carpeta) {
  const fs::path prueba = carpeta / (".vorta-prueba-" + std::to_string(::getpid()));
  const int fd = ::open(prueba.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0600);
  if (fd < 0) return errno;
  ::close(fd);
  ::unlink(prueba.c_str());
  return 0;
}

// Every file in the folder opened for writing (nothing written).
std::string ArchivoSinEscritura(const fs::path& carpeta) {
  std::error_code ec;
  for (fs::directory_iterator it(carpeta, ec); !ec && it != fs::directory_iterator(); it.increment(ec)) {
    if (!it->is_regular_file(ec)) continue;
    const int fd = ::open(it->path().c_str(), O_WRONLY | O_CLOEXEC);
    if (fd < 0) return "el archivo " + it->path().filename().string() + ": " + PorQueNo(errno);
    ::close(fd);
  }
  return {};
}

std::string SinEscritura(const fs::path& carpeta) {
  std::error_code ec;
  fs::path existente = carpeta;
  while (!fs::exists(existente, ec) && existente.has_parent_path() && existente != existente.parent_path())
    existente = existente.parent_path();
  if (fs::exists(existente, ec) && !fs::is_directory(existente, ec))
    return existente.string() + " no es una carpeta";
  if (const int error = PruebeCrear(existente); error != 0)
    return existente == carpeta ? PorQueNo(error) + " en la carpeta"
                                : "no se puede crear la carpeta: " + PorQueNo(error) + " en " + existente.string();
  return existente == carpeta ? ArchivoSinEscritura(carpeta) : std::string();
}

// --- lock, moves and the build -----------------------------------------------------------------

std::string Estampa() {
  const std::time_t ahora = std::time(nullptr);
  std::tm t{};
  localtime_r(&ahora, &t);
  char texto[32];
  std::strftime(texto, sizeof texto, "%Y%m%d-%H%M%S", &t);
  return texto;
}

// Moves the folder aside under a name not yet taken; "" when it could not.
std::string Aparte(const fs::path& carpeta, const std::string& motivo) {
  const fs::path base = ConSufijo(carpeta, "." + motivo + "-" + Estampa());
  std::error_code ec;
  fs::path destino = base;
  for (int n = 2; fs::exists(destino, ec); ++n) destino = fs::path(base.string() + "-" + std::to_string(n));
  fs::rename(carpeta, destino, ec);
  return ec ? std::string() : destino.string();
}

// The programs the folder's sysprocesses shows alive ("vorta (proceso 1234), ..."); "" when none.
// Moving the folder aside under them would send their later commits into the folder moved.
std::string ProgramasVivos(const fs::path& carpeta) {
  std::error_code ec;
  if (!fs::is_regular_file(carpeta / "master.db", ec)) return {};
  sqlite3* db = nullptr;
  std::string vivos;
  if (sqlite3_open_v2((carpeta / "master.db").c_str(), &db, SQLITE_OPEN_READONLY, nullptr) == SQLITE_OK) {
    RegistreFunciones(db, nullptr);
    FijeEsperaOcupada(db, kEsperaOcupada);
    sqlite3_stmt* st = nullptr;
    int rc = sqlite3_prepare_v2(db, "SELECT trim(program_name), kpid FROM sysprocesses WHERE tsql_vivo(kpid) = 1 ORDER BY spid",
                                -1, &st, nullptr);
    while (rc == SQLITE_OK && (rc = sqlite3_step(st)) == SQLITE_ROW) {
      const unsigned char* nombre = sqlite3_column_text(st, 0);
      vivos += (vivos.empty() ? "" : ", ") + std::string(nombre && *nombre ? reinterpret_cast<const char*>(nombre) : "programa") +
               " (proceso " + std::to_string(sqlite3_column_int64(st, 1)) + ")";
      rc = SQLITE_OK;
    }
    if (EsOcupado(rc) && vivos.empty()) vivos = "un programa que está escribiendo en ella";
    sqlite3_finalize(st);
  }
  sqlite3_close(db);
  return vivos;
}

// Temporary folders of builders that died: a live one would hold the lock we now hold.
void BorreTemporalesHuerfanos(const fs::path& carpeta) {
  const std::string prefijo = carpeta.filename().string() + ".tmp-";
  std::error_code ec;
  std::vector<fs::path> huerfanos;
  for (fs::directory_iterator it(carpeta.parent_path(), ec); !ec && it != fs::directory_iterator(); it.increment(ec))
    if (it->path().filename().string().rfind(prefijo, 0) == 0) huerfanos.push_back(it->path());
  for (const auto& h : huerfanos) fs::remove_all(h, ec);
}

void Sincronice(const fs::path& ruta) {
  const int fd = ::open(ruta.c_str(), O_RDONLY | O_CLOEXEC);
  if (fd < 0) return;
  ::fsync(fd);
  ::close(fd);
}

std::string PrimerError(const ResultadoGuion& r) {
  for (const auto& m : r.mensajes)
    if (m.severidad > 10) return "mensaje " + std::to_string(m.numero) + ", línea " + std::to_string(m.linea) + ": " + m.texto;
  return "el servidor no pudo escribir";
}

// Loads a fresh data set into `tmp`; "" on success, else why not.
std::string Cargue(const fs::path& tmp, const IdentidadesDemo& identidades) {
  std::weak_ptr<Servidor> testigo;
  {
    auto srv = Servidor::Abra(tmp.string());
    testigo = srv;
    for (const auto& b : Bases()) srv->CreeBaseDatos(b);
    const long dias = DiasDesdeHoyDemo(Ahora());  // the demo's today becomes the day of the build
    for (const auto& g : GuionesEmbebidos()) {
      const auto r = srv->EjecuteTextoGuion(g.clase == "datos" ? DesplaceFechas(g.texto, dias) : std::string(g.texto));
      if (!r.Ok())
        return "el guion de " + std::string(g.clase) + " de " + std::string(g.base) + " falló (" + PrimerError(r) + ")";
    }
    if (identidades && !identidades(*srv)) return "no se pudieron crear los usuarios de demostración";
  }
  // Every file must be closed before the folder changes its name.
  if (!testigo.expired()) return "el servidor de la carpeta temporal sigue abierto";
  std::ofstream marca(tmp / kMarcaDatosDemo, std::ios::trunc);
  marca << TextoMarca() << "\n";
  marca.close();
  if (!marca) return "no se pudo escribir la marca de datos completos";
  Sincronice(tmp / kMarcaDatosDemo);
  Sincronice(tmp);
  return {};
}

ResultadoConstruccion Falla(const fs::path& carpeta, const std::string& motivo) {
  ResultadoConstruccion r;
  r.estado = ResultadoConstruccion::Estado::Fallo;
  r.mensaje = "No se pudo preparar la carpeta de datos " + carpeta.string() + ":\n" + motivo + ".";
  return r;
}

// Under the lock: builds beside the folder, then puts the new one in its place. `motivo` names
// what the current folder is when it has to be moved aside ("danado", "anterior").
ResultadoConstruccion Construya(const fs::path& carpeta, const IdentidadesDemo& identidades, const std::string& motivo) {
  if (const std::string vivos = ProgramasVivos(carpeta); !vivos.empty())
    return Falla(carpeta, "la están usando programas abiertos: " + vivos +
                              ". Ciérrelos y vuelva a intentarlo; la carpeta no se apartó");
  BorreTemporalesHuerfanos(carpeta);
  const fs::path tmp = ConSufijo(carpeta, ".tmp-" + std::to_string(::getpid()));
  std::error_code ec;
  if (!CreeCarpetaPrivada(tmp.string(), ec)) return Falla(carpeta, "no se pudo crear la carpeta temporal " + tmp.string());
  const IdentidadesDemo hook = identidades ? identidades : IdentidadesRegistradas();
  std::string error;
  try {
    error = Cargue(tmp, hook);
  } catch (const std::exception& e) {
    error = std::string("error inesperado: ") + e.what();
  }
  ResultadoConstruccion r;
  if (error.empty() && fs::exists(carpeta, ec)) {
    // An empty folder holds nothing to keep (a program may have made it before the data).
    if (fs::is_directory(carpeta, ec) && fs::is_empty(carpeta, ec)) fs::remove(carpeta, ec);
    else if ((r.apartada = Aparte(carpeta, motivo)).empty())
      error = "no se pudo apartar la carpeta que había en su lugar";
  }
  if (error.empty()) {
    fs::rename(tmp, carpeta, ec);
    if (ec) error = "no se pudo poner la carpeta nueva en su lugar (" + ec.message() + ")";
  }
  if (!error.empty()) {
    std::error_code ignorado;
    fs::remove_all(tmp, ignorado);
    auto falla = Falla(carpeta, error);
    falla.apartada = r.apartada;
    return falla;
  }
  Sincronice(carpeta.parent_path());
  r.estado = ResultadoConstruccion::Estado::Construida;
  return r;
}

ResultadoConstruccion ConCerrojo(const fs::path& carpeta, const IdentidadesDemo& identidades, bool siempre) {
  // What the user may not write is not the builder's to replace or move aside.
  if (const std::string motivo = SinEscritura(carpeta); !motivo.empty()) return Falla(carpeta, motivo);
  std::error_code ec;
  fs::create_directories(carpeta.parent_path(), ec);
  Cerrojo cerrojo(ConSufijo(carpeta, ".lock"));
  if (!cerrojo.Tomado()) return Falla(carpeta, "no se pudo tomar el cerrojo " + ConSufijo(carpeta, ".lock").string());
  if (!siempre && Completa(carpeta)) {
    ResultadoConstruccion r;
    r.estado = ResultadoConstruccion::Estado::Lista;  // another program built it while we waited
    return r;
  }
  return Construya(carpeta, identidades, siempre ? "anterior" : "danado");
}

}  // namespace constructor_demo_cpp

void FijeIdentidadesDemo(IdentidadesDemo hook) {
  std::lock_guard<std::mutex> l(constructor_demo_cpp::MutexIdentidades());
  constructor_demo_cpp::Identidades() = std::move(hook);
}

IdentidadesDemo IdentidadesRegistradas() {
  std::lock_guard<std::mutex> l(constructor_demo_cpp::MutexIdentidades());
  return constructor_demo_cpp::Identidades();
}

bool CarpetaDatosCompleta(const std::string& carpeta) { return constructor_demo_cpp::Completa(constructor_demo_cpp::Normalice(carpeta)); }

std::string MotivoSinEscritura(const std::string& carpeta) { return constructor_demo_cpp::SinEscritura(constructor_demo_cpp::Normalice(carpeta)); }

ResultadoConstruccion PrepareCarpetaDatos(const std::string& carpeta, const IdentidadesDemo& identidades) {
  const constructor_demo_cpp::fs::path ruta = constructor_demo_cpp::Normalice(carpeta);
  if (constructor_demo_cpp::Completa(ruta)) {
    ResultadoConstruccion r;
    r.estado = ResultadoConstruccion::Estado::Lista;
    return r;
  }
  return constructor_demo_cpp::ConCerrojo(ruta, identidades, false);
}

ResultadoConstruccion ReconstruyaCarpetaDatos(const std::string& carpeta, const IdentidadesDemo& identidades) {
  return constructor_demo_cpp::ConCerrojo(constructor_demo_cpp::Normalice(carpeta), identidades, true);
}

}  // namespace servidor
