#include "local/movements/CEFRAMAC.h"

#include <algorithm>
#include <QCheckBox>
#include <QComboBox>
#include <QEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QStyle>
#include <QVBoxLayout>

#include "foundation/COMUNES.h"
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
#include "local/movements/GrillaDistribucion.h"
#include "local/movements/PaginadorOperacion.h"
#include "platform/ui/Controles.h"
#include "platform/ui/Cuadricula.h"
#include "platform/ui/EventosFoco.h"
#include "platform/ui/FiltroTeclas.h"
#include "platform/ui/Mensajes.h"
#include "platform/ui/Puntero.h"
#include "shell/CEACCESS.h"
#include "shell/GlobalesConsola.h"

using ModUtil::EncierreEnComillas;

namespace ceframac_cpp {

const AjustesDistribucion kDistribucion = {
    true, " El monto de las diferentes cuentas de los clientes es diferente al monto del macrotitullo, favor verifique"};
constexpr int kPaso = 600 / COMUNES::kTwipsPorPixel;
const QString kDigiteNumero = QStringLiteral("Por favor, digite número de operación");

QString Leida(int n) { return Funciones_Varias::DevuelvaColumna(n).trimmed(); }

// A price as a plain number: three decimals at most, trailing zeros and point dropped.
QString Precio(const QString& texto) {
  QString r = ModUtil::FormateeConMascara(texto.trimmed(), QStringLiteral("##0.000"));
  if (!r.contains(QLatin1Char('.'))) return r;
  while (r.endsWith(QLatin1Char('0'))) r.chop(1);
  if (r.endsWith(QLatin1Char('.'))) r.chop(1);
  return r;
}

// A button of the paged row: at least one 600-twip step wide, wider when its caption needs it.
QPushButton* BotonFila(QWidget* padre, const char* nombre, const char* clave, const char* ayuda, const char* texto) {
  QPushButton* b = ControlesCaptura::Boton(padre, nombre, clave, ayuda, texto);
  b->setFixedSize(std::max(kPaso, b->sizeHint().width()), b->sizeHint().height());  // as high as the row
  return b;
}

}  // namespace ceframac_cpp

CEFRAMAC::CEFRAMAC(QWidget* padre)
    : QWidget(padre),
      panel_({}, {true, {}, PanelOperacion::Avisos::Ninguno, {}}),
      hileras_(::ArmeHileras::Miembro::Fraccionamiento) {
  setObjectName(QStringLiteral("CEFRAMAC"));
  setWindowTitle(QStringLiteral("Fraccionar Macrotítulos"));
  CreeControles();
  PanelOperacion::Controles c;
  c.cboFec_Ope = cboFec_Ope;
  c.pandepositante = pandepositante;
  c.pansucursal = pansucursal;
  panel_ = PanelOperacion(c, {true, {}, PanelOperacion::Avisos::Ninguno, {}});
  Conecte();
  Reinicie(true);
}

CEFRAMAC::~CEFRAMAC() { delete Paginas; }

