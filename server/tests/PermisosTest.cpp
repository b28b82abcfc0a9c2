// What a login other than the administrator may do with the security tables: its own user's
// password hash and history only (and those of users who logged in from the same program), and
// only the writes the login and password screens send;
// sp_password changes only the caller's own password unless the administrator calls it.
#include <gtest/gtest.h>

#include "server/tests/Fixture.h"

namespace permisos_test_cpp {

using namespace servidor;

// ANA and LUIS are active users of a registered company: the server writes nothing of a login it
// cannot place.
const char* kTablas = R"(drop table SEUSUARI
create table SEUSUARI (cod_usu char(10) not null, nom_usu varchar(40) null, cla_usu varchar(255) not null default '',
  fec_exp datetime null, ult_ing datetime null, est_usu char(1) null, nemo_emp char(5) null, nemo_suc char(5) null,
  primary key (cod_usu))
create table SEMPRESA (nemo_emp char(5) not null, nemo_suc char(5) not null, tip_emp char(5) null,
  primary key (nemo_emp, nemo_suc))
create table SECLAHIS (cod_usu char(10) not null, cla_usu varchar(255) not null, fec_mod datetime not null,
  primary key (cod_usu, fec_mod))
insert into SEMPRESA values ('ABC', 'ABC', 'PUEST')
insert into SEUSUARI values ('ANA', 'Ana', 'hash-ana', '20990101', '20240101', 'A', 'ABC', 'ABC')
insert into SEUSUARI values ('LUIS', 'Luis', 'hash-luis', '20990101', '20240101', 'A', 'ABC', 'ABC')
insert into SECLAHIS values ('ANA', 'vieja-ana', '20230101')
insert into SECLAHIS values ('LUIS', 'vieja-luis', '20230101'))";

std::vector<long> Numeros(const SalidaLote& s) {
  std::vector<long> v;
  for (const auto& m : s.Mensajes()) v.push_back(m.numero);
  return v;
}

std::vector<std::string> Columna(const SalidaLote& s) {
  std::vector<std::string> v;
  if (const ResultadoSql* r = s.Resultado())
    for (std::size_t i = 0; i < r->Filas(); ++i) v.emplace_back(r->Valor(i, 0));
  return v;
}

class Permisos : public ::testing::Test {
 protected:
  void SetUp() override {
    srv_ = pruebas_servidor::CreeServidorFixture("permisos");
    ASSERT_TRUE(Numeros(srv_->SesionAdministrador("seguridad")->EjecuteLote(kTablas)).empty());
    srv_->CreeLogin("ANA", "clave1", "seguridad");
    srv_->CreeLogin("LUIS", "clave2", "seguridad");
    ana_ = Conecte("ANA", "clave1");
    ASSERT_NE(ana_, nullptr);
  }
  std::unique_ptr<Sesion> Conecte(const std::string& login, const std::string& clave) {
    std::vector<MensajeSql> mensajes;
    return srv_->Conecte(DatosLogin{login, clave, "VORTA", "T001"}, mensajes);
  }
  // Both tables as the administrator sees them.
  std::vector<std::string> Todo() {
    auto admin = srv_->SesionAdministrador("seguridad");
    auto filas = Columna(admin->EjecuteLote(
        "select cod_usu + '|' + nom_usu + '|' + cla_usu + '|' + convert(char(8), fec_exp, 112) + '|' + "
        "convert(char(8), ult_ing, 112) + '|' + est_usu from SEUSUARI order by cod_usu"));
    for (auto& f : Columna(admin->EjecuteLote(
             "select cod_usu + '|' + cla_usu + '|' + convert(char(8), fec_mod, 112) from SECLAHIS order by cod_usu, fec_mod")))
      filas.push_back(f);
    return filas;
  }
  std::shared_ptr<Servidor> srv_;
  std::unique_ptr<Sesion> ana_;
};

// The connections of a folder share a batch's translation from its second sending: one login's
// with another connection of the same login, never with another login's (its rights differ) nor
// a batch of #tables (each connection's own).
TEST_F(Permisos, LaTraduccionSeCompartePorLogin) {
  auto ana2 = Conecte("ANA", "clave1");
  auto luis = Conecte("LUIS", "clave2");
  ASSERT_NE(ana2, nullptr);
  ASSERT_NE(luis, nullptr);
  const std::string lote = "select cod_usu, cla_usu from SEUSUARI where cod_usu = 'ANA'";
  const auto primera = ana_->Traduzca(lote);
  EXPECT_NE(ana2->Traduzca(lote), primera);  // sent once: not kept
  const auto segunda = ana2->Traduzca(lote);
  EXPECT_EQ(ana_->Traduzca(lote), segunda);
  EXPECT_NE(luis->Traduzca(lote), segunda);
  EXPECT_NE(luis->Traduzca(lote), segunda);
  const std::string temporal = "select 1 from #propia";
  ana_->EjecuteLote("create table #propia (a int)");
  ana_->Traduzca(temporal);
  ana_->Traduzca(temporal);
  ana2->Traduzca(temporal);
  EXPECT_NE(ana2->Traduzca(temporal), ana_->Traduzca(temporal));
}

