// Printing instructions and importing the custodian's lines on the demo data of the embedded
// server, from the main window's menu.
#include <gtest/gtest.h>

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QDate>
#include <QFile>
#include <QFileInfo>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QTest>

#include "foundation/CEREPORT.h"
#include "foundation/Funciones_Varias.h"
#include "foundation/ModUtil_Sesion.h"
#include "foundation/NumeroDecimal.h"
#include "intl/instructions/CIINININ.h"
#include "intl/instructions/CIINSTRU.h"
#include "intl/instructions/CIMAINSTRU.h"
#include "intl/instructions/ImportacionClearstream.h"
#include "platform/ui/BarraHerramientas.h"
#include "platform/ui/CajaMascara.h"
#include "platform/ui/Cuadricula.h"
#include "platform/ui/Impresora.h"
#include "platform/ui/Listas.h"
#include "shell/AbridoresMenu.h"
#include "shell/MNUCUSTO.h"
#include "shell/tests/EntornoDemo.h"
#include "testing/DocumentosGuionados.h"

namespace importacion_demo_test_cpp {

class ImpresionEImportacionDemo : public pruebas::EntornoDemo {
 protected:
  void SetUp() override {
    EntornoDemo::SetUp();
    AbridoresMenu::Registre("mnuCIMAINST", AbridoresMenu::VentanaNueva(&CIMAINSTRU::Nueva));
    AbridoresMenu::Registre("mnuClear", AbridoresMenu::Accion([] { importaCSV(); }));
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
  static QString Valor(const QString& sql) {
    ModUtil::EjecuteSql(sql);
    const QString v = Funciones_Varias::HayFila() ? Funciones_Varias::DevuelvaColumna(1).trimmed() : QString();
    ModUtil::CanceleResultados();
    return v;
  }
  static QString Fecha(int dias) { return pruebas::DiaServidor().addDays(dias).toString("dd/MM/yyyy"); }

  pruebas::DocumentosGuionados documentos_;
};

// The instruction of the grid's row previewed, then printed to a PDF file; both mark it.
TEST_F(ImpresionEImportacionDemo, ImprimeAlVisorYAPdf) {
  CIMAINSTRU* p = IngreseYAbra(QStringLiteral("internac"));
  ASSERT_NE(p, nullptr);
  Tecla(*p, "buscar");
  p->txInstruccion->setText("2");
  Tecla(*p, "buscar");
  ASSERT_EQ(p->Instrucciones->CantidadFilas(), 1);
  p->Instrucciones->FijeFilaActual(0, 0);
  const QString pdf = carpeta_.filePath(QStringLiteral("instruccion.pdf"));
  QString pagina;
  modales_.Guione(QStringLiteral("CEREPORT"), [&](QDialog& d) {
    pagina = static_cast<CEREPORT&>(d).TextoPagina(0);
    return int(QDialog::Accepted);
  });
  modales_.Guione(QStringLiteral("DialogoImpresora"), [&](QDialog&) {
    auto& impresora = plataforma::ImpresoraPrograma().Printer();
    impresora.setOutputFormat(QPrinter::PdfFormat);
    impresora.setOutputFileName(pdf);
    return int(QDialog::Accepted);
  });
  bool abierta = false;
  modales_.Guione(QStringLiteral("CIINININ"), [&](QDialog& d) {
    auto& forma = static_cast<CIINININ&>(d);
    abierta = true;
    EXPECT_EQ(forma.txInsDesde->text(), "2");
    emit forma.Tbar2->BotonPulsado(QStringLiteral("visualizar"));
    forma.seReimpresion->setChecked(true);  // already marked by the preview
    emit forma.Tbar2->BotonPulsado(QStringLiteral("imprimir"));
    return int(QDialog::Rejected);
  });
  Tecla(*p, "imprimir");
  ASSERT_TRUE(abierta);
  EXPECT_TRUE(pagina.contains(QStringLiteral("NÚMERO DE INSTRUCCIÓN: 2"))) << pagina.toStdString();
  EXPECT_TRUE(pagina.contains(QStringLiteral("CONTRAPARTE: [CPT0012345] BANCO DE INVERSION ATLANTINÚMERO DE ISIN")));
  EXPECT_TRUE(pagina.contains(QStringLiteral("             000174 * Acceso restringido *              15,000.00")));
  EXPECT_GT(QFileInfo(pdf).size(), 0);
  EXPECT_EQ(Valor("select impresa from custodia..INT_INSTRUCCION where instruccion=2"), "S");
  EXPECT_EQ(Valor("select impresa from custodia..INT_INSTRUCCION where instruccion=1"), "N");
  EXPECT_TRUE(mensajes_.Textos().empty()) << mensajes_.Textos().front().toStdString();
}

// INTERNAC imports a file from the menu; the broker picks its line on the instruction screen,
// the purchase tab is filled from it, and saving stores the instruction and removes the line.
TEST_F(ImpresionEImportacionDemo, ImportaAceptaYGraba) {
  IngreseAlMenu(QStringLiteral("internac"));
  QStringList campos;
  for (int i = 0; i <= 21; ++i) campos << QString();
  campos[0] = "RAP";
  campos[4] = "71235";
  campos[6] = "CPT0012345";
  campos[7] = Fecha(3);
  campos[8] = Fecha(-1);
  campos[12] = "USTESU016290";
  campos[16] = "\"10";
  campos[17] = "000.00\"";
  campos[19] = "9987.50";
  QStringList otra = campos;
  otra[0] = "DAP";
  otra[4] = "71236";
  const QString ruta = carpeta_.filePath(QStringLiteral("clear.csv"));
  {
    QFile f(ruta);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write("Transaction type,...\r\n" + campos.join(',').toLatin1() + "\r\n" + otra.join(',').toLatin1());
  }
  documentos_.Elija(ruta);
  mensajes_.Responda(plataforma::vbOK);
  principal_->findChild<QAction*>(QStringLiteral("mnuClear"))->trigger();
  ASSERT_EQ(mensajes_.Textos().size(), 2u);
  EXPECT_EQ(mensajes_.Textos()[1], QStringLiteral("Importación realizada con éxito!"));
  const QString linea = "from custodia..INT_INST_CLEARSTREAM where CUENTA='71235' and CONTRAPARTE='CPT0012345' and NOMINAL=10000";
  EXPECT_EQ(Valor("select convert(varchar, count(*)) + '/' + max(TIPO) + '/' + convert(varchar, max(NEGOCIADO)) " +
                  linea),
            "1/41/9987.50000");
  EXPECT_EQ(Valor("select count(*) from custodia..INT_INST_CLEARSTREAM where CUENTA='71236' and NOMINAL=10000"), "1");

  CIMAINSTRU* p = IngreseYAbra(QStringLiteral("corredor"));
  ASSERT_NE(p, nullptr);
  QStringList vistas;
  modales_.Guione(QStringLiteral("CIINSTRU"), [&](QDialog& d) {
    auto& lista = static_cast<CIINSTRU&>(d);
    int elegida = -1;
    for (int f = 0; f < lista.tabla->CantidadFilas(); ++f) {
      vistas << lista.tabla->Texto(f, 1).trimmed();
      if (lista.tabla->Texto(f, 2).trimmed() == "CPT0012345" && lista.tabla->Texto(f, 6).startsWith("10000.")) elegida = f;
    }
    EXPECT_GE(elegida, 0);
    lista.tabla->FijeFilaActual(elegida, 0);
    emit lista.Toolbar1->BotonPulsado(QStringLiteral("aceptar"));
    return lista.result();
  });
  const std::size_t cajas = mensajes_.Textos().size();
  Tecla(*p, "importar");
  EXPECT_FALSE(vistas.contains("71236"));  // another depositant's account is not the broker's
  EXPECT_EQ(p->TipoInstruccion, "41");
  EXPECT_EQ(p->txFecha_est_cierre->text(), Fecha(3));
  EXPECT_EQ(p->COM.Contraparte->text(), "CPT0012345");
  EXPECT_EQ(p->COM.Isin->text(), "USTESU016290");
  EXPECT_EQ(p->COM.Cod_emi->text().trimmed(), "T270318");
  EXPECT_EQ(ModUtil::LeaNumeroInicial(p->COM.Facial->text().remove(',')), ModUtil::LeaNumeroInicial("10000"));
  EXPECT_EQ(ModUtil::LeaNumeroInicial(p->COM.Valor_negociado->text().remove(',')),
            ModUtil::LeaNumeroInicial("9987.5"));
  EXPECT_EQ(p->COM.Fecha_negociacion->text(), Fecha(-1));
  EXPECT_EQ(mensajes_.Textos().size(), cajas) << mensajes_.Textos().back().toStdString();

  // The user completes what the file does not bring and saves.
  p->COM.Precio->FijeTexto("99.875");
  for (int i = 0; i < p->COM.Tiempo_proceso->count(); ++i)
    if (p->COM.Tiempo_proceso->itemText(i).startsWith("D - ")) plataforma::ElijaIndice(p->COM.Tiempo_proceso, i);
  p->Clientes = {{"000112", ModUtil::LeaNumero("10000").value(), {}}};
  const QString anterior = Valor("select max(instruccion) from custodia..INT_INSTRUCCION");
  Tecla(*p, "grabar");
  const QString numero = QString::number(anterior.toInt() + 1);
  EXPECT_EQ(mensajes_.Textos().back(), "Instrucción " + numero + " incluida");
  EXPECT_EQ(Valor("select contraparte + '/' + convert(varchar, valor_negociado) from custodia..INT_INSTRUCCION where "
                  "instruccion=" + numero),
            "CPT0012345/9987.50");
  EXPECT_EQ(Valor("select count(*) " + linea), "0");
  EXPECT_EQ(Valor("select count(*) from custodia..INT_INST_CLEARSTREAM where CUENTA='71236' and NOMINAL=10000"), "1");
  EXPECT_FALSE(gImportadaAceptada);
}

// A line whose account is the broker's at its second custodian: the custodian is chosen first,
// so the account is found and the sale tab filled, with no box.
TEST_F(ImpresionEImportacionDemo, LineaDeCuentaEnOtroCustodio) {
  CIMAINSTRU* p = IngreseYAbra(QStringLiteral("corredor"));
  ASSERT_NE(p, nullptr);
  ModUtil::EjecuteSql(QStringLiteral("insert into custodia..INT_INST_CLEARSTREAM (TIPO, CUENTA, CONTRAPARTE, "
                                     "FECHA_CIERRE, FECHA_NEGOCIACION, ISIN, NOMINAL, NEGOCIADO, ESTATUS) values "
                                     "('41', 'NY55910', 'CPT0004455', '20261218', '20261214', 'USTESU016290', "
                                     "30000, 29950, 'I')"));
  ModUtil::CanceleResultados();
  modales_.Guione(QStringLiteral("CIINSTRU"), [](QDialog& d) {
    auto& lista = static_cast<CIINSTRU&>(d);
    for (int f = 0; f < lista.tabla->CantidadFilas(); ++f)
      if (lista.tabla->Texto(f, 1).trimmed() == "NY55910") lista.tabla->FijeFilaActual(f, 0);
    emit lista.Toolbar1->BotonPulsado(QStringLiteral("aceptar"));
    return lista.result();
  });
  const std::size_t cajas = mensajes_.Textos().size();
  Tecla(*p, "importar");
  EXPECT_EQ(mensajes_.Textos().size(), cajas) << mensajes_.Textos().back().toStdString();
  EXPECT_EQ(p->txCod_custodio->text().trimmed(), "2");
  EXPECT_EQ(p->txNum_cuenta->text().trimmed(), "NY55910");
  EXPECT_EQ(p->TipoInstruccion, "41");
  EXPECT_EQ(p->COM.Contraparte->text(), "CPT0004455");
  EXPECT_EQ(p->COM.Isin->text(), "USTESU016290");
}

}  // namespace importacion_demo_test_cpp
