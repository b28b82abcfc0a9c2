// The securities loans as the loan screen asks for them, on the demo loans.
#include <gtest/gtest.h>

#include "CarpetaPrueba.h"

namespace prueba_prestamo_valores_cpp {

// Checks sp_PRE_info_prestamos by its result rows alone. Operaciones reduces an answer to its
// operation numbers, which the first test compares for a table of filters and callers; the second
// reads a whole row and the row given for a bad date. The demo loans are the shared data, so
// changing them changes the expected texts.
class PrestamoValores : public pruebas::PruebaConCarpeta {
 protected:
  // The operations of the loans the call answers, in their order.
  std::string Operaciones(const std::string& argumentos) {
    // Column 18 counts from one: in the full row checked below it is 0000012345, and 0000012401 is
    // the 19th.
    return Filas("exec estandar..sp_PRE_info_prestamos " + argumentos, 100, {18});
  }
};

TEST_F(PrestamoValores, CadaFiltroYQuienPreguntaAcotanLosPrestamos) {
  // The expected text fixes order as well as membership, and the order is not that of the numbers.
  // Sharing a company is not enough to see a loan: 0000012350 is lent by ALDEB's branch NORTE, and
  // the caller ALDEB/ALDEB does not get it.
  const struct {
    const char *nombre, *argumentos, *operaciones;
  } casos[] = {
      {"la bolsa ve todos", "null,null,null,null,null,'A',null,null,null,null,'A','KTL','KTL'",
       "0000012348;0000012347;0000012346;0000012345;0000012349;0000012350"},
      {"un puesto solo los de su empresa y sucursal", "null,null,null,null,null,'A',null,null,null,null,'A','ALDEB','ALDEB'",
       "0000012348;0000012347;0000012346;0000012345;0000012349"},
      {"aunque nombre a otro participante", "null,null,null,'BOREA','BOREA','A',null,null,null,null,'A','ALDEB','ALDEB'",
       "0000012347;0000012345;0000012349"},
      {"prestamista", "null,null,null,'ALDEB','NORTE','V',null,null,null,null,'A','KTL','KTL'",
       "0000012348;0000012346;0000012350"},
      {"prestatario", "null,null,null,'ALDEB','NORTE','C',null,null,null,null,'A','KTL','KTL'", ""},
      {"moneda del instrumento", "null,null,null,null,null,'A','02',null,null,null,'A','KTL','KTL'", "0000012349"},
      {"vencimiento desde", "null,null,null,null,null,'A',null,'P','20270201',null,'A','KTL','KTL'",
       "0000012347;0000012346;0000012345;0000012349"},
      {"ejecución hasta", "null,null,null,null,null,'A',null,'O',null,'20261109','A','KTL','KTL'",
       "0000012348;0000012347"},
      {"fechas sin su clase", "null,null,null,null,null,'A',null,null,'20270201',null,'A','KTL','KTL'",
       "0000012348;0000012347;0000012346;0000012345;0000012349;0000012350"},
      {"forzosos", "null,null,null,null,null,'A',null,null,null,null,'S','KTL','KTL'",
       "0000012348;0000012346;0000012350"},
      {"emisión", "'MHAC','TP','G270121',null,null,'A',null,null,null,null,'A','KTL','KTL'", "0000012345"},
  };
  for (const auto& k : casos) EXPECT_EQ(Operaciones(k.argumentos), k.operaciones) << k.nombre;
}

TEST_F(PrestamoValores, UnaFilaTraeLasVeintiunColumnasYUnaFechaMalaLaFilaDeError) {
  // The figures agree with each other: 500000.00 at 98.5000 percent is 492500.00, at 99.1000 it is
  // 495500.00, and 29/11/2026 to 27/02/2027 is 90 days.
  EXPECT_EQ(Filas("exec estandar..sp_PRE_info_prestamos 'MHAC','TP','G270121',null,null,'A',null,null,null,null,'A',"
                  "'KTL','KTL'"),
            "MHAC|TP|G270121|BOREA|BOREA|ALDEB|ALDEB|29/11/2026|27/02/2027|500000.00|98.5000|492500.00|99.1000|"
            "495500.00|7.2500|10.0000|90|0000012345|0000012401|AGBOR|AGCEN");
  // One bad value for each bound: a month 13, then a year without month or day. Class 'O' goes
  // with them because dates without a class filter nothing.
  for (const char* fechas : {"'20261301',null", "null,'2026'"})
    EXPECT_EQ(Filas(std::string("exec estandar..sp_PRE_info_prestamos null,null,null,null,null,'A',null,'O',") + fechas +
                    ",'A','KTL','KTL'"),
              "1|La fecha digitada no es válida")
        << fechas;
}

}  // namespace prueba_prestamo_valores_cpp
