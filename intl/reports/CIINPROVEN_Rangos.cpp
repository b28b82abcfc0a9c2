// The local maturities by date range: column headings, page breaks, the side-by-side blocks of
// face-value totals of the account, sub-custody and custody being closed, the day's subtotal and
// the custody place's total.
#include "foundation/CorridaClasica.h"
#include "foundation/Funciones_Varias.h"
#include "intl/reports/CIINPROVEN.h"
#include "intl/reports/LineasInforme.h"

namespace ciinproven_rangos_cpp {

// One full-width rule, 130 places like gAnchoInforme. ImprimaReglaProyeccion recognises it by its
// underscores.
const QString kRegla(130, QLatin1Char('_'));

// Trimmed, so that padding from the server never makes two equal keys look different in the group
// checks below.
QString Columna(int n) { return Funciones_Varias::DevuelvaColumna(n).trimmed(); }

// 0 title, 1 coupon, 2 amortisation; -1 a row of no kind.
int Clase() {
  // Column 5 must be above zero for every accepted kind, and the figure that does not belong to
  // the kind must be exactly zero. Columns 5 to 7 with 1, 0, 0 give 0; 1, 2, 0 give 1; 1, 0, 3
  // give 2; 1, 2, 3 give -1, as does a negative coupon figure.
  const auto numero = [](int n) { return ModUtil::LeaNumeroInicial(Columna(n)); };
  const ModUtil::NumeroDecimal cero;
  const bool titulo = numero(5) > cero, cupon = numero(6) > cero, amortizacion = numero(7) > cero;
  const bool sinCupon = numero(6).EsCero(), sinAmortizacion = numero(7).EsCero();
  if (titulo && sinCupon && sinAmortizacion) return 0;
  if (titulo && cupon && sinAmortizacion) return 1;
  if (titulo && amortizacion && sinCupon) return 2;
  return -1;
}

}  // namespace ciinproven_rangos_cpp

// The page heading repeats the lines the run filled, without filling them again.
void CIINPROVEN::InicieReporteRangos(CorridaClasica& corrida) {
  rangos = EstadoRangos();
  estado.ContadorLineasProyeccion = 0;
  estado.LineaProyeccion.clear();
  estado.LargoPagina = 55;
  gAnchoInforme = 130;
  // The run is pointed at the counter in estado, the same one AvancePaginaRangos compares with
  // LargoPagina, so this object has to live as long as the run uses it.
  corrida.ContadorLineas = &estado.ContadorLineasProyeccion;
  corrida.ContadorPaginas = &gContadorPaginas;
  corrida.LineasEnBlancoVisor = 0;
  corrida.LleneEncabezado = [this] {
    CopieEncabezados();
  };
}

// Takes every group key from the current row. It has to run on the first row before any
// comparison, since the closes compare the row with these held values and print them as the names
// of the group that ended.
void CIINPROVEN::TomeClavesRangos() {
  using ciinproven_rangos_cpp::Columna;
  rangos.DiaRangos = Columna(3);
  rangos.CustodiaRangos = Columna(12);
  rangos.SubcustodiaRangos = Columna(13);
  rangos.CuentaRangos = Columna(14) + Columna(15);
  rangos.Columna15Rangos = Columna(15);
  rangos.DescripcionCuentaRangos = Columna(19) + Funciones_Varias::DevuelvaColumna(20);
  rangos.Columna20Rangos = Columna(20);
  rangos.LugarRangos = Columna(17);
}

void CIINPROVEN::EncabezadoLoc(CorridaClasica& corrida) {
  ImprimaReglaProyeccion(corrida);
  // The heading is also left in LineaProyeccion: its fifth character is an O, not an underscore,
  // so the rule after it is printed.
  estado.LineaProyeccion =
      QStringLiteral("EMISOR  INSTR  TASA No.OPERACION   No. TITULO No. AMORTIZ.    No. CUPON         VALOR FACIAL "
                     "VENCIMIEN. EXIST. MANTENIMIENTO VALOR");
  corrida.Escriba(estado.LineaProyeccion, false);
  ImprimaReglaProyeccion(corrida);
}

// Never two rules in a row.
void CIINPROVEN::ImprimaReglaProyeccion(CorridaClasica& corrida) {
  if (estado.LineaProyeccion.mid(4, 1) == QLatin1String("_")) return;
  Escriba(corrida, ciinproven_rangos_cpp::kRegla);
}

// Only once the page is over full; the viewer gets no empty lines.
void CIINPROVEN::AvancePaginaRangos(CorridaClasica& corrida) {
  // With a page of 55 lines, a count of 55 still goes on and 56 breaks.
  if (estado.ContadorLineasProyeccion <= estado.LargoPagina) return;
  corrida.NuevaPagina(NombreForma());
  // The last line of the old page may have been a rule. Unless it is forgotten here, the rule that
  // opens the column headings would be left out.
  estado.LineaProyeccion.clear();
  EncabezadoLoc(corrida);
}

