// Procedures that write to several tables, each made to fail at a later write than its first:
// the call reports the error, its first write does not remain and the caller reads no success
// (no result set, or the refusal the procedure raised). The same call without the failure then
// changes the first table, so each row's query does see that write.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "CarpetaPrueba.h"

namespace prueba_segunda_escritura_fallida_cpp {

// Builds SQL batches as text, gathers them by subject into lists of Caso and puts each row through
// Compruebe, which takes a query's answer, runs the call with a failure installed, removes the
// failure and runs the same call again. What the second run writes stays in the databases, and
// later rows of a group start from it. The lists are all built before the first row runs, so
// whatever a builder reads or creates in the databases comes before every call under test.
const std::string kZ = "000000000000";

// A holding entry: title, coupon, amortisation, conse.
std::string Entrada(const std::string& titulo, const std::string& cupon = kZ, const char* conse = "001") {
  // With a twelve-digit title the entry is 39 characters, 12 + 12 + 12 + 3, and the amortisation
  // is always twelve zeros. Entrada("000007707003", kZ, "003") gives the title, 24 zeros and 003.
  // Callers join entries with no separator, so a part of another width would shift everything
  // after it.
  return titulo + cupon + kZ + conse;
}

// Writes the parameters @hilera1 to @hilera17, with all the data in the first and null in the
// other sixteen. The text starts with a comma, so it has to follow at least one parameter, and the
// caller adds its own comma after it. The value goes between quotes as it is, so it must hold no
// single quote.
std::string Hileras(const std::string& primera) {
  std::string s = ", @hilera1 = '" + primera + "'";
  for (int k = 2; k <= 17; ++k) s += ", @hilera" + std::to_string(k) + " = null";
  return s;
}

// Three-digit count for the @cuantos parameters, for n from 0 to 99: 2 gives "002" and 17 gives
// "017".
std::string Cuantos(std::size_t n) { return std::string(n < 10 ? "00" : "0") + std::to_string(n); }

// The rows depend on each other through the databases, not through members: a builder returns
// plain text, and what one row leaves behind is the starting point of the next row on the same
// operation, batch or account.
class SegundaEscrituraFallida : public pruebas::PruebaConCarpeta {
 protected:
  // Rows are filled by position, so the order of the fields is part of how every list below is
  // written; a field added in the middle would shift the strings after it without a compile error.
  // respuesta comes last because it has a default and most rows leave it out.
  struct Caso {
    std::string nombre;
    // These run before the first answer is taken, so their own writes are not counted as the
    // call's. They run once, though the call itself runs twice.
    std::vector<std::string> preparacion;       // batches sent before the call, none may fail
    // The same text is sent for the failing run and for the good one, so any key or timestamp
    // inside it must still serve after the failed attempt.
    std::string base, llamada;                  // the call and the database it is sent from
    // The table may be in another database than the one the call is sent from, as with the audit
    // rows in bursatil; then the check also shows that the undo reaches across databases.
    std::string baseFalla, tablaFalla, evento;  // the later write, made to fail
    // Must give a different text once the call succeeds, or the last check of Compruebe fails. A
    // count does for inserts and deletes; an update needs the changed column itself.
    std::string primera;                        // a query over the first write's table
    // The default stands for a call that returns no result set. Procedures that catch the error
    // and answer with a refusal give their row here, columns parted by a bar, such as "-1|No se
    // pudo rechazar la asignación.".
    std::string respuesta = "-";                // the failing call's first result set, as Filas
  };

  // Runs one row in a fixed order: preparation, first answer, failure on, call, failure off,
  // checks, then the call again. Only the preparation uses ASSERT; the later checks are EXPECT, so
  // a row that misses one still makes its second call, whose writes the next rows may need.
  void Compruebe(const Caso& k) {
    SCOPED_TRACE(k.nombre);
    // A failed ASSERT leaves this function at once, before any failure is installed, so nothing
    // has to be cleaned up. It does not end the test: the loop goes on with the next row.
    for (const std::string& sql : k.preparacion) ASSERT_EQ(Errores(Ejecute(k.base, sql)), "") << sql;
    // Taken after the preparation and before the call, so both later comparisons measure the call
    // alone. Rows left by earlier cases do no harm, since only the difference counts.
    const std::string antes = Filas(k.primera);
    carpeta_->InstaleFalla(k.baseFalla, k.tablaFalla, k.evento);
    const auto out = Ejecute(k.base, k.llamada);
    // Removed before any check, so that the second call and the rows that follow run without it,
    // whatever the checks below find.
    carpeta_->QuiteFalla(k.baseFalla);
    // The error has to name the table of the later write. A call turned away sooner, by a bad
    // parameter or a missing row, would also leave the first table unchanged, and without this
    // check it would pass as if it had been undone.
    EXPECT_NE(Errores(out).find("dbo." + k.tablaFalla), std::string::npos) << Errores(out);
    EXPECT_EQ(TextoFilas(out.Resultado()), k.respuesta);
    // Compares whole texts, so it holds for counts and for column values alike. A first write that
    // outlived the error shows here, for instance as a count of 1 where it was 0.
    EXPECT_EQ(Filas(k.primera), antes);
    // The same text must now go through without an error. This also shows that the failed attempt
    // left nothing that blocks a retry, such as a used key or a changed state.
    EXPECT_EQ(Errores(Ejecute(k.base, k.llamada)), "");
    // Without this a query that looks at the wrong rows would pass the comparison above every
    // time. The change it asks for also sets up the following rows of the group.
    EXPECT_NE(Filas(k.primera), antes);
  }

