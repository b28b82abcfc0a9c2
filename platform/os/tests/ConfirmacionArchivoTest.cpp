#include "platform/os/ConfirmacionArchivo.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QSaveFile>

#include "platform/os/PerfilPrivado.h"
#include "testing/DiscoLleno.h"

namespace confirmacion_archivo_test_cpp {

const QByteArray kViejo = "[s]\r\nk=viejo\r\n";

// A few kilobytes stay in the file's buffer until it is put in place: the write that fails is
// the last one.
TEST(ConfirmacionArchivo, EnUnDiscoLlenoQuedaElViejoYSeDiceLaFalla) {
  pruebas::DiscoLleno disco;
  if (!disco.Montado()) GTEST_SKIP() << disco.Motivo().constData();
  disco.Escriba("a.txt", kViejo);
  disco.Llene();
  QSaveFile archivo(disco.Ruta("a.txt"));
  ASSERT_TRUE(archivo.open(QIODevice::WriteOnly));
  archivo.write(QByteArray(3000, 'n'));
  const plataforma::FallaArchivo falla = plataforma::ConfirmeArchivo(archivo);
  EXPECT_EQ(falla.error, QFileDevice::ResourceError);
  EXPECT_EQ(falla.descripcion, "No space left on device");
  EXPECT_EQ(disco.Lea("a.txt"), kViejo);
  EXPECT_EQ(QDir(disco.Ruta(".")).entryList(QDir::Files), (QStringList{"a.txt"}));

  EXPECT_FALSE(plataforma::EscribaPerfil(disco.Ruta("a.txt"), "s", "k", QString(3000, 'n')));
  EXPECT_EQ(disco.Lea("a.txt"), kViejo);
}

// Writes the disk takes in part (more than the room left): the rest is refused outright and the
// cause is the full disk, whether the bytes went straight to the disk or waited in the buffer.
TEST(ConfirmacionArchivo, UnaEscrituraTomadaEnParteDiceElDiscoLleno) {
  const struct {
    const char* nombre;
    int piezas, largo;
  } casos[] = {{"una escritura grande", 1, 400 * 1024}, {"muchas pequeñas", 40, 10 * 1024}};
  for (const auto& k : casos) {
    SCOPED_TRACE(k.nombre);
    pruebas::DiscoLleno disco;
    if (!disco.Montado()) GTEST_SKIP() << disco.Motivo().constData();
    disco.Escriba("a.txt", kViejo);
    QSaveFile archivo(disco.Ruta("a.txt"));
    ASSERT_TRUE(archivo.open(QIODevice::WriteOnly));
    plataforma::FallaArchivo falla;
    for (int i = 0; i < k.piezas && !falla.Hay(); ++i) falla = plataforma::Escriba(archivo, QByteArray(k.largo, 'n'));
    if (!falla.Hay()) falla = plataforma::ConfirmeArchivo(archivo);
    EXPECT_EQ(falla.error, QFileDevice::ResourceError);
    EXPECT_EQ(falla.descripcion, "No space left on device");
    archivo.cancelWriting();
    EXPECT_EQ(disco.Lea("a.txt"), kViejo);
  }
}

TEST(ConfirmacionArchivo, UnArchivoEnteroQuedaEnSuLugar) {
  pruebas::DiscoLleno disco;
  if (!disco.Montado()) GTEST_SKIP() << disco.Motivo().constData();
  disco.Escriba("a.txt", kViejo);
  QSaveFile archivo(disco.Ruta("a.txt"));
  ASSERT_TRUE(archivo.open(QIODevice::WriteOnly));
  archivo.write("nuevo");
  EXPECT_FALSE(plataforma::ConfirmeArchivo(archivo).Hay());
  EXPECT_EQ(disco.Lea("a.txt"), "nuevo");
  EXPECT_TRUE(plataforma::ConfirmeArchivo(archivo).Hay()) << "un archivo ya cerrado no se confirma dos veces";
}

}  // namespace confirmacion_archivo_test_cpp
