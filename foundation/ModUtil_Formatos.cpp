#include "foundation/ModUtil_Formatos.h"

#include <QFontMetrics>
#include <QLabel>
#include <QLineEdit>
#include <QRegularExpression>
#include <algorithm>
#include <charconv>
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
  // What the section writes besides the digits: its literals' length, whether the integer
  // digits are written (a digit place before the point, or the point) and the fraction's.
  qsizetype literales = 0;
  bool conEnteros = false, conFraccion = false;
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
  for (const Pieza& p : piezas)
    if (p.tipo == Pieza::Literal) f.literales += p.texto.size();
  f.conEnteros = ultimoEntero >= 0 || f.punto >= 0;
  f.conFraccion = f.lugaresDecimales > 0;
  return f;
}

// What a section writes, in order: its literals, the integer digits, the point and the
// fraction; the places and commas shape the digits and write nothing of their own.
struct Paso {
  enum Tipo { Literal, Enteros, Punto, Fraccion } tipo;
  QString texto;
};

std::vector<Paso> Pasos(const std::vector<Pieza>& piezas, const Forma& f) {
  std::vector<Paso> pasos;
  bool enterosPuestos = false, fraccionPuesta = false;
  for (int i = 0; i < static_cast<int>(piezas.size()); ++i) {
    const Pieza& pieza = piezas[i];
    const bool enFraccion = f.punto >= 0 && i > f.punto;
    if (pieza.tipo == Pieza::Literal) {
      if (!pasos.empty() && pasos.back().tipo == Paso::Literal) pasos.back().texto += pieza.texto;
      else pasos.push_back({Paso::Literal, pieza.texto});
    } else if (pieza.tipo == Pieza::Punto && i == f.punto) {
      if (!enterosPuestos) pasos.push_back({Paso::Enteros, {}});
      enterosPuestos = true;
      pasos.push_back({Paso::Punto, {}});
    } else if (pieza.EsDigito() && !enFraccion && !enterosPuestos) {
      pasos.push_back({Paso::Enteros, {}});
      enterosPuestos = true;
    } else if (pieza.EsDigito() && enFraccion && !fraccionPuesta) {
      pasos.push_back({Paso::Fraccion, {}});
      fraccionPuesta = true;
    }
  }
  return pasos;
}

// A mask section read once: its writing steps and how they shape the digits.
struct SeccionAnalizada {
  std::vector<Paso> pasos;
  Forma forma;
  bool vacia = true;
};

using MascaraAnalizada = std::vector<SeccionAnalizada>;

MascaraAnalizada Analice(const QString& mascara) {
  MascaraAnalizada analizada;
  for (const QString& seccion : Secciones(mascara)) {
    SeccionAnalizada s;
    const std::vector<Pieza> piezas = Piezas(seccion);
    s.forma = AnaliceSeccion(piezas);
    s.pasos = Pasos(piezas, s.forma);
    s.vacia = seccion.isEmpty();
    analizada.push_back(std::move(s));
  }
  return analizada;
}

// Reports and exports write thousands of values with a handful of masks: each mask is read
// once per thread. The cache starts over when full, so masks built on the fly cannot grow it.
constexpr std::size_t kMascarasEnCache = 64;

const MascaraNumerica& Analizada(const QString& mascara) {
  thread_local std::unordered_map<QString, MascaraNumerica> cache;
  const auto hallada = cache.find(mascara);
  if (hallada != cache.end()) return hallada->second;
  if (cache.size() >= kMascarasEnCache) cache.clear();
  return cache.emplace(mascara, MascaraNumerica(mascara)).first->second;
}

// The integer digits with the places always written and the grouping commas.
inline qsizetype LargoEnteros(qsizetype digitos, const Forma& f) {
  const qsizetype total = std::max<qsizetype>(digitos, f.minimoEnteros);
  return total + (f.agrupa && total > 0 ? (total - 1) / 3 : 0);
}

// The integer digits zero-padded to the places always written, grouped by three when asked.
template <typename Caracter>
char16_t* EscribaEnteros(char16_t* salida, const Caracter* d, qsizetype cuantos, const Forma& f) {
  const qsizetype total = std::max<qsizetype>(cuantos, f.minimoEnteros);
  const qsizetype ceros = total - cuantos;
  if (!f.agrupa) return std::copy(d, d + cuantos, std::fill_n(salida, ceros, u'0'));
  qsizetype antesDeComa = total % 3 == 0 ? 3 : total % 3;
  for (qsizetype i = 0; i < total; ++i, --antesDeComa) {
    if (antesDeComa == 0) {
      *salida++ = u',';
      antesDeComa = 3;
    }
    *salida++ = i < ceros ? u'0' : d[i - ceros];
  }
  return salida;
}

