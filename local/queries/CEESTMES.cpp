/*
 * Gathers the filters of a custody position report, checks them and hands them to
 * CorridaEstadoMensual for the printer, the screen or a file. Form_Activate sets who may choose
 * what: a participant is locked to its login company and branch, while the exchange picks a
 * depositant and one of its branches. Codes are looked up when their field is left or picked from
 * a help list, and a change of depositant drops the filters that hung on the old one. Cargue fills
 * the currency list and the server date, so it has to succeed before a run. Corra then validates,
 * copies the screen into a Parametros value and starts the run.
 */
#include "local/queries/CEESTMES.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

#include "foundation/CERUTINA.h"
#include "foundation/CERUTINA_Servicios.h"
#include "foundation/ConVal.h"
#include "foundation/Funciones_Varias.h"
#include "foundation/Funciones_Varias_Textos.h"
#include "foundation/ModUtil_Controles.h"
#include "foundation/ModUtil_Literales.h"
#include "foundation/ModUtil_Parametros.h"
#include "foundation/ModUtil_PrimeraFila.h"
#include "foundation/ModUtil_Sesion.h"
#include "foundation/ModUtil_Teclas.h"
#include "foundation/ObjetoGeneral.h"
#include "local/capture/ControlesCaptura.h"
#include "local/movements/ControlesOrden.h"
#include "local/queries/PeriodoHistorico.h"
#include "picklists/CEHLPINS.h"
#include "picklists/CEHLPLUG.h"
#include "picklists/ConVal_Escoja.h"
#include "picklists/EtiquetaClic.h"
#include "picklists/GlobalesListas.h"
#include "picklists/cehlpcus.h"
#include "platform/ui/Activacion.h"
#include "platform/ui/Controles.h"
#include "platform/ui/EventosFoco.h"
#include "platform/ui/FiltroTeclas.h"
#include "platform/ui/Mensajes.h"
#include "shell/CEACCESS.h"
#include "shell/GlobalesConsola.h"

namespace ceestmes_cpp {

QString Literal(const QString& texto) { return ModUtil::EncierreEnComillas(texto); }
void Avise(const QString& texto, int icono = plataforma::vbExclamation) {
  plataforma::MsgBox(texto, icono, gNombreEmpresa);
}
// The first row's first `columnas` columns; empty when no row came.
QStringList PrimeraFila(const QString& sql, int columnas) {
  // A missing row becomes an empty list, so callers must test isEmpty() before they index a
  // column.
  return ModUtil::LeaPrimeraFila(sql, columnas).value_or(QStringList());
}
}  // namespace ceestmes_cpp

CEESTMES::CEESTMES(QWidget* padre) : QWidget(padre) {
  setObjectName(QStringLiteral("CEESTMES"));
  setWindowTitle(QStringLiteral("Reporte de Posiciones en Custodia"));
  // The widget deletes itself on closing; Cierre therefore queues the close instead of doing it in
  // the middle of a method.
  setAttribute(Qt::WA_DeleteOnClose);
  llamador_ = ComunConsultas::LeaLlamador();
  ConstruyaControles();
  ConecteEventos();
  ConecteAyudas();
  plataforma::InstaleActivacion(this, [this] { Form_Activate(); });
}

// Defined here because deleting through the unique_ptr periodo_ needs the complete
// PeriodoHistorico type.
CEESTMES::~CEESTMES() = default;

