// What the annotation screens' tests share: the scripted connection, boxes and modal forms, the
// batches sent since the last look, and leaving a box as the focus does.
#pragma once

#include <gtest/gtest.h>

#include <QApplication>
#include <QFocusEvent>
#include <string>
#include <vector>

#include "foundation/tests/ConexionInstalada.h"
#include "testing/ServiciosGuionados.h"

struct PantallaGuionada : ::testing::Test {
  // The batches sent since the last call (or since the screen was opened).
  std::vector<std::string> LotesNuevos() {
    const auto& l = conexion->Lotes();
    std::vector<std::string> r(l.begin() + static_cast<long>(lotesAntes), l.end());
    lotesAntes = l.size();
    return r;
  }
  void OlvideLotes() { lotesAntes = conexion->Lotes().size(); }
  static void Salga(QWidget* caja) {
    QFocusEvent sale(QEvent::FocusOut, Qt::TabFocusReason);
    QApplication::sendEvent(caja, &sale);
  }

  ConexionInstalada conexion;
  pruebas::MensajesGuionados mensajes;
  pruebas::EjecutorModalGuionado modales;
  std::size_t lotesAntes = 0;
};
