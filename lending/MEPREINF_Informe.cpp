// The loan report of the loan screen: one line of 180 characters per loan under the classic
// page heading, printed in landscape or shown in the report viewer.
#include "lending/MEPREINF.h"

#include <QComboBox>
#include <QLineEdit>
#include <vector>

#include "foundation/CERUTINA.h"
#include "foundation/CERUTINA_Servicios.h"
#include "foundation/CorridaClasica.h"
#include "foundation/DisenoLinea.h"
#include "foundation/Funciones_Varias.h"
#include "foundation/ModUtil_Formatos.h"
#include "foundation/ModUtil_Sesion.h"
#include "platform/ui/Impresora.h"
#include "platform/ui/Mensajes.h"

namespace mepreinf_informe_cpp {

// Builds the printed or previewed loan report as fixed-width text. GenereInforme takes the server
// date, prepares the destination, runs the loans procedure for the current filters and turns each
// result row into one line through the kColumnas layout. encabezado puts the page heading into
// shared globals, so it must run after the date is known and before the first page is headed.
// Errors raised during the run get their wording from Palabras.
const QString kFormulario = QStringLiteral("MEPREINF");
constexpr int kLineasPorPagina = 70;
// The widths in kColumnas plus the separators after them add up to exactly 180, so changing a
// column means changing this figure too.
constexpr int kAnchoLinea = 180;

// Both title rows are spaced by hand to stand over the columns of kColumnas; a changed width or
// separator there needs the same shift here.
const QString kTitulos9 = QStringLiteral(
    "E   M   I   S   I   O   N                         P  R  E  S  T  A  M  O                   PRECIO     VALOR "
    "TRANSADO    PRECIO     VALOR TRANSADO                  O P E R A C I O N");
const QString kTitulos10 = QStringLiteral(
    "EMISO INSTR S E R I E    PRESTATARIO PRESTAMISTA  EJECUCION-VENCIMIENTO    VALOR FACIAL  A  H O Y       A    H  "
    "O  Y  A  PLAZO     A    P L A Z O RENDIM GARAN DIA H O Y    P L A ZO");

// Passed to CorridaClasica to word a failed run: a device error and a cancel have their own text,
// and any other number keeps the general one.
AvisoError Palabras(const ErrorInforme& error) {
  QString texto = QStringLiteral("Ha ocurrido un error en la impresión.");
  if (error.numero == ErrorInforme::kDispositivo)
    texto = QStringLiteral("Error en la impresión, revise la impresora.");
  else if (error.numero == ErrorInforme::kCancelado)
    texto = QStringLiteral("La impresión, fue cancelada.");
  return {texto, plataforma::vbQuestion, QString(), false};
}

// Column n of the current row, without the blanks around it.
QString Columna(int n) { return Funciones_Varias::DevuelvaColumna(n).trimmed(); }

ModUtil::MascaraNumerica Mascara(const char* mascara) { return ModUtil::MascaraNumerica(QString::fromLatin1(mascara)); }

// The loan line: each column's width, alignment (0 left, -1 right), mask for a number and what
// follows it.
const std::vector<DisenoLinea::Columna> kColumnas = {
    {1, 5, 0, {}, QLatin1StringView(" ")},
    {2, 5, 0, {}, QLatin1StringView(" ")},
    {3, 12, -1, {}, QLatin1StringView(" ")},
    {4, 5, 0, {}, QLatin1StringView("-")},
    {5, 5, 0, {}, QLatin1StringView(" ")},
    {6, 5, 0, {}, QLatin1StringView("-")},
    {7, 5, 0, {}, QLatin1StringView(" ")},
    {8, 10, 0, {}, QLatin1StringView("  ")},
    {9, 10, 0, {}, QLatin1StringView(" ")},
    {10, 15, -1, Mascara("###,###,###,##0"), QLatin1StringView(" ")},
    {11, 9, -1, Mascara("##,##0.00"), QLatin1StringView(" ")},
    {12, 18, -1, Mascara("###,###,###,##0.00"), QLatin1StringView(" ")},
    {13, 9, -1, Mascara("##,##0.00"), QLatin1StringView(" ")},
    {14, 18, -1, Mascara("###,###,###,##0.00"), QLatin1StringView(" ")},
    {15, 6, -1, Mascara("##0.00"), QLatin1StringView(" ")},
    {16, 5, -1, Mascara("#0.00"), QLatin1StringView(" ")},
    {17, 3, -1, Mascara("##0"), QLatin1StringView(" ")},
    {18, 8, 0, Mascara("#######0"), QLatin1StringView(" ")},
    {19, 8, 0, Mascara("#######0"), QLatin1StringView()},
};

}  // namespace mepreinf_informe_cpp

