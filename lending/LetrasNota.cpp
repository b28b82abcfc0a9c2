/*
 * Spells an amount in Spanish words and lays it out over the total lines of a note. monto_letras
 * checks the size, rounds, peels off sign and cents, and gives the integer digits to Enteros,
 * which pads them to twelve, has Convierte speak each group of three and joins the groups with
 * their scale words. LineasDelTotal takes finished words and only cuts and pads them. No state is
 * kept between calls.
 */
#include "lending/LetrasNota.h"

#include "foundation/CERUTINA.h"

namespace letras_nota_cpp {

const char* const kUnidades[] = {"", "UNO", "DOS", "TRES", "CUATRO", "CINCO", "SEIS", "SIETE", "OCHO", "NUEVE"};
const char* const kDiez[] = {"DIEZ", "ONCE", "DOCE", "TRECE", "CATORCE", "QUINCE"};
// Slots 0 to 2 are blank because Convierte skips a zero ten and Asignadecena words 10 to 29
// itself.
const char* const kDecenas[] = {"", "", "", "TREINTA", "CUARENTA", "CINCUENTA", "SESENTA", "SETENTA", "OCHENTA", "NOVENTA"};
const char* const kCentenas[] = {"", "CIENTO", "DOSCIENTOS", "TRESCIENTOS", "CUATROCIENTOS", "QUINIENTOS",
                                 "SEISCIENTOS", "SETECIENTOS", "OCHOCIENTOS", "NOVECIENTOS"};
// The first line is 68 characters padded to 69 plus 11 of figures, the next ones 14 blanks plus
// 66: both make 80.
constexpr int kPrimeraLinea = 68;
constexpr int kLineaSiguiente = 66;

// The words of a group that leads the amount, and of one that follows another.
QString Primero(const QString& palabras, const char* siUno, const char* sufijo) {
  // A group of exactly one takes its own form, so 1000 starts with MIL and not with UNO MIL.
  return palabras == QLatin1String("UNO") ? QString::fromLatin1(siUno) : palabras + QString::fromLatin1(sufijo);
}

// The integer digits (at most 12, no leading zeros) in words, group by group.
QString Enteros(const QString& n) {
  const QString digitos = n.rightJustified(12, QLatin1Char('0'));
  QString g[4];
  for (int i = 0; i < 4; ++i) g[i] = LetrasNota::Convierte(digitos.mid(i * 3, 3));
  // The word stays even when its own group is 000, since a higher group stands before it:
  // 1000000000 reads MIL MILLONES.
  const auto millones = [&] { return g[1].isEmpty() ? QStringLiteral("MILLONES,") : g[1] + QStringLiteral(" MILLONES,"); };
  const auto miles = [&] {
    if (digitos.mid(6, 3) == QLatin1String("000")) return QString();
    return g[2] == QLatin1String("UNO") ? QStringLiteral(" MIL") : QLatin1Char(' ') + g[2] + QStringLiteral(" MIL");
  };
  const auto unidades = [&] { return digitos.mid(9, 3) == QLatin1String("000") ? QString() : QLatin1Char(' ') + g[3]; };
  // The count of digits picks the leading group: 1021000 has seven, so it reads UN MILLON, then
  // VEINTIUNO MIL, and nothing for its empty units. A lone 0 ends as empty text, which
  // monto_letras turns into CERO.
  const int largo = n == QLatin1String("0") ? 0 : n.size();
  if (largo >= 10) return Primero(g[0], "MIL ", " MIL ") + millones() + miles() + unidades();
  if (largo >= 7) return Primero(g[1], "UN MILLON,", " MILLONES,") + miles() + unidades();
  if (largo >= 4) return Primero(g[2], "MIL", " MIL") + unidades();
  return g[3];
}

}  // namespace letras_nota_cpp

bool LetrasNota::CabeEnLetras(const ModUtil::NumeroDecimal& monto) {
  // Rounding comes before counting because it can carry into a thirteenth digit.
  return ModUtil::RedondeeDecimal(monto, 2).Absoluto().enteros.size() <= 12;
}

QString LetrasNota::monto_letras(const ModUtil::NumeroDecimal& monto) {
  if (!CabeEnLetras(monto)) return QString();
  const ModUtil::NumeroDecimal redondeado = ModUtil::RedondeeDecimal(monto, 2);
  if (redondeado.negativo) return QStringLiteral("MENOS ") + monto_letras(redondeado.Absoluto());
  // A fraction of 5 stands for fifty cents, so the zero is added on the right: CON 50 CTS.
  const QString centavos = QStringLiteral("CON ") + redondeado.fraccion.leftJustified(2, QLatin1Char('0')) + QStringLiteral(" CTS");
  QString palabras = letras_nota_cpp::Enteros(redondeado.enteros);
  if (palabras.isEmpty()) palabras = QStringLiteral("CERO");
  return palabras + QLatin1Char(' ') + centavos;
}

QString LetrasNota::Convierte(const QString& grupo) {
  const int h = grupo.at(0).digitValue(), t = grupo.at(1).digitValue(), u = grupo.at(2).digitValue();
  if (h != 0) {
    QString r = Asignacentena(h, t, u);
    if (t != 0)
      r += QLatin1Char(' ') + Asignadecena(t, u);
    else if (u != 0)
      r += QLatin1Char(' ') + Asignaunidad(u);
    return r;
  }
  return t != 0 ? Asignadecena(t, u) : Asignaunidad(u);
}

QString LetrasNota::Asignacentena(int centena, int decena, int unidad) {
  // CIEN is for exactly 100; 101 takes CIENTO and then UNO.
  if (centena == 1 && decena == 0 && unidad == 0) return QStringLiteral("CIEN");
  return QString::fromLatin1(letras_nota_cpp::kCentenas[centena]);
}

QString LetrasNota::Asignadecena(int decena, int unidad) {
  if (decena == 1) {
    if (unidad <= 5) return QString::fromLatin1(letras_nota_cpp::kDiez[unidad]);
    return QStringLiteral("DIECI") + Asignaunidad(unidad);
  }
  if (decena == 2) return unidad == 0 ? QStringLiteral("VEINTE") : QStringLiteral("VEINTI") + Asignaunidad(unidad);
  const QString nombre = QString::fromLatin1(letras_nota_cpp::kDecenas[decena]);
  return unidad == 0 ? nombre : nombre + QStringLiteral(" Y ") + Asignaunidad(unidad);
}

QString LetrasNota::Asignaunidad(int unidad) { return QString::fromLatin1(letras_nota_cpp::kUnidades[unidad]); }

QStringList LetrasNota::LineasDelTotal(const QString& palabras, const QString& totalEnCifras) {
  const QString texto = QStringLiteral("TOTAL EN LETRAS : ") + palabras.trimmed();
  QStringList lineas = {CERUTINA::AjusteIzquierda(texto.left(letras_nota_cpp::kPrimeraLinea), 69) +
                        CERUTINA::AjusteDerecha(totalEnCifras, 11)};
  // Cuts by position, not between words: a text of 150 characters gives pieces of 68, 66 and 16.
  for (int desde = letras_nota_cpp::kPrimeraLinea; desde < texto.size(); desde += letras_nota_cpp::kLineaSiguiente)
    lineas << QString(14, QLatin1Char(' ')) + texto.mid(desde, letras_nota_cpp::kLineaSiguiente);
  return lineas;
}
