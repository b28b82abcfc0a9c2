/*
 * Gathers the filters of a depositant's portfolio report at a month's close and hands them to
 * corridas_ for the printer or the viewer. Seven radio buttons choose the breakdown, and each
 * calls ElijaDesglose to bring up its own filter boxes in one shared place. Most boxes are checked
 * against the database or a range when the focus leaves them, and a refused value holds the focus
 * or is erased. Some boxes empty another when their text changes, so code that fills such a pair
 * must write the leading box first. Corra starts a run once month, year and currency are present.
 */
#include "local/queries/CESTCADE.h"

#include <QComboBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

#include "foundation/CERUTINA.h"
#include "foundation/CERUTINA_Servicios.h"
#include "foundation/Funciones_Varias.h"
#include "foundation/ModUtil_Controles.h"
#include "foundation/ModUtil_Formatos.h"
#include "foundation/ModUtil_Literales.h"
#include "foundation/ModUtil_Parametros.h"
#include "foundation/ModUtil_Sesion.h"
#include "foundation/ModUtil_Teclas.h"
#include "local/capture/ControlesCaptura.h"
#include "local/movements/ControlesOrden.h"
#include "local/queries/ComunConsultas.h"
#include "picklists/CEHLPEMI.h"
#include "picklists/CEHLPINS.h"
#include "picklists/CEHLPLUG.h"
#include "picklists/ConVal_Escoja.h"
#include "picklists/EtiquetaClic.h"
#include "picklists/GlobalesListas.h"
#include "picklists/cehlpcus.h"
#include "platform/ui/Activacion.h"
#include "platform/ui/EventosFoco.h"
#include "platform/ui/FiltroTeclas.h"
#include "platform/ui/Mensajes.h"
#include "shell/GlobalesConsola.h"

namespace cestcade_cpp {

// Twips of the filters' places, at 15 a pixel.
constexpr int kTopeEtiqueta = 2650, kTopePanel = 2900;
// Adding 7 before the integer division rounds to the nearest pixel for positive values: 2650 twips
// give 2657 / 15 = 177, and 2900 give 2907 / 15 = 193.
int Pixeles(int twips) { return (twips + 7) / 15; }

// Left untrimmed, unlike a display value: callers trim or pad the result where they need it.
QString Columna(int n) { return Funciones_Varias::DevuelvaColumna(n); }
QString Literal(const QString& texto) { return ModUtil::EncierreEnComillas(texto); }
// The first column of the first row of a select; nothing when no row comes.
bool Consulte(const QString& sql, QString* valor = nullptr) {
  ModUtil::EjecuteSql(sql);
  const bool hay = Funciones_Varias::HayFila();
  // Without a row the caller's variable keeps its former value, so callers must look at the
  // returned bool first. The column is read before the results are cancelled.
  if (hay && valor) *valor = Columna(1);
  ModUtil::CanceleResultados();
  return hay;
}
void Avise(const char* texto, int icono = plataforma::vbQuestion) {
  plataforma::Beep();
  plataforma::MsgBox(QString::fromUtf8(texto), icono, gNombreEmpresa);
}
// LeaNumero gives an empty optional for text that is not a number; SalgaDiasHasta relies on this
// before it dereferences one.
bool EsNumero(const QString& texto) { return ModUtil::LeaNumero(texto).has_value(); }
bool EsDigito(int tecla) { return tecla >= '0' && tecla <= '9'; }
}  // namespace cestcade_cpp

CESTCADE::CESTCADE(QWidget* padre) : QWidget(padre) {
  setObjectName(QStringLiteral("CESTCADE"));
  setWindowTitle(QStringLiteral("Estructura de la cartera por Depositante"));
  setAttribute(Qt::WA_DeleteOnClose);
  // Filled by position, so the order of the three parameters must follow the order of the fields
  // in Llamador.
  llamador_ = {ModUtil::DevuelvaParametro("t"), ModUtil::DevuelvaParametro("e"), ModUtil::DevuelvaParametro("i")};
  // The three connection steps use the control pointers directly, so the controls have to be built
  // before them.
  ConstruyaControles();
  ConecteTeclas();
  ConecteValidaciones();
  ConecteAyudas();
  plataforma::InstaleActivacion(this, [this] { Form_Activate(); });
}

