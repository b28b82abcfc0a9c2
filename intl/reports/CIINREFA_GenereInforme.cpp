// The billing detail runs: the invoices of the period with their charges by type and the sums of
// each block, or the movements or prior deliveries billed to a depositant; to the printer, the
// viewer or a comma file.
#include <QLineEdit>
#include <QStringList>

#include "foundation/CERUTINA.h"
#include "foundation/CERUTINA_Servicios.h"
#include "foundation/CorridaClasica.h"
#include "foundation/Funciones_Varias.h"
#include "foundation/Funciones_Varias_Fechas.h"
#include "foundation/LineaComas.h"
#include "foundation/ModUtil_Formatos.h"
#include "foundation/ModUtil_Literales.h"
#include "intl/reports/CIINREFA.h"
#include "intl/reports/LineasInforme.h"
#include "platform/ui/Mensajes.h"

namespace ciinrefa_genere_informe_cpp {

using Informe = CIINREFA_Parametros::Informe;

const QString kSalto = QStringLiteral("\r\n");
const QString kMonto18 = QStringLiteral("###,###,###,##0.00");
const QString kMonto14 = QStringLiteral("###,###,##0.00");
const QString kCantidad = QStringLiteral("###,###,##0");
constexpr int kAncho = 130;

// Not trimmed, unlike the helper of the same name in the range reports: callers trim wherever a
// value is compared, converted or joined to text.
QString Columna(int n) { return Funciones_Varias::DevuelvaColumna(n); }
QString B(int n) { return QString(n, QLatin1Char(' ')); }
QString L(int columna, int ancho) { return CERUTINA::AjusteIzquierda(Columna(columna), static_cast<std::int16_t>(ancho)); }
QString R(const QString& texto, int ancho) { return CERUTINA::AjusteDerecha(texto, static_cast<std::int16_t>(ancho)); }
// The column's figure under the mask, right-aligned.
QString F(int columna, const QString& mascara, int ancho) {
  return R(ModUtil::FormateeConMascara(Columna(columna).trimmed(), mascara), ancho);
}
QString F(const ModUtil::NumeroDecimal& valor, const QString& mascara, int ancho) {
  return LineasInforme::Monto(valor, mascara, ancho);
}
// Trims first, as the column may come padded.
ModUtil::NumeroDecimal N(int columna) { return LineasInforme::Numero(Columna(columna).trimmed()); }
QString Literal(const QString& texto) { return ModUtil::EncierreEnComillas(texto); }

// Printer and cancel by their words; a missing file passes without a word; anything else named.
AvisoError Palabras(const ErrorInforme& error) {
  QString texto;
  if (error.numero == ErrorInforme::kDispositivo)
    texto = QStringLiteral("Error en la impresión, revise la impresora");
  else if (error.numero == ErrorInforme::kCancelado)
    texto = QStringLiteral("La impresión fue cancelada");
  else if (error.numero != 53)
    texto = QStringLiteral("Se produjo el error ") + QString::number(error.numero) + QStringLiteral(" [") +
            error.descripcion + QStringLiteral("] durante la impresión, favor reportarlo");
  return {texto, plataforma::vbQuestion, QString(), false};
}

struct Archivo {
  const char* nombre;
  const char* encabezado;
  // The columns in the order of the names in encabezado; both lists must keep the same length.
  std::vector<int> columnas;
};

Archivo ArchivoDe(Informe informe) {
  switch (informe) {
    case Informe::DetalleMovimientos:
      // Twelve names and twelve columns. Columns 5 and 13 to 15 are left out, so column 16 goes
      // under Origen.
      return {"DetalleMovFacturas.txt", "Operacion,Fecha,Tipo Mov,Dep,Emisor,Instr,Serie,Monto,Cuenta,Titulo,Cupon,Origen",
              {1, 2, 3, 4, 6, 7, 8, 9, 10, 11, 12, 16}};
    case Informe::DetallePrevias:
      return {"FacturasPrevias.txt", "Fecha,Dep,Tipo,Moneda,Observacion,Operacion,Monto", {1, 2, 3, 5, 6, 7, 8}};
    default:
      // No heading, because the rows are of several types and a column changes its meaning with
      // them: column 10 is a description in type 2 and a quantity in type 4.
      return {"FacturasInternacional.txt", "", {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14}};
  }
}

void EscribaArchivo(CorridaClasica& corrida, Informe informe) {
  const Archivo archivo = ArchivoDe(informe);
  const int filas = corrida.EscribaArchivo(CorridaClasica::kArchivoAscii, QString::fromLatin1(archivo.nombre),
                                           QString::fromLatin1(archivo.encabezado), [&archivo] {
                                             QStringList campos;
                                             for (int n : archivo.columnas) campos << Columna(n).trimmed();
                                             return LineaComas::Linea(campos);
                                           });
  CorridaClasica::AviseTransferidos(filas);
}

// The first heading carries the system's full name; the later pages the usual title.
void EncabeceConTituloDelSistema(CorridaClasica& corrida, const QString& forma) {
  // Holds the title as it was before the change and puts it back on leaving the function, even if
  // the heading throws, so later page breaks show the usual one.
  struct Restaure {
    QString titulo = gTitulo;
    ~Restaure() { gTitulo = titulo; }
  } restaure;
  gTitulo = QStringLiteral("SISTEMA DE ADMINISTRACIÓN Y CUSTODIA DE VALORES");
  corrida.Encabece(forma);
}

}  // namespace ciinrefa_genere_informe_cpp