void CEESTMES::ConstruyaControles() {
  using ControlesCaptura::Caja;
  using ControlesCaptura::Rotulo;
  auto* columna = new QVBoxLayout(this);
  auto* arriba = new QHBoxLayout;
  Frame2 = ControlesCaptura::Marco(this, "Frame2", "Cortes por cuenta");
  Optno = ControlesCaptura::Opcion(Frame2, "Optno", "No Requiere", true);
  Optsi = ControlesCaptura::Opcion(Frame2, "Optsi", "Requiere");
  pnlEmisionesNoSerializadas = ControlesCaptura::Marco(this, "pnlEmisionesNoSerializadas", "");
  chkEmisionesNoSerializadas = new QCheckBox(QStringLiteral("Emisiones no serializadas"), pnlEmisionesNoSerializadas);
  chkEmisionesNoSerializadas->setObjectName(QStringLiteral("chkEmisionesNoSerializadas"));
  chkEmisionesNoSerializadas->setChecked(true);
  pnlEmisionesNoSerializadas->layout()->addWidget(chkEmisionesNoSerializadas);
  PeriodoHistorico::Ajustes ajustes{"Mes (mm)", "Año (aaaa)", false, true, false};
  ajustes.marco = "Tipo de Reporte";
  ajustes.opcionHoy = "Corte a la fecha";
  ajustes.opcionHistorico = "Corte meses anteriores";
  ajustes.etiquetaFecha = "Fecha :";
  // This object builds its own controls, among them the frame placed in the layout below. It must
  // exist before ConecteEventos hangs a callback on it.
  periodo_ = std::make_unique<PeriodoHistorico>(this, ajustes);
  arriba->addWidget(Frame2);
  arriba->addWidget(pnlEmisionesNoSerializadas);
  columna->addLayout(arriba);
  columna->addWidget(periodo_->frmtipoconsulta);

  auto* g = new QGridLayout;
  const auto par = [&](int fila, QWidget* etiqueta, QLineEdit* codigo, QLineEdit* nombre) {
    g->addWidget(etiqueta, fila, 0);
    g->addWidget(codigo, fila, 1);
    if (nombre) g->addWidget(nombre, fila, 2);
    // Names are shown, not typed: they are filled from the lookup of the code beside them.
    if (nombre) nombre->setReadOnly(true);
  };
  lblProcesoEspe = Rotulo<EtiquetaClic>(this, "lblProcesoEspe", "Depositante");
  lblsucursal = Rotulo(this, "lblsucursal", "Sucursal");
  Panel3D8 = Rotulo<EtiquetaClic>(this, "Panel3D8", "Custodia");
  Label3 = Rotulo(this, "Label3", "Sub_Custodia");
  Panel3D9 = Rotulo<EtiquetaClic>(this, "Panel3D9", "Cuenta");
  lblnem_emi = Rotulo<EtiquetaClic>(this, "lblnem_emi", "Emisor");
  lblnem_ins = Rotulo<EtiquetaClic>(this, "lblnem_ins", "Instrumento");
  lblmoneda = Rotulo(this, "lblmoneda", "Moneda");
  lblnem_lug = Rotulo<EtiquetaClic>(this, "lblnem_lug", "Lugar de Custodia");
  txtDepositante = Caja(this, "txtDepositante", 5);
  txtnom_Depositante = Caja(this, "txtnom_Depositante", 0);
  txtSucursal = Caja(this, "txtSucursal", 5);
  cmbSucursal = new QComboBox(this);
  cmbSucursal->setObjectName(QStringLiteral("cmbSucursal"));
  cmbSucursal->setEditable(true);
  // txtSucursal becomes the combo's own edit line, so both always hold the same text: clearing the
  // combo or changing its index also changes txtSucursal. The rest of the class reads the branch
  // from txtSucursal alone.
  cmbSucursal->setLineEdit(txtSucursal);
  cmbSucursal->setInsertPolicy(QComboBox::NoInsert);
  // With the line read-only, a branch can only come from the list, which CargueSucursales fills
  // and enables.
  txtSucursal->setReadOnly(true);
  cmbSucursal->setEnabled(false);
  txtnom_suc = Caja(this, "txtnom_suc", 0);
  // Despite the prefix, these two are plain text boxes; they are read-only because EscojaCustodia
  // fills them.
  cmb_Custodia = Caja(this, "cmb_Custodia", 0);
  Cmb_Subcustodia = Caja(this, "Cmb_Subcustodia", 0);
  cmb_Custodia->setReadOnly(true);
  Cmb_Subcustodia->setReadOnly(true);
  txCliente = Caja(this, "txCliente", 6);
  txCliente->setToolTip(QStringLiteral("Código del custodio"));
  txNombreCliente = Caja(this, "txNombreCliente", 0);
  txNombreCliente->setToolTip(QStringLiteral("Nombre del custodio"));
  txtnem_emi = Caja(this, "txtnem_emi", 5);
  txtnom_emi = Caja(this, "txtnom_emi", 30);
  txtnem_ins = Caja(this, "txtnem_ins", 5);
  txtnom_ins = Caja(this, "txtnom_ins", 30);
  txtnem_lug = Caja(this, "txtnem_lug", 5);
  txtnom_lug = Caja(this, "txtnom_lug", 30);
  cmb_Moneda = new QComboBox(this);
  cmb_Moneda->setObjectName(QStringLiteral("cmb_Moneda"));
  par(0, lblProcesoEspe, txtDepositante, txtnom_Depositante);
  g->addWidget(lblsucursal, 1, 0), g->addWidget(cmbSucursal, 1, 1), g->addWidget(txtnom_suc, 1, 2);
  txtnom_suc->setReadOnly(true);
  g->addWidget(Panel3D8, 2, 0), g->addWidget(cmb_Custodia, 2, 1, 1, 2);
  g->addWidget(Label3, 3, 0), g->addWidget(Cmb_Subcustodia, 3, 1, 1, 2);
  par(4, Panel3D9, txCliente, txNombreCliente);
  par(5, lblnem_emi, txtnem_emi, txtnom_emi);
  par(6, lblnem_ins, txtnem_ins, txtnom_ins);
  g->addWidget(lblmoneda, 7, 0), g->addWidget(cmb_Moneda, 7, 1, 1, 2);
  par(8, lblnem_lug, txtnem_lug, txtnom_lug);
  g->setColumnStretch(2, 1);
  columna->addLayout(g);

  auto* fila = new QHBoxLayout;
  CmdImprimir = ControlesCaptura::Boton(this, "CmdImprimir", "imprimir", "Imprimir");
  Cmdvisualizar = ControlesCaptura::Boton(this, "Cmdvisualizar", "visualizar", "Visualizar");
  Cmdascii = ControlesCaptura::Boton(this, "Cmdascii", "ascii", "Generar ASCII");
  CmdReiniciar = ControlesCaptura::Boton(this, "CmdReiniciar", "limpiar", "Limpiar");
  CmdSalir = ControlesCaptura::Boton(this, "CmdSalir", "salir", "Salir");
  for (QPushButton* b : {CmdImprimir, Cmdvisualizar, Cmdascii, CmdReiniciar, CmdSalir}) fila->addWidget(b);
  // The filler takes the rest of the row, as the buttons leave it.
  cmdrelleno = plataforma::CreeRelleno(this, "cmdrelleno");
  cmdrelleno->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
  fila->addWidget(cmdrelleno, 1);
  columna->addLayout(fila);
}

