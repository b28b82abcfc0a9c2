/*
 * Runs the maintenance screen for custody batches by describing a table, a query and a set of
 * fields to the engine object Pantalla, which calls back through the man... methods. The
 * constructor creates the widgets first, then Configure hands them to the engine and
 * ConecteEventos attaches the handlers. Toolbar keys enter through Menu, which handles applying,
 * detail and annulment here and passes the rest to Pantalla. The batch state is held twice, as a
 * letter in the hidden txEstado and as a position in coEstado: CopieEstado carries it from list to
 * letter, manLleneCamposVisibles from letter to list.
 */
#include "intl/transfers/CIMAVALORE.h"

#include <QComboBox>
#include <QLineEdit>
#include <QVBoxLayout>

#include "foundation/ConVal.h"
#include "foundation/ControlesPantalla.h"
#include "foundation/Funciones_Varias.h"
#include "foundation/Funciones_Varias_Campos.h"
#include "foundation/Funciones_Varias_Controles.h"
#include "foundation/Funciones_Varias_Nombres.h"
#include "foundation/Int_Funciones.h"
#include "foundation/ModUtil_Formatos.h"
#include "foundation/ModUtil_FormatosVisuales.h"
#include "foundation/ModUtil_Literales.h"
#include "foundation/ModUtil_Parametros.h"
#include "foundation/ModUtil_Sesion.h"
#include "foundation/ModUtil_Teclas.h"
#include "foundation/NumeroDecimal.h"
#include "intl/transfers/CIMADETVAL.h"
#include "intl/transfers/CIPRCONLOT.h"
#include "intl/transfers/RejillaCampos.h"
#include "picklists/ConVal_Escoja.h"
#include "picklists/EtiquetaClic.h"
#include "platform/ui/Cuadricula.h"
#include "platform/ui/EjecutorModal.h"
#include "platform/ui/EventosFoco.h"
#include "platform/ui/FiltroTeclas.h"
#include "platform/ui/Mensajes.h"

namespace cimavalore_cpp {

const QString kEstados = QStringLiteral("IAN");
constexpr int kTwipsPorPixel = 15;

// Menu compares these keys in lower case; "aplicar", "detalle" and "borrar" are answered by this
// class and the others reach the engine, so renaming a key also means changing Menu.
const BotonPantalla kBotones[] = {
    {"agregar", "Agregar un registro"},
    {"grabar", "Almacenar información"},
    {"buscar", "Iniciar búsqueda"},
    {"vernover", "Ver los datos de los registros al moverse en cuadrícula"},
    {"modificar", "Modificar el registro actual"},
    {"borrar", "Eliminar registro"},
    {"imprimir", "Generar informe"},
    {"detalle", "Ver el detalle de encabezados de valores"},
    {"mtodos", "Marcar todos los lotes en la cuadrícula"},
    {"mninguno", "Desmarcar todos los lotes marcados"},
    {"aplicar", "Confirmar la entrada de los valores a la custodia"},
    {"salir", "Terminar este programa"},
};

// Same order as ColumnaLotes and as the select list in Configure; a new column has to be added in
// all three places.
const char* const kTitulos[] = {"Depositante", "Sucursal", "Custodio", "Lote", "Fecha", "Estado", "Monto"};

}  // namespace cimavalore_cpp

