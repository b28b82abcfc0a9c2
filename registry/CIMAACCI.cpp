/*
 * Maintains shareholders, their legal representatives and their links to issuers and securities
 * accounts. The claPantalla object Pantalla does the common work of searching, adding, changing
 * and deleting from the field table given in Configure, while this class adds what the table
 * cannot express. The visible lists show a code with its description and hidden boxes hold the
 * bare code: TraspaseCodigos copies list to box before the engine acts, and MuestreCodigos copies
 * box to list after a row is read. Tecla receives the toolbar keys, and TipoEmpresa decides which
 * rows and actions the user gets.
 */
#include "registry/CIMAACCI.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QProgressBar>
#include <QTabWidget>
#include <QVBoxLayout>

#include "foundation/ControlesPantalla.h"
#include "foundation/Funciones_Varias.h"
#include "foundation/Funciones_Varias_Textos.h"
#include "foundation/ModUtil_Literales.h"
#include "foundation/ModUtil_Parametros.h"
#include "foundation/ModUtil_Sesion.h"
#include "foundation/claTiposDePersona.h"
#include "picklists/EtiquetaClic.h"
#include "registry/CIINACCI.h"
#include "shell/AbridoresMenu.h"
#include "platform/ui/BarraEstado.h"
#include "platform/ui/CajaMascara.h"
#include "platform/ui/Controles.h"
#include "platform/ui/Cuadricula.h"
#include "platform/ui/Mensajes.h"

namespace cimaacci_cpp {

const QString kTitulo = QStringLiteral("Mantenimiento de accionistas");
const QString kSalto = QStringLiteral("\r\n");
// The text before the first dash is the stored code. TraspaseCodigos and MuestreCodigos both cut
// there, so a new state has to keep this form.
const QStringList kEstados = {QStringLiteral("IA - Accionista incluído"), QStringLiteral("MA - Accionista modificado"),
                              QStringLiteral("IR - Representante incluído"),
                              QStringLiteral("MR - Representante modifiado"), QStringLiteral("A - Activo")};

QString Q(const QString& texto) { return ModUtil::EncierreEnComillas(texto); }

bool Es(const QString& clave, const char* texto) { return clave == QLatin1String(texto); }

// A box with its object name, as the tests and the engine find it.
template <class Control>
Control* Nombrado(Control* control, const char* nombre) {
  control->setObjectName(QString::fromLatin1(nombre));
  return control;
}

QLineEdit* Caja(const char* nombre) { return Nombrado(new QLineEdit, nombre); }

QComboBox* Lista(const char* nombre) {
  auto* lista = Nombrado(new QComboBox, nombre);
  // The user may type a code as well as choose one. NoInsert keeps typed text from becoming a new
  // item, which would upset the positions that MuestreCodigos works with.
  lista->setEditable(true);
  lista->setInsertPolicy(QComboBox::NoInsert);
  return lista;
}

// The code part of a list: its typed text when no item is chosen.
QString Codigo(const QComboBox* lista, int largo) {
  // A chosen item is cut to its code: CR - Costa Rica with a length of 2 gives CR. Typed text is
  // returned whole, and CodigosCaben checks its length before a save.
  return lista->currentIndex() < 0 ? lista->currentText() : lista->currentText().left(largo);
}

}  // namespace cimaacci_cpp

CIMAACCI::CIMAACCI(QWidget* padre) : QWidget(padre) {
  setObjectName(QStringLiteral("CIMAACCI"));
  setWindowTitle(cimaacci_cpp::kTitulo);
  // The order matters: LeaUsuario writes into boxes made by CreeControles, and Configure needs
  // both the widgets and the company type that LeaUsuario reads. The focus and link connections
  // come last.
  CreeControles();
  CreeCuadriculasVinculos();
  LeaUsuario();
  LleneListas();
  Configure();
  ConecteFoco();
  ConecteVinculos();
}

// Defined here because destroying tipos_ requires the full claTiposDePersona type, which this file
// includes.
CIMAACCI::~CIMAACCI() = default;

