// The portfolio structure on the demo data of the embedded server: opened from the main window's
// menu, every breakdown viewed over the months' history tables, one printed, a broker's accounts
// and a caller who is refused.
#include <gtest/gtest.h>

#include <QComboBox>
#include <QCoreApplication>
#include <QFileInfo>
#include <QLineEdit>
#include <QMdiArea>
#include <QPrinter>
#include <QPushButton>
#include <QRadioButton>

#include "apps/vorta/PantallasVorta.h"
#include "foundation/CEREPORT.h"
#include "local/queries/CESTCADE.h"
#include "platform/ui/Impresora.h"
#include "shell/tests/EntornoDemo.h"

namespace estructura_demo_test_cpp {

// Drives the structure screen as a user would: log in, open it from the menu, fill in the cut-off,
// pick a breakdown and press view. The viewer hook set in SetUp gathers the report's pages in
// vista_, and message boxes collect in mensajes_, so a test judges a run by both. Abra comes
// first, then Corte, then an option's click and Vea, which empties vista_ before each view.
class EstructuraDemo : public pruebas::EntornoDemo {
 protected:
  void SetUp() override {
    EntornoDemo::SetUp();
    PantallasVorta::Registre();
    // Pages are appended without a separator, so a report of several pages can be searched as one
    // string.
    GuioneVisor([this](const QString& pagina) { vista_ += pagina; });
  }
  CESTCADE* Abra(const char* usuario) {
    IngreseAlMenu(QString::fromLatin1(usuario));
    principal_->show();
    auto* p = AbraDelMenu<CESTCADE>(QStringLiteral("mnuCESTCADE"));
    QCoreApplication::processEvents();
    return p;
  }
  // October 2026, first currency.
  static void Corte(CESTCADE* p) {
    // Only month and year are typed; the currency stays as the screen set it.
    p->txtmes_corte->setText(QStringLiteral("10"));
    p->txtano_corte->setText(QStringLiteral("2026"));
  }
  QString Vea(CESTCADE* p) {
    // Cleared first, so that the text returned comes from this click alone; a view that shows
    // nothing returns an empty string.
    vista_.clear();
    p->Cmdvisualizar->click();
    return vista_;
  }
  // The empty check comes first because back() on an empty list is undefined, and the failure
  // messages may ask for the text when no box was shown.
  QString UltimaCaja() const { return mensajes_.Cajas().empty() ? QString() : mensajes_.Cajas().back().texto; }

  QString vista_;
};

TEST_F(EstructuraDemo, ElDirectorVeCadaDesgloseDeTodosYImprimeUno) {
  CESTCADE* p = Abra("director");
  ASSERT_NE(p, nullptr);
  EXPECT_TRUE(p->txtnem_dep->isEnabled());
  Corte(p);
  QString texto = Vea(p);  // no option: by custody place
  EXPECT_TRUE(texto.contains("PARA TODOS LOS LUGARES DE CUSTODIA")) << texto.toStdString();
  EXPECT_TRUE(texto.contains("TODOS LOS DEPOSITANTES"));
  EXPECT_TRUE(texto.contains("PV     PUESTO VENDEDOR")) << texto.toStdString();
  EXPECT_TRUE(texto.contains("TOTAL GENERAL PARA: BOREA-BOREA"));
  EXPECT_TRUE(texto.contains("TOTAL GENERAL PARA TODOS LOS DEPOSITANTES"));
  EXPECT_TRUE(texto.contains("***  FIN DEL REPORTE  ***"));
  const struct {
    QRadioButton* opcion;
    const char* linea3;
    const char* depositante;
  } casos[] = {{p->optodo, "REPORTE DETALLADO", "DEPOSITARIA DEL ALTIPLANO S.A."},
               {p->opcustodia, "PARA TODOS LOS TIPOS DE CUSTODIA", "TOTAL GENERAL PARA: DEPAL-DEPAL"},
               {p->opcuenta, "PARA TODAS LAS CUENTAS", "TOTAL GENERAL PARA: DEPAL-DEPAL"},
               {p->opemisor, "PARA TODOS LOS EMISORES", "TOTAL GENERAL PARA: DEPAL-DEPAL"},
               {p->opdiasven, "PARA TODOS LOS RANGOS DE DIAS AL VENCIMIENTO", "TOTAL GENERAL PARA: DEPAL-DEPAL"},
               {p->opinstrumento, "PARA TODOS LOS INSTRUMENTOS", "TOTAL GENERAL "}};
  // The cut-off from Corte stays in the fields, so each turn changes only the option; linea3 names
  // the failing breakdown in the messages.
  for (const auto& c : casos) {
    c.opcion->click();
    texto = Vea(p);
    EXPECT_TRUE(texto.contains(QString::fromLatin1(c.linea3))) << c.linea3;
    EXPECT_TRUE(texto.contains("TOTAL GENERAL PARA TODOS LOS DEPOSITANTES")) << c.linea3;
    EXPECT_TRUE(texto.contains(QString::fromLatin1(c.depositante))) << c.linea3;
  }
  EXPECT_TRUE(mensajes_.Cajas().empty()) << UltimaCaja().toStdString();

  const QString pdf = QDir(Carpeta()).filePath(QStringLiteral("estructura.pdf"));
  // Scripted before the print button is clicked, since the dialog opens during that click. It
  // stands for a user who accepts, after sending the program's printer to a PDF in the test's
  // folder.
  modales_.Guione(QStringLiteral("DialogoImpresora"), [&](QDialog&) {
    auto& impresora = plataforma::ImpresoraPrograma().Printer();
    impresora.setOutputFormat(QPrinter::PdfFormat);
    impresora.setOutputFileName(pdf);
    return int(QDialog::Accepted);
  });
  p->opemisor->click();
  p->CmdImprimir->click();
  EXPECT_TRUE(mensajes_.Cajas().empty()) << UltimaCaja().toStdString();
  // The size is 0 for a missing file too, so one check covers both no file and an empty one.
  EXPECT_GT(QFileInfo(pdf).size(), 0);
}

TEST_F(EstructuraDemo, ElCorredorVeSusCuentasConSusDescripciones) {
  CESTCADE* p = Abra("corredor");
  ASSERT_NE(p, nullptr);
  EXPECT_EQ(p->txtnem_dep->text(), "ALDEB");
  EXPECT_FALSE(p->txtnem_dep->isEnabled());
  Corte(p);
  p->opcuenta->click();
  const QString texto = Vea(p);
  EXPECT_TRUE(texto.contains("000112  ROJAS UGALDE JOSE")) << texto.toStdString();
  // The all-depositants total and BOREA both appear in the director's report, so their absence
  // shows that the broker's is limited to its own depositant.
  EXPECT_FALSE(texto.contains("TOTAL GENERAL PARA TODOS LOS DEPOSITANTES"));
  EXPECT_FALSE(texto.contains("BOREA"));
}

TEST_F(EstructuraDemo, ElSupervisorEsRechazado) {
  CESTCADE* p = Abra("supervis");
  ASSERT_NE(p, nullptr);
  // Lets the refusal and the closing run; p is not used after this, as the desktop must end
  // without windows.
  for (int i = 0; i < 3; ++i) QCoreApplication::processEvents();
  ASSERT_FALSE(mensajes_.Cajas().empty());
  EXPECT_EQ(UltimaCaja(), "Problemas obteniendo parámetro nemotécnico depositante");
  EXPECT_TRUE(principal_->Escritorio->subWindowList().isEmpty());
}

}  // namespace estructura_demo_test_cpp
