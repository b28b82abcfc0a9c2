#include <gtest/gtest.h>

#include "testing/ImpresionQt.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include "foundation/LibroCalculo.h"
#include "testing/DocumentosGuionados.h"
#include "testing/LectorLibro.h"

namespace libro_calculo_test_cpp {

using pruebas::CeldaLeida;

struct LibroDePrueba : ::testing::Test {
  QString Ruta(const QString& nombre = QStringLiteral("libro.xlsx")) const { return dir.filePath(nombre); }
  pruebas::LectorLibro Lea(const QString& ruta) {
    pruebas::LectorLibro lector;
    EXPECT_TRUE(lector.Abra(ruta)) << ruta.toStdString();
    return lector;
  }
  QStringList Archivos() const { return QDir(dir.path()).entryList(QDir::Files | QDir::Hidden); }
  QTemporaryDir dir;
};

TEST_F(LibroDePrueba, CeldasConTipoSegunLaListaDeTipos) {
  const struct {
    const char* tipo;
    const char* valor;
    CeldaLeida::Tipo leida;
    const char* texto;
    double numero;
  } casos[] = {
      {"h", "00123", CeldaLeida::Texto, "00123", 0},  // text without the apostrophe
      {"h", "15/01/2023", CeldaLeida::Texto, "15/01/2023", 0},
      {"n", "1234.50", CeldaLeida::Numero, "", 1234.5},
      {"n", "-1,234,567.25", CeldaLeida::Numero, "", -1234567.25},
      {"n", "1,5", CeldaLeida::Texto, "1,5", 0},
      {"n", "abc", CeldaLeida::Texto, "abc", 0},
      {"f", "15/01/2023", CeldaLeida::Fecha, "", 44941},
      {"f", "20230115", CeldaLeida::Fecha, "", 44941},
      {"f", "2023-01-15 12:00", CeldaLeida::Fecha, "", 44941.5},
      {"f", "31/02/2023", CeldaLeida::Texto, "31/02/2023", 0},
      {"f", "          ", CeldaLeida::Vacia, "", 0},  // no date: no cell
      {"", "15-01-2023", CeldaLeida::Fecha, "", 44941},
      {"", "20230115", CeldaLeida::Numero, "", 20230115},
      {"", "ABC-1", CeldaLeida::Texto, "ABC-1", 0},
  };
  {
    LibroCalculo libro(Ruta());
    int fila = 1;
    for (const auto& c : casos) libro.Valor(fila++, 2, QString::fromLatin1(c.tipo), QString::fromLatin1(c.valor));
    libro.Valor(fila, 2, QStringLiteral("n"), QString());
    libro.Guarde();
  }
  const pruebas::LectorLibro lector = Lea(Ruta());
  int fila = 1;
  for (const auto& c : casos) {
    const CeldaLeida celda = lector.Celda(QStringLiteral("B%1").arg(fila++));
    EXPECT_EQ(celda.tipo, c.leida) << c.tipo << " " << c.valor;
    if (c.leida == CeldaLeida::Texto)
      EXPECT_EQ(celda.texto, QString::fromLatin1(c.texto)) << c.valor;
    else if (c.leida != CeldaLeida::Vacia)
      EXPECT_DOUBLE_EQ(celda.numero, c.numero) << c.valor;
  }
  EXPECT_EQ(lector.Celda(QStringLiteral("B%1").arg(fila)).tipo, CeldaLeida::Vacia);
  EXPECT_EQ(lector.CantidadCeldas(), std::size(casos) - 1);
}

TEST_F(LibroDePrueba, EncabezadosEnNegritaFormatosYAnchos) {
  {
    LibroCalculo libro(Ruta());
    libro.Encabezados(4, {QStringLiteral("fecha_ope "), QStringLiteral("Monto")});
    libro.FormatoNumero(2, QStringLiteral("#,##0.00"));
    libro.Valor(5, 1, QStringLiteral("f"), QStringLiteral("01/02/2024"));
    libro.Valor(5, 2, QStringLiteral("n"), QStringLiteral("1234567.891"));
    libro.Texto(6, 1, QStringLiteral("Número de operación más largo"));
    libro.AjusteAnchos();
    libro.AnchoColumna(3, 12.5);
    libro.Guarde();
  }
  const pruebas::LectorLibro lector = Lea(Ruta());
  EXPECT_TRUE(lector.Celda(QStringLiteral("A4")).negrita);
  EXPECT_EQ(lector.Celda(QStringLiteral("A4")).texto, QStringLiteral("fecha_ope "));
  EXPECT_TRUE(lector.Celda(QStringLiteral("B4")).negrita);
  EXPECT_FALSE(lector.Celda(QStringLiteral("B5")).negrita);
  EXPECT_EQ(lector.Celda(QStringLiteral("B5")).formato, QStringLiteral("#,##0.00"));
  EXPECT_EQ(lector.Celda(QStringLiteral("A5")).formato, QStringLiteral("dd/mm/yyyy"));
  EXPECT_EQ(lector.Celda(QStringLiteral("A6")).texto, QStringLiteral("Número de operación más largo"));
  EXPECT_GE(lector.AnchoColumna(1), 29);
  EXPECT_GE(lector.AnchoColumna(2), 11);
  EXPECT_NEAR(lector.AnchoColumna(3), 12.5 + 0.78, 0.01);  // the file keeps the cell padding
}

// A row's look reaches every kind of cell written in it, its number format kept; other rows
// keep the workbook's own.
TEST_F(LibroDePrueba, LaLetraDeUnaFila) {
  {
    LibroCalculo libro(Ruta());
    libro.LetraFila(2, {true, 12, QStringLiteral("Arial Narrow"), 0xFFFFFF, 0x000080});
    libro.FormatoNumero(2, QStringLiteral("#,##0.00"));
    libro.Texto(2, 1, QStringLiteral("saldo "));
    libro.Numero(2, 2, QStringLiteral("12.5"));
    libro.Fecha(2, 3, QStringLiteral("01/02/2024"));
    libro.Texto(3, 1, QStringLiteral("dato"));
    libro.Guarde();
  }
  const pruebas::LectorLibro lector = Lea(Ruta());
  for (const char* referencia : {"A2", "B2", "C2"}) {
    const CeldaLeida c = lector.Celda(QString::fromLatin1(referencia));
    EXPECT_TRUE(c.negrita) << referencia;
    EXPECT_EQ(c.tamano, 12) << referencia;
    EXPECT_EQ(c.fuente, "Arial Narrow") << referencia;
    EXPECT_EQ(c.color, "FFFFFFFF") << referencia;
    EXPECT_EQ(c.fondo, "FF000080") << referencia;
  }
  EXPECT_EQ(lector.Celda(QStringLiteral("B2")).formato, "#,##0.00");
  EXPECT_EQ(lector.Celda(QStringLiteral("C2")).tipo, CeldaLeida::Fecha);
  const CeldaLeida otra = lector.Celda(QStringLiteral("A3"));
  EXPECT_FALSE(otra.negrita);
  EXPECT_NE(otra.fuente, "Arial Narrow");
  EXPECT_TRUE(otra.fondo.isEmpty());
}

TEST_F(LibroDePrueba, MuestraDeDiezMilFilasConCeldasTipadas) {
  constexpr int kFilas = 10000;
  {
    LibroCalculo libro(Ruta());
    libro.Encabezados(1, {QStringLiteral("operacion"), QStringLiteral("fecha"), QStringLiteral("monto"),
                          QStringLiteral("cuenta")});
    for (int f = 2; f <= kFilas + 1; ++f) {
      libro.Valor(f, 1, QStringLiteral("n"), QString::number(f));
      libro.Valor(f, 2, QStringLiteral("f"), QStringLiteral("%1/03/2024").arg(1 + f % 28, 2, 10, QLatin1Char('0')));
      libro.Valor(f, 3, QStringLiteral("n"), QStringLiteral("%1.25").arg(f * 3));
      libro.Valor(f, 4, QStringLiteral("h"), QStringLiteral("%1").arg(f, 8, 10, QLatin1Char('0')));
    }
    libro.Guarde();
  }
  const pruebas::LectorLibro lector = Lea(Ruta());
  EXPECT_EQ(lector.CantidadCeldas(), 4 * (kFilas + 1));
  const QString ultima = QString::number(kFilas + 1);
  EXPECT_EQ(lector.Celda(QStringLiteral("A") + ultima).tipo, CeldaLeida::Numero);
  EXPECT_DOUBLE_EQ(lector.Celda(QStringLiteral("A") + ultima).numero, kFilas + 1);
  EXPECT_EQ(lector.Celda(QStringLiteral("B") + ultima).tipo, CeldaLeida::Fecha);
  EXPECT_DOUBLE_EQ(lector.Celda(QStringLiteral("B") + ultima).numero, 45352 + (1 + (kFilas + 1) % 28) - 1);
  EXPECT_EQ(lector.Celda(QStringLiteral("C") + ultima).tipo, CeldaLeida::Numero);
  EXPECT_DOUBLE_EQ(lector.Celda(QStringLiteral("C") + ultima).numero, (kFilas + 1) * 3 + 0.25);
  EXPECT_EQ(lector.Celda(QStringLiteral("D") + ultima).tipo, CeldaLeida::Texto);
  EXPECT_EQ(lector.Celda(QStringLiteral("D") + ultima).texto, QStringLiteral("000") + ultima);
}

// Written row by row with constant memory, the workbook holds the same typed cells.
TEST_F(LibroDePrueba, MemoriaConstanteDaLasMismasCeldas) {
  for (const bool constante : {false, true}) {
    LibroCalculo libro(Ruta(constante ? QStringLiteral("c.xlsx") : QStringLiteral("n.xlsx")), constante);
    libro.Encabezados(1, {QStringLiteral("número"), QStringLiteral("fecha")});
    for (int f = 2; f <= 4; ++f) {
      libro.Valor(f, 1, QStringLiteral("n"), QStringLiteral("%1.50").arg(f));
      libro.Valor(f, 2, QStringLiteral("f"), QStringLiteral("0%1/03/2024").arg(f));
      libro.Valor(f, 3, QStringLiteral("h"), QStringLiteral("00%1 & <x>").arg(f));
      libro.Valor(f, 4, QStringLiteral("n"), QStringLiteral("A1%1").arg(f));
    }
    libro.Guarde();
  }
  const pruebas::LectorLibro normal = Lea(Ruta(QStringLiteral("n.xlsx")));
  const pruebas::LectorLibro constante = Lea(Ruta(QStringLiteral("c.xlsx")));
  EXPECT_EQ(constante.CantidadCeldas(), normal.CantidadCeldas());
  for (const char* celda : {"A1", "B1", "A2", "B3", "C4", "D4"}) {
    SCOPED_TRACE(celda);
    const CeldaLeida a = normal.Celda(QString::fromLatin1(celda)), b = constante.Celda(QString::fromLatin1(celda));
    EXPECT_EQ(b.tipo, a.tipo);
    EXPECT_EQ(b.texto, a.texto);
    EXPECT_DOUBLE_EQ(b.numero, a.numero);
    EXPECT_EQ(b.negrita, a.negrita);
  }
  EXPECT_EQ(constante.Celda(QStringLiteral("C4")).texto, "004 & <x>");
  EXPECT_EQ(constante.Celda(QStringLiteral("D4")).tipo, CeldaLeida::Texto);
}

TEST_F(LibroDePrueba, SeGuardaEnteroEnSuLugarONoDejaNada) {
  QFile viejo(Ruta());
  ASSERT_TRUE(viejo.open(QIODevice::WriteOnly));
  viejo.write("viejo");
  viejo.close();
  {
    LibroCalculo sinGuardar(Ruta());
    sinGuardar.Texto(1, 1, QStringLiteral("x"));
  }
  EXPECT_EQ(Archivos(), QStringList{QStringLiteral("libro.xlsx")});  // no temporary left
  EXPECT_EQ(QFile(Ruta()).size(), 5);  // the older file stays until a workbook is complete
  {
    LibroCalculo libro(Ruta());
    libro.Texto(1, 1, QStringLiteral("nuevo"));
    libro.Guarde();
  }
  EXPECT_EQ(Archivos(), QStringList{QStringLiteral("libro.xlsx")});
  EXPECT_EQ(Lea(Ruta()).Celda(QStringLiteral("A1")).texto, QStringLiteral("nuevo"));

  // A folder that cannot be written: a path under a regular file, whoever runs the test.
  LibroCalculo imposible(Ruta() + QStringLiteral("/otro.xlsx"));
  imposible.Texto(1, 1, QStringLiteral("x"));
  try {
    imposible.Guarde();
    ADD_FAILURE() << "saved where it cannot";
  } catch (const ErrorInforme& error) {
    EXPECT_EQ(error.numero, LibroCalculo::kNoGuardado);
    EXPECT_FALSE(error.descripcion.isEmpty());
  }
  EXPECT_EQ(Archivos(), QStringList{QStringLiteral("libro.xlsx")});
}

TEST_F(LibroDePrueba, SeAbrePorElServicioDeDocumentos) {
  pruebas::DocumentosGuionados documentos;
  LibroCalculo libro(Ruta(QStringLiteral("CERTIFICA.") + LibroCalculo::kExtension));
  libro.Texto(1, 1, QStringLiteral("x"));
  libro.Guarde();
  EXPECT_TRUE(libro.Abra());
  EXPECT_EQ(documentos.Abiertos(), QStringList{Ruta(QStringLiteral("CERTIFICA.xlsx"))});
}

}  // namespace libro_calculo_test_cpp
