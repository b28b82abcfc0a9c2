#include "local/movements/CESALIDA.h"

#include <QBoxLayout>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMetaObject>
#include <QPushButton>
#include <QRadioButton>

#include "foundation/Funciones_Varias.h"
#include "foundation/ModUtil_Formatos.h"
#include "foundation/ModUtil_Literales.h"
#include "foundation/ModUtil_Parametros.h"
#include "foundation/ModUtil_Sesion.h"
#include "foundation/ObjetoGeneral.h"
#include "local/capture/ControlesCaptura.h"
#include "local/movements/CodigosSalida.h"
#include "local/movements/ControlesOrden.h"
#include "local/movements/FilaTenencia.h"
#include "platform/ui/Activacion.h"
#include "platform/ui/BarraEstado.h"
#include "platform/ui/Cuadricula.h"
#include "platform/ui/EventosFoco.h"
#include "platform/ui/Mensajes.h"
#include "platform/ui/Puntero.h"
#include "shell/CEACCESS.h"
#include "shell/GeUsuMan.h"
#include "shell/GlobalesConsola.h"

using ControlesCaptura::Marco;
using ControlesCaptura::Opcion;
using ControlesOrden::Avise;
using ModUtil::EncierreEnComillas;

namespace cesalida_cpp {

const QString kSinNumero = QStringLiteral("Debe digitar el numero de operación de compra, favor verifique");

}  // namespace cesalida_cpp

CESALIDA::CESALIDA(QWidget* padre)
    : QWidget(padre), llamador_(ControlesOrden::LeaLlamador()) {
  setObjectName(QStringLiteral("CESALIDA"));
  setWindowTitle(QStringLiteral("Orden de Salida"));
  ConstruyaControles();
  ConecteEventos();
  LimpiePantalla();
  paginador_->Reinicie();
  ControlesOrden::Centre(this);
  plataforma::InstaleActivacion(this, [this] { Form_Activate(); });
}

CESALIDA::~CESALIDA() = default;

// ---- Set-up ------------------------------------------------------------------------------

void CESALIDA::ConstruyaControles() {
  auto* columna = new QVBoxLayout(this);
  columna->addWidget(ConstruyaPanel());
  frmtipotraspaso = Marco(this, "frmtipotraspaso", "");
  optnomedia = Opcion(frmtipotraspaso, "optnomedia", "Salida voluntaria");
  OptAutoriza = Opcion(frmtipotraspaso, "OptAutoriza", "Autoriza Salida");
  columna->addWidget(frmtipotraspaso);
  TITCUPGRID = new plataforma::Cuadricula(this);
  TITCUPGRID->setObjectName(QStringLiteral("TITCUPGRID"));
  FilaTenencia::PrepareGrilla(*TITCUPGRID);
  columna->addWidget(TITCUPGRID, 1);
  auto* botones = new QHBoxLayout;
  ConstruyaBotones(botones);
  columna->addLayout(botones);
  BarraAvisos = plataforma::AgregueBarraAvisos(this);
}

QWidget* CESALIDA::ConstruyaPanel() {
  ControlesOrden::ControlesPanel c = ControlesOrden::ConstruyaPanel(this, "pnl_perio", "Fecha de Operación :");
  txtope_at = c.txtope_at, cboFec_Ope = c.cboFec_Ope;
  pandepositante = c.pandepositante, pansucursal = c.pansucursal;
  pnlemisor = c.pnlemisor, pnlinstru = c.pnlinstru, pnltotal = c.pnltotal, pnl_perio = c.pnlperio;
  pnltasa = c.pnltasa, lbltas_pre = c.lbltas_pre;
  imgcolones = c.imgcolones, imgdolares = c.imgdolares, imgcordobas = c.imgcordobas;
  PanelOperacion::Controles controles{cboFec_Ope, pandepositante, pansucursal, pnlemisor, pnlinstru, pnltotal,
                                      pnl_perio, pnltasa, lbltas_pre, imgcolones, imgdolares, imgcordobas};
  PanelOperacion::Ajustes ajustes;
  ajustes.conExec = true;
  ajustes.mascaraPeriodo = QStringLiteral("0");
  ajustes.avisos = PanelOperacion::Avisos::Ninguno;
  panel_ = std::make_unique<PanelOperacion>(controles, ajustes);
  return c.marco;
}

