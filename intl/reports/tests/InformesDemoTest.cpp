// The international custody report screens on the demo data of the embedded server: each is
// opened from its menu item as a broker held to its own depositant and as the direction, its
// output keys wait for their runs, and the settlement gate holds where it stands.
#include <gtest/gtest.h>

#include "testing/ImpresionQt.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QRadioButton>
#include <QComboBox>
#include <QGroupBox>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QFile>
#include <QSet>
#include <QTemporaryDir>
#include <QXmlStreamReader>
#include <memory>

#include "apps/vorta/PantallasVorta.h"
#include "foundation/CEREPORT.h"
#include "foundation/DigitoVerificador.h"
#include "foundation/Funciones_Varias.h"
#include "foundation/ModUtil_Sesion.h"
#include "intl/assignment/CIMAOPEPEN.h"
#include "intl/reports/CIINCARTER.h"
#include "intl/reports/CIINCUSISI.h"
#include "intl/reports/CIINMOVCUS.h"
#include "intl/reports/CIINOPEPEN.h"
#include "intl/reports/CIINPROVEN.h"
#include "intl/reports/CIINREFA.h"
#include "intl/reports/CIINSALD.h"
#include "intl/reports/CIINVENDIA.h"
#include "intl/reports/CIINVENPEN.h"
#include "intl/reports/CISALEMI.h"
#include "picklists/EtiquetaClic.h"
#include "platform/ui/BarraHerramientas.h"
#include "platform/ui/EventosFoco.h"
#include "shell/tests/EntornoDemo.h"
#include "testing/DocumentosGuionados.h"
#include "testing/ImpresoraGuionada.h"
#include "testing/LectorLibro.h"

