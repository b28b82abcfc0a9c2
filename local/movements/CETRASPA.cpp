#include "local/movements/CETRASPA.h"

#include <QBoxLayout>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMetaObject>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>

#include "foundation/Funciones_Varias.h"
#include "foundation/Funciones_Varias_Controles.h"
#include "foundation/ModUtil_Controles.h"
#include "foundation/ModUtil_Formatos.h"
#include "foundation/ModUtil_Literales.h"
#include "foundation/ModUtil_Parametros.h"
#include "foundation/ModUtil_Sesion.h"
#include "foundation/ModUtil_Transacciones.h"
#include "local/capture/ControlesCaptura.h"
#include "local/movements/CodigosTraspaso.h"
#include "local/movements/ControlesOrden.h"
#include "local/movements/FilaTenencia.h"
#include "picklists/ConVal_Escoja.h"
#include "picklists/EtiquetaClic.h"
#include "platform/ui/Activacion.h"
#include "platform/ui/BarraEstado.h"
#include "platform/ui/Cuadricula.h"
#include "platform/ui/EventosFoco.h"
#include "platform/ui/FiltroTeclas.h"
#include "platform/ui/Mensajes.h"
#include "shell/CEACCESS.h"
#include "shell/GlobalesConsola.h"

using ControlesCaptura::Caja;
using ControlesCaptura::Marco;
using ControlesCaptura::Opcion;
using ControlesCaptura::Rotulo;
using ModUtil::EncierreEnComillas;
using ControlesOrden::Avise;

namespace cetraspa_cpp {

const QString kGarantia =
    QStringLiteral("Está seguro de realizar este traspaso para una operación con Custodia de Garantía.");

}  // namespace cetraspa_cpp

CETRASPA::CETRASPA(QWidget* padre)
    : QWidget(padre), llamador_(ControlesOrden::LeaLlamador()) {
  setObjectName(QStringLiteral("CETRASPA"));
  setWindowTitle(QStringLiteral("Orden de Traspaso"));
  ConstruyaControles();
  ConecteEventos();
  ControlesOrden::Centre(this);
  paginador_->Reinicie();
  LeaFechaServidor();
  LleneMotivos();
  plataforma::InstaleActivacion(this, [this] { Form_Activate(); });
}

CETRASPA::~CETRASPA() = default;

// ---- Set-up ------------------------------------------------------------------------------

void CETRASPA::ConstruyaControles() {
  auto* columna = new QVBoxLayout(this);
  columna->addWidget(ConstruyaPanel());
  frmtipotraspaso = Marco(this, "frmtipotraspaso", "");
  optcuentas = Opcion(frmtipotraspaso, "optcuentas", "Traspaso de cuentas");
  optcustodias = Opcion(frmtipotraspaso, "optcustodias", "Traspaso de custodias");
  columna->addWidget(frmtipotraspaso);
  columna->addWidget(ConstruyaDestino());
  TITCUPGRID = new plataforma::Cuadricula(this);
  TITCUPGRID->setObjectName(QStringLiteral("TITCUPGRID"));
  FilaTenencia::PrepareGrilla(*TITCUPGRID);
  columna->addWidget(TITCUPGRID, 1);
  auto* botones = new QHBoxLayout;
  ConstruyaBotones(botones);
  columna->addLayout(botones);
  frmtipotraspaso->hide();
  panoperacion->hide();
  BarraAvisos = plataforma::AgregueBarraAvisos(this);
}

QWidget* CETRASPA::ConstruyaPanel() {
  ControlesOrden::ControlesPanel c = ControlesOrden::ConstruyaPanel(this, "pnlperio_com", "Fecha de Operación");
  txtope_at = c.txtope_at, cboFec_Ope = c.cboFec_Ope;
  pandepositante = c.pandepositante, pansucursal = c.pansucursal;
  pnlemisor = c.pnlemisor, pnlinstru = c.pnlinstru, pnltotal = c.pnltotal, pnlperio_com = c.pnlperio;
  pnltasa = c.pnltasa, lbltas_pre = c.lbltas_pre;
  imgcolones = c.imgcolones, imgdolares = c.imgdolares, imgcordobas = c.imgcordobas;
  PanelOperacion::Controles controles{cboFec_Ope, pandepositante, pansucursal, pnlemisor, pnlinstru, pnltotal,
                                      pnlperio_com, pnltasa, lbltas_pre, imgcolones, imgdolares, imgcordobas};
  panel_ = std::make_unique<PanelOperacion>(controles, PanelOperacion::Ajustes{});
  return c.marco;
}

