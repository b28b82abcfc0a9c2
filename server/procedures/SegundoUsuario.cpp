// Four eyes (see SegundoUsuario.h): the second user is read from the security tables when the
// request runs, never taken from the program's word alone.
#include "server/procedures/SegundoUsuario.h"

#include "server/procedures/EmpresaLogin.h"
#include "server/procedures/Parametros.h"

namespace procedimientos {

bool PerfilAutorizante(servidor::ContextoProc& c, const std::string& usuario) {
  c.FijeVariable("@_su_usuario", servidor::Valor::DeTexto(NombreDeUsuario(usuario)));
  return ExisteFila(c,
                    "seguridad..SEUSUARI u, seguridad..SEUSSIPE i, seguridad..SEPERFIL l, seguridad..SESISTEM y where "
                    "upper(u.cod_usu) = @_su_usuario and u.est_usu = 'A' and convert(char(8), u.fec_exp, 112) >= "
                    "convert(char(8), getdate(), 112) and i.cod_usu = u.cod_usu and l.nemo_per = i.nemo_per and "
                    "l.est_per = 'A' and y.nemo_sis = i.nemo_sis and y.est_sis = 'A' and "
                    "i.nemo_per in ('FIRMA', 'QVDGE', 'QVDDI')");
}

bool AutorizanteDelActo(servidor::ContextoProc& c, const std::string& usuario) {
  return c.sesion().servidor()->ConexionAbierta(NombreDeUsuario(usuario)) && PerfilAutorizante(c, usuario);
}

bool SegundoUsuarioDelActo(servidor::ContextoProc& c) {
  const EmpresaLogin s = c.sesion().Identidad();
  if (s.rol == Rol::Administrador || s.rol == Rol::Bolsa) return true;
  if (s.rol == Rol::Ninguno || s.empresa.empty()) return false;
  c.FijeVariable("@_su_empresa", servidor::Valor::DeTexto(s.empresa));
  c.FijeVariable("@_su_login", servidor::Valor::DeTexto(s.login));
  const auto otros = c.Consulte("select cod_usu from seguridad..SEUSUARI where upper(rtrim(nemo_emp)) = @_su_empresa "
                                "and upper(rtrim(cod_usu)) <> @_su_login");
  for (std::size_t f = 0; f < otros.Filas(); ++f)
    if (AutorizanteDelActo(c, otros.Valor(f, 0))) return true;
  return false;
}

std::string EmpresaDelLogin(servidor::ContextoProc& c) { return c.sesion().Identidad().empresa; }

std::string UsuarioRegistrado(servidor::ContextoProc& c, const std::string& usuario) {
  const EmpresaLogin s = c.sesion().Identidad();
  const std::string quien = NombreDeUsuario(usuario);
  if (s.rol == Rol::Administrador || quien == s.login) return usuario;
  if (AutorizanteDelActo(c, quien) && (s.EsBolsa() || c.sesion().IdentidadDe(quien).empresa == s.empresa))
    return usuario;
  return s.login;
}

std::string RechazoCuatroOjos(servidor::ContextoProc& c, const std::string& usuario, const std::string& incluye) {
  const std::string quien = NombreDeUsuario(usuario);
  if (!incluye.empty() && quien == NombreDeUsuario(incluye))
    return "El usuario " + quien + " incluyó el registro: otro usuario debe autorizarlo.";
  if (PerfilAutorizante(c, quien) || c.sesion().Identidad().EsBolsa()) return {};
  return "El usuario " + quien + " no tiene un perfil que autorice.";
}

}  // namespace procedimientos
