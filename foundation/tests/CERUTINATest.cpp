#include <gtest/gtest.h>

#include "testing/ImpresionQt.h"

#include <QBuffer>
#include <QDir>
#include <QFileInfo>
#include <QTemporaryDir>

#include "foundation/CERUTINA.h"
#include "testing/ImpresoraGuionada.h"

namespace cerutina_test_cpp {

TEST(CERUTINA, Ajustes) {
  EXPECT_EQ(CERUTINA::AjusteDerecha("12345", 3), QStringLiteral("123"));
  EXPECT_EQ(CERUTINA::AjusteDerecha("7", 3), QStringLiteral("  7"));
  EXPECT_EQ(CERUTINA::AjusteIzquierda("AB", 4), QStringLiteral("AB  "));
  EXPECT_EQ(CERUTINA::AjusteIzquierda("ABCDEF", 4), QStringLiteral("ABCD"));
  EXPECT_EQ(CERUTINA::Centre("ABC", 6), QStringLiteral(" ABC  "));
  EXPECT_EQ(CERUTINA::Centre("ABCDEFG", 6), QStringLiteral("ABCDEF"));
  EXPECT_EQ(CERUTINA::AjusteIzquierda("AB", -1), QString());
}

struct ArchivoEnMemoria {
  QBuffer buffer;
  ArchivoEnMemoria() {
    buffer.open(QIODevice::WriteOnly);
    gArchivoInforme = &buffer;
  }
  ~ArchivoEnMemoria() { gArchivoInforme = nullptr; }
  QStringList Lineas() const {
    QStringList l = QString::fromUtf8(buffer.data()).split(QStringLiteral("\r\n"));
    l.removeLast();
    return l;
  }
};

// A fresh home without a documents folder: reports and workbooks are proposed in one that is
// made on the spot, so writing them never fails for want of it.
TEST(CERUTINA, CarpetaDeInformesSeCreaEnLaCasaNueva) {
  QTemporaryDir casa;
  const QByteArray home = qgetenv("HOME"), xdg = qgetenv("XDG_CONFIG_HOME");
  qputenv("HOME", casa.path().toUtf8());
  qputenv("XDG_CONFIG_HOME", (casa.path() + "/.config").toUtf8());
  const QString carpeta = CERUTINA::CarpetaInformes();
  qputenv("HOME", home);
  if (xdg.isNull()) qunsetenv("XDG_CONFIG_HOME");
  else qputenv("XDG_CONFIG_HOME", xdg);
  EXPECT_EQ(carpeta, casa.path() + "/Documents");
  EXPECT_TRUE(QFileInfo(carpeta).isDir());
}

// The company, system and server clock every page heading shows.
void FijeEncabezadoComun() {
  gNombreEmpresa = QStringLiteral("ACME");
  gTitulo = QStringLiteral("Sistema");
  gFechaServidor = QStringLiteral("20230115");
  gHoraServidor = QStringLiteral("093500AM");
}

TEST(CERUTINA, EncabezadoDePagina) {
  ArchivoEnMemoria archivo;
  FijeEncabezadoComun();
  std::int16_t paginas = 0, lineas = 7;
  CERUTINA::ImprimaEncabezado("CIINX", "TITULO", "", "H3", "", "", "", "", "", "", "", 40,
                              "ARCHIVO", paginas, lineas);
  const QStringList l = archivo.Lineas();
  ASSERT_EQ(l.size(), 5);
  EXPECT_EQ(l[0], QStringLiteral("ACME").leftJustified(30) + QStringLiteral("15/01/2023"));
  EXPECT_TRUE(l[1].startsWith(QStringLiteral("CIINX")));
  EXPECT_TRUE(l[1].endsWith(QStringLiteral("09:35AM")));
  EXPECT_EQ(l[1].size(), 40);
  EXPECT_EQ(l[2], QStringLiteral("                 TITULO         PAG:   1"));
  EXPECT_EQ(l[3], QString());
  EXPECT_EQ(l[4], QStringLiteral("H3"));
  EXPECT_EQ(paginas, 1);
  EXPECT_EQ(lineas, 5);
}

TEST(CERUTINA, EncabezadoConReglasYEmpresaLarga) {
  ArchivoEnMemoria archivo;
  gNombreEmpresa = QString(50, QLatin1Char('E'));
  gFechaServidor = QStringLiteral("20231231");
  gHoraServidor = QStringLiteral("110000PM");
  std::int16_t paginas = 998, lineas = 0;
  CERUTINA::ImprimaEncabezado("F", "T", "SUB", "", "", "", "", "", "", "NOVENA", "DECIMA", 40,
                              "ARCHIVO", paginas, lineas);
  const QStringList l = archivo.Lineas();
  ASSERT_EQ(l.size(), 9);
  EXPECT_EQ(l[0], QString(30, QLatin1Char('E')) + QStringLiteral("31/12/2023"));
  EXPECT_TRUE(l[2].endsWith(QStringLiteral("PAG: 999")));
  EXPECT_EQ(l[3].trimmed(), QStringLiteral("SUB"));
  EXPECT_EQ(l[5], QString(40, QLatin1Char('_')));
  EXPECT_EQ(l[6], QStringLiteral("NOVENA"));
  EXPECT_EQ(l[7], QStringLiteral("DECIMA"));
  EXPECT_EQ(l[8], QString(40, QLatin1Char('_')));
  EXPECT_EQ(lineas, 9);
  CERUTINA::ImprimaEncabezado("F", "T", "", "", "", "", "", "", "", "", "", 40, "ARCHIVO",
                              paginas, lineas);
  EXPECT_TRUE(archivo.Lineas()[11].endsWith(QStringLiteral("PAG: 1000")));
}

// Pages of one report repeat their heading with the next number; a heading text, the company
// or the server's time changed between pages shows on the next page.
TEST(CERUTINA, EncabezadosSeguidosSiguenASusTextos) {
  ArchivoEnMemoria archivo;
  FijeEncabezadoComun();
  std::int16_t paginas = 0, lineas = 0;
  const auto encabece = [&](const QString& h3) {
    CERUTINA::ImprimaEncabezado("F", "T", "", h3, "", "", "", "", "", "", "", 40, "ARCHIVO", paginas, lineas);
  };
  encabece(QStringLiteral("GRUPO 1"));
  encabece(QStringLiteral("GRUPO 1"));
  gNombreEmpresa = QStringLiteral("OTRA");
  gHoraServidor = QStringLiteral("101500AM");
  encabece(QStringLiteral("GRUPO 2"));
  const QStringList l = archivo.Lineas();
  ASSERT_EQ(l.size(), 15);
  EXPECT_EQ(l.mid(0, 5), (QStringList{l[0], l[1], l[2], QString(), QStringLiteral("GRUPO 1")}));
  EXPECT_TRUE(l[2].endsWith(QStringLiteral("PAG:   1")));
  EXPECT_EQ(l.mid(5, 2), l.mid(0, 2));
  EXPECT_TRUE(l[7].endsWith(QStringLiteral("PAG:   2")));
  EXPECT_EQ(l[9], QStringLiteral("GRUPO 1"));
  EXPECT_EQ(l[10], QStringLiteral("OTRA").leftJustified(30) + QStringLiteral("15/01/2023"));
  EXPECT_TRUE(l[11].endsWith(QStringLiteral("10:15AM")));
  EXPECT_TRUE(l[12].endsWith(QStringLiteral("PAG:   3")));
  EXPECT_EQ(l[14], QStringLiteral("GRUPO 2"));
}

TEST(CERUTINA, LineaVaciaVaciaLaVariable) {
  ArchivoEnMemoria archivo;
  QString linea = QStringLiteral("algo");
  CERUTINA::ImprimaLineaVacia(linea, "ARCHIVO");
  EXPECT_TRUE(linea.isEmpty());
  EXPECT_EQ(archivo.Lineas(), QStringList{QString()});
}

// Halves of blanks go to the even count; a text wider than the line is never cut.
TEST(CERUTINA, CentradoParejo) {
  const struct {
    const char* texto;
    int ancho;
    int blancos;
  } casos[] = {{"AB", 8, 3}, {"ABC", 8, 2}, {"A", 8, 4}, {"ABCDE", 8, 2}, {"ABCDEFGHIJ", 8, 0}, {"", 130, 65}};
  for (const auto& c : casos) {
    SCOPED_TRACE(c.texto);
    EXPECT_EQ(CERUTINA::CentreParejo(QString::fromLatin1(c.texto), c.ancho),
              QString(c.blancos, QLatin1Char(' ')) + QString::fromLatin1(c.texto));
  }
}

TEST(CERUTINA, HoraDelEstilo109) {
  EXPECT_EQ(CERUTINA::HoraEstilo109(QStringLiteral("Dec 14 2026  6:41:35:123PM")), QStringLiteral(" 6:41:35 PM"));
  EXPECT_EQ(CERUTINA::HoraEstilo109(QStringLiteral("Jan  2 2026 11:05:09:000AM")), QStringLiteral("11:05:09 AM"));
}

// The form feed alone on a line starts the next sheet instead of being drawn.
TEST(CERUTINA, SaltoDePaginaEnLaImpresora) {
  pruebas::ImpresoraGuionada impresora;
  EXPECT_TRUE(CERUTINA::EscribaLinea(QStringLiteral("uno"), QStringLiteral("IMPRESORA")));
  EXPECT_TRUE(CERUTINA::EscribaLinea(QString(CERUTINA::kSaltoPagina), QStringLiteral("IMPRESORA")));
  EXPECT_TRUE(CERUTINA::EscribaLinea(QStringLiteral("dos"), QStringLiteral("IMPRESORA")));
  EXPECT_EQ(impresora.lineas, QStringList({QStringLiteral("uno"), QStringLiteral("dos")}));
  EXPECT_EQ(impresora.saltos, 1);
}

}  // namespace cerutina_test_cpp
