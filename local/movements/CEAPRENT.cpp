#include "local/movements/CEAPRENT.h"

#include <QEvent>
#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <tuple>
#include <QPushButton>
#include <QStyle>

#include "foundation/ControlesPantalla.h"
#include "foundation/Funciones_Varias.h"
#include "foundation/Funciones_Varias_Controles.h"
#include "foundation/ModUtil_Controles.h"
#include "foundation/ModUtil_Formatos.h"
#include "foundation/ModUtil_FormatosVisuales.h"
#include "foundation/ModUtil_Literales.h"
#include "foundation/ModUtil_Parametros.h"
#include "foundation/ModUtil_Sesion.h"
#include "local/capture/ControlesCaptura.h"
#include "local/movements/CartaEntrega.h"
#include "local/movements/GrillaDistribucion.h"
#include "picklists/CEHLPDEVTID.h"
#include "picklists/GlobalesListas.h"
#include "platform/ui/Cuadricula.h"
#include "platform/ui/EjecutorModal.h"
#include "platform/ui/EventosFoco.h"
#include "platform/ui/FiltroTeclas.h"
#include "platform/ui/Mensajes.h"
#include "platform/ui/Puntero.h"
#include "shell/GlobalesConsola.h"

using ModUtil::EncierreEnComillas;
using ModUtil::NumeroDecimal;

namespace ceaprent_cpp {

const AjustesDistribucion kDistribucion = {
    false, " La suma del monto de las cuentas asignadas es diferente al monto del macrotitullo, favor verifique"};
const QColor kGris(128, 128, 128);  // 8421504
const QString kMascaraTotal = QStringLiteral("###,###,###,###,###,##0.00");

QString Celda(const QStringList& fila, int columna) { return fila.value(columna).trimmed(); }

void Avise(const QString& texto, int icono, bool pite = false) {
  if (pite) plataforma::Beep();
  plataforma::MsgBox(texto, icono, gNombreEmpresa);
}

QStringList FilaDe(const plataforma::Cuadricula* grilla, int fila) {
  QStringList r;
  for (int c = 0; c < grilla->CantidadColumnas(); ++c) r << grilla->Texto(fila, c);
  return r;
}

int FilaActual(const plataforma::Cuadricula* grilla) { return std::max(grilla->FilaActual(), 0); }

// The hourglass while a list loads.
struct Espera {
  Espera() { plataforma::FijePuntero(plataforma::vbHourglass); }
  ~Espera() { plataforma::FijePuntero(plataforma::vbDefault); }
};

}  // namespace ceaprent_cpp

CEAPRENT::CEAPRENT(QWidget* padre) : QWidget(padre), hileras_(::ArmeHileras::Miembro::AceptacionEmisor) {
  setObjectName(QStringLiteral("CEAPRENT"));
  setWindowTitle(QStringLiteral("Aceptación titulo emisor"));
  CreeControles();
  Conecte();
  LimpiePantalla();
}

