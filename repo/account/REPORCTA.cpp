/*
 * Builds and runs the screen for contributions and returns of repo in account, in two modes of one
 * class: full maintenance and a query-only twin. Abra is the way in: the constructor builds the
 * widgets, Form_Load reads the date, descriptors and combos and ends in IniciePantalla, and
 * Form_Activate checks the schedule. IniciePantalla blanks the boxes, has DecidaAcceso set what
 * the user may touch, and loads the lists; the restart key runs it again. Queries share one
 * connection, so each is run, read and cancelled before the next.
 */
#include "repo/account/REPORCTA.h"

#include <QComboBox>
#include <QEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QVBoxLayout>
#include <string_view>

#include "foundation/CETBAR.h"
#include "foundation/Funciones_Varias.h"
#include "foundation/Funciones_Varias_Nombres.h"
#include "foundation/ModUtil_FormatosVisuales.h"
#include "foundation/ModUtil_Parametros.h"
#include "foundation/ModUtil_Sesion.h"
#include "local/capture/ControlesCaptura.h"
#include "picklists/EtiquetaClic.h"
#include "platform/ui/BarraHerramientas.h"
#include "platform/ui/Cuadricula.h"
#include "platform/ui/Mensajes.h"
#include "repo/account/GrillaReporto.h"
#include "repo/account/REPOROC.h"
#include "shell/CEACCESS.h"
#include "shell/GlobalesConsola.h"
#include "shell/Programa.h"

using ControlesCaptura::Caja;
using ControlesCaptura::Marco;
using ControlesCaptura::Opcion;
using ControlesCaptura::Rotulo;

namespace reporcta_cpp {

// clave is the word Tbar2_ButtonClick compares, so renaming one here means renaming it there too.
struct BotonBarra {
  const char *clave, *leyenda, *imagen;
};
// The toolbar, in its order.
const BotonBarra kBotones[] = {{"refrescar", "Refrescar", "refrescar"}, {"aceptar", "Enviar", "enviar"},
                               {"inicia", "Reinicia", "reiniciar"},     {"renovar", "Aplicar Renovación", "aplicar"},
                               {"ingresaOC", "Registra OC", "agregar"}, {"ascii", "Archivo texto", "ascii"},
                               {"salir", "Salir", "salir"}};

// The system in use changes the caption of the transfer id and the source of the local centre.
bool EsSelka() { return Programa::Sistema() == QLatin1String("SELKA"); }

// A label and its box on a row of a grid layout.
void Par(QGridLayout* g, int fila, int columna, QLabel* rotulo, QWidget* control) {
  // A pair takes two grid columns, so callers advance by two. The buddy ties the label to its
  // control for keyboard access.
  rotulo->setBuddy(control);
  g->addWidget(rotulo, fila, columna);
  g->addWidget(control, fila, columna + 1);
}

// Read-only display boxes of the entry panel.
QLineEdit* Muestra(QWidget* padre, const char* nombre) {
  // Read-only stops typing, not setText, so the screen can still fill these boxes.
  QLineEdit* c = Caja(padre, nombre, 0);
  c->setReadOnly(true);
  c->setAlignment(Qt::AlignRight);
  return c;
}

// A row of filter boxes, each under its label.
QHBoxLayout* FilaFiltros(QWidget* padre, std::initializer_list<std::pair<QLineEdit**, std::pair<const char*, const char*>>> cajas) {
  auto* fila = new QHBoxLayout;
  // The address of the member comes in with each entry, so the box is stored in the screen as it
  // is made.
  for (const auto& [caja, nombreYRotulo] : cajas) {
    *caja = Caja(padre, nombreYRotulo.first, 0);
    auto* pila = new QVBoxLayout;
    // The label's name is "lbl" plus the whole name of the box, as in lbltxHlpDep. The joined text
    // lives until the call returns.
    QLabel* rotulo = Rotulo(padre, (std::string("lbl") + nombreYRotulo.first).c_str(), nombreYRotulo.second);
    rotulo->setBuddy(*caja);
    pila->addWidget(rotulo);
    pila->addWidget(*caja);
    fila->addLayout(pila);
  }
  // The stretch stays last; ConstruyaSaldos counts on that to insert its frames before it.
  fila->addStretch();
  return fila;
}

// Adding the content to the layout makes the frame its parent, whatever parent it was created
// with.
QGroupBox* Enmarque(QWidget* padre, const char* nombre, const char* titulo, QWidget* contenido) {
  auto* g = new QGroupBox(QString::fromUtf8(titulo), padre);
  g->setObjectName(QLatin1String(nombre));
  auto* l = new QVBoxLayout(g);
  l->addWidget(contenido);
  return g;
}

// Red is the starting colour; a legend of another colour replaces the style afterwards.
QLabel* Leyenda(QWidget* padre, const char* nombre, const char* texto) {
  QLabel* l = Rotulo(padre, nombre, texto);
  l->setStyleSheet(QStringLiteral("color: red"));
  return l;
}

}  // namespace reporcta_cpp

