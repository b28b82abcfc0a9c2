// The direct-transfer report: its statement from the filter, the HTML page and the workbook.
#include <gtest/gtest.h>

#include "testing/ImpresionQt.h"

#include <QAction>
#include <QFile>
#include <QLineEdit>
#include <QRadioButton>
#include <QApplication>
#include <QKeyEvent>
#include <QTemporaryDir>

#include "PantallaGuionada.h"
#include "foundation/Globales.h"
#include "intl/transfers/CIINTRDI.h"
#include "intl/transfers/InformeTraspasos.h"
#include "platform/ui/BarraEstado.h"
#include "platform/ui/BarraHerramientas.h"
#include "platform/ui/CajaMascara.h"
#include "shell/GlobalesConsola.h"
#include "testing/LectorLibro.h"

namespace informe_traspasos_test_cpp {

QStringList Fila(const char* traspaso, const char* estado, const char* recibido, const char* movimiento,
                 const char* operacion, const char* facial, const char* nombre, const char* cedula) {
  return {traspaso, "11/12/2026", "ALDEB", "ALDEB", "ALDEBARAN & CIA", "BOREA", "BOREA", "BOREALIS", recibido,
          estado, movimiento, operacion, "bono$", "A12", facial, "000590", nombre, cedula};
}

// Transfer 20: three to deliver and one to receive; 3: annulled.
const FilasInforme kFilas = {
    Fila("20", "C", "", "1", "202600000070", "8000.00", "ROJAS & HIJOS <INV>", "000345678"),
    Fila("20", "C", "", "1", "202600000077", "4000.10", "D'ACOSTA \"M\"", "1"),
    Fila("20", "C", "", "1", "202600000078", "0.01", "ŁUKASZ", "2"),
    Fila("20", "C", "", "2", "202600000070", "1234567.5", "ZAMORA", "3"),
    Fila("3", "N", "09/12/2026", "1", "202600000714", "5000.00", "X", "4"),
};

QString Lea(const QString& ruta) {
  QFile f(ruta);
  if (!f.open(QIODevice::ReadOnly)) return {};
  return QString::fromLatin1(f.readAll());
}

TEST(InformeTraspasos, PaginaHtmlEscapadaConCifraControl) {
  QTemporaryDir dir;
  const QString ruta = dir.filePath("informe.html");
  EscribaInformeHtml(ruta, kFilas, false);
  const QStringList lineas = Lea(ruta).split("\r\n");
  const QString todo = lineas.join("\n");
  EXPECT_EQ(lineas.mid(0, 7).join("|"),
            "<html>|<head>|<title>Informe de traspaso directo</title>|<meta http-equiv='Content-Type' "
            "content='text/html; charset=iso-8859-1'>|<meta name='GENERATOR' content='Generado por VORTI'>|</head>|"
            "<body>");
  EXPECT_EQ(lineas[8], "<p align='center'><font color='#0000FF'><strong><big>Traspaso directo de valores número 20");
  EXPECT_EQ(lineas[13], "    <td width='72%' align='center'>11 DE DICIEMBRE DE 2026</td>");
  EXPECT_EQ(lineas[17], "    <td width='72%' align='center'>[ALDEB/ALDEB]&nbsp; ALDEBARAN &amp; CIA</td>");
  EXPECT_EQ(lineas[25], "    <td width='72%' align='center'></td>");
  EXPECT_EQ(lineas[29], "    <td width='72%' align='center'>Cerrado</td>");
  EXPECT_EQ(lineas[33], "<p align='center'><strong><big>Detalle de valores a entregar");
  EXPECT_TRUE(todo.contains("    <td width='33%' align='center'>ROJAS &amp; HIJOS &lt;INV&gt;</td>"));
  EXPECT_TRUE(todo.contains("    <td width='33%' align='center'>D&#39;ACOSTA &quot;M&quot;</td>") ||
              todo.contains("    <td width='33%' align='center'>D&#x27;ACOSTA &quot;M&quot;</td>") ||
              todo.contains("    <td width='33%' align='center'>D&apos;ACOSTA &quot;M&quot;</td>"));
  EXPECT_TRUE(todo.contains("    <td width='33%' align='center'>&#321;UKASZ</td>"));
  EXPECT_TRUE(todo.contains("    <td width='13%'><p align='right'>8,000.00</td>"));
  EXPECT_EQ(todo.count("Cifra control"), 1);
  EXPECT_TRUE(todo.contains("    <td width='13%'>Cifra control</td>\n    <td width='13%'><p align='right'>12,000.11</td>"));
  EXPECT_TRUE(todo.contains("Detalle de valores a recibir"));
  EXPECT_TRUE(todo.contains("    <td width='13%'><p align='right'>1,234,567.50</td>"));
  // The annulled transfer: its header only, with its date of receipt written long.
  const int anulado = static_cast<int>(lineas.indexOf(
      "<p align='center'><font color='#0000FF'><strong><big>Traspaso directo de valores número 3"));
  ASSERT_GT(anulado, 0);
  EXPECT_EQ(lineas[anulado + 17], "    <td width='72%' align='center'>09 DE DICIEMBRE DE 2026</td>");
  EXPECT_EQ(lineas[anulado + 21], "    <td width='72%' align='center'>Anulado</td>");
  EXPECT_EQ(lineas[anulado + 24], "</center></div>");
  EXPECT_EQ(lineas.mid(anulado + 25).join("|"),
            "<p align='center'><font color='#0000FF'><strong><big>F I N &nbsp &nbsp &nbsp  D E L &nbsp &nbsp &nbsp I "
            "N F O R M E</big></strong></font></p>|</body>|</html>|");
}

TEST(InformeTraspasos, SinNombresParaLaBolsa) {
  QTemporaryDir dir;
  EscribaInformeHtml(dir.filePath("a.html"), kFilas, true);
  EXPECT_FALSE(Lea(dir.filePath("a.html")).contains("ROJAS"));
  EscribaInformeLibro(dir.filePath("a.xlsx"), kFilas, true);
  pruebas::LectorLibro libro;
  ASSERT_TRUE(libro.Abra(dir.filePath("a.xlsx")));
  EXPECT_EQ(libro.Celda("Q2").tipo, pruebas::CeldaLeida::Vacia);
  EXPECT_EQ(libro.Celda("P2").texto, "000590");
}

TEST(InformeTraspasos, LibroConCeldasTipadas) {
  QTemporaryDir dir;
  const QString ruta = dir.filePath("informe.xlsx");
  EscribaInformeLibro(ruta, kFilas, false);
  pruebas::LectorLibro libro;
  ASSERT_TRUE(libro.Abra(ruta));
  using T = pruebas::CeldaLeida;
  const struct {
    const char* celda;
    T::Tipo tipo;
    const char* texto;
  } casos[] = {
      {"A1", T::Texto, "traspaso"},     {"R1", T::Texto, "número_cédula"}, {"A2", T::Numero, ""},
      {"B2", T::Fecha, ""},             {"C2", T::Texto, "ALDEB"},         {"I2", T::Vacia, ""},
      {"I6", T::Fecha, ""},             {"K2", T::Numero, ""},             {"L2", T::Texto, "202600000070"},
      {"N2", T::Texto, "A12"},          {"O2", T::Texto, "8000.00"},       {"P2", T::Texto, "000590"},
      {"Q2", T::Texto, "ROJAS & HIJOS <INV>"}, {"R2", T::Texto, "000345678"},
  };
  for (const auto& k : casos) {
    SCOPED_TRACE(k.celda);
    const T c = libro.Celda(k.celda);
    EXPECT_EQ(c.tipo, k.tipo);
    if (*k.texto) {
      EXPECT_EQ(c.texto, QString::fromUtf8(k.texto));
    }
  }
  EXPECT_EQ(libro.Celda("A2").numero, 20);
}

// An existing document stays as it was when the new one cannot be written.
TEST(InformeTraspasos, FallaDejaElDocumentoAnterior) {
  QTemporaryDir dir;
  const QString ruta = dir.filePath("no/existe/informe.html");
  EXPECT_THROW(EscribaInformeHtml(ruta, kFilas, false), ErrorInforme);
  EXPECT_FALSE(QFile::exists(ruta));
}

struct Formulario : PantallaGuionada {
  void SetUp() override { gSiglaEmpresa = QStringLiteral("KTL"); }
};

// The statement: each argument on its line, codes quoted, numbers plain, dates YYYYMMDD, null
// for what is empty or no date; the side by the option.
TEST_F(Formulario, SentenciaDelFiltro) {
  gLineaComandos = QStringLiteral("-uDIRECTOR -tBOLSA -eBOLSA -iBOLSA");
  conexion->EncoleFilas({"perfil"}, {{"COSUG"}});
  CIINTRDI f;
  EXPECT_TRUE(f.txDepositante->isEnabled());
  EXPECT_TRUE(f.opCualquiera->isChecked());
  EXPECT_EQ(f.Sentencia().toStdString(),
            "execute custodia..sp_INT_InformeTraDir\r\n @nem_dep     =null\r\n,@nem_suc     =null\r\n"
            ",@numero_desde=null\r\n,@numero_hasta=null\r\n,@fecha_desde =null\r\n,@fecha_hasta =null\r\n"
            ",@posicion    =1");
  f.txDepositante->setText("BOREA");
  f.txSucursal->setText("O'B");
  f.txNumeroDesde->setText("20");
  f.txFechaDesde->setText("05/12/2026");
  f.txFechaHasta->setText("31/02/2026");
  f.opRecibe->setChecked(true);
  EXPECT_EQ(f.Sentencia().toStdString(),
            "execute custodia..sp_INT_InformeTraDir\r\n @nem_dep     ='BOREA'\r\n,@nem_suc     ='O''B'\r\n"
            ",@numero_desde=20\r\n,@numero_hasta=null\r\n,@fecha_desde ='20261205'\r\n,@fecha_hasta =null\r\n"
            ",@posicion    =3");
}

// The dates are masked boxes: typed digits land around the slashes and go as the date.
TEST_F(Formulario, FechasConMascara) {
  gLineaComandos = QStringLiteral("-uDIRECTOR -tBOLSA -eBOLSA -iBOLSA");
  conexion->EncoleFilas({"perfil"}, {{"COSUG"}});
  CIINTRDI f;
  auto* desde = qobject_cast<plataforma::CajaMascara*>(f.txFechaDesde);
  ASSERT_NE(desde, nullptr);
  EXPECT_EQ(desde->Mascara(), "##/##/####");
  desde->setFocus();
  desde->setCursorPosition(0);
  for (const QChar digito : QStringLiteral("05122026")) {
    QKeyEvent tecla(QEvent::KeyPress, Qt::Key_0 + digito.digitValue(), Qt::NoModifier, QString(digito));
    QApplication::sendEvent(desde, &tecla);
  }
  EXPECT_EQ(desde->Texto(), "05/12/2026");
  EXPECT_NE(f.Sentencia().toStdString().find(",@fecha_desde ='20261205'\r\n,@fecha_hasta =null"), std::string::npos);
}

// A document name without extension is refused before anything is read or written; no rows
// writes nothing.
TEST_F(Formulario, NombreSinExtensionYSinDatos) {
  gLineaComandos = QStringLiteral("-uDIRECTOR -tBOLSA -eBOLSA -iBOLSA");
  conexion->EncoleFilas({"perfil"}, {{"COSUG"}});
  CIINTRDI f;
  QTemporaryDir dir;
  f.txNombreArchivo->setText(dir.filePath("informe"));
  OlvideLotes();
  f.ProceseBoton("html");
  EXPECT_EQ(LotesNuevos(), std::vector<std::string>{});
  EXPECT_EQ(mensajes.Textos(), std::vector<QString>{"El nombre del documento debe tener una extensión"});
  f.txNombreArchivo->setText(dir.filePath("informe.HTML"));
  conexion->Encole({});
  f.ProceseBoton("excel");
  EXPECT_EQ(f.txNombreArchivo->text(), dir.filePath("informe.xlsx"));
  EXPECT_EQ(mensajes.Textos().back(), "No hay datos para el informe");
  EXPECT_FALSE(QFile::exists(dir.filePath("informe.xlsx")));
  EXPECT_EQ(f.Aviso->TextoPanel(1), "");
}

}  // namespace informe_traspasos_test_cpp
