/*
 * Builds and drives the capture screen for pending operations: it lays out the controls, opens
 * only when its base data can be read, and fills the boxes from a stored operation looked up by
 * number. Loading runs from the padded number through a stored procedure to one row of text
 * columns, which is checked against the session's company and branch before it is shown. The
 * session parameters decide which sources, markets and parties may be used, so the same rules are
 * applied on opening and again on each reset. The option handlers are shared by user clicks and by
 * loading, and they change both texts and enabled states; loading must therefore run them before
 * it writes the stored values. The mode field tells the rest of the screen whether an operation is
 * loaded.
 */
#include "local/capture/CEMODPEN.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QStyle>

#include "foundation/CERUTINA.h"
#include "foundation/Funciones_Varias.h"
#include "foundation/ModUtil_Controles.h"
#include "foundation/ModUtil_Formatos.h"
#include "foundation/ModUtil_FormatosVisuales.h"
#include "foundation/ModUtil_Literales.h"
#include "foundation/ModUtil_Parametros.h"
#include "foundation/ModUtil_Sesion.h"
#include "local/capture/ControlesCaptura.h"
#include "local/capture/ReglasOperacion.h"
#include "picklists/EtiquetaClic.h"
#include "platform/ui/CajaMascara.h"
#include "platform/ui/Mensajes.h"
#include "shell/GlobalesConsola.h"

using ControlesCaptura::Boton;
using ControlesCaptura::Caja;
using ControlesCaptura::Marco;
using ControlesCaptura::Opcion;
using ControlesCaptura::Rotulo;
using ReglasOperacion::kFechaVacia;

namespace cemodpen_cpp {

// Ten positions with dashes at the third and sixth, so the year sits at offset 6; MuestreOperacion
// relies on that when it looks for 1900.
const QString kMascaraFecha = QStringLiteral("##-##-####");

plataforma::CajaMascara* Fecha(QWidget* padre, const char* nombre) {
  auto* c = new plataforma::CajaMascara(padre);
  c->setObjectName(QLatin1String(nombre));
  c->FijeMascara(kMascaraFecha);
  return c;
}

// The group must already have a layout, because the box is added through it without a null check.
QCheckBox* Casilla(QGroupBox* grupo, const char* nombre, const char* texto) {
  auto* c = new QCheckBox(QString::fromUtf8(texto), grupo);
  c->setObjectName(QLatin1String(nombre));
  grupo->layout()->addWidget(c);
  return c;
}

// An option button cleared: Qt keeps one of a group checked unless told otherwise.
void Limpie(QRadioButton* o) {
  // Exclusivity has to be switched back on afterwards, or two options of one frame could stay
  // checked together. Since setChecked does not emit clicked, clearing a button never runs its
  // handler.
  o->setAutoExclusive(false);
  o->setChecked(false);
  o->setAutoExclusive(true);
}

// Columns are numbered from 1 as in the query result, so column 28 is read from index 27. A column
// beyond the end of the row gives an empty string instead of failing.
QString Col(const QStringList& fila, int n) { return fila.value(n - 1); }

QString Formatee(const QString& valor, const char* mascara) {
  return ModUtil::FormateeConMascara(valor.trimmed(), QString::fromLatin1(mascara));
}

}  // namespace cemodpen_cpp

// Returns null when AbraPantalla stopped before its last step; the half-open widget is deleted
// here, so the caller must test the result before using it.
CEMODPEN* CEMODPEN::Abra(QWidget* padre) {
  auto* p = new CEMODPEN(padre);
  if (p->Abierta()) return p;
  delete p;
  return nullptr;
}

// The order matters: Construya creates the controls that Conecte and AbraPantalla dereference, and
// AbraPantalla already writes into the boxes.
CEMODPEN::CEMODPEN(QWidget* padre) : QWidget(padre) {
  setObjectName(QStringLiteral("CEMODPEN"));
  setWindowTitle(QStringLiteral("Operaciones Pendientes"));
  Construya();
  InstaleTeclas();
  Conecte();
  AbraPantalla();
}

