// The account screen's controls and their events; what the events do lives in CIMACUEN_Cuenta
// (reading, checking and saving), CIMACUEN_Exenciones and CIMACUEN_Identificacion.
#include "registry/CIMACUEN.h"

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

#include "foundation/ControlesPantalla.h"
#include "foundation/DigitoVerificador.h"
#include "foundation/Funciones_Varias_Controles.h"
#include "foundation/Funciones_Varias_Nombres.h"
#include "foundation/ModUtil_Controles.h"
#include "foundation/ModUtil_Parametros.h"
#include "foundation/ModUtil_Teclas.h"
#include "picklists/ConVal_Escoja.h"
#include "picklists/EtiquetaClic.h"
#include "platform/ui/BarraEstado.h"
#include "platform/ui/Cuadricula.h"
#include "platform/ui/EventosFoco.h"
#include "platform/ui/FiltroTeclas.h"
#include "platform/ui/Puntero.h"
#include "platform/ui/TamanoVentana.h"

namespace cimacuen_cpp {

// A largo of 0 leaves Qt's default length limit, as Muestra needs for text set by the program.
QLineEdit* Caja(QWidget* padre, const char* nombre, int largo) {
  auto* c = new QLineEdit(padre);
  c->setObjectName(QString::fromLatin1(nombre));
  if (largo > 0) c->setMaxLength(largo);
  return c;
}

// Read-only and outside the focus order, so Tab passes it by. The code still reads such boxes, as
// llamaDigitoVerificador does.
QLineEdit* Muestra(QWidget* padre, const char* nombre, const QString& texto = QString()) {
  QLineEdit* c = Caja(padre, nombre, 0);
  c->setText(texto);
  c->setReadOnly(true);
  c->setFocusPolicy(Qt::NoFocus);
  return c;
}

// Captions are read as UTF-8 because they may carry accents; object names are plain Latin-1
// identifiers.
QRadioButton* Opcion(QWidget* padre, const char* nombre, const char* texto) {
  auto* o = new QRadioButton(QString::fromUtf8(texto), padre);
  o->setObjectName(QString::fromLatin1(nombre));
  return o;
}

QCheckBox* Marca(QWidget* padre, const char* nombre, const char* texto) {
  auto* m = new QCheckBox(QString::fromUtf8(texto), padre);
  m->setObjectName(QString::fromLatin1(nombre));
  return m;
}

QGroupBox* Marco(QWidget* padre, const char* nombre, const char* titulo) {
  auto* g = new QGroupBox(QString::fromUtf8(titulo), padre);
  g->setObjectName(QString::fromLatin1(nombre));
  return g;
}

QLabel* Rotulo(QWidget* padre, const char* texto, QWidget* companero) {
  auto* r = new QLabel(QString::fromUtf8(texto), padre);
  r->setBuddy(companero);
  return r;
}

}  // namespace cimacuen_cpp

// The order matters: the controls must exist before they are connected, and the combos are filled
// and the screen cleared with the handlers already active, so those handlers run during start-up
// too.
CIMACUEN::CIMACUEN(QWidget* padre) : QWidget(padre) {
  setObjectName(QStringLiteral("CIMACUEN"));
  setWindowTitle(QStringLiteral("Mantenimiento cuentas valores"));
  CreeControles();
  CreeExentos();
  Conecte();
  ConecteExentos();
  ConecteBusqueda();
  const QString perfil = Funciones_Varias::ConsultePerfil(ModUtil::DevuelvaParametro("u"), QStringLiteral("VORTA"));
  // True only when both tests pass: the "i" parameter is not BOLSA and the profile is not COSUG.
  // For BOLSA it is false whatever the profile.
  SoloTerceros = ModUtil::DevuelvaParametro("i") != QLatin1String("BOLSA") && perfil.trimmed() != QLatin1String("COSUG");
  LLENA_COMBOS();
  LimpiePantalla();
  plataforma::CrezcaConContenido(this);
}

