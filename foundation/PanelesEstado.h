// The status bar of the engines' forms: the engines write their messages in the first panel
// and show the form's name, in lower case, in the last one.
#pragma once

#include <QString>

namespace plataforma {
class BarraEstado;
}

namespace PanelesEstado {

// Gives the bar at least two panels; the last one shows the form's name in lower case (the bar
// shares the width among its panels). False when there is no bar.
bool Prepare(plataforma::BarraEstado* barra, const QString& nombreForma);
void Anuncie(plataforma::BarraEstado* barra, const QString& mensaje);

}  // namespace PanelesEstado
