// The procedures of the international custody reports: net balances by section
// (sp_INT_InformeSaldosNetos) and the same positions for the regulator's balance file
// (sp_INT_InformeCarteraXML), read from INT_CUSTODIA with the issues of estandar..MEMISION, and
// the balances of the annotated issues (pa_INTER_InformeSaldosEmision).
#pragma once

namespace procedimientos {

void RegistreInformesInternacionales();

// The trust's open positions at @fecha with their issue (m), depositant (d), currency (o) and
// client (a), of the depositant, branch, currency and client given: what follows a select list.
extern const char* const kDesdePosicionesAbiertas;

}  // namespace procedimientos
