// The portfolio-structure screen on the scripted connection: the load and the callers, the
// filters each breakdown shows at its place, the keys and the changes that empty boxes, the
// checks on leaving a box with their statements and boxes, and what the buttons hand the runs.
#include <gtest/gtest.h>

#include <QComboBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

#include "local/movements/tests/EntornoOrdenes.h"
#include "local/queries/CESTCADE.h"
#include "picklists/EtiquetaClic.h"
#include "platform/ui/Mensajes.h"
#include "testing/ImpresoraGuionada.h"

namespace cestcade_test_cpp {

using D = CorridasEstructura::Desglose;
// DEPAL is both depositant and branch here, so this login fills both boxes with the same code.
const char* const kDeposita = "-uDEPOSITA -tDEPAL -eDEPAL -iDEPOS";
const char* const kSupervisor = "-uSUPERVIS -tSUREG -eSUREG -iREGUL";

// A filter's label or panel and its place in pixels.
struct Lugar {
  // The pointer is borrowed from the screen, which must outlive the table. The coordinates are
  // relative to the control's parent, as pos() reports them.
  QWidget* control;
  int x, y;
};

class PantallaEstructura : public pruebas::EntornoOrdenes {
 protected:
  // The load reads the server's date and time first and the currencies second, so the replies are
  // queued in that order. Activation is included because the caller's boxes are settled there.
  CESTCADE* Cargada(const char* linea = pruebas::kBolsa, bool monedas = true) {
    CESTCADE* p = Abra<CESTCADE>(linea);
    conexion_->EncoleFilas({"f", "h"}, {{"20261214", "101500AM"}});
    if (monedas)
      conexion_->EncoleFilas({"c", "d"}, {{"01", "COLONES"}, {"02", "DOLARES"}});
    else
      EncoleVacio();
    p->Cargue();
    p->Form_Activate();
    return p;
  }
  static void Tecla(QWidget* caja, int tecla, const QString& texto) {
    QKeyEvent e(QEvent::KeyPress, tecla, Qt::NoModifier, texto);
    QApplication::sendEvent(caja, &e);
  }
  std::vector<std::string> Textos() const {
    std::vector<std::string> t;
    for (const auto& c : mensajes_.Cajas())
      t.push_back(c.texto.toStdString() + "|" + std::to_string(c.estilo) + "|" + c.titulo.toStdString());
    return t;
  }
};

TEST_F(PantallaEstructura, CargaYLlamadores) {
  CESTCADE* p = Cargada();
  // Counting from 0 works because this is the first screen of the test. It also shows that
  // activation adds no statement for the exchange.
  EXPECT_EQ(Desde(0), (std::vector<std::string>{"exec marbo..sp_CUST_fecha_hora 112",
                                                "select cod_mon, des_mon from marbo..CEMONEDA order by cod_mon, des_mon"}));
  EXPECT_EQ(p->cmb_Moneda->itemText(1), "02  DOLARES        ");
  EXPECT_EQ(p->cmb_Moneda->currentText(), "01  COLONES        ");
  for (QRadioButton* o : {p->optodo, p->opcustodia, p->opcuenta, p->opemisor, p->opdiasven, p->opinstrumento, p->optlugar})
    EXPECT_FALSE(o->isChecked());
  // The place panel starts hidden although a run with no option chosen goes by place, as the
  // buttons test shows.
  EXPECT_FALSE(p->pannem_lug->isVisibleTo(p));
  EXPECT_TRUE(p->txtnem_dep->isEnabled());

  CESTCADE* d = Cargada(kDeposita);
  EXPECT_EQ(d->txtnem_dep->text(), "DEPAL");
  EXPECT_EQ(d->txtnem_suc->text(), "DEPAL");
  EXPECT_FALSE(d->txtnem_dep->isEnabled());

  Cargada(kSupervisor);
  EXPECT_EQ(Textos().back(), "Problemas obteniendo parámetro nemotécnico depositante|32|QUADRIS SENTORIA S.A.");
  // The count covers the three screens opened so far, so only the supervisor's refusal beeped.
  EXPECT_EQ(mensajes_.Beeps(), 1);

  Abra<CESTCADE>(pruebas::kBolsa);
  // The clock reply is still needed; without it the empty one would answer the date query instead
  // of the currencies.
  conexion_->EncoleFilas({"f", "h"}, {{"20261214", "101500AM"}});
  EncoleVacio();
  EXPECT_FALSE(static_cast<CESTCADE*>(pantalla_.get())->Cargue());
  EXPECT_EQ(Textos().back(), "No hay Tipos de Monedas Incluidas, favor verifique !!!|48|QUADRIS SENTORIA S.A.");
}

TEST_F(PantallaEstructura, CadaDesgloseMuestraSusCajasEnSuLugar) {
  CESTCADE* p = Cargada();
  // Several breakdowns share a spot: the account, issuer, instrument and place panels all sit at
  // 173, 193. A panel that was not hidden would cover the next one.
  const struct {
    QRadioButton* opcion;
    std::vector<Lugar> lugares;
  } casos[] = {
      {p->opcustodia, {{p->lblnem_cus, 117, 177}, {p->pannem_cus, 112, 193}, {p->lblsub_cus, 213, 177},
                       {p->pansub_cus, 217, 193}}},
      {p->opcuenta, {{p->lblcod_cta, 180, 177}, {p->pancod_cta, 173, 193}}},
      {p->opemisor, {{p->lblnem_emi, 180, 177}, {p->pannem_emi, 173, 193}}},
      {p->opdiasven, {{p->lbldias_des, 103, 177}, {p->pandias_des, 112, 193}, {p->lbldias_has, 213, 177},
                      {p->pandias_has, 223, 193}}},
      {p->opinstrumento, {{p->lblnem_ins, 170, 177}, {p->pannem_ins, 173, 193}}},
      {p->optlugar, {{p->lbllug, 170, 177}, {p->pannem_lug, 173, 193}}},
  };
  for (const auto& c : casos) {
    p->txtnem_cus->setText("QVD");
    p->txtcod_sub->setText("112");
    c.opcion->click();
    int visibles = 0;
    // Gathers the panels and filter labels by object name, so a control renamed outside this
    // pattern would drop out of the count.
    for (QWidget* w : p->findChildren<QWidget*>(QRegularExpression("^(pan|lbl(nem_(cus|emi|ins)|sub_cus|cod_cta|dias|lug))")))
      visibles += w->isVisibleTo(p) && w != p->lblnem_dep && w != p->lblnem_suc;
    // An exact count catches filters left over from the previous choice, which the checks on the
    // expected ones would miss.
    EXPECT_EQ(visibles, int(c.lugares.size())) << c.opcion->objectName().toStdString();
    for (const Lugar& l : c.lugares) {
      EXPECT_TRUE(l.control->isVisibleTo(p)) << l.control->objectName().toStdString();
      EXPECT_EQ(l.control->pos(), QPoint(l.x, l.y)) << l.control->objectName().toStdString();
    }
  }
  EXPECT_TRUE(p->txtnem_cus->text().isEmpty() || !p->pannem_cus->isVisibleTo(p));
  EXPECT_FALSE(p->pancod_sub->isVisibleTo(p));
  p->opcuenta->click();
  EXPECT_TRUE(p->txtcod_sub->text().isEmpty());
}

TEST_F(PantallaEstructura, TeclasYCambios) {
  CESTCADE* p = Cargada();
  p->opdiasven->click();
  p->txtdias_des->setText("12");
  // Backspace is refused in this box just like a letter: were it accepted, 12 would become 1.
  Tecla(p->txtdias_des, Qt::Key_Backspace, "\b");
  Tecla(p->txtdias_des, Qt::Key_A, "a");
  EXPECT_EQ(p->txtdias_des->text(), "12");
  // The upper limit is filled before the lower one changes, because that change is what empties
  // it.
  p->txtdias_has->setText("90");
  p->txtdias_des->setText("5");
  EXPECT_TRUE(p->txtdias_has->text().isEmpty());
  p->txtmes_corte->clear();
  Tecla(p->txtmes_corte, Qt::Key_Slash, "/");
  Tecla(p->txtmes_corte, Qt::Key_X, "x");
  EXPECT_EQ(p->txtmes_corte->text(), "/");
  // Changing the month empties the year, so anything that fills both must set the month first.
  p->txtano_corte->setText("2026");
  p->txtmes_corte->setText("1");
  EXPECT_TRUE(p->txtano_corte->text().isEmpty());
  p->txtnem_dep->clear();
  // A lower-case letter is stored in capitals.
  Tecla(p->txtnem_dep, Qt::Key_A, "a");
  EXPECT_EQ(p->txtnem_dep->text(), "A");
  p->txtnem_suc->setText("ALDEB");
  p->txtnem_dep->setText("BOREA");
  EXPECT_TRUE(p->txtnem_suc->text().isEmpty());
}

TEST_F(PantallaEstructura, ChequeosAlSalir) {
  CESTCADE* p = Cargada();
  const std::string kTitulo = "|0|";
  auto marca = Posicion();
  p->txtnem_dep->setText("ZZZ");
  EncoleVacio();
  Salga(p->txtnem_dep);
  EXPECT_EQ(Desde(marca), std::vector<std::string>{"select nem_suc from marbo..CEDEPOSI where nem_dep = 'ZZZ'"});
  EXPECT_EQ(mensajes_.Cajas().back().texto, " El depositante : ZZZ digitado, NO Existe ");
  p->txtnem_dep->setText("KTL");
  // One query both proves that the depositant exists and supplies its branch, which is padded to
  // five places: KTL gains two blanks.
  EncoleValor("KTL");
  Salga(p->txtnem_dep);
  EXPECT_EQ(p->txtnem_suc->text(), "KTL  ");

  // An impossible month is reported but left in the box, whereas an unknown custody is erased.
  p->txtmes_corte->setText("13");
  Salga(p->txtmes_corte);
  EXPECT_EQ(Textos().back(), "El número digitado no es valido para hacer mención a un mes, favor corrija|32|QUADRIS SENTORIA S.A.");
  EXPECT_EQ(p->txtmes_corte->text(), "13");
  p->txtmes_corte->setText("7");
  Salga(p->txtmes_corte);
  EXPECT_EQ(p->txtmes_corte->text(), "07");
  p->txtano_corte->setText("2026");
  Salga(p->txtano_corte);
  EXPECT_EQ(p->txtano_corte->text(), "2026");

  p->opcustodia->click();
  p->txtnem_cus->setText("XX");
  marca = Posicion();
  EncoleVacio();
  Salga(p->txtnem_cus);
  EXPECT_EQ(Desde(marca), std::vector<std::string>{"select sub_cus from marbo..CECUSTOD where nem_cus = 'XX'"});
  EXPECT_EQ(Textos().back(), "No existe custodia|32|QUADRIS SENTORIA S.A.");
  EXPECT_TRUE(p->txtnem_cus->text().isEmpty());
  p->txtnem_cus->setText("QVD");
  // The trailing blank in the reply checks that the sub-custody is trimmed before it is shown.
  EncoleValor("GARBO ");
  Salga(p->txtnem_cus);
  EXPECT_EQ(p->txtsub_cus->text(), "GARBO");

  // An exchange user with a blank branch: the account is not checked.
  p->txtnem_suc->clear();
  p->opcuenta->click();
  // The account is still padded to six digits, 1002 becoming 001002, even though no query follows.
  p->txtcod_cta->setText("1002");
  marca = Posicion();
  Salga(p->txtcod_cta);
  EXPECT_EQ(p->txtcod_cta->text(), "001002");
  EXPECT_EQ(Posicion(), marca);
  EXPECT_TRUE(p->txtcod_sub->text().isEmpty());

  p->opdiasven->click();
  p->txtdias_has->setText("9");
  Salga(p->txtdias_has);
  EXPECT_EQ(Textos().back(), "Debe digitar primero el número de días desde, favor verifique|32|QUADRIS SENTORIA S.A.");
  p->txtdias_des->setText("30");
  // Typed again because setting the lower limit has just emptied it. The values also prove a
  // numeric comparison: as text, "9" would sort after "30" and pass.
  p->txtdias_has->setText("9");
  Salga(p->txtdias_has);
  EXPECT_EQ(Textos().back(),
            "El número de días hasta es menor que el número de días desde, favor verifique|32|QUADRIS SENTORIA S.A.");
  EXPECT_TRUE(p->txtdias_has->text().isEmpty());
}

TEST_F(PantallaEstructura, LaCuentaDelParticipanteSeBuscaConSuIngreso) {
  CESTCADE* p = Cargada(kDeposita);
  p->opcuenta->click();
  // The six digits typed reach the statement as '187', and depositant and branch come from the
  // login. The sub-account that returns is what the run later receives as its second filter.
  p->txtcod_cta->setText("187999");
  auto marca = Posicion();
  EncoleValor("187");
  Salga(p->txtcod_cta);
  EXPECT_EQ(Desde(marca), std::vector<std::string>{
                              "select cod_sub from marbo..CECUENTA where nem_dep = 'DEPAL' and nem_suc = 'DEPAL' and "
                              "cod_cta = '187'"});
  EXPECT_EQ(p->txtcod_sub->text(), "187");
  EXPECT_EQ(p->Parametros("PANTALLA").filtro2, "187");
}

TEST_F(PantallaEstructura, BotonesSinOpcionYLimpiar) {
  // Stands in for the printer throughout the test, and the scripted dialog accepts at once so that
  // the print click does not wait for a user.
  pruebas::ImpresoraGuionada impresora;
  modales_.Guione(QStringLiteral("DialogoImpresora"), [](QDialog&) { return int(QDialog::Accepted); });
  CESTCADE* p = Cargada();
  p->CmdImprimir->click();
  EXPECT_EQ(Textos().back(), "No ha digitado la fecha con la que requiere el corte, Favor verifique!!!|32|QUADRIS SENTORIA S.A.");
  p->txtmes_corte->setText("9");
  p->txtano_corte->setText("2026");
  // No breakdown has been clicked, and the parameters fall back to the place one.
  const auto param = p->Parametros("IMPRESORA");
  EXPECT_EQ(param.desglose, D::Lugar);
  auto marca = Posicion();
  conexion_->EncoleFilas({"f", "h"}, {{"20261214", "101500AM"}});
  // Printing reads the clock again before the report, so the empty reply must be the second.
  EncoleVacio();
  p->CmdImprimir->click();
  // ASSERT rather than EXPECT, since the next line indexes the second statement.
  ASSERT_EQ(Desde(marca).size(), 2u);
  // The blank boxes travel as null. Month 9 and year 2026 become '202609', padded although the box
  // was not left, and '01' is the code of the selected currency.
  EXPECT_EQ(Desde(marca)[1], "exec marbo..sp_CUST_estruct_cartera_lugar null,null,'202609','01',Null ");
  EXPECT_EQ(Textos().back(),
            "No hay información para ese Depositante, con las caracteristicas especificadas!!!|48|QUADRIS SENTORIA S.A.");

  p->txtnem_dep->setText("ALDEB");
  p->opemisor->click();
  p->CmdReiniciar->click();
  EXPECT_TRUE(p->txtnem_dep->text().isEmpty());
  EXPECT_TRUE(p->txtmes_corte->text().isEmpty());
  // A reset checks this option, unlike the load, which leaves every one unchecked.
  EXPECT_TRUE(p->optodo->isChecked());
  EXPECT_FALSE(p->pannem_emi->isVisibleTo(p));
}

}  // namespace cestcade_test_cpp