// The first three grid rows are placed by hand with the option frames; the remaining fields go in
// by label and box pairs on a running row. The grid is six columns wide, enough for three pairs
// per row.
void CEMODPEN::Construya() {
  auto* g = new QGridLayout(this);
  Frame3D2 = new QGroupBox(this);
  Frame3D2->setObjectName(QStringLiteral("Frame3D2"));
  auto* numero = new QHBoxLayout(Frame3D2);
  numero->addWidget(new QLabel(QStringLiteral("Número de Operación:"), Frame3D2));
  txtNum_Operacion = Caja(Frame3D2, "txtNum_Operacion", 12);
  numero->addWidget(txtNum_Operacion);
  numero->addWidget(new QLabel(QStringLiteral("Fecha Operación "), Frame3D2));
  mskFec_Operacion = cemodpen_cpp::Fecha(Frame3D2, "mskFec_Operacion");
  numero->addWidget(mskFec_Operacion);
  g->addWidget(Frame3D2, 0, 0, 1, 6);

  Frame3D1 = Marco(this, "Frame3D1", "<Fuente>");
  opOtra = Opcion(Frame3D1, "opOtra", "Otra");
  opORV = Opcion(Frame3D1, "opORV", "ORV");
  opKTL = Opcion(Frame3D1, "opKTL", "Bolsa");
  Frame3D6 = Marco(this, "Frame3D6", "<Fuente>");
  opComprador = Opcion(Frame3D6, "opComprador", "Comprador");
  opMARBO = Opcion(Frame3D6, "opMARBO", "QVD");
  opVendedor = Opcion(Frame3D6, "opVendedor", "Vendedor");
  Frame3D3 = Marco(this, "Frame3D3", "<Mercado>");
  opMP = Opcion(Frame3D3, "opMP", "M.P.");
  opMS = Opcion(Frame3D3, "opMS", "M.S.");
  g->addWidget(Frame3D1, 1, 0, 1, 2);
  g->addWidget(Frame3D6, 1, 2, 1, 2);
  g->addWidget(Frame3D3, 1, 4, 1, 2);
  Frame3D4 = Marco(this, "Frame3D4", "<Indicadores>");
  ckPaquete = cemodpen_cpp::Casilla(Frame3D4, "ckPaquete", "Paquete");
  ckFluctuante = cemodpen_cpp::Casilla(Frame3D4, "ckFluctuante", "Fluctuante");
  ckAmortizable = cemodpen_cpp::Casilla(Frame3D4, "ckAmortizable", "Amortizable");
  Frame3D5 = Marco(this, "Frame3D5", "<Moneda>");
  cbomoneda = new QComboBox(Frame3D5);
  cbomoneda->setObjectName(QStringLiteral("cbomoneda"));
  Frame3D5->layout()->addWidget(cbomoneda);
  g->addWidget(Frame3D4, 2, 0, 1, 4);
  g->addWidget(Frame3D5, 2, 4, 1, 2);

  int fila = 3;
  // Captures the row counter by reference, so the ++fila that closes each group of pairs moves the
  // next group down. A pair given column 2 puts its label in column 2 and its box in column 3.
  auto par = [&](QLabel* rotulo, QWidget* caja, int columna) {
    g->addWidget(rotulo, fila, columna);
    g->addWidget(caja, fila, columna + 1);
  };
  lblEmisor = Rotulo<EtiquetaClic>(this, "lblEmisor", "Emisor:");
  txtNm_Emisor = Caja(this, "txtNm_Emisor", 5);
  lblInstru = Rotulo<EtiquetaClic>(this, "lblInstru", "Instrumento:");
  txtNm_Instru = Caja(this, "txtNm_Instru", 5);
  lblAval = Rotulo(this, "lblAval", "Aval");
  txtNm_Aval = Caja(this, "txtNm_Aval", 5);
  par(lblEmisor, txtNm_Emisor, 0), par(lblInstru, txtNm_Instru, 2), par(lblAval, txtNm_Aval, 4), ++fila;
  lblPeriodo = Rotulo(this, "lblPeriodo", "Periodicidad:");
  txtPeriodo = Caja(this, "txtPeriodo", 2);
  lblTasa = Rotulo(this, "lblTasa", "Tasa Neta");
  mskTasa_Facial = Caja(this, "mskTasa_Facial", 7);
  lblPrecio = Rotulo(this, "lblPrecio", "Precio:");
  txtPrecio = Caja(this, "txtPrecio", 11);
  txtPrecio->setText(QStringLiteral("0.00"));
  par(lblPeriodo, txtPeriodo, 0), par(lblTasa, mskTasa_Facial, 2), par(lblPrecio, txtPrecio, 4), ++fila;
  Label11 = Rotulo(this, "Label11", "Valor Facial:");
  txtVal_Facial = Caja(this, "txtVal_Facial", 0);
  Label22 = Rotulo(this, "Label22", "Saldo Pendiente:");
  txtSaldo = Caja(this, "txtSaldo", 0);
  for (QLineEdit* monto : {txtVal_Facial, txtSaldo}) ModUtil::FijeCajaMonto(monto);
  par(Label11, txtVal_Facial, 0), par(Label22, txtSaldo, 2), ++fila;
  lblVenc = Rotulo(this, "lblVenc", "Fecha Vencimiento:");
  mskFec_Venc = cemodpen_cpp::Fecha(this, "mskFec_Venc");
  lblInt = Rotulo(this, "lblInt", "Fecha  Intereses:");
  mskFec_Int = cemodpen_cpp::Fecha(this, "mskFec_Int");
  lblPlazo = Rotulo(this, "lblPlazo", "Fecha   a   plazo:");
  mskFec_Plazo = cemodpen_cpp::Fecha(this, "mskFec_Plazo");
  par(lblVenc, mskFec_Venc, 0), par(lblInt, mskFec_Int, 2), par(lblPlazo, mskFec_Plazo, 4), ++fila;
  lblEmision = Rotulo(this, "lblEmision", "Fecha de emisión:");
  mskfec_emi = cemodpen_cpp::Fecha(this, "mskfec_emi");
  lblLugar = Rotulo(this, "lblLugar", "Lugar de Custodia:");
  txtnem_lug = Caja(this, "txtnem_lug", 5);
  par(lblEmision, mskfec_emi, 0), par(lblLugar, txtnem_lug, 2), ++fila;
  lblDepCompra = Rotulo<EtiquetaClic>(this, "lblDepCompra", "Depositante Comprador:");
  txtDep_Compra = Caja(this, "txtDep_Compra", 5);
  lblSucCompra = Rotulo<EtiquetaClic>(this, "lblSucCompra", "Sucursal     Comprador :");
  txtSuc_Compra = Caja(this, "txtSuc_Compra", 5);
  par(lblDepCompra, txtDep_Compra, 0), par(lblSucCompra, txtSuc_Compra, 2), ++fila;
  lblDepVenta = Rotulo<EtiquetaClic>(this, "lblDepVenta", "Depositante Vendedor:");
  txtDep_Vendedor = Caja(this, "txtDep_Vendedor", 5);
  lblSucVenta = Rotulo<EtiquetaClic>(this, "lblSucVenta", "Sucursal     Vendedor :");
  txtSuc_Venta = Caja(this, "txtSuc_Venta", 5);
  par(lblDepVenta, txtDep_Vendedor, 0), par(lblSucVenta, txtSuc_Venta, 2), ++fila;
  lblCustSale = Rotulo(this, "lblCustSale", "Custodia que Sale:");
  cbCust_Sale = Caja(this, "cbCust_Sale", 5);
  lblSubSale = Rotulo(this, "lblSubSale", "Sub Custodia que Sale:");
  cbSub_Sale = Caja(this, "cbSub_Sale", 5);
  par(lblCustSale, cbCust_Sale, 0), par(lblSubSale, cbSub_Sale, 2), ++fila;
  lblGarantia = Rotulo(this, "lblGarantia", "Garantía de Recompra:");
  txtGar_Recompra = Caja(this, "txtGar_Recompra", 0);
  lblDias = Rotulo(this, "lblDias", "Dias de  la  Recompra:");
  txtDias_Rec = Caja(this, "txtDias_Rec", 4);
  par(lblGarantia, txtGar_Recompra, 0), par(lblDias, txtDias_Rec, 2), ++fila;

  auto* botones = new QHBoxLayout;
  CmdAceptar = Boton(this, "CmdAceptar", "aceptar", "Aceptar la operación");
  CmdBorrar = Boton(this, "CmdBorrar", "borrar", "Borrar la operación");
  CmdReiniciar = Boton(this, "CmdReiniciar", "limpiar", "Limpiar la pantalla");
  CmdSalir = Boton(this, "CmdSalir", "salir", "Salir");
  for (auto* b : {CmdAceptar, CmdBorrar, CmdReiniciar, CmdSalir}) botones->addWidget(b);
  // After nine rows of fields starting at 3, the counter stands at 12, so the buttons take row 12
  // across all six columns. A new row of fields pushes them down by itself.
  g->addLayout(botones, fila, 0, 1, 6);

  // Display only, from the start: they show what was loaded and go back on save.
  for (QWidget* w : std::initializer_list<QWidget*>{cbCust_Sale, cbSub_Sale, txtGar_Recompra, txtDias_Rec, txtnem_lug,
                                                    mskFec_Plazo, lblGarantia, lblDias, lblCustSale, lblSubSale,
                                                    lblPlazo})
    w->setEnabled(false);
}

