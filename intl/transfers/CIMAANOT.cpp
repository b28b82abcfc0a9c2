/*
 * Sets up the annotation screen and ties its boxes, grid and toolbar to the maintenance engine in
 * Pantalla. The constructor creates the widgets, Configure then describes the table, query and
 * fields to the engine, and ConecteSalidas adds the checks made on leaving a box. Toolbar presses
 * enter through Tecla, which handles annulment and detail itself and sends other keys to the
 * engine. The state is held twice, as a letter in txEstado, which is bound to the table, and as a
 * choice in coEstado, so the two have to be kept in step.
 */
#include "intl/transfers/CIMAANOT.h"

#include <QComboBox>
#include <QGroupBox>
#include <QLineEdit>
#include <QProgressBar>
#include <QVBoxLayout>

#include "foundation/ConVal.h"
#include "foundation/ControlesPantalla.h"
#include "foundation/Funciones_Varias.h"
#include "foundation/Funciones_Varias_Nombres.h"
#include "foundation/Funciones_Varias_Textos.h"
#include "foundation/ModUtil_Parametros.h"
#include "foundation/ModUtil_Teclas.h"
#include "intl/transfers/CIMADEAN.h"
#include "intl/transfers/RejillaCampos.h"
#include "picklists/ConVal_Escoja.h"
#include "picklists/EtiquetaClic.h"
#include "platform/ui/Cuadricula.h"
#include "platform/ui/EjecutorModal.h"
#include "platform/ui/EventosFoco.h"
#include "platform/ui/FiltroTeclas.h"
#include "platform/ui/Mensajes.h"

namespace cimaanot_cpp {

const QString kTitulo = QStringLiteral("Anotaciones a la custodia internacional");
const QString kEstados = QStringLiteral("IN");
// The type that Tecla puts in the box when a new annotation is started.
const QString kTipoNuevo = QStringLiteral("060");

}  // namespace cimaanot_cpp