void CEESTMES::ConecteEventos() {
  ControlesOrden::ConecteTeclas({txtDepositante, txtnem_emi, txtnem_ins, txtnem_lug, txCliente},
                                {txtDepositante, txtnem_emi, txtnem_ins, txtnem_lug, txCliente});
  for (QLineEdit* c : {txtDepositante, txtnem_emi, txtnem_lug})
    plataforma::InstaleFiltroTeclas(c, [](int& tecla) { ModUtil::FiltreTeclaCodigo(tecla); });
  // Each key reaching this filter is replaced by 0 and answered with a beep, so that typing does
  // not change the currency.
  plataforma::InstaleFiltroTeclas(cmb_Moneda, [](int& tecla) {
    tecla = 0;
    plataforma::Beep();
  });
  plataforma::InstaleEntrada(txtDepositante, [this] { EntreDepositante(); });
  connect(txtDepositante, &QLineEdit::textChanged, this, [this] {
    // While the depositant's help list is writing its choice, this handler must keep still: the
    // list also fills txtSucursal, and the clearing below could wipe the branch just picked.
    // ConecteAyudas does the needed clearing itself afterwards.
    if (eligiendo_) return;
    cmbSucursal->clear();
    cmbSucursal->setEnabled(false);
    txtSucursal->clear();
    txtnom_suc->clear();
    txtnom_Depositante->clear();
    LimpieFiltros();
  });
  // A name belongs to the code it was looked up for, so any edit of the code removes it until the
  // next lookup.
  connect(txtnem_emi, &QLineEdit::textChanged, txtnom_emi, &QLineEdit::clear);
  connect(txtnem_lug, &QLineEdit::textChanged, txtnom_lug, &QLineEdit::clear);
  connect(txtnem_ins, &QLineEdit::textChanged, this, [this] {
    txtnom_ins->clear();
    // A valid instrument locks the currency to its own; editing the code frees the combo again and
    // returns it to the first entry.
    cmb_Moneda->setEnabled(true);
    cmb_Moneda->setCurrentIndex(0);
  });
  plataforma::InstaleSalida(txtDepositante, [this] {
    if (!txtDepositante->text().isEmpty()) MuestreDepositante();
  });
  // activated fires only for a choice made by the user, so the setCurrentIndex inside
  // ElijaSucursal does not call back into this handler.
  connect(cmbSucursal, &QComboBox::activated, this, [this](int i) { ElijaSucursal(i); });
  plataforma::InstaleSalida(txtnem_emi, [this] { SalgaEmisor(); });
  plataforma::InstaleSalida(txtnem_ins, [this] { SalgaInstrumento(); });
  plataforma::InstaleSalida(txtnem_lug, [this] { SalgaLugar(); });
  plataforma::InstaleSalida(txCliente, [this] { SalgaCuenta(); });
  periodo_->alFaltar = [this] { LimpieFiltros(); };
  // The three buttons differ only in this word, which Corra compares and passes on as the
  // destination.
  connect(CmdImprimir, &QPushButton::clicked, this, [this] { Corra(QStringLiteral("IMPRESORA")); });
  connect(Cmdvisualizar, &QPushButton::clicked, this, [this] { Corra(QStringLiteral("PANTALLA")); });
  connect(Cmdascii, &QPushButton::clicked, this, [this] { Corra(QStringLiteral("ARCHIVO")); });
  connect(CmdReiniciar, &QPushButton::clicked, this, [this] { CmdReiniciar_Click(); });
  connect(CmdSalir, &QPushButton::clicked, this, [this] { Cierre(); });
}

