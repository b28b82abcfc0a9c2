// The international maturity projection run: the statement, then the report grouped by
// depositant, currency and date or client on the printer or the viewer, or every column of the
// rows to a comma file.
#include <QLineEdit>

#include "foundation/CERUTINA.h"
#include "foundation/CERUTINA_Servicios.h"
#include "foundation/CorridaClasica.h"
#include "foundation/Funciones_Varias.h"
#include "foundation/Funciones_Varias_Fechas.h"
#include "foundation/Funciones_Varias_Literales.h"
#include "foundation/Funciones_Varias_Textos.h"
#include "foundation/LineaComas.h"
#include "foundation/ModUtil_Formatos.h"
#include "foundation/ModUtil_Literales.h"
#include "foundation/ModUtil_Sesion.h"
#include "intl/reports/CIINPROVEN.h"
#include "platform/ui/Mensajes.h"

namespace ciinproven_imprima_proyeccion_internacional_cpp {

QString Columna(int n) { return Funciones_Varias::DevuelvaColumna(n); }

// An amount from the column's own digits; a column that holds no number counts 0.
ModUtil::NumeroDecimal Monto(int n) { return ModUtil::LeaNumero(Columna(n)).value_or(ModUtil::NumeroDecimal()); }

// The blanks are added after the justified text, so a field takes ancho + blancos characters: 12
// and 2 give 14.
QString Campo(const QString& texto, int ancho, int blancos) {
  return CERUTINA::AjusteDerecha(texto, static_cast<std::int16_t>(ancho)) + QString(blancos, QLatin1Char(' '));
}

QString Formato(const ModUtil::NumeroDecimal& valor, const char* mascara, int ancho) {
  return Campo(ModUtil::FormateeConMascara(valor, QString::fromLatin1(mascara)), ancho, 1);
}

// Each code is fitted to five characters before joining, which keeps the pairs "1", "23" and "12",
// "3" from giving the same key.
QString Depositante() { return CERUTINA::AjusteIzquierda(Columna(3), 5) + CERUTINA::AjusteIzquierda(Columna(4), 5); }

}  // namespace ciinproven_imprima_proyeccion_internacional_cpp

QString CIINPROVEN::SentenciaProyeccion(const CIINPROVEN_Parametros& p) {
  const auto valor = [](const QString& caja) { return Funciones_Varias::ConviertaValorSql(caja, true); };
  const auto fecha = [](const QString& caja) {
    return ModUtil::EncierreEnComillas(Funciones_Varias::ConviertaFechaSql(caja));
  };
  // The grouping sent here, F for date or C for client, must agree with what PorFecha answers
  // while printing, because the breaks rely on rows arriving in that order. An empty custodian
  // goes as an unquoted null, a filled one between quotes.
  return QStringLiteral("execute custodia..sp_INT_InformeProyeccionVencim  @agrupado='D',@grupodep=") +
         ModUtil::EncierreEnComillas(p.opVencimiento ? QStringLiteral("F") : QStringLiteral("C")) +
         QStringLiteral(",@fecha_inicio=") + fecha(p.txDesde) + QStringLiteral(",@fecha_final=") + fecha(p.txHasta) +
         QStringLiteral(",@depositante=") + valor(p.txDepositante) + QStringLiteral(",@sucursal=") +
         valor(p.txSucursal) + QStringLiteral(",@cliente=") + valor(p.txCliente) + QStringLiteral(",@emisor=") +
         valor(p.txEmisor) + QStringLiteral(",@instrumento=") + valor(p.txInstrumento) + QStringLiteral(",@serie=") +
         valor(p.txSerie) + QStringLiteral(",@xoperacion=") + valor(p.txOperacion) + QStringLiteral(",@moneda=") +
         valor(p.txMoneda) + QStringLiteral(",@cod_custodioP=") +
         (Funciones_Varias::EsVacio(p.txCustodio) ? QStringLiteral("null") : ModUtil::EncierreEnComillas(p.txCustodio));
}

