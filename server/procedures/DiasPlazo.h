// The day count of the standardised-issues database: sp_ME_calcula_dias_plazo, the calendar
// days of a term, which the title-typing screen asks for the short last period of a schedule.
#pragma once

namespace procedimientos {

void RegistreDiasPlazo();

}  // namespace procedimientos