void CEAPRENT::CreeControles() {
  using ControlesCaptura::Boton;
  auto* g = new QGridLayout(this);
  auto* panel = new QFrame(this);
  panel->setObjectName(QStringLiteral("Panel3D1"));
  auto* fila = new QHBoxLayout(panel);
  lblnem_dep = ControlesCaptura::Rotulo(panel, "lblnem_dep", "Dep Suc");
  pandepositante = ControlesCaptura::Caja(panel, "pandepositante", 5);
  pansucursal = ControlesCaptura::Caja(panel, "pansucursal", 5);
  txtEmisor_hlp = ControlesCaptura::Caja(panel, "txtEmisor_hlp", 5);
  txtNemIns_hlp = ControlesCaptura::Caja(panel, "txtNemIns_hlp", 5);
  for (QLineEdit* c : {pandepositante, pansucursal}) c->setReadOnly(true);
  fila->addWidget(lblnem_dep), fila->addWidget(pandepositante), fila->addWidget(pansucursal);
  // The filters take the names of the grid's columns they filter.
  for (auto [caja, nombre, texto] : {std::tuple{txtEmisor_hlp, "lblEmisor_hlp", "Emisor"},
                                     std::tuple{txtNemIns_hlp, "lblNemIns_hlp", "Instrumento"}}) {
    QLabel* rotulo = ControlesCaptura::Rotulo(panel, nombre, texto);
    rotulo->setBuddy(caja);
    fila->addWidget(rotulo), fila->addWidget(caja);
  }
  g->addWidget(panel, 0, 0, 1, 2);
  OPEGRID = CreeCuadricula(this, "OPEGRID",
                           {"Operacion", "Fecha Ope", "Emisor", "Instrumento", "Periodicidad", "Tasa", "Macro"});
  OPEGRID->FijeFormatoColumna(kTasa, ModUtil::Formato(QStringLiteral("#,##0.00")));
  OPEGRID->FijeColumnaOculta(kMacro, true);
  TITCUPGRID = CreeCuadricula(this, "TITCUPGRID",
                              {"Titulo", "Valor facial", "Vencimien.", "Cuenta", "Cust", "Subcu", "Conse"});
  TITCUPGRID->FijeFormatoColumna(kFacial, ModUtil::Formato(QStringLiteral("#,##0.00")));
  TITCUPGRID->FijeColumnaOculta(kConse, true);
  txtCliente = ControlesCaptura::Caja(this, "txtCliente", 6);
  txtCliente->hide();
  Distribucion = new GrillaDistribucion(this, ceaprent_cpp::kDistribucion, pandepositante, pansucursal, txtCliente);
  OBSERVGRID = Distribucion->Grilla();
  g->addWidget(OPEGRID, 1, 0, 1, 2);
  g->addWidget(TITCUPGRID, 2, 0);
  g->addWidget(OBSERVGRID, 2, 1);
  auto* total = new QHBoxLayout;
  Label1 = ControlesCaptura::Rotulo(this, "Label1", "Total");
  txtTotal = ControlesCaptura::Caja(this, "txtTotal", 30);
  txtTotal->setReadOnly(true);
  total->addWidget(Label1), total->addWidget(txtTotal);
  g->addLayout(total, 3, 1);
  auto* botones = new QHBoxLayout;
  CmdAceptar = Boton(this, "CmdAceptar", "aceptar", "Aprobar el título escogido", "Aceptar");
  CmdBorrar = Boton(this, "CmdBorrar", "anular", "Rechazar la operación escogida");
  CmdBolin = Boton(this, "CmdBolin", "borrar", "Borrar la cuenta actual", "Borra línea");
  CmdBotod = Boton(this, "CmdBotod", "borrar_todo", "Cargar de nuevo la distribución del título", "Borra todo");
  CmdRefrescar = Boton(this, "CmdRefrescar", "refrescar", "Cargar de nuevo las operaciones", "Refrescar");
  CmdReiniciar = Boton(this, "CmdReiniciar", "limpiar", "Limpiar la pantalla", "Limpiar");
  cmdImpresora = Boton(this, "cmdImpresora", "imprimir", "Imprimir la carta de entrega");
  cmdVisualizar = Boton(this, "cmdVisualizar", "visualizar", "Ver la carta de entrega en pantalla");
  CmdSalir = Boton(this, "CmdSalir", "salir", "Salir", "Salir");
  const std::pair<QPushButton*, const char*> rotulos[] = {
      {CmdAceptar, "Aceptar"}, {CmdBolin, "Borra línea"}, {CmdBotod, "Borra todo"},
      {CmdRefrescar, "Refrescar"}, {CmdReiniciar, "Limpiar"}, {CmdSalir, "Salir"}};
  for (const auto& [b, texto] : rotulos) b->setText(QString::fromUtf8(texto));
  for (QPushButton* b : {CmdAceptar, CmdBorrar, CmdBolin, CmdBotod, CmdRefrescar, CmdReiniciar, cmdImpresora,
                         cmdVisualizar, CmdSalir})
    botones->addWidget(b);
  g->addLayout(botones, 4, 0, 1, 2);
}

