/*
 * Asks for an issuer, an assembly and an event, runs a stored procedure with them and writes the
 * rows as an HTML page or a workbook. The caller builds the dialog, calls Cargue to read the
 * custody place, and may call FijeSuceso to tie it to one event. A toolbar button goes through
 * ProceseBoton to Genere, which reads all the rows before it writes. The event boxes are handled
 * by the SucesoFinanciero functions, which receive them bundled by CajasSuceso.
 */
#include "registry/CIINDESF.h"

#include <QCheckBox>
#include <QDir>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "foundation/ArchivoInforme.h"
#include "foundation/CERUTINA.h"
#include "foundation/CETBAR.h"
#include "foundation/ConVal.h"
#include "foundation/Funciones_Varias.h"
#include "foundation/Funciones_Varias_Archivos.h"
#include "foundation/Funciones_Varias_Textos.h"
#include "foundation/LibroCalculo.h"
#include "foundation/ModUtil_Literales.h"
#include "foundation/ModUtil_PrimeraFila.h"
#include "foundation/ModUtil_Sesion.h"
#include "foundation/ModUtil_Teclas.h"
#include "intl/transfers/RejillaCampos.h"
#include "picklists/ConVal_Escoja.h"
#include "picklists/EtiquetaClic.h"
#include "platform/ui/BarraEstado.h"
#include "platform/ui/BarraHerramientas.h"
#include "platform/ui/EventosFoco.h"
#include "platform/ui/FiltroTeclas.h"
#include "platform/ui/Mensajes.h"
#include "registry/SucesoFinanciero.h"

namespace ciindesf_cpp {

constexpr int kConfirmeSobreescribir = 2;
// Number of columns that LeaFilas takes from each row of the procedure; the document writers
// receive rows of this width.
constexpr int kColumnas = 19;

// An empty box becomes a bare null. Other text passes through a number, which drops leading zeros,
// so 007 gives 7, and text that does not read as a number gives 0.
QString NumeroONulo(const QLineEdit* caja) {
  const QString texto = caja->text().trimmed();
  return texto.isEmpty() ? QStringLiteral("null") : QString::number(texto.toLongLong());
}

// The document's name with the extension of its kind: a name without one takes it after a dot.
QString NombreDocumento(const QString& nombre, const QString& extension) {
  const QString cambiado = Funciones_Varias::CambieExtension(nombre, extension);
  // An empty answer from CambieExtension means that the name had no extension to change: INFORME
  // with html gives INFORME.html.
  return cambiado.isEmpty() ? nombre + QLatin1Char('.') + extension : cambiado;
}

}  // namespace ciindesf_cpp

