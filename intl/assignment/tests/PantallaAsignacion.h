// The purchase assignment screen opened on the scripted connection with an operation's header
// and lines as the validation answers them, and what the tests read back from it.
#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "foundation/Globales.h"
#include "foundation/NumeroDecimal.h"
#include "foundation/tests/ConexionInstalada.h"
#include "intl/assignment/CIPRASICOM.h"
#include "platform/ui/BarraHerramientas.h"
#include "platform/ui/CajaMascara.h"
#include "platform/ui/Cuadricula.h"
#include "testing/ServiciosGuionados.h"

namespace pantalla_asignacion {

using C = CIPRASICOM;

// One line of the validation's answer: titles, denomination, account, depositant, sold.
struct Linea {
  const char *titulos, *cantidad, *cuenta, *depositante, *vendido;
};

// The operation's header as the validation answers it.
struct Cabecera {
  const char* facial = "10000.00";
  const char* estado = "P";
  const char* origen = "INT";
  const char* tipo = " ";
  const char* fungible = "N";
  const char* tipoDepositante = "PTO";
  const char* minimo = "0";
  const char* multiplo = "0";
  const char* fuera = "0";
  const char* terceros = "0";
  const char* depositante = "ALDEB";  // the pair the validation answers for
  const char* control = "";  // depositant and branch whose accounts need an investor
};

inline std::vector<std::string> Fila(const Cabecera& c, const Linea& l) {
  std::vector<std::string> f(35);
  f[0] = c.facial;
  f[1] = c.estado;
  f[2] = c.origen;
  f[3] = c.estado;
  f[4] = c.depositante;
  f[5] = c.depositante;
  f[6] = c.tipo;
  f[7] = "16/12/2026";
  f[8] = l.titulos;
  f[9] = l.cantidad;
  f[10] = l.cuenta;
  f[11] = "CLIENTE " + std::string(l.cuenta);
  f[12] = "0";  // the total is the screen's to compute on edits; the load takes the server's
  f[13] = "CUSLI";
  f[14] = "CUSLI";
  f[15] = "S";
  f[16] = "N";
  f[17] = "1";
  f[20] = "T270318";
  f[21] = "TESUS";
  f[22] = "tbill";
  f[23] = c.fungible;
  f[24] = l.depositante;
  f[25] = l.depositante;
  f[26] = c.tipoDepositante;
  f[29] = l.vendido;
  f[30] = "0";
  f[31] = c.minimo;
  f[32] = c.multiplo;
  f[33] = c.fuera;
  f[34] = c.terceros;
  f[27] = c.control;
  f[28] = c.control;
  return f;
}

inline std::vector<std::string> Columnas() {
  std::vector<std::string> c;
  for (int i = 1; i <= 35; ++i) c.push_back("c" + std::to_string(i));
  return c;
}

inline const char* const kCorredor = "-uCORREDOR -tALDEB -eALDEB -iDEPOS";

struct PantallaAsignacion : ::testing::Test {
  std::unique_ptr<CIPRASICOM> Abra(const Cabecera& c, std::vector<Linea> lineas, const char* perfil = "CORRE",
                                   const char* linea = kCorredor) {
    gLineaComandos = QString::fromLatin1(linea);
    std::vector<std::vector<std::string>> filas;
    for (const Linea& l : lineas) {
      auto f = Fila(c, l);
      // Total of the line as the server keeps it.
      const auto t = ModUtil::LeaNumero(QString::fromLatin1(l.titulos)).value() *
                     ModUtil::LeaNumero(QString::fromLatin1(l.cantidad)).value();
      f[12] = t.Texto().toStdString();
      filas.push_back(std::move(f));
    }
    conexion->EncoleFilas(Columnas(), filas);
    conexion->EncoleFilas({"nemo_per"}, {{perfil}});
    conexion->EncoleFilas({"maximo_regional"}, {{"1.00"}});
    auto p = std::make_unique<CIPRASICOM>();
    p->pOperacion = QStringLiteral("000260001000");
    p->Cargue();
    lotesAntes = conexion->Lotes().size();
    return p;
  }
  std::vector<std::string> LotesNuevos() const {
    const auto& l = conexion->Lotes();
    return {l.begin() + static_cast<long>(lotesAntes), l.end()};
  }
  // An edit as the user types it into a cell; false when refused.
  static bool Edite(plataforma::Cuadricula& g, int fila, int columna, const QString& texto) {
    return g.Modelo().setData(g.Modelo().index(fila, columna), texto, Qt::EditRole);
  }
  static std::string Totales(const CIPRASICOM& p) {
    return p.txAsignado->Texto().toStdString() + "/" + p.txFacialtercero->Texto().toStdString() + "/" +
           p.txSaldo->Texto().toStdString();
  }
  static bool Visible(const CIPRASICOM& p, const char* clave) {
    return p.Menu->Boton(QString::fromLatin1(clave))->isVisible();
  }
  std::vector<QString> MensajesNuevos(std::size_t desde) const {
    const auto t = mensajes.Textos();
    return {t.begin() + static_cast<long>(desde), t.end()};
  }

  ConexionInstalada conexion;
  pruebas::MensajesGuionados mensajes;
  pruebas::EjecutorModalGuionado modales;
  std::size_t lotesAntes = 0;
};

inline const std::vector<Linea> kTresLineas = {{"1", "5000.00", "000240", "ALDEB", "0.00"},
                                               {"2", "1000.00", "000112", "ALDEB", "0.00"},
                                               {"1", "1000.00", "000344", "ALDEB", "0.00"}};

}  // namespace pantalla_asignacion
