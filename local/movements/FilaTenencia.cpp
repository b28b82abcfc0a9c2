#include "local/movements/FilaTenencia.h"

#include <QStringList>

#include "foundation/Funciones_Varias.h"
#include "foundation/ModUtil_Formatos.h"
#include "platform/ui/Cuadricula.h"

namespace FilaTenencia {
namespace {

constexpr int kCeldas = 18;
const char* const kTitulos[kCeldas] = {"", "Título", "Cupón", "Amortización", "Conse", "Facial", "Valor",
                                       "Vencimiento", "Cuenta", "Cuenta", "Custodia", "Sub-Cus.", "Días",
                                       "Garantía", "Garantía", "Bloqueo", "Salida", "Marca salida"};

QString Columna(int n) { return Funciones_Varias::DevuelvaColumna(n); }
QString Con(const QString& valor, const char* mascara) {
  return ModUtil::FormateeConMascara(valor.trimmed(), QString::fromLatin1(mascara));
}

bool SoloDigitos(const QString& t) {
  if (t.isEmpty()) return false;
  for (QChar c : t)
    if (c < QLatin1Char('0') || c > QLatin1Char('9')) return false;
  return true;
}
// The numbers come as digits: zero-filled or unpadded directly, the mask only for anything
// else (a thousand-row page would spend most of its time in the general mask otherwise).
QString Ceros(const QString& valor, int ancho, const char* mascara) {
  return SoloDigitos(valor) && valor.size() <= ancho ? valor.rightJustified(ancho, QLatin1Char('0')) : Con(valor, mascara);
}
QString SinCeros(const QString& valor) {
  if (!SoloDigitos(valor)) return Con(valor, "###########0");
  int i = 0;
  while (i < valor.size() - 1 && valor.at(i) == QLatin1Char('0')) ++i;
  return valor.mid(i);
}

}  // namespace

void PrepareGrilla(plataforma::Cuadricula& grilla) {
  grilla.FijeColumnas(kCeldas);
  for (int c = 0; c < kCeldas; ++c) grilla.FijeTituloColumna(c, QString::fromUtf8(kTitulos[c]));
  grilla.FijeColumnaMarca(0, true);
  grilla.FijeEditable(true);
  // Only the mark is the user's.
  QObject::connect(&grilla, &plataforma::Cuadricula::AntesDeEditar, &grilla,
                   [](int, int columna, bool& impedir) { impedir = impedir || columna != 0; });
  // The account's sub-account and the rows' own flags are kept, not shown.
  for (int c : {9, 15}) grilla.FijeColumnaOculta(c, true);
}

QString Agregue(plataforma::Cuadricula& grilla, Orden orden, bool diasConMascara) {
  QStringList celdas;
  celdas << (Columna(1).trimmed() == QLatin1String("X") ? QStringLiteral("1") : QStringLiteral("0"));
  const QString titulo = Columna(2), cupon = Columna(3), amortizacion = Columna(4), conse = Columna(5);
  celdas << SinCeros(titulo) << SinCeros(cupon) << SinCeros(amortizacion) << conse;
  for (int n : {6, 7, 8}) celdas << Columna(n);
  celdas << Columna(9) + Columna(10);
  for (int n : {10, 11, 12}) celdas << Columna(n);
  celdas << (diasConMascara ? Con(Columna(13), "####,###0") : Columna(13));
  for (int n : {14, 15, 16, 17, 18}) celdas << Columna(n);
  grilla.AgregueFila(celdas);
  const QString t = Ceros(titulo, 12, "000000000000"), c = Ceros(cupon, 12, "000000000000"),
                a = Ceros(amortizacion, 12, "000000000000"), n = Ceros(conse, 3, "000");
  return orden == Orden::Traspaso ? t + n + c + a : t + a + c + n;
}

void Desmarque(plataforma::Cuadricula& grilla) {
  for (int f = 0; f < grilla.CantidadFilas(); ++f)
    if (grilla.Texto(f, 0) == QLatin1String("1")) grilla.FijeTexto(f, 0, QStringLiteral("0"));
}

bool HayMarcadas(const plataforma::Cuadricula& grilla) {
  for (int f = 0; f < grilla.CantidadFilas(); ++f)
    if (grilla.Texto(f, 0) == QLatin1String("1")) return true;
  return false;
}

}  // namespace FilaTenencia
