#include "local/movements/CETRADEP.h"

#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QStyle>

#include "foundation/CERUTINA_Servicios.h"
#include "foundation/Funciones_Varias.h"
#include "foundation/Funciones_Varias_Controles.h"
#include "foundation/ModUtil_Controles.h"
#include "foundation/ModUtil_Formatos.h"
#include "foundation/ModUtil_FormatosVisuales.h"
#include "foundation/ModUtil_Parametros.h"
#include "foundation/ModUtil_Sesion.h"
#include "foundation/ModUtil_Teclas.h"
#include "foundation/NumeroDecimal.h"
#include "local/capture/ControlesCaptura.h"
#include "local/movements/PanelOperacion.h"
#include "picklists/ConVal_Escoja.h"
#include "picklists/EtiquetaClic.h"
#include "platform/ui/BarraEstado.h"
#include "platform/ui/Cuadricula.h"
#include "platform/ui/EventosFoco.h"
#include "platform/ui/FiltroTeclas.h"
#include "platform/ui/Mensajes.h"
#include "shell/CEACCESS.h"
#include "shell/GlobalesConsola.h"

using ControlesCaptura::Boton;
using ControlesCaptura::Caja;
using ControlesCaptura::Rotulo;
using namespace TraspasoDirecto;

namespace cetradep_cpp {

const char* const kMascaraMonto = "###,###,###,##0.00;(###,###,###,##0.00)";
constexpr int kEnter = 13;

void Avise(const QString& texto) { plataforma::MsgBox(texto, plataforma::vbQuestion, gNombreEmpresa); }

QGroupBox* Panel(QWidget* padre, const char* nombre) {
  auto* p = new QGroupBox(padre);
  p->setObjectName(QLatin1String(nombre));
  return p;
}

QLabel* Imagen(QWidget* padre, const char* nombre, const char* signo) {
  QLabel* l = Rotulo(padre, nombre, signo);
  l->hide();
  return l;
}

// An amount typed or shown with group separators, as a number.
ModUtil::NumeroDecimal Monto(const QString& texto) {
  QString t = texto.trimmed();
  t.remove(QLatin1Char(','));
  return ModUtil::LeaNumero(t).value_or(ModUtil::NumeroDecimal());
}

QString Doce(const QString& numero) { return ModUtil::FormateeConMascara(numero.trimmed(), QStringLiteral("000000000000")); }

}  // namespace cetradep_cpp

CETRADEP::CETRADEP(QWidget* padre) : QWidget(padre) {
  setObjectName(QStringLiteral("CETRADEP"));
  setWindowTitle(QStringLiteral("Orden de Traspaso Directo"));
  llamador_ = ClaseLlamador();
  ConstruyaControles();
  BarraAvisos = plataforma::AgregueBarraAvisos(this);
  PanelOperacion::Controles c;
  c.cboFec_Ope = cboFec_Ope, c.pnlemisor = pnlemisor, c.pnlinstru = pnlinstru, c.pnlperio = pnlperio_com;
  c.pnltasa = pnltasa, c.lbltas_pre = lbltas_pre;
  c.imgcolones = imgcolones, c.imgdolares = imgdolares, c.imgcordobas = imgcordobas;
  panel_ = std::make_unique<PanelOperacion>(c, PanelOperacion::Ajustes{false, QString(), PanelOperacion::Avisos::SinBeep, gNombreEmpresa});
  CreePaginador();
  ConecteEventos();
  ReinicieNavegacion();
}

CETRADEP* CETRADEP::Abra(QWidget* padre) {
  auto* p = new CETRADEP(padre);
  if (p->Active()) return p;
  delete p;
  return nullptr;
}

