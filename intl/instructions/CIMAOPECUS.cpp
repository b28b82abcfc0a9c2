/*
 * Shows custody positions in a grid and the chosen one in a block of boxes, and works out the
 * figures that the table does not hold. The constructor creates boxes and grid, describes them to
 * Pantalla with their columns and search query, restricts some users to their own depositor and
 * branch, and attaches the exit checks, in that order because each step uses the one before. For a
 * record, manCalculeOtrosValores then joins the client code, looks up names, issue and custodian,
 * and shares the cost among the parts of the face value.
 */
#include "intl/instructions/CIMAOPECUS.h"

#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QVBoxLayout>

#include "foundation/ConVal.h"
#include "foundation/ControlesPantalla.h"
#include "foundation/Funciones_Varias.h"
#include "foundation/Funciones_Varias_Campos.h"
#include "foundation/Funciones_Varias_Controles.h"
#include "foundation/Funciones_Varias_Nombres.h"
#include "foundation/Funciones_Varias_Textos.h"
#include "foundation/ModUtil_Formatos.h"
#include "foundation/ModUtil_FormatosVisuales.h"
#include "foundation/ModUtil_Literales.h"
#include "foundation/ModUtil_Parametros.h"
#include "foundation/ModUtil_Sesion.h"
#include "foundation/ModUtil_Teclas.h"
#include "foundation/NumeroDecimal.h"
#include "foundation/ObjetoGeneral.h"
#include "platform/ui/Cuadricula.h"
#include "platform/ui/EventosFoco.h"
#include "platform/ui/FiltroTeclas.h"

namespace cimaopecus_cpp {

// Each box takes two columns of the layout, one for its label and one for itself, so a row is six
// columns wide.
constexpr int kCajasPorFila = 3;
const QString kSalto = QStringLiteral("\r\n");

// No "agregar": no field can be typed, so an added position would be built from empty boxes.
const BotonPantalla kBotones[] = {
    {"grabar", "Almacenar información"},
    {"buscar", "Iniciar búsqueda"},
    {"modificar", "Modificar el registro actual"},
    {"vernover", "Visualizar información al moverse en cuadrícula"},
    {"borrar", "Eliminar registro"},
    {"imprimir", "Informe detallado de operación"},
    {"salir", "Finalizar"},
};

// One title for each column of Sql_consulta_original, in the same order. The grid takes its column
// count from this list, so a column added to the query needs its title here in the same place.
const char* const kTitulos[] = {"Depositante", "Sucursal",    "Cliente",     "Cst",
                                "Emisión",     "Operación",   "Saldo",       "Emitida",
                                "Vencimiento", "Emisor",      "Instrumento", "Serie",
                                "Cuenta",      "Subcuenta",   "Num_cuenta"};
// Counted from zero: the balance is the seventh title and the seventh expression of the query.
constexpr int kColumnaSaldo = 6;

// An empty or unreadable box counts as the default number, so the calculation goes on without a
// special case.
ModUtil::NumeroDecimal Monto(const QLineEdit* caja) {
  return ModUtil::LeaNumero(caja->text()).value_or(ModUtil::NumeroDecimal());
}

// Rounds to two decimals before the mask is applied, so the shown text does not depend on how the
// mask treats further decimals.
QString TextoMonto(const ModUtil::NumeroDecimal& monto) {
  return ModUtil::FormateeConMascara(monto.Redondeado(2), QStringLiteral("0.00"));
}

// The cost of a part of the face value, in proportion, rounded once; nothing to share of a
// position without face value.
ModUtil::NumeroDecimal Parte(const ModUtil::NumeroDecimal& costo,
                             const ModUtil::NumeroDecimal& parte,
                             const ModUtil::NumeroDecimal& facial) {
  // Multiplying first keeps the cents: a cost of 1000 for 300 out of 900 gives 300000 / 900 =
  // 333.33, while a quotient first rounded to 1.11 would give 333.00. A division that yields no
  // value, as with a face value of zero, gives the default number.
  return (costo * parte).Divida(facial, 2).value_or(ModUtil::NumeroDecimal());
}

}  // namespace cimaopecus_cpp