void CIMAACCI::CreeControles() {
  BarraMenu = CreeBarra(this, "BarraMenu", {{"agregar", "Agregar un accionista"},
    {"grabar", "Almacenar información"},
    {"buscar", "Iniciar búsqueda"},
    {"vernover", "Visualizar datos al moverse en cuadrícula"},
    {"modificar", "Modificar el accionista actual"},
    {"importar", "Importar accionistas desde archivo ASCII"},
    {"confirmar", "Confirmar los accionistas seleccionados"},
    {"borrar", "Eliminar registro"},
    {"imprimir", "Generar informe"},
    {"detalle", "Detalle"},
    {"salir", "Finalizar"},
    {"cancelar", "Cancelar proceso de importación"}}, &imagenes_);
  // "cancelar" only while an import runs; "confirmar" only to the exchange (LeaUsuario).
  for (const char* oculta : {"cancelar", "confirmar"})
    BarraMenu->Boton(QString::fromLatin1(oculta))->setVisible(false);
  BarraMenu->Boton(QStringLiteral("confirmar"))->setEnabled(false);

  coTip_per = cimaacci_cpp::Lista("coTip_per");
  txNum_ced = cimaacci_cpp::Nombrado(new plataforma::CajaMascara, "txNum_ced");
  auto* cabecera = new QFormLayout;
  cabecera->addRow(QStringLiteral("Tipo de persona"), coTip_per);
  cabecera->addRow(QStringLiteral("Número de documento de identificación"), txNum_ced);

  // Fields set only by code.
  auto* ocultas = new QWidget(this);
  auto* filaOcultas = new QHBoxLayout(ocultas);
  // Creates the boxes through the addresses of the members, so each pointer is set as its box
  // enters the row.
  for (QLineEdit** caja : {&txTip_per, &txNum_acc, &txCod_pai, &txEstado, &txRepresentante, &txTip_perR, &txCod_paiR,
                           &txTimestamp, &txNem_dep, &txNem_suc, &txCliente, &txEmisor})
    filaOcultas->addWidget(*caja = new QLineEdit(ocultas));
  // Has to keep the same order as the two pointer lists around it; the loop below pairs names and
  // boxes by position only.
  const char* const nombresOcultas[] = {"txTip_per", "txNum_acc", "txCod_pai", "txEstado", "txRepresentante",
                                        "txTip_perR", "txCod_paiR", "txTimestamp", "txNem_dep", "txNem_suc",
                                        "txCliente", "txEmisor"};
  int i = 0;
  for (QLineEdit* caja : {txTip_per, txNum_acc, txCod_pai, txEstado, txRepresentante, txTip_perR, txCod_paiR,
                          txTimestamp, txNem_dep, txNem_suc, txCliente, txEmisor})
    caja->setObjectName(QString::fromLatin1(nombresOcultas[i++]));
  ocultas->hide();
  // The representative's country, outside the field table: the column's width as the others.
  plataforma::FijeLargoMaximo(txCod_paiR, 2);

  Cejillas = cimaacci_cpp::Nombrado(new QTabWidget(this), "Cejillas");
  // Tab numbers follow this order and are used elsewhere: Tecla selects 0 for a natural person and
  // 1 for a legal one, and CodigosCaben uses 1 and 2. A tab inserted in front of these would shift
  // them.
  Cejillas->addTab(CreeCejillaFisica(), QStringLiteral("Persona física"));
  Cejillas->addTab(CreeCejillaJuridica(), QStringLiteral("Persona jurídica"));
  Cejillas->addTab(CreeCejillaComun(), QStringLiteral("Datos comunes"));
  // The link grids are read by column constants when saving, so headings and constants have to
  // move together. The last column tells a row that is already stored from a new one.
  Emisores = CreeCuadricula(this, "Emisores", {"", "Código", "Descripción emisor", "Instrucción pago dividendos",
                                                "Cuenta", "", "Banco", "Indicador nuevo"});
  Cuentas = CreeCuadricula(this, "Cuentas", {"", "Depositante", "Sucursal", "Cuenta", "Nombre", "Comentario",
                                              "Indicador existe"});
  Cejillas->addTab(Emisores, QStringLiteral("Relación con emisores"));
  Cejillas->addTab(Cuentas, QStringLiteral("Relación con cuentas"));
  Cejillas->addTab(CreeCejillaOtros(), QStringLiteral("Otros datos"));

  // The headings follow the order of Sql_consulta_original: name, person type, document and holder
  // number.
  Accionistas = CreeCuadricula(this, "Accionistas", {"Nombre del accionista", "Tipo persona", "Documento", "Accionista"});
  Avance = cimaacci_cpp::Nombrado(new QProgressBar(this), "Avance");
  Avance->hide();
  beBarraEstado = cimaacci_cpp::Nombrado(new plataforma::BarraEstado(1, this), "beBarraEstado");

  auto* columna = new QVBoxLayout(this);
  columna->setMenuBar(BarraMenu);
  columna->addLayout(cabecera);
  columna->addWidget(Accionistas, 1);
  columna->addWidget(Cejillas);
  columna->addWidget(ocultas);
  columna->addWidget(Avance);
  columna->addWidget(beBarraEstado);
}

QWidget* CIMAACCI::CreeCejillaFisica() {
  auto* cejilla = new QWidget;
  auto* filas = new QFormLayout(cejilla);
  // Each box is assigned to its member while it is added; the form layout gives it a parent, so no
  // separate delete is needed.
  filas->addRow(QStringLiteral("Primer apellido"), txApellido1 = cimaacci_cpp::Caja("txApellido1"));
  filas->addRow(QStringLiteral("Segundo apellido"), txApellido2 = cimaacci_cpp::Caja("txApellido2"));
  filas->addRow(QStringLiteral("Nombre(s)"), txNombres = cimaacci_cpp::Caja("txNombres"));
  filas->addRow(QStringLiteral("Fecha de nacimiento"), txFecha_nacimiento = cimaacci_cpp::Caja("txFecha_nacimiento"));
  return cejilla;
}

QWidget* CIMAACCI::CreeCejillaJuridica() {
  auto* cejilla = new QWidget;
  auto* columna = new QVBoxLayout(cejilla);
  auto* razon = new QFormLayout;
  razon->addRow(QStringLiteral("Razón social "), txNom_acc = cimaacci_cpp::Caja("txNom_acc"));
  columna->addLayout(razon);
  auto* marco = new QGroupBox(QStringLiteral("Datos del representante legal"), cejilla);
  auto* filas = new QFormLayout(marco);
  // These labels are kept as members because BloqueeDatosAccionista opens and closes them together
  // with the boxes beside them.
  etTipoPersonaR = cimaacci_cpp::Nombrado(new EtiquetaClic(QStringLiteral("Tipo de persona"), marco), "etTipoPersonaR");
  etDocumentoR = cimaacci_cpp::Nombrado(new EtiquetaClic(QStringLiteral("Documento de identificación"), marco),
                                        "etDocumentoR");
  filas->addRow(etTipoPersonaR, coTip_perR = cimaacci_cpp::Lista("coTip_perR"));
  filas->addRow(etDocumentoR, txNum_cedR = cimaacci_cpp::Nombrado(new plataforma::CajaMascara, "txNum_cedR"));
  filas->addRow(QStringLiteral("Primer apellido"), txApellido1R = cimaacci_cpp::Caja("txApellido1R"));
  filas->addRow(QStringLiteral("Segundo apellido"), txApellido2R = cimaacci_cpp::Caja("txApellido2R"));
  filas->addRow(QStringLiteral("Nombre(s)"), txNombresR = cimaacci_cpp::Caja("txNombresR"));
  filas->addRow(QStringLiteral("País de origen documento"), coCod_paiR = cimaacci_cpp::Lista("coCod_paiR"));
  columna->addWidget(marco);
  return cejilla;
}

QWidget* CIMAACCI::CreeCejillaComun() {
  auto* cejilla = new QWidget;
  auto* columna = new QVBoxLayout(cejilla);
  auto* arriba = new QFormLayout;
  arriba->addRow(QStringLiteral("Dirección exacta"), txDir_acc = cimaacci_cpp::Caja("txDir_acc"));
  arriba->addRow(QStringLiteral("Apartado postal"), txApa_pos = cimaacci_cpp::Caja("txApa_pos"));
  columna->addLayout(arriba);
  auto* marco = new QGroupBox(QStringLiteral("Números telefónicos"), cejilla);
  auto* telefonos = new QFormLayout(marco);
  auto* oficina = new QHBoxLayout;
  oficina->addWidget(txTel_ofi1 = cimaacci_cpp::Caja("txTel_ofi1"));
  oficina->addWidget(txTel_ofi2 = cimaacci_cpp::Caja("txTel_ofi2"));
  telefonos->addRow(QStringLiteral("Oficina"), oficina);
  telefonos->addRow(QStringLiteral("Residencia"), txTel_hab = cimaacci_cpp::Caja("txTel_hab"));
  telefonos->addRow(QStringLiteral("Fax"), txNum_fax1 = cimaacci_cpp::Caja("txNum_fax1"));
  telefonos->addRow(QStringLiteral("Móvil"), txNum_fax2 = cimaacci_cpp::Caja("txNum_fax2"));
  columna->addWidget(marco);
  auto* abajo = new QFormLayout;
  abajo->addRow(QStringLiteral("Correo-E"), txDir_int = cimaacci_cpp::Caja("txDir_int"));
  abajo->addRow(QStringLiteral("País de origen documento"), coCod_pai = cimaacci_cpp::Lista("coCod_pai"));
  columna->addLayout(abajo);
  return cejilla;
}

