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

// Makes sure the folder holds a complete demo data set; answers an empty text when it does,
// otherwise why it could not be built.
QString Prepare(const QString& carpetaDatos);
// Prepare, then the embedded server answers "(local)" and the demo's linked-server names.
QString Instale(const QString& carpetaDatos);

}  // namespace ServidorDemo
