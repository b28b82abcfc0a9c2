// The fixture of the report screens' tests: the scripted connection, boxes, modal forms, file
// choosers and printer, the session's command line, and a run of pieces on the printer.
#pragma once

#include <gtest/gtest.h>

#include "testing/ImpresionQt.h"

#include <QApplication>
#include <QFocusEvent>
#include <QStringList>
#include <functional>
#include <string>
#include <vector>

#include "foundation/CEREPORT.h"
#include "foundation/CorridaClasica.h"
#include "foundation/Globales.h"
#include "foundation/tests/ConexionInstalada.h"
#include "intl/reports/MarcoInforme.h"
#include "platform/os/LineaComandos.h"
#include "testing/DocumentosGuionados.h"
#include "testing/ImpresoraGuionada.h"
#include "testing/ServiciosGuionados.h"

namespace pruebas_informe {

inline const char* const kBolsa = "-uDIRECTOR -tKTL -eKTL -iBOLSA";
inline const char* const kCorredor = "-uCORREDOR -tALDEB -eALDEB -iDEPOS";
inline const std::string kFecha = "select convert(char(10),getdate(),103)";
inline const std::string kLiquidacion = "execute custodia..sp_obtiene_estado_liquidacion";

// Column names c1..cn for a scripted answer of n columns.
inline std::vector<std::string> Columnas(int n) {
  std::vector<std::string> c;
  for (int i = 1; i <= n; ++i) c.push_back("c" + std::to_string(i));
  return c;
}

inline std::string Perfil(const char* usuario, const char* tipo) {
  return std::string("execute custodia..sp_UTIL_Perfil @usuario='") + usuario +
         "'\r\n,@sistema='VORTA'\r\n,@perfil=null\r\n,@llamada='e'\r\n,@tipo_empresa='" + tipo + "'";
}

struct PruebaInforme : ::testing::Test {
  PruebaInforme() {
    gNombreEmpresa = QStringLiteral("KTL KASTELIA");
    gTitulo = QStringLiteral("VORTA");
    gFechaServidor = QStringLiteral("20261214");
    gHoraServidor = QStringLiteral("101500AM");
    modales.Guione(QStringLiteral("DialogoImpresora"), [](QDialog&) { return int(QDialog::Accepted); });
  }
  ~PruebaInforme() override {
    CEREPORT::Descargue();
    gLineaComandos.clear();
  }

  // The answers of a load: the date, then the profile (unless the exchange's) and, for a user
  // held to its company, the names of its depositant and branch.
  void EncoleCarga(const char* linea, const char* perfil, bool conFecha = true) {
    gLineaComandos = QString::fromLatin1(linea);
    if (conFecha) conexion->EncoleFilas({"fecha"}, {{"14/12/2026"}});
    const bool bolsa = QByteArray(linea).contains("-iBOLSA");
    if (!bolsa) conexion->EncoleFilas({"nemo_per"}, {{perfil}});
    if (!bolsa && std::string(perfil) != "COSUG")
      conexion->EncoleFilas({"nom_dep", "nom_suc"}, {{"ALDEBARAN VALORES", "CASA MATRIZ"}});
  }
  void EncoleLiquidacion(bool enCurso) { conexion->EncoleFilas({"estado"}, {{enCurso ? "1" : "0"}}); }

  std::vector<std::string> LotesDesde(std::size_t desde) const {
    const auto& l = conexion->Lotes();
    return {l.begin() + static_cast<long>(desde), l.end()};
  }
  static void Salga(QWidget* caja) {
    QFocusEvent sale(QEvent::FocusOut, Qt::TabFocusReason);
    QApplication::sendEvent(caja, &sale);
  }
  std::vector<std::string> Cajas() const {
    std::vector<std::string> r;
    for (const auto& c : mensajes.Cajas())
      r.push_back(c.texto.toStdString() + "|" + std::to_string(c.estilo) + "|" + c.titulo.toStdString());
    return r;
  }

  // The pieces driven on the printer, as a run drives them: the screen bound, the report's width,
  // the first heading, then `piezas`. Answers the lines printed.
  QStringList EnImpresora(MarcoInforme& pantalla, int ancho, const std::function<void(CorridaClasica&)>& piezas,
                          const std::function<void(CorridaClasica&)>& inicie = {}) {
    CorridaClasica corrida(QStringLiteral("IMPRESORA"));
    gDestino = QStringLiteral("IMPRESORA");
    EXPECT_TRUE(corrida.Ejecute([&] {
      corrida.PrepareImpresora(CorridaClasica::Letra::Fija);
      gAnchoInforme = static_cast<std::int16_t>(ancho);
      if (inicie)
        inicie(corrida);
      else
        pantalla.InicieCorrida(corrida);
      corrida.Encabece(pantalla.NombreForma());
      piezas(corrida);
      corrida.Termine();
    }));
    return impresora.lineas;
  }

  ConexionInstalada conexion;
  pruebas::MensajesGuionados mensajes;
  pruebas::EjecutorModalGuionado modales;
  pruebas::DocumentosGuionados documentos;
  pruebas::ImpresoraGuionada impresora;
};

}  // namespace pruebas_informe
