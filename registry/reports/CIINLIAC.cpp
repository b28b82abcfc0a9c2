/*
 * Configures LibroRegistro through kVariante alone; it runs sp_ACC_InformeLibroAccionistas, the
 * procedure CIINLIIN also names, with different titles and flags.
 */
#include "registry/reports/CIINLIAC.h"

namespace ciinliac_cpp {

constexpr VarianteLibro kVariante{"CIINLIAC", "LIBRO ACCIONISTAS DETALLADO ", false, "execute custodia..sp_ACC_InformeLibroAccionistas", "DETALLE LIBRO DE ACCIONISTAS AL ", false, true, "_LibroAccionistas.TXT"};

}  // namespace ciinliac_cpp

CIINLIAC::CIINLIAC(QWidget* padre) : LibroRegistro(ciinliac_cpp::kVariante, padre) {}
