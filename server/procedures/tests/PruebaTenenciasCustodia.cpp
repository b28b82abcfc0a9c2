// The holdings helpers of the movement procedures on a small operation of five holdings: pages
// in both key orders, the marks of one page, moves with their history, the entries unpacked,
// and the dates and marking procedures as the screens call them.
#include <gtest/gtest.h>

#include <string>

#include "CarpetaPrueba.h"
#include "server/procedures/Parametros.h"
#include "server/procedures/TenenciasCustodia.h"

namespace prueba_tenencias_custodia_cpp {

using namespace procedimientos;
using servidor::ContextoProc;

const std::string T1 = "000007500001", T2 = "000007500002", Z = "000000000000", U = "000000000001";

// A: title 1; B: its coupon 1; C: its amortisation 1; D: title 2 in guarantee custody; E: title
// 2's second holding. Transfer order A C B D E; exit order A B C D E.
const char* const kOperacion =
    "insert into marbo..CEMAENCA (num_ope, fec_ope, nem_dep, nem_suc, usu_uso) values ('OPE', '20260112', 'ALDEB', "
    "'ALDEB', USO)\n"
    "insert into marbo..CEMADETA (num_ope, fec_ope, num_tit, conse, num_cup, num_amo, cod_cta, cod_sub, val_fa, "
    "fec_ven, nem_cus, sub_cus, ind_blo) values "
    "('OPE', '20260112', '000007500001', 1, '000000000000', '000000000000', '000', '112', 1000, '20300115', 'QVD', "
    "'QVD', 'N')\n"
    "insert into marbo..CEMADETA (num_ope, fec_ope, num_tit, conse, num_cup, num_amo, cod_cta, cod_sub, val_fa, "
    "fec_ven, nem_cus, sub_cus, ind_blo) values "
    "('OPE', '20260112', '000007500001', 1, '000000000001', '000000000000', '000', '112', 35.5, '20270115', 'QVD', "
    "'QVD', 'N')\n"
    "insert into marbo..CEMADETA (num_ope, fec_ope, num_tit, conse, num_cup, num_amo, cod_cta, cod_sub, val_fa, "
    "fec_ven, nem_cus, sub_cus, ind_blo) values "
    "('OPE', '20260112', '000007500001', 1, '000000000000', '000000000001', '000', '112', 100, '20280115', 'QVD', "
    "'QVD', 'N')\n"
    "insert into marbo..CEMADETA (num_ope, fec_ope, num_tit, conse, num_cup, num_amo, cod_cta, cod_sub, val_fa, "
    "fec_ven, nem_cus, sub_cus, ind_blo) values "
    "('OPE', '20260112', '000007500002', 1, '000000000000', '000000000000', '000', '240', 500, '20300115', 'QVD', "
    "'GARBO', 'S')\n"
    "insert into marbo..CEMADETA (num_ope, fec_ope, num_tit, conse, num_cup, num_amo, cod_cta, cod_sub, val_fa, "
    "fec_ven, nem_cus, sub_cus, ind_blo) values "
    "('OPE', '20260112', '000007500002', 2, '000000000000', '000000000000', '000', '240', 500, '20300115', 'ADMIN', "
    "'ADMIN', 'N')\n";

std::string Reemplace(std::string s, const std::string& de, const std::string& a) {
  for (std::size_t p = s.find(de); p != std::string::npos; p = s.find(de, p + a.size())) s.replace(p, de.size(), a);
  return s;
}

std::optional<std::string> Opcional(ContextoProc& c, const char* n) {
  const auto& v = c.Arg(n);
  return v.EsNulo() ? std::nullopt : std::optional<std::string>(v.Texto());
}

// Wrappers that let the batches reach the helpers.
void RegistreEnvolturas() {
  servidor::RegistreProcedimiento(
      "marbo", "sp_prueba_pagina",
      Opcionales({"@orden", "@usuario", "@num_ope", "@fec_ope", "@condicion", "@direccion", "@maxregistros",
                  "@destino"}),
      [](ContextoProc& c) {
        DevuelvaPagina(c, c.Arg("@orden").Entero() == 1 ? OrdenTenencias::Traspaso : OrdenTenencias::Salida,
                       c.Arg("@usuario").Texto(), c.Arg("@num_ope").Texto(), c.Arg("@fec_ope").Texto(),
                       Opcional(c, "@condicion"), static_cast<int>(c.Arg("@direccion").Entero()),
                       static_cast<int>(c.Arg("@maxregistros").Entero()), c.Arg("@destino").Entero() == 1);
      });
  servidor::RegistreProcedimiento(
      "marbo", "sp_prueba_marcas",
      Opcionales({"@usuario", "@num_ope", "@fec_ope", "@primero", "@ultimo", "@hilera1", "@hilera2"}),
      [](ContextoProc& c) {
        ApliqueMarcasPagina(c, OrdenTenencias::Traspaso, c.Arg("@usuario").Texto(), c.Arg("@num_ope").Texto(),
                            c.Arg("@fec_ope").Texto(), Opcional(c, "@primero"), Opcional(c, "@ultimo"),
                            DesempaqueTenencias(HilerasDe(c, 2)));
      });
  servidor::RegistreProcedimiento(
      "marbo", "sp_prueba_mueva",
      Opcionales({"@usuario", "@num_ope", "@fec_ope", "@todo", "@cod_cta", "@cod_sub", "@nem_cus", "@sub_cus",
                  "@id_mot"}),
      [](ContextoProc& c) {
        MovimientoTenencias m;
        m.numOpe = c.Arg("@num_ope").Texto();
        m.fecOpe = c.Arg("@fec_ope").Texto();
        m.usuario = c.Arg("@usuario").Texto();
        m.todo = c.Arg("@todo").Entero() == 1;
        m.codCta = Opcional(c, "@cod_cta");
        m.codSub = Opcional(c, "@cod_sub");
        m.nemCus = Opcional(c, "@nem_cus");
        m.subCus = Opcional(c, "@sub_cus");
        if (!c.Arg("@id_mot").EsNulo()) m.idMot = static_cast<int>(c.Arg("@id_mot").Entero());
        c.Devuelva({"movidas"}, {{std::to_string(MuevaTenencias(c, m))}});
      });
}

class PruebaTenencias : public pruebas::PruebaConCarpeta {
 protected:
  static void SetUpTestSuite() {
    PruebaConCarpeta::SetUpTestSuite();
    RegistreEnvolturas();
  }
  // The operation `numero` (in the 2026012075xx range), optionally in use by another user.
  void Opere(const std::string& numero, const std::string& uso = "null") {
    const auto out = EjecuteMovimiento(Reemplace(Reemplace(kOperacion, "OPE", numero), "USO", uso), {numero});
    ASSERT_EQ(Errores(out), "");
  }
  // Titles of a page as "title/coupon/amortisation/conse" with the mark, joined by ";".
  std::string Pagina(int orden, const std::string& numero, const std::string& condicion, int direccion, int max,
                     const std::string& usuario = "CORREDOR") {
    return Filas("exec marbo..sp_prueba_pagina " + std::to_string(orden) + ", '" + usuario + "', '" + numero +
                     "', '20260112', " + condicion + ", " + std::to_string(direccion) + ", " + std::to_string(max),
                 100, {1, 2, 3, 4, 5});
  }
};

std::string Tenencia(const char* marca, const std::string& t, const std::string& c, const std::string& a, const char* n) {
  return std::string(marca) + "|" + t + "|" + c + "|" + a + "|" + n;
}

TEST_F(PruebaTenencias, PagesFollowEachMembersKeyAfterOrFromTheKey) {
  ASSERT_EQ(carpeta_->Fallas(), "");
  Opere("202601207590");
  const std::string a = Tenencia("", T1, Z, Z, "001"), b = Tenencia("", T1, U, Z, "001"), c = Tenencia("", T1, Z, U, "001"),
                    d = Tenencia("", T2, Z, Z, "001"), e = Tenencia("", T2, Z, Z, "002");
  const std::string llaveCTraspaso = "'" + T1 + "001" + Z + U + "'";
  const std::string llaveCSalida = "'" + T1 + U + Z + "001'";
  const struct {
    int orden;
    std::string condicion;
    int direccion, max;
    std::string filas;
  } casos[] = {
      {1, "null", 0, 2, a + ";" + c},
      {1, "null", 2, 10, a + ";" + c + ";" + b + ";" + d + ";" + e},
      {1, llaveCTraspaso, 2, 2, b + ";" + d},
      {1, llaveCTraspaso, 1, 2, c + ";" + b},
      {1, "''", 2, 1, a},
      {2, "null", 0, 3, a + ";" + b + ";" + c},
      {2, llaveCSalida, 2, 10, d + ";" + e},
      {2, llaveCSalida, 1, 1, c},
      {1, "'" + T2 + "002" + Z + Z + "'", 2, 10, ""},
  };
  for (const auto& k : casos) {
    SCOPED_TRACE(std::to_string(k.orden) + " " + k.condicion + " " + std::to_string(k.direccion));
    EXPECT_EQ(Pagina(k.orden, "202601207590", k.condicion, k.direccion, k.max), k.filas);
  }
  // Every column of a guarantee row, the days to maturity aside.
  EXPECT_EQ(Filas("exec marbo..sp_prueba_pagina 2, 'CORREDOR', '202601207590', '20260112', '" + T1 + U + Z +
                      "001', 2, 1",
                  1, {6, 7, 8, 9, 10, 11, 12, 14, 15, 16, 17, 18}),
            "500.00|500.00|15/01/2030|000|240|QVD|GARBO|S|N|S|S|N");
}

// The receiver's page shows the account it chose for each holding, zeros where it chose none.
TEST_F(PruebaTenencias, TheReceiversPageShowsTheTargetAccountsChosen) {
  Opere("202601207596");
  ASSERT_EQ(Errores(Ejecute("marbo", "insert into marbo..CEDETTRA (num_ope, fec_ope, num_tit, conse, num_cup, num_amo, "
                                     "cod_cta, cod_sub) values ('202601207596', '20260112', '" + T1 + "', 1, '" + U +
                                         "', '" + Z + "', '000', '240')")),
            "");
  EXPECT_EQ(Filas("exec marbo..sp_prueba_pagina 1, 'CORREDOR', '202601207596', '20260112', null, 0, 3, 1", 10, {9, 10}),
            "000|000;000|000;000|240");
  EXPECT_EQ(Filas("exec marbo..sp_prueba_pagina 1, 'CORREDOR', '202601207596', '20260112', null, 0, 3", 10, {9, 10}),
            "000|112;000|112;000|112");
}

TEST_F(PruebaTenencias, APagesMarksAreExactlyItsTextsAndOtherPagesKeepTheirs) {
  Opere("202601207591");
  const auto Entrada = [](const std::string& t, const std::string& c, const std::string& a, const char* n) {
    return t + c + a + n;
  };
  const std::string llaveA = "'" + T1 + "001" + Z + Z + "'", llaveB = "'" + T1 + "001" + U + Z + "'";
  const std::string llaveD = "'" + T2 + "001" + Z + Z + "'";
  // Page A C B marks A and B; then D on the next page; then page A C B again with C only.
  ASSERT_EQ(Errores(Ejecute("marbo", "exec marbo..sp_prueba_marcas 'CORREDOR', '202601207591', '20260112', " + llaveA +
                                          ", " + llaveB + ", '" + Entrada(T1, Z, Z, "001") +
                                          Entrada(T1, U, Z, "001") + "', null")),
            "");
  ASSERT_EQ(Errores(Ejecute("marbo", "exec marbo..sp_prueba_marcas 'CORREDOR', '202601207591', '20260112', " + llaveD +
                                          ", null, null, '   " + Entrada(T2, Z, Z, "001") + "  '")),
            "");
  EXPECT_EQ(Filas("exec marbo..sp_prueba_pagina 1, 'CORREDOR', '202601207591', '20260112', null, 0, 10", 10, {1}),
            "X;;X;X;");
  // Another user sees none of them as its own.
  EXPECT_EQ(Filas("exec marbo..sp_prueba_pagina 1, 'OPERADOR', '202601207591', '20260112', null, 0, 10", 10, {1}),
            ";;;;");
  ASSERT_EQ(Errores(Ejecute("marbo", "exec marbo..sp_prueba_marcas 'CORREDOR', '202601207591', '20260112', " + llaveA +
                                          ", " + llaveB + ", null, '" + Entrada(T1, Z, U, "001") + "'")),
            "");
  EXPECT_EQ(Filas("exec marbo..sp_prueba_pagina 1, 'CORREDOR', '202601207591', '20260112', null, 0, 10", 10, {1}),
            ";X;;X;");
}

TEST_F(PruebaTenencias, MovesWriteTheHistoryBeforeAndAfterAndClearTheMarks) {
  Opere("202601207592");
  ASSERT_EQ(Errores(Ejecute("marbo", "update marbo..CEMADETA set usu_mar = 'CORREDOR' where num_ope = '202601207592' "
                                     "and num_cup = '000000000001'")),
            "");
  const std::string antes = Fila("marbo", "select isnull(max(con_mov), 0) from marbo..CEHISENC");
  EXPECT_EQ(Fila("marbo", "exec marbo..sp_prueba_mueva 'CORREDOR', '202601207592', '20260112', 0, '050', '104', null, "
                          "null, 7"),
            "1");
  const std::string con = std::to_string(std::stoi(antes) + 1);
  EXPECT_EQ(Filas("select ind_esp, tip_mov, num_tit, num_cup, cod_cta, cod_sub, nem_cus, id_mot, usuario, nem_dep "
                  "from marbo..CEHISENC where con_mov = " + con + " order by ind_esp"),
            "A|TRA|" + T1 + "|" + U + "|000|112|QVD|7|CORREDOR|ALDEB;P|TRA|" + T1 + "|" + U +
                "|050|104|QVD|7|CORREDOR|ALDEB");
  EXPECT_EQ(Filas("select cod_cta + cod_sub, isnull(usu_mar, '-') from marbo..CEMADETA where num_ope = '202601207592' "
                  "order by num_tit, conse, num_cup, num_amo"),
            "000112|-;000112|-;050104|-;000240|-;000240|-");
  // The whole operation to a custody: every holding, the accounts as they were, once its blocked
  // title is released (a bound title keeps its custody, a rule of the books).
  const std::string todo = "exec marbo..sp_prueba_mueva 'CORREDOR', '202601207592', '20260112', 1, null, null, "
                           "'CUSLI', 'CUSLI', null";
  EXPECT_EQ(FilasOMensaje("sa", "marbo", todo),
            "!El título 000007500002 de la operación 202601207592 está bloqueado: no puede salir de la custodia de su "
            "tenedor, en todo ni en parte, ni presentarse en un traspaso ni cambiar de cuenta hasta que se libere.");
  EXPECT_EQ(Filas("select cod_cta + cod_sub + nem_cus + sub_cus from marbo..CEMADETA where num_ope = '202601207592' "
                  "order by num_tit, conse, num_cup, num_amo"),
            "000112QVD  QVD;000112QVD  QVD;050104QVD  QVD;000240QVD  GARBO;000240ADMINADMIN");
  ASSERT_EQ(Errores(Ejecute("marbo", "update marbo..CEMADETA set ind_blo = 'N' where num_ope = '202601207592'")), "");
  EXPECT_EQ(Fila("marbo", todo), "5");
  EXPECT_EQ(Filas("select cod_cta + cod_sub + nem_cus + sub_cus from marbo..CEMADETA where num_ope = '202601207592' "
                  "order by num_tit, conse, num_cup, num_amo"),
            "000112CUSLICUSLI;000112CUSLICUSLI;050104CUSLICUSLI;000240CUSLICUSLI;000240CUSLICUSLI");
  EXPECT_EQ(Fila("marbo", "select count(*) from marbo..CEHISENC where con_mov = " + std::to_string(std::stoi(con) + 1)),
            "10");
}

TEST_F(PruebaTenencias, EntriesUnpackIntoWholeFieldsDroppingAShortTail) {
  EXPECT_EQ(DesempaqueHileras({"  000112000000000000012.50000113000000000000001.00  ", "", "00011"}, {6, 18}),
            (std::vector<std::vector<std::string>>{{"000112", "000000000000012.50"}, {"000113", "000000000000001.00"}}));
  const auto t = DesempaqueTenencias({T1 + U + Z + "007", "", T2 + Z + Z + "012" + T2 + Z + Z + "0X2"});
  ASSERT_EQ(t.size(), 2u);
  EXPECT_EQ(t[0], (LlaveTenencia{T1, U, Z, 7}));
  EXPECT_EQ(t[1], (LlaveTenencia{T2, Z, Z, 12}));
  EXPECT_EQ(LlavePagina(OrdenTenencias::Traspaso, t[0]), T1 + "007" + U + Z);
  EXPECT_EQ(LlavePagina(OrdenTenencias::Salida, t[0]), T1 + Z + U + "007");
}

TEST_F(PruebaTenencias, DatesAnswerTheHolderAndOnlyTheirOwnToParticipants) {
  Opere("202601207593");
  ASSERT_EQ(Errores(Ejecute("marbo", "insert into marbo..CEMAENCA (num_ope, fec_ope, nem_dep, nem_suc) values "
                                     "('202601207593', '20260113', 'ALDEB', 'ALDEB')")),
            "");
  const struct {
    const char* llamada;
    const char* filas;
  } casos[] = {
      {"marbo..sp_CUST_maccert_fecha '202601207593','ALDEB','ALDEB'", "12/01/2026|ALDEB|ALDEB;13/01/2026|ALDEB|ALDEB"},
      {"exec marbo..sp_CUST_maccert_fecha '202601207593','KTL','KTL'", "12/01/2026|ALDEB|ALDEB;13/01/2026|ALDEB|ALDEB"},
      {"exec marbo..sp_CUST_maccert_fecha '202601207593','ALDEB','NORTE'", ""},
      {"exec marbo..sp_CUST_maccert_fecha '202601207593','BOREA','BOREA'", ""},
      {"exec marbo..sp_CUST_maccert_fecha '999999999999','KTL','KTL'", ""},
  };
  for (const auto& c : casos) {
    SCOPED_TRACE(c.llamada);
    EXPECT_EQ(Filas(c.llamada), c.filas);
  }
}

TEST_F(PruebaTenencias, MarkingRefusesWithItsCodeOrMarksThePageShown) {
  Opere("202601207594");
  Opere("202601207595", "'OPERADOR'");
  const std::string nulas = ", null, null, null, null, null, null, null, null, null, null, null, null, null, null, null";
  const std::string a = T1 + Z + Z + "001", b = T1 + U + Z + "001";
  const std::string pagina = ", '" + T1 + "001" + Z + Z + "', '" + T2 + "002" + Z + Z + "'";
  const struct {
    std::string llamada;
    const char* respuesta;
  } casos[] = {
      {"'CORREDOR', '202601207599', '20260112', '" + a + "', null" + nulas + pagina + ", '001', null", "100"},
      {"'CORREDOR', '202601207595', '20260112', '" + a + "', null" + nulas + pagina + ", '001', null", "105"},
      {"'CORREDOR', '202601207594', '20260112', null, null" + nulas + pagina + ", '000', null", "115"},
      {"'CORREDOR', '202601207594', '20260112', '" + T2 + U + Z + "001', null" + nulas + pagina + ", '001', null",
       "119"},
      {"'CORREDOR', '202601207594', '20260112', '" + a + "', '" + b + "'" + nulas + pagina + ", '002', null", "-"},
  };
  for (const auto& c : casos) {
    SCOPED_TRACE(c.llamada);
    EXPECT_EQ(Fila("marbo", "exec marbo..sp_CUST_marca " + c.llamada), c.respuesta);
  }
  EXPECT_EQ(Filas("exec marbo..sp_prueba_pagina 1, 'CORREDOR', '202601207594', '20260112', null, 0, 10", 10, {1}),
            "X;;X;;");
}

}  // namespace prueba_tenencias_custodia_cpp
