// The debit and credit notes screen on the demo data, opened from the menu: the direction lists
// the day's unprinted notes, shows two on screen (nothing flagged), prints them to the printer
// port mapped to a file and finds them among the printed ones.
#include <gtest/gtest.h>

#include <QComboBox>
#include <QFile>
#include <QPlainTextEdit>
#include <QPushButton>

#include "foundation/ModUtil_Sesion.h"
#include "foundation/PuertoImpresora.h"
#include "lending/TBNOTAS.h"
#include "platform/ui/Cuadricula.h"
#include "shell/AbridoresMenu.h"
#include "shell/tests/EntornoDemo.h"
#include "testing/ImpresionQt.h"

namespace notas_demo_test_cpp {

// Gives each test its own configuration, a printer port backed by a file in the test folder, and a
// menu entry that builds and loads the notes screen.
class NotasDemo : public pruebas::EntornoDemo {
 protected:
  void SetUp() override {
    EntornoDemo::SetUp();
    puerto_ = Carpeta() + "/lpt1.txt";
    EscribaSistemasIni(("[sistemas]\nserver=(local)\nServidorBolsa=BOLSA\nServidorDeposito=DEPOSITO\n"
                        "Compañía1=KTL Kastelia\nBasedatos1=custodia\nPuertoLPT1=" + puerto_ + "\n").toUtf8());
    // This name selects the PuertoLPT1 key written above, so what is printed lands in puerto_ and
    // can be read back.
    gPuertoImpresora = QStringLiteral("LPT1");
    AbridoresMenu::Registre("mnuTBNOTAS", AbridoresMenu::VentanaUnica([] {
                              auto* p = new TBNOTAS;
                              p->Cargue();
                              // The cast gives the lambda the return type QWidget* instead of
                              // TBNOTAS*.
                              return static_cast<QWidget*>(p);
                            }));
  }
  // Reads the note numbers from top to bottom, so comparing the result also checks the order of
  // the rows.
  static QStringList Notas(const TBNOTAS& p) {
    QStringList r;
    for (int f = 0; f < p.tabla->CantidadFilas(); ++f) r << p.tabla->Texto(f, TBNOTAS::kNumero);
    return r;
  }
  QString puerto_;
};

TEST_F(NotasDemo, LaDireccionMuestraEImprimeLasNotasDelDiaYLasMarcaImpresas) {
  IngreseAlMenu(QStringLiteral("director"));
  auto* p = AbraDelMenu<TBNOTAS>(QStringLiteral("mnuTBNOTAS"));
  ASSERT_NE(p, nullptr);
  EXPECT_EQ(Notas(*p), (QStringList{"5010", "5011", "5012", "5013", "5014", "5015"}));
  // Row 1 is note 5011; making it current fills the detail grid with its nine lines.
  p->tabla->FijeFilaActual(1, 1);
  EXPECT_EQ(p->detalle->CantidadFilas(), 9);
  p->tabla->FijeTexto(0, TBNOTAS::kMarca, QStringLiteral("1"));
  p->tabla->FijeTexto(1, TBNOTAS::kMarca, QStringLiteral("1"));
  p->CmdImpPant->click();
  EXPECT_TRUE(p->EnPantalla());
  EXPECT_TRUE(p->Text1->toPlainText().contains("NOTA DE: CREDITO DOLARES   No.: 0005011"));
  // While the text is on screen this key goes back to the lists, so p can still be used.
  p->cmdsalir->click();
  p->cmdbuscar->click();
  EXPECT_EQ(Notas(*p).size(), 6);  // the screen flagged nothing

  // Refilling the list dropped the marks, so both notes are marked again before printing.
  p->tabla->FijeTexto(0, TBNOTAS::kMarca, QStringLiteral("1"));
  p->tabla->FijeTexto(1, TBNOTAS::kMarca, QStringLiteral("1"));
  p->cmdimprime->click();
  // The streamed part is evaluated only when the check fails, so front() is not called on an empty
  // list.
  EXPECT_TRUE(mensajes_.Cajas().empty()) << mensajes_.Cajas().front().texto.toStdString();
  QFile salida(puerto_);
  ASSERT_TRUE(salida.open(QIODevice::ReadOnly));
  const QByteArray bytes = salida.readAll();
  EXPECT_TRUE(bytes.startsWith("\x1bP\r\nKASTELIA, S.A."));
  EXPECT_TRUE(bytes.contains("NOTA DE: DEBITO COLONES   No.: 0005010"));
  EXPECT_TRUE(bytes.contains("TOTAL EN LETRAS : MIL OCHOCIENTOS CINCUENTA CON 00 CTS"));
  EXPECT_TRUE(bytes.contains("   PREMIO DEL PRESTAMO DE VALORES DE DICIEMBRE"));

  // The table is searched by internal key: 10 and 11 are the notes shown as 5010 and 5011.
  EXPECT_EQ(ModUtil::DevuelvaValor(QStringLiteral("select count(*) from liquid..LINOTAS where ind_imp = 'S' and "
                                                   "consec_nota in (10, 11)")),
            "2");
  auto* otra = AbraDelMenu<TBNOTAS>(QStringLiteral("mnuTBNOTAS"));
  ASSERT_NE(otra, nullptr);
  otra->cmdbuscar->click();
  EXPECT_EQ(Notas(*otra), (QStringList{"5012", "5013", "5014", "5015"}));
  otra->cboindimp->setCurrentIndex(1);
  // setCurrentIndex does not emit activated, which Qt keeps for a user's choice, so the test emits
  // it itself.
  emit otra->cboindimp->activated(1);
  EXPECT_EQ(Notas(*otra), (QStringList{"5000", "5010", "5011", "5016"}));
}

}  // namespace notas_demo_test_cpp