void CETRADEP::ConstruyaControles() {
  auto* g = new QGridLayout(this);
  auto fila = [g, this](int f, int c, const char* nombre, const char* texto, QWidget* control) {
    g->addWidget(Rotulo(this, nombre, texto), f, c), g->addWidget(control, f, c + 1);
  };
  cbocod_est = new QComboBox(this);
  cbocod_est->setObjectName(QStringLiteral("cbocod_est"));
  g->addWidget(cbocod_est, 0, 0, 1, 4);
  txtope_at = Caja(this, "txtope_at", 12);
  lblnum_ope = Rotulo(this, "lblnum_ope", "Número de operación");
  g->addWidget(lblnum_ope, 1, 0), g->addWidget(txtope_at, 1, 1);
  cboFec_Ope = new QComboBox(this);
  cboFec_Ope->setObjectName(QStringLiteral("cboFec_Ope"));
  fila(1, 2, "Label1", "Fecha de Operación", cboFec_Ope);
  pandepositante = Caja(this, "pandepositante", 5);
  pansucursal = Caja(this, "pansucursal", 5);
  fila(2, 0, "lblnem_dep", "Depositante tenedor", pandepositante);
  fila(2, 2, "Label5", "Sucursal", pansucursal);
  pnlinstru = Caja(this, "pnlinstru", 5);
  pnlemisor = Caja(this, "pnlemisor", 5);
  pnltasa = Caja(this, "pnltasa", 10);
  pnlperio_com = Caja(this, "pnlperio_com", 3);
  for (QLineEdit* c : {pandepositante, pansucursal, pnlinstru, pnlemisor, pnltasa, pnlperio_com}) c->setReadOnly(true);
  fila(3, 0, "lblinstru", "Instru.", pnlinstru);
  fila(3, 2, "Label8", "Emisor", pnlemisor);
  lbltas_pre = Rotulo(this, "lbltas_pre", "Tasa");
  g->addWidget(lbltas_pre, 4, 0), g->addWidget(pnltasa, 4, 1);
  fila(4, 2, "lblperio_com", "Perio.", pnlperio_com);
  imgcolones = cetradep_cpp::Imagen(this, "imgcolones", "₡");
  imgdolares = cetradep_cpp::Imagen(this, "imgdolares", "$");
  imgcordobas = cetradep_cpp::Imagen(this, "imgcordobas", "C$");
  auto* signos = new QHBoxLayout;
  for (QLabel* l : {imgcolones, imgdolares, imgcordobas}) signos->addWidget(l);
  g->addLayout(signos, 4, 4);
  cmbMotivo = new QComboBox(this);
  cmbMotivo->setObjectName(QStringLiteral("cmbMotivo"));
  fila(5, 0, "Label3", "Motivo Traspaso", cmbMotivo);

  panoperacion = cetradep_cpp::Panel(this, "panoperacion");
  auto* o = new QGridLayout(panoperacion);
  lbldep_com = Rotulo<EtiquetaClic>(panoperacion, "lbldep_com", "Depositante a traspasar");
  txtdep_com = Caja(panoperacion, "txtdep_com", 5);
  txtsuc_com = Caja(panoperacion, "txtsuc_com", 5);
  o->addWidget(lbldep_com, 0, 0), o->addWidget(txtdep_com, 0, 1);
  o->addWidget(Rotulo(panoperacion, "lblsuc_com", "Sucursal a traspasar"), 0, 2), o->addWidget(txtsuc_com, 0, 3);
  auto enPanel = [](QGroupBox* panel, QLabel* etiqueta, QLineEdit* caja) {
    auto* h = new QHBoxLayout(panel);
    h->addWidget(etiqueta), h->addWidget(caja);
  };
  panmonto_traspasa = cetradep_cpp::Panel(panoperacion, "panmonto_traspasa");
  lblmonto_traspasa = Rotulo(panoperacion, "lblmonto_traspasa", "Monto a traspasar");
  txtmonto_traspasa = Caja(panmonto_traspasa, "txtmonto_traspasa", 18);
  enPanel(panmonto_traspasa, lblmonto_traspasa, txtmonto_traspasa);
  pannue_ope = cetradep_cpp::Panel(panoperacion, "pannue_ope");
  lblnue_ope = Rotulo(panoperacion, "lblnue_ope", "Nuevo número operación");
  txtnue_ope = Caja(pannue_ope, "txtnue_ope", 12);
  txtnue_ope->setReadOnly(true);
  enPanel(pannue_ope, lblnue_ope, txtnue_ope);
  Panel3D3 = cetradep_cpp::Panel(panoperacion, "Panel3D3");
  lbl_opebolsa = Rotulo(panoperacion, "lbl_opebolsa", "Operación Bolsa");
  txt_opebolsa = Caja(Panel3D3, "txt_opebolsa", 12);
  enPanel(Panel3D3, lbl_opebolsa, txt_opebolsa);
  Panel3D2 = cetradep_cpp::Panel(panoperacion, "Panel3D2");
  lbl_fecha = Rotulo(panoperacion, "lbl_fecha", "Fecha de Operación");
  txt_fecha = Caja(Panel3D2, "txt_fecha", 10);
  enPanel(Panel3D2, lbl_fecha, txt_fecha);
  o->addWidget(panmonto_traspasa, 1, 0, 1, 2), o->addWidget(pannue_ope, 1, 2, 1, 2);
  o->addWidget(Panel3D3, 2, 0, 1, 2), o->addWidget(Panel3D2, 2, 2, 1, 2);
  g->addWidget(panoperacion, 6, 0, 1, 5);

  TITCUPGRID = new plataforma::Cuadricula(this);
  TITCUPGRID->setObjectName(QStringLiteral("TITCUPGRID"));
  const char* titulos[kCeldas] = {"",      "Titulo", "Cupon", "Amort.",  "Conse",   "Valor facial", "Mant. Valor",
                                  "Vencimien.", "Cuenta", "Sub", "Cust", "Subcu", "Lugar", "tasa", "pig_bol",
                                  "pig_dep", "dia_ven", "ope_sal", "ind_neg"};
  TITCUPGRID->FijeColumnas(kCeldas);
  for (int c = 0; c < kCeldas; ++c) TITCUPGRID->FijeTituloColumna(c, QString::fromUtf8(titulos[c]));
  TITCUPGRID->FijeColumnaMarca(kMarca, true);
  TITCUPGRID->FijeFormatoColumna(kFacial, ModUtil::Formato(QStringLiteral("#,##0.00")));
  TITCUPGRID->FijeFormatoColumna(kMantValor, ModUtil::Formato(QStringLiteral("#,##0.00")));
  TITCUPGRID->FijeEditable(true);
  g->addWidget(TITCUPGRID, 7, 0, 1, 5);

  g->addLayout(FilaBotones(this,
                           {{&Pageup, "Pageup"}, {&Pagedown, "Pagedown"}, {&CmdRefrescar, "CmdRefrescar"},
                            {&CmdAceptar, "CmdAceptar"}, {&cmdtodo, "cmdtodo"}, {&CmdBorrar, "CmdBorrar"},
                            {&cmddevuelve, "cmddevuelve"}, {&cmdreinicia, "cmdreinicia"}, {&CmdSalir, "CmdSalir"}},
                           CmdRelleno),
               8, 0, 1, 5);
  cajas_ = CreeCajasCuenta(this);
  txNem_dep = cajas_.txNem_dep, txNem_suc = cajas_.txNem_suc, txCliente = cajas_.txCliente;
}