void CEFRAMAC::CreeControles() {
  using ControlesCaptura::Caja;
  using ControlesCaptura::Rotulo;
  auto* g = new QGridLayout(this);
  txtope_at = Caja(this, "txtope_at", 12);
  cboFec_Ope = new QComboBox(this);
  cboFec_Ope->setObjectName(QStringLiteral("cboFec_Ope"));
  cboFec_Ope->setEditable(false);
  pandepositante = Caja(this, "pandepositante", 5);
  pansucursal = Caja(this, "pansucursal", 5);
  pnlemisor = Caja(this, "pnlemisor", 5);
  pnlinstru = Caja(this, "pnlinstru", 5);
  pnlprecio = Caja(this, "pnlprecio", 12);
  for (QLineEdit* c : {pandepositante, pansucursal, pnlemisor, pnlinstru, pnlprecio}) c->setReadOnly(true);
  const std::pair<const char*, QWidget*> encabezado[] = {
      {"Número de Operación", txtope_at}, {"Fecha de Operación ", cboFec_Ope}, {"Depositante", pandepositante},
      {"Sucursal", pansucursal}, {"Emisor", pnlemisor}, {"Instru", pnlinstru}, {"Precio", pnlprecio}};
  int columna = 0;
  for (const auto& [rotulo, control] : encabezado) {
    g->addWidget(new QLabel(QString::fromUtf8(rotulo), this), 0, columna);
    g->addWidget(control, 1, columna++);
  }
  imgcolones = Rotulo(this, "imgcolones", "₡");
  imgdolares = Rotulo(this, "imgdolares", "$");
  g->addWidget(imgcolones, 1, columna), g->addWidget(imgdolares, 1, columna + 1);
  frmtipodeno = new QGroupBox(this);
  frmtipodeno->setObjectName(QStringLiteral("frmtipodeno"));
  variasdeno = new QCheckBox(QStringLiteral("Varias denominaciones"), frmtipodeno);
  variasdeno->setObjectName(QStringLiteral("variasdeno"));
  (new QHBoxLayout(frmtipodeno))->addWidget(variasdeno);
  g->addWidget(frmtipodeno, 1, columna + 2);
  TITCUPGRID = CreeCuadricula(this, "TITCUPGRID",
                              {"", "Titulo", "Valor facial", "Vencimien.", "Cuenta", "Sub", "Cust", "Subcu",
                               "Fecha Inclusión", "", "", ""});
  TITCUPGRID->FijeColumnaMarca(kMarca, true);
  TITCUPGRID->FijeEditable(true);
  TITCUPGRID->FijeFormatoColumna(kFacial, ModUtil::Formato(QStringLiteral("#,##0.00")));
  for (int c : {kBloqueoPuesto, kBloqueoBolsa, kVersion}) TITCUPGRID->FijeColumnaOculta(c, true);
  g->addWidget(TITCUPGRID, 2, 0, 1, columna + 3);
  txtCliente = Caja(this, "txtCliente", 6);
  txtCliente->hide();
  Distribucion = new GrillaDistribucion(this, ceframac_cpp::kDistribucion, pandepositante, pansucursal, txtCliente);
  OBSERVGRID = Distribucion->Grilla();
  auto* cuentas = new QHBoxLayout;
  cuentas->addWidget(OBSERVGRID);
  auto* botonesCuentas = new QVBoxLayout;
  CmdBolin = ControlesCaptura::Boton(this, "CmdBolin", "borrar", "Borrar la línea actual", "Borra línea");
  CmdBotod = ControlesCaptura::Boton(this, "CmdBotod", "borrar_todo", "Borrar todas las líneas", "Borra todo");
  botonesCuentas->addWidget(CmdBolin), botonesCuentas->addWidget(CmdBotod);
  cuentas->addLayout(botonesCuentas);
  g->addLayout(cuentas, 3, 0, 1, columna + 3);
  // The bottom row is laid out by the pages, at 600-twip steps.
  auto* fila = new QWidget(this);
  fila->setObjectName(QStringLiteral("filaBotones"));
  Pageup = ceframac_cpp::BotonFila(fila, "Pageup", "anterior", "Página anterior", "Arriba");
  Pagedown = ceframac_cpp::BotonFila(fila, "Pagedown", "siguiente", "Página siguiente", "Abajo");
  CmdAceptar = ceframac_cpp::BotonFila(fila, "CmdAceptar", "aceptar", "Fraccionar los títulos marcados", "Aceptar");
  CmdRefrescar = ceframac_cpp::BotonFila(fila, "CmdRefrescar", "refrescar", "Cargar de nuevo los títulos", "Refrescar");
  CmdReiniciar = ceframac_cpp::BotonFila(fila, "CmdReiniciar", "limpiar", "Limpiar la pantalla", "Limpiar");
  CmdSalir = ceframac_cpp::BotonFila(fila, "CmdSalir", "salir", "Salir", "Salir");
  cmdrelleno = plataforma::CreeRelleno(fila, "cmdrelleno");
  fila->setMinimumHeight(CmdSalir->sizeHint().height());
  g->addWidget(fila, 4, 0, 1, columna + 3);
  // The split carries no ticks from page to page (they are cleared before paging), so the
  // pages pack by the tick of cell 0 and find none.
  PaginadorOperacion::Ajustes paginas;
  paginas.miembro = ::ArmeHileras::Miembro::OrdenTraspaso;
  Paginas = new PaginadorOperacion(paginas, TITCUPGRID, Pageup, Pagedown,
                                   {Pageup, Pagedown, CmdAceptar, CmdRefrescar, CmdReiniciar, CmdSalir}, cmdrelleno);
}

