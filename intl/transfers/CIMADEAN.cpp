/*
 * Lists and maintains the operations under one annotation. The constructor builds the boxes and
 * the grid, Cargue reads the header and sets up the Pantalla engine, and from then on toolbar keys
 * go through Tecla to that engine. Cargue has to follow the setting of pAnotacion, since whether a
 * header was found decides which fields can be typed. The client code is split into two hidden
 * boxes that are part of the line's key, and its account kind is checked on saving and, except for
 * the regulator, on leaving the box.
 */
#include "intl/transfers/CIMADEAN.h"

#include <QAction>
#include <QGroupBox>
#include <QLineEdit>
#include <QVBoxLayout>

#include "foundation/ConVal.h"
#include "foundation/ControlesPantalla.h"
#include "foundation/Funciones_Varias.h"
#include "foundation/Funciones_Varias_Campos.h"
#include "foundation/Funciones_Varias_Controles.h"
#include "foundation/Funciones_Varias_Textos.h"
#include "foundation/ModUtil_Formatos.h"
#include "foundation/ModUtil_FormatosVisuales.h"
#include "foundation/ModUtil_Literales.h"
#include "foundation/ModUtil_Parametros.h"
#include "foundation/ModUtil_Sesion.h"
#include "foundation/ModUtil_Teclas.h"
#include "foundation/ObjetoGeneral.h"
#include "intl/transfers/CuentasAnotacion.h"
#include "intl/transfers/RejillaCampos.h"
#include "picklists/CICDOPECUS.h"
#include "picklists/ConVal_Escoja.h"
#include "platform/ui/Cuadricula.h"
#include "platform/ui/EjecutorModal.h"
#include "platform/ui/EventosFoco.h"
#include "platform/ui/FiltroTeclas.h"
#include "platform/ui/Mensajes.h"

namespace cimadean_cpp {

// These stand in the client-name box instead of the name when the user is the exchange or the
// regulator: the first if the account was found, the second if not.
const QString kAcceso = QStringLiteral("* Acceso restringido *");
const QString kIncorrecto = QStringLiteral("*Código incorrecto*");

}  // namespace cimadean_cpp