QGroupBox* CETRASPA::ConstruyaDestino() {
  panoperacion = new QGroupBox(this);
  panoperacion->setObjectName(QStringLiteral("panoperacion"));
  auto* g = new QGridLayout(panoperacion);
  lblcuenta = Rotulo<EtiquetaClic>(panoperacion, "lblcuenta", "Cuenta");
  txtcod_cta = Caja(panoperacion, "txtcod_cta", 6);
  lblcustodia = Rotulo(panoperacion, "lblcustodia", "Custodia");
  txtnem_cus = Caja(panoperacion, "txtnem_cus", 5);
  lblsubcus = Rotulo(panoperacion, "lblsubcus", "Sub-Cus.");
  txtsub_cus = Caja(panoperacion, "txtsub_cus", 5);
  lblmotivo = Rotulo(panoperacion, "lblmotivo", "Motivo Traspaso");
  cmbMotivo = new QComboBox(panoperacion);
  cmbMotivo->setObjectName(QStringLiteral("cmbMotivo"));
  g->addWidget(lblcuenta, 0, 0), g->addWidget(txtcod_cta, 1, 0);
  g->addWidget(lblcustodia, 0, 1), g->addWidget(txtnem_cus, 1, 1);
  g->addWidget(lblsubcus, 0, 2), g->addWidget(txtsub_cus, 1, 2);
  g->addWidget(lblmotivo, 0, 3), g->addWidget(cmbMotivo, 1, 3);
  return panoperacion;
}

void CETRASPA::ConstruyaBotones(QBoxLayout* fila) {
  const ControlesOrden::Botones b = ControlesOrden::ConstruyaBotones(
      this, fila,
      {{"Pageup", "anterior", "Página anterior"},
       {"Pagedown", "siguiente", "Página siguiente"},
       {"CmdRefrescar", "refrescar", "Cargar de nuevo la operación"},
       {"CmdAceptar", "aceptar", "Traspasar los títulos marcados"},
       {"cmdtodo", "todos", "Traspasar toda la operación"},
       {"cmdreinicia", "limpiar", "Limpiar la pantalla"},
       {"CmdSalir", "salir", "Salir"}});
  Pageup = b.lista[0], Pagedown = b.lista[1], CmdRefrescar = b.lista[2], CmdAceptar = b.lista[3];
  cmdtodo = b.lista[4], cmdreinicia = b.lista[5], CmdSalir = b.lista[6], CmdRelleno = b.relleno;
  paginador_ = std::make_unique<PaginadorOperacion>(
      PaginadorOperacion::Ajustes{100, ::ArmeHileras::Miembro::OrdenTraspaso, false}, TITCUPGRID, Pageup, Pagedown,
      std::vector<QWidget*>(b.lista.begin(), b.lista.end()), CmdRelleno);
  paginador_->sentencia = [this](const PaginadorOperacion::Peticion& p) { return SentenciaPagina(p); };
  paginador_->agregueFila = [this] { return FilaTenencia::Agregue(lote_, FilaTenencia::Orden::Traspaso, true); };
  paginador_->termineFilas = [this] {
    TITCUPGRID->AgregueFilas(std::move(lote_));
    lote_.clear();
  };
}

