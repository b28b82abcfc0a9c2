// The direct transfers' procedures on the demo data, called as the screens call them.
#include <gtest/gtest.h>

#include "CarpetaPrueba.h"

namespace prueba_traspasos_directos_cpp {

// Fixture with two ways to read an answer: Llame for procedures that reply with a code or a
// message, and Filas for what they left in the tables. Both run in custodia. The tests share the
// demo transfers by number and change some of them, so each counts on finding them as loaded.
class TraspasosDirectos : public pruebas::PruebaConCarpeta {
 protected:
  // Every row of the first result set: values joined by "|", rows by ";", blanks trimmed.
  std::string Filas(const std::string& sql) {
    // Errors are not examined here, unlike in Llame: a statement that gives no result set answers
    // "-", and one that finds nothing answers "". A call whose message matters belongs in Llame.
    auto r = Ejecute("custodia", sql);
    auto* res = r.Resultado();
    if (!res) return "-";
    std::string s;
    for (std::size_t f = 0; f < res->Filas(); ++f) {
      if (f) s += ";";
      for (int c = 0; c < res->Columnas(); ++c) {
        if (c) s += "|";
        // A null is written as NULL so that it differs from an empty text. Trailing blanks are cut
        // because fixed-width columns come padded, which also turns a value made only of blanks
        // into "".
        std::string v(res->EsNulo(f, c) ? "NULL" : std::string(res->Valor(f, c)));
        while (!v.empty() && v.back() == ' ') v.pop_back();
        s += v;
      }
    }
    return s;
  }
  // The answer of a call: its rows, or its severe message.
  std::string Llame(const std::string& sql) {
    auto r = Ejecute("custodia", sql);
    const std::string errores = Errores(r);
    // The "!" keeps a message from being mistaken for a returned value. Cutting after the last
    // character that is not a line break lets the expected texts be written without one.
    if (!errores.empty()) return "!" + errores.substr(0, errores.find_last_not_of('\n') + 1);
    auto* res = r.Resultado();
    // Only the first column of the first row is the answer, "0" for success; "sin fila" covers
    // both no result set and an empty one.
    return res && res->Filas() ? std::string(res->Valor(0, 0)) : "sin fila";
  }
  // Builds the change of state, where the letter is the state asked for; whether the move is
  // allowed depends on the state the transfer is in.
  static std::string Cambio(int traspaso, const char* estado) {
    return "execute custodia..sp_cambio_INT_TRASPASO_DIRECTO @traspaso=" + std::to_string(traspaso) +
           ",@estado='" + estado + "',@usuario='CORREDOR'";
  }
};

TEST_F(TraspasosDirectos, MotivosConCodigoDeDosDigitos) {
  ASSERT_EQ(carpeta_->Fallas(), "");
  EXPECT_EQ(Filas("exec custodia..sp_ExtraeMotivosTraspasos "),
            "01|CAMBIO DE CUSTODIO;02|CAMBIO DE PUESTO DE BOLSA;03|SUCESION;04|DONACION");
}

// The server numbers, dates and opens the transfer; unknown parties or motive write nothing.
TEST_F(TraspasosDirectos, AltaNumeraFechaYEstadoORechazaSinEscribir) {
  // The call is split around the receiver and the motive, the two things the cases vary. It sends
  // number 0 and null dates and state, and the row read back below shows what the server put in
  // their place.
  const std::string llamada =
      "execute custodia..sp_alta_INT_TRASPASO_DIRECTO @traspaso=0,@fecha_inclusion=null,@fecha_anulacion=null,"
      "@fecha_recibo=null,@dep_ent='ALDEB',@suc_ent='NORTE',@dep_rec=";
  const std::string resto =
      ",@estado=null,@origen='AES',@usuario_incluye='CORRNORT',@usuario_anula=null,@usuario_recibe=null,"
      "@comentario=null,@bolsa=0,@timestamp=null,@IdMotivo=";
  // NORTE is a branch of ALDEB but not of BOREA, so the first case shows that depositant and
  // branch are checked as a pair. Motive 7 is outside the list of four. The valid call comes last,
  // so the single row found afterwards also proves that the refused ones wrote nothing.
  const struct {
    const char* receptor;
    const char* motivo;
    const char* respuesta;
  } casos[] = {
      {"'BOREA',@suc_rec='NORTE'", "2", "!El depositante que recibe no existe."},
      {"'BOREA',@suc_rec='BOREA'", "7", "!El motivo del traspaso no existe."},
      {"'BOREA',@suc_rec='BOREA'", "2", "0"},
  };
  for (const auto& k : casos) {
    SCOPED_TRACE(k.respuesta);
    EXPECT_EQ(Llame(llamada + k.receptor + resto + k.motivo + ",@sistema='VORTA',@cod_pro='CIMATRDI'"), k.respuesta);
  }
  // The demo transfers end at 22, so this finds what the test added: one row numbered 23, in state
  // I, with today's date. The two refusals used up no number.
  EXPECT_EQ(Filas("select traspaso, dep_ent, suc_ent, estado, case when convert(char(8),fecha_inclusion,112)="
                  "convert(char(8),getdate(),112) then 1 else 0 end, IdMotivo from INT_TRASPASO_DIRECTO "
                  "where traspaso>22"),
            "23|ALDEB|NORTE|I|1|2");
}

// A header inserted without some of its columns, as the direct transfers' user sends it by hand:
// each unsent column takes its default (none here: null), so that the motive's check refuses a
// transfer without one in its own words and never reads the server's marker of what was not sent;
// the same with the motive goes through, its comment left null.
TEST_F(TraspasosDirectos, LoNoEnviadoTomaElDefectoDeSuColumna) {
  const std::string alta =
      "execute custodia..sp_alta_INT_TRASPASO_DIRECTO @dep_ent='ALDEB',@suc_ent='ALDEB',@dep_rec='BOREA',"
      "@suc_rec='BOREA',@origen='AES',@usuario_incluye='CORREDOR',@bolsa=0,@sistema='VORTA',@cod_pro='CIMATRDI'";
  // The highest number is read now and placed in the text as a constant, so the query later counts
  // what was added since. Over no rows max gives NULL, while a row with a null comment gives
  // "(nulo)"; the inner isnull is what tells "nothing written" from "written without a comment".
  const std::string nuevos = "select count(*), max(isnull(comentario, '(nulo)')) from INT_TRASPASO_DIRECTO where "
                             "traspaso > " + Fila("custodia", "select max(traspaso) from INT_TRASPASO_DIRECTO");
  const struct {
    const char* enviados;
    const char* respuesta;
    const char* escrito;  // the transfers written since: how many, and the last one's comment
  } casos[] = {
      {"", "!El motivo del traspaso no existe.", "0|NULL"},
      {",@IdMotivo=3", "0", "1|(nulo)"},
  };
  for (const auto& k : casos) {
    SCOPED_TRACE(k.respuesta);
    // Runs as the user CORREDOR, which Llame does not do, so the answer is put together here in
    // the same form: "!" and the message, or the first value.
    const auto r = EjecuteComo("CORREDOR", "custodia", alta + k.enviados);
    const std::string errores = Errores(r);
    EXPECT_EQ(errores.empty() ? std::string(r.Resultado() ? r.Resultado()->Valor(0, 0) : "sin fila")
                              : "!" + errores.substr(0, errores.find_last_not_of('\n') + 1),
              k.respuesta);
    EXPECT_EQ(Filas(nuevos), k.escrito);
  }
}

// Only the life cycle's moves; closing copies the detail to the receiver, returning removes it,
// accepting waits until everything received is assigned.
TEST_F(TraspasosDirectos, CicloDeVidaYLadoQueRecibe) {
  // The receiver's title rows of transfer 10 are read after each step: present once closed, gone
  // once returned, and assigned in full before acceptance.
  const std::string recibo =
      "select operacion, titulo, facial, asignado from INT_TITULO_RECIBO_REG where traspaso=10";
  EXPECT_EQ(Llame(Cambio(10, "A")), "!El traspaso no puede pasar del estado I al estado A.");
  // The detail is sent while the transfer is still in state I, before it is closed. The balance
  // tests count 20,000.00 of this title in transfer 10 already, and after this call the receiver
  // gets a single row of 20,000.00, not two rows or 40,000.00.
  EXPECT_EQ(Llame("execute custodia..sp_alta_INT_DETALLE_TRA_REG @traspaso=10,@cod_cta='000',@cod_sub='112',"
                  "@operacion='202600001150',@titulo='TD0000000002',@facial=20000,@datos_antes=null,"
                  "@sistema='VORTA',@cod_pro='CIMATRDI',@datos_despues='I',@usuario='CORREDOR',@nem_emp='KTL'"),
            "0");
  EXPECT_EQ(Llame(Cambio(10, "C")), "0");
  EXPECT_EQ(Filas(recibo), "202600001150|TD0000000002|20000.00|0.00");
  // Closing also leaves a row per operation, with issuer, instrument and custodian, beside the
  // rows per title.
  EXPECT_EQ(Filas("select operacion, nem_emi, nem_ins, cod_custodio from INT_DETALLE_RECIBO_REG where traspaso=10"),
            "202600001150|TESUS|tbill|3");
  // The copied row has 0.00 of its 20,000.00 assigned, so acceptance is refused and the transfer
  // stays closed, which is what lets the next call return it.
  EXPECT_EQ(Llame(Cambio(10, "A")), "!El traspaso tiene saldos recibidos sin asignar a clientes.");
  EXPECT_EQ(Llame(Cambio(10, "I")), "0");
  EXPECT_EQ(Filas(recibo), "");
  // It has to be closed again because the return removed the receiver's rows, and the assignment
  // needs them.
  EXPECT_EQ(Llame(Cambio(10, "C")), "0");
  // Gives everything received to one client in a single call: asignado rises from 0.00 to
  // 20,000.00 and a client row of the same value appears, so the acceptance that was refused
  // before now passes.
  EXPECT_EQ(Llame("execute custodia..sp_INT_AsigneClienteTraspaso\r\n @traspaso=10\r\n,@cliente='000187'\r\n"
                  ",@llamada='e'"),
            "0");
  EXPECT_EQ(Filas(recibo), "202600001150|TD0000000002|20000.00|20000.00");
  EXPECT_EQ(Filas("select titulo, cuenta, subcuenta, facial from INT_CLIENTE_RECIBO_REG where traspaso=10"),
            "TD0000000002|000|187|20000.00");
  EXPECT_EQ(Llame(Cambio(10, "A")), "0");
  EXPECT_EQ(Llame(Cambio(10, "I")), "!El traspaso no puede pasar del estado A al estado I.");
}

// The detail writers: an included transfer, a positive face value within the sender's balance.
TEST_F(TraspasosDirectos, DetalleDentroDelSaldoDelQueTraspasa) {
  // The text ends at "@cod_cta=", and the loop adds the account after it; each case supplies the
  // procedure, the transfer and, where it matters, the face value.
  const std::string operacion =
      ",@operacion='202600001100',@cod_custodio=2,@num_cuenta='NY55910',@nem_emi='ALIMS',@nem_ins='ACOM',"
      "@cod_emi='ALIMS',@cod_sub='112',@timestamp=null,@cod_cta=";
  // The first case sends no face value and is still refused for its state, so the state is checked
  // first. On transfer 4 the limit is inclusive: 4500.01 is refused and 4500 goes through. The
  // last two cases depend on their order, since the delete removes the detail just changed and
  // leaves the count of 0 checked at the end.
  const struct {
    const char* sql;
    const char* respuesta;
  } casos[] = {
      {"sp_alta_INT_DETALLE_TRASPASO_I @traspaso=5", "!Solo se puede modificar el detalle de un traspaso incluido."},
      {"sp_alta_INT_DETALLE_TRASPASO_I @traspaso=4,@facial=0", "!El valor facial a traspasar debe ser mayor que cero."},
      {"sp_alta_INT_DETALLE_TRASPASO_I @traspaso=4,@facial=4500.01",
       "!El valor facial a traspasar es mayor al saldo disponible (4500.00)."},
      {"sp_alta_INT_DETALLE_TRASPASO_I @traspaso=9,@facial=10",
       "!El valor no pertenece a la cuenta del cliente del depositante que traspasa."},
      {"sp_cambio_INT_DETALLE_TRA_INT @traspaso=4,@facial=4500", "0"},
      {"sp_baja_INT_DETALLE_TRA_INT @traspaso=4", "0"},
  };
  for (const auto& k : casos) {
    SCOPED_TRACE(k.sql);
    EXPECT_EQ(Llame(std::string("execute custodia..") + k.sql + operacion + "'000'"), k.respuesta);
  }
  // The balance takes off what other transfers carry, so even 0.01 is too much for transfer 6.
  EXPECT_EQ(Llame("execute custodia..sp_alta_INT_DETALLE_TRA_REG @traspaso=6,@operacion='202600001150',"
                  "@titulo='TD0000000002',@cod_cta='000',@cod_sub='112',@facial=0.01"),
            "!El valor facial a traspasar es mayor al saldo disponible (0.00).");  // 20,000.00 in 5, 20,000.00 in 10
  EXPECT_EQ(Filas("select count(*) from INT_DETALLE_TRASPASO_INT where traspaso=4"), "0");
}

TEST_F(TraspasosDirectos, TitulosDeUnaOperacionDelQueTraspasa) {
  // The amounts are those open to the transfer that asks, whose own detail is not taken off.
  // Transfer 5 carries 20,000.00 of TD0000000002 and still sees 20,000.00, having lost only the
  // part in transfer 10, while transfer 6 sees 0.00 of the same title. A title with nothing left
  // is still listed, with 0 in the last column.
  const std::string llamada = "execute custodia..sp_INT_TitulosTraspasados\r\n @traspaso=5\r\n,@operacion=";
  // What each may take: TD0000000002 has 20,000.00 in transfer 10 too, TD0000000003 all in 21.
  EXPECT_EQ(Filas(llamada + "'202600001150'"),
            "TD0000000001|000112|50000.00|50000.00|1;TD0000000002|000112|20000.00|20000.00|1;"
            "TD0000000003|000240|0.00|0.00|0");
  EXPECT_EQ(Filas(llamada + "'202600001152'"), "");  // BOREA's, not the sender's
}

// Transfer 7 goes from ALDEB to DEPAL and is closed, so the refusal of 000112, a client on the
// sending side, concerns the client and not the state. The accepted call must leave the same
// 1000.00 in asignado and in the client's row.
TEST_F(TraspasosDirectos, UnClienteSoloEnTraspasoCerradoYDelQueRecibe) {
  const std::string llamada = "execute custodia..sp_INT_AsigneClienteTraspaso @llamada='e',@traspaso=";
  EXPECT_EQ(Llame(llamada + "4,@cliente='000174'"), "!Solo se pueden asignar los saldos de un traspaso cerrado.");
  EXPECT_EQ(Llame(llamada + "7,@cliente='000112'"), "!El cliente no pertenece al depositante que recibe.");
  EXPECT_EQ(Llame(llamada + "7,@cliente='000187'"), "0");
  EXPECT_EQ(Filas("select d.asignado, c.cuenta+c.subcuenta, c.facial from INT_DETALLE_RECIBO_INT d, "
                  "INT_CLIENTE_RECIBO_INT c where d.traspaso=7 and c.traspaso=7 and c.operacion=d.operacion"),
            "1000.00|000187|1000.00");
}

// The receiver's client writers: a closed transfer, a positive value, an active account of the
// receiver, a total within the received face value; asignado follows the client rows.
TEST_F(TraspasosDirectos, ClientesDelQueRecibeDentroDelValorRecibido) {
  // Both prefixes end at "@subcuenta=", so a case adds the quoted subaccount and its amount. The
  // first works on an operation that received 4,000.00, the second on one title that received
  // 25,000.00.
  const std::string operacion = "@traspaso=20,@operacion='202600000077',@timestamp=null,@cuenta='000',@subcuenta=";
  const std::string titulo =
      "@traspaso=21,@operacion='202600001150',@titulo='TD0000000003',@timestamp=null,@cuenta='000',@subcuenta=";
  // The cases build on one another and cannot be reordered. For the operation, 2,500.00 is
  // assigned, 1,500.01 more would make 4,000.01 and is refused, 1,000.00 is added, the first
  // client rises to 3,000.00 for exactly 4,000.00, and the second is removed, leaving 3,000.00.
  // For the title, 15,000.00 fits and one cent more does not, so 10,000.00 was already assigned;
  // lowering 000174 to 4,000.00 and removing 000205 leaves 4,000.00.
  const struct {
    std::string sql;
    const char* respuesta;
  } casos[] = {
      {"sp_alta_INT_CLIENTE_RECIBO_INT @traspaso=4,@operacion='202600001100',@cuenta='000',@subcuenta='174',"
       "@facial=10",
       "!Solo se pueden asignar clientes a un traspaso cerrado."},
      {"sp_alta_INT_CLIENTE_RECIBO_INT @traspaso=8,@operacion='202600001106',@cuenta='000',@subcuenta='174',"
       "@facial=10",
       "!Solo se pueden asignar clientes a un traspaso cerrado."},
      {"sp_alta_INT_CLIENTE_RECIBO_INT " + operacion + "'174',@facial=0",
       "!El valor facial asignado debe ser mayor que cero."},
      {"sp_alta_INT_CLIENTE_RECIBO_INT " + operacion + "'112',@facial=10",
       "!La cuenta no es una cuenta activa del depositante que recibe."},
      {"sp_alta_INT_CLIENTE_RECIBO_INT " + operacion + "'174',@facial=4000.01",
       "!El total asignado a clientes supera el valor facial recibido (4000.00)."},
      {"sp_alta_INT_CLIENTE_RECIBO_INT " + operacion + "'174',@facial=2500", "0"},
      {"sp_alta_INT_CLIENTE_RECIBO_INT " + operacion + "'205',@facial=1500.01",
       "!El total asignado a clientes supera el valor facial recibido (4000.00)."},
      {"sp_alta_INT_CLIENTE_RECIBO_INT " + operacion + "'205',@facial=1000", "0"},
      {"sp_cambio_INT_CLIENTE_RECIBO_I " + operacion + "'174',@facial=3000", "0"},
      {"sp_baja_INT_CLIENTE_RECIBO_INT " + operacion + "'205'", "0"},
      {"sp_alta_INT_CLIENTE_REC_REG " + titulo + "'205',@facial=15000.01",
       "!El total asignado a clientes supera el valor facial recibido (25000.00)."},
      {"sp_alta_INT_CLIENTE_REC_REG " + titulo + "'205',@facial=15000", "0"},
      {"sp_cambio_INT_CLIENTE_REC_REG " + titulo + "'174',@facial=4000", "0"},
      {"sp_baja_INT_CLIENTE_REC_REG " + titulo + "'205'", "0"},
  };
  for (const auto& k : casos) {
    SCOPED_TRACE(k.sql);
    EXPECT_EQ(Llame("execute custodia.." + k.sql), k.respuesta);
  }
  // Transfer 8 keeps its 1,500.00: it already has receiver's rows, yet an assignment to it was
  // refused because it is not in the closed state. The row of 202600000070 belongs to transfer 20
  // as well and was not touched by the cases.
  EXPECT_EQ(Filas("select operacion, asignado from INT_DETALLE_RECIBO_INT where traspaso in (8,20) order by 1"),
            "202600000070|3000.00;202600000077|3000.00;202600001106|1500.00");
  EXPECT_EQ(Filas("select cuenta+subcuenta, facial from INT_CLIENTE_RECIBO_INT where traspaso=20 order by 1"),
            "000174|3000.00;000590|3000.00");
  EXPECT_EQ(Filas("select asignado from INT_TITULO_RECIBO_REG where traspaso=21"), "4000.00");
}

// The report's rows: the sender's detail (kind 1) and the receiver's client rows (kind 2) of each
// transfer, dates as DD/MM/YYYY text, annulled transfers included; nulls filter nothing.
TEST_F(TraspasosDirectos, InformeDeTraspasosPorFiltro) {
  // The parameters are broken over lines with carriage returns and padded names, and every filter,
  // the text ones included, is spliced in raw, so a caller writes either null or a quoted name.
  const std::string llamada = "execute custodia..sp_INT_InformeTraDir\r\n @nem_dep     =";
  const auto filtro = [&](const char* dep, const char* suc, const char* desde, const char* hasta,
                          const char* posicion) {
    return llamada + dep + "\r\n,@nem_suc     =" + suc + "\r\n,@numero_desde=" + desde + "\r\n,@numero_hasta=" +
           hasta + "\r\n,@fecha_desde =null\r\n,@fecha_hasta =null\r\n,@posicion    =" + posicion;
  };
  // The columns that both kinds of row share. The sender's row of 500.00 and the receiver's of
  // 200.00 differ only from the kind onwards, which is where the expected text continues.
  const std::string cabeza =
      "22|11/12/2026|ALDEB|ALDEB|ALDEBARAN VALORES PUESTO DE BOLSA S.A.|BOREA|BOREA|"
      "BOREALIS CORREDORES DE BOLSA S.A.||C|";
  EXPECT_EQ(Filas(filtro("null", "null", "22", "22", "1")),
            cabeza + "1|202600001100|ACOM|ALIMS|500.00|000112|ROJAS UGALDE JOSE|100007649;" + cabeza +
                "2|202600001100|ACOM|ALIMS|200.00|000174|ZAMORA ARAYA LUIS|100160629");
  // The search looks for one row inside a longer answer, and its client's name holds an ampersand
  // and angle brackets, which must come back as they are stored.
  EXPECT_NE(Filas(filtro("'BOREA'", "null", "20", "20", "3")).find(
                "|2|202600000070|bono$|UST301115|3000.00|000590|ROJAS & HIJOS <INVERSIONES>|000345678"),
            std::string::npos);
  const std::string fechas = llamada + "null\r\n,@nem_suc     =null\r\n,@numero_desde=null\r\n,@numero_hasta=null\r\n";
  // The position says which side the depositant must be on: 1 accepts either, 2 the sender and 3
  // the receiver. Transfer 7 goes to DEPAL, so it appears with 1 and not with 2. A null upper
  // number leaves the range open, giving 20 to 22, and the date range includes both its ends.
  const struct {
    std::string sql;
    const char* traspasos;
  } casos[] = {
      {filtro("null", "null", "20", "null", "1"), "20,21,22"},
      {filtro("'DEPAL'", "null", "1", "8", "1"), "2,7"},
      {filtro("'DEPAL'", "null", "1", "8", "2"), ""},
      {filtro("'BOREA'", "'BOREA'", "1", "3", "3"), "1"},
      {filtro("'BOREA'", "null", "1", "3", "2"), "3"},
      {fechas + ",@fecha_desde ='20261205'\r\n,@fecha_hasta ='20261206'\r\n,@posicion    =1", "2,3"},
  };
  for (const auto& k : casos) {
    SCOPED_TRACE(k.sql);
    auto r = Ejecute("custodia", k.sql);
    ASSERT_NE(r.Resultado(), nullptr);
    std::string traspasos;
    std::string anterior;
    for (std::size_t f = 0; f < r.Resultado()->Filas(); ++f) {
      const std::string t(r.Resultado()->Valor(f, 0));
      // A transfer has several rows, so its number is added only when it differs from the row
      // before. That also checks the grouping: rows of one transfer split by another would make
      // its number appear twice.
      if (t != anterior) traspasos += (traspasos.empty() ? "" : ",") + t;
      anterior = t;
    }
    EXPECT_EQ(traspasos, k.traspasos);
  }
}

// The direct-transfer screens' own statements, as they send them, on the stand-in.
TEST_F(TraspasosDirectos, SentenciasDeLasPantallas) {
  // These texts keep the line breaks, mixed case and unprefixed columns they are sent with, and
  // that form is part of what is tested. A column such as facial carries no table prefix, so the
  // statement works only while a single joined table has a column of that name. Date style 3 gives
  // a two-digit year, as in 08/12/26, and the motive 02 is compared as a number.
  const struct {
    const char* sql;
    const char* filas;
  } casos[] = {
      {"select t.traspaso,convert(char(10),t.fecha_inclusion,3),t.dep_ent,t.dep_rec,t.estado from "
       "custodia..INT_TRASPASO_DIRECTO t, marbo..CEDEPOSI dc, marbo..CEDEPOSI dv where "
       "t.dep_ent=dv.nem_dep and t.suc_ent=dv.nem_suc\r\nand t.dep_rec=dc.nem_dep and t.suc_rec=dc.nem_suc\r\n"
       "and ((t.dep_ent='ALDEB' and t.suc_ent='NORTE') or \r\n(t.dep_rec='ALDEB' and t.suc_rec='NORTE'))\r\n"
       " and lower(t.estado)='c' and t.IdMotivo=02\r\norder by t.traspaso",
       "7|08/12/26|ALDEB|DEPAL|C"},
      {"Select IdMotivo from custodia..INT_TRASPASO_DIRECTO where traspaso = 8", "4"},
      {"select min(nem_suc) from marbo..CEDEPOSI where nem_dep='ALDEB'", "ALDEB"},
      {"select t.traspaso,convert(char(10),t.fecha_inclusion,3),d.operacion,d.cod_cta+d.cod_sub,\r\n"
       "d.cod_custodio,num_cuenta,cod_emi,facial,d.nem_emi,d.nem_ins,d.cod_cta,d.cod_sub from "
       "custodia..INT_TRASPASO_DIRECTO t,custodia..INT_DETALLE_TRASPASO_INT d,\r\ncustodia..INT_CUSTODIO u, "
       "marbo..CECUENTA c where t.traspaso=d.traspaso and d.cod_custodio=u.cod_custodio and\r\n"
       "t.dep_ent=c.nem_dep and t.suc_ent=c.nem_suc and d.cod_cta=c.cod_cta and d.cod_sub=c.cod_sub and "
       "t.traspaso=8 and convert(char(8),t.fecha_inclusion,112)='20261209'\r\n"
       "order by t.traspaso,d.operacion,d.cod_cta,d.cod_sub",
       "8|09/12/26|202600001106|000174|2|NY55924|HORIZ1|1500.00|HORIZ|PART|000|174"},
      {"select operacion from custodia..INT_DETALLE_TRASPASO_INT where traspaso=7 and cod_cta+cod_sub!='000112'",
       "202600001103"},
  };
  for (const auto& k : casos) {
    SCOPED_TRACE(k.sql);
    EXPECT_EQ(Filas(k.sql), k.filas);
  }
}

}  // namespace prueba_traspasos_directos_cpp