CIMAOPECUS::CIMAOPECUS(QWidget* padre) : QWidget(padre) {
  setObjectName(QStringLiteral("CIMAOPECUS"));
  setWindowTitle(QStringLiteral("Custodia internacional"));
  BarraMenu = CreeBarra(this, "BarraMenu", cimaopecus_cpp::kBotones, &imagenes_);

  // The panel and its layout must exist before the first call to Caja, which places each box in
  // them.
  rejilla_ = new QWidget(this);
  auto* rejilla = new QGridLayout(rejilla_);
  rejilla->setContentsMargins(0, 0, 0, 0);
  // The order of these calls is the order on screen, three boxes to a row, so inserting one moves
  // all those after it.
  txNem_dep = Caja("txNem_dep", "Código depositante");
  txNom_dep = Caja("txNom_dep", "");
  txNem_suc = Caja("txNem_suc", "Código sucursal");
  txNom_suc = Caja("txNom_suc", "");
  txCod_cta = Caja("txCod_cta", "Código de cuenta");
  txCod_sub = Caja("txCod_sub", "");
  txCod_cuenta = Caja("txCod_cuenta", "");
  txNom_cuenta = Caja("txNom_cuenta", "");
  txCod_custodio = Caja("txCod_custodio", "Código de custodio");
  txNom_custodio = Caja("txNom_custodio", "");
  txNum_cuenta = Caja("txNum_cuenta", "Número de cuenta");
  txNem_emi = Caja("txNem_emi", "Código de emisor");
  txNem_ins = Caja("txNem_ins", "Instrumento");
  txCod_emi = Caja("txCod_emi", "Número de serie");
  txIsin = Caja("txIsin", "Número de ISIN");
  txAsiento = Caja("txAsiento", "");
  txOperacion = Caja("txOperacion", "Número de operación");
  txFec_emi = Caja("txFec_emi", "Fecha emisión");
  txFec_ven = Caja("txFec_ven", "Fecha vencimiento");
  txFecha_ingreso = Caja("txFecha_ingreso", "Fecha de ingreso");
  txFacial = Caja("txFacial", "Valor facial");
  txCosto = Caja("txCosto", "Costo");
  txFacial_liquidado = Caja("txFacial_liquidado", "Vendido o liquidado");
  txCosto_liquidado = Caja("txCosto_liquidado", "Costo liquidado");
  txCosto_anotado = Caja("txCosto_anotado", "Costo anotado o pignorado");
  txCosto_proceso = Caja("txCosto_proceso", "Costo proceso");
  txSaldo_costo = Caja("txSaldo_costo", "Saldo disponible");
  txFacial_proceso = Caja("txFacial_proceso", "En proceso de venta");
  txFacial_anotado = Caja("txFacial_anotado", "Anotado");
  txSaldo_facial = Caja("txSaldo_facial", "Saldo de la operación");
  txMoneda = Caja("txMoneda", "Moneda");
  txNombreMoneda = Caja("txNombreMoneda", "");
  txTimestamp = Caja("txTimestamp", "");
  // The box is never shown but is still needed: Configure registers it as the field for the
  // timestamp column. It has taken its place in the layout like the others.
  txTimestamp->hide();

  Operaciones = new plataforma::Cuadricula(this);
  Operaciones->setObjectName(QStringLiteral("Operaciones"));
  // Columns must exist before they can be given titles or a format.
  Operaciones->FijeColumnas(static_cast<int>(std::size(cimaopecus_cpp::kTitulos)));
  for (int i = 0; i < static_cast<int>(std::size(cimaopecus_cpp::kTitulos)); ++i)
    Operaciones->FijeTituloColumna(i, QString::fromUtf8(cimaopecus_cpp::kTitulos[i]));
  Operaciones->FijeFormatoColumna(cimaopecus_cpp::kColumnaSaldo, ModUtil::Formato(QStringLiteral("#,##0.00")));

  auto* columna = new QVBoxLayout(this);
  columna->setMenuBar(BarraMenu);
  columna->addWidget(rejilla_);
  // The stretch factor gives the grid the spare height, and the boxes keep their own.
  columna->addWidget(Operaciones, 1);

  // Configure needs the boxes, the bar and the grid created above. Restrinja changes attributes of
  // fields that Configure has registered, so it cannot come earlier.
  Configure();
  Restrinja();
  ConecteSalidas();
}