void CETRASPA::ConecteEventos() {
  ControlesOrden::ConecteTeclas({txtope_at, cboFec_Ope, txtcod_cta, txtnem_cus, txtsub_cus},
                              {txtope_at, txtcod_cta, txtnem_cus, txtsub_cus});
  connect(txtope_at, &QLineEdit::textChanged, this, [this] { CambioNumero(); });
  plataforma::InstaleSalida(txtope_at, [this] { ControlesOrden::CargueFechas(txtope_at, *panel_, llamador_); });
  // Typing a date leaves the operation shown; the program's own changes do not.
  connect(cboFec_Ope->lineEdit(), &QLineEdit::textEdited, this, [this] { paginador_->Reinicie(), LimpiePantalla(); });
  plataforma::InstaleSalida(cboFec_Ope, [this] {
    if (ControlesOrden::FechaOfrecida(txtope_at, cboFec_Ope, *panel_, llamador_)) VerifiqueOperacion();
  });
  connect(optcuentas, &QRadioButton::clicked, this, [this] { ElijaCuentas(); });
  connect(optcustodias, &QRadioButton::clicked, this, [this] { ElijaCustodias(); });
  lblcuenta->alClic = [this] {
    ConVal::EscojaCuentaDepositante(*pandepositante, *pansucursal, *txtcod_cta, false, true);
    ReviseCuenta();
  };
  plataforma::InstaleSalida(txtcod_cta, [this] { ReviseCuenta(); });
  connect(txtnem_cus, &QLineEdit::textChanged, this, [this] { txtsub_cus->clear(); });
  plataforma::InstaleSalida(txtnem_cus, [this] { ReviseCustodia(); });
  plataforma::InstaleSalida(txtsub_cus, [this] { ReviseSubcustodia(); });
  connect(TITCUPGRID, &plataforma::Cuadricula::AntesDeEditar, this, [this](int fila, int columna, bool& impedir) {
    if (columna == 0 && TITCUPGRID->Texto(fila, 0) != QLatin1String("1")) {
      TITCUPGRID->FijeFilaActual(fila);
      impedir = !PregunteGarantia();
    }
  });
  connect(Pagedown, &QPushButton::clicked, this, [this] { paginador_->Baje(); });
  connect(Pageup, &QPushButton::clicked, this, [this] { paginador_->Suba(); });
  connect(CmdRefrescar, &QPushButton::clicked, this, [this] { CmdRefrescar_Click(); });
  connect(CmdAceptar, &QPushButton::clicked, this, [this] { EjecuteTraspaso(false); });
  connect(cmdtodo, &QPushButton::clicked, this, [this] { EjecuteTraspaso(true); });
  connect(cmdreinicia, &QPushButton::clicked, this, [this] { txtope_at->clear(); });
  connect(CmdSalir, &QPushButton::clicked, this, &QWidget::close);
}

void CETRASPA::LeaFechaServidor() {
  ModUtil::EjecuteSql(QStringLiteral("exec marbo..sp_CUST_fecha_hora 112"));
  if (Funciones_Varias::HayFila()) {
    gFechaServidor = Funciones_Varias::DevuelvaColumna(1).trimmed();
    gHoraServidor = Funciones_Varias::DevuelvaColumna(2).trimmed();
  }
  ModUtil::CanceleResultados();
}

void CETRASPA::LleneMotivos() {
  cmbMotivo->addItem(QString());
  ModUtil::EjecuteSql(QStringLiteral("exec custodia..sp_ExtraeMotivosTraspasos "));
  while (Funciones_Varias::HayFila())
    cmbMotivo->addItem(CEACCESS::AjusteIzquierda(Funciones_Varias::DevuelvaColumna(1), 3) + QStringLiteral(" - ") +
                       Funciones_Varias::DevuelvaColumna(2).trimmed());
  if (cmbMotivo->count() > 1) return cmbMotivo->setCurrentIndex(0);
  plataforma::MsgBox(QStringLiteral("No existen motivos de traspasos directos"), plataforma::vbQuestion,
                     gSiglaEmpresa);
  Cierre();
}

// Closing waits for the event that asked it to end.
void CETRASPA::Cierre() { QMetaObject::invokeMethod(this, &QWidget::close, Qt::QueuedConnection); }

void CETRASPA::Form_Activate() {
  if (!activada_) {
    activada_ = true;
    if (!ControlesOrden::PuedeAbrir(QStringLiteral("CETRASPA"), llamador_.empresa, llamador_.sucursal, llamador_.bolsa)) return Cierre();
    if (llamador_.participante) pandepositante->setText(llamador_.empresa), pansucursal->setText(llamador_.sucursal);
  }
  if (!RevisePerfil()) Cierre();
}

