// A rule of the data holds for every request, whatever its path: a plain statement, a procedure
// written in C++ or as Transact-SQL, a procedure's call of another. A tiny rule (no balance below
// zero) watches a table of its own; a request that breaks it is undone whole with the rule's
// message, said on the data as they were before it, and one that keeps it stands.
#include <gtest/gtest.h>

#include <sqlite3.h>

#include <algorithm>
#include <mutex>
#include <string>
#include <vector>

#include "server/tests/Fixture.h"
#include "server/tests/Vias.h"

namespace reglas_datos_test_cpp {

using namespace servidor;
using pruebas_servidor::Via;

void RegistreReglaSaldos() {
  static std::once_flag una;
  std::call_once(una, [] {
    RegistreRegla({"saldos_prueba",
                   1,
                   {{"marbo", "SALDOS_REGLA", "select {fila}.id", "saldo"}},
                   [](ContextoProc& c, const std::vector<std::vector<std::string>>& tocadas)
                       -> std::optional<std::vector<std::string>> {
                     for (const auto& l : tocadas) {
                       const auto r = c.Consulte("select 1 from marbo..SALDOS_REGLA where id = " + l[0] + " and saldo < 0");
                       if (r.Filas() > 0) return l;
                     }
                     return std::nullopt;
                   },
                   [](ContextoProc& c, const std::vector<std::string>& l) {
                     const auto r = c.Consulte("select saldo from marbo..SALDOS_REGLA where id = " + l[0]);
                     c.Mensaje(50000, 16, "El usuario " + c.sesion().Login() + " no puede dejar el saldo " + l[0] +
                                              " bajo cero" + (r.Filas() ? ": tiene " + r.Valor(0, 0) : "") + ".");
                   }});
  });
}

class ReglasDatos : public ::testing::Test {
 protected:
  void SetUp() override {
    RegistreReglaSaldos();
    srv_ = pruebas_servidor::CreeServidorFixture(std::string("reglas_") +
                                                 ::testing::UnitTest::GetInstance()->current_test_info()->name());
    s_ = srv_->SesionAdministrador("marbo");
    s_->EjecuteLote("create table SALDOS_REGLA (id int not null, saldo int not null, primary key (id))\n"
                    "insert into SALDOS_REGLA values (1, 5)\ninsert into SALDOS_REGLA values (2, 5)");
  }
  std::string Saldos() {
    auto out = s_->EjecuteLote("select id, saldo from marbo..SALDOS_REGLA order by id");
    std::string r;
    if (const ResultadoSql* t = pruebas_servidor::Primero(out))
      for (const auto& f : t->Tabla()) r += f[0] + "=" + f[1] + " ";
    return r;
  }
  std::shared_ptr<Servidor> srv_;
  std::unique_ptr<Sesion> s_;
};

struct Caso {
  const char* nombre;
  const char* sentencia;  // on row @id with @valor
  int valor;
  const char* saldos;     // after it, by every way
  const char* rehuso;     // the refusal, or none
};

const Caso kCasos[] = {
    {"resta_dentro_del_saldo", "update marbo..SALDOS_REGLA set saldo = saldo - @valor where id = @id", 3, "1=2 2=5 ", nullptr},
    {"resta_que_pasa_el_saldo", "update marbo..SALDOS_REGLA set saldo = saldo - @valor where id = @id", 8, "1=5 2=5 ",
     "El usuario sa no puede dejar el saldo 1 bajo cero: tiene 5."},
    // what the statement wrote first is undone with it
    {"varias_filas_una_quebrada",
     "update marbo..SALDOS_REGLA set saldo = saldo - @valor * id where id in (@id, 2)", 3, "1=5 2=5 ",
     "El usuario sa no puede dejar el saldo 2 bajo cero: tiene 5."},
    {"fila_nueva_bajo_cero", "insert into marbo..SALDOS_REGLA values (@id + 10, 5 - @valor)", 8, "1=5 2=5 ",
     "El usuario sa no puede dejar el saldo 11 bajo cero."},
    {"select_into_no_vigilado", "select id, saldo - @valor saldo into #copia from marbo..SALDOS_REGLA where id = @id", 8,
     "1=5 2=5 ", nullptr},
    {"borrar_no_quiebra", "delete marbo..SALDOS_REGLA where id = @id and @valor > 0", 8, "2=5 ", nullptr},
};

class ReglasDatosPorVia : public ReglasDatos, public ::testing::WithParamInterface<std::tuple<Caso, Via>> {};

TEST_P(ReglasDatosPorVia, LaReglaValePorCualquierVia) {
  const auto& [c, via] = GetParam();
  auto out = pruebas_servidor::Corra(*s_, via, std::string(c.nombre), c.sentencia, std::to_string(c.valor), 1);
  if (c.rehuso) {
    // a plain statement that fails is terminated, as any failed statement; a call just fails
    EXPECT_EQ(pruebas_servidor::Errores(out), via == Via::Lote ? "50000 3621" : "50000");
    EXPECT_EQ(pruebas_servidor::TextoDelError(out), c.rehuso);
    ASSERT_FALSE(out.elementos.empty());
    EXPECT_TRUE(out.elementos.back().fallo);
  } else {
    EXPECT_EQ(pruebas_servidor::Errores(out), "");
  }
  EXPECT_EQ(Saldos(), c.saldos);
}

INSTANTIATE_TEST_SUITE_P(Tabla, ReglasDatosPorVia,
                         ::testing::Combine(::testing::ValuesIn(kCasos), ::testing::ValuesIn(pruebas_servidor::kVias)),
                         [](const auto& i) {
                           const Via v = std::get<1>(i.param);
                           return std::string(std::get<0>(i.param).nombre) +
                                  (v == Via::Lote ? "_lote" : v == Via::ProcedimientoCpp ? "_cpp" : "_texto");
                         });

// A procedure in text that calls one in C++: the call the client made is undone whole, and the
// statement of the text procedure that failed does not keep its earlier writes from the check.
TEST_F(ReglasDatos, LaLlamadaDelClienteSeDeshaceEntera) {
  RegistreProcedimiento("marbo", "sp_prueba_regla_resta", {ParametroProc::Requerido("@valor")}, [](ContextoProc& c) {
    c.Ejecute("update marbo..SALDOS_REGLA set saldo = saldo - @valor where id = 1");
    c.Devuelva({"estado"}, {{"0"}});
  });
  RegistreProcedimientoSql("marbo", "sp_prueba_regla_anidada", {ParametroProc::Requerido("@valor")},
                           "update marbo..SALDOS_REGLA set saldo = 0 where id = 2\n"
                           "exec marbo..sp_prueba_regla_resta @valor\nselect 0 estado");
  RegistreProcedimientoSql("marbo", "sp_prueba_regla_fallida", {ParametroProc::Requerido("@valor")},
                           "update marbo..SALDOS_REGLA set saldo = saldo - @valor where id = 1\n"
                           "insert into marbo..SALDOS_REGLA values (2, 0)");
  const struct {
    const char* lote;
    const char* errores;
    const char* saldos;
  } casos[] = {
      {"exec sp_prueba_regla_anidada 8", "50000", "1=5 2=5 "},
      {"exec sp_prueba_regla_anidada 1", "", "1=4 2=0 "},
      {"exec sp_prueba_regla_fallida 8", "2601 3621 50000", "1=4 2=0 "},
      {"exec sp_prueba_regla_fallida 1", "2601 3621", "1=3 2=0 "},  // a text procedure keeps what did not fail
      {"exec sp_prueba_regla_resta 9", "50000", "1=3 2=0 "},
  };
  for (const auto& c : casos) {
    auto out = s_->EjecuteLote(c.lote);
    EXPECT_EQ(pruebas_servidor::Errores(out), c.errores) << c.lote;
    EXPECT_EQ(Saldos(), c.saldos) << c.lote;
    // the status rows answered before the refusal are withdrawn
    if (std::string(c.errores).find("50000") != std::string::npos) {
      EXPECT_EQ(out.Resultado(), nullptr) << c.lote;
    }
  }
}

// Inside the client's open transaction only the statement that broke the rule is undone.
TEST_F(ReglasDatos, EnUnaTransaccionSoloSeDeshaceLaSentencia) {
  auto out = s_->EjecuteLote("begin tran\nupdate SALDOS_REGLA set saldo = 1 where id = 2\n"
                             "update SALDOS_REGLA set saldo = -1 where id = 1\n"
                             "update SALDOS_REGLA set saldo = 4 where id = 1");
  EXPECT_EQ(pruebas_servidor::Errores(out), "50000 3621");
  EXPECT_EQ(s_->Transacciones(), 1);
  EXPECT_EQ(Saldos(), "1=4 2=1 ");
  s_->EjecuteLote("rollback tran");
  EXPECT_EQ(Saldos(), "1=5 2=5 ");
}

// A rule whose check writes (as the day's price revaluation does) has those writes checked as the
// request's own: an order's check takes its amount from the balance it names, and the balance rule
// refuses what that leaves below zero, with the order undone too; a check that keeps writing what
// it watches never settles and is refused, nothing kept.
TEST_F(ReglasDatos, LoQueEscribeUnaReglaAlRevisarSeRevisaIgual) {
  static std::once_flag una;
  std::call_once(una, [] {
    RegistreRegla({"ordenes_prueba",
                   2,
                   {{"marbo", "ORDENES_REGLA", "select {fila}.saldo, {fila}.monto where '{fila}' = 'new'", "monto"}},
                   [](ContextoProc& c, const std::vector<std::vector<std::string>>& tocadas)
                       -> std::optional<std::vector<std::string>> {
                     for (const auto& l : tocadas) {
                       c.Ejecute("update marbo..SALDOS_REGLA set saldo = saldo - " + l[1] + " where id = " + l[0]);
                       // an order of its own balance 0 asks for itself again
                       if (l[0] == "0") c.Ejecute("update marbo..ORDENES_REGLA set monto = monto + 1 where saldo = 0");
                     }
                     return std::nullopt;
                   },
                   [](ContextoProc&, const std::vector<std::string>&) {}});
  });
  s_->EjecuteLote("create table ORDENES_REGLA (saldo int not null, monto int not null, primary key (saldo))");
  const auto ordenes = [this] {
    auto out = s_->EjecuteLote("select count(*) from marbo..ORDENES_REGLA");
    const ResultadoSql* t = pruebas_servidor::Primero(out);
    return t && !t->Tabla().empty() ? t->Tabla()[0][0] : std::string("?");
  };
  const struct {
    const char* lote;
    const char* errores;
    const char* error;  // the refusal's text
    const char* saldos;
    const char* ordenes;
  } casos[] = {
      {"insert into ORDENES_REGLA values (1, 8)", "50000 3621", "El usuario sa no puede dejar el saldo 1 bajo cero: tiene 5.",
       "1=5 2=5 ", "0"},
      {"begin tran\ninsert into ORDENES_REGLA values (2, 6)\ncommit tran", "50000 3621",
       "El usuario sa no puede dejar el saldo 2 bajo cero: tiene 5.", "1=5 2=5 ", "0"},
      {"insert into ORDENES_REGLA values (0, 1)", "50000 3621", "La operación no respeta las reglas de los libros.",
       "1=5 2=5 ", "0"},
      {"insert into ORDENES_REGLA values (1, 3)", "", "", "1=2 2=5 ", "1"},
  };
  for (const auto& c : casos) {
    auto out = s_->EjecuteLote(c.lote);
    EXPECT_EQ(pruebas_servidor::Errores(out), c.errores) << c.lote;
    if (*c.error) {
      EXPECT_EQ(pruebas_servidor::TextoDelError(out), c.error) << c.lote;
    }
    EXPECT_EQ(Saldos(), c.saldos) << c.lote;
    EXPECT_EQ(ordenes(), c.ordenes) << c.lote;
  }
}

// A rule of values (a group's balances sum to zero or more, a code ends in no blank), its watch marked so: its trigger passes over a row an update leaves as it was, but a
// row whose value moved only in its bytes (a blank the server's comparison ignores), or that moved
// to another group with its values, is still checked.
TEST_F(ReglasDatos, UnaFilaDejadaComoEstabaNoQuiebraUnaReglaDeValores) {
  static std::once_flag una;
  std::call_once(una, [] {
    RegistreRegla({"valores_prueba",
                   1,
                   DeValores({{"marbo", "VALORES_REGLA", "select {fila}.grupo", "saldo, codigo"}}),
                   [](ContextoProc& c, const std::vector<std::vector<std::string>>& tocadas)
                       -> std::optional<std::vector<std::string>> {
                     for (const auto& l : tocadas) {
                       const auto r = c.ConsulteAlmacenadas(
                           "select 1 from marbo.VALORES_REGLA where grupo = ?1 group by grupo having sum(saldo) < 0 or "
                           "sum(length(codigo) <> length(rtrim(codigo))) > 0",
                           Valor::DeEntero(std::stoll(l[0])));
                       if (!r || !r->empty()) return l;
                     }
                     return std::nullopt;
                   },
                   [](ContextoProc& c, const std::vector<std::string>& l) {
                     c.Mensaje(50000, 16, "El grupo " + l[0] + " no cuadra.");
                   }});
  });
  const auto filas = [this] {
    auto out = s_->EjecuteLote("select id, grupo, saldo, '[' + codigo + ']' from marbo..VALORES_REGLA order by id");
    std::string r;
    if (const ResultadoSql* t = pruebas_servidor::Primero(out))
      for (const auto& f : t->Tabla()) r += f[0] + ":" + f[1] + "," + f[2] + "," + f[3] + " ";
    return r;
  };
  const char* const kComoEstaban = "1:1,5,[A] 2:2,-4,[B] 3:2,5,[C] ";
  const struct {
    const char* lote;
    const char* errores;
    const char* filas;
  } casos[] = {
      {"update marbo..VALORES_REGLA set saldo = saldo, codigo = codigo", "", kComoEstaban},
      {"update marbo..VALORES_REGLA set codigo = 'A ' where id = 1", "50000 3621", kComoEstaban},
      {"update marbo..VALORES_REGLA set grupo = 1, saldo = saldo where id = 3", "50000 3621", kComoEstaban},
      {"update marbo..VALORES_REGLA set grupo = 1, saldo = saldo where id = 2", "", "1:1,5,[A] 2:1,-4,[B] 3:2,5,[C] "},
  };
  s_->EjecuteLote("create table VALORES_REGLA (id int not null, grupo int not null, saldo int not null, "
                  "codigo varchar(4) not null, primary key (id))\n"
                  "insert into VALORES_REGLA values (1, 1, 5, 'A')\ninsert into VALORES_REGLA values (3, 2, 5, 'C')\n"
                  "insert into VALORES_REGLA values (2, 2, -4, 'B')");
  ASSERT_EQ(filas(), kComoEstaban);
  for (const auto& c : casos) {
    auto out = s_->EjecuteLote(c.lote);
    EXPECT_EQ(pruebas_servidor::Errores(out), c.errores) << c.lote;
    EXPECT_EQ(filas(), c.filas) << c.lote;
  }
}

// The server's own scripts load whatever rules this process registered before: a header written
// ahead of its lines is no client's request. The same statement sent by a client is refused.
TEST_F(ReglasDatos, LosGuionesDelServidorNoSonPedidos) {
  const ResultadoGuion r = srv_->EjecuteTextoGuion("insert into marbo..SALDOS_REGLA values (3, -1)\ngo\n"
                                                   "update marbo..SALDOS_REGLA set saldo = 2 where id = 3\ngo\n");
  EXPECT_EQ(r.errores, 0);
  EXPECT_EQ(Saldos(), "1=5 2=5 3=2 ");
  EXPECT_EQ(pruebas_servidor::Errores(s_->EjecuteLote("insert into marbo..SALDOS_REGLA values (4, -1)")), "50000 3621");
  EXPECT_EQ(Saldos(), "1=5 2=5 3=2 ");
}

// The watches stand in the folder's database, made by the first client's write after the rules
// changed: the connections after it find them and make nothing (the schema stays as it was).
TEST_F(ReglasDatos, LasVigiasSeHacenUnaVezPorCarpeta) {
  EXPECT_EQ(pruebas_servidor::Errores(s_->EjecuteLote("update SALDOS_REGLA set saldo = 4 where id = 1")), "");
  // read from the file, as another program would
  const auto Lea = [this](const char* sql) {
    sqlite3* db = nullptr;
    sqlite3_stmt* st = nullptr;
    long long n = -1;
    if (sqlite3_open_v2(srv_->RutaBase("marbo").c_str(), &db, SQLITE_OPEN_READONLY, nullptr) == SQLITE_OK &&
        sqlite3_prepare_v2(db, sql, -1, &st, nullptr) == SQLITE_OK && sqlite3_step(st) == SQLITE_ROW)
      n = sqlite3_column_int64(st, 0);
    sqlite3_finalize(st);
    sqlite3_close(db);
    return n;
  };
  const auto disparadores = [&Lea] {
    return Lea("SELECT count(*) FROM sqlite_master WHERE type = 'trigger' AND tbl_name = 'SALDOS_REGLA' AND name LIKE 'tsql_vigia%'");
  };
  const auto esquema = [&Lea] { return Lea("PRAGMA schema_version"); };
  EXPECT_EQ(disparadores(), 3);  // insert, delete, update
  const long long antes = esquema();
  auto otra = srv_->SesionAdministrador("marbo");
  EXPECT_EQ(pruebas_servidor::Errores(otra->EjecuteLote("update SALDOS_REGLA set saldo = -1 where id = 2")), "50000 3621");
  EXPECT_EQ(esquema(), antes);
  EXPECT_EQ(Saldos(), "1=4 2=5 ");
}

// A watch that cannot stand (its trigger not made, or its select failing) keeps every client off
// its table: the write is refused with nothing written. The server's own scripts still load it.
TEST_F(ReglasDatos, UnaVigiaQueNoSePuedeHacerCierraSuTabla) {
  static std::once_flag una;
  std::call_once(una, [] {
    const auto nunca = [](ContextoProc&, const std::vector<std::vector<std::string>>&)
        -> std::optional<std::vector<std::string>> { return std::nullopt; };
    const auto nada = [](ContextoProc&, const std::vector<std::string>&) {};
    RegistreRegla({"vigia_sin_disparador", 1, {{"marbo", "VIGIA_SIN_DISPARADOR", "select {fila}.id", "saldo, )"}}, nunca, nada});
    RegistreRegla({"vigia_sin_consulta", 1, {{"marbo", "VIGIA_FALLIDA", "select {fila}.id from marbo.NO_EXISTE", ""}},
                   nunca, nada});
  });
  for (const char* tabla : {"VIGIA_SIN_DISPARADOR", "VIGIA_FALLIDA"}) {
    const std::string t = tabla;
    ASSERT_EQ(srv_->EjecuteTextoGuion("use marbo\ngo\ncreate table " + t + " (id int not null, saldo int not null)\ngo\n"
                                      "insert into " + t + " values (1, 5)\ngo\n").errores, 0);
    for (const std::string& sql : {"update " + t + " set saldo = 1 where id = 1", "insert into " + t + " values (2, 5)",
                                   "delete " + t + " where id = 1"}) {
      auto out = s_->EjecuteLote(sql);
      EXPECT_NE(pruebas_servidor::Errores(out), "") << sql;
      auto filas = s_->EjecuteLote("select count(*), sum(saldo) from " + t);
      ASSERT_NE(pruebas_servidor::Primero(filas), nullptr);
      EXPECT_EQ(pruebas_servidor::Primero(filas)->Tabla()[0][0] + " " + pruebas_servidor::Primero(filas)->Tabla()[0][1], "1 5")
          << sql;
    }
  }
}


// A rule whose watch cannot be made (its SQL does not compile) refuses the writes of the table it
// guards, by every way, and nothing is written; the other tables' writes go on.
void RegistreReglaSinVigia() {
  static std::once_flag una;
  std::call_once(una, [] {
    RegistreRegla({"vigia_rota_prueba",
                   1,
                   {{"marbo", "VIGIA_ROTA", "select {fila}.id from", ""}},
                   [](ContextoProc&, const std::vector<std::vector<std::string>>&)
                       -> std::optional<std::vector<std::string>> { return std::nullopt; },
                   [](ContextoProc&, const std::vector<std::string>&) {}});
  });
}

class VigiaRotaPorVia : public ReglasDatos, public ::testing::WithParamInterface<Via> {};

TEST_P(VigiaRotaPorVia, UnaVigiaQueNoSeHaceRehusaLasEscrituras) {
  RegistreReglaSinVigia();
  // loaded as the server loads its scripts: a client's write of it is refused already
  ASSERT_EQ(srv_->EjecuteTextoGuion("use marbo\ngo\ncreate table VIGIA_ROTA (id int not null, saldo int not null, "
                                    "primary key (id))\ngo\ninsert into VIGIA_ROTA values (1, 5)\ngo\n").errores, 0);
  const std::string filas = "select count(*), sum(saldo) from marbo..VIGIA_ROTA";
  const auto valores = [&] {
    const auto out = s_->EjecuteLote(filas);
    const ResultadoSql* t = pruebas_servidor::Primero(out);
    return t ? t->Tabla()[0][0] + "|" + t->Tabla()[0][1] : std::string();
  };
  for (const char* sentencia : {"insert into marbo..VIGIA_ROTA values (@id + 1, @valor)",
                                "update marbo..VIGIA_ROTA set saldo = @valor where id = @id",
                                "delete marbo..VIGIA_ROTA where id = @id and @valor > 0"}) {
    SCOPED_TRACE(sentencia);
    const auto out = pruebas_servidor::Corra(*s_, GetParam(), "vigia_rota", sentencia, "7", 1);
    EXPECT_EQ(pruebas_servidor::TextoDelError(out),
              "La regla vigia_rota_prueba no pudo vigilar marbo..VIGIA_ROTA: no se grabó nada.");
    EXPECT_EQ(valores(), "1|5");
  }
  const auto out =
      pruebas_servidor::Corra(*s_, GetParam(), "vigia_sana", "update marbo..SALDOS_REGLA set saldo = @valor where id = @id", "7", 1);
  EXPECT_EQ(pruebas_servidor::Errores(out), "");
  EXPECT_EQ(Saldos(), "1=7 2=5 ");
}

INSTANTIATE_TEST_SUITE_P(Tabla, VigiaRotaPorVia, ::testing::ValuesIn(pruebas_servidor::kVias), [](const auto& i) {
  return std::string(i.param == Via::Lote ? "lote" : i.param == Via::ProcedimientoCpp ? "cpp" : "texto");
});

// A watch by table (its keys read no row) refuses every client's write of its table: no write of
// TABLA_POR_TABLA stands.
void RegistreReglaPorTabla() {
  static std::once_flag una;
  std::call_once(una, [] {
    servidor::VigiaRegla v{"marbo", "TABLA_POR_TABLA", "select '{evento}'", "", false};
    v.porTabla = true;
    RegistreRegla({"por_tabla_prueba", 1, {v},
                   [](ContextoProc&, const std::vector<std::vector<std::string>>& tocadas)
                       -> std::optional<std::vector<std::string>> { return tocadas.front(); },
                   [](ContextoProc& c, const std::vector<std::string>& l) {
                     c.Mensaje(50000, 16, "TABLA_POR_TABLA no se escribe: " + l[0] + ".");
                   }});
  });
}

// A rule whose key of a row reads other rows of its table (as a holder's owner reads the holders of
// its identification): the old row of an update or delete read before the write, the new one after.
std::vector<std::vector<std::string>>& LlavesVistas() {
  static std::vector<std::vector<std::string>> vistas;
  return vistas;
}
void RegistreReglaViejaAntes() {
  static std::once_flag una;
  std::call_once(una, [] {
    servidor::VigiaRegla v{"marbo", "VIEJA_ANTES",
                           "select '{evento} ' || '{fila}' || ' ' || (select count(*) from marbo.VIEJA_ANTES x where x.v = {fila}.v)",
                           "", false};
    v.viejaAntes = true;
    RegistreRegla({"vieja_antes_prueba", 1, {v},
                   [](ContextoProc&, const std::vector<std::vector<std::string>>& tocadas)
                       -> std::optional<std::vector<std::string>> {
                     LlavesVistas().insert(LlavesVistas().end(), tocadas.begin(), tocadas.end());
                     return std::nullopt;
                   },
                   [](ContextoProc&, const std::vector<std::string>&) {}});
  });
}

void EjecuteEnArchivo(const std::string& ruta, const std::string& sql) {
  sqlite3* db = nullptr;
  ASSERT_EQ(sqlite3_open(ruta.c_str(), &db), SQLITE_OK);
  EXPECT_EQ(sqlite3_exec(db, sql.c_str(), nullptr, nullptr, nullptr), SQLITE_OK) << sql;
  sqlite3_close(db);
}

// Such a watch stands in no trigger of the folder, yet sees its table's rows written by every
// path: a statement, a delete of the whole table, another table's trigger, a procedure's call. A
// write undone to a savepoint, or by its statement's failure, is none; a statement that wrote no
// row wrote nothing.
TEST_F(ReglasDatos, UnaVigiaPorTablaVeCadaEscrituraSinDisparador) {
  RegistreReglaPorTabla();
  ASSERT_EQ(srv_->EjecuteTextoGuion("use marbo\ngo\ncreate table TABLA_POR_TABLA (id int not null, v int not null)\ngo\n"
                                    "insert into TABLA_POR_TABLA values (1, 5)\ngo\ninsert into TABLA_POR_TABLA values (2, 5)\n"
                                    "go\n").errores, 0);
  const std::string marbo = srv_->RutaBase("marbo");
  // the test's own triggers, declared so that the server leaves them standing
  const std::string escribe = "CREATE TRIGGER prueba_escribe AFTER UPDATE OF saldo ON SALDOS_REGLA WHEN new.saldo = 3 "
                              "BEGIN UPDATE TABLA_POR_TABLA SET v = v + 1; END";
  const std::string falla = "CREATE TRIGGER prueba_falla BEFORE INSERT ON TABLA_POR_TABLA WHEN new.id = 9 BEGIN SELECT "
                            "RAISE(ABORT, 'TSQL|2601|14|Cannot insert duplicate key row in object ''dbo.TABLA_POR_TABLA''.'); END";
  servidor::ConsientaDisparadorDePrueba(escribe);
  servidor::ConsientaDisparadorDePrueba(falla);
  EjecuteEnArchivo(marbo, escribe + "; " + falla);
  RegistreProcedimientoSql("marbo", "sp_prueba_por_tabla", {},
                           "update marbo..TABLA_POR_TABLA set v = 7 where id = 2\nselect 0 estado");
  RegistreProcedimientoSql("marbo", "sp_prueba_por_tabla_deshecha", {},
                           "begin tran\nsave tran antes\nupdate marbo..TABLA_POR_TABLA set v = 9\n"
                           "rollback tran antes\ncommit tran\nselect 0 estado");
  RegistreProcedimientoSql("marbo", "sp_prueba_por_tabla_fallida", {},
                           "insert into marbo..TABLA_POR_TABLA select id + 7, v from marbo..TABLA_POR_TABLA\n"
                           "update marbo..SALDOS_REGLA set saldo = 4 where id = 2\nselect 0 estado");
  const auto filas = [this] {
    auto out = s_->EjecuteLote("select id, v from marbo..TABLA_POR_TABLA order by id");
    std::string r;
    if (const ResultadoSql* t = pruebas_servidor::Primero(out))
      for (const auto& f : t->Tabla()) r += f[0] + "=" + f[1] + " ";
    return r;
  };
  const struct {
    const char* lote;
    const char* errores;
    const char* rehuso;  // the first error's text, or none
    const char* filas;   // of TABLA_POR_TABLA after it
    const char* saldos;
  } casos[] = {
      {"update TABLA_POR_TABLA set v = 1 where id = 1", "50000 3621", "TABLA_POR_TABLA no se escribe: UPDATE.",
       "1=5 2=5 ", "1=5 2=5 "},
      {"delete TABLA_POR_TABLA", "50000 3621", "TABLA_POR_TABLA no se escribe: DELETE.", "1=5 2=5 ", "1=5 2=5 "},
      {"insert into TABLA_POR_TABLA values (3, 5)", "50000 3621", "TABLA_POR_TABLA no se escribe: INSERT.", "1=5 2=5 ",
       "1=5 2=5 "},
      {"update SALDOS_REGLA set saldo = 3 where id = 1", "50000 3621", "TABLA_POR_TABLA no se escribe: UPDATE.",
       "1=5 2=5 ", "1=5 2=5 "},
      {"exec sp_prueba_por_tabla", "50000", "TABLA_POR_TABLA no se escribe: UPDATE.", "1=5 2=5 ", "1=5 2=5 "},
      {"update TABLA_POR_TABLA set v = 1 where 1 = 0", "", nullptr, "1=5 2=5 ", "1=5 2=5 "},
      {"update SALDOS_REGLA set saldo = 2 where id = 1", "", nullptr, "1=5 2=5 ", "1=2 2=5 "},
      {"exec sp_prueba_por_tabla_deshecha", "", nullptr, "1=5 2=5 ", "1=2 2=5 "},
      {"exec sp_prueba_por_tabla_fallida", "2601 3621", nullptr, "1=5 2=5 ", "1=2 2=4 "},
  };
  for (const auto& c : casos) {
    SCOPED_TRACE(c.lote);
    const auto out = s_->EjecuteLote(c.lote);
    EXPECT_EQ(pruebas_servidor::Errores(out), c.errores);
    if (c.rehuso) EXPECT_EQ(pruebas_servidor::TextoDelError(out), c.rehuso);
    EXPECT_EQ(filas(), c.filas);
    EXPECT_EQ(Saldos(), c.saldos);
  }
  sqlite3* db = nullptr;
  sqlite3_stmt* st = nullptr;
  int disparadores = -1;
  if (sqlite3_open_v2(marbo.c_str(), &db, SQLITE_OPEN_READONLY, nullptr) == SQLITE_OK &&
      sqlite3_prepare_v2(db, "SELECT count(*) FROM sqlite_master WHERE type = 'trigger' AND tbl_name = 'TABLA_POR_TABLA' "
                             "AND name LIKE 'tsql_vigia%'", -1, &st, nullptr) == SQLITE_OK &&
      sqlite3_step(st) == SQLITE_ROW)
    disparadores = sqlite3_column_int(st, 0);
  sqlite3_finalize(st);
  sqlite3_close(db);
  EXPECT_EQ(disparadores, 0);
}

// A closed session's connection skips the watches' check when no database changed since its last;
// another program that drops the watches' triggers (or makes its own) between two sessions changes
// the database, and the next session on that connection makes them again before its write.
TEST_F(ReglasDatos, LasVigiasQueQuitaOtroProgramaSeRehacenEnLaConexionGuardada) {
  const std::string marbo = srv_->RutaBase("marbo");
  const struct {
    const char* caso;
    const char* otro;  // what the other program does to the file, after dropping the watches
  } casos[] = {{"las quita", ""},
               {"pone una suya", "CREATE TRIGGER tsql_vigia_suya AFTER UPDATE ON SALDOS_REGLA BEGIN SELECT 1; END;"}};
  for (const auto& c : casos) {
    SCOPED_TRACE(c.caso);
    EXPECT_EQ(pruebas_servidor::Errores(srv_->SesionAdministrador("marbo")->EjecuteLote(
                  "update SALDOS_REGLA set saldo = 5 where id = 1")),
              "");
    std::string quite;
    {
      sqlite3* db = nullptr;
      sqlite3_stmt* st = nullptr;
      ASSERT_EQ(sqlite3_open(marbo.c_str(), &db), SQLITE_OK);
      sqlite3_prepare_v2(db, "SELECT name FROM sqlite_master WHERE type = 'trigger' AND tbl_name = 'SALDOS_REGLA'", -1,
                         &st, nullptr);
      while (sqlite3_step(st) == SQLITE_ROW)
        quite += std::string("DROP TRIGGER \"") + reinterpret_cast<const char*>(sqlite3_column_text(st, 0)) + "\";";
      sqlite3_finalize(st);
      sqlite3_close(db);
    }
    ASSERT_NE(quite, "");
    EjecuteEnArchivo(marbo, quite + c.otro);
    EXPECT_EQ(pruebas_servidor::Errores(srv_->SesionAdministrador("marbo")->EjecuteLote(
                  "update SALDOS_REGLA set saldo = -1 where id = 2")),
              "50000 3621");
    EXPECT_EQ(Saldos(), "1=5 2=5 ");
  }
}

// A transaction left open having written only #tables holds no lock on master: another program
// ends the session (kill) at once, as with no rule registered; reading the folder's watches there
// would have kept master until the transaction ended, and the kill waited out the time-out.
TEST_F(ReglasDatos, UnaTransaccionDeTablasTemporalesNoRetieneMaster) {
  srv_->CreeLogin("OTRO", "clave", "master");
  std::vector<MensajeSql> mensajes;
  auto otra = srv_->Conecte({"OTRO", "clave", "prueba", "prueba"}, mensajes);
  ASSERT_NE(otra, nullptr);
  for (const char* sql : {"create table #k (a int)", "begin tran insert #k values (1)"})
    ASSERT_TRUE(otra->EjecuteLote(sql).Mensajes().empty()) << sql;
  EXPECT_TRUE(srv_->TermineProceso(otra->Spid()));
}

// A transaction left open having written a watched table holds nothing of master: another login
// enters its row among the processes at once, and its kill ends it at once, its write undone and
// its turn let go (the next writer goes on at once), its next request finding it ended. Each
// session here waits a second at most for a database another holds.
TEST_F(ReglasDatos, UnaTransaccionAbiertaNoDetieneLoginsNiSuFin) {
  srv_->CreeLogin("sa", "clave", "master");
  std::vector<MensajeSql> mensajes;
  const DatosLogin sa{"sa", "clave", "prueba", "prueba", 1};
  auto duenia = srv_->Conecte(sa, mensajes);
  ASSERT_NE(duenia, nullptr);
  ASSERT_EQ(pruebas_servidor::Errores(duenia->EjecuteLote("begin tran update marbo..SALDOS_REGLA set saldo = 4 where id = 1")),
            "");
  std::unique_ptr<Sesion> otra;
  ASSERT_NO_THROW(otra = srv_->Conecte(sa, mensajes));
  ASSERT_NE(otra, nullptr);
  const auto fin = otra->EjecuteLote("kill " + std::to_string(duenia->Spid()));
  EXPECT_FALSE(fin.ocupado);
  EXPECT_EQ(pruebas_servidor::Errores(fin), "");
  EXPECT_FALSE(otra->EjecuteLote("update marbo..SALDOS_REGLA set saldo = 3 where id = 2").ocupado);
  EXPECT_EQ(Saldos(), "1=5 2=3 ");
  EXPECT_TRUE(duenia->EjecuteLote("select 1").muerta);
}

// The rows two rows of the same value count, each row's key reading them: before an update or a
// deletion, as they stood (both); after it, as the write left them.
TEST_F(ReglasDatos, LaFilaViejaSeLeeAntesDeLaEscritura) {
  RegistreReglaViejaAntes();
  ASSERT_EQ(srv_->EjecuteTextoGuion("use marbo\ngo\ncreate table VIEJA_ANTES (id int not null, v int not null)\ngo\n"
                                    "insert into VIEJA_ANTES values (1, 5)\ngo\ninsert into VIEJA_ANTES values (2, 5)\ngo\n")
                .errores,
            0);
  const struct {
    const char* lote;
    std::vector<std::vector<std::string>> llaves;
  } casos[] = {
      {"update VIEJA_ANTES set v = 6 where id = 1", {{"UPDATE new 1"}, {"UPDATE old 2"}}},
      {"delete VIEJA_ANTES where id = 2", {{"DELETE old 1"}}},
      {"insert into VIEJA_ANTES values (3, 6)", {{"INSERT new 2"}}},
  };
  for (const auto& c : casos) {
    SCOPED_TRACE(c.lote);
    LlavesVistas().clear();
    EXPECT_EQ(pruebas_servidor::Errores(s_->EjecuteLote(c.lote)), "");
    auto vistas = LlavesVistas();
    std::sort(vistas.begin(), vistas.end());
    EXPECT_EQ(vistas, c.llaves);
  }
}

}  // namespace reglas_datos_test_cpp

