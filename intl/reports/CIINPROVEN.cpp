/*
 * Drives the parameter screen of the maturity projection. The constructor lays out the boxes and
 * ties them to their rules: leaving a box checks its code or fills its name, and a click on a
 * label opens a list. Cargue then sets the starting values and calls CambieOrigen, which empties
 * the filters and opens those the marked origin takes. A toolbar key goes to ProceseBoton, which
 * fixes the destination, copies the boxes through Parametros and starts one of four runs with that
 * copy. ProceseBoton does not repeat the checks made on leaving a box.
 */
#include "intl/reports/CIINPROVEN.h"

#include <QFormLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QVBoxLayout>

#include "foundation/ConVal.h"
#include "foundation/Funciones_Varias.h"
#include "foundation/Funciones_Varias_Fechas.h"
#include "foundation/Int_Funciones.h"
#include "foundation/ModUtil_Literales.h"
#include "foundation/ModUtil_Sesion.h"
#include "picklists/ConVal_Escoja.h"
#include "picklists/EtiquetaClic.h"
#include "picklists/GlobalesListas.h"
#include "picklists/cehlpcus.h"
#include "platform/ui/BarraEstado.h"
#include "platform/ui/BarraHerramientas.h"
#include "platform/ui/EventosFoco.h"
#include "platform/ui/FiltroTeclas.h"
#include "platform/ui/Mensajes.h"
#include "foundation/ModUtil_Teclas.h"

