#include "foundation/DisenoLinea.h"

#include <algorithm>

#include "platform/db/Conexion.h"

DisenoLinea::DisenoLinea(std::vector<Columna> columnas) {
  for (Columna& c : columnas) {
    c.ancho = std::max(c.ancho, 0);  // every value stays within its place
    const auto inicio = static_cast<qsizetype>(plantilla_.size());
    plantilla_.append(static_cast<std::size_t>(c.ancho), u' ');
    plantilla_.append(c.separador.begin(), c.separador.end());
    lugares_.push_back({std::move(c), inicio});
  }
  linea_ = plantilla_;
}

char16_t* DisenoLinea::Inicio(char16_t* lugar, const Columna& columna, qsizetype largo) {
  return lugar + ModUtil::BlancosAntes(columna.ancho - largo, columna.alineacion);
}

// Copied byte by byte while they are ASCII; a text with other bytes is not its characters, and
// its place is written again whole.
bool DisenoLinea::EscribaTexto(std::string_view valor, const Columna& columna, char16_t* lugar) {
  const auto total = static_cast<qsizetype>(valor.size());
  const qsizetype largo = std::min<qsizetype>(total, columna.ancho);
  char16_t* destino = Inicio(lugar, columna, largo);
  unsigned char altos = 0;
  for (qsizetype i = 0; i < largo; ++i) {
    const auto c = static_cast<unsigned char>(valor[static_cast<std::size_t>(i)]);
    altos |= c;
    destino[i] = c;
  }
  for (qsizetype i = largo; i < total; ++i) altos |= static_cast<unsigned char>(valor[static_cast<std::size_t>(i)]);
  return altos < 0x80;
}

bool DisenoLinea::EscribaNumero(std::string_view valor, const Columna& columna, char16_t* lugar) {
  const qsizetype largo = columna.mascara->EscribaAscii(valor, lugar, columna.ancho, columna.alineacion);
  return largo >= 0 && largo <= columna.ancho;
}

void DisenoLinea::EscribaAparte(std::string_view valor, const Columna& columna, char16_t* lugar) {
  aparte_.Vacie();
  if (columna.mascara)
    aparte_.AgregueColumna(*columna.mascara, valor, columna.ancho, columna.alineacion);
  else
    aparte_.AgregueColumna(valor, columna.ancho, columna.alineacion);
  const QStringView escrito = aparte_.Vista();
  std::copy(escrito.utf16(), escrito.utf16() + escrito.size(), lugar);
}

QStringView DisenoLinea::Linea(const plataforma::Conexion& conexion) {
  std::copy(plantilla_.begin(), plantilla_.end(), linea_.begin());
  for (const Lugar& l : lugares_) {
    const std::string_view valor = LineaFija::SinBlancos(conexion.VistaColumna(l.columna.columna));
    char16_t* lugar = linea_.data() + l.inicio;
    if (!(l.columna.mascara ? EscribaNumero(valor, l.columna, lugar) : EscribaTexto(valor, l.columna, lugar)))
      EscribaAparte(valor, l.columna, lugar);
  }
  return QStringView(linea_.data(), static_cast<qsizetype>(linea_.size()));
}
