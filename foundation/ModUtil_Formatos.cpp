#include "foundation/ModUtil_Formatos.h"

#include <QFontMetrics>
#include <QLabel>
#include <QLineEdit>
#include <QRegularExpression>
#include <unordered_map>
#include <utility>
#include <vector>

#include "platform/ui/Mensajes.h"

namespace ModUtil {
namespace mod_util_formatos_cpp {

// A line edit's maximum length when none was set.
constexpr int kSinLargoMaximo = 32767;

QString Agrupe(const QString& digitos) {
  QString agrupado;
  for (int i = 0; i < digitos.size(); ++i) {
    if (i > 0 && (digitos.size() - i) % 3 == 0) agrupado += QLatin1Char(',');
    agrupado += digitos.at(i);
  }
  return agrupado;
}

// One element of a mask section.
struct Pieza {
  enum Tipo { Cero, Almohadilla, Punto, Coma, Literal } tipo;
  QString texto;
  bool EsDigito() const { return tipo == Cero || tipo == Almohadilla; }
};

std::vector<Pieza> Piezas(const QString& seccion) {
  std::vector<Pieza> piezas;
  for (int i = 0; i < seccion.size(); ++i) {
    const QChar c = seccion.at(i);
    if (c == QLatin1Char('0')) piezas.push_back({Pieza::Cero, {}});
    else if (c == QLatin1Char('#')) piezas.push_back({Pieza::Almohadilla, {}});
    else if (c == QLatin1Char('.')) piezas.push_back({Pieza::Punto, {}});
    else if (c == QLatin1Char(',')) piezas.push_back({Pieza::Coma, {}});
    else if (c == QLatin1Char('\\') && i + 1 < seccion.size()) piezas.push_back({Pieza::Literal, QString(seccion.at(++i))});
    else if (c == QLatin1Char('"')) {
      const int fin = seccion.indexOf(QLatin1Char('"'), i + 1);
      const int hasta = fin < 0 ? seccion.size() : fin;
      piezas.push_back({Pieza::Literal, seccion.mid(i + 1, hasta - i - 1)});
      i = hasta;
    } else piezas.push_back({Pieza::Literal, QString(c)});
  }
  return piezas;
}

std::vector<QString> Secciones(const QString& mascara) {
  std::vector<QString> secciones(1);
  bool entreComillas = false;
  for (int i = 0; i < mascara.size(); ++i) {
    const QChar c = mascara.at(i);
    if (c == QLatin1Char('"')) entreComillas = !entreComillas;
    if (c == QLatin1Char(';') && !entreComillas) {
      secciones.emplace_back();
      continue;
    }
    secciones.back() += c;
    if (c == QLatin1Char('\\') && i + 1 < mascara.size()) secciones.back() += mascara.at(++i);
  }
  return secciones;
}

// How one section shapes the digits.
struct Forma {
  int lugaresEnteros = 0, minimoEnteros = 0;
  int lugaresDecimales = 0, minimoDecimales = 0;
  bool agrupa = false, porcentaje = false;
  int escala = 0;  // commas right before the point: thousands each
  int punto = -1;  // index of the point piece
};

Forma AnaliceSeccion(const std::vector<Pieza>& piezas) {
  Forma f;
  const int n = static_cast<int>(piezas.size());
  for (int i = 0; i < n; ++i) {
    if (piezas[i].tipo == Pieza::Punto) { f.punto = i; break; }
  }
  const int finEnteros = f.punto < 0 ? n : f.punto;
  int ultimoEntero = -1;
  bool desdeCero = false;  // every place from the first "0" on is always written
  for (int i = 0; i < finEnteros; ++i) {
    const Pieza& p = piezas[i];
    if (p.EsDigito()) {
      ++f.lugaresEnteros;
      desdeCero = desdeCero || p.tipo == Pieza::Cero;
      if (desdeCero) ++f.minimoEnteros;
      ultimoEntero = i;
    }
    if (p.tipo == Pieza::Literal && p.texto == QLatin1String("%")) f.porcentaje = true;
  }
  for (int i = 0; i < finEnteros; ++i) {
    if (piezas[i].tipo != Pieza::Coma || ultimoEntero < 0) continue;
    if (i > ultimoEntero) ++f.escala;
    else if (i > 0) f.agrupa = true;
  }
  for (int i = finEnteros + 1; i < n; ++i) {
    const Pieza& p = piezas[i];
    if (p.EsDigito()) {
      ++f.lugaresDecimales;
      if (p.tipo == Pieza::Cero) f.minimoDecimales = f.lugaresDecimales;
    }
    if (p.tipo == Pieza::Literal && p.texto == QLatin1String("%")) f.porcentaje = true;
  }
  return f;
}

// A mask section read once: its pieces and how they shape the digits.
struct SeccionAnalizada {
  std::vector<Pieza> piezas;
  Forma forma;
  bool vacia = true;
};

using MascaraAnalizada = std::vector<SeccionAnalizada>;

MascaraAnalizada Analice(const QString& mascara) {
  MascaraAnalizada analizada;
  for (const QString& seccion : Secciones(mascara)) {
    SeccionAnalizada s;
    s.piezas = Piezas(seccion);
    s.forma = AnaliceSeccion(s.piezas);
    s.vacia = seccion.isEmpty();
    analizada.push_back(std::move(s));
  }
  return analizada;
}

// Reports and exports write thousands of values with a handful of masks: each mask is read
// once per thread. The cache starts over when full, so masks built on the fly cannot grow it.
constexpr std::size_t kMascarasEnCache = 64;

const MascaraAnalizada& Analizada(const QString& mascara) {
  thread_local std::unordered_map<QString, MascaraAnalizada> cache;
  const auto hallada = cache.find(mascara);
  if (hallada != cache.end()) return hallada->second;
  if (cache.size() >= kMascarasEnCache) cache.clear();
  return cache.emplace(mascara, Analice(mascara)).first->second;
}

// The integer digits zero-padded to the places always written, grouped by three when asked.
void AgregueEnteros(QString& salida, QStringView digitos, const Forma& f) {
  const qsizetype total = std::max<qsizetype>(digitos.size(), f.minimoEnteros);
  const qsizetype ceros = total - digitos.size();
  for (qsizetype i = 0; i < total; ++i) {
    if (f.agrupa && i > 0 && (total - i) % 3 == 0) salida += QLatin1Char(',');
    salida += i < ceros ? QChar(QLatin1Char('0')) : digitos[i - ceros];
  }
}

// The digits already rounded to the section's places: `enteros` empty for a zero integer part.
QString EscribaSeccion(const SeccionAnalizada& seccion, bool menos, QStringView enteros, QStringView fraccion) {
  const std::vector<Pieza>& piezas = seccion.piezas;
  const Forma& f = seccion.forma;
  QString salida;
  salida.reserve(enteros.size() + enteros.size() / 3 + f.lugaresDecimales + static_cast<qsizetype>(piezas.size()) + 2);
  if (menos) salida += QLatin1Char('-');
  bool enterosPuestos = false, fraccionPuesta = false;
  for (int i = 0; i < static_cast<int>(piezas.size()); ++i) {
    const Pieza& p = piezas[i];
    const bool enFraccion = f.punto >= 0 && i > f.punto;
    if (p.tipo == Pieza::Literal) salida += p.texto;
    else if (p.tipo == Pieza::Punto && i == f.punto) {
      if (!enterosPuestos) AgregueEnteros(salida, enteros, f);
      enterosPuestos = true;
      salida += QLatin1Char('.');
    } else if (p.EsDigito() && !enFraccion && !enterosPuestos) {
      AgregueEnteros(salida, enteros, f);
      enterosPuestos = true;
    } else if (p.EsDigito() && enFraccion && !fraccionPuesta) {
      salida += fraccion;
      salida.resize(std::max<qsizetype>(salida.size(), salida.size() - fraccion.size() + f.minimoDecimales),
                    QLatin1Char('0'));
      fraccionPuesta = true;
    }
  }
  return salida;
}

QString FormateeSeccion(NumeroDecimal valor, const SeccionAnalizada& seccion, bool conSigno) {
  const Forma& f = seccion.forma;
  if (f.porcentaje) valor = valor.PorPotenciaDeDiez(2);
  if (f.escala > 0) valor = valor.PorPotenciaDeDiez(-3 * f.escala);
  const NumeroDecimal r = RedondeeDecimal(valor, f.lugaresDecimales);
  return EscribaSeccion(seccion, conSigno && valor.negativo,
                        r.enteros == QLatin1String("0") ? QStringView() : QStringView(r.enteros), r.fraccion);
}

// The section a value takes, and whether its sign is written: negatives take the second
// section without sign, zero the third, when the mask has them.
std::pair<const SeccionAnalizada*, bool> SeccionDe(const MascaraAnalizada& secciones, bool negativo, bool cero) {
  if (negativo && secciones.size() >= 2 && !secciones[1].vacia) return {&secciones[1], false};
  if (cero && secciones.size() >= 3 && !secciones[2].vacia) return {&secciones[2], false};
  return {&secciones[0], true};
}

}  // namespace mod_util_formatos_cpp

QString FormateeConMascara(const NumeroDecimal& valor, const QString& mascara) {
  const auto [seccion, conSigno] =
      mod_util_formatos_cpp::SeccionDe(mod_util_formatos_cpp::Analizada(mascara), valor.negativo, valor.EsCero());
  return mod_util_formatos_cpp::FormateeSeccion(conSigno ? valor : valor.Absoluto(), *seccion, conSigno);
}

QString FormateeConMascara(const QString& valor, const QString& mascara) {
  // A plain number that needs no rounding nor scaling is written from its own digits.
  if (const std::optional<PartesNumero> p = PartesDeNumeroSimple(valor)) {
    const auto [seccion, conSigno] = mod_util_formatos_cpp::SeccionDe(mod_util_formatos_cpp::Analizada(mascara),
                                                                      p->negativo, p->enteros.isEmpty() && p->fraccion.isEmpty());
    const mod_util_formatos_cpp::Forma& f = seccion->forma;
    if (!f.porcentaje && f.escala == 0 && p->fraccion.size() <= f.lugaresDecimales)
      return mod_util_formatos_cpp::EscribaSeccion(*seccion, conSigno && p->negativo, p->enteros, p->fraccion);
  }
  const std::optional<NumeroDecimal> numero = LeaNumero(valor);
  return numero ? FormateeConMascara(*numero, mascara) : valor;
}

QString FmtNum(QString& texto, int ancho, int decimales, QWidget* control) {
  QString mascara = QString(std::max(ancho - decimales - 1, 0), QLatin1Char('#')) + QLatin1Char('0');
  if (decimales > 0) mascara += QLatin1Char('.') + QString(decimales, QLatin1Char('0'));
  texto = FormateeConMascara(texto, mascara).replace(QLatin1Char(','), QLatin1Char('.'));
  auto* caja = qobject_cast<QLineEdit*>(control);
  auto* etiqueta = qobject_cast<QLabel*>(control);
  if (!caja && !etiqueta) {
    plataforma::MsgBox(QStringLiteral("Otro tipo que no es TextBox/Label llamó a FmtNum"));
    return texto;
  }
  int libre = 0;
  if (caja && caja->maxLength() < mod_util_formatos_cpp::kSinLargoMaximo) {
    libre = caja->maxLength() - static_cast<int>(texto.size());
  } else {
    const QFontMetrics metricas(control->font());
    libre = (control->width() - metricas.horizontalAdvance(texto)) /
            std::max(metricas.horizontalAdvance(QLatin1Char(' ')), 1);
  }
  if (libre > 2) texto.prepend(QString(libre - 2, QLatin1Char(' ')));
  return texto;
}

QString FormateeNumero(const QString& texto, int decimales) {
  QString mascara = QStringLiteral("###########0");
  if (decimales > 0) mascara += QLatin1Char('.') + QString(decimales, QLatin1Char('0'));
  return FormateeConMascara(LeaNumeroInicial(texto), mascara);
}

void FormateeCajaNumero(QLineEdit* caja, int decimales) {
  caja->setText(FormateeNumero(caja->text(), decimales));
}

QString FormateeAncho(const QString& texto, int ancho, int decimales) {
  QString mascara;
  if (decimales >= 1)
    mascara = QString(std::max(ancho - decimales, 0), QLatin1Char('#')) + QLatin1Char('.') +
              QString(decimales, QLatin1Char('0'));
  else if (ancho == 1)
    mascara = QStringLiteral("0");
  else
    mascara = QString(std::max(ancho - 1, 0), QLatin1Char('#')) + QLatin1Char('0');
  return FormateeConMascara(texto, mascara).rightJustified(ancho, QLatin1Char(' '));
}

QString AlineeTexto(const QString& texto, int ancho, int alineacion) {
  QString alineado;
  AgregueAlineado(alineado, texto, ancho, alineacion);
  return alineado;
}

void AgregueAlineado(QString& linea, QStringView texto, int ancho, int alineacion) {
  if (texto.size() > ancho) {
    linea += texto.left(ancho);
    return;
  }
  const int blancos = ancho - static_cast<int>(texto.size());
  const int antes = alineacion == 2 ? blancos / 2 : (alineacion == -1 ? blancos : 0);
  linea.resize(linea.size() + antes, QLatin1Char(' '));
  linea += texto;
  linea.resize(linea.size() + blancos - antes, QLatin1Char(' '));
}

NumeroDecimal Redondee(const NumeroDecimal& valor, const NumeroDecimal& paso) {
  if (paso.EsCero()) return valor;
  NumeroDecimal veces = *valor.Divida(paso, 0, Redondeo::Trunque);
  // Truncation goes toward zero; a negative quotient with a remainder takes the whole below.
  if (valor.negativo != paso.negativo && veces * paso != valor) veces -= 1;
  return veces * paso;
}

NumeroDecimal Maximo(const NumeroDecimal& a, const NumeroDecimal& b) { return a > b ? a : b; }
NumeroDecimal Minimo(const NumeroDecimal& a, const NumeroDecimal& b) { return a < b ? a : b; }

}  // namespace ModUtil
