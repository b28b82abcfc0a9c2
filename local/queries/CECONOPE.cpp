/*
 * Shows one custody operation, from current data or from one month's history tables: its header
 * panels and a paged grid of its titles, coupons and amortisations, or instead the movements of a
 * single title, which ConsultaTitulo handles. Leaving the number looks up the operation's dates
 * and owner; leaving the date reads the header and then loads the grid. The two views have a pager
 * each but share the paging buttons, and activo_ says which pager those buttons drive. Queries are
 * read row by row through shared result functions, so a result is cancelled before the next
 * statement runs.
 */
#include "local/queries/CECONOPE.h"

#include <cstring>
#include <QBoxLayout>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMetaObject>
#include <QPushButton>
#include <QRadioButton>
#include <cstring>

#include "foundation/CERUTINA.h"
#include "foundation/CERUTINA_Servicios.h"
#include "foundation/Funciones_Varias.h"
#include "foundation/ModUtil_Controles.h"
#include "foundation/ModUtil_Formatos.h"
#include "foundation/ModUtil_Literales.h"
#include "foundation/ModUtil_Sesion.h"
#include "local/capture/ControlesCaptura.h"
#include "local/movements/ControlesOrden.h"
#include "local/movements/PaginadorOperacion.h"
#include "local/movements/PanelOperacion.h"
#include "local/queries/ConsultaTitulo.h"
#include "local/queries/PeriodoHistorico.h"
#include "platform/ui/Activacion.h"
#include "platform/ui/Cuadricula.h"
#include "platform/ui/EventosFoco.h"
#include "platform/ui/FiltroTeclas.h"
#include "platform/ui/Mensajes.h"
#include "shell/GlobalesConsola.h"

using ComunConsultas::Ceros;
using ComunConsultas::Columna;
using ModUtil::EncierreEnComillas;

namespace ceconope_cpp {

// Operation, title, coupon and amortisation numbers are compared as text of twelve digits, so
// typed or read values are brought to this width first.
const QString kDoce = QStringLiteral("000000000000");
// Paging key of the history query, used both to filter and to order it. AgregueTitulo builds the
// same key in the same order: title, conse, coupon, amortisation. Changing one without the other
// would make pages skip or repeat rows.
const QString kLlave = QStringLiteral("d.num_tit + d.conse + d.num_cup + d.num_amo");

// A YYYYMMDD column as DD/MM/YYYY; empty for no date ("" or "19000101").
QString Fecha(const QString& aaaammdd) {
  const QString f = aaaammdd.trimmed();
  if (f.isEmpty() || f == QLatin1String("19000101")) return {};
  // "20240315" is cut into "15", "03" and "2024" and gives 15/03/2024.
  return f.mid(6, 2) + QLatin1Char('/') + f.mid(4, 2) + QLatin1Char('/') + f.left(4);
}

// Passing the masked text through a number drops the leading zeros the mask puts in: "6" under
// "00" becomes "06" and is shown as 6. Text that is not a whole number after masking comes out as
// 0.
QString Entero(const QString& texto, const char* mascara) {
  return QString::number(ModUtil::FormateeConMascara(texto.trimmed(), QLatin1String(mascara)).toLongLong());
}

// Indexed by refusal code minus 100, so the order is part of the contract with the server: the 21
// entries answer codes 100 to 120. A new message goes at the end, and the range tested in
// MuestreErrorOperacion has to grow with it.
const char* const kErroresOperacion[] = {
    "Operación no se encuentra en custodia",
    "Operación se encuentra en custodia pero no esta en su cuenta",
    "No existe horario establecido para el proceso y depositante",
    "Horario ha finalizado, no se puede realizar movimiento",
    "La operación no pertenece al depositante especificado",
    "La operación está en uso exclusivo por otro usuario",
    "La operación está pendiente pero no es traspaso",
    "La operación pendiente difiere en el depositante vendedor",
    "La operación pendiente difiere en el valor del emisor",
    "La operación pendiente difiere en el avalista",
    "La operación pendiente difiere en la tasa facial",
    "La operación pendiente difiere en el precio",
    "La operación pendiente difiere en la periocidad",
    "La operación pendiente difiere en la fecha de interes",
    "La operacion pendiente no tiene saldo a favor",
    "No se han marcado registros para la operación: ",
    "La operación está pendiente pero no es salida",
    "No se puede realizar salidas de macros, solo la Sentoria mediante individualizaciones, favor verifique",
    "La operación pendiente difiere en el valor inscrito",
    ("Existe un cupon marcado el cual no tiene el respectivo titulo marcado, por lo que impide realizar la salida, "
     "favor corrija e intente nuevamente"),
    "El valor facial de la compra es menor al saldo de la operacion pendiente, favor corrija e intente nuevamente",
};

}  // namespace ceconope_cpp

