// Choosing a security from custody and valuing a contribution of it: the issue's day counts on
// a 30/360 calendar, a reference price for 100 000, the multiples and, in VORTA, the available
// balance checked, the exchange's valuation, and the check of the loaded guarantee.
#include <QComboBox>
#include <QDate>
#include <QLabel>
#include <QLineEdit>
#include <optional>

#include "foundation/CERUTINA.h"
#include "foundation/CERUTINA_Servicios.h"
#include "foundation/Funciones_Varias.h"
#include "foundation/ModUtil_Formatos.h"
#include "foundation/ModUtil_Literales.h"
#include "foundation/ModUtil_Sesion.h"
#include "foundation/NumeroDecimal.h"
#include "picklists/GlobalesListas.h"
#include "platform/ui/CajaMascara.h"
#include "platform/ui/Cuadricula.h"
#include "platform/ui/EjecutorModal.h"
#include "platform/ui/Mensajes.h"
#include "repo/guarantees/CamposGarantia.h"
#include "repo/guarantees/MEHLPAPO.h"
#include "repo/guarantees/REMANGAR.h"
#include "shell/Programa.h"

using CamposGarantia::Formatee;
using Funciones_Varias::DevuelvaColumna;
using ModUtil::EncierreEnComillas;
using ModUtil::NumeroDecimal;

namespace remangar_valuacion_cpp {

const QString kSinMonto = QStringLiteral("Favor indicar el monto del Aporte");
const QString kMultiplos = QStringLiteral("Favor indicar una cantidad que cumpla con los múltiplos de la emisión");

// A box's number; a blank box or one that is no number reads as 0.
NumeroDecimal Numero(const QString& texto) { return ModUtil::LeaNumero(texto).value_or(NumeroDecimal()); }

QString Con(const NumeroDecimal& n, const char* mascara) { return ModUtil::FormateeConMascara(n, QString::fromLatin1(mascara)); }

void Error(const QString& texto, const QString& titulo = QString()) { plataforma::MsgBox(texto, plataforma::vbCritical, titulo); }

// The 30/360 day number of a date; none when the text is no date. Only the day the calendar
// gives: a 31st stays 31.
std::optional<long> Numero360(const QString& texto) {
  // Slashes and hyphens are both accepted by turning the first into the second: 05/03/2024 is read
  // as 05-03-2024. The format then asks for a two-digit day and month and a four-digit year.
  const QString t = QString(texto).replace(QLatin1Char('/'), QLatin1Char('-')).trimmed();
  const QDate d = QDate::fromString(t, QStringLiteral("dd-MM-yyyy"));
  if (!d.isValid()) return std::nullopt;
  // Only differences between two of these numbers mean anything. 05/03/2024 gives 728640 + 90 + 5
  // = 728735.
  return 360L * d.year() + 30L * d.month() + d.day();
}

// A five-character code as the exchange's tables keep it.
QString Codigo5(const QString& texto) {
  // Leading blanks go first so that they use up none of the five places. The rest is then padded
  // or cut to exactly five: "AB" gets three trailing spaces and "ABCDEFG" becomes "ABCDE".
  QString t = texto;
  while (!t.isEmpty() && t.front().isSpace()) t.remove(0, 1);
  return t.leftJustified(5, QLatin1Char(' '), true);
}

}  // namespace remangar_valuacion_cpp

// Subtracts the two day numbers, so the result is negative when hasta is the earlier date. From
// 15/01/2024 to 20/03/2024 it is 110 - 45 = 65 days. If either text is no date, the caller gets
// actual back unchanged.
int REMANGAR::CalculeDias360(const QString& desde, const QString& hasta, int actual) {
  const auto a = remangar_valuacion_cpp::Numero360(desde), b = remangar_valuacion_cpp::Numero360(hasta);
  return a && b ? static_cast<int>(*b - *a) : actual;
}

