// A title's face in local custody moves only with its custody movement, on the demo data: a
// plain statement, a procedure in text and one in C++ that change, add or remove a title without
// recording its movement are undone with the title as it was, whoever calls them; the same
// change that records the movement goes through, and so do the custody movements themselves.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "CarpetaPrueba.h"
#include "server/Funciones.h"
#include "server/procedures/Parametros.h"

namespace prueba_regla_facial_titulos_cpp {

std::string SoloMovimientos(const std::string& titulo) {
  return "!Los títulos en custodia entran, cambian de facial y salen solo por los movimientos de custodia, que "
         "guardan su historia (título " + titulo + " de la operación 202601207806).";
}

// Another participant's login writes no row of ALDEB's.
const char* const kAjeno =
    "!El usuario CORRBORE no puede modificar una fila de CEMADETA que no es de su empresa: no se grabó nada.";

// Operation 7806: one title of 250,000.00 of KTMHAC078107 in ALDEB's 000-631, nothing pledged.
const char* const kTitulo = "num_ope = '202601207806' and num_tit = '000000780601'";

// What each way of writing does to the title; @historia 1 records its movement first.
const char* const kEscrituras =
    "if @historia = 1 insert CEHISENC (con_mov, fec_mov, tip_mov, ind_esp, num_ope, fec_ope, nem_dep, nem_suc, "
    "num_tit, num_cup, num_amo, conse, cod_cta, cod_sub, val_fa, usuario) select (select isnull(max(con_mov), 0) + 1 "
    "from CEHISENC), getdate(), 'TRA', 'A', d.num_ope, d.fec_ope, e.nem_dep, e.nem_suc, d.num_tit, d.num_cup, "
    "d.num_amo, d.conse, d.cod_cta, d.cod_sub, d.val_fa, 'sa' from CEMADETA d join CEMAENCA e on e.num_ope = "
    "d.num_ope and e.fec_ope = d.fec_ope where d.num_ope = '202601207806' and d.num_tit = '000000780601'\n"
    "if @caso = 'facial' update CEMADETA set val_fa = 1 where num_ope = '202601207806' and num_tit = '000000780601'\n"
    "if @caso = 'cero' update CEMADETA set val_fa = 0 where num_ope = '202601207806' and num_tit = '000000780601'\n"
    "if @caso = 'baja' delete CEMADETA where num_ope = '202601207806' and num_tit = '000000780601'\n"
    "if @caso = 'cero de todos' update CEMADETA set val_fa = case when num_ope = '202601207806' and num_tit = "
    "'000000780601' then 0 else val_fa end\n"
    "if @caso = 'alta' insert CEMADETA (num_ope, fec_ope, num_tit, conse, num_cup, num_amo, cod_cta, cod_sub, val_fa) "
    "select num_ope, fec_ope, '000000780602', 1, num_cup, num_amo, cod_cta, cod_sub, 5000 from CEMADETA where "
    "num_ope = '202601207806' and num_tit = '000000780601'\n"
    "if @caso = 'parte' begin update CEMADETA set val_fa = 200000 where num_ope = '202601207806' and num_tit = "
    "'000000780601' insert CEMADETA (num_ope, fec_ope, num_tit, conse, num_cup, num_amo, cod_cta, cod_sub, val_fa) "
    "select num_ope, fec_ope, num_tit, 2, num_cup, num_amo, cod_cta, cod_sub, 50000 from CEMADETA where num_ope = "
    "'202601207806' and num_tit = '000000780601' end\n";

class FacialTitulos : public pruebas::PruebaConCarpeta {
 protected:
  static void SetUpTestSuite() {
    PruebaConCarpeta::SetUpTestSuite();
    const std::vector<servidor::ParametroProc> parametros = {servidor::ParametroProc::Opcional("@caso"),
                                                             servidor::ParametroProc::Opcional("@historia")};
    servidor::RegistreProcedimientoSql("marbo", "sp_prueba_titulo_texto", parametros, kEscrituras);
    servidor::RegistreProcedimiento("marbo", "sp_prueba_titulo_cpp", parametros,
                                    [](servidor::ContextoProc& c) { c.Ejecute(kEscrituras); });
  }
  void SetUp() override {
    servidor::FijeReloj([] { return servidor::FechaHora{2026, 12, 14, 10, 0, 0, 0}; });
    EjecuteComo("GERENTEP", "bursatil", "select 1");
  }
  void TearDown() override { servidor::FijeReloj({}); }
  // The title's rows: count, accounts and face.
  std::string Titulo() {
    return Fila("marbo", "select count(*), min(cod_cta + cod_sub), sum(val_fa) from CEMADETA where num_ope = "
                         "'202601207806'");
  }
  // The title's movements recorded.
  int Movimientos() { return std::stoi(Fila("marbo", std::string("select count(*) from CEHISENC where ") + kTitulo)); }
};

TEST_F(FacialTitulos, SinSuMovimientoNingunCaminoMueveElFacial) {
  const std::string antes = Titulo();
  ASSERT_EQ(antes, "1|000631|250000.00");
  const int movimientos = Movimientos();
  const std::string plano = std::string("update marbo..CEMADETA set val_fa = 1 where ") + kTitulo;
  const struct {
    std::string caso;
    std::string sql;
  } rehusadas[] = {
      {"plain update of the face", plano},
      {"plain delete, title removed", std::string("delete marbo..CEMADETA where ") + kTitulo},
      {"plain insert, title added",
       std::string("insert marbo..CEMADETA (num_ope, fec_ope, num_tit, conse, cod_cta, cod_sub, val_fa) select "
                   "num_ope, fec_ope, '000000780602', 1, cod_cta, cod_sub, 5000 from marbo..CEMADETA where ") +
           kTitulo},
      {"text procedure, face", "exec marbo..sp_prueba_titulo_texto @caso = 'facial', @historia = 0"},
      {"text procedure, title removed", "exec marbo..sp_prueba_titulo_texto @caso = 'baja', @historia = 0"},
      {"text procedure, title added", "exec marbo..sp_prueba_titulo_texto @caso = 'alta', @historia = 0"},
      {"C++ procedure, face", "exec marbo..sp_prueba_titulo_cpp @caso = 'facial', @historia = 0"},
      {"C++ procedure, title removed", "exec marbo..sp_prueba_titulo_cpp @caso = 'baja', @historia = 0"},
      {"C++ procedure, title added", "exec marbo..sp_prueba_titulo_cpp @caso = 'alta', @historia = 0"},
  };
  for (const char* login : {"sa", "CORREDOR", "CORRBORE"})
    for (const auto& k : rehusadas) {
      SCOPED_TRACE(std::string(login) + ": " + k.caso);
      const std::string r = FilasOMensaje(login, "marbo", k.sql);
      if (login == std::string("sa") || (k.sql.rfind("exec", 0) == 0 && login == std::string("CORREDOR"))) {
        EXPECT_EQ(r, SoloMovimientos(k.caso.find("added") == std::string::npos ? "000000780601" : "000000780602"));
      } else if (k.sql.rfind("exec", 0) == 0) {
        EXPECT_EQ(r, kAjeno);
      } else {
        EXPECT_EQ(r.rfind("!" + procedimientos::Mayusculas(k.sql.substr(0, k.sql.find(' '))) + " permission denied", 0), 0u) << r;
      }
      EXPECT_EQ(Titulo(), antes);
      EXPECT_EQ(Movimientos(), movimientos);
    }
  // A coupon is a title of its own, named so.
  const std::string cupon = "select val_fa from marbo..CEMADETA where num_ope = '202612140016' and num_cup = "
                            "'000000000003'";
  EXPECT_EQ(FilasOMensaje("sa", "marbo", "update marbo..CEMADETA set val_fa = val_fa + 1 where num_ope = "
                                         "'202612140016' and num_cup = '000000000003'"),
            "!Los títulos en custodia entran, cambian de facial y salen solo por los movimientos de custodia, que "
            "guardan su historia (título 000000000001, cupón 000000000003 de la operación 202612140016).");
  EXPECT_EQ(Fila("marbo", cupon), "10625.00");
  // A split of the title among its rows keeps its face: no movement of face to record.
  for (const char* proc : {"sp_prueba_titulo_texto", "sp_prueba_titulo_cpp"}) {
    SCOPED_TRACE(proc);
    EXPECT_EQ(FilasOMensaje("CORREDOR", "marbo", std::string("exec marbo..") + proc + " @caso = 'parte', @historia = 0"),
              "-");
    EXPECT_EQ(Titulo(), "2|000631|250000.00");
    ASSERT_EQ(Errores(EjecuteMovimiento(std::string("delete CEMADETA where conse = 2 and ") + kTitulo + "\nupdate "
                                        "CEMADETA set val_fa = 250000 where " + kTitulo,
                                        {"202601207806"})),
              "");
  }
}

// A request undone by another rule leaves no movement behind for the next one to lean on.
TEST_F(FacialTitulos, UnMovimientoDeshechoNoValeParaElSiguiente) {
  const int movimientos = Movimientos();
  for (const char* proc : {"sp_prueba_titulo_texto", "sp_prueba_titulo_cpp"}) {
    SCOPED_TRACE(proc);
    EXPECT_EQ(FilasOMensaje("CORREDOR", "marbo", std::string("exec marbo..") + proc + " @caso = 'cero', @historia = 1"),
              "!Los libros no admiten en la cuenta 021010000006318, Isin KTMHAC078107 un monto de cero o negativo, ni "
              "mayor que el total que lo contiene.");
    EXPECT_EQ(Movimientos(), movimientos);
    EXPECT_EQ(FilasOMensaje("sa", "marbo", std::string("update marbo..CEMADETA set val_fa = 1 where ") + kTitulo),
              SoloMovimientos("000000780601"));
    EXPECT_EQ(Titulo(), "1|000631|250000.00");
  }
}

// A write of every title in custody (far more keys than a request of a few rows) is judged as the
// write of the one title it breaks, with the same refusal, and nothing of it stays; left as it
// stands, it goes through.
TEST_F(FacialTitulos, UnaEscrituraDeTodosSeJuzgaComoLaDeUno) {
  const std::string todos = Fila("marbo", "select count(*), sum(val_fa) from CEMADETA");
  ASSERT_GT(std::stoi(todos.substr(0, todos.find('|'))), 1000);
  const int movimientos = Movimientos();
  const std::string cero = "!Los libros no admiten en la cuenta 021010000006318, Isin KTMHAC078107 un monto de cero o "
                           "negativo, ni mayor que el total que lo contiene.";
  const struct {
    std::string caso, sql, respuesta;
  } casos[] = {
      {"face moved without its movement",
       std::string("update marbo..CEMADETA set val_fa = case when ") + kTitulo + " then 1 else val_fa end",
       SoloMovimientos("000000780601")},
      {"face of zero, its movement recorded", "exec marbo..sp_prueba_titulo_texto @caso = 'cero de todos', @historia = 1",
       cero},
      {"every title as it stands", "update marbo..CEMADETA set val_fa = val_fa", "-"},
  };
  for (const auto& k : casos) {
    SCOPED_TRACE(k.caso);
    EXPECT_EQ(FilasOMensaje("sa", "marbo", k.sql), k.respuesta);
    EXPECT_EQ(Fila("marbo", "select count(*), sum(val_fa) from CEMADETA"), todos);
    EXPECT_EQ(Titulo(), "1|000631|250000.00");
    EXPECT_EQ(Movimientos(), movimientos);
  }
}

TEST_F(FacialTitulos, ConSuMovimientoElFacialCambia) {
  // every way of writing, the movement recorded in the same request
  int movimientos = Movimientos();
  for (const char* proc : {"sp_prueba_titulo_texto", "sp_prueba_titulo_cpp"}) {
    SCOPED_TRACE(proc);
    const std::string exec = std::string("exec marbo..") + proc;
    EXPECT_EQ(FilasOMensaje("CORRBORE", "marbo", exec + " @caso = 'facial', @historia = 1"), kAjeno);
    EXPECT_EQ(Titulo(), "1|000631|250000.00");
    EXPECT_EQ(FilasOMensaje("CORREDOR", "marbo", exec + " @caso = 'facial', @historia = 1"), "-");
    ++movimientos;
    EXPECT_EQ(Titulo(), "1|000631|1.00");
    EXPECT_EQ(Movimientos(), movimientos);
    EXPECT_EQ(FilasOMensaje("CORREDOR", "marbo", exec + " @caso = 'baja', @historia = 1"), "-");
    ++movimientos;
    EXPECT_EQ(Titulo(), "0||");
    EXPECT_EQ(Movimientos(), movimientos);
    ASSERT_EQ(Errores(EjecuteMovimiento("insert CEMADETA (num_ope, fec_ope, num_tit, conse, num_cup, num_amo, cod_cta, "
                                        "cod_sub, val_fa, nem_cus, sub_cus, ind_blo, ind_gar) select num_ope, fec_ope, "
                                        "'000000780601', 1, '000000000000', '000000000000', '000', '631', 250000, "
                                        "'QVD', 'QVD', 'N', 'N' from CEMAENCA where num_ope = '202601207806'",
                                        {"202601207806"})),
              "");
    ++movimientos;
    EXPECT_EQ(Titulo(), "1|000631|250000.00");
    EXPECT_EQ(Movimientos(), movimientos);
  }
}

}  // namespace prueba_regla_facial_titulos_cpp
