/*
 * Gathers the cut-off date, issuer, ISIN, currency and state for the issue balances report, and
 * supplies its page heading and currency title. The constructor creates the boxes and ties their
 * rules; Cargue then fills the date and the list of states and fixes the issuer for restricted
 * users. A bar key sets the destination first, then the screen is copied into ultimos_ and
 * GenereInforme runs on that copy. The heading is the exception: it reads the boxes themselves.
 */
#include "intl/reports/CISALEMI.h"

#include <QComboBox>
#include <QFormLayout>
#include <QLineEdit>

#include "foundation/CorridaClasica.h"
#include "foundation/ModUtil_Parametros.h"
#include "intl/reports/LineasInforme.h"
#include "picklists/ConVal_Escoja.h"
#include "picklists/EtiquetaClic.h"
#include "platform/ui/BarraHerramientas.h"
#include "platform/ui/EventosFoco.h"

CISALEMI::CISALEMI(QWidget* padre) : MarcoInforme("CISALEMI", QStringLiteral("Informe de Saldos Emisión"), padre) {
  CreeBarra({{"imprimir", "Imprimir"}, {"visualizar", "Visualizar"}, {"ascii", "Ascii"}, {"salir", "Salir"}}, false);

  QFormLayout* formulario = CreeFormulario();
  txFecha = CajaEnMarco(formulario, "Fecha de corte", "txFecha");
  etEmisor = Fila(formulario, "Ente emisor", txEmisor, "txEmisor", &txNombreEmisor, "txNombreEmisor");
  etIsin = Fila(formulario, "Número de Isin", Isin, "Isin");
  etMoneda = Fila(formulario, "Código de moneda", txMoneda, "txMoneda", &txNombreMoneda, "txNombreMoneda");
  cboEstado = new QComboBox(this);
  cboEstado->setObjectName(QStringLiteral("cboEstado"));
  formulario->addRow(QStringLiteral("Estados emisiones"), cboEstado);
  // These three boxes are hidden but needed: the ISIN lookup receives the instrument and series
  // boxes, and Parametros reads both.
  txInstrumento = Caja("txInstrumento");
  txNombreInstrumento = Caja("txNombreInstrumento", true);
  txSerie = Caja("txSerie");
  for (QLineEdit* oculta : {txInstrumento, txNombreInstrumento, txSerie}) oculta->hide();

  CreeTablero();
  QObject::connect(Tbar2, &plataforma::BarraHerramientas::BotonPulsado, this, &CISALEMI::ProceseBoton);
  plataforma::InstaleSalida(txFecha, [this] { ReglaFecha(txFecha); });
  // Leaving the box hands Isin to the rule; the lookup below and Cargue pass a null pointer
  // instead.
  plataforma::InstaleSalida(txEmisor, [this] { ReglaEmisor(txEmisor, txNombreEmisor, Isin, true); });
  plataforma::InstaleSalida(txInstrumento,
                            [this] { ReglaInstrumento(txInstrumento, txNombreInstrumento, Isin, true); });
  plataforma::InstaleSalida(txSerie, [this] {
    if (txSerie->text().trimmed().isEmpty()) Isin->clear();
  });
  InstaleMoneda(etMoneda, txMoneda, txNombreMoneda, false);
  etEmisor->alClic = [this] {
    // Code and name are emptied before choosing, so if the lookup brings nothing no old issuer
    // remains, and the rule is not run on an empty code.
    txEmisor->clear();
    txNombreEmisor->clear();
    ConVal::EscojaEmisorLocal(*txEmisor);
    if (!txEmisor->text().trimmed().isEmpty()) ReglaEmisor(txEmisor, txNombreEmisor, nullptr, true);
  };
  etIsin->alClic = [this] { ConVal::EscojaEmision(*Isin, *txEmisor, *txInstrumento, *txSerie); };
}

