#include "local/queries/CECONMOV.h"

#include <QBoxLayout>
#include <QGroupBox>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

#include "foundation/CERUTINA.h"
#include "foundation/CERUTINA_Servicios.h"
#include "foundation/Funciones_Varias.h"
#include "foundation/ModUtil_Controles.h"
#include "foundation/ModUtil_Literales.h"
#include "foundation/ModUtil_Sesion.h"
#include "foundation/ModUtil_Teclas.h"
#include "local/capture/ControlesCaptura.h"
#include "local/movements/ControlesOrden.h"
#include "local/movements/PaginadorOperacion.h"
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

namespace ceconmov_cpp {

const QString kDoce = QStringLiteral("000000000000");
const QString kLlave = QStringLiteral(
    "d.con_mov + convert(char(8), d.fec_mov, 112) + d.tip_mov + d.ind_esp + d.num_tit + d.num_amo + d.num_cup + "
    "d.conse");

const char* const kErrores[] = {
    "Operación no se encuentra en los archivos históricos",
    "Operación no pertenece al depositante ",
    "Operacion pertenece al depositante pero no a la sucursal seleccionada ",
    "Con las características seleccionadas no se ha encontrado información ",
    "No existe horario establecido para el proceso y depositante",
    "Horario ha finalizado, no se puede realizar movimiento",
};

// The number without leading zeros ("###0").
QString SinCeros(const QString& numero) { return QString::number(numero.toLongLong()); }

}  // namespace ceconmov_cpp

CECONMOV::CECONMOV(QWidget* padre) : QWidget(padre), llamador_(ComunConsultas::LeaLlamador()) {
  setObjectName(QStringLiteral("CECONMOV"));
  setWindowTitle(QStringLiteral("Consulta de Movimientos por Número de Operación"));
  setAttribute(Qt::WA_DeleteOnClose);
  ConstruyaControles();
  ConecteEventos();
  ReinicieForma();
  ControlesOrden::Centre(this);
  ReiniciePaginacion();
  plataforma::InstaleActivacion(this, [this] { Form_Activate(); });
}

CECONMOV::~CECONMOV() = default;

// ---- Set-up ------------------------------------------------------------------------------

void CECONMOV::ConstruyaControles() {
  auto* columna = new QVBoxLayout(this);
  auto* arriba = new QHBoxLayout;
  Frame1 = ControlesCaptura::Marco(this, "Frame1", "Tipo de Consulta");
  optOper = ControlesCaptura::Opcion(Frame1, "optOper", "Consulta por operación", true);
  optTitulo = ControlesCaptura::Opcion(Frame1, "optTitulo", "Consulta por Título, Amortización y Cupón");
  periodo_ = std::make_unique<PeriodoHistorico>(this, PeriodoHistorico::Ajustes{"Mes (mm)", "Año (aaaa)", true, false, true});
  arriba->addWidget(Frame1);
  arriba->addWidget(periodo_->frmtipoconsulta);
  columna->addLayout(arriba);
  frmOpe = ControlesCaptura::Marco(this, "frmOpe", "");
  txtope_at = ControlesCaptura::Caja(frmOpe, "txtope_at", 12);
  pandepositante = ControlesCaptura::Caja(frmOpe, "pandepositante", 5);
  pansucursal = ControlesCaptura::Caja(frmOpe, "pansucursal", 5);
  pandepositante->setReadOnly(true);
  pansucursal->setReadOnly(true);
  frmOpe->layout()->addWidget(ControlesCaptura::Rotulo(frmOpe, "lblope_at", "Número de Operación "));
  frmOpe->layout()->addWidget(txtope_at);
  frmOpe->layout()->addWidget(ControlesCaptura::Rotulo(frmOpe, "lbldepositante", "Depositante"));
  frmOpe->layout()->addWidget(pandepositante);
  frmOpe->layout()->addWidget(ControlesCaptura::Rotulo(frmOpe, "lblsucursal", "Sucursal"));
  frmOpe->layout()->addWidget(pansucursal);
  columna->addWidget(frmOpe);
  TITCUPGRID = new plataforma::Cuadricula(this);
  ComunConsultas::PrepareGrilla(*TITCUPGRID, "TITCUPGRID",
                                {{""}, {"Consecutivo"}, {"Fecha Mov."}, {"Tipo Mov."}, {"Ind. Movimiento"},
                                 {"Fecha Oper."}, {"Deposit."}, {"Sucursal"}, {"Oper Destino"}, {"Dep Dest."},
                                 {"Suc Dest."}, {"Emisor"}, {"Instrum,"}, {"Tasa Fac.", "#,###.###0"},
                                 {"Emp. Avala"}, {"Precio", "#,##0"}, {"Period."}});
  DETALLE = new plataforma::Cuadricula(this);
  ComunConsultas::PrepareGrilla(*DETALLE, "DETALLE",
                                {{"Titulo"}, {"Amortización"}, {"Cupón"}, {"Conse"}, {"Fec.Vencim."},
                                 {"Valor Facial", "#,##0.00"}, {"Custodia"}, {"Sub Cust."}, {"Cuenta"},
                                 {"Fec.Inclusión"}, {"Nombre Ope"}, {"Num. ISI"}});
  columna->addWidget(TITCUPGRID, 1);
  columna->addWidget(DETALLE, 1);
  titulo_ = std::make_unique<ConsultaTitulo>(this, ConsultaTitulo::Miembro::Movimientos, llamador_, *periodo_);
  columna->addWidget(titulo_->frmTitulo);
  columna->addWidget(titulo_->TITCUPAMOGRID, 1);
  auto* botones = new QHBoxLayout;
  ConstruyaBotones(botones);
  columna->addLayout(botones);
}

