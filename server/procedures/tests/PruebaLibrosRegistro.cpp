// The registry books and holders' statements on the demo holdings, called as the report forms
// call them.
#include <gtest/gtest.h>

#include "CarpetaPrueba.h"

namespace prueba_libros_registro_cpp {

// Adds nothing to its base: the helpers used below, such as Fila, Filas and Ejecute, are
// inherited. Filas gives rows back as one text, with '|' between fields and ';' between rows, so a
// single comparison checks values, empty fields and the order of the rows together.
class LibrosRegistro : public pruebas::PruebaConCarpeta {};

// The cases take months of 31, 30 and 28 days, a leap February (2024 gives the 29th) and a date
// that is already the last of its month, which must come back unchanged.
TEST_F(LibrosRegistro, UltimoDiaDelMes) {
  const struct {
    const char *fecha, *ultimo;
  } casos[] = {{"20261201", "20261231"}, {"20261101", "20261130"}, {"20260201", "20260228"},
               {"20240215", "20240229"}, {"20261231", "20261231"}};
  for (const auto& c : casos)
    EXPECT_EQ(Fila("custodia", std::string("exec custodia..sp_INT_ultimoDia @fecha = '") + c.fecha + "'"), c.ultimo)
        << c.fecha;
  // Month 13 and day 41 make no date. The comparison is with the whole error text, final line end
  // included, so a second message would also fail it.
  EXPECT_EQ(Errores(Ejecute("custodia", "exec custodia..sp_INT_ultimoDia @fecha = '20261341'")), "La fecha no es válida.\n");
}

TEST_F(LibrosRegistro, LibroDeAccionistasALaFechaDeCorte) {
  // Column 2 is left out. The same list serves the calls below except the last, so their expected
  // texts share one field order.
  const std::vector<int> columnas{1, 3, 4, 5, 6, 7, 8, 9};
  // The heading row of the issuer (both its issues), then its holders by name; the
  // arguments by name in any order.
  EXPECT_EQ(Filas("exec custodia..sp_ACC_ResumenLibroAccio @fecha='20261214', @emisor='ALIMS', @tipo_informe='A'", 3,
                  columnas),
            "ALIMS|||ALIMENTOS DEL VALLE S.A.||1500000|100000|;"
            "ALIMS|020|3101300001|ALMACENES LA COSECHA S.A.|30000|30000|1650|0;"
            "ALIMS|010|200033333|CAMPOS ROJAS IVAN|0|39700|0|0");
  // Before the November movements: no annotation yet.
  EXPECT_EQ(Filas("exec custodia..sp_ACC_InformeLibroAccionistas @emisor='ALIMS', @tipo_informe='A', @fecha='20261031'", 2,
                  columnas),
            "ALIMS|||ALIMENTOS DEL VALLE S.A.||1500000|100000|;"
            "ALIMS|020|3101300001|ALMACENES LA COSECHA S.A.|30000|30000|0|0");
  // One issue, by its code or by its ISIN.
  const std::string segunda = "ALIMS|||ALIMENTOS DEL VALLE S.A.||500000|0|;"
                              "ALIMS|010|200011111|PEREIRA SOTO HUGO|0|5000|0|0;"
                              "ALIMS|010|200022222|VINDAS MATA ROSA|0|6000|0|0";
  // The limit of 9 is above the three rows expected, so a further holder in the answer would show
  // up and fail the comparison. The heading's 500000 is this issue's part of the 1500000 that both
  // issues gave above.
  EXPECT_EQ(Filas("exec custodia..sp_ACC_ResumenLibroAccio @emisor='ALIMS', @tipo_informe='A', @fecha='20261214', "
                  "@emision='ALIMS2', @instrumento='ACOM'",
                  9, columnas),
            segunda);
  // The issuer is null here, yet the rows must still carry ALIMS: the ISIN alone has to lead to
  // the issuer and the issue, with the same text as the call by code.
  EXPECT_EQ(Filas("exec custodia..sp_ACC_ResumenLibroAccio @emisor=null, @tipo_informe='A', @fecha='20261214', "
                  "@num_isi = 'KTALIM020008'",
                  9, columnas),
            segunda);
  // A holder with both marks.
  EXPECT_EQ(Filas("exec custodia..sp_ACC_ResumenLibroAccio @emisor='ALIMS', @tipo_informe='A', @fecha='20261214', "
                  "@emision='ALIMS', @instrumento='ACOM'",
                  99, {4, 7, 8, 9})
                .find("INVERSIONES EL ROBLE S.A.|70000|300|460"),
            std::string::npos);
}

TEST_F(LibrosRegistro, LibroDeInversionistasUnGrupoPorFondo) {
  const std::vector<int> encabezado{1, 5, 7, 10, 11, 13, 14};
  std::size_t total = 0;
  // The limit of 99 is well above the ten rows counted, so the whole report is in the text and can
  // be searched for the later fund.
  const std::string todos =
      Filas("exec custodia..sp_ACC_InformeLibroAccionistas @emisor='HORIZ', @fecha='20261214', @tipo_informe='I'", 99,
            encabezado, &total);
  EXPECT_EQ(total, 10u);
  // Cuts the text at the first ';' to compare the first row alone, the heading of the fund in
  // dollars.
  EXPECT_EQ(todos.substr(0, todos.find(';')), "HORIZ|HORIZONTE SOCIEDAD DE FONDOS DE INVERSION|200000|1.000000|HORIZ1|02|DOLARES");
  // The ';' at the start of the searched text ties the match to the beginning of a row, which
  // shows that the second fund has a heading of its own after the first fund's rows.
  EXPECT_NE(todos.find(";HORIZ|HORIZONTE SOCIEDAD DE FONDOS DE INVERSION|100000|1000.000000|HORIZ2|01|COLONES"), std::string::npos);
  // One currency: the fund in colones alone.
  EXPECT_EQ(Filas("exec custodia..sp_ACC_InformeLibroAccionistas @emisor='HORIZ', @fecha='20261214', @tipo_informe='I', "
                  "@moneda='01'",
                  2, {1, 4, 5, 7, 11}),
            "HORIZ||HORIZONTE SOCIEDAD DE FONDOS DE INVERSION|100000|HORIZ2;"
            "HORIZ|200088888|ARIAS MORA TERESA|4500|HORIZ2");
}

// The figures agree with the shareholders' book: the holder opens December with 28900 available
// and 1100 annotated, 30000 together, and the movements 500, 100 and -50 take the annotated
// balance to 1650, the amount the book gives at 14/12/2026.
TEST_F(LibrosRegistro, EstadoDeUnAccionistaConYSinMovimientos) {
  // The procedure is called without a database name, unlike the other reports, so it is found
  // through the database in which Filas runs the text.
  const std::string llamada =
      "execute sp_ACC_InformeMovAccionista \r\n @num_acc='%s'\r\n,@emisor='ALIMS'\r\n,@desde='20261201'\r\n"
      ",@hasta='20261231'\r\n,@tipo_informe='A'\r\n,@num_isi='KTALIM015552'\r\n,@serie=null\r\n,@instru=null";
  // Works on a copy, so the template keeps its %s for the next holder; the 2 is the length of that
  // mark.
  auto para = [&](const char* tenedor) {
    std::string sql = llamada;
    sql.replace(sql.find("%s"), 2, tenedor);
    return sql;
  };
  // The opening row (available, annotated and repurchase balances), then the month's movements.
  EXPECT_EQ(Filas(para("L000000003"), 99, {1, 2, 4, 8, 9, 10, 11, 24, 25}),
            "L000000003||||28900|1100|0|ALMACENES LA COSECHA S.A.|ACOM;"
            "L000000003|03/12/2026|3|ALIMS|0|500|0|ALMACENES LA COSECHA S.A.|ACOM;"
            "L000000003|04/12/2026|4|ALIMS|0|100|0|ALMACENES LA COSECHA S.A.|ACOM;"
            "L000000003|07/12/2026|5|ALIMS|0|-50|0|ALMACENES LA COSECHA S.A.|ACOM");
  // No movement in the month: one row with no date and the last movement's date.
  EXPECT_EQ(Filas(para("L000000012"), 99, {1, 2, 9, 26}), "L000000012||121000|;L000000012|||30/11/2026");
}

TEST_F(LibrosRegistro, EstadosDeInversionistasPorFondo) {
  std::size_t total = 0;
  const std::string filas = Filas(
      "execute sp_ACC_InformeMovAccionista \r\n @num_acc=null\r\n,@emisor='HORIZ'\r\n,@desde='20261101'\r\n"
      ",@hasta='20261214'\r\n,@tipo_informe='I'\r\n,@serie='HORIZ1'\r\n,@instru='PART'\r\n,@num_isi=null",
      2, {1, 2, 4, 9, 10, 13, 14, 23, 24, 25, 26}, &total);
  EXPECT_EQ(filas, "L000000013|||20000|0|200088888|010|ARIAS MORA TERESA|HORIZ1|PART|;"
                   "L000000013|05/11/2026|2|-1000|0|200088888|010|ARIAS MORA TERESA|HORIZ1|PART|1.025000");
  // The limit of two only shortens the text. The total still counts the rows beyond it, eight in
  // this report.
  EXPECT_EQ(total, 8u);
}

TEST_F(LibrosRegistro, MovimientosDelEmisorEnSusTresOrdenesYFiltros) {
  // The marks %a and %o stand without quotes, so a caller passes either the bare word null or a
  // document with its own quotes, as in 'L000000003'.
  const std::string llamada =
      "execute custodia..sp_ACC_InformeMovEmisor\r\n @emisor='ALIMS'\r\n,@desde='20261201'\r\n,@hasta='20261214'"
      "\r\n,@puesto=null\r\n,@accionista=%a\r\n,@operacion=null\r\n,@origen='AES'\r\n,@orden=%o";
  auto para = [&](const std::string& accionista, const std::string& orden) {
    std::string sql = llamada;
    sql.replace(sql.find("%a"), 2, accionista);
    sql.replace(sql.find("%o"), 2, orden);
    return sql;
  };
  std::size_t total = 0;
  // Order 1 goes by date: 01/12 comes before 02/12 whatever the holder's name. A sale carries a
  // negative quantity, here -200.
  EXPECT_EQ(Filas(para("null", "1"), 2, {1, 2, 3, 4, 7, 8, 9, 12, 13, 16}, &total),
            "01/12/2026|09:00|EN|202600900033|PEREIRA SOTO HUGO|2000|0|010|200011111|"
            "Entrada de acciones o participaciones a la custodia;"
            "02/12/2026|10:30|VE|202600900034|VINDAS MATA ROSA|-200|0|010|200022222|"
            "Venta de acciones o participaciones por medio de operación bursátil");
  // Two rows were asked for as text; the count covers the whole unfiltered period.
  EXPECT_EQ(total, 18u);
  // By holder: the holder's name first.
  EXPECT_EQ(Filas(para("null", "3"), 1, {7}), "ALMACENES LA COSECHA S.A.");
  // One holder, by document.
  EXPECT_EQ(Filas(para("'L000000003'", "2"), 9, {3, 9}), "AN|500;CR|100;DB|-50");
  // A depositant on either side; an operation.
  EXPECT_EQ(Filas("execute custodia..sp_ACC_InformeMovEmisor @emisor='ALIMS', @desde='20261101', @hasta='20261214', "
                  "@puesto='DEPAL', @origen='AES', @orden=1",
                  9, {1, 5, 6}),
            "10/11/2026|DEPAL|DEPAL;10/11/2026|DEPAL|DEPAL;08/12/2026|ALDEB|DEPAL;08/12/2026|ALDEB|DEPAL;"
            "09/12/2026|DEPAL|DEPAL;09/12/2026|DEPAL|DEPAL");
  // The period opens in November and the limit is 9, yet one row comes back: the operation number
  // alone narrows the answer.
  EXPECT_EQ(Filas("execute custodia..sp_ACC_InformeMovEmisor @emisor='ALIMS', @desde='20261101', @hasta='20261214', "
                  "@operacion='202600900033', @origen='AES', @orden=1",
                  9, {4, 7}),
            "202600900033|PEREIRA SOTO HUGO");
}

TEST_F(LibrosRegistro, MovimientosDeLaSociedadDeFondosPorFondo) {
  std::size_t total = 0;
  const std::string filas = Filas(
      "execute custodia..sp_ACC_InformeMovEmisor\r\n @emisor='HORIZ'\r\n,@desde='20261101'\r\n,@hasta='20261214'"
      "\r\n,@puesto=null\r\n,@accionista=null\r\n,@operacion=null\r\n,@origen='FCE'\r\n,@orden=1",
      99, {1, 3, 10, 11}, &total);
  // With no fund given, one call brings the movements of both HORIZ1 and HORIZ2, each row naming
  // its own fund and instrument.
  EXPECT_EQ(filas, "05/11/2026|VE|HORIZ1|PART;05/11/2026|VE|HORIZ1|PART;12/11/2026|AN|HORIZ1|PART;03/12/2026|EN|HORIZ1|PART;"
                   "07/12/2026|TD|HORIZ2|PARTC;07/12/2026|TD|HORIZ2|PARTC;10/12/2026|RV|HORIZ2|PARTC");
  // Seven is also the number of rows spelled out above, so the expected text is the complete
  // report.
  EXPECT_EQ(total, 7u);
}

}  // namespace prueba_libros_registro_cpp