QWidget* CIMAACCI::CreeCejillaOtros() {
  auto* cejilla = new QWidget;
  auto* columna = new QVBoxLayout(cejilla);
  auto* arriba = new QFormLayout;
  coEstado = cimaacci_cpp::Lista("coEstado");
  coEstado->addItems(cimaacci_cpp::kEstados);
  // Qt selects the first item when an empty list is filled, so the choice is removed here;
  // otherwise a blank form would start with state IA.
  coEstado->setCurrentIndex(-1);
  arriba->addRow(QStringLiteral("Estado"), coEstado);
  arriba->addRow(QStringLiteral("Fecha de ingreso"), txFecha_ingreso = cimaacci_cpp::Caja("txFecha_ingreso"));
  columna->addLayout(arriba);
  auto* marco = new QGroupBox(QStringLiteral("Exención del ISR"), cejilla);
  auto* filas = new QFormLayout(marco);
  veExento = cimaacci_cpp::Nombrado(new QCheckBox(QStringLiteral("Accionista exento del impuesto sobre la renta")),
                                    "veExento");
  filas->addRow(veExento);
  filas->addRow(QStringLiteral("Número de oficio de exención"), txOficio_exento = cimaacci_cpp::Caja("txOficio_exento"));
  filas->addRow(QStringLiteral("Fecha de vencimiento del oficio"),
                txFecha_ven_oficio = cimaacci_cpp::Caja("txFecha_ven_oficio"));
  columna->addWidget(marco);
  return cejilla;
}

// Finds out who is using the screen. The parameter t is the issuer's code for EMISO and the
// depositant's code otherwise. Only BOLSA gets the confirm button, and its depositant and branch
// boxes stay empty, while any other company that is not an issuer has them filled in.
void CIMAACCI::LeaUsuario() {
  ModUtil::EjecuteSql(QStringLiteral("select pais_trabajo from custodia..INT_PARAMETRO where llave=0"));
  // Column 1 has to be read before the result is cancelled; without a parameter row the working
  // country stays empty.
  PaisTrabajo = Funciones_Varias::HayFila() ? Funciones_Varias::DevuelvaColumna(1) : QString();
  ModUtil::CanceleResultados();
  TipoEmpresa = ModUtil::DevuelvaParametro("i");
  if (TipoEmpresa != QLatin1String("EMISO")) {
    DepositanteUsuario = ModUtil::DevuelvaParametro("t");
    SucursalUsuario = ModUtil::DevuelvaParametro("e");
    if (TipoEmpresa != QLatin1String("BOLSA")) {
      txNem_dep->setText(DepositanteUsuario);
      txNem_suc->setText(SucursalUsuario);
    } else {
      BarraMenu->Boton(QStringLiteral("confirmar"))->setEnabled(true);
      BarraMenu->Boton(QStringLiteral("confirmar"))->setVisible(true);
    }
  } else {
    CodigoEmisor = ModUtil::DevuelvaParametro("t");
  }
}

void CIMAACCI::LleneListas() {
  tipos_ = std::make_unique<claTiposDePersona>();
  for (QComboBox* lista : {coTip_per, coTip_perR}) {
    lista->clear();
    // claTiposDePersona counts from 1 and the list from 0, so type 1 is item 0. MuestreCodigos
    // subtracts one for that reason, and the items have to stay in this order.
    for (std::int16_t i = 1; i <= tipos_->CantidadCodigos(); ++i)
      lista->addItem(tipos_->llave(i) + QStringLiteral(" - ") + tipos_->descripcion(i));
    // Leaves the lists without a choice, since filling them selects the first type.
    lista->setCurrentIndex(-1);
  }
  for (QComboBox* lista : {coCod_pai, coCod_paiR}) lista->clear();
  ModUtil::EjecuteSql(QStringLiteral("select cod_pai, nom_pai from marbo..CEPAISES order by lower(nom_pai)"));
  while (Funciones_Varias::HayFila()) {
    // The code goes in front because Codigo and ElijaPorCodigo take the first two characters of
    // the item. Both country lists get the same text, so holder and representative are looked up
    // alike.
    const QString item = Funciones_Varias::DevuelvaColumna(1) + QStringLiteral(" - ") +
                         Funciones_Varias::CapitaliceNombre(Funciones_Varias::DevuelvaColumna(2));
    coCod_pai->addItem(item);
    coCod_paiR->addItem(item);
  }
  coCod_pai->setCurrentIndex(-1);
  coCod_paiR->setCurrentIndex(-1);
}

// Condition that limits a user to its own holders, with alias a for the holder as in Sql_fuente.
// BOLSA gets none. The others get an exists test rather than a join, so a holder with three
// accounts at the same depositant still shows once in the grid.
QString CIMAACCI::CondicionFija(const QString& tipoEmpresa, const QString& emisor, const QString& depositante,
                                const QString& sucursal) {
  const QString& s = cimaacci_cpp::kSalto;
  if (tipoEmpresa == QLatin1String("BOLSA")) return {};
  if (tipoEmpresa == QLatin1String("EMISO"))
    return QStringLiteral("exists (select 1 from marbo..CACCIEMI r") + s +
           QStringLiteral("        where r.num_acc=a.num_acc") + s + QStringLiteral("        and r.nem_emi=") +
           cimaacci_cpp::Q(emisor) + QStringLiteral(")") + s;
  return QStringLiteral("exists (select 1 from marbo..CECUENTA c") + s + QStringLiteral("        where c.num_acc=a.num_acc") +
         s + QStringLiteral("        and c.nem_dep=") + cimaacci_cpp::Q(depositante) + s +
         QStringLiteral("        and c.nem_suc=") + cimaacci_cpp::Q(sucursal) + QStringLiteral(")") + s;
}

