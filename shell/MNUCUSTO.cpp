#include "shell/MNUCUSTO.h"

#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QFontDialog>
#include <QLabel>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QMenuBar>
#include <QShortcut>
#include <QStatusBar>
#include <QStyle>
#include <QTimer>
#include <QToolBar>
#include <functional>

#include "foundation/Funciones_Varias.h"
#include "foundation/Funciones_Varias_Nombres.h"
#include "foundation/Globales.h"
#include "foundation/ModUtil_Parametros.h"
#include "foundation/ModUtil_Sesion.h"
#include "platform/ui/BarraEstado.h"
#include "platform/ui/EjecutorModal.h"
#include "platform/ui/Mensajes.h"
#include "foundation/CETBAR.h"
#include "foundation/TQCONFIG.h"
#include "platform/ui/RegistroVentanas.h"
#include "platform/ui/TamanoVentana.h"
#include "shell/AbridoresMenu.h"
#include "shell/ArranquePrograma.h"
#include "shell/ConstructorMenu.h"
#include "shell/CEACCESS.h"
#include "shell/CusAbout.h"
#include "shell/GlobalesConsola.h"
#include "shell/Programa.h"
#include "shell/SEPASSWO.h"
#include "shell/SqlConnectionBox.h"
#include "shell/loginQD32.h"

