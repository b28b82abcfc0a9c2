/*
 * Runs one query screen in two variants: a filter form above a grid filled from a stored
 * procedure. The constructor picks the texts of its variant, builds the controls and then hooks
 * the handlers that run when a box is left; these complete codes, look up names and lock the issue
 * boxes once an ISIN is known. Refrescar leads to lleno_grid, which checks the filters, sends the
 * text built by Sentencia and copies the rows over. The reading helpers take no handle, so a
 * result must be read before another statement is sent. A null txFecha marks the variant without a
 * pact date.
 */
#include "repo/guarantees/CRCONOPE.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QVBoxLayout>
#include <vector>

#include "foundation/CETBAR.h"
#include "foundation/ConVal.h"
#include "foundation/ControlesPantalla.h"
#include "foundation/Funciones_Varias.h"
#include "foundation/Funciones_Varias_Campos.h"
#include "foundation/Funciones_Varias_Controles.h"
#include "foundation/Funciones_Varias_Fechas.h"
#include "foundation/ModUtil_Formatos.h"
#include "foundation/ModUtil_FormatosVisuales.h"
#include "foundation/ModUtil_Literales.h"
#include "foundation/ModUtil_Parametros.h"
#include "foundation/ModUtil_Sesion.h"
#include "foundation/ModUtil_Teclas.h"
#include "picklists/ConVal_Escoja.h"
#include "picklists/EtiquetaClic.h"
#include "platform/ui/Activacion.h"
#include "platform/ui/BarraHerramientas.h"
#include "platform/ui/Cuadricula.h"
#include "platform/ui/EventosFoco.h"
#include "platform/ui/FiltroTeclas.h"
#include "platform/ui/Mensajes.h"

using ModUtil::EncierreEnComillas;

// What tells the two screens apart; everything else is one screen.
struct CRCONOPE::Textos {
  // The nombre is more than the window's object name: Sentencia also sends it as @proceso, so
  // renaming a screen changes what the procedure receives. The columnas follow the order of the
  // procedure's result, because lleno_grid copies column 1 under the first title, column 2 under
  // the second and so on.
  const char *nombre, *titulo, *procedimiento, *operacion, *depositante, *sucursal, *faltaFiltro, *sinFilas, *etiqueta250;
  std::vector<const char*> columnas;
};

namespace crconope_cpp {

// Eleven titles here and nine in kRecompra: the count sets both the width of the grid and how many
// result columns lleno_grid reads for a row.
const CRCONOPE::Textos kDisponibles{
    "CRCONOPE", "Consulta de Isines Disponibles", "exec marbo..sp_CUST_extrae_oper_isin", "Número de operación",
    "Código de depositante", "Código de sucursal",
    "Debe ingresar el Isin o el Instrumento o la Operación o el cliente a consultar",
    "No existen operaciones con las caracteristicas digitadas", "Label1",
    {"Operación", "Título", "Valor Facial", "Fecha Vencimiento", "Cuenta", "Cust", "Subcu", "Puesto", "Isin", "Emisor",
     "Instrumento"}};
const CRCONOPE::Textos kRecompra{
    "CRISIREC", "Consulta de Isines en Recompra", "exec marbo..sp_CUST_extrae_reco_isin", "Operación a Plazo",
    "Puesto Comprador", "Sucursal Compradora",
    "Debe ingresar el Isin o el Instrumento o la Operación o la Fecha de Pacto o el cliente a consultar",
    "No hay operacion con las caracteristicas digitadas", "Label2",
    {"Operación a Plazo", "Título", "Valor Facial", "Vencimiento Pacto", "Cuenta", "Comprador Plazo", "Isin", "Emisor",
     "Instrumento"}};
// Counted from zero. "Valor Facial" is the third title in both lists, and a title inserted before
// it in either one would move the amount format to the wrong column.
constexpr int kValorFacial = 2;

// For the texts with accents, which are UTF-8; fromLatin1 would turn an accented letter into two
// characters. The control names are plain ASCII and go through fromLatin1.
QString Texto(const char* t) { return QString::fromUtf8(t); }

// A label that opens a pick list. It starts without an action; InstaleSalidas assigns alClic once
// the boxes it writes to exist.
EtiquetaClic* Etiqueta(QWidget* padre, const char* nombre, const QString& texto) {
  auto* e = new EtiquetaClic(texto, padre);
  e->setObjectName(QString::fromLatin1(nombre));
  return e;
}

QLabel* Rotulo(QWidget* padre, const char* nombre, const QString& texto) {
  auto* e = new QLabel(texto, padre);
  e->setObjectName(QString::fromLatin1(nombre));
  return e;
}

// One row of the form: label, code box and, when given, its name box.
void Fila(QGridLayout* r, QLabel* etiqueta, QLineEdit* codigo, QLineEdit* nombre = nullptr) {
  // Read once, before anything is added: adding the label makes the grid grow, and a second call
  // would then place the box one row lower. An empty QGridLayout already reports one row, so the
  // first pair lands in row 1.
  const int fila = r->rowCount();
  r->addWidget(etiqueta, fila, 0);
  r->addWidget(codigo, fila, 1);
  if (nombre) r->addWidget(nombre, fila, 2);
  etiqueta->setBuddy(codigo);
}

// A named argument of the query: the trimmed text, null when empty.
QString Argumento(const char* nombre, const QString& valor) {
  // Trimming before quoting is what makes a box of blanks count as empty. With "@serie" and " A1 "
  // the result is @serie = 'A1'.
  return QString::fromLatin1(nombre) + QStringLiteral(" = ") + EncierreEnComillas(valor.trimmed());
}

}  // namespace crconope_cpp

