// The two documents of the direct-transfer report, from the rows of sp_INT_InformeTraDir (18
// columns each, ordered by transfer and kind of movement): the HTML page and the workbook.
// Both throw ErrorInforme when the file cannot be written; an older file stays as it was.
#pragma once

#include <QString>
#include <QStringList>
#include <vector>

using FilasInforme = std::vector<QStringList>;

// `sinNombres`: callers of the exchange or the regulator see no client names.
void EscribaInformeHtml(const QString& ruta, const FilasInforme& filas, bool sinNombres);
void EscribaInformeLibro(const QString& ruta, const FilasInforme& filas, bool sinNombres);
