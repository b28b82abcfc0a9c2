// The repo-in-account screen on the scripted connection: its load and start state for each kind
// of user, the schedule, the grids with their statements and colours, and the entry's steps.
#include <gtest/gtest.h>

#include <QTest>

#include <QAction>
#include <QApplication>
#include <QFocusEvent>
#include <QComboBox>
#include <QDate>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <functional>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>

#include "picklists/EtiquetaClic.h"
#include "picklists/GlobalesListas.h"
#include "platform/ui/BarraHerramientas.h"
#include "platform/ui/Cuadricula.h"
#include "platform/ui/Mensajes.h"
#include "repo/account/tests/EntornoReporto.h"
#include "testing/DocumentosGuionados.h"
#include "shell/GeUsuMan.h"
#include "shell/Programa.h"

namespace reporcta_test_cpp {

using pruebas::Filas;

// The apostrophes belong to the value because the statement builders paste it in as SQL text,
// where the other possible argument is the bare word null. Dropping them would make each expected
// statement differ from the sent one.
const std::string kAldeb = "'ALDEB'";

// Shared ground for the tests of the screen. A test queues the server's answers in the order the
// screen will ask for them, acts on a control, then takes the statements with Nuevos() and the
// messages with Cajas(). Both hand over what arrived since the last call, so a bare Nuevos() in a
// test discards what its preparation sent.
class Reporto : public pruebas::EntornoReporto {
 protected:
  // Puts the program name and version back, since one test below switches them and they are
  // global. Without this, later tests would send the other system name in their statements and
  // take the other branch of the load.
  void TearDown() override {
    Programa::FijePrograma(QStringLiteral("VORTA"), QStringLiteral("3.31"));
    EntornoReporto::TearDown();
  }
  // Tests the widget's own hidden flag rather than isVisible(), which is false for every child of
  // a window not yet shown. Most tests leave the form unshown, so this is what tells a control
  // hidden on purpose from one merely waiting for its window.
  static bool Visible(QWidget* w) { return !w->isHidden(); }
  // Column 0 stands for the whole row. A row with no colour of its own gives an invalid QColor, so
  // comparing it with red fails as it should.
  static QColor Letra(plataforma::Cuadricula* g, int fila) {
    return g->model()->data(g->model()->index(fila, 0), Qt::ForegroundRole).value<QColor>();
  }
  // Same reading as Letra for the background. Grey marks the current row, and a row that is not
  // current gives an invalid colour.
  static QColor Fondo(plataforma::Cuadricula* g, int fila) {
    return g->model()->data(g->model()->index(fila, 0), Qt::BackgroundRole).value<QColor>();
  }
};

TEST_F(Reporto, LaCargaLeeElDiaLosDescriptoresLasListasYArranca) {
  auto p = Cargue({});
  // Twelve statements in exact order: eight fixed reads, then the user's profile, transfers,
  // balances and contracts. The order is part of the contract with the scripted connection,
  // because a read moved up or down would receive another statement's answer.
  EXPECT_EQ(carga_, (std::vector<std::string>{pruebas::kHoy, pruebas::kIncluido, pruebas::kPendiente, pruebas::kCentro,
                                              pruebas::kEntidad, pruebas::kMonedas, pruebas::kCuentas, pruebas::kTipos,
                                              pruebas::Perfil("CORREDOR", "VORTA", "PUEST"),
                                              pruebas::Traspasos(kAldeb, kAldeb), pruebas::Saldos(kAldeb, kAldeb),
                                              pruebas::Contratos(kAldeb, kAldeb)}));
  EXPECT_TRUE(cajasCarga_.empty());
  EXPECT_EQ(p->windowTitle(), QStringLiteral("Mantenimiento Aportes - Devoluciones Reporto en Cuenta"));
  EXPECT_EQ(p->SSTab1->currentIndex(), 1);
  EXPECT_EQ(p->txFecha->text(), QStringLiteral("14/12/2026"));
  // Entry 0 of this list is the one that means no account chosen, as registration refuses to go on
  // with it. The load therefore has to move to entry 1, the first real account.
  EXPECT_EQ(p->cboCtaReporto->currentIndex(), 1);
  EXPECT_EQ(p->cboCtaReporto->currentText(), QStringLiteral("301 - REPORTO EN CUENTA COLONES"));
  EXPECT_EQ(p->cboMoneda->currentIndex(), 0);
  EXPECT_EQ(p->cboMoneda->itemText(2), QStringLiteral("USD - DOLARES"));
  EXPECT_FALSE(p->cboMoneda->isEnabled());
  EXPECT_EQ(p->cboTipSaldos->count(), 3);
  EXPECT_FALSE(p->optEfectivo->isEnabled());
  EXPECT_TRUE(p->optValores->isChecked() && p->optTraspaso->isChecked());
  EXPECT_EQ(p->lblTraspasoSAC->text(), QStringLiteral("Id Traspaso SAC"));
  QStringList claves;
  // Toolbar buttons count from 1, so the loop includes CantidadBotones() itself. The keys of
  // hidden buttons are listed too: ingresaOC appears here although this user does not see it.
  for (int i = 1; i <= p->Tbar2->CantidadBotones(); ++i) claves << p->Tbar2->ClaveBoton(i);
  EXPECT_EQ(claves.join(','), QStringLiteral("refrescar,aceptar,inicia,renovar,ingresaOC,ascii,salir"));
}

// Who sees what after the start routine, and what the transfers query names.
TEST_F(Reporto, ArranquePorClaseDeUsuario) {
  // Each row gives a command line, the profile answer and what must follow from them. A null
  // profile means the profile is not asked for, so the exchange user's row expects two statements
  // and the others three. For the approver the transfers name no entity while the balances name
  // its own.
  const struct {
    const char *caso, *linea, *perfil;
    std::string usuario, sistemaTipo;
    bool restringido, aprobador;
    const char* depositante;
    std::string traspasos, saldos;
  } casos[] = {
      {"bolsa", "-uDIRECTOR -tKTL -eKTL -iBOLSA", nullptr, "", "", false, false, "",
       pruebas::Traspasos("null", "null"), pruebas::Saldos("null", "null")},
      {"supervisor", "-uSUPERVIS -tSUREG -eSUREG -iREGUL", "COSUG", "SUPERVIS", "REGUL", false, false, "",
       pruebas::Traspasos("null", "null"), pruebas::Saldos("null", "null")},
      {"depositante", "-uCORREDOR -tALDEB -eNORTE -iPUEST", "CORRE", "CORREDOR", "PUEST", true, false, "ALDEB",
       pruebas::Traspasos(kAldeb, "'NORTE'"), pruebas::Saldos(kAldeb, "'NORTE'")},
      {"aprobador", "-uAPROBADO -tRUZAD -eRUZAD -iDEPOS", "APROB", "APROBADO", "DEPOS", true, true, "RUZAD",
       pruebas::Traspasos("null", "null", " @EsAprobador = 1 , @ReportosMostrar = 0 "),
       pruebas::Saldos("'RUZAD'", "'RUZAD'", "1")},
  };
  for (const auto& k : casos) {
    SCOPED_TRACE(k.caso);
    auto p = Cargue({k.linea, k.perfil});
    // Skips the eight reads that are the same for each kind of user, from the day down to the
    // balance types. What is left begins with the profile when there is one, otherwise with the
    // transfers.
    const std::vector<std::string> arranque(carga_.begin() + 8, carga_.end());
    std::vector<std::string> esperado;
    if (k.perfil) esperado.push_back(pruebas::Perfil(k.usuario, "VORTA", k.sistemaTipo));
    esperado.push_back(k.traspasos);
    esperado.push_back(k.saldos);
    // Compares just as many statements as the row expects, so a contracts query that follows the
    // balances does not disturb the check.
    EXPECT_EQ(std::vector<std::string>(arranque.begin(), arranque.begin() + static_cast<long>(esperado.size())),
              esperado);
    EXPECT_EQ(p->Restringido(), k.restringido);
    EXPECT_EQ(p->Aprobador(), k.aprobador);
    EXPECT_EQ(p->txtDepositante->text(), QString::fromLatin1(k.depositante));
    EXPECT_EQ(p->txtDepositante->isEnabled(), !k.restringido);
    EXPECT_EQ(p->txtSucursal->isEnabled(), !k.restringido);
    // The approver is restricted and yet may type an entity in this filter: with both flags true,
    // !true || true gives enabled. A restricted user who is not an approver gets it disabled and,
    // as the next check shows, already filled in.
    EXPECT_EQ(p->txHlpDep->isEnabled(), !k.restringido || k.aprobador);
    EXPECT_TRUE(p->txHlpDep->text().isEmpty() == (!k.restringido || k.aprobador));
    // Visibility here is a property of the toolbar action and does not depend on the window being
    // shown, so isVisible() is usable where Visible() is needed for the widgets.
    EXPECT_EQ(p->Tbar2->Boton(QStringLiteral("aceptar"))->isVisible(), !k.aprobador);
    EXPECT_EQ(p->Tbar2->Boton(QStringLiteral("ingresaOC"))->isVisible(), k.aprobador);
    const std::vector<QWidget*> aprobacion = {p->cmdAprobar, p->CmdRechazar, p->lblTraspasoSAC, p->txtTraspasoSAC,
                                              p->frReportos};
    for (QWidget* w : aprobacion) {
      EXPECT_EQ(Visible(w), k.aprobador) << w->objectName().toStdString();
    }
    // Even for the approver these start disabled. They wait for a detail to be loaded, since its
    // state decides whether there is anything to approve.
    EXPECT_FALSE(p->cmdAprobar->isEnabled());
    EXPECT_FALSE(p->txtTraspasoSAC->isEnabled());
  }
}

TEST_F(Reporto, ElHorarioSeConsultaSoloParaPuestosYDepositantes) {
  // An answer of 0 opens the screen, no row at all closes it, and the exchange user sends no
  // schedule query and gets in. The empty row set in the last case is therefore not the reason for
  // its result.
  const struct {
    const char* linea;
    std::vector<std::string> lotes;
    Filas horario;
    bool abierta;
  } casos[] = {
      {"-uCORREDOR -tALDEB -eALDEB -iPUEST",
       {"exec marbo..sp_CUST_horario_app @proceso='REPORCTA', @nem_dep='ALDEB', @nem_suc='ALDEB'"}, {{"0"}}, true},
      {"-uGERENDEP -tDEPAL -eDEPAL -iDEPOS",
       {"exec marbo..sp_CUST_horario_app @proceso='REPORCTA', @nem_dep='DEPAL', @nem_suc='DEPAL'"}, {}, false},
      {"-uDIRECTOR -tKTL -eKTL -iBOLSA", {}, {}, true},
  };
  for (const auto& k : casos) {
    SCOPED_TRACE(k.linea);
    auto p = Cargue({k.linea, "CORRE"});
    // The form must be on screen first, otherwise the later check that a refused activation takes
    // it away would pass without proving anything.
    p->show();
    Nuevos();
    conexion_->EncoleFilas({"c"}, k.horario);
    EXPECT_EQ(p->Form_Activate(), k.abierta);
    EXPECT_EQ(Nuevos(), k.lotes);
    EXPECT_EQ(p->isVisible(), k.abierta);
    // A refusal by the schedule adds no message of this screen's own; the sign is the false result
    // and the window gone.
    EXPECT_TRUE(Cajas().empty());
  }
}

// Every read of the load that comes back empty says so and leaves the screen usable.
TEST_F(Reporto, LaCargaAvisaCadaLecturaVacia) {
  gLineaComandos = QStringLiteral("-uCORREDOR -tALDEB -eALDEB -iPUEST");
  // Builds the form by hand instead of through Cargue, which would queue the answers of a normal
  // load. The command line is set before, because Form_Load works out the user from it.
  REPORCTA p;
  p.Form_Load();  // every statement answers no row
  const std::string empresa = "QUADRIS SENTORIA S.A.";
  // Messages come in the order of the reads, as title, number and text. The four single values are
  // told under the program's name and the three lists under the company's. The date has no
  // message: its failure shows only in the empty date box checked below.
  EXPECT_EQ(Cajas(), (std::vector<std::string>{
                         "VORTA|16|No fue posible extraer estado incluido",
                         "VORTA|16|No fue posible extraer estado incluido para devoluciones",
                         "VORTA|16|No fue posible extraer centro anotacion local",
                         "VORTA|16|No fue posible extraer entidad aporbadora",
                         empresa + "|48|No hay Tipos de Monedas Incluidas, favor verifique !!!",
                         empresa + "|48|No hay datos de Cuentas de Reportos Incluidas, favor verifique !!!",
                         empresa + "|48|No hay Tipos de Saldos Incluidos, favor verifique !!!"}));
  // With no accounts read, the list keeps its one entry that means none chosen, so index 0 is
  // still a valid selection.
  EXPECT_EQ(p.cboCtaReporto->count(), 1);
  EXPECT_EQ(p.cboCtaReporto->currentIndex(), 0);
  EXPECT_FALSE(p.Aprobador());
  EXPECT_TRUE(p.txFecha->text().isEmpty());
}

TEST_F(Reporto, EnSelkaElCentroEsFijoYElSistemaEsElSuyo) {
  Programa::FijePrograma(QStringLiteral("SELKA"), QStringLiteral("1.00"));
  gLineaComandos = QStringLiteral("-uCORREDOR -tALDEB -eALDEB -iPUEST");
  // Four answers are queued, not five: day, the two states and the approving entity. Under this
  // program name the load does not ask for the local centre, so queuing one for it would shift the
  // entity's answer out of place.
  conexion_->EncoleFilas({"d", "a"}, {{"14/12/2026", "20261214"}});
  EncoleValor("INCLUIDO");
  EncoleValor("PENDIENTE DEVOLUCION");
  EncoleValor("RUZAD");
  REPORCTA p;
  p.Form_Load();
  const auto lotes = Nuevos();
  // The checks below index up to 7, so a shorter list has to stop the test here.
  ASSERT_GE(lotes.size(), 8u);
  // Index 3 is where the other program asks for the centre. Having the entity there, and the
  // profile at 7 instead of 8, proves that one read was left out rather than answered blank.
  EXPECT_EQ(lotes[3], pruebas::kEntidad);
  EXPECT_EQ(lotes[7], pruebas::Perfil("CORREDOR", "SELKA", "PUEST"));
  EXPECT_EQ(p.CentroLocal(), QStringLiteral("DOREZ"));
  EXPECT_EQ(p.lblTraspasoSAC->text(), QStringLiteral("Id Traspaso"));
}

TEST_F(Reporto, TraspasosEnRojoCuandoLaEmisionRequiereAtencion) {
  // The third argument drives the colour. Rows 0 and 2 carry \"2\" and must turn red, while row 1
  // with \"1\" stays plain on this screen. The query-only form below colours that same value, so
  // the two rules must not be merged.
  auto p = Cargue({.traspasos = {pruebas::Traspaso("100", "DOREZ", "2"), pruebas::Traspaso("110", "EUROC", "1"),
                                 pruebas::Traspaso("111", "DOREZ", "2"), pruebas::Traspaso("112", "DOREZ", "0")}});
  auto* g = p->tablaTraspasos;
  ASSERT_EQ(g->CantidadFilas(), 4);
  EXPECT_EQ(g->Texto(0, 0), QStringLiteral("0.00"));
  EXPECT_EQ(g->Texto(0, REPORCTA::kTraIdReporto), QStringLiteral("100"));
  EXPECT_EQ(g->Texto(1, REPORCTA::kTraCentral), QStringLiteral("EUROC"));
  EXPECT_EQ(g->model()->headerData(13, Qt::Horizontal).toString(), QStringLiteral("Moneda Valoración"));
  EXPECT_EQ(g->model()->data(g->model()->index(0, 12)).toString(), QStringLiteral("40,000.00"));
  // Colouring moves the current cell along with it, so after the load the cursor rests on the last
  // row it painted red and not on the first row.
  EXPECT_EQ(g->FilaActual(), 2);  // the last red row
  EXPECT_EQ(g->ColumnaActual(), REPORCTA::kTraTipoCartera);
  EXPECT_EQ(Letra(g, 0), QColor(255, 0, 0));
  EXPECT_EQ(Letra(g, 2), QColor(255, 0, 0));
  EXPECT_FALSE(g->model()->data(g->model()->index(1, 0), Qt::ForegroundRole).isValid());
  // Being current changes the background alone. Row 0, which is red but not current, must have no
  // background, which shows that the grey was not left behind on the way.
  EXPECT_EQ(Fondo(g, 2), QColor(128, 128, 128));
  EXPECT_FALSE(g->model()->data(g->model()->index(0, 0), Qt::BackgroundRole).value<QColor>().isValid());
  g->FijeFilaActual(1, 0);  // the red row left keeps its text red
  EXPECT_EQ(Letra(g, 2), QColor(255, 0, 0));
  EXPECT_EQ(Fondo(g, 1), QColor(128, 128, 128));
  // A row the user clicks, a red one too, is grey with its text colour: no selection covers it.
  p->show();
  // Row 3 is clicked before row 0, so the second click also has to take the grey away from a plain
  // row and give it to a red one.
  for (int fila : {3, 0}) {
    // The event goes to the viewport because an item view takes its mouse events there, and the
    // point comes from visualRect, which is in viewport coordinates. The window has to be shown
    // for the rectangle to mean a real place.
    QTest::mouseClick(g->viewport(), Qt::LeftButton, {}, g->visualRect(g->model()->index(fila, 1)).center());
    EXPECT_EQ(g->FilaActual(), fila);
    EXPECT_EQ(Fondo(g, fila), QColor(128, 128, 128));
    // A selected cell would be painted in the selection's colours, hiding both the grey and the
    // red, so the click must leave the selection empty.
    EXPECT_TRUE(g->selectionModel()->selectedIndexes().isEmpty());
  }
  EXPECT_EQ(Letra(g, 0), QColor(255, 0, 0));
}

// The detail's state is the first row's unless a later row waits; the approval buttons and the
// SAC number follow it for the approving entity.
TEST_F(Reporto, ElDetalleDecideElEstadoYLosBotonesDelAprobador) {
  // Builds one row of the 26-column detail query with the columns these cases depend on: state at
  // index 15, detail number at 24 and the repo number at 25. The rest are blank.
  auto detalle = [](const std::string& id, const std::string& estado) {
    std::vector<std::string> f(26, "");
    f[15] = estado, f[24] = id, f[25] = "110";
    return f;
  };
  // In the first case the first row is APROBADO, but the second is INCLUIDO and still waits, so
  // INCLUIDO wins and both buttons open. In the second no row waits and the first row's state
  // stands, with the buttons closed. The third opens the buttons but not the SAC number, its
  // transfer being at the local centre.
  const struct {
    const char* centro;
    Filas filas;
    const char* estado;
    bool botones, sac;
  } casos[] = {
      {"EUROC", {detalle("1", "APROBADO"), detalle("2", "INCLUIDO"), detalle("3", "RECHAZADO")}, "INCLUIDO", true, true},
      {"DOREZ", {detalle("1", "APROBADO"), detalle("2", "RECHAZADO")}, "APROBADO", false, false},
      {"DOREZ", {detalle("1", "PENDIENTE DEVOLUCION")}, "PENDIENTE DEVOLUCION", true, false},
  };
  for (const auto& k : casos) {
    SCOPED_TRACE(k.estado);
    auto p = Cargue({"-uAPROBADO -tRUZAD -eRUZAD -iDEPOS", "APROB", "RUZAD", {pruebas::Traspaso("110", k.centro, "0")}});
    // A click made before the detail is loaded must not count afterwards: the check after the
    // double click expects no detail chosen, and only the click that follows the load chooses one.
    emit p->tablaDetalle->ClicEn(plataforma::kZonaCelda, 0, 0);
    conexion_->EncoleFilas(pruebas::Nombres(26), k.filas);
    // The grid's own signal is raised directly, so the test does not depend on pixel positions or
    // on the window being shown. The number 110 in the expected statement comes from the transfer
    // in row 0.
    emit p->tablaTraspasos->DobleClicEn(plataforma::kZonaCelda, 0, 0);
    EXPECT_EQ(Nuevos(), std::vector<std::string>{"exec custodia..sp_ExtraeDetReportosCuenta 110 ,@ReportosMostrar = 0 "});
    EXPECT_FALSE(p->DetalleEscogido());
    EXPECT_EQ(p->EstadoEncontrado(), QString::fromLatin1(k.estado));
    EXPECT_EQ(p->cmdAprobar->isEnabled(), k.botones);
    EXPECT_EQ(p->CmdRechazar->isEnabled(), k.botones);
    EXPECT_EQ(p->txtTraspasoSAC->isEnabled(), k.sac);
    EXPECT_EQ(p->tablaDetalle->Texto(0, REPORCTA::kDetEstado), p->tablaDetalle->Texto(0, 3));
    emit p->tablaDetalle->ClicEn(plataforma::kZonaCelda, 0, 0);
    EXPECT_TRUE(p->DetalleEscogido());
  }
}

// The state options narrow transfers and detail; after "Reinicia" the code is the option's.
TEST_F(Reporto, LasOpcionesDeEstadoYElReinicio) {
  auto p = Cargue({"-uAPROBADO -tRUZAD -eRUZAD -iDEPOS", "APROB", "RUZAD", {pruebas::Traspaso("110", "EUROC", "0")}});
  // Choosing a state asks again for transfers and then balances. The balances statement is the
  // same as without a filter, since the state narrows the transfers alone.
  p->optPendAprobacion->click();
  const std::string incl = pruebas::Traspasos("null", "null", " @EsAprobador = 1 , @ReportosMostrar = 1 , @estadoRepCta = 'INCL'");
  EXPECT_EQ(Nuevos(), (std::vector<std::string>{incl, pruebas::Saldos("'RUZAD'", "'RUZAD'", "1")}));
  EncoleRefresco("APROB", {pruebas::Traspaso("110", "EUROC", "0")});
  p->Tbar2->Boton(QStringLiteral("inicia"))->trigger();
  EXPECT_TRUE(p->optPendAprobacion->isChecked());
  EXPECT_EQ(p->CodigoEstado(), QStringLiteral("INCL"));
  auto lotes = Nuevos();
  // Restarting sends four statements, with the transfers second. The option stays checked and its
  // code must still be in that statement: a reset that cleared one without the other would show
  // one filter and send another.
  ASSERT_EQ(lotes.size(), 4u);
  EXPECT_EQ(lotes[1], incl);
  // The text set here goes out in lower case, as entity and as branch alike. Upper case is not
  // applied when the statement is built; in the query-only test below it appears once the box has
  // gained and lost the focus.
  p->txHlpDep->setText(QStringLiteral("aldeb"));
  // The apostrophe has to arrive doubled, as 'kt''1', or it would end the SQL text early.
  p->txHlpIsin->setText(QStringLiteral("kt'1"));
  p->txtHlpCuenta->setText(QStringLiteral("021010000005052"));
  conexion_->EncoleFilas(pruebas::Nombres(28), {pruebas::Traspaso("110", "EUROC", "0")});
  p->LleneTraspasos();
  EXPECT_EQ(Nuevos(), std::vector<std::string>{
                          "exec custodia..sp_ExtraeReportosCuenta @nem_dep = 'aldeb', @nem_suc = 'aldeb', "
                          "@isin = 'kt''1', @cuenta = '021010000005052', @cenac = null, @tipoCartera = null, "
                          "@EsAprobador = 1 , @ReportosMostrar = 1 , @estadoRepCta = 'INCL'"});
  // Gives the reload a row, because the double click below needs a transfer in row 0 to take its
  // number from.
  conexion_->EncoleFilas(pruebas::Nombres(28), {pruebas::Traspaso("110", "EUROC", "0")});
  p->optPendDevolucion->click();
  Nuevos();
  conexion_->EncoleFilas(pruebas::Nombres(26), {});
  emit p->tablaTraspasos->DobleClicEn(plataforma::kZonaCelda, 0, 0);
  EXPECT_EQ(Nuevos(), std::vector<std::string>{"exec custodia..sp_ExtraeDetReportosCuenta 110 ,@ReportosMostrar = 1  "
                                               ",@estadoRepCta = 'PENDDEV'"});
}

TEST_F(Reporto, SaldosDisponiblesNegativosEnRojoYMovimientosPorTipo) {
  // One positive, one negative and one zero balance, to hold the two limits apart: red needs a
  // value below zero, and the available filter needs one above it. Row 1 turns red and takes the
  // cursor.
  const Filas saldos = {pruebas::Saldo("1", "250000.00"), pruebas::Saldo("4", "-1500.00"), pruebas::Saldo("5", "0.00")};
  auto p = Cargue({.saldos = saldos});
  auto* g = p->tablaSaldos;
  ASSERT_EQ(g->CantidadFilas(), 3);
  EXPECT_EQ(Letra(g, 1), QColor(255, 0, 0));
  EXPECT_EQ(g->FilaActual(), 1);
  EXPECT_EQ(g->ColumnaActual(), REPORCTA::kSalCumplimiento);
  EXPECT_EQ(g->model()->headerData(6, Qt::Horizontal).toString(), QStringLiteral("Saldo Disponible"));
  conexion_->EncoleFilas(pruebas::Nombres(22), saldos);
  // The statement sent is the same as before, so the narrowing happens in the screen after the
  // rows arrive. Of 250000.00, -1500.00 and 0.00 just the first stays, under its number 1.
  p->optSaldosDisponibles->click();
  EXPECT_EQ(Nuevos(), std::vector<std::string>{pruebas::Saldos(kAldeb, kAldeb)});
  ASSERT_EQ(g->CantidadFilas(), 1);
  EXPECT_EQ(g->Texto(0, REPORCTA::kSalIdSaldo), QStringLiteral("1"));
  // The chosen type becomes the last argument of the movements query: entry 2 sends 'MG' and entry
  // 0 sends null, which means no type filter.
  p->cboTipSaldos->setCurrentIndex(2);
  emit p->tablaSaldos->DobleClicEn(plataforma::kZonaCelda, 0, 0);
  p->cboTipSaldos->setCurrentIndex(0);
  // Qt raises activated only when the user picks an entry, not from setCurrentIndex, so the test
  // raises it. The movements are then asked for again for the balance opened before, still number
  // 1, without a new double click.
  emit p->cboTipSaldos->activated(0);
  EXPECT_EQ(Nuevos(), (std::vector<std::string>{"exec custodia..sp_ExtraeDetSaldoReportoCta 1, '20261214', 'MG'",
                                                "exec custodia..sp_ExtraeDetSaldoReportoCta 1, '20261214', null"}));
}

TEST_F(Reporto, LaFechaDeSaldosNoPasaDeHoy) {
  auto p = Cargue({});
  // The scripted day is 14/12/2026. An earlier date stays and is queried as 20261211. The next day
  // is told, put back to the 14th and queried as such. The 31st of February is no date, so it goes
  // back to the 14th without a query.
  const struct {
    const char *fecha, *queda;
    std::vector<std::string> lotes, cajas;
  } casos[] = {
      {"11/12/2026", "11/12/2026", {pruebas::Saldos(kAldeb, kAldeb, "0", "20261211")}, {}},
      {"15/12/2026", "14/12/2026", {pruebas::Saldos(kAldeb, kAldeb)},
       {"|64|La fecha no puede ser mayor a hoy, favor verifique"}},
      {"31/02/2026", "14/12/2026", {}, {"|16|Fecha incorrecta"}},
  };
  for (const auto& k : casos) {
    SCOPED_TRACE(k.fecha);
    p->txFecha->setText(QString::fromLatin1(k.fecha));
    p->SalgaFecha();
    EXPECT_EQ(p->txFecha->text(), QString::fromLatin1(k.queda));
    EXPECT_EQ(Nuevos(), k.lotes);
    const auto cajas = Cajas();
    ASSERT_EQ(cajas.size(), k.cajas.size());
    // Looks for the words from the last bar on, so the expected title, left blank in the table,
    // and the number before the words are not compared.
    for (std::size_t i = 0; i < cajas.size(); ++i) EXPECT_NE(cajas[i].find(k.cajas[i].substr(k.cajas[i].rfind('|'))), std::string::npos);
  }
}

TEST_F(Reporto, LosContratosFiltranConLaFechaReordenada) {
  auto p = Cargue({});
  // The screen shows day/month/year but the statement needs year, month and day without
  // separators, so 15/12/2026 must leave as 20261215. The contract number goes as typed, 102,
  // without padding to the eleven digits in which the server returns it.
  p->txHlpOpFecha->setText(QStringLiteral("15/12/2026"));
  p->txHlpOpContrato->setText(QStringLiteral("102"));
  conexion_->EncoleFilas(pruebas::Nombres(8), {{"1", "00000000102", "KTMHAC078107", "KTC", "023010000000006",
                                                 "15000.00", "16/12/2026", "1"}});
  p->LleneContratos();
  EXPECT_EQ(Nuevos(), std::vector<std::string>{
                          "exec custodia..sp_ExtraeContratosRenovacion @nem_dep = 'ALDEB', @nem_suc = 'ALDEB', "
                          "@Contrato = '102', @Isin = null, @Cuenta = null, @FechaLiquidacion = '20261215'"});
  ASSERT_EQ(p->tablaContratos->CantidadFilas(), 1);
  EXPECT_EQ(p->tablaContratos->Texto(0, 0), QStringLiteral("1"));
  EXPECT_EQ(p->tablaContratos->Texto(0, 8), QStringLiteral("1"));
  // Grid and query differ in order here: the amount comes before the date in the answer and after
  // it in the grid. The amount is also shown as received, without a thousands separator, unlike
  // the transfers grid.
  EXPECT_EQ(p->tablaContratos->Texto(0, 5), QStringLiteral("16/12/2026"));
  EXPECT_EQ(p->tablaContratos->Texto(0, 6), QStringLiteral("15000.00"));
}

// The marking rule: a flagged contract stays marked, one not open cannot be marked.
TEST_F(Reporto, LaMarcaDeUnContratoSigueSuRegla) {
  // The first argument is the flag the contract arrives with and the second its state; everything
  // else is constant, so a difference between cases can come from these two alone.
  auto contrato = [](const char* renovar, const char* estado) {
    return std::vector<std::string>{renovar, "00000000101", "KTMHAC078107", "KTC", "023010000000006", "1.00",
                                    "16/12/2026", estado};
  };
  // A contract flagged \"1\" keeps its mark when the user clears it. With state \"2\" an unflagged
  // one refuses the mark, and with state \"1\" it takes and loses it freely. The last column is
  // the mark after the attempt, not the one asked for.
  const struct {
    const char *renovar, *estado;
    bool marcada;
    const char* queda;
  } casos[] = {{"1", "2", false, "1"}, {"0", "2", true, "0"}, {"0", "1", true, "1"}, {"0", "1", false, "0"}};
  for (const auto& k : casos) {
    SCOPED_TRACE(std::string(k.renovar) + k.estado + (k.marcada ? "+" : "-"));
    auto p = Cargue({.contratos = {contrato(k.renovar, k.estado)}});
    auto& m = p->tablaContratos->Modelo();
    // Writes the check state as a click on the box would, so the rule is exercised inside the
    // model and cannot be avoided by going round the grid. The mark is then read back as the text
    // 1 or 0.
    m.setData(m.index(0, 0), k.marcada ? Qt::Checked : Qt::Unchecked, Qt::CheckStateRole);
    EXPECT_EQ(p->tablaContratos->Texto(0, REPORCTA::kConMarca), QString::fromLatin1(k.queda));
  }
}

// Eleven digits a contract, 21 to a text, the count in three digits; none marked, or more than
// the five texts hold, and nothing is sent.
TEST_F(Reporto, LaRenovacionEmpacaLosContratosMarcados) {
  // Rows come already flagged, so they are marked from the load and no clicks are needed. Their
  // numbers run from 101, which makes a contract in the wrong text easy to recognise.
  auto contratos = [](int n) {
    Filas f;
    for (int i = 1; i <= n; ++i)
      f.push_back({"1", std::to_string(100 + i), "KTMHAC078107", "KTC", "023010000000006", "1.00", "16/12/2026", "1"});
    return f;
  };
  // Builds the expected packed text: numeros(1, 2) is 00000000101 followed by 00000000102, with no
  // separator. The fixed width is what allows the string to be cut back into contracts, so the
  // leading zeros matter.
  auto numeros = [](int desde, int hasta) {
    std::string r;
    for (int i = desde; i <= hasta; ++i) r += QString::number(100 + i).rightJustified(11, '0').toStdString();
    return r;
  };
  const std::string cabeza = "exec custodia..sp_RenovarContratos @nem_dep = 'ALDEB' ,@nem_suc = 'ALDEB' ,@usuario = "
                             "'CORREDOR' ,@sistema = 'VORTA' ,@forma = 'REPORCTA' ,@empresa = 'ALDEB'";
  // Twenty-two contracts cross the first border: 21 fill the first text and the last one opens the
  // second, while unused texts go as null. Five texts of 21 give 105, so 106 is the smallest
  // number that is refused.
  const struct {
    int marcados;
    std::vector<std::string> lotes, cajas;
  } casos[] = {
      {2, {cabeza + " ,@hilera1 = '" + numeros(1, 2) + "' ,@hilera2 = null ,@hilera3 = null ,@hilera4 = null "
                                                       ",@hilera5 = null ,@cuantos  = 002"},
       {"VORTA|64|Renovación de contratos se aplico correctamente a contratos seleccionados."}},
      {22, {cabeza + " ,@hilera1 = '" + numeros(1, 21) + "' ,@hilera2 = '" + numeros(22, 22) +
            "' ,@hilera3 = null ,@hilera4 = null ,@hilera5 = null ,@cuantos  = 022"},
       {"VORTA|64|Renovación de contratos se aplico correctamente a contratos seleccionados."}},
      {0, {}, {"VORTA|16|No existen contratos marcados para renovación, favor verifique"}},
      {106, {}, {"QUADRIS SENTORIA S.A.|32|Excedió máximo de registros, valor del máximo es: 105"}},
  };
  for (const auto& k : casos) {
    SCOPED_TRACE(k.marcados);
    auto p = Cargue({.contratos = contratos(k.marcados)});
    mensajes_.Responda(plataforma::vbYes);
    // A case that sends needs an answer for the procedure and then those of the refresh after it.
    // The refused cases stop earlier and would leave such answers in the queue.
    if (!k.lotes.empty()) {
      EncoleValor("0");
      EncoleRefresco("CORRE");
    }
    p->Tbar2->Boton(QStringLiteral("renovar"))->trigger();
    auto lotes = Nuevos();
    lotes.resize(std::min(lotes.size(), k.lotes.size()));
    EXPECT_EQ(lotes, k.lotes);
    auto cajas = Cajas();
    ASSERT_FALSE(cajas.empty());
    // The question comes before the marks are counted, so even the cases with none or too many
    // marked ask first and explain afterwards.
    EXPECT_EQ(cajas.front(), "Renovación contratos|292|¿Desea realizar proceso de renovacion de contratos seleccionados?");
    EXPECT_EQ(std::vector<std::string>(cajas.begin() + 1, cajas.end()), k.cajas);
  }
}

// The query-only twin: two tabs, four keys, its column order and colours, and calls that never
// narrow by state.
TEST_F(Reporto, LaConsultaSoloMuestra) {
  auto fila = [](const std::string& id, const std::string& vence) { return pruebas::Traspaso(id, "DOREZ", vence); };
  auto consulta = Cargue({.traspasos = {fila("100", "1"), fila("110", "2"), fila("112", "0")}, .soloConsulta = true});
  REPORCTA& p = *consulta;
  EXPECT_EQ(p.objectName(), QStringLiteral("REPCTACD"));
  EXPECT_EQ(p.windowTitle(), QStringLiteral("Consulta Datos Reporto en Cuenta"));
  EXPECT_EQ(p.SSTab1->objectName(), QStringLiteral("Folder"));
  EXPECT_FALSE(p.SSTab1->isTabVisible(0));
  EXPECT_TRUE(p.SSTab1->isTabVisible(1) && p.SSTab1->isTabVisible(2));
  EXPECT_FALSE(p.SSTab1->isTabVisible(3));
  QStringList claves;
  for (int i = 1; i <= p.Tbar2->CantidadBotones(); ++i) claves << p.Tbar2->ClaveBoton(i);
  EXPECT_EQ(claves.join(','), QStringLiteral("refrescar,inicia,ascii,salir"));
  // Eleven is the full load's twelve without the contracts, whose tab is hidden here. The earlier
  // positions do not move, so the transfers are still at index 9.
  ASSERT_EQ(carga_.size(), 11u);  // no contracts
  EXPECT_EQ(carga_[9], pruebas::Traspasos(kAldeb, kAldeb));
  auto* g = p.tablaTraspasos;
  EXPECT_EQ(g->model()->headerData(0, Qt::Horizontal).toString(), QStringLiteral("IdReporto"));
  // In this form the transfer's number is in column 0, which on the maintenance screen holds
  // something else. Code that reads the number must use the right column for its mode, or the
  // double click below would send the wrong value.
  EXPECT_EQ(g->Texto(0, 0), QStringLiteral("100"));
  EXPECT_EQ(g->Texto(0, 22), QStringLiteral("ALDEB"));
  // Here \"1\" gives blue, \"2\" red and \"0\" no colour. The cursor ends on row 1, the red one.
  EXPECT_EQ(Letra(g, 0), QColor(0, 0, 255));
  EXPECT_EQ(Letra(g, 1), QColor(255, 0, 0));
  EXPECT_FALSE(g->model()->data(g->model()->index(2, 0), Qt::ForegroundRole).isValid());
  EXPECT_EQ(g->FilaActual(), 1);
  // Asks whether the control would show if the form did, as the form itself was not shown. A plain
  // isVisible() would be false for the wrong reason.
  EXPECT_FALSE(p.frReportos->isVisibleTo(&p));
  EXPECT_FALSE(p.cmdAprobar->isVisibleTo(&p));
  EXPECT_FALSE(p.txHlpDep->isEnabled());
  EXPECT_EQ(p.txHlpDep->text(), QStringLiteral("ALDEB"));
  // Moves off the red row first, so that the number 100 in the statement can be seen to come from
  // row 0.
  g->FijeFilaActual(0, 0);
  emit g->DobleClicEn(plataforma::kZonaCelda, 0, 0);
  EXPECT_EQ(Nuevos(), std::vector<std::string>{"exec custodia..sp_ExtraeDetReportosCuenta 100 ,@ReportosMostrar = 0 "});
}

// The approving entity's call never narrows by state; an unrestricted user's typed entity narrows.
TEST_F(Reporto, LaConsultaNarraPorLaEntidadEscrita) {
  // The typed entity replaces null both for the entity and for its branch. The approver's
  // statement keeps its own closing arguments with @ReportosMostrar = 0, although a state option
  // is checked below.
  const struct {
    const char *linea, *perfil;
    std::string esperado;
  } casos[] = {
      {"-uAPROBADO -tRUZAD -eRUZAD -iDEPOS", "APROB",
       pruebas::Traspasos("'BOREA'", "'BOREA'", " @EsAprobador = 1 , @ReportosMostrar = 0 ")},
      {"-uSUPERVIS -tSUREG -eSUREG -iREGUL", "COSUG", pruebas::Traspasos("'BOREA'", "'BOREA'")},
  };
  for (const auto& k : casos) {
    SCOPED_TRACE(k.linea);
    auto consulta = Cargue({.linea = k.linea, .perfil = k.perfil, .soloConsulta = true});
    REPORCTA& p = *consulta;
    p.optPendAprobacion->setChecked(true);  // not shown: never used
    Nuevos();
    p.txHlpDep->setText(QStringLiteral("borea"));
    // Both events are sent because the query belongs to leaving the field, and sendEvent delivers
    // at once, so the statement is ready on the next line. By then borea has become 'BOREA', and a
    // single statement goes out, without the balances.
    QFocusEvent entra(QEvent::FocusIn, Qt::TabFocusReason), sale(QEvent::FocusOut, Qt::TabFocusReason);
    QApplication::sendEvent(p.txHlpDep, &entra);
    QApplication::sendEvent(p.txHlpDep, &sale);
    EXPECT_EQ(Nuevos(), std::vector<std::string>{k.esperado});
  }
}

// The entry panel's steps, each as what it sends, shows and leaves.
class Entrada : public Reporto {
 protected:
  // Starts each test on a freshly loaded screen of the default restricted user, entity ALDEB.
  // Cargue has already taken the statements of the load, so the tests count from the first step in
  // the panel.
  void SetUp() override {
    Reporto::SetUp();
    p = Cargue({});
  }
  // The form goes before the environment it was loaded in. Left to the member's own destruction it
  // would outlive the base class's teardown and be destroyed with its surroundings already
  // dismantled.
  void TearDown() override {
    p.reset();
    Reporto::TearDown();
  }
  // The account typed and found.
  void Cuenta(const char* cuenta = "505", const char* larga = "021010000005052") {
    // The answer must be queued before SalgaCuenta, which looks the account up at once. The short
    // number is what the user types and the long one what later statements carry. The final
    // Nuevos() discards the look-up, so callers see only their own statements.
    p->txtCuentaCustodia->setText(QString::fromLatin1(cuenta));
    EncoleValor(larga);
    p->SalgaCuenta();
    Nuevos();
  }
  // A centre other than EUROC gives the local issue. The first fields are series, issuer,
  // instrument and centre, and they return in the valuation's @Serie, @Emisor and @Instrumento; a
  // changed value here has to be changed in Valoracion too.
  static std::vector<std::string> DatosIsin(const std::string& centro) {
    if (centro == "EUROC") return {"IBRD290710", "BMUND", "bono$", "EUROC", "A", "02", "EXTERNO", "02", "USD", "EXT"};
    return {"T780781", "MHAC", "TP", centro, "A", "01", "LOCAL", "01", "KTC", "GOB"};
  }
  // The answer is fixed whatever amount is valued, so a test may see a valued amount of 46,140.50
  // for 100,000.00 as well as for 50,000.00. The return tests rely on that figure when they
  // compare it with the available balance.
  void EncoleValoracion() {
    conexion_->EncoleFilas(pruebas::Nombres(8), {{"49625.00", "99.25000000", "2481.25", "5.00000000", "46140.50",
                                                  "92.30250000", "1003.25", "2.00000000"}});
  }
  // The amount is pasted as text, so callers must give it as the screen sends it: two decimals and
  // no thousands separator, such as 100000.00.
  static std::string Valoracion(const std::string& monto) {
    return "exec custodia..sp_ValorizaReportoCuenta @Emisor = 'MHAC', @Instrumento = 'TP', @Serie = 'T780781', "
           "@Moneda = '01', @MonedaVal = 'KTC', @Monto = " + monto;
  }
  // A local issue of the contribution, its custody balance 100,000.00 valued.
  void IsinLocal() {
    // The answers follow the chain that SalgaIsin starts: issue, exchange rate, custody balance,
    // valuation. The account comes first because the balance query names its long number. Nothing
    // is discarded at the end, so a test can check the four statements or drop them itself.
    Cuenta();
    p->txtISINTraspaso->setText(QStringLiteral("KTMHAC078107"));
    conexion_->EncoleFilas(pruebas::Nombres(10), {DatosIsin("DOREZ")});
    // The first value tells whether the rate was found: 0 here, 1 with a blank rate in the failing
    // case further down. The second is the rate itself.
    conexion_->EncoleFilas({"e", "f"}, {{"0", "1.000000"}});
    conexion_->EncoleFilas(pruebas::Nombres(5), {{"ALDEB", "021010000005052", "KTMHAC078107", "100000.00", "100000.00"}});
    EncoleValoracion();
    p->SalgaIsin();
  }