namespace reglas_datos_test_cpp {

// No account's movements (marbo..`movimientos`) below zero; a movement's key is its account, read
// by `llaves`. `vistas`, when given, keeps the keys each check was handed.
ReglaDatos ReglaCuentasBajoCero(const char* nombre, const std::string& movimientos, const std::string& llaves,
                                std::vector<std::vector<std::string>>* vistas = nullptr) {
  return {nombre,
          1,
          {{"marbo", movimientos, llaves, ""}},
          [movimientos, vistas](ContextoProc& c, const std::vector<std::vector<std::string>>& tocadas)
              -> std::optional<std::vector<std::string>> {
            if (vistas) vistas->insert(vistas->end(), tocadas.begin(), tocadas.end());
            for (const auto& l : tocadas) {
              const auto r = c.Consulte("select count(*) from marbo.." + movimientos + " where cuenta = " + l[0] +
                                        " and (select sum(monto) from marbo.." + movimientos + " where cuenta = " +
                                        l[0] + ") < 0");
              if (r.Filas() > 0 && r.Valor(0, 0) != "0") return l;
            }
            return std::nullopt;
          },
          [](ContextoProc& c, const std::vector<std::string>& l) {
            c.Mensaje(50000, 16, "La cuenta " + l[0] + " quedaría bajo cero.");
          }};
}

void RegistreReglaCuentas() {
  static std::once_flag una;
  std::call_once(una, [] {
    RegistreRegla(ReglaCuentasBajoCero("cuentas_repetidas_prueba", "MOVS_REPETIDOS",
                                       "select c.id from marbo.CUENTAS_REPETIDAS c where c.id = {fila}.cuenta"));
  });
}

// A watch's select is not run again on values it already recorded within one SQLite statement;
// a statement that failed took its keys along, so the next statement of the same call that writes
// the same values records them again and the rule sees its write.
TEST_F(ReglasDatos, UnaSentenciaFallidaNoSeLlevaLasLlavesDeLaSiguiente) {
  RegistreReglaCuentas();
  ASSERT_EQ(srv_->EjecuteTextoGuion(
                    "use marbo\ngo\ncreate table CUENTAS_REPETIDAS (id int not null primary key)\ngo\n"
                    "create table MOVS_REPETIDOS (id int not null primary key, cuenta int not null, monto int not null)\n"
                    "go\ninsert into CUENTAS_REPETIDAS values (1)\ngo\ninsert into MOVS_REPETIDOS values (1, 1, 5)\ngo\n")
                .errores,
            0);
  RegistreProcedimientoSql("marbo", "sp_prueba_llaves_repetidas", {},
                           "insert into marbo..MOVS_REPETIDOS select 10, 1, 1 union all select 1, 1, 1\n"
                           "insert into marbo..MOVS_REPETIDOS values (11, 1, -100)");
  const auto out = s_->EjecuteLote("exec sp_prueba_llaves_repetidas");
  EXPECT_EQ(pruebas_servidor::Errores(out), "2601 3621 50000");
  std::string rehuso;
  for (const auto& m : out.Mensajes())
    if (m.numero == 50000) rehuso = m.texto;
  EXPECT_EQ(rehuso, "La cuenta 1 quedaría bajo cero.");
  const auto filas = s_->EjecuteLote("select count(*), sum(monto) from marbo..MOVS_REPETIDOS");
  ASSERT_NE(pruebas_servidor::Primero(filas), nullptr);
  EXPECT_EQ(pruebas_servidor::Primero(filas)->Tabla(), (std::vector<std::vector<std::string>>{{"1", "5"}}));
}

}  // namespace reglas_datos_test_cpp

