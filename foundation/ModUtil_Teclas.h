// Key filters for the key-press handlers of the screens' boxes (see platform/ui/FiltroTeclas.h):
// each takes the key's character code by reference; 0 drops the key.
#pragma once

class QLineEdit;

namespace ModUtil {

// Adding this to the flags of AD allows a minus sign in the first position.
constexpr int kPermitaNegativo = 4096;

// Numeric box: digits, one point (a comma is taken as the point) and as many decimals as the
// flags allow, within the box's maximum length; a refused key beeps.
void AD(QLineEdit* caja, int& tecla, int banderas);
// Former name of AD; says so to the developer, then does what AD does.
void AD2(QLineEdit* caja, int& tecla, int banderas);
// Code boxes: a blank becomes "_", letters become capitals.
void FiltreTeclaCodigo(int& tecla);
// "+" moves to the next control, "-" to the previous one.
void SignosComoTab(int& tecla);
// "+" moves to the next control.
void MasComoTab(int& tecla);
// "+" acts as Enter, "-" moves to the previous control.
void SignosComoEnter(int& tecla);

}  // namespace ModUtil