// Creates the controls and places them in one vertical layout. frmExenta is placed here without
// contents.
void CIMACUEN::CreeControles() {
  using namespace cimacuen_cpp;
  // The keys are what Tecla receives. It compares them in lower case, so "cargaArchivo" is matched
  // there as "cargaarchivo".
  BarraMenu = CreeBarra(this, "BarraMenu",
                        {{"limpiar", "Limpiar los datos en pantalla"},
                         {"almacenar", "Almacena cuenta emisión"},
                         {"ascii", "Genera archivo ascii"},
                         {"cargaArchivo", "Cargar archivo"},
                         {"salir", "Salir"}},
                        &imagenes_);

  auto* datos = new QGridLayout;
  lblEntidad = new EtiquetaClic(QStringLiteral("Depositante"), this);
  lblEntidad->setObjectName(QStringLiteral("lblEntidad"));
  txDepositante = Caja(this, "txDepositante", 5);
  txSucursal = Caja(this, "txSucursal", 5);
  txNom_dep = Muestra(this, "txNom_dep");
  txtnom_suc = Muestra(this, "txtnom_suc");
  lblEntidad->setBuddy(txDepositante);
  datos->addWidget(lblEntidad, 0, 0);
  datos->addWidget(txDepositante, 0, 1);
  datos->addWidget(txSucursal, 0, 2);
  datos->addWidget(txNom_dep, 0, 3, 1, 3);
  datos->addWidget(txtnom_suc, 0, 6);

  // The account number is shown in five boxes, of which only txtNum_cta takes typing. Left to
  // right, the first four stand in the order in which llamaDigitoVerificador joins them, followed
  // by the digit.
  txttip_cta = Muestra(this, "txttip_cta", QStringLiteral("02"));
  txtEntidad = Muestra(this, "txtEntidad");
  txtRelleno = Muestra(this, "txtRelleno", QStringLiteral("000"));
  txtNum_cta = Caja(this, "txtNum_cta", 6);
  txtDigito = Muestra(this, "txtDigito");
  datos->addWidget(Rotulo(this, "Número Cuenta", txtNum_cta), 1, 0);
  int columna = 1;
  for (QLineEdit* parte : {txttip_cta, txtEntidad, txtRelleno, txtNum_cta, txtDigito}) datos->addWidget(parte, 1, columna++);

  cotip_inv = new QComboBox(this);
  cotip_inv->setObjectName(QStringLiteral("cotip_inv"));
  txNum_ced = Caja(this, "txNum_ced", 23);
  txtDescripcion = Caja(this, "txtDescripcion", 300);
  txtEmail = Caja(this, "txtEmail", 60);
  lblFecMod = new QLabel(QStringLiteral("DD/MM/YYYY"), this);
  lblFecMod->setObjectName(QStringLiteral("lblFecMod"));
  const std::pair<const char*, QWidget*> filas[] = {{"Tipo Inversionista", cotip_inv},
                                                   {"Id Inversionista", txNum_ced},
                                                   {"Descripción", txtDescripcion},
                                                   {"Correo Eléctronico", txtEmail},
                                                   {"Fecha Ultimo Ajuste", lblFecMod}};
  // Rows 0 and 1 are already taken by depositor and account number, so these five fill rows 2 to
  // 6, each control spanning the six columns beside its caption.
  int fila = 2;
  for (const auto& [rotulo, control] : filas) {
    datos->addWidget(Rotulo(this, rotulo, control), fila, 0);
    datos->addWidget(control, fila++, 1, 1, 6);
  }

  // The radio buttons are children of FrmEstados, so Qt keeps them exclusive among themselves;
  // other radio buttons on the screen are not affected.
  FrmEstados = Marco(this, "FrmEstados", "Estado");
  optActiva = Opcion(FrmEstados, "optActiva", "Activa");
  optInactiva = Opcion(FrmEstados, "optInactiva", "Inactiva");
  optSuspendida = Opcion(FrmEstados, "optSuspendida", "Suspendida");
  optPendiente = Opcion(FrmEstados, "optPendiente", "Pendiente");
  auto* estados = new QHBoxLayout(FrmEstados);
  for (QRadioButton* o : {optActiva, optInactiva, optSuspendida, optPendiente}) estados->addWidget(o);
  FrmEstado = Marco(this, "FrmEstado", "");
  chkExtranjero = Marca(FrmEstado, "chkExtranjero", "Extranjero");
  chkResidente = Marca(FrmEstado, "chkResidente", "Residente");
  chkExenta = Marca(FrmEstado, "chkExenta", "Cuenta Exenta");
  auto* marcas = new QHBoxLayout(FrmEstado);
  for (QCheckBox* m : {chkExtranjero, chkResidente, chkExenta}) marcas->addWidget(m);
  auto* marcos = new QHBoxLayout;
  marcos->addWidget(FrmEstados);
  marcos->addWidget(FrmEstado);

  Frame4 = Marco(this, "Frame4", "Búsqueda");
  txtHlpCuenta = Caja(Frame4, "txtHlpCuenta", 15);
  txtHlpDepos = Caja(Frame4, "txtHlpDepos", 5);
  txtHlpIdent = Caja(Frame4, "txtHlpIdent", 23);
  txtHlpDescripcion = Caja(Frame4, "txtHlpDescripcion", 60);
  auto* busqueda = new QGridLayout(Frame4);
  const std::pair<const char*, QLineEdit*> cajas[] = {
      {"Cuenta", txtHlpCuenta}, {"Depositante", txtHlpDepos}, {"Identificación", txtHlpIdent}, {"Descripción", txtHlpDescripcion}};
  // Reuses the counter from the account boxes, so it has to go back to 0. Each caption sits in row
  // 0 with its box below it in row 1.
  columna = 0;
  for (const auto& [rotulo, caja] : cajas) {
    busqueda->addWidget(Rotulo(Frame4, rotulo, caja), 0, columna);
    busqueda->addWidget(caja, 1, columna++);
  }
  tabla = CreeCuadricula(this, "tabla", {"Cuenta", "Entidad", "Sucursal", "Descripción", "tip_per", "Identificación",
                                         "exenta", "residente", "extranjero"});
  Mensajes = new plataforma::BarraEstado(1, this);
  Mensajes->setObjectName(QStringLiteral("Mensajes"));

  auto* columnaPrincipal = new QVBoxLayout(this);
  columnaPrincipal->setMenuBar(BarraMenu);
  columnaPrincipal->addLayout(datos);
  columnaPrincipal->addLayout(marcos);
  frmExenta = Marco(this, "frmExenta", "");
  columnaPrincipal->addWidget(frmExenta);
  columnaPrincipal->addWidget(Frame4);
  columnaPrincipal->addWidget(tabla, 1);
  columnaPrincipal->addWidget(Mensajes);
}

