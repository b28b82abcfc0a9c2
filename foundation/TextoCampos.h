// Small text rules the lookups and validators of this folder share: a box's whole-number
// value and a screen date as the server's literal.
#pragma once

#include <QString>
#include <cstdint>
#include <optional>

namespace TextoCampos {

// The leading whole number of a text (sign allowed, blanks around ignored); 0 when none.
std::int32_t ValorEntero(const QString& texto);
// A screen date (D/M/YYYY, DD/MM/YYYY or DDMMYYYY; two-digit years 00-29 are 20xx) as the
// server's 'YYYYMMDD' literal; nothing when it is no calendar date.
std::optional<QString> LiteralFechaSql(const QString& fecha);

}  // namespace TextoCampos