// The order matters: T() depends on variante_, and InstaleSalidas dereferences the boxes that
// ConstruyaControles creates. The activation callback comes last, since Activese touches those
// same boxes and reads participante_.
CRCONOPE::CRCONOPE(Variante variante, QWidget* padre) : QWidget(padre), variante_(variante) {
  setObjectName(QString::fromLatin1(T().nombre));
  setWindowTitle(crconope_cpp::Texto(T().titulo));
  // The caller's type is read once, here; a later change of the parameter does not alter an open
  // screen.
  const QString tipo = ModUtil::DevuelvaParametro("i").trimmed();
  participante_ = tipo == QLatin1String("PUEST") || tipo == QLatin1String("DEPOS");
  ConstruyaControles();
  InstaleSalidas();
  plataforma::InstaleActivacion(this, [this] { Activese(); });
}

// Both texts are constants that live as long as the program, so the reference stays valid. Any
// variant other than Recompra gets the texts of the disponibles.
const CRCONOPE::Textos& CRCONOPE::T() const {
  return variante_ == Variante::Recompra ? crconope_cpp::kRecompra : crconope_cpp::kDisponibles;
}

// ---- Layout ------------------------------------------------------------------------------

QLineEdit* CRCONOPE::Caja(QWidget* padre, const char* nombre, bool soloLectura) {
  auto* caja = new QLineEdit(padre);
  caja->setObjectName(QString::fromLatin1(nombre));
  caja->setReadOnly(soloLectura);
  // A read-only box shows a looked-up name, so it gets neither the selection of its text on entry
  // nor the step forward with Enter.
  if (soloLectura) return caja;
  plataforma::InstaleEntrada(caja, [caja] { Funciones_Varias::SeleccioneTexto(caja); });
  plataforma::InstaleFiltroTeclas(caja, [caja](int& tecla) { Funciones_Varias::AvanceConEnter(caja, tecla); });
  return caja;
}