// Connects keys, focus changes and signals of the main fields. CuentaLeida decides in several
// handlers whether a change is the user entering new data or belongs to an account already read.
void CIMACUEN::Conecte() {
  connect(BarraMenu, &plataforma::BarraHerramientas::BotonPulsado, this, [this](const QString& k) { Tecla(k); });
  // Does nothing while the depositor box is disabled. validaDepositante is called explicitly
  // because it is otherwise tied to leaving the box, which a pick from the label does not involve.
  lblEntidad->alClic = [this] {
    if (!txDepositante->isEnabled()) return;
    ConVal::EscojaDepositante(*txDepositante, *txSucursal, false);
    validaDepositante();
  };
  // The box pointer is captured by value: the loop variable is gone by the time a key arrives. Key
  // 13, Enter, moves on to the next field and is not passed to the code filter.
  for (QLineEdit* codigo : {txDepositante, txSucursal})
    plataforma::InstaleFiltroTeclas(codigo, [codigo](int& t) {
      if (t == 13) return Funciones_Varias::AvanceConEnter(codigo, t);
      ModUtil::FiltreTeclaCodigo(t);
    });
  for (QLineEdit* caja : {txNum_ced, txtDescripcion, txtEmail})
    plataforma::InstaleFiltroTeclas(caja, [caja](int& t) { Funciones_Varias::AvanceConEnter(caja, t); });
  plataforma::InstaleFiltroTeclas(txtNum_cta, [this](int& t) {
    if (t == 13) return Funciones_Varias::AvanceConEnter(txtNum_cta, t);
    ModUtil::AD(txtNum_cta, t, 0);
  });
  for (QLineEdit* caja : {txDepositante, txtEmail, txtNum_cta})
    plataforma::InstaleEntrada(caja, [caja] { ModUtil::Sel(caja); });
  // Unlike the other exits, this one hands the validation's result back to the focus handling.
  plataforma::InstaleSalidaValidada(txDepositante, [this] { return validaDepositante(); });
  plataforma::InstaleSalida(txtNum_cta, [this] { SalgaCuenta(); });
  plataforma::InstaleEntrada(txNum_ced, [this] { EntreIdentificacion(); });
  // The name is looked up only for an account not yet read, and only once depositor, investor type
  // and identification are all present.
  plataforma::InstaleSalida(txNum_ced, [this] {
    if (CuentaLeida || txDepositante->text().trimmed().isEmpty() || txNum_ced->text().trimmed().isEmpty() ||
        cotip_inv->currentIndex() < 0)
      return;
    plataforma::FijePuntero(plataforma::vbHourglass);
    BusqueNombre();
    plataforma::FijePuntero(plataforma::vbDefault);
  });
  // A new identification makes the old description wrong. Qt also emits textChanged when code sets
  // the text, so whoever fills in a stored account must have CuentaLeida set first or write the
  // description after the identification.
  connect(txNum_ced, &QLineEdit::textChanged, this, [this] {
    if (!CuentaLeida) txtDescripcion->clear();
  });
  // An identification belongs to its type, so both fields are emptied when the type changes. The
  // signal also comes when code changes the index, hence the same CuentaLeida test.
  connect(cotip_inv, &QComboBox::currentIndexChanged, this, [this] {
    if (CuentaLeida) return;
    txNum_ced->clear();
    txtDescripcion->clear();
  });
  // Acts only when Suspendida becomes marked; unmarking it changes nothing here.
  connect(optSuspendida, &QRadioButton::toggled, this, [this](bool marcada) {
    if (marcada) FrmEstado->setEnabled(false);
  });
  // Clicks outside the cells, such as on a header, do not load an account.
  connect(tabla, &plataforma::Cuadricula::ClicEn, this, [this](plataforma::ZonaCuadricula zona, int fila, int) {
    if (zona == plataforma::kZonaCelda && fila >= 0) EscojaCuenta(fila);
  });
  // Moves the grey highlight along with the current row. A negative number means there is no such
  // row, as before the first selection.
  connect(tabla, &plataforma::Cuadricula::CambioDeFila, this, [this](int anterior, int nueva) {
    if (anterior >= 0) tabla->FijeColorFila(anterior, QColor(), QColor());
    if (nueva >= 0) tabla->FijeColorFila(nueva, Qt::lightGray, QColor());
  });
}

