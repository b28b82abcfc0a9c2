// The edges of values: date arithmetic beyond datetime's span, round with any length, numbers
// out of their column's or variable's range (refused, nothing written), and joins on a key that
// use the key.
#include <gtest/gtest.h>

#include <algorithm>

#include "bench/MemoriaProceso.h"
#include "server/tests/Fixture.h"

namespace limites_test_cpp {

using namespace servidor;
using pruebas_servidor::CreeServidorFixture;

class Limites : public ::testing::Test {
 protected:
  static void SetUpTestSuite() { srv_ = CreeServidorFixture("limites"); }
  static void TearDownTestSuite() { srv_.reset(); }
  void SetUp() override { s_ = srv_->SesionAdministrador("master"); }

  // The first message above severity 10 of a batch (number 0 when none).
  static MensajeSql Error(const SalidaLote& out) {
    for (const auto& m : out.Mensajes())
      if (m.severidad > 10) return m;
    return MensajeSql{};
  }
  std::string Valor(const std::string& sql) {
    SalidaLote out = s_->EjecuteLote(sql);
    const ResultadoSql* r = pruebas_servidor::Primero(out);
    if (!r || r->Filas() == 0) return "(sin filas) " + Error(out).texto;
    return std::string(r->Valor(0, 0));
  }

