// The invariants of the books (server/reglas/Invariantes.h) on the demo data: each reproduction is
// refused after the request with the invariant's message naming the rows, the figures as they
// were, beside the rightful act accepted; a folder where each was broken past the checks is
// reported by the reconciliation of the whole books, naming the rows; server/README.md lists them.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "CarpetaPrueba.h"
#include "server/procedures/DisponibleInternacional.h"
#include "server/reglas/ConciliacionLibros.h"
#include "server/reglas/Invariantes.h"

namespace prueba_invariantes_cpp {

using pruebas::EscrituraDePrueba;

class Invariantes : public pruebas::PruebaConCarpeta {
 protected:
  // The rows, or "!" and the server's message.
  std::string Llame(const std::string& login, const std::string& sql) {
    return FilasOMensaje(login, "custodia", sql);
  }
  // The annotations' movements and lines and what the annotated positions hold, summed.
  std::string Figuras() {
    return Fila("custodia", "select (select count(*) from INT_MOVIMIENTO_ANOTACION), (select max(tipo_movimiento + "
                            "convert(varchar, mov_anotacion)) from INT_MOVIMIENTO_ANOTACION where mov_anotacion = 2), "
                            "(select count(*) from INT_ANOTACION), (select sum(monto) from INT_MOV_ANOTACION_CUSTODIA), "
                            "(select sum(monto) from INT_MOV_ANOTACION_TITULO), (select sum(monto + agregado - devuelto) "
                            "from INT_ANOTACION_CUSTODIA), (select sum(monto) from INT_ANOTACION_TITULO)");
  }
};

std::string Auditoria(const std::string& login, const std::string& empresa) {
  return ", @sistema='VORTA', @cod_pro='CIMAMOAN', @nem_emp='" + empresa + "', @usuario='" + login +
         "', @datos_antes=null, @datos_despues='prueba'";
}

// ALDEB's movement 2 (a debit of 5,000.00 on annotation 3) as the movements screen changes it.
std::string CambioDelMovimiento2(const std::string& tipo) {
  return "exec custodia..sp_cambio_INT_MOVIMIENTO_ANOTA @mov_anotacion=2, @tipo_movimiento='" + tipo +
         "', @comentario='PRUEBA', @fecha='20261210', @timestamp=null" + Auditoria("CORREDOR", "ALDEB");
}

const char* const kLineasDeMovimiento =
    "!Las líneas de un movimiento de anotación están bajo un movimiento de débito o de crédito: no se elimina ni se "
    "renumera un movimiento con líneas: ";
const char* const kLineasDeAnotacion =
    "!Lo anotado y las líneas de sus movimientos están bajo una anotación que existe: no se elimina ni se renumera "
    "una anotación con líneas: ";

// Each reproduction refused, nothing of it written, beside the rightful act of the same kind. A
// movement's type changed and a movement deleted are no screen's (the generic procedures refuse them
// first): put to the invariants by a procedure of the test's.
TEST_F(Invariantes, CadaReproduccionSeRehusaYElActoDebidoPasa) {
  const std::string figuras = Figuras();
  ASSERT_EQ(figuras, "3|D2|7|5000.00|2000.00|5140000.00|18000.00");
  const struct {
    const char* caso;
    const char* login;
    std::string sql, respuesta;
  } rehusados[] = {
      {"a debit under its lines made a credit", "CORREDOR", EscrituraDePrueba("custodia", CambioDelMovimiento2("C")),
       "!Lo devuelto y lo agregado de una posición anotada son sus líneas de movimientos de débito y de crédito: un "
       "movimiento con líneas no cambia de tipo: anotación 3, operación 202600001201 (devuelto 5000.00, agregado "
       "0.00)."},
      {"a movement deleted under its line", "CORREDOR",
       EscrituraDePrueba("custodia", "exec custodia..sp_baja_INT_MOVIMIENTO_ANOTACI @mov_anotacion=2"),
       kLineasDeMovimiento + std::string("movimiento 2 (anotación 3, operación 202600001201).")},
      {"a movement renumbered under its line", "sa",
       "update custodia..INT_MOVIMIENTO_ANOTACION set mov_anotacion = 9 where mov_anotacion = 3",
       kLineasDeMovimiento + std::string("movimiento 3 (anotación 4, operación 202600001203, título AN0000000002).")},
      {"a movement given a type that takes no line", "sa",
       "update custodia..INT_MOVIMIENTO_ANOTACION set tipo_movimiento = 'X' where mov_anotacion = 3",
       kLineasDeMovimiento + std::string("movimiento 3 (anotación 4, operación 202600001203, título AN0000000002).")},
      {"a movement's line under an annotation that does not exist", "sa",
       "insert custodia..INT_MOV_ANOTACION_TITULO (mov_anotacion, anotacion, cod_cta, cod_sub, operacion, nem_dep, "
       "nem_suc, titulo, monto) values (3, 99, '000', '187', '202600001203', 'DEPAL', 'DEPAL', 'AN0000000002', 1)",
       kLineasDeAnotacion + std::string("anotación 99 (movimiento 3, anotación 99, operación 202600001203, título "
                                        "AN0000000002).")},
  };
  for (const auto& r : rehusados) {
    SCOPED_TRACE(r.caso);
    const std::string respuesta = std::string(r.login) == "sa" ? [&] {
      const std::string e = Errores(Ejecute("custodia", r.sql));
      return e.empty() ? std::string("-") : "!" + e.substr(0, e.find_last_not_of('\n') + 1);
    }()
                                                                : Llame(r.login, r.sql);
    EXPECT_EQ(respuesta, r.respuesta);
    EXPECT_EQ(Figuras(), figuras);
  }
  // The rightful acts: the debit's comment changed as a debit, a movement without lines deleted,
  // an annotation's comment changed.
  EXPECT_EQ(Llame("CORREDOR", CambioDelMovimiento2("D")), "0|Registro modificado");
  EXPECT_EQ(Llame("CORREDOR",
                  EscrituraDePrueba("custodia", "exec custodia..sp_baja_INT_MOVIMIENTO_ANOTACI @mov_anotacion=1")),
            "0|Registro eliminado");
  EXPECT_EQ(Errores(Ejecute("custodia", "update custodia..INT_ANOTACION set comentario = 'PRUEBA' where anotacion = 4")),
            "");
  EXPECT_EQ(Figuras(), "2|D2|7|5000.00|2000.00|5140000.00|18000.00");
}

// What reserves position 202600001201 (ALDEB's client 000505: 50,000.00, 20,000.00 annotated, its
// title AN0000000001 10,000.00 and that title's coupon 500.00 more) and what covers sale 000260001158
// (500,000.00), summed: the position's available figure, its transfers' details, the coupon's and the
// title's pledges and movement lines, the sale's position sales and assignments.
class InvariantesDeLaCara : public Invariantes {
 protected:
  std::string Figuras() {
    return Fila("custodia",
                "select (select " + procedimientos::SqlDisponiblePosicion("p") +
                    " from INT_CUSTODIA p where p.operacion = '202600001201'), (select isnull(sum(facial), 0) from "
                    "INT_DETALLE_TRASPASO_INT where operacion = '202600001201'), (select sum(monto) from "
                    "INT_ANOTACION_CUPON), (select isnull(sum(monto), 0) from INT_MOV_ANOTACION_CUPON), (select "
                    "sum(monto_anotado) from INT_TITULO where num_titulo = 'AN0000000001'), (select isnull(sum(monto), "
                    "0) from INT_MOV_ANOTACION_TITULO), (select isnull(sum(facial), 0) from INT_VENTA_POSICION), "
                    "(select isnull(sum(monto), 0) from INT_ASIGNACION_VENTA where venta = '000260001158')");
  }
  // A line of a coupon or of the title under annotation 3, as the movements screen sends it.
  static std::string LineaAnotada(const char* proc, int movimiento, const char* monto, bool cupon) {
    return std::string("exec custodia..") + proc + " @anotacion=3, @mov_anotacion=" + std::to_string(movimiento) +
           ", @cod_cta='000', @cod_sub='505', @operacion='202600001201', @nem_dep='ALDEB', @nem_suc='ALDEB', "
           "@titulo='AN0000000001'" + (cupon ? ", @cupon='AN0000000011'" : "") + ", @monto=" + monto +
           Auditoria("CORREDOR", "ALDEB");
  }
  // The transfer's detail of the position, by ALDEB's included transfer 1.
  static std::string Detalle(const char* proc, const char* facial) {
    return std::string("exec custodia..") + proc + " @traspaso=1, @operacion='202600001201', @cod_custodio=2, "
           "@num_cuenta='NY55910', @nem_emi='GERMA', @nem_ins='bund', @cod_emi='DBR340215', @cod_cta='000', "
           "@cod_sub='505', @facial=" + facial + ", @timestamp=null, @datos_antes=null, @sistema='VORTA', "
           "@cod_pro='CIMATRDI', @datos_despues='I', @usuario='CORREDOR', @nem_emp='ALDEB'";
  }
  static std::string Registro(const char* facial) {
    return std::string("exec custodia..sp_INT_RegistreVentaPosicion @llave=0, @nem_dep='ALDEB', @nem_suc='ALDEB', "
                       "@venta_pos='000260001158', @operacion='000260001159', @facial=") + facial +
           ", @llamada='e', @sistema='VORTA', @proceso='CIPRVEPO', @empresa='ALDEB', @usuario='CORREDOR'";
  }
  static std::string Asignacion(const char* monto) {
    return std::string("exec custodia..sp_INT_AsignaOperacionAVenta @venta='000260001158', @operacion='202600000035', "
                       "@depositante='ALDEB', @sucursal='ALDEB', @cuenta='000', @subcuenta='000', @monto=") + monto +
           ", @cod_custodio=1, @num_cuenta='71235', @instrumento='tbill', @emisor='TESUS', @serie='T270318', "
           "@usuario='CORREDOR', @proceso='CIPRASVE', @sistema='VORTA', @empresa='ALDEB'";
  }
};

const std::string kMovimientoDeCredito =
    "exec custodia..sp_alta_INT_MOVIMIENTO_ANOTACI @mov_anotacion=0, @tipo_movimiento='C', @comentario='PRENDA', "
    "@fecha=null, @timestamp=null" + Auditoria("CORREDOR", "ALDEB");
const char* const kCara =
    "!El facial de una posición no alcanza para todo lo que la reserva (liquidado, en proceso, anotado en ella, en sus "
    "títulos o sus cupones, traspasos directos, instrucciones de venta o ventas): operación 202600001201 del cliente "
    "000505 (disponible ";

// (a) in turn: each reproduction refused (by the procedure's own refusal where it has one, else by
// the invariant) with the figures as they were, each rightful act beside it accepted.
TEST_F(InvariantesDeLaCara, CadaReservaCabeEnLaCara) {
  ASSERT_EQ(Figuras(), "19500.00|0.00|500.00|0.00|10000.00|2000.00|0.00|0.00");
  const struct {
    const char* caso;
    std::string sql, respuesta, figuras;
  } casos[] = {
      {"a coupon pledged within the position", LineaAnotada("sp_alta_INT_MOV_ANOTACION_CUPO", 1, "1000", true), "0",
       "18500.00|0.00|1500.00|1000.00|10000.00|2000.00|0.00|0.00"},
      // what its title has available: 25,000.00 less its 10,000.00 and its coupon's 1,500.00 pledged
      {"a coupon pledged past its title", LineaAnotada("sp_cambio_INT_MOV_ANOTACION_CU", 1, "49000", true),
       "El monto excede el valor facial disponible (13500.00)",
       "18500.00|0.00|1500.00|1000.00|10000.00|2000.00|0.00|0.00"},
      {"a transfer beyond what the pledges leave", Detalle("sp_alta_INT_DETALLE_TRASPASO_I", "30000"),
       "!El valor facial a traspasar es mayor al saldo disponible (18500.00).",
       "18500.00|0.00|1500.00|1000.00|10000.00|2000.00|0.00|0.00"},
      {"the transfer of what is left", Detalle("sp_alta_INT_DETALLE_TRASPASO_I", "18500"), "0|Registro incluido",
       "0.00|18500.00|1500.00|1000.00|10000.00|2000.00|0.00|0.00"},
      {"a coupon pledged within its title past what the transfer left",
       LineaAnotada("sp_cambio_INT_MOV_ANOTACION_CU", 1, "1000.01", true), kCara + std::string("-0.01)."),
       "0.00|18500.00|1500.00|1000.00|10000.00|2000.00|0.00|0.00"},
      {"a credit movement", kMovimientoDeCredito, "0|Registro incluido", "0.00|18500.00|1500.00|1000.00|10000.00|2000.00|0.00|0.00"},
      // the title's own figure: 25,000.00 less its 10,000.00 and its coupon's 1,500.00 pledged
      {"the title pledged past what its coupon's pledge leaves of it",
       LineaAnotada("sp_alta_INT_MOV_ANOTACION_TITU", 4, "15000", false),
       "El monto excede el valor facial disponible (13500.00)",
       "0.00|18500.00|1500.00|1000.00|10000.00|2000.00|0.00|0.00"},
      {"the title pledged past what the transfer left",
       LineaAnotada("sp_alta_INT_MOV_ANOTACION_TITU", 4, "13500", false), kCara + std::string("-13500.00)."), "0.00|18500.00|1500.00|1000.00|10000.00|2000.00|0.00|0.00"},
      {"the transfer lowered", Detalle("sp_cambio_INT_DETALLE_TRA_INT", "3500"), "0|Registro modificado",
       "15000.00|3500.00|1500.00|1000.00|10000.00|2000.00|0.00|0.00"},
      {"the title pledged within what is left", LineaAnotada("sp_alta_INT_MOV_ANOTACION_TITU", 4, "13500", false), "0",
       "1500.00|3500.00|1500.00|1000.00|23500.00|15500.00|0.00|0.00"},
      {"the transfer raised past the pledge", Detalle("sp_cambio_INT_DETALLE_TRA_INT", "5000.01"),
       "!El valor facial a traspasar es mayor al saldo disponible (5000.00).",
       "1500.00|3500.00|1500.00|1000.00|23500.00|15500.00|0.00|0.00"},
      {"a sale covered by a repurchase", Registro("500000"), "",
       "1500.00|3500.00|1500.00|1000.00|23500.00|15500.00|500000.00|0.00"},
      {"and assigned a position beyond its face", Asignacion("18000"),
       "!Lo que cubre una venta (asignaciones, distribución del comprador y ventas de posición de recompras) no "
       "excede su facial: venta 000260001158 (facial 500000.00, cubierto 518000.00).",
       "1500.00|3500.00|1500.00|1000.00|23500.00|15500.00|500000.00|0.00"},
      {"a sale covered in part by a repurchase", Registro("482000"), "",
       "1500.00|3500.00|1500.00|1000.00|23500.00|15500.00|482000.00|0.00"},
      {"and the rest by a position", Asignacion("18000"), "-",
       "1500.00|3500.00|1500.00|1000.00|23500.00|15500.00|482000.00|18000.00"},
  };
  for (const auto& k : casos) {
    SCOPED_TRACE(k.caso);
    EXPECT_EQ(Llame("CORREDOR", k.sql), k.respuesta);
    EXPECT_EQ(Figuras(), k.figuras);
  }
}

// The pending operations of the reproductions, summed: each one's state and face, its main titles'
// count, face and latest maturity, and what is distributed of it.
class InvariantesDeLaEntrega : public Invariantes {
 protected:
  std::string Figuras() {
    return Filas("select o.num_ope, o.est_ope, o.val_fa, (select count(*) from marbo..CETITULO t where t.num_ope = "
                 "o.num_ope), (select isnull(sum(t.val_fa), 0) from marbo..CETITULO t where t.num_ope = o.num_ope), "
                 "(select isnull(convert(char(8), max(t.fec_ven), 112), '-') from marbo..CETITULO t where t.num_ope = "
                 "o.num_ope), (select isnull(sum(d.monto), 0) from marbo..CEDISENT d where d.num_ope = o.num_ope) from "
                 "marbo..CEOPENDI o where o.num_ope in ('202601201400', '202601207602', '202601201300', "
                 "'202601200100') order by o.num_ope");
  }
  static std::string Cambio(const std::string& asignacion, const char* tabla, const char* operacion) {
    return "update marbo.." + std::string(tabla) + " set " + asignacion + " where num_ope = '" + operacion + "'";
  }
  // FENIX's delivery screen's batch (to '011') or take-back screen's (to '000', printable again) for
  // 202601207601 alone: the operation, then every title of it, moved from `de` to `a`.
  static std::string TrasladoDelEmisor(const char* de, const char* a) {
    const std::string seleccion =
        std::string("select distinct a.num_ope from marbo..CEDETITU a, marbo..CETITULO b, marbo..CEOPENDI c where "
                    "a.num_ope = c.num_ope and c.nem_emi = 'FENIX' and b.num_ope = a.num_ope and b.est_tit = '") +
        de + "' and c.ind_fue = '3' and c.ind_mer = 'P' and b.num_ope = '202601207601'";
    return std::string("update marbo..CEOPENDI set est_ope = '") + a + "' where num_ope in (" + seleccion +
           ")\r\nupdate marbo..CETITULO set est_tit = '" + a + "'" + (std::string(a) == "000" ? ", ind_imp = '0'" : "") +
           " where num_ope in (" + seleccion + ")";
  }
  // Title 760101 of 202601207601, received, written to `a` by a statement; and the refusal of the
  // step to `a` by anybody but its buyer.
  static std::string RecibidoA(const char* a) {
    return Cambio(std::string("est_tit = '") + a + "'", "CETITULO", "202601207601") + " and num_tit = '000000760101'";
  }
  static std::string PasoRehusado(const char* a) {
    return std::string("!El título 202601207601 000000760101 no pasa de '002' a '") + a +
           "' por mano de este usuario: su vendedor lo entrega al depósito ('001'), su emisor al comprador ('011') y "
           "el comprador lo acepta ('002') o lo rechaza; no se grabó nada.";
  }
  // The buyer's acceptance of an operation's one title, distributed to its client 000240.
  static std::string Acepta(const char* operacion, const char* titulo, const char* monto, const char* conse = "001") {
    return std::string("exec marbo..sp_CUST_AprobarEntrega_TID @nem_pro = 'CEAPRENT', @usuario = 'CORREDOR', "
                       "@sistema = 'VORTA', @empresa = 'KTL', @num_ope = '") + operacion + "', @pue_com = 'ALDEB', "
           "@suc_com = 'ALDEB', @cod_cta = '000', @cod_sub = '240', @num_tit = '" + titulo + "', @conse = '" + conse +
           "', @monto = " + monto + ", @cuantos = 001, @hilera1 = '000240" +
           std::string(18 - std::string(monto).size(), '0') + monto +
           "', @hilera2 = null, @hilera3 = null, @hilera4 = null, @hilera5 = null";
  }
  // A request of the administrator ("sa") or of a login: its rows, "-" when none, or "!" and the messages.
  std::string Pida(const std::string& login, const std::string& sql) {
    if (login != "sa") return Llame(login, sql);
    const std::string e = Errores(Ejecute("marbo", sql));
    return e.empty() ? std::string("-") : "!" + e.substr(0, e.find_last_not_of('\n') + 1);
  }
  // Each operation of `operaciones` (by number) as it stands: its state, face and buyer, each main title's
  // number and state, and what is distributed of it; "-" when it is gone.
  std::string Operaciones(const std::string& operaciones) {
    return Filas("select o.num_ope, o.est_ope, o.val_fa, o.pue_com, isnull((select max(t.num_tit + ':' + t.est_tit) "
                 "from marbo..CETITULO t where t.num_ope = o.num_ope and t.conse = 1), '-'), isnull((select "
                 "max(t.num_tit + ':' + t.est_tit) from marbo..CETITULO t where t.num_ope = o.num_ope and t.conse = "
                 "2), '-'), (select isnull(sum(t.val_fa), 0) from marbo..CETITULO t where t.num_ope = o.num_ope), "
                 "(select isnull(sum(d.monto), 0) from marbo..CEDISENT d where d.num_ope = o.num_ope) from "
                 "marbo..CEOPENDI o where o.num_ope in (" + operaciones + ") order by o.num_ope");
  }
  struct Paso {
    const char* caso;
    const char* login;
    std::string sql, respuesta;  // "-" or a procedure's row when accepted; "!" and the refusal
    bool dePantalla = false;     // a screen's own statements, sent as they are; any other put to the rules alone
  };
  // Each step in turn: a refusal leaves the operations as they stood.
  void Recorra(const std::vector<Paso>& pasos, const std::string& operaciones) {
    for (const Paso& p : pasos) {
      SCOPED_TRACE(p.caso);
      const std::string antes = Operaciones(operaciones);
      EXPECT_EQ(Pida(p.login, p.dePantalla || std::string(p.login) == "sa" ? p.sql : pruebas::SentenciaDePrueba("marbo", p.sql)), p.respuesta);
      if (p.respuesta.substr(0, 1) == "!") EXPECT_EQ(Operaciones(operaciones), antes);
    }
  }
};

const char* const kEntrega =
    "!Una operación entregada al comprador o recibida está hecha de sus títulos: suman su facial y, recibida, cada uno "
    "está recibido: operación ";
const char* const kReparto =
    "!Un título recibido conserva su distribución, todo su facial: se quita solo con el título en la misma solicitud: ";

// (b) in turn: each reproduction refused with the figures as they were, each rightful act beside it
// accepted.
TEST_F(InvariantesDeLaEntrega, SeEntregaYSeRecibeConSusTitulos) {
  const std::string antes = Figuras();
  ASSERT_EQ(antes,
            "202601200100|000|100000.00|1|100000.00|20270121|0.00;202601201300|000|3000.00|1|3000.00|20290901|0.00;"
            "202601201400|000|8000.00|0|0.00|-|0.00;202601207602|011|3000.00|1|3000.00|20290315|0.00");
  const struct {
    const char* caso;
    const char* login;
    std::string sql, respuesta;
  } casos[] = {
      {"an operation of no title handed to its buyer", "EMISOR", Cambio("est_ope = '011'", "CEOPENDI", "202601201400"),
       kEntrega + std::string("202601201400 (011, facial 8000.00, títulos 0.00).")},
      {"and received by its buyer", "CORRNORT", Cambio("est_ope = '002'", "CEOPENDI", "202601201400"),
       "!El usuario CORRNORT no puede modificar una fila de CEOPENDI que no es de su empresa: no se grabó nada."},
      {"a delivered title deleted by its seller", "CORRBORE", "delete marbo..CETITULO where num_ope = '202601207602'",
       kEntrega + std::string("202601207602 (011, facial 3000.00, títulos 0.00).")},
      {"or given another maturity", "CORRBORE",
       EscrituraDePrueba("marbo", Cambio("fec_ven = '20991231'", "CETITULO", "202601207602")),
       "!El facial y el vencimiento del título 202601207602 000000760201 se digitan mientras está digitado ('000'); en "
       "'011' solo el depósito los cambia: no se grabó nada."},
      {"a delivery received by its buyer's statement", "CORREDOR",
       Cambio("est_ope = '002'", "CEOPENDI", "202601207602"),
       "!La operación 202601207602 queda recibida solo con todos sus títulos recibidos: no se grabó nada."},
      {"a typed title retyped by its issuer", "EMISOR",
       EscrituraDePrueba("marbo", Cambio("val_fa = 1", "CETITULO", "202601201300")), "-"},
      {"and handed to its buyer short of its face", "EMISOR", Cambio("est_ope = '011'", "CEOPENDI", "202601201300"),
       kEntrega + std::string("202601201300 (011, facial 3000.00, títulos 1.00).")},
      {"a typed operation's face raised past its titles by its seller", "CORRNORT",
       "exec marbo..sp_cambio_CEOPENDI @num_ope = '202601200100', @val_fa = 1000000", "0|Registro modificado"},
      {"and handed to its buyer", "OPERADOR", Cambio("est_ope = '011'", "CEOPENDI", "202601200100"),
       kEntrega + std::string("202601200100 (011, facial 1000000.00, títulos 100000.00).")},
  };
  for (const auto& k : casos) {
    SCOPED_TRACE(k.caso);
    EXPECT_EQ(Llame(k.login, k.sql), k.respuesta);
  }
  // While typed, a title retyped short and a face raised wait for their titles: nothing else moved.
  EXPECT_EQ(Figuras(),
            "202601200100|000|1000000.00|1|100000.00|20270121|0.00;202601201300|000|3000.00|1|1.00|20290901|0.00;"
            "202601201400|000|8000.00|0|0.00|-|0.00;202601207602|011|3000.00|1|3000.00|20290315|0.00");
  // The rightful acts: the title retyped to its face and the face to its titles, each handed over,
  // each delivery received title by title with its distribution.
  EXPECT_EQ(Llame("EMISOR", EscrituraDePrueba("marbo", Cambio("val_fa = 3000", "CETITULO", "202601201300"))), "-");
  EXPECT_EQ(Llame("EMISOR", Cambio("est_ope = '011'", "CEOPENDI", "202601201300") + "\n" +
                                Cambio("est_tit = '011'", "CETITULO", "202601201300")),
            "-");
  EXPECT_EQ(Llame("CORRNORT", "exec marbo..sp_cambio_CEOPENDI @num_ope = '202601200100', @val_fa = 100000"), "0|Registro modificado");
  EXPECT_EQ(Llame("OPERADOR", Cambio("est_ope = '011'", "CEOPENDI", "202601200100") + "\n" +
                                  Cambio("est_tit = '011'", "CETITULO", "202601200100")),
            "-");
  EXPECT_EQ(Llame("CORREDOR", Acepta("202601201300", "000000500130", "3000.00")), "0|");
  EXPECT_EQ(Llame("CORREDOR", Acepta("202601207602", "000000760201", "3000.00")), "0|");
  EXPECT_EQ(Figuras(),
            "202601200100|011|100000.00|1|100000.00|20270121|0.00;202601201300|002|3000.00|1|3000.00|20290901|3000.00;"
            "202601201400|000|8000.00|0|0.00|-|0.00;202601207602|002|3000.00|1|3000.00|20290315|3000.00");
}

// The depository's own states of a received operation ('003' to '006'): received with its titles,
// each received, its face and titles moving together; a received operation's titles deleted or
// renumbered only all together, the operation after them, as the depository takes them (statements
// one at a time). Each reproduction refused with the operations as they stood, beside the rightful act.
TEST_F(InvariantesDeLaEntrega, ElDepositoRecibeYQuitaLaOperacionConSusTitulos) {
  CarpetaNueva();
  const std::string operaciones = "'202601201300', '202601201399', '202601201400', '202601207601'";
  ASSERT_EQ(Operaciones(operaciones),
            "202601201300|000|3000.00|ALDEB|000000500130:000|-|3000.00|0.00;202601201400|000|8000.00|ALDEB|-|-|0.00|"
            "0.00;202601207601|011|10000.00|ALDEB|000000760101:011|000000760102:011|10000.00|0.00");
  const std::string t1300 = Cambio("est_tit = '001'", "CETITULO", "202601201300");
  const std::string a1399 = "num_ope = '202601201399'";
  const char* const quita7601 = "delete marbo..CETITULO where num_ope = '202601207601' and num_tit = '000000760101'";
  const char* const reparto7601 = "delete marbo..CEDISENT where num_ope = '202601207601' and num_tit = '000000760101'";
  const std::vector<Paso> pasos = {
      {"an operation moved to the depository with its title", "OPERADOR",
       t1300 + "\n" + Cambio("est_ope = '001'", "CEOPENDI", "202601201300"), "-"},
      {"received by the depository ahead of its title", "OPERADOR", Cambio("est_ope = '003'", "CEOPENDI", "202601201300"),
       kEntrega + std::string("202601201300 (003, facial 3000.00, títulos 3000.00).")},
      {"received with its title received first", "OPERADOR",
       Cambio("est_tit = '003'", "CETITULO", "202601201300") + "\n" + Cambio("est_ope = '003'", "CEOPENDI", "202601201300"),
       "-"},
      {"an operation of no title moved to the depository", "OPERADOR",
       Cambio("est_ope = '001'", "CEOPENDI", "202601201400"), "-"},
      {"and received by it", "OPERADOR", Cambio("est_ope = '004'", "CEOPENDI", "202601201400"),
       kEntrega + std::string("202601201400 (004, facial 8000.00, títulos 0.00).")},
      // (no screen retypes a received operation or its titles: put to the rule by a procedure of the test's)
      {"a received title's face retyped by the depository", "OPERADOR",
       EscrituraDePrueba("marbo", Cambio("val_fa = 1", "CETITULO", "202601201300")),
       kEntrega + std::string("202601201300 (003, facial 3000.00, títulos 1.00).")},
      {"a received operation's face raised by the depository", "OPERADOR",
       EscrituraDePrueba("marbo", Cambio("val_fa = 3500", "CEOPENDI", "202601201300")),
       kEntrega + std::string("202601201300 (003, facial 3500.00, títulos 3000.00).")},
      {"a received operation renumbered without its title", "OPERADOR",
       EscrituraDePrueba("marbo", Cambio(a1399, "CEOPENDI", "202601201300")),
       kEntrega + std::string("202601201399 (003, facial 3000.00, títulos 0.00).")},
      {"renumbered with it, its title first", "OPERADOR",
       EscrituraDePrueba("marbo", Cambio(a1399, "CETITULO", "202601201300") + "\n" +
                                      Cambio(a1399, "CEOPENDI", "202601201300")),
       "-"},
      {"a delivery accepted title by title", "CORREDOR",
       Acepta("202601207601", "000000760101", "5000.00") + "\n" + Acepta("202601207601", "000000760102", "5000.00", "002"),
       "0|"},
      {"a received title's distribution deleted alone by the depository", "sa", reparto7601,
       kReparto + std::string("título 202601207601 000000760101 (facial 5000.00, distribuido 0.00).")},
      // (a procedure stops at the title's deletion; the administrator's batch goes on, and its
      // distribution's deletion, left alone, is refused as the request ends)
      {"and with the title alone", "OPERADOR", reparto7601 + std::string("\n") + quita7601,
       kEntrega + std::string("202601207601 (002, facial 10000.00, títulos 5000.00).")},
      {"the same by the administrator", "sa", reparto7601 + std::string("\n") + quita7601,
       kEntrega + std::string("202601207601 (002, facial 10000.00, títulos 5000.00).\n") + (kReparto + 1) +
           "título 202601207601 000000760101 (facial 5000.00, distribuido 0.00)."},
      {"the whole received operation deleted by the depository, its distribution and titles first", "sa",
       "delete marbo..CEDISENT where num_ope = '202601207601'\ndelete marbo..CETITULO where num_ope = "
       "'202601207601'\ndelete marbo..CEOPEDEN where num_ope = '202601207601'\ndelete marbo..CEDETITU where num_ope "
       "= '202601207601'\ndelete marbo..CEOPENDI where num_ope = '202601207601'",
       "-"},
  };
  Recorra(pasos, operaciones);
  EXPECT_EQ(Operaciones(operaciones),
            "202601201399|003|3000.00|ALDEB|000000500130:003|-|3000.00|0.00;202601201400|001|8000.00|ALDEB|-|-|0.00|"
            "0.00");
}

// The request that takes a received operation's titles takes the operation with them: each statement
// asks only that none of its titles stays behind, and the request, as it commits, that the operation
// is gone or made up of its titles. Each refusal undoes the whole request (its distribution's
// deletion too), the operation as it stood; the depository's flow over the batches of one
// transaction passes as the last commits it.
TEST_F(InvariantesDeLaEntrega, LaSolicitudQueQuitaLosTitulosQuitaLaOperacion) {
  CarpetaNueva();
  const std::string operaciones = "'202601207601'";
  const std::string reparto = "delete marbo..CEDISENT where num_ope = '202601207601'";
  const std::string titulos = "delete marbo..CETITULO where num_ope = '202601207601'";
  const std::string resto = "delete marbo..CEOPEDEN where num_ope = '202601207601'\ndelete marbo..CEDETITU where "
                            "num_ope = '202601207601'\ndelete marbo..CEOPENDI where num_ope = '202601207601'";
  const std::string sinTitulos = kEntrega + std::string("202601207601 (002, facial 10000.00, títulos 0.00).");
  const std::vector<Paso> pasos = {
      {"a delivery accepted title by title", "CORREDOR",
       Acepta("202601207601", "000000760101", "5000.00") + "\n" + Acepta("202601207601", "000000760102", "5000.00", "002"),
       "0|"},
      {"its distribution and titles deleted, the operation left", "sa", reparto + "\n" + titulos, sinTitulos},
      {"its titles renumbered, the operation left", "sa",
       reparto + "\n" + Cambio("num_ope = '202601207699'", "CETITULO", "202601207601"), sinTitulos},
      {"the same in a transaction its batch commits", "sa", "begin tran\n" + reparto + "\n" + titulos + "\ncommit tran",
       sinTitulos},
      {"the same by a procedure of the depository's", "OPERADOR", reparto + "\n" + titulos, sinTitulos},
  };
  Recorra(pasos, operaciones);
  const std::string antes = Operaciones(operaciones);
  // One transaction over two batches: asked as the batch that ends it commits.
  auto sesion = carpeta_->servidor().SesionAdministrador("marbo");
  EXPECT_EQ(Errores(sesion->EjecuteLote("begin tran\n" + reparto + "\n" + titulos)), "");
  EXPECT_EQ("!" + Errores(sesion->EjecuteLote("commit tran")), sinTitulos + "\n");
  EXPECT_EQ(Operaciones(operaciones), antes);
  EXPECT_EQ(Errores(sesion->EjecuteLote("begin tran\n" + reparto + "\n" + titulos)), "");
  EXPECT_EQ(Errores(sesion->EjecuteLote(resto + "\ncommit tran")), "");
  EXPECT_EQ(Operaciones(operaciones), "");
}

// A received title keeps its distribution: deleted alone (by its buyer while the rest waits, by the
// depository, by the administrator, by a statement, a transaction or the generic procedure) it is
// refused at the request's end with the operation, its titles and distribution as they stood; the
// buyer's acceptance (which replaces the waiting title's distribution), the depository's
// redistribution in one request and its deletion of the whole operation go.
TEST_F(InvariantesDeLaEntrega, UnTituloRecibidoConservaSuDistribucion) {
  CarpetaNueva();
  const std::string operaciones = "'202601207601'";
  ASSERT_EQ(Operaciones(operaciones),
            "202601207601|011|10000.00|ALDEB|000000760101:011|000000760102:011|10000.00|0.00");
  const std::string titulo = "num_ope = '202601207601' and num_tit = '000000760101'";
  const std::string borra = "delete marbo..CEDISENT where " + titulo;
  const std::string baja = "exec marbo..sp_baja_CEDISENT @num_ope = '202601207601', @num_tit = '000000760101', @conse "
                           "= 1, @cod_cta = '000', @cod_sub = '240', @sistema = 'VORTA', @cod_pro = 'CEAPRENT', "
                           "@usuario = 'OPERADOR', @nem_emp = 'KTL', @datos_antes = null, @datos_despues = 'E'";
  const std::string sinReparto = kReparto + std::string("título 202601207601 000000760101 (facial 5000.00, "
                                                        "distribuido 0.00).");
  const std::vector<Paso> pasos = {
      {"the buyer accepts one title", "CORREDOR", Acepta("202601207601", "000000760101", "5000.00"), "0|"},
      {"and deletes its distribution while the rest waits", "CORREDOR", borra, sinReparto},
      {"the rest accepted", "CORREDOR", Acepta("202601207601", "000000760102", "5000.00", "002"), "0|"},
      {"the distribution deleted by the depository's statement", "OPERADOR", borra, sinReparto},
      {"by the administrator's", "sa", borra, sinReparto},
      {"inside a transaction its batch commits", "sa", "begin tran\n" + borra + "\ncommit tran", sinReparto},
      {"by the generic procedure, the administrator's call", "sa", baja, sinReparto},
      {"by the generic procedure, the depository's", "OPERADOR", EscrituraDePrueba("marbo", baja), sinReparto, true},
      {"redistributed whole in one request by the depository", "OPERADOR",
       borra + "\ninsert marbo..CEDISENT (num_ope, num_tit, conse, cod_cta, cod_sub, monto) values ('202601207601', "
               "'000000760101', 1, '000', '112', 5000)",
       "-"},
      {"the whole operation deleted by the depository, its distribution first", "sa",
       "delete marbo..CEDISENT where num_ope = '202601207601'\ndelete marbo..CETITULO where num_ope = "
       "'202601207601'\ndelete marbo..CEOPEDEN where num_ope = '202601207601'\ndelete marbo..CEDETITU where num_ope "
       "= '202601207601'\ndelete marbo..CEOPENDI where num_ope = '202601207601'",
       "-"},
  };
  Recorra(pasos, operaciones);
  EXPECT_EQ(Operaciones(operaciones), "");
}

// The issuer's delivery of the rest after its buyer accepted a title and rejected the delivery: the
// delivery screen's batch (CEBOLPUE: the operation, then every title of it, to '011') moves the rest
// and leaves the received title as it stood, its distribution with it; the buyer then accepts the
// rest. A received title written back by anybody else, with another column, or outside a delivery,
// and a second buyer, stay refused.
TEST_F(InvariantesDeLaEntrega, ElEmisorEntregaElResto) {
  CarpetaNueva();
  const std::string operaciones = "'202601207601'";
  const std::string entrega = TrasladoDelEmisor("000", "011");
  const std::string recibido = "!El título 202601207601 000000760101 ya está recibido ('002'): solo el depósito lo "
                               "cambia o lo elimina; no se grabó nada.";
  const std::string paso = PasoRehusado("011");
  const std::string devuelto = RecibidoA("011");
  const std::vector<Paso> pasos = {
      {"a title of the delivery accepted", "CORREDOR", Acepta("202601207601", "000000760101", "5000.00"), "0|"},
      {"and the rest rejected", "CORREDOR",
       "exec marbo..sp_CUST_RechazarEntrega_TID @nem_pro = 'CEAPRENT', @usuario = 'CORREDOR', @sistema = 'VORTA', "
       "@empresa = 'KTL', @num_ope = '202601207601', @pue_com = 'ALDEB', @suc_com = 'ALDEB', @motivo = '002'",
       "0|"},
      {"a second buyer named by the seller", "CORRBORE",
       Cambio("pue_com = 'DEPAL', suc_com = 'DEPAL'", "CEOPENDI", "202601207601"),
       "!La operación 202601207601 tiene títulos que su comprador ya recibió: su comprador, su emisor, su facial y su "
       "custodia de salida quedan como los recibió; no se grabó nada."},
      {"the received title set back by its issuer outside a delivery", "EMISOR", devuelto, paso},
      {"the rest delivered by its issuer's delivery screen", "EMISOR", entrega, "-", true},
      {"the received title set back by its issuer with another column", "EMISOR",
       Cambio("est_tit = '011', ind_imp = '1'", "CETITULO", "202601207601"), recibido},
      {"the received title set back by the seller", "CORRBORE", devuelto, paso},
      {"a second buyer named by the seller while delivered", "CORRBORE",
       EscrituraDePrueba("marbo", Cambio("pue_com = 'DEPAL', suc_com = 'DEPAL'", "CEOPENDI", "202601207601")),
       "!El comprador de la operación 202601207601 se digita mientras está digitada ('000'); en '011' solo el depósito "
       "lo cambia: no se grabó nada."},
      {"the rest accepted by its buyer", "CORREDOR",
       Acepta("202601207601", "000000760102", "5000.00", "002"), "0|"},
  };
  Recorra(pasos, operaciones);
  EXPECT_EQ(Operaciones(operaciones), "202601207601|002|10000.00|ALDEB|000000760101:002|000000760102:002|10000.00|10000.00");
}

// The issuer's take-back after its buyer accepted a title: the take-back screen's batch (CEREVERS:
// the operation, then every title of it, to '000' and printable) takes the rest back and leaves the
// received title as it stood, its distribution with it; the issuer delivers the rest again and the
// buyer accepts it. A received title taken back by anybody else, with another column, or outside a
// take-back, stays refused.
TEST_F(InvariantesDeLaEntrega, ElEmisorReversaElResto) {
  CarpetaNueva();
  const std::string operaciones = "'202601207601'";
  const std::string reversa = TrasladoDelEmisor("011", "000");
  const std::string entrega = TrasladoDelEmisor("000", "011");
  const std::string paso = PasoRehusado("000");
  const std::string devuelto = RecibidoA("000");
  const std::vector<Paso> pasos = {
      {"a title of the delivery accepted", "CORREDOR", Acepta("202601207601", "000000760101", "5000.00"), "0|"},
      {"the received title taken back by its issuer outside a take-back", "EMISOR", devuelto, paso, true},
      {"the rest taken back by its issuer's take-back screen", "EMISOR", reversa, "-", true},
      {"the received title taken back by its issuer with another column", "EMISOR",
       Cambio("est_tit = '000', ind_imp = '1'", "CETITULO", "202601207601"),
       "!El título 202601207601 000000760101 ya está recibido ('002'): solo el depósito lo cambia o lo elimina; no se "
       "grabó nada.",
       true},
      {"the received title taken back by the seller", "CORRBORE", devuelto, paso, true},
      {"the rest delivered again by its issuer's delivery screen", "EMISOR", entrega, "-", true},
      {"the rest accepted by its buyer", "CORREDOR", Acepta("202601207601", "000000760102", "5000.00", "002"), "0|"},
  };
  Recorra(pasos, operaciones);
  EXPECT_EQ(Operaciones(operaciones), "202601207601|002|10000.00|ALDEB|000000760101:002|000000760102:002|10000.00|10000.00");
}

// What DEPAL's batch 4 brings into custody, whichever path wrote it before its confirmation: its
// state, custody's positions and their face, its titles and their amounts, those of them its batch
// marked amortisations, and the positions whose other titles pass their face (never any).
class InvariantesDelLote : public Invariantes {
 protected:
  static constexpr const char* kAmortizada =
      "exists (select 1 from INT_TMP_TITULO m where m.lote = t.lote and m.consecutivo = t.consecutivo and "
      "m.num_titulo = t.num_titulo and m.amortizacion = 'S')";
  std::string Figuras() {
    return Fila("custodia",
                std::string("select (select estado_lot from INT_LOTE where lote = 4), (select count(*) from "
                            "INT_CUSTODIA), (select sum(facial) from INT_CUSTODIA), (select count(*) from INT_TITULO), "
                            "(select sum(monto) from INT_TITULO), (select isnull(sum(monto), 0) from INT_TITULO t "
                            "where ") + kAmortizada + "), (select count(*) from INT_CUSTODIA c where (select "
                "isnull(sum(t.monto), 0) from INT_TITULO t where t.operacion = c.operacion and not " + kAmortizada +
                ") > c.facial)");
  }
  struct Paso {
    const char* caso;
    const char* login;
    std::string sql, respuesta;  // rows or "-" when accepted; "!" and the refusal
  };
  std::string Pida(const std::string& login, const std::string& sql) {
    if (login != "sa") return Llame(login, sql);
    const std::string e = Errores(Ejecute("custodia", sql));
    return e.empty() ? std::string("-") : "!" + e.substr(0, e.find_last_not_of('\n') + 1);
  }
  // Each step in turn on a fresh folder, the books as they stood after each refusal; then custody as
  // it ends.
  void Recorra(const char* caso, const std::vector<Paso>& pasos, const std::string& despues) {
    SCOPED_TRACE(caso);
    CarpetaNueva();
    EscrituraDePrueba("custodia", "");  // the steps' write procedure left with the folder before
    for (const Paso& p : pasos) {
      SCOPED_TRACE(p.caso);
      const std::string antes = Figuras();
      EXPECT_EQ(Pida(p.login, p.sql), p.respuesta);
      if (p.respuesta.substr(0, 1) == "!") EXPECT_EQ(Figuras(), antes);
    }
    EXPECT_EQ(Figuras(), despues);
  }
  // The batch screen's generation of title LT0000000003 in group 2 (amortising from 10/07/2028), with
  // two amortisations of `amortizacion` or none.
  static std::string Genere(const char* principal, const char* amortizacion = nullptr) {
    return std::string("execute custodia..sp_INT_AgregueValoresTemporal @lote=4, @consecutivo=2, @primer_valor=3, "
                       "@prefijo_valor='LT', @sufijo_valor='', @cant_valores=1, @principal=") + principal +
           ", @primer_cupon=0, @prefijo_cupon='', @sufijo_cupon='', @monto_cupon_1=0, @monto_cupon_2=0, "
           "@monto_cupon_3=0, @modo_incremento='I', @primer_amort=" + (amortizacion ? "1" : "0") +
           ", @prefijo_amort='AM', @sufijo_amort='', @monto_amort_1=" + (amortizacion ? amortizacion : "0") +
           ", @monto_amort_2=" + (amortizacion ? amortizacion : "0") + ", @relleno='0', @llamada='e'";
  }
};

const char* const kConfirmacion =
    "execute custodia..sp_INT_ConfirmaLote @lote=4, @llamada='e', @depositante=null, @sucursal=null, "
    "@usuario='DEPOSITA'";
const char* const kMarca =
    "update custodia..INT_TMP_TITULO set amortizacion = 'S', monto = 9999999 where lote = 4 and consecutivo = 2 and "
    "num_titulo = 'LT0000000003'";
const char* const kUnaMas =
    "insert custodia..INT_TMP_TITULO (lote, consecutivo, num_titulo, fecha_vencim, monto) values (4, 2, "
    "'LT0000000004', '20290710', 3000)";
const char* const kAmortizanMas =
    "!Las amortizaciones del grupo de valores 2 del lote 4 suman 9999999.00, más que sus títulos (0.00).";
const char* const kPasaDelLote = "!Los títulos del lote 4 suman más que el lote (103000.00).";
const char* const kDeLaPosicion =
    "!Los títulos de una posición de custodia internacional no pasan de su facial, ni sus amortizaciones de sus "
    "demás títulos: operación ";

// (c) in turn, DEPAL's batch 4 taken to custody: the reported sequence (a title of group 2 marked an
// amortisation and set to 9,999,999.00, one more added, the batch confirmed), by the generic
// procedures, the administrator's statements and DEPAL's, and the other ways a group's titles could
// pass its face (its face lowered, the batch's amount raised under a title, an amortisation made a
// title after the confirmation, a custody title raised): each refused where it is written or at the
// confirmation, no position ever holding titles beyond its face; the rightful batch, a group with an
// amortisation date and titles within it, confirms.
TEST_F(InvariantesDelLote, NingunaPosicionConfirmadaTieneTitulosMasAllaDeSuFacial) {
  CarpetaNueva();
  const std::string demo = Figuras();
  ASSERT_EQ(demo, "I|254|49999500.50|17|834000.00|0.00|0");
  const auto generica = [](const char* accion, const std::string& valores) {
    return EscrituraDePrueba("custodia", std::string("execute custodia..sp_") + accion +
                                             "_INT_TMP_TITULO @lote=4,@consecutivo=2," + valores);
  };
  const Paso tresMil = {"the screen generates a title of 3,000.00", "DEPOSITA", Genere("3000"),
                        "0|1 títulos y 0 cupones generados"};
  const Paso confirmada = {"the batch confirmed", "DEPOSITA", kConfirmacion,
                           "0|1|2|3|8|Proceso de confirmación finalizado"};
  // the batch as the refusals left it: its two groups in custody, 100,000.00 and 3,000.00
  const std::string sinMas = "A|256|50102500.50|20|937000.00|0.00|0";
  Recorra("by the generic procedures",
          {tresMil,
           {"the title marked an amortisation of 9,999,999.00", "DEPOSITA",
            generica("cambio", "@num_titulo='LT0000000003',@monto=9999999,@amortizacion='S'"), kAmortizanMas},
           {"one more added", "DEPOSITA",
            generica("alta", "@num_titulo='LT0000000004',@fecha_vencim='20290710',@monto=3000"), kPasaDelLote},
           confirmada},
          sinMas);
  Recorra("by the administrator's statements",
          {tresMil, {"the title marked", "sa", kMarca, kAmortizanMas}, {"one more added", "sa", kUnaMas, kPasaDelLote},
           confirmada},
          sinMas);
  Recorra("by DEPAL's statements",
          {tresMil, {"the title marked", "DEPOSITA", EscrituraDePrueba("custodia", kMarca), kAmortizanMas},
           {"one more added", "DEPOSITA", EscrituraDePrueba("custodia", kUnaMas), kPasaDelLote}, confirmada},
          sinMas);
  const char* const bajaLaCara = "update custodia..INT_LOTE_VALOR set monto_original = 10, monto_convertido = 10 "
                                 "where lote = 4 and consecutivo = 2";
  for (const Paso& cara : {Paso{"by the administrator", "sa", bajaLaCara, "-"},
                           Paso{"by DEPAL", "DEPOSITA", EscrituraDePrueba("custodia", bajaLaCara), "-"}})
    Recorra("the group's face lowered below its title",
            {tresMil, cara,
             {"the batch confirmed", "DEPOSITA", kConfirmacion,
              kDeLaPosicion + std::string("202612000005 del grupo de valores 2 del lote 4 (facial 10.00, títulos 3000.00, amortizaciones 0.00).")}},
            "I|254|49999500.50|17|834000.00|0.00|0");
  Recorra("the batch's amount raised under a title past its group",
          {tresMil, {"its amount raised", "sa", "update custodia..INT_LOTE set monto = 10102999 where lote = 4", "-"},
           {"the title raised to 9,999,999.00", "DEPOSITA", generica("cambio", "@num_titulo='LT0000000003',@monto=9999999"),
            "0|Registro modificado"},
           {"the batch confirmed", "DEPOSITA", kConfirmacion,
            kDeLaPosicion + std::string("202612000005 del grupo de valores 2 del lote 4 (facial 3000.00, títulos 9999999.00, amortizaciones 0.00).")}},
          "I|254|49999500.50|17|834000.00|0.00|0");
  // the rightful batch: a title of 10,000.00 with its two amortisations of 5,000.00
  const std::string conAmortizaciones = "A|256|50109500.50|22|954000.00|10000.00|0";
  Recorra("the rightful batch",
          {{"the screen generates a title with its amortisations", "DEPOSITA", Genere("10000", "5000"),
            "0|3 títulos y 0 cupones generados"},
           {"the batch confirmed", "DEPOSITA", kConfirmacion, "0|1|2|5|8|Proceso de confirmación finalizado"},
           {"an amortisation made a title by the depository", "OPERADOR",
            EscrituraDePrueba("custodia", "update custodia..INT_TMP_TITULO set amortizacion = 'N' where lote = 4 and "
                                          "num_titulo = 'AM0000000001'"),
            kDeLaPosicion + std::string("202612000005 del grupo de valores 2 del lote 4 (facial 10000.00, títulos 15000.00, amortizaciones 5000.00).")},
           {"a custody title raised by the administrator", "sa",
            "update custodia..INT_TITULO set monto = 10000.01 where num_titulo = 'LT0000000003'",
            kDeLaPosicion + std::string("202612000005 del grupo de valores 2 del lote 4 (facial 10000.00, títulos 10000.01, amortizaciones 10000.00).")}},
          conAmortizaciones);
}

// A repo balance's valued figures follow every input of its entries: an entry's percentages or
// currency rewritten by a statement, past the moves and revaluations that keep the balance, is
// refused with the invariant's message, the balances as they were; the same inputs moved by a rate
// or a price written are revalued and accepted.
class SaldoValoradoInvariante : public Invariantes {
 protected:
  std::string Saldos() {
    return Fila("custodia", "select (select sum(SaldoValorado) from SALDOREPORTOCUENTA), (select sum(SaldoMargen) from "
                            "SALDOREPORTOCUENTA), (select sum(PorcMargen) from REPORTOSCUENTA), (select "
                            "sum(MontoTraspasado) from REPORTOSCUENTA), (select count(*) from MOVSALDOREPORTOCUENTA)");
  }
};

TEST_F(SaldoValoradoInvariante, CadaEntradaDelSaldoLoValora) {
  const std::string antes = Saldos();
  ASSERT_EQ(antes, "45318765.00|2265938.25|60.0000|210000.00|22");
  const std::string mensaje = "Lo valorado de un saldo de reporto en cuenta es la valoración de sus reportos al precio y "
                              "al tipo de cambio del día: saldo 1 del 2026-12-14 (valorado 15106255.00, margen "
                              "755312.75, cumplimiento 302125.10; sus reportos valen ";
  const struct {
    const char *caso, *sql;
    std::string error;
  } rehusados[] = {
      {"an entry's margin percentage", "update custodia..REPORTOSCUENTA set PorcMargen = 6 where IdReporto = 100",
       mensaje + "15106255.00, 755709.75, 302125.10).\n"},
      {"an entry's compliance percentage", "update custodia..REPORTOSCUENTA set PorcCumplimiento = 3 where IdReporto = 100",
       mensaje + "15106255.00, 755312.75, 302522.10).\n"},
      {"an entry's instrument currency", "update custodia..REPORTOSCUENTA set MonedaIsin = '02' where IdReporto = 100",
       mensaje + "35124980.00, 1756249.00, 702499.60).\n"},
  };
  for (const auto& k : rehusados) {
    SCOPED_TRACE(k.caso);
    EXPECT_EQ(Errores(Ejecute("custodia", k.sql)), k.error);
    EXPECT_EQ(Saldos(), antes);
  }
  EXPECT_EQ(Errores(Ejecute("bursatil", "update bursatil..FACTMULT set factor = 510 where cod_mon = '02' and cod_liq = '01'")),
            "");
  EXPECT_EQ(Saldos(), "45743700.00|2287185.00|60.0000|210000.00|31");
}

// A folder where each invariant was broken past the checks (written beside the server): the
// reconciliation names the rows that break it, and finds nothing in the demo as loaded.
TEST(ConciliacionLibros, NombraLasFilasDeCadaInvarianteQuebrada) {
  {
    pruebas::CarpetaServidorPrueba demo;
    EXPECT_EQ(procedimientos::Descuadres(demo.Ruta().string()), "");
  }
  const struct {
    const char* base;
    const char* sqlite;
    const char* lineas;
  } casos[] = {
      {"marbo",
       "INSERT INTO CETRADIR (num_ope, fec_ope, nem_dep, nem_suc, dep_com, suc_com, cod_est, nue_ope) SELECT num_ope, "
       "fec_ope, 'ALDEB', 'ALDEB', 'BOREA', 'BOREA', '310', '202699999999' FROM CEMAENCA WHERE num_ope IN "
       "('202601207801', '202601207802')",
       "numero_operacion: operación 202699999999 (traspasos de 202601207801, 202601207802)\n"},
      // a pending operation numbered as one in custody
      {"marbo", "UPDATE CEOPENDI SET num_ope = '202601207801' WHERE num_ope = '202601201400'",
       "numero_operacion: operación 202601207801 (pendiente y de custodia)\n"},
      {"custodia", "DELETE FROM INT_MOVIMIENTO_ANOTACION WHERE mov_anotacion = 3",
       "lineas_de_movimiento: movimiento 3 (anotación 4, operación 202600001203, título AN0000000002)\n"},
      {"custodia", "DELETE FROM INT_ANOTACION WHERE anotacion = 6",
       "lineas_de_anotacion: anotación 6 (posición de la operación 202600001203)\n"},
      {"custodia", "DELETE FROM INT_LOTE WHERE lote = 5",
       "lineas_de_lote: lote 5 (grupo de valores 1)\nlineas_de_lote: lote 5 (título LT0000000201 del grupo 1)\n"},
      {"custodia", "UPDATE INT_MOV_ANOTACION_CUSTODIA SET monto = 4000 WHERE mov_anotacion = 2",
       "anotado_por_movimientos: anotación 3, operación 202600001201 (devuelto 5000.00, agregado 0.00)\n"},
      {"custodia", "UPDATE INT_ANOTACION_CUPON SET monto = 25000.01 WHERE anotacion = 3",
       "cupon_dentro_del_titulo: cupón AN0000000011 del título AN0000000001 (anotado 25000.01, título 25000.00)\n"
       "disponible_posicion: operación 202600001201 del cliente 000505 (disponible -5000.01)\n"},
      {"custodia", "UPDATE INT_TITULO SET monto_anotado = 40000 WHERE num_titulo = 'AN0000000001'",
       "disponible_posicion: operación 202600001201 del cliente 000505 (disponible -10500.00)\n"},
      {"custodia",
       "INSERT INTO INT_VENTA_POSICION (venta_pos, operacion, facial) VALUES ('000260001158', '000260001159', 500000.07)",
       "cobertura_de_venta: venta 000260001158 (facial 500000.00, cubierto 500000.07)\n"},
      {"marbo", "UPDATE CEOPENDI SET est_ope = '011' WHERE num_ope = '202601201400'",
       "recibida_con_sus_titulos: operación 202601201400 (011, facial 8000.00, títulos 0.00)\n"},
      // received by the depository with no title
      {"marbo", "UPDATE CEOPENDI SET est_ope = '003' WHERE num_ope = '202601201400'",
       "recibida_con_sus_titulos: operación 202601201400 (003, facial 8000.00, títulos 0.00)\n"},
      {"marbo", "DELETE FROM CEDISENT WHERE num_ope = '202601206300'",
       "recibido_con_su_distribucion: título 202601206300 000000506300 (facial 200000.00, distribuido 0.00)\n"},
      {"custodia", "UPDATE INT_TITULO SET monto = 75000.01 WHERE operacion = '202600001300'",
       "titulos_de_la_posicion: operación 202600001300 del grupo de valores 1 del lote 5 (facial 75000.00, títulos 75000.01, amortizaciones 0.00)\n"},
      // its batch's record of the title made an amortisation, of no other title
      {"custodia", "UPDATE INT_TMP_TITULO SET amortizacion = 'S' WHERE lote = 5",
       "titulos_de_la_posicion: operación 202600001300 del grupo de valores 1 del lote 5 (facial 75000.00, títulos 0.00, amortizaciones 75000.00)\n"},
      {"custodia", "UPDATE SALDOREPORTOCUENTA SET SaldoMargen = 755312.76 WHERE Id = 1",
       "saldo_valorado: saldo 1 del 2026-12-14 (valorado 15106255.00, margen 755312.76, cumplimiento 302125.10; sus "
       "reportos valen 15106255.00, 755312.75, 302125.10)\n"},
      // a rate changed past the revaluation
      {"bursatil", "UPDATE FACTMULT SET factor = 510 WHERE cod_mon = '02' AND cod_liq = '01'",
       "saldo_valorado: saldo 1 del 2026-12-14 (valorado 15106255.00, margen 755312.75, cumplimiento 302125.10; sus "
       "reportos valen 15247900.00, 762395.00, 304958.00)\n"
       "saldo_valorado: saldo 2 del 2026-12-14 (valorado 15106255.00, margen 755312.75, cumplimiento 302125.10; sus "
       "reportos valen 15247900.00, 762395.00, 304958.00)\n"
       "saldo_valorado: saldo 3 del 2026-12-14 (valorado 15106255.00, margen 755312.75, cumplimiento 302125.10; sus "
       "reportos valen 15247900.00, 762395.00, 304958.00)\n"},
  };
  for (const auto& k : casos) {
    SCOPED_TRACE(k.sqlite);
    pruebas::CarpetaServidorPrueba carpeta;
    ASSERT_TRUE(carpeta.EscribaAlLado(k.base, k.sqlite));
    EXPECT_EQ(procedimientos::Descuadres(carpeta.Ruta().string()), k.lineas);
  }
}

// server/README.md lists the invariants between its two marks, as the list gives them.
TEST(ConciliacionLibros, ElReadmeListaLasInvariantes) {
  std::string tabla = "| invariant | what holds |\n| --- | --- |\n";
  for (const auto& inv : procedimientos::Invariantes())
    tabla += "| `" + inv.nombre + "` | " + inv.descripcion + " |\n";
  pruebas::ReviseTablaDelReadme("<!-- tabla de invariantes -->\n", "<!-- fin de las invariantes -->", tabla);
}

}  // namespace prueba_invariantes_cpp
