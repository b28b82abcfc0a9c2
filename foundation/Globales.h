// The session globals every screen reads: who is logged in, where, and the status of the last
// database operation.
#pragma once

#include <QString>
#include <cstdint>

// Login globals, set when the shared connection is opened.
extern QString gServidor;
extern QString gUsuario;
extern QString gClave;  // the server form of the password
extern QString gEstacion;
extern QString gBaseDatos;
extern QString gCompania;

extern std::int16_t gResultado;    // status of the last connection operation; 1 = success
extern std::int32_t gEjecuciones;  // batches sent since start
extern bool gVerSql;               // show-SQL switch

extern QString gLineaComandos;  // the saved parameter line, built at login
extern QString gTerminal;       // two-digit terminal number followed by the application title
extern QString gTituloAplicacion;

extern bool gErroresDetallados;  // detailed-errors mode

// The program's system code, sent with every audit ('VORTA'; SELKA's build sets 'SELKA').
extern QString gCodigoSistema;
