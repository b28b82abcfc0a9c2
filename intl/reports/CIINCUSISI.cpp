/*
 * Builds the filter screen of the custody-by-ISIN report and hands its toolbar keys to the report
 * engine. The constructor creates the boxes and ties each rule to leaving a box or clicking its
 * label; Cargue then fetches the server's date and sets up the engine, so it has to run before a
 * key is handled. ProceseBoton checks the cut-off date against that stored date, keeps a copy of
 * the boxes in ultimos_ and passes the key on to the engine, which calls the screen back for the
 * query and the printing.
 */
#include "intl/reports/CIINCUSISI.h"

#include <QDate>
#include <QFormLayout>
#include <QLineEdit>
#include <QVBoxLayout>

#include "foundation/ConVal.h"
#include "foundation/Funciones_Varias.h"
#include "foundation/Funciones_Varias_Fechas.h"
#include "foundation/ModUtil_Formatos.h"
#include "picklists/ConVal_Escoja.h"
#include "picklists/EtiquetaClic.h"
#include "platform/ui/BarraEstado.h"
#include "platform/ui/BarraHerramientas.h"
#include "platform/ui/EventosFoco.h"
#include "platform/ui/Mensajes.h"

namespace ciincusisi_cpp {


// Text that is not a full DD/MM/YYYY date gives an invalid QDate rather than an error, which is
// why ProceseBoton tests isValid before comparing.
QDate Fecha(const QString& texto) { return QDate::fromString(texto.trimmed(), QStringLiteral("dd/MM/yyyy")); }

}  // namespace ciincusisi_cpp

CIINCUSISI::CIINCUSISI(QWidget* padre)
    : MarcoInforme("CIINCUSISI", QStringLiteral("Informe de custodia internacional a nivel de ISIN"), padre) {
  CreeBarra({{"Imprimir", "Imprimir"},
             {"Visualizar", "Visualizar el informe"},
             {"Ascii", "Generar archivo texto"},
             {"Salir", "Salir"}});
  QFormLayout* formulario = CreeFormulario();
  txFecha = CajaEnMarco(formulario, "Fecha de corte", "txFecha");
  CreeDepositante(*this, formulario);
  etCliente = Fila(formulario, "Código de cliente", txCliente, "txCliente", &txNombreCliente, "txNombreCliente");
  etMoneda = Fila(formulario, "Código de moneda", txMoneda, "txMoneda", &txNombreMoneda, "txNombreMoneda");
  etCustodio = Fila(formulario, "Código de custodio", txCustodio, "txCustodio", &txNombreCustodio, "txNombreCustodio");
  etEmisor = Fila(formulario, "Ente emisor", txEmisor, "txEmisor", &txNombreEmisor, "txNombreEmisor");
  etInstrumento =
      Fila(formulario, "Instrumento", txInstrumento, "txInstrumento", &txNombreInstrumento, "txNombreInstrumento");
  etSerie = Fila(formulario, "Número de Serie/ISIN", txSerie, "txSerie");
  // A box the user neither sees nor edits: the emission lists installed at the end of the
  // constructor receive it together with the series, and Parametros reads it like the others.
  Isin = Caja("Isin");
  Isin->hide();
  Isin->setEnabled(false);
  Fila(formulario, "Número de operación", txOperacion, "txOperacion");
  for (QLineEdit* digitos : {txCustodio, txOperacion}) SoloDigitos(digitos);
  Tablero = new plataforma::BarraEstado(1, this);
  Tablero->setObjectName(QStringLiteral("Tablero"));
  columna_->addWidget(Tablero);

  QObject::connect(Tbar2, &plataforma::BarraHerramientas::BotonPulsado, this, &CIINCUSISI::ProceseBoton);
  plataforma::InstaleSalida(txFecha, [this] { ReglaFecha(txFecha); });
  plataforma::InstaleSalida(txCliente, [this] {
    // With no client code the old name is wiped and the rule is skipped, so no name stays beside
    // an empty code.
    if (txCliente->text().trimmed().isEmpty()) {
      txNombreCliente->clear();
      return;
    }
    ReglaCliente(txDepositante, txSucursal, txCliente, txNombreCliente);
  });
  etCliente->alClic = [this] {
    ConVal::EscojaCuentaDepositante(*txDepositante, *txSucursal, *txCliente, false, true);
    // Runs the rule again after the list closes, so that the name shown belongs to the code now in
    // the box.
    ReglaCliente(txDepositante, txSucursal, txCliente, txNombreCliente);
  };
  InstaleMoneda(etMoneda, txMoneda, txNombreMoneda, false);
  plataforma::InstaleSalida(txCustodio, [this] { ReglaCustodio(txCustodio, txNombreCustodio); });
  etCustodio->alClic = [this] {
    ConVal::EscojaCustodio(*txCustodio, false);
    ReglaCustodio(txCustodio, txNombreCustodio);
  };
  // An empty issuer or instrument leaves its name as it was.
  const auto nombre = [](QLineEdit* codigo, QLineEdit* nombreCodigo, bool emisor) {
    if (codigo->text().trimmed().isEmpty()) return;
    emisor ? ReglaEmisor(codigo, nombreCodigo, nullptr, true) : ReglaInstrumento(codigo, nombreCodigo, nullptr, true);
  };
  plataforma::InstaleSalida(txEmisor, [this, nombre] { nombre(txEmisor, txNombreEmisor, true); });
  plataforma::InstaleSalida(txInstrumento, [this, nombre] { nombre(txInstrumento, txNombreInstrumento, false); });
  plataforma::InstaleSalida(txSerie, [this] {
    // The hidden Isin goes with the series: left behind, it would still be gathered by Parametros
    // after the user had emptied the visible box.
    if (txSerie->text().trimmed().isEmpty()) Isin->clear();
  });
  plataforma::InstaleSalida(txOperacion, [this] { ReglaOperacion(txOperacion); });
  InstaleListasEmision(etEmisor, etInstrumento, etSerie, txEmisor, txInstrumento, txSerie, Isin);
}