// The order matters. ConecteEventos dereferences the period, the title query and the buttons, and
// ReiniciePaginacion needs both pagers, so the controls are built first. The activation handler
// goes in last, when the form is built and reset.
CECONOPE::CECONOPE(QWidget* padre) : QWidget(padre), llamador_(ComunConsultas::LeaLlamador()) {
  setObjectName(QStringLiteral("CECONOPE"));
  setWindowTitle(QStringLiteral("Consulta por Número de Operación"));
  // Closing the window also deletes it, so it has to be created with new and not used after it
  // closes.
  setAttribute(Qt::WA_DeleteOnClose);
  ConstruyaControles();
  ConecteEventos();
  ControlesOrden::Centre(this);
  ReiniciePaginacion();
  ComunConsultas::LeaFechaServidor();
  LeaMonedaLocal();
  ReinicieForma();
  plataforma::InstaleActivacion(this, [this] { Form_Activate(); });
}

// Defined here, where the types held by the unique_ptr members are complete.
CECONOPE::~CECONOPE() = default;

// ---- Set-up ------------------------------------------------------------------------------

void CECONOPE::ConstruyaControles() {
  auto* columna = new QVBoxLayout(this);
  auto* arriba = new QHBoxLayout;
  Frame1 = ControlesCaptura::Marco(this, "Frame1", "Tipo de Consulta");
  optOper = ControlesCaptura::Opcion(Frame1, "optOper", "Consulta por operación", true);
  optTitulo = ControlesCaptura::Opcion(Frame1, "optTitulo", "Consulta por Título, Amortización y Cupón");
  periodo_ = std::make_unique<PeriodoHistorico>(this, PeriodoHistorico::Ajustes{"mm", "aaaa", false, true, false});
  arriba->addWidget(Frame1);
  arriba->addWidget(periodo_->frmtipoconsulta);
  columna->addLayout(arriba);
  frmOper = ControlesCaptura::Marco(this, "frmOper", "");
  txtope_at = ControlesCaptura::Caja(frmOper, "txtope_at", 12);
  cboFec_Ope = new QComboBox(frmOper);
  cboFec_Ope->setObjectName(QStringLiteral("cboFec_Ope"));
  cboFec_Ope->setEditable(true);
  // Wide enough for a whole date, whether or not the list holds one yet.
  cboFec_Ope->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
  cboFec_Ope->setMinimumContentsLength(static_cast<int>(std::strlen("00/00/0000")) + 1);
  frmOper->layout()->addWidget(ControlesCaptura::Rotulo(frmOper, "lblope_at", "Número de Operación"));
  frmOper->layout()->addWidget(txtope_at);
  frmOper->layout()->addWidget(ControlesCaptura::Rotulo(frmOper, "lblfec_ope", "Fecha de Operación "));
  frmOper->layout()->addWidget(cboFec_Ope);
  columna->addWidget(frmOper);
  columna->addWidget(ConstruyaEncabezado());
  TITCUPGRID = new plataforma::Cuadricula(this);
  // These fourteen columns are filled by position in AgregueTitulo, so a column added, removed or
  // moved here needs the same change there.
  ComunConsultas::PrepareGrilla(*TITCUPGRID, "TITCUPGRID",
                                {{"Titulo"}, {"Cupon"}, {"Amort."}, {"Conse"}, {"Valor facial", "#,##0.00"},
                                 {"Mant. Valor", "#,##0.00"}, {"Vencimien."}, {"Cuenta"}, {""}, {"Cust"}, {"SubCu"},
                                 {"Lugar"}, {"Inclusión"}, {"Num_Isin"}});
  columna->addWidget(TITCUPGRID, 1);
  // Built after periodo_, which it is given, and before ConstruyaBotones, which needs its grid for
  // the second pager.
  titulo_ = std::make_unique<ConsultaTitulo>(this, ConsultaTitulo::Miembro::Operacion, llamador_, *periodo_);
  columna->addWidget(titulo_->frmTitulo);
  columna->addWidget(titulo_->TITCUPAMOGRID, 1);
  auto* botones = new QHBoxLayout;
  ConstruyaBotones(botones);
  columna->addLayout(botones);
}

