#include "local/movements/CETRAISI.h"

#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QStyle>
#include <string>
#include <vector>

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
#include "local/movements/CEDEVTRA.h"
#include "picklists/ConVal_Escoja.h"
#include "picklists/EtiquetaClic.h"
#include "platform/db/Conexion.h"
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

namespace cetraisi_cpp {


ModUtil::NumeroDecimal Monto(const QString& texto) {
  QString t = texto.trimmed();
  t.remove(QLatin1Char(','));
  return ModUtil::LeaNumero(t).value_or(ModUtil::NumeroDecimal());
}

}  // namespace cetraisi_cpp

CETRAISI::CETRAISI(QWidget* padre) : QWidget(padre) {
  setObjectName(QStringLiteral("CETRAISI"));
  setWindowTitle(QStringLiteral("Traspasos Directos por Isin"));
  llamador_ = ClaseLlamador();
  ConstruyaControles();
  BarraAvisos = plataforma::AgregueBarraAvisos(this);
  ConecteEventos();
}

CETRAISI* CETRAISI::Abra(QWidget* padre) {
  auto* p = new CETRAISI(padre);
  if (p->Active()) return p;
  delete p;
  return nullptr;
}

void CETRAISI::ConstruyaControles() {
  auto* g = new QGridLayout(this);
  auto fila = [g](QWidget* padre, int f, int c, const char* nombre, const char* texto, QWidget* control) {
    QLabel* rotulo = Rotulo(padre, nombre, texto);
    rotulo->setBuddy(control);
    g->addWidget(rotulo, f, c), g->addWidget(control, f, c + 1);
  };
  cbocod_est = new QComboBox(this);
  cbocod_est->setObjectName(QStringLiteral("cbocod_est"));
  g->addWidget(cbocod_est, 0, 0, 1, 4);
  txtnem_dep = Caja(this, "txtnem_dep", 5);
  txtnem_suc = Caja(this, "txtnem_suc", 5);
  fila(this, 1, 0, "lblnem_dep", "Depositante tenedor", txtnem_dep);
  fila(this, 1, 2, "Label5", "Sucursal", txtnem_suc);
  lblcod_emi = Rotulo<EtiquetaClic>(this, "lblcod_emi", "Código Isin");
  txtcod_emi = Caja(this, "txtcod_emi", 12);
  g->addWidget(lblcod_emi, 2, 0), g->addWidget(txtcod_emi, 2, 1);
  txtserie = Caja(this, "txtserie", 10);
  txtnem_emi = Caja(this, "txtnem_emi", 5);
  txtnem_ins = Caja(this, "txtnem_ins", 5);
  txttas_fac = Caja(this, "txttas_fac", 10);
  txtfec_ven = Caja(this, "txtfec_ven", 10);
  for (QLineEdit* c : {txtserie, txtnem_emi, txtnem_ins, txttas_fac, txtfec_ven}) c->setReadOnly(true);
  fila(this, 2, 2, "lblserie", "Serie", txtserie);
  fila(this, 3, 0, "lblnem_emi", "Emisor", txtnem_emi);
  fila(this, 3, 2, "lblnem_ins", "Instrumento", txtnem_ins);
  fila(this, 4, 0, "lbltas_fac", "Tasa", txttas_fac);
  fila(this, 4, 2, "lblfec_ven", "Fecha Vencimiento", txtfec_ven);
  cmbMotivo = new QComboBox(this);
  cmbMotivo->setObjectName(QStringLiteral("cmbMotivo"));
  fila(this, 5, 0, "Label3", "Motivo Traspaso", cmbMotivo);
  txtindicador = Caja(this, "txtindicador", 5);
  txtindicador->setReadOnly(true);
  fila(this, 5, 2, "lblindicador", "Indicador", txtindicador);

  panoperacion = new QGroupBox(this);
  panoperacion->setObjectName(QStringLiteral("panoperacion"));
  auto* o = new QGridLayout(panoperacion);
  lbldep_com = Rotulo<EtiquetaClic>(panoperacion, "lbldep_com", "Depositante a traspasar");
  txtdep_com = Caja(panoperacion, "txtdep_com", 5);
  txtsuc_com = Caja(panoperacion, "txtsuc_com", 5);
  o->addWidget(lbldep_com, 0, 0), o->addWidget(txtdep_com, 0, 1);
  o->addWidget(Rotulo(panoperacion, "lblsuc_com", "Sucursal a traspasar"), 0, 2), o->addWidget(txtsuc_com, 0, 3);
  // Kept for the layout this screen shares; never shown nor sent here.
  txt_opebolsa = Caja(panoperacion, "txt_opebolsa", 12);
  txt_fecha = Caja(panoperacion, "txt_fecha", 10);
  txt_opebolsa->hide();
  txt_fecha->hide();
  g->addWidget(panoperacion, 6, 0, 1, 4);

  TITCUPGRID = new plataforma::Cuadricula(this);
  TITCUPGRID->setObjectName(QStringLiteral("TITCUPGRID"));
  const char* titulos[kCeldas] = {"",     "Cuenta", "Valor facial", "Monto Traspaso", "Operacion", "Fecha Op", "Cust",
                                  "Subcu", "Lugar", "Titulo", "Cupon", "Amort.", "Conse", "Nueva Operacion"};
  TITCUPGRID->FijeColumnas(kCeldas);
  for (int c = 0; c < kCeldas; ++c) TITCUPGRID->FijeTituloColumna(c, QString::fromUtf8(titulos[c]));
  TITCUPGRID->FijeColumnaMarca(kMarca, true);
  for (int c : {int(kFacial), int(kMonto)}) TITCUPGRID->FijeFormatoColumna(c, ModUtil::Formato(QStringLiteral("#,##0.00")));
  TITCUPGRID->FijeEditable(true);
  g->addWidget(TITCUPGRID, 7, 0, 1, 4);

  g->addLayout(FilaBotones(this,
                           {{&CmdRefrescar, "CmdRefrescar"}, {&CmdAceptar, "CmdAceptar"}, {&cmddevuelve, "cmddevuelve"},
                            {&cmdreinicia, "cmdreinicia"}, {&CmdSalir, "CmdSalir"}},
                           CmdRelleno),
               8, 0, 1, 4);
  cajas_ = CreeCajasCuenta(this);
  txNem_dep = cajas_.txNem_dep, txNem_suc = cajas_.txNem_suc, txCliente = cajas_.txCliente;
}