namespace reglas_datos_test_cpp {

// No account's movements below zero; a movement's key is its account, read from the accounts (a
// table its statement does not write: the watch's select runs once the statement ends, over every
// row it wrote), unless it moves nothing (what its trigger asks of the row first). The keys each
// check was handed are kept (LlavesVistas).
void RegistreReglaCuentasAlFinal() {
  static std::once_flag una;
  std::call_once(una, [] {
    RegistreRegla(ReglaCuentasBajoCero(
        "cuentas_al_final_prueba", "MOVS_AL_FINAL",
        "select c.id from marbo.CUENTAS_AL_FINAL c where c.id = {fila}.cuenta and {fila}.monto <> 0", &LlavesVistas()));
  });
}

// Every row a statement writes hands its keys to the check, whichever of them breaks the rule and
// wherever an update moves it (the account it leaves and the one it reaches). A table the watch
// reads, written by the same statement while its rows wait, leaves nobody able to tell what the
// select answered for them: the statement is refused.
TEST_F(ReglasDatos, LasLlavesDeCadaFilaSeAsientanAlFinDeLaSentencia) {
  RegistreReglaCuentasAlFinal();
  ASSERT_EQ(srv_->EjecuteTextoGuion(
                    "use marbo\ngo\ncreate table CUENTAS_AL_FINAL (id int not null primary key, nombre varchar(10) null)\n"
                    "go\ncreate table MOVS_AL_FINAL (id int not null primary key, cuenta int not null, monto int not null)\n"
                    "go\ninsert into CUENTAS_AL_FINAL values (1, 'a')\ngo\ninsert into CUENTAS_AL_FINAL values (2, 'b')\n"
                    "go\ninsert into CUENTAS_AL_FINAL values (3, 'c')\ngo\ninsert into MOVS_AL_FINAL values (1, 1, 5)\n"
                    "go\ninsert into MOVS_AL_FINAL values (2, 2, 5)\ngo\n")
                .errores,
            0);
  // the test's own trigger, declared so that the server leaves it standing
  const std::string escribe = "CREATE TRIGGER prueba_escribe_cuentas AFTER INSERT ON MOVS_AL_FINAL WHEN new.id = 21 "
                              "BEGIN UPDATE CUENTAS_AL_FINAL SET nombre = 'x' WHERE id = 3; END";
  servidor::ConsientaDisparadorDePrueba(escribe);
  EjecuteEnArchivo(srv_->RutaBase("marbo"), escribe);
  const auto movimientos = [this] {
    auto out = s_->EjecuteLote("select id, cuenta, monto from marbo..MOVS_AL_FINAL order by id");
    std::string r;
    if (const ResultadoSql* t = pruebas_servidor::Primero(out))
      for (const auto& f : t->Tabla()) r += f[0] + ":" + f[1] + "=" + f[2] + " ";
    return r;
  };
  using Llaves = std::vector<std::vector<std::string>>;
  const struct {
    const char* lote;
    const char* rehuso;  // the refusal, or none
    Llaves vistas;       // the keys the check was handed
    const char* filas;   // MOVS_AL_FINAL after it
  } casos[] = {
      {"insert into MOVS_AL_FINAL select 10, 1, 1 union all select 11, 2, -100 union all select 12, 3, 1",
       "La cuenta 2 quedaría bajo cero.", {{"1"}, {"2"}, {"3"}}, "1:1=5 2:2=5 "},
      {"insert into MOVS_AL_FINAL select 10, 1, 1 union all select 11, 3, -100", "La cuenta 3 quedaría bajo cero.",
       {{"1"}, {"3"}}, "1:1=5 2:2=5 "},
      {"update MOVS_AL_FINAL set cuenta = 3, monto = -1 where id = 2", "La cuenta 3 quedaría bajo cero.",
       {{"2"}, {"3"}}, "1:1=5 2:2=5 "},
      {"update MOVS_AL_FINAL set cuenta = 3 - cuenta", nullptr, {{"1"}, {"2"}}, "1:2=5 2:1=5 "},
      {"update MOVS_AL_FINAL set cuenta = 3 where id = 1", nullptr, {{"2"}, {"3"}}, "1:3=5 2:1=5 "},
      {"update MOVS_AL_FINAL set monto = 0 where id = 2", nullptr, {{"1"}}, "1:3=5 2:1=0 "},
      {"update MOVS_AL_FINAL set monto = 5 where id = 2", nullptr, {{"1"}}, "1:3=5 2:1=5 "},
      {"delete MOVS_AL_FINAL where id = 2", nullptr, {{"1"}}, "1:3=5 "},
      {"insert into MOVS_AL_FINAL select 20, 1, 1 union all select 21, 1, 1",
       "La regla cuentas_al_final_prueba no pudo vigilar marbo..MOVS_AL_FINAL: no se grabó nada.", {}, "1:3=5 "},
  };
  for (const auto& c : casos) {
    SCOPED_TRACE(c.lote);
    LlavesVistas().clear();
    const auto out = s_->EjecuteLote(c.lote);
    EXPECT_EQ(pruebas_servidor::TextoDelError(out), c.rehuso ? c.rehuso : "");
    auto vistas = LlavesVistas();
    std::sort(vistas.begin(), vistas.end());
    EXPECT_EQ(vistas, c.vistas);
    EXPECT_EQ(movimientos(), c.filas);
  }
  const auto nombres = s_->EjecuteLote("select nombre from marbo..CUENTAS_AL_FINAL where id = 3");
  ASSERT_NE(pruebas_servidor::Primero(nombres), nullptr);
  EXPECT_EQ(pruebas_servidor::Primero(nombres)->Tabla(), (Llaves{{"c"}}));
}

// A watch whose where joins its terms with `or` as well as `and`: a term that reads the row alone
// stands beside the others only as one side of an `or`, and the trigger may not pass over a row it
// fails. A movement of -100 on account 2 (named 'z') is no positive amount, yet the select answers
// its account by the other side: its key must reach the check, which refuses it.
void RegistreReglaCuentasConO() {
  static std::once_flag una;
  std::call_once(una, [] {
    RegistreRegla(ReglaCuentasBajoCero("cuentas_con_o_prueba", "MOVS_CON_O",
                                       "select c.id from marbo.CUENTAS_CON_O c where {fila}.monto > 0 and c.id = "
                                       "{fila}.cuenta or c.id = {fila}.cuenta and c.nombre = 'z'",
                                       &LlavesVistas()));
  });
}

TEST_F(ReglasDatos, UnTerminoDeLaFilaJuntoAUnONoSeSaltaLaFila) {
  RegistreReglaCuentasConO();
  ASSERT_EQ(srv_->EjecuteTextoGuion(
                    "use marbo\ngo\ncreate table CUENTAS_CON_O (id int not null primary key, nombre varchar(10) null)\n"
                    "go\ncreate table MOVS_CON_O (id int not null primary key, cuenta int not null, monto int not null)\n"
                    "go\ninsert into CUENTAS_CON_O values (1, 'a')\ngo\ninsert into CUENTAS_CON_O values (2, 'z')\ngo\n")
                .errores,
            0);
  LlavesVistas().clear();
  const auto out = s_->EjecuteLote("insert into MOVS_CON_O values (1, 2, -100)");
  EXPECT_EQ(pruebas_servidor::TextoDelError(out), "La cuenta 2 quedaría bajo cero.");
  EXPECT_EQ(LlavesVistas(), (std::vector<std::vector<std::string>>{{"2"}}));
}

}  // namespace reglas_datos_test_cpp