// Creates a box with its label, puts both in the next free place and gives the box the behaviour
// common to all: its text is selected on entry and Enter is handled by AvanceConEnter. The panel
// owns both widgets, so the pointers kept by the class need no deletion.
QLineEdit* CIMAOPECUS::Caja(const char* nombre, const char* etiqueta) {
  auto* caja = new QLineEdit(rejilla_);
  caja->setObjectName(QString::fromLatin1(nombre));
  auto* rejilla = static_cast<QGridLayout*>(rejilla_->layout());
  const int fila = cajas_ / cimaopecus_cpp::kCajasPorFila;
  // The operators apply from left to right: the remainder is taken first and then doubled. The
  // fifth box, with cajas_ at 4, goes to row 1 with its label in column 2 and itself in column 3.
  const int columna = cajas_ % cimaopecus_cpp::kCajasPorFila * 2;
  ++cajas_;
  auto* rotulo = new QLabel(QString::fromUtf8(etiqueta), rejilla_);
  rotulo->setBuddy(caja);
  rejilla->addWidget(rotulo, fila, columna);
  rejilla->addWidget(caja, fila, columna + 1);
  plataforma::InstaleEntrada(caja, [caja] { Funciones_Varias::SeleccioneTexto(caja); });
  plataforma::InstaleFiltroTeclas(caja,
                                  [caja](int& tecla) { Funciones_Varias::AvanceConEnter(caja, tecla); });
  return caja;
}