void CETRAISI::ConecteEventos() {
  using plataforma::InstaleEntrada;
  using plataforma::InstaleFiltroTeclas;
  using plataforma::InstaleSalida;
  InstaleFiltroTeclas(cbocod_est, [this](int& t) {
    Funciones_Varias::AvanceConEnter(cbocod_est, t);
    t = 0;
  });
  connect(cbocod_est, &QComboBox::activated, this, [this] { CambieEstado(); });
  for (QLineEdit* c : {txtnem_dep, txtdep_com})
    InstaleFiltroTeclas(c, [c](int& t) {
      Funciones_Varias::AvanceConEnter(c, t);
      ModUtil::FiltreTeclaCodigo(t);
    });
  InstaleEntrada(txtnem_dep, [this] {
    ModUtil::Sel(txtnem_dep);
    txtnem_suc->clear();
  });
  InstaleSalida(txtnem_dep, [this] { SalgaDepositanteDestino(txtnem_dep, txtnem_suc); });
  InstaleEntrada(txtcod_emi, [this] {
    ModUtil::Sel(txtcod_emi);
    TITCUPGRID->Limpie();
  });
  connect(txtcod_emi, &QLineEdit::textChanged, this, [this] {
    cmbMotivo->setEnabled(true);
    cmbMotivo->setCurrentIndex(0);
  });
  InstaleFiltroTeclas(txtcod_emi, [this](int& t) { Funciones_Varias::AvanceConEnter(txtcod_emi, t); });
  InstaleSalida(txtcod_emi, [this] { BusqueEmision(); });
  lblcod_emi->alClic = [this] {
    txtcod_emi->clear();
    ConVal::EscojaEmision(*txtcod_emi, *txtnem_emi, *txtnem_ins, *txtserie);
    BusqueEmision();
  };
  InstaleEntrada(txtdep_com, [this] {
    ModUtil::Sel(txtdep_com);
    txtsuc_com->clear();
  });
  InstaleSalida(txtdep_com, [this] { SalgaDepositanteDestino(txtdep_com, txtsuc_com); });
  InstaleSalida(txtsuc_com, [this] { SalgaSucursalDestino(); });
  lbldep_com->alClic = [this] {
    txtdep_com->clear();
    txtsuc_com->clear();
    ConVal::EscojaDepositante(*txtdep_com, *txtsuc_com, false);
  };
  connect(TITCUPGRID, &plataforma::Cuadricula::AntesDeEditar, this, [this](int, int columna, bool& impedir) {
    impedir = EstadoActual() != QLatin1String("300") || (columna != kMarca && columna != kMonto);
  });
  connect(TITCUPGRID, &plataforma::Cuadricula::CeldaCambio, this, [this](int fila, int columna) {
    if (columna == kMonto) CambieMonto(fila);
  });
  connect(TITCUPGRID, &plataforma::Cuadricula::DobleClicEn, this, [this](plataforma::ZonaCuadricula zona, int, int) {
    if (zona == plataforma::kZonaCelda) TITCUPGRID_DobleClic();
  });
  connect(CmdRefrescar, &QPushButton::clicked, this, [this] { CargueTraspasos(); });
  connect(CmdAceptar, &QPushButton::clicked, this, [this] { CmdAceptar_Click(); });
  connect(cmddevuelve, &QPushButton::clicked, this, [this] { cmddevuelve_Click(); });
  connect(cmdreinicia, &QPushButton::clicked, this, [this] {
    LimpiePantalla();
    cmbMotivo->setEnabled(true);
    cmbMotivo->setCurrentIndex(0);
  });
  connect(CmdSalir, &QPushButton::clicked, this, [this] {
    LimpiePantalla();
    close();
  });
}

