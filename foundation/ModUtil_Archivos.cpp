#include "foundation/ModUtil_Archivos.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>
#include <QStringList>
#include <fcntl.h>
#include <unistd.h>

#include "platform/os/Carpetas.h"

namespace ModUtil {
namespace mod_util_archivos_cpp {

constexpr int kIntentos = 100;

QString CortePieza(QString pieza, int largo) {
  const qsizetype asterisco = pieza.indexOf(QLatin1Char('*'));
  if (asterisco >= 0 && asterisco < largo)
    pieza = pieza.left(asterisco) + QString(largo - asterisco, QLatin1Char('?'));
  return pieza.left(largo);
}

QString FormaCortaDeParte(const QString& parte) {
  if (parte.isEmpty() || parte == QLatin1String(".") || parte == QLatin1String("..")) return parte;
  const qsizetype punto = parte.lastIndexOf(QLatin1Char('.'));
  if (punto <= 0) return CortePieza(parte, 8);
  return CortePieza(parte.left(punto), 8) + QLatin1Char('.') + CortePieza(parte.mid(punto + 1), 3);
}

// Position of the first point of the file's own name.
qsizetype PrimerPunto(const QString& molde) {
  return molde.indexOf(QLatin1Char('.'), molde.lastIndexOf(QLatin1Char('/')) + 1);
}

// Whether some "?" takes a random character, so a taken name can be drawn again.
bool TieneAzar(const QString& molde, const QString& relleno) {
  const qsizetype ultimo = molde.lastIndexOf(QLatin1Char('?'));
  return ultimo >= 0 && (relleno.isEmpty() || ultimo > PrimerPunto(molde));
}

QString Complete(const QString& molde, const QString& relleno) {
  QString nombre = molde;
  const qsizetype primerPunto = PrimerPunto(molde);
  int usado = 0;
  for (qsizetype i = 0; i < nombre.size(); ++i) {
    if (nombre.at(i) != QLatin1Char('?')) continue;
    if (!relleno.isEmpty() && i < primerPunto)
      nombre[i] = usado < relleno.size() ? relleno.at(usado++) : QLatin1Char(' ');
    else
      nombre[i] = kAlfabetoTemporal.at(QRandomGenerator::system()->bounded(kAlfabetoTemporal.size()));
  }
  while (nombre.contains(QStringLiteral(" ."))) nombre.replace(QStringLiteral(" ."), QStringLiteral("."));
  return nombre;
}

// Creates the file only when no file of that name exists, for its user alone.
bool CreeExclusivo(const QString& nombre) {
  const int fd = ::open(QFile::encodeName(nombre).constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0600);
  if (fd < 0) return false;
  ::close(fd);
  return true;
}

}  // namespace mod_util_archivos_cpp

QString CarpetaTemporalUsuario() {
  const QString usuario = plataforma::VariableEntorno("USER");
  const QString carpeta = plataforma::CarpetaTemporal() + QStringLiteral("/vorta-") +
                          (usuario.isEmpty() ? QString::number(::getuid()) : usuario);
  QDir().mkpath(carpeta);
  QFile::setPermissions(carpeta, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
  return carpeta;
}

QString NombreArchivoTemporal(const QString& molde, const QString& relleno) {
  QString patron = molde.isEmpty() ? QStringLiteral("????????.tmp") : molde;
  if (!NombreDeArchivo(patron).contains(QLatin1Char('.'))) patron = patron.trimmed() + QStringLiteral(".tmp");
  // Only the file's own name is shaped: folders here have no short names to stand for them.
  const QString carpeta = CarpetaDeArchivo(patron);
  patron = (patron.contains(QLatin1Char('/')) ? carpeta : CarpetaTemporalUsuario()) + QLatin1Char('/') +
           FormaCorta(NombreDeArchivo(patron));
  for (int intento = 0; intento < mod_util_archivos_cpp::kIntentos; ++intento) {
    const QString nombre = mod_util_archivos_cpp::Complete(patron, relleno);
    if (mod_util_archivos_cpp::CreeExclusivo(nombre)) return nombre;
    if (!mod_util_archivos_cpp::TieneAzar(patron, relleno)) break;
  }
  return QString();
}

QString ArchivoTemporalConMolde(const QString& molde) { return NombreArchivoTemporal(molde, QString()); }

QString ArchivoTemporal() { return NombreArchivoTemporal(QString(), QString()); }

QString FormaCorta(const QString& ruta) {
  QStringList partes = ruta.split(QLatin1Char('/'));
  for (QString& parte : partes) parte = mod_util_archivos_cpp::FormaCortaDeParte(parte);
  return partes.join(QLatin1Char('/'));
}

bool ExisteArchivo(const QString& ruta) { return !ruta.isEmpty() && QFileInfo(ruta).isFile(); }

QString NombreDeArchivo(const QString& ruta) { return ruta.mid(ruta.lastIndexOf(QLatin1Char('/')) + 1); }

QString CarpetaDeArchivo(const QString& ruta) {
  const qsizetype barra = ruta.lastIndexOf(QLatin1Char('/'));
  return barra < 0 ? QString() : ruta.left(barra);
}

}  // namespace ModUtil