  // Holdings moved to an account or custody, split, and out of custody.
  std::vector<Caso> Tenencias() {
    // Names only the operation and the target account, not the titles. Which holding moves is
    // settled beforehand by sp_CUST_marca in the row's preparation, which marks title 000007705002
    // with conse 002.
    const std::string traspasoCta =
        "exec marbo..sp_CUST_traspaso_cta_cus @usuario = 'CORREDOR', @sistema = 'VORTA', @forma = 'CETRASPA', "
        "@empresa = 'ALDEB', @nem_dep = 'ALDEB', @nem_suc = 'ALDEB', @num_ope = '202601207705', @fec_ope = '20260118', "
        "@cod_cta = '000', @cod_sub = '771', @nem_cus = null, @sub_cus = null, @num_ope_bol = null, "
        "@fec_ope_bol = null, @IdMotivo = 3";
    const std::string traspasoTodo =
        "exec marbo..sp_CUST_traspaso_cta_todo @usuario = 'CORREDOR', @sistema = 'VORTA', @forma = 'CETRASPA', "
        "@empresa = 'ALDEB', @nem_dep = 'ALDEB', @nem_suc = 'ALDEB', @num_ope = '202601207706', @fec_ope = '20260119', "
        "@cod_cta = null, @cod_sub = null, @num_ope_bol = null, @fec_ope_bol = null, "
        "@nem_cus = 'PIGNO', @sub_cus = 'PIGNO'";
    // Both entries travel in @hilera1, one after the other, and @cuantos says there are two.
    // @primero and @ultimo repeat the first and the last of them in the same layout, so a change
    // to the entries has to be made in all of these places.
    const std::string marcaSalida =
        "exec marbo..sp_CUST_marca_salida @usuario = 'CORREDOR', @num_ope = '202601207707', @fec_ope = '20260121'" +
        Hileras(Entrada("000007707001") + Entrada("000007707003", kZ, "003")) +
        ", @primero = '000007707001000000000000000000000000001', @ultimo = "
        "'000007707003000000000000000000000000003', @cuantos = '002', @nem_pro = 'CESALIDA', @sistema = 'VORTA', "
        "@empresa = 'ALDEB'";
    const std::string salida =
        "exec marbo..sp_CUST_salida_voluntaria @nem_dep = 'ALDEB', @nem_suc = 'ALDEB', @numope_maes = '202601207707', "
        "@fecope_maes = '20260121', @usuario = 'OPERADOR', @nem_pro = 'CESALIDA', @sistema = 'VORTA', @empresa = 'KTL'";
    // The first write of the first four rows is seen as a count of CEHISENC rows for the
    // operation. Each of those rows has an operation number of its own, from 7705 to 7708 at the
    // end, so none sees the history of another.
    const auto historia = [](const char* num) {
      return std::string("select count(*) from marbo..CEHISENC where num_ope = '") + num + "'";
    };
    // The timestamp is read from the row while the list is built and pasted after 0x, so Fila has
    // to return bare hexadecimal digits. Nothing may change that CEMADETA row between the reading
    // and the call. The two parts in @hilera1 are an account of six digits and an amount: 60000.00
    // for 000187 and 40000.00 for 000267, which add up to the 100000.00 of @monto.
    const std::string fraccion =
        " exec marbo..sp_CUST_fraccionar_macros  @forma    = 'CEFRAMAC', @usuario = 'OPERADOR', "
        "@sistema  = 'VORTA', @empresa  = 'KTL', @num_ope = '202601207613', @fec_ope = '20261201', "
        "@nem_emi  = 'FENIX', @nem_ins  = 'BFEN', @central = 'KTL', @nem_dep = 'DEPAL', @nem_suc = 'DEPAL', "
        "@num_tit  = '000000761301', @cod_cta  = '000', @cod_sub  = '187', @conse  = '001', "
        "@monto    = 000000000100000.00, @timestamp = 0x" +
        Fila("marbo", "select timestamp from CEMADETA where num_tit = '000000761301'") +
        ", @cuantos  = 002, @hilera1 = '000187000000000060000.00000267000000000040000.00', @hilera2 = null, "
        "@hilera3 = null, @hilera4 = null, @hilera5 = null";
    // In the first four rows the history is written before CEMADETA is updated or deleted from, so
    // the failure is put on CEMADETA. The split fails at its insert there instead, and its query
    // counts every CEHISENC row of type FRA, not those of one operation.
    return {
        {"traspaso de las marcadas a cuenta",
         {"exec marbo..sp_CUST_marca @usuario = 'CORREDOR', @num_ope = '202601207705', @fec_ope = '20260118', "
          "@hilera1 = '" + Entrada("000007705002", kZ, "002") +
              "', @primero = null, @ultimo = null, @cuantos = '001', @fec_int = null"},
         "custodia", traspasoCta, "marbo", "CEMADETA", "update", historia("202601207705")},
        {"traspaso de todo a custodia", {}, "custodia", traspasoTodo, "marbo", "CEMADETA", "update",
         historia("202601207706")},
        {"salida de las marcadas", {marcaSalida}, "custodia", salida, "marbo", "CEMADETA", "delete",
         historia("202601207707")},
        {"salida de toda la operación",
         {"exec marbo..sp_CUST_marca_salida_todo @num_ope = '202601207708', @fec_ope = '20260122', "
          "@usuario = 'CORREDOR', @nem_pro = 'CESALIDA', @sistema = 'VORTA', @empresa = 'ALDEB'"},
         "custodia",
         "exec marbo..sp_CUST_salida_volu_todo @nem_dep = 'ALDEB', @nem_suc = 'ALDEB', @numope_maes = '202601207708', "
         "@fecope_maes = '20260122', @usuario = 'OPERADOR', @nem_pro = 'CESALIDA', @sistema = 'VORTA', "
         "@empresa = 'KTL'",
         "marbo", "CEMADETA", "delete", historia("202601207708")},
        {"fraccionamiento de un macrotítulo", {}, "marbo", fraccion, "marbo", "CEMADETA", "insert",
         "select count(*) from marbo..CEHISENC where tip_mov = 'FRA'"},
    };
  }

