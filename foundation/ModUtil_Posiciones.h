// Saving and restoring where a window stands, in sistemas.ini: section "<program>.Formas",
// key "Pos@<name>" with left, top, width and height in twips, key "Wst@<name>" with the window
// state (0 normal, 2 maximised).
#pragma once

#include <QString>

class QWidget;

namespace ModUtil {

// Modes 5, 7, 8 and 10 keep the size too, 6 and 9 only the place; 5, 9 and 10 keep the state.
void GuardePosicionForma(QWidget* forma, const QString& nombre, int modo);
void RestaurePosicionForma(QWidget* forma, const QString& nombre);

}  // namespace ModUtil
