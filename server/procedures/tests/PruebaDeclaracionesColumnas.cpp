// Every column of every owned table is declared once beside its owner, and the declarations of
// derived figures, states and references hold after every request on the demo data, whatever path
// wrote the rows: a procedure, a generic maintenance procedure, a granted plain statement.
#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "CarpetaPrueba.h"
#include "TraspasoDemo.h"
#include "server/Servidor.h"
#include "server/procedures/Mantenimiento.h"
#include "server/procedures/Parametros.h"
#include "server/reglas/ReglaDeclaraciones.h"
#include "server/reglas/ReglaPropiedad.h"

namespace prueba_declaraciones_columnas_cpp {

using pruebas::EscrituraDePrueba;

using procedimientos::LiteralSql;
using procedimientos::Mayusculas;

class DeclaracionesColumnas : public pruebas::PruebaConCarpeta {
 protected:
  // The columns of a table by the server's own catalog, in capitals; the row version aside.
  std::set<std::string> Columnas(const std::string& base, const std::string& tabla) {
    const auto out = Ejecute(base, "select * from " + base + ".." + tabla + " where 1 = 0");
    std::set<std::string> r;
    if (const servidor::ResultadoSql* res = out.Resultado())
      for (int k = 0; k < res->Columnas(); ++k)
        if (res->tipos[k].clase != servidor::Clase::Timestamp) r.insert(Mayusculas(res->nombres[k]));
    return r;
  }
};

// Every column of every owned table the demo's catalog holds is declared exactly once, and every
// declaration names a column that exists.
TEST_F(DeclaracionesColumnas, CadaColumnaDeCadaTablaPropiaSeDeclaraUnaVez) {
  ASSERT_EQ(carpeta_->Fallas(), "");
  std::map<std::string, int> declaradas;
  for (const auto& c : procedimientos::DeclaracionesColumnas())
    ++declaradas[Mayusculas(c.base + "." + c.tabla + "." + c.columna)];
  std::set<std::string> existentes;
  int tablas = 0;
  for (const auto& t : procedimientos::DeclaracionesTablas()) {
    if (t.clase != "dueño") continue;
    ++tablas;
    const auto columnas = Columnas(t.base, t.tabla);
    EXPECT_FALSE(columnas.empty()) << t.base << ".." << t.tabla;
    for (const std::string& c : columnas) {
      const std::string nombre = Mayusculas(t.base + "." + t.tabla + "." + c);
      existentes.insert(nombre);
      EXPECT_EQ(declaradas[nombre], 1) << nombre << " must be declared once";
    }
  }
  EXPECT_GT(tablas, 80);
  for (const auto& [nombre, veces] : declaradas)
    if (veces > 0) EXPECT_TRUE(existentes.count(nombre)) << nombre << " is declared but no table holds it";
}

// The demo's rows hold every declaration of a derived figure and of a reference.
TEST_F(DeclaracionesColumnas, LasFilasDeLaDemoCumplenLasDeclaraciones) {
  servidor::RegistreProcedimiento("custodia", "sp_prueba_revise_declaraciones", {}, [](servidor::ContextoProc& c) {
    c.Devuelva({"mensaje"}, {{procedimientos::RevisionDeclaraciones(c)}});
  });
  EXPECT_EQ(Fila("custodia", "exec custodia..sp_prueba_revise_declaraciones"), "");
}

// The columns' declarations, as server/README.md shows them: a table a database between its marks.
TEST_F(DeclaracionesColumnas, ElReadmeMuestraLasDeclaracionesDeColumnas) {
  std::map<std::string, std::map<std::string, std::map<std::string, std::string>>>
      bases;  // base -> table -> kind -> text
  for (const auto& c : procedimientos::DeclaracionesColumnas()) {
    std::string& celda = bases[c.base][c.tabla][c.clase];
    celda += (celda.empty() ? "`" : ", `") + c.columna + "`" + (c.detalle.empty() ? "" : ": " + c.detalle);
  }
  for (const auto& [base, tablas] : bases) {
    SCOPED_TRACE(base);
    std::string tabla =
        "| table | entered by its owner | derived | states and their steps | references |\n"
        "| --- | --- | --- | --- | --- |\n";
    for (const auto& [nombre, clases] : tablas) {
      const auto de = [&clases](const char* clase) {
        const auto it = clases.find(clase);
        return it == clases.end() ? std::string() : it->second;
      };
      tabla += "| `" + nombre + "` | " + de("entrada") + " | " + de("derivada") + " | " + de("estado") + " | " +
               de("referencia") + " |\n";
    }
    pruebas::ReviseTablaDelReadme("<!-- columnas de " + base + " -->\n", "<!-- fin de las columnas de " + base + " -->",
                                  tabla);
  }
}

const char* const kAdministrador = "sa";

struct Caso {
  const char* nombre;
  const char* login;
  const char* base;
  std::string llamada;
  const char* rechazo;  // in the refusal's messages
  std::string estado;   // a select on `base` of what must not move on the refusal
  const char* duenio;   // the rightful login, whose act `suya` moves the state
  std::string suya;
};

const std::string kPosicion =
    "exec custodia..sp_cambio_INT_CUSTODIA @nem_dep = 'ALDEB', @nem_suc = 'ALDEB', @cod_cta = '000', @cod_sub = '112', "
    "@cod_custodio = 1, @num_cuenta = '71235', @nem_emi = 'TESUS', @nem_ins = 'tbill', @cod_emi = 'T270617', "
    "@operacion = '202600000049', ";
const std::string kEstadoPosicion =
    "select facial_anotado, costo from custodia..INT_CUSTODIA where operacion = '202600000049' and cod_sub = '112'";
const std::string kVenta = "exec custodia..sp_cambio_INT_OPERACION_VENTA @venta = ";
const std::string kEstadoVenta =
    "select asignado, aceptado, tasa, estado from custodia..INT_OPERACION_VENTA where venta = ";
// The seller ALDEB covering a sale from its client 000/911's position in TESUS tbill.
std::string Asignacion(const char* monto, const char* venta = "000260001150") {
  return std::string("exec custodia..sp_INT_AsignaOperacionAVenta @venta = '") + venta +
         "', @operacion = '202600000343', @depositante = 'ALDEB', @sucursal = 'ALDEB', @cuenta = '000', "
         "@subcuenta = '911', @con_ope = 0, @can_tit = 0, @monto = " + monto +
         ", @cod_custodio = 1, @num_cuenta = '71235', @emisor = 'TESUS', @instrumento = 'tbill', @serie = "
         "'T270318', @usuario = 'CORREDOR', @proceso = 'CIPRASVE', @sistema = 'VORTA', @empresa = 'ALDEB'";
}
std::string Cuenta(const char* cuenta, const char* estado) {
  return std::string("update marbo..CECUENTA set estado = '") + estado + "' where nem_dep = '" +
         std::string(cuenta).substr(0, 5) + "' and cod_cta = '000' and cod_sub = '" + std::string(cuenta).substr(6) +
         "'";
}
std::string EstadoCuenta(const char* cuenta) {
  return "select estado from marbo..CECUENTA where nem_dep = '" + std::string(cuenta).substr(0, 5) +
         "' and cod_cta = '000' and cod_sub = '" + std::string(cuenta).substr(6) + "'";
}
std::string Exencion(const char* emisor, const char* moneda) {
  return std::string(
             "insert into marbo..CUENTAS_EMISORES_EXENTOS (nem_dep, nem_suc, cod_cta, cod_sub, nem_emi, cod_mon) "
             "values ('ALDEB', 'ALDEB', '000', '344', '") +
         emisor + "', '" + moneda + "')";
}
std::string Tenedor(const char* tipo, const char* numero) {
  return std::string("exec marbo..sp_Alta_CACCIONI @tip_per = '") + tipo + "', @num_ced = '" + numero +
         "', @apellido1 = 'NUEVO', @nom_acc = 'NUEVO', @dir_acc = 'CENTRO', @cod_pai = 'KT'";
}
// The buyer ALDEB accepting a title of one of FENIX's operations whole into its account 000/112.
std::string Aceptacion(const char* operacion, const char* titulo, const char* monto, const char* conse = "001") {
  return std::string(" exec marbo..sp_CUST_AprobarEntrega_TID  @nem_pro = 'CEAPRENT', @usuario = 'CORREDOR', "
                     "@sistema = 'VORTA', @empresa = 'KTL', @num_ope = '") +
         operacion + "', @pue_com = 'ALDEB', @suc_com = 'ALDEB', @cod_cta = '000', @cod_sub = '112', @num_tit = '" +
         titulo + "', @conse = '" + conse + "', @monto = 00000000000000" + monto +
         ", @cuantos = 001, @hilera1 = '00011200000000000" + monto +
         "', @hilera2 = null, @hilera3 = null, @hilera4 = null, @hilera5 = null";
}
// A pending operation and its titles moved to a state by plain statements, as the delivery screen moves them.
std::string Entrega(const char* operacion, const char* estado) {
  return std::string("update marbo..CEOPENDI set est_ope = '") + estado + "' where num_ope = '" + operacion +
         "'\nupdate marbo..CETITULO set est_tit = '" + estado + "' where num_ope = '" + operacion + "'";
}
std::string EstadoEntrega(const char* operacion) {
  return std::string("select o.est_ope, (select min(t.est_tit) + max(t.est_tit) from marbo..CETITULO t where "
                     "t.num_ope = o.num_ope) from marbo..CEOPENDI o where o.num_ope = '") +
         operacion + "'";
}
// ALDEB's adjustment of its account 000/240, loaded today and processed, by its participant.
std::string Ajuste(const char* usuario) {
  return std::string("exec marbo..sp_CUST_carga_ajuste_ctas 'ALDEB', 'ALDEB', '000', '240', '010', '100015298', "
                     "'ALFARO QUESADA ANA', '021010000002403', 1, 0, 'VORTA', 'CIMODCTA', 'ALDEB', '") +
         usuario +
         "'\nexec marbo..sp_CUST_procesa_ajuste_ctas @nem_dep = 'ALDEB', @nem_suc = 'ALDEB', @sistema = 'VORTA', "
         "@cod_pro = 'CIMODCTA', @nem_emp = 'ALDEB', @usuario = '" +
         usuario + "'";
}
const std::string kAjustesAplicados =
    "select count(*) from marbo..AJUSTES_CUENTAS where nem_dep = 'ALDEB' and estadoLeg = 'OK'";
const std::string kAjustesRegistrados =
    "select count(*) from marbo..AJUSTES_CUENTAS where nem_dep = 'ALDEB' and estadoVQ = 'OK'";
// A column of two rows, as one row.
std::string DeDos(const char* columna, const char* tabla, const char* llave, const char* una, const char* otra) {
  const auto de = [&](const char* valor) {
    return std::string("(select ") + columna + " from " + tabla + " where " + llave + " = '" + valor + "')";
  };
  return "select " + de(una) + ", " + de(otra);
}
// ALDEB's direct transfer of operation 202601207804 to BOREA marked carried out by statement (its
// receiver carries it out as the screen does, under its manager's authorisation, by
// pruebas::kRealizacionTraspaso7804).
std::string Realizado(const std::string& nueva = "") {
  return "update marbo..CETRADIR set cod_est = '310'" + (nueva.empty() ? "" : ", nue_ope = '" + nueva + "'") +
         " where num_ope = '202601207804'";
}
const std::string kEstadoTraspaso =
    "select cod_est, observa, nue_ope from marbo..CETRADIR where num_ope = '202601207804'";
std::string Destino(const char* cod_cta, const char* cod_sub) {
  return std::string("update marbo..CEDETTRA set cod_cta = '") + cod_cta + "', cod_sub = '" + cod_sub +
         "' where num_ope = '202601207804'";
}
// BOREA's open batch 2: its value group 1 as stored, but its account and issuer.
std::string Grupo(const char* cod_cta, const char* cod_sub, const char* emisor) {
  return std::string("exec custodia..sp_cambio_INT_LOTE_VALOR @nem_dep = 'BOREA', @nem_suc = 'BOREA', @lote = 2, "
                     "@cod_cta = '") +
         cod_cta + "', @cod_sub = '" + cod_sub + "', @consecutivo = 1, @nem_emi = '" + emisor +
         "', @nem_ins = 'bono$', @nem_tas = null, @fecha_pago = '20260715', @fecha_vencim = '20280715', "
         "@fecha_amortizacion = null, @proximo_pago = '20270115', @periodicidad = 2, @perio_amor = 0, @tasa = 5.5, "
         "@num_pagos = 4, @denominacion = 100000, @minimo = 100000, @monto_original = 400000, @monto_convertido = "
         "400000, @tipo_cambio = 1, @tip_cal = '02'";
}
const std::string kEstadoGrupo =
    "select cod_cta + cod_sub + nem_emi from custodia..INT_LOTE_VALOR where lote = 2 and consecutivo = 1";
// A repo balance changed by plain statement.
std::string Saldo(const char* id, const std::string& cambio) {
  return "update custodia..SALDOREPORTOCUENTA set " + cambio + " where Id = " + id;
}
std::string EstadoSaldo(const char* id) {
  return std::string("select SaldoValorado, SaldoDisponible, SaldoSobreGiro, PorcDesmejora from "
                     "custodia..SALDOREPORTOCUENTA where Id = ") + id;
}
// Annotation 6: BCNAL's pledge on DEPAL's position.
const std::string kPrenda =
    "exec custodia..sp_baja_INT_ANOTACION_CUSTODIA @anotacion = 6, @operacion = '202600001203', @cod_custodio = 2, "
    "@num_cuenta = 'NY55001', @nem_emi = 'TESUS', @nem_ins = 'tbill', @cod_emi = 'T270617', @cod_cta = '000', "
    "@cod_sub = '187'";
std::string Cupon(const char* monto) {
  return std::string("update custodia..INT_ANOTACION_CUPON set monto = ") + monto +
         " where anotacion = 3 and cupon = 'AN0000000011'";
}

// What the books derive, the states' steps and the references, written by hand through a generic
// change procedure or a granted statement, are refused with the books as they were; beside each,
// the rightful act goes through: the owner's change of an entered column, a party's own step.
TEST_F(DeclaracionesColumnas, LoDerivadoLosEstadosYLasReferenciasSeRehusanYLoPropioPasa) {
  const auto gerentes = AbraGerentes();  // the authorising users of the transfers' screens
  // a procedure that moves a custody transfer's state as any other procedure might
  servidor::RegistreProcedimiento(
      "custodia", "sp_prueba_estado_traspaso",
      {servidor::ParametroProc::Requerido("@traspaso"), servidor::ParametroProc::Requerido("@estado")},
      [](servidor::ContextoProc& c) {
        c.Ejecute("update custodia..INT_TRASPASO_DIRECTO set estado = @estado where traspaso = @traspaso");
      });
  // and one that changes a direct transfer's amount
  servidor::RegistreProcedimiento(
      "marbo", "sp_prueba_monto_traspaso",
      {servidor::ParametroProc::Requerido("@num_ope"), servidor::ParametroProc::Requerido("@monto")},
      [](servidor::ContextoProc& c) {
        c.Ejecute("update marbo..CETRADIR set monto = @monto where num_ope = @num_ope");
      });
  const std::vector<Caso> casos = {
      {"a position's annotated face by its holder", "CORREDOR", "custodia",
       EscrituraDePrueba("custodia", kPosicion + "@facial_anotado = 63000"),
       "El facial anotado de la posición 202600000049 000112 se deriva de sus anotaciones", kEstadoPosicion, "CORREDOR",
       EscrituraDePrueba("custodia", kPosicion + "@costo = 12345")},
      {"a position's annotated face by the depository's query login", "CONSULTA", "custodia",
       EscrituraDePrueba("custodia", kPosicion + "@facial_anotado = 20000"),
       "El facial anotado de la posición 202600000049 000112", kEstadoPosicion, "CORREDOR",
       EscrituraDePrueba("custodia", kPosicion + "@costo = 12346")},
      {"a sale's assignment cleared by its buyer", "CORRBORE", "custodia",
       EscrituraDePrueba("custodia", kVenta + "'000260001151', @asignado = 0"),
       "El monto asignado de la venta 000260001151 se deriva de sus asignaciones", kEstadoVenta + "'000260001151'",
       "CORRBORE", EscrituraDePrueba("custodia", kVenta + "'000260001151', @aceptado = 'S'")},
      {"a sale marked assigned by its seller with no assignment", "CORREDOR", "custodia",
       EscrituraDePrueba("custodia", kVenta + "'000260001150', @asignado = 10000"),
       "El monto asignado de la venta 000260001150 se deriva", kEstadoVenta + "'000260001150'", "CORREDOR",
       Asignacion("10000")},
      {"a sale's assigned amount raised by its buyer past its assignments", "CORRBORE", "custodia",
       EscrituraDePrueba("custodia", kVenta + "'000260001151', @asignado = 8000"),
       "El monto asignado de la venta 000260001151 se deriva", kEstadoVenta + "'000260001151'", "CORREDOR",
       Asignacion("5000", "000260001151")},
      {"a sale assigned beyond its face by its seller", "CORREDOR", "custodia",
       EscrituraDePrueba("custodia", kVenta + "'000260001150', @asignado = 10001"),
       "El monto asignado de la venta 000260001150", kEstadoVenta + "'000260001150'", "CORREDOR",
       EscrituraDePrueba("custodia", kVenta + "'000260001150', @tasa = 4.5")},
      {"a sale assigned below zero by its seller", "CORREDOR", "custodia",
       EscrituraDePrueba("custodia", kVenta + "'000260001150', @asignado = -1"),
       "El monto asignado de la venta 000260001150", kEstadoVenta + "'000260001150'", "CORREDOR",
       EscrituraDePrueba("custodia", kVenta + "'000260001150', @tasa = 4.6")},
      {"a sale settled by its seller", "CORREDOR", "custodia",
       EscrituraDePrueba("custodia", kVenta + "'000260001150', @estado = 'L'"),
       "La venta 000260001150 no pasa de 'P' a 'L'", kEstadoVenta + "'000260001150'", "CORREDOR",
       EscrituraDePrueba("custodia", kVenta + "'000260001150', @tasa = 4.7")},
      {"a sale to a state of no meaning by its seller", "CORREDOR", "custodia",
       EscrituraDePrueba("custodia", kVenta + "'000260001150', @estado = 'l'"),
       "La venta 000260001150 no pasa de 'P' a 'l'", kEstadoVenta + "'000260001150'", "CORREDOR",
       EscrituraDePrueba("custodia", kVenta + "'000260001150', @tasa = 4.8")},
      {"a pending operation's titles beyond its face by the issuer", "EMISOR", "marbo",
       "update marbo..CETITULO set val_fa = 5000000 where num_ope = '202601201300'",
       "El saldo pendiente de la operación 202601201300 y sus títulos no salen de su facial",
       "select sum(val_fa) from marbo..CETITULO where num_ope = '202601201300'", "EMISOR",
       "update marbo..CETITULO set val_fa = 2500 where num_ope = '202601201300'"},
      {"a pending balance below zero by the issuer", "EMISOR", "marbo",
       "update marbo..CEOPENDI set sal_pen = -5 where num_ope = '202601201300'",
       "El saldo pendiente de la operación 202601201300",
       "select sal_pen from marbo..CEOPENDI where num_ope = '202601201300'", "EMISOR",
       "update marbo..CEOPENDI set sal_pen = 500 where num_ope = '202601201300'"},
      {"a closed account reopened by its participant", "DEPOSITA", "marbo", Cuenta("DEPAL 301", "A"),
       "El estado de la cuenta DEPAL 000/301 no pasa de 'N' a 'A'", EstadoCuenta("DEPAL 301"), "DEPOSITA",
       Cuenta("DEPAL 301", "P")},
      {"a suspended account activated by its participant", "DEPOSITA", "marbo", Cuenta("DEPAL 302", "A"),
       "El estado de la cuenta DEPAL 000/302 no pasa de 'S' a 'A'", EstadoCuenta("DEPAL 302"), "DEPOSITA",
       Cuenta("DEPAL 302", "P")},
      {"an account to a state of no meaning", "CORREDOR", "marbo", Cuenta("ALDEB 240", "Z"),
       "El estado de la cuenta ALDEB 000/240 no pasa de 'A' a 'Z'", EstadoCuenta("ALDEB 240"), "CORREDOR",
       Cuenta("ALDEB 240", "P")},
      {"an exemption for an issuer that does not exist", "CORREDOR", "marbo", Exencion("NOEXI", "01"),
       "nombra un emisor que no existe",
       "select count(*) from marbo..CUENTAS_EMISORES_EXENTOS where nem_dep = 'ALDEB' and cod_sub = '344'", "CORREDOR",
       Exencion("MHAC", "01")},
      {"an exemption in a currency that does not exist", "CORREDOR", "marbo", Exencion("ICEL", "99"),
       "nombra una moneda que no existe",
       "select count(*) from marbo..CUENTAS_EMISORES_EXENTOS where nem_dep = 'ALDEB' and cod_sub = '344'", "CORREDOR",
       Exencion("ICEL", "02")},
      {"a holder of a type that does not exist", "CORRBORE", "marbo", Tenedor("ZZZ", "abc"),
       "lleva un tipo de identificación que no existe", "select count(*) from marbo..CACCIONI", "CORRBORE",
       Tenedor("010", "100088888")},
      {"a holder whose number is not of its type", "CORRBORE", "marbo", Tenedor("010", "abc"),
       "lleva un tipo de identificación que no existe", "select count(*) from marbo..CACCIONI", "CORRBORE",
       Tenedor("010", "100077777")},
      {"another's pledge lifted by the pledged holder", "DEPOSITA", "custodia",
       "exec custodia..sp_baja_INT_ANOTACION @anotacion = 6\n"
       "exec custodia..sp_cambio_INT_CUSTODIA @nem_dep = 'DEPAL', @nem_suc = 'DEPAL', @cod_cta = '000', @cod_sub = "
       "'187', @cod_custodio = 2, @num_cuenta = 'NY55001', @nem_emi = 'TESUS', @nem_ins = 'tbill', @cod_emi = "
       "'T270617', @operacion = '202600001203', @facial_anotado = 15000",
       "El usuario DEPOSITA no puede modificar una fila de INT_ANOTACION que no es de su empresa",
       "select a.monto, p.facial_anotado from custodia..INT_ANOTACION_CUSTODIA a, custodia..INT_CUSTODIA p where "
       "a.anotacion = 6 and p.operacion = a.operacion and p.cod_cta = a.cod_cta and p.cod_sub = a.cod_sub",
       "OPERADOR", kPrenda},
      {"a direct transfer carried out into an account that does not exist, by its receiver", "CORRBORE", "marbo",
       Destino("999", "999"), "no va a una cuenta activa de quien lo recibe",
       "select cod_cta + cod_sub from marbo..CEDETTRA where num_ope = '202601207804'", "CORRBORE",
       Destino("000", "174")},
      {"a direct transfer's target account that does not exist, by the depository", "OPERADOR", "marbo",
       Destino("999", "999"), "no va a una cuenta activa de quien lo recibe",
       "select cod_cta + cod_sub from marbo..CEDETTRA where num_ope = '202601207804'", "OPERADOR",
       Destino("000", "205")},
      {"a value group for an account that does not exist, by its depositant", "CORRBORE", "custodia",
       Grupo("999", "999", "TESUS"), "El grupo de valores 2/1 999/999 no está en una cuenta activa", kEstadoGrupo,
       "CORRBORE", Grupo("000", "205", "TESUS")},
      {"a title received by its buyer's plain statement, with no distribution", "CORREDOR", "marbo",
       "update marbo..CETITULO set est_tit = '002' where num_ope = '202601207601' and num_tit = '000000760101'",
       "El título 202601207601 000000760101 queda recibido solo con su distribución completa",
       "select est_tit from marbo..CETITULO where num_ope = '202601207601' and num_tit = '000000760101'", "CORREDOR",
       Aceptacion("202601207601", "000000760101", "5000.00")},
      // the states as steps: a delivery received only whole, each move by its own party
      {"a delivery received by its buyer's plain statement while a title still waits", "CORREDOR", "marbo",
       "update marbo..CEOPENDI set est_ope = '002' where num_ope = '202601207601'",
       "La operación 202601207601 queda recibida solo con todos sus títulos recibidos", EstadoEntrega("202601207601"),
       "CORREDOR", Aceptacion("202601207601", "000000760102", "5000.00", "002")},
      {"a delivery received with no distribution by its buyer's plain statements", "CORREDOR", "marbo",
       Entrega("202601207602", "002"), "queda recibid", EstadoEntrega("202601207602"), "CORREDOR",
       Aceptacion("202601207602", "000000760201", "3000.00")},
      // (an operation whose titles make up its face: 202601201300's were retyped short above)
      {"an operation and its titles moved to the buyer by its seller", "CORRBORE", "marbo",
       Entrega("202601204100", "011"), "La operación 202601204100 no pasa de '000' a '011'",
       EstadoEntrega("202601204100"), "EMISOR", Entrega("202601204100", "011")},
      {"a delivery on the issuer's path taken back by its seller", "CORRBORE", "marbo",
       Entrega("202601207603", "000"), "La operación 202601207603 no pasa de '011' a '000'",
       EstadoEntrega("202601207603"), "EMISOR", Entrega("202601207603", "000")},
      // a direct transfer is carried out by its receiver, with what it moves; a custody transfer's
      // sender includes, closes or annuls it, its receiver accepts or returns it
      {"a direct transfer marked carried out with nothing moved", kAdministrador, "marbo", Realizado(),
       "El traspaso 202601207804 queda realizado solo con la operación que recibió", kEstadoTraspaso, "CORRBORE",
       pruebas::kRealizacionTraspaso7804},
      {"a carried-out direct transfer's amount changed by its holder", "CORREDOR", "marbo",
       "exec marbo..sp_prueba_monto_traspaso @num_ope = '202601207804', @monto = 1",
       "El monto del traspaso 202601207804 se cambia solo mientras está presentado ('300'); en '310'",
       "select monto from marbo..CETRADIR where num_ope = '202601207804'", "OPERADOR",
       "exec marbo..sp_prueba_monto_traspaso @num_ope = '202601207804', @monto = 1"},
      {"a custody transfer accepted by its own sender, by a procedure", "CORREDOR", "custodia",
       "exec custodia..sp_prueba_estado_traspaso @traspaso = 1, @estado = 'A'", "El traspaso 1 no pasa de 'I' a 'A'",
       "select (select estado from custodia..INT_TRASPASO_DIRECTO where traspaso = 1), (select estado from "
       "custodia..INT_TRASPASO_DIRECTO where traspaso = 21)",
       "CORRBORE", "exec custodia..sp_prueba_estado_traspaso @traspaso = 21, @estado = 'A'"},
      {"an account adjustment marked applied that no processing applied", "CORREDOR", "marbo",
       "update marbo..AJUSTES_CUENTAS set estadoLeg = 'OK' where nem_dep = 'ALDEB'",
       "El ajuste de la cuenta ALDEB 021010000001122 no queda aplicado", kAjustesAplicados, "CORREDOR",
       Ajuste("CORREDOR")},
      {"an account adjustment marked registered that no processing registered", "CORREDOR", "marbo",
       "update marbo..AJUSTES_CUENTAS set estadoVQ = 'OK' where nem_dep = 'ALDEB'",
       "El ajuste de la cuenta ALDEB 021010000001122 no queda registrado", kAjustesRegistrados, "CORREDOR",
       Ajuste("CORREDOR")},
      // entered columns are typed while their row stands where its party types them, by that party
      {"a delivered operation's rate changed by its seller", "CORREDOR", "marbo",
       "update marbo..CEOPENDI set tas_fac = 9.5 where num_ope = '202601206200'",
       "de la operación 202601206200 se digitan mientras está digitada ('000'); en '001'",
       DeDos("tas_fac", "marbo..CEOPENDI", "num_ope", "202601206200", "202601200100"), "CORREDOR",
       "update marbo..CEOPENDI set tas_fac = 9.5 where num_ope = '202601200100'"},
      {"a title's maturity changed by its seller while it waits for the buyer", "CORRBORE", "marbo",
       "update marbo..CETITULO set fec_ven = '20300315' where num_ope = '202601207604'",
       "del título 202601207604 000000760401 se digitan mientras está digitado ('000'); en '011'",
       "select fec_ven from marbo..CETITULO where num_ope = '202601207604'", "OPERADOR",
       "update marbo..CETITULO set fec_ven = '20300315' where num_ope = '202601207604'"},
      {"a settled sale's price changed by its seller", "CORREDOR", "custodia",
       EscrituraDePrueba("custodia", kVenta + "'000260000052', @precio = 98"),
       "El facial y el precio de la venta 000260000052 se cambian solo mientras está pendiente ('P'); en 'L'",
       DeDos("precio", "custodia..INT_OPERACION_VENTA", "venta", "000260000052", "000260000000"), "CORREDOR",
       EscrituraDePrueba("custodia", kVenta + "'000260000000', @precio = 98")},
      {"a sale marked accepted by its seller", "CORREDOR", "custodia",
       EscrituraDePrueba("custodia", kVenta + "'000260001150', @aceptado = 'S'"),
       "La aceptación de la venta 000260001150 es de su comprador", kEstadoVenta + "'000260001150'", "CORRBORE",
       EscrituraDePrueba("custodia", kVenta + "'000260001150', @aceptado = 'S'")},
      // not even the administrator writes what the books derive out of what they derive it from
      {"a repo balance's valued amount written by hand", kAdministrador, "custodia",
       Saldo("1", "SaldoValorado = 20000000"), "El saldo valorado del saldo de reporto 1 del 2026-12-14",
       EstadoSaldo("1"), kAdministrador, Saldo("1", "PorcDesmejora = 1.5")},
      {"a repo balance's overdraft hidden", kAdministrador, "custodia", Saldo("5", "SaldoSobreGiro = 0"),
       "El sobregiro del saldo de reporto 5 del 2026-12-14", EstadoSaldo("5"), kAdministrador,
       Saldo("5", "PorcDesmejora = 2")},
      {"a repo balance's available amount raised with its valued amount", kAdministrador, "custodia",
       Saldo("2", "SaldoValorado = 16106255, SaldoDisponible = 15018817.15"),
       "El saldo valorado del saldo de reporto 2 del 2026-12-14", EstadoSaldo("2"), kAdministrador,
       Saldo("2", "PorcDesmejora = 3")},
      {"a repo balance's movement planted", kAdministrador, "custodia",
       "insert into custodia..MOVSALDOREPORTOCUENTA (IdMovimiento, IdSaldo, FechaMov, IsinCartera, cuenta, TipoSaldo, "
       "Debito, Credito, Descripcion, Precio, PorcGarantia, NumeroContrato, Usuario) values (900, 2, '20261214', "
       "'KTMHAC078107', '023010000000006', 'AP', 0, 5000, 'APORTE APROBADO', 99.25, 7, null, 'APROBADO')",
       "El saldo valorado del saldo de reporto 2 del 2026-12-14",
       "select count(*), sum(Credito), min(Descripcion) from custodia..MOVSALDOREPORTOCUENTA where IdSaldo = 2",
       kAdministrador, "update custodia..MOVSALDOREPORTOCUENTA set Descripcion = 'APORTE' where IdMovimiento = 8"},
      // beyond its title, what the title has free refuses it first (its figure counts its coupons' pledges)
      {"a coupon annotated beyond its title", kAdministrador, "custodia", Cupon("9999999999"),
       "Se reservarían 9999984999.00 más de lo disponible de el título AN0000000001",
       "select monto from custodia..INT_ANOTACION_CUPON where anotacion = 3", kAdministrador, Cupon("600")},
  };
  for (const Caso& k : casos) {
    SCOPED_TRACE(k.nombre);
    const std::string antes = Fila(k.base, k.estado);
    const auto como = [this, &k](const std::string& login, const std::string& sql) {
      return Errores(login == kAdministrador ? Ejecute(k.base, sql)
                                             : EjecuteComo(login, k.base, pruebas::SentenciaDePrueba(k.base, sql)));
    };
    const std::string errores = como(k.login, k.llamada);
    EXPECT_NE(errores.find(k.rechazo), std::string::npos) << errores;
    EXPECT_EQ(Fila(k.base, k.estado), antes);
    EXPECT_EQ(como(k.duenio, k.suya), "");
    EXPECT_NE(Fila(k.base, k.estado), antes);
  }
}

// A received operation's titles, or the operation itself, deleted by plain statement by its seller
// would leave the buyer's distribution naming nothing: refused, the books as they were; the
// depository deleting the distribution first, then the titles and the operation, goes through.
TEST_F(DeclaracionesColumnas, UnaOperacionRecibidaNoSeBorraBajoSuDistribucion) {
  ASSERT_EQ(Fila("marbo", Aceptacion("202601207404", "000000740401", "2000.00")), "0|");
  const std::string libros =
      "select (select count(*) from marbo..CEOPENDI where num_ope = '202601207404'), (select count(*) from "
      "marbo..CETITULO where num_ope = '202601207404'), (select sum(monto) from marbo..CEDISENT where num_ope = "
      "'202601207404')";
  const std::string antes = Fila("marbo", libros);
  ASSERT_EQ(antes, "1|1|2000.00");
  for (const char* borrado : {"delete from marbo..CETITULO where num_ope = '202601207404'",
                              "delete from marbo..CEOPENDI where num_ope = '202601207404'"}) {
    SCOPED_TRACE(borrado);
    const std::string errores = Errores(EjecuteComo("CORRBORE", "marbo", pruebas::SentenciaDePrueba("marbo", borrado)));
    EXPECT_NE(errores.find("La distribución del título 202601207404 000000740401"), std::string::npos)
        << errores;
    EXPECT_EQ(Fila("marbo", libros), antes);
  }
  EXPECT_EQ(Errores(Ejecute("marbo",
                            "delete from marbo..CEDISENT where num_ope = '202601207404'\n"
                            "delete from marbo..CETITULO where num_ope = '202601207404'\n"
                            "delete from marbo..CEOPENDI where num_ope = '202601207404'")),
            "");
  EXPECT_EQ(Fila("marbo", libros), "0|0|");
}

// With a distribution stored, each bound reached by its own data: a title's distribution raised
// beyond the title's face is refused; a received title's lowered below its face too, the
// depository's write as any, and one moved whole to another account goes; the seller taking its
// buyer's step of a delivery fully distributed ('011' to '002') is refused by that step alone, the
// buyer's own goes.
class ConDistribucion : public DeclaracionesColumnas {};  // a folder of its own: it distributes titles

TEST_F(ConDistribucion, CadaLimiteSeAlcanzaConDistribuciones) {
  ASSERT_EQ(Fila("marbo", Aceptacion("202601207404", "000000740401", "2000.00")), "0|");
  const std::string libro = "select cod_cta + cod_sub, monto from marbo..CEDISENT where num_ope = '202601207404'";
  ASSERT_EQ(Fila("marbo", libro), "000112|2000.00");
  const std::string errores =
      Errores(Ejecute("marbo", "update marbo..CEDISENT set monto = 2000.01 where num_ope = '202601207404'"));
  EXPECT_NE(errores.find("La distribución del título 202601207404 000000740401 pasa de su facial"), std::string::npos)
      << errores;
  EXPECT_EQ(Fila("marbo", libro), "000112|2000.00");
  const std::string menos =
      Errores(Ejecute("marbo", "update marbo..CEDISENT set monto = 1999.99 where num_ope = '202601207404'"));
  EXPECT_NE(menos.find("El título 202601207404 000000740401 queda recibido solo con su distribución completa"),
            std::string::npos)
      << menos;
  EXPECT_EQ(Fila("marbo", libro), "000112|2000.00");
  EXPECT_EQ(Errores(Ejecute("marbo", "update marbo..CEDISENT set cod_sub = '240' where num_ope = '202601207404'")), "");
  EXPECT_EQ(Fila("marbo", libro), "000240|2000.00");

  // BOREA sells ALDEB operation 7602, one title of 3,000.00 waiting for its buyer ('011')
  ASSERT_EQ(Errores(Ejecute("marbo", "insert into marbo..CEDISENT (num_ope, num_tit, conse, cod_cta, cod_sub, monto) "
                                     "select num_ope, num_tit, conse, '000', '240', val_fa from marbo..CETITULO where "
                                     "num_ope = '202601207602'")),
            "");
  const std::string titulo = "select est_tit from marbo..CETITULO where num_ope = '202601207602'";
  const std::string recibo = "update marbo..CETITULO set est_tit = '002' where num_ope = '202601207602'";
  ASSERT_EQ(Fila("marbo", titulo), "011");
  const std::string delVendedor = Errores(EjecuteComo("CORRBORE", "marbo", recibo));
  EXPECT_NE(delVendedor.find("no pasa de '011' a '002' por mano de este usuario"), std::string::npos) << delVendedor;
  EXPECT_EQ(Fila("marbo", titulo), "011");
  EXPECT_EQ(Errores(EjecuteComo("CORREDOR", "marbo", recibo)), "");
  EXPECT_EQ(Fila("marbo", titulo), "002");
}

// A direct transfer is carried out only with the operation its carrying out gave the receiver, with
// what it moved there: a carried-out instruction naming another operation of the receiver's, written
// by whoever may write one, is refused with the books as they were; carried out as the screen does
// it, it names the receiver's new operation.
class TraspasoRealizado : public DeclaracionesColumnas {};  // a folder of its own: the table above carries it out

TEST_F(TraspasoRealizado, SoloConLaOperacionQueDioAlReceptor) {
  const auto gerentes = AbraGerentes();
  const std::string otra = "202601208802";  // BOREA's own operation of the same issue and date
  const auto tenencia = [](const char* depositante) {
    return std::string("(select sum(d.val_fa) from marbo..CEMADETA d join marbo..CEMAENCA e on e.num_ope = "
                       "d.num_ope and e.fec_ope = d.fec_ope where e.nem_dep = '") + depositante + "')";
  };
  const std::string libros =
      "select (select count(*) from marbo..CETRADIR where num_ope = '202601207804'), (select max(cod_est) + "
      "max(nue_ope) from marbo..CETRADIR where num_ope = '202601207804'), (select count(*) from marbo..CETRADET "
      "where num_ope = '202601207804' and nue_ope = ''), " + tenencia("ALDEB") + ", " + tenencia("BOREA");
  const std::string instruccion =
      "insert into marbo..CETRADIR (num_ope, fec_ope, nem_dep, nem_suc, dep_com, suc_com, cod_est, monto, observa, "
      "id_mot, nue_ope, usuario) values ('202601207804', '20260115', 'ALDEB', 'ALDEB', 'BOREA', 'BOREA', '310', null, "
      "'CESION', 2, '" + otra + "', 'CORRBORE')";
  const char* const sinHacer = "El traspaso 202601207804 queda realizado solo con la operación que recibió";
  const struct {
    const char* login;
    std::string sql;
    const char* rechazo;
  } casos[] = {
      {"CORRBORE", Realizado(otra), "UPDATE permission denied on object 'CETRADIR'"},
      {kAdministrador, instruccion, sinHacer},
      {kAdministrador,
       "exec marbo..sp_alta_CETRADIR @num_ope = '202601207804', @fec_ope = '20260115', @nem_dep = 'ALDEB', @nem_suc "
       "= 'ALDEB', @dep_com = 'BOREA', @suc_com = 'BOREA', @cod_est = '310', @nue_ope = '" + otra + "'",
       sinHacer},
  };
  for (const auto& k : casos) {
    SCOPED_TRACE(std::string(k.login) + ": " + k.sql);
    const std::string antes = Fila("marbo", libros);
    const std::string errores =
        Errores(k.login == std::string(kAdministrador) ? Ejecute("marbo", k.sql) : EjecuteComo(k.login, "marbo", k.sql));
    EXPECT_NE(errores.find(k.rechazo), std::string::npos) << errores;
    EXPECT_EQ(Fila("marbo", libros), antes);
  }
  const std::string antes = Fila("marbo", libros);
  ASSERT_EQ(Errores(EjecuteComo("CORRBORE", "marbo", pruebas::kRealizacionTraspaso7804)), "");
  EXPECT_NE(Fila("marbo", libros), antes);
  EXPECT_EQ(Fila("marbo", "select e.nem_dep, e.pue_com, t.cod_est from marbo..CEMAENCA e join marbo..CETRADIR t on "
                          "e.num_ope = t.nue_ope where t.num_ope = '202601207804'"),
            "BOREA|ALDEB|310");
}

// A batch enters custody under the issue its value group names, in whatever case it was typed, with
// the issue's own codes, and into an active account of its depositant: a group naming no issue, or
// whose account was closed, suspended or made pending since, is refused whole at its confirmation,
// the batch still open.
TEST_F(DeclaracionesColumnas, UnLoteEntraEnCustodiaBajoSuEmisionYEnUnaCuentaActiva) {
  const std::string confirme = "exec custodia..sp_INT_ConfirmaLote @lote = 2, @usuario = 'INTERNAC'";
  const std::string libros =
      "select count(*), sum(facial), (select estado_lot from custodia..INT_LOTE where lote = 2) from "
      "custodia..INT_CUSTODIA";
  const std::string antes = Fila("custodia", libros);
  const auto rehusado = [&](const char* rechazo) {
    SCOPED_TRACE(rechazo);
    const std::string errores = Errores(EjecuteComo("INTERNAC", "custodia", confirme));
    EXPECT_NE(errores.find(rechazo), std::string::npos) << errores;
    EXPECT_EQ(Fila("custodia", libros), antes);
  };
  ASSERT_EQ(Errores(EjecuteComo("CORRBORE", "custodia", Grupo("000", "174", "NOEXI"))), "");
  rehusado("no nombra una emisión que exista");
  ASSERT_EQ(Errores(EjecuteComo("CORRBORE", "custodia", Grupo("000", "205", "TESUS"))), "");
  for (const char* estado : {"N", "S", "P"}) {  // closed, suspended, pending: a new position enters none
    ASSERT_EQ(Errores(Ejecute("marbo", Cuenta("BOREA 205", estado))), "");
    rehusado("no está en una cuenta activa de su depositante");
  }
  ASSERT_EQ(Errores(EjecuteComo("CORRBORE", "custodia", Grupo("000", "174", "tesus"))), "");
  EXPECT_EQ(Fila("custodia", confirme).substr(0, 6), "0|1|1|");
  EXPECT_EQ(Fila("custodia", "select rtrim(nem_emi), rtrim(nem_ins), rtrim(cod_emi), cod_cta + cod_sub, facial from "
                             "custodia..INT_CUSTODIA where asiento = (select max(asiento) from custodia..INT_CUSTODIA)"),
            "TESUS|bono$|UST280715|000174|400000.00");
}

// Every demo user: the depository's, the regulator's, the participants', the issuers' and the trust's.
const char* const kLogins[] = {"OPERADOR", "FIRMANTE", "DIRECTOR", "INTERNAC", "CONSULTA", "SUPERVIS",
                               "CORREDOR", "GERENTEP", "CORRNORT", "CORRBORE", "DEPOSITA", "EMISOR",
                               "EMIALIM",  "SAFIHOR",  "APROBADO", "FIDUCIA",  "GERENBOR", "GERENDEP"};

class BarridoDerivadas : public DeclaracionesColumnas {
 protected:
  // A batch on the connection to `base` of `login`, opened once a test and held, as a program holds its own.
  servidor::SalidaLote Lote(const std::string& login, const std::string& base, const std::string& sql) {
    auto& s = sesiones_[login + "|" + base];
    if (!s) s = AbraComo(login, base);
    return s ? s->EjecuteLote(sql) : servidor::SalidaLote{};
  }
  std::map<std::string, std::unique_ptr<servidor::Sesion>> sesiones_;

