// The custody certificates and the floating rates on the demo data of the embedded server,
// opened from the main window's menu: a broker's macro-certificate and certificates of its own
// branch, a depositant's, the exchange's certificate without depositant, and a caller refused.
#include <gtest/gtest.h>

#include <QComboBox>
#include <QCoreApplication>
#include <QLineEdit>
#include <QMdiArea>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpression>

#include "apps/vorta/PantallasVorta.h"
#include "foundation/CEREPORT.h"
#include "local/queries/CECONTAS.h"
#include "local/queries/CERTIMAC.h"
#include "shell/tests/EntornoDemo.h"

namespace certificados_demo_test_cpp {

// Drives the CERTIMAC and CECONTAS screens the way a user does and checks the text they produce.
// Abra logs in and opens a screen from its menu item, Macrocertificado or Certificado fills the
// form, and Vea clicks the view button and returns what reached the scripted viewer. That text
// gathers in vista_, which Vea empties before the click, so a check reads one document and not the
// one before it. The boxes recorded in mensajes_ are the second thing checked: a run that succeeds
// must leave none, and Cajas puts their texts into the failure messages.
class CertificadosDemo : public pruebas::EntornoDemo {
 protected:
  void SetUp() override {
    EntornoDemo::SetUp();
    PantallasVorta::Registre();
    // Appends instead of assigning, so a document handed over in more than one call is kept whole.
    GuioneVisor([this](const QString& pagina) { vista_ += pagina; });
  }
  // The event passes let work queued by the opening run before the caller looks at the screen. For
  // a refused caller that work may include the close, so the supervisor's test ignores the
  // returned pointer.
  template <class Pantalla>
  Pantalla* Abra(const char* usuario, const char* item) {
    IngreseAlMenu(QString::fromLatin1(usuario));
    principal_->show();
    auto* p = AbraDelMenu<Pantalla>(QString::fromLatin1(item));
    for (int i = 0; i < 3; ++i) QCoreApplication::processEvents();
    return p;
  }
  // The queued close of a refused caller, and its window's.
  static void Espere() {
    for (int i = 0; i < 3; ++i) QCoreApplication::processEvents();
  }
  QString Vea(CERTIMAC* p) {
    // Without this the second certificate of a test would still find the first one's words.
    vista_.clear();
    p->Cmdvisualizar->click();
    return vista_;
  }
  // A certificate of an operation at its first date.
  QString Certificado(CERTIMAC* p, const char* numero) {
    p->CERTIFI->click();
    p->txtNum_Ope->setText(QString::fromLatin1(numero));
    // The search is called directly, with no focus change to trigger it. A failure here names the
    // operation, and the view is still tried.
    EXPECT_TRUE(p->BusqueOperacion()) << numero;
    return Vea(p);
  }
  static void Macrocertificado(CERTIMAC* p, const char* moneda) {
    p->MACROCERTI->click();
    // The item is found by its leading currency code. A code that is not in the list gives index
    // -1, which leaves nothing selected.
    p->cmb_Moneda->setCurrentIndex(p->cmb_Moneda->findText(QString::fromLatin1(moneda), Qt::MatchStartsWith));
    // Takes the server's day, not the machine's, and types it as digits without separators.
    p->Txtfec_ope->setText(pruebas::DiaServidor().toString(QStringLiteral("ddMMyyyy")));
  }
  std::string Cajas() const {
    std::string t;
    for (const auto& c : mensajes_.Cajas()) t += c.texto.toStdString() + "\n";
    return t;
  }

