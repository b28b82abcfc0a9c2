/*
 * Configures LibroRegistro through kVariante alone; it names the same procedure as CIINLIAR,
 * sp_ACC_ResumenLibroAccio, with different titles and flags.
 */
#include "registry/reports/CIINLIIR.h"

namespace ciinliir_cpp {

constexpr VarianteLibro kVariante{"CIINLIIR", "LIBRO DE INVERSIONISTAS DETALLADO", true, "execute custodia..sp_ACC_ResumenLibroAccio", "DETALLE DEL LIBRO DE INVERSIONISTAS AL ", false, true, "_LibroInversionistas.TXT"};

}  // namespace ciinliir_cpp

CIINLIIR::CIINLIIR(QWidget* padre) : LibroRegistro(ciinliir_cpp::kVariante, padre) {}
