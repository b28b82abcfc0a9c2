/*
 * Builds the net balances screen, sets its starting values and turns a pressed key into a run. The
 * constructor creates the controls and then wires them; Cargue, which it does not call, fills in
 * the defaults. A key reaches ProceseBoton, which checks the screen, settles the destination in
 * gDestino and takes a copy of the controls through Parametros. That copy stays in ultimos_ and is
 * what GenereInforme works from, so the destination and the section ticks must be final before it
 * is taken.
 */
#include "intl/reports/CIINSALD.h"

#include <QCheckBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QRadioButton>
#include <QVBoxLayout>

#include "foundation/ConVal.h"
#include "picklists/ConVal_Escoja.h"
#include "picklists/EtiquetaClic.h"
#include "platform/ui/BarraHerramientas.h"
#include "platform/ui/EventosFoco.h"
#include "platform/ui/Mensajes.h"

CIINSALD::CIINSALD(QWidget* padre) : CIINSALD("CIINSALD", QStringLiteral("Informe de Saldos Netos"), padre) {}

CIINSALD::CIINSALD(const char* nombre, const QString& titulo, QWidget* padre) : MarcoInforme(nombre, titulo, padre) {
  // The first text of each pair is the key that ProceseBoton compares, so renaming one here means
  // renaming it there.
  CreeBarra({{"imprimir", "Imprimir"},
             {"visualizar", "Visualizar"},
             {"ascii", "Ascii"},
             {"xmlSaldos", "Genera XML de saldos"},
             {"xmlRecompras", "Genera XML de recompras"},
             {"xmlAportes", "XML Aportes Reportos en Cuenta"},
             {"salir", "Salir"}},
            false);

  QFormLayout* formulario = CreeFormulario();
  txFecha = CajaEnMarco(formulario, "Fecha de corte", "txFecha");
  CreeCortePorCliente(formulario, opSi, opNo);
  CreeDepositante(*this, formulario);
  etCliente = Fila(formulario, "Código de cliente", txCliente, "txCliente", &txNombreCliente, "txNombreCliente");
  etMoneda = Fila(formulario, "Código de moneda", txMoneda, "txMoneda", &txNombreMoneda, "txNombreMoneda");
  etIsin = Fila(formulario, "Número de Isin", Isin, "Isin");
  // These boxes get no row on the form and stay hidden. They hold the parts of the Isin that the
  // picker behind etIsin receives, and Parametros reads them like the visible ones.
  txEmisor = Caja("txEmisor");
  txNombreEmisor = Caja("txNombreEmisor", true);
  txInstrumento = Caja("txInstrumento");
  txNombreInstrumento = Caja("txNombreInstrumento", true);
  txSerie = Caja("txSerie");
  for (QLineEdit* oculta : {txEmisor, txNombreEmisor, txInstrumento, txNombreInstrumento, txSerie}) oculta->hide();

  formulario = CreeFormulario();  // one column does not fit the office screen with the XML frames
  const auto secciones = MarcoDeMarcas(formulario, "Secciones a imprimir",
                                       {{"seTodas", "Todas"},
                                        {"se01", "Operaciones disponibles"},
                                        {"se02", "Tramontel Comprador Plazo"},
                                        {"se03", "Tramontel Vendedor Plazo"},
                                        {"se04", "Operaciones pignoradas"},
                                        {"se05", "Operaciones bloqueadas"}});
  // The boxes are taken by position, so the order of the list above must not change without these
  // lines.
  seTodas = secciones[0], se01 = secciones[1], se02 = secciones[2], se03 = secciones[3];
  se04 = secciones[4], se05 = secciones[5];
  // Hidden and disabled, these two are also left out of EnlaceTodas below and of the section check
  // in ProceseBoton, though Parametros still copies their ticks.
  for (QCheckBox* oculta : {se02, se03}) {
    oculta->hide();
    oculta->setEnabled(false);
  }
  const auto posiciones = MarcoDeOpciones(formulario, "Generar XML Posiciones Abiertas de",
                                          {{"optTripartitos", "Reportos Tripartitos"}, {"OptReportoCta", "Reportos en Cuenta"}},
                                          &frPosiciones);
  optTripartitos = posiciones[0];
  OptReportoCta = posiciones[1];
  const auto xml = MarcoDeOpciones(formulario, "XML Posiciones Abiertas",
                                   {{"optPlazo", "Con Transado a plazo"}, {"optHoy", "Con Transado a hoy"}}, &frXml);
  optPlazo = xml[0];
  optHoy = xml[1];
  // The frame is hidden just below, but the option keeps its value and reaches the parameters as
  // true.
  optHoy->setChecked(true);
  frPosiciones->hide();
  frXml->hide();

  CreeTablero();
  EnlaceTodas(seTodas, {se01, se04, se05});
  QObject::connect(Tbar2, &plataforma::BarraHerramientas::BotonPulsado, this, &CIINSALD::ProceseBoton);
  plataforma::InstaleSalida(txFecha, [this] { ReglaFecha(txFecha); });
  InstaleCliente(etCliente, txDepositante, txSucursal, txCliente, txNombreCliente);
  InstaleMoneda(etMoneda, txMoneda, txNombreMoneda, false);
  // Leaving any of the three parts blank empties the Isin, which would otherwise name an issue its
  // parts no longer describe. The pointer is captured by value because the loop variable is gone
  // when the handler runs.
  for (QLineEdit* parte : {txEmisor, txInstrumento, txSerie})
    plataforma::InstaleSalida(parte, [this, parte] {
      if (parte->text().trimmed().isEmpty()) Isin->clear();
    });
  etIsin->alClic = [this] { ConVal::EscojaEmision(*Isin, *txEmisor, *txInstrumento, *txSerie); };
}

