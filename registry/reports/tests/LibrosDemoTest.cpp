// The registry books and the holders' statements on the demo data, opened from the menu by the
// issuer's, the fund company's and the director's users, to the viewer, the text copy and the
// data file, the files read back.
#include <gtest/gtest.h>

#include <QCheckBox>
#include <QComboBox>
#include <QRadioButton>
#include <QFile>
#include <QLineEdit>
#include <QRegularExpression>
#include <QTemporaryDir>

#include "apps/vorta/PantallasVorta.h"
#include "foundation/CEREPORT.h"
#include "platform/ui/CajaMascara.h"
#include "registry/reports/CIINASAC.h"
#include "registry/reports/CIINLIAR.h"
#include "registry/reports/CIINLIIN.h"
#include "registry/reports/CIINLIIR.h"
#include "registry/reports/CIINMOAC.h"
#include "registry/reports/CIINMOEM.h"
#include "registry/reports/CIINMOIN.h"
#include "registry/reports/CIINMOSA.h"
#include "registry/reports/CIINPADA.h"
#include "registry/reports/CIINPADE.h"
#include "registry/reports/CIINPADP.h"
#include "registry/reports/CIINSPLI.h"
#include "shell/tests/EntornoDemo.h"
#include "testing/DocumentosGuionados.h"

namespace libros_demo_test_cpp {

// A fixture that drives a report through its own keys and hands back what came out. Copia and
// Datos give the chooser a path, press a key and read the file back; Visor scripts the modal
// viewer and collects its pages. The tests then compare plain text. The message boxes pile up over
// a whole test, so where Cajas is read matters: a transfer to the data file adds a box of its own.
class LibrosDemo : public pruebas::EntornoDemo {
 protected:
  // The base environment comes up first, and the screens are registered before a test opens one
  // from the menu.
  void SetUp() override {
    EntornoDemo::SetUp();
    PantallasVorta::Registre();
  }
  // The reverse order of SetUp: the viewer is unloaded while the base environment still stands.
  void TearDown() override {
    CEREPORT::Descargue();
    EntornoDemo::TearDown();
  }
  // The text copy of a run of the key "copia", read back.
  QString Copia(FormaRegistro& forma) {
    // The counter goes up on each call, so no two runs in a test share a file. A key that writes
    // nothing leaves no file and gives an empty text, not the text of an earlier run.
    const QString ruta = dir.filePath(QStringLiteral("copia%1.txt").arg(++archivos));
    // The answer is left ready before the key is pressed, because the choice of file is made while
    // Pulse runs.
    documentos.Elija(ruta);
    forma.Pulse(QStringLiteral("copia"));
    return Lea(ruta);
  }
  // Works as Copia does, with the key "Ascii". A successful transfer also raises a box with the
  // number of records, so tests that expect no boxes check that before they call this.
  QString Datos(FormaRegistro& forma) {
    const QString ruta = dir.filePath(QStringLiteral("datos%1.txt").arg(++archivos));
    documentos.Elija(ruta);
    forma.Pulse(QStringLiteral("Ascii"));
    return Lea(ruta);
  }
  // The pages the viewer shows.
  QStringList Visor(FormaRegistro& forma) {
    QStringList paginas;
    // The script has to be in place before the key is pressed, since the viewer is modal and its
    // pages can be read only while it is open. The lambda fills the local list by reference, so it
    // must run before this method returns. If the viewer does not open, the list comes back empty.
    modales_.Guione(QStringLiteral("CEREPORT"), [&](QDialog& d) {
      auto& visor = static_cast<CEREPORT&>(d);
      for (int i = 0; i < visor.CantidadPaginas(); ++i) paginas << visor.TextoPagina(i);
      return 0;
    });
    forma.Pulse(QStringLiteral("Visualizar"));
    return paginas;
  }
  // A file that can't be opened gives a null string, which compares equal to an empty one. It is
  // opened without the Text flag, so the \r\n endings arrive as written; the tests search for them
  // and count them.
  static QString Lea(const QString& ruta) {
    QFile f(ruta);
    if (!f.open(QIODevice::ReadOnly)) return QString();
    return QString::fromUtf8(f.readAll());
  }
  std::vector<QString> Cajas() const { return mensajes_.Textos(); }

