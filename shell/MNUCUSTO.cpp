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
#include <QPointer>
#include <QShortcut>
#include <QStatusBar>
#include <QStyle>
#include <QTimer>
#include <QToolBar>
#include <functional>

#include "foundation/Funciones_Varias.h"
#include "foundation/Globales.h"
#include "foundation/ModUtil_Ingreso.h"
#include "foundation/ModUtil_Literales.h"
#include "foundation/ModUtil_Parametros.h"
#include "foundation/ModUtil_Sesion.h"
#include "platform/ui/EjecutorModal.h"
#include "platform/ui/Mensajes.h"
#include "platform/ui/RegistroVentanas.h"
#include "foundation/CETBAR.h"
#include "foundation/TQCONFIG.h"
#include "platform/ui/BarraEstado.h"
#include "shell/CEACCESS.h"
#include "shell/CusAbout.h"
#include "shell/EstadosIngreso.h"
#include "shell/GlobalesConsola.h"
#include "shell/Programa.h"
#include "shell/SEPASSWO.h"
#include "shell/SqlConnectionBox.h"
#include "shell/loginQD32.h"
#include "shell/login32.h"

namespace {

const QString kCaption = QStringLiteral("Sistema de Custodia (Depositantes)");
const QString kFechaCompilacion = QStringLiteral("06/febrero/2023");

// How an item acts. Pendiente: its screen is not built yet, so it stays disabled whatever the
// rights say. Nada: enabled when granted, opens nothing. Oculto: never shown.
enum class Tipo { Sistema, Pendiente, Nada, Oculto, Separador };

struct ItemMenu {
  const char* ruta;  // top menu and groups, separated by "/"
  const char* texto;
  const char* nombre;
  Tipo tipo;
};

// The menu, in order.
const ItemMenu kMenu[] = {
    {"&Sistema", "&Probar conexión", "mnusis_conexion", Tipo::Sistema},
    {"&Sistema", "&Cambiar Contraseña", "mnusis_contraseña", Tipo::Sistema},
    {"&Sistema", "Configurar &Impresora", "mnutqconfig", Tipo::Sistema},
    {"&Sistema", "&Salir", "mnusis_salir", Tipo::Sistema},
    {"&Procesos/Instrucciones", "Importar de Clearstream", "mnuClear", Tipo::Pendiente},
    {"&Procesos/Instrucciones", "Instrucciones", "mnuCIMAINST", Tipo::Pendiente},
    {"&Procesos/Anotaciones", "Anotaciones", "mnuCIMAANOT", Tipo::Pendiente},
    {"&Procesos/Anotaciones", "Movimientos a anotaciones", "mnuCIMAMOAN", Tipo::Pendiente},
    {"&Procesos", "Traspasos directos", "mnuCIMATRDI", Tipo::Pendiente},
    {"&Procesos/Acciones y fondos de inversión", "Mantenimiento accionistas/inversionistas",
     "mnuCIMAACCI", Tipo::Pendiente},
    {"&Procesos", "Mantenimiento de Cuentas", "mnuCIMACUEN", Tipo::Pendiente},
    {"&Procesos/Custodia Local/Movimientos", "Orden de traspaso", "mnuCETRASPA", Tipo::Pendiente},
    {"&Procesos/Custodia Local/Movimientos", "Orden de traspaso directo", "mnuCETRADEP", Tipo::Pendiente},
    {"&Procesos/Custodia Local/Movimientos", "Orden de traspaso por Isin", "mnuCETRAISI", Tipo::Pendiente},
    {"&Procesos/Custodia Local/Movimientos", "-", "", Tipo::Separador},
    {"&Procesos/Custodia Local/Movimientos", "Orden de Salida", "mnuCESALIDA", Tipo::Pendiente},
    {"&Procesos/Custodia Local/Movimientos", "-", "", Tipo::Separador},
    {"&Procesos/Custodia Local/Movimientos", "Fraccionamiento de Macrotitulos", "mnuCEFRAMAC", Tipo::Pendiente},
    {"&Procesos/Custodia Local/Entregas Operaciones", "Incluye Operación Pendiente", "mnuCEMODPEN", Tipo::Pendiente},
    {"&Procesos/Custodia Local/Entregas Operaciones", "Captura de Titulos y Cupones", "mnuCETITULO", Tipo::Pendiente},
    {"&Procesos/Custodia Local/Entregas Operaciones", "Borra Títulos y Cupones Digitados", "mnuCEBOROPE", Tipo::Pendiente},
    {"&Procesos/Custodia Local/Entregas Operaciones", "Transfiere Títulos Digitados a TRUSK", "mnuCEBOLPUE", Tipo::Pendiente},
    {"&Procesos/Custodia Local/Entregas Operaciones", "Reversa títulos a entregar a TRUSK", "mnuCEREVERS", Tipo::Pendiente},
    {"&Procesos/Custodia Local/Entregas Operaciones", "Aceptar titulos Emisor", "mnuCEAPRENT", Tipo::Pendiente},
    {"&Procesos/Reportos", "Reporto en Cuenta", "mnuREPORCTA", Tipo::Pendiente},
    {"&Consultas", "Custodia internacional", "mnuCIMAOPCU", Tipo::Pendiente},
    {"&Consultas", "Custodia regional", "mnuCIMACURE", Tipo::Oculto},
    {"&Consultas", "Movimientos a la custodia", "mnuCIMAMOCU", Tipo::Oculto},
    {"&Consultas", "Movimientos de efectivo", "mnuCIMAMOEF", Tipo::Oculto},
    {"&Consultas", "Isines Disponibles", "mnuCRCONOPE", Tipo::Pendiente},
    {"&Consultas/Recompras", "Gestión de Aportes", "mnuREMANGAR", Tipo::Pendiente},
    {"&Consultas/Recompras", "Garantías Aportadas", "mnuRECONGAR", Tipo::Nada},
    {"&Consultas/Recompras", "Liquidación y Ajuste de Garantías", "mnuREOPREP", Tipo::Pendiente},
    {"&Consultas/Recompras", "Garantías Insuficientes", "mnuRELISGAR", Tipo::Pendiente},
    {"&Consultas/Recompras", "Detallado de Garantías", "mnuREGARPUE", Tipo::Pendiente},
    {"&Consultas/Recompras", "Resumen por Puesto", "mnuREPUERES", Tipo::Pendiente},
    {"&Consultas/Recompras", "Aporte Op. a Plazo", "mnuLIOPEPLA", Tipo::Pendiente},
    {"&Consultas/Recompras", "Aportes extraordinarios", "mnuREOEXTR", Tipo::Pendiente},
    {"&Consultas/Recompras/Reportos en Cuenta", "Consulta Reportos en Cuenta", "mnuREPCTACD", Tipo::Pendiente},
    {"&Consultas/Custodia Local", "Consulta por operación", "mnuCECONOPE", Tipo::Pendiente},
    {"&Consultas/Custodia Local", "Movimientos por Operación", "mnuCECONMOV", Tipo::Pendiente},
    {"&Consultas/Custodia Local", "Tasas Variables", "mnuCECONTAS", Tipo::Pendiente},
    {"&Informes", "Operaciones pendientes", "mnuCIINOPPE", Tipo::Pendiente},
    {"&Informes", "Ventas pendientes de asignar", "mnuCIINVENP", Tipo::Pendiente},
    {"&Informes", "Informe consolidado de custodia", "mnuCIINCUST", Tipo::Pendiente},
    {"&Informes", "Custodia internacional a nivel de ISIN", "mnuCIINCUIS", Tipo::Pendiente},
    {"&Informes", "Informe Saldos Netos", "mnuCIINSALD", Tipo::Pendiente},
    {"&Informes", "Movimientos de valores", "mnuCIINMOCU", Tipo::Pendiente},
    {"&Informes", "Movimientos de efectivo", "mnuCIINMOEF", Tipo::Oculto},
    {"&Informes", "Instrucciones", "mnuCIININSD", Tipo::Oculto},
    {"&Informes", "Facturación", "mnuCIINREFA", Tipo::Pendiente},
    {"&Informes/Vencimientos", "Informe diario", "mnuCIINVEDI", Tipo::Pendiente},
    {"&Informes/Vencimientos", "Proyección de vencimientos", "mnuCIINPRVE", Tipo::Pendiente},
    {"&Informes/Libro de accionistas", "Libro de accionistas", "mnuCIINLIAR", Tipo::Pendiente},
    {"&Informes/Libro de accionistas", "Informe movimientos accionista", "mnuCIINMOAC", Tipo::Pendiente},
    {"&Informes/Libro de accionistas", "Informe movimientos emisor", "mnuCIINMOEM", Tipo::Pendiente},
    {"&Informes/Libro de accionistas", "-", "", Tipo::Separador},
    {"&Informes/Libro de accionistas", "Accionistas con derecho a voto", "mnuCIINASAC", Tipo::Pendiente},
    {"&Informes/Libro de accionistas", "-", "", Tipo::Separador},
    {"&Informes/Libro de accionistas", "Pago dividendo en efectivo", "mnuCIINPADE", Tipo::Pendiente},
    {"&Informes/Libro de accionistas", "Pago dividendo en acciones", "mnuCIINPADA", Tipo::Pendiente},
    {"&Informes/Libro de accionistas", "Detalle de pago por \"split\"", "mnuCIINSPLI", Tipo::Pendiente},
    {"&Informes/Fondos de inversión", "Libro de inversionistas", "mnuCIINLIIN", Tipo::Pendiente},
    {"&Informes/Fondos de inversión", "Libro de Inversionistas Detallado", "mnuCIINLIIR", Tipo::Pendiente},
    {"&Informes/Fondos de inversión", "Informe movimientos inversionista", "mnuCIINMOIN", Tipo::Pendiente},
    {"&Informes/Fondos de inversión", "Informe movimientos por fondo", "mnuCIINMOSA", Tipo::Pendiente},
    {"&Informes/Fondos de inversión", "-", "", Tipo::Separador},
    {"&Informes/Fondos de inversión", "Pago dividendo en efectivo", "mnuCIINPAPE", Tipo::Pendiente},
    {"&Informes/Fondos de inversión", "Pago dividendo en participaciones", "mnuCIINPADP", Tipo::Pendiente},
    {"&Informes", "Reporte de Retencion", "mnuTBCONRET", Tipo::Pendiente},
    {"&Informes", "Reporte Prestamo de Valores", "mnuMEPREINF", Tipo::Pendiente},
    {"&Informes", "Saldos en Garantía", "mnuCISALGAR", Tipo::Nada},
    {"&Informes/Informes Emisiones Anotacion", "Informe Saldos Emisión", "mnuCISALEMI", Tipo::Pendiente},
    {"&Informes/Custodia Local", "Estructura de la Cartera", "mnuCESTCADE", Tipo::Pendiente},
    {"&Informes/Custodia Local", "Certificados de Custodia", "MNUCERTIMAC", Tipo::Pendiente},
    {"&Informes/Custodia Local", "Estado de Cuenta Mensual", "mnuCEESTMES", Tipo::Pendiente},
};

const char* const kPaneles[] = {"Empresa", "Usuario", "Fecha", "Hora", "BOLSA", "USUARIOS", "MP", "LLAMADA"};

QString Literal(const QString& texto) { return ModUtil::EncierreEnComillas(texto); }

}  // namespace