  // A delivery accepted by its buyer, and another rejected.
  std::vector<Caso> Entregas() {
    // The buyer's distribution follows the same layout as a split: 3000.00 for 000240 and 2000.00
    // for 001039, together the 5000.00 of @monto, with @cuantos at 002. The row's query reads
    // account and amount from CEDISENT, where these parts should appear only after the good run.
    const std::string aprobacion =
        " exec marbo..sp_CUST_AprobarEntrega_TID  @nem_pro    = 'CEAPRENT', @usuario = 'CORREDOR', "
        "@sistema  = 'VORTA', @empresa  = 'KTL', @num_ope = '202601207601', @pue_com = 'ALDEB', @suc_com = 'ALDEB', "
        "@cod_cta  = '000', @cod_sub  = '112', @num_tit  = '000000760101', @conse  = '001', "
        "@monto    = 000000000000005000.00, @cuantos  = 002, "
        "@hilera1 = '000240000000000003000.00001039000000000002000.00', @hilera2 = null, @hilera3 = null, "
        "@hilera4 = null, @hilera5 = null";
    const std::string rechazo =
        " exec marbo..sp_CUST_RechazarEntrega_TID  @nem_pro    = 'CEAPRENT', @usuario = 'CORREDOR', "
        "@sistema  = 'VORTA', @empresa  = 'KTL', @num_ope = '202601207602', @pue_com = 'ALDEB', @suc_com = 'ALDEB', "
        "@motivo = '002'";
    // The two rows use different operations, 7601 and 7602, so neither needs the other. CETITULO
    // plays both parts: it is the later write when a delivery is approved and the first one when
    // it is rejected.
    return {
        {"aprobación de una entrega", {}, "marbo", aprobacion, "marbo", "CETITULO", "update",
         "select cod_cta + cod_sub, monto from marbo..CEDISENT where num_ope = '202601207601'"},
        {"rechazo de una entrega", {}, "marbo", rechazo, "marbo", "CEOPENDI", "update",
         "select est_tit from marbo..CETITULO where num_ope = '202601207602'"},
    };
  }

  // Transfers between depositors, one operation at a time or by ISIN: presented, then accepted.
  std::vector<Caso> EntreDepositantes() {
    // Common text for returning and deleting a transfer. extra goes in just before @cod_est, so it
    // has to begin with a comma, or be empty as in the deletion.
    const auto instruccion = [](const std::string& proc, const std::string& usuario, const std::string& num,
                                const std::string& estado, const std::string& extra) {
      return " exec marbo..sp_CUST_trd_" + proc + "  @usuario = '" + usuario +
             "', @sistema = 'VORTA', @forma = 'CETRADEP', @empresa = 'ALDEB', @nem_dep = 'ALDEB', @nem_suc = 'ALDEB', "
             "@num_ope = '" + num + "', @fec_ope = '20260115', @dep_com = 'BOREA', @suc_com = 'BOREA'" + extra +
             ", @cod_est = '" + estado + "'";
    };
    // Used for both sides of operation 7801: CORREDOR presents it with state 300 and CORRBORE
    // accepts it with 305. The parties in the text stay the same; only user and state change.
    const auto traspasoDep = [](const std::string& usuario, const std::string& estado) {
      return " exec marbo..sp_CUST_trd_traspaso  @usuario = '" + usuario +
             "', @sistema = 'VORTA', @forma = 'CETRADEP', @empresa = 'ALDEB', @nem_dep = 'ALDEB', @nem_suc = 'ALDEB', "
             "@num_ope = '202601207801', @fec_ope = '20260115', @dep_com = 'BOREA', @suc_com = 'BOREA', "
             "@macro_marbo = 0, @monto_macro_sale = 0.0, @cupon = 0, @nem_ins = 'TP', @cod_est = '" + estado +
             "', @ope_bol = null, @fec_bol = null, @observa = 'CESION', @IdMotivo = 02";
    };
    // Marks the title twice, once with the coupon at zeros and once with coupon 000000780111,
    // hence @cuantos at 002. Only the presentation needs this; the acceptance takes the operation
    // as the good presentation left it.
    const std::string marcaDep =
        " exec marbo..sp_CUST_marca  @usuario = 'CORREDOR', @num_ope = '202601207801', @fec_ope = '20260115'" +
        Hileras(Entrada("000000780101") + Entrada("000000780101", "000000780111")) +
        ", @primero = null, @ultimo = null, @cuantos = '002'";
    // Each entry joins operation, date, title, conse and amount with no separators. The first
    // reads 202601207805, 20260115, 000000780501, 001 and 60000.00. Presentation and acceptance
    // must send the same two entries, which is why they are kept here once.
    const std::vector<std::string> isin = {"20260120780520260115000000780501001000000000000060000.00",
                                           "20260120780620260115000000780601001000000000000200000.00"};
    // Here dep fills company, depositor and branch alike, so the acceptance is sent as BOREA,
    // which is also the receiving side in @dep_com. Both entries go in @hilera1, and the count
    // comes from the list's size, giving 002, so the two cannot drift apart.
    const auto porIsin = [&](const char* proc, const char* dep, const char* estado) {
      std::string s = std::string(" exec marbo..sp_CUST_") + proc + "  @usuario = 'CORREDOR', @sistema = 'VORTA', "
                      "@forma = 'CETRAISI', @empresa = '" + dep + "', @nem_dep = '" + dep + "', @nem_suc = '" + dep +
                      "', @dep_com = 'BOREA', @suc_com = 'BOREA', @cod_est = '" + estado + "'" +
                      Hileras(isin[0] + isin[1]);
      return s + ", @cuantos = '" + Cuantos(isin.size()) + "', @observa = 'POR ISIN', @IdMotivo = 01";
    };
    // Counts the whole table with no filter. That is enough because each row takes its own
    // starting count, so headers added by the first acceptance do not disturb the second.
    const std::string encabezados = "select count(*) from marbo..CEMAENCA";
    // Order matters within three pairs: 7801 is presented and then accepted, 7804 is returned and
    // then deleted, and the two ISIN entries are presented and then accepted. Only the first row
    // has a preparation; the second of each pair relies on the good run before it.
    return {
        {"presentación de un traspaso entre depositantes", {marcaDep}, "marbo", traspasoDep("CORREDOR", "300"),
         "marbo", "CETRADET", "insert", "select count(*) from marbo..CETRADIR where num_ope = '202601207801'"},
        {"aceptación del traspaso presentado", {}, "marbo", traspasoDep("CORRBORE", "305"), "marbo", "CEHISENC",
         "insert", encabezados},
        {"devolución de un traspaso", {}, "marbo",
         instruccion("devolver", "CORRBORE", "202601207804", "305", ", @observa = 'NO CORRESPONDE'"), "marbo",
         "CEMADETA", "update", "select obs_dev from marbo..CETRADIR where num_ope = '202601207804'"},
        {"borrado del traspaso devuelto", {}, "marbo", instruccion("borrar", "CORRBORE", "202601207804", "300", ""),
         "marbo", "CETRADET", "delete", "select count(*) from marbo..CEDETTRA where num_ope = '202601207804'"},
        {"presentación por ISIN", {}, "marbo", porIsin("tri_traspaso", "ALDEB", "300"), "marbo", "CETRADET", "insert",
         "select count(*) from marbo..CETRADIR where num_isi = 'KTMHAC078107'"},
        {"aceptación por ISIN", {}, "marbo", porIsin("tri_efectuar_traspaso", "BOREA", "305"), "marbo", "CEHISENC",
         "insert", encabezados},
    };
  }

