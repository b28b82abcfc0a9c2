// Direct transfers between depositants (see TraspasosDepositantes.h). Each call checks every
// rule first and writes after, so a refusal leaves nothing written.
#include "server/procedures/TraspasosDepositantes.h"

#include <algorithm>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

#include "server/Servidor.h"
#include "server/procedures/CaraLibre.h"
#include "server/procedures/EmpresaLogin.h"
#include "server/procedures/MontosPositivos.h"
#include "server/procedures/Parametros.h"
#include "server/procedures/SegundoUsuario.h"
#include "server/procedures/TenenciasCustodia.h"

namespace procedimientos {
namespace traspasos_depositantes_cpp {

using servidor::ContextoProc;
using servidor::Valor;

const char* const kCeros = "000000000000";
const char* const kOperacion = "num_ope = @_num and fec_ope = convert(datetime, @_fec)";
// The motive as the lists write it, two digits.
const char* const kMotivo = "isnull(right('0' + convert(varchar(2), id_mot), 2), '')";

std::string Texto(ContextoProc& c, const char* nombre) {
  const std::string& t = c.Arg(nombre).Texto();
  const auto i = t.find_first_not_of(' ');
  return i == std::string::npos ? std::string() : t.substr(i, t.find_last_not_of(' ') - i + 1);
}

void Rehuse(ContextoProc& c, int codigo) { c.Devuelva({"r", "codigo"}, {{"1", std::to_string(codigo)}}); }
void Bien(ContextoProc& c) { c.Devuelva({"r"}, {{"0"}}); }

// A participant presents or accepts a transfer only with a second user of its company verified for
// the act (the programs ask for one; the server does not take their word for it).
bool Autorizado(ContextoProc& c) {
  if (SegundoUsuarioDelActo(c)) return true;
  c.Mensaje(50000, 16, "El traspaso directo requiere la autorización de otro usuario.");
  return false;
}

void FijeOperacion(ContextoProc& c, const std::string& num, const std::string& fec) {
  c.FijeVariable("@_num", Valor::DeTexto(num));
  c.FijeVariable("@_fec", Valor::DeTexto(fec));
}

// The instruction of an operation: state, holder, target, new number; none when absent.
struct Instruccion {
  bool hay = false;
  std::string estado, dep, suc, depCom, sucCom, nueva, motivo;
  bool Presentada() const { return hay && estado == "300"; }
};

Instruccion LeaInstruccion(ContextoProc& c, const std::string& num, const std::string& fec) {
  FijeOperacion(c, num, fec);
  // the one presented first; else the last carried out
  const auto r = c.Consulte(std::string("select cod_est, nem_dep, nem_suc, dep_com, suc_com, nue_ope, ") + kMotivo +
                            " from CETRADIR where " + kOperacion + " order by case nue_ope when '' then 0 else 1 end, "
                            "nue_ope desc");
  Instruccion i;
  if (r.Filas() == 0) return i;
  i = {true, r.Valor(0, 0), r.Valor(0, 1), r.Valor(0, 2), r.Valor(0, 3), r.Valor(0, 4), r.Valor(0, 5), r.Valor(0, 6)};
  return i;
}

// Holder of an operation in custody; empty when it is not in custody.
std::pair<std::string, std::string> Tenedor(ContextoProc& c, const std::string& num, const std::string& fec) {
  FijeOperacion(c, num, fec);
  const auto r = c.Consulte(std::string("select nem_dep, nem_suc from CEMAENCA where ") + kOperacion);
  if (r.Filas() == 0) return {};
  return {r.Valor(0, 0), r.Valor(0, 1)};
}

bool Existe(ContextoProc& c, const std::string& dep, const std::string& suc) {
  c.FijeVariable("@_dep", Valor::DeTexto(dep));
  c.FijeVariable("@_suc", Valor::DeTexto(suc));
  return c.Consulte("select 1 from CEDEPOSI where nem_dep = @_dep and nem_suc = @_suc").Filas() > 0;
}

// ---- lists and checks ---------------------------------------------------------------------

const char* const kEstados =
    "select cod_est, des_est from CEESTINS where cod_est between @desde and @hasta or cod_est = '315' "
    "order by cod_est";

// The dates of a number as the state sees it: in '300' the holder's operations, else the
// instructions (the receiver's in '305' and '310', the holder's in '315'). A central user
// (second argument given) sees them all.
void Operacion(ContextoProc& c) {
  const std::string estado = Texto(c, "@cod_est");
  FijeLecturaPropia(c);  // a participant is no central user: it reads its own company's
  if (estado == "300") {
    c.DevuelvaConsulta(
        "select convert(char(10), e.fec_ope, 103), e.nem_dep, e.nem_suc, isnull(t.dep_com, ''), "
        "isnull(t.suc_com, ''), isnull(t.monto, 0), '' from CEMAENCA e left join CETRADIR t on t.num_ope = "
        "e.num_ope and t.fec_ope = e.fec_ope and t.cod_est = '300' where e.num_ope = @num_ope and "
        "((@central is not null and @_lee is null) or (e.nem_dep = @empresa and e.nem_suc = @sucursal)) order by e.fec_ope");
    return;
  }
  c.DevuelvaConsulta(
      "select convert(char(10), t.fec_ope, 103), t.nem_dep, t.nem_suc, t.dep_com, t.suc_com, isnull(t.monto, 0), "
      "isnull(t.nue_ope, '') from CETRADIR t where t.num_ope = @num_ope and t.cod_est = case @cod_est when '310' "
      "then '310' else '300' end and ((@central is not null and @_lee is null) or (@cod_est = '315' and t.nem_dep = @empresa and "
      "t.nem_suc = @sucursal) or (@cod_est <> '315' and t.dep_com = @empresa and t.suc_com = @sucursal)) "
      "order by t.fec_ope");
}

// The verification of an operation for a state: 0 and the operation's data (issuer,
// instrument, rate, price, periodicity, currency 1 local or 2 dollars, value maintenance, rate
// or price, macro 1, coupon indicator 'T' when it holds coupons, exchange flag, the motive of
// its instruction), or 1 and the code.
void VerifiqueOperacion(ContextoProc& c) {
  const std::string num = Texto(c, "@num_ope"), fec = Texto(c, "@fec_ope"), estado = Texto(c, "@cod_est");
  if (!OperacionLegible(c, num, fec)) return Rehuse(c, 100);  // another's is not in custody
  FijeOperacion(c, num, fec);
  const auto op = c.Consulte(std::string(
      "select nem_dep, nem_suc, isnull(usu_uso, ''), isnull(nem_emi, ''), isnull(nem_ins, ''), isnull(tas_fac, 0), "
      "isnull(precio, 0), isnull(perio, 0), case cod_mon when '02' then 2 else 1 end, man_val, ind_tas, "
      "case ind_mac when 'S' then 1 else 0 end, ind_bol, (select count(*) from CEMADETA d where d.num_ope = "
      "e.num_ope and d.fec_ope = e.fec_ope and d.num_cup <> '000000000000'), (select count(*) from CEMADETA d "
      "where d.num_ope = e.num_ope and d.fec_ope = e.fec_ope and d.num_cup = '000000000000') from CEMAENCA e where ") +
      kOperacion);
  if (!op.ok) return;
  if (op.Filas() == 0) return Rehuse(c, 100);
  if (op.Valor(0, 0) != Texto(c, "@nem_dep") || op.Valor(0, 1) != Texto(c, "@nem_suc")) return Rehuse(c, 104);
  if (!op.Valor(0, 2).empty() && op.Valor(0, 2) != Texto(c, "@usuario")) return Rehuse(c, 110);
  std::string motivo;
  if (estado == "310") {
    const auto hecha = c.Consulte(std::string("select ") + kMotivo + " from CETRADIR where nue_ope = @_num and cod_est = '310'");
    if (hecha.Filas() == 0) return Rehuse(c, 108);
    motivo = hecha.Valor(0, 0);
  } else {
    const Instruccion i = LeaInstruccion(c, num, fec);
    if (estado == "300" && i.Presentada()) return Rehuse(c, 107);
    if (estado == "300" && op.Valor(0, 14) == "0") return Rehuse(c, 119);
    if (estado != "300" && (!i.hay || i.estado != "300")) return Rehuse(c, 108);
    if (estado == "305" && (i.depCom != Texto(c, "@dep_com") || i.sucCom != Texto(c, "@suc_com"))) return Rehuse(c, 105);
    if (i.Presentada()) motivo = i.motivo;
  }
  c.Devuelva(std::vector<std::string>(20, "c"),
             {{"0", op.Valor(0, 3), op.Valor(0, 4), "", op.Valor(0, 5), op.Valor(0, 6), op.Valor(0, 7), "",
               op.Valor(0, 8), op.Valor(0, 9), op.Valor(0, 10), op.Valor(0, 11), "", "", "0", "",
               op.Valor(0, 13) == "0" ? "N" : "T", "", op.Valor(0, 12), motivo}});
}

// The 18 columns of a page of the instruction's holdings as the receiver sees them: marked,
// with the account he chose for each (zeros while none).
const char* const kPaginaReceptor =
    "select top 101 'X', d.num_tit, d.num_cup, d.num_amo, right('000' + convert(varchar(3), d.conse), 3), r.monto, "
    "r.monto, convert(char(10), d.fec_ven, 103), isnull(t.cod_cta, '000'), isnull(t.cod_sub, '000'), "
    "isnull(d.nem_cus, ''), isnull(d.sub_cus, ''), isnull(datediff(day, getdate(), d.fec_ven), 0), "
    "case when d.ind_gar = 'S' or u.pig_bol = 'S' then 'S' else 'N' end, "
    "case when d.ind_gar = 'S' or u.pig_dep = 'S' then 'S' else 'N' end, d.ind_blo, isnull(u.ope_sal, ''), 'N' "
    "from CETRADET r join CEMADETA d on d.num_ope = r.num_ope and d.fec_ope = r.fec_ope and d.num_tit = r.num_tit "
    "and d.conse = r.conse and d.num_cup = r.num_cup and d.num_amo = r.num_amo and r.nue_ope = '' "
    "left join CEDETTRA t on t.num_ope = r.num_ope and t.fec_ope = r.fec_ope and t.num_tit = r.num_tit and "
    "t.conse = r.conse and t.num_cup = r.num_cup and t.num_amo = r.num_amo "
    "left join CECUSTOD u on u.nem_cus = d.nem_cus and u.sub_cus = d.sub_cus "
    "where r.num_ope = @_num and r.fec_ope = convert(datetime, @_fec) and (@_condicion is null or "
    "d.num_tit + right('000' + convert(varchar(3), d.conse), 3) + d.num_cup + d.num_amo >= @_condicion) "
    "order by d.num_tit, d.conse, d.num_cup, d.num_amo";

std::optional<std::string> Opcional(ContextoProc& c, const char* nombre) {
  const Valor& v = c.Arg(nombre);
  return v.EsNulo() ? std::optional<std::string>() : std::optional<std::string>(v.Texto());
}

// A page of the operation: the seller's holdings with his marks (the page left's marks taken
// first), the receiver's view of the instruction, or the operation he received. Another
// participant's operation is a number nobody has: no marks, no rows.
void ObtengaOperacion(ContextoProc& c) {
  const std::string usuario = Texto(c, "@usuario"), fec = Texto(c, "@fec_ope");
  std::string num = Texto(c, "@num_ope");
  if (!OperacionLegible(c, num, fec)) num.clear();
  const std::string estado = Texto(c, "@cod_est");
  const auto condicion = Opcional(c, "@condicion");
  const int direccion = static_cast<int>(c.Arg("@direccion").Entero(0));
  if (estado == "300" && condicion &&
      !ApliqueMarcasPagina(c, OrdenTenencias::Traspaso, usuario, num, fec, Opcional(c, "@primero"),
                           Opcional(c, "@ultimo"), DesempaqueTenencias(HilerasDe(c, 17))))
    return;
  if (estado != "305") {
    DevuelvaPagina(c, OrdenTenencias::Traspaso, usuario, num, fec, condicion, direccion,
                   static_cast<int>(c.Arg("@maxregistros").Entero(101)));
    return;
  }
  FijeOperacion(c, num, fec);
  c.FijeVariable("@_condicion", condicion ? Valor::DeTexto(*condicion) : Valor::Nulo());
  std::string sql = kPaginaReceptor;
  if (direccion == 2) sql.replace(sql.find(">= @_condicion"), 2, ">");
  c.DevuelvaConsulta(sql);
}

void MarqueTodo(ContextoProc& c) {
  FijeOperacion(c, Texto(c, "@num_ope"), Texto(c, "@fec_ope"));
  c.Ejecute(std::string("update CEMADETA set usu_mar = @usuario where ind_blo = 'N' and ") + kOperacion +
            " and exists (select 1 from CEMAENCA e where e.num_ope = CEMADETA.num_ope and e.fec_ope = "
            "CEMADETA.fec_ope and e.nem_dep = @nem_dep and e.nem_suc = @nem_suc)");
}

const char* const kValorMacro =
    "select sum(d.val_fa) from CEMADETA d join CEMAENCA e on e.num_ope = d.num_ope and e.fec_ope = d.fec_ope "
    "where d.num_ope = @num_ope and d.fec_ope = convert(datetime, @fec_ope) and e.nem_dep = @nem_dep and "
    "e.nem_suc = @nem_suc and e.ind_mac = 'S' and d.num_cup = '000000000000' and d.num_amo = '000000000000' "
    "having count(*) > 0";

// ---- presenting, carrying out, returning, deleting -------------------------------------------

// One holding an instruction moves and its amount.
struct Parte {
  std::string tit, cup, amo;
  int conse = 0;
  std::string monto;
};

void FijeParte(ContextoProc& c, const Parte& p) {
  c.FijeVariable("@_tit", Valor::DeTexto(p.tit));
  c.FijeVariable("@_cup", Valor::DeTexto(p.cup));
  c.FijeVariable("@_amo", Valor::DeTexto(p.amo));
  c.FijeVariable("@_conse", Valor::DeEntero(p.conse));
  c.FijeVariable("@_monto", Valor{false, p.monto, Valor::Clase::Decimal});
}

const char* const kDeLaParte = " and num_tit = @_tit and num_cup = @_cup and num_amo = @_amo and conse = @_conse";

// Records the instruction of one operation with its holdings and their accounts, none chosen.
bool Registre(ContextoProc& c, const std::string& num, const std::string& fec, const std::vector<Parte>& partes,
              const std::optional<std::string>& montoMacro, bool porIsin) {
  FijeOperacion(c, num, fec);
  c.FijeVariable("@_macro", montoMacro ? Valor{false, *montoMacro, Valor::Clase::Decimal} : Valor::Nulo());
  c.FijeVariable("@_isin", Valor::DeEntero(porIsin ? 1 : 0));
  if (!c.Ejecute("insert into CETRADIR (num_ope, fec_ope, nem_dep, nem_suc, dep_com, suc_com, cod_est, monto, "
                 "observa, id_mot, num_isi, usuario) values (@_num, convert(datetime, @_fec), @nem_dep, @nem_suc, "
                 "@dep_com, @suc_com, '300', @_macro, @observa, @IdMotivo, case when @_isin = 1 then (select e.num_isi "
                 "from CEMAENCA e where e.num_ope = @_num and e.fec_ope = convert(datetime, @_fec)) end, @usuario)"))
    return false;
  for (const Parte& p : partes) {
    FijeParte(c, p);
    if (!c.Ejecute("insert into CETRADET (num_ope, fec_ope, num_tit, conse, num_cup, num_amo, monto) values (@_num, "
                   "convert(datetime, @_fec), @_tit, @_conse, @_cup, @_amo, @_monto)") ||
        !c.Ejecute(std::string("delete from CEDETTRA where ") + kOperacion + kDeLaParte) ||
        !c.Ejecute(std::string("insert into CEDETTRA (num_ope, fec_ope, num_tit, conse, num_cup, num_amo, cus_sal, "
                               "sub_sal, ind_neg, cod_cta, cod_sub) select num_ope, fec_ope, num_tit, conse, num_cup, "
                               "num_amo, nem_cus, sub_cus, 'N', '000', '000' from CEMADETA where ") +
                   kOperacion + kDeLaParte))
      return false;
  }
  return LimpieMarcas(c, num, fec, Texto(c, "@usuario"));
}

// The next operation number in custody, twelve digits.
std::string NumeroNuevo(ContextoProc& c) {
  // past every number given, also that of an operation that has since left custody
  const auto r = c.Consulte("select max(n) from (select max(num_ope) n from CEMAENCA union all select max(nue_ope) "
                            "from CETRADIR union all select max(num_ope) from CEHISENC) x");
  long long n = 0;
  try {
    n = std::stoll(r.Valor(0, 0));
  } catch (...) {
  }
  // nor the number a seller's pending operation was typed with
  std::string numero;
  do {
    const std::string t = std::to_string(++n);
    numero = std::string(t.size() < 12 ? 12 - t.size() : 0, '0') + t;
  } while (ExisteFila(c, "CEOPENDI where ltrim(rtrim(num_ope)) = '" + numero + "'"));
  return numero;
}

// The history of a holding before ('A') or after ('P') the move.
bool Historia(ContextoProc& c, const char* esp, const std::string& num) {
  c.FijeVariable("@_hist", Valor::DeTexto(num));
  return c.Ejecute(std::string(
      "insert into CEHISENC (con_mov, fec_mov, tip_mov, ind_esp, num_ope, fec_ope, nem_dep, nem_suc, num_tit, "
      "num_cup, num_amo, conse, cod_cta, cod_sub, nem_cus, sub_cus, val_fa, id_mot, usuario) select @_con, "
      "convert(datetime, convert(char(8), getdate(), 112)), 'TRD', '") + esp +
      "', d.num_ope, d.fec_ope, e.nem_dep, e.nem_suc, d.num_tit, d.num_cup, d.num_amo, d.conse, d.cod_cta, d.cod_sub, "
      "d.nem_cus, d.sub_cus, d.val_fa, @_mot, @usuario from CEMADETA d join CEMAENCA e on e.num_ope = d.num_ope and "
      "e.fec_ope = d.fec_ope where d.num_ope = @_hist and d.fec_ope = convert(datetime, @_fec) and d.num_tit = @_tit "
      "and d.num_cup = @_cup and d.num_amo = @_amo and d.conse = @_conse");
}

// The delete of the accounts chosen for the holdings of the operation's instruction `nueOpe`.
std::string BorradoDeCuentasElegidas(const std::string& nueOpe) {
  return std::string("delete from CEDETTRA where exists (select 1 from CETRADET r where r.num_ope = CEDETTRA.num_ope "
                     "and r.fec_ope = CEDETTRA.fec_ope and r.num_tit = CEDETTRA.num_tit and r.conse = CEDETTRA.conse "
                     "and r.num_cup = CEDETTRA.num_cup and r.num_amo = CEDETTRA.num_amo and r.nue_ope = ") +
         nueOpe + ") and " + kOperacion;
}

// Carries out the presented instruction of one operation: the receiver gets a new operation
// with the holdings (part of one when its amount is less) in the accounts he chose, his main
// account otherwise.
bool Efectue(ContextoProc& c, const std::string& num, const std::string& fec) {
  FijeOperacion(c, num, fec);
  const auto mot = c.Consulte(std::string("select id_mot from CETRADIR where nue_ope = '' and ") + kOperacion);
  c.FijeVariable("@_mot", mot.EsNulo(0, 0) ? Valor::Nulo() : Valor::DeTexto(mot.Valor(0, 0)));
  const std::string nueva = NumeroNuevo(c);
  c.FijeVariable("@_nue", Valor::DeTexto(nueva));
  const auto con = c.Consulte("select isnull(max(con_mov), 0) + 1 from CEHISENC");
  c.FijeVariable("@_con", Valor::DeTexto(con.Valor(0, 0)));
  if (!c.Ejecute(std::string(
          "insert into CEMAENCA (num_ope, fec_ope, nem_dep, nem_suc, pue_com, suc_com, nem_emi, nem_ins, num_isi, "
          "tas_fac, precio, ind_tas, perio, cod_mon, man_val, ind_mac, ind_ind, ind_fun, ind_fec, ind_bol) select @_nue, "
          "fec_ope, @dep_com, @suc_com, nem_dep, nem_suc, nem_emi, nem_ins, num_isi, tas_fac, precio, ind_tas, perio, "
          "cod_mon, man_val, ind_mac, ind_ind, ind_fun, ind_fec, ind_bol from CEMAENCA where ") +
                 kOperacion))
    return false;
  const auto partes = c.Consulte(
      std::string("select r.num_tit, r.num_cup, r.num_amo, r.conse, r.monto, d.val_fa, isnull(t.cod_cta, '000'), "
                  "isnull(t.cod_sub, '000') from CETRADET r join CEMADETA d on d.num_ope = r.num_ope and d.fec_ope = "
                  "r.fec_ope and d.num_tit = r.num_tit and d.conse = r.conse and d.num_cup = r.num_cup and d.num_amo "
                  "= r.num_amo left join CEDETTRA t on t.num_ope = r.num_ope and t.fec_ope = r.fec_ope and t.num_tit "
                  "= r.num_tit and t.conse = r.conse and t.num_cup = r.num_cup and t.num_amo = r.num_amo where "
                  "r.num_ope = @_num and r.fec_ope = convert(datetime, @_fec) and r.nue_ope = ''"));
  if (!partes.ok) return false;
  for (std::size_t f = 0; f < partes.Filas(); ++f) {
    Parte p{partes.Valor(f, 0), partes.Valor(f, 1), partes.Valor(f, 2), std::stoi(partes.Valor(f, 3)), partes.Valor(f, 4)};
    FijeParte(c, p);
    c.FijeVariable("@_cta", Valor::DeTexto(partes.Valor(f, 6)));
    c.FijeVariable("@_sub", Valor::DeTexto(partes.Valor(f, 7)));
    const bool entera = !(MontoGuardado(p.monto) < MontoGuardado(partes.Valor(f, 5)));
    if (!Historia(c, "A", num)) return false;
    const std::string donde = std::string(" where ") + kOperacion + kDeLaParte;
    if (entera) {
      if (!c.Ejecute("update CEMADETA set num_ope = @_nue, cod_cta = @_cta, cod_sub = @_sub, usu_mar = null" + donde))
        return false;
    } else if (!c.Ejecute("insert into CEMADETA (num_ope, fec_ope, num_tit, conse, num_cup, num_amo, cod_cta, cod_sub, "
                          "val_fa, fec_ven, fec_inc, nem_cus, sub_cus, ind_blo, ind_gar) select @_nue, fec_ope, "
                          "num_tit, conse, num_cup, num_amo, @_cta, @_sub, @_monto, fec_ven, getdate(), nem_cus, "
                          "sub_cus, 'N', 'N' from CEMADETA" + donde) ||
               !c.Ejecute("update CEMADETA set val_fa = val_fa - @_monto, usu_mar = null" + donde)) {
      return false;
    }
    if (!Historia(c, "P", nueva)) return false;
  }
  // the instruction carried out keeps its holdings under the new number; the operation may be
  // presented again for what it still holds. The accounts chosen go once it is carried out: the
  // receiver deletes nothing of a presented transfer.
  return c.Ejecute(std::string("update CETRADET set nue_ope = @_nue where nue_ope = '' and ") + kOperacion) &&
         c.Ejecute(std::string("update CETRADIR set cod_est = '310', nue_ope = @_nue where nue_ope = '' and ") +
                   kOperacion) &&
         c.Ejecute(BorradoDeCuentasElegidas("@_nue"));
}

// Presents the instructions, all or none. What they take is pledged from the holder's account
// until carried out or withdrawn: the rule of the books (ReglasLibros) refuses more than is free.
bool Presente(ContextoProc& c, const std::vector<std::pair<std::string, std::string>>& ops,
              const std::function<bool(const std::string&, const std::string&)>& registre) {
  if (!c.Ejecute("begin transaction")) return false;
  for (const auto& [num, fec] : ops)
    if (!registre(num, fec)) {
      c.Ejecute("rollback transaction");
      Rehuse(c, 300);
      return false;
    }
  return c.Ejecute("commit transaction");
}

// Removes a presented instruction with its holdings and their chosen accounts.
bool Borre(ContextoProc& c, const std::string& num, const std::string& fec) {
  FijeOperacion(c, num, fec);
  return c.Ejecute(BorradoDeCuentasElegidas("''")) &&
         c.Ejecute(std::string("delete from CETRADET where nue_ope = '' and ") + kOperacion) &&
         c.Ejecute(std::string("delete from CETRADIR where nue_ope = '' and ") + kOperacion) &&
         c.Ejecute(std::string("update CEMADETA set usu_mar = null where ") + kOperacion);
}

// A transfer its receiver returned (his observation recorded) stays presented, the observation with
// it, for its holder to delete: the receiver's delete that follows his return (as the screens send
// both) deletes nothing. Read from the login's identity and the stored instruction.
bool DevueltoAlTenedor(ContextoProc& c, const std::string& num, const std::string& fec) {
  FijeOperacion(c, num, fec);
  c.FijeVariable("@_receptor", Valor::DeTexto(EmpresaDelLogin(c)));
  return ExisteFila(c, std::string("CETRADIR where nue_ope = '' and cod_est = '300' and upper(rtrim(dep_com)) = "
                                   "@_receptor and upper(rtrim(nem_dep)) <> @_receptor and "
                                   "isnull(rtrim(obs_dev), '') <> '' and ") +
                           kOperacion);
}

// A presented instruction of holder and target; the code that refuses it, else 0.
int Pendiente(ContextoProc& c, const std::string& num, const std::string& fec, bool conTenedor) {
  const Instruccion i = LeaInstruccion(c, num, fec);
  if (!i.hay) return 108;
  if (i.estado != "300") return 109;
  if (i.depCom != Texto(c, "@dep_com") || i.sucCom != Texto(c, "@suc_com")) return 105;
  if (conTenedor && (i.dep != Texto(c, "@nem_dep") || i.suc != Texto(c, "@nem_suc"))) return 104;
  return 0;
}

// Carrying out moves every title presented, each standing with its amount; nothing to move is
// refused (301), never a transfer carried out empty.
int Movible(ContextoProc& c, const std::string& num, const std::string& fec) {
  FijeOperacion(c, num, fec);
  const auto r = c.Consulte(std::string(
      "select count(*), sum(case when exists (select 1 from CEMADETA d where d.num_ope = r.num_ope and d.fec_ope = "
      "r.fec_ope and d.num_tit = r.num_tit and d.conse = r.conse and d.num_cup = r.num_cup and d.num_amo = r.num_amo "
      "and d.val_fa >= r.monto and r.monto > 0) then 1 else 0 end) from CETRADET r where r.nue_ope = '' and r.") + kOperacion);
  return r.ok && r.Filas() > 0 && r.Valor(0, 0) != "0" && r.Valor(0, 0) == r.Valor(0, 1) ? 0 : 301;
}

// A holding whose receiver chose no account (000-000) goes to his branch's main account: a branch
// without one of its own refuses the carrying out, naming it, rather than book the titles in an
// account nobody has (or another branch's).
int ConCuentaPrincipal(ContextoProc& c, const std::string& num, const std::string& fec) {
  FijeOperacion(c, num, fec);
  const auto r = c.Consulte(
      "select count(*) from CETRADET r left join CEDETTRA t on t.num_ope = r.num_ope and t.fec_ope = r.fec_ope and "
      "t.num_tit = r.num_tit and t.conse = r.conse and t.num_cup = r.num_cup and t.num_amo = r.num_amo where "
      "r.nue_ope = '' and r.num_ope = @_num and r.fec_ope = convert(datetime, @_fec) and isnull(t.cod_cta, '000') + "
      "isnull(t.cod_sub, '000') = '000000' and not exists (select 1 from CECUENTA k where k.nem_dep = @dep_com and "
      "k.nem_suc = @suc_com and k.cod_cta = '000' and k.cod_sub = '000')");
  if (!r.ok) return 301;
  if (r.Valor(0, 0) == "0") return 0;
  c.Mensaje(50000, 16, "La sucursal " + Texto(c, "@suc_com") + " de " + Texto(c, "@dep_com") +
                           " no tiene cuenta principal (000-000): escoja la cuenta de cada título de la operación " +
                           num + " antes de realizar el traspaso; no se grabó nada.");
  return 301;
}

int RevisePresentacion(ContextoProc& c, const std::string& num, const std::string& fec) {
  const auto tenedor = Tenedor(c, num, fec);
  if (tenedor.first.empty()) return 100;
  if (tenedor.first != Texto(c, "@nem_dep") || tenedor.second != Texto(c, "@nem_suc")) return 104;
  if (!Existe(c, Texto(c, "@dep_com"), Texto(c, "@suc_com"))) return 300;
  if (tenedor.first == Texto(c, "@dep_com") && tenedor.second == Texto(c, "@suc_com")) return 300;
  if (LeaInstruccion(c, num, fec).Presentada()) return 107;
  return 0;
}

void Traspase(ContextoProc& c) {
  const std::string num = Texto(c, "@num_ope"), fec = Texto(c, "@fec_ope"), estado = Texto(c, "@cod_est");
  if ((estado == "300" || estado == "305") && !Autorizado(c)) return;
  if (estado == "305") {
    if (const int codigo = Pendiente(c, num, fec, true)) return Rehuse(c, codigo);
    if (const int codigo = Movible(c, num, fec)) return Rehuse(c, codigo);
    if (const int codigo = ConCuentaPrincipal(c, num, fec)) return Rehuse(c, codigo);
    return Efectue(c, num, fec) ? Bien(c) : Rehuse(c, 301);
  }
  if (estado != "300") return Rehuse(c, 109);
  if (const int codigo = RevisePresentacion(c, num, fec)) return Rehuse(c, codigo);
  FijeOperacion(c, num, fec);
  const auto marcadas = c.Consulte(std::string("select num_tit, num_cup, num_amo, conse, val_fa from CEMADETA where ") +
                                   kOperacion + " and usu_mar = @usuario");
  if (marcadas.Filas() == 0) return Rehuse(c, 115);
  const bool macro = c.Arg("@macro_marbo").Entero(0) == 1;
  const auto monto = macro ? ArgumentoMontoValido(c, "@monto_macro_sale") : std::optional<NumeroExacto>(NumeroExacto());
  if (!monto) return;
  std::vector<Parte> partes;
  for (std::size_t f = 0; f < marcadas.Filas(); ++f) {
    if (macro && MontoGuardado(marcadas.Valor(f, 4)) < *monto) return Rehuse(c, 305);
    partes.push_back({marcadas.Valor(f, 0), marcadas.Valor(f, 1), marcadas.Valor(f, 2), std::stoi(marcadas.Valor(f, 3)),
                      macro ? monto->Texto(2) : marcadas.Valor(f, 4)});
  }
  const auto montoMacro = macro ? std::optional<std::string>(monto->Texto(2)) : std::nullopt;
  if (Presente(c, {{num, fec}}, [&](auto& n, auto& f) { return Registre(c, n, f, partes, montoMacro, false); })) Bien(c);
}

void Devuelva(ContextoProc& c) {
  if (Texto(c, "@cod_est") != "305") return Rehuse(c, 303);
  const std::string num = Texto(c, "@num_ope"), fec = Texto(c, "@fec_ope");
  if (const int codigo = Pendiente(c, num, fec, true)) return Rehuse(c, codigo);
  FijeOperacion(c, num, fec);
  if (!c.Ejecute(std::string("update CETRADIR set obs_dev = @observa where nue_ope = '' and ") + kOperacion) ||
      !c.Ejecute(std::string("update CEMADETA set usu_mar = null where ") + kOperacion))
    return Rehuse(c, 304);
  Bien(c);
}

void Borrar(ContextoProc& c) {
  const std::string num = Texto(c, "@num_ope"), fec = Texto(c, "@fec_ope");
  if (const int codigo = Pendiente(c, num, fec, true)) return Rehuse(c, codigo);
  if (DevueltoAlTenedor(c, num, fec)) return Bien(c);
  if (!Borre(c, num, fec)) return Rehuse(c, 300);
  Bien(c);
}

// ---- by ISIN -----------------------------------------------------------------------------

// The rows of an ISIN: in '300' the holder's holdings of the issue not yet presented (with the
// whole face value to transfer); in '305' the presented ones of the holder or to the receiver,
// with their amounts and chosen accounts; in '310' the ones carried out with their new number.
// The holder's holdings of the issue not yet presented, as stored: the page is written below,
// since formatting in the statement costs more than reading an issue of thousands of rows.
const char* const kIsinTenedor =
    "select d.usu_mar, d.num_ope, d.fec_ope, d.num_tit, d.num_cup, d.num_amo, d.conse, d.val_fa, d.cod_cta, "
    "d.cod_sub, d.nem_cus, d.sub_cus, e.ind_mac from CEMADETA d join CEMAENCA e on e.num_ope = d.num_ope and "
    "e.fec_ope = d.fec_ope where e.num_isi = @num_isi and e.nem_dep = @nem_dep and e.nem_suc = @nem_suc and "
    "d.ind_blo = 'N' and not exists (select 1 from CETRADIR t where t.num_ope = e.num_ope and t.fec_ope = "
    "e.fec_ope and t.nue_ope = '') order by d.num_ope, d.fec_ope, d.num_tit, d.conse, d.num_cup, d.num_amo";
const char* const kIsinInstrucciones =
    "select 'X', r.num_ope, convert(char(10), r.fec_ope, 103), r.num_tit, r.num_cup, r.num_amo, "
    "right('000' + convert(varchar(3), r.conse), 3), r.monto, '', isnull(m.cod_cta + m.cod_sub, '000000'), "
    "isnull(m.cus_sal, ''), isnull(m.sub_sal, ''), 'MARBO', 'N', t.dep_com, t.suc_com, isnull(t.nue_ope, ''), "
    "isnull(right('0' + convert(varchar(2), t.id_mot), 2), '') from CETRADET r join CETRADIR t on t.num_ope = r.num_ope and "
    "t.fec_ope = r.fec_ope and t.nue_ope = r.nue_ope left join CEDETTRA m on m.num_ope = r.num_ope and m.fec_ope = r.fec_ope and m.num_tit = "
    "r.num_tit and m.conse = r.conse and m.num_cup = r.num_cup and m.num_amo = r.num_amo "
    "where t.num_isi = @num_isi and t.cod_est = @_estado and ((t.nem_dep = @nem_dep and t.nem_suc = @nem_suc) or "
    "(t.dep_com = @nem_dep and t.suc_com = @nem_suc)) "
    "order by r.num_ope, r.fec_ope, r.num_tit, r.conse, r.num_cup, r.num_amo, r.nue_ope";

// "Jan 15 2026 12:00:00:000AM" (the engine's text of a datetime) as DD/MM/YYYY.
std::string Dia(const std::string& t) {
  static const std::string kMeses = "JanFebMarAprMayJunJulAugSepOctNovDec";
  if (t.size() < 11) return t;
  const auto mes = kMeses.find(t.substr(0, 3));
  const int m = mes == std::string::npos ? 0 : static_cast<int>(mes / 3) + 1;
  std::string dia = t.substr(4, 2);
  if (dia[0] == ' ') dia[0] = '0';
  return dia + (m < 10 ? "/0" : "/") + std::to_string(m) + "/" + t.substr(7, 4);
}

std::string SinBlancos(std::string t) {
  t.erase(t.find_last_not_of(' ') + 1);
  return t;
}

void ObtengaIsin(ContextoProc& c) {
  const std::string estado = Texto(c, "@cod_est");
  if (estado != "300") {
    c.FijeVariable("@_estado", Valor::DeTexto(estado == "310" ? "310" : "300"));
    c.DevuelvaConsulta(kIsinInstrucciones);
    return;
  }
  const auto r = c.Consulte(kIsinTenedor);
  if (!r.ok) return;
  const std::string usuario = Texto(c, "@usuario"), dep = Texto(c, "@dep_com"), suc = Texto(c, "@suc_com");
  auto res = std::make_shared<servidor::ResultadoSql>();
  res->nombres.assign(18, "c");
  res->tipos.assign(18, servidor::Tipo::De(servidor::Clase::Varchar, 255));
  for (std::size_t f = 0; f < r.Filas(); ++f) {
    const std::string conse = r.Valor(f, 6);
    const std::string valores[18] = {
        SinBlancos(r.Valor(f, 0)) == usuario ? "X" : "", r.Valor(f, 1), Dia(r.Valor(f, 2)), r.Valor(f, 3),
        r.Valor(f, 4), r.Valor(f, 5), std::string(conse.size() < 3 ? 3 - conse.size() : 0, '0') + conse,
        r.Valor(f, 7), "", r.Valor(f, 8) + r.Valor(f, 9), r.Valor(f, 10), r.Valor(f, 11), "MARBO", r.Valor(f, 12),
        dep, suc, "", ""};
    for (const std::string& v : valores) res->Agregue(v);
    res->FinFila();
  }
  c.Devuelva(res);
}

// The 56-character entries: operation, date YYYYMMDD, title, conse and the amount as typed
// (checked as it came, never rounded before: '...1000.005000' has three decimals).
struct EntradaIsin {
  std::string num, fec, tit;
  int conse = 0;
  std::string monto;
};

std::vector<EntradaIsin> EntradasIsin(ContextoProc& c) {
  std::vector<EntradaIsin> r;
  for (const auto& e : DesempaqueHileras(HilerasDe(c, 17), {12, 8, 12, 3, 21})) {
    try {
      r.push_back({e[0], e[1], e[2], std::stoi(e[3]), e[4]});
    } catch (...) {
    }
  }
  return r;
}

// The operations the entries name, each once, in order.
std::vector<std::pair<std::string, std::string>> OperacionesDe(const std::vector<EntradaIsin>& entradas) {
  std::vector<std::pair<std::string, std::string>> ops;
  for (const EntradaIsin& e : entradas)
    if (std::find(ops.begin(), ops.end(), std::make_pair(e.num, e.fec)) == ops.end()) ops.emplace_back(e.num, e.fec);
  return ops;
}

// The same title of an operation named twice: one holding would be presented twice.
bool EntradaRepetida(const std::vector<EntradaIsin>& entradas) {
  for (std::size_t i = 0; i < entradas.size(); ++i)
    for (std::size_t j = 0; j < i; ++j)
      if (std::tie(entradas[i].num, entradas[i].fec, entradas[i].tit, entradas[i].conse) ==
          std::tie(entradas[j].num, entradas[j].fec, entradas[j].tit, entradas[j].conse))
        return true;
  return false;
}

// Presents the marked rows of an ISIN: one instruction per operation. A title's row takes the
// amount typed; its coupons go with it only when the whole title goes.
void TraspaseIsin(ContextoProc& c) {
  if (Texto(c, "@cod_est") != "300") return Rehuse(c, 109);  // the holder presents; the receiver carries out
  if (!Autorizado(c)) return;
  const auto entradas = EntradasIsin(c);
  if (entradas.empty()) return Rehuse(c, 115);
  if (EntradaRepetida(entradas)) return Rehuse(c, 300);
  std::map<std::pair<std::string, std::string>, std::vector<Parte>> partes;
  for (const auto& op : OperacionesDe(entradas))
    if (const int codigo = RevisePresentacion(c, op.first, op.second)) return Rehuse(c, codigo);
  for (const EntradaIsin& e : entradas) {
    FijeOperacion(c, e.num, e.fec);
    c.FijeVariable("@_tit", Valor::DeTexto(e.tit));
    c.FijeVariable("@_conse", Valor::DeEntero(e.conse));
    const auto filas = c.Consulte(std::string("select num_tit, num_cup, num_amo, conse, val_fa from CEMADETA where ") +
                                  kOperacion + " and num_tit = @_tit and conse = @_conse order by num_cup, num_amo");
    if (filas.Filas() == 0) return Rehuse(c, 119);
    const auto monto = MontoValido(c, e.monto);
    if (!monto) return;
    const NumeroExacto facial = MontoGuardado(filas.Valor(0, 4));
    if (facial < *monto) return Rehuse(c, 305);
    for (std::size_t f = 0; f < filas.Filas() && (f == 0 || !(*monto < facial)); ++f)
      partes[{e.num, e.fec}].push_back({filas.Valor(f, 0), filas.Valor(f, 1), filas.Valor(f, 2),
                                       std::stoi(filas.Valor(f, 3)), f == 0 ? monto->Texto(2) : filas.Valor(f, 4)});
  }
  if (Presente(c, OperacionesDe(entradas),
               [&](auto& n, auto& f) { return Registre(c, n, f, partes[{n, f}], std::nullopt, true); }))
    Bien(c);
}

// Runs `accion` on each operation the entries name once all of them passed `revise`.
template <class Revision, class Accion>
void SobreOperaciones(ContextoProc& c, Revision revise, Accion accion, int fallo) {
  const auto ops = OperacionesDe(EntradasIsin(c));
  if (ops.empty()) return Rehuse(c, 115);
  for (const auto& op : ops)
    if (const int codigo = revise(op.first, op.second)) return Rehuse(c, codigo);
  for (const auto& op : ops)
    if (!accion(op.first, op.second)) return Rehuse(c, fallo);
  Bien(c);
}

// The receiver's own calls name him as holder too: only the target is checked.
void EfectueIsin(ContextoProc& c) {
  if (!Autorizado(c)) return;
  SobreOperaciones(c, [&c](auto& n, auto& f) {
                     int codigo = Pendiente(c, n, f, false);
                     if (!codigo) codigo = Movible(c, n, f);
                     return codigo ? codigo : ConCuentaPrincipal(c, n, f);
                   },
                   [&c](auto& n, auto& f) { return Efectue(c, n, f); }, 301);
}

void DevuelvaIsin(ContextoProc& c) {
  if (Texto(c, "@cod_est") != "305") return Rehuse(c, 303);
  SobreOperaciones(c, [&c](auto& n, auto& f) { return Pendiente(c, n, f, false); },
                   [&c](auto& n, auto& f) {
                     FijeOperacion(c, n, f);
                     return c.Ejecute(std::string("update CETRADIR set obs_dev = @observa where nue_ope = '' and ") +
                                      kOperacion);
                   },
                   304);
}

void BorreIsin(ContextoProc& c) {
  SobreOperaciones(c, [&c](auto& n, auto& f) { return Pendiente(c, n, f, false); },
                   [&c](auto& n, auto& f) { return DevueltoAlTenedor(c, n, f) || Borre(c, n, f); }, 300);
}

std::vector<servidor::ParametroProc> Con(std::initializer_list<const char*> nombres, bool hileras) {
  auto ps = Opcionales(nombres);
  if (!hileras) return ps;
  std::vector<servidor::ParametroProc> r;
  for (auto& p : ps) {
    if (p.nombre == "@cuantos")
      for (int k = 1; k <= 17; ++k) r.push_back(servidor::ParametroProc::Opcional("@hilera" + std::to_string(k)));
    r.push_back(std::move(p));
  }
  return r;
}

}  // namespace traspasos_depositantes_cpp

void RegistreTraspasosDepositantes() {
  using servidor::RegistreProcedimiento;
  // the holder and the receiver, as the rules compare them
  const auto codigos = {"@nem_dep", "@nem_suc", "@dep_com", "@suc_com"};
  servidor::RegistreProcedimientoSql("marbo", "sp_CUST_estados_instrucciones", Opcionales({"@desde", "@hasta"}), traspasos_depositantes_cpp::kEstados);
  RegistreProcedimiento("marbo", "sp_CUST_trd_operacion",
                        Opcionales({"@num_ope", "@central", "@empresa", "@sucursal", "@cod_est"}), traspasos_depositantes_cpp::Operacion);
  RegistreProcedimiento("marbo", "sp_CUST_trd_verifica_oper",
                        Opcionales({"@usuario", "@num_ope", "@fec_ope", "@central", "@nem_dep", "@nem_suc", "@dep_com",
                                    "@suc_com", "@cod_est"}),
                        ConCodigos(codigos, traspasos_depositantes_cpp::VerifiqueOperacion));
  RegistreProcedimiento("marbo", "sp_CUST_trd_obtiene_operacion",
                        traspasos_depositantes_cpp::Con({"@forma", "@usuario", "@num_ope", "@fec_ope", "@nem_dep", "@nem_suc", "@dep_com",
                             "@suc_com", "@condicion", "@direccion", "@primero", "@ultimo", "@cuantos",
                             "@maxregistros", "@empresa", "@cod_est"},
                            true),
                        traspasos_depositantes_cpp::ObtengaOperacion);
  RegistreProcedimiento("marbo", "sp_CUST_marca_todo",
                        Opcionales({"@num_ope", "@fec_ope", "@nem_dep", "@nem_suc", "@usuario"}), traspasos_depositantes_cpp::MarqueTodo);
  servidor::RegistreProcedimientoSql("marbo", "sp_CUST_valfa_macro",
                                     Opcionales({"@num_ope", "@fec_ope", "@nem_dep", "@nem_suc"}), traspasos_depositantes_cpp::kValorMacro);
  const auto instruccion = {"@usuario", "@sistema", "@forma", "@empresa", "@nem_dep", "@nem_suc", "@num_ope",
                            "@fec_ope", "@dep_com", "@suc_com"};
  auto traspaso = Opcionales(instruccion);
  for (const char* n : {"@macro_marbo", "@monto_macro_sale", "@cupon", "@nem_ins", "@cod_est", "@ope_bol", "@fec_bol",
                        "@observa", "@IdMotivo"})
    traspaso.push_back(servidor::ParametroProc::Opcional(n));
  RegistreProcedimiento("marbo", "sp_CUST_trd_traspaso", traspaso, ConCodigos(codigos, traspasos_depositantes_cpp::Traspase));
  auto devolucion = Opcionales(instruccion);
  for (const char* n : {"@observa", "@cod_est"}) devolucion.push_back(servidor::ParametroProc::Opcional(n));
  RegistreProcedimiento("marbo", "sp_CUST_trd_devolver", devolucion, ConCodigos(codigos, traspasos_depositantes_cpp::Devuelva));
  auto borrado = Opcionales(instruccion);
  borrado.push_back(servidor::ParametroProc::Opcional("@cod_est"));
  RegistreProcedimiento("marbo", "sp_CUST_trd_borrar", borrado, ConCodigos(codigos, traspasos_depositantes_cpp::Borrar));

  RegistreProcedimiento("marbo", "sp_CUST_tri_obtiene_operacion",
                        Opcionales({"@forma", "@usuario", "@nem_dep", "@nem_suc", "@dep_com", "@suc_com", "@num_isi",
                                    "@empresa", "@cod_est"}),
                        traspasos_depositantes_cpp::ObtengaIsin);
  const auto isin = {"@usuario", "@sistema", "@forma", "@empresa", "@nem_dep", "@nem_suc", "@dep_com", "@suc_com",
                     "@cod_est", "@cuantos", "@observa", "@IdMotivo"};
  RegistreProcedimiento("marbo", "sp_CUST_tri_traspaso", traspasos_depositantes_cpp::Con(isin, true), ConCodigos(codigos, traspasos_depositantes_cpp::TraspaseIsin));
  RegistreProcedimiento("marbo", "sp_CUST_tri_efectuar_traspaso", traspasos_depositantes_cpp::Con(isin, true), ConCodigos(codigos, traspasos_depositantes_cpp::EfectueIsin));
  RegistreProcedimiento("marbo", "sp_CUST_tri_devolver", traspasos_depositantes_cpp::Con(isin, true), ConCodigos(codigos, traspasos_depositantes_cpp::DevuelvaIsin));
  RegistreProcedimiento("marbo", "sp_CUST_tri_borrar", traspasos_depositantes_cpp::Con(isin, true), ConCodigos(codigos, traspasos_depositantes_cpp::BorreIsin));
}

}  // namespace procedimientos
