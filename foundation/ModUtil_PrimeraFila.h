// Sends one statement and keeps only its first row: the shape of every name lookup and
// server-side calculation. A failed statement leaves no row, which callers treat as "not found".
// Short answers read whole go through the same door.
#pragma once

#include <QString>
#include <QStringList>
#include <optional>
#include <vector>

namespace ModUtil {

// The first `columnas` columns of the first row, or nothing when no row comes back. The rest of
// the answer is cancelled.
std::optional<QStringList> LeaPrimeraFila(const QString& sql, int columnas = 1);
// Column 1 of the first row, and whether a row came; empty when none.
QString LeaValor(const QString& sql, bool& encontrado);
// The first `columnas` columns of every row; none when the statement fails.
std::vector<QStringList> LeaFilas(const QString& sql, int columnas);

}  // namespace ModUtil
