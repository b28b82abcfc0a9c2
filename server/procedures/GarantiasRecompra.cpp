// The guarantees of repurchase operations (see GarantiasRecompra.h). Amounts are computed as
// exact decimals; an instruction checks every rule first and writes its three rows in one
// transaction, so a refusal leaves nothing written.
#include "server/procedures/GarantiasRecompra.h"

#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "server/Funciones.h"
#include "server/Servidor.h"
#include "server/procedures/CaraLibre.h"
#include "server/procedures/EmpresaLogin.h"
#include "server/dialect/NumeroExacto.h"
#include "server/procedures/MontosPositivos.h"
#include "server/procedures/Parametros.h"
#include "server/procedures/SegundoUsuario.h"

namespace procedimientos {

using servidor::NumeroExacto;
namespace garantias_recompra_cpp {

using servidor::ContextoProc;
using servidor::Valor;

NumeroExacto Numero(const std::string& texto) { return NumeroExacto::Lea(texto).value_or(NumeroExacto()); }
NumeroExacto Numero(const Valor& argumento) { return MontoArgumento(argumento).value_or(NumeroExacto()); }

void FechaHora(ContextoProc& c) {
  const servidor::FechaHora f = servidor::Ahora();
  const auto dos = [](int n) { return std::string(1, char('0' + n / 10 % 10)) + char('0' + n % 10); };
  c.Devuelva({"fecha", "hora"}, {{servidor::FormateeFecha(f, 111), dos(f.hora) + ":" + dos(f.minuto) + ":" + dos(f.segundo)}});
}

// The clean price of the ISIN's issue on the latest day of the price vector up to today.
std::optional<NumeroExacto> PrecioLimpio(ContextoProc& c) {
  const auto r = c.Consulte(
      "select top 1 p.precio from estandar..VEPREMER p, estandar..MEMISION e where e.num_isi = @num_isi and "
      "p.nemo_emi = e.nemo_emi and p.nemo_ins = e.nemo_ins and p.serie = e.serie and p.fec_vec <= getdate() "
      "order by p.fec_vec desc");
  if (r.Filas() == 0) return std::nullopt;
  return NumeroExacto::Lea(r.Valor(0, 0));
}

void Rehuse(ContextoProc& c, const std::string& texto) { c.Mensaje(50000, 16, texto); }

// A contribution valued: its dirty price and its traded value.
struct ValorAporte {
  NumeroExacto sucio, transado;
};

// Dirty price = clean + rate x days / 360 (4 places); traded = amount x dirty / 100 x factor of the
// instrument currency @_moneda into the settlement currency @_liquida (2 places). None without a
// price of the ISIN @num_isi or a factor.
std::optional<ValorAporte> ValoreAporte(ContextoProc& c, const NumeroExacto& monto, const NumeroExacto& tasa,
                                        long long dias) {
  const auto limpio = PrecioLimpio(c);
  const auto factor = c.Consulte("select factor from bursatil..FACTMULT where cod_mon = @_moneda and cod_liq = @_liquida");
  if (!limpio || factor.Filas() == 0) return std::nullopt;
  const NumeroExacto intereses = *(tasa * NumeroExacto::DeEntero(dias)).Divida(NumeroExacto::DeEntero(360), 4);
  const NumeroExacto sucio = (*limpio + intereses).AEscala(4);
  return ValorAporte{sucio, (*(monto * sucio).Divida(NumeroExacto::DeEntero(100), 12) * Numero(factor.Valor(0, 0))).AEscala(2)};
}

// The screen's valuation of the amount it names; no price: both 0.
void ValorizaAporte(ContextoProc& c) {
  const std::string dias = std::to_string(c.Arg("@dias").Entero());
  c.FijeVariable("@_moneda", c.Arg("@moneda"));
  c.FijeVariable("@_liquida", c.Arg("@mone_liq"));
  const auto valor = ValoreAporte(c, Numero(c.Arg("@monto")), Numero(c.Arg("@tasa")), c.Arg("@dias").Entero());
  if (!valor) return c.Devuelva({"precio", "transado", "dias"}, {{"0", "0", dias}});
  c.Devuelva({"precio", "transado", "dias"}, {{valor->sucio.Texto(4), valor->transado.Texto(2), dias}});
}

// The 30/360 number of a day written YYYYMMDD: the day the calendar gives (a 31st stays 31).
long long Dia360(const std::string& dia) {
  return 360LL * std::stoll(dia.substr(0, 4)) + 30LL * std::stoll(dia.substr(4, 2)) + std::stoll(dia.substr(6, 2));
}

// The days accrued today as the guarantee screen counts them (30/360, from its last
// interest date), and its rate; all days 0 when the last count (to payment, when it has a payment
// date) is below 1. None when the ISIN @isin is no standardised issue.
std::optional<std::pair<NumeroExacto, long long>> TasaYDias(ContextoProc& c) {
  const auto e = c.Consulte("select isnull(tasa, 0), convert(char(8), fec_ven, 112), convert(char(8), fec_int, 112), "
                            "convert(char(8), fec_pag, 112), convert(char(8), getdate(), 112) "
                            "from estandar..vista_EMISION where num_isi = @isin");
  if (!e.ok || e.Filas() == 0) return std::nullopt;
  const long long hoy = Dia360(e.Valor(0, 4));
  long long acumulados = 0;
  std::optional<long long> ultimo;
  if (!e.EsNulo(0, 1)) ultimo = Dia360(e.Valor(0, 1)) - hoy;
  if (!e.EsNulo(0, 2)) ultimo = acumulados = hoy - Dia360(e.Valor(0, 2));
  if (!e.EsNulo(0, 3)) ultimo = Dia360(e.Valor(0, 3)) - hoy;
  if (ultimo && *ultimo < 1) acumulados = 0;
  return std::make_pair(Numero(e.Valor(0, 0)), acumulados);
}

// The contribution counts at the server's own valuation of its face at the day's price, in the
// currencies of the operation's guarantee: its traded value, dirty price and days replace what
// was sent. False, the refusal said, when the issue has no price today (or is no standardised
// issue, or its currencies no factor): what the server cannot value does not enter.
bool ValoreConElServidor(ContextoProc& c) {
  const auto tasaYDias = TasaYDias(c);
  c.FijeVariable("@num_isi", c.Arg("@isin"));
  const auto monedas = c.Consulte("select cod_mone, mone_liq from bursatil..MSGAROPE where num_ope = @num_ope and cons = 1");
  std::optional<ValorAporte> valor;
  if (tasaYDias && monedas.Filas() > 0) {
    c.FijeVariable("@_moneda", Valor::DeTexto(monedas.Valor(0, 0)));
    c.FijeVariable("@_liquida", Valor::DeTexto(monedas.Valor(0, 1)));
    valor = ValoreAporte(c, Numero(c.Arg("@facial")), tasaYDias->first, tasaYDias->second);
  }
  if (!valor || !(NumeroExacto() < valor->transado)) {
    Rehuse(c, "Se requiere un precio para la valoración del Isin " + SinBlancos(TextoArgumento(c, "@isin")) +
                  ": el aporte no se registró.");
    return false;
  }
  c.FijeVariable("@transado", Valor::DeTexto(valor->transado.Texto(2)));
  c.FijeVariable("@precio", Valor::DeTexto(valor->sucio.Texto(4)));
  c.FijeVariable("@dias_acu", Valor::DeEntero(tasaYDias->second));
  return true;
}

// 1 when the multiple is above 0 and the amount is no whole number of it.
void VerificaMultiplo(ContextoProc& c) {
  const NumeroExacto monto = Numero(c.Arg("@monto")), multiplo = Numero(c.Arg("@multiplo"));
  const bool falla = NumeroExacto() < multiplo && !monto.EsMultiploDe(multiplo);
  c.Devuelva({"resultado"}, {{falla ? "1" : "0"}});
}

const char* const kInstruccion[] = {
    "insert into bursatil..TRASAPOR (num_ope, cons, fecha, nem_emi, nem_ins, serie, facial, transado, estado, observacion, "
    "cod_custodio, nem_dep, cuenta, num_isi) values (@num_ope, @cons, convert(datetime, convert(char(8), getdate(), 112)), "
    "@emisor, @instrumento, @serie, @facial, @transado, @estado, null, @empresa, @_dep, @cuenta_larga, @isin)",
    "insert into bursatil..APORTES (NumeroContratoNegociacion, Consecutivo, TipoAporte, Isin, FechaMovimiento, "
    "MontoGarantia, Puesto, Sucursal) select @num_ope, isnull((select max(Consecutivo) from bursatil..APORTES where "
    "NumeroContratoNegociacion = @num_ope), 0) + 1, isnull(@tipo_aporte, 'VALORES'), @isin, "
    "convert(datetime, convert(char(8), getdate(), 112)), @transado, nemo_pue, nemo_sucur from bursatil..MSGAROPE "
    "where num_ope = @num_ope and cons = 1",
    "insert into bursatil..MSGAROPE (num_ope, cons, nemo_pue, nemo_sucur, pue_com, sucur_com, nemo_emi, nemo_ins, serie, "
    "num_isi, cod_mone, mone_liq, perio, for_pago, fec_ope, fec_pla, fec_ven, fec_int, fec_pro, tasa_facial, val_fa, "
    "nemo_aval, rend_reco, rend_ofre, ope_ant, dias_ven, dias_acu, dias_acu_inicial, dias_pro, dias_reco, val_tran, "
    "num_ope_pla, monto_ope, por_gar, garan_min, garan_mar, precio_limp) select num_ope, @cons, nemo_pue, nemo_sucur, "
    "pue_com, sucur_com, @emisor, @instrumento, @serie, @isin, cod_mone, mone_liq, perio, for_pago, fec_ope, fec_pla, "
    "fec_ven, fec_int, fec_pro, tasa_facial, @facial, nemo_aval, rend_reco, rend_ofre, ope_ant, @dias_ven, @dias_acu, "
    "dias_acu_inicial, @dias_pro, dias_reco, @transado, num_ope_pla, monto_ope, por_gar, garan_min, garan_mar, @precio "
    "from bursatil..MSGAROPE where num_ope = @num_ope and cons = 1",
};

// A security held in local custody (the fact, not the caller's centre) is pledged from
// the long account, its holder's: the face must be free there (CaraLibre), and stays pledged with
// the instruction.
bool CabeEnLaCuenta(ContextoProc& c) {
  const std::string dep = PrimerValor(c, "select nem_dep from marbo..CECUENTA where cuenta = @cuenta_larga");
  c.FijeVariable("@_dep", dep.empty() ? Valor::Nulo() : Valor::DeTexto(dep));
  if (!EnCustodiaLocal(c, TextoArgumento(c, "@isin"))) return true;
  const NumeroExacto libre = CaraLibre(c, dep, TextoArgumento(c, "@cuenta_larga"), TextoArgumento(c, "@isin"));
  if (!(libre < Numero(c.Arg("@facial")))) return true;
  Rehuse(c, "El facial del aporte excede el facial libre de la cuenta en custodia (" +
                (libre.Negativo() ? NumeroExacto() : libre).Texto(2) + ").");
  return false;
}

// The transfer instruction of a contribution: its row in TRASAPOR (custodian = the caller's
// company; the account pledged), the contribution in APORTES and the guarantee row of that
// consecutive.
void AltaInstrucciones(ContextoProc& c) {
  // The login sends, holding the guarantee screen's right; the authorising user is another one.
  if (!LoginConDerecho(c, "REMANGAR")) return Rehuse(c, "El usuario no tiene derecho a enviar aportes de garantía.");
  if (c.Consulte("select 1 from bursatil..MSGAROPE where num_ope = @num_ope and cons = 1").Filas() == 0)
    return Rehuse(c, "La operación " + SinBlancos(c.Arg("@num_ope").Texto()) + " no existe.");
  if (c.Consulte("select 1 from bursatil..TRASAPOR where num_ope = @num_ope and cons = @cons").Filas() > 0)
    return Rehuse(c, "Ya existe una instrucción con ese consecutivo para la operación.");
  if (!(NumeroExacto() < Numero(c.Arg("@facial")))) return Rehuse(c, "El facial del aporte debe ser mayor que cero.");
  // the amounts as the server converts them to numeric, whatever form they were written in
  for (const char* monto : {"@facial", "@transado"}) {
    const auto leido = MontoArgumento(c, monto);
    if (!leido) return Rehuse(c, "El monto " + SinBlancos(TextoArgumento(c, monto)) + " no es un número válido.");
    if (const std::string sobran = SobranDecimales(*leido); !sobran.empty()) return Rehuse(c, sobran);
  }
  const std::string autoriza = SinBlancos(TextoArgumento(c, "@autoriza"));
  if (autoriza.empty() || Mayusculas(autoriza) == LoginSesion(c))
    return Rehuse(c, "El aporte requiere la autorización de otro usuario.");
  if (const std::string rechazo = RechazoCuatroOjos(c, autoriza, LoginSesion(c)); !rechazo.empty())
    return Rehuse(c, rechazo);
  if (!CabeEnLaCuenta(c) || !ValoreConElServidor(c)) return;
  if (!c.Ejecute("begin transaction")) return;
  for (const char* sql : kInstruccion)
    if (!c.Ejecute(sql)) {
      c.Ejecute("rollback transaction");
      return Rehuse(c, "No se pudo registrar la instrucción del aporte.");
    }
  c.Ejecute("commit transaction");
}

// The seller's free titles in custody, by issue and account, of each operation whose number
// matches; every filter a prefix pattern or null. Columns 10-11 the holder and the ISIN.
std::string Disponibles() {
  return std::string(
             "select 'VALORES', e.nem_emi, e.nem_ins, m.serie, d.cod_cta + d.cod_sub, g.num_ope, sum(d.val_fa), "
             "isnull(m.cenac, ''), isnull(k.cuenta, ''), e.nem_dep, e.num_isi "
             "from bursatil..MSGAROPE g, marbo..CEMAENCA e, marbo..CEMADETA d, estandar..MEMISION m, marbo..CECUENTA k "
             "where g.cons = 1 and (@num_ope is null or g.num_ope like @num_ope) "
             "and e.nem_dep = g.nemo_pue and e.nem_suc = g.nemo_sucur "
             "and d.num_ope = e.num_ope and d.fec_ope = e.fec_ope and ") +
         kTituloLibre +
         " and m.num_isi = e.num_isi and k.nem_dep = e.nem_dep and k.nem_suc = e.nem_suc and k.cod_cta = d.cod_cta "
         "and k.cod_sub = d.cod_sub "
         "and (@nemo_emi is null or e.nem_emi like @nemo_emi) and (@nemo_ins is null or e.nem_ins like @nemo_ins) "
         "and (@serie is null or m.serie like @serie) and (@pcuenta is null or d.cod_cta + d.cod_sub like @pcuenta) "
         "group by g.num_ope, e.nem_emi, e.nem_ins, m.serie, d.cod_cta, d.cod_sub, m.cenac, k.cuenta, e.nem_dep, "
         "e.num_isi having sum(d.val_fa) > 0 "
         "order by g.num_ope, e.nem_emi, e.nem_ins, m.serie, d.cod_cta, d.cod_sub";
}

// What is pledged from an account (in repo in account or to another guarantee) is not offered:
// each row's balance is at most the account's free face in the issue. A participant is offered
// its own titles; the depository, the regulator and the trust every broker's.
void DispoinbleAportes(ContextoProc& c) {
  const std::string propio = EmpresaQueLee(c);
  const auto r = c.Consulte(Disponibles());
  std::vector<std::vector<std::string>> filas;
  for (std::size_t f = 0; f < r.Filas(); ++f) {
    if (!propio.empty() && SinBlancos(r.Valor(f, 9)) != propio) continue;
    const NumeroExacto libre = CaraLibre(c, r.Valor(f, 9), r.Valor(f, 8), r.Valor(f, 10));
    const NumeroExacto saldo = Numero(r.Valor(f, 6));
    if (!(NumeroExacto() < libre)) continue;
    std::vector<std::string> fila;
    for (int i = 0; i < 9; ++i) fila.push_back(r.Valor(f, i));
    fila[6] = (libre < saldo ? libre : saldo).Texto(2);
    filas.push_back(std::move(fila));
  }
  c.Devuelva({"tipo", "nem_emi", "nem_ins", "serie", "cuenta", "num_ope", "saldo", "cenac", "cuenta_valor"},
             std::move(filas));
}

// The initial guarantee of each operation of a broker ('TODOS': every one), the insufficient
// ones only unless the option is '0'; the traded value summed over the operation's rows.
const char* const kRepoGar =
    "select m.num_ope, m.por_gar, m.monto_ope, (select sum(r.val_tran) from bursatil..MSGAROPE r where r.num_ope = "
    "m.num_ope), isnull((select p.nom_pue from bursatil..GEPUESTO p where p.nemo_pue = m.nemo_pue), ''), m.nemo_pue, "
    "m.mone_liq, m.monto_fal, m.cod_mone from bursatil..MSGAROPE m where m.cons = 1 and (@puesto = 'TODOS' or "
    "m.nemo_pue = @puesto) and (@opcion = '0' or m.monto_fal < 0) order by m.nemo_pue, m.num_ope";

// Every guarantee row of those operations.
const char* const kRepoDetGar =
    "select m.cons, m.num_ope, m.nemo_pue, m.nemo_emi, m.nemo_ins, m.val_fa, m.perio, m.tasa_facial, m.rend_reco, "
    "m.dias_ven, m.dias_acu, m.dias_pro, m.val_tran, m.monto_ope from bursatil..MSGAROPE m where (@puesto = 'TODOS' or "
    "m.nemo_pue = @puesto) and (@opcion = '0' or exists (select 1 from bursatil..MSGAROPE i where i.num_ope = m.num_ope "
    "and i.cons = 1 and i.monto_fal < 0)) order by m.num_ope, m.cons";

// The shortfalls of the insufficient operations summed by broker, settlement currency ('1'
// colones, '2' dollars, '0' both) and band of days to the end of the term.
void RepoGarPorPlazo(ContextoProc& c) {
  const auto r = c.Consulte(
      "select m.nemo_pue, isnull((select p.nom_pue from bursatil..GEPUESTO p where p.nemo_pue = m.nemo_pue), m.nemo_pue), "
      "m.mone_liq, datediff(day, convert(datetime, convert(char(8), getdate(), 112)), m.fec_pla), m.monto_fal "
      "from bursatil..MSGAROPE m where m.cons = 1 and m.monto_fal < 0 and (@puesto = 'TODOS' or m.nemo_pue = @puesto) "
      "and (@moneda = '0' or (@moneda = '1' and m.mone_liq = '01') or (@moneda = '2' and m.mone_liq <> '01')) "
      "order by m.nemo_pue, m.mone_liq");
  const struct {
    long desde, hasta;
  } bandas[] = {{0, 30}, {31, 60}, {61, 90}, {91, 180}, {181, 99999}};
  std::vector<std::vector<std::string>> filas;
  for (const auto& b : bandas)
    for (std::size_t i = 0; i < r.Filas(); ++i) {
      const long dias = std::stol("0" + SinBlancos(r.Valor(i, 3)));
      if (dias < b.desde || dias > b.hasta) continue;
      const std::string hasta = b.hasta == 99999 ? "" : std::to_string(b.hasta);
      if (!filas.empty() && filas.back()[0] == std::to_string(b.desde) && filas.back()[5] == r.Valor(i, 0) &&
          filas.back()[3] == r.Valor(i, 2)) {
        filas.back()[4] = (Numero(filas.back()[4]) + Numero(r.Valor(i, 4))).Texto(2);
        continue;
      }
      filas.push_back({std::to_string(b.desde), hasta, r.Valor(i, 1), r.Valor(i, 2), Numero(r.Valor(i, 4)).Texto(2), r.Valor(i, 0)});
    }
  for (auto& f : filas) f.pop_back();
  c.Devuelva({"desde", "hasta", "puesto", "mone_liq", "monto"}, std::move(filas));
}

}  // namespace garantias_recompra_cpp

void RegistreGarantiasRecompra() {
  using servidor::RegistreProcedimiento;
  RegistreProcedimiento("bursatil", "sp_fecha_hora", Opcionales({"@fecha", "@hora", "@estilo"}), garantias_recompra_cpp::FechaHora);
  RegistreProcedimiento("bursatil", "sp_valoriza_aporte_output",
                        Opcionales({"@nemo_emi", "@nemo_ins", "@num_isi", "@monto", "@dias", "@tasa", "@moneda", "@mone_liq"}),
                        garantias_recompra_cpp::ValorizaAporte);
  RegistreProcedimiento("bursatil", "sp_TEB_verifica_multiplo", Opcionales({"@monto", "@multiplo"}),
                        garantias_recompra_cpp::VerificaMultiplo);
  RegistreProcedimiento("bursatil", "sp_Alta_INSTRUCCIONES",
                        Opcionales({"@tipo", "@cuenta", "@vendedor", "@cuenta_custodia", "@isin", "@emisor", "@instrumento",
                                    "@serie", "@transado", "@facial", "@deterioro", "@estado", "@usuario", "@num_ope", "@cons",
                                    "@tipo_aporte", "@dias_ven", "@dias_acu", "@dias_pro", "@precio", "@sistema", "@proceso",
                                    "@empresa", "@centro", "@autoriza", "@cuenta_larga"}),
                        ConCodigos({"@isin"}, garantias_recompra_cpp::AltaInstrucciones));
  servidor::RegistreProcedimientoSql("bursatil", "sp_repo_gar", Opcionales({"@puesto", "@opcion"}), garantias_recompra_cpp::kRepoGar);
  servidor::RegistreProcedimientoSql("bursatil", "sp_repo_detgar", Opcionales({"@puesto", "@opcion"}),
                                     garantias_recompra_cpp::kRepoDetGar);
  RegistreProcedimiento("bursatil", "sp_repo_garxpla", Opcionales({"@puesto", "@moneda"}), garantias_recompra_cpp::RepoGarPorPlazo);
  RegistreProcedimiento("estandar", "sp_ME_dispoinble_aportes",
                        Opcionales({"@nemo_emi", "@nemo_ins", "@serie", "@pcuenta", "@num_ope", "@monto_aporte"}),
                        garantias_recompra_cpp::DispoinbleAportes);
}

}  // namespace procedimientos