// Describes the screen to Pantalla: table and procedures, the pieces of the search query, and the
// link between boxes and columns. The aliases c, e, i, u and o given in the source are used by the
// other pieces and by the field list, so renaming one means changing all of them.
void CIMAOPECUS::Configure() {
  claPantalla& m = Pantalla;
  // Starts from an empty list, so running this again would not register the fields twice.
  m.Campo.clear();
  m.forma = this;
  m.proceso = QStringLiteral("CIMAOPCU");
  m.BaseDatos = QStringLiteral("custodia");
  m.tabla = QStringLiteral("INT_CUSTODIA");
  m.TipoConsulta = 0;
  // The three procedure names are built from the table name, which must be set before this line.
  m.SP_alta = claPantalla::NombreProcedimiento(QStringLiteral("sp_alta_"), m.tabla);
  m.SP_baja = claPantalla::NombreProcedimiento(QStringLiteral("sp_baja_"), m.tabla);
  m.SP_cambio = claPantalla::NombreProcedimiento(QStringLiteral("sp_cambio_"), m.tabla);
  // The field list below refers to these columns by position: nem_dep is 1, the joined client code
  // 3, operacion 6, num_cuenta 15. Moving a column here means renumbering the fields and
  // reordering kTitulos. Style 103 writes the dates as dd/mm/yyyy, which fills the ten characters.
  m.Sql_consulta_original = QStringLiteral(
      "c.nem_dep,c.nem_suc,c.cod_cta+c.cod_sub,c.cod_custodio,e.num_isi,c.operacion,"
      "c.facial-c.facial_liquidado-c.facial_proceso-c.facial_anotado, convert(char(10),"
      "e.fec_emi,103),"
      "convert(char(10),e.fec_ven,103),c.nem_emi,c.nem_ins,c.cod_emi,c.cod_cta,c.cod_sub,"
      "c.num_cuenta");
  m.Sql_fuente = QStringLiteral(
      "custodia..INT_CUSTODIA c, marbo..CEMISION e, marbo..CEINSTRU i, "
      "marbo..CECUENTA u, custodia..INT_CUSTODIO o");
  // These are inner joins: a position whose issue, instrument, client account or custodian is
  // absent from its table does not appear in the grid.
  m.Sql_condicion_fija = QStringLiteral(
      "c.cod_emi=e.cod_emi and c.nem_emi=e.nem_emi and c.nem_ins=e.nem_ins and "
      "c.nem_ins=i.nem_ins and "
      "c.nem_dep=u.nem_dep and c.nem_suc=u.nem_suc and c.cod_cta=u.cod_cta and c.cod_sub=u.cod_sub and "
      "c.cod_custodio=o.cod_custodio");
  // Sorted by depositor, branch and client first, so the positions of one client stay together.
  m.Sql_orden = QStringLiteral(
      "c.nem_dep, c.nem_suc, c.cod_cta, c.cod_sub, c.cod_custodio, c.num_cuenta, e.num_isi, c.operacion");
  m.Cuadricula = Operaciones;
  m.BarraMenu = BarraMenu;
  m.JuegoImagenes = &imagenes_;

  using enum claCampo::Bandera;
  // Flags are bits joined with "or"; these names cover the combinations that repeat.
  constexpr unsigned kLlaveBuscable = kLlave | kPropio | kConsultable;
  constexpr unsigned kPropioBuscable = kPropio | kConsultable;
  constexpr unsigned kMontoBuscable = kPropioBuscable | kMonto;
  // Account and subaccount belong to the key but are not searchable one by one: the search goes
  // through txCod_cuenta, defined as the two columns joined. Entries without column and flags,
  // such as the names and the shares of the cost, are filled by this class after a record is read.
  // The number after the flags is the position in the query, and 0 marks a field that is not taken
  // from the grid.
  m.AgregueCampos({
      {txNem_dep, "c", "nem_dep", "C", kLlaveBuscable, 1, "Código de depositante", {}, 5},
      {txNom_dep, {}, {}, "C", 0, 0, "Nombre del depositante"},
      {txNem_suc, "c", "nem_suc", "C", kLlaveBuscable, 2, "Código de sucursal", {}, 5},
      {txNom_suc, {}, {}, "C", 0, 0, "Nombre de la sucursal"},
      {txCod_cta, "c", "cod_cta", "C", kLlave | kPropio, 13, "Código de cuenta", {}, 3},
      {txCod_sub, "c", "cod_sub", "C", kLlave | kPropio, 14, "Código de subcuenta", {}, 3},
      {txCod_cuenta, {}, "c.cod_cta+c.cod_sub", "C", kSinTabla | kConsultable, 3, "Código de cliente"},
      {txNom_cuenta, {}, "u.des_cta+u.des_suc", "C", kSinTabla | kConsultable, 0, "Nombre del cliente"},
      {txCod_custodio, "c", "cod_custodio", "N", kLlaveBuscable, 4, "Código de custodio internacional"},
      {txNom_custodio, "o", "nom_custodio", "C", kSinTabla | kConsultable, 0,
       "Nombre del custodio internacional"},
      {txNum_cuenta, "c", "num_cuenta", "C", kLlaveBuscable, 15,
       "Número de cuenta en custodio internacional", {}, 15},
      {txNem_emi, "c", "nem_emi", "C", kLlaveBuscable, 10, "Código de emisor", {}, 5},
      {txNem_ins, "c", "nem_ins", "C", kLlaveBuscable, 11, "Código de instrumento", {}, 5},
      {txCod_emi, "c", "cod_emi", "C", kLlaveBuscable, 12, "Número de serie de la emisión", {}, 10},
      {txIsin, "e", "num_isi", "C", kSinTabla | kConsultable, 5, "Número de ISIN"},
      {txAsiento, "c", "asiento", "N", kPropio, 0, "Número de asiento"},
      {txOperacion, "c", "operacion", "C", kLlaveBuscable, 6, "Número de operación", {}, 12},
      {txFec_emi, "e", "fec_emi", "F", kSinTabla | kConsultable, 8, "Fecha de emisión"},
      {txFec_ven, "e", "fec_ven", "F", kSinTabla | kConsultable, 9, "Fecha de vencimiento"},
      {txFecha_ingreso, "c", "fecha_ingreso", "F", kPropioBuscable, 0, "Fecha de ingreso"},
      {txFacial, "c", "facial", "N", kMontoBuscable, 0, "Valor facial"},
      {txCosto, "c", "costo", "N", kMontoBuscable, 0, "Costo"},
      {txFacial_liquidado, "c", "facial_liquidado", "N", kMontoBuscable, 0,
       "Valor facial vendido o liquidado"},
      {txCosto_liquidado, {}, {}, "N", 0, 0, "Costo liquidado"},
      {txCosto_anotado, {}, {}, "N", 0, 0, "Costo anotado o pignorado"},
      {txCosto_proceso, {}, {}, "N", 0, 0, "Costo proceso"},
      {txSaldo_costo, {}, {}, "N", 0, 0, "Saldo actual del costo"},
      {txFacial_proceso, "c", "facial_proceso", "N", kMontoBuscable, 0,
       "Valor facial en proceso de venta"},
      {txFacial_anotado, "c", "facial_anotado", "N", kMontoBuscable, 0,
       "Valor facial anotado o pignorado"},
      {txSaldo_facial, {}, "c.facial-c.facial_liquidado-c.facial_proceso-facial_anotado", "N",
       kSinTabla | kConsultable, 0, "Saldo de la operación"},
      {txMoneda, "i", "mon_ins", "C", kSinTabla | kConsultable, 0, "Código de moneda"},
      {txNombreMoneda, {}, {}, "C", 0, 0, "Descripción de la moneda"},
      {txTimestamp, "b", "timestamp", "TS", kPropio | kNulo, 0,
       "Variable para uso del VUVIR, tipo TIMESTAMP"},
  });
  // Both calls come last because they work with the fields and settings given above.
  m.InicioClase();
  m.ConecteForma();
}