void CIINCUSISI::Cargue() {
  fechaDelDia_ = FechaDelServidor();
  txFecha->setText(fechaDelDia_);
  // Without the server's date there is nothing to check the cut-off against, so the date box is
  // disabled and the output keys are hidden. Loading still goes on to the restriction and the
  // engine, and Salir stays available.
  if (fechaDelDia_.isEmpty()) {
    plataforma::MsgBox(QStringLiteral("No hay conexión con su base de datos"));
    txFecha->setEnabled(false);
    OculteTeclas({"Imprimir", "Visualizar", "Ascii"});
  }
  if (DecidaRestriccion())
    BloqueeDepositante(txDepositante, txSucursal, txNom_dep, txNom_suc, etNem_dep, etNem_suc);
  // The engine gets its toolbar, status bar and page measures, and this screen as the form it
  // calls back. InicioClase comes last, once these fields are set.
  informe.BarraMenu = Tbar2;
  informe.BarraEstado = Tablero;
  informe.forma = this;
  informe.CantidadColumnas = 133;
  informe.LineasPorPagina = 90;
  informe.Sangria = 0;
  informe.InformeTradicional = true;
  informe.InicioClase();
}

CIINCUSISI_Parametros CIINCUSISI::Parametros() const {
  // Leaves destino unset, since the boxes do not tell it; ProceseBoton fills it in from the key
  // afterwards.
  CIINCUSISI_Parametros p;
  p.Copie(*this);
  p.txFecha = txFecha->text().trimmed();
  p.fechaDelDia = fechaDelDia_;
  p.txCliente = txCliente->text().trimmed();
  p.txMoneda = txMoneda->text().trimmed();
  p.txCustodio = txCustodio->text().trimmed();
  p.txEmisor = txEmisor->text().trimmed();
  p.txInstrumento = txInstrumento->text().trimmed();
  p.txSerie = txSerie->text().trimmed();
  p.Isin = Isin->text().trimmed();
  p.txOperacion = txOperacion->text().trimmed();
  p.restringido = restringido_;
  return p;
}

// "Salir" closes whatever the boxes hold. For the other keys the cut-off date is checked first;
// a date after the day's runs nothing. Until the report's rows are read by a run the output keys
// only gather what that run will need.
void CIINCUSISI::ProceseBoton(const QString& boton) {
  // Lowered once here, so the comparisons below and the engine all see the same spelling of the
  // key.
  const QString clave = boton.toLower();
  if (clave == QLatin1String("salir")) {
    informe.OpcionMenu(clave);
    return;
  }
  ReglaFecha(txFecha);
  const QDate corte = ciincusisi_cpp::Fecha(txFecha->text());
  const QDate hoy = ciincusisi_cpp::Fecha(fechaDelDia_);
  // Compares real dates, not text, and needs both to be valid. A cut-off on the server's own day
  // passes; one day later it is refused.
  if (corte.isValid() && hoy.isValid() && corte > hoy) {
    plataforma::MsgBox(QStringLiteral("La fecha de corte no puede ser superior a la fecha del sistema ") + fechaDelDia_);
    return;
  }
  const QString destino = DestinoDeTecla(clave, "imprimir", "visualizar", "ascii");
  // A key without a destination ends here, before ultimos_ is touched, so the parameters of the
  // last output key stay as they were.
  if (destino.isEmpty()) return;
  ultimos_ = Parametros();
  ultimos_.destino = destino;
  informe.OpcionMenu(clave);
}