void CEAPRENT::Conecte() {
  for (QLineEdit* filtro : {txtEmisor_hlp, txtNemIns_hlp}) {
    plataforma::InstaleEntrada(filtro, [filtro] { ModUtil::Sel(filtro); });
    plataforma::InstaleSalida(filtro, [this] { CargueOperaciones(); });
    plataforma::InstaleFiltroTeclas(filtro, [filtro](int& t) { Funciones_Varias::AvanceConEnter(filtro, t); });
  }
  connect(CmdRefrescar, &QPushButton::clicked, this, [this] { CargueOperaciones(); });
  connect(CmdReiniciar, &QPushButton::clicked, this, [this] { LimpiePantalla(); });
  connect(CmdSalir, &QPushButton::clicked, this, [this] {
    LimpiePantalla();
    close();
  });
  connect(CmdAceptar, &QPushButton::clicked, this, [this] { CmdAceptar_Click(); });
  connect(CmdBorrar, &QPushButton::clicked, this, [this] { CmdBorrar_Click(); });
  connect(CmdBolin, &QPushButton::clicked, this, [this] { CmdBolin_Click(); });
  connect(CmdBotod, &QPushButton::clicked, this, [this] { CmdBotod_Click(); });
  connect(cmdImpresora, &QPushButton::clicked, this, [this] { GenereCarta(QStringLiteral("IMPRESORA")); });
  connect(cmdVisualizar, &QPushButton::clicked, this, [this] { GenereCarta(QStringLiteral("PANTALLA")); });
  connect(OPEGRID, &plataforma::Cuadricula::ClicEn, this, [this] { TITCUPGRID->Limpie(); });
  connect(TITCUPGRID, &plataforma::Cuadricula::ClicEn, this, [this] { OBSERVGRID->Limpie(); });
  connect(OPEGRID, &plataforma::Cuadricula::DobleClicEn, this, [this] {
    if (OPEGRID->CantidadFilas() > 0) CargueTitulos();
  });
  connect(TITCUPGRID, &plataforma::Cuadricula::DobleClicEn, this, [this] {
    if (TITCUPGRID->CantidadFilas() > 0) CargueCuentas();
  });
  for (plataforma::Cuadricula* g : {OPEGRID, TITCUPGRID})
    connect(g, &plataforma::Cuadricula::CambioDeFila, this, [this, g](int a, int n) { CambieFila(g, a, n); });
  Distribucion->MontosEditables = [this] { return EsMacro(); };
  Distribucion->MontoCambiado = [this](int fila) { SumeMontos(fila); };
}

QWidget* CEAPRENT::Abra() {
  auto* pantalla = new CEAPRENT;
  if (pantalla->Form_Activate()) return pantalla;
  delete pantalla;
  return nullptr;
}

bool CEAPRENT::event(QEvent* evento) {
  const bool r = QWidget::event(evento);
  if (evento->type() == QEvent::WindowActivate || evento->type() == QEvent::Show) Form_Activate();
  return r;
}

bool CEAPRENT::Form_Activate() {
  const QString tipo = ModUtil::DevuelvaParametro("i");
  if (tipo != QLatin1String("PUEST") && tipo != QLatin1String("DEPOS")) {
    ceaprent_cpp::Avise(QStringLiteral("Problemas obteniendo parámetro nemotécnico depositante"), plataforma::vbQuestion);
    close();
    return false;
  }
  pandepositante->setText(ModUtil::DevuelvaParametro("t"));
  pansucursal->setText(ModUtil::DevuelvaParametro("e"));
  return true;
}

void CEAPRENT::LimpiePantalla() {
  txtEmisor_hlp->clear();
  txtNemIns_hlp->clear();
  txtTotal->clear();
  TITCUPGRID->Limpie();
  OBSERVGRID->Limpie();
  OPEGRID->Limpie();
  operacion_.clear();
  titulo_.clear();
}

// Loads a grid from the rows of the statement just sent, without the row-change rule.
namespace ceaprent_cpp {
void LleneGrilla(plataforma::Cuadricula* grilla, bool& cargando) {
  cargando = true;
  do {
    QStringList fila;
    for (int c = 1; c <= grilla->CantidadColumnas(); ++c) fila << Funciones_Varias::DevuelvaColumna(c);
    grilla->AgregueFila(fila);
  } while (Funciones_Varias::HayFila());
  ModUtil::CanceleResultados();
  cargando = false;
}
}  // namespace ceaprent_cpp

