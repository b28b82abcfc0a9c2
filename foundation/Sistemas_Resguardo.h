// The stored form of a password (seguridad..SEUSUARI.cla_usu and the history SECLAHIS): a salted
// one-way hash, so that a copy of the security tables gives no password back.
//
// Encoding, for the administrators of a real server (fits a varchar(255) column; 117 characters):
//   pbkdf2-sha256$<iterations>$<salt: 32 lower-case hex digits>$<hash: 64 lower-case hex digits>
// The hash is PBKDF2-HMAC-SHA256 of the typed password (trimmed, upper case, UTF-8) with the
// 16-byte salt of its own (random) and the iteration count written in it, so that rows made
// with fewer iterations keep working. A row still in the older coded form (at most 7 characters
// of the coded alphabet, never lower case) is verified in that form; the next good login and the
// password change write a current hash in its place.
#pragma once

#include <QByteArray>
#include <QString>

namespace Sistemas {

// The iteration count of new hashes: 600,000 (PBKDF2-HMAC-SHA256 as current guidance gives).
int IteracionesVigentes();
// Tests only: fewer iterations for the new hashes of this process. The programs never call it.
void FijeIteracionesVigentes(int iteraciones);

// A new stored form of a typed password, with a fresh random salt and the current work factor.
QString ResguardeClave(const QString& tecleada);
// The stored form with a given salt and iteration count.
QString ResguardeClave(const QString& tecleada, const QByteArray& sal, int iteraciones);
// True when the stored text is a hash (not the older coded form).
bool EsResguardo(const QString& almacenada);
// Whether a typed password is the one a stored form (hash or older coded form) was made from.
bool ClaveCorresponde(const QString& tecleada, const QString& almacenada);
// Whether a stored form is weaker than a new one would be (the older coded form, or a hash of
// fewer iterations than the current count): then a good login writes a new one.
bool DebeRenovarse(const QString& almacenada);

}  // namespace Sistemas