// Lays the panels out four to a row, each taking a label column and a field column. pnltasa is the
// sixth, so n is 5: row 1, label in column 2, field in column 3.
QGroupBox* CECONOPE::ConstruyaEncabezado() {
  pandet_enca = new QGroupBox(this);
  pandet_enca->setObjectName(QStringLiteral("pandet_enca"));
  auto* g = new QGridLayout(pandet_enca);
  int n = 0;
  const auto panel = [&](const char* nombre, const char* texto) {
    QLineEdit* p = ControlesCaptura::Caja(pandet_enca, nombre, 0);
    p->setReadOnly(true);
    g->addWidget(ControlesCaptura::Rotulo(pandet_enca, (std::string("lbl") + nombre).c_str(), texto), n / 4, (n % 4) * 2);
    g->addWidget(p, n / 4, (n % 4) * 2 + 1);
    ++n;
    return p;
  };
  pandepositante = panel("pandepositante", "Depositante");
  pansucursal = panel("pansucursal", "Sucursal");
  pnlemisor = panel("pnlemisor", "Emisor");
  pnlinstru = panel("pnlinstru", "Instru");
  pnlnem_ava = panel("pnlnem_ava", "Avalista");
  pnltasa = panel("pnltasa", "Tasa");
  pnlprecio = panel("pnlprecio", "Precio");
  pnlperio = panel("pnlperio", "Perio");
  pnlind_flu = panel("pnlind_flu", "Fluctua.");
  pnlind_amo = panel("pnlind_amo", "Amortizable");
  pnlpor_pre = panel("pnlpor_pre", "% premio");
  pnlfec_int = panel("pnlfec_int", "Fec. intereses");
  pnlcan_amo = panel("pnlcan_amo", "Nº amor.");
  pnlfec_pri = panel("pnlfec_pri", "Fec 1º Amortiz.");
  panfec_emi = panel("panfec_emi", "Fec. Emisión.");
  pnltotal = panel("pnltotal", "Monto Operación");
  imgcolones = ControlesCaptura::Rotulo(pandet_enca, "imgcolones", "₡");
  imgdolares = ControlesCaptura::Rotulo(pandet_enca, "imgdolares", "$");
  imgcordobas = ControlesCaptura::Rotulo(pandet_enca, "imgcordobas", "C$");
  for (QLabel* signo : {imgcolones, imgdolares, imgcordobas}) {
    signo->setToolTip(QStringLiteral("Moneda de la operación"));
    // After sixteen panels n is 16, which puts the signs in row 5, below the panels. All three
    // share one cell because MuestreMoneda shows one of them at most.
    g->addWidget(signo, n / 4 + 1, 0);
    signo->hide();
  }
  return pandet_enca;
}

void CECONOPE::ConstruyaBotones(QBoxLayout* fila) {
  const ControlesOrden::Botones b = ControlesOrden::ConstruyaBotones(
      this, fila,
      {{"Pageup", "anterior", "Arriba"},
       {"Pagedown", "siguiente", "Abajo"},
       {"CmdRefrescar", "refrescar", "Refrescar"},
       {"CmdReiniciar", "limpiar", "Limpiar"},
       {"CmdSalir", "salir", "Salir"}});
  Pageup = b.lista[0], Pagedown = b.lista[1], CmdRefrescar = b.lista[2], CmdReiniciar = b.lista[3];
  CmdSalir = b.lista[4], cmdrelleno = b.relleno;
  cmdrelleno->setObjectName(QStringLiteral("cmdrelleno"));
  // Both pagers work with the same settings, buttons and filler and differ in the grid they fill
  // and in the queries they run.
  const PaginadorOperacion::Ajustes ajustes{1000, ::ArmeHileras::Miembro::OrdenTraspaso, true, false,
                                           QStringLiteral("No hay registros con estos parámetros")};
  const std::vector<QWidget*> fila_(b.lista.begin(), b.lista.end());
  paginaOperacion_ = std::make_unique<PaginadorOperacion>(ajustes, TITCUPGRID, Pageup, Pagedown, fila_, cmdrelleno);
  paginaOperacion_->sentencia = [this](const PaginadorOperacion::Peticion& p) {
    return SentenciaTitulos(p.primeraPagina, p.direccion, p.condicion);
  };
  paginaOperacion_->agregueFila = [this] { return AgregueTitulo(); };
  // A refusal is looked for only in current data and when PrimeraPagina() is false. The history
  // query is a plain select whose rows are titles and carry no refusal code.
  paginaOperacion_->esRechazo = [this] {
    int codigo = 0;
    if (paginaOperacion_->PrimeraPagina() || periodo_->EsHistorico() || !ComunConsultas::EsRechazo(codigo))
      return false;
    MuestreErrorOperacion(codigo);
    return true;
  };
  paginaTitulo_ = std::make_unique<PaginadorOperacion>(ajustes, titulo_->TITCUPAMOGRID, Pageup, Pagedown, fila_,
                                                       cmdrelleno);
  // titulo_ gets a plain pointer; the pager still belongs to this form.
  titulo_->Pagine(paginaTitulo_.get());
  // Gives the paging buttons a target before anything has been loaded.
  activo_ = paginaOperacion_.get();
}