void CETRADEP::ConecteEventos() {
  using plataforma::InstaleEntrada;
  using plataforma::InstaleFiltroTeclas;
  using plataforma::InstaleSalida;
  for (QComboBox* lista : {cbocod_est, cboFec_Ope})
    InstaleFiltroTeclas(lista, [lista](int& t) {
      Funciones_Varias::AvanceConEnter(lista, t);
      t = 0;
    });
  connect(cbocod_est, &QComboBox::activated, this, [this] { CambieEstado(); });
  connect(txtope_at, &QLineEdit::textChanged, this, [this] {
    ReinicieNavegacion();
    LimpiePantalla();
    cmbMotivo->setEnabled(true);
    cmbMotivo->setCurrentIndex(0);
  });
  InstaleFiltroTeclas(txtope_at, [this](int& t) {
    Funciones_Varias::AvanceConEnter(txtope_at, t);
    ModUtil::AD(txtope_at, t, 0);
  });
  InstaleSalida(txtope_at, [this] { SalgaNumero(); });
  connect(cboFec_Ope, &QComboBox::activated, this, [this] {
    ReinicieNavegacion();
    LimpiePantalla();
  });
  InstaleSalida(cboFec_Ope, [this] { VerifiqueOperacion(); });
  for (QLineEdit* c : {txtope_at, txtdep_com, txtsuc_com, txtmonto_traspasa, txt_opebolsa, txt_fecha})
    InstaleEntrada(c, [c] { ModUtil::Sel(c); });
  for (QLineEdit* c : {txtdep_com, txtsuc_com})
    InstaleFiltroTeclas(c, [c](int& t) {
      Funciones_Varias::AvanceConEnter(c, t);
      ModUtil::FiltreTeclaCodigo(t);
    });
  InstaleSalida(txtdep_com, [this] {
    if (SalgaDepositanteDestino(txtdep_com, txtsuc_com) && !txtdep_com->text().trimmed().isEmpty())
      txtsuc_com->setFocus();
  });
  InstaleSalida(txtsuc_com, [this] { SalgaSucursalDestino(txtdep_com, txtsuc_com); });
  lbldep_com->alClic = [this] {
    txtdep_com->clear();
    ConVal::EscojaDepositante(*txtdep_com, *txtsuc_com, false);
  };
  InstaleFiltroTeclas(txtmonto_traspasa, [this](int& t) {
    if (t == cetradep_cpp::kEnter) {
      Funciones_Varias::AvanceConEnter(txtmonto_traspasa, t);
      t = 0;
      return;
    }
    ModUtil::AD(txtmonto_traspasa, t, 2);
  });
  InstaleSalida(txtmonto_traspasa, [this] { SalgaMonto(); });
  InstaleFiltroTeclas(txt_opebolsa, [this](int& t) { Funciones_Varias::AvanceConEnter(txt_opebolsa, t); });
  InstaleSalida(txt_opebolsa, [this] {
    if (txt_opebolsa->text().trimmed().isEmpty())
      txt_fecha->clear();
    else
      txt_opebolsa->setText(cetradep_cpp::Doce(txt_opebolsa->text()));
  });
  InstaleFiltroTeclas(txt_fecha, [this](int& t) {
    if (t == cetradep_cpp::kEnter) return Funciones_Varias::AvanceConEnter(txt_fecha, t);
    if (t != 8 && t != '/' && (t < '0' || t > '9')) t = 0;
  });
  plataforma::InstaleSalidaValidada(txt_fecha, [this] {
    if (txt_fecha->text().isEmpty()) return true;
    QString fecha = txt_fecha->text();
    if (!CERUTINA::ValideFechaTexto(fecha)) return false;
    txt_fecha->setText(fecha);
    return true;
  });
  connect(TITCUPGRID, &plataforma::Cuadricula::AntesDeEditar, this, [this](int fila, int columna, bool& impedir) {
    const QString estado = EstadoActual();
    const bool cuentas = estado == QLatin1String("300") || estado == QLatin1String("305");
    if (columna == kMarca)
      impedir = estado != QLatin1String("300") || !VerifiqueMacrotitulo(fila);
    else
      impedir = !(cuentas && (columna == kCuenta || columna == kCust || columna == kSubcu));
  });
  connect(TITCUPGRID, &plataforma::Cuadricula::DobleClicEn, this,
          [this](plataforma::ZonaCuadricula zona, int, int) {
            if (zona == plataforma::kZonaCelda) TITCUPGRID_DobleClic();
          });
  connect(CmdRefrescar, &QPushButton::clicked, this, [this] { CmdRefrescar_Click(); });
  connect(CmdAceptar, &QPushButton::clicked, this, [this] { CmdAceptar_Click(); });
  connect(cmdtodo, &QPushButton::clicked, this, [this] { cmdtodo_Click(); });
  connect(CmdBorrar, &QPushButton::clicked, this, [this] { CmdBorrar_Click(); });
  connect(cmddevuelve, &QPushButton::clicked, this, [this] { cmddevuelve_Click(); });
  connect(cmdreinicia, &QPushButton::clicked, this, [this] {
    LimpiePantalla();
    txtope_at->clear();
    txtope_at->setFocus();
    MuestreFilasBolsa(false);
    cmbMotivo->setEnabled(true);
    cmbMotivo->setCurrentIndex(0);
  });
  connect(CmdSalir, &QPushButton::clicked, this, [this] {
    LimpiePantalla();
    close();
  });
}

