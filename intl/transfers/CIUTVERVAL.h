// The temporary titles of one value group, with the coupons of one chosen title on demand.
// Titles are generated through the generation dialog and removed here, only while the batch
// is open ("I", read once at load).
#pragma once

#include <QDialog>
#include <cstdint>

#include "platform/ui/BarraHerramientas.h"

namespace plataforma {
class Cuadricula;
}

class CIUTVERVAL : public QDialog {
 public:
  explicit CIUTVERVAL(QWidget* padre = nullptr);

  std::int32_t pLote = 0, pConsecutivo = 0;

  plataforma::BarraHerramientas* BarraMenu;
  plataforma::Cuadricula *dtTitulos, *dtCupones;

  void Cargue();
  void Menu(const QString& clave);
  void LleneTitulos();
  void LleneCupones();
  const QString& EstadoLote() const { return estado_; }
  const plataforma::ListaImagenes& Imagenes() const { return imagenes_; }

 private:
  void EliminarTitulos();
  bool ElimineTitulo(int fila);

  plataforma::ListaImagenes imagenes_;
  QString estado_ = QStringLiteral("N");
  bool verCupones_ = false;
};
