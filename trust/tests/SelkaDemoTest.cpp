// SELKA on the demo data: its users log in through its own login form and see the items their
// SELKA profile grants; a user without a SELKA profile is refused.
#include <QAction>
#include <algorithm>
#include <QMdiArea>
#include <QMdiSubWindow>

#include <QDir>
#include <QRadioButton>
#include <QFile>
#include <QTemporaryDir>

#include "apps/selka/PantallasSelka.h"
#include "foundation/CEREPORT.h"
#include "testing/DocumentosGuionados.h"
#include "trust/CIINREPO.h"
#include "foundation/ModUtil_Sesion.h"
#include "platform/ui/Cuadricula.h"
#include "platform/ui/BarraHerramientas.h"
#include "platform/ui/Mensajes.h"
#include "repo/account/tests/PasosReportoDemo.h"
#include <QComboBox>
#include <QPushButton>
#include "trust/tests/EntornoSelka.h"

namespace selka_demo_test_cpp {

using pruebas::Columna;

// The order matters: Habilitados walks this list, and its result is compared with lists written in
// the same order.
const char* const kItems[] = {"mnuREPORCTA", "mnuREMANGAR", "mnuREOPREP",  "mnuRELISGAR", "mnuREGARPUE",
                              "mnuLIOPEPLA", "mnuREOEXTR",  "mnuREPCTACD", "mnuCIINREPO"};

class SelkaDemo : public pruebas::EntornoSelka {
 protected:
  void SetUp() override {
    EntornoSelka::SetUp();
    // Every item with a window of its own, so the rights alone decide what is enabled.
    for (const char* item : kItems)
      AbridoresMenu::Registre(QString::fromLatin1(item), AbridoresMenu::VentanaUnica([item] {
                                // The stub window carries the item's name, so a test can tell
                                // which item's window is in front.
                                auto* ventana = new QWidget;
                                ventana->setObjectName(QString::fromLatin1(item));
                                return ventana;
                              }));
  }
  // Reads the window of the current login, so IngreseASelka must have succeeded first; before that
  // selka_ is null.
  QStringList Habilitados() const {
    QStringList activos;
    for (const char* item : kItems)
      if (selka_->Item(QString::fromLatin1(item))->isEnabled()) activos << QString::fromLatin1(item);
    return activos;
  }
};

TEST_F(SelkaDemo, CadaUsuarioVeLosItemsDeSuPerfil) {
  const QStringList todos = {"mnuREPORCTA", "mnuREMANGAR", "mnuREOPREP",  "mnuRELISGAR", "mnuREGARPUE",
                             "mnuLIOPEPLA", "mnuREOEXTR",  "mnuREPCTACD", "mnuCIINREPO"};
  // The seven items for users who do not operate: the full list without mnuREPORCTA and
  // mnuREMANGAR.
  const QStringList consultas = {"mnuREOPREP", "mnuRELISGAR", "mnuREGARPUE", "mnuLIOPEPLA",
                                 "mnuREOEXTR", "mnuREPCTACD", "mnuCIINREPO"};
  const std::pair<const char*, QStringList> casos[] = {
      {"APROBADO", todos},  {"OPERADOR", todos},     {"FIRMANTE", todos},
      {"FIDUCIA", consultas}, {"SUPERVIS", consultas}, {"CONSULTA", consultas},
  };
  for (const auto& [usuario, esperados] : casos) {
    SCOPED_TRACE(usuario);
    // Users log in with a lower-case name while the panel shows it in capitals. Each new login
    // destroys the previous window and closes its connection, so no rights carry over from one
    // user to the next.
    MNUREPOR& selka = IngreseASelka(QString::fromLatin1(usuario).toLower());
    EXPECT_EQ(Habilitados(), esperados);
    EXPECT_EQ(selka.Panel(2)->text(), QString::fromLatin1(usuario));
    EXPECT_EQ(selka.Panel(3)->text(), "14/12/2026");
    EXPECT_TRUE(mensajes_.Cajas().empty());
  }
}

TEST_F(SelkaDemo, UnSegundoClicTraeAlFrenteLaVentanaAbierta) {
  MNUREPOR& selka = IngreseASelka(QStringLiteral("aprobado"));
  selka.Item("mnuCIINREPO")->trigger();
  selka.Item("mnuREPORCTA")->trigger();
  // Three clicks but two windows: the third click finds the first item's window open and activates
  // it instead of creating another.
  selka.Item("mnuCIINREPO")->trigger();
  ASSERT_EQ(selka.Escritorio->subWindowList().size(), 2);
  EXPECT_EQ(selka.Escritorio->activeSubWindow()->widget()->objectName(), "mnuCIINREPO");
}

// SELKA's login form refuses a user without a SELKA profile before the main window asks.
TEST_F(SelkaDemo, SinPerfilDeSelkaNoEntra) {
  // The refusal is looked for in avisos_ and not among the message boxes.
  EXPECT_THROW(IngreseASelka(QStringLiteral("corredor")), pruebas::ProgramaTerminado);
  EXPECT_EQ(avisos_, QStringList{"No tiene asignado un Perfil en SELKA"});
}

// The open-positions report as SELKA registers it: the exchange's operator previews the trust's
// open positions and writes both XML files.
class InformeSelka : public pruebas::EntornoSelka {
 protected:
  // Registers SELKA's real screens, where the fixture above used stubs. It must happen before a
  // test triggers a menu item.
  void SetUp() override {
    EntornoSelka::SetUp();
    PantallasSelka::Registre();
  }
  // Stands in for the file dialog: a test gives it the path with Elija before pressing the key
  // that asks for a file.
  pruebas::DocumentosGuionados documentos_;
};

TEST_F(InformeSelka, PosicionesAbiertasSeVenYSeEscribenSusArchivos) {
  MNUREPOR& selka = IngreseASelka(QStringLiteral("operador"));
  ASSERT_TRUE(selka.Item("mnuCIINREPO")->isEnabled());
  selka.Item("mnuCIINREPO")->trigger();
  auto* informe = dynamic_cast<CIINREPO*>(selka.Escritorio->activeSubWindow()->widget());
  ASSERT_NE(informe, nullptr);
  // The operator may see other depositants' positions, so the report below covers more than one
  // house.
  EXPECT_FALSE(informe->Restringido());
  QStringList visor;
  // The preview is modal, so its pages have to be read from inside the script, while the report is
  // loaded. The loop also tolerates a null report: visor then stays empty and the checks below
  // fail instead of crashing. Accepting closes the preview and lets ProceseBoton return.
  modales_.Guione(QStringLiteral("CEREPORT"), [&visor](QDialog&) {
    const CEREPORT* v = CEREPORT::Cargado();
    for (int n = 0; v && n < v->CantidadPaginas(); ++n) visor += v->TextoPagina(n).split(QStringLiteral("\r\n"));
    return static_cast<int>(QDialog::Accepted);
  });
  informe->ProceseBoton(QStringLiteral("visualizar"));
  EXPECT_TRUE(visor.filter(QStringLiteral("* OPERACIONES EN TRAMONTEL COMPRADOR A PLAZO *")).size() >= 1);
  EXPECT_TRUE(visor.filter(QStringLiteral("* OPERACIONES EN TRAMONTEL VENDEDOR A PLAZO *")).size() >= 1);
  EXPECT_TRUE(visor.filter(QStringLiteral("CIINREPO")).size() >= 1) << "the heading names the screen";

  QTemporaryDir carpeta;
  documentos_.Elija(carpeta.filePath(QStringLiteral("Recompras.xml")));
  informe->ProceseBoton(QStringLiteral("xmlRecompras"));
  // The contributions file's key belongs to this mode, so the mode changes between the two files.
  informe->OptReportoCta->setChecked(true);
  documentos_.Elija(carpeta.filePath(QStringLiteral("Aportes.xml")));
  informe->ProceseBoton(QStringLiteral("xmlAportes"));
  QFile recompras(carpeta.filePath(QStringLiteral("Recompras.xml")));
  QFile aportes(carpeta.filePath(QStringLiteral("Aportes.xml")));
  ASSERT_TRUE(recompras.open(QIODevice::ReadOnly) && aportes.open(QIODevice::ReadOnly));
  const QByteArray r = recompras.readAll(), a = aportes.readAll();
  // crc1 is the number of records, and the same 4 must appear in the first message box below;
  // likewise the 6 of the contributions file.
  EXPECT_TRUE(r.contains("<RepoPositions><crc1>4</crc1>")) << r.left(200).toStdString();
  // The account is matched without its last digit: 02, entity 101 and client 000112 padded to nine
  // give 02101000000112, and a check digit follows in the file.
  EXPECT_TRUE(r.contains("<buyOpenSet><account>02101000000112")) << "client 000112 of ALDEB, entity 101";
  EXPECT_TRUE(a.contains("<ArchivoAportes><crc1>6</crc1><crc2>210000</crc2><crc3>45318765</crc3>"))
      << a.toStdString();
  QStringList cajas;
  for (const auto& c : mensajes_.Cajas()) cajas << c.texto;
  EXPECT_EQ(cajas, (QStringList{"4 registros transferidos exitosamente", "6 registros transferidos exitosamente"}));
}

// SELKA's approver opens every screen SELKA has, each built with SELKA's system code.
TEST_F(InformeSelka, ElAprobadorAbreLasPantallasDeSelka) {
  MNUREPOR& selka = IngreseASelka(QStringLiteral("aprobado"));
  for (const char* item : {"mnuREPORCTA", "mnuREPCTACD", "mnuREMANGAR", "mnuRELISGAR", "mnuREGARPUE", "mnuLIOPEPLA",
                           "mnuCIINREPO", "mnuREOEXTR", "mnuREOPREP"}) {
    SCOPED_TRACE(item);
    QAction* accion = selka.Item(QString::fromLatin1(item));
    ASSERT_TRUE(accion->isEnabled());
    // Opening a screen must not raise a box, so the count is taken before the click and compared
    // after it.
    const std::size_t cajas = mensajes_.Cajas().size();
    accion->trigger();
    EXPECT_EQ(mensajes_.Cajas().size(), cajas);
    EXPECT_FALSE(selka.Escritorio->subWindowList().isEmpty());
    // The desktop is emptied for the next item; otherwise the check for an open window would pass
    // on the previous item's window.
    selka.Escritorio->closeAllSubWindows();
  }
  EXPECT_EQ(Programa::Sistema(), "SELKA");
}

// In SELKA's own window the trust's approver rejects ALDEB's pending return under FIDUCIA, a
// second SELKA user asked by SELKA's authorisation dialog; the notice is queued for ALDEB.
TEST_F(InformeSelka, ElAprobadorRechazaUnaDevolucionBajoFiducia) {
  MNUREPOR& selka = IngreseASelka(QStringLiteral("aprobado"));
  selka.Item("mnuREPORCTA")->trigger();
  auto* p = dynamic_cast<REPORCTA*>(selka.Escritorio->activeSubWindow()->widget());
  ASSERT_NE(p, nullptr);
  EXPECT_TRUE(p->Aprobador());
  EXPECT_EQ(p->CentroLocal(), "DOREZ");
  // Picks the last detail of entry 111, the pending return; the state shown afterwards confirms
  // that the right one was found before anything is rejected.
  ASSERT_TRUE(pruebas::EscojaUltimoDetalle(*p, QStringLiteral("111")));
  EXPECT_EQ(p->EstadoEncontrado(), "PENDIENTE DEVOLUCION");
  p->txtTraspasoSAC->setText(QStringLiteral("SAC-5000"));  // the issue is held abroad
  // The authorisation dialog and the yes to the question are both scripted before the click,
  // because the click does not return until the whole rejection is done.
  pruebas::GuioneAutorizante(modales_, "FIDUCIA");
  mensajes_.Responda(plataforma::vbYes);
  const std::size_t cajas = mensajes_.Cajas().size();
  p->CmdRechazar->click();
  const auto& mostradas = modales_.Mostradas();
  EXPECT_EQ(std::count(mostradas.begin(), mostradas.end(), QStringLiteral("GeUsuMan")), 1);
  // Two new boxes: the question that was answered yes, and the result.
  ASSERT_EQ(mensajes_.Cajas().size(), cajas + 2);
  EXPECT_EQ(mensajes_.Cajas().back().texto, QStringLiteral("Devolución rechazada satisfactoriamente."));
  // The stored state is read from the database as well, since the message alone would not prove
  // that the detail changed.
  EXPECT_EQ(pruebas::EstadoDetalle(1004), QStringLiteral("RECH"));
  EXPECT_EQ(pruebas::AvisosParaAldeb(), QStringLiteral("1"));
}

// The boxes accumulate during a test; desde, a count taken earlier, limits the texts to those
// shown since then.
QStringList Textos(const std::vector<plataforma::CajaMensaje>& cajas, std::size_t desde = 0) {
  QStringList textos;
  for (std::size_t n = desde; n < cajas.size(); ++n) textos << cajas[n].texto;
  return textos;
}

// The lines of the comma file that the screen's "Archivo texto" key writes with the option given.
QList<QByteArray> LineasArchivo(REPORCTA& p, QRadioButton* opcion, pruebas::DocumentosGuionados& documentos,
                                const QString& ruta) {
  // The path is given first because the key asks for it at once, and the option must be set before
  // the key, as it decides which file is written.
  documentos.Elija(ruta);
  opcion->setChecked(true);
  p.Tbar2->Boton(QStringLiteral("ascii"))->trigger();
  QFile f(ruta);
  if (!f.open(QIODevice::ReadOnly)) return {};
  // Splitting at the line feed leaves an empty last piece after the final line end, so a heading
  // and six rows give 8. A carriage return, if there is one, stays on the line, which is why
  // callers that compare whole lines trim them.
  return f.readAll().split('\n');
}

// The trust's approver sees every depositant's repo balances of the day, the movements of the
// one it chooses, and both balance files hold them all.
TEST_F(InformeSelka, ElAprobadorVeLosSaldosDeTodosLosDepositantes) {
  MNUREPOR& selka = IngreseASelka(QStringLiteral("aprobado"));
  selka.Item("mnuREPORCTA")->trigger();
  auto* p = dynamic_cast<REPORCTA*>(selka.Escritorio->activeSubWindow()->widget());
  ASSERT_NE(p, nullptr);
  ASSERT_TRUE(p->Aprobador());
  p->Tbar2->Boton(QStringLiteral("refrescar"))->trigger();
  EXPECT_EQ(Columna(p->tablaSaldos, REPORCTA::kSalIdSaldo), QStringList({"1", "2", "3", "4", "5", "6"}));
  EXPECT_EQ(Columna(p->tablaSaldos, 1), QStringList({"GOB", "GOB", "GOB", "EXT", "EXT", "EXT"}));
  // The double click is simulated by emitting the grid's signal. The current row is moved first,
  // as a real click would do, so the screen finds the same row whether it reads the signal or the
  // grid. Row 4 counts from zero: it is balance 5, of type EXT.
  p->tablaSaldos->FijeFilaActual(4, 0);
  emit p->tablaSaldos->DobleClicEn(plataforma::kZonaCelda, 4, 0);
  EXPECT_EQ(Columna(p->tablaDetalleSaldos, 1), QStringList({"EXT"}));

  QTemporaryDir carpeta;
  const QList<QByteArray> saldos =
      LineasArchivo(*p, p->optSaldosDiarios, documentos_, carpeta.filePath(QStringLiteral("saldos.txt")));
  ASSERT_EQ(saldos.size(), 8) << "heading, six balances, the last line's end";
  // Index 0 is the heading, so line n belongs to balance n and must begin with that number and the
  // day's date.
  for (int n = 1; n <= 6; ++n)
    EXPECT_TRUE(saldos[n].startsWith(QByteArray::number(n) + ",14/12/2026,")) << saldos[n].toStdString();
  const QList<QByteArray> cartera =
      LineasArchivo(*p, p->optCartera, documentos_, carpeta.filePath(QStringLiteral("cartera.txt")));
  EXPECT_EQ(cartera.size(), 8) << "heading, the six entries with something in repo, the last line's end";
  EXPECT_EQ(Textos(mensajes_.Cajas()),
            (QStringList{"6 registros transferidos exitosamente", "6 registros transferidos exitosamente"}));
}

// An account short of cover is drawn red under "* Saldo Negativo" on both repo screens: BOREA's
// dollar balance 5, available -1,500.00 (its open positions, nothing valued), and only that row.
TEST_F(InformeSelka, UnSaldoNegativoSeVeEnRojoEnLasDosPantallas) {
  MNUREPOR& selka = IngreseASelka(QStringLiteral("aprobado"));
  for (const char* item : {"mnuREPORCTA", "mnuREPCTACD"}) {
    SCOPED_TRACE(item);
    selka.Item(QString::fromLatin1(item))->trigger();
    // Both menu items open the same class, so one set of checks serves the two screens.
    auto* p = dynamic_cast<REPORCTA*>(selka.Escritorio->activeSubWindow()->widget());
    ASSERT_NE(p, nullptr);
    p->Tbar2->Boton(QStringLiteral("refrescar"))->trigger();
    plataforma::Cuadricula* g = p->tablaSaldos;
    ASSERT_EQ(Columna(g, REPORCTA::kSalIdSaldo), QStringList({"1", "2", "3", "4", "5", "6"}));
    EXPECT_EQ(g->Texto(4, REPORCTA::kSalDisponible), QStringLiteral("-1500.00"));
    QStringList rojas;
    // Collects the balances whose first cell is painted pure red. A cell without a colour of its
    // own gives an invalid colour, which does not equal red, so comparing with a list of just "5"
    // also proves that the other rows are not red.
    for (int fila = 0; fila < g->CantidadFilas(); ++fila)
      if (g->model()->data(g->model()->index(fila, 0), Qt::ForegroundRole).value<QColor>() == QColor(255, 0, 0))
        rojas << g->Texto(fila, REPORCTA::kSalIdSaldo);
    EXPECT_EQ(rojas, QStringList({"5"}));
    selka.Escritorio->closeAllSubWindows();
  }
}

// One set of books across the two programs: CORREDOR's contribution of an issue held abroad is
// refused by the colones repo account, which keeps no balance of its portfolio type, and nothing
// is written; sent to ALDEB's dollar repo account it is registered in ALDEB's entry of that issue
// and account, APROBADO approves it in SELKA: the account's balance of the day moves by the
// figures the portfolio file gives the entry (7,406.25 valued, 740.63 margin, 222.19 compliance,
// 6,443.43 left available), its movements show each change, and SELKA's contributions file and
// the portfolio file, with the entry's next coupon, hold it.
TEST_F(InformeSelka, UnAporteDeVortaAprobadoEnSelkaLlegaAlSaldoYAlArchivo) {
  // Balance 4 is the one of ALDEB's dollar repo account that the approval must move. It is
  // converted in the query so that the test compares text and not a rounded number.
  const QString saldo = QStringLiteral("select convert(varchar, SaldoDisponible) from custodia..SALDOREPORTOCUENTA "
                                       "where Id = 4");
  const QString entradas = QStringLiteral("select count(*) from custodia..REPORTOSCUENTA");
  // The fixture has set SELKA's constants, so VORTA's must replace them before the login, which
  // checks the user against the program in force.
  Programa::FijePrograma(QStringLiteral("VORTA"), QStringLiteral("3.31"));
  IngreseAlMenu(QStringLiteral("corredor"));
  REPORCTA* vorta = AbraDelMenu<REPORCTA>(QStringLiteral("mnuREPORCTA"));
  ASSERT_NE(vorta, nullptr);
  EXPECT_EQ(ModUtil::DevuelvaValor(saldo).trimmed(), QStringLiteral("0.00"));
  // findText gives -1 for a missing account; asking for more than 0 also rules out the first entry
  // of the list.
  const int colones = vorta->cboCtaReporto->findText(QStringLiteral("023010000000006 - REPORTO EN CUENTA COLONES"));
  const int dolares = vorta->cboCtaReporto->findText(QStringLiteral("023020000000006 - REPORTO EN CUENTA DOLARES"));
  ASSERT_GT(colones, 0);
  ASSERT_GT(dolares, 0);
  vorta->cboCtaReporto->setCurrentIndex(colones);
  // The boxes are filled in the order a user would follow, and the Salga methods are called by
  // hand because the test moves no keyboard focus: each stands for leaving the box just filled.
  vorta->txtCuentaCustodia->setText(QStringLiteral("505"));
  vorta->SalgaCuenta();
  vorta->txtISINTraspaso->setText(QStringLiteral("XSBMUN017407"));
  vorta->SalgaIsin();
  vorta->txtMontoTraspaso->setText(QStringLiteral("7500"));
  vorta->SalgaMonto();
  // Number of entries before the attempt; the refused run and the accepted one must both leave it
  // unchanged, for different reasons.
  const QString antes = ModUtil::DevuelvaValor(entradas).trimmed();
  const QString monto = vorta->txtMontoTraspaso->text();
  pruebas::GuioneAutorizante(modales_, "GERENTEP");
  mensajes_.Responda(plataforma::vbYes);
  std::size_t vistas = mensajes_.Cajas().size();
  vorta->Registre();
  // Three boxes in order: the question, the database's refusal with its reason, and the notice
  // that nothing was saved.
  const QStringList rechazo = Textos(mensajes_.Cajas(), vistas);
  ASSERT_EQ(rechazo.size(), 3) << rechazo.join('\n').toStdString();
  EXPECT_EQ(rechazo[0], QStringLiteral("¿Desea realizar el traslado a las garantías de Reporto en Cuenta?"));
  EXPECT_TRUE(rechazo[1].contains(QStringLiteral("La cuenta de reporto no lleva saldos del tipo de cartera del Isin.")))
      << rechazo[1].toStdString();
  EXPECT_EQ(rechazo[2], QStringLiteral("Los datos no se guardaron. Favor informe a Informatica."));
  EXPECT_EQ(ModUtil::DevuelvaValor(entradas).trimmed(), antes);
  // The form keeps its contents after the refusal, so the second attempt below changes the repo
  // account and nothing else.
  EXPECT_EQ(vorta->cboCtaReporto->currentIndex(), colones);
  EXPECT_EQ(vorta->txtISINTraspaso->text(), QStringLiteral("XSBMUN017407"));
  EXPECT_EQ(vorta->txtMontoTraspaso->text(), monto);

  vorta->cboCtaReporto->setCurrentIndex(dolares);
  // The second run asks for authorisation and confirmation again, so both are scripted anew.
  pruebas::GuioneAutorizante(modales_, "GERENTEP");
  mensajes_.Responda(plataforma::vbYes);
  vistas = mensajes_.Cajas().size();
  vorta->Registre();
  const QStringList cajas = Textos(mensajes_.Cajas(), vistas);
  ASSERT_TRUE(cajas.contains(QStringLiteral("Datos guardados satisfactoriamente."))) << cajas.join('\n').toStdString();
  const QString id = QStringLiteral("110");
  // Still no new entry: the amount joined entry 110, whose pending amount rises from 25,000.00 to
  // 32,500.00.
  EXPECT_EQ(ModUtil::DevuelvaValor(entradas).trimmed(), antes);
  EXPECT_EQ(ModUtil::DevuelvaValor(QStringLiteral("select convert(varchar, MontoPendiente) from custodia..REPORTOSCUENTA "
                                                  "where IdReporto = ") + id).trimmed(),
            QStringLiteral("32500.00"));
  // VORTA's window goes first and the shared connection after it, so that no window is left on a
  // closed connection; SELKA then logs in with its own constants.
  principal_.reset();
  ModUtil::ConexionCompartida().Cierre();

  Programa::FijePrograma(QStringLiteral("SELKA"), QStringLiteral("1.00"));
  MNUREPOR& selka = IngreseASelka(QStringLiteral("aprobado"));
  selka.Item("mnuREPORCTA")->trigger();
  auto* p = dynamic_cast<REPORCTA*>(selka.Escritorio->activeSubWindow()->widget());
  ASSERT_NE(p, nullptr);
  ASSERT_TRUE(pruebas::EscojaUltimoDetalle(*p, id));
  p->txtTraspasoSAC->setText(QStringLiteral("SAC-7500"));
  mensajes_.Responda(plataforma::vbYes);
  p->cmdAprobar->click();
  EXPECT_EQ(mensajes_.Cajas().back().texto, QStringLiteral("Aporte aprobado satisfactoriamente."));
  // 7,500.00 at a price of 98.75 is worth 7,406.25. The margin of 10% is 740.625, rounded to
  // 740.63, and the compliance of 3% is 222.1875, rounded to 222.19. Taking both from the value
  // leaves 6,443.43.
  EXPECT_EQ(ModUtil::DevuelvaValor(saldo).trimmed(), QStringLiteral("6443.43"));
  // The row is found by the balance's id and not by a fixed position; a missing id gives -1 and
  // stops the test before the grid is read.
  const int fila = Columna(p->tablaSaldos, REPORCTA::kSalIdSaldo).indexOf(QStringLiteral("4"));
  ASSERT_GE(fila, 0);
  EXPECT_EQ((QStringList{p->tablaSaldos->Texto(fila, 5), p->tablaSaldos->Texto(fila, 7),
                         p->tablaSaldos->Texto(fila, REPORCTA::kSalCumplimiento),
                         p->tablaSaldos->Texto(fila, REPORCTA::kSalDisponible)}),
            (QStringList{"7406.25", "740.63", "222.19", "6443.43"}));
  p->tablaSaldos->FijeFilaActual(fila, 0);
  emit p->tablaSaldos->DobleClicEn(plataforma::kZonaCelda, fila, 0);
  // The approval leaves three movements: the value is entered in column 5, while the margin and
  // the compliance are entered in column 4, the column of what is taken away.
  EXPECT_EQ(Columna(p->tablaDetalleSaldos, 6),
            QStringList({"APORTE APROBADO", "MARGEN APORTE", "CUMPLIMIENTO APORTE"}));
  EXPECT_EQ(Columna(p->tablaDetalleSaldos, 5), QStringList({"7406.25", "0.00", "0.00"}));
  EXPECT_EQ(Columna(p->tablaDetalleSaldos, 4), QStringList({"0.00", "740.63", "222.19"}));
  QTemporaryDir archivos;
  const QList<QByteArray> cartera =
      LineasArchivo(*p, p->optCartera, documentos_, archivos.filePath(QStringLiteral("cartera.txt")));
  // Heading, seven entries and the empty piece after the last line end make nine, so index 7 below
  // is the last entry, the one just approved.
  ASSERT_EQ(cartera.size(), 9) << "the demo's six entries in repo and the one approved";
  EXPECT_EQ(cartera[7].trimmed(), QByteArray("4,14/12/2026,ALDEB,XSBMUN017407,EXT,USD,023020000000006,7500.00,7406.25,740.63,"
                                    "10.0000,222.19,3.0000,98.75000000,ALTA,ALTA,27,0,10/01/2027,N"));
  selka.Escritorio->closeAllSubWindows();

  selka.Item("mnuCIINREPO")->trigger();
  auto* informe = dynamic_cast<CIINREPO*>(selka.Escritorio->activeSubWindow()->widget());
  ASSERT_NE(informe, nullptr);
  informe->OptReportoCta->setChecked(true);
  QTemporaryDir carpeta;
  documentos_.Elija(carpeta.filePath(QStringLiteral("Aportes.xml")));
  informe->ProceseBoton(QStringLiteral("xmlAportes"));
  QFile aportes(carpeta.filePath(QStringLiteral("Aportes.xml")));
  ASSERT_TRUE(aportes.open(QIODevice::ReadOnly));
  const QByteArray xml = aportes.readAll();
  // The match stops after the face value, so the valuation figures are not checked here. The
  // amount is written as 7500 without decimals, and both currencies as 02.
  EXPECT_TRUE(xml.contains("<Aportes><PuestoVendedor>ALDEB</PuestoVendedor><TipoAporte>A</TipoAporte>"
                                         "<Cuenta>021010000005052</Cuenta><Isin>XSBMUN017407</Isin>"
                                         "<MonedaInstrumento>02</MonedaInstrumento><MonedaGarantia>02</MonedaGarantia>"
                                         "<TotalFacial>7500</TotalFacial>"))
      << xml.toStdString();
}

// An approved contribution can be returned: CORREDOR sends 10,000.00 of the issue held abroad to
// ALDEB's dollar repo account (it adds to ALDEB's entry of that issue and account, which waits with
// 25,000.00), APROBADO approves it in SELKA; CORREDOR then asks for 5,000.00 back, the panel
// showing the 10,000.00 in repo, GERENTEP authorising; APROBADO approves the return under FIDUCIA.
// The balance moves back by the file's valuation of 5,000.00, and the file shows 5,000.00 left.
TEST_F(InformeSelka, UnAporteAprobadoSePuedeDevolver) {
  // The valued and the available amount are read in one query and joined with a bar, so both can
  // be checked as one text at each stage.
  const QString saldo = QStringLiteral("select convert(varchar, SaldoValorado) + '|' + convert(varchar, SaldoDisponible) "
                                       "from custodia..SALDOREPORTOCUENTA where Id = 4");
  // Moves the test to VORTA: SELKA's window is destroyed, the shared connection is closed unless
  // it is already dead, and the constants are changed before the login. Forms obtained from the
  // other program must not be used after the switch, which is why p is assigned again each time.
  const auto vorta = [this](const char* usuario) {
    selka_.reset();
    if (!ModUtil::ConexionCompartida().EstaMuerta()) ModUtil::ConexionCompartida().Cierre();
    Programa::FijePrograma(QStringLiteral("VORTA"), QStringLiteral("3.31"));
    IngreseAlMenu(QString::fromLatin1(usuario));
    return AbraDelMenu<REPORCTA>(QStringLiteral("mnuREPORCTA"));
  };
  // The way back to SELKA, with the same order of steps. The form returned lives inside the main
  // window held by selka_, so it lasts until the next switch.
  const auto selka = [this](const char* usuario) {
    principal_.reset();
    if (!ModUtil::ConexionCompartida().EstaMuerta()) ModUtil::ConexionCompartida().Cierre();
    Programa::FijePrograma(QStringLiteral("SELKA"), QStringLiteral("1.00"));
    MNUREPOR& menu = IngreseASelka(QString::fromLatin1(usuario));
    menu.Item("mnuREPORCTA")->trigger();
    return dynamic_cast<REPORCTA*>(menu.Escritorio->activeSubWindow()->widget());
  };
  // Fills the form for either direction. The account and the ISIN must be left before the amount
  // is typed, because they identify the entry the amount refers to.
  const auto entrada = [](REPORCTA& p, const char* monto) {
    p.cboCtaReporto->setCurrentIndex(
        p.cboCtaReporto->findText(QStringLiteral("023020000000006 - REPORTO EN CUENTA DOLARES")));
    p.txtCuentaCustodia->setText(QStringLiteral("505"));
    p.SalgaCuenta();
    p.txtISINTraspaso->setText(QStringLiteral("XSBMUN017407"));
    p.SalgaIsin();
    p.txtMontoTraspaso->setText(QString::fromLatin1(monto));
    p.SalgaMonto();
  };

  REPORCTA* p = vorta("corredor");
  ASSERT_NE(p, nullptr);
  EXPECT_EQ(ModUtil::DevuelvaValor(saldo).trimmed(), QStringLiteral("0.00|0.00"));
  entrada(*p, "10000");
  pruebas::GuioneAutorizante(modales_, "GERENTEP");
  mensajes_.Responda(plataforma::vbYes);
  std::size_t vistas = mensajes_.Cajas().size();
  p->Registre();
  ASSERT_TRUE(Textos(mensajes_.Cajas(), vistas).contains(QStringLiteral("Datos guardados satisfactoriamente.")))
      << Textos(mensajes_.Cajas(), vistas).join('\n').toStdString();

  p = selka("aprobado");
  ASSERT_NE(p, nullptr);
  ASSERT_TRUE(pruebas::EscojaUltimoDetalle(*p, QStringLiteral("110")));
  p->txtTraspasoSAC->setText(QStringLiteral("SAC-10000"));
  mensajes_.Responda(plataforma::vbYes);
  p->cmdAprobar->click();
  EXPECT_EQ(mensajes_.Cajas().back().texto, QStringLiteral("Aporte aprobado satisfactoriamente."));
  // 10,000.00 at 98.75 is worth 9,875.00; less a margin of 987.50 and a compliance of 296.25,
  // 8,591.25 stays available.
  EXPECT_EQ(ModUtil::DevuelvaValor(saldo).trimmed(), QStringLiteral("9875.00|8591.25"));

  p = vorta("corredor");
  ASSERT_NE(p, nullptr);
  // The return option is chosen before the boxes are filled, so that leaving them looks up the
  // entry in repo, 110, and not a new contribution.
  p->optDevolucion->click();
  entrada(*p, "5000");
  EXPECT_EQ(p->IdReporto(), QStringLiteral("110"));
  EXPECT_EQ(p->txtMontoCustodia->text(), QStringLiteral("10,000.00"));
  EXPECT_EQ(p->txtMontoTraspaso->text(), QStringLiteral("5,000.00"));
  pruebas::GuioneAutorizante(modales_, "GERENTEP");
  mensajes_.Responda(plataforma::vbYes);
  vistas = mensajes_.Cajas().size();
  p->Registre();
  const QStringList devolucion = Textos(mensajes_.Cajas(), vistas);
  ASSERT_TRUE(devolucion.contains(QStringLiteral("Datos guardados satisfactoriamente.")))
      << devolucion.join('\n').toStdString();
  const auto& mostradas = modales_.Mostradas();
  // The dialogs shown accumulate over the whole test: one authorisation for the contribution and
  // one for the return request, both in VORTA. Approving the contribution in SELKA asked for none.
  EXPECT_EQ(std::count(mostradas.begin(), mostradas.end(), QStringLiteral("GeUsuMan")), 2);
  EXPECT_EQ(ModUtil::DevuelvaValor(saldo).trimmed(), QStringLiteral("9875.00|8591.25")) << "a request reserves nothing";

  p = selka("aprobado");
  ASSERT_NE(p, nullptr);
  ASSERT_TRUE(pruebas::EscojaUltimoDetalle(*p, QStringLiteral("110")));
  EXPECT_EQ(p->EstadoEncontrado(), "PENDIENTE DEVOLUCION");
  p->txtTraspasoSAC->setText(QStringLiteral("SAC-5000"));  // the issue is held abroad
  // Unlike the approval of the contribution, approving a return needs a second user, so the dialog
  // is scripted before the click.
  pruebas::GuioneAutorizante(modales_, "FIDUCIA");
  mensajes_.Responda(plataforma::vbYes);
  p->cmdAprobar->click();
  EXPECT_EQ(mensajes_.Cajas().back().texto, QStringLiteral("Devolución aprobada satisfactoriamente."));
  // Half of the amount is left: 5,000.00 is worth 4,937.50, less a margin of 493.75 and a
  // compliance of 148.125, rounded to 148.13, which leaves 4,295.62.
  EXPECT_EQ(ModUtil::DevuelvaValor(saldo).trimmed(), QStringLiteral("4937.50|4295.62"));
  QTemporaryDir archivos;
  const QList<QByteArray> cartera =
      LineasArchivo(*p, p->optCartera, documentos_, archivos.filePath(QStringLiteral("cartera.txt")));
  QList<QByteArray> dolares;
  // Keeps the lines of balance 4; the comma in the prefix excludes ids that merely begin with 4.
  // Comparing the whole list then proves that the balance has exactly one line, with 5,000.00
  // still in repo.
  for (const QByteArray& linea : cartera)
    if (linea.startsWith("4,")) dolares << linea.trimmed();
  EXPECT_EQ(dolares, QList<QByteArray>{"4,14/12/2026,ALDEB,XSBMUN017407,EXT,USD,023020000000006,5000.00,4937.50,"
                                       "493.75,10.0000,148.13,3.0000,98.75000000,ALTA,ALTA,27,0,10/01/2027,N"});
}

}  // namespace selka_demo_test_cpp
