// The printout's procedure and the import of custodian lines on the demo data.
#include <gtest/gtest.h>

#include "CarpetaPrueba.h"

namespace prueba_informe_e_importacion_cpp {

class InformeEImportacion : public pruebas::PruebaConCarpeta {
 protected:
  std::string Informe(const std::string& argumentos) {
    return Filas("execute custodia..sp_INT_InformeInstIndividual\r\n" + argumentos, 99, {6});
  }
};

std::string Argumentos(const std::string& criterio, const std::string& desde, const std::string& hasta,
                       const std::string& dep, const std::string& custodio, const std::string& reimpresion,
                       const std::string& nulas) {
  return " @criterio=" + criterio + "\r\n,@fecha_desde='20261208'\r\n,@fecha_hasta='20261210'\r\n,@instr_desde=" +
         desde + "\r\n,@instr_hasta=" + hasta + "\r\n,@depositante=" + dep + "\r\n,@sucursal=null\r\n,@custodio=" +
         custodio + "\r\n,@reimpresion=" + reimpresion + "\r\n,@ignorar_nulas=" + nulas;
}

// The filters each leave out what they name; a null filter leaves everything in.
TEST_F(InformeEImportacion, LosFiltrosDelInforme) {
  ASSERT_EQ(carpeta_->Fallas(), "");
  const struct {
    std::string argumentos, numeros;
  } casos[] = {
      {Argumentos("0", "1", "6", "null", "null", "1", "0"), "1;2;3;4;5;6"},
      {Argumentos("0", "1", "6", "null", "null", "1", "1"), "1;2;3;4;6"},
      {Argumentos("0", "1", "6", "'ALDEB'", "null", "1", "0"), "1;3;5"},
      {Argumentos("0", "1", "6", "null", "2", "1", "0"), "4;6"},
      {Argumentos("1", "0", "0", "null", "null", "1", "0"), "1;2;3"},
  };
  for (const auto& k : casos) EXPECT_EQ(Informe(k.argumentos), k.numeros) << k.argumentos;
  // A printed one comes again only when reprinting.
  ASSERT_EQ(Errores(Ejecute("custodia", "update INT_INSTRUCCION set impresa='S' where instruccion=2")), "");
  EXPECT_EQ(Informe(Argumentos("0", "1", "3", "null", "null", "0", "0")), "1;3");
  EXPECT_EQ(Informe(Argumentos("0", "1", "3", "null", "null", "1", "0")), "1;2;3");
  ASSERT_EQ(Errores(Ejecute("custodia", "update INT_INSTRUCCION set impresa='N' where instruccion=2")), "");
}

// The 39 columns in their order: a purchase's issue, counterparty and type; a withdrawal's bank.
TEST_F(InformeEImportacion, LasTreintaYNueveColumnas) {
  std::size_t filas = 0;
  const std::string compra = Filas("execute custodia..sp_INT_InformeInstIndividual @criterio=0, @instr_desde=1, "
                                   "@instr_hasta=1, @reimpresion=1, @ignorar_nulas=0", 9, {}, &filas);
  EXPECT_EQ(filas, 1u);
  EXPECT_EQ(compra,
            "ALDEB|ALDEBARAN VALORES PUESTO DE BOLSA S.A.|ALDEB|1|CLEARSTREAM BANKING S.A.|1|COMPR|"
            "COMPRA CONTRA PAGO|08/12/2026|NULL|71235|CPT0012345|BANCO DE INVERSION ATLANTICO|USTESU016290|02|DOLARES|"
            "99.8750|07/12/2026|17/12/2026|I|25000.00|25000.00|CORREDOR|NULL|NULL|NULL|NULL|NULL|NULL|NULL|NULL|NULL|"
            "NULL|T41|TESUS|TESORO DE LOS ESTADOS UNIDOS|tbill|LETRA DEL TESORO|INSTRUCCION DE DEMOSTRACION 1");
  const std::string retiro = Filas("execute custodia..sp_INT_InformeInstIndividual @criterio=0, @instr_desde=5, "
                                   "@instr_hasta=5, @reimpresion=1, @ignorar_nulas=0", 9, {20, 25, 27, 28, 34});
  EXPECT_EQ(retiro, "N|OPERADOR|BCNAL|100-01-001-004521|T90");
}

// Dates month first; a line whose date is no date is refused and stores nothing.
TEST_F(InformeEImportacion, LineaImportada) {
  const std::string linea =
      "execute custodia..INT_INST_CLEARSTREAM_INS @TIPO='51', @CUENTA='71236', @CONTRAPARTE='CPTPRUEBA', "
      "@FECHA_CIERRE='12/21/2026', @FECHA_NEGOCIACION='12/18/2026', @ISIN='USTESU016662', @NOMINAL=1250000, "
      "@NEGOCIADO=1248750.5, @ESTATUS='I'";
  ASSERT_EQ(Errores(Ejecute("custodia", linea)), "");
  EXPECT_EQ(Filas("select TIPO, convert(char(10), FECHA_CIERRE, 103), convert(char(10), FECHA_NEGOCIACION, 103), "
                  "NOMINAL, NEGOCIADO, ESTATUS from INT_INST_CLEARSTREAM where CONTRAPARTE='CPTPRUEBA'"),
            "51|21/12/2026|18/12/2026|1250000.00000|1248750.50000|I");
  const auto mala = Ejecute("custodia", "execute custodia..INT_INST_CLEARSTREAM_INS @TIPO='41', @CUENTA='71236', "
                                        "@CONTRAPARTE='X', @FECHA_CIERRE='21/12/2026', @FECHA_NEGOCIACION='12/18/2026', "
                                        "@ISIN='USTESU016290', @NOMINAL=1, @NEGOCIADO=1, @ESTATUS='I'");
  EXPECT_NE(Errores(mala), "");
  EXPECT_EQ(Filas("select count(*) from INT_INST_CLEARSTREAM where CONTRAPARTE='X'"), "0");
  ASSERT_EQ(Errores(Ejecute("custodia", "delete INT_INST_CLEARSTREAM where CONTRAPARTE='CPTPRUEBA'")), "");
}

}  // namespace prueba_informe_e_importacion_cpp
