#include "local/movements/FilaTenencia.h"

#include <QStringList>
#include <algorithm>
#include <string>
#include <string_view>
#include <vector>

#include "foundation/Funciones_Varias.h"
#include "foundation/ModUtil_Formatos.h"
#include "foundation/ModUtil_Sesion.h"
#include "platform/ui/Cuadricula.h"

namespace FilaTenencia {
namespace fila_tenencia_cpp {

constexpr int kCeldas = 18;
const char* const kTitulos[kCeldas] = {"", "Título", "Cupón", "Amortización", "Conse", "Facial", "Valor",
                                       "Vencimiento", "Cuenta", "Cuenta", "Custodia", "Sub-Cus.", "Días",
                                       "Garantía", "Garantía", "Bloqueo", "Salida", "Marca salida"};

// The grid keeps UTF-8 texts: a page of a thousand rows goes in without a round trip through
// QString, the masks applying only to what is not plain digits.
std::string Columna(int n) { return ModUtil::ConexionCompartida().ValorColumna(n); }
std::string Con(const std::string& valor, const char* mascara) {
  return ModUtil::FormateeConMascara(QString::fromStdString(valor).trimmed(), QString::fromLatin1(mascara))
      .toStdString();
}

bool SoloDigitos(std::string_view t) {
  return !t.empty() && std::all_of(t.begin(), t.end(), [](char c) { return c >= '0' && c <= '9'; });
}
// Zero-filled to `ancho`; anything but digits through the mask.
std::string Ceros(const std::string& valor, std::size_t ancho, const char* mascara) {
  if (!SoloDigitos(valor) || valor.size() > ancho) return Con(valor, mascara);
  return std::string(ancho - valor.size(), '0') + valor;
}
std::string SinCeros(const std::string& valor) {
  if (!SoloDigitos(valor)) return Con(valor, "###########0");
  const std::size_t i = std::min(valor.find_first_not_of('0'), valor.size() - 1);
  return valor.substr(i);
}
std::string Recortado(const std::string& t) {
  const std::size_t i = t.find_first_not_of(' ');
  return i == std::string::npos ? std::string() : t.substr(i, t.find_last_not_of(' ') - i + 1);
}

}  // namespace fila_tenencia_cpp

void PrepareGrilla(plataforma::Cuadricula& grilla) {
  grilla.FijeColumnas(fila_tenencia_cpp::kCeldas);
  for (int c = 0; c < fila_tenencia_cpp::kCeldas; ++c) grilla.FijeTituloColumna(c, QString::fromUtf8(fila_tenencia_cpp::kTitulos[c]));
  grilla.FijeColumnaMarca(0, true);
  grilla.FijeEditable(true);
  // Only the mark is the user's.
  QObject::connect(&grilla, &plataforma::Cuadricula::AntesDeEditar, &grilla,
                   [](int, int columna, bool& impedir) { impedir = impedir || columna != 0; });
  // The account's sub-account and the rows' own flags are kept, not shown.
  for (int c : {9, 15}) grilla.FijeColumnaOculta(c, true);
}

QString Agregue(std::vector<std::vector<std::string>>& lote, Orden orden, bool diasConMascara) {
  std::vector<std::string>& celdas = lote.emplace_back();
  celdas.reserve(fila_tenencia_cpp::kCeldas);
  celdas.push_back(fila_tenencia_cpp::Recortado(fila_tenencia_cpp::Columna(1)) == "X" ? "1" : "0");
  const std::string titulo = fila_tenencia_cpp::Columna(2), cupon = fila_tenencia_cpp::Columna(3), amortizacion = fila_tenencia_cpp::Columna(4), conse = fila_tenencia_cpp::Columna(5);
  celdas.push_back(fila_tenencia_cpp::SinCeros(titulo));
  celdas.push_back(fila_tenencia_cpp::SinCeros(cupon));
  celdas.push_back(fila_tenencia_cpp::SinCeros(amortizacion));
  celdas.push_back(conse);
  for (int n : {6, 7, 8}) celdas.push_back(fila_tenencia_cpp::Columna(n));
  const std::string cuenta = fila_tenencia_cpp::Columna(9), subcuenta = fila_tenencia_cpp::Columna(10);
  celdas.push_back(cuenta + subcuenta);
  celdas.push_back(subcuenta);
  for (int n : {11, 12}) celdas.push_back(fila_tenencia_cpp::Columna(n));
  celdas.push_back(diasConMascara ? fila_tenencia_cpp::Con(fila_tenencia_cpp::Columna(13), "####,###0") : fila_tenencia_cpp::Columna(13));
  for (int n : {14, 15, 16, 17, 18}) celdas.push_back(fila_tenencia_cpp::Columna(n));
  const std::string t = fila_tenencia_cpp::Ceros(titulo, 12, "000000000000"), c = fila_tenencia_cpp::Ceros(cupon, 12, "000000000000"),
                    a = fila_tenencia_cpp::Ceros(amortizacion, 12, "000000000000"), n = fila_tenencia_cpp::Ceros(conse, 3, "000");
  return QString::fromStdString(orden == Orden::Traspaso ? t + n + c + a : t + a + c + n);
}

void Desmarque(plataforma::Cuadricula& grilla) {
  for (int f = 0; f < grilla.CantidadFilas(); ++f)
    if (grilla.Texto(f, 0) == QLatin1String("1")) grilla.FijeTexto(f, 0, QStringLiteral("0"));
}

int CuentaMarcadas(const plataforma::Cuadricula& grilla) {
  int n = 0;
  for (int f = 0; f < grilla.CantidadFilas(); ++f)
    if (grilla.Texto(f, 0) == QLatin1String("1")) ++n;
  return n;
}

bool HayMarcadas(const plataforma::Cuadricula& grilla) { return CuentaMarcadas(grilla) > 0; }

}  // namespace FilaTenencia