void CEESTMES::ConecteAyudas() {
  lblProcesoEspe->alDobleClic = [this] {
    // The old code is kept for comparison, since the textChanged handler is muted during the pick.
    // Choosing the same depositant again keeps the custody, issuer, instrument and currency
    // filters.
    const QString antes = txtDepositante->text();
    eligiendo_ = true;
    ConVal::EscojaDepositante(*txtDepositante, *txtSucursal, false);
    eligiendo_ = false;
    if (txtDepositante->text() != antes) {
      txtnom_Depositante->clear();
      LimpieFiltros();
    }
    // The branch is passed as a copy of the text, because MuestreDepositante empties txtSucursal
    // before it loads the branches.
    if (!txtDepositante->text().isEmpty()) MuestreDepositante(txtSucursal->text().trimmed());
  };
  Panel3D9->alDobleClic = [this] { EscojaCuenta(); };
  Panel3D8->alDobleClic = [this] { EscojaCustodia(); };
  lblnem_emi->alDobleClic = [this] {
    txtnem_emi->clear();
    txtnom_emi->clear();
    ConVal::EscojaEmisorLocal(*txtnem_emi);
    if (!txtnem_emi->text().isEmpty()) SalgaEmisor();
  };
  lblnem_ins->alDobleClic = [this] {
    // The field is emptied before the list opens, so leaving the list without a choice removes the
    // filter.
    txtnem_ins->clear();
    txtnom_ins->clear();
    if (!ComunConsultas::Escoja<CEHLPINS>(this, gInstrumentoAyuda)) return;
    // This assignment fires textChanged, which clears the name and frees the currency;
    // SalgaInstrumento must come after it to fill the name and lock the currency.
    txtnem_ins->setText(gInstrumentoAyuda);
    SalgaInstrumento();
  };
  // This label answers to a single click, the others here to a double click.
  lblnem_lug->alClic = [this] {
    txtnem_lug->clear();
    txtnom_lug->clear();
    if (!ComunConsultas::Escoja<CEHLPLUG>(this, gLugarAyuda)) return;
    txtnem_lug->setText(gLugarAyuda);
    SalgaLugar();
  };
}

// ---- Load and activation -------------------------------------------------------------------

bool CEESTMES::Cargue() {
  if (ComunConsultas::LleneMonedas(*cmb_Moneda) == 0) {
    ceestmes_cpp::Avise(QStringLiteral("No hay Tipos de Monedas Incluidas, favor verifique !!!"));
    // Cierre only queues the closing, so the object is still alive when the caller receives false.
    Cierre();
    return false;
  }
  cmb_Moneda->setCurrentIndex(0);
  LeaFechaServidor();
  return true;
}