  static std::shared_ptr<Servidor> srv_;
  std::unique_ptr<Sesion> s_;
};
std::shared_ptr<Servidor> Limites::srv_;

struct Desborde {
  const char* sql;
  long numero;
  const char* texto;
};

TEST_F(Limites, FechasFueraDelRangoAnswer517) {
  const Desborde casos[] = {
      {"select dateadd(month, -24300, '20241231')", 517, "Adding a value to a 'datetime' column caused an overflow."},
      {"select dateadd(dd, 1e309, '20240101')", 517, nullptr},
      {"select dateadd(dd, -1e309, '20240101')", 517, nullptr},
      {"select dateadd(yy, 8000, '20240101')", 517, nullptr},
      {"select dateadd(qq, 9223372036854775807, '20240101')", 517, nullptr},
      {"select dateadd(ms, 9223372036854775807, '20240101')", 517, nullptr},
      {"select dateadd(wk, -9223372036854775807, '20240101')", 517, nullptr},
      {"select dateadd(dd, -1, '17530101')", 517, nullptr},
      {"select dateadd(mm, -1, '17530131')", 517, nullptr},
      {"select dateadd(ms, 3, '99991231 23:59:59.997')", 517, nullptr},
      {"select convert(datetime, 1e10)", 8115, "Arithmetic overflow error converting expression to data type datetime."},
      {"select datediff(dd, convert(datetime, -1e309), getdate())", 8115, nullptr},
  };
  for (const auto& c : casos) {
    SalidaLote out = s_->EjecuteLote(c.sql);
    const MensajeSql m = Error(out);
    EXPECT_EQ(m.numero, c.numero) << c.sql;
    EXPECT_EQ(m.severidad, 16) << c.sql;
    if (c.texto) {
      EXPECT_EQ(m.texto, c.texto) << c.sql;
    }
  }
  // the edges themselves are dates
  EXPECT_EQ(Valor("select convert(char(8), dateadd(month, -3263, '20241231'), 112)"), "17530131");
  EXPECT_EQ(Valor("select convert(char(8), dateadd(dd, 1, '99991230'), 112)"), "99991231");
  EXPECT_EQ(Valor("select convert(char(8), dateadd(yy, -271, '20240229'), 112)"), "17530228");
  EXPECT_EQ(Valor("select convert(char(8), dateadd(hh, -1, '20240101'), 112)"), "20231231");
}

TEST_F(Limites, RoundConCualquierLargo) {
  EXPECT_EQ(Valor("select round(1.5, 2147483647)"), Valor("select round(1.5, 2)"));
  EXPECT_EQ(Valor("select round(1.55, 1)"), "1.60");
  EXPECT_EQ(Valor("select convert(varchar, round(1.5e0, 2147483647))"), "1.5");
  EXPECT_EQ(Valor("select convert(varchar, round(1234.5e0, -2147483648))"), "0");
  EXPECT_EQ(Valor("select round(123, -2147483648)"), "0");
  EXPECT_EQ(Valor("select round(123, 2147483647)"), "123");
  EXPECT_EQ(Valor("select round(-1250, -2)"), "-1300");
  EXPECT_EQ(Error(s_->EjecuteLote("select round(9223372036854775807, -1)")).numero, 8115);
}

// Each statement fails with its message, the statement-terminated note after it, and writes nothing.
TEST_F(Limites, ValoresFueraDelRangoDeSuColumnaNoSeGuardan) {
  const char* const tabla =
      "create table #r (t tinyint null, s smallint null, i int null, n numeric(5,2) null, m money null, "
      "sm smallmoney null, b bit null)";
  ASSERT_EQ(Error(s_->EjecuteLote(tabla)).numero, 0);
  const Desborde casos[] = {
      {"insert into #r (t) values (300)", 220, "Arithmetic overflow error for data type tinyint, value = 300."},
      {"insert into #r (t) values (-1)", 220, "Arithmetic overflow error for data type tinyint, value = -1."},
      {"insert into #r (s) values (-40000)", 220, "Arithmetic overflow error for data type smallint, value = -40000."},
      {"insert into #r (i) values (99999999999)", 8115, "Arithmetic overflow error converting expression to data type int."},
      {"insert into #r (i) values (2147483648.5)", 8115, "Arithmetic overflow error converting expression to data type int."},
      {"insert into #r (i) values (1e10)", 232, "Arithmetic overflow error for type int, value = 10000000000.000000."},
      {"insert into #r (i) values ('99999999999')", 248, "The conversion of the varchar value '99999999999' overflowed an int column."},
      {"insert into #r (n) values (123456.79)", 8115, "Arithmetic overflow error converting numeric to data type numeric."},
      {"insert into #r (n) values (999.995)", 8115, "Arithmetic overflow error converting numeric to data type numeric."},
      {"insert into #r (n) values (-1000)", 8115, "Arithmetic overflow error converting int to data type numeric."},
      {"insert into #r (n) values ('1000')", 8115, "Arithmetic overflow error converting varchar to data type numeric."},
      {"insert into #r (n) values (1e3)", 8115, "Arithmetic overflow error converting float to data type numeric."},
      {"insert into #r (sm) values (214748.3648)", 8115, "Arithmetic overflow error converting numeric to data type smallmoney."},
      {"insert into #r (m) values (922337203685478)", 8115, "Arithmetic overflow error converting numeric to data type money."},
      {"insert into #r (t, s) values (1, 2), (2, 3), (3, 40000)", 220, "Arithmetic overflow error for data type smallint, value = 40000."},
  };
  for (const auto& c : casos) {
    SalidaLote out = s_->EjecuteLote(std::string(c.sql) + "\nselect count(*) from #r");
    const MensajeSql m = Error(out);
    EXPECT_EQ(m.numero, c.numero) << c.sql;
    EXPECT_EQ(m.severidad, 16) << c.sql;
    EXPECT_EQ(m.texto, c.texto) << c.sql;
    const auto mensajes = out.Mensajes();
    EXPECT_TRUE(!mensajes.empty() && mensajes.back().numero == 3621) << c.sql;
    // the batch goes on; the table stays empty
    const ResultadoSql* r = pruebas_servidor::Primero(out);
    ASSERT_NE(r, nullptr) << c.sql;
    EXPECT_EQ(r->Valor(0, 0), "0") << c.sql;
  }
  // the edges of each range are stored as they are
  SalidaLote bien = s_->EjecuteLote(
      "insert into #r values (255, -32768, 2147483647, 999.99, 922337203685477.5807, 214748.3647, 1)\n"
      "insert into #r values (0, 32767, -2147483648, -999.99, -922337203685477.5808, -214748.3648, 0)\n"
      "insert into #r (n) values (1e2)\n"
      "select t, s, i, n, sm, (select count(*) from #r where sm = 214748.3647) from #r order by t desc");
  EXPECT_EQ(Error(bien).numero, 0) << Error(bien).texto;
  const ResultadoSql* r = pruebas_servidor::Primero(bien);
  ASSERT_NE(r, nullptr);
  ASSERT_EQ(r->Filas(), 3u);
  EXPECT_EQ(r->Tabla()[0], (std::vector<std::string>{"255", "-32768", "2147483647", "999.99", "214748.36", "1"}));
  EXPECT_EQ(r->Tabla()[1], (std::vector<std::string>{"0", "32767", "-2147483648", "-999.99", "-214748.36", "1"}));
  EXPECT_EQ(r->Valor(2, 3), "100.00");
}

TEST_F(Limites, UpdateEInsertSelectFueraDeRangoNoTocanNada) {
  ASSERT_EQ(Error(s_->EjecuteLote("create table #u (k int not null, t tinyint null, n numeric(5,2) null)\n"
                                  "insert into #u values (1, 10, 1.5)\ninsert into #u values (2, 250, 2.5)"))
                .numero,
            0);
  const Desborde casos[] = {
      {"update #u set t = t + 10", 220, "Arithmetic overflow error for data type tinyint, value = 260."},
      {"update #u set n = n * 1000 where k = 2", 8115, "Arithmetic overflow error converting numeric to data type numeric."},
      {"insert into #u (k, t) select k + 10, t * 2 from #u", 220, "Arithmetic overflow error for data type tinyint, value = 500."},
      {"insert into #u (k, n) select k + 10, k * 1000 from #u", 8115, "Arithmetic overflow error converting int to data type numeric."},
  };
  for (const auto& c : casos) {
    SalidaLote out = s_->EjecuteLote(c.sql);
    const MensajeSql m = Error(out);
    EXPECT_EQ(m.numero, c.numero) << c.sql;
    EXPECT_EQ(m.texto, c.texto) << c.sql;
    EXPECT_EQ(Valor("select convert(varchar, count(*)) + '/' + convert(varchar, sum(t)) + '/' + convert(varchar, sum(n)) from #u"),
              "2/260/4.00")
        << c.sql;
  }
}

TEST_F(Limites, VariablesFueraDeRangoConservanSuValor) {
  struct Caso {
    const char* sql;
    long numero;
    const char* texto;
    const char* queda;  // the variable's value after the failed assignment
  };
  const Caso casos[] = {
      {"declare @t tinyint = 300 select @t", 220, "Arithmetic overflow error for data type tinyint, value = 300.", ""},
      {"declare @t tinyint set @t = 7 set @t = 256 select @t", 220, "Arithmetic overflow error for data type tinyint, value = 256.", "7"},
      {"declare @n numeric(5,2) select @n = 7 select @n = 123456.79 select @n", 8115,
       "Arithmetic overflow error converting numeric to data type numeric.", "7.00"},
      {"declare @i int select @i = 7 select @i = count(*) * 3000000000 from marbo..CEBANCAN select @i", 8115,
       "Arithmetic overflow error converting expression to data type int.", "7"},
      {"declare @s smallint, @i int set @i = 70000 set @s = 7 set @s = @i select @s", 220,
       "Arithmetic overflow error for data type smallint, value = 70000.", "7"},
  };
  for (const auto& c : casos) {
    SalidaLote out = s_->EjecuteLote(c.sql);
    const MensajeSql m = Error(out);
    EXPECT_EQ(m.numero, c.numero) << c.sql;
    EXPECT_EQ(m.texto, c.texto) << c.sql;
    const ResultadoSql* r = pruebas_servidor::Primero(out);
    ASSERT_NE(r, nullptr) << c.sql;
    EXPECT_EQ(r->Valor(0, 0), c.queda) << c.sql;
  }
  // a number takes the variable's type on select @x = ...
  EXPECT_EQ(Valor("declare @i int select @i = 2.7 select @i"), "2");
  EXPECT_EQ(Valor("declare @n numeric(5,2) select @n = 1.005 select @n"), "1.01");
}

// An operation's holdings joined to their operation on its key, in each way the programs write
// a join: SQLite scans the holdings once and seeks each operation by its key (no scan of the
// operations, no index of its own made for the query).
TEST_F(Limites, UnionPorLaClaveBuscaPorLaClave) {
  auto m = srv_->SesionAdministrador("marbo");
  ASSERT_EQ(Error(m->EjecuteLote(
                      "create table ENCA_PLAN (num_ope char(12) not null, fec_ope datetime not null, nem_dep char(5) not null,\n"
                      "  primary key (num_ope, fec_ope))\n"
                      "create table DETA_PLAN (num_ope char(12) not null, fec_ope datetime not null, num_tit char(12) not null,\n"
                      "  conse smallint not null, val_fa numeric(18,2) not null, primary key (num_ope, fec_ope, num_tit, conse))"))
                .numero,
            0);
  const char* const uniones[] = {
      "select e.nem_dep, d.num_tit, d.val_fa from DETA_PLAN d, ENCA_PLAN e where e.num_ope = d.num_ope and e.fec_ope = d.fec_ope",
      "select e.nem_dep, d.num_tit from DETA_PLAN d, ENCA_PLAN e where d.num_ope = e.num_ope and d.fec_ope = e.fec_ope and d.val_fa > 0",
      "select e.nem_dep, d.num_tit from DETA_PLAN d join ENCA_PLAN e on e.num_ope = d.num_ope and e.fec_ope = d.fec_ope",
      "select e.nem_dep, d.num_tit from DETA_PLAN d left join ENCA_PLAN e on e.num_ope = d.num_ope and e.fec_ope = d.fec_ope",
      "select e.nem_dep, d.num_tit from DETA_PLAN d, ENCA_PLAN e where d.num_ope *= e.num_ope and d.fec_ope *= e.fec_ope",
      ("select sum(d.val_fa) from marbo..DETA_PLAN d, marbo..ENCA_PLAN e where e.num_ope = d.num_ope and e.fec_ope = d.fec_ope "
       "and d.num_tit like '0%'"),
  };
  for (const char* sql : uniones) {
    const std::string plan = m->PlanDe(sql);
    const auto busca = plan.find("SEARCH e USING ");
    EXPECT_NE(busca, std::string::npos) << sql << "\n" << plan << m->SqlDe(sql);
    EXPECT_NE(plan.find("INDEX sqlite_autoindex_ENCA_PLAN_1 (num_ope=? AND fec_ope=?)", busca), std::string::npos)
        << sql << "\n" << plan << m->SqlDe(sql);
    EXPECT_EQ(plan.find("SCAN e"), std::string::npos) << sql << "\n" << plan;
    EXPECT_EQ(plan.find("AUTOMATIC"), std::string::npos) << sql << "\n" << plan;
  }
}

// The history selects' page: the key is a concatenation of fixed-width columns, compared with
// the last key shown and sorted by. SQLite reads it from the detail's key index in key order
// (no sort of the table), and every page holds exactly the rows the text comparison gives.
TEST_F(Limites, PaginaPorLlaveConcatenadaUsaElIndice) {
  auto m = srv_->SesionAdministrador("marbo");
  ASSERT_EQ(Error(m->EjecuteLote(
                      "create table ENCA_PAG (num_ope char(12) not null, fec_ope datetime not null, nem_dep char(5) not null,\n"
                      "  primary key (num_ope, fec_ope))\n"
                      "create table DETA_PAG (num_ope char(12) not null, fec_ope datetime not null, num_tit char(12) not null,\n"
                      "  num_cup char(12) not null, num_amo char(12) not null, conse char(3) not null, val_fa numeric(18,2) null,\n"
                      "  primary key (num_ope, fec_ope, num_tit, num_cup, num_amo, conse))"))
                .numero,
            0);
  // Four operations, two of them on two days (the last at two times of one day); four titles
  // each, two with a second conse.
  std::vector<std::string> llaves;
  std::string lote;
  for (const auto& [ope, dia] : std::vector<std::pair<std::string, std::string>>{
           {"000000000001", "20261115"}, {"000000000002", "20261101"}, {"000000000002", "20261130"}, {"000000000010", "20260105"},
           {"000000000003", "20261130 10:00"}, {"000000000003", "20261130 09:00"}}) {
    lote += "insert into ENCA_PAG values ('" + ope + "', '" + dia + "', 'ALDEB')\n";
    for (int t = 1; t <= 4; ++t)
      for (int c = 1; c <= (t % 2 ? 2 : 1); ++c) {
        const std::string tit = "00000000000" + std::to_string(t), conse = "00" + std::to_string(c);
        lote += "insert into DETA_PAG values ('" + ope + "', '" + dia + "', '" + tit +
                "', '000000000000', '000000000000', '" + conse + "', 1)\n";
        llaves.push_back(ope + dia.substr(0, 8) + tit + "000000000000000000000000" + conse);
      }
  }
  ASSERT_EQ(Error(m->EjecuteLote(lote)).numero, 0);
  std::sort(llaves.begin(), llaves.end());
  const std::string llave = "d.num_ope + convert(char(8), d.fec_ope, 112) + d.num_tit + d.num_cup + d.num_amo + d.conse";
  const std::string pagina = "select " + llave + " from DETA_PAG d, ENCA_PAG e where e.num_ope = d.num_ope and "
                             "e.fec_ope = d.fec_ope and e.nem_dep = 'ALDEB' and d.num_cup = '000000000000' and ";
  const std::string plan = m->PlanDe(pagina + llave + " > '" + llaves[5] + "' order by " + llave);
  EXPECT_NE(plan.find("INDEX sqlite_autoindex_DETA_PAG_1 ((num_ope,fec_ope,num_tit,num_cup,num_amo,conse)>"),
            std::string::npos)
      << plan << m->SqlDe(pagina + llave + " > '" + llaves[5] + "' order by " + llave);
  // A whole sort would read the table; the coupon fixed by the statement leaves SQLite sorting
  // only the rows of one title at a time ("RIGHT PART"), which streams.
  EXPECT_EQ(plan.find("USE TEMP B-TREE FOR ORDER BY"), std::string::npos) << plan;

  // Every page boundary, both ways: the rows after (>) or from (>=) the key, in key order; the
  // two times of one day are one key, as in the text.
  for (std::size_t k = 0; k < llaves.size(); ++k)
    for (const char* op : {">", ">="}) {
      std::vector<std::string> esperadas;
      for (const auto& l : llaves)
        if (op[1] ? l >= llaves[k] : l > llaves[k]) esperadas.push_back(l);
      SalidaLote out = m->EjecuteLote(pagina + llave + " " + op + " '" + llaves[k] + "' order by " + llave);
      const ResultadoSql* r = pruebas_servidor::Primero(out);
      ASSERT_NE(r, nullptr) << Error(out).texto;
      std::vector<std::string> vistas;
      for (std::size_t f = 0; f < r->Filas(); ++f) vistas.emplace_back(r->Valor(f, 0));
      EXPECT_EQ(vistas, esperadas) << op << " " << llaves[k];
    }
  // A key that does not split into the columns (short, or no date where the day goes) keeps
  // the plain text comparison.
  for (const std::string& corta : {std::string("0000000000021"), llaves[3].substr(0, 12) + "2026XX01" + llaves[3].substr(20)}) {
    SalidaLote out = m->EjecuteLote(pagina + llave + " > '" + corta + "' order by " + llave);
    const ResultadoSql* r = pruebas_servidor::Primero(out);
    ASSERT_NE(r, nullptr) << Error(out).texto;
    EXPECT_EQ(m->SqlDe(pagina + llave + " > '" + corta + "'").find(">= ("), std::string::npos);
    std::size_t n = 0;
    for (const auto& l : llaves) n += l > corta;
    EXPECT_EQ(r->Filas(), n) << corta;
  }
}

// Every page sends its own key: a text sent once leaves nothing kept in the connection, so a
// long way of pages holds no more than one; a text sent again is kept and its translation reused.
TEST_F(Limites, TextoEnviadoUnaVezNoQuedaGuardado) {
  auto m = srv_->SesionAdministrador("marbo");
  const auto guardados = [&] {
    const Sesion::Guardados g = m->Guardado();
    return std::pair{g.traducciones, g.sentencias};
  };
  const auto antes = guardados();
  for (int i = 0; i < 600; ++i) {
    SalidaLote out = m->EjecuteLote("select convert(varchar(12), " + std::to_string(i) + ") + 'x'");
    const ResultadoSql* r = pruebas_servidor::Primero(out);
    ASSERT_NE(r, nullptr) << Error(out).texto;
    ASSERT_EQ(std::string(r->Valor(0, 0)), std::to_string(i) + "x");
  }
  EXPECT_EQ(guardados(), antes);

  const std::string otra = "select convert(varchar(12), 'otra') + 'x'";
  for (std::size_t vez = 1; vez <= 3; ++vez) {
    SalidaLote out = m->EjecuteLote(otra);
    const ResultadoSql* r = pruebas_servidor::Primero(out);
    ASSERT_NE(r, nullptr) << Error(out).texto;
    EXPECT_EQ(std::string(r->Valor(0, 0)), "otrax");
    const std::size_t mas = vez == 1 ? 0 : 1;  // kept from the second sending
    EXPECT_EQ(guardados(), std::pair(antes.first + mas, antes.second + mas)) << vez;
  }
  EXPECT_EQ(m->Traduzca(otra), m->Traduzca(otra));
}

// A loop that never ends makes a result set each turn until the loop limit stops it: each set
// holds the bytes of its row, not a block reserved ahead, so the batch ends with its message
// within bounded memory.
TEST_F(Limites, BucleDeResultadosEnMemoriaAcotada) {
  // what the process holds and what it reserved (a block reserved ahead is not touched)
  const double antes = bench::MemoriaMb("VmRSS:"), reservadoAntes = bench::MemoriaMb("VmSize:");
  SalidaLote out = s_->EjecuteLote("declare @i int select @i = 0 while @i < 3 begin select @i + @i + 1 end");
  const double crecio = bench::MemoriaMb("VmRSS:") - antes;
  const double reservo = bench::MemoriaMb("VmSize:") - reservadoAntes;
  const MensajeSql m = Error(out);
  EXPECT_EQ(m.numero, 50000);
  EXPECT_EQ(m.texto, "The stand-in server stopped a loop that ran 100,000 times.");
  ASSERT_NE(out.Resultado(), nullptr);
  EXPECT_EQ(out.Resultado()->Valor(0, 0), "1");
  EXPECT_LT(crecio, 256.0) << "MB held by " << out.elementos.size() << " results";
  EXPECT_LT(reservo, 1024.0) << "MB reserved for " << out.elementos.size() << " results";
}

}  // namespace limites_test_cpp
