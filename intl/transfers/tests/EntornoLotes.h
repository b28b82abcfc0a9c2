// What the entry-batch screen tests share: the scripted connection, message boxes and modal
// forms, the caller's command line, and the batches sent since a mark.
#pragma once

#include <gtest/gtest.h>

#include <QApplication>
#include <QFocusEvent>
#include <string>
#include <vector>

#include "foundation/Globales.h"
#include "testing/ImpresionQt.h"
#include "foundation/tests/ConexionInstalada.h"
#include "testing/ServiciosGuionados.h"

namespace pruebas {

inline const char* const kLineaBolsa = "-uOPERADOR -tKTL -eKTL -iBOLSA";
inline const char* const kLineaDepositante = "-uDEPOSITA -tDEPAL -eDEPAL -iDEPOS";

struct EntornoLotes : ::testing::Test {
  EntornoLotes() { gLineaComandos = QString::fromLatin1(kLineaBolsa); }

  void Marque() { marca = conexion->Lotes().size(); }
  std::vector<std::string> LotesNuevos() const {
    const auto& l = conexion->Lotes();
    return {l.begin() + static_cast<long>(marca), l.end()};
  }
  // The settlement check of a toolbar key answers "not running".
  void SinLiquidacion() { conexion->EncoleFilas({"estado"}, {{"0"}}); }
  static void Salga(QWidget* control) {
    QFocusEvent sale(QEvent::FocusOut, Qt::TabFocusReason);
    QApplication::sendEvent(control, &sale);
  }

  ConexionInstalada conexion;
  MensajesGuionados mensajes;
  EjecutorModalGuionado modales;
  std::size_t marca = 0;
};

}  // namespace pruebas