bool CETRASPA::RevisePerfil() {
  ModUtil::EjecuteSql(QStringLiteral("select nemo_per from seguridad..SEUSSIPE where cod_usu = ") +
                      EncierreEnComillas(llamador_.usuario) + QStringLiteral(" and nemo_sis = 'VORTA'"));
  const bool hay = Funciones_Varias::HayFila();
  const QString perfil = hay ? Funciones_Varias::DevuelvaColumna(1).trimmed() : QString();
  ModUtil::CanceleResultados();
  if (!hay) Avise(QStringLiteral(" Problemas obteniendo el perfil del usuario, favor verifique"));
  return !perfil.isEmpty();
}

// ---- The operation -----------------------------------------------------------------------

QString CETRASPA::Numero() const { return txtope_at->text().trimmed(); }
QString CETRASPA::Depositante() const { return llamador_.bolsa ? pandepositante->text() : llamador_.empresa; }
QString CETRASPA::Sucursal() const { return llamador_.bolsa ? pansucursal->text() : llamador_.sucursal; }
ControlesOrden::Operacion CETRASPA::Operacion() const {
  return {Numero(), panel_->FechaSql(), Depositante(), Sucursal()};
}

void CETRASPA::CambioNumero() {
  paginador_->Reinicie();
  LimpiePantalla();
  tipo_ = Tipo::Ninguno;
  ControlesOrden::Desmarque(optcuentas);
  ControlesOrden::Desmarque(optcustodias);
  cmbMotivo->setEnabled(true);
  cmbMotivo->setCurrentIndex(0);
}

void CETRASPA::LimpiePantalla() {
  panel_->Limpie(llamador_.bolsa);
  optcuentas->setEnabled(true);
  optcustodias->setEnabled(true);
  for (QLineEdit* c : {txtcod_cta, txtnem_cus, txtsub_cus}) c->clear();
  TITCUPGRID->Limpie();
  txtope_at->setFocus();
  frmtipotraspaso->hide();
  panoperacion->hide();
}

void CETRASPA::VerifiqueOperacion() {
  txtope_at->setText(ModUtil::FormateeConMascara(Numero(), QStringLiteral("000000000000")));
  ModUtil::EjecuteSql(ControlesOrden::SentenciaVerificacion(QStringLiteral("sp_CUST_verifica_operacion"), QStringLiteral("TRA"), llamador_, Operacion()));
  if (!Funciones_Varias::HayFila()) return ModUtil::CanceleResultados();
  if (Funciones_Varias::DevuelvaColumna(1).trimmed().toInt() != 0) {
    const int codigo = Funciones_Varias::DevuelvaColumna(2).trimmed().toInt();
    ModUtil::CanceleResultados();
    DescribaErrorTraspaso(codigo);
    txtope_at->clear();
    cboFec_Ope->clear();
    txtope_at->setFocus();
    return;
  }
  if (Funciones_Varias::DevuelvaColumna(18).trimmed() == QLatin1String("N")) optcustodias->setEnabled(false);
  optcuentas->setChecked(true);
  ElijaCuentas();
  panel_->MuestreVerificacion();
  ModUtil::CanceleResultados();
  paginador_->Cargue();
  frmtipotraspaso->show();
  panoperacion->show();
  ControlesOrden::CrezcaConContenido(this);
  if (llamador_.participante) optcuentas->setChecked(true), ElijaCuentas();
  if (tipo_ == Tipo::Cuentas && txtcod_cta->isEnabled()) return txtcod_cta->setFocus();
  if (tipo_ == Tipo::Custodias && txtnem_cus->isEnabled()) return txtnem_cus->setFocus();
  focusNextChild();
}

QString CETRASPA::SentenciaPagina(const PaginadorOperacion::Peticion& p) const {
  return ControlesOrden::SentenciaPagina(QStringLiteral("sp_CUST_trc_obtiene_operacion"), QStringLiteral("CETRASPA"), llamador_, Operacion(), p,
                                         hileras_);
}

// Every statement about the operation goes for the one loaded, on a date its list offers.
bool CETRASPA::Cargada(const QString& sinNumero) {
  return ControlesOrden::OperacionCargada(txtope_at, cboFec_Ope, *panel_, llamador_, sinNumero);
}

void CETRASPA::CmdRefrescar_Click() {
  if (!Cargada(QStringLiteral("Por favor, digite número de operación"))) return;
  paginador_->Reinicie();
  paginador_->Cargue();
}

