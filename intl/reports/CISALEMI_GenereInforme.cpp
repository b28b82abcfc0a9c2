// The issue balances run: the checks, the statement, then the report to the printer or the
// viewer or the comma file of the rows.
#include <QComboBox>
#include <QLineEdit>

#include "foundation/CERUTINA.h"
#include "foundation/CERUTINA_Servicios.h"
#include "foundation/CorridaClasica.h"
#include "foundation/Funciones_Varias.h"
#include "foundation/Funciones_Varias_Literales.h"
#include "foundation/LineaComas.h"
#include "foundation/ModUtil_Formatos.h"
#include "foundation/ModUtil_Literales.h"
#include "foundation/ModUtil_Parametros.h"
#include "foundation/ModUtil_Sesion.h"
#include "intl/reports/CISALEMI.h"
#include "platform/ui/Mensajes.h"

namespace cisalemi_genere_informe_cpp {

QString Columna(int n) { return Funciones_Varias::DevuelvaColumna(n); }
QString Valor(const QString& caja) { return Funciones_Varias::ConviertaValorSql(caja, true); }
QString Literal(const QString& texto) { return ModUtil::EncierreEnComillas(texto); }

// The message comes first, then the focus. A disabled or hidden box is left alone, so the user
// then gets the message without a move of the cursor.
void Rechace(const char* texto, QWidget* caja) {
  plataforma::MsgBox(QString::fromUtf8(texto), plataforma::vbCritical);
  if (caja->isEnabled() && caja->isVisible()) caja->setFocus();
}

QString Monto(int columna, const char* mascara) {
  return ModUtil::FormateeConMascara(Columna(columna), QString::fromLatin1(mascara));
}

}  // namespace cisalemi_genere_informe_cpp

QString CISALEMI::SentenciaInforme(const CISALEMI_Parametros& p) {
  using cisalemi_genere_informe_cpp::Literal;
  using cisalemi_genere_informe_cpp::Valor;
  return QStringLiteral("execute custodia..pa_INTER_InformeSaldosEmision\r\n @fecha=") +
         Literal(Funciones_Varias::ConviertaFechaSql(p.txFecha)) + QStringLiteral("\r\n,@nem_emi=") + Valor(p.txEmisor) +
         QStringLiteral("\r\n,@moneda=") + Valor(p.txMoneda) + QStringLiteral("\r\n,@isin=") + Valor(p.Isin) +
         QStringLiteral("\r\n,@estado=") + Literal(p.Estado()) + QStringLiteral("\r\n,@sistema='VORTA'") +
         QStringLiteral("\r\n,@proceso='CISALEMI'\r\n,@empresa=") + Literal(ModUtil::DevuelvaParametro("t")) +
         QStringLiteral("\r\n,@usuario=") + Literal(ModUtil::DevuelvaParametro("u"));
}

// The checks run from the cheapest to the one that needs the server's date. Each failure shows its
// message and returns false before the report's statement is sent.
bool CISALEMI::GenereInforme(const CISALEMI_Parametros& p) {
  if (p.restringido && p.txEmisor.isEmpty()) {
    cisalemi_genere_informe_cpp::Rechace("Debe indicar el Emisor", txEmisor);
    return false;
  }
  if (p.cboEstado.isEmpty()) {
    cisalemi_genere_informe_cpp::Rechace("Debe indicar un Estado de Emisión", cboEstado);
    return false;
  }
  CERUTINA::DevuelvaFechaHoraServidor(gFechaServidor, gHoraServidor, QStringLiteral("3"));
  AviseTablero(QStringLiteral("Obteniendo información de la base de datos..."));
  // The converted dates are compared, not the DD/MM/YYYY of the box, under which 31/01/2024 would
  // sort after 01/02/2024. Today itself is accepted.
  if (Funciones_Varias::ConviertaFechaSql(p.txFecha) > gFechaServidor) {
    cisalemi_genere_informe_cpp::Rechace("La fecha de corte no puede ser mayor a la fecha de hoy", txFecha);
    return false;
  }
  // The lambda holds p by reference, which is sound because CorraConsulta calls it before
  // returning.
  return CorraConsulta(SentenciaInforme(p), p.destino, PalabrasError::ConsultaPrimero,
                       [&](CorridaClasica& corrida) { Produzca(corrida, p); });
}

void CISALEMI::Produzca(CorridaClasica& corrida, const CISALEMI_Parametros& p) {
  using cisalemi_genere_informe_cpp::Columna;
  using cisalemi_genere_informe_cpp::Monto;
  if (p.destino == QLatin1String("ARCHIVO")) {
    AviseTablero(QStringLiteral("Generando el archivo texto ..."));
    const int filas = corrida.EscribaArchivo(
        CorridaClasica::kArchivoAscii, CorridaClasica::NombreConEmpresa(QStringLiteral("ANOT.TXT")),
        QStringLiteral("Fecha, Isin, Moneda, Desc_Moneda, MontoAut, MontoCol, MontoDisp, MontoPigno, MontoAmort"), [] {
          QStringList campos = {Columna(1), Columna(2), Columna(3), Columna(4)};
          // The mask has no thousands commas, which are this file's separators: 1234567.5 goes out
          // as 1234567.50.
          for (int n = 5; n <= 9; ++n) campos << Monto(n, "##############0.00");
          return LineaComas::Linea(campos);
        });
    CorridaClasica::AviseTransferidos(filas);
    return;
  }
  PrepareImpresoraOVisor(corrida);
  // The width of a line from ImprimaLinea: 12 for the ISIN, 3 blanks, and five amounts of 22 plus
  // a blank, 15 + 115 = 130. Change them together.
  gAnchoInforme = 130;
  InicieCorrida(corrida);
  corrida.Encabece(NombreForma());
  // CorraConsulta already fetched the first row to learn whether there was data, so the loop
  // prints before it asks for another. Testing first would lose that row.
  do ImprimaLinea(corrida);
  while (Funciones_Varias::HayFila());
  corrida.Termine();
}

void CISALEMI::ImprimaLinea(CorridaClasica& corrida) {
  using cisalemi_genere_informe_cpp::Columna;
  using cisalemi_genere_informe_cpp::Monto;
  const QString moneda = QLatin1Char('[') + Columna(3) + QStringLiteral("] ") + Columna(4).trimmed();
  // Null means that no currency has been titled yet. The built text has at least its brackets, so
  // it cannot be mistaken for that state. Rows must arrive grouped by currency, or a title would
  // be repeated.
  if (estado.moneda.isNull()) {
    estado.moneda = moneda;
    ImprimaTituloMoneda(corrida);
  } else if (moneda != estado.moneda) {
    estado.moneda = moneda;
    corrida.Escriba(QString(), false);
    corrida.Escriba(QString(), false);
    ImprimaTituloMoneda(corrida);
  }
  QString linea = CERUTINA::AjusteIzquierda(Columna(2), 12) + QString(3, QLatin1Char(' '));
  // The mask is 22 characters long, the same as the column.
  for (int n = 5; n <= 9; ++n)
    linea += CERUTINA::AjusteDerecha(Monto(n, "###,###,###,###,##0.00"), 22) + QLatin1Char(' ');
  // The page is checked after any title and just before the line, so a full page breaks before the
  // line is written.
  SaltePagina(corrida, false);
  corrida.Escriba(linea);
}
