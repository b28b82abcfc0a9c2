// The procedures of the security database and the two date and schedule services of marbo that
// the login, the main window and the security services call: the menu rights of a user, the
// terminals a company holds, ending a user's earlier connection, the server's date and time,
// and whether a process may run now.
#pragma once

namespace procedimientos {

void RegistreSeguridad();

}  // namespace procedimientos