namespace informes_demo_test_cpp {

// Runs the real screens against the demo server. A test logs in as one of its users, opens screens
// from their menu items, and reads what they leave on the viewer, the scripted printer or a file.
class InformesDemo : public pruebas::EntornoDemo {
 protected:
  void SetUp() override {
    EntornoDemo::SetUp();
    // The screens are registered after the base environment is up and before a test opens a menu
    // item.
    PantallasVorta::Registre();
  }
  // The output keys of a screen whose reports run are enabled; the others wait for their runs.
  static void SinSalidas(const MarcoInforme& p) {
    // The form's own name decides what is expected of its keys, so a screen whose reports start to
    // run has to be added to this list.
    const bool corre =
        QStringList{"CIINSALD", "CISALEMI", "CIINMOVCUS", "CIINCUSISI", "CIINVENDIA", "CIINPROVEN", "CIINOPEPEN",
                    "CIINREFA", "CIINVENPEN", "CIINCARTER"}
            .contains(p.NombreForma());
    // The exit key and two of the XML keys are left out of the comparison. Names are lowered first
    // because the screens spell the same key in different ways, such as Visualizar and visualizar.
    for (QAction* boton : p.Tbar2->actions())
      // A hidden key (the certificate's, for a broker) is disabled with it.
      if (boton->isVisible() && !QStringList{"salir", "xmlrecompras", "xmlaportes"}.contains(boton->objectName().toLower()))
        EXPECT_EQ(boton->isEnabled(), corre) << p.NombreForma().toStdString() << " " << boton->objectName().toStdString();
  }
  // The viewer's pages when it shows, as the user reads them.
  void LeaVisor() {
    // Has to be called before the key that opens the viewer, since it scripts the answer to that
    // dialog. It also empties the previous reading, so a report that does not appear cannot pass
    // on the lines of an earlier one.
    visor_.clear();
    modales_.Guione(QStringLiteral("CEREPORT"), [this](QDialog&) {
      const CEREPORT* visor = CEREPORT::Cargado();
      // The pages are cut into lines and put one after another. Without a loaded viewer the loop
      // does not start and the reading stays empty.
      for (int n = 0; visor && n < visor->CantidadPaginas(); ++n)
        visor_ += visor->TextoPagina(n).split(QStringLiteral("\r\n"));
      // The viewer is modal, so the script has to return a result for the key's run to go on.
      return static_cast<int>(QDialog::Accepted);
    });
  }
  // Searches line by line, so a text that spans two lines is not found. It is also false when no
  // viewer was shown; the checks that something is absent therefore go together with one that
  // something is present.
  bool EnVisor(const QString& texto) const {
    for (const QString& linea : visor_)
      if (linea.contains(texto)) return true;
    return false;
  }
  QStringList visor_;
  // File choosers answer as the test says; unanswered, they are cancelled.
  pruebas::DocumentosGuionados documentos_;
  // The depositant boxes held to ALDEB/ALDEB with their names, and nothing that could change them.
  static void Sujeto(QLineEdit* dep, QLineEdit* suc, QLineEdit* nombre, std::initializer_list<QWidget*> etiquetas,
                     const char* forma) {
    // The branch may be null for a screen that has no such box; the depositant and its name are
    // required.
    EXPECT_EQ(dep->text(), "ALDEB") << forma;
    if (suc) EXPECT_EQ(suc->text(), "ALDEB") << forma;
    EXPECT_FALSE(nombre->text().trimmed().isEmpty()) << forma;
    EXPECT_FALSE(dep->isEnabled()) << forma;
    if (suc) EXPECT_FALSE(suc->isEnabled()) << forma;
    for (QWidget* e : etiquetas) EXPECT_FALSE(e->isEnabled()) << forma;
  }
  // From this insertion on, the gate finds the settlement process running. Steps that need it open
  // have to come before the call.
  void BloqueeLiquidacion() {
    // the depository's settlement process marks itself running: written as the administrator
    servidor::Servidor::Abra(datos_->path().toStdString())
        ->SesionAdministrador("marbo")
        ->EjecuteLote("insert into marbo..CECONPRO (nem_pro, fec_par) values ('LIQUIDA', getdate())");
  }
};

// Opens the broker's report screens one after another and checks that they are held to ALDEB, then
// presses two keys to see that the restriction reaches the parameters of the run.
TEST_F(InformesDemo, ElCorredorVeSoloSuDepositante) {
  IngreseAlMenu(QStringLiteral("corredor"));
  auto* saldos = AbraDelMenu<CIINSALD>("mnuCIINSALD");
  ASSERT_NE(saldos, nullptr);
  Sujeto(saldos->txDepositante, saldos->txSucursal, saldos->txNom_dep, {saldos->etNem_dep, saldos->etNem_suc}, "CIINSALD");
  // Compared with the day of the embedded server, which need not be that of the computer running
  // the test.
  EXPECT_EQ(saldos->txFecha->text(), pruebas::DiaServidor().toString(QStringLiteral("dd/MM/yyyy")));
  SinSalidas(*saldos);
  auto* cartera = AbraDelMenu<CIINCARTER>("mnuCIINCUST");
  ASSERT_NE(cartera, nullptr);
  Sujeto(cartera->txDepositante, cartera->txSucursal, cartera->txNom_dep, {cartera->etNem_dep, cartera->etNem_suc},
         "CIINCARTER");
  // The certificate belongs to the direction, so the broker's toolbar hides its key.
  EXPECT_FALSE(cartera->Tbar2->Boton(QStringLiteral("certificacion"))->isVisible());
  auto* movimientos = AbraDelMenu<CIINMOVCUS>("mnuCIINMOCU");
  ASSERT_NE(movimientos, nullptr);
  Sujeto(movimientos->txDepositante, movimientos->txSucursal, movimientos->txNom_dep,
         {movimientos->etNem_dep, movimientos->etNem_suc}, "CIINMOVCUS");
  auto* isin = AbraDelMenu<CIINCUSISI>("mnuCIINCUIS");
  ASSERT_NE(isin, nullptr);
  Sujeto(isin->txDepositante, isin->txSucursal, isin->txNom_dep, {isin->etNem_dep, isin->etNem_suc}, "CIINCUSISI");
  auto* otra = AbraDelMenu<CIINCUSISI>("mnuCIINCUIS");
  EXPECT_NE(otra, isin);  // a window more on each click
  auto* pendientes = AbraDelMenu<CIINOPEPEN>("mnuCIINOPPE");
  ASSERT_NE(pendientes, nullptr);
  Sujeto(pendientes->txNem_dep, pendientes->txNem_suc, pendientes->txNom_dep,
         {pendientes->etNem_dep, pendientes->etNem_suc}, "CIINOPEPEN");
  EXPECT_EQ(pendientes->txDias->text(), "1");
  auto* ventas = AbraDelMenu<CIINVENPEN>("mnuCIINVENP");
  ASSERT_NE(ventas, nullptr);
  Sujeto(ventas->txpue_ven, ventas->txsuc_ven, ventas->txnom_pue_ven, {ventas->etpue_ven, ventas->etsuc_ven},
         "CIINVENPEN");
  auto* facturas = AbraDelMenu<CIINREFA>("mnuCIINREFA");
  ASSERT_NE(facturas, nullptr);
  // The invoices are kept by depositant, so this screen has no branch and null is passed in its
  // place.
  Sujeto(facturas->txDepositante, nullptr, facturas->txNombreDepositante, {facturas->etDepositante}, "CIINREFA");
  EXPECT_EQ(facturas->coPeriodos->count(), 2);
  EXPECT_EQ(facturas->coPeriodos->itemText(0), "[01/11/2026] a [30/11/2026]");
  for (MarcoInforme* p : std::initializer_list<MarcoInforme*>{saldos, cartera, movimientos, isin, pendientes, ventas, facturas})
    SinSalidas(*p);
  // The issue balances are not for brokers: their menu item exists but is disabled.
  EXPECT_FALSE(principal_->findChild<QAction*>(QStringLiteral("mnuCISALEMI"))->isEnabled());
  EXPECT_TRUE(mensajes_.Cajas().empty());

  // The keys gather what the runs will read, with the company's own depositant.
  saldos->ProceseBoton(QStringLiteral("visualizar"));
  EXPECT_EQ(saldos->UltimosParametros().destino, "PANTALLA");
  EXPECT_EQ(saldos->UltimosParametros().txDepositante, "ALDEB");
  EXPECT_TRUE(saldos->UltimosParametros().restringido);
  // The movements option and the Ascii key gather the first period of the list. Its first day,
  // 01/11/2026, is kept as a quoted SQL literal, '20261101'.
  facturas->optMovimiento->setChecked(true);
  facturas->ProceseBoton(QStringLiteral("Ascii"));
  EXPECT_EQ(facturas->UltimosParametros().fechaDesde, "'20261101'");
  EXPECT_EQ(facturas->UltimosParametros().txDepositante, "ALDEB");
}

// The direction may choose the depositant. Afterwards settlement is marked as running, and the
// screens show which of their keys wait for it.
TEST_F(InformesDemo, LaDireccionEscogeElDepositanteYLaLiquidacionDetieneLasTeclas) {
  IngreseAlMenu(QStringLiteral("director"));
  auto* movimientos = AbraDelMenu<CIINMOVCUS>("mnuCIINMOCU");
  ASSERT_NE(movimientos, nullptr);
  EXPECT_TRUE(movimientos->txDepositante->isEnabled() && movimientos->etNem_dep->isEnabled());
  // A branch that does not go with the depositant is set on purpose; leaving the depositant's box
  // has to replace it.
  movimientos->txSucursal->setText(QStringLiteral("NORTE"));
  movimientos->txDepositante->setText(QStringLiteral("ALDEB"));
  // Acts out the move of the focus from one box to the other, which triggers the box's check. True
  // means that the check let the focus go.
  EXPECT_TRUE(plataforma::SalgaHacia(movimientos->txDepositante, movimientos->txMoneda));
  EXPECT_EQ(movimientos->txSucursal->text(), "ALDEB");  // the depositant's lowest branch
  EXPECT_FALSE(movimientos->txNom_dep->text().isEmpty());

  auto* saldos = AbraDelMenu<CIINSALD>("mnuCIINSALD");
  auto* emision = AbraDelMenu<CISALEMI>("mnuCISALEMI");
  ASSERT_TRUE(saldos && emision);
  EXPECT_TRUE(emision->txEmisor->isEnabled() && emision->txEmisor->text().isEmpty());
  // The destination is gathered before the file is asked for, so it reads ARCHIVO although the run
  // ends in a cancellation.
  saldos->ProceseBoton(QStringLiteral("ascii"));
  EXPECT_EQ(saldos->UltimosParametros().destino, "ARCHIVO");
  // The file's chooser, cancelled here, ends the run.
  ASSERT_EQ(mensajes_.Cajas().size(), 1u);
  EXPECT_EQ(mensajes_.Cajas()[0].texto, "La impresión fue cancelada");

  // Placed after the file key, which needed the gate open.
  BloqueeLiquidacion();
  saldos->ProceseBoton(QStringLiteral("imprimir"));
  // Another destination here would mean that the print key had gathered its parameters in spite of
  // the gate.
  EXPECT_EQ(saldos->UltimosParametros().destino, "ARCHIVO");  // nothing gathered
  ASSERT_EQ(mensajes_.Cajas().size(), 2u);
  EXPECT_EQ(mensajes_.Cajas()[1].texto, "Se está ejecutando el bloqueo de valores o la liquidación. Por favor espere.");
  // Closed windows are deleted through posted events, and no event loop runs here to deliver them.
  // Two rounds are made so that a deletion posted during the first is carried out as well.
  const auto cierre = [] {
    for (int i = 0; i < 2; ++i) QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  };
  // The number of windows before the exit keys: it must stay the same for the issue balances and
  // drop by one for the custody balances.
  const int ventanas = static_cast<int>(principal_->Escritorio->subWindowList().size());
  emision->ProceseBoton(QStringLiteral("salir"));
  cierre();
  EXPECT_EQ(principal_->Escritorio->subWindowList().size(), ventanas);  // the exit key waits too
  EXPECT_EQ(mensajes_.Cajas().size(), 3u);
  saldos->ProceseBoton(QStringLiteral("salir"));  // this one closes at any time
  cierre();
  EXPECT_EQ(principal_->Escritorio->subWindowList().size(), ventanas - 1);
}

// The pending operations screen creates the report through a function that it holds, passing its
// SQL condition and the words that describe it.
TEST_F(InformesDemo, LaPantallaDeVentasPendientesAbreElInformeConSuBusqueda) {
  IngreseAlMenu(QStringLiteral("director"));
  // Asserted first because the next step calls it, which cannot be done while it is empty.
  ASSERT_TRUE(CIMAOPEPEN::InformePendientes);
  // The window is created outside the desktop, so the test owns it and the pointer deletes it at
  // the end.
  std::unique_ptr<QWidget> ventana(
      CIMAOPEPEN::InformePendientes(QStringLiteral("v.nem_emi = 'FENIX'"), QStringLiteral("Emisor = FENIX")));
  auto* informe = dynamic_cast<CIINOPEPEN*>(ventana.get());
  ASSERT_NE(informe, nullptr);
  // The condition arrives untouched, and the report's own filters are locked so that they cannot
  // contradict it.
  EXPECT_EQ(informe->pCriterio, "v.nem_emi = 'FENIX'");
  EXPECT_FALSE(informe->txNem_dep->isEnabled() || informe->txDias->isEnabled());
  informe->ProceseBoton(QStringLiteral("Imprimir"));
  EXPECT_EQ(informe->UltimosParametros().pDescripcion, "Emisor = FENIX");
  // No sale of that issuer: the run says so and prints nothing.
  ASSERT_EQ(mensajes_.Cajas().size(), 1u);
  EXPECT_EQ(mensajes_.Cajas()[0].texto, "No hay datos para el informe solicitado");
}

// The direction views and files the pending operations of the next two days, the late one
// included; the broker's are those it sold or bought as ALDEB; the operations screen's key opens
// the report of its search beside it.
TEST_F(InformesDemo, LasOperacionesPendientes) {
  IngreseAlMenu(QStringLiteral("director"));
  auto* p = AbraDelMenu<CIINOPEPEN>("mnuCIINOPPE");
  ASSERT_NE(p, nullptr);
  // The screen opens with one day; two widen the range of pending operations.
  p->txDias->setText(QStringLiteral("2"));
  LeaVisor();
  p->ProceseBoton(QStringLiteral("Visualizar"));
  EXPECT_TRUE(mensajes_.Cajas().empty());
  for (const char* visto : {"MONEDA: COLONES", "MONEDA: DOLARES", "MONEDA: EUROS", "TOTAL DOLARES ",
                            "NÚMERO DE DÍAS ABARCADOS EN EL INFORME: 2", "Notas: "})
    EXPECT_TRUE(EnVisor(QString::fromUtf8(visto))) << visto;
  EXPECT_TRUE(EnVisor(QStringLiteral("000260000208 ")));
  EXPECT_TRUE(EnVisor(QStringLiteral("DEPAL DEPAL ALDEB ALDEB      12")));  // twelve days late
  // A settled operation must not appear among the pending ones.
  EXPECT_FALSE(EnVisor(QStringLiteral("000260000052")));                    // settled

  QTemporaryDir carpeta;
  // Logs in as the given user, runs the file for two days and returns its lines. The file takes
  // the user's name, so the second run does not overwrite the first.
  const auto lineas = [&](const char* usuario) {
    IngreseAlMenu(QString::fromLatin1(usuario));
    auto* f = AbraDelMenu<CIINOPEPEN>("mnuCIINOPPE");
    f->txDias->setText(QStringLiteral("2"));
    const QString ruta = carpeta.filePath(QString::fromLatin1(usuario) + QStringLiteral(".TXT"));
    documentos_.Elija(ruta);
    f->ProceseBoton(QStringLiteral("Ascii"));
    QFile archivo(ruta);
    EXPECT_TRUE(archivo.open(QIODevice::ReadOnly));
    // Dropping the empty pieces removes the one after the last line end, so the number of pieces
    // is the number of lines.
    return QString::fromLatin1(archivo.readAll()).split(QStringLiteral("\r\n"), Qt::SkipEmptyParts);
  };
  const QStringList todas = lineas("director");
  // This file has no heading line, so the message's count equals the number of lines.
  EXPECT_EQ(mensajes_.Cajas().back().texto, QString::number(todas.size()) + QStringLiteral(" registros transferidos"));
  const QStringList propias = lineas("corredor");
  EXPECT_GT(todas.size(), propias.size());
  ASSERT_FALSE(propias.isEmpty());
  // The broker must be one of the two parties: ALDEB stands in columns 10 and 11 on one side, or
  // in 12 and 13 on the other, counting from zero.
  for (const QString& l : propias) {
    const QStringList c = l.split(QLatin1Char(','));
    // Asserted before the columns are read, because a shorter line would put the positions below
    // out of range.
    ASSERT_EQ(c.size(), 15) << l.toStdString();
    EXPECT_TRUE((c[10].trimmed() == "ALDEB" && c[11].trimmed() == "ALDEB") ||
                (c[12].trimmed() == "ALDEB" && c[13].trimmed() == "ALDEB"))
        << l.toStdString();
  }

  // The session is still the broker's here, since that was the last user to log in.
  auto* operaciones = AbraDelMenu<CIMAOPEPEN>("mnuCIMAOPPE");
  ASSERT_NE(operaciones, nullptr);
  // The search key is pressed twice: first to open the search, then, with the issuer typed, to run
  // it. The print key takes the resulting condition to the report.
  operaciones->BarraMenu->Boton("buscar")->trigger();
  operaciones->txNem_emi->setText(QStringLiteral("TESUS"));
  operaciones->BarraMenu->Boton("buscar")->trigger();
  operaciones->BarraMenu->Boton("imprimir")->trigger();
  // The desktop lists its windows in order of creation, so the last one is the report just opened.
  auto* informe = dynamic_cast<CIINOPEPEN*>(principal_->Escritorio->subWindowList().back()->widget());
  ASSERT_NE(informe, nullptr);
  // The issuer typed as TESUS comes into the condition in lower case.
  EXPECT_TRUE(informe->pCriterio.contains(QStringLiteral("'tesus'")));
  LeaVisor();
  informe->ProceseBoton(QStringLiteral("Visualizar"));
  EXPECT_TRUE(EnVisor(QStringLiteral("Este reporte está delimitado por el siguiente criterio: ")));
  EXPECT_TRUE(EnVisor(QStringLiteral("tbill,TESUS")));
  // An instrument of another issuer must be left out, which shows that the condition reached the
  // query.
  EXPECT_FALSE(EnVisor(QStringLiteral("TP,MHAC")));
}

// The direction views November's invoices with their blocks and files the movements and prior
// deliveries billed to a depositant; the broker's invoices are its own.
TEST_F(InformesDemo, ElDetalleDeFacturacion) {
  // Reads the November invoices on the viewer first and then presses the file key twice, with a
  // different option marked for each kind of detail.
  IngreseAlMenu(QStringLiteral("director"));
  auto* f = AbraDelMenu<CIINREFA>("mnuCIINREFA");
  ASSERT_NE(f, nullptr);
  LeaVisor();
  f->ProceseBoton(QStringLiteral("Visualizar"));
  EXPECT_TRUE(mensajes_.Cajas().empty());
  for (const char* visto : {"| Depositante: [ALDEB] ALDEBARAN VALORES PUESTO DE BOLSA S.A.", "| Depositante: [BOREA]",
                            "| Monto a cobrar: 247.50 (USD)", "Número de nota de débito en hoja de liquidación: ND-000124 |",
                            "SUBTOTAL:             125.00", "CARGO POR MENSAJERIA                      12.50",
                            "CREDITO POR COBRO DUPLICADO                0.00               5.00"})
    EXPECT_TRUE(EnVisor(QString::fromUtf8(visto))) << visto;

  QTemporaryDir carpeta;
  // The option has to be marked before the key, because it decides which detail is written. The
  // same window serves both files, so the depositant set below holds for the two.
  const auto archivo = [&](QRadioButton* opcion, const QString& nombre) {
    opcion->setChecked(true);
    const QString ruta = carpeta.filePath(nombre);
    documentos_.Elija(ruta);
    f->ProceseBoton(QStringLiteral("Ascii"));
    QFile leido(ruta);
    EXPECT_TRUE(leido.open(QIODevice::ReadOnly)) << nombre.toStdString();
    return QString::fromLatin1(leido.readAll()).split(QStringLiteral("\r\n"), Qt::SkipEmptyParts);
  };
  f->txDepositante->setText(QStringLiteral("ALDEB"));
  // The dates are counted back from the server's day, 39 and 32 days, because the demo data moves
  // with it. The first movement has no coupon, which leaves two commas together before its origin.
  EXPECT_EQ(archivo(f->optMovimiento, QStringLiteral("mov.txt")),
            (QStringList{"Operacion,Fecha,Tipo Mov,Dep,Emisor,Instr,Serie,Monto,Cuenta,Titulo,Cupon,Origen",
                         "202611000101," + pruebas::DiaServidor().addDays(-39).toString(QStringLiteral("dd/MM/yyyy")) +
                             ",ENT,ALDEB,TESUS,tbill,T270318,10000.00,000112,T00000001,,INT",
                         "202611000102," + pruebas::DiaServidor().addDays(-32).toString(QStringLiteral("dd/MM/yyyy")) +
                             ",RET,ALDEB,BMUND,bono$,IBRD290710,5000.00,000240,T00000002,03,INT"}));
  // A heading and two deliveries make three lines, while the message counts the two records.
  EXPECT_EQ(archivo(f->optPrevias, QStringLiteral("previas.txt")).size(), 3);
  EXPECT_EQ(mensajes_.Cajas().back().texto, "2 registros transferidos exitosamente");

  IngreseAlMenu(QStringLiteral("corredor"));
  auto* propia = AbraDelMenu<CIINREFA>("mnuCIINREFA");
  // A new window under the broker's session. ALDEB's invoices must show and BOREA's must not,
  // although the direction saw both in the same data.
  ASSERT_NE(propia, nullptr);
  LeaVisor();
  propia->ProceseBoton(QStringLiteral("Visualizar"));
  EXPECT_TRUE(EnVisor(QStringLiteral("| Depositante: [ALDEB]")));
  EXPECT_FALSE(EnVisor(QStringLiteral("[BOREA]")));
}

// The direction writes the sales still to assign by today as a page, grouped by seller and
// settlement currency, and as a workbook it opens; the broker's are its own sales.
TEST_F(InformesDemo, LasVentasPendientesDeAsignar) {
  IngreseAlMenu(QStringLiteral("director"));
  auto* p = AbraDelMenu<CIINVENPEN>("mnuCIINVENP");
  ASSERT_NE(p, nullptr);
  QTemporaryDir carpeta;
  // The capitals in the extension are deliberate: the page is then looked for as VENTAS.html, the
  // name with which the run writes it.
  p->txNombreArchivo->setText(carpeta.filePath(QStringLiteral("VENTAS.HTML")));
  p->veAbrir->setChecked(false);
  p->ProceseBoton(QStringLiteral("html"));
  EXPECT_TRUE(mensajes_.Cajas().empty());
  QFile pagina(carpeta.filePath(QStringLiteral("VENTAS.html")));
  ASSERT_TRUE(pagina.open(QIODevice::ReadOnly));
  const QStringList lineas = QString::fromLatin1(pagina.readAll()).split(QStringLiteral("\r\n"));
  const QString hoy = pruebas::DiaServidor().toString(QStringLiteral("dd/MM/yyyy"));
  EXPECT_TRUE(lineas.contains(
      QStringLiteral("<p align='center'><font color='#0000FF'><strong><big>Fecha de corte: ") + hoy));
  QStringList grupos;
  // Rebuilds the groups from the page. Counting from the line that opens a group table, the
  // seller's cell is three lines below and the currency's seven; the loop's limit keeps both
  // inside the list. A cell such as <td align='center'>DOLARES</td> is cut after its first > and
  // before the next <, leaving DOLARES.
  for (qsizetype i = 0; i + 7 < lineas.size(); ++i)
    if (lineas[i].contains(QStringLiteral("<table border='1' width='56%'>")))
      grupos << lineas[i + 3].section(QLatin1Char('>'), 1).section(QLatin1Char('<'), 0, 0) + QLatin1Char('/') +
                    lineas[i + 7].section(QLatin1Char('>'), 1).section(QLatin1Char('<'), 0, 0);
  EXPECT_EQ(grupos, (QStringList{"ALDEB/DOLARES", "BOREA/COLONES", "DEPAL/COLONES", "DEPAL/DOLARES"}));
  // The other three groups have one sale apiece, and a group gets its totals from two on.
  EXPECT_EQ(lineas.count(QStringLiteral("    <td >Total operaciones</td>")), 1);  // ALDEB's three
  EXPECT_TRUE(lineas.contains(QStringLiteral("    <td ><p align='right'>3</td>")));
  // The sale is for tomorrow, beyond today's cut date.
  EXPECT_FALSE(lineas.contains(QStringLiteral("    <td width='11%' align='center'>000260000013</td>")));  // tomorrow

  // Writes the workbook as the given user and returns the sellers of its rows. The name is given
  // with .html, and the workbook key has to change it to .xlsx.
  const auto libro = [&](const char* usuario) {
    IngreseAlMenu(QString::fromLatin1(usuario));
    auto* f = AbraDelMenu<CIINVENPEN>("mnuCIINVENP");
    f->txNombreArchivo->setText(carpeta.filePath(QString::fromLatin1(usuario) + QStringLiteral(".html")));
    f->ProceseBoton(QStringLiteral("excel"));
    const QString ruta = carpeta.filePath(QString::fromLatin1(usuario) + QStringLiteral(".xlsx"));
    EXPECT_EQ(documentos_.Abiertos().back(), ruta);
    pruebas::LectorLibro leido;
    EXPECT_TRUE(leido.Abra(ruta));
    QStringList vendedores;
    // The data starts in row 5, under the headings, and ends at the first row without a sale
    // number.
    for (int fila = 5; !leido.Celda(QStringLiteral("D%1").arg(fila)).texto.isEmpty(); ++fila)
      vendedores << leido.Celda(QStringLiteral("A%1").arg(fila)).texto;
    EXPECT_EQ(leido.Celda(QStringLiteral("B1")).texto, hoy);
    return vendedores;
  };
  // The same six sales as on the page: three of ALDEB and one in each of the other three groups.
  EXPECT_EQ(libro("director").size(), 6);
  const QStringList propias = libro("corredor");
  EXPECT_FALSE(propias.isEmpty());
  // If the count equals the size, no row belongs to another seller; the check before it rules out
  // an empty list passing.
  EXPECT_EQ(propias.count(QStringLiteral("ALDEB")), propias.size());
  EXPECT_TRUE(mensajes_.Cajas().empty());
}

// The direction views its portfolio with the titles of each operation, files it and writes the
// certificate workbook; the broker views and files its own operations only.
TEST_F(InformesDemo, LaCustodiaEstandarizada) {
  IngreseAlMenu(QStringLiteral("director"));
  auto* p = AbraDelMenu<CIINCARTER>("mnuCIINCUST");
  ASSERT_NE(p, nullptr);
  LeaVisor();
  p->ProceseBoton(QStringLiteral("visualizar"));
  // The text after the check is evaluated only when it fails, so front() is not called on an empty
  // list.
  EXPECT_TRUE(mensajes_.Cajas().empty()) << mensajes_.Cajas().front().texto.toStdString();
  for (const char* visto : {"DEPOSITANTE: ALDEBARAN VALORES PUESTO DE BOLSA S.A. [ALDEB]", "[BOREA]",
                            "* OPERACIONES EN TRAMONTEL DE RECOMPRA COMPRADOR A PLAZO *",
                            "* OPERACIONES ANOTADAS O PIGNORADAS *", "TOTALES EUROS ",
                            "      [3 TÍTULOS, DEL 2001 AL 2003 POR 30,000.00. TIPO DE CAMBIO: 1.0850]",
                            "      [TÍTULO NÚMERO 2010]", " Notas "})
    EXPECT_TRUE(EnVisor(QString::fromUtf8(visto))) << visto;
  // The viewer shows the operation as 4512, aligned to the right; the workbook below keeps the
  // same operation with its leading zeros.
  EXPECT_TRUE(EnVisor(QStringLiteral("             4512 DEGERM017770 bund          1 001471 ")));
  EXPECT_FALSE(EnVisor(QStringLiteral("[TÍTULO NÚMERO ]")));  // an operation without titles has no title line

  QTemporaryDir carpeta;
  // Takes the screen as a parameter because it serves the direction's window here and the broker's
  // later on.
  const auto archivo = [&](CIINCARTER& f, const char* nombre) {
    const QString ruta = carpeta.filePath(QString::fromLatin1(nombre));
    documentos_.Elija(ruta);
    f.ProceseBoton(QStringLiteral("ascii"));
    QFile leido(ruta);
    EXPECT_TRUE(leido.open(QIODevice::ReadOnly)) << nombre;
    return QString::fromUtf8(leido.readAll()).split(QStringLiteral("\r\n"), Qt::SkipEmptyParts);
  };
  const QStringList todas = archivo(*p, "KTLMEN.TXT");
  EXPECT_EQ(mensajes_.Cajas().back().texto,
            QString::number(todas.size()) + QStringLiteral(" registros transferidos exitosamente"));
  QSet<QString> depositantes;
  for (const QString& l : todas) {
    const QStringList c = l.split(QLatin1Char(','));
    // Asserted before columns 16 and 20 are read, since a shorter line would put them out of
    // range.
    ASSERT_EQ(c.size(), 22) << l.toStdString();
    EXPECT_EQ(c[20], "007");
    depositantes.insert(c[16]);
  }
  // With two depositants in the file, the direction's run is shown not to be held to one.
  EXPECT_TRUE(depositantes.contains(QStringLiteral("BOREA")) && depositantes.contains(QStringLiteral("ALDEB")));

  // The workbook is read back from its path, so it need not be opened. The client narrows the
  // certificate to one account, which is then checked in column D of its rows.
  p->veAbrir->setChecked(false);
  p->txNombreArchivo->setText(carpeta.filePath(QStringLiteral("CERTIFICA.xlsx")));
  p->txDepositante->setText(QStringLiteral("ALDEB"));
  p->txCliente->setText(QStringLiteral("001471"));
  // The file key has already left its message, so the certificate is checked by the number of
  // boxes not growing.
  const auto cajas = mensajes_.Cajas().size();
  p->ProceseBoton(QStringLiteral("certificacion"));
  EXPECT_EQ(mensajes_.Cajas().size(), cajas);
  pruebas::LectorLibro libro;
  ASSERT_TRUE(libro.Abra(carpeta.filePath(QStringLiteral("CERTIFICA.xlsx"))));
  EXPECT_EQ(libro.Celda(QStringLiteral("A1")).texto, "Depositante");
  QStringList operaciones;
  // Row 1 has the headings; the data goes from row 2 to the first row without a depositant.
  for (int fila = 2; !libro.Celda(QStringLiteral("A%1").arg(fila)).texto.isEmpty(); ++fila) {
    EXPECT_EQ(libro.Celda(QStringLiteral("D%1").arg(fila)).texto, "001471");
    EXPECT_EQ(libro.Celda(QStringLiteral("J%1").arg(fila)).tipo, pruebas::CeldaLeida::Numero);
    for (const char* fecha : {"G%1", "I%1"})  // a date or nothing
      EXPECT_NE(libro.Celda(QString::fromLatin1(fecha).arg(fila)).tipo, pruebas::CeldaLeida::Texto) << fila;
    operaciones << libro.Celda(QStringLiteral("H%1").arg(fila)).texto;
  }
  // Kept as text with its twelve digits, which a number cell would reduce to 4512.
  EXPECT_TRUE(operaciones.contains(QStringLiteral("000000004512")));
  // A real date in the first row; the check in the loop would also accept empty cells.
  EXPECT_EQ(libro.Celda(QStringLiteral("G2")).tipo, pruebas::CeldaLeida::Fecha);

  IngreseAlMenu(QStringLiteral("corredor"));
  auto* propia = AbraDelMenu<CIINCARTER>("mnuCIINCUST");
  ASSERT_NE(propia, nullptr);
  LeaVisor();
  propia->ProceseBoton(QStringLiteral("visualizar"));
  EXPECT_TRUE(EnVisor(QStringLiteral("[ALDEB]")));
  EXPECT_TRUE(EnVisor(QStringLiteral("      [TÍTULO NÚMERO 2010]")));
  EXPECT_FALSE(EnVisor(QStringLiteral("[TÍTULO NÚMERO ]")));
  EXPECT_FALSE(EnVisor(QStringLiteral("[BOREA]")));
  const QStringList propias = archivo(*propia, "ALDEBMEN.TXT");
  ASSERT_FALSE(propias.isEmpty());
  // The broker's file has to be smaller than the direction's, and the loop below looks for ALDEB
  // in the depositant's column of its lines.
  EXPECT_LT(propias.size(), todas.size());
  for (const QString& l : propias) EXPECT_EQ(l.split(QLatin1Char(',')).value(16), "ALDEB") << l.toStdString();
}

// Changing the origin turns boxes on and off. The broker prints the local maturities and stays
// held to ALDEB; the direction then chooses the international repurchases.
TEST_F(InformesDemo, LosVencimientosDiariosPorOrigen) {
  IngreseAlMenu(QStringLiteral("corredor"));
  auto* vencimientos = AbraDelMenu<CIINVENDIA>("mnuCIINVEDI");
  ASSERT_NE(vencimientos, nullptr);
  Sujeto(vencimientos->txDepositante, vencimientos->txSucursal, vencimientos->txNom_dep,
         {vencimientos->etNem_dep, vencimientos->etNem_suc}, "CIINVENDIA");
  SinSalidas(*vencimientos);
  // The date of the last generation is the day before the server's.
  EXPECT_EQ(vencimientos->FechaUltimaGeneracion,
            pruebas::DiaServidor().addDays(-1).toString(QStringLiteral("dd/MM/yyyy")));
  // Visibility is asked relative to the form, so the answer is about the frame itself and does not
  // depend on the window being on screen.
  vencimientos->optVencLoc->click();
  EXPECT_FALSE(vencimientos->txDesde->isEnabled() || vencimientos->FrameAgrupado->isVisibleTo(vencimientos));
  EXPECT_EQ(vencimientos->txDepositante->text(), "ALDEB");
  // The scripted printer and the accepted printer dialog have to be ready before the key, because
  // the run asks for them while it prints.
  pruebas::ImpresoraGuionada impresora;
  modales_.Guione(QStringLiteral("DialogoImpresora"), [](QDialog&) { return static_cast<int>(QDialog::Accepted); });
  vencimientos->ProceseBoton(QStringLiteral("Imprimir"));
  EXPECT_EQ(vencimientos->UltimosParametros().origen, CIINVENDIA_Parametros::Origen::VencimientoLocal);
  EXPECT_EQ(vencimientos->UltimosParametros().txSucursal, "ALDEB");
  EXPECT_TRUE(mensajes_.Cajas().empty());
  // The broker's own maturities only.
  const QString impreso = impresora.lineas.join(QLatin1Char('\n'));
  EXPECT_TRUE(impreso.contains(QStringLiteral("DEPOSITANTE: ALDEB - ALDEB")));
  EXPECT_FALSE(impreso.contains(QStringLiteral("NORTE")) || impreso.contains(QStringLiteral("DEPAL")) ||
               impreso.contains(QStringLiteral("BOREA")));
  // The document was closed, so the run reached its end and did not stop halfway.
  EXPECT_TRUE(impresora.terminado);

  IngreseAlMenu(QStringLiteral("director"));
  vencimientos = AbraDelMenu<CIINVENDIA>("mnuCIINVEDI");
  ASSERT_NE(vencimientos, nullptr);
  EXPECT_TRUE(vencimientos->txDepositante->isEnabled() && vencimientos->txDepositante->text().isEmpty());
  // The international repurchases use the custodian and the series, and leave the ISIN and the
  // operation without use.
  vencimientos->optRecInt->click();
  EXPECT_TRUE(vencimientos->txCustodio->isEnabled() && vencimientos->etSerie->isEnabled());
  EXPECT_FALSE(vencimientos->txIsin->isEnabled() || vencimientos->txOperacion->isEnabled());
  vencimientos->ProceseBoton(QStringLiteral("Visualizar"));
  EXPECT_EQ(vencimientos->UltimosParametros().origen, CIINVENDIA_Parametros::Origen::RecompraInternacional);
  EXPECT_FALSE(vencimientos->UltimosParametros().UsuarioRestringido);
  EXPECT_TRUE(mensajes_.Cajas().empty());
}

// The direction sees every origin's maturities of the day on the viewer; the broker's
// international ones are its own; each origin writes its text file.
TEST_F(InformesDemo, LosVencimientosDiariosDeCadaOrigen) {
  const QString manana = pruebas::DiaServidor().addDays(1).toString(QStringLiteral("dd/MM/yyyy"));
  IngreseAlMenu(QStringLiteral("director"));
  auto* v = AbraDelMenu<CIINVENDIA>("mnuCIINVEDI");
  ASSERT_NE(v, nullptr);
  // The option is kept as a pointer to member, so the table names the button of an origin without
  // being tied to one window. The texts are a sample of what its report has to show.
  const struct {
    QRadioButton* CIINVENDIA::*origen;
    std::vector<const char*> vistos;
  } casos[] = {
      {&CIINVENDIA::optVencInt,
       {"ALDEBARAN VALORES PUESTO DE BOLSA S.A. [ALDEB]", "BOREALIS CORREDORES DE BOLSA S.A. [BOREA]",
        "MONEDA: [03] EUROS", "SUBTOTAL FECHA ", "202600000042", "2,137.50", "CUPON SEMESTRAL DEL BONO DEL"}},
      {&CIINVENDIA::optVencLoc,
       {"LUGAR DE CUSTODIA: CVKTL - CUSTODIA CENTRAL", "CUENTA : 000112", "ENTREGAR", "Sucur: NORTE", "Depos: DEPAL",
        "MONEDA: 02 - DOLARES", "F I N    P A R A    E L    L U G A R    D E    C U S T O D I A:     CVEXT"}},
      {&CIINVENDIA::OptVencLocIsin,
       {"SUBTOTAL CUENTA-ISIN: 000112-KTMHAC010373", "SUBTOTAL CUENTA-ISIN: 000240-KTMHAC010373",
        "TOTAL ISIN: KTMHAC010373", "TOTAL ISIN: KTMHAC011850"}},
      {&CIINVENDIA::optRecInt, {"202600000056", "202600000063", "RECOMPRA AL VENCIMIENTO"}},
      {&CIINVENDIA::optRecLoc, {"CUENTA : 000505", "9,200.00", "F I N"}},
  };
  for (const auto& k : casos) {
    (v->*k.origen)->click();
    // The international maturities are asked for up to tomorrow; for the other origins this loop
    // leaves the date as the screen has it.
    if (k.origen == &CIINVENDIA::optVencInt) v->txHasta->setText(manana);
    LeaVisor();
    v->ProceseBoton(QStringLiteral("Visualizar"));
    for (const char* visto : k.vistos) EXPECT_TRUE(EnVisor(QString::fromUtf8(visto))) << visto;
    EXPECT_TRUE(mensajes_.Cajas().empty()) << mensajes_.Cajas().front().texto.toStdString();
  }

  QTemporaryDir carpeta;
  int n = 0;
  for (const auto& k : casos) {
    (v->*k.origen)->click();
    // The number gives every origin its own file, so one that wrote nothing cannot pass with the
    // file of the one before.
    const QString ruta = carpeta.filePath(QString::number(++n) + QStringLiteral(".TXT"));
    documentos_.Elija(ruta);
    v->ProceseBoton(QStringLiteral("Ascii"));
    QFile archivo(ruta);
    EXPECT_TRUE(archivo.open(QIODevice::ReadOnly) && archivo.size() > 0) << n;
  }
  // Five origins, five messages: the viewer runs before them added none.
  ASSERT_EQ(mensajes_.Cajas().size(), 5u);
  EXPECT_TRUE(mensajes_.Cajas()[0].texto.endsWith(QStringLiteral(" registros transferidos exitosamente")));

  // The broker: its own international maturities, never another depositant's.
  IngreseAlMenu(QStringLiteral("corredor"));
  v = AbraDelMenu<CIINVENDIA>("mnuCIINVEDI");
  ASSERT_NE(v, nullptr);
  // No origin is clicked in this new window, so the report is that of the option with which the
  // screen opens, the international maturities.
  LeaVisor();
  v->ProceseBoton(QStringLiteral("Visualizar"));
  EXPECT_TRUE(EnVisor(QStringLiteral("202600000035")));
  EXPECT_FALSE(EnVisor(QStringLiteral("BOREA")) || EnVisor(QStringLiteral("202600000042")));
}

// The broker may ask for the local maturities but not the weekly ones, which are left to the
// direction. The second half checks how the custody box validates what is typed.
TEST_F(InformesDemo, LaProyeccionDeVencimientos) {
  IngreseAlMenu(QStringLiteral("corredor"));
  auto* proyeccion = AbraDelMenu<CIINPROVEN>("mnuCIINPRVE");
  ASSERT_NE(proyeccion, nullptr);
  Sujeto(proyeccion->txDepositante, proyeccion->txSucursal, proyeccion->txNombreDep,
         {proyeccion->etDepositante, proyeccion->etSucursal}, "CIINPROVEN");
  SinSalidas(*proyeccion);
  EXPECT_TRUE(proyeccion->optVencLoc->isEnabled());
  EXPECT_FALSE(proyeccion->OptVencLocSem->isEnabled());
  EXPECT_FALSE(proyeccion->txDesde->text().isEmpty());
  // Parametros gathers what the screen holds at this moment, without a key being pressed.
  EXPECT_TRUE(proyeccion->Parametros().UsuarioRestringido);
  EXPECT_EQ(proyeccion->Parametros().txDepositante, "ALDEB");
  EXPECT_TRUE(mensajes_.Cajas().empty());

  IngreseAlMenu(QStringLiteral("director"));
  proyeccion = AbraDelMenu<CIINPROVEN>("mnuCIINPRVE");
  ASSERT_NE(proyeccion, nullptr);
  proyeccion->OptVencLocSem->click();
  // In both cases the box is emptied and the focus is still let go, so the user is told once for
  // each value and is not trapped in the box.
  for (const char* custodia : {"antig", "nadie"}) {
    proyeccion->Custodia->setText(QString::fromLatin1(custodia));
    EXPECT_TRUE(plataforma::SalgaHacia(proyeccion->Custodia, proyeccion->txEmisor));
    EXPECT_TRUE(proyeccion->Custodia->text().isEmpty()) << custodia;  // inactive or unknown
  }
  ASSERT_EQ(mensajes_.Cajas().size(), 2u);
  EXPECT_EQ(mensajes_.Cajas()[0].texto, " Custodia no Existe !");
  // Typed in lower case; the box's check turns it into QVD and fills in the subcustody.
  proyeccion->Custodia->setText(QStringLiteral("qvd"));
  EXPECT_TRUE(plataforma::SalgaHacia(proyeccion->Custodia, proyeccion->txEmisor));
  EXPECT_EQ(proyeccion->Subcustodia->text().trimmed(), "QVD");
  EXPECT_EQ(proyeccion->Parametros().origen, CIINPROVEN_Parametros::Origen::SemanalLocal);
  EXPECT_EQ(proyeccion->Parametros().Custodia, "QVD");
}

// The issuer's user opens the screen already held to FENIX, with its name read from the data and
// the issuer and ISIN helps disabled.
TEST_F(InformesDemo, ElEmisorVeSoloSusEmisiones) {
  IngreseAlMenu(QStringLiteral("emisor"));
  auto* emision = AbraDelMenu<CISALEMI>("mnuCISALEMI");
  ASSERT_NE(emision, nullptr);
  EXPECT_EQ(emision->txEmisor->text(), "FENIX");
  EXPECT_FALSE(emision->txNombreEmisor->text().isEmpty());
  EXPECT_FALSE(emision->txEmisor->isEnabled() || emision->etEmisor->isEnabled() || emision->etIsin->isEnabled());
  SinSalidas(*emision);
  EXPECT_TRUE(mensajes_.Cajas().empty());
}

// The direction runs the four reports that have their runs to the viewer on the demo data; the
// balance file's accounts are the registry's.
TEST_F(InformesDemo, LosInformesSeVenYElArchivoDeSaldosDaLasCuentasDelRegistro) {
  IngreseAlMenu(QStringLiteral("director"));
  // Repeated before each report, because a script answers one viewer and the lines already read
  // must not satisfy the next checks.
  LeaVisor();
  auto* saldos = AbraDelMenu<CIINSALD>("mnuCIINSALD");
  ASSERT_NE(saldos, nullptr);
  saldos->txDepositante->setText(QStringLiteral("BOREA"));
  saldos->ProceseBoton(QStringLiteral("visualizar"));
  EXPECT_TRUE(EnVisor(QStringLiteral("DEPOSITANTE: BOREALIS CORREDORES DE BOLSA S.A. [BOREA]")));
  EXPECT_TRUE(EnVisor(QStringLiteral("CLIENTE: ")) == false) << "no client breaks unless asked";
  EXPECT_TRUE(EnVisor(QStringLiteral("* OPERACIONES BLOQUEADAS *")));
  EXPECT_TRUE(EnVisor(QStringLiteral("TOTALES DOLARES")));

  LeaVisor();
  auto* emision = AbraDelMenu<CISALEMI>("mnuCISALEMI");
  ASSERT_NE(emision, nullptr);
  emision->txEmisor->setText(QStringLiteral("FENIX"));
  emision->ProceseBoton(QStringLiteral("visualizar"));
  EXPECT_TRUE(EnVisor(QStringLiteral("MONEDA: COLONES")));
  EXPECT_TRUE(EnVisor(QStringLiteral("KTFENI014814")));

  LeaVisor();
  auto* movimientos = AbraDelMenu<CIINMOVCUS>("mnuCIINMOCU");
  ASSERT_NE(movimientos, nullptr);
  movimientos->txDesde->setText(QStringLiteral("01/12/2026"));
  movimientos->ProceseBoton(QStringLiteral("Visualizar"));
  EXPECT_TRUE(EnVisor(QStringLiteral("202600001401")));
  EXPECT_TRUE(EnVisor(QStringLiteral("SALIDA DE CUSTODIA")));

  LeaVisor();
  auto* isin = AbraDelMenu<CIINCUSISI>("mnuCIINCUIS");
  ASSERT_NE(isin, nullptr);
  isin->ProceseBoton(QStringLiteral("Visualizar"));
  EXPECT_TRUE(EnVisor(QStringLiteral("USTESU016290")));
  EXPECT_TRUE(EnVisor(QStringLiteral("CANTIDAD DE REGISTROS")));
  EXPECT_TRUE(mensajes_.Cajas().empty()) << mensajes_.Cajas().front().texto.toStdString();

  // The balance file of every depositant, read back: each account exists in the registry.
  QTemporaryDir carpeta;
  const QString ruta = carpeta.filePath(QStringLiteral("Saldos.xml"));
  documentos_.Elija(ruta);
  // Without a depositant or a branch the file covers them all, which gives the accounts of the
  // whole demo data.
  saldos->txDepositante->clear();
  saldos->txSucursal->clear();
  saldos->ProceseBoton(QStringLiteral("xmlSaldos"));
  QFile archivo(ruta);
  ASSERT_TRUE(archivo.open(QIODevice::ReadOnly));
  QXmlStreamReader xml(&archivo);
  int cuentas = 0;
  // Reading stops at the end of the document or at the first error; the check after the loop tells
  // the two apart.
  while (!xml.atEnd())
    if (xml.readNext() == QXmlStreamReader::StartElement && xml.name() == QLatin1String("account")) {
      // Moves the reader to the closing tag of the account, so the same element is not met again.
      const QString cuenta = xml.readElementText();
      // The count must be exactly 1: 0 would be an account unknown to the registry, 2 a duplicate.
      ModUtil::EjecuteSql(QStringLiteral("select count(*) from marbo..CECUENTA where cuenta = '") + cuenta + '\'');
      ASSERT_TRUE(Funciones_Varias::HayFila());
      EXPECT_EQ(Funciones_Varias::DevuelvaColumna(1).trimmed(), "1") << cuenta.toStdString();
      // The results are released before the next account's query goes out on the same session.
      ModUtil::CanceleResultados();
      ++cuentas;
    }
  // Keeps a file without accounts, for which the loop checks nothing, from passing.
  EXPECT_GT(cuentas, 10);
  EXPECT_FALSE(xml.hasError());
}

}  // namespace informes_demo_test_cpp