  // An annotated operation and the lines of annotation movements.
  std::vector<Caso> Anotaciones() {
    const std::string auditoria =
        ",@sistema='VORTA',@cod_pro='CIMAMOAN',@nem_emp='KTL',@usuario='CORREDOR',@datos_antes=null,"
        "@datos_despues='I,prueba'";
    // One parameter list serves inclusion, change and deletion, so all three act on annotation 3
    // and operation 202600001202. monto goes in unquoted, which lets the deletion pass null where
    // the others pass 1000 and 2500.50.
    const auto anotada = [&](const std::string& proc, const std::string& monto) {
      return "execute custodia.." + proc + " @anotacion=3,@operacion='202600001202',@cod_custodio=2,"
             "@num_cuenta='NY55910',@nem_emi='BMUND',@nem_ins='bono$',@cod_emi='IBRD290710',@cod_cta='000',"
             "@cod_sub='631',@monto=" + monto + ",@devuelto=0,@agregado=0,@timestamp=null" + auditoria;
    };
    // Used for the deletion, where the position in INT_CUSTODIA changes first and the annotation
    // line goes afterwards. For inclusion and change it is the other way round, so those rows
    // watch the line and fail the position.
    const std::string posicion = "select facial_anotado from custodia..INT_CUSTODIA where operacion = '202600001202'";
    const std::string linea = "select monto from custodia..INT_ANOTACION_CUSTODIA where anotacion = 3 and "
                              "operacion = '202600001202'";
    // The movement is sent with number 0, while the rows that use it name 4 and 5. Those numbers
    // rest on the test data and on the order of the two preparations, the debit first and then the
    // credit; another movement added earlier would shift them.
    const std::string movimiento =
        "execute custodia..sp_alta_INT_MOVIMIENTO_ANOTACI @mov_anotacion=0,@tipo_movimiento=";
    const std::string debito = movimiento + "'D',@comentario='DEBITO',@fecha=null,@timestamp=null" + auditoria;
    const std::string credito = movimiento + "'C',@comentario='CREDITO',@fecha=null,@timestamp=null" + auditoria;
    const std::string lineaMovimiento =
        "execute custodia..sp_alta_INT_MOV_ANOTACION_CUST\r\n @anotacion=3\r\n,@mov_anotacion=4\r\n,@cod_cta='000'"
        "\r\n,@cod_sub='505'\r\n,@operacion='202600001201'\r\n,@nem_dep='ALDEB'\r\n,@nem_suc='ALDEB'\r\n"
        ",@cod_custodio=2\r\n,@num_cuenta='NY55910'\r\n,@cod_emi='DBR340215'\r\n,@nem_emi='GERMA'\r\n"
        ",@nem_ins='bund'\r\n,@monto=4000\r\n" + auditoria;
    // The first three rows form a chain: a line of 1000 is included, changed to 2500.50 and
    // deleted. The debit row's query adds monto and agregado and takes off devuelto, so it sees
    // the movement whichever of the three columns carries it.
    return {
        {"inclusión de una operación anotada", {}, "custodia", anotada("sp_alta_INT_ANOTACION_CUSTODIA", "1000"),
         "custodia", "INT_CUSTODIA", "update", linea},
        {"cambio de la operación anotada", {}, "custodia", anotada("sp_cambio_INT_ANOTACION_CUSTOD", "2500.50"),
         "custodia", "INT_CUSTODIA", "update", linea},
        {"baja de la operación anotada", {}, "custodia", anotada("sp_baja_INT_ANOTACION_CUSTODIA", "null"),
         "custodia", "INT_ANOTACION_CUSTODIA", "delete", posicion},
        {"línea de un movimiento de anotación", {debito}, "custodia", lineaMovimiento, "custodia", "INT_CUSTODIA",
         "update", "select monto + agregado - devuelto from custodia..INT_ANOTACION_CUSTODIA where anotacion = 3 and "
                   "operacion = '202600001201'"},
        {"cupón de un movimiento de anotación", {credito}, "custodia",
         "execute custodia..sp_alta_INT_MOV_ANOTACION_CUPO @anotacion=3,@mov_anotacion=5,@cod_cta='000',"
         "@cod_sub='505',@operacion='202600001201',@nem_dep='ALDEB',@nem_suc='ALDEB',@titulo='AN0000000001',"
         "@cupon='AN0000000011',@monto=100" + auditoria,
         "custodia", "INT_MOV_ANOTACION_CUPON", "insert",
         "select monto from custodia..INT_ANOTACION_CUPON where anotacion = 3"},
    };
  }

