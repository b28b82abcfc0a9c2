// Scaling a form laid out for the design screen (12000 by 9000 twips) to the real screen, and
// showing forms centred. Offered to the screens; none calls the scaling.
#pragma once

#include <QSize>

class QWidget;

namespace COMUNES {

extern double gFactorX;     // screen width / 12000 twips
extern double gFactorY;     // screen height / 9000 twips
extern bool gSinEscala;     // both factors exactly 1
extern QWidget* gForma;     // the form the module last showed

// A twip is 1/1440 inch; the screens count 15 of them to a pixel.
constexpr int kTwipsPorPixel = 15;

void CalculeFactores();
// The screen's size in pixels as the module sees it; an empty size means the real screen
// (tests set others).
QSize TamanoPantalla();
void FijeTamanoPantalla(const QSize& pixeles);
// Scales the form and its controls to the screen, then shows it.
void AjustePantalla(QWidget* forma);
// Scales one control by kind (see the .cpp).
void AjusteControl(QWidget* control);
// Single-control variants by the control's style: 3 keeps the size and moves the centre to
// where the scaled control's centre would be; 1 scales left and top, and the height by Y.
void AjusteControlSegunEstilo(QWidget* control, int estilo);
void CentreYMuestre(QWidget* forma);
void CierreForma();

}  // namespace COMUNES
