/*
 * Shows sale operations in a grid with the selected one's data beside it, and leads from there to
 * searching, deleting, reporting and assigning. The member Pantalla does the searching and row
 * handling from the tables and fields that Configure describes; this class adds who may see what,
 * the combos and the dialogs. Each combo is paired with a hidden code box: CopieCodigos goes from
 * combo to code before a search, and manCalculeOtrosValores goes back from code to combo.
 * Construction has a fixed order: widgets, Configure, Restrinja, InicioClase, and only then the
 * signals.
 */
#include "intl/assignment/CIMAOPEPEN.h"

#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMdiArea>
#include <QVBoxLayout>
#include <cmath>

#include "foundation/ConVal.h"
#include "foundation/ControlesPantalla.h"
#include "foundation/Funciones_Varias.h"
#include "foundation/Funciones_Varias_Controles.h"
#include "foundation/Funciones_Varias_Dialogos.h"
#include "foundation/Funciones_Varias_Nombres.h"
#include "foundation/Funciones_Varias_Textos.h"
#include "foundation/ModUtil_Literales.h"
#include "foundation/ModUtil_Parametros.h"
#include "foundation/ModUtil_Sesion.h"
#include "foundation/NumeroDecimal.h"
#include "intl/assignment/CIPRASICOM.h"
#include "intl/assignment/CIPRASIVEN.h"
#include "platform/ui/Cuadricula.h"
#include "platform/ui/EjecutorModal.h"
#include "platform/ui/EventosFoco.h"
#include "platform/ui/FiltroTeclas.h"
#include "platform/ui/Mensajes.h"
#include "shell/AbridoresMenu.h"

namespace cimaopepen_cpp {

const QString kSalto = QStringLiteral("\r\n");

// The first text is the key that Menu_ButtonClick compares after lowering the case, so keys are
// kept in lower case here.
const BotonPantalla kBotones[] = {
    {"buscar", "Iniciar búsqueda"},
    {"vernover", "VER los datos al moverse en la cuadrícula"},
    {"borrar", "Eliminar la operación pendiente"},
    {"imprimir", "Informe de operaciones pendientes"},
    {"importar", "Agregar operaciones pendientes"},
    {"detalle", "Asignar operaciones/clientes"},
    {"salir", "Finalizar"},
};

// Each combo's codes in item order, one character an item.
const QString kCodigosRecompra = QStringLiteral(" HPV");
// The letters pair with the combo items by position: P is "Pendiente" and L is "Cumplida".
// Reordering either side alone would search for and show the wrong state.
const QString kCodigosEstado = QStringLiteral("PL");
const QString kCodigosTipo = QStringLiteral("HOP");
const QString kCodigosAceptado = QStringLiteral("SN");
// Unlike the others this one has three characters an item: INT, REG, AES and FCE, in the order of
// coOrigen's items.
const QString kCodigosOrigen = QStringLiteral("INTREGAESFCE");

// The item of a one-character code: an empty code is the first, an unknown one none.
int IndiceDeCodigo(const QString& codigos, const QString& codigo) { return codigos.indexOf(codigo); }

}  // namespace cimaopepen_cpp

// Supplies the report window for a criterion and its description. It is shared by all instances
// and starts empty, in which case AbraInforme does nothing.
std::function<QWidget*(const QString&, const QString&)> CIMAOPEPEN::InformePendientes;

