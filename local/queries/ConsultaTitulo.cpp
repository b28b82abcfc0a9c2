/*
 * Runs the query by title, amortization and coupon for two screens told apart by miembro_: one
 * lists operations, the other movements. Pagine gives the paginator its callbacks and must come
 * before Refresque, which validates the boxes, looks for the history tables when the period is
 * historical and starts the load. maestro_ switches the source: empty means a stored procedure,
 * otherwise a select over maestro_ and detalle_. AgregueFila turns a row into grid cells and
 * returns its key, which has to match the key expression of the select, so columns, cells and keys
 * must change together.
 */
#include "local/queries/ConsultaTitulo.h"

#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QLineEdit>

#include "foundation/CERUTINA.h"
#include "foundation/CERUTINA_Servicios.h"
#include "foundation/Funciones_Varias.h"
#include "foundation/ModUtil_Controles.h"
#include "foundation/ModUtil_Literales.h"
#include "foundation/ModUtil_Sesion.h"
#include "foundation/ModUtil_Teclas.h"
#include "local/capture/ControlesCaptura.h"
#include "local/movements/PaginadorOperacion.h"
#include "local/queries/PeriodoHistorico.h"
#include "platform/ui/Cuadricula.h"
#include "platform/ui/EventosFoco.h"
#include "platform/ui/FiltroTeclas.h"
#include "platform/ui/Mensajes.h"
#include "shell/GlobalesConsola.h"

using ComunConsultas::Ceros;
using ComunConsultas::Columna;
using ModUtil::EncierreEnComillas;

namespace consulta_titulo_cpp {

const QString kDoce = QStringLiteral("000000000000");
// Page key of the operation history, compared as text. AgregueFila builds the same key from the
// row with the same order and widths: operation, date as YYYYMMDD, title, coupon, amortization,
// conse. A part moved or resized on one side only would make pages skip or repeat rows.
const QString kLlaveOperacion = QStringLiteral(
    "d.num_ope + convert(char(8), d.fec_ope, 112) + d.num_tit + d.num_cup + d.num_amo + d.conse");
// Here the amortization goes before the coupon, the reverse of the operation key, and the movement
// branch of AgregueFila follows that order.
const QString kLlaveMovimientos = QStringLiteral(
    "d.con_mov + convert(char(8), d.fec_mov, 112) + d.tip_mov + d.ind_esp + d.num_ope + "
    "convert(char(8), d.fec_ope, 112) + d.num_tit + d.num_amo + d.num_cup + d.conse");

// An empty box counts as zero, like one holding only zeros, because toLongLong gives 0 for both.
bool EsCero(const QLineEdit* caja) { return Ceros(caja->text(), kDoce).toLongLong() == 0; }

// Pads a number to twelve digits, "123" becoming "000000000123", and leaves an empty box empty.
// When the text really changes, setText also fires the textChanged handler, which empties the
// grid.
void Reescriba(QLineEdit* caja) {
  if (!caja->text().trimmed().isEmpty()) caja->setText(Ceros(caja->text(), kDoce));
}

}  // namespace consulta_titulo_cpp

