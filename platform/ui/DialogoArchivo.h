// The save dialog of reports and data files, shown through the modal runner (object name
// "DialogoArchivo") so that tests answer it like any other modal form.
#pragma once

#include <QString>

namespace plataforma {

// The chosen file, or an empty text when the user cancelled.
QString PidaArchivoParaGrabar(const QString& titulo, const QString& carpeta,
                              const QString& nombrePropuesto, const QString& filtro = QString());

}  // namespace plataforma