MNUCUSTO::MNUCUSTO() {
  setObjectName(QStringLiteral("MNUCUSTO"));
  setWindowTitle(kCaption);
  Escritorio = new QMdiArea(this);
  setCentralWidget(Escritorio);
  CreeMenu();
  CreeBarras();
  Timer1 = new QTimer(this);  // the alert poll: disabled at design, nothing enables it
  Timer1->setObjectName(QStringLiteral("Timer1"));
  Timer1->setInterval(20000);
  auto* acerca = new QShortcut(QKeySequence(Qt::Key_F1), this);
  connect(acerca, &QShortcut::activated, this, [this] { AbraCusAbout(); });
  resize(900, 600);
  plataforma::RegistreVentana(this);
}

void MNUCUSTO::CreeMenu() {
  std::map<QString, QMenu*> grupos;
  std::function<QMenu*(const QString&)> grupo = [&](const QString& ruta) -> QMenu* {
    if (auto g = grupos.find(ruta); g != grupos.end()) return g->second;
    const int barra = ruta.lastIndexOf(QLatin1Char('/'));
    QMenu* menu = barra < 0 ? menuBar()->addMenu(ruta)
                            : grupo(ruta.left(barra))->addMenu(ruta.mid(barra + 1));
    grupos[ruta] = menu;
    return menu;
  };
  const std::map<QString, std::function<void()>> acciones = {
      {QStringLiteral("mnusis_conexion"), [this] { AbraConexion(); }},
      {QStringLiteral("mnusis_contraseña"), [this] { AbraContrasena(); }},
      {QStringLiteral("mnutqconfig"), [this] { AbraConfiguracionImpresora(); }},
      {QStringLiteral("mnusis_salir"), [this] { close(); }},
  };
  for (const ItemMenu& item : kMenu) {
    QMenu* menu = grupo(QString::fromUtf8(item.ruta));
    if (item.tipo == Tipo::Separador) {
      menu->addSeparator();
      continue;
    }
    QAction* accion = menu->addAction(QString::fromUtf8(item.texto));
    accion->setObjectName(QString::fromUtf8(item.nombre));
    accion->setEnabled(item.tipo == Tipo::Sistema);
    accion->setVisible(item.tipo != Tipo::Oculto);
    accion->setProperty("sinPantalla", item.tipo == Tipo::Pendiente);
    if (auto a = acciones.find(accion->objectName()); a != acciones.end())
      connect(accion, &QAction::triggered, this, a->second);
  }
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
  for (const char* nombre : kPaneles) {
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

void MNUCUSTO::ObtengaFechaHora() {
  ModUtil::EjecuteSql(QStringLiteral("exec marbo..sp_CUST_fecha_hora 112"));
  if (Funciones_Varias::HayFila()) {
    gFechaServidor = Funciones_Varias::DevuelvaColumna(1).trimmed();
    gHoraServidor = Funciones_Varias::DevuelvaColumna(2).trimmed();
  }
  ModUtil::CanceleResultados();
}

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

void MNUCUSTO::AbraCusAbout() {
  static QPointer<CusAbout> abierta;
  if (!abierta) abierta = new CusAbout(this);
  abierta->show();
  abierta->raise();
}

void MNUCUSTO::AbraCambioClave() {
  auto* cambio = new SEPASSWO(Programa::Sistema(), this);
  cambio->setAttribute(Qt::WA_DeleteOnClose);
  cambio->resize(4245 / 15, 2655 / 15);
  cambio->Cargue();
  cambio->show();
}

void MNUCUSTO::AbraConfiguracionImpresora() {
  static QPointer<TQCONFIG> abierta;
  if (!abierta) {
    abierta = new TQCONFIG(this);
    abierta->setAttribute(Qt::WA_DeleteOnClose);
    abierta->resize(6855 / 15, 3135 / 15);
  }
  abierta->show();
  abierta->raise();
}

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

void MNUCUSTO::VerifiqueIdentidadAutomatica() {
  const QString agencia = ModUtil::DevuelvaParametro("g").trimmed();
  const QString tipo = ModUtil::DevuelvaParametro("i").trimmed();
  QString sql = QStringLiteral("select u.cod_usu from seguridad..SEUSUARI u,seguridad..SEMPRESA e");
  if (!agencia.isEmpty()) sql += QStringLiteral(",seguridad..SEUSUAGE a");
  sql += QStringLiteral(" where e.nemo_emp=u.nemo_emp and e.nemo_suc=u.nemo_suc");
  if (!agencia.isEmpty()) sql += QStringLiteral(" and a.cod_usu=u.cod_usu");
  sql += QStringLiteral(" and u.cod_usu=") + Literal(ModUtil::DevuelvaParametro("u")) +
         QStringLiteral(" and u.nemo_emp=") + Literal(ModUtil::DevuelvaParametro("t")) +
         QStringLiteral(" and u.nemo_suc=") + Literal(ModUtil::DevuelvaParametro("e"));
  if (!agencia.isEmpty()) sql += QStringLiteral(" and a.cod_age=") + Literal(agencia);
  if (!tipo.isEmpty()) sql += QStringLiteral(" and e.tip_emp=") + Literal(tipo);
  ModUtil::EjecuteSql(sql);
  const bool hay = Funciones_Varias::HayFila();
  ModUtil::CanceleResultados();
  const QString variante = ModUtil::DevuelvaParametro("v").trimmed();
  if (hay && (variante.isEmpty() || variante == QLatin1String("TQ"))) return;
  plataforma::Beep();
  plataforma::MsgBox(QStringLiteral("Parámetros de Ejecución no Válidos"));
  ModUtil::TermineAplicacion();
}

// Automatic login refuses what the interactive login refuses: an inactive user, an inactive or
// suspended system.
void MNUCUSTO::VerifiqueEstadosAutomaticos() {
  ModUtil::EjecuteSql(QStringLiteral("select est_usu from seguridad..SEUSUARI where cod_usu=") +
                      Literal(ModUtil::DevuelvaParametro("u")));
  const QString estado = Funciones_Varias::HayFila() ? Funciones_Varias::DevuelvaColumna(1) : QString();
  ModUtil::CanceleResultados();
  QString mensaje = EstadosIngreso::MensajeEstadoUsuario(estado);
  if (mensaje.isEmpty()) mensaje = EstadosIngreso::VerifiqueEstadoSistema();
  if (mensaje.isEmpty()) return;
  plataforma::Beep();
  plataforma::MsgBox(mensaje, plataforma::vbCritical);
  ModUtil::TermineAplicacion();
}

void MNUCUSTO::LeaDescriptorLiquidacion() {
  ModUtil::EjecuteSql(QStringLiteral("select DescriptorEnum from custodia..INTER_DESCRIPTORES where "
                                     "Category = 10 and DescriptorId = '1'"));
  if (Funciones_Varias::HayFila()) gDescriptorLiquidacion = Funciones_Varias::DevuelvaColumna(1);
  ModUtil::CanceleResultados();
}

void MNUCUSTO::VerifiquePerfil() {
  const QString usuario = ModUtil::DevuelvaParametro("u");
  ModUtil::EjecuteSql(QStringLiteral("select * from seguridad..SEUSSIPE where cod_usu=") + Literal(usuario) +
                      QStringLiteral(" and nemo_sis=") + Literal(Programa::Sistema()));
  const bool hay = Funciones_Varias::HayFila();
  ModUtil::CanceleResultados();
  if (hay) return;
  plataforma::MsgBox(usuario + QStringLiteral(" no tiene acceso al ") + gTitulo);
  ModUtil::TermineAplicacion();
}

void MNUCUSTO::VerifiqueVersion() {
  ModUtil::EjecuteSql(QStringLiteral(" use seguridad"));
  if (CEACCESS::VerifiqueVersion(Programa::Sistema(), Programa::Version()) == 0) return;
  plataforma::Beep();
  plataforma::MsgBox(QStringLiteral(" Imposible continuar debido a irregularidades en el ejecutable del sistema"));
  ModUtil::TermineAplicacion();
}

void MNUCUSTO::MuestreSesion() {
  ModUtil::EjecuteSql(QStringLiteral("select nom_usu from seguridad..SEUSUARI where cod_usu=") +
                      Literal(ModUtil::DevuelvaParametro("u")));
  if (Funciones_Varias::HayFila()) {
    Panel(1)->setText(ModUtil::DevuelvaParametro("t"));
    Panel(2)->setText(ModUtil::DevuelvaParametro("u"));
  }
  ModUtil::CanceleResultados();
  ModUtil::EjecuteSql(QStringLiteral("use ") + gBaseDatosTrabajo);
  ObtengaFechaHora();
  Panel(3)->setText(gFechaServidor.mid(6, 2) + QLatin1Char('/') + gFechaServidor.mid(4, 2) +
                    QLatin1Char('/') + gFechaServidor.left(4));
  LeaDescriptorLiquidacion();
}

void MNUCUSTO::InstaleLoginReconexion() {
  ModUtil::FijeLoginReconexion([this] {
    login32 forma(this);
    forma.FijeReconexion(ModUtil::DevuelvaParametro("u"), ModUtil::BaseDatosActual());
    plataforma::MuestreModal(forma);
  });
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
  setWindowTitle(windowTitle() + QLatin1Char(' ') + Programa::Version() + QLatin1Char(' ') + kFechaCompilacion);
  ModUtil::VerifiqueAmbiente();

  if (ModUtil::ConexionCompartida().EstaMuerta()) {
    ModUtil::IntenteIngresoAutomatico(this);
    if (!ModUtil::ConexionCompartida().EstaMuerta()) {
      VerifiqueIdentidadAutomatica();
      VerifiqueEstadosAutomaticos();
      LeaDescriptorLiquidacion();
    }
  }
  if (ModUtil::ConexionCompartida().EstaMuerta()) {
    QApplication::processEvents();
    loginQD32 forma(this);
    plataforma::MuestreModal(forma);
  }
  if (ModUtil::ConexionCompartida().EstaMuerta()) ModUtil::TermineAplicacion();

  VerifiquePerfil();
  CEACCESS::HabiliteMenus(*this, Programa::Sistema());
  VerifiqueVersion();
  MuestreSesion();
  InstaleLoginReconexion();
}