ConsultaTitulo::ConsultaTitulo(QWidget* pantalla, Miembro miembro, const ComunConsultas::Llamador& llamador,
                               PeriodoHistorico& periodo)
    : miembro_(miembro), llamador_(llamador), periodo_(periodo) {
  frmTitulo = new QGroupBox(pantalla);
  frmTitulo->setObjectName(QStringLiteral("frmTitulo"));
  auto* g = new QGridLayout(frmTitulo);
  txttitulo = ControlesCaptura::Caja(frmTitulo, "txttitulo", 12);
  txtamortizacion = ControlesCaptura::Caja(frmTitulo, "txtamortizacion", 12);
  txtcupon = ControlesCaptura::Caja(frmTitulo, "txtcupon", 12);
  txtnem_dep = ControlesCaptura::Caja(frmTitulo, "txtnem_dep", 5);
  txtnom_Depositante = ControlesCaptura::Caja(frmTitulo, "txtnom_Depositante", 0);
  txtnom_Depositante->setReadOnly(true);
  Cmb_Sucursal = new QComboBox(frmTitulo);
  Cmb_Sucursal->setObjectName(QStringLiteral("Cmb_Sucursal"));
  const auto fila = [&](int f, const char* nombre, const char* texto, QWidget* caja) {
    g->addWidget(ControlesCaptura::Rotulo(frmTitulo, nombre, texto), f, 0);
    g->addWidget(caja, f, 1);
  };
  fila(0, "lbltitulo", "Número de Título", txttitulo);
  fila(1, "lblamortizacion", "Número de Amortización", txtamortizacion);
  fila(2, "lblcupon", "Número de Cupón", txtcupon);
  fila(3, "lblnem_dep", "D e p o s i t a n t e ", txtnem_dep);
  g->addWidget(txtnom_Depositante, 3, 2);
  fila(4, "lblsucursal", "S u c u r s a l ", Cmb_Sucursal);
  // The grid hangs from the screen and not from frmTitulo, so hiding the frame does not hide it;
  // the two are hidden and shown separately.
  TITCUPAMOGRID = new plataforma::Cuadricula(pantalla);
  if (miembro_ == Miembro::Operacion) {
    // Sixteen headings, in the order of the cells AgregueFila adds for an operation. "Cuenta" is
    // one cell for account and subaccount joined.
    ComunConsultas::PrepareGrilla(
        *TITCUPAMOGRID, "TITCUPAMOGRID",
        {{"Operación"}, {"Fec Oper."}, {"Depos"}, {"Sucur"}, {"Emisor"}, {"Instru"}, {"Titulo"}, {"Cupon"},
         {"Amort."}, {"Valor facial", "#,##0.00"}, {"Fec Venci"}, {"Fec Inclu"}, {"Cuenta"}, {"Cust"}, {"SubCu"},
         {"Num_Isin"}});
  } else {
    // Nineteen headings, in the order of the movement cells. "Depos" stands second although
    // nem_dep is the last of the selected columns.
    ComunConsultas::PrepareGrilla(
        *TITCUPAMOGRID, "TITCUPAMOGRID",
        {{"Conse.Movim."}, {"Depos"}, {"Fec.Movim."}, {"Tipo Movim."}, {"Ind. Movimiento"}, {"Operación"},
         {"Fec. Operac."}, {"Num. Título"}, {"Num. Amortiz."}, {"Num. Cupón"}, {"Conse"}, {"Fec. Venc."},
         {"Valor Facial", "#,##0.00"}, {"Cust"}, {"Subcus"}, {"Cuenta"}, {"Fec. Inclusión"}, {"Operador"},
         {"Num. ISI"}});
  }
  frmTitulo->hide();
  TITCUPAMOGRID->hide();
  ConecteEventos();
}

void ConsultaTitulo::ConecteEventos() {
  // Both screens guard the title boxes with the same text and title.
  const QString guardia = QStringLiteral("Debe digitar el mes-ano para realizar un corte en el historico");
  const QString titulo = gSiglaEmpresa;
  // The three number boxes behave alike: a change discards the results shown, since they no longer
  // answer what is typed; Enter becomes a tab; and leaving the box pads its number.
  for (QLineEdit* caja : {txttitulo, txtamortizacion, txtcupon}) {
    QObject::connect(caja, &QLineEdit::textChanged, frmTitulo, [this] {
      if (reinicieTodo) reinicieTodo();
      TITCUPAMOGRID->Limpie();
    });
    plataforma::InstaleEntrada(caja, [this, caja, guardia, titulo] {
      ModUtil::Sel(caja);
      // The period object receives the message for a missing month and year, so the check on
      // entering a title box lives there.
      periodo_.GuardeFoco(guardia, titulo);
    });
    plataforma::InstaleFiltroTeclas(caja, [](int& t) {
      if (t == 13) t = 0, CERUTINA::EnvieTeclas(QStringLiteral("{tab}"));
    });
    plataforma::InstaleSalida(caja, [caja] { consulta_titulo_cpp::Reescriba(caja); });
  }
  // The name and the branch list belong to the depositant typed before, so a change drops them
  // with the results. This runs for setText and clear from code as well, so a name or branches
  // must be filled in after the code is set.
  QObject::connect(txtnem_dep, &QLineEdit::textChanged, frmTitulo, [this] {
    txtnom_Depositante->clear();
    Cmb_Sucursal->clear();
    if (reinicieTodo) reinicieTodo();
    TITCUPAMOGRID->Limpie();
  });
  // Only the operation screen selects the text on entry and filters the keys of this box; the
  // lookup on leaving it serves both screens.
  if (miembro_ == Miembro::Operacion) {
    plataforma::InstaleEntrada(txtnem_dep, [this] { ModUtil::Sel(txtnem_dep); });
    plataforma::InstaleFiltroTeclas(txtnem_dep, [](int& t) {
      ModUtil::FiltreTeclaCodigo(t);
      if (t == 13) t = 0, CERUTINA::EnvieTeclas(QStringLiteral("{tab}"));
    });
  }
  plataforma::InstaleSalida(txtnem_dep, [this] { SalgaDepositante(); });
}

