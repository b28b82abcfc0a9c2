// The guarantee screens on the demo data of the embedded server: ALDEB's broker loads its
// operation from the menu, picks a position of its custody, values it and sends it to the trust
// under its manager's authority; another broker's operation is not found; the exchange's
// direction steps through the rows of an operation on the earlier screen.
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QFocusEvent>
#include <QGroupBox>
#include <QLineEdit>
#include <QRadioButton>

#include "apps/vorta/PantallasVorta.h"
#include "foundation/ModUtil_Sesion.h"
#include "platform/ui/BarraHerramientas.h"
#include "platform/ui/Cuadricula.h"
#include "platform/ui/Mensajes.h"
#include "repo/guarantees/MEHLPAPO.h"
#include "repo/guarantees/RECONGAR.h"
#include "repo/guarantees/REMANGAR.h"
#include "shell/tests/EntornoDemo.h"

namespace garantias_demo_test_cpp {

// Drives the guarantee screens end to end: a user logs in through the demo menu, a number is typed
// in the operation field, and losing the focus loads it from the embedded server. Each test then
// works on the loaded screen through its click methods or toolbar and compares field texts, row
// counts, message boxes and stored rows with the demo data. Answers for dialogs and questions must
// be scripted before the click that opens them, because the click does not return until they are
// closed. Boxes are read incrementally, so each check sees what its own step showed.
class GarantiasDemo : public pruebas::EntornoDemo {
 protected:
  void SetUp() override {
    EntornoDemo::SetUp();
    PantallasVorta::Registre();
  }
  static void Salga(QWidget* control) {
    // The event is sent straight to the control, so the handler has finished on return and the
    // test needs neither a shown window nor real focus.
    QFocusEvent sale(QEvent::FocusOut, Qt::TabFocusReason);
    QApplication::sendEvent(control, &sale);
  }
  static void Cargue(QLineEdit* operacion, const char* numero) {
    // Setting the text alone loads nothing; the lost focus on the next line starts the load, so
    // the order matters.
    operacion->setText(QString::fromLatin1(numero));
    Salga(operacion);
  }
  static QString Valor(const QString& sql) { return ModUtil::DevuelvaValor(sql).trimmed(); }
  // The boxes shown since the last call.
  std::vector<QString> Nuevos() {
    const std::vector<QString> t = mensajes_.Textos();
    // The min keeps the start inside the list: if the list were shorter than the mark, the result
    // would be empty instead of an invalid range.
    std::vector<QString> r(t.begin() + static_cast<long>(std::min(vistos_, t.size())), t.end());
    vistos_ = t.size();
    return r;
  }
  std::size_t vistos_ = 0;
};

TEST_F(GarantiasDemo, CorredorValoraYEnviaUnAporteAlFideicomiso) {
  IngreseAlMenu(QStringLiteral("corredor"));
  auto* p = AbraDelMenu<REMANGAR>(QStringLiteral("mnuREMANGAR"));
  ASSERT_NE(p, nullptr);
  // Drops the boxes shown while logging in and opening, so the next check covers the load alone.
  Nuevos();
  Cargue(p->txtopera, "2612000");
  EXPECT_EQ(Nuevos(), std::vector<QString>{});
  EXPECT_EQ(p->txtopera->text(), "0002612000");
  EXPECT_FALSE(p->txtopera->isEnabled());
  EXPECT_EQ(p->VendedorTxt->text().trimmed(), "ALDEB");
  EXPECT_EQ(p->txtGarantiaRequerido->text(), "888,800.00");
  // Negative cover is a shortfall: -28,800.00 over the required 888,800.00 gives the -3.24 percent
  // checked next, and the amount turns red.
  EXPECT_EQ(p->txtMontoCobertura->text(), "-28,800.00");
  EXPECT_EQ(p->txtPorcentajeCobertura->text(), "-3.24");
  EXPECT_EQ(p->txtMontoCobertura->palette().color(QPalette::Text), QColor(Qt::red));
  EXPECT_EQ(p->tablaAportes->CantidadFilas(), 2);
  EXPECT_EQ(p->tablaTraspasos->CantidadFilas(), 1);

  // Scripted before the click below, which opens the list. Accepting without moving takes the
  // list's current row, and the returned result tells the screen that a row was chosen.
  modales_.Guione("MEHLPAPO", [](QDialog& d) {
    auto& lista = static_cast<MEHLPAPO&>(d);
    lista.show();
    lista.AcepteFila();
    return lista.result();
  });
  p->lblISINTraspaso_Click();
  EXPECT_EQ(p->txtISINTraspaso->text(), "KTMHAC010373");
  EXPECT_EQ(p->txtMontoTraspaso->text(), "250,000.00");
  EXPECT_EQ(p->txtCENAC->text(), "TRUSK");
  EXPECT_EQ(p->txtMultiplos->text(), "100,000.00");
  EXPECT_EQ(p->txtPrecioSucio->text(), "100.1222");
  EXPECT_EQ(p->txtDiasAcumuladosAporte->text().trimmed(), "40");
  EXPECT_EQ(p->DiasVencimiento(), 37);
  EXPECT_EQ(p->DiasPago(), 48);

  // More than the 250,000.00 available in the position, so it is refused; 200000 fits and passes.
  p->txtAporte->setText(QStringLiteral("300000"));
  p->Command2_Click();
  EXPECT_EQ(Nuevos(), std::vector<QString>{"El monto del aporte no debe ser mayor que el saldo diponible, favor corregir."});
  p->txtAporte->setText(QStringLiteral("200000"));
  p->Command2_Click();
  EXPECT_EQ(Nuevos(), std::vector<QString>{});
  // 200,000 at the price of 100.1222 per cent gives 200,244.40.
  EXPECT_EQ(p->txtTransadoTraspaso->text(), "200,244.40");

  // Both answers must be in place before the click: the authorising user's dialog and the yes to
  // the transfer question.
  pruebas::GuioneAutorizante(modales_, "GERENTEP");
  mensajes_.Responda(plataforma::vbYes);
  p->btnIncluirOrden_Click();
  EXPECT_EQ(Nuevos(), (std::vector<QString>{"¿Desea realizar el traslado al TRAMONTEL?", "Aporte realizado exitosamente."}));
  EXPECT_EQ(p->tablaTraspasos->CantidadFilas(), 2);
  EXPECT_EQ(p->tablaAportes->CantidadFilas(), 3);
  EXPECT_EQ(p->txtAporte->text(), "");
  EXPECT_EQ(Valor("select facial from bursatil..TRASAPOR where num_ope = '0002612000' and cons = 2"), "200000.00");
  // The log keeps the shortfall seen at loading, -28800.00, not one recalculated after the
  // contribution.
  EXPECT_EQ(Valor("select sistema + '|' + nemo_emp + '|' + datos from bursatil..GEBITACO where cod_pro = 'REMANGAR' and "
                  "usuario = 'CORREDOR'"),
            "VORTA|ALDEB|[Custodio   'ALDEB'][ Cuenta    '000000'][ Isin      'KTMHAC010373'][ Transado  200244.40]"
            "[ Facial    200000.00][ Deterioro -28800.00][ Operacion '0002612000'][ Traspaso por Aporte ]");

  // The loaded operation left its field disabled, so the screen is restarted before another number
  // is typed.
  p->Tbar2->Boton(QStringLiteral("inicia"))->trigger();
  Cargue(p->txtopera, "2612003");
  EXPECT_EQ(Nuevos(), std::vector<QString>{"Esta Operación no Existe y/o No le Corresponde..: 0002612003"});
  EXPECT_TRUE(p->txtopera->isEnabled());
}

TEST_F(GarantiasDemo, DirectorRecorreLasTresFilasDeLaOperacion) {
  IngreseAlMenu(QStringLiteral("director"));
  RECONGAR p;
  Cargue(p.txtopera, "2612006");
  EXPECT_EQ(p.txtcongar->text(), "0000000001");
  QAction* anterior = p.Tbar2->Boton(QStringLiteral("anterior"));
  QAction* siguiente = p.Tbar2->Boton(QStringLiteral("siguiente"));
  EXPECT_FALSE(anterior->isEnabled());
  EXPECT_TRUE(siguiente->isEnabled());
  siguiente->trigger();
  EXPECT_EQ(p.txtcongar->text(), "0000000002");
  EXPECT_TRUE(p.Dinero->isChecked());
  EXPECT_EQ(p.txtgar_reco->text(), "10.00");
  siguiente->trigger();
  EXPECT_EQ(p.txtcongar->text(), "0000000003");
  EXPECT_TRUE(p.Titulo->isChecked());
  EXPECT_FALSE(siguiente->isEnabled());
  anterior->trigger();
  EXPECT_TRUE(anterior->isEnabled());
  EXPECT_TRUE(siguiente->isEnabled());
  // The test does not show the window, so isHidden() is read; isVisible() is false for a child of
  // an unshown window.
  EXPECT_TRUE(p.Frame3D1->isHidden()) << "a cash row reached going back hides the title's fields";
}

}  // namespace garantias_demo_test_cpp