// The dates arrive as quoted literals and go in as they are, while the depositant is quoted here.
// The movements take the same code as depositant and as branch.
QString CIINREFA::SentenciaInforme(const CIINREFA_Parametros& p) {
  using ciinrefa_genere_informe_cpp::Informe;
  using ciinrefa_genere_informe_cpp::kSalto;
  using ciinrefa_genere_informe_cpp::Literal;
  const QString depositante = Literal(p.txDepositante);
  if (p.informe == Informe::DetalleMovimientos)
    return QStringLiteral("execute custodia..sp_INT_movimientos_factura") + kSalto + QStringLiteral(" @nem_dep=") +
           depositante + kSalto + QStringLiteral(",@nem_suc=") + depositante + kSalto + QStringLiteral(",@fecha_ini=") +
           p.fechaDesde + kSalto + QStringLiteral(",@fecha_fin=") + p.fechaHasta + kSalto;
  if (p.informe == Informe::DetallePrevias)
    return QStringLiteral("execute custodia..sp_INT_previas_factura") + kSalto + QStringLiteral(" @nem_dep=") +
           depositante + kSalto + QStringLiteral(",@fecha_ini=") + p.fechaDesde + kSalto +
           QStringLiteral(",@fecha_fin=") + p.fechaHasta + kSalto;
  // The word null goes without quotes, since quoted it would be a depositant's code. The test is
  // for an empty text, so it counts on Parametros having trimmed the field.
  return QStringLiteral("execute custodia..sp_INT_InformeFactura") + kSalto + QStringLiteral("@depositante=") +
         (p.txDepositante.isEmpty() ? QStringLiteral("null") : depositante) + kSalto +
         QStringLiteral(",@fecha_desde=") + p.fechaDesde + kSalto + QStringLiteral(",@fecha_hasta=") + p.fechaHasta +
         kSalto;
}

// The two detail lists need a depositant; the invoices go without one as null.
bool CIINREFA::GenereInforme(const CIINREFA_Parametros& p) {
  using ciinrefa_genere_informe_cpp::Informe;
  CERUTINA::DevuelvaFechaHoraServidor(gFechaServidor, gHoraServidor, QStringLiteral("3"));
  if (p.informe != Informe::DetalleFactura && p.txDepositante.trimmed().isEmpty()) {
    plataforma::MsgBox(QStringLiteral("Debe indicar el depositante para el que se quiere generar el detalle de ") +
                           (p.informe == Informe::DetalleMovimientos ? QStringLiteral("movimientos")
                                                                      : QStringLiteral("entregas previas")),
                       plataforma::vbInformation);
    // Back to the field that has to be filled; no query is sent.
    txDepositante->setFocus();
    return false;
  }
  return CorraConsulta(SentenciaInforme(p), p.destino, ciinrefa_genere_informe_cpp::Palabras,
                       [&](CorridaClasica& corrida) { Produzca(corrida, p); });
}

// Expects the first row to be read already: both loops print before they ask HayFila for the next
// one, so asking earlier would lose that row.
void CIINREFA::Produzca(CorridaClasica& corrida, const CIINREFA_Parametros& p) {
  using ciinrefa_genere_informe_cpp::Informe;
  // The file has its own loop over the rows and needs no page headings, so it leaves before the
  // printer or viewer is prepared.
  if (p.destino == QLatin1String("ARCHIVO")) {
    ciinrefa_genere_informe_cpp::EscribaArchivo(corrida, p.informe);
    return;
  }
  corrida.PrepareDestino();
  InicieCorrida(corrida);
  gAnchoInforme = ciinrefa_genere_informe_cpp::kAncho;
  if (p.informe == Informe::DetalleFactura) {
    ciinrefa_genere_informe_cpp::EncabeceConTituloDelSistema(corrida, NombreForma());
    do ImprimaLineaFactura(corrida);
    while (Funciones_Varias::HayFila());
    // A block is normally closed by the row that follows it. The last one has none, so its
    // subtotal is printed here.
    ImprimaSubtotal(corrida);
  } else {
    corrida.Encabece(NombreForma());
    const bool movimientos = p.informe == Informe::DetalleMovimientos;
    do movimientos ? ImprimaLineaMovimiento(corrida) : ImprimaLineaPrevia(corrida);
    while (Funciones_Varias::HayFila());
  }
  corrida.Termine();
}

