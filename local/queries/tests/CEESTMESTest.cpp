// The monthly statement screen on the scripted connection: its load (currencies, the server
// date by character positions), who may use it and which branch each caller gets, the name
// lookups, month and year, the checks of the three run buttons in their order, what the boxes
// hand the runs, the statement a run sends and a missing month's history.
#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

#include "foundation/CERUTINA.h"
#include "local/movements/tests/EntornoOrdenes.h"
#include "local/queries/CEESTMES.h"
#include "local/queries/PeriodoHistorico.h"
#include "platform/ui/Mensajes.h"

namespace ceestmes_test_cpp {

// Caller lines in the form the screen reads: the -t part ends up as the depositant and the -e part
// as the login branch. This caller shares depositant ALDEB with kCorredor but sits in branch
// NORTE, which lets a test tell the login branch from the depositant's own.
const char* const kNorte = "-uCORRNORT -tALDEB -eNORTE -iPUEST";
const char* const kDeposita = "-uDEPOSITA -tDEPAL -eDEPAL -iDEPOS";
const char* const kSupervisor = "-uSUPERVIS -tSUREG -eSUREG -iREGUL";
// The schedule question for kCorredor, sent when a participant's screen is activated and again on
// each run button. A scripted "0" lets the caller go on and "2" turns it away, so that answer has
// to be queued before the ones for the later selects.
const std::string kHorario = "exec marbo..sp_CUST_horario_app @proceso='CEESTMES', @nem_dep='ALDEB', @nem_suc='ALDEB'";
// Ordered by branch code, so the highest branch is the last row: with ALDEB and NORTE scripted,
// that is NORTE.
const std::string kSucursalesAldeb =
    "select nem_suc, nom_suc from marbo..CEDEPOSI where nem_dep = 'ALDEB' order by nem_suc";
const std::string kNombreAldeb = "select nom_dep from marbo..CEDEPOSI where nem_dep = 'ALDEB'";

// Sees the screen close (its close is queued, as from inside an event).
struct EspiaCierre : QObject {
  // Once set it stays set until a test puts it back to false, so a close seen on one screen would
  // otherwise count for the next one.
  bool cerrada = false;
  // Returning false lets the event go on to the screen, so watching changes nothing in how it
  // closes.
  bool eventFilter(QObject*, QEvent* e) override {
    cerrada = cerrada || e->type() == QEvent::Close;
    return false;
  }
};

// Opens the screen in the stages the tests build on: Cargada queues the load's answers and runs
// it, Activada adds a participant's activation. Scripted answers are used up in the order the
// screen sends its statements, so each EncoleFilas or EncoleValor has to follow that order
// exactly.
class PantallaEstado : public pruebas::EntornoOrdenes {
 protected:
  // Loaded with two currencies and the stand-in's style-9 time (blank-padded day and hour).
  CEESTMES* Cargada(const char* linea = pruebas::kBolsa) {
    // Opening sends no statement, so the answers can be queued afterwards, as long as they are
    // there before Cargue: currencies first, then date and time.
    CEESTMES* p = Abra<CEESTMES>(linea);
    p->installEventFilter(&espia_);
    conexion_->EncoleFilas({"c", "d"}, {{"01", "COLONES"}, {"02", "DOLARES"}});
    // Fixed positions matter here. The day comes as DD/MM/YYYY, and in the time text the hour
    // takes two characters, blank-padded below ten, so the value must keep its double blanks for
    // the cut to fall right.
    conexion_->EncoleFilas({"f", "h"}, {{"04/12/2026", "Dec  4 2026  9:05:07:123AM"}});
    p->Cargue();
    return p;
  }
  // A participant of ALDEB activated: schedule, its two branches, its name.
  CEESTMES* Activada(const char* linea = pruebas::kCorredor) {
    // Activation asks for the schedule, then the branches, then the depositant's name, and the
    // three answers below are queued in that order.
    CEESTMES* p = Cargada(linea);
    EncoleValor("0");
    conexion_->EncoleFilas({"s", "n"}, {{"ALDEB", "Oficina principal"}, {"NORTE", "Sucursal Norte"}});
    EncoleValor("Aldebarán Valores Puesto de Bolsa S.A.");
    p->Form_Activate();
    return p;
  }
  // Runs the pending events before reading the flag; without that a queued close would not have
  // been delivered and the answer would be false too early.
  bool Cerrada() {
    QCoreApplication::processEvents();
    return espia_.cerrada;
  }
  // Hands the key press straight to the widget, so neither focus nor a visible window is needed.
  // The text goes along because edit boxes insert the event's text, not its key code.
  static void Tecla(QWidget* caja, int tecla, const QString& texto) {
    QKeyEvent e(QEvent::KeyPress, tecla, Qt::NoModifier, texto);
    QApplication::sendEvent(caja, &e);
  }
  // Packs the latest box as text|style|title so that one comparison covers all three; an empty
  // string means no box has been shown yet.
  std::string Caja() const {
    if (mensajes_.Cajas().empty()) return {};
    const auto& c = mensajes_.Cajas().back();
    return c.texto.toStdString() + "|" + std::to_string(c.estilo) + "|" + c.titulo.toStdString();
  }