CIMAVALORE::CIMAVALORE(QWidget* padre) : QWidget(padre) {
  setObjectName(QStringLiteral("CIMAVALORE"));
  setWindowTitle(QStringLiteral("Lotes de entrada de valores a la custodia"));
  BarraMenu = CreeBarra(this, "BarraMenu", cimavalore_cpp::kBotones, &imagenes_);

  RejillaCampos cajas(this, 2);
  txNem_dep = cajas.CajaConClic("txNem_dep", "etNem_dep", QStringLiteral("Código depositante"), {}, &etNem_dep);
  txNom_dep = cajas.Caja("txNom_dep", QString());
  txNem_suc = cajas.CajaConClic("txNem_suc", "etNem_suc", QStringLiteral("Código sucursal"), {}, &etNem_suc);
  txNom_suc = cajas.Caja("txNom_suc", QString());
  txCod_custodio = cajas.CajaConClic("txCod_custodio", "etCod_custodio",
                                     QStringLiteral("Código de custodio"), {}, &etCod_custodio);
  txNom_custodio = cajas.Caja("txNom_custodio", QString());
  txLote = cajas.Caja("txLote", QStringLiteral("Número de lote"));
  txFecha = cajas.Caja("txFecha", QStringLiteral("Fecha de recibo"));
  // Holds the state letter that belongs to column estado_lot; the user sees coEstado instead, so
  // this box stays hidden.
  txEstado = cajas.Caja("txEstado", QString());
  txEstado->hide();
  coEstado = new QComboBox(this);
  coEstado->setObjectName(QStringLiteral("coEstado"));
  coEstado->addItems({QStringLiteral("Incluído"), QStringLiteral("Aplicado"), QStringLiteral("Nulo")});
  // No state is chosen at the start, and CopieEstado turns index -1 into an empty letter.
  coEstado->setCurrentIndex(-1);
  cajas.Agregue(coEstado, QStringLiteral("Estado del lote"));
  txCod_mon_ori =
      cajas.CajaConClic("txCod_mon_ori", "etCod_mon_ori",
                        QStringLiteral("Moneda asociada a los valores"), {}, &etCod_mon_ori);
  txNombreMonedaOri = cajas.Caja("txNombreMonedaOri", QString());
  txCod_mon_con = cajas.CajaConClic("txCod_mon_con", "etCod_mon_con",
                                    QStringLiteral("Moneda de negociación"), {}, &etCod_mon_con);
  txNombreMonedaCon = cajas.Caja("txNombreMonedaCon", QString());
  txUltimo_asignado = cajas.Caja("txUltimo_asignado", QString());
  txUltimo_asignado->hide();
  txMonto = cajas.CajaMonto("txMonto", QStringLiteral("Monto total de valores:"), "#,##0.00;(#,##0.00)");
  txTimestamp = cajas.Caja("txTimestamp", QString());
  txTimestamp->hide();

  Lotes = new plataforma::Cuadricula(this);
  Lotes->setObjectName(QStringLiteral("Lotes"));
  Lotes->setSelectionMode(QAbstractItemView::ExtendedSelection);
  Lotes->FijeColumnas(static_cast<int>(std::size(cimavalore_cpp::kTitulos)));
  for (int i = 0; i < static_cast<int>(std::size(cimavalore_cpp::kTitulos)); ++i)
    Lotes->FijeTituloColumna(i, QString::fromUtf8(cimavalore_cpp::kTitulos[i]));
  Lotes->FijeFormatoColumna(kMontoLote, ModUtil::Formato(QStringLiteral("#,##0.00")));

  auto* columna = new QVBoxLayout(this);
  columna->setMenuBar(BarraMenu);
  columna->addWidget(cajas.Widget());
  columna->addWidget(Lotes, 1);

  // These come last because the engine's field list and the event handlers take the pointers of
  // the widgets created above.
  Configure();
  ConecteEventos();
}