CIMADEAN::CIMADEAN(QWidget* padre) : QDialog(padre) {
  setObjectName(QStringLiteral("CIMADEAN"));
  setWindowTitle(QStringLiteral("Operaciones a anotar"));
  // "imprimir" is hidden in the design and has no action.
  BarraMenu = CreeBarra(this, "BarraMenu", {{"agregar", "Agregar un registro"},
    {"grabar", "Almacenar la información"},
    {"buscar", "Iniciar búsqueda"},
    {"modificar", "Modificar anotación"},
    {"vernover", "VER los datos al moverse en la cuadrícula"},
    {"borrar", "Anular anotación"},
    {"salir", "Finalizar"}}, &imagenes_);

  auto* marco = new QGroupBox(QStringLiteral("Datos de la anotación"), this);
  RejillaCampos cabecera(marco, 3);
  txAnotacion = cabecera.Caja("txAnotacion", QStringLiteral("Anotación"));
  txFecha_inclusion = cabecera.Caja("txFecha_inclusion", QStringLiteral("Fecha"));
  txDep_ent = cabecera.Caja("txDep_ent", QStringLiteral("Anota"));
  txSuc_ent = cabecera.Caja("txSuc_ent", QString());
  txDep_rec = cabecera.Caja("txDep_rec", QStringLiteral("Recibe"));
  txSuc_rec = cabecera.Caja("txSuc_rec", QString());
  (new QVBoxLayout(marco))->addWidget(cabecera.Widget());

  RejillaCampos linea(this, 2);
  // The pickers in this constructor open only while I_o_M() holds, so clicking a label cannot
  // change a row that is merely being looked at.
  txOperacion = linea.CajaConClic("txOperacion", "etOperacion", QStringLiteral("Número de operación"),
                                  [this] { if (Pantalla.I_o_M()) EscojaOperacion(); });
  txCliente = linea.CajaConClic("txCliente", "etCliente", QStringLiteral("Código de cliente"), [this] {
    if (Pantalla.I_o_M()) ConVal::EscojaCuentaCliente(*txDep_ent, *txSuc_ent, *txCliente);
  });
  txNombreCliente = linea.Caja("txNombreCliente", QString());
  txCod_custodio = linea.CajaConClic("txCod_custodio", "etCod_custodio", QStringLiteral("Código de custodio"), [this] {
    if (Pantalla.I_o_M()) ConVal::EscojaCustodio(*txCod_custodio, false);
  });
  txNom_custodio = linea.Caja("txNom_custodio", QString());
  txCod_cuenta = linea.CajaConClic("txCod_cuenta", "etCod_cuenta", QStringLiteral("Código de cuenta"), [this] {
    if (Pantalla.I_o_M()) ConVal::EscojaCuentaCustodio(*txCod_custodio, *txCod_cuenta, false);
  });
  txNom_cuenta = linea.Caja("txNom_cuenta", QString());
  txIsin = linea.CajaConClic("txIsin", "etEmision", QStringLiteral("Emisión"), [this] {
    if (Pantalla.I_o_M()) ConVal::EscojaEmision(*txIsin, *txNem_emi, *txNem_ins, *txCod_emi);
  });
  txNem_emi = linea.Caja("txNem_emi", QStringLiteral("Emisor"));
  txNem_ins = linea.Caja("txNem_ins", QStringLiteral("Instrumento"));
  txCod_emi = linea.Caja("txCod_emi", QStringLiteral("Serie"));
  txFacial = linea.CajaMonto("txFacial", QStringLiteral("Valor facial"));
  // Hidden boxes give the engine a place for columns the user does not type directly: the two
  // halves of the client code, two amounts and the row's timestamp.
  txCod_cta = linea.Oculta("txCod_cta");
  txCod_sub = linea.Oculta("txCod_sub");
  txDevuelto = linea.Oculta("txDevuelto");
  txAgregado = linea.Oculta("txAgregado");
  txTimestamp = linea.Oculta("txTimestamp");

  Operaciones = CreeCuadricula(this, "Operaciones",
                               {"Anotación", "Fecha", "Operación", "Cliente", "Cst", "Cuenta", "ISIN", "Valor facial",
                                "Emisor", "Instrumento", "Cuenta", "Subcuenta"});
  // Grid columns count from 0 here, while the positions in the field table count from 1: Valor
  // facial is 7 here and 8 there.
  Operaciones->FijeFormatoColumna(0, ModUtil::Formato(QStringLiteral("#,##0")));
  Operaciones->FijeFormatoColumna(7, ModUtil::Formato(QStringLiteral("#,##0.00")));

  auto* columna = new QVBoxLayout(this);
  columna->setMenuBar(BarraMenu);
  columna->addWidget(marco);
  columna->addWidget(linea.Widget());
  columna->addWidget(Operaciones, 1);

  tipoEmpresa_ = ModUtil::DevuelvaParametro("i");
  ConecteEventos();
}

// The order matters: LeaCabecera sets conCabecera_, Configure reads it to choose the header
// fields' flags, and the fixed values are in the boxes before the search runs. Without a header no
// search is started, and the user begins one from the toolbar.
void CIMADEAN::Cargue() {
  LeaCabecera();
  Configure();
  if (conCabecera_) {
    ModoPantalla modo = QStringLiteral("X");
    manDefinaValoresFijos(modo);
    bool avise = false;
    Pantalla.EjecuteBusqueda(avise);
  }
  // Only the exchange can annul; the button is set last, once the engine has been started and any
  // first search is over.
  BarraMenu->Boton(QStringLiteral("borrar"))->setEnabled(tipoEmpresa_ == QLatin1String("BOLSA"));
}

// A pAnotacion of 0 skips the query, and a number that is not found is set back to 0, so both
// cases go on alike with conCabecera_ false.
void CIMADEAN::LeaCabecera() {
  conCabecera_ = false;
  if (pAnotacion == 0) return;
  // Style 103 gives dd/mm/yyyy, which fills char(10) exactly; the grid's query uses style 3, with
  // a two-digit year.
  ModUtil::EjecuteSql(QStringLiteral("select nem_dep, nem_suc, dep_anota, suc_anota, convert(char(10),fecha,103) "
                                     "from custodia..INT_ANOTACION where anotacion=") +
                      QString::number(pAnotacion));
  if (Funciones_Varias::HayFila()) {
    // Same order as the select list. The column names run against the members' names: nem_dep and
    // nem_suc, the annotating side, go to depAnota_ and sucAnota_, while dep_anota and suc_anota,
    // the receiving side, go to depRec_ and sucRec_.
    QString* const destinos[] = {&depAnota_, &sucAnota_, &depRec_, &sucRec_, &fecha_};
    for (int i = 0; i < 5; ++i) *destinos[i] = Funciones_Varias::DevuelvaColumna(i + 1).trimmed();
    conCabecera_ = true;
  } else {
    pAnotacion = 0;
  }
  // Reached with or without a row, so the result is closed before the engine sends its own
  // statements.
  ModUtil::CanceleResultados();
}

