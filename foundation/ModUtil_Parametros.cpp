#include "foundation/ModUtil_Parametros.h"

#include <QComboBox>
#include <QListWidget>
#include <optional>

#include "foundation/Globales.h"
#include "foundation/NumeroDecimal.h"
#include "platform/os/Carpetas.h"
#include "platform/os/LineaComandos.h"
#include "platform/os/PerfilPrivado.h"

namespace ModUtil {
namespace mod_util_parametros_cpp {

const QString kSistemasIni = QStringLiteral("sistemas.ini");
const QString kSeccionSistemas = QStringLiteral("sistemas");
constexpr int kBufferClaves = 5000;

QString& TituloPrograma() {
  static QString titulo = QStringLiteral("VORTA");
  return titulo;
}

QString Archivo(const QString& archivo) {
  return plataforma::RutaArchivoConfiguracion(archivo.isEmpty() ? kSistemasIni : archivo);
}

QString Seccion(const QString& seccion) {
  return seccion.isEmpty() ? plataforma::NombreArchivoPrograma() + QStringLiteral(".Defaults")
                           : seccion;
}

// Leading blanks, a sign, digits and a fraction, as the old Val() read numbers; then rounded.
std::int16_t NumeroDeTexto(const QString& texto) {
  const QString t = texto.trimmed();
  int i = 0;
  QString numero;
  if (i < t.size() && (t[i] == '-' || t[i] == '+')) numero += t[i++];
  while (i < t.size() && (t[i].isDigit() || t[i] == '.')) {
    if (t[i] == '.' && numero.contains('.')) break;
    numero += t[i++];
  }
  const std::optional<NumeroDecimal> valor = LeaNumero(numero);
  if (!valor) return 0;
  const NumeroDecimal redondeado = valor->Redondeado(0);
  if (redondeado > 32767) return 32767;
  if (redondeado < -32768) return -32768;
  return static_cast<std::int16_t>(redondeado.Texto().toInt());
}

std::int16_t DefectoNumerico(const QString& claveMayusculas) {
  if (claveMayusculas == QLatin1String("NUMREGGRID")) return 20;
  if (claveMayusculas == QLatin1String("ROWCOUNT")) return 500;
  if (claveMayusculas == QLatin1String("TIMEOUT")) return 20;
  if (claveMayusculas == QLatin1String("LOGINTIME")) return 5;
  return 0;
}

QStringList ClavesEnBuffer(const QString& archivo, const QString& seccion) {
  QStringList dentro;
  int usado = 0;
  for (const QString& clave : plataforma::ClavesDeSeccion(Archivo(archivo), Seccion(seccion))) {
    usado += clave.size() + 1;  // each name ends with a null in the buffer
    if (usado >= kBufferClaves) break;
    dentro << clave;
  }
  return dentro;
}

bool& IdentidadDelIngreso() {
  static bool activa = false;
  return activa;
}

}  // namespace mod_util_parametros_cpp

void FijeIdentidadDelIngreso(bool activa) { mod_util_parametros_cpp::IdentidadDelIngreso() = activa; }

QString DevuelvaParametro(QString& letra) {
  if (letra.isEmpty()) return {};
  letra = letra.right(1).toUpper();
  const QString real = plataforma::LineaComandosReal().trimmed();
  const bool identidad = mod_util_parametros_cpp::IdentidadDelIngreso() && QStringLiteral("UTEGIP").contains(letra);
  const QString& linea = real.size() > 40 && !identidad ? real : gLineaComandos;
  const int inicio = linea.indexOf(QLatin1Char('-') + letra, 0, Qt::CaseInsensitive);
  if (inicio < 0) return {};
  const int desde = inicio + 2;
  const int fin = linea.indexOf(QStringLiteral(" -"), desde);
  return linea.mid(desde, fin < 0 ? -1 : fin - desde).trimmed();
}

QString DevuelvaParametro(const char* letra) {
  QString l = QString::fromUtf8(letra);
  return DevuelvaParametro(l);
}

QString LeaIni(const QString& archivo, const QString& seccion, const QString& clave,
               const QString& defecto) {
  return plataforma::LeaPerfil(mod_util_parametros_cpp::Archivo(archivo), mod_util_parametros_cpp::Seccion(seccion), clave, defecto);
}

QString LeaSistemasIni(const QString& clave) {
  return LeaIni(mod_util_parametros_cpp::kSistemasIni, mod_util_parametros_cpp::kSeccionSistemas, clave, QString());
}

std::int16_t LeaParametroNumerico(const QString& clave) {
  const QString mayusculas = clave.toUpper();
  if (mayusculas == QLatin1String("VER_SQL")) return gVerSql ? -1 : 0;
  const std::int16_t defecto = mod_util_parametros_cpp::DefectoNumerico(mayusculas);
  return mod_util_parametros_cpp::NumeroDeTexto(
      LeaIni(mod_util_parametros_cpp::kSistemasIni, mod_util_parametros_cpp::kSeccionSistemas, clave, QLatin1Char(' ') + QString::number(defecto)));
}

QString DevuelvaTituloAplicacion() { return mod_util_parametros_cpp::TituloPrograma(); }
void FijeTituloAplicacionPrograma(const QString& titulo) { mod_util_parametros_cpp::TituloPrograma() = titulo; }

void EscribaIni(const QString& archivo, const QString& seccion, const QString& clave,
                const QString& valor) {
  gResultado = plataforma::EscribaPerfil(mod_util_parametros_cpp::Archivo(archivo), mod_util_parametros_cpp::Seccion(seccion), clave, valor) ? 1 : 0;
}

void EscribaSistemasIni(const QString& clave, const QString& valor) {
  EscribaIni(mod_util_parametros_cpp::kSistemasIni, mod_util_parametros_cpp::kSeccionSistemas, clave, valor);
}

void LleneComboClaves(QComboBox* caja, const QString& archivo, const QString& seccion) {
  caja->clear();
  caja->addItems(mod_util_parametros_cpp::ClavesEnBuffer(archivo, seccion));
}

void LleneComboClaves(QListWidget* lista, const QString& archivo, const QString& seccion) {
  lista->clear();
  lista->addItems(mod_util_parametros_cpp::ClavesEnBuffer(archivo, seccion));
}

}  // namespace ModUtil
