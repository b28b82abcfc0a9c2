// The deletes of a coupon line and of a whole typed title.
#include "local/capture/CETITULO.h"

void CETITULO::BORRA_LINEA_Click() {}
void CETITULO::BORRA_TODO_Click() {}
