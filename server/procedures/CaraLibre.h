// The free face of an account in an ISIN: one rule for every procedure that offers face of local
// custody, pledges it (repo in account, repurchase guarantees) or takes it out of the account
// (exit orders, transfers between accounts or to a guarantee custody, direct transfers).
// Free = the account's titles in local custody that nothing holds (no coupon nor amortisation,
// not blocked, not in guarantee by the row or by its custody, not marked for exit) less what is
// pledged from the account: in repo in account (moved less returned, settled and expired, over
// every repo account), contributions waiting to go there ('INCL'), faces sent to a repurchase
// guarantee while the operation's term runs, and what direct transfers presented and not yet
// carried out take from the account's titles. Nothing is flagged: each pledge or exit asks this
// one figure, and the rule of the books (ReglasLibros) refuses any procedure that leaves it
// below zero.
#pragma once

#include <string>

#include "server/Servidor.h"
#include "server/dialect/NumeroExacto.h"

namespace procedimientos {

using servidor::NumeroExacto;

// A title row of marbo..CEMADETA `d` that nothing holds.
extern const char* const kTituloLibre;

// The same figure as an SQL expression over three SQL expressions: depositant, long account, ISIN
// (codes compare without regard to case and trailing blanks).
std::string SqlCaraLibre(const std::string& dep, const std::string& cuenta, const std::string& isin);

// What of the free titles is left to pledge or take out (negative when more is pledged). The
// account and ISIN are bound to the context's variables @cara_dep, @cara_cuenta and @cara_isin
// (EnCustodiaLocal binds @cara_isin), never written into the text.
NumeroExacto CaraLibre(servidor::ContextoProc& c, const std::string& dep, const std::string& cuenta,
                        const std::string& isin);

// Of many accounts and ISINs, those whose free face may be below zero: SQLite over the stored
// tables and the keys "{llaves} x" (x.k1 depositant, x.k2 long account, x.k3 ISIN, as
// ReglaDatos::sospechosas takes them), answering x.k1 to x.k4. Summed as reals, with a margin far
// above their rounding, and every contribution to a guarantee counted whatever its term: every
// key it leaves out has a free face of zero or more.
const std::string& SqlCaraLibreSospechosas();

// Whether the ISIN is held in local custody: an operation in custody carries it. The issue's
// own fact, whatever a caller says of its annotation centre.
bool EnCustodiaLocal(servidor::ContextoProc& c, const std::string& isin);

// The server's message (50000) that refuses taking out of an account more than its free face.
void RehuseSalida(servidor::ContextoProc& c, const std::string& cuenta, const std::string& isin,
                  const NumeroExacto& libre);

}  // namespace procedimientos
