// The globals the shared lists hand their result through. A help list writes its global when
// the user accepts a row and empties it on leaving; every opener empties it before showing the
// list and uses it only when it is not blank afterwards.
#pragma once

#include <QString>
#include <array>

extern QString gEmisorAyuda;
extern QString gInstrumentoAyuda;
extern QString gTasaAyuda;
extern QString gLugarAyuda;
// Custody code, custody description, sub-custody code, sub-custody description.
extern std::array<QString, 4> gCustodiaAyuda;
extern QString gMotivoAyuda;
extern QString gBaseCalculoAyuda;
extern QString gSerieAyuda;
extern QString gIsinTraspaso;

// "CEDENOMI" while the denominations screen of a pending operation is open: the custody lookup
// then lists only the custodies of denominations.
extern QString gLlamadorDenominaciones;

// The repo lists': the chosen ISIN (empty: nothing chosen) and series; the guaranteed
// operation and its account; the operation the available-securities list is opened for (its
// chosen row's afterwards), and that row's balance, long account, contribution type and the
// issue's centre and multiples.
extern QString gOperacionAyuda;
extern QString gCuentaAyuda;
extern QString gOperacionTraspaso;
extern QString gMontoTraspaso;
extern QString gCuentaValorAyuda;
extern QString gTipoAyuda;
extern QString gCenacAyuda;
extern QString gMultiplosAyuda;