void CEESTMES::LeaFechaServidor() {
  // Both texts come from the server's clock, not the workstation's: style 103 gives dd/mm/yyyy and
  // style 9 the month name, day, year and a 12-hour time with milliseconds and AM or PM.
  const QStringList fila = ceestmes_cpp::PrimeraFila(
      QStringLiteral("select convert(char(10),getdate(),103), convert(char(26),getdate(),9)"), 2);
  // Without a row the two globals keep their earlier values.
  if (fila.isEmpty()) return;
  const QString& fecha = fila[0];
  const QString& hora = fila[1];
  // Reordered to yyyymmdd: "05/03/2024" gives "20240305".
  gFechaServidor = fecha.mid(6, 4) + fecha.mid(3, 2) + fecha.mid(0, 2);
  // Cut by fixed position, skipping the colons and the milliseconds: "Mar  5 2024  2:07:09:123PM"
  // gives " 20709PM", where an hour of one digit keeps its leading space.
  gHoraServidor = hora.mid(12, 2) + hora.mid(15, 2) + hora.mid(18, 2) + hora.mid(24, 2);
}

void CEESTMES::Form_Activate() {
  // Only -1 lets the screen go on; any other answer closes it. PuedeCorrer asks again before each
  // run.
  if (CEACCESS::VerifiqueHorario(QStringLiteral("CEESTMES"), llamador_.empresa, llamador_.sucursal) != -1)
    return Cierre();
  if (!llamador_.participante) {
    // A caller that is neither participant nor exchange gets no screen at all.
    if (!llamador_.bolsa) return Cierre();
    for (QWidget* w : std::initializer_list<QWidget*>{txtDepositante, lblProcesoEspe, lblsucursal})
      w->setEnabled(true);
    return;
  }
  // The code goes in first: its textChanged handler wipes the branches and the name, and
  // CargueSucursales does nothing while the field is empty. The name is therefore set last.
  txtDepositante->setText(llamador_.empresa);
  for (QWidget* w : std::initializer_list<QWidget*>{txtDepositante, lblProcesoEspe, lblsucursal})
    w->setEnabled(false);
  CargueSucursales(llamador_.sucursal);
  const QStringList fila = ceestmes_cpp::PrimeraFila(
      QStringLiteral("select nom_dep from marbo..CEDEPOSI where nem_dep = ") + ceestmes_cpp::Literal(llamador_.empresa),
      1);
  if (fila.isEmpty()) return Cierre();
  txtnom_Depositante->setText(CERUTINA::AjusteIzquierda(fila[0], 25));
}

QString CEESTMES::Depositante() const {
  // For a participant the login company counts, whatever the field holds, so queries and reports
  // cannot leave its own data.
  return llamador_.participante ? llamador_.empresa : txtDepositante->text();
}

// A participant keeps its login branch; the exchange the branch its lookup chose, else the
// depositant's highest.
void CEESTMES::CargueSucursales(const QString& preferida) {
  if (txtDepositante->text().isEmpty() || !(llamador_.participante || llamador_.bolsa)) return;
  ModUtil::EjecuteSql(QStringLiteral("select nem_suc, nom_suc from marbo..CEDEPOSI where nem_dep = ") +
                      ceestmes_cpp::Literal(Depositante()) + QStringLiteral(" order by nem_suc"));
  // All rows are read and the result set is released before the combo is filled or a message waits
  // for the user.
  QList<QStringList> filas;
  while (Funciones_Varias::HayFila())
    filas.append({Funciones_Varias::DevuelvaColumna(1), Funciones_Varias::DevuelvaColumna(2)});
  ModUtil::CanceleResultados();
  if (filas.isEmpty()) {
    plataforma::Beep();
    return ceestmes_cpp::Avise(QStringLiteral("No hay Sucursales para ese participante, Favor verifique!!!"));
  }
  // The rows come in ascending order of branch code, so the last index is the highest. With
  // branches 01, 02 and 05 the exchange starts at index 2 (05), and a preferred 02 moves it to 1.
  // A participant starts at -1: if its login branch is not among the rows, none is chosen and
  // PuedeCorrer refuses the run.
  int elegida = llamador_.participante ? -1 : static_cast<int>(filas.size()) - 1;
  // The combo must be empty here, because the loop uses count() as the index of the item about to
  // be added.
  cmbSucursal->clear();
  for (const QStringList& fila : filas) {
    if (!preferida.isEmpty() && fila[0].trimmed() == preferida.trimmed()) elegida = cmbSucursal->count();
    cmbSucursal->addItem(fila[0].trimmed(), fila[1]);
  }
  // Only the exchange may change the branch, and only when there is more than one to choose from.
  cmbSucursal->setEnabled(llamador_.bolsa && filas.size() > 1);
  ElijaSucursal(elegida);
}