CIINDESF::CIINDESF(QWidget* padre) : QDialog(padre) {
  setObjectName(QStringLiteral("CIINDESF"));
  setWindowTitle(QStringLiteral("Informe detalle de sucesos financieros accionarios y de fondos de inversión"));
  auto* columna = new QVBoxLayout(this);
  Tbar2 = new plataforma::BarraHerramientas(this);
  Tbar2->setObjectName(QStringLiteral("Tbar2"));
  Tbar2->AgregueBoton(QStringLiteral("html"), QStringLiteral("Generar documento HTML"));
  Tbar2->AgregueBoton(QStringLiteral("excel"), QStringLiteral("Generar documento Excel"));
  Tbar2->AgregueBoton(QStringLiteral("Salir"), QStringLiteral("Salir"));
  columna->addWidget(Tbar2);

  RejillaCampos datos(this, 2);
  // The lambda captures this and not the pointer, so txEmisor is read at the click, when the
  // assignment on this line is long done.
  txEmisor = datos.CajaConClic("txEmisor", "etEmisor", QStringLiteral("Código de emisor"),
                               [this] { ConVal::EscojaEmisorLocal(*txEmisor); }, &etEmisor);
  txNombreEmisor = datos.Caja("txNombreEmisor", QString());
  txNombreEmisor->setReadOnly(true);
  txAsamblea = datos.CajaConClic("txAsamblea", "etAsamblea", QStringLiteral("Número de asamblea"), [this] { EscojaSuceso(); },
                                 &etAsamblea);
  txSuceso = datos.CajaConClic("txSuceso", "etSuceso", QStringLiteral("Número de suceso"), [this] { EscojaSuceso(); },
                               &etSuceso);
  txDescripcionSuceso = datos.Caja("txDescripcionSuceso", QStringLiteral("Nota del suceso"));
  txDescripcionSuceso->setReadOnly(true);
  columna->addWidget(datos.Widget());

  auto* marco = new QGroupBox(QStringLiteral("Documento (HTML o Excel) a generar"), this);
  auto* filas = new QVBoxLayout(marco);
  RejillaCampos documento(marco, 1);
  txNombreArchivo = documento.Caja("txNombreArchivo", QString());
  // The documents folder: the machine has no fixed drive for them.
  txNombreArchivo->setText(QDir(CERUTINA::CarpetaInformes()).filePath(QStringLiteral("CIINDESF.HTML")));
  Command2 = new QPushButton(QStringLiteral("..."), marco);
  Command2->setObjectName(QStringLiteral("Command2"));
  Command2->setToolTip(QStringLiteral("Buscar documento a utilizar"));
  auto* archivo = new QHBoxLayout;
  archivo->addWidget(documento.Widget(), 1);
  archivo->addWidget(Command2);
  filas->addLayout(archivo);
  veAbrir = new QCheckBox(QStringLiteral("Abrir el documento luego de generado"), marco);
  veAbrir->setObjectName(QStringLiteral("veAbrir"));
  filas->addWidget(veAbrir);
  columna->addWidget(marco);
  Aviso = new plataforma::BarraEstado(1, this);
  Aviso->setObjectName(QStringLiteral("Aviso"));
  columna->addWidget(Aviso);

  // CajasSuceso copies this value into each bundle, so it has to be set before an event is chosen,
  // validated or locked.
  emisorPropio_ = SucesoFinanciero::EmisorPropio();
  plataforma::InstaleFiltroTeclas(txEmisor, [](int& tecla) { ModUtil::FiltreTeclaCodigo(tecla); });
  plataforma::InstaleSalida(txEmisor, [this] {
    // A blank issuer is allowed, since Sentencia sends null for it. The name is cleared so that it
    // does not stay beside an empty code.
    if (txEmisor->text().trimmed().isEmpty()) {
      txNombreEmisor->clear();
      return;
    }
    bool encontrado = false;
    ConVal::ValideEmisor(*txEmisor, *txNombreEmisor, true, encontrado);
  });
  connect(Command2, &QPushButton::clicked, this, [this] {
    // DevuelvaExtension needs a variable for the position, which is not used afterwards. The
    // extension it returns starts the file dialog on the current kind of document.
    int posicion = 0;
    Funciones_Varias::EscojaArchivo(
        txNombreArchivo, true, Funciones_Varias::DevuelvaExtension(txNombreArchivo->text(), posicion).toLower(),
        QStringLiteral("Archivo (HTML o excel) a crear"), txNombreArchivo->text(),
        QStringLiteral("Archivos html (*.html, *.htm)|*.html;*.htm|Archivos Excel (*.xlsx)|*.xlsx|Todos los archivos|*.*"),
        ciindesf_cpp::kConfirmeSobreescribir);
  });
  connect(Tbar2, &plataforma::BarraHerramientas::BotonPulsado, this, &CIINDESF::ProceseBoton);
}

void CIINDESF::Cargue() {
  ModUtil::EjecuteSql(
      QStringLiteral("select DescriptorEnum from custodia..INTER_DESCRIPTORES where Category = 10 and DescriptorId = '1'"));
  // The answer is kept because it is needed after the result is cancelled, and column 1 has to be
  // read before that. Without a row, lugarCustodia_ is empty and the box for opening the document
  // starts unticked.
  const bool hay = Funciones_Varias::HayFila();
  lugarCustodia_ = hay ? Funciones_Varias::DevuelvaColumna(1).trimmed() : QString();
  ModUtil::CanceleResultados();
  veAbrir->setChecked(hay);
  if (hay)
    CETBAR::AplaneBarra(Tbar2);
  else
    plataforma::MsgBox(QStringLiteral("Descriptor para nemo de lugar de custodia no existe, favor verifique"));
}

