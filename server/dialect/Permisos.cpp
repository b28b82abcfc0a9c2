#include "server/dialect/Permisos.h"

#include "server/dialect/Lexico.h"

namespace servidor::dialecto {

namespace permisos_cpp {

// The logins' passwords and the security database's password hashes: the login form reads its
// own user's row, the password change writes its own user's hash, history and last dates.
const std::vector<ReglaObjeto>& Reglas() {
  static const std::vector<ReglaObjeto> reglas = {
      {"master", "syslogins", "password", nullptr, false, false, {}},
      {"seguridad", "SEUSUARI", "cla_usu", "cod_usu", false, false, {"ult_ing", "fec_exp", "cla_usu"}},
      {"seguridad", "SECLAHIS", "cla_usu", "cod_usu", true, true, {}},
  };
  return reglas;
}

}  // namespace permisos_cpp

const ReglaObjeto* ReglaDe(const std::string& base, const std::string& tabla) {
  for (const ReglaObjeto& r : permisos_cpp::Reglas())
    if (IgualesSinCaso(base, r.base) && IgualesSinCaso(tabla, r.tabla)) return &r;
  return nullptr;
}

std::string TextoPermisoNegado(const std::string& sentencia, const std::string& tabla, const std::string& base) {
  return sentencia + " permission denied on object '" + tabla + "', database '" + base + "', owner 'dbo'.";
}

std::string TextoEjecucionNegada(const std::string& procedimiento, const std::string& base) {
  return "The EXECUTE permission was denied on the object '" + procedimiento + "', database '" + base +
         "', schema 'dbo'.";
}

}  // namespace servidor::dialecto
