// The billing reports' headings, the invoice detail's block heading, the movement and
// early-delivery lines and their page breaks.
#include <QComboBox>
#include <QLineEdit>
#include <QRadioButton>

#include "foundation/CorridaClasica.h"
#include "foundation/Funciones_Varias.h"
#include "foundation/ModUtil_Formatos.h"
#include "intl/reports/CIINREFA.h"
#include "intl/reports/LineasInforme.h"

namespace ciinrefa_piezas_cpp {

// The mask is 21 characters long, the width Monto aligns to, so a longer mask needs a wider field
// there and wider lines in both detail reports.
const QString kMascaraMonto = QStringLiteral("##,###,###,###,##0.00");

// Drops the blanks on both sides of the current row's value, so that Izquierda and Monto fit the
// value alone to their widths.
QString Columna(int n) { return Funciones_Varias::DevuelvaColumna(n).trimmed(); }
QString Izquierda(int n, int ancho) { return CERUTINA::AjusteIzquierda(Columna(n), static_cast<std::int16_t>(ancho)); }
QString Monto(int n) {
  return CERUTINA::AjusteDerecha(ModUtil::FormateeConMascara(Columna(n), kMascaraMonto), 21);
}

// The two column titles of each block type.
std::pair<QString, QString> TitulosBloque(int tipo) {
  switch (tipo) {
    case 1:
      // Both titles of block 1 are 129 characters long, here 94 blanks, 10 letters and 25 blanks.
      // That puts "Porcentaje" at positions 95 to 104, over "Tarifa" at 97 to 102 in the second
      // title.
      return {QString(94, QLatin1Char(' ')) + QStringLiteral("Porcentaje") + QString(25, QLatin1Char(' ')),
              QStringLiteral("Custodio Moneda         Saldo promedio rango         Rango Inicial           Rango Final "
                             "       Tarifa             Monto a cobrar")};
    case 2:
      return {QStringLiteral("          Código de                                             Cantidad de Tarifa a  "
                             "                 "),
              QStringLiteral("Custodio instrucción Descripción de la instrucción            instrucciones  aplicar   "
                             "  Monto a cobrar")};
    case 3:
      // Block 3 needs only one line of titles; the blank one keeps the pair that EncabezadoTipo
      // writes for each type.
      return {QString(66, QLatin1Char(' ')),
              QStringLiteral("          Custodio Descripción del movimiento               Débito            Crédito")};
    // Type 4 lands here, since EncabezadoTipo refuses numbers outside 1 to 4 before it asks for
    // the titles.
    default:
      return {QStringLiteral("         Tipo                                Cantidad     Tarifa por       Cantidad     "
                             "Tarifa por    Monto  Mensual"),
              QStringLiteral("Custodio Mov  Descripcion del Movimiento  mov. físico    mov. fisico    mov.  Macro     "
                             "mov. Macro    por movimiento")};
  }
}

}  // namespace ciinrefa_piezas_cpp

// The run takes the heading of the chosen report.
void CIINREFA::InicieCorrida(CorridaClasica& corrida) {
  MarcoInforme::InicieCorrida(corrida);
  estado = Estado();
  // These links come after the base call so that they are the ones that stand. With neither option
  // checked, the heading stays as the base call left it.
  if (optMovimiento->isChecked())
    Enlace(corrida, &CIINREFA::Encabezado1, 0);
  else if (optPrevias->isChecked())
    Enlace(corrida, &CIINREFA::Encabezado2, 0);
}

void CIINREFA::encabezado() {
  LineasInforme::LimpieEncabezados();
  gEncabezado1 = QStringLiteral("INFORME DE FACTURACIÓN POR SERVICIOS DE CUSTODIA");
  gEncabezado2 = QStringLiteral("PERIODO DE FACTURACIÓN: ") + coPeriodos->currentText().toUpper();
}

// Builds on encabezado and then replaces its first line, so the billing period in the second line
// is kept. Calling encabezado later would undo the lines set here.
void CIINREFA::EncabezadoDetalle(const QString& titulo, const QString& columnas9, int ancho9, const QString& columnas10) {
  encabezado();
  gEncabezado1 = titulo;
  gEncabezado3 = QStringLiteral("DEPOSITANTE: ") + txNombreDepositante->text();
  // The upper title is padded to the length of the lower one, 127 or 124 characters, so that both
  // shift alike if centred and "Tipo" stays over "Mov." or "Proc". Changing the lower title means
  // changing the width passed in.
  gEncabezado9 = CERUTINA::AjusteIzquierda(columnas9, static_cast<std::int16_t>(ancho9));
  gEncabezado10 = columnas10;
}

void CIINREFA::Encabezado1() {
  EncabezadoDetalle(QStringLiteral("INFORME DE DETALLE DE MOVIMIENTOS EN FACTURACIÓN"),
                    QStringLiteral("                             Tipo"), 127,
                    QStringLiteral("    Operación       Fecha    Mov. Emisor Instr.   Serie                       Monto  "
                                   "Cuenta     Titulo        Cupon      Origen"));
}

void CIINREFA::Encabezado2() {
  EncabezadoDetalle(QStringLiteral("INFORME DE DETALLE DE PREVIAS EN FACTURACIÓN"), QStringLiteral("              Tipo"),
                    124,
                    QStringLiteral("    Fecha     Proc Observación                                                      Mon   "
                                   "Operación                    Monto"));
}