// Neither the exchange nor the supervising profile: held to the own depositor and branch.
void CIMAOPECUS::Restrinja() {
  const QString perfil =
      Funciones_Varias::ConsultePerfil(ModUtil::DevuelvaParametro("u"), QStringLiteral("VORTA"));
  // Either condition is enough to lift the restriction: the profile COSUG or the value BOLSA in
  // parameter "i". An empty profile does not lift it.
  restringido_ = perfil.trimmed() != QLatin1String("COSUG") &&
                 ModUtil::DevuelvaParametro("i") != QLatin1String("BOLSA");
  if (!restringido_) return;
  // Kept for manDefinaValoresFijos, which writes them into the boxes. Without a restriction both
  // stay unused.
  depositante_ = ModUtil::DevuelvaParametro("t");
  sucursal_ = ModUtil::DevuelvaParametro("e");
  // The two codes stop being search fields, so a user cannot type another depositor or branch as a
  // condition.
  Pantalla.CambieAtributo(QStringLiteral("nem_dep"), QStringLiteral("consultable"), false);
  Pantalla.CambieAtributo(QStringLiteral("nem_suc"), QStringLiteral("consultable"), false);
}

// Attaches what each box does when the user leaves it. The handlers capture this object and use
// its boxes, so they are attached once everything has been created.
void CIMAOPECUS::ConecteSalidas() {
  // Added on top of the Enter filter that Caja installed on each box.
  for (QLineEdit* codigo : {txNem_dep, txNem_suc})
    plataforma::InstaleFiltroTeclas(codigo, [](int& tecla) { ModUtil::FiltreTeclaCodigo(tecla); });
  // A typed search condition (">12", "%12") stays as typed; only a value is padded.
  plataforma::InstaleSalida(txOperacion, [this] {
    if (Pantalla.I_o_M())
      Funciones_Varias::RelleneCampo(txOperacion, 12, QStringLiteral("0"), false, true);
  });
  plataforma::InstaleSalida(txCod_cuenta, [this] {
    // During a search the box may hold a condition instead of a code, so no client is looked up.
    if (!Pantalla.I_o_M()) return;
    // A client is identified only together with depositor and branch. If one of the three is empty
    // the name is cleared, so the name of an earlier client does not stay beside another code.
    if (txNem_dep->text().isEmpty() || txNem_suc->text().isEmpty() || txCod_cuenta->text().isEmpty())
      txNom_cuenta->clear();
    else
      MuestreNombreCliente(true);
  });
  plataforma::InstaleSalida(txCod_custodio, [this] {
    // The check asks for this variable to report its result, but nothing here depends on the
    // answer.
    bool encontrado = false;
    ConVal::ValideCustodio(*txCod_custodio, *txNom_custodio, false, encontrado);
  });
  plataforma::InstaleSalida(txIsin, [this] {
    // The order matters: this call is handed the currency box along with those of the issue, and
    // the check below takes the currency code from that same box to find its name.
    ConVal::LleneDatosIsin(*txIsin, *txNem_emi, *txNem_ins, *txCod_emi, *txMoneda, *txFec_emi,
                           *txFec_ven);
    bool encontrado = false;
    ConVal::ValideMoneda(*txMoneda, *txNombreMoneda, false, encontrado);
  });
}