// Builds from top to bottom: toolbar, filter frame, issuer and series, the note on the row limit,
// grid. The members are assigned inside the calls to Fila, so each pointer is set by the time its
// row is complete.
void CRCONOPE::ConstruyaControles() {
  Tbar2 = CreeBarra(this, "Tbar2", {{"Refrescar", "Refrescar"}, {"Limpiar", "Limpiar"}, {"Salir", "Salir"}});
  CETBAR::AplaneBarra(Tbar2);
  connect(Tbar2, &plataforma::BarraHerramientas::BotonPulsado, this, &CRCONOPE::Boton);
  auto* columna = new QVBoxLayout(this);
  columna->setMenuBar(Tbar2);
  columna->addWidget(ConstruyaFiltro());
  auto* fuera = new QGridLayout;
  crconope_cpp::Fila(fuera, etEmisor = crconope_cpp::Rotulo(this, "etEmisor", QStringLiteral("Ente emisor")),
                     txEmisor = Caja(this, "txEmisor"));
  crconope_cpp::Fila(fuera, etSerie = crconope_cpp::Rotulo(this, "etSerie", QStringLiteral("Código de Serie")),
                     txSerie = Caja(this, "txSerie"), txNombreInstrumento = Caja(this, "txNombreInstrumento", true));
  columna->addLayout(fuera);
  // The object name depends on the variant because the repurchases already use "Label1" for the
  // pact date label; there the note is "Label2", and a search by name finds one widget.
  lbl250 = crconope_cpp::Rotulo(this, T().etiqueta250, QStringLiteral("* Solamente se mostrarán los primeros 250 registros"));
  columna->addWidget(lbl250);
  Ofertas = CreeCuadricula(this, "Ofertas", {});
  // The columns must exist before titles and format are given to them.
  Ofertas->FijeColumnas(static_cast<int>(T().columnas.size()));
  for (std::size_t c = 0; c < T().columnas.size(); ++c)
    Ofertas->FijeTituloColumna(static_cast<int>(c), QString::fromUtf8(T().columnas[c]));
  Ofertas->FijeFormatoColumna(crconope_cpp::kValorFacial, ModUtil::Formato(QStringLiteral("#,##0.00")));
  // The stretch of 1 gives the grid the height the other rows leave over.
  columna->addWidget(Ofertas, 1);
}

// Builds the frame and returns it for the caller to place. The rows read depositant, branch,
// client, operation, pact date (repurchases only), ISIN and instrument.
QWidget* CRCONOPE::ConstruyaFiltro() {
  auto* marco = new QGroupBox(QStringLiteral("Filtrar para "), this);
  marco->setObjectName(QStringLiteral("Frame1"));
  auto* r = new QGridLayout(marco);
  using crconope_cpp::Etiqueta;
  using crconope_cpp::Fila;
  const auto texto = crconope_cpp::Texto;
  Fila(r, etNem_dep = Etiqueta(marco, "etNem_dep", texto(T().depositante)), txDepositante = Caja(marco, "txDepositante"),
       txNom_dep = Caja(marco, "txNom_dep", true));
  Fila(r, etNem_suc = Etiqueta(marco, "etNem_suc", texto(T().sucursal)), txSucursal = Caja(marco, "txSucursal"),
       txNom_suc = Caja(marco, "txNom_suc", true));
  Fila(r, lblcliente = Etiqueta(marco, "lblcliente", QStringLiteral("Cliente")), txCliente = Caja(marco, "txCliente"),
       txNombreCliente = Caja(marco, "txNombreCliente", true));
  Fila(r, etOperacion = crconope_cpp::Rotulo(marco, "etOperacion", texto(T().operacion)), txOperacion = Caja(marco, "txOperacion"));
  // txFecha is null by its declaration, but lblFecha has no initial value there, so the other
  // variant must set it to null itself.
  if (variante_ == Variante::Recompra)
    Fila(r, lblFecha = crconope_cpp::Rotulo(marco, "Label1", QStringLiteral("Fecha de Pacto")), txFecha = Caja(marco, "txFecha"));
  else
    lblFecha = nullptr;
  Fila(r, etIsin = Etiqueta(marco, "etIsin", QStringLiteral("Código Isin")), Isin = Caja(marco, "Isin"));
  Fila(r, etInstrumento = Etiqueta(marco, "etInstrumento", QStringLiteral("Instrumento")), txInstrumento = Caja(marco, "txInstrumento"));
  // The limits match the widths to which SalgaCliente and SalgaOperacion fill the boxes, 6 and 12;
  // change each pair together.
  txCliente->setMaxLength(6);
  txOperacion->setMaxLength(12);
  return marco;
}

// ---- Fields ------------------------------------------------------------------------------