CIMAOPEPEN::CIMAOPEPEN(QWidget* padre) : QWidget(padre) {
  setObjectName(QStringLiteral("CIMAOPEPEN"));
  setWindowTitle(QStringLiteral("Operaciones realizadas (mercado local)"));
  BarraMenu = CreeBarra(this, "BarraMenu", cimaopepen_cpp::kBotones, &imagenes_);

  // Returns the group box together with its grid, because the fields go into the grid while the
  // outer layout places the box.
  auto marco = [this](const char* titulo) {
    auto* caja = new QGroupBox(QString::fromUtf8(titulo), this);
    return std::pair{caja, new QGridLayout(caja)};
  };
  auto [instrumento, mi] = marco("Instrumento negociado");
  auto [vendedor, mv] = marco("Vendedor");
  auto [comprador, mc] = marco("Comprador");
  auto [generales, mg] = marco("Datos generales");

  txVenta = Caja(mg, "txVenta", "Número de operación");
  txFecha_venta = Caja(mg, "txFecha_venta", "Fecha de operación");
  txFecha_pacto = Caja(mg, "txFecha_pacto", "Fecha de op a plazo");
  txFecha_cumplimiento = Caja(mg, "txFecha_cumplimiento", "Fecha valor");
  txFecha_pago = Caja(mi, "txFecha_pago", "Fecha de pago");
  txFecha_vencim = Caja(mi, "txFecha_vencim", "Fecha de vencimiento");
  txNem_dep = Caja(mv, "txNem_dep", "Código depositante");
  txNombreDepositante = Caja(mv, "txNombreDepositante", "");
  txNem_suc = Caja(mv, "txNem_suc", "Código sucursal");
  txNombreSucursal = Caja(mv, "txNombreSucursal", "");
  txPue_com = Caja(mc, "txPue_com", "Código depositante");
  txNombreDepComprador = Caja(mc, "txNombreDepComprador", "");
  txSuc_com = Caja(mc, "txSuc_com", "Código sucursal");
  txNombreSucComprador = Caja(mc, "txNombreSucComprador", "");
  txNem_emi = Caja(mi, "txNem_emi", "Emisor");
  txNombreEmisor = Caja(mi, "txNombreEmisor", "");
  txNem_ins = Caja(mi, "txNem_ins", "Instrumento");
  txNombreInstrumento = Caja(mi, "txNombreInstrumento", "");
  // The false leaves out the select-on-entry and Enter handling that Caja installs by default.
  txCod_emi = Caja(mi, "txCod_emi", "Código de emisión", false);
  txTasa = Caja(mi, "txTasa", "Tasa de int:");
  txPeriodicidad = Caja(mi, "txPeriodicidad", "Periodicidad");
  txFacial = Caja(mg, "txFacial", "Valor facial");
  txAsignado = Caja(mg, "txAsignado", "Monto asignado");
  txSaldo = Caja(mg, "txSaldo", "Saldo");
  txFacial_negociado = Caja(mg, "txFacial_negociado", "Facial negociado", false);
  txPrecio = Caja(mg, "txPrecio", "Precio", false);
  // The item order follows kCodigosRecompra: blank, H, P and V. The two lists are tied only by
  // position.
  coRecompra = Combo(mg, "coRecompra", "Tipo de operación",
                     {"Normal", "Recompra (\"a hoy\")", "Recompra (a plazo)", "Venta pos recompra"});
  coEstado = Combo(mg, "coEstado", "Estado de operación", {"Pendiente", "Cumplida"});
  coOrigen = Combo(mg, "coOrigen", "Origen de los valores",
                   {"Custodia internacional", "Custodia regional", "Acciones estandarizadas",
                    "Fondos de inversión"});
  // H, O and P in kCodigosTipo stand for these three items in this order.
  coTipo_operacion = Combo(mg, "coTipo_operacion", "Tipo de pago", {"A hoy", "Ordinaria", "A plazo"});
  coAceptado = Combo(mg, "coAceptado", "Aceptada por comprador", {"Si", "No"});
  // The code fields carry the columns; they stay out of sight.
  txRecompra = Caja(mg, "txRecompra", "", false);
  txEstado = Caja(mg, "txEstado", "", false);
  txOrigen = Caja(mg, "txOrigen", "", false);
  txTipo_operacion = Caja(mg, "txTipo_operacion", "");
  txAceptado = Caja(mg, "txAceptado", "", false);
  // This box was created without the entry handling, so it gets the Enter filter alone, with no
  // selection of its text on focus.
  plataforma::InstaleFiltroTeclas(txAceptado,
                                  [this](int& tecla) { Funciones_Varias::AvanceConEnter(txAceptado, tecla); });
  txTimestamp = Caja(mg, "txTimestamp", "", false);
  txRecompra->setText(QStringLiteral("Recompra"));
  txEstado->setText(QStringLiteral("Estado"));
  txOrigen->setText(QStringLiteral("Origen"));
  txTipo_operacion->setText(QStringLiteral("Tipo_operacion"));
  txAceptado->setText(QStringLiteral("Tipo_operacion"));
  // Their labels were created with empty texts, so hiding the boxes alone leaves nothing to see in
  // the grid.
  for (QLineEdit* oculta : {txRecompra, txEstado, txOrigen, txTipo_operacion, txAceptado, txTimestamp})
    oculta->hide();

  Operaciones = new plataforma::Cuadricula(this);
  Operaciones->setObjectName(QStringLiteral("Operaciones"));
  // The two columns match the two values of Sql_consulta_original and the fields numbered 1 and 2
  // in Configure. Detalle relies on column 0 holding the operation number.
  Operaciones->FijeColumnas(2);
  Operaciones->FijeTituloColumna(0, QStringLiteral("Operación"));
  Operaciones->FijeTituloColumna(1, QStringLiteral("Fecha"));

  auto* datos = new QGridLayout;
  // The general data beside the rest: under it they do not fit the office screen.
  datos->addWidget(instrumento, 0, 0);
  datos->addWidget(vendedor, 1, 0);
  datos->addWidget(comprador, 2, 0);
  datos->addWidget(generales, 0, 1, 3, 1);
  auto* filas = new QHBoxLayout;
  filas->addWidget(Operaciones);
  filas->addLayout(datos, 1);
  auto* columna = new QVBoxLayout(this);
  columna->setMenuBar(BarraMenu);
  columna->addLayout(filas, 1);

  // Restrinja appends to the condition that Configure assigns, so running it first would lose the
  // restriction. Both come before InicioClase so that Pantalla starts with its complete
  // description.
  Configure();
  Restrinja();
  Pantalla.InicioClase();
  // The engine gets the keys only after the screen's own steps.
  connect(BarraMenu, &plataforma::BarraHerramientas::BotonPulsado, this,
          [this](const QString& clave) { Menu_ButtonClick(clave); });
  connect(Operaciones, &plataforma::Cuadricula::CambioDeFila, this, [this] { Pantalla.CambioDeFila(); });
}