void CECONOPE::ConecteEventos() {
  periodo_->alFaltar = [this] { ReinicieForma(); };
  // Another month makes the loaded rows stale, so the number and both grids are emptied. Clearing
  // a number that was there also fires textChanged, which resets the pagers.
  periodo_->alEditar = [this] {
    txtope_at->clear();
    TITCUPGRID->Limpie();
    titulo_->TITCUPAMOGRID->Limpie();
  };
  // Fills the table names that the history queries of this form put in their FROM clause.
  periodo_->alValidarAno = [this] { SondeeMes(maestro_, detalle_); };
  titulo_->sondee = [this](QString& m, QString& d) { return SondeeMes(m, d); };
  titulo_->reinicieTodo = [this] { ReiniciePaginacion(); };
  // textChanged also fires when code sets the text, unlike textEdited. Padding the number in
  // SalgaOperacion or clearing it therefore resets the pagers and empties the grid just as typing
  // does, and rows of another operation never stay beside the new number.
  connect(txtope_at, &QLineEdit::textChanged, this, [this] {
    ReiniciePaginacion();
    TITCUPGRID->Limpie();
  });
  plataforma::InstaleEntrada(txtope_at, [this] {
    periodo_->GuardeFoco(QStringLiteral("Debe digitar el mes-año para realizar un corte en el histórico"),
                         gSiglaEmpresa);
    ModUtil::Sel(txtope_at);
  });
  for (QWidget* c : std::initializer_list<QWidget*>{txtope_at, cboFec_Ope})
    plataforma::InstaleFiltroTeclas(c, [](int& t) {
      // Enter acts as Tab: the key is zeroed and a Tab is sent in its place. Moving the focus is
      // what runs SalgaOperacion or SalgaFecha, so both keys lead to the same queries.
      if (t == 13) t = 0, CERUTINA::EnvieTeclas(QStringLiteral("{TAB}"));
    });
  plataforma::InstaleSalida(txtope_at, [this] { SalgaOperacion(); });
  connect(cboFec_Ope->lineEdit(), &QLineEdit::textEdited, this, [this] {
    ReiniciePaginacion();
    LimpieEncabezado();
  });
  plataforma::InstaleSalida(cboFec_Ope, [this] { SalgaFecha(); });
  connect(optOper, &QRadioButton::clicked, this, [this] { ElijaOperacion(); });
  connect(optTitulo, &QRadioButton::clicked, this, [this] { ElijaTitulo(); });
  // activo_ is read at the moment of the click, not when connecting, so the same two buttons
  // follow whichever view was loaded last.
  connect(Pagedown, &QPushButton::clicked, this, [this] { activo_->Baje(); });
  connect(Pageup, &QPushButton::clicked, this, [this] { activo_->Suba(); });
  connect(CmdRefrescar, &QPushButton::clicked, this, [this] { CmdRefrescar_Click(); });
  connect(CmdReiniciar, &QPushButton::clicked, this, [this] { ReinicieForma(); });
  connect(CmdSalir, &QPushButton::clicked, this, &QWidget::close);
}

// The local currency's name decides its sign (code 1).
void CECONOPE::LeaMonedaLocal() {
  ModUtil::EjecuteSql(QStringLiteral("select des_mon from marbo..CEMONEDA where cod_mon = '01'"));
  // Upper case because MuestreMoneda compares it with upper-case names. With no row the name stays
  // as it was, and an unknown name means that currency 1 shows no sign.
  if (Funciones_Varias::HayFila()) monedaLocal_ = Columna(1).toUpper();
  ModUtil::CanceleResultados();
}

// Closing waits for the event that asked it to end.
void CECONOPE::Cierre() { QMetaObject::invokeMethod(this, &QWidget::close, Qt::QueuedConnection); }

// A participant has its own company and branch shown and locked; the exchange starts with those
// fields empty and open. Any other caller gets a message and the form closes, leaving before the
// fields are enabled or disabled.
void CECONOPE::Form_Activate() {
  if (llamador_.participante) {
    titulo_->MuestreParticipante(pandepositante, pansucursal);
  } else if (llamador_.bolsa) {
    titulo_->Cmb_Sucursal->clear();
    for (QLineEdit* c : {pandepositante, pansucursal, titulo_->txtnem_dep, titulo_->txtnom_Depositante}) c->clear();
  } else {
    ComunConsultas::Avise(QStringLiteral("Problemas obteniendo parámetro nemotécnico depositante"));
    return Cierre();
  }
  // LleneFechasOperacion reads this flag too: while it is set, the depositor shown is not replaced
  // by the one in the row found.
  titulo_->depositanteFijo = llamador_.participante;
  for (QWidget* c : std::initializer_list<QWidget*>{pandepositante, pansucursal, titulo_->txtnem_dep,
                                                    titulo_->txtnom_Depositante, titulo_->Cmb_Sucursal})
    c->setEnabled(!titulo_->depositanteFijo);
}

// ---- The operation -----------------------------------------------------------------------