// Stores the paginator and hooks this query into it. Refresque uses paginador_ without testing it,
// so this call has to come first. The callbacks capture this object, which must therefore live as
// long as the paginator may call them.
void ConsultaTitulo::Pagine(PaginadorOperacion* paginador) {
  paginador_ = paginador;
  paginador_->sentencia = [this](const PaginadorOperacion::Peticion& p) {
    return Sentencia(p.primeraPagina, p.direccion, p.condicion);
  };
  paginador_->agregueFila = [this] { return AgregueFila(); };
  paginador_->esRechazo = [this] {
    int codigo = 0;
    // Refusals are looked for only when maestro_ is empty, that is, when a stored procedure
    // answered; rows of a history select are taken as data. A refusal shows its message here and
    // returns true.
    if (!maestro_.isEmpty() || !ComunConsultas::EsRechazo(codigo)) return false;
    MuestreError(codigo);
    return true;
  };
}

// ---- Depositant --------------------------------------------------------------------------

void ConsultaTitulo::SalgaDepositante() {
  // Looks the code up on leaving the box. An empty code is accepted without a query; an unknown
  // one gives a message and brings the focus back; a known one fills the name and the branches and
  // moves on with a tab.
  const QString dep = txtnem_dep->text().trimmed();
  if (dep.isEmpty()) return;
  ModUtil::EjecuteSql(QStringLiteral("select nem_dep, nom_dep from marbo..CEDEPOSI where nem_dep = ") +
                      EncierreEnComillas(dep));
  const bool hay = Funciones_Varias::HayFila();
  // The name is copied before the results are cancelled, and they are cancelled before
  // LleneSucursales runs its own statement.
  const QString nombre = hay ? Columna(2) : QString();
  ModUtil::CanceleResultados();
  if (!hay) {
    ComunConsultas::Avise(QStringLiteral("No existe depositante"));
    txtnem_dep->setFocus();
    return;
  }
  txtnom_Depositante->setText(nombre);
  LleneSucursales();
  CERUTINA::EnvieTeclas(QStringLiteral("{tab}"));
}

// Fills in the caller's own company and branch and then runs the same lookup as leaving the box.
// Setting txtnem_dep clears the name and the branch list through its change handler, so
// SalgaDepositante has to come after it.
void ConsultaTitulo::MuestreParticipante(QLineEdit* pandepositante, QLineEdit* pansucursal) {
  pandepositante->setText(llamador_.empresa);
  pansucursal->setText(llamador_.sucursal);
  txtnem_dep->setText(llamador_.empresa);
  SalgaDepositante();
}

// Lists the branches of the typed depositant, ordered by code, and selects the first. When none
// comes, a message is shown and the combo is left as it was.
void ConsultaTitulo::LleneSucursales() {
  if (txtnem_dep->text().trimmed().isEmpty()) return;
  ModUtil::EjecuteSql(QStringLiteral("select nem_suc, nom_suc from marbo..CEDEPOSI where nem_dep = ") +
                      EncierreEnComillas(txtnem_dep->text().trimmed()) + QStringLiteral(" order by nem_suc"));
  QStringList items;
  // Each item is the code in five characters, two blanks and the name in 25. Sucursal cuts the
  // code back out by position, so the first width must stay at five in both places.
  while (Funciones_Varias::HayFila())
    items << CERUTINA::AjusteIzquierda(Funciones_Varias::DevuelvaColumna(1), 5) + QStringLiteral("  ") +
                 CERUTINA::AjusteIzquierda(Funciones_Varias::DevuelvaColumna(2), 25);
  ModUtil::CanceleResultados();
  if (items.isEmpty()) {
    plataforma::MsgBox(QStringLiteral("No hay Sucursales para ese participante, Favor verifique!!!"),
                       plataforma::vbExclamation, gNombreEmpresa);
    return;
  }
  Cmb_Sucursal->clear();
  Cmb_Sucursal->addItems(items);
  Cmb_Sucursal->setCurrentIndex(0);
}

