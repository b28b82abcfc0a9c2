// The two documents of the financial-event detail, from the rows of sp_INT_InformeDetSucFin
// (19 columns each, grouped by assembly and event): the HTML page and the workbook. Both throw
// ErrorInforme when the file cannot be written; an older file stays as it was.
#pragma once

#include <QString>
#include <QStringList>
#include <vector>

using FilasSucesos = std::vector<QStringList>;

namespace DocumentoSucesos {

// The spreadsheet headings, in column order.
const QStringList& Titulos();

// `lugarCustodia`: the custody place's mnemonic of the heading; `sinNombres`: callers of the
// exchange or the regulator see no beneficiary names.
void EscribaHtml(const QString& ruta, const FilasSucesos& filas, const QString& lugarCustodia, bool sinNombres);
void EscribaLibro(const QString& ruta, const FilasSucesos& filas, bool sinNombres);

}  // namespace DocumentoSucesos