namespace mnucusto_cpp {

const QString kCaption = QStringLiteral("Sistema de Custodia (Depositantes)");
const QString kFechaCompilacion = QStringLiteral("06/febrero/2023");

using Tipo = ConstructorMenu::Tipo;

// What an item asks or checks before its opener runs.
enum Previo : std::uint8_t { Ninguno, PreguntaClearstream, LiquidacionEnCurso };

// The menu, in order. The items named after a process code (mnuCIMAVALO, mnuCIMADESF,
// mnuCIMODCTA, the local-market group, mnuCRISIREC, mnuTBNOTAS) reach the screens that otherwise
// only a routine of this window would open; the process code is their right.
const ConstructorMenu::Item kMenu[] = {
    {"&Sistema", "&Probar conexión", "mnusis_conexion", Tipo::Sistema},
    {"&Sistema", "&Cambiar Contraseña", "mnusis_contraseña", Tipo::Sistema},
    {"&Sistema", "Configurar &Impresora", "mnutqconfig", Tipo::Sistema},
    {"&Sistema", "&Salir", "mnusis_salir", Tipo::Sistema},
    {"&Procesos/Instrucciones", "Importar de Clearstream", "mnuClear", Tipo::Pantalla, PreguntaClearstream},
    {"&Procesos/Instrucciones", "Instrucciones", "mnuCIMAINST", Tipo::Pantalla},
    {"&Procesos/Anotaciones", "Anotaciones", "mnuCIMAANOT", Tipo::Pantalla, LiquidacionEnCurso},
    {"&Procesos/Anotaciones", "Movimientos a anotaciones", "mnuCIMAMOAN", Tipo::Pantalla},
    {"&Procesos", "Traspasos directos", "mnuCIMATRDI", Tipo::Pantalla},
    {"&Procesos", "Lotes de entrada de valores a la custodia", "mnuCIMAVALO", Tipo::Pantalla},
    {"&Procesos/Acciones y fondos de inversión", "Mantenimiento accionistas/inversionistas",
     "mnuCIMAACCI", Tipo::Pantalla},
    {"&Procesos/Acciones y fondos de inversión", "Detalle de beneficiarios sucesos financieros",
     "mnuCIMADESF", Tipo::Pantalla},
    {"&Procesos", "Mantenimiento de Cuentas", "mnuCIMACUEN", Tipo::Pantalla},
    {"&Procesos", "Ajustes a cuentas", "mnuCIMODCTA", Tipo::Pantalla},
    {"&Procesos/Mercado local", "Operaciones realizadas (mercado local)", "mnuCIMAOPPE", Tipo::Pantalla},
    {"&Procesos/Mercado local", "Asignación de clientes a una compra pendiente", "mnuCIPRASCO", Tipo::Pantalla},
    {"&Procesos/Mercado local", "Asignación de operaciones a las ventas", "mnuCIPRASVE", Tipo::Pantalla},
    {"&Procesos/Mercado local", "Asignación de ventas de posición de recompra", "mnuCIPRVEPO", Tipo::Pantalla},
    {"&Procesos/Mercado local", "Reversión de vencimientos distribuídos", "mnuCIMAREVE", Tipo::Pantalla},
    {"&Procesos/Custodia Local/Movimientos", "Orden de traspaso", "mnuCETRASPA", Tipo::Pantalla},
    {"&Procesos/Custodia Local/Movimientos", "Orden de traspaso directo", "mnuCETRADEP", Tipo::Pantalla},
    {"&Procesos/Custodia Local/Movimientos", "Orden de traspaso por Isin", "mnuCETRAISI", Tipo::Pantalla},
    {"&Procesos/Custodia Local/Movimientos", "-", "", Tipo::Separador},
    {"&Procesos/Custodia Local/Movimientos", "Orden de Salida", "mnuCESALIDA", Tipo::Pantalla},
    {"&Procesos/Custodia Local/Movimientos", "-", "", Tipo::Separador},
    {"&Procesos/Custodia Local/Movimientos", "Fraccionamiento de Macrotitulos", "mnuCEFRAMAC", Tipo::Pantalla},
    {"&Procesos/Custodia Local/Entregas Operaciones", "Incluye Operación Pendiente", "mnuCEMODPEN", Tipo::Pantalla},
    {"&Procesos/Custodia Local/Entregas Operaciones", "Captura de Titulos y Cupones", "mnuCETITULO", Tipo::Pantalla},
    {"&Procesos/Custodia Local/Entregas Operaciones", "Borra Títulos y Cupones Digitados", "mnuCEBOROPE", Tipo::Pantalla},
    {"&Procesos/Custodia Local/Entregas Operaciones", "Transfiere Títulos Digitados a TRUSK", "mnuCEBOLPUE", Tipo::Pantalla},
    {"&Procesos/Custodia Local/Entregas Operaciones", "Reversa títulos a entregar a TRUSK", "mnuCEREVERS", Tipo::Pantalla},
    {"&Procesos/Custodia Local/Entregas Operaciones", "Aceptar titulos Emisor", "mnuCEAPRENT", Tipo::Pantalla},
    {"&Procesos/Reportos", "Reporto en Cuenta", "mnuREPORCTA", Tipo::Pantalla},
    {"&Consultas", "Custodia internacional", "mnuCIMAOPCU", Tipo::Pantalla},
    {"&Consultas", "Custodia regional", "mnuCIMACURE", Tipo::Oculto},
    {"&Consultas", "Movimientos a la custodia", "mnuCIMAMOCU", Tipo::Oculto},
    {"&Consultas", "Movimientos de efectivo", "mnuCIMAMOEF", Tipo::Oculto},
    {"&Consultas", "Isines Disponibles", "mnuCRCONOPE", Tipo::Pantalla},
    {"&Consultas", "Consulta de Isines en Recompra", "mnuCRISIREC", Tipo::Pantalla},
    {"&Consultas/Recompras", "Gestión de Aportes", "mnuREMANGAR", Tipo::Pantalla},
    {"&Consultas/Recompras", "Garantías Aportadas", "mnuRECONGAR", Tipo::Nada},
    {"&Consultas/Recompras", "Liquidación y Ajuste de Garantías", "mnuREOPREP", Tipo::Pantalla},
    {"&Consultas/Recompras", "Garantías Insuficientes", "mnuRELISGAR", Tipo::Pantalla},
    {"&Consultas/Recompras", "Detallado de Garantías", "mnuREGARPUE", Tipo::Pantalla},
    {"&Consultas/Recompras", "Resumen por Puesto", "mnuREPUERES", Tipo::Pantalla},
    {"&Consultas/Recompras", "Aporte Op. a Plazo", "mnuLIOPEPLA", Tipo::Pantalla},
    {"&Consultas/Recompras", "Aportes extraordinarios", "mnuREOEXTR", Tipo::Pantalla},
    {"&Consultas/Recompras/Reportos en Cuenta", "Consulta Reportos en Cuenta", "mnuREPCTACD", Tipo::Pantalla},
    {"&Consultas/Custodia Local", "Consulta por operación", "mnuCECONOPE", Tipo::Pantalla},
    {"&Consultas/Custodia Local", "Movimientos por Operación", "mnuCECONMOV", Tipo::Pantalla},
    {"&Consultas/Custodia Local", "Tasas Variables", "mnuCECONTAS", Tipo::Pantalla},
    {"&Informes", "Operaciones pendientes", "mnuCIINOPPE", Tipo::Pantalla},
    {"&Informes", "Ventas pendientes de asignar", "mnuCIINVENP", Tipo::Pantalla},
    {"&Informes", "Informe consolidado de custodia", "mnuCIINCUST", Tipo::Pantalla},
    {"&Informes", "Custodia internacional a nivel de ISIN", "mnuCIINCUIS", Tipo::Pantalla},
    {"&Informes", "Informe Saldos Netos", "mnuCIINSALD", Tipo::Pantalla},
    {"&Informes", "Movimientos de valores", "mnuCIINMOCU", Tipo::Pantalla},
    {"&Informes", "Movimientos de efectivo", "mnuCIINMOEF", Tipo::Oculto},
    {"&Informes", "Instrucciones", "mnuCIININSD", Tipo::Oculto},
    {"&Informes", "Facturación", "mnuCIINREFA", Tipo::Pantalla},
    {"&Informes/Vencimientos", "Informe diario", "mnuCIINVEDI", Tipo::Pantalla},
    {"&Informes/Vencimientos", "Proyección de vencimientos", "mnuCIINPRVE", Tipo::Pantalla},
    {"&Informes/Libro de accionistas", "Libro de accionistas", "mnuCIINLIAR", Tipo::Pantalla},
    {"&Informes/Libro de accionistas", "Informe movimientos accionista", "mnuCIINMOAC", Tipo::Pantalla},
    {"&Informes/Libro de accionistas", "Informe movimientos emisor", "mnuCIINMOEM", Tipo::Pantalla},
    {"&Informes/Libro de accionistas", "-", "", Tipo::Separador},
    {"&Informes/Libro de accionistas", "Accionistas con derecho a voto", "mnuCIINASAC", Tipo::Pantalla},
    {"&Informes/Libro de accionistas", "-", "", Tipo::Separador},
    {"&Informes/Libro de accionistas", "Pago dividendo en efectivo", "mnuCIINPADE", Tipo::Pantalla},
    {"&Informes/Libro de accionistas", "Pago dividendo en acciones", "mnuCIINPADA", Tipo::Pantalla},
    {"&Informes/Libro de accionistas", "Detalle de pago por \"split\"", "mnuCIINSPLI", Tipo::Pantalla},
    {"&Informes/Fondos de inversión", "Libro de inversionistas", "mnuCIINLIIN", Tipo::Pantalla},
    {"&Informes/Fondos de inversión", "Libro de Inversionistas Detallado", "mnuCIINLIIR", Tipo::Pantalla},
    {"&Informes/Fondos de inversión", "Informe movimientos inversionista", "mnuCIINMOIN", Tipo::Pantalla},
    {"&Informes/Fondos de inversión", "Informe movimientos por fondo", "mnuCIINMOSA", Tipo::Pantalla},
    {"&Informes/Fondos de inversión", "-", "", Tipo::Separador},
    {"&Informes/Fondos de inversión", "Pago dividendo en efectivo", "mnuCIINPAPE", Tipo::Pantalla},
    {"&Informes/Fondos de inversión", "Pago dividendo en participaciones", "mnuCIINPADP", Tipo::Pantalla},
    {"&Informes", "Reporte de Retencion", "mnuTBCONRET", Tipo::Pantalla},
    {"&Informes", "Reporte Prestamo de Valores", "mnuMEPREINF", Tipo::Pantalla},
    {"&Informes", "Notas de débito y crédito", "mnuTBNOTAS", Tipo::Pantalla},
    {"&Informes", "Saldos en Garantía", "mnuCISALGAR", Tipo::Nada},
    {"&Informes/Informes Emisiones Anotacion", "Informe Saldos Emisión", "mnuCISALEMI", Tipo::Pantalla},
    {"&Informes/Custodia Local", "Estructura de la Cartera", "mnuCESTCADE", Tipo::Pantalla},
    {"&Informes/Custodia Local", "Certificados de Custodia", "MNUCERTIMAC", Tipo::Pantalla},
    {"&Informes/Custodia Local", "Estado de Cuenta Mensual", "mnuCEESTMES", Tipo::Pantalla},
};

const char* const kPaneles[] = {"Empresa", "Usuario", "Fecha", "Hora", "BOLSA", "USUARIOS", "MP", "LLAMADA"};

// False when the item's question is declined or its check says not now.
bool PuedeSeguir(std::uint8_t previo) {
  switch (previo) {
    case PreguntaClearstream:
      return plataforma::MsgBox(QStringLiteral("El siguiente proceso importa las instrucciones ingresadas en "
                                               "Clearstream, ¿desea continuar?"),
                                plataforma::vbOKCancel) == plataforma::vbOK;
    case LiquidacionEnCurso:
      if (!Funciones_Varias::ConsulteEstadoLiquidacion()) return true;
      Funciones_Varias::AviseLiquidacionEnCurso();
      return false;
    default: break;
  }
  return true;
}

void AbraPantalla(QMdiArea& escritorio, const QString& item, std::uint8_t previo) {
  const AbridoresMenu::Abridor* abridor = AbridoresMenu::Busque(item);
  if (abridor && PuedeSeguir(previo)) (*abridor)(escritorio);
}

}  // namespace mnucusto_cpp

