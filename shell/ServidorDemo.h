// The embedded demo server of a first run: the data folder is built (or found complete) by the
// stand-in's builder, which calls back here to give every demo user a server login whose
// password is the server form of the demo password and a stored form (salted hash) in
// seguridad; then the stand-in's procedures are registered and the server answers "(local)".
#pragma once

#include <QString>

namespace servidor {
class Servidor;
}

namespace ServidorDemo {

// The typed password of every demo user.
QString ClaveDemo();

// The builder's identity hook: a login and a stored hash for each user of SEUSUARI.
bool CreeIdentidades(servidor::Servidor& srv);

// Makes sure the folder holds a complete demo data set the program may write; answers an empty
// text when it does, otherwise the folder and what is wrong with it. Never throws.
QString Prepare(const QString& carpetaDatos);
// Prepare, then the embedded server answers "(local)" and the demo's linked-server names.
QString Instale(const QString& carpetaDatos);
// Instale at start-up: a folder that cannot be used is reported in a box; answers false when the
// program cannot go on, that is when the embedded server is the one it would log in to.
bool InstaleAlArrancar(const QString& carpetaDatos);

}  // namespace ServidorDemo