void CEFRAMAC::Conecte() {
  plataforma::InstaleEntrada(txtope_at, [this] { ModUtil::Sel(txtope_at); });
  plataforma::InstaleFiltroTeclas(txtope_at, [this](int& t) { Funciones_Varias::AvanceConEnter(txtope_at, t); });
  plataforma::InstaleSalida(txtope_at, [this] { SalgaNumero(); });
  plataforma::InstaleFiltroTeclas(cboFec_Ope, [this](int& t) {
    if (t == 13) return Funciones_Varias::AvanceConEnter(cboFec_Ope, t);
    plataforma::Beep();
    t = 0;
  });
  plataforma::InstaleSalida(cboFec_Ope, [this] { SalgaFecha(); });
  connect(txtope_at, &QLineEdit::textChanged, this, [this] { Reinicie(true); });
  connect(cboFec_Ope, &QComboBox::currentIndexChanged, this, [this] {
    if (!cargandoFechas_) Reinicie(false);
  });
  connect(CmdRefrescar, &QPushButton::clicked, this, [this] { CmdRefrescar_Click(); });
  connect(CmdReiniciar, &QPushButton::clicked, this, [this] {
    txtope_at->clear();
    Reinicie(true);
    txtope_at->setFocus();
  });
  connect(CmdSalir, &QPushButton::clicked, this, [this] {
    txtope_at->clear();
    Reinicie(true);
    close();
  });
  connect(CmdAceptar, &QPushButton::clicked, this, [this] { CmdAceptar_Click(); });
  connect(CmdBolin, &QPushButton::clicked, this, [this] { CmdBolin_Click(); });
  connect(CmdBotod, &QPushButton::clicked, this, [this] { CmdBotod_Click(); });
  connect(Pagedown, &QPushButton::clicked, this, [this] { Pagina(true); });
  connect(Pageup, &QPushButton::clicked, this, [this] { Pagina(false); });
  connect(TITCUPGRID, &plataforma::Cuadricula::AntesDeEditar, this,
          [](int, int columna, bool& impedir) { impedir = columna != kMarca; });
  connect(TITCUPGRID, &plataforma::Cuadricula::CeldaCambio, this, [this](int fila, int columna) {
    if (columna == kMarca) CambieMarca(fila);
  });
  Paginas->sentencia = [this](const PaginadorOperacion::Peticion& p) {
    return SentenciaDetalle(p.primeraPagina, p.condicion, p.direccion);
  };
  Paginas->agregueFila = [this] { return AgregueTitulo(); };
}

QWidget* CEFRAMAC::Abra() {
  auto* pantalla = new CEFRAMAC;
  if (pantalla->Form_Activate()) return pantalla;
  delete pantalla;
  return nullptr;
}

bool CEFRAMAC::event(QEvent* evento) {
  const bool r = QWidget::event(evento);
  if (evento->type() == QEvent::WindowActivate || evento->type() == QEvent::Show) Form_Activate();
  return r;
}

bool CEFRAMAC::EsBolsa() const { return ModUtil::DevuelvaParametro("t") == gSiglaEmpresa; }

