// Four eyes (see SegundoUsuario.h): the second user is read from the security tables when the
// request runs, never taken from the program's word alone.
#include "server/procedures/SegundoUsuario.h"

#include "server/procedures/Parametros.h"

namespace procedimientos {

bool PerfilAutorizante(servidor::ContextoProc& c, const std::string& usuario) {
  c.FijeVariable("@_su_usuario", servidor::Valor::DeTexto(Mayusculas(SinBlancos(usuario))));
  return ExisteFila(c,
                    "seguridad..SEUSUARI u, seguridad..SEUSSIPE i, seguridad..SEPERFIL l where upper(u.cod_usu) = "
                    "@_su_usuario and u.est_usu = 'A' and convert(char(8), u.fec_exp, 112) >= convert(char(8), "
                    "getdate(), 112) and i.cod_usu = u.cod_usu and l.nemo_per = i.nemo_per and l.est_per = 'A' and "
                    "i.nemo_per in ('FIRMA', 'QVDGE', 'QVDDI')");
}

bool AutorizanteDelActo(servidor::ContextoProc& c, const std::string& usuario) {
  return c.sesion().servidor()->ConexionAbierta(SinBlancos(usuario)) && PerfilAutorizante(c, usuario);
}

std::string EmpresaDelLogin(servidor::ContextoProc& c) {
  return SinBlancos(PrimerValor(c, "select nemo_emp from seguridad..SEUSUARI where upper(cod_usu) = " +
                                       LiteralSql(LoginSesion(c))));
}

namespace segundo_usuario_cpp {
bool EsBolsa(servidor::ContextoProc& c) {
  return PrimerValor(c, "select count(*) from seguridad..SEUSUARI u, seguridad..SEMPRESA e where upper(u.cod_usu) = " +
                            LiteralSql(LoginSesion(c)) + " and e.nemo_emp = u.nemo_emp and e.tip_emp = 'BOLSA'") > "0";
}
}  // namespace segundo_usuario_cpp

std::string UsuarioRegistrado(servidor::ContextoProc& c, const std::string& usuario) {
  const std::string login = LoginSesion(c), quien = Mayusculas(SinBlancos(usuario));
  if (login == "SA" || quien == login) return usuario;
  if (AutorizanteDelActo(c, quien) &&
      (segundo_usuario_cpp::EsBolsa(c) ||
       SinBlancos(PrimerValor(c, "select nemo_emp from seguridad..SEUSUARI where upper(cod_usu) = " +
                                     LiteralSql(quien))) == EmpresaDelLogin(c)))
    return usuario;
  return login;
}

std::string RechazoCuatroOjos(servidor::ContextoProc& c, const std::string& usuario, const std::string& incluye) {
  const std::string quien = Mayusculas(SinBlancos(usuario));
  if (!incluye.empty() && quien == Mayusculas(SinBlancos(incluye)))
    return "El usuario " + quien + " incluyó el registro: otro usuario debe autorizarlo.";
  if (PerfilAutorizante(c, quien) || segundo_usuario_cpp::EsBolsa(c)) return {};
  return "El usuario " + quien + " no tiene un perfil que autorice.";
}

}  // namespace procedimientos
