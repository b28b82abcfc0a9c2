#include "foundation/ModUtil_Reportes.h"

#include <QCoreApplication>
#include <QDir>
#include <QEventLoop>
#include <QFileInfo>
#include <QProcess>
#include <QStandardPaths>
#include <map>
#include <memory>

#include "foundation/Globales.h"
#include "foundation/ModUtil_Parametros.h"
#include "platform/os/Carpetas.h"
#include "platform/ui/Mensajes.h"

namespace ModUtil {
namespace mod_util_reportes_cpp {

const QString kRendix = QStringLiteral("rendix");

// The started programs, kept until they end so their task can be waited on.
std::map<std::int64_t, std::unique_ptr<QProcess>>& Procesos() {
  static std::map<std::int64_t, std::unique_ptr<QProcess>> procesos;
  return procesos;
}

std::int64_t ArranqueReal(const Arranque& a) {
  auto proceso = std::make_unique<QProcess>();
  proceso->setProcessChannelMode(QProcess::ForwardedChannels);
  proceso->start(a.programa, a.argumentos);
  if (!proceso->waitForStarted()) return 0;
  proceso->write(a.entrada);
  proceso->closeWriteChannel();
  const std::int64_t tarea = proceso->processId();
  Procesos()[tarea] = std::move(proceso);
  return tarea;
}

bool SigueCorriendoReal(std::int64_t tarea) {
  const auto it = Procesos().find(tarea);
  if (it == Procesos().end()) return false;
  if (it->second->state() != QProcess::NotRunning) return true;
  Procesos().erase(it);
  return false;
}

Arrancador& ArrancadorActual() {
  static Arrancador arrancador;
  return arrancador;
}

std::function<bool(std::int64_t)>& ConsultaActual() {
  static std::function<bool(std::int64_t)> consulta;
  return consulta;
}

void AgregueSiFalta(QString& interruptores, const QString& interruptor, const QString& valor) {
  if (!interruptores.contains(interruptor, Qt::CaseInsensitive))
    interruptores += QLatin1Char(' ') + interruptor + valor;
}

std::int64_t Filtrado(const QString& reporte, const QString& filtro, const QString& extra) {
  EscribaSistemasIni(QStringLiteral("FiltroRPT"), QStringLiteral("***") + filtro + QStringLiteral("***"));
  QString interruptores = QStringLiteral("-R") + reporte + extra;
  return EjecuteGenerador(interruptores);
}

}  // namespace mod_util_reportes_cpp

void FijeArrancador(Arrancador arrancador) { mod_util_reportes_cpp::ArrancadorActual() = std::move(arrancador); }
void FijeConsultaTarea(std::function<bool(std::int64_t)> sigueCorriendo) {
  mod_util_reportes_cpp::ConsultaActual() = std::move(sigueCorriendo);
}

QString ProgramaReportes() {
  const QString configurado = LeaSistemasIni(QStringLiteral("ProgramaReportes"));
  if (!configurado.isEmpty()) return configurado;
  const QString propio = QCoreApplication::applicationDirPath() + QLatin1Char('/') + mod_util_reportes_cpp::kRendix;
  if (QFileInfo(propio).isFile()) return propio;
  const QString enRuta = QStandardPaths::findExecutable(mod_util_reportes_cpp::kRendix);
  return enRuta.isEmpty() ? mod_util_reportes_cpp::kRendix : enRuta;
}

std::int64_t EjecuteGenerador(QString& interruptores) {
  mod_util_reportes_cpp::AgregueSiFalta(interruptores, QStringLiteral("-autologin"), QString());
  mod_util_reportes_cpp::AgregueSiFalta(interruptores, QStringLiteral("-U"), gUsuario);
  mod_util_reportes_cpp::AgregueSiFalta(interruptores, QStringLiteral("-S"), gServidor);
  mod_util_reportes_cpp::AgregueSiFalta(interruptores, QStringLiteral("-B"), gBaseDatos);
  mod_util_reportes_cpp::AgregueSiFalta(interruptores, QStringLiteral("-W"), gEstacion);
  const Arranque arranque{ProgramaReportes(), QProcess::splitCommand(interruptores),
                          gClave.toUtf8() + '\n'};
  const std::int64_t tarea = mod_util_reportes_cpp::ArrancadorActual() ? mod_util_reportes_cpp::ArrancadorActual()(arranque) : mod_util_reportes_cpp::ArranqueReal(arranque);
  if (tarea == 0) {
    plataforma::Beep();
    plataforma::MsgBox(QStringLiteral("No pude ejecutar el programa rendix.exe"));
  }
  return tarea;
}

void ImprimaReporte(const QString& reporte) {
  QString interruptores = QStringLiteral("-R") + reporte;
  EjecuteGenerador(interruptores);
}

void ImprimaReporteFiltrado(const QString& reporte, const QString& filtro) {
  mod_util_reportes_cpp::Filtrado(reporte, filtro, QStringLiteral(" -Xx"));
}

void ImprimaReporteYEspere(const QString& reporte, const QString& filtro) {
  EspereFinPrograma(mod_util_reportes_cpp::Filtrado(reporte, filtro, QStringLiteral(" -Xx")));
}

void MuestreReporteYEspere(const QString& reporte, const QString& filtro) {
  EspereFinPrograma(mod_util_reportes_cpp::Filtrado(reporte, filtro, QStringLiteral(" -Ver -Xx")));
}

void EspereFinPrograma(std::int64_t tarea) {
  const auto sigue = mod_util_reportes_cpp::ConsultaActual() ? mod_util_reportes_cpp::ConsultaActual() : mod_util_reportes_cpp::SigueCorriendoReal;
  while (tarea != 0 && sigue(tarea)) {
    QCoreApplication::processEvents(QEventLoop::AllEvents, 50);
    if (const auto it = mod_util_reportes_cpp::Procesos().find(tarea); it != mod_util_reportes_cpp::Procesos().end()) it->second->waitForFinished(50);
  }
}

QString DirectorioCola() {
  QString carpeta = LeaSistemasIni(QStringLiteral("SpoolDir"));
  if (!carpeta.isEmpty()) return carpeta;
  carpeta = plataforma::CarpetaTemporal() + QStringLiteral("/spool");
  if (QDir().mkpath(carpeta)) EscribaSistemasIni(QStringLiteral("SpoolDir"), carpeta);
  return carpeta;
}

}  // namespace ModUtil