MNUCUSTO::MNUCUSTO() {
  setObjectName(QStringLiteral("MNUCUSTO"));
  setWindowTitle(mnucusto_cpp::kCaption);
  Escritorio = new QMdiArea(this);
  setCentralWidget(Escritorio);
  acerca_ = AbridoresMenu::VentanaUnica<CusAbout>();
  impresora_ = AbridoresMenu::VentanaUnica([] {
    auto* configuracion = new TQCONFIG;
    configuracion->resize(6855 / 15, 3135 / 15);
    return static_cast<QWidget*>(configuracion);
  });
  CreeMenu();
  CreeBarras();
  Timer1 = new QTimer(this);  // the alert poll: disabled at design, nothing enables it
  Timer1->setObjectName(QStringLiteral("Timer1"));
  Timer1->setInterval(20000);
  auto* acerca = new QShortcut(QKeySequence(Qt::Key_F1), this);
  connect(acerca, &QShortcut::activated, this, [this] { AbraCusAbout(); });
  plataforma::AbraPrincipal(this, Escritorio);
  plataforma::RegistreVentana(this);
}

void MNUCUSTO::CreeMenu() {
  ConstructorMenu::Construya(
      *this, {mnucusto_cpp::kMenu,
              {{QStringLiteral("mnusis_conexion"), [this] { AbraConexion(); }},
               {QStringLiteral("mnusis_contraseña"), [this] { AbraContrasena(); }},
               {QStringLiteral("mnutqconfig"), [this] { AbraConfiguracionImpresora(); }},
               {QStringLiteral("mnusis_salir"), [this] { close(); }}},
              [this](const QString& nombre, std::uint8_t previo) {
                mnucusto_cpp::AbraPantalla(*Escritorio, nombre, previo);
              },
              {}});
}