void CIINSALD::Cargue() {
  seTodas->setChecked(true);
  txFecha->setText(FechaDelServidor());
  // Only a restricted user gets the depositant's boxes locked; for others they stay open.
  if (DecidaRestriccion())
    BloqueeDepositante(txDepositante, txSucursal, txNom_dep, txNom_suc, etNem_dep, etNem_suc);
}

CIINSALD_Parametros CIINSALD::Parametros() const {
  CIINSALD_Parametros p;
  p.destino = gDestino;
  p.txFecha = txFecha->text().trimmed();
  // The depositant and branch that the statement filters by come in through this call; no other
  // line here sets them.
  p.Copie(*this);
  p.txCliente = txCliente->text().trimmed();
  p.txMoneda = txMoneda->text().trimmed();
  p.Isin = Isin->text().trimmed();
  p.txEmisor = txEmisor->text().trimmed();
  p.txInstrumento = txInstrumento->text().trimmed();
  p.txSerie = txSerie->text().trimmed();
  p.opSi = opSi->isChecked();
  p.seTodas = seTodas->isChecked();
  p.se01 = se01->isChecked();
  p.se04 = se04->isChecked();
  p.se05 = se05->isChecked();
  p.se02 = se02->isChecked();
  p.se03 = se03->isChecked();
  p.optTripartitos = optTripartitos->isChecked();
  p.optHoy = optHoy->isChecked();
  p.restringido = restringido_;
  return p;
}

void CIINSALD::ProceseBoton(const QString& clave) {
  // Leaving is handled before the checks, so the screen can be closed even when a run would be
  // refused.
  if (clave == QLatin1String("salir")) {
    close();
    return;
  }
  if (!LiquidacionLibre()) return;
  if (!seTodas->isChecked() && !se01->isChecked() && !se04->isChecked() && !se05->isChecked()) {
    plataforma::MsgBox(QStringLiteral("Debe indicar qué tipo de información desea."), plataforma::vbCritical,
                       QStringLiteral("Imposible obtener información"));
    return;
  }
  const QString destino = DestinoDeTecla(clave, "imprimir", "visualizar", "ascii");
  if (!destino.isEmpty()) {
    gDestino = destino;
  } else if (clave == QLatin1String("xmlSaldos")) {
    txFecha->setEnabled(true);
    // With only se04 ticked, the other branch ticks se01 and se05 as well, so the user's single
    // section is not kept. The changes are made before Parametros reads the boxes, and they remain
    // on the screen after the run.
    if (seTodas->isChecked()) {
      seTodas->setChecked(false);
    } else {
      for (QCheckBox* s : {se01, se04, se05}) s->setChecked(true);
    }
    gDestino = QStringLiteral("XMLSALDOS");
  } else {
    return;
  }
  // Stored before the run starts, so it holds the last attempt even if that run fails. The run
  // reads it by reference, so it must not be replaced meanwhile.
  ultimos_ = Parametros();
  GenereInforme(ultimos_);
}