// The options are wired to clicked, which only user action emits. Checking them from code does not
// run the handlers, which is why MuestreOperacion calls them itself and ReiniciePantalla can clear
// them without side effects.
void CEMODPEN::Conecte() {
  connect(CmdAceptar, &QPushButton::clicked, this, [this] { CmdAceptar_Click(); });
  connect(CmdBorrar, &QPushButton::clicked, this, [this] { CmdBorrar_Click(); });
  connect(CmdReiniciar, &QPushButton::clicked, this, [this] { ReiniciePantalla(); });
  connect(CmdSalir, &QPushButton::clicked, this, [this] { close(); });
  connect(opOtra, &QRadioButton::clicked, this, [this] { opOtra_Click(); });
  connect(opKTL, &QRadioButton::clicked, this, [this] { opKTL_Click(); });
}

// Parameter "t" is the session's company code, the same value that is matched against the seller
// depositor of a loaded operation. The exchange's own session may load operations without that
// ownership check.
bool CEMODPEN::EsBolsa() const { return ModUtil::DevuelvaParametro("t") == QLatin1String("KTL"); }

// Abra takes the screen as opened only if this runs to the end. Without the custody descriptor it
// returns early, abierta_ stays false and the widget is discarded.
void CEMODPEN::AbraPantalla() {
  ModUtil::EjecuteSql(QStringLiteral(
      "select DescriptorEnum from custodia..INTER_DESCRIPTORES where Category = 10 and DescriptorId = '1'"));
  if (!Funciones_Varias::HayFila()) {
    plataforma::MsgBox(QStringLiteral("No existe descriptor para nemo de lugar de custodia, favor verifique!!!"),
                       plataforma::vbExclamation, gNombreEmpresa);
    return;
  }
  descriptor_ = Funciones_Varias::DevuelvaColumna(1);
  // Only the first row is wanted; the result is given up before the next statement is sent.
  ModUtil::CanceleResultados();
  txtSaldo->setText(QStringLiteral("0.00"));
  txtVal_Facial->setText(QStringLiteral("0.00"));
  Tag.clear();
  // Takes the date from the database server and not from the workstation. Style 105 gives
  // dd-mm-yyyy, for example 15-03-2024, the same layout as the date boxes.
  hoy_ = ModUtil::DevuelvaValor(QStringLiteral(" select convert(char(10), getdate(), 105) "));
  ReglaTipoEmpresa();
  // Hiding is separate from enabling, so the option stays hidden even after ReiniciePantalla
  // enables the controls again.
  if (descriptor_ != gDescriptorLiquidacion.trimmed()) opORV->hide();
  CargueMonedas();
  MuestreLugarCustodia();
  abierta_ = true;
}