// The status panel keeps its last text after a failed run.
bool CIINPROVEN::ImprimaProyeccionInternacional(const CIINPROVEN_Parametros& p) {
  using ciinproven_imprima_proyeccion_internacional_cpp::Columna;
  CERUTINA::DevuelvaFechaHoraServidor(gFechaServidor, gHoraServidor, QStringLiteral("3"));
  CorridaClasica corrida(p.destino, PalabrasError::DestinoPrimero);
  bool completa = false;
  const bool bien = corrida.Ejecute([&] {
    if (p.destino == QLatin1String("IMPRESORA"))
      corrida.PrepareImpresora(CorridaClasica::Letra::DelInforme, CorridaClasica::Orden::DialogoPrimero);
    else if (p.destino == QLatin1String("PANTALLA"))
      corrida.PrepareVisor();
    AviseAnuncio(QStringLiteral("Obteniendo información de la base de datos"));
    ModUtil::EjecuteSql(SentenciaProyeccion(p));
    // This call also brings the first row. With no rows the method returns false although nothing
    // failed, because completa is still unset.
    if (!Funciones_Varias::HayFila()) {
      AviseAnuncio(QString());
      plataforma::MsgBox(QStringLiteral("No hay datos para el informe"), plataforma::vbCritical, gTitulo);
      return;
    }
    if (p.destino == QLatin1String("ARCHIVO")) {
      int filas = 0;
      const int columnas = ModUtil::ConexionCompartida().CantidadColumnas();
      // Decided once for the whole file. Column 12 is then written empty rather than left out, so
      // the columns after it keep their positions.
      const bool sinNombre = Funciones_Varias::EsBolsaORegulador();
      filas = corrida.EscribaArchivo(CorridaClasica::kArchivoDestino, QStringLiteral("CIINPROVEN.TXT"), QString(), [&] {
        AviseAnuncio(QString::number(++filas) + QStringLiteral(" registros transferidos exitosamente"));
        QStringList campos;
        for (int n = 1; n <= columnas; ++n) campos << (n == 12 && sinNombre ? QString() : Columna(n));
        return LineaComas::Linea(campos);
      });
      CorridaClasica::AviseTransferidos(filas);
      AviseAnuncio(QString());
      completa = true;
      return;
    }
    AviseAnuncio(QStringLiteral("Imprimiendo el informe"));
    // This has to come before the first row: it empties the keys in estado, and
    // ImprimaLineaProyeccion takes empty keys as the sign to print the opening titles.
    InicieCorrida(corrida);
    corrida.Encabece(NombreForma());
    // The check for data has already read the first row, so it is printed before asking for
    // another; a plain while loop would lose it.
    do ImprimaLineaProyeccion(corrida);
    while (Funciones_Varias::HayFila());
    // Subtotals are printed when a later row brings a new key, and the last group has no later
    // row. It is closed here, the group before its currency.
    PorFecha() ? ImprimaSubtotalFecha(corrida) : ImprimaSubtotalCliente(corrida);
    ImprimaSubtotalMoneda(corrida);
    corrida.Termine();
    AviseAnuncio(QString());
    completa = true;
  });
  // Runs after success, failure or an empty result alike, so that no pending rows stay on the
  // shared connection.
  ModUtil::CanceleResultados();
  return bien && completa;
}