// Makes a small container with one box inside, returning the container and setting the caller's
// member pointer to the box through the reference. ElijaDesglose moves and shows the container but
// clears and focuses the box, hence the need for both.
QWidget* CESTCADE::Panel(const char* nombre, QLineEdit*& caja, const char* nombreCaja, int largo) {
  auto* panel = new QWidget(this);
  panel->setObjectName(QString::fromLatin1(nombre));
  auto* fila = new QHBoxLayout(panel);
  fila->setContentsMargins(0, 0, 0, 0);
  caja = ControlesCaptura::Caja(panel, nombreCaja, largo);
  fila->addWidget(caja);
  panel->setFixedSize(80, 24);
  return panel;
}

void CESTCADE::ConstruyaControles() {
  // Places are absolute, in pixels, inside a window of fixed size. A width of 0 leaves the
  // control's own width alone.
  const auto ponga = [](QWidget* w, int x, int y, int ancho = 0) {
    w->move(x, y);
    if (ancho) w->setFixedWidth(ancho);
  };
  lblnem_dep = ControlesCaptura::Rotulo(this, "lblnem_dep", "Depositante");
  lblnem_suc = ControlesCaptura::Rotulo(this, "lblnem_suc", "Sucursal");
  txtnem_dep = ControlesCaptura::Caja(this, "txtnem_dep", 5);
  txtnem_suc = ControlesCaptura::Caja(this, "txtnem_suc", 5);
  auto* lblmes = ControlesCaptura::Rotulo(this, "lblmes_corte", "Mes(mm)");
  auto* lblano = ControlesCaptura::Rotulo(this, "lblano_corte", "Año (aaaa)");
  txtmes_corte = ControlesCaptura::Caja(this, "txtmes_corte", 2);
  txtano_corte = ControlesCaptura::Caja(this, "txtano_corte", 4);
  lblcod_mon = ControlesCaptura::Rotulo(this, "lblcod_mon", "Moneda");
  cmb_Moneda = new QComboBox(this);
  cmb_Moneda->setObjectName(QStringLiteral("cmb_Moneda"));
  // Text can be typed here that matches no item, which is why Parametros hands over both the
  // selected item and the visible text.
  cmb_Moneda->setEditable(true);
  ponga(lblnem_dep, 10, 12), ponga(txtnem_dep, 100, 8, 70), ponga(lblnem_suc, 10, 40), ponga(txtnem_suc, 100, 36, 70);
  ponga(lblmes, 10, 68), ponga(txtmes_corte, 100, 64, 40), ponga(lblano, 150, 68), ponga(txtano_corte, 225, 64, 55);
  ponga(lblcod_mon, 10, 96), ponga(cmb_Moneda, 100, 92, 185);
  // Disabled until Form_Activate knows the caller. Only the exchange gets them enabled; for a
  // participant they just show its own codes.
  txtnem_dep->setEnabled(false);
  txtnem_suc->setEnabled(false);
  lblnem_dep->setEnabled(false);

  frmtiporepor = new QGroupBox(QStringLiteral("Tipo de Reporte"), this);
  frmtiporepor->setObjectName(QStringLiteral("frmtiporepor"));
  auto* opciones = new QVBoxLayout(frmtiporepor);
  opciones->setSpacing(2);
  optodo = ControlesCaptura::Opcion(frmtiporepor, "optodo", "Detallado");
  opcustodia = ControlesCaptura::Opcion(frmtiporepor, "opcustodia", "Por Custodia");
  opcuenta = ControlesCaptura::Opcion(frmtiporepor, "opcuenta", "Por Cuenta");
  opemisor = ControlesCaptura::Opcion(frmtiporepor, "opemisor", "Por Emisor");
  opdiasven = ControlesCaptura::Opcion(frmtiporepor, "opdiasven", "Por Días al Vencimiento");
  opinstrumento = ControlesCaptura::Opcion(frmtiporepor, "opinstrumento", "Por Instrumento");
  optlugar = ControlesCaptura::Opcion(frmtiporepor, "optlugar", "Por Lugar de Custodia");
  frmtiporepor->setGeometry(310, 2, 245, 218);

  lblnem_cus = ControlesCaptura::Rotulo<EtiquetaClic>(this, "lblnem_cus", "Custodia");
  lblsub_cus = ControlesCaptura::Rotulo<EtiquetaClic>(this, "lblsub_cus", "Subcustodia");
  lblcod_cta = ControlesCaptura::Rotulo<EtiquetaClic>(this, "lblcod_cta", "Cuenta");
  lblnem_emi = ControlesCaptura::Rotulo<EtiquetaClic>(this, "lblnem_emi", " Emisor");
  lblnem_ins = ControlesCaptura::Rotulo<EtiquetaClic>(this, "lblnem_ins", "Instrumento");
  lbllug = ControlesCaptura::Rotulo<EtiquetaClic>(this, "lbllug", "Lugar de Custodia");
  lbldias_des = ControlesCaptura::Rotulo(this, "lbldias_des", "Días-desde");
  lbldias_has = ControlesCaptura::Rotulo(this, "lbldias_has", "Días-hasta");
  pannem_cus = Panel("pannem_cus", txtnem_cus, "txtnem_cus", 5);
  pansub_cus = Panel("pansub_cus", txtsub_cus, "txtsub_cus", 5);
  pancod_cta = Panel("pancod_cta", txtcod_cta, "txtcod_cta", 6);
  pancod_sub = Panel("pancod_sub", txtcod_sub, "txtcod_sub", 5);
  pannem_emi = Panel("pannem_emi", txtnem_emi, "txtnem_emi", 5);
  pannem_ins = Panel("pannem_ins", txtnem_ins, "txtnem_ins", 5);
  pandias_des = Panel("pandias_des", txtdias_des, "txtdias_des", 2);
  pandias_has = Panel("pandias_has", txtdias_has, "txtdias_has", 4);
  pannem_lug = Panel("pannem_lug", txtnem_lug, "txtnem_lug", 5);

  auto* botones = new QWidget(this);
  auto* fila = new QHBoxLayout(botones);
  CmdImprimir = ControlesCaptura::Boton(botones, "CmdImprimir", "imprimir", "Imprimir");
  Cmdvisualizar = ControlesCaptura::Boton(botones, "Cmdvisualizar", "visualizar", "Visualizar");
  CmdReiniciar = ControlesCaptura::Boton(botones, "CmdReiniciar", "limpiar", "Limpiar");
  CmdSalir = ControlesCaptura::Boton(botones, "CmdSalir", "salir", "Salir");
  for (QPushButton* b : {CmdImprimir, Cmdvisualizar, CmdReiniciar, CmdSalir}) fila->addWidget(b);
  fila->addStretch();
  botones->setGeometry(10, 225, 545, 60);
  setFixedSize(565, 290);

  QWidget* orden[] = {txtnem_dep, txtnem_suc, txtmes_corte, txtano_corte, cmb_Moneda, txtnem_cus, txtsub_cus,
                      txtcod_cta, txtcod_sub, txtnem_emi, txtnem_ins, txtdias_des, txtdias_has, txtnem_lug,
                      optodo, opcustodia, opcuenta, opemisor, opdiasven, opinstrumento, optlugar,
                      CmdImprimir, Cmdvisualizar, CmdReiniciar, CmdSalir};
  // Chains each control to the one before it, so the array's order is the path of the Tab key.
  // Filters hidden by the current breakdown are skipped by Qt.
  for (std::size_t i = 1; i < std::size(orden); ++i) setTabOrder(orden[i - 1], orden[i]);

  // Choosing one button also makes the former one emit toggled with false, so only true runs the
  // action. The action is captured by copy because the parameter is gone by the time the signal
  // comes.
  const auto elija = [this](QRadioButton* opcion, std::function<void()> alElegir) {
    QObject::connect(opcion, &QRadioButton::toggled, this, [alElegir](bool si) {
      if (si) alElegir();
    });
  };
  // The detailed report has no filter: the empty lists leave everything hidden.
  elija(optodo, [this] { ElijaDesglose({}, {}); });
  // The second list holds two positions in twips for each filter, label then box: custody at 1750
  // and 1680, which are pixels 117 and 112, and subcustodia at 3200 and 3250, pixels 213 and 217.
  elija(opcustodia, [this] {
    ElijaDesglose({{lblnem_cus, pannem_cus, txtnem_cus}, {lblsub_cus, pansub_cus, txtsub_cus}}, {1750, 1680, 3200, 3250});
  });
  elija(opcuenta, [this] {
    // ElijaDesglose clears only the boxes it is given, and the subaccount is not among them. If
    // the account is already blank no change signal empties it either, so it is cleared by hand.
    txtcod_sub->clear();
    ElijaDesglose({{lblcod_cta, pancod_cta, txtcod_cta}}, {2700, 2590});
  });
  elija(opemisor, [this] { ElijaDesglose({{lblnem_emi, pannem_emi, txtnem_emi}}, {2700, 2590}); });
  elija(opdiasven, [this] {
    ElijaDesglose({{lbldias_des, pandias_des, txtdias_des}, {lbldias_has, pandias_has, txtdias_has}},
                  {1550, 1680, 3200, 3350});
  });
  elija(opinstrumento, [this] { ElijaDesglose({{lblnem_ins, pannem_ins, txtnem_ins}}, {2550, 2590}); });
  elija(optlugar, [this] { ElijaDesglose({{lbllug, pannem_lug, txtnem_lug}}, {2550, 2590}); });
  QObject::connect(CmdImprimir, &QPushButton::clicked, this, [this] { Corra(QStringLiteral("IMPRESORA")); });
  QObject::connect(Cmdvisualizar, &QPushButton::clicked, this, [this] { Corra(QStringLiteral("PANTALLA")); });
  QObject::connect(CmdReiniciar, &QPushButton::clicked, this, [this] { CmdReiniciar_Click(); });
  QObject::connect(CmdSalir, &QPushButton::clicked, this, [this] { Cierre(); });
}