// Narrows the screen by company type, parameter "i": EMISO loses the exchange source and the M.S.
// market, PUEST loses the exchange source and is fixed as the seller. Other types keep everything
// open. It only disables, so it must run after any step that enables controls in bulk.
void CEMODPEN::ReglaTipoEmpresa() {
  const QString tipo = ModUtil::DevuelvaParametro("i");
  if (tipo == QLatin1String("EMISO")) {
    opKTL->setEnabled(false);
    // Disabling a button does not uncheck it, so a choice left from before has to be cleared first
    // or it would stay in force where the user cannot change it.
    cemodpen_cpp::Limpie(opMS);
    opMS->setEnabled(false);
  } else if (tipo == QLatin1String("PUEST")) {
    opKTL->setEnabled(false);
    // The seller is the session's own company and branch. opOtra_Click later copies these two
    // boxes to the buyer side, so they must be filled before that option is used.
    txtDep_Vendedor->setText(ModUtil::DevuelvaParametro("t"));
    txtSuc_Venta->setText(ModUtil::DevuelvaParametro("e"));
    for (QWidget* w : std::initializer_list<QWidget*>{txtDep_Vendedor, txtSuc_Venta, lblDepVenta, lblSucVenta})
      w->setEnabled(false);
  }
}

// The list is emptied first so that a second call does not duplicate entries. Each item holds the
// code, a dash and the description in one text, so code that needs the currency code must take it
// from the front of the item.
void CEMODPEN::CargueMonedas() {
  cbomoneda->clear();
  ModUtil::EjecuteSql(QStringLiteral("select distinct cod_mon,des_mon from marbo..CEMONEDA"));
  while (Funciones_Varias::HayFila())
    cbomoneda->addItem(Funciones_Varias::DevuelvaColumna(1).trimmed() + QStringLiteral(" - ") +
                       Funciones_Varias::DevuelvaColumna(2).trimmed());
  if (cbomoneda->count() > 0) cbomoneda->setCurrentIndex(0);
}

