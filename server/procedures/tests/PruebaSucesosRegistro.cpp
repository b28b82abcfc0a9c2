// The corporate-event lists on the demo events, called as the event report forms call them:
// the summary row, the holders' figures summed exactly, the refusals.
#include <gtest/gtest.h>

#include "CarpetaPrueba.h"

namespace prueba_sucesos_registro_cpp {

class SucesosRegistro : public pruebas::PruebaConCarpeta {};

TEST_F(SucesosRegistro, DividendoEnEfectivoConSusTotalesYLaInstruccion) {
  const std::string llamada = "execute custodia..sp_AES_InformeAccDividendo\r\n @emisor='ALIMS'\r\n,@tipo='E'\r\n"
                              ",@asamblea=1\r\n,@suceso=1\r\n,@orden=";
  // By balance from the largest; instruction 3 with its bank and account; no issuer link, no code.
  EXPECT_EQ(Filas(llamada + "'C'", 4, {1, 2, 3, 5, 6, 7, 8, 10, 12, 16, 17, 18}),
            "0|ALIMENTOS DEL VALLE S.A.|21000.00|15/04/2026|01/04/2026|DIVIDENDO EN EFECTIVO|20000.00|250000.00|37500.00|||;"
            "010|CORDERO ZAMORA ELENA|6000.00||||6000.00|75000.00|11250.00|4||;"
            "010|QUESADA JIMENEZ JORGE|5000.00||||4000.00|50000.00|7500.00|||;"
            "020|INMOBILIARIA RIO CLARO S.A.|4000.00||||4000.00|50000.00|7500.00|||");
  EXPECT_EQ(Filas(llamada + "'A'", 9, {2, 16, 17, 18}),
            "ALIMENTOS DEL VALLE S.A.|||;ALFARO QUESADA ANA|||;CORDERO ZAMORA ELENA|4||;"
            "INMOBILIARIA RIO CLARO S.A.|||;QUESADA JIMENEZ JORGE|||;ROJAS UGALDE JOSE|||;"
            "ZAMORA ARAYA LUIS|3|BCNAL|000003000009");
}

TEST_F(SucesosRegistro, DividendoEnAccionesYSplitConFraccionesExactas) {
  const std::vector<int> columnas{1, 2, 3, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17, 18};
  EXPECT_EQ(Filas("execute custodia..sp_AES_InformeAccDividendo\r\n @emisor='ALIMS'\r\n,@tipo='A'\r\n,@asamblea=6\r\n"
                  ",@suceso=1\r\n,@orden='C'",
                  3, columnas),
            "0|ALIMENTOS DEL VALLE S.A.|781110.00|300410.00|480700.00|15020.00|24034.00|1.500000|1875.00|1250.000000||||0.050000000000;"
            "020|COMERCIALIZADORA AGROINDUSTRIAL DEL VALLE S.A|121000.00|120000.00|1000.00|6000.00|50.00|0.000000|0.00||1|||;"
            "010|ROJAS CAMPOS ELISA|110000.00|0.00|110000.00|0.00|5500.00|0.000000|0.00||1|||");
  const std::string split = Filas("execute custodia..sp_AES_InformeAccDividendo\r\n @emisor='ALIMS'\r\n,@tipo='A'\r\n"
                                  ",@tipo_suceso='SP'\r\n,@asamblea=1\r\n,@suceso=2\r\n,@orden='A'",
                                  2, {1, 3, 8, 9, 10, 11, 18});
  EXPECT_EQ(split, "0|21000.00|20000.00|1000.00|20000.00|1000.00|1.000000000000;010|2000.00|2000.00|0.00|2000.00|0.00|");
}

TEST_F(SucesosRegistro, DividendoEnParticipacionesUnTotalPorFondo) {
  EXPECT_EQ(Filas("execute custodia..sp_AES_InformeAccDividendo\r\n @emisor='HORIZ'\r\n,@tipo='A'\r\n,@origen='FCE'\r\n"
                  ",@asamblea=3\r\n,@suceso=3\r\n,@orden='A'",
                  99, {1, 2, 3, 10, 11, 12, 13, 15, 19, 20}),
            "0|HORIZONTE SOCIEDAD DE FONDOS DE INVERSION|110000.00|1200.00|1000.00|0.000000|0.00||HORIZ1|PART;"
            "010|ARIAS MORA TERESA|20000.00|0.00|400.00|0.000000|0.00|1|HORIZ1|PART;"
            "060|FONDO DE AHORRO DEL SUR|35000.00|700.00|0.00|0.000000|0.00|1|HORIZ1|PART;"
            "020|INVERSIONES MARINAS S.A.|25000.00|500.00|0.00|0.000000|0.00|1|HORIZ1|PART;"
            "010|MORA ARIAS JULIO|30000.00|0.00|600.00|0.000000|0.00|1|HORIZ1|PART;"
            "0|HORIZONTE SOCIEDAD DE FONDOS DE INVERSION|26000.00|0.00|520.00|0.000000|0.00||HORIZ2|PARTC;"
            "010|ARIAS MORA TERESA|5000.00|0.00|100.00|0.000000|0.00|1|HORIZ2|PARTC;"
            "060|FONDO DE AHORRO DEL SUR|8000.00|0.00|160.00|0.000000|0.00|1|HORIZ2|PARTC;"
            "020|INVERSIONES MARINAS S.A.|6000.00|0.00|120.00|0.000000|0.00|1|HORIZ2|PARTC;"
            "010|MORA ARIAS JULIO|7000.00|0.00|140.00|0.000000|0.00|1|HORIZ2|PARTC");
}

TEST_F(SucesosRegistro, SucesoAjenoInexistenteODeOtraClaseSeRechaza) {
  const struct {
    const char *llamada, *respuesta;
  } casos[] = {
      {"@emisor='HORIZ', @tipo='E', @asamblea=1, @suceso=1", "-1|El suceso financiero no pertenece al emisor HORIZ"},
      {"@emisor='ALIMS', @tipo='E', @asamblea=9, @suceso=1", "-1|Suceso financiero no existe"},
      {"@emisor='ALIMS', @tipo='A', @asamblea=1, @suceso=1", "-1|El suceso financiero no es del tipo que pide el informe"},
      {"@emisor='ALIMS', @tipo='A', @tipo_suceso='SP', @asamblea=6, @suceso=1",
       "-1|El suceso financiero no es del tipo que pide el informe"},
      {"@emisor='HORIZ', @tipo='A', @asamblea=3, @suceso=3", "-1|El suceso financiero no es del tipo que pide el informe"},
  };
  for (const auto& c : casos)
    EXPECT_EQ(Filas(std::string("execute custodia..sp_AES_InformeAccDividendo ") + c.llamada, 9, {1, 2}), c.respuesta)
        << c.llamada;
  EXPECT_EQ(Filas("execute custodia..sp_AES_InformeAccAsamblea @emisor='HORIZ', @asamblea=6, @suceso=1", 9, {1, 2}),
            "-1|El suceso financiero no pertenece al emisor HORIZ");
}

TEST_F(SucesosRegistro, AsambleistasConAccionesAlCorte) {
  std::size_t total = 0;
  const std::string porNombre = Filas("execute custodia..sp_AES_InformeAccAsamblea\r\n @emisor='ALIMS'\r\n,@asamblea=6\r\n"
                                      ",@suceso=1\r\n,@orden='A'",
                                      3, {}, &total);
  EXPECT_EQ(porNombre,
            "0|ALIMENTOS DEL VALLE S.A.|792110||11/12/2026|30/11/2026|DIVIDENDO EN ACCIONES DEL 5%;"
            "020|ALMACENES LA COSECHA S.A.|30000|3101300001|||;"
            "010|CAMPOS ROJAS IVAN|39700|200033333|||");
  EXPECT_EQ(total, 13u);
  EXPECT_EQ(Filas("execute custodia..sp_AES_InformeAccAsamblea\r\n @emisor='ALIMS'\r\n,@asamblea=6\r\n,@suceso=1\r\n,@orden='C'",
                  2, {2, 3}),
            "ALIMENTOS DEL VALLE S.A.|792110;COMERCIALIZADORA AGROINDUSTRIAL DEL VALLE S.A|121000");
}

}  // namespace prueba_sucesos_registro_cpp