QString CECONOPE::Numero() const { return txtope_at->text().trimmed(); }
// The history queries compare this with convert(char(8), ..., 112), so it has to come out as
// YYYYMMDD. A blank date gives an empty string and skips the conversion.
QString CECONOPE::FechaSql() const {
  const QString f = cboFec_Ope->currentText().trimmed();
  return f.isEmpty() ? QString() : Funciones_Varias::ConviertaFechaSql(f);
}
// For a participant the session decides, whatever the panel holds. This, with Sucursal(), is what
// keeps the header and title queries to its own company and branch.
QString CECONOPE::Depositante() const {
  return llamador_.participante ? llamador_.empresa : pandepositante->text().trimmed();
}
QString CECONOPE::Sucursal() const {
  return llamador_.participante ? llamador_.sucursal : pansucursal->text().trimmed();
}

// Pads the number ("123" becomes "000000000123"), then looks for its dates in current data or in
// the month's master table. If rows come back, LleneFechasOperacion reads them; otherwise the user
// is told, and the number is cleared and gets the focus again. An empty number does nothing, so
// the user can leave the field freely.
void CECONOPE::SalgaOperacion() {
  if (Numero().isEmpty()) return;
  txtope_at->setText(Ceros(Numero(), ceconope_cpp::kDoce));
  if (!periodo_->EsHistorico()) {
    ModUtil::EjecuteSql(PanelOperacion::SentenciaFechas(Numero(), llamador_.empresa, llamador_.sucursal, true));
  } else {
    // The table name goes straight into the FROM clause, so without a month found by SondeeMes
    // there is nothing to query.
    if (maestro_.isEmpty()) return;
    // LleneFechasOperacion reads these by position: date, depositor, branch. Style 103 gives the
    // date as DD/MM/YYYY, the form the list shows.
    QString sql = QStringLiteral("select convert(char(10),fec_ope,103), nem_dep, nem_suc from ") + maestro_ +
                  QStringLiteral(" where num_ope = ") + EncierreEnComillas(Numero());
    if (llamador_.participante)
      sql += QStringLiteral(" and nem_dep = ") + EncierreEnComillas(llamador_.empresa) +
             QStringLiteral(" and nem_suc = ") + EncierreEnComillas(llamador_.sucursal);
    ModUtil::EjecuteSql(sql);
  }
  if (Funciones_Varias::HayFila()) return LleneFechasOperacion();
  // Done before the notice, which may run a query of its own.
  ModUtil::CanceleResultados();
  // Comes before the field is cleared because the message quotes Numero().
  AviseOperacionFaltante();
  txtope_at->clear();
  txtope_at->setFocus();
}

// Picks the most telling reason. In history it names the history; a participant gets the general
// text with a beep; for anyone else the pending operations are searched too, so that an operation
// not yet fulfilled is told apart from one that does not exist.
void CECONOPE::AviseOperacionFaltante() {
  QString texto = QStringLiteral("No existe Número de Operación : ") + Numero();
  if (periodo_->EsHistorico()) {
    texto = QStringLiteral("No existe operación ") + QStringLiteral(" : ") + Numero() +
            QStringLiteral(" en el historico ");
  } else if (llamador_.participante) {
    plataforma::Beep();
  } else if (ControlesOrden::HayFila(QStringLiteral("select 1 from marbo..CEOPENDI where num_ope = ") +
                                    EncierreEnComillas(Numero()))) {
    texto = QStringLiteral("Operación : ") + Numero() + QStringLiteral(" no se ha cumplido aún, favor verifique ");
  }
  plataforma::MsgBox(texto, plataforma::vbExclamation, gNombreEmpresa);
}

// The current row is the first of the dates found.
void CECONOPE::LleneFechasOperacion() {
  cboFec_Ope->clear();
  // The owner is taken from the first row only, before the loop below moves on.
  if (!titulo_->depositanteFijo) {
    pandepositante->setText(Columna(2));
    pansucursal->setText(Columna(3));
  }
  // The caller's HayFila already stands on the first row, so it is added before asking for
  // another; a while loop would lose the first date.
  do {
    cboFec_Ope->addItem(CERUTINA::AjusteIzquierda(Funciones_Varias::DevuelvaColumna(1), 10));
  } while (Funciones_Varias::HayFila());
  ModUtil::CanceleResultados();
  cboFec_Ope->setCurrentIndex(0);
}

// Pads the number again before the query, because the stored value is matched at full width. The
// query then takes its date from the list.
void CECONOPE::SalgaFecha() {
  if (Numero().isEmpty()) return;
  txtope_at->setText(Ceros(Numero(), ceconope_cpp::kDoce));
  ConsulteEncabezado();
}