bool CETRADEP::Active() {
  if (activada_) return true;
  if (!AbraTraspaso(QStringLiteral("CETRADEP"), false, pandepositante, pansucursal, cbocod_est, cmbMotivo)) return false;
  CambieEstado();
  activada_ = true;
  return true;
}

QString CETRADEP::EstadoActual() const { return Estado(cbocod_est); }

void CETRADEP::AsigneDepositantes(bool vendedor) {
  const QString empresa = ModUtil::DevuelvaParametro("t"), sucursal = ModUtil::DevuelvaParametro("e");
  if (!Participante()) {
    QLineEdit* const cajas[] = {vendedor ? pandepositante : txtdep_com, vendedor ? pansucursal : txtsuc_com};
    for (QLineEdit* c : cajas) c->clear(), c->setEnabled(true);
    return;
  }
  (vendedor ? pandepositante : txtdep_com)->setText(empresa);
  (vendedor ? pansucursal : txtsuc_com)->setText(sucursal);
  (vendedor ? txtdep_com : pandepositante)->clear();
  (vendedor ? txtsuc_com : pansucursal)->clear();
  if (!vendedor) txtdep_com->setEnabled(false), txtsuc_com->setEnabled(false);
}

void CETRADEP::MuestreFilasBolsa(bool visibles) {
  for (QWidget* w : std::initializer_list<QWidget*>{lbl_opebolsa, Panel3D3, lbl_fecha, Panel3D2}) w->setVisible(visibles);
  txt_opebolsa->clear();
  txt_fecha->clear();
}