// Both modes build every tab and box and then hide what they do not use, so the member pointers
// are valid in either mode and shared code can clear or read them. The toolbar is the exception:
// the twin lacks some keys.
REPORCTA::REPORCTA(bool soloConsulta, QWidget* padre) : QWidget(padre), soloConsulta_(soloConsulta) {
  setObjectName(soloConsulta ? QStringLiteral("REPCTACD") : QStringLiteral("REPORCTA"));
  setWindowTitle(soloConsulta ? QStringLiteral("Consulta Datos Reporto en Cuenta")
                              : QStringLiteral("Mantenimiento Aportes - Devoluciones Reporto en Cuenta"));
  ConstruyaBarra();
  SSTab1 = new QTabWidget(this);
  SSTab1->setObjectName(soloConsulta ? QStringLiteral("Folder") : QStringLiteral("SSTab1"));
  // The order of these four calls fixes the tab numbers 0 to 3 used just below.
  SSTab1->addTab(ConstruyaEntrada(), QStringLiteral("Inclusión de Aporte-Devolución"));
  SSTab1->addTab(ConstruyaTraspasos(), QStringLiteral("Aportes Realizados"));
  SSTab1->addTab(ConstruyaSaldos(), QStringLiteral("Saldos registrados"));
  SSTab1->addTab(ConstruyaContratos(), QStringLiteral("Posiciones abiertas"));
  // The contributions tab is chosen before tab 0 is hidden, so the twin does not start on a hidden
  // page.
  SSTab1->setCurrentIndex(1);
  if (soloConsulta) {
    SSTab1->setTabVisible(0, false);
    SSTab1->setTabVisible(3, false);
    for (QWidget* w : std::initializer_list<QWidget*>{frReportos, cmdAprobar, CmdRechazar, lblTraspasoSAC, txtTraspasoSAC,
                                                      lblAtencion_})
      w->hide();
  } else {
    // The legends are split between the modes: maintenance keeps the one on issues needing
    // attention, the twin the other two.
    lblProximo_->hide();
    lblDesmejora_->hide();
  }
  auto* columna = new QVBoxLayout(this);
  columna->setMenuBar(Tbar2);
  columna->addWidget(SSTab1);
  ArmeGrillas();
  ConecteEntrada();
  ConecteFiltros();
  ConecteGrillas();
}

// Answers null when the schedule does not admit the user; the half-opened screen is destroyed
// here, so the caller must test the answer. This method does not show the screen it returns.
REPORCTA* REPORCTA::Abra(bool soloConsulta, QWidget* padre) {
  auto* p = new REPORCTA(soloConsulta, padre);
  p->Form_Load();
  if (p->Form_Activate()) return p;
  delete p;
  return nullptr;
}

void REPORCTA::ConstruyaBarra() {
  Tbar2 = new plataforma::BarraHerramientas(this);
  Tbar2->setObjectName(QStringLiteral("Tbar2"));
  // The twin gets the keys whose word is found in this text: refrescar, inicia, ascii and salir.
  // It is a search for a piece of text, so a new key that is part of one of these words would also
  // pass. Asking the twin's bar for a key left out here must be avoided, as DecidaAcceso does.
  for (const auto& b : reporcta_cpp::kBotones)
    if (!soloConsulta_ || std::string_view("refrescar inicia ascii salir").find(b.clave) != std::string_view::npos)
      Tbar2->AgregueBoton(QString::fromLatin1(b.clave), QString::fromUtf8(b.leyenda), QString::fromLatin1(b.imagen));
  CETBAR::AplaneBarra(Tbar2);
  connect(Tbar2, &plataforma::BarraHerramientas::BotonPulsado, this, &REPORCTA::Tbar2_ButtonClick);
}

