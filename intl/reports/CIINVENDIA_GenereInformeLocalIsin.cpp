// The local maturities by ISIN: the statement, the report's rows and the file.
#include "foundation/CorridaClasica.h"
#include "foundation/Funciones_Varias.h"
#include "foundation/LineaComas.h"
#include "foundation/ModUtil_Formatos.h"
#include "intl/reports/CIINVENDIA.h"

namespace ciinvendia_genere_informe_local_isin_cpp {

QString Columna(int n) { return Funciones_Varias::DevuelvaColumna(n); }
QString Izquierda(int columna, int ancho) {
  return CERUTINA::AjusteIzquierda(Columna(columna), static_cast<std::int16_t>(ancho));
}
QString Mascara(int columna, const char* mascara) {
  return ModUtil::FormateeConMascara(Columna(columna).trimmed(), QString::fromLatin1(mascara));
}
// A null mask takes the column as it comes, untrimmed, and just aligns it.
QString Derecha(int columna, const char* mascara, int ancho) {
  return CERUTINA::AjusteDerecha(mascara ? Mascara(columna, mascara) : Columna(columna), static_cast<std::int16_t>(ancho));
}
// Seventeen names, one for each field of LineaArchivo and in the same order.
const char* const kEncabezado =
    "Depositante,Sucursal,Fecha Vencimiento, Emisor,Instrumento,Serie,Isin,Tasa,perio,"
    "Cuenta, Custodia, Subcustodia, Cupon,Amortizacion,"
    "Facial,Mantenimiento de Valor,Moneda";

// Field n is column n, so the file follows the procedure's column order. Columns 8, 15 and 16 pass
// through masks without thousands separators; the others go out unpadded and unformatted.
QString LineaArchivo() {
  QStringList c;
  for (int n = 1; n <= 7; ++n) c << Columna(n);
  c << Mascara(8, "##0.##0");
  for (int n = 9; n <= 14; ++n) c << Columna(n);
  c << Mascara(15, "############0.00") << Mascara(16, "############0.00") << Columna(17);
  return LineaComas::Linea(c);
}

}  // namespace ciinvendia_genere_informe_local_isin_cpp

// Shares ArgumentosLocales with the other local runs, so the same users are refused and the same
// message shown. Also ten positional arguments, but the eighth is null where SentenciaLocal sends
// the server date, and the last is a fixed 'B'.
QString CIINVENDIA::SentenciaIsin(const CIINVENDIA_Parametros& p) {
  const QStringList a = ArgumentosLocales(p);
  if (a.isEmpty()) return QString();
  const QString nulo = QStringLiteral("null");
  return QStringLiteral("exec marbo..sp_CUST_reporte_venc_isin ") +
         QStringList{a[0], a[1], nulo, nulo, a[2], a[3], a[4], nulo, nulo, QStringLiteral("'B'")}.join(QLatin1Char(','));
}

bool CIINVENDIA::GenereInformeLocalIsin(const CIINVENDIA_Parametros& p) {
  return Corra(
      p,
      [&](CorridaClasica& corrida) {
        if (!FechasPresentes()) return QString();
        // Clears the ISIN state as well as the local one; the row heading it installs is replaced
        // in PrimeraPaginaIsin.
        InicieReporteLocal(corrida);
        return SentenciaIsin(p);
      },
      QString::fromUtf8(ciinvendia_genere_informe_local_isin_cpp::kEncabezado),
      ciinvendia_genere_informe_local_isin_cpp::LineaArchivo,
      [this](CorridaClasica& corrida) {
        // The keys come first because the first page prints date and depositant from them.
        TomeClavesIsin();
        PrimeraPaginaIsin(corrida);
        do {
          // Runs before the row is printed: it closes the previous group, writes the new titles
          // and adds this row's amount to the sums.
          VerifiqueGrupoIsin(corrida);
          ImprimaLineaIsin(corrida);
        } while (Funciones_Varias::HayFila());
        // The last group has no following row to close it.
        FinReporteIsin(corrida);
      });
}

// The issuer as it comes; the sub-custody is not printed.
void CIINVENDIA::ImprimaLineaIsin(CorridaClasica& corrida) {
  using namespace ciinvendia_genere_informe_local_isin_cpp;
  // Tested after VerifiqueGrupoIsin, so the subtotals and titles it has just written count towards
  // the page.
  AvancePaginaIsin(corrida);
  const QString b(1, QLatin1Char(' '));
  // The zero masks ask for leading zeros, so account 4512 prints as 004512, while the file carries
  // column 10 unmasked.
  corrida.Escriba(Columna(4) + b + Izquierda(5, 5) + b + Izquierda(6, 12) + b + Izquierda(7, 12) + b +
                  Derecha(8, "###.##0", 6) + b + Izquierda(9, 2) + QStringLiteral("  ") + Derecha(10, "000000", 6) + b +
                  Derecha(11, nullptr, 5) + b + Derecha(13, "000000000000", 12) + b +
                  Derecha(14, "000000000000", 12) + b + Derecha(15, "#,###,###,###,##0.00", 18) + b +
                  Derecha(16, "#,###,###,###,##0.00", 18) + QStringLiteral("  ") + Izquierda(17, 5));
}
