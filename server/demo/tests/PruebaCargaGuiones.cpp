// Loads every schema and demo script into a fresh data folder of the stand-in server, reads each
// table and view back through it, and runs statements the screens send against the demo data:
// the scripts must be what the engine accepts, and the data what the screens look for.
#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <sstream>

#include "LectorGuiones.h"
#include "server/Servidor.h"

namespace prueba_carga_guiones_cpp {

namespace fs = std::filesystem;

// Checks the schema and demo scripts by running them through the real engine, once for both tests.
// The suite setup loads the scripts into one temporary folder and gathers load errors in a shared
// text, which each test requires to be empty before it queries anything. The first test takes its
// expectations from the separate text reader and compares column and row counts with what the
// engine returns. The second runs a fixed table of statements and holds each row count between two
// bounds. Both tests share the loaded server, so they must do nothing but read from it.
const std::string kCarpeta = CARPETA_SERVIDOR;

// Views read other databases, so those load first.
const char* const kOrdenBases[] = {"seguridad", "marbo",     "estandar", "bursatil",
                                   "liquid",    "historico", "marbohis", "custodia"};

// Each message starts with its own line break, so an empty list gives an empty text and a list can
// be appended directly after a script's name or an assertion's text.
std::string Mensajes(const std::vector<servidor::MensajeSql>& mensajes) {
  std::ostringstream texto;
  for (const auto& m : mensajes) texto << "\n  " << m.numero << " (line " << m.linea << "): " << m.texto;
  return texto.str();
}

// Loading is costly, so the server, its folder and the load errors are static and belong to the
// whole suite instead of to one test. Nothing is reset between tests: a test that changed rows
// would alter the counts the other one sees.
class CargaGuiones : public ::testing::Test {
 protected:
  // Runs once, before the suite's first test. It asserts nothing itself; load errors wait in
  // fallas_ for the tests to report.
  static void SetUpTestSuite() {
    // The clock count in the name gives each run its own folder, so a folder left behind by an
    // earlier run is not opened again with its tables already in place.
    carpeta_ = fs::temp_directory_path() /
               ("guiones_servidor_" + std::to_string(std::chrono::steady_clock::now().time_since_epoch().count()));
    fs::create_directories(carpeta_);
    servidor_ = servidor::Servidor::Abra(carpeta_.string());
    // The folder is the outer loop, so all eight schemas exist before the first demo row goes in.
    // The run is /schema/seguridad, /schema/marbo and so on to /schema/custodia, then
    // /demo/seguridad onwards. With the loops swapped, an insert that selects from a later
    // database would find no table there.
    for (const char* carpeta : {"/schema/", "/demo/"})
      for (const char* base : kOrdenBases) {
        const auto resultado = servidor_->EjecuteGuion(kCarpeta + carpeta + base + ".sql");
        // A failed script does not stop the loop, so one run reports the failures of all the
        // scripts. Errors in a demo script may just follow from its schema failing earlier in the
        // same text.
        if (!resultado.Ok()) fallas_ += std::string(carpeta) + base + Mensajes(resultado.mensajes) + "\n";
      }
  }
  static void TearDownTestSuite() {
    // The suite's hold on the server is dropped before its files are removed; the tests' sessions
    // are locals and have gone by now.
    servidor_.reset();
    // With an error code given, remove_all reports a failure there instead of throwing, so a
    // leftover temporary file cannot fail the suite.
    std::error_code ignorado;
    fs::remove_all(carpeta_, ignorado);
  }