void CETRADEP::CambieEstado() {
  LimpiePantalla();
  {
    const QSignalBlocker quieto(txtope_at);
    txtope_at->clear();
  }
  const QString estado = EstadoActual();
  const bool vendedor = estado == QLatin1String("300");
  if (vendedor || estado == QLatin1String("305") || estado == QLatin1String("310")) {
    lblnum_ope->setEnabled(!vendedor);
    AsigneDepositantes(vendedor);
    panoperacion->setVisible(!vendedor);
    for (QWidget* w : std::initializer_list<QWidget*>{lbldep_com, txtdep_com, txtsuc_com, txtmonto_traspasa,
                                                      lblmonto_traspasa})
      w->setEnabled(vendedor);
    if (vendedor) txtdep_com->clear(), txtsuc_com->clear();
    txtnue_ope->clear();
    const bool nuevo = estado == QLatin1String("310");
    pannue_ope->setVisible(nuevo);
    lblnue_ope->setVisible(nuevo);
    MuestreFilasBolsa(false);
  }
  cmdtodo->setVisible(vendedor);
}

void CETRADEP::LimpiePantalla() {
  if (!Participante()) pandepositante->clear(), pansucursal->clear();
  {
    const QSignalBlocker quieto(cboFec_Ope);
    panel_->Limpie(false);
  }
  for (QLineEdit* c : {txtmonto_traspasa, txtnue_ope}) c->clear();
  macro_ = 0;
  panmonto_traspasa->hide();
  lblmonto_traspasa->hide();
  TITCUPGRID->Limpie();
  MuestreFilasBolsa(false);
}

QString CETRADEP::Fecha() const { return FechaSql(cboFec_Ope->currentText()); }