// Adds a labelled box in the next free row of the given grid. The order of the calls in the
// constructor is therefore the order on the screen, and rearranging them moves the fields.
QLineEdit* CIMAOPEPEN::Caja(QGridLayout* marco, const char* nombre, const char* etiqueta, bool conEntrada) {
  auto* caja = new QLineEdit(this);
  caja->setObjectName(QString::fromLatin1(nombre));
  // An empty QGridLayout already counts one row, so the first field lands in row 1 and row 0 stays
  // empty.
  const int fila = marco->rowCount();
  marco->addWidget(new QLabel(QString::fromUtf8(etiqueta), this), fila, 0);
  marco->addWidget(caja, fila, 1);
  if (conEntrada) {
    plataforma::InstaleEntrada(caja, [caja] { Funciones_Varias::SeleccioneTexto(caja); });
    plataforma::InstaleFiltroTeclas(caja, [caja](int& tecla) { Funciones_Varias::AvanceConEnter(caja, tecla); });
  }
  return caja;
}

QComboBox* CIMAOPEPEN::Combo(QGridLayout* marco, const char* nombre, const char* etiqueta,
                             const QStringList& textos) {
  auto* combo = new QComboBox(this);
  combo->setObjectName(QString::fromLatin1(nombre));
  combo->addItems(textos);
  // addItems selects the first item by itself. Going back to -1 means nothing chosen, which
  // CopieCodigos reads as a sign to leave the code box alone.
  combo->setCurrentIndex(-1);
  // coTipo_operacion is the one combo left without the Enter filter.
  if (combo->objectName() != QLatin1String("coTipo_operacion"))
    plataforma::InstaleFiltroTeclas(combo, [combo](int& tecla) { Funciones_Varias::AvanceConEnter(combo, tecla); });
  const int fila = marco->rowCount();
  marco->addWidget(new QLabel(QString::fromUtf8(etiqueta), this), fila, 0);
  marco->addWidget(combo, fila, 1);
  return combo;
}

