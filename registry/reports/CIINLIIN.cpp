/*
 * Configures LibroRegistro through kVariante alone; the entries are positional, so their order
 * must follow VarianteLibro's fields.
 */
#include "registry/reports/CIINLIIN.h"

namespace ciinliin_cpp {

constexpr VarianteLibro kVariante{"CIINLIIN", "LIBRO DE INVERSIONISTAS", true, "execute custodia..sp_ACC_InformeLibroAccionistas", "LIBRO DE INVERSIONISTAS AL ", true, false, "_LibroInversionistas.TXT"};

}  // namespace ciinliin_cpp

CIINLIIN::CIINLIIN(QWidget* padre) : LibroRegistro(ciinliin_cpp::kVariante, padre) {}