void CIMAACCI::Configure() {
  claPantalla& m = Pantalla;
  m.forma = this;
  m.proceso = QStringLiteral("CIMAACCI");
  m.BaseDatos = QStringLiteral("marbo");
  m.tabla = QStringLiteral("CACCIONI");
  // The three procedure names are derived from the table's name, so m.tabla has to be set before
  // them.
  m.SP_alta = claPantalla::NombreProcedimiento(QStringLiteral("sp_Alta_"), m.tabla);
  m.SP_cambio = claPantalla::NombreProcedimiento(QStringLiteral("sp_Cambio_"), m.tabla);
  m.SP_baja = claPantalla::NombreProcedimiento(QStringLiteral("sp_Baja_"), m.tabla);
  // The positions 1 to 4 in the field table refer to this order: nom_acc is 1, tip_per 2, num_ced
  // 3 and num_acc 4. Change both together with the grid's headings.
  m.Sql_consulta_original = QStringLiteral("a.nom_acc, a.tip_per, a.num_ced, a.num_acc");
  m.Sql_fuente = QStringLiteral("marbo..CACCIONI a");
  m.Sql_orden = QStringLiteral("a.nom_acc");
  // A deletion started from the engine asks first. BorreFila turns this off for a moment, because
  // Borre has already asked for the whole selection.
  m.PreguntarAntesBorrar = true;
  m.IgnorarTipoLetra = true;
  m.Cuadricula = Accionistas;
  m.BarraMenu = BarraMenu;
  m.JuegoImagenes = &imagenes_;
  m.BarraEstado = beBarraEstado;

  using enum claCampo::Bandera;
  constexpr unsigned kIMB = kIncluible | kModificable | kConsultable;
  constexpr unsigned kIB = kIncluible | kConsultable;
  constexpr unsigned kIM = kIncluible | kModificable;
  // A coded field takes two rows: the list the user sees, without a column, and the hidden box
  // with the real column. The representative's fields have no column either, since they belong to
  // another row of the same table and only txRepresentante links to it. The last number is the
  // maximum length, and CodigosCaben reads the box's maxLength to judge typed codes.
  m.AgregueCampos({
      {coTip_per, {}, {}, "C", kIB | kObligatorio, 0, "Tipo de persona"},
      {txTip_per, "a", "tip_per", "C", kPropio | kObligatorio, 2, "Tipo de persona", {}, 3},
      {txNum_ced, "a", "num_ced", "C", kPropio | kIB | kObligatorio, 3,
       "Número de documento de identificación", {}, 23},
      {txRepresentante, "a", "representante", "C", kPropio | kNulo, 0,
       "Código de accionista del representante legal", {}, 10},
      {txNum_acc, "a", "num_acc", "C", kLlave | kIB, 4, "Número de accionista", {}, 10},
      {txNom_acc, "a", "nom_acc", "C", kPropio | kIB, 1, "Nombre completo o razón social del accionista", {}, 100},
      {txDir_acc, "a", "dir_acc", "C", kPropio | kIMB, 0, "Dirección del accionista", {}, 150},
      {txApa_pos, "a", "apa_pos", "C", kPropio | kNulo | kIMB, 0, "Apartado postal del accionista", {}, 20},
      {txTel_hab, "a", "tel_hab", "C", kPropio | kNulo | kIMB, 0, "Teléfono de habitación", {}, 20},
      {txTel_ofi1, "a", "tel_ofi1", "C", kPropio | kNulo | kIMB, 0, "Teléfono de oficina 1", {}, 20},
      {txTel_ofi2, "a", "tel_ofi2", "C", kPropio | kNulo | kIMB, 0, "Teléfono de oficina 2", {}, 20},
      {txNum_fax1, "a", "num_fax1", "C", kPropio | kNulo | kIMB, 0, "Número de fax", {}, 20},
      {txNum_fax2, "a", "num_fax2", "C", kPropio | kNulo | kIMB, 0, "Número de teléfono móvil", {}, 20},
      {txDir_int, "a", "dir_int", "C", kPropio | kNulo | kIMB, 0, "Dirección de correo electrónico", {}, 60},
      {coCod_pai, {}, {}, "C", kIB, 0, "Código de país de origen del documento de identificación"},
      {txCod_pai, "a", "cod_pai", "C", kPropio, 0, "Código de país de origen del documento de identificación", {}, 2},
      {txApellido1, "a", "apellido1", "C", kPropio | kNulo | kIB, 0, "Primer apellido", {}, 30},
      {txApellido2, "a", "apellido2", "C", kPropio | kNulo | kIB, 0, "Segundo apellido", {}, 30},
      {txNombres, "a", "nombres", "C", kPropio | kNulo | kIB, 0, "Nombre(s) de pila de la persona física", {}, 40},
      {coEstado, {}, {}, "C", kNulo | kConsultable, 0, "Estado del registro del accionista"},
      {txEstado, "a", "estado", "C", kPropio | kNulo, 0, "Estado del registro del accionista", {}, 3},
      {txFecha_ingreso, "a", "fecha_ingreso", "F", kPropio | kNulo | kConsultable, 0,
       "Fecha de ingreso del accionista al registro"},
      {veExento, "a", "exento", "L", kPropio | kNulo | kIMB, 0, "Indicador de exensión del ISR"},
      {coTip_perR, {}, {}, "C", kIM, 0, "Tipo de persona del representante legal"},
      {txTip_perR, {}, {}, "C", 0, 0, "Tipo de persona del representante legal", {}, 3},
      {txNum_cedR, {}, {}, "C", kIM, 0, "Número de documento de identificación del representante legal", {}, 23},
      {txApellido1R, {}, {}, "C", kIncluible, 0, "Primer apellido del representante legal", {}, 30},
      {txApellido2R, {}, {}, "C", kIncluible, 0, "Segundo apellido del representante legal", {}, 30},
      {txNombresR, {}, {}, "C", kIncluible, 0, "Nombre(s) de pila del representante legal", {}, 40},
      {coCod_paiR, {}, {}, "C", kIncluible, 0,
       "Código de país de origen del documento de identificación del representante legal"},
      {txOficio_exento, "a", "oficio_exento", "C", kPropio | kNulo | kIMB, 0,
       "Número de oficio de exención del ISR", {}, 20},
      {txFecha_ven_oficio, "a", "fecha_ven_oficio", "F", kPropio | kNulo | kIMB, 0,
       "Fecha de vencimiento del oficio de exención del ISR"},
      {txFecha_nacimiento, "a", "fecha_nacimiento", "F", kPropio | kNulo | kIMB, 0,
       "Fecha de nacimiento de la persona física"},
      {txTimestamp, "a", "timestamp", "TS", kPropio | kNulo, 0, "Variable para uso del VUVIR, tipo TIMESTAMP"},
  });
  // Depends on what LeaUsuario stored and has to be in place before InicioClase starts the engine
  // with these settings.
  m.Sql_condicion_fija = CondicionFija(TipoEmpresa, CodigoEmisor, DepositanteUsuario, SucursalUsuario);
  m.InicioClase();
  connect(BarraMenu, &plataforma::BarraHerramientas::BotonPulsado, this, [this](const QString& k) { Tecla(k); });
  connect(Accionistas, &plataforma::Cuadricula::CambioDeFila, this, [this] { Pantalla.CambioDeFila(); });
}