// A login reads its own hashes; another user's read as null, in every way of reaching them.
TEST_F(Permisos, SoloLosHashesPropiosSeLeen) {
  const struct {
    const char* sql;
    std::vector<std::string> esperado;
  } casos[] = {
      {"select isnull(cla_usu, 'nulo') from SEUSUARI order by cod_usu", {"hash-ana", "nulo"}},
      {"select isnull(u.cla_usu, 'nulo') from seguridad..SEUSUARI u where u.cod_usu = 'LUIS'", {"nulo"}},
      {"select isnull(cla_usu, 'nulo') from SECLAHIS order by cod_usu", {"vieja-ana", "nulo"}},
      {"select count(*) from SEUSUARI where cla_usu like 'hash-l%'", {"0"}},
      {"select count(*) from SEUSUARI a, SEUSUARI b where a.cla_usu = 'hash-luis' or b.cla_usu = 'hash-luis'", {"0"}},
      {"select isnull((select max(cla_usu) from SECLAHIS where cod_usu = 'LUIS'), 'nulo')", {"nulo"}},
      {"select isnull(x.cla_usu, 'nulo') from (select * from SEUSUARI) x where x.cod_usu = 'LUIS'", {"nulo"}},
      {"select count(*) from SEUSUARI group by cla_usu having cla_usu = 'hash-luis'", {}},
  };
  for (const auto& c : casos) {
    const SalidaLote s = ana_->EjecuteLote(c.sql);
    EXPECT_TRUE(Numeros(s).empty()) << c.sql;
    EXPECT_EQ(Columna(s), c.esperado) << c.sql;
  }
  auto admin = srv_->SesionAdministrador("seguridad");
  EXPECT_EQ(Columna(admin->EjecuteLote("select cla_usu from SEUSUARI order by cod_usu")),
            (std::vector<std::string>{"hash-ana", "hash-luis"}));
}

// What the login form and the password change send on the login's own rows is allowed.
TEST_F(Permisos, LasEscriturasDeLasPantallasSobreLoPropio) {
  for (const char* sql :
       {"update seguridad..SEUSUARI set ult_ing=getdate() from seguridad..SEUSUARI where cod_usu='ANA'",
        "update seguridad..SEUSUARI set ult_ing=getdate() where cod_usu='ANA'",
        "update seguridad..SEUSUARI set fec_exp=dateadd (dd,+30,getdate()),cla_usu='hash-nueva' where cod_usu='ANA'",
        "insert into seguridad..SECLAHIS (cod_usu,cla_usu,fec_mod) values ('ANA','hash-ana',getdate())",
        "delete seguridad..SECLAHIS where cod_usu='ANA' and convert(varchar(10),fec_mod,112)='20230101'"}) {
    const SalidaLote s = ana_->EjecuteLote(sql);
    EXPECT_TRUE(Numeros(s).empty()) << sql;
  }
  const auto todo = Todo();
  ASSERT_EQ(todo.size(), 4u);
  EXPECT_EQ(todo[0].substr(0, 20), "ANA       |Ana|hash-");
  EXPECT_EQ(todo[0].substr(20, 5), "nueva");
  EXPECT_EQ(todo[2].substr(0, 19), "ANA       |hash-ana");
}

// Anything else on the guarded tables is refused with 229 and writes nothing; a condition on
// another user's hash can tell nothing, as that hash reads as null.
TEST_F(Permisos, LoDemasSeNiegaYNadaSeEscribe) {
  const auto antes = Todo();
  const struct {
    const char* sql;
    std::vector<long> mensajes;
  } casos[] = {
      {"update SEUSUARI set cla_usu = 'x' where cod_usu = 'LUIS'", {229}},
      {"update SEUSUARI set ult_ing = getdate()", {229}},
      {"update SEUSUARI set nom_usu = 'x' where cod_usu = 'ANA'", {229}},
      {"update SEUSUARI set est_usu = 'A' where cod_usu = 'ANA'", {229}},
      {"update u set cla_usu = 'x' from SEUSUARI u, SECLAHIS h where u.cod_usu = h.cod_usu", {229}},
      {"insert into SEUSUARI (cod_usu, nom_usu, cla_usu) values ('ANA2', 'x', 'y')", {229}},
      {"delete SEUSUARI where cod_usu = 'ANA'", {229}},
      {"insert into SECLAHIS values ('LUIS', 'x', getdate())", {229}},
      {"insert into SECLAHIS (cla_usu, fec_mod) values ('x', getdate())", {229}},
      {"insert into SECLAHIS select cod_usu, 'x', getdate() from SEUSUARI", {229}},
      {"delete SECLAHIS where cod_usu = 'LUIS'", {229}},
      {"delete SECLAHIS", {229}},
      {"update SECLAHIS set cla_usu = 'x' where cod_usu = 'ANA'", {229}},
      {"truncate table SECLAHIS", {229}},
      {"drop table SEUSUARI", {229}},
      {"update SEUSUARI set ult_ing = getdate() where cod_usu = 'LUIS' and cla_usu like 'hash-l%'", {}},
      {"delete SECLAHIS where cod_usu = 'LUIS' and cla_usu = 'vieja-luis'", {}},
  };
  for (const auto& c : casos) {
    EXPECT_EQ(Numeros(ana_->EjecuteLote(c.sql)), c.mensajes) << c.sql;
    EXPECT_EQ(Todo(), antes) << c.sql;
  }
  const auto s = ana_->EjecuteLote("update SEUSUARI set cla_usu = 'x' where cod_usu = 'LUIS'");
  ASSERT_EQ(s.Mensajes().size(), 1u);
  EXPECT_EQ(s.Mensajes()[0].texto, "UPDATE permission denied on object 'SEUSUARI', database 'seguridad', owner 'dbo'.");
  EXPECT_EQ(s.Mensajes()[0].severidad, 14);
  // the administrator is not bound by any of it
  EXPECT_TRUE(Numeros(srv_->SesionAdministrador("seguridad")->EjecuteLote(
                          "update SEUSUARI set cla_usu = 'otra' where cod_usu = 'LUIS'"))
                  .empty());
}