// Fills the engine's description of the screen: table, query parts, stored procedure names and
// fields. The field list must exist before InicioClase and before attributes are changed by column
// name.
void CIMAVALORE::Configure() {
  claPantalla& m = Pantalla;
  m.Campo.clear();
  m.forma = this;
  m.proceso = QStringLiteral("CIMAVALO");
  m.BaseDatos = QStringLiteral("custodia");
  m.tabla = QStringLiteral("INT_LOTE");
  m.TipoConsulta = 0;
  // The columns follow ColumnaLotes, since DetalleLote reads the grid by those indexes. Style 103
  // writes the date as dd/mm/yyyy, which fills the char(10) exactly.
  m.Sql_consulta_original = QStringLiteral(
      "l.nem_dep,l.nem_suc,l.cod_custodio,l.lote,convert(char(10),l.fecha,103),l.estado_lot,l.monto");
  m.Sql_fuente = QStringLiteral(
      "custodia..INT_LOTE l, custodia..INT_CUSTODIO c, marbo..CEDEPOSI d, marbo..CEMONEDA m1, "
      "marbo..CEMONEDA m2");
  m.Sql_orden = QStringLiteral("l.nem_dep, l.nem_suc, l.lote");
  // The currency table is joined twice, as m1 for the issue currency and m2 for the conversion
  // one, so that each code gets its own name. These are plain equalities, so a batch whose
  // custodian, branch or currency has no match drops out of the result.
  m.Sql_condicion_fija = QStringLiteral(
      "l.cod_custodio=c.cod_custodio and l.nem_dep=d.nem_dep and l.nem_suc=d.nem_suc and "
      "l.cod_mon_ori=m1.cod_mon and l.cod_mon_con=m2.cod_mon");
  m.SP_alta = claPantalla::NombreProcedimiento(QStringLiteral("sp_alta_"), m.tabla);
  m.SP_cambio = claPantalla::NombreProcedimiento(QStringLiteral("sp_cambio_"), m.tabla);
  m.SP_baja = claPantalla::NombreProcedimiento(QStringLiteral("sp_baja_"), m.tabla);
  m.Cuadricula = Lotes;
  m.BarraMenu = BarraMenu;
  m.JuegoImagenes = &imagenes_;
  // A new batch's number is the server's: its answer brings the row, shown at once.
  m.LlenarCuadrículaNuevoRegistro = true;

  using enum claCampo::Bandera;
  // The difference between the first two sets is kModificable: depositant and branch are entered
  // with a new batch and stay as they are, while custodian and currencies may change later.
  constexpr unsigned kEntrado = kPropio | kIncluible | kConsultable;
  constexpr unsigned kCambiable = kPropio | kIncluible | kModificable | kConsultable;
  constexpr unsigned kNombre = kSinTabla | kConsultable;
  // Each entry ties a box to a table alias and column, and the alias must be one declared in
  // Sql_fuente. The batch number is the key and carries no kIncluible, as the server assigns it.
  // coEstado has neither alias nor column because txEstado represents the stored state.
  m.AgregueCampos({
      {txNem_dep, "l", "nem_dep", "C", kEntrado, 1, "Código de depositante", {}, 5},
      {txNom_dep, "d", "nom_dep", "C", kNombre, 0, "Nombre del depositante"},
      {txNem_suc, "l", "nem_suc", "C", kEntrado, 2, "Código de sucursal", {}, 5},
      {txNom_suc, "d", "nom_suc", "C", kNombre, 0, "Nombre de la sucursal"},
      {txCod_custodio, "l", "cod_custodio", "N", kCambiable, 3, "Código de custodio"},
      {txNom_custodio, "c", "nom_custodio", "C", kNombre, 0, "Nombre del custodio"},
      {txLote, "l", "lote", "N", kLlave | kPropio | kConsultable, 4, "Número de lote"},
      {txFecha, "l", "fecha", "F", kPropio | kConsultable, 5, "Fecha de entrada o recibo de los valores"},
      {txEstado, "l", "estado_lot", "C", kPropio, 0, "Estado del lote"},
      {coEstado, {}, {}, "C", kConsultable, 0, "Indicador de estado"},
      {txCod_mon_ori, "l", "cod_mon_ori", "C", kCambiable, 0, "Código de moneda de emisión de los valores", {}, 2},
      {txNombreMonedaOri, "m1", "des_mon", "C", kNombre, 0, "Nombre moneda asociada a los valores"},
      {txCod_mon_con, "l", "cod_mon_con", "C", kCambiable, 0, "Código de moneda de conversión", {}, 2},
      {txNombreMonedaCon, "m2", "des_mon", "C", kNombre, 0, "Nombre moneda asociada para convertir"},
      {txUltimo_asignado, "l", "ultimo_asignado", "N", kPropio, 0, "Último consecutivo asignado"},
      {txMonto, "l", "monto", "N", kPropio | kConsultable, 7, "Suma de valores registrados"},
      {txTimestamp, "l", "timestamp", "TS", kPropio, 0, "Variable para uso del VUVIR, tipo TIMESTAMP"},
  });
  m.modo = QStringLiteral("X");
  m.InicioClase();

  pDepositante = ModUtil::DevuelvaParametro("t");
  pSucursal = ModUtil::DevuelvaParametro("e");
  // With any other value of parameter "i", the depositant and branch come from parameters "t" and
  // "e". Both fields then lose all three attributes, so they can be neither searched by, modified
  // nor entered, and manDefinaValoresFijos fills them.
  if (ModUtil::DevuelvaParametro("i") != QLatin1String("BOLSA")) {
    depositanteFijo_ = true;
    for (const char* campo : {"nem_dep", "nem_suc"})
      for (const char* atributo : {"Consultable", "Modificable", "Incluible"})
        m.CambieAtributo(QString::fromLatin1(campo), QString::fromLatin1(atributo), false);
  }
  // Again, so that the engine takes the changed attributes.
  m.InicioClase();
}

