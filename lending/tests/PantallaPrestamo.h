// The loan screen on the scripted connection: a caller's command line, the answers of its load
// (participants, currencies, loans) and the boxes and modal windows it shows.
#pragma once

#include <gtest/gtest.h>

#include <QComboBox>
#include <memory>
#include <string>
#include <vector>

#include "foundation/CEREPORT.h"
#include "foundation/CERUTINA.h"
#include "foundation/Globales.h"
#include "foundation/tests/ConexionInstalada.h"
#include "lending/MEPREINF.h"
#include "shell/GlobalesConsola.h"
#include "testing/DocumentosGuionados.h"
#include "testing/ImpresionQt.h"
#include "testing/ImpresoraGuionada.h"
#include "testing/ServiciosGuionados.h"

namespace pruebas {

using Filas = std::vector<std::vector<std::string>>;

// Command lines of the two kinds of caller. The broker's ALDEB and AGCEN are also the default
// lender and the age_com value of Prestamo(), so a default loan belongs to that broker and that
// agency.
inline const char* const kBolsa = "-uDIRECTOR -tKTL -eKTL -iBOLSA";
inline const char* const kCorredor = "-uCORREDOR -tALDEB -eALDEB -iDEPOS -gAGCEN";

// The 21 result columns of one loan.
inline std::vector<std::string> Prestamo(const std::string& operacion = "12345", const std::string& prestatario = "BOREA",
                                         const std::string& prestamista = "ALDEB") {
  // Values go by position and must keep the order of kColumnasPrestamo. The dates are day first:
  // from 5 March to 4 June 2024 there are 26 + 30 + 31 + 4 = 91 days, the value given for dias.
  return {"ABC",       "BON",       "2024-1",    prestatario, "02",      prestamista, "01",
          "05/03/2024", "04/06/2024", "1234567.00", "98.5",      "1216048.49", "99.1",   "1223456.78",
          "7.25",      "10",        "91",        operacion,   "54321",   "AGCEN",     "AGSUR"};
}
inline const std::vector<std::string> kColumnasPrestamo = {
    "nemo_emi", "nemo_ins", "serie",   "pue_com", "sucur_com", "nemo_pue",    "nemo_sucur",
    "fec_ope",  "fec_pla",  "val_fa",  "pre_hoy", "val_tran",  "pre_pla",     "val_tran_pla",
    "rend",     "por_gar",  "dias",    "num_ope", "num_ope_pla", "age_com",   "age_pue"};

// Expected SQL is compared as exact text. The literals are joined with nothing between them, so
// the space at the end of each piece is part of the query.
inline const std::string kParticipantes =
    "select distinct m.nemo_pue, m.nemo_sucur from estandar..MEPUESTO m, seguridad..SEMPRESA s where m.nemo_pue = "
    "s.nemo_emp and m.nemo_sucur = s.nemo_suc and s.tip_emp = 'PUEST' and s.est_emp = 'A' order by m.nemo_pue, "
    "m.nemo_sucur";
inline const std::string kMonedas =
    "select distinct g.cod_mone, g.des_mone from bursatil..GEMONEDA g, bursatil..GEINSTRU i, estandar..MEPREOPE o "
    "where g.cod_mone = i.cod_mone and i.nemo_ins = o.nemo_ins";
inline const std::string kLlamadaBolsa =
    "exec estandar..sp_PRE_info_prestamos null,null,null,null,null,'A',null,null,null,null,'A','KTL','KTL'";

// The constructor body runs once the scripted members below exist, and the destructor body runs
// before they are destroyed, so the report is unloaded while the connection and the printer are
// still in place.
struct PantallaPrestamo : ::testing::Test {
  PantallaPrestamo() {
    gSiglaEmpresa = QStringLiteral("KTL");
    gTitulo = QStringLiteral("Custodia");
    gNombreEmpresa = QStringLiteral("KTL KASTELIA");
  }
  ~PantallaPrestamo() override {
    CEREPORT::Descargue();
    gLineaComandos.clear();
  }

  // Loaded for the caller's line with these loans.
  std::unique_ptr<MEPREINF> Abra(const char* linea, Filas prestamos = {}) {
    // The command line and the three answers must be ready before Cargue(), which takes them in
    // the order queued: participants, currencies, loans. ALDEB comes with two branches, so its
    // code alone does not identify a participant.
    gLineaComandos = QString::fromLatin1(linea);
    conexion->EncoleFilas({"nemo_pue", "nemo_sucur"}, {{"ABC", "02"}, {"ALDEB", "ALDEB"}, {"ALDEB", "NORTE"}});
    conexion->EncoleFilas({"cod_mone", "des_mone"}, {{"1", "COLONES"}, {"02", "DOLARES ESTADOUNIDENSES"}});
    conexion->EncoleFilas(kColumnasPrestamo, std::move(prestamos));
    auto f = std::make_unique<MEPREINF>();
    f->Cargue();
    return f;
  }
  // Queues the answer for a later loan query; call it before the action that sends the query.
  void Encole(Filas prestamos) { conexion->EncoleFilas(kColumnasPrestamo, std::move(prestamos)); }
  // An error arrives as an ordinary row of two columns, the code 1 and the message, instead of the
  // 21 columns of a loan.
  void EncoleError(const std::string& mensaje) { conexion->EncoleFilas({"c", "m"}, {{"1", mensaje}}); }
  // Copies the batches sent from that position on. Take Lotes().size() before the action and pass
  // it here; a larger number would start past the end.
  std::vector<std::string> Desde(std::size_t desde) const {
    const auto& l = conexion->Lotes();
    return {l.begin() + static_cast<long>(desde), l.end()};
  }
  // Joins text, style and title with bars, so one comparison covers the whole box: text X, style 0
  // and title Custodia give "X|0|Custodia".
  std::vector<std::string> Cajas() const {
    std::vector<std::string> r;
    for (const auto& c : mensajes.Cajas())
      r.push_back(c.texto.toStdString() + "|" + std::to_string(c.estilo) + "|" + c.titulo.toStdString());
    return r;
  }

  ConexionInstalada conexion;
  MensajesGuionados mensajes;
  EjecutorModalGuionado modales;
  DocumentosGuionados documentos;
  ImpresoraGuionada impresora;
};

}  // namespace pruebas
