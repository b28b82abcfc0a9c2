// How the user brings a screen or dialog of the walk tables to lines in a grid whose lines come
// from elsewhere on it (a record searched or chosen, a line marked, the record its caller hands
// it), on the demo data: the table the robustness walk over every editable grid uses. A grid that
// needs it joins the table with one line.
#pragma once

class QString;
class QWidget;

namespace pruebas {

// The preparation of grid `grilla` of window or dialog `nombre` (its menu item or form name), done
// on `ventana`; nothing for a grid with lines of its own.
void PrepareCuadricula(QWidget& ventana, const QString& nombre, const QString& grilla);

}  // namespace pruebas
