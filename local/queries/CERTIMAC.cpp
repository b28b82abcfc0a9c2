/*
 * Collects the criteria of a custody document and hands them to corrida_, which runs it for the
 * viewer or the printer. Two radio buttons choose between a macro-certificate, asked for by
 * custody, account, currency and date, and a certificate, asked for by operation number and one of
 * its dates; ElijaModo shows one set of boxes and empties the other. Depositant and branch come
 * first, because the custody and account lookups refuse to open without them. The caller's type,
 * read on construction, decides in Form_Activate whether the depositant is fixed, open to typing,
 * or the screen closes.
 */
#include "local/queries/CERTIMAC.h"

#include <QComboBox>
#include <QDate>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMetaObject>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

#include "foundation/CERUTINA.h"
#include "foundation/CERUTINA_Servicios.h"
#include "foundation/ConVal.h"
#include "foundation/Funciones_Varias.h"
#include "foundation/Funciones_Varias_Controles.h"
#include "foundation/Funciones_Varias_Textos.h"
#include "foundation/ModUtil_Controles.h"
#include "foundation/ModUtil_Formatos.h"
#include "foundation/ModUtil_Literales.h"
#include "foundation/ModUtil_Parametros.h"
#include "foundation/ModUtil_Sesion.h"
#include "foundation/ModUtil_Teclas.h"
#include "foundation/ObjetoGeneral.h"
#include "local/capture/ControlesCaptura.h"
#include "local/movements/ControlesOrden.h"
#include "picklists/ConVal_Escoja.h"
#include "picklists/EtiquetaClic.h"
#include "picklists/GlobalesListas.h"
#include "picklists/cehlpcus.h"
#include "platform/ui/Activacion.h"
#include "platform/ui/EventosFoco.h"
#include "platform/ui/FiltroTeclas.h"
#include "platform/ui/Mensajes.h"
#include "shell/GlobalesConsola.h"

namespace certimac_cpp {

// Trimmed because CargueSucursales compares a branch code with the trimmed login branch, and
// trailing blanks from the column would make equal codes differ.
QString Columna(int n) { return Funciones_Varias::DevuelvaColumna(n).trimmed(); }
QString Literal(const QString& texto) { return ModUtil::EncierreEnComillas(texto); }
bool Vacio(const QString& texto) { return texto.trimmed().isEmpty(); }
// A beep, then the words with the warning icon under the company's name.
void Avise(const QString& texto, bool beep = true) {
  // EscojaCustodia sounds its own beep before calling and passes false, so the user hears one beep
  // and not two.
  if (beep) plataforma::Beep();
  plataforma::MsgBox(texto, plataforma::vbExclamation, gNombreEmpresa);
}
// A box filled by code alone: read-only stops typing, and without a focus policy neither Tab nor a
// click lands on it, so the keyboard path runs only through the boxes that take input.
QLineEdit* Muestra(QWidget* padre, const char* nombre, int ancho) {
  auto* caja = ControlesCaptura::Caja(padre, nombre, 0);
  caja->setReadOnly(true);
  caja->setFocusPolicy(Qt::NoFocus);
  caja->setMinimumWidth(ancho);
  return caja;
}
QComboBox* Lista(QWidget* padre, const char* nombre) {
  auto* lista = new QComboBox(padre);
  lista->setObjectName(QLatin1String(nombre));
  return lista;
}

}  // namespace certimac_cpp

CERTIMAC::CERTIMAC(QWidget* padre) : QWidget(padre) {
  setObjectName(QStringLiteral("CERTIMAC"));
  setWindowTitle(QStringLiteral("Reporte de Macrocertificados y Certificados de Custodia No Negociable"));
  // Closing also destroys the widget, so a pointer to the screen must not be used after the close
  // that Cierre queues has run.
  setAttribute(Qt::WA_DeleteOnClose);
  // The braces fill the fields by position, so these three values must stay in the order in which
  // Llamador declares its fields.
  llamador_ = {ModUtil::DevuelvaParametro("t"), ModUtil::DevuelvaParametro("i"), ModUtil::DevuelvaParametro("u")};
  // Kept apart from llamador_ because CargueSucursales needs it to pick a participant's one branch
  // out of all those of its company.
  sucursalIngreso_ = ModUtil::DevuelvaParametro("e");
  ConstruyaControles();
  ConecteEventos();
  // The radio buttons were connected only after they were built, so no signal has laid out the
  // screen yet. This call hides the certificate's boxes for the first display.
  ElijaModo(true);
  plataforma::InstaleActivacion(this, [this] { Form_Activate(); });
}

