// The loan report of the loan screen on the scripted connection: its heading lines, the loan
// line field by field, the page break, the landscape printer, the viewer's pages and the boxes
// of a run that cannot go on.
#include "lending/tests/PantallaPrestamo.h"

#include <QFile>
#include <QLineEdit>
#include <QTemporaryDir>

#include "platform/ui/Impresora.h"
#include "platform/ui/Mensajes.h"

namespace informe_prestamo_test_cpp {

using pruebas::Filas;
using pruebas::Prestamo;

// Batches are compared as whole strings, so the blanks at both ends belong to the expected text.
const std::string kFecha = " exec marbo..sp_CUST_fecha_hora 112 ";
const QString kTitulos9 = QStringLiteral(
    "E   M   I   S   I   O   N                         P  R  E  S  T  A  M  O                   PRECIO     VALOR "
    "TRANSADO    PRECIO     VALOR TRANSADO                  O P E R A C I O N");

// The loan of Prestamo() as its line prints it, built field by field.
QString LineaEsperada() {
  // The last argument also cuts a text longer than its column, so a long value can never push the
  // columns after it.
  const auto izq = [](const char* t, int w) { return QString::fromUtf8(t).leftJustified(w, QLatin1Char(' '), true); };
  // Cuts like izq when the text is too long: the characters on the left stay and the end is lost,
  // even though short texts are pushed to the right.
  const auto der = [](const char* t, int w) { return QString::fromUtf8(t).rightJustified(w, QLatin1Char(' '), true); };
  // The widths and separators add up to 180. The series starts at 5 + 1 + 5 + 1 = 12, and the face
  // amount at 72, after the two participants and the two dates; the tests rely on both offsets.
  return izq("ABC", 5) + " " + izq("BON", 5) + " " + der("2024-1", 12) + " " + izq("BOREA", 5) + "-" + izq("02", 5) +
         " " + izq("ALDEB", 5) + "-" + izq("01", 5) + " " + "05/03/2024" + "  " + "04/06/2024" + " " +
         der("1,234,567", 15) + " " + der("98.50", 9) + " " + der("1,216,048.49", 18) + " " + der("99.10", 9) + " " +
         der("1,223,456.78", 18) + " " + der("7.25", 6) + " " + der("10.00", 5) + " " + der("91", 3) + " " +
         izq("12345", 8) + " " + izq("54321", 8);
}

class InformePrestamos : public pruebas::PantallaPrestamo {
 protected:
  // Every test starts with a printer dialog that is accepted; one that needs another answer
  // scripts the same name again.
  InformePrestamos() {
    modales.Guione(QStringLiteral("DialogoImpresora"), [](QDialog&) { return int(QDialog::Accepted); });
  }
  // One run of the key; the batches it sent.
  std::vector<std::string> Corra(MEPREINF& f, const char* clave, Filas filas, const char* fecha = "20240305") {
    const auto desde = conexion->Lotes().size();
    conexion->EncoleFilas({"fecha", "hora"}, {{fecha, "101500AM"}});
    Encole(std::move(filas));
    f.ProceseBoton(QString::fromLatin1(clave));
    return Desde(desde);
  }
};

TEST_F(InformePrestamos, ImprimeEnHorizontalUnaLineaDe180PorPrestamo) {
  auto f = Abra(pruebas::kBolsa);
  // A loan whose series and face amount fill or overflow their columns, printed after a normal one
  // to show that the line keeps its width.
  std::vector<std::string> largo = Prestamo();
  largo[2] = "SERIE-MUY-LARGA-2024";
  largo[9] = "123456789012.00";
  // Two loans take the same two batches as one: the clock and a single call for the loans.
  EXPECT_EQ(Corra(*f, "Imprimir", {Prestamo(), largo}), (std::vector<std::string>{kFecha, pruebas::kLlamadaBolsa}));
  EXPECT_TRUE(mensajes.Cajas().empty());
  EXPECT_TRUE(impresora.terminado);
  EXPECT_EQ(impresora.Printer().pageLayout().orientation(), QPageLayout::Landscape);
  const QStringList& l = impresora.lineas;
  ASSERT_EQ(l.size(), 9 + 2);
  EXPECT_TRUE(l[1].startsWith(QStringLiteral("MEPREINF")));
  EXPECT_TRUE(l[2].contains(QStringLiteral("INFORMACION DE LOS PRESTAMOS DE VALORES")));
  // The date comes from the scripted 20240305 and not from the clock of the machine. Trimming
  // leaves the position in the line unchecked.
  EXPECT_EQ(l[3].trimmed(), "AL 05 DE MARZO DEL 2024");
  EXPECT_EQ(l[6], kTitulos9);
  EXPECT_EQ(l[6].size(), 180);
  EXPECT_EQ(l[7].size(), 180);
  EXPECT_EQ(l[9], LineaEsperada());
  EXPECT_EQ(l[9].size(), 180);
  EXPECT_EQ(l[10].size(), 180);
  // The series of 20 characters is cut to its 12 from offset 12.
  EXPECT_EQ(l[10].mid(12, 12), "SERIE-MUY-LA");
  // The face amount prints without decimals, and 123,456,789,012 takes exactly the 15 places of
  // its column from offset 72.
  EXPECT_EQ(l[10].mid(72, 15), "123,456,789,012");
}

TEST_F(InformePrestamos, LaLineaTresDiceLaEmisionYNadaDeUnaCorridaAnterior) {
  // The first part given opens the line with PARA and the later ones just add their label. A blank
  // around the issuer is dropped, the series alone takes LA and keeps a blank in front, and three
  // empty boxes give an empty line.
  const struct {
    const char *emisor, *instrumento, *serie, *linea3;
  } casos[] = {
      {"ABC", "", "2024-1", "PARA EL EMISOR: ABC SERIE: 2024-1"},
      {" ABC", "BON", "2024-1", "PARA EL EMISOR: ABC INSTRUMENTO: BON SERIE: 2024-1"},
      {"ABC", "BON", "", "PARA EL EMISOR: ABC INSTRUMENTO: BON"},
      {"", "BON", "2024-1", "PARA EL INSTRUMENTO: BON SERIE: 2024-1"},
      {"", "", "2024-1", " PARA LA SERIE: 2024-1"},
      {"", "", "", ""},
  };
  for (const auto& k : casos) {
    auto f = Abra(pruebas::kBolsa);
    f->txtnem_emi->setText(QString::fromLatin1(k.emisor));
    f->txtnem_ins->setText(QString::fromLatin1(k.instrumento));
    f->txtserie->setText(QString::fromLatin1(k.serie));
    // Item 2 of the currencies is "02 DOLARES ESTADOU", which heading 6 repeats whole after EN.
    f->monedas->setCurrentIndex(2);
    // The headings are globals, so text from an earlier report would be printed again if this run
    // did not overwrite or empty each of them.
    for (QString* h : {&gEncabezado3, &gEncabezado4, &gEncabezado5, &gEncabezado7, &gEncabezado8})
      *h = QStringLiteral("de otro informe");
    Corra(*f, "Imprimir", {Prestamo()}, "20261214");
    EXPECT_EQ(gEncabezado2, "AL 14 DE DICIEMBRE DEL 2026") << k.linea3;
    EXPECT_EQ(gEncabezado3, k.linea3);
    EXPECT_EQ(gEncabezado6, "EN 02 DOLARES ESTADOU");
    for (QString* h : {&gEncabezado4, &gEncabezado5, &gEncabezado7, &gEncabezado8}) EXPECT_TRUE(h->isEmpty()) << k.linea3;
  }
}

TEST_F(InformePrestamos, LaLineaSetentaYUnoEmpiezaPaginaEnImpresoraYVisor) {
  auto f = Abra(pruebas::kBolsa);
  // A page holds 70 lines: 9 of heading and 61 loans. The 75 loans therefore leave 14 for a second
  // page and make one page break.
  Corra(*f, "Imprimir", Filas(75, Prestamo()));
  EXPECT_EQ(impresora.saltos, 1);
  const QStringList& l = impresora.lineas;
  const int encabezado = l.indexOf(LineaEsperada());  // heading lines, counted with the page's
  ASSERT_EQ(encabezado, 9);
  EXPECT_EQ(l.mid(encabezado, 70 - encabezado), QStringList(70 - encabezado, LineaEsperada()));
  // Line index 70 is the seventy-first line, the first of the new page; the page number stands two
  // lines further down, in the third heading line.
  EXPECT_TRUE(l[70].startsWith(QStringLiteral("KTL KASTELIA")));
  EXPECT_TRUE(l[72].endsWith(QStringLiteral("PAG:   2")));
  EXPECT_EQ(l.size(), 2 * 9 + 75);

  QStringList vistas;
  // The pages are read while the viewer is open, since the script runs inside the call that shows
  // it. The cast relies on the script's name: only a CEREPORT may arrive here.
  modales.Guione(QStringLiteral("CEREPORT"), [&](QDialog& d) {
    auto& visor = static_cast<CEREPORT&>(d);
    QString todo;
    // The pages are joined without a separator and split into lines afterwards, so the line counts
    // below run across pages.
    for (int p = 0; p < visor.CantidadPaginas(); ++p) todo += visor.TextoPagina(p);
    vistas = todo.split(QStringLiteral("\r\n"));
    return int(QDialog::Accepted);
  });
  Corra(*f, "Visualizar", Filas(75, Prestamo()));
  EXPECT_EQ(modales.Mostradas().back(), "CEREPORT");
  // The search starts at the second line to skip the heading of page one. With no second page it
  // would yield the size of the list, and the next check stops the test before that index is used.
  const int segunda = static_cast<int>(
      std::find_if(vistas.begin() + 1, vistas.end(), [](const QString& v) { return v.startsWith("KTL KASTELIA"); }) -
      vistas.begin());
  ASSERT_LT(segunda, vistas.size());
  // In the viewer's text three empty lines come right before the heading of the second page.
  EXPECT_EQ(vistas.mid(segunda - 3, 3), QStringList(3, QString()));
  // The viewer breaks at the same place as the printer: 61 loans before the second heading.
  EXPECT_EQ(vistas.mid(0, segunda - 3).count(LineaEsperada()), 70 - encabezado);
  EXPECT_EQ(vistas.count(LineaEsperada()), 75);
}

TEST_F(InformePrestamos, ElDialogoCanceladoNoConsultaYLosDemasAvisos) {
  auto f = Abra(pruebas::kBolsa);
  // Replaces the accepting answer of the fixture.
  modales.Guione(QStringLiteral("DialogoImpresora"), [](QDialog&) { return int(QDialog::Rejected); });
  const auto desde = conexion->Lotes().size();
  // Only the clock gets an answer: the dialog comes after it and before the loans, so a cancelled
  // run must not ask for them.
  conexion->EncoleFilas({"fecha", "hora"}, {{"20240305", "101500AM"}});
  f->ProceseBoton(QStringLiteral("Imprimir"));
  EXPECT_EQ(Desde(desde), std::vector<std::string>{kFecha});
  ASSERT_EQ(mensajes.Cajas().size(), 1u);
  EXPECT_EQ(Cajas()[0], "La impresión, fue cancelada.|32|");

  modales.Guione(QStringLiteral("DialogoImpresora"), [](QDialog&) { return int(QDialog::Accepted); });
  // An empty result gives a box of its own and is not treated as an error row.
  Corra(*f, "Imprimir", {});
  const auto desdeError = conexion->Lotes().size();
  f->txtnem_emi->setText(QStringLiteral("ABC"));
  conexion->EncoleFilas({"fecha", "hora"}, {{"20240305", "101500AM"}});
  // The error row takes the place of the loans, so the run sends the clock and one call. Refrescar
  // behaves differently: it clears the filters and asks a second time.
  EncoleError("La fecha digitada no es válida");
  f->ProceseBoton(QStringLiteral("Visualizar"));
  EXPECT_EQ(Desde(desdeError).size(), 2u);  // the filters stay and nothing is asked again
  EXPECT_EQ(f->txtnem_emi->text(), "ABC");
  // Makes the scripted printer fail after three lines, inside the heading, to reach the box for a
  // print that breaks off.
  impresora.fallaTrasLineas = 3;
  Corra(*f, "Imprimir", {Prestamo()});
  EXPECT_EQ(Cajas(), (std::vector<std::string>{
                         "La impresión, fue cancelada.|32|",
                         "No existe información de Préstamos con esas caracteristicas, favor verifique|16|Custodia",
                         "La fecha digitada no es válida|16|VORTA", "Error en la impresión, revise la impresora.|32|"}));
  // Visualizar was pressed once, but its error row ended the run before the viewer could open.
  EXPECT_TRUE(modales.Mostradas().end() ==
              std::find(modales.Mostradas().begin(), modales.Mostradas().end(), QStringLiteral("CEREPORT")));
}

TEST_F(InformePrestamos, AUnPdfEnHorizontal) {
  plataforma::InstaleImpresora(nullptr);  // the program's own printer, printing to a file
  QTemporaryDir dir;
  const QString ruta = dir.filePath(QStringLiteral("prestamos.pdf"));
  // Does what a user would do in the dialog: the output goes to the file before the run prints its
  // first line.
  modales.Guione(QStringLiteral("DialogoImpresora"), [&](QDialog&) {
    auto& p = plataforma::ImpresoraPrograma().Printer();
    p.setOutputFormat(QPrinter::PdfFormat);
    p.setOutputFileName(ruta);
    return int(QDialog::Accepted);
  });
  auto f = Abra(pruebas::kBolsa);
  // With 61 loans on the first page, 80 need a second one.
  Corra(*f, "Imprimir", Filas(80, Prestamo()));
  EXPECT_TRUE(mensajes.Cajas().empty());
  EXPECT_EQ(plataforma::ImpresoraPrograma().Printer().pageLayout().orientation(), QPageLayout::Landscape);
  EXPECT_GE(plataforma::ImpresoraPrograma().PaginasImpresas(), 2);
  QFile pdf(ruta);
  ASSERT_TRUE(pdf.open(QIODevice::ReadOnly));
  // A PDF file begins with this mark, so it is enough to tell that a document was written and not
  // an empty file.
  EXPECT_TRUE(pdf.read(5).startsWith("%PDF"));
  // Puts the scripted printer of the fixture back, because the installed printer is shared by the
  // whole program.
  plataforma::InstaleImpresora(&impresora);
}

}  // namespace informe_prestamo_test_cpp