// Expects exactly two positions per filter, read through a bare pointer without a count; a shorter
// second list would be read past its end.
void CESTCADE::ElijaDesglose(std::initializer_list<Filtro> filtros, std::initializer_list<int> lugares) {
  OculteFiltros();
  const int* lugar = lugares.begin();
  for (const Filtro& f : filtros) {
    // A value left from an earlier choice of the same breakdown is dropped, so each choice starts
    // with blank filters.
    f.caja->clear();
    f.etiqueta->move(cestcade_cpp::Pixeles(lugar[0]), cestcade_cpp::Pixeles(cestcade_cpp::kTopeEtiqueta));
    f.panel->move(cestcade_cpp::Pixeles(lugar[1]), cestcade_cpp::Pixeles(cestcade_cpp::kTopePanel));
    f.etiqueta->setVisible(true);
    f.panel->setVisible(true);
    lugar += 2;
  }
  // Focus is given after the boxes have been shown, and the size is tested first because the
  // detailed report passes an empty list, which has no first element.
  if (filtros.size() > 0) filtros.begin()->caja->setFocus();
}

// Hides labels and boxes but leaves their text as it is. A new filter has to be added to this
// list, or it would stay on screen under every other breakdown.
void CESTCADE::OculteFiltros() {
  for (QWidget* w : std::initializer_list<QWidget*>{
           lblcod_cta, pancod_cta, pancod_sub, lblnem_ins, pannem_ins, lblnem_emi, pannem_emi, lbldias_des,
           pandias_des, lbldias_has, pandias_has, lblnem_cus, pannem_cus, lblsub_cus, pansub_cus, lbllug, pannem_lug})
    w->setVisible(false);
}