void CERTIMAC::ConstruyaControles() {
  using ControlesCaptura::Rotulo;
  using certimac_cpp::Muestra;
  auto* columna = new QVBoxLayout(this);
  auto* datos = new QGridLayout;
  lblProcesoEspe = Rotulo(this, "lblProcesoEspe", "Depositante");
  txtDepositante = ControlesCaptura::Caja(this, "txtDepositante", 5);
  txtnom_Depositante = Muestra(this, "txtnom_Depositante", 260);
  Panel3D10 = Rotulo(this, "Panel3D10", "Sucrusal");
  // An editable combo owns a QLineEdit, which the account lookup and check in ConVal take by
  // reference. Its line is read-only, so the branch can still come only from the list.
  txtSucursal = certimac_cpp::Lista(this, "txtSucursal");
  txtSucursal->setEditable(true);
  txtSucursal->lineEdit()->setReadOnly(true);
  txtSucursal->lineEdit()->setMaxLength(5);
  txtNomSucursal = Muestra(this, "txtNomSucursal", 260);
  Panel3D8 = Rotulo<EtiquetaClic>(this, "Panel3D8", "Custodia");
  cmb_Custodia = Muestra(this, "cmb_Custodia", 260);
  Panel3D11 = Rotulo(this, "Panel3D11", "Sub_Custodia");
  Cmb_Subcustodia = Muestra(this, "Cmb_Subcustodia", 260);
  Panel3D9 = Rotulo<EtiquetaClic>(this, "Panel3D9", "Cuenta");
  Cmb_Cuenta = Muestra(this, "Cmb_Cuenta", 70);
  txNomCliente = Muestra(this, "txNomCliente", 260);
  // One entry per row: label, code box, name box. A null name means that the code box spans both
  // columns, as custody and subcustodia do, since their single box holds code and name together.
  const struct {
    QWidget *rotulo, *codigo, *nombre;
  } filas[] = {{lblProcesoEspe, txtDepositante, txtnom_Depositante}, {Panel3D10, txtSucursal, txtNomSucursal},
               {Panel3D8, cmb_Custodia, nullptr},                    {Panel3D11, Cmb_Subcustodia, nullptr},
               {Panel3D9, Cmb_Cuenta, txNomCliente}};
  int fila = 0;
  for (const auto& f : filas) {
    datos->addWidget(f.rotulo, fila, 0);
    if (f.nombre) {
      datos->addWidget(f.codigo, fila, 1);
      datos->addWidget(f.nombre, fila, 2);
    } else {
      datos->addWidget(f.codigo, fila, 1, 1, 2);
    }
    ++fila;
  }
  datos->setColumnStretch(2, 1);
  columna->addLayout(datos);

  Frame3D2 = new QGroupBox(this);
  Frame3D2->setObjectName(QStringLiteral("Frame3D2"));
  auto* modo = new QGridLayout(Frame3D2);
  MACROCERTI = ControlesCaptura::Opcion(Frame3D2, "MACROCERTI", "Macrocertificados de Custodia.", true);
  CERTIFI = ControlesCaptura::Opcion(Frame3D2, "CERTIFI", "Certificados de Custodia.");
  modo->addWidget(MACROCERTI, 0, 0, 1, 2);
  modo->addWidget(CERTIFI, 0, 2);
  // Currency and operation number share one row, date and operation date the next.
  Label3 = Rotulo(Frame3D2, "Label3", "Moneda                  :");
  cmb_Moneda = certimac_cpp::Lista(Frame3D2, "cmb_Moneda");
  Label1 = Rotulo(Frame3D2, "Label1", "Número de Operación  :");
  txtNum_Ope = ControlesCaptura::Caja(Frame3D2, "txtNum_Ope", 12);
  Label4 = Rotulo(Frame3D2, "Label4", "Fecha (ddmmaaaa)  :");
  Txtfec_ope = ControlesCaptura::Caja(Frame3D2, "Txtfec_ope", 10);
  Label2 = Rotulo(Frame3D2, "Label2", "Fecha de Operación    :");
  cmbFec_Ope = certimac_cpp::Lista(Frame3D2, "cmbFec_Ope");
  // From here two pairs of controls occupy the same grid cells, row 1 and then row 2. This works
  // only while ElijaModo keeps one pair of each row hidden; a control added here must join its
  // visibility lists too.
  modo->addWidget(Label3, 1, 0), modo->addWidget(cmb_Moneda, 1, 1, 1, 2);
  modo->addWidget(Label1, 1, 0), modo->addWidget(txtNum_Ope, 1, 1);
  modo->addWidget(Label4, 2, 0), modo->addWidget(Txtfec_ope, 2, 1);
  modo->addWidget(Label2, 2, 0), modo->addWidget(cmbFec_Ope, 2, 1);
  modo->setColumnStretch(2, 1);
  columna->addWidget(Frame3D2);

  auto* botones = new QHBoxLayout;
  Cmdvisualizar = ControlesCaptura::Boton(this, "Cmdvisualizar", "visualizar", "Visualizar");
  CmdImprimir = ControlesCaptura::Boton(this, "CmdImprimir", "imprimir", "Imprimir");
  CmdReiniciar = ControlesCaptura::Boton(this, "CmdReiniciar", "limpiar", "Limpiar");
  CmdSalir = ControlesCaptura::Boton(this, "CmdSalir", "salir", "Salir");
  botones->addStretch(1);
  for (QPushButton* b : {Cmdvisualizar, CmdImprimir, CmdReiniciar, CmdSalir}) botones->addWidget(b);
  columna->addLayout(botones);
  // These start disabled and are opened elsewhere: the two clickable labels by ElijaModo, the
  // depositant box by Form_Activate for the exchange, and the branch list by CargueSucursales once
  // it holds branches the exchange may choose from.
  for (QWidget* w : std::initializer_list<QWidget*>{txtDepositante, txtSucursal, Panel3D8, Panel3D9})
    w->setEnabled(false);
}

