/*
 * Collects a filter, turns it into one stored-procedure call and writes the rows it returns as an
 * HTML page or a workbook. The constructor builds the boxes first, then reads the caller's company
 * type and profile to decide whether the depositant can be chosen, and connects the button events
 * last. A toolbar press goes through ProceseBoton to Genere, which takes the statement from
 * Sentencia, reads the rows and hands them to the writer for the chosen format. The helpers at the
 * top turn box text into SQL literals.
 */
#include "intl/transfers/CIINTRDI.h"

#include <QCheckBox>
#include <QDir>
#include <QFormLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

#include "foundation/ArchivoInforme.h"
#include "foundation/CERUTINA.h"
#include "foundation/CETBAR.h"
#include "foundation/ConVal.h"
#include "foundation/Funciones_Varias.h"
#include "foundation/Funciones_Varias_Archivos.h"
#include "foundation/Funciones_Varias_Campos.h"
#include "foundation/Funciones_Varias_Controles.h"
#include "foundation/Funciones_Varias_Fechas.h"
#include "foundation/Funciones_Varias_Literales.h"
#include "foundation/Funciones_Varias_Nombres.h"
#include "foundation/ModUtil_Literales.h"
#include "foundation/ModUtil_Parametros.h"
#include "foundation/ModUtil_PrimeraFila.h"
#include "foundation/ModUtil_Sesion.h"
#include "foundation/ModUtil_Teclas.h"
#include "picklists/EtiquetaClic.h"
#include "picklists/FiltroDepositante.h"
#include "platform/ui/BarraEstado.h"
#include "platform/ui/BarraHerramientas.h"
#include "platform/ui/CajaMascara.h"
#include "platform/ui/EventosFoco.h"
#include "platform/ui/FiltroTeclas.h"
#include "platform/ui/Mensajes.h"

namespace ciintrdi_cpp {

constexpr int kConfirmeSobreescribir = 2;

QString TextoONulo(const QLineEdit* caja) {
  // Empty text becomes the bare word null, without quotes, so the procedure receives SQL NULL and
  // not a four-letter string; other text goes out trimmed and quoted.
  const QString texto = caja->text().trimmed();
  return texto.isEmpty() ? QStringLiteral("null") : ModUtil::EncierreEnComillas(texto);
}

QString NumeroONulo(const QLineEdit* caja) { return Funciones_Varias::ConviertaLiteral(caja->text().trimmed(), false); }

// A date as quoted YYYYMMDD; null when empty or not a date.
QString FechaONula(const QLineEdit* caja) {
  QString fecha = Funciones_Varias::TextoControl(caja).trimmed();
  // Text that NormaliceFecha rejects goes out as null just like an empty box, so the statement
  // doesn't show that a date was dropped. An accepted 31/12/2020 becomes '20201231'.
  if (fecha.isEmpty() || !Funciones_Varias::NormaliceFecha(fecha, false)) return QStringLiteral("null");
  return QLatin1Char('\'') + Funciones_Varias::ConviertaFechaSql(fecha) + QLatin1Char('\'');
}

}  // namespace ciintrdi_cpp