bool CETRAISI::Active() {
  if (activada_) return true;
  if (!AbraTraspaso(QStringLiteral("CETRAISI"), true, txtnem_dep, txtnem_suc, cbocod_est, cmbMotivo)) return false;
  txtnem_dep->setEnabled(!Participante());
  txtnem_suc->setEnabled(!Participante());
  CambieEstado();
  activada_ = true;
  return true;
}

QString CETRAISI::EstadoActual() const { return Estado(cbocod_est); }

void CETRAISI::LimpiePantalla() {
  if (!Participante()) txtnem_dep->clear(), txtnem_suc->clear();
  for (QLineEdit* c : {txtdep_com, txtsuc_com, txtcod_emi, txtserie, txtnem_emi, txtnem_ins, txttas_fac, txtfec_ven})
    c->clear();
  TITCUPGRID->Limpie();
}

void CETRAISI::CambieEstado() {
  LimpiePantalla();
  const QString estado = EstadoActual();
  const bool vendedor = estado == QLatin1String("300");
  if (!vendedor && estado != QLatin1String("305") && estado != QLatin1String("310")) return;
  if (!vendedor) panoperacion->show();
  lbldep_com->setEnabled(vendedor);
  txtdep_com->setEnabled(vendedor);
  txt_opebolsa->clear();
  txt_fecha->clear();
}

