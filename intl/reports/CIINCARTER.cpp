/*
 * Builds the parameter screen of the custody report, gives it its defaults and turns a toolbar key
 * into a run. The constructor lays out the boxes and wires them: leaving a box runs its rule, and
 * clicking a label opens a picker that writes into the boxes. Cargue then sets the starting values
 * and may hide keys. ProceseBoton checks the date, sets gDestino and hands GenereInforme the
 * snapshot taken by Parametros, which reads gDestino. The server date read in Cargue travels in
 * that snapshot as the latest cut-off allowed.
 */
#include "intl/reports/CIINCARTER.h"

#include <QCheckBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

#include "foundation/ConVal.h"
#include "foundation/Funciones_Varias_Archivos.h"
#include "foundation/Funciones_Varias_Fechas.h"
#include "picklists/ConVal_Escoja.h"
#include "picklists/EtiquetaClic.h"
#include "platform/ui/BarraHerramientas.h"
#include "platform/ui/Documentos.h"
#include "platform/ui/EventosFoco.h"
#include "platform/ui/Mensajes.h"

CIINCARTER::CIINCARTER(QWidget* padre)
    : MarcoInforme("CIINCARTER", QStringLiteral("Informe de custodia estandarizada"), padre) {
  // These key names are compared as text in ProceseBoton and in the OculteTeclas calls of Cargue,
  // so a key renamed here must be renamed there too.
  CreeBarra({{"imprimir", "Imprimir"},
             {"visualizar", "Visualizar"},
             {"ascii", "Ascii"},
             {"certificacion", "Certificación"},
             {"salir", "Salir"}});

  QFormLayout* formulario = CreeFormulario();
  txFecha = CajaEnMarco(formulario, "Fecha de corte", "txFecha");
  CreeCortePorCliente(formulario, opSi, opNo);
  CreeDepositante(*this, formulario);
  etCliente = Fila(formulario, "Código de cliente", txCliente, "txCliente", &txNombreCliente, "txNombreCliente");
  etMoneda = Fila(formulario, "Código de moneda", txMoneda, "txMoneda", &txNombreMoneda, "txNombreMoneda");
  formulario = CreeFormulario();  // the left column alone does not fit the office screen
  etCustodio = Fila(formulario, "Código de custodio", txCustodio, "txCustodio", &txNombreCustodio, "txNombreCustodio");
  etCuenta = Fila(formulario, "Cuenta de custodio", txCuenta, "txCuenta", &txNomCuenta, "txNomCuenta");
  etEmisor = Fila(formulario, "Ente emisor", txEmisor, "txEmisor", &txNombreEmisor, "txNombreEmisor");
  etInstrumento =
      Fila(formulario, "Instrumento", txInstrumento, "txInstrumento", &txNombreInstrumento, "txNombreInstrumento");
  etSerie = Fila(formulario, "Número de Serie/ISIN", txSerie, "txSerie", &Isin, "Isin");
  etOperacion = Fila(formulario, "Número de operación", txOperacion, "txOperacion");
  // The custodian is sent to the procedure as a number, while the account is quoted as typed, so
  // the account box is left out of this restriction.
  for (QLineEdit* digitos : {txCustodio, txOperacion}) SoloDigitos(digitos);

  const auto secciones = MarcoDeMarcas(formulario, "Secciones a imprimir",
                                       {{"seTodas", "Todas"},
                                        {"se01", "Operaciones disponibles"},
                                        {"se02", "Operaciones vendidas en recompra"},
                                        {"se03", "Operacioness adquiridas en recompra"},
                                        {"se04", "Operaciones pignoradas"}});
  // The positions follow the list above. Secciones() sends se01 to se04 as the digits 1 to 4, so
  // reordering the list alone would make a box select another section than its caption says.
  seTodas = secciones[0], se01 = secciones[1], se02 = secciones[2], se03 = secciones[3], se04 = secciones[4];
  EnlaceTodas(seTodas, {se01, se02, se03, se04});

  frDocumento = MarcoDocumento(formulario, "Documento Excel a generar", CERUTINA::CarpetaInformes() + QStringLiteral("/CERTIFICA.xlsx"),
                               txNombreArchivo, Command2, veAbrir);
  CreeTablero();

  QObject::connect(Tbar2, &plataforma::BarraHerramientas::BotonPulsado, this, &CIINCARTER::ProceseBoton);
  QObject::connect(Command2, &QPushButton::clicked, this, [this] {
    const QString elegido = PidaDocumento();
    if (!elegido.isEmpty()) txNombreArchivo->setText(elegido);
  });
  plataforma::InstaleSalida(txFecha, [this] { ReglaFecha(txFecha); });
  InstaleCliente(etCliente, txDepositante, txSucursal, txCliente, txNombreCliente);
  InstaleMoneda(etMoneda, txMoneda, txNombreMoneda, false);
  plataforma::InstaleSalida(txCustodio, [this] { ReglaCustodio(txCustodio, txNombreCustodio); });
  // The pick runs the same rule as leaving the box, so the name follows the chosen code at once.
  etCustodio->alClic = [this] {
    ConVal::EscojaCustodio(*txCustodio, false);
    ReglaCustodio(txCustodio, txNombreCustodio);
  };
  // Shared by leaving the box and by the picker. The custodian box goes along because an account
  // is looked up under its custodian; the found flag is not used afterwards.
  const auto nombreCuenta = [this] {
    bool encontrado = false;
    if (!txCuenta->text().trimmed().isEmpty())
      ConVal::ValideCuentaCustodio(*txCustodio, *txCuenta, *txNomCuenta, true, encontrado);
  };
  plataforma::InstaleSalida(txCuenta, nombreCuenta);
  etCuenta->alClic = [this, nombreCuenta] {
    ConVal::EscojaCuentaCustodio(*txCustodio, *txCuenta, false);
    nombreCuenta();
  };
  plataforma::InstaleSalida(txEmisor, [this] { ReglaEmisor(txEmisor, txNombreEmisor, Isin, true); });
  plataforma::InstaleSalida(txInstrumento,
                            [this] { ReglaInstrumento(txInstrumento, txNombreInstrumento, Isin, true); });
  plataforma::InstaleSalida(txSerie, [this] {
    if (txSerie->text().trimmed().isEmpty()) Isin->clear();
  });
  plataforma::InstaleSalida(txOperacion, [this] { ReglaOperacion(txOperacion); });
  etEmisor->alClic = [this] { ConVal::EscojaInstrumento(*txEmisor, *txInstrumento); };
  // One picker fills both issuer and instrument, so both labels share it; the handler must already
  // be set on etEmisor when it is assigned here.
  etInstrumento->alClic = etEmisor->alClic;
  etSerie->alClic = [this] {
    ConVal::EscojaEmision(*Isin, *txEmisor, *txInstrumento, *txSerie);
    NombreEmisionElegida();
  };
}