// Turns the last search into a condition that the report can append after its own "and". With a
// where clause, the text after the word and one separator is returned, ordering included. Without
// one, a search ordered by a.nom_acc gives 1=1 followed by its order by line. An empty search
// gives an empty result, which the report takes as no criterion.
QString CIMAACCI::CriterioImpresion(const QString& ultima) {
  if (ultima.isEmpty()) return {};
  const int donde = ultima.indexOf(QStringLiteral("where"), 0, Qt::CaseInsensitive);
  // The 6 is the five letters of "where" plus the character after them. The first occurrence is
  // the outer clause, even when the condition holds a subquery with a where of its own.
  if (donde >= 0) return ultima.mid(donde + 6);
  const int orden = ultima.indexOf(cimaacci_cpp::kSalto + QStringLiteral("order by"), 0, Qt::CaseInsensitive);
  return QStringLiteral("1=1") + (orden >= 0 ? ultima.mid(orden) : QString());
}

void CIMAACCI::AbraImpresion() {
  auto* forma = new CIINACCI;
  // Both members have to be filled before Cargue, which chooses the starting mode from them.
  forma->pCriterio = CriterioImpresion(Pantalla.Sql_ultima);
  if (!forma->pCriterio.isEmpty()) forma->pExplicacion = Pantalla.Sql_criterio;
  forma->Cargue();
  QWidget* marco = parentWidget();
  auto* hija = qobject_cast<QMdiSubWindow*>(marco);
  // Inside an MDI area the report opens as another child of that area. Otherwise it is a window of
  // its own with no parent, and WA_DeleteOnClose frees it when it closes.
  if (hija && hija->mdiArea()) return AbridoresMenu::MuestreHija(*hija->mdiArea(), forma);
  forma->setAttribute(Qt::WA_DeleteOnClose);
  forma->show();
}

void CIMAACCI::Mensaje(const QString& texto) { plataforma::MsgBox(texto, plataforma::vbExclamation, cimaacci_cpp::kTitulo); }

// Handles the keys that belong to this screen first and sends the rest to the engine, with the
// codes copied before and the follow-up done after.
void CIMAACCI::Tecla(const QString& clave) {
  const QString k = clave.trimmed().toLower();
  if (cimaacci_cpp::Es(k, "confirmar")) return Confirme();
  if (cimaacci_cpp::Es(k, "borrar")) return Borre();
  if (cimaacci_cpp::Es(k, "cancelar")) {
    Pantalla.Anuncie(QStringLiteral("Cancelando proceso de importación ..."));
    // Only the flag is lowered here; no engine action is started and the screen keeps its mode.
    ImportacionActiva = false;
    return;
  }
  if (cimaacci_cpp::Es(k, "importar")) return Importe();
  if (cimaacci_cpp::Es(k, "imprimir")) return AbraImpresion();
  // Checked before TraspaseCodigos because a QLineEdit cuts text longer than its limit: a typed
  // CRI would reach the country box as CR and be saved as another country.
  if (cimaacci_cpp::Es(k, "grabar") && Pantalla.I_o_M() && !CodigosCaben()) return;
  // The engine works with the hidden boxes, so they have to hold the current list choices before
  // Menu reads them.
  TraspaseCodigos();
  Pantalla.Menu(k);
  // After leaving or a failed action there is nothing to prepare. This also keeps the link records
  // from being written when the holder itself was not saved.
  if (cimaacci_cpp::Es(k, "salir") || !Pantalla.UltimaAccionExitosa) return;
  const bool agregar = cimaacci_cpp::Es(k, "agregar");
  if (agregar || cimaacci_cpp::Es(k, "modificar")) {
    // The split name is filled from the full one only when all three parts are empty, so parts
    // that are already stored are not overwritten.
    if (EsPersonaFisica && txApellido1->text().isEmpty() && txApellido2->text().isEmpty() && txNombres->text().isEmpty())
      SepareNombre(txNom_acc->text(), *txApellido1, *txApellido2, *txNombres);
    Cejillas->setCurrentIndex(EsPersonaFisica ? 0 : 1);
    if (agregar) {
      Emisores->Limpie();
      Cuentas->Limpie();
      // Accounts marked for removal belong to the previous holder; left in the list, they would be
      // sent as deletions when the new one is saved.
      CuentasEliminadas.clear();
      // An issuer's user cannot edit the links while adding; its own link is added in
      // PasosDespuesDeGrabar.
      Emisores->setEnabled(TipoEmpresa != QLatin1String("EMISO"));
      Cuentas->setEnabled(TipoEmpresa != QLatin1String("EMISO"));
    } else if (TipoEmpresa != QLatin1String("BOLSA")) {
      QWidget* destino = EsPersonaFisica ? static_cast<QWidget*>(txApellido1) : txNom_acc;
      // The box may be locked or on a hidden tab at this point, so the focus moves only if it can
      // receive it.
      if (destino->isEnabled() && destino->isVisible()) destino->setFocus();
    }
  } else if (cimaacci_cpp::Es(k, "grabar")) {
    PasosDespuesDeGrabar();
  }
}

void CIMAACCI::TraspaseCodigos() {
  // State codes have one or two letters, so the cut is at the dash and not at a fixed length. IA -
  // Accionista incluído leaves IA with a trailing blank, which the readers trim.
  txEstado->setText(coEstado->currentIndex() < 0 ? coEstado->currentText() : coEstado->currentText().section('-', 0, 0));
  txCod_pai->setText(cimaacci_cpp::Codigo(coCod_pai, 2));
  txCod_paiR->setText(cimaacci_cpp::Codigo(coCod_paiR, 2));
  txTip_per->setText(cimaacci_cpp::Codigo(coTip_per, 3));
  txTip_perR->setText(cimaacci_cpp::Codigo(coTip_perR, 3));
}