// Attaches the handlers for toolbar, grid, focus and labels. Those that look up or pick codes act
// only while Pantalla.I_o_M() holds, so moving through the fields in other modes starts no lookup.
void CIMAVALORE::ConecteEventos() {
  QObject::connect(BarraMenu, &plataforma::BarraHerramientas::BotonPulsado, this,
                   [this](const QString& clave) { Menu(clave); });
  QObject::connect(Lotes, &plataforma::Cuadricula::CambioDeFila, this, [this] { Pantalla.CambioDeFila(); });
  for (QLineEdit* codigo : {txNem_dep, txNem_suc})
    plataforma::InstaleFiltroTeclas(codigo, [](int& tecla) { ModUtil::FiltreTeclaCodigo(tecla); });
  // Leaving either box checks the pair, because a branch is identified by depositant and branch
  // code together.
  for (QLineEdit* codigo : {txNem_dep, txNem_suc})
    plataforma::InstaleSalida(codigo, [this] {
      if (Pantalla.I_o_M()) MuestreNombresDepositante(true);
    });
  plataforma::InstaleSalida(txCod_custodio, [this] {
    if (!Pantalla.I_o_M()) return;
    bool encontrado = false;
    ConVal::ValideCustodio(*txCod_custodio, *txNom_custodio, false, encontrado);
  });
  // Pairs each currency code with its name box, so that one loop body serves both currencies here
  // and again for the labels.
  const std::pair<QLineEdit*, QLineEdit*> monedas[] = {{txCod_mon_ori, txNombreMonedaOri},
                                                       {txCod_mon_con, txNombreMonedaCon}};
  // The two pointers are captured by value: the array is local and is gone by the time the handler
  // runs.
  for (const auto& [codigo, nombre] : monedas)
    plataforma::InstaleSalida(codigo, [this, codigo, nombre] {
      if (!Pantalla.I_o_M()) return;
      bool encontrado = false;
      ConVal::ValideMoneda(*codigo, *nombre, true, encontrado);
    });
  plataforma::InstaleSalida(coEstado, [this] { CopieEstado(); });
  plataforma::InstaleFiltroTeclas(coEstado, [this](int& tecla) { Funciones_Varias::AvanceConEnter(coEstado, tecla); });

  // Either label opens the same list, which fills both codes. A user with a fixed depositant gets
  // no list, even while entering a batch.
  for (EtiquetaClic* etiqueta : {etNem_dep, etNem_suc})
    etiqueta->alClic = [this] {
      if (!Pantalla.I_o_M() || depositanteFijo_) return;
      ConVal::EscojaDepositante(*txNem_dep, *txNem_suc, false);
      MuestreNombresDepositante(false);
    };
  // The list receives only the code box, so the name is looked up separately once the choice is
  // made.
  etCod_custodio->alClic = [this] {
    if (!Pantalla.I_o_M()) return;
    ConVal::EscojaCustodio(*txCod_custodio, true);
    bool encontrado = false;
    ConVal::ValideCustodio(*txCod_custodio, *txNom_custodio, false, encontrado);
  };
  for (const auto& [codigo, nombre] : monedas) {
    EtiquetaClic* etiqueta = codigo == txCod_mon_ori ? etCod_mon_ori : etCod_mon_con;
    etiqueta->alClic = [this, codigo, nombre] {
      if (!Pantalla.I_o_M()) return;
      ConVal::EscojaMoneda(*codigo, true);
      bool encontrado = false;
      ConVal::ValideMoneda(*codigo, *nombre, false, encontrado);
    };
  }
}