// The picker lambdas capture this and read the box members only when clicked, so they may name
// boxes that are created further down. Configure has to come after all the widgets, because it
// copies their pointers into the engine's field list.
CIMAANOT::CIMAANOT(QWidget* padre) : QWidget(padre) {
  setObjectName(QStringLiteral("CIMAANOT"));
  setWindowTitle(cimaanot_cpp::kTitulo);
  // "imprimir" is hidden in the design and has no action.
  BarraMenu = CreeBarra(this, "BarraMenu", {{"agregar", "Agregar un registro"},
    {"grabar", "Almacenar información"},
    {"buscar", "Iniciar búsqueda"},
    {"vernover", "Visualizar datos al moverse en cuadrícula"},
    {"modificar", "Modificar el registro actual"},
    {"borrar", "Eliminar registro"},
    {"detalle", "Valores asociados a la anotación"},
    {"salir", "Finalizar"}}, &imagenes_);

  RejillaCampos cabecera(this, 2);
  txAnotacion = cabecera.Caja("txAnotacion", QStringLiteral("Anotación número"));
  txFecha = cabecera.Caja("txFecha", QStringLiteral("Fecha de anotación"));
  txTipo_anotacion = cabecera.CajaConClic(
      "txTipo_anotacion", "etTipo_anotacion", QStringLiteral("Código de anotación"),
      [this] {
        if (Pantalla.I_o_M()) ConVal::EscojaRelacionCuenta(*txTipo_anotacion, *txDep_anota, *txSuc_anota);
      },
      &etTipo_anotacion);
  txDescripcion = cabecera.Caja("txDescripcion", QString());
  coEstado = new QComboBox;
  coEstado->setObjectName(QStringLiteral("coEstado"));
  coEstado->addItems({QStringLiteral("Incluída"), QStringLiteral("aNulada")});
  // Starts with no state chosen. Tecla copies the combo to txEstado only from index 0 up, so a
  // blank combo leaves the letter alone.
  coEstado->setCurrentIndex(-1);
  cabecera.Agregue(coEstado, QStringLiteral("Estado"));

  // The frames name the pairs as the grid does; the fields' descriptions name them the other
  // way round, as the design has them.
  auto* marcoDep = new QGroupBox(QStringLiteral("Depositante que realiza la anotación"), this);
  RejillaCampos dep(marcoDep, 2);
  // Both labels of the frame open this same picker, which receives the code and branch boxes
  // together.
  const auto escojaDep = [this] {
    if (Pantalla.I_o_M()) ConVal::EscojaDepositante(*txNem_dep, *txNem_suc, false);
  };
  txNem_dep = dep.CajaConClic("txNem_dep", "etNem_dep", QStringLiteral("Código depositante"), escojaDep);
  txNombreDepRec = dep.Caja("txNombreDepRec", QString());
  txNem_suc = dep.CajaConClic("txNem_suc", "etNem_suc", QStringLiteral("Código sucursal"), escojaDep);
  txNombreSucRec = dep.Caja("txNombreSucRec", QString());
  (new QVBoxLayout(marcoDep))->addWidget(dep.Widget());

  auto* marcoIns = new QGroupBox(QStringLiteral("Institución que recibe los valores anotados"), this);
  RejillaCampos ins(marcoIns, 2);
  const auto escojaIns = [this] {
    if (Pantalla.I_o_M()) ConVal::EscojaDepositante(*txDep_anota, *txSuc_anota, false);
  };
  txDep_anota = ins.CajaConClic("txDep_anota", "etDep_anota", QStringLiteral("Código depositante"), escojaIns);
  txNombreDepEnt = ins.Caja("txNombreDepEnt", QString());
  txSuc_anota = ins.CajaConClic("txSuc_anota", "etSuc_anota", QStringLiteral("Código sucursal"), escojaIns);
  txNombreSucEnt = ins.Caja("txNombreSucEnt", QString());
  (new QVBoxLayout(marcoIns))->addWidget(ins.Widget());

  auto* marcoNotas = new QGroupBox(QStringLiteral("Notas"), this);
  RejillaCampos notas(marcoNotas, 1);
  txComentario = notas.Caja("txComentario", QString());
  // Hidden boxes that carry the state letter and the row's timestamp; Configure binds both to
  // columns.
  txEstado = notas.Oculta("txEstado");
  txTimestamp = notas.Oculta("txTimestamp");
  (new QVBoxLayout(marcoNotas))->addWidget(notas.Widget());

  // The headings follow the column order of Sql_consulta_original, so Institución shows dep_anota
  // and Depositante shows nem_dep. The two lists must change together.
  Anotaciones =
      CreeCuadricula(this, "Anotaciones", {"Anotación", "Fecha", "Tipo", "Institución", "Depositante", "Estado"});
  Avance = new QProgressBar(this);
  Avance->setObjectName(QStringLiteral("Avance"));
  Avance->hide();

  auto* columna = new QVBoxLayout(this);
  columna->setMenuBar(BarraMenu);
  for (QWidget* w : {cabecera.Widget(), static_cast<QWidget*>(marcoDep), static_cast<QWidget*>(marcoIns),
                     static_cast<QWidget*>(marcoNotas)})
    columna->addWidget(w);
  columna->addWidget(Anotaciones, 1);
  columna->addWidget(Avance);

  // Any company type other than BOLSA counts as a depositant. For BOLSA, empresa_ and sucursal_
  // stay empty, and the methods that use them test depositante_ first.
  depositante_ = ModUtil::DevuelvaParametro("i") != QLatin1String("BOLSA");
  if (depositante_) {
    empresa_ = ModUtil::DevuelvaParametro("t");
    sucursal_ = ModUtil::DevuelvaParametro("e");
  }
  Configure();
  ConecteSalidas();
}