QWidget* REPORCTA::ConstruyaEntrada() {
  using reporcta_cpp::Muestra;
  using reporcta_cpp::Par;
  // It has no parent yet; addTab takes it over.
  auto* tab = new QWidget;
  DatosGar = new QGroupBox(tab);
  DatosGar->setObjectName(QStringLiteral("DatosGar"));
  auto* g = new QGridLayout(DatosGar);
  cboCtaReporto = new QComboBox(DatosGar);
  cboCtaReporto->setObjectName(QStringLiteral("cboCtaReporto"));
  Par(g, 0, 0, Rotulo(DatosGar, "lblCtaReporto", "Cuenta Reporto a Utilizar"), cboCtaReporto);
  auto* clase = Marco(DatosGar, "frClase", "");
  optValores = Opcion(clase, "optValores", "Valores", true);
  optEfectivo = Opcion(clase, "optEfectivo", "Efectivo");
  // With cash disabled and securities checked from the start, the user cannot change this choice.
  optEfectivo->setEnabled(false);
  g->addWidget(clase, 0, 2, 1, 2);
  auto* tipo = Marco(DatosGar, "frTipo", "");
  optTraspaso = Opcion(tipo, "optTraspaso", "Registrar Aporte", true);
  optDevolucion = Opcion(tipo, "optDevolucion", "Solicitar Devolución");
  g->addWidget(tipo, 0, 4, 1, 2);

  txtDepositante = Caja(DatosGar, "txtDepositante", 5);
  txtSucursal = Caja(DatosGar, "txtSucursal", 5);
  auto* depositante = new QHBoxLayout;
  depositante->addWidget(txtDepositante);
  depositante->addWidget(txtSucursal);
  QLabel* lblDepositante = Rotulo(DatosGar, "lblDepositante", "Depositante");
  lblDepositante->setBuddy(txtDepositante);
  g->addWidget(lblDepositante, 1, 0);
  g->addLayout(depositante, 1, 1);
  lblCuenta = Rotulo<EtiquetaClic>(DatosGar, "lblCuenta", "Cuenta");
  txtCuentaCustodia = Caja(DatosGar, "txtCuentaCustodia", 6);
  Par(g, 1, 2, lblCuenta, txtCuentaCustodia);
  txtCuentaLarga = Caja(DatosGar, "txtCuentaLarga", 15);
  txtCuentaLarga->setReadOnly(true);
  g->addWidget(txtCuentaLarga, 1, 4, 1, 2);
  lblIsin = Rotulo<EtiquetaClic>(DatosGar, "lblIsin", "ISIN");
  QFont subrayada = lblIsin->font();  // underlined: it opens the list of issues
  subrayada.setUnderline(true);
  lblIsin->setFont(subrayada);
  txtISINTraspaso = Caja(DatosGar, "txtISINTraspaso", 12);
  Par(g, 2, 0, lblIsin, txtISINTraspaso);
  txtMontoTraspaso = Caja(DatosGar, "txtMontoTraspaso", 30);
  txtMontoTraspaso->setAlignment(Qt::AlignRight);
  Par(g, 2, 2, Rotulo(DatosGar, "lblMontoTraspaso", "Facial"), txtMontoTraspaso);
  cmdValorar = new QPushButton(QStringLiteral("Valorar"), DatosGar);
  cmdValorar->setObjectName(QStringLiteral("cmdValorar"));
  g->addWidget(cmdValorar, 2, 4);

  // A display box to make: the member that receives it, its name and its caption.
  struct Muestrario {
    QLineEdit** caja;
    const char *nombre, *rotulo;
  };
  // The order here is the order on the screen, three pairs to a row from row 3. The sixth box,
  // txtCartera, closes row 4, so the currency combo opens row 5 and txtMontoCustodia follows it at
  // column 2. The last box, txtMontoValorado, ends up alone on row 8.
  const Muestrario muestras[] = {
      {&txtEmisorTraspaso, "txtEmisorTraspaso", "Emisor"},   {&txtInstrumentoTraspaso, "txtInstrumentoTraspaso", "Instrumento"},
      {&txtSerieTraspaso, "txtSerieTraspaso", "Serie"},       {&txtMonIsin, "txtMonIsin", "Moneda Isin"},
      {&txtTipCam, "txtTipCam", "Tipo de Cambio"},            {&txtCartera, "txtCartera", "Cartera a Aportar"},
      {&txtMontoCustodia, "txtMontoCustodia", "Saldo Custodia"}, {&txtPrecioVec, "txtPrecioVec", "Precio Vector"},
      {&txtPrecio, "txtPrecio", "Precio Valoración"},         {&txtMargen, "txtMargen", "% Margen"},
      {&txtCumplimiento, "txtCumplimiento", "% Cumplimiento"}, {&txtValoradoMargen, "txtValoradoMargen", "Valoración"},
      {&txtMontoMargen, "txtMontoMargen", "Margen"},          {&txtMontoCumplimiento, "txtMontoCumplimiento", "Cumplimiento"},
      {&txtMontoValorado, "txtMontoValorado", "Valor del aporte"},
  };
  int fila = 3, columna = 0;
  for (const Muestrario& m : muestras) {
    *m.caja = Muestra(DatosGar, m.nombre);
    // Skipping three characters drops the "txt" of the name: txtEmisorTraspaso gets the label
    // lblEmisorTraspaso.
    Par(g, fila, columna, Rotulo(DatosGar, (std::string("lbl") + (m.nombre + 3)).c_str(), m.rotulo), *m.caja);
    columna += 2;
    if (columna == 6) columna = 0, ++fila;
    // The combo is not a line edit, so it cannot be in the table and is slipped in after this box.
    // Its step has no check for the end of the row, which holds because it lands in column 0. If
    // the boxes before it change in number, check where it falls.
    if (m.caja == &txtCartera) {
      cboMoneda = new QComboBox(DatosGar);
      cboMoneda->setObjectName(QStringLiteral("cboMoneda"));
      cboMoneda->setEnabled(false);
      Par(g, fila, columna, Rotulo(DatosGar, "lblMoneda", "Moneda Valoración"), cboMoneda);
      columna += 2;
    }
  }
  // Only amounts get the money treatment; prices, percentages and the exchange rate are left out.
  for (QLineEdit* monto : {txtMontoTraspaso, txtMontoCustodia, txtValoradoMargen, txtMontoMargen, txtMontoCumplimiento,
                           txtMontoValorado})
    ModUtil::FijeCajaMonto(monto);
  // These two hold values without showing them, and IniciePantalla clears them with the visible
  // boxes.
  txtCENAC = Caja(DatosGar, "txtCENAC", 0);
  txtOrigen = Caja(DatosGar, "txtOrigen", 0);
  txtCENAC->hide();
  txtOrigen->hide();
  auto* l = new QVBoxLayout(tab);
  l->addWidget(DatosGar);
  l->addStretch();
  return tab;
}