// Looks up both names from the two codes. Callers pass avise as true when the user has just left a
// box, and false when the program itself put the codes there.
void CIMAVALORE::MuestreNombresDepositante(bool avise) {
  bool encontrado = false;
  ConVal::ValideDepositante(*txNem_dep, *txNem_suc, *txNom_dep, *txNom_suc, avise, 0, encontrado);
}

// Writes the letter at the chosen position, so index 1 gives "A". With no choice, or an index
// beyond the letters, the text becomes empty.
void CIMAVALORE::CopieEstado() {
  const int i = coEstado->currentIndex();
  txEstado->setText(i >= 0 && i < cimavalore_cpp::kEstados.size() ? cimavalore_cpp::kEstados.mid(i, 1) : QString());
}

void CIMAVALORE::Menu(const QString& clave) {
  const QString k = clave.toLower();
  // While a settlement is running every key except "salir" is refused. The key is tested first, so
  // leaving the screen does not even make the query.
  if (k != QLatin1String("salir") && Funciones_Varias::ConsulteEstadoLiquidacion()) {
    Funciones_Varias::AviseLiquidacionEnCurso();
    return;
  }
  if (k == QLatin1String("aplicar")) {
    Confirme();
  } else if (k == QLatin1String("detalle")) {
    DetalleLote();
  } else if (k == QLatin1String("borrar")) {
    AnuleLote();
  } else {
    // Refreshes the letter before searching, in case the list still has the focus and its exit
    // handler has not run.
    if (k == QLatin1String("buscar")) CopieEstado();
    // The engine gets the key as the button sent it, not the lower-case copy.
    Pantalla.Menu(clave);
  }
}

// Opens the confirmation with option 1 when grid rows are selected and 3 when none are. However
// the dialog closes, the grid is then searched again for batches in state I, so it reflects what
// was confirmed.
void CIMAVALORE::Confirme() {
  CIPRCONLOT confirmacion(this);
  // The grid and the option must be set before Cargue, which loads the dialog.
  confirmacion.pCuadricula = Lotes;
  confirmacion.pOpcion = Lotes->CantidadSeleccionadas() > 0 ? 1 : 3;
  confirmacion.Cargue();
  plataforma::MuestreModal(confirmacion);
  Pantalla.CambieModo(QStringLiteral("B"));
  // List and letter are both set by hand because the search below goes straight to the engine and
  // skips the CopieEstado call in this class's Menu.
  coEstado->setCurrentIndex(0);
  txEstado->setText(QStringLiteral("I"));
  Pantalla.Menu(QStringLiteral("buscar"));
}