void CRCONOPE::InstaleSalidas() {
  // This filter is added to the one Caja installed for Enter; here it restricts the keys of the
  // two code boxes.
  for (QLineEdit* codigo : {txDepositante, txSucursal})
    plataforma::InstaleFiltroTeclas(codigo, [](int& tecla) { ModUtil::FiltreTeclaCodigo(tecla); });
  // The depositant has its own handler because leaving it also rewrites the branch. Leaving the
  // branch only checks the pair as it stands, and an empty branch sends no lookup.
  plataforma::InstaleSalida(txDepositante, [this] { SalgaDepositante(); });
  plataforma::InstaleSalida(txSucursal, [this] {
    bool encontrado = false;
    if (!txSucursal->text().trimmed().isEmpty())
      ConVal::ValideDepositante(*txDepositante, *txSucursal, *txNom_dep, *txNom_suc, true, 0, encontrado);
  });
  plataforma::InstaleSalida(txCliente, [this] { SalgaCliente(); });
  plataforma::InstaleSalida(txOperacion, [this] { SalgaOperacion(); });
  plataforma::InstaleSalida(txInstrumento, [this] {
    bool encontrado = false;
    if (!txInstrumento->text().trimmed().isEmpty())
      ConVal::ValideInstrumento(*txInstrumento, *txNombreInstrumento, true, encontrado);
  });
  plataforma::InstaleSalida(Isin, [this] { CARGA_DATOS_EMISION(); });
  // Without a pact date there is no box to hook. This handler returns a verdict, unlike the other
  // exits, which return nothing.
  if (txFecha)
    plataforma::InstaleSalidaValidada(txFecha, [this] { return Funciones_Varias::ValideFecha(txFecha, false, true, false, false); });

  // One list fills depositant and branch together, so both labels share the same action.
  etNem_dep->alClic = etNem_suc->alClic = [this] { ConVal::EscojaDepositante(*txDepositante, *txSucursal, false); };
  lblcliente->alClic = [this] {
    ConVal::EscojaCuentaDepositante(*txDepositante, *txSucursal, *txCliente, false, true);
    // Called by hand so that a client taken from the list is filled to six characters and named
    // just as a typed one is.
    SalgaCliente();
  };
  etInstrumento->alClic = [this] { ConVal::EscojaInstrumento(*txEmisor, *txInstrumento); };
  etIsin->alClic = [this] {
    ConVal::EscojaEmision(*Isin, *txEmisor, *txInstrumento, *txSerie);
    inhabilitacampos();
  };
}

// The lowest branch of the typed depositant replaces any branch typed before.
void CRCONOPE::SalgaDepositante() {
  // A branch has no meaning without its depositant, so an emptied depositant takes the branch and
  // both names with it.
  if (txDepositante->text().trimmed().isEmpty()) {
    for (QLineEdit* c : {txSucursal, txNom_dep, txNom_suc}) c->clear();
    return;
  }
  const QString menor = ModUtil::DevuelvaValor(QStringLiteral("select min(nem_suc) from marbo..CEDEPOSI where nem_dep=") +
                                               EncierreEnComillas(txDepositante->text().trimmed()));
  // A blank answer means no branch is recorded for that depositant. The question marks show it in
  // the branch box, and the names are cleared so that those of an earlier depositant do not
  // remain.
  if (menor.trimmed().isEmpty()) {
    txSucursal->setText(QStringLiteral("????"));
    txNom_dep->clear();
    txNom_suc->clear();
    return;
  }
  txSucursal->setText(menor.trimmed());
  bool encontrado = false;
  // Runs after the branch has been set, because the check reads both boxes and fills both names.
  ConVal::ValideDepositante(*txDepositante, *txSucursal, *txNom_dep, *txNom_suc, true, 0, encontrado);
}

void CRCONOPE::SalgaCliente() {
  if (txCliente->text().trimmed().isEmpty()) {
    // Makes a box of blanks truly empty. This counts for the disponibles, where FaltaFiltro would
    // take leftover blanks for a filter.
    txCliente->clear();
    txNombreCliente->clear();
    return;
  }
  // Filled with zeros before the lookup, so that the code checked is the same six-character one
  // that Sentencia later sends.
  Funciones_Varias::RelleneCampo(txCliente, 6, QStringLiteral("0"), false, false);
  bool encontrado = false;
  ConVal::ValideCuentaCliente(*txDepositante, *txSucursal, *txCliente, *txNombreCliente, false, encontrado);
}

// Zero, or anything that is no number, becomes twelve blanks: sent as null.
void CRCONOPE::SalgaOperacion() { Funciones_Varias::RelleneCampo(txOperacion, 12, QStringLiteral("0"), false, true); }

