// The program's built-in constants: the system code that keys rights, version, profiles and
// audit arguments (it is also the program's title), and the version the version gate compares.
// Each program sets them once in main(), and with them the picture every window of the program
// shows.
#pragma once

#include <QIcon>
#include <QString>

namespace Programa {

QString Sistema();  // "VORTA" unless set
QString Version();  // "3.31" unless set
// The program's own picture, from its resources; null for a system without one.
QIcon Icono();
// Sets the system code (gCodigoSistema), the application title and the boxes' title, the
// version, and the program's picture as the application's: every window, child window and
// dialog shows it.
void FijePrograma(const QString& sistema, const QString& version);

}  // namespace Programa