void CESTCADE::ConecteTeclas() {
  ControlesOrden::ConecteTeclas({txtnem_dep, txtnem_suc, txtmes_corte, txtano_corte, cmb_Moneda, txtnem_cus,
                                 txtsub_cus, txtcod_cta, txtnem_emi, txtnem_ins, txtdias_des, txtdias_has},
                                {txtnem_dep, txtnem_suc, txtmes_corte, txtano_corte, txtnem_cus, txtsub_cus,
                                 txtcod_cta, txtnem_emi, txtnem_ins, txtdias_des, txtdias_has});
  for (QLineEdit* c : {txtnem_dep, txtnem_suc})
    plataforma::InstaleFiltroTeclas(c, [](int& tecla) { ModUtil::FiltreTeclaCodigo(tecla); });
  for (QLineEdit* c : {txtmes_corte, txtano_corte}) {
    const bool pita = c == txtano_corte;
    // Enter (13), Backspace (8), the slash and digits pass; another key is set to 0, which drops
    // it. The year box also beeps, and the month box stays silent.
    plataforma::InstaleFiltroTeclas(c, [pita](int& tecla) {
      if (tecla == 13 || tecla == 8 || tecla == '/' || cestcade_cpp::EsDigito(tecla)) return;
      tecla = 0;
      if (pita) plataforma::Beep();
    });
  }
  for (QLineEdit* c : {txtdias_des, txtdias_has})
    plataforma::InstaleFiltroTeclas(c, [](int& tecla) {
      if (tecla != 13 && !cestcade_cpp::EsDigito(tecla)) tecla = 0;
    });
  // Links a box to one that depends on it: any change in the first empties the second, so a
  // branch, subaccount, subcustodia, year or upper day limit cannot outlive the value it was
  // entered for. A caller that sets both must set the first one first.
  const auto vacie = [](QLineEdit* origen, QLineEdit* destino) {
    QObject::connect(origen, &QLineEdit::textChanged, destino, &QLineEdit::clear);
  };
  vacie(txtnem_dep, txtnem_suc), vacie(txtcod_cta, txtcod_sub), vacie(txtnem_cus, txtsub_cus);
  vacie(txtmes_corte, txtano_corte), vacie(txtdias_des, txtdias_has);
}

