// The rule of the books on bound titles in local custody: a title row of marbo..CEMADETA that is
// blocked (ind_blo) or in guarantee (ind_gar), that is, not free of both ('N' as the server
// compares it), stays in its holder's custody as it stands until a request of its own releases
// it: no request leaves it elsewhere, whole or in part (a transfer by ISIN or by operation, an
// exit, a split, a change of account, custody or holder), nor presents it in a direct transfer.
// What stays keeps its flags. Whatever the path, the request is undone whole with a message that
// names the title.
#pragma once

#include "server/Servidor.h"

namespace procedimientos {

servidor::ReglaDatos ReglaTitulosLigados();

}  // namespace procedimientos
