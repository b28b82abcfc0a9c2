// The status bar of the engines' forms: panels are labels in the bar; the engines write their
// messages in the first one and show the form's name, in lower case, in the last one.
#pragma once

#include <QString>

class QStatusBar;

namespace PanelesEstado {

// Gives the bar at least two panels; the last one, `anchoUltimo` twips wide and centred, shows
// the form's name in lower case. False when there is no bar.
bool Prepare(QStatusBar* barra, const QString& nombreForma, int anchoUltimo);
int Cantidad(QStatusBar* barra);
QString Texto(QStatusBar* barra, int panel);  // panel from 1
void Anuncie(QStatusBar* barra, const QString& mensaje);

}  // namespace PanelesEstado
