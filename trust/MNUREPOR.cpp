#include "trust/MNUREPOR.h"

#include <QAction>
#include <QCloseEvent>
#include <QLabel>
#include <QMdiArea>
#include <QToolBar>

#include "foundation/CETBAR.h"
#include "foundation/Globales.h"
#include "foundation/ModUtil_Sesion.h"
#include "platform/ui/BarraEstado.h"
#include "platform/ui/EjecutorModal.h"
#include "platform/ui/ImagenesTeclas.h"
#include "platform/ui/RegistroVentanas.h"
#include "platform/ui/TamanoVentana.h"
#include "shell/AbridoresMenu.h"
#include "shell/ArranquePrograma.h"
#include "shell/ConstructorMenu.h"
#include "shell/GlobalesConsola.h"
#include "shell/Programa.h"
#include "shell/SEPASSWO.h"
#include "shell/login32.h"

namespace mnurepor_cpp {

const QString kCaption = QStringLiteral("Sistema de Administración de Tramonteles");
const QString kFechaCompilacion = QStringLiteral("04/Abril/2023");

using ConstructorMenu::Tipo;

// The menu, in order; an item's name without "mnu" is its right's code.
const ConstructorMenu::Item kMenu[] = {
    {"&Sistema", "&Cambiar Contraseña", "mnusis_contraseña", Tipo::Sistema},
    {"&Sistema", "&Salir", "mnusis_salir", Tipo::Sistema},
    {"&Procesos/Reportos", "Reporto en Cuenta", "mnuREPORCTA", Tipo::Pantalla},
    {"&Consultas/Recompras", "Gestión de Aportes", "mnuREMANGAR", Tipo::Pantalla},
    {"&Consultas/Recompras", "Liquidación y Ajuste de Garantías", "mnuREOPREP", Tipo::Pantalla},
    {"&Consultas/Recompras", "Garantías Insuficientes", "mnuRELISGAR", Tipo::Pantalla},
    {"&Consultas/Recompras", "Detallado de Garantías", "mnuREGARPUE", Tipo::Pantalla},
    {"&Consultas/Recompras", "Aporte Op. a Plazo", "mnuLIOPEPLA", Tipo::Pantalla},
    {"&Consultas/Recompras", "Aportes extraordinarios", "mnuREOEXTR", Tipo::Pantalla},
    {"&Consultas/Recompras/Reportos en Cuenta", "Consulta Reportos en Cuenta", "mnuREPCTACD", Tipo::Pantalla},
    {"&Informes", "Informe Posiciones Abiertas", "mnuCIINREPO", Tipo::Pantalla},
};

const char* const kPaneles[] = {"Empresa", "Usuario", "Fecha", "Hora"};

}  // namespace mnurepor_cpp

MNUREPOR::MNUREPOR() {
  setObjectName(QStringLiteral("MNUREPOR"));
  setWindowTitle(mnurepor_cpp::kCaption);
  Escritorio = new QMdiArea(this);
  setCentralWidget(Escritorio);
  CreeMenu();
  CreeBarras();
  plataforma::AbraPrincipal(this, Escritorio);
  plataforma::RegistreVentana(this);
}

void MNUREPOR::CreeMenu() {
  ConstructorMenu::Construya(
      *this, {mnurepor_cpp::kMenu,
              {{QStringLiteral("mnusis_contraseña"), [this] { AbraContrasena(); }},
               {QStringLiteral("mnusis_salir"), [this] { close(); }}},
              [this](const QString& nombre, std::uint8_t) {
                if (const AbridoresMenu::Abridor* abridor = AbridoresMenu::Busque(nombre)) (*abridor)(*Escritorio);
              },
              {{QStringLiteral("&Sistema"), QStringLiteral("mnusis")},
               {QStringLiteral("&Procesos"), QStringLiteral("mnuprocs")},
               {QStringLiteral("&Procesos/Reportos"), QStringLiteral("mnuReportos")},
               {QStringLiteral("&Consultas"), QStringLiteral("CONSULTAS")},
               {QStringLiteral("&Consultas/Recompras"), QStringLiteral("mnuRecompra")},
               {QStringLiteral("&Consultas/Recompras/Reportos en Cuenta"), QStringLiteral("mnuREPCTA")},
               {QStringLiteral("&Informes"), QStringLiteral("INFORMES")}}});
}

void MNUREPOR::CreeBarras() {
  TBar = addToolBar(QStringLiteral("TBar"));
  TBar->setObjectName(QStringLiteral("TBar"));
  QAction* salir = TBar->addAction(plataforma::ImagenTecla(QStringLiteral("salir")), QStringLiteral("Salir"));
  salir->setObjectName(QStringLiteral("Salir"));
  salir->setToolTip(QStringLiteral("Salir"));
  connect(salir, &QAction::triggered, this, [this] { close(); });
  StatusBar1 = new plataforma::BarraEstado(0, this);
  StatusBar1->setObjectName(QStringLiteral("StatusBar1"));
  setStatusBar(StatusBar1);
  for (const char* nombre : mnurepor_cpp::kPaneles) {
    StatusBar1->AgreguePanel(QString::fromUtf8(nombre), 90);
    for (QLabel* panel : StatusBar1->findChildren<QLabel*>(QString(), Qt::FindDirectChildrenOnly))
      if (!paneles_.contains(panel)) {
        panel->setObjectName(QString::fromUtf8(nombre));
        paneles_ << panel;
      }
  }
  // nothing writes the time panel: its design word is no time, so it is not shown
  paneles_[3]->hide();
}

QAction* MNUREPOR::Item(const QString& nombre) const { return findChild<QAction*>(nombre); }

QLabel* MNUREPOR::Panel(int numero) const { return paneles_.value(numero - 1); }

void MNUREPOR::closeEvent(QCloseEvent* evento) {
  evento->accept();
  ModUtil::TermineAplicacion();
}

void MNUREPOR::AbraContrasena() {
  SEPASSWO cambio(Programa::Sistema(), this);
  cambio.Ejecute();
}

void MNUREPOR::Cargue() {
  CETBAR::AplaneBarra(TBar);
  gTitulo = QStringLiteral("Sistema Administracion Tramonteles");
  gSiglaEmpresa = QStringLiteral("KTL");
  gNombreEmpresa = QStringLiteral("KASTELIA S.A.");
  gBaseDatosTrabajo = QStringLiteral("custodia");
  gLetraInforme = QStringLiteral("Courier New");
  gTamanoLetra = 7;
  gNegrita = gCursiva = gTachada = gSubrayada = false;
  setWindowTitle(windowTitle() + QLatin1Char(' ') + Programa::Version() + QLatin1Char(' ') +
                 mnurepor_cpp::kFechaCompilacion);
  ArranquePrograma::Ejecute(*this, {[this] {
                                      login32 forma(this);
                                      plataforma::MuestreModal(forma);
                                    },
                                    [this](int numero) { return Panel(numero); },
                                    false});
}
