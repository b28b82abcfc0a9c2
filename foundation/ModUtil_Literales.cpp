#include "foundation/ModUtil_Literales.h"

#include <QAbstractButton>
#include <QLineEdit>
#include <QRegularExpression>

#include "foundation/Globales.h"
#include "foundation/ModUtil_Errores.h"
#include "foundation/ModUtil_Sesion.h"

std::int16_t gModoMantenimiento = 0;
QString gMarcaTiempo;

namespace ModUtil {
namespace mod_util_literales_cpp {

bool EsHexadecimal(const QString& texto) {
  static const QRegularExpression kHex(QStringLiteral("^[0-9A-Fa-f]*$"));
  return kHex.match(texto).hasMatch();
}

const QString kNull = QStringLiteral("null");

// Replaces s[i, i + n) and answers the position right after the replacement.
int Reemplace(QString& s, int i, int n, const QString& por) {
  s.replace(i, n, por);
  return i + por.size();
}

}  // namespace mod_util_literales_cpp

QString DupliqueApostrofes(const QString& texto) {
  QString r = texto;
  r.replace(QLatin1Char('\''), QStringLiteral("''"));
  return r;
}

QString EncierreEnComillas(const QString& texto) {
  if (texto.isEmpty()) return mod_util_literales_cpp::kNull;
  return QLatin1Char('\'') + DupliqueApostrofes(texto) + QLatin1Char('\'');
}

QString FormateeNumeroSql(const QString& texto) {
  static const QRegularExpression kNumero(QStringLiteral("^[-+]?(\\d+\\.?\\d*|\\.\\d+)$"));
  QString t = texto.trimmed();
  if (t.isEmpty()) return mod_util_literales_cpp::kNull;
  const int coma = t.indexOf(QLatin1Char(','));
  if (coma >= 0) t[coma] = QLatin1Char('.');
  return kNumero.match(t).hasMatch() ? t : mod_util_literales_cpp::kNull;
}

QString EnteroSql(const QString& texto) {
  static const QRegularExpression kEntero(QStringLiteral("^[-+]?[0-9]{1,18}$"));
  const QString t = texto.trimmed();
  return kEntero.match(t).hasMatch() ? t : QString();
}

QString VersionSql(const QString& texto) {
  const QString t = texto.trimmed();
  return t.size() == 16 && mod_util_literales_cpp::EsHexadecimal(t) ? t : QString();
}

QString TextoAHexadecimal(const QString& texto) {
  QString r;
  for (QChar c : texto)
    r += QStringLiteral("%1").arg(c.unicode() & 0xFF, 2, 16, QLatin1Char('0')).toUpper();
  return r;
}

QString FormateeTimestamp(const QString& texto) {
  switch (texto.size()) {
    case 8:
      for (QChar c : texto)
        if (c.unicode() > 0xFF) return mod_util_literales_cpp::kNull;
      return QStringLiteral(" 0x") + TextoAHexadecimal(texto);
    case 16: return mod_util_literales_cpp::EsHexadecimal(texto) ? QStringLiteral("0x") + texto : mod_util_literales_cpp::kNull;
    case 18:
      return texto.startsWith(QLatin1String("0x"), Qt::CaseInsensitive) &&
                     mod_util_literales_cpp::EsHexadecimal(texto.mid(2))
                 ? texto
                 : mod_util_literales_cpp::kNull;
    default: return mod_util_literales_cpp::kNull;
  }
}

QString FormateeBinario(const QString& texto) { return QStringLiteral("0x") + TextoAHexadecimal(texto); }

QString HexadecimalATexto(QString& texto) {
  texto = texto.trimmed().toUpper();
  const QString digitos = texto.startsWith(QLatin1String("0X")) ? texto.mid(2) : texto;
  if (digitos.size() % 2 != 0 || !mod_util_literales_cpp::EsHexadecimal(digitos)) return {};
  QString r;
  for (int i = 0; i < digitos.size(); i += 2) r += QChar(digitos.mid(i, 2).toUShort(nullptr, 16));
  return r;
}

void NormaliceHexCaja(QLineEdit* caja) {
  QString t = caja->text().toUpper();
  if (t.startsWith(QLatin1String("0X"))) t = t.mid(2);
  for (QChar& c : t)
    if (!mod_util_literales_cpp::EsHexadecimal(QString(c))) c = QLatin1Char('0');
  if (t.size() % 2 != 0) t.prepend(QLatin1Char('0'));
  caja->setText(QStringLiteral("0x") + t);
}

QString NormaliceArgumentos(const QString& texto) {
  QString s = texto.trimmed();
  if (s.startsWith(QLatin1Char(','))) s.prepend(mod_util_literales_cpp::kNull);
  if (s.endsWith(QLatin1Char(','))) s.append(mod_util_literales_cpp::kNull);
  bool dentro = false;
  int i = 0;
  while (i < s.size() - 1) {
    const QChar c = s[i], sig = s[i + 1];
    if (c == '\'') {
      if (sig != '\'') {
        dentro = !dentro;
        ++i;
      } else if (dentro) {
        i += 2;  // an escaped apostrophe
      } else if (i + 2 < s.size() && s[i + 2] == '\'') {
        dentro = true;  // opens a literal that starts with an escaped apostrophe
        i += 3;
      } else {
        i = mod_util_literales_cpp::Reemplace(s, i, 2, mod_util_literales_cpp::kNull);  // an empty literal
      }
    } else if (dentro) {
      ++i;
    } else if (c == ',' && sig == ',') {
      i = mod_util_literales_cpp::Reemplace(s, i + 1, 0, mod_util_literales_cpp::kNull);
    } else if (c == ',' && sig == ' ') {
      s.remove(i + 1, 1);
    } else if (c == ' ' && sig == ',') {
      s.remove(i, 1);
    } else if (c == ' ' && sig == ' ') {
      s.remove(i + 1, 1);
    } else {
      ++i;
    }
  }
  return s;
}

QString CombineCondiciones(const QString& primera, const QString& segunda) {
  struct Partes {
    QString condicion, orden;
  };
  auto parta = [](const QString& texto) {
    QString t = texto.trimmed();
    t.remove(QStringLiteral("where"));
    const int orden = t.indexOf(QStringLiteral("order by"));
    if (orden < 0) return Partes{t.trimmed(), QString()};
    return Partes{t.left(orden).trimmed(), t.mid(orden)};
  };
  const Partes a = parta(primera), b = parta(segunda);
  QString r;
  if (!a.condicion.isEmpty() && !b.condicion.isEmpty())
    r = QStringLiteral(" where ") + a.condicion + QStringLiteral(" and ") + b.condicion + ' ';
  else if (!a.condicion.isEmpty() || !b.condicion.isEmpty())
    r = QStringLiteral(" where ") + a.condicion + b.condicion + ' ';
  return r + (a.orden.isEmpty() ? b.orden : a.orden);
}

bool EjecuteSpMantenimiento(QString& tabla, QString& argumentos) {
  QString prefijo;
  switch (gModoMantenimiento) {
    case 1: prefijo = QStringLiteral("execute sp_Alta_"); break;
    case 2: prefijo = QStringLiteral("execute sp_Baja_"); break;
    case 3: prefijo = QStringLiteral("execute sp_Cambio_"); break;
    default: MuestreErrorInterno(QStringLiteral("Modo inválido en llamada a SP")); return false;
  }
  argumentos = NormaliceArgumentos(argumentos);
  QString texto = prefijo + tabla + QLatin1Char(' ') + argumentos;
  if (gModoMantenimiento == 3)
    texto += QStringLiteral(", @timestamp = ") + FormateeTimestamp(gMarcaTiempo);
  EjecuteSql(texto);
  return gResultado == 1;
}

void BusqueMarcaTiempo() {
  plataforma::Conexion& c = ConexionCompartida();
  for (int i = c.CantidadColumnas(); i >= 1; --i) {
    if (c.NombreColumna(i) == "timestamp") {
      gMarcaTiempo = QString::fromStdString(c.ValorColumna(i));
      return;
    }
  }
}

void TituloBotonCancelar(QAbstractButton* boton) {
  boton->setText(gModoMantenimiento == 1 ? QStringLiteral("&Terminar") : QStringLiteral("&Cancelar"));
}

void TituloBotonAccion(QAbstractButton* boton) {
  switch (gModoMantenimiento) {
    case 1: boton->setText(QStringLiteral("&Agregar")); break;
    case 2: boton->setText(QStringLiteral("&Borrar")); break;
    case 3: boton->setText(QStringLiteral("&Modificar")); break;
    default: break;
  }
}

namespace mod_util_literales_cpp {
struct ClaseTipo {
  std::int16_t codigo;
  int comillas, comparable;
  bool numerico, fecha, fechaHora;
};
constexpr ClaseTipo kTipos[] = {
    {34, -2, -1, false, false, false}, {35, -2, -1, false, false, false},
    {37, 0, -1, true, false, false},   {38, 0, -1, true, false, false},
    {39, -1, -1, false, false, false}, {45, 0, -1, true, false, false},
    {47, -1, -1, false, false, false}, {48, 0, -1, true, false, false},
    {50, 0, -1, true, false, false},   {52, 0, -1, true, false, false},
    {56, 0, -1, true, false, false},   {58, -1, -1, false, true, false},
    {59, 0, 0, true, false, false},    {60, 0, 0, true, false, false},
    {61, -1, -1, false, true, true},   {62, 0, 0, true, false, false},
    {109, 0, 0, true, false, false},   {110, 0, 0, true, false, false},
    {111, -1, -1, false, true, true},  {122, 0, 0, true, false, true},
};
const ClaseTipo* Busque(std::int16_t tipo) {
  for (const auto& t : kTipos)
    if (t.codigo == tipo) return &t;
  return nullptr;
}
}  // namespace mod_util_literales_cpp

int TipoLlevaComillas(std::int16_t tipo) { return mod_util_literales_cpp::Busque(tipo) ? mod_util_literales_cpp::Busque(tipo)->comillas : -2; }
int TipoComparable(std::int16_t tipo) { return mod_util_literales_cpp::Busque(tipo) ? mod_util_literales_cpp::Busque(tipo)->comparable : -2; }
bool EsTipoNumerico(std::int16_t tipo) { return mod_util_literales_cpp::Busque(tipo) && mod_util_literales_cpp::Busque(tipo)->numerico; }
bool EsTipoFecha(std::int16_t tipo) { return mod_util_literales_cpp::Busque(tipo) && mod_util_literales_cpp::Busque(tipo)->fecha; }
bool EsTipoFechaHora(std::int16_t tipo) { return mod_util_literales_cpp::Busque(tipo) && mod_util_literales_cpp::Busque(tipo)->fechaHora; }

}  // namespace ModUtil