// The texts are set first, so Bloquee receives the boxes with the event already in them.
void CIINDESF::FijeSuceso(const QString& asamblea, const QString& suceso) {
  txAsamblea->setText(asamblea);
  txSuceso->setText(suceso);
  SucesoFinanciero::Bloquee(CajasSuceso());
}

bool CIINDESF::ValideSuceso() { return SucesoFinanciero::Valide(CajasSuceso()); }

void CIINDESF::EscojaSuceso() { SucesoFinanciero::Escoja(CajasSuceso()); }

// The bundle holds pointers to this dialog's own controls, so what the shared functions write
// appears on screen directly. It is cheap and is built anew for each call.
SucesoFinanciero::Cajas CIINDESF::CajasSuceso() const {
  return {txAsamblea, txSuceso, txDescripcionSuceso, etAsamblea, etSuceso, emisorPropio_};
}

// Blank boxes travel as null. Issuer ABC, assembly 12 and no event give a quoted ABC, 12 and null,
// while the event type is fixed as DE.
QString CIINDESF::Sentencia() const {
  const QString emisor = txEmisor->text().trimmed();
  return QStringLiteral("execute custodia..sp_INT_InformeDetSucFin\r\n @nem_emi    =") +
         (emisor.isEmpty() ? QStringLiteral("null") : ModUtil::EncierreEnComillas(emisor)) +
         QStringLiteral("\r\n,@asamblea   =") + ciindesf_cpp::NumeroONulo(txAsamblea) + QStringLiteral("\r\n,@suceso     =") +
         ciindesf_cpp::NumeroONulo(txSuceso) + QStringLiteral("\r\n,@tipo_suceso='DE'");
}

void CIINDESF::ProceseBoton(const QString& boton) {
  const QString clave = boton.trimmed().toLower();
  if (clave == QLatin1String("salir")) {
    close();
  } else if (clave == QLatin1String("html") || clave == QLatin1String("excel")) {
    Genere(clave == QLatin1String("html"));
  }
}

// The name's extension is replaced before anything is read or written.
void CIINDESF::Genere(bool html) {
  Aviso->FijeTextoPanel(1, QStringLiteral("Obteniendo la información para el informe..."));
  const QString nombre =
      ciindesf_cpp::NombreDocumento(txNombreArchivo->text().trimmed(), html ? QStringLiteral("html") : LibroCalculo::kExtension);
  // The box shows the name that will be used: with the HTML button, INFORME.xlsx turns into
  // INFORME.html, even if the query then finds nothing.
  txNombreArchivo->setText(nombre);
  // The rows are all in memory before a document is started, so an empty result ends here without
  // writing one.
  const FilasSucesos filas = ModUtil::LeaFilas(Sentencia(), ciindesf_cpp::kColumnas);
  if (filas.empty()) {
    plataforma::MsgBox(QStringLiteral("No hay datos para el informe"));
    Aviso->FijeTextoPanel(1, QString());
    return;
  }
  // Worked out once and handed to both writers, so the page and the workbook follow the same rule
  // for this user.
  const bool sinNombres = Funciones_Varias::EsBolsaORegulador();
  // The writer captures local variables by reference, so it has to run before Genere returns.
  EscribaDocumento(nombre, veAbrir->isChecked(), [&] {
    if (html) {
      Aviso->FijeTextoPanel(1, QStringLiteral("Generando archivo ") + nombre);
      // Only the page receives the custody place that Cargue read; the workbook is written without
      // it.
      DocumentoSucesos::EscribaHtml(nombre, filas, lugarCustodia_, sinNombres);
    } else {
      Aviso->FijeTextoPanel(1, QStringLiteral("Creando documento ") + nombre);
      DocumentoSucesos::EscribaLibro(nombre, filas, sinNombres);
    }
  });
  Aviso->FijeTextoPanel(1, QString());
}
