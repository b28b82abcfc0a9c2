#include "foundation/claTiposDePersona.h"

#include <algorithm>
#include <string_view>

#include "foundation/Funciones_Varias.h"
#include "foundation/Funciones_Varias_Textos.h"
#include "foundation/ModUtil_Formatos.h"
#include "foundation/ModUtil_Literales.h"
#include "foundation/ModUtil_Sesion.h"

namespace cla_tipos_de_persona_cpp {

constexpr int kAnchoIdentificacion = 23;

}  // namespace cla_tipos_de_persona_cpp

claTiposDePersona::claTiposDePersona() {
  ModUtil::EjecuteSql(QStringLiteral(
      "select tipo, descripcion, formato, tipo_persona, nacionalidad, usable, largo_minimo, "
      "largo_maximo\r\nfrom custodia..GEN_TIPO_PERSONA\r\norder by tipo"));
  while (Funciones_Varias::HayFila()) {
    RegistroTipo r;
    r.tipo = Funciones_Varias::DevuelvaColumna(1);
    r.descripcion = Funciones_Varias::DevuelvaColumna(2);
    r.formato = Funciones_Varias::DevuelvaColumna(3);
    r.tipoPersona = Funciones_Varias::DevuelvaColumna(4);
    r.nacionalidad = Funciones_Varias::DevuelvaColumna(5);
    r.usable = Funciones_Varias::DevuelvaColumna(6).trimmed().toInt() == 1;
    r.minimo = Funciones_Varias::DevuelvaColumna(7).trimmed().toShort();
    r.maximo = Funciones_Varias::DevuelvaColumna(8).trimmed().toShort();
    codigos_ += QLatin1Char('.') + r.tipo;
    tipos_.push_back(std::move(r));
  }
}

std::int16_t claTiposDePersona::Indice(const QString& tipo) const {
  // "." and the code cut or padded to 3, looked up without building a text.
  QChar buscado[4] = {QLatin1Char('.'), QLatin1Char(' '), QLatin1Char(' '), QLatin1Char(' ')};
  std::copy_n(tipo.begin(), std::min<qsizetype>(tipo.size(), 3), buscado + 1);
  const std::size_t p = std::u16string_view(reinterpret_cast<const char16_t*>(codigos_.constData()), static_cast<std::size_t>(codigos_.size()))
                            .find(std::u16string_view(reinterpret_cast<const char16_t*>(buscado), 4));  // from 0
  if (p == std::u16string_view::npos) return 0;
  return static_cast<std::int16_t>(1 + p / 4);
}

QString claTiposDePersona::llave(std::int16_t posicion) const {
  if (posicion < 1 || posicion > CantidadCodigos()) return QString();
  return tipos_[static_cast<std::size_t>(posicion - 1)].tipo;
}

QString claTiposDePersona::NoRegistrado(const QString& tipo) {
  return QStringLiteral("CÓDIGO ") + tipo + QStringLiteral(" NO REGISTRADO");
}

QString claTiposDePersona::ApliqueFormato(const QString& formato, const QString& numero) {
  QString identificacion;
  ApliqueFormato(formato, numero, identificacion);
  return identificacion;
}

void claTiposDePersona::ApliqueFormato(const QString& formato, QStringView numero, QString& destino) {
  Funciones_Varias::FormateeIdentificacion(numero.trimmed(), QStringView(formato).trimmed(),
                                           cla_tipos_de_persona_cpp::kAnchoIdentificacion, destino);
}

// Natural persons form one group; every other kind of person forms the other.
bool claTiposDePersona::EnGrupo(const RegistroTipo& r, const QString& tipoPersona) const {
  const QString f = QStringLiteral("F");
  return r.tipoPersona == tipoPersona || (r.tipoPersona != f && tipoPersona != f);
}

std::int16_t claTiposDePersona::IndiceTipo(std::int16_t tipo, const QString& tipoPersona) const {
  for (const RegistroTipo& r : tipos_)
    if (EnGrupo(r, tipoPersona)) return tipo;
  return 0;
}

std::int16_t claTiposDePersona::IndiceTipo(const QString& tipo, const QString& tipoPersona) const {
  const QString codigo = tipo.left(3);
  std::int16_t cuenta = 0;
  for (const RegistroTipo& r : tipos_) {
    if (!EnGrupo(r, tipoPersona)) continue;
    ++cuenta;
    if (r.tipo == codigo) return cuenta;
  }
  return 0;
}

void claTiposDePersona::CreaRegistro(const QString& codigo, const QString& descripcion,
                                     const QString& formato, const QString& tipoPersona,
                                     const QString& nacionalidad, std::int16_t minimo,
                                     std::int16_t maximo, bool usable) {
  using ModUtil::EncierreEnComillas;
  ModUtil::EjecuteSql(
      QStringLiteral("insert into custodia..GEN_TIPO_PERSONA (tipo, descripcion, formato,\r\n"
                     "tipo_persona, nacionalidad, largo_minimo, largo_maximo, usable) values (\r\n") +
      EncierreEnComillas(codigo) + QLatin1Char(',') + EncierreEnComillas(descripcion) +
      QLatin1Char(',') + EncierreEnComillas(formato) + QStringLiteral(",\r\n") +
      EncierreEnComillas(tipoPersona) + QLatin1Char(',') + EncierreEnComillas(nacionalidad) +
      QLatin1Char(',') + QString::number(minimo) + QLatin1Char(',') + QString::number(maximo) +
      QLatin1Char(',') + (usable ? QLatin1Char('1') : QLatin1Char('0')) + QLatin1Char(')'));
  ModUtil::CanceleResultados();
}

void claTiposDePersona::CargueTiposIniciales() {
  const QString veinte(20, QLatin1Char('#'));
  const QString fondo = QStringLiteral("#-###-################");
  CreaRegistro("010", "Persona física nacional", "##-####-##############", "F", "L", 10, 10, true);
  CreaRegistro("020", "Persona jurídica nacional", fondo, "J", "L", 5, 20, true);
  CreaRegistro("030", "Persona física extranjera", veinte, "F", "E", 0, 0, false);
  CreaRegistro("031", "Persona física extranjera residente", "###-######-###########", "F", "E",
               8, 20, true);
  CreaRegistro("032", "Persona física extranjera no residente ", veinte, "F", "E", 1, 20, true);
  CreaRegistro("040", "Persona jurídica extranjera", veinte, "J", "E", 1, 20, true);
  CreaRegistro("050", "Fondo de inversión local", fondo, "FI", "L", 5, 20, true);
  CreaRegistro("060", "Fondo de pensión local", fondo, "FP", "L", 5, 20, true);
  CreaRegistro("070", "Fideicomiso nacional", fondo, "FD", "L", 5, 20, true);
}