CIINPROVEN::CIINPROVEN(QWidget* padre) : MarcoInforme("CIINPROVEN", QStringLiteral("Proyección de vencimientos"), padre) {
  CreeBarra({{"Imprimir", "Imprimir"}, {"Visualizar", "Visualizar"}, {"Ascii", "Generar archivo ascii"}, {"Salir", "Salir"}});
  columna_->insertWidget(1, new QLabel(QStringLiteral("Proyección de vencimientos"), this));
  QFormLayout* formulario = CreeFormulario();
  auto* origen = new QGroupBox(QStringLiteral("Origen datos"), this);
  auto* origenes = new QVBoxLayout(origen);
  optVencInt = Opcion(origen, origenes, "optVencInt", "Vencimiento Internacional");
  optVencLoc = Opcion(origen, origenes, "optVencLoc", "Venc. Rangos Local");
  OptVencLocSem = Opcion(origen, origenes, "OptVencLocSem", "Venc. Semanal Local");
  OptResumLocSem = Opcion(origen, origenes, "OptResumLocSem", "Resumen Semanal Local");
  formulario->addRow(origen);
  auto* rango = new QGroupBox(QStringLiteral("Rango de fechas"), this);
  auto* fechas = new QFormLayout(rango);
  Fila(fechas, "Desde", txDesde, "txDesde");
  Fila(fechas, "Hasta", txHasta, "txHasta");
  formulario->addRow(rango);
  const auto agrupado = MarcoDeOpciones(formulario, "Agrupado por ",
                                        {{"opCliente", "Cliente"}, {"opVencimiento", "Fecha de vencimiento"}}, &FrameAgrupado);
  opCliente = agrupado[0];
  opVencimiento = agrupado[1];

  QFormLayout* filtro = CreeFormulario("Frame1", "Filtrar para ", Frame1);
  etDepositante = Fila(filtro, "Depositante", txDepositante, "txDepositante", &txNombreDep, "txNombreDep");
  etSucursal = Fila(filtro, "Sucursal", txSucursal, "txSucursal", &txNombreSuc, "txNombreSuc");
  etCliente = Fila(filtro, "Cliente", txCliente, "txCliente", &txNombreCliente, "txNombreCliente");
  etEmisor = Fila(filtro, "Ente emisor", txEmisor, "txEmisor", &txNombreEmisor, "txNombreEmisor");
  etInstrumento = Fila(filtro, "Instrumento", txInstrumento, "txInstrumento", &txNombreInstrumento, "txNombreInstrumento");
  etSerie = Fila(filtro, "Número de Serie/ISIN", txSerie, "txSerie");
  // Hidden box handed to InstaleListasEmision next to txSerie; Parametros passes its text on as a
  // value of its own.
  Isin = Caja("Isin");
  Isin->hide();
  etOperacion = Fila(filtro, "Número de operación", txOperacion, "txOperacion");
  etCustodio = Fila(filtro, "Código de custodio", txCustodio, "txCustodio", &txNombreCustodio, "txNombreCustodio");
  etMoneda = Fila(filtro, "Moneda", txMoneda, "txMoneda", &txNombreMoneda, "txNombreMoneda");
  lblCustodia = Fila(filtro, "Custodia:", Custodia, "Custodia", &Subcustodia, "Subcustodia");
  for (QLineEdit* digitos : {txCustodio, txOperacion}) SoloDigitos(digitos);
  Anuncio = new plataforma::BarraEstado(1, this);
  Anuncio->setObjectName(QStringLiteral("Anuncio"));
  columna_->addWidget(Anuncio);

  QObject::connect(Tbar2, &plataforma::BarraHerramientas::BotonPulsado, this, &CIINPROVEN::ProceseBoton);
  // The clicked signal comes from the user and not from setChecked, so Cargue has to call
  // CambieOrigen itself after marking an origin. A click on the origin already marked fires too,
  // and empties the filters again.
  for (QRadioButton* op : {optVencInt, optVencLoc, OptVencLocSem, OptResumLocSem})
    QObject::connect(op, &QRadioButton::clicked, this, [this] { CambieOrigen(); });
  for (QLineEdit* codigo : {txDepositante, txSucursal})
    plataforma::InstaleFiltroTeclas(codigo, [](int& tecla) { ModUtil::FiltreTeclaCodigo(tecla); });
  plataforma::InstaleSalida(txDesde, [this] { Funciones_Varias::ValideFecha(txDesde, true, true, false, true); });
  plataforma::InstaleSalida(txHasta, [this] { ReviseFechas(); });
  plataforma::InstaleSalida(txDepositante,
                            [this] { DepositanteConMenorSucursal(txDepositante, txSucursal, txNombreDep, txNombreSuc); });
  // Shared by leaving the branch box and by the branch list. With both codes blank the names are
  // wiped without a lookup; with either one filled, ValideDepositante receives both boxes.
  const auto nombreSucursal = [this] {
    if (txDepositante->text().trimmed().isEmpty() && txSucursal->text().trimmed().isEmpty()) {
      txNombreDep->clear();
      txNombreSuc->clear();
      return;
    }
    bool encontrado = false;
    ConVal::ValideDepositante(*txDepositante, *txSucursal, *txNombreDep, *txNombreSuc, true, 0, encontrado);
  };
  plataforma::InstaleSalida(txSucursal, nombreSucursal);
  // A choice from the list need not make the box lose the focus, so the label runs the same rule
  // as leaving the box. The client, custodian and currency labels below do likewise.
  etDepositante->alClic = [this] {
    ConVal::EscojaDepositante(*txDepositante, *txSucursal, false);
    DepositanteConMenorSucursal(txDepositante, txSucursal, txNombreDep, txNombreSuc);
  };
  etSucursal->alClic = [this, nombreSucursal] {
    ConVal::EscojaDepositante(*txDepositante, *txSucursal, false);
    nombreSucursal();
  };
  plataforma::InstaleSalida(txCliente, [this] { NombreCliente(); });
  etCliente->alClic = [this] {
    ConVal::EscojaCuentaCliente(*txDepositante, *txSucursal, *txCliente);
    NombreCliente();
  };
  // A changed code drops its old name at once, and the rules installed below write the new one on
  // leaving the box. An emptied box therefore has no name and is not checked.
  QObject::connect(txEmisor, &QLineEdit::textChanged, txNombreEmisor, &QLineEdit::clear);
  QObject::connect(txInstrumento, &QLineEdit::textChanged, txNombreInstrumento, &QLineEdit::clear);
  plataforma::InstaleSalida(txEmisor, [this] {
    if (!txEmisor->text().trimmed().isEmpty()) ReglaEmisor(txEmisor, txNombreEmisor, nullptr, true);
  });
  plataforma::InstaleSalida(txInstrumento, [this] {
    if (!txInstrumento->text().trimmed().isEmpty()) ReglaInstrumento(txInstrumento, txNombreInstrumento, nullptr, true);
  });
  plataforma::InstaleSalida(txMoneda, [this] { ReglaMoneda(txMoneda, txNombreMoneda, false); });
  plataforma::InstaleSalida(txCustodio, [this] { ReglaCustodio(txCustodio, txNombreCustodio); });
  plataforma::InstaleSalida(txOperacion, [this] { ReglaOperacion(txOperacion); });
  InstaleListasEmision(etEmisor, etInstrumento, etSerie, txEmisor, txInstrumento, txSerie, Isin);
  etCustodio->alClic = [this] {
    ConVal::EscojaCustodio(*txCustodio, true);
    ReglaCustodio(txCustodio, txNombreCustodio);
  };
  etMoneda->alClic = [this] {
    ConVal::EscojaMoneda(*txMoneda, true);
    ReglaMoneda(txMoneda, txNombreMoneda, false);
  };
  // A change of Custodia empties Subcustodia, so code that fills both must write Custodia first.
  // The label's handler and ReviseCustodia keep that order; reversed, the sub-custody would be
  // wiped.
  QObject::connect(Custodia, &QLineEdit::textChanged, Subcustodia, &QLineEdit::clear);
  Subcustodia->setReadOnly(false);
  plataforma::InstaleSalida(Custodia, [this] { ReviseCustodia(); });
  lblCustodia->alClic = [this] {
    Custodia->clear();
    Subcustodia->clear();
    if (!cehlpcus::Escoja(this)) return;
    Custodia->setText(gCustodiaAyuda[0]);
    Subcustodia->setText(gCustodiaAyuda[2]);
  };
}