void MNUCUSTO::CreeBarras() {
  TBar = addToolBar(QStringLiteral("TBar"));
  TBar->setObjectName(QStringLiteral("TBar"));
  QAction* salir = TBar->addAction(style()->standardIcon(QStyle::SP_DialogCloseButton), QStringLiteral("Salir"));
  salir->setObjectName(QStringLiteral("Salir"));
  connect(salir, &QAction::triggered, this, [this] { ProceseTecla(QStringLiteral("Salir")); });
  StatusBar1 = new plataforma::BarraEstado(0, this);
  StatusBar1->setObjectName(QStringLiteral("StatusBar1"));
  setStatusBar(StatusBar1);
  for (const char* nombre : mnucusto_cpp::kPaneles) {
    StatusBar1->AgreguePanel(QString(), 90);
    auto etiquetas = StatusBar1->findChildren<QLabel*>(QString(), Qt::FindDirectChildrenOnly);
    for (QLabel* panel : etiquetas)
      if (!paneles_.contains(panel)) {
        panel->setObjectName(QString::fromLatin1(nombre));
        paneles_ << panel;
      }
  }
  for (int i = 4; i <= 8; ++i) paneles_[i - 1]->hide();  // the alert poll would show them
  paneles_.last()->setToolTip(QStringLiteral("Llamada a Mercado"));
}