void CERTIMAC::ConecteEventos() {
  // A switch of mode makes both buttons emit toggled, one with false and one with true. Acting on
  // true alone runs ElijaModo once per switch.
  connect(MACROCERTI, &QRadioButton::toggled, this, [this](bool si) {
    if (si) ElijaModo(true);
  });
  connect(CERTIFI, &QRadioButton::toggled, this, [this](bool si) {
    if (si) ElijaModo(false);
  });
  // An empty name means that no valid depositant is on screen, so custody, account and operation
  // left from an earlier one are dropped before a new code is typed.
  plataforma::InstaleEntrada(txtDepositante, [this] {
    ModUtil::Sel(txtDepositante);
    if (txtnom_Depositante->text().isEmpty()) LimpieSeleccion();
  });
  plataforma::InstaleFiltroTeclas(txtDepositante, [](int& t) {
    ModUtil::FiltreTeclaCodigo(t);
    if (t == 13) CERUTINA::EnvieTeclas(QStringLiteral("{TAB}"));
  });
  plataforma::InstaleSalida(txtDepositante, [this] {
    if (!certimac_cpp::Vacio(txtDepositante->text())) MuestreDepositante();
  });
  // Each item carries the branch name as its data. When the list is cleared the index becomes -1,
  // whose data is empty, so the name box empties with it.
  connect(txtSucursal, &QComboBox::currentIndexChanged, this,
          [this](int i) { txtNomSucursal->setText(txtSucursal->itemData(i).toString()); });
  Panel3D8->alClic = [this] { EscojaCustodia(); };
  Panel3D9->alClic = [this] { EscojaCuenta(); };
  // Dates belong to one operation number, so a change to the number drops them. Because of this
  // BusqueOperacion must rewrite the number with its zeros before it fills the dates, or it would
  // wipe them itself.
  connect(txtNum_Ope, &QLineEdit::textChanged, cmbFec_Ope, &QComboBox::clear);
  plataforma::InstaleEntrada(txtNum_Ope, [this] { ModUtil::Sel(txtNum_Ope); });
  plataforma::InstaleFiltroTeclas(txtNum_Ope, [this](int& t) {
    Funciones_Varias::AvanceConEnter(txtNum_Ope, t);
    if (t != 0) ModUtil::AD(txtNum_Ope, t, 0);
  });
  plataforma::InstaleSalidaValidada(txtNum_Ope, [this] {
    return certimac_cpp::Vacio(txtNum_Ope->text()) || BusqueOperacion();
  });
  // Enter is handled first; then the key is zeroed whatever it was, so typed characters do not
  // reach the list.
  plataforma::InstaleFiltroTeclas(cmbFec_Ope, [this](int& t) {
    Funciones_Varias::AvanceConEnter(cmbFec_Ope, t);
    t = 0;
  });
  plataforma::InstaleFiltroTeclas(cmb_Moneda, [](int& t) {
    plataforma::Beep();
    t = 0;
  });
  plataforma::InstaleEntrada(Txtfec_ope, [this] { ModUtil::Sel(Txtfec_ope); });
  plataforma::InstaleFiltroTeclas(Txtfec_ope, [this](int& t) {
    Funciones_Varias::AvanceConEnter(Txtfec_ope, t);
    // Zero means the key was already consumed, and 8 is Backspace. The slash is let through
    // because ValideFechaDigitada takes both 05032024 and 05/03/2024.
    if (t == 0 || t == 8 || t == '/' || (t >= '0' && t <= '9')) return;
    plataforma::Beep();
    t = 0;
  });
  plataforma::InstaleSalidaValidada(Txtfec_ope, [this] { return ValideFechaDigitada(); });
  // The argument of FaltaParticipante selects only the wording of its warning; the test is the
  // same for both buttons.
  connect(Cmdvisualizar, &QPushButton::clicked, this, [this] {
    if (!FaltaParticipante(false)) GenereCertificado(QStringLiteral("PANTALLA"));
  });
  connect(CmdImprimir, &QPushButton::clicked, this, [this] {
    if (!FaltaParticipante(true)) GenereCertificado(QStringLiteral("IMPRESORA"));
  });
  connect(CmdReiniciar, &QPushButton::clicked, this, [this] { CmdReiniciar_Click(); });
  connect(CmdSalir, &QPushButton::clicked, this, [this] { Cierre(); });
}