void CECONMOV::ConstruyaBotones(QBoxLayout* fila) {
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
  const std::vector<QWidget*> fila_(b.lista.begin(), b.lista.end());
  paginaDetalle_ = std::make_unique<PaginadorOperacion>(
      PaginadorOperacion::Ajustes{1000, ::ArmeHileras::Miembro::OrdenTraspaso, true, false, QString(),
                                  QStringLiteral("No hay registros con estos parámetros")},
      DETALLE,
      Pageup, Pagedown, fila_, cmdrelleno);
  paginaDetalle_->sentencia = [this](const PaginadorOperacion::Peticion& p) {
    return SentenciaDetalle(p.primeraPagina, p.direccion, p.condicion);
  };
  paginaDetalle_->agregueFila = [this] { return AgregueDetalle(); };
  paginaDetalle_->esRechazo = [this] {
    int codigo = 0;
    if (periodo_->EsHistorico() || !ComunConsultas::EsRechazo(codigo)) return false;
    rechazo_ = true;
    MuestreErrorMovimiento(codigo);
    return true;
  };
  paginaTitulo_ = std::make_unique<PaginadorOperacion>(
      PaginadorOperacion::Ajustes{1000, ::ArmeHileras::Miembro::OrdenTraspaso, true, false,
                                  QStringLiteral("No hay registros con estos parámetros")},
      titulo_->TITCUPAMOGRID, Pageup, Pagedown, fila_, cmdrelleno);
  titulo_->Pagine(paginaTitulo_.get());
  activo_ = paginaDetalle_.get();
}

