// The instruction screen on the demo data of the embedded server, opened from the main
// window's menu by the logged-in user.
#include <gtest/gtest.h>

#include <QAction>
#include <QCheckBox>
#include <QPlainTextEdit>
#include <QTabWidget>
#include <QComboBox>
#include <QDate>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QTest>
#include <memory>
#include <set>

#include "foundation/Funciones_Varias.h"
#include "foundation/Funciones_Varias_Campos.h"
#include "foundation/ModUtil_Sesion.h"
#include "intl/instructions/CIMAINSTRU.h"
#include "platform/ui/CajaMascara.h"
#include "platform/ui/Cuadricula.h"
#include "platform/ui/Listas.h"
#include "shell/AbridoresMenu.h"
#include "shell/FormaIngreso.h"
#include "shell/MNUCUSTO.h"
#include "shell/tests/EntornoDemo.h"

namespace {

class InstruccionesDemo : public pruebas::EntornoDemo {
 protected:
  void SetUp() override {
    EntornoDemo::SetUp();
    AbridoresMenu::Registre("mnuCIMAINST", AbridoresMenu::VentanaNueva(&CIMAINSTRU::Nueva));
  }
  void TearDown() override {
    v_.reset();
    EntornoDemo::TearDown();
  }
  CIMAINSTRU* IngreseYAbra(const QString& usuario) {
    modales_.Guione("loginQD32", [usuario](QDialog& d) {
      auto& forma = static_cast<FormaIngreso&>(d);
      forma.Txt_user->setText(usuario);
      forma.Txt_Pword->setText(QStringLiteral("clave1"));
      forma.Cmd_Aceptar_Click();
      return forma.result();
    });
    v_ = std::make_unique<MNUCUSTO>();
    v_->Cargue();
    QAction* item = v_->findChild<QAction*>(QStringLiteral("mnuCIMAINST"));
    EXPECT_TRUE(item && item->isEnabled());
    if (!item) return nullptr;
    item->trigger();
    const auto ventanas = v_->Escritorio->subWindowList();
    auto* p = ventanas.isEmpty() ? nullptr : dynamic_cast<CIMAINSTRU*>(ventanas.back()->widget());
    if (p) {
      v_->show();
      v_->activateWindow();
      EXPECT_TRUE(QTest::qWaitForWindowActive(v_.get()));
    }
    return p;
  }
  static void Tecla(CIMAINSTRU& p, const char* clave) { p.BarraMenu->Boton(QString::fromLatin1(clave))->trigger(); }
  static void Elija(QComboBox* combo, const QString& inicio) {
    for (int i = 0; i < combo->count(); ++i)
      if (combo->itemText(i).startsWith(inicio)) return plataforma::ElijaIndice(combo, i);
    ADD_FAILURE() << "sin " << inicio.toStdString();
  }
  // The user picks the code and leaves the combo for the comment.
  static void ElijaCodigo(CIMAINSTRU& p, const QString& codigo) {
    p.coCod_instruccion->setFocus(Qt::OtherFocusReason);
    Elija(p.coCod_instruccion, codigo + " ");
    p.txComentario->setFocus(Qt::TabFocusReason);
  }
  static QString Valor(const QString& sql) {
    ModUtil::EjecuteSql(sql);
    const QString v = Funciones_Varias::HayFila() ? Funciones_Varias::DevuelvaColumna(1).trimmed() : QString();
    ModUtil::CanceleResultados();
    return v;
  }
  static QString Fecha(int dias) { return QDate::currentDate().addDays(dias).toString("dd/MM/yyyy"); }

