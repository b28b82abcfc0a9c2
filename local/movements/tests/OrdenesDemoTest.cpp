// The transfer and exit orders on the demo data of the embedded server: the real login,
// rights and main window, the screens opened from their menu items, the holdings read back.
#include <gtest/gtest.h>

#include <QApplication>
#include <QComboBox>
#include <QCoreApplication>
#include <QFocusEvent>
#include <QLineEdit>
#include <QMdiArea>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>

#include "foundation/ModUtil_Sesion.h"
#include "local/movements/CESALIDA.h"
#include "local/movements/CETRADEP.h"
#include "local/movements/CETRASPA.h"
#include "platform/ui/Cuadricula.h"
#include "platform/ui/Mensajes.h"
#include "shell/AbridoresMenu.h"
#include "shell/GeUsuMan.h"
#include "shell/tests/EntornoDemo.h"

namespace ordenes_demo_test_cpp {

class OrdenesDemo : public pruebas::EntornoDemo {
 protected:
  void SetUp() override {
    EntornoDemo::SetUp();
    // As the program registers them.
    AbridoresMenu::Registre("mnuCETRASPA", AbridoresMenu::VentanaNueva<CETRASPA>());
    AbridoresMenu::Registre("mnuCESALIDA", AbridoresMenu::VentanaNueva<CESALIDA>());
  }
  static QString Valor(const QString& sql) { return ModUtil::DevuelvaValor(sql).trimmed(); }
  static void Salga(QWidget* control) {
    QFocusEvent sale(QEvent::FocusOut, Qt::TabFocusReason);
    QApplication::sendEvent(control, &sale);
  }
  // Opened from the menu and activated as the user sees it.
  template <class Pantalla>
  Pantalla* Abra(const char* item) {
    principal_->show();  // a child window is activated only in a shown desktop
    auto* p = AbraDelMenu<Pantalla>(QString::fromLatin1(item));
    QCoreApplication::processEvents();
    return p;
  }
  template <class Pantalla>
  static void Digite(Pantalla* p, const char* numero) {
    p->txtope_at->setText(QString::fromLatin1(numero));
    Salga(p->txtope_at);
    Salga(p->cboFec_Ope);
  }
  static void Marque(plataforma::Cuadricula& g, int fila) {
    g.Modelo().setData(g.Modelo().index(fila, 0), Qt::Checked, Qt::CheckStateRole);
  }
  // The manager's real authorisation, password included.
  void Autorice(const char* usuario) {
    modales_.Guione("GeUsuMan", [usuario](QDialog& d) {
      auto& g = static_cast<GeUsuMan&>(d);
      g.txtusuario->setText(QString::fromLatin1(usuario));
      g.txtpassword->setText(QStringLiteral("clave1"));
      g.ProceseBoton(QStringLiteral("aceptar"));
      return g.result();
    });
  }
  QString UltimaCaja() const { return mensajes_.Cajas().empty() ? QString() : mensajes_.Cajas().back().texto; }
  // The voluntary exit of the first `filas` rows of an operation, authorised by GERENTEP.
  CESALIDA* PidaSalida(const char* numero, int filas) {
    auto* p = Abra<CESALIDA>("mnuCESALIDA");
    EXPECT_NE(p, nullptr);
    if (!p) return nullptr;
    Digite(p, numero);
    p->optnomedia->click();
    p->CmdRefrescar->click();
    for (int f = 0; f < filas; ++f) Marque(*p->TITCUPGRID, f);
    Autorice("GERENTEP");
    p->EjecuteSalida(false);
    return p;
  }
};

// Another participant's operation is a number nobody has: the three orders say their own "No
// existe" for ALDEB's 202601207801 typed by BOREA's broker, exactly as for a number never given,
// and nothing else; the owner's broker gets its dates.
TEST_F(OrdenesDemo, LaOperacionDeOtroEsUnNumeroQueNoExiste) {
  AbridoresMenu::Registre("mnuCETRADEP", AbridoresMenu::VentanaUnica([] { return static_cast<QWidget*>(CETRADEP::Abra()); }));
  const auto digite = [this](const char* item, const char* numero) -> QComboBox* {
    const std::string pantalla = item;
    if (pantalla == "mnuCETRASPA") {
      auto* p = Abra<CETRASPA>(item);
      Digite(p, numero);
      return p->cboFec_Ope;
    }
    if (pantalla == "mnuCESALIDA") {
      auto* p = Abra<CESALIDA>(item);
      Digite(p, numero);
      return p->cboFec_Ope;
    }
    auto* p = Abra<CETRADEP>(item);
    Digite(p, numero);
    return p->cboFec_Ope;
  };
  IngreseAlMenu(QStringLiteral("corrbore"));
  for (const char* item : {"mnuCETRASPA", "mnuCESALIDA", "mnuCETRADEP"})
    for (const char* numero : {"202601207801", "202699999999"}) {
      SCOPED_TRACE(std::string(item) + " " + numero);
      const std::size_t antes = mensajes_.Cajas().size();
      QComboBox* fechas = digite(item, numero);
      ASSERT_NE(fechas, nullptr);
      const std::vector<QString> textos = mensajes_.Textos();
      EXPECT_EQ(std::vector<QString>(textos.begin() + static_cast<std::ptrdiff_t>(antes), textos.end()),
                std::vector<QString>{QStringLiteral("No existe Número de Operación : ") + QString::fromLatin1(numero)});
      EXPECT_EQ(fechas->count(), 0);
      principal_->Escritorio->closeAllSubWindows();
    }
  IngreseAlMenu(QStringLiteral("corredor"));
  const std::size_t antes = mensajes_.Cajas().size();
  EXPECT_GT(digite("mnuCETRASPA", "202601207801")->count(), 0);
  EXPECT_EQ(mensajes_.Cajas().size(), antes) << UltimaCaja().toStdString();
}

// A broker marks rows on both pages of its operation and moves them to a client's account
// with a motive; the depository holds them there afterwards, with their history.
TEST_F(OrdenesDemo, CorredorTraspasaFilasDeDosPaginasAUnaCuenta) {
  IngreseAlMenu(QStringLiteral("corredor"));
  auto* p = Abra<CETRASPA>("mnuCETRASPA");
  ASSERT_NE(p, nullptr);
  EXPECT_TRUE(p->isVisible()) << UltimaCaja().toStdString() << mensajes_.Cajas().size();
  EXPECT_EQ(p->pandepositante->text(), "ALDEB");  // set by the first activation
  EXPECT_EQ(p->cmbMotivo->itemText(1), "01  - CAMBIO DE CUSTODIO");
  Digite(p, "202601207701");
  ASSERT_EQ(p->cboFec_Ope->count(), 2);
  EXPECT_EQ(p->pnltotal->text(), "500000.00");
  ASSERT_EQ(p->TITCUPGRID->CantidadFilas(), 100);
  EXPECT_FALSE(p->Pagedown->isHidden());
  Marque(*p->TITCUPGRID, 0);
  Marque(*p->TITCUPGRID, 1);
  p->Pagedown->click();
  ASSERT_EQ(p->TITCUPGRID->CantidadFilas(), 50);
  Marque(*p->TITCUPGRID, 49);
  p->txtcod_cta->setText(QStringLiteral("771"));
  Salga(p->txtcod_cta);
  EXPECT_EQ(p->txtcod_cta->text(), "000771");
  p->cmbMotivo->setCurrentIndex(1);
  p->EjecuteTraspaso(false);
  EXPECT_TRUE(mensajes_.Cajas().empty()) << UltimaCaja().toStdString();
  EXPECT_EQ(p->txtope_at->text(), "");
  EXPECT_EQ(Valor("select count(*) from marbo..CEMADETA where num_ope = '202601207701' and cod_sub = '771'"), "3");
  EXPECT_EQ(Valor("select min(num_tit + num_cup) + max(num_tit + num_cup) from marbo..CEMADETA where num_ope = "
                  "'202601207701' and cod_sub = '771'"),
            "000007700001000000000000000007700050000000000002");
  EXPECT_EQ(Valor("select count(*) from marbo..CEHISENC where num_ope = '202601207701' and id_mot = 1"), "6");
  EXPECT_EQ(Valor("select count(*) from marbo..CEMADETA where num_ope = '202601207701' and usu_mar is not null"), "0");
}

// What is in repo in account does not leave its account: ALDEB's 000-505 has 40,000.00 of
// operation 7805's 100,000.00 in repo, so the transfer of the holding to another account is
// refused with the server's reason and the holding stays.
TEST_F(OrdenesDemo, LoQueEstaEnReportoNoSaleDeLaCuenta) {
  IngreseAlMenu(QStringLiteral("corredor"));
  auto* p = Abra<CETRASPA>("mnuCETRASPA");
  ASSERT_NE(p, nullptr);
  Digite(p, "202601207805");
  ASSERT_EQ(p->TITCUPGRID->CantidadFilas(), 1);
  Marque(*p->TITCUPGRID, 0);
  p->txtcod_cta->setText(QStringLiteral("0"));
  Salga(p->txtcod_cta);
  EXPECT_EQ(p->txtcod_cta->text(), "000000");
  p->cmbMotivo->setCurrentIndex(1);
  p->EjecuteTraspaso(false);
  EXPECT_TRUE(UltimaCaja().endsWith(QStringLiteral(
      ": El facial del Isin KTMHAC078107 en la cuenta 021010000005052 respalda reportos en cuenta o garantías: "
      "solo 60000.00 está libre para salir de la cuenta.")))
      << UltimaCaja().toStdString();
  EXPECT_EQ(Valor("select cod_cta + cod_sub from marbo..CEMADETA where num_ope = '202601207805'"), "000505");
}

// The voluntary exit asked by the broker with its manager's authorisation and audited, then
// authorised by the exchange: the marked rows leave custody. A release clears the marks.
TEST_F(OrdenesDemo, SalidaVoluntariaAutorizadaYLiberacion) {
  IngreseAlMenu(QStringLiteral("corredor"));
  CESALIDA* p = PidaSalida("202601207707", 2);
  ASSERT_NE(p, nullptr);
  EXPECT_TRUE(mensajes_.Cajas().empty()) << UltimaCaja().toStdString();
  EXPECT_EQ(Valor("select count(*) from marbo..CEMADETA where num_ope = '202601207707' and usu_sal = 'CORREDOR'"), "2");
  EXPECT_EQ(Valor("select count(*) from bursatil..GEBITACO where cod_pro = 'CESALIDA' and usuario = 'CORREDOR' and "
                  "datos = 'num_ope=202601207707,fec_ope=20260121,autoriza=GERENTEP'"),
            "1");

  IngreseAlMenu(QStringLiteral("operador"));
  auto* b = Abra<CESALIDA>("mnuCESALIDA");
  ASSERT_NE(b, nullptr);
  EXPECT_FALSE(b->OptAutoriza->isHidden());
  Digite(b, "202601207707");
  EXPECT_EQ(b->pandepositante->text(), "ALDEB");
  b->OptAutoriza->click();
  b->EjecuteSalida(false);
  EXPECT_TRUE(mensajes_.Cajas().empty()) << UltimaCaja().toStdString();
  EXPECT_EQ(Valor("select count(*) from marbo..CEMADETA where num_ope = '202601207707'"), "1");
  EXPECT_EQ(Valor("select count(*) from marbo..CEHISENC where num_ope = '202601207707' and tip_mov = 'SAL'"), "2");

  IngreseAlMenu(QStringLiteral("corredor"));
  CESALIDA* r = PidaSalida("202601207708", 3);
  ASSERT_NE(r, nullptr);
  EXPECT_EQ(Valor("select count(*) from marbo..CEMADETA where num_ope = '202601207708' and usu_sal is not null"), "3");
  Digite(r, "202601207708");
  mensajes_.Responda(plataforma::vbYes);
  r->CmdBorrar->click();
  EXPECT_EQ(Valor("select count(*) from marbo..CEMADETA where num_ope = '202601207708' and usu_sal is not null"), "0");
}

// A date typed in the list is never sent, so the server answers no conversion error: the user
// is sent back to the operation's listed dates, no exit or transfer leaves without the operation
// verified on one of them, and nothing is stored until it is.
TEST_F(OrdenesDemo, FechaDigitadaNoSeEnviaNiSeGuarda) {
  const QString sinFecha = "Debe escoger la fecha de operación de la lista, favor verifique";
  IngreseAlMenu(QStringLiteral("corredor"));
  auto* s = Abra<CESALIDA>("mnuCESALIDA");
  ASSERT_NE(s, nullptr);
  Digite(s, "202601207707");
  s->optnomedia->click();
  s->cboFec_Ope->setFocus();
  QTest::keyClicks(s->cboFec_Ope->lineEdit(), "17012026");
  s->optnomedia->setFocus(Qt::TabFocusReason);  // the user leaves the list
  EXPECT_EQ(QApplication::focusWidget(), s->cboFec_Ope);
  EXPECT_EQ(s->cboFec_Ope->currentText(), "21/01/2026");
  Autorice("GERENTEP");
  s->EjecuteSalida(true);
  std::vector<QString> cajas;
  for (const auto& c : mensajes_.Cajas()) cajas.push_back(c.texto);
  EXPECT_EQ(cajas, (std::vector<QString>{sinFecha, sinFecha}));
  const QString marcadas =
      "select count(*) from marbo..CEMADETA where num_ope = '202601207707' and usu_sal is not null";
  EXPECT_EQ(Valor(marcadas), "0");
  // Left on a listed date, the operation is verified and its whole exit goes.
  Salga(s->cboFec_Ope);
  mensajes_.Responda(plataforma::vbYes);
  s->EjecuteSalida(true);
  EXPECT_EQ(mensajes_.Cajas().size(), 3u) << UltimaCaja().toStdString();
  EXPECT_EQ(UltimaCaja(), "Desea dar salida a la operación completa");
  EXPECT_NE(Valor(marcadas), "0");

  auto* t = Abra<CETRASPA>("mnuCETRASPA");
  ASSERT_NE(t, nullptr);
  Digite(t, "202601207701");
  t->txtcod_cta->setText(QStringLiteral("771"));
  Salga(t->txtcod_cta);
  t->cmbMotivo->setCurrentIndex(1);
  QTest::keyClicks(t->cboFec_Ope->lineEdit(), "31022026");
  t->EjecuteTraspaso(true);
  EXPECT_EQ(mensajes_.Cajas().size(), 4u);
  EXPECT_EQ(UltimaCaja(), sinFecha);
  EXPECT_EQ(Valor("select count(*) from marbo..CEMADETA where num_ope = '202601207701' and cod_sub = '771'"), "0");
}

}  // namespace ordenes_demo_test_cpp
