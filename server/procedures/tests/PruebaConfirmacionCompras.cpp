// The confirmation of a purchase's distribution under a temporary key, the rejection of a part
// given to another depositant, and the statements the screens send around them, on the demo data.
#include <gtest/gtest.h>

#include "CarpetaPrueba.h"

namespace prueba_confirmacion_compras_cpp {

class ConfirmacionCompras : public pruebas::PruebaConCarpeta {
 protected:
  // A line under the key as the distribution screen sends it.
  static std::string Alta(const std::string& llave, const std::string& linea,
                          const char* operacion = "000260001000") {
    return "execute custodia..sp_INT_Alta_INT_DENOMINACIONES\r\n@llave=" + llave + "\r\n,@operacion='" + operacion +
           "'\r\n" + linea;
  }
  static std::string Linea(const char* cantidad, const char* facial, const char* cuenta, const char* vendido,
                           const char* custodia = "CUSLI") {
    return std::string(",@cantidad=") + cantidad + "\r\n,@facial=" + facial + "\r\n,@cuenta='" + cuenta +
           "'\r\n,@custodia='" + custodia + "'\r\n,@subcustodia='" + custodia +
           "'\r\n,@exento='N'\r\n,@existe='S'\r\n,@pue_com='ALDEB'\r\n,@suc_com='ALDEB'\r\n,@vendido=" + vendido +
           "\r\n,@anterior='" + cuenta + "'\r\n,@est_asi='A'";
  }
  static std::string Preproceso(const std::string& llave, const char* operacion = "000260001000") {
    return "execute custodia..sp_EST_PreProcesaVentas\r\n@llave=" + llave + "\r\n,@operacion='" + operacion +
           "'\r\n,@pue_com='ALDEB'\r\n,@suc_com='ALDEB'";
  }
  static std::string Actualice(const std::string& llave, const char* operacion = "000260001000") {
    return "execute custodia..sp_INT_ActualiceDenominaciones\r\n@llave=" + llave + "\r\n,@operacion='" + operacion +
           "'\r\n,@pue_com='ALDEB'\r\n,@suc_com='ALDEB'\r\n,@aceptado='S'\r\n,@proceso='CIPRASCO'\r\n"
           ",@sistema='VORTA'\r\n,@empresa='ALDEB'\r\n,@sucursal='ALDEB'\r\n,@usuario='CORREDOR'\r\n,@recompra=0";
  }
};

TEST_F(ConfirmacionCompras, LinesOpenAKeyAndBadAccountsOrCustodiesAreRefused) {
  ASSERT_EQ(carpeta_->Fallas(), "");
  EXPECT_EQ(Filas(Alta("NULL", Linea("3", "1000.00", "000112", "2000.00"))), "0|1");
  EXPECT_EQ(Filas(Alta("1", Linea("2", "1000.00", "000344", "0.00"))), "0|1");
  EXPECT_EQ(Filas("select linea, cod_cta, cod_sub, cantidad, facial, vendido, anterior, est_asi "
                              "from INT_DENOMINACIONES_TMP where llave=1 order by linea"),
            "1|000|112|3|1000.00|2000.00|000112|A;2|000|344|2|1000.00|0.00|000344|A");
  // A second key does not take the first one's number.
  EXPECT_EQ(Filas(Alta("NULL", Linea("1", "5000.00", "000240", "0.00"))), "0|2");

  struct {
    std::string linea;
    const char* mensaje;
  } rechazos[] = {
      {Linea("1", "1000.00", "000777", "0.00"), "La cuenta 000777 no es una cuenta activa del depositante ALDEB-ALDEB."},
      {Linea("1", "1000.00", "000187", "0.00"), "La cuenta 000187 no es una cuenta activa del depositante ALDEB-ALDEB."},
      {Linea("1", "1000.00", "000112", "0.00", "QVD"), "La custodia QVD-QVD no es permitida para asignar valores."},
  };
  for (const auto& k : rechazos) {
    auto r = Ejecute("custodia", Alta("1", k.linea));
    EXPECT_EQ(Errores(r), std::string(k.mensaje) + "\n");
    ASSERT_NE(r.Resultado(), nullptr);
    EXPECT_EQ(std::string(r.Resultado()->Valor(0, 0)), "-1");
  }
  EXPECT_EQ(Fila("custodia", "select count(*) from INT_DENOMINACIONES_TMP where llave=1"), "2");
}

TEST_F(ConfirmacionCompras, ACommittedLineIsRelatedToItsOfferAndTheUpdateKeepsLinesRelationsAndHistory) {
  // The suite's tests share one folder when run together: the key is whatever comes back.
  const std::string primera = Filas(Alta("NULL", Linea("3", "1000.00", "000112", "2000.00")));
  ASSERT_EQ(primera.substr(0, 2), "0|");
  const std::string llave = primera.substr(2);
  ASSERT_EQ(Filas(Alta(llave, Linea("2", "1000.00", "000344", "0.00"))), "0|" + llave);
  ASSERT_EQ(Filas(Alta(llave, Linea("1", "5000.00", "000240", "0.00"))), "0|" + llave);

  // One relation, the offer wholly covered in whole titles, kept under the key.
  EXPECT_EQ(Filas(Preproceso(llave)), "1||||||;1|000112|2|1000.00|000260001120|CUSLI|CUSLI");
  EXPECT_EQ(Filas("select cod_cta, cod_sub, cantidad, facial, num_ofe, venta from INT_OFERTA_VENTA_TMP "
                              "where llave=" + llave),
            "000|112|2|1000.00|260001120|000260001120");

  EXPECT_EQ(Filas(Actualice(llave)), "0|");
  EXPECT_EQ(Filas("select con_ope, titulos, denominacion, cod_cta+cod_sub, dep_rec, vendido "
                              "from INT_DISTRIBUCION_COMPRA where venta='000260001000' order by con_ope"),
            "1|3|1000.00|000112|ALDEB|2000.00;2|2|1000.00|000344|ALDEB|0.00;3|1|5000.00|000240|ALDEB|0.00");
  EXPECT_EQ(Filas("select cod_cta+cod_sub, cantidad, facial, num_ofe from INT_RELACION_OFERTA "
                              "where operacion='000260001000'"),
            "000112|2|1000.00|260001120");
  EXPECT_EQ(Fila("custodia", "select asignado, aceptado from INT_OPERACION_VENTA where venta='000260001000'"),
            "10000.00|S");
  EXPECT_EQ(Filas("select est_asi, con_ope, nem_dep, pue_com, can_tit, val_fa, cod_cta+cod_sub "
                              "from marbohis..CEOPEDENHIS where num_ope='000260001000' order by con_ope"),
            "A|1|ALDEB|ALDEB|3|3000.00|000112;A|2|ALDEB|ALDEB|2|2000.00|000344;A|3|ALDEB|ALDEB|1|5000.00|000240");
  EXPECT_EQ(Fila("custodia", "select (select count(*) from INT_DENOMINACIONES_TMP where llave=" + llave +
                                 ") + (select count(*) from INT_OFERTA_VENTA_TMP where llave=" + llave + ")"),
            "0");
}

TEST_F(ConfirmacionCompras, TheBuyersUpdateKeepsThePartPassedToAnotherDepositant) {
  const char* operacion = "000260001200";
  const std::string primera = Filas(Alta("NULL", Linea("2", "1000.00", "000344", "0.00"), operacion));
  ASSERT_EQ(primera.substr(0, 2), "0|");
  const std::string llave = primera.substr(2);
  EXPECT_EQ(Filas(Preproceso(llave, operacion)), "0");
  EXPECT_EQ(Filas(Actualice(llave, operacion)), "0|");
  // DEPAL's line stays as it was; the buyer's new line is numbered after it.
  EXPECT_EQ(Filas("select con_ope, titulos, denominacion, cod_cta+cod_sub, dep_rec "
                  "from INT_DISTRIBUCION_COMPRA where venta='000260001200' order by con_ope"),
            "2|3|1000.00|000000|DEPAL;3|2|1000.00|000344|ALDEB");
  EXPECT_EQ(Fila("custodia", "select asignado from INT_OPERACION_VENTA where venta='000260001200'"), "5000.00");
  EXPECT_EQ(Filas("select est_asi, con_ope, pue_com, can_tit, val_fa, cod_cta+cod_sub "
                  "from marbohis..CEOPEDENHIS where num_ope='000260001200' order by con_ope"),
            "C|2|DEPAL|3|3000.00|000000;A|3|ALDEB|2|2000.00|000344");
  // Loaded again, the buyer sees its line and 3,000 passed on.
  EXPECT_EQ(Filas("exec custodia..sp_EST_valideoperacion '000260001200','ALDEB','ALDEB',1", 9, {9, 10, 11, 25}),
            "2|1000.00|000344|ALDEB");
  EXPECT_EQ(Filas("exec custodia..sp_EST_valideoperacion '000260001200','ALDEB','ALDEB',2", 9, {2, 5, 6}),
            "DEPAL|3|3000.00");
}

TEST_F(ConfirmacionCompras, PreprocessingWithoutOffersOrWithoutCoverAndFailedUpdates) {
  // No offers: nothing to relate.
  EXPECT_EQ(Filas(Preproceso("NULL", "000260001008")), "0");
  // The committed line is missing: the offer stays uncovered.
  auto r = Ejecute("custodia", Preproceso("NULL"));
  EXPECT_EQ(Errores(r), "La oferta de venta 000260001120 no queda cubierta por la distribución.\n");
  // Nothing under the key, another buyer, an operation no longer pending: refused, nothing written.
  struct {
    std::string sql;
    const char* mensaje;
  } casos[] = {
      {Actualice("7"), "No hay líneas de distribución para actualizar.\n"},
      {Actualice("NULL", "000260001009"), "La operación 000260001009 no es de ese comprador.\n"},
      {Actualice("NULL", "000260001003"), "La operación ya no está pendiente de asignar.\n"},
  };
  for (const auto& k : casos) EXPECT_EQ(Errores(Ejecute("custodia", k.sql)), k.mensaje) << k.sql;
  EXPECT_EQ(Fila("custodia", "select count(*) from INT_DISTRIBUCION_COMPRA where venta in ('000260001003', '000260001009')"), "1");
  EXPECT_EQ(Filas("execute custodia..sp_EST_ElimineVentasTemp @llave=7"), "0|");
}

TEST_F(ConfirmacionCompras, TheGivenDepositantRejectsItsPartWhichGoesBackToTheBuyer) {
  const char* rechazo =
      "execute custodia..sp_EST_TerceroRechaza\r\n@operacion='000260001006'\r\n,@depositante='%s'\r\n"
      ",@sucursal='%s'\r\n,@proceso='CIPRASCO'\r\n,@sistema='VORTA'\r\n,@empresa='%s'\r\n,@usuario='DEPOSITA'";
  auto sql = [&](const char* dep) {
    char b[512];
    std::snprintf(b, sizeof b, rechazo, dep, dep, dep);
    return std::string(b);
  };
  EXPECT_EQ(Filas(sql("ALDEB")), "1|La operación 000260001006 no tiene asignación para rechazar.");
  EXPECT_EQ(Filas(sql("DEPAL")), "0|");
  EXPECT_EQ(Filas("select titulos, cod_cta+cod_sub, dep_rec, suc_rec from INT_DISTRIBUCION_COMPRA "
                              "where venta='000260001006'"),
            "6|000000|ALDEB|ALDEB");
  EXPECT_EQ(Filas("select est_asi, nem_dep, pue_com, can_tit, val_fa from marbohis..CEOPEDENHIS "
                              "where num_ope='000260001006'"),
            "R|ALDEB|DEPAL|6|6000.00");
  EXPECT_EQ(Filas(sql("DEPAL")), "1|La operación 000260001006 no tiene asignación para rechazar.");
}

// The statements the screens write by hand, as the server answers them.
TEST_F(ConfirmacionCompras, StatementsOfTheConfirmationTheLinkingAndTheReport) {
  // The investor check: both outer joins keep the account's row, the issuer filter belongs to the
  // join, so an investor of another issuer and an account without investor come back empty.
  const char* inversionista =
      "select isnull(c.num_acc,''),isnull(a.estado,''),isnull(e.nem_emi,'')\r\n"
      "from marbo..CECUENTA c, marbo..CACCIONI a, marbo..CACCIEMI e\r\nwhere c.num_acc*=a.num_acc\r\n"
      "and a.num_acc*=e.num_acc\r\nand c.nem_dep='ALDEB'\r\nand c.nem_suc='ALDEB'\r\nand c.cod_cta+c.cod_sub='%s'\r\n"
      "and e.nem_emi='ALIMS'";
  struct {
    const char* cuenta;
    const char* fila;
  } inversionistas[] = {
      {"000344", "A000000003|A|ALIMS"},
      {"000350", "A000000350|I|ALIMS"},
      {"000112", "A000000001|A|"},
      {"000000", "||"},
      {"999999", ""},
  };
  for (const auto& k : inversionistas) {
    char b[600];
    std::snprintf(b, sizeof b, inversionista, k.cuenta);
    EXPECT_EQ(Filas(b), k.fila) << k.cuenta;
  }

  // The linking dialog's rows: quoted numbers into int columns, converted as the server does.
  EXPECT_EQ(Filas(
                  "insert into custodia..INT_OFERTA_VENTA_TMP (llave,operacion,cod_cta,cod_sub,cantidad,facial,num_ofe,"
                  "venta,custodia,subcustodia) values (4,'000260001001','000','344','1',2500.00,'000260001120',"
                  "'000260001120','CUSLI','CUSLI')\r\n"
                  "select cantidad, facial, num_ofe, venta from custodia..INT_OFERTA_VENTA_TMP where llave=4"),
            "1|2500.00|260001120|000260001120");

  // The temporary rows go with two unqualified deletes without "from", in one batch or in two.
  for (const char* lote : {"delete INT_DENOMINACIONES_TMP\r\nwhere llave=4\r\ndelete INT_OFERTA_VENTA_TMP\r\nwhere llave=4",
                           "delete INT_DENOMINACIONES_TMP\r\nwhere llave=4"}) {
    EXPECT_EQ(Errores(Ejecute("custodia", lote)), "") << lote;
  }
  EXPECT_EQ(Errores(Ejecute("custodia", "delete INT_OFERTA_VENTA_TMP\r\nwhere llave=4")), "");
  EXPECT_EQ(Fila("custodia", "select count(*) from INT_OFERTA_VENTA_TMP where llave=4"), "0");

  // The report keeps every line of each operation's latest assignment.
  const std::string informe =
      "select num_ope,convert(char(10),fec_ope,103),convert(char(10),fec_asi,103),est_asi,con_ope,"
      "nem_dep+'-'+nem_suc,pue_com+'-'+suc_com,can_tit,val_fa,cod_cta+cod_sub,convert(char(8),fec_asi,108),"
      "cus_ent+'-'+sub_ent from marbohis..CEOPEDENHIS where ";
  struct {
    const char* condicion;
    const char* filas;
  } informes[] = {
      {"num_ope='000260001007' group by num_ope having fec_asi=max(fec_asi) order by fec_asi, num_ope",
       "000260001007|13/12/2026|14/12/2026|A|1|ALDEB-ALDEB|ALDEB-ALDEB|4|4000.00|000112|00:00:00|CUSLI-CUSLI;"
       "000260001007|13/12/2026|14/12/2026|C|2|ALDEB-ALDEB|DEPAL-DEPAL|3|3000.00|000000|00:00:00|CUSLI-CUSLI"},
      {"num_ope='000260001007' order by fec_asi, num_ope",
       "000260001007|13/12/2026|13/12/2026|A|1|ALDEB-ALDEB|ALDEB-ALDEB|7|7000.00|000112|00:00:00|CUSLI-CUSLI;"
       "000260001007|13/12/2026|14/12/2026|A|1|ALDEB-ALDEB|ALDEB-ALDEB|4|4000.00|000112|00:00:00|CUSLI-CUSLI;"
       "000260001007|13/12/2026|14/12/2026|C|2|ALDEB-ALDEB|DEPAL-DEPAL|3|3000.00|000000|00:00:00|CUSLI-CUSLI"},
      {"fec_ope='20261214' and num_ope='000260001005' and pue_com = 'DEPAL' and est_asi='R' group by num_ope having fec_asi=max(fec_asi) order by fec_asi, num_ope",
       "000260001005|14/12/2026|14/12/2026|R|1|ALDEB-ALDEB|DEPAL-DEPAL|6|6000.00|000000|00:00:00|CUSLI-CUSLI"},
      {"num_ope<'000260001010' and est_asi='P' group by num_ope having fec_asi=max(fec_asi) order by fec_asi, num_ope",
       "000260001003|14/12/2026|14/12/2026|P|1|ALDEB-ALDEB|ALDEB-ALDEB|3|3000.00|000112|00:00:00|CUSLI-CUSLI"},
  };
  for (const auto& k : informes) EXPECT_EQ(Filas(informe + k.condicion), k.filas) << k.condicion;
}

}  // namespace prueba_confirmacion_compras_cpp