void CESALIDA::ConstruyaBotones(QBoxLayout* fila) {
  const ControlesOrden::Botones b = ControlesOrden::ConstruyaBotones(
      this, fila,
      {{"Pageup", "anterior", "Página anterior"},
       {"Pagedown", "siguiente", "Página siguiente"},
       {"CmdRefrescar", "refrescar", "Cargar de nuevo la operación"},
       {"CmdAceptar", "aceptar", "Dar salida a los títulos marcados"},
       {"cmdtodo", "todos", "Dar salida a toda la operación"},
       {"CmdBorrar", "ninguno", "Liberar las marcas"},
       {"CmdReiniciar", "limpiar", "Limpiar la pantalla"},
       {"CmdSalir", "salir", "Salir"}});
  Pageup = b.lista[0], Pagedown = b.lista[1], CmdRefrescar = b.lista[2], CmdAceptar = b.lista[3];
  cmdtodo = b.lista[4], CmdBorrar = b.lista[5], CmdReiniciar = b.lista[6], CmdSalir = b.lista[7];
  CmdRelleno = b.relleno;
  paginador_ = std::make_unique<PaginadorOperacion>(
      PaginadorOperacion::Ajustes{1000, ::ArmeHileras::Miembro::OrdenSalida, false}, TITCUPGRID, Pageup, Pagedown,
      std::vector<QWidget*>(b.lista.begin(), b.lista.end()), CmdRelleno);
  paginador_->sentencia = [this](const PaginadorOperacion::Peticion& p) { return SentenciaPagina(p); };
  paginador_->agregueFila = [this] { return FilaTenencia::Agregue(lote_, FilaTenencia::Orden::Salida, false); };
  paginador_->termineFilas = [this] {
    TITCUPGRID->AgregueFilas(std::move(lote_));
    lote_.clear();
  };
}

void CESALIDA::ConecteEventos() {
  ControlesOrden::ConecteTeclas({txtope_at, cboFec_Ope}, {txtope_at});
  connect(txtope_at, &QLineEdit::textChanged, this, [this] { CambioNumero(); });
  plataforma::InstaleSalida(txtope_at, [this] { ControlesOrden::CargueFechas(txtope_at, *panel_, llamador_); });
  // Typing a date leaves the operation shown; the program's own changes do not.
  connect(cboFec_Ope->lineEdit(), &QLineEdit::textEdited, this, [this] {
    paginador_->Reinicie();
    LimpiePantalla();
    Desmarque();
  });
  plataforma::InstaleSalida(cboFec_Ope, [this] {
    if (ControlesOrden::FechaOfrecida(txtope_at, cboFec_Ope, *panel_, llamador_)) VerifiqueOperacion();
  });
  connect(optnomedia, &QRadioButton::clicked, this, [this] { optnomedia_Click(); });
  connect(OptAutoriza, &QRadioButton::clicked, this, [this] { cmdtodo->setEnabled(false); });
  connect(TITCUPGRID, &plataforma::Cuadricula::CeldaCambio, this, [this](int fila, int columna) {
    if (columna == 0 && optnomedia->isChecked()) ReviseFila(fila);
  });
  connect(Pagedown, &QPushButton::clicked, this, [this] { Pagine(&PaginadorOperacion::Baje); });
  connect(Pageup, &QPushButton::clicked, this, [this] { Pagine(&PaginadorOperacion::Suba); });
  connect(CmdRefrescar, &QPushButton::clicked, this, [this] { CmdRefrescar_Click(); });
  connect(CmdAceptar, &QPushButton::clicked, this, [this] { EjecuteSalida(false); });
  connect(cmdtodo, &QPushButton::clicked, this, [this] { EjecuteSalida(true); });
  connect(CmdBorrar, &QPushButton::clicked, this, [this] { CmdBorrar_Click(); });
  connect(CmdReiniciar, &QPushButton::clicked, this, [this] {
    LimpiePantalla();
    txtope_at->clear();
    txtope_at->setFocus();
    optnomedia->setEnabled(true);
  });
  connect(CmdSalir, &QPushButton::clicked, this, [this] {
    LimpiePantalla();
    Desmarque();
    close();
  });
}

void CESALIDA::Cierre() { QMetaObject::invokeMethod(this, &QWidget::close, Qt::QueuedConnection); }