void CIMADEAN::Configure() {
  claPantalla& m = Pantalla;
  m.forma = this;
  m.proceso = QStringLiteral("CIMADEAN");
  m.BaseDatos = QStringLiteral("custodia");
  m.tabla = QStringLiteral("INT_ANOTACION_CUSTODIA");
  m.SP_alta = claPantalla::NombreProcedimiento(QStringLiteral("sp_alta_"), m.tabla);
  m.SP_baja = claPantalla::NombreProcedimiento(QStringLiteral("sp_baja_"), m.tabla);
  m.SP_cambio = claPantalla::NombreProcedimiento(QStringLiteral("sp_cambio_"), m.tabla);
  // The order is shared with the grid headings and with the positions in the field table below:
  // d.monto is eighth here, sits under the eighth heading and is position 8 of txFacial. Moving
  // one column means moving all three.
  m.Sql_consulta_original = QStringLiteral(
      "t.anotacion,convert(char(10),t.fecha,3),d.operacion,d.cod_cta+d.cod_sub,d.cod_custodio,num_cuenta,cod_emi,"
      "d.monto,d.nem_emi,d.nem_ins,d.cod_cta,d.cod_sub");
  m.Sql_fuente = QStringLiteral(
      "custodia..INT_ANOTACION t, custodia..INT_ANOTACION_CUSTODIA d, custodia..INT_CUSTODIO u, marbo..CECUENTA c");
  // The account is looked up under the annotating depositant and branch together with both halves
  // of the client code. These are inner joins, so a line whose custodian or account has no match
  // is not listed.
  m.Sql_condicion_fija = QStringLiteral(
      "t.anotacion=d.anotacion and d.cod_custodio=u.cod_custodio and\r\n"
      "t.nem_dep=c.nem_dep and t.nem_suc=c.nem_suc and d.cod_cta=c.cod_cta\r\n"
      "and d.cod_sub=c.cod_sub");
  m.Sql_orden = QStringLiteral("t.anotacion,d.operacion,d.cod_cta,d.cod_sub");
  m.Cuadricula = Operaciones;
  m.BarraMenu = BarraMenu;
  m.JuegoImagenes = &imagenes_;

  using enum claCampo::Bandera;
  constexpr unsigned kLlaveEntrada = kLlave | kIncluible | kConsultable;
  // The header's fields are typed and searched only when no annotation was given.
  const unsigned kCabecera = conCabecera_ ? 0u : (kIncluible | kConsultable);
  // The alias t marks the annotation's header and d its line. txCod_cta and txCod_sub are keys
  // without kIncluible because they are derived from txCliente, which is the field the user types.
  // txNom_cuenta and txIsin have no column, so no query result can fill them.
  m.AgregueCampos({
      {txAnotacion, "d", "anotacion", "N", kLlave | kCabecera, 1, "Número de la anotacion"},
      {txOperacion, "d", "operacion", "C", kLlaveEntrada, 3, "Número de la operación", {}, 12},
      {txCod_custodio, "d", "cod_custodio", "N", kLlaveEntrada, 5, "Código de custodio"},
      {txCod_cuenta, "d", "num_cuenta", "C", kLlaveEntrada, 6, "Número de cuenta en custodio", {}, 15},
      {txNem_emi, "d", "nem_emi", "C", kLlaveEntrada, 9, "Código de emisor", {}, 5},
      {txNem_ins, "d", "nem_ins", "C", kLlaveEntrada, 10, "Código de instrumento", {}, 5},
      {txCod_emi, "d", "cod_emi", "C", kLlaveEntrada, 7, "Número de Isin", {}, 10},
      {txCod_cta, "d", "cod_cta", "C", kLlave, 11, "Código de cuenta cliente"},
      {txCod_sub, "d", "cod_sub", "C", kLlave, 12, "Código de sub-cuenta cliente"},
      {txFacial, "d", "monto", "N", kPropio | kIncluible | kModificable | kConsultable, 8, "Valor facial a anotar"},
      {txDevuelto, "d", "devuelto", "N", kPropio, 0, "Monto devuelto"},
      {txAgregado, "d", "agregado", "N", kPropio, 0, "Monto agregado"},
      {txTimestamp, "d", "timestamp", "TS", kPropio | kNulo, 0, "Variable para uso del VUVIR, tipo TIMESTAMP"},
      {txFecha_inclusion, "t", "fecha", "F", kSinTabla | kCabecera, 0, "Fecha de la anotacion"},
      {txDep_ent, "t", "nem_dep", "C", kSinTabla | kCabecera, 0, "Código de depositante que entrega"},
      {txSuc_ent, "t", "nem_suc", "C", kSinTabla | kCabecera, 0, "Código de sucursal que entrega"},
      {txDep_rec, "t", "dep_anota", "C", kSinTabla | kCabecera, 0, "Código de depositante que recibe"},
      {txSuc_rec, "t", "suc_anota", "C", kSinTabla | kCabecera, 0, "Código de sucursal que recibe"},
      {txCliente, {}, "d.cod_cta+d.cod_sub", "C", kSinTabla | kIncluible | kConsultable, 0, "Código de cliente"},
      {txNombreCliente, {}, "c.des_cta+c.des_suc", "C", kSinTabla | kConsultable, 0, "Nombre de cliente"},
      {txNom_custodio, {}, "u.nom_custodio", "C", kSinTabla | kConsultable, 0, "Nombre del custodio"},
      {txNom_cuenta, {}, {}, "C", 0, 0, "Nombre de la cuenta"},
      {txIsin, {}, {}, "C", 0, 0, "Código de Isin"},
  });
  // The engine starts only after its SQL, grid and fields are in place. The signals are connected
  // here, not in the constructor, so a second call to Cargue would connect them twice and handle
  // each key twice.
  m.InicioClase();
  connect(BarraMenu, &plataforma::BarraHerramientas::BotonPulsado, this, [this](const QString& k) { Tecla(k); });
  connect(Operaciones, &plataforma::Cuadricula::CambioDeFila, this, [this] { Pantalla.CambioDeFila(); });
}

