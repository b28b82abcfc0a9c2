// The operator's central registry of persons and securities accounts, reached only through two
// procedures of custodia that answer for it: name lookups by identification and the
// registration of an account. Every call carries the user code and the password typed at
// login; the password is sent as the procedures require and shown nowhere (the show-SQL box
// shows '****'). Without a typed password (an automatic login) nothing is sent.
#pragma once

#include <QString>
#include <optional>

namespace CUENTASWS {

// The name of the person, or empty when the registry does not know it or refuses the call.
QString ConsultePersonaFisica(const QString& tipo, const QString& cedula, const QString& usuario, const QString& clave);
QString ConsultePersonaJuridica(const QString& tipo, const QString& cedula, const QString& usuario,
                                const QString& clave);
QString ConsultePersonaDimex(const QString& tipo, const QString& cedula, const QString& usuario, const QString& clave);

// An account as the registry receives it.
struct CuentaRegistro {
  QString tipo;          // first three characters of the person type
  QString nombre;        // the account's description
  QString cedula;        // without "-" and "_"
  QString accion;        // A, B, or empty (sent as null)
  QString entidad;       // the depositant's entity code
  bool exenta = false, extranjero = false, residente = false;
  QString cuenta;        // the 14-character base
  QString digito;        // its check digit
};

// True when the registry took the account.
bool IncluyaCuentaValores(const CuentaRegistro& cuenta, const QString& usuario, const QString& clave);
bool ModifiqueCuentaValores(const CuentaRegistro& cuenta, const QString& usuario, const QString& clave);

// A second column read as a truth value: a number is true when not zero; "True" and "False".
std::optional<bool> LeaVerdad(const QString& texto);

}  // namespace CUENTASWS
