// A generic maintenance procedure writes only what a screen of the login writes through it: a
// column no screen of its own types, an insert or a delete no screen of its own makes (as the
// screen offers it to the login's company kind and profile), an insert giving an untyped column
// another value than the screen's, refused naming the table and the column, nothing written;
// beside each, a screen's own save through the same table accepted.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <utility>

#include "CarpetaPrueba.h"
#include "server/procedures/Concesiones.h"
#include "server/reglas/EscriturasPantallas.h"

namespace prueba_escrituras_concedidas_cpp {

// ALDEB's position 202600000049 of client 000-112, as the custody positions screen names it.
const char* const kPosicion049 =
    "exec custodia..sp_cambio_INT_CUSTODIA @nem_dep = 'ALDEB', @nem_suc = 'ALDEB', @cod_cta = '000', @cod_sub = '112', "
    "@cod_custodio = 1, @num_cuenta = '71235', @nem_emi = 'TESUS', @nem_ins = 'tbill', @cod_emi = 'T270617', "
    "@operacion = '202600000049', @fecha_ingreso = ";
const char* const kFechaIngreso049 =
    "select convert(char(8), fecha_ingreso, 112) from custodia..INT_CUSTODIA where operacion = '202600000049'";

// ALDEB's movement 2 (a debit under its lines) as the movements screen sends it.
std::string Movimiento2(const std::string& tipo, const std::string& comentario) {
  return "exec custodia..sp_cambio_INT_MOVIMIENTO_ANOTA @mov_anotacion = 2, @tipo_movimiento = '" + tipo +
         "', @comentario = '" + comentario +
         "', @fecha = '20261210', @timestamp = null, @sistema = 'VORTA', "
         "@cod_pro = 'CIMAMOAN', @nem_emp = 'ALDEB', @usuario = 'CORREDOR', @datos_antes = null, @datos_despues = "
         "'prueba'";
}

// A direct transfer ALDEB gives BOREA, as the direct transfers screen inserts it; `fecha` and `usuario`
// the receipt's, which its screen leaves empty.
std::string TraspasoDirecto(const std::string& fecha, const std::string& usuario) {
  return "execute custodia..sp_alta_INT_TRASPASO_DIRECTO @traspaso=0,@fecha_inclusion=null,@fecha_anulacion=null,"
         "@fecha_recibo=" + fecha + ",@dep_ent='ALDEB',@suc_ent='ALDEB',@dep_rec='BOREA',@suc_rec='BOREA',@estado=null,"
         "@origen='AES',@usuario_incluye='CORREDOR',@usuario_anula=null,@usuario_recibe=" + usuario +
         ",@comentario=null,@bolsa=0,@timestamp=null,@IdMotivo=2,@sistema='VORTA',@cod_pro='CIMATRDI'";
}

struct Caso {
  const char* nombre;
  const char* login;
  std::string llamada, rechazo;  // the generic call and its whole refusal
  std::string estado;            // a select on custodia of what must not move
  const char* suyo;              // the login of the screen's own save through the table
  std::string guardado;
};

class EscriturasConcedidas : public pruebas::PruebaConCarpeta {};

TEST_F(EscriturasConcedidas, LoQueNingunaPantallaTecleaSeRehusaYLoDeLaPantallaPasa) {
  const std::string ingreso = "'" + Fila("custodia", kFechaIngreso049) + "'";
  const std::string posicion = "select * from custodia..INT_CUSTODIA where operacion = '202600000049'";
  const std::string venta = "select * from custodia..INT_OPERACION_VENTA where venta = '000260001151'";
  const std::string movimiento = "select * from custodia..INT_MOVIMIENTO_ANOTACION where mov_anotacion = 2";
  const std::string titulo = "select * from custodia..INT_TMP_TITULO where lote = 2 and num_titulo = '000000002001'";
  const std::string ventas = "select count(*) from custodia..INT_OPERACION_VENTA";
  const std::string traspasos = "select count(*) from custodia..INT_TRASPASO_DIRECTO";
  const std::string pendiente = "select * from marbo..CEOPENDI where num_ope = '202601200100'";
  const std::vector<Caso> casos = {
      {"a position's entry date by its holder", "CORREDOR", kPosicion049 + std::string("'20301231'"),
       "Ninguna pantalla del usuario CORREDOR modifica la columna fecha_ingreso de la tabla INT_CUSTODIA.", posicion,
       "CORREDOR", kPosicion049 + ingreso},
      {"a position's entry date by the depository's query login", "CONSULTA", kPosicion049 + std::string("'20301231'"),
       "Ninguna pantalla del usuario CONSULTA modifica la columna fecha_ingreso de la tabla INT_CUSTODIA.", posicion,
       "CORREDOR", kPosicion049 + ingreso},
      {"an accepted sale's buyer by its seller", "CORREDOR",
       "exec custodia..sp_cambio_INT_OPERACION_VENTA @venta = '000260001151', @pue_com = 'DEPAL'",
       "Ninguna pantalla del usuario CORREDOR modifica la tabla INT_OPERACION_VENTA.", venta, "OPERADOR",
       "exec custodia..sp_baja_INT_OPERACION_VENTA @venta = '000260000052'"},
      {"a debit under its lines made a credit", "CORREDOR", Movimiento2("C", "PRUEBA"),
       "Ninguna pantalla del usuario CORREDOR modifica la columna tipo_movimiento de la tabla "
       "INT_MOVIMIENTO_ANOTACION.",
       movimiento, "CORREDOR", Movimiento2("D", "OTRO COMENTARIO")},
      {"a movement deleted under its lines", "CORREDOR",
       "exec custodia..sp_baja_INT_MOVIMIENTO_ANOTACI @mov_anotacion = 2",
       "Ninguna pantalla del usuario CORREDOR elimina filas de la tabla INT_MOVIMIENTO_ANOTACION.", movimiento,
       "CORREDOR", Movimiento2("D", "UNO MAS")},
      {"a batch's title made amortising", "CORRBORE",
       "exec custodia..sp_cambio_INT_TMP_TITULO @lote = 2, @consecutivo = 1, @num_titulo = '000000002001', "
       "@amortizacion = 'S'",
       "Ninguna pantalla del usuario CORRBORE modifica la tabla INT_TMP_TITULO.", titulo, "CORRBORE",
       "exec custodia..sp_baja_INT_TMP_TITULO @lote = 2, @consecutivo = 1, @num_titulo = '000000002003'"},
      {"its own sale deleted by a participant holding the operations screen (the exchange's alone)", "CORREDOR",
       "exec custodia..sp_baja_INT_OPERACION_VENTA @venta = '000260001156'",
       "Ninguna pantalla del usuario CORREDOR elimina filas de la tabla INT_OPERACION_VENTA.", ventas, "OPERADOR",
       "exec custodia..sp_baja_INT_OPERACION_VENTA @venta = '000260001009'"},
      {"a sale deleted by the exchange's query profile", "CONSULTA",
       "exec custodia..sp_baja_INT_OPERACION_VENTA @venta = '000260001156'",
       "Ninguna pantalla del usuario CONSULTA elimina filas de la tabla INT_OPERACION_VENTA.", ventas, "INTERNAC",
       "exec custodia..sp_baja_INT_OPERACION_VENTA @venta = '000260001156'"},
      {"a direct transfer inserted as received", "CORREDOR", TraspasoDirecto("'20261201'", "'CORRBORE'"),
       "Ninguna pantalla del usuario CORREDOR da ese valor a la columna fecha_recibo al incluir filas en la tabla "
       "INT_TRASPASO_DIRECTO.",
       traspasos, "CORREDOR", TraspasoDirecto("null", "null")},
      {"a pending operation's date, which its screen leaves closed on a change", "CORRNORT",
       "exec marbo..sp_cambio_CEOPENDI @num_ope = '202601200100', @fec_ope = '20300101'",
       "Ninguna pantalla del usuario CORRNORT modifica la columna fec_ope de la tabla CEOPENDI.", pendiente,
       "CORRNORT", "exec marbo..sp_cambio_CEOPENDI @num_ope = '202601200100', @val_fa = 100000"},
      {"a pending operation's source, which its screen leaves closed on a change", "CORRNORT",
       "exec marbo..sp_cambio_CEOPENDI @num_ope = '202601200100', @ind_fue = '1'",
       "Ninguna pantalla del usuario CORRNORT modifica la columna ind_fue de la tabla CEOPENDI.", pendiente,
       "CORRNORT", "exec marbo..sp_cambio_CEOPENDI @num_ope = '202601200100', @val_fa = 100000"},
  };
  for (const Caso& k : casos) {
    SCOPED_TRACE(k.nombre);
    const std::string antes = Fila("custodia", k.estado);
    EXPECT_EQ(Errores(EjecuteComo(k.login, "custodia", k.llamada)), k.rechazo + "\n");
    EXPECT_EQ(Fila("custodia", k.estado), antes);
    EXPECT_EQ(Errores(EjecuteComo(k.suyo, "custodia", k.guardado)), "");
  }
}

// Every table whose maintenance procedures a screen is granted is in the map of what the screens
// write, whether by a form or by the screen's own calls: no generic write escapes the hold.
TEST(EscriturasConcedidasMapa, CadaTablaConcedidaEstaEnElMapa) {
  for (const procedimientos::Concesion& k : procedimientos::ConcesionesTablas()) {
    const auto& mapa = procedimientos::EscriturasPantallas();
    EXPECT_TRUE(std::any_of(mapa.begin(), mapa.end(), [&k](const procedimientos::EscrituraPantalla& e) {
      return std::string(e.base) == k.base && std::string(e.tabla) == k.objeto;
    })) << k.base << ".." << k.objeto;
  }
}

// A change or a deletion whose text keys are written in another case or with blanks names the row
// as the books compare codes: it reaches that row, and the hold judges it as any other; a key
// that names no row still finds none.
TEST_F(EscriturasConcedidas, UnaLlaveEnOtraFormaLlegaALaFila) {
  const std::string ingreso = "'" + Fila("custodia", kFechaIngreso049) + "'";
  const auto otraForma = [](std::string t) {
    for (const auto& [de, a] : {std::pair<std::string, std::string>{"@nem_dep = 'ALDEB'", "@nem_dep = 'aldeb'"},
                                {"@nem_ins = 'tbill'", "@nem_ins = 'TBILL '"}}) {
      const auto i = t.find(de);
      if (i != std::string::npos) t.replace(i, de.size(), a);
    }
    return t;
  };
  const std::string posicion = "select * from custodia..INT_CUSTODIA where operacion = '202600000049'";
  const std::string venta = "select count(*) from custodia..INT_OPERACION_VENTA where venta = '000260000026'";
  const struct {
    const char* nombre;
    const char* login;
    std::string llamada, errores, estado;
    bool mueve;  // whether the row moves
  } casos[] = {
      {"a position's entry date, its keys in other cases", "CORREDOR",
       otraForma(kPosicion049 + std::string("'20301231'")),
       "Ninguna pantalla del usuario CORREDOR modifica la columna fecha_ingreso de la tabla INT_CUSTODIA.\n", posicion,
       false},
      {"the position saved by its screen, its keys in other cases", "CORREDOR", otraForma(kPosicion049 + ingreso), "",
       kFechaIngreso049, false},
      {"an operation deleted by the exchange, its key with a trailing blank", "OPERADOR",
       "exec custodia..sp_baja_INT_OPERACION_VENTA @venta = '000260000026 '", "", venta, true},
      {"a key that names no row", "OPERADOR", "exec custodia..sp_baja_INT_OPERACION_VENTA @venta = '000269999999'",
       "El registro no existe en INT_OPERACION_VENTA; pudo haber sido eliminado por otro usuario.\n", venta, false},
  };
  for (const auto& k : casos) {
    SCOPED_TRACE(k.nombre);
    const std::string antes = Fila("custodia", k.estado);
    EXPECT_EQ(Errores(EjecuteComo(k.login, "custodia", k.llamada)), k.errores);
    EXPECT_EQ(Fila("custodia", k.estado) != antes, k.mueve);
  }
}

}  // namespace prueba_escrituras_concedidas_cpp