void CECONMOV::ConecteEventos() {
  periodo_->alFaltar = [this] { ReinicieForma(); };
  periodo_->alEditar = [this] {
    txtope_at->clear();
    for (plataforma::Cuadricula* g : {TITCUPGRID, DETALLE, titulo_->TITCUPAMOGRID}) g->Limpie();
  };
  titulo_->sondee = [this](QString& m, QString& d) {
    const bool hay = VerifiqueHistorico(periodo_->MesAno());
    m = maestro_, d = detalle_;
    return hay;
  };
  titulo_->reinicieTodo = [this] { ReiniciePaginacion(); };
  connect(txtope_at, &QLineEdit::textChanged, this, [this] {
    ReiniciePaginacion();
    TITCUPGRID->Limpie();
    DETALLE->Limpie();
  });
  plataforma::InstaleEntrada(txtope_at, [this] {
    periodo_->GuardeFoco(QStringLiteral("Debe digitar el mes-año para realizar un consulta al histórico"),
                         gNombreEmpresa);
    ModUtil::Sel(txtope_at);
  });
  plataforma::InstaleFiltroTeclas(txtope_at, [this](int& t) {
    if (t == 13) CERUTINA::EnvieTeclas(QStringLiteral("{TAB}"));
    ModUtil::AD(txtope_at, t, 0);
  });
  plataforma::InstaleSalida(txtope_at, [this] { SalgaOperacion(); });
  connect(TITCUPGRID, &plataforma::Cuadricula::CambioDeFila, this, [this](int, int fila) {
    if (TITCUPGRID->MovidaDelUsuario()) ElijaMovimiento(fila);
  });
  connect(optOper, &QRadioButton::clicked, this, [this] { ElijaOperacion(); });
  connect(optTitulo, &QRadioButton::clicked, this, [this] { ElijaTitulo(); });
  connect(Pagedown, &QPushButton::clicked, this, [this] {
    if (activo_ == paginaDetalle_.get() && !ExijaOperacion()) return;
    activo_->Baje();
  });
  connect(Pageup, &QPushButton::clicked, this, [this] {
    if (activo_ == paginaDetalle_.get() && !ExijaOperacion()) return;
    activo_->Suba();
  });
  connect(CmdRefrescar, &QPushButton::clicked, this, [this] { CmdRefrescar_Click(); });
  connect(CmdReiniciar, &QPushButton::clicked, this, [this] { ReinicieForma(); });
  connect(CmdSalir, &QPushButton::clicked, this, &QWidget::close);
}

void CECONMOV::Form_Activate() {
  if (llamador_.participante) {
    titulo_->MuestreParticipante(pandepositante, pansucursal);
  } else if (llamador_.bolsa) {
    for (QLineEdit* c : {pandepositante, pansucursal, titulo_->txtnem_dep}) c->clear();
  } else {
    ComunConsultas::Avise(QStringLiteral("Problemas obteniendo parámetro nemotécnico depositante"));
    DeshabiliteConsulta();
    ReiniciePaginacion();
    return;
  }
  titulo_->depositanteFijo = llamador_.participante;
  for (QWidget* c : std::initializer_list<QWidget*>{titulo_->txtnem_dep, titulo_->txtnom_Depositante,
                                                    titulo_->Cmb_Sucursal})
    c->setEnabled(!titulo_->depositanteFijo);
}

void CECONMOV::DeshabiliteConsulta() {
  for (QWidget* c : std::initializer_list<QWidget*>{CmdRefrescar, CmdReiniciar, txtope_at, TITCUPGRID, DETALLE})
    c->setEnabled(false);
}

// ---- The operation -----------------------------------------------------------------------

QString CECONMOV::Numero() const { return txtope_at->text().trimmed(); }
QString CECONMOV::Depositante() const {
  return llamador_.participante ? llamador_.empresa : pandepositante->text().trimmed();
}
QString CECONMOV::Sucursal() const {
  return llamador_.participante ? llamador_.sucursal : pansucursal->text().trimmed();
}

void CECONMOV::AviseYVacie(const QString& texto) {
  plataforma::MsgBox(texto, plataforma::vbExclamation, gNombreEmpresa);
  txtope_at->clear();
  txtope_at->setFocus();
}

void CECONMOV::SalgaOperacion() {
  if (Numero().isEmpty()) return;
  txtope_at->setText(Ceros(Numero(), ceconmov_cpp::kDoce));
  QString tabla = QStringLiteral("marbo..CEHISENC");
  if (periodo_->EsHistorico()) {
    if (!VerifiqueHistorico(periodo_->MesAno())) return;
    tabla = maestro_;
  }
  ModUtil::EjecuteSql(QStringLiteral("select e.nem_dep, e.nem_suc from ") + tabla +
                      QStringLiteral(" e where e.num_ope = ") + EncierreEnComillas(Numero()) +
                      QStringLiteral(" and e.ind_esp = 'A' group by e.nem_dep, e.nem_suc"));
  const bool hay = Funciones_Varias::HayFila();
  const QString dep = hay ? Columna(1) : QString(), suc = hay ? Columna(2) : QString();
  ModUtil::CanceleResultados();
  plataforma::Beep();
  if (hay) return VerifiquePropietario(dep, suc);
  AviseYVacie(periodo_->EsHistorico()
                  ? QStringLiteral("No hay información para esa operación en el histórico del mes ") +
                        periodo_->txtmes_corte->text() + QStringLiteral(" y año ") + periodo_->txtano_corte->text() +
                        QStringLiteral(", Favor verifique!")
                  : QStringLiteral("No hay información para esa operación en el histórico del mes actual, consulte "
                                   "para meses anteriores, Favor verifique!"));
}