void CEAPRENT::CargueOperaciones() {
  OPEGRID->Limpie();
  TITCUPGRID->Limpie();
  OBSERVGRID->Limpie();
  const QString emisor = txtEmisor_hlp->text().trimmed(), instrumento = txtNemIns_hlp->text().trimmed();
  ModUtil::EjecuteSql(QStringLiteral("exec marbo..sp_CUST_operaciones_TID ") +
                      EncierreEnComillas(pandepositante->text()) + QLatin1Char(',') +
                      EncierreEnComillas(pansucursal->text()) + QLatin1Char(',') +
                      (emisor.isEmpty() ? QStringLiteral(" null, ") : EncierreEnComillas(emisor) + QLatin1Char(',')) +
                      (instrumento.isEmpty() ? QStringLiteral(" null ") : EncierreEnComillas(instrumento)));
  if (Funciones_Varias::HayFila()) return ceaprent_cpp::LleneGrilla(OPEGRID, cargando_);
  ModUtil::CanceleResultados();
  ceaprent_cpp::Avise(QStringLiteral(" No existen operaciones por confirmar para la entidad ") + pandepositante->text(),
        plataforma::vbQuestion);
}

void CEAPRENT::CargueTitulos() {
  const ceaprent_cpp::Espera espera;
  TITCUPGRID->Limpie();
  OBSERVGRID->Limpie();
  titulo_.clear();
  operacion_ = ceaprent_cpp::FilaDe(OPEGRID, ceaprent_cpp::FilaActual(OPEGRID));
  ModUtil::EjecuteSql(QStringLiteral("exec marbo..sp_CUST_CargaTitulo_TID ") +
                      EncierreEnComillas(ceaprent_cpp::Celda(operacion_, kOperacion)));
  if (Funciones_Varias::HayFila())
    ceaprent_cpp::LleneGrilla(TITCUPGRID, cargando_);
  else
    ModUtil::CanceleResultados();
}

void CEAPRENT::CargueCuentas() {
  const ceaprent_cpp::Espera espera;
  OBSERVGRID->Limpie();
  titulo_ = ceaprent_cpp::FilaDe(TITCUPGRID, ceaprent_cpp::FilaActual(TITCUPGRID));
  ModUtil::EjecuteSql(QStringLiteral("exec marbo..sp_CUST_CargaCtaTitulo_TID ") +
                      EncierreEnComillas(ceaprent_cpp::Celda(operacion_, kOperacion)) + QLatin1Char(',') +
                      EncierreEnComillas(ceaprent_cpp::Celda(titulo_, kTitulo)) + QLatin1Char(',') +
                      EncierreEnComillas(ceaprent_cpp::Celda(titulo_, kConse)));
  if (Funciones_Varias::HayFila())
    ceaprent_cpp::LleneGrilla(OBSERVGRID, cargando_);
  else
    ModUtil::CanceleResultados();
  txtTotal->setText(ModUtil::FormateeConMascara(
      OBSERVGRID->Texto(ceaprent_cpp::FilaActual(OBSERVGRID), GrillaDistribucion::kMonto).trimmed(), ceaprent_cpp::kMascaraTotal));
}

// The row left takes back the grid's colour and the new one turns grey; a row change by the
// keyboard empties the dependent grids as a click does.
void CEAPRENT::CambieFila(plataforma::Cuadricula* grilla, int anterior, int nueva) {
  if (anterior < 0) return;
  grilla->FijeColorFila(anterior, QColor(), QColor());
  if (nueva >= 0) grilla->FijeColorFila(nueva, ceaprent_cpp::kGris, QColor());
  if (cargando_ || nueva == anterior) return;
  if (grilla == OPEGRID)
    TITCUPGRID->Limpie();
  else
    OBSERVGRID->Limpie();
}

bool CEAPRENT::EsMacro() const { return GrillaDistribucion::Monto(ceaprent_cpp::Celda(operacion_, kMacro)) > 0; }