// Shows the descriptor itself when it equals the settlement one; otherwise shows the settlement
// descriptor cut to five characters, so ABCDEFG would appear as ABCDE. Needs descriptor_ to be
// loaded already.
void CEMODPEN::MuestreLugarCustodia() {
  txtnem_lug->setText(descriptor_ == gDescriptorLiquidacion ? descriptor_
                                                            : gDescriptorLiquidacion.trimmed().left(5));
}

// Returns the screen to the state for a new operation, also after a refused load. The controls are
// opened first and the company rules applied after, since the opposite order would undo the
// restrictions.
void CEMODPEN::ReiniciePantalla() {
  lblAval->setText(QStringLiteral("Aval"));
  // The denominations dialog leaves its "1" in Tag; clearing it keeps the answer for one operation
  // from counting for the next.
  Tag.clear();
  const QList<QWidget*> cerradas = {cbCust_Sale, cbSub_Sale, txtGar_Recompra, txtDias_Rec, txtnem_lug, mskFec_Plazo,
                                    lblGarantia, lblLugar, lblPlazo, lblCustSale, lblDias, lblSubSale};
  // Undoes in one pass the locks set by loading and by the option handlers. The search goes
  // through nested children too, so frames, labels and the options inside them are included; a new
  // display-only control must be added to the list above or it will open here.
  for (QWidget* w : findChildren<QWidget*>()) w->setEnabled(!cerradas.contains(w));
  // Zero means that no stored operation is loaded.
  modo_ = 0;
  requiereEmision_ = false;
  cemodpen_cpp::Limpie(opORV);
  cemodpen_cpp::Limpie(opOtra);
  ReglaTipoEmpresa();
  cemodpen_cpp::Limpie(opKTL);
  // Both are the defaults of their frames, while the source options are left with none checked, so
  // a source must be chosen again.
  opMP->setChecked(true);
  opMARBO->setChecked(true);
  if (cbomoneda->count() > 0) cbomoneda->setCurrentIndex(0);
  for (QCheckBox* c : {ckPaquete, ckFluctuante, ckAmortizable}) c->setChecked(false);
  // Emptying the operation number matters beyond appearance: opOtra_Click asks for a new number
  // only when this box is empty.
  for (QLineEdit* c : {txtDep_Compra, txtSuc_Compra, txtDias_Rec, txtGar_Recompra, txtNm_Aval, txtNm_Emisor,
                       txtNm_Instru, txtNum_Operacion, txtPeriodo})
    c->clear();
  txtPrecio->setText(QStringLiteral("0.00"));
  txtVal_Facial->setText(QStringLiteral("0.00"));
  txtSaldo->setText(QStringLiteral("0.00"));
  MuestreLugarCustodia();
  for (QLineEdit* c : {mskTasa_Facial, cbCust_Sale, cbSub_Sale}) c->clear();
  for (auto* f : {mskFec_Operacion, mskFec_Venc, mskFec_Int, mskFec_Plazo, mskfec_emi}) {
    f->FijeMascara(cemodpen_cpp::kMascaraFecha);
    f->FijeTexto(QString());
  }
  lblPrecio->setText(QStringLiteral("Precio:"));
  Label11->setText(QStringLiteral("Valor Facial:"));
  Label22->setText(QStringLiteral("Saldo Pendiente:"));
  // isEnabled also looks at the parents, so focus is not requested while the whole form is
  // disabled.
  if (mskFec_Operacion->isEnabled()) mskFec_Operacion->setFocus();
}

