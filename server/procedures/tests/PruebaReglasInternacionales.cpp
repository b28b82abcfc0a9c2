// The rules of the books on international custody hold whatever procedure writes the tables, the
// generic maintenance procedures under their cut names included: each call that would commit a
// position or title beyond what it has, store a line at zero or below, leave lines without their
// header or a receipt beyond what was sent is refused, by the holding's own login and by the
// depository's, with the demo's rows as they were; the same call within what is free goes through.
// Each suite has a folder of its own, as the cases write the same demo rows.
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <string>
#include <vector>

#include "CarpetaPrueba.h"
#include "VentaDemo.h"
#include "server/procedures/Mantenimiento.h"
#include "server/procedures/Parametros.h"

namespace prueba_reglas_internacionales_cpp {

using pruebas::EscrituraDePrueba;

const char* const kElResto = ": el resto está liquidado, en proceso, anotado o reservado por traspasos directos, "
                             "instrucciones de venta o ventas.";

std::string Excede(const std::string& exceso, const std::string& tenencia) {
  return "!Se reservarían " + exceso + " más de lo disponible de " + tenencia + kElResto;
}

// A call refused by the rule: what it answers, and a read of the rows it would have changed.
struct Rehusada {
  const char* caso;
  std::string sql, respuesta, lectura;
  const char* dueno = "CORREDOR";  // the holding's own login
  std::string antesDelDueno = "";  // what another check answers its own login first, if any
};

const char* const kAdministrador = "sa";

// A fraction of a cent never reaches the books: the amount is refused where it arrives.
const char* const kFraccion = "!El monto 0.004 no es válido: tiene más de dos decimales.";

// Tables no participant's screen maintains: their generic procedures run only as the
// administrator, any other login told they do not exist, before any rule of the books. No
// program writes these custody tables by plain statement: one is denied to all but him.
const std::vector<std::string> kSinPantalla = {"INT_DETALLE_RECIBO_INT", "INT_TITULO", "INT_ANOTACION_TITULO",
                                               "INT_ASIGNACION_VENTA", "INT_VENTA_POSICION"};

// What a login other than the administrator is answered before the rules; empty when they answer.
std::string Acceso(const std::string& sql) {
  const std::string ejecute = "execute custodia..";
  if (sql.rfind(ejecute, 0) == 0) {
    const std::string nombre = sql.substr(ejecute.size(), sql.find(' ', ejecute.size()) - ejecute.size());
    const std::string tabla = procedimientos::TablaDeMantenimiento("custodia", nombre);
    if (std::find(kSinPantalla.begin(), kSinPantalla.end(), tabla) == kSinPantalla.end()) return "";
    return "!Could not find stored procedure 'custodia.." + nombre + "'.";
  }
  const std::string verbo = sql.substr(0, sql.find(' '));
  std::string tabla = sql.substr(verbo.size() + 1);
  if (tabla.rfind("into ", 0) == 0) tabla = tabla.substr(5);
  tabla = tabla.substr(0, tabla.find(' '));
  std::string mayusculas = verbo;
  for (char& c : mayusculas) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  return "!" + mayusculas + " permission denied on object '" + tabla + "', database 'custodia', owner 'dbo'.";
}

// The call as `login` sends it: naming itself as the acting and including user.
std::string ComoUsuario(std::string sql, const std::string& login) {
  for (const std::string argumento : {"@usuario=", "@incluido="}) {
    const std::string propio = argumento + "'CORREDOR'";
    if (const auto en = sql.find(propio); en != std::string::npos)
      sql.replace(en, propio.size(), argumento + "'" + login + "'");
  }
  return sql;
}

class ReglasInternacionales : public pruebas::PruebaConCarpeta {
 protected:
  std::string Llame(const std::string& sql, const std::string& login = "CORREDOR") {
    if (login != kAdministrador) return FilasOMensaje(login, "custodia", sql);
    const auto r = Ejecute("custodia", sql);
    const std::string errores = Errores(r);
    return errores.empty() ? TextoFilas(r.Resultado(), 1000) : "!" + errores.substr(0, errores.find_last_not_of('\n') + 1);
  }
  std::string Valor(const std::string& sql) { return Fila("custodia", sql); }
  // A call within what is free, as the holding's own login or, when that login cannot reach the
  // table and is answered so, as the administrator.
  std::string Acepte(const std::string& sql) {
    const std::string acceso = Acceso(sql);
    if (acceso.empty()) return Llame(sql);
    EXPECT_EQ(Llame(sql), acceso);
    return Llame(sql, kAdministrador);
  }
  // Each case refused as it says, by the holding's own login and by the depository's operator,
  // with what it reads unchanged; where those logins cannot reach the table, they are answered
  // so and the administrator is refused by the rule.
  void Rehuse(const std::vector<Rehusada>& casos) {
    ASSERT_EQ(carpeta_->Fallas(), "");
    for (const auto& k : casos) {
      SCOPED_TRACE(k.caso);
      const std::string antes = Valor(k.lectura), acceso = Acceso(k.sql);
      for (const char* login : {k.dueno, "OPERADOR"}) {
        SCOPED_TRACE(login);
        const std::string primero = login == k.dueno && !k.antesDelDueno.empty() ? k.antesDelDueno : acceso;
        EXPECT_EQ(Llame(ComoUsuario(k.sql, login), login), primero.empty() ? k.respuesta : primero);
        EXPECT_EQ(Valor(k.lectura), antes);
      }
      if (acceso.empty()) continue;
      EXPECT_EQ(Llame(k.sql, kAdministrador), k.respuesta);
      EXPECT_EQ(Valor(k.lectura), antes);
    }
  }
  static std::string DetalleTitulo(const char* proc, int traspaso, const std::string& titulo, const std::string& cliente,
                                   const std::string& operacion, const std::string& facial) {
    return std::string("execute custodia..") + proc + " @traspaso=" + std::to_string(traspaso) + ",@operacion='" +
           operacion + "',@titulo='" + titulo + "',@cod_cta='" + cliente.substr(0, 3) + "',@cod_sub='" +
           cliente.substr(3) + "',@facial=" + facial;
  }
  // A detail of position 202600000077 (ALDEB, 000-112, 12,000.00; 9,000.00 in transfers 1 and 20).
  static std::string DetalleOperacion(const char* proc, int traspaso, const std::string& facial) {
    return std::string("execute custodia..") + proc + " @traspaso=" + std::to_string(traspaso) +
           ",@operacion='202600000077',@cod_custodio=3,@num_cuenta='REG0001',@nem_emi='GERMA',@nem_ins='bund',"
           "@cod_emi='DBR340215',@cod_cta='000',@cod_sub='112',@facial=" + facial;
  }
};

const std::string kTitulo1201 = "el título AN0000000001 de la operación 202600001201 del cliente 000505";
const std::string kPosicion077 = "la operación 202600000077 del cliente 000112";
// A position left below what reserves it (the books' invariant disponible_posicion).
const std::string kCara =
    "!El facial de una posición no alcanza para todo lo que la reserva (liquidado, en proceso, anotado en ella, en sus "
    "títulos o sus cupones, traspasos directos, instrucciones de venta o ventas): operación ";

// Title AN0000000001 (25,000.00, 10,000.00 annotated, its coupon AN0000000011 pledged for 500.00 by
// annotation 3) of position 202600001201 (50,000.00, 20,000.00 annotated): a title detail through
// any name of the generic procedure takes at most the 14,500.00 available (the coupon's pledge
// holds the face it pays on, of the title as of its position: the whole 15,000.00 once went) and
// nothing at zero; then the position keeps 5,000.00 for its own details (its title's 10,000.00 and
// that title's coupon's 500.00 are pledged too), whatever name writes them.
class DetallesDeTitulo : public ReglasInternacionales {};

TEST_F(DetallesDeTitulo, UnTituloYSuPosicionNoSeReservanPorSeparado) {
  const std::string detalles = "select count(*), isnull(sum(facial), 0) from INT_DETALLE_TRASPASO_REG where traspaso = 10";
  const std::string kMayor = "!El valor facial a traspasar es mayor al saldo disponible (14500.00).";
  std::vector<Rehusada> casos;
  for (const char* proc : {"sp_alta_INT_DETALLE_TRASPASO_R", "sp_alta_INT_DETALLE_TRA_REG"}) {
    for (const char* facial : {"1000000", "15000", "14500.01"})
      casos.push_back(
          {proc, DetalleTitulo(proc, 10, "AN0000000001", "000505", "202600001201", facial), kMayor, detalles});
    casos.push_back({proc, DetalleTitulo(proc, 10, "AN0000000001", "000505", "202600001201", "0.004"), kFraccion, detalles});
  }
  Rehuse(casos);
  EXPECT_EQ(Llame(DetalleTitulo("sp_alta_INT_DETALLE_TRASPASO_R", 10, "AN0000000001", "000505", "202600001201",
                                "14500")),
            "0|Registro incluido");
  const auto operacion = [](const char* facial) {
    return std::string("execute custodia..sp_alta_INT_DETALLE_TRASPASO_I @traspaso=1,@operacion='202600001201',"
                       "@cod_custodio=2,@num_cuenta='NY55910',@nem_emi='GERMA',@nem_ins='bund',@cod_emi='DBR340215',"
                       "@cod_cta='000',@cod_sub='505',@facial=") + facial;
  };
  Rehuse({{"the position past its title's detail", operacion("5000.01"),
           "!El valor facial a traspasar es mayor al saldo disponible (5000.00).",
           "select count(*) from INT_DETALLE_TRASPASO_INT where traspaso = 1"}});
  EXPECT_EQ(Llame(operacion("5000")), "0|Registro incluido");
}

// Position 202600000077 has 3,000.00 free: a detail of transfer 1 through any name takes no
// more, and none is at zero; a detail of closed transfer 20 stays, and its receipt never holds
// more than it sent.
class DetallesDeOperacion : public ReglasInternacionales {};

TEST_F(DetallesDeOperacion, LosDetallesNoPasanDeLaPosicionNiDeLoRecibido) {
  const std::string detalles = "select traspaso, facial from INT_DETALLE_TRASPASO_INT where operacion = '202600000077' "
                               "order by 1";
  const std::string kMayor = "!El valor facial a traspasar es mayor al saldo disponible (8000.00).";
  const std::string kIncluido = "!Solo se puede modificar el detalle de un traspaso incluido.";
  std::vector<Rehusada> casos;
  for (const char* proc : {"sp_cambio_INT_DETALLE_TRASPASO", "sp_cambio_INT_DETALLE_TRA_INT"}) {
    casos.push_back({proc, DetalleOperacion(proc, 1, "900000"), kMayor, detalles});
    casos.push_back({proc, DetalleOperacion(proc, 1, "8000.01"), kMayor, detalles});
    casos.push_back({proc, DetalleOperacion(proc, 1, "0.004"), kFraccion, detalles});
  }
  for (const char* proc : {"sp_baja_INT_DETALLE_TRASPASO_I", "sp_baja_INT_DETALLE_TRA_INT"})
    casos.push_back({proc, DetalleOperacion(proc, 20, "null"), kIncluido, detalles});
  const auto recibo = [](const char* facial) {
    return std::string("execute custodia..sp_cambio_INT_DETALLE_RECIBO_I @traspaso=20,@operacion='202600000077',"
                       "@facial=") + facial;
  };
  const std::string recibido = "select facial from INT_DETALLE_RECIBO_INT where traspaso = 20 and operacion = '202600000077'";
  casos.push_back({"the receipt beyond the detail", recibo("900000"), "!Lo recibido del traspaso 20 excede lo traspasado.",
                   recibido});
  Rehuse(casos);
  EXPECT_EQ(Acepte(recibo("3000")), "0|Registro modificado");
  EXPECT_EQ(Llame(DetalleOperacion("sp_cambio_INT_DETALLE_TRASPASO", 1, "8000")), "0|Registro modificado");
  EXPECT_EQ(Llame(DetalleOperacion("sp_baja_INT_DETALLE_TRASPASO_I", 1, "null")), "0|Registro eliminado");
}

// What BOREA received of title TD0000000001 by closed transfer 5 (50,000.00) is what it may
// assign to its clients, by any name of the generic procedure.
class RecibosDeTitulo : public ReglasInternacionales {};

TEST_F(RecibosDeTitulo, LoAsignadoNoPasaDeLoRecibido) {
  const auto cliente = [](const char* proc, const char* facial) {
    return std::string("execute custodia..") + proc + " @traspaso=5,@operacion='202600001150',@titulo='TD0000000001',"
           "@cuenta='000',@subcuenta='174',@facial=" + facial;
  };
  const std::string clientes = "select count(*), isnull(sum(facial), 0) from INT_CLIENTE_RECIBO_REG where traspaso = 5";
  const std::string kSupera = "!El total asignado a clientes supera el valor facial recibido (50000.00).";
  Rehuse({{"sp_alta_INT_CLIENTE_RECIBO_REG", cliente("sp_alta_INT_CLIENTE_RECIBO_REG", "90000000"), kSupera, clientes,
           "CORRBORE"},
          {"sp_alta_INT_CLIENTE_REC_REG", cliente("sp_alta_INT_CLIENTE_REC_REG", "50000.01"), kSupera, clientes,
           "CORRBORE"}});
  // the sender assigns none of the receiver's clients
  EXPECT_EQ(Llame(cliente("sp_alta_INT_CLIENTE_RECIBO_REG", "50000")),
            "!El usuario CORREDOR no puede modificar una fila de INT_CLIENTE_RECIBO_REG que no es de su empresa: no se "
            "grabó nada.");
  EXPECT_EQ(Llame(cliente("sp_alta_INT_CLIENTE_RECIBO_REG", "50000"), "CORRBORE"), "0|Registro incluido");
  // the sender no longer takes the closed transfer back; returning it, its receiver clears the
  // receipt with what was assigned of it
  EXPECT_EQ(Llame("execute custodia..sp_cambio_INT_TRASPASO_DIRECTO @traspaso=5,@estado='I'"),
            "!El usuario CORREDOR no puede hacer ese cambio en una fila de INT_TRASPASO_DIRECTO: le corresponde a la "
            "contraparte; no se grabó nada.");
  EXPECT_EQ(Valor(clientes), "1|50000.00");
  EXPECT_EQ(Llame("execute custodia..sp_cambio_INT_TRASPASO_DIRECTO @traspaso=5,@estado='I'", "CORRBORE"),
            "0|Registro modificado");
  EXPECT_EQ(Valor(clientes), "0|0.00");
}

// Headers that lines still hold stay: closed transfer 20, annotation 3, applied batch 1, title
// AN0000000001 (annotated), sale instruction 101; a closed transfer keeps its sender and its
// receiver; no transfer line stands without its header. Those nothing holds go, an included
// transfer changes its receiver, and a line goes under a header that stands.
class Encabezados : public ReglasInternacionales {
 protected:
  // 1,000.00 of position 202600000077 (3,000.00 free) as a line of transfer `traspaso`, loaded by hand.
  static std::string Linea(int traspaso) {
    return "insert into INT_DETALLE_TRASPASO_INT (traspaso, operacion, cod_custodio, num_cuenta, nem_emi, nem_ins, "
           "cod_emi, cod_cta, cod_sub, facial) values (" + std::to_string(traspaso) + ", '202600000077', 3, 'REG0001', "
           "'GERMA', 'bund', 'DBR340215', '000', '112', 1000.00)";
  }
};

// A participant's direct transfers screen does not type the delivering depositant.
const char* const kEntregaNoTecleada =
    "!Ninguna pantalla del usuario CORREDOR modifica la columna dep_ent de la tabla INT_TRASPASO_DIRECTO.";

TEST_F(Encabezados, UnEncabezadoConLineasNoSeElimina) {
  Rehuse({
      // closed, it is its sender's to delete no more
      {"a transfer with details", "execute custodia..sp_baja_INT_TRASPASO_DIRECTO @traspaso=20",
       "!El traspaso 20 tiene detalles; no puede eliminarse.",
       "select count(*) from INT_TRASPASO_DIRECTO where traspaso = 20", "CORREDOR",
       "!El usuario CORREDOR no puede modificar una fila de INT_TRASPASO_DIRECTO que no es de su empresa: no se "
       "grabó nada."},
      {"a closed transfer's sender",
       "execute custodia..sp_cambio_INT_TRASPASO_DIRECTO @traspaso=20,@estado='C',"
       "@dep_ent='DEPAL',@suc_ent='DEPAL'",
       "!El traspaso 20 está cerrado: conserva el depositante que entrega y el que recibe.",
       "select dep_ent + suc_ent + estado from INT_TRASPASO_DIRECTO where traspaso = 20", "CORREDOR", kEntregaNoTecleada},
      {"an included transfer's sender",
       "execute custodia..sp_cambio_INT_TRASPASO_DIRECTO @traspaso=1,"
       "@dep_ent='DEPAL',@suc_ent='DEPAL'",
       "!El traspaso 1 solo puede llevar tenencias del depositante que entrega.",
       "select dep_ent + suc_ent + estado from INT_TRASPASO_DIRECTO where traspaso = 1", "CORREDOR", kEntregaNoTecleada},
      {"a closed transfer's receiver",
       "execute custodia..sp_cambio_INT_TRASPASO_DIRECTO @traspaso=20,@dep_rec='DEPAL',@suc_rec='DEPAL'",
       "!El traspaso 20 está cerrado: conserva el depositante que entrega y el que recibe.",
       "select dep_rec + suc_rec + estado from INT_TRASPASO_DIRECTO where traspaso = 20"},
      {"a transfer line with no header", Linea(99), "!El traspaso 99 no existe; no puede tener detalles.",
       "select count(*) from INT_DETALLE_TRASPASO_INT where traspaso = 99"},
      {"an annotation with lines", "execute custodia..sp_baja_INT_ANOTACION @anotacion=3",
       "!La anotación 3 tiene líneas; no puede eliminarse.", "select count(*) from INT_ANOTACION where anotacion = 3"},
      {"an applied batch", "execute custodia..sp_baja_INT_LOTE @lote=1",
       "!El lote 1 tiene títulos; no puede eliminarse.", "select count(*) from INT_LOTE where lote = 1"},
      {"an annotated title", "execute custodia..sp_baja_INT_TITULO @lote=1,@consecutivo=2,@num_titulo='AN0000000001'",
       "!El título AN0000000001 está anotado o en un traspaso directo; no puede eliminarse.",
       "select count(*) from INT_TITULO where num_titulo = 'AN0000000001'"},
      // (no screen deletes an instruction: by a procedure of the test's)
      {"an instruction with lines",
       EscrituraDePrueba("custodia", "execute custodia..sp_baja_INT_INSTRUCCION @instruccion=101"),
       "!La instrucción 101 tiene líneas; no puede eliminarse.",
       "select count(*) from INT_INSTRUCCION where instruccion = 101"},
  });
  EXPECT_EQ(Llame("execute custodia..sp_cambio_INT_TRASPASO_DIRECTO @traspaso=1,@dep_rec='DEPAL',@suc_rec='DEPAL'"),
            "0|Registro modificado");
  EXPECT_EQ(Llame(Linea(4), kAdministrador), "-");
  EXPECT_EQ(Valor("select count(*) from INT_DETALLE_TRASPASO_INT where traspaso = 4"), "2");
  EXPECT_EQ(Llame("execute custodia..sp_baja_INT_LOTE @lote=6", "DEPOSITA"), "0|Registro eliminado");
  EXPECT_EQ(Acepte("execute custodia..sp_baja_INT_TITULO @lote=1,@consecutivo=1,@num_titulo='000000001004'"),
            "0|Registro eliminado");
}

// Position 202600001201 (50,000.00, 20,000.00 annotated by annotation 3) and its title
// AN0000000001 (25,000.00, 10,000.00 annotated, its coupon 500.00) changed by the generic
// procedures: neither lets go of what is annotated nor falls below what it holds; the position's
// face does not change.
class Tenencias : public ReglasInternacionales {};

TEST_F(Tenencias, LasTenenciasNoSueltanLoAnotado) {
  const std::string posicion = "execute custodia..sp_cambio_INT_CUSTODIA @nem_dep='ALDEB',@nem_suc='ALDEB',@cod_cta='000',"
                               "@cod_sub='505',@cod_custodio=2,@num_cuenta='NY55910',@nem_emi='GERMA',@nem_ins='bund',"
                               "@cod_emi='DBR340215',@operacion='202600001201',";
  const std::string titulo = "execute custodia..sp_cambio_INT_TITULO @lote=1,@consecutivo=2,@num_titulo='AN0000000001',";
  const std::string leaPosicion = "select facial, facial_anotado from INT_CUSTODIA where operacion = '202600001201'";
  const std::string leaTitulo = "select monto, monto_anotado from INT_TITULO where num_titulo = 'AN0000000001'";
  const std::string kMenosAnotado = " quedaría con montos negativos o con menos anotado que sus anotaciones vigentes.";
  Rehuse({
      // (a position's faces and cost are typed by no screen: by a procedure of the test's)
      {"the position's annotated face", EscrituraDePrueba("custodia", posicion + "@facial_anotado=0"),
       "!La operación 202600001201 del cliente 000505" + kMenosAnotado, leaPosicion},
      // (its face is its batch's before it is its reservations')
      {"the position's face", EscrituraDePrueba("custodia", posicion + "@facial=1000"),
       "!Las posiciones de custodia internacional entran con el facial de su lote y no cambian de facial, liquidado "
       "ni en proceso por otro camino (operación 202600001201 del cliente 000505).",
       leaPosicion},
      {"the title's annotated amount", titulo + "@monto_anotado=0", "!El título AN0000000001" + kMenosAnotado,
       leaTitulo},
      {"the title's amount", titulo + "@monto=5000", Excede("5500.00", kTitulo1201), leaTitulo},
      {"the title's amount below its pledges", titulo + "@monto=10499.99", Excede("0.01", kTitulo1201), leaTitulo},
      {"a second annotation of the title",
       "execute custodia..sp_alta_INT_ANOTACION_TITULO @anotacion=1,@operacion='202600001201',@titulo='AN0000000001',"
       "@nem_dep='ALDEB',@nem_suc='ALDEB',@cod_cta='000',@cod_sub='505',@monto=10000",
       "!El título AN0000000001" + kMenosAnotado, "select count(*) from INT_ANOTACION_TITULO"},
  });
  // A position's face is its batch's: within what is annotated it still does not change.
  EXPECT_EQ(Llame(EscrituraDePrueba("custodia", posicion + "@facial=20000")),
            "!Las posiciones de custodia internacional entran con el facial de su lote y no cambian de facial, "
            "liquidado ni en proceso por otro camino (operación 202600001201 del cliente 000505).");
  EXPECT_EQ(Llame(EscrituraDePrueba("custodia", posicion + "@costo=1")), "0|Registro modificado");
  EXPECT_EQ(Acepte(titulo + "@monto=10500"), "0|Registro modificado");
  EXPECT_EQ(Valor(leaPosicion), "50000.00|20000.00");
}

// DEPAL's batch 4 (100,000.00, not confirmed) holds two temporary titles of 50,000.00: none more, none
// at or below zero.
class TitulosDeLote : public ReglasInternacionales {};

TEST_F(TitulosDeLote, LosTitulosNoPasanDelLote) {
  // (the titles are inserted and changed by no screen's call: by a procedure of the test's)
  const auto alta = [](const char* monto) {
    return EscrituraDePrueba("custodia",
                             std::string("execute custodia..sp_alta_INT_TMP_TITULO @lote=4,@consecutivo=1,"
                                         "@num_titulo='LT0000000003',@fecha_vencim='20281115',@monto=") +
                                 monto);
  };
  const std::string titulos = "select count(*), sum(monto) from INT_TMP_TITULO where lote = 4";
  Rehuse({{"more than the batch", alta("80000"), "!Los títulos del lote 4 suman más que el lote (100000.00).", titulos,
           "DEPOSITA"},
          {"a negative title", alta("-80000"), "!Los títulos del lote 4 deben ser mayores que cero.", titulos, "DEPOSITA"},
          {"a fraction of a cent", alta("0.004"), kFraccion, titulos,
           "DEPOSITA"}});
  EXPECT_EQ(Llame(EscrituraDePrueba("custodia",
                                    "execute custodia..sp_cambio_INT_TMP_TITULO @lote=4,@consecutivo=1,"
                                    "@num_titulo='LT0000000002',@monto=40000"),
                  "DEPOSITA"),
            "0|Registro modificado");
  EXPECT_EQ(Llame(alta("10000"), "DEPOSITA"), "0|Registro incluido");
}

// An amortisation title is a part of its title's principal. DEPAL's batch 4 has group 1 (no
// amortisation date: two titles of 50,000.00) and group 2 (amortising from 10/07/2028), where the
// screen's generation adds a title of 10,000.00 with its amortisations of 5,000.00: an amortisation
// set to 9,999,999.00 or one more of 0.01 beyond its group's titles, or a title of group 1 made an
// amortisation, is refused with the batch's titles as they were (it would have entered custody as
// a position of 10,000.00 with titles of 10,009,999.00); beside them an amortisation within its
// title goes.
TEST_F(TitulosDeLote, UnaAmortizacionEsParteDelPrincipalDeSuGrupo) {
  CarpetaNueva();
  ASSERT_EQ(Llame("execute custodia..sp_INT_AgregueValoresTemporal @lote=4, @consecutivo=2, @primer_valor=3, "
                  "@prefijo_valor='LT', @sufijo_valor='', @cant_valores=1, @principal=10000, @primer_cupon=0, "
                  "@prefijo_cupon='', @sufijo_cupon='', @monto_cupon_1=0, @monto_cupon_2=0, @monto_cupon_3=0, "
                  "@modo_incremento='I', @primer_amort=1, @prefijo_amort='AM', @sufijo_amort='', @monto_amort_1=5000, "
                  "@monto_amort_2=5000, @relleno='0', @llamada='e'",
                  "DEPOSITA"),
            "0|3 títulos y 0 cupones generados");
  const std::string titulos =
      "select consecutivo, count(*), sum(case when amortizacion = 'S' then monto else 0 end), sum(case when "
      "amortizacion = 'S' then 0 else monto end) from INT_TMP_TITULO where lote = 4 group by consecutivo order by "
      "consecutivo";
  EXPECT_EQ(Filas(titulos), "1|2|0.00|100000.00;2|3|10000.00|10000.00");
  const auto cambio = [](const std::string& titulo, const std::string& valores, int grupo = 2) {
    return EscrituraDePrueba("custodia", "execute custodia..sp_cambio_INT_TMP_TITULO @lote=4,@consecutivo=" +
                                             std::to_string(grupo) + ",@num_titulo='" + titulo + "'," + valores);
  };
  Rehuse({{"an amortisation of 9,999,999.00", cambio("AM0000000001", "@monto=9999999"),
           "!Las amortizaciones del grupo de valores 2 del lote 4 suman 10004999.00, más que sus títulos (10000.00).",
           titulos, "DEPOSITA"},
          {"one more amortisation of 0.01",
           EscrituraDePrueba("custodia", "execute custodia..sp_alta_INT_TMP_TITULO @lote=4,@consecutivo=2,"
                                         "@num_titulo='AM0000000003',@fecha_vencim='20290710',@monto=0.01,"
                                         "@amortizacion='S'"),
           "!Las amortizaciones del grupo de valores 2 del lote 4 suman 10000.01, más que sus títulos (10000.00).",
           titulos, "DEPOSITA"},
          {"a title made an amortisation of 9,999,999.00",
           cambio("LT0000000002", "@monto=9999999,@amortizacion='S'", 1),
           "!Las amortizaciones del grupo de valores 1 del lote 4 suman 9999999.00, más que sus títulos (50000.00).",
           titulos, "DEPOSITA"},
          {"a title made an amortisation where its group has none", cambio("LT0000000002", "@amortizacion='S'", 1),
           "!El grupo de valores 1 del lote 4 no tiene fecha de amortización: ninguno de sus títulos es de "
           "amortización.",
           titulos, "DEPOSITA"}});
  EXPECT_EQ(Llame(cambio("AM0000000001", "@monto=4000"), "DEPOSITA"), "0|Registro modificado");
  EXPECT_EQ(Filas(titulos), "1|2|0.00|100000.00;2|3|9000.00|10000.00");
}

// A sale's assignment and a position sale are above zero at two decimals and name a real line.
class AsignacionesDeVenta : public ReglasInternacionales {};

TEST_F(AsignacionesDeVenta, LoAsignadoEsMayorQueCero) {
  const auto asigne = [](const char* conOpe, const char* monto) {
    return std::string("execute custodia..sp_alta_INT_ASIGNACION_VENTA @venta='000260001153',@operacion='202600000049',"
                       "@cod_cta='000',@cod_sub='112',@con_ope=") + conOpe + ",@monto=" + monto + ",@conversion=0";
  };
  const auto venda = [](const char* facial) {
    return std::string("execute custodia..sp_alta_INT_VENTA_POSICION @venta_pos='000260001158',"
                       "@operacion='000260001159',@facial=") + facial;
  };
  const std::string asignado = "select count(*) from INT_ASIGNACION_VENTA where venta = '000260001153'";
  const std::string vendido = "select count(*) from INT_VENTA_POSICION where venta_pos = '000260001158'";
  Rehuse({{"a line before the first", asigne("-1", "28000"),
           "!La venta 000260001153 tiene montos asignados a una línea que no existe.", asignado},
          {"a line that does not exist", asigne("9", "1000"),
           "!La venta 000260001153 tiene montos asignados a una línea que no existe.", asignado},
          {"a fraction of a cent", asigne("0", "0.004"), kFraccion, asignado},
          {"beyond the position", asigne("0", "53000.01"), kCara + "202600000049 del cliente 000112 (disponible -0.01).",
           asignado},
          {"a position sale of a fraction of a cent", venda("0.004"), kFraccion, vendido}});
  EXPECT_EQ(Acepte(asigne("0", "53000")), "0|Registro incluido");
  EXPECT_EQ(Acepte(venda("1000")), "0|Registro incluido");
}

// Annotation 3 annulled gives back once what it annotated of position 202600001201 and title
// AN0000000001: then the title's 25,000.00 are free, no cent more; a line never holds more than
// the title has annotated.
class AnulacionDeAnotaciones : public ReglasInternacionales {
 protected:
  static std::string Cabecera(const char* estado) {
    return std::string("execute custodia..sp_cambio_INT_ANOTACION @anotacion=3,@tipo_anotacion='060',@fecha=null,"
                       "@dep_anota='ALDEB',@suc_anota='ALDEB',@nem_dep='ALDEB',@nem_suc='ALDEB',@comentario='PRUEBA',"
                       "@estado='") + estado + "',@timestamp=0x0,@sistema='VORTA',@cod_pro='CIMAANOT',@nem_emp='KTL',"
                       "@usuario='CORREDOR',@datos_antes=null,@datos_despues='M'";
  }
};

TEST_F(AnulacionDeAnotaciones, AnularDevuelveUnaSolaVez) {
  const std::string anotado = "select t.monto_anotado, p.facial_anotado from INT_TITULO t, INT_CUSTODIA p where "
                              "t.num_titulo = 'AN0000000001' and p.operacion = t.operacion";
  Rehuse({{"a title line beyond the title's annotated amount",
           "execute custodia..sp_alta_INT_ANOTACION_TITULO @anotacion=3,@operacion='202600001201',"
           "@titulo='AN0000000001',@nem_dep='ALDEB',@nem_suc='ALDEB',@cod_cta='000',@cod_sub='000',@monto=10000",
           "!El título AN0000000001 quedaría con montos negativos o con menos anotado que sus anotaciones vigentes.",
           anotado}});
  EXPECT_EQ(Llame(Cabecera("N")), "0|Registro modificado");
  EXPECT_EQ(Valor(anotado), "0.00|0.00");
  const auto detalle = [](const char* facial) {
    return std::string("execute custodia..sp_alta_INT_DETALLE_TRASPASO_R @traspaso=10,@operacion='202600001201',"
                       "@titulo='AN0000000001',@cod_cta='000',@cod_sub='505',@facial=") + facial;
  };
  Rehuse({{"a cent beyond the title", detalle("25000.01"),
           "!El valor facial a traspasar es mayor al saldo disponible (25000.00).", anotado}});
  EXPECT_EQ(Llame(detalle("25000")), "0|Registro incluido");
}

// ALDEB's position 202600000049 (64,000.00, 10,000.00 annotated; 1,000.00 in sale instruction
// 101) has 53,000.00 for sale instructions: a closed one keeps what it took, as nothing settled
// it; a line is above zero and the instruction's face is its lines.
class InstruccionesDeVenta : public ReglasInternacionales {
 protected:
  // A sale instruction with one client line, as the instruction screen saves it: the next
  // instruction, 102.
  std::string AltaVenta(const std::string& linea, const std::string& facial) {
    const std::string llave = Valor("execute custodia..sp_INT_AgregaDetalleCompra @cuenta='000',@subcuenta='112',"
                                    "@monto=" + linea + ",@llave=null,@operacion='202600000049'");
    return pruebas::AltaVentaAldeb(llave, facial);
  }
  std::string Lineas() { return Valor("select count(*), sum(facial) from INT_DETALLE_VENTAS where operacion='202600000049'"); }
};

TEST_F(InstruccionesDeVenta, CerrarNoLiberaYLasLineasSonElFacial) {
  ASSERT_EQ(carpeta_->Fallas(), "");
  const std::string antes = Lineas();
  for (const char* login : {"CORREDOR", "OPERADOR"}) {
    SCOPED_TRACE(login);
    const std::string negativa = AltaVenta("-50000", "-50000");
    EXPECT_EQ(Llame(ComoUsuario(negativa, login), login), "!Las líneas y el facial de la instrucción 102 deben ser mayores que cero.");
    EXPECT_EQ(Lineas(), antes);
    const std::string otroFacial = AltaVenta("1", "63000");
    EXPECT_EQ(Llame(ComoUsuario(otroFacial, login), login),
              "!El facial de la instrucción 102 debe ser igual a la suma de sus líneas (1.00).");
    EXPECT_EQ(Lineas(), antes);
  }
  const std::string venta = AltaVenta("53000", "53000");
  EXPECT_EQ(Llame(venta), "0|Instrucción 102 incluida|102|14/12/2026|1|51|53000.00|I|");
  // Closed, it still holds its 53,000.00.
  ASSERT_EQ(Errores(Ejecute("custodia", "update INT_INSTRUCCION set estado = 'C' where instruccion = 102")), "");
  EXPECT_EQ(Llame(AltaVenta("0.01", "0.01")), Excede("0.01", "la operación 202600000049 del cliente 000112"));
  EXPECT_EQ(Lineas(), "2|54000.00");
}

// A fraction of a cent is nothing: the screens' procedures that reserve by detail, assignment or
// position sale store no row of 0.00, and an assignment names its position or a line; a cent goes.
class FraccionesDeCentavo : public ReglasInternacionales {};

TEST_F(FraccionesDeCentavo, NingunaReservaQuedaEnCero) {
  const auto detalle = [](const char* facial) {
    return DetalleOperacion("sp_alta_INT_DETALLE_TRASPASO_I", 10, facial);
  };
  const auto asigne = [](const char* monto, const char* conOpe = "0") {
    return std::string("execute custodia..sp_INT_AsignaOperacionAVenta @venta='000260001150',@operacion="
                       "'202600000343',@depositante='ALDEB',@sucursal='ALDEB',@cuenta='000',@subcuenta='911',"
                       "@con_ope=") + conOpe + ",@can_tit=0,@monto=" + monto +
           ",@cod_custodio=1,@num_cuenta='71235',@emisor='TESUS',@instrumento='tbill',@serie='T270318',"
           "@usuario='CORREDOR',@proceso='CIPRASVE',@sistema='VORTA',@empresa='ALDEB'";
  };
  const auto venda = [](const char* facial) {
    return std::string("execute custodia..sp_INT_RegistreVentaPosicion @llave=0,@nem_dep='ALDEB',@nem_suc='ALDEB',"
                       "@venta_pos='000260001158',@operacion='000260001159',@facial=") + facial +
           ",@llamada='e',@sistema='VORTA',@proceso='CIPRVEPO',@empresa='ALDEB',@usuario='CORREDOR'";
  };
  Rehuse({{"a transfer detail", detalle("0.004"), kFraccion,
           "select count(*) from INT_DETALLE_TRASPASO_INT where traspaso = 10"},
          {"a sale assignment", asigne("0.004"), kFraccion,
           "select count(*) from INT_ASIGNACION_VENTA where venta = '000260001150'"},
          {"a sale assignment off its position", asigne("1000", "-1"),
           "!La venta 000260001150 tiene montos asignados a una línea que no existe.",
           "select count(*) from INT_ASIGNACION_VENTA where venta = '000260001150'"},
          {"a position sale", venda("0.004"), kFraccion,
           "select count(*) from INT_VENTA_POSICION"}});
  EXPECT_EQ(Llame(detalle("0.01")), "0|Registro incluido");
  EXPECT_EQ(Llame(asigne("0.01")), "-");
  EXPECT_EQ(Llame(venda("0.01")), "");
  EXPECT_EQ(Valor("select (select facial from INT_DETALLE_TRASPASO_INT where traspaso = 10), (select monto from "
                  "INT_ASIGNACION_VENTA where venta = '000260001150'), (select facial from INT_VENTA_POSICION where "
                  "venta_pos = '000260001158')"),
            "0.01|0.01|0.01");
}

// The same rules hold for a plain statement, whoever sends it.
class SentenciasDirectas : public ReglasInternacionales {};

TEST_F(SentenciasDirectas, UnaSentenciaNoSaltaLasReglas) {
  const std::string kMenosAnotado = " quedaría con montos negativos o con menos anotado que sus anotaciones vigentes.";
  Rehuse({
      {"a position's annotated face", "update INT_CUSTODIA set facial_anotado = 0 where operacion = '202600001201'",
       "!La operación 202600001201 del cliente 000505" + kMenosAnotado,
       "select facial_anotado from INT_CUSTODIA where operacion = '202600001201'"},
      {"a title's amount", "update INT_TITULO set monto = 5000 where num_titulo = 'AN0000000001'",
       Excede("5500.00", kTitulo1201), "select monto from INT_TITULO where num_titulo = 'AN0000000001'"},
      {"a transfer with details", "delete INT_TRASPASO_DIRECTO where traspaso = 20",
       "!El traspaso 20 tiene detalles; no puede eliminarse.", "select count(*) from INT_TRASPASO_DIRECTO"},
      {"a negative sale line", "update INT_DETALLE_VENTAS set facial = -50000 where instruccion = 101",
       "!Las líneas y el facial de la instrucción 101 deben ser mayores que cero.",
       "select facial from INT_DETALLE_VENTAS where instruccion = 101"},
      {"more titles than the batch",
       "insert into INT_TMP_TITULO (lote, consecutivo, num_titulo, fecha_vencim, monto) values (4, 1, "
       "'LT0000000003', '20281115', 80000)",
       "!Los títulos del lote 4 suman más que el lote (100000.00).", "select count(*) from INT_TMP_TITULO", "DEPOSITA"},
  });
  // Closing an instruction keeps its reservation: nothing to refuse.
  EXPECT_EQ(Acepte("update INT_INSTRUCCION set estado = 'C' where instruccion = 101"), "-");
  EXPECT_EQ(Acepte("update INT_TITULO set monto = 10500 where num_titulo = 'AN0000000001'"), "-");
  EXPECT_EQ(Valor("select (select estado from INT_INSTRUCCION where instruccion = 101), (select monto from INT_TITULO "
                  "where num_titulo = 'AN0000000001')"),
            "C|10500.00");
}

// Closed transfer 5 (ALDEB to BOREA) keeps its receiver: its sender neither reopens it nor
// re-addresses it, in one step or in three (reopen, new receiver, close again), whatever case the
// codes come in; the receiver's own return reopens it, and its sender then addresses it anew.
class TraspasoCerrado : public ReglasInternacionales {};

TEST_F(TraspasoCerrado, SoloQuienRecibeLoReabre) {
  const std::string cabecera =
      "select estado + '|' + rtrim(dep_rec) + '|' + rtrim(suc_rec) + '|' + convert(varchar, (select count(*) from "
      "INT_DETALLE_RECIBO_REG r where r.traspaso = h.traspaso) + (select count(*) from INT_TITULO_RECIBO_REG r where "
      "r.traspaso = h.traspaso)) from INT_TRASPASO_DIRECTO h where traspaso = 5";
  const auto cambio = [](const std::string& argumentos) {
    return "execute custodia..sp_cambio_INT_TRASPASO_DIRECTO @traspaso=5," + argumentos;
  };
  const std::string kContraparte = "!El usuario CORREDOR no puede hacer ese cambio en una fila de INT_TRASPASO_DIRECTO: "
                                   "le corresponde a la contraparte; no se grabó nada.";
  const std::string kCerrado = "!El traspaso 5 está cerrado: conserva el depositante que entrega y el que recibe.";
  // the sender's columns as they stand, and the receiver's refusal of a row not his company's
  const std::string suyas = "select convert(char(8), fecha_inclusion, 112) + '|' + origen + '|' + usuario_incluye + "
                            "'|' + comentario + '|' + convert(varchar, IdMotivo) from INT_TRASPASO_DIRECTO where "
                            "traspaso = 5";
  const std::string kAjena = "!El usuario CORRBORE no puede modificar una fila de INT_TRASPASO_DIRECTO que no es de su "
                             "empresa: no se grabó nada.";
  const std::string kCerradoAjeno = "!El usuario CORREDOR no puede modificar una fila de INT_TRASPASO_DIRECTO que no "
                                    "es de su empresa: no se grabó nada.";
  const std::string delRemitente = Valor(suyas);
  const std::string antes = Valor(cabecera);
  ASSERT_EQ(antes.substr(0, 14), "C|BOREA|BOREA|");
  ASSERT_NE(antes, "C|BOREA|BOREA|0");
  const struct {
    const char* caso;
    std::string sql, respuesta;
    const char* login = "CORREDOR";
  } rehusadas[] = {
      {"reopened by its sender", cambio("@estado='I'"), kContraparte},
      {"then a new receiver", cambio("@dep_rec='DEPAL',@suc_rec='DEPAL'"), kCerrado},
      {"then closed again", cambio("@estado='C'"), "0|Registro modificado"},
      {"closed to a new receiver", cambio("@estado='C',@dep_rec='DEPAL',@suc_rec='DEPAL'"), kCerrado},
      {"reopened, the state in lower case", cambio("@estado='i'"),
       "!El traspaso no puede pasar del estado C al estado i."},
      {"a new receiver in lower case", cambio("@dep_rec='depal',@suc_rec='depal'"), kCerrado},
      // the receiver accepts or returns it, and writes nothing else of the sender's
      {"its comment by its receiver", cambio("@comentario='DE BOREA'"), kAjena, "CORRBORE"},
      // (an includer, an origin and a date are typed by no screen: by a procedure of the test's)
      {"its includer by its receiver", EscrituraDePrueba("custodia", cambio("@usuario_incluye='CORRBORE'")), kAjena,
       "CORRBORE"},
      {"returned, with another origin and date",
       EscrituraDePrueba("custodia", cambio("@estado='I',@origen='AES',@fecha_inclusion='20200101'")), kAjena,
       "CORRBORE"},
      // closed, nothing of it is its sender's to change any longer, nor to delete
      {"its origin and comment by its sender",
       EscrituraDePrueba("custodia", cambio("@origen='AES',@comentario='TRAS CERRAR'")), kCerradoAjeno},
      {"its receipt's user by its sender", cambio("@usuario_recibe='CORREDOR',@fecha_recibo='20261214'"), kContraparte},
      {"deleted by its sender", "execute custodia..sp_baja_INT_TRASPASO_DIRECTO @traspaso=5", kCerradoAjeno},
  };
  for (const auto& k : rehusadas) {
    SCOPED_TRACE(k.caso);
    EXPECT_EQ(Llame(k.sql, k.login), k.respuesta);
    EXPECT_EQ(Valor(cabecera), antes);
    EXPECT_EQ(Valor(suyas), delRemitente);
  }
  // The receiver's return clears its receipt; returned, the transfer is its sender's to address.
  // The screen sends every field as it shows it: the sender's stay his, its includer among them.
  const std::string version = Valor("select timestamp from INT_TRASPASO_DIRECTO where traspaso = 5");
  const std::vector<std::string> campos = procedimientos::PartesTexto(delRemitente, '|');
  ASSERT_EQ(campos.size(), 5u);
  EXPECT_EQ(Llame(cambio("@fecha_inclusion='" + campos[0] + "',@fecha_anulacion='20261214',@fecha_recibo=NULL,"
                         "@dep_ent='ALDEB',@suc_ent='ALDEB',@dep_rec='BOREA',@suc_rec='BOREA',@estado='I',@origen='" +
                         campos[1] + "',@usuario_incluye='" + campos[2] + "',@usuario_anula=NULL,@usuario_recibe=NULL,"
                         "@comentario='" + campos[3] + "',@bolsa=0,@timestamp=0x" + version + ",@IdMotivo=" + campos[4] +
                         ",@sistema='VORTA'"),
                  "CORRBORE"),
            "0|Registro modificado");
  EXPECT_EQ(Valor(cabecera), "I|BOREA|BOREA|0");
  EXPECT_EQ(Valor(suyas), delRemitente);
  EXPECT_EQ(Llame(cambio("@dep_rec='DEPAL',@suc_rec='DEPAL'")), "0|Registro modificado");
  EXPECT_EQ(Valor(cabecera), "I|DEPAL|DEPAL|0");
}

}  // namespace prueba_reglas_internacionales_cpp
