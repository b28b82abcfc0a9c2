// The pending sales run on the scripted connection: the procedure's call, the HTML page with its
// groups and totals read back, the workbook read back, and the runs that write nothing.
#include "intl/reports/tests/PruebaInforme.h"

#include <QCheckBox>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QTemporaryDir>
#include <memory>

#include "intl/reports/CIINVENPEN.h"
#include "platform/ui/CajaMascara.h"
#include "testing/LectorLibro.h"

namespace ciinvenpen_genere_documento_test_cpp {

using namespace pruebas_informe;
using Fila = std::vector<std::string>;

// Builds one result row of 22 values in the order the procedure returns them. The position carries
// the meaning: the balance is the eighteenth value, the row's date and time the twentieth and
// twenty-first, and the settlement currency that splits the groups is the last, although it is the
// second parameter here.
Fila Venta(const char* vendedor, const char* liquidacion, const char* venta, const char* saldo,
           const char* comprador = "BOREA", const char* fecha = "14/12/2026", const char* hora = "10:15:00") {
  return {vendedor, "NOMBRE", comprador, "NOMBRE C", "02",  venta,   "01/12/2026", "14/12/2026", "0",   "P",  "INT",
          "TESUS",  "tbill",  "T270318", "18/03/2027", "2", "1",     saldo,        "N",          fecha, hora, liquidacion};
}

// The call expected from the screen as it opens, compared byte for byte with its padding and line
// ends. The empty depositant and branch boxes go as null, the marked boxes give one digit apiece
// ('123', '12', '123456'), and 14/12/2026 becomes '20261214'.
const std::string kLlamada =
    "execute custodia..sp_INT_InformeVenPen \r\n @pue_ven     =null\r\n,@suc_ven     =null\r\n"
    ",@pue_com     =null\r\n,@suc_com     =null\r\n,@tipo        ='123'\r\n,@mercado     ='12'\r\n"
    ",@origen      ='123456'\r\n,@fec_liq     ='20261214'";

// Opens the screen on queued answers and presses its keys, with the documents going to a temporary
// folder that disappears along with the fixture.
struct CorridaVentasPendientes : PruebaInforme {
  QTemporaryDir carpeta;
  // The answers of the load have to be queued before Cargue runs, and in the order in which it
  // asks for them. The file name is set afterwards, so the path inside the temporary folder is the
  // one that stands when a key is pressed.
  std::unique_ptr<CIINVENPEN> Abra(const char* nombre) {
    EncoleCarga(kBolsa, "CEDIR", false);
    conexion->EncoleFilas({"fecha", "hora"}, {{"14/12/2026", "10:15:00"}});
    auto p = std::make_unique<CIINVENPEN>();
    p->Cargue();
    p->txNombreArchivo->setText(carpeta.filePath(QString::fromLatin1(nombre)));
    return p;
  }
  // Queues the procedure's result, presses the key and returns the batches sent by that press. An
  // empty list of rows still gives a result with its 22 columns, which is how the case without
  // data is played.
  std::vector<std::string> Pulse(CIINVENPEN& p, const char* clave, std::vector<Fila> filas) {
    conexion->EncoleFilas(Columnas(22), std::move(filas));
    // Counted before the press, so the batches of the load and of earlier presses stay out of the
    // returned list.
    const auto desde = conexion->Lotes().size();
    p.ProceseBoton(QString::fromLatin1(clave));
    return LotesDesde(desde);
  }
  // A file that cannot be opened comes back as an empty array, so a missing page fails the
  // comparisons of its content.
  static QByteArray Lea(const QString& ruta) {
    QFile f(ruta);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
  }
};

// The boxes as literals, the digits of the marked boxes, the date through its literal; an empty
// list or an invalid date goes as null.
TEST_F(CorridaVentasPendientes, LaLlamadaDelProcedimiento) {
  auto p = Abra("v.html");
  // The procedure is called even though it brings no rows; the run then tells the user and leaves
  // no file behind.
  EXPECT_EQ(Pulse(*p, "html", {}), std::vector<std::string>{kLlamada});
  EXPECT_EQ(Cajas(), std::vector<std::string>{"No hay datos para el informe|0|"});
  EXPECT_FALSE(QFile::exists(carpeta.filePath("v.html")));

  // The apostrophe in the value must come out doubled, as 'O''NEI', or it would end the literal
  // early.
  p->txpue_ven->setText(QStringLiteral("O'NEI"));
  p->txsuc_com->setText(QStringLiteral("NORTE"));
  // The box for all of them and the single boxes are unmarked separately. With to01 off, 2 and 3
  // remain and give '23'; with no market left the parameter is null; of the six origins 4 and 6
  // remain and give '46'.
  p->toTodas->setChecked(false);
  p->to01->setChecked(false);
  p->meTodos->setChecked(false);
  p->me01->setChecked(false);
  p->me02->setChecked(false);
  p->origenTodos->setChecked(false);
  for (QCheckBox* o : {p->origen01, p->origen02, p->origen03, p->origen05}) o->setChecked(false);
  // February has no day 31, so this text is not a date and has to reach the procedure as null.
  p->txfec_liq->FijeTexto(QStringLiteral("31/02/2026"));
  EXPECT_EQ(Pulse(*p, "excel", {}),
            std::vector<std::string>{
                "execute custodia..sp_INT_InformeVenPen \r\n @pue_ven     ='O''NEI'\r\n,@suc_ven     =null\r\n"
                ",@pue_com     =null\r\n,@suc_com     ='NORTE'\r\n,@tipo        ='23'\r\n,@mercado     =null\r\n"
                ",@origen      ='46'\r\n,@fec_liq     =null"});
}

// Groups by consecutive seller and settlement currency, totals from two operations, values escaped
// and written in ISO-8859-1, the heading's date and time from the first row.
TEST_F(CorridaVentasPendientes, LaPaginaPorVendedorYMoneda) {
  // The extension is typed in capitals; the run puts its own in lower case and writes the final
  // name back into the box.
  auto p = Abra("ventas.HTML");
  p->veAbrir->setChecked(false);
  // Six rows that make four groups: ALDEB in dollars twice, ALDEB in euros, BOREA in dollars, and
  // ALDEB in dollars twice again. The second row carries another date and time, so a heading that
  // did not take them from the first row would show 15/12/2026 11:00:00.
  EXPECT_EQ(Pulse(*p, "html",
                  {Venta("ALDEB", "DOLARES", "000260000013", "1234567.5", "B&<Ł\"'"),
                   Venta("ALDEB", "DOLARES", "000260000026", "0.5", "BOREA", "15/12/2026", "11:00:00"),
                   Venta("ALDEB", "EUROS", "000260000039", "20000"), Venta("BOREA", "DOLARES", "000260000052", "7"),
                   Venta("ALDEB", "DOLARES", "000260000065", "1"), Venta("ALDEB", "DOLARES", "000260000078", "2")}),
            std::vector<std::string>{kLlamada});
  EXPECT_TRUE(Cajas().empty());
  const QString ruta = carpeta.filePath("ventas.html");
  EXPECT_EQ(p->txNombreArchivo->text(), ruta);
  EXPECT_TRUE(documentos.Abiertos().isEmpty());
  const QByteArray bytes = Lea(ruta);
  EXPECT_TRUE(bytes.endsWith("</body>\r\n</html>\r\n"));
  // The final line end leaves an empty piece at the end of the list, which counts in the positions
  // taken from the end further down.
  const QStringList l = QString::fromLatin1(bytes).split(QStringLiteral("\r\n"));
  // Seven lines from the eighth on, joined with a bar so that the place of each line break is
  // compared too.
  EXPECT_EQ(l.mid(7, 7).join(QLatin1Char('|')),
            QString::fromUtf8(
                "<p align='center'><font color='#0000FF'><strong><big>Sentoria de la|Kastelia</big></strong></font></p>|"
                "<p align='center'><font color='#0000FF'><strong><big>Fecha de corte: 14/12/2026|"
                "</big></strong></font></p><div align='center'><center>|"
                "<p align='center'><font color='#0000FF'><strong><big>Fecha del reporte: 14/12/2026 10:15:00|"
                "</big></strong></font></p>|</center></div>"));
  EXPECT_EQ(l.count(QStringLiteral("</p><div align='center'><center> <table border='1' width='56%'>")), 4);
  EXPECT_EQ(l[20], QString::fromUtf8("    <td width='28%'><strong><em>Moneda liquidación</em></strong></td>"));
  EXPECT_EQ(l[21], "    <td width='72%' align='center'>DOLARES</td>");
  EXPECT_EQ(l[30], QString::fromUtf8("    <td width='12%' align='center'><em><strong>Comprador</strong></em></td>"));
  // The first sale's number anchors the cells around it, and the assertion stops the test before a
  // position is calculated from a failed search.
  const qsizetype fila = l.indexOf(QStringLiteral("    <td width='11%' align='center'>000260000013</td>"));
  ASSERT_GT(fila, 0);
  // The markup characters become entities. Ł does not exist in ISO-8859-1, so it is written by its
  // code point as &#321; instead of being lost in the encoding.
  EXPECT_EQ(l[fila - 1], "    <td width='11%' align='center'>B&amp;&lt;&#321;&quot;&#39;</td>");
  // The balance stands twelve values after the sale number in the row, and twelve lines after it
  // on the page.
  EXPECT_EQ(l[fila + 12], "    <td width='11%'><p align='right'>1,234,567.50</td>");
  EXPECT_EQ(l[fila + 13], "    <td width='11%' align='center'>N</td>");
  const QStringList totales{"<table border='1'>", "  <tr>", "    <td >Total pendiente</td>",
                            "    <td ><p align='right'>1,234,568.00</td>", "    <td >Total operaciones</td>",
                            "    <td ><p align='right'>2</td>", "  </tr>", "</table>"};
  // The search compares whole lines, so the wider group tables, which have a width attribute, do
  // not match. The first block belongs to the opening group: 1234567.5 + 0.5 = 1,234,568.00 in 2
  // operations.
  EXPECT_EQ(l.mid(l.indexOf(totales[0]), 8), totales);
  // The one-operation groups have no totals; the seller coming back opens a fourth group.
  EXPECT_EQ(l.count(QStringLiteral("    <td >Total pendiente</td>")), 2);
  // The last group adds up its own two sales, 1 + 2. Joined to the first group of the same seller
  // and currency it would have given 1,234,571.00.
  EXPECT_TRUE(l.contains(QStringLiteral("    <td ><p align='right'>3.00</td>")));
  // Fourth from the end: after it come the closing body tag, the closing html tag and the empty
  // piece left by the last line end.
  EXPECT_EQ(l[l.size() - 4],
            "<p align='center'><font color='#0000FF'><strong><big>F I N &nbsp &nbsp &nbsp  D E L &nbsp &nbsp &nbsp I N "
            "F O R M E</big></strong></font></p>");
}

// Texts stay text with their zeros, currency, days and balance are numbers; the heading rows'
// letter and the headings' fill; the workbook opened when asked.
TEST_F(CorridaVentasPendientes, ElLibroLeido) {
  // A name without an extension gets .xlsx from the workbook key. The box that opens the document
  // is left as the screen brings it, and the workbook is opened.
  auto p = Abra("ventas");
  // The second sale has an empty balance, which must go through the number column without a
  // message.
  Pulse(*p, "excel", {Venta("ALDEB", "DOLARES", "000260000013", "1234567.5"), Venta("BOREA", "EUROS", "000260000026", "")});
  EXPECT_TRUE(Cajas().empty());
  const QString ruta = carpeta.filePath("ventas.xlsx");
  EXPECT_EQ(p->txNombreArchivo->text(), ruta);
  EXPECT_EQ(documentos.Abiertos(), QStringList{ruta});
  pruebas::LectorLibro libro;
  ASSERT_TRUE(libro.Abra(ruta));
  const auto texto = [&](const char* celda) { return libro.Celda(QString::fromLatin1(celda)).texto; };
  EXPECT_EQ(texto("A1"), "Fecha reporte:");
  EXPECT_EQ(texto("B1"), "14/12/2026");
  EXPECT_EQ(libro.Celda("B1").tipo, pruebas::CeldaLeida::Texto);
  EXPECT_EQ(texto("B2"), "10:15:00");
  EXPECT_EQ(texto("A4"), "Vendedor ");
  EXPECT_EQ(texto("P4"), "saldo_pendiente ");
  EXPECT_EQ(texto("Q4"), "a_c ");
  // The columns skip both names of the row: the sale number, sixth in the row, is in D, and the
  // balance, eighteenth, is in P. As a number, 000260000013 would lose its leading zeros.
  EXPECT_EQ(texto("D5"), "000260000013");
  EXPECT_EQ(libro.Celda("D5").tipo, pruebas::CeldaLeida::Texto);
  for (const char* numero : {"C5", "G5", "P5"}) EXPECT_EQ(libro.Celda(numero).tipo, pruebas::CeldaLeida::Numero) << numero;
  // The currency code arrives as "02" and is stored as the number 2.
  EXPECT_EQ(libro.Celda("C5").numero, 2);
  EXPECT_EQ(libro.Celda("P5").numero, 1234567.5);
  EXPECT_EQ(libro.Celda("P5").formato, "#,##0.00");
  EXPECT_EQ(texto("A6"), "BOREA");
  // One cell for each style: row 1 has the report's date, row 4 the column headings, and row 5 the
  // first sale.
  const pruebas::CeldaLeida titulo = libro.Celda("A1"), encabezado = libro.Celda("Q4"), dato = libro.Celda("A5");
  EXPECT_TRUE(titulo.negrita && encabezado.negrita);
  EXPECT_FALSE(dato.negrita);
  EXPECT_EQ(titulo.tamano, 12);
  EXPECT_EQ(encabezado.tamano, 12);
  EXPECT_EQ(encabezado.fuente, "Arial Narrow");
  EXPECT_EQ(encabezado.color, "FFFFFFFF");
  EXPECT_EQ(encabezado.fondo, "FF000080");
  EXPECT_TRUE(dato.fondo.isEmpty());
  EXPECT_GE(libro.AnchoColumna(4), 12);
}

// A document that cannot be written is told with the screen's words, and nothing is opened.
TEST_F(CorridaVentasPendientes, ElArchivoQueNoSePuedeEscribir) {
  // The folder of this path does not exist, so the write fails after the procedure has already
  // brought a row. Both keys have to tell it, and neither may create the folder.
  auto p = Abra("falta/ventas.html");
  Pulse(*p, "html", {Venta("ALDEB", "DOLARES", "000260000013", "1")});
  Pulse(*p, "excel", {Venta("ALDEB", "DOLARES", "000260000013", "1")});
  const std::string aviso =
      "Archivo escogido ya está abierto, deberá cambiar el nombre en la casilla correspondiente|0|";
  EXPECT_EQ(Cajas(), (std::vector<std::string>{aviso, aviso}));
  EXPECT_TRUE(documentos.Abiertos().isEmpty());
  EXPECT_FALSE(QDir(carpeta.filePath("falta")).exists());
}

}  // namespace ciinvenpen_genere_documento_test_cpp