  // One watcher serves all the screens a test opens through Cargada, so cerrada tells that some
  // screen closed, not which one.
  EspiaCierre espia_;
};

TEST_F(PantallaEstado, CargaMonedasFechaYHoraDelServidor) {
  CEESTMES* p = Cargada();
  // Counting from position 0 also proves that opening the screen sent nothing before its load.
  EXPECT_EQ(Desde(0), (std::vector<std::string>{
                          "select cod_mon, des_mon from marbo..CEMONEDA order by cod_mon, des_mon",
                          "select convert(char(10),getdate(),103), convert(char(26),getdate(),9)"}));
  EXPECT_EQ(gFechaServidor, "20261204");
  // From "Dec  4 2026  9:05:07:123AM" the load keeps " 9", "05", "07" and "AM", dropping colons
  // and milliseconds. The leading blank stays, so the text has eight characters at any hour.
  EXPECT_EQ(gHoraServidor, " 90507AM");
  // An item is the code, two blanks and the name padded on the right. Later tests hand this whole
  // text to the run, so its layout is more than looks.
  EXPECT_EQ(p->cmb_Moneda->itemText(1), "02  DOLARES        ");
  EXPECT_EQ(p->cmb_Moneda->currentIndex(), 0);
  PeriodoHistorico& h = p->Periodo();
  EXPECT_EQ(h.frmtipoconsulta->title(), "Tipo de Reporte");
  EXPECT_EQ(h.opmaest->text(), "Corte a la fecha");
  EXPECT_EQ(h.ophistorico->text(), "Corte meses anteriores");
  EXPECT_EQ(p->findChild<QLabel*>("lblfecha_corte")->text(), "Fecha :");
  EXPECT_TRUE(h.opmaest->isChecked());
  EXPECT_FALSE(h.panmesano->isVisibleTo(p));
  EXPECT_TRUE(p->Optno->isChecked());
  EXPECT_TRUE(p->chkEmisionesNoSerializadas->isChecked());
  EXPECT_TRUE(mensajes_.Cajas().empty());
  EXPECT_FALSE(Cerrada());

  // With no currencies the load fails in two ways at once: Cargue returns false and the screen
  // asks to close, after telling the user.
  CEESTMES* sin = Abra<CEESTMES>(pruebas::kBolsa);
  sin->installEventFilter(&espia_);
  EncoleVacio();
  EXPECT_FALSE(sin->Cargue());
  EXPECT_EQ(Caja(), "No hay Tipos de Monedas Incluidas, favor verifique !!!|48|QUADRIS SENTORIA S.A.");
  EXPECT_TRUE(Cerrada());
}

// A participant gets its login branch, never its depositant's highest one.
TEST_F(PantallaEstado, CadaLlamadorAlActivar) {
  // Both callers receive the same two branch rows. Only the login branch differs, so taking the
  // last row would give NORTE to the first caller and fail.
  const struct {
    const char* linea;
    const char* sucursal;
    const char* nombreSucursal;
  } participantes[] = {{pruebas::kCorredor, "ALDEB", "Oficina principal"}, {kNorte, "NORTE", "Sucursal Norte"}};
  for (const auto& c : participantes) {
    SCOPED_TRACE(c.linea);
    CEESTMES* p = Cargada(c.linea);
    const auto marca = Posicion();
    EncoleValor("0");
    conexion_->EncoleFilas({"s", "n"}, {{"ALDEB", "Oficina principal"}, {"NORTE", "Sucursal Norte"}});
    EncoleValor("Aldebarán Valores Puesto de Bolsa S.A.");
    p->Form_Activate();
    // The schedule is asked for the caller's own branch, so the expected statement has to be built
    // per case.
    const std::string horario = "exec marbo..sp_CUST_horario_app @proceso='CEESTMES', @nem_dep='ALDEB', @nem_suc='" +
                                std::string(c.sucursal) + "'";
    EXPECT_EQ(Desde(marca), (std::vector<std::string>{horario, kSucursalesAldeb, kNombreAldeb}));
    EXPECT_EQ(p->txtDepositante->text(), "ALDEB");
    EXPECT_FALSE(p->txtDepositante->isEnabled());
    EXPECT_EQ(p->txtSucursal->text(), c.sucursal);
    EXPECT_FALSE(p->cmbSucursal->isEnabled());
    EXPECT_EQ(p->txtnom_suc->text(), CERUTINA::AjusteIzquierda(c.nombreSucursal, 25));
    // For a participant the name is cut to 25 characters, here ending in the blank after "Puesto";
    // the exchange's lookup shows the same name whole.
    EXPECT_EQ(p->txtnom_Depositante->text(), "Aldebarán Valores Puesto ");
    EXPECT_FALSE(Cerrada());
  }

  // The exchange is asked no schedule and has no depositant of its own to load, so its activation
  // sends nothing and leaves the box open for typing.
  CEESTMES* bolsa = Cargada();
  auto marca = Posicion();
  bolsa->Form_Activate();
  EXPECT_EQ(Posicion(), marca);
  EXPECT_TRUE(bolsa->txtDepositante->isEnabled());
  EXPECT_FALSE(Cerrada());

  // The regulator, a schedule that refuses, a participant without a depositant row.
  Cargada(kSupervisor)->Form_Activate();
  EXPECT_TRUE(Cerrada());
  EXPECT_TRUE(mensajes_.Cajas().empty());
  // Cleared by hand, since the regulator's close has already set it and the next check would pass
  // without a close.
  espia_.cerrada = false;
  CEESTMES* fuera = Cargada(pruebas::kCorredor);
  EncoleValor("2");
  fuera->Form_Activate();
  EXPECT_TRUE(Cerrada());
  EXPECT_TRUE(mensajes_.Cajas().back().texto.endsWith("fuera de horario."));
  espia_.cerrada = false;
  CEESTMES* sinNombre = Cargada(kDeposita);
  // Schedule and branches are answered well here; the missing name alone is enough to close the
  // screen.
  EncoleValor("0");
  conexion_->EncoleFilas({"s", "n"}, {{"DEPAL", "Oficina principal"}});
  EncoleVacio();
  sinNombre->Form_Activate();
  EXPECT_TRUE(Cerrada());
}

// The exchange's depositant: its highest branch, or the one its lookup chose; an unknown code
// is emptied; a new code empties branch, names and filters.
TEST_F(PantallaEstado, DepositanteDeLaBolsa) {
  CEESTMES* p = Cargada();
  p->Form_Activate();
  p->txtDepositante->setText("ALDEB");
  auto marca = Posicion();
  // Leaving the box asks for the name first and the branches second, the reverse of activation,
  // because the code typed must exist before its branches are of use.
  EncoleValor("Aldebarán Valores Puesto de Bolsa S.A.");
  conexion_->EncoleFilas({"s", "n"}, {{"ALDEB", "Oficina principal"}, {"NORTE", "Sucursal Norte"}});
  Salga(p->txtDepositante);
  EXPECT_EQ(Desde(marca), (std::vector<std::string>{kNombreAldeb, kSucursalesAldeb}));
  EXPECT_EQ(p->txtSucursal->text(), "NORTE");
  EXPECT_EQ(p->txtnom_Depositante->text(), "Aldebarán Valores Puesto de Bolsa S.A.");
  // The branch list holds the depositant's branches; choosing one fills both branch boxes.
  ASSERT_TRUE(p->cmbSucursal->isEnabled());
  ASSERT_EQ(p->cmbSucursal->count(), 2);
  p->cmbSucursal->setCurrentIndex(0);
  // In Qt, setCurrentIndex does not emit activated, which is kept for a user's choice, so the test
  // emits it itself.
  emit p->cmbSucursal->activated(0);
  EXPECT_EQ(p->txtSucursal->text(), "ALDEB");
  EXPECT_EQ(p->txtnom_suc->text().trimmed(), "Oficina principal");
  EXPECT_EQ(Desde(marca).size(), 2u);  // nothing more is asked

  // The same rows gave NORTE above; with ALDEB passed in, that branch is kept instead of the last
  // one.
  EncoleValor("Aldebarán Valores Puesto de Bolsa S.A.");
  conexion_->EncoleFilas({"s", "n"}, {{"ALDEB", "Oficina principal"}, {"NORTE", "Sucursal Norte"}});
  p->MuestreDepositante("ALDEB");
  EXPECT_EQ(p->txtSucursal->text(), "ALDEB");

  p->cmb_Custodia->setText("QVD CUSTODIA QVD");
  p->txtnem_ins->setText("TP");
  p->cmb_Moneda->setCurrentIndex(1);
  p->txCliente->setText("000112");
  p->txtnem_lug->setText("PV");
  // The change of text alone does the emptying: the box is not left and no lookup runs. Code that
  // fills several boxes must therefore set the depositant first.
  p->txtDepositante->setText("DEPAL");
  for (QLineEdit* c : {p->txtSucursal, p->txtnom_suc, p->txtnom_Depositante, p->cmb_Custodia, p->txtnem_ins})
    EXPECT_TRUE(c->text().isEmpty()) << c->objectName().toStdString();
  EXPECT_EQ(p->cmb_Moneda->currentIndex(), 0);
  EXPECT_EQ(p->txCliente->text(), "000112");  // account and place stay
  EXPECT_EQ(p->txtnem_lug->text(), "PV");

  p->txtDepositante->setText("ZZZ");
  marca = Posicion();
  // One empty answer is enough, since an unknown name stops the lookup before it asks for
  // branches.
  EncoleVacio();
  Salga(p->txtDepositante);
  EXPECT_EQ(Desde(marca), std::vector<std::string>{"select nom_dep from marbo..CEDEPOSI where nem_dep = 'ZZZ'"});
  EXPECT_EQ(Caja(), " No existe Depositante ZZZ|48|QUADRIS SENTORIA S.A.");
  EXPECT_TRUE(p->txtDepositante->text().isEmpty());

  p->txtDepositante->setText("NADA");
  marca = Posicion();
  // The depositant exists but has no branches, so both questions are asked and the second one
  // fails.
  EncoleValor("Sin sucursales");
  EncoleVacio();
  Salga(p->txtDepositante);
  EXPECT_EQ(Caja(), "No hay Sucursales para ese participante, Favor verifique!!!|48|QUADRIS SENTORIA S.A.");
  EXPECT_TRUE(p->txtSucursal->text().isEmpty());
}

// Each activation puts the participant's code back: a changed box empties branch, names and
// filters before the branch is loaded again; an unchanged one keeps the filters.
TEST_F(PantallaEstado, LaActivacionDelParticipanteRecargaSuCodigo) {
  CEESTMES* p = Activada();
  const auto active = [this, p] {
    EncoleValor("0");
    conexion_->EncoleFilas({"s", "n"}, {{"ALDEB", "Oficina principal"}, {"NORTE", "Sucursal Norte"}});
    EncoleValor("Aldebarán Valores Puesto de Bolsa S.A.");
    p->Form_Activate();
  };
  p->cmb_Custodia->setText("QVD   CUSTODIA QVD");
  active();
  EXPECT_EQ(p->cmb_Custodia->text(), "QVD   CUSTODIA QVD");
  // The order counts: writing another depositant already empties branch and filters, so they are
  // filled after it. Otherwise they would be empty before the activation under test.
  p->txtDepositante->setText("OTRO");
  p->txtSucursal->setText("OTRA");
  p->cmb_Custodia->setText("QVD   CUSTODIA QVD");
  p->txtnem_emi->setText("MHAC");
  active();
  EXPECT_EQ(p->txtDepositante->text(), "ALDEB");
  EXPECT_EQ(p->txtSucursal->text(), "ALDEB");
  EXPECT_TRUE(p->cmb_Custodia->text().isEmpty());
  EXPECT_TRUE(p->txtnem_emi->text().isEmpty());
}

TEST_F(PantallaEstado, BusquedasDeNombres) {
  CEESTMES* p = Activada();
  const struct {
    QLineEdit *codigo, *nombre;
    const char* sql;
    const char* faltante;
  } casos[] = {
      {p->txtnem_emi, p->txtnom_emi, "select nom_emi from marbo..CEMISORE where nem_emi = 'X1'",
       " El emisor : X1 digitado, NO existe "},
      {p->txtnem_lug, p->txtnom_lug, "select nom_lug from marbo..CELUCUST where nem_lug = 'X1'",
       " El Lugar de Custodia: X1 digitado, NO existe "},
      {p->txtnem_ins, p->txtnom_ins, "select nom_ins, mon_ins from marbo..CEINSTRU where nem_ins = 'X1'",
       " El instrumento : X1 digitado, NO existe "},
  };
  for (const auto& c : casos) {
    SCOPED_TRACE(c.sql);
    c.codigo->setText("X1");
    auto marca = Posicion();
    // The second column answers only the instrument's select, which also asks for the currency;
    // the other two selects name a single column.
    conexion_->EncoleFilas({"n", "m"}, {{"NOMBRE X1 ", "02"}});
    Salga(c.codigo);
    EXPECT_EQ(Desde(marca), std::vector<std::string>{c.sql});
    EXPECT_TRUE(c.nombre->text().startsWith("NOMBRE X1"));
    EncoleVacio();
    Salga(c.codigo);
    EXPECT_EQ(Caja(), std::string(c.faltante) + "|48|QUADRIS SENTORIA S.A.");
    EXPECT_TRUE(c.codigo->text().isEmpty());
  }
  // The instrument fixes the currency; a new or an unknown one frees it on the first item.
  p->txtnem_ins->setText("TP$");
  // Currency "02" is matched to the list's second item, index 1, and the list is then locked so
  // that it cannot disagree with the instrument.
  conexion_->EncoleFilas({"n", "m"}, {{"TITULO EN DOLARES ", "02"}});
  Salga(p->txtnem_ins);
  EXPECT_EQ(p->txtnom_ins->text(), "TITULO EN DOLARES");
  EXPECT_EQ(p->cmb_Moneda->currentIndex(), 1);
  EXPECT_FALSE(p->cmb_Moneda->isEnabled());
  p->txtnem_ins->setText("TP");
  EXPECT_TRUE(p->cmb_Moneda->isEnabled());
  EXPECT_EQ(p->cmb_Moneda->currentIndex(), 0);
  const int beeps = mensajes_.Beeps();
  Tecla(p->cmb_Moneda, Qt::Key_0, "0");
  EXPECT_EQ(p->cmb_Moneda->currentIndex(), 0);
  EXPECT_EQ(mensajes_.Beeps(), beeps + 1);
  // Codes are typed in capitals.
  for (QLineEdit* c : {p->txtnem_emi, p->txtnem_lug}) {
    c->clear();
    Tecla(c, Qt::Key_M, "m");
    EXPECT_EQ(c->text(), "M");
  }
}

// An account of six digits: its description for a participant, never for the exchange.
TEST_F(PantallaEstado, NombreDeLaCuenta) {
  // Account and sub-account are compared joined, so "12" must be padded to 000012 before it can
  // match.
  const std::string sql =
      "select des_cta+des_suc from marbo..CECUENTA where nem_dep='ALDEB' and nem_suc='ALDEB' and "
      "cod_cta+cod_sub='000012' and estado in('A','S')";
  // The exchange learns only whether the account exists, through two fixed texts; the description
  // never reaches its box.
  const struct {
    bool bolsa, existe;
    const char* nombre;
  } casos[] = {{false, true, "ROJAS UGALDE JOSE"},
               {false, false, ""},
               {true, true, "* Acceso restringido *"},
               {true, false, "*Código incorrecto*"}};
  for (const auto& c : casos) {
    SCOPED_TRACE(c.nombre);
    CEESTMES* p = c.bolsa ? Cargada() : Activada();
    // Depositant before branch, because a new depositant empties the branch, and the select needs
    // both.
    p->txtDepositante->setText("ALDEB");
    p->txtSucursal->setText("ALDEB");
    p->txCliente->setText("12");
    const auto marca = Posicion();
    if (c.existe)
      EncoleValor("ROJAS UGALDE JOSE");
    else
      EncoleVacio();
    Salga(p->txCliente);
    EXPECT_EQ(Desde(marca), std::vector<std::string>{sql});
    EXPECT_EQ(p->txCliente->text(), "000012");
    EXPECT_EQ(p->txNombreCliente->text(), c.nombre);
  }
  // Without depositant and branch there is nothing to look the account up by: no statement goes
  // out, and the old name is emptied so that it cannot stand beside another account.
  CEESTMES* p = Cargada();
  p->txNombreCliente->setText("X");
  p->txCliente->setText("12");
  const auto marca = Posicion();
  Salga(p->txCliente);
  EXPECT_EQ(Posicion(), marca);
  EXPECT_TRUE(p->txNombreCliente->text().isEmpty());
}

TEST_F(PantallaEstado, MesYAno) {
  CEESTMES* p = Activada();
  PeriodoHistorico& h = p->Periodo();
  h.ophistorico->click();
  EXPECT_TRUE(h.panmesano->isVisibleTo(p));
  // A month out of range is told but left in the box for correcting, unlike an unknown code, which
  // is emptied.
  h.txtmes_corte->setText("13");
  Salga(h.txtmes_corte);
  EXPECT_EQ(Caja(),
            "El número digitado no es valido para hacer mención a un mes, favor corrija|32|QUADRIS SENTORIA S.A.");
  EXPECT_EQ(h.txtmes_corte->text(), "13");
  h.txtmes_corte->setText("3");
  Salga(h.txtmes_corte);
  EXPECT_EQ(h.txtmes_corte->text(), "03");
  // A year does not outlive a new month, so callers that fill both boxes set the month first and
  // the year after it.
  h.txtano_corte->setText("2026");
  h.txtmes_corte->clear();
  Tecla(h.txtmes_corte, Qt::Key_4, "4");
  EXPECT_TRUE(h.txtano_corte->text().isEmpty());
  const int beeps = mensajes_.Beeps();
  Tecla(h.txtmes_corte, Qt::Key_A, "a");
  EXPECT_EQ(h.txtmes_corte->text(), "4");
  EXPECT_EQ(mensajes_.Beeps(), beeps + 1);
  h.opmaest->click();
  EXPECT_FALSE(h.panmesano->isVisibleTo(p));
}

// The buttons check schedule, depositant, branch and month in this order; each run button.
TEST_F(PantallaEstado, ChequeosDeLosBotonesEnOrden) {
  CEESTMES* p = Cargada();
  p->Form_Activate();
  PeriodoHistorico& h = p->Periodo();
  const std::string titulo = "|QUADRIS SENTORIA S.A.";
  for (QPushButton* boton : {p->CmdImprimir, p->Cmdvisualizar, p->Cmdascii}) {
    SCOPED_TRACE(boton->objectName().toStdString());
    // Emptying the depositant also empties the branch left by the previous button, so each button
    // starts again from the first check.
    p->txtDepositante->clear();
    h.ophistorico->click();
    boton->click();
    EXPECT_EQ(Caja(), "No ha digitado el Depositante, Favor verifique!!!|48" + titulo);
    p->txtDepositante->setText("ALDEB");
    boton->click();
    EXPECT_EQ(Caja(), "No ha seleccionado la Sucursal, Favor verifique!!!|48" + titulo);
    p->txtSucursal->setText("ALDEB");
    const auto marca = Posicion();
    boton->click();
    EXPECT_EQ(Caja(), "No ha digitado la fecha con la que requiere el corte, Favor verifique!!!|32" + titulo);
    EXPECT_EQ(Posicion(), marca);
  }
  // Three buttons with three refusals each make nine beeps; opening and activating the screen add
  // none.
  EXPECT_EQ(mensajes_.Beeps(), 9);

  // A participant's click asks the schedule first; a refusal ends it with the schedule's word.
  CEESTMES* c = Activada();
  const auto marca = Posicion();
  EncoleValor("2");
  c->Cmdvisualizar->click();
  EXPECT_EQ(Desde(marca), std::vector<std::string>{kHorario});
  EXPECT_NE(Caja().find("fuera de horario."), std::string::npos);
}

TEST_F(PantallaEstado, LoQueLasCajasEntreganALaCorrida) {
  CEESTMES* p = Activada();
  p->cmb_Custodia->setText("QVD   CUSTODIA QVD");
  p->Cmb_Subcustodia->setText("GARBO GARANTIAS BOLSA");
  p->txCliente->setText("001002");
  p->txtnem_lug->setText("PV");
  p->chkEmisionesNoSerializadas->setChecked(false);
  p->Optsi->setChecked(true);
  p->Periodo().ophistorico->click();
  p->Periodo().txtmes_corte->setText("11");
  p->Periodo().txtano_corte->setText("2026");
  // Only gathers the boxes into the run's parameters; nothing is run.
  const CorridaEstadoMensual::Parametros q = p->Parametros("PANTALLA");
  EXPECT_EQ(q.filtros.depositante, "ALDEB");
  EXPECT_EQ(q.filtros.sucursal, "ALDEB");
  EXPECT_EQ(q.filtros.custodia, "QVD   CUSTODIA QVD");
  EXPECT_EQ(q.filtros.cuenta, "001002");
  // The whole item text is handed over, and the statement later carries just '01'.
  EXPECT_EQ(q.filtros.moneda, "01  COLONES        ");
  EXPECT_FALSE(q.filtros.noSerializadas);
  EXPECT_FALSE(q.filtros.bolsa);
  EXPECT_EQ(q.filtros.usuario, "CORREDOR");
  EXPECT_EQ(q.filtros.fechaServidor, "20261204");
  // Month and year are joined in that order: "11" and "2026" give "112026".
  EXPECT_EQ(q.filtros.mesAno, "112026");
  EXPECT_FALSE(q.datos.corteHoy);
  EXPECT_TRUE(q.datos.cortePorCuenta);
  EXPECT_EQ(q.datos.mes, "11");
  EXPECT_EQ(q.destino, "PANTALLA");
  EXPECT_TRUE(Cargada()->Parametros("ARCHIVO").filtros.bolsa);
}

// Today's cut-off sends the procedure call after a fresh server date; a month whose detail
// table is missing says so once and goes back to today with the filters emptied.
TEST_F(PantallaEstado, CorridaDeHoyYMesSinHistorico) {
  CEESTMES* p = Activada();
  p->txCliente->setText("000112");
  auto marca = Posicion();
  EncoleValor("0");
  conexion_->EncoleFilas({"f", "h"}, {{"20261214", "100000AM"}});
  EncoleVacio();
  // In the call, account 000112 is split into '000' and '112', empty filters go as Null, and month
  // '12' and year '2026' match the server date just read, 20261214.
  p->Cmdvisualizar->click();
  EXPECT_EQ(Desde(marca), (std::vector<std::string>{
                              kHorario, " exec marbo..sp_CUST_fecha_hora 112 ",
                              "exec marbo..sp_CUST_corte_fecha_maestro 'ALDEB','ALDEB',Null,Null,'000','112',Null,Null,"
                              "'01','12','2026',Null,1,'CORREDOR'"}));
  EXPECT_EQ(Caja(),
            "No hay información para ese Depositante, con las caracteristicas especificadas!!!|48|QUADRIS SENTORIA S.A.");

  PeriodoHistorico& h = p->Periodo();
  h.ophistorico->click();
  h.txtmes_corte->setText("12");
  h.txtano_corte->setText("2021");
  p->cmb_Custodia->setText("QVD   CUSTODIA QVD");
  marca = Posicion();
  EncoleValor("0");
  conexion_->EncoleFilas({"f", "h"}, {{"20261214", "100000AM"}});
  // The history tables are named by two-digit year and then month, so December 2021 gives 2112.
  // CEME2112 is found and CEMD2112 is not, which ends the run before any statement data is asked
  // for.
  EncoleValor("CEME2112");
  EncoleVacio();
  p->Cmdvisualizar->click();
  EXPECT_EQ(Desde(marca), (std::vector<std::string>{
                              kHorario, " exec marbo..sp_CUST_fecha_hora 112 ",
                              "select name from historico..sysobjects where type = 'U' and name = 'CEME2112'",
                              "select name from historico..sysobjects where type = 'U' and name = 'CEMD2112'"}));
  EXPECT_EQ(Caja(), "Faltan históricos para la fecha correspondiente |32|QUADRIS SENTORIA S.A.");
  // One box from the first run and one from this one: the missing table is not followed by a
  // second message about having no information.
  EXPECT_EQ(mensajes_.Cajas().size(), 2u);
  EXPECT_TRUE(h.opmaest->isChecked());
  EXPECT_FALSE(h.panmesano->isVisibleTo(p));
  EXPECT_TRUE(h.txtmes_corte->text().isEmpty());
  EXPECT_TRUE(p->cmb_Custodia->text().isEmpty());
  EXPECT_EQ(p->txCliente->text(), "000112");
}

// The currency stays unless emptying the depositant or the instrument frees it (their change).
TEST_F(PantallaEstado, LimpiarSegunElLlamador) {
  const struct {
    const char* linea;
    bool vaciaDepositante;
    int moneda;
  } casos[] = {{pruebas::kBolsa, true, 0}, {pruebas::kCorredor, false, 1}};
  for (const auto& c : casos) {
    SCOPED_TRACE(c.linea);
    CEESTMES* p = c.vaciaDepositante ? Cargada() : Activada();
    p->txtDepositante->setText("ALDEB");
    p->txtSucursal->setText("ALDEB");
    p->txtnom_Depositante->setText("ALDESA");
    // The instrument's code is left out on purpose of this list: emptying it would be a change
    // that frees the currency, and the participant's case expects index 1 to survive.
    for (QLineEdit* caja : {p->cmb_Custodia, p->Cmb_Subcustodia, p->txtnem_emi, p->txtnom_emi, p->txtnom_ins,
                            p->txCliente, p->txNombreCliente, p->txtnem_lug, p->txtnom_lug})
      caja->setText("X");
    p->Periodo().ophistorico->click();
    p->Periodo().txtmes_corte->setText("11");
    // Set after the depositant, whose change puts the list back on its first item.
    p->cmb_Moneda->setCurrentIndex(1);
    p->CmdReiniciar->click();
    EXPECT_EQ(p->txtDepositante->text().isEmpty(), c.vaciaDepositante);
    EXPECT_EQ(p->txtSucursal->text().isEmpty(), c.vaciaDepositante);
    for (QLineEdit* caja : {p->cmb_Custodia, p->txtnem_emi, p->txtnom_ins, p->txCliente, p->txtnom_lug,
                            p->Periodo().txtmes_corte})
      EXPECT_TRUE(caja->text().isEmpty()) << caja->objectName().toStdString();
    EXPECT_EQ(p->cmb_Moneda->currentIndex(), c.moneda);
    // Restarting empties the month but keeps the choice of past months, so the next run needs a
    // month typed again.
    EXPECT_TRUE(p->Periodo().ophistorico->isChecked());
  }
}

}  // namespace ceestmes_test_cpp