  std::unique_ptr<REPORCTA> p;
};

TEST_F(Entrada, LaCuentaSeRellenaASeisYSeBuscaActiva) {
  // Typed 123 becomes 000123, the six digits that cod_cta and cod_sub make when joined. In the
  // failing case both boxes end empty, but the message still names the padded 000505, so the
  // padding happens before the look-up.
  const struct {
    const char *tecleada, *queda;
    Filas fila;
    const char *larga, *caja;
  } casos[] = {
      {"123", "000123", {{"021010000001234"}}, "021010000001234", nullptr},
      {"505", "", {}, "", "QUADRIS SENTORIA S.A.|48| La cuenta : 000505 no existe o se encuentra inactiva"},
  };
  for (const auto& k : casos) {
    SCOPED_TRACE(k.tecleada);
    p->txtCuentaCustodia->setText(QString::fromLatin1(k.tecleada));
    conexion_->EncoleFilas({"cuenta"}, k.fila);
    p->SalgaCuenta();
    // The box is empty after a failed look-up and cannot supply the number searched for, so that
    // case falls back on the padded value written out.
    EXPECT_EQ(Nuevos(), std::vector<std::string>{std::string("select cuenta from marbo..CECUENTA where nem_dep = "
                                                             "'ALDEB' and nem_suc = 'ALDEB' and cod_cta + cod_sub = '") +
                                                 (k.queda[0] ? k.queda : "000505") + "' and estado = 'A'"});
    EXPECT_EQ(p->txtCuentaCustodia->text(), QString::fromLatin1(k.queda));
    EXPECT_EQ(p->txtCuentaLarga->text(), QString::fromLatin1(k.larga));
    EXPECT_EQ(Cajas(), k.caja ? std::vector<std::string>{k.caja} : std::vector<std::string>{});
  }
}

// An issue annotated abroad: balance and amount "0", any amount valued as typed.
TEST_F(Entrada, EmisionDeAfueraAceptaCualquierMonto) {
  Cuenta();
  p->txtISINTraspaso->setText(QStringLiteral("XSBMUN017407"));
  conexion_->EncoleFilas(pruebas::Nombres(10), {DatosIsin("EUROC")});
  conexion_->EncoleFilas({"e", "f"}, {{"0", "1.000000"}});
  p->SalgaIsin();
  // Two statements and no more: for this centre neither a custody balance is read nor anything
  // valued yet, which is why the amount starts at 0 and stays open for typing.
  EXPECT_EQ(Nuevos(), (std::vector<std::string>{"exec custodia..sp_DatosIsinReportoCta 'XSBMUN017407','TRA'",
                                                "exec custodia..sp_ExtraeFactorTipoCambio @monIns = '02', @monVal = 'USD'"}));
  EXPECT_EQ(p->cboMoneda->currentText(), QStringLiteral("USD - DOLARES"));
  EXPECT_FALSE(p->cboMoneda->isEnabled());
  EXPECT_EQ(p->txtTipCam->text(), QStringLiteral("1.0000"));
  EXPECT_EQ(p->txtCENAC->text(), QStringLiteral("EUROC"));
  EXPECT_EQ(p->txtMontoCustodia->text(), QStringLiteral("0"));
  EXPECT_EQ(p->txtMontoTraspaso->text(), QStringLiteral("0"));
  EXPECT_TRUE(p->txtMontoTraspaso->isEnabled());
  // One typed amount, three forms: 1,234.5 is accepted with its comma, sent as 1234.50 and written
  // back as 1,234.50. It is above the 0 shown as custody balance, yet no limit applies here.
  p->txtMontoTraspaso->setText(QStringLiteral("1,234.5"));
  conexion_->EncoleFilas(pruebas::Nombres(8), {{"1219.07", "98.75000000", "121.91", "10.00000000", "1060.60",
                                                "85.91250000", "36.57", "3.00000000"}});
  p->SalgaMonto();
  EXPECT_EQ(Nuevos(), std::vector<std::string>{"exec custodia..sp_ValorizaReportoCuenta @Emisor = 'BMUND', "
                                               "@Instrumento = 'bono$', @Serie = 'IBRD290710', @Moneda = '02', "
                                               "@MonedaVal = 'USD', @Monto = 1234.50"});
  EXPECT_EQ(p->txtMontoTraspaso->text(), QStringLiteral("1,234.50"));
  // Ties each box to its column in the answer. The four amounts gain a thousands separator where
  // they need one, while prices and percentages keep their eight decimals as received.
  const std::pair<QLineEdit*, const char*> cajas[] = {
      {p->txtValoradoMargen, "1,219.07"}, {p->txtPrecioVec, "98.75000000"}, {p->txtMontoMargen, "121.91"},
      {p->txtMargen, "10.00000000"},      {p->txtMontoValorado, "1,060.60"}, {p->txtPrecio, "85.91250000"},
      {p->txtMontoCumplimiento, "36.57"}, {p->txtCumplimiento, "3.00000000"}};
  for (const auto& [caja, texto] : cajas) EXPECT_EQ(caja->text(), QString::fromLatin1(texto)) << caja->objectName().toStdString();
  EXPECT_TRUE(Cajas().empty());
  // An amount that is no number is told, and nothing is valued.
  p->txtMontoTraspaso->setText(QStringLiteral("5o,ooo"));
  p->SalgaMonto();
  EXPECT_EQ(Cajas(), std::vector<std::string>{"VORTA|16|El monto digitado no es válido"});
  EXPECT_TRUE(Nuevos().empty());
  // The figures of the earlier 1,234.50 are still in the panel at this point. They must go
  // together with the amount, or a valuation would remain with no amount behind it.
  EXPECT_TRUE(p->txtMontoTraspaso->text().isEmpty());
  EXPECT_TRUE(p->txtMontoValorado->text().isEmpty());
}

// A local issue: its custody balance bounds the amount.
TEST_F(Entrada, EmisionLocalSeAcotaAlSaldoEnCustodia) {
  IsinLocal();
  EXPECT_EQ(Nuevos(),
            (std::vector<std::string>{"exec custodia..sp_DatosIsinReportoCta 'KTMHAC078107','TRA'",
                                      "exec custodia..sp_ExtraeFactorTipoCambio @monIns = '01', @monVal = 'KTC'",
                                      "exec custodia..sp_ExtraeSaldosTraspasos @nem_dep = 'ALDEB', "
                                      "@cuenta = '021010000005052', @isin = 'KTMHAC078107'",
                                      Valoracion("100000.00")}));
  EXPECT_EQ(p->txtMontoCustodia->text(), QStringLiteral("100,000.00"));
  EXPECT_EQ(p->txtMontoTraspaso->text(), QStringLiteral("100,000.00"));
  EXPECT_TRUE(p->txtMontoTraspaso->isEnabled());
  // The custody balance is 100,000.00. Asking for 150000 puts the balance back and values it
  // again. Zero and the text that is no number also go back to it, but without a call, as the
  // rows' empty lists say. A valid 50,000 is kept and valued.
  const struct {
    const char *monto, *caja, *queda;
    std::vector<std::string> lotes;
  } casos[] = {
      {"150000", "VORTA|16|Monto por aportar debe ser menor que monto en custodia", "100,000.00",
       {Valoracion("100000.00")}},
      {"0", "VORTA|16|Monto por aportar debe ser mayor a 0", "100,000.00", {}},
      {"5o,ooo", "VORTA|16|El monto digitado no es válido", "100,000.00", {}},
      {"50,000", nullptr, "50,000.00", {Valoracion("50000.00")}},
  };
  for (const auto& k : casos) {
    SCOPED_TRACE(k.monto);
    p->txtMontoTraspaso->setText(QString::fromLatin1(k.monto));
    // Queued only when the case values something, since an answer left over could be taken by the
    // next case's statement.
    if (!k.lotes.empty()) EncoleValoracion();
    p->SalgaMonto();
    EXPECT_EQ(Cajas(), k.caja ? std::vector<std::string>{k.caja} : std::vector<std::string>{});
    EXPECT_EQ(p->txtMontoTraspaso->text(), QString::fromLatin1(k.queda));
    EXPECT_EQ(Nuevos(), k.lotes);
  }
  EXPECT_EQ(p->txtMontoValorado->text(), QStringLiteral("46,140.50"));
}

// A return asks for the issue with 'DEV' and moves what can still be returned, worked out from the
// look-up's 28 columns as the server checks it: the 40,000.00 moved less the 5,000.00 returned and
// the 5,000.00 waiting to return (column 18 of the entry's own row among the returns waiting).
TEST_F(Entrada, DevolucionMuestraLoTraspasadoAlReporto) {
  p->optDevolucion->setChecked(true);
  Cuenta();
  p->txtISINTraspaso->setText(QStringLiteral("KTMHAC078107"));
  // The helper's row moves 40,000.00. Index 20 is the amount already returned, here 5,000.00.
  auto reporto = pruebas::Traspaso("111", "DOREZ", "0");
  reporto[20] = "5000.00";
  // Both start as rows with nothing waiting; index 17 then carries what waits. The foreign row is
  // served before the right one, so taking the first row would give 40,000 - 5,000 - 9,000 =
  // 26,000 and adding both would give 21,000. Matching the repo number gives 30,000.00.
  auto espera = reporto, otra = pruebas::Traspaso("112", "DOREZ", "0");
  espera[17] = "5000.00";
  otra[17] = "9000.00";  // another repo account's entry
  // The screen words this look-up in two ways: without the centre and with @EsEfectivo, or with
  // the centre and without it. The tests compare whole strings, so spaces before commas count as
  // well.
  const std::string sinCentro =
      "exec custodia..sp_ExtraeReportosCuenta @nem_dep = 'ALDEB', @nem_suc = 'ALDEB', @isin = 'KTMHAC078107', "
      "@cuenta = '021010000005052', @EsAprobador = 0 , @ReportosMostrar = 0 , @EsEfectivo = 0 ";
  const std::string conCentro =
      "exec custodia..sp_ExtraeReportosCuenta @nem_dep = 'ALDEB', @nem_suc = 'ALDEB', @isin = 'KTMHAC078107', "
      "@cuenta = '021010000005052', @cenac = 'DOREZ', @EsAprobador = 0 , @ReportosMostrar = 0 ";
  const std::string enEspera =
      "exec custodia..sp_ExtraeReportosCuenta @nem_dep = 'ALDEB', @nem_suc = 'ALDEB', @isin = 'KTMHAC078107', "
      "@cuenta = '021010000005052', @EsAprobador = 0, @ReportosMostrar = 1, @estadoRepCta = 'PENDDEV'";
  // One look-up takes two answers, the repo account's rows and then the returns waiting. Both are
  // needed before the returnable amount can be worked out, so they are queued as a pair.
  const auto encole = [&] {
    conexion_->EncoleFilas(pruebas::Nombres(28), {reporto});
    conexion_->EncoleFilas(pruebas::Nombres(28), {otra, espera});
  };
  conexion_->EncoleFilas(pruebas::Nombres(10), {DatosIsin("DOREZ")});
  encole();  // the currency step
  conexion_->EncoleFilas({"e", "f"}, {{"0", "1.000000"}});
  encole();  // the balance step
  EncoleValoracion();
  encole();  // the completion
  EncoleValoracion();
  p->SalgaIsin();
  // Ten statements for the ten answers queued above. The look-up runs in three of the steps and
  // the valuation twice, both times with 30000.00, so no step may take the amount down a second
  // time.
  EXPECT_EQ(Nuevos(), (std::vector<std::string>{"exec custodia..sp_DatosIsinReportoCta 'KTMHAC078107','DEV'", sinCentro,
                                                enEspera,
                                                "exec custodia..sp_ExtraeFactorTipoCambio @monIns = '01', @monVal = 'KTC'",
                                                conCentro, enEspera, Valoracion("30000.00"), sinCentro, enEspera,
                                                Valoracion("30000.00")}));
  EXPECT_EQ(p->txtMontoTraspaso->text(), QStringLiteral("30,000.00"));
  EXPECT_EQ(p->txtMontoCustodia->text(), QStringLiteral("30,000.00"));
  // The number comes from the look-up and has to stay in the form, because the return sent later
  // names it in @IdReporto.
  EXPECT_EQ(p->IdReporto(), QStringLiteral("111"));
  EXPECT_TRUE(Cajas().empty());
}

TEST_F(Entrada, FallasDelIsinYDelTipoDeCambio) {
  Cuenta();
  // The apostrophe is doubled in the statement but shown single in the message: escaping belongs
  // to the SQL text and must not reach what the user reads. The account stays, so only the issue
  // has to be typed again.
  p->txtISINTraspaso->setText(QStringLiteral("KT'X"));
  conexion_->EncoleFilas(pruebas::Nombres(10), {});
  p->SalgaIsin();
  EXPECT_EQ(Nuevos(), std::vector<std::string>{"exec custodia..sp_DatosIsinReportoCta 'KT''X','TRA'"});
  EXPECT_EQ(Cajas(), std::vector<std::string>{"QUADRIS SENTORIA S.A.|48| El Código Isin : KT'X no existe o no está "
                                              "permitido su uso para reportos en cuenta "});
  EXPECT_TRUE(p->txtISINTraspaso->text().isEmpty());
  EXPECT_EQ(p->txtCuentaCustodia->text(), QStringLiteral("000505"));

  p->txtISINTraspaso->setText(QStringLiteral("KTMHAC078107"));
  conexion_->EncoleFilas(pruebas::Nombres(10), {DatosIsin("DOREZ")});
  conexion_->EncoleFilas({"e", "f"}, {{"1", ""}});
  p->SalgaIsin();
  // The issue and the rate are the two. The chain stops there, leaving the custody amount empty.
  EXPECT_EQ(Nuevos().size(), 2u);  // no balance without the day's rate
  EXPECT_EQ(Cajas(), std::vector<std::string>{"VORTA|0|No existen los tipos de cambio del dia, favor consultar a la Bolsa..."});
  EXPECT_TRUE(p->txtMontoCustodia->text().isEmpty());
  EXPECT_TRUE(p->txtTipCam->text().isEmpty());
}

// Each missing piece stops the valuation before its call and empties amount and valuation.
TEST_F(Entrada, LaValoracionRevisaAntesDeLlamar) {
  IsinLocal();
  Nuevos();
  // Pointers to members let one loop blank a different box each time. Each row removes one piece
  // from a panel that is otherwise complete, so exactly one check can be the one that speaks.
  const struct {
    QLineEdit* REPORCTA::*caja;
    const char* caja_texto;
    const char* mensaje;
  } casos[] = {
      {&REPORCTA::txtTipCam, "", "VORTA|0|No existe Tipo de Cambio registrado"},
      {&REPORCTA::txtMonIsin, "", "VORTA|0|Debe digitar la Moneda del Instumento"},
      {&REPORCTA::txtMontoTraspaso, "  ", "VORTA|0|Debe digitar el Monto por Aportar"},
  };
  for (const auto& k : casos) {
    SCOPED_TRACE(k.mensaje);
    const QString antes = (p.get()->*k.caja)->text();
    (p.get()->*k.caja)->setText(QString::fromLatin1(k.caja_texto));
    // The previous case ended with the amount emptied. It has to be filled again, or the message
    // about the missing amount could come up in place of the one under test.
    if (k.caja != &REPORCTA::txtMontoTraspaso) p->txtMontoTraspaso->setText(QStringLiteral("10.00"));
    // A mark to be wiped. If the box were already empty, the later check could not tell clearing
    // from doing nothing.
    p->txtValoradoMargen->setText(QStringLiteral("x"));
    p->cmdValorar->click();
    EXPECT_EQ(Cajas(), std::vector<std::string>{k.mensaje});
    EXPECT_TRUE(Nuevos().empty());
    EXPECT_TRUE(p->txtMontoTraspaso->text().isEmpty());
    EXPECT_TRUE(p->txtValoradoMargen->text().isEmpty());
    (p.get()->*k.caja)->setText(antes);
  }
  // Two decimal points make it no number. From this button it is dropped without a word: the
  // message list checked at the end holds just the failed valuation. Leaving the amount box, by
  // contrast, does tell the user.
  p->txtMontoTraspaso->setText(QStringLiteral("1.2.3"));
  p->cmdValorar->click();
  EXPECT_TRUE(Nuevos().empty());  // no number, no call
  EXPECT_TRUE(p->txtMontoTraspaso->text().isEmpty());
  p->txtMontoTraspaso->setText(QStringLiteral("10"));
  conexion_->EncoleFilas(pruebas::Nombres(8), {});
  p->cmdValorar->click();
  EXPECT_EQ(Nuevos(), std::vector<std::string>{Valoracion("10.00")});
  EXPECT_EQ(Cajas(), std::vector<std::string>{
                         "VORTA|16|No fue posible realizar valoracion de monto a trasladar, favor verifique"});
}

TEST_F(Entrada, LaListaDeEmisionesDevuelveElIsin) {
  Cuenta();
  EXPECT_TRUE(p->lblIsin->font().underline()) << "the caption that opens the list is underlined";
  // Stands in for the user in the list: it leaves the chosen issue in the global the two windows
  // share and accepts. The caption's click then goes on as if the issue had been typed, which is
  // why the issue and rate answers are queued.
  modales_.Guione(QStringLiteral("CEHLPLEM"), [](QDialog& d) {
    gIsinTraspaso = QStringLiteral("XSBMUN017407");
    d.accept();
    return static_cast<int>(QDialog::Accepted);
  });
  conexion_->EncoleFilas(pruebas::Nombres(10), {DatosIsin("EUROC")});
  conexion_->EncoleFilas({"e", "f"}, {{"0", "1.000000"}});
  p->lblIsin->alClic();
  EXPECT_EQ(p->txtISINTraspaso->text(), QStringLiteral("XSBMUN017407"));
  EXPECT_EQ(Nuevos().front(), "exec custodia..sp_DatosIsinReportoCta 'XSBMUN017407','TRA'");
  // Closing the list without a choice empties the box, even though it held an issue and the first
  // run had put one in the shared global. Nothing is looked up.
  modales_.Guione(QStringLiteral("CEHLPLEM"), [](QDialog&) { return static_cast<int>(QDialog::Rejected); });
  p->lblIsin->alClic();
  EXPECT_TRUE(p->txtISINTraspaso->text().isEmpty());
  EXPECT_TRUE(Nuevos().empty());
}

// Registration: the panel checked, the schedule, the question, the authorising user, the call,
// the outcome told and the notice queued.
class Registro : public Entrada {
 protected:
  // Scripts the window that asks for the authorising user. It accepts even when the name is empty,
  // so the case without an authoriser is stopped by the blank name and not by a cancelled window.
  void Autorizador(const char* usuario) {
    modales_.Guione(QStringLiteral("GeUsuMan"), [usuario](QDialog& d) {
      if (*usuario) static_cast<GeUsuMan&>(d).Autorizado->hilera = QString::fromLatin1(usuario);
      return static_cast<int>(QDialog::Accepted);
    });
  }
  // An outside contribution of 1,234.50 ready to send.
  void AporteDeAfuera() {
    Cuenta();
    p->txtISINTraspaso->setText(QStringLiteral("XSBMUN017407"));
    conexion_->EncoleFilas(pruebas::Nombres(10), {DatosIsin("EUROC")});
    conexion_->EncoleFilas({"e", "f"}, {{"0", "1.000000"}});
    p->SalgaIsin();
    // Leaving the amount values it, so its answer is queued between typing and SalgaMonto. The
    // panel is then complete and, after the last line, the statement list is clean for counting.
    p->txtMontoTraspaso->setText(QStringLiteral("1234.5"));
    EncoleValoracion();
    p->SalgaMonto();
    Nuevos();
  }
  // The arguments that a contribution and a return have in common; each adds its own amount at the
  // end. The repo account goes cut to 15 characters, so \"301 - REPORTO EN CUENTA COLONES\" is
  // expected as \"301 - REPORTO E\".
  static std::string Argumentos(const std::string& isin, const std::string& moneda, const std::string& origen) {
    return "@usuario = 'CORREDOR', @sistema = 'VORTA', @forma = 'REPORCTA', @empresa = 'ALDEB', "
           "@cuentaReporto = '301 - REPORTO E', @nem_dep = 'ALDEB', @cuenta = '021010000005052', @isin = '" + isin +
           "', @moneda_valoracion = '" + moneda + "', @origen = '" + origen + "'";
  }
  // A bar and CR LF go between lines and not after the last one: two lines a and b give
  // \"a|\\r\\nb\".
  static std::string Cuerpo(const std::vector<std::string>& lineas) {
    std::string r;
    for (std::size_t i = 0; i < lineas.size(); ++i) r += lineas[i] + (i + 1 < lineas.size() ? "|\r\n" : "");
    return r;
  }
  // The notice carries the machine's date, not the scripted 14/12/2026 that the screen shows, so
  // the expected text has to be taken from the same clock.
  static std::string Hoy() { return QDate::currentDate().toString(QStringLiteral("dd/MM/yyyy")).toStdString(); }
  // The schedule of the registration is asked for the local centre, while the one on entering the
  // screen names the user's own entity. A return asks with another process name.
  const std::string kHorarioTraslado =
      "exec marbo..sp_CUST_horario_app @proceso='TRASREP', @nem_dep='DOREZ', @nem_suc='DOREZ'";
  const std::string kCorreo = "select Correo from custodia..CORREOSREPORTOCUENTA where Entidad = 'ALDEB'";
  static std::string Encolado(const std::string& tema, const std::string& cuerpo) {
    return "exec custodia..sp_Incluye_CorreosPendientes @CorreoPara = 'reportos@aldeb.example', @CorreoCopia = '', "
           "@CorreoCopiaOculta = '', @TemaCorreo = '" + tema + "', @CuerpoCorreo = '" + cuerpo + "'";
  }
};

TEST_F(Registro, UnAporteDeAfueraQuedaPendienteYSeAvisa) {
  AporteDeAfuera();
  Autorizador("GERENTEP");
  mensajes_.Responda(plataforma::vbYes);
  EncoleValor("0");                          // the schedule
  EncoleValor("0");                          // the registration
  EncoleValor("reportos@aldeb.example");     // the address
  EncoleVacio();                             // the queue
  EncoleRefresco("CORRE");
  p->Tbar2->Boton(QStringLiteral("aceptar"))->trigger();
  const std::string cuerpo =
      Cuerpo({"Aporte Reportos en cuenta ", " Fecha " + Hoy(), " ISIN XSBMUN017407", " Cuenta Origen 021010000005052",
              " Cuenta Destino 301 - REPORTO E", " Monto Aporte 1,234.50", " Moneda Valoración USD",
              " Pendente de ser aprobado "});
  const auto lotes = Nuevos();
  ASSERT_GE(lotes.size(), 4u);
  // The first four are the registration itself: schedule, transfer, address and notice. The
  // statements of the refresh come after them and are not compared here.
  EXPECT_EQ(std::vector<std::string>(lotes.begin(), lotes.begin() + 4),
            (std::vector<std::string>{kHorarioTraslado,
                                      "exec custodia..sp_TrasladoRecompraCuenta " +
                                          Argumentos("XSBMUN017407", "USD", "EXTERNO") + ", @montoTraspaso = 1234.50",
                                      kCorreo, Encolado("Traslado de valores reporto en cuenta", cuerpo)}));
  EXPECT_EQ(modales_.Mostradas(), std::vector<QString>{QStringLiteral("GeUsuMan")});
  EXPECT_EQ(Cajas(), (std::vector<std::string>{
                         "Traslado de Aporte en Valores|292|¿Desea realizar el traslado a las garantías de Reporto en "
                         "Cuenta?",
                         "VORTA|64|Datos guardados satisfactoriamente."}));
  EXPECT_TRUE(p->txtISINTraspaso->text().isEmpty());  // back at the start
}

// Stops before sending: a gap, an amount that is no number, a "No", no authorising user, a refusal.
TEST_F(Registro, CadaParadaDejaElPanelComoEstaba) {
  AporteDeAfuera();
  // The number of statements shows how far each case got. A gap or a bad amount stops before the
  // schedule, 0. A No or a missing authoriser stops after it, 1. A refused registration has sent
  // its call too, 2, but asks for no address because there is nothing to announce.
  const struct {
    const char* caso;
    std::function<void()> prepare;
    std::vector<std::string> cajas;
    std::size_t lotes;
  } casos[] = {
      {"sin cuenta de reporto", [this] { p->cboCtaReporto->setCurrentIndex(0); },
       {"VORTA|0|Debe seleccionar la Cuenta de Reporto"}, 0},
      {"monto que no es número", [this] { p->txtMontoTraspaso->setText(QStringLiteral("1.2.3")); },
       {"VORTA|0|El monto digitado no es válido"}, 0},
      {"no", [this] { EncoleValor("0"); mensajes_.Responda(plataforma::vbNo); },
       {"Traslado de Aporte en Valores|292|¿Desea realizar el traslado a las garantías de Reporto en Cuenta?"}, 1},
      {"sin autorizador", [this] { EncoleValor("0"); mensajes_.Responda(plataforma::vbYes); Autorizador(""); },
       {"Traslado de Aporte en Valores|292|¿Desea realizar el traslado a las garantías de Reporto en Cuenta?"}, 1},
      {"rechazado", [this] { EncoleValor("0"); mensajes_.Responda(plataforma::vbYes); Autorizador("GERENTEP"); EncoleValor("1"); },
       {"Traslado de Aporte en Valores|292|¿Desea realizar el traslado a las garantías de Reporto en Cuenta?",
        "VORTA|16|Los datos no se guardaron. Favor informe a Informatica."}, 2},
  };
  for (const auto& k : casos) {
    SCOPED_TRACE(k.caso);
    // The cases share one panel, so the amount is kept before the case spoils it and put back
    // afterwards together with the repo account. Otherwise the second case's bad amount would stop
    // the later ones.
    const QString monto = p->txtMontoTraspaso->text();
    k.prepare();
    p->Registre();
    EXPECT_EQ(Cajas(), k.cajas);
    EXPECT_EQ(Nuevos().size(), k.lotes);
    EXPECT_EQ(p->txtISINTraspaso->text(), QStringLiteral("XSBMUN017407"));
    p->cboCtaReporto->setCurrentIndex(1);
    p->txtMontoTraspaso->setText(monto);
  }
}

// A return: what is left in the repo account and today's available balance must cover it.
TEST_F(Registro, UnaDevolucionSeRevisaContraLosSaldos) {
  p->optDevolucion->setChecked(true);
  Cuenta();
  p->txtISINTraspaso->setText(QStringLiteral("KTMHAC078107"));
  auto reporto = pruebas::Traspaso("111", "DOREZ", "0");
  // Index 19 is settled and 21 expired: 40,000 - 4,000 - 6,000 = 30,000. The second answer of each
  // look-up is empty, so no waiting return takes anything more off.
  reporto[19] = "4000.00";  // settled
  reporto[21] = "6000.00";  // expired; nothing waits to return: 30,000.00 can still be returned
  const auto encole = [&] {
    conexion_->EncoleFilas(pruebas::Nombres(28), {reporto});
    conexion_->EncoleFilas(pruebas::Nombres(28), {});
  };
  conexion_->EncoleFilas(pruebas::Nombres(10), {DatosIsin("DOREZ")});
  encole();
  conexion_->EncoleFilas({"e", "f"}, {{"0", "1.000000"}});
  encole();
  EncoleValoracion();
  encole();
  EncoleValoracion();
  p->SalgaIsin();
  Nuevos();
  const std::string horario = "exec marbo..sp_CUST_horario_app @proceso='DEVREP', @nem_dep='DOREZ', @nem_suc='DOREZ'";
  // The return valued again at the moment of the check.
  const std::string valoracion = Valoracion("20000.00");
  const std::string idSaldo = "select IdSaldo from custodia..ISINSALDOREPORTOENCUENTA where IdReporto = 111";
  const std::string disponible =
      "select SaldoDisponible-SaldoSobreGiro from vwSaldoReportosCuenta where Id = 1 and FechaSaldo between "
      "convert(char(8),getdate(),112) + ' 00:00:00' and convert(char(8),getdate(),112) + ' 23:59:59'";
  // The limits are met by one cent. A face amount of 30000.01 is over the 30,000.00 left and stops
  // right after the schedule. An available 46140.49 is under the valued 46,140.50 and stops after
  // the four reads. With no balance row for today there is nothing to compare, and that too is
  // refused.
  const struct {
    const char *caso, *monto;
    Filas saldo, hoy;
    std::vector<std::string> lotes, cajas;
  } casos[] = {
      {"facial mayor", "30000.01", {}, {}, {horario},
       {"VORTA|16|Saldo en custodia es menor al Facial de devolución, no se permite realizar devolución por ese facial"}},
      {"sin saldo de hoy", "20000", {{"1"}}, {}, {horario, valoracion, idSaldo, disponible},
       {"VORTA|16|No existen saldos registrados con estas caracteristicas"}},
      {"disponible corto", "20000", {{"1"}}, {{"46140.49"}}, {horario, valoracion, idSaldo, disponible},
       {"VORTA|16|Saldo Disponible es menor al Monto Valorado, no se permite realizar devolución por ese monto"}},
  };
  for (const auto& k : casos) {
    SCOPED_TRACE(k.caso);
    p->txtMontoTraspaso->setText(QString::fromLatin1(k.monto));
    p->txtMontoValorado->setText(QStringLiteral("46,140.50"));
    EncoleValor("0");
    // The number of expected statements tells how far the check goes, and the answers queued grow
    // with it: valuation, then balance number, then the available amount.
    if (k.lotes.size() > 1) EncoleValoracion();
    if (k.lotes.size() > 2) conexion_->EncoleFilas({"IdSaldo"}, k.saldo);
    if (k.lotes.size() > 3) conexion_->EncoleFilas({"d"}, k.hoy);
    p->Registre();
    EXPECT_EQ(Nuevos(), k.lotes);
    EXPECT_EQ(Cajas(), k.cajas);
  }
  // The same amount as the refused cases, now with 250000.00 available, so the balance is the one
  // thing that changed.
  p->txtMontoTraspaso->setText(QStringLiteral("20,000.00"));
  p->txtMontoValorado->setText(QStringLiteral("46,140.50"));
  EncoleValor("0");
  EncoleValoracion();
  conexion_->EncoleFilas({"IdSaldo"}, {{"1"}});
  conexion_->EncoleFilas({"d"}, {{"250000.00"}});
  mensajes_.Responda(plataforma::vbYes);
  Autorizador("GERENTEP");
  EncoleValor("0");
  EncoleVacio();  // no address: the registration stands
  EncoleRefresco("CORRE");
  p->Registre();
  const auto lotes = Nuevos();
  ASSERT_GE(lotes.size(), 6u);
  EXPECT_EQ(lotes[1], valoracion);
  // The fifth statement, after schedule, valuation and the two balance reads. The number 111 was
  // kept from the look-up made when the issue was entered.
  EXPECT_EQ(lotes[4], "exec custodia..sp_DevolucionRecompraCuenta " + Argumentos("KTMHAC078107", "KTC", "LOCAL") +
                          ", @montoDevolucion = 20000.00, @IdReporto = 111");
  EXPECT_EQ(lotes[5], kCorreo);
  // The missing address is told after the success message, so the user learns that the return was
  // saved and that only the notice did not go.
  EXPECT_EQ(Cajas(), (std::vector<std::string>{
                         "Traslado de Aporte en Valores|292|¿Desea realizar la solicitud de devolución de garantías de "
                         "Reporto en Cuenta?",
                         "VORTA|64|Datos guardados satisfactoriamente.",
                         "VORTA|16|No fue posible extraer cuenta de correo para envio de mensajes"}));
}

// The notice's last line tells a local contribution approved by its user.
TEST_F(Registro, ElCuerpoDeUnAporteLocalDiceQuienAprobo) {
  IsinLocal();
  p->txtMontoTraspaso->setText(QStringLiteral("50000"));
  EncoleValoracion();
  p->SalgaMonto();
  Nuevos();
  Autorizador("GERENTEP");
  mensajes_.Responda(plataforma::vbYes);
  EncoleValor("0");
  EncoleValor("0");
  EncoleValor("reportos@aldeb.example");
  EncoleVacio();
  EncoleRefresco("CORRE");
  p->Registre();
  const auto lotes = Nuevos();
  ASSERT_GE(lotes.size(), 4u);
  // The last line names CORREDOR, the user at work, and not GERENTEP, who authorised in the
  // window. A contribution at an outside centre ends with the line about pending approval instead.
  EXPECT_EQ(lotes[3], Encolado("Traslado de valores reporto en cuenta",
                               Cuerpo({"Aporte Reportos en cuenta ", " Fecha " + Hoy(), " ISIN KTMHAC078107",
                                       " Cuenta Origen 021010000005052", " Cuenta Destino 301 - REPORTO E",
                                       " Monto Aporte 50,000.00", " Moneda Valoración KTC", " Aprobado por CORREDOR"})));
}

// The approving entity's four decisions as one table: the detail's state and the button decide
// the procedure, its amount argument, whether a second user authorises, the question and the
// messages; the notice goes to the depositant who asked.
class Decisiones : public Registro {
 protected:
  // Hides the inherited Cargue and so must name the base explicitly. Assigning to p replaces the
  // restricted user's form that SetUp loaded with one for the approving entity, holding a single
  // transfer, 110, at the given centre.
  void Cargue(const std::string& centro) {
    p = EntornoReporto::Cargue({"-uAPROBADO -tRUZAD -eRUZAD -iDEPOS", "APROB", "RUZAD",
                                {pruebas::Traspaso("110", centro, "0")}});
  }
  // Loads one detail row and marks it, in that order, because a load clears the mark. Index 12 is
  // the amount that the decision sends, 25000.00, and 24 and 25 the detail and repo numbers. Ends
  // with the statement list emptied.
  void Detalle(const std::string& estado) {
    std::vector<std::string> f(26, "");
    f[12] = "25000.00", f[15] = estado, f[24] = "1002", f[25] = "110";
    conexion_->EncoleFilas(pruebas::Nombres(26), {f});
    emit p->tablaTraspasos->DobleClicEn(plataforma::kZonaCelda, 0, 0);
    emit p->tablaDetalle->ClicEn(plataforma::kZonaCelda, 0, 0);
    Nuevos();
  }
};

TEST_F(Decisiones, CadaEstadoYBotonLlamaASuProcedimiento) {
  // State picks contribution or return, the button picks approval or rejection, and the pair picks
  // the procedure. Approving a contribution is the one decision that opens no authorising window.
  // Three different argument names carry the amount, both return procedures sharing one.
  const struct {
    const char* estado;
    bool aprobar;
    std::string procedimiento, monto;
    bool autorizador;
    std::string pregunta, exito, tema, primera, ultima;
  } casos[] = {
      {"INCLUIDO", true, "sp_AprobarRecCtaInterfaz", "@montoTraspasoAct", false,
       "Traslado Reporto en Cuenta|292|¿Desea aprobar el aporte a las garantías de Reporto en Cuenta?",
       "Aporte aprobado satisfactoriamente.", "Aprobación aporte de valores reporto en cuenta",
       "Aporte Reportos en cuenta", " Aprobado por APROBADO"},
      {"PENDIENTE DEVOLUCION", true, "sp_AprobarDevolRecCtaInterfaz", "@montoDevueltoAct", true,
       "Devolución Reporto en Cuenta|292|¿Desea aprobar la devolución de las garantías de Reporto en Cuenta?",
       "Devolución aprobada satisfactoriamente.", "Aprobación devolución de valores reporto en cuenta",
       "Devolución Reportos en cuenta", " Aprobado por APROBADO"},
      {"INCLUIDO", false, "sp_RechazarRecCtaInterfaz", "@montoRechazadoAct", true,
       "Traslado Reporto en Cuenta|292|¿Desea rechazar el aporte a las garantías de Reporto en Cuenta?",
       "Aporte rechazado satisfactoriamente.", "Rechazo aporte de valores reporto en cuenta",
       "Aporte Reportos en cuenta", " Rechazado por APROBADO"},
      {"PENDIENTE DEVOLUCION", false, "sp_RechazaDevolRepCtaInterfaz", "@montoDevueltoAct", true,
       "Devolución Reporto en Cuenta|292|¿Desea rechazar la devolución de las garantías de Reporto en Cuenta?",
       "Devolución rechazada satisfactoriamente.", "Rechazo devolución de valores reporto en cuenta",
       "Devolución Reportos en cuenta", " Rechazado por APROBADO"},
  };
  for (const auto& k : casos) {
    SCOPED_TRACE(k.procedimiento);
    Cargue("EUROC");
    Detalle(k.estado);
    p->txtTraspasoSAC->setText(QStringLiteral("SAC-1"));
    // The list of windows shown keeps growing from case to case, so the check further down uses
    // the difference from this count.
    const std::size_t modales = modales_.Mostradas().size();
    mensajes_.Responda(plataforma::vbYes);
    Autorizador("FIDUCIA");
    EncoleValor("0");
    EncoleValor("reportos@aldeb.example");
    EncoleVacio();
    EncoleRefresco("APROB");
    (k.aprobar ? p->cmdAprobar : p->CmdRechazar)->click();
    const auto lotes = Nuevos();
    ASSERT_GE(lotes.size(), 3u);
    // The amount and the two numbers come from the marked detail, the first centre from the
    // transfer and the second from the form's local centre. A procedure receives its amount under
    // the name it declares, so name and procedure must change together.
    EXPECT_EQ(lotes[0], "exec custodia.." + k.procedimiento + " @usuario = 'APROBADO', @sistema = 'VORTA', "
                        "@forma = 'REPORCTA', @empresa = 'RUZAD', @IdReporto = 110, @IdDetalle = 1002, " + k.monto +
                        " = 25000.00, @CentroAnotacionTraspaso = 'EUROC', @CentroAnotacionLocal = 'DOREZ', "
                        "@IdTraspasoSAC = 'SAC-1'");
    // The address asked for is that of ALDEB, which owns the transfer, although the user at work
    // belongs to RUZAD.
    EXPECT_EQ(lotes[1], kCorreo);
    // The first letter of the opening line separates the two wordings of the amount: A for a
    // contribution, D for a return. The target account is the full number from the row, not the
    // shortened caption used when the contribution was registered.
    EXPECT_EQ(lotes[2], Encolado(k.tema, Cuerpo({k.primera, " Fecha " + Hoy(), " ISIN KTMHAC078107",
                                                 " Cuenta Origen 021010000005052", " Cuenta Destino 023010000000006",
                                                 k.primera[0] == 'A' ? " Monto Aporte 25,000.00"
                                                                     : " Monto Devolución 25,000.00",
                                                 " Moneda Valoración KTC", k.ultima})));
    EXPECT_EQ(modales_.Mostradas().size() - modales, k.autorizador ? 1u : 0u);
    EXPECT_EQ(Cajas(), (std::vector<std::string>{k.pregunta, "VORTA|64|" + k.exito}));
  }
}

TEST_F(Decisiones, LoQueFaltaSeDiceAntesDeLlamar) {
  // Each row lacks one thing. The centre matters in the first alone, where approving at an outside
  // centre requires the SAC number. The last two show that a state already decided is refused by
  // both buttons.
  const struct {
    const char *caso, *centro, *estado, *sac;
    bool marcado, aprobar;
    const char* caja;
  } casos[] = {
      {"sin SAC de afuera", "EUROC", "INCLUIDO", "", true, true, "VORTA|16|Debe digitar el número de traspaso de SAC"},
      {"sin marca", "DOREZ", "INCLUIDO", "", false, true, "VORTA|16|Debe marcar detalle a procesar"},
      {"estado ajeno", "DOREZ", "APROBADO", "", true, false,
       "VORTA|16|Estado del detalle seleccionado no es permitido procesar"},
      {"estado ajeno al aprobar", "DOREZ", "RECHAZADO", "", true, true,
       "VORTA|16|Estado del detalle seleccionado no es permitido procesar"},
  };
  for (const auto& k : casos) {
    SCOPED_TRACE(k.caso);
    Cargue(k.centro);
    Detalle(k.estado);
    if (!k.marcado) {
      conexion_->EncoleFilas(pruebas::Nombres(26), {});
      emit p->tablaTraspasos->DobleClicEn(plataforma::kZonaCelda, 0, 0);  // a new load clears the mark
      Nuevos();
    }
    p->txtTraspasoSAC->setText(QString::fromLatin1(k.sac));
    // A disabled button ignores click(), and for a decided state the form disables them. Opening
    // them by hand lets the click reach the handler, whose own checks must hold without help from
    // the disabled controls.
    p->txtTraspasoSAC->setEnabled(true);
    p->cmdAprobar->setEnabled(true);
    p->CmdRechazar->setEnabled(true);
    (k.aprobar ? p->cmdAprobar : p->CmdRechazar)->click();
    EXPECT_EQ(Cajas(), std::vector<std::string>{k.caja});
    EXPECT_TRUE(Nuevos().empty());
  }
  // Rejecting an outside contribution needs no SAC number: it goes as null.
  Cargue("EUROC");
  Detalle("INCLUIDO");
  // Answering No ends the step at the question, with the detail still marked, so the same button
  // can be pressed again below without loading anything.
  mensajes_.Responda(plataforma::vbNo);
  p->CmdRechazar->click();
  EXPECT_EQ(Cajas().size(), 1u);  // the question only
  mensajes_.Responda(plataforma::vbYes);
  Autorizador("FIDUCIA");
  // A 1 from the procedure means refused. One statement is expected in all, so no address is
  // looked up and no notice queued for a decision that did not take effect.
  EncoleValor("1");
  p->CmdRechazar->click();
  const auto lotes = Nuevos();
  ASSERT_EQ(lotes.size(), 1u);
  EXPECT_NE(lotes[0].find("@IdTraspasoSAC = null"), std::string::npos);
  EXPECT_EQ(Cajas().back(), "VORTA|16|El aporte no se pudo rechazar. Favor informe a Informatica.");
}

// The balance-date files: the statement, the server's values joined by commas (a comma or a
// quote quoted), the heading of each mode, CR LF lines in the single-byte page and the count.
TEST_F(Reporto, LosArchivosDelDiaSalenComoLosDaElServidor) {
  // The headings are literal text, uneven spaces after commas included, because whoever reads the
  // file may depend on them. The query-only form uses its own names for several columns, which is
  // why there are four.
  const std::string saldos =
      "IdSaldo, FechaSaldo, Entidad, Cuenta, Moneda,TipoCartera, SaldoValorado, SaldoBloqueado, SaldoPignorado, "
      "SaldoPosicionesAbiertas, SaldoRechazado,SaldoPendienteValorado, SaldoMargen, SaldoCumplimiento, SaldoDevuelto, "
      "SaldoVencido, SaldoSobreGiro,SaldoDisponible , %Desmejora, %GarantiaPonderado, MontoLlamada";
  const std::string cartera =
      "IdSaldoAfectado, Fecha, nemdepOrigen, Isin, TipoCartera, Moneda, Cuenta,MontoAportado, MontoValorado, "
      "MontoMargen, PorcGarantiaMargen, MontoCumplimiento,PorcGarantiaCumplimiento, Precio, BursatilidadVigente, "
      "BursatilidadDia, DiasVen, DiasAcum,FechaProxCup,Excepci\xF3n";
  const std::string saldosConsulta =
      "IdSaldo, FechaSaldo, nemdepOrigen, cuenta, Moneda,TipoCartera, SaldoValorado, SaldoBloqueado, SaldoPignorado, "
      "SaldoAbierto, SaldoRechazado,SaldoPendiente, SaldoMargen, SaldoCumplimiento, SaldoDevuelto, SaldoVencido, "
      "SaldoSobreGiro,SaldoDisponible , PorcentajeDesmejora, PorcGarantiaPonderado, MontoLlamada";
  const std::string carteraConsulta =
      "IdSaldoAfectado, Fecha, nemdepOrigen, Isin, TipoCartera, Moneda, Cuenta,MontoAportado, MontoValorado, "
      "MontoMargen, PorcGarantiaMargen, MontoCumplimiento,PorcGarantiaCumplimiento, Precio";
  // Compare escritas with dadas: the query-only portfolio receives 20 columns and writes 14, as
  // many as its heading names. The others write what they receive.
  const struct {
    bool cartera, soloConsulta;
    const char *procedimiento, *nombre;
    int escritas, dadas;
    std::string encabezado;
  } casos[] = {
      {false, false, "sp_DetalleSaldoDiarioRepCta", "SALDOREPCTAALDEB.TXT", 21, 21, saldos},
      {true, false, "sp_DetalleCarteraRepCta", "CARTERAREPCTAALDEB.TXT", 20, 20, cartera},
      {false, true, "sp_DetalleSaldoDiarioRepCta", "SALDOREPCTAALDEB.TXT", 21, 21, saldosConsulta},
      {true, true, "sp_DetalleCarteraRepCta", "CARTERAREPCTAALDEB.TXT", 14, 20, carteraConsulta},
  };
  QTemporaryDir dir;
  for (const auto& k : casos) {
    SCOPED_TRACE(k.nombre + std::string(k.soloConsulta ? " consulta" : ""));
    pruebas::DocumentosGuionados documentos;
    auto p = Cargue({.soloConsulta = k.soloConsulta});
    (k.cartera ? p->optCartera : p->optSaldosDiarios)->setChecked(true);
    const QString ruta = dir.filePath(QString::fromLatin1(k.nombre));
    documentos.Elija(ruta);
    Filas filas(2, std::vector<std::string>(static_cast<std::size_t>(k.dadas), "0.00"));
    filas[0][0] = "1", filas[0][1] = "14/12/2026", filas[0][2] = "ALDEB";
    // The value has a comma and quotes to force quoting, and a letter that takes two bytes on
    // arrival and one, F1, in the file. The literal is split so that the letter a is not read as
    // part of the hexadecimal escape.
    filas[1][0] = "4", filas[1][1] = "Pe\xC3\xB1" "a, \"la\"", filas[1][2] = "ALDEB";
    conexion_->EncoleFilas(pruebas::Nombres(k.dadas), filas);
    p->Tbar2->Boton(QStringLiteral("ascii"))->trigger();
    EXPECT_EQ(Nuevos(), std::vector<std::string>{std::string("exec custodia..") + k.procedimiento +
                                                 " @Fecha = '20261214', @nem_dep = 'ALDEB'"});
    EXPECT_EQ(Cajas(), std::vector<std::string>{"VORTA|0|2 registros transferidos exitosamente"});
    ASSERT_EQ(documentos.Pedidos().size(), 1u);
    EXPECT_EQ(documentos.Pedidos()[0].titulo, QStringLiteral("Destino y nombre del archivo ASCII a generar"));
    EXPECT_EQ(QFileInfo(documentos.Pedidos()[0].nombreInicial).fileName(), QString::fromLatin1(k.nombre));
    // The first three fields are written out in the expected lines, so the filler starts at the
    // fourth: 18 times \",0.00\" for 21 columns and 11 times for 14.
    std::string resto;
    for (int c = 4; c <= k.escritas; ++c) resto += ",0.00";
    QFile f(ruta);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    EXPECT_EQ(f.readAll().toStdString(), k.encabezado + "\r\n1,14/12/2026,ALDEB" + resto +
                                             "\r\n4,\"Pe\xF1" "a, \"\"la\"\"\",ALDEB" + resto + "\r\n");
  }
}

// No rows: the words and no dialog. A cancelled dialog or a file that cannot be written leaves
// the older file as it was and shows no count.
TEST_F(Reporto, LosArchivosSinFilasOFallidosNoTocanNada) {
  QTemporaryDir dir;
  const QString ruta = dir.filePath(QStringLiteral("SALDOREPCTAALDEB.TXT"));
  {
    // The inner block closes the file before the cases run, so its content is on disk and no open
    // handle interferes with the screen's own writing.
    QFile f(ruta);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write("anterior");
  }
  // Three ways of ending without a file. With no rows the destination is scripted but not asked
  // for. The last case points into a folder that does not exist, which opening a file does not
  // create.
  const struct {
    const char* caso;
    bool filas;
    QString eleccion;  // empty: the dialog cancelled
    std::string caja;
  } casos[] = {
      {"sin filas", false, ruta, "No se puede imprimir|16|No hay datos para el informe solicitado"},
      {"cancelado", true, QString(), "VORTA|32|La impresi\xC3\xB3n fue cancelada"},
      {"sin carpeta", true, dir.filePath(QStringLiteral("falta/SALDO.TXT")),
       "VORTA|16|Imposible escribir el archivo " + dir.filePath(QStringLiteral("falta/SALDO.TXT")).toStdString()},
  };
  for (const auto& k : casos) {
    SCOPED_TRACE(k.caso);
    pruebas::DocumentosGuionados documentos;
    auto p = Cargue({});
    if (k.eleccion.isEmpty()) documentos.Cancele(); else documentos.Elija(k.eleccion);
    conexion_->EncoleFilas(pruebas::Nombres(21), k.filas ? Filas{std::vector<std::string>(21, "1")} : Filas{});
    p->Tbar2->Boton(QStringLiteral("ascii"))->trigger();
    // The query goes out in the three cases, even in the cancelled one, because the rows are
    // fetched before the destination is asked for. That order is what lets an empty answer skip
    // the dialog.
    EXPECT_EQ(Nuevos().size(), 1u);
    EXPECT_EQ(Cajas(), std::vector<std::string>{k.caja});
    EXPECT_EQ(documentos.Pedidos().size(), k.filas ? 1u : 0u);
    QFile f(ruta);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    // Checked after each case against the file at the usual name. Opening it for writing too early
    // would already have emptied it, even if nothing were written afterwards.
    EXPECT_EQ(f.readAll(), QByteArray("anterior"));
  }
}

}  // namespace reporcta_test_cpp