void CEAPRENT::MuestreTotal(const NumeroDecimal& total) {
  txtTotal->setText(ModUtil::FormateeConMascara(total, ceaprent_cpp::kMascaraTotal));
}

void CEAPRENT::SumeMontos(int fila) {
  const NumeroDecimal facial = GrillaDistribucion::Monto(ceaprent_cpp::Celda(titulo_, kFacial));
  NumeroDecimal suma;
  for (int f = 0; f < OBSERVGRID->CantidadFilas(); ++f) {
    suma += Distribucion->Monto(f);
    if (suma > facial) {
      plataforma::MsgBox(QStringLiteral("Suma de montos de Cuentas, es mayor a monto total del titulo"),
                         plataforma::vbQuestion, QStringLiteral("Sentoria"));
      MuestreTotal(suma - Distribucion->Monto(f));
      OBSERVGRID->FijeTexto(fila, GrillaDistribucion::kMonto, QStringLiteral("0"));
      OBSERVGRID->FijeFilaActual(fila, GrillaDistribucion::kMonto);
      return;
    }
  }
  MuestreTotal(suma);
}

void CEAPRENT::CmdBolin_Click() {
  if (!Distribucion->BorreLineaActual()) return;
  if (OBSERVGRID->CantidadFilas() == 0 && TITCUPGRID->CantidadFilas() > 0) CargueCuentas();
}

void CEAPRENT::CmdBotod_Click() {
  if (TITCUPGRID->CantidadFilas() > 0) CargueCuentas();
}

bool CEAPRENT::ValideDistribucion() { return Distribucion->ValideMontos(ceaprent_cpp::Celda(titulo_, kFacial)); }

void CEAPRENT::LimpieHileras() { hileras_.Limpie(); }

bool CEAPRENT::ArmeHileras() {
  LimpieHileras();
  return hileras_.Arme(*OBSERVGRID);
}

// Arguments 1 to 7 of approval and rejection, each followed by a comma.
QString CEAPRENT::ArgumentosComunes(const QString& operacion) const {
  return QStringLiteral(" @nem_pro    = 'CEAPRENT', @usuario = ") + EncierreEnComillas(ModUtil::DevuelvaParametro("u")) +
         QStringLiteral(", @sistema  = 'VORTA', @empresa  = ") + EncierreEnComillas(gSiglaEmpresa.trimmed()) +
         QStringLiteral(", @num_ope = ") + EncierreEnComillas(operacion) + QStringLiteral(", @pue_com = ") +
         EncierreEnComillas(pandepositante->text()) + QStringLiteral(", @suc_com = ") +
         EncierreEnComillas(pansucursal->text()) + QLatin1Char(',');
}

void CEAPRENT::Termine(const QString& texto) {
  ceaprent_cpp::Avise(texto, plataforma::vbQuestion);
  LimpiePantalla();
  CargueOperaciones();
}