void CIMADEAN::ConecteEventos() {
  for (QLineEdit* codigo : {txDep_ent, txSuc_ent, txDep_rec, txSuc_rec})
    plataforma::InstaleFiltroTeclas(codigo, [](int& tecla) { ModUtil::FiltreTeclaCodigo(tecla); });
  // The box keeps what was typed; the hidden account and sub-account take the padded code.
  connect(txCliente, &QLineEdit::textChanged, this, [this](const QString& texto) {
    // Showing a row also sets txCliente, and then the hidden halves already hold the row's own key
    // and must stay as they are.
    if (!Pantalla.I_o_M()) return;
    // Padding to six keeps the halves apart: "123456" gives 123 and 456, but an unpadded "12345"
    // would give 123 and 345, with the 3 used twice.
    const QString codigo = Funciones_Varias::Rellene(texto, 6, QStringLiteral("0"), false, false);
    txCod_cta->setText(codigo.left(3));
    txCod_sub->setText(codigo.right(3));
  });
  plataforma::InstaleSalida(txCliente, [this] { SalgaCliente(); });
  // Twelve is also the length given to the operation in the field table, so what is saved or
  // searched has the full key width.
  plataforma::InstaleSalida(txOperacion, [this] {
    if (Pantalla.I_o_M()) Funciones_Varias::RelleneCampo(txOperacion, 12, QStringLiteral("0"), false, true);
  });
  plataforma::InstaleSalida(txCod_custodio, [this] {
    bool encontrado = false;
    if (Pantalla.I_o_M()) ConVal::ValideCustodio(*txCod_custodio, *txNom_custodio, true, encontrado);
  });
  plataforma::InstaleSalida(txCod_cuenta, [this] {
    bool encontrado = false;
    if (Pantalla.I_o_M()) ConVal::ValideCuentaCustodio(*txCod_custodio, *txCod_cuenta, *txNom_cuenta, true, encontrado);
  });
}

