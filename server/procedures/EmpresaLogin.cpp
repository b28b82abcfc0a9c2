// See EmpresaLogin.h.
#include "server/procedures/EmpresaLogin.h"

#include "server/procedures/Parametros.h"

namespace procedimientos {

EmpresaLogin LeaEmpresaLogin(servidor::ContextoProc& c) {
  EmpresaLogin s = c.sesion().Identidad();
  c.FijeVariable("@_pt_login", servidor::Valor::DeTexto(s.login));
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