void CESTCADE::ConecteValidaciones() {
  plataforma::InstaleSalidaValidada(txtnem_dep, [this] { return SalgaDepositante(); });
  plataforma::InstaleSalidaValidada(txtnem_suc, [this] { return SalgaSucursal(); });
  plataforma::InstaleSalidaValidada(txtmes_corte, [this] { return SalgaMes(); });
  plataforma::InstaleSalidaValidada(txtano_corte, [this] { return SalgaAno(); });
  // Both custody boxes share one check; the flag says whether the subcustodia takes part in the
  // query.
  plataforma::InstaleSalidaValidada(txtnem_cus, [this] { return SalgaCustodia(txtnem_cus, false); });
  plataforma::InstaleSalidaValidada(txtsub_cus, [this] { return SalgaCustodia(txtsub_cus, true); });
  plataforma::InstaleSalidaValidada(txtcod_cta, [this] { return SalgaCuenta(); });
  // Issuer and instrument use the plain exit: an unknown code is erased, but the focus is free to
  // move on.
  plataforma::InstaleSalida(txtnem_emi, [this] { SalgaCodigo(txtnem_emi, "CEMISORE", "nom_emi", "nem_emi", "emisor"); });
  plataforma::InstaleSalida(txtnem_ins,
                            [this] { SalgaCodigo(txtnem_ins, "CEINSTRU", "nom_ins", "nem_ins", "instrumento"); });
  plataforma::InstaleSalidaValidada(txtdias_des, [this] { return SalgaDiasDesde(); });
  plataforma::InstaleSalidaValidada(txtdias_has, [this] { return SalgaDiasHasta(); });
}

void CESTCADE::ConecteAyudas() {
  lblnem_ins->alClic = [this] {
    if (!ComunConsultas::Escoja<CEHLPINS>(this, gInstrumentoAyuda)) return;
    txtnem_ins->setText(gInstrumentoAyuda);
    // Setting the text from code does not make the box lose focus, so its exit check is called
    // here directly.
    SalgaCodigo(txtnem_ins, "CEINSTRU", "nom_ins", "nem_ins", "instrumento");
  };
  lblnem_emi->alClic = [this] {
    if (!ComunConsultas::Escoja<CEHLPEMI>(this, gEmisorAyuda)) return;
    txtnem_emi->setText(gEmisorAyuda);
    SalgaCodigo(txtnem_emi, "CEMISORE", "nom_emi", "nem_emi", "emisor");
  };
  lbllug->alClic = [this] {
    // Cleared before the list opens, so leaving it without a choice ends with no place. Issuer and
    // instrument keep their former code in that case.
    txtnem_lug->clear();
    if (ComunConsultas::Escoja<CEHLPLUG>(this, gLugarAyuda)) txtnem_lug->setText(gLugarAyuda);
  };
  lblnem_cus->alClic = [this] {
    if (!cehlpcus::Escoja(this)) return;
    // Custody goes in first: its change empties the subcustodia, which is then written on the next
    // line. In the opposite order the subcustodia would be lost.
    txtnem_cus->setText(gCustodiaAyuda[0]);
    txtsub_cus->setText(gCustodiaAyuda[2]);
  };
  lblcod_cta->alClic = [this] {
    // Accounts are looked up within a depositant and branch, so without both the click does
    // nothing.
    if (txtnem_dep->text().trimmed().isEmpty() || txtnem_suc->text().trimmed().isEmpty()) return;
    ConVal::EscojaCuentaDepositante(*txtnem_dep, *txtnem_suc, *txtcod_cta, false, true);
    // With the focus in the account box, leaving it runs SalgaCuenta, which pads the code and
    // finds the subaccount.
    txtcod_cta->setFocus();
  };
}

