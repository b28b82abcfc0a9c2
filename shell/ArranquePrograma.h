// The start-up road both main windows run once their constants are set: the environment check,
// automatic login with its identity and state checks or else the program's login form, the
// profile for the program's system code, the menu rights, the version gate, the session panels,
// the working database, the server date, and the login that reconnects a dead connection. Every
// refusal ends the program after its message.
#pragma once

#include <QString>
#include <functional>

class QLabel;
class QMainWindow;

namespace ArranquePrograma {

struct Datos {
  // Shows the program's login form modally (loginQD32 in VORTA, login32 in SELKA).
  std::function<void()> muestreIngreso;
  // The window's status panels, from 1: 1 company, 2 user, 3 server date.
  std::function<QLabel*(int)> panel;
  // VORTA reads the settlement descriptor of the local annotation centre; SELKA does not.
  bool leeDescriptorLiquidacion = false;
};

// The road, from the environment check on. gTitulo, gBaseDatosTrabajo and the program's code
// (shell/Programa.h) are set before.
void Ejecute(QMainWindow& ventana, const Datos& datos);

// gFechaServidor (YYYYMMDD) and gHoraServidor from the server.
void ObtengaFechaHora();

}  // namespace ArranquePrograma