// Saving repeats the account-kind check because the client may not have been checked on leaving
// its box. A refusal stops here and the engine never sees the key; other keys go straight on, in
// lower case.
void CIMADEAN::Tecla(const QString& clave) {
  const QString k = clave.toLower();
  if (k == QLatin1String("grabar") && !CuentaPermitida(CuentasAnotacion::IndicadorCuentaPropia())) return;
  Pantalla.Menu(k);
}

// True leaves the screen untouched. An indCtaPro of 1 asks for the depositant's own account, and
// the message for other values speaks of third-party accounts.
bool CIMADEAN::CuentaPermitida(int indCtaPro) {
  if (CuentasAnotacion::CuentaPermitida(txDep_ent->text(), txSuc_ent->text(), txCliente->text(), indCtaPro))
    return true;
  plataforma::MsgBox(indCtaPro == 1
                         ? QStringLiteral("Cuenta seleccionada no es cuenta propia, no se permite realizar la anotación")
                         : QStringLiteral("Cuenta seleccionada no es cuenta de terceros, no se permite realizar la anotación"),
                     plataforma::vbCritical);
  // Clearing the box fires its textChanged handler, so while I_o_M() holds the hidden halves are
  // recomputed too and do not keep the refused client.
  txCliente->clear();
  txNombreCliente->clear();
  Funciones_Varias::EnfoqueSiPuede(txCliente);
  return false;
}

// The exchange and the regulator see no client name; the regulator's check waits for "grabar".
void CIMADEAN::SalgaCliente() {
  if (!Pantalla.I_o_M()) return;
  // An account is identified by depositant, branch and client together; with one of them empty
  // there is nothing to look up, and a name left from before would mislead.
  if (txDep_ent->text().isEmpty() || txSuc_ent->text().isEmpty() || txCliente->text().isEmpty()) {
    txNombreCliente->clear();
    return;
  }
  bool encontrado = false;
  int indCtaPro = 0;
  if (Funciones_Varias::EsBolsaORegulador()) {
    // The lookup writes the real name into this local object, which is dropped, so it never
    // reaches the screen.
    ObjetoGeneral nombre;
    ConVal::ValideCuentaCliente(*txDep_ent, *txSuc_ent, *txCliente, nombre, false, encontrado);
    txNombreCliente->setText(encontrado ? cimadean_cpp::kAcceso : cimadean_cpp::kIncorrecto);
    if (tipoEmpresa_ != QLatin1String("BOLSA")) return;
    indCtaPro = 1;
  } else {
    ConVal::ValideCuentaCliente(*txDep_ent, *txSuc_ent, *txCliente, *txNombreCliente, true, encontrado);
  }
  // The result can be ignored: on refusal the client has already been cleared and refocused.
  CuentaPermitida(indCtaPro);
}

void CIMADEAN::EscojaOperacion() {
  // A custodian that is not above 0 would hold the list to no custodian at all.
  if (txCod_custodio->text().trimmed().toLongLong() <= 0) txCod_custodio->clear();
  // Kept to detect a choice made in the list. Setting the text from code does fire textChanged, so
  // the hidden halves follow by themselves, but it is not leaving the box, so SalgaCliente has to
  // be called by hand.
  const QString cliente = txCliente->text();
  CICDOPECUS::MuestreSobre(*this);
  // A client picked in the list counts as typed and left: its name and kind follow it.
  if (txCliente->text() != cliente) SalgaCliente();
}

// Writes the header back from the values LeaCabecera stored, whatever the mode, without a new
// query. With no header it leaves the boxes to the user.
void CIMADEAN::manDefinaValoresFijos(ModoPantalla&) {
  if (!conCabecera_) return;
  txAnotacion->setText(QString::number(pAnotacion));
  txDep_ent->setText(depAnota_);
  txSuc_ent->setText(sucAnota_);
  txDep_rec->setText(depRec_);
  txSuc_rec->setText(sucRec_);
  txFecha_inclusion->setText(fecha_);
}

void CIMADEAN::manLleneCamposVisibles() {
  // The joined code is built before the box changes, so if the handler splits it again it gets the
  // same halves. SalgaCliente returns at once unless I_o_M() holds.
  txCliente->setText(txCod_cta->text() + txCod_sub->text());
  SalgaCliente();
  bool encontrado = false;
  ConVal::ValideCustodio(*txCod_custodio, *txNom_custodio, false, encontrado);
  ConVal::ValideCuentaCustodio(*txCod_custodio, *txCod_cuenta, *txNom_cuenta, false, encontrado);
}