// Takes the code from the first five characters of the item: "AB     NORTE" gives "AB". With no
// branch selected the result is empty, and the history selects then leave the branch out.
QString ConsultaTitulo::Sucursal() const { return Cmb_Sucursal->currentText().left(5).trimmed(); }

// A participant is held to its own company whatever the box says; other callers get the typed
// code, and an empty one means no depositant filter in the history selects.
QString ConsultaTitulo::Depositante() const {
  return llamador_.participante ? llamador_.empresa : txtnem_dep->text().trimmed();
}

// ---- Refresh -----------------------------------------------------------------------------

void ConsultaTitulo::Refresque() {
  // Validation goes first, so a rejected entry starts no load. It also rewrites the boxes with
  // padded numbers, and the statements read those boxes later.
  if (!(miembro_ == Miembro::Operacion ? ValideOperacion() : ValideMovimientos())) return;
  if (reinicieTodo) reinicieTodo();
  // Both names are emptied at each run; otherwise a current query made after a historical one
  // would still select from the old tables.
  maestro_.clear(), detalle_.clear();
  // A current period skips sondee and leaves maestro_ empty, which leads to the stored procedure.
  // A historical one needs sondee to be set and to succeed, filling in both table names; if not,
  // nothing is loaded.
  if (periodo_.EsHistorico() && !(sondee && sondee(maestro_, detalle_))) return;
  paginador_->Cargue();
  // The choice of period type stays locked once a load has been started; Limpie unlocks it.
  periodo_.frmtipoconsulta->setEnabled(false);
}

// Operations can be searched by any one of the three numbers, so only three zeros or blanks
// together are refused.
bool ConsultaTitulo::ValideOperacion() {
  if (periodo_.FaltaMesAno()) {
    ComunConsultas::Avise(QStringLiteral("Debe digitar el mes - ano en que desea el corte"));
    periodo_.txtmes_corte->setFocus();
    return false;
  }
  if (consulta_titulo_cpp::EsCero(txttitulo) && consulta_titulo_cpp::EsCero(txtamortizacion) &&
      consulta_titulo_cpp::EsCero(txtcupon)) {
    ComunConsultas::Avise(
        QStringLiteral("Debe digitar el título, la amortización o el cupón; para desplegar la información"));
    txttitulo->setFocus();
    return false;
  }
  // Blank boxes become twelve zeros, because the select compares amortization and coupon as text:
  // with only title 15 typed, the title goes out as "000000000015" and the other two as
  // "000000000000".
  for (QLineEdit* caja : {txttitulo, txtamortizacion, txtcupon}) {
    if (caja->text().trimmed().isEmpty()) caja->setText(QStringLiteral("0"));
    caja->setText(Ceros(caja->text(), consulta_titulo_cpp::kDoce));
  }
  return true;
}

// Stricter than the operation check: the title is required, and amortization and coupon cannot
// both differ from zero. On that conflict both boxes are emptied and the focus goes to the
// amortization.
bool ConsultaTitulo::ValideMovimientos() {
  if (periodo_.FaltaMesAno()) {
    ComunConsultas::Avise(QStringLiteral("Debe digitar el mes - año para la consulta a los históricos"));
    periodo_.txtmes_corte->setFocus();
    return false;
  }
  if (consulta_titulo_cpp::EsCero(txttitulo)) {
    ComunConsultas::Avise(QStringLiteral("Debe digitar el número de título "));
    txttitulo->setFocus();
    return false;
  }
  if (!consulta_titulo_cpp::EsCero(txtamortizacion) && !consulta_titulo_cpp::EsCero(txtcupon)) {
    ComunConsultas::Avise(
        QStringLiteral("La amortización y el cupón no pueden tener un valor diferente de cero al mismo tiempo"));
    txtamortizacion->clear();
    txtcupon->clear();
    txtamortizacion->setFocus();
    return false;
  }
  for (QLineEdit* caja : {txtamortizacion, txtcupon})
    if (caja->text().trimmed().isEmpty()) caja->setText(QStringLiteral("0"));
  // Only these two are padded here; the title gets its twelve digits from the handler that runs on
  // leaving its box.
  for (QLineEdit* caja : {txtamortizacion, txtcupon}) caja->setText(Ceros(caja->text(), consulta_titulo_cpp::kDoce));
  return true;
}