void CETRADEP::SalgaNumero() {
  const QString numero = txtope_at->text().trimmed();
  if (numero.isEmpty()) return;
  {
    const QSignalBlocker quieto(txtope_at);
    txtope_at->setText(cetradep_cpp::Doce(numero));
  }
  if (llamador_ == Llamador::Otro) return;
  const QString central = llamador_ == Llamador::Central ? Lit(gSiglaEmpresa) : QStringLiteral("null");
  ModUtil::EjecuteSql(QStringLiteral(" exec marbo..sp_CUST_trd_operacion ") + Lit(txtope_at->text()) +
                      QLatin1Char(',') + central + QLatin1Char(',') + Lit(ModUtil::DevuelvaParametro("t")) +
                      QLatin1Char(',') + Lit(ModUtil::DevuelvaParametro("e")) + QLatin1Char(',') +
                      Lit(EstadoActual()));
  if (!MuestreDatosOperacion()) {
    const QString texto = QStringLiteral("No existe Número de Operación : ") + txtope_at->text();
    plataforma::MsgBox(texto, plataforma::vbExclamation, gNombreEmpresa);
    txtope_at->clear();
    txtope_at->setFocus();
  }
}

// The dates of the number and, from the first row, holder, target, amount and new number.
bool CETRADEP::MuestreDatosOperacion() {
  using Funciones_Varias::DevuelvaColumna;
  const QSignalBlocker quieto(cboFec_Ope);
  cboFec_Ope->clear();
  bool primera = true;
  while (Funciones_Varias::HayFila()) {
    if (primera) {
      pandepositante->setText(DevuelvaColumna(2).trimmed());
      pansucursal->setText(DevuelvaColumna(3).trimmed());
      txtdep_com->setText(DevuelvaColumna(4).trimmed());
      txtsuc_com->setText(DevuelvaColumna(5).trimmed());
      txtmonto_traspasa->setText(
          ModUtil::FormateeConMascara(DevuelvaColumna(6).trimmed(), QLatin1String(cetradep_cpp::kMascaraMonto)));
      txtnue_ope->setText(DevuelvaColumna(7).trimmed());
      primera = false;
    }
    cboFec_Ope->addItem(CERUTINA::AjusteIzquierda(DevuelvaColumna(1), 10));
  }
  ModUtil::CanceleResultados();
  if (primera) return false;
  cboFec_Ope->setCurrentIndex(0);
  return true;
}

QString CETRADEP::NumeroEnviado() const {
  const QString nuevo = txtnue_ope->text().trimmed();
  return nuevo.isEmpty() ? txtope_at->text().trimmed() : nuevo;
}

void CETRADEP::VerifiqueOperacion() {
  if (txtope_at->text().trimmed().isEmpty() || cboFec_Ope->currentText().trimmed().isEmpty()) {
    txtope_at->clear();
    cboFec_Ope->clear();
    txtope_at->setFocus();
    return;
  }
  {
    const QSignalBlocker quieto(txtope_at);
    txtope_at->setText(cetradep_cpp::Doce(txtope_at->text()));
  }
  if (!txtnue_ope->text().trimmed().isEmpty()) {
    txtnue_ope->setText(cetradep_cpp::Doce(txtnue_ope->text()));
    pandepositante->setText(txtdep_com->text());
    pansucursal->setText(txtsuc_com->text());
  }
  const QString central = llamador_ == Llamador::Central ? Lit(gSiglaEmpresa.trimmed()) : QStringLiteral("null ");
  ModUtil::EjecuteSql(QStringLiteral(" exec marbo..sp_CUST_trd_verifica_oper ") +
                      Argumentos({Arg("usuario", Lit(ModUtil::DevuelvaParametro("u"))), Arg("num_ope", Lit(NumeroEnviado())),
                                  Arg("fec_ope", Lit(Fecha())), Arg("central", central),
                                  Arg("nem_dep", Lit(pandepositante->text())), Arg("nem_suc", Lit(pansucursal->text())),
                                  Arg("dep_com", Lit(txtdep_com->text())), Arg("suc_com", Lit(txtsuc_com->text())),
                                  Arg("cod_est", Lit(EstadoActual()))}));
  if (!Funciones_Varias::HayFila()) return ModUtil::CanceleResultados();
  if (Funciones_Varias::DevuelvaColumna(1).trimmed().toInt() != 0) {
    const int codigo = Funciones_Varias::DevuelvaColumna(2).trimmed().toInt();
    ModUtil::CanceleResultados();
    DescribaErrorTraspasoDirecto(codigo);
    txtope_at->clear();
    cboFec_Ope->clear();
    txtope_at->setFocus();
    return;
  }
  MuestreVerificacion();
}