bool CERTIMAC::Cargue() {
  ModUtil::EjecuteSql(QStringLiteral("select cod_mon, des_mon from marbo..CEMONEDA order by 1,2"));
  // Each item has the code in its first two places, two blanks, then up to fifteen characters of
  // the description, which therefore starts at the fifth character even for a one-character code.
  while (Funciones_Varias::HayFila())
    cmb_Moneda->addItem(CERUTINA::AjusteIzquierda(certimac_cpp::Columna(1), 2) + QStringLiteral("  ") +
                        CERUTINA::AjusteIzquierda(certimac_cpp::Columna(2), 15));
  ModUtil::CanceleResultados();
  if (cmb_Moneda->count() == 0) {
    certimac_cpp::Avise(QStringLiteral("No hay Tipos de Monedas Incluidas, favor verifique !!!"), false);
    // The close is only queued, so the object still exists while false travels back to the caller.
    Cierre();
    return false;
  }
  cmb_Moneda->setCurrentIndex(0);
  return true;
}

void CERTIMAC::Form_Activate() {
  if (llamador_.Participante()) {
    lblProcesoEspe->setEnabled(false);
    txtDepositante->setText(llamador_.empresa);
    txtDepositante->setEnabled(false);
    // The branch is loaded only while none is shown, so a further activation keeps the one already
    // there.
    if (txtSucursal->currentText().isEmpty()) CargueSucursales();
    ModUtil::EjecuteSql(QStringLiteral("select nom_dep from marbo..CEDEPOSI where nem_dep = ") +
                        certimac_cpp::Literal(llamador_.empresa));
    // The outcome is kept in a variable because the name must be read before the results are
    // cancelled, while the close is decided afterwards. A company without a row closes the screen
    // with no message.
    const bool hay = Funciones_Varias::HayFila();
    if (hay) txtnom_Depositante->setText(CERUTINA::AjusteIzquierda(certimac_cpp::Columna(1), 25));
    ModUtil::CanceleResultados();
    if (!hay) Cierre();
    return;
  }
  if (llamador_.Bolsa()) {
    txtDepositante->setEnabled(true);
    return;
  }
  // A caller that is neither participant nor exchange has no way to use the screen.
  Cierre();
}

