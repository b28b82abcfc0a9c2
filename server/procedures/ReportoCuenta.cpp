// Every filter of these procedures is optional: a null argument narrows nothing. Amounts of the
// valuation are computed exactly (NumeroExacto), halves rounded away from zero.
#include "server/procedures/ReportoCuenta.h"

#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "server/Funciones.h"
#include "server/Servidor.h"
#include "server/procedures/CalculoFechas.h"
#include "server/procedures/CaraLibre.h"
#include "server/procedures/EmpresaLogin.h"
#include "server/dialect/NumeroExacto.h"
#include "server/procedures/MontosPositivos.h"
#include "server/procedures/EmpresaLogin.h"
#include "server/procedures/Parametros.h"
#include "server/procedures/ValoracionReporto.h"

namespace procedimientos {

using servidor::NumeroExacto;
namespace reporto_cuenta_cpp {

using servidor::ContextoProc;

// What of the entry r can still be returned: what is in repo now (moved less returned, settled
// and expired) less the returns waiting.
const char* const kDevolvible =
    "r.MontoTraspasado - r.MontoDevuelto - r.MontoLiquidado - r.MontoVencido - (select isnull(sum(d.MontoPendiente), "
    "0) from DETREPORTOSCUENTA d where d.IdReporto = r.IdReporto and d.Estado = 'PENDDEV')";

// The state of the entry r's issue, the ISIN's own: the same for every entry, participant and file.
const std::string kEstadoIsin =
    "isnull((select e.VencimientoProx from ISINESREPORTOCUENTA e where e.isin = r.isin), 0)";

// 28 columns, as the transfers grid and the entry panel read them. Column 17 is what was moved,
// column 18 what waits of the kind the filter shows (both kinds when it shows every entry); the
// return panel works out what can still be returned from 17, 18 under the filter of returns
// waiting, 20, 21 and 22, as kDevolvible does.
const std::string kReportos =
    std::string("select r.IdReporto, convert(char(10), r.FechaRegistro, 103), r.nem_dep, r.nem_suc, r.cuenta, "
                "r.PuestoRepresentante, r.dep_destino, r.suc_destino, r.cuenta_destino, r.nem_emi, r.nem_ins, "
                "r.serie, r.isin, r.cenac, r.MonedaIsin, r.MonedaValoracion, r.MontoTraspasado, "
                "(select convert(numeric(18,2), isnull(sum(d.MontoPendiente), 0)) from DETREPORTOSCUENTA d "
                "where d.IdReporto = r.IdReporto and (d.Estado = case when isnull(@ReportosMostrar, 0) <> 0 "
                "and @estadoRepCta is not null then @estadoRepCta else 'INCL' end or (d.Estado = 'PENDDEV' "
                "and (isnull(@ReportosMostrar, 0) = 0 or @estadoRepCta is null)))), r.MontoRechazado, "
                "r.MontoLiquidado, r.MontoDevuelto, r.MontoVencido, " + kEstadoIsin + ", "
                "convert(char(10), r.FechaVencimiento, 103), r.PrecioSucio, r.PorcMargen, r.PorcCumplimiento, "
                "r.TipoCartera from REPORTOSCUENTA r ") +
    "where (@nem_dep is null or r.nem_dep = @nem_dep) and (@nem_suc is null or r.nem_suc = @nem_suc) "
    "and (@isin is null or r.isin = @isin) and (@cuenta is null or r.cuenta = @cuenta) "
    "and (@cenac is null or r.cenac = @cenac) and (@tipoCartera is null or r.TipoCartera = @tipoCartera) "
    "and (@EsEfectivo is null or r.EsEfectivo = @EsEfectivo) "
    "and (isnull(@ReportosMostrar, 0) = 0 or @estadoRepCta is null or exists (select 1 from DETREPORTOSCUENTA d "
    "where d.IdReporto = r.IdReporto and d.Estado = @estadoRepCta)) order by r.IdReporto";

// 26 columns; the state answered as its description.
const char* const kDetalle =
    "select convert(char(10), d.FechaRegistro, 103), d.OperSalida, convert(char(10), d.FechaOperSalida, 103), "
    "d.OperEntrada, convert(char(10), d.FechaOperEntrada, 103), d.Depositaria, d.CuentaDepositaria, d.Titulo, "
    "d.Consecutivo, d.MontoTraspasado, d.MontoLiquidado, d.MontoDevuelto, d.MontoPendiente, d.MontoRechazado, "
    "d.MontoVencido, isnull((select e.Description from INTER_DESCRIPTORES e where e.Category = 21 "
    "and e.DescriptorEnum = d.Estado), d.Estado), d.UsuarioIncluye, d.UsuarioConfirma, d.UsuarioDevolucion, "
    "d.UsuarioConfDevolucion, convert(char(10), d.FechaConfirmacion, 103), convert(char(10), d.FechaDevolucion, 103), "
    "d.IdTraspaso, d.IdDevolucion, d.IdDetalle, d.IdReporto from DETREPORTOSCUENTA d where d.IdReporto = @IdReporto "
    "and (@_lee is null or exists (select 1 from REPORTOSCUENTA r where r.IdReporto = d.IdReporto and "
    "r.nem_dep = @_lee)) "
    "and (isnull(@ReportosMostrar, 0) = 0 or @estadoRepCta is null or d.Estado = @estadoRepCta) order by d.IdDetalle";

// 22 columns of a day's balances: the approving entity, asking as such with its own code, sees
// every depositant's; anybody else only those of the depositant named. The day is a range of
// FechaSaldo, so a depositant's read seeks its own rows of the day (index saldo_depositante_dia)
// and costs the same whatever the number of other balances.
const std::string kColumnasSaldos =
    "select Id, nem_dep, isnull(nem_suc, nem_dep), cuenta, Moneda, TipoCartera, SaldoValorado, SaldoBloqueado, "
    "SaldoPignorado, SaldoPosicionesAbiertas, SaldoRechazado, SaldoPendienteValorado, SaldoMargen, SaldoDevuelto, "
    "SaldoVencido, SaldoDisponible, SaldoSobreGiro, SaldoCumplimiento, PorcDesmejora, PorcMargen, MontoDesmejora, "
    "PorcCumplimiento from SALDOREPORTOCUENTA where FechaSaldo >= @_desde and FechaSaldo < @_hasta "
    "and (@cuenta is null or cuenta = @cuenta) and (@cartera is null or TipoCartera = @cartera) ";
const std::string kSucursal = "and (@nem_suc is null or isnull(nem_suc, nem_dep) = @nem_suc) ";
const std::string kSaldos =
    "declare @_desde datetime, @_hasta datetime\n"
    "select @_desde = convert(datetime, @Fecha), @_hasta = dateadd(day, 1, convert(datetime, @Fecha))\n"
    "if isnull(@EsAprobador, 0) = 1 and @nem_dep = (select DescriptorEnum from INTER_DESCRIPTORES "
    "where Category = 34 and DescriptorId = '1')\n  " + kColumnasSaldos + "order by Id\n"
    "else if @nem_dep is not null\n  " + kColumnasSaldos + "and nem_dep = @nem_dep " + kSucursal + "order by Id\n"
    "else\n  " + kColumnasSaldos + kSucursal + "order by Id";

// 11 columns: the balance's movements up to the day, of one type or all.
const char* const kMovimientos =
    "select convert(char(10), FechaMov, 103), IsinCartera, cuenta, TipoSaldo, Debito, Credito, Descripcion, Precio, "
    "PorcGarantia, NumeroContrato, Usuario from MOVSALDOREPORTOCUENTA m where IdSaldo = @IdSaldo "
    "and (@_lee is null or exists (select 1 from SALDOREPORTOCUENTA s where s.Id = m.IdSaldo and s.nem_dep = @_lee)) "
    "and convert(char(8), FechaMov, 112) <= @Fecha and (@TipoSaldo is null or TipoSaldo = @TipoSaldo) "
    "order by FechaMov, IdMovimiento";

// 8 columns; a contract number typed short is read with its leading zeros.
const char* const kContratos =
    "select Renovar, Contrato, isin, Moneda, cuenta, Monto, convert(char(10), FechaLiquidacion, 103), Estado "
    "from CONTRATOSREPORTOCUENTA where (@nem_dep is null or nem_dep = @nem_dep) "
    "and (@nem_suc is null or nem_suc = @nem_suc) "
    "and (@Contrato is null or Contrato = right('00000000000' + ltrim(rtrim(@Contrato)), 11)) "
    "and (@Isin is null or isin = @Isin) and (@Cuenta is null or cuenta = @Cuenta) "
    "and (@FechaLiquidacion is null or convert(char(8), FechaLiquidacion, 112) = @FechaLiquidacion) order by Contrato";

// Each filter a prefix.
const char* const kIsines =
    "select serie, nem_emi, nem_ins, isin, estado, cenac from ISINESREPORTOCUENTA "
    "where (@serie is null or serie like @serie + '%') and (@emisor is null or nem_emi like @emisor + '%') "
    "and (@instrumento is null or nem_ins like @instrumento + '%') and (@isin is null or isin like @isin + '%') "
    "and (@cenac is null or cenac like @cenac + '%') order by isin";

// 10 columns of an issue admitted for the kind of request ('TRA' or 'DEV').
const char* const kDatosIsin =
    "select i.serie, i.nem_emi, i.nem_ins, i.cenac, i.estado, i.moneda_val, i.origen, i.cod_mon, "
    "m.codigo_internacional, i.TipoCartera from ISINESREPORTOCUENTA i, marbo..CEMONEDA m "
    "where m.cod_mon = i.moneda_val and i.isin = @isin and i.estado = 'A' "
    "and ((@tipo = 'TRA' and i.admite_tra = 1) or (@tipo = 'DEV' and i.admite_dev = 1))";

// 21 columns of the day's balances for the daily file (every depositant's for the approving
// entity's code, as the contributions XML gives it); the weighted guarantee is margin plus
// compliance, the call the overdraft (what the account lacks) plus the worsening amount.
const char* const kSaldosDiarios =
    "select Id, convert(char(10), FechaSaldo, 103), nem_dep, cuenta, Moneda, TipoCartera, SaldoValorado, "
    "SaldoBloqueado, SaldoPignorado, SaldoPosicionesAbiertas, SaldoRechazado, SaldoPendienteValorado, SaldoMargen, "
    "SaldoCumplimiento, SaldoDevuelto, SaldoVencido, SaldoSobreGiro, SaldoDisponible, PorcDesmejora, "
    "PorcMargen + PorcCumplimiento, MontoDesmejora + SaldoSobreGiro "
    "from SALDOREPORTOCUENTA where convert(char(8), FechaSaldo, 112) = @Fecha "
    "and (@nem_dep is null or nem_dep = @nem_dep or @nem_dep = (select DescriptorEnum from INTER_DESCRIPTORES "
    "where Category = 34 and DescriptorId = '1')) order by Id";

// What the entry r held in repo at the end of the day @Fecha: what it holds now (moved less
// returned) less the contributions confirmed after that day, plus the returns approved after it.
const std::string kEnReportoAlCierre =
    "(r.MontoTraspasado - r.MontoDevuelto - (select isnull(sum(d.MontoTraspasado), 0) from DETREPORTOSCUENTA d "
    "where d.IdReporto = r.IdReporto and convert(char(8), d.FechaConfirmacion, 112) > @Fecha) + "
    "(select isnull(sum(d.MontoDevuelto), 0) from DETREPORTOSCUENTA d where d.IdReporto = r.IdReporto "
    "and convert(char(8), d.FechaDevolucion, 112) > @Fecha))";

// Each entry behind a balance of the day with something in repo at the end of that day, as the
// portfolio file lists it but for the three amounts the valuation computes (Cartera); an issue
// that needs attention has lost bursatility today and is flagged as an exception. Columns 18 to
// 21, the instrument's currency and the issue, only value the entry.
const std::string kCartera =
    "select s.Id, convert(char(10), s.FechaSaldo, 103), r.nem_dep, r.isin, r.TipoCartera, r.MonedaValoracion, "
    "r.cuenta_destino, " + kEnReportoAlCierre + ", r.PorcMargen, r.PorcCumplimiento, r.PrecioSucio, "
    "'ALTA', case when " + kEstadoIsin + " = 2 then 'MEDIA' else 'ALTA' end, "
    "datediff(day, s.FechaSaldo, r.FechaVencimiento), datediff(day, r.FechaRegistro, s.FechaSaldo), "
    "convert(char(10), r.FechaVencimiento, 103), case when " + kEstadoIsin + " = 2 then 'S' else 'N' end, r.MonedaIsin, "
    "r.nem_emi, r.nem_ins, r.serie from ISINSALDOREPORTOENCUENTA i, SALDOREPORTOCUENTA s, REPORTOSCUENTA r "
    "where s.Id = i.IdSaldo and r.IdReporto = i.IdReporto and convert(char(8), s.FechaSaldo, 112) = @Fecha "
    "and " + kEnReportoAlCierre + " > 0 "
    "and (@nem_dep is null or r.nem_dep = @nem_dep or @nem_dep = (select DescriptorEnum from INTER_DESCRIPTORES "
    "where Category = 34 and DescriptorId = '1')) order by s.Id, r.IdReporto";

bool SaldoAlDia(ContextoProc& c, const std::string& usuario, const std::string& id);

// The files' day @Fecha, written in any form the server converts to a date (as the balance read
// takes it), as YYYYMMDD; false, the server's message told, when it converts to none.
bool DiaDeLosArchivos(ContextoProc& c) {
  if (c.Arg("@fecha").EsNulo()) return true;
  const auto dia = c.Consulte("select convert(char(8), convert(datetime, @Fecha), 112)");
  if (!dia.ok || !dia.Filas()) return false;
  c.FijeVariable("@fecha", servidor::Valor::DeTexto(dia.Valor(0, 0)));
  return true;
}

// A file of the day: its procedure once the day is read.
servidor::FuncionProc DelDia(servidor::FuncionProc archivo) {
  return [archivo = std::move(archivo)](ContextoProc& c) {
    if (DiaDeLosArchivos(c)) archivo(c);
  };
}

std::string Primero(ContextoProc& c, const std::string& sql) {
  auto r = c.Consulte(sql);
  return r.Filas() ? r.Valor(0, 0) : std::string();
}

void FactorTipoCambio(ContextoProc& c) {
  const auto factor = FactorCambio(c, TextoArgumento(c, "@monIns"), TextoArgumento(c, "@monVal"));
  c.Devuelva({"estado", "factor"}, {{factor ? "0" : "1", factor.value_or("")}});
}

// The custody holding of the account in the issue (@nem_dep, @cuenta, @isin), and its free face
// (CaraLibre: less what is in repo from it, waits to go there or is pledged elsewhere); none
// when the account holds none of it.
std::optional<std::pair<NumeroExacto, NumeroExacto>> SaldoCustodia(ContextoProc& c) {
  auto custodia = c.Consulte(
      "select count(*), isnull(sum(d.val_fa), 0) from marbo..CEMADETA d, marbo..CEMAENCA e, marbo..CECUENTA k "
      "where e.num_ope = d.num_ope and e.fec_ope = d.fec_ope and k.nem_dep = e.nem_dep and k.nem_suc = e.nem_suc "
      "and k.cod_cta = d.cod_cta and k.cod_sub = d.cod_sub and e.nem_dep = @nem_dep and k.cuenta = @cuenta "
      "and e.num_isi = @isin and d.num_cup = '000000000000' and d.num_amo = '000000000000'");
  if (!custodia.Filas() || custodia.Valor(0, 0) == "0") return std::nullopt;
  const NumeroExacto total = NumeroExacto::Lea(custodia.Valor(0, 1)).value_or(NumeroExacto());
  const NumeroExacto libre =
      CaraLibre(c, TextoArgumento(c, "@nem_dep"), TextoArgumento(c, "@cuenta"), TextoArgumento(c, "@isin"));
  return std::make_pair(total, libre.Negativo() ? NumeroExacto() : libre);
}

void SaldosTraspasos(ContextoProc& c) {
  const auto saldo = SaldoCustodia(c);
  std::vector<std::vector<std::string>> filas;
  if (saldo)
    filas.push_back({c.Arg("@nem_dep").Texto(), c.Arg("@cuenta").Texto(), c.Arg("@isin").Texto(),
                     saldo->first.Texto(2), saldo->second.Texto(2)});
  c.Devuelva({"nem_dep", "cuenta", "isin", "custodia", "saldo"}, std::move(filas));
}

// P the latest price up to today, F the currency factor, M and C the portfolio's
// percentages; the contribution's value is what margin and compliance leave, the valuation price
// P less both percentages.
void Valorice(ContextoProc& c) {
  const auto facial = MontoArgumento(c, "@Monto");
  const auto precio = PrecioVigente(c, TextoArgumento(c, "@Emisor"), TextoArgumento(c, "@Instrumento"),
                                    TextoArgumento(c, "@Serie"));
  const auto factor = FactorCambio(c, TextoArgumento(c, "@Moneda"), TextoArgumento(c, "@MonedaVal"));
  const std::vector<std::string> columnas = {"valorado", "precio", "margen", "porcMargen", "valorAporte",
                                             "precioValoracion", "cumplimiento", "porcCumplimiento"};
  if (!facial || !precio || !factor) return c.Devuelva(columnas, {});
  if (const std::string sobran = SobranDecimales(*facial); !sobran.empty()) {
    c.Mensaje(50000, 16, sobran);
    return c.Devuelva(columnas, {});
  }
  auto cartera = c.Consulte(
      "select k.PorcMargen, k.PorcCumplimiento from ISINESREPORTOCUENTA i, CARTERASREPORTOCUENTA k "
      "where k.TipoCartera = i.TipoCartera and i.nem_emi = @Emisor and i.nem_ins = @Instrumento and i.serie = @Serie");
  const NumeroExacto p = Leido(*precio);
  const NumeroExacto m = Leido(cartera.Valor(0, 0)), k = Leido(cartera.Valor(0, 1));
  const Valoracion v = Valore(*facial, p, Leido(*factor), m, k);
  if (!CabeValorado(v.valorado)) {
    c.Mensaje(50000, 16, "La valoración de " + facial->Texto(2) + " (" + v.valorado.Texto(2) +
                             ") excede el mayor monto que se guarda (9999999999999999.99).");
    return c.Devuelva(columnas, {});
  }
  const NumeroExacto precioValoracion = p * (NumeroExacto::DeEntero(1) - (m + k).EntreDiezALa(2));
  c.Devuelva(columnas, {{v.valorado.Texto(2), p.Texto(8), v.margen.Texto(2), m.Texto(8), v.Disponible().Texto(2),
                         precioValoracion.Texto(8), v.cumplimiento.Texto(2), k.Texto(8)}});
}

// The portfolio file's 20 columns: each entry of kCartera with its valued amount, margin and
// compliance at its issue's latest price up to the file's day (empty when its currencies have no
// rate today), and that price.
void Cartera(ContextoProc& c) {
  const auto r = c.Consulte(kCartera);
  std::vector<std::vector<std::string>> filas;
  for (std::size_t f = 0; f < r.Filas(); ++f) {
    std::vector<std::string> col;
    for (int i = 0; i < 21; ++i) col.push_back(r.Valor(f, i));
    const NumeroExacto enReporto = Leido(col[7]);
    const PrecioEntrada entrada =
        AlDia(c, {col[10], col[17], col[5], col[8], col[9], col[18], col[19], col[20]}, TextoArgumento(c, "@Fecha"));
    const auto v = ValoreEntrada(c, entrada, enReporto);
    filas.push_back({col[0], col[1], col[2], col[3], col[4], col[5], col[6], enReporto.Texto(2),
                     TextoMonto(v, &Valoracion::valorado), TextoMonto(v, &Valoracion::margen), col[8],
                     TextoMonto(v, &Valoracion::cumplimiento), col[9], entrada.precio, col[11], col[12], col[13],
                     col[14], col[15], col[16]});
  }
  c.Devuelva({"IdSaldoAfectado", "Fecha", "nemdepOrigen", "Isin", "TipoCartera", "Moneda", "Cuenta", "MontoAportado",
              "MontoValorado", "MontoMargen", "PorcGarantiaMargen", "MontoCumplimiento", "PorcGarantiaCumplimiento",
              "Precio", "BursatilidadVigente", "BursatilidadDia", "DiasVen", "DiasAcum", "FechaProxCup", "Excepcion"},
             std::move(filas));
}

// Refusals of a registration: a message and one row 1; nothing written.
void Rechace(ContextoProc& c, const std::string& mensaje) {
  c.Mensaje(50000, 16, mensaje);
  c.Devuelva({"error"}, {{"1"}});
}

std::string Siguiente(ContextoProc& c, const char* columna, const char* tabla) {
  return Primero(c, std::string("select isnull(max(") + columna + "), 0) + 1 from " + tabla);
}

// How a move counts in its entry's balance: a contribution approved credits the valued amount it
// adds and holds its margin and compliance back from what is available; a return approved the
// other way round; one waiting or rejected moves nothing available (signo 0). `acumulado`, when
// set, is the balance column that adds up the valuation of the moves of its kind.
struct Movimiento {
  int signo;
  const char* tipo;  // of the valued amount's movement
  const char* descripcion;
  const char* margen;        // description of the margin's movement
  const char* cumplimiento;  // and of the compliance's
  const char* acumulado;
};

const Movimiento kMovAporte = {1, "AP", "APORTE APROBADO", "MARGEN APORTE", "CUMPLIMIENTO APORTE", nullptr};
const Movimiento kMovDevolucion = {-1,          "DV", "DEVOLUCION APROBADA", "MARGEN DEVOLUCION",
                                   "CUMPLIMIENTO DEVOLUCION", "SaldoDevuelto"};
const Movimiento kMovEspera = {0, nullptr, nullptr, nullptr, nullptr, nullptr};
// A rejection moves nothing available; the balance values the day's rejections again (ValorePendientes).
const Movimiento kMovRechazo = {0, nullptr, nullptr, nullptr, nullptr, nullptr};
// What an entry holds in repo valued again at a new price of the day (a signed change).
const Movimiento kMovRevaloracion = {1, "RV", "REVALORACION", "MARGEN REVALORACION", "CUMPLIMIENTO REVALORACION",
                                     nullptr};
// What a balance holds valued again at a new rate of the day (a signed change).
const Movimiento kMovTipoDeCambio = {1,       "RV", "REVALORACION TIPO DE CAMBIO", "MARGEN REVALORACION TIPO DE CAMBIO",
                                     "CUMPLIMIENTO REVALORACION TIPO DE CAMBIO", nullptr};

// The balance an entry counts in, with what values the entry there and what of it is in repo.
struct SaldoEntrada {
  std::string idSaldo, isin, cuenta;
  PrecioEntrada precio;
  NumeroExacto enReporto;
  std::string idReporto{};  // empty for an entry not written yet
};

const char* const kEntradaValorada =
    "r.isin, r.cuenta_destino, r.PrecioSucio, r.MonedaIsin, r.MonedaValoracion, r.PorcMargen, r.PorcCumplimiento, "
    "r.MontoTraspasado - r.MontoDevuelto, r.nem_emi, r.nem_ins, r.serie, r.IdReporto";

SaldoEntrada LeaSaldoEntrada(const ContextoProc::Consulta& r, std::size_t f = 0) {
  return {r.Valor(f, 0),
          r.Valor(f, 1),
          r.Valor(f, 2),
          PrecioEntrada{r.Valor(f, 3), r.Valor(f, 4), r.Valor(f, 5), r.Valor(f, 6), r.Valor(f, 7), r.Valor(f, 9),
                        r.Valor(f, 10), r.Valor(f, 11)},
          Leido(r.Valor(f, 8)),
          r.Valor(f, 12)};
}

std::optional<SaldoEntrada> SaldoDe(ContextoProc& c, const std::string& idReporto) {
  c.FijeVariable("@_reporto", servidor::Valor::DeTexto(idReporto));
  auto r = c.Consulte(std::string("select i.IdSaldo, ") + kEntradaValorada +
                      " from ISINSALDOREPORTOENCUENTA i, REPORTOSCUENTA r where r.IdReporto = i.IdReporto "
                      "and r.IdReporto = convert(int, @_reporto) "
                      "and exists (select 1 from SALDOREPORTOCUENTA s where s.Id = i.IdSaldo)");
  if (!r.Filas()) return std::nullopt;
  return LeaSaldoEntrada(r);
}

// A balance's columns besides its key (Id, FechaSaldo).
const char* const kColumnasSaldo =
    "nem_dep, cuenta, SaldoDisponible, SaldoSobreGiro, nem_suc, Moneda, TipoCartera, SaldoValorado, SaldoBloqueado, "
    "SaldoPignorado, SaldoPosicionesAbiertas, SaldoRechazado, SaldoPendienteValorado, SaldoMargen, SaldoDevuelto, "
    "SaldoVencido, SaldoCumplimiento, PorcDesmejora, PorcMargen, MontoDesmejora, PorcCumplimiento";

// The balance @_saldo of the day, carried from its latest day when today has none yet: what it holds
// is carried, what was rejected and returned is the day's, so no total only grows.
bool AbraSaldoDelDia(ContextoProc& c) {
  if (ExisteFila(c, "custodia..SALDOREPORTOCUENTA where Id = convert(int, @_saldo) "
                    "and convert(char(8), FechaSaldo, 112) = convert(char(8), getdate(), 112)"))
    return true;
  const std::string columnas = kColumnasSaldo;
  std::string llevadas = columnas;
  for (const std::string columna : {"SaldoRechazado", "SaldoDevuelto"})
    llevadas.replace(llevadas.find(columna), columna.size(), "0");
  return c.Ejecute("insert into custodia..SALDOREPORTOCUENTA (Id, FechaSaldo, " + columnas + ") select Id, "
                   "convert(datetime, convert(char(8), getdate(), 112)), " + llevadas +
                   " from custodia..SALDOREPORTOCUENTA where Id = convert(int, @_saldo) and FechaSaldo = (select max(FechaSaldo) "
                   "from custodia..SALDOREPORTOCUENTA where Id = convert(int, @_saldo))");
}

// What a move of `facial` changes in the entry's balance, at the price of the day: for an
// approved move the portfolio file's valuation of what the entry then holds in repo less its
// valuation before, so that the balance and the file agree to the cent after any sequence of
// moves; for one that leaves what is in repo (signo 0) the valuation of `facial`. None when the
// entry's currencies have no rate today.
std::optional<Valoracion> Cambio(ContextoProc& c, const Movimiento& m, const SaldoEntrada& s,
                                 const NumeroExacto& facial) {
  const PrecioEntrada hoy = AlDia(c, s.precio);
  if (m.signo == 0) return ValoreEntrada(c, hoy, facial);
  const NumeroExacto despues = m.signo > 0 ? s.enReporto + facial : s.enReporto - facial;
  const auto antes = ValoreEntrada(c, hoy, s.enReporto), ahora = ValoreEntrada(c, hoy, despues);
  if (!antes || !ahora) return std::nullopt;
  return m.signo > 0 ? ahora->Menos(*antes) : antes->Menos(*ahora);
}

const char* const kSinTipoCambio = "No existe el tipo de cambio del día para valorar el reporto.";
const char* const kSinSaldo = "El reporto no tiene saldo de reporto en cuenta asociado.";

servidor::Valor Monto(const NumeroExacto& d) { return servidor::Valor::DeTexto(d.Texto(2)); }

// A total of the day (rejected, returned) of a balance's latest row: none yet when that row is of an
// earlier day, as carrying it to today starts it at zero (AbraSaldoDelDia).
std::string TotalDelDia(const std::string& columna) {
  return "case when convert(char(8), FechaSaldo, 112) = convert(char(8), getdate(), 112) then " + columna + " else 0 end";
}

// What the entry of s (none yet: all zero) and its balance's latest row keep of the amounts a move
// of it can still reach, whatever is decided of what waits in it.
struct Acumulados {
  NumeroExacto traspasado, rechazado, pendiente, aportes, devoluciones;  // the entry's, by face
  NumeroExacto valorado, saldoRechazado, saldoPendiente, saldoDevuelto;  // the balance's, valued
};

Acumulados LeaAcumulados(ContextoProc& c, const SaldoEntrada& s) {
  c.FijeVariable("@_reporto", servidor::Valor::DeTexto(s.idReporto.empty() ? "0" : s.idReporto));
  c.FijeVariable("@_saldo", servidor::Valor::DeTexto(s.idSaldo));
  const auto r = c.Consulte(
      "select r.MontoTraspasado, r.MontoRechazado, r.MontoPendiente, (select isnull(sum(d.MontoPendiente), 0) from "
      "DETREPORTOSCUENTA d where d.IdReporto = r.IdReporto and d.Estado = 'INCL'), (select isnull(sum(d.MontoPendiente), "
      "0) from DETREPORTOSCUENTA d where d.IdReporto = r.IdReporto and d.Estado = 'PENDDEV') from REPORTOSCUENTA r "
      "where r.IdReporto = convert(int, @_reporto)");
  const auto b = c.Consulte(std::string("select top 1 SaldoValorado, ") + TotalDelDia("SaldoRechazado") +
                            ", SaldoPendienteValorado, " + TotalDelDia("SaldoDevuelto") +
                            " from SALDOREPORTOCUENTA where Id = convert(int, @_saldo) order by FechaSaldo desc");
  auto de = [](const ContextoProc::Consulta& q, int col) { return q.Filas() ? Leido(q.Valor(0, col)) : NumeroExacto(); };
  return {de(r, 0), de(r, 1), de(r, 2), de(r, 3), de(r, 4), de(b, 0), de(b, 1), de(b, 2), de(b, 3)};
}

// What of the entry r was rejected on the day @_dia, by face: its contributions rejected that day
// (decided on FechaConfirmacion) and its returns (decided on FechaDevolucion).
const char* const kRechazadoDelDia =
    "(select isnull(sum(d.MontoRechazado), 0) from custodia..DETREPORTOSCUENTA d where d.IdReporto = r.IdReporto and "
    "d.Estado = 'RECH' and convert(char(8), isnull(d.FechaDevolucion, d.FechaConfirmacion), 112) = @_dia)";

// What waited in the entry r to be contributed at the end of the day @_dia (now, for today): its
// contributions (no return date) registered by then and not yet decided ('INCL', or confirmed
// later), each by the amount it was registered for; so a past day's figure stays its own.
const char* const kPendienteDelDia =
    "(select isnull(sum(d.MontoPendiente + d.MontoTraspasado + d.MontoRechazado), 0) from custodia..DETREPORTOSCUENTA d "
    "where d.IdReporto = r.IdReporto and d.FechaDevolucion is null and convert(char(8), d.FechaRegistro, 112) <= @_dia "
    "and (d.Estado = 'INCL' or convert(char(8), d.FechaConfirmacion, 112) > @_dia))";

// What waits in the entry r in the state `estado` (a SQL expression: 'INCL' contributions, 'PENDDEV' returns).
std::string EsperaDe(const std::string& estado) {
  return "(select isnull(sum(d.MontoPendiente), 0) from custodia..DETREPORTOSCUENTA d where d.IdReporto = r.IdReporto "
         "and d.Estado = " + estado + ")";
}

// What waits (@_espera: contributions 'INCL' or returns 'PENDDEV') in the entries of the balance
// @_saldo but @_excepto, each valued at its issue's price of the day.
NumeroExacto EsperaValorada(ContextoProc& c) {
  const auto r = c.Consulte(std::string("select i.IdSaldo, ") + kEntradaValorada + ", " + EsperaDe("@_espera") +
                            " from custodia..ISINSALDOREPORTOENCUENTA i, custodia..REPORTOSCUENTA r where r.IdReporto = "
                            "i.IdReporto and i.IdSaldo = convert(int, @_saldo) and r.IdReporto <> convert(int, @_excepto)");
  NumeroExacto total;
  for (std::size_t f = 0; f < r.Filas(); ++f) {
    const NumeroExacto espera = Leido(r.Valor(f, 13));
    if (espera.EsCero()) continue;
    const auto precio = LeaSaldoEntrada(r, f).precio;
    if (const auto v = ValoreEntrada(c, AlDia(c, precio), espera)) total = total + v->valorado;
  }
  return total;
}

// What waits in the other entries of s's balance (contributions or returns), each valued at its
// issue's price of the day: their decisions reach the same balance columns as s's.
NumeroExacto EsperaDeOtras(ContextoProc& c, const SaldoEntrada& s, bool devolucion) {
  c.FijeVariable("@_saldo", servidor::Valor::DeTexto(s.idSaldo));
  c.FijeVariable("@_excepto", servidor::Valor::DeTexto(s.idReporto.empty() ? "0" : s.idReporto));
  c.FijeVariable("@_espera", servidor::Valor::DeTexto(devolucion ? "PENDDEV" : "INCL"));
  return EsperaValorada(c);
}

// Why a move of `monto` is refused because some amount it can reach would not fit its
// numeric(18,2) column: a contribution may yet be approved or rejected with everything that waits
// in its entry, and then returned, a return approved with the returns waiting; every decision still
// open in the balance may be a rejection, of a contribution or of a return; each valued at the
// day's price. Empty when all fit, so every later decision can be taken.
std::string NoCabeMovimiento(ContextoProc& c, const SaldoEntrada& s, const NumeroExacto& monto, bool devolucion) {
  const Acumulados a = LeaAcumulados(c, s);
  const NumeroExacto espera = monto + (devolucion ? a.devoluciones : a.aportes);
  const PrecioEntrada hoy = AlDia(c, s.precio);
  const auto valor = ValoreEntrada(c, hoy, espera), valorMonto = ValoreEntrada(c, hoy, monto),
             rechazable = ValoreEntrada(c, hoy, monto + a.aportes + a.devoluciones);
  // the balance's columns take the decisions of its other entries too
  const NumeroExacto otras = EsperaDeOtras(c, s, devolucion);
  const NumeroExacto otrasRechazables = EsperaDeOtras(c, s, false) + EsperaDeOtras(c, s, true);
  std::vector<std::pair<const char*, NumeroExacto>> alcances = {{"lo pendiente del reporto", a.pendiente + monto}};
  const auto rechazado = [&] {
    if (rechazable)
      alcances.push_back({"el saldo rechazado de la cuenta de reporto",
                          a.saldoRechazado + rechazable->valorado + otrasRechazables});
  };
  // every decision still open in the entry may be a rejection, of a contribution or of a return
  const std::pair<const char*, NumeroExacto> rechazadoDelReporto = {"lo rechazado del reporto",
                                                                    a.rechazado + monto + a.aportes + a.devoluciones};
  if (devolucion) {
    alcances.push_back(rechazadoDelReporto);
    if (valor) alcances.push_back({"el saldo devuelto de la cuenta de reporto", a.saldoDevuelto + valor->valorado + otras});
    rechazado();
  } else {
    alcances.push_back({"lo traspasado al reporto", a.traspasado + espera});
    alcances.push_back(rechazadoDelReporto);
    if (valor) alcances.push_back({"el saldo valorado de la cuenta de reporto", a.valorado + valor->valorado + otras});
    rechazado();
    if (valorMonto)
      alcances.push_back({"el saldo pendiente de la cuenta de reporto", a.saldoPendiente + valorMonto->valorado});
    // what is in repo and what waits may all be returned later, beside what was returned already
    if (const auto devolvible = ValoreEntrada(c, hoy, s.enReporto + espera))
      alcances.push_back({"el saldo devuelto de la cuenta de reporto", a.saldoDevuelto + devolvible->valorado});
  }
  for (const auto& [que, llegaria] : alcances)
    if (std::string no = NoCabe(monto, llegaria, que); !no.empty()) return no;
  return {};
}

// Whether the figure `que` of a balance fits its numeric(18,2) column at `llegaria`; else the
// refusal said, so that nothing overflows unexplained and nothing is written.
bool CabeEnSaldo(ContextoProc& c, const std::string& que, const NumeroExacto& llegaria) {
  if (CabeValorado(llegaria)) return true;
  c.Mensaje(50000, 16, "La valoración llevaría " + que + " de la cuenta de reporto a " + llegaria.Texto(2) +
                           ", más que el mayor monto que se guarda (9999999999999999.99): no se grabó nada.");
  return false;
}

// The balance @_saldo of the day @_dia, its valued amount, margin and compliance moved by `delta`
// (signed), and what is available by the rule: x = valued - margin - compliance - blocked -
// pledged - open positions, negative when the account lacks cover; the overdraft -x then, else 0.
bool AjusteSaldoDelDia(ContextoProc& c, const Valoracion& delta) {
  auto r = c.Consulte("select SaldoValorado, SaldoMargen, SaldoCumplimiento, SaldoBloqueado + SaldoPignorado + "
                      "SaldoPosicionesAbiertas from custodia..SALDOREPORTOCUENTA where Id = convert(int, @_saldo) "
                      "and convert(char(8), FechaSaldo, 112) = @_dia");
  if (!r.ok || !r.Filas()) return false;
  const NumeroExacto valorado = Leido(r.Valor(0, 0)) + delta.valorado, margen = Leido(r.Valor(0, 1)) + delta.margen,
                      cumplimiento = Leido(r.Valor(0, 2)) + delta.cumplimiento;
  const NumeroExacto x = valorado - margen - cumplimiento - Leido(r.Valor(0, 3));
  for (const auto& [que, cifra] : {std::pair<const char*, NumeroExacto>{"el saldo valorado", valorado},
                                   {"el margen", margen}, {"el cumplimiento", cumplimiento}, {"el saldo disponible", x}})
    if (!CabeEnSaldo(c, que, cifra)) return false;
  c.FijeVariable("@_valorado", Monto(valorado));
  c.FijeVariable("@_margen", Monto(margen));
  c.FijeVariable("@_cumplimiento", Monto(cumplimiento));
  c.FijeVariable("@_disponible", Monto(x));
  c.FijeVariable("@_sobregiro", Monto(x.Negativo() ? NumeroExacto() - x : NumeroExacto()));
  return c.Ejecute("update custodia..SALDOREPORTOCUENTA set SaldoValorado = convert(numeric(18,2), @_valorado), "
                   "SaldoMargen = convert(numeric(18,2), @_margen), "
                   "SaldoCumplimiento = convert(numeric(18,2), @_cumplimiento), "
                   "SaldoDisponible = convert(numeric(18,2), @_disponible), "
                   "SaldoSobreGiro = convert(numeric(18,2), @_sobregiro) where Id = convert(int, @_saldo) "
                   "and convert(char(8), FechaSaldo, 112) = @_dia");
}

// The movements of a change `v` of the entry in the balance @_saldo of the day @_dia (at its end
// when that day is past): the valued amount, its margin
// and compliance, each a credit or a debit as it adds to what is available or takes from it, at
// the price the change was valued at; so that the balance's movements' credits less debits are x.
bool AnoteMovimientos(ContextoProc& c, const Movimiento& m, const SaldoEntrada& s, const Valoracion& v,
                      const std::string& usuario) {
  const NumeroExacto porcMargen = Leido(s.precio.porcMargen), porcCumplimiento = Leido(s.precio.porcCumplimiento);
  const NumeroExacto signo = NumeroExacto::DeEntero(m.signo);
  const struct {
    const char *tipo, *descripcion;
    NumeroExacto abono, porcentaje;  // the amount credited, a debit when negative
  } movimientos[] = {{m.tipo, m.descripcion, v.valorado * signo, porcMargen + porcCumplimiento},
                     {"MG", m.margen, NumeroExacto() - v.margen * signo, porcMargen},
                     {"CU", m.cumplimiento, NumeroExacto() - v.cumplimiento * signo, porcCumplimiento}};
  c.FijeVariable("@_isin", servidor::Valor::DeTexto(s.isin));
  c.FijeVariable("@_cuenta", servidor::Valor::DeTexto(s.cuenta));
  c.FijeVariable("@_precio", servidor::Valor::DeTexto(s.precio.precio));
  c.FijeVariable("@_usuario", servidor::Valor::DeTexto(usuario));
  for (const auto& mov : movimientos) {
    const bool debito = mov.abono.Negativo();
    c.FijeVariable("@_tipo", servidor::Valor::DeTexto(mov.tipo));
    c.FijeVariable("@_descripcion", servidor::Valor::DeTexto(mov.descripcion));
    c.FijeVariable("@_debito", debito ? Monto(NumeroExacto() - mov.abono) : Monto(NumeroExacto()));
    c.FijeVariable("@_credito", debito ? Monto(NumeroExacto()) : Monto(mov.abono));
    c.FijeVariable("@_porcentaje", servidor::Valor::DeTexto(mov.porcentaje.Texto(4)));
    if (!c.Ejecute("insert into custodia..MOVSALDOREPORTOCUENTA (IdMovimiento, IdSaldo, FechaMov, IsinCartera, cuenta, TipoSaldo, "
                   "Debito, Credito, Descripcion, Precio, PorcGarantia, NumeroContrato, Usuario) "
                   "select isnull(max(IdMovimiento), 0) + 1, convert(int, @_saldo), case when @_dia = "
                   "convert(char(8), getdate(), 112) then getdate() else dateadd(second, 86399, "
                   "convert(datetime, @_dia)) end, @_isin, @_cuenta, "
                   "@_tipo, convert(numeric(18,2), @_debito), convert(numeric(18,2), @_credito), @_descripcion, "
                   "convert(numeric(18,8), @_precio), convert(numeric(9,4), @_porcentaje), null, @_usuario "
                   "from custodia..MOVSALDOREPORTOCUENTA"))
      return false;
  }
  return true;
}

// What the balance @_saldo of the day @_dia holds valued beyond the sum `alDia` of its entries'
// valuations at that day's prices and today's rates: a rate changes with no price of its own, so
// the difference goes to the balance with movements of its own ('RV' "REVALORACION TIPO DE
// CAMBIO", 'MG' and 'CU'), named by the balance's portfolio, and the balance is its entries' sum.
bool RevaloreTipoDeCambio(ContextoProc& c, const Valoracion& alDia, const std::string& usuario) {
  const auto b = c.Consulte("select SaldoValorado, SaldoMargen, SaldoCumplimiento, isnull(TipoCartera, ''), cuenta, "
                            "PorcMargen, PorcCumplimiento, Id from custodia..SALDOREPORTOCUENTA where Id = convert(int, "
                            "@_saldo) and convert(char(8), FechaSaldo, 112) = @_dia");
  if (!b.ok || !b.Filas()) return b.ok;
  const Valoracion guardado{Leido(b.Valor(0, 0)), Leido(b.Valor(0, 1)), Leido(b.Valor(0, 2))};
  const Valoracion delta = alDia.Menos(guardado);
  if (delta.EsCero()) return true;
  const SaldoEntrada saldo{b.Valor(0, 7), b.Valor(0, 3), b.Valor(0, 4),
                           PrecioEntrada{"0", "", "", b.Valor(0, 5), b.Valor(0, 6)}, NumeroExacto()};
  return AjusteSaldoDelDia(c, delta) && AnoteMovimientos(c, kMovTipoDeCambio, saldo, delta, usuario);
}

// Every entry of the balance @_saldo whose issue's price of the day @_dia differs from the one it
// last valued at: what it holds in repo valued again at that day's price, a change of the balance
// with movements of its own; the entry keeps the price. Then the balance is brought to the rates of
// today (RevaloreTipoDeCambio), unless an entry's currencies have none.
bool RevaloriceSaldo(ContextoProc& c, const std::string& usuario, const std::string& dia) {
  const auto r = c.Consulte(std::string("select i.IdSaldo, ") + kEntradaValorada +
                            " from custodia..ISINSALDOREPORTOENCUENTA i, custodia..REPORTOSCUENTA r where r.IdReporto = i.IdReporto "
                            "and i.IdSaldo = convert(int, @_saldo) order by r.IdReporto");
  Valoracion alDia;
  bool conTipoDeCambio = r.ok;
  for (std::size_t f = 0; f < r.Filas(); ++f) {
    SaldoEntrada e = LeaSaldoEntrada(r, f);
    const PrecioEntrada hoy = AlDia(c, e.precio, dia);
    const auto antes = ValoreEntrada(c, e.precio, e.enReporto), ahora = ValoreEntrada(c, hoy, e.enReporto);
    if (!antes || !ahora) {  // valued again once its currencies have a rate
      conTipoDeCambio = false;
      continue;
    }
    alDia = alDia.Mas(*ahora);
    if ((Leido(hoy.precio) - Leido(e.precio.precio)).EsCero()) continue;
    e.precio = hoy;
    c.FijeVariable("@_reporto", servidor::Valor::DeTexto(e.idReporto));
    c.FijeVariable("@_precio", servidor::Valor::DeTexto(hoy.precio));
    if (!c.Ejecute("update custodia..REPORTOSCUENTA set PrecioSucio = convert(numeric(18,8), @_precio) "
                   "where IdReporto = convert(int, @_reporto)"))
      return false;
    const Valoracion delta = ahora->Menos(*antes);
    if (delta.EsCero()) continue;  // nothing in repo
    if (!AjusteSaldoDelDia(c, delta) || !AnoteMovimientos(c, kMovRevaloracion, e, delta, usuario)) return false;
  }
  return !conTipoDeCambio || RevaloreTipoDeCambio(c, alDia, usuario);
}

// The balance @_saldo's figures of the day @_dia that value what its entries' decisions left open or
// undid: the contributions waiting in them at the day's end (kPendienteDelDia) and what they
// rejected that day (contributions and returns), each entry's at its issue's price of that day and
// today's rate (none without a rate); valued again whenever the balance is, so they follow every input.
bool ValorePendientes(ContextoProc& c) {
  const std::string dia = Primero(c, "select @_dia");
  const auto r = c.Consulte(std::string("select i.IdSaldo, ") + kEntradaValorada + ", " + kPendienteDelDia + ", " +
                            kRechazadoDelDia + " from custodia..ISINSALDOREPORTOENCUENTA i, custodia..REPORTOSCUENTA r "
                            "where r.IdReporto = i.IdReporto and i.IdSaldo = convert(int, @_saldo)");
  if (!r.ok) return false;
  NumeroExacto figuras[2];  // pending, rejected
  for (std::size_t f = 0; f < r.Filas(); ++f) {
    const PrecioEntrada precio = AlDia(c, LeaSaldoEntrada(r, f).precio, dia);
    for (int k = 0; k < 2; ++k) {
      const NumeroExacto facial = Leido(r.Valor(f, 13 + k));
      if (facial.EsCero()) continue;
      if (const auto v = ValoreEntrada(c, precio, facial)) figuras[k] = figuras[k] + v->valorado;
    }
  }
  if (!CabeEnSaldo(c, "el saldo pendiente", figuras[0]) || !CabeEnSaldo(c, "el saldo rechazado", figuras[1]))
    return false;
  c.FijeVariable("@_pendiente", Monto(figuras[0]));
  c.FijeVariable("@_rechazado", Monto(figuras[1]));
  return c.Ejecute("update custodia..SALDOREPORTOCUENTA set SaldoPendienteValorado = convert(numeric(18,2), "
                   "@_pendiente), SaldoRechazado = convert(numeric(18,2), @_rechazado) where Id = convert(int, @_saldo) "
                   "and convert(char(8), FechaSaldo, 112) = @_dia");
}

// The valuation `monto` added to the column `columna` of the balance @_saldo of the day @_dia.
bool AcumuleSaldoDelDia(ContextoProc& c, const char* columna, const NumeroExacto& monto) {
  const NumeroExacto llegaria =
      Leido(Primero(c, std::string("select ") + columna + " from custodia..SALDOREPORTOCUENTA where Id = convert(int, "
                                                        "@_saldo) and convert(char(8), FechaSaldo, 112) = @_dia")) + monto;
  if (!CabeEnSaldo(c, std::string(columna) == "SaldoDevuelto" ? "el saldo devuelto" : "el saldo rechazado", llegaria))
    return false;
  c.FijeVariable("@_acumulado", Monto(monto));
  return c.Ejecute(std::string("update custodia..SALDOREPORTOCUENTA set ") + columna + " = " + columna +
                   " + convert(numeric(18,2), @_acumulado) where Id = convert(int, @_saldo) "
                   "and convert(char(8), FechaSaldo, 112) = @_dia");
}

// The balance @_saldo on the day `dia` (YYYYMMDD) at that day's prices: its entries valued again
// and what waits in it valued at them.
bool SaldoAlPrecioDe(ContextoProc& c, const std::string& usuario, const std::string& dia) {
  c.FijeVariable("@_dia", servidor::Valor::DeTexto(dia));
  return RevaloriceSaldo(c, usuario, dia) && ValorePendientes(c);
}

// The balance `id` brought to the day: its latest day (today, or its last day while it is not
// carried to today) valued again at that day's prices, so that each balance of a day equals its
// lines of that day's portfolio file; then carried to today and valued at today's prices. A day a
// balance was carried from is closed: nothing writes it again.
bool SaldoAlDia(ContextoProc& c, const std::string& usuario, const std::string& id) {
  c.FijeVariable("@_saldo", servidor::Valor::DeTexto(id));
  const auto ultimo = c.Consulte("select convert(char(8), max(FechaSaldo), 112) from custodia..SALDOREPORTOCUENTA "
                                 "where Id = convert(int, @_saldo)");
  if (!ultimo.ok) return false;
  if (ultimo.Filas() && !ultimo.Valor(0, 0).empty() && !SaldoAlPrecioDe(c, usuario, ultimo.Valor(0, 0))) return false;
  return AbraSaldoDelDia(c) && SaldoAlPrecioDe(c, usuario, servidor::FormateeFecha(servidor::Ahora(), 112));
}

// Why today's prices and rates would leave some balance unable to take a decision still open: brought
// to them, a balance's valued amount must take every contribution waiting in its entries approved,
// its rejected amount every one rejected, its returned amount every return waiting approved, as a
// move's fit rule asks of the move (NoCabeMovimiento). Empty when all fit; an entry whose currencies
// have no rate values nothing, as its moves are refused.
std::string NoCabeAlDia(ContextoProc& c) {
  c.FijeVariable("@_dia", servidor::Valor::DeTexto(servidor::FormateeFecha(servidor::Ahora(), 112)));
  const auto saldos = c.Consulte("select s.Id, " + TotalDelDia("s.SaldoDevuelto") +
                                 " from custodia..SALDOREPORTOCUENTA s where s.FechaSaldo = (select max(t.FechaSaldo) from custodia..SALDOREPORTOCUENTA t "
                                 "where t.Id = s.Id) order by s.Id");
  for (std::size_t k = 0; k < saldos.Filas(); ++k) {
    c.FijeVariable("@_saldo", servidor::Valor::DeTexto(saldos.Valor(k, 0)));
    const auto r = c.Consulte(std::string("select i.IdSaldo, ") + kEntradaValorada + ", " + EsperaDe("'INCL'") + ", " +
                              EsperaDe("'PENDDEV'") + ", " + kRechazadoDelDia +
                              " from custodia..ISINSALDOREPORTOENCUENTA i, custodia..REPORTOSCUENTA r where r.IdReporto "
                              "= i.IdReporto and i.IdSaldo = convert(int, @_saldo)");
    NumeroExacto valorado, aportes, devoluciones, rechazado;
    for (std::size_t f = 0; f < r.Filas(); ++f) {
      const SaldoEntrada e = LeaSaldoEntrada(r, f);
      const PrecioEntrada hoy = AlDia(c, e.precio);
      const auto enReporto = ValoreEntrada(c, hoy, e.enReporto), aporte = ValoreEntrada(c, hoy, Leido(r.Valor(f, 13))),
                 devolucion = ValoreEntrada(c, hoy, Leido(r.Valor(f, 14))),
                 rechazo = ValoreEntrada(c, hoy, Leido(r.Valor(f, 15)));
      if (!enReporto || !aporte || !devolucion || !rechazo) continue;
      valorado = valorado + enReporto->valorado;
      aportes = aportes + aporte->valorado;
      devoluciones = devoluciones + devolucion->valorado;
      rechazado = rechazado + rechazo->valorado;
    }
    const std::pair<const char*, NumeroExacto> alcances[] = {
        {"el saldo valorado", valorado + aportes},
        {"el saldo rechazado", rechazado + aportes + devoluciones},
        {"el saldo devuelto", Leido(saldos.Valor(k, 1)) + devoluciones}};
    for (const auto& [que, llegaria] : alcances)
      if (!CabeValorado(llegaria))
        return std::string("Los precios y tipos de cambio del día llevarían ") + que + " de la cuenta de reporto (saldo " +
               saldos.Valor(k, 0) + ") a " + llegaria.Texto(2) +
               ", más que el mayor monto que se guarda (9999999999999999.99): no se grabó nada.";
  }
  return {};
}

// A price or a rate is above zero, whoever writes it: at zero or below it values nothing, and a
// balance valued with it would lose what it holds. The first stored one that is not, named.
std::string SinValor(ContextoProc& c) {
  std::string cual = PrimerValor(c, "select top 1 'El precio de ' + rtrim(nemo_emi) + ' ' + rtrim(nemo_ins) + ' ' + "
                                    "rtrim(serie) + ' del ' + convert(char(8), fec_vec, 112) from estandar..VEPREMER "
                                    "where precio <= 0 order by nemo_emi, nemo_ins, serie, fec_vec");
  if (cual.empty())
    cual = PrimerValor(c, "select top 1 'El tipo de cambio de la moneda ' + rtrim(cod_mon) + ' a la moneda ' + "
                          "rtrim(cod_liq) from bursatil..FACTMULT where factor <= 0 order by cod_mon, cod_liq");
  return cual.empty() ? cual : cual + " debe ser mayor que cero: no se grabó nada.";
}

// A request that wrote a price or a rate, whatever its path, brings every balance to the day
// (SaldoAlDia) once when it ends, under the system's user: the first price of a new day carries
// each balance to it once, and whoever reads the books then finds them current without writing
// anything. Refused whole, nothing written, when a price or rate is not above zero (SinValor) or
// the day's prices and rates would leave a decision some balance could not take (NoCabeAlDia); a
// failed valuation fails the request with its own message.
const char* const kUsuarioSistema = "SISTEMA";

std::optional<std::vector<std::string>> PrecioEscrito(ContextoProc& c, const std::vector<std::vector<std::string>>&) {
  if (std::string sinValor = SinValor(c); !sinValor.empty()) return std::vector<std::string>{std::move(sinValor)};
  if (std::string noCabe = NoCabeAlDia(c); !noCabe.empty()) return std::vector<std::string>{std::move(noCabe)};
  const auto saldos = c.Consulte("select distinct Id from custodia..SALDOREPORTOCUENTA order by Id");
  for (std::size_t f = 0; saldos.ok && f < saldos.Filas(); ++f)
    if (!SaldoAlDia(c, kUsuarioSistema, saldos.Valor(f, 0))) break;
  return std::nullopt;
}

// A move (its change `v` from Cambio) reaches the entry's balance of the day, which SaldoAlDia
// opened and valued at the day's prices before the move was written: what is available moves with
// its movements, the column of its kind adds up its valuation, and the waiting contributions are
// valued again.
bool MuevaSaldoDelDia(ContextoProc& c, const Movimiento& m, const SaldoEntrada& s, const Valoracion& v,
                      const std::string& usuario) {
  c.FijeVariable("@_saldo", servidor::Valor::DeTexto(s.idSaldo));
  c.FijeVariable("@_dia", servidor::Valor::DeTexto(servidor::FormateeFecha(servidor::Ahora(), 112)));
  if (m.signo != 0) {
    SaldoEntrada hoy = s;
    hoy.precio = AlDia(c, s.precio);
    const Valoracion delta = m.signo > 0 ? v : Valoracion{}.Menos(v);
    if (!AjusteSaldoDelDia(c, delta) || !AnoteMovimientos(c, m, hoy, v, usuario)) return false;
  }
  if (m.acumulado && !AcumuleSaldoDelDia(c, m.acumulado, v.valorado)) return false;
  return ValorePendientes(c);
}

// The next maturity after today of the issue @isin: its next coupon, counted back from its
// maturity by its periodicity (the standardised issue's), else the maturity itself (the local
// registry's when the issue is not standardised); null when neither gives one.
servidor::Valor ProximoVencimiento(ContextoProc& c) {
  auto emision = c.Consulte("select convert(char(23), fec_ven, 121), isnull(perio, 0) from estandar..MEMISION "
                            "where num_isi = @isin and fec_ven is not null");
  if (!emision.Filas())
    emision = c.Consulte("select convert(char(23), fec_ven, 121), 0 from marbo..CEMISION where num_isi = @isin "
                         "and fec_ven is not null");
  fechas::Fecha vencimiento;
  if (!emision.Filas() || !servidor::LeaFechaCanonica(emision.Valor(0, 0), vencimiento)) return servidor::Valor::Nulo();
  const auto proxima = fechas::ProximaFecha(servidor::Ahora(), vencimiento, 0, std::stoi(emision.Valor(0, 1)));
  return servidor::Valor::DeTexto(servidor::FormateeFecha(proxima.value_or(vencimiento), 112));
}

// A new entry of the key (@nem_dep, @cuenta, @isin, the repo account), at @_precio and with the
// amounts @_aprobado and @_pendiente; the approving entity is its depositary.
bool AbraEntrada(ContextoProc& c) {
  return c.Ejecute(
      "insert into REPORTOSCUENTA (IdReporto, FechaRegistro, nem_dep, nem_suc, cuenta, PuestoRepresentante, "
      "dep_destino, suc_destino, cuenta_destino, nem_emi, nem_ins, serie, isin, cenac, MonedaIsin, "
      "MonedaValoracion, MontoTraspasado, MontoPendiente, PrecioSucio, PorcMargen, PorcCumplimiento, "
      "TipoCartera, FechaVencimiento) "
      "select convert(int, @_id), getdate(), @nem_dep, @_suc, @cuenta, @empresa, e.DescriptorEnum, "
      "e.DescriptorEnum, left(@cuentaReporto, 15), i.nem_emi, i.nem_ins, i.serie, i.isin, i.cenac, i.cod_mon, "
      "@_moneda, convert(numeric(18,2), @_aprobado), convert(numeric(18,2), @_pendiente), "
      "convert(numeric(18,8), @_precio), isnull(k.PorcMargen, 0), isnull(k.PorcCumplimiento, 0), "
      "i.TipoCartera, convert(datetime, @_vence) from ISINESREPORTOCUENTA i "
      "join INTER_DESCRIPTORES e on e.Category = 34 and e.DescriptorId = '1' left join CARTERASREPORTOCUENTA k "
      "on k.TipoCartera = i.TipoCartera where i.isin = @isin");
}

// The new entry counts in the repo account's balance of its portfolio type.
bool VinculeEntrada(ContextoProc& c) {
  return c.Ejecute("insert into ISINSALDOREPORTOENCUENTA (IdSaldo, IdReporto) select max(Id), convert(int, @_id) "
                   "from SALDOREPORTOCUENTA where nem_dep = @nem_dep and cuenta = left(@cuentaReporto, 15) "
                   "and TipoCartera = @_cartera");
}

// The currency an entry of the balance `idSaldo` is valued in, set as @_moneda: the balance's,
// whatever the caller names; false, the refusal said, when the balance's is no known currency.
bool MonedaDelSaldo(ContextoProc& c, const std::string& idSaldo) {
  c.FijeVariable("@_saldo", servidor::Valor::DeTexto(idSaldo));
  const std::string moneda = SinBlancos(Primero(c, "select top 1 Moneda from SALDOREPORTOCUENTA "
                                                   "where Id = convert(int, @_saldo) order by FechaSaldo desc"));
  if (CodigoMoneda(c, moneda).empty()) {
    Rechace(c, "La moneda del saldo de la cuenta de reporto no existe.");
    return false;
  }
  c.FijeVariable("@_moneda", servidor::Valor::DeTexto(moneda));
  return true;
}

// A contribution: the account active and the depositant's, the ISIN admitted for 'TRA' and of a
// portfolio type the repo account keeps the depositant's balances of, an amount above 0 and, for a
// local issue, within the custody balance; valued in the balance's currency, whatever the caller
// names. A local issue is approved at once; one annotated elsewhere waits ('INCL'). A depositant's
// account and ISIN have one entry per repo account: a contribution adds to the entry of its key
// (valued at the entry's price) or opens it.
void Traslade(ContextoProc& c) {
  const auto monto = MontoArgumento(c, "@montoTraspaso");
  if (!monto || !(NumeroExacto() < *monto)) return Rechace(c, "El monto a trasladar debe ser mayor a 0.");
  if (const std::string sobran = SobranDecimales(*monto); !sobran.empty()) return Rechace(c, sobran);
  auto cuenta = c.Consulte("select nem_suc from marbo..CECUENTA where cuenta = @cuenta and nem_dep = @nem_dep "
                           "and estado = 'A'");
  if (!cuenta.Filas()) return Rechace(c, "La cuenta no existe, no está activa o no es del depositante.");
  auto isin = c.Consulte("select nem_emi, nem_ins, serie, cenac, cod_mon, TipoCartera from ISINESREPORTOCUENTA "
                         "where isin = @isin and estado = 'A' and admite_tra = 1");
  if (!isin.Filas()) return Rechace(c, "El Isin no está admitido para reportos en cuenta.");
  // An entry the repo account keeps no balance for would count in none.
  c.FijeVariable("@_cartera", servidor::Valor::DeTexto(isin.Valor(0, 5)));
  const std::string idSaldo = Primero(c, "select max(Id) from SALDOREPORTOCUENTA where nem_dep = @nem_dep "
                                         "and cuenta = left(@cuentaReporto, 15) and TipoCartera = @_cartera");
  if (idSaldo.empty()) return Rechace(c, "La cuenta de reporto no lleva saldos del tipo de cartera del Isin.");
  if (!MonedaDelSaldo(c, idSaldo)) return;
  const bool local = isin.Valor(0, 3) == Primero(c, "select DescriptorEnum from INTER_DESCRIPTORES where Category = "
                                                    "10 and DescriptorId = '1'");
  if (local) {
    const auto saldo = SaldoCustodia(c);
    if (!saldo || saldo->second < *monto) return Rechace(c, "El monto a trasladar excede el saldo en custodia.");
  }
  const std::string existente = Primero(c, "select min(IdReporto) from REPORTOSCUENTA where nem_dep = @nem_dep "
                                           "and cuenta = @cuenta and isin = @isin "
                                           "and cuenta_destino = left(@cuentaReporto, 15) and EsEfectivo = 0");
  const std::string id = existente.empty() ? Siguiente(c, "IdReporto", "REPORTOSCUENTA") : existente;
  std::optional<SaldoEntrada> saldo;
  if (!existente.empty()) {
    saldo = SaldoDe(c, existente);
    if (!saldo) return Rechace(c, kSinSaldo);
  } else {
    // The latest price up to today; 0 when it has none.
    const std::string precio = PrecioVigente(c, isin.Valor(0, 0), isin.Valor(0, 1), isin.Valor(0, 2)).value_or("0");
    c.FijeVariable("@_precio", servidor::Valor::DeTexto(precio));
    auto cartera = c.Consulte("select isnull(PorcMargen, 0), isnull(PorcCumplimiento, 0) from CARTERASREPORTOCUENTA "
                              "where TipoCartera = @_cartera");
    saldo = SaldoEntrada{idSaldo, TextoArgumento(c, "@isin"), TextoArgumento(c, "@cuentaReporto").substr(0, 15),
                         PrecioEntrada{precio, isin.Valor(0, 4), TextoArgumento(c, "@_moneda"),
                                       cartera.Filas() ? cartera.Valor(0, 0) : "0",
                                       cartera.Filas() ? cartera.Valor(0, 1) : "0"},
                         NumeroExacto()};
  }
  if (const std::string noCabe = NoCabeMovimiento(c, *saldo, *monto, false); !noCabe.empty())
    return Rechace(c, noCabe);
  // A local issue is approved as it is registered, one from abroad waits: what either changes in
  // the balance is known before anything is written.
  const Movimiento& movimiento = local ? kMovAporte : kMovEspera;
  const auto cambio = Cambio(c, movimiento, *saldo, *monto);
  if (!cambio) return Rechace(c, kSinTipoCambio);
  if (!SaldoAlDia(c, TextoArgumento(c, "@usuario"), saldo->idSaldo)) return;
  c.FijeVariable("@_id", servidor::Valor::DeTexto(id));
  c.FijeVariable("@_det", servidor::Valor::DeTexto(Siguiente(c, "IdDetalle", "DETREPORTOSCUENTA")));
  c.FijeVariable("@_suc", servidor::Valor::DeTexto(cuenta.Valor(0, 0)));
  c.FijeVariable("@_aprobado", servidor::Valor::DeTexto(local ? monto->Texto(2) : "0"));
  c.FijeVariable("@_pendiente", servidor::Valor::DeTexto(local ? "0" : monto->Texto(2)));
  c.FijeVariable("@_estado", servidor::Valor::DeTexto(local ? "APROB" : "INCL"));
  c.FijeVariable("@_vence", ProximoVencimiento(c));
  bool ok = existente.empty() ? AbraEntrada(c) && VinculeEntrada(c)
                              : c.Ejecute("update REPORTOSCUENTA set MontoTraspasado = MontoTraspasado + "
                                          "convert(numeric(18,2), @_aprobado), MontoPendiente = MontoPendiente + "
                                          "convert(numeric(18,2), @_pendiente) where IdReporto = convert(int, @_id)");
  ok = ok && c.Ejecute("insert into DETREPORTOSCUENTA (IdDetalle, IdReporto, FechaRegistro, Depositaria, CuentaDepositaria, "
                       "MontoTraspasado, MontoPendiente, Estado, UsuarioIncluye, UsuarioConfirma, FechaConfirmacion) "
                       "select convert(int, @_det), r.IdReporto, getdate(), r.dep_destino, r.cuenta_destino, "
                       "convert(numeric(18,2), @_aprobado), convert(numeric(18,2), @_pendiente), @_estado, @usuario, "
                       "case when @_estado = 'APROB' then @usuario end, case when @_estado = 'APROB' then getdate() end "
                       "from REPORTOSCUENTA r where r.IdReporto = convert(int, @_id)");
  if (!ok) return;
  if (!MuevaSaldoDelDia(c, movimiento, *saldo, *cambio, TextoArgumento(c, "@usuario"))) return;
  c.Devuelva({"error", "IdReporto"}, {{"0", id}});
}

// No return is requested nor approved while the entry's balance lacks cover.
const char* const kSaldoNegativo = "La cuenta de reporto tiene saldo negativo, no se permite realizar devoluciones.";

// Whether the latest balance of the entry @IdReporto lacks cover (x < 0).
bool SaldoNegativo(ContextoProc& c) {
  return Primero(c, "select top 1 case when s.SaldoDisponible < 0 then 1 else 0 end from SALDOREPORTOCUENTA s, "
                    "ISINSALDOREPORTOENCUENTA i where i.IdReporto = @IdReporto and s.Id = i.IdSaldo "
                    "order by s.FechaSaldo desc") == "1";
}

// Why a return of `facial` from the entry of balance s, brought to the day (SaldoAlDia), is
// refused for cover, at the day's price: the balance lacks cover already, or what the return
// frees (its valuation less margin and compliance) is more than is available; empty when covered.
// A market move, not a return, is what leaves a balance short.
std::string SinCobertura(ContextoProc& c, const SaldoEntrada& s, const NumeroExacto& facial) {
  if (SaldoNegativo(c)) return kSaldoNegativo;
  const auto cambio = Cambio(c, kMovDevolucion, s, facial);
  if (!cambio) return kSinTipoCambio;
  c.FijeVariable("@_saldo", servidor::Valor::DeTexto(s.idSaldo));
  const NumeroExacto disponible =
      Leido(Primero(c, "select SaldoDisponible from SALDOREPORTOCUENTA where Id = convert(int, @_saldo) "
                       "and convert(char(8), FechaSaldo, 112) = convert(char(8), getdate(), 112)"));
  if (!(disponible - cambio->Disponible()).Negativo()) return {};
  return "El saldo disponible de la cuenta de reporto (" + disponible.Texto(2) + ") no cubre lo que libera la "
         "devolución (" + cambio->Disponible().Texto(2) + "), no se permite realizar devolución por ese monto.";
}

// A return: the entry the depositant's and the account's, the amount within what can still be
// returned (kDevolvible, what the entry panel offers) and covered by the entry's balance at the
// day's price (SinCobertura); a 'PENDDEV' detail waits for approval. The request reserves nothing
// of the balance: only its approval moves it.
void Devuelva(ContextoProc& c) {
  const auto monto = MontoArgumento(c, "@montoDevolucion");
  if (!monto || !(NumeroExacto() < *monto)) return Rechace(c, "El monto a devolver debe ser mayor a 0.");
  if (const std::string sobran = SobranDecimales(*monto); !sobran.empty()) return Rechace(c, sobran);
  auto reporto = c.Consulte(std::string("select ") + kDevolvible +
                            " from REPORTOSCUENTA r where r.IdReporto = @IdReporto and r.nem_dep = @nem_dep "
                            "and r.cuenta = @cuenta");
  if (!reporto.Filas()) return Rechace(c, "El reporto no existe para el depositante y la cuenta.");
  const auto resto = NumeroExacto::Lea(reporto.Valor(0, 0));
  if (!resto || *resto < *monto) return Rechace(c, "El monto a devolver excede lo traspasado al reporto.");
  const auto saldo = SaldoDe(c, c.Arg("@IdReporto").Texto());
  if (!saldo) return Rechace(c, kSinSaldo);
  if (const std::string noCabe = NoCabeMovimiento(c, *saldo, *monto, true); !noCabe.empty()) return Rechace(c, noCabe);
  if (!SaldoAlDia(c, TextoArgumento(c, "@usuario"), saldo->idSaldo)) return;
  const std::string sinCobertura = SinCobertura(c, *saldo, *monto);
  if (!sinCobertura.empty()) return Rechace(c, sinCobertura);
  c.FijeVariable("@_det", servidor::Valor::DeTexto(Siguiente(c, "IdDetalle", "DETREPORTOSCUENTA")));
  c.FijeVariable("@_monto", servidor::Valor::DeTexto(monto->Texto(2)));
  const bool ok =
      c.Ejecute("insert into DETREPORTOSCUENTA (IdDetalle, IdReporto, FechaRegistro, Depositaria, CuentaDepositaria, "
                "MontoPendiente, Estado, UsuarioIncluye, UsuarioDevolucion, FechaDevolucion) select convert(int, @_det), "
                "r.IdReporto, getdate(), r.dep_destino, r.cuenta_destino, convert(numeric(18,2), @_monto), 'PENDDEV', "
                "@usuario, @usuario, getdate() from REPORTOSCUENTA r where r.IdReporto = @IdReporto") &&
      c.Ejecute("update REPORTOSCUENTA set MontoPendiente = MontoPendiente + convert(numeric(18,2), @_monto) "
                "where IdReporto = @IdReporto");
  if (!ok) return;
  c.Devuelva({"error"}, {{"0"}});
}

// A notice goes only to addresses kept for the entities' notices: the login's own company's, or
// any entity's for the depository and the approving entity (who register for others).
bool DireccionesRegistradas(ContextoProc& c) {
  const EmpresaLogin s = c.sesion().Identidad();
  if (s.rol == Rol::Administrador) return true;
  const bool deCualquiera = s.rol == Rol::Bolsa || s.rol == Rol::Fideicomiso;
  for (const char* argumento : {"@CorreoPara", "@CorreoCopia", "@CorreoCopiaOculta"}) {
    const std::string direccion = SinBlancos(TextoArgumento(c, argumento));
    if (direccion.empty()) continue;
    if (s.rol != Rol::Ninguno &&
        ExisteFila(c, "custodia..CORREOSREPORTOCUENTA k where rtrim(k.Correo) = " + LiteralSql(direccion) +
                          (deCualquiera ? std::string() : " and k.Entidad = " + LiteralSql(s.empresa))))
      continue;
    c.Mensaje(50000, 16, "El correo " + direccion + " no está registrado para los avisos de la empresa del usuario " +
                             s.login + ".");
    return false;
  }
  return true;
}

void EncoleCorreo(ContextoProc& c) {
  if (!DireccionesRegistradas(c)) return;
  c.FijeVariable("@_id", servidor::Valor::DeTexto(Siguiente(c, "IdCorreo", "CORREOSPENDIENTES")));
  if (!c.Ejecute("insert into CORREOSPENDIENTES (IdCorreo, FechaRegistro, CorreoPara, CorreoCopia, CorreoCopiaOculta, "
                 "TemaCorreo, CuerpoCorreo) values (convert(int, @_id), getdate(), @CorreoPara, @CorreoCopia, "
                 "@CorreoCopiaOculta, @TemaCorreo, @CuerpoCorreo)"))
    return;
  c.Devuelva({"error"}, {{"0"}});
}

// The four decisions of the approving entity on a waiting detail.
struct Decision {
  const char* estado;     // the state the detail must be in
  const char* nuevo;      // the state it moves to
  const char* monto;      // the amount argument
  const char* detalle;    // the detail's columns set, besides its state and pending amount
  const char* reporto;    // the entry's columns set
  const Movimiento* saldo;  // what the entry's balance of the day takes, if anything
  bool sacRequerido;      // an outside contribution's approval needs the SAC number
  bool coberturaRequerida = false;  // refused when the entry's balance lacks cover for it (SinCobertura)
};

const Decision kAprobarAporte = {"INCL", "APROB", "@montoTraspasoAct",
                                 "MontoTraspasado = MontoTraspasado + @_monto, UsuarioConfirma = @_login, "
                                 "FechaConfirmacion = getdate(), IdTraspaso = @IdTraspasoSAC",
                                 "MontoTraspasado = MontoTraspasado + @_monto", &kMovAporte, true};
const Decision kRechazarAporte = {"INCL", "RECH", "@montoRechazadoAct",
                                  "MontoRechazado = MontoRechazado + @_monto, UsuarioConfirma = @_login, "
                                  "FechaConfirmacion = getdate(), IdTraspaso = @IdTraspasoSAC",
                                  "MontoRechazado = MontoRechazado + @_monto", &kMovRechazo, false};
const Decision kAprobarDevolucion = {"PENDDEV", "APROB", "@montoDevueltoAct",
                                     "MontoDevuelto = MontoDevuelto + @_monto, UsuarioConfDevolucion = @_login, "
                                     "FechaDevolucion = getdate(), IdDevolucion = @IdTraspasoSAC",
                                     "MontoDevuelto = MontoDevuelto + @_monto", &kMovDevolucion, false, true};
// A rejected return keeps what was asked in its detail, and its entry and its balance count it
// among their rejections as they do a rejected contribution.
const Decision kRechazarDevolucion = {"PENDDEV", "RECH", "@montoDevueltoAct",
                                      "MontoRechazado = MontoRechazado + @_monto, UsuarioConfDevolucion = @_login, "
                                      "FechaDevolucion = getdate(), IdDevolucion = @IdTraspasoSAC",
                                      "MontoRechazado = MontoRechazado + @_monto", &kMovRechazo, false};

// The deciding user is the session's login: the user named, of the approving entity, with the
// repo-in-account screen's right in the system.
bool PuedeDecidir(ContextoProc& c) {
  return c.sesion().Identidad().rol == Rol::Fideicomiso && LoginConDerecho(c, "REPORCTA");
}

// The detail in the state expected, not registered by the deciding login (in any letter case),
// the SAC number when an outside contribution is approved; its pending amount moves as the
// decision says.
void Decida(ContextoProc& c, const Decision& d) {
  if (!PuedeDecidir(c)) return Rechace(c, "El usuario no tiene derecho a decidir solicitudes de Reporto en Cuenta.");
  const std::string login = LoginSesion(c);
  c.FijeVariable("@_login", servidor::Valor::DeTexto(login));
  c.FijeVariable("@_estado", servidor::Valor::DeTexto(d.estado));
  auto detalle = c.Consulte("select d.MontoPendiente, isnull(d.UsuarioIncluye, ''), r.cenac from DETREPORTOSCUENTA d, "
                            "REPORTOSCUENTA r where r.IdReporto = d.IdReporto and d.IdDetalle = @IdDetalle "
                            "and d.IdReporto = @IdReporto and d.Estado = @_estado");
  if (!detalle.Filas()) return Rechace(c, "El detalle no está en el estado que permite esta decisión.");
  if (Mayusculas(SinBlancos(detalle.Valor(0, 1))) == login)
    return Rechace(c, "El usuario que registró la solicitud no puede decidirla.");
  const std::string local =
      Primero(c, "select DescriptorEnum from INTER_DESCRIPTORES where Category = 10 and DescriptorId = '1'");
  if (d.sacRequerido && detalle.Valor(0, 2) != local && SinBlancos(TextoArgumento(c, "@IdTraspasoSAC")).empty())
    return Rechace(c, "Debe indicar el número de traspaso de SAC.");
  const auto saldo = SaldoDe(c, c.Arg("@IdReporto").Texto());
  if (d.saldo && !saldo) return Rechace(c, kSinSaldo);
  if (d.saldo && !SaldoAlDia(c, login, saldo->idSaldo)) return;
  const NumeroExacto monto = Leido(detalle.Valor(0, 0));
  if (d.coberturaRequerida) {
    const std::string sinCobertura = SinCobertura(c, *saldo, monto);
    if (!sinCobertura.empty()) return Rechace(c, sinCobertura);
  }
  std::optional<Valoracion> cambio;
  if (d.saldo && !(cambio = Cambio(c, *d.saldo, *saldo, monto))) return Rechace(c, kSinTipoCambio);
  c.FijeVariable("@_monto", servidor::Valor::DeTexto(monto.Texto(2)));
  c.FijeVariable("@_nuevo", servidor::Valor::DeTexto(d.nuevo));
  bool ok = c.Ejecute(std::string("update DETREPORTOSCUENTA set Estado = @_nuevo, MontoPendiente = 0, ") + d.detalle +
                      " where IdDetalle = @IdDetalle") &&
            c.Ejecute(std::string("update REPORTOSCUENTA set MontoPendiente = MontoPendiente - @_monto, ") + d.reporto +
                      " where IdReporto = @IdReporto");
  if (ok && d.saldo) ok = MuevaSaldoDelDia(c, *d.saldo, *saldo, *cambio, login);
  if (!ok) return;
  c.Devuelva({"error"}, {{"0"}});
}

// The five texts cut into 11-digit contract numbers, as many as @cuantos; each the depositant's,
// and open (state 1) unless already flagged for renewal. All of them are flagged, or none.
void RenueveContratos(ContextoProc& c) {
  std::vector<std::string> contratos;
  for (int i = 1; i <= 5; ++i) {
    const servidor::Valor& v = c.Arg("@hilera" + std::to_string(i));
    if (v.EsNulo()) continue;
    const std::string texto = v.Texto();
    if (texto.size() % 11 != 0) return Rechace(c, "La lista de contratos no es válida.");
    for (std::size_t p = 0; p < texto.size(); p += 11) contratos.push_back(texto.substr(p, 11));
  }
  if (contratos.empty() || static_cast<long long>(contratos.size()) != c.Arg("@cuantos").Entero())
    return Rechace(c, "La cantidad de contratos no coincide.");
  for (const std::string& contrato : contratos) {
    c.FijeVariable("@_contrato", servidor::Valor::DeTexto(contrato));
    if (Primero(c, "select count(*) from CONTRATOSREPORTOCUENTA where Contrato = @_contrato and nem_dep = @nem_dep "
                   "and (Renovar <> 0 or Estado = 1)") != "1")
      return Rechace(c, "El contrato " + contrato + " no se puede renovar.");
  }
  for (const std::string& contrato : contratos) {
    c.FijeVariable("@_contrato", servidor::Valor::DeTexto(contrato));
    if (!c.Ejecute("update CONTRATOSREPORTOCUENTA set Renovar = 1 where Contrato = @_contrato")) return;
  }
  c.Devuelva({"error"}, {{"0"}});
}

// 13 columns of the OC entries not registered yet.
const char* const kPendientesOC =
    "select case when Tipo like 'A%' then 'APORTE' else 'DEVOLUCION' end, CodigoOC, Categoria, cuenta, isin, cenac, "
    "Monto, convert(char(10), FechaRegistro, 103), convert(char(10), FechaLiquidacion, 103), Contrato, NemoCustodio, "
    "MonedaValoracion, MonedaInstrumento from OCREPORTOCUENTA where Registrado = 0 "
    "and (@_entidad is null or Entidad = @_entidad) order by IdOC";

// A participant reads its own entries waiting; the depository, the regulator and the trust every entity's.
void PendientesOC(ContextoProc& c) {
  const std::string entidad = EmpresaQueLee(c);
  c.FijeVariable("@_entidad", entidad.empty() ? servidor::Valor::Nulo() : servidor::Valor::DeTexto(entidad));
  c.DevuelvaConsulta(kPendientesOC);
}

// Marks the entity's pending entries of one kind registered; an unknown entity is refused.
void CargueOC(ContextoProc& c, const char* tipo) {
  if (Primero(c, "select count(*) from marbo..CEDEPOSI where nem_dep = @Entidad") == "0")
    return Rechace(c, "El depositante no existe.");
  c.FijeVariable("@_tipo", servidor::Valor::DeTexto(tipo));
  if (!c.Ejecute("update OCREPORTOCUENTA set Registrado = 1 where Entidad = @Entidad and Tipo = @_tipo and Registrado = 0"))
    return;
  c.Devuelva({"error"}, {{"0"}});
}

}  // namespace reporto_cuenta_cpp

void RegistrePrecioDelDia() {
  servidor::RegistreRegla({"precio_del_dia",
                           1,
                           {{"estandar", "VEPREMER", "select 'precio'", ""}, {"bursatil", "FACTMULT", "select 'precio'", ""}},
                           reporto_cuenta_cpp::PrecioEscrito,
                           [](servidor::ContextoProc& c, const std::vector<std::string>& l) {
                             c.Mensaje(50000, 16, l[0]);
                           }});
}

void RegistreReportoCuenta() {
  using servidor::RegistreProcedimiento;
  using servidor::RegistreProcedimientoSql;
  namespace rc = reporto_cuenta_cpp;
  RegistreProcedimientoSql("custodia", "sp_Extrae_TiposSaldos", {},
                           "select Codigo + ' - ' + Descripcion from TIPOSSALDOREPORTOCUENTA order by Codigo");
  RegistreProcedimientoSql("custodia", "sp_DatosIsinReportoCta", Opcionales({"@isin", "@tipo"}), rc::kDatosIsin);
  RegistreProcedimiento("custodia", "sp_ExtraeFactorTipoCambio", Opcionales({"@monIns", "@monVal"}),
                        rc::FactorTipoCambio);
  RegistreProcedimiento("custodia", "sp_ExtraeSaldosTraspasos", Opcionales({"@nem_dep", "@cuenta", "@isin"}),
                        rc::SaldosTraspasos);
  RegistreProcedimientoSql("custodia", "sp_ExtraeReportosCuenta",
                           Opcionales({"@nem_dep", "@nem_suc", "@isin", "@cuenta", "@cenac", "@tipoCartera",
                                       "@EsAprobador", "@ReportosMostrar", "@estadoRepCta", "@EsEfectivo"}),
                           rc::kReportos);
  RegistreProcedimiento("custodia", "sp_ExtraeDetReportosCuenta",
                        Opcionales({"@IdReporto", "@ReportosMostrar", "@estadoRepCta"}),
                        [](servidor::ContextoProc& c) { DevuelvaLecturaPropia(c, rc::kDetalle, true); });
  RegistreProcedimientoSql("custodia", "sp_ExtraeSaldoReportoCuenta",
                           Opcionales({"@Fecha", "@nem_dep", "@nem_suc", "@cuenta", "@cartera", "@EsAprobador"}),
                           rc::kSaldos);
  RegistreProcedimiento("custodia", "sp_DetalleSaldoDiarioRepCta", Opcionales({"@Fecha", "@nem_dep"}),
                        rc::DelDia([](servidor::ContextoProc& c) { c.DevuelvaConsulta(rc::kSaldosDiarios); }));
  RegistreProcedimiento("custodia", "sp_DetalleCarteraRepCta", Opcionales({"@Fecha", "@nem_dep"}), rc::DelDia(rc::Cartera));
  RegistreProcedimiento("custodia", "sp_ExtraeDetSaldoReportoCta", Opcionales({"@IdSaldo", "@Fecha", "@TipoSaldo"}),
                        rc::DelDia([](servidor::ContextoProc& c) { DevuelvaLecturaPropia(c, rc::kMovimientos, true); }));
  RegistreProcedimientoSql("custodia", "sp_ExtraeContratosRenovacion",
                           Opcionales({"@nem_dep", "@nem_suc", "@Contrato", "@Isin", "@Cuenta", "@FechaLiquidacion"}),
                           rc::kContratos);
  RegistreProcedimientoSql("custodia", "sp_ExtraeIsinesRepCta",
                           Opcionales({"@serie", "@emisor", "@instrumento", "@isin", "@cenac"}), rc::kIsines);
  RegistreProcedimiento("custodia", "sp_ValorizaReportoCuenta",
                        Opcionales({"@Emisor", "@Instrumento", "@Serie", "@Moneda", "@MonedaVal", "@Monto"}),
                        rc::Valorice);
  const auto registro = {"@usuario", "@sistema", "@forma", "@empresa", "@cuentaReporto", "@nem_dep", "@cuenta", "@isin",
                         "@moneda_valoracion", "@origen"};
  std::vector<servidor::ParametroProc> traslado = Opcionales(registro), devolucion = Opcionales(registro);
  traslado.push_back(servidor::ParametroProc::Opcional("@montoTraspaso"));
  devolucion.push_back(servidor::ParametroProc::Opcional("@montoDevolucion"));
  devolucion.push_back(servidor::ParametroProc::Opcional("@IdReporto"));
  // the depositant, the ISIN and the currency, as the rules compare them
  const auto codigos = {"@nem_dep", "@isin", "@moneda_valoracion"};
  RegistreProcedimiento("custodia", "sp_TrasladoRecompraCuenta", traslado, ConCodigos(codigos, rc::Traslade));
  RegistreProcedimiento("custodia", "sp_DevolucionRecompraCuenta", devolucion, ConCodigos(codigos, rc::Devuelva));
  RegistreProcedimiento("custodia", "sp_Incluye_CorreosPendientes",
                        Opcionales({"@CorreoPara", "@CorreoCopia", "@CorreoCopiaOculta", "@TemaCorreo", "@CuerpoCorreo"}),
                        rc::EncoleCorreo);
  servidor::RegistreProcedimiento("custodia", "sp_ExtraeAportesPendientes", {}, rc::PendientesOC);
  const std::pair<const char*, const char*> cargas[] = {{"sp_CargaAportesValores", "AV"},
                                                        {"sp_CargaDevolucionesValores", "DV"},
                                                        {"sp_CargaAportesEfectivo", "AE"},
                                                        {"sp_CargaDevolucionesEfectivo", "DE"}};
  for (const auto& [nombre, tipo] : cargas)
    RegistreProcedimiento("custodia", nombre, Opcionales({"@Entidad"}),
                          [tipo = tipo](servidor::ContextoProc& c) { rc::CargueOC(c, tipo); });
  RegistreProcedimiento("custodia", "sp_RenovarContratos",
                        Opcionales({"@nem_dep", "@nem_suc", "@usuario", "@sistema", "@forma", "@empresa", "@hilera1",
                                    "@hilera2", "@hilera3", "@hilera4", "@hilera5", "@cuantos"}),
                        rc::RenueveContratos);
  const std::pair<const char*, const rc::Decision*> decisiones[] = {
      {"sp_AprobarRecCtaInterfaz", &rc::kAprobarAporte},
      {"sp_RechazarRecCtaInterfaz", &rc::kRechazarAporte},
      {"sp_AprobarDevolRecCtaInterfaz", &rc::kAprobarDevolucion},
      {"sp_RechazaDevolRepCtaInterfaz", &rc::kRechazarDevolucion}};

  for (const auto& [nombre, decision] : decisiones)
    RegistreProcedimiento("custodia", nombre,
                          Opcionales({"@usuario", "@sistema", "@forma", "@empresa", "@IdReporto", "@IdDetalle",
                                      decision->monto, "@CentroAnotacionTraspaso", "@CentroAnotacionLocal",
                                      "@IdTraspasoSAC"}),
                          [decision = decision](servidor::ContextoProc& c) { rc::Decida(c, *decision); });
}

}  // namespace procedimientos
