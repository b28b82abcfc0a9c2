/*
 * Builds the maturities screen, loads its starting values and turns its boxes into the parameters
 * of a run. Abra hands out a form only after Cargue has obtained the server's date. Code boxes run
 * the same rule when the user leaves them and after a pick through their label, so code and name
 * stay together. Marking another origin resets the dates and filters and enables the boxes that
 * origin uses. A toolbar key goes through ProceseBoton, which settles the destination, copies the
 * boxes into ultimos_ and passes that copy to GenereInforme.
 */
#include "intl/reports/CIINVENDIA.h"

#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QVBoxLayout>

#include "foundation/ConVal.h"
#include "foundation/Funciones_Varias.h"
#include "foundation/Funciones_Varias_Fechas.h"
#include "foundation/Funciones_Varias_Textos.h"
#include "foundation/ModUtil_Sesion.h"
#include "foundation/ObjetoGeneral.h"
#include "picklists/ConVal_Escoja.h"
#include "picklists/EtiquetaClic.h"
#include "platform/ui/BarraHerramientas.h"
#include "platform/ui/EventosFoco.h"
#include "platform/ui/Mensajes.h"

CIINVENDIA::CIINVENDIA(QWidget* padre)
    : MarcoInforme("CIINVENDIA", QStringLiteral("Informe diario de vencimientos"), padre) {
  CreeBarra({{"Imprimir", "Imprimir"}, {"Visualizar", "Visualizar"}, {"Ascii", "Generar archivo ascii"}, {"Salir", "Salir"}});
  columna_->insertWidget(1, new QLabel(QStringLiteral("Informe de vencimientos"), this));
  QFormLayout* formulario = CreeFormulario();
  auto* origen = new QGroupBox(QStringLiteral("Origen datos"), this);
  auto* origenes = new QVBoxLayout(origen);
  optVencInt = Opcion(origen, origenes, "optVencInt", "Vencimiento Internacional");
  optVencLoc = Opcion(origen, origenes, "optVencLoc", "Vencimiento Local");
  OptVencLocIsin = Opcion(origen, origenes, "OptVencLocIsin", "Vencimiento Local Isin");
  optRecInt = Opcion(origen, origenes, "optRecInt", "Vencimiento Recompra Internacional");
  optRecLoc = Opcion(origen, origenes, "optRecLoc", "Vencimiento Recompra Local");
  // No call to CambieOrigen is needed at the start: the international maturities use every box and
  // both frames, which is how the widgets are first created.
  optVencInt->setChecked(true);
  formulario->addRow(origen);
  auto* periodo = new QGroupBox(QStringLiteral("Período"), this);
  auto* fechas = new QFormLayout(periodo);
  Fila(fechas, "Desde el", txDesde, "txDesde");
  Fila(fechas, "Hasta el", txHasta, "txHasta");
  formulario->addRow(periodo);
  FrameTipo = new QGroupBox(this);
  auto* tipo = new QHBoxLayout(FrameTipo);
  lblTipVen = new QLabel(QStringLiteral("Tipo de vencimiento"), FrameTipo);
  tipo->addWidget(lblTipVen);
  opConfirmados = Opcion(FrameTipo, tipo, "opConfirmados", "Confirmados");
  opPorConfirmar = Opcion(FrameTipo, tipo, "opPorConfirmar", "Por confirmar");
  formulario->addRow(FrameTipo);
  // The buttons come back in the order of this list, so the indexes below depend on it: 0 is the
  // client, 1 the maturity date.
  const auto agrupado = MarcoDeOpciones(formulario, "Agrupado por ",
                                        {{"opCliente", "Cliente"}, {"opVencimiento", "Fecha de vencimiento"}}, &FrameAgrupado);
  opCliente = agrupado[0];
  opVencimiento = agrupado[1];

  QFormLayout* filtro = CreeFormulario("Frame1", "Filtrar para ", Frame1);
  etEmisor = Fila(filtro, "Código de emisor", txEmisor, "txEmisor", &txNombreEmisor, "txNombreEmisor");
  etInstrumento =
      Fila(filtro, "Código de instrumento", txInstrumento, "txInstrumento", &txNombreInstrumento, "txNombreInstrumento");
  etSerie = Fila(filtro, "Código de ISIN", txIsin, "txIsin");
  etOperacion = Fila(filtro, "Número de operación", txOperacion, "txOperacion");
  etCustodio = Fila(filtro, "Código de custodio", txCustodio, "txCustodio", &txNombreCustodio, "txNombreCustodio");
  CreeDepositante(*this, filtro);
  etMoneda = Fila(filtro, "Código de moneda", txMoneda, "txMoneda", &txNombreMoneda, "txNombreMoneda");
  etCliente = Fila(filtro, "Código de cliente", txCliente, "txCliente", &txNombreCliente, "txNombreCliente");
  for (QLineEdit* digitos : {txCustodio, txOperacion}) SoloDigitos(digitos);

  QObject::connect(Tbar2, &plataforma::BarraHerramientas::BotonPulsado, this, &CIINVENDIA::ProceseBoton);
  // The signal is clicked rather than toggled, so a mark set from code does not reset the screen
  // and a change of origin resets it once, not once for each of the two buttons involved. Clicking
  // the origin already marked also empties the filters.
  for (QRadioButton* op : {optVencInt, optVencLoc, OptVencLocIsin, optRecInt, optRecLoc})
    QObject::connect(op, &QRadioButton::clicked, this, [this] { CambieOrigen(); });
  for (QLineEdit* fecha : {txDesde, txHasta}) plataforma::InstaleSalida(fecha, [fecha] { ReglaFecha(fecha); });
  plataforma::InstaleSalida(txEmisor, [this] { ReglaEmisor(txEmisor, txNombreEmisor, nullptr, false); });
  plataforma::InstaleSalida(txInstrumento,
                            [this] { ReglaInstrumento(txInstrumento, txNombreInstrumento, nullptr, false); });
  plataforma::InstaleSalida(txMoneda, [this] { ReglaMoneda(txMoneda, txNombreMoneda, false); });
  plataforma::InstaleSalida(txCustodio, [this] { ReglaCustodio(txCustodio, txNombreCustodio); });
  plataforma::InstaleSalida(txOperacion, [this] { ReglaOperacion(txOperacion); });
  plataforma::InstaleSalida(txCliente, [this] { NombreCliente(); });
  // A pick writes the box from code, which does not count as leaving it, so the rule is run again
  // here. The other labels follow the same pattern.
  etEmisor->alClic = [this] {
    ConVal::EscojaEmisorLocal(*txEmisor);
    ReglaEmisor(txEmisor, txNombreEmisor, nullptr, false);
  };
  etInstrumento->alClic = [this] {
    ConVal::EscojaInstrumentoLocal(*txInstrumento);
    ReglaInstrumento(txInstrumento, txNombreInstrumento, nullptr, false);
  };
  etSerie->alClic = [this] {
    // The picker also returns a series, and this screen has no box for it; the local one receives
    // it and is dropped at the end of the click.
    QLineEdit serie;
    ConVal::EscojaEmision(*txIsin, *txEmisor, *txInstrumento, serie);
    // The pick can change issuer and instrument along with the ISIN, so both names are refreshed.
    ReglaEmisor(txEmisor, txNombreEmisor, nullptr, false);
    ReglaInstrumento(txInstrumento, txNombreInstrumento, nullptr, false);
  };
  etCustodio->alClic = [this] {
    ConVal::EscojaCustodio(*txCustodio, true);
    ReglaCustodio(txCustodio, txNombreCustodio);
  };
  etMoneda->alClic = [this] {
    ConVal::EscojaMoneda(*txMoneda, true);
    ReglaMoneda(txMoneda, txNombreMoneda, false);
  };
  etCliente->alClic = [this] {
    // An account is known by depositant, branch and client together, so the picker receives the
    // three boxes.
    ConVal::EscojaCuentaCliente(*txDepositante, *txSucursal, *txCliente);
    NombreCliente();
  };
}