void CEESTMES::ElijaSucursal(int indice) {
  // This already writes the item's text into txtSucursal, the combo's edit line, so the adjusted
  // text has to be set after it. An index of -1 means no branch.
  cmbSucursal->setCurrentIndex(indice);
  if (indice < 0) return txtSucursal->clear();
  txtSucursal->setText(CERUTINA::AjusteIzquierda(cmbSucursal->itemText(indice), 5));
  // CargueSucursales stored the branch name as the item's data, which saves a second query here.
  txtnom_suc->setText(CERUTINA::AjusteIzquierda(cmbSucursal->itemData(indice).toString(), 25));
}

void CEESTMES::MuestreDepositante(const QString& sucursalElegida) {
  const QString codigo = txtDepositante->text();
  const QStringList fila = ceestmes_cpp::PrimeraFila(
      QStringLiteral("select nom_dep from marbo..CEDEPOSI where nem_dep = ") + ceestmes_cpp::Literal(codigo), 1);
  if (fila.isEmpty()) {
    ceestmes_cpp::Avise(QStringLiteral(" No existe Depositante ") + codigo);
    // Clearing the code fires textChanged, which also takes away the names, the branches and the
    // filters.
    txtDepositante->clear();
    txtDepositante->setFocus();
    return;
  }
  txtnom_Depositante->setText(fila[0]);
  // Emptied before loading, so that a depositant without branches does not keep the earlier one's
  // branch on screen.
  txtSucursal->clear();
  txtnom_suc->clear();
  CargueSucursales(sucursalElegida);
}

void CEESTMES::EntreDepositante() {
  ModUtil::Sel(txtDepositante);
  // Entering the field drops the name, the branch and the filters even if the code is not edited;
  // leaving it with a code looks up the name and branch again, but the filters stay empty. With
  // name and branch both empty there is nothing to undo.
  if (txtnom_Depositante->text().isEmpty() && txtSucursal->text().isEmpty()) return;
  txtnom_Depositante->clear();
  txtSucursal->clear();
  txtnom_suc->clear();
  LimpieFiltros();
}

void CEESTMES::LimpieFiltros() {
  // The account and the place of custody are not touched here; CmdReiniciar_Click is what empties
  // them.
  for (QLineEdit* c : {cmb_Custodia, Cmb_Subcustodia, txtnem_ins, txtnom_ins, txtnem_emi, txtnom_emi}) c->clear();
  // Clearing an instrument already does this through textChanged, but the signal does not fire
  // when the field was empty, so the currency is reset here in any case.
  cmb_Moneda->setEnabled(true);
  cmb_Moneda->setCurrentIndex(0);
}

// ---- Name lookups --------------------------------------------------------------------------

void CEESTMES::SalgaEmisor() {
  const QString codigo = txtnem_emi->text();
  // An empty code is valid and means no issuer was given; the same holds for the place and the
  // instrument.
  if (codigo.isEmpty()) return;
  const QStringList fila = ceestmes_cpp::PrimeraFila(
      QStringLiteral("select nom_emi from marbo..CEMISORE where nem_emi = ") + ceestmes_cpp::Literal(codigo), 1);
  if (!fila.isEmpty()) return txtnom_emi->setText(fila[0]);
  ceestmes_cpp::Avise(QStringLiteral(" El emisor : ") + codigo + QStringLiteral(" digitado, NO existe "));
  // An unknown code is removed and the focus brought back, so the run does not receive an issuer
  // that failed its lookup.
  txtnem_emi->clear();
  txtnem_emi->setFocus();
}

void CEESTMES::SalgaLugar() {
  const QString codigo = txtnem_lug->text();
  // A code made only of blanks counts as empty and is not looked up.
  if (codigo.trimmed().isEmpty()) return;
  const QStringList fila = ceestmes_cpp::PrimeraFila(
      QStringLiteral("select nom_lug from marbo..CELUCUST where nem_lug = ") + ceestmes_cpp::Literal(codigo), 1);
  if (!fila.isEmpty()) return txtnom_lug->setText(fila[0]);
  ceestmes_cpp::Avise(QStringLiteral(" El Lugar de Custodia: ") + codigo + QStringLiteral(" digitado, NO existe "));
  txtnem_lug->clear();
  txtnem_lug->setFocus();
}