bool CEFRAMAC::Form_Activate() {
  const QString empresa = ModUtil::DevuelvaParametro("t"), sucursal = ModUtil::DevuelvaParametro("e");
  const QString tipo = ModUtil::DevuelvaParametro("i");
  if (CEACCESS::VerifiqueHorario(QStringLiteral("CEFRAMAC"), empresa, sucursal) != -1 ||
      (tipo != QLatin1String("PUEST") && tipo != QLatin1String("DEPOS") && !EsBolsa())) {
    close();
    return false;
  }
  if (!EsBolsa() && pandepositante->text().isEmpty()) {
    pandepositante->setText(empresa);
    pansucursal->setText(sucursal);
  }
  return true;
}

void CEFRAMAC::Reinicie(bool numero) {
  Paginas->Reinicie();
  if (numero) {
    cargandoFechas_ = true;
    cboFec_Ope->clear();
    cargandoFechas_ = false;
  }
  if (EsBolsa()) {
    pandepositante->clear();
    pansucursal->clear();
  }
  for (QLineEdit* c : {pnlemisor, pnlinstru, pnlprecio}) c->clear();
  imgcolones->setVisible(false);
  imgdolares->setVisible(false);
  TITCUPGRID->Limpie();
  OBSERVGRID->Limpie();
  frmtipodeno->setEnabled(false);
}

void CEFRAMAC::Avise(const QString& texto, int icono, bool pite) {
  if (pite) plataforma::Beep();
  plataforma::MsgBox(texto, icono, gNombreEmpresa);
}

void CEFRAMAC::VuelvaAlNumero() {
  txtope_at->clear();
  txtope_at->setFocus();
}

void CEFRAMAC::SalgaNumero() {
  if (txtope_at->text().trimmed().isEmpty()) return;
  const QString numero = ModUtil::FormateeConMascara(txtope_at->text().trimmed(), QStringLiteral("000000000000"));
  if (numero != txtope_at->text()) txtope_at->setText(numero);
  cargandoFechas_ = true;
  const bool hay = panel_.CargueFechas(numero, ModUtil::DevuelvaParametro("t"), ModUtil::DevuelvaParametro("e"),
                                       EsBolsa());
  cargandoFechas_ = false;
  if (hay) return;
  Avise(QStringLiteral("No existe Número de Operación : ") + numero, plataforma::vbExclamation, !EsBolsa());
  VuelvaAlNumero();
}

QString CEFRAMAC::Central() const {
  return EsBolsa() ? QStringLiteral(" @central = ") + EncierreEnComillas(gSiglaEmpresa.trimmed())
                   : QStringLiteral(" @central = null ");
}

void CEFRAMAC::SalgaFecha() {
  if (txtope_at->text().trimmed().isEmpty()) return;
  const QString numero = ModUtil::FormateeConMascara(txtope_at->text().trimmed(), QStringLiteral("000000000000"));
  if (numero != txtope_at->text()) txtope_at->setText(numero);
  ModUtil::EjecuteSql(QStringLiteral(" exec marbo..sp_CUST_extrae_oper_fraccionar  @usuario = ") +
                      EncierreEnComillas(ModUtil::DevuelvaParametro("u")) + QStringLiteral(", @num_ope = ") +
                      EncierreEnComillas(numero.trimmed()) + QStringLiteral(", @fec_ope = ") +
                      EncierreEnComillas(panel_.FechaSql()) + QLatin1Char(',') + Central() +
                      QStringLiteral(", @depositante = ") + EncierreEnComillas(pandepositante->text()) +
                      QStringLiteral(", @sucursal = ") + EncierreEnComillas(pansucursal->text()));
  if (!Funciones_Varias::HayFila()) {
    ModUtil::CanceleResultados();
    return Avise(QStringLiteral(" No existe información para esa operación con la fecha selecionada, favor verifique!"));
  }
  if (ModUtil::LeaNumero(ceframac_cpp::Leida(1)).value_or(ModUtil::NumeroDecimal()) != 0) {
    const QString codigo = ceframac_cpp::Leida(2);
    ModUtil::CanceleResultados();
    MuestreErrorFraccionamiento(codigo);
    return VuelvaAlNumero();
  }
  if (ceframac_cpp::Leida(23) != QLatin1String("1")) {
    ModUtil::CanceleResultados();
    Avise(QStringLiteral(" El número de operación digitado no corresponde a un Macrotítulo, favor verifique"));
    return VuelvaAlNumero();
  }
  MuestreOperacion();
  ModUtil::CanceleResultados();
  Paginas->Reinicie();
  CargueDetalleMacro();
}