// Tells whether each typed code fits its hidden box. A chosen item passes at once, and typed text
// passes up to the box's maxLength: with a limit of 2, CR is accepted and CRI is not. The first
// failure stops the check.
bool CIMAACCI::CodigosCaben() {
  const QString tipo = QStringLiteral("Código de tipo de persona incorrecto");
  const QString pais = QStringLiteral("Código de país incorrecto");
  const struct {
    QComboBox* lista;
    const QLineEdit* campo;
    int cejilla;  // -1: above the tabs
    // Refers to one of the two texts above, which outlive the array.
    const QString& mensaje;
  } listas[] = {{coTip_per, txTip_per, -1, tipo},
                {coCod_pai, txCod_pai, 2, pais},
                {coTip_perR, txTip_perR, 1, tipo},
                {coCod_paiR, txCod_paiR, 1, pais}};
  for (const auto& l : listas) {
    if (l.lista->currentIndex() >= 0 || l.lista->currentText().size() <= l.campo->maxLength()) continue;
    // The engine's result is set as if its own action had failed, so code that looks at Pantalla
    // afterwards sees the refusal and its text.
    Pantalla.UltimaAccionExitosa = false;
    Pantalla.Mensaje_error = l.mensaje;
    Mensaje(l.mensaje);
    // The tab is brought to the front before the focus moves, so the user sees the list at fault.
    // The holder's type stands above the tabs and needs no change.
    if (l.cejilla >= 0) Cejillas->setCurrentIndex(l.cejilla);
    l.lista->setFocus();
    return false;
  }
  return true;
}

// Selects the first item whose code equals the given one, both trimmed. An empty or unknown code
// clears the choice instead of leaving the previous holder's item on screen.
void CIMAACCI::ElijaPorCodigo(QComboBox* lista, const QString& codigo, int largo) {
  const QString buscado = codigo.trimmed();
  for (int i = 0; i < lista->count(); ++i)
    if (!buscado.isEmpty() && lista->itemText(i).left(largo).trimmed() == buscado) {
      lista->setCurrentIndex(i);
      return;
    }
  lista->setCurrentIndex(-1);
}

// The reverse of TraspaseCodigos: sets the lists from the hidden boxes. It also refreshes
// EsPersonaFisica from the holder's type, so code that locks or opens boxes by that flag has to
// run after it.
void CIMAACCI::MuestreCodigos() {
  const QString estado = txEstado->text().trimmed();
  coEstado->setCurrentIndex(-1);
  // Whole codes are compared, so A matches A - Activo and not the items IA or MA.
  for (int i = 0; i < coEstado->count(); ++i)
    if (!estado.isEmpty() && coEstado->itemText(i).section('-', 0, 0).trimmed() == estado) coEstado->setCurrentIndex(i);
  ElijaPorCodigo(coCod_pai, txCod_pai->text(), 2);
  ElijaPorCodigo(coCod_paiR, txCod_paiR->text(), 2);
  // Indice counts types from 1, so one is taken off to get the item's position.
  coTip_per->setCurrentIndex(tipos_->Indice(txTip_per->text()) - 1);
  coTip_perR->setCurrentIndex(tipos_->Indice(txTip_perR->text()) - 1);
  EsPersonaFisica = tipos_->TipoPersona(txTip_per->text()) == QLatin1String("F");
}

// Closes the holder's own data and both link grids, and leaves open the exemption and, for a legal
// person, the representative. The argument decides whether the holder's type and document can be
// changed.
void CIMAACCI::BloqueeDatosAccionista(bool identificacionAbierta) {
  veExento->setEnabled(true);
  for (QWidget* w : std::initializer_list<QWidget*>{coTip_per, txNum_ced})
    w->setEnabled(identificacionAbierta);
  for (QWidget* w : std::initializer_list<QWidget*>{txNom_acc, txDir_acc, txApa_pos, txTel_hab,
                                                    txTel_ofi1, txTel_ofi2, txNum_fax1, txNum_fax2, txDir_int, coCod_pai,
                                                    txApellido1, txApellido2, txNombres, txFecha_nacimiento, Emisores,
                                                    Cuentas})
    w->setEnabled(false);
  for (QWidget* w : std::initializer_list<QWidget*>{coTip_perR, txNum_cedR, etTipoPersonaR, etDocumentoR})
    w->setEnabled(!EsPersonaFisica);
  // The representative's names can be edited only while no stored representative is attached or
  // the attached one is still awaiting confirmation; a confirmed person's data stays closed here.
  const bool nombresR = !EsPersonaFisica && (txRepresentante->text().isEmpty() || RepresentantePendiente);
  for (QWidget* w : std::initializer_list<QWidget*>{txApellido1R, txApellido2R, txNombresR, coCod_paiR})
    w->setEnabled(nombresR);
  // The document number and expiry of the exemption follow the tick, so they open only for an
  // exempt holder.
  txOficio_exento->setEnabled(veExento->isChecked());
  txFecha_ven_oficio->setEnabled(veExento->isChecked());
}

// Closes the fields of the table and then the labels and link grids, which the table does not
// list.
void CIMAACCI::DeshabiliteCampos() {
  // A table entry may have no widget, hence the test before its use.
  for (const auto& campo : Pantalla.Campo)
    if (campo->Objeto) campo->Objeto->setEnabled(false);
  for (QWidget* w : std::initializer_list<QWidget*>{veExento, etTipoPersonaR, etDocumentoR, Emisores, Cuentas})
    w->setEnabled(false);
}

// Completes the form with what the field table does not cover: the representative, the list
// choices and both link grids. The locks come last because they depend on txRepresentante,
// RepresentantePendiente and EsPersonaFisica as left by the earlier steps.
void CIMAACCI::manLleneCamposVisibles() {
  bool encontrado = false;
  if (!EsPersonaFisica) {
    ModUtil::EjecuteSql(
        QStringLiteral("select num_acc,apellido1,apellido2,nombres,cod_pai,tip_per,num_ced,nom_acc,estado from "
                       "marbo..CACCIONI") +
        cimaacci_cpp::kSalto + QStringLiteral("where num_acc=") + cimaacci_cpp::Q(txRepresentante->text()));
    if (Funciones_Varias::HayFila()) {
      encontrado = true;
      // Takes columns 1 to 5 of the current row; the type, document and state are read here by
      // their own numbers, so the select order matters.
      LeaRepresentante();
      txTip_perR->setText(Funciones_Varias::DevuelvaColumna(6));
      // The mask is removed first, so the number is not fitted to the mask of the representative
      // shown before.
      txNum_cedR->FijeMascara(QString());
      txNum_cedR->FijeTexto(Funciones_Varias::DevuelvaColumna(7));
      // States that begin with I, such as IA and IR, mean an inclusion not yet confirmed; MA, MR
      // and A leave the flag off.
      RepresentantePendiente = Funciones_Varias::DevuelvaColumna(9).trimmed().startsWith(QLatin1Char('I'));
    }
    ModUtil::CanceleResultados();
  }
  if (!encontrado) {
    // Without a representative the boxes are emptied, so the previous holder's person does not
    // stay on screen, and the flag is raised so that a legal person's names can be entered.
    LimpieRepresentante(true);
    txRepresentante->clear();
    RepresentantePendiente = true;
  }
  MuestreCodigos();
  CargueEmisores();
  CargueCuentas();
  BloqueeDatosAccionista();
}

