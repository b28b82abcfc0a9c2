// The rules of the books that no request may leave broken, checked in one place, where every
// client's statement ends (servidor::RegistreRegla), after one that wrote the tables a rule
// watches and only on the keys its writes touched: a new procedure or a plain statement cannot
// forget them. A broken rule undoes the whole statement with a Spanish message that names the
// first key.
//
// Local custody: no account and ISIN held in local custody is left with a free face below zero
// (CaraLibre), that is, holding less than is pledged from it. Watched: the title rows
// (marbo..CEMADETA), repo in account (custodia..REPORTOSCUENTA, DETREPORTOSCUENTA), repurchase
// guarantees (bursatil..TRASAPOR) and presented direct transfers (marbo..CETRADET, CETRADIR), and
// what the figure joins through: the operations' headers (CEMAENCA), the accounts' numbers
// (CECUENTA), the custodies' pledge flags (CECUSTOD), the guarantees' terms (MSGAROPE). The rows
// themselves (amounts, headers, presented titles) have their rule in ReglasFilasLocales.
//
// Another rule (international positions, balances) is one more ReglaDatos registered beside it.
#pragma once

namespace procedimientos {

void RegistreReglasLibros();

}  // namespace procedimientos