// ---- Kind of transfer and target ---------------------------------------------------------

void CETRASPA::ElijaCuentas() {
  if (tipo_ != Tipo::Cuentas && TITCUPGRID->CantidadFilas() > 0) txtnem_cus->clear(), txtsub_cus->clear();
  lblcuenta->show(), txtcod_cta->show();
  for (QWidget* w : std::initializer_list<QWidget*>{lblcustodia, txtnem_cus, lblsubcus, txtsub_cus}) w->hide();
  lblmotivo->show(), cmbMotivo->show();
  cmbMotivo->setCurrentIndex(0);
  tipo_ = Tipo::Cuentas;
}

void CETRASPA::ElijaCustodias() {
  if (tipo_ != Tipo::Custodias && TITCUPGRID->CantidadFilas() > 0) txtcod_cta->clear();
  lblcuenta->hide(), txtcod_cta->hide();
  for (QWidget* w : std::initializer_list<QWidget*>{lblcustodia, txtnem_cus, lblsubcus, txtsub_cus}) w->show();
  lblmotivo->hide(), cmbMotivo->hide();
  txtnem_cus->setFocus();
  tipo_ = Tipo::Custodias;
}

void CETRASPA::ReviseCuenta() {
  if (txtcod_cta->text().trimmed().isEmpty()) return;
  txtcod_cta->setText(ModUtil::FormateeConMascara(txtcod_cta->text().trimmed(), QStringLiteral("000000")));
  const QString cuenta = txtcod_cta->text();
  if (ControlesOrden::HayFila(QStringLiteral("select cod_sub from marbo..CECUENTA where nem_dep = ") +
                            EncierreEnComillas(Depositante()) + QStringLiteral(" and nem_suc = ") +
                            EncierreEnComillas(Sucursal()) + QStringLiteral(" and cod_cta = ") +
                            EncierreEnComillas(cuenta.left(3)) + QStringLiteral(" and cod_sub = ") +
                            EncierreEnComillas(cuenta.right(3))))
    return;
  Avise(QStringLiteral("No existe cuenta del depositante"));
  txtcod_cta->clear();
}

// A participant pledges or frees only: any other custody is refused before any lookup.
void CETRASPA::ReviseCustodia() {
  const QString custodia = txtnem_cus->text();
  if (custodia.trimmed().isEmpty()) return;
  bool hay = false;
  if (!llamador_.participante || custodia == QLatin1String("PIGNO") || custodia == QLatin1String("CUSLI")) {
    ModUtil::EjecuteSql(QStringLiteral("select sub_cus from marbo..CECUSTOD where nem_cus = ") +
                        EncierreEnComillas(custodia) +
                        (llamador_.participante ? QStringLiteral(" and sub_cus = ") + EncierreEnComillas(custodia) : QString()));
    hay = Funciones_Varias::HayFila();
    if (hay) txtsub_cus->setText(Funciones_Varias::DevuelvaColumna(1).trimmed());
    ModUtil::CanceleResultados();
  }
  if (hay) return;
  Avise(QStringLiteral("No existe custodia"));
  txtnem_cus->clear();
  txtnem_cus->setFocus();
}

void CETRASPA::ReviseSubcustodia() {
  if (txtsub_cus->text().trimmed().isEmpty()) return;
  if (ControlesOrden::HayFila(QStringLiteral("select sub_cus from marbo..CECUSTOD where nem_cus = ") +
                            EncierreEnComillas(txtnem_cus->text()) + QStringLiteral(" and sub_cus = ") +
                            EncierreEnComillas(txtsub_cus->text())))
    return;
  Avise(QStringLiteral("No existe sub-custodia"));
  txtsub_cus->clear();
  txtsub_cus->setFocus();
}

// The whole code before " - ": a code of any width reaches its own motive.
QString CETRASPA::Motivo() const {
  const QString item = cmbMotivo->currentText();
  const int fin = item.indexOf(QStringLiteral(" - "));
  return (fin < 0 ? item : item.left(fin)).trimmed();
}

// ---- The transfer ------------------------------------------------------------------------