void CEAPRENT::CmdAceptar_Click() {
  if (TITCUPGRID->CantidadFilas() == 0) {
    return ceaprent_cpp::Avise(QStringLiteral("No existen titulos seleccionados para realizar proceso de aprobación, no se puede "
                                "realizar ningun movimiento"),
                 plataforma::vbQuestion, true);
  }
  if (OBSERVGRID->CantidadFilas() == 0)
    return ceaprent_cpp::Avise(QStringLiteral("No existe ninguna cuenta, se debe incluir al menos una, favor verifique"),
                 plataforma::vbQuestion, true);
  const QString operacion = operacion_.value(kOperacion);
  if (plataforma::MsgBox(QStringLiteral("Desea aprobar entrega para operacion ") + operacion,
                         plataforma::vbYesNo + plataforma::vbInformation + plataforma::vbDefaultButton2,
                         QStringLiteral("Aprobar entrega de titulos")) != plataforma::vbYes)
    return;
  if (!ValideDistribucion()) return;
  if (Distribucion->CustodiaSinMovimiento(titulo_.value(kCustodia), titulo_.value(kSubCustodia))) return;
  if (!ArmeHileras()) return;
  const QString cuenta = titulo_.value(kCuenta);
  ModUtil::EjecuteSql(
      QStringLiteral(" exec marbo..sp_CUST_AprobarEntrega_TID ") + ArgumentosComunes(operacion) +
      QStringLiteral(" @cod_cta  = ") + EncierreEnComillas(cuenta.left(3)) + QStringLiteral(", @cod_sub  = ") +
      EncierreEnComillas(cuenta.mid(3, 3)) + QStringLiteral(", @num_tit  = ") +
      EncierreEnComillas(titulo_.value(kTitulo)) + QStringLiteral(", @conse  = ") +
      EncierreEnComillas(titulo_.value(kConse)) + QStringLiteral(", @monto    = ") +
      ModUtil::FormateeConMascara(ceaprent_cpp::Celda(titulo_, kFacial), QStringLiteral("000000000000000.00")) +
      QStringLiteral(", @cuantos  = ") + hileras_.CuantosTexto() + QLatin1Char(',') + hileras_.Argumentos());
  if (!Funciones_Varias::HayFila()) return ModUtil::CanceleResultados();
  const bool fallo = Funciones_Varias::DevuelvaColumna(1).trimmed() == QLatin1String("1");
  ModUtil::CanceleResultados();
  if (fallo)
    return ceaprent_cpp::Avise(QStringLiteral(" Se presentó un error en proceso de Aprobación de Entrega de Titulos"),
                 plataforma::vbCritical);
  Termine(QStringLiteral(" Proceso de Aprobacion de Entrega de Titulos terminado exitosamente"));
}

void CEAPRENT::CmdBorrar_Click() {
  if (OPEGRID->CantidadFilas() == 0) return;
  const QString operacion = OPEGRID->Texto(ceaprent_cpp::FilaActual(OPEGRID), kOperacion);
  if (plataforma::MsgBox(QStringLiteral("Desea rechazar entrega para operación ") + operacion,
                         plataforma::vbYesNo + plataforma::vbQuestion + plataforma::vbDefaultButton2,
                         QStringLiteral("Rechazar entrega de titulos")) != plataforma::vbYes)
    return;
  gMotivoAyuda.clear();
  {
    CEHLPDEVTID motivos(this);
    plataforma::MuestreModal(motivos);
  }
  if (gMotivoAyuda.trimmed().isEmpty())
    return ceaprent_cpp::Avise(QStringLiteral(" Se presentó un error al seleccionar motivo de rechazo en proceso de Rechazo de "
                                "Entrega de Titulos"),
                 plataforma::vbCritical);
  ModUtil::EjecuteSql(QStringLiteral(" exec marbo..sp_CUST_RechazarEntrega_TID ") + ArgumentosComunes(operacion) +
                      QStringLiteral(" @motivo = ") + EncierreEnComillas(gMotivoAyuda));
  if (!Funciones_Varias::HayFila()) return ModUtil::CanceleResultados();
  const bool fallo = Funciones_Varias::DevuelvaColumna(1).trimmed() == QLatin1String("1");
  ModUtil::CanceleResultados();
  if (fallo)
    return ceaprent_cpp::Avise(QStringLiteral(" Se presentó un error en proceso de Rechazo de Entrega de Titulos"),
                 plataforma::vbCritical);
  Termine(QStringLiteral(" Proceso de Rechazo de Entrega de Titulos terminado exitosamente"));
}

void CEAPRENT::GenereCarta(const QString& destino) {
  if (OPEGRID->CantidadFilas() == 0)
    return ceaprent_cpp::Avise(QStringLiteral("Debe seleccionar operacion para la cual desea generar reporte"),
                 plataforma::vbQuestion);
  gDestino = destino;
  OpcionesCarta opciones;
  opciones.porDepositante = true;
  opciones.secundario = true;
  opciones.descriptor = gDescriptorLiquidacion;
  CartaEntrega carta(opciones);
  GenereCartaEntrega(destino, opciones,
                     QStringLiteral("execute marbo..sp_Entregas_TID ") +
                         EncierreEnComillas(OPEGRID->Texto(ceaprent_cpp::FilaActual(OPEGRID), kOperacion).trimmed()),
                     carta);
}