// Puts the user's own depositor and branch in their boxes, the same way in every mode, which is
// why the parameter has no name. Users without the restriction keep what the boxes hold.
void CIMAOPECUS::manDefinaValoresFijos(ModoPantalla&) {
  if (!restringido_) return;
  txNem_dep->setText(depositante_);
  txNem_suc->setText(sucursal_);
}

// Completes a record with what its table does not store. The client code is joined first because
// the name lookup reads it from the box.
void CIMAOPECUS::manCalculeOtrosValores() {
  txCod_cuenta->setText(txCod_cta->text() + txCod_sub->text());
  MuestreNombreCliente(false);
  bool encontrado = false;
  ConVal::ValideDepositante(*txNem_dep, *txNem_suc, *txNom_dep, *txNom_suc, false, 0, encontrado);
  LeaEmisionYCustodio();
  // Uses only the face value parts and the cost of the record itself, so it does not depend on the
  // lookups above.
  CalculeMontos();
}

// The exchange and the regulator never see a client's name.
void CIMAOPECUS::MuestreNombreCliente(bool marcaEntreAsteriscos) {
  bool encontrado = false;
  if (!Funciones_Varias::EsBolsaORegulador()) {
    ConVal::ValideCuentaCliente(*txNem_dep, *txNem_suc, *txCod_cuenta, *txNom_cuenta, false,
                                encontrado);
    return;
  }
  // The lookup writes into this temporary object instead of the box, so the real name does not
  // reach the screen even for a moment.
  ObjetoGeneral nombre;
  ConVal::ValideCuentaCliente(*txNem_dep, *txNem_suc, *txCod_cuenta, nombre, false, encontrado);
  // When the client is not found there is no name to hide, and the text left by the lookup is
  // shown as it is.
  if (!encontrado)
    txNom_cuenta->setText(nombre.Text);
  else
    txNom_cuenta->setText(marcaEntreAsteriscos ? QStringLiteral("* Acceso restringido *")
                                               : QStringLiteral("ACCESO RESTRINGIDO"));
}