void CECONMOV::VerifiquePropietario(const QString& dep, const QString& suc) {
  if (llamador_.bolsa) {
    pandepositante->setText(dep);
    pansucursal->setText(suc);
    return CmdRefrescar_Click();
  }
  const QString numero = ceconmov_cpp::SinCeros(Numero());
  if (dep != llamador_.empresa) {
    plataforma::Beep();
    return AviseYVacie(QStringLiteral("La operación: ") + numero +
                       QStringLiteral(", está en el histórico pero no pertenece a ") + llamador_.empresa +
                       QStringLiteral(", Favor verifique!"));
  }
  if (suc != llamador_.sucursal) {
    plataforma::Beep();
    return AviseYVacie(QStringLiteral("La operación: ") + numero + QStringLiteral(", pertenece a ") +
                       llamador_.empresa + QStringLiteral(", pero no pertenece a la sucursal ") +
                       llamador_.sucursal + QStringLiteral(", Favor verifique!"));
  }
  CmdRefrescar_Click();
}

void CECONMOV::CmdRefrescar_Click() {
  if (optTitulo->isChecked()) {
    activo_ = paginaTitulo_.get();
    return titulo_->Refresque();
  }
  if (periodo_->FaltaMesAno()) {
    ComunConsultas::Avise(QStringLiteral("Por favor, digite el mes - año en que desea hacer la consulta"));
    periodo_->txtmes_corte->setFocus();
    return;
  }
  if (Numero().isEmpty()) {
    ComunConsultas::Avise(QStringLiteral("Por favor, digite número de operación"));
    txtope_at->setFocus();
    return;
  }
  ReiniciePaginacion();
  ConsulteMovimientos();
  periodo_->frmtipoconsulta->setEnabled(false);
}

void CECONMOV::ConsulteMovimientos() {
  TITCUPGRID->Limpie();
  DETALLE->Limpie();
  activo_ = paginaDetalle_.get();
  const bool hoy = !periodo_->EsHistorico();
  if (hoy) {
    ModUtil::EjecuteSql(QStringLiteral("exec marbo..sp_CUST_movimiento_operacion @usuario = ") +
                        EncierreEnComillas(llamador_.usuario) + QStringLiteral(", @num_ope = ") +
                        EncierreEnComillas(Numero()) + QStringLiteral(", @depositante = ") +
                        EncierreEnComillas(Depositante()) + QStringLiteral(", @sucursal = ") +
                        EncierreEnComillas(Sucursal()));
  } else {
    if (maestro_.isEmpty()) return;
    ModUtil::EjecuteSql(
        QStringLiteral("select A.con_mov, convert(char(10), A.fec_mov, 103), A.tip_mov, A.ind_esp, "
                       "convert(char(10), A.fec_ope,103), A.nem_dep, A.nem_suc, A.nem_emi, A.nem_ins, A.tas_fac, "
                       "A.nem_ava, A.precio, A.perio, isnull(B.num_ope,A.num_ope), convert(char(10), "
                       "isnull(B.fec_ope,A.fec_ope), 103), isnull(B.nem_dep,A.nem_dep), isnull(B.nem_suc,A.nem_suc) "
                       "from ") +
        maestro_ + QStringLiteral(" A, ") + maestro_ +
        QStringLiteral(" B where A.con_mov *= B.con_mov and A.fec_mov *= B.fec_mov and A.tip_mov *= B.tip_mov and "
                       "A.ind_esp = 'A' and B.ind_esp = 'P' and A.nem_dep = ") +
        EncierreEnComillas(Depositante()) + QStringLiteral(" and A.nem_suc = ") + EncierreEnComillas(Sucursal()) +
        QStringLiteral(" and A.num_ope = ") + EncierreEnComillas(Numero()));
  }
  if (!Funciones_Varias::HayFila()) return ModUtil::CanceleResultados();
  int codigo = 0;
  if (hoy && ComunConsultas::EsRechazo(codigo)) {
    ModUtil::CanceleResultados();
    MuestreErrorMovimiento(codigo);
    txtope_at->clear();
    txtope_at->setFocus();
    return;
  }
  if (!hoy) plataforma::Beep();
  do AgregueMovimiento(hoy);
  while (Funciones_Varias::HayFila());
  ModUtil::CanceleResultados();
}

