#include "foundation/ControlesPantalla.h"

#include <QIcon>

#include "platform/ui/BarraHerramientas.h"
#include "platform/ui/Cuadricula.h"
#include "platform/ui/ImagenesTeclas.h"

plataforma::BarraHerramientas* CreeBarra(QWidget* padre, const char* nombre, std::span<const BotonPantalla> botones,
                                         plataforma::ListaImagenes* imagenes) {
  auto* barra = new plataforma::BarraHerramientas(padre);
  barra->setObjectName(QString::fromLatin1(nombre));
  for (const BotonPantalla& b : botones) barra->AgregueBoton(QString::fromUtf8(b.clave), QString::fromUtf8(b.ayuda));
  if (imagenes) {
    imagenes->Agregue(QStringLiteral("ver"), plataforma::ImagenTecla(QStringLiteral("ver")));
    imagenes->Agregue(QStringLiteral("nover"), plataforma::ImagenTecla(QStringLiteral("nover")));
  }
  return barra;
}

plataforma::Cuadricula* CreeCuadricula(QWidget* padre, const char* nombre, std::initializer_list<const char*> titulos) {
  auto* cuadricula = new plataforma::Cuadricula(padre);
  cuadricula->setObjectName(QString::fromLatin1(nombre));
  cuadricula->FijeColumnas(static_cast<int>(titulos.size()));
  int i = 0;
  for (const char* t : titulos) cuadricula->FijeTituloColumna(i++, QString::fromUtf8(t));
  return cuadricula;
}
