// The registry books and holders' statements on the demo holdings, called as the report forms
// call them.
#include <gtest/gtest.h>

#include "CarpetaPrueba.h"

namespace prueba_libros_registro_cpp {

class LibrosRegistro : public pruebas::PruebaConCarpeta {};

TEST_F(LibrosRegistro, UltimoDiaDelMes) {
  const struct {
    const char *fecha, *ultimo;
  } casos[] = {{"20261201", "20261231"}, {"20261101", "20261130"}, {"20260201", "20260228"},
               {"20240215", "20240229"}, {"20261231", "20261231"}};
  for (const auto& c : casos)
    EXPECT_EQ(Fila("custodia", std::string("exec custodia..sp_INT_ultimoDia @fecha = '") + c.fecha + "'"), c.ultimo)
        << c.fecha;
  EXPECT_EQ(Errores(Ejecute("custodia", "exec custodia..sp_INT_ultimoDia @fecha = '20261341'")), "La fecha no es válida.\n");
}

TEST_F(LibrosRegistro, LibroDeAccionistasALaFechaDeCorte) {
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
  EXPECT_EQ(Filas("exec custodia..sp_ACC_ResumenLibroAccio @emisor='ALIMS', @tipo_informe='A', @fecha='20261214', "
                  "@emision='ALIMS2', @instrumento='ACOM'",
                  9, columnas),
            segunda);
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
  const std::string todos =
      Filas("exec custodia..sp_ACC_InformeLibroAccionistas @emisor='HORIZ', @fecha='20261214', @tipo_informe='I'", 99,
            encabezado, &total);
  EXPECT_EQ(total, 10u);
  EXPECT_EQ(todos.substr(0, todos.find(';')), "HORIZ|HORIZONTE SOCIEDAD DE FONDOS DE INVERSION|200000|1.000000|HORIZ1|02|DOLARES");
  EXPECT_NE(todos.find(";HORIZ|HORIZONTE SOCIEDAD DE FONDOS DE INVERSION|100000|1000.000000|HORIZ2|01|COLONES"), std::string::npos);
  // One currency: the fund in colones alone.
  EXPECT_EQ(Filas("exec custodia..sp_ACC_InformeLibroAccionistas @emisor='HORIZ', @fecha='20261214', @tipo_informe='I', "
                  "@moneda='01'",
                  2, {1, 4, 5, 7, 11}),
            "HORIZ||HORIZONTE SOCIEDAD DE FONDOS DE INVERSION|100000|HORIZ2;"
            "HORIZ|200088888|ARIAS MORA TERESA|4500|HORIZ2");
}

TEST_F(LibrosRegistro, EstadoDeUnAccionistaConYSinMovimientos) {
  const std::string llamada =
      "execute sp_ACC_InformeMovAccionista \r\n @num_acc='%s'\r\n,@emisor='ALIMS'\r\n,@desde='20261201'\r\n"
      ",@hasta='20261231'\r\n,@tipo_informe='A'\r\n,@num_isi='KTALIM015552'\r\n,@serie=null\r\n,@instru=null";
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
  EXPECT_EQ(total, 8u);
}

}  // namespace prueba_libros_registro_cpp
