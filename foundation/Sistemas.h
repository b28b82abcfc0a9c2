// The password transform. A typed password (trimmed, upper case, at most 7 characters of the
// plain alphabet) has a server form, the password of the user's login on the database server
// (the typed password and its 3-character check text, coded, then reversed), and a coded form.
//
// The plain alphabet holds every character from "0" (code 48) to "`" (code 96); the coded
// alphabet is a permutation of the same size holding neither a blank nor "-" (a server password
// travels as the "-p" switch, whose value ends at " -") nor anything upper-casing changes.
// A character outside the alphabet codes to the coded alphabet's first character (and decodes to
// the plain alphabet's first): it can never be part of a password the password change accepts.
#pragma once

#include <QString>

namespace Sistemas {

extern const QString kAlfabetoPlano;
extern const QString kAlfabetoCodificado;

// Appends the 3-character check text of `texto` to `salida`; its codes lie from 48 to 99.
void CalculeDigestoClave(const QString& texto, QString& salida);
// Codes `segundo` into `primero` when `primero` is empty; otherwise decodes `primero` into
// `segundo`.
void TransformeClave(QString& primero, QString& segundo);

// The server form of a typed password.
QString ClaveServidor(const QString& tecleada);
// The coded form of a typed password (without its check text).
QString ClaveCodificada(const QString& tecleada);

}  // namespace Sistemas