// Refreshes the grid when a search box is left, comparing its text with what it held on entry.
void CIMACUEN::ConecteBusqueda() {
  plataforma::InstaleFiltroTeclas(txtHlpDepos, [this](int& t) {
    if (t == 13) return Funciones_Varias::AvanceConEnter(txtHlpDepos, t);
    ModUtil::FiltreTeclaCodigo(t);
  });
  for (QLineEdit* caja : {txtHlpCuenta, txtHlpIdent, txtHlpDescripcion})
    plataforma::InstaleFiltroTeclas(caja, [caja](int& t) { Funciones_Varias::AvanceConEnter(caja, t); });
  for (QLineEdit* caja : {txtHlpCuenta, txtHlpDepos, txtHlpIdent, txtHlpDescripcion}) {
    // One hlpAntes_ is enough for the four boxes, since only one has the focus at a time and each
    // entry overwrites it.
    plataforma::InstaleEntrada(caja, [this, caja] { hlpAntes_ = caja->text().trimmed(); });
    plataforma::InstaleSalida(caja, [this, caja] {
      // The account box searches on every exit, changed or not. The others search only if the
      // trimmed text differs: going from "AB" to "AB " does nothing.
      if (caja == txtHlpCuenta || caja->text().trimmed() != hlpAntes_) llena_grid();
    });
  }
}

// Sends a toolbar key to its action; an unknown key is ignored.
void CIMACUEN::Tecla(const QString& clave) {
  const QString k = clave.toLower();
  if (k == QLatin1String("limpiar")) LimpiePantalla();
  else if (k == QLatin1String("almacenar")) AlmaceneCuenta();
  else if (k == QLatin1String("ascii")) GenereArchivoCuentas();
  else if (k == QLatin1String("cargaarchivo")) CargueCorreos();
  else if (k == QLatin1String("salir")) close();
}

int CIMACUEN::CalculeDigitoVerificador(int inicio, const QString& texto, const QString& pesos) {
  return DigitoVerificador::CalculeDigitoVerificador(inicio, texto.toStdString(), pesos.toStdString());
}

// Works out the check digit from the boxes as they stand, without checking that they are complete,
// so callers must have filled in entity and number.
void CIMACUEN::llamaDigitoVerificador() {
  txtDigito->clear();
  const QString base = txttip_cta->text() + txtEntidad->text() + txtRelleno->text() + txtNum_cta->text();
  // A "0" is added after the number, where the digit itself is shown. With entity "123" and number
  // "000456" the text is "021230000004560": fifteen characters against a string of sixteen
  // weights.
  txtDigito->setText(QString::number(CalculeDigitoVerificador(3, base + QLatin1Char('0'), QStringLiteral("1234567891234567"))));
}