// A type outside 0 to 4 prints nothing.
void CIINREFA::ImprimaLineaFactura(CorridaClasica& corrida) {
  using ciinrefa_genere_informe_cpp::Columna;
  using ciinrefa_genere_informe_cpp::kAncho;
  bool numero = false;
  // The flag matters because toInt gives 0 for text that is not a number, and 0 would pass for an
  // invoice heading.
  const int tipo = Columna(2).trimmed().toInt(&numero);
  if (!numero || tipo < 0 || tipo > 4) return;
  if (tipo != 0) {
    ImprimaDetalle(corrida, tipo);
    return;
  }
  // Closes the last block of the previous invoice. Before the first invoice the block type is 0
  // and nothing is printed.
  ImprimaSubtotal(corrida);
  // Keeps the rule and the two lines of the heading together; the break comes as soon as the count
  // reaches kLargoPagina less 3.
  if (ContadorLineas + 3 >= kLargoPagina) SaltePagina(corrida, true);
  corrida.Escriba(QString(kAncho, QLatin1Char('-')));
  corrida.Escriba(Funciones_Varias::ArmeLineaTresPartes(
      QStringLiteral("| Depositante: [") + Columna(1).trimmed() + QStringLiteral("] ") + Columna(3).trimmed(),
      QStringLiteral("Número de factura: ") +
          ModUtil::FormateeConMascara(Columna(6).trimmed(), QStringLiteral("#,###,###")).trimmed(),
      QStringLiteral("Fecha de factura: ") + Funciones_Varias::EscribaFechaLarga(Columna(8).trimmed(), false) +
          QStringLiteral(" |"),
      kAncho));
  corrida.Escriba(Funciones_Varias::ArmeLineaTresPartes(
      QStringLiteral("| Monto a cobrar: ") +
          ModUtil::FormateeConMascara(Columna(4).trimmed(), QStringLiteral("##,###,##0.00")).trimmed() +
          QStringLiteral(" (") + Columna(10).trimmed() + QLatin1Char(')'),
      QString(), QStringLiteral("Número de nota de débito en hoja de liquidación: ") + Columna(5) + QStringLiteral(" |"),
      kAncho));
  // Back to block type 0, so the first charge of this invoice opens a block heading even when the
  // previous invoice ended with the same type.
  estado = Estado();
}

// Prints one charge and adds it to the sums of its block. The rows must come grouped by type
// within an invoice, because each change of type closes one block and opens another.
void CIINREFA::ImprimaDetalle(CorridaClasica& corrida, int tipo) {
  using ciinrefa_genere_informe_cpp::B;
  using ciinrefa_genere_informe_cpp::Columna;
  using ciinrefa_genere_informe_cpp::F;
  using ciinrefa_genere_informe_cpp::kCantidad;
  using ciinrefa_genere_informe_cpp::kMonto14;
  using ciinrefa_genere_informe_cpp::kMonto18;
  using ciinrefa_genere_informe_cpp::L;
  using ciinrefa_genere_informe_cpp::N;
  using ciinrefa_genere_informe_cpp::R;
  if (estado.tipoBloque != tipo) {
    // Must run while tipoBloque and the sums still belong to the old block. The new type is set
    // before EncabezadoTipo, which depends on it.
    ImprimaSubtotal(corrida);
    estado.tipoBloque = tipo;
    EncabezadoTipo(corrida);
  }
  QString linea;
  if (tipo == 1) {
    linea = B(2) + L(8, 3) + B(4) + L(10, 11) + F(11, QStringLiteral("#,##0.00"), 24) + B(1) +
            F(14, QStringLiteral("#,##0.00"), 21) + B(1) + F(15, QStringLiteral("#,##0.00"), 21) + B(1) +
            F(12, QStringLiteral("##0.00000"), 14) + QStringLiteral("% ") + F(16, QStringLiteral("#,##0.00"), 24);
    // Only column 16 is summed in this type, and it goes to acumulado2, the one its subtotal
    // prints.
    estado.acumulado2 += N(16);
  } else if (tipo == 2) {
    linea = B(2) + R(Columna(8), 3) + B(7) + R(Columna(9), 3) + B(5) + L(10, 40) + B(9) +
            F(11, QStringLiteral("#,##0"), 5) + B(1) + F(12, QStringLiteral("#,##0.00"), 8) + B(3) + F(14, kMonto18, 16);
    estado.acumulado1 += N(11);
    estado.acumulado2 += N(14);
  } else if (tipo == 3) {
    // D puts the amount in the first column, and anything else puts it in the second; the other
    // column shows zero. A row with D and 150.00 prints 150.00 and 0.00 and adds 150.00 to
    // acumulado1.
    const bool debito = Columna(9).trimmed() == QLatin1String("D");
    const ModUtil::NumeroDecimal monto = N(14), cero;
    linea = B(12) + R(Columna(8), 3) + B(3) + L(10, 28) + B(1) + F(debito ? monto : cero, kMonto18, 18) + B(1) +
            F(debito ? cero : monto, kMonto18, 18);
    (debito ? estado.acumulado1 : estado.acumulado2) += monto;
  } else {
    linea = B(3) + L(8, 3) + B(4) + L(9, 3) + B(2) + L(3, 25) + B(3) + F(10, kCantidad, 11) + B(1) +
            F(12, kMonto14, 14) + B(4) + F(11, kCantidad, 11) + B(1) + F(13, kMonto14, 14) + B(4) + F(14, kMonto14, 14);
    // The line shows quantity and price apart, but the totals are sums of their products: 3 at
    // 2.50 and 4 at 1.25 add up to 7.50 + 5.00 = 12.50. The third sum takes column 14 as it comes,
    // without recalculating it.
    estado.acumulado1 += N(10) * N(12);
    estado.acumulado2 += N(11) * N(13);
    estado.acumulado3 += N(14);
  }
  SaltePagina(corrida, false);
  // The line of type 1 already takes 129 of the 130 places, so it is written as it stands; the
  // narrower ones are centred.
  corrida.Escriba(tipo == 1 ? linea : LineasInforme::CentreIzquierdo(linea, ciinrefa_genere_informe_cpp::kAncho));
}