// Today's rows carry status and code first; the history's start at the consecutive.
void CECONMOV::AgregueMovimiento(bool hoy) {
  const int d = hoy ? 0 : -2;
  const auto c = [d](int n) { return Funciones_Varias::DevuelvaColumna(n + d); };
  const QString indicador =
      Columna(6 + d) == QLatin1String("A") ? QStringLiteral("Antes del Mov.") : QStringLiteral("Desp. del Mov.");
  TITCUPGRID->AgregueFila({QStringLiteral("0"), c(3), c(4), c(5), indicador, c(7), c(8), c(9), c(16), c(18), c(19),
                           c(10), c(11), c(12), c(13), c(14), c(15)});
}

// ---- The movement's titles ---------------------------------------------------------------

void CECONMOV::ElijaMovimiento(int fila) {
  DETALLE->Limpie();
  ReiniciePaginacion();
  if (TITCUPGRID->CantidadFilas() == 0 || fila < 0) return;
  const auto celda = [&](int c) { return TITCUPGRID->Texto(fila, c).trimmed(); };
  movimiento_.consecutivo = celda(1);
  movimiento_.fecha = Funciones_Varias::ConviertaFechaSql(celda(2));
  movimiento_.tipo = celda(3);
  movimiento_.indicador = celda(4) == QLatin1String("Desp. del Mov.") ? QStringLiteral("P") : QStringLiteral("A");
  movimiento_.fechaOperacion = Funciones_Varias::ConviertaFechaSql(celda(5));
  ConsulteDetalleMovimiento();
}

void CECONMOV::ConsulteDetalleMovimiento() {
  activo_ = paginaDetalle_.get();
  if (periodo_->EsHistorico() && maestro_.isEmpty()) return;
  const bool primera = paginaDetalle_->PrimeraPagina();
  rechazo_ = false;
  paginaDetalle_->Cargue();
  if (primera && !rechazo_ && paginaDetalle_->FilasCargadas() == 0) {
    plataforma::Beep();
    plataforma::MsgBox(QStringLiteral("No hay Detalles para el Encabezado Seleccionado "), plataforma::vbExclamation,
                       gNombreEmpresa);
  }
}

QString CECONMOV::SentenciaDetalle(bool primeraPagina, int direccion, const QString& llave) const {
  const Movimiento& m = movimiento_;
  if (!periodo_->EsHistorico()) {
    return QStringLiteral("exec marbo..sp_CUST_detalle_operacion @forma = 'CECONMOV', @usuario = ") +
           EncierreEnComillas(llamador_.usuario) + QStringLiteral(", @central = ") +
           EncierreEnComillas(llamador_.Central()) + QStringLiteral(", @con_mov = ") +
           EncierreEnComillas(m.consecutivo) + QStringLiteral(", @fec_mov = ") + EncierreEnComillas(m.fecha) +
           QStringLiteral(", @tip_mov = ") + EncierreEnComillas(m.tipo) + QStringLiteral(", @ind_esp = ") +
           EncierreEnComillas(m.indicador) + QStringLiteral(", @num_ope = ") + EncierreEnComillas(Numero()) +
           QStringLiteral(", @fec_ope = ") + EncierreEnComillas(m.fechaOperacion) + QStringLiteral(", @nem_dep = ") +
           EncierreEnComillas(Depositante()) + QStringLiteral(", @nem_suc = ") + EncierreEnComillas(Sucursal()) +
           QStringLiteral(", @condicion = ") + ComunConsultas::ArgumentoPagina(primeraPagina, EncierreEnComillas(llave)) +
           QStringLiteral(", @direccion = ") +
           ComunConsultas::ArgumentoPagina(primeraPagina, QString::number(direccion)) +
           QStringLiteral(", @maxregistros = 1001");
  }
  return QStringLiteral(
             "select num_tit, num_amo, num_cup, conse, convert(char(10), fec_ven, 103), val_fa, nem_cus, sub_cus, "
             "cod_cta, cod_sub, convert(char(10), fec_inc,103), nom_ope, num_isi from ") +
         maestro_ + QStringLiteral(" m, ") + detalle_ +
         QStringLiteral(
             " d where m.con_mov = d.con_mov and convert(char(8), m.fec_mov, 112) = convert(char(8), d.fec_mov, 112) "
             "and m.tip_mov = d.tip_mov and m.ind_esp = d.ind_esp and m.num_ope = d.num_ope and "
             "convert(char(8), m.fec_ope, 112) = convert(char(8), d.fec_ope,112) and m.con_mov = ") +
         EncierreEnComillas(m.consecutivo) + QStringLiteral(" and convert(char(8), m.fec_mov, 112) = ") +
         EncierreEnComillas(m.fecha) + QStringLiteral(" and m.tip_mov = ") + EncierreEnComillas(m.tipo) +
         QStringLiteral(" and m.ind_esp = ") + EncierreEnComillas(m.indicador) + QStringLiteral(" and m.num_ope = ") +
         EncierreEnComillas(Numero()) + QStringLiteral(" and convert(char(8),m.fec_ope,112) = ") +
         EncierreEnComillas(m.fechaOperacion) + QStringLiteral(" and m.nem_dep = ") +
         EncierreEnComillas(Depositante()) + QStringLiteral(" and m.nem_suc = ") + EncierreEnComillas(Sucursal()) +
         ComunConsultas::CondicionLlave(ceconmov_cpp::kLlave, primeraPagina, direccion, llave) +
         ComunConsultas::OrdenLlave(ceconmov_cpp::kLlave);
}