// The accepted operation's row: issue data, flags and the motive it was presented with.
void CETRADEP::MuestreVerificacion() {
  using Funciones_Varias::DevuelvaColumna;
  const QString estado = EstadoActual();
  bolsa_ = DevuelvaColumna(19).trimmed();
  if (estado == QLatin1String("305") && bolsa_ == QLatin1String("N")) MuestreFilasBolsa(true);
  const int cambio = panel_->MuestreVerificacion();
  macro_ = DevuelvaColumna(12).trimmed().toInt();
  cupon_ = DevuelvaColumna(17).trimmed();
  const QString motivo = DevuelvaColumna(20).trimmed();
  ModUtil::CanceleResultados();
  if (cambio >= 0) TITCUPGRID->FijeColumnaOculta(kMantValor, cambio == 1 || cambio == 2);
  const bool montoVisible = macro_ == 1 && estado != QLatin1String("305");
  panmonto_traspasa->setVisible(montoVisible);
  lblmonto_traspasa->setVisible(montoVisible);
  ElijaMotivo(cmbMotivo, motivo);
  cmbMotivo->setEnabled(estado != QLatin1String("305") && estado != QLatin1String("310"));
  CargueOperacion();
  panoperacion->show();
}

void CETRADEP::CmdRefrescar_Click() {
  if (txtope_at->text().trimmed().isEmpty()) {
    cetradep_cpp::Avise(QStringLiteral("Por favor, digite número de operación"));
    txtope_at->setFocus();
    return;
  }
  // The verification fetches the first page itself; a second fetch would page from no key.
  ReinicieNavegacion();
  VerifiqueOperacion();
}

// A macro-title goes alone: marking one while another row is marked is refused.
bool CETRADEP::VerifiqueMacrotitulo(int fila) {
  if (TITCUPGRID->CantidadFilas() == 0 || fila < 0) return true;
  if (cetradep_cpp::Monto(TITCUPGRID->Texto(fila, kAmort)) > 0) return true;
  marcados_ = false;
  if (macro_ != 1 || !cetradep_cpp::Monto(TITCUPGRID->Texto(fila, kTitulo)).EsCero() || !cetradep_cpp::Monto(TITCUPGRID->Texto(fila, kCupon)).EsCero())
    return true;
  if (TITCUPGRID->Texto(fila, kMarca).trimmed() == QLatin1String("1")) return true;
  Verificacion_Marcados();
  if (!marcados_) return true;
  cetradep_cpp::Avise(QStringLiteral("Los macrotítulos deben ser traspasados uno a la vez"));
  return false;
}

void CETRADEP::Verificacion_Marcados() {
  marcados_ = false;
  for (int f = 0; f < TITCUPGRID->CantidadFilas() && !marcados_; ++f)
    marcados_ = TITCUPGRID->Texto(f, kMarca).trimmed() == QLatin1String("1");
}

void CETRADEP::SalgaMonto() {
  if (txtmonto_traspasa->text().trimmed().isEmpty()) return;
  const ModUtil::NumeroDecimal monto = cetradep_cpp::Monto(txtmonto_traspasa->text());
  txtmonto_traspasa->setText(ModUtil::FormateeConMascara(monto, QLatin1String(cetradep_cpp::kMascaraMonto)));
  if (macro_ != 1) return;
  for (int f = 0; f < TITCUPGRID->CantidadFilas(); ++f) {
    if (TITCUPGRID->Texto(f, kMarca).trimmed() != QLatin1String("1")) continue;
    if (cetradep_cpp::Monto(TITCUPGRID->Texto(f, kFacial)) < monto) {
      cetradep_cpp::Avise(QStringLiteral("Monto seleccionado es mayor al disponible, favor verifique"));
      txtmonto_traspasa->clear();
      txtmonto_traspasa->setFocus();
      return;
    }
  }
}