// Modify and back to browse: the current row's record replaces what the fields hold.
void CIMAVALORE::RecargueFilaActual() {
  Pantalla.CambieModo(QStringLiteral("M"));
  Pantalla.CambieModo(QStringLiteral("X"));
}

// Opens the value groups of the current batch. An empty grid and a grid without a current row get
// different messages, since the first needs a search and the second only a choice.
void CIMAVALORE::DetalleLote() {
  if (Lotes->CantidadFilas() == 0) {
    plataforma::MsgBox(QStringLiteral("No hay ningún lote en la cuadrícula, use la opción de búsqueda"));
    return;
  }
  const int fila = Lotes->FilaActual();
  if (fila < 0) {
    plataforma::MsgBox(QStringLiteral("Deberá escoger el lote a detallar en la cuadrícula"));
    Lotes->setFocus();
    return;
  }
  RecargueFilaActual();
  CIMADETVAL detalle(this);
  // The identifiers are read from the grid row, not from the fields. toInt gives 0 if the batch
  // text is not a number.
  detalle.pDepositante = Lotes->Texto(fila, kDepositanteLote);
  detalle.pSucursal = Lotes->Texto(fila, kSucursalLote);
  detalle.pLote = Lotes->Texto(fila, kNumeroLote).trimmed().toInt();
  // Translates the corner of the box to this screen's coordinates, because the box may sit inside
  // a nested container.
  const QPoint caja = txCod_mon_con->mapTo(this, QPoint(0, 0));
  // The offsets are in twips: 100 / 15 rounds to 7 pixels to the right, and 200 / 15 to 13 pixels
  // below the conversion currency box.
  detalle.move(geometry().left() + qRound(100.0 / cimavalore_cpp::kTwipsPorPixel),
               geometry().top() + caja.y() + txCod_mon_con->height() + qRound(200.0 / cimavalore_cpp::kTwipsPorPixel));
  // After its load: the engine's mode captions keep only what comes before the first "[".
  detalle.Cargue();
  // Pads the number with zeros to seven digits, so batch 42 shows as [0000042].
  detalle.setWindowTitle(QStringLiteral("Detalle de valores para el lote número [") +
                         QStringLiteral("%1").arg(detalle.pLote, 7, 10, QLatin1Char('0')) + QLatin1Char(']'));
  plataforma::MuestreModal(detalle);
}

// Annuls the current batch through a stored procedure after checking its state and asking the
// user. The row is kept and its state becomes N.
void CIMAVALORE::AnuleLote() {
  if (Lotes->FilaActual() < 0) {
    plataforma::MsgBox(QStringLiteral("Deberá escoger un lote para ser anulado"));
    return;
  }
  // Must precede the checks: the state and the batch number below are taken from the fields, which
  // this fills from the current row.
  RecargueFilaActual();
  const QString estado = txEstado->text().trimmed();
  if (estado == QLatin1String("N")) {
    plataforma::MsgBox(QStringLiteral("El Lote está anulado"), plataforma::vbOKOnly,
                       QStringLiteral("No se puede anular el lote"));
    return;
  }
  if (estado == QLatin1String("A")) {
    plataforma::MsgBox(QStringLiteral("El Lote ya ha sido actualizado"), plataforma::vbOKOnly,
                       QStringLiteral("No se puede anular el lote"));
    return;
  }
  const QString lote = txLote->text().trimmed();
  if (!Funciones_Varias::Pregunte(
          QStringLiteral("Anulará el lote [") + lote + QStringLiteral("], eliminando todos los títulos y cupones asociados"),
          QStringLiteral(" desea continuar "), QStringLiteral(" Anulación de lotes ")))
    return;
  // Each part becomes a line of the command. From the second parameter on, the comma leads the
  // line, so a parameter added at the end needs its own.
  const QStringList partes = {
      QStringLiteral("execute custodia..sp_INT_AnuleLote"),
      QStringLiteral("@lote=") + ModUtil::FormateeNumeroSql(lote),
      QStringLiteral(",@llamada='e'"),
      QStringLiteral(",@usuario=") + ModUtil::EncierreEnComillas(ModUtil::DevuelvaParametro("u")),
      QStringLiteral(",@sistema='VORTA'"),
      QStringLiteral(",@proceso='CIMAVALO'"),
      QStringLiteral(",@empresa=") + ModUtil::EncierreEnComillas(ModUtil::DevuelvaParametro("t")),
  };
  ModUtil::EjecuteSql(partes.join(QStringLiteral("\r\n")));
  // Without an answer row the outcome is unknown, so the user is told and the state on screen is
  // left alone.
  if (!Funciones_Varias::HayFila()) {
    ModUtil::CanceleResultados();
    plataforma::MsgBox(QStringLiteral(
        "No hay mensajes del servidor de base de datos, puede haberse cancelado la anulación"));
    return;
  }
  // A first column of "0" means the batch was annulled. It is read before CanceleResultados
  // discards the answer; any other value leaves the fields as they were.
  const bool anulado = Funciones_Varias::DevuelvaColumna(1).trimmed() == QLatin1String("0");
  ModUtil::CanceleResultados();
  if (!anulado) return;
  // Letter and list move together: index 2 is Nulo, the position of N in kEstados.
  txEstado->setText(QStringLiteral("N"));
  coEstado->setCurrentIndex(2);
}

