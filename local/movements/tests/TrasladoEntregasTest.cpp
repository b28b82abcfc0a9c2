// The move of typed titles to delivery and its reversal on the scripted connection: the exact
// statements of the choice, the schedule, the all-or-nothing update and the audit row, and the
// exact boxes of every refusal.
#include <gtest/gtest.h>

#include <QCheckBox>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

#include "local/movements/CEBOLPUE.h"
#include "local/movements/CEOPDEV.h"
#include "local/movements/CEREVERS.h"
#include "local/movements/ConsultaEntregas.h"
#include "platform/ui/Cuadricula.h"
#include "platform/ui/Mensajes.h"
#include "shell/tests/EntornoConsola.h"

namespace traslado_entregas_test_cpp {

using Textos = std::vector<std::string>;

const char* const kBolsa = "-uOPERADOR -tKTL -eKTL -iBOLSA";
const std::string kInicio = "begin transaction";
const std::string kConfirme = "commit transaction";
const std::string kDeshaga = "if @@trancount > 0 rollback transaction";
const std::string kBitacora =
    "insert into bursatil..GEBITACO (sistema,cod_pro,fecha,hora,nemo_emp,usuario,datos) values ('";
const std::string kHora =
    "',getdate(),substring(convert(char(8),getdate(),108),1,2)+substring(convert(char(8),getdate(),108),4,2)+"
    "substring(convert(char(8),getdate(),108),7,2),'";

const std::string kDevueltosAldeb =
    "select distinct a.num_ope, e.des_dev, d.observa from marbo..CEDETITU a, marbo..CETITULO b, marbo..CEOPENDI c, "
    "marbo..CEOBSEDE d, marbo..CEMOTIDE e where a.num_ope = c.num_ope and c.pue_ven = 'ALDEB' and c.suc_ven = 'NORTE' "
    "and d.num_ope = a.num_ope and e.nem_dev = d.nem_dev and a.ind_dev = 'S' and b.num_ope = a.num_ope and "
    "b.est_tit = '000' and c.ind_fue = '3' and c.ind_mer = 'P' and b.num_ope = '202601200100'";
const std::string kSeleccionAldeb =
    "select distinct a.num_ope from marbo..CEDETITU a, marbo..CETITULO b, marbo..CEOPENDI c where a.num_ope = "
    "c.num_ope and c.pue_ven = 'ALDEB' and c.suc_ven = 'NORTE' and b.num_ope = a.num_ope and b.est_tit = '000' "
    "and c.ind_fue = '3' and c.ind_mer = 'P' and b.num_ope = '202601200100'";

class PantallaTraslado : public pruebas::EntornoConsola {
 protected:
  template <class Pantalla>
  Pantalla* Abra(const char* linea) {
    gLineaComandos = QString::fromLatin1(linea);
    auto* p = new Pantalla;
    p_.reset(p);
    return p;
  }
  void TearDown() override {
    p_.reset();
    EntornoConsola::TearDown();
  }
  // ALDEB/NORTE, primary market only, one operation.
  void ElijaAldeb(SeleccionEntregas& s) {
    s.txtDep_Vendedor->setText(QStringLiteral("ALDEB"));
    s.txtSuc_Venta->setText(QStringLiteral("NORTE"));
    s.ckMS->setChecked(false);
    s.opSola->setChecked(true);
    s.txtNum_Operacion->setText(QStringLiteral("202601200100"));
  }
  // ALDEB's move confirmed, the schedule open, no returned titles and one operation chosen.
  CEBOLPUE* AbraAldebConfirmado() {
    auto* p = Abra<CEBOLPUE>(kBolsa);
    ElijaAldeb(*p->Seleccion);
    mensajes_.Responda(plataforma::vbYes);
    EncoleValor("1");
    EncoleVacio();
    EncoleValor("202601200100");
    return p;
  }
  std::vector<QString> Cajas() const {
    std::vector<QString> t;
    for (const auto& c : mensajes_.Cajas()) t.push_back(c.titulo + "|" + c.texto);
    return t;
  }
  std::unique_ptr<QWidget> p_;
};

TEST(ConsultaEntregas, TextosDeLaEleccion) {
  CriteriosEntrega c;
  c.depositante = "ALDEB", c.sucursal = "NORTE", c.mercado = "P", c.operacion = "202601200100";
  EXPECT_EQ(ConsultaEntregas::Devueltos(c).toStdString(), kDevueltosAldeb);
  EXPECT_EQ(ConsultaEntregas::Seleccion(c, "000").toStdString(), kSeleccionAldeb);
  EXPECT_EQ(ConsultaEntregas::Traslado(c, "000", "001", false).toStdString(),
            "update marbo..CEOPENDI set est_ope = '001' where num_ope in (" + kSeleccionAldeb +
                ")\r\nupdate marbo..CETITULO set est_tit = '001' where num_ope in (" + kSeleccionAldeb + ")");
  const struct {
    bool emisor;
    const char* mercado;
    const char* operacion;
    const char* titulo;
    const char* texto;
  } casos[] = {
      {false, "P", "202601200100", "", "pue_ven='ALDEB',suc_ven='NORTE',ind_mer=P,num_ope='202601200100'"},
      {false, "", "", "000000500010", "pue_ven='ALDEB',suc_ven='NORTE',num_tit='000000500010'"},
      {true, "P", "", "", "nem_emi='FENIX',ind_mer=P"},
  };
  for (const auto& k : casos) {
    CriteriosEntrega e;
    e.porEmisor = k.emisor, e.depositante = "ALDEB", e.sucursal = "NORTE", e.emisor = "FENIX";
    e.mercado = k.mercado, e.operacion = k.operacion, e.titulo = k.titulo;
    EXPECT_EQ(ConsultaEntregas::Bitacora(e), QString::fromLatin1(k.texto));
  }
  c.porEmisor = true, c.emisor = "FENIX", c.mercado.clear(), c.operacion.clear(), c.titulo = "000000740401";
  EXPECT_EQ(ConsultaEntregas::Seleccion(c, "011").toStdString(),
            "select distinct a.num_ope from marbo..CEDETITU a, marbo..CETITULO b, marbo..CEOPENDI c where a.num_ope = "
            "c.num_ope and c.nem_emi = 'FENIX' and b.num_ope = a.num_ope and b.est_tit = '011' and c.ind_fue = '3' "
            "and b.num_tit = '000000740401'");
}

// The whole move: schedule, no returned titles, the selection, both updates in one transaction,
// the audit row after the commit, the finished box.
TEST_F(PantallaTraslado, TrasladoCompleto) {
  auto* p = AbraAldebConfirmado();
  p->CmdAceptar_Click();
  const CriteriosEntrega c = p->Seleccion->Criterios();
  EXPECT_EQ(Lotes(), (Textos{"execute marbo..sp_Horario 'KTL','KTL','CEBOLPUE'", kDevueltosAldeb, kSeleccionAldeb,
                            kInicio, ConsultaEntregas::Traslado(c, "000", "001", false).toStdString(), kConfirme,
                            kBitacora + "DORUN','CEBOLPUE" + kHora +
                                "KTL','OPERADOR','pue_ven=''ALDEB'',suc_ven=''NORTE'',ind_mer=P,"
                                "num_ope=''202601200100''')"}));
  EXPECT_EQ(Cajas(), (std::vector<QString>{"Traslado Operación|Está seguro que desea trasladar títulos a entregar a Quadris?",
                                           "Quadris Sentoria| Transferencia de Títulos Finalizada "}));
  EXPECT_EQ(mensajes_.Cajas()[0].estilo, plataforma::vbYesNo + plataforma::vbCritical + plataforma::vbDefaultButton2);
  EXPECT_EQ(p->Seleccion->txtNum_Operacion->text(), QStringLiteral("202601200100"));  // the fields stay
}

// A failed update rolls both back: no audit row and a failure box instead of the finished one.
TEST_F(PantallaTraslado, FalloDeshaceTodo) {
  auto* p = AbraAldebConfirmado();
  EncoleVacio();  // begin
  EncoleFallo();
  p->CmdAceptar_Click();
  const Textos l = Lotes();
  ASSERT_EQ(l.size(), 6u);
  EXPECT_EQ(l.back(), kDeshaga);
  EXPECT_EQ(Cajas().back(),
            "Quadris Sentoria| La transferencia de títulos no se realizó; ningún título fue trasladado ");
}

// The batch's first update done and its second failing (or any statement failing at once):
// rolled back, the server's box and the failure box, no audit row, never the finished box.
TEST_F(PantallaTraslado, CadaSentenciaFallidaDeshaceTodo) {
  CEBOLPUE* p = nullptr;
  CriteriosEntrega c;
  c.depositante = "ALDEB", c.sucursal = "NORTE", c.mercado = "P", c.operacion = "202601200100";
  PruebeCadaFalla(
      {"execute marbo..sp_Horario 'KTL','KTL','CEBOLPUE'", kDevueltosAldeb, kSeleccionAldeb},
      {kInicio, ConsultaEntregas::Traslado(c, "000", "001", false).toStdString(), kConfirme},
      [&] { p = AbraAldebConfirmado(); }, [&] { p->CmdAceptar_Click(); },
      [](const std::vector<QString>& cajas) {
        EXPECT_EQ(cajas, (std::vector<QString>{"Está seguro que desea trasladar títulos a entregar a Quadris?",
                                               kLlaveDuplicada,
                                               " La transferencia de títulos no se realizó; ningún título fue trasladado "}));
      });
}

// No row or "0" from the schedule refuses before any title is looked at; the reversal closes.
TEST_F(PantallaTraslado, HorarioRechaza) {
  for (bool conFila : {true, false}) {
    SCOPED_TRACE(conFila);
    auto* p = Abra<CEBOLPUE>(kBolsa);
    ElijaAldeb(*p->Seleccion);
    mensajes_.Responda(plataforma::vbYes);
    if (conFila) EncoleValor(" 0 ");
    else EncoleVacio();
    const auto antes = Lotes().size();
    p->CmdAceptar_Click();
    EXPECT_EQ(Lotes().size(), antes + 1);
    EXPECT_EQ(Cajas().back(), "Quadris Sentoria| Este Proceso no tiene Horario válido para ejecutarse, Consultelo...");
  }
  auto* r = Abra<CEREVERS>(kBolsa);
  r->show();
  ElijaAldeb(*r->Seleccion);
  mensajes_.Responda(plataforma::vbYes);
  EncoleValor("0");
  r->CmdAceptar_Click();
  EXPECT_FALSE(r->isVisible());
}

// Operations with returned titles stop the move and open the returned-titles screen on the
// query, which the screen also keeps in its Tag.
TEST_F(PantallaTraslado, DevueltosAbrenSuPantalla) {
  auto* p = Abra<CEBOLPUE>(kBolsa);
  ElijaAldeb(*p->Seleccion);
  mensajes_.Responda(plataforma::vbYes);
  EncoleValor("1");
  conexion_->EncoleFilas({"num_ope", "des_dev", "observa"}, {{"202601200100", "FALTA DE CUPONES", "FALTAN 3 Y 4"}});
  conexion_->EncoleFilas({"num_ope", "des_dev", "observa"}, {{"202601200100", "FALTA DE CUPONES", "FALTAN 3 Y 4"}});
  QStringList grilla;
  modales_.Guione(QStringLiteral("CEOPDEV"), [&](QDialog& d) {
    auto& v = static_cast<CEOPDEV&>(d);
    grilla << v.obs->Texto(0, 0) << v.obs->Texto(0, 1);
    v.obs->Limpie();  // nothing left to print: it may be left
    return int(QDialog::Rejected);
  });
  p->CmdAceptar_Click();
  EXPECT_EQ(p->Tag.toStdString(), kDevueltosAldeb);
  EXPECT_EQ(Lotes().back(), kDevueltosAldeb);  // loaded by the returned-titles screen; nothing moved
  EXPECT_EQ(grilla, QStringList({"202601200100", "FALTA DE CUPONES"}));
  EXPECT_EQ(Cajas().back(),
            "Quadris Sentoria| No se puede realizar la transferencia si existen operaciones con títulos devueltos ");
}

TEST_F(PantallaTraslado, ChequeosAntesDeConfirmar) {
  struct Caso {
    const char* nombre;
    std::function<void(SeleccionEntregas&)> prepare;
    const char* caja;  // empty: a beep only
  };
  const Caso casos[] = {
      {"sin sucursal", [](SeleccionEntregas& s) { s.txtDep_Vendedor->setText("ALDEB"); },
       "Quadris Sentoria|Debe de indicar el depositante y la sucursal"},
      {"emisor vacío", [](SeleccionEntregas& s) { s.ElijaEmisor(); }, "Quadris Sentoria|Debe de indicar el Emisor"},
      {"todas con número",
       [this](SeleccionEntregas& s) {
         ElijaAldeb(s);
         s.opTodas->setChecked(true);
       },
       "Quadris Sentoria|No debería marcar Todas las Operaciones y digitar un número de operación"},
      {"sola sin número",
       [this](SeleccionEntregas& s) {
         ElijaAldeb(s);
         s.txtNum_Operacion->clear();
       },
       "Quadris Sentoria| Indique la operación deseada "},
  };
  for (const auto& c : casos) {
    SCOPED_TRACE(c.nombre);
    auto* p = Abra<CEBOLPUE>(kBolsa);
    c.prepare(*p->Seleccion);
    const auto cajas = mensajes_.Cajas().size();
    p->CmdAceptar_Click();
    ASSERT_EQ(mensajes_.Cajas().size(), cajas + 1);
    EXPECT_EQ(Cajas().back(), QString::fromUtf8(c.caja));
    EXPECT_TRUE(Lotes().empty());
  }
}

// The state a move gives: the issuer path for an issuer company or the exchange choosing issuer.
TEST_F(PantallaTraslado, EstadoNuevoPorTipoDeEmpresa) {
  const struct {
    const char* linea;
    bool emisor;
    const char* estado;
  } casos[] = {{"-uEMISOR -tFENIX -eFENIX -iEMISO", true, "'011'"},
               {kBolsa, true, "'011'"},
               {kBolsa, false, "'001'"},
               {"-uCORREDOR -tALDEB -eNORTE -iPUEST", false, "'001'"}};
  for (const auto& c : casos) {
    SCOPED_TRACE(c.linea);
    auto* p = Abra<CEBOLPUE>(c.linea);
    SeleccionEntregas& s = *p->Seleccion;
    if (c.emisor && s.TipoEmpresa() == "BOLSA") s.ElijaEmisor(), s.txtNm_Emisor->setText("FENIX");
    if (!c.emisor && s.TipoEmpresa() == "BOLSA") ElijaAldeb(s);
    mensajes_.Responda(plataforma::vbYes);
    EncoleValor("1");
    EncoleVacio();
    EncoleValor("202601207404");
    p->CmdAceptar_Click();
    const std::string actualiza = Lotes()[Lotes().size() - 3];
    EXPECT_EQ(actualiza.rfind("update marbo..CEOPENDI set est_ope = " + std::string(c.estado), 0), 0u) << actualiza;
  }
}

TEST_F(PantallaTraslado, AjusteYLimpiezaPorTipoDeEmpresa) {
  auto* e = Abra<CEBOLPUE>("-uEMISOR -tFENIX -eFENIX -iEMISO");
  SeleccionEntregas& s = *e->Seleccion;
  EXPECT_TRUE(s.opEmi->isChecked());
  EXPECT_FALSE(s.opEmi->isEnabled() || s.opDep->isEnabled() || s.txtNm_Emisor->isEnabled());
  EXPECT_EQ(s.txtNm_Emisor->text(), "FENIX");
  EXPECT_TRUE(s.ckMP->isChecked() && !s.ckMS->isChecked() && !s.ckMP->isEnabled());
  auto* c = Abra<CEBOLPUE>("-uCORREDOR -tALDEB -eNORTE -iPUEST");
  SeleccionEntregas& k = *c->Seleccion;
  EXPECT_EQ(k.txtDep_Vendedor->text() + k.txtSuc_Venta->text(), "ALDEBNORTE");
  EXPECT_FALSE(k.txtDep_Vendedor->isEnabled() || k.opDep->isEnabled() || k.opEmi->isEnabled());
  EXPECT_TRUE(k.ckMP->isChecked() && k.ckMS->isChecked() && k.opTodas->isChecked());
  auto* b = Abra<CEBOLPUE>(kBolsa);
  SeleccionEntregas& x = *b->Seleccion;
  x.ElijaEmisor();
  x.txtNum_Operacion->setText("000000000001");
  b->LimpiePantalla();
  EXPECT_TRUE(x.opDep->isChecked() && x.txtDep_Vendedor->isEnabled() && !x.txtNm_Emisor->isEnabled());
  EXPECT_TRUE(x.ckMP->isChecked() && x.ckMS->isChecked() && x.opTodas->isChecked());
  EXPECT_EQ(x.txtNum_Operacion->text(), "");
}

// The reversal of an issuer company: its "011" titles back to "000" and printable again, the
// audit under MARBO, the finished box without a beep, then the screen reset.
TEST_F(PantallaTraslado, ReversionDeEmisor) {
  auto* p = Abra<CEREVERS>("-uEMISOR -tFENIX -eFENIX -iEMISO");
  SeleccionEntregas& s = *p->Seleccion;
  s.opSola->setChecked(true);
  s.txtNum_Operacion->setText("202601207404");
  mensajes_.Responda(plataforma::vbYes);
  EncoleValor("1");
  EncoleValor("202601207404");
  const int beeps = mensajes_.Beeps();
  p->CmdAceptar_Click();
  CriteriosEntrega c;
  c.porEmisor = true, c.emisor = "FENIX", c.mercado = "P", c.operacion = "202601207404";
  const std::string seleccion = ConsultaEntregas::Seleccion(c, "011").toStdString();
  EXPECT_EQ(Lotes(), (Textos{"execute marbo..sp_Horario 'FENIX','FENIX','CEREVERS'", seleccion, kInicio,
                            "update marbo..CEOPENDI set est_ope = '000' where num_ope in (" + seleccion +
                                ")\r\nupdate marbo..CETITULO set est_tit = '000', ind_imp = '0' where num_ope in (" +
                                seleccion + ")",
                            kConfirme,
                            kBitacora + "MARBO','CEREVERS" + kHora +
                                "FENIX','EMISOR','nem_emi=''FENIX'',ind_mer=P,num_ope=''202601207404''')"}));
  EXPECT_EQ(Cajas(), (std::vector<QString>{"Reversar Títulos|Esta seguro que desea REVERSAR TITULOS A ENTREGAR A QUADRIS?",
                                           "Quadris Sentoria| Reversión  de Títulos Finalizada "}));
  EXPECT_EQ(mensajes_.Beeps(), beeps);
  EXPECT_EQ(s.txtNum_Operacion->text(), "");
  EXPECT_TRUE(p->CmdAceptar->isEnabled());
}

TEST_F(PantallaTraslado, ReversionSinTitulosNiConfirmacion) {
  auto* p = Abra<CEREVERS>(kBolsa);
  ElijaAldeb(*p->Seleccion);
  mensajes_.Responda(plataforma::vbNo);
  const int beeps = mensajes_.Beeps();
  p->CmdAceptar_Click();
  EXPECT_TRUE(Lotes().empty());
  EXPECT_EQ(mensajes_.Beeps(), beeps + 1);
  mensajes_.Responda(plataforma::vbYes);
  EncoleValor("1");
  EncoleVacio();
  p->CmdAceptar_Click();
  EXPECT_EQ(Lotes().size(), 2u);
  EXPECT_EQ(Cajas().back(), "Quadris Sentoria| No hay Títulos o Cupones Digitados con estas características ");
}

}  // namespace traslado_entregas_test_cpp
