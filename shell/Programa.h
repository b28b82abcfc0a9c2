// The program's built-in constants: the system code that keys rights, version and profiles,
// and the version the version gate compares. Each program sets them once in main().
#pragma once

#include <QString>

namespace Programa {

QString Sistema();  // "VORTA" unless set
QString Version();  // "3.31" unless set
void FijePrograma(const QString& sistema, const QString& version);

}  // namespace Programa
