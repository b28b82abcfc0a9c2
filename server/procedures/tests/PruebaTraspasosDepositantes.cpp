// Direct transfers between depositants on the demo data, called as the two screens call them:
// a presentation, its acceptance into a new operation of the receiver, a return and delete,
// and the same by ISIN over two operations.
#include <gtest/gtest.h>

#include "CarpetaPrueba.h"

namespace prueba_traspasos_depositantes_cpp {

// Twelve zeros fill a coupon or amortisation position that names nothing; the title's own row
// comes back with this same value as its num_cup.
const std::string kNada = "000000000000";

// Builds the seventeen @hilera parameters, packing porTexto entries into each and sending null for
// the ones left over. With six per text, eight entries give six in @hilera1, two in @hilera2 and
// null from @hilera3 to @hilera17. The capacity is 17 * porTexto, so 102 entries at six per text
// and 68 at four; an entry beyond that would not be sent, although the callers' @cuantos would
// still count it.
std::string Hileras(const std::vector<std::string>& entradas, std::size_t porTexto) {
  std::string s;
  for (int k = 1; k <= 17; ++k) {
    std::string texto;
    // k starts at 1 to match the parameter names, hence the k - 1 for the first entry of a group;
    // the test against entries.size() ends a group that is only partly filled.
    for (std::size_t i = (k - 1) * porTexto; i < entradas.size() && i < k * porTexto; ++i) texto += entradas[i];
    s += ", @hilera" + std::to_string(k) + " = " + (texto.empty() ? "null" : "'" + texto + "'");
  }
  return s;
}

// A title's 39-character entry: title, coupon, amortisation, conse.
std::string Titulo(const std::string& tit, const std::string& cup = kNada) { return tit + cup + kNada + "001"; }

// Fixture whose static builders return SQL text and whose Marbo runs it, so a test reads as a
// sequence of calls with their answers. ALDEB is the sender and BOREA the receiver in the builders
// that fix the parties. Several tests move the same operation (202601207801 is presented in two of
// them, 202601207804 is deleted in one and accepted in another), so each test counts on the demo
// data as loaded, not as another test left it.
class TraspasosDepositantes : public pruebas::PruebaConCarpeta {
 protected:
  // Runs a statement and gives its rows as text, with columnas choosing columns counted from 1 and
  // an empty list keeping them all. An error is recorded as a failure with the SQL beside it, but
  // the test goes on, so a step that later ones depend on has to be wrapped in ASSERT_EQ. The
  // answer "-" that marking gives differs from "", which is a query that found no rows.
  std::string Marbo(const std::string& sql, const std::vector<int>& columnas = {}) {
    auto r = Ejecute("marbo", sql);
    EXPECT_EQ(Errores(r), "") << sql;
    return TextoFilas(r.Resultado(), 1000, columnas);
  }
  // Serves the return and the delete, which share their parameters; proc completes the procedure's
  // name. The text in extra is spliced in as it stands before @cod_est, so it must bring its own
  // leading comma.
  static std::string Instruccion(const std::string& proc, const std::string& usuario, const std::string& num,
                                 const std::string& estado, const std::string& extra = "") {
    return " exec marbo..sp_CUST_trd_" + proc + "  @usuario = '" + usuario +
           "', @sistema = 'VORTA', @forma = 'CETRADEP', @empresa = 'ALDEB', @nem_dep = 'ALDEB', @nem_suc = 'ALDEB', "
           "@num_ope = '" + num + "', @fec_ope = '20260115', @dep_com = 'BOREA', @suc_com = 'BOREA'" + extra +
           ", @cod_est = '" + estado + "'";
  }
  // The same procedure presents and accepts: state 300 is the sender's step and 305 the
  // receiver's. ALDEB stays in @nem_dep and BOREA in @dep_com for both, and what changes is the
  // user and the state. The arguments macro and monto go in unquoted, as numbers.
  static std::string Traspaso(const std::string& usuario, const std::string& num, const std::string& estado,
                              const std::string& macro = "0", const std::string& monto = "0.0") {
    return " exec marbo..sp_CUST_trd_traspaso  @usuario = '" + usuario +
           "', @sistema = 'VORTA', @forma = 'CETRADEP', @empresa = 'ALDEB', @nem_dep = 'ALDEB', @nem_suc = 'ALDEB', "
           "@num_ope = '" + num + "', @fec_ope = '20260115', @dep_com = 'BOREA', @suc_com = 'BOREA', @macro_marbo = " +
           macro + ", @monto_macro_sale = " + monto + ", @cupon = 0, @nem_ins = 'TP', @cod_est = '" + estado +
           "', @ope_bol = null, @fec_bol = null, @observa = 'CESION', @IdMotivo = 02";
  }
  // Marks the rows to be transferred before the presentation. @cuantos counts entries, not filled
  // texts, padded to three digits: two entries give '002'. The padding length is 3 minus the
  // number of digits, so the count must not pass 999, and Hileras already holds no more than 102.
  static std::string Marca(const std::string& num, const std::vector<std::string>& entradas) {
    return " exec marbo..sp_CUST_marca  @usuario = 'CORREDOR', @num_ope = '" + num + "', @fec_ope = '20260115'" +
           Hileras(entradas, 6) + ", @primero = null, @ultimo = null, @cuantos = '" +
           std::string(3 - std::to_string(entradas.size()).size(), '0') + std::to_string(entradas.size()) + "'";
  }
  // Lists what one side can act on for an ISIN in a given state. The party asking goes in as
  // @nem_dep, @nem_suc and @empresa, whichever side it is on, and the counterparty is left null.
  static std::string ObtengaIsin(const char* dep, const char* estado, const char* isin) {
    return std::string(" exec marbo..sp_CUST_tri_obtiene_operacion  @forma = 'CETRAISI', @usuario = 'CORREDOR', "
                       "@nem_dep = '") + dep + "', @nem_suc = '" + dep +
           "', @dep_com = null, @suc_com = null, @num_isi = '" + isin + "', @empresa = '" + dep + "', @cod_est = '" +
           estado + "'";
  }
  // Presents or carries out several operations in one call. Entries go four to a text instead of
  // six because each is longer, 56 characters against the 39 of a marked title. The prefix '00'
  // makes a three-digit count for up to nine entries, and an empty list sends '000' with every
  // text null. When BOREA carries out, it appears both as @nem_dep and as @dep_com.
  static std::string LlamadaIsin(const char* proc, const char* dep, const char* estado,
                                 const std::vector<std::string>& e) {
    return std::string(" exec marbo..sp_CUST_") + proc + "  @usuario = 'CORREDOR', @sistema = 'VORTA', @forma = "
           "'CETRAISI', @empresa = '" + dep + "', @nem_dep = '" + dep + "', @nem_suc = '" + dep +
           "', @dep_com = 'BOREA', @suc_com = 'BOREA', @cod_est = '" + estado + "'" + Hileras(e, 4) +
           ", @cuantos = '00" + std::to_string(e.size()) + "', @observa = 'POR ISIN', @IdMotivo = 01";
  }
  // The arguments dep and com are spliced in without quotes so that a caller can send null; a name
  // must therefore arrive already quoted, as "'ALDEB'".
  static std::string Verifica(const std::string& num, const std::string& dep, const std::string& com,
                              const std::string& estado) {
    return " exec marbo..sp_CUST_trd_verifica_oper  @usuario = 'CORREDOR', @num_ope = '" + num +
           "', @fec_ope = '20260115', @central = null , @nem_dep = " + dep + ", @nem_suc = " + dep + ", @dep_com = " +
           com + ", @suc_com = " + com + ", @cod_est = '" + estado + "'";
  }
};

TEST_F(TraspasosDepositantes, EstadosConElBorrado) {
  // A demo folder that did not load cleanly stops the test here, before its answers could be
  // mistaken for the procedure's.
  ASSERT_EQ(carpeta_->Fallas(), "");
  // The call names 300 and 310, yet the delete state 315 comes back too.
  EXPECT_EQ(Marbo("exec marbo..sp_CUST_estados_instrucciones '300','310'"),
            "300|PRESENTADO POR EL VENDEDOR;305|ACEPTACION DEL COMPRADOR;310|TRASPASO REALIZADO;"
            "315|BORRADO DE LO PRESENTADO");
}

// The dates of a number as each side and state finds them.
TEST_F(TraspasosDepositantes, OperacionSegunElEstado) {
  // 202601207801 is not presented yet: its holder finds it at 300 with the counterparty blank,
  // BOREA does not, and KTL does by sending itself as the second argument. 202601207804 is already
  // presented to BOREA, so at 305 it shows to the receiver alone, at 315 to the sender who may
  // delete it, and at 310 not at all because it has not been accepted. The blank last column is
  // where the new operation appears after acceptance.
  const struct {
    const char* llamada;
    const char* filas;
  } casos[] = {
      {"'202601207801',null,'ALDEB','ALDEB','300'", "15/01/2026|ALDEB|ALDEB|||0.00|"},
      {"'202601207801',null,'BOREA','BOREA','300'", ""},
      {"'202601207801','KTL','KTL','KTL','300'", "15/01/2026|ALDEB|ALDEB|||0.00|"},
      {"'202601207804',null,'BOREA','BOREA','305'", "15/01/2026|ALDEB|ALDEB|BOREA|BOREA|0.00|"},
      {"'202601207804',null,'ALDEB','ALDEB','305'", ""},
      {"'202601207804',null,'ALDEB','ALDEB','315'", "15/01/2026|ALDEB|ALDEB|BOREA|BOREA|0.00|"},
      {"'202601207804',null,'BOREA','BOREA','310'", ""},
  };
  for (const auto& k : casos)
    EXPECT_EQ(Marbo(std::string(" exec marbo..sp_CUST_trd_operacion ") + k.llamada), k.filas) << k.llamada;
}

TEST_F(TraspasosDepositantes, VerificacionPorEstado) {
  // The refusals tell the situations apart: 107 is an operation already presented, 104 one the
  // asking party does not hold, 100 an unknown number, 108 an operation with no instruction to
  // accept, and 105 an instruction addressed to another receiver. In the accepted rows column 12
  // is 1 for the macro-title 202601207802, and column 20 carries the motive once there is an
  // instruction.
  const struct {
    const char* num;
    const char* dep;
    const char* com;
    const char* estado;
    const char* respuesta;  // columns 1, 2 and 12, 17, 19, 20
  } casos[] = {
      {"202601207801", "'ALDEB'", "null", "300", "0|MHAC |0|T|S|"},
      {"202601207802", "'ALDEB'", "null", "300", "0|MHAC |1|N|S|"},
      {"202601207804", "'ALDEB'", "null", "300", "1|107"},
      {"202601207801", "'BOREA'", "null", "300", "1|104"},
      {"999999999999", "'ALDEB'", "null", "300", "1|100"},
      {"202601207801", "'ALDEB'", "'BOREA'", "305", "1|108"},
      {"202601207804", "'ALDEB'", "'BOREA'", "305", "0|MHAC |0|N|S|02"},
      {"202601207804", "'ALDEB'", "'DEPAL'", "305", "1|105"},
  };
  for (const auto& k : casos) {
    const std::string fila = Fila("marbo", Verifica(k.num, k.dep, k.com, k.estado));
    std::vector<std::string> c;
    // The condition is a <= size, not <, so that a row ending in "|" still yields its empty last
    // column; without it "0|MHAC |0|T|S|" could not be told from a shorter row. After the last
    // piece b equals the size, a becomes size + 1 and the loop ends.
    for (std::size_t a = 0, b; a <= fila.size(); a = b + 1) {
      b = fila.find('|', a);
      if (b == std::string::npos) b = fila.size();
      c.push_back(fila.substr(a, b - a));
    }
    // A refusal has two columns and is compared whole. A full row is cut to six, where c counts
    // from 0, so column 12 is c[11] and column 20 is c[19].
    const std::string corto = c.size() < 20 ? fila
                                            : c[0] + "|" + c[1] + "|" + c[11] + "|" + c[16] + "|" + c[18] + "|" + c[19];
    EXPECT_EQ(corto, k.respuesta) << k.num << " " << k.estado;
  }
}

// Presented with two marked rows, accepted with one title in a chosen account and the rest in
// the main one: BOREA holds a new operation, ALDEB keeps the unmarked title, the history has a
// pair per holding and the instruction shows the new number.
TEST_F(TraspasosDepositantes, PresentacionYAceptacion) {
  EXPECT_EQ(Marbo(Marca("202601207801", {Titulo("000000780101"), Titulo("000000780101", "000000780111")})), "-");
  // Accepting before anything is presented finds no instruction, so marking rows does not create
  // one.
  EXPECT_EQ(Marbo(Traspaso("CORREDOR", "202601207801", "305")), "1|108");
  EXPECT_EQ(Marbo(Traspaso("CORREDOR", "202601207801", "300")), "0");
  EXPECT_EQ(Marbo(Traspaso("CORREDOR", "202601207801", "300")), "1|107");
  // The motive is sent as 02 without quotes, so it arrives as a number and reads back as 2.
  EXPECT_EQ(Marbo("select cod_est, observa, id_mot from CETRADIR where num_ope = '202601207801'"), "300|CESION|2");
  // The receiver's page is kept as text because it is read twice, before and after the account is
  // chosen, and the two readings must differ in that alone.
  const std::string pagina =
      " exec marbo..sp_CUST_trd_obtiene_operacion  @forma = 'CETRADEP', @usuario = 'CORRBORE', @num_ope = "
      "'202601207801', @fec_ope = '20260115', @nem_dep = 'ALDEB', @nem_suc = 'ALDEB', @dep_com = 'BOREA', @suc_com = "
      "'BOREA', @condicion = null, @direccion = null" + Hileras({}, 6) +
      ", @primero = null, @ultimo = null, @cuantos = null, @maxregistros = 101, @empresa = 'KTL', @cod_est = '305'";
  EXPECT_EQ(Marbo(pagina, {1, 2, 3, 6, 9, 10}),
            "X|000000780101|000000000000|500000.00|000|000;X|000000780101|000000780111|23000.00|000|000");
  // Does what the receiver's screen does when an account is picked. The condition names the title
  // and conse but not num_cup, so it reaches both marked rows, the title and its coupon
  // 000000780111, and both show 781 afterwards.
  Marbo(" update marbo..CEDETTRA set cod_cta = '000' , cod_sub = '781' where num_ope = '202601207801' and "
        "convert(char(8),fec_ope,112) = '20260115' and num_tit = '000000780101' and conse = '001'");
  EXPECT_EQ(Marbo(pagina, {10}), "781;781");
  EXPECT_EQ(Marbo(Traspaso("CORRBORE", "202601207801", "305")), "0");
  const std::string nueva = Fila("marbo", "select nue_ope from CETRADIR where num_ope = '202601207801' and cod_est = '310'");
  // The number is spliced into the queries below, so the test stops here if no carried-out
  // instruction gave one.
  ASSERT_NE(nueva, "-");
  EXPECT_EQ(Marbo("select nem_dep, nem_suc, pue_com from CEMAENCA where num_ope = '" + nueva + "'"), "BOREA|BOREA|ALDEB");
  // Both rows reach the new operation under account 000781 with their face values unchanged, which
  // shows that acceptance takes the account from the instruction's detail.
  EXPECT_EQ(Marbo("select num_tit, num_cup, cod_cta + cod_sub, val_fa from CEMADETA where num_ope = '" + nueva +
                  "' order by num_cup"),
            "000000780101|000000000000|000781|500000.00;000000780101|000000780111|000781|23000.00");
  EXPECT_EQ(Marbo("select num_tit from CEMADETA where num_ope = '202601207801'"), "000000780102");
  // One movement leaves two history rows: A on the operation the title left, held by ALDEB, and P
  // on the new one, held by BOREA.
  EXPECT_EQ(Marbo("select ind_esp, num_ope, nem_dep from CEHISENC where tip_mov = 'TRD' and num_tit = '000000780101' "
                  "and num_cup = '000000000000'"),
            "A|202601207801|ALDEB;P|" + nueva + "|BOREA");
  EXPECT_EQ(Marbo(" exec marbo..sp_CUST_trd_operacion '202601207801',null,'BOREA','BOREA','310'", {7}), nueva);
  // Asked by its new holder, the received operation verifies like any other. The first eight
  // characters are the whole of "0|MHAC |", which leaves the remaining columns out of the
  // comparison.
  EXPECT_EQ(Fila("marbo", Verifica(nueva, "'BOREA'", "'BOREA'", "310")).substr(0, 8), "0|MHAC |");
}

// A macro-title moves the amount presented: more than its face value is refused.
TEST_F(TraspasosDepositantes, MacrotituloPorMonto) {
  // Answers the face value for an operation that holds a macro-title and no row at all for an
  // ordinary one, as 202601207801 shows next.
  EXPECT_EQ(Marbo(" exec marbo..sp_CUST_valfa_macro @num_ope = '202601207802', @fec_ope = '20260115', "
                  "@nem_dep = 'ALDEB', @nem_suc = 'ALDEB'"),
            "2000000.00");
  EXPECT_EQ(Marbo(" exec marbo..sp_CUST_valfa_macro @num_ope = '202601207801', @fec_ope = '20260115', "
                  "@nem_dep = 'ALDEB', @nem_suc = 'ALDEB'"),
            "");
  // The answer is not compared, but Marbo still reports an error. Rows are marked before the
  // presentation here too.
  Marbo("exec marbo..sp_CUST_marca_todo  @num_ope = '202601207802', @fec_ope = '20260115', @nem_dep = 'ALDEB', "
        "@nem_suc = 'ALDEB', @usuario = 'CORREDOR'");
  // 2,500,000.00 exceeds the 2,000,000.00 held and is refused with 305; as the next call presents
  // the same operation successfully, the refusal left no instruction behind.
  EXPECT_EQ(Marbo(Traspaso("CORREDOR", "202601207802", "300", "1", "2500000.00")), "1|305");
  EXPECT_EQ(Marbo(Traspaso("CORREDOR", "202601207802", "300", "1", "500000.00")), "0");
  // The acceptance sends macro 0 and amount 0.0, and still moves 500,000.00: the amount comes from
  // what was presented, not from the receiver's call.
  EXPECT_EQ(Marbo(Traspaso("CORRBORE", "202601207802", "305")), "0");
  // 2,000,000.00 less 500,000.00 leaves 1,500,000.00 with ALDEB. The receiver's row is reached
  // through nue_ope and sits in account 000000, since no account was chosen.
  EXPECT_EQ(Marbo("select val_fa from CEMADETA where num_ope = '202601207802'"), "1500000.00");
  EXPECT_EQ(Marbo("select e.nem_dep, d.val_fa, d.cod_cta + d.cod_sub from CEMADETA d join CEMAENCA e on e.num_ope = "
                  "d.num_ope and e.fec_ope = d.fec_ope join CETRADIR t on t.nue_ope = d.num_ope where t.num_ope = "
                  "'202601207802'"),
            "BOREA|500000.00|000000");
}

// A return is refused outside the receiver's state; returned and deleted, nothing is left.
TEST_F(TraspasosDepositantes, DevolucionYBorrado) {
  EXPECT_EQ(Marbo(Instruccion("devolver", "CORRBORE", "202601207804", "300", ", @observa = 'NO CORRESPONDE'")), "1|303");
  EXPECT_EQ(Marbo(Instruccion("devolver", "CORRBORE", "202601207804", "305", ", @observa = 'NO CORRESPONDE'")), "0");
  // The receiver's reason is kept in the instruction, which still exists after the return.
  EXPECT_EQ(Marbo("select obs_dev from CETRADIR where num_ope = '202601207804'"), "NO CORRESPONDE");
  EXPECT_EQ(Marbo(Instruccion("borrar", "CORRBORE", "202601207804", "300")), "0");
  // The second delete finds no instruction and answers 108, so deleting twice changes nothing
  // more.
  EXPECT_EQ(Marbo(Instruccion("borrar", "CORRBORE", "202601207804", "300")), "1|108");
  EXPECT_EQ(Marbo("select count(*) from CETRADIR where num_ope = '202601207804'"), "0");
  EXPECT_EQ(Marbo("select count(*) from CETRADET where num_ope = '202601207804'"), "0");
  EXPECT_EQ(Marbo("select count(*) from CEDETTRA where num_ope = '202601207804'"), "0");
  // The three tables of the instruction are empty, but the holding itself remains: presenting,
  // returning and deleting move no title.
  EXPECT_EQ(Marbo("select count(*) from CEMADETA where num_ope = '202601207804'"), "1");
}

// By ISIN: two operations presented with an amount each, accepted at once; of 7805 only what
// its account does not have in repo in account (40,000.00 of 100,000.00).
TEST_F(TraspasosDepositantes, PorIsin) {
  const auto obtenga = [](const char* dep, const char* estado) { return ObtengaIsin(dep, estado, "KTMHAC078107"); };
  EXPECT_EQ(Marbo(obtenga("ALDEB", "300"), {1, 2, 3, 4, 7, 8, 10, 13}),
            "|202601207805|15/01/2026|000000780501|001|100000.00|000505|MARBO;"
            "|202601207806|15/01/2026|000000780601|001|250000.00|000631|MARBO");
  const auto llamada = LlamadaIsin;
  // Each entry runs together the operation, its date, the title and conse, and ends in the amount,
  // all at fixed widths, so the zeros in front of the amount have to stay.
  const std::vector<std::string> entradas = {
      "20260120780520260115000000780501001000000000000060000.00",
      "20260120780620260115000000780601001000000000000200000.00"};
  // One cent above the 100,000.00 held is refused with 305, the code a macro-title's excess gets;
  // an empty list has its own answer, 115.
  EXPECT_EQ(Marbo(llamada("tri_traspaso", "ALDEB", "300",
                          {"20260120780520260115000000780501001000000000000100000.01"})),
            "1|305");
  EXPECT_EQ(Marbo(llamada("tri_traspaso", "ALDEB", "300", {})), "1|115");
  EXPECT_EQ(Marbo(llamada("tri_traspaso", "ALDEB", "300", entradas)), "0");
  // Once presented, both operations leave the sender's list, even though each keeps a part that
  // was not presented. They show on the receiver's side with the amounts presented, not the face
  // values held.
  EXPECT_EQ(Marbo(obtenga("ALDEB", "300")), "");
  EXPECT_EQ(Marbo(obtenga("BOREA", "305"), {1, 2, 8, 15, 18}),
            "X|202601207805|60000.00|BOREA|01;X|202601207806|200000.00|BOREA|01");
  EXPECT_EQ(Marbo(llamada("tri_efectuar_traspaso", "BOREA", "305", entradas)), "0");
  // 250,000.00 less 200,000.00 leaves 50,000.00 here, and 100,000.00 less 60,000.00 leaves
  // 40,000.00 in the other operation.
  EXPECT_EQ(Marbo("select val_fa from CEMADETA where num_ope = '202601207806'"), "50000.00");
  EXPECT_EQ(Marbo("select val_fa from CEMADETA where num_ope = '202601207805'"), "40000.00");
  EXPECT_EQ(Marbo("select count(*) from CETRADIR where num_isi = 'KTMHAC078107' and cod_est = '310'"), "2");
}

// What a partial carrying out by ISIN left of an operation is presented again, refused twice at
// once (the operation is presented), and carried out; each carrying out keeps its own instruction
// with the new operation it gave, as the receiver's list of what was carried out shows.
TEST_F(TraspasosDepositantes, LoQueDejaUnTraspasoParcialSePresentaDeNuevo) {
  const char* const isin = "KTMHAC010373";
  // Fixes the operation, its date, conse and the zeros of an entry, so the amount must be given in
  // nine characters, as "060000.00", to keep the entry's length.
  const auto titulo = [](const char* tit, const char* monto) {
    return std::string("20261210037320261210") + tit + "001000000000000" + monto;
  };
  const std::vector<std::string> parte = {titulo("000001037301", "060000.00")},
                                 resto = {titulo("000001037301", "040000.00")};
  // Both steps are asserted because the rest of the test starts from the 40,000.00 they leave.
  ASSERT_EQ(Marbo(LlamadaIsin("tri_traspaso", "ALDEB", "300", parte)), "0");
  ASSERT_EQ(Marbo(LlamadaIsin("tri_efectuar_traspaso", "BOREA", "305", parte)), "0");
  const std::string tenencia = "select val_fa from CEMADETA where num_ope = '202612100373' and num_tit = '000001037301'";
  EXPECT_EQ(Marbo(tenencia), "40000.00");
  // The first 34 characters are exactly one row (12 + 1 + 12 + 1 + 8), so other holdings of the
  // same ISIN may follow it without mattering.
  EXPECT_EQ(Marbo(ObtengaIsin("ALDEB", "300", isin), {2, 4, 8}).substr(0, 34), "202612100373|000001037301|40000.00");
  EXPECT_EQ(Marbo(LlamadaIsin("tri_traspaso", "ALDEB", "300", resto)), "0");
  EXPECT_EQ(Marbo(LlamadaIsin("tri_traspaso", "ALDEB", "300", resto)), "1|107");
  EXPECT_EQ(Marbo(ObtengaIsin("BOREA", "305", isin), {2, 4, 8}), "202612100373|000001037301|40000.00");
  EXPECT_EQ(Marbo(LlamadaIsin("tri_efectuar_traspaso", "BOREA", "305", resto)), "0");
  // With nothing left the holding's row is gone, rather than kept at 0.00.
  EXPECT_EQ(Marbo(tenencia), "");
  // The receiver's 100,000.00 is spread over two operations, 60,000.00 and 40,000.00, which is why
  // it is summed by holder and title instead of read from one number.
  EXPECT_EQ(Marbo("select sum(d.val_fa) from CEMADETA d join CEMAENCA e on e.num_ope = d.num_ope and e.fec_ope = "
                  "d.fec_ope where e.nem_dep = 'BOREA' and d.num_tit = '000001037301'"),
            "100000.00");
  EXPECT_EQ(Marbo("select count(distinct nue_ope) from CETRADIR where num_ope = '202612100373' and cod_est = '310'"),
            "2");
  EXPECT_EQ(Marbo(ObtengaIsin("BOREA", "310", isin), {2, 4, 8}),
            "202612100373|000001037301|60000.00;202612100373|000001037301|40000.00");
}

}  // namespace prueba_traspasos_depositantes_cpp

