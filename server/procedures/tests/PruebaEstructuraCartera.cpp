// The portfolio structure of a month's close as the screen calls it: each breakdown's columns,
// depositant and currency filters, each breakdown's own filter, the days ranges, a month
// without tables and a cut-off that is no month.
#include <gtest/gtest.h>

#include <string>

#include "CarpetaPrueba.h"

namespace prueba_estructura_cartera_cpp {

class EstructuraCartera : public pruebas::PruebaConCarpeta {};

TEST_F(EstructuraCartera, CadaDesgloseConSusColumnas) {
  ASSERT_EQ(carpeta_->Fallas(), "");
  const std::string p = "exec marbo..sp_CUST_estruct_cartera_";
  EXPECT_EQ(Filas(p + "lugar 'BOREA','BOREA','202610','01',Null ", 100, {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11}),
            "DOREZ|CENTRAL DE ANOTACION LOCAL|BOREALIS CORREDORES DE BOLSA S.A.|3|0|0|3000000.00|0.00|0.00|BOREA|BOREA;"
            "PV|PUESTO VENDEDOR|BOREALIS CORREDORES DE BOLSA S.A.|1|1|1|500000.25|12500.10|100000.50|BOREA|BOREA");
  EXPECT_EQ(Filas(p + "todo 'BOREA','BOREA','202610','01'", 100, {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17}),
            "QVD|GARBO|000|205|BCCEN|BEM|31|90|1|1|0|500000.25|12500.10|0.00|BOREALIS CORREDORES DE BOLSA S.A.|BOREA|BOREA;"
            "QVD|GARBO|000|205|BCCEN|BEM|91|180|0|0|1|0.00|0.00|100000.50|BOREALIS CORREDORES DE BOLSA S.A.|BOREA|BOREA;"
            "QVD|QVD|000|174|MHAC|TP|366|9999|1|0|0|1000000.00|0.00|0.00|BOREALIS CORREDORES DE BOLSA S.A.|BOREA|BOREA;"
            "QVD|QVD|000|205|MHAC|TP|366|9999|1|0|0|1000000.00|0.00|0.00|BOREALIS CORREDORES DE BOLSA S.A.|BOREA|BOREA;"
            "QVD|QVD|000|367|MHAC|TP|366|9999|1|0|0|1000000.00|0.00|0.00|BOREALIS CORREDORES DE BOLSA S.A.|BOREA|BOREA");
  EXPECT_EQ(Filas(p + "custod null,null,'202611','01','DEPOS','DEPOS'", 100, {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12}),
            "DEPOS|DEPOS|ALDEBARAN VALORES PUESTO DE BOLSA S.A.|DEPOSITO DE TERCEROS|2|0|0|76000.36|0.00|0.00|ALDEB|ALDEB;"
            "DEPOS|DEPOS|ALDEBARAN VALORES PUESTO DE BOLSA S.A.|DEPOSITO DE TERCEROS|1|0|0|45000.45|0.00|0.00|ALDEB|NORTE;"
            "DEPOS|DEPOS|DEPOSITARIA DEL ALTIPLANO S.A.|DEPOSITO DE TERCEROS|2|1|0|252501.00|3125.33|0.00|DEPAL|DEPAL");
  EXPECT_EQ(Filas(p + "cuenta 'ALDEB','NORTE','202610','01',Null, Null ", 100, {1, 2, 4, 5, 6, 7, 8, 9, 10, 11, 12}),
            "050|104|MORA CHAVES RICARDO|3|1|1|2080000.40|4600.45|50000.05|ALDEB|NORTE;"
            "050|216|COOPERATIVA DE AHORRO EL FARO R.L.|3|0|0|2045000.45|0.00|0.00|ALDEB|NORTE;"
            "050|479|ARAYA MORA MARIA|2|0|0|2000000.00|0.00|0.00|ALDEB|NORTE");
  EXPECT_EQ(Filas(p + "emisor null,null,'202610','01','BCCEN'", 100, {1, 2, 4, 5, 6, 7, 8, 9, 10, 11}),
            "BCCEN|BANCO CENTRAL DE KASTELIA|4|1|1|208500.76|3125.33|10000.10|ALDEB|ALDEB;"
            "BCCEN|BANCO CENTRAL DE KASTELIA|1|1|1|500000.25|12500.10|100000.50|BOREA|BOREA");
  EXPECT_EQ(Filas(p + "dias 'BOREA','BOREA','202611','01',Null, Null ", 100, {1, 2, 4, 5, 6, 7, 8, 9}),
            "31|90|1|1|0|500000.25|12500.10|0.00;"
            "91|180|0|0|1|0.00|0.00|100000.50;"
            "366|9999|3|0|0|3000000.00|0.00|0.00");
  EXPECT_EQ(Filas(p + "dias null,null,'202610','01',30,100", 100, {1, 2, 4, 5, 6, 7, 8, 9, 10, 11}),
            "31|90|3|0|0|3000000.00|0.00|0.00|ALDEB|ALDEB;"
            "91|180|3|1|1|133500.41|3125.33|10000.10|ALDEB|ALDEB;"
            "31|90|0|1|0|0.00|4600.45|0.00|ALDEB|NORTE;"
            "91|180|2|0|0|125000.85|0.00|0.00|ALDEB|NORTE;"
            "31|90|1|1|0|500000.25|12500.10|0.00|BOREA|BOREA;"
            "91|180|2|0|0|62500.85|0.00|0.00|DEPAL|DEPAL");
  EXPECT_EQ(Filas(p + "instru 'DEPAL','DEPAL','202611','01',Null ", 100, {1, 2, 4, 5, 6, 7, 8, 9}),
            "CDP|CERTIFICADO DE DEPOSITO A PLAZO|1|1|0|250000.75|3125.33|0.00;"
            "TP|TITULO DE PROPIEDAD TASA FIJA|2|0|0|62500.85|0.00|0.00");
  EXPECT_EQ(Filas(p + "lugar null,null,'202609','01',Null ", 100, {1}), "") << "a month without rows";
  EXPECT_EQ(Filas(p + "lugar null,null,'202510','01',Null ", 100, {1}), "") << "a month without tables";
  EXPECT_EQ(Filas(p + "lugar null,null,'201''10','01',Null ", 100, {1}), "") << "a cut-off that is no month";
  EXPECT_EQ(Filas(p + "lugar null,null,'20 610','01',Null ", 100, {1}), "") << "a cut-off that is no month";
  EXPECT_EQ(Filas(p + "lugar null,null,'202610','02',Null ", 100, {1, 4, 7, 10, 11}),
            "DOREZ|3|30000.00|ALDEB|ALDEB;"
            "DOREZ|3|30000.00|DEPAL|DEPAL");
}

}  // namespace prueba_estructura_cartera_cpp
