// The generic maintenance procedures against a data folder built from the scripts: a record
// goes in, changes with the version it was read with, is refused with a stale one, and goes
// out; each step leaves its audit rows.
#include <gtest/gtest.h>

#include "CarpetaPrueba.h"
#include "server/procedures/Mantenimiento.h"

namespace prueba_mantenimiento_cpp {

class Mantenimiento : public pruebas::PruebaConCarpeta {
 protected:
  // The first value of the first result set, "" when none came.
  std::string Valor(const std::string& base, const std::string& sql) {
    auto out = Ejecute(base, sql);
    const auto* r = out.Resultado();
    return r && r->Filas() ? std::string(r->Valor(0, 0)) : std::string();
  }
  int FilasBitacora() { return std::stoi(Valor("bursatil", "select count(*) from bursatil..GEBITACO")); }
};

TEST_F(Mantenimiento, ScriptsLoad) { EXPECT_EQ(carpeta_->Fallas(), ""); }

TEST_F(Mantenimiento, NamesAreCutToThirtyCharacters) {
  EXPECT_EQ(procedimientos::NombreMantenimiento("sp_cambio_", "INT_CLIENTE_RECIBO_INT"), "sp_cambio_INT_CLIENTE_RECIBO_I");
  EXPECT_EQ(procedimientos::NombreMantenimiento("sp_alta_", "CEBANCAN"), "sp_alta_CEBANCAN");
  EXPECT_TRUE(servidor::ExisteProcedimiento("custodia", "SP_CAMBIO_INT_CLIENTE_RECIBO_I"));
  EXPECT_TRUE(servidor::ExisteProcedimiento("custodia", "sp_cambio_INT_DETALLE_TRA_INT"));
  EXPECT_TRUE(servidor::ExisteProcedimiento("custodia", "sp_baja_INT_CLIENTE_REC_REG"));
  EXPECT_TRUE(servidor::ExisteProcedimiento("marbo", "sp_Baja_CEBANCAN"));
}

// A record round trip on tables without a row version: the change keeps what it was not sent.
struct CasoSinVersion {
  const char* base;
  const char* tabla;
  const char* alta;      // arguments of the insert
  const char* llave;     // the key arguments
  const char* cambio;    // one more argument of the change
  const char* leida;     // select of one column of the record
  const char* antes;     // its value after the insert
  const char* despues;   // and after the change
  const char* intacta;   // select of a column the change did not send
  const char* guardada;  // its value
};

const CasoSinVersion kSinVersion[] = {
    {"marbo", "CEBANCAN", "@nem_ban='ZZBAN', @des_ban='Banco de Prueba'", "@nem_ban='ZZBAN'",
     "@des_ban='Banco O''Brien'", "select des_ban from marbo..CEBANCAN where nem_ban='ZZBAN'", "Banco de Prueba",
     "Banco O'Brien", "select nem_ban from marbo..CEBANCAN where nem_ban='ZZBAN'", "ZZBAN"},
    {"marbo", "CEBASCAL", "@cod_cal='99', @des_cal='PRUEBA', @base_dia=30, @base_ano=360", "@cod_cal='99'",
     "@base_ano=365", "select base_ano from marbo..CEBASCAL where cod_cal='99'", "360", "365",
     "select des_cal from marbo..CEBASCAL where cod_cal='99'", "PRUEBA"},
    {"custodia", "INT_CONTRAPARTE", "@contraparte='CTP-PRUEBA', @nombre='Contraparte'", "@contraparte='CTP-PRUEBA'",
     "@nombre='Otra contraparte'", "select nombre from custodia..INT_CONTRAPARTE where contraparte='CTP-PRUEBA'",
     "Contraparte", "Otra contraparte", "select contraparte from custodia..INT_CONTRAPARTE where contraparte='CTP-PRUEBA'",
     "CTP-PRUEBA"},
};

TEST_F(Mantenimiento, RoundTripsARecordOnTablesWithoutVersion) {
  for (const auto& k : kSinVersion) {
    SCOPED_TRACE(k.tabla);
    const std::string db = std::string(k.base) + "..";
    const std::string auditoria = ", @sistema='VORTA', @cod_pro='PRUEBA', @usuario='ANA', @nem_emp='KTL'";
    auto alta = Ejecute(k.base, "execute " + db + "sp_alta_" + k.tabla + " " + k.alta + auditoria);
    ASSERT_EQ(Errores(alta), "");
    ASSERT_NE(alta.Resultado(), nullptr);
    EXPECT_EQ(alta.Resultado()->Valor(0, 0), "0");
    EXPECT_EQ(Valor(k.base, k.leida), k.antes);

    auto cambio = Ejecute(k.base, "execute " + db + "sp_cambio_" + k.tabla + " " + k.llave + ", " + k.cambio + auditoria);
    ASSERT_EQ(Errores(cambio), "");
    EXPECT_EQ(cambio.Resultado()->Valor(0, 0), "0");
    EXPECT_EQ(Valor(k.base, k.leida), k.despues);
    EXPECT_EQ(Valor(k.base, k.intacta), k.guardada);

    auto baja = Ejecute(k.base, "execute " + db + "sp_baja_" + k.tabla + " " + k.llave);
    ASSERT_EQ(Errores(baja), "");
    EXPECT_EQ(baja.Resultado()->Valor(0, 0), "0");
    EXPECT_EQ(Valor(k.base, k.leida), "");
  }
}

TEST_F(Mantenimiento, ChecksTheRowVersionOnChangeAndDelete) {
  const int bitacoraAntes = FilasBitacora();
  const std::string claves = "@operacion='TEST00009001', @consecutivo=1";
  auto alta = Ejecute("custodia",
                      "execute custodia..sp_alta_INT_ASIGNACION_TERCERO\r\n@operacion='TEST00009001',\r\n@consecutivo=1,\r\n"
                      "@nem_dep='ALDEB',\r\n@nem_suc='ALDEB',\r\n@dep_ter='BOREA',\r\n@suc_ter='BOREA',\r\n"
                      "@denominaciones=1,\r\n@monto=10,\r\n"
                      "@timestamp=0x0 \r\n, @sistema='VORTA'\r\n, @cod_pro='CIMAVALO'\r\n, @usuario='ANA'\r\n"
                      ", @nem_emp='KTL'\r\n, @datos_antes=null\r\n, @datos_despues=\"INT_ASIGNACION_TERCEROS,I,TEST00009001,ALDEB\"");
  ASSERT_EQ(Errores(alta), "");
  EXPECT_EQ(alta.Resultado()->Valor(0, 0), "0");
  EXPECT_EQ(Valor("custodia", "select estado from INT_ASIGNACION_TERCEROS where operacion='TEST00009001'"), "I");  // the column's default
  // the client sends the version it read as a binary literal
  const std::string leida = "0x" + Valor("custodia", "select timestamp from INT_ASIGNACION_TERCEROS where operacion='TEST00009001'");
  ASSERT_GT(leida.size(), 2u);

  auto cambio = Ejecute("custodia", "execute sp_cambio_INT_ASIGNACION_TERCE " + claves + ", @monto=2500.5, @timestamp=" + leida);
  ASSERT_EQ(Errores(cambio), "");
  EXPECT_EQ(Valor("custodia", "select monto from INT_ASIGNACION_TERCEROS where operacion='TEST00009001'"), "2500.50");
  EXPECT_EQ(Valor("custodia", "select dep_ter from INT_ASIGNACION_TERCEROS where operacion='TEST00009001'"), "BOREA");

  for (const char* proc : {"sp_cambio_INT_ASIGNACION_TERCE", "sp_baja_INT_ASIGNACION_TERCERO"}) {
    SCOPED_TRACE(proc);
    auto viejo = Ejecute("custodia", std::string("execute ") + proc + " " + claves + ", @monto=1, @timestamp=" + leida);
    EXPECT_NE(Errores(viejo).find("modificado por otro usuario"), std::string::npos);
    EXPECT_EQ(viejo.Resultado(), nullptr);
    EXPECT_EQ(Valor("custodia", "select monto from INT_ASIGNACION_TERCEROS where operacion='TEST00009001'"), "2500.50");
  }

  // a hand-built call without a version is not a stale one
  auto sinVersion = Ejecute("custodia", "execute sp_cambio_INT_ASIGNACION_TERCE " + claves + ", @estado='A'");
  ASSERT_EQ(Errores(sinVersion), "");
  EXPECT_EQ(Valor("custodia", "select estado from INT_ASIGNACION_TERCEROS where operacion='TEST00009001'"), "A");

  const std::string actual = "0x" + Valor("custodia", "select timestamp from INT_ASIGNACION_TERCEROS where operacion='TEST00009001'");
  auto baja = Ejecute("custodia", "execute sp_baja_INT_ASIGNACION_TERCERO " + claves + ", @timestamp=" + actual +
                                      ", @sistema='VORTA', @cod_pro='CIMAVALO', @usuario='ANA', @nem_emp='KTL'");
  ASSERT_EQ(Errores(baja), "");
  EXPECT_EQ(baja.Resultado()->Valor(0, 0), "0");
  EXPECT_EQ(Valor("custodia", "select count(*) from INT_ASIGNACION_TERCEROS where operacion='TEST00009001'"), "0");

  // one row for each write: insert (after text), change, change without version, delete
  EXPECT_EQ(FilasBitacora() - bitacoraAntes, 4);
  EXPECT_EQ(Valor("bursatil", "select count(*) from bursatil..GEBITACO where cod_pro='CIMAVALO' and "
                              "datos='INT_ASIGNACION_TERCEROS,I,TEST00009001,ALDEB' and usuario='ANA' and sistema='VORTA'"),
            "1");
}

TEST_F(Mantenimiento, KeepsBeforeAndLongAfterTextsInTheTrail) {
  const std::string largo(300, 'x');
  auto alta = Ejecute("marbo", "execute marbo..sp_alta_CEBANCAN @nem_ban='ZZLAR', @des_ban='Largo', @sistema='VORTA', "
                               "@cod_pro='LARGO', @usuario='ANA', @nem_emp='KTL', @datos_antes=\"MA,CEBANCAN,'ZZLAR'\", "
                               "@datos_despues=\"" + largo + "\"");
  ASSERT_EQ(Errores(alta), "");
  EXPECT_EQ(Valor("bursatil", "select count(*) from bursatil..GEBITACO where cod_pro='LARGO'"), "3");
  EXPECT_EQ(Valor("bursatil", "select count(*) from bursatil..GEBITACO where cod_pro='LARGO' and datos='MA,CEBANCAN,''ZZLAR'''"), "1");
}

TEST_F(Mantenimiento, RefusesWhatItCannotDo) {
  struct Caso {
    const char* sql;
    const char* mensaje;
  } casos[] = {
      {"execute marbo..sp_cambio_CEBANCAN @des_ban='Sin llave'", "Falta el dato nem_ban"},
      {"execute marbo..sp_baja_CEBANCAN @nem_ban='NOHAY'", "no existe"},
      {"execute marbo..sp_alta_CEBANCAN @nem_ban='BNCR'", "des_ban"},  // not null, not sent
      {"execute marbo..sp_alta_CEBANCAN @nem_ban='X', @des_ban='Y', @otra=1", "@otra is not a parameter"},
  };
  for (const auto& k : casos) {
    SCOPED_TRACE(k.sql);
    auto out = Ejecute("marbo", k.sql);
    EXPECT_NE(Errores(out).find(k.mensaje), std::string::npos) << Errores(out);
    EXPECT_EQ(out.Resultado(), nullptr);
  }
}

TEST_F(Mantenimiento, AScreenProcedureRegisteredLaterWins) {
  servidor::RegistreProcedimiento("marbo", "sp_alta_CEPAISES", {servidor::ParametroProc::Opcional("@cod_pai")},
                                  [](servidor::ContextoProc& c) { c.Devuelva({"r"}, {{"propio"}}); });
  EXPECT_EQ(Valor("marbo", "execute marbo..sp_alta_CEPAISES @cod_pai='ZZ'"), "propio");
  // registering the generic ones again leaves it in place
  procedimientos::RegistreMantenimientoGenerico(carpeta_->servidor());
  EXPECT_EQ(Valor("marbo", "execute marbo..sp_alta_CEPAISES @cod_pai='ZZ'"), "propio");
}

// The screens of direct transfers spell two of the names otherwise; they reach the same table
// (a holding of the included transfer's sender, within its balance).
TEST_F(Mantenimiento, AliasesReachTheirTable) {
  const std::string llave =
      "@traspaso=1, @operacion='202600000049', @cod_custodio=1, @num_cuenta='71235', @nem_emi='TESUS', "
      "@nem_ins='tbill', @cod_emi='T270617', @cod_cta='000', @cod_sub='112'";
  const std::string donde = " from custodia..INT_DETALLE_TRASPASO_INT where operacion='202600000049'";
  auto alta = Ejecute("custodia", "execute custodia..sp_alta_INT_DETALLE_TRASPASO_I " + llave + ", @facial=100, @timestamp=0x0");
  ASSERT_EQ(Errores(alta), "");
  const std::string version = "0x" + Valor("custodia", "select timestamp" + donde);

  auto cambio = Ejecute("custodia", "execute custodia..sp_cambio_INT_DETALLE_TRA_INT " + llave +
                                        ", @facial=250, @timestamp=" + version);
  ASSERT_EQ(Errores(cambio), "");
  EXPECT_EQ(Valor("custodia", "select facial" + donde), "250.00");

  auto vieja = Ejecute("custodia", "execute custodia..sp_baja_INT_DETALLE_TRA_INT " + llave + ", @timestamp=" + version);
  EXPECT_NE(Errores(vieja), "");
  EXPECT_EQ(Valor("custodia", "select count(*)" + donde), "1");

  auto baja = Ejecute("custodia", "execute custodia..sp_baja_INT_DETALLE_TRA_INT " + llave + ", @timestamp=0x" +
                                      Valor("custodia", "select timestamp" + donde));
  ASSERT_EQ(Errores(baja), "");
  EXPECT_EQ(Valor("custodia", "select count(*)" + donde), "0");
}

}  // namespace prueba_mantenimiento_cpp