// Looks up the typed number and loads it if it is pending. An empty box does nothing, and modo_
// goes back to 0 first so that a failed lookup does not keep the mode of the previous operation.
void CEMODPEN::CargueNumero() {
  if (txtNum_Operacion->text().trimmed().isEmpty()) return;
  modo_ = 0;
  // Pads with zeros on the left to twelve positions, so 4521 becomes 000000004521. A longer text
  // is not cut.
  const QString numero = txtNum_Operacion->text().trimmed().rightJustified(12, QLatin1Char('0'));
  txtNum_Operacion->setText(numero);
  ModUtil::EjecuteSql(QStringLiteral("marbo..sp_CUST_operaciones_pendientes ") + ModUtil::EncierreEnComillas(numero));
  if (!Funciones_Varias::HayFila()) {
    // For the exchange an unknown number is not an error: the padded number stays on the screen
    // with modo_ 0. Other companies get the message and a cleared screen.
    if (EsBolsa()) return;
    plataforma::MsgBox(QStringLiteral("Operación ") + numero + QStringLiteral(" no se encuentra pendiente, ") +
                           QStringLiteral(" favor de verificar "),
                       plataforma::vbQuestion, kSentoriaAparte);
    ReiniciePantalla();
    return;
  }
  QStringList fila;
  // The 34 columns are copied before the result is released, because showing the operation may
  // send further statements. Their order is the contract with the procedure: Col addresses them by
  // position.
  for (int c = 1; c <= 34; ++c) fila << Funciones_Varias::DevuelvaColumna(c);
  ModUtil::CanceleResultados();
  CargueOperacionPendiente(fila);
  // A refused operation has already been wiped by ReiniciePantalla, so these boxes are empty then
  // and the rule is skipped.
  if (!txtNm_Emisor->text().isEmpty() && !txtNm_Instru->text().isEmpty() && !txtPeriodo->text().isEmpty())
    ReglaFluctuante(true);
}

// Decides whether the session may work with the row, then shows it. The exchange takes any row;
// another company needs to be the seller, columns 17 and 18, and the source in column 29 must be
// 3. A refusal explains why and resets the screen.
void CEMODPEN::CargueOperacionPendiente(const QStringList& fila) {
  // The number, date and source identify a stored operation, so they are closed for editing; on a
  // refusal ReiniciePantalla opens them again.
  for (QWidget* w : std::initializer_list<QWidget*>{mskFec_Operacion, txtNum_Operacion, Frame3D1, opOtra, opORV, opKTL})
    w->setEnabled(false);
  estado_ = cemodpen_cpp::Col(fila, 28).trimmed();
  // An empty or non-numeric column gives 0, which counts as not locked.
  bloqueo_ = cemodpen_cpp::Col(fila, 34).trimmed().toInt();
  const QString numero = txtNum_Operacion->text();
  // Shared by both accepting branches and called after MuestreOperacion, because the instrument
  // adjustment works on the screen once it is filled. Mode 2 marks a loaded operation, and the
  // version is kept exactly as it was read.
  auto acepte = [&] {
    version_ = cemodpen_cpp::Col(fila, 33);
    modo_ = 2;
    AjusteSegunInstrumento();
  };
  if (EsBolsa()) {
    MuestreOperacion(fila, true);
    acepte();
  } else {
    const QString empresa = ModUtil::DevuelvaParametro("t"), sucursal = ModUtil::DevuelvaParametro("e");
    QString rechazo;
    if (cemodpen_cpp::Col(fila, 17).trimmed() == empresa && cemodpen_cpp::Col(fila, 18).trimmed() == sucursal) {
      if (cemodpen_cpp::Col(fila, 29).trimmed() == QLatin1String("3")) {
        MuestreOperacion(fila, false);
        acepte();
      } else {
        rechazo = QStringLiteral("Operación ") + numero + QStringLiteral(" cuya fuente es Bolsa, no puede ser modificada");
      }
    } else {
      rechazo = QStringLiteral("Operación ") + numero + QStringLiteral(" no pertenece al Depositante ") + empresa +
                QStringLiteral(" y a la Sucursal ") + sucursal;
    }
    if (!rechazo.isEmpty()) {
      plataforma::Beep();
      plataforma::MsgBox(rechazo, plataforma::vbQuestion, kSentoriaAparte);
      CmdAceptar->setEnabled(true);
      CmdBorrar->setEnabled(true);
      ReiniciePantalla();
    }
    // Has to come after MuestreOperacion, which enables both buttons. With the lock at 1 the
    // operation can be deleted but not accepted.
    if (bloqueo_ == 1) {
      CmdAceptar->setEnabled(false);
      CmdBorrar->setEnabled(true);
    }
  }
  // Source Otra always goes with the M.S. market, so this overrides what column 3 asked for: a row
  // with source 3 and any market other than S still ends with opMS checked.
  if (opOtra->isChecked()) {
    cemodpen_cpp::Limpie(opMP);
    opMP->setEnabled(false);
    opMS->setChecked(true);
  }
  // Compared as text, which works for codes of equal width: 002 is above 001, while an empty state
  // is below it. It comes last so that mode 3 replaces the 2 set on acceptance.
  if (estado_ > QLatin1String("001")) modo_ = 3;
}

