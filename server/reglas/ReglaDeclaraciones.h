// The rule of the columns' declarations (Duenios.h): after every request, on the rows it wrote by
// any path (a procedure, a generic maintenance procedure, a granted plain statement), a derived
// figure follows from the rows it derives from, a state moved only by a step its party may take,
// and a reference names a row that exists and is the right party's. The rows a derived figure
// follows from are watched too: a write of them checks the figure again. A request that leaves one
// false is undone whole with the declaration's own message.
#pragma once

#include <string>
#include <vector>

#include "server/Servidor.h"

namespace procedimientos {

// One column of an owned table as declared: its kind ("entrada", "derivada", "estado",
// "referencia") and what the README says of it.
struct ColumnaDeclarada {
  std::string base, tabla, columna, clase, detalle;
};
std::vector<ColumnaDeclarada> DeclaracionesColumnas();

servidor::ReglaDatos ReglaDeclaraciones();

// The figures and references of every stored row of every declared table, checked as a request's
// rows are: the message of each false one, a line each; empty when all hold.
std::string RevisionDeclaraciones(servidor::ContextoProc& c);

}  // namespace procedimientos
