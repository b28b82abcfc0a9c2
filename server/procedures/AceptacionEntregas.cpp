// The buyer's acceptance of an issuer's delivery (see AceptacionEntregas.h). Approval and
// rejection check everything first and write after, so a refusal leaves nothing written; both
// answer one row whose first column is 1 on refusal, 0 on success, and the reason after it.
#include "server/procedures/AceptacionEntregas.h"

#include <string>

#include "server/Servidor.h"
#include "server/procedures/EmpresaLogin.h"
#include "server/procedures/MontosPositivos.h"
#include "server/procedures/OperacionesPendientes.h"
#include "server/procedures/Parametros.h"
#include "server/procedures/TenenciasCustodia.h"

namespace procedimientos {
namespace aceptacion_entregas_cpp {

using servidor::ContextoProc;

// The operations in "011" bought by that company and branch with a title still waiting,
// narrowed by issuer and instrument; the last column counts the operation as a macro-title.
const char* const kOperaciones =
    "select o.num_ope, convert(char(10), o.fec_ope, 103), o.nem_emi, o.nem_ins, isnull(o.perio, 0), "
    "isnull(o.tas_fac, 0), (select count(*) from CEOPEMAC m where m.num_ope = o.num_ope) "
    "from CEOPENDI o where o.est_ope = '011' and upper(rtrim(o.pue_com)) = upper(rtrim(@pue_com)) and "
    "upper(rtrim(o.suc_com)) = upper(rtrim(@suc_com)) "
    "and (@nem_emi is null or o.nem_emi = @nem_emi) and (@nem_ins is null or o.nem_ins = @nem_ins) "
    "and exists (select 1 from CETITULO t where t.num_ope = o.num_ope and t.est_tit = '011') "
    "order by o.num_ope";

// One row per title still waiting: its principal row, with the denomination's account and custody.
// Those of the operations the login sells, buys or issues.
const std::string kTitulos =
    "select @num_ope = right('000000000000' + convert(varchar(12), @num_ope), 12) "
    "select t.num_tit, t.val_fa, convert(char(10), t.fec_ven, 103), "
    "isnull(d.cod_cta, '000') + isnull(d.cod_sub, '000'), isnull(d.cus_ent, ''), isnull(d.sub_ent, ''), "
    "right('00' + convert(varchar(3), t.conse), 3) "
    "from CETITULO t left join CEOPEDEN d on d.num_ope = t.num_ope and d.con_ope = t.con_ope "
    "where t.num_ope = @num_ope and t.est_tit = '011' and t.num_cup = '000000000000' "
    "and t.num_amo = '000000000000' and exists (select 1 from CEOPENDI o where o.num_ope = t.num_ope" +
    std::string(kPendienteDelLector) + ") order by t.num_tit, t.conse";

// The stored distribution of a title, else its denomination's account with its face value. The
// screen sends the numbers bare, so their leading zeros come back here. Another's operation is a
// number nobody has.
const std::string kCuentas =
    "select @num_ope = right('000000000000' + convert(varchar(12), @num_ope), 12), "
    "@num_tit = right('000000000000' + convert(varchar(12), @num_tit), 12) "
    "if not exists (select 1 from CEOPENDI o where o.num_ope = @num_ope" + std::string(kPendienteDelLector) + ") "
    "select @num_ope = null "
    "if exists (select 1 from CEDISENT where num_ope = @num_ope and num_tit = @num_tit and conse = @conse) "
    "select cod_cta + cod_sub, monto from CEDISENT where num_ope = @num_ope and num_tit = @num_tit "
    "and conse = @conse order by cod_cta, cod_sub "
    "else select isnull(d.cod_cta, '000') + isnull(d.cod_sub, '000'), t.val_fa "
    "from CETITULO t left join CEOPEDEN d on d.num_ope = t.num_ope and d.con_ope = t.con_ope "
    "where t.num_ope = @num_ope and t.num_tit = @num_tit and t.conse = @conse "
    "and t.num_cup = '000000000000' and t.num_amo = '000000000000'";

std::string Primero(ContextoProc& c, const std::string& sql) {
  auto r = c.Consulte(sql);
  return r.Filas() ? r.Valor(0, 0) : std::string();
}

void Responda(ContextoProc& c, bool rehusada, const std::string& motivo) {
  c.Devuelva({"resultado", "motivo"}, {{rehusada ? "1" : "0", motivo}});
}

// The operation waits for this buyer (its codes compared as the rules compare them: ConCodigos).
bool OperacionDelComprador(ContextoProc& c) {
  return Primero(c, "select count(*) from CEOPENDI where num_ope = @num_ope and est_ope = '011' "
                    "and upper(rtrim(pue_com)) = @pue_com and upper(rtrim(suc_com)) = @suc_com") != "0";
}

std::string Literal(const std::string& texto) { return "'" + texto + "'"; }  // digits only

void Apruebe(ContextoProc& c) {
  if (!OperacionDelComprador(c)) return Responda(c, true, "La operación no espera la aceptación de este comprador");
  const std::string facial =
      Primero(c, "select val_fa from CETITULO where num_ope = @num_ope and num_tit = @num_tit and conse = @conse "
                 "and est_tit = '011' and num_cup = '000000000000' and num_amo = '000000000000'");
  if (facial.empty()) return Responda(c, true, "El título no espera aceptación");
  std::vector<LineaCuenta> lineas;
  if (!DesempaqueCuentas(c, lineas) || lineas.empty() || static_cast<long long>(lineas.size()) != c.Arg("@cuantos").Entero())
    return Responda(c, true, "La distribución de cuentas no es válida");
  std::string suma = "0";
  for (const LineaCuenta& l : lineas) {
    if (Primero(c, "select count(*) from CECUENTA where upper(rtrim(nem_dep)) = @pue_com and upper(rtrim(nem_suc)) = "
                   "@suc_com and estado = 'A' "
                   "and cod_cta = " + Literal(l.cuenta.substr(0, 3)) + " and cod_sub = " +
                   Literal(l.cuenta.substr(3))) == "0")
      return Responda(c, true, "La cuenta " + l.cuenta + " no existe o está inactiva");
    suma += "+" + l.monto;
  }
  if (Primero(c, "select case when " + suma + " = " + facial + " and @monto = " + facial + " then 1 else 0 end") != "1")
    return Responda(c, true, "La suma de los montos es diferente al valor facial del título");
  c.Ejecute("delete CEDISENT where num_ope = @num_ope and num_tit = @num_tit and conse = @conse");
  for (const LineaCuenta& l : lineas)
    c.Ejecute("insert into CEDISENT (num_ope, num_tit, conse, cod_cta, cod_sub, monto) values (@num_ope, @num_tit, "
              "@conse, " + Literal(l.cuenta.substr(0, 3)) + ", " + Literal(l.cuenta.substr(3)) + ", " + l.monto + ")");
  c.Ejecute("update CETITULO set est_tit = '002' where num_ope = @num_ope and num_tit = @num_tit and conse = @conse");
  // received once every title is (one given back earlier and not delivered again is not)
  c.Ejecute("update CEOPENDI set est_ope = '002' where num_ope = @num_ope and not exists "
            "(select 1 from CETITULO where num_ope = @num_ope and est_tit <> '002')");
  Responda(c, false, "");
}

void Rechace(ContextoProc& c) {
  if (!OperacionDelComprador(c)) return Responda(c, true, "La operación no espera la aceptación de este comprador");
  const std::string descripcion = Primero(c, "select des_dev from CEMOTIDE where nem_dev = @motivo and origen = 1");
  if (descripcion.empty()) return Responda(c, true, "El motivo de rechazo no existe");
  // Only what still waits goes back: a title the buyer accepted stays received with its
  // distribution, and the operation, no longer received whole, goes back to its issuer.
  c.Ejecute("delete CEDISENT where num_ope = @num_ope and exists (select 1 from CETITULO t where t.num_ope = "
            "CEDISENT.num_ope and t.num_tit = CEDISENT.num_tit and t.conse = CEDISENT.conse and t.est_tit = '011')");
  c.Ejecute("update CETITULO set est_tit = '000' where num_ope = @num_ope and est_tit = '011'");
  c.Ejecute("update CEDETITU set ind_dev = 'S' where num_ope = @num_ope");
  c.Ejecute("update CEOPENDI set est_ope = '000' where num_ope = @num_ope");
  c.Ejecute("insert into CEOBSEDE (num_ope, nem_dev, observa) select @num_ope, nem_dev, des_dev from CEMOTIDE "
            "where nem_dev = @motivo");
  Responda(c, false, "");
}

bool Digitos(const std::string& t) { return !t.empty() && t.find_first_not_of("0123456789") == std::string::npos; }

}  // namespace aceptacion_entregas_cpp

bool DesempaqueCuentas(aceptacion_entregas_cpp::ContextoProc& c, std::vector<LineaCuenta>& lineas) {
  for (const auto& campos : DesempaqueHileras(HilerasDe(c, 5), {6, 18})) {
    const std::string& monto = campos[1];
    if (!aceptacion_entregas_cpp::Digitos(campos[0]) || monto[15] != '.' || !aceptacion_entregas_cpp::Digitos(monto.substr(0, 15) + monto.substr(16))) return false;
    if (MontoGuardado(monto).EsCero()) return false;  // a line of nothing is no part of the title
    lineas.push_back({campos[0], monto});
  }
  return true;
}

void RegistreAceptacionEntregas() {
  servidor::RegistreProcedimientoSql("marbo", "sp_CUST_operaciones_TID",
                                     Opcionales({"@pue_com", "@suc_com", "@nem_emi", "@nem_ins"}), aceptacion_entregas_cpp::kOperaciones);
  servidor::RegistreProcedimiento("marbo", "sp_CUST_CargaTitulo_TID", Opcionales({"@num_ope"}),
                                  [](servidor::ContextoProc& c) { DevuelvaLecturaPropia(c, aceptacion_entregas_cpp::kTitulos); });
  servidor::RegistreProcedimiento("marbo", "sp_CUST_CargaCtaTitulo_TID", Opcionales({"@num_ope", "@num_tit", "@conse"}),
                                  [](servidor::ContextoProc& c) { DevuelvaLecturaPropia(c, aceptacion_entregas_cpp::kCuentas); });
  const auto comunes = {"@nem_pro", "@usuario", "@sistema", "@empresa", "@num_ope", "@pue_com", "@suc_com"};
  auto aprobacion = Opcionales(comunes);
  for (const char* n : {"@cod_cta", "@cod_sub", "@num_tit", "@conse", "@monto", "@cuantos", "@hilera1", "@hilera2",
                        "@hilera3", "@hilera4", "@hilera5"})
    aprobacion.push_back(servidor::ParametroProc::Opcional(n));
  servidor::RegistreProcedimiento("marbo", "sp_CUST_AprobarEntrega_TID", aprobacion,
                                  ConCodigos({"@pue_com", "@suc_com"}, aceptacion_entregas_cpp::Apruebe));
  auto rechazo = Opcionales(comunes);
  rechazo.push_back(servidor::ParametroProc::Opcional("@motivo"));
  servidor::RegistreProcedimiento("marbo", "sp_CUST_RechazarEntrega_TID", rechazo,
                                  ConCodigos({"@pue_com", "@suc_com"}, aceptacion_entregas_cpp::Rechace));
}

}  // namespace procedimientos