bool CESTCADE::Cargue() {
  ModUtil::EjecuteSql(QStringLiteral("exec marbo..sp_CUST_fecha_hora 112"));
  // If no row comes, both globals keep the values they had.
  if (Funciones_Varias::HayFila()) {
    gFechaServidor = cestcade_cpp::Columna(1).trimmed();
    gHoraServidor = cestcade_cpp::Columna(2).trimmed();
  }
  ModUtil::CanceleResultados();
  // Zero items means that no report could pass the currency test in Corra, so the screen closes
  // itself. The close is queued, and false reaches the caller first.
  if (ComunConsultas::LleneMonedas(*cmb_Moneda) == 0) {
    plataforma::MsgBox(QStringLiteral("No hay Tipos de Monedas Incluidas, favor verifique !!!"), plataforma::vbExclamation,
                       gNombreEmpresa);
    Cierre();
    return false;
  }
  cmb_Moneda->setCurrentIndex(0);
  cmb_Moneda->setEditText(cmb_Moneda->itemText(0));
  OculteFiltros();
  return true;
}

void CESTCADE::Form_Activate() {
  if (llamador_.Participante()) {
    // The depositant is written before the branch, because a change in it empties the branch box.
    txtnem_dep->setText(llamador_.empresa);
    txtnem_suc->setText(llamador_.sucursal);
    return;
  }
  if (llamador_.Bolsa()) {
    lblnem_dep->setEnabled(true);
    txtnem_dep->setEnabled(true);
    txtnem_suc->setEnabled(true);
    txtnem_dep->setFocus();
    return;
  }
  plataforma::Beep();
  plataforma::MsgBox(QStringLiteral("Problemas obteniendo parámetro nemotécnico depositante"), plataforma::vbQuestion,
                     gNombreEmpresa);
  Cierre();
}

// An empty box passes without a query. For a known depositant the branch of the first row found is
// proposed in the next box, where the exchange can replace it; an unknown one returns false and
// its code stays in the box for correction.
bool CESTCADE::SalgaDepositante() {
  const QString codigo = txtnem_dep->text();
  if (codigo.isEmpty()) return true;
  QString sucursal;
  if (!cestcade_cpp::Consulte(QStringLiteral("select nem_suc from marbo..CEDEPOSI where nem_dep = ") +
                                  cestcade_cpp::Literal(codigo),
                              &sucursal)) {
    plataforma::MsgBox(QStringLiteral(" El depositante : ") + codigo + QStringLiteral(" digitado, NO Existe "));
    return false;
  }
  txtnem_suc->setText(CERUTINA::AjusteIzquierda(sucursal, 5));
  return true;
}

// Depositant and branch stand or fall together: if either is blank the other is emptied too. When
// both are present, one row must hold the pair, so a branch that exists only under another
// depositant is refused.
bool CESTCADE::SalgaSucursal() {
  if (txtnem_suc->text().isEmpty()) {
    txtnem_dep->clear();
    return true;
  }
  if (txtnem_dep->text().isEmpty()) {
    txtnem_suc->clear();
    return true;
  }
  if (cestcade_cpp::Consulte(QStringLiteral("select nem_dep from marbo..CEDEPOSI where nem_suc = ") +
                             cestcade_cpp::Literal(txtnem_suc->text()) + QStringLiteral(" and nem_dep = ") +
                             cestcade_cpp::Literal(txtnem_dep->text())))
    return true;
  plataforma::MsgBox(QStringLiteral(" La sucursal : ") + txtnem_suc->text() +
                     QStringLiteral(" digitada, NO Existe para ese depositante "));
  return false;
}

bool CESTCADE::SalgaMes() {
  const QString texto = txtmes_corte->text();
  if (texto.isEmpty()) return true;
  // toInt gives 0 for text such as 1/, so the lower limit of 1 refuses it as well.
  const int mes = texto.toInt();
  const bool bien = cestcade_cpp::EsNumero(texto) && mes >= 1 && mes <= 12;
  if (!bien)
    cestcade_cpp::Avise("El número digitado no es valido para hacer mención a un mes, favor corrija");
  // Two places are needed because SalgaAno joins the pieces into ddmmyyyy: with 03 and 2024 it
  // builds 01032024, while a bare 3 would leave it one character short. Turning 3 into 03 also
  // empties the year, which is typed after the month.
  txtmes_corte->setText(ModUtil::FormateeConMascara(texto, QStringLiteral("00")));
  return bien;
}

bool CESTCADE::SalgaAno() {
  // Nothing can be judged until both parts are present; Corra is what insists on having them.
  if (txtmes_corte->text().isEmpty() || txtano_corte->text().isEmpty()) return true;
  QString fecha = QStringLiteral("01") + txtmes_corte->text() + txtano_corte->text();
  if (!CERUTINA::ValideFechaTexto(fecha)) return false;
  // Characters 7 to 10 are the year in a form such as 01/03/2024, so this counts on
  // ValideFechaTexto having rewritten the joined text in place with its separators.
  txtano_corte->setText(fecha.mid(6, 4));
  return true;
}

