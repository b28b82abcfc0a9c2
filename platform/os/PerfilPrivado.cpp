#include "platform/os/PerfilPrivado.h"

#include <QFile>
#include <QSaveFile>
#include <QStringDecoder>

#include "platform/os/ConfirmacionArchivo.h"

namespace plataforma {
namespace perfil_privado_cpp {

// Windows files are often Latin-1; ours are UTF-8. Take whichever decodes cleanly.
QStringList LeaLineas(const QString& archivo) {
  QFile f(archivo);
  if (!f.open(QIODevice::ReadOnly)) return {};
  const QByteArray bytes = f.readAll();
  QStringDecoder utf8(QStringDecoder::Utf8);
  QString texto = utf8.decode(bytes);
  if (utf8.hasError()) texto = QString::fromLatin1(bytes);
  texto.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
  return texto.split(QLatin1Char('\n'));
}

bool EsSeccion(const QString& linea, QString* nombre) {
  const QString t = linea.trimmed();
  if (!t.startsWith(QLatin1Char('['))) return false;
  const int fin = t.indexOf(QLatin1Char(']'));
  *nombre = t.mid(1, fin < 0 ? -1 : fin - 1).trimmed();
  return true;
}

// Splits "key = value"; false for comments and lines without '='.
bool EsClave(const QString& linea, QString* clave, QString* valor) {
  const QString t = linea.trimmed();
  if (t.isEmpty() || t.startsWith(QLatin1Char(';'))) return false;
  const int igual = t.indexOf(QLatin1Char('='));
  if (igual <= 0) return false;
  *clave = t.left(igual).trimmed();
  QString v = t.mid(igual + 1).trimmed();
  if (v.size() >= 2 && ((v.startsWith('"') && v.endsWith('"')) ||
                        (v.startsWith('\'') && v.endsWith('\''))))
    v = v.mid(1, v.size() - 2);
  *valor = v;
  return true;
}

bool Igual(const QString& a, const QString& b) { return a.compare(b, Qt::CaseInsensitive) == 0; }

}  // namespace perfil_privado_cpp

QString LeaPerfil(const QString& archivo, const QString& seccion, const QString& clave,
                  const QString& defecto, int largoMaximo) {
  QString resultado = defecto;
  while (resultado.endsWith(QLatin1Char(' '))) resultado.chop(1);
  bool enSeccion = false;
  for (const QString& linea : perfil_privado_cpp::LeaLineas(archivo)) {
    QString nombre, k, v;
    if (perfil_privado_cpp::EsSeccion(linea, &nombre)) {
      enSeccion = perfil_privado_cpp::Igual(nombre, seccion);
    } else if (enSeccion && perfil_privado_cpp::EsClave(linea, &k, &v) && perfil_privado_cpp::Igual(k, clave)) {
      resultado = v;
      break;
    }
  }
  return resultado.left(largoMaximo);
}

bool EscribaPerfil(const QString& archivo, const QString& seccion, const QString& clave,
                   const QString& valor) {
  QStringList lineas = perfil_privado_cpp::LeaLineas(archivo);
  while (!lineas.isEmpty() && lineas.last().trimmed().isEmpty()) lineas.removeLast();
  const QString nueva = clave + QLatin1Char('=') + valor;
  int finSeccion = -1;
  bool enSeccion = false, escrita = false;
  for (int i = 0; i < lineas.size() && !escrita; ++i) {
    QString nombre, k, v;
    if (perfil_privado_cpp::EsSeccion(lineas[i], &nombre)) {
      if (enSeccion) break;
      enSeccion = perfil_privado_cpp::Igual(nombre, seccion);
      if (enSeccion) finSeccion = i + 1;
    } else if (enSeccion) {
      if (perfil_privado_cpp::EsClave(lineas[i], &k, &v) && perfil_privado_cpp::Igual(k, clave)) {
        lineas[i] = nueva;
        escrita = true;
      } else if (!lineas[i].trimmed().isEmpty()) {
        finSeccion = i + 1;
      }
    }
  }
  if (!escrita) {
    if (finSeccion < 0) {
      lineas << QLatin1Char('[') + seccion + QLatin1Char(']') << nueva;
    } else {
      lineas.insert(finSeccion, nueva);
    }
  }
  QSaveFile f(archivo);
  if (!f.open(QIODevice::WriteOnly)) return false;
  f.write((lineas.join(QStringLiteral("\r\n")) + QStringLiteral("\r\n")).toUtf8());
  return !ConfirmeArchivo(f).Hay();
}

QStringList ClavesDeSeccion(const QString& archivo, const QString& seccion) {
  QStringList claves;
  bool enSeccion = false;
  for (const QString& linea : perfil_privado_cpp::LeaLineas(archivo)) {
    QString nombre, k, v;
    if (perfil_privado_cpp::EsSeccion(linea, &nombre))
      enSeccion = perfil_privado_cpp::Igual(nombre, seccion);
    else if (enSeccion && perfil_privado_cpp::EsClave(linea, &k, &v))
      claves << k;
  }
  return claves;
}

}  // namespace plataforma