// Describes the screen to Pantalla: the tables, the joins, the stored procedures and one entry for
// each field. The aliases v, dv, dc, i and e declared in Sql_fuente are the ones the field entries
// use, so a renamed alias has to change in both places.
void CIMAOPEPEN::Configure() {
  claPantalla& m = Pantalla;
  m.forma = this;
  m.proceso = QStringLiteral("CIMAOPPE");
  m.BaseDatos = QStringLiteral("custodia");
  m.tabla = QStringLiteral("INT_OPERACION_VENTA");
  // Gives the grid its two columns, the number and the date; style 103 writes the date as
  // dd/mm/yyyy.
  m.Sql_consulta_original = QStringLiteral("v.venta, convert(char(10),v.fecha_venta,103)");
  // CEDEPOSI is joined twice, as dv for the seller and dc for the buyer, so that one operation can
  // show both names.
  m.Sql_fuente = QStringLiteral("custodia..INT_OPERACION_VENTA v, marbo..CEDEPOSI dc, marbo..CEDEPOSI dv,") +
                 cimaopepen_cpp::kSalto + QStringLiteral("marbo..CEINSTRU i, marbo..CEMISORE e");
  m.Sql_orden = QStringLiteral("v.venta");
  // These are inner joins: an operation whose seller, buyer, instrument or issuer has no matching
  // row does not appear. The text ends in a line break because Restrinja may continue it with
  // another "and".
  m.Sql_condicion_fija = QStringLiteral("v.nem_dep=dv.nem_dep and v.nem_suc=dv.nem_suc") + cimaopepen_cpp::kSalto +
                         QStringLiteral("and v.pue_com=dc.nem_dep and v.suc_com=dc.nem_suc") + cimaopepen_cpp::kSalto +
                         QStringLiteral("and v.nem_ins=i.nem_ins and v.nem_emi=e.nem_emi") + cimaopepen_cpp::kSalto;
  // The three names are built from m.tabla, so the table has to be assigned before them.
  m.SP_alta = claPantalla::NombreProcedimiento(QStringLiteral("sp_alta_"), m.tabla);
  m.SP_baja = claPantalla::NombreProcedimiento(QStringLiteral("sp_baja_"), m.tabla);
  m.SP_cambio = claPantalla::NombreProcedimiento(QStringLiteral("sp_cambio_"), m.tabla);
  m.Cuadricula = Operaciones;
  m.BarraMenu = BarraMenu;
  m.JuegoImagenes = &imagenes_;

  using enum claCampo::Bandera;
  // Three recurring kinds of field: a searchable column of the operation's own table, the same
  // holding an amount, and a searchable value taken from a joined table or an expression.
  constexpr unsigned kPropioBuscable = kPropio | kConsultable;
  constexpr unsigned kMontoBuscable = kPropioBuscable | kMonto;
  constexpr unsigned kAjenoBuscable = kSinTabla | kConsultable;
  // Each entry ties a widget to an alias, a column and a type. A combo has neither alias nor
  // column and is followed by the hidden box that carries its code; the combo has the searchable
  // flag and the box does not. txSaldo has no alias because its column is an expression,
  // v.facial-v.asignado. Fields 1 and 2 are the ones the grid lists.
  m.AgregueCampos({
      {txVenta, "v", "venta", "C", kLlave | kPropioBuscable, 1, "Número de operación", {}, 12},
      {txFecha_venta, "v", "fecha_venta", "F", kPropioBuscable, 2, "Fecha de la operación"},
      {txFecha_pacto, "v", "fecha_pacto", "F", kPropioBuscable, 0, "Fecha del pacto de la recompra"},
      {txFecha_cumplimiento, "v", "fecha_cumplimiento", "F", kPropioBuscable, 0, "Fecha valor de la operación"},
      {txFecha_pago, "v", "fecha_pago", "F", kPropioBuscable | kNulo, 0, "Fecha de pago intereses"},
      {txFecha_vencim, "v", "fecha_vencim", "F", kPropioBuscable | kNulo, 0, "Fecha de vencimiento"},
      {txNem_dep, "v", "nem_dep", "C", kPropioBuscable, 0, "Código de depositante vendedor", {}, 5},
      {txNombreDepositante, "dv", "nom_dep", "C", kAjenoBuscable, 0, "Nombre del depositante vendedor"},
      {txNem_suc, "v", "nem_suc", "C", kPropioBuscable, 0, "Código de sucursal del vendedor", {}, 5},
      {txNombreSucursal, "dv", "nom_suc", "C", kAjenoBuscable, 0, "Nombre de sucursal del vendedor"},
      {txPue_com, "v", "pue_com", "C", kPropioBuscable, 0, "Código de depositante ciomprador", {}, 5},
      {txNombreDepComprador, "dc", "nom_dep", "C", kAjenoBuscable, 0, "Nombre del depositante comprador"},
      {txSuc_com, "v", "suc_com", "C", kPropioBuscable, 0, "Código de sucursal del comprador", {}, 5},
      {txNombreSucComprador, "dc", "nom_suc", "C", kAjenoBuscable, 0, "Nombre de sucursal del comprador"},
      {txNem_emi, "v", "nem_emi", "C", kPropioBuscable, 0, "Código de emisor", {}, 5},
      {txNombreEmisor, "e", "nom_emi", "C", kAjenoBuscable, 0, "Nombre del emisor"},
      {txNem_ins, "v", "nem_ins", "C", kPropioBuscable, 0, "Código de instrumento", {}, 5},
      {txNombreInstrumento, "i", "nom_ins", "C", kAjenoBuscable, 0, "Nombre del instrumento"},
      {txCod_emi, "v", "cod_emi", "C", kPropioBuscable | kNulo, 0, "Código de emisión", {}, 10},
      {txTasa, "v", "tasa", "N", kPropioBuscable, 0, "Tasa de interés"},
      {txPeriodicidad, "v", "periodicidad", "N", kPropioBuscable, 0, "Periodicidad"},
      {txFacial, "v", "facial", "N", kMontoBuscable, 0, "Valor facial"},
      {txAsignado, "v", "asignado", "N", kMontoBuscable, 0, "Monto asignado"},
      {txSaldo, {}, "v.facial-v.asignado", "N", kAjenoBuscable, 0, "Saldo por asignar"},
      {txFacial_negociado, "v", "facial_negociado", "N", kMontoBuscable, 0, "Valor facial negociado"},
      {coRecompra, {}, {}, "c", kConsultable, 0, "Tipo de operación"},
      {txRecompra, "v", "recompra", "C", kPropio, 0, "Indicador de recompra"},
      {coEstado, {}, {}, "c", kConsultable, 0, "Estado de la operación"},
      {txEstado, "v", "estado", "C", kPropio, 0, "Estado de la operación"},
      {coOrigen, {}, {}, "c", kConsultable, 0, "Origen de los valores"},
      {txOrigen, "v", "origen", "C", kPropio, 0, "Origen de los valores"},
      {coTipo_operacion, {}, {}, "c", kConsultable, 0, "Tipo de pago"},
      {txTipo_operacion, "v", "tipo_operacion", "C", kPropio, 0, "Tipo de pago"},
      {coAceptado, {}, {}, "c", kConsultable, 0, "Indicador de aceptda por comprador"},
      {txAceptado, "v", "aceptado", "C", kPropio, 0, "Indicador de aceptda por comprador"},
      {txPrecio, "v", "precio", "N", kPropioBuscable, 0, "Precio de negociación"},
      {txTimestamp, "v", "timestamp", "TS", kPropio | kNulo, 0, "Variable para uso del VUVIR, tipo TIMESTAMP"},
  });
}