void CEFRAMAC::MuestreOperacion() {
  individual_ = ceframac_cpp::Leida(22) == QLatin1String("1");
  pnlemisor->setText(ceframac_cpp::Leida(4));
  pnlinstru->setText(ceframac_cpp::Leida(5));
  pnlprecio->setText(ceframac_cpp::Precio(ceframac_cpp::Leida(8)));
  const int moneda = ceframac_cpp::Leida(16).toInt();
  imgcolones->setVisible(moneda == 1);
  imgdolares->setVisible(moneda == 2);
}

void CEFRAMAC::CmdRefrescar_Click() {
  if (txtope_at->text().trimmed().isEmpty()) {
    Avise(ceframac_cpp::kDigiteNumero);
    return txtope_at->setFocus();
  }
  if (pnlemisor->text().trimmed().isEmpty()) {
    Avise(QStringLiteral("Para refrescar primero debe haber realizado una consulta"));
    return cboFec_Ope->setFocus();
  }
  Paginas->Reinicie();
  CargueDetalleMacro();
}

QString CEFRAMAC::SentenciaDetalle(bool primera, const QString& condicion, int direccion) const {
  const QString nombre = individual_ ? QStringLiteral(" exec sp_CUST_dato_operacion_individ ")
                                     : QStringLiteral(" exec marbo..sp_CUST_datos_de_la_operac_pr ");
  const QString paginado = primera ? QStringLiteral(" @condicion = null, @direccion = null,")
                                   : QStringLiteral(" @condicion = ") + EncierreEnComillas(condicion) +
                                         QStringLiteral(", @direccion = ") + QString::number(direccion) +
                                         QLatin1Char(',');
  return nombre + QStringLiteral(" @forma = 'CEFRAMAC', @usuario = ") +
         EncierreEnComillas(ModUtil::DevuelvaParametro("u")) + QLatin1Char(',') + Central() +
         QStringLiteral(", @num_ope = ") + EncierreEnComillas(txtope_at->text().trimmed()) +
         QStringLiteral(", @fec_ope = ") + EncierreEnComillas(panel_.FechaSql()) + QStringLiteral(", @nem_dep = ") +
         EncierreEnComillas(pandepositante->text()) + QStringLiteral(", @nem_suc = ") +
         EncierreEnComillas(pansucursal->text()) + QLatin1Char(',') + paginado + QStringLiteral(" @maxregistros  = ") +
         QStringLiteral("101");
}

// A title line: a title number that is not zero, with coupon and amortisation zero.
QString CEFRAMAC::AgregueTitulo() {
  const auto cero = [](int n) { return ModUtil::LeaNumero(ceframac_cpp::Leida(n)).value_or(ModUtil::NumeroDecimal()) == 0; };
  if (cero(1) || !cero(2) || !cero(3)) return ceframac_cpp::Leida(1);
  TITCUPGRID->AgregueFila({QStringLiteral("0"), ceframac_cpp::Leida(1), ceframac_cpp::Leida(5), ceframac_cpp::Leida(7), ceframac_cpp::Leida(8) + ceframac_cpp::Leida(9), ceframac_cpp::Leida(4),
                           ceframac_cpp::Leida(10), ceframac_cpp::Leida(11), ceframac_cpp::Leida(17), ceframac_cpp::Leida(13), ceframac_cpp::Leida(14),
                           Funciones_Varias::DevuelvaColumna(20)});
  return ceframac_cpp::Leida(1);
}