void CEESTMES::SalgaInstrumento() {
  const QString codigo = txtnem_ins->text();
  if (codigo.isEmpty()) return;
  const QStringList fila = ceestmes_cpp::PrimeraFila(
      QStringLiteral("select nom_ins, mon_ins from marbo..CEINSTRU where nem_ins = ") + ceestmes_cpp::Literal(codigo),
      2);
  if (!fila.isEmpty()) {
    txtnom_ins->setText(fila[0].trimmed());
    // The currency follows from the instrument, so it is selected and locked; otherwise the user
    // could ask for a pair that cannot match. Editing the instrument unlocks it.
    ModUtil::ValorCombo(cmb_Moneda, fila[1].trimmed());
    cmb_Moneda->setEnabled(false);
    return;
  }
  ceestmes_cpp::Avise(QStringLiteral(" El instrumento : ") + codigo + QStringLiteral(" digitado, NO existe "));
  txtnem_ins->clear();
  cmb_Moneda->setEnabled(true);
  cmb_Moneda->setCurrentIndex(0);
  txtnem_ins->setFocus();
}

// The exchange never sees a client account's name.
void CEESTMES::SalgaCuenta() {
  // An account is identified by depositant, branch and account code together; if one is missing
  // there is nothing to look up, and a name left from before is removed.
  if (Funciones_Varias::EsVacio(txtDepositante->text()) || Funciones_Varias::EsVacio(txtSucursal->text()) ||
      Funciones_Varias::EsVacio(txCliente->text()))
    return txNombreCliente->clear();
  bool encontrado = false;
  if (!Funciones_Varias::EsBolsaORegulador())
    return ConVal::ValideCuentaCliente(*txtDepositante, *txtSucursal, *txCliente, *txNombreCliente, false,
                                       encontrado);
  // The lookup writes into this temporary object instead of the text box, so a client's name never
  // reaches the screen. An account that exists shows the fixed restricted text; otherwise the box
  // gets what the lookup left in the object.
  ObjetoGeneral nombre;
  ConVal::ValideCuentaCliente(*txtDepositante, *txtSucursal, *txCliente, nombre, true, encontrado);
  txNombreCliente->setText(encontrado ? QStringLiteral("* Acceso restringido *") : nombre.Text);
}

void CEESTMES::EscojaCuenta() {
  // Only the first missing item is reported, the depositant before the branch, since the list of
  // accounts depends on both.
  const char* falta = txtDepositante->text().isEmpty() ? "Debe digitar el Nemotécnico del Depositante"
                      : txtSucursal->text().isEmpty()  ? "Debe digitar el Nemotécnico de la Sucursal"
                                                       : nullptr;
  if (falta) {
    plataforma::Beep();
    return ceestmes_cpp::Avise(QString::fromUtf8(falta));
  }
  ConVal::EscojaCuentaDepositante(*txtDepositante, *txtSucursal, *txCliente, false, true);
  // Picking an account does not pass through the field's exit handler, so the name is looked up
  // here, under the same restriction.
  SalgaCuenta();
}

void CEESTMES::EscojaCustodia() {
  cmb_Custodia->clear();
  Cmb_Subcustodia->clear();
  if (!cehlpcus::Escoja(this)) return;
  // The chosen pair is joined with a blank, and Parametros passes this whole text on as the
  // custody filter; the subcustody works the same way.
  cmb_Custodia->setText(gCustodiaAyuda[0] + QStringLiteral(" ") + gCustodiaAyuda[1]);
  Cmb_Subcustodia->setText(gCustodiaAyuda[2] + QStringLiteral(" ") + gCustodiaAyuda[3]);
}

// ---- Runs ----------------------------------------------------------------------------------

bool CEESTMES::PuedeCorrer() {
  if (CEACCESS::VerifiqueHorario(QStringLiteral("CEESTMES"), llamador_.empresa, llamador_.sucursal) != -1)
    return false;
  // All the conditions are evaluated when the table is built, but only the first that fails is
  // reported, so the order of the rows is the order of the messages.
  const struct {
    bool falta;
    const char* texto;
    int icono;
  } chequeos[] = {
      {txtDepositante->text().isEmpty(), "No ha digitado el Depositante, Favor verifique!!!", plataforma::vbExclamation},
      {txtSucursal->text().isEmpty(), "No ha seleccionado la Sucursal, Favor verifique!!!", plataforma::vbExclamation},
      {periodo_->FaltaMesAno(), "No ha digitado la fecha con la que requiere el corte, Favor verifique!!!",
       plataforma::vbQuestion},
  };
  for (const auto& c : chequeos) {
    if (!c.falta) continue;
    plataforma::Beep();
    ceestmes_cpp::Avise(QString::fromUtf8(c.texto), c.icono);
    return false;
  }
  return true;
}