void CIMAANOT::Configure() {
  claPantalla& m = Pantalla;
  m.forma = this;
  m.proceso = QStringLiteral("CIMAANOT");
  m.BaseDatos = QStringLiteral("custodia");
  m.tabla = QStringLiteral("INT_ANOTACION");
  m.SP_alta = claPantalla::NombreProcedimiento(QStringLiteral("sp_alta_"), m.tabla);
  m.SP_baja = claPantalla::NombreProcedimiento(QStringLiteral("sp_baja_"), m.tabla);
  m.SP_cambio = claPantalla::NombreProcedimiento(QStringLiteral("sp_cambio_"), m.tabla);
  // Style 103 gives the date as dd/mm/yyyy, which fills the ten characters exactly.
  m.Sql_consulta_original = QStringLiteral(
      "a.anotacion,convert(char(10),a.fecha,103),a.tipo_anotacion,a.dep_anota,a.nem_dep,a.estado");
  // CEDEPOSI is joined twice, as dr for the nem_dep pair and as de for the dep_anota pair. Both
  // are inner joins, so an annotation with either pair absent from CEDEPOSI drops out of the
  // result.
  m.Sql_fuente = QStringLiteral("custodia..INT_ANOTACION a, marbo..CEDEPOSI de, marbo..CEDEPOSI dr");
  m.Sql_condicion_fija = QStringLiteral(
      "a.nem_dep=dr.nem_dep and a.nem_suc=dr.nem_suc and a.dep_anota=de.nem_dep and a.suc_anota=de.nem_suc");
  m.Sql_orden = QStringLiteral("a.anotacion");
  m.Cuadricula = Anotaciones;
  m.BarraMenu = BarraMenu;
  m.JuegoImagenes = &imagenes_;

  using enum claCampo::Bandera;
  constexpr unsigned kEditable = kPropio | kIncluible | kModificable | kConsultable;
  // For a depositant the nem_dep pair loses kIncluible and kModificable and keeps kPropio and
  // kConsultable; for BOLSA it has the same flags as the other editable fields.
  const unsigned kDepositante = depositante_ ? (kPropio | kConsultable) : kEditable;
  // The number after the flags is the field's place in the grid query, counted from 1: anotacion
  // 1, fecha 2, tipo_anotacion 3 and so on to estado 6, with 0 for fields outside it. Moving a
  // query column means renumbering here. coEstado, the description and the name boxes have no
  // table or column, as they are derived from the bound boxes.
  m.AgregueCampos({
      {txAnotacion, "a", "anotacion", "N", kLlave | kConsultable, 1, "Número de anotación"},
      {txTipo_anotacion, "a", "tipo_anotacion", "C", kEditable, 3, "Código de tipo de anotación", {}, 3},
      {txFecha, "a", "fecha", "F", kPropio | kConsultable, 2, "Fecha de la anotación"},
      {txDep_anota, "a", "dep_anota", "C", kEditable, 4, "Código de depositante que entrega los valores", {}, 5},
      {txSuc_anota, "a", "suc_anota", "C", kEditable, 0, "Código de sucursal que entrega los valores ", {}, 5},
      {txNem_dep, "a", "nem_dep", "C", kDepositante, 5, "Código de institución que recibe los valores", {}, 5},
      {txNem_suc, "a", "nem_suc", "C", kDepositante, 0, "Código de sucursal que recibe los valores ", {}, 5},
      {txComentario, "a", "comentario", "C", kEditable, 0, "Notas", {}, 255},
      {coEstado, {}, {}, "C", kConsultable, 0, "Estado de la operación"},
      {txEstado, "a", "estado", "C", kPropio, 6, "Estado de la anotación"},
      {txDescripcion, {}, {}, "C", 0, 0, "Descripción de la anotación"},
      {txNombreDepRec, {}, {}, "C", 0, 0, "Nombre institución que recibe"},
      {txNombreSucRec, {}, {}, "C", 0, 0, "Nombre sucursal que recibe"},
      {txNombreDepEnt, {}, {}, "C", 0, 0, "Nombre depositante que entrega"},
      {txNombreSucEnt, {}, {}, "C", 0, 0, "Nombre sucursal que entrega"},
      {txTimestamp, "a", "timestamp", "TS", kPropio | kNulo, 0, "Variable para uso del VUVIR, tipo TIMESTAMP"},
  });
  // A depositant opens on its own annotations, before the engine starts.
  if (depositante_) {
    // manDefinaValoresFijos takes a reference, hence the variable, but ignores the mode in it. The
    // fixed codes must be in the boxes before the search, since they are what holds it to this
    // depositant.
    ModoPantalla modo = QStringLiteral("M");
    manDefinaValoresFijos(modo);
    bool avise = false;
    m.EjecuteBusqueda(avise);
  }
  m.InicioClase();
  // Connected after InicioClase, so toolbar and row signals sent while the engine starts don't
  // reach these handlers.
  connect(BarraMenu, &plataforma::BarraHerramientas::BotonPulsado, this, [this](const QString& k) { Tecla(k); });
  connect(Anotaciones, &plataforma::Cuadricula::CambioDeFila, this, [this] { Pantalla.CambioDeFila(); });
}