// Only the exchange deletes, and not its consulting profiles; a depositant sees only what it
// sold or bought.
void CIMAOPEPEN::Restrinja() {
  const QString perfil =
      Funciones_Varias::ConsultePerfil(ModUtil::DevuelvaParametro("u"), QStringLiteral("VORTA"));
  // Kept in a member because Detalle uses it again to decide whether to ask which side to assign.
  bolsa_ = ModUtil::DevuelvaParametro("i") == QLatin1String("BOLSA");
  if (!bolsa_ || perfil == QLatin1String("GCONS") || perfil == QLatin1String("COSUG")) {
    Funciones_Varias::MuestreBoton(BarraMenu, QStringLiteral("importar"), false);
    Funciones_Varias::MuestreBoton(BarraMenu, QStringLiteral("borrar"), false);
  }
  // The exchange keeps the joins as its only fixed condition and so sees the operations of all
  // depositants.
  if (bolsa_) return;
  const QString empresa = ModUtil::EncierreEnComillas(ModUtil::DevuelvaParametro("t"));
  const QString sucursal = ModUtil::EncierreEnComillas(ModUtil::DevuelvaParametro("e"));
  // The outer parentheses hold the "or" together; without them its second half would escape the
  // joins before it. With company ABC and branch 01 this adds: and ((v.nem_dep='ABC' and
  // v.nem_suc='01') or (v.pue_com='ABC' and v.suc_com='01')).
  Pantalla.Sql_condicion_fija += QStringLiteral("and ((v.nem_dep=") + empresa + QStringLiteral(" and v.nem_suc=") +
                                 sucursal + QStringLiteral(") or ") + cimaopepen_cpp::kSalto + QStringLiteral("(v.pue_com=") +
                                 empresa + QStringLiteral(" and v.suc_com=") + sucursal + QStringLiteral("))") +
                                 cimaopepen_cpp::kSalto;
}

