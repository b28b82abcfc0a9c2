// See EmpresaLogin.h.
#include "server/procedures/EmpresaLogin.h"

#include "server/procedures/Parametros.h"

namespace procedimientos {

EmpresaLogin LeaEmpresaLogin(servidor::ContextoProc& c) {
  EmpresaLogin s{LoginSesion(c), {}, Rol::Ninguno};
  c.FijeVariable("@_pt_login", servidor::Valor::DeTexto(s.login));
  const auto r = c.Consulte(
      "select u.nemo_emp, isnull(e.tip_emp, ''), (select max(DescriptorEnum) from custodia..INTER_DESCRIPTORES "
      "where Category = 34 and DescriptorId = '1') from seguridad..SEUSUARI u left join seguridad..SEMPRESA e "
      "on e.nemo_emp = u.nemo_emp and e.nemo_suc = u.nemo_suc where upper(u.cod_usu) = @_pt_login");
  if (!r.ok || r.Filas() == 0) return s;
  s.empresa = SinBlancos(r.Valor(0, 0));
  const std::string tipo = SinBlancos(r.Valor(0, 1));
  s.rol = tipo == "BOLSA" ? Rol::Bolsa
          : tipo == "REGUL" ? Rol::Regulador
          : s.empresa == SinBlancos(r.Valor(0, 2)) ? Rol::Fideicomiso
                                                  : Rol::Participante;
  return s;
}

std::string EmpresaQueLee(servidor::ContextoProc& c) {
  const EmpresaLogin s = LeaEmpresaLogin(c);
  return s.rol == Rol::Participante ? s.empresa : std::string();
}

std::string EmpresaQueLeeFueraDeReporto(servidor::ContextoProc& c) {
  const EmpresaLogin s = LeaEmpresaLogin(c);
  return s.rol == Rol::Participante || s.rol == Rol::Fideicomiso ? s.empresa : std::string();
}

void FijeLecturaPropia(servidor::ContextoProc& c, bool enReporto) {
  const std::string lee = enReporto ? EmpresaQueLee(c) : EmpresaQueLeeFueraDeReporto(c);
  c.FijeVariable("@_lee", lee.empty() ? servidor::Valor::Nulo() : servidor::Valor::DeTexto(lee));
}

void DevuelvaLecturaPropia(servidor::ContextoProc& c, const std::string& consulta, bool enReporto) {
  FijeLecturaPropia(c, enReporto);
  c.DevuelvaConsulta(consulta);
}

}  // namespace procedimientos