namespace informes_demo_test_cpp {

// Writes a day in the format that the screens' date boxes take.
QString Fecha(const QDate& dia) { return dia.toString(QStringLiteral("dd/MM/yyyy")); }

// The projection on the demo data: the direction sees the international payments of the coming
// weeks by date and by client, the week's local maturities and their summary; a broker its own
// local maturities between two dates, on the viewer and in the file.
TEST_F(InformesDemo, LaProyeccionDeVencimientosCorreSobreLosDatos) {
  const QDate hoy = pruebas::DiaServidor();
  IngreseAlMenu(QStringLiteral("director"));
  auto* p = AbraDelMenu<CIINPROVEN>("mnuCIINPRVE");
  ASSERT_NE(p, nullptr);
  p->txDesde->setText(Fecha(hoy));
  // Three weeks from today, which takes in the maturity eight days ahead that is looked for below.
  p->txHasta->setText(Fecha(hoy.addDays(21)));
  LeaVisor();
  p->ProceseBoton(QStringLiteral("Visualizar"));
  for (const QString& texto : {QStringLiteral("DEPOSITANTE [ALDEB / ALDEB]"), QStringLiteral("DEPOSITANTE [BOREA / BOREA]"),
                               "FECHA DE VENCIMIENTO: [" + Fecha(hoy.addDays(8)) + "]", QStringLiteral("TOTAL [03] EUROS")})
    EXPECT_TRUE(EnVisor(texto)) << texto.toStdString();
  LeaVisor();
  // The same dates grouped by client; the subtotal then names the account, and the direction must
  // not see whose it is.
  p->opCliente->setChecked(true);
  p->ProceseBoton(QStringLiteral("Visualizar"));
  EXPECT_TRUE(EnVisor(QStringLiteral("SUBTOTAL Cliente [000240] ")));
  EXPECT_FALSE(EnVisor(QStringLiteral("ALFARO QUESADA ANA"))) << "the direction sees no client names";

  // The week's local maturities in colones: one page per issuer and instrument; a coupon of
  // 85.00 at 15 % grosses up to 100.00.
  const auto semana = [&](QRadioButton* origen) {
    // The origin is clicked first and the values are filled in afterwards. The currency's box has
    // to be left for its check to run, and the range ends six days from today, seven days with
    // both ends.
    origen->click();
    p->txMoneda->setText(QStringLiteral("01"));
    EXPECT_TRUE(plataforma::SalgaHacia(p->txMoneda, p->txDesde));
    p->txHasta->setText(Fecha(hoy.addDays(6)));
    LeaVisor();
    p->ProceseBoton(QStringLiteral("Visualizar"));
  };
  semana(p->OptVencLocSem);
  EXPECT_TRUE(EnVisor(QStringLiteral("EN COLONES")));
  // The net coupon is divided by what remains after the tax: 85.00 / 0.85 = 100.00, of which 15.00
  // is the tax.
  EXPECT_TRUE(EnVisor(QStringLiteral("85.00           100.00        15.00")));
  EXPECT_TRUE(EnVisor(QStringLiteral("TOTAL DEL EMISOR-INSTRUMENTO : MHAC - TP")));
  EXPECT_TRUE(EnVisor(QStringLiteral("MONTO BRUTO DE LOS CUPONES")));
  semana(p->OptResumLocSem);
  // The total of the summary is the sum of its two kinds, 2 + 6 = 8.
  EXPECT_TRUE(EnVisor(QStringLiteral(" RESUMEN: Macros:(2) Físicos:(6) Total:(8) ")));
  EXPECT_TRUE(EnVisor(QStringLiteral("TOTAL PARA EL EMISOR : MHAC")));
  EXPECT_TRUE(mensajes_.Cajas().empty()) << mensajes_.Cajas().front().texto.toStdString();

  IngreseAlMenu(QStringLiteral("corredor"));
  p = AbraDelMenu<CIINPROVEN>("mnuCIINPRVE");
  ASSERT_NE(p, nullptr);
  // The direction ran the weekly origins above; the broker runs the one between two dates, the
  // local origin open to it.
  p->optVencLoc->click();
  p->txMoneda->setText(QStringLiteral("01"));
  EXPECT_TRUE(plataforma::SalgaHacia(p->txMoneda, p->txDesde));
  p->txDesde->setText(Fecha(hoy));
  p->txHasta->setText(Fecha(hoy.addDays(6)));
  LeaVisor();
  p->ProceseBoton(QStringLiteral("Visualizar"));
  EXPECT_TRUE(EnVisor(QStringLiteral("PARA EL DEPOSITANTE: ALDEB")));
  EXPECT_TRUE(EnVisor(QStringLiteral("TOTAL PARA EL LUGAR DE CUSTODIA DOREZ")));
  EXPECT_TRUE(EnVisor(QStringLiteral("TOTAL PARA EL LUGAR DE CUSTODIA OP")));
  EXPECT_TRUE(EnVisor(QStringLiteral("*** Fin del Reporte ***")));
  EXPECT_FALSE(EnVisor(QStringLiteral("900020"))) << "another depositant's titles";
  QTemporaryDir carpeta;
  const QString ruta = carpeta.filePath(QStringLiteral("VENRANGO.TXT"));
  documentos_.Elija(ruta);
  p->ProceseBoton(QStringLiteral("Ascii"));
  QFile archivo(ruta);
  ASSERT_TRUE(archivo.open(QIODevice::ReadOnly));
  const QStringList lineas = QString::fromUtf8(archivo.readAll()).split(QStringLiteral("\r\n"), Qt::SkipEmptyParts);
  // A heading and six titles, which agrees with the six records in the message at the end.
  ASSERT_EQ(lineas.size(), 7);
  EXPECT_TRUE(lineas[0].startsWith(QStringLiteral("Numero de Operacion,")));
  // The heading is skipped, and the depositant is read from column 7 counting from zero; value
  // gives an empty text for a short line, which then fails the comparison.
  for (const QString& linea : lineas.mid(1)) EXPECT_EQ(linea.split(QLatin1Char(',')).value(7), "ALDEB");
  ASSERT_FALSE(mensajes_.Cajas().empty());
  EXPECT_EQ(mensajes_.Cajas().back().texto, "6 registros transferidos exitosamente");
}

}  // namespace informes_demo_test_cpp
