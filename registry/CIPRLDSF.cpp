/*
 * Asks for a text file and a financial event, and hands both back through holder objects set by
 * the caller. Work on the event boxes is passed to SucesoFinanciero with the bundle that
 * CajasSuceso builds. The toolbar leads to ProceseBoton, which picks a file, cancels, or checks
 * the event and then the file before filling the holders and closing. Holders must be set before a
 * button is pressed; a null one is skipped. The file is only opened as a test, and its contents
 * are not read here.
 */
#include "registry/CIPRLDSF.h"

#include <QDir>
#include <QFile>
#include <QGroupBox>
#include <QLineEdit>
#include <QVBoxLayout>

#include "foundation/CERUTINA.h"
#include "foundation/ObjetoGeneral.h"
#include "intl/transfers/RejillaCampos.h"
#include "picklists/ConVal_Escoja.h"
#include "picklists/EtiquetaClic.h"
#include "platform/ui/BarraHerramientas.h"
#include "platform/ui/Documentos.h"
#include "platform/ui/Mensajes.h"
#include "registry/SucesoFinanciero.h"

CIPRLDSF::CIPRLDSF(QWidget* padre) : QDialog(padre) {
  setObjectName(QStringLiteral("CIPRLDSF"));
  setWindowTitle(QStringLiteral("Importación detalle de sucesos financieros"));
  auto* columna = new QVBoxLayout(this);
  Tbar2 = new plataforma::BarraHerramientas(this);
  Tbar2->setObjectName(QStringLiteral("Tbar2"));
  Tbar2->AgregueBoton(QStringLiteral("aceptar"), QStringLiteral("Aceptar los datos"));
  Tbar2->AgregueBoton(QStringLiteral("buscar"), QStringLiteral("Buscar archivo de lectura"));
  Tbar2->AgregueBoton(QStringLiteral("terminar"), QStringLiteral("Cancelar la escogencia"));
  columna->addWidget(Tbar2);
  auto* marco = new QGroupBox(QStringLiteral("Nombre del archivo con los datos a importar"), this);
  RejillaCampos archivo(marco, 1);
  txNombreArchivo = archivo.Caja("txNombreArchivo", QString());
  // A full path in the reports folder is proposed, so the dialog can be accepted without browsing.
  txNombreArchivo->setText(QDir(CERUTINA::CarpetaInformes()).filePath(QStringLiteral("CIMADESF.TXT")));
  (new QVBoxLayout(marco))->addWidget(archivo.Widget());
  columna->addWidget(marco);
  RejillaCampos suceso(this, 1);
  // The label comes back through the last argument, because CajasSuceso needs it beside its box.
  // Both labels open the same choice, which fills in the event as a whole.
  txAsamblea = suceso.CajaConClic("txAsamblea", "etAsamblea", QStringLiteral("Número de asamblea"), [this] { EscojaSuceso(); },
                                  &etAsamblea);
  txSuceso = suceso.CajaConClic("txSuceso", "etSuceso", QStringLiteral("Número de suceso"), [this] { EscojaSuceso(); },
                                &etSuceso);
  txDescripcionSuceso = suceso.Caja("txDescripcionSuceso", QStringLiteral("Nota del suceso"));
  txDescripcionSuceso->setReadOnly(true);
  columna->addWidget(suceso.Widget());
  // Read once here and handed over with the boxes at every later call.
  emisorPropio_ = SucesoFinanciero::EmisorPropio();
  connect(Tbar2, &plataforma::BarraHerramientas::BotonPulsado, this, &CIPRLDSF::ProceseBoton);
}

void CIPRLDSF::FijeSuceso() { SucesoFinanciero::Bloquee(CajasSuceso()); }

bool CIPRLDSF::ValideSuceso() { return SucesoFinanciero::Valide(CajasSuceso()); }

void CIPRLDSF::EscojaSuceso() { SucesoFinanciero::Escoja(CajasSuceso()); }

// The values are matched to the members of Cajas by position. Several share a type, so swapping
// two boxes or two labels would still compile.
SucesoFinanciero::Cajas CIPRLDSF::CajasSuceso() const {
  return {txAsamblea, txSuceso, txDescripcionSuceso, etAsamblea, etSuceso, emisorPropio_};
}

void CIPRLDSF::BusqueArchivo() {
  plataforma::PedidoArchivo pedido;
  pedido.titulo = QStringLiteral("Archivo que contiene los datos a importar");
  pedido.nombreInicial = QStringLiteral("CIMADESF.TXT");
  pedido.extensionDefecto = QStringLiteral("txt");
  pedido.filtro = QStringLiteral("Archivos texto (*.txt)|*.txt");
  const QString elegido = plataforma::Documentos().EscojaArchivo(pedido);
  // An empty answer means nothing was chosen, and the name already in the box stays.
  if (!elegido.isEmpty()) txNombreArchivo->setText(elegido);
}

// An empty name fails to open and is refused. The QFile closes itself on return, so the file is
// not held open for whoever imports it.
bool CIPRLDSF::ValideArchivo() {
  QFile archivo(txNombreArchivo->text().trimmed());
  if (archivo.open(QIODevice::ReadOnly)) return true;
  plataforma::MsgBox(QStringLiteral("Archivo ") + txNombreArchivo->text().trimmed() + QStringLiteral(" no existe"));
  return false;
}

void CIPRLDSF::ProceseBoton(const QString& boton) {
  const QString clave = boton.trimmed().toLower();
  if (clave == QLatin1String("buscar")) return BusqueArchivo();
  if (clave == QLatin1String("terminar")) {
    // Cancelling writes just the indicator; the other three holders keep what they had.
    if (IndicadorAceptado) IndicadorAceptado->Text = QStringLiteral("NO");
    reject();
    return;
  }
  // The order of the tests matters: an unknown key ends before any validation, and the file is not
  // tried while the event is refused. A failed check leaves the dialog open and the holders
  // untouched.
  if (clave != QLatin1String("aceptar") || !ValideSuceso() || !ValideArchivo()) return;
  if (IndicadorAceptado) IndicadorAceptado->Text = QStringLiteral("SI");
  if (NombreArchivo) NombreArchivo->Text = txNombreArchivo->text().trimmed();
  if (Asamblea) Asamblea->Text = txAsamblea->text().trimmed();
  if (Suceso) Suceso->Text = txSuceso->text().trimmed();
  accept();
}