// Expects the current row to begin with number, both surnames, names and country in that order. It
// fills text boxes only; the caller reads any further columns and refreshes the lists.
void CIMAACCI::LeaRepresentante() {
  txRepresentante->setText(Funciones_Varias::DevuelvaColumna(1));
  txApellido1R->setText(Funciones_Varias::DevuelvaColumna(2));
  txApellido2R->setText(Funciones_Varias::DevuelvaColumna(3));
  txNombresR->setText(Funciones_Varias::DevuelvaColumna(4));
  txCod_paiR->setText(Funciones_Varias::DevuelvaColumna(5));
}

// Clears the names and document; with the argument on, the type and country boxes too.
// txRepresentante is not touched, so a caller that drops the link has to clear it as well.
void CIMAACCI::LimpieRepresentante(bool tambienTipo) {
  for (QLineEdit* caja : {txApellido1R, txApellido2R, txNombresR}) caja->clear();
  txNum_cedR->FijeMascara(QString());
  txNum_cedR->FijeTexto(QString());
  if (tambienTipo) {
    txTip_perR->clear();
    txCod_paiR->clear();
  }
}

// The text begins with a line break and a comma, so it can only be appended after at least one
// parameter, as ConfirmeFila does with @accionista.
QString CIMAACCI::Auditoria() const {
  const QString& s = cimaacci_cpp::kSalto;
  return s + QStringLiteral(",@sistema=") + cimaacci_cpp::Q(QStringLiteral("VORTA")) + s + QStringLiteral(",@cod_pro=") +
         cimaacci_cpp::Q(QStringLiteral("CIMAACCI")) + s + QStringLiteral(",@nem_emp=") +
         cimaacci_cpp::Q(ModUtil::DevuelvaParametro("t")) + s + QStringLiteral(",@usuario=") +
         cimaacci_cpp::Q(ModUtil::DevuelvaParametro("u"));
}

// After the holder itself was stored: its number read back, then its account and issuer links.
void CIMAACCI::PasosDespuesDeGrabar() {
  // The number is looked up without its mask, together with the person type, to find the stored
  // holder.
  const QString numero = txNum_ced->TextoSinMascara();
  ModUtil::EjecuteSql(QStringLiteral("select num_acc from marbo..CACCIONI where tip_per=") +
                      cimaacci_cpp::Q(txTip_per->text()) + cimaacci_cpp::kSalto + QStringLiteral("and num_ced=") +
                      cimaacci_cpp::Q(numero));
  if (Funciones_Varias::HayFila()) {
    // The holder number goes into its box before the account and issuer links are written.
    txNum_acc->setText(Funciones_Varias::DevuelvaColumna(1));
    ModUtil::CanceleResultados();
  } else {
    Pantalla.UltimaAccionExitosa = false;
    Pantalla.Mensaje_error = QStringLiteral("No quedó almacenado el accionista ") + numero;
    Mensaje(Pantalla.Mensaje_error);
  }
  // Removals are sent before the grid rows, so an account that was taken out and entered again
  // ends up stored, not deleted.
  for (const claCuentaDepositante& e : CuentasEliminadas) {
    Pantalla.Anuncie(QStringLiteral("Eliminando cuenta ") + e.cuenta + e.Subcuenta + QStringLiteral(" de ") + e.depositante);
    GrabeRelacionCuenta(e, QStringLiteral("E"));
    Pantalla.Anuncie(QString());
  }
  for (int f = 0; f < Cuentas->CantidadFilas(); ++f) {
    // The grid shows the account in one column: its first three characters are the account and its
    // last three the subaccount, so 001002 gives 001 and 002.
    claCuentaDepositante e{Cuentas->Texto(f, kCtaDepositante), Cuentas->Texto(f, kCtaSucursal),
                           Cuentas->Texto(f, kCtaCuenta).left(3), Cuentas->Texto(f, kCtaCuenta).right(3),
                           Cuentas->Texto(f, kCtaComentario)};
    // A row without depositant, branch or account is taken as unfinished and skipped.
    if (e.depositante.isEmpty() || e.SUCURSAL.isEmpty() || e.cuenta.isEmpty() || e.Subcuenta.isEmpty()) continue;
    Pantalla.Anuncie(QStringLiteral("Procesando cuenta ") + e.cuenta + e.Subcuenta + QStringLiteral(" de ") + e.depositante);
    // A row loaded from the database carries 1 and is sent as a change (M); one added on screen is
    // sent as an inclusion (I).
    GrabeRelacionCuenta(e, Cuentas->Texto(f, kCtaExiste) == QLatin1String("1") ? QStringLiteral("M") : QStringLiteral("I"));
    Pantalla.Anuncie(QString());
  }
  bool propio = false;
  for (int f = 0; f < Emisores->CantidadFilas(); ++f) {
    claEmisor e;
    e.Codigo = Emisores->Texto(f, kEmiCodigo);
    if (e.Codigo.isEmpty()) continue;
    // Only the first character of the payment text is kept, as the code.
    e.Pago_dividendos = Emisores->Texto(f, kEmiPago).left(1);
    e.cuenta = Emisores->Texto(f, kEmiCuenta);
    e.Banco = Emisores->Texto(f, kEmiBanco);
    // Notes whether the user's own issuer is among the rows, compared without outer blanks, for
    // the step after the loop.
    propio = propio || e.Codigo.trimmed() == CodigoEmisor.trimmed();
    GrabeRelacionEmisor(e, Emisores->Texto(f, kEmiCargado) == QLatin1String("1") ? QStringLiteral("M") : QStringLiteral("I"));
  }
  // An issuer's user sees only holders linked to its issuer, by CondicionFija. Without this added
  // link, a holder it has just entered would not appear in its own searches.
  if (TipoEmpresa == QLatin1String("EMISO") && !propio) {
    claEmisor e;
    e.Codigo = CodigoEmisor;
    GrabeRelacionEmisor(e, QStringLiteral("I"));
  }
  // The grids are loaded again after the links are written, and the screen is then closed until
  // the next action.
  CargueCuentas();
  CargueEmisores();
  DeshabiliteCampos();
}