void CIINREFA::Enlace(CorridaClasica& corrida, void (CIINREFA::*llene)(), int lineasVisor) {
  // The callback keeps a plain pointer to this screen, so the screen must outlive the run's use of
  // it.
  corrida.LleneEncabezado = [this, llene] { (this->*llene)(); };
  corrida.LineasEnBlancoVisor = lineasVisor;
}

void CIINREFA::Salte(CorridaClasica& corrida, bool forzar, void (CIINREFA::*llene)(), int lineasVisor) {
  // The heading is linked before the page check, so a page opened by that check already carries
  // the heading of the report being printed.
  Enlace(corrida, llene, lineasVisor);
  MarcoInforme::SaltePagina(corrida, forzar);
}

void CIINREFA::SaltePagina(CorridaClasica& corrida, bool forzar) { Salte(corrida, forzar, &CIINREFA::encabezado, 3); }

void CIINREFA::SaltePaginaMovimientos(CorridaClasica& corrida, bool forzar) {
  Salte(corrida, forzar, &CIINREFA::Encabezado1, 0);
}

void CIINREFA::SaltePaginaPrevias(CorridaClasica& corrida, bool forzar) {
  Salte(corrida, forzar, &CIINREFA::Encabezado2, 0);
}

QVariant CIINREFA::DevuelvaColumna(int columna) { return Funciones_Varias::DevuelvaColumna(columna); }

// Block 1 shows its amount before its banner and titles not centred; blocks 2 to 4 start with
// the banner. The titles stand in the column-title lines only while the block heading prints.
void CIINREFA::EncabezadoTipo(CorridaClasica& corrida) {
  const int tipo = estado.tipoBloque;
  if (tipo < 1 || tipo > 4)
    throw ErrorInforme{3, QStringLiteral("Tipo de bloque desconocido: ") + QString::number(tipo)};
  // The page check comes before the titles are stored in the heading lines, because a page change
  // can run encabezado, which resets those lines.
  if (ContadorLineas + 4 >= kLargoPagina) SaltePagina(corrida, true);
  const int ancho = gAnchoInforme;
  // The names count from 0 and the types from 1, so type 1 takes entry 0.
  const QString nombre = nombresBloque.value(tipo - 1);
  const auto [titulo1, titulo2] = ciinrefa_piezas_cpp::TitulosBloque(tipo);
  gEncabezado9 = titulo1;
  gEncabezado10 = titulo2;
  if (tipo == 1) {
    corrida.Escriba(QStringLiteral(" "));
    corrida.Escriba(QLatin1Char(' ') + nombre + QLatin1Char(' ') +
                    ModUtil::FormateeConMascara(ciinrefa_piezas_cpp::Columna(13), QStringLiteral("#,##0.00")));
    corrida.Escriba(LineasInforme::CentreEnGuiones(QStringLiteral(" Detalle del cobro del saldo promedio "), ancho));
    corrida.Escriba(titulo1);
    corrida.Escriba(titulo2);
  } else {
    corrida.Escriba(LineasInforme::CentreEnGuiones(QLatin1Char(' ') + nombre + QLatin1Char(' '), ancho));
    corrida.Escriba(LineasInforme::CentreIzquierdo(titulo1, ancho));
    corrida.Escriba(LineasInforme::CentreIzquierdo(titulo2, ancho));
  }
  corrida.Escriba(QString(ancho, QLatin1Char('-')));
  gEncabezado9.clear();
  gEncabezado10.clear();
}

void CIINREFA::ImprimaLineaMovimiento(CorridaClasica& corrida) {
  using ciinrefa_piezas_cpp::Izquierda;
  // When each value fits its field the line has 123 characters: 59 before the amount, 21 for it, 2
  // blanks and 41 after. A changed width has to be matched in the titles of Encabezado1.
  const QString linea = Izquierda(1, 14) + Izquierda(2, 12) + Izquierda(3, 5) + Izquierda(6, 7) + Izquierda(7, 7) +
                        Izquierda(8, 14) + ciinrefa_piezas_cpp::Monto(9) + QStringLiteral("  ") + Izquierda(10, 8) +
                        Izquierda(11, 14) + Izquierda(12, 15) + Izquierda(16, 4);
  // The page is checked just before writing, so a new page's heading comes out above this line and
  // not below it.
  SaltePaginaMovimientos(corrida, false);
  corrida.Escriba(LineasInforme::CentreIzquierdo(linea, gAnchoInforme));
}

void CIINREFA::ImprimaLineaPrevia(CorridaClasica& corrida) {
  using ciinrefa_piezas_cpp::Izquierda;
  // Column 6 is cut to 65 characters before it is padded, so a long text cannot push the later
  // columns to the right. It starts after 2 + 12 + 5 = 19 characters, right under "Observación",
  // and the whole line takes 124, the width given in Encabezado2.
  const QString linea = QStringLiteral("  ") + Izquierda(1, 12) + Izquierda(3, 5) +
                        CERUTINA::AjusteIzquierda(ciinrefa_piezas_cpp::Columna(6).left(65), 65) + Izquierda(5, 5) +
                        Izquierda(7, 14) + ciinrefa_piezas_cpp::Monto(8);
  SaltePaginaPrevias(corrida, false);
  corrida.Escriba(linea);
}