CIINVENDIA* CIINVENDIA::Abra(QWidget* padre) {
  auto* forma = new CIINVENDIA(padre);
  // Closing the form destroys it, so a caller must not delete it afterwards or keep using the
  // pointer.
  forma->setAttribute(Qt::WA_DeleteOnClose);
  // A form that failed to load is never closed, so the attribute above would not free it and it is
  // deleted by hand.
  if (!forma->Cargue()) {
    delete forma;
    return nullptr;
  }
  return forma;
}

bool CIINVENDIA::Cargue() {
  const QString hoy = FechaDelServidor();
  if (hoy.isEmpty()) {
    plataforma::MsgBox(QStringLiteral("No hay comunicación con el servidor"));
    return false;
  }
  txDesde->setText(hoy);
  txHasta->setText(hoy);
  // A restricted user's depositant and branch are fixed before the form is handed over.
  if (DecidaRestriccion())
    BloqueeDepositante(txDepositante, txSucursal, txNom_dep, txNom_suc, etNem_dep, etNem_suc, true);
  opVencimiento->setChecked(true);
  opPorConfirmar->setChecked(true);
  // Style 112 gives YYYYMMDD, whose text order is also date order ("20240131" sorts before
  // "20240201"), so max over the text finds the latest date.
  const QString generacion = ModUtil::DevuelvaValor(QStringLiteral("select max(convert(char(10),fec_par,112)) ") +
                                                    QStringLiteral("from marbo..CECONPRO ") +
                                                    QStringLiteral("where  nem_pro = ") + QStringLiteral("'CEGENVEN'"))
                                 .trimmed();
  // With no date found the field stays empty and the screen still opens.
  FechaUltimaGeneracion = generacion.isEmpty() ? QString() : Funciones_Varias::ConviertaFechaPantalla(generacion);
  return true;
}

