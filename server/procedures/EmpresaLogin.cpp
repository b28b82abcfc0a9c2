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

bool LlamaLaBolsa(servidor::ContextoProc& c, const std::string& empresa, const std::string& sucursal) {
  const EmpresaLogin s = LeaEmpresaLogin(c);
  if (s.rol != Rol::Administrador) return s.EsBolsa();
  return !empresa.empty() && c.sesion().IdentidadDeEmpresa(empresa, sucursal).EsBolsa();
}

bool LeeDeTodos(servidor::ContextoProc& c, const std::string& empresa, const std::string& sucursal) {
  return c.sesion().Identidad().rol == Rol::Regulador || LlamaLaBolsa(c, empresa, sucursal);
}

void FijeLecturaDeTodos(servidor::ContextoProc& c, const char* empresa, const char* sucursal) {
  const auto texto = [&c](const char* nombre) { return c.Arg(nombre).EsNulo() ? std::string() : c.Arg(nombre).Texto(); };
  const bool todos = LeeDeTodos(c, texto(empresa), texto(sucursal));
  c.FijeVariable("@_todos", servidor::Valor::DeEntero(todos ? 1 : 0));
}

void DevuelvaLecturaPropia(servidor::ContextoProc& c, const std::string& consulta, bool enReporto) {
  FijeLecturaPropia(c, enReporto);
  c.DevuelvaConsulta(consulta);
}

}  // namespace procedimientos
