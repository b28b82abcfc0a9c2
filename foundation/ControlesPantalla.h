// The toolbar and the grid as the screens build them: buttons in the design's order
// with their tooltips, the engine's "ver"/"nover" images, grid headings in column order.
#pragma once

#include <initializer_list>
#include <span>

class QWidget;
namespace plataforma {
class BarraHerramientas;
class Cuadricula;
class ListaImagenes;
}  // namespace plataforma

struct BotonPantalla {
  const char* clave;
  const char* ayuda;
};

// `imagenes`, when given, receives the images the engine's "vernover" key shows.
plataforma::BarraHerramientas* CreeBarra(QWidget* padre, const char* nombre, std::span<const BotonPantalla> botones,
                                         plataforma::ListaImagenes* imagenes = nullptr);
inline plataforma::BarraHerramientas* CreeBarra(QWidget* padre, const char* nombre,
                                                std::initializer_list<BotonPantalla> botones,
                                                plataforma::ListaImagenes* imagenes = nullptr) {
  return CreeBarra(padre, nombre, std::span<const BotonPantalla>(botones.begin(), botones.size()), imagenes);
}
plataforma::Cuadricula* CreeCuadricula(QWidget* padre, const char* nombre,
                                       std::initializer_list<const char*> titulos);