QWidget* REPORCTA::ConstruyaTraspasos() {
  auto* tab = new QWidget;
  auto* l = new QVBoxLayout(tab);
  l->addLayout(reporcta_cpp::FilaFiltros(tab, {{&txHlpDep, {"txHlpDep", "Entidad"}},
                                               {&txtHlpCuenta, {"txtHlpCuenta", "Cuenta"}},
                                               {&txHlpCenac, {"txHlpCenac", "Central Anotación"}},
                                               {&txHlpIsin, {"txHlpIsin", "Isin"}},
                                               {&txHlpTipoCartera, {"txHlpTipoCartera", "Tipo Cartera"}}}));
  auto* acciones = new QHBoxLayout;
  frReportos = Marco(tab, "frReportos", "");
  // These options decide the state filter that IniciePantalla works out: none for all, INCL for
  // pending approval, PENDDEV for pending return.
  optTodosReportos = Opcion(frReportos, "optTodosReportos", "Todos los Reportos", true);
  optPendAprobacion = Opcion(frReportos, "optPendAprobacion", "Pendientes Aprobación");
  optPendDevolucion = Opcion(frReportos, "optPendDevolucion", "Pendientes Devolución");
  acciones->addWidget(frReportos);
  cmdAprobar = new QPushButton(QStringLiteral("Aprobar"), tab);
  cmdAprobar->setObjectName(QStringLiteral("cmdAprobar"));
  CmdRechazar = new QPushButton(QStringLiteral("Rechazar"), tab);
  CmdRechazar->setObjectName(QStringLiteral("CmdRechazar"));
  txtTraspasoSAC = Caja(tab, "txtTraspasoSAC", 20);
  lblTraspasoSAC = Rotulo(tab, "lblTraspasoSAC", reporcta_cpp::EsSelka() ? "Id Traspaso" : "Id Traspaso SAC");
  lblTraspasoSAC->setBuddy(txtTraspasoSAC);
  // The four share the visibility and enabling that DecidaAcceso sets.
  for (QWidget* w : std::initializer_list<QWidget*>{cmdAprobar, CmdRechazar, lblTraspasoSAC, txtTraspasoSAC})
    acciones->addWidget(w);
  acciones->addStretch();
  l->addLayout(acciones);
  tablaTraspasos = new plataforma::Cuadricula(tab);
  tablaTraspasos->setObjectName(QStringLiteral("tablaTraspasos"));
  // The stretch factors 2 and 1 give the contributions twice the share of spare height that their
  // detail gets.
  l->addWidget(reporcta_cpp::Enmarque(tab, "frTraspasos", "Aportes realizados", tablaTraspasos), 2);
  tablaDetalle = new plataforma::Cuadricula(tab);
  tablaDetalle->setObjectName(QStringLiteral("tablaDetalle"));
  l->addWidget(reporcta_cpp::Enmarque(tab, "frDetalle", "Detalle Aportes", tablaDetalle), 1);
  lblAtencion_ = reporcta_cpp::Leyenda(tab, "lblAtencion", "* Emisión requiere atención");
  lblProximo_ = reporcta_cpp::Leyenda(tab, "lblProximo", "* Proximo a vencer");
  // This replaces the red that Leyenda set.
  lblProximo_->setStyleSheet(QStringLiteral("color: blue"));
  lblDesmejora_ = reporcta_cpp::Leyenda(tab, "lblDesmejora", "* Desmejora bursatilidad");
  auto* leyendas = new QHBoxLayout;
  // All three go into the layout; a hidden legend takes no room, so either mode looks complete.
  for (QLabel* leyenda : {lblAtencion_, lblProximo_, lblDesmejora_}) leyendas->addWidget(leyenda);
  leyendas->addStretch();
  l->addLayout(leyendas);
  return tab;
}

