#include <gtest/gtest.h>

#include <QAction>
#include <QDir>
#include <QFile>
#include <QProgressBar>
#include <QTemporaryDir>
#include <QWidget>

#include "foundation/CorridaImportacion.h"
#include "platform/ui/BarraHerramientas.h"
#include "platform/ui/Mensajes.h"
#include "testing/DiscoLleno.h"
#include "testing/ImpresionQt.h"
#include "testing/ServiciosGuionados.h"

namespace corrida_importacion_test_cpp {

// How a file's bytes become lines: UTF-8 when valid, else Latin-1; CR LF, LF or CR; a last line
// without its end; blank lines kept; a byte order mark dropped; NUL bytes refused.
TEST(CorridaImportacion, LineasDelArchivo) {
  const struct {
    QByteArray bytes;
    bool leido;
    QStringList lineas;
  } casos[] = {
      {"", true, {}},
      {"a,b\r\nc,d\r\n", true, {"a,b", "c,d"}},
      {"a\n\nb", true, {"a", "", "b"}},
      {"\r\n", true, {""}},
      {"a,b\rc,d\r", true, {"a,b", "c,d"}},
      {"PE\xc3\x91" "A\n", true, {QStringLiteral("PEÑA")}},
      {"PE\xd1" "A\r\n", true, {QStringLiteral("PEÑA")}},
      {"\xef\xbb\xbf" "a\r\n", true, {"a"}},
      {QByteArray("a\0b\n", 4), false, {}},
  };
  for (const auto& k : casos) {
    QStringList lineas{"previa"};
    EXPECT_EQ(CorridaImportacion::LeaLineas(k.bytes, lineas), k.leido) << k.bytes.toHex().toStdString();
    EXPECT_EQ(lineas, k.lineas) << k.bytes.toHex().toStdString();
  }
}

TEST(CorridaImportacion, NombreDelArchivoDeErrores) {
  EXPECT_EQ(CorridaImportacion::NombreErrores("/d/ACCALDEB.TXT"), "/d/ACCALDEB.ERR");
  EXPECT_EQ(CorridaImportacion::NombreErrores("/d/ACCALDEB.csv"), "/d/ACCALDEB.ERR");
  EXPECT_EQ(CorridaImportacion::NombreErrores("/d/ACCALDEB"), "/d/ACCALDEB.ERR");
  EXPECT_EQ(CorridaImportacion::NombreErrores("/d/ACC.DATOS"), "/d/ACC.DATOS.ERR");
  EXPECT_EQ(CorridaImportacion::NombreErrores("/d.x/AB"), "/d.x/AB.ERR");
}

struct Corrida : ::testing::Test {
  Corrida() {
    barra.AgregueBoton(QStringLiteral("agregar"), QStringLiteral("Agregar"));
    barra.AgregueBoton(QStringLiteral("grabar"), QStringLiteral("Grabar"))->setVisible(false);
    barra.AgregueBoton(QStringLiteral("cancelar"), QStringLiteral("Cancelar"))->setVisible(false);
    archivo = dir.filePath(QStringLiteral("ACCALDEB.TXT"));
    errores = dir.filePath(QStringLiteral("ACCALDEB.ERR"));
  }
  void Escriba(const QString& ruta, const QByteArray& bytes) {
    QFile f(ruta);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(bytes);
  }
  static QByteArray Lea(const QString& ruta) {
    QFile f(ruta);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("(no existe)");
  }
  QTemporaryDir dir;
  QString archivo, errores;
  QWidget ventana;
  plataforma::BarraHerramientas barra{&ventana};
  QProgressBar avance{&ventana};
  QStringList anuncios;
  pruebas::MensajesGuionados mensajes;
  pruebas::EjecutorModalGuionado modales;
  CorridaImportacion corrida{&ventana, &barra, &avance, [this](const QString& t) { anuncios << t; },
                             QStringLiteral("accionistas")};
};

// Two errors: the error file with its banner, the progress text of each line, the closing
// question and the viewer; the keys come back as they were.
TEST_F(Corrida, ErroresBannerAvanceYVisor) {
  Escriba(archivo, "uno\r\ndos\r\ntres\r\ncuatro");
  ASSERT_TRUE(corrida.Prepare(archivo));
  std::vector<QString> vistos;
  QStringList claves;
  corrida.Corra([&](int numero, const QString& linea) {
    vistos.push_back(QString::number(numero) + linea);
    claves.clear();
    for (QAction* a : barra.actions())
      if (a->isVisible()) claves << a->objectName();
    if (numero % 2 == 0) corrida.Error(numero, QStringLiteral("- malo ") + linea);
  });
  EXPECT_EQ(vistos, (std::vector<QString>{"1uno", "2dos", "3tres", "4cuatro"}));
  EXPECT_EQ(claves, QStringList{"cancelar"});
  EXPECT_TRUE(anuncios.contains(
      QStringLiteral("Procesando registro número 3 de 4 (75.00%), Cantidad de errores: 1 (25.00%)")));
  EXPECT_EQ(anuncios.last(), "");
  const QString orilla = QStringLiteral("--") + QString(50, QLatin1Char(' ')) + QStringLiteral("--");
  EXPECT_EQ(QString::fromUtf8(Lea(errores)),
            orilla + "\r\n-- Informe de errores en importación de accionistas --\r\n" + orilla +
                "\r\nRegistro número 2- malo dos\r\nRegistro número 4- malo cuatro\r\n");
  ASSERT_EQ(mensajes.Cajas().size(), 1u);
  EXPECT_EQ(mensajes.Cajas()[0].texto,
            "Se produjeron 2 errores durante la importación de accionistas, ¿Desea visualizar el detalle?");
  EXPECT_EQ(mensajes.Cajas()[0].titulo, "Errores en importación");
  EXPECT_EQ(modales.Mostradas(), std::vector<QString>{"CIUTVIAT"});
  EXPECT_TRUE(barra.Boton("agregar")->isVisible());
  EXPECT_FALSE(barra.Boton("grabar")->isVisible());
  EXPECT_FALSE(barra.Boton("cancelar")->isVisible());
  EXPECT_FALSE(avance.isVisible());
  EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files).size(), 2);  // no temporary file left
}