// Asked before a row of guarantee custody is marked; only Yes marks it.
bool CETRASPA::PregunteGarantia() {
  const int fila = TITCUPGRID->FilaActual();
  if (fila < 0 || TITCUPGRID->Texto(fila, llamador_.participante ? 14 : 13).trimmed() != QLatin1String("S")) return true;
  return plataforma::MsgBox(cetraspa_cpp::kGarantia, plataforma::vbYesNo + plataforma::vbCritical + plataforma::vbDefaultButton2,
                            QStringLiteral("Custodia de Garantía")) == plataforma::vbYes;
}

bool CETRASPA::DestinoCompleto() {
  if (!Cargada(QStringLiteral("Debe digitar el numero de operacion de compra, favor verifique"))) return false;
  switch (tipo_) {
    case Tipo::Ninguno:
      // Nothing is marked for a transfer that could not be sent.
      Avise(QStringLiteral("Debe escoger el tipo de traspaso, de cuentas o de custodias, favor verifique"));
      txtope_at->setFocus();
      return false;
    case Tipo::Cuentas:
      if (txtcod_cta->text().trimmed().isEmpty()) {
        Avise(QStringLiteral(
            "Debe seleccionar primero el tipo de cuenta y subcuenta y después escoger los títulos a traspasar "));
        txtcod_cta->setFocus();
        return false;
      }
      if (Motivo().isEmpty()) {
        plataforma::MsgBox(QStringLiteral("Debe seleccionar el motivo del traspaso"), plataforma::vbCritical);
        cmbMotivo->setFocus();
        return false;
      }
      return true;
    case Tipo::Custodias:
      if (txtnem_cus->text().trimmed().isEmpty() || txtsub_cus->text().trimmed().isEmpty()) {
        Avise(QStringLiteral(
            "Debe seleccionar primero el tipo de custodia y subcustodia y después escoger los títulos a traspasar "));
        txtnem_cus->setFocus();
        return false;
      }
      return true;
  }
  return false;
}

// The whole operation: confirmed, then the guarantee question once for the first unmarked row
// of guarantee custody outside the special custodies.
bool CETRASPA::ConfirmeTodo() {
  if (plataforma::MsgBox(QStringLiteral("Desea traspasar operación completa?"),
                         plataforma::vbYesNo + plataforma::vbCritical + plataforma::vbDefaultButton2,
                         QStringLiteral("Traspaso Operación")) != plataforma::vbYes) {
    plataforma::Beep();
    return false;
  }
  const auto especial = [](const QString& c) {
    return c == QLatin1String("OPAB") || c == QLatin1String("CAV") || c == QLatin1String("ART22");
  };
  for (int f = 0; f < TITCUPGRID->CantidadFilas(); ++f)
    if (TITCUPGRID->Texto(f, 14).trimmed() == QLatin1String("S") && !especial(TITCUPGRID->Texto(f, 10).trimmed()) &&
        !especial(TITCUPGRID->Texto(f, 11).trimmed()) && TITCUPGRID->Texto(f, 0) != QLatin1String("1"))
      return plataforma::MsgBox(cetraspa_cpp::kGarantia, plataforma::vbYesNo + plataforma::vbCritical + plataforma::vbDefaultButton2,
                                QStringLiteral("Custodia de Garantía")) == plataforma::vbYes;
  return true;
}

// The page's marks to the depository; any answer row is its refusal.
bool CETRASPA::Marque() {
  if (!hileras_.Arme(*TITCUPGRID)) return false;
  if (hileras_.Cuantos() < 1) {
    Avise(QStringLiteral("Debe marcar títulos que desea traspasar"));
    return false;
  }
  const ModUtil::VigiaSentencia vigia;
  ModUtil::EjecuteSql(QStringLiteral(" exec marbo..sp_CUST_marca @usuario = ") + EncierreEnComillas(llamador_.usuario) +
                      QStringLiteral(", @num_ope = ") + EncierreEnComillas(Numero()) + QStringLiteral(", @fec_ope = ") +
                      EncierreEnComillas(panel_->FechaSql()) + QStringLiteral(",") + hileras_.Argumentos() +
                      QStringLiteral(", @primero = ") + EncierreEnComillas(paginador_->PrimeraLlave()) +
                      QStringLiteral(", @ultimo = ") + EncierreEnComillas(paginador_->UltimaLlave()) +
                      QStringLiteral(",") + hileras_.ArgumentoCuantos() + QStringLiteral(", @fec_int = null"));
  // A failed marking moves nothing: the marks of an earlier try may still stand.
  if (!Funciones_Varias::HayFila()) return ModUtil::CanceleResultados(), !vigia.Fallo();
  const int codigo = Funciones_Varias::DevuelvaColumna(1).trimmed().toInt();
  ModUtil::CanceleResultados();
  DescribaErrorTraspaso(codigo);
  return false;
}

