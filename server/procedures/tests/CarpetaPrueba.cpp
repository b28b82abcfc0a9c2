// Builds a test data folder from the scripts (see CarpetaPrueba.h).
#include "CarpetaPrueba.h"

#include <algorithm>
#include <atomic>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <utility>

#include <sqlite3.h>
#include <unistd.h>

#include "server/Cerrojo.h"
#include "server/Funciones.h"
#include "server/demo/FechasDemo.h"
#include "server/dialect/Lexico.h"
#include "server/procedures/Parametros.h"
#include "server/procedures/Registro.h"
#include "server/reglas/ConciliacionLibros.h"
#include "testing/FallaSqlite.h"
#include "testing/FechasAlmacenadas.h"
#include "VentaDemo.h"

namespace pruebas {

namespace carpeta_prueba_cpp {
namespace fs = std::filesystem;

// Views read other databases, so those load first.
const char* const kOrdenBases[] = {"seguridad", "marbo", "estandar", "bursatil", "liquid", "historico", "marbohis", "custodia"};

// A folder made here for this process alone: named after the process, passing by any left by a
// dead one of the same number; no two test programs running at once share one.
fs::path CarpetaNueva() {
  static std::atomic<int> n{0};
  for (;;) {
    const fs::path ruta =
        fs::temp_directory_path() / ("procedimientos_" + std::to_string(::getpid()) + "_" + std::to_string(n++));
    if (fs::create_directory(ruta)) return ruta;
  }
}

fs::path ConSufijo(const fs::path& ruta, const std::string& sufijo) {
  return ruta.parent_path() / (ruta.filename().string() + sufijo);
}
// The lock beside a template: a build puts its template in place under it, exclusive; a copy or
// a read of its errors holds it shared, so that it never meets a template half replaced by the
// build of another ctest run on the same build folder.
fs::path CerrojoDe(const fs::path& plantilla) { return ConSufijo(plantilla, ".lock"); }

// The history of every title row of each operation in @operaciones (joined by ','), each
// operation its own movement.
bool Historia(servidor::ContextoProc& c, const char* esp) {
  for (const std::string& operacion : procedimientos::PartesTexto(c.Arg("@operaciones").Texto(), ','))
    if (!c.Ejecute("insert CEHISENC (con_mov, fec_mov, tip_mov, ind_esp, num_ope, fec_ope, nem_dep, nem_suc, num_tit, "
                   "num_cup, num_amo, conse, cod_cta, cod_sub, nem_cus, sub_cus, val_fa, usuario) select (select "
                   "isnull(max(con_mov), 0) + 1 from CEHISENC), convert(datetime, convert(char(8), getdate(), 112)), "
                   "'TRA', '" + std::string(esp) + "', d.num_ope, d.fec_ope, e.nem_dep, e.nem_suc, d.num_tit, "
                   "d.num_cup, d.num_amo, d.conse, d.cod_cta, d.cod_sub, d.nem_cus, d.sub_cus, d.val_fa, 'sa' from "
                   "CEMADETA d join CEMAENCA e on e.num_ope = d.num_ope and e.fec_ope = d.fec_ope where d.num_ope = " +
                   procedimientos::LiteralSql(operacion)))
      return false;
  return true;
}

void Movimiento(servidor::ContextoProc& c) {
  if (Historia(c, "A") && c.DevuelvaConsulta(c.Arg("@sql").Texto())) Historia(c, "P");
}

void FijeDiaDemo() {
  servidor::FechaHora hoy = servidor::kHoyDemo;  // the day the demo scripts are written for
  hoy.hora = 10;
  servidor::FijeRelojDesde(hoy);
}

// A template folder holds the data folder in carpeta/ and the scripts' errors in fallas.txt.
fs::path DatosDe(const fs::path& plantilla) { return plantilla / "carpeta"; }
fs::path FallasDe(const fs::path& plantilla) { return plantilla / "fallas.txt"; }

// The scripts loaded into `ruta` and the procedures registered on it: the scripts' errors.
std::string CargueGuiones(const fs::path& ruta) {
  FijeDiaDemo();
  fs::create_directories(ruta);
  const auto srv = servidor::Servidor::Abra(ruta.string());
  srv->FijeCostoClaves(true);
  std::string fallas;
  for (const char* carpeta : {"/schema/", "/demo/"})
    for (const char* base : kOrdenBases) {
      const auto r = srv->EjecuteGuion(std::string(CARPETA_SERVIDOR) + carpeta + base + ".sql");
      for (const auto& m : r.mensajes)
        if (m.severidad > 10) fallas += std::string(carpeta) + base + ": " + m.texto + "\n";
    }
  procedimientos::RegistreProcedimientos(*srv);
  return fallas;
}

// The template a process's folders copy and the scripts' errors met building it.
struct Plantilla {
  fs::path ruta;
  std::string fallas;
};

// The template built for this ctest run ($VORTA_PRUEBAS_PROCEDIMIENTOS, the fixture test
// PlantillaProcedimientos), else one this process builds on first use and removes at its end.
const Plantilla& LaPlantilla() {
  static const Plantilla plantilla = [] {
    const char* delCorrida = std::getenv("VORTA_PRUEBAS_PROCEDIMIENTOS");
    fs::path ruta;
    if (delCorrida && *delCorrida) {
      ruta = delCorrida;
    } else {
      ruta = CarpetaNueva();
      static const struct Propia {
        fs::path ruta;
        ~Propia() {
          std::error_code ignorado;
          fs::remove_all(ruta, ignorado);
          fs::remove(CerrojoDe(ruta), ignorado);
        }
      } propia{ruta};
      ConstruyaPlantillaProcedimientos(ruta);
    }
    const servidor::Cerrojo cerrojo(CerrojoDe(ruta), servidor::Cerrojo::Modo::Compartido);
    std::ifstream archivo(FallasDe(ruta));
    if (!archivo) return Plantilla{ruta, "no hay plantilla de datos en " + ruta.string() + "\n"};
    std::ostringstream fallas;
    fallas << archivo.rdbuf();
    return Plantilla{ruta, fallas.str()};
  }();
  return plantilla;
}
}  // namespace carpeta_prueba_cpp

// Built beside its place, then put there at once.
bool ConstruyaPlantillaProcedimientos(const std::filesystem::path& ruta) {
  namespace fs = carpeta_prueba_cpp::fs;
  const fs::path nueva = carpeta_prueba_cpp::ConSufijo(ruta, ".tmp-" + std::to_string(::getpid()));
  std::error_code ec;
  fs::remove_all(nueva, ec);
  const std::string fallas = carpeta_prueba_cpp::CargueGuiones(carpeta_prueba_cpp::DatosDe(nueva));
  std::ofstream archivo(carpeta_prueba_cpp::FallasDe(nueva));
  archivo << fallas;
  archivo.close();
  const servidor::Cerrojo cerrojo(carpeta_prueba_cpp::CerrojoDe(ruta));
  if (archivo && cerrojo.Tomado()) {
    fs::remove_all(ruta, ec);
    if (!ec) fs::rename(nueva, ruta, ec);
    if (!ec) return true;
  }
  fs::remove_all(nueva, ec);
  return false;
}

std::string CopiePlantillaProcedimientos(const std::filesystem::path& plantilla, const std::filesystem::path& destino) {
  namespace fs = carpeta_prueba_cpp::fs;
  const servidor::Cerrojo cerrojo(carpeta_prueba_cpp::CerrojoDe(plantilla), servidor::Cerrojo::Modo::Compartido);
  const fs::path datos = carpeta_prueba_cpp::DatosDe(plantilla);
  std::error_code ec;
  for (const auto& f : fs::directory_iterator(datos, ec))
    if (!fs::copy_file(f.path(), destino / f.path().filename(), ec)) break;
  return ec ? "no se pudo copiar " + datos.string() + ": " + ec.message() + "\n" : "";
}

// A copy of the template: loading the scripts anew for every suite took most of its time.
CarpetaServidorPrueba::CarpetaServidorPrueba() : ruta_(carpeta_prueba_cpp::CarpetaNueva()) {
  const carpeta_prueba_cpp::Plantilla& plantilla = carpeta_prueba_cpp::LaPlantilla();
  fallas_ = plantilla.fallas;
  carpeta_prueba_cpp::FijeDiaDemo();
  fallas_ += CopiePlantillaProcedimientos(plantilla.ruta, ruta_);
  servidor_ = servidor::Servidor::Abra(ruta_.string());
  servidor_->FijeCostoClaves(true);
  procedimientos::RegistreProcedimientos(*servidor_);
  procedimientos_ = servidor::CopieProcedimientos();
}

CarpetaServidorPrueba::~CarpetaServidorPrueba() {
  servidor::FijeReloj({});
  servidor_.reset();
  servidor::RestaureProcedimientos(std::move(procedimientos_));
  std::error_code ignorado;
  carpeta_prueba_cpp::fs::remove_all(ruta_, ignorado);
}

void CarpetaServidorPrueba::InstaleFalla(const std::string& base, const std::string& tabla, const std::string& evento,
                                         const std::string& cuando) {
  InstaleFallaSqlite(ruta_.string(), base, tabla, evento, cuando);
}

void CarpetaServidorPrueba::QuiteFalla(const std::string& base) { QuiteFallaSqlite(ruta_.string(), base); }

bool CarpetaServidorPrueba::EscribaAlLado(const std::string& base, const std::string& sqlite) {
  sqlite3* db = nullptr;
  bool ok = sqlite3_open((ruta_ / (base + ".db")).string().c_str(), &db) == SQLITE_OK;
  if (ok) {
    servidor::RegistreFunciones(db, nullptr);  // the keys' collation
    ok = sqlite3_exec(db, sqlite.c_str(), nullptr, nullptr, nullptr) == SQLITE_OK;
  }
  sqlite3_close(db);
  return ok;
}

CarpetaServidorPrueba* PruebaConCarpeta::carpeta_ = nullptr;

void PruebaConCarpeta::TearDownTestSuite() {
  EXPECT_EQ(FechasNoAlmacenadas(carpeta_->Ruta().string()), "")
      << "values of datetime columns that are no date, left by the procedures of this suite";
  EXPECT_EQ(procedimientos::Descuadres(carpeta_->Ruta().string()), "")
      << "rows of the books that break an invariant, left by this suite";
  delete carpeta_;
  carpeta_ = nullptr;
}

std::unique_ptr<servidor::Sesion> PruebaConCarpeta::AbraComo(const std::string& login, const std::string& base) {
  auto& srv = carpeta_->servidor();
  if (!srv.VerifiqueClave(login, "clave")) srv.CreeLogin(login, "clave", base);
  std::vector<servidor::MensajeSql> mensajes;
  auto sesion = srv.Conecte({login, "clave", "pruebas", "pruebas"}, mensajes);
  EXPECT_NE(sesion, nullptr) << login;
  if (sesion) EXPECT_TRUE(sesion->UseBaseDatos(base, mensajes));
  return sesion;
}

std::vector<std::unique_ptr<servidor::Sesion>> PruebaConCarpeta::AbraGerentes() {
  std::vector<std::unique_ptr<servidor::Sesion>> r;
  for (const char* gerente : {"GERENTEP", "GERENBOR", "GERENDEP"}) r.push_back(AbraComo(gerente));
  return r;
}

servidor::SalidaLote PruebaConCarpeta::EjecuteComo(const std::string& login, const std::string& base,
                                                   const std::string& sql) {
  const auto sesion = AbraComo(login, base);
  return sesion ? sesion->EjecuteLote(sql) : servidor::SalidaLote{};
}

std::string EscrituraDePrueba(const std::string& base, const std::string& sql) {
  if (!servidor::ExisteProcedimiento(base, "sp_prueba_escriba"))
    servidor::RegistreProcedimiento(base, "sp_prueba_escriba", {servidor::ParametroProc::Requerido("@sql")},
                                    [](servidor::ContextoProc& c) { c.DevuelvaConsulta(c.Arg("@sql").Texto()); });
  return "execute " + base + "..sp_prueba_escriba @sql = " + procedimientos::LiteralSql(sql);
}

void ReviseTablaDelReadme(const std::string& inicio, const std::string& fin, const std::string& tabla) {
  std::ifstream archivo(std::string(CARPETA_SERVIDOR) + "/README.md");
  std::stringstream texto;
  texto << archivo.rdbuf();
  const std::string readme = texto.str();
  const auto desde = readme.find(inicio), hasta = readme.find(fin);
  if (desde != std::string::npos && hasta != std::string::npos &&
      readme.substr(desde + inicio.size(), hasta - desde - inicio.size()) == tabla)
    return;
  ADD_FAILURE() << "server/README.md must hold, between " << inicio << "and " << fin << ":\n" << tabla;
}

std::string SentenciaDePrueba(const std::string& base, const std::string& sql) {
  const auto inicio = sql.find_first_not_of(" \t\r\n");
  const std::string palabra = servidor::dialecto::Minusculas(sql.substr(inicio == std::string::npos ? 0 : inicio, 6));
  return palabra == "insert" || palabra == "update" || palabra == "delete" ? EscrituraDePrueba(base, sql) : sql;
}

std::string PruebaConCarpeta::FilasOMensaje(const std::string& login, const std::string& base,
                                            const std::string& sql) {
  const auto r = EjecuteComo(login, base, sql);
  const std::string errores = Errores(r);
  if (!errores.empty()) return "!" + errores.substr(0, errores.find_last_not_of('\n') + 1);
  return TextoFilas(r.Resultado(), 1000);
}

std::string PruebaConCarpeta::DistribuyaVenta1151() {
  const auto alta = EjecuteComo("CORRBORE", "custodia", kDistribucionVenta1151);
  const servidor::ResultadoSql* llave = alta.Resultado();
  if (!Errores(alta).empty() || !llave || llave->Filas() == 0) return "!" + Errores(alta) + TextoFilas(llave);
  const std::string aceptacion =
      FilasOMensaje("CORRBORE", "custodia", AceptacionVenta1151(std::string(llave->Valor(0, 1))));
  return aceptacion == "0|" ? "" : aceptacion;
}

servidor::SalidaLote PruebaConCarpeta::EjecuteMovimiento(const std::string& sql,
                                                         const std::vector<std::string>& operaciones) {
  if (!servidor::ExisteProcedimiento("marbo", "sp_prueba_movimiento"))
    servidor::RegistreProcedimiento("marbo", "sp_prueba_movimiento",
                                    {servidor::ParametroProc::Opcional("@operaciones"),
                                     servidor::ParametroProc::Opcional("@sql")},
                                    carpeta_prueba_cpp::Movimiento);
  std::string lista;
  for (const auto& o : operaciones) lista += (lista.empty() ? "" : ",") + o;
  return Ejecute("marbo", "exec marbo..sp_prueba_movimiento @operaciones = " + procedimientos::LiteralSql(lista) +
                              ", @sql = " + procedimientos::LiteralSql(sql));
}

std::string PruebaConCarpeta::Fila(const std::string& base, const std::string& sql) {
  auto out = Ejecute(base, sql);
  const auto* r = out.Resultado();
  if (!r || r->Filas() == 0) return "-";
  std::string t;
  for (int i = 0; i < r->Columnas(); ++i) t += (i ? "|" : "") + std::string(r->Valor(0, i));
  return t;
}

std::string PruebaConCarpeta::Filas(const std::string& sql, std::size_t n, const std::vector<int>& columnas,
                                    std::size_t* total) {
  auto r = Ejecute("custodia", sql);
  EXPECT_EQ(Errores(r), "") << sql;
  const auto* res = r.Resultado();
  if (res && total) *total = res->Filas();
  return TextoFilas(res, n, columnas);
}

std::string PruebaConCarpeta::TextoFilas(const servidor::ResultadoSql* res, std::size_t n,
                                         const std::vector<int>& columnas) {
  if (!res) return "-";
  std::vector<int> cuales = columnas;
  if (cuales.empty())
    for (int c = 1; c <= res->Columnas(); ++c) cuales.push_back(c);
  std::string s;
  for (std::size_t f = 0; f < std::min(n, res->Filas()); ++f) {
    if (f) s += ";";
    for (std::size_t i = 0; i < cuales.size(); ++i) {
      if (cuales[i] > res->Columnas()) return "sin columna " + std::to_string(cuales[i]);
      if (i) s += "|";
      std::string v(res->EsNulo(f, cuales[i] - 1) ? "NULL" : std::string(res->Valor(f, cuales[i] - 1)));
      while (!v.empty() && v.back() == ' ') v.pop_back();
      s += v;
    }
  }
  return s;
}

std::string PruebaConCarpeta::Errores(const servidor::SalidaLote& out) {
  std::string t;
  for (const auto& m : out.Mensajes())
    if (m.severidad > 10) t += m.texto + "\n";
  return t;
}

}  // namespace pruebas