// Both branches return the same 24 columns, which lets MuestreEncabezado read them by number
// whatever the source. No row gives a notice and leaves the fields as they are; a refusal shows
// its message, clears number and date and returns to the number. Only a valid header goes on to
// load the titles.
void CECONOPE::ConsulteEncabezado() {
  const bool hoy = !periodo_->EsHistorico();
  if (hoy) {
    ModUtil::EjecuteSql(QStringLiteral("exec marbo..sp_CUST_consulta_operacion @usuario = ") +
                        EncierreEnComillas(llamador_.usuario) + QStringLiteral(", @num_ope = ") +
                        EncierreEnComillas(Numero()) + QStringLiteral(", @fec_ope = ") +
                        EncierreEnComillas(FechaSql()) + QStringLiteral(", @central = ") +
                        EncierreEnComillas(llamador_.Central()) + QStringLiteral(", @depositante = ") +
                        EncierreEnComillas(Depositante()) + QStringLiteral(", @sucursal = ") +
                        EncierreEnComillas(Sucursal()));
  } else {
    if (detalle_.isEmpty()) return;
    const QString columnas = QStringLiteral(
        "nem_emi, M.nem_ins, nem_ava, tas_fac, precio, perio, ind_fluc, ind_amo, por_pre, "
        "convert(char(8),fec_int,112), can_amo, convert(char(8),fec_pri,112), mon_ins, man_val, for_puja");
    // The constants hold the places of columns the history has no value for: nem_emi must be
    // column 4, the issue date 21 and the total 24. The total depends on ind_tit: for 'T' only
    // rows with coupon and amortisation at zero are summed, for 'C' every row is.
    ModUtil::EjecuteSql(
        QStringLiteral("select 0, '', '', ") + columnas +
        QStringLiteral(", 0, 0, convert(char(8),fec_emi,112), 0, 0, round(sum(val_fa),2) from ") + maestro_ +
        QStringLiteral(" M, ") + detalle_ +
        QStringLiteral(" D, marbo..CEINSTRU I where M.nem_ins = I.nem_ins and M.num_ope = D.num_ope and "
                       "M.fec_ope = D.fec_ope and M.num_ope = ") +
        EncierreEnComillas(Numero()) + QStringLiteral(" and convert(char(8),M.fec_ope,112) = ") +
        EncierreEnComillas(FechaSql()) + QStringLiteral(" and nem_dep = ") + EncierreEnComillas(Depositante()) +
        QStringLiteral(" and nem_suc = ") + EncierreEnComillas(Sucursal()) +
        QStringLiteral(" and ((I.ind_tit = 'T' and num_cup = '000000000000' and num_amo = '000000000000') or "
                       "I.ind_tit = 'C') group by ") +
        columnas + QStringLiteral(", convert(char(8),fec_emi,112)"));
  }
  if (!Funciones_Varias::HayFila()) {
    ModUtil::CanceleResultados();
    return ComunConsultas::Avise(
        QStringLiteral(" No existe información para esa operación con la fecha selecionada, favor verifique!"));
  }
  int codigo = 0;
  if (ComunConsultas::EsRechazo(codigo)) {
    ModUtil::CanceleResultados();
    MuestreErrorOperacion(codigo);
    txtope_at->clear();
    cboFec_Ope->clear();
    txtope_at->setFocus();
    return;
  }
  MuestreEncabezado(hoy);
  // Runs after MuestreEncabezado, which has read the whole header row and cancelled the result, so
  // the titles query can start.
  CmdRefrescar_Click();
}

// The header row read, its warnings told, then its panels.
void CECONOPE::MuestreEncabezado(bool hoy) {
  // The empty first item shifts the list by one, so that c[n] is column n of the query.
  QStringList c{QString()};
  for (int n = 1; n <= 24; ++n) c << Funciones_Varias::DevuelvaColumna(n).trimmed();
  ModUtil::CanceleResultados();
  // Only current data is checked: the history query fills column 20 with a constant 0.
  if (hoy && c[17] == QLatin1String("S")) {
    const QString aviso = PanelOperacion::AvisoTipoCambio(c[20].toInt(), c[21]);
    if (!aviso.isEmpty()) {
      plataforma::Beep();
      plataforma::MsgBox(aviso, plataforma::vbExclamation, gNombreEmpresa);
    }
  }
  pnlemisor->setText(c[4]);
  pnlinstru->setText(c[5]);
  pnlnem_ava->setText(c[6]);
  pnltasa->setText(ModUtil::FormateeConMascara(c[7], QStringLiteral("##0.000")));
  pnlprecio->setText(ComunConsultas::NumeroSimple(ModUtil::FormateeConMascara(c[8], QStringLiteral("##0.000"))));
  pnlperio->setText(ceconope_cpp::Entero(c[9], "00"));
  pnlind_flu->setText(c[10]);
  pnlind_amo->setText(c[11]);
  pnlpor_pre->setText(ComunConsultas::NumeroSimple(ModUtil::FormateeConMascara(c[12], QStringLiteral("##0.000"))));
  pnlfec_int->setText(ceconope_cpp::Fecha(c[13]));
  pnlcan_amo->setText(ceconope_cpp::Entero(c[14], "000"));
  pnlfec_pri->setText(ceconope_cpp::Fecha(c[15]));
  panfec_emi->setText(ceconope_cpp::Fecha(c[21]));
  pnltotal->setText(ModUtil::FormateeConMascara(c[24], QStringLiteral("###,###,###,###,##0.00")));
  MuestreMoneda(c[16].toInt());
}

