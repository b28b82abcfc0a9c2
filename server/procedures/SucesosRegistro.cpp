// The corporate-event lists of the registry (see SucesosRegistro.h).
#include "server/procedures/SucesosRegistro.h"

#include <algorithm>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "server/Servidor.h"
#include "server/dialect/NumeroExacto.h"
#include "server/procedures/EmpresaLogin.h"

namespace procedimientos {

using servidor::NumeroExacto;

namespace sucesos_registro_cpp {

using servidor::ContextoProc;
using servidor::ParametroProc;
using Fila = std::vector<std::string>;

std::string Recorte(std::string texto) {
  while (!texto.empty() && texto.back() == ' ') texto.pop_back();
  return texto;
}

NumeroExacto Decimal(const std::string& texto) { return NumeroExacto::Lea(texto).value_or(NumeroExacto()); }

// The event of the arguments with its assembly; a refusal row when it does not exist, belongs
// to another issuer or is not of the kind asked (an empty list of kinds takes any).
struct Suceso {
  std::string emisor, nombreEmisor, tipo, origen, pago, corte, nota, fechaAsamblea, corteAsamblea, corteSql;
  std::string factor, valorMercado;
};

std::optional<Suceso> LeaSuceso(ContextoProc& c, const std::vector<std::string>& tipos, const std::string& origen,
                                int columnas) {
  FijeLecturaPropia(c);  // another issuer's event is one nobody has
  const auto r = c.Consulte(
      "select a.emisor, isnull(e.nom_emi, ''), s.tipo_suceso, s.origen, isnull(convert(char(10), s.fecha_ejecucion, 103), ''), "
      "isnull(convert(char(10), s.fecha_corte_suceso, 103), ''), isnull(s.nota, ''), convert(char(10), a.fecha_asamblea, 103), "
      "isnull(convert(char(10), a.fecha_corte_asamblea, 103), ''), "
      "convert(char(8), isnull(a.fecha_corte_asamblea, a.fecha_asamblea), 112), isnull(v.factor, 0), isnull(v.valor_mercado, 0) "
      "from AES_SUCESO_FINANCIERO s join AES_ASAMBLEA_ACCIONISTA a on a.asamblea = s.asamblea "
      "left join marbo..CEMISORE e on e.nem_emi = a.emisor "
      "left join AES_SUCESO_VALOR v on v.asamblea = s.asamblea and v.suceso = s.suceso "
      "where s.asamblea = @asamblea and s.suceso = @suceso and (@_lee is null or upper(rtrim(a.emisor)) = "
      "upper(rtrim(@_lee)))");
  std::string rechazo;
  Suceso s;
  if (r.Filas() == 0) {
    rechazo = "Suceso financiero no existe";
  } else {
    s = {Recorte(r.Valor(0, 0)), Recorte(r.Valor(0, 1)), Recorte(r.Valor(0, 2)), Recorte(r.Valor(0, 3)), r.Valor(0, 4),
         r.Valor(0, 5), r.Valor(0, 6), r.Valor(0, 7), r.Valor(0, 8), r.Valor(0, 9), r.Valor(0, 10), r.Valor(0, 11)};
    // a null issuer is the caller's own (any, for those who read every issuer's); codes compared in
    // capitals, trailing blanks aside
    const std::string pedido = c.Arg("@emisor").EsNulo() ? s.emisor : SinBlancos(c.Arg("@emisor").Texto());
    if (Mayusculas(s.emisor) != Mayusculas(pedido))
      rechazo = "El suceso financiero no pertenece al emisor " + pedido;
    else if ((!tipos.empty() && std::find(tipos.begin(), tipos.end(), s.tipo) == tipos.end()) ||
             (!origen.empty() && s.origen != origen))
      rechazo = "El suceso financiero no es del tipo que pide el informe";
  }
  if (rechazo.empty()) return s;
  Fila fila(columnas);
  fila[0] = "-1";
  fila[1] = rechazo;
  std::vector<std::string> nombres;
  for (int i = 1; i <= columnas; ++i) nombres.push_back("c" + std::to_string(i));
  c.Devuelva(nombres, {fila});
  return std::nullopt;
}

// A holder's sums over its beneficiary rows (one holder may hold through several accounts).
struct Beneficiario {
  std::string tipo, nombre, cedula, instruccion, banco, cuenta, fondo, codigo;
  NumeroExacto ceb, cfb, aumentoCeb, aumentoCfb, divCeb, divCfb, isrCeb, isrCfb, fraccion, montoFraccion;

