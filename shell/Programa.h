// The program's built-in constants: the system code that keys rights, version, profiles and
// audit arguments (it is also the program's title), and the version the version gate compares.
// Each program sets them once in main().
#pragma once

#include <QString>

namespace Programa {

QString Sistema();  // "VORTA" unless set
QString Version();  // "3.31" unless set
// Sets the system code (gCodigoSistema), the application title and the boxes' title, and the
// version.
void FijePrograma(const QString& sistema, const QString& version);

}  // namespace Programa