void REMANGAR::lblISINTraspaso_Click() {
  // The picker answers through these shared variables. Clearing them first is what makes an empty
  // ISIN after the dialog mean that nothing was chosen, instead of repeating the previous choice.
  for (QString* g : {&gEmisorAyuda, &gInstrumentoAyuda, &gSerieAyuda, &gIsinTraspaso}) g->clear();
  gOperacionTraspaso = txtopera->text().trimmed();
  VacieSolicitud(false);
  txtCENAC->clear();
  tablaTraspasos->Limpie();
  MEHLPAPO lista(this);
  plataforma::MuestreModal(lista);
  if (gIsinTraspaso.trimmed().isEmpty()) return;
  multiploFallido_ = false;
  // The order matters: LlenePosicion sets the ISIN that CuenteDias searches by, and CuenteDias
  // sets the rate and accrued days that SentenciaValoracion puts into its call.
  LlenePosicion();
  CuenteDias();
  ModUtil::EjecuteSql(SentenciaValoracion(QStringLiteral("100000.00")));
  // This run uses a reference amount and not the user's, so the traded value is not shown; only
  // Command2_Click asks for it.
  if (Funciones_Varias::HayFila()) MuestreValoracion(false);
  ModUtil::CanceleResultados();
  CERUTINA::EnvieTeclas(QStringLiteral("{TAB}"));
}

// Copies the choice that the picker left in the shared variables into the boxes. The later steps
// read the boxes and fields, so this must run before any count or valuation.
void REMANGAR::LlenePosicion() {
  txtISINTraspaso->setText(gIsinTraspaso.trimmed());
  txtEmisorTraspaso->setText(gEmisorAyuda.trimmed());
  txtInstrumentoTraspaso->setText(gInstrumentoAyuda.trimmed());
  txtSerieTraspaso->setText(gSerieAyuda.trimmed());
  txtMontoTraspaso->setText(Formatee(gMontoTraspaso, "###,###,###,##0.00"));
  txtEstadoTraspaso->setText(QStringLiteral("PENDIENTE"));
  txtCuentaCustodia->setText(gCuentaAyuda.trimmed());
  Label18->setVisible(true);
  // Code 1 reads as SAC and anything else, blank included, as TRUSK. SentenciaInstruccion turns
  // the text back into a code, so the two mappings must change together.
  txtCENAC->setText(gCenacAyuda.trimmed() == QLatin1String("1") ? QStringLiteral("SAC") : QStringLiteral("TRUSK"));
  txtMultiplos->setText(Formatee(gMultiplosAyuda, "###,###,###,##0.00"));
  tipoAporte_ = gTipoAyuda.trimmed();
  txtCuentaLarga->setText(gCuentaValorAyuda.trimmed());
}

// The issue's counts from today; all 0 when the last one counted is below 1.
void REMANGAR::CuenteDias() {
  // DevuelvaColumna counts from 1, so columns 3, 4 and 5 are the maturity, fec_int and fec_pag
  // dates and 6 is the rate. Style 103 gives dd/mm/yyyy, the order that Numero360 reads.
  ModUtil::EjecuteSql(
      QStringLiteral("select v.nemo_emi, v.serie,convert(char(10),v.fec_ven,103),convert(char(10),v.fec_int,103),"
                     "convert(char(10),v.fec_pag,103), v.tasa, v.moneda, v.premio, g.des_mone, v.perio, v.multiplos") +
      QStringLiteral(" from  estandar..vista_EMISION v, bursatil..GEMONEDA g where v.num_isi = ") +
      EncierreEnComillas(txtISINTraspaso->text()) + QStringLiteral(" and v.moneda = g.cod_mone"));
  // Zeroed before looking for a row, so an issue that is not found does not keep the counts of the
  // security chosen before it.
  diasVen_ = diasAcu_ = diasPro_ = 0;
  txtDiasAcumuladosAporte->setText(QStringLiteral("0"));
  if (!Funciones_Varias::HayFila()) return ModUtil::CanceleResultados();
  // Points at the last count that had a readable date; a later date replaces an earlier one, and
  // the final test looks at this one alone.
  const int* ultimo = nullptr;
  if (remangar_valuacion_cpp::Numero360(DevuelvaColumna(3))) {
    diasVen_ = CalculeDias360(hoy_, DevuelvaColumna(3), diasVen_);
    ultimo = &diasVen_;
  }
  if (remangar_valuacion_cpp::Numero360(DevuelvaColumna(4))) {
    // Accrued days run from the date to today, the reverse of the other two counts: a date of
    // 01/02 seen on 16/02 gives 15.
    diasAcu_ = CalculeDias360(DevuelvaColumna(4), hoy_, diasAcu_);
    txtDiasAcumuladosAporte->setText(QString::number(diasAcu_));
    ultimo = &diasAcu_;
  }
  if (remangar_valuacion_cpp::Numero360(DevuelvaColumna(5))) {
    diasPro_ = CalculeDias360(hoy_, DevuelvaColumna(5), diasPro_);
    ultimo = &diasPro_;
  }
  txtTasaIntrumentoAporte->setText(Formatee(DevuelvaColumna(6), "##0.00#"));
  ModUtil::CanceleResultados();
  // With 200 days to maturity, 30 accrued and 0 to the payment date, all three fields become 0. If
  // the payment date is unreadable, the accrued count decides instead.
  if (ultimo && *ultimo < 1) diasVen_ = diasAcu_ = diasPro_ = 0;
}