  NumeroExacto Saldo() const { return ceb + cfb; }
  void Sume(const Beneficiario& b) {
    ceb = ceb + b.ceb;
    cfb = cfb + b.cfb;
    aumentoCeb = aumentoCeb + b.aumentoCeb;
    aumentoCfb = aumentoCfb + b.aumentoCfb;
    divCeb = divCeb + b.divCeb;
    divCfb = divCfb + b.divCfb;
    isrCeb = isrCeb + b.isrCeb;
    isrCfb = isrCfb + b.isrCfb;
    fraccion = fraccion + b.fraccion;
    montoFraccion = montoFraccion + b.montoFraccion;
  }
};

// The event's holders, by fund (for funds) and in the order asked: 'A' by name, else by balance
// from the largest.
std::vector<Beneficiario> Beneficiarios(ContextoProc& c, bool porFondo) {
  const auto r = c.Consulte(
      "select b.num_acc, a.tip_per, a.nom_acc, a.num_ced, b.cantidad_ceb, b.cantidad_cfb, b.aumento_ceb, b.aumento_cfb, "
      "b.monto_div_ceb, b.monto_div_cfb, b.monto_isr_ceb, b.monto_isr_cfb, b.fraccion, b.monto_fraccion, "
      "isnull(l.pago_dividendos, ''), isnull(l.banco, ''), isnull(l.cuenta, ''), b.emision, b.instrumento "
      "from AES_SUCESO_BENEFICIARIO b join marbo..CACCIONI a on a.num_acc = b.num_acc "
      "left join marbo..CACCIEMI l on l.num_acc = b.num_acc and l.nem_emi = @emisor "
      "where b.asamblea = @asamblea and b.suceso = @suceso");
  std::map<std::string, Beneficiario> porClave;
  std::vector<std::string> orden;
  for (std::size_t f = 0; f < r.Filas(); ++f) {
    auto v = [&](int i) { return r.Valor(f, i); };
    Beneficiario b{Recorte(v(1)), Recorte(v(2)), Recorte(v(3)), Recorte(v(14)), Recorte(v(15)), Recorte(v(16)),
                   porFondo ? Recorte(v(17)) : "", porFondo ? Recorte(v(18)) : "",
                   Decimal(v(4)), Decimal(v(5)), Decimal(v(6)), Decimal(v(7)), Decimal(v(8)), Decimal(v(9)),
                   Decimal(v(10)), Decimal(v(11)), Decimal(v(12)), Decimal(v(13))};
    const std::string clave = b.fondo + "|" + b.codigo + "|" + v(0);
    auto [it, nuevo] = porClave.emplace(clave, b);
    if (nuevo)
      orden.push_back(clave);
    else
      it->second.Sume(b);
  }
  std::vector<Beneficiario> lista;
  for (const auto& clave : orden) lista.push_back(porClave[clave]);
  const bool porNombre = c.Arg("@orden").Texto() == "A";
  std::stable_sort(lista.begin(), lista.end(), [porNombre](const Beneficiario& a, const Beneficiario& b) {
    if (a.fondo != b.fondo || a.codigo != b.codigo) return std::make_pair(a.fondo, a.codigo) < std::make_pair(b.fondo, b.codigo);
    if (!porNombre && !(a.Saldo() < b.Saldo() || b.Saldo() < a.Saldo())) return a.nombre < b.nombre;
    return porNombre ? a.nombre < b.nombre : b.Saldo() < a.Saldo();
  });
  return lista;
}

// A summary (or fund totals) row of n columns: status 0, the issuer, the event's dates and note.
Fila Resumen(const Suceso& s, int n) {
  Fila f(n);
  f[0] = "0";
  f[1] = s.nombreEmisor;
  f[4] = s.pago;
  f[5] = s.corte;
  f[6] = s.nota;
  return f;
}

// A holder's row of n columns: type, name, identification and its payment instruction with
// bank and account from column `pago` (from 0).
Fila Tenedor(const Beneficiario& b, int n, int pago) {
  Fila f(n);
  f[0] = b.tipo;
  f[1] = b.nombre;
  f[3] = b.cedula;
  f[pago] = b.instruccion;
  f[pago + 1] = b.banco;
  f[pago + 2] = b.cuenta;
  return f;
}

std::vector<std::string> Nombres(int n) {
  std::vector<std::string> nombres;
  for (int i = 1; i <= n; ++i) nombres.push_back("c" + std::to_string(i));
  return nombres;
}

// A cash dividend: the summary row with the totals, then a row per holder with its gross
// dividend and tax on each kind of share and its payment instruction (bank and account for 3).
void Efectivo(ContextoProc& c, const Suceso& s) {
  const auto lista = Beneficiarios(c, false);
  Beneficiario total;
  for (const auto& b : lista) total.Sume(b);
  auto montos = [](const Beneficiario& b, Fila& f) {
    f[2] = b.Saldo().Texto(2);
    f[7] = b.ceb.Texto(2);
    f[8] = b.cfb.Texto(2);
    f[9] = b.divCeb.Texto(2);
    f[10] = b.divCfb.Texto(2);
    f[11] = b.isrCeb.Texto(2);
    f[12] = b.isrCfb.Texto(2);
  };
  std::vector<Fila> filas{Resumen(s, 18)};
  montos(total, filas.back());
  for (const auto& b : lista) {
    filas.push_back(Tenedor(b, 18, 15));
    montos(b, filas.back());
  }
  c.Devuelva(Nombres(18), filas);
}

// An event paid in securities: the summary row (for funds, also the first fund's totals), then
// a row per holder with the shares or participations given and the fraction left over; funds
// come one after another, each opened by its totals row.
void EnTitulos(ContextoProc& c, const Suceso& s, bool fondos) {
  const auto lista = Beneficiarios(c, fondos);
  auto montos = [](const Beneficiario& b, Fila& f) {
    f[2] = b.Saldo().Texto(2);
    f[7] = b.ceb.Texto(2);
    f[8] = b.cfb.Texto(2);
    f[9] = b.aumentoCeb.Texto(2);
    f[10] = b.aumentoCfb.Texto(2);
    f[11] = b.fraccion.Texto(6);
    f[12] = b.montoFraccion.Texto(2);
    f[18] = b.fondo;
    f[19] = b.codigo;
  };
  auto totales = [&](const Beneficiario& t) {
    Fila f = Resumen(s, 20);
    f[13] = s.valorMercado;
    f[17] = s.factor;
    montos(t, f);
    return f;
  };
  std::vector<Fila> filas;
  for (std::size_t i = 0; i < lista.size() || (i == 0 && filas.empty());) {
    std::size_t j = i;
    Beneficiario total;
    if (i < lista.size()) {
      total.fondo = lista[i].fondo;
      total.codigo = lista[i].codigo;
    }
    for (; j < lista.size() && lista[j].fondo == total.fondo && lista[j].codigo == total.codigo; ++j) total.Sume(lista[j]);
    filas.push_back(totales(total));
    for (std::size_t k = i; k < j; ++k) {
      filas.push_back(Tenedor(lista[k], 20, 14));
      montos(lista[k], filas.back());
    }
    if (j == i) break;
    i = j;
  }
  c.Devuelva(Nombres(20), filas);
}

// @tipo 'E' a cash dividend (any origin); 'A' an event paid in securities: a split with
// @tipo_suceso 'SP', otherwise a dividend in shares ('CA'), of funds with @origen 'FCE'.
void Dividendo(ContextoProc& c) {
  const bool efectivo = c.Arg("@tipo").Texto() == "E";
  const bool split = c.Arg("@tipo_suceso").Texto() == "SP";
  const bool fondos = c.Arg("@origen").Texto() == "FCE";
  const std::vector<std::string> tipos = efectivo ? std::vector<std::string>{"DI"}
                                         : split  ? std::vector<std::string>{"SP"}
                                                  : std::vector<std::string>{"CA"};
  const auto s = LeaSuceso(c, tipos, efectivo ? "" : (fondos ? "FCE" : "AES"), efectivo ? 18 : 20);
  if (!s) return;
  if (efectivo)
    Efectivo(c, *s);
  else
    EnTitulos(c, *s, fondos);
}

// The shareholders with shares of the issuer's share issues at the assembly's cut-off (its
// date when it has none), in the order asked; the summary row with the total first.
void Asamblea(ContextoProc& c) {
  const auto s = LeaSuceso(c, {}, "", 7);
  if (!s) return;
  const auto r = c.Consulte(
      "select a.tip_per, a.nom_acc, a.num_ced, sum(m.cantidad) from ACC_MOVIMIENTO m, marbo..CACCIONI a, marbo..CEINSVAL i "
      "where a.num_acc = m.num_acc and i.nem_emi = m.nem_emi and i.nem_ins = m.nem_ins and i.cod_ori = 'AES' "
      "and m.nem_emi = @emisor and m.fecha < dateadd(day, 1, '" + s->corteSql + "') "
      "group by a.num_acc, a.tip_per, a.nom_acc, a.num_ced having sum(m.cantidad) > 0");
  std::vector<Fila> tenedores;
  NumeroExacto total;
  for (std::size_t f = 0; f < r.Filas(); ++f) {
    const NumeroExacto acciones = Decimal(r.Valor(f, 3));
    total = total + acciones;
    tenedores.push_back({Recorte(r.Valor(f, 0)), Recorte(r.Valor(f, 1)), acciones.Texto(0), Recorte(r.Valor(f, 2)), "", "", ""});
  }
  const bool porNombre = c.Arg("@orden").Texto() == "A";
  std::stable_sort(tenedores.begin(), tenedores.end(), [porNombre](const Fila& a, const Fila& b) {
    const NumeroExacto x = Decimal(a[2]), y = Decimal(b[2]);
    if (porNombre || !(x < y || y < x)) return a[1] < b[1];
    return y < x;
  });
  std::vector<Fila> filas{{"0", s->nombreEmisor, total.Texto(0), "", s->fechaAsamblea, s->corteAsamblea, s->nota}};
  filas.insert(filas.end(), tenedores.begin(), tenedores.end());
  c.Devuelva(Nombres(7), filas);
}

}  // namespace sucesos_registro_cpp

void RegistreSucesosRegistro() {
  using servidor::ParametroProc;
  servidor::RegistreProcedimiento(
      "custodia", "sp_AES_InformeAccDividendo",
      {ParametroProc::Opcional("@emisor"), ParametroProc::Opcional("@tipo", "E"), ParametroProc::Opcional("@origen"),
       ParametroProc::Opcional("@tipo_suceso"), ParametroProc::Opcional("@asamblea", "0"),
       ParametroProc::Opcional("@suceso", "0"), ParametroProc::Opcional("@orden", "C")},
      sucesos_registro_cpp::Dividendo);
  servidor::RegistreProcedimiento(
      "custodia", "sp_AES_InformeAccAsamblea",
      {ParametroProc::Opcional("@emisor"), ParametroProc::Opcional("@asamblea", "0"), ParametroProc::Opcional("@suceso", "0"),
       ParametroProc::Opcional("@orden", "A")},
      sucesos_registro_cpp::Asamblea);
}

}  // namespace procedimientos
