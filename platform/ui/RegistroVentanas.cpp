#include "platform/ui/RegistroVentanas.h"

#include <signal.h>
#include <unistd.h>

#include <QCoreApplication>
#include <QDateTime>
#include <QDir>
#include <QEvent>
#include <QFile>
#include <QFileInfo>
#include <QPointer>
#include <QSaveFile>
#include <QWidget>
#include <algorithm>
#include <map>

#include "platform/os/Carpetas.h"
#include "platform/os/ConfirmacionArchivo.h"
#include "platform/ui/FinPrograma.h"

namespace plataforma {
namespace registro_ventanas_cpp {

const QString kExtension = QStringLiteral(".ventana");

// Keeps a window's file in step with the window.
class Vigia : public QObject {
 public:
  Vigia(QWidget* ventana, QString id) : QObject(ventana), ventana_(ventana), id_(std::move(id)) {
    ventana->installEventFilter(this);
    Escriba();
  }
  ~Vigia() override { QFile::remove(Ruta()); }
  const QString& Id() const { return id_; }

  bool eventFilter(QObject* objeto, QEvent* evento) override {
    switch (evento->type()) {
      case QEvent::WindowTitleChange:
      case QEvent::Show:
      case QEvent::Hide:
      case QEvent::WindowActivate:
        if (objeto == ventana_) Escriba();
        break;
      default:
        break;
    }
    return false;
  }

 private:
  QString Ruta() const { return CarpetaRegistroVentanas() + QLatin1Char('/') + id_ + kExtension; }

  void Escriba() {
    unsigned estilo = 0;
    if (ventana_->isVisible()) estilo |= kEstiloVisible;
    if (!(ventana_->windowFlags() & Qt::FramelessWindowHint)) estilo |= kEstiloConBorde;
    QDir().mkpath(CarpetaRegistroVentanas());
    QSaveFile archivo(Ruta());
    if (!archivo.open(QIODevice::WriteOnly)) return;
    archivo.write(QByteArray::number(estilo) + '\n' + ventana_->windowTitle().toUtf8());
    ConfirmeArchivo(archivo);  // a window missing from the registry is only not found
  }

  QWidget* ventana_;
  QString id_;
};

std::map<const QWidget*, QPointer<Vigia>>& Vigias() {
  static std::map<const QWidget*, QPointer<Vigia>> vigias;
  return vigias;
}

bool ProcesoVivo(qint64 pid) { return pid > 0 && (::kill(pid, 0) == 0 || errno == EPERM); }

qint64 PidDeId(const QString& id) { return id.section(QLatin1Char('-'), 0, 0).toLongLong(); }

// The files of this process's windows, when the program ends without destroying them.
void BorrePropias() {
  for (const auto& [ventana, vigia] : Vigias())
    if (vigia) QFile::remove(CarpetaRegistroVentanas() + QLatin1Char('/') + vigia->Id() + kExtension);
}

}  // namespace registro_ventanas_cpp

QString CarpetaRegistroVentanas() {
  const QString runtime = qEnvironmentVariable("XDG_RUNTIME_DIR");
  if (!runtime.isEmpty()) return runtime + QStringLiteral("/vorta-ventanas");
  return CarpetaTemporal() + QStringLiteral("/vorta-ventanas-") + QString::number(::getuid());
}

void RegistreVentana(QWidget* ventana) {
  if (!ventana || registro_ventanas_cpp::Vigias()[ventana]) return;
  static const bool limpiezaInstalada = (AlTerminarProceso(&registro_ventanas_cpp::BorrePropias), true);
  (void)limpiezaInstalada;
  static int siguiente = 0;
  const QString id = QString::number(QCoreApplication::applicationPid()) + QLatin1Char('-') +
                     QString::number(++siguiente);
  registro_ventanas_cpp::Vigias()[ventana] = new registro_ventanas_cpp::Vigia(ventana, id);
  QObject::connect(ventana, &QObject::destroyed, [ventana] { registro_ventanas_cpp::Vigias().erase(ventana); });
}

QString IdVentana(const QWidget* ventana) {
  const auto v = registro_ventanas_cpp::Vigias().find(ventana);
  return v != registro_ventanas_cpp::Vigias().end() && v->second ? v->second->Id() : QString();
}

std::vector<VentanaRegistrada> VentanasRegistradas() {
  std::vector<std::pair<QDateTime, VentanaRegistrada>> halladas;
  const QDir carpeta(CarpetaRegistroVentanas());
  for (const QFileInfo& info : carpeta.entryInfoList({QLatin1Char('*') + registro_ventanas_cpp::kExtension}, QDir::Files)) {
    const QString id = info.completeBaseName();
    if (!registro_ventanas_cpp::ProcesoVivo(registro_ventanas_cpp::PidDeId(id))) {
      QFile::remove(info.filePath());  // left by a program that died
      continue;
    }
    QFile archivo(info.filePath());
    if (!archivo.open(QIODevice::ReadOnly)) continue;
    const QByteArray primera = archivo.readLine().trimmed();
    VentanaRegistrada v{id, primera.toUInt(), QString::fromUtf8(archivo.readAll())};
    halladas.emplace_back(info.lastModified(), v);
  }
  std::stable_sort(halladas.begin(), halladas.end(),
                   [](const auto& a, const auto& b) { return a.first > b.first; });
  std::vector<VentanaRegistrada> ventanas;
  for (auto& [cuando, v] : halladas) ventanas.push_back(std::move(v));
  return ventanas;
}

}  // namespace plataforma
