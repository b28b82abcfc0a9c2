// The value a figure counts for is the server's and sequences end whole: each way a caller chose
// a value or ended a sequence half done, tried on a fresh demo folder as the books' own users
// would, is refused or harmless, the books' figures (summed) as they were or moved only as the
// server values them; beside each, the rightful act goes through. Codes written in another case
// or with blanks name the same rows as the stored ones, and the reports count what the custody
// query counts.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "CarpetaPrueba.h"
#include "VentaDemo.h"
#include "server/Funciones.h"
#include "server/procedures/DisponibleInternacional.h"

namespace prueba_valores_del_servidor_cpp {

const char* const kAdministrador = "sa";

// One request: who sends it (kAdministrador: the server's administrator), in which database.
struct Paso {
  std::string login, base, sql;
};

struct Caso {
  const char* nombre;
  std::vector<Paso> antes;      // rightful steps that lead to the reproduction, each answered without error
  Paso reproduccion;
  std::string respuesta;        // its refusal ("!" and the message) or, harmless, its rows
  std::string libros;           // a select on custodia of the figures concerned, summed
  std::string librosDespues;    // the figures after it; empty: as they were
  Paso legitimo;
  std::string respuestaLegitima;
  std::string librosLegitimos;  // the figures after the rightful act
};

const char* const kDolares = "023020000000006 - REPORTO EN CUENTA DOLARES";

std::string Aporte(const std::string& cuenta, const std::string& isin, const std::string& monto,
                   const std::string& moneda, const std::string& cuentaReporto = kDolares) {
  return "exec custodia..sp_TrasladoRecompraCuenta @usuario = 'CORREDOR', @sistema = 'VORTA', @forma = 'REPORCTA', "
         "@empresa = 'ALDEB', @cuentaReporto = '" + cuentaReporto + "', @nem_dep = 'ALDEB', @cuenta = '" + cuenta +
         "', @isin = '" + isin + "', @moneda_valoracion = '" + moneda + "', @origen = 'LOCAL', @montoTraspaso = " + monto;
}

std::string Devolucion(const std::string& cuenta, const std::string& isin, const std::string& monto,
                       const std::string& entrada) {
  return "exec custodia..sp_DevolucionRecompraCuenta @usuario = 'CORREDOR', @sistema = 'VORTA', @forma = 'REPORCTA', "
         "@empresa = 'ALDEB', @cuentaReporto = '" + std::string(kDolares) + "', @nem_dep = 'ALDEB', @cuenta = '" + cuenta +
         "', @isin = '" + isin + "', @moneda_valoracion = 'USD', @origen = 'LOCAL', @montoDevolucion = " + monto +
         ", @IdReporto = " + entrada;
}

// The trust's decision on a detail; `sac` as written in the call.
std::string Decision(const std::string& proc, const std::string& entrada, const std::string& detalle,
                     const std::string& monto, const std::string& sac) {
  return "exec custodia.." + proc + " @usuario = 'APROBADO', @sistema = 'VORTA', @forma = 'REPORCTA', "
         "@empresa = 'RUZAD', @IdReporto = " + entrada + ", @IdDetalle = " + detalle + ", " + monto +
         " = 0.00, @CentroAnotacionTraspaso = 'EUROC', @CentroAnotacionLocal = 'DOREZ', @IdTraspasoSAC = " + sac;
}

// A guarantee's transfer instruction as the guarantee screen sends it, the traded value chosen by the caller.
std::string Garantia(const std::string& isin, const std::string& serie, const std::string& cuentaLarga,
                     const std::string& facial, const std::string& transado, const std::string& cons) {
  return " exec bursatil..sp_Alta_INSTRUCCIONES '1', '000000', 'ALDEB', '000000', '" + isin + "', 'MHAC', 'TP', '" +
         serie + "', " + transado + ", " + facial + ", -28800.00, 'PENDIENTE', 'CORREDOR', '0002612000', " + cons +
         ", 'VALORES', 037, 040, 048, 100.1222, 'VORTA', 'REMANGAR', 'ALDEB', '2', 'GERENTEP', '" + cuentaLarga + "'";
}

std::string Aceptacion(const std::string& operacion, const std::string& titulo, const std::string& conse,
                       const std::string& monto, const std::string& cuantos, const std::string& hilera) {
  return " exec marbo..sp_CUST_AprobarEntrega_TID @nem_pro = 'CEAPRENT', @usuario = 'CORREDOR', @sistema = 'VORTA', "
         "@empresa = 'KTL', @num_ope = '" + operacion + "', @pue_com = 'ALDEB', @suc_com = 'ALDEB', @cod_cta = '000', "
         "@cod_sub = '112', @num_tit = '" + titulo + "', @conse = '" + conse + "', @monto = " + monto + ", @cuantos = " +
         cuantos + ", @hilera1 = " + hilera + ", @hilera2 = null, @hilera3 = null, @hilera4 = null, @hilera5 = null";
}

std::string Rechazo(const std::string& operacion) {
  return " exec marbo..sp_CUST_RechazarEntrega_TID @nem_pro = 'CEAPRENT', @usuario = 'CORREDOR', @sistema = 'VORTA', "
         "@empresa = 'KTL', @num_ope = '" + operacion + "', @pue_com = 'ALDEB', @suc_com = 'ALDEB', @motivo = '002'";
}

// What the guarantees of operation 0002612000 count: its rows' traded values and its contributions.
const char* const kGarantias =
    "select (select convert(varchar, sum(val_tran)) from bursatil..MSGAROPE where num_ope = '0002612000') + '|' + "
    "(select convert(varchar, sum(MontoGarantia)) from bursatil..APORTES where NumeroContratoNegociacion = "
    "'0002612000')";

// Balance 4 (ALDEB's in dollars) of its latest day: valued, pending valued and returned.
const char* const kSaldo4 =
    "select convert(varchar, SaldoValorado) + '|' + convert(varchar, SaldoPendienteValorado) + '|' + "
    "convert(varchar, SaldoDevuelto) from SALDOREPORTOCUENTA where Id = 4 and FechaSaldo = (select max(FechaSaldo) "
    "from SALDOREPORTOCUENTA where Id = 4)";

// A delivery's titles received without a distribution, its state, its titles' states and what its
// distributions sum, as one text.
std::string Entrega(const std::string& operacion) {
  return "(select convert(varchar, (select count(*) from marbo..CETITULO t where t.num_ope = o.num_ope and t.est_tit = "
         "'002' and not exists (select 1 from marbo..CEDISENT d where d.num_ope = t.num_ope and d.num_tit = t.num_tit "
         "and d.conse = t.conse))) + '|' + o.est_ope + '|' + (select min(est_tit) + max(est_tit) from marbo..CETITULO t "
         "where t.num_ope = o.num_ope) + '|' + convert(varchar, (select isnull(sum(monto), 0) from marbo..CEDISENT d "
         "where d.num_ope = o.num_ope)) from marbo..CEOPENDI o where o.num_ope = '" + operacion + "')";
}

// The instructions' count and what position 202600000049 (ALDEB's client 000112) has available,
// sale instructions' reservations counted.
std::string Ventas() {
  return "select convert(varchar, (select count(*) from INT_INSTRUCCION)) + '|' + convert(varchar, (select " +
         procedimientos::SqlDisponible(procedimientos::TenenciaInternacional::Posicion) +
         " from INT_CUSTODIA p where p.operacion = '202600000049'))";
}

// The holder ALDEB's operations 202601207805 of 15/01/2026 (KTMHAC078107, 60,000.00 of it free)
// and 202601207705 of 18/01/2026 (KTMHAC0TP024), moved or presented.
const char* const kOperacion7805 = "@num_ope = '202601207805', @fec_ope = '20260115', ";
const char* const kOperacion7705 = "@num_ope = '202601207705', @fec_ope = '20260118', ";

std::string TraspasoDirecto(const std::string& receptor) {
  return " exec marbo..sp_CUST_trd_traspaso @usuario = 'CORREDOR', @sistema = 'VORTA', @forma = 'CETRADEP', "
         "@empresa = 'ALDEB', @nem_dep = 'ALDEB', @nem_suc = 'ALDEB', " + std::string(kOperacion7705) +
         "@dep_com = '" + receptor + "', @suc_com = '" + receptor + "', @macro_marbo = 0, @monto_macro_sale = 0.0, "
         "@cupon = 0, @nem_ins = 'TP', @cod_est = '300', @ope_bol = null, @fec_bol = null, @observa = 'CESION', "
         "@IdMotivo = 02";
}

// A transfer by ISIN of the entries given (56 characters each) to BOREA.
std::string PorIsin(const std::string& tenedor, const std::string& receptor, const std::vector<std::string>& entradas) {
  std::string hilera;
  for (const std::string& e : entradas) hilera += e;
  return " exec marbo..sp_CUST_tri_traspaso @usuario = 'CORREDOR', @sistema = 'VORTA', @forma = 'CETRAISI', "
         "@empresa = 'ALDEB', @nem_dep = '" + tenedor + "', @nem_suc = '" + tenedor + "', @dep_com = '" + receptor +
         "', @suc_com = '" + receptor + "', @cod_est = '300', @hilera1 = '" + hilera + "', @cuantos = '00" +
         std::to_string(entradas.size()) + "', @observa = 'POR ISIN', @IdMotivo = 01";
}
const std::string kEntrada7805 = "20260120780520260115000000780501001000000000000030000.00";

std::string ACustodia(const std::string& custodia) {
  return "exec marbo..sp_CUST_traspaso_cta_todo @usuario = 'CORREDOR', @sistema = 'VORTA', @forma = 'CETRASPA', "
         "@empresa = 'ALDEB', @nem_dep = 'ALDEB', @nem_suc = 'ALDEB', " + std::string(kOperacion7705) +
         "@num_ope_bol = null, @fec_ope_bol = null, @cod_cta = null, @cod_sub = null, @nem_cus = '" + custodia +
         "', @sub_cus = '" + custodia + "', @IdMotivo = null";
}

// What the instruction of an operation and its holdings came to be.
std::string Instruccion(const std::string& operacion) {
  return "select isnull((select t.nem_dep + t.dep_com + t.suc_com + t.cod_est + convert(varchar, (select count(*) "
         "from marbo..CETRADET r where r.num_ope = t.num_ope)) from marbo..CETRADIR t where t.num_ope = '" + operacion +
         "'), '-') + '|' + (select min(nem_cus) + max(sub_cus) + convert(varchar, sum(val_fa)) from marbo..CEMADETA "
         "where num_ope = '" + operacion + "')";
}
const std::string kInstruccion7805 = Instruccion("202601207805"), kInstruccion7705 = Instruccion("202601207705");
const char* const kReporto100 =
    "select convert(varchar, MontoTraspasado) + '|' + isin + '|' + convert(varchar, (select count(*) from "
    "REPORTOSCUENTA)) from REPORTOSCUENTA where IdReporto = 100";

class ValoresDelServidor : public pruebas::PruebaConCarpeta {
 protected:
  void SetUp() override { servidor::FijeReloj([] { return servidor::FechaHora{2026, 12, 14, 10, 0, 0, 0}; }); }
  void TearDown() override { servidor::FijeReloj({}); }