// With the layout's field count, a line holding more is an error by itself and never reaches the
// screen; a final comma ends a line; lines ended by CR alone are lines.
TEST_F(Corrida, LineasConCamposDeMas) {
  Escriba(archivo, "1,2,3\r1,ROJAS, JOSE,3\r1,2,3,\r1,2\r");
  ASSERT_TRUE(corrida.Prepare(archivo, 3));
  mensajes.Responda(plataforma::vbNo);
  QStringList vistas;
  corrida.Corra([&](int numero, const QString& linea) { vistas << QString::number(numero) + ":" + linea; });
  EXPECT_EQ(vistas, (QStringList{"1:1,2,3", "3:1,2,3,", "4:1,2"}));
  EXPECT_TRUE(QString::fromUtf8(Lea(errores))
                  .endsWith("\r\nRegistro número 2- Registro rechazado, tiene 4 campos y el archivo lleva 3\r\n"));
  EXPECT_EQ(corrida.Errores(), 1);
}

// One error says so in the singular; cancelling finishes the line in hand and stops.
TEST_F(Corrida, UnErrorYCancelacion) {
  Escriba(archivo, "a\nb\nc\n");
  ASSERT_TRUE(corrida.Prepare(archivo));
  mensajes.Responda(plataforma::vbNo);
  int lineas = 0;
  corrida.Corra([&](int numero, const QString&) {
    ++lineas;
    if (numero == 2) {
      corrida.Error(numero, QStringLiteral("- x"));
      corrida.Cancele();
    }
  });
  EXPECT_EQ(lineas, 2);
  EXPECT_EQ(mensajes.Textos(),
            std::vector<QString>{"Se produjo un error durante la importación de accionistas, ¿Desea visualizar el detalle?"});
  EXPECT_TRUE(modales.Mostradas().empty());
}

