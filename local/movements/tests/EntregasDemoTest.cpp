// Delivery of typed titles on the demo data of the embedded server: the real login, rights and
// main window, the screens opened from their menu items, the letter printed to a PDF file.
#include <gtest/gtest.h>

#include <QCheckBox>
#include <QLineEdit>
#include <QPrinter>
#include <QPushButton>
#include <QRadioButton>

#include "foundation/CEREPORT.h"
#include "foundation/ModUtil_Sesion.h"
#include "local/capture/CEBOROPE.h"
#include "local/capture/CERETITU.h"
#include "local/capture/CETITULO.h"
#include "local/movements/CEBOLPUE.h"
#include "local/movements/CENTRECE.h"
#include "local/movements/CEOPDEV.h"
#include "local/movements/CEREVERS.h"
#include "local/movements/EntidadInforme.h"
#include "platform/ui/Cuadricula.h"
#include "platform/ui/Impresora.h"
#include "platform/ui/Mensajes.h"
#include "shell/AbridoresMenu.h"
#include "shell/tests/EntornoDemo.h"
#include "testing/FallaSqlite.h"

namespace entregas_demo_test_cpp {

class EntregasDemo : public pruebas::EntornoDemo {
 protected:
  void SetUp() override {
    EntornoDemo::SetUp();
    // As the program registers them.
    AbridoresMenu::Registre("mnuCEBOLPUE", AbridoresMenu::VentanaNueva<CEBOLPUE>());
    AbridoresMenu::Registre("mnuCEREVERS", AbridoresMenu::VentanaNueva<CEREVERS>());
    AbridoresMenu::Registre("mnuCEBOROPE", AbridoresMenu::VentanaNueva<CEBOROPE>());
    AbridoresMenu::Registre("mnuCETITULO", AbridoresMenu::VentanaNueva<CETITULO>());
    QPrinter& printer = plataforma::ImpresoraPrograma().Printer();
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(Carpeta() + "/carta.pdf");
    modales_.Guione(QStringLiteral("DialogoImpresora"), [](QDialog&) { return int(QDialog::Accepted); });
  }
  void TearDown() override {
    CEREPORT::Descargue();
    EntornoDemo::TearDown();
  }
  static QString Valor(const QString& sql) { return ModUtil::DevuelvaValor(sql).trimmed(); }
  static QString Estados(const QString& num_ope) {
    return Valor("select est_ope from marbo..CEOPENDI where num_ope = '" + num_ope + "'") + "/" +
           Valor("select min(est_tit) + max(est_tit) + min(ind_imp) + max(ind_imp) from marbo..CETITULO where num_ope = '" +
                 num_ope + "'");
  }
  static void Elija(SeleccionEntregas& s, const QString& dep, const QString& suc, const QString& numero) {
    s.txtDep_Vendedor->setText(dep);
    s.txtSuc_Venta->setText(suc);
    s.opSola->setChecked(true);
    s.txtNum_Operacion->setText(numero);
  }
  QString UltimaCaja() const { return mensajes_.Cajas().empty() ? QString() : mensajes_.Cajas().back().texto; }
};

// The move's second update failing on the server (its titles): the operation's state is rolled
// back with them, no audit row, the server's box and then the failure box.
TEST_F(EntregasDemo, TrasladoConSegundaActualizacionFallidaNoDejaNada) {
  IngreseAlMenu(QStringLiteral("operador"));
  auto* mueve = AbraDelMenu<CEBOLPUE>(QStringLiteral("mnuCEBOLPUE"));
  ASSERT_NE(mueve, nullptr);
  const QString antes = Estados("202601207401");
  const QString bitacora = "select count(*) from bursatil..GEBITACO where cod_pro = 'CEBOLPUE'";
  const QString auditadas = Valor(bitacora);
  Elija(*mueve->Seleccion, "DEPAL", "DEPAL", "202601207401");
  mensajes_.Responda(plataforma::vbYes);
  const std::string carpeta = datos_->path().toStdString();
  pruebas::InstaleFallaSqlite(carpeta, "marbo", "CETITULO", "update", "NEW.num_ope = '202601207401'");
  const auto cajas = mensajes_.Cajas().size();
  mueve->CmdAceptar_Click();
  pruebas::QuiteFallaSqlite(carpeta, "marbo");
  std::vector<QString> textos;
  for (auto i = cajas; i < mensajes_.Cajas().size(); ++i) textos.push_back(mensajes_.Cajas()[i].texto);
  EXPECT_EQ(textos, (std::vector<QString>{"Está seguro que desea trasladar títulos a entregar a Quadris?",
                                          QString(kLlaveDuplicada),
                                          " La transferencia de títulos no se realizó; ningún título fue trasladado "}));
  EXPECT_EQ(Estados("202601207401"), antes);
  EXPECT_EQ(Valor(bitacora), auditadas);
}

// The road of a delivery: moved, its letter seen and printed (marked "2"), a blocked move cleared
// by printing the returns, the reversal back to "000" and printable, the deletion of a typing.
TEST_F(EntregasDemo, OperadorEntregaReversaYBorra) {
  IngreseAlMenu(QStringLiteral("operador"));
  auto* mueve = AbraDelMenu<CEBOLPUE>(QStringLiteral("mnuCEBOLPUE"));
  ASSERT_NE(mueve, nullptr);
  Elija(*mueve->Seleccion, "DEPAL", "DEPAL", "202601207401");
  mensajes_.Responda(plataforma::vbYes);
  mueve->CmdAceptar_Click();
  EXPECT_EQ(UltimaCaja(), " Transferencia de Títulos Finalizada ");
  EXPECT_EQ(Estados("202601207401"), "001/001001" "00");
  EXPECT_EQ(Valor("select count(*) from bursatil..GEBITACO where cod_pro = 'CEBOLPUE' and datos = "
                  "'pue_ven=''DEPAL'',suc_ven=''DEPAL'',num_ope=''202601207401'''"),
            "1");

  QStringList vistas;
  modales_.Guione(QStringLiteral("CEREPORT"), [&](QDialog& d) {
    auto& visor = static_cast<CEREPORT&>(d);
    for (int i = 0; i < visor.CantidadPaginas(); ++i) vistas += visor.TextoPagina(i).split("\r\n");
    return int(QDialog::Accepted);
  });
  modales_.Guione(QStringLiteral("CENTRECE"), [](QDialog& d) {
    auto& carta = static_cast<CENTRECE&>(d);
    carta.Entidad->dep_emi->setText("DEPAL");
    carta.Entidad->Sucursal->setText("DEPAL");
    carta.GenereCarta(QStringLiteral("PANTALLA"));
    carta.GenereCarta(QStringLiteral("IMPRESORA"));
    return int(QDialog::Accepted);
  });
  mueve->cmdImpresora->click();
  EXPECT_TRUE(vistas.filter("740101").size() == 1 && vistas.filter("740302").size() == 1) << vistas.join("\n").toStdString();
  EXPECT_EQ(vistas.filter("Lote: 2").size(), 1);
  EXPECT_EQ(Estados("202601207401"), "001/00100122");
  EXPECT_EQ(Estados("202601207403"), "001/00100122");

  // ALDEB/NORTE's operation still holds a returned title: printing the returns lets it move.
  mueve->LimpiePantalla();
  Elija(*mueve->Seleccion, "ALDEB", "NORTE", "202601200100");
  QStringList devueltas;
  modales_.Guione(QStringLiteral("CEOPDEV"), [&](QDialog& d) {
    auto& v = static_cast<CEOPDEV&>(d);
    devueltas << v.obs->Texto(0, 0) + " " + v.obs->Texto(0, 1);
    v.cmdimprime_Click();
    return v.result();
  });
  mensajes_.Responda(plataforma::vbYes);
  mueve->CmdAceptar_Click();
  EXPECT_EQ(devueltas, QStringList{"202601200100 FALTA DE CUPONES"});
  EXPECT_EQ(UltimaCaja(), " No se puede realizar la transferencia si existen operaciones con títulos devueltos ");
  EXPECT_EQ(Valor("select ind_dev from marbo..CEDETITU where num_ope = '202601200100'"), "N");
  mensajes_.Responda(plataforma::vbYes);
  mueve->CmdAceptar_Click();
  EXPECT_EQ(UltimaCaja(), " Transferencia de Títulos Finalizada ");
  EXPECT_EQ(Estados("202601200100"), "001/00100100");

  auto* reversa = AbraDelMenu<CEREVERS>(QStringLiteral("mnuCEREVERS"));
  ASSERT_NE(reversa, nullptr);
  Elija(*reversa->Seleccion, "DEPAL", "DEPAL", "202601207401");
  mensajes_.Responda(plataforma::vbYes);
  reversa->CmdAceptar_Click();
  EXPECT_EQ(UltimaCaja(), " Reversión  de Títulos Finalizada ");
  EXPECT_EQ(Estados("202601207401"), "000/00000000");

  // The typed-titles report from the title screen's print button: the reversed titles are back.
  auto* titulos = AbraDelMenu<CETITULO>(QStringLiteral("mnuCETITULO"));
  ASSERT_NE(titulos, nullptr);
  modales_.Guione(QStringLiteral("CERETITU"), [](QDialog& d) {
    auto& reporte = static_cast<CERETITU&>(d);
    reporte.Entidad->dep_emi->setText("DEPAL");
    reporte.Entidad->Sucursal->setText("DEPAL");
    reporte.GenereReporte(QStringLiteral("PANTALLA"));
    return int(QDialog::Accepted);
  });
  vistas.clear();
  titulos->CmdImprimir->click();
  EXPECT_EQ(vistas.filter("000000740101").size(), 1) << vistas.join("\n").toStdString();
  EXPECT_EQ(vistas.filter("000000740201").size(), 1);
  EXPECT_EQ(vistas.filter("000000740301").size(), 0);  // moved to delivery: not in the report

  auto* borra = AbraDelMenu<CEBOROPE>(QStringLiteral("mnuCEBOROPE"));
  ASSERT_NE(borra, nullptr);
  borra->Seleccion->txtDep_Vendedor->setText("DEPAL");
  borra->Seleccion->txtSuc_Venta->setText("DEPAL");
  borra->Seleccion->txtNum_Operacion->setText("202601207402");
  mensajes_.Responda(plataforma::vbYes);
  borra->CmdAceptar_Click();
  EXPECT_EQ(Valor("select count(*) from marbo..CEDETITU where num_ope = '202601207402'"), "0");
  EXPECT_EQ(Valor("select count(*) from marbo..CETITULO where num_ope = '202601207402'"), "0");
  EXPECT_EQ(Valor("select sal_pen from marbo..CEOPENDI where num_ope = '202601207402'"), "6000.00");
  EXPECT_EQ(Valor("select tit_dig from marbo..CEOPEDEN where num_ope = '202601207402'"), "0");
  // The operation of the same seller that was not chosen keeps its typing.
  EXPECT_EQ(Valor("select count(*) from marbo..CETITULO where num_ope = '202601207401'"), "2");
}

// A broker's branch whose schedule is closed moves nothing.
TEST_F(EntregasDemo, HorarioCerradoDelCorredor) {
  IngreseAlMenu(QStringLiteral("corrbore"));
  auto* mueve = AbraDelMenu<CEBOLPUE>(QStringLiteral("mnuCEBOLPUE"));
  ASSERT_NE(mueve, nullptr);
  EXPECT_EQ(mueve->Seleccion->txtDep_Vendedor->text(), "BOREA");
  mensajes_.Responda(plataforma::vbYes);
  mueve->CmdAceptar_Click();
  EXPECT_EQ(UltimaCaja(), " Este Proceso no tiene Horario válido para ejecutarse, Consultelo...");
}

}  // namespace entregas_demo_test_cpp