// Copies the row into the controls. The bolsa flag changes two things: negative rates are shown,
// and the outgoing custody is blanked for the codes PU and PV. Values that are skipped leave their
// box as it was.
void CEMODPEN::MuestreOperacion(const QStringList& fila, bool bolsa) {
  CmdAceptar->setEnabled(true);
  CmdBorrar->setEnabled(true);
  const QString fuente = cemodpen_cpp::Col(fila, 29).trimmed();
  // The handlers run before the party boxes and the destination are written, because they clear or
  // overwrite them; moved below, they would destroy the stored buyer. The number box is already
  // filled here, so opOtra_Click does not assign a new one.
  if (fuente == QLatin1String("3")) opOtra->setChecked(true), opOtra_Click();
  else if (fuente == QLatin1String("1")) opKTL->setChecked(true), opKTL_Click();
  else if (fuente == QLatin1String("2")) opORV->setChecked(true);
  mskFec_Operacion->FijeTexto(ReglasOperacion::FechaPantalla(cemodpen_cpp::Col(fila, 2)));
  (cemodpen_cpp::Col(fila, 3).trimmed() == QLatin1String("S") ? opMS : opMP)->setChecked(true);
  txtNm_Emisor->setText(cemodpen_cpp::Col(fila, 4).trimmed());
  txtNm_Instru->setText(cemodpen_cpp::Col(fila, 5).trimmed());
  txtNm_Aval->setText(cemodpen_cpp::Col(fila, 6).trimmed());
  const auto tasa = ModUtil::LeaNumero(cemodpen_cpp::Col(fila, 7));
  // For the exchange any rate but zero is shown, so -0.25 appears; for the others only a positive
  // rate is. Text that is not a number is skipped in both cases.
  if (tasa && (bolsa ? !tasa->EsCero() : *tasa > 0)) mskTasa_Facial->setText(cemodpen_cpp::Formatee(cemodpen_cpp::Col(fila, 7), "#0.0000"));
  txtPrecio->setText(cemodpen_cpp::Formatee(cemodpen_cpp::Col(fila, 8), "######0.000"));
  const auto periodo = ModUtil::LeaNumero(cemodpen_cpp::Col(fila, 9));
  if (periodo && *periodo > 0) txtPeriodo->setText(cemodpen_cpp::Formatee(cemodpen_cpp::Col(fila, 9), "00"));
  const std::pair<plataforma::CajaMascara*, int> fechas[] = {{mskFec_Venc, 10}, {mskFec_Int, 11}, {mskFec_Plazo, 12}};
  for (const auto& [caja, columna] : fechas) {
    if (cemodpen_cpp::Col(fila, columna).trimmed().isEmpty()) continue;
    caja->FijeTexto(ReglasOperacion::FechaPantalla(cemodpen_cpp::Col(fila, columna)));
    // A year of 1900 is how an absent date arrives, so 01-01-1900 leaves the box empty instead of
    // showing a false date.
    if (caja->Texto().mid(6, 4) == QLatin1String("1900")) caja->FijeTexto(QString());
  }
  txtVal_Facial->setText(cemodpen_cpp::Formatee(cemodpen_cpp::Col(fila, 13), "###,###,###,###,##0.00"));
  txtSaldo->setText(cemodpen_cpp::Formatee(cemodpen_cpp::Col(fila, 14), "###,###,###,###,##0.00"));
  txtDep_Compra->setText(cemodpen_cpp::Col(fila, 15).trimmed());
  txtSuc_Compra->setText(cemodpen_cpp::Col(fila, 16).trimmed());
  txtDep_Vendedor->setText(cemodpen_cpp::Col(fila, 17).trimmed());
  txtSuc_Venta->setText(cemodpen_cpp::Col(fila, 18).trimmed());
  const bool sinSalida = bolsa && (cemodpen_cpp::Col(fila, 20).trimmed() == QLatin1String("PU") ||
                                   cemodpen_cpp::Col(fila, 20).trimmed() == QLatin1String("PV"));
  cbCust_Sale->setText(sinSalida ? QString() : cemodpen_cpp::Col(fila, 20));
  cbSub_Sale->setText(sinSalida ? QString() : cemodpen_cpp::Col(fila, 21));
  txtGar_Recompra->setText(cemodpen_cpp::Formatee(cemodpen_cpp::Col(fila, 22), "###0.000"));
  txtDias_Rec->setText(cemodpen_cpp::Formatee(cemodpen_cpp::Col(fila, 23), "###0"));
  ckPaquete->setChecked(cemodpen_cpp::Col(fila, 24).trimmed() == QLatin1String("S"));
  const QString destino = cemodpen_cpp::Col(fila, 25).trimmed();
  // An unknown code changes nothing, so the option set earlier by the source handler remains.
  if (destino == QLatin1String("01")) opComprador->setChecked(true);
  else if (destino == QLatin1String("03")) opVendedor->setChecked(true);
  else if (destino == QLatin1String("02")) opMARBO->setChecked(true);
  ckFluctuante->setChecked(cemodpen_cpp::Col(fila, 26).trimmed() == QLatin1String("S"));
  ckAmortizable->setChecked(cemodpen_cpp::Col(fila, 27).trimmed() == QLatin1String("S"));
  txtnem_lug->setText(cemodpen_cpp::Col(fila, 31));
  const QString emision = cemodpen_cpp::Col(fila, 32).trimmed();
  // The empty date is recognised here in its raw form, before conversion, and only for the exact
  // day 19000101; the dates above are tested by year after conversion.
  mskfec_emi->FijeTexto(emision.isEmpty() || emision == QLatin1String("19000101")
                            ? QString()
                            : ReglasOperacion::FechaPantalla(emision));
}