void CERTIMAC::MuestreDepositante() {
  ModUtil::EjecuteSql(QStringLiteral("select nom_dep from marbo..CEDEPOSI where nem_dep = ") +
                      certimac_cpp::Literal(txtDepositante->text()));
  const bool hay = Funciones_Varias::HayFila();
  // The table has a row for each branch of a depositant; the name is taken from the first one, and
  // read before the results are cancelled.
  const QString nombre = hay ? certimac_cpp::Columna(1) : QString();
  ModUtil::CanceleResultados();
  // An unknown code leaves no name or branch of an earlier depositant behind.
  txtnom_Depositante->setText(nombre);
  // CargueSucursales returns at once when a branch is showing, so without this clear the new
  // depositant would keep the old one's branches.
  txtSucursal->clear();
  txtSucursal->setEnabled(false);
  txtNomSucursal->clear();
  if (!hay) return certimac_cpp::Avise(QStringLiteral(" No existe Depositante ") + txtDepositante->text(), false);
  CargueSucursales();
}

// The exchange gets every branch of the depositant, the highest chosen; a participant only its
// login branch.
void CERTIMAC::CargueSucursales() {
  const bool participante = llamador_.Participante();
  // A participant's company comes from its session and not from the box, so the text on screen has
  // no say in whose branches are listed.
  const QString depositante = participante ? llamador_.empresa : txtDepositante->text();
  if (certimac_cpp::Vacio(depositante) || !txtSucursal->currentText().isEmpty()) return;
  if (!participante && !llamador_.Bolsa()) return;
  ModUtil::EjecuteSql(QStringLiteral("select nem_suc, nom_suc from marbo..CEDEPOSI where nem_dep = ") +
                      certimac_cpp::Literal(depositante) + QStringLiteral(" order by 1"));
  txtSucursal->clear();
  while (Funciones_Varias::HayFila()) {
    const QString sucursal = certimac_cpp::Columna(1);
    // The query brings the branches of the whole company; a participant's are narrowed here to the
    // one it logged in with. If none matches, the list stays empty and the warning below appears.
    if (!participante || sucursal == sucursalIngreso_.trimmed())
      txtSucursal->addItem(sucursal, certimac_cpp::Columna(2));
  }
  ModUtil::CanceleResultados();
  if (txtSucursal->count() == 0)
    return certimac_cpp::Avise(QStringLiteral("No hay Sucursales para ese participante, Favor verifique!!!"), false);
  // The query sorts by code, so the last item is the highest: with 001, 002 and 005 the index is 2
  // and 005 is chosen.
  txtSucursal->setCurrentIndex(txtSucursal->count() - 1);
  // Qt selects the first item added to an empty list by itself, so with a single branch the line
  // above changes nothing and sends no signal. Writing the name here does not depend on one.
  txtNomSucursal->setText(txtSucursal->currentData().toString());
  txtSucursal->setEnabled(!participante);
}

void CERTIMAC::LimpieSeleccion() {
  for (QLineEdit* c : {cmb_Custodia, Cmb_Subcustodia, Cmb_Cuenta, txtNum_Ope}) c->clear();
  cmbFec_Ope->clear();
}

