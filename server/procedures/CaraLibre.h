// The free face of an account in an ISIN: one rule for every procedure that offers face of local
// custody, pledges it (repo in account, repurchase guarantees) or takes it out of the account
// (exit orders, transfers between accounts or to a guarantee custody, direct transfers).
// Free = the account's titles in local custody that nothing holds (no coupon nor amortisation,
// not blocked, not in guarantee by the row or by its custody, not marked for exit) less what is
// pledged from the account: in repo in account (moved less returned, settled and expired, over
// every repo account), contributions waiting to go there ('INCL'), and faces sent to a
// repurchase guarantee while the operation's term runs. Nothing is flagged: each pledge or
// exit asks this one figure.
#pragma once

#include <string>

#include "server/Servidor.h"
#include "server/procedures/DecimalExacto.h"

namespace procedimientos {

// A title row of marbo..CEMADETA `d` that nothing holds.
extern const char* const kTituloLibre;

// What of the free titles is left to pledge or take out (negative when more is pledged).
DecimalExacto CaraLibre(servidor::ContextoProc& c, const std::string& dep, const std::string& cuenta,
                        const std::string& isin);

// The query of free title rows (`d`) with their operation (`e`) and account (`k`), answering
// depositant, long account, ISIN and `facial` (what of the row leaves); callers add " and ..."
// to narrow it to what leaves.
std::string TenenciasLibres(const std::string& facial = "d.val_fa");

// `salen` answers depositant, long account, ISIN and face of each holding that would leave
// free custody. Whether it fits the free face of every account and ISIN; else the server's
// message (50000) names the first one it exceeds.
bool CabeEnLoLibre(servidor::ContextoProc& c, const std::string& salen);

}  // namespace procedimientos