CIINTRDI::CIINTRDI(QWidget* padre) : QWidget(padre, Qt::Window) {
  setObjectName(QStringLiteral("CIINTRDI"));
  setWindowTitle(QStringLiteral("Informe detalle de traspaso directo"));
  auto* columna = new QVBoxLayout(this);
  Tbar2 = new plataforma::BarraHerramientas(this);
  Tbar2->setObjectName(QStringLiteral("Tbar2"));
  Tbar2->AgregueBoton(QStringLiteral("html"), QStringLiteral("Generar documento HTML"));
  Tbar2->AgregueBoton(QStringLiteral("excel"), QStringLiteral("Generar documento Excel"));
  Tbar2->AgregueBoton(QStringLiteral("Salir"), QStringLiteral("Salir"));
  columna->addWidget(Tbar2);
  auto* formulario = new QFormLayout;
  columna->addLayout(formulario);
  opCualquiera = new QRadioButton(QStringLiteral("Cualquiera"), this);
  opEntrega = new QRadioButton(QStringLiteral("Entrega"), this);
  opRecibe = new QRadioButton(QStringLiteral("Recibe"), this);
  auto* posicion = new QHBoxLayout;
  // The three buttons have this window as parent, and Qt makes sibling radio buttons exclusive, so
  // checking one clears the others.
  for (QRadioButton* op : {opCualquiera, opEntrega, opRecibe}) posicion->addWidget(op);
  formulario->addRow(QStringLiteral("Posición en el traspaso"), posicion);
  CreeFiltroDepositante(this, formulario, [this](const char* nombre) { return Caja(nombre); }, [this] { return todos_; },
                        false);
  txFechaDesde = CajaFecha("txFechaDesde");
  txFechaHasta = CajaFecha("txFechaHasta");
  txNumeroDesde = Caja("txNumeroDesde");
  txNumeroHasta = Caja("txNumeroHasta");
  formulario->addRow(QStringLiteral("Fechas: desde el"), txFechaDesde);
  formulario->addRow(QStringLiteral("Hasta el"), txFechaHasta);
  formulario->addRow(QStringLiteral("Números: desde el"), txNumeroDesde);
  formulario->addRow(QStringLiteral("Hasta el"), txNumeroHasta);
  txNombreArchivo = Caja("txNombreArchivo");
  // The documents folder: the machine has no fixed drive for them.
  txNombreArchivo->setText(QDir(CERUTINA::CarpetaInformes()).filePath(QStringLiteral("CIINTRDI.HTML")));
  Command2 = new QPushButton(QStringLiteral("..."), this);
  Command2->setToolTip(QStringLiteral("Buscar documento a utilizar"));
  auto* archivo = new QHBoxLayout;
  archivo->addWidget(txNombreArchivo, 1);
  archivo->addWidget(Command2);
  formulario->addRow(QStringLiteral("Documento (HTML o Excel) a generar"), archivo);
  veAbrir = new QCheckBox(QStringLiteral("Abrir el documento luego de generado"), this);
  columna->addWidget(veAbrir);
  Aviso = new plataforma::BarraEstado(1, this);
  columna->addWidget(Aviso);

  opCualquiera->setChecked(true);
  veAbrir->setChecked(true);
  tipoEmpresa_ = ModUtil::DevuelvaParametro("-i");
  const QString perfil = Funciones_Varias::ConsultePerfil(ModUtil::DevuelvaParametro("-u"), QStringLiteral("VORTA"));
  // Either condition is enough: the COSUG profile, or a company of type BOLSA.
  todos_ = perfil == QLatin1String("COSUG") || tipoEmpresa_ == QLatin1String("BOLSA");
  if (!todos_) {
    txDepositante->setText(ModUtil::DevuelvaParametro("-t"));
    txSucursal->setText(ModUtil::DevuelvaParametro("-e"));
    bool encontrado = false;
    // Called for the names that go with the fixed codes; encontrado isn't looked at. Disabling the
    // boxes stops edits, but Sentencia still reads their text, so the caller's own code and branch
    // go into the statement.
    ConVal::ValideDepositante(*txDepositante, *txSucursal, *txNom_dep, *txNom_suc, true, 0, encontrado);
    txDepositante->setEnabled(false);
    txSucursal->setEnabled(false);
  }
  CETBAR::AplaneBarra(Tbar2);

  for (QLineEdit* fecha : {txFechaDesde, txFechaHasta})
    plataforma::InstaleSalida(fecha, [fecha] { Funciones_Varias::ValideFecha(fecha, true, true, false, true); });
  connect(Command2, &QPushButton::clicked, this, [this] {
    int posicion = 0;
    Funciones_Varias::EscojaArchivo(
        txNombreArchivo, true, QStringLiteral(".") + Funciones_Varias::DevuelvaExtension(txNombreArchivo->text(), posicion),
        QStringLiteral("Archivo (HTML o excel) a crear"), txNombreArchivo->text(),
        QStringLiteral("Archivos html (*.html, *.htm)|*.html;*.htm|Archivos Excel (*.xlsx)|*.xlsx|Todos los archivos|*.*"),
        ciintrdi_cpp::kConfirmeSobreescribir);
  });
  connect(Tbar2, &plataforma::BarraHerramientas::BotonPulsado, this, &CIINTRDI::ProceseBoton);
}

QLineEdit* CIINTRDI::Caja(const char* nombre) { return Prepare(new QLineEdit(this), nombre); }

// A date box: masked, so only digits go in and the slashes stay in place.
QLineEdit* CIINTRDI::CajaFecha(const char* nombre) {
  auto* caja = new plataforma::CajaMascara(this);
  caja->FijeMascara(QStringLiteral("##/##/####"));
  return Prepare(caja, nombre);
}