  std::unique_ptr<MNUCUSTO> v_;
};

TEST_F(InstruccionesDemo, ElCorredorGrabaUnRetiroYUnaCompraYNoModificaLoAutorizado) {
  CIMAINSTRU* p = IngreseYAbra(QStringLiteral("corredor"));
  ASSERT_NE(p, nullptr);
  EXPECT_FALSE(p->coDepositante->isEnabled());
  const QString anterior = Valor("select max(instruccion) from custodia..INT_INSTRUCCION");

  // A withdrawal to the depositant's local account.
  Tecla(*p, "agregar");
  EXPECT_EQ(p->coCod_custodio->currentText(), "1 - CLEARSTREAM BANKING S.A.");
  Elija(p->coNum_cuenta, "71235 - ");
  p->txNum_cuenta->setText("71235");
  ElijaCodigo(*p, "90");
  EXPECT_EQ(p->TipoInstruccion, "90");
  EXPECT_EQ(p->ceTipo_instruccion->currentIndex(), 3);
  EXPECT_EQ(p->coCod_instruccion->findText("1C", Qt::MatchStartsWith), -1);  // only the exchange's
  p->txFecha_est_cierre->setText(Fecha(7));
  Elija(p->coRETCod_mon, "02 - ");
  p->txRETValor_negociado->FijeTexto("1500.00");
  p->txNem_ban->setText("BCNAL");
  p->txNum_cuenta_local->setText("100-01-001-004521");
  Tecla(*p, "grabar");
  const QString numero = QString::number(anterior.toInt() + 1);
  EXPECT_EQ(mensajes_.Textos(), std::vector<QString>{"Instrucción " + numero + " incluida"});
  ASSERT_EQ(p->Instrucciones->CantidadFilas(), 1);
  EXPECT_EQ(p->Instrucciones->Texto(0, 0), numero);
  EXPECT_EQ(p->Instrucciones->Texto(0, 5), "I");
  EXPECT_EQ(p->txInstruccion->text(), numero);  // read back
  EXPECT_EQ(Valor("select nem_dep+nem_suc+nem_ban+num_cuenta_local from custodia..INT_TRANS_EFECTIVO where "
                  "instruccion=" + numero),
            "ALDEBALDEBBCNAL100-01-001-004521");
  EXPECT_EQ(Valor("select incluido+estado+cod_instruccion from custodia..INT_INSTRUCCION where instruccion=" + numero),
            "CORREDOR  I90");

  // An authorised one cannot be changed.
  Tecla(*p, "buscar");
  p->txInstruccion->setText("7");
  Tecla(*p, "buscar");
  ASSERT_EQ(p->Instrucciones->CantidadFilas(), 1);
  p->Instrucciones->FijeFilaActual(0, 0);
  Tecla(*p, "modificar");
  EXPECT_EQ(p->CAMPOS.modo, "M");
  EXPECT_EQ(p->txEstado->text(), "A");
  EXPECT_TRUE(p->veLocal->isChecked());
  Tecla(*p, "grabar");
  EXPECT_EQ(mensajes_.Textos().back(), "No puede modificar una instrucción que no esté en estado 'Incluída'");
  EXPECT_EQ(p->CAMPOS.modo, "M");

  // A purchase distributed among two clients.
  mensajes_.Responda(plataforma::vbYes);
  Tecla(*p, "agregar");
  Elija(p->coNum_cuenta, "71235 - ");
  ElijaCodigo(*p, "41");
  EXPECT_EQ(p->ceTipo_instruccion->currentIndex(), 0);
  p->txFecha_est_cierre->setText(Fecha(7));
  p->COM.Contraparte->setText("CPT0012345");
  p->COM.Isin->setText("USTESU016290");
  p->COM.Nem_emi->setText("TESUS");
  p->COM.Nem_ins->setText("tbill");
  p->COM.Cod_emi->setText("T270318");
  p->COM.Facial->FijeTexto("12500.30");
  p->COM.Valor_negociado->FijeTexto("12475.00");
  p->COM.Precio->FijeTexto("99.8");
  p->COM.Fecha_negociacion->setText(Fecha(-2));
  Elija(p->COM.Tiempo_proceso, "D - ");
  p->Clientes = {{"000112", ModUtil::LeaNumero("12500.10").value(), {}}, {"000240", ModUtil::LeaNumero("0.20").value(), {}}};
  const std::size_t cajas = mensajes_.Textos().size();
  Tecla(*p, "grabar");
  const QString compra = QString::number(anterior.toInt() + 2);
  ASSERT_EQ(mensajes_.Textos().size(), cajas + 1);
  EXPECT_EQ(mensajes_.Textos().back(), "Instrucción " + compra + " incluida");
  EXPECT_EQ(Valor("select convert(varchar, count(*))+'/'+convert(varchar, sum(facial)) from "
                  "custodia..INT_DETALLE_COMPRAS where instruccion=" + compra + " and nem_dep='ALDEB'"),
            "2/12500.30");
  EXPECT_EQ(Valor("select tiempo_proceso from custodia..INT_INSTRUCCION where instruccion=" + compra), "D");
  EXPECT_EQ(Valor("select count(*) from custodia..INT_DETALLE_COMPRAS_TMP"), "0");
  EXPECT_EQ(p->Instrucciones->Texto(0, 4), "12500.30");
}

TEST_F(InstruccionesDemo, ElSupervisorConsultaLasDeTodos) {
  CIMAINSTRU* p = IngreseYAbra(QStringLiteral("supervis"));
  ASSERT_NE(p, nullptr);
  QStringList visibles;
  for (int i = 1; i <= p->BarraMenu->CantidadBotones(); ++i)
    if (p->BarraMenu->Boton(i)->isVisible()) visibles << p->BarraMenu->ClaveBoton(i);
  EXPECT_EQ(visibles, (QStringList{"buscar", "vernover", "imprimir", "salir"}));
  Tecla(*p, "buscar");
  EXPECT_TRUE(p->coDepositante->isEnabled());
  Tecla(*p, "buscar");
  std::set<QString> numeros;
  for (int f = 0; f < p->Instrucciones->CantidadFilas(); ++f) numeros.insert(p->Instrucciones->Texto(f, 0).trimmed());
  for (const char* n : {"1", "2", "3", "4", "5", "6", "7", "8", "9"}) EXPECT_TRUE(numeros.contains(n)) << n;
  // A sent one shows its ticket; the purchase's amount is its face value.
  const int cerrada = Funciones_Varias::BusqueEnCuadricula(*p->Instrucciones, 0, "8", false);
  ASSERT_GE(cerrada, 0);
  EXPECT_EQ(p->Instrucciones->Texto(cerrada, 6).trimmed(), "TK00045008");
  const int compra = Funciones_Varias::BusqueEnCuadricula(*p->Instrucciones, 0, "9", false);
  ASSERT_GE(compra, 0);
  EXPECT_EQ(p->Instrucciones->Texto(compra, 4), "12500.00");
}

}  // namespace