char16_t* Copie(char16_t* salida, QStringView texto) {
  return std::copy(texto.utf16(), texto.utf16() + texto.size(), salida);
}

// The section a value takes, and whether its sign is written: negatives take the second
// section without sign, zero the third, when the mask has them.
std::pair<const SeccionAnalizada*, bool> SeccionDe(const MascaraAnalizada& secciones, bool negativo, bool cero) {
  if (negativo && secciones.size() >= 2 && !secciones[1].vacia) return {&secciones[1], false};
  if (cero && secciones.size() >= 3 && !secciones[2].vacia) return {&secciones[2], false};
  return {&secciones[0], true};
}

// What a value writes under a mask: a section and its digits (already rounded to the
// section's places, `enteros` empty for a zero integer part), or, for a value that is no
// number, its own text. The views point into the value or into the numbers kept here.
struct Escritura {
  const SeccionAnalizada* seccion = nullptr;
  bool menos = false;
  QStringView enteros, fraccion, texto;
  std::optional<NumeroDecimal> leido, trabajado;
};

void PrepareNumero(Escritura& e, const MascaraAnalizada& secciones, const NumeroDecimal& valor) {
  const auto [seccion, conSigno] = SeccionDe(secciones, valor.negativo, valor.EsCero());
  const Forma& f = seccion->forma;
  e.seccion = seccion;
  e.menos = conSigno && valor.negativo;
  const NumeroDecimal* digitos = &valor;
  if (f.porcentaje || f.escala > 0 || valor.fraccion.size() > f.lugaresDecimales) {
    NumeroDecimal v = valor;
    if (f.porcentaje) v = v.PorPotenciaDeDiez(2);
    if (f.escala > 0) v = v.PorPotenciaDeDiez(-3 * f.escala);
    e.trabajado = RedondeeDecimal(v, f.lugaresDecimales);
    digitos = &*e.trabajado;
  }
  e.enteros = digitos->enteros == QLatin1String("0") ? QStringView() : QStringView(digitos->enteros);
  e.fraccion = digitos->fraccion;
}

// A number given by its digits (no leading zero, the integer part empty for 0, no trailing
// zero in the fraction), written from them when its section needs no rounding nor scaling;
// false otherwise.
bool PrepareDigitos(Escritura& e, const MascaraAnalizada& secciones, bool negativo, QStringView enteros,
                    QStringView fraccion) {
  const auto [seccion, conSigno] = SeccionDe(secciones, negativo, enteros.isEmpty() && fraccion.isEmpty());
  const Forma& f = seccion->forma;
  if (f.porcentaje || f.escala != 0 || fraccion.size() > f.lugaresDecimales) return false;
  e.seccion = seccion;
  e.menos = conSigno && negativo;
  e.enteros = enteros;
  e.fraccion = fraccion;
  return true;
}

void PrepareTexto(Escritura& e, const MascaraAnalizada& secciones, QStringView valor) {
  // A plain number that needs no rounding nor scaling is written from its own digits.
  const std::optional<PartesNumero> p = PartesDeNumeroSimple(valor);
  if (p && PrepareDigitos(e, secciones, p->negativo, p->enteros, p->fraccion)) return;
  e.leido = LeaNumero(valor.toString());
  if (e.leido) {
    PrepareNumero(e, secciones, *e.leido);
  } else {
    e.texto = valor;
  }
}

qsizetype Largo(const Escritura& e) {
  if (!e.seccion) return e.texto.size();
  const Forma& f = e.seccion->forma;
  return (e.menos ? 1 : 0) + f.literales + (f.conEnteros ? LargoEnteros(e.enteros.size(), f) : 0) + (f.punto >= 0 ? 1 : 0) +
         (f.conFraccion ? std::max<qsizetype>(e.fraccion.size(), f.minimoDecimales) : 0);
}

// Writes exactly Largo(e) characters.
void Escriba(const Escritura& e, char16_t* p) {
  if (!e.seccion) {
    Copie(p, e.texto);
    return;
  }
  const Forma& f = e.seccion->forma;
  if (e.menos) *p++ = u'-';
  for (const Paso& paso : e.seccion->pasos) {
    switch (paso.tipo) {
      case Paso::Literal: p = Copie(p, paso.texto); break;
      case Paso::Enteros: p = EscribaEnteros(p, e.enteros.utf16(), e.enteros.size(), f); break;
      case Paso::Punto: *p++ = u'.'; break;
      case Paso::Fraccion:
        p = std::fill_n(Copie(p, e.fraccion), std::max<qsizetype>(f.minimoDecimales - e.fraccion.size(), 0), u'0');
        break;
    }
  }
}

qsizetype Escriba(const Escritura& e, char16_t* destino, qsizetype espacio) {
  const qsizetype largo = Largo(e);
  if (largo <= espacio) Escriba(e, destino);
  return largo;
}

