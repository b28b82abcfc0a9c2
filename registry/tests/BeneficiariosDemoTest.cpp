// The beneficiaries of financial events on the demo data of the embedded server: the screen
// opened from its menu item, a beneficiary added, changed and deleted, an import and both
// documents, as the exchange's direction and as an issuer's operator work them.
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QFile>
#include <QFocusEvent>
#include <QLineEdit>
#include <QTemporaryDir>
#include <QTextDocument>

#include "foundation/CIUTESCO.h"
#include "foundation/Funciones_Varias.h"
#include "foundation/ModUtil_Sesion.h"
#include "foundation/ObjetoGeneral.h"
#include "picklists/CICDSUFI.h"
#include "platform/ui/BarraHerramientas.h"
#include "platform/ui/CajaMascara.h"
#include "platform/ui/Cuadricula.h"
#include "platform/ui/Mensajes.h"
#include "registry/CIINDESF.h"
#include "registry/CIMADESF.h"
#include "registry/CIPRLDSF.h"
#include "registry/tests/RegistroDemo.h"
#include "testing/DocumentosGuionados.h"
#include "testing/ImpresionQt.h"
#include "testing/LectorLibro.h"

namespace beneficiarios_demo_test_cpp {

// Works the beneficiaries screen through its own controls and checks the outcome in its fields and
// grid, in the messages shown and with queries on the tables. Abra comes first: it enters as a
// user and opens the screen from the menu. The static helpers then fill its fields, and the
// toolbar buttons are pressed by their keys. Dialog scripts and answers to message boxes have to
// be set before the press that brings them up, and the answers are used in the order in which they
// were given.
class BeneficiariosDemo : public pruebas::RegistroDemo {
 protected:
  // The user name matters to the results: "emialim" is shown only rows of ALIMS. The tests assert
  // that the pointer is not null before they touch the screen.
  CIMADESF* Abra(const char* usuario) {
    IngreseAlMenu(QString::fromLatin1(usuario));
    return AbraDelMenu<CIMADESF>(QStringLiteral("mnuCIMADESF"));
  }
  // Search mode, the event typed, the search run.
  static void BusqueSuceso(CIMADESF& p, const char* asamblea, const char* suceso) {
    // The same button serves both steps, so the event has to be typed between the two presses.
    Pulse(p, "buscar");
    p.txAsamblea->setText(QString::fromLatin1(asamblea));
    p.txSuceso->setText(QString::fromLatin1(suceso));
    Pulse(p, "buscar");
  }
  // Setting a text moves no focus, so the event field is left explicitly; that makes the screen
  // look the event up and fill in its issuer and type, which the tests read next.
  static void Suceso(CIMADESF& p, const char* asamblea, const char* suceso) {
    p.txAsamblea->setText(QString::fromLatin1(asamblea));
    p.txSuceso->setText(QString::fromLatin1(suceso));
    Salga(p.txSuceso);
  }
  // Only the increase varies between callers. None of these fields is left through Salga, so their
  // values first count when the record is saved.
  static void Custodia(CIMADESF& p, const char* aumento) {
    p.txCod_custodio->setText(QStringLiteral("1"));
    p.txNum_cuenta->setText(QStringLiteral("71236"));
    p.txInstrumento->setText(QStringLiteral("ACOM"));
    p.txEmision->setText(QStringLiteral("ALIMS"));
    p.txAumento_ceb->setText(QString::fromLatin1(aumento));
  }
  // Gives the stored increase as text with two decimals, so 250.5 reads "250.50", and an empty
  // text when there is no row. The account goes without its leading zeros, "590" for the 000590 on
  // the screen. The query does not filter by event number, so it needs the account to have a
  // single row in assembly 4.
  static QString Aumento(const char* cuenta) {
    return Valor(QStringLiteral("select aumento_ceb from custodia..AES_SUCESO_BENEFICIARIO where asamblea=4 and "
                                "cod_sub='") + QString::fromLatin1(cuenta) + QLatin1Char('\''));
  }
  // Records the documents that are asked to be opened, which lets a test assert that there were
  // none.
  pruebas::DocumentosGuionados documentos_;
};

// The direction adds a beneficiary by its identification through the chooser, changes its
// increase and deletes it; a dividend event refuses the save.
TEST_F(BeneficiariosDemo, DirectorAgregaCambiaYElimina) {
  CIMADESF* p = Abra("director");
  ASSERT_NE(p, nullptr);
  BusqueSuceso(*p, "4", "1");
  // the holders of the book at the record date and those whose physical shares enter it
  EXPECT_EQ(p->Detalle->CantidadFilas(), 15);
  EXPECT_EQ(p->Detalle->Texto(0, 0), "4.1");

  Pulse(*p, "agregar");
  Suceso(*p, "4", "1");
  EXPECT_EQ(p->txNem_emi->text(), "ALIMS");
  EXPECT_EQ(p->coTipo_suceso->currentText(), QString::fromUtf8("DE - Desmaterialización"));
  // The item is found by its leading code, whatever description follows. With no match findText
  // gives -1, and the box would be left with nothing selected.
  p->coTip_per->setCurrentIndex(p->coTip_per->findText(QStringLiteral("010"), Qt::MatchStartsWith));
  Salga(p->coTip_per);
  p->txNum_ced->FijeTexto(QStringLiteral("100191225"));
  QString opciones;
  // Has to be set before the identification is left, because leaving it opens the chooser. The
  // options are copied out for checking after the dialog is gone. Option 2 is the second entry
  // between semicolons, BOREA-BOREA-000590, which is why the account field then shows 000590;
  // returning 1 accepts the dialog.
  modales_.Guione("CIUTESCO", [&opciones](QDialog& d) {
    auto& s = static_cast<CIUTESCO&>(d);
    opciones = s.HileraOpciones;
    s.Opcion->Text = QStringLiteral("2");
    return 1;
  });
  // Comparing the count before and after shows that the lookup raised no message box.
  const std::size_t cajas = mensajes_.Cajas().size();
  Salga(p->txNum_ced);
  EXPECT_EQ(opciones, "BOREA-BOREA-000524;BOREA-BOREA-000590");
  EXPECT_EQ(mensajes_.Cajas().size(), cajas);
  EXPECT_EQ(p->txNum_acc->text(), "A000000025");
  EXPECT_EQ(p->txCuenta->text(), "000590");
  EXPECT_EQ(p->txNom_acc->text(), "* Acceso restringido *");
  Custodia(*p, "100");
  Pulse(*p, "grabar");
  ASSERT_EQ(mensajes_.Textos().back(), "Registro incluido");
  EXPECT_EQ(Aumento("590"), "100.00");
  // After the save the grid holds the new record alone, not the 15 rows of the earlier search.
  ASSERT_EQ(p->Detalle->CantidadFilas(), 1);
  EXPECT_EQ(p->Detalle->Texto(0, 10).trimmed(), "A000000025");

  Pulse(*p, "modificar");
  p->txAumento_ceb->setText(QStringLiteral("250.5"));
  Pulse(*p, "grabar");
  EXPECT_EQ(Aumento("590"), "250.50");

  // The delete asks for confirmation, so the Yes must be waiting before the button is pressed.
  mensajes_.Responda(plataforma::vbYes);
  Pulse(*p, "borrar");
  EXPECT_EQ(Aumento("590"), "");
  EXPECT_EQ(p->Detalle->CantidadFilas(), 0);

  // A dividend event's beneficiary: the save and the delete are refused.
  Pulse(*p, "agregar");
  Suceso(*p, "1", "1");
  EXPECT_EQ(p->txTipo_suceso->text(), "DI");
  p->coTip_per->setCurrentIndex(p->coTip_per->findText(QStringLiteral("010"), Qt::MatchStartsWith));
  p->txNum_ced->FijeTexto(QStringLiteral("100191225"));
  Salga(p->txNum_ced);
  Custodia(*p, "1");
  Pulse(*p, "grabar");
  EXPECT_EQ(mensajes_.Textos().back(),
            QString::fromUtf8("No se permite incluir o modificar registros para sucesos que NO sean del tipo "
                              "'Desmaterialización'"));
  // The message alone would not prove the refusal, so the table is checked too.
  EXPECT_EQ(Valor("select count(*) from custodia..AES_SUCESO_BENEFICIARIO where asamblea=1 and num_acc='A000000025'"), "0");
  mensajes_.Responda(plataforma::vbYes);  // leave the insert
  // This press only gets out of the unfinished insert, using up the Yes; BusqueSuceso then makes
  // its own two presses.
  Pulse(*p, "buscar");
  BusqueSuceso(*p, "1", "1");
  ASSERT_GT(p->Detalle->CantidadFilas(), 0);
  // The delete works on the current row, so one is made current first; the assertion above
  // guarantees that row 0 exists.
  p->Detalle->FijeFilaActual(0);
  Pulse(*p, "borrar");
  EXPECT_EQ(mensajes_.Textos().back(),
            QString::fromUtf8("No se permite eliminar registros para sucesos que NO sean del tipo 'Desmaterialización'"));
  EXPECT_EQ(Valor("select count(*) from custodia..AES_SUCESO_BENEFICIARIO where asamblea=1 and suceso=1"), "6");
}

// An import with a good line, a document with a letter, an account that is not the holder's, a
// disabled issue and a blank line; then both documents written and read back.
TEST_F(BeneficiariosDemo, DirectorImportaYGeneraDocumentos) {
  CIMADESF* p = Abra("director");
  ASSERT_NE(p, nullptr);
  QTemporaryDir carpeta;
  const QString archivo = carpeta.filePath(QStringLiteral("BENEF.TXT"));
  {
    QFile f(archivo);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    // The position of each line gives the record number in the error file, counting from 1. After
    // the person type and document come the holder's account in three parts, then the custody data
    // in the order in which Custodia fills them, with the increase next to last.
    f.write("030,184000942561,ALDEB,ALDEB,000911,1,71235,ACOM,ALIMS,40,0\r\n"
            "010,10002294X,ALDEB,ALDEB,000344,1,71235,ACOM,ALIMS,1,0\r\n"
            "010,100007649,ALDEB,ALDEB,000344,1,71235,ACOM,ALIMS,1,0\r\n"
            "020,3101616161,ALDEB,ALDEB,000617,1,71235,ACOM,ALIMS2,5,0\r\n"
            "\r\n");
  }
  // The script runs while "importar" is being handled, so the locals it captures by reference are
  // still alive.
  modales_.Guione("CIPRLDSF", [&](QDialog& d) {
    auto& dialogo = static_cast<CIPRLDSF&>(d);
    EXPECT_EQ(dialogo.windowTitle(), "Archivo texto para importar beneficiarios suceso financiero");
    dialogo.txNombreArchivo->setText(archivo);
    dialogo.txAsamblea->setText(QStringLiteral("4"));
    dialogo.txSuceso->setText(QStringLiteral("1"));
    dialogo.ProceseBoton(QStringLiteral("aceptar"));
    return dialogo.result();
  });
  mensajes_.Responda(plataforma::vbOK);  // the first line's "Registro incluido"
  mensajes_.Responda(plataforma::vbOK);  // the fourth's
  mensajes_.Responda(plataforma::vbNo);  // no viewer
  Pulse(*p, "importar");
  EXPECT_EQ(mensajes_.Textos().back(),
            QString::fromUtf8("Se produjeron 4 errores durante la importación de accionistas, ¿Desea visualizar el detalle?"));
  // The error file sits beside the imported one, with the extension changed to ERR.
  QFile errores(carpeta.filePath(QStringLiteral("BENEF.ERR")));
  ASSERT_TRUE(errores.open(QIODevice::ReadOnly));
  // The first three lines of the file are skipped and go unchecked. The closing line break leaves
  // the empty text at the end of the list.
  EXPECT_EQ(QString::fromUtf8(errores.readAll()).split(QStringLiteral("\r\n")).mid(3),
            (QStringList{QString::fromUtf8("Registro número 2- Tipo de persona y número de documento solo deben contener números"),
                         QString::fromUtf8("Registro número 3- El accionista o su relación con la cuenta no está registrado(a)"),
                         QString::fromUtf8("Registro número 4- La emisión no se encuentra habilitada para su registro a custodia"),
                         QString::fromUtf8("Registro número 5- Tipo de persona y número de documento son valores exigidos"),
                         QString()}));
  EXPECT_EQ(Aumento("911"), "40.00");
  EXPECT_EQ(Aumento("617"), "5.00");
  // When the run ends, the import button must be back in place of the stop button.
  EXPECT_TRUE(p->BarraMenu->Boton(QStringLiteral("importar"))->isVisible());
  EXPECT_FALSE(p->BarraMenu->Boton(QStringLiteral("detener"))->isVisible());
  EXPECT_FALSE(p->Procesando());

  const QString documento = carpeta.filePath(QStringLiteral("DETALLE.TXT"));
  modales_.Guione("CIINDESF", [&](QDialog& d) {
    auto& forma = static_cast<CIINDESF&>(d);
    EXPECT_TRUE(forma.veAbrir->isChecked());
    forma.veAbrir->setChecked(false);
    forma.txAsamblea->setText(QStringLiteral("4"));
    forma.txSuceso->setText(QStringLiteral("1"));
    forma.txNombreArchivo->setText(documento);
    // The dialog stays usable after the first document, so both come from one opening. Each
    // replaces the extension typed: DETALLE.TXT becomes DETALLE.html and DETALLE.xlsx.
    forma.ProceseBoton(QStringLiteral("html"));
    forma.ProceseBoton(QStringLiteral("excel"));
    return 0;
  });
  Pulse(*p, "imprimir");
  QFile html(carpeta.filePath(QStringLiteral("DETALLE.html")));
  ASSERT_TRUE(html.open(QIODevice::ReadOnly));
  QTextDocument pagina;
  // Reduced to plain text, the page can be checked without depending on its markup.
  pagina.setHtml(QString::fromLatin1(html.readAll()));
  const QString texto = pagina.toPlainText();
  EXPECT_TRUE(texto.contains(QStringLiteral("Cuenta en depositante de DOREZ"))) << texto.toStdString();
  EXPECT_TRUE(texto.contains(QStringLiteral("1,779.75")));  // 1,234.50 + 0.25 + 500 + 40 + 5
  EXPECT_TRUE(texto.contains(QStringLiteral("* Acceso restringido *")));
  EXPECT_FALSE(texto.contains(QStringLiteral("GRANOS")));
  pruebas::LectorLibro libro;
  ASSERT_TRUE(libro.Abra(carpeta.filePath(QStringLiteral("DETALLE.xlsx"))));
  EXPECT_EQ(libro.Celda("A1").texto, "asamblea");
  EXPECT_EQ(libro.Celda("A2").numero, 4);
  EXPECT_EQ(libro.Celda("M2").texto, "000344");
  EXPECT_EQ(libro.Celda("K2").texto, "* Acceso restringido *");
  // Row 1 has the headings. The event's 15 beneficiaries and the 2 imported make 17 rows, 2 to 18,
  // so row 19 must be empty.
  EXPECT_EQ(libro.Celda("A18").numero, 4);
  EXPECT_EQ(libro.Celda("A19").tipo, pruebas::CeldaLeida::Vacia);
  EXPECT_TRUE(documentos_.Abiertos().isEmpty());
}

// An issuer's operator sees only its own issuer's beneficiaries, picks only its own events and
// cannot import into another issuer's event.
TEST_F(BeneficiariosDemo, EmisorSoloSusSucesos) {
  CIMADESF* p = Abra("emialim");
  ASSERT_NE(p, nullptr);
  // Both presses go without any event typed, so what narrows the rows is the user's own issuer.
  Pulse(*p, "buscar");
  Pulse(*p, "buscar");
  ASSERT_GT(p->Detalle->CantidadFilas(), 0);
  for (int f = 0; f < p->Detalle->CantidadFilas(); ++f) EXPECT_EQ(p->Detalle->Texto(f, 1).trimmed(), "ALIMS");
  // The loop proves that no foreign row is shown; this count proves that none of the issuer's own
  // is left out.
  EXPECT_EQ(p->Detalle->CantidadFilas(),
            Valor("select count(*) from custodia..AES_SUCESO_BENEFICIARIO where asamblea in (1, 4, 6)").toInt());

  Pulse(*p, "agregar");
  EXPECT_EQ(p->txNem_emi->text(), "ALIMS");
  QString emisor;
  // The script chooses nothing and returns 0; it only notes the issuer handed to the event
  // chooser.
  modales_.Guione("CICDSUFI", [&emisor](QDialog& d) {
    emisor = static_cast<CICDSUFI&>(d).EMISOR;
    return 0;
  });
  // This is the screen's own method, not the fixture's helper of the same name.
  p->BusqueSuceso();
  EXPECT_EQ(emisor, "ALIMS");
  mensajes_.Responda(plataforma::vbYes);  // leave the insert

  modales_.Guione("CIPRLDSF", [](QDialog& d) {
    auto& dialogo = static_cast<CIPRLDSF&>(d);
    dialogo.txAsamblea->setText(QStringLiteral("5"));
    dialogo.txSuceso->setText(QStringLiteral("1"));
    dialogo.ProceseBoton(QStringLiteral("aceptar"));
    // The refused event is cleared and the dialog stays open, so "terminar" is needed to close it.
    EXPECT_EQ(dialogo.txAsamblea->text(), "");
    dialogo.ProceseBoton(QStringLiteral("terminar"));
    return dialogo.result();
  });
  Pulse(*p, "importar");
  EXPECT_EQ(mensajes_.Textos().back(), "Suceso 5.1 no pertenece al emisor ALIMS");
  EXPECT_EQ(Valor("select count(*) from custodia..AES_SUCESO_BENEFICIARIO where asamblea=5"), "5");
}

// An issuer's operator types the identification of another participant's client that has no
// holder yet: the holder is made from the account and linked to the issuer, without a word.
TEST_F(BeneficiariosDemo, EmisorCreaElTenedorDeLaCuentaDeOtroParticipante) {
  CIMADESF* p = Abra("emialim");
  ASSERT_NE(p, nullptr);
  Pulse(*p, "agregar");
  Suceso(*p, "4", "1");
  p->coTip_per->setCurrentIndex(p->coTip_per->findText(QStringLiteral("010"), Qt::MatchStartsWith));
  Salga(p->coTip_per);
  p->txNum_ced->FijeTexto(QStringLiteral("100240117"));
  const std::size_t cajas = mensajes_.Cajas().size();
  Salga(p->txNum_ced);
  EXPECT_EQ(mensajes_.Cajas().size(), cajas) << mensajes_.Textos().back().toStdString();
  // The holder's number is assigned during the test, so it is read from the account instead of
  // being written here. The assertion that follows keeps two empty texts from passing as equal.
  const QString numero =
      Valor("select num_acc from marbo..CECUENTA where nem_dep='BOREA' and cod_cta='000' and cod_sub='782'").trimmed();
  ASSERT_FALSE(numero.isEmpty());
  EXPECT_EQ(p->txNum_acc->text(), numero);
  EXPECT_EQ(p->txCuenta->text(), "000782");
  // One value proves both rows: the holder's state "IA" followed by the issuer "ALIMS" it is
  // linked to. Without the link the join would give no row.
  EXPECT_EQ(Valor("select estado + nem_emi from marbo..CACCIONI a, marbo..CACCIEMI b where a.num_acc=b.num_acc "
                  "and a.num_acc='" + numero + "'"),
            "IAALIMS");
}

}  // namespace beneficiarios_demo_test_cpp