namespace prueba_traspasos_depositantes_cpp {

// A carried-out transfer's new operation leaves custody whole; the next carry-out (the presented
// 202601207804) is given a number of its own, and another transfer naming it too is refused.
class NumerosDeOperacion : public TraspasosDepositantes {};

TEST_F(NumerosDeOperacion, UnNumeroQueSalioDeCustodiaNoSeDaOtraVez) {
  EXPECT_EQ(Marbo(Marca("202601207801", {Titulo("000000780101")})), "-");
  ASSERT_EQ(Marbo(Traspaso("CORREDOR", "202601207801", "300")), "0");
  ASSERT_EQ(Marbo(Traspaso("CORRBORE", "202601207801", "305")), "0");
  const std::string primera = Fila("marbo", "select nue_ope from CETRADIR where num_ope = '202601207801'");
  // The detail goes before its header. After this neither holding table has the number, while the
  // instruction's nue_ope still names it, so a next number worked out from current holdings alone
  // could repeat it.
  ASSERT_EQ(Errores(EjecuteMovimiento("delete CEMADETA where num_ope = '" + primera + "' delete CEMAENCA where "
                                      "num_ope = '" + primera + "'",
                                      {primera})),
            "");
  ASSERT_EQ(Marbo(Traspaso("CORRBORE", "202601207804", "305")), "0");
  const std::string segunda = Fila("marbo", "select nue_ope from CETRADIR where num_ope = '202601207804'");
  // This compares text, which agrees with numeric order as long as both numbers have the same
  // length.
  EXPECT_GT(segunda, primera);
  EXPECT_EQ(Marbo("select count(*) from CEMAENCA where num_ope = '" + segunda + "' and nem_dep = 'BOREA'"), "1");
  // Writes a carried-out instruction by hand, bypassing the procedures, so the refusal has to come
  // from the table's own rules.
  const std::string otra = "insert CETRADIR (num_ope, fec_ope, nem_dep, nem_suc, dep_com, suc_com, cod_est, nue_ope) "
                           "values ('202601207802', '20260115', 'ALDEB', 'ALDEB', 'BOREA', 'BOREA', '310', '";
  // (a narrower rule names it first: the operation was not received from 202601207802)
  EXPECT_EQ(Errores(Ejecute("marbo", otra + segunda + "')")),
            "El traspaso 202601207802 queda realizado solo con la operación que recibió quien lo recibe: no se grabó "
            "nada.\n");
  EXPECT_EQ(Fila("marbo", "select count(*) from CETRADIR where num_ope = '202601207802'"), "0");
}

}  // namespace prueba_traspasos_depositantes_cpp