void CETRAISI::BusqueEmision() {
  const QString isin = txtcod_emi->text().trimmed();
  if (isin.isEmpty()) return;
  ModUtil::EjecuteSql(
      QStringLiteral(" select cod_emi, nem_emi, nem_ins, tas_nom, convert(char(10),fec_ven,103) from marbo..CEMISION ") +
      QStringLiteral(" where num_isi = ") + Lit(isin));
  const bool hay = Funciones_Varias::HayFila();
  if (hay) {
    QLineEdit* const cajas[] = {txtserie, txtnem_emi, txtnem_ins, txttas_fac, txtfec_ven};
    for (int k = 0; k < 5; ++k) cajas[k]->setText(Funciones_Varias::DevuelvaColumna(k + 1));
  }
  ModUtil::CanceleResultados();
  if (hay) return;
  plataforma::MsgBox(QStringLiteral(" La Código Isin : ") + isin + QStringLiteral(" no existe "),
                     plataforma::vbExclamation, gNombreEmpresa);
  txtcod_emi->setFocus();
}

// A participant may not name himself as the target; a central user may, and is refused later.
void CETRAISI::SalgaSucursalDestino() {
  if (!txtsuc_com->text().trimmed().isEmpty() && ModUtil::DevuelvaParametro("t") != gSiglaEmpresa &&
      txtdep_com->text().trimmed() == txtnem_dep->text().trimmed() &&
      txtsuc_com->text().trimmed() == txtnem_suc->text().trimmed()) {
    plataforma::MsgBox(QStringLiteral("No se puede hacer traspaso al mismo Depositante"), plataforma::vbCritical);
    txtdep_com->clear();
    txtsuc_com->clear();
    txtdep_com->setFocus();
    return;
  }
  TraspasoDirecto::SalgaSucursalDestino(txtdep_com, txtsuc_com);
}

void CETRAISI::CargueTraspasos() {
  if (txtnem_dep->text().trimmed().isEmpty() && txtnem_suc->text().trimmed().isEmpty()) {
    plataforma::MsgBox(QStringLiteral("Debe digitar el Depositante"));
    return txtnem_dep->setFocus();
  }
  if (txtcod_emi->text().trimmed().isEmpty()) {
    plataforma::MsgBox(QStringLiteral("Debe digitar el Isin"));
    return txtcod_emi->setFocus();
  }
  TITCUPGRID->Limpie();
  ModUtil::EjecuteSql(
      QStringLiteral(" exec marbo..sp_CUST_tri_obtiene_operacion ") +
      TraspasoDirecto::Argumentos({Arg("forma", QStringLiteral("'CETRAISI'")),
                                   Arg("usuario", Lit(ModUtil::DevuelvaParametro("u"))),
                                   Arg("nem_dep", Lit(txtnem_dep->text())), Arg("nem_suc", Lit(txtnem_suc->text())),
                                   Arg("dep_com", Lit(txtdep_com->text())), Arg("suc_com", Lit(txtsuc_com->text())),
                                   Arg("num_isi", Lit(txtcod_emi->text())),
                                   Arg("empresa", Lit(ModUtil::DevuelvaParametro("t"))), Arg("cod_est", Lit(EstadoActual()))}));
  bool primera = true;
  QString motivo;
  // The rows go to the grid in one batch, as the server sent them: an issue may have thousands.
  std::vector<plataforma::ModeloCuadricula::Fila> filas;
  while (Funciones_Varias::HayFila()) {
    if (primera) {
      txtindicador->setText(Funciones_Varias::DevuelvaColumna(14));
      txtdep_com->setText(Funciones_Varias::DevuelvaColumna(15).trimmed());
      txtsuc_com->setText(Funciones_Varias::DevuelvaColumna(16).trimmed());
      motivo = Funciones_Varias::DevuelvaColumna(18).trimmed();
    }
    AgregueFila(filas);
    primera = false;
  }
  TITCUPGRID->AgregueFilas(std::move(filas));
  ModUtil::CanceleResultados();
  if (primera) return;
  const QString estado = EstadoActual();
  ElijaMotivo(cmbMotivo, motivo);
  cmbMotivo->setEnabled(estado != QLatin1String("305") && estado != QLatin1String("310"));
}