bool CEFRAMAC::CargueDetalleMacro() {
  plataforma::FijePuntero(plataforma::vbHourglass);
  OBSERVGRID->Limpie();
  const bool primera = Paginas->PrimeraPagina();
  Paginas->Cargue();
  plataforma::FijePuntero(plataforma::vbDefault);
  if (!primera || Paginas->FilasCargadas() > 0) return true;
  const QString numero = txtope_at->text().trimmed();
  Avise(individual_ ? QStringLiteral("La Operación ") + numero +
                          QStringLiteral(", se encuentra en trámite de Individualización de Macrotítulo, por lo que se "
                                         "deberá esperar hasta que finalice éste para iniciar otro ")
                    : QStringLiteral(" No existe información en el detalle para la operación ") + numero +
                          QStringLiteral(", favor verifique"));
  VuelvaAlNumero();
  return false;
}

// The page's ticks go with it: the grids are emptied for the new page anyway.
void CEFRAMAC::Pagina(bool abajo) {
  for (int f = 0; f < TITCUPGRID->CantidadFilas(); ++f) TITCUPGRID->FijeTexto(f, kMarca, QStringLiteral("0"));
  plataforma::FijePuntero(plataforma::vbHourglass);
  OBSERVGRID->Limpie();
  if (abajo)
    Paginas->Baje();
  else
    Paginas->Suba();
  plataforma::FijePuntero(plataforma::vbDefault);
}

void CEFRAMAC::CambieMarca(int fila) {
  const int bloqueo = EsBolsa() ? kBloqueoBolsa : kBloqueoPuesto;
  if (TITCUPGRID->Texto(fila, bloqueo).trimmed() != QLatin1String("S")) return Distribucion->AgregueLineaVacia();
  Avise(QStringLiteral("Titulo en custodia de garantía o trámite, por lo que no se permite llevar a cabo movimiento, "
                       "favor verifique"));
  for (int f = 0; f < TITCUPGRID->CantidadFilas(); ++f) TITCUPGRID->FijeTexto(f, kMarca, QStringLiteral("0"));
}

int CEFRAMAC::Marcado() const {
  int marcado = -1;
  for (int f = 0; f < TITCUPGRID->CantidadFilas(); ++f) {
    if (TITCUPGRID->Texto(f, kMarca).trimmed() != QLatin1String("1")) continue;
    if (marcado >= 0) return -1;
    marcado = f;
  }
  return marcado;
}

bool CEFRAMAC::ValideMontosCuentas() {
  const int titulo = Marcado();
  return titulo >= 0 && Distribucion->ValideMontos(TITCUPGRID->Texto(titulo, kFacial));
}

void CEFRAMAC::MuestreErrorFraccionamiento(const QString& codigo) {
  const int n = codigo.trimmed().toInt();
  if (n == 102)
    return void(plataforma::MsgBox(QStringLiteral("Error en el procedimiento almacenado, sp_CUST_fraccionar_macros")));
  QString texto;
  switch (n) {
    case 100: texto = QStringLiteral("No existe horario establecido para el proceso y depositante"); break;
    case 101: texto = QStringLiteral("Horario ha finalizado, no se puede realizar movimiento"); break;
    case 103:
      texto = QStringLiteral("La operación ") + txtope_at->text() +
              QStringLiteral(" se encuentra en trámite como un puesto vendedor por lo que no se permite que se realize "
                             "el fraccionamiento hasta que termine ese trámite");
      break;
    case 211:
      texto = QStringLiteral("La Fecha de la Operación es mayor a la fecha permitida para realizar el fraccionamiento ");
      break;
    default: texto = QStringLiteral("Error desconocido "); break;
  }
  Avise(texto, plataforma::vbQuestion, false);
}

void CEFRAMAC::CmdBolin_Click() {
  if (!Distribucion->BorreLineaActual()) return;
  if (OBSERVGRID->CantidadFilas() == 0) Distribucion->AgregueLineaVacia();
}

void CEFRAMAC::CmdBotod_Click() {
  if (OBSERVGRID->CantidadFilas() == 0) return;
  OBSERVGRID->Limpie();
  Distribucion->AgregueLineaVacia();
}

bool CEFRAMAC::ArmeHileras() {
  hileras_.Limpie();
  return hileras_.Arme(*OBSERVGRID);
}