// Without errors no error file is written and an older one stays; a file with NUL bytes, or an
// error file that cannot be created, stops the run before it starts.
TEST_F(Corrida, SinErroresYArchivosRechazados) {
  Escriba(archivo, "a\n");
  Escriba(errores, "viejo");
  ASSERT_TRUE(corrida.Prepare(archivo));
  corrida.Corra([](int, const QString&) {});
  EXPECT_EQ(Lea(errores), "viejo");
  EXPECT_TRUE(mensajes.Cajas().empty());
  EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files).size(), 2);

  Escriba(archivo, QByteArray("a\0", 2));
  EXPECT_FALSE(corrida.Prepare(archivo));
  EXPECT_EQ(mensajes.Textos().back(), "El archivo " + archivo + " no es un archivo de texto, no se importará");
  const QString sinCarpeta = dir.filePath(QStringLiteral("no/hay/ACC.TXT"));
  const QString enCarpeta = dir.filePath(QStringLiteral("ACC.TXT"));
  Escriba(enCarpeta, "a\n");
  QDir(dir.path()).mkdir(QStringLiteral("ACC.ERR"));  // a folder where the error file goes
  EXPECT_FALSE(corrida.Prepare(enCarpeta));
  EXPECT_EQ(mensajes.Textos().back(), "No se puede crear el archivo de errores " + dir.filePath(QStringLiteral("ACC.ERR")));
  EXPECT_FALSE(corrida.Prepare(sinCarpeta));
  EXPECT_EQ(mensajes.Textos().back(), "No se puede leer el archivo " + sinCarpeta);
}

// An error file that does not fit on the disk is told; the one of an earlier run stays.
TEST_F(Corrida, ArchivoDeErroresEnDiscoLleno) {
  pruebas::DiscoLleno disco;
  if (!disco.Montado()) GTEST_SKIP() << disco.Motivo().constData();
  disco.Escriba(QStringLiteral("ACC.TXT"), "a\nb\n");
  disco.Escriba(QStringLiteral("ACC.ERR"), "viejo");
  disco.Llene();
  ASSERT_TRUE(corrida.Prepare(disco.Ruta(QStringLiteral("ACC.TXT"))));
  corrida.Corra([&](int numero, const QString&) { corrida.Error(numero, QStringLiteral("- malo")); });
  EXPECT_EQ(mensajes.Textos(),
            std::vector<QString>{"No se pudo escribir el archivo de errores " + disco.Ruta(QStringLiteral("ACC.ERR"))});
  EXPECT_EQ(disco.Lea(QStringLiteral("ACC.ERR")), "viejo");
  EXPECT_TRUE(modales.Mostradas().empty());
}

// A screen whose stop key is another: that key alone shows while the run lasts, then hides.
TEST_F(Corrida, OtraTeclaDeDetener) {
  barra.AgregueBoton(QStringLiteral("detener"), QStringLiteral("Detener"))->setVisible(false);
  CorridaImportacion otra{&ventana, &barra, &avance, [](const QString&) {}, QStringLiteral("accionistas"),
                          QStringLiteral("detener")};
  Escriba(archivo, "a\nb\n");
  ASSERT_TRUE(otra.Prepare(archivo));
  QStringList claves;
  otra.Corra([&](int, const QString&) {
    claves.clear();
    for (QAction* a : barra.actions())
      if (a->isVisible()) claves << a->objectName();
  });
  EXPECT_EQ(claves, QStringList{"detener"});
  EXPECT_FALSE(barra.Boton("detener")->isVisible());
  EXPECT_FALSE(barra.Boton("cancelar")->isVisible());
  EXPECT_TRUE(barra.Boton("agregar")->isVisible());
}

}  // namespace corrida_importacion_test_cpp