// Shared by plain and date boxes, so both select their text on entry and pass their keys to
// AvanceConEnter. The lambdas hold the box pointer itself and need no member to be assigned yet.
QLineEdit* CIINTRDI::Prepare(QLineEdit* caja, const char* nombre) {
  caja->setObjectName(QString::fromLatin1(nombre));
  plataforma::InstaleEntrada(caja, [caja] { Funciones_Varias::SeleccioneTexto(caja); });
  plataforma::InstaleFiltroTeclas(caja, [caja](int& tecla) { Funciones_Varias::AvanceConEnter(caja, tecla); });
  return caja;
}

// Reads the boxes as they stand, disabled ones included. Entrega gives @posicion 2, Recibe 3, and
// anything else falls through to 1. With depositant ABC, no branch and Entrega checked, @nem_dep
// is ABC in quotes, @nem_suc is null and @posicion is 2.
QString CIINTRDI::Sentencia() const {
  const QString lado = opEntrega->isChecked() ? QStringLiteral("2") : opRecibe->isChecked() ? QStringLiteral("3")
                                                                                            : QStringLiteral("1");
  return QStringLiteral("execute custodia..sp_INT_InformeTraDir\r\n @nem_dep     =") + ciintrdi_cpp::TextoONulo(txDepositante) +
         QStringLiteral("\r\n,@nem_suc     =") + ciintrdi_cpp::TextoONulo(txSucursal) + QStringLiteral("\r\n,@numero_desde=") +
         ciintrdi_cpp::NumeroONulo(txNumeroDesde) + QStringLiteral("\r\n,@numero_hasta=") + ciintrdi_cpp::NumeroONulo(txNumeroHasta) +
         QStringLiteral("\r\n,@fecha_desde =") + ciintrdi_cpp::FechaONula(txFechaDesde) + QStringLiteral("\r\n,@fecha_hasta =") +
         ciintrdi_cpp::FechaONula(txFechaHasta) + QStringLiteral("\r\n,@posicion    =") + lado;
}

void CIINTRDI::ProceseBoton(const QString& boton) {
  // Lower case is needed because the exit button was added as "Salir" while the comparisons use
  // "salir". A key that matches none of them is ignored.
  const QString clave = boton.trimmed().toLower();
  if (clave == QLatin1String("salir")) {
    close();
  } else if (clave == QLatin1String("html") || clave == QLatin1String("excel")) {
    Genere(clave == QLatin1String("html"));
  }
}

void CIINTRDI::Genere(bool html) {
  int posicion = 0;
  if (Funciones_Varias::DevuelvaExtension(txNombreArchivo->text(), posicion).isEmpty()) {
    plataforma::MsgBox(QStringLiteral("El nombre del documento debe tener una extensión"));
    return;
  }
  Aviso->FijeTextoPanel(1, QStringLiteral("Obteniendo la información para el informe..."));
  // The button pressed decides the format, not the extension typed: with CIINTRDI.HTML in the box,
  // the Excel button yields CIINTRDI.xlsx. The new name goes back into the box so that it shows
  // the document really written.
  const QString nombre =
      Funciones_Varias::CambieExtension(txNombreArchivo->text(), html ? QStringLiteral("html") : QStringLiteral("xlsx"));
  txNombreArchivo->setText(nombre);
  // Paints at once, since the read that follows holds the event loop and an ordinary update would
  // wait until it ended.
  repaint();
  const FilasInforme filas = ModUtil::LeaFilas(Sentencia(), 18);
  // Leaving here, before EscribaDocumento, means an empty result writes no document. The status
  // panel has to be cleared on this path too.
  if (filas.empty()) {
    plataforma::MsgBox(QStringLiteral("No hay datos para el informe"));
    Aviso->FijeTextoPanel(1, QString());
    return;
  }
  const bool sinNombres = tipoEmpresa_ == QLatin1String("BOLSA") || tipoEmpresa_ == QLatin1String("REGUL");
  // The lambda captures locals by reference, so it has to run before this method returns.
  EscribaDocumento(nombre, veAbrir->isChecked(), [&] {
    if (html) {
      Aviso->FijeTextoPanel(1, QStringLiteral("Generando archivo internet ") + nombre);
      EscribaInformeHtml(nombre, filas, sinNombres);
    } else {
      Aviso->FijeTextoPanel(1, QStringLiteral("Creando documento ") + nombre);
      EscribaInformeLibro(nombre, filas, sinNombres);
    }
  });
  Aviso->FijeTextoPanel(1, QString());
}