// Empties the boxes of the mode being left, so that Parametros, which copies the boxes of both
// modes, carries no operation into a macro-certificate and no custody, account or date into a
// certificate.
void CERTIMAC::ElijaModo(bool macro) {
  if (macro) {
    cmbFec_Ope->clear();
    txtNum_Ope->clear();
  } else {
    for (QLineEdit* c : {cmb_Custodia, Cmb_Subcustodia, Cmb_Cuenta, Txtfec_ope}) c->clear();
  }
  for (QWidget* w : std::initializer_list<QWidget*>{Label1, txtNum_Ope, Label2, cmbFec_Ope}) w->setVisible(!macro);
  for (QWidget* w : std::initializer_list<QWidget*>{Label3, cmb_Moneda, Label4, Txtfec_ope}) w->setVisible(macro);
  Panel3D8->setEnabled(macro);
  if (macro) Panel3D9->setEnabled(true);
  // Focus is given last, after the operation box has been made visible above.
  if (!macro) txtNum_Ope->setFocus();
}

void CERTIMAC::EscojaCustodia() {
  const bool depositante = !certimac_cpp::Vacio(txtDepositante->text());
  const bool sucursal = !certimac_cpp::Vacio(txtSucursal->currentText());
  // One message names everything that is missing: only the branch, only the depositant, or both
  // when neither is filled.
  if (!depositante || !sucursal) {
    plataforma::Beep();
    return certimac_cpp::Avise(depositante ? QStringLiteral("Recuerde seleccionar la sucursal !!!")
                               : sucursal  ? QStringLiteral("Recuerde digitar el Depositante !!!")
                                           : QStringLiteral("Recuerde digitar el Depositante y seleccionar la sucursal !!!"),
                               false);
  }
  // Emptied before the lookup opens, so leaving it without a choice ends with no custody and not
  // with the former one.
  cmb_Custodia->clear();
  Cmb_Subcustodia->clear();
  if (!cehlpcus::Escoja(this)) return;
  // Codes fill their five places: the run reads them back as the first five characters.
  const auto caja = [](const QString& codigo, const QString& nombre) {
    return CERUTINA::AjusteIzquierda(codigo.trimmed(), 5) + QLatin1Char(' ') + nombre;
  };
  // The lookup leaves custody code and name in places 0 and 1, subcustodia in 2 and 3. A code AB
  // becomes AB, three blanks of fill and one separator, so the name starts at the seventh
  // character.
  cmb_Custodia->setText(caja(gCustodiaAyuda[0], gCustodiaAyuda[1]));
  Cmb_Subcustodia->setText(caja(gCustodiaAyuda[2], gCustodiaAyuda[3]));
}

void CERTIMAC::EscojaCuenta() {
  if (certimac_cpp::Vacio(txtDepositante->text()))
    return certimac_cpp::Avise(QStringLiteral("Debe digitar el Nemotécnico del Depositante"));
  if (certimac_cpp::Vacio(txtSucursal->currentText()))
    return certimac_cpp::Avise(QStringLiteral("Debe digitar el Nemotécnico de la Sucursal"));
  ConVal::EscojaCuentaDepositante(*txtDepositante, *txtSucursal->lineEdit(), *Cmb_Cuenta, false, true);
  // Run whether or not an account was chosen: with an empty account box it clears the client's
  // name, so name and account stay in step.
  ValideCuenta();
}

// The exchange and the regulator never see a client's name.
void CERTIMAC::ValideCuenta() {
  QLineEdit& sucursal = *txtSucursal->lineEdit();
  if (certimac_cpp::Vacio(txtDepositante->text()) || certimac_cpp::Vacio(sucursal.text()) ||
      certimac_cpp::Vacio(Cmb_Cuenta->text()))
    return txNomCliente->clear();
  bool encontrado = false;
  if (!Funciones_Varias::EsBolsaORegulador())
    return ConVal::ValideCuentaCliente(*txtDepositante, sucursal, *Cmb_Cuenta, *txNomCliente, false, encontrado);
  // The check writes into this temporary object and not into the screen's box. When the account is
  // found only the restricted-access text is shown; otherwise the box gets whatever the check left
  // in the object.
  ObjetoGeneral nombre;
  ConVal::ValideCuentaCliente(*txtDepositante, sucursal, *Cmb_Cuenta, nombre, true, encontrado);
  txNomCliente->setText(encontrado ? QStringLiteral("* Acceso restringido *") : nombre.Text);
}