void CESALIDA::Form_Activate() {
  if (!ControlesOrden::PuedeAbrir(QStringLiteral("CESALIDA"), llamador_.empresa, llamador_.sucursal, llamador_.bolsa)) return Cierre();
  OptAutoriza->setVisible(llamador_.bolsa);
  if (llamador_.participante) pandepositante->setText(llamador_.empresa), pansucursal->setText(llamador_.sucursal);
}

// ---- The operation -----------------------------------------------------------------------

QString CESALIDA::Numero() const { return txtope_at->text().trimmed(); }
QString CESALIDA::Depositante() const { return llamador_.bolsa ? pandepositante->text() : llamador_.empresa; }
QString CESALIDA::Sucursal() const { return llamador_.bolsa ? pansucursal->text() : llamador_.sucursal; }
ControlesOrden::Operacion CESALIDA::Operacion() const {
  return {Numero(), panel_->FechaSql(), Depositante(), Sucursal()};
}

void CESALIDA::CambioNumero() {
  paginador_->Reinicie();
  LimpiePantalla();
  Desmarque();
  voluntaria_ = fungible_ = false;
}

// The focus stays where it is.
void CESALIDA::LimpiePantalla() {
  panel_->Limpie(llamador_.bolsa);
  TITCUPGRID->Limpie();
  frmtipotraspaso->setEnabled(true);
  optnomedia->setEnabled(true);
}

void CESALIDA::Desmarque() { FilaTenencia::Desmarque(*TITCUPGRID); }

// The number emptied: its change clears the screen.
void CESALIDA::Vacie() {
  txtope_at->clear();
  txtope_at->setFocus();
}

void CESALIDA::VerifiqueOperacion() {
  txtope_at->setText(ModUtil::FormateeConMascara(Numero(), QStringLiteral("000000000000")));
  ModUtil::EjecuteSql(ControlesOrden::SentenciaVerificacion(QStringLiteral("sp_CUST_verifica_oper_salida"), QStringLiteral("SAL"), llamador_, Operacion()));
  if (!Funciones_Varias::HayFila()) return ModUtil::CanceleResultados();
  if (Funciones_Varias::DevuelvaColumna(1).trimmed().toInt() != 0) {
    const int codigo = Funciones_Varias::DevuelvaColumna(2).trimmed().toInt();
    ModUtil::CanceleResultados();
    DescribaErrorSalida(codigo);
    txtope_at->clear();
    cboFec_Ope->clear();
    txtope_at->setFocus();
    return;
  }
  panel_->MuestreVerificacion();
  fungible_ = Funciones_Varias::DevuelvaColumna(12).trimmed().toInt() == 1;
  indicadorFecha_ = Funciones_Varias::DevuelvaColumna(13).trimmed();
  ModUtil::CanceleResultados();
  paginador_->Reinicie();
  Pagine(&PaginadorOperacion::Cargue);
}

QString CESALIDA::SentenciaPagina(const PaginadorOperacion::Peticion& p) const {
  return ControlesOrden::SentenciaPagina(QStringLiteral("sp_CUST_obtiene_operacion"), QStringLiteral("CESALIDA"), llamador_, Operacion(), p,
                                         hileras_);
}

// Every statement about the operation goes for the one loaded, on a date its list offers.
bool CESALIDA::Cargada(const QString& sinNumero) {
  return ControlesOrden::OperacionCargada(txtope_at, cboFec_Ope, *panel_, llamador_, sinNumero);
}

void CESALIDA::CmdRefrescar_Click() {
  if (!Cargada(QStringLiteral("Por favor, digite número de operación"))) return;
  paginador_->Reinicie();
  Pagine(&PaginadorOperacion::Cargue);
}

// A fetch shows the hourglass while it lasts.
void CESALIDA::Pagine(bool (PaginadorOperacion::*paso)()) {
  const int antes = plataforma::PunteroActual();
  plataforma::FijePuntero(plataforma::vbHourglass);
  ((*paginador_).*paso)();
  plataforma::FijePuntero(antes);
}

// ---- Marks -------------------------------------------------------------------------------

// A row in guarantee or of a custody that needs an operation to leave undoes every mark.
void CESALIDA::ReviseFila(int fila) {
  const auto celda = [this, fila](int c) { return TITCUPGRID->Texto(fila, c).trimmed(); };
  const bool libre = celda(10) == QLatin1String("ADMIN") || celda(11) == QLatin1String("ADMIN") ||
                     celda(10) == QLatin1String("DEPOS") || celda(11) == QLatin1String("DEPOS");
  if (celda(llamador_.bolsa ? 13 : 14) == QLatin1String("S") && !libre) {
    Avise(QStringLiteral("Titulo en custodia de garantía o trámite, por lo que no se permite llevar a cabo "
                         "movimiento, favor verifique"));
    return Desmarque();
  }
  if (celda(16) != QLatin1String("N")) {
    Avise(QStringLiteral(
        "El tipo de custodia requiere operación para realizar salida de custodia, favor verifique"));
    Desmarque();
  }
}