void CIINPROVEN::Cargue() {
  opVencimiento->setChecked(true);
  estado.LargoPagina = 90;
  UsuarioRestringido = DecidaRestriccion();
  // The restriction must be decided before this point: it locks the depositant here and, below,
  // settles which local origins can be chosen.
  if (UsuarioRestringido)
    BloqueeDepositante(txDepositante, txSucursal, txNombreDep, txNombreSuc, etDepositante, etSucursal);
  const QString trabajo = Int_Funciones::DevuelvaFechaTrabajo().trimmed();
  txDesde->setText(trabajo);
  txHasta->setText(trabajo);
  optVencInt->setChecked(true);
  // A restricted user gets the range origin as the only local one, any other user the two weekly
  // ones. The international origin is open to both, which makes it a valid starting mark.
  OptVencLocSem->setEnabled(!UsuarioRestringido);
  OptResumLocSem->setEnabled(!UsuarioRestringido);
  optVencLoc->setEnabled(UsuarioRestringido);
  CambieOrigen();
}

// Both dates, and the last not before the first; after a message the focus goes to the first.
void CIINPROVEN::ReviseFechas() {
  if (!Funciones_Varias::ValideFecha(txHasta, true, true, false, true)) return;
  QString mensaje;
  // Blanks are tested first, so the comparison works on two filled dates. It uses their SQL form,
  // and equal dates pass: the range of one day that Cargue sets is valid.
  if (txDesde->text().trimmed().isEmpty() || txHasta->text().trimmed().isEmpty())
    mensaje = QStringLiteral("Debe especificar ambas fechas");
  else if (Funciones_Varias::ConviertaFechaSql(txHasta->text()) < Funciones_Varias::ConviertaFechaSql(txDesde->text()))
    mensaje = QStringLiteral("Rango de fechas incorrecto");
  if (mensaje.isEmpty()) return;
  plataforma::MsgBox(mensaje);
  txDesde->setFocus();
}

// Only a custody in force is accepted; its code is also the sub-custody.
void CIINPROVEN::ReviseCustodia() {
  if (Custodia->text().trimmed().isEmpty()) return;
  // Turning "ab" into "AB" fires textChanged and empties Subcustodia, which is filled again once
  // the lookup succeeds. A text already in capitals fires nothing.
  Custodia->setText(Custodia->text().toUpper());
  const QString encontrada =
      ModUtil::DevuelvaValor(QStringLiteral("select nem_cus from marbo..CECUSTOD where estado = 'A' and nem_cus  = ") +
                             ModUtil::EncierreEnComillas(Custodia->text()));
  if (encontrada.trimmed().isEmpty()) {
    plataforma::Beep();
    plataforma::MsgBox(QStringLiteral(" Custodia no Existe !"), plataforma::vbQuestion, QStringLiteral("Sentoria"));
    // Clearing this box also empties Subcustodia through the textChanged link, so a rejected code
    // leaves nothing in either.
    Custodia->clear();
    return;
  }
  Subcustodia->setText(encontrada);
}

void CIINPROVEN::NombreCliente() {
  bool encontrado = false;
  ConVal::ValideCuentaCliente(*txDepositante, *txSucursal, *txCliente, *txNombreCliente, false, encontrado);
}