// With depositanteFijo set the three boxes keep their contents. Otherwise clearing txtnem_dep also
// drops the name, the branches and the grid rows through its change handler.
void ConsultaTitulo::LimpieDepositante(QLineEdit* pandepositante, QLineEdit* pansucursal) {
  if (depositanteFijo) return;
  pandepositante->clear();
  pansucursal->clear();
  txtnem_dep->clear();
}

// Returns the screen to its starting state and enables the choice of period type that Refresque
// had locked.
void ConsultaTitulo::Limpie(QLineEdit* pandepositante, QLineEdit* pansucursal) {
  LimpieDepositante(pandepositante, pansucursal);
  periodo_.Limpie();
  for (QLineEdit* caja : {txttitulo, txtcupon, txtamortizacion}) caja->clear();
  TITCUPAMOGRID->Limpie();
  periodo_.frmtipoconsulta->setEnabled(true);
}

// Switches the screen between the title query and the controls passed in, which are shown exactly
// when the frame and the grid are not.
void ConsultaTitulo::MuestreModo(bool titulo, std::initializer_list<QWidget*> controlesOperacion) {
  for (QWidget* w : controlesOperacion) w->setVisible(!titulo);
  frmTitulo->setVisible(titulo);
  TITCUPAMOGRID->setVisible(titulo);
}

// ---- Statements --------------------------------------------------------------------------

QString ConsultaTitulo::Sentencia(bool primeraPagina, int direccion, const QString& llave) const {
  // sondee is what fills maestro_, so an empty name means a current query. The member then decides
  // which history select is built, as each has its own columns and key.
  if (maestro_.isEmpty()) return SentenciaHoy(primeraPagina, direccion, llave);
  return miembro_ == Miembro::Operacion ? SentenciaOperacion(primeraPagina, direccion, llave)
                                        : SentenciaMovimientos(primeraPagina, direccion, llave);
}

// Both procedures take the same arguments and differ only in name and @forma. On a first page
// @condicion and @direccion go as null; afterwards they carry the key, in quotes, and the
// direction as a plain number.
QString ConsultaTitulo::SentenciaHoy(bool primeraPagina, int direccion, const QString& llave) const {
  const bool operacion = miembro_ == Miembro::Operacion;
  return QStringLiteral("exec marbo..") +
         (operacion ? QStringLiteral("sp_CUST_consulta_maeshistorico") : QStringLiteral("sp_CUST_consulta_detalle")) +
         QStringLiteral(" @forma = ") + (operacion ? QStringLiteral("'CECONTIT'") : QStringLiteral("'CETITMOV'")) +
         QStringLiteral(", @usuario = ") + EncierreEnComillas(llamador_.usuario) + QStringLiteral(", @central = ") +
         EncierreEnComillas(llamador_.Central()) + QStringLiteral(", @num_tit = ") +
         EncierreEnComillas(txttitulo->text().trimmed()) + QStringLiteral(", @num_amo = ") +
         EncierreEnComillas(txtamortizacion->text().trimmed()) + QStringLiteral(", @num_cup = ") +
         EncierreEnComillas(txtcupon->text().trimmed()) + QStringLiteral(", @nem_dep = ") +
         EncierreEnComillas(txtnem_dep->text().trimmed()) + QStringLiteral(", @nem_suc = ") +
         EncierreEnComillas(Sucursal()) + QStringLiteral(", @condicion = ") +
         ComunConsultas::ArgumentoPagina(primeraPagina, EncierreEnComillas(llave)) +
         QStringLiteral(", @direccion = ") + ComunConsultas::ArgumentoPagina(primeraPagina, QString::number(direccion)) +
         QStringLiteral(", @maxregistros = 1001");
}

