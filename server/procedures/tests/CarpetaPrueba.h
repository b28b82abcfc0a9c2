// A fresh data folder of the stand-in server for tests: every schema and demo script loaded,
// the shared procedures registered, the server's clock on the demo's day; removed when the test
// is done, with whatever procedure its tests registered. The scripts load once into a template
// that each folder copies.
#pragma once

#include <cstddef>
#include <filesystem>
#include <limits>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "server/Procedimientos.h"
#include "server/Servidor.h"

namespace pruebas {

// A batch on estandar for the administrator: ALDEB's local issues KTMHAC078107 (priced in the
// demo at 99.25) and KTMHAC0TP024 (priced here at 99.25) made standardised issues without a rate,
// so that a guarantee of them is valued by the server (60,000.00 at 59,550.00); in the demo only
// the registry knows them.
inline const char* const kEmisionesLocalesCotizadas =
    "insert MEMISION (nemo_emi, nemo_ins, serie, num_isi, tasa, moneda, cenac) values ('MHAC', 'TP', 'T780781', "
    "'KTMHAC078107', 0, '01', 'DOREZ') insert MEMISION (nemo_emi, nemo_ins, serie, num_isi, tasa, moneda, cenac) "
    "values ('MHAC', 'TP', 'T0TP024', 'KTMHAC0TP024', 0, '01', 'DOREZ') insert VEPREMER (nemo_emi, nemo_ins, serie, "
    "fec_vec, precio) values ('MHAC', 'TP', 'T0TP024', '20261214', 99.25)";

class CarpetaServidorPrueba {
 public:
  CarpetaServidorPrueba();
  ~CarpetaServidorPrueba();
  CarpetaServidorPrueba(const CarpetaServidorPrueba&) = delete;
  CarpetaServidorPrueba& operator=(const CarpetaServidorPrueba&) = delete;

  const std::filesystem::path& Ruta() const { return ruta_; }
  servidor::Servidor& servidor() { return *servidor_; }
  const std::string& Fallas() const { return fallas_; }  // script errors, empty when all loaded
  // Makes chosen writes of `base` fail with a duplicate key (testing/FallaSqlite.h).
  void InstaleFalla(const std::string& base, const std::string& tabla, const std::string& evento,
                    const std::string& cuando = "1");
  void QuiteFalla(const std::string& base);
  // Writes straight into the database's file beside the server (SQLite, between its batches):
  // rows as data written before a rule of the books would have left them. False when it failed.
  bool EscribaAlLado(const std::string& base, const std::string& sqlite);

 private:
  std::filesystem::path ruta_;
  std::shared_ptr<servidor::Servidor> servidor_;
  std::string fallas_;
  servidor::RegistroProcedimientos procedimientos_;  // as its server registered them, put back at its end
};

// Builds at `ruta` what every such folder copies (a folder already there is built afresh): false
// when it could not be written. Run once per ctest run (plantilla_procedimientos); a process
// that finds none builds its own.
bool ConstruyaPlantillaProcedimientos(const std::filesystem::path& ruta);
// Copies the databases of the template at `plantilla` into the folder `destino`, whole, even while
// another process builds it again: "" when done, else why not.
std::string CopiePlantillaProcedimientos(const std::filesystem::path& plantilla, const std::filesystem::path& destino);

// The call of a procedure of the test's own (sp_prueba_escriba of `base`) that runs `sql`: a write
// no screen of a login makes, put by that login to the rules of the books alone, past the checks
// of a program's call (a generic maintenance's hold to what the screens type).
std::string EscrituraDePrueba(const std::string& base, const std::string& sql);
// A plain statement (insert, update, delete) put to the rules of the books alone the same way: a
// case's write that no screen of its login sends by statement; any other request as it is.
std::string SentenciaDePrueba(const std::string& base, const std::string& sql);

// A test's failure unless server/README.md holds `tabla` between its lines `inicio` and `fin`
// (`inicio` with its end of line), saying what it must hold there.
void ReviseTablaDelReadme(const std::string& inicio, const std::string& fin, const std::string& tabla);

// A test suite sharing one such folder; batches run as the administrator. Once the suite is
// done, whatever its procedures wrote, every value of a datetime column must be a stored date,
// and the whole books must reconcile (no row breaks an invariant: ConciliacionLibros.h).
class PruebaConCarpeta : public ::testing::Test {
 protected:
  static void SetUpTestSuite() { carpeta_ = new CarpetaServidorPrueba(); }
  static void TearDownTestSuite();
  // A fresh demo folder for the next case of a table: nothing another case wrote.
  static void CarpetaNueva() {
    TearDownTestSuite();
    SetUpTestSuite();
  }
  servidor::SalidaLote Ejecute(const std::string& base, const std::string& sql) {
    return carpeta_->servidor().SesionAdministrador(base)->EjecuteLote(sql);
  }
  // A batch run by a login of that name (made on first use), as a program's connection runs it.
  servidor::SalidaLote EjecuteComo(const std::string& login, const std::string& base, const std::string& sql);
  // A connection a program holds open as `login` (made on first use): an authorising user's, whom
  // the server records in another login's requests only while it is open.
  std::unique_ptr<servidor::Sesion> AbraComo(const std::string& login, const std::string& base = "bursatil");
  // The connections of the demo participants' managers (GERENTEP, GERENBOR, GERENDEP), held open as
  // the transfer screens hold their authorising user's for a presentation or an acceptance.
  std::vector<std::unique_ptr<servidor::Sesion>> AbraGerentes();
  // What `login` gets: the rows of the first result set (as TextoFilas), or "!" and the server's
  // severe messages when there are any.
  std::string FilasOMensaje(const std::string& login, const std::string& base, const std::string& sql);
  // A batch on marbo run as the administrator in one request that, as the custody movements do,
  // records the movement of every title of the operations named (their rows before, 'A', and
  // after, 'P', in marbo..CEHISENC): how a test brings titles into custody, changes their face or
  // takes them out past the custody procedures.
  servidor::SalidaLote EjecuteMovimiento(const std::string& sql, const std::vector<std::string>& operaciones);
  // BOREA distributing ALDEB's sale 000260001151 and accepting it, as its screen sends both
  // (VentaDemo.h): "" when both went, else what the server answered.
  std::string DistribuyaVenta1151();
  // The first row of the first result set, its values joined by "|"; "-" when no row came.
  std::string Fila(const std::string& base, const std::string& sql);
  // The severe messages of a batch, one a line.
  static std::string Errores(const servidor::SalidaLote& out);
  // The rows of the first result set of a batch on "custodia" that must raise no error: at most
  // `n`, the chosen columns (from 1; all when none), values joined by "|", rows by ";", trailing
  // blanks trimmed; "-" when no result set came. `total`, when given, receives the row count.
  std::string Filas(const std::string& sql, std::size_t n = std::numeric_limits<std::size_t>::max(),
                    const std::vector<int>& columnas = {}, std::size_t* total = nullptr);
  // The same text of a result set already read.
  static std::string TextoFilas(const servidor::ResultadoSql* res,
                                std::size_t n = std::numeric_limits<std::size_t>::max(),
                                const std::vector<int>& columnas = {});

  static CarpetaServidorPrueba* carpeta_;
};

}  // namespace pruebas