// Code 2 is the dollar; code 1 is the local currency, whose sign depends on the name read by
// LeaMonedaLocal. With code 1 and "COLONES", imgcolones is shown and the other two hidden. With
// any other code or name elegida stays null, matches no label, and all three are hidden.
void CECONOPE::MuestreMoneda(int moneda) {
  QLabel* elegida = nullptr;
  if (moneda == 2) elegida = imgdolares;
  if (moneda == 1 && monedaLocal_ == QLatin1String("COLONES")) elegida = imgcolones;
  if (moneda == 1 && monedaLocal_ == QLatin1String("CORDOBAS")) elegida = imgcordobas;
  for (QLabel* signo : {imgdolares, imgcolones, imgcordobas}) signo->setVisible(signo == elegida);
}

void CECONOPE::MuestreErrorOperacion(int codigo) {
  // Guards the table index: code 104 reads entry 4, while 99 or 121 falls to the unknown-error
  // text instead of reading outside the array.
  const bool conocido = codigo >= 100 && codigo <= 120;
  plataforma::MsgBox(conocido ? QString::fromUtf8(ceconope_cpp::kErroresOperacion[codigo - 100])
                              : QStringLiteral("Error desconocido "),
                     plataforma::vbQuestion, gNombreEmpresa);
}

// ---- Refresh and the titles --------------------------------------------------------------

void CECONOPE::CmdRefrescar_Click() {
  // In title mode the buttons are handed to the title pager and the rest is left to titulo_; the
  // checks below concern only the operation view.
  if (optTitulo->isChecked()) {
    activo_ = paginaTitulo_.get();
    return titulo_->Refresque();
  }
  if (Numero().isEmpty()) {
    ComunConsultas::Avise(QStringLiteral("Por favor, digite número de operación"));
    txtope_at->setFocus();
    return;
  }
  if (periodo_->FaltaMesAno()) {
    ComunConsultas::Avise(QStringLiteral("Por favor, digite el mes - año en que desea el corte"));
    periodo_->txtmes_corte->setFocus();
    return;
  }
  // Forgets the page reached earlier, so the load starts from the beginning.
  ReiniciePaginacion();
  ConsulteTitulosCupones();
  // Locks the period while its rows are on screen, so that they cannot be paged under another
  // month. LimpieEncabezado unlocks it.
  periodo_->frmtipoconsulta->setEnabled(false);
}

void CECONOPE::ConsulteTitulosCupones() {
  activo_ = paginaOperacion_.get();
  // No tables were found for the month, so the grid is emptied rather than left with earlier rows.
  if (periodo_->EsHistorico() && detalle_.isEmpty()) return TITCUPGRID->Limpie();
  paginaOperacion_->Cargue();
}

// Current data comes from a stored procedure that is given the paging values as arguments. History
// is paged in the select itself, by comparing kLlave with the key of a row already shown and
// ordering by that same expression. Both must return the columns in the order AgregueTitulo reads.
QString CECONOPE::SentenciaTitulos(bool primeraPagina, int direccion, const QString& llave) const {
  if (!periodo_->EsHistorico()) {
    return QStringLiteral("exec marbo..sp_CUST_datos_de_la_operacion @forma = 'CECONOPE', @usuario = ") +
           EncierreEnComillas(llamador_.usuario) + QStringLiteral(", @central = ") +
           EncierreEnComillas(llamador_.Central()) + QStringLiteral(", @num_ope = ") + EncierreEnComillas(Numero()) +
           QStringLiteral(", @fec_ope = ") + EncierreEnComillas(FechaSql()) + QStringLiteral(", @nem_dep = ") +
           EncierreEnComillas(Depositante()) + QStringLiteral(", @nem_suc = ") + EncierreEnComillas(Sucursal()) +
           QStringLiteral(", @condicion = ") + ComunConsultas::ArgumentoPagina(primeraPagina, EncierreEnComillas(llave)) +
           QStringLiteral(", @direccion = ") +
           ComunConsultas::ArgumentoPagina(primeraPagina, QString::number(direccion)) +
           QStringLiteral(", @maxregistros = 1001");
  }
  // val_actual is a constant 0 that holds column 6, so "Mant. Valor" has no real figure in
  // history.
  return QStringLiteral(
             "select d.num_tit, d.num_cup, d.num_amo, d.conse, val_fa, val_actual = 0, "
             "convert(char(10),fec_ven,103), cod_cta, cod_sub, d.nem_cus, d.sub_cus, nem_lug, pig_bol, pig_dep, "
             "dia_ven, ope_sal, convert(char(10),fec_inc,103), est_tit, num_isi from ") +
         maestro_ + QStringLiteral(" m, ") + detalle_ +
         QStringLiteral(" d, marbo..CECUSTOD c where m.num_ope = d.num_ope and m.fec_ope = d.fec_ope and "
                        "d.nem_cus = c.nem_cus and d.sub_cus = c.sub_cus and m.num_ope = ") +
         EncierreEnComillas(Numero()) + QStringLiteral(" and convert(char(8),m.fec_ope,112) = ") +
         EncierreEnComillas(FechaSql()) + QStringLiteral(" and nem_dep = ") + EncierreEnComillas(Depositante()) +
         QStringLiteral(" and nem_suc = ") + EncierreEnComillas(Sucursal()) +
         ComunConsultas::CondicionLlave(ceconope_cpp::kLlave, primeraPagina, direccion, llave) +
         ComunConsultas::OrdenLlave(ceconope_cpp::kLlave);
}