// Prepares the screen for source Otra. A number is requested only if there is none, so clicking
// twice or loading a stored operation keeps the existing one.
void CEMODPEN::opOtra_Click() {
  if (txtNum_Operacion->text().isEmpty()) AsigneNumeroOperacion();
  if (ModUtil::DevuelvaParametro("i") == QLatin1String("PUEST")) {
    // A PUEST company stands on both sides of the operation: the buyer is copied from the seller
    // boxes, which ReglaTipoEmpresa filled, and both sides are closed.
    txtDep_Compra->setText(txtDep_Vendedor->text());
    txtSuc_Compra->setText(txtSuc_Venta->text());
    for (QWidget* w : std::initializer_list<QWidget*>{txtDep_Compra, txtSuc_Compra, txtDep_Vendedor, txtSuc_Venta,
                                                      lblDepCompra, lblSucCompra, lblDepVenta, lblSucVenta})
      w->setEnabled(false);
  }
  // The destination is fixed before its frame is closed, since the user can no longer choose it.
  // When loading, MuestreOperacion still replaces it from column 25, because setChecked works on
  // disabled buttons.
  opMARBO->setChecked(true);
  for (QWidget* w : std::initializer_list<QWidget*>{Frame3D6, cbCust_Sale, cbSub_Sale, lblCustSale, lblSubSale})
    w->setEnabled(false);
}

// Reverses the locks of opOtra_Click, so that changing source leaves both parties and the
// destination open. The buyer is emptied because it may hold the copy of the seller made there.
void CEMODPEN::opKTL_Click() {
  txtDep_Compra->clear();
  txtSuc_Compra->clear();
  // The three destination buttons are listed as well as their frame, because enabling a parent
  // does not enable a child that was disabled on its own.
  for (QWidget* w : std::initializer_list<QWidget*>{txtDep_Compra, txtSuc_Compra, txtDep_Vendedor, txtSuc_Venta,
                                                    lblDepCompra, lblSucCompra, lblDepVenta, lblSucVenta, Frame3D6,
                                                    opComprador, opMARBO, opVendedor})
    w->setEnabled(true);
  for (QWidget* w : std::initializer_list<QWidget*>{cbCust_Sale, cbSub_Sale, lblCustSale, lblSubSale})
    w->setEnabled(false);
}