CorridaEstadoMensual::Parametros CEESTMES::Parametros(const QString& destino) const {
  CorridaEstadoMensual::Parametros p;
  FilasEstadoMensual::Filtros& f = p.filtros;
  // Taken through Depositante() and not from the field, which ties a participant's report to its
  // login company.
  f.depositante = Depositante();
  f.nombreDepositante = txtnom_Depositante->text();
  f.sucursal = txtSucursal->text();
  f.custodia = cmb_Custodia->text();
  f.subcustodia = Cmb_Subcustodia->text();
  f.cuenta = txCliente->text();
  f.emisor = txtnem_emi->text();
  f.instrumento = txtnem_ins->text();
  f.lugar = txtnem_lug->text();
  f.moneda = cmb_Moneda->currentText();
  f.noSerializadas = chkEmisionesNoSerializadas->isChecked();
  f.bolsa = llamador_.bolsa;
  f.usuario = llamador_.usuario;
  // This class fills the global through Cargue, so the date is the one read then, not at the
  // moment of the run.
  f.fechaServidor = gFechaServidor;
  f.mesAno = periodo_->MesAno();
  InformeEstadoMensual::Datos& d = p.datos;
  // What both structures carry is copied from the filters, so the report's data and the row
  // selection cannot disagree.
  d.depositante = f.depositante;
  d.sucursal = f.sucursal;
  d.nombreDepositante = f.nombreDepositante;
  d.monedaItem = f.moneda;
  d.fechaServidor = gFechaServidor;
  // The month and year are copied even for a report as of today; this flag tells which kind of cut
  // was asked for.
  d.corteHoy = !periodo_->EsHistorico();
  d.mes = periodo_->txtmes_corte->text();
  d.ano = periodo_->txtano_corte->text();
  d.cortePorCuenta = Optsi->isChecked();
  p.destino = destino;
  return p;
}

void CEESTMES::Corra(const QString& destino) {
  if (!PuedeCorrer()) {
    // Only the on-screen run moves the focus to the missing depositant; the other two just stop
    // after the message.
    if (destino == QLatin1String("PANTALLA") && txtDepositante->text().isEmpty()) txtDepositante->setFocus();
    return;
  }
  gDestino = destino;
  // The run uses this callback to have the period object check a table. It captures this screen,
  // so it must not be called once the screen is gone.
  const auto busque = [this](const QString& tabla) { return periodo_->Verifique(tabla); };
  // Only the file has its own path; printer and screen share Imprima, which tells them apart by
  // the destination inside the parameters.
  if (destino == QLatin1String("ARCHIVO"))
    CorridaEstadoMensual::GenereArchivo(Parametros(destino), busque);
  else
    CorridaEstadoMensual::Imprima(Parametros(destino), busque);
}

void CEESTMES::CmdReiniciar_Click() {
  // A participant keeps its depositant and branch: both are locked, and Form_Activate is what
  // fills them.
  if (llamador_.bolsa) {
    txtDepositante->clear();
    txtnom_Depositante->clear();
    txtDepositante->setFocus();
    txtSucursal->clear();
    txtnom_suc->clear();
  }
  for (QLineEdit* c : {cmb_Custodia, Cmb_Subcustodia, txtnem_emi, txtnom_emi, txtnem_ins, txtnom_ins, txCliente,
                       txNombreCliente, txtnem_lug, txtnom_lug})
    c->clear();
  // The month and year are emptied only while the historical cut is selected. The option buttons
  // and the check box stay as the user left them.
  if (periodo_->EsHistorico()) {
    periodo_->txtmes_corte->clear();
    periodo_->txtano_corte->clear();
  }
}

// The close runs from the event loop, after the current method has returned. A direct close could
// delete the widget while Cargue or Form_Activate is still using it.
void CEESTMES::Cierre() { QMetaObject::invokeMethod(this, &QWidget::close, Qt::QueuedConnection); }
