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
  for (int n : {2, 3, 4}) celdas << Con(Columna(n), "###########0");
  for (int n : {5, 6, 7, 8}) celdas << Columna(n);
  celdas << Columna(9) + Columna(10);
  for (int n : {10, 11, 12}) celdas << Columna(n);
  celdas << (diasConMascara ? Con(Columna(13), "####,###0") : Columna(13));
  for (int n : {14, 15, 16, 17, 18}) celdas << Columna(n);
  grilla.AgregueFila(celdas);
  const QString titulo = Con(Columna(2), "000000000000"), cupon = Con(Columna(3), "000000000000"),
                amortizacion = Con(Columna(4), "000000000000"), conse = Con(Columna(5), "000");
  return orden == Orden::Traspaso ? titulo + conse + cupon + amortizacion : titulo + amortizacion + cupon + conse;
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
