// Helpers that set or read a screen's controls by value: lists and combo boxes, check boxes,
// selection, locking and window placement.
#pragma once

#include <QString>

class QCheckBox;
class QComboBox;
class QListWidget;
class QWidget;

namespace ModUtil {

// Chooses the first item whose text begins with the value (right blanks dropped).
void ValorCombo(QWidget* lista, const QString& valor);
// Chooses the first item whose data number equals the number.
void ValorItemData(QWidget* lista, int numero);
// The chosen item's data number, 0 when none is chosen.
int ItemData(QWidget* lista);
QString PrimerCaracterCombo(const QComboBox* combo);

// "S" checked, "N" unchecked, "I" grey.
QString ValorCheck(const QCheckBox* casilla);
void FijeCheck(QCheckBox* casilla, const QString& valor);

// Lets the list scroll sideways over `factor` times its width (2 when 0 is given; the caller's
// variable receives the extent in pixels).
void AnchoDesplazamiento(QListWidget* lista, double& factor);

void Sel(QWidget* control);
void SoloLectura(QWidget* control, bool soloLectura);
void CentreForma(QWidget* ventana);
void CentreHorizontal(QWidget* control);
void Pite();
void Reemplace(QString& texto, const QString& buscado, const QString& reemplazo);

}  // namespace ModUtil
