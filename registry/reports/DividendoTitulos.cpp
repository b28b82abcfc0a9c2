/*
 * Prints the beneficiaries of an event paid in securities, with texts, flags and an extra query
 * parameter taken from the variant. The current row when printing starts is a totals row that also
 * carries the event's data; HayFila then steps through the holders. Headings and totals are
 * therefore written before the first HayFila. Holder lines collect the type and payment codes in
 * use, and the notes at the end explain them.
 */
#include "registry/reports/DividendoTitulos.h"

#include <QLineEdit>

#include "foundation/CERUTINA.h"
#include "foundation/Funciones_Varias.h"
#include "foundation/ModUtil_Formatos.h"

namespace dividendo_titulos_cpp {

const char* const kCantidad = "##,###,###,##0";

}  // namespace dividendo_titulos_cpp

// The variant is held by reference, so the caller's object must outlive the form.
DividendoTitulos::DividendoTitulos(const VarianteDividendo& variante, QWidget* padre)
    : SucesoRegistro(variante.textos, padre), variante_(variante), ancho_(AjustesDe(QString::fromLatin1(variante.textos.forma)).columnas) {}

QString DividendoTitulos::Llamada() const {
  return Inicio("sp_AES_InformeAccDividendo") + QStringLiteral("\r\n,@tipo='A'") + QString::fromLatin1(variante_.parametro) + Final();
}

void DividendoTitulos::infGeneraInforme() {
  if (!InicieCorrida(variante_.archivo, QString(), variante_.letra)) return;
  motor.Titulo = QString::fromUtf8(variante_.titulo);
  motor.SubTitulo = QString::fromUtf8(variante_.subtitulo) + txNombreEmisor->text() + QString::fromUtf8(variante_.separador) +
                    SucesoRecortado();
  // Must come before EncabezadoGeneral, which needs the lines set, and before any HayFila, since
  // it reads the first row.
  GuardeBloque();
  motor.EncabezadoGeneral();
  // Later pages keep the title and column headings but not the event block.
  for (std::int16_t i = 1; i <= 4; ++i) motor.encabezado(i, QString());
  TiposUsados.clear();
  InstruccionesUsadas.clear();
  if (variante_.fondos) {
    ImprimaFondos();
  } else {
    const QString regla(ancho_, QLatin1Char('='));
    Negrita(true);
    motor.ImprimaLinea(regla);
    motor.ImprimaLinea(LineaTotales(QStringLiteral("TOTALES")));
    motor.ImprimaLinea(regla);
    // Turns bold off after the totals unless the variant allows it and the report's flag asks for
    // it.
    Negrita(variante_.negrita && gNegrita);
    while (Funciones_Varias::HayFila()) ImprimaBeneficiario();
  }
  motor.ImprimaLinea(QString(ancho_, QLatin1Char('*')));
  ImprimaNotas();
  motor.FinInforme();
}

// The column headings and the event block of the first page.
void DividendoTitulos::GuardeBloque() {
  motor.encabezado(7, QString::fromUtf8(variante_.columnas7));
  motor.encabezado(8, QString::fromUtf8(variante_.columnas8));
  motor.encabezado(1, QString(ancho_, QLatin1Char('.')));
  motor.encabezado(2, Funciones_Varias::ArmeLineaTresPartes(QString::fromUtf8(variante_.fecha) + Texto(5), QString(),
                                                            QStringLiteral("Fecha de corte: ") + Texto(6), ancho_));
  const QString mercado = ModUtil::FormateeConMascara(Columna(14), QStringLiteral("#,###,###,###.###")).trimmed();
  const QString factor = ModUtil::FormateeConMascara(Columna(18), QStringLiteral("###,##0.###########0")).trimmed();
  motor.encabezado(3, Funciones_Varias::ArmeLineaTresPartes(QStringLiteral("Valor de mercado: ") + mercado, QString(),
                                                            QString::fromUtf8(variante_.factor) + factor, ancho_));
  motor.encabezado(4, LineaNota(Texto(7), true, ancho_));
}

// A split shows columns 10 and 11 apart; a dividend adds them. With 120 and 30, a split prints
// both figures and a dividend prints 150.
QString DividendoTitulos::Cantidades() const {
  using dividendo_titulos_cpp::kCantidad;
  const QString cantidades =
      variante_.split ? Cifra(Columna(8), kCantidad, 14) + QLatin1Char(' ') + Cifra(Columna(9), kCantidad, 14) + QLatin1Char(' ') +
                            Cifra(Columna(10), kCantidad, 14) + QLatin1Char(' ') + Cifra(Columna(11), kCantidad, 14)
                      : Cifra(Columna(3), kCantidad, 14) + QLatin1Char(' ') + Cifra(Columna(10) + Columna(11), kCantidad, 14);
  return cantidades + QLatin1Char(' ') + Cifra(Columna(12), "#,##0.#######0", 14) + QLatin1Char(' ') +
         Cifra(Columna(13), "####,##0.#0", 11);
}

QString DividendoTitulos::LineaTotales(const QString& rotulo) const { return Izq(rotulo, 68) + QLatin1Char(' ') + Cantidades(); }

// A block per fund: its totals row, then its holders while the fund's name and code stay.
void DividendoTitulos::ImprimaFondos() {
  bool hay = true;
  // On entry to each turn the current row is a fund's totals row. The inner loop stops on the next
  // fund's totals row, which the next turn prints, or at the end of the rows. For A-total, A1, A2,
  // B-total, B1 it makes two blocks, with two holders and one.
  while (hay) {
    const QString fondo = Texto(19), codigo = Texto(20);
    Negrita(true);
    motor.ImprimaLinea(QString(ancho_, QLatin1Char('=')));
    motor.ImprimaLinea(LineaTotales(QStringLiteral("TOTALES FONDO DE INVERSIÓN [") + fondo.trimmed() + QLatin1Char(']')));
    motor.ImprimaLinea(QString(ancho_, QLatin1Char('-')));
    Negrita(false);
    while ((hay = Funciones_Varias::HayFila()) && Texto(19) == fondo && Texto(20) == codigo) ImprimaBeneficiario();
  }
}

void DividendoTitulos::ImprimaBeneficiario() {
  motor.ImprimaLinea(TipoEIdentificacion() + QLatin1Char(' ') + Izq(Texto(2), 40) + QLatin1Char(' ') + Cantidades() +
                     QLatin1Char(' ') + Izq(CodigoPago(Texto(15)), 3));
  // Column 15 is the payment code printed above, so both uses must stay the same.
  CierreBeneficiario(15, 103, 17, 16, TiposUsados, InstruccionesUsadas);
}

void DividendoTitulos::ImprimaNotas() {
  motor.ImprimaLinea(QStringLiteral("* Notas:"));
  // Has to follow the holder lines, which fill both lists.
  motor.ImprimaMemo(Leyenda(QString::fromUtf8(variante_.leyenda), TiposUsados, Tipos()));
  motor.ImprimaMemo(LeyendaPagos(QStringLiteral("- INS (Código de instrucción respecto al pago del dividendo):"),
                                 InstruccionesUsadas));
}