  QString vista_;
};

TEST_F(CertificadosDemo, ElCorredorCertificaLaCustodiaDeSuSucursal) {
  auto* p = Abra<CERTIMAC>("corredor", "MNUCERTIMAC");
  ASSERT_NE(p, nullptr);
  EXPECT_EQ(p->txtDepositante->text(), "ALDEB");
  EXPECT_EQ(p->txtSucursal->currentText(), "ALDEB");
  // The branch is filled in and locked, so a broker cannot ask for another one.
  EXPECT_FALSE(p->txtSucursal->isEnabled());
  Macrocertificado(p, "03");
  QString texto = Vea(p);
  EXPECT_TRUE(texto.contains("MACROCERTIFICADO DE CUSTODIA NO NEGOCIABLE")) << texto.toStdString();
  EXPECT_TRUE(texto.contains("Codigo de Moneda : 03, Moneda :   EUROS"));
  for (const char* cuenta : {"Cuenta : 000112", "Cuenta : 000240", "Cuenta : 000344", "Sub Custodia : GARDE",
                             "Custodia : DEPOS", " Total Amortizaciones : ", "*** Fin del Reporte ***"})
    EXPECT_TRUE(texto.contains(QString::fromLatin1(cuenta))) << cuenta;
  EXPECT_TRUE(mensajes_.Cajas().empty()) << Cajas();

  // Every line of the colones macro-certificate is a title held, with its issue and face value.
  Macrocertificado(p, "01");
  texto = Vea(p);
  const QStringList lineas = texto.split(QRegularExpression(QStringLiteral("\\r?\\n")));
  const QStringList macro = lineas.filter(QStringLiteral("202601207801"));
  // Guards the loop below, which would pass without checking anything on an empty list.
  ASSERT_FALSE(macro.isEmpty()) << texto.toStdString();
  // The prefix is 12 characters long, so the operation number starts at column 13. A line lacking
  // both names would open with 12 blanks, which is what the pattern further down looks for.
  for (const QString& l : macro) EXPECT_TRUE(l.startsWith(QStringLiteral(" MHAC    TP "))) << l.toStdString();
  EXPECT_FALSE(macro.filter(QStringLiteral("500,000.00")).isEmpty());
  // No line without issuer and instrument: the operations that name none are left out.
  EXPECT_TRUE(lineas.filter(QRegularExpression(QStringLiteral("^ {12} *\\d{12} "))).isEmpty()) << texto.toStdString();
  EXPECT_TRUE(lineas.filter(QStringLiteral("202509000000")).isEmpty()) << texto.toStdString();
  EXPECT_TRUE(mensajes_.Cajas().empty()) << Cajas();

  texto = Certificado(p, "202612110902");
  EXPECT_TRUE(texto.contains("CONSTANCIA DE CERTIFICADO DE CUSTODIA NO NEGOCIABLE")) << texto.toStdString();
  // The issue date comes from the title: it is 10/12/2026 although the operation number begins
  // with 20261211.
  EXPECT_TRUE(texto.contains("FECHA DE EMISION: 10/12/2026"));
  EXPECT_TRUE(texto.contains("MANTENIMIENTO VALOR"));
  EXPECT_TRUE(texto.contains("EL MONTO DE INTERESES DE TITULOS FLUCTUANTES ESTAN SUJETOS A VARIACION"));
  texto = Certificado(p, "202612020903");
  // The two blanks are expected: the repurchase note is justified by widening its first gaps.
  EXPECT_TRUE(texto.contains("LA  OPERACION")) << texto.toStdString();
  EXPECT_TRUE(texto.contains("202612020904"));
  EXPECT_TRUE(mensajes_.Cajas().empty()) << Cajas();
}

TEST_F(CertificadosDemo, LaDepositariaCertificaLoSuyo) {
  auto* p = Abra<CERTIMAC>("deposita", "MNUCERTIMAC");
  ASSERT_NE(p, nullptr);
  EXPECT_EQ(p->txtDepositante->text(), "DEPAL");
  Macrocertificado(p, "01");
  const QString texto = Vea(p);
  EXPECT_TRUE(texto.contains("DEPOSITARIA DEL ALTIPLANO")) << texto.toStdString() << Cajas();
  EXPECT_TRUE(texto.contains(" Total Titulos : "));
  // The broker's code must not appear anywhere in another depositant's document.
  EXPECT_FALSE(texto.contains("ALDEB"));
  EXPECT_TRUE(mensajes_.Cajas().empty()) << Cajas();
}

TEST_F(CertificadosDemo, ElDirectorSinDepositanteYLasTasas) {
  auto* p = Abra<CERTIMAC>("director", "MNUCERTIMAC");
  ASSERT_NE(p, nullptr);
  EXPECT_TRUE(p->txtDepositante->isEnabled());
  const QString texto = Certificado(p, "202612110902");
  EXPECT_TRUE(texto.contains("CONSTANCIA DE CERTIFICADO DE CUSTODIA NO NEGOCIABLE")) << texto.toStdString() << Cajas();
  // The depositant's name is printed although the test typed none.
  EXPECT_TRUE(texto.contains("ALDEBARAN"));
  principal_->Escritorio->closeAllSubWindows();

  auto* tasas = Abra<CECONTAS>("director", "mnuCECONTAS");
  ASSERT_NE(tasas, nullptr);
  tasas->ConsulteTasas();
  EXPECT_GT(tasas->Filas(), 0);
  EXPECT_TRUE(mensajes_.Cajas().empty()) << Cajas();
}

TEST_F(CertificadosDemo, ElSupervisorEsRechazadoPorAmbas) {
  Abra<CERTIMAC>("supervis", "MNUCERTIMAC");
  Espere();
  EXPECT_TRUE(principal_->Escritorio->subWindowList().isEmpty());
  // CERTIMAC closes without a word, while CECONTAS below tells the reason in a box.
  EXPECT_TRUE(mensajes_.Cajas().empty()) << Cajas();
  Abra<CECONTAS>("supervis", "mnuCECONTAS");
  Espere();
  EXPECT_TRUE(principal_->Escritorio->subWindowList().isEmpty());
  ASSERT_FALSE(mensajes_.Cajas().empty());
  EXPECT_EQ(mensajes_.Cajas().back().texto, "Problemas obteniendo parámetro nemotécnico depositante");
}

}  // namespace certificados_demo_test_cpp
