// Direct transfers on the demo data of the embedded server, the screens opened from the menu:
// ALDEB's broker presents, BOREA's accepts into an account of its own or returns, by operation
// and by ISIN; each presentation and acceptance authorised by a second user of the company.
#include <gtest/gtest.h>

#include <QComboBox>
#include <QLineEdit>

#include "foundation/ModUtil_Sesion.h"
#include "local/movements/CEDEVTRA.h"
#include "local/movements/CETRADEP.h"
#include "local/movements/CETRAISI.h"
#include "picklists/CICDCUENTA.h"
#include "platform/ui/Cuadricula.h"
#include "platform/ui/Mensajes.h"
#include "shell/AbridoresMenu.h"
#include "shell/GeUsuMan.h"
#include "shell/tests/EntornoDemo.h"

namespace traspaso_directo_demo_test_cpp {

class TraspasoDirectoDemo : public pruebas::EntornoDemo {
 protected:
  void SetUp() override {
    EntornoDemo::SetUp();
    // As the program registers them.
    AbridoresMenu::Registre("mnuCETRADEP", AbridoresMenu::VentanaUnica([] { return static_cast<QWidget*>(CETRADEP::Abra()); }));
    AbridoresMenu::Registre("mnuCETRAISI", AbridoresMenu::VentanaUnica([] { return static_cast<QWidget*>(CETRAISI::Abra()); }));
  }
  static QString Valor(const QString& sql) { return ModUtil::DevuelvaValor(sql).trimmed(); }
  void Autorice(const char* usuario) {
    modales_.Guione("GeUsuMan", [usuario](QDialog& d) {
      auto& g = static_cast<GeUsuMan&>(d);
      g.txtusuario->setText(QString::fromLatin1(usuario));
      g.txtpassword->setText(QStringLiteral("clave1"));
      g.ProceseBoton(QStringLiteral("aceptar"));
      return g.result();
    });
  }
  void Observe(const QString& texto) {
    modales_.Guione("CEDEVTRA", [texto](QDialog& d) {
      auto& o = static_cast<CEDEVTRA&>(d);
      o.txtobserva->setText(texto);
      o.CmdAceptar_Click();
      return o.result();
    });
  }
  template <class Pantalla>
  Pantalla* Abra(const char* usuario, const char* item, int estado) {
    IngreseAlMenu(QString::fromLatin1(usuario));
    auto* p = AbraDelMenu<Pantalla>(QString::fromLatin1(item));
    if (!p) return nullptr;
    p->cbocod_est->setCurrentIndex(estado);
    p->CambieEstado();
    return p;
  }
  CETRADEP* Operacion(const char* usuario, int estado, const char* numero) {
    auto* p = Abra<CETRADEP>(usuario, "mnuCETRADEP", estado);
    if (!p) return nullptr;
    p->txtope_at->setText(QString::fromLatin1(numero));
    p->SalgaNumero();
    p->VerifiqueOperacion();
    return p;
  }
  std::vector<QString> Textos() const { return mensajes_.Textos(); }
  // The boxes shown since the last call.
  std::vector<QString> Nuevos() {
    const std::vector<QString> t = mensajes_.Textos();
    std::vector<QString> r(t.begin() + std::min(vistos_, t.size()), t.end());
    vistos_ = t.size();
    return r;
  }
  std::size_t vistos_ = 0;
};

// Part of an ALDEB operation presented to BOREA with motive and observation, accepted by BOREA
// with one title in an account it picks by double-click; "310" then shows the new operation.
TEST_F(TraspasoDirectoDemo, PresentaAceptaYMuestraLaNueva) {
  auto* p = Operacion("corredor", 0, "7801");
  ASSERT_NE(p, nullptr);
  EXPECT_EQ(Nuevos(), std::vector<QString>{"No existe Número de Operación : 000000007801"});
  p = Operacion("corredor", 0, "202601207801");
  ASSERT_EQ(p->TITCUPGRID->CantidadFilas(), 3);
  EXPECT_EQ(p->pandepositante->text(), "ALDEB");
  p->TITCUPGRID->FijeTexto(0, CETRADEP::kMarca, "1");
  p->TITCUPGRID->FijeTexto(1, CETRADEP::kMarca, "1");
  p->txtdep_com->setText("BOREA");
  p->txtsuc_com->setText("BOREA");
  p->cmbMotivo->setCurrentIndex(p->cmbMotivo->findText("02", Qt::MatchStartsWith));
  Observe(QStringLiteral("CESION A BOREALIS"));
  Autorice("GERENTEP");
  p->CmdAceptar_Click();
  EXPECT_EQ(Nuevos(), std::vector<QString>{});
  EXPECT_EQ(Valor("select cod_est + observa + convert(varchar, id_mot) from marbo..CETRADIR where num_ope = '202601207801'"),
            "300CESION A BOREALIS2");
  EXPECT_EQ(Valor("select count(*) from bursatil..GEBITACO where cod_pro = 'CETRADEP' and usuario = 'CORREDOR' and "
                  "datos like '%autoriza=''GERENTEP'''"),
            "1");

  p = Operacion("corrbore", 1, "202601207801");
  ASSERT_EQ(p->TITCUPGRID->CantidadFilas(), 2);
  EXPECT_EQ(p->txtdep_com->text(), "BOREA");
  EXPECT_EQ(p->TITCUPGRID->Texto(0, CETRADEP::kCuenta), "000000");
  modales_.Guione("CICDCUENTA", [](QDialog& d) {
    static_cast<CICDCUENTA&>(d).pCuenta.FijeTexto("000781");
    return 1;
  });
  p->TITCUPGRID->FijeFilaActual(0, CETRADEP::kCuenta);
  p->TITCUPGRID_DobleClic();
  EXPECT_EQ(p->TITCUPGRID->Texto(0, CETRADEP::kCuenta), "000781");
  EXPECT_EQ(Valor("select min(cod_sub) + max(cod_sub) from marbo..CEDETTRA where num_ope = '202601207801'"), "781781");
  Autorice("GERENBOR");
  mensajes_.Responda(plataforma::vbYes);
  mensajes_.Responda(plataforma::vbYes);
  p->CmdAceptar_Click();
  EXPECT_EQ(Nuevos(), (std::vector<QString>{"Desea hacer el traspaso Directo a la Cuenta Principal",
                                            "Desea hacer el traspaso Directo con cambio de Títular"}));
  const QString nueva = Valor("select nue_ope from marbo..CETRADIR where num_ope = '202601207801' and cod_est = '310'");
  ASSERT_FALSE(nueva.isEmpty());
  EXPECT_EQ(Valor("select e.nem_dep + min(d.cod_cta + d.cod_sub) + max(d.cod_cta + d.cod_sub) + convert(varchar, "
                  "count(*)) from marbo..CEMAENCA e, marbo..CEMADETA d where e.num_ope = d.num_ope and e.num_ope = '" +
                  nueva + "' group by e.nem_dep"),
            "BOREA0007810007812");

  p = Operacion("corrbore", 2, "202601207801");
  EXPECT_EQ(p->txtnue_ope->text(), nueva);
  EXPECT_EQ(p->TITCUPGRID->CantidadFilas(), 2);
  EXPECT_EQ(p->pandepositante->text(), "BOREA");
}

// A second presentation, of a whole operation, is returned by BOREA with an observation: the
// return and its delete in one transaction go through, the receiver deleting nothing: the
// presentation stays with his observation for ALDEB to delete, and ALDEB keeps its titles.
TEST_F(TraspasoDirectoDemo, PresentaTodoYDevuelveConObservacion) {
  auto* p = Operacion("corredor", 0, "202601207803");
  ASSERT_NE(p, nullptr);
  ASSERT_EQ(p->TITCUPGRID->CantidadFilas(), 1);
  p->txtdep_com->setText("BOREA");
  p->txtsuc_com->setText("BOREA");
  p->cmbMotivo->setCurrentIndex(p->cmbMotivo->findText("03", Qt::MatchStartsWith));
  Observe(QStringLiteral("SUCESION"));
  Autorice("GERENTEP");
  p->cmdtodo_Click();
  EXPECT_EQ(Nuevos(), std::vector<QString>{});
  EXPECT_EQ(Valor("select cod_est + convert(varchar, id_mot) from marbo..CETRADIR where num_ope = '202601207803'"),
            "3003");

  p = Operacion("corrbore", 1, "202601207803");
  ASSERT_EQ(p->TITCUPGRID->CantidadFilas(), 1);
  mensajes_.Responda(plataforma::vbYes);
  Observe(QStringLiteral("NO LA RECONOCEMOS"));
  p->cmddevuelve_Click();
  EXPECT_EQ(Nuevos(), std::vector<QString>{"¿Está seguro que desea devolver traspaso directo?"});
  EXPECT_EQ(Valor("select cod_est + obs_dev from marbo..CETRADIR where num_ope = '202601207803'"),
            "300NO LA RECONOCEMOS");
  EXPECT_EQ(Valor("select e.nem_dep from marbo..CEMAENCA e, marbo..CEMADETA d where e.num_ope = d.num_ope and "
                  "d.num_tit = '000000780301'"),
            "ALDEB");
  EXPECT_TRUE(p->txtope_at->text().isEmpty());
}

// An ISIN held over two operations: the seller types part of each (of the first what its account
// does not have in repo in account); the buyer accepts both.
TEST_F(TraspasoDirectoDemo, PorIsinSobreDosOperaciones) {
  auto* p = Abra<CETRAISI>("corredor", "mnuCETRAISI", 0);
  ASSERT_NE(p, nullptr);
  EXPECT_EQ(p->txtnem_dep->text(), "ALDEB");
  p->txtcod_emi->setText("KTMHAC078107");
  p->BusqueEmision();
  EXPECT_EQ(p->txtserie->text().trimmed(), "T780781");
  p->txtdep_com->setText("BOREA");
  p->txtsuc_com->setText("BOREA");
  p->CargueTraspasos();
  ASSERT_EQ(p->TITCUPGRID->CantidadFilas(), 2);
  auto& modelo = p->TITCUPGRID->Modelo();
  modelo.setData(modelo.index(1, CETRAISI::kMonto), "300000.00", Qt::EditRole);
  EXPECT_EQ(p->TITCUPGRID->Texto(1, CETRAISI::kMonto), "250000.00");
  modelo.setData(modelo.index(1, CETRAISI::kMonto), "200000.00", Qt::EditRole);
  EXPECT_EQ(p->TITCUPGRID->Texto(1, CETRAISI::kMarca), "1");
  modelo.setData(modelo.index(0, CETRAISI::kMonto), "60000.00", Qt::EditRole);
  EXPECT_EQ(p->TITCUPGRID->Texto(0, CETRAISI::kMarca), "1");
  p->cmbMotivo->setCurrentIndex(p->cmbMotivo->findText("01", Qt::MatchStartsWith));
  Observe(QStringLiteral("POR ISIN"));
  Autorice("GERENTEP");
  p->CmdAceptar_Click();
  EXPECT_EQ(Textos(), std::vector<QString>{"El monto a traspasar no puede ser mayor al disponible"});
  EXPECT_EQ(Valor("select count(*) from marbo..CETRADIR where num_isi = 'KTMHAC078107' and cod_est = '300'"), "2");

  p = Abra<CETRAISI>("corrbore", "mnuCETRAISI", 1);
  p->txtcod_emi->setText("KTMHAC078107");
  p->CargueTraspasos();
  ASSERT_EQ(p->TITCUPGRID->CantidadFilas(), 2);
  EXPECT_EQ(p->txtdep_com->text(), "BOREA");
  Autorice("GERENBOR");
  mensajes_.Responda(plataforma::vbYes);
  mensajes_.Responda(plataforma::vbYes);
  p->CmdAceptar_Click();
  EXPECT_EQ(Valor("select count(*) from marbo..CETRADIR where num_isi = 'KTMHAC078107' and cod_est = '310'"), "2");
  EXPECT_EQ(Valor("select val_fa from marbo..CEMADETA where num_ope = '202601207806'"), "50000.00");
  EXPECT_EQ(Valor("select count(*) from marbo..CEMADETA d, marbo..CEMAENCA e where e.num_ope = d.num_ope and "
                  "e.nem_dep = 'BOREA' and e.pue_com = 'ALDEB' and e.num_isi = 'KTMHAC078107'"),
            "2");
}

}  // namespace traspaso_directo_demo_test_cpp
