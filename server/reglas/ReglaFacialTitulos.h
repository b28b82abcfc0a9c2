// The rule of the books on a title's face in local custody: a title (an operation's title,
// coupon and amortisation in marbo..CEMADETA, its split rows summed) enters custody, changes its
// face and leaves it only in a request that records the custody movement of that title in
// marbo..CEHISENC, as the transfers, direct transfers, splits and exits do. Whatever the path
// (a plain statement, a generic maintenance procedure, a procedure in text or in C++), a request
// that moves a title's face without its history is undone whole.
#pragma once

#include <string>

#include "server/Servidor.h"

namespace procedimientos {

servidor::ReglaDatos ReglaFacialTitulos();

// A title as the rules' messages name it: "título T[, cupón C][, amortización A] de la operación O"
// (a coupon or amortisation of zeros is the title itself).
std::string NombreTitulo(const std::string& operacion, const std::string& titulo, const std::string& cupon,
                         const std::string& amortizacion);

}  // namespace procedimientos