void MNUCUSTO::ProceseTecla(const QString& clave) {
  if (clave == QLatin1String("Salir")) close();
  else if (clave == QLatin1String("Fuentes")) EscojaFuente();
}

QAction* MNUCUSTO::Item(const QString& nombre) const { return findChild<QAction*>(nombre); }

QLabel* MNUCUSTO::Panel(int numero) const { return paneles_.value(numero - 1); }

void MNUCUSTO::closeEvent(QCloseEvent* evento) {
  evento->accept();
  ModUtil::TermineAplicacion();
}

void MNUCUSTO::InicieTotales() { gImportando = false; }

void MNUCUSTO::ObtengaFechaHora() { ArranquePrograma::ObtengaFechaHora(); }

void MNUCUSTO::EscojaFuente() {
  QFont actual(gLetraInforme, gTamanoLetra);
  actual.setBold(gNegrita);
  actual.setItalic(gCursiva);
  actual.setStrikeOut(gTachada);
  actual.setUnderline(gSubrayada);
  bool elegida = false;
  const QFont letra = QFontDialog::getFont(&elegida, actual, this);
  if (!elegida) return;
  gLetraInforme = letra.family();
  gTamanoLetra = static_cast<std::int16_t>(qRound(letra.pointSizeF()));
  gNegrita = letra.bold();
  gCursiva = letra.italic();
  gTachada = letra.strikeOut();
  gSubrayada = letra.underline();
}

void MNUCUSTO::AbraCusAbout() { acerca_(*Escritorio); }

void MNUCUSTO::AbraCambioClave() {
  auto* cambio = new SEPASSWO(Programa::Sistema(), this);
  cambio->setAttribute(Qt::WA_DeleteOnClose);
  cambio->resize(4245 / 15, 2655 / 15);
  cambio->Cargue();
  cambio->show();
}

void MNUCUSTO::AbraConfiguracionImpresora() { impresora_(*Escritorio); }

void MNUCUSTO::AbraConexion() {
  SqlConnectionBox prueba(this);
  plataforma::MuestreModal(prueba);
}

void MNUCUSTO::AbraContrasena() {
  SEPASSWO cambio(Programa::Sistema(), this);
  cambio.Ejecute();
}

void MNUCUSTO::OrdeneCascada() { Escritorio->cascadeSubWindows(); }
void MNUCUSTO::OrdeneHorizontal() { Escritorio->tileSubWindows(); }
void MNUCUSTO::OrdeneVertical() { Escritorio->tileSubWindows(); }
void MNUCUSTO::OrdeneIconos() {
  for (QMdiSubWindow* hija : Escritorio->subWindowList())
    if (hija->isMinimized()) hija->showMinimized();
}

void MNUCUSTO::Cargue() {
  CETBAR::AplaneBarra(TBar);
  InicieTotales();
  gTitulo = QStringLiteral("Sistema de Custodia");
  gSiglaEmpresa = QStringLiteral("KTL");
  gNombreEmpresa = QStringLiteral("QUADRIS SENTORIA S.A.");
  gBaseDatosTrabajo = QStringLiteral("custodia");
  gLetraInforme = QStringLiteral("Courier New");
  gTamanoLetra = 7;
  gNegrita = gCursiva = gTachada = gSubrayada = false;
  setWindowTitle(windowTitle() + QLatin1Char(' ') + Programa::Version() + QLatin1Char(' ') + mnucusto_cpp::kFechaCompilacion);
  ArranquePrograma::Ejecute(*this, {[this] {
                                      loginQD32 forma(this);
                                      plataforma::MuestreModal(forma);
                                    },
                                    [this](int numero) { return Panel(numero); },
                                    true});
}