void CIINPROVEN::ImprimaLineaProyeccion(CorridaClasica& corrida) {
  using namespace ciinproven_imprima_proyeccion_internacional_cpp;
  const QString depositante = Depositante();
  const QString moneda = QLatin1Char('[') + Columna(1) + QStringLiteral("] ") + Columna(2).trimmed();
  const QString fecha = Funciones_Varias::ConviertaFechaPantalla(Columna(10));
  const QString cliente = QLatin1Char('[') + CERUTINA::AjusteDerecha(Columna(11), 6) + QStringLiteral("] ") +
                          (UsuarioRestringido ? Columna(12).trimmed() : QString());
  const bool porFecha = PorFecha();
  auto& e = estado;
  // An empty key means that no row has been printed yet. The first row fills the three keys and
  // prints their titles from the outside in, so the comparisons further down find no change for
  // it.
  if (!e.ClaveDepositante) {
    e.ClaveDepositante = depositante;
    EncabezadoDepositante(corrida);
  }
  if (!e.ClaveMoneda) {
    e.ClaveMoneda = moneda;
    ImprimaTituloMoneda(corrida);
  }
  // A reference to the key in use, so assigning grupo updates estado itself. The other key stays
  // empty for the whole run.
  auto& grupo = porFecha ? e.ClaveFecha : e.ClaveCliente;
  if (!grupo) {
    grupo = porFecha ? fecha : cliente;
    porFecha ? ImprimaTituloFecha(corrida) : ImprimaTituloCliente(corrida);
  }
  const bool otroDepositante = depositante != *e.ClaveDepositante;
  // The code is taken back out of the title: "[01] X" gives "01". This holds for codes of exactly
  // two characters.
  const bool otraMoneda = Columna(1) != e.ClaveMoneda->mid(1, 2);
  // The client's number sits right-justified in six places after the bracket, so it is compared as
  // a number: "[   123]" and a column with "123" are the same client.
  const bool otroGrupo = porFecha ? fecha != *e.ClaveFecha
                                  : ModUtil::LeaNumeroInicial(e.ClaveCliente->mid(1, 6)) !=
                                        ModUtil::LeaNumeroInicial(Columna(11));
  // Closing goes from the inside out and opening from the outside in. The group's subtotal is
  // printed while its old key is still in place. A new depositant or currency also ends the group,
  // even if the date or client is the same, and a new depositant ends the currency even if its
  // code repeats.
  if (otroDepositante || otraMoneda || otroGrupo) {
    porFecha ? ImprimaSubtotalFecha(corrida) : ImprimaSubtotalCliente(corrida);
    grupo = porFecha ? fecha : cliente;
    if (otroDepositante || otraMoneda) {
      ImprimaSubtotalMoneda(corrida);
      if (otroDepositante) {
        e.ClaveDepositante = depositante;
        EncabezadoDepositante(corrida);
      }
      e.ClaveMoneda = moneda;
      ImprimaTituloMoneda(corrida);
    }
    porFecha ? ImprimaTituloFecha(corrida) : ImprimaTituloCliente(corrida);
  }
  // The last column is the net: interest 1,000.00 plus amortisation 5,000.00 less a charge of
  // 25.00 prints 5,975.00.
  const ModUtil::NumeroDecimal interes = Monto(15), amortizacion = Monto(16), cargo = Monto(17);
  QString linea = Campo(Columna(5).trimmed(), 12, 1);
  // The column that repeats the group's title is left out: the client's number shows under a date,
  // the date under a client. This middle part takes 25 characters by date and 29 by client, and
  // the headings have to follow both layouts.
  if (porFecha)
    linea += Campo(Columna(6).trimmed(), 12, 2) + Campo(Columna(11), 6, 1) + Campo(Columna(9), 3, 1);
  else
    linea += Campo(Columna(6).trimmed(), 12, 1) + Campo(Columna(9), 3, 2) + Campo(fecha, 10, 1);
  linea += Formato(Monto(14), "#0.0000", 7) + Formato(interes, porFecha ? "##,###,##0.00" : "####,###,##0.00", 13) +
           Formato(amortizacion, porFecha ? "###,###,##0.00" : "####,###,##0.00", 14) +
           Formato(cargo, "####,##0.00", 10) + Formato(interes + amortizacion - cargo, "###,###,##0.00", 14);
  // The page is checked before writing, so a heading that falls due comes above this row and not
  // after it.
  SaltePagina(corrida, false);
  Escriba(corrida, QString(e.MargenIzquierdo, QLatin1Char(' ')) + linea);
  // The row goes to its group and its currency at once, so the currency's total does not depend on
  // the group subtotals. Adding after the breaks above keeps the row out of the totals just
  // closed.
  for (int nivel = 0; nivel < 2; ++nivel) {
    e.TotalesVencimiento[0][nivel] += interes;
    e.TotalesVencimiento[1][nivel] += amortizacion;
    e.TotalesVencimiento[2][nivel] += cargo;
  }
}
