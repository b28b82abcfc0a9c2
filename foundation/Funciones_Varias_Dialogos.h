// The shared small dialogs as screens reach them: one call shows the dialog modally and
// answers its result.
#pragma once

#include <QString>
#include <QVariant>

namespace Funciones_Varias {

void MuestreArchivo(const QString& nombreArchivo, const QString& titulo);
// `opciones`: each option followed by ";". The chosen option's number from 1, 0 when cancelled.
int EscojaOpcion(const QString& opciones, const QString& titulo, int porOmision);
// The operation number typed, or null when none.
QVariant PidaNumeroOperacion();

}  // namespace Funciones_Varias
