// The certificates screen on the scripted connection: the load and the callers, the branch a
// participant and the exchange get, the two modes and what switching clears, the custody and
// account panels, the operation's dates, the typed date's rules, and what the buttons do.
#include <gtest/gtest.h>

#include <QComboBox>
#include <QDialog>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

#include "local/movements/tests/EntornoOrdenes.h"
#include "local/queries/CERTIMAC.h"
#include "picklists/EtiquetaClic.h"
#include "picklists/GlobalesListas.h"
#include "platform/ui/Mensajes.h"

namespace certimac_test_cpp {

using Textos = std::vector<std::string>;
// The tests below tie two of these switches to the screen: with kNorte, the value after -t comes
// back as the depositant (ALDEB) and the one after -e as the branch (NORTE). kNorte keeps them
// different so that a mix-up of the two shows.
const char* const kDeposita = "-uDEPOSITA -tDEPAL -eDEPAL -iDEPOS";
const char* const kNorte = "-uCORRNORT -tALDEB -eNORTE -iPUEST";
const char* const kSupervisor = "-uSUPERVIS -tSUREG -eSUREG -iREGUL";
// This and kNombre are compared character by character with what the screen sends, so any change
// of spacing or order in the statement has to be made here too.
const std::string kSucursales = "select nem_suc, nom_suc from marbo..CEDEPOSI where nem_dep = 'ALDEB' order by 1";
const std::string kNombre = "select nom_dep from marbo..CEDEPOSI where nem_dep = 'ALDEB'";

class PantallaCertificados : public pruebas::EntornoOrdenes {
 protected:
  // Replies are taken in the order they were queued, so the currency rows must be in place before
  // Cargue runs. Form_Activate is left to the caller because the branches and the closing depend
  // on it, and several tests measure its statements separately.
  CERTIMAC* Cargada(const char* linea = pruebas::kBolsa) {
    CERTIMAC* p = Abra<CERTIMAC>(linea);
    conexion_->EncoleFilas({"c", "d"}, {{"01", "COLONES"}, {"03", "EUROS"}});
    p->Cargue();
    return p;
  }
  // The rows come in ascending order, as the statement's "order by 1" would return them. The last
  // one, NORTE, is therefore the highest, which is the branch the exchange gets by default.
  void EncoleSucursales() {
    conexion_->EncoleFilas({"s", "n"}, {{"ALDEB", "OFICINA PRINCIPAL"}, {"NORTE", "SUCURSAL NORTE"}});
  }
  // The name has 38 characters on purpose: it is long enough to show that a participant's
  // activation cuts it, while the exchange sees it whole.
  void EncoleNombre() { EncoleValor("ALDEBARAN VALORES PUESTO DE BOLSA S.A."); }
  // The exchange with ALDEB typed and its branches loaded.
  CERTIMAC* ConDepositante() {
    // Activation comes before typing because it is what enables the depositant box for the
    // exchange. It sends nothing for that user, so no reply is queued for it.
    CERTIMAC* p = Cargada();
    p->Form_Activate();
    p->txtDepositante->setText(QStringLiteral("ALDEB"));
    // MuestreDepositante asks for the name first and the branches second, the reverse of a
    // participant's activation. Swapping these two lines would feed branch rows to the name query.
    EncoleNombre();
    EncoleSucursales();
    p->MuestreDepositante();
    return p;
  }
  // Each box becomes "text|style|title", so one string comparison covers all three. The list grows
  // through the whole test, which is why later checks look at back() or at the full sequence.
  Textos Cajas() const {
    Textos t;
    for (const auto& c : mensajes_.Cajas())
      t.push_back(c.texto.toStdString() + "|" + std::to_string(c.estilo) + "|" + c.titulo.toStdString());
    return t;
  }
  // Sends a real key press to the box, because setText would bypass the key filter under test.
  // sendEvent delivers it at once, so the text can be checked on the next line.
  static void Tecla(QWidget* caja, int tecla, const QString& texto) {
    QKeyEvent e(QEvent::KeyPress, tecla, Qt::NoModifier, texto);
    QApplication::sendEvent(caja, &e);
  }
};

TEST_F(PantallaCertificados, CargaConLasMonedas) {
  const std::size_t marca = Posicion();
  CERTIMAC* p = Cargada();
  EXPECT_EQ(Desde(marca), Textos{"select cod_mon, des_mon from marbo..CEMONEDA order by 1,2"});
  // An item is the two-digit code, two spaces and the name padded to 15 places: COLONES gets eight
  // blanks and EUROS ten.
  EXPECT_EQ(p->cmb_Moneda->currentText(), "01  COLONES        ");
  EXPECT_EQ(p->cmb_Moneda->itemText(1), "03  EUROS          ");
  EXPECT_TRUE(p->MACROCERTI->isChecked());
  // The screen has not been shown here, so isVisible would be false for every control.
  // isVisibleTo(p) tells whether the control would appear once p does.
  EXPECT_TRUE(p->cmb_Moneda->isVisibleTo(p));
  EXPECT_FALSE(p->txtNum_Ope->isVisibleTo(p));
  // Both boxes stay closed after the load; activation or a found depositant opens them, depending
  // on who is logged in.
  for (QWidget* w : std::initializer_list<QWidget*>{p->txtDepositante, p->txtSucursal})
    EXPECT_FALSE(w->isEnabled()) << w->objectName().toStdString();

  // Opened without Cargada because the currency reply must be empty and the result of Cargue is
  // what is checked.
  Abra<CERTIMAC>(pruebas::kBolsa);
  EncoleVacio();
  EXPECT_FALSE(static_cast<CERTIMAC*>(pantalla_.get())->Cargue());
  EXPECT_EQ(Cajas(), Textos{"No hay Tipos de Monedas Incluidas, favor verifique !!!|48|QUADRIS SENTORIA S.A."});
}

// A participant gets its own code and its login branch (not the company's highest); the exchange
// types any depositant; anyone else, or a participant the depository does not know, is closed out.
TEST_F(PantallaCertificados, LlamadoresYSucursalDelIngreso) {
  // Both logins belong to ALDEB and receive the same two rows. Picking the highest branch would
  // give NORTE twice, so the first case proves that the login decides.
  const struct {
    const char* linea;
    const char* sucursal;
    const char* nombreSucursal;
  } casos[] = {{pruebas::kCorredor, "ALDEB", "OFICINA PRINCIPAL"}, {kNorte, "NORTE", "SUCURSAL NORTE"}};
  for (const auto& c : casos) {
    SCOPED_TRACE(c.linea);
    CERTIMAC* p = Cargada(c.linea);
    const std::size_t marca = Posicion();
    // For a participant the branches are read before the name, and the replies follow that order.
    EncoleSucursales();
    EncoleNombre();
    p->Form_Activate();
    EXPECT_EQ(Desde(marca), (Textos{kSucursales, kNombre}));
    EXPECT_EQ(p->txtDepositante->text(), "ALDEB");
    EXPECT_FALSE(p->txtDepositante->isEnabled());
    EXPECT_FALSE(p->lblProcesoEspe->isEnabled());
    // The 38 characters are cut to 25, which leaves the blank after PUESTO at the end.
    EXPECT_EQ(p->txtnom_Depositante->text(), "ALDEBARAN VALORES PUESTO ");
    EXPECT_EQ(p->txtSucursal->currentText(), c.sucursal);
    // Two rows were answered but one item is kept: the other branch of the company is not offered
    // to a participant.
    EXPECT_EQ(p->txtSucursal->count(), 1);
    EXPECT_FALSE(p->txtSucursal->isEnabled());
    EXPECT_EQ(p->txtNomSucursal->text(), c.nombreSucursal);
    // Later activations keep the branch and read the name again.
    EncoleNombre();
    p->Form_Activate();
    // Two statements from the first activation plus one name query from the second; a fourth would
    // mean the branches were read again.
    EXPECT_EQ(Desde(marca).size(), 3u);
  }
  EXPECT_TRUE(mensajes_.Cajas().empty());

  CERTIMAC* b = Cargada();
  b->Form_Activate();
  EXPECT_TRUE(b->txtDepositante->isEnabled());

  for (const char* linea : {kSupervisor, kDeposita}) {
    SCOPED_TRACE(linea);
    CERTIMAC* p = Cargada(linea);
    // A close with this attribute set would delete the screen while p is still read below and the
    // fixture still holds it.
    p->setAttribute(Qt::WA_DeleteOnClose, false);
    // Without showing it first, the isVisible check at the end would pass even if nothing had
    // closed the screen.
    p->show();
    // This compares pointers, not text; it works because the loop list holds the very same
    // constant.
    if (linea == kDeposita) {
      conexion_->EncoleFilas({"s", "n"}, {{"DEPAL", "OFICINA PRINCIPAL"}});
      EncoleVacio();  // unknown company
    }
    p->Form_Activate();
    // Lets a close that was left to the event loop happen before the check.
    QApplication::processEvents();
    EXPECT_FALSE(p->isVisible());
  }
  EXPECT_TRUE(mensajes_.Cajas().empty());
}

// The exchange sees every branch of the depositant, the highest chosen first, and may choose
// another; an unknown depositant is told and leaves no name or branch behind.
TEST_F(PantallaCertificados, DepositanteDeLaBolsaYSusSucursales) {
  const std::size_t marca = Posicion();
  CERTIMAC* p = ConDepositante();
  // The added 1 skips the currency query of the load. What remains also shows that the exchange's
  // activation sent no statement of its own.
  EXPECT_EQ(Desde(marca + 1), (Textos{kNombre, kSucursales}));
  EXPECT_EQ(p->txtnom_Depositante->text(), "ALDEBARAN VALORES PUESTO DE BOLSA S.A.");
  EXPECT_EQ(p->txtSucursal->currentText(), "NORTE");
  EXPECT_EQ(p->txtNomSucursal->text(), "SUCURSAL NORTE");
  EXPECT_TRUE(p->txtSucursal->isEnabled());
  p->txtSucursal->setCurrentIndex(0);
  EXPECT_EQ(p->txtSucursal->currentText(), "ALDEB");
  EXPECT_EQ(p->txtNomSucursal->text(), "OFICINA PRINCIPAL");
  EXPECT_EQ(p->Parametros("PANTALLA").sucursal, "ALDEB");

  // The quote is there to test escaping: ZZZ'Z travels to the server as 'ZZZ''Z', while the
  // message shows it as typed.
  p->txtDepositante->setText(QStringLiteral("ZZZ'Z"));
  EncoleVacio();
  p->MuestreDepositante();
  // The name query being the last one sent proves that the branches are not asked for once the
  // depositant is unknown.
  EXPECT_EQ(Lotes().back(), "select nom_dep from marbo..CEDEPOSI where nem_dep = 'ZZZ''Z'");
  EXPECT_EQ(Cajas(), Textos{" No existe Depositante ZZZ'Z|48|QUADRIS SENTORIA S.A."});
  EXPECT_TRUE(p->txtnom_Depositante->text().isEmpty());
  EXPECT_TRUE(p->txtSucursal->currentText().isEmpty());
  EXPECT_TRUE(p->txtNomSucursal->text().isEmpty());

  // The opposite case: the name is found but the second reply, the branches, is empty, and that
  // has its own message.
  p->txtDepositante->setText(QStringLiteral("SOLO"));
  EncoleValor("SOLO S.A.");
  EncoleVacio();
  p->MuestreDepositante();
  EXPECT_EQ(Cajas().back(), "No hay Sucursales para ese participante, Favor verifique!!!|48|QUADRIS SENTORIA S.A.");
}

// Certificate mode clears custody, sub-custody, account and date and disables only the custody
// panel; going back restores nothing.
TEST_F(PantallaCertificados, CambioDeModo) {
  CERTIMAC* p = ConDepositante();
  // All four boxes are filled first, since checking that they are empty would otherwise prove
  // nothing.
  p->cmb_Custodia->setText(QStringLiteral("QVD CENTRAL"));
  p->Cmb_Subcustodia->setText(QStringLiteral("QVD CENTRAL"));
  p->Cmb_Cuenta->setText(QStringLiteral("000112"));
  p->Txtfec_ope->setText(QStringLiteral("10122026"));
  p->CERTIFI->setChecked(true);
  for (QLineEdit* c : {p->cmb_Custodia, p->Cmb_Subcustodia, p->Cmb_Cuenta, p->Txtfec_ope})
    EXPECT_TRUE(c->text().isEmpty()) << c->objectName().toStdString();
  EXPECT_FALSE(p->Panel3D8->isEnabled());
  EXPECT_TRUE(p->Panel3D9->isEnabled());
  EXPECT_TRUE(p->txtNum_Ope->isVisibleTo(p));
  EXPECT_TRUE(p->cmbFec_Ope->isVisibleTo(p));
  EXPECT_FALSE(p->cmb_Moneda->isVisibleTo(p));
  EXPECT_FALSE(p->Txtfec_ope->isVisibleTo(p));
  // The same preparation for the way back: the number and its dates belong to certificate mode and
  // must go when it is left.
  p->txtNum_Ope->setText(QStringLiteral("123"));
  p->cmbFec_Ope->addItem(QStringLiteral("11/12/2026"));
  p->MACROCERTI->setChecked(true);
  EXPECT_TRUE(p->txtNum_Ope->text().isEmpty());
  EXPECT_EQ(p->cmbFec_Ope->count(), 0);
  EXPECT_TRUE(p->Panel3D8->isEnabled());
  EXPECT_TRUE(p->cmb_Custodia->text().isEmpty());
  EXPECT_TRUE(p->Txtfec_ope->text().isEmpty());
  EXPECT_TRUE(p->cmb_Moneda->isVisibleTo(p));
}

// The custody panel's three messages by what is missing, and the list's choice; the account
// panel's two.
TEST_F(PantallaCertificados, PanelesDeCustodiaYCuenta) {
  CERTIMAC* p = Cargada();
  p->Form_Activate();
  // The first round has no depositant. The second has one typed but not looked up, since
  // MuestreDepositante was not called, so the branch is still blank. That gives each panel two
  // different messages.
  p->EscojaCustodia();
  p->EscojaCuenta();
  p->txtDepositante->setText(QStringLiteral("ALDEB"));
  p->EscojaCustodia();
  p->EscojaCuenta();
  const std::string t = "|48|QUADRIS SENTORIA S.A.";
  EXPECT_EQ(Cajas(), (Textos{"Recuerde digitar el Depositante y seleccionar la sucursal !!!" + t,
                             "Debe digitar el Nemotécnico del Depositante" + t, "Recuerde seleccionar la sucursal !!!" + t,
                             "Debe digitar el Nemotécnico de la Sucursal" + t}));
  EXPECT_EQ(mensajes_.Beeps(), 4);

  p = ConDepositante();
  // An old value shows that the choice replaces what was there.
  p->cmb_Custodia->setText(QStringLiteral("VIEJA"));
  // The script plays the user: it leaves the choice in gCustodiaAyuda, as the list dialog does,
  // and the screen picks it up from that global once the dialog returns Accepted.
  modales_.Guione(QStringLiteral("cehlpcus"), [](QDialog&) {
    gCustodiaAyuda = {QStringLiteral("QVD"), QStringLiteral("CENTRAL"), QStringLiteral("GARDE"),
                      QStringLiteral("GARANTIAS")};
    return int(QDialog::Accepted);
  });
  EncoleVacio();  // the list's rows
  p->EscojaCustodia();
  // The code fills its five places, so the run reads it back whole.
  EXPECT_EQ(p->cmb_Custodia->text(), "QVD   CENTRAL");
  // GARDE already fills its five places, so a single blank separates it from the name; QVD above
  // needed two more of padding.
  EXPECT_EQ(p->Cmb_Subcustodia->text(), "GARDE GARANTIAS");
  EXPECT_EQ(p->Parametros("PANTALLA").custodia.left(5).trimmed(), "QVD");
  // Cancelling does not keep the earlier choice: the custody box ends up empty. The list still
  // reads its rows on opening, so it needs a reply here too.
  modales_.Guione(QStringLiteral("cehlpcus"), [](QDialog&) { return int(QDialog::Rejected); });
  EncoleVacio();
  p->EscojaCustodia();
  EXPECT_TRUE(p->cmb_Custodia->text().isEmpty());
}

// The operation's dates: its number with twelve digits, the holder or the exchange's own code
// twice when the depositant is missing, a participant's company and login branch.
TEST_F(PantallaCertificados, FechasDeLaOperacion) {
  CERTIMAC* b = Cargada();
  b->Form_Activate();
  b->CERTIFI->setChecked(true);
  b->txtNum_Ope->setText(QStringLiteral("12345"));
  conexion_->EncoleFilas({"f", "d", "s"}, {{"11/12/2026", "ALDEB", "ALDEB"}, {"12/12/2026", "ALDEB", "ALDEB"}});
  // The number is padded with zeros to twelve digits, seven of them for 12345, and written back to
  // the box as well as sent.
  EXPECT_TRUE(b->BusqueOperacion());
  EXPECT_EQ(Lotes().back(), "exec marbo..sp_CUST_maccert_fecha '000000012345', 'KTL', 'KTL' ");
  EXPECT_EQ(b->txtNum_Ope->text(), "000000012345");
  EXPECT_EQ(b->cmbFec_Ope->count(), 2);
  EXPECT_EQ(b->cmbFec_Ope->currentText(), "11/12/2026");

  CERTIMAC* p = ConDepositante();
  p->CERTIFI->setChecked(true);
  p->txtNum_Ope->setText(QStringLiteral("202612110902"));
  EncoleVacio();
  EXPECT_FALSE(p->BusqueOperacion());
  EXPECT_EQ(Lotes().back(), "exec marbo..sp_CUST_maccert_fecha '202612110902','ALDEB','NORTE'");
  EXPECT_EQ(Cajas(), Textos{"No existe Número de Operación : 202612110902|48|QUADRIS SENTORIA S.A."});
  // Beeps are counted over the whole test. The exchange's miss adds none, so the single beep
  // checked further down belongs to the participant's miss.
  EXPECT_EQ(mensajes_.Beeps(), 0);

  CERTIMAC* c = Cargada(kNorte);
  EncoleSucursales();
  EncoleNombre();
  c->Form_Activate();
  c->CERTIFI->setChecked(true);
  c->txtNum_Ope->setText(QStringLiteral("7"));
  EncoleVacio();
  EXPECT_FALSE(c->BusqueOperacion());
  EXPECT_EQ(Lotes().back(), "exec marbo..sp_CUST_maccert_fecha '000000000007','ALDEB','NORTE'");
  EXPECT_EQ(mensajes_.Beeps(), 1);

  // The number box takes digits only.
  c->txtNum_Ope->clear();
  Tecla(c->txtNum_Ope, Qt::Key_A, QStringLiteral("a"));
  Tecla(c->txtNum_Ope, Qt::Key_5, QStringLiteral("5"));
  EXPECT_EQ(c->txtNum_Ope->text(), "5");
}

TEST_F(PantallaCertificados, ReglasDeLaFechaDigitada) {
  CERTIMAC* p = Cargada();
  // The date is read as day, month, year, with or without slashes. 31022023 has the right shape
  // but February has no day 31, and 1012202 is one digit short; the texts, styles and the echo of
  // the typed value tell the refusals apart.
  const struct {
    const char* texto;
    const char* caja;  // nullptr: accepted
    int estilo;
  } casos[] = {
      {"10122026", nullptr, 0},
      {"10/12/2026", nullptr, 0},
      {"01011900", "Formato de fecha Incorrecto 01011900", plataforma::vbQuestion},
      {"01010000", "Formato de fecha Incorrecto 01010000", plataforma::vbQuestion},
      {"31022023", "La Fecha es invalida!!", plataforma::vbCritical},
      {"1012202", "Formato de fecha incorrecto", plataforma::vbCritical},
  };
  for (const auto& c : casos) {
    SCOPED_TRACE(c.texto);
    p->Txtfec_ope->setText(QString::fromLatin1(c.texto));
    // Taken before each call so that an accepted date can be shown to add no box. A refused one
    // empties the field instead.
    const std::size_t cajas = mensajes_.Cajas().size();
    EXPECT_EQ(p->ValideFechaDigitada(), c.caja == nullptr);
    if (!c.caja) {
      EXPECT_EQ(mensajes_.Cajas().size(), cajas);
      EXPECT_EQ(p->Txtfec_ope->text(), c.texto);
      continue;
    }
    EXPECT_EQ(Cajas().back(), std::string(c.caja) + "|" + std::to_string(c.estilo) + "|VORTA");
    EXPECT_TRUE(p->Txtfec_ope->text().isEmpty());
  }
  // Digits, "/" and Backspace only.
  p->Txtfec_ope->clear();
  Tecla(p->Txtfec_ope, Qt::Key_X, QStringLiteral("x"));
  Tecla(p->Txtfec_ope, Qt::Key_1, QStringLiteral("1"));
  Tecla(p->Txtfec_ope, Qt::Key_Slash, QStringLiteral("/"));
  EXPECT_EQ(p->Txtfec_ope->text(), "1/");
}

// A participant without its branch is told before anything runs, in each button's words; reset
// clears the exchange's depositant too.
TEST_F(PantallaCertificados, BotonesYReinicio) {
  CERTIMAC* p = Cargada(pruebas::kCorredor);
  EncoleVacio();  // no branch
  EncoleNombre();
  p->Form_Activate();
  // Marked after activation, so an unchanged position means that neither button reached the
  // server.
  const std::size_t marca = Posicion();
  p->Cmdvisualizar->click();
  p->CmdImprimir->click();
  EXPECT_EQ(Posicion(), marca);
  const std::string t = "|48|QUADRIS SENTORIA S.A.";
  // The first box comes from the activation that found no branch; the next two come from the view
  // and print buttons, in click order.
  EXPECT_EQ(Cajas(), (Textos{"No hay Sucursales para ese participante, Favor verifique!!!" + t,
                             "No ha seleccionado la Sucursal, Favor verifique!!!" + t,
                             "No ha sleccionado la Sucursal, Favor verifique!!!" + t}));

  CERTIMAC* b = ConDepositante();
  b->Cmb_Cuenta->setText(QStringLiteral("000112"));
  b->Txtfec_ope->setText(QStringLiteral("10122026"));
  b->CmdReiniciar->click();
  for (QLineEdit* c : {b->txtDepositante, b->txtnom_Depositante, b->txtNomSucursal, b->Cmb_Cuenta, b->Txtfec_ope})
    EXPECT_TRUE(c->text().isEmpty()) << c->objectName().toStdString();
  EXPECT_EQ(b->txtSucursal->count(), 0);
  // The load selects the first currency, but a reset leaves none selected, so the parameters carry
  // an empty item.
  EXPECT_TRUE(b->Parametros("PANTALLA").monedaItem.isEmpty());
}

}  // namespace certimac_test_cpp