QWidget* REPORCTA::ConstruyaSaldos() {
  auto* tab = new QWidget;
  auto* l = new QVBoxLayout(tab);
  auto* arriba = reporcta_cpp::FilaFiltros(tab, {{&txFecha, {"txFecha", "Fecha"}},
                                                 {&txtHlpCuentaSaldo, {"txtHlpCuentaSaldo", "Cuenta"}},
                                                 {&txtHlpTipoCarteraSaldo, {"txtHlpTipoCarteraSaldo", "Tipo Cartera"}}});
  auto* saldos = Marco(tab, "frSaldos", "");
  optTodosSaldos = Opcion(saldos, "optTodosSaldos", "Todos los Saldos", true);
  optSaldosDisponibles = Opcion(saldos, "optSaldosDisponibles", "Saldos Disponibles");
  // The place before the last item is the one before the stretch. The count is taken again for the
  // second frame, which therefore lands to the right of the first.
  arriba->insertWidget(arriba->count() - 1, saldos);
  auto* archivo = Marco(tab, "frArchivo", "Generar archivo");
  // This pair decides which file the ascii key writes, whichever tab is in view.
  optSaldosDiarios = Opcion(archivo, "optSaldosDiarios", "Saldos Diarios", true);
  optCartera = Opcion(archivo, "optCartera", "Cartera Valorada");
  arriba->insertWidget(arriba->count() - 1, archivo);
  l->addLayout(arriba);
  tablaSaldos = new plataforma::Cuadricula(tab);
  tablaSaldos->setObjectName(QStringLiteral("tablaSaldos"));
  l->addWidget(reporcta_cpp::Enmarque(tab, "frSaldosRegistrados", "Saldos Registrados", tablaSaldos), 2);
  // The combo and its grid need one common parent to sit in a single frame. Its margins are zero
  // because the frame already has its own.
  auto* movimientos = new QWidget(tab);
  auto* m = new QVBoxLayout(movimientos);
  m->setContentsMargins(0, 0, 0, 0);
  cboTipSaldos = new QComboBox(movimientos);
  cboTipSaldos->setObjectName(QStringLiteral("cboTipSaldos"));
  auto* tipo = new QHBoxLayout;
  QLabel* lblTipo = Rotulo(movimientos, "lblTipSaldos", "Tipo Saldo");
  lblTipo->setBuddy(cboTipSaldos);
  tipo->addWidget(lblTipo);
  tipo->addWidget(cboTipSaldos);
  tipo->addStretch();
  m->addLayout(tipo);
  tablaDetalleSaldos = new plataforma::Cuadricula(movimientos);
  tablaDetalleSaldos->setObjectName(QStringLiteral("tablaDetalleSaldos"));
  m->addWidget(tablaDetalleSaldos);
  l->addWidget(reporcta_cpp::Enmarque(tab, "frMovimientos", "Movimientos saldos", movimientos), 1);
  l->addWidget(reporcta_cpp::Leyenda(tab, "lblNegativo", "* Saldo Negativo"));
  return tab;
}

