// The declared books attacked on the demo data by their own users, by granted statements and
// procedures, in one request or in several: a whole held at the top of its column
// (9999999999999999.99) is not exceeded by a unit or a cent that a real would lose, amounts in other forms
// are refused as their column would round them, another party's rows named by keys in other forms
// stay theirs, and what a partial carrying out by ISIN left is presented again only within itself.
// Each refused with the books as they were (summed before and after), beside the rightful act.
#include <gtest/gtest.h>

#include <atomic>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "CarpetaPrueba.h"
#include "TraspasoDemo.h"

namespace prueba_ataques_declaraciones_cpp {

using pruebas::EscrituraDePrueba;

// The local books the cases move, summed exactly (as text, so a cent is seen at 10^16).
const std::string kLibros =
    "select (select cast(sum(val_fa) as varchar(40)) from marbo..CEOPENDI), (select cast(sum(sal_pen) as "
    "varchar(40)) from marbo..CEOPENDI), (select cast(sum(val_fa) as varchar(40)) from marbo..CETITULO), (select "
    "cast(sum(can_tit * val_fa) as varchar(40)) from marbo..CEOPEDEN), (select count(*) from marbo..CEOPEDEN), "
    "(select cast(sum(val_fa) as varchar(40)) from marbo..CEMADETA), (select cast(sum(monto) as varchar(40)) from "
    "marbo..CETRADET), (select count(*) from marbo..CETRADIR), (select count(*) from marbo..CEOPENDI), (select "
    "count(*) from marbo..CETITULO), (select count(*) from custodia..INT_OPERACION_VENTA), (select count(*) from "
    "marbo..AJUSTES_CUENTAS)";

const char* const kTope = "9999999999999999.99";

std::string Cambio(const char* tabla, const std::string& valores, const std::string& donde) {
  return std::string("update marbo..") + tabla + " set " + valores + " where " + donde;
}
std::string Operacion(const char* operacion) { return std::string("num_ope = '") + operacion + "'"; }
std::string Titulo(const char* operacion, const char* titulo) {
  return Operacion(operacion) + " and num_tit = '" + titulo + "'";
}
std::string Estado(const char* columnas, const char* tabla, const char* operacion) {
  return std::string("select ") + columnas + " from marbo.." + tabla + " where num_ope = '" + operacion + "'";
}
// The face of an operation of ALDEB's typed ('000') set to the column's top by its seller.
std::string AlTope(const char* operacion) {
  return Cambio("CEOPENDI", std::string("val_fa = ") + kTope + ", sal_pen = 0", Operacion(operacion));
}
// ALDEB's presentation by ISIN to BOREA of part of a title (by default 780601 of operation
// 202601207806, 250,000.00 of KTMHAC078107), and BOREA's carrying it out.
std::string PorIsin(const char* login, const char* procedimiento, const char* estado, const char* monto,
                    const char* operacion = "202601207806", const char* titulo = "000000780601") {
  const std::string m(monto);
  return std::string("exec marbo..") + procedimiento + " @usuario = '" + login +
         "', @sistema = 'VORTA', @forma = 'CETRAISI', @empresa = '" + (std::string(login) == "CORREDOR" ? "ALDEB" : "BOREA") +
         "', @nem_dep = 'ALDEB', @nem_suc = 'ALDEB', @dep_com = 'BOREA', @suc_com = 'BOREA', @cod_est = '" + estado +
         "', @hilera1 = '" + operacion + "20260115" + titulo + "001" + std::string(21 - m.size(), '0') + m +
         "', @cuantos = '001', @observa = 'ISIN'";
}

// A request of a login and the first row it must answer ("-" none).
struct Acto {
  const char* login;
  std::string sql;
  std::string respuesta = "-";
  // a statement sent by the client as it is; otherwise a plain statement of a case, which no screen
  // of its login need send so, is put to the rules of the books alone (SentenciaDePrueba)
  bool propia = false;
};
struct Caso {
  const char* nombre;
  std::vector<Acto> antes;  // the rightful acts that set the case up, each accepted
  Acto ataque;
  const char* rechazo;  // in the refusal's messages, or the row answered
  std::string estado;   // a select on marbo of what must not move on the refusal, and moves on the rightful act
  Acto suyo;            // the rightful act
};

class AtaquesDeclaraciones : public pruebas::PruebaConCarpeta {
 protected:
  // What a login gets from a request: its severe messages, else the first row it answered.
  std::string Respuesta(const Acto& a) {
    const auto out = EjecuteComo(a.login, "marbo", a.propia ? a.sql : pruebas::SentenciaDePrueba("marbo", a.sql));
    const std::string errores = Errores(out);
    return errores.empty() ? TextoFilas(out.Resultado(), 1) : errores;
  }
  void Revise(const std::vector<Caso>& casos) {
    const auto gerentes = AbraGerentes();  // the transfers' authorising users
    for (const Caso& k : casos) {
      SCOPED_TRACE(k.nombre);
      for (const Acto& a : k.antes) ASSERT_EQ(Respuesta(a), a.respuesta) << a.sql;
      const std::string antes = Fila("marbo", k.estado), libros = Fila("marbo", kLibros);
      const std::string respuesta = Respuesta(k.ataque);
      EXPECT_NE(respuesta.find(k.rechazo), std::string::npos) << respuesta;
      EXPECT_EQ(Fila("marbo", k.estado), antes);
      EXPECT_EQ(Fila("marbo", kLibros), libros);
      EXPECT_EQ(Respuesta(k.suyo), k.suyo.respuesta) << k.suyo.sql;
      EXPECT_NE(Fila("marbo", k.estado), antes);
    }
  }
};

// A whole at the top of its column is exceeded by a unit or a cent: the sum, read as a real, would be the
// whole itself; read exactly it is refused. The same whole reached to the cent is the seller's.
TEST_F(AtaquesDeclaraciones, UnTodoEnElTopeDeSuColumnaNoSeExcedePorUnaUnidad) {
  const std::vector<Caso> casos = {
      {"titles one unit beyond their operation's face, typed by its seller",
       {{"CORREDOR", AlTope("202601200500")},
        {"CORREDOR", Cambio("CETITULO", "val_fa = 1.00", Titulo("202601200500", "000000500051"))}},
       {"CORREDOR", Cambio("CETITULO", std::string("val_fa = ") + kTope, Titulo("202601200500", "000000500050"))},
       "El saldo pendiente de la operación 202601200500 y sus títulos no salen de su facial",
       Estado("cast(val_fa as varchar(40))", "CETITULO", "202601200500"),
       {"CORREDOR", Cambio("CETITULO", "val_fa = 9999999999999998.99", Titulo("202601200500", "000000500050"))}},
      {"a denomination one unit beyond its operation's face, added by its seller",
       {{"CORREDOR", AlTope("202601201800")},
        {"CORREDOR", Cambio("CEOPEDEN", std::string("can_tit = 1, val_fa = ") + kTope, Operacion("202601201800"))}},
       {"CORREDOR", "insert marbo..CEOPEDEN (num_ope, con_ope, can_tit, val_fa) values ('202601201800', 2, 1, 1.00)"},
       "La denominación 202601201800 2 y las demás de su operación suman más que el facial de la operación",
       Estado("count(*), cast(sum(can_tit * val_fa) as varchar(40))", "CEOPEDEN", "202601201800"),
       {"CORREDOR", Cambio("CEOPEDEN", "val_fa = 9999999999999998.99", Operacion("202601201800")) +
                        "\ninsert marbo..CEOPEDEN (num_ope, con_ope, can_tit, val_fa) values ('202601201800', 2, 1, "
                        "1.00)"}},
      {"titles a cent beyond the face, the face lowered by its seller under them",
       {{"CORREDOR", AlTope("202601203300")},
        {"CORREDOR", Cambio("CETITULO", "val_fa = 9999999999993999.99", Titulo("202601203300", "000000500330"))}},
       {"CORREDOR", Cambio("CEOPENDI", "val_fa = 9999999999999999.98", Operacion("202601203300"))},
       "El saldo pendiente de la operación 202601203300 y sus títulos no salen de su facial",
       Estado("cast(val_fa as varchar(40))", "CEOPENDI", "202601203300"),
       {"CORREDOR", Cambio("CETITULO", "val_fa = 9999999999993999.98", Titulo("202601203300", "000000500330")) + "\n" +
                        Cambio("CEOPENDI", "val_fa = 9999999999999999.98", Operacion("202601203300"))}},
  };
  Revise(casos);
}

// A received operation or title and a settled sale are done: their seller deletes them, renames
// them or changes what was entered of them by no path (a granted statement, the generic
// maintenance), as the screens' own deletions refuse; the depository does, and the seller deletes
// what is not received yet. An applied account adjustment is deleted by the depository alone; its
// participant deletes the pending ones, as its screen does.
TEST_F(AtaquesDeclaraciones, LoRecibidoOLiquidadoNoLoEliminaNiLoCambiaSuVendedor) {
  const std::string titulos = "select count(*) from marbo..CETITULO where num_ope = '202601207100'";
  const std::string titulo = Titulo("202601207100", "000000507102"), otro = Titulo("202601207100", "000000507101");
  const std::vector<Caso> casos = {
      // (received, it holds its title and the title's distribution, which would name nothing)
      {"a received operation deleted by its seller's statement",
       {},
       {"CORREDOR", "delete marbo..CEOPENDI where num_ope = '202601206300'"},
       "La distribución del título 202601206300 000000506300 no nombra un título que exista",
       "select count(*) from marbo..CEOPENDI where num_ope in ('202601206300', '202601206200')",
       {"CORREDOR", "delete marbo..CEOPENDI where num_ope = '202601206200'"}},
      {"a received operation deleted by its seller's statement, the depository's deletion beside it",
       {},
       {"CORREDOR", "delete marbo..CEOPENDI where num_ope = '202601206300'"},
       "La distribución del título 202601206300 000000506300 no nombra un título que exista",
       "select count(*) from marbo..CEOPENDI where num_ope = '202601206300'",
       {"sa",
        "delete marbo..CEDISENT where num_ope = '202601206300'\ndelete marbo..CETITULO where num_ope = '202601206300'\n"
        "delete marbo..CEOPEDEN where num_ope = '202601206300'\ndelete marbo..CEDETITU where num_ope = "
        "'202601206300'\ndelete marbo..CEOPENDI where num_ope = '202601206300'"}},
      {"a title received through the depository deleted by its seller's statement",
       {{"OPERADOR", Cambio("CETITULO", "est_tit = '001'", titulo)},
        {"OPERADOR", Cambio("CETITULO", "est_tit = '003'", titulo)}},
       {"CORREDOR", "delete marbo..CETITULO where " + titulo},
       "El título 202601207100 000000507102 ya está recibido ('003'): solo el depósito lo cambia o lo elimina",
       titulos,
       {"OPERADOR", "delete marbo..CETITULO where " + titulo}},
      {"received titles renamed by their seller's statement",
       {{"OPERADOR", Cambio("CETITULO", "est_tit = '001'", otro)},
        {"OPERADOR", Cambio("CETITULO", "est_tit = '003'", otro)}},
       {"CORREDOR", Cambio("CETITULO", "num_tit = '000000507199'", otro)},
       "El título 202601207100 000000507101 ya está recibido ('003'): solo el depósito",
       titulos + " and num_tit = '000000507101'",
       {"OPERADOR", Cambio("CETITULO", "num_tit = '000000507199'", otro)}},
      // (typed with its title and received with it, titles first; renumbered by the depository, titles first)
      {"an operation received through the depository renamed by its seller's statement",
       {{"CORREDOR",
         "insert marbo..CETITULO (num_ope, con_ope, num_tit, num_cup, num_amo, conse, val_fa, fec_ven, ind_exi, "
         "ind_ext, ind_imp, est_tit) values ('202601204600', 1, '000000504600', '000000000000', '000000000000', 1, "
         "1000.00, '20270523', 'N', 'N', '0', '000')"},
        {"OPERADOR", Cambio("CETITULO", "est_tit = '001'", Operacion("202601204600")) + "\n" +
                         Cambio("CEOPENDI", "est_ope = '001'", Operacion("202601204600"))},
        {"OPERADOR", Cambio("CETITULO", "est_tit = '003'", Operacion("202601204600")) + "\n" +
                         Cambio("CEOPENDI", "est_ope = '003'", Operacion("202601204600"))}},
       {"CORREDOR", Cambio("CEOPENDI", "num_ope = '202601204699'", Operacion("202601204600"))},
       "La operación 202601204600 ya está recibida ('003'): solo el depósito",
       "select count(*) from marbo..CEOPENDI where num_ope = '202601204600'",
       {"OPERADOR", Cambio("CETITULO", "num_ope = '202601204699'", Operacion("202601204600")) + "\n" +
                        Cambio("CEOPENDI", "num_ope = '202601204699'", Operacion("202601204600"))}},
      {"a received operation's instrument changed by its seller's statement",
       {},
       {"CORREDOR", Cambio("CEOPENDI", "nem_ins = 'TP'", Operacion("202601204699"))},
       "La operación 202601204699 ya está recibida ('003'): solo el depósito",
       Estado("nem_ins", "CEOPENDI", "202601204699"),
       {"OPERADOR", Cambio("CEOPENDI", "nem_ins = 'TP'", Operacion("202601204699"))}},
      // (a sale's rate is typed by no screen: put to the rule by a procedure of the test's)
      {"a settled sale's rate changed by its seller's generic maintenance",
       {},
       {"CORREDOR", EscrituraDePrueba("custodia",
                                      "exec custodia..sp_cambio_INT_OPERACION_VENTA @venta = '000260000117', "
                                      "@tasa = 1")},
       "La venta 000260000117 ya está liquidada ('L'): solo el depósito",
       "select tasa from custodia..INT_OPERACION_VENTA where venta = '000260000117'",
       {"OPERADOR",
        EscrituraDePrueba("custodia",
                          "exec custodia..sp_cambio_INT_OPERACION_VENTA @venta = '000260000117', "
                          "@tasa = 1"),
        "0|Registro modificado"}},
      {"an applied account adjustment deleted by its participant's statement",
       {},
       {"CORRBORE", "delete marbo..AJUSTES_CUENTAS where nem_dep = 'BOREA' and estadoLeg = 'OK'"},
       "El ajuste de la cuenta BOREA 021020000001741 ya está aplicado ('OK'): solo el depósito lo elimina",
       "select count(*) from marbo..AJUSTES_CUENTAS where nem_dep in ('ALDEB', 'BOREA')",
       {"CORREDOR", "delete marbo..AJUSTES_CUENTAS where nem_dep = 'ALDEB' and estadoLeg = 'PEND' and ultima = 'S'"}},
      // (a participant's screen deletes no sale: put to the rule by a procedure of the test's)
      {"a settled sale deleted by its seller's generic maintenance",
       {},
       {"CORREDOR", EscrituraDePrueba("custodia", "exec custodia..sp_baja_INT_OPERACION_VENTA @venta = '000260000052'")},
       "La venta 000260000052 ya está liquidada ('L'): solo el depósito la cambia o la elimina",
       "select count(*) from custodia..INT_OPERACION_VENTA where venta = '000260000052'",
       {"OPERADOR", "exec custodia..sp_baja_INT_OPERACION_VENTA @venta = '000260000052'", "0|Registro eliminado"}},
  };
  Revise(casos);
}

// An operation its issuer delivered to the buyer ('011') keeps the issue it was typed with: its
// seller renames neither issuer nor instrument, to another registered pair, to the same in another
// case or with blanks, or in two requests; the depository does, and the seller types the issue of
// what is still typed ('000').
TEST_F(AtaquesDeclaraciones, LoEntregadoAlCompradorConservaSuEmision) {
  const std::string entregada = Operacion("202601207404"), tipeada = Operacion("202601201300");
  const std::string emisiones =
      "select (select nem_emi + '/' + nem_ins from marbo..CEOPENDI where num_ope = '202601207404'), (select nem_emi "
      "+ '/' + nem_ins from marbo..CEOPENDI where num_ope = '202601207603'), (select nem_emi + '/' + nem_ins from "
      "marbo..CEOPENDI where num_ope = '202601201300')";
  const char* const cerrada = "El emisor y el instrumento de la operación 202601207404 se digitan mientras está "
                              "digitada ('000'); en '011' solo el depósito los cambia";
  const std::vector<Caso> casos = {
      {"delivered to the buyer, renamed to another registered issue by its seller",
       {},
       {"CORRBORE", Cambio("CEOPENDI", "nem_emi = 'BCNAL', nem_ins = 'CDP'", entregada)},
       cerrada,
       emisiones,
       {"OPERADOR", Cambio("CEOPENDI", "nem_emi = 'BCNAL', nem_ins = 'CDP'", entregada)}},
      {"delivered to the buyer, its issue in another case and with blanks by its seller",
       {},
       {"CORRBORE", Cambio("CEOPENDI", "nem_emi = 'fenix', nem_ins = 'bfen '", Operacion("202601207603"))},
       "El emisor y el instrumento de la operación 202601207603 se digitan mientras está digitada ('000'); en '011'",
       emisiones,
       {"CORRBORE", Cambio("CEOPENDI", "nem_emi = 'BCNAL', nem_ins = 'CDP'", tipeada)}},
      // each statement is a request: the unregistered pair between them is refused too
      {"delivered to the buyer, its instrument and then its issuer changed by its seller",
       {},
       {"CORRBORE", Cambio("CEOPENDI", "nem_ins = 'BEM'", entregada) + "\n" +
                        Cambio("CEOPENDI", "nem_emi = 'BCCEN'", entregada)},
       "de la operación 202601207404",
       emisiones,
       {"OPERADOR", Cambio("CEOPENDI", "nem_emi = 'BCCEN', nem_ins = 'BEM'", entregada)}},
      {"delivered to the buyer, given back its first issue by its seller",
       {},
       {"CORRBORE", Cambio("CEOPENDI", "nem_emi = 'FENIX', nem_ins = 'BFEN'", entregada)},
       cerrada,
       emisiones,
       {"OPERADOR", Cambio("CEOPENDI", "nem_emi = 'FENIX', nem_ins = 'BFEN'", entregada)}},
  };
  Revise(casos);
}

// The lines of a received operation, its denominations and its titles' detail, are done with it:
// its seller adds, changes or deletes none by statement; the depository does, and the seller
// types the detail of what is still typed ('000').
TEST_F(AtaquesDeclaraciones, LasLineasDeLoRecibidoSonDelDeposito) {
  const auto aceptacion = [](const char* titulo, const char* conse) {
    return std::string(" exec marbo..sp_CUST_AprobarEntrega_TID  @nem_pro = 'CEAPRENT', @usuario = 'CORREDOR', "
                       "@sistema = 'VORTA', @empresa = 'KTL', @num_ope = '202601207601', @pue_com = 'ALDEB', "
                       "@suc_com = 'ALDEB', @cod_cta = '000', @cod_sub = '112', @num_tit = '") +
           titulo + "', @conse = '" + conse +
           "', @monto = 000000000000005000.00, @cuantos = 001, @hilera1 = '000112000000000005000.00', @hilera2 = "
           "null, @hilera3 = null, @hilera4 = null, @hilera5 = null";
  };
  const std::string recibida = Operacion("202601207601");
  const std::string denominaciones =
      "select count(*), sum(can_tit * val_fa) from marbo..CEOPEDEN where num_ope = '202601207601'";
  const std::string detalles =
      "select (select count(*) from marbo..CEDETITU where num_ope = '202601207601'), (select pue_com + nem_ins from "
      "marbo..CEDETITU where num_ope = '202601207601'), (select des_tit from marbo..CEDETITU where num_ope = "
      "'202601201300')";
  const char* const denominacion = "La denominación 202601207601 1 es de una operación ya recibida ('002'): solo el "
                                   "depósito la agrega, la cambia o la elimina";
  const char* const detalle = "El detalle de los títulos de la operación 202601207601 es de una operación ya "
                              "recibida ('002'): solo el depósito lo cambia o lo elimina";
  const std::vector<Caso> casos = {
      {"a received operation's denominations changed by its seller's statement",
       {{"CORREDOR", aceptacion("000000760101", "001"), "0|"}, {"CORREDOR", aceptacion("000000760102", "002"), "0|"}},
       {"CORRBORE", Cambio("CEOPEDEN", "can_tit = 1", recibida)},
       denominacion,
       denominaciones,
       {"OPERADOR", Cambio("CEOPEDEN", "can_tit = 1", recibida)}},
      {"a denomination added to a received operation by its seller's statement",
       {},
       {"CORRBORE", "insert marbo..CEOPEDEN (num_ope, con_ope, can_tit, val_fa) values ('202601207601', 2, 1, 5000.00)"},
       "La denominación 202601207601 2 es de una operación ya recibida ('002')",
       denominaciones,
       {"OPERADOR", "insert marbo..CEOPEDEN (num_ope, con_ope, can_tit, val_fa) values ('202601207601', 2, 1, 5000.00)"}},
      {"a received operation's denominations deleted by its seller's statement",
       {},
       {"CORRBORE", "delete marbo..CEOPEDEN where " + recibida},
       denominacion,
       denominaciones,
       {"OPERADOR", "delete marbo..CEOPEDEN where " + recibida + " and con_ope = 2"}},
      {"a received operation's detail renamed to another buyer and instrument by its seller's statement",
       {},
       {"CORRBORE", Cambio("CEDETITU", "pue_com = 'DEPAL', nem_ins = 'XX'", recibida)},
       detalle,
       detalles,
       {"CORRBORE", Cambio("CEDETITU", "des_tit = '01'", Operacion("202601201300"))}},
      {"a received operation's detail deleted by its seller's statement",
       {},
       {"CORRBORE", "delete marbo..CEDETITU where " + recibida},
       detalle,
       detalles,
       {"OPERADOR", "delete marbo..CEDETITU where " + recibida}},
  };
  Revise(casos);
}

// Attacks that held: amounts in other forms on a declared amount, by statement, refused as their
// column would round them; another party's rows named by keys in other forms; more than a partial
// carrying out by ISIN left, presented again.
TEST_F(AtaquesDeclaraciones, LosMontosEnOtraFormaLasLlavesAjenasYLoQueQuedaSeRehusan) {
  const std::string cara = Operacion("202601206100");
  const std::string decimales = "no es válido: tiene más de dos decimales.";
  std::vector<Caso> casos;
  // (on the pending balance, which the withdrawal sets by statement)
  for (const char* valor : {"sal_pen - 0.001", "'0.0050'", "5e-3", "99999.995", "convert(numeric(18,3), 99999.995)",
                            "case when 1 = 1 then sal_pen - 0.004 end"})
    casos.push_back({valor,
                     {},
                     {"CORREDOR", Cambio("CEOPENDI", std::string("sal_pen = ") + valor, cara), "-", true},
                     decimales.c_str(),
                     Estado("sal_pen", "CEOPENDI", "202601206100"),
                     {"CORREDOR", Cambio("CEOPENDI", "sal_pen = sal_pen - 0.01", cara), "-", true}});
  for (const char* valor : {"-1", "0"})
    casos.push_back({valor,
                     {},
                     {"CORREDOR", Cambio("CEOPENDI", std::string("val_fa = ") + valor, cara)},
                     "El facial de la operación 202601206100 debe ser mayor que cero",
                     Estado("val_fa", "CEOPENDI", "202601206100"),
                     {"CORREDOR", Cambio("CEOPENDI", "val_fa = val_fa + 1", cara)}});
  casos.push_back({"1e17",
                   {},
                   {"CORREDOR", Cambio("CEOPENDI", "val_fa = 1e17", cara)},
                   "Arithmetic overflow",
                   Estado("val_fa", "CEOPENDI", "202601206100"),
                   {"CORREDOR", Cambio("CEOPENDI", "val_fa = 100001", cara)}});
  for (const char* llave : {"'202601201100 '", "202601201100", "202601201100.0"})
    casos.push_back({llave,
                     {},
                     {"CORRBORE", Cambio("CEOPENDI", "est_ope = '001'", std::string("num_ope = ") + llave)},
                     "El usuario CORRBORE no puede modificar una fila de CEOPENDI que no es de su empresa",
                     Estado("est_ope", "CEOPENDI", "202601201100"),
                     {"CORREDOR", Cambio("CEOPENDI", "est_ope = case est_ope when '000' then '001' else '000' end",
                                         std::string("num_ope = ") + llave)}});
  casos.push_back({"more than a partial carrying out by ISIN left",
                   {{"CORREDOR", PorIsin("CORREDOR", "sp_CUST_tri_traspaso", "300", "30000.00"), "0"},
                    {"CORRBORE", PorIsin("CORRBORE", "sp_CUST_tri_efectuar_traspaso", "305", "30000.00"), "0"}},
                   {"CORREDOR", PorIsin("CORREDOR", "sp_CUST_tri_traspaso", "300", "220000.01")},
                   "1|305",
                   "select count(*), sum(monto) from marbo..CETRADET where num_ope = '202601207806'",
                   {"CORREDOR", PorIsin("CORREDOR", "sp_CUST_tri_traspaso", "300", "220000.00"), "0"}});
  Revise(casos);
}

// The receiver carrying out the same transfer from two programs at once, by operation and by ISIN:
// one carries it out, the other finds nothing presented, and the holder's operation gives its
// face once, as one of them alone would leave it: the whole operation once, then by ISIN four
// rounds, the two started in either order, each round a new part of title 780301 (150,000.00)
// presented.
TEST_F(AtaquesDeclaraciones, DosProgramasQueRealizanUnTraspasoLoRealizanUnaVez) {
  const auto gerentes = AbraGerentes();
  const auto respuesta = [](const servidor::SalidaLote& out) {
    const std::string errores = Errores(out);
    return errores.empty() ? TextoFilas(out.Resultado(), 1) : errores;
  };
  // the holder's face left, the transfers carried out and the face the receiver got from them
  const auto libros = [this](const char* operacion) {
    return Fila("marbo", std::string("select (select sum(val_fa) from marbo..CEMADETA where num_ope = '") + operacion +
                             "'), (select count(*) from marbo..CETRADIR where num_ope = '" + operacion +
                             "' and cod_est = '310'), (select sum(d.val_fa) from marbo..CEMADETA d, marbo..CETRADIR r "
                             "where r.num_ope = '" + operacion + "' and d.num_ope = r.nue_ope)");
  };
  auto uno = AbraComo("CORRBORE", "marbo"), otro = AbraComo("CORRBORE", "marbo");
  ASSERT_TRUE(uno && otro);
  for (int ronda = 0; ronda < 5; ++ronda) {
    SCOPED_TRACE(ronda);
    const bool isin = ronda > 0;
    const char* operacion = isin ? "202601207803" : "202601207804";
    std::string sql = pruebas::kRealizacionTraspaso7804;
    if (isin) {
      ASSERT_EQ(respuesta(EjecuteComo("CORREDOR", "marbo", PorIsin("CORREDOR", "sp_CUST_tri_traspaso", "300",
                                                                   "10000.00", operacion, "000000780301"))),
                "0");
      sql = PorIsin("CORRBORE", "sp_CUST_tri_efectuar_traspaso", "305", "10000.00", operacion, "000000780301");
    }
    const std::string antes = libros(operacion);
    std::string a, b;
    std::atomic<int> listos{0};
    const auto corra = [&](servidor::Sesion& s, std::string& r) {
      ++listos;
      while (listos.load() < 2) std::this_thread::yield();
      r = respuesta(s.EjecuteLote(sql));
    };
    std::thread h1([&] { corra(ronda % 2 ? *uno : *otro, a); }), h2([&] { corra(ronda % 2 ? *otro : *uno, b); });
    h1.join();
    h2.join();
    EXPECT_TRUE((a == "0") != (b == "0")) << a << " / " << b;
    const std::string despues = libros(operacion);
    EXPECT_NE(despues, antes);
    EXPECT_EQ(despues, isin ? std::to_string(150000 - 10000 * ronda) + ".00|" + std::to_string(ronda) + "|" +
                                  std::to_string(10000 * ronda) + ".00"
                            : "|1|300000.00");
  }
}

// The issuer handing a typed operation to its buyer while its seller renames its issue, from two
// programs at once: one of them goes through and the other is refused, the operation as one of
// them alone would leave it (handed over under its issue, or typed under the new one), four
// rounds, started in either order, the depository typing it again under its issue between them.
TEST_F(AtaquesDeclaraciones, LaEntregaYElCambioDeEmisionALaVezQuedanComoUnoSolo) {
  const std::string operacion = Operacion("202601201300");
  const std::string entrega = Cambio("CEOPENDI", "est_ope = '011'", operacion) + "\n" +
                              Cambio("CETITULO", "est_tit = '011'", operacion);
  const std::string cambio =
      EscrituraDePrueba("marbo", Cambio("CEOPENDI", "nem_emi = 'BCNAL', nem_ins = 'CDP'", operacion));
  const std::string estado =
      "select o.nem_emi + '/' + o.nem_ins, o.est_ope, (select min(t.est_tit) + max(t.est_tit) from marbo..CETITULO t "
      "where t.num_ope = o.num_ope) from marbo..CEOPENDI o where o.num_ope = '202601201300'";
  const auto respuesta = [](const servidor::SalidaLote& out) { return Errores(out); };
  auto emisor = AbraComo("EMISOR", "marbo"), vendedor = AbraComo("CORRBORE", "marbo");
  ASSERT_TRUE(emisor && vendedor);
  for (int ronda = 0; ronda < 4; ++ronda) {
    SCOPED_TRACE(ronda);
    ASSERT_EQ(Errores(EjecuteComo("OPERADOR", "marbo",
                                  pruebas::SentenciaDePrueba(
                                      "marbo", Cambio("CEOPENDI", "est_ope = '000', nem_emi = 'FENIX', nem_ins = 'BFEN'",
                                                      operacion) +
                                                   "\n" + Cambio("CETITULO", "est_tit = '000'", operacion)))),
              "");
    ASSERT_EQ(Fila("marbo", estado), "FENIX/BFEN |000|000000");
    const std::string libros = Fila("marbo", kLibros);
    std::string a, b;
    std::atomic<int> listos{0};
    const auto corra = [&](servidor::Sesion& s, const std::string& sql, std::string& r) {
      ++listos;
      while (listos.load() < 2) std::this_thread::yield();
      r = respuesta(s.EjecuteLote(sql));
    };
    std::thread h1([&] { ronda % 2 ? corra(*emisor, entrega, a) : corra(*vendedor, cambio, b); }),
        h2([&] { ronda % 2 ? corra(*vendedor, cambio, b) : corra(*emisor, entrega, a); });
    h1.join();
    h2.join();
    EXPECT_TRUE(a.empty() != b.empty()) << a << " / " << b;
    EXPECT_EQ(Fila("marbo", estado), a.empty() ? "FENIX/BFEN |011|011011" : "BCNAL/CDP  |000|000000");
    EXPECT_EQ(Fila("marbo", kLibros), libros);
  }
}


// ALDEB's answer to a delivery of BOREA's waiting for it ('011'): a title accepted whole into its
// account 000/112, or the delivery rejected for missing coupons.
std::string Aceptacion(const char* operacion, const char* titulo, const char* conse, const std::string& monto) {
  return std::string(" exec marbo..sp_CUST_AprobarEntrega_TID  @nem_pro = 'CEAPRENT', @usuario = 'CORREDOR', "
                     "@sistema = 'VORTA', @empresa = 'KTL', @num_ope = '") +
         operacion + "', @pue_com = 'ALDEB', @suc_com = 'ALDEB', @cod_cta = '000', @cod_sub = '112', @num_tit = '" +
         titulo + "', @conse = '" + conse + "', @monto = " + std::string(21 - monto.size(), '0') + monto +
         ", @cuantos = 001, @hilera1 = '000112" + std::string(18 - monto.size(), '0') + monto +
         "', @hilera2 = null, @hilera3 = null, @hilera4 = null, @hilera5 = null";
}
std::string Rechazo(const char* operacion) {
  return std::string(" exec marbo..sp_CUST_RechazarEntrega_TID  @nem_pro = 'CEAPRENT', @usuario = 'CORREDOR', "
                     "@sistema = 'VORTA', @empresa = 'KTL', @num_ope = '") +
         operacion + "', @pue_com = 'ALDEB', @suc_com = 'ALDEB', @motivo = '002'";
}
// A pending operation and its titles still in `de` moved to `a` by plain statements, as the
// delivery screens move them.
std::string Paso(const char* operacion, const char* de, const char* a) {
  return Cambio("CEOPENDI", std::string("est_ope = '") + a + "'", Operacion(operacion)) + "\n" +
         Cambio("CETITULO", std::string("est_tit = '") + a + "'", Operacion(operacion) + " and est_tit = '" + de + "'");
}

class PasosDeContraparte : public AtaquesDeclaraciones {  // a folder of its own: its cases take steps
 protected:
  // A statement run inside a procedure, as any procedure might write (no statement grant asked):
  // the rows' rules alone judge it.
  static std::string PorProcedimiento(const std::string& sql) { return EscrituraDePrueba("marbo", sql); }
  static Acto PorProcedimiento(const char* login, const std::string& sql) { return {login, PorProcedimiento(sql)}; }
  inline static const Acto kTraspaso7804 = {"CORRBORE", pruebas::kRealizacionTraspaso7804, "0"};
};
class OtrosPasosDeContraparte : public PasosDeContraparte {};  // a folder of its own

// What a counterpart did stays done. Back at '000' after a partial acceptance (the buyer rejecting
// the rest, or the issuer taking it back), an operation keeps the buyer, issue, face and custody of
// origin its received title was taken with, and the rest goes on; a sale its buyer accepted and
// distributed keeps its buyer, face, price, type and compliance date; an applied account adjustment
// keeps what it said. Each beside the rightful act.
TEST_F(PasosDeContraparte, LoQueHizoLaContraparteQuedaHecho) {
  const std::string parcial =
      "select o.pue_com + o.suc_com + o.nem_emi + o.nem_ins, o.val_fa, o.est_ope, o.tas_fac, isnull(o.cus_sal + "
      "o.sub_sal, '-'), (select min(t.est_tit) + "
      "max(t.est_tit) from marbo..CETITULO t where t.num_ope = o.num_ope), (select count(*) from marbo..CEDISENT d "
      "where d.num_ope = o.num_ope) from marbo..CEOPENDI o where o.num_ope = '202601207601'";
  const char* const recibida = "La operación 202601207601 tiene títulos que su comprador ya recibió";
  const std::string tasa = Cambio("CEOPENDI", "tas_fac = tas_fac + 1", Operacion("202601207601"));
  // BOREA accepts and distributes ALDEB's sale 1151 (8,000.00, 3,000.00 assigned by its seller)
  ASSERT_EQ(DistribuyaVenta1151(), "");
  const std::string venta =
      "select pue_com + suc_com, facial, facial_negociado, precio, tasa, aceptado, asignado, tipo_operacion, "
      "convert(char(8), fecha_cumplimiento, 112) from custodia..INT_OPERACION_VENTA where venta = '000260001151'";
  const auto cambioVenta = [](const std::string& valores) {
    // (a sale is changed by no screen: by a procedure of the test's, to reach the rows' rules)
    return EscrituraDePrueba("custodia", "exec custodia..sp_cambio_INT_OPERACION_VENTA @venta = '000260001151', " +
                                             valores);
  };
  const char* const tomada = "La venta 000260001151 ya la distribuyó su comprador";
  const std::string ajuste =
      "select cuenta, tip_per + num_ced, descripcion, fechaReg, ultima from marbo..AJUSTES_CUENTAS where nem_dep = "
      "'BOREA' and estadoLeg = 'OK'";
  const auto cambioAjuste = [](const std::string& valores) {
    return Cambio("AJUSTES_CUENTAS", valores, "nem_dep = 'BOREA' and estadoLeg = 'OK'");
  };
  const char* const aplicado = "ya está aplicado ('OK'): lo que dice queda como se aplicó";
  std::vector<Caso> casos = {
      {"rejected after a partial acceptance, its buyer renamed by its seller",
       {{"CORREDOR", Aceptacion("202601207601", "000000760101", "001", "5000.00"), "0|"},
        {"CORREDOR", Rechazo("202601207601"), "0|"}},
       {"CORRBORE", Cambio("CEOPENDI", "pue_com = 'DEPAL', suc_com = 'DEPAL'", Operacion("202601207601"))},
       recibida,
       parcial,
       {"CORRBORE", tasa}},
      {"rejected after a partial acceptance, its issue renamed by its seller",
       {},
       {"CORRBORE", Cambio("CEOPENDI", "nem_emi = 'ALIMS', nem_ins = 'ACOM'", Operacion("202601207601"))},
       recibida,
       parcial,
       {"EMISOR", Paso("202601207601", "000", "011")}},
      {"taken back by its issuer after a partial acceptance, its buyer renamed by its seller",
       {{"EMISOR", Paso("202601207601", "011", "000")}},
       {"CORRBORE", Cambio("CEOPENDI", "pue_com = 'DEPAL', suc_com = 'DEPAL'", Operacion("202601207601"))},
       recibida,
       parcial,
       {"CORRBORE", tasa}},
      {"taken back by its issuer after a partial acceptance, its face raised by its seller",
       {},
       {"CORRBORE", Cambio("CEOPENDI", "val_fa = 20000, sal_pen = 10000", Operacion("202601207601"))},
       recibida,
       parcial,
       {"CORRBORE", tasa}},
      {"taken back by its issuer after a partial acceptance, its custody of origin set by its seller",
       {},
       {"CORRBORE", Cambio("CEOPENDI", "cus_sal = 'CUSLI', sub_sal = 'CUSLI'", Operacion("202601207601"))},
       recibida,
       parcial,
       {"CORRBORE", tasa}},
      {"an applied adjustment's date rewritten by its participant",
       {},
       {"CORRBORE", cambioAjuste("fechaReg = '20200101'")},
       aplicado,
       ajuste,
       {"CORRBORE", cambioAjuste("ultima = 'N'")}},
      {"an applied adjustment's description, identification and account rewritten by its participant",
       {},
       {"CORRBORE", cambioAjuste("descripcion = 'OTRO', num_ced = '100160630', cuenta = '021020000001742'")},
       aplicado,
       ajuste,
       {"OPERADOR", cambioAjuste("fechaReg = '20200101'")}},
  };
  // accepted and distributed, re-addressed by its seller; beside each the seller's change of its rate
  const struct {
    const char* nombre;
    std::string valores;
  } readdresos[] = {
      {"accepted and distributed, its buyer re-addressed by its seller", "@pue_com = 'DEPAL', @suc_com = 'DEPAL'"},
      {"accepted and distributed, its buyer's branch re-addressed by its seller", "@suc_com = 'ZZZZZ'"},
      {"accepted and distributed, its face raised to the top by its seller", "@facial = " + std::string(kTope)},
      {"accepted and distributed, its type changed by its seller", "@tipo_operacion = 'R'"},
      {"accepted and distributed, its compliance date moved by its seller", "@fecha_cumplimiento = '20301231'"}};
  int nuevaTasa = 5;
  for (const auto& r : readdresos)
    casos.push_back({r.nombre,
                     {},
                     {"CORREDOR", cambioVenta(r.valores)},
                     tomada,
                     venta,
                     {"CORREDOR", cambioVenta("@tasa = " + std::to_string(nuevaTasa++)), "0|Registro modificado"}});
  Revise(casos);
}


// Each counterpart takes its own step alone, of the kinds and columns it makes, and the owner does
// not take it for him: another write of the counterpart's, or the owner's write of the
// counterpart's step, by a procedure that writes as any might, is refused with the rows as they
// were; the step itself goes, by the screen's own procedure where it has one.
TEST_F(PasosDeContraparte, CadaContraparteDaSoloSuPaso) {
  const auto filas = [](const char* columnas, const std::string& tabla, const std::string& donde) {
    return std::string("select ") + columnas + " from " + tabla + " where " + donde;
  };
  const auto p = [](const char* login, const std::string& sql) { return Acto{login, PorProcedimiento(sql)}; };
  const std::string espera = Operacion("202601207602"), rechazable = Operacion("202601207604");
  const std::string distribucion = filas("count(*), min(cod_cta + cod_sub), sum(monto)", "marbo..CEDISENT", espera);
  const std::string observaciones = filas("count(*), max(observa)", "marbo..CEOBSEDE", rechazable);
  const std::string asignacion = "operacion = '202600000063' and consecutivo = 3";
  const char* const ajena = "no puede modificar una fila de";
  const char* const deLaContraparte = "le corresponde a la contraparte";
  const std::vector<Caso> casos = {
      {"a title's distribution written by its seller",
       {},
       p("CORRBORE", "insert marbo..CEDISENT (num_ope, num_tit, conse, cod_cta, cod_sub, monto) select num_ope, "
                     "num_tit, conse, '000', '240', val_fa from marbo..CETITULO where " + espera),
       deLaContraparte,
       distribucion,
       {"CORREDOR", Aceptacion("202601207602", "000000760201", "001", "3000.00"), "0|"}},
      {"a received title's distribution moved by its buyer",
       {},
       p("CORREDOR", Cambio("CEDISENT", "cod_sub = '240'", espera)),
       ajena,
       distribucion,
       p("OPERADOR", Cambio("CEDISENT", "cod_sub = '240'", espera))},
      {"a received title's distribution deleted by its seller",
       {},
       p("CORRBORE", "delete marbo..CEDISENT where " + espera),
       ajena,
       distribucion,
       p("OPERADOR", Cambio("CEDISENT", "cod_sub = '112'", espera))},
      {"a delivery's return observation written by its seller",
       {},
       p("CORRBORE", "insert marbo..CEOBSEDE (num_ope, nem_dev, observa) values ('202601207604', '002', 'NO')"),
       deLaContraparte,
       observaciones,
       {"CORREDOR", Rechazo("202601207604"), "0|"}},
      {"a delivery's return observation rewritten by its buyer",
       {},
       p("CORREDOR", Cambio("CEOBSEDE", "observa = 'OTRA'", rechazable)),
       ajena,
       observaciones,
       p("OPERADOR", Cambio("CEOBSEDE", "observa = 'OTRA'", rechazable))},
      {"a denomination's face changed by its operation's issuer",
       {},
       p("EMISOR", Cambio("CEOPEDEN", "val_fa = val_fa - 1", Operacion("202601201300"))),
       ajena,
       filas("can_tit, val_fa, tit_dig", "marbo..CEOPEDEN", Operacion("202601201300")),
       p("EMISOR", Cambio("CEOPEDEN", "tit_dig = '0000'", Operacion("202601201300")))},
      {"a presented operation's totals re-dated by its transfer's receiver",
       {},
       p("CORRBORE", Cambio("CEMATOTA", "fec_ope = '20200101'", Operacion("202601207804"))),
       ajena,
       filas("can_tit, val_fa, fec_ope", "marbo..CEMATOTA", Operacion("202601207804")),
       kTraspaso7804},
      {"a client's link moved to another issuer by the participant keeping its account",
       {},
       p("CORREDOR", Cambio("CACCIEMI", "nem_emi = 'FENIX'", "num_acc = 'A000000003' and nem_emi = 'ALIMS'")),
       ajena,
       filas("min(nem_emi), min(rtrim(cuenta))", "marbo..CACCIEMI", "num_acc = 'A000000003'"),
       {"CORREDOR",
        "exec marbo..sp_Cambio_CACCIEMI @num_acc = 'A000000003', @nem_emi = 'ALIMS', @pago_dividendos = '3', "
        "@cuenta = '000003000010', @banco = 'BCNAL', @usuario = 'CORREDOR', @nem_emp = 'ALDEB'",
        "0|"}},
      {"a closed transfer's receipt lowered by its sender",
       {},
       p("CORREDOR", "update custodia..INT_TITULO_RECIBO_REG set facial = 1 where traspaso = 5"),
       ajena,
       filas("count(*), sum(facial)", "custodia..INT_TITULO_RECIBO_REG", "traspaso = 5"),
       p("OPERADOR", "update custodia..INT_TITULO_RECIBO_REG set facial = 1 where traspaso = 5")},
      {"a client of an included transfer's receipt written by its sender",
       {},
       p("CORREDOR", "insert custodia..INT_CLIENTE_RECIBO_INT (traspaso, operacion, cuenta, subcuenta, facial) "
                     "values (1, '202600000035', '000', '112', 1)"),
       ajena,
       filas("count(*)", "custodia..INT_CLIENTE_RECIBO_INT", "traspaso in (1, 8)"),
       p("OPERADOR", "delete custodia..INT_CLIENTE_RECIBO_INT where traspaso = 8")},
      {"another's annotation of its securities lifted by their holder",
       {},
       p("DEPOSITA", "update custodia..INT_ANOTACION set estado = 'N' where anotacion = 6"),
       ajena,
       filas("estado, comentario", "custodia..INT_ANOTACION", "anotacion = 6"),
       p("DEPOSITA", "update custodia..INT_ANOTACION set comentario = 'PRENDA' where anotacion = 6")},
      {"a third party's assignment grown by the third party",
       {},
       p("CORRBORE", "update custodia..INT_ASIGNACION_TERCEROS set monto = 50000 where " + asignacion),
       ajena,
       filas("monto, estado", "custodia..INT_ASIGNACION_TERCEROS", asignacion),
       p("CORRBORE", "update custodia..INT_ASIGNACION_TERCEROS set estado = 'R' where " + asignacion)},
      {"a purchase's relation to an offer written by the sale's seller",
       {},
       p("DEPOSITA", "insert custodia..INT_RELACION_OFERTA (operacion, cod_cta, cod_sub, cantidad, facial, num_ofe, "
                     "venta, custodia, subcustodia) values ('000260000039', '000', '000', 1, 1000, 1, '000260000078', "
                     "'CUSLI', 'CUSLI')"),
       ajena,
       filas("count(*)", "custodia..INT_RELACION_OFERTA", "operacion = '000260000039'"),
       p("OPERADOR", "insert custodia..INT_RELACION_OFERTA (operacion, cod_cta, cod_sub, cantidad, facial, num_ofe, "
                     "venta, custodia, subcustodia) values ('000260000039', '000', '000', 1, 1000, 1, '000260000078', "
                     "'CUSLI', 'CUSLI')")},
      {"a buyer's distribution moved by the sale's seller",
       {},
       p("DEPOSITA", "update custodia..INT_DISTRIBUCION_COMPRA set cod_sub = '000' where venta = '000260000039'"),
       ajena,
       filas("cod_cta + cod_sub", "custodia..INT_DISTRIBUCION_COMPRA", "venta = '000260000039'"),
       p("CORREDOR", "update custodia..INT_DISTRIBUCION_COMPRA set cod_sub = '240' where venta = '000260000039'")},
  };
  Revise(casos);
}

// An adjustment the processing gave up on ('ERR') says what was loaded: its participant loads it
// again as a new row, which only marks it not the last; nor does he delete it.
TEST_F(OtrosPasosDeContraparte, UnAjusteErroneoQuedaComoSeCargo) {
  const std::string erroneo = "nem_dep = 'BOREA' and estadoLeg = 'ERR'";
  const std::string ajuste = "select count(*), max(cuenta), max(descripcion), max(ultima) from marbo..AJUSTES_CUENTAS "
                             "where " + erroneo;
  const std::vector<Caso> casos = {
      {"an adjustment in error rewritten by its participant",
       {},
       {"CORRBORE", Cambio("AJUSTES_CUENTAS", "descripcion = 'OTRA', cuenta = '021020000001742'", erroneo)},
       "ya se procesó con error ('ERR'): lo que dice queda como se procesó",
       ajuste,
       {"CORRBORE", Cambio("AJUSTES_CUENTAS", "ultima = 'N'", erroneo)}},
      {"an adjustment in error deleted by its participant",
       {},
       {"CORRBORE", "delete marbo..AJUSTES_CUENTAS where " + erroneo},
       "ya se procesó en el registro ('ERR'): solo el depósito lo elimina",
       ajuste,
       {"OPERADOR", "delete marbo..AJUSTES_CUENTAS where " + erroneo}},
  };
  Revise(casos);
}

// An operation's totals are what its titles make of them, whoever writes them: the receiver
// carrying out a transfer counts them as its titles move, and writes nothing else into them;
// neither does their holder. Only the depository sets them otherwise.
TEST_F(OtrosPasosDeContraparte, LosTotalesSonLosQueDanSusTitulos) {
  const auto totales = [](const char* operacion) {
    return Estado("can_tit, cen_fa, val_fa, exa", "CEMATOTA", operacion);
  };
  const char* const ajenos = "Los totales de la operación";
  const std::vector<Caso> casos = {
      {"a presented operation's face raised by its transfer's receiver",
       {},
       PorProcedimiento("CORRBORE", Cambio("CEMATOTA", "cen_fa = cen_fa + 100, val_fa = val_fa + 1",
                                           Operacion("202601207804"))),
       ajenos,
       totales("202601207804"),
       kTraspaso7804},
      {"an operation's count lowered by its holder",
       {},
       PorProcedimiento("CORREDOR", Cambio("CEMATOTA", "can_tit = can_tit - 1", Operacion("202601207806"))),
       ajenos,
       totales("202601207806"),
       PorProcedimiento("OPERADOR", Cambio("CEMATOTA", "can_tit = can_tit - 1", Operacion("202601207806")))},
  };
  Revise(casos);
}

// A position sale's relation to a repurchase is its seller's while the repurchase is his too: the
// repurchase's holder writes none for another's sale, nor a seller for another's repurchase.
TEST_F(OtrosPasosDeContraparte, LaVentaDePosicionSeRelacionaConUnaRecompraPropia) {
  const auto relacion = [](const char* login, const char* venta) {
    return PorProcedimiento(login, std::string("insert custodia..INT_VENTA_POSICION (venta_pos, operacion, facial, "
                                               "usuario) values ('") + venta + "', '000260001159', 1000, '" + login +
                                       "')");
  };
  const std::string traza = ", @llamada = 'e', @sistema = 'VORTA', @proceso = 'CIPRVEPO', @empresa = 'ALDEB', "
                            "@usuario = 'CORREDOR'";
  const std::string relaciones =
      "select count(*), max(venta_pos) from custodia..INT_VENTA_POSICION where operacion = '000260001159'";
  const std::vector<Caso> casos = {
      {"another's repurchase named by a sale's seller",
       {},
       relacion("DEPOSITA", "000260000039"),
       "no puede modificar una fila de INT_VENTA_POSICION",
       relaciones,
       {"CORREDOR", "exec custodia..sp_INT_RegistreVentaPosicion @llave = 0, @nem_dep = 'ALDEB', @nem_suc = 'ALDEB', "
                    "@venta_pos = '000260001158', @operacion = '000260001159', @facial = 400000" + traza,
        ""}},
      {"another's sale related by the repurchase's holder",
       {},
       relacion("CORREDOR", "000260000039"),
       "no puede modificar una fila de INT_VENTA_POSICION",
       relaciones,
       {"CORREDOR", "exec custodia..sp_INT_ElimineVentaPosicion @operacion = '000260001159', @nem_dep = 'ALDEB', "
                    "@nem_suc = 'ALDEB', @venta_pos = '000260001158', @mensaje = null" + traza,
        ""}},
  };
  Revise(casos);
}

// A pending operation's issuer delivers it and takes it back, marks its titles printed and types
// them while the operation waits for them: of an operation it changes nothing else, nor of a title
// or the titles' detail once delivered.
TEST_F(OtrosPasosDeContraparte, ElEmisorDaSoloSusPasos) {
  const std::vector<Caso> casos = {
      {"an operation's rate changed by its issuer",
       {},
       PorProcedimiento("EMISOR", Cambio("CEOPENDI", "tas_fac = tas_fac + 1", Operacion("202601201300"))),
       "no puede modificar una fila de CEOPENDI",
       Estado("est_ope, tas_fac", "CEOPENDI", "202601201300"),
       {"EMISOR", Paso("202601201300", "000", "011")}},
      {"a delivered title's mark changed by its issuer",
       {},
       PorProcedimiento("EMISOR", Cambio("CETITULO", "ind_ext = 'X'", Operacion("202601207603"))),
       "no puede modificar una fila de CETITULO",
       Estado("max(ind_ext), max(ind_imp)", "CETITULO", "202601207603"),
       PorProcedimiento("EMISOR", Cambio("CETITULO", "ind_imp = 'S'", Operacion("202601207603")))},
      {"a delivered operation's detail changed by its issuer",
       {},
       PorProcedimiento("EMISOR", Cambio("CEDETITU", "des_tit = '01'", Operacion("202601201300"))),
       "no puede modificar una fila de CEDETITU",
       Estado("des_tit", "CEDETITU", "202601201300"),
       {"EMISOR", Paso("202601201300", "011", "000") + "\n" +
                      PorProcedimiento(Cambio("CEDETITU", "des_tit = '01'", Operacion("202601201300")))}},
      {"a delivered title's face lowered by its issuer",
       {},
       PorProcedimiento("EMISOR", Cambio("CETITULO", "val_fa = val_fa - 1", Operacion("202601207603"))),
       "no puede modificar una fila de CETITULO",
       "select (select sum(val_fa) from marbo..CETITULO where num_ope = '202601207603'), (select sum(val_fa) from "
       "marbo..CETITULO where num_ope = '202601201300')",
       PorProcedimiento("EMISOR", Cambio("CETITULO", "val_fa = val_fa - 1", Operacion("202601201300")) + "\n" +
                                      Cambio("CEOPENDI", "sal_pen = sal_pen + 1", Operacion("202601201300")))},
  };
  Revise(casos);
}
}  // namespace prueba_ataques_declaraciones_cpp
