#include "server/procedures/AsignacionCompras.h"

#include <mutex>
#include <string>
#include <vector>

#include "server/Servidor.h"

namespace procedimientos {
namespace asignacion_compras_cpp {

using servidor::ContextoProc;
using servidor::ParametroProc;
using servidor::RegistreProcedimiento;

std::string Recorte(std::string s) {
  while (!s.empty() && s.back() == ' ') s.pop_back();
  while (!s.empty() && s.front() == ' ') s.erase(0, 1);
  return s;
}

// The operation as the validation answers it; the buyer's type, the instrument's minimum and
// multiple, the schedule flag, the part passed to other depositants and what is left of it.
std::string ConsultaOperacion() {
  const std::string pasado =
      "isnull((select sum(convert(numeric(18,2), l.titulos * l.denominacion)) from custodia..INT_DISTRIBUCION_COMPRA l "
      "where l.venta = v.venta and not (l.dep_rec = v.pue_com and l.suc_rec = v.suc_com)), 0)";
  return "select v.facial, v.estado, v.origen, v.pue_com, v.suc_com, v.recompra, "
         "convert(char(10), v.fecha_cumplimiento, 103), v.cod_emi, v.nem_emi, v.nem_ins, "
         "(select d.tip_dep from marbo..CEDEPOSI d where d.nem_dep = v.pue_com and d.nem_suc = v.suc_com), "
         "isnull((select m.minimo from custodia..INT_MINIMO_INSTRUMENTO m where m.nem_emi = v.nem_emi and "
         "m.nem_ins = v.nem_ins), 0), "
         "isnull((select u.multiplos from marbo..CEMULT u where u.nem_emi = v.nem_emi and u.nem_ins = v.nem_ins), 0), "
         "(select count(*) from custodia..INT_COMPRA_FUERA_HORARIO h where h.venta = v.venta), " +
         pasado + ", v.facial - " + pasado + " from custodia..INT_OPERACION_VENTA v where v.venta = @operacion";
}

// The lines, each with its account's name (accounts are the buyer's) and its total.
const char* const kLineas =
    "select l.titulos, l.denominacion, l.cod_cta + l.cod_sub, "
    "(select k.des_cta from marbo..CECUENTA k where k.nem_dep = v.pue_com and k.nem_suc = v.suc_com and "
    "k.cod_cta = l.cod_cta and k.cod_sub = l.cod_sub), "
    "convert(numeric(18,2), l.titulos * l.denominacion), l.custodia, l.subcustodia, l.existe, l.exento, "
    "l.con_ope, l.dep_rec, l.suc_rec, l.vendido, "
    "(select d.nom_dep from marbo..CEDEPOSI d where d.nem_dep = l.dep_rec and d.nem_suc = l.suc_rec) "
    "from custodia..INT_DISTRIBUCION_COMPRA l, custodia..INT_OPERACION_VENTA v "
    "where l.venta = @operacion and v.venta = l.venta";

// Validates a purchase for its buyer, or for a depositant given a part of it, and answers its
// distribution (mode 1) or the lines passed to other depositants (mode 2). A refusal is one
// row: -1 and the reason (501 unknown operation, 502 neither buyer nor given a part).
void ValideOperacion(ContextoProc& c) {
  auto op = c.Consulte(ConsultaOperacion());
  if (!op.ok) return;
  if (op.Filas() == 0) {
    c.Devuelva({"resultado", "codigo"}, {{"-1", "501"}});
    return;
  }
  const std::string comprador = Recorte(op.Valor(0, 3)), sucursal = Recorte(op.Valor(0, 4));
  const bool sinPar = c.Arg("@nem_dep").EsNulo() || Recorte(c.Arg("@nem_dep").Texto()).empty();
  const std::string dep = sinPar ? comprador : Recorte(c.Arg("@nem_dep").Texto());
  const std::string suc = sinPar ? sucursal : Recorte(c.Arg("@nem_suc").Texto());
  const bool esComprador = dep == comprador && suc == sucursal;
  const bool modoTerceros = c.Arg("@modo").Entero() == 2;
  const std::string facial = op.Valor(0, 0);
  const bool totalTerceros = op.Valor(0, 14) == facial && facial != "0.00";

  // The buyer distributes only its own lines: the parts passed on are "Asignado a tercero".
  const char* filtro = !esComprador ? " and l.dep_rec = @nem_dep and l.suc_rec = @nem_suc"
                       : modoTerceros || totalTerceros ? ""
                                                       : " and l.dep_rec = v.pue_com and l.suc_rec = v.suc_com";
  auto lineas = c.Consulte(std::string(kLineas) + filtro + " order by l.con_ope");
  if (!lineas.ok) return;
  if (!esComprador && lineas.Filas() == 0) {
    c.Devuelva({"resultado", "codigo"}, {{"-1", "502"}});
    return;
  }

  if (modoTerceros) {
    std::vector<std::vector<std::string>> filas;
    for (std::size_t f = 0; f < lineas.Filas(); ++f) {
      if (Recorte(lineas.Valor(f, 10)) == comprador && Recorte(lineas.Valor(f, 11)) == sucursal) continue;
      filas.push_back({"0", lineas.Valor(f, 10), lineas.Valor(f, 11), lineas.Valor(f, 13), lineas.Valor(f, 0),
                       lineas.Valor(f, 4), lineas.Valor(f, 9)});
    }
    c.Devuelva({"resultado", "nem_dep", "nem_suc", "nom_dep", "titulos", "total", "con_ope"}, std::move(filas));
    return;
  }

  // The type is the answered depositant's: a part given to a depositant is its to reject.
  std::string tipo = op.Valor(0, 10);
  if (!esComprador) {
    auto t = c.Consulte("select tip_dep from marbo..CEDEPOSI where nem_dep = @nem_dep and nem_suc = @nem_suc");
    if (!t.ok) return;
    tipo = t.Valor(0, 0);
  }
  const std::string origen = Recorte(op.Valor(0, 2));
  const bool fungible = origen == "AES" || origen == "FCE";
  std::vector<std::string> columnas;
  for (int i = 1; i <= 35; ++i) columnas.push_back("c" + std::to_string(i));
  std::vector<std::vector<std::string>> filas;
  auto fila = [&](std::vector<std::string> linea) {
    std::vector<std::string> r = {facial,
                                  op.Valor(0, 1),
                                  origen,
                                  op.Valor(0, 1),
                                  sinPar || esComprador ? comprador : dep,
                                  sinPar || esComprador ? sucursal : suc,
                                  op.Valor(0, 5),
                                  op.Valor(0, 6)};
    r.insert(r.end(), linea.begin(), linea.begin() + 10);
    r.insert(r.end(), {"", "", op.Valor(0, 7), op.Valor(0, 8), op.Valor(0, 9), fungible ? "S" : "N",
                       linea[10], linea[11], tipo, fungible ? comprador : "",
                       fungible ? sucursal : "", linea[12], origen == "FCE" ? "1" : "0", op.Valor(0, 11),
                       op.Valor(0, 12), op.Valor(0, 13) == "0" ? "0" : "1", totalTerceros ? "1" : "0"});
    filas.push_back(std::move(r));
  };
  for (std::size_t f = 0; f < lineas.Filas(); ++f) {
    std::vector<std::string> l;
    for (int k = 0; k < 13; ++k) l.push_back(lineas.Valor(f, k));
    fila(std::move(l));
  }
  // What is not yet distributed nor passed on stands on the buyer's own account.
  if (filas.empty()) {
    const std::string resto = op.Valor(0, 15);
    fila({"1", resto, "000000", "", resto, "CUSLI", "CUSLI", "N", "N", "1", comprador, sucursal, "0.00"});
  }
  c.Devuelva(std::move(columnas), std::move(filas));
}

}  // namespace asignacion_compras_cpp

void RegistreAsignacionCompras() {
  static std::once_flag una;
  std::call_once(una, [] {
    using P = asignacion_compras_cpp::ParametroProc;
    asignacion_compras_cpp::RegistreProcedimiento("custodia", "sp_EST_valideoperacion",
                          {P::Requerido("@operacion"), P::Opcional("@nem_dep"), P::Opcional("@nem_suc"),
                           P::Opcional("@modo", "1")},
                          asignacion_compras_cpp::ValideOperacion);
  });
}

}  // namespace procedimientos
