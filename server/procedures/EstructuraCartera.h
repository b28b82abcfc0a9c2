// The portfolio structure by depositant at a month's close (sp_CUST_estruct_cartera_todo,
// _custod, _cuenta, _emisor, _dias, _instru, _lugar): counts and face values of titles, coupons
// and amortisations by breakdown, rows of one depositant together.
#pragma once

namespace procedimientos {

void RegistreEstructuraCartera();

}  // namespace procedimientos