// Each type lays out its sums under its own detail columns, so a change of widths in
// ImprimaDetalle must be repeated here.
void CIINREFA::ImprimaSubtotal(CorridaClasica& corrida) {
  using ciinrefa_genere_informe_cpp::B;
  using ciinrefa_genere_informe_cpp::F;
  using ciinrefa_genere_informe_cpp::kAncho;
  using ciinrefa_genere_informe_cpp::kMonto14;
  using ciinrefa_genere_informe_cpp::kMonto18;
  using ciinrefa_genere_informe_cpp::R;
  const QString guiones18(18, QLatin1Char('-'));
  QString regla, linea;
  switch (estado.tipoBloque) {
    case 1:
      regla = B(111) + guiones18;
      linea = R(QStringLiteral("SUBTOTAL: "), 110) + F(estado.acumulado2, kMonto18, 18);
      break;
    case 2:
      // 69 + 5 + 12 + 16 = 102 places, the same as a detail line of type 2, so centring gives both
      // the same margin and the dashes fall under the count and the amount.
      regla = B(69) + QString(5, QLatin1Char('-')) + B(12) + QString(16, QLatin1Char('-'));
      linea = R(QStringLiteral("SUBTOTALES: "), 69) + F(estado.acumulado1, QStringLiteral("#,##0"), 5) + B(12) +
              F(estado.acumulado2, kMonto18, 16);
      break;
    case 3:
      // Again the width of its detail line: 47 + 18 + 1 + 18 = 84, where 47 is what precedes the
      // first amount.
      regla = B(47) + guiones18 + B(1) + guiones18;
      linea = R(QStringLiteral("SUBTOTALES: "), 47) + F(estado.acumulado1, kMonto18, 18) + B(1) +
              F(estado.acumulado2, kMonto18, 18);
      break;
    case 4:
      regla = QString(kAncho, QLatin1Char('-'));
      linea = R(QStringLiteral("TOTALES: "), 40) + F(estado.acumulado1, kMonto14, 28) +
              F(estado.acumulado2, kMonto14, 30) + F(estado.acumulado3, kMonto18, 18);
      break;
    default:
      // Type 0, no open block: this lets the callers ask for a subtotal without checking first.
      return;
  }
  // Makes room for the rule, the sums and the second rule, so that they stay on one page.
  if (ContadorLineas + 3 >= kLargoPagina) SaltePagina(corrida, true);
  for (const QString& l : {regla, linea, regla}) corrida.Escriba(LineasInforme::CentreIzquierdo(l, kAncho));
  // The sums start again from zero but the block type stays. The callers change it next, and a
  // second call before that would print a subtotal of zeros.
  estado.acumulado1 = estado.acumulado2 = estado.acumulado3 = ModUtil::NumeroDecimal();
}