// The closes append to this block and ImprimaBloqueRangos does not empty it, so it must be started
// anew before each set of closes; otherwise the columns of an earlier block would be printed
// again.
void CIINPROVEN::InicieBloqueRangos() {
  rangos.TituloBloque.clear();
  rangos.LineasBloque = {QStringLiteral("Tot Tit:"), QStringLiteral("Tot Cup:"), QStringLiteral("Tot Amo:")};
}

void CIINPROVEN::AgregueTotalCuentaRangos() {
  rangos.TituloBloque += QStringLiteral("CUENTA: ") + CERUTINA::AjusteIzquierda(rangos.CuentaRangos, 6) + QLatin1Char(' ') +
                         CERUTINA::AjusteIzquierda(rangos.DescripcionCuentaRangos + QLatin1Char(' ') + rangos.Columna20Rangos, 60) +
                         QString(5, QLatin1Char(' '));
  // The index k follows Clase: 0 titles, 1 coupons, 2 amortisations. Account, sub-custody and
  // custody must be appended in that order, because each adds its column to the right of the
  // former: 8 + 28 + 28 + 20 = 84 places.
  for (int k = 0; k < 3; ++k)
    rangos.LineasBloque[k] += LineasInforme::Monto(rangos.TotalesRangos[EstadoRangos::Cuenta][k],
                                                   QStringLiteral("#,###,###,###,##0.00"), 20) + QString(8, QLatin1Char(' '));
}

void CIINPROVEN::AgregueTotalSubcustodiaRangos() {
  rangos.TituloBloque += QStringLiteral("Sub Custodia : ") + CERUTINA::AjusteIzquierda(rangos.SubcustodiaRangos, 5) +
                         QString(4, QLatin1Char(' '));
  for (int k = 0; k < 3; ++k)
    rangos.LineasBloque[k] += LineasInforme::Monto(rangos.TotalesRangos[EstadoRangos::Subcustodia][k],
                                                   QStringLiteral("#,###,###,###,##0.00"), 20) + QString(8, QLatin1Char(' '));
}

// The last column of the block, hence no blanks after its amounts.
void CIINPROVEN::AgregueTotalCustodiaRangos() {
  rangos.TituloBloque += QStringLiteral("Custodia : ") + CERUTINA::AjusteIzquierda(rangos.CustodiaRangos, 5);
  for (int k = 0; k < 3; ++k)
    rangos.LineasBloque[k] +=
        LineasInforme::Monto(rangos.TotalesRangos[EstadoRangos::Custodia][k], QStringLiteral("#,###,###,###,##0.00"), 20);
}

void CIINPROVEN::ImprimaBloqueRangos(CorridaClasica& corrida) {
  if (rangos.TituloBloque.trimmed().isEmpty()) return;
  for (const QString& l : rangos.LineasBloque)
    if (l.trimmed().isEmpty()) return;
  // The page is checked once, before the block, and not between its seven lines, so this method
  // does not divide a block over two pages.
  AvancePaginaRangos(corrida);
  Escriba(corrida, QString());
  Escriba(corrida, rangos.TituloBloque);
  Escriba(corrida, QString());
  for (const QString& l : rangos.LineasBloque) Escriba(corrida, l);
  Escriba(corrida, ciinproven_rangos_cpp::kRegla);
}

// Prints the held day and its totals, so it must run before CierreDia clears them and takes the
// day of the current row.
void CIINPROVEN::ImprimaSubtotalDia(CorridaClasica& corrida) {
  AvancePaginaRangos(corrida);
  const auto& dia = rangos.TotalesRangos[EstadoRangos::Dia];
  const QString mascara = QStringLiteral("##,###,###,###,##0.00");
  Escriba(corrida, QStringLiteral("SUBTOTAL PARA EL DIA --> ") + rangos.DiaRangos + QString(7, QLatin1Char(' ')) +
                       QStringLiteral("Tit: ") + LineasInforme::Monto(dia[0], mascara, 21) + QString(5, QLatin1Char(' ')) +
                       QStringLiteral("Cup: ") + LineasInforme::Monto(dia[1], mascara, 21) + QString(5, QLatin1Char(' ')) +
                       QStringLiteral("Amo: ") + LineasInforme::Monto(dia[2], mascara, 21));
  ImprimaReglaProyeccion(corrida);
}

void CIINPROVEN::ImprimaTotalLugar(CorridaClasica& corrida) {
  ImprimaReglaProyeccion(corrida);
  const auto& lugar = rangos.TotalesRangos[EstadoRangos::Lugar];
  const auto monto = [&lugar](int k) {
    return LineasInforme::Monto(lugar[k], QStringLiteral("#,###,###,###,###,##0.00"), 24) + QStringLiteral("  ");
  };
  Escriba(corrida, QString(89, QLatin1Char(' ')) + QStringLiteral("TITULOS        : ") + monto(0));
  // The label starts in the same place as on the other two lines: 20 + 32 + 5 + 32 = 89 blanks and
  // text. With 17 for the label and 24 for the amount, the figures end at place 130.
  Escriba(corrida, QString(20, QLatin1Char(' ')) + QStringLiteral("TOTAL PARA EL LUGAR DE CUSTODIA ") +
                       CERUTINA::AjusteIzquierda(rangos.LugarRangos, 5) + QString(32, QLatin1Char(' ')) +
                       QStringLiteral("CUPONES        : ") + monto(1));
  Escriba(corrida, QString(89, QLatin1Char(' ')) + QStringLiteral("AMORTIZACIONES : ") + monto(2));
  Escriba(corrida, ciinproven_rangos_cpp::kRegla);
}