void CESALIDA::optnomedia_Click() {
  if (!voluntaria_ && TITCUPGRID->CantidadFilas() >= 2) TITCUPGRID->Limpie();
  Desmarque();
  cmdtodo->setEnabled(true);
  if (fungible_ && llamador_.participante) {
    Avise(QStringLiteral("No se permite dar salida voluntaria a un título fungible"));
    return;
  }
  voluntaria_ = true;
}

// ---- Exit --------------------------------------------------------------------------------

// A participant's exit needs a second user; the exchange's needs none.
bool CESALIDA::Autorizante(QString& autoriza) {
  if (!llamador_.participante) return true;
  ObjetoGeneral quien;
  GeUsuMan dialogo(QStringLiteral("VORTA"), this);
  dialogo.Autorizado = &quien;
  dialogo.Ejecute();
  if (!Funciones_Varias::EsVacio(quien.hilera)) {
    autoriza = quien.hilera;
    return true;
  }
  plataforma::MsgBox(QStringLiteral("No puede realizar traspasos directos sin una clave, favor verifique"),
                     plataforma::vbQuestion);
  return false;
}

bool CESALIDA::LeaRespuesta(int& estado) {
  if (!Funciones_Varias::HayFila()) return ModUtil::CanceleResultados(), false;
  estado = Funciones_Varias::DevuelvaColumna(1).trimmed().toInt();
  tomada_ = estado == 0;
  const int codigo = Funciones_Varias::DevuelvaColumna(2).trimmed().toInt();
  const QString saldo = Funciones_Varias::DevuelvaColumna(3);
  ModUtil::CanceleResultados();
  if (estado != 0) DescribaErrorSalida(codigo, saldo);
  return true;
}

// The voluntary exit asked; false when nothing was answered or the user stopped.
bool CESALIDA::PidaSalida(bool todo) {
  const ModUtil::FinAutorizacion finDelActo;  // the authorising user counts for this act alone
  QString autoriza;
  if (!Autorizante(autoriza)) return false;
  voluntaria_ = true;
  const QString cola = QStringLiteral(", @nem_pro = 'CESALIDA', @sistema = 'VORTA', @empresa = ") +
                       EncierreEnComillas(llamador_.empresa);
  if (todo) {
    if (plataforma::MsgBox(QStringLiteral("Desea dar salida a la operación completa"),
                           plataforma::vbYesNo + plataforma::vbCritical + plataforma::vbDefaultButton2,
                           QStringLiteral("Salida Operación")) != plataforma::vbYes)
      return false;
    ModUtil::EjecuteSql(QStringLiteral(" exec marbo..sp_CUST_marca_salida_todo @num_ope = ") +
                        EncierreEnComillas(Numero()) + QStringLiteral(", @fec_ope = ") +
                        EncierreEnComillas(panel_->FechaSql()) + QStringLiteral(", @usuario = ") +
                        EncierreEnComillas(llamador_.usuario) + cola);
  } else {
    if (!FilaTenencia::HayMarcadas(*TITCUPGRID)) {
      Avise(QStringLiteral("Debe marcar el título al que desea dar salida, favor verifique"));
      return false;
    }
    if (!hileras_.Arme(*TITCUPGRID)) return false;
    ModUtil::EjecuteSql(QStringLiteral(" exec marbo..sp_CUST_marca_salida @usuario = ") + EncierreEnComillas(llamador_.usuario) +
                        QStringLiteral(", @num_ope = ") + EncierreEnComillas(Numero()) + QStringLiteral(", @fec_ope = ") +
                        EncierreEnComillas(panel_->FechaSql()) + QStringLiteral(",") + hileras_.Argumentos() +
                        QStringLiteral(", @primero = ") + EncierreEnComillas(paginador_->PrimeraLlave()) +
                        QStringLiteral(", @ultimo = ") + EncierreEnComillas(paginador_->UltimaLlave()) +
                        QStringLiteral(",") + hileras_.ArgumentoCuantos() + cola);
  }
  int estado = 0;
  if (!LeaRespuesta(estado)) return false;
  // Who authorised a participant's exit is kept where it can be found again.
  if (estado == 0 && !autoriza.isEmpty())
    CEACCESS::RegistreBitacora(QStringLiteral("VORTA"), QStringLiteral("CESALIDA"), llamador_.usuario,
                               QStringLiteral("num_ope=") + Numero() + QStringLiteral(",fec_ope=") + panel_->FechaSql() +
                                   QStringLiteral(",autoriza=") + autoriza);
  return true;
}

