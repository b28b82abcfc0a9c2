/*
 * Builds the filter screen of the custody movements report and starts its runs. Abra creates the
 * window and keeps it only if Cargue gets the server's date, which fills both ends of the period
 * and sets the limit for the last date. Rules tied to leaving a box or clicking its label keep
 * codes and names together. ProceseBoton turns a key into the shared gDestino, copies the boxes
 * into ultimos_ and passes that copy to GenereInforme; the destination has to be set first,
 * because Parametros reads it from the global.
 */
#include "intl/reports/CIINMOVCUS.h"

#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QRadioButton>

#include "foundation/ConVal.h"
#include "foundation/Funciones_Varias.h"
#include "foundation/Funciones_Varias_Fechas.h"
#include "foundation/ModUtil_Sesion.h"
#include "picklists/ConVal_Escoja.h"
#include "picklists/EtiquetaClic.h"
#include "platform/ui/BarraHerramientas.h"
#include "platform/ui/EventosFoco.h"
#include "platform/ui/Mensajes.h"

CIINMOVCUS::CIINMOVCUS(QWidget* padre)
    : MarcoInforme("CIINMOVCUS", QStringLiteral("Informe de movimientos en la custodia"), padre) {
  CreeBarra({{"Imprimir", "Imprimir"},
             {"Visualizar", "Visualizar"},
             {"Ascii", "Ascii"},
             {"xml", "Generar XML"},
             {"Salir", "Salir"}});

  QFormLayout* formulario = CreeFormulario();
  const auto custodia = MarcoDeOpciones(formulario, "Custodia", {{"optInter", "Internacional"}, {"optLoc", "Local"}});
  // The buttons come back in the order in which they were listed, so swapping the two entries
  // above would swap international and local custody.
  optInter = custodia[0];
  optLoc = custodia[1];
  Fila(formulario, "Desde el", txDesde, "txDesde");
  Fila(formulario, "Hasta el", txHasta, "txHasta");
  CreeDepositante(*this, formulario);
  etCliente = Fila(formulario, "Código de cliente", txCliente, "txCliente", &txNombreCliente, "txNombreCliente");
  etMoneda = Fila(formulario, "Código de moneda", txMoneda, "txMoneda", &txNombreMoneda, "txNombreMoneda");
  formulario = CreeFormulario();  // in one column the boxes do not fit the office screen
  etCustodio = Fila(formulario, "Código de custodio", txCustodio, "txCustodio", &txNombreCustodio, "txNombreCustodio");
  etEmisor = Fila(formulario, "Código de emisor", txEmisor, "txEmisor", &txNombreEmisor, "txNombreEmisor");
  etInstrumento =
      Fila(formulario, "Código de instrumento", txInstrumento, "txInstrumento", &txNombreInstrumento, "txNombreInstrumento");
  etIsin = Fila(formulario, "Serie/Isin", txIsin, "txIsin", &txCodIsi, "txCodIsi");
  Fila(formulario, "Núm. de operación", txOperacion, "txOperacion");
  Fila(formulario, "Operación de venta", txVenta, "txVenta");
  for (QLineEdit* digitos : {txCustodio, txOperacion, txVenta}) SoloDigitos(digitos);

  CreeTablero();
  QObject::connect(Tbar2, &plataforma::BarraHerramientas::BotonPulsado, this, &CIINMOVCUS::ProceseBoton);
  plataforma::InstaleSalida(txDesde, [this] { ReglaFecha(txDesde); });
  // The date rule runs first and ReviseHasta then works on the text it leaves in the box.
  plataforma::InstaleSalida(txHasta, [this] {
    ReglaFecha(txHasta);
    ReviseHasta();
  });
  plataforma::InstaleSalida(txCliente, [this] {
    // The call requires this result, but nothing here depends on it; what matters is the name box
    // that is passed along.
    bool encontrado = false;
    ConVal::ValideCuentaCliente(*txDepositante, *txSucursal, *txCliente, *txNombreCliente, true, encontrado);
  });
  etCliente->alClic = [this] {
    ConVal::EscojaCuentaDepositante(*txDepositante, *txSucursal, *txCliente, false, true);
    bool encontrado = false;
    ConVal::ValideCuentaCliente(*txDepositante, *txSucursal, *txCliente, *txNombreCliente, true, encontrado);
  };
  InstaleMoneda(etMoneda, txMoneda, txNombreMoneda, false);
  plataforma::InstaleSalida(txCustodio, [this] { ReglaCustodio(txCustodio, txNombreCustodio); });
  etCustodio->alClic = [this] {
    ConVal::EscojaCustodio(*txCustodio, false);
    ReglaCustodio(txCustodio, txNombreCustodio);
  };
  plataforma::InstaleSalida(txEmisor, [this] { ReglaEmisor(txEmisor, txNombreEmisor, txCodIsi, false); });
  plataforma::InstaleSalida(txInstrumento,
                            [this] { ReglaInstrumento(txInstrumento, txNombreInstrumento, txCodIsi, false); });
  // An emptied series takes its txCodIsi with it, so that Parametros does not gather a code for an
  // emission no longer shown. Text made of blanks counts as empty and is wiped too.
  plataforma::InstaleSalida(txIsin, [this] {
    if (!txIsin->text().trimmed().isEmpty()) return;
    txIsin->clear();
    txCodIsi->clear();
  });
  // The box is captured by value: the loop variable is gone by the time the handler runs, while
  // the pointer still leads to the box.
  for (QLineEdit* numero : {txOperacion, txVenta}) plataforma::InstaleSalida(numero, [numero] { ReglaOperacion(numero); });
  etEmisor->alClic = [this] {
    ConVal::EscojaEmisorLocal(*txEmisor);
    ReglaEmisor(txEmisor, txNombreEmisor, txCodIsi, false);
  };
  etInstrumento->alClic = [this] {
    ConVal::EscojaInstrumentoLocal(*txInstrumento);
    ReglaInstrumento(txInstrumento, txNombreInstrumento, txCodIsi, false);
  };
  etIsin->alClic = [this] {
    // The list receives the emission, issuer, instrument and series boxes together. The two rules
    // that follow get a null in place of txCodIsi, unlike when the issuer or instrument box is
    // left, so they cannot reach the emission just chosen.
    ConVal::EscojaEmision(*txCodIsi, *txEmisor, *txInstrumento, *txIsin);
    ReglaEmisor(txEmisor, txNombreEmisor, nullptr, false);
    ReglaInstrumento(txInstrumento, txNombreInstrumento, nullptr, false);
  };
}