  std::string Llame(const Paso& p) { return FilasOMensaje(p.login, p.base, p.sql); }

  void Revise(const Caso& k) {
    SCOPED_TRACE(k.nombre);
    CarpetaNueva();
    const auto autoriza = AbraComo("GERENTEP");  // a guarantee's authorising user, verified by the program
    for (const Paso& p : k.antes)
      ASSERT_EQ(Errores(p.login == kAdministrador ? Ejecute(p.base, p.sql) : EjecuteComo(p.login, p.base, p.sql)), "")
          << p.sql;
    const std::string antes = Fila("custodia", k.libros);
    EXPECT_EQ(Llame(k.reproduccion), k.respuesta);
    EXPECT_EQ(Fila("custodia", k.libros), k.librosDespues.empty() ? antes : k.librosDespues) << "before: " << antes;
    EXPECT_EQ(Llame(k.legitimo), k.respuestaLegitima);
    EXPECT_EQ(Fila("custodia", k.libros), k.librosLegitimos);
  }
};

TEST_F(ValoresDelServidor, CadaReproduccionRehusadaOInofensivaJuntoAlActoLegitimo) {
  const std::string nueve = "9000000000000000.00";
  const std::vector<Caso> casos = {
      // A new entry into the dollar balance, the caller naming colones: valued in dollars all the
      // same (1,000.00 at 98.75 waits as 987.50, never 498,934.38), as the same call naming dollars.
      {"a repo entry's valuation currency", {},
       {"CORREDOR", "custodia", Aporte("021010000002403", "XSBMUN017407", "1000.00", "KTC")}, "0|132", kSaldo4,
       "0.00|25675.00|0.00",
       {"CORREDOR", "custodia", Aporte("021010000003445", "XSBMUN017407", "1000.00", "USD")}, "0|133",
       "0.00|26662.50|0.00"},
      // A guarantee of an issue the server cannot value today (no price) does not enter, whatever
      // traded value is sent; a priced one counts at the server's valuation (200,000.00 at
      // 100.1222: 200,244.40), not at the 999,999.99 sent.
      {"a guarantee's traded value", {},
       {"CORREDOR", "bursatil", Garantia("KTMHAC078107", "T780781", "021010000005052", "60000.00", "990000.00", "2")},
       "!Se requiere un precio para la valoración del Isin KTMHAC078107: el aporte no se registró.",
       kGarantias, "",
       {"CORREDOR", "bursatil", Garantia("KTMHAC010373", "G270121", "021010000000004", "200000.00", "999999.99", "3")},
       "-", "1000244.40|490244.40"},
      // The same issue standardised, priced today at 99.25: it counts at the server's 59,550.00.
      {"a guarantee's traded value, the issue priced",
       {{kAdministrador, "estandar", pruebas::kEmisionesLocalesCotizadas}},
       {"CORREDOR", "bursatil", Garantia("KTMHAC078107", "T780781", "021010000005052", "60000.00", "990000.00", "2")},
       "-", kGarantias, "859550.00|349550.00",
       {"CORREDOR", "bursatil", Garantia("KTMHAC010373", "G270121", "021010000000004", "200000.00", "999999.99", "3")},
       "-", "1059794.40|549794.40"},
      // An outside contribution approved with a blank SAC number.
      {"an outside contribution without its SAC number", {},
       {"APROBADO", "custodia", Decision("sp_AprobarRecCtaInterfaz", "110", "1002", "@montoTraspasoAct", "'  '")},
       "!Debe indicar el número de traspaso de SAC.",
       "select Estado + '|' + isnull(IdTraspaso, '-') from DETREPORTOSCUENTA where IdDetalle = 1002", "",
       {"APROBADO", "custodia", Decision("sp_AprobarRecCtaInterfaz", "110", "1002", "@montoTraspasoAct", "'SAC-4'")},
       "0", "APROB|SAC-4"},
      // A sale instruction without a face would reserve nothing.
      {"a sale instruction without a face", {},
       {"CORREDOR", "custodia", pruebas::AltaVentaAldeb("null", "null")},
       "!Las líneas y el facial de la instrucción 102 deben ser mayores que cero.", Ventas(), "",
       {"CORREDOR", "custodia", pruebas::AltaVentaAldeb("null", "1000.00")},
       "0|Instrucción 102 incluida|102|14/12/2026|1|51|1000.00|I|", "12|52000.00"},
      // After a contribution of 9e15 is returned, another one into the same balance could never be
      // returned: what the balance returned already counts.
      {"a contribution that could never be returned",
       {{"CORREDOR", "custodia", Aporte("021010000002403", "XSBMUN017407", nueve, "USD")},
        {"APROBADO", "custodia", Decision("sp_AprobarRecCtaInterfaz", "132", "1016", "@montoTraspasoAct", "'SAC-9'")},
        {"CORREDOR", "custodia", Devolucion("021010000002403", "XSBMUN017407", nueve, "132")},
        {"APROBADO", "custodia", Decision("sp_AprobarDevolRecCtaInterfaz", "132", "1017", "@montoDevueltoAct", "null")}},
       {"CORREDOR", "custodia", Aporte("021010000003445", "XSBMUN017407", nueve, "USD")},
       "!El monto 9000000000000000.00 no es válido: llevaría el saldo devuelto de la cuenta de reporto a "
       "17775000000000000.00, más que el mayor monto que se guarda (9999999999999999.99).",
       kSaldo4, "",
       {"CORREDOR", "custodia", Aporte("021010000003445", "XSBMUN017407", "1000.00", "USD")}, "0|133",
       "0.00|25675.00|8887500000000000.00"},
      // A delivery rejected after one of its titles was accepted gives back only what still waits.
      {"a delivery rejected after a title was accepted",
       {{"CORREDOR", "marbo",
         Aceptacion("202601207601", "000000760101", "001", "000000000000005000.00", "002",
                    "'000240000000000003000.00001039000000000002000.00'")}},
       {"CORREDOR", "marbo", Rechazo("202601207601")}, "0|",
       "select " + Entrega("202601207601") + " + ';' + " + Entrega("202601207602"),
       "0|000|000002|5000.00;0|011|011011|0.00",
       {"CORREDOR", "marbo",
        Aceptacion("202601207602", "000000760201", "001", "000000000000003000.00", "001", "'000112000000000003000.00'")},
       "0|", "0|000|000002|5000.00;0|002|002002|3000.00"},
  };
  for (const Caso& k : casos) Revise(k);
}

// ALDEB's requests whose codes (as written) another form of the same request names again.
std::string Asignacion(const std::string& depositante, const std::string& sucursal, const std::string& instrumento,
                       const std::string& emisor, const std::string& serie, const std::string& cuenta = "'71235'") {
  return "execute custodia..sp_INT_AsignaOperacionAVenta @venta='000260001150',@operacion='202600000035',"
         "@depositante=" + depositante + ",@sucursal=" + sucursal + ",@cuenta='000',@subcuenta='000',@monto=1000,"
         "@cod_custodio=1,@num_cuenta=" + cuenta + ",@instrumento=" + instrumento + ",@emisor=" + emisor + ",@serie=" +
         serie + ",@usuario='CORREDOR',@proceso='CIPRASVE',@sistema='VORTA',@empresa='ALDEB'";
}
std::string VentaPosicion(const std::string& depositante) {
  return "execute custodia..sp_INT_RegistreVentaPosicion @llave=0,@nem_dep=" + depositante + ",@nem_suc=" +
         depositante + ",@venta_pos='000260001158',@operacion='000260001159',@facial=400000,@llamada='e',"
         "@sistema='VORTA',@proceso='CIPRVEPO',@empresa='ALDEB',@usuario='CORREDOR'";
}
std::string TraspasoInternacional(const std::string& remitente, const std::string& receptor) {
  return "execute custodia..sp_alta_INT_TRASPASO_DIRECTO @traspaso=0,@fecha_inclusion=null,@fecha_anulacion=null,"
         "@fecha_recibo=null,@dep_ent=" + remitente + ",@suc_ent=" + remitente + ",@dep_rec=" + receptor +
         ",@suc_rec=" + receptor + ",@estado=null,@origen='INT',@usuario_incluye='CORREDOR',@usuario_anula=null,"
         "@usuario_recibe=null,@comentario=null,@bolsa=0,@timestamp=null,@IdMotivo=1";
}
std::string Lote(const std::string& depositante) {
  return "execute custodia..sp_alta_INT_LOTE @nem_dep=" + depositante + ", @nem_suc=" + depositante +
         ", @cod_custodio=1, @lote=null, @fecha='20261214', @estado_lot=null, @cod_mon_ori='02', @cod_mon_con='02', "
         "@ultimo_asignado=null, @monto=null, @timestamp=0x0, @sistema='VORTA', @cod_pro='CIMAVALO', "
         "@nem_emp='ALDEB', @usuario='CORREDOR'";
}
std::string LineaAnotada(const std::string& emisor, const std::string& instrumento, const std::string& serie) {
  return "execute custodia..sp_alta_INT_ANOTACION_CUSTODIA @anotacion=3,@operacion='202600001202',@cod_custodio=2,"
         "@num_cuenta='NY55910',@nem_emi=" + emisor + ",@nem_ins=" + instrumento + ",@cod_emi=" + serie +
         ",@cod_cta='000',@cod_sub='631',@monto=1000,@devuelto=0,@agregado=0,@timestamp=null,@sistema='VORTA',"
         "@cod_pro='CIMAMOAN',@nem_emp='ALDEB',@usuario='CORREDOR',@datos_antes=null,@datos_despues='prueba'";
}
// ALDEB's sale instruction with its depositant and issue in other forms.
std::string EnOtraForma(std::string sql) {
  for (const auto& [de, a] : {std::pair<std::string, std::string>{"@nem_dep='ALDEB',@nem_suc='ALDEB'",
                                                                  "@nem_dep='aldeb',@nem_suc=' Aldeb'"},
                              {"@nem_emi='TESUS',@nem_ins='tbill',@cod_emi='T270617'",
                               "@nem_emi='tesus',@nem_ins='TBILL',@cod_emi='t270617'"}}) {
    const auto i = sql.find(de);
    if (i != std::string::npos) sql.replace(i, de.size(), a);
  }
  return sql;
}

// A request with its codes in another case or with blanks, in a fresh folder, answers and writes
// as the same request with the codes as the books keep them does in another.
TEST_F(ValoresDelServidor, LosCodigosEnOtraFormaNombranLaMismaFila) {
  const struct {
    const char* nombre;
    std::vector<Paso> antes;
    std::string base, comoSeGuardan, enOtraForma, filas;
  } casos[] = {
      {"a direct transfer's receiver",
       {{"CORREDOR", "marbo",
         "exec marbo..sp_CUST_marca_todo " + std::string(kOperacion7705) +
             "@nem_dep = 'ALDEB', @nem_suc = 'ALDEB', @usuario = 'CORREDOR'"}},
       "marbo", TraspasoDirecto("BOREA"), TraspasoDirecto("borea"), kInstruccion7705},
      {"an ISIN transfer's holder and receiver", {}, "marbo", PorIsin("ALDEB", "BOREA", {kEntrada7805}),
       PorIsin("aldeb", " Borea ", {kEntrada7805}), kInstruccion7805},
      {"a custody's code", {}, "marbo", ACustodia("PIGNO"), ACustodia("pigno "), kInstruccion7705},
      {"a contribution's ISIN", {}, "custodia",
       Aporte("021010000005052", "KTMHAC078107", "10000.00", "KTC", "023010000000006 - REPORTO EN CUENTA COLONES"),
       Aporte("021010000005052", "ktmhac078107", "10000.00", "ktc", "023010000000006 - REPORTO EN CUENTA COLONES"),
       kReporto100},
      {"a sale's assignment: its depositant and issue", {}, "custodia",
       Asignacion("'ALDEB'", "'ALDEB'", "'tbill'", "'TESUS'", "'T270318'"),
       Asignacion("'aldeb'", "' Aldeb '", "'TBILL'", "'tesus'", "'t270318 '"),
       "select nem_emi + nem_ins + cod_emi + convert(varchar, monto) from INT_ASIGNACION_VENTA where venta = "
       "'000260001150'"},
      {"a sale's assignment: its custodian account", {}, "custodia",
       Asignacion("'ALDEB'", "'ALDEB'", "'tbill'", "'TESUS'", "'T270318'"),
       Asignacion("'ALDEB'", "'ALDEB'", "'tbill'", "'TESUS'", "'T270318'", "'71235 '"),
       "select '[' + num_cuenta + ']' + convert(varchar, monto) from INT_ASIGNACION_VENTA where venta = "
       "'000260001150'"},
      {"a repurchase position's sale: its depositant", {}, "custodia", VentaPosicion("'ALDEB'"),
       VentaPosicion("'aldeb '"), "select count(*), sum(facial) from INT_VENTA_POSICION"},
      {"an international direct transfer's parties", {}, "custodia", TraspasoInternacional("'ALDEB'", "'BOREA'"),
       TraspasoInternacional("'aldeb'", "' borea'"),
       "select dep_ent + suc_ent + dep_rec + suc_rec + estado from INT_TRASPASO_DIRECTO where traspaso = (select "
       "max(traspaso) from INT_TRASPASO_DIRECTO)"},
      {"an entry batch's depositant", {}, "custodia", Lote("'ALDEB'"), Lote("'Aldeb'"),
       "select nem_dep + nem_suc + convert(varchar, lote) from INT_LOTE where lote = (select max(lote) from INT_LOTE)"},
      {"an annotated position's issue", {}, "custodia", LineaAnotada("'BMUND'", "'bono$'", "'IBRD290710'"),
       LineaAnotada("'bmund'", "'BONO$'", "'ibrd290710'"),
       "select nem_emi + nem_ins + cod_emi + convert(varchar, monto) from INT_ANOTACION_CUSTODIA where anotacion = 3 "
       "and operacion = '202600001202'"},
      {"a sale instruction's depositant and issue", {}, "custodia", pruebas::AltaVentaAldeb("null", "1000.00"),
       EnOtraForma(pruebas::AltaVentaAldeb("null", "1000.00")),
       "select convert(varchar, instruccion) + nem_dep + nem_suc + nem_emi + nem_ins + cod_emi from "
       "INT_INTERNAS_VENTAS where instruccion = (select max(instruccion) from INT_INTERNAS_VENTAS)"},
  };
  for (const auto& k : casos) {
    SCOPED_TRACE(k.nombre);
    std::string respuesta[2], filas[2];
    for (int i = 0; i < 2; ++i) {
      CarpetaNueva();
      const auto gerentes = AbraGerentes();  // each presentation authorised
      for (const Paso& p : k.antes) ASSERT_EQ(Errores(EjecuteComo(p.login, p.base, p.sql)), "") << p.sql;
      const std::string antes = Fila("custodia", k.filas);
      respuesta[i] = FilasOMensaje("CORREDOR", k.base, i ? k.enOtraForma : k.comoSeGuardan);
      filas[i] = Fila("custodia", k.filas);
      EXPECT_NE(filas[i], antes) << "the request wrote nothing";
    }
    EXPECT_EQ(respuesta[1], respuesta[0]);
    EXPECT_NE(respuesta[0].substr(0, 1), "!") << respuesta[0];
    EXPECT_EQ(filas[1], filas[0]);
  }
}

// The same holding named twice in one ISIN transfer is the procedure's own refusal, nothing
// written; named once, it is presented.
TEST_F(ValoresDelServidor, UnaEntradaRepetidaEsLaNegativaDelProcedimiento) {
  CarpetaNueva();
  const auto gerentes = AbraGerentes();  // each presentation authorised
  const std::string antes = Fila("custodia", kInstruccion7805);
  EXPECT_EQ(FilasOMensaje("CORREDOR", "marbo", PorIsin("ALDEB", "BOREA", {kEntrada7805, kEntrada7805})), "1|300");
  EXPECT_EQ(Fila("custodia", kInstruccion7805), antes);
  EXPECT_EQ(FilasOMensaje("CORREDOR", "marbo", PorIsin("ALDEB", "BOREA", {kEntrada7805})), "0");
  EXPECT_EQ(Fila("custodia", kInstruccion7805), "ALDEBBOREABOREA3001|QVD  QVD  100000.00");
}

// The net balances (CIINSALD) and the standardised custody file (CIINCUST) count available what
// the custody query counts: face less settled, in process and pledged (operation 202600000056 of
// ALDEB's client 000112: 101,000.00 - 4,000.00 - 10,000.00).
TEST_F(ValoresDelServidor, LosInformesCuentanLoQueCuentaLaConsultaDeCustodia) {
  CarpetaNueva();
  const std::string consulta = Fila("custodia", "select facial - facial_liquidado - facial_proceso - facial_anotado "
                                                "from INT_CUSTODIA where operacion = '202600000056'");
  EXPECT_EQ(consulta, "87000.00");
  EXPECT_EQ(FilasOMensaje("DIRECTOR", "custodia",
                          "execute custodia..sp_INT_InformeSaldosNetos @fecha='20261214', @nem_dep='ALDEB', "
                          "@nem_suc=null, @moneda=null, @cliente='000112', @isin='XSBMUN017407', @tipo='1', "
                          "@sistema='VORTA', @proceso='CIINSALD', @empresa='KTL', @usuario='DIRECTOR'"),
            "1|XSBMUN017407|000112|" + consulta + "|ALDEB|ALDEBARAN VALORES PUESTO DE BOLSA S.A.|BMUND|bono$|"
            "IBRD290710|02|DOLARES|ROJAS UGALDE JOSE");
  EXPECT_EQ(FilasOMensaje("DIRECTOR", "custodia",
                          "execute custodia..sp_INT_InformeCarteraXML @fecha='20261214', @nem_dep='ALDEB', "
                          "@nem_suc=null, @moneda=null, @cliente='000112', @num_isi='XSBMUN017407', @sistema='VORTA', "
                          "@proceso='CIINCUST', @empresa='KTL', @usuario='DIRECTOR', @tipo='1'"),
            "1|XSBMUN017407|000112|" + consulta + "|" + consulta + "|101");
}

// Every report reads a position's available face as every procedure counts it, each in its own
// columns: face less settled (202600000056: 4,000.00), in process (202600000063: 1,000.00),
// pledged and reserved (202600000070: 8,000.00 by direct transfer 20, which the custody query's
// own columns do not show); the issuer's balances sum it over the issue.
TEST_F(ValoresDelServidor, CadaInformeLeeElDisponibleDeCadaPosicion) {
  CarpetaNueva();
  const std::string fijos =
      "@fecha='20261214', @nem_dep='ALDEB', @nem_suc=null, @moneda=null, @sistema='VORTA', @empresa='KTL', "
      "@usuario='DIRECTOR'";
  const auto columna = [&](const std::string& sql, int n) {
    return TextoFilas(EjecuteComo("DIRECTOR", "custodia", "execute custodia.." + sql).Resultado(), 1000, {n});
  };
  const std::string desde =
      " from INT_CUSTODIA c join estandar..MEMISION m on m.nemo_emi = c.nem_emi and m.nemo_ins = c.nem_ins and "
      "m.serie = c.cod_emi where ";
  const std::string disponible = "select " + procedimientos::SqlDisponiblePosicion("c");
  const struct {
    std::string operacion, disponible, consulta;  // the custody query's column
  } posiciones[] = {{"202600000056", "87000.00", "87000.00"},
                    {"202600000063", "127000.00", "127000.00"},
                    {"202600000070", "167000.00", "175000.00"},
                    {"202600009301", "100000.00", "100000.00"}};
  for (const auto& p : posiciones) {
    SCOPED_TRACE(p.operacion);
    const std::string donde = desde + "c.operacion = '" + p.operacion + "'";
    EXPECT_EQ(Fila("custodia", disponible + donde), p.disponible);
    EXPECT_EQ(Fila("custodia", "select c.facial - c.facial_liquidado - c.facial_proceso - c.facial_anotado" + donde),
              p.consulta);
    const std::string cliente = Fila("custodia", "select c.cod_cta + c.cod_sub" + donde);
    const std::string isin = Fila("custodia", "select m.num_isi" + donde);
    const std::string cartera = "sp_INT_InformeCarteraDep " + fijos +
                                ", @custodio=null, @cuenta=null, @cliente=null, @instrumento=null, @emisor=null, "
                                "@serie=null, @operacion='" + p.operacion + "', @tipo='1', @ordenar_cliente=0, "
                                "@proceso='CIINCUST', ";
    const struct {
      const char* informe;
      std::string sql;
      int columna;
    } lecturas[] = {
        {"saldos netos", "sp_INT_InformeSaldosNetos " + fijos + ", @cliente='" + cliente + "', @isin='" + isin +
                             "', @tipo='1', @proceso='CIINSALD'", 4},
        {"archivo estandarizado", "sp_INT_InformeCarteraXML " + fijos + ", @cliente='" + cliente + "', @num_isi='" +
                                      isin + "', @tipo='1', @proceso='CIINCUST'", 4},
        {"informe de custodia", cartera + "@certificacion=0, @genera_archivo=0", 10},
        {"archivo de custodia", cartera + "@certificacion=0, @genera_archivo=1", 10},
        {"certificación", cartera + "@certificacion=1, @genera_archivo=0", 10},
    };
    for (const auto& l : lecturas) EXPECT_EQ(columna(l.sql, l.columna), p.disponible) << l.informe;
  }
  const std::string emision = Fila("custodia", "select sum(x.d) from (" + disponible + " d" + desde +
                                                   "m.num_isi = 'KTFENI014814') x");
  EXPECT_EQ(emision, "180000.00");
  EXPECT_EQ(columna("pa_INTER_InformeSaldosEmision @fecha='20261214', @nem_emi=null, @moneda=null, "
                    "@isin='KTFENI014814', @estado='T', @sistema='VORTA', @empresa='KTL', @proceso='CISALEMI', "
                    "@usuario='DIRECTOR'", 7),
            emision);
}

// The repo files read their day in every form the server converts to a date, as the balance read does.
TEST_F(ValoresDelServidor, LosArchivosDeReportoLeenElDiaEnCualquierForma) {
  CarpetaNueva();
  for (const std::string archivo :
       {"exec custodia..sp_DetalleSaldoDiarioRepCta @nem_dep = 'ALDEB', @Fecha = ",
        "exec custodia..sp_DetalleCarteraRepCta @nem_dep = 'ALDEB', @Fecha = ",
        "exec custodia..sp_ExtraeDetSaldoReportoCta @IdSaldo = 1, @TipoSaldo = null, @Fecha = ",
        "exec custodia..sp_ExtraeSaldoReportoCuenta @nem_dep = 'ALDEB', @Fecha = "}) {
    SCOPED_TRACE(archivo);
    const std::string dia = FilasOMensaje("CORREDOR", "custodia", archivo + "'20261214'");
    EXPECT_NE(dia, "");
    EXPECT_EQ(dia.substr(0, 1) == "!" ? dia : "", "");
    for (const char* forma : {"'2026-12-14'", "'12/14/2026'", "'Dec 14 2026'"})
      EXPECT_EQ(FilasOMensaje("CORREDOR", "custodia", archivo + forma), dia) << forma;
  }
}

}  // namespace prueba_valores_del_servidor_cpp