  static fs::path carpeta_;
  static std::shared_ptr<servidor::Servidor> servidor_;
  // Empty means that all sixteen scripts loaded; otherwise it holds the folder, database and
  // messages of each one that failed.
  static std::string fallas_;
};

// Static members that are not inline need one definition outside the class, or the program does
// not link.
fs::path CargaGuiones::carpeta_;
std::shared_ptr<servidor::Servidor> CargaGuiones::servidor_;
std::string CargaGuiones::fallas_;

// Two independent readings of the same scripts meet here: the text reader says which tables,
// columns and rows were written, and the engine says what it holds. A row lost, doubled or
// rejected on either side shows up as a difference in the counts.
TEST_F(CargaGuiones, EveryScriptLoadsAndEveryTableReadsBackItsDemoRows) {
  // Stops here when a script failed, and prints the gathered messages. The queries below would
  // otherwise fail as a consequence and hide the cause.
  ASSERT_EQ(fallas_, "");
  const auto datos = guiones::LeaCarpeta(kCarpeta + "/demo");
  // No working database is named, because the catalogue's keys are full names of the form
  // base..NOMBRE and can go straight into the from clause.
  auto sesion = servidor_->SesionAdministrador();
  // The catalogue is a map, so tables come in the order of their full names, the same on each run.
  // The map owns its entries, so it does not matter that the list of schemas it was made from is a
  // temporary.
  for (const auto& [nombre, tabla] : guiones::Catalogo(guiones::LeaCarpeta(kCarpeta + "/schema"))) {
    SCOPED_TRACE(nombre);
    std::string columnas;
    // Columns are asked for by name and not with an asterisk, so a column that the script declares
    // and the engine does not know makes the query fail. Two columns a and b give "a, b"; the
    // first one gets no comma before it.
    for (const auto& columna : tabla.columnas) columnas += (columnas.empty() ? "" : ", ") + columna.nombre;
    const auto salida = sesion->EjecuteLote("select " + columnas + " from " + nombre);
    const servidor::ResultadoSql* filas = salida.Resultado();
    // A null means the statement gave no result set at all, which is different from a result with
    // zero rows. The assertion ends the whole test, since the pointer is used right after it.
    ASSERT_NE(filas, nullptr) << Mensajes(salida.Mensajes());
    EXPECT_EQ(filas->Columnas(), static_cast<int>(tabla.columnas.size()));
    // A view has no insert rows of its own to count. Its select has already run by now, so a view
    // that names a missing table or column has been caught.
    if (tabla.esVista) continue;
    // Counts just the rows written out as insert ... values; the reader notes an insert ... select
    // by its table name without working out its rows.
    const std::size_t escritas = guiones::Filas(datos, tabla.base, tabla.nombre).size();
    if (guiones::TieneFilasDerivadas(datos, tabla.base, tabla.nombre)) {
      // The comparison is strict, so an insert ... select that finds nothing fails the test: with
      // 10 rows written out, the engine must hold at least 11.
      EXPECT_GT(filas->Filas(), escritas);  // an insert ... select adds its own
    } else {
      // With no derived rows the count must match exactly, so a row skipped on load and a row
      // inserted twice both fail. A table without demo data must come back empty.
      EXPECT_EQ(filas->Filas(), escritas);
    }
  }
}

// Statements as the screens send them (with the demo's identities filled in), run in the working
// database custodia, and how many rows they must find.
struct Consulta {
  // Used just as the trace label, so that a failure names the screen and not merely a row count.
  const char* pantalla;
  const char* sql;
  // Both bounds are inclusive. Equal bounds, as in 11 and 11, demand an exact count; a wider pair
  // such as 1 and 100 leaves room for the demo data to grow.
  size_t minimo;
  size_t maximo;
};

// No entry has a minimum of zero, so an empty result fails for each of them. Tables named without
// a database, such as MEMISION or CEMISORE, are found through the working database, so these
// entries depend on the session being opened in custodia. The literals are tied to the demo
// scripts: 20261214 is the demo's today, and changing an operation number or user there means
// changing it here. The statements keep their original form, with outer joins written *= and line
// breaks inside the text, because the engine must accept them in that form.
const Consulta kConsultas[] = {
    {"login: the user with its company",
     "select cod_usu, SEUSUARI.nemo_emp, cla_usu, CONVERT(CHAR(8),fec_exp,112), est_usu, ind_imp, ult_ing, ind_age, "
     "tip_emp, SEUSUARI.nemo_suc from seguridad..SEUSUARI, seguridad..SEMPRESA where 'CORREDOR' = cod_usu and "
     "SEUSUARI.nemo_emp = SEMPRESA.nemo_emp and SEUSUARI.nemo_suc = SEMPRESA.nemo_suc",
     1, 1},
    {"automatic login: user, company, branch, agency and company type",
     "select seguridad..SEUSUARI.cod_usu from seguridad..SEUSUARI, seguridad..SEMPRESA, seguridad..SEUSUAGE where "
     "SEMPRESA.nemo_emp = SEUSUARI.nemo_emp and SEMPRESA.nemo_suc = SEUSUARI.nemo_suc and SEUSUAGE.cod_usu = "
     "SEUSUARI.cod_usu and SEUSUARI.cod_usu = 'CORREDOR' and SEUSUARI.nemo_emp = 'ALDEB' and SEUSUARI.nemo_suc = "
     "'ALDEB' and SEUSUAGE.cod_age = 'AGCEN' and SEMPRESA.tip_emp = 'PUEST'",
     1, 1},
    {"authorising user: active user, system and profile",
     "select l.nemo_per, u.nemo_emp, u.nemo_suc, convert(char(8),u.fec_exp,112) from seguridad..SESISTEM s, "
     "seguridad..SEUSUARI u, seguridad..SEUSSIPE i, seguridad..SEPERFIL l where i.nemo_sis = s.nemo_sis and "
     "i.cod_usu = u.cod_usu and i.nemo_per = l.nemo_per and i.cod_usu = 'FIRMANTE' and u.est_usu = 'A' and "
     "i.nemo_sis = 'VORTA' and s.est_sis = 'A' and l.est_per = 'A'",
     1, 1},
    {"version gate", "select num_ver,fec_mod,bytes,nom_exe from seguridad..SESISTEM where nemo_sis='VORTA'", 1, 1},
    {"system state by program file", "select est_sis from seguridad..SESISTEM where nom_exe = 'selka'", 1, 1},
    {"custody-place descriptor",
     "select DescriptorEnum from custodia..INTER_DESCRIPTORES where Category = 10 and DescriptorId = '1'", 1, 1},
    {"custody operations pick list",
     "select c.nem_dep, c.cod_cta+c.cod_sub, e.num_isi, c.operacion, c.facial-c.facial_liquidado-c.facial_proceso-"
     "c.facial_anotado from marbo..CEMISION e, custodia..INT_CUSTODIA c, marbo..CECUENTA u where e.nem_emi=c.nem_emi "
     "and e.nem_ins=c.nem_ins and e.cod_emi=c.cod_emi and e.est_emi='I' and c.nem_dep=u.nem_dep and "
     "c.nem_suc=u.nem_suc and c.cod_cta=u.cod_cta and c.cod_sub=u.cod_sub and "
     "c.facial-c.facial_liquidado-c.facial_proceso-c.facial_anotado>0 and c.nem_dep = 'ALDEB' order by e.fec_ven, "
     "c.operacion",
     50, 1000},
    {"titles in international custody pick list",
     "select c.nem_dep, c.operacion, sum(c.monto-c.monto_liquidado-c.monto_proceso-monto_anotado) from "
     "custodia..INT_TITULO c, marbo..CECUENTA u, custodia..INT_LOTE_VALOR l, custodia..INT_LOTE lo where "
     "c.nem_dep=u.nem_dep and c.nem_suc=u.nem_suc and c.cod_cta=u.cod_cta and c.cod_sub=u.cod_sub and "
     "c.lote=l.lote and c.consecutivo=l.consecutivo and l.lote=lo.lote group by c.nem_dep, c.nem_suc, c.cod_cta, "
     "c.cod_sub, c.operacion, c.fecha_vencim, l.nem_emi, l.nem_ins, lo.cod_custodio having "
     "sum(c.monto-c.monto_liquidado-c.monto_proceso-monto_anotado)>0",
     1, 100},
    {"instruction grid: cash, sales and purchases",
     "select i.instruccion, en.tiquete from custodia..INT_INSTRUCCION i, custodia..INT_TRANS_EFECTIVO e, "
     "custodia..INT_INSTRUCCION_ENVIADA en where i.instruccion=e.instruccion and i.cod_custodio*=en.cod_custodio "
     "and i.instr_custodio*=en.instr_custodio\n union all (\nselect i.instruccion, en.tiquete from "
     "custodia..INT_INSTRUCCION i, custodia..INT_TRANS_VALORES v, custodia..INT_INTERNAS_VENTAS n, marbo..CEMISION "
     "e, custodia..INT_INSTRUCCION_ENVIADA en where i.instruccion=n.instruccion and i.instruccion=v.instruccion and "
     "n.cod_emi=e.cod_emi and n.nem_emi=e.nem_emi and n.nem_ins=e.nem_ins and i.cod_custodio*=en.cod_custodio and "
     "i.instr_custodio*=en.instr_custodio)\n union all (\nselect i.instruccion, en.tiquete from "
     "custodia..INT_INSTRUCCION i, custodia..INT_TRANS_VALORES v, custodia..INT_INTERNAS_COMPRAS c, "
     "marbo..CEMISION e, custodia..INT_INSTRUCCION_ENVIADA en where i.instruccion=c.instruccion and "
     "i.instruccion=v.instruccion and c.cod_emi=e.cod_emi and c.nem_emi=e.nem_emi and c.nem_ins=e.nem_ins and "
     "i.cod_custodio*=en.cod_custodio and i.instr_custodio*=en.instr_custodio)\norder by 1",
     11, 11},
    {"imported Clearstream lines of a depositant",
     "select TIPO, CUENTA, ISIN, NOMINAL=convert(numeric(28,5),NOMINAL) from INT_INST_CLEARSTREAM where CUENTA in "
     "(select num_cuenta from INT_CUENTA_CUSTODIO where depositante = 'ALDEB')",
     1, 10},
    {"custodian accounts of a depositant without its own",
     "select num_cuenta + ' - ' + nom_cuenta from custodia..INT_CUENTA_CUSTODIO where cod_custodio=2 and estado = 1 "
     "and depositante = 'RUZAD' union select num_cuenta + ' - ' + nom_cuenta from custodia..INT_CUENTA_CUSTODIO "
     "where cod_custodio=2 and estado = 1 and depositante is null and not exists(select 1 from "
     "custodia..INT_CUENTA_CUSTODIO where cod_custodio=2 and estado = 1 and depositante = 'RUZAD') order by 1",
     1, 1},
    {"guarantee screen: the initial guarantee row of an operation",
     "select m.cons, vv.tasa, des_mone, valor_garantia_actualizado, valor_garantia_requerido, "
     "valor_transado_actualizado, f.factor, substring(v.Cuenta,9,6) as 'Cuenta' from bursatil..MSGAROPE m, "
     "bursatil..GEMONEDA g, bursatil..FACTMULT f, custodia..vwInformation_warranty v, estandar..vista_EMISION vv "
     "where m.num_ope = '0002612000' and g.cod_mone = m.cod_mone and g.cod_mone = f.cod_mon and m.mone_liq = "
     "f.cod_liq and m.num_ope = v.NumeroContratoHoy and vv.num_isi = m.num_isi and v.Posicion = 'Garante'",
     1, 1},
    {"repurchase operations pick list of a broker",
     "select distinct m.num_ope, m.nemo_pue, m.nemo_sucur, m.monto_ope, m.por_gar, substring(v.Cuenta,9,6) Cuenta "
     "from bursatil..MSGAROPE m, custodia..vwInformation_warranty v where m.num_ope = v.NumeroContratoHoy and "
     "m.cons = 1 and nemo_pue = 'ALDEB' and nemo_sucur = 'ALDEB' and v.Posicion = 'Garante' order by num_ope",
     1, 10},
    {"settlement and adjustment of guarantees",
     "select a.num_ope, isnull(monto_liq_hoy,0), isnull(monto_ope,0), isnull(valor_transado_actualizado,0), e.nom_dep, "
     "isnull(monto_dia1,0), garan_mar from bursatil..MSGAROPE a LEFT JOIN bursatil..RECONMON b on a.num_ope = "
     "b.num_ope, estandar..VEPREMER x, marbo..vwCEDEPOSI e where a.cons = 1 and a.nemo_emi = x.nemo_emi and "
     "a.nemo_ins = x.nemo_ins and a.serie = x.serie and a.nemo_pue = e.nem_dep and convert(char(8),x.fec_vec,112) = "
     "(select convert(char(8),max(fec_vec), 112) from estandar..VEPREMER) order by a.nemo_pue",
     1, 10},
    {"end of the revaluation of guarantees (the demo's today)",
     "select fecha from bursatil..GEBITACO where sistema = 'ZUB' and cod_pro='REVALGAR' and "
     "convert(char(8),fecha,112)='20261214' and datos='[Fin][Valoracion Recompras]'",
     1, 1},
    {"lending: issues available, read from the working database",
     "select distinct nemo_emi, nemo_ins, serie from MEMISION where est_emi = 'A' and ind_pre = 'S'", 1, 20},
    {"lending: the borrower's clients",
     "select cod_cli, des_cta, monto from estandar..MEPREOPE p, estandar..MEPRECLI b, marbo..CECUENTA c where "
     "p.num_ope = b.num_ope and p.fec_ope = b.fec_ope and b.tip_par = 'C' and p.pue_com = c.nem_dep and "
     "p.sucur_com = c.nem_suc and substring(b.cod_cli,1,3) = c.cod_cta and substring(b.cod_cli,4,6) = c.cod_sub and "
     "p.num_ope = '0000012345'",
     1, 1},
    {"delivery screens: issuer read from the working database",
     "select nem_emi from CEMISORE where nem_emi = 'FENIX'", 1, 1},
    {"repo in account: balance of an entry, read from the working database",
     "select SaldoDisponible-SaldoSobreGiro from vwSaldoReportosCuenta where Id = 1", 1, 1},
    {"holder register of an issuer's user",
     "select a.nom_acc, a.tip_per, a.num_ced, a.num_acc from marbo..CACCIONI a where exists (select 1 from "
     "marbo..CACCIEMI r where r.num_acc=a.num_acc and r.nem_emi='FENIX') order by a.nom_acc",
     1, 50},
    {"client accounts pick list",
     "select c.nem_dep, c.nem_suc, c.cod_cta+c.cod_sub, c.des_cta, d.nom_dep from marbo..CECUENTA c, "
     "marbo..CEDEPOSI d where c.nem_dep=d.nem_dep and c.nem_suc=d.nem_suc and c.estado = 'A' order by 4",
     40, 100},
    {"annotated operations pick list",
     "select c.nem_dep, c.cod_cta+c.cod_sub, e.num_isi, c.operacion, da.anotacion, sum(da.monto+da.agregado-"
     "da.devuelto) from marbo..CEMISION e, custodia..INT_CUSTODIA c, marbo..CECUENTA u, "
     "custodia..INT_ANOTACION_CUSTODIA da, custodia..INT_ANOTACION a where e.nem_emi=c.nem_emi and "
     "e.nem_ins=c.nem_ins and e.cod_emi=c.cod_emi and e.est_emi='I' and c.nem_dep=u.nem_dep and "
     "c.nem_suc=u.nem_suc and c.cod_cta=u.cod_cta and c.cod_sub=u.cod_sub and da.cod_cta=c.cod_cta and "
     "da.cod_sub=c.cod_sub and da.cod_custodio=c.cod_custodio and da.num_cuenta=c.num_cuenta and "
     "da.nem_emi=c.nem_emi and da.nem_ins=c.nem_ins and da.cod_emi=c.cod_emi and da.operacion=c.operacion and "
     "c.nem_dep=a.nem_dep and c.nem_suc=a.nem_suc and da.anotacion=a.anotacion and "
     "da.monto+da.agregado-da.devuelto>0 group by c.nem_dep, c.cod_cta, c.cod_sub, e.num_isi, c.operacion, "
     "da.anotacion, e.fec_ven, c.nem_emi, c.nem_ins, c.cod_custodio, c.num_cuenta, c.nem_suc, e.cod_emi",
     12, 12},  // every annotated position is of its annotation's depositant
    {"financial events pick list",
     "select convert(varchar,a.asamblea)+'.'+convert(varchar,a.suceso), e.emisor, a.tipo_suceso, a.estado from "
     "custodia..AES_SUCESO_FINANCIERO a, custodia..AES_ASAMBLEA_ACCIONISTA e where a.asamblea=e.asamblea order by "
     "a.asamblea,a.suceso",
     9, 9},
    {"local-market operations search",
     "select v.venta, convert(char(10),v.fecha_venta,103) from custodia..INT_OPERACION_VENTA v, marbo..CEDEPOSI dc, "
     "marbo..CEDEPOSI dv, marbo..CEINSTRU i, marbo..CEMISORE e where v.nem_dep=dv.nem_dep and v.nem_suc=dv.nem_suc "
     "and v.pue_com=dc.nem_dep and v.suc_com=dc.nem_suc and v.nem_ins=i.nem_ins and v.nem_emi=e.nem_emi order by "
     "v.venta",
     38, 38},
    {"transfer titles held in a guarantee custody",
     "select m.cus_sal from marbo..CEDETTRA m, marbo..CECUSTOD c where m.cus_sal = c.nem_cus and m.sub_sal = "
     "c.sub_cus and (pig_bol = 'S' or pig_dep = 'S')",
     1, 1},
    {"extraordinary contributions of the demo's today",
     "select ContratoNegociacionHoy, Consecutivo, Custodio, Facial, Estado from bursatil..vista_APORTES_EXTRAORDINARIOS "
     "a where Custodio = Custodio and ((FechaAporte >= '20261214 00:00:00' and FechaAporte <= '20261214 23:59:59') "
     "or (FechaPlazo >= '20261214 00:00:00' and FechaPlazo <= '20261214 23:59:59')) order by Custodio",
     2, 2},
    {"person types", "select tipo, descripcion, formato, tipo_persona, nacionalidad, usable, largo_minimo, "
     "largo_maximo from custodia..GEN_TIPO_PERSONA order by tipo", 9, 9},
    {"this month's movements of an operation",
     "select e.nem_dep, e.nem_suc from marbo..CEHISENC e where e.num_ope = '202509000000' and e.ind_esp = 'A' group "
     "by e.nem_dep, e.nem_suc",
     1, 1},
    {"monthly history: titles of an operation with their custody",
     "select d.num_tit, val_fa, convert(char(10),fec_ven,103), cod_cta, cod_sub, nem_lug, pig_bol, pig_dep, "
     "dia_ven, ope_sal, est_tit, num_isi from historico..CEME2611 m, historico..CEMD2611 d, marbo..CECUSTOD c where "
     "m.num_ope = d.num_ope and m.fec_ope = d.fec_ope and d.nem_cus = c.nem_cus and d.sub_cus = c.sub_cus and "
     "m.num_ope = '202509000000' and nem_dep = 'ALDEB'",
     3, 3},
    {"monthly history: a movement with its destination",
     "select A.con_mov, isnull(B.num_ope,A.num_ope), isnull(B.nem_dep,A.nem_dep) from historico..CMOE2611 A, "
     "historico..CMOE2611 B where A.con_mov *= B.con_mov and A.fec_mov *= B.fec_mov and A.tip_mov *= B.tip_mov and "
     "A.ind_esp = 'A' and B.ind_esp = 'P' and A.num_ope = '202509000000'",
     1, 1},    {"temporary titles of a value group, read under a shared lock",
     "select num_titulo, convert(char(10),fecha_vencim,103), monto, timestamp from custodia..INT_TMP_TITULO "
     "holdlock where lote=4 and consecutivo=1",
     2, 2},
    {"temporary coupons of one title, read under a shared lock",
     "select num_cupon, convert(char(10),fecha_inicio,103),convert(char(10),fecha_vencim,103), monto, timestamp\r\n"
     "from custodia..INT_TMP_CUPON holdlock\r\nwhere lote=4\r\nand consecutivo=1\r\nand num_titulo='LT0000000001'",
     4, 4},
};

// The scripts may load and still not serve a screen, for example when the two sides of a join hold
// different keys. This test catches that, because a statement that runs but matches too few or too
// many rows fails.
TEST_F(CargaGuiones, TheScreensStatementsFindTheDemoRows) {
  ASSERT_EQ(fallas_, "");
  // One session serves all the statements, opened in custodia because some of them name tables
  // without a database.
  auto sesion = servidor_->SesionAdministrador("custodia");
  for (const Consulta& consulta : kConsultas) {
    SCOPED_TRACE(consulta.pantalla);
    const auto salida = sesion->EjecuteLote(consulta.sql);
    const servidor::ResultadoSql* filas = salida.Resultado();
    // No result set means that the engine refused the statement; its messages are printed and the
    // test ends, so later statements are not tried. A count outside the bounds, in contrast, is
    // noted and the loop goes on.
    ASSERT_NE(filas, nullptr) << Mensajes(salida.Mensajes());
    EXPECT_GE(filas->Filas(), consulta.minimo);
    // The upper bound catches a join that lost a condition, or a filter the engine ignored, since
    // either would return more rows than the demo data can justify.
    EXPECT_LE(filas->Filas(), consulta.maximo);
  }
}

}  // namespace prueba_carga_guiones_cpp