// Routes the toolbar keys: the report and the assignment are handled here, a search needs a step
// first, and the keys not named here, such as borrar or salir, go straight to Pantalla.
void CIMAOPEPEN::Menu_ButtonClick(const QString& boton) {
  const QString clave = boton.trimmed().toLower();
  if (clave == QLatin1String("buscar")) {
    // Has to precede the search, which would otherwise run with the codes left in the hidden boxes
    // by the last row or search.
    CopieCodigos();
    Pantalla.Menu(clave);
  } else if (clave == QLatin1String("detalle")) {
    Detalle();
  } else if (clave == QLatin1String("imprimir")) {
    AbraInforme();
  } else if (clave == QLatin1String("importar")) {
    // Nothing to import.
  } else {
    Pantalla.Menu(clave);
  }
}

// The combos' codes go into the code fields the search reads; "Normal" is the blank code,
// which a like condition finds.
void CIMAOPEPEN::CopieCodigos() {
  // Cuts the code at the item's position times its width: item 2 of coOrigen with width 3 starts
  // at 6 and gives AES. With no item chosen the box keeps what it had.
  const auto copie = [](const QComboBox* combo, QLineEdit* campo, const QString& codigos, int ancho) {
    if (combo->currentIndex() >= 0) campo->setText(codigos.mid(combo->currentIndex() * ancho, ancho));
  };
  copie(coEstado, txEstado, cimaopepen_cpp::kCodigosEstado, 1);
  copie(coTipo_operacion, txTipo_operacion, cimaopepen_cpp::kCodigosTipo, 1);
  copie(coAceptado, txAceptado, cimaopepen_cpp::kCodigosAceptado, 1);
  copie(coOrigen, txOrigen, cimaopepen_cpp::kCodigosOrigen, 3);
  copie(coRecompra, txRecompra, cimaopepen_cpp::kCodigosRecompra, 1);
  if (txRecompra->text() == QLatin1String(" ")) txRecompra->setText(QStringLiteral("% %"));
}

