// A line of a comma-separated report file. A field holding a comma, a double quote or a line
// break goes between double quotes with its quotes doubled (RFC 4180), so the file reads back with
// as many fields as were written; every other field is written as it is.
#pragma once

#include <QString>
#include <QStringList>

namespace LineaComas {

QString Campo(const QString& valor);
QString Linea(const QStringList& campos);

}  // namespace LineaComas
