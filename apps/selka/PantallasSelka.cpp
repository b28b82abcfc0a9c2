#include "apps/selka/PantallasSelka.h"

#include "shell/AbridoresMenu.h"

namespace PantallasSelka {

void Registre() {}

}  // namespace PantallasSelka