void CEFRAMAC::CmdAceptar_Click() {
  if (txtope_at->text().trimmed().isEmpty()) {
    Avise(ceframac_cpp::kDigiteNumero);
    return txtope_at->setFocus();
  }
  if (cboFec_Ope->currentText().trimmed().isEmpty()) {
    Avise(QStringLiteral("Por favor, debe seleccionar una fecha de la lista de ayuda"));
    return cboFec_Ope->setFocus();
  }
  if (TITCUPGRID->CantidadFilas() == 0)
    return Avise(QStringLiteral("Por favor, mientras no existan detalles de la operación no se puede realizar ningun "
                                "movimiento"));
  const int titulo = Marcado();
  if (titulo < 0)
    return Avise(QStringLiteral("Por favor, marque un único título para fraccionar, favor verifique"));
  if (OBSERVGRID->CantidadFilas() == 0)
    return Avise(QStringLiteral("No existe ninguna cuenta, se debe incluir al menos una, favor verifique"));
  if (!ValideMontosCuentas()) return;
  const auto celda = [this, titulo](int c) { return TITCUPGRID->Texto(titulo, c); };
  if (Distribucion->CustodiaSinMovimiento(celda(kCust), celda(kSubcu))) return;
  if (!ArmeHileras()) return;
  const QString cuenta = celda(kCuenta);
  ModUtil::EjecuteSql(
      QStringLiteral(" exec marbo..sp_CUST_fraccionar_macros  @forma    = 'CEFRAMAC', @usuario = ") +
      EncierreEnComillas(ModUtil::DevuelvaParametro("u")) + QStringLiteral(", @sistema  = 'VORTA', @empresa  = ") +
      EncierreEnComillas(gSiglaEmpresa.trimmed()) + QStringLiteral(", @num_ope = ") +
      EncierreEnComillas(txtope_at->text().trimmed()) + QStringLiteral(", @fec_ope = ") +
      EncierreEnComillas(panel_.FechaSql()) + QStringLiteral(", @nem_emi  = ") +
      EncierreEnComillas(pnlemisor->text().trimmed()) + QStringLiteral(", @nem_ins  = ") +
      EncierreEnComillas(pnlinstru->text().trimmed()) + QLatin1Char(',') + Central() + QStringLiteral(", @nem_dep = ") +
      EncierreEnComillas(pandepositante->text()) + QStringLiteral(", @nem_suc = ") +
      EncierreEnComillas(pansucursal->text()) + QStringLiteral(", @num_tit  = ") + EncierreEnComillas(celda(kTitulo)) +
      QStringLiteral(", @cod_cta  = ") + EncierreEnComillas(cuenta.left(3)) + QStringLiteral(", @cod_sub  = ") +
      EncierreEnComillas(cuenta.mid(3, 3)) + QStringLiteral(", @conse  = ") + EncierreEnComillas(celda(kSub)) +
      QStringLiteral(", @monto    = ") +
      ModUtil::FormateeConMascara(celda(kFacial).trimmed(), QStringLiteral("000000000000000.00")) +
      QStringLiteral(", @timestamp = ") + ModUtil::FormateeTimestamp(celda(kVersion)) + QStringLiteral(", @cuantos  = ") +
      hileras_.CuantosTexto() + QLatin1Char(',') + hileras_.Argumentos());
  if (!Funciones_Varias::HayFila()) {
    ModUtil::CanceleResultados();
    return Avise(QStringLiteral(" Ha ocurrido un error en el proceso de Fraccionamiento de macrotítulos"));
  }
  const bool rehusado = ceframac_cpp::Leida(1) == QLatin1String("1");
  const QString codigo = ceframac_cpp::Leida(2);
  ModUtil::CanceleResultados();
  if (rehusado)
    MuestreErrorFraccionamiento(codigo);
  else
    Avise(QStringLiteral(" Proceso de Fraccionamiento de macrotítulos terminado exitosamente"));
  VuelvaAlNumero();
}
