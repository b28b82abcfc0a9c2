#include <gtest/gtest.h>

#include <QImage>
#include <QPushButton>
#include <algorithm>
#include <memory>
#include <set>
#include <string>
#include <vector>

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

// Keys that do one job under two names, and so share a picture.
const std::vector<std::set<std::string>> kMismoTrabajo = {
    {"grabar", "almacenar"},   {"borrar", "eliminar"},  {"imprimir", "imprime_asignacion"}, {"ver", "vernover"},
    {"terminar", "cancelar"},  {"cargar", "cargaarchivo"}, {"todos", "mtodos"},            {"ninguno", "mninguno"},
    {"reiniciar", "inicia"},   {"ascii", "generar"},    {"xml", "xmlsaldos"}};

bool MismoTrabajo(const std::string& a, const std::string& b) {
  return std::any_of(kMismoTrabajo.begin(), kMismoTrabajo.end(),
                     [&](const std::set<std::string>& g) { return g.count(a) && g.count(b); });
}

// With the program's icon theme installed, every job shows a full-colour picture of its own, found
// by the offscreen platform too: none is a stand-in, and two jobs never look the same.
TEST(ImagenesTeclas, CadaTrabajoConDibujoPropio) {
  const plataforma::ListaImagenes& lista = plataforma::ImagenesTeclas();
  EXPECT_EQ(QIcon::themeName(), "breeze");
  for (int i = 1; i <= lista.Cantidad(); ++i) {
    const std::string a = lista.Clave(i).toStdString();
    if (a != "ejecutar") EXPECT_FALSE(plataforma::EsImagenDeRespaldo(lista.Imagen(i))) << a;
    for (int j = i + 1; j <= lista.Cantidad(); ++j) {
      const std::string b = lista.Clave(j).toStdString();
      if (!MismoTrabajo(a, b)) EXPECT_NE(Dibujo(lista.Imagen(i)), Dibujo(lista.Imagen(j))) << a << " " << b;
    }
  }
  EXPECT_TRUE(plataforma::EsImagenDeRespaldo(ImagenTecla("no existe")));
  EXPECT_FALSE(plataforma::EsTeclaConocida("no existe"));
  EXPECT_TRUE(plataforma::EsTeclaConocida(" XmlSaldos"));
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
