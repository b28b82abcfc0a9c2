// The rule of the books on an event's holders: an event's beneficiaries are the holders the book
// gives shares at its record date, so no request takes one out of it: neither deleting (or
// moving away) the row of a holder that the book gives shares of its issue at the event's record
// date, nor writing the book, or the event's record date, so that a holder comes to hold shares at
// that date, in an issue the event names, without its row. A holder of physical shares (none in
// the book) may leave it, and an event's list is built a row at a time. Whatever the path and the
// login, the request is undone whole with a message that names the event, the holder and its shares.
#pragma once

#include "server/Servidor.h"

namespace procedimientos {

servidor::ReglaDatos ReglaTenedoresDelSuceso();

}  // namespace procedimientos
