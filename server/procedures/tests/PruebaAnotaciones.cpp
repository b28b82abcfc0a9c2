// The annotation procedures on the demo data, called as their screens call them. The tests of
// this suite share one folder, so each works on rows of its own.
#include <gtest/gtest.h>

#include <algorithm>

#include "CarpetaPrueba.h"

namespace prueba_anotaciones_cpp {

// Runs the annotation procedures of the custodia database as SQL text and compares their replies,
// as text, with exact expected values. The fixture's helpers turn a call into one string: the
// joined rows of a listing, or the severe messages or first value of a write. Free functions build
// the long write calls from the few arguments a test varies. The write tests play ordered steps in
// which each starts from the rows the previous one left, and after a write they read the tables
// again, so a refusal that still changed data would show. Annotation and movement numbers also run
// on from the demo data.
class Anotaciones : public pruebas::PruebaConCarpeta {
 protected:
  // The qualified name is what reaches the base version; a plain Filas here would call itself
  // without end. Rows come back joined by ";" and columns by "|", and a listing without rows
  // compares equal to "".
  std::string Filas(const std::string& sql) { return PruebaConCarpeta::Filas(sql); }
  // The severe messages of a call, or its first row when none came.
  std::string Llame(const std::string& sql) {
    auto r = Ejecute("custodia", sql);
    std::string errores = Errores(r);
    // Errores ends its text with a newline, so the last one is dropped to let tests compare with
    // the bare message. If several messages came, the newlines between them stay.
    if (!errores.empty()) errores.pop_back();
    // A write that succeeds is expected to answer "0" as its first value, so one comparison covers
    // both outcomes: "0" or the refusal's text.
    return errores.empty() ? PrimeraFila(r) : errores;
  }
  static std::string PrimeraFila(servidor::SalidaLote& r) {
    auto* res = r.Resultado();
    // The "-" keeps a call that returned no result or no rows apart from one whose first value is
    // an empty string.
    if (!res || res->Filas() == 0) return "-";
    // Only the first column of the first row is read. Trailing blanks are cut, so a padded value
    // compares equal to its short form.
    std::string v(res->Valor(0, 0));
    while (!v.empty() && v.back() == ' ') v.pop_back();
    return v;
  }
  // The position is looked up by operation alone, and its annotated face value is compared as
  // text, so expected values need both decimals: "0.00", not "0".
  std::string Anotado(const std::string& operacion) {
    return Fila("custodia", "select facial_anotado from INT_CUSTODIA where operacion = '" + operacion + "'");
  }
};

// Starts with a comma because it is appended after the last named parameter of a call; a call it
// closes must not end in a comma of its own.
const std::string kAuditoria =
    ",@sistema='VORTA',@cod_pro='CIMAMOAN',@nem_emp='KTL',@usuario='CORREDOR',@datos_antes=null,"
    "@datos_despues='I,prueba'";

// Expects exactly movements 1 to 3, so it has to run before LineasDeMovimientoMuevenLoAnotado,
// which adds 4, 5 and 90 to the shared folder. In the per-operation listing the line's sign
// follows the movement type: debit 2 takes 25000.00 to 20000.00 with its 5000.00, and credit 3
// takes 6000.00 to 8000.00 with its 2000.00.
TEST_F(Anotaciones, ListadosDeMovimientosYValores) {
  ASSERT_EQ(carpeta_->Fallas(), "");
  const struct {
    const char* sql;
    const char* filas;
  } casos[] = {
      // Positional and without "execute": the exchange sees every movement, a depositant those
      // it made (ALDEB's 1 has no lines yet) and those with lines of its own.
      {"custodia..sp_INT_extrae_movimientosAnot null, null", "1|04/11/2026|C;2|10/12/2026|D;3|11/12/2026|C"},
      {"custodia..sp_INT_extrae_movimientosAnot 'ALDEB', 'ALDEB'", "1|04/11/2026|C;2|10/12/2026|D"},
      {"custodia..sp_INT_extrae_movimientosAnot 'DEPAL', 'DEPAL'", "3|11/12/2026|C"},
      {"execute custodia..sp_INT_ValoresMovAnotacion @mov_anotacion=2",
       "3|ALDEB|ALDEB|202600001201|000505|||5000.00|CUSTODIA|2|NY55910"},
      {"execute custodia..sp_INT_ValoresMovAnotacion @mov_anotacion=3",
       "4|DEPAL|DEPAL|202600001203|000187|AN0000000002||2000.00|TITULO||"},
      // The annotated amount without this movement's line, the line, the amount with it.
      {"execute custodia..sp_INT_ValoresMovAnotaOpe\r\n @mov_anotacion=2\r\n,@operacion='202600001201'",
       "3|ALDEB|ALDEB|000505|||25000.00|5000.00|20000.00|2|NY55910|DBR340215|GERMA|bund|5000.00;"
       "3|ALDEB|ALDEB|000505|AN0000000001||10000.00|0.00|10000.00||||||0.00;"
       "3|ALDEB|ALDEB|000505|AN0000000001|AN0000000011|500.00|0.00|500.00||||||0.00"},
      {"execute custodia..sp_INT_ValoresMovAnotaOpe @mov_anotacion=3, @operacion='202600001203'",
       "4|DEPAL|DEPAL|000187|||15000.00|0.00|15000.00|2|NY55001|T270617|TESUS|tbill|0.00;"
       "4|DEPAL|DEPAL|000187|AN0000000002||6000.00|2000.00|8000.00||||||2000.00;"
       "6|DEPAL|DEPAL|000187|||10000.00|0.00|10000.00|2|NY55001|T270617|TESUS|tbill|0.00"},
      {"execute custodia..sp_INT_ValoresMovAnotaOpe @mov_anotacion=2, @operacion='999999999999'", ""},
      // Own account "000000" only with 1, a third-party account only with 0.
      {"custodia..sp_INT_extrae_cuentasAnot @nem_dep='ALDEB',@nem_suc='ALDEB',@cliente='000000',@ind_cta_pro=1",
       "000000|CUENTA PROPIA ALDEBARAN VALORES PUESTO DE BOLSA S.A."},
      {"custodia..sp_INT_extrae_cuentasAnot @nem_dep='ALDEB',@nem_suc='ALDEB',@cliente='000000',@ind_cta_pro=0", ""},
      {"custodia..sp_INT_extrae_cuentasAnot @nem_dep='ALDEB',@nem_suc='ALDEB',@cliente='000112',@ind_cta_pro=0",
       "000112|ROJAS UGALDE JOSE"},
      {"custodia..sp_INT_extrae_cuentasAnot @nem_dep='ALDEB',@nem_suc='ALDEB',@cliente='000112',@ind_cta_pro=1", ""},
      {"custodia..sp_INT_extrae_cuentasAnot @nem_dep='DEPAL',@nem_suc='DEPAL',@cliente='000112',@ind_cta_pro=0", ""},
  };
  for (const auto& k : casos) EXPECT_EQ(Filas(k.sql), k.filas) << k.sql;
}

const std::string kCabecera =
    "execute custodia..sp_alta_INT_ANOTACION @anotacion=0,@tipo_anotacion=%T,@fecha=null,@dep_anota=%D,"
    "@suc_anota=%D,@nem_dep='DEPAL',@nem_suc='DEPAL',@comentario='NUEVA',@estado=null,@timestamp=null";

// Both arguments must bring their own SQL quotes, as in "'060'", since they are pasted in as they
// are. Only the annotating depositant and its branch vary; @nem_dep and @nem_suc stay DEPAL.
std::string Cabecera(const std::string& tipo, const std::string& dep) {
  std::string s = kCabecera;
  s.replace(s.find("%T"), 2, tipo);
  // The search restarts from the beginning after each replacement, so dep must not itself contain
  // "%D" or the loop would not end.
  for (auto p = s.find("%D"); p != std::string::npos; p = s.find("%D")) s.replace(p, 2, dep);
  return s + kAuditoria;
}

TEST_F(Anotaciones, CabeceraNumeroFechaYEstado) {
  const std::string cuenta = "select count(*) from INT_ANOTACION";
  const std::string antes = Fila("custodia", cuenta);
  EXPECT_EQ(Llame(Cabecera("'XXX'", "'DEPAL'")), "El tipo de anotación XXX no existe.");
  EXPECT_EQ(Llame(Cabecera("'EMB'", "'ALDEB'")), "El tipo de anotación EMB no está habilitado para ALDEB / ALDEB.");
  EXPECT_EQ(Llame(Cabecera("'060'", "'NADIE'")), "El tipo de anotación 060 no está habilitado para NADIE / NADIE.");
  // Three refusals have gone by, and the count must still equal the one taken before them.
  EXPECT_EQ(Fila("custodia", cuenta), antes);
  EXPECT_EQ(Llame(Cabecera("'060'", "'DEPAL'")), "0");
  // The call sent number 0, a null date and a null state; the row shows what the procedure filled
  // in: number 8, the working date and state I. The number 8 holds only while no earlier test adds
  // annotations.
  EXPECT_EQ(Fila("custodia", "select anotacion, convert(char(10), fecha, 103), estado, tipo_anotacion from "
                             "INT_ANOTACION where comentario = 'NUEVA'"),
            "8|14/12/2026|I|060");
  // Stops right after "@estado=" so that each use below supplies the state and the timestamp.
  const std::string cambio =
      "execute custodia..sp_cambio_INT_ANOTACION @anotacion=8,@tipo_anotacion='060',@fecha='20261214',"
      "@dep_anota='DEPAL',@suc_anota='DEPAL',@nem_dep='DEPAL',@nem_suc='DEPAL',@comentario='NUEVA',@estado=";
  // A timestamp of 0x0 gets past the check for changes by another user, while the non-zero value
  // that does not match, further down, is refused.
  EXPECT_EQ(Llame(cambio + "'N',@timestamp=0x0" + kAuditoria), "0");
  EXPECT_EQ(Llame(cambio + "'I',@timestamp=0x0" + kAuditoria),
            "La anotación 8 no puede pasar del estado N al estado I.");
  EXPECT_EQ(Llame(cambio + "'N',@timestamp=0x00000000000000FF" + kAuditoria),
            "El registro fue modificado por otro usuario. Consúltelo de nuevo antes de grabar.");
  // Neither refused change touched the row: the state is still the N set by the first one.
  EXPECT_EQ(Fila("custodia", "select estado from INT_ANOTACION where anotacion = 8"), "N");
}

// The amount goes in unquoted, so "null" can be passed for a delete. Everything but the procedure,
// annotation and amount is fixed to one holding, client 000631, which is @cod_cta 000 followed by
// @cod_sub 631.
std::string LineaAnotada(const std::string& proc, int anotacion, const std::string& monto) {
  return "execute custodia.." + proc + " @anotacion=" + std::to_string(anotacion) +
         ",@operacion='202600001202',@cod_custodio=2,@num_cuenta='NY55910',@nem_emi='BMUND',@nem_ins='bono$',"
         "@cod_emi='IBRD290710',@cod_cta='000',@cod_sub='631',@monto=" + monto +
         ",@devuelto=0,@agregado=0,@timestamp=null" + kAuditoria;
}

// The operation annotated keeps the position's annotated face value in step.
TEST_F(Anotaciones, OperacionAnotadaMueveElFacialAnotado) {
  // The order of the steps matters, because each expected figure builds on the one before. With
  // 2500.50 annotated, 27499.50 of the 30000.00 is left; raising the line to 30000.01 needs
  // 27499.51 more, one cent too much. The closing delete brings the position back to 0.00.
  const struct {
    const char* proc;
    int anotacion;
    const char* monto;
    const char* respuesta;
    const char* anotado;
  } pasos[] = {
      {"sp_alta_INT_ANOTACION_CUSTODIA", 5, "1000", "La anotación 5 no existe o está anulada.", "0.00"},
      {"sp_alta_INT_ANOTACION_CUSTODIA", 3, "0", "El monto anotado debe ser mayor a cero.", "0.00"},
      {"sp_alta_INT_ANOTACION_CUSTODIA", 3, "30000.01",
       "El monto a anotar excede el valor facial disponible (30000.00).", "0.00"},
      // more cents than 64 bits hold: still more than the position, never a wrapped figure
      {"sp_alta_INT_ANOTACION_CUSTODIA", 3, "99999999999999999.00",
       "El monto a anotar excede el valor facial disponible (30000.00).", "0.00"},
      // The position is ALDEB's, annotation 4 is DEPAL's.
      {"sp_alta_INT_ANOTACION_CUSTODIA", 4, "1000",
       "La operación 202600001202 del cliente 000631 no está en custodia para el depositante de la anotación.", "0.00"},
      {"sp_alta_INT_ANOTACION_CUSTODIA", 3, "1000", "0", "1000.00"},
      {"sp_cambio_INT_ANOTACION_CUSTOD", 3, "2500.50", "0", "2500.50"},
      {"sp_cambio_INT_ANOTACION_CUSTOD", 3, "30000.01",
       "El monto a anotar excede el valor facial disponible (27499.50).", "2500.50"},
      {"sp_baja_INT_ANOTACION_CUSTODIA", 3, "null", "0", "0.00"},
  };
  for (const auto& p : pasos) {
    SCOPED_TRACE(std::string(p.proc) + " " + p.monto);
    EXPECT_EQ(Llame(LineaAnotada(p.proc, p.anotacion, p.monto)), p.respuesta);
    // Checked after refused steps too, where the figure must be that of the previous step.
    EXPECT_EQ(Anotado("202600001202"), p.anotado);
  }
}

std::string LineaCustodia(const std::string& proc, int movimiento, const std::string& monto) {
  return "execute custodia.." + proc + "\r\n @anotacion=3\r\n,@mov_anotacion=" + std::to_string(movimiento) +
         "\r\n,@cod_cta='000'\r\n,@cod_sub='505'\r\n,@operacion='202600001201'\r\n,@nem_dep='ALDEB'\r\n"
         ",@nem_suc='ALDEB'\r\n,@cod_custodio=2\r\n,@num_cuenta='NY55910'\r\n,@cod_emi='DBR340215'\r\n"
         ",@nem_emi='GERMA'\r\n,@nem_ins='bund'\r\n,@monto=" + monto + "\r\n" + kAuditoria;
}

// Addresses a coupon of a title within the same annotation and operation as LineaCustodia, so both
// kinds of line can be played against one holding.
std::string LineaCupon(const std::string& proc, int movimiento, const std::string& monto) {
  return "execute custodia.." + proc + " @anotacion=3,@mov_anotacion=" + std::to_string(movimiento) +
         ",@cod_cta='000',@cod_sub='505',@operacion='202600001201',@nem_dep='ALDEB',@nem_suc='ALDEB',"
         "@titulo='AN0000000001',@cupon='AN0000000011',@monto=" + monto + kAuditoria;
}

// A debit lowers the annotated amount and a credit raises it; a change or delete first undoes
// the line's old amount; nothing below 0.
TEST_F(Anotaciones, LineasDeMovimientoMuevenLoAnotado) {
  const std::string alta = "execute custodia..sp_alta_INT_MOVIMIENTO_ANOTACI @mov_anotacion=0,@tipo_movimiento=";
  EXPECT_EQ(Llame(alta + "'X',@comentario='MAL',@fecha=null,@timestamp=null" + kAuditoria), "Tipo de movimiento incorrecto");
  EXPECT_EQ(Llame(alta + "'D',@comentario='DEBITO',@fecha=null,@timestamp=null" + kAuditoria), "0");
  EXPECT_EQ(Llame(alta + "'C',@comentario='CREDITO',@fecha=null,@timestamp=null" + kAuditoria), "0");
  // An assertion that stops the test, since the steps below address the debit as 4 and the credit
  // as 5. It also shows that the refused type X used up no number.
  ASSERT_EQ(Filas("select mov_anotacion, tipo_movimiento, convert(char(10), fecha, 103) from INT_MOVIMIENTO_ANOTACION "
                  "where mov_anotacion > 3"),
            "4|D|14/12/2026;5|C|14/12/2026");
  // The procedure refuses type X, so the row is inserted directly; this is how the first step
  // reaches the type check of the line procedure itself.
  ASSERT_TRUE(Ejecute("custodia", "insert into INT_MOVIMIENTO_ANOTACION (mov_anotacion, tipo_movimiento, fecha) "
                                  "values (90, 'X', '20261214')").Mensajes().empty());
  // The current annotated holding is the original amount plus what was added less what was
  // returned, so reading monto alone would miss the movements.
  const std::string neto =
      "select monto + agregado - devuelto from INT_ANOTACION_CUSTODIA where anotacion = 3 and operacion = '202600001201'";
  const std::string cupon = "select monto from INT_ANOTACION_CUPON where anotacion = 3";
  // Each step starts from the balances the last one left. Changing debit 4 from 4000 to 20000
  // gives 16000 + 4000 - 20000 = 0. For the coupon, credit 100 makes 600, changing it to 50 makes
  // 600 - 100 + 50 = 550, a debit of 551 would leave -1, and deleting the credit returns it to
  // 500.
  const struct {
    std::string sql;
    const char* respuesta;
    const char* custodia;   // the annotated holding
    const char* posicion;   // INT_CUSTODIA.facial_anotado
    const char* cupon;
  } pasos[] = {
      {LineaCustodia("sp_alta_INT_MOV_ANOTACION_CUST", 90, "1"), "Tipo de movimiento incorrecto", "20000.00",
       "20000.00", "500.00"},
      {LineaCustodia("sp_alta_INT_MOV_ANOTACION_CUST", 4, "20000.01"), "Monto anotado no puede quedar negativo",
       "20000.00", "20000.00", "500.00"},
      {LineaCustodia("sp_alta_INT_MOV_ANOTACION_CUST", 4, "0"), "El monto del movimiento debe ser positivo o mayor a cero",
       "20000.00", "20000.00", "500.00"},
      {LineaCustodia("sp_alta_INT_MOV_ANOTACION_CUST", 4, "4000"), "0", "16000.00", "16000.00", "500.00"},
      {LineaCustodia("sp_alta_INT_MOV_ANOTACION_CUST", 4, "1"), "El valor ya está en el movimiento", "16000.00",
       "16000.00", "500.00"},
      // Undo 4,000, apply 20,000: exactly 0 is allowed, a cent more is not.
      {LineaCustodia("sp_cambio_INT_MOV_ANOTACION_CS", 4, "20000.01"), "Monto anotado no puede quedar negativo",
       "16000.00", "16000.00", "500.00"},
      {LineaCustodia("sp_cambio_INT_MOV_ANOTACION_CS", 4, "20000"), "0", "0.00", "0.00", "500.00"},
      {LineaCustodia("sp_baja_INT_MOV_ANOTACION_CUST", 4, "null"), "0", "20000.00", "20000.00", "500.00"},
      {LineaCustodia("sp_baja_INT_MOV_ANOTACION_CUST", 4, "null"), "El valor no está en el movimiento", "20000.00",
       "20000.00", "500.00"},
      // Credit: raised, within the position's available face value (19,500: its title's 10,000 and
      // that title's coupon's 500 are pledged too).
      {LineaCustodia("sp_alta_INT_MOV_ANOTACION_CUST", 5, "19500.01"),
       "El monto excede el valor facial disponible (19500.00)", "20000.00", "20000.00", "500.00"},
      {LineaCustodia("sp_alta_INT_MOV_ANOTACION_CUST", 5, "2500"), "0", "22500.00", "22500.00", "500.00"},
      {LineaCupon("sp_alta_INT_MOV_ANOTACION_CUPO", 5, "100"), "0", "22500.00", "22500.00", "600.00"},
      {LineaCupon("sp_cambio_INT_MOV_ANOTACION_CU", 5, "50"), "0", "22500.00", "22500.00", "550.00"},
      {LineaCupon("sp_alta_INT_MOV_ANOTACION_CUPO", 4, "551"), "Monto anotado no puede quedar negativo", "22500.00",
       "22500.00", "550.00"},
      {LineaCupon("sp_baja_INT_MOV_ANOTACION_CUPO", 5, "null"), "0", "22500.00", "22500.00", "500.00"},
  };
  for (const auto& p : pasos) {
    SCOPED_TRACE(p.sql);
    EXPECT_EQ(Llame(p.sql), p.respuesta);
    EXPECT_EQ(Fila("custodia", neto), p.custodia);
    EXPECT_EQ(Anotado("202600001201"), p.posicion);
    // All three balances are read after every step, because a coupon line must move only the
    // coupon: the holding and the position stay at 22500.00 throughout those steps.
    EXPECT_EQ(Fila("custodia", cupon), p.cupon);
  }
  // The coupon line was deleted and the refused ones left nothing, so movement 5 holds just its
  // 2500.00 custody credit.
  EXPECT_EQ(Filas("execute custodia..sp_INT_ValoresMovAnotacion @mov_anotacion=5"),
            "3|ALDEB|ALDEB|202600001201|000505|||2500.00|CUSTODIA|2|NY55910");
}

}  // namespace prueba_anotaciones_cpp