// The window deletes itself on closing, so a caller must not delete it afterwards nor use the
// pointer once it is closed. When loading fails it has not been shown or closed, and it is deleted
// here by hand.
CIINMOVCUS* CIINMOVCUS::Abra(QWidget* padre) {
  auto* forma = new CIINMOVCUS(padre);
  forma->setAttribute(Qt::WA_DeleteOnClose);
  if (!forma->Cargue()) {
    delete forma;
    return nullptr;
  }
  return forma;
}

bool CIINMOVCUS::Cargue() {
  // Asks for the same day in two forms: style 103 is DD/MM/YYYY, for the boxes, and style 112 is
  // YYYYMMDD, kept in hoy_ because it sorts as text.
  ModUtil::EjecuteSql(QStringLiteral("select convert(char(10),getdate(),103), convert(char(8),getdate(),112)"));
  const bool hay = Funciones_Varias::HayFila();
  if (hay) {
    txDesde->setText(Funciones_Varias::DevuelvaColumna(1).trimmed());
    // The period starts out as a single day, the server's own.
    txHasta->setText(txDesde->text());
    hoy_ = Funciones_Varias::DevuelvaColumna(2).trimmed();
  }
  // The pending results are released on both outcomes, before a message box can hold up the
  // function.
  ModUtil::CanceleResultados();
  if (!hay) {
    plataforma::MsgBox(QStringLiteral("No hay comunicación con el servidor"));
    return false;
  }
  if (DecidaRestriccion())
    BloqueeDepositante(txDepositante, txSucursal, txNom_dep, txNom_suc, etNem_dep, etNem_suc);
  return true;
}

// A last date after the day's: the first date instead, and the focus back to it.
void CIINMOVCUS::ReviseHasta() {
  const QString hasta = Funciones_Varias::ConviertaFechaSql(txHasta->text());
  // The comparison is between texts, which follows the calendar only with year, month and day in
  // that order, as in hoy_. The current day itself is accepted, and an empty value on either side
  // skips the check.
  if (hasta.isEmpty() || hoy_.isEmpty() || hasta <= hoy_) return;
  plataforma::MsgBox(QStringLiteral("La fecha hasta no puede ser mayor a hoy, favor verifique"),
                     plataforma::vbInformation);
  txHasta->setText(txDesde->text());
  txHasta->setFocus();
}

CIINMOVCUS_Parametros CIINMOVCUS::Parametros() const {
  CIINMOVCUS_Parametros p;
  // Taken from the global and not from a box, so the copy is right only after ProceseBoton has set
  // gDestino for the key.
  p.destino = gDestino;
  p.optInter = optInter->isChecked();
  p.txDesde = txDesde->text().trimmed();
  p.txHasta = txHasta->text().trimmed();
  p.hoy = hoy_;
  p.Copie(*this);
  p.txCliente = txCliente->text().trimmed();
  p.txMoneda = txMoneda->text().trimmed();
  p.txCustodio = txCustodio->text().trimmed();
  p.txEmisor = txEmisor->text().trimmed();
  p.txInstrumento = txInstrumento->text().trimmed();
  p.txIsin = txIsin->text().trimmed();
  p.txCodIsi = txCodIsi->text().trimmed();
  p.txOperacion = txOperacion->text().trimmed();
  p.txVenta = txVenta->text().trimmed();
  p.restringido = restringido_;
  return p;
}

// Keys are matched here with their exact capitals. A key that is not recognised, or an XML request
// that is refused, returns before the copy is taken and leaves gDestino and ultimos_ unchanged.
void CIINMOVCUS::ProceseBoton(const QString& clave) {
  const QString destino = DestinoDeTecla(clave, "Imprimir", "Visualizar", "Ascii");
  if (!destino.isEmpty()) {
    gDestino = destino;
  } else if (clave == QLatin1String("xml")) {
    // Month and year: characters 4 to 10 of DD/MM/YYYY.
    if (txDesde->text().trimmed().mid(3) != txHasta->text().trimmed().mid(3)) {
      plataforma::MsgBox(QStringLiteral("Los movimientos solo pueden ser de un mismo mes. Por favor verifique las "
                                        "fechas digitadas."),
                         plataforma::vbInformation);
      return;
    }
    gDestino = QStringLiteral("XML");
  } else if (clave == QLatin1String("Salir")) {
    close();
    return;
  } else {
    return;
  }
  // The run works from this copy and not from the boxes, and UltimosParametros gives back the same
  // values afterwards.
  ultimos_ = Parametros();
  GenereInforme(ultimos_);
}