// Exchange and regulator users see that a client exists, never its name.
void CIINVENDIA::NombreCliente() {
  // Without the three parts of the account there is nothing to look up, and a name left from an
  // earlier client is removed.
  if (txDepositante->text().trimmed().isEmpty() || txSucursal->text().trimmed().isEmpty() ||
      txCliente->text().trimmed().isEmpty()) {
    txNombreCliente->clear();
    return;
  }
  bool encontrado = false;
  if (!Funciones_Varias::EsBolsaORegulador()) {
    ConVal::ValideCuentaCliente(*txDepositante, *txSucursal, *txCliente, *txNombreCliente, false, encontrado);
    return;
  }
  // The name goes into an object that is not on the screen, so it is not shown even for a moment.
  // When the client is not found, the box gets whatever text the check left there.
  ObjetoGeneral nombre;
  ConVal::ValideCuentaCliente(*txDepositante, *txSucursal, *txCliente, nombre, true, encontrado);
  txNombreCliente->setText(encontrado ? QStringLiteral("* Acceso restringido *") : nombre.Text);
}

void CIINVENDIA::CambieOrigen() {
  const QString hoy = FechaDelServidor();
  // Without an answer from the server the dates stay as they are, but the filters are still
  // emptied.
  if (!hoy.isEmpty()) {
    txDesde->setText(hoy);
    txHasta->setText(hoy);
  }
  // Depositant and branch are not in this list, so they survive a change of origin, also when they
  // were fixed for a restricted user.
  for (QLineEdit* t : {txMoneda, txNombreMoneda, txCliente, txNombreCliente, txCustodio, txNombreCustodio, txOperacion,
                       txEmisor, txNombreEmisor, txInstrumento, txNombreInstrumento, txIsin})
    t->clear();
  const bool internacional = optVencInt->isChecked();
  const bool conPeriodo = internacional || optRecInt->isChecked();
  FrameAgrupado->setVisible(internacional);
  FrameTipo->setVisible(internacional);
  // The element type is spelled out because the list mixes labels and edit boxes, and a common
  // type could not be deduced from them. For the local origins these boxes are disabled, so the
  // period stays at the date set above.
  for (QWidget* w : std::initializer_list<QWidget*>{etCustodio, txCustodio, txNombreCustodio, etEmisor, txEmisor,
                                                    txNombreEmisor, etInstrumento, txInstrumento, txNombreInstrumento,
                                                    etSerie, txDesde, txHasta})
    w->setEnabled(conPeriodo);
  // The ISIN can be typed only for the international maturities. For the international repos its
  // label stays active, so the picker can still fill the box, and the statement uses it.
  for (QWidget* w : std::initializer_list<QWidget*>{etOperacion, txOperacion, txIsin}) w->setEnabled(internacional);
}

CIINVENDIA_Parametros CIINVENDIA::Parametros() const {
  using O = CIINVENDIA_Parametros::Origen;
  CIINVENDIA_Parametros p;
  // Depositant and branch come in here; the rest is read box by box below.
  p.Copie(*this);
  p.destino = gDestino;
  // The last origin is the fallback, so a new radio button needs its own test before it or it
  // would run as the local repos.
  p.origen = optVencInt->isChecked()       ? O::VencimientoInternacional
             : optVencLoc->isChecked()     ? O::VencimientoLocal
             : OptVencLocIsin->isChecked() ? O::VencimientoLocalIsin
             : optRecInt->isChecked()      ? O::RecompraInternacional
                                           : O::RecompraLocal;
  p.txDesde = txDesde->text().trimmed();
  p.txHasta = txHasta->text().trimmed();
  p.txMoneda = txMoneda->text().trimmed();
  p.txCliente = txCliente->text().trimmed();
  p.txCustodio = txCustodio->text().trimmed();
  p.txOperacion = txOperacion->text();
  p.txEmisor = txEmisor->text().trimmed();
  p.txInstrumento = txInstrumento->text().trimmed();
  p.txIsin = txIsin->text().trimmed();
  // One button of each pair is enough: false here means "Por confirmar", and false for
  // opVencimiento means grouped by client.
  p.opConfirmados = opConfirmados->isChecked();
  p.opVencimiento = opVencimiento->isChecked();
  p.FechaUltimaGeneracion = FechaUltimaGeneracion;
  p.UsuarioRestringido = restringido_;
  return p;
}

void CIINVENDIA::ProceseBoton(const QString& clave) {
  // The destination has to be settled first because Parametros reads gDestino. A key that starts
  // no run ends here and leaves ultimos_ untouched.
  if (!FijeDestino(clave, "Imprimir", "Visualizar", "Ascii", "Salir")) return;
  // The run works on this copy, so later changes in the boxes do not reach its parameters, and
  // UltimosParametros can still return them.
  ultimos_ = Parametros();
  GenereInforme(ultimos_);
}
