// What each screen of the programs types into a table through the maintenance engine: the menu
// item that opens it, the process code it sends, the modes its bar offers to the depository's
// logins and those it offers only to them, and the columns typed in each mode (a field
// whose attribute the screen changes at run time counts as typed), with what its code sets. Kept beside the columns'
// declarations, free of the screens' code; a test of the programs builds every engine screen and
// compares what it types with this map, both ways.
#pragma once

#include <vector>

namespace procedimientos {

struct EscrituraPantalla {
  enum Modo : unsigned { kAlta = 1u << 0, kCambio = 1u << 1, kBaja = 1u << 2 };
  const char* base;
  const char* tabla;
  const char* pantalla;  // the menu code whose screen opens the form
  const char* proceso;   // the process code the engine sends (@cod_pro)
  unsigned modos;
  std::vector<const char*> alIncluir;    // the columns typed when inserting
  std::vector<const char*> alModificar;  // the columns typed when modifying
  // The columns its code sets when modifying without the user typing them (an annulment's state, a
  // name put together from its parts): no form shows them, the screen's end-to-end save checks them.
  std::vector<const char*> alFijar = {};
  // Written by the screen's own calls of the generic procedures rather than by its engine form: no
  // form to read, the screen's end-to-end test checks it.
  bool porLlamadas = false;
  // The modes the screen offers only to the depository's logins (a participant's bar hides them).
  unsigned soloBolsa = 0;
};

// The map, one row a screen's form, ordered by database and table.
const std::vector<EscrituraPantalla>& EscriturasPantallas();

}  // namespace procedimientos
