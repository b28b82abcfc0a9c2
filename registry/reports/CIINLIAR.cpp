/*
 * Configures LibroRegistro through kVariante alone; its file name ending, "_LibroAccionistas.TXT",
 * is the same as that of CIINLIAC.
 */
#include "registry/reports/CIINLIAR.h"

namespace ciinliar_cpp {

constexpr VarianteLibro kVariante{"CIINLIAR", "LIBRO DE ACCIONISTAS", false, "execute custodia..sp_ACC_ResumenLibroAccio", "LIBRO DE ACCIONISTAS AL ", false, false, "_LibroAccionistas.TXT"};

}  // namespace ciinliar_cpp

CIINLIAR::CIINLIAR(QWidget* padre) : LibroRegistro(ciinliar_cpp::kVariante, padre) {}