void CIMAANOT::ConecteSalidas() {
  for (QLineEdit* codigo : {txDep_anota, txSuc_anota, txNem_dep, txNem_suc})
    plataforma::InstaleFiltroTeclas(codigo, [this](int& tecla) {
      // Outside the modes that I_o_M accepts, keys reach the code boxes unfiltered.
      if (Pantalla.I_o_M()) ModUtil::FiltreTeclaCodigo(tecla);
    });
  QLineEdit* const sinNombre = new QLineEdit(this);  // the branch name a depositant code leaves as it was
  sinNombre->hide();
  // Each row names the box being left, the pair to validate and where the names go. Leaving
  // txDep_anota sends the branch name to the hidden box, so txNombreSucEnt keeps its text; leaving
  // txSuc_anota fills both visible names.
  const struct {
    QLineEdit *caja, *dep, *suc, *nombreDep, *nombreSuc;
  } pares[] = {
      {txDep_anota, txDep_anota, txSuc_anota, txNombreDepEnt, sinNombre},
      {txSuc_anota, txDep_anota, txSuc_anota, txNombreDepEnt, txNombreSucEnt},
      {txNem_dep, txNem_dep, txNem_suc, txNombreDepRec, sinNombre},
      {txNem_suc, txNem_dep, txNem_suc, txNombreDepRec, txNombreSucRec},
  };
  // The row is captured by value because pares is local and gone by the time a box loses focus.
  for (const auto& p : pares)
    plataforma::InstaleSalida(p.caja, [this, p] {
      if (!Pantalla.I_o_M()) return;
      bool encontrado = false;
      ConVal::ValideDepositante(*p.dep, *p.suc, *p.nombreDep, *p.nombreSuc, true, 0, encontrado);
    });
  plataforma::InstaleSalida(txTipo_anotacion, [this] {
    if (Pantalla.I_o_M()) ConVal::ValideTipoAnotacion(*txTipo_anotacion, *txDescripcion, true);
  });
}

// While a settlement is under way, any key but "salir" stops at the warning, before it can change
// a box or reach the engine. The steps after the dispatch also run for "borrar" and "detalle".
void CIMAANOT::Tecla(const QString& clave) {
  const QString k = clave.toLower();
  const bool salir = k == QLatin1String("salir");
  if (!salir && Funciones_Varias::ConsulteEstadoLiquidacion()) {
    Funciones_Varias::AviseLiquidacionEnCurso();
    return;
  }
  if (k == QLatin1String("borrar")) {
    Anule();
  } else if (k == QLatin1String("detalle")) {
    Detalle();
  } else {
    // The engine saves txEstado, not the combo, so the choice is turned into its letter before
    // Menu runs: index 1 gives mid(1, 1), which is N.
    if (coEstado->currentIndex() >= 0) txEstado->setText(cimaanot_cpp::kEstados.mid(coEstado->currentIndex(), 1));
    Pantalla.Menu(k);
    if (salir) return;  // the window may be gone
  }
  // Puts the depositant's own codes back after the key has been handled, whatever it left in the
  // boxes.
  if (depositante_) {
    ModoPantalla modo = QStringLiteral("M");
    manDefinaValoresFijos(modo);
  }
  const bool agregar = k == QLatin1String("agregar");
  if (agregar) {
    txTipo_anotacion->setText(cimaanot_cpp::kTipoNuevo);
    ConVal::ValideTipoAnotacion(*txTipo_anotacion, *txDescripcion, true);
  }
  // A new annotation keeps the proposed type, so the box, its description and its picker label are
  // disabled; the next key other than "agregar" to get this far enables them again.
  for (QWidget* w : {static_cast<QWidget*>(txTipo_anotacion), static_cast<QWidget*>(txDescripcion),
                     static_cast<QWidget*>(etTipo_anotacion)})
    w->setEnabled(!agregar);
}