QString ConsultaTitulo::SentenciaOperacion(bool primeraPagina, int direccion, const QString& llave) const {
  // AgregueFila reads these columns by position: 1 to 6 form the key, 7 is the face value and 18
  // the last. A column added in the middle would shift the cells and the key. Master and detail
  // are joined on operation number and date.
  QString sql = QStringLiteral(
                    "select d.num_ope, convert(char(10),d.fec_ope, 103), d.num_tit, d.num_cup, d.num_amo, d.conse, "
                    "val_fa, convert(char(10),fec_ven,103), cod_cta, cod_sub, d.nem_cus, d.sub_cus, nem_dep, nem_suc, "
                    "nem_emi, nem_ins, convert(char(10),fec_inc,103), num_isi from ") +
                maestro_ + QStringLiteral(" m, ") + detalle_ +
                QStringLiteral(" d where m.num_ope = d.num_ope and m.fec_ope = d.fec_ope");
  if (!Depositante().isEmpty()) sql += QStringLiteral(" and m.nem_dep = ") + EncierreEnComillas(Depositante());
  if (!Sucursal().isEmpty()) sql += QStringLiteral(" and m.nem_suc = ") + EncierreEnComillas(Sucursal());
  // A title of zero means any title, so a search by coupon or amortization alone is not narrowed
  // by it.
  if (!consulta_titulo_cpp::EsCero(txttitulo))
    sql += QStringLiteral(" and d.num_tit = ") + EncierreEnComillas(txttitulo->text().trimmed());
  // Amortization and coupon are compared even when they are zero: a title typed alone finds the
  // rows whose two numbers are twelve zeros, not every coupon of that title.
  sql += QStringLiteral(" and d.num_amo = ") + EncierreEnComillas(txtamortizacion->text().trimmed()) +
         QStringLiteral(" and d.num_cup = ") + EncierreEnComillas(txtcupon->text().trimmed());
  // The key condition and the order use the same expression; a page can only continue from a key
  // if the rows come sorted by it.
  return sql + ComunConsultas::CondicionLlave(consulta_titulo_cpp::kLlaveOperacion, primeraPagina, direccion, llave) +
         ComunConsultas::OrdenLlave(consulta_titulo_cpp::kLlaveOperacion);
}

QString ConsultaTitulo::SentenciaMovimientos(bool primeraPagina, int direccion, const QString& llave) const {
  // The constant 0 in front shifts the rest by one, so con_mov is column 2 and nem_dep column 21,
  // the numbers AgregueFila uses.
  QString sql = QStringLiteral(
                    "select 0, d.con_mov, convert(char(10), d.fec_mov, 103), d.tip_mov, d.ind_esp, d.num_ope, "
                    "convert(char(10),d.fec_ope, 103), d.num_tit, d.num_amo, d.num_cup, d.conse, "
                    "convert(char(10),fec_ven,103), val_fa, d.nem_cus, d.sub_cus, cod_cta, cod_sub, "
                    "convert(char(10), fec_inc, 103), nom_ope, num_isi, nem_dep from ") +
                maestro_ + QStringLiteral(" m, ") + detalle_ +
                QStringLiteral(
                    " d where m.con_mov = d.con_mov and m.fec_mov = d.fec_mov and m.tip_mov = d.tip_mov and "
                    "m.ind_esp = d.ind_esp and m.num_ope = d.num_ope and m.fec_ope = d.fec_ope");
  // Depositant and branch are filtered on the master table, and each one is left out when empty.
  if (!Depositante().isEmpty()) sql += QStringLiteral(" and m.nem_dep = ") + EncierreEnComillas(Depositante());
  if (!Sucursal().isEmpty()) sql += QStringLiteral(" and m.nem_suc = ") + EncierreEnComillas(Sucursal());
  // The title has no test for zero here, because ValideMovimientos has already required one.
  sql += QStringLiteral(" and d.num_tit = ") + EncierreEnComillas(txttitulo->text().trimmed()) +
         QStringLiteral(" and d.num_amo = ") + EncierreEnComillas(txtamortizacion->text().trimmed()) +
         QStringLiteral(" and d.num_cup = ") + EncierreEnComillas(txtcupon->text().trimmed());
  return sql +
         ComunConsultas::CondicionLlave(consulta_titulo_cpp::kLlaveMovimientos, primeraPagina, direccion, llave) +
         ComunConsultas::OrdenLlave(consulta_titulo_cpp::kLlaveMovimientos);
}

