// The register's procedures on the demo data, called as the register screen calls them. The
// tests of this suite share one folder, so each works on rows of its own.
#include <gtest/gtest.h>

#include <cstdio>
#include <string>

#include "CarpetaPrueba.h"

namespace prueba_accionistas_cpp {

const std::string kAuditoria =
    "\r\n,@sistema='VORTA'\r\n,@cod_pro='CIMAACCI'\r\n,@nem_emp='KTL'\r\n,@usuario='DIRECTOR'";

// A physical person's name parts, as SQL values.
struct Partes {
  std::string apellido1 = "null", apellido2 = "null", nombres = "null";
};

class Accionistas : public pruebas::PruebaConCarpeta {
 protected:
  // The severe messages of a call on marbo, or its first row ("-" when none came).
  std::string Llame(const std::string& sql) {
    auto r = Ejecute("marbo", sql);
    std::string errores = Errores(r);
    if (!errores.empty()) {
      errores.pop_back();
      return errores;
    }
    return TextoFilas(r.Resultado(), 1);
  }
  std::string Marbo(const std::string& sql) { return Fila("marbo", sql); }
  // The register's insert or change of a holder: the 24 columns by name, then the audit.
  static std::string Registro(const std::string& accion, const std::string& tipo, const std::string& numero,
                              const std::string& numAcc, const std::string& nombre, const std::string& ts = "null",
                              const Partes& partes = {}) {
    return "execute marbo..sp_" + accion + "_CACCIONI @tip_per='" + tipo + "',@num_ced='" + numero +
           "',@representante=null,@num_acc=" + numAcc + ",@nom_acc='" + nombre +
           "',@dir_acc='CALLE 1',@apa_pos=null,@tel_hab=null,@tel_ofi1=null,@tel_ofi2=null,@num_fax1=null,"
           "@num_fax2=null,@dir_int=null,@cod_pai='KT',@apellido1=" + partes.apellido1 + ",@apellido2=" +
           partes.apellido2 + ",@nombres=" + partes.nombres + ",@estado='IA ',"
           "@fecha_ingreso=null,@exento=0,@oficio_exento=null,@fecha_ven_oficio=null,@fecha_nacimiento=null,"
           "@timestamp=" + ts + kAuditoria;
  }
};

// A new holder takes the next number, "IA" and today; its document is kept without the mask's
// dashes; the same identification again is refused.
TEST_F(Accionistas, AltaNumeraYRechazaIdentificacionRepetida) {
  ASSERT_EQ(carpeta_->Fallas(), "");
  const std::string siguiente = Marbo("select max(num_acc) from CACCIONI where num_acc like 'A%'");
  EXPECT_EQ(Llame(Registro("Alta", "010", "1-0888-0001", "null", "NUEVO UNO")), "0|Registro incluido");
  char numero[32];
  std::snprintf(numero, sizeof numero, "A%09lld", std::stoll(siguiente.substr(1)) + 1);
  EXPECT_EQ(Marbo("select num_acc, estado, convert(char(10), fecha_ingreso, 103) from CACCIONI where num_ced = '108880001'"),
            std::string(numero) + "|IA|" + Marbo("select convert(char(10), getdate(), 103)"));
  EXPECT_EQ(Llame(Registro("Alta", "010", "108880001", "null", "OTRO")),
            "Ya existe un accionista con la identificación 010 108880001.");
  EXPECT_EQ(Marbo("select count(*) from CACCIONI where num_ced = '108880001'"), "1");
}

// A change brings a confirmed holder back to "MA"; one still "IA" stays so; a stale row version
// is refused.
TEST_F(Accionistas, CambioVuelveAConfirmarYRevisaVersion) {
  const struct {
    const char* numAcc;
    const char* tipo;
    const char* numero;
    const char* estado;
  } casos[] = {{"A000000001", "010", "100007649", "MA"}, {"A000000051", "010", "109990051", "IA"}};
  for (const auto& k : casos) {
    EXPECT_EQ(Llame(Registro("Cambio", k.tipo, k.numero, std::string("'") + k.numAcc + "'", "CAMBIADO")),
              "0|Registro modificado");
    EXPECT_EQ(Marbo(std::string("select estado, nom_acc from CACCIONI where num_acc = '") + k.numAcc + "'"),
              std::string(k.estado) + "|CAMBIADO");
  }
  EXPECT_EQ(Llame(Registro("Cambio", "010", "100015298", "'A000000002'", "X", "0x0000000000000001")),
            "El registro fue modificado por otro usuario. Consúltelo de nuevo antes de grabar.");
}

// A physical person's nom_acc is its first surname, second surname and given names as stored,
// joined by single blanks whatever the screen sends, and cut to the column; a change of a part
// changes it. A company's, and a person's without any part, stay as sent.
TEST_F(Accionistas, NombreDePersonaFisicaSeArmaDeSusPartes) {
  const struct {
    const char *accion, *tipo, *numero, *numAcc, *nombre;
    Partes partes;
    std::string esperado;
  } casos[] = {
      {"Alta", "010", "108880101", "null", "", {"'D''ANGELO;'", "'PE;REZ'", "'JOSE ANDRES'"}, "D'ANGELO; PE;REZ JOSE ANDRES"},
      {"Alta", "010", "108880102", "null", "", {"' MORA '", "'  '", "' ANA LUISA '"}, "MORA ANA LUISA"},
      {"Alta", "030", "10888010300", "null", "OTRO NOMBRE", {"'VEGA'", "null", "'RUTH'"}, "VEGA RUTH"},
      {"Alta", "010", "108880104", "null", "SOLO NOMBRE", {}, "SOLO NOMBRE"},
      {"Alta", "010", "108880105", "null", "", {"'" + std::string(30, 'A') + "'", "'" + std::string(30, 'B') + "'",
                                                 "'" + std::string(40, 'C') + "'"},
       std::string(30, 'A') + " " + std::string(30, 'B') + " " + std::string(38, 'C')},
      {"Alta", "020", "3108880106", "null", "EMPRESA DEL RIO S.A.", {"'RIO'", "null", "'PEDRO'"}, "EMPRESA DEL RIO S.A."},
      {"Alta", "050", "3108880107", "null", "FONDO DEL RIO", {"'RIO'", "null", "'PEDRO'"}, "FONDO DEL RIO"},
      {"Cambio", "010", "100076490", "'A000000010'", "UGALDE ROJAS LAURA", {"'UGALDE'", "'ROJAS'", "'LAURA MARIA'"},
       "UGALDE ROJAS LAURA MARIA"},
      {"Cambio", "060", "3101063352", "'A000000008'", "FONDO DE PENSIONES DEL SUR", {}, "FONDO DE PENSIONES DEL SUR"},
  };
  for (const auto& k : casos) {
    EXPECT_EQ(Llame(Registro(k.accion, k.tipo, k.numero, k.numAcc, k.nombre, "null", k.partes)).substr(0, 2), "0|")
        << k.numero;
    EXPECT_EQ(Marbo(std::string("select nom_acc from CACCIONI where num_ced = '") + k.numero + "'"), k.esperado)
        << k.numero;
  }
  EXPECT_EQ(Marbo("select apellido1, apellido2, nombres from CACCIONI where num_ced = '108880101'"),
            "D'ANGELO;|PE;REZ|JOSE ANDRES");
  // A representative created without second surname is named the same way.
  const std::string representante =
      Llame("execute marbo..sp_ACC_ProceseRepresentante\r\n @apellido1='SOLIS'\r\n,@apellido2=''\r\n,@nombres='ANA'"
            "\r\n,@tip_per='010'\r\n,@num_ced='108880108'\r\n,@cod_pai='KT'" + kAuditoria);
  EXPECT_EQ(Marbo("select nom_acc from CACCIONI where num_acc = '" + representante + "'"), "SOLIS ANA");
}

// A representative cannot go while a company names it, nor a holder while its links to issuers
// and accounts name it; unlinked, it goes.
TEST_F(Accionistas, BajaDeRepresentanteYDeEnlaces) {
  EXPECT_EQ(Llame("execute marbo..sp_Baja_CACCIONI @num_acc='A000000053'" + kAuditoria),
            "El accionista A000000053 es el representante legal de COMERCIAL LA SABANA S.A., no puede eliminarse.");
  const std::string baja = "execute marbo..sp_Baja_CACCIONI @num_acc='A000000052'" + kAuditoria;
  EXPECT_EQ(Llame(baja), "La relación A000000052 ALIMS con su emisor se quedaría sin su tenedor: no se grabó nada.");
  EXPECT_EQ(Llame("execute marbo..sp_Baja_CACCIEMI @num_acc='A000000052', @nem_emi='ALIMS'" + kAuditoria), "0|");
  EXPECT_EQ(Llame(baja), "La cuenta BOREA 000/052 se quedaría ligada a un tenedor que no existe: no se grabó nada.");
  EXPECT_EQ(Marbo("select count(*) from CACCIONI where num_acc = 'A000000052'"), "1");
  EXPECT_EQ(Llame("execute marbo..sp_ACC_RelacionAccionistaCta @tip_per=null, @num_ced=null, @nem_dep='BOREA', "
                  "@nem_suc='BOREA', @cod_cta='000', @cod_sub='052', @accion='E'" + kAuditoria),
            "");
  EXPECT_EQ(Llame(baja), "0|Registro eliminado");
  EXPECT_EQ(Marbo("select count(*) from CACCIONI where num_acc = 'A000000052'"), "0");
}

// The register's confirm batch begins with the procedure's name: a holder awaiting confirmation
// becomes "A" with its representative; any other state answers a text and changes nothing.
TEST_F(Accionistas, ConfirmacionConSuRepresentante) {
  const auto confirme = [this](const std::string& numAcc) {
    return Llame("marbo..sp_ACC_ConfirmeAccionista\r\n @accionista='" + numAcc + "'" + kAuditoria);
  };
  EXPECT_EQ(confirme("A000000055"), "");
  EXPECT_EQ(Marbo("select estado from CACCIONI where num_acc in ('A000000055', 'A000000053') order by num_acc"), "A");
  EXPECT_EQ(Marbo("select count(*) from CACCIONI where num_acc in ('A000000055', 'A000000053') and estado = 'A'"), "2");
  EXPECT_EQ(confirme("A000000054"), "El accionista A000000054 no está pendiente de confirmación");
  EXPECT_EQ(confirme("A000000003"), "El accionista A000000003 no está pendiente de confirmación");
  EXPECT_EQ(Marbo("select estado from CACCIONI where num_acc = 'A000000054'"), "MR");
}

// The representative is found by its identification, created "IR" when new, completed when it
// still awaits confirmation, and refused (0) for a type that is no physical person.
TEST_F(Accionistas, RepresentanteEncontradoCreadoOCompletado) {
  const auto procese = [this](const std::string& a1, const std::string& tipo, const std::string& numero) {
    return Llame("execute marbo..sp_ACC_ProceseRepresentante\r\n @apellido1='" + a1 +
                 "'\r\n,@apellido2='PEREZ'\r\n,@nombres='ANA'\r\n,@tip_per='" + tipo + "'\r\n,@num_ced='" + numero +
                 "'\r\n,@cod_pai='KT'" + kAuditoria);
  };
  EXPECT_EQ(procese("LEON", "010", "109990053"), "A000000053");
  EXPECT_EQ(procese("MARIN", "010", "1-0999-0056"), "A000000056");
  EXPECT_EQ(Marbo("select apellido1, apellido2, nombres, nom_acc, estado from CACCIONI where num_acc = 'A000000056'"),
            "MARIN|PEREZ|ANA|MARIN PEREZ ANA|IR");  // the name follows the parts it was completed with
  EXPECT_EQ(procese("QUESADA", "010", "100038245"), "A000000005");
  EXPECT_EQ(Marbo("select apellido2 from CACCIONI where num_acc = 'A000000005'"), "JIMENEZ");  // confirmed: untouched
  const std::string nuevo = procese("SOLANO", "010", "108880077");
  EXPECT_EQ(Marbo("select num_acc, nom_acc, estado from CACCIONI where num_ced = '108880077'"),
            nuevo + "|SOLANO PEREZ ANA|IR");
  EXPECT_EQ(procese("EMPRESA", "020", "3101000001"), "0");
}

// Issuer links: each refusal answers a row whose first column is not 0 and writes nothing.
TEST_F(Accionistas, EnlacesConEmisores) {
  const auto enlace = [this](const std::string& accion, const std::string& emisor, const std::string& forma,
                             const std::string& cuenta, const std::string& banco) {
    const std::string r = Llame("execute marbo..sp_" + accion + "_CACCIEMI\r\n @num_acc='A000000030'\r\n,@nem_emi='" + emisor +
                                "'\r\n,@pago_dividendos='" + forma + "'\r\n,@cuenta=" + cuenta + "\r\n,@banco=" + banco +
                                kAuditoria);
    return r.substr(0, r.find('|'));
  };
  const struct {
    const char *accion, *emisor, *forma, *cuenta, *banco, *resultado;
  } casos[] = {
      {"Alta", "NADIE", "1", "null", "null", "1"},      {"Alta", "ALIMS", "5", "null", "null", "1"},
      {"Alta", "ALIMS", "3", "null", "'BCNAL'", "1"},   {"Alta", "ALIMS", "3", "'123'", "'NOBAN'", "1"},
      {"Alta", "ALIMS", "3", "'123'", "'BCNAL'", "0"},  {"Alta", "ALIMS", "1", "null", "null", "1"},
      {"Cambio", "ALIMS", "1", "'123'", "'BCNAL'", "0"}, {"Cambio", "HORIZ", "1", "null", "null", "1"},
      {"Baja", "ALIMS", "1", "null", "null", "0"},
  };
  for (const auto& k : casos) {
    EXPECT_EQ(enlace(k.accion, k.emisor, k.forma, k.cuenta, k.banco), k.resultado)
        << k.accion << " " << k.emisor << " " << k.forma;
    if (std::string(k.accion) == "Cambio" && std::string(k.resultado) == "0") {
      EXPECT_EQ(Marbo("select pago_dividendos, isnull(cuenta, '-'), rtrim(isnull(banco, '-')) from CACCIEMI where num_acc = "
                      "'A000000030' and nem_emi = 'ALIMS'"),
                "1|-|-");  // account and bank go with any way but 3
    }
  }
  EXPECT_EQ(Marbo("select count(*) from CACCIEMI where num_acc = 'A000000030'"), "0");
}

// Account links: the comparison names a difference of identification, or nothing when none;
// no row for an account that does not exist. I links (refused when another holder has the
// account), M writes the comment, E unlinks.
TEST_F(Accionistas, EnlacesConCuentas) {
  const auto siete = [](const std::string& tipo, const std::string& numero, const std::string& cuenta) {
    return "\r\n @tip_per='" + tipo + "'\r\n,@num_ced='" + numero +
           "'\r\n,@num_acc=null\r\n,@nem_dep='ALDEB'\r\n,@nem_suc='ALDEB'\r\n,@cod_cta='000'\r\n,@cod_sub='" + cuenta + "'";
  };
  const auto compare = [&](const std::string& tipo, const std::string& numero, const std::string& cuenta) {
    return Llame("execute marbo..sp_ACC_CompareAccionistaCuenta" + siete(tipo, numero, cuenta));
  };
  EXPECT_EQ(compare("010", "100007649", "112"), "");
  EXPECT_EQ(compare("010", "100015298", "112"),
            "la cuenta está registrada con la identificación 010 100007649 y el accionista con 010 100015298");
  auto sinCuenta = Ejecute("marbo", "execute marbo..sp_ACC_CompareAccionistaCuenta" + siete("010", "100007649", "999"));
  ASSERT_NE(sinCuenta.Resultado(), nullptr);
  EXPECT_EQ(sinCuenta.Resultado()->Filas(), 0u);
  const auto relacion = [&](const std::string& tipo, const std::string& numero, const std::string& cuenta,
                            const std::string& accion) {
    return Llame("execute marbo..sp_ACC_RelacionAccionistaCta" + siete(tipo, numero, cuenta) +
                 "\r\n,@comentario='NOTA'\r\n,@accion='" + accion + "'" + kAuditoria);
  };
  EXPECT_EQ(relacion("010", "100015298", "112", "I"), "La cuenta ALDEB-ALDEB-000112 ya está relacionada con el accionista A000000001");
  EXPECT_EQ(relacion("010", "100015298", "771", "I"), "");
  EXPECT_EQ(Marbo("select num_acc, des_suc from CECUENTA where nem_dep = 'ALDEB' and cod_sub = '771'"), "A000000002|NOTA");
  EXPECT_EQ(relacion("010", "100015298", "771", "E"), "");
  EXPECT_EQ(Marbo("select rtrim(isnull(num_acc, '-')) from CECUENTA where nem_dep = 'ALDEB' and cod_sub = '771'"), "-");
  EXPECT_EQ(relacion("010", "100015298", "999", "I"), "La cuenta ALDEB-ALDEB-000999 no existe");
}

}  // namespace prueba_accionistas_cpp
