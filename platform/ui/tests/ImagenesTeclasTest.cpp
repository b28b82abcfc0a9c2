#include <gtest/gtest.h>

#include <QImage>
#include <QPushButton>
#include <memory>

#include "platform/ui/BarraHerramientas.h"
#include "platform/ui/ImagenesTeclas.h"

namespace imagenes_teclas_test_cpp {

using plataforma::ImagenTecla;

QImage Dibujo(const QIcon& imagen) { return imagen.pixmap(16, 16).toImage(); }

// Every key of the catalogue has a picture, found without regard to case; an unknown key gets
// the generic one; the jobs of one row of buttons look different from one another.
TEST(ImagenesTeclas, CadaTeclaConSuDibujo) {
  const plataforma::ListaImagenes& lista = plataforma::ImagenesTeclas();
  ASSERT_GT(lista.Cantidad(), 0);
  for (int i = 1; i <= lista.Cantidad(); ++i) EXPECT_FALSE(lista.Imagen(i).isNull()) << lista.Clave(i).toStdString();
  EXPECT_EQ(ImagenTecla("GRABAR").cacheKey(), ImagenTecla("grabar").cacheKey());
  EXPECT_EQ(ImagenTecla("no existe").cacheKey(), ImagenTecla("ejecutar").cacheKey());
  const char* const fila[] = {"anterior", "siguiente", "refrescar", "aceptar", "todos",
                              "borrar",   "devolver",  "limpiar",   "salir"};
  for (const char* a : fila)
    for (const char* b : fila)
      if (a != b) EXPECT_NE(Dibujo(ImagenTecla(a)), Dibujo(ImagenTecla(b))) << a << " " << b;
}

// A picture button keeps its caption whole and tells what it does; without a caption its
// tooltip still does.
TEST(ImagenesTeclas, BotonConDibujoLeyendaYAyuda) {
  QWidget forma;
  QPushButton* con = plataforma::BotonImagen(&forma, "CmdRefrescar", "refrescar", "Refrescar",
                                             "Cargar de nuevo la operación");
  EXPECT_EQ(con->objectName(), "CmdRefrescar");
  EXPECT_EQ(con->text(), "Refrescar");
  EXPECT_EQ(con->toolTip(), "Cargar de nuevo la operación");
  EXPECT_EQ(con->icon().cacheKey(), ImagenTecla("refrescar").cacheKey());
  EXPECT_GE(con->minimumWidth(), con->sizeHint().width());
  QPushButton* sin = plataforma::BotonImagen(&forma, "cmdtodo", "todos", "", "Traspasar toda la operación");
  EXPECT_TRUE(sin->text().isEmpty());
  EXPECT_EQ(sin->toolTip(), "Traspasar toda la operación");
  QPushButton* solo = plataforma::BotonImagen(&forma, "CmdSalir", "salir", "Salir");
  EXPECT_EQ(solo->toolTip(), "Salir");
}

}  // namespace imagenes_teclas_test_cpp