// The amount is spliced in unquoted, so callers must pass it as a plain number without thousands
// separators. Days and rate come from the last CuenteDias, and the two currencies from the form.
QString REMANGAR::SentenciaValoracion(const QString& monto) const {
  return QStringLiteral("exec bursatil..sp_valoriza_aporte_output ") + EncierreEnComillas(txtEmisorTraspaso->text()) +
         QLatin1Char(',') + EncierreEnComillas(txtInstrumentoTraspaso->text()) + QLatin1Char(',') +
         EncierreEnComillas(txtISINTraspaso->text()) + QLatin1Char(',') + monto + QLatin1Char(',') +
         remangar_valuacion_cpp::Con(NumeroDecimal(diasAcu_), "#000") + QLatin1Char(',') +
         remangar_valuacion_cpp::Con(remangar_valuacion_cpp::Numero(txtTasaIntrumentoAporte->text()), "#000.00") +
         QLatin1Char(',') + EncierreEnComillas(codigoMoneda->text()) + QLatin1Char(',') + EncierreEnComillas(cbomone_liq->text());
}

// The current row of a valuation: price and days, the traded value when asked; no price resets.
void REMANGAR::MuestreValoracion(bool conTransado) {
  const QString precio = DevuelvaColumna(1);
  if (conTransado) txtTransadoTraspaso->setText(Formatee(DevuelvaColumna(2), "###,###,###,##0.00#"));
  txtPrecioSucio->setText(Formatee(precio, "###,##0.0000"));
  txtDiasAcumuladosAporte->setText(DevuelvaColumna(3));
  // Numero reads blank or unreadable text as 0, so a missing price takes this path as well as a
  // price of zero. The result is released before the message waits for the user; the caller's own
  // release follows later.
  if (remangar_valuacion_cpp::Numero(precio).EsCero()) {
    ModUtil::CanceleResultados();
    AviseSinPrecio();
  }
}

void REMANGAR::AviseSinPrecio() {
  remangar_valuacion_cpp::Error(
      QStringLiteral("Se requiere un precio para la valoración, favor comunicarse con la Mesa de Ayuda, de la KTL."));
  // The amounts are put to 0 together, so none of them still shows a figure from a valuation that
  // brought no price.
  for (QLineEdit* c : {txtTransadoTraspaso, txtPrecioSucio, txtAporte}) c->setText(QStringLiteral("0"));
  txtDiasAcumuladosAporte->setText(QStringLiteral(" "));
  txtISINTraspaso->setFocus();
}