  pruebas::DocumentosGuionados documentos;
  QTemporaryDir dir;
  // Shared by Copia and Datos, so the numbers run on across both kinds of file.
  int archivos = 0;
};

// Gives the first line that holds the part, without its line end. When none does, the null string
// makes a later endsWith or contains on a non-empty text fail, which is why many checks also print
// the line.
QString LineaCon(const QString& texto, const QString& parte) {
  for (const QString& l : texto.split(QStringLiteral("\r\n")))
    if (l.contains(parte)) return l;
  return QString();
}

TEST_F(LibrosDemo, ElEmisorVeSoloSuLibroEnElVisorLaCopiaYElArchivo) {
  IngreseAlMenu(QStringLiteral("emialim"));
  auto* libro = AbraDelMenu<CIINLIAR>(QStringLiteral("mnuCIINLIAR"));
  ASSERT_TRUE(libro);
  EXPECT_EQ(libro->txEmisor->text(), QStringLiteral("ALIMS"));
  // An issuer's user gets the issuer filled in and locked; the director's test below finds the
  // same box open.
  EXPECT_FALSE(libro->txEmisor->isEnabled());
  ASSERT_EQ(libro->coEmisiones->count(), 3);
  EXPECT_EQ(libro->coEmisiones->itemText(2),
            QStringLiteral("Serie  [ALIMS2]  Emitida [01/10/2026]  Instru. [ACOM] NO Negociable  [500 MM]   ISIN [KTALIM020008]"));
  const QStringList paginas = Visor(*libro);
  // An ASSERT and not an EXPECT, because the next lines index page 0 and an empty list would stop
  // the whole run.
  ASSERT_EQ(paginas.size(), 1);
  EXPECT_TRUE(paginas[0].contains(QStringLiteral("EMISOR: ALIMENTOS DEL VALLE S.A.")));
  EXPECT_TRUE(paginas[0].contains(QStringLiteral("| Capital Social: 1,500,000 |")));
  const QString copia = Copia(*libro);
  // The holder with both marks: A on its line, R on the next.
  const QString roble = LineaCon(copia, QStringLiteral("INVERSIONES EL ROBLE S.A."));
  // This check also guards the next one: if the holder were missing, roble would be empty and the
  // search for the second line would no longer be tied to that holder.
  EXPECT_TRUE(roble.endsWith(QStringLiteral("300 A"))) << roble.toStdString();
  EXPECT_TRUE(copia.contains(roble + QStringLiteral("\r\n") + QString(129, QLatin1Char(' ')) + QStringLiteral("460 R")));
  // The name of 45 characters goes on at column 32 of the next line.
  EXPECT_TRUE(copia.contains(QStringLiteral("\r\n") + QString(34, QLatin1Char(' ')) + QStringLiteral("E S.A ")));
  EXPECT_TRUE(copia.contains(QStringLiteral("TOTAL DE ACCIONES")));
  const QString datos = Datos(*libro);
  // The text ends in \r\n, so a plain split would give an empty last piece. Skipping it makes the
  // size the number of rows, the 13 that the box reports.
  const QStringList filas = datos.split(QStringLiteral("\r\n"), Qt::SkipEmptyParts);
  EXPECT_EQ(filas.size(), 13);
  // The data file carries bare figures: the capital printed as 1,500,000 is 1500000 here, because
  // the comma separates the fields. value(0) gives an empty string, not a crash, when there are no
  // rows.
  EXPECT_EQ(filas.value(0), QStringLiteral("ALIMS,,,ALIMENTOS DEL VALLE S.A.,,1500000,100000,,"));
  // Comparing the whole list also proves that the viewer and the text copy raised no box before
  // the transfer.
  EXPECT_EQ(Cajas(), std::vector<QString>{QStringLiteral("13 registros transferidos exitosamente")});
  // The last request is the data file's; the one for the text copy came before it.
  EXPECT_TRUE(documentos.Pedidos().back().nombreInicial.endsWith(QStringLiteral("/ALIMS_LibroAccionistas.TXT")));
}

TEST_F(LibrosDemo, ElDirectorLeeElLibroDeTodosLosEmisoresYDeUnaSerie) {
  IngreseAlMenu(QStringLiteral("director"));
  auto* libro = AbraDelMenu<CIINLIAR>(QStringLiteral("mnuCIINLIAR"));
  ASSERT_TRUE(libro);
  EXPECT_TRUE(libro->txEmisor->isEnabled());
  EXPECT_EQ(libro->txNombreEmisor->text(), QStringLiteral("Todos"));
  const QString todos = Copia(*libro);
  EXPECT_TRUE(todos.contains(QStringLiteral("EMISOR: ALIMENTOS DEL VALLE S.A.")));
  EXPECT_TRUE(todos.contains(QStringLiteral("| Código de isin:  ")));
  EXPECT_TRUE(todos.contains(QStringLiteral("PÁGINA: 1\r\n")));
  // One series: the typed issuer is checked before the query.
  libro->txEmisor->setText(QStringLiteral("ALIMS"));
  // setText moves no focus, so the test calls the leaving step itself. It goes before the choice
  // of series, so that index 2 is picked with ALIMS as the issuer, where it stands for ALIMS2.
  libro->SalgaEmisor();
  libro->coEmisiones->setCurrentIndex(2);
  const QString serie = Copia(*libro);
  EXPECT_TRUE(serie.contains(QStringLiteral("| Número de serie: ALIMS2")));
  EXPECT_TRUE(serie.contains(QStringLiteral("Cantidad de acciones emitidas: 500,000 |")));
  // The share is taken on the series alone: 5,000 of 500,000 issued is 1.0000%.
  EXPECT_TRUE(LineaCon(serie, QStringLiteral("PEREIRA SOTO HUGO")).contains(QStringLiteral("5,000     1.0000%")));
  EXPECT_FALSE(serie.contains(QStringLiteral("CAMPOS ROJAS IVAN")));
  EXPECT_TRUE(Cajas().empty());
}

TEST_F(LibrosDemo, LaSociedadDeFondosLeeSusDosFondos) {
  IngreseAlMenu(QStringLiteral("safihor"));
  auto* libro = AbraDelMenu<CIINLIIN>(QStringLiteral("mnuCIINLIIN"));
  ASSERT_TRUE(libro);
  EXPECT_EQ(libro->txEmisor->text(), QStringLiteral("HORIZ"));
  EXPECT_FALSE(libro->txEmisor->isEnabled());
  const QString ambos = Copia(*libro);
  EXPECT_TRUE(ambos.contains(QStringLiteral("|Fondo: HORIZ1  Moneda: 02 Dolares")));
  EXPECT_TRUE(ambos.contains(QStringLiteral("|Fondo: HORIZ2  Moneda: 01 Colones")));
  // This wording tells the two books apart: it must be missing here and appear once for each fund
  // in the detailed book below.
  EXPECT_FALSE(ambos.contains(QStringLiteral("PARTICIPACIONES DISPONIBLES")));
  // The page number starts again at 1 for each fund. The line end in the search keeps pages 10 and
  // above from counting.
  EXPECT_EQ(ambos.count(QStringLiteral("PÁGINA: 1\r\n")), 2);
  // The item is found by its text, not its position. HORIZ1 is in dollars and HORIZ2 in colones,
  // so this choice must drop the first and keep the second.
  libro->coMoneda->setCurrentIndex(libro->coMoneda->findText(QStringLiteral("01 - Colones")));
  const QString colones = Copia(*libro);
  EXPECT_FALSE(colones.contains(QStringLiteral("|Fondo: HORIZ1")));
  EXPECT_TRUE(colones.contains(QStringLiteral("|Fondo: HORIZ2")));
  auto* detallado = AbraDelMenu<CIINLIIR>(QStringLiteral("mnuCIINLIIR"));
  ASSERT_TRUE(detallado);
  const QString detalle = Copia(*detallado);
  EXPECT_EQ(detalle.count(QStringLiteral("PARTICIPACIONES DISPONIBLES")), 2);
  EXPECT_EQ(detalle.count(QStringLiteral("100.000% ")), 2);
  EXPECT_TRUE(detalle.contains(QStringLiteral("DETALLE DEL LIBRO DE INVERSIONISTAS AL 14 DE DICIEMBRE DE 2026")));
  EXPECT_TRUE(Cajas().empty());
}

TEST_F(LibrosDemo, EstadosDeDiciembreDeUnAccionistaYDeTodos) {
  IngreseAlMenu(QStringLiteral("emialim"));
  auto* estado = AbraDelMenu<CIINMOAC>(QStringLiteral("mnuCIINMOAC"));
  ASSERT_TRUE(estado);
  EXPECT_FALSE(estado->txEmisor->isEnabled());
  // The list counts from 0, so 11 is December. The period printed stops at 14/12/2026, not at the
  // end of the month.
  estado->mes->setCurrentIndex(11);
  estado->Isin->setCurrentIndex(estado->Isin->findText(QStringLiteral("KTALIM015552")));
  estado->txtNum_acc->setText(QStringLiteral("L000000003"));
  const QString uno = Copia(*estado);
  EXPECT_TRUE(uno.contains(QStringLiteral("Período del informe: 01/12/2026 al 14/12/2026")));
  EXPECT_TRUE(uno.contains(QStringLiteral("|Accionista: ALMACENES LA COSECHA S.A.")));
  EXPECT_EQ(uno.count(QStringLiteral("|Accionista:")), 1);
  // The spaces around each code keep it from matching inside a longer word.
  for (const char* tipo : {" AN ", " CR ", " DB "}) EXPECT_TRUE(uno.contains(QString::fromLatin1(tipo))) << tipo;
  // The opening balance is dated the day before the period starts: 30/11 for a period from 01/12.
  EXPECT_TRUE(LineaCon(uno, QStringLiteral("Total de Acciones al 30/11/2026")).endsWith(QStringLiteral("30,000          1,100              0")));
  // The run empties the holder box, so the next copy, with nothing else touched, covers all the
  // holders.
  EXPECT_EQ(estado->txtNum_acc->text(), QString());
  const QString todos = Copia(*estado);
  // the holders of the March events, out of the book since September, with their last movement
  EXPECT_EQ(todos.count(QStringLiteral("|Accionista:")), 18);
  // As many first pages as holders: each statement is numbered from 1.
  EXPECT_EQ(todos.count(QStringLiteral("PÁGINA: 1\r\n")), 18);
  EXPECT_TRUE(todos.contains(QStringLiteral("Para ésta fecha no hay movimientos, el último se registró el: 15/09/2026.")));
  EXPECT_TRUE(todos.contains(QStringLiteral("Para ésta fecha no hay movimientos, el último se registró el: 30/11/2026.")));
  EXPECT_TRUE(Cajas().empty());
  // Read only after the check for no boxes, since the transfer raises one.
  const QStringList filas = Datos(*estado).split(QStringLiteral("\r\n"), Qt::SkipEmptyParts);
  EXPECT_TRUE(filas.value(0).startsWith(QStringLiteral("A000000001,,,,,,,,0,0,0,"))) << filas.value(0).toStdString();
  // The pattern is anchored at the start of the row, so the account must be the first field, and
  // exactly one row may match.
  EXPECT_EQ(filas.filter(QRegularExpression(QStringLiteral("^L000000001,,,,,,,,9500,0,0,"))).size(), 1);
}

TEST_F(LibrosDemo, EstadosDeInversionistasEnUnRango) {
  IngreseAlMenu(QStringLiteral("safihor"));
  auto* estado = AbraDelMenu<CIINMOIN>(QStringLiteral("mnuCIINMOIN"));
  ASSERT_TRUE(estado);
  EXPECT_EQ(estado->txEmisor->text(), QStringLiteral("HORIZ"));
  estado->mskfecIni->FijeTexto(QStringLiteral("01/11/2026"));
  const QString texto = Copia(*estado);
  // The balance is dated the day before the start typed, 31/10 for 01/11, and is printed once in
  // each of the eight statements.
  EXPECT_EQ(texto.count(QStringLiteral("Saldo al 31/10/2026:")), 8);
  EXPECT_TRUE(texto.contains(QStringLiteral("Fondo: HORIZ1-PART")));
  EXPECT_TRUE(texto.contains(QStringLiteral("Fondo: HORIZ2-PARTC")));
  EXPECT_TRUE(texto.contains(QStringLiteral("Período: 01/11/2026 al 14/12/2026")));
  EXPECT_TRUE(LineaCon(texto, QStringLiteral("05/11/2026 10:00  VE ALDEB  BOREA")).size() > 0);
  EXPECT_TRUE(Cajas().empty());
}

TEST_F(LibrosDemo, MovimientosDelEmisorEnCadaOrdenYDeUnAccionista) {
  IngreseAlMenu(QStringLiteral("emialim"));
  auto* lista = AbraDelMenu<CIINMOEM>(QStringLiteral("mnuCIINMOEM"));
  ASSERT_TRUE(lista);
  EXPECT_EQ(lista->txtnem_emi->text(), QStringLiteral("ALIMS"));
  EXPECT_FALSE(lista->txtnem_emi->isEnabled());
  lista->mskfecIni->FijeTexto(QStringLiteral("01/12/2026"));
  // By date: the first movement of the month first; by document the same here; by holder, the
  // holder first in name order.
  const QString porFecha = Copia(*lista);
  EXPECT_TRUE(porFecha.contains(QStringLiteral("Período del informe: 01/12/2026 al 14/12/2026")));
  const QStringList lineas = porFecha.split(QStringLiteral("\r\n"));
  // Finds the first detail line: one with a digit just after a margin of three characters, which
  // passes over headings that start with letters there. "   01/12/2026 09:00 EN" has its 0 at
  // index 3 and comes back without the margin. The size is tested first, because at(3) on a
  // shorter line is out of range.
  const auto primera = [](const QString& texto) {
    for (const QString& l : texto.split(QStringLiteral("\r\n")))
      if (l.size() > 3 && l.at(3).isDigit()) return l.mid(3);
    return QString();
  };
  EXPECT_TRUE(primera(porFecha).startsWith(QStringLiteral("01/12/2026 09:00 EN"))) << primera(porFecha).toStdString();
  lista->opDocFecha->setChecked(true);
  EXPECT_TRUE(primera(Copia(*lista)).startsWith(QStringLiteral("01/12/2026 09:00 EN")));
  lista->opAcFechaDoc->setChecked(true);
  EXPECT_TRUE(primera(Copia(*lista)).contains(QStringLiteral("ALMACENES LA COSECHA S.A. [020-3101300001]")));
  lista->txtNum_acc->setText(QStringLiteral("L000000003"));
  lista->txtnom_acc->setText(QStringLiteral("ALMACENES LA COSECHA S.A."));
  lista->veMostrar->setChecked(true);
  const QString uno = Copia(*lista);
  // Three movements, so the holder's name is printed three times. With veMostrar ticked, the
  // document number in its spaced form is expected just as often.
  EXPECT_EQ(uno.count(QStringLiteral("ALMACENES LA COSECHA S.A. [020-3101300001]")), 3);
  EXPECT_EQ(uno.count(QStringLiteral(" 020 - 3101300001")), 3);
  // The closing remark, cut into lines of the report's width.
  EXPECT_TRUE(QString(uno).replace(QStringLiteral("\r\n   "), QStringLiteral(" ")).contains(QStringLiteral("Accionista: ALMACENES LA COSECHA S.A..  El informe ha sido impreso por el usuario "
                                          "EMIALIM.")));
  EXPECT_TRUE(Cajas().empty());
  const QString datos = Datos(*lista);
  // One line end for each row: the same three movements as on the printed list.
  EXPECT_EQ(datos.count(QStringLiteral("\r\n")), 3);
  EXPECT_TRUE(documentos.Pedidos().back().nombreInicial.endsWith(QStringLiteral("/ALIMS_Movimientos.TXT")));
}

TEST_F(LibrosDemo, MovimientosDeLaSociedadEnDosBloques) {
  IngreseAlMenu(QStringLiteral("safihor"));
  auto* lista = AbraDelMenu<CIINMOSA>(QStringLiteral("mnuCIINMOSA"));
  ASSERT_TRUE(lista);
  EXPECT_EQ(lista->txtnem_emi->text(), QStringLiteral("HORIZ"));
  lista->mskfecIni->FijeTexto(QStringLiteral("01/11/2026"));
  const QString texto = Copia(*lista);
  EXPECT_TRUE(texto.contains(QStringLiteral("* Fondo de inversión: HORIZ1\r\n")));
  EXPECT_TRUE(texto.contains(QStringLiteral("* Fondo de inversión: HORIZ2\r\n")));
  EXPECT_EQ(texto.count(QStringLiteral("Sub-totales:")), 2);
  // The search respects case, so "Sub-totales:" is not counted here. Two funds give two sub-totals
  // and one grand total.
  EXPECT_EQ(texto.count(QStringLiteral("Totales:   ")), 1);
  EXPECT_TRUE(texto.contains(QStringLiteral("El informe ha sido impreso por el usuario SAFIHOR.")));
  EXPECT_TRUE(Cajas().empty());
}

// The event typed as it is typed, then left.
void TecleeSuceso(SucesoRegistro& forma, const char* emisor, const char* suceso) {
  if (forma.txEmisor->isEnabled()) forma.txEmisor->setText(QString::fromLatin1(emisor));
  forma.txSuceso->setText(QString::fromLatin1(suceso));
  forma.SalgaEmisor();
  forma.SalgaSuceso();
}

// Another issuer's event is, to an issuer, an event nobody has: no note, the same words; its
// own issuer reads its note.
TEST_F(LibrosDemo, ElSucesoDeOtroEmisorEsComoElQueNoExiste) {
  IngreseAlMenu(QStringLiteral("emialim"));
  auto* efectivo = AbraDelMenu<CIINPADE>(QStringLiteral("mnuCIINPADE"));
  ASSERT_TRUE(efectivo);
  // Tries one event and returns its note together with the boxes raised by that try alone. The
  // boxes of earlier tries stay in the list, so the count taken beforehand marks where the new
  // ones start.
  const auto responde = [&](const char* suceso) {
    const std::size_t antes = Cajas().size();
    TecleeSuceso(*efectivo, "ALIMS", suceso);
    const QString nota = efectivo->txDescripcionSuceso->text();
    efectivo->Pulse(QStringLiteral("Visualizar"));
    const auto cajas = Cajas();
    return std::make_pair(nota, std::vector<QString>(cajas.begin() + static_cast<long>(antes), cajas.end()));
  };
  const auto nadie = responde("99.1");
  EXPECT_EQ(nadie.first, QString());
  EXPECT_EQ(nadie.second, (std::vector<QString>{QStringLiteral("Suceso financiero no existe"),
                                                QStringLiteral("No existe información para mostrar en el informe.")}));
  // The whole pair is compared, so a difference in the note, in the wording of a box or in the
  // number of boxes would fail.
  EXPECT_EQ(responde("2.1"), nadie);
  EXPECT_EQ(responde("1.1").first, QStringLiteral("DIVIDENDO EN EFECTIVO"));
}

TEST_F(LibrosDemo, ElDirectorImprimeElDividendoEnEfectivoAlCentimo) {
  IngreseAlMenu(QStringLiteral("director"));
  auto* efectivo = AbraDelMenu<CIINPADE>(QStringLiteral("mnuCIINPADE"));
  ASSERT_TRUE(efectivo);
  TecleeSuceso(*efectivo, "ALIMS", "1.1");
  EXPECT_EQ(efectivo->txDescripcionSuceso->text(), QStringLiteral("DIVIDENDO EN EFECTIVO"));
  const QString copia = Copia(*efectivo);
  // The totals add up: gross less tax is the net, on every holder and on the totals.
  EXPECT_TRUE(LineaCon(copia, QStringLiteral("TOTALES")).endsWith(
      QStringLiteral("20,000          1,000 100.0000%     250,000.00      37,500.00     212,500.00      12,500.00       1,875.00      10,625.00")))
      << LineaCon(copia, QStringLiteral("TOTALES")).toStdString();
  const QString zamora = LineaCon(copia, QStringLiteral("ZAMORA ARAYA LUIS"));
  // 250,000.00 over 20,000 shares is 12.50 each, so 37,500.00 answers to 3,000 shares. The
  // percentage is taken on both columns of the totals together: 3,000 of 21,000 is 14.2857%.
  EXPECT_TRUE(zamora.contains(QStringLiteral(" 14.2857%      37,500.00       5,625.00      31,875.00 "))) << zamora.toStdString();
  EXPECT_TRUE(zamora.endsWith(QStringLiteral(" DEP")));
  // Searching for the holder's line and the next as one text proves that the account stands
  // directly under its own holder, after 176 blanks.
  EXPECT_TRUE(copia.contains(zamora + QStringLiteral("\r\n") + QString(5 + 171, QLatin1Char(' ')) +
                             QStringLiteral("CUENTA 000003000009 EN BANCO BCNAL\r\n")));
  // Without an issuer link: no code.
  EXPECT_TRUE(LineaCon(copia, QStringLiteral("ROJAS UGALDE JOSE")).endsWith(QStringLiteral(" xxx")));
  // By balance from the largest: PUE before DEP, after the CER that always comes first.
  EXPECT_TRUE(copia.contains(QStringLiteral("[CER] Enviar cheque por correo certificado; [PUE] Acreditar en cuenta del puesto de "
                                            "bolsa; [DEP] Depositar en cuenta corriente.")))
      << LineaCon(copia, QStringLiteral("[CER]")).toStdString();
  EXPECT_TRUE(Cajas().empty());
  // The funds menu's item brings forward the same window, its boxes as they are.
  EXPECT_EQ(AbraDelMenu<CIINPADE>(QStringLiteral("mnuCIINPAPE")), efectivo);
  EXPECT_EQ(efectivo->txSuceso->text(), QStringLiteral(" 1.1 "));
  const QStringList filas = Datos(*efectivo).split(QStringLiteral("\r\n"), Qt::SkipEmptyParts);
  EXPECT_EQ(filas.size(), 7);
  // The 21000.00 is the sum of the two totals printed above, 20,000 and 1,000.
  EXPECT_TRUE(filas.value(0).startsWith(QStringLiteral("0,ALIMENTOS DEL VALLE S.A.,21000.00,,"))) << filas.value(0).toStdString();
  EXPECT_TRUE(documentos.Pedidos().back().nombreInicial.endsWith(QStringLiteral("/ALIMS_DivEfectivo.TXT")));
}

TEST_F(LibrosDemo, ElDirectorImprimeElSplitElDividendoEnAccionesYLosAsambleistas) {
  IngreseAlMenu(QStringLiteral("director"));
  auto* split = AbraDelMenu<CIINSPLI>(QStringLiteral("mnuCIINSPLI"));
  ASSERT_TRUE(split);
  TecleeSuceso(*split, "ALIMS", "1.2");
  const QString desdoble = Copia(*split);
  // With a factor of 1 the new shares equal the old in both columns, so no fraction is left and
  // nothing is paid in cash.
  EXPECT_TRUE(LineaCon(desdoble, QStringLiteral("TOTALES")).trimmed().endsWith(
      QStringLiteral("20,000          1,000         20,000          1,000     0.00000000        0.00")))
      << LineaCon(desdoble, QStringLiteral("TOTALES")).toStdString();
  EXPECT_TRUE(desdoble.contains(QStringLiteral("Factor del 'split': 1.000000000000")));
  EXPECT_EQ(Datos(*split).count(QStringLiteral("\r\n")), 7);
  EXPECT_TRUE(documentos.Pedidos().back().nombreInicial.endsWith(QStringLiteral("/ALIMSSplit.TXT")));
  auto* acciones = AbraDelMenu<CIINPADA>(QStringLiteral("mnuCIINPADA"));
  ASSERT_TRUE(acciones);
  TecleeSuceso(*acciones, "ALIMS", "6.1");
  acciones->opNombre->setChecked(true);
  const QString dividendo = Copia(*acciones);
  // The dividend is 5%: 781,110 gives 39,055.5, printed as 39,054 whole shares and 1.5 in
  // fractions. The whole shares are cut holder by holder, so the fractions can add up to more than
  // one. They are paid at 1,250.00 a share: 1.5 gives 1,875.00.
  EXPECT_TRUE(LineaCon(dividendo, QStringLiteral("TOTALES")).endsWith(QStringLiteral("781,110         39,054     1.50000000    1,875.00")))
      << LineaCon(dividendo, QStringLiteral("TOTALES")).toStdString();
  // The same sum for one holder: 5% of 60,050 is 3,002.5, so 3,002 shares and 0.5 paid as 625.00.
  EXPECT_TRUE(LineaCon(dividendo, QStringLiteral("HERRERA LOPEZ DIEGO")).endsWith(QStringLiteral("60,050          3,002     0.50000000      625.00 EOE")));
  // By name: ALMACENES before HERRERA.
  EXPECT_LT(dividendo.indexOf(QStringLiteral("ALMACENES LA COSECHA")), dividendo.indexOf(QStringLiteral("HERRERA LOPEZ")));
  auto* votantes = AbraDelMenu<CIINASAC>(QStringLiteral("mnuCIINASAC"));
  ASSERT_TRUE(votantes);
  TecleeSuceso(*votantes, "ALIMS", "6.1");
  const QString asamblea = Copia(*votantes);
  EXPECT_TRUE(asamblea.contains(QStringLiteral("Fecha de corte para asamblea: 30/11/2026")));
  EXPECT_TRUE(LineaCon(asamblea, QStringLiteral("TOTAL ACCIONES")).endsWith(QStringLiteral("792,110    100.000%")));
  // 30,000 of the 792,110 shares entitled is 3.7874%, rounded to four decimals.
  EXPECT_TRUE(LineaCon(asamblea, QStringLiteral("ALMACENES LA COSECHA")).endsWith(QStringLiteral("30,000     3.7874%")))
      << LineaCon(asamblea, QStringLiteral("ALMACENES LA COSECHA")).toStdString();
  // The only box of the whole test comes from the split's data file, so none of the three text
  // copies raised one.
  EXPECT_EQ(Cajas(), std::vector<QString>{QStringLiteral("7 registros transferidos exitosamente")});
}

TEST_F(LibrosDemo, LaSociedadDeFondosImprimeSuDividendoEnParticipaciones) {
  IngreseAlMenu(QStringLiteral("safihor"));
  auto* fondos = AbraDelMenu<CIINPADP>(QStringLiteral("mnuCIINPADP"));
  ASSERT_TRUE(fondos);
  EXPECT_EQ(fondos->txEmisor->text(), QStringLiteral("HORIZ"));
  EXPECT_FALSE(fondos->txEmisor->isEnabled());
  // The issuer is passed empty because the box is locked on HORIZ and is not typed.
  TecleeSuceso(*fondos, "", "3.3");
  const QString texto = Copia(*fondos);
  // The dividend is 2% in both funds: 110,000 gives 2,200 and 26,000 gives 520, with no fractions
  // to pay.
  EXPECT_TRUE(LineaCon(texto, QStringLiteral("[HORIZ1]")).trimmed().endsWith(QStringLiteral("110,000          2,200     0.00000000        0.00")))
      << LineaCon(texto, QStringLiteral("[HORIZ1]")).toStdString();
  EXPECT_TRUE(LineaCon(texto, QStringLiteral("[HORIZ2]")).trimmed().endsWith(QStringLiteral("26,000            520     0.00000000        0.00")))
      << LineaCon(texto, QStringLiteral("[HORIZ2]")).toStdString();
  // The line of HORIZ2 parts the two blocks. The last mention of this holder is the one looked
  // for, since an earlier one could belong to the first fund.
  EXPECT_LT(texto.indexOf(QStringLiteral("[HORIZ2]")), texto.lastIndexOf(QStringLiteral("MORA ARIAS JULIO")));
  EXPECT_GT(texto.indexOf(QStringLiteral("[HORIZ2]")), texto.indexOf(QStringLiteral("INVERSIONES MARINAS")));
  EXPECT_TRUE(Cajas().empty());
}

TEST_F(LibrosDemo, UnSucesoDeOtroEmisorSeRechaza) {
  IngreseAlMenu(QStringLiteral("director"));
  auto* efectivo = AbraDelMenu<CIINPADE>(QStringLiteral("mnuCIINPADE"));
  ASSERT_TRUE(efectivo);
  // The director may type any issuer, so an event of ALIMS can be asked for under HORIZ.
  TecleeSuceso(*efectivo, "HORIZ", "1.1");
  efectivo->Pulse(QStringLiteral("Visualizar"));
  // Here the refusal names the issuer, unlike the issuer's own user, who reads only that the event
  // does not exist. The order of the two boxes is part of the check.
  EXPECT_EQ(Cajas(), (std::vector<QString>{QStringLiteral("El suceso financiero no pertenece al emisor HORIZ"),
                                           QStringLiteral("No existe información para mostrar en el informe.")}));
  EXPECT_EQ(mensajes_.Cajas().front().titulo, QStringLiteral("Error al obtener lista de beneficiarios"));
}

}  // namespace libros_demo_test_cpp