  // A typed title added, another deleted.
  std::vector<Caso> TitulosDigitados() {
    // Adds title 000000507103 to operation 202601207100, with the new row in CETITULO made to
    // fail. The write that must be undone is the tit_dig figure of the operation's first line in
    // CEOPEDEN.
    const std::string titulo =
        "execute marbo..sp_Encabezado @num_ope = '202601207100',@pue_ven = 'ALDEB',@suc_ven = 'ALDEB',"
        "@nem_emi = 'MHAC',@nem_ins = 'TP',@pue_com = 'DEPAL',@suc_com = 'DEPAL',@nem_ava = null,@tas_fac = 9.2,"
        "@precio  = 98.5,@perio   = 4,@fec_pla = null,@mon_liq = 1,@cus_sal = null,@sub_sal = null,@gar_rec = 0,"
        "@dia_rec = null,@ind_paq = 'N',@ind_flu = 'N',@ind_amo = 'N',@des_tit = '02',@ind_dev = 'N',@por_pre = 0,"
        "@nem_lug = 'DOREZ',@fec_int = '10/21/2026',@can_amo = 0,@fec_pri = '12/31/2025',@fec_emi = '01/11/2024',"
        "@num_tit = '000000507103',@num_amo = '000000000000',@num_cup = '000000000000',@con_ope = '001',"
        "@fec_ven = '01/21/2027',@val_fa  = 100000.00,@con_dev = '000',@ind_exi = 'S',@ind_exe = 'N',"
        "@cus_ent = 'CUSLI',@sub_ent = 'CUSLI',@cod_cta = '000',@cod_sub = '112',@ind_ext = null,@ind_imp = '0',"
        "@num_ent = '0000000000',@num_lot = '0000000000',@nom_rep = '',@nom_rev = '',@nom_cus = '',"
        "@est_tit = '000',@grabado = 0,@num_ant = '000000000000',@argt = 'KTL',@usuario = 'OPERADOR'";
    // The title to delete is looked up while the list is built, before the row above adds its own.
    // It is therefore one that was already in the operation, the one with conse 1 and no coupon.
    const std::string borrado =
        "execute marbo..sp_Borra_Todo @num_ope = '202601207100',@num_tit = '" +
        Fila("marbo", "select num_tit from CETITULO where num_ope = '202601207100' and conse = 1 "
                      "and num_cup = '000000000000'") +
        "',@con_ope = '001',@argt = 'KTL',@usuario = 'OPERADOR'";
    // The two rows mirror each other: adding touches CEOPEDEN first and CETITULO later, deleting
    // does the reverse, so watched and failing tables change places.
    return {
        {"título nuevo digitado", {}, "marbo", titulo, "marbo", "CETITULO", "insert",
         "select tit_dig from marbo..CEOPEDEN where num_ope = '202601207100' and con_ope = 1"},
        {"borrado de un título digitado", {}, "marbo", borrado, "marbo", "CEOPEDEN", "update",
         "select count(*) from marbo..CETITULO where num_ope = '202601207100'"},
    };
  }

  // A direct transfer: its detail, its closing and the receiver's clients.
  std::vector<Caso> TraspasosDirectos() {
    // the generic writers' names are cut to 30 characters
    const auto cliente = [](const char* proc, const char* facial) {
      // The cut explains sp_cambio_INT_CLIENTE_RECIBO_I, which stops at exactly 30 characters,
      // while the alta name fits whole. facial is unquoted so that the deletion can pass null. All
      // three calls act on transfer 20 and subaccount 174.
      return std::string("execute custodia..") + proc + " @traspaso=20,@operacion='202600000077',@timestamp=null,"
             "@cuenta='000',@subcuenta='174',@facial=" + facial;
    };
    return {
        {"detalle de un traspaso directo y su bitácora", {}, "custodia",
         "execute custodia..sp_alta_INT_DETALLE_TRA_REG @traspaso=10,@cod_cta='000',@cod_sub='112',"
         "@operacion='202600001150',@titulo='TD0000000002',@facial=20000,@datos_antes=null,"
         "@sistema='VORTA',@cod_pro='CIMATRDI',@datos_despues='I',@usuario='CORREDOR',@nem_emp='KTL'",
         "bursatil", "GEBITACO", "insert", "select count(*) from custodia..INT_DETALLE_TRASPASO_REG where traspaso=10"},
        {"cierre del traspaso directo", {}, "custodia",
         "execute custodia..sp_cambio_INT_TRASPASO_DIRECTO @traspaso=10,@estado='C',@usuario='CORREDOR'",
         "custodia", "INT_DETALLE_RECIBO_REG", "insert",
         "select estado from custodia..INT_TRASPASO_DIRECTO where traspaso=10"},
        {"saldos recibidos asignados a un cliente", {}, "custodia",
         "execute custodia..sp_INT_AsigneClienteTraspaso @llamada='e',@traspaso=7,@cliente='000187'", "custodia",
         "INT_DETALLE_RECIBO_INT", "update",
         "select count(*) from custodia..INT_CLIENTE_RECIBO_INT where traspaso=7"},
        {"reapertura del traspaso cerrado", {}, "custodia",
         "execute custodia..sp_cambio_INT_TRASPASO_DIRECTO @traspaso=10,@estado='I',@usuario='CORREDOR'",
         "custodia", "INT_DETALLE_RECIBO_REG", "delete",
         "select estado from custodia..INT_TRASPASO_DIRECTO where traspaso=10"},
        {"cliente del que recibe", {}, "custodia", cliente("sp_alta_INT_CLIENTE_RECIBO_INT", "2500"), "custodia", "INT_DETALLE_RECIBO_INT",
         "update", "select count(*) from custodia..INT_CLIENTE_RECIBO_INT where traspaso=20"},
        {"cambio del cliente del que recibe", {}, "custodia", cliente("sp_cambio_INT_CLIENTE_RECIBO_I", "3000"), "custodia",
         "INT_DETALLE_RECIBO_INT", "update",
         "select facial from custodia..INT_CLIENTE_RECIBO_INT where traspaso=20 and subcuenta='174'"},
        {"baja del cliente del que recibe", {}, "custodia", cliente("sp_baja_INT_CLIENTE_RECIBO_INT", "null"), "custodia",
         "INT_DETALLE_RECIBO_INT", "update", "select count(*) from custodia..INT_CLIENTE_RECIBO_INT where traspaso=20"},
    };
  }