// The twin builds this tab too but hides it and does not load its contracts.
QWidget* REPORCTA::ConstruyaContratos() {
  auto* tab = new QWidget;
  auto* l = new QVBoxLayout(tab);
  l->addLayout(reporcta_cpp::FilaFiltros(tab, {{&txHlpOpContrato, {"txHlpOpContrato", "Contrato"}},
                                               {&txHlpOpIsin, {"txHlpOpIsin", "Isin"}},
                                               {&txHlpOpCuenta, {"txHlpOpCuenta", "Cuenta"}},
                                               {&txHlpOpFecha, {"txHlpOpFecha", "Fecha Liquidación"}}}));
  tablaContratos = new plataforma::Cuadricula(tab);
  tablaContratos->setObjectName(QStringLiteral("tablaContratos"));
  l->addWidget(tablaContratos);
  return tab;
}

bool REPORCTA::event(QEvent* evento) {
  // The base class handles the event first and its answer is returned, since the schedule check
  // does not consume the activation.
  const bool r = QWidget::event(evento);
  if (evento->type() == QEvent::WindowActivate && !activando_) {
    // If something inside Form_Activate makes the window active again, this flag keeps the check
    // from starting a second time within itself.
    activando_ = true;
    Form_Activate();
    activando_ = false;
  }
  return r;
}

// Participants work within their schedule: a screen left open past it closes when they come back.
bool REPORCTA::Form_Activate() {
  const QString tipo = ModUtil::DevuelvaParametro("i");
  // Only these two company types are held to a schedule; the others stay without a query.
  if (tipo != QLatin1String("PUEST") && tipo != QLatin1String("DEPOS")) return true;
  // The answer -1 lets the user stay and any other closes the screen. The twin asks under the name
  // REPORCTA as well, so both follow the same schedule.
  if (CEACCESS::VerifiqueHorario(QStringLiteral("REPORCTA"), ModUtil::DevuelvaParametro("t"),
                                 ModUtil::DevuelvaParametro("e")) == -1)
    return true;
  close();
  return false;
}

// The order matters: DecidaAcceso, reached through IniciePantalla, compares with the approving
// entity read by LeaDescriptores, and IniciePantalla picks an account from a combo that
// LleneCombos must have filled.
void REPORCTA::Form_Load() {
  // The day is the database server's, not the workstation's, in two forms: 31/12/2027 for display
  // and 20271231. With no row both members keep what they had and the date box is not set.
  ModUtil::EjecuteSql(QStringLiteral("select convert(char(10),getdate(),103), convert(char(8),getdate(),112)"));
  if (Funciones_Varias::HayFila()) {
    hoy_ = Funciones_Varias::DevuelvaColumna(1).trimmed();
    hoyAmd_ = Funciones_Varias::DevuelvaColumna(2).trimmed();
    txFecha->setText(hoy_);
  }
  ModUtil::CanceleResultados();
  LeaDescriptores();
  LleneCombos();
  IniciePantalla();
}

// Takes the first column of the first row. Without a row it warns and answers an empty text, and
// loading goes on, so the callers' members may be empty. A row with a blank value gives an empty
// text too, but no warning.
QString REPORCTA::Descriptor(const QString& sql, const QString& mensaje) {
  ModUtil::EjecuteSql(sql);
  const bool hay = Funciones_Varias::HayFila();
  const QString valor = hay ? Funciones_Varias::DevuelvaColumna(1).trimmed() : QString();
  ModUtil::CanceleResultados();
  // The result is cancelled before the box appears, so the shared connection is not left busy
  // while the user reads.
  if (!hay) plataforma::MsgBox(mensaje, plataforma::vbCritical);
  return valor;
}

void REPORCTA::LeaDescriptores() {
  estadoIncluido_ = Descriptor(QStringLiteral("select Description from custodia..INTER_DESCRIPTORES where Category "
                                              "= 21 and DescriptorEnum = 'INCL'"),
                               QStringLiteral("No fue posible extraer estado incluido"));
  estadoPendienteDevolucion_ = Descriptor(
      QStringLiteral("select Description from custodia..INTER_DESCRIPTORES where Category = 21 and DescriptorEnum = "
                     "'PENDDEV'"),
      QStringLiteral("No fue posible extraer estado incluido para devoluciones"));
  // SELKA's local centre is fixed; its query-only twin still reads it.
  centroLocal_ = reporcta_cpp::EsSelka() && !soloConsulta_
                     ? QStringLiteral("DOREZ")
                     : Descriptor(QStringLiteral("select DescriptorEnum from custodia..INTER_DESCRIPTORES where "
                                                 "Category = 10 and DescriptorId = '1'"),
                                  QStringLiteral("No fue posible extraer centro anotacion local"));
  // When this comes back empty nobody is treated as the approver.
  entidadAprobadora_ = Descriptor(QStringLiteral("select DescriptorEnum from custodia..INTER_DESCRIPTORES where "
                                                 "Category = 34 and DescriptorId = '1'"),
                                  QStringLiteral("No fue posible extraer entidad aporbadora"));
}