// For the custody box it looks for any row of that custody and fills in the subcustodia of the
// first. For the subcustodia box the query also asks for the subcustodia, so the pair must exist.
bool CESTCADE::SalgaCustodia(QLineEdit* caja, bool sub) {
  if (caja->text().trimmed().isEmpty()) return true;
  QString sql = QStringLiteral("select sub_cus from marbo..CECUSTOD where nem_cus = ") +
                cestcade_cpp::Literal(txtnem_cus->text());
  if (sub) sql += QStringLiteral(" and sub_cus = ") + cestcade_cpp::Literal(txtsub_cus->text());
  QString subcustodia;
  if (!cestcade_cpp::Consulte(sql, &subcustodia)) {
    cestcade_cpp::Avise(sub ? "No existe sub-custodia" : "No existe custodia");
    // Only the box being checked is emptied by this line; when it is the custody, its change
    // signal empties the subcustodia too.
    caja->clear();
    return false;
  }
  if (!sub) txtsub_cus->setText(subcustodia.trimmed());
  return true;
}

bool CESTCADE::SalgaCuenta() {
  if (txtcod_cta->text().trimmed().isEmpty()) return true;
  // Padded before the query, which compares only the first three characters: 1234 becomes 001234
  // and is searched as 001, whereas unpadded it would be searched as 123.
  txtcod_cta->setText(ModUtil::FormateeConMascara(txtcod_cta->text(), QStringLiteral("000000")));
  // A participant's account is looked up under the company and branch of its session, the
  // exchange's under those in the boxes. While the exchange has either box blank there is nothing
  // to search in, and the account passes unchecked.
  QString depositante = llamador_.empresa, sucursal = llamador_.sucursal;
  if (llamador_.Bolsa()) {
    depositante = txtnem_dep->text(), sucursal = txtnem_suc->text();
    if (depositante.trimmed().isEmpty() || sucursal.trimmed().isEmpty()) return true;
  }
  QString subcuenta;
  if (!cestcade_cpp::Consulte(QStringLiteral("select cod_sub from marbo..CECUENTA where nem_dep = ") +
                                  cestcade_cpp::Literal(depositante) + QStringLiteral(" and nem_suc = ") +
                                  cestcade_cpp::Literal(sucursal) + QStringLiteral(" and cod_cta = ") +
                                  cestcade_cpp::Literal(txtcod_cta->text().left(3)),
                              &subcuenta)) {
    cestcade_cpp::Avise("No existe cuenta del depositante");
    txtcod_cta->clear();
    return false;
  }
  // Written last, since padding the account above may have changed its text and so emptied this
  // box.
  txtcod_sub->setText(subcuenta.trimmed());
  return true;
}

// One check for any table with a single key. Table and column names are fixed text from the
// callers and go in unquoted; the typed code is added as a quoted literal. Only the presence of a
// row counts, and the column's value is not used.
void CESTCADE::SalgaCodigo(QLineEdit* caja, const char* tabla, const char* columna, const char* llave,
                           const char* nombre) {
  const QString codigo = caja->text();
  if (codigo.isEmpty()) return;
  if (cestcade_cpp::Consulte(QStringLiteral("select %1 from marbo..%2 where %3 = ")
                                 .arg(QLatin1String(columna), QLatin1String(tabla), QLatin1String(llave)) +
                             cestcade_cpp::Literal(codigo)))
    return;
  plataforma::MsgBox(QStringLiteral(" El %1 : ").arg(QLatin1String(nombre)) + codigo + QStringLiteral(" digitado, NO Existe"));
  caja->clear();
}

bool CESTCADE::SalgaDiasDesde() {
  if (txtdias_des->text().isEmpty() || cestcade_cpp::EsNumero(txtdias_des->text())) return true;
  cestcade_cpp::Avise("Formato inválido. En este campo solo se pueden digitar números");
  // Emptying the lower limit also empties the upper one through their link.
  txtdias_des->clear();
  return false;
}