  // A new purchase instruction with its distribution, and an authorisation.
  std::vector<Caso> Instrucciones() {
    // Runs while the list is built and stores a distribution line for 12500.10 on account 000 112.
    // The value it returns is passed as @instruccion in the call below, which carries the same
    // amount as @facial. Both runs of that call use this one key, so the failed run must leave the
    // distribution fit for the second.
    const std::string compra = Fila("custodia", "execute custodia..sp_INT_AgregaDetalleCompra\r\n @cuenta='000'\r\n"
                                                ",@subcuenta='112'\r\n,@monto=12500.10\r\n,@llave=null");
    const std::string altaCompra =
        "execute custodia..sp_alta_INT_INSTRUCCION \r\n@comentario='COMPRA NUEVA',\r\n@nem_dep='ALDEB',\r\n"
        "@nem_suc='ALDEB',\r\n@instruccion=" + compra + ",\r\n@operacion='',\r\n@fecha=NULL,\r\n@cod_custodio=1,\r\n"
        "@num_cuenta='71235',\r\n@contraparte='CPT0012345',\r\n@cod_mon='02',\r\n@cod_instruccion='41',\r\n"
        "@tiempo_proceso='D',\r\n@instr_custodio=NULL,\r\n@valor_negociado=12400.5,\r\n@tarifa_cli=0,\r\n"
        "@fecha_est_cierre='20261221',\r\n@asiento=0,\r\n@incluido='CORREDOR',\r\n@estado='',\r\n@fungible=1,\r\n"
        "@precio=99.2,\r\n@fecha_negociacion='20261211',\r\n@sfa=0,\r\n@envio_garantizado=0,\r\n@prioritario=1,\r\n"
        "@facial=12500.10,\r\n@cod_cta='',\r\n@cod_sub='',\r\n@nem_emi='TESUS',\r\n@nem_ins='tbill',\r\n"
        "@cod_emi='T270318',\r\n@tipo_tran=' ',\r\n@timestamp0=0x0,\r\n@timestamp1=0x0,\r\n@timestamp2=0x0 "
        "\r\n, @sistema='VORTA'\r\n, @cod_pro='CIMAINST'\r\n, @usuario='CORREDOR'\r\n, @nem_emp='ALDEB'";
    // The authorisation acts on instruction 1, which is already in the data, and not on the new
    // purchase. Its batch has no execute: Transact-SQL allows that only for the first statement,
    // so nothing can be put in front of it.
    return {
        {"compra nueva con su distribución", {}, "custodia", altaCompra, "custodia", "INT_TRANS_VALORES", "insert",
         "select count(*) from custodia..INT_INSTRUCCION"},
        {"autorización de una instrucción y su bitácora", {}, "custodia",
         "custodia..sp_INT_AutorizaInstruccion @llamada='e', @instruccion=1\r\n,@usuario='GERENTEP'\r\n"
         ",@sistema='VORTA'\r\n,@proceso='CIMAINST'\r\n,@empresa='KTL'\r\n",
         "bursatil", "GEBITACO", "insert", "select estado from custodia..INT_INSTRUCCION where instruccion=1"},
    };
  }

  // A new entry batch: its group, its titles, then the depositor's confirmation.
  std::vector<Caso> Lotes() {
    // EXPECT and not ASSERT, because a fatal assertion cannot be used in a function that returns a
    // value. The batch is created here, outside any row, since the texts below need its number.
    EXPECT_EQ(Errores(Ejecute("custodia",
                              "execute custodia..sp_alta_INT_LOTE @nem_dep='DEPAL', @nem_suc='DEPAL', @cod_custodio=2, "
                              "@lote=null, @fecha='20261214', @estado_lot=null, @cod_mon_ori='02', @cod_mon_con='03', "
                              "@ultimo_asignado=null, @monto=null, @timestamp=0x0, @sistema='VORTA', "
                              "@cod_pro='CIMAVALO', @usuario='DEPOSITA', @nem_emp='DEPAL'")),
              "");
    // The batch was created with @lote=null, so its number is read back as the highest one. This
    // holds as long as nothing else adds a batch between the two statements.
    const std::string lote = Fila("custodia", "select max(lote) from custodia..INT_LOTE");
    // Sent with @consecutivo=null and used twice: the first row leaves group 1 and the preparation
    // of the third leaves group 2. The titles of the second row and the deletion in the third name
    // those numbers outright.
    const std::string grupo =
        "execute custodia..sp_alta_INT_LOTE_VALOR @nem_dep='DEPAL', @nem_suc='DEPAL', @lote=" + lote +
        ", @cod_cta='000', @cod_sub='187', @consecutivo=null, @nem_emi='TESUS', "
        "@nem_ins='bono$', @nem_tas=null, @fecha_pago='20261115', @fecha_vencim='20281115', "
        "@proximo_pago='20270515', @periodicidad=2, @tasa=6, @num_pagos=4, "
        "@denominacion=50000, @minimo=50000, @monto_original=null, @monto_convertido=null, "
        "@tipo_cambio=2, @tip_cal='02', @timestamp=0x0";
    const std::string titulos =
        "execute custodia..sp_INT_AgregueValoresTemporal\r\n@lote=" + lote + "\r\n,@consecutivo=1\r\n"
        ",@primer_valor=3\r\n,@prefijo_valor='LT'\r\n,@sufijo_valor=''\r\n,@cant_valores=3\r\n,@principal=1000.50"
        "\r\n,@primer_cupon=1\r\n,@prefijo_cupon=''\r\n,@sufijo_cupon=''\r\n,@monto_cupon_1=10\r\n,@monto_cupon_2=20"
        "\r\n,@monto_cupon_3=30\r\n,@modo_incremento='I'\r\n,@primer_amort=0\r\n,@prefijo_amort=''\r\n,@sufijo_amort=''"
        "\r\n,@monto_amort_1=0\r\n,@monto_amort_2=0\r\n,@relleno='0'\r\n,@llamada='e'";
    // Names no batch: @lote is 0 and the depositor is given instead. It has to stay last in the
    // group, since the rows before it still add to and delete from the batch.
    const std::string confirmacion = "execute custodia..sp_INT_ConfirmaLote\r\n@lote=0\r\n,@llamada='e'"
                                     "\r\n,@depositante='DEPAL'\r\n,@sucursal='DEPAL'\r\n,@usuario='DEPOSITA'";
    // The first row watches ultimo_asignado, so a failed group may not use up a number; otherwise
    // the groups would not be 1 and 2 as the later rows expect. The confirmation returns both the
    // server's error and a refusal row, and that row names batch 4 and error 2601 as fixed text,
    // so test data that move the batch numbers change it too.
    return {
        {"grupo de valores de un lote", {}, "custodia", grupo, "custodia", "INT_LOTE_VALOR", "insert",
         "select ultimo_asignado from custodia..INT_LOTE where lote=" + lote},
        {"títulos generados en el grupo", {}, "custodia", titulos, "custodia", "INT_TMP_CUPON", "insert",
         "select count(*) from custodia..INT_TMP_TITULO where lote=" + lote},
        {"baja de otro grupo con sus títulos",
         {grupo, "execute custodia..sp_INT_AgregueValoresTemporal\r\n@lote=" + lote + "\r\n,@consecutivo=2\r\n"
                 ",@primer_valor=3\r\n,@prefijo_valor='LU'\r\n,@sufijo_valor=''\r\n,@cant_valores=1\r\n"
                 ",@principal=1000.50\r\n,@primer_cupon=1\r\n,@prefijo_cupon=''\r\n,@sufijo_cupon=''"
                 "\r\n,@monto_cupon_1=10\r\n,@monto_cupon_2=0\r\n,@monto_cupon_3=0\r\n,@modo_incremento='I'"
                 "\r\n,@primer_amort=0\r\n,@prefijo_amort=''\r\n,@sufijo_amort=''\r\n,@monto_amort_1=0"
                 "\r\n,@monto_amort_2=0\r\n,@relleno='0'\r\n,@llamada='e'"},
         "custodia", "execute custodia..sp_baja_INT_LOTE_VALOR @lote=" + lote + ", @consecutivo=2, @timestamp=0x0",
         "custodia", "INT_TMP_CUPON", "delete", "select monto from custodia..INT_LOTE where lote=" + lote},
        {"confirmación de los lotes del depositante", {}, "custodia", confirmacion, "custodia", "INT_TITULO", "insert",
         "select count(*) from custodia..INT_CUSTODIA",
         "-1|0|0|0|0|No se pudo confirmar el lote 4 al incluir sus títulos en la custodia (error 2601 del servidor); "
         "ningún lote fue confirmado."},
    };
  }

