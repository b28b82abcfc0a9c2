// Title typing on the demo data of the embedded server: the real login, rights and main window;
// the screen opened from its menu item.
#include <gtest/gtest.h>

#include <QApplication>
#include <QFocusEvent>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

#include "foundation/ModUtil_Sesion.h"
#include "local/capture/CETITULO.h"
#include "platform/ui/Cuadricula.h"
#include "shell/AbridoresMenu.h"
#include "shell/tests/EntornoDemo.h"
#include "testing/FallaSqlite.h"

namespace cetitulo_demo_test_cpp {

class TitulosDemo : public pruebas::EntornoDemo {
 protected:
  void SetUp() override {
    EntornoDemo::SetUp();
    // As the program registers it.
    AbridoresMenu::Registre("mnuCETITULO", AbridoresMenu::VentanaNueva<CETITULO>());
  }
  CETITULO* IngreseYAbra(const QString& usuario) {
    IngreseAlMenu(usuario);
    return AbraDelMenu<CETITULO>(QStringLiteral("mnuCETITULO"));
  }
  static void Salga(QWidget* caja) {
    QFocusEvent sale(QEvent::FocusOut, Qt::TabFocusReason);
    QApplication::sendEvent(caja, &sale);
  }
  static void Cargue(CETITULO* p, const char* numero) {
    p->NUM_MOV->setText(numero);
    Salga(p->NUM_MOV);
  }
  // The exchange's operator chooses the seller first.
  static void EscojaVendedor(CETITULO* p, const char* vendedor) {
    p->PUESTO->click();
    p->VENDEDOR->setText(vendedor);
    Salga(p->VENDEDOR);
    Salga(p->SUCURSAL);
  }
  // The exchange's operator with the seller's operation loaded; null when the screen did not open.
  CETITULO* CargueComoOperador(const char* vendedor, const char* numero) {
    CETITULO* p = IngreseYAbra(QStringLiteral("operador"));
    if (p) EscojaVendedor(p, vendedor), Cargue(p, numero);
    return p;
  }
  static void TipeeTitulo(CETITULO* p, int fila, const char* numero, const char* cupon) {
    p->PRINCIPAL->FijeFilaActual(fila, 0);
    p->PRINCIPAL->FijeTexto(fila, CETITULO::kNumTit, numero);
    p->CUPON->Limpie();
    p->CUPON->AgregueFila({cupon, "4250.00", "14/03/2027", "S"});
    p->CUPON->FijeFilaActual(0, 0);
  }
  static QString Valor(const QString& sql) { return ModUtil::DevuelvaValor(sql).trimmed(); }
  std::vector<QString> Cajas() const {
    std::vector<QString> t;
    for (const auto& c : mensajes_.Cajas()) t.push_back(c.texto);
    return t;
  }
};

// The coupons' call failing on the server after the title call stored its rows: nothing of the
// title stays (no title, coupon or detail row, the count as before), only the server's box.
TEST_F(TitulosDemo, CuponesFallidosNoDejanNadaDelTitulo) {
  CETITULO* p = CargueComoOperador("BOREA", "202601207230");
  ASSERT_NE(p, nullptr);
  ASSERT_EQ(p->PRINCIPAL->CantidadFilas(), 1);
  const QString digitados = Valor("select tit_dig from marbo..CEOPEDEN where num_ope = '202601207230'");
  const QString detalle = Valor("select count(*) from marbo..CEDETITU where num_ope = '202601207230'");
  TipeeTitulo(p, 0, "723001", "1");
  const std::string carpeta = datos_->path().toStdString();
  pruebas::InstaleFallaSqlite(carpeta, "marbo", "CETITULO", "insert", "NEW.num_cup <> '000000000000'");
  const auto cajas = mensajes_.Cajas().size();
  p->CmdAceptar_Click();
  pruebas::QuiteFallaSqlite(carpeta, "marbo");
  const std::vector<QString> todas = Cajas();
  EXPECT_EQ(std::vector<QString>(todas.begin() + static_cast<long>(cajas), todas.end()),
            std::vector<QString>{kLlaveDuplicada});
  EXPECT_EQ(Valor("select count(*) from marbo..CETITULO where num_ope = '202601207230'"), "0");
  EXPECT_EQ(Valor("select count(*) from marbo..CEDETITU where num_ope = '202601207230'"), detalle);
  EXPECT_EQ(Valor("select tit_dig from marbo..CEOPEDEN where num_ope = '202601207230'"), digitados);
  EXPECT_EQ(p->NUM_MOV->text(), "202601207230");  // the screen stays loaded for another try
}

// The last title of a BOREA operation with its coupon: stored, counted, the balance at 0 and the
// screen ready for the next operation.
TEST_F(TitulosDemo, OperadorTipeaElUltimoTituloConSuCupon) {
  CETITULO* p = IngreseYAbra(QStringLiteral("operador"));
  ASSERT_NE(p, nullptr);
  EXPECT_FALSE(p->NUM_MOV->isEnabled());
  EscojaVendedor(p, "BOREA");
  EXPECT_TRUE(p->NUM_MOV->isEnabled());
  Cargue(p, "202601207230");
  ASSERT_EQ(p->PRINCIPAL->CantidadFilas(), 1);
  EXPECT_TRUE(p->CUPON->isEnabled());
  EXPECT_TRUE(p->BORRA_TODO->isEnabled());
  TipeeTitulo(p, 0, "723001", "1");
  p->CmdAceptar_Click();
  EXPECT_EQ(Cajas(), std::vector<QString>{});
  const QString de = QStringLiteral(" from marbo..CETITULO where num_ope = '202601207230'");
  EXPECT_EQ(Valor("select count(*)" + de + " and num_tit = '000000723001' and num_cup = '000000000000'"), "1");
  EXPECT_EQ(Valor("select convert(char(8),fec_ven,112)" + de + " and num_cup = '000000000001'"), "20270314");
  EXPECT_EQ(Valor("select count(*) from marbo..CEDETITU where num_ope = '202601207230'"), "1");
  EXPECT_EQ(Valor("select tit_dig from marbo..CEOPEDEN where num_ope = '202601207230'"), "1");
  EXPECT_EQ(Valor("select sal_pen from marbo..CEOPENDI where num_ope = '202601207230'"), "0.00");
  EXPECT_EQ(p->NUM_MOV->text(), "");
  EXPECT_EQ(p->PRINCIPAL->CantidadFilas(), 0);
}

// A broker loads only its own operations; a saved coupon deleted leaves its audit row, and the
// whole title deleted gives the balance back.
TEST_F(TitulosDemo, CorredorTipeaBorraCuponYTitulo) {
  CETITULO* p = IngreseYAbra(QStringLiteral("corredor"));
  ASSERT_NE(p, nullptr);
  EXPECT_EQ(p->VENDEDOR->text(), "ALDEB");
  Cargue(p, "202601207230");
  EXPECT_EQ(Cajas(), std::vector<QString>{" Operación No pertenece a su Depositante ó Sucursal"});
  EXPECT_EQ(p->NUM_MOV->text(), "");
  Cargue(p, "202601207260");
  ASSERT_EQ(p->PRINCIPAL->CantidadFilas(), 2);
  TipeeTitulo(p, 0, "726001", "1");
  p->CmdAceptar_Click();
  EXPECT_EQ(Cajas().back(), " Operación queda con saldo pendiente de: 50,000.00");
  EXPECT_EQ(Valor("select tit_dig from marbo..CEOPEDEN where num_ope = '202601207260'"), "1");

  p->PRINCIPAL->FijeFilaActual(0, 0);
  p->CUPON->Limpie();
  p->CUPON->AgregueFila({"000000000001", "4250.00", "14/03/2027", "S"});
  p->CUPON->FijeFilaActual(0, 0);
  p->BORRA_LINEA_Click();
  EXPECT_EQ(Valor("select count(*) from marbo..CETITULO where num_ope = '202601207260' and num_cup = "
                  "'000000000001'"),
            "0");
  EXPECT_EQ(Valor("select count(*) from bursatil..GEBITACO where sistema = 'DORUN' and cod_pro = 'CETITULO' and "
                  "datos = 'BORRAR num_ope=''202601207260'',num_tit=''000000726001'',con_ope=''001''"
                  "num_cup=''000000000001''conse=''001'' elimina un cupón '"),
            "1");
  ASSERT_EQ(p->CUPON->CantidadFilas(), 1);
  EXPECT_EQ(p->CUPON->Texto(0, CETITULO::kExiste), "S");

  p->PRINCIPAL->FijeFilaActual(0, 0);
  p->BORRA_TODO_Click();
  EXPECT_EQ(Cajas().back(), " Operación queda con saldo pendiente de: 100,000.00");
  EXPECT_EQ(Valor("select tit_dig from marbo..CEOPEDEN where num_ope = '202601207260'"), "0");
  EXPECT_EQ(Valor("select count(*) from marbo..CETITULO where num_ope = '202601207260'"), "0");
  // Loaded again: both rows to type.
  ASSERT_EQ(p->PRINCIPAL->CantidadFilas(), 2);
  EXPECT_EQ(p->PRINCIPAL->Texto(0, CETITULO::kNumTit), "");
}

// A coupon line saved and deleted: the count follows the rows really deleted.
TEST_F(TitulosDemo, LineaDeCuponGrabadaYBorrada) {
  CETITULO* p = IngreseYAbra(QStringLiteral("operador"));
  ASSERT_NE(p, nullptr);
  EscojaVendedor(p, "BOREA");
  Cargue(p, "202601200600");
  ASSERT_EQ(p->PRINCIPAL->CantidadFilas(), 1);
  p->PRINCIPAL->FijeFilaActual(0, 0);
  p->PRINCIPAL->FijeTexto(0, CETITULO::kNumTit, "600001");
  for (auto [c, v] : {std::pair{0, "5"}, {2, "26/01/2027"}, {3, "S"}}) p->CUPON->FijeTexto(0, c, v);
  p->CUPON->FijeFilaActual(0, 0);
  p->CmdAceptar_Click();
  EXPECT_EQ(Cajas().back(), " Operación queda con saldo pendiente de: 200,000.00");
  EXPECT_EQ(Valor("select tit_dig from marbo..CEOPEDEN where num_ope = '202601200600'"), "1");
  Cargue(p, "202601200600");
  ASSERT_EQ(p->PRINCIPAL->CantidadFilas(), 1);
  EXPECT_EQ(p->PRINCIPAL->Texto(0, CETITULO::kNumTit), "600001");
  EXPECT_EQ(p->CUPON->Texto(0, CETITULO::kNumCup), "5");
  p->BORRA_LINEA_Click();
  EXPECT_EQ(Valor("select tit_dig from marbo..CEOPEDEN where num_ope = '202601200600'"), "0");
  EXPECT_EQ(Valor("select count(*) from marbo..CETITULO where num_ope = '202601200600'"), "0");
  EXPECT_EQ(Cajas().back(), " Operación queda con saldo pendiente de: 300,000.00");
  // Deleting again finds nothing and leaves the count alone.
  p->CUPON->FijeTexto(0, CETITULO::kNumCup, "5");
  p->PRINCIPAL->FijeTexto(0, CETITULO::kNumTit, "600001");
  p->PRINCIPAL->FijeTexto(0, CETITULO::kConse, "1");
  p->BORRA_LINEA_Click();
  EXPECT_EQ(Valor("select tit_dig from marbo..CEOPEDEN where num_ope = '202601200600'"), "0");
}

// The issuer loads its primary-market operation; the exchange working by issuer is refused a
// secondary-market one.
TEST_F(TitulosDemo, EmisorYMercadoSecundario) {
  CETITULO* p = IngreseYAbra(QStringLiteral("emisor"));
  ASSERT_NE(p, nullptr);
  EXPECT_EQ(p->NEM_EMI->text(), "FENIX");
  Cargue(p, "202601207210");
  EXPECT_EQ(Cajas(), std::vector<QString>{});
  EXPECT_EQ(p->PRINCIPAL->CantidadFilas(), 2);
  EXPECT_FALSE(p->BORRA_TODO->isEnabled());  // its titles are generated
  Cargue(p, "202601207220");
  EXPECT_EQ(Cajas(), std::vector<QString>{" Operación Pertenece a Mercado Secundario !"});
}

// The premium instrument takes its percentage from the operation.
TEST_F(TitulosDemo, PremioDesdeLaOperacion) {
  CETITULO* p = IngreseYAbra(QStringLiteral("operador"));
  ASSERT_NE(p, nullptr);
  EscojaVendedor(p, "BOREA");
  Cargue(p, "202601207240");
  EXPECT_EQ(p->Porcentaje->text(), "2.500");
  EXPECT_EQ(p->ind_pre, "S");
}

}  // namespace cetitulo_demo_test_cpp
