// The demo data is written around one day, its "today" (14/12/2026): operations that settle
// today, schedules, maturities, pending work. A folder built on another day has every date of
// the demo data moved by the days between, so that the screens show the same picture on any
// day the folder is built.
#pragma once

#include <string>
#include <string_view>

#include "server/dialect/Tipos.h"

namespace servidor {

inline constexpr FechaHora kHoyDemo{2026, 12, 14};

// Days from the demo's today to `hoy` (negative before it).
long DiasDesdeHoyDemo(const FechaHora& hoy);

// The script with every quoted 'YYYYMMDD' date (alone or followed by a time) moved by `dias`;
// '19000101' and '20000101', the empty dates ("000101" reads as no date), and '19670407', a user's
// "never logged in", stay.
std::string DesplaceFechas(std::string_view guion, long dias);

}  // namespace servidor