void Agregue(QString& linea, const Escritura& e) {
  const qsizetype inicio = linea.size();
  linea.resize(inicio + Largo(e));
  Escriba(e, reinterpret_cast<char16_t*>(linea.data()) + inicio);
}

// A mask whose one section writes only the number: sign, integer digits, point and fraction.
std::optional<Forma> FormaSimple(const MascaraAnalizada& secciones) {
  if (secciones.size() != 1 || secciones[0].vacia) return std::nullopt;
  const Forma& f = secciones[0].forma;
  if (f.porcentaje || f.escala != 0 || f.literales != 0) return std::nullopt;
  for (const Paso& paso : secciones[0].pasos)
    if (paso.tipo == Paso::Literal) return std::nullopt;
  return f;
}

// The digits of a plain number as the ASCII writers take them: the integer part without leading
// zeros, the fraction already rounded to the places.
struct Cifras {
  bool negativo = false;
  std::string_view enteros, fraccion;
};

// The most digits a plain ASCII number keeps when its rounding carries; longer ones take the
// general path.
constexpr std::size_t kDigitosAscii = 48;

// One more in the last digit kept: the digits go to `memoria`, a carry may add one in front.
// False when they do not fit it.
template <std::size_t N>
bool SubaUltimo(std::string_view& enteros, std::string_view& fraccion, char (&memoria)[N]) {
  const std::size_t largoEnteros = enteros.size(), total = largoEnteros + fraccion.size();
  if (total >= N - 1) return false;
  char* digitos = memoria + 1;
  std::copy(fraccion.begin(), fraccion.end(), std::copy(enteros.begin(), enteros.end(), digitos));
  std::size_t k = total;
  while (k > 0 && digitos[k - 1] == '9') digitos[--k] = '0';
  if (k > 0) ++digitos[k - 1];
  else *--digitos = '1';
  const std::size_t nuevos = largoEnteros + (k == 0 ? 1 : 0);
  enteros = std::string_view(digitos, nuevos);
  fraccion = std::string_view(digitos + nuevos, fraccion.size());
  return true;
}

// The plain form (CorteNumeroPlano) rounded to the section's places, halves away from zero;
// the sign stays that of the digits before rounding, as the general path keeps it ("-0.00").
// False for any other text or digits beyond `memoria`.
template <std::size_t N>
[[gnu::always_inline]] inline bool LeaAscii(std::string_view valor, const Forma& forma, Cifras& cifras, char (&memoria)[N]) {
  const std::optional<CortesNumero> c = CorteNumeroPlano(valor.data(), valor.size());
  if (!c) return false;
  cifras.enteros = std::string_view(valor.data() + c->enteros, c->finEnteros - c->enteros);
  cifras.fraccion = std::string_view(valor.data() + c->fraccion, c->finFraccion - c->fraccion);
  cifras.negativo = c->negativo && (!cifras.enteros.empty() || cifras.fraccion.find_first_not_of('0') != std::string_view::npos);
  const auto lugares = static_cast<std::size_t>(forma.lugaresDecimales);
  if (cifras.fraccion.size() > lugares) {
    const bool arriba = cifras.fraccion[lugares] >= '5';
    cifras.fraccion = cifras.fraccion.substr(0, lugares);
    if (arriba && !SubaUltimo(cifras.enteros, cifras.fraccion, memoria)) return false;
  }
  // Zeros at the end beyond the places always written are not written.
  const auto minimo = static_cast<std::size_t>(forma.minimoDecimales);
  while (cifras.fraccion.size() > minimo && cifras.fraccion.back() == '0') cifras.fraccion.remove_suffix(1);
  return true;
}

// The digits under a one-section mask without literals: their length, and written in the room
// by the alignment when they fit it.
[[gnu::always_inline]] inline qsizetype Coloque(const Forma& f, const Cifras& c, char16_t* destino, qsizetype espacio, int alineacion) {
  const auto enteros = static_cast<qsizetype>(c.enteros.size()), fraccion = static_cast<qsizetype>(c.fraccion.size());
  const qsizetype largo = (c.negativo ? 1 : 0) + (f.conEnteros ? LargoEnteros(enteros, f) : 0) + (f.punto >= 0 ? 1 : 0) +
                          (f.conFraccion ? std::max<qsizetype>(fraccion, f.minimoDecimales) : 0);
  if (largo > espacio) return largo;
  const qsizetype blancos = espacio - largo;
  char16_t* p = destino + BlancosAntes(blancos, alineacion);
  if (c.negativo) *p++ = u'-';
  if (f.conEnteros) p = EscribaEnteros(p, c.enteros.data(), enteros, f);
  if (f.punto >= 0) *p++ = u'.';
  if (f.conFraccion) {
    for (const char d : c.fraccion) *p++ = static_cast<char16_t>(d);
    for (qsizetype i = fraccion; i < f.minimoDecimales; ++i) *p++ = u'0';
  }
  return largo;
}

}  // namespace mod_util_formatos_cpp