// Adds the current row to the grid and returns its paging key. The grid shows the numbers under a
// mask without leading zeros, but the key needs full widths, 12 + 3 + 12 + 12. Title 45, conse 2,
// coupon 3 and no amortisation give "000000000045", "002", "000000000003" and "000000000000"
// joined together.
QString CECONOPE::AgregueTitulo() {
  const auto c = [](int n) { return Funciones_Varias::DevuelvaColumna(n); };
  const QString sinCeros = QStringLiteral("###########0");
  TITCUPGRID->AgregueFila({Ceros(c(1), sinCeros), Ceros(c(2), sinCeros), Ceros(c(3), sinCeros), c(4), c(5), c(6),
                           c(7), c(8) + c(9), QString(), c(10), c(11), c(12), c(17), c(19)});
  return Ceros(c(1), ceconope_cpp::kDoce) + Ceros(c(4), QStringLiteral("000")) + Ceros(c(2), ceconope_cpp::kDoce) +
         Ceros(c(3), ceconope_cpp::kDoce);
}

// ---- History -----------------------------------------------------------------------------

bool CECONOPE::SondeeMes(QString& maestro, QString& detalle) {
  // On success the two names are left in the arguments. On failure the form's own names are
  // emptied, which is what makes SalgaOperacion, ConsulteEncabezado and ConsulteTitulosCupones
  // stop before querying a month that is not there.
  if (periodo_->VerifiqueMes(periodo_->MesAno(), "CEME", "CEMD", maestro, detalle)) return true;
  maestro_.clear(), detalle_.clear();
  return false;
}

// ---- Clearing ----------------------------------------------------------------------------

void CECONOPE::ReiniciePaginacion() {
  paginaTitulo_->Reinicie();
  paginaOperacion_->Reinicie();
}

void CECONOPE::ReinicieForma() {
  LimpieEncabezado();
  LimpieTitulo();
  optOper->setChecked(true);
  // Called directly because setChecked does not emit clicked, the signal that ElijaOperacion is
  // connected to.
  ElijaOperacion();
}

void CECONOPE::LimpieEncabezado() {
  titulo_->LimpieDepositante(pandepositante, pansucursal);
  // If there was a number, this fires textChanged, which also resets both pagers.
  txtope_at->clear();
  for (QLineEdit* p : {pnlemisor, pnlinstru, pnlnem_ava, pnltasa, pnlprecio, pnlperio, pnlind_flu, pnlind_amo,
                       pnlpor_pre, pnlfec_int, pnlcan_amo, pnlfec_pri, panfec_emi, pnltotal})
    p->clear();
  cboFec_Ope->clear();
  imgdolares->hide();
  imgcolones->hide();
  periodo_->Limpie();
  TITCUPGRID->Limpie();
  // Undoes the lock set by CmdRefrescar_Click, so a new period can be chosen once the rows are
  // gone.
  periodo_->frmtipoconsulta->setEnabled(true);
}

void CECONOPE::LimpieTitulo() { titulo_->Limpie(pandepositante, pansucursal); }

// Passes the operation view's three widgets with the flag off, while ElijaTitulo passes the same
// three with it on. Each then clears the view being entered, so a widget added to the operation
// view belongs in both lists.
void CECONOPE::ElijaOperacion() {
  titulo_->MuestreModo(false, {TITCUPGRID, frmOper, pandet_enca});
  LimpieEncabezado();
}

void CECONOPE::ElijaTitulo() {
  titulo_->MuestreModo(true, {TITCUPGRID, frmOper, pandet_enca});
  LimpieTitulo();
}