void CIINPROVEN::CambieOrigen() {
  // Parametros reads the boxes even when they are disabled or hidden, so a filter typed for one
  // origin would reach the run of another if it were not emptied here. The depositant and branch
  // are missing from this list on purpose of the layout: only the weekly origins clear them,
  // further down.
  for (QLineEdit* t : {txMoneda, txCliente, txCustodio, txOperacion, txEmisor, txInstrumento, txSerie, Isin, Custodia,
                       Subcustodia, txNombreMoneda, txNombreCliente, txNombreCustodio, txNombreEmisor,
                       txNombreInstrumento})
    t->clear();
  const bool internacional = optVencInt->isChecked();
  const bool semanal = OptVencLocSem->isChecked() || OptResumLocSem->isChecked();
  FrameAgrupado->setVisible(internacional);
  if (semanal) {
    for (QLineEdit* t : {txDepositante, txSucursal, txNombreDep, txNombreSuc}) t->clear();
    for (QWidget* w : std::initializer_list<QWidget*>{txDepositante, txSucursal, etDepositante, etSucursal})
      w->setEnabled(false);
  }
  // The client serves the international and range origins; the custodian, operation and series
  // only the international one; the issuer and instrument every origin but the range one. The
  // currency is not switched, so it can be typed for all four.
  for (QWidget* w : std::initializer_list<QWidget*>{etCliente, txCliente, txNombreCliente}) w->setEnabled(!semanal);
  for (QWidget* w : std::initializer_list<QWidget*>{etCustodio, txCustodio, txNombreCustodio, etOperacion, txOperacion,
                                                    etSerie, txSerie})
    w->setEnabled(internacional);
  for (QWidget* w : std::initializer_list<QWidget*>{etEmisor, txEmisor, txNombreEmisor, etInstrumento, txInstrumento,
                                                    txNombreInstrumento})
    w->setEnabled(!optVencLoc->isChecked());
  for (QWidget* w : std::initializer_list<QWidget*>{lblCustodia, Custodia, Subcustodia}) w->setVisible(semanal);
}

CIINPROVEN_Parametros CIINPROVEN::Parametros() const {
  using O = CIINPROVEN_Parametros::Origen;
  CIINPROVEN_Parametros p;
  p.destino = gDestino;
  // The origins are tried in turn and the summary is what remains, so it is also the answer when
  // none of the first three is marked.
  p.origen = optVencInt->isChecked()      ? O::VencimientoInternacional
             : optVencLoc->isChecked()    ? O::RangosLocal
             : OptVencLocSem->isChecked() ? O::SemanalLocal
                                          : O::ResumenSemanalLocal;
  p.txDesde = txDesde->text().trimmed();
  p.txHasta = txHasta->text().trimmed();
  p.txDepositante = txDepositante->text().trimmed();
  p.txNombreDep = txNombreDep->text().trimmed();
  p.txSucursal = txSucursal->text().trimmed();
  p.txNombreSuc = txNombreSuc->text().trimmed();
  p.txCliente = txCliente->text().trimmed();
  p.txMoneda = txMoneda->text().trimmed();
  p.txCustodio = txCustodio->text().trimmed();
  p.txOperacion = txOperacion->text();
  p.txEmisor = txEmisor->text().trimmed();
  p.txInstrumento = txInstrumento->text().trimmed();
  p.txSerie = txSerie->text().trimmed();
  p.Isin = Isin->text().trimmed();
  p.Custodia = Custodia->text().trimmed();
  p.Subcustodia = Subcustodia->text().trimmed();
  p.opVencimiento = opVencimiento->isChecked();
  p.UsuarioRestringido = UsuarioRestringido;
  return p;
}

void CIINPROVEN::ProceseBoton(const QString& clave) {
  using O = CIINPROVEN_Parametros::Origen;
  // This comes before Parametros, which copies gDestino. When it returns false the click ends with
  // ultimos_ untouched, still holding the parameters of the previous run.
  if (!FijeDestino(clave, "Imprimir", "Visualizar", "Ascii", "Salir")) return;
  ultimos_ = Parametros();
  switch (ultimos_.origen) {
    case O::VencimientoInternacional: ImprimaProyeccionInternacional(ultimos_); break;
    case O::RangosLocal: ImprimaVencimientoRangos(ultimos_); break;
    case O::SemanalLocal: ImprimaVencimientoSemanal(ultimos_); break;
    case O::ResumenSemanalLocal: ImprimaResumenSemanal(ultimos_); break;
  }
}

void CIINPROVEN::AviseAnuncio(const QString& texto) {
  Anuncio->FijeTextoPanel(1, texto);
  // A run works inside the click's handler and does not return to the event loop meanwhile, so a
  // normal update would wait until its end; repaint draws the text at once.
  Anuncio->repaint();
}
