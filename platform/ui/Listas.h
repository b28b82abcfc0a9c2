// Combo boxes and list boxes the classic way: items carry a data number, the chosen item is an
// index that is -1 when none is chosen, and a combo box is either a plain drop-down list
// (style 2: only its items can be chosen) or editable (style 0: its text may be typed).
#pragma once

#include <QString>

class QComboBox;
class QListWidget;
class QWidget;

namespace plataforma {

constexpr int vbComboDropdown = 0, vbComboDropdownList = 2;

QComboBox* CreeCombo(int estilo, QWidget* padre = nullptr);
int EstiloCombo(const QComboBox* combo);

// Adds an item with its data number; answers its index.
int AgregueItem(QComboBox* combo, const QString& texto, int dato = 0);
int AgregueItem(QListWidget* lista, const QString& texto, int dato = 0);
int DatoItem(const QComboBox* combo, int indice);
int DatoItem(const QListWidget* lista, int indice);

// The chosen item's index, -1 when none.
int IndiceElegido(const QComboBox* combo);
int IndiceElegido(const QListWidget* lista);
// Chooses an item, or none with -1 (an editable combo box then keeps no text).
void ElijaIndice(QComboBox* combo, int indice);
void ElijaIndice(QListWidget* lista, int indice);

}  // namespace plataforma
