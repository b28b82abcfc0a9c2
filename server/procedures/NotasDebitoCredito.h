// The debit and credit notes of the settlement database: sp_imprimenotas, the notes of an
// application date that the notes screen lists for printing.
#pragma once

namespace procedimientos {

void RegistreNotasDebitoCredito();

}  // namespace procedimientos