// Each pass takes the first row still selected; it goes, or is unselected, whatever happens.
void CIMAACCI::Borre() {
  // Starting from -1 asks for the first selected row, and a negative answer means that there is
  // none.
  if (Accionistas->SiguienteSeleccionada(-1) < 0) return Mensaje(QStringLiteral("Debe escoger uno o más accionistas a eliminar"));
  if (!Funciones_Varias::Pregunte(QStringLiteral("Eliminará todos los accionistas escogidos"), QStringLiteral("desea proceder"),
                                  QStringLiteral("Eliminación de accionistas")))
    return;
  Pantalla.CambieModo(QStringLiteral("X"));
  Avance->setValue(0);
  Avance->show();
  // Counted before the loop because the selection shrinks with each pass. The test above makes it
  // at least 1, so the percentage can be computed: three rows give 33, 66 and 100.
  const int escogidas = Accionistas->CantidadSeleccionadas();
  int hechas = 0;
  // The search starts from the top each time, since a deletion moves the rows below it and an old
  // position would point at another holder.
  for (int fila = Accionistas->SiguienteSeleccionada(-1); fila >= 0; fila = Accionistas->SiguienteSeleccionada(-1)) {
    BorreFila(fila);
    Avance->setValue(++hechas * 100 / escogidas);
  }
  Avance->hide();
  Pantalla.CambieModo(QStringLiteral("X"));
}

void CIMAACCI::BorreFila(int fila) {
  // The row number may change or vanish during the deletion, so the row's identity is kept to find
  // it again.
  const std::uint64_t identidad = Accionistas->IdentidadFila(fila);
  Accionistas->FijeFilaActual(fila, 0);
  // The row is made current and put in this mode first, so that the boxes, txNom_acc among them,
  // belong to the holder being handled.
  Pantalla.CambieModo(QStringLiteral("M"));
  if (TipoEmpresa != QLatin1String("BOLSA")) {
    Mensaje(QStringLiteral("Usted no está autorizado a eliminar al accionista ") + txNom_acc->text().trimmed());
  } else {
    // Borre asked once for the whole selection, so the engine's own question is switched off for
    // this row and on again for later deletions.
    Pantalla.PreguntarAntesBorrar = false;
    Pantalla.CambieModo(QStringLiteral("E"));
    Pantalla.PreguntarAntesBorrar = true;
  }
  // A deleted row is gone; any other is unselected so that the loop moves on.
  if (const int queda = Accionistas->FilaDeIdentidad(identidad); queda >= 0) Accionistas->DeseleccioneFilas(queda, queda);
}

// Confirms the selected holders one by one. The company type is tested here as well as in
// LeaUsuario, which only decides whether the button shows.
void CIMAACCI::Confirme() {
  if (TipoEmpresa != QLatin1String("BOLSA")) return Mensaje(QStringLiteral("Usted no está autorizado(a) a confirmar accionistas"));
  if (Accionistas->SiguienteSeleccionada(-1) < 0) return Mensaje(QStringLiteral("Debe escoger uno o más accionistas a confirmar"));
  if (!Funciones_Varias::Pregunte(QStringLiteral("Confirmará todos los accionistas escogidos"), QStringLiteral("desea proceder"),
                                  QStringLiteral("Confirmación de accionistas")))
    return;
  Avance->setValue(0);
  Avance->show();
  const int escogidas = Accionistas->CantidadSeleccionadas();
  int hechas = 0;
  for (int fila = Accionistas->SiguienteSeleccionada(-1); fila >= 0; fila = Accionistas->SiguienteSeleccionada(-1)) {
    ConfirmeFila(fila);
    // Confirming does not remove the row, so it has to be unselected here; otherwise the next
    // search would return the same row and the loop would not end.
    Accionistas->DeseleccioneFilas(fila, fila);
    Avance->setValue(++hechas * 100 / escogidas);
  }
  Avance->hide();
  Avance->setValue(0);
}

void CIMAACCI::ConfirmeFila(int fila) {
  // The steps below read txNom_acc, txEstado and txNum_acc, so the row has to be made current and
  // its data brought to the boxes before them.
  Accionistas->FijeFilaActual(fila, 0);
  Pantalla.CambieModo(QStringLiteral("M"));
  Pantalla.CambieModo(QStringLiteral("X"));
  const QString nombre = txNom_acc->text().trimmed();
  Pantalla.Anuncie(QStringLiteral("Confirmando accionista ") + nombre);
  const QString estado = txEstado->text().trimmed();
  // Only holders included or modified can be confirmed here. A is already confirmed, and IR and MR
  // belong to representatives; each such row gets a message and the run goes on with the next.
  if (estado != QLatin1String("IA") && estado != QLatin1String("MA")) {
    Mensaje(QStringLiteral("Accionista ") + nombre + QStringLiteral(" ya está confirmado o es un representante legal por confirmar"));
  } else {
    ModUtil::EjecuteSql(QStringLiteral("marbo..sp_ACC_ConfirmeAccionista") + cimaacci_cpp::kSalto + QStringLiteral(" @accionista=") +
                        cimaacci_cpp::Q(txNum_acc->text()) + Auditoria());
    // The procedure answers with one row. No row counts as a failure, an empty first column as
    // success, and any other text is shown to the user as it is.
    if (!Funciones_Varias::HayFila()) {
      Mensaje(QStringLiteral("Imposible confirmar accionista ") + nombre);
    } else if (const QString r = Funciones_Varias::DevuelvaColumna(1); r.trimmed().isEmpty()) {
      ModUtil::CanceleResultados();
      // The new state is put on screen directly, without reading the holder again, and
      // MuestreCodigos then moves the state list to A - Activo.
      txEstado->setText(QStringLiteral("A"));
      MuestreCodigos();
    } else {
      // The result is released before the message box, so the query does not stay open while the
      // user reads.
      ModUtil::CanceleResultados();
      Mensaje(r);
    }
  }
  Pantalla.Anuncie(QString());
}
