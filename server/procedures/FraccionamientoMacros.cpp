// The split of macro-titles (see FraccionamientoMacros.h). Refusals answer one row: 1 and the
// code; the split checks everything first and writes after, so a refusal leaves nothing
// written. Codes: 101 the schedule closes the process for that company and branch now, 103
// another user holds the operation, 211 an operation dated after today, 105 the title changed
// or moved since it was read, 106 a blocked title, 107 a malformed or miscounted selection,
// 108 an account not active or not the holder's, 109 amounts not making up the face value.
#include "server/procedures/FraccionamientoMacros.h"

#include <string>
#include <vector>

#include "server/Servidor.h"
#include "server/procedures/AceptacionEntregas.h"
#include "server/procedures/Parametros.h"
#include "server/procedures/TenenciasCustodia.h"

namespace procedimientos {
namespace fraccionamiento_macros_cpp {

using servidor::ContextoProc;
using servidor::Valor;

// The holder a participant names must hold it; the exchange (central given) takes the holder
// the screen read with the dates.
const char* const kOperacion =
    "from CEMAENCA e where e.num_ope = @num_ope and e.fec_ope = convert(datetime, @fec_ope) "
    "and e.nem_dep = @depositante and e.nem_suc = @sucursal";

// 23 columns: 1 error flag, 2 code, 4 issuer, 5 instrument, 8 price, 16 currency, 22
// individualisation and 23 macro-title (1 yes); the others are what the operation carries.
const char* const kDatos =
    "select 0, 0, e.num_ope, e.nem_emi, e.nem_ins, e.num_isi, isnull(e.tas_fac, 0), isnull(e.precio, 0), "
    "isnull(e.perio, 0), e.nem_dep, e.nem_suc, e.pue_com, e.suc_com, convert(char(10), e.fec_ope, 103), '', "
    "e.cod_mon, e.man_val, e.ind_fun, e.ind_bol, '', '', case when e.ind_ind = 'S' then 1 else 0 end, "
    "case when e.ind_mac = 'S' then 1 else 0 end ";

// The title rows of a page in title order: after the key (2), from it on (1), from the first
// (null); 20 columns as the split screen reads them.
const char* const kPagina =
    "select top_registros d.num_tit, d.num_cup, d.num_amo, right('000' + convert(varchar(3), d.conse), 3), "
    "d.val_fa, '', convert(char(10), d.fec_ven, 103), d.cod_cta, d.cod_sub, isnull(d.nem_cus, ''), "
    "isnull(d.sub_cus, ''), '', case when d.ind_blo = 'S' or d.ind_gar = 'S' then 'S' else 'N' end, "
    "case when d.ind_blo = 'S' then 'S' else 'N' end, '', '', convert(char(10), d.fec_inc, 103), '', '', "
    "d.timestamp from marbo..CEMADETA d join marbo..CEMAENCA e on e.num_ope = d.num_ope and e.fec_ope = d.fec_ope "
    "where d.num_ope = @num_ope and d.fec_ope = convert(datetime, @fec_ope) and e.nem_dep = @nem_dep "
    "and e.nem_suc = @nem_suc and d.num_cup = '000000000000' and d.num_amo = '000000000000' "
    "and (@condicion is null or (@direccion = 2 and d.num_tit > @condicion) "
    "or (@direccion <> 2 and d.num_tit >= @condicion)) ";

std::string Primero(ContextoProc& c, const std::string& sql) {
  auto r = c.Consulte(sql);
  return r.Filas() ? r.Valor(0, 0) : std::string();
}

void Codigo(ContextoProc& c, int codigo) { c.Devuelva({"error", "codigo"}, {{"1", std::to_string(codigo)}}); }

// The schedule, the exclusive user and the date: the refusals shared by the read and the split.
int Impedimento(ContextoProc& c, const std::string& empresa, const std::string& sucursal) {
  c.FijeVariable("@_empresa", Valor::DeTexto(empresa));
  c.FijeVariable("@_sucursal", Valor::DeTexto(sucursal));
  if (Primero(c, "select count(*) from CEHORPRO where nem_emp = @_empresa and nem_suc = @_sucursal and proceso = "
                 "'CEFRAMAC' and convert(char(8), getdate(), 8) between hor_ini and hor_fin") != "0")
    return 101;
  if (Primero(c, std::string("select count(*) ") + kOperacion + " and e.usu_uso is not null and e.usu_uso <> @usuario") !=
      "0")
    return 103;
  if (Primero(c, "select case when convert(datetime, @fec_ope) > getdate() then 1 else 0 end") == "1") return 211;
  return 0;
}

void ExtraigaOperacion(ContextoProc& c) {
  if (const int codigo = Impedimento(c, c.Arg("@depositante").Texto(), c.Arg("@sucursal").Texto())) return Codigo(c, codigo);
  c.DevuelvaConsulta(std::string(kDatos) + kOperacion);
}

std::string Pagina(int maxRegistros) {
  std::string sql = kPagina;
  sql.replace(sql.find("top_registros"), 13, "top " + std::to_string(maxRegistros));
  return sql + "order by d.num_tit, d.conse";
}

void Detalle(ContextoProc& c) { c.DevuelvaConsulta(Pagina(static_cast<int>(c.Arg("@maxregistros").Entero(101)))); }

// While the individualisation still holds a title of the operation, it answers nothing; the
// holder named is the page's, so another's operation is a number nobody has.
void DetalleIndividualizado(ContextoProc& c) {
  if (Primero(c, "select count(*) from marbo..CEMADETA d join marbo..CEMAENCA e on e.num_ope = d.num_ope and "
                 "e.fec_ope = d.fec_ope where d.num_ope = @num_ope and d.fec_ope = convert(datetime, @fec_ope) and "
                 "e.nem_dep = @nem_dep and e.nem_suc = @nem_suc and d.ind_blo = 'S'") != "0")
    return c.Devuelva({"num_tit"}, {});
  Detalle(c);
}

// The distribution of the texts, each account active and the holder's; 0 or a refusal code.
int LeaLineas(ContextoProc& c, std::vector<LineaCuenta>& lineas) {
  if (!DesempaqueCuentas(c, lineas) || lineas.empty() ||
      static_cast<long long>(lineas.size()) != c.Arg("@cuantos").Entero())
    return 107;
  for (const LineaCuenta& l : lineas)
    if (Primero(c, "select count(*) from CECUENTA where nem_dep = @nem_dep and nem_suc = @nem_suc and estado = 'A' "
                   "and cod_cta = '" + l.cuenta.substr(0, 3) + "' and cod_sub = '" + l.cuenta.substr(3) + "'") == "0")
      return 108;
  return 0;
}

const char* const kTitulo =
    "from CEMADETA where num_ope = @num_ope and fec_ope = convert(datetime, @fec_ope) and num_tit = @num_tit "
    "and conse = @conse and num_cup = '000000000000' and num_amo = '000000000000' and cod_cta = @cod_cta "
    "and cod_sub = @cod_sub";

// The title's holding goes; one holding per account takes its place, each with the amount of
// its line and the next free `conse` of the title; the history keeps the one before and those after.
void Parta(ContextoProc& c, const std::vector<LineaCuenta>& lineas) {
  const std::string movimiento = Primero(c, "select isnull(max(con_mov), 0) + 1 from CEHISENC");
  c.FijeVariable("@_con_mov", Valor::DeTexto(movimiento));
  const std::string historia =
      "insert into CEHISENC (con_mov, fec_mov, tip_mov, ind_esp, num_ope, fec_ope, nem_dep, nem_suc, num_tit, num_cup, "
      "num_amo, conse, cod_cta, cod_sub, nem_cus, sub_cus, val_fa, usuario) select @_con_mov, convert(datetime, "
      "convert(char(8), getdate(), 112)), 'FRA', ";
  c.Ejecute(historia + "'A', num_ope, fec_ope, @nem_dep, @nem_suc, num_tit, num_cup, num_amo, conse, cod_cta, cod_sub, "
                       "nem_cus, sub_cus, val_fa, @usuario " + kTitulo);
  int conse = std::stoi(Primero(c, "select max(conse) from CEMADETA where num_ope = @num_ope and fec_ope = "
                                   "convert(datetime, @fec_ope) and num_tit = @num_tit"));
  const std::string copia = "select num_ope, fec_ope, num_tit, ";
  for (const LineaCuenta& l : lineas) {
    c.FijeVariable("@_conse", Valor::DeEntero(++conse));
    c.FijeVariable("@_cta", Valor::DeTexto(l.cuenta.substr(0, 3)));
    c.FijeVariable("@_sub", Valor::DeTexto(l.cuenta.substr(3)));
    c.Ejecute("insert into CEMADETA (num_ope, fec_ope, num_tit, conse, num_cup, num_amo, cod_cta, cod_sub, val_fa, "
              "fec_ven, fec_inc, nem_cus, sub_cus, ind_blo, ind_gar) select num_ope, fec_ope, num_tit, @_conse, num_cup, "
              "num_amo, @_cta, @_sub, " + l.monto + ", fec_ven, fec_inc, nem_cus, sub_cus, 'N', ind_gar " + kTitulo);
    c.Ejecute(historia + "'P', num_ope, fec_ope, @nem_dep, @nem_suc, num_tit, num_cup, num_amo, conse, cod_cta, "
                         "cod_sub, nem_cus, sub_cus, val_fa, @usuario from CEMADETA where num_ope = @num_ope and "
                         "fec_ope = convert(datetime, @fec_ope) and num_tit = @num_tit and conse = @_conse");
  }
  c.Ejecute(std::string("delete ") + kTitulo);
}

void Fraccione(ContextoProc& c) {
  if (const int codigo = Impedimento(c, c.Arg("@nem_dep").Texto(), c.Arg("@nem_suc").Texto())) return Codigo(c, codigo);
  c.FijeVariable("@depositante", c.Arg("@nem_dep"));
  c.FijeVariable("@sucursal", c.Arg("@nem_suc"));
  if (Primero(c, std::string("select count(*) ") + kOperacion + " and e.ind_mac = 'S'") == "0") return Codigo(c, 105);
  auto titulo = c.Consulte(std::string("select val_fa, ind_blo, timestamp ") + kTitulo);
  const auto version = c.Arg("@timestamp").Timestamp();
  if (!titulo.Filas() || !version || std::stoll(titulo.Valor(0, 2), nullptr, 16) != *version) return Codigo(c, 105);
  if (titulo.Valor(0, 1) == "S") return Codigo(c, 106);
  std::vector<LineaCuenta> lineas;
  if (const int codigo = LeaLineas(c, lineas)) return Codigo(c, codigo);
  std::string suma = "0";
  for (const LineaCuenta& l : lineas) suma += "+" + l.monto;
  if (Primero(c, "select case when " + suma + " = " + titulo.Valor(0, 0) + " and @monto = " + titulo.Valor(0, 0) +
                     " then 1 else 0 end") != "1")
    return Codigo(c, 109);
  Parta(c, lineas);
  c.Devuelva({"error", "codigo"}, {{"0", "0"}});
}

std::vector<servidor::ParametroProc> Parametros(std::initializer_list<const char*> nombres, int hileras) {
  auto ps = Opcionales(nombres);
  for (int k = 1; k <= hileras; ++k) ps.push_back(servidor::ParametroProc::Opcional("@hilera" + std::to_string(k)));
  return ps;
}

}  // namespace fraccionamiento_macros_cpp

void RegistreFraccionamientoMacros() {
  servidor::RegistreProcedimiento(
      "marbo", "sp_CUST_extrae_oper_fraccionar",
      Opcionales({"@usuario", "@num_ope", "@fec_ope", "@central", "@depositante", "@sucursal"}), fraccionamiento_macros_cpp::ExtraigaOperacion);
  const auto detalle = Opcionales({"@forma", "@usuario", "@central", "@num_ope", "@fec_ope", "@nem_dep", "@nem_suc",
                                   "@condicion", "@direccion", "@maxregistros"});
  servidor::RegistreProcedimiento("marbo", "sp_CUST_datos_de_la_operac_pr", detalle, fraccionamiento_macros_cpp::Detalle);
  // Called without a database: master is where an unqualified sp_ call from any database looks.
  servidor::RegistreProcedimiento("master", "sp_CUST_dato_operacion_individ", detalle, fraccionamiento_macros_cpp::DetalleIndividualizado);
  servidor::RegistreProcedimiento(
      "marbo", "sp_CUST_fraccionar_macros",
      fraccionamiento_macros_cpp::Parametros({"@forma", "@usuario", "@sistema", "@empresa", "@num_ope", "@fec_ope", "@nem_emi", "@nem_ins",
                  "@central", "@nem_dep", "@nem_suc", "@num_tit", "@cod_cta", "@cod_sub", "@conse", "@monto",
                  "@timestamp", "@cuantos"},
                 5),
      fraccionamiento_macros_cpp::Fraccione);
}

}  // namespace procedimientos
