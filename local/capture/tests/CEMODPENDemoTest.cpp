// Pending operations on the demo data of the embedded server: the real login, rights and main
// window; the screen opened from its menu item.
#include <gtest/gtest.h>

#include <QApplication>
#include <QFocusEvent>
#include <QLabel>
#include <QComboBox>
#include <QLineEdit>
#include <QRadioButton>

#include "foundation/Funciones_Varias.h"
#include "foundation/ModUtil_Sesion.h"
#include "foundation/ModUtil_Transacciones.h"
#include "local/capture/CEDENOMI.h"
#include "local/capture/CEMODPEN.h"
#include "platform/ui/CajaMascara.h"
#include "platform/ui/Cuadricula.h"
#include "platform/ui/Mensajes.h"
#include "shell/AbridoresMenu.h"
#include "shell/tests/EntornoDemo.h"

namespace cemodpen_demo_test_cpp {

class PendientesDemo : public pruebas::EntornoDemo {
 protected:
  void SetUp() override {
    EntornoDemo::SetUp();
    // As the program registers it.
    AbridoresMenu::Registre("mnuCEMODPEN",
                            AbridoresMenu::VentanaNueva([] { return static_cast<QWidget*>(CEMODPEN::Abra()); }));
  }
  CEMODPEN* IngreseYAbra(const QString& usuario) {
    IngreseAlMenu(usuario);
    return AbraDelMenu<CEMODPEN>(QStringLiteral("mnuCEMODPEN"));
  }
  static void Salga(QWidget* caja) {
    QFocusEvent sale(QEvent::FocusOut, Qt::TabFocusReason);
    QApplication::sendEvent(caja, &sale);
  }
  static QString Valor(const QString& sql) { return ModUtil::DevuelvaValor(sql).trimmed(); }
  // A new operation of BCNAL's `instrumento` for `monto`, ALDEB buying and selling: its number.
  static QString NuevaOperacion(CEMODPEN* p, const char* instrumento, const char* monto) {
    p->opOtra->click();
    p->txtNm_Emisor->setText("BCNAL");
    p->txtNm_Instru->setText(QString::fromLatin1(instrumento));
    Salga(p->txtNm_Instru);
    p->txtVal_Facial->setText(QString::fromLatin1(monto));
    Salga(p->txtVal_Facial);
    for (auto* c : {p->txtDep_Compra, p->txtSuc_Compra, p->txtDep_Vendedor, p->txtSuc_Venta}) c->setText("ALDEB");
    return p->txtNum_Operacion->text();
  }
  std::vector<QString> Cajas() const {
    std::vector<QString> t;
    for (const auto& c : mensajes_.Cajas()) t.push_back(c.texto);
    return t;
  }
};

// A share operation of source "Otra": its price (the quantity) changed; the dialog shows the
// stored lines and accepting stores them again.
TEST_F(PendientesDemo, OperadorCambiaUnaOperacionYSusLineas) {
  CEMODPEN* p = IngreseYAbra(QStringLiteral("operador"));
  ASSERT_NE(p, nullptr);
  p->txtNum_Operacion->setText("202601206500");
  Salga(p->txtNum_Operacion);
  EXPECT_EQ(p->Modo(), 2);
  EXPECT_EQ(p->Label11->text(), "Cantidad Acc.:");
  EXPECT_EQ(p->txtVal_Facial->text(), "1,000.00");
  p->txtPrecio->setText("1500");
  std::vector<QString> lineas;
  modales_.Guione("CEDENOMI", [&lineas](QDialog& d) {
    auto& n = dynamic_cast<CEDENOMI&>(d);
    for (int f = 0; f < n.bene->CantidadFilas(); ++f)
      lineas.push_back(n.bene->Texto(f, 0) + "x" + n.bene->Texto(f, 1) + " " + n.bene->Texto(f, 2) + " " +
                       n.bene->Texto(f, 4));
    n.Cmdacepta_Click();
    return n.result();
  });
  p->CmdAceptar_Click();
  EXPECT_EQ(Cajas(), std::vector<QString>{});
  EXPECT_EQ(lineas, (std::vector<QString>{"0003x200.00 CUSLI 000112", "0001x400.00 CUSLI 000112"}));
  EXPECT_EQ(Valor("select precio from marbo..CEOPENDI where num_ope = '202601206500'"), "1500.00");
  EXPECT_EQ(Valor("select count(*) from marbo..CEOPEDEN where num_ope = '202601206500'"), "2");
  EXPECT_EQ(p->Modo(), 0);
}

// "Otra" draws the next number; the new operation is split into two lines.
TEST_F(PendientesDemo, NuevaOperacionConDosLineas) {
  CEMODPEN* p = IngreseYAbra(QStringLiteral("operador"));
  ASSERT_NE(p, nullptr);
  p->opOtra->click();
  const QString numero = p->txtNum_Operacion->text();
  EXPECT_EQ(numero, "202601210100");
  p->txtNm_Emisor->setText("BCNAL");
  p->txtNm_Instru->setText("CDP");
  Salga(p->txtNm_Instru);
  p->txtVal_Facial->setText("100000");
  Salga(p->txtVal_Facial);
  for (auto* c : {p->txtDep_Compra, p->txtSuc_Compra, p->txtDep_Vendedor, p->txtSuc_Venta}) c->setText("ALDEB");
  modales_.Guione("CEDENOMI", [](QDialog& d) {
    auto& n = dynamic_cast<CEDENOMI&>(d);
    n.bene->Limpie();
    n.bene->AgregueFila({"1", "50000", "CUSLI", "CUSLI", "000112"});
    n.bene->AgregueFila({"1", "50,000.00", "OPAB", "OPAB", "000112"});
    n.Cmdacepta_Click();
    return n.result();
  });
  p->CmdAceptar_Click();
  EXPECT_EQ(Cajas(), std::vector<QString>{});
  EXPECT_EQ(Valor("select sal_pen from marbo..CEOPENDI where num_ope = '" + numero + "'"), "100000.00");
  EXPECT_EQ(Valor("select count(*) from marbo..CEOPEDEN where num_ope = '" + numero + "'"), "2");
  // The next one draws the following number.
  p->opOtra->click();
  EXPECT_EQ(p->txtNum_Operacion->text(), "202601210200");
}

// The issuer records its own pending operation: it sells, a broker buys.
TEST_F(PendientesDemo, EmisorRegistraSuOperacion) {
  CEMODPEN* p = IngreseYAbra(QStringLiteral("emisor"));
  ASSERT_NE(p, nullptr);
  p->opOtra->click();
  const QString numero = p->txtNum_Operacion->text();
  p->txtNm_Emisor->setText("FENIX");
  p->txtNm_Instru->setText("BFEN");
  Salga(p->txtNm_Instru);
  p->txtVal_Facial->setText("10000");
  Salga(p->txtVal_Facial);
  for (auto* c : {p->txtDep_Vendedor, p->txtSuc_Venta}) {
    c->setText("FENIX");
    Salga(c);
  }
  for (auto* c : {p->txtDep_Compra, p->txtSuc_Compra}) {
    c->setText("ALDEB");
    Salga(c);
  }
  // What the bond asks besides: its dates and its guarantor.
  p->mskfec_emi->FijeTexto("22082026");
  p->mskFec_Venc->FijeTexto("01092029");
  p->mskFec_Int->FijeTexto("04112026");
  p->txtNm_Aval->setText("BCNAL");
  modales_.Guione("CEDENOMI", [](QDialog& d) {
    auto& n = dynamic_cast<CEDENOMI&>(d);
    n.bene->Limpie();
    n.bene->AgregueFila({"1", "10000", "CUSLI", "CUSLI", "000112"});
    n.Cmdacepta_Click();
    return n.result();
  });
  p->CmdAceptar_Click();
  EXPECT_EQ(Cajas(), std::vector<QString>{});
  EXPECT_EQ(Valor("select pue_ven + '/' + nem_emi + '/' + convert(varchar, sal_pen) from marbo..CEOPENDI where "
                  "num_ope = '" + numero + "'"),
            "FENIX/FENIX/10000.00");
  EXPECT_EQ(Valor("select count(*) from marbo..CEOPEDEN where num_ope = '" + numero + "'"), "1");
}

// The currency goes as the code the table holds: a new operation in colones and one in dollars
// store "01" and "02", as the demo's operations do, and each matches its row of the currency table.
TEST_F(PendientesDemo, MonedaGuardadaComoLaTablaLaTiene) {
  CEMODPEN* p = IngreseYAbra(QStringLiteral("operador"));
  ASSERT_NE(p, nullptr);
  const struct {
    const char* instrumento;
    const char* moneda;
  } casos[] = {{"CDP", "01"}, {"CDP$", "02"}};
  for (const auto& k : casos) {
    SCOPED_TRACE(k.instrumento);
    const QString numero = NuevaOperacion(p, k.instrumento, "2000");
    EXPECT_EQ(p->cbomoneda->currentText().left(2), QString::fromLatin1(k.moneda));
    p->mskFec_Venc->FijeTexto("15042027");
    p->mskfec_emi->FijeTexto("15042026");
    modales_.Guione("CEDENOMI", [](QDialog& d) {
      auto& n = dynamic_cast<CEDENOMI&>(d);
      n.bene->Limpie();
      n.bene->AgregueFila({"1", "2000", "CUSLI", "CUSLI", "000112"});
      n.Cmdacepta_Click();
      return n.result();
    });
    p->CmdAceptar_Click();
    EXPECT_EQ(Cajas(), std::vector<QString>{});
    const QString donde = " from marbo..CEOPENDI o where o.num_ope = '" + numero + "'";
    EXPECT_EQ(ModUtil::DevuelvaValor("select '[' + mon_liq + ']'" + donde), "[" + QString::fromLatin1(k.moneda) + "]");
    EXPECT_EQ(Valor("select count(*)" + donde + " and exists (select 1 from marbo..CEMONEDA m where m.cod_mon = o.mon_liq)"),
              "1");
  }
}

// The dialog's close box answers as its exit key: a new operation without denominations is
// refused, and stays only with them; given up, it is removed. Nothing is stored half.
TEST_F(PendientesDemo, OperacionNuevaNoQuedaSinDenominaciones) {
  CEMODPEN* p = IngreseYAbra(QStringLiteral("operador"));
  ASSERT_NE(p, nullptr);
  const struct {
    const char* caso;
    bool abandona;
    const char* operaciones;
    const char* denominaciones;
  } casos[] = {{"cierra y luego acepta", false, "1", "1"}, {"cierra y abandona", true, "0", "0"}};
  for (const auto& k : casos) {
    SCOPED_TRACE(k.caso);
    const QString numero = NuevaOperacion(p, "CDP", "300000");
    bool abiertaTrasCierre = false;
    modales_.Guione("CEDENOMI", [this, &k, &abiertaTrasCierre](QDialog& d) {
      auto& n = dynamic_cast<CEDENOMI&>(d);
      n.show();
      mensajes_.Responda(plataforma::vbOK);
      mensajes_.Responda(k.abandona ? plataforma::vbYes : plataforma::vbNo);
      n.close();
      abiertaTrasCierre = n.isVisible();
      if (!abiertaTrasCierre) return n.result();
      n.bene->Limpie();
      n.bene->AgregueFila({"1", "300000", "CUSLI", "CUSLI", "000112"});
      n.Cmdacepta_Click();
      return n.result();
    });
    const std::size_t antes = Cajas().size();
    p->CmdAceptar_Click();
    EXPECT_EQ(abiertaTrasCierre, !k.abandona);
    const auto todas = Cajas();
    EXPECT_EQ(std::vector<QString>(todas.begin() + static_cast<long>(antes), todas.end()),
              (std::vector<QString>{" Debe de aceptar al menos una denominación ", "¿Desea abandonar la operación?"}));
    EXPECT_EQ(Valor("select count(*) from marbo..CEOPENDI where num_ope = '" + numero + "'"), k.operaciones);
    EXPECT_EQ(Valor("select count(*) from marbo..CEOPEDEN where num_ope = '" + numero + "'"), k.denominaciones);
    EXPECT_EQ(p->Modo(), 0);
  }
}

// The broker reads the operations it buys but changes only those it sells; another pair's is,
// to it, a number nobody has.
TEST_F(PendientesDemo, CorredorNoCargaOperacionesDeOtroVendedor) {
  const struct {
    const char* numero;
    const char* caja;
  } casos[] = {
      {"202601201000", "Operación 202601201000 no pertenece al Depositante ALDEB y a la Sucursal ALDEB"},
      {"202601200300", "Operación 202601200300 no se encuentra pendiente,  favor de verificar "},
  };
  for (const auto& k : casos) {
    SCOPED_TRACE(k.numero);
    CEMODPEN* p = IngreseYAbra(QStringLiteral("corredor"));
    ASSERT_NE(p, nullptr);
    const std::size_t antes = Cajas().size();
    p->txtNum_Operacion->setText(k.numero);
    Salga(p->txtNum_Operacion);
    const auto todas = Cajas();
    EXPECT_EQ(std::vector<QString>(todas.begin() + static_cast<long>(antes), todas.end()), std::vector<QString>{k.caja});
    EXPECT_EQ(p->txtNm_Emisor->text(), "");
    EXPECT_EQ(p->Modo(), 0);
  }
}

// One accept's lines on the real server: a refused third line undoes the two before it and
// leaves the set stored earlier.
TEST_F(PendientesDemo, TerceraLineaRechazadaDejaElConjuntoAnterior) {
  ASSERT_NE(IngreseYAbra(QStringLiteral("operador")), nullptr);
  auto linea = [](int n, const char* custodia, const char* valor) {
    return QStringLiteral("execute marbo..sp_Denomina  @num_ope ='202601206500',@vec_con ='00%1',@vec_can ='0001',"
                          "@vec_val ='%2',@tit_dig ='0000',@vec_cus ='%3',@vec_sub ='%3',@vec_cta ='000',"
                          "@vec_sta ='112',@vec_exe ='N',@vec_exi ='S',@cuantos =1,@argt = 'KTL',"
                          "@usuario = 'OPERADOR',@fecha = null,@ciclo =%1")
        .arg(n)
        .arg(QLatin1String(valor))
        .arg(QLatin1String(custodia));
  };
  QString codigo;
  const auto r = ModUtil::EjecuteTodoONada(
      {linea(1, "CUSLI", "000000000000500.00"), linea(2, "OPAB ", "000000000000500.00"),
       linea(3, "CUSLI", "000000000000500.00")},
      [&codigo](int) {
        if (!Funciones_Varias::HayFila()) return true;
        codigo = Funciones_Varias::DevuelvaColumna(1);
        return false;
      });
  EXPECT_FALSE(r.confirmado);
  EXPECT_TRUE(r.rechazado);
  EXPECT_EQ(r.indice, 2);
  EXPECT_EQ(codigo.trimmed(), "3");
  EXPECT_EQ(Valor("select @@trancount"), "0");
  EXPECT_EQ(Valor("select count(*) from marbo..CEOPEDEN where num_ope = '202601206500' and val_fa = 200"), "1");
  EXPECT_EQ(Valor("select count(*) from marbo..CEOPEDEN where num_ope = '202601206500'"), "2");
}

}  // namespace cemodpen_demo_test_cpp