QString CIINCARTER::PidaDocumento() const {
  plataforma::PedidoArchivo pedido;
  pedido.guardar = true;
  pedido.titulo = QStringLiteral("Archivo excel a crear");
  pedido.nombreInicial = txNombreArchivo->text();
  pedido.filtro = QStringLiteral("Archivos Excel (*.xlsx)|*.xlsx|Todos los archivos|*.*");
  int posicion = 0;
  // The default extension comes from the name now in the box, in lower case: "CERTIFICA.XLSX" and
  // "CERTIFICA.xlsx" ask for the same one.
  pedido.extensionDefecto = Funciones_Varias::DevuelvaExtension(pedido.nombreInicial, posicion).toLower();
  pedido.confirmeSobreescribir = true;
  return plataforma::Documentos().EscojaArchivo(pedido);
}

// Refreshes the issuer and instrument names after an issue is picked. Both rules get a null Isin
// here, unlike when those boxes are left, because the picker has just filled the Isin and it must
// stay.
void CIINCARTER::NombreEmisionElegida() {
  ReglaEmisor(txEmisor, txNombreEmisor, nullptr, true);
  ReglaInstrumento(txInstrumento, txNombreInstrumento, nullptr, true);
}

void CIINCARTER::Cargue() {
  opNo->setChecked(true);
  seTodas->setChecked(true);
  veAbrir->setChecked(true);
  // The server's date, not the workstation's clock, is both the proposed cut-off and the limit
  // that GenereInforme tests.
  fechaDelDia_ = FechaDelServidor();
  txFecha->setText(fechaDelDia_);
  // An empty date is taken as no connection: every key but "salir" is hidden. There is no early
  // return, so the restriction below is still applied.
  if (fechaDelDia_.isEmpty()) {
    plataforma::MsgBox(QStringLiteral("No hay conexión con su base de datos"));
    txFecha->setEnabled(false);
    OculteTeclas({"imprimir", "visualizar", "ascii", "certificacion"});
  }
  // A restricted user keeps a fixed depositant and loses the certificate, so the frame with its
  // file name goes too and the window shrinks to what is left.
  if (DecidaRestriccion()) {
    BloqueeDepositante(txDepositante, txSucursal, txNom_dep, txNom_suc, etNem_dep, etNem_suc);
    OculteTeclas({"certificacion"});
    frDocumento->hide();
    adjustSize();
  }
}

CIINCARTER_Parametros CIINCARTER::Parametros() const {
  CIINCARTER_Parametros p;
  p.destino = gDestino;
  p.txFecha = txFecha->text().trimmed();
  p.fechaDelDia = fechaDelDia_;
  // Brings in the depositant and branch that SentenciaInforme sends; no other line here sets them.
  p.Copie(*this);
  p.txCliente = txCliente->text().trimmed();
  p.txMoneda = txMoneda->text().trimmed();
  p.txCustodio = txCustodio->text().trimmed();
  p.txCuenta = txCuenta->text().trimmed();
  p.txEmisor = txEmisor->text().trimmed();
  p.txInstrumento = txInstrumento->text().trimmed();
  p.txSerie = txSerie->text().trimmed();
  p.Isin = Isin->text().trimmed();
  p.txOperacion = txOperacion->text().trimmed();
  p.opSi = opSi->isChecked();
  p.seTodas = seTodas->isChecked();
  p.se01 = se01->isChecked();
  p.se02 = se02->isChecked();
  p.se03 = se03->isChecked();
  p.se04 = se04->isChecked();
  p.txNombreArchivo = txNombreArchivo->text().trimmed();
  p.veAbrir = veAbrir->isChecked();
  p.restringido = restringido_;
  return p;
}

void CIINCARTER::ProceseBoton(const QString& clave) {
  // Leaving comes before the checks, so a wrong date cannot keep the screen open.
  if (clave == QLatin1String("salir")) {
    close();
    return;
  }
  if (!LiquidacionLibre()) return;
  if (!Funciones_Varias::ValideFecha(txFecha, false, true, false, false)) return;
  QString destino = DestinoDeTecla(clave, "imprimir", "visualizar", "ascii");
  if (clave == QLatin1String("certificacion")) destino = QStringLiteral("CERTIFICACION");
  // An unknown key has no destination and stops here, before gDestino and ultimos_ change.
  if (destino.isEmpty()) return;
  gDestino = destino;
  ultimos_ = Parametros();
  // A certificate that failed otherwise than in its save closes the screen.
  if (!GenereInforme(ultimos_) && certificacionFallida_) close();
}