  // A sale covered by a position and given back; a purchase's distribution updated and a part rejected.
  std::vector<Caso> Ventas() {
    const std::string cobertura =
        "execute custodia..sp_INT_AsignaOperacionAVenta @venta='000260001150',@operacion='202600000035',"
        "@depositante='ALDEB',@sucursal='ALDEB',@cuenta='000',@subcuenta='000',@monto=10000.06,@cod_custodio=1,"
        "@num_cuenta='71235',@instrumento='tbill',@emisor='TESUS',@serie='T270318',@usuario='CORREDOR',"
        "@proceso='CIPRASVE',@sistema='VORTA',@empresa='ALDEB'";
    // Undoes the assignment made by the text above for the same sale and operation, so it only has
    // something to remove after that row's good run. The custody and instrument fields can be null
    // here.
    const std::string sinCobertura =
        "execute custodia..sp_INT_EliminaOperacionDeVenta @venta='000260001150',@operacion='202600000035',"
        "@depositante='ALDEB',@sucursal='ALDEB',@cuenta='000',@subcuenta='000',@cod_custodio=null,@num_cuenta=null,"
        "@emisor=null,@instrumento=null,@serie=null,@usuario='CORREDOR',@proceso='CIPRASVE',@sistema='VORTA',"
        "@empresa='ALDEB'";
    const std::string asignadas = "select count(*) from custodia..INT_ASIGNACION_VENTA where venta='000260001150'";
    // Saves a distribution line for purchase 000260001200 while the list is built and keeps the
    // answer as text. It comes as a status and a key, so "0|25" would mean success and key 25.
    const std::string linea =
        Filas("execute custodia..sp_INT_Alta_INT_DENOMINACIONES\r\n@llave=NULL\r\n,@operacion='000260001200'\r\n"
              ",@cantidad=2\r\n,@facial=1000.00\r\n,@cuenta='000344'\r\n,@custodia='CUSLI'\r\n,@subcustodia='CUSLI'"
              "\r\n,@exento='N'\r\n,@existe='S'\r\n,@pue_com='ALDEB'\r\n,@suc_com='ALDEB'\r\n,@vendido=0.00"
              "\r\n,@anterior='000344'\r\n,@est_asi='A'");
    EXPECT_EQ(linea.substr(0, 2), "0|");
    // The key goes unquoted into both the preparation and the update below, so the two work on the
    // same distribution.
    const std::string llave = linea.substr(2);
    const std::string actualizacion =
        "execute custodia..sp_INT_ActualiceDenominaciones\r\n@llave=" + llave + "\r\n,@operacion='000260001200'"
        "\r\n,@pue_com='ALDEB'\r\n,@suc_com='ALDEB'\r\n,@aceptado='S'\r\n,@proceso='CIPRASCO'\r\n"
        ",@sistema='VORTA'\r\n,@empresa='ALDEB'\r\n,@sucursal='ALDEB'\r\n,@usuario='CORREDOR'\r\n,@recompra=0";
    // The sale's count of assignments goes up in the first row and back down in the second. The
    // distribution query is ordered by con_ope because the answers are compared as text and an
    // unordered one could differ with the same rows. The last two procedures answer with a -1 row
    // as well as the error, so they fill in respuesta.
    return {
        {"posición asignada a una venta", {}, "custodia", cobertura, "custodia", "INT_OPERACION_VENTA", "update",
         asignadas},
        {"posición quitada de la venta", {}, "custodia", sinCobertura, "custodia", "INT_OPERACION_VENTA", "update",
         asignadas},
        {"distribución de una compra actualizada",
         {"execute custodia..sp_EST_PreProcesaVentas\r\n@llave=" + llave +
          "\r\n,@operacion='000260001200'\r\n,@pue_com='ALDEB'\r\n,@suc_com='ALDEB'"},
         "custodia", actualizacion, "custodia", "INT_OPERACION_VENTA", "update",
         "select con_ope, titulos, cod_cta + cod_sub, dep_rec from custodia..INT_DISTRIBUCION_COMPRA "
         "where venta='000260001200' order by con_ope",
         "-1|No se pudo actualizar la distribución de la operación."},
        {"parte de una compra rechazada por el tercero", {}, "custodia",
         "execute custodia..sp_EST_TerceroRechaza\r\n@operacion='000260001006'\r\n,@depositante='DEPAL'\r\n"
         ",@sucursal='DEPAL'\r\n,@proceso='CIPRASCO'\r\n,@sistema='VORTA'\r\n,@empresa='DEPAL'\r\n,@usuario='DEPOSITA'",
         "custodia", "INT_DISTRIBUCION_COMPRA", "update",
         "select count(*) from marbohis..CEOPEDENHIS where num_ope='000260001006'",
         "-1|No se pudo rechazar la asignación."},
    };
  }

