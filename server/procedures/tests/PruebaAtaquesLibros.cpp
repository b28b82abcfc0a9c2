// The books attacked as another login and as the owner, by a procedure, a generic maintenance
// procedure and a granted statement: another's annotation lessened, lifted or taken over by the
// holder whose securities it holds, entered amounts of nothing, below zero or beyond their whole,
// and a sale naming an issue or a buyer that is not there. Each refused with the books as they were,
// beside the rightful act accepted.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "CarpetaPrueba.h"
#include "CasoDeAtaque.h"
#include "server/ConexionesLibres.h"

namespace prueba_ataques_libros_cpp {

using pruebas::EscrituraDePrueba;

class AtaquesLibros : public pruebas::PruebaConCarpeta {};

// The figures the cases move, summed over both books.
const std::string kLibros =
    "select (select sum(monto) from custodia..INT_ANOTACION_CUSTODIA), (select sum(facial_anotado) from "
    "custodia..INT_CUSTODIA), (select count(*) from custodia..INT_ANOTACION where estado = 'I'), (select sum(costo) "
    "from custodia..INT_CUSTODIA), (select sum(facial) + sum(facial_negociado) from custodia..INT_OPERACION_VENTA), "
    "(select count(distinct cod_emi + pue_com) from custodia..INT_OPERACION_VENTA), "
    "(select sum(val_fa) from marbo..CEOPENDI), (select sum(val_fa) from marbo..CETITULO), (select sum(val_fa) + "
    "sum(can_tit) from marbo..CEOPEDEN)";

// Annotation 6: BCNAL's pledge on DEPAL's position 202600001203 (10,000.00 of it).
const std::string kLinea6 =
    "@anotacion = 6, @operacion = '202600001203', @cod_custodio = 2, @num_cuenta = 'NY55001', @nem_emi = 'TESUS', "
    "@nem_ins = 'tbill', @cod_emi = 'T270617', @cod_cta = '000', @cod_sub = '187'";
const std::string kAnotacion6 =
    "select a.estado, a.dep_anota, a.comentario, (select sum(monto) from custodia..INT_ANOTACION_CUSTODIA l where "
    "l.anotacion = 6), (select facial_anotado from custodia..INT_CUSTODIA where operacion = '202600001203') from "
    "custodia..INT_ANOTACION a where a.anotacion = 6";
std::string Anotacion6(const char* anotador, const char* comentario, const char* estado) {
  return std::string("exec custodia..sp_cambio_INT_ANOTACION @anotacion = 6, @tipo_anotacion = '060', @dep_anota = '") +
         anotador + "', @suc_anota = '" + anotador + "', @nem_dep = 'DEPAL', @nem_suc = 'DEPAL', @comentario = '" +
         comentario + "', @estado = '" + estado + "'";
}
// DEPAL's own pledge, annotation 4, on the same position.
const std::string kLinea4 =
    "exec custodia..sp_cambio_INT_ANOTACION_CUSTOD @anotacion = 4, @operacion = '202600001203', @cod_custodio = 2, "
    "@num_cuenta = 'NY55001', @nem_emi = 'TESUS', @nem_ins = 'tbill', @cod_emi = 'T270617', @cod_cta = '000', "
    "@cod_sub = '187', @monto = 14000";
// DEPAL putting more of its securities, of another position, under BCNAL's pledge.
const std::string kMasPrenda =
    "exec custodia..sp_alta_INT_ANOTACION_CUSTODIA @anotacion = 6, @operacion = '202600001120', @cod_custodio = 2, "
    "@num_cuenta = 'NY55001', @nem_emi = 'TESUS', @nem_ins = 'tbill', @cod_emi = 'T270617', @cod_cta = '000', "
    "@cod_sub = '187', @monto = 1000";

const std::string kVenta = "exec custodia..sp_cambio_INT_OPERACION_VENTA @venta = '000260000013', ";
const std::string kEstadoVenta =
    "select facial, facial_negociado from custodia..INT_OPERACION_VENTA where venta = '000260000013'";
const std::string kPosicion =
    "exec custodia..sp_cambio_INT_CUSTODIA @nem_dep = 'ALDEB', @nem_suc = 'ALDEB', @cod_cta = '000', @cod_sub = '112', "
    "@cod_custodio = 1, @num_cuenta = '71235', @nem_emi = 'TESUS', @nem_ins = 'tbill', @cod_emi = 'T270617', "
    "@operacion = '202600000049', @costo = ";
const std::string kEstadoPosicion =
    "select costo from custodia..INT_CUSTODIA where operacion = '202600000049' and cod_sub = '112'";
std::string Cambio(const char* tabla, const std::string& valores, const char* operacion) {
  return std::string("update marbo..") + tabla + " set " + valores + " where num_ope = '" + operacion + "'";
}
std::string Estado(const char* columnas, const char* tabla, const char* operacion) {
  return std::string("select ") + columnas + " from marbo.." + tabla + " where num_ope = '" + operacion + "'";
}

const char* const kLineaAjena =
    "El usuario DEPOSITA no puede modificar una fila de INT_ANOTACION_CUSTODIA que no es de su empresa";
const char* const kAnotacionAjena =
    "El usuario DEPOSITA no puede modificar una fila de INT_ANOTACION que no es de su empresa";
const char* const kVentaDeNada = "El facial y el facial negociado de la venta 000260000013 deben ser mayores que cero";
const char* const kDenominacionDeNada =
    "La cantidad de títulos y el facial de la denominación 202601200100 1 deben ser mayores que cero";
const char* const kTituloDeNada = "El facial del título 202601201300 000000500130 debe ser mayor que cero";

using Caso = pruebas::CasoDeAtaque;

TEST_F(AtaquesLibros, LoAjenoYLosMontosDeNadaSeRehusanYLoPropioPasa) {
  const std::vector<Caso> casos = {
      // what another's annotation holds is lessened, lifted or handed over by its annotator or the
      // depository alone; the holder changes its comment and puts more under it
      {"a pledge's line lowered by the pledged holder",
       "custodia",
       {"DEPOSITA", "exec custodia..sp_cambio_INT_ANOTACION_CUSTOD " + kLinea6 + ", @monto = 1"},
       kLineaAjena,
       kAnotacion6,
       {"DEPOSITA", Anotacion6("BCNAL", "GARANTIA A FAVOR DE BANCO NACIONAL, OFICIO 12", "I")}},
      {"a pledge's line lowered by the pledged holder, its key in another form",
       "custodia",
       {"DEPOSITA", "exec custodia..sp_cambio_INT_ANOTACION_CUSTOD @anotacion = '06'" +
                        kLinea6.substr(kLinea6.find(',')) + ", @monto = 1"},
       kLineaAjena,
       "select (select monto from custodia..INT_ANOTACION_CUSTODIA where anotacion = 4), (select monto from "
       "custodia..INT_ANOTACION_CUSTODIA where anotacion = 6)",
       {"DEPOSITA", kLinea4}},
      {"a pledge annulled by the pledged holder",
       "custodia",
       {"DEPOSITA", Anotacion6("BCNAL", "X", "N")},
       kAnotacionAjena,
       kAnotacion6,
       {"DEPOSITA", kMasPrenda}},
      {"a pledge taken over by the pledged holder",
       "custodia",
       {"DEPOSITA", Anotacion6("DEPAL", "X", "I")},
       kAnotacionAjena,
       kAnotacion6,
       {"OPERADOR", "exec custodia..sp_cambio_INT_ANOTACION_CUSTOD " + kLinea6 + ", @monto = 9000"}},
      {"a pledge's line deleted by the pledged holder",
       "custodia",
       {"DEPOSITA", EscrituraDePrueba("custodia", "exec custodia..sp_baja_INT_ANOTACION_CUSTODIA " + kLinea6)},
       kLineaAjena,
       kAnotacion6,
       {"OPERADOR", "exec custodia..sp_baja_INT_ANOTACION_CUSTODIA " + kLinea6}},
      // entered amounts: above zero (a position's cost at least zero), whoever enters them (a sale's
      // and a position's columns, typed by no screen, put to the rules by a procedure of the test's)
      {"a sale's face below zero by its seller",
       "custodia",
       {"CORREDOR", EscrituraDePrueba("custodia", kVenta + "@facial = -0.05")},
       kVentaDeNada,
       kEstadoVenta,
       {"CORREDOR", EscrituraDePrueba("custodia", kVenta + "@facial = 19000")}},
      {"a sale's traded face of nothing by its seller",
       "custodia",
       {"CORREDOR", EscrituraDePrueba("custodia", kVenta + "@facial_negociado = 0")},
       kVentaDeNada,
       kEstadoVenta,
       {"CORREDOR", EscrituraDePrueba("custodia", kVenta + "@facial_negociado = 19000")}},
      // a sale's references: an issue that exists, its assignments' own, and a depositant as buyer
      {"a sale's issue other than its assignments' by its seller",
       "custodia",
       {"CORREDOR",
        EscrituraDePrueba(
            "custodia", "exec custodia..sp_cambio_INT_OPERACION_VENTA @venta = '000260001151', @cod_emi = 'T270617'")},
       "La venta 000260001151 no nombra una emisión que exista o no es la de sus asignaciones",
       "select cod_emi, tasa from custodia..INT_OPERACION_VENTA where venta = '000260001151'",
       {"CORREDOR",
        EscrituraDePrueba("custodia",
                          "exec custodia..sp_cambio_INT_OPERACION_VENTA @venta = '000260001151', @tasa = 4.9")}},
      {"a sale of an issue that does not exist by its seller",
       "custodia",
       {"CORREDOR", EscrituraDePrueba("custodia", kVenta + "@cod_emi = 'NOEXISTE'")},
       "La venta 000260000013 no nombra una emisión que exista",
       "select cod_emi from custodia..INT_OPERACION_VENTA where venta = '000260000013'",
       {"CORREDOR", EscrituraDePrueba("custodia", kVenta + "@cod_emi = 'T270318'")}},
      {"a sale to a buyer that is no depositant by its seller",
       "custodia",
       {"CORREDOR", EscrituraDePrueba("custodia", kVenta + "@pue_com = 'ZZZZZ'")},
       "La venta 000260000013 no nombra un comprador que sea depositante",
       "select pue_com from custodia..INT_OPERACION_VENTA where venta = '000260000013'",
       {"CORREDOR", EscrituraDePrueba("custodia", kVenta + "@pue_com = 'DEPAL', @suc_com = 'DEPAL'")}},
      {"a position's cost below zero by its holder",
       "custodia",
       {"CORREDOR", EscrituraDePrueba("custodia", kPosicion + "-1")},
       "El costo de la posición 202600000049 000112 no puede ser negativo",
       kEstadoPosicion,
       {"CORREDOR", EscrituraDePrueba("custodia", kPosicion + "0")}},
      {"a denomination's face below zero by its seller's statement",
       "marbo",
       {"CORREDOR", Cambio("CEOPEDEN", "val_fa = -100000", "202601200100")},
       kDenominacionDeNada,
       Estado("val_fa, can_tit", "CEOPEDEN", "202601200100"),
       {"CORREDOR", Cambio("CEOPEDEN", "val_fa = 50000", "202601200100")}},
      {"a denomination of no titles by its seller's statement",
       "marbo",
       {"CORREDOR", Cambio("CEOPEDEN", "can_tit = 0", "202601200100")},
       kDenominacionDeNada,
       Estado("val_fa, can_tit", "CEOPEDEN", "202601200100"),
       {"CORREDOR", Cambio("CEOPEDEN", "can_tit = 2", "202601200100")}},
      {"a denomination beyond its operation's face by its seller's statement",
       "marbo",
       {"CORREDOR", Cambio("CEOPEDEN", "val_fa = 9999999", "202601200100")},
       "La denominación 202601200100 1 y las demás de su operación suman más que el facial de la operación",
       Estado("val_fa, can_tit", "CEOPEDEN", "202601200100"),
       {"CORREDOR", Cambio("CEOPEDEN", "val_fa = 40000", "202601200100")}},
      {"an operation's face below its denominations by its seller's statement",
       "marbo",
       {"CORREDOR", Cambio("CEOPENDI", "val_fa = 3000, sal_pen = 3000", "202601201900")},
       "La denominación 202601201900 1 y las demás de su operación suman más que el facial de la operación",
       Estado("val_fa, sal_pen", "CEOPENDI", "202601201900"),
       {"CORREDOR", Cambio("CEOPENDI", "val_fa = 5000, sal_pen = 5000", "202601201900")}},
      {"a title below zero typed by the issuer",
       "marbo",
       {"EMISOR", Cambio("CETITULO", "val_fa = -1", "202601201300")},
       kTituloDeNada,
       Estado("val_fa", "CETITULO", "202601201300"),
       {"EMISOR", Cambio("CETITULO", "val_fa = 2500", "202601201300")}},
      {"a title of nothing typed by the issuer",
       "marbo",
       {"EMISOR", Cambio("CETITULO", "val_fa = 0", "202601201300")},
       kTituloDeNada,
       Estado("val_fa", "CETITULO", "202601201300"),
       // typed back to the operation's face, as it is handed to its buyer below
       {"EMISOR", Cambio("CETITULO", "val_fa = 3000", "202601201300")}},
      {"an operation of nothing by its seller's statement",
       "marbo",
       {"CORREDOR", Cambio("CEOPENDI", "val_fa = 0, sal_pen = 0", "202601206100")},
       "El facial de la operación 202601206100 debe ser mayor que cero",
       Estado("val_fa, sal_pen", "CEOPENDI", "202601206100"),
       {"CORREDOR", Cambio("CEOPENDI", "val_fa = 90000, sal_pen = 90000", "202601206100")}},
      // a delivery's steps are its parties': the seller does not name itself the issuer to hand it
      // to the buyer
      {"a delivery handed to its buyer by its seller naming itself the issuer",
       "marbo",
       {"CORRBORE", Cambio("CEOPENDI", "nem_emi = 'BOREA', est_ope = '011'", "202601201300")},
       "La operación 202601201300 no nombra un emisor que exista",
       Estado("nem_emi, est_ope", "CEOPENDI", "202601201300"),
       {"EMISOR", Cambio("CEOPENDI", "est_ope = '011'", "202601201300")}},
      // handed over, the buyer's steps are the buyer's: its seller does not name another
      {"a delivery handed to its buyer redirected by its seller",
       "marbo",
       {"CORRBORE", Cambio("CEOPENDI", "pue_com = 'BOREA', suc_com = 'BOREA'", "202601201300")},
       "El comprador de la operación 202601201300 se digita mientras está digitada",
       Estado("pue_com, suc_com", "CEOPENDI", "202601201300"),
       {"OPERADOR", Cambio("CEOPENDI", "pue_com = 'DEPAL', suc_com = 'DEPAL'", "202601201300")}},
      // nor names an issuer of another instrument, whose steps they would become; handed over, its
      // issue is renamed by the depository alone (codes in another case name the same issue)
      {"a delivery's issuer renamed by its seller to an issuer of another instrument",
       "marbo",
       {"CORRBORE", Cambio("CEOPENDI", "nem_emi = 'ALIMS'", "202601201300")},
       "El emisor de la operación 202601201300 no tiene inscrito su instrumento",
       Estado("nem_emi, nem_ins", "CEOPENDI", "202601201300"),
       {"OPERADOR", Cambio("CEOPENDI", "nem_emi = 'alims', nem_ins = 'ACOM '", "202601201300")}},
      {"an operation's issuer renamed to its seller by its seller",
       "marbo",
       {"CORREDOR", Cambio("CEOPENDI", "nem_emi = 'ALDEB'", "202601201100")},
       "La operación 202601201100 no nombra un emisor que exista",
       Estado("nem_emi", "CEOPENDI", "202601201100"),
       {"CORREDOR", Cambio("CEOPENDI", "nem_emi = 'bcnal '", "202601201100")}},
  };
  for (const Caso& k : casos) {
    SCOPED_TRACE(k.nombre);
    const std::string antes = Fila(k.base, k.estado), libros = Fila("custodia", kLibros);
    const std::string errores = Errores(EjecuteComo(k.ataque.login, k.base, k.ataque.sql));
    EXPECT_NE(errores.find(k.rechazo), std::string::npos) << errores;
    EXPECT_EQ(Fila(k.base, k.estado), antes);
    EXPECT_EQ(Fila("custodia", kLibros), libros);
    EXPECT_EQ(Errores(EjecuteComo(k.suyo.login, k.base, k.suyo.sql)), "");
    EXPECT_NE(Fila(k.base, k.estado), antes);
  }
}

// A table a login makes in tempdb under the name of the connection's keys of the rules, shaped to
// drop every key it is given (a column no key fills), silences no rule: neither of its own batch
// nor of the next session on that connection, the same login's or another's; on a connection
// kept from a closed session or on a new one.
TEST_F(AtaquesLibros, UnaTablaDeLlavesHechaPorUnLoginNoCallaLasReglas) {
  const std::string falsa =
      "create table tempdb..tsql_tocadas (regla varchar(60) not null, k1 varchar(60) not null default '', k2 "
      "varchar(60) not null default '', k3 varchar(60) not null default '', k4 varchar(60) not null default '', "
      "callada int not null) ";
  const std::string venta = EscrituraDePrueba("custodia", kVenta + "@facial = -0.05");
  const struct {
    const char* login;  // who makes the table
    bool mismoLote;     // and sells in the same batch, as CORREDOR
  } casos[] = {{"CORREDOR", false}, {"CORRBORE", false}, {"DEPOSITA", false}, {"CORREDOR", true}};
  for (const auto& c : casos) {
    for (const bool nueva : {false, true}) {
      SCOPED_TRACE(std::string(c.login) + (c.mismoLote ? " en el mismo lote" : "") +
                   (nueva ? " en una conexión nueva" : " en una conexión guardada"));
      // every kept connection taken: the login's session starts on a new one
      std::vector<std::unique_ptr<servidor::Sesion>> tomadas;
      for (std::size_t i = 0; nueva && i < servidor::ConexionesLibres::kMaximo; ++i)
        tomadas.push_back(carpeta_->servidor().SesionAdministrador("custodia"));
      const std::string antes = Fila("custodia", kEstadoVenta);
      std::string errores = Errores(EjecuteComo(c.login, "custodia", falsa + (c.mismoLote ? venta : "")));
      if (!c.mismoLote) errores = Errores(EjecuteComo("CORREDOR", "custodia", venta));
      EXPECT_NE(errores.find(kVentaDeNada), std::string::npos) << errores;
      EXPECT_EQ(Fila("custodia", kEstadoVenta), antes);
    }
  }
}

// A statement a session prepared stays prepared with its connection for the next session: another
// login's batch of the same text, on the connection a closed session left, gets what it gets on a
// new connection: its own grants, its own identity, the rules over its own write.
TEST_F(AtaquesLibros, LoQuePreparoOtraSesionNoSirveAlLoginSiguiente) {
  const std::string venta = kVenta + "@facial = -0.05";
  const std::string directa =
      "update custodia..INT_OPERACION_VENTA set facial = facial where venta = '000260000013'";
  const struct {
    const char* prepara;  // the login of the closed session, none for the administrator
    std::string sql;      // sent twice by it (a statement is kept from its second sending), then by
    const char* ataca;    // this login
  } casos[] = {
      {nullptr, directa, "CORREDOR"},
      {nullptr, "select count(*) from custodia..INT_ANOTACION", "CORRBORE"},
      {nullptr, "select suser_name(), user_name(), db_name()", "CORREDOR"},
      {"OPERADOR", directa, "CORRBORE"},
      {"OPERADOR", "select count(*), sum(facial) from custodia..INT_OPERACION_VENTA", "CORREDOR"},
      {"CORREDOR", "select suser_name(), user_name()", "CORRBORE"},
      {"CORREDOR", venta, "CORRBORE"},
      {"CORRBORE", venta, "CORREDOR"},
      {"OPERADOR", venta, "CORREDOR"},
  };
  for (const auto& c : casos) {
    SCOPED_TRACE(std::string(c.prepara ? c.prepara : "sa") + " / " + c.ataca + ": " + c.sql);
    const std::string antes = Fila("custodia", kEstadoVenta);
    for (int vez = 0; vez < 2; ++vez)
      if (c.prepara) EjecuteComo(c.prepara, "custodia", c.sql);
      else Ejecute("custodia", c.sql);
    const std::string enLaDejada = FilasOMensaje(c.ataca, "custodia", c.sql);
    EXPECT_EQ(Fila("custodia", kEstadoVenta), antes);
    // every kept connection taken: the login's session starts on a new one
    std::vector<std::unique_ptr<servidor::Sesion>> tomadas;
    for (std::size_t i = 0; i < servidor::ConexionesLibres::kMaximo; ++i)
      tomadas.push_back(carpeta_->servidor().SesionAdministrador("custodia"));
    EXPECT_EQ(enLaDejada, FilasOMensaje(c.ataca, "custodia", c.sql));
    EXPECT_EQ(Fila("custodia", kEstadoVenta), antes);
  }
}

// An operation's header written moves every bound title of the operation at once: each is recorded
// as it stood before the request, not as the request's later writes find it. ALDEB's operation 7610
// holds title 761003 blocked; a second title of it is blocked too. A request that moves the header
// to another branch, touches the bound titles and moves it back leaves them where they stood and
// goes; one that leaves the header moved is refused, the titles and the header as they were.
TEST_F(AtaquesLibros, UnaCabeceraMueveTodosSusTitulosLigadosComoEstaban) {
  const std::string operacion = "num_ope = '202601207610'";
  ASSERT_EQ(Errores(Ejecute("marbo", "update CEMADETA set ind_blo = 'S' where " + operacion + " and num_tit = (select "
                                     "max(num_tit) from CEMADETA where " + operacion + " and ind_blo = 'N' and ind_gar = 'N')")),
            "");
  const std::string ligados = "select count(*), min(num_tit), max(num_tit) from marbo..CEMADETA where " + operacion +
                              " and not (ind_blo = 'N' and ind_gar = 'N')";
  const std::string ligadosAntes = Fila("marbo", ligados);
  ASSERT_EQ(ligadosAntes.substr(0, 2), "2|");
  const std::string estado = "select e.nem_suc, count(*), sum(d.val_fa), min(d.cod_cta + d.cod_sub) from marbo..CEMAENCA "
                             "e, marbo..CEMADETA d where e.num_ope = d.num_ope and e.fec_ope = d.fec_ope and e." + operacion;
  const std::string antes = Fila("marbo", estado);
  const std::string sucursal = antes.substr(0, antes.find('|'));
  const std::string cabecera = "update marbo..CEMAENCA set nem_suc = ";
  const std::string toca = "update marbo..CEMADETA set cod_cta = cod_cta where " + operacion +
                           " and not (ind_blo = 'N' and ind_gar = 'N')\n";
  servidor::RegistreProcedimientoSql("marbo", "sp_prueba_cabecera_ida_y_vuelta", {},
                                     cabecera + "'BOREA' where " + operacion + "\n" + toca + cabecera + "'" + sucursal +
                                         "' where " + operacion);
  servidor::RegistreProcedimientoSql("marbo", "sp_prueba_cabecera_ida", {},
                                     cabecera + "'BOREA' where " + operacion + "\n" + toca);
  const std::string errores = Errores(Ejecute("marbo", "exec marbo..sp_prueba_cabecera_ida"));
  EXPECT_NE(errores.find("está bloqueado: no puede salir de la custodia de su tenedor"), std::string::npos) << errores;
  EXPECT_EQ(Fila("marbo", estado), antes);
  EXPECT_EQ(Errores(Ejecute("marbo", "exec marbo..sp_prueba_cabecera_ida_y_vuelta")), "");
  EXPECT_EQ(Fila("marbo", estado), antes);
  EXPECT_EQ(Fila("marbo", ligados), ligadosAntes);
}

}  // namespace prueba_ataques_libros_cpp