// Reads gFechaServidor by position as yyyymmdd: 20240315 gives day 15, month 3 and year 2024.
void MEPREINF::encabezado() {
  const QString& fecha = gFechaServidor;
  gEncabezado1 = QStringLiteral("INFORMACION DE LOS PRESTAMOS DE VALORES");
  gEncabezado2 = QStringLiteral("AL ") + fecha.mid(6, 2) + QStringLiteral(" DE ") +
                 CERUTINA::DevuelvaNombreMes(fecha.mid(4, 2).toInt()).trimmed() + QStringLiteral(" DEL ") + fecha.left(4);
  const QString emisor = txtnem_emi->text().trimmed(), instrumento = txtnem_ins->text().trimmed(),
                serie = txtserie->text().trimmed();
  // Names only the issue filters that are filled in, the first with the full phrase: issuer ABC
  // with series S1 gives "PARA EL EMISOR: ABC SERIE: S1". With all three boxes blank the heading
  // stays empty.
  QString emision;
  if (!emisor.isEmpty()) {
    emision = QStringLiteral("PARA EL EMISOR: ") + emisor;
    if (!instrumento.isEmpty()) emision += QStringLiteral(" INSTRUMENTO: ") + instrumento;
    if (!serie.isEmpty()) emision += QStringLiteral(" SERIE: ") + serie;
  } else if (!instrumento.isEmpty()) {
    emision = QStringLiteral("PARA EL INSTRUMENTO: ") + instrumento;
    if (!serie.isEmpty()) emision += QStringLiteral(" SERIE: ") + serie;
  } else if (!serie.isEmpty()) {
    emision = QStringLiteral(" PARA LA SERIE: ") + serie;
  }
  gEncabezado3 = emision;
  // The headings are globals, so unused ones are emptied or they would keep the text of an earlier
  // report.
  for (QString* h : {&gEncabezado4, &gEncabezado5, &gEncabezado7, &gEncabezado8}) h->clear();
  // Only an index above 0 names a currency; the first item, or no selection, leaves this heading
  // blank.
  gEncabezado6 = monedas->currentIndex() > 0 ? QStringLiteral("EN ") + monedas->currentText().trimmed() : QString();
  gEncabezado9 = mepreinf_informe_cpp::kTitulos9;
  gEncabezado10 = mepreinf_informe_cpp::kTitulos10;
}

// The destination first (a cancelled printer dialog asks nothing of the server), then the query.
void MEPREINF::GenereInforme() {
  CERUTINA::DevuelvaFechaHoraServidor(gFechaServidor, gHoraServidor, QStringLiteral("3"));
  CorridaClasica corrida(gDestino, mepreinf_informe_cpp::Palabras);
  corrida.Ejecute([&] {
    corrida.PrepareDestino();
    if (corrida.Destino() == QLatin1String("IMPRESORA")) plataforma::ImpresoraPrograma().FijeOrientacion(true);
    ModUtil::EjecuteSql(ArmeLlamadaPrestamos());
    // This call already stands on the first row, which is why the loop below writes before it asks
    // for another.
    if (!Funciones_Varias::HayFila()) {
      plataforma::MsgBox(QStringLiteral("No existe información de Préstamos con esas caracteristicas, favor verifique"),
                         plataforma::vbCritical, gTitulo);
      // Leaves only the lambda; the results are still cancelled after the run.
      return;
    }
    if (EsFilaError()) {
      // The message is copied out of the row before the results are cancelled.
      const QString mensaje = mepreinf_informe_cpp::Columna(2);
      ModUtil::CanceleResultados();
      plataforma::MsgBox(mensaje, plataforma::vbCritical, QStringLiteral("VORTA"));
      return;
    }
    gContadorLineas = 0;
    gContadorPaginas = 0;
    gAnchoInforme = mepreinf_informe_cpp::kAnchoLinea;
    encabezado();  // the same texts head every page of the run
    corrida.Encabece(mepreinf_informe_cpp::kFormulario);
    DisenoLinea linea(mepreinf_informe_cpp::kColumnas);
    const plataforma::Conexion& conexion = ModUtil::ConexionCompartida();
    do {
      // Tested before writing, so a page is started only when a loan is waiting for it: at 69 the
      // line still goes on the current page, at 70 a new one comes first.
      if (gContadorLineas >= mepreinf_informe_cpp::kLineasPorPagina) corrida.NuevaPagina(mepreinf_informe_cpp::kFormulario);
      corrida.Escriba(linea.Linea(conexion));
    } while (Funciones_Varias::HayFila());
    corrida.Termine();
  });
  // Reached however the run ended, so rows left unread by a failure or a cancel do not stay
  // pending on the shared connection.
  ModUtil::CanceleResultados();
}
