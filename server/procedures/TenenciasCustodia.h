// Holdings of operations in local custody (CEMAENCA, CEMADETA): what the movement procedures
// share. Pages of an operation's rows in a screen's key order, the fixed-width entries the
// screens pack their choice into, the user's marks of a page, moving rows to an account or a
// custody with their history (CEHISENC, before 'A' and after 'P'), and clearing marks. Also
// registers the dates of an operation (sp_CUST_maccert_fecha) and the marking (sp_CUST_marca).
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "server/Servidor.h"

namespace procedimientos {

// The order of a page and of its 39-character key.
enum class OrdenTenencias {
  Traspaso,  // title, conse ("000"), coupon, amortisation
  Salida,    // title, amortisation, coupon, conse
};

// One holding of an operation.
struct LlaveTenencia {
  std::string num_tit, num_cup, num_amo;
  int conse = 0;
  bool operator==(const LlaveTenencia&) const = default;
};

// The page key of a holding in the given order (39 characters).
std::string LlavePagina(OrdenTenencias orden, const LlaveTenencia& llave);

// Fixed-width entries read back: `anchos` the widths of the fields of one entry (e.g.
// {12, 12, 12, 3} for the 39-character entries); texts are read in order, blanks trimmed,
// each cut into whole entries; a short tail is dropped.
std::vector<std::vector<std::string>> DesempaqueHileras(const std::vector<std::string>& hileras,
                                                        const std::vector<int>& anchos);
// The 39-character entries (title, coupon, amortisation, conse) as holdings.
std::vector<LlaveTenencia> DesempaqueTenencias(const std::vector<std::string>& hileras);
// The texts @hilera1 .. @hileraN of a call (nulls as empty).
std::vector<std::string> HilerasDe(servidor::ContextoProc& c, int cuantas);

// Sends the page: the holdings of (num_ope, fec_ope) in `orden` after `condicion` (direccion
// 2) or from it on (1), the first page when `condicion` is null, at most `maxRegistros`, as
// 18 columns: 1 "X" when `usuario` marked it, 2-5 title, coupon, amortisation, conse ("000"),
// 6 face value, 7 maintained value, 8 maturity DD/MM/YYYY, 9-10 account and sub-account,
// 11-12 custody and sub-custody, 13 days to maturity, 14-15 the custody's guarantee flags
// (pig_bol, pig_dep; 'S' also when the row is held as a guarantee), 16 blocked 'S'/'N',
// 17 the custody's ope_sal, 18 'S' when marked for exit. `cuentaDestino` answers in 9-10 the
// target account the receiver chose for the holding (CEDETTRA), "000" "000" when none.
bool DevuelvaPagina(servidor::ContextoProc& c, OrdenTenencias orden, const std::string& usuario,
                    const std::string& numOpe, const std::string& fecOpe,
                    const std::optional<std::string>& condicion, int direccion, int maxRegistros,
                    bool cuentaDestino = false);

// The marks of one page: every holding whose key lies within [primero, ultimo] (an absent end
// is open) is marked for `usuario` exactly when `marcadas` holds it; other pages keep theirs.
bool ApliqueMarcasPagina(servidor::ContextoProc& c, OrdenTenencias orden, const std::string& usuario,
                         const std::string& numOpe, const std::string& fecOpe,
                         const std::optional<std::string>& primero, const std::optional<std::string>& ultimo,
                         const std::vector<LlaveTenencia>& marcadas);

// Moves the holdings `usuario` marked (or all of them, `todo`) to an account or a custody,
// writing each one's history before ('A') and after ('P') under one new movement number, then
// clears the user's marks. An absent target part is left as it was. Answers the rows moved,
// or -1 when a statement failed.
struct MovimientoTenencias {
  std::string numOpe, fecOpe, usuario;
  bool todo = false;
  std::string tipMov = "TRA";
  std::optional<std::string> codCta, codSub, nemCus, subCus;
  std::optional<int> idMot;
};
long MuevaTenencias(servidor::ContextoProc& c, const MovimientoTenencias& m);

// Whether the login reads the operation (num_ope, fec_ope): its holder's, the receiver's of a
// direct transfer presented to it, every one for the logins that read all (FijeLecturaPropia).
// Another's answers as a number nobody has.
bool OperacionLegible(servidor::ContextoProc& c, const std::string& numOpe, const std::string& fecOpe);

// Clears the user's selection marks of an operation.
bool LimpieMarcas(servidor::ContextoProc& c, const std::string& numOpe, const std::string& fecOpe,
                  const std::string& usuario);

// sp_CUST_maccert_fecha and sp_CUST_marca.
void RegistreTenenciasCustodia();

}  // namespace procedimientos