// Checks the amount, the balance and the multiple, then the guarantee's face value, and only after
// that asks for the valuation.
void REMANGAR::Command2_Click() {
  const auto monto = ModUtil::LeaNumero(txtAporte->text());
  if (txtAporte->text().trimmed().isEmpty() || !monto) {
    remangar_valuacion_cpp::Error(remangar_valuacion_cpp::kSinMonto, gTitulo);
    return txtAporte->setFocus();
  }
  // The grouped text is for display; the checks and SQL below use the parsed value.
  txtAporte->setText(remangar_valuacion_cpp::Con(*monto, "###,###,###,##0.00"));
  const QString centro = txtCENAC->text();
  // The limit applies only in VORTA and only to these two centres, so SAC is exempt. With a
  // balance of 50,000.00 the same amount passes and 50,000.01 is refused. An unreadable balance
  // counts as 0, which refuses any positive amount.
  if (Programa::Sistema() == QLatin1String("VORTA") && (centro == QLatin1String("MARBO") || centro == QLatin1String("TRUSK")) &&
      *monto > remangar_valuacion_cpp::Numero(txtMontoTraspaso->text())) {
    remangar_valuacion_cpp::Error(QStringLiteral("El monto del aporte no debe ser mayor que el saldo diponible, favor corregir."), gTitulo);
    return txtAporte->setFocus();
  }
  // Reset first because an amount of zero or less skips the check below and would otherwise keep
  // an earlier failure.
  multiploFallido_ = false;
  if (*monto > 0) {
    ModUtil::EjecuteSql(QStringLiteral("exec bursatil..sp_TEB_verifica_multiplo ") + remangar_valuacion_cpp::Con(*monto, "##0.00") +
                        QLatin1Char(',') + remangar_valuacion_cpp::Con(remangar_valuacion_cpp::Numero(txtMultiplos->text()), "#000"));
    // The procedure signals a failure with a 1 in its first column; no row, or any other value,
    // counts as passed.
    multiploFallido_ = Funciones_Varias::HayFila() && remangar_valuacion_cpp::Numero(DevuelvaColumna(1)) == NumeroDecimal(1);
    ModUtil::CanceleResultados();
    // A failed multiple is reported but does not end the valuation. What it blocks is the send,
    // through the flag that btnIncluirOrden_Click tests.
    if (multiploFallido_) {
      remangar_valuacion_cpp::Error(remangar_valuacion_cpp::kMultiplos, gTitulo);
      txtAporte->setFocus();
    }
  }
  const auto facial = ModUtil::LeaNumero(Txtfacial->text());
  if (!facial || *facial <= 0) return remangar_valuacion_cpp::Error(QStringLiteral("Debe digitar el valor facial"));
  ModUtil::EjecuteSql(SentenciaValoracion(remangar_valuacion_cpp::Con(*monto, "##0.00")));
  if (Funciones_Varias::HayFila()) MuestreValoracion(true);
  ModUtil::CanceleResultados();
  ValideGarantia();
}

// Rewrites the box in the five-character form before searching. The three output texts are set
// only when a row is found, so callers must test the result before using them.
bool REMANGAR::valida_ins(QString& fechas, QString& titCup, QString& forPuja) {
  txtinstru->setText(remangar_valuacion_cpp::Codigo5(txtinstru->text()));
  ModUtil::AgregueComando(QStringLiteral("select nemo_ins,ind_tit_cup,for_puja,fechas from bursatil..GEINSTRU where nemo_ins = ") +
                          EncierreEnComillas(txtinstru->text()));
  ModUtil::EjecuteSql(QString());
  const bool hay = Funciones_Varias::HayFila();
  if (hay) {
    titCup = DevuelvaColumna(2);
    forPuja = DevuelvaColumna(3);
    fechas = DevuelvaColumna(4);
  }
  ModUtil::CanceleResultados();
  return hay;
}

bool REMANGAR::valida_emi() {
  // Upper case and the five-character form are applied to the box itself, so the search and the
  // user see the same code.
  txtEmisor->setText(remangar_valuacion_cpp::Codigo5(txtEmisor->text().toUpper()));
  ModUtil::AgregueComando(QStringLiteral("select nemo_emi from bursatil..GEEMISOR where nemo_emi = ") + EncierreEnComillas(txtEmisor->text()));
  ModUtil::EjecuteSql(QString());
  const bool hay = Funciones_Varias::HayFila();
  ModUtil::CanceleResultados();
  return hay;
}

// Messages only: the first failure ends the check.
void REMANGAR::ValideGarantia() {
  if (Txttasa->text().isEmpty() && cboperio->currentText() != QLatin1String(" 0"))
    return static_cast<void>(plataforma::MsgBox(QStringLiteral("No ha puesto la tasa")));
  txtEmisor->setText(txtEmisor->text().toUpper());
  QString fechas, titCup, forPuja;
  // valida_ins runs first and the short circuit keeps forPuja from being read when no instrument
  // was found. An instrument that exists with a value of 4 is refused with the same message.
  if (!valida_ins(fechas, titCup, forPuja) || forPuja.trimmed() == QLatin1String("4"))
    return remangar_valuacion_cpp::Error(QStringLiteral("El Instrumento NO es Válido"));
  if (!valida_emi()) return static_cast<void>(plataforma::MsgBox(QStringLiteral("El Emisor NO es Válido")));
  if (fechas.trimmed() == QLatin1String("S") && !remangar_valuacion_cpp::Numero360(mskfec_ven->Texto())) return;
  // A blank or unreadable face reads as 0 and so is caught here too, while 0.01 itself passes.
  if (remangar_valuacion_cpp::Numero(Txtfacial->text()) < remangar_valuacion_cpp::Numero(QStringLiteral("0.01")))
    plataforma::MsgBox(QStringLiteral("Falta Facial o Cantidad"));
}