// Puts the user's own depositant and branch in the fields, which that user cannot type. For the
// exchange it does nothing.
void CIMAVALORE::manDefinaValoresFijos(ModoPantalla&) {
  if (!depositanteFijo_) return;
  txNem_dep->setText(pDepositante);
  txNem_suc->setText(pSucursal);
  MuestreNombresDepositante(false);
}

// The letter must match the list before the engine validates the fields.
void CIMAVALORE::manValidarCampos(const ModoPantalla&) { CopieEstado(); }

void CIMAVALORE::manCalcularAntesDeGrabar(const ModoPantalla& modo) {
  // A new batch takes the working date. The user cannot enter it, as txFecha has no kIncluible.
  if (modo == QLatin1String("I")) txFecha->setText(Int_Funciones::DevuelvaFechaTrabajo());
  CopieEstado();
}

// Refreshes the four descriptions from their codes without warnings. The result of each lookup is
// not consulted, so a code without a match does not stop the others.
void CIMAVALORE::manCalculeOtrosValores() {
  bool encontrado = false;
  MuestreNombresDepositante(false);
  ConVal::ValideCustodio(*txCod_custodio, *txNom_custodio, false, encontrado);
  ConVal::ValideMoneda(*txCod_mon_ori, *txNombreMonedaOri, false, encontrado);
  ConVal::ValideMoneda(*txCod_mon_con, *txNombreMonedaCon, false, encontrado);
}

void CIMAVALORE::manLleneCamposVisibles() {
  // Takes the first letter's position, so "A" selects index 1; an unknown letter gives -1, no
  // selection.
  coEstado->setCurrentIndex(cimavalore_cpp::kEstados.indexOf(txEstado->text().trimmed().left(1)));
  // Needed because indexOf finds an empty text at position 0, which would show a batch without
  // state as Incluído.
  if (txEstado->text().trimmed().isEmpty()) coEstado->setCurrentIndex(-1);
  const bool abiertoYVacio = txEstado->text().trimmed() == QLatin1String("I") &&
                             ModUtil::LeaNumero(Funciones_Varias::TextoNumero(txMonto)).value_or(ModUtil::NumeroDecimal()).EsCero();
  txCod_mon_ori->setEnabled(abiertoYVacio);
  txCod_mon_con->setEnabled(abiertoYVacio);
  if (!abiertoYVacio)
    for (QLineEdit* caja : {txCod_custodio, txNem_dep, txNem_suc}) caja->setEnabled(false);
}
