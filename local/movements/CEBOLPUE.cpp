#include "local/movements/CEBOLPUE.h"

#include <QPushButton>

#include "local/movements/CENTRECE.h"
#include "platform/ui/EjecutorModal.h"

namespace cebolpue_cpp {

const TextosTraslado kTextos = {
    "CEBOLPUE",
    "Traslada Títulos a entregar a TRUSK",
    "DORUN",
    "Traslado Operación",
    "Está seguro que desea trasladar títulos a entregar a Quadris?",
    " Indique la operación deseada ",
    " Transferencia de Títulos Finalizada ",
    " La transferencia de títulos no se realizó; ningún título fue trasladado ",
};

}  // namespace cebolpue_cpp

CEBOLPUE::CEBOLPUE(QWidget* padre) : TrasladoEntregas(cebolpue_cpp::kTextos, AjustesSeleccion{}, false, padre) {
  connect(cmdImpresora, &QPushButton::clicked, this, [this] {
    CENTRECE carta(this);
    plataforma::MuestreModal(carta);
  });
}