QString CECONMOV::AgregueDetalle() {
  const auto c = [](int n) { return Funciones_Varias::DevuelvaColumna(n); };
  DETALLE->AgregueFila({c(1), c(2), c(3), c(4), c(5), c(6), c(7), c(8), c(9) + c(10), c(11), c(12), c(13)});
  return Ceros(movimiento_.consecutivo, QStringLiteral("0000000000")) + movimiento_.fecha + movimiento_.tipo +
         movimiento_.indicador + Ceros(c(1), ceconmov_cpp::kDoce) + Ceros(c(2), ceconmov_cpp::kDoce) +
         Ceros(c(3), ceconmov_cpp::kDoce) + Ceros(c(4), QStringLiteral("000"));
}

bool CECONMOV::ExijaOperacion() {
  if (!Numero().isEmpty()) return true;
  ComunConsultas::Avise(QStringLiteral("Por favor, digite número de operación"));
  return false;
}

void CECONMOV::MuestreErrorMovimiento(int codigo) {
  const bool conocido = codigo >= 100 && codigo <= 105;
  if (!conocido || codigo <= 103) plataforma::Beep();
  plataforma::MsgBox(conocido ? QString::fromUtf8(ceconmov_cpp::kErrores[codigo - 100])
                              : QStringLiteral("Error desconocido "),
                     plataforma::vbQuestion, gNombreEmpresa);
}

// ---- History and clearing ----------------------------------------------------------------

bool CECONMOV::VerifiqueHistorico(const QString& mesAno) {
  return periodo_->VerifiqueMes(mesAno, "CMOE", "CMOD", maestro_, detalle_);
}

void CECONMOV::ReiniciePaginacion() {
  paginaTitulo_->Reinicie();
  paginaDetalle_->Reinicie();
}

void CECONMOV::ReinicieForma() {
  LimpieOperacion();
  LimpieTitulo();
  optOper->setChecked(true);
  ElijaOperacion();
}

void CECONMOV::LimpieOperacion() {
  titulo_->LimpieDepositante(pandepositante, pansucursal);
  txtope_at->clear();
  periodo_->Limpie();
  TITCUPGRID->Limpie();
  DETALLE->Limpie();
  periodo_->frmtipoconsulta->setEnabled(true);
}

void CECONMOV::LimpieTitulo() { titulo_->Limpie(pandepositante, pansucursal); }

void CECONMOV::ElijaOperacion() {
  titulo_->MuestreModo(false, {TITCUPGRID, DETALLE, frmOpe});
  LimpieOperacion();
}

void CECONMOV::ElijaTitulo() {
  titulo_->MuestreModo(true, {TITCUPGRID, DETALLE, frmOpe});
  LimpieTitulo();
}