void CIMAANOT::Mensaje(const QString& texto) { plataforma::MsgBox(texto, plataforma::vbExclamation, cimaanot_cpp::kTitulo); }

// Each pass takes the first row still selected and unselects it whatever happens to it.
void CIMAANOT::Anule() {
  if (Anotaciones->SiguienteSeleccionada(-1) < 0) {
    Mensaje(QStringLiteral("Debe escoger una o más anotaciones a anular"));
    return;
  }
  if (!Funciones_Varias::Pregunte(QStringLiteral("Anulará todas las anotaciones escogidas"),
                                  QStringLiteral("desea proceder"), QStringLiteral("Anulación de anotaciones")))
    return;
  Pantalla.CambieModo(QStringLiteral("X"));
  // Counted before the loop because each pass lowers the number selected. With three rows the bar
  // goes to 33, 66 and 100. The division runs only inside the loop, where at least one row was
  // selected.
  const int escogidas = Anotaciones->CantidadSeleccionadas();
  int hechas = 0;
  Avance->setValue(0);
  Avance->show();
  for (int fila = Anotaciones->SiguienteSeleccionada(-1); fila >= 0; fila = Anotaciones->SiguienteSeleccionada(-1)) {
    AnuleFila(fila);
    // Needed for the loop to end: the search restarts from -1 on each pass and would find the same
    // row again. A refused row is unselected as well, so one refusal doesn't hold up the rest.
    Anotaciones->DeseleccioneFilas(fila, fila);
    Avance->setValue(++hechas * 100 / escogidas);
  }
  Avance->hide();
  Pantalla.CambieModo(QStringLiteral("X"));
}

// Annuls one row by saving it with state N, not by asking the engine to delete it. The row is made
// current and the mode set to M first, because the checks below read the annotation from the
// boxes. A refusal shows a message and returns to the loop in Anule.
void CIMAANOT::AnuleFila(int fila) {
  Anotaciones->FijeFilaActual(fila, 0);
  Pantalla.CambieModo(QStringLiteral("M"));
  const QString numero = txAnotacion->text();
  if (txEstado->text() != QLatin1String("I")) {
    Mensaje(QStringLiteral("No puede anular la anotación ") + numero + QStringLiteral(" pues no está en modo INCLUÍDA"));
  } else if (const QString rol = Rol(); rol != QLatin1String("BOL") && rol != QLatin1String("ENT")) {
    Mensaje(QStringLiteral("Usted no está autorizado a anular la anotación número ") + numero);
  } else {
    // Calling the engine directly skips the step in Tecla that turns the combo into a letter, so
    // both forms of the state are set by hand.
    coEstado->setCurrentIndex(1);
    txEstado->setText(QStringLiteral("N"));
    Pantalla.Menu(QStringLiteral("grabar"));
  }
}

// Gives the caller's standing on the annotation in the boxes: BOL for a user who isn't a
// depositant, ENT when both code and branch of the nem_dep pair match the user's own, XXX
// otherwise. A matching company with another branch is therefore XXX, which AnuleFila refuses.
QString CIMAANOT::Rol() const {
  if (!depositante_) return QStringLiteral("BOL");
  return txNem_dep->text() == empresa_ && txNem_suc->text() == sucursal_ ? QStringLiteral("ENT")
                                                                          : QStringLiteral("XXX");
}

