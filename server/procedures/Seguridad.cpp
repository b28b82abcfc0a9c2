#include "server/procedures/Seguridad.h"

#include <mutex>
#include <string>

#include "server/Funciones.h"
#include "server/Servidor.h"
#include "server/dialect/Tipos.h"

namespace procedimientos {
namespace seguridad_cpp {

using servidor::ContextoProc;
using servidor::FechaHora;
using servidor::ParametroProc;
using servidor::RegistreProcedimiento;
using servidor::RegistreProcedimientoSql;

// The processes (menu codes) the user's profile may run in the system; the code stands in the
// third column, as the main window reads it.
void RegistreAcceso() {
  RegistreProcedimientoSql(
      "seguridad", "sp_acceso", {ParametroProc::Requerido("@usuario"), ParametroProc::Requerido("@sistema")},
      "select u.cod_usu, p.nemo_sis, p.nom_pro from seguridad..SEUSSIPE u, seguridad..SEPERPRO p, "
      "seguridad..SEPERFIL f where u.cod_usu = @usuario and u.nemo_sis = @sistema and "
      "p.nemo_sis = u.nemo_sis and p.nemo_per = u.nemo_per and f.nemo_per = u.nemo_per and "
      "f.est_per = 'A'");
}

// A terminal is in use while a connection of a user of that company and branch carries its
// number: the workstation name of every connection starts with the two digits.
void RegistreTerminales() {
  RegistreProcedimientoSql(
      "seguridad", "sp_cuales_terminales",
      {ParametroProc::Requerido("@empresa"), ParametroProc::Requerido("@sucursal")},
      "select distinct convert(int, substring(p.hostname, 1, 2)) terminal from master..sysprocesses p, "
      "seguridad..SEUSUARI u where upper(p.loginame) = u.cod_usu and u.nemo_emp = @empresa and "
      "u.nemo_suc = @sucursal and substring(p.hostname, 1, 2) like '[0-9][0-9]' and "
      "convert(int, substring(p.hostname, 1, 2)) > 0");
}

// Ends the other connections of a user to a program; the caller's own stays.
void RegistreEliminaConexion() {
  RegistreProcedimiento(
      "seguridad", "sp_EliminaConexionPrevia",
      {ParametroProc::Requerido("@programa"), ParametroProc::Requerido("@usuario"),
       ParametroProc::Opcional("@origen"), ParametroProc::Opcional("@destino")},
      [](ContextoProc& c) {
        auto r = c.Consulte(
            "select spid from master..sysprocesses where upper(program_name) = upper(@programa) and "
            "upper(loginame) = upper(@usuario) and spid <> @@spid");
        for (std::size_t i = 0; i < r.Filas(); ++i) c.TermineConexion(std::stoi(r.Valor(i, 0)));
      });
}

// The time as the classic page heading cuts it: hours of the 12-hour clock, minutes, seconds and
// the AM or PM mark, eight characters ("074135PM").
std::string HoraEncabezado(const FechaHora& f) {
  const int hora12 = f.hora % 12 == 0 ? 12 : f.hora % 12;
  const auto dos = [](int n) { return std::string(1, char('0' + n / 10 % 10)) + char('0' + n % 10); };
  return dos(hora12) + dos(f.minuto) + dos(f.segundo) + (f.hora < 12 ? "AM" : "PM");
}

void RegistreFechaHora() {
  RegistreProcedimiento("marbo", "sp_CUST_fecha_hora", {ParametroProc::Requerido("@estilo")}, [](ContextoProc& c) {
    const int estilo = static_cast<int>(c.Arg("@estilo").Entero(112));
    const FechaHora f = servidor::Ahora();
    c.Devuelva({"fecha", "hora"}, {{servidor::FormateeFecha(f, estilo), HoraEncabezado(f)}});
  });
}

// No schedule is kept on the demo server: every process may run (any value but 1 and 2).
void RegistreHorario() {
  RegistreProcedimientoSql("marbo", "sp_CUST_horario_app",
                           {ParametroProc::Requerido("@proceso"), ParametroProc::Requerido("@nem_dep"),
                            ParametroProc::Requerido("@nem_suc")},
                           "select 0 permitido");
}

}  // namespace seguridad_cpp

void RegistreSeguridad() {
  static std::once_flag una;
  std::call_once(una, [] {
    seguridad_cpp::RegistreAcceso();
    seguridad_cpp::RegistreTerminales();
    seguridad_cpp::RegistreEliminaConexion();
    seguridad_cpp::RegistreFechaHora();
    seguridad_cpp::RegistreHorario();
  });
}

}  // namespace procedimientos
