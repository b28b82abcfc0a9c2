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
#include <QPushButton>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QTest>
#include <memory>
#include <set>

#include "foundation/Funciones_Varias.h"
#include "foundation/Funciones_Varias_Campos.h"
#include "foundation/ModUtil_Sesion.h"
#include "intl/instructions/CIMAINSTRU.h"
#include "intl/instructions/CIPRASIICO.h"
#include "intl/instructions/CIPRASIIVE.h"
#include "intl/instructions/CIPRASTI.h"
#include "intl/instructions/MontosDistribucion.h"
#include "platform/ui/CajaMascara.h"
#include "platform/ui/Cuadricula.h"
#include "platform/ui/Listas.h"
#include "shell/AbridoresMenu.h"
#include "shell/FormaIngreso.h"
#include "shell/GeUsuMan.h"
#include "shell/MNUCUSTO.h"
#include "shell/tests/EntornoDemo.h"

namespace cimainstru_demo_test_cpp {

class InstruccionesDemo : public pruebas::EntornoDemo {
 protected:
  void SetUp() override {
    EntornoDemo::SetUp();
    AbridoresMenu::Registre("mnuCIMAINST", AbridoresMenu::VentanaNueva(&CIMAINSTRU::Nueva));
  }
  CIMAINSTRU* IngreseYAbra(const QString& usuario) {
    IngreseAlMenu(usuario);
    auto* p = AbraDelMenu<CIMAINSTRU>(QStringLiteral("mnuCIMAINST"));
    if (p) {
      principal_->show();
      principal_->activateWindow();
      EXPECT_TRUE(QTest::qWaitForWindowActive(principal_.get()));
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
  static QString Fecha(int dias) { return pruebas::DiaServidor().addDays(dias).toString("dd/MM/yyyy"); }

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
  // Shown again to be changed: the local bank open, the international bank empty and closed.
  p->Instrucciones->FijeFilaActual(0, 0);
  Tecla(*p, "modificar");
  ASSERT_EQ(p->CAMPOS.modo, "M");
  EXPECT_TRUE(p->veLocal->isChecked());
  EXPECT_FALSE(p->veInternacional->isChecked());
  EXPECT_TRUE(p->txNem_ban->isEnabled());
  EXPECT_EQ(p->txNem_ban->text(), "BCNAL");
  for (QLineEdit* c : {p->txCod_pai, p->txCod_banco, p->txLocalizacion, p->txBranch_code,
                       p->txNum_cuenta_internacional, p->txCod_beneficiario}) {
    EXPECT_FALSE(c->isEnabled()) << c->objectName().toStdString();
    EXPECT_TRUE(c->text().isEmpty()) << c->objectName().toStdString();
  }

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
  EXPECT_EQ(p->ceTipo_instruccion->currentIndex(), 3);  // the refused withdrawal stays on its tab
  // nor can it be authorised again: the refusal leaves it on its tab too
  p->Instrucciones->SeleccioneFilas(0, 0);
  Tecla(*p, "autorizar");
  EXPECT_EQ(mensajes_.Textos().back(), "Instrucción 7 debe estar INCLUÍDA para ser autorizada");
  EXPECT_EQ(p->ceTipo_instruccion->currentIndex(), 3);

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

// Instruction 100 alone in the grid, selected.
void BusqueYSeleccione(CIMAINSTRU& p, const char* numero) {
  p.BarraMenu->Boton(QStringLiteral("buscar"))->trigger();
  p.txInstruccion->setText(QString::fromLatin1(numero));
  p.BarraMenu->Boton(QStringLiteral("buscar"))->trigger();
  ASSERT_EQ(p.Instrucciones->CantidadFilas(), 1);
  p.Instrucciones->SeleccioneFilas(0, 0);
}

// The broker's withdrawal is authorised by his manager, who identifies himself with his password;
// the exchange's operator sends it with the ticket typed for it and closes it.
TEST_F(InstruccionesDemo, ElGerenteAutorizaYElOperadorEnviaYCierra) {
  CIMAINSTRU* p = IngreseYAbra(QStringLiteral("corredor"));
  ASSERT_NE(p, nullptr);
  BusqueYSeleccione(*p, "100");
  modales_.Guione("GeUsuMan", [](QDialog& d) {
    auto& g = static_cast<GeUsuMan&>(d);
    g.txtusuario->setText(QStringLiteral("GERENTEP"));
    g.txtpassword->setText(QStringLiteral("clave1"));
    g.ProceseBoton(QStringLiteral("aceptar"));
    return g.result();
  });
  mensajes_.Responda(plataforma::vbYes);
  Tecla(*p, "autorizar");
  EXPECT_EQ(mensajes_.Textos(),
            std::vector<QString>{"Un usuario autorizado deberá identificarse a continuación, ¿Desea solicitar autorización?"});
  EXPECT_EQ(p->Instrucciones->Texto(0, 5), "A");
  EXPECT_EQ(Valor("select estado+autorizado from custodia..INT_INSTRUCCION where instruccion=100"), "AGERENTEP");

  p = IngreseYAbra(QStringLiteral("operador"));
  ASSERT_NE(p, nullptr);
  BusqueYSeleccione(*p, "100");
  QString lista;
  modales_.Guione("CIPRASTI", [&lista](QDialog& d) {
    auto& t = static_cast<CIPRASTI&>(d);
    for (int c = 0; c < CIPRASTI::kColumnas; ++c) lista += t.Detalle->Texto(0, c).trimmed() + "|";
    t.Detalle->FijeTexto(0, CIPRASTI::kTiquete, QStringLiteral("TK00045100"));
    t.boContinuar->click();
    return t.result();
  });
  const std::size_t cajas = mensajes_.Textos().size();
  Tecla(*p, "enviar");
  EXPECT_EQ(lista, "100|ALDEB|" + Fecha(7) + "|90|1||0|");
  EXPECT_EQ(mensajes_.Textos().size(), cajas);
  EXPECT_EQ(p->Instrucciones->Texto(0, 5), "E");
  EXPECT_EQ(p->Instrucciones->Texto(0, 6), "TK00045100");
  EXPECT_EQ(Valor("select i.estado+i.procesado+en.tiquete from custodia..INT_INSTRUCCION i, "
                  "custodia..INT_INSTRUCCION_ENVIADA en where en.cod_custodio=i.cod_custodio and "
                  "en.instr_custodio=i.instr_custodio and i.instruccion=100"),
            "EOPERADOR  TK00045100");
  EXPECT_EQ(Valor("select count(*) from custodia..INT_INSTRUCCION_TMP"), "0");

  p->Instrucciones->SeleccioneFilas(0, 0);
  Tecla(*p, "cerrar");
  EXPECT_EQ(mensajes_.Textos().size(), cajas);
  ASSERT_EQ(p->Instrucciones->CantidadFilas(), 1);
  EXPECT_EQ(p->Instrucciones->Texto(0, 5), "C");
  EXPECT_EQ(Valor("select estado+convert(char(10),fecha_cierre,103) from custodia..INT_INSTRUCCION where "
                  "instruccion=100"),
            "C" + Fecha(0));
}

// The broker changes the operations his included sale sells from: the sold one comes with its
// balance for this sale, goes back, another is taken for the whole face value, and the save
// keeps the new split; no working row is left behind.
TEST_F(InstruccionesDemo, ElCorredorCambiaLasOperacionesDeSuVenta) {
  CIMAINSTRU* p = IngreseYAbra(QStringLiteral("corredor"));
  ASSERT_NE(p, nullptr);
  BusqueYSeleccione(*p, "101");
  p->Instrucciones->FijeFilaActual(0, 0);
  Tecla(*p, "modificar");
  ASSERT_EQ(p->CAMPOS.modo, "M");
  ASSERT_TRUE(p->VEN.Clientes->isEnabled());
  QString vendida, tomada;
  modales_.Guione("CIPRASIIVE", [&](QDialog& d) {
    auto& v = static_cast<CIPRASIIVE&>(d);
    for (int c = 0; c < 4; ++c) vendida += v.Clientes->Texto(0, c) + "|";
    vendida += QString::number(v.Clientes->CantidadFilas()) + "|" + v.Montos->PorAsignar().Texto();
    v.boDevolver->click();
    const int l = v.Disponibles->CantidadFilas() - 1;  // the one given back
    v.Disponibles->FijeFilaActual(0, 0);
    tomada = v.Disponibles->Texto(0, 0) + "|" + v.Disponibles->Texto(l, 0) + "|" + v.Disponibles->Texto(l, 2);
    v.boUsar->click();
    v.Toolbar1_ButtonClick(QStringLiteral("confirmar"));
    return v.result();
  });
  p->VEN.Clientes->click();
  EXPECT_EQ(vendida, "202600000049|000112|54000|1000|1|0");
  const QString primera = tomada.section('|', 0, 0);
  EXPECT_EQ(tomada.section('|', 1), "202600000049|54000");
  ASSERT_EQ(p->Clientes.size(), 1u);
  EXPECT_EQ(p->Clientes[0].operacion, primera);
  EXPECT_EQ(p->Clientes[0].Monto.Texto(), "1000");
  Tecla(*p, "grabar");
  EXPECT_TRUE(mensajes_.Textos().empty());
  EXPECT_TRUE(p->CAMPOS.UltimaAccionExitosa);
  EXPECT_EQ(Valor("select operacion+'/'+convert(varchar,facial) from custodia..INT_DETALLE_VENTAS where instruccion=101"),
            primera + "/1000.00");
  EXPECT_EQ(Valor("select count(*) from custodia..INT_DETALLE_COMPRAS_TMP"), "0");
}

// A new purchase split among two clients in its dialog: a short code is completed and named, the
// split reaches the saved instruction.
TEST_F(InstruccionesDemo, ElCorredorDistribuyeUnaCompraNueva) {
  CIMAINSTRU* p = IngreseYAbra(QStringLiteral("corredor"));
  ASSERT_NE(p, nullptr);
  Tecla(*p, "agregar");
  Elija(p->coNum_cuenta, "71235 - ");
  p->txNum_cuenta->setText("71235");
  ElijaCodigo(*p, "4F");
  p->txFecha_est_cierre->setText(Fecha(7));
  p->COM.Contraparte->setText("CPT0012345");
  p->COM.Isin->setText("USTESU016290");
  p->COM.Nem_emi->setText("TESUS");
  p->COM.Nem_ins->setText("tbill");
  p->COM.Cod_emi->setText("T270318");
  p->COM.Facial->FijeTexto("1000.00");
  p->COM.Fecha_negociacion->setText(Fecha(-2));
  ASSERT_TRUE(p->COM.Clientes->isEnabled());
  QString nombre;
  modales_.Guione("CIPRASIICO", [&nombre](QDialog& d) {
    auto& c = static_cast<CIPRASIICO&>(d);
    auto& m = c.Clientes->Modelo();
    m.setData(m.index(0, CIPRASIICO::kCliente), QStringLiteral("112"), Qt::EditRole);
    m.setData(m.index(0, CIPRASIICO::kMonto), QStringLiteral("600"), Qt::EditRole);
    c.Toolbar1_ButtonClick(QStringLiteral("agregar"));
    m.setData(m.index(1, CIPRASIICO::kCliente), QStringLiteral("000240"), Qt::EditRole);
    m.setData(m.index(1, CIPRASIICO::kMonto), QStringLiteral("400"), Qt::EditRole);
    nombre = c.Clientes->Texto(0, CIPRASIICO::kNombre);
    c.Toolbar1_ButtonClick(QStringLiteral("confirmar"));
    return c.result();
  });
  p->COM.Clientes->click();
  EXPECT_FALSE(nombre.isEmpty());
  EXPECT_NE(nombre, "* Código de cliente incorrecto *");
  ASSERT_EQ(p->Clientes.size(), 2u);
  EXPECT_EQ(p->Clientes[0].Cliente, "000112");
  const QString anterior = Valor("select max(instruccion) from custodia..INT_INSTRUCCION");
  Tecla(*p, "grabar");
  const QString numero = QString::number(anterior.toInt() + 1);
  EXPECT_EQ(mensajes_.Textos(), std::vector<QString>{"Instrucción " + numero + " incluida"});
  EXPECT_EQ(Valor("select convert(varchar, count(*))+'/'+convert(varchar, sum(facial)) from "
                  "custodia..INT_DETALLE_COMPRAS where instruccion=" + numero),
            "2/1000.00");
}

}  // namespace cimainstru_demo_test_cpp