  // A securities account saved with its audit row, its e-mail, its exemptions, and the day's
  // adjustments applied to the depository and the central registry.
  std::vector<Caso> Cuentas() {
    const std::string llave = "@nem_dep='ALDEB',@nem_suc='ALDEB',@cod_cta='000',@cod_sub='045'";
    const std::string auditoria = ",@usuario='CORREDOR',@sistema='VORTA',@forma='CIMACUEN',@empresa='ALDEB'";
    // Inclusion and modification send the same account with another name. The name has to differ,
    // because des_cta is what the modification row watches and an equal one would show no change.
    const auto cuenta = [&](const char* proc, const char* nombre) {
      return std::string("exec marbo..") + proc + " " + llave + ",@tip_per='010',@num_ced='104440777',@des_cta='" +
             nombre + "',@des_suc='',@estado='A',@cta_exe=0,@cuenta='021010000000455',@residente=1,@extranjero=0,"
             "@email=''" + auditoria;
    };
    const std::string exentas = "select count(*) from marbo..CUENTAS_EMISORES_EXENTOS where nem_dep='ALDEB' and "
                                "cod_cta='000' and cod_sub='045'";
    // Loads an adjustment for account 000 112 that the process call then applies. Each row loads
    // its own and with a different description: after the first is applied, the same text again
    // would leave des_cta as it was and the final check would fail.
    const auto carga = [](const char* nombre) {
      return std::string("exec marbo..sp_CUST_carga_ajuste_ctas @nem_dep='ALDEB',@nem_suc='ALDEB',@cod_cta='000',"
                         "@cod_sub='112',@tip_per='010',@num_ced='100007649',@descripcion='") + nombre +
             "',@cuenta='021010000001122',@residente=1,@extranjero=0,@sistema='VORTA',@cod_pro='CIMODCTA',"
             "@nem_emp='KTL',@usuario='DIRECTOR'";
    };
    // Names no account, only the depositor and branch, so it depends on what carga has just
    // loaded. Its writes span three databases: the account in marbo, the registry in custodia and
    // the audit in bursatil. The last two rows fail one of the outer two each and watch the
    // account in marbo.
    const std::string proceso = "exec marbo..sp_CUST_procesa_ajuste_ctas @nem_dep='ALDEB',@nem_suc='ALDEB',"
                                "@sistema='VORTA',@cod_pro='CIMODCTA',@nem_emp='KTL',@usuario='DIRECTOR'";
    const std::string descripcion = "select des_cta from marbo..CECUENTA where cuenta='021010000001122'";
    // The first five rows follow account 000 045 through its life: created, renamed, given an
    // e-mail, exempted and no longer exempt. Each needs the state left by the one before. The
    // exemption rows fail at CECUENTA, so what must be undone there is the row in
    // CUENTAS_EMISORES_EXENTOS.
    return {
        {"inclusión de una cuenta valores", {}, "marbo", cuenta("sp_Incluye_Datos_CECUENTA", "CASTRO MENDEZ SOFIA"),
         "bursatil", "GEBITACO", "insert", "select count(*) from marbo..CECUENTA where cuenta='021010000000455'"},
        {"modificación de la cuenta", {}, "marbo", cuenta("sp_Modifica_Datos_CECUENTA", "CASTRO MENDEZ SOFIA MARIA"),
         "bursatil", "GEBITACO", "insert", "select des_cta from marbo..CECUENTA where cuenta='021010000000455'"},
        {"correo de la cuenta", {}, "marbo",
         "exec marbo..sp_AjustaCorreoCuenta @nem_dep='ALDEB',@nem_suc='ALDEB',@cuenta='021010000000455',"
         "@email='sofia@correo.example'" + auditoria,
         "bursatil", "GEBITACO", "insert", "select email from marbo..CECUENTA where cuenta='021010000000455'"},
        {"exención de la cuenta", {}, "marbo",
         "exec marbo..sp_CUST_incluye_exentos @forma='CIMACUEN',@usuario='CORREDOR',@sistema='VORTA',"
         "@empresa='ALDEB'," + llave + ",@cta_exe=1,@num_ofi='DGT-2026-0045',@fec_ven='20271231',"
         "@motivo='Oficio',@borrado=0,@cuantos='001'" + Hileras("MHAC 010"),
         "marbo", "CECUENTA", "update", exentas},
        {"exención quitada", {}, "marbo",
         "exec marbo..sp_CUST_elimina_exentos @forma='CIMACUEN',@usuario='CORREDOR',@sistema='VORTA',"
         "@empresa='ALDEB'," + llave + ",@motivo='Oficio vencido'",
         "marbo", "CECUENTA", "update", exentas},
        {"ajuste sin el registro central", {carga("ROJAS UGALDE JOSE ANTONIO")}, "marbo", proceso, "custodia",
         "REGISTRO_CUENTAS", "insert", descripcion},
        {"ajuste sin su bitácora", {carga("ROJAS UGALDE JOSE A")}, "marbo", proceso, "bursatil", "GEBITACO",
         "insert", descripcion},
    };
  }
};

// Each group's rows in order: rows on the same operation or batch follow one another.
TEST_F(SegundaEscrituraFallida, NadaDeLaPrimeraEscrituraQueda) {
  // Stops the test before any list is built if the folder reports failures, since the builders
  // already query and write to the databases.
  ASSERT_EQ(carpeta_->Fallas(), "");
  // The braces build every group, left to right, before the loop body first runs, so a builder
  // cannot read what a row of an earlier group wrote; such a value would have to be fetched inside
  // the row. All groups share one test because their rows lean on the data left by those before
  // them.
  for (const auto& grupo : {Tenencias(), Entregas(), EntreDepositantes(), Anotaciones(), TitulosDigitados(),
                            TraspasosDirectos(), Instrucciones(), Lotes(), Ventas(), Cuentas()})
    for (const Caso& k : grupo) Compruebe(k);
}

}  // namespace prueba_segunda_escritura_fallida_cpp