// Completes issuer, instrument and series from a typed ISIN. An empty ISIN changes nothing, so an
// issue can also be described by filling in the other boxes.
void CRCONOPE::CARGA_DATOS_EMISION() {
  const QString isin = Isin->text().trimmed();
  if (isin.isEmpty()) return;
  ModUtil::EjecuteSql(QStringLiteral("exec estandar..sp_ME_retorna_informacion_TEB ") + EncierreEnComillas(isin) +
                      QStringLiteral(",'','V'"));
  // An unknown ISIN leaves the other boxes as they were and still open for typing. The result is
  // released before the message, so nothing stays pending while the box waits for an answer.
  if (!Funciones_Varias::HayFila()) {
    ModUtil::CanceleResultados();
    plataforma::MsgBox(QStringLiteral("El Número ISIN de la Emisión que desea realizar una Orden de Venta no se encuentra "
                                      "registrado, favor revisar."),
                       plataforma::vbOKOnly);
    return;
  }
  txEmisor->setText(Funciones_Varias::DevuelvaColumna(1).trimmed());
  txInstrumento->setText(Funciones_Varias::DevuelvaColumna(2).trimmed());
  txSerie->setText(Funciones_Varias::DevuelvaColumna(3).trimmed());
  // Only after the three columns have been copied, since they are read from the current row.
  ModUtil::CanceleResultados();
  // From here on the four values belong together; locking them keeps a later edit from
  // contradicting the ISIN. Limpiar opens them again.
  inhabilitacampos();
}

void CRCONOPE::habilitacampos() {
  for (QWidget* w : std::initializer_list<QWidget*>{Isin, txEmisor, txInstrumento, txSerie, etIsin, etEmisor, etInstrumento, etSerie})
    w->setEnabled(true);
}

// A disabled box keeps its text, so Sentencia still sends these values. The labels are disabled
// too, because a click on one could otherwise open a list and overwrite them.
void CRCONOPE::inhabilitacampos() {
  for (QWidget* w : std::initializer_list<QWidget*>{Isin, txEmisor, txInstrumento, txSerie, etIsin, etEmisor, etInstrumento, etSerie})
    w->setEnabled(false);
}

// The ISIN box speaks for the whole group, as the two methods above switch all eight controls
// together.
bool CRCONOPE::CamposEmisionAbiertos() const { return Isin->isEnabled(); }

// ---- Caller ------------------------------------------------------------------------------

// A participant's own depositant and branch, fixed.
void CRCONOPE::FijeLlamador() {
  // The labels are disabled along with the boxes, so that the pick list cannot replace the
  // caller's codes. limpia calls this too, which puts the codes back after a clearing.
  txDepositante->setText(ModUtil::DevuelvaParametro("t").trimmed());
  txSucursal->setText(ModUtil::DevuelvaParametro("e").trimmed());
  for (QWidget* w : std::initializer_list<QWidget*>{txDepositante, txSucursal, etNem_dep, etNem_suc}) w->setEnabled(false);
}

void CRCONOPE::Activese() {
  if (participante_) return FijeLlamador();
  for (QWidget* w : std::initializer_list<QWidget*>{txDepositante, txSucursal, etNem_dep, etNem_suc}) w->setEnabled(true);
  // Drops a branch left without its depositant; a typed pair survives a change of window.
  if (txDepositante->text().trimmed().isEmpty()) {
    txDepositante->clear();
    txSucursal->clear();
  }
}

// ---- Keys --------------------------------------------------------------------------------

void CRCONOPE::Boton(const QString& clave) {
  // The keys must match those given to CreeBarra, including capitals; an unknown one does nothing.
  if (clave == QLatin1String("Refrescar"))
    lleno_grid();
  else if (clave == QLatin1String("Limpiar"))
    limpia();
  else if (clave == QLatin1String("Salir"))
    close();
}

// Returns the form to its starting state. The issue boxes are opened first, as an earlier ISIN may
// have locked them, and a participant gets its own codes back instead of empty boxes.
void CRCONOPE::limpia() {
  habilitacampos();
  if (participante_) {
    FijeLlamador();
  } else {
    for (QWidget* w : std::initializer_list<QWidget*>{txDepositante, txSucursal, etNem_dep, etNem_suc}) w->setEnabled(true);
    for (QLineEdit* c : {txDepositante, txSucursal, txNom_dep, txNom_suc}) c->clear();
  }
  for (QLineEdit* c : {txEmisor, txInstrumento, txSerie, txOperacion, Isin, txCliente, txNombreCliente}) c->clear();
  if (txFecha) txFecha->clear();
  Ofertas->Limpie();
}