// The current result row as a grid row: mark, account, face value twice (the amount starts as
// all of it), operation, date, custody, place, title, coupon, amortisation, conse, new number.
void CETRAISI::AgregueFila(std::vector<plataforma::ModeloCuadricula::Fila>& filas) {
  const plataforma::Conexion& c = ModUtil::ConexionCompartida();
  static constexpr int kColumnas[] = {10, 8, 8, 2, 3, 11, 12, 13, 4, 5, 6, 7, 17};
  plataforma::ModeloCuadricula::Fila& fila = filas.emplace_back();
  fila.reserve(kCeldas);
  const std::string marca = c.ValorColumna(1);
  fila.push_back(marca.find('X') != std::string::npos ? "1" : "0");
  for (const int columna : kColumnas) fila.push_back(c.ValorColumna(columna));
}

void CETRAISI::CambieMonto(int fila) {
  const ModUtil::NumeroDecimal facial = cetraisi_cpp::Monto(TITCUPGRID->Texto(fila, kFacial)),
                               monto = cetraisi_cpp::Monto(TITCUPGRID->Texto(fila, kMonto));
  if (facial < monto) {
    plataforma::MsgBox(QStringLiteral("El monto a traspasar no puede ser mayor al disponible"));
    return TITCUPGRID->FijeTexto(fila, kMonto, TITCUPGRID->Texto(fila, kFacial));
  }
  if (monto.EsCero()) return static_cast<void>(plataforma::MsgBox(QStringLiteral("Debe digitar el valor facial")));
  TITCUPGRID->FijeTexto(fila, kMarca, QStringLiteral("1"));
}

TituloTenedor CETRAISI::Titulo(int fila) const {
  return {TITCUPGRID->Texto(fila, kOperacion).trimmed(), FechaSql(TITCUPGRID->Texto(fila, kFecha)),
          ModUtil::FormateeConMascara(TITCUPGRID->Texto(fila, kTitulo).trimmed(), QStringLiteral("000000000000")),
          ModUtil::FormateeConMascara(TITCUPGRID->Texto(fila, kConse).trimmed(), QStringLiteral("000"))};
}

// The holder of a row's title is its operation's, not the boxes'.
Titular CETRAISI::TenedorDe(const TituloTenedor& t) const {
  Titular r;
  ModUtil::EjecuteSql(QStringLiteral("select distinct cod_cta, cod_sub, nem_dep, nem_suc from marbo..CEMADETA d, "
                                     "marbo..CEMAENCA e") +
                      QStringLiteral(" where e.num_ope = d.num_ope and e.fec_ope = d.fec_ope and ") +
                      QStringLiteral("e.num_ope = ") + Lit(t.numero) +
                      QStringLiteral(" and convert(char(8),e.fec_ope,112) = ") + Lit(t.fecha) +
                      QStringLiteral(" and d.num_tit = ") + Lit(t.titulo) + QStringLiteral(" and d.conse = ") +
                      Lit(t.conse));
  while (Funciones_Varias::HayFila()) {
    using Funciones_Varias::DevuelvaColumna;
    r = {DevuelvaColumna(3).trimmed(), DevuelvaColumna(4).trimmed(),
         DevuelvaColumna(1).trimmed() + DevuelvaColumna(2).trimmed()};
  }
  ModUtil::CanceleResultados();
  return r;
}

void CETRAISI::TITCUPGRID_DobleClic() {
  const int fila = TITCUPGRID->FilaActual();
  if (EstadoActual() != QLatin1String("305") || TITCUPGRID->ColumnaActual() != kCuenta || fila < 0) return;
  const TituloTenedor titulo = Titulo(fila);
  ElijaCuentaDestino(TITCUPGRID, fila, kCuenta, titulo, TenedorDe(titulo), cajas_, txtdep_com->text(),
                     txtsuc_com->text());
}