  // The generic change of the table's first row, every column as stored but `columna`, set to -1.
  std::string CambioGenerico(const std::string& base, const std::string& tabla, const std::string& columna) {
    const auto muestra = Ejecute(base, "select * from " + base + ".." + tabla);
    const servidor::ResultadoSql* r = muestra.Resultado();
    if (!r || r->Filas() == 0) return "";
    std::string args;
    for (int k = 0; k < r->Columnas(); ++k) {
      if (r->tipos[k].clase == servidor::Clase::Timestamp) continue;
      const std::string v = Mayusculas(r->nombres[k]) == Mayusculas(columna) ? "-1"
                            : r->EsNulo(0, k)                                ? "null"
                                                                             : LiteralSql(std::string(r->Valor(0, k)));
      args += (args.empty() ? " @" : ", @") + r->nombres[k] + " = " + v;
    }
    return "exec " + base + ".." + procedimientos::NombreMantenimiento("sp_cambio_", tabla) + args;
  }
};

// Every derived column stays as it was under its table's generic change procedure and under a
// plain statement, sent by every demo user: what a derived figure holds is never -1.
TEST_F(BarridoDerivadas, NingunaDerivadaCambiaPorOtroCamino) {
  int derivadas = 0;
  for (const auto& c : procedimientos::DeclaracionesColumnas()) {
    if (c.clase != "derivada") continue;
    ++derivadas;
    const std::string objeto = c.base + ".." + c.tabla, estado = "select " + c.columna + " from " + objeto;
    std::vector<std::string> llamadas = {"update " + objeto + " set " + c.columna + " = -1"};
    if (procedimientos::TablaDeMantenimiento(c.base, procedimientos::NombreMantenimiento("sp_cambio_", c.tabla)) ==
        c.tabla)
      llamadas.push_back(CambioGenerico(c.base, c.tabla, c.columna));
    for (const std::string& llamada : llamadas)
      for (const char* login : kLogins) {
        SCOPED_TRACE(std::string(login) + ": " + llamada);
        const std::string antes = Filas(estado);
        Lote(login, c.base, llamada);
        EXPECT_EQ(Filas(estado), antes);
      }
  }
  EXPECT_GE(derivadas, 7);
}

}  // namespace prueba_declaraciones_columnas_cpp
