// Reads: another participant's key answers as a key nobody has (no rows, no message), the owner
// reads its rows; the regulator names any depositant where its screens let it choose one.
#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "CarpetaPrueba.h"
#include "server/Funciones.h"

namespace prueba_lecturas_cpp {

class Lecturas : public pruebas::PruebaConCarpeta {
 protected:
  // The pinned moment, 14 December 2026 at 10:00, agrees with dates written in the calls, such as
  // '20261214' for the notes and '202612' for the portfolio. If one is moved, the others have to
  // be looked at too.
  void SetUp() override { servidor::FijeReloj([] { return servidor::FechaHora{2026, 12, 14, 10, 0, 0, 0}; }); }
  // FijeReloj sits outside the fixture, so what it sets doesn't go away with the test object.
  // Passing an empty function takes the pinned clock out, so that the next test in the same
  // program doesn't inherit this date.
  void TearDown() override { servidor::FijeReloj({}); }
};

// The comparison here is loose: a foreign key and a made-up one may each answer with no result set
// or with an empty one, and the two need not match. LaLlaveAjenaRespondeComoLaDeNadie is the
// strict counterpart, down to column names and message texts. The third call shows that the owner
// does get rows from the same kind of read; without it an empty answer would prove nothing.
TEST_F(Lecturas, LoAjenoEsComoLoQueNoExiste) {
  const struct {
    const char* caso;
    const char* base;
    // What makes a key foreign is the login that runs the call, not the arguments: for the pending
    // operation this text and the owner's are the same, letter for letter. In the pending sales
    // the buyer is given as DEPAL because ALDEB also sells to BOREA, and BOREA may read those
    // purchases; without that filter the call would rightly have rows.
    const char* ajena;   // BOREA's broker on ALDEB's operation
    // These keys, such as 202699999999, 99999 or NADIE, must stay out of the demo data. If a row
    // were ever added under one of them, it would no longer stand for a key that doesn't exist.
    const char* nadie;   // the same on a number nobody has
    const char* propia;  // ALDEB's broker on its own
  } lecturas[] = {
      {"an order's operation dates", "marbo", "exec marbo..sp_CUST_maccert_fecha '202601207801','BOREA','BOREA'",
       "exec marbo..sp_CUST_maccert_fecha '202699999999','BOREA','BOREA'",
       "exec marbo..sp_CUST_maccert_fecha '202601207801','ALDEB','ALDEB'"},
      {"a direct transfer's operation", "marbo", "exec marbo..sp_CUST_trd_operacion '202601207801',null,'BOREA','BOREA','300'",
       "exec marbo..sp_CUST_trd_operacion '202699999999',null,'BOREA','BOREA','300'",
       "exec marbo..sp_CUST_trd_operacion '202601207801',null,'ALDEB','ALDEB','300'"},
      {"a broker's guarantees", "bursatil", "exec bursatil..sp_repo_detgar 'ALDEB','0'",
       "exec bursatil..sp_repo_detgar 'NADIE','0'", "exec bursatil..sp_repo_detgar 'ALDEB','0'"},
      {"every broker's guarantees", "bursatil", "exec bursatil..sp_repo_gar 'TODOS','0'",
       "exec bursatil..sp_repo_gar 'NADIE','0'", "exec bursatil..sp_repo_gar 'ALDEB','0'"},
      {"a seller's pending sales to another", "custodia",
       "exec custodia..sp_INT_InformeVenPen @pue_ven='ALDEB', @pue_com='DEPAL'",
       "exec custodia..sp_INT_InformeVenPen @pue_ven='NADIE'", "exec custodia..sp_INT_InformeVenPen @pue_ven=null"},
      {"a pending operation", "marbo", "exec marbo..sp_CUST_operaciones_pendientes '202601200100'",
       "exec marbo..sp_CUST_operaciones_pendientes '202699999999'",
       "exec marbo..sp_CUST_operaciones_pendientes '202601200100'"},
      {"a pending operation's lines", "marbo", "exec marbo..sp_CUST_denomin_op_pendientes '202601200100'",
       "exec marbo..sp_CUST_denomin_op_pendientes '202699999999'",
       "exec marbo..sp_CUST_denomin_op_pendientes '202601200100'"},
      {"a client's portfolio by account", "marbo", "exec marbo..sp_CUST_estruct_cartera_cuenta 'ALDEB',null,'202612','01'",
       "exec marbo..sp_CUST_estruct_cartera_cuenta 'NADIE',null,'202612','01'",
       "exec marbo..sp_CUST_estruct_cartera_cuenta null,null,'202612','01'"},
      {"a direct transfer's titles", "custodia", "exec custodia..sp_INT_TitulosTraspasados 10,'202612000000'",
       "exec custodia..sp_INT_TitulosTraspasados 99999,'202612000000'",
       "exec custodia..sp_INT_TitulosTraspasados 10,'202612000000'"},
      {"a broker's notes", "liquid", "exec liquid..sp_imprimenotas '20261214','ALDEB','N'",
       "exec liquid..sp_imprimenotas '20261214','NADIE','N'", "exec liquid..sp_imprimenotas '20261214',null,'N'"},
  };
  for (const auto& l : lecturas) {
    SCOPED_TRACE(l.caso);
    // no row and no message either way ("-" no result set, "" an empty one)
    for (const char* sql : {l.nadie, l.ajena}) {
      const std::string filas = FilasOMensaje("CORRBORE", l.base, sql);
      // A message comes back with a leading "!", which is neither empty nor "-", so a refusal
      // fails here just as a row does: either would tell the caller that the key exists.
      EXPECT_TRUE(filas.empty() || filas == "-") << sql << ": " << filas;
    }
    // Three ways of not reading are ruled out one by one: an empty result set, a message, and no
    // result set. Taking substr(0, 1) of an empty text is allowed and gives an empty text, so the
    // second check doesn't throw when the first has already failed.
    const std::string propia = FilasOMensaje("CORREDOR", l.base, l.propia);
    EXPECT_NE(propia, "");
    EXPECT_NE(propia.substr(0, 1), "!") << propia;
    EXPECT_NE(propia, "-");
  }
  EXPECT_NE(FilasOMensaje("DIRECTOR", "bursatil", "exec bursatil..sp_repo_gar 'TODOS','0'").find("ALDEB"),
            std::string::npos);
}

// A call as the screen sends it, `{u}` standing for the login that runs it.
std::string Como(std::string sql, const std::string& login) {
  // Each turn replaces the first marker left, three characters long, and searches again from the
  // start until find gives npos. With CORRBORE, "@usuario = '{u}'" becomes "@usuario =
  // 'CORRBORE'". A login that itself held "{u}" would keep the loop going for ever. The text comes
  // in by value, so the caller's row stays as it was and can be run again under another login.
  for (std::size_t p; (p = sql.find("{u}")) != std::string::npos;) sql.replace(p, 3, login);
  return sql;
}

// A page of an operation's holdings as the exit, transfer and direct-transfer orders fetch it,
// the holder named as the screen names it, and the caller's company; `marcas` the next page,
// carrying the marks of the page left (a title of ALDEB's 202601207801).
std::string PaginaOrden(const std::string& procedimiento, const std::string& numero, const std::string& tenedor,
                        bool marcas = false, const std::string& mas = "", const std::string& empresa = "") {
  // The holder fills both @nem_dep and @nem_suc, and @empresa as well unless a company is given.
  // This lets a test have BOREA's broker name its own company as the holder of ALDEB's operation:
  // numero 202601207801 with tenedor BOREA. The extra arguments in `mas` can simply be appended
  // because all the arguments are named.
  std::string sql = "exec marbo.." + procedimiento + " @forma = 'CESALIDA', @usuario = '{u}', @num_ope = '" + numero +
                    "', @fec_ope = '20260115', @nem_dep = '" + tenedor + "', @nem_suc = '" + tenedor +
                    "', @maxregistros = 101, @empresa = '" + (empresa.empty() ? tenedor : empresa) + "'" + mas;
  // The marks stay the same whatever number is asked, and they begin with ALDEB's titles:
  // 000000780101 as the first and 000000780102 as the last. They would lead to those titles if a
  // procedure followed the page position without checking whose operation it is. Sent along with
  // 202699999999 as well, they leave the number as the only difference between the marked foreign
  // call and nobody's call.
  if (marcas)
    sql += ", @condicion = '000000780101000000000000000000000000001', @direccion = 2, "
           "@primero = '000000780101000000000000000000000000001', @ultimo = '000000780102000000000000000000000000002', "
           "@hilera1 = '000000780101000000000000000000000000001', @cuantos = 1";
  return sql;
}
std::string PaginaDirecta(const std::string& numero, const std::string& tenedor, const std::string& receptor,
                          const char* estado, bool marcas = false) {
  // Two const char* compared with == would compare addresses, hence the std::string. With state
  // 305 the company is the receiver's: ALDEB's 202601207804 for BOREA goes out with @nem_dep =
  // 'ALDEB' and @empresa = 'BOREA'. Another state, 300 in these tables, leaves the holder's
  // company.
  const std::string empresa = std::string(estado) == "305" ? receptor : tenedor;  // the receiver's step
  return PaginaOrden("sp_CUST_trd_obtiene_operacion", numero, tenedor, marcas,
                     ", @dep_com = '" + receptor + "', @suc_com = '" + receptor + "', @cod_est = '" + estado + "'",
                     empresa);
}

// The same arguments as the split of macro-titles sends them (a participant is no central user).
std::string Fraccion(const std::string& procedimiento, const std::string& numero, const std::string& fecha,
                     const std::string& tenedor) {
  // The procedure's name is taken as written, so it can carry its database, as
  // marbo..sp_CUST_datos_de_la_operac_pr does, or leave it out, as sp_CUST_dato_operacion_individ
  // does. The second form relies on the call being run in marbo, which the table's `base` sees to.
  // PaginaOrden, by contrast, puts marbo.. in front itself. @condicion and @direccion are null, so
  // no page mark is carried.
  return "exec " + procedimiento + " @forma = 'CEFRAMAC', @usuario = '{u}', @central = null, @num_ope = '" + numero +
         "', @fec_ope = '" + fecha + "', @nem_dep = '" + tenedor + "', @nem_suc = '" + tenedor +
         "', @condicion = null, @direccion = null, @maxregistros = 101";
}

// Everything a call answers, in order: each result set's columns and rows, each message.
std::string Todo(const servidor::SalidaLote& out) {
  std::string t;
  for (const servidor::Elemento& e : out.elementos) {
    // The number is kept beside the text, so two messages worded alike under different numbers
    // still count as different answers.
    for (const auto& m : e.mensajes) t += "msg " + std::to_string(m.numero) + " " + m.texto + "\n";
    if (!e.resultado) continue;
    // Column names are written even when there are no rows: an empty set with columns a and b
    // gives "a|b|" and a line break, while an element without a result set adds nothing. Without
    // them, a procedure that answered an empty set for a foreign key and another set of columns
    // for an unknown one would seem to answer both alike.
    for (const auto& n : e.resultado->nombres) t += n + "|";
    t += "\n";
    for (std::size_t f = 0; f < e.resultado->Filas(); ++f) {
      for (int k = 0; k < e.resultado->Columnas(); ++k) t += std::string(e.resultado->Valor(f, k)) + "|";
      t += "\n";
    }
  }
  // Messages held outside the elements count too; left out, a refusal reported there would go
  // unnoticed by the comparison.
  for (const auto& m : out.finales) t += "msg " + std::to_string(m.numero) + " " + m.texto + "\n";
  return t;
}

// Another's key, in whatever form it is written, answers exactly what a key nobody has answers:
// the same result sets, columns and messages; the rightful readers (its owner, its counterpart,
// the regulator, the depository) read its rows.
TEST_F(Lecturas, LaLlaveAjenaRespondeComoLaDeNadie) {
  // Each row holds a login that may not read, the calls in which it asks for a key, the same
  // question about a key nobody has, and the logins that may read. One row can mix procedures: for
  // an order's verification, sp_CUST_verifica_oper_salida is held to the answer
  // sp_CUST_verifica_operacion gives for nobody's key, so the two must agree in columns and
  // messages as well.
  const struct {
    const char* caso;
    const char* base;
    // This is not always BOREA's broker, but a login with no right to the key in question. For
    // delivery 202601207603 it is CORREDOR, and BOREA's broker is among the readers. In one row it
    // is the regulator's SUPERVIS, which must not read GERENTEP's profile though it does read its
    // own.
    const char* login;
    // Some forms change how the key is written, which a plain comparison of texts would miss: '09'
    // and 9.0 for instruction 9, '760301' for '000000760301', 'gerentep' for 'GERENTEP'. Others
    // change what the caller claims: 'S' to ask as a central user, or null in place of the holder.
    // The owner's broker also asks for instruction '09' and must get rows, so that form is known
    // to reach the key.
    std::vector<std::string> ajenas;
    std::string nadie;
    // Login and call go in pairs because readers often have to name different companies. A login
    // can come twice, as CORREDOR does for the macro-title's titles, and it can be the very one
    // that is refused: CORRBORE gets nothing of 202601207801 when it asks as receiver, but reads
    // 202601207804 in the same way.
    std::vector<std::pair<const char*, std::string>> lectores;
    // where a message names the key: another's, read as nobody's key
    std::pair<std::string, std::string> llaveEnMensaje = {};
  } lecturas[] = {
      {"a pending operation", "marbo", "CORRBORE", {"exec marbo..sp_CUST_operaciones_pendientes '202601200100'"},
       "exec marbo..sp_CUST_operaciones_pendientes '202699999999'",
       {{"CORREDOR", "exec marbo..sp_CUST_operaciones_pendientes '202601200100'"},
        {"SUPERVIS", "exec marbo..sp_CUST_operaciones_pendientes '202601200100'"}}},
      {"a pending operation's lines", "marbo", "CORRBORE", {"exec marbo..sp_CUST_denomin_op_pendientes '202601200100'"},
       "exec marbo..sp_CUST_denomin_op_pendientes '202699999999'",
       {{"CORREDOR", "exec marbo..sp_CUST_denomin_op_pendientes '202601200100'"}}},
      {"whether another's operation has typed titles", "marbo", "CORRBORE",
       {"exec marbo..sp_CUST_GeneraIsinTitulo 'CORRBORE','CETITULO','VORTA','BOREA','202601200100'",
        "exec marbo..sp_CUST_GeneraIsinTitulo 'CORRBORE','CETITULO','VORTA','BOREA','202601207801'"},
       "exec marbo..sp_CUST_GeneraIsinTitulo 'CORRBORE','CETITULO','VORTA','BOREA','202699999999'",
       {{"CORREDOR", "exec marbo..sp_CUST_GeneraIsinTitulo 'CORREDOR','CETITULO','VORTA','ALDEB','202601200100'"},
        {"SUPERVIS", "exec marbo..sp_CUST_GeneraIsinTitulo 'SUPERVIS','CETITULO','VORTA','SUREG','202601200100'"}}},
      {"an order's operation, asked as a central user", "marbo", "CORRBORE",
       {"exec marbo..sp_CUST_trd_operacion '202601207801',null,'BOREA','BOREA','300'",
        "exec marbo..sp_CUST_trd_operacion '202601207801','S','BOREA','BOREA','300'"},
       "exec marbo..sp_CUST_trd_operacion '202699999999','S','BOREA','BOREA','300'",
       {{"CORREDOR", "exec marbo..sp_CUST_trd_operacion '202601207801',null,'ALDEB','ALDEB','300'"},
        {"DIRECTOR", "exec marbo..sp_CUST_trd_operacion '202601207801','S','KTL','KTL','300'"}}},
      {"a direct transfer's titles", "custodia", "DEPOSITA",
       {"exec custodia..sp_INT_TitulosTraspasados @traspaso='05', @operacion='202600001150'"},
       "exec custodia..sp_INT_TitulosTraspasados @traspaso=99999, @operacion='202600001150'",
       {{"CORRBORE", "exec custodia..sp_INT_TitulosTraspasados @traspaso='05', @operacion='202600001150'"},
        {"SUPERVIS", "exec custodia..sp_INT_TitulosTraspasados @traspaso=5, @operacion='202600001150'"}}},
      {"an operation's header", "marbo", "CORRBORE",
       {"exec marbo..sp_CUST_consulta_operacion @usuario='CORRBORE', @num_ope='202601207801', @fec_ope='20260115', "
        "@depositante='BOREA', @sucursal='BOREA'"},
       "exec marbo..sp_CUST_consulta_operacion @usuario='CORRBORE', @num_ope='202699999999', @fec_ope='20260115', "
       "@depositante='BOREA', @sucursal='BOREA'",
       {{"CORREDOR", "exec marbo..sp_CUST_consulta_operacion @usuario='CORREDOR', @num_ope='202601207801', "
                     "@fec_ope='20260115', @depositante='ALDEB', @sucursal='ALDEB'"},
        {"SUPERVIS", "exec marbo..sp_CUST_consulta_operacion @usuario='SUPERVIS', @num_ope='202601207801', "
                     "@fec_ope='20260115', @depositante='ALDEB', @sucursal='ALDEB'"}}},
      {"an operation's movements", "marbo", "CORRBORE",
       {"exec marbo..sp_CUST_movimiento_operacion @usuario='CORRBORE', @num_ope='202612140015', "
        "@depositante='BOREA', @sucursal='BOREA'"},
       "exec marbo..sp_CUST_movimiento_operacion @usuario='CORRBORE', @num_ope='202699999999', @depositante='BOREA', "
       "@sucursal='BOREA'",
       {{"CORREDOR", "exec marbo..sp_CUST_movimiento_operacion @usuario='CORREDOR', @num_ope='202612140015', "
                     "@depositante='ALDEB', @sucursal='ALDEB'"},
        {"SUPERVIS", "exec marbo..sp_CUST_movimiento_operacion @usuario='SUPERVIS', @num_ope='202612140015', "
                     "@depositante='ALDEB', @sucursal='ALDEB'"}}},
      {"an order's verification", "marbo", "CORRBORE",
       {"exec marbo..sp_CUST_verifica_operacion @usuario='CORRBORE', @num_ope='202601207801', @fec_ope='20260115', "
        "@depositante='BOREA', @sucursal='BOREA'",
        "exec marbo..sp_CUST_verifica_oper_salida @usuario='CORRBORE', @num_ope='202601207801', "
        "@fec_ope='20260115', @depositante='BOREA', @sucursal='BOREA'"},
       "exec marbo..sp_CUST_verifica_operacion @usuario='CORRBORE', @num_ope='202699999999', @fec_ope='20260115', "
       "@depositante='BOREA', @sucursal='BOREA'",
       {{"CORREDOR", "exec marbo..sp_CUST_verifica_operacion @usuario='CORREDOR', @num_ope='202601207801', "
                     "@fec_ope='20260115', @depositante='ALDEB', @sucursal='ALDEB'"},
        {"SUPERVIS", "exec marbo..sp_CUST_verifica_operacion @usuario='SUPERVIS', @num_ope='202601207801', "
                     "@fec_ope='20260115', @depositante='ALDEB', @sucursal='ALDEB'"}}},
      {"an instruction", "custodia", "CORRBORE",
       {"exec custodia..sp_INT_obtencion_INSTRUCCION @instruccion='09'",
        "exec custodia..sp_INT_obtencion_INSTRUCCION @instruccion=9.0"},
       "exec custodia..sp_INT_obtencion_INSTRUCCION @instruccion=99999",
       {{"CORREDOR", "exec custodia..sp_INT_obtencion_INSTRUCCION @instruccion='09'"},
        {"SUPERVIS", "exec custodia..sp_INT_obtencion_INSTRUCCION @instruccion=9.0"}}},
      {"a repo entry's moves", "custodia", "CORRBORE", {"exec custodia..sp_ExtraeDetReportosCuenta @IdReporto='0100'"},
       "exec custodia..sp_ExtraeDetReportosCuenta @IdReporto=99999",
       {{"CORREDOR", "exec custodia..sp_ExtraeDetReportosCuenta @IdReporto='0100'"},
        {"SUPERVIS", "exec custodia..sp_ExtraeDetReportosCuenta @IdReporto=100"}}},
      {"another issuer's cash dividend", "custodia", "EMIALIM",
       {"exec custodia..sp_AES_InformeAccDividendo @emisor='ALIMS', @tipo='E', @asamblea=2, @suceso=1"},
       "exec custodia..sp_AES_InformeAccDividendo @emisor='ALIMS', @tipo='E', @asamblea=99, @suceso=1",
       {{"SAFIHOR", "exec custodia..sp_AES_InformeAccDividendo @emisor='HORIZ', @tipo='E', @asamblea=2, @suceso=1"},
        {"SUPERVIS", "exec custodia..sp_AES_InformeAccDividendo @emisor='HORIZ', @tipo='E', @asamblea=2, @suceso=1"}}},
      {"another issuer's dematerialisation", "custodia", "EMIALIM",
       {"exec custodia..sp_INT_InformeDetSucFin @asamblea='05'"}, "exec custodia..sp_INT_InformeDetSucFin @asamblea=99",
       {{"SAFIHOR", "exec custodia..sp_INT_InformeDetSucFin @asamblea='05'"}}},
      {"an exit order's page, its marks carried", "marbo", "CORRBORE",
       {PaginaOrden("sp_CUST_obtiene_operacion", "202601207801", "BOREA"),
        PaginaOrden("sp_CUST_obtiene_operacion", "202601207801", "BOREA", true)},
       PaginaOrden("sp_CUST_obtiene_operacion", "202699999999", "BOREA", true),
       {{"CORREDOR", PaginaOrden("sp_CUST_obtiene_operacion", "202601207801", "ALDEB")},
        {"SUPERVIS", PaginaOrden("sp_CUST_obtiene_operacion", "202601207801", "ALDEB")}}},
      {"a transfer order's page, its marks carried", "marbo", "CORRBORE",
       {PaginaOrden("sp_CUST_trc_obtiene_operacion", "202601207801", "BOREA"),
        PaginaOrden("sp_CUST_trc_obtiene_operacion", "202601207801", "BOREA", true)},
       PaginaOrden("sp_CUST_trc_obtiene_operacion", "202699999999", "BOREA", true),
       {{"CORREDOR", PaginaOrden("sp_CUST_trc_obtiene_operacion", "202601207801", "ALDEB")},
        {"SUPERVIS", PaginaOrden("sp_CUST_trc_obtiene_operacion", "202601207801", "ALDEB")}}},
      {"a direct transfer's page, its marks carried", "marbo", "CORRBORE",
       {PaginaDirecta("202601207801", "BOREA", "DEPAL", "300"), PaginaDirecta("202601207801", "BOREA", "DEPAL", "300", true)},
       PaginaDirecta("202699999999", "BOREA", "DEPAL", "300", true),
       {{"CORREDOR", PaginaDirecta("202601207801", "ALDEB", "BOREA", "300")},
        {"SUPERVIS", PaginaDirecta("202601207801", "ALDEB", "BOREA", "300")}}},
      {"a direct transfer's page as its receiver sees it", "marbo", "CORRBORE",
       {PaginaDirecta("202601207801", "ALDEB", "BOREA", "305")}, PaginaDirecta("202699999999", "ALDEB", "BOREA", "305"),
       {{"CORRBORE", PaginaDirecta("202601207804", "ALDEB", "BOREA", "305")},
        {"SUPERVIS", PaginaDirecta("202601207804", "ALDEB", "BOREA", "305")}}},
      {"a direct transfer's verification", "marbo", "CORRBORE",
       {"exec marbo..sp_CUST_trd_verifica_oper @usuario='{u}', @num_ope='202601207801', @fec_ope='20260115', "
        "@nem_dep='BOREA', @nem_suc='BOREA', @dep_com='DEPAL', @suc_com='DEPAL', @cod_est='300'"},
       "exec marbo..sp_CUST_trd_verifica_oper @usuario='{u}', @num_ope='202699999999', @fec_ope='20260115', "
       "@nem_dep='BOREA', @nem_suc='BOREA', @dep_com='DEPAL', @suc_com='DEPAL', @cod_est='300'",
       {{"CORREDOR", "exec marbo..sp_CUST_trd_verifica_oper @usuario='{u}', @num_ope='202601207801', "
                     "@fec_ope='20260115', @nem_dep='ALDEB', @nem_suc='ALDEB', @dep_com='BOREA', @suc_com='BOREA', "
                     "@cod_est='300'"},
        {"CORRBORE", "exec marbo..sp_CUST_trd_verifica_oper @usuario='{u}', @num_ope='202601207804', "
                     "@fec_ope='20260115', @nem_dep='ALDEB', @nem_suc='ALDEB', @dep_com='BOREA', @suc_com='BOREA', "
                     "@cod_est='305'"}}},
      {"a macro-title's face value", "marbo", "CORRBORE",
       {"exec marbo..sp_CUST_valfa_macro @num_ope='202601207802', @fec_ope='20260115', @nem_dep='BOREA', @nem_suc='BOREA'"},
       "exec marbo..sp_CUST_valfa_macro @num_ope='202699999999', @fec_ope='20260115', @nem_dep='BOREA', @nem_suc='BOREA'",
       {{"CORREDOR", "exec marbo..sp_CUST_valfa_macro '202601207802', '20260115', 'ALDEB', 'ALDEB'"},
        {"SUPERVIS", "exec marbo..sp_CUST_valfa_macro '202601207802', '20260115', 'ALDEB', 'ALDEB'"}}},
      {"a macro-title to split", "marbo", "CORRBORE",
       {"exec marbo..sp_CUST_extrae_oper_fraccionar @usuario='{u}', @num_ope='202601207802', @fec_ope='20260115', "
        "@central=null, @depositante='BOREA', @sucursal='BOREA'"},
       "exec marbo..sp_CUST_extrae_oper_fraccionar @usuario='{u}', @num_ope='202699999999', @fec_ope='20260115', "
       "@central=null, @depositante='BOREA', @sucursal='BOREA'",
       {{"CORREDOR", "exec marbo..sp_CUST_extrae_oper_fraccionar @usuario='{u}', @num_ope='202601207802', "
                     "@fec_ope='20260115', @central=null, @depositante='ALDEB', @sucursal='ALDEB'"},
        {"SUPERVIS", "exec marbo..sp_CUST_extrae_oper_fraccionar @usuario='{u}', @num_ope='202601207802', "
                     "@fec_ope='20260115', @central=null, @depositante='ALDEB', @sucursal='ALDEB'"}}},
      {"a macro-title's titles, individualised or not", "marbo", "CORRBORE",
       {Fraccion("marbo..sp_CUST_datos_de_la_operac_pr", "202601207802", "20260115", "BOREA"),
        Fraccion("sp_CUST_dato_operacion_individ", "202601207802", "20260115", "BOREA"),
        Fraccion("sp_CUST_dato_operacion_individ", "202601207612", "20260115", "BOREA")},
       Fraccion("marbo..sp_CUST_datos_de_la_operac_pr", "202699999999", "20260115", "BOREA"),
       {{"CORREDOR", Fraccion("marbo..sp_CUST_datos_de_la_operac_pr", "202601207802", "20260115", "ALDEB")},
        {"CORREDOR", Fraccion("sp_CUST_dato_operacion_individ", "202601207802", "20260115", "ALDEB")},
        {"SUPERVIS", Fraccion("sp_CUST_dato_operacion_individ", "202601207802", "20260115", "ALDEB")}}},
      {"an operation's certificate", "marbo", "CORRBORE",
       {"exec marbo..sp_CUST_certificados 'BOREA', 'BOREA', '202601207801', '20260115', null, null, '{u}'",
        "exec marbo..sp_CUST_certificados null, null, '202601207801', '20260115', null, null, '{u}'"},
       "exec marbo..sp_CUST_certificados 'BOREA', 'BOREA', '202699999999', '20260115', null, null, '{u}'",
       {{"CORREDOR", "exec marbo..sp_CUST_certificados 'ALDEB', 'ALDEB', '202601207801', '20260115', null, null, '{u}'"},
        {"SUPERVIS", "exec marbo..sp_CUST_certificados 'ALDEB', 'ALDEB', '202601207801', '20260115', null, null, '{u}'"}}},
      {"an operation's titles free to offer", "marbo", "CORRBORE",
       {"exec marbo..sp_CUST_extrae_oper_isin @num_ope='202601207801'"},
       "exec marbo..sp_CUST_extrae_oper_isin @num_ope='202699999999'",
       {{"CORREDOR", "exec marbo..sp_CUST_extrae_oper_isin @num_ope='202601207801'"},
        {"SUPERVIS", "exec marbo..sp_CUST_extrae_oper_isin @num_ope='202601207801'"}}},
      {"a repurchase's titles by its term operation", "marbo", "CORRBORE",
       {"exec marbo..sp_CUST_extrae_reco_isin @num_ope='202612130747'"},
       "exec marbo..sp_CUST_extrae_reco_isin @num_ope='202699999999'",
       {{"CORREDOR", "exec marbo..sp_CUST_extrae_reco_isin @num_ope='202612130747'"},
        {"SUPERVIS", "exec marbo..sp_CUST_extrae_reco_isin @num_ope='202612130747'"}}},
      {"an issuer's delivery to another buyer: titles, accounts, letter", "marbo", "CORREDOR",
       {"exec marbo..sp_CUST_CargaTitulo_TID '202601207603'"}, "exec marbo..sp_CUST_CargaTitulo_TID '202699999999'",
       {{"CORRBORE", "exec marbo..sp_CUST_CargaTitulo_TID '202601207603'"},
        {"SUPERVIS", "exec marbo..sp_CUST_CargaTitulo_TID '202601207603'"}}},
      {"the accounts of a title another buyer waits for", "marbo", "CORREDOR",
       {"exec marbo..sp_CUST_CargaCtaTitulo_TID '202601207603', '000000760301', 1",
        "exec marbo..sp_CUST_CargaCtaTitulo_TID '202601207603', '760301', 1"},
       "exec marbo..sp_CUST_CargaCtaTitulo_TID '202699999999', '000000760301', 1",
       {{"CORRBORE", "exec marbo..sp_CUST_CargaCtaTitulo_TID '202601207603', '760301', 1"},
        {"SUPERVIS", "exec marbo..sp_CUST_CargaCtaTitulo_TID '202601207603', '000000760301', 1"}}},
      {"another buyer's delivery letter", "marbo", "CORREDOR", {"execute marbo..sp_Entregas_TID '202601207603'"},
       "execute marbo..sp_Entregas_TID '202699999999'",
       {{"CORRBORE", "execute marbo..sp_Entregas_TID '202601207603'"},
        {"SUPERVIS", "execute marbo..sp_Entregas_TID '202601207603'"}}},
      {"a batch's value group", "custodia", "CORRBORE",
       {"exec custodia..sp_INT_CantAmortizaciones @lote=1, @consecutivo=1, @llamada='e'",
        "exec custodia..sp_INT_CantidadDiferente @lote='01', @consecutivo=1, @llamada='e'",
        "exec custodia..sp_INT_MontoCupon @lote=1, @consecutivo=1, @cual=1, @principal=1000, @llamada='e'"},
       "exec custodia..sp_INT_CantAmortizaciones @lote=99, @consecutivo=1, @llamada='e'",
       {{"CORREDOR", "exec custodia..sp_INT_CantAmortizaciones @lote=1, @consecutivo=1, @llamada='e'"},
        {"SUPERVIS", "exec custodia..sp_INT_MontoCupon @lote=1, @consecutivo=1, @cual=1, @principal=1000, @llamada='e'"}}},
      {"the positions a sale may draw on, by another's instruction", "custodia", "CORRBORE",
       {"exec custodia..sp_INT_OperacionesDisponibles @depositante='BOREA', @instruccion=9"},
       "exec custodia..sp_INT_OperacionesDisponibles @depositante='BOREA', @instruccion=99999",
       {{"CORREDOR", "exec custodia..sp_INT_OperacionesDisponibles @depositante='ALDEB', @instruccion=9"},
        {"SUPERVIS", "exec custodia..sp_INT_OperacionesDisponibles @depositante='ALDEB', @instruccion=9"}}},
      {"free titles to contribute, by another's operation", "estandar", "CORRBORE",
       {"exec estandar..sp_ME_dispoinble_aportes @num_ope='202601207801'"},
       "exec estandar..sp_ME_dispoinble_aportes @num_ope='202699999999'",
       {{"CORREDOR", "exec estandar..sp_ME_dispoinble_aportes @num_ope='0002612000'"},
        {"SUPERVIS", "exec estandar..sp_ME_dispoinble_aportes @num_ope='0002612000'"}}},
      {"another's account's free face", "custodia", "CORRBORE",
       {"exec custodia..sp_ExtraeSaldosTraspasos @nem_dep = 'BOREA', @cuenta = '021010000005052', "
        "@isin = 'KTMHAC078107'"},
       "exec custodia..sp_ExtraeSaldosTraspasos @nem_dep = 'BOREA', @cuenta = '021099999999999', @isin = 'KTMHAC078107'",
       {{"CORREDOR", "exec custodia..sp_ExtraeSaldosTraspasos @nem_dep = 'ALDEB', @cuenta = '021010000005052', "
                     "@isin = 'KTMHAC078107'"},
        {"SUPERVIS", "exec custodia..sp_ExtraeSaldosTraspasos @nem_dep = 'ALDEB', @cuenta = '021010000005052', "
                     "@isin = 'KTMHAC078107'"}}},
      {"a movement's annotated lines", "custodia", "CORRBORE", {"exec custodia..sp_INT_ValoresMovAnotacion @mov_anotacion=2"},
       "exec custodia..sp_INT_ValoresMovAnotacion @mov_anotacion=999",
       {{"CORREDOR", "exec custodia..sp_INT_ValoresMovAnotacion @mov_anotacion=2"},
        {"SUPERVIS", "exec custodia..sp_INT_ValoresMovAnotacion @mov_anotacion=2"}}},
      {"an operation's annotated positions", "custodia", "CORRBORE",
       {"exec custodia..sp_INT_ValoresMovAnotaOpe @mov_anotacion=999, @operacion='202600000028'",
        "exec custodia..sp_INT_ValoresMovAnotaOpe @mov_anotacion=2, @operacion='202600001201'"},
       "exec custodia..sp_INT_ValoresMovAnotaOpe @mov_anotacion=999, @operacion='202699999999'",
       {{"CORREDOR", "exec custodia..sp_INT_ValoresMovAnotaOpe @mov_anotacion=999, @operacion='202600000028'"},
        {"SUPERVIS", "exec custodia..sp_INT_ValoresMovAnotaOpe @mov_anotacion=2, @operacion='202600001201'"}}},
      {"the weekly maturities of an issue another holds", "marbo", "CORRBORE",
       {"exec marbo..sp_CUST_vencimiento_semanal @nem_emi='BCCEN', @fecha_desde='20260101', @fecha_hasta='20301231'",
        "exec marbo..sp_CUST_vencimiento_semanal null, 'BCCEN', null, null, '20260101', '20301231', null, null, 'si', "
        "'si'"},
       "exec marbo..sp_CUST_vencimiento_semanal @nem_emi='NADIE', @fecha_desde='20260101', @fecha_hasta='20301231'",
       {{"CORREDOR", "exec marbo..sp_CUST_vencimiento_semanal @nem_emi='BCCEN', @fecha_desde='20260101', "
                     "@fecha_hasta='20301231'"},
        {"SUPERVIS", "exec marbo..sp_CUST_vencimiento_semanal @nem_emi='BCCEN', @fecha_desde='20260101', "
                     "@fecha_hasta='20301231'"}}},
      {"their weekly summary", "marbo", "CORRBORE",
       {"exec marbo..sp_CUST_resumen_venc_semanal @nem_emi='BCCEN', @fecha_desde='20260101', @fecha_hasta='20301231'"},
       "exec marbo..sp_CUST_resumen_venc_semanal @nem_emi='NADIE', @fecha_desde='20260101', @fecha_hasta='20301231'",
       {{"CORREDOR", "exec marbo..sp_CUST_resumen_venc_semanal @nem_emi='BCCEN', @fecha_desde='20260101', "
                     "@fecha_hasta='20301231'"},
        {"SUPERVIS", "exec marbo..sp_CUST_resumen_venc_semanal @nem_emi='BCCEN', @fecha_desde='20260101', "
                     "@fecha_hasta='20301231'"}}},
      {"another company's user's profile", "custodia", "CORRBORE",
       {"execute custodia..sp_UTIL_Perfil @usuario='GERENTEP',@sistema='VORTA',@perfil=null,@llamada='e',"
        "@tipo_empresa='PUESTO'",
        "exec custodia..sp_UTIL_Perfil @usuario='gerentep', @sistema='vorta'"},
       "execute custodia..sp_UTIL_Perfil @usuario='NADIE',@sistema='VORTA',@perfil=null,@llamada='e',"
       "@tipo_empresa='PUESTO'",
       {{"CORREDOR", "exec custodia..sp_UTIL_Perfil @usuario='GERENTEP', @sistema='VORTA'"},
        {"DIRECTOR", "exec custodia..sp_UTIL_Perfil @usuario='GERENTEP', @sistema='VORTA'"},
        {"CORRBORE", "exec custodia..sp_UTIL_Perfil @usuario='{u}', @sistema='VORTA'"}}},
      {"a participant's user's profile, to the regulator", "custodia", "SUPERVIS",
       {"exec custodia..sp_UTIL_Perfil @usuario='GERENTEP', @sistema='VORTA'"},
       "exec custodia..sp_UTIL_Perfil @usuario='NADIE', @sistema='VORTA'",
       {{"SUPERVIS", "exec custodia..sp_UTIL_Perfil @usuario='{u}', @sistema='VORTA'"}}},
      {"another seller's delivery letter", "marbo", "CORREDOR", {"execute marbo..sp_Entregas_TRUSK null,'DEPAL',null"},
       "execute marbo..sp_Entregas_TRUSK null,'NADIE',null",
       {{"DEPOSITA", "execute marbo..sp_Entregas_TRUSK null,'DEPAL',null"},
        {"SUPERVIS", "execute marbo..sp_Entregas_TRUSK '01','DEPAL','DEPAL'"}}},
      {"another's sale, checked against an operation", "custodia", "CORRBORE",
       {"exec custodia..sp_INT_ValidaCompraVenta @operacion='202600000035', @depositante='BOREA', "
        "@sucursal='BOREA', @venta='000260000000', @llamada='e'"},
       "exec custodia..sp_INT_ValidaCompraVenta @operacion='202600000035', @depositante='BOREA', @sucursal='BOREA', "
       "@venta='000269999999', @llamada='e'",
       {{"CORREDOR", "exec custodia..sp_INT_ValidaCompraVenta @operacion='202600000035', @depositante='ALDEB', "
                     "@sucursal='ALDEB', @venta='000260000000', @llamada='e'"},
        {"SUPERVIS", "exec custodia..sp_INT_ValidaCompraVenta @operacion='202600000035', @depositante='ALDEB', "
                     "@sucursal='ALDEB', @venta='000260000000', @llamada='e'"}},
       {"000260000000", "000269999999"}},
      {"another's sale, sought as a position sale", "custodia", "DEPOSITA",
       {"exec custodia..sp_INT_BusqueVentaPosicion @nem_dep='DEPAL', @nem_suc='DEPAL', @venta='000260000000'"},
       "exec custodia..sp_INT_BusqueVentaPosicion @nem_dep='DEPAL', @nem_suc='DEPAL', @venta='000269999999'",
       {{"CORREDOR", "exec custodia..sp_INT_BusqueVentaPosicion @nem_dep='ALDEB', @nem_suc='ALDEB', "
                     "@venta='000260001158'"},
        {"SUPERVIS", "exec custodia..sp_INT_BusqueVentaPosicion @nem_dep='ALDEB', @nem_suc='ALDEB', "
                     "@venta='000260001158'"}},
       {"000260000000", "000269999999"}},
      {"one's positions in the issue of another's sale", "custodia", "CORRBORE",
       {"exec custodia..sp_INT_OpCandidatasVenta @venta='000260000000', @depositante='BOREA', @sucursal='BOREA'"},
       "exec custodia..sp_INT_OpCandidatasVenta @venta='000269999999', @depositante='BOREA', @sucursal='BOREA'",
       {{"CORREDOR", "exec custodia..sp_INT_OpCandidatasVenta @venta='000260000000', @depositante='ALDEB', "
                     "@sucursal='ALDEB'"},
        {"SUPERVIS", "exec custodia..sp_INT_OpCandidatasVenta @venta='000260000000', @depositante='ALDEB', "
                     "@sucursal='ALDEB'"}}},
  };
  for (const auto& l : lecturas) {
    SCOPED_TRACE(l.caso);
    const std::string nadie = Todo(EjecuteComo(l.login, l.base, Como(l.nadie, l.login)));
    const auto [llave, deNadie] = l.llaveEnMensaje;
    for (const std::string& ajena : l.ajenas) {
      std::string respuesta = Todo(EjecuteComo(l.login, l.base, Como(ajena, l.login)));
      // A message may repeat the key it was asked about, which alone would make the two answers
      // differ, so the foreign key is rewritten as nobody's: 000260000000 becomes 000269999999.
      // The check for an empty key has to come first, since an empty text is found at position 0
      // again and again and the loop would never end; rows that give no pair rely on it. For the
      // same reason nobody's key must not contain the foreign one.
      for (std::size_t p; !llave.empty() && (p = respuesta.find(llave)) != std::string::npos;)
        respuesta.replace(p, llave.size(), deNadie);
      // The answer need not be empty or free of messages: a refusal passes too, provided that an
      // unknown key gets exactly the same one.
      EXPECT_EQ(respuesta, nadie) << ajena;
    }
    for (const auto& [lector, sql] : l.lectores) {
      // The marker is filled with the reader and not with the row's login, so that @usuario agrees
      // with who runs the call. These reads give the comparison above its worth: a procedure that
      // answered nothing to anybody would pass it.
      const std::string filas = FilasOMensaje(lector, l.base, Como(sql, lector));
      EXPECT_NE(filas, "") << lector;
      EXPECT_NE(filas, "-") << lector;
      EXPECT_NE(filas.substr(0, 1), "!") << lector << ": " << filas;
      // A search with rfind from position 0 looks at the start of the text alone, so a -1 further
      // on is let through. An answer whose first column is -1 doesn't count as a reading, although
      // it is a row and passes the three checks before this one.
      EXPECT_NE(filas.rfind("-1|", 0), 0U) << lector << ": " << filas;
    }
  }
}

// The regulator reads every participant's rows through every read, naming ALDEB.
TEST_F(Lecturas, ElReguladorLeeTodo) {
  // The regulator's answers are compared with those of ALDEB's broker and not with literal rows,
  // so new demo data doesn't disturb this test as long as both logins see it.
  const struct {
    const char* base;
    const char* sql;
  } lecturas[] = {
      {"marbo", "exec marbo..sp_CUST_ObtieneCuenta @nem_dep='ALDEB', @nem_suc='ALDEB', @cod_cta='000', @cod_sub='112'"},
      {"marbo", "exec marbo..sp_CUST_datos_de_la_operacion @usuario='{u}', @num_ope='202601207801', "
                "@fec_ope='20260115', @nem_dep='ALDEB', @nem_suc='ALDEB'"},
      {"custodia", "exec custodia..sp_ExtraeDetSaldoReportoCta @IdSaldo=1, @Fecha='20261231'"},
  };
  for (const auto& l : lecturas) {
    SCOPED_TRACE(l.sql);
    const std::string filas = FilasOMensaje("SUPERVIS", l.base, Como(l.sql, "SUPERVIS"));
    // These checks are needed beside the equality below, which would also hold if both logins got
    // the same message or nothing at all.
    EXPECT_NE(filas.substr(0, 1), "!") << filas;
    EXPECT_NE(filas, "-");
    EXPECT_NE(filas, "");
    EXPECT_EQ(FilasOMensaje("CORREDOR", l.base, Como(l.sql, "CORREDOR")), filas);
  }
}

// A read that names no participant answers the login's company's rows; the regulator's, every
// participant's (its guarantee screens send its own company for every broker).
TEST_F(Lecturas, SinNombrarANadieLeeLoPropio) {
  // The same text runs under BOREA's broker and under the regulator, so a difference in rows can
  // come only from the login. Both guarantee calls name 'SUREG', the regulator's own company: for
  // the regulator it opens every broker's rows, and from BOREA's broker it must not bring ALDEB's.
  const struct {
    const char* caso;
    const char* base;
    const char* sql;
    // The mark must be something that BOREA's own rows don't contain. Pending sales are marked by
    // the number 000260000208 and not by ALDEB, since ALDEB also sells to BOREA and its name
    // stands in rows BOREA may read. Balances are marked by KTFENI016009 because BOREA holds part
    // of KTFENI014814. The books and the holders' movements use an issuer code or a holder number,
    // such as ALIMS or L000000001.
    const char* ajeno;  // what marks a row of ALDEB's
    bool alPrincipio;   // the mark opens the row
  } lecturas[] = {
      {"pending sales", "custodia", "exec custodia..sp_INT_InformeVenPen @pue_ven=null", "|000260000208|", false},
      {"an issue's balances", "custodia",
       "exec custodia..pa_INTER_InformeSaldosEmision @fecha='20261214', @nem_emi=null, @estado='T'", "|KTFENI016009|",
       false},
      {"portfolio by account", "marbo", "exec marbo..sp_CUST_estruct_cartera_cuenta null,null,'202612','01'", "|ALDEB", false},
      {"notes", "liquid", "exec liquid..sp_imprimenotas '20261214',null,'N'", "|ALDEB|", false},
      {"entities' waiting contributions", "custodia", "exec custodia..sp_ExtraeAportesPendientes", "OC-ALDEB", false},
      {"free titles to contribute", "estandar", "exec estandar..sp_ME_dispoinble_aportes", "|02101", false},
      {"guarantees by broker", "bursatil", "exec bursatil..sp_repo_gar 'SUREG','0'", "|ALDEB", false},
      {"guarantee rows by broker", "bursatil", "exec bursatil..sp_repo_detgar 'SUREG','0'", "|ALDEB", false},
      {"weekly maturities", "marbo",
       "exec marbo..sp_CUST_vencimiento_semanal null, null, null, null, '20260101', '20301231', null, null, 'si', 'si'",
       "|ALDEB|", false},
      {"an issuer's book of shareholders", "custodia",
       "exec custodia..sp_ACC_InformeLibroAccionistas @emisor=null, @tipo_informe='A', @fecha='20261214'", "ALIMS|", true},
      {"a fund's book", "custodia",
       "exec custodia..sp_ACC_ResumenLibroAccio @emisor=null, @tipo_informe='I', @fecha='20261214'", "HORIZ|", true},
      {"holders' movements", "custodia",
       "execute sp_ACC_InformeMovAccionista @num_acc=null, @emisor=null, @desde='20000101', @hasta='20261214', "
       "@tipo_informe='A'",
       "L000000001|", true},
  };
  for (const auto& l : lecturas) {
    SCOPED_TRACE(l.caso);
    const auto deAldeb = [&l](const std::string& filas) {
      if (!l.alPrincipio) return filas.find(l.ajeno) != std::string::npos;
      // The first column has no bar before it, and a plain search for "ALIMS|" would also match
      // the end of a longer value. The mark must therefore open the whole text or follow the
      // semicolon that parts two rows: in "HORIZ|...;ALIMS|..." it is found as ";ALIMS|".
      return filas.rfind(l.ajeno, 0) == 0 || filas.find(std::string(";") + l.ajeno) != std::string::npos;
    };
    // BOREA's answer may be empty, as it need not have anything of the kind; a message is not
    // accepted.
    const std::string propias = FilasOMensaje("CORRBORE", l.base, l.sql);
    EXPECT_FALSE(deAldeb(propias)) << propias;
    EXPECT_NE(propias.substr(0, 1), "!") << propias;
    // Shows that the mark is really in the data. If the demo data lost that row, the check on
    // BOREA would go on passing without testing anything, and this one would fail instead.
    const std::string todas = FilasOMensaje("SUPERVIS", l.base, l.sql);
    EXPECT_TRUE(deAldeb(todas)) << todas;
  }
}

// What a login reads of its own besides what it holds: the purchases a seller sells it, the
// issues it issued (whole); in another's issue, its own holding alone.
TEST_F(Lecturas, CadaUnoLeeLoSuyo) {
  // Run under both sides of one sale: the row from ALDEB to BOREA must reach the buyer as well as
  // the seller, though neither is named in the call.
  const std::string ventas = "exec custodia..sp_INT_InformeVenPen @pue_ven=null";
  // Three logins run this and must get different views of KTFENI014814: its issuer and the
  // regulator see the full 200,000.00, BOREA's broker its own 80,000.00. A total worked out
  // without regard to the login would show up here.
  const std::string emision =
      "exec custodia..pa_INTER_InformeSaldosEmision @fecha='20261214', @nem_emi=null, @estado='T'";
  const std::string libro = "exec custodia..sp_ACC_InformeLibroAccionistas @emisor=null, @tipo_informe='A', @fecha='20261214'";
  const struct {
    const char* caso;
    const char* login;
    const std::string& sql;
    // A text that stops after a bar makes its last value match whole. BOREA's balance row goes on
    // past the 80,000.00 to the amounts that follow, so these are compared as well.
    const char* fila;  // a row of the login's own, in full or its start
  } lecturas[] = {
      {"a purchase from another seller", "CORRBORE", ventas, "ALDEB|ALDEBARAN VALORES PUESTO DE BOLSA S.A.|BOREA|"},
      {"a purchase, by its seller", "CORREDOR", ventas, "ALDEB|ALDEBARAN VALORES PUESTO DE BOLSA S.A.|BOREA|"},
      {"the issuer's own issue whole", "EMISOR", emision, "14/12/2026|KTFENI014814|02|DOLARES|5000000.00|200000.00|"},
      {"one's holding in another's issue", "CORRBORE", emision,
       "14/12/2026|KTFENI014814|02|DOLARES|5000000.00|80000.00|80000.00|0.00|0.00"},
      {"every holding, for the regulator", "SUPERVIS", emision,
       "14/12/2026|KTFENI014814|02|DOLARES|5000000.00|200000.00|"},
      {"the issuer's own book, naming no issuer", "EMIALIM", libro, "ALIMS||||ALIMENTOS DEL VALLE S.A.||1500000|100000|"},
  };
  for (const auto& l : lecturas) {
    SCOPED_TRACE(l.caso);
    const std::string filas = FilasOMensaje(l.login, "custodia", l.sql);
    // The row may stand anywhere in the answer, but it must begin there, at the start of the text
    // or after a semicolon. Other rows are not looked at: this test shows what a login does read,
    // and the one before it what it must not.
    EXPECT_TRUE(filas.rfind(l.fila, 0) == 0 || filas.find(std::string(";") + l.fila) != std::string::npos) << filas;
  }
}

// The daily maturities: the regulator chooses ALDEB and reads what ALDEB's broker reads.
TEST_F(Lecturas, ElReguladorEscogeElDepositante) {
  // The period is 14 and 15 December 2026, starting on the pinned clock's day. ALDEB is named in
  // the call itself, so the same text serves its broker and the regulator without any change.
  const std::string vencimientos =
      " exec custodia..sp_INT_ExtraeVencimientos '20261214','20261215','ALDEB','ALDEB',null,null,null,null,null,null,"
      "null,0,'CL'";
  const std::string delCorredor = FilasOMensaje("CORREDOR", "custodia", vencimientos);
  // Operation 202600000035 must be there before the two answers are compared; otherwise two empty
  // texts, or the same message twice, would pass as agreement.
  EXPECT_NE(delCorredor.find("202600000035"), std::string::npos) << delCorredor;
  EXPECT_EQ(FilasOMensaje("SUPERVIS", "custodia", vencimientos), delCorredor);
}

}  // namespace prueba_lecturas_cpp
