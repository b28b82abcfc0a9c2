// A fixed stack of 500 values shared by the program (the connection test keeps the
// connection's mode on it while it changes it). A push on a full stack or a pop on an empty
// one says so, counting the errors in a row.
#pragma once

#include <QVariant>
#include <vector>

namespace Pila {

constexpr int kCeldas = 500;
// What a pop on an empty stack answers.
constexpr int kValorPilaVacia = 100;

void Empuje(const QVariant& valor);
QVariant Saque();
// Pushes the elements from the first to the last.
void EmpujeArreglo(const std::vector<QVariant>& arreglo);
// Pops into the elements from the last to the first, so they come back in the order pushed.
void SaqueArreglo(std::vector<QVariant>& arreglo);

int Altura();
void Vacie();  // empties the stack and its error count (tests; a new program start)

}  // namespace Pila