// Reads currency, ISIN, dates and custodian name for the position in the boxes. The conditions
// repeat the ten key fields registered in Configure, so the query points to that one position.
void CIMAOPECUS::LeaEmisionYCustodio() {
  // Codes are text and go quoted; the custodian is the only numeric key and goes through
  // FormateeNumeroSql instead.
  const auto literal = [](const QLineEdit* caja) { return ModUtil::EncierreEnComillas(caja->text()); };
  const QStringList piezas = {
      QStringLiteral("select i.mon_ins,m.des_mon,e.num_isi,convert(char(10),e.fec_emi,103),"),
      QStringLiteral(" convert(char(10),e.fec_ven,103),u.nom_custodio"),
      QStringLiteral(" from custodia..INT_CUSTODIA c, marbo..CEINSTRU i, marbo..CEMISION e, "
                     "marbo..CEMONEDA m, custodia..INT_CUSTODIO u"),
      QStringLiteral(" where c.nem_dep=") + literal(txNem_dep),
      QStringLiteral(" and c.nem_suc=") + literal(txNem_suc),
      QStringLiteral(" and c.cod_cta=") + literal(txCod_cta),
      QStringLiteral(" and c.cod_sub=") + literal(txCod_sub),
      QStringLiteral(" and c.cod_custodio=") + ModUtil::FormateeNumeroSql(txCod_custodio->text()),
      QStringLiteral(" and c.num_cuenta=") + literal(txNum_cuenta),
      QStringLiteral(" and c.operacion=") + literal(txOperacion),
      QStringLiteral(" and c.nem_emi=") + literal(txNem_emi),
      QStringLiteral(" and c.nem_ins=") + literal(txNem_ins),
      QStringLiteral(" and c.cod_emi=") + literal(txCod_emi),
      QStringLiteral(" and c.nem_ins=i.nem_ins"),
      QStringLiteral(" and i.mon_ins=m.cod_mon"),
      QStringLiteral(" and c.nem_emi=e.nem_emi"),
      QStringLiteral(" and c.nem_ins=e.nem_ins"),
      QStringLiteral(" and c.cod_emi=e.cod_emi"),
      QStringLiteral(" and c.cod_custodio=u.cod_custodio"),
  };
  ModUtil::EjecuteSql(piezas.join(cimaopecus_cpp::kSalto));
  if (Funciones_Varias::HayFila()) {
    // In the order of the selected columns, which are counted from 1: box 0 takes column 1, the
    // currency, and box 5 takes column 6, the custodian name. A change to the select list must be
    // made here as well.
    QLineEdit* const destinos[] = {txMoneda, txNombreMoneda, txIsin, txFec_emi, txFec_ven, txNom_custodio};
    for (int i = 0; i < 6; ++i) destinos[i]->setText(Funciones_Varias::DevuelvaColumna(i + 1));
  }
  // One row is enough, so the rest of the result is dropped before the next statement.
  ModUtil::CanceleResultados();
}

// Each part of the face value carries its share of the cost; the cost balance subtracts the
// shares as shown, so the boxes add up.
void CIMAOPECUS::CalculeMontos() {
  // With face value 900, cost 1000, 300 sold and 300 in process, the shares are 333.33, 333.33 and
  // 0.00. The face balance is 300.00 and the cost balance 333.34: the cent lost in rounding stays
  // in the balance, and the four costs add up to 1000.00.
  const ModUtil::NumeroDecimal facial = cimaopecus_cpp::Monto(txFacial), costo = cimaopecus_cpp::Monto(txCosto);
  const ModUtil::NumeroDecimal liquidado = cimaopecus_cpp::Monto(txFacial_liquidado);
  const ModUtil::NumeroDecimal proceso = cimaopecus_cpp::Monto(txFacial_proceso);
  const ModUtil::NumeroDecimal anotado = cimaopecus_cpp::Monto(txFacial_anotado);
  // Every share is taken over the full face value and not over what remains, so the order of the
  // three lines makes no difference.
  const ModUtil::NumeroDecimal costoLiquidado = cimaopecus_cpp::Parte(costo, liquidado, facial);
  const ModUtil::NumeroDecimal costoProceso = cimaopecus_cpp::Parte(costo, proceso, facial);
  const ModUtil::NumeroDecimal costoAnotado = cimaopecus_cpp::Parte(costo, anotado, facial);
  txCosto_liquidado->setText(cimaopecus_cpp::TextoMonto(costoLiquidado));
  txCosto_proceso->setText(cimaopecus_cpp::TextoMonto(costoProceso));
  txCosto_anotado->setText(cimaopecus_cpp::TextoMonto(costoAnotado));
  // The same subtraction as the balance column of the grid; if one changes, the other must follow.
  txSaldo_facial->setText(cimaopecus_cpp::TextoMonto(facial - liquidado - proceso - anotado));
  // With a face value of zero all the shares are zero, and the whole cost appears here as balance.
  txSaldo_costo->setText(cimaopecus_cpp::TextoMonto(costo - costoLiquidado - costoProceso - costoAnotado));
}