// Adds the current row to all the levels at once, so any close the row causes must come first;
// otherwise its amount would be counted in the group that has just ended.
void CIINPROVEN::AcumuleRangos() {
  const int clase = ciinproven_rangos_cpp::Clase();
  if (clase < 0) return;
  // The face value as its mask "#############0.00" gives it.
  const ModUtil::NumeroDecimal facial = ModUtil::RedondeeDecimal(ModUtil::LeaNumeroInicial(ciinproven_rangos_cpp::Columna(9)), 2);
  // Each row is rounded before it is added, so the totals agree with the two-decimal figures:
  // 100.126 on a coupon row adds 100.13 to position 1 of each level.
  for (auto& nivel : rangos.TotalesRangos) nivel[clase] += facial;
}

void CIINPROVEN::CierreCuentaRangos() {
  using ciinproven_rangos_cpp::Columna;
  rangos.Columna15Rangos = Columna(15);
  rangos.Columna20Rangos = Columna(20);
  AgregueTotalCuentaRangos();
  // Cleared only after the total has gone into the block; from here on the key and description
  // belong to the account of the current row.
  rangos.TotalesRangos[EstadoRangos::Cuenta] = {};
  rangos.CuentaRangos = Columna(14) + Columna(15);
  rangos.DescripcionCuentaRangos = Columna(19) + Funciones_Varias::DevuelvaColumna(20);
}

void CIINPROVEN::CierreSubcustodiaRangos() {
  AgregueTotalSubcustodiaRangos();
  rangos.TotalesRangos[EstadoRangos::Subcustodia] = {};
  rangos.SubcustodiaRangos = ciinproven_rangos_cpp::Columna(13);
}

void CIINPROVEN::CierreCustodiaRangos() {
  AgregueTotalCustodiaRangos();
  rangos.TotalesRangos[EstadoRangos::Custodia] = {};
  rangos.CustodiaRangos = ciinproven_rangos_cpp::Columna(12);
}

// Compares the current row with the held keys from the outermost level inwards. A change of
// custody also closes the sub-custody and the account, even when their own codes stay the same,
// since their totals belong to the old custody.
void CIINPROVEN::VerifiqueCustodiaRangos(CorridaClasica& corrida) {
  using ciinproven_rangos_cpp::Columna;
  if (Columna(12) != rangos.CustodiaRangos) {
    CierreCuentaRangos();
    CierreSubcustodiaRangos();
    CierreCustodiaRangos();
  } else if (Columna(13) != rangos.SubcustodiaRangos) {
    CierreCuentaRangos();
    CierreSubcustodiaRangos();
  } else if (Columna(14) + Columna(15) != rangos.CuentaRangos) {
    CierreCuentaRangos();
  } else {
    // The joined account key can stay equal while column 15 differs, as 12 and 3 against 1 and 23,
    // both 123. That counts as the same account here: nothing is closed and only the held columns
    // follow the row.
    if (Columna(15) != rangos.Columna15Rangos) {
      rangos.Columna15Rangos = Columna(15);
      rangos.Columna20Rangos = Columna(20);
    }
    return;
  }
  ImprimaBloqueRangos(corrida);
}

// A new day closes the three inner levels even if the custody goes on. The closes leave the keys
// equal to the current row, so VerifiqueCustodiaRangos finds no change if it is called afterwards
// for the same row.
void CIINPROVEN::CierreDia(CorridaClasica& corrida) {
  CierreCuentaRangos();
  CierreSubcustodiaRangos();
  CierreCustodiaRangos();
  ImprimaBloqueRangos(corrida);
  ImprimaSubtotalDia(corrida);
  rangos.TotalesRangos[EstadoRangos::Dia] = {};
  rangos.DiaRangos = ciinproven_rangos_cpp::Columna(3);
}

// The day is closed first, so its block and subtotal stand above the place's total. DiaRangos then
// already matches the row, and a day check made afterwards does not close it twice.
void CIINPROVEN::CierreLugarRangos(CorridaClasica& corrida) {
  CierreDia(corrida);
  ImprimaTotalLugar(corrida);
  rangos.TotalesRangos[EstadoRangos::Lugar] = {};
  rangos.LugarRangos = ciinproven_rangos_cpp::Columna(17);
}

// After the last row there is no next row to take keys from, so the totals are appended directly
// and not through the closes, which read the current columns. The totals stay as they are until
// InicieReporteRangos resets them.
void CIINPROVEN::FinReporteRangos(CorridaClasica& corrida) {
  InicieBloqueRangos();
  AgregueTotalCuentaRangos();
  AgregueTotalSubcustodiaRangos();
  AgregueTotalCustodiaRangos();
  ImprimaBloqueRangos(corrida);
  ImprimaSubtotalDia(corrida);
  ImprimaTotalLugar(corrida);
}