bool CERTIMAC::FaltaParticipante(bool imprimir) {
  // Answers true when something is missing and has been warned about. The exchange passes with
  // blank boxes, for which BusqueOperacion has its own substitute.
  if (!llamador_.Participante()) return false;
  if (txtDepositante->text().isEmpty()) {
    certimac_cpp::Avise(QStringLiteral("No ha digitado el Depositante, Favor verifique!!!"));
    return true;
  }
  if (!txtSucursal->currentText().isEmpty()) return false;
  certimac_cpp::Avise(imprimir ? QStringLiteral("No ha sleccionado la Sucursal, Favor verifique!!!")
                               : QStringLiteral("No ha seleccionado la Sucursal, Favor verifique!!!"));
  return true;
}

bool CERTIMAC::BusqueOperacion() {
  // Returning true lets the focus leave although nothing was searched; false would hold the user
  // in the number box, unable to reach what is missing.
  if (FaltaParticipante(true)) return true;
  const QString depositante = txtDepositante->text(), sucursal = txtSucursal->currentText().trimmed();
  // Builds the two last arguments of the procedure, depositant and branch. A participant sends its
  // session's company; the exchange sends the boxes, or its own gSiglaEmpresa in both places when
  // either box is empty.
  QString quien;
  if (llamador_.Participante())
    quien = certimac_cpp::Literal(llamador_.empresa) + QLatin1Char(',') + certimac_cpp::Literal(sucursal);
  else if (!llamador_.Bolsa())
    return true;
  else if (depositante.isEmpty() || sucursal.isEmpty())
    quien = QStringLiteral(" '") + gSiglaEmpresa.trimmed() + QStringLiteral("', '") + gSiglaEmpresa.trimmed() +
            QStringLiteral("' ");
  else
    quien = certimac_cpp::Literal(depositante) + QLatin1Char(',') + certimac_cpp::Literal(sucursal);
  cmbFec_Ope->clear();
  // Filled with zeros to twelve places, so 123 is searched and shown as 000000000123.
  const QString numero = ModUtil::FormateeConMascara(txtNum_Ope->text().trimmed(), QStringLiteral("000000000000"));
  txtNum_Ope->setText(numero);
  ModUtil::EjecuteSql(QStringLiteral("exec marbo..sp_CUST_maccert_fecha ") + certimac_cpp::Literal(numero) +
                      QLatin1Char(',') + quien);
  LleneFechasOperacion();
  if (cmbFec_Ope->count() > 0) return true;
  certimac_cpp::Avise(QStringLiteral("No existe Número de Operación : ") + numero, llamador_.Participante());
  // The refused number is left selected, so the next key typed replaces it whole.
  txtNum_Ope->selectAll();
  txtNum_Ope->setFocus();
  return false;
}

// Keeps the first ten characters of each value and selects the first row returned. An empty list
// afterwards is how BusqueOperacion knows that the operation was not found.
void CERTIMAC::LleneFechasOperacion() {
  while (Funciones_Varias::HayFila()) cmbFec_Ope->addItem(Funciones_Varias::DevuelvaColumna(1).left(10));
  ModUtil::CanceleResultados();
  if (cmbFec_Ope->count() > 0) cmbFec_Ope->setCurrentIndex(0);
}

