/*
 * Reads column values and shapes them into the amounts, centred texts and account numbers that
 * report lines carry. The functions keep no state of their own, but the headings are globals and
 * the rows come from the current result set.
 */
#include "intl/reports/LineasInforme.h"

#include "foundation/CERUTINA.h"
#include "foundation/DigitoVerificador.h"
#include "foundation/Funciones_Varias.h"
#include "foundation/ModUtil_Formatos.h"

namespace LineasInforme {

void LimpieEncabezados() {
  for (QString* h : {&gEncabezado1, &gEncabezado2, &gEncabezado3, &gEncabezado4, &gEncabezado5, &gEncabezado6,
                     &gEncabezado7, &gEncabezado8, &gEncabezado9, &gEncabezado10})
    h->clear();
}

std::vector<QStringList> FilasRestantes(int columnas) {
  std::vector<QStringList> filas;
  // The caller must already stand on a row, which is taken before the next one is asked for. On
  // return the result set has been read to its end.
  do {
    QStringList fila;
    for (int n = 1; n <= columnas; ++n) fila << Funciones_Varias::DevuelvaColumna(n);
    filas.push_back(fila);
  } while (Funciones_Varias::HayFila());
  return filas;
}

ModUtil::NumeroDecimal Numero(const QString& texto) { return Numero(QStringView(texto)); }

ModUtil::NumeroDecimal Numero(QStringView texto) {
  const std::optional<ModUtil::NumeroDecimal> numero = ModUtil::LeaNumero(texto);
  if (!numero) throw ErrorInforme{13, QStringLiteral("No coinciden los tipos")};
  return *numero;
}

void Numero(QStringView texto, ModUtil::NumeroDecimal& numero) {
  const std::optional<ModUtil::PartesNumero> partes = ModUtil::PartesDeNumeroSimple(texto);
  // A text that is not in the simple form goes through the full reading, which may throw.
  if (!partes) {
    numero = Numero(texto);
    return;
  }
  numero.negativo = partes->negativo;
  // resize(0) keeps the buffer for the next amount, where clear() would release it.
  numero.enteros.resize(0);
  // An amount without a whole part, such as .50, gets a 0 there.
  numero.enteros.append(partes->enteros.isEmpty() ? QStringView(u"0") : partes->enteros);
  numero.fraccion.resize(0);
  numero.fraccion.append(partes->fraccion);
}

QString Monto(const ModUtil::NumeroDecimal& valor, const QString& mascara, int ancho) {
  return CERUTINA::AjusteDerecha(ModUtil::FormateeConMascara(valor, mascara), static_cast<std::int16_t>(ancho));
}

QString CentreEnGuiones(const QString& texto, int ancho) {
  const int resto = ancho - static_cast<int>(texto.size());
  if (resto <= 0) return texto;
  // Half the dashes, a half rounded to the even one, go after the text; the rest before it.
  const int despues = static_cast<int>(CERUTINA::CentreParejo(texto, ancho).size() - texto.size());
  // With "AB" in 7 there are 5 spare dashes: half is 2.5, rounded to 2 after the text, and 3 go
  // before it, giving ---AB--.
  return QString(resto - despues, QLatin1Char('-')) + texto + QString(despues, QLatin1Char('-'));
}

QString CentreIzquierdo(const QString& texto, int ancho) {
  const int resto = ancho - static_cast<int>(texto.size());
  // Nothing is added on the right, so 5 spare places give 2 blanks and a line shorter than the
  // width.
  return resto > 0 ? QString(resto / 2, QLatin1Char(' ')) + texto : texto;
}

QString CuentaReceptor(const QString& entidad, const QString& cuenta) {
  const QString numero = cuenta.trimmed();
  // rightJustified pads but does not cut, so a longer account would shift the layout of the
  // number.
  if (numero.size() > 9) throw ErrorInforme{5, QStringLiteral("Llamada a procedimiento o argumento no válido")};
  // An empty entity with account 123 gives 02000000000123 before the check digit. The entity is
  // not padded, so it must come with its full length.
  const QString base = QStringLiteral("02") + (entidad.isEmpty() ? QStringLiteral("000") : entidad) +
                       numero.rightJustified(9, QLatin1Char('0'));
  return QString::fromStdString(DigitoVerificador::CuentaCompleta(base.toStdString()));
}

}  // namespace LineasInforme