// ---- Rows --------------------------------------------------------------------------------

QString ConsultaTitulo::AgregueFila() {
  // Adds the current row to the grid and returns its page key. The values are read by position, so
  // this mapping holds for the history select of the same member and for its stored procedure
  // alike.
  const auto c = [](int n) { return Funciones_Varias::DevuelvaColumna(n); };
  if (miembro_ == Miembro::Operacion) {
    TITCUPAMOGRID->AgregueFila({c(1), c(2), c(13), c(14), c(15), c(16), c(3), c(4), c(5), c(7), c(8), c(17),
                                c(9) + c(10), c(11), c(12), c(18)});
    // Repeats kLlaveOperacion from the row: operation 45, title 7, coupon 0, amortization 12 and
    // conse 1 give "000000000045", the date in eight digits, "000000000007", "000000000000",
    // "000000000012" and "001", 59 characters in all. Column 6 goes into the key but has no cell
    // in the grid.
    return Ceros(c(1), consulta_titulo_cpp::kDoce) + Ceros(ComunConsultas::FechaLlave(c(2)), QStringLiteral("00000000")) +
           Ceros(c(3), consulta_titulo_cpp::kDoce) + Ceros(c(4), consulta_titulo_cpp::kDoce) +
           Ceros(c(5), consulta_titulo_cpp::kDoce) + Ceros(c(6), QStringLiteral("000"));
  }
  // Any value other than "A" is shown as after the movement. The text is only for the grid; the
  // key below uses the raw indicator.
  const QString indicador = Columna(5) == QLatin1String("A") ? QStringLiteral("Antes del Mov.")
                                                             : QStringLiteral("Después del Mov.");
  TITCUPAMOGRID->AgregueFila({c(2), c(21), c(3), c(4), indicador, c(6), c(7), c(8), c(9), c(10), c(11), c(12),
                              c(13), c(14), c(15), c(16) + c(17), c(18), c(19), c(20)});
  // Follows kLlaveMovimientos part by part. con_mov takes ten digits, the operation, title,
  // amortization and coupon twelve each and conse three; the movement type and the indicator go in
  // as trimmed text.
  return Ceros(c(2), QStringLiteral("0000000000")) + ComunConsultas::FechaLlave(c(3)) + Columna(4) + Columna(5) +
         Ceros(c(6), consulta_titulo_cpp::kDoce) + ComunConsultas::FechaLlave(c(7)) +
         Ceros(c(8), consulta_titulo_cpp::kDoce) + Ceros(c(9), consulta_titulo_cpp::kDoce) +
         Ceros(c(10), consulta_titulo_cpp::kDoce) + Ceros(c(11), QStringLiteral("000"));
}

// Turns a refusal code into its message. Code 102 depends on the member, as the validations do:
// operations accept any of the three numbers, while movements need the title. Codes not listed
// fall to the general text.
void ConsultaTitulo::MuestreError(int codigo) const {
  QString texto;
  switch (codigo) {
    case 100: texto = QStringLiteral("No existe horario establecido para el proceso y depositante"); break;
    case 101: texto = QStringLiteral("Horario ha finalizado, no se puede realizar movimiento"); break;
    case 102:
      texto = miembro_ == Miembro::Operacion
                  ? QStringLiteral("No se puede extraer información sin un número de titulo ó de amortización ó de cupón")
                  : QStringLiteral("No se puede extraer información sin un número de titulo ");
      break;
    case 103:
      texto = QStringLiteral(
          "El número de amortización y el de cupón no pueden ser al mismo tiempo un número diferente de cero ");
      break;
    default: texto = QStringLiteral("Error desconocido ");
  }
  // Refusals are shown without the beep that the validation messages give.
  ComunConsultas::Avise(texto, false);
}