bool CESALIDA::AutoriceSalida(bool todo) {
  txtope_at->setText(ModUtil::FormateeConMascara(Numero(), QStringLiteral("000000000000")));
  ModUtil::EjecuteSql((todo ? QStringLiteral(" exec marbo..sp_CUST_salida_volu_todo ")
                            : QStringLiteral(" exec marbo..sp_CUST_salida_voluntaria ")) +
                      QStringLiteral("@nem_dep = ") + EncierreEnComillas(Depositante()) +
                      QStringLiteral(", @nem_suc = ") + EncierreEnComillas(Sucursal()) +
                      QStringLiteral(", @numope_maes = ") + EncierreEnComillas(Numero()) +
                      QStringLiteral(", @fecope_maes = ") + EncierreEnComillas(panel_->FechaSql()) +
                      QStringLiteral(", @usuario = ") + EncierreEnComillas(llamador_.usuario) +
                      QStringLiteral(", @nem_pro = 'CESALIDA', @sistema = 'VORTA', @empresa = ") +
                      EncierreEnComillas(llamador_.bolsa ? gSiglaEmpresa : llamador_.empresa) +
                      (todo ? QStringLiteral(", @ind_fec = ") + EncierreEnComillas(indicadorFecha_) : QString()));
  int estado = 0;
  return LeaRespuesta(estado);
}

void CESALIDA::EjecuteSalida(bool todo) {
  if (!Cargada(cesalida_cpp::kSinNumero)) return;
  if (fungible_) return Avise(QStringLiteral("No se permite dar salida a un título fungible"));
  BarraAvisos->FijeTextoPanel(1, QString());
  tomada_ = false;
  const QString numero = Numero();
  const int titulos = todo ? 0 : FilaTenencia::CuentaMarcadas(*TITCUPGRID);
  if (optnomedia->isChecked() && !PidaSalida(todo)) return;
  if (OptAutoriza->isChecked() && !AutoriceSalida(todo)) return;
  if (tomada_)
    BarraAvisos->FijeTextoPanel(1, ControlesOrden::Resumen(optnomedia->isChecked() ? QStringLiteral("Salida registrada")
                                                                                   : QStringLiteral("Salida autorizada"),
                                                           numero, titulos));
  Vacie();
}

void CESALIDA::CmdBorrar_Click() {
  if (!Cargada(cesalida_cpp::kSinNumero)) return;
  if (plataforma::MsgBox(QStringLiteral("Desea eliminar registros para dar salida a la operación"),
                         plataforma::vbYesNo + plataforma::vbCritical + plataforma::vbDefaultButton2,
                         QStringLiteral("Salida Operación")) != plataforma::vbYes)
    return;
  ModUtil::EjecuteSql(QStringLiteral(" exec marbo..sp_CUST_libera_marca_salida @num_ope = ") +
                      EncierreEnComillas(Numero()) + QStringLiteral(", @fec_ope = ") +
                      EncierreEnComillas(panel_->FechaSql()) + QStringLiteral(", @usuario = ") +
                      EncierreEnComillas(llamador_.usuario) +
                      QStringLiteral(", @nem_pro = 'CESALIDA', @sistema = 'VORTA', @empresa = ") +
                      EncierreEnComillas(llamador_.empresa));
  int estado = 0;
  LeaRespuesta(estado);
  Vacie();
}

// A code this screen does not know shows the words alone, without the code.
void CESALIDA::DescribaErrorSalida(int codigo, const QString& saldo) {
  if (!CodigosSalida().Conoce(codigo))
    return void(plataforma::MsgBox(QStringLiteral("Error desconocido "), plataforma::vbQuestion, gNombreEmpresa));
  CodigosRetorno::Detalles d;
  d.saldo = saldo;
  CodigosSalida().Muestre(codigo, d);
}