// False when the server failed without an answer: the screen keeps what the user did.
// `hecho`: the server took the transfer.
bool CETRASPA::Traspase(bool todo, bool& hecho) {
  const bool cuenta = !txtcod_cta->text().trimmed().isEmpty(), custodia = !txtnem_cus->text().trimmed().isEmpty();
  const QString cta = txtcod_cta->text().trimmed();
  ModUtil::EjecuteSql(
      (todo ? QStringLiteral(" exec marbo..sp_CUST_traspaso_cta_todo ")
            : QStringLiteral(" exec marbo..sp_CUST_traspaso_cta_cus ")) +
      QStringLiteral("@usuario = ") + EncierreEnComillas(llamador_.usuario) +
      QStringLiteral(", @sistema = 'VORTA', @forma = 'CETRASPA', @empresa = ") +
      EncierreEnComillas(llamador_.bolsa ? gSiglaEmpresa : llamador_.empresa) + QStringLiteral(", @nem_dep = ") +
      EncierreEnComillas(Depositante()) + QStringLiteral(", @nem_suc = ") + EncierreEnComillas(Sucursal()) +
      QStringLiteral(", @num_ope = ") + EncierreEnComillas(Numero()) + QStringLiteral(", @fec_ope = ") +
      EncierreEnComillas(panel_->FechaSql()) + QStringLiteral(", @cod_cta = ") +
      EncierreEnComillas(cuenta ? cta.left(3).trimmed() : QString()) + QStringLiteral(", @cod_sub = ") +
      EncierreEnComillas(cuenta ? cta.right(3).trimmed() : QString()) + QStringLiteral(", @nem_cus = ") +
      EncierreEnComillas(custodia ? txtnem_cus->text().trimmed() : QString()) + QStringLiteral(", @sub_cus = ") +
      EncierreEnComillas(custodia ? txtsub_cus->text().trimmed() : QString()) +
      QStringLiteral(", @num_ope_bol = null, @fec_ope_bol = null") +
      (tipo_ == Tipo::Cuentas ? QStringLiteral(", @IdMotivo = ") + ModUtil::FormateeNumeroSql(Motivo()) : QString()));
  if (!Funciones_Varias::HayFila()) return ModUtil::CanceleResultados(), false;
  const int estado = Funciones_Varias::DevuelvaColumna(1).trimmed().toInt();
  const int codigo = Funciones_Varias::DevuelvaColumna(2).trimmed().toInt();
  const QString saldo = Funciones_Varias::DevuelvaColumna(3);
  ModUtil::CanceleResultados();
  if (estado == 1) DescribaErrorTraspaso(codigo, saldo);
  hecho = estado != 1;
  return true;
}

void CETRASPA::EjecuteTraspaso(bool todo) {
  BarraAvisos->FijeTextoPanel(1, QString());
  if (!DestinoCompleto()) return;
  if (todo ? !ConfirmeTodo() : !Marque()) return;
  const QString numero = Numero();
  const int titulos = todo ? 0 : hileras_.Cuantos();
  bool hecho = false;
  if (!Traspase(todo, hecho)) return;
  if (hecho) BarraAvisos->FijeTextoPanel(1, ControlesOrden::Resumen(QStringLiteral("Traspaso realizado"), numero, titulos));
  txtope_at->clear();
  txtope_at->setFocus();
}

void CETRASPA::DescribaErrorTraspaso(int codigo, const QString& saldo) {
  CodigosRetorno::Detalles d;
  d.saldo = saldo;
  d.custodia = txtnem_cus->text();
  CodigosTraspaso().Muestre(codigo, d);
}