void CIMAANOT::Detalle() {
  if (Anotaciones->FilaActual() < 0) {
    Mensaje(QStringLiteral("Debe escojer una anotación en la cuadrícula para ver el detalle"));
    return;
  }
  Pantalla.CambieModo(QStringLiteral("M"));
  Pantalla.CambieModo(QStringLiteral("X"));
  if (txEstado->text() != QLatin1String("I")) {
    Mensaje(QStringLiteral("La anotación está anulada, no puede ver el detalle"));
    return;
  }
  const QString numero = txAnotacion->text().trimmed();
  CIMADEAN detalle(this);
  // The number has to be set before Cargue, which loads the dialog. Text that isn't a number would
  // give 0.
  detalle.pAnotacion = numero.toInt();
  detalle.Cargue();
  detalle.setWindowTitle(QStringLiteral("Valores asociados a la anotación número ") + numero);
  plataforma::MuestreModal(detalle);
}

// Writes the user's own company and branch into both pairs and locks them along with their names.
// It does nothing for BOLSA, and may be called repeatedly, since it sets the same values each
// time.
void CIMAANOT::manDefinaValoresFijos(ModoPantalla&) {
  if (!depositante_) return;
  txDep_anota->setText(empresa_);
  txNem_dep->setText(empresa_);
  txSuc_anota->setText(sucursal_);
  txNem_suc->setText(sucursal_);
  MuestreNombres(true);
  for (QLineEdit* c : {txDep_anota, txSuc_anota, txNem_dep, txNem_suc, txNombreDepEnt, txNombreSucEnt,
                       txNombreDepRec, txNombreSucRec})
    c->setEnabled(false);
}

// Uses the validation for the names it puts in the boxes and ignores whether the codes were found;
// callers that need that answer use ValidePar.
void CIMAANOT::MuestreNombres(bool avise) {
  bool encontrado = false;
  ConVal::ValideDepositante(*txDep_anota, *txSuc_anota, *txNombreDepEnt, *txNombreSucEnt, avise, 0, encontrado);
  ConVal::ValideDepositante(*txNem_dep, *txNem_suc, *txNombreDepRec, *txNombreSucRec, avise, 0, encontrado);
}

// Checks without warning, since manValidarCampos reports the failure in its own words. The names
// are passed along too, so a check also refreshes them.
bool CIMAANOT::ValidePar(QLineEdit* dep, QLineEdit* suc, QLineEdit* nombreDep, QLineEdit* nombreSuc) {
  bool encontrado = false;
  ConVal::ValideDepositante(*dep, *suc, *nombreDep, *nombreSuc, false, 0, encontrado);
  return encontrado;
}

void CIMAANOT::manValidarCampos(const ModoPantalla&) {
  QString error;
  // The first failure wins and the later checks are skipped, so a missing type hides a wrong code
  // until it is filled in.
  if (Funciones_Varias::EsVacio(txTipo_anotacion->text()))
    error = QStringLiteral("Tipo de anotación es un camo exigido");
  else if (!ValidePar(txDep_anota, txSuc_anota, txNombreDepEnt, txNombreSucEnt))
    error = QStringLiteral("Código de depositante / sucursal que entrega los valores es incorrecto");
  else if (!ValidePar(txNem_dep, txNem_suc, txNombreDepRec, txNombreSucRec))
    error = QStringLiteral("Código de depositante / sucursal que recibe los valores es incorrecto");
  // The outcome goes to the engine through these two members. Both are set on success as well,
  // which clears an error left by an earlier attempt.
  Pantalla.Hay_error = !error.isEmpty();
  Pantalla.Mensaje_error = error;
}

void CIMAANOT::MuestreEstado() {
  const QString estado = txEstado->text().trimmed();
  // The reverse of the conversion in Tecla. Empty text shows as Incluída, N gives index 1, and a
  // letter not in kEstados gives -1, which blanks the combo.
  coEstado->setCurrentIndex(estado.isEmpty() ? 0 : cimaanot_cpp::kEstados.indexOf(estado.left(1)));
}

// Fills what the table doesn't store: the combo, the four names and the type description. The
// false arguments keep the lookups from warning, unlike the checks made on leaving a box.
void CIMAANOT::manCalculeOtrosValores() {
  MuestreEstado();
  MuestreNombres(false);
  ConVal::ValideTipoAnotacion(*txTipo_anotacion, *txDescripcion, false);
}

// Refreshes the combo alone; names and type description are left to manCalculeOtrosValores.
void CIMAANOT::manLleneCamposVisibles() { MuestreEstado(); }
