// Starting the outside report program with the current login, and the print-queue folder.
//
// The report program is found at the setting ProgramaReportes of sistemas.ini, else as
// "rendix" in the program's own folder, else on the search path. Its switches travel as its
// arguments (split as a command line would be, never through a shell); the login password
// travels on its standard input, which no other process can read.
#pragma once

#include <QString>
#include <QStringList>
#include <cstdint>
#include <functional>

namespace ModUtil {

// Starts a program; answers its task number, 0 when it could not start.
struct Arranque {
  QString programa;
  QStringList argumentos;
  QByteArray entrada;  // written to its standard input, which is then closed
};
using Arrancador = std::function<std::int64_t(const Arranque&)>;
void FijeArrancador(Arrancador arrancador);  // tests; null restores the real one
// Whether the task is still running (tests replace it with the arrancador).
void FijeConsultaTarea(std::function<bool(std::int64_t)> sigueCorriendo);

QString ProgramaReportes();
// Completes the switches with the login and starts the report program; its task number, 0 on
// failure (after a beep and a box).
std::int64_t EjecuteGenerador(QString& interruptores);
void ImprimaReporte(const QString& reporte);
void ImprimaReporteFiltrado(const QString& reporte, const QString& filtro);
void ImprimaReporteYEspere(const QString& reporte, const QString& filtro);
void MuestreReporteYEspere(const QString& reporte, const QString& filtro);
// Keeps the program's windows answering until the task has ended.
void EspereFinPrograma(std::int64_t tarea);

// The print-queue folder: the setting SpoolDir, else "spool" in the temporary folder (made
// when missing and written back to SpoolDir).
QString DirectorioCola();

}  // namespace ModUtil