// The reverse of CopieCodigos: it expects the hidden boxes to hold a row's codes and selects the
// matching items, then works out the balance. A code missing from the one-character lists gives -1
// and leaves its combo without a selection.
void CIMAOPEPEN::manCalculeOtrosValores() {
  coRecompra->setCurrentIndex(cimaopepen_cpp::IndiceDeCodigo(cimaopepen_cpp::kCodigosRecompra, txRecompra->text()));
  coEstado->setCurrentIndex(cimaopepen_cpp::IndiceDeCodigo(cimaopepen_cpp::kCodigosEstado, txEstado->text()));
  coTipo_operacion->setCurrentIndex(cimaopepen_cpp::IndiceDeCodigo(cimaopepen_cpp::kCodigosTipo, txTipo_operacion->text()));
  coAceptado->setCurrentIndex(cimaopepen_cpp::IndiceDeCodigo(cimaopepen_cpp::kCodigosAceptado, txAceptado->text()));
  // An empty or unknown origin shows the first item.
  const int posicion = QStringLiteral(".INT.REG.AES.FCE").indexOf(QLatin1Char('.') + txOrigen->text()) + 1;
  coOrigen->setCurrentIndex(std::max(0, static_cast<int>(std::lround((posicion - 1) / 4.0))));
  // Text that cannot be read as a number counts as a default NumeroDecimal, so the subtraction
  // still gets two operands.
  const auto monto = [](const QLineEdit* caja) {
    return ModUtil::LeaNumero(caja->text()).value_or(ModUtil::NumeroDecimal());
  };
  // Uses the same formula as the column behind txSaldo, but on the amounts now in the boxes, and
  // in decimal arithmetic so that cents are not lost to binary rounding.
  txSaldo->setText((monto(txFacial) - monto(txAsignado)).Texto());
}

// Looks up the names that go with the codes in the boxes. The calls report through encontrado, but
// nothing here reads it, so an unknown code does not stop the remaining lookups.
void CIMAOPEPEN::manLleneCamposVisibles() {
  bool encontrado = false;
  ConVal::ValideDepositante(*txPue_com, *txSuc_com, *txNombreDepComprador, *txNombreSucComprador, false, 0,
                            encontrado);
  ConVal::ValideDepositante(*txNem_dep, *txNem_suc, *txNombreDepositante, *txNombreSucursal, false, 0,
                            encontrado);
  ConVal::ValideInstrumento(*txNem_ins, *txNombreInstrumento, false, encontrado);
  ConVal::ValideEmisor(*txNem_emi, *txNombreEmisor, false, encontrado);
}

// Tells whether the current search goes beyond the fixed condition. When it does not, the result
// is false and both outputs are left untouched; AbraInforme depends on that.
bool CIMAOPEPEN::CriterioInforme(QString& criterio, QString& descripcion) const {
  // Outer blanks and case are ignored, so those differences alone do not make the fixed condition
  // look like a user's search.
  if (Pantalla.Sql_condicion.trimmed().toUpper() == Pantalla.Sql_condicion_fija.trimmed().toUpper()) return false;
  criterio = Pantalla.Sql_condicion;
  descripcion = Pantalla.Sql_criterio;
  return true;
}

// The report of the search's operations beside this screen; without a search of the user's own,
// the report as the menu opens it.
void CIMAOPEPEN::AbraInforme() {
  if (!InformePendientes) return;
  QString criterio, descripcion;
  // The result is not needed: on false both texts remain empty, and that is how the report is
  // asked to open without a criterion.
  CriterioInforme(criterio, descripcion);
  QWidget* informe = InformePendientes(criterio, descripcion);
  QMdiArea* escritorio = nullptr;
  // Climbs the parents until a QMdiArea turns up, since other widgets may stand between this
  // screen and the desktop. It ends with null when the screen is used outside one.
  for (QWidget* w = parentWidget(); w && !escritorio; w = w->parentWidget()) escritorio = qobject_cast<QMdiArea*>(w);
  if (escritorio) {
    AbridoresMenu::MuestreHija(*escritorio, informe);
    return;
  }
  // With no desktop to hold it, the report becomes a window of its own and is deleted when closed.
  informe->setAttribute(Qt::WA_DeleteOnClose);
  informe->show();
}