// The tests run in a fixed order: lower limit present, upper limit numeric, then the comparison.
// The comparison dereferences both optionals, so it depends on the test before it and on
// SalgaDiasDesde having cleared a lower limit that is not a number.
bool CESTCADE::SalgaDiasHasta() {
  if (txtdias_has->text().isEmpty()) return true;
  const char* error = nullptr;
  QLineEdit* foco = txtdias_has;
  if (txtdias_des->text().isEmpty()) {
    error = "Debe digitar primero el número de días desde, favor verifique";
    foco = txtdias_des;
  } else if (!cestcade_cpp::EsNumero(txtdias_has->text())) {
    // The comparison that follows is between numbers and not text: 30 to 5 is refused, though as
    // text 30 would sort before 5. Equal limits are accepted.
    error = "Formato inválido. En este campo solo se pueden digitar números";
  } else if (*ModUtil::LeaNumero(txtdias_des->text()) > *ModUtil::LeaNumero(txtdias_has->text())) {
    error = "El número de días hasta es menor que el número de días desde, favor verifique";
  }
  if (!error) return true;
  cestcade_cpp::Avise(error);
  txtdias_has->clear();
  // When the lower limit is the one missing, the focus is sent there and true is returned, because
  // false would hold it in this box.
  if (foco != txtdias_has) {
    foco->setFocus();
    return true;
  }
  return false;
}

CorridasEstructura::Parametros CESTCADE::Parametros(const QString& destino) const {
  using D = CorridasEstructura::Desglose;
  CorridasEstructura::Parametros p;
  p.destino = destino;
  p.depositante = txtnem_dep->text();
  p.sucursal = txtnem_suc->text();
  p.mes = txtmes_corte->text();
  p.ano = txtano_corte->text();
  // Empty when no item is selected; monedaTexto still carries whatever the box shows.
  p.monedaItem = cmb_Moneda->currentIndex() >= 0 ? cmb_Moneda->itemText(cmb_Moneda->currentIndex()) : QString();
  p.monedaTexto = cmb_Moneda->currentText();
  p.llamador = llamador_;
  // Ties each button to its breakdown and to the boxes that feed the two filters; a null box gives
  // an empty filter.
  const struct {
    QRadioButton* opcion;
    D desglose;
    QLineEdit *f1, *f2;
  } opciones[] = {{optodo, D::Detallado, nullptr, nullptr},
                  {opcustodia, D::Custodia, txtnem_cus, txtsub_cus},
                  {opcuenta, D::Cuenta, txtcod_cta, txtcod_sub},
                  {opemisor, D::Emisor, txtnem_emi, nullptr},
                  {opdiasven, D::Dias, txtdias_des, txtdias_has},
                  {opinstrumento, D::Instrumento, txtnem_ins, nullptr}};
  // The place breakdown is not in the table: it is the value that stands when none of the six
  // buttons listed there is checked, with its single filter and an empty second one.
  p.desglose = D::Lugar;
  p.filtro1 = txtnem_lug->text();
  for (const auto& o : opciones) {
    if (!o.opcion->isChecked()) continue;
    p.desglose = o.desglose;
    p.filtro1 = o.f1 ? o.f1->text() : QString();
    p.filtro2 = o.f2 ? o.f2->text() : QString();
    break;
  }
  return p;
}

void CESTCADE::Corra(const QString& destino) {
  // Only presence is tested here; the form and range of month and year are the business of
  // SalgaMes and SalgaAno when the focus leaves those boxes.
  if (txtmes_corte->text().isEmpty() || txtano_corte->text().isEmpty()) {
    cestcade_cpp::Avise("No ha digitado la fecha con la que requiere el corte, Favor verifique!!!");
    return;
  }
  if (cmb_Moneda->currentText().isEmpty()) {
    cestcade_cpp::Avise("Debe Seleccionar el tipo de Moneda !!!", plataforma::vbExclamation);
    return;
  }
  corridas_.Corra(Parametros(destino));
}

void CESTCADE::CmdReiniciar_Click() {
  // A participant keeps its depositant and branch, which come from its session. The focus at the
  // end follows the same rule: depositant for the exchange, month for a participant.
  if (llamador_.Bolsa() && !llamador_.Participante()) {
    txtnem_dep->clear();
    txtnem_suc->clear();
  }
  txtmes_corte->clear();
  txtano_corte->clear();
  cmb_Moneda->setEditText(cmb_Moneda->itemText(0));
  OculteFiltros();
  // Selecting the detailed report runs ElijaDesglose only if another breakdown was chosen, since
  // an already checked button emits nothing. The hiding is therefore also done directly on the
  // line before.
  optodo->setChecked(true);
  (llamador_.Bolsa() && !llamador_.Participante() ? txtnem_dep : txtmes_corte)->setFocus();
}

// Queued, so the widget closes, and is then deleted, after the method that asked for it has
// returned to the event loop.
void CESTCADE::Cierre() { QMetaObject::invokeMethod(this, &QWidget::close, Qt::QueuedConnection); }