struct MascaraNumerica::Secciones {
  mod_util_formatos_cpp::MascaraAnalizada analizada;
  std::optional<mod_util_formatos_cpp::Forma> simple;  // what the ASCII path writes under
};

MascaraNumerica::MascaraNumerica(const QString& mascara) {
  Secciones s{mod_util_formatos_cpp::Analice(mascara), std::nullopt};
  s.simple = mod_util_formatos_cpp::FormaSimple(s.analizada);
  secciones_ = std::make_shared<const Secciones>(std::move(s));
}

void MascaraNumerica::Agregue(QString& linea, const NumeroDecimal& valor) const {
  mod_util_formatos_cpp::Escritura e;
  mod_util_formatos_cpp::PrepareNumero(e, secciones_->analizada, valor);
  mod_util_formatos_cpp::Agregue(linea, e);
}

void MascaraNumerica::Agregue(QString& linea, QStringView valor) const {
  mod_util_formatos_cpp::Escritura e;
  mod_util_formatos_cpp::PrepareTexto(e, secciones_->analizada, valor);
  mod_util_formatos_cpp::Agregue(linea, e);
}

qsizetype MascaraNumerica::Escriba(QStringView valor, char16_t* destino, qsizetype espacio) const {
  mod_util_formatos_cpp::Escritura e;
  mod_util_formatos_cpp::PrepareTexto(e, secciones_->analizada, valor);
  return mod_util_formatos_cpp::Escriba(e, destino, espacio);
}

qsizetype MascaraNumerica::Escriba(const NumeroDecimal& valor, char16_t* destino, qsizetype espacio) const {
  mod_util_formatos_cpp::Escritura e;
  mod_util_formatos_cpp::PrepareNumero(e, secciones_->analizada, valor);
  return mod_util_formatos_cpp::Escriba(e, destino, espacio);
}

qsizetype MascaraNumerica::Escriba(const DecimalCompacto& valor, char16_t* destino, qsizetype espacio) const {
  char16_t memoria[48];
  if (const auto d = valor.EscribaDigitos(memoria + std::size(memoria))) {
    QStringView enteros(d->inicio, d->punto), fraccion(d->punto, d->fin);
    if (enteros == u"0") enteros = QStringView();
    while (fraccion.endsWith(u'0')) fraccion.chop(1);
    mod_util_formatos_cpp::Escritura e;
    if (mod_util_formatos_cpp::PrepareDigitos(e, secciones_->analizada, valor.Negativo(), enteros, fraccion))
      return mod_util_formatos_cpp::Escriba(e, destino, espacio);
  }
  return Escriba(valor.Numero(), destino, espacio);
}

qsizetype MascaraNumerica::EscribaAscii(std::string_view valor, char16_t* destino, qsizetype espacio,
                                        int alineacion) const {
  const std::optional<mod_util_formatos_cpp::Forma>& forma = secciones_->simple;
  if (!forma) return -1;
  mod_util_formatos_cpp::Cifras cifras;
  char memoria[mod_util_formatos_cpp::kDigitosAscii + 1];
  if (!mod_util_formatos_cpp::LeaAscii(valor, *forma, cifras, memoria)) return -1;
  return mod_util_formatos_cpp::Coloque(*forma, cifras, destino, espacio, alineacion);
}

qsizetype MascaraNumerica::EscribaEntero(std::int64_t valor, char16_t* destino, qsizetype espacio) const {
  if (!secciones_->simple) return -1;
  const std::uint64_t magnitud = valor < 0 ? 0 - static_cast<std::uint64_t>(valor) : static_cast<std::uint64_t>(valor);
  char memoria[24];
  const char* fin = std::to_chars(memoria, memoria + sizeof memoria, magnitud).ptr;
  mod_util_formatos_cpp::Cifras cifras;
  cifras.negativo = valor < 0;
  if (magnitud != 0) cifras.enteros = std::string_view(memoria, static_cast<std::size_t>(fin - memoria));
  return mod_util_formatos_cpp::Coloque(*secciones_->simple, cifras, destino, espacio, 0);
}

QString FormateeConMascara(const NumeroDecimal& valor, const QString& mascara) {
  QString salida;
  mod_util_formatos_cpp::Analizada(mascara).Agregue(salida, valor);
  return salida;
}

QString FormateeConMascara(const QString& valor, const QString& mascara) {
  QString salida;
  mod_util_formatos_cpp::Analizada(mascara).Agregue(salida, valor);
  return salida;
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
  const int antes = static_cast<int>(BlancosAntes(blancos, alineacion));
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