// Permission belongs to the user's profile, not to the user: a row in SEPERPRO joining the profile
// and the process is enough. The answer is saved before the results are cancelled, and callers can
// then run further queries.
bool CIMAOPEPEN::TieneProceso(const QString& proceso) {
  const QString perfil =
      Funciones_Varias::ConsultePerfil(ModUtil::DevuelvaParametro("u"), QStringLiteral("VORTA")).trimmed();
  ModUtil::EjecuteSql(QStringLiteral("select 1 from seguridad..SEPERPRO") + cimaopepen_cpp::kSalto +
                      QStringLiteral("where nom_pro=") + ModUtil::EncierreEnComillas(proceso) + cimaopepen_cpp::kSalto +
                      QStringLiteral("and nemo_per=") + ModUtil::EncierreEnComillas(perfil));
  const bool hay = Funciones_Varias::HayFila();
  ModUtil::CanceleResultados();
  return hay;
}

// Opens one of two assignment dialogs for the selected row. It first decides the side, 1 for
// buyers and 2 for sales, and then checks the permission for that side only, so a user may be
// admitted to one and refused the other.
void CIMAOPEPEN::Detalle() {
  // A negative row means nothing is selected; going on would read the operation number from a row
  // that does not exist.
  if (Operaciones->FilaActual() < 0) {
    plataforma::MsgBox(QStringLiteral("Debe escoger una operación para asignarle compradores / vendedores "));
    return;
  }
  // Both mode changes come before the boxes are read, so the comparisons below work on what the
  // boxes hold after them.
  Pantalla.CambieModo(QStringLiteral("M"));
  Pantalla.CambieModo(QStringLiteral("X"));
  const QString vendedor = txNem_dep->text().trimmed(), sucVendedor = txNem_suc->text().trimmed();
  const QString comprador = txPue_com->text().trimmed(), sucComprador = txSuc_com->text().trimmed();
  const QString empresa = ModUtil::DevuelvaParametro("t"), sucursal = ModUtil::DevuelvaParametro("e");
  int opcion = 0;
  // The side cannot be deduced when seller and buyer are the same depositant and branch, or when
  // the user is the exchange, so it is asked for. Otherwise the user's own company and branch
  // decide: matching the buyer gives 1, matching the seller gives 2. A result other than 1 or 2
  // opens nothing.
  if ((vendedor == comprador && sucVendedor == sucComprador) || bolsa_) {
    opcion = Funciones_Varias::EscojaOpcion(QStringLiteral("Asignar compradores;Asignar operaciones vendidas;"),
                                            QStringLiteral("Detalle de operación ") + txVenta->text(), 1);
  } else if (empresa == comprador && sucursal == sucComprador) {
    opcion = 1;
  } else if (empresa == vendedor && sucursal == sucVendedor) {
    opcion = 2;
  } else {
    plataforma::MsgBox(QStringLiteral("Usted no cumple con requisitos para ver el detalle de esta operación"));
    return;
  }
  const QString usuario = ModUtil::DevuelvaParametro("u");
  if (opcion == 1) {
    if (!TieneProceso(QStringLiteral("CIPRASCO"))) {
      plataforma::MsgBox(QStringLiteral("Usuario ") + usuario +
                         QStringLiteral(" no tiene acceso a proceso de asignación de compradores"));
      return;
    }
    CIPRASICOM asignacion(this);
    // Cargue works on the operation, so the number is assigned before it is called. It is taken
    // from the grid's first column, not from the editable box.
    asignacion.pOperacion = Operaciones->Texto(Operaciones->FilaActual(), 0);
    asignacion.Cargue();
    // Loading may already have closed the dialog, and in that case it is not shown.
    if (!asignacion.Cerrada()) plataforma::MuestreModal(asignacion);
  } else if (opcion == 2) {
    if (!TieneProceso(QStringLiteral("CIPRASVE"))) {
      plataforma::MsgBox(QStringLiteral("Usuario ") + usuario +
                         QStringLiteral(" no tiene acceso a proceso de asignación de operaciones a ventas"));
      return;
    }
    CIPRASIVEN asignacion(this);
    // The same order as for buyers: the operation first, then the load. The dialog is a local
    // object and lasts until the modal run returns.
    asignacion.pOperacion = Operaciones->Texto(Operaciones->FilaActual(), 0);
    asignacion.Cargue();
    plataforma::MuestreModal(asignacion);
  }
}