void REPORCTA::LleneCombos() {
  // A combo with its query, the warning for an empty answer, and whether code and description come
  // in two columns to be joined here or already in one.
  struct Lista {
    QComboBox* combo;
    const char *sql, *vacia;
    bool dosColumnas;
  };
  const Lista listas[] = {
      {cboMoneda,
       "select codigo_internacional, des_mon from marbo..CEMONEDA where cod_mon in ('01', '02') order by cod_mon",
       "No hay Tipos de Monedas Incluidas, favor verifique !!!", true},
      {cboCtaReporto,
       "select DescriptorId + ' - ' + Description from custodia..INTER_DESCRIPTORES where Category = 22",
       "No hay datos de Cuentas de Reportos Incluidas, favor verifique !!!", false},
      {cboTipSaldos, "exec custodia..sp_Extrae_TiposSaldos", "No hay Tipos de Saldos Incluidos, favor verifique !!!",
       false},
  };
  for (const Lista& l : listas) {
    l.combo->clear();
    // The blank entry at index 0 stands for nothing chosen. It also means that a count of 1 after
    // reading says the query gave no rows.
    l.combo->addItem(QString());
    ModUtil::EjecuteSql(QString::fromUtf8(l.sql));
    while (Funciones_Varias::HayFila())
      l.combo->addItem(l.dosColumnas ? Funciones_Varias::DevuelvaColumna(1).trimmed() + QStringLiteral(" - ") +
                                           Funciones_Varias::DevuelvaColumna(2).trimmed()
                                     : Funciones_Varias::DevuelvaColumna(1).trimmed());
    ModUtil::CanceleResultados();
    l.combo->setCurrentIndex(0);
    if (l.combo->count() == 1)
      plataforma::MsgBox(QString::fromUtf8(l.vacia), plataforma::vbExclamation, gNombreEmpresa);
  }
}

void REPORCTA::IniciePantalla() {
  // The date box is not in this list, so the day set by Form_Load, or one typed since, survives a
  // restart.
  for (QLineEdit* c : {txtISINTraspaso, txtMontoTraspaso, txtMontoCustodia, txtMontoValorado, txtValoradoMargen,
                       txtEmisorTraspaso, txtInstrumentoTraspaso, txtSerieTraspaso, txtCuentaCustodia, txtCuentaLarga,
                       txtDepositante, txtSucursal, txtTipCam, txtPrecioVec, txtPrecio, txtMargen, txtMontoMargen,
                       txtCumplimiento, txtMontoCumplimiento, txtCENAC, txtOrigen, txtMonIsin, txtCartera,
                       txtTraspasoSAC, txHlpDep, txtHlpCuenta, txHlpCenac, txHlpIsin, txHlpTipoCartera,
                       txtHlpCuentaSaldo, txtHlpTipoCarteraSaldo, txHlpOpContrato, txHlpOpIsin, txHlpOpCuenta,
                       txHlpOpFecha})
    c->clear();
  // The state filter follows the option shown, so the list always matches it.
  codigoEstado_ = soloConsulta_                     ? QString()
                  : optPendAprobacion->isChecked()   ? QStringLiteral("INCL")
                  : optPendDevolucion->isChecked() ? QStringLiteral("PENDDEV")
                                                   : QString();
  for (plataforma::Cuadricula* g : {tablaTraspasos, tablaDetalle, tablaSaldos, tablaDetalleSaldos, tablaContratos})
    g->Limpie();
  cboMoneda->setCurrentIndex(0);
  cboMoneda->setEnabled(false);
  // Index 1 is the first real account, just after the blank; with no accounts the blank stays
  // chosen.
  cboCtaReporto->setCurrentIndex(cboCtaReporto->count() > 1 ? 1 : 0);
  cboCtaReporto->setEnabled(true);
  // It must follow the clearing, which would wipe the depositant and branch it writes, and come
  // before the lists, so that the entity filter and the approver flag are settled when they load.
  DecidaAcceso();
  LleneTraspasos();
  LleneSaldos();
  if (!soloConsulta_) LleneContratos();
}

