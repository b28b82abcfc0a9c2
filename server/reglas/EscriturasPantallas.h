// What each screen of the programs types into a table through the maintenance engine: the menu
// item that opens it, the process code it sends, the modes its bar offers by the login's company
// kind and profile, the columns typed in each mode (a field whose attribute the screen changes at
// run time counts as typed), what its code sets, and what it sends for what it does not type when
// inserting. Kept beside the columns' declarations, free of the screens' code; a test of the
// programs builds every engine screen as a user of each kind and profile sees it and compares
// what it types with this map, both ways.
#pragma once

#include <string>
#include <vector>

namespace procedimientos {

// A column a screen does not type when inserting, and what its engine sends for it.
struct ValorAlIncluir {
  const char* columna;
  // The literal sent (`NULL`, `0`, `'P'`); null when its code gives it from what is typed, the
  // header the form was opened from, the login or the day.
  const char* valor;
};

struct EscrituraPantalla {
  enum Modo : unsigned { kAlta = 1u << 0, kCambio = 1u << 1, kBaja = 1u << 2 };
  // The kinds of company a screen tells apart: the exchange (the depository's own), the regulator,
  // a participant, an issuer, the trust.
  enum Empresa : unsigned {
    kBolsa = 1u << 0,
    kRegulador = 1u << 1,
    kParticipante = 1u << 2,
    kEmisor = 1u << 3,
    kFideicomiso = 1u << 4,
    kTodas = (1u << 5) - 1,
  };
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
  // To whom the screen offers these modes and columns: the kinds of company, and the profiles (in the
  // programs' own system) it hides them from.
  unsigned empresas = kTodas;
  std::vector<const char*> sinPerfiles = {};
  // What its engine sends when inserting for each column of the table it does not type, its key
  // included; a column of the table it neither types nor sends takes the procedure's default.
  std::vector<ValorAlIncluir> alIncluirDa = {};
};

// The map, one row a screen's form (a form that types otherwise by company kind or profile, a row
// each), ordered by database and table.
const std::vector<EscrituraPantalla>& EscriturasPantallas();

// Whether a screen offering something to the company kinds `empresas` and hiding it from the
// profiles `sinPerfiles`, and to the profiles `conPerfiles` whatever their company, offers it to a
// login of company kind `empresa` (one of EscrituraPantalla::Empresa) and profile `perfil`; the
// steps tied to screens are offered so too.
bool OfreceA(unsigned empresas, const std::vector<const char*>& sinPerfiles,
             const std::vector<const char*>& conPerfiles, unsigned empresa, const std::string& perfil);
// The same for the row `e` of the map.
bool OfreceA(const EscrituraPantalla& e, unsigned empresa, const std::string& perfil);

}  // namespace procedimientos