bool CERTIMAC::ValideFechaDigitada() {
  QString texto = Txtfec_ope->text();
  if (texto.isEmpty()) return true;
  // Shared refusal: beep, message, empty box, focus back. The last argument says whether the
  // message comes before the clearing, so that the wrong date is still visible while it is read.
  const auto rechace = [this](const QString& aviso, int icono, bool antes) {
    plataforma::Beep();
    if (!antes) Txtfec_ope->clear();
    plataforma::MsgBox(aviso, icono);
    if (antes) Txtfec_ope->clear();
    Txtfec_ope->setFocus();
    return false;
  };
  // Catches years that the calendar check would let through: 01011900 is a real day, yet it is
  // refused here.
  if (texto.size() == 8 && (texto.mid(4) == QLatin1String("0000") || texto.mid(4) == QLatin1String("1900")))
    return rechace(QStringLiteral("Formato de fecha Incorrecto ") + texto, plataforma::vbQuestion, true);
  if (texto.size() < 8) return rechace(QStringLiteral("Formato de fecha incorrecto"), plataforma::vbCritical, false);
  // The slashes go into a local copy, 05032024 becoming 05/03/2024, so one calendar test serves
  // both forms; it turns down days such as 31/02/2024. The box keeps what was typed.
  if (texto.size() == 8) texto = texto.left(2) + QLatin1Char('/') + texto.mid(2, 2) + QLatin1Char('/') + texto.mid(4);
  if (QDate::fromString(texto, QStringLiteral("dd/MM/yyyy")).isValid()) return true;
  return rechace(QStringLiteral("La Fecha es invalida!!"), plataforma::vbCritical, true);
}

void CERTIMAC::CmdReiniciar_Click() {
  // A participant's depositant and branch are fixed by its session, so only the exchange has them
  // emptied. Its branch list stays disabled until a depositant is entered again.
  if (llamador_.Bolsa()) {
    for (QLineEdit* c : {txtDepositante, txtnom_Depositante, txtNomSucursal}) c->clear();
    txtSucursal->clear();
    txtSucursal->setEnabled(false);
    txtDepositante->setFocus();
  }
  for (QLineEdit* c : {Cmb_Cuenta, txNomCliente, cmb_Custodia, Cmb_Subcustodia}) c->clear();
  if (MACROCERTI->isChecked()) {
    Txtfec_ope->clear();
    // No currency remains selected, and Parametros hands over an empty monedaItem until one is
    // chosen.
    cmb_Moneda->setCurrentIndex(-1);
  } else {
    txtNum_Ope->clear();
    cmbFec_Ope->clear();
  }
}

CorridaCertificado::Parametros CERTIMAC::Parametros(const QString& destino) const {
  CorridaCertificado::Parametros p;
  p.destino = destino;
  p.macro = MACROCERTI->isChecked();
  p.depositante = txtDepositante->text();
  p.nombreDepositante = txtnom_Depositante->text();
  p.sucursal = txtSucursal->currentText();
  p.custodia = cmb_Custodia->text();
  p.subcustodia = Cmb_Subcustodia->text();
  p.cuenta = Cmb_Cuenta->text();
  p.monedaItem = cmb_Moneda->currentIndex() >= 0 ? cmb_Moneda->itemText(cmb_Moneda->currentIndex()) : QString();
  p.fecha = Txtfec_ope->text();
  p.operacion = txtNum_Ope->text();
  p.fechaOperacion = cmbFec_Ope->currentText();
  p.llamador = llamador_;
  return p;
}

void CERTIMAC::GenereCertificado(const QString& destino) {
  CorridaCertificado::Parametros p = Parametros(destino);
  // The run receives a variable of this method, so a date that it rewrites can be read back. The
  // box is updated only for a macro-certificate and only with a date that is different and not
  // empty.
  const auto fin = corrida_.GenereCertificado(p);
  if (p.macro && p.fecha != Txtfec_ope->text() && !p.fecha.isEmpty()) Txtfec_ope->setText(p.fecha);
  if (fin == CorridaCertificado::Fin::FechaRechazada) Txtfec_ope->setFocus();
}

// Queued, so the close happens when control is back in the event loop and the method that asked
// for it can finish first.
void CERTIMAC::Cierre() { QMetaObject::invokeMethod(this, &QWidget::close, Qt::QueuedConnection); }