// The disponibles count a box of blanks as filled; the repurchases do not.
bool CRCONOPE::FaltaFiltro() const {
  // Issuer and series are sent with the query but do not count as a filter: with only those two
  // filled, the query is refused.
  std::vector<const QLineEdit*> cajas{Isin, txInstrumento, txOperacion, txCliente};
  if (txFecha) cajas.push_back(txFecha);
  // One filled box is enough. An operation typed as 0 has become twelve blanks on leaving the box:
  // the disponibles accept it and query without an operation number, while the repurchases trim it
  // to nothing and ask for a filter.
  for (const QLineEdit* c : cajas)
    if (!(variante_ == Variante::Recompra ? c->text().trimmed() : c->text()).isEmpty()) return false;
  return true;
}

// The arguments are sent by name, so their order is free but their names must match the
// procedure's. @fec_pla goes only to the repurchase procedure.
QString CRCONOPE::Sentencia() const {
  using crconope_cpp::Argumento;
  // Stays empty when no pact date was typed, so Argumento sends null instead of converting an
  // empty text.
  QString fecha;
  if (txFecha && !txFecha->text().trimmed().isEmpty()) fecha = Funciones_Varias::ConviertaFechaSql(txFecha->text().trimmed());
  return QString::fromLatin1(T().procedimiento) + QLatin1Char(' ') + Argumento("@num_isi", Isin->text()) +
         QStringLiteral(", ") + Argumento("@nem_emi", txEmisor->text()) + QStringLiteral(", ") +
         Argumento("@nem_ins", txInstrumento->text()) + QStringLiteral(", ") + Argumento("@serie", txSerie->text()) +
         QStringLiteral(", ") + Argumento("@nem_dep", txDepositante->text()) + QStringLiteral(", ") +
         Argumento("@nem_suc", txSucursal->text()) + QStringLiteral(", ") + Argumento("@num_ope", txOperacion->text()) +
         (txFecha ? QStringLiteral(", ") + Argumento("@fec_pla", fecha) : QString()) + QStringLiteral(", ") +
         Argumento("@cliente", txCliente->text()) + QStringLiteral(", @sistema = 'VORTA', @proceso = '") +
         QString::fromLatin1(T().nombre) + QStringLiteral("', ") + Argumento("@empresa", ModUtil::DevuelvaParametro("t")) +
         QStringLiteral(", ") + Argumento("@usuario", ModUtil::DevuelvaParametro("u"));
}

void CRCONOPE::lleno_grid() {
  // Cleared before the checks, so that a refused query does not leave the rows of an earlier one
  // beside the new filters.
  Ofertas->Limpie();
  if (txDepositante->text().trimmed().isEmpty() && txSucursal->text().trimmed().isEmpty()) {
    plataforma::MsgBox(QStringLiteral("Debe digitar el Depositante a consultar"), plataforma::vbOKOnly);
    txDepositante->setFocus();
    return;
  }
  // Tested before any statement is sent: a depositant alone would ask for all its operations.
  if (FaltaFiltro()) {
    plataforma::MsgBox(crconope_cpp::Texto(T().faltaFiltro));
    return;
  }
  ModUtil::EjecuteSql(Sentencia());
  const int columnas = Ofertas->CantidadColumnas();
  // Each call to HayFila moves to the next row. Result columns count from 1, while the grid's
  // count from 0.
  while (Funciones_Varias::HayFila()) {
    QStringList fila;
    for (int c = 1; c <= columnas; ++c) fila << Funciones_Varias::DevuelvaColumna(c);
    Ofertas->AgregueFila(fila);
  }
  // The grid was emptied above, so its row count is the number of rows this query brought.
  if (Ofertas->CantidadFilas() == 0) {
    plataforma::MsgBox(crconope_cpp::Texto(T().sinFilas), plataforma::vbInformation);
    return;
  }
  Ofertas->FijeFilaActual(0, 0);
  // A blank closing row. It has to come after the count above, or an empty result would look like
  // one row.
  Ofertas->AgregueFila(QStringList());
}