// Unrestricted: the exchange's company type or the supervisors' profile; everybody else works
// on its own company and branch. The approving entity approves instead of registering.
void REPORCTA::DecidaAcceso() {
  // The profile is queried only when the company type is not BOLSA, because the first test already
  // settles that case. A user with -iPUEST is restricted unless the profile answered is COSUG.
  restringido_ = ModUtil::DevuelvaParametro("i") != QLatin1String("BOLSA") &&
                 Funciones_Varias::ConsultePerfil(ModUtil::DevuelvaParametro("u"), Programa::Sistema()).trimmed() !=
                     QLatin1String("COSUG");
  if (restringido_) {
    // The depositant comes from -t and the branch from -e; the entity filter gets the same
    // depositant. Unrestricted users keep the boxes as they are, blank after IniciePantalla.
    txtDepositante->setText(ModUtil::DevuelvaParametro("t"));
    txHlpDep->setText(ModUtil::DevuelvaParametro("t"));
    txtSucursal->setText(ModUtil::DevuelvaParametro("e"));
  }
  for (QLineEdit* c : {txtDepositante, txHlpDep, txtSucursal}) c->setEnabled(!restringido_);
  // These start disabled for everybody, the approver included: being visible, decided further
  // down, does not make them usable.
  for (QWidget* w : std::initializer_list<QWidget*>{cmdAprobar, CmdRechazar, lblTraspasoSAC, txtTraspasoSAC})
    w->setEnabled(false);
  // The test for empty matters: an unrestricted user has a blank depositant here, and if the
  // approving entity had not been found, blank would equal blank and make that user the approver.
  aprobador_ = !entidadAprobadora_.isEmpty() && txtDepositante->text() == entidadAprobadora_;
  if (aprobador_) {
    // The approver works on the contributions of other entities, so the filter that the
    // restriction filled and locked is emptied and opened again.
    txHlpDep->clear();
    txHlpDep->setEnabled(true);
  }
  // The query-only twin has no depositant boxes to type in, and nothing to approve or register.
  if (soloConsulta_) {
    txtDepositante->setEnabled(false);
    txtSucursal->setEnabled(false);
    // Leaving here also avoids the lines on the toolbar below, whose keys the twin does not have.
    return;
  }
  for (QWidget* w : std::initializer_list<QWidget*>{cmdAprobar, CmdRechazar, lblTraspasoSAC, txtTraspasoSAC, frReportos})
    w->setVisible(aprobador_);
  // The two keys take turns: the approver registers OC, everybody else sends contributions and
  // returns.
  Tbar2->Boton(QStringLiteral("aceptar"))->setVisible(!aprobador_);
  Tbar2->Boton(QStringLiteral("ingresaOC"))->setVisible(aprobador_);
}

// Stops at the first check that fails, so the order of the list is the order in which the user
// hears of problems. The conditions are all worked out before the call, so a later one cannot
// count on an earlier one having passed. A check without a focus box only shows its message.
bool REPORCTA::Revise(std::initializer_list<Revision> revisiones) {
  for (const Revision& r : revisiones)
    if (r.falta) {
      plataforma::MsgBox(QString::fromUtf8(r.mensaje));
      if (r.foco) r.foco->setFocus();
      return false;
    }
  return true;
}

// The files come with their own step.
void REPORCTA::Tbar2_ButtonClick(const QString& clave) {
  // Refreshing reloads the lists with the boxes as they stand, while the restart key clears them
  // and decides access again. A key not listed here does nothing.
  if (clave == QLatin1String("refrescar")) {
    LleneTraspasos();
    LleneSaldos();
    if (!soloConsulta_) LleneContratos();
  } else if (clave == QLatin1String("aceptar")) {
    Registre();
  } else if (clave == QLatin1String("renovar")) {
    RenueveContratos();
  } else if (clave == QLatin1String("ingresaOC")) {
    // Each press opens another window. It frees itself when closed, and as a child of this screen
    // it goes with it otherwise.
    auto* oc = new REPOROC(this);
    oc->setAttribute(Qt::WA_DeleteOnClose);
    oc->show();
  } else if (clave == QLatin1String("ascii")) {
    // The choice is made with the options on the balances tab, where the daily balances are
    // checked at first.
    if (optSaldosDiarios->isChecked())
      GenereArchivoSaldos();
    else
      GenereArchivoCartera();
  } else if (clave == QLatin1String("inicia")) {
    IniciePantalla();
  } else if (clave == QLatin1String("salir")) {
    close();
  }
}