// A program given another user's password (a second user who authorises, then changes his
// expired password) acts on that user's rows on its own connection too, while it holds his
// connection open; a failed login gives nothing.
TEST_F(Permisos, LasFilasDeQuienIngresoDesdeElMismoPrograma) {
  const char* leer = "select isnull(cla_usu, 'nulo') from SEUSUARI where cod_usu = 'LUIS'";
  const char* escribir = "update seguridad..SEUSUARI set ult_ing=getdate() where cod_usu='LUIS'";
  EXPECT_EQ(Conecte("LUIS", "mala"), nullptr);
  EXPECT_EQ(Columna(ana_->EjecuteLote(leer)), std::vector<std::string>{"nulo"});
  EXPECT_EQ(Numeros(ana_->EjecuteLote(escribir)), std::vector<long>{229});
  auto luis = Conecte("LUIS", "clave2");
  ASSERT_NE(luis, nullptr);
  EXPECT_EQ(Columna(ana_->EjecuteLote(leer)), std::vector<std::string>{"hash-luis"});
  EXPECT_TRUE(Numeros(ana_->EjecuteLote(escribir)).empty());
  EXPECT_EQ(Numeros(ana_->EjecuteLote("update SEUSUARI set nom_usu = 'x' where cod_usu = 'LUIS'")),
            std::vector<long>{229});
  luis.reset();  // his connection closed: his rows are no longer the program's
  EXPECT_EQ(Columna(ana_->EjecuteLote(leer)), std::vector<std::string>{"nulo"});
  EXPECT_EQ(Numeros(ana_->EjecuteLote(escribir)), std::vector<long>{229});
}

// sp_password: a login changes its own password with the old one; another login's only the
// administrator changes, so that no login can try passwords on another.
TEST_F(Permisos, SpPasswordSoloSobreLaPropiaSalvoElAdministrador) {
  const std::string otra = "Cannot alter the login 'LUIS', because it does not exist or you do not have permission.";
  for (const char* sql : {"sp_password 'clave1', 'nueva', 'LUIS'", "sp_password 'clave2', 'nueva', 'LUIS'",
                          "sp_password null, 'nueva', 'LUIS'", "exec master..sp_password @new_pwd = 'nueva', @loginame = 'LUIS'"}) {
    const SalidaLote s = ana_->EjecuteLote(sql);
    ASSERT_EQ(Numeros(s), (std::vector<long>{15151})) << sql;
    EXPECT_EQ(s.Mensajes()[0].texto, otra) << sql;
  }
  EXPECT_TRUE(srv_->VerifiqueClave("LUIS", "clave2"));
  EXPECT_EQ(Numeros(ana_->EjecuteLote("sp_password 'mala', 'nueva'")), (std::vector<long>{15211}));
  EXPECT_EQ(Numeros(ana_->EjecuteLote("sp_password 'mala', 'nueva', 'ANA'")), (std::vector<long>{15211}));
  EXPECT_TRUE(srv_->VerifiqueClave("ANA", "clave1"));
  EXPECT_EQ(Numeros(ana_->EjecuteLote("sp_password 'clave1', 'nueva', 'ana'")), (std::vector<long>{}));
  EXPECT_TRUE(srv_->VerifiqueClave("ANA", "nueva"));

  auto admin = srv_->SesionAdministrador("master");
  EXPECT_EQ(Numeros(admin->EjecuteLote("sp_password null, 'otra2', 'LUIS'")), (std::vector<long>{}));
  EXPECT_TRUE(srv_->VerifiqueClave("LUIS", "otra2"));
  EXPECT_EQ(Numeros(admin->EjecuteLote("sp_password null, 'x', 'NADIE'")), (std::vector<long>{15151}));
}

}  // namespace permisos_test_cpp
