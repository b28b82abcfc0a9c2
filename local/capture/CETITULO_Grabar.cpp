// The save of the current title with its coupons and amortisations, or of the current line.
#include "local/capture/CETITULO.h"

void CETITULO::CmdAceptar_Click() {}
