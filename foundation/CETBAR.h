// Flat toolbars, as every screen with a toolbar and the three engines ask at load.
#pragma once

class QToolBar;

namespace CETBAR {

// Makes the toolbar flat: raised buttons only under the pointer, no grip and no divider line.
// Calling it again changes nothing, and the buttons keep their tooltips.
void AplaneBarra(QToolBar* barra);
bool EsBarraPlana(const QToolBar* barra);

}  // namespace CETBAR