void CISALEMI::Cargue() {
  txFecha->setText(FechaDelServidor());
  // A restricted user's issuer comes from the "-t" parameter and its name from the same rule as a
  // typed one. The box and the issuer and ISIN labels are disabled afterwards, which shuts both
  // lookups.
  if (DecidaRestriccion()) {
    txEmisor->setText(ModUtil::DevuelvaParametro("-t"));
    ReglaEmisor(txEmisor, txNombreEmisor, nullptr, false);
    for (QWidget* w : std::initializer_list<QWidget*>{txEmisor, etEmisor, etIsin}) w->setEnabled(false);
  }
  // Items are appended, so a second call on the same form would repeat the three states.
  cboEstado->addItems({QStringLiteral("T - Todos "), QStringLiteral("A - Emisión Activa"),
                       QStringLiteral("V - Emisión Vencida")});
  cboEstado->setCurrentIndex(0);
}

CISALEMI_Parametros CISALEMI::Parametros() const {
  CISALEMI_Parametros p;
  // Taken from gDestino, so the destination must have been settled before this is called.
  p.destino = gDestino;
  p.txFecha = txFecha->text().trimmed();
  p.txEmisor = txEmisor->text().trimmed();
  p.txNombreEmisor = txNombreEmisor->text().trimmed();
  p.Isin = Isin->text().trimmed();
  p.txInstrumento = txInstrumento->text().trimmed();
  p.txSerie = txSerie->text().trimmed();
  p.txMoneda = txMoneda->text().trimmed();
  // With nothing selected, as before Cargue fills the list, the state goes empty; otherwise the
  // whole text goes, letter and description.
  p.cboEstado = cboEstado->currentIndex() >= 0 ? cboEstado->currentText() : QString();
  p.restringido = restringido_;
  return p;
}

// The settlement gate comes before the key is read: while it runs, even the exit key waits.
void CISALEMI::ProceseBoton(const QString& clave) {
  if (!LiquidacionLibre()) return;
  // Precedes the copy because Parametros takes the destination from gDestino. A false result ends
  // the handling with ultimos_ as it was.
  if (!FijeDestino(clave, "imprimir", "visualizar", "ascii", "salir")) return;
  ultimos_ = Parametros();
  GenereInforme(ultimos_);
}

// The base prepares the run first; then the form's own state is renewed, so the currency of an
// earlier run does not carry over.
void CISALEMI::InicieCorrida(CorridaClasica& corrida) {
  MarcoInforme::InicieCorrida(corrida);
  estado = Estado();
}

void CISALEMI::encabezado() {
  LineasInforme::LimpieEncabezados();
  gEncabezado1 = QStringLiteral("INFORME DE SALDOS DIARIOS DE EMISIONES");
  // Read from the boxes when the heading is filled, not from ultimos_. Without an issuer the
  // brackets are printed empty.
  gEncabezado2 = QStringLiteral("EMISOR: [") + txEmisor->text().trimmed() + QStringLiteral("] ") +
                 txNombreEmisor->text().trimmed();
  gEncabezado3 = QStringLiteral("FECHA DE CORTE: ") + txFecha->text().trimmed();
  gEncabezado9 = QStringLiteral(
      "Código de                    Monto                    Monto                 Monto                  Monto       "
      "          Monto   ");
  // Read together with the line above: "Monto" over "Autorizado" is one column title, so the two
  // texts must keep their spacing in step.
  gEncabezado10 = QStringLiteral(
      "   ISIN                    Autorizado               Colocado             Disponible              Pignorado     "
      "        Amortizado");
}

void CISALEMI::ImprimaTituloMoneda(CorridaClasica& corrida) {
  // Asks for room for the two lines below, so the title and its blank line stay on one page.
  Reserve(corrida, 2);
  // The key's first five characters are not printed; a key no longer than that leaves just the
  // word "MONEDA: ".
  corrida.Escriba(QStringLiteral("MONEDA: ") + estado.moneda.mid(5));
  corrida.Escriba(QString());
}
