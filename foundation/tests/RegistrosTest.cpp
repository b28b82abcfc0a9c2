#include <gtest/gtest.h>

#include "foundation/claEmisor.h"
#include "foundation/claInstruccion.h"
#include "foundation/claTipoRegistroMovAcc.h"

TEST(claInstruccion, RegistroUneCodigoNombreYClase) {
  claInstruccion t;
  EXPECT_EQ(t.Registro(1), "31 Transferencia de valores libre de pago (Interna)");
  EXPECT_EQ(t.Registro(9), "61 Recepción de valores contra pago (Externa)");
  EXPECT_EQ(t.Registro(17), "10 Aviso de entrada de fondos (Efectivo)");
  EXPECT_EQ(t.Registro(22), "CU Transacciones de custodia (Otras)");
  EXPECT_EQ(t.Registro(26), "1F Clearstream Foreign Exchange (Efectivo)");
}

TEST(claInstruccion, FueraDeRangoEsIndiceIncorrecto) {
  claInstruccion t;
  for (std::int16_t fila : {std::int16_t(0), std::int16_t(27), std::int16_t(-1)}) {
    EXPECT_EQ(t.Registro(fila), "* Indice incorrecto *");
    EXPECT_EQ(t.Codigo(fila), "* Indice incorrecto *");
    EXPECT_EQ(t.Tipo(fila), "* Indice incorrecto *");
    EXPECT_EQ(t.NOMBRE(fila), "* Indice incorrecto *");
  }
  EXPECT_EQ(claInstruccion::TotalLineas, 26);
}

TEST(claInstruccion, IndiceSinDistinguirMayusculas) {
  claInstruccion t;
  EXPECT_EQ(t.Indice("4t"), 4);  // the first of the two 4T rows
  EXPECT_EQ(t.Indice("9z"), 21);
  EXPECT_EQ(t.Indice("31"), 1);
  EXPECT_EQ(t.Indice("ZZ"), 0);
  EXPECT_EQ(t.Indice(""), 0);
  EXPECT_EQ(t.Codigo(5), "4T");
  EXPECT_EQ(t.Tipo(20), "F");
}

TEST(claTipoRegistroMovAcc, CodigosNombresYDescripciones) {
  claTipoRegistroMovAcc t;
  EXPECT_EQ(t.Maximo(), 14);
  EXPECT_EQ(t.Codigo(1), "EN");
  EXPECT_EQ(t.Codigo(7), "TC");
  EXPECT_EQ(t.Codigo(14), "SU");
  EXPECT_EQ(t.NOMBRE(3), "ANOTACIÓN");
  EXPECT_EQ(t.NOMBRE(14), "SUSTITUCIÓN DE RECOM.");
  EXPECT_EQ(t.descripcion(12), "Desdoblamiento(split) inverso de acciones");
}

TEST(claTipoRegistroMovAcc, FueraDeRango) {
  claTipoRegistroMovAcc t;
  for (std::int16_t p : {std::int16_t(0), std::int16_t(15)}) {
    EXPECT_EQ(t.Codigo(p), "XX");
    EXPECT_EQ(t.NOMBRE(p), "No hay nombre disponible");
    EXPECT_EQ(t.descripcion(p), "No hay descripción disponible");
  }
}

TEST(claEmisor, ValoresInicialesYFormaDePago) {
  claEmisor e;
  EXPECT_TRUE(e.Codigo.isEmpty());
  EXPECT_EQ(e.Pago_dividendos, "1");
  EXPECT_EQ(e.CantTiposPago, 4);
  EXPECT_EQ(claEmisor::DescripcionPago("1"), "Entregar en las oficinas del emisor");
  EXPECT_EQ(claEmisor::DescripcionPago("2"), "Enviar por correo certificado");
  EXPECT_EQ(claEmisor::DescripcionPago("3 y lo que siga"),
            "Transferir a cuenta corriente en banco local");
  EXPECT_EQ(claEmisor::DescripcionPago("4"), "Acreditar en cuenta del depositante/MARBO");
  EXPECT_EQ(claEmisor::DescripcionPago("5"), "");
  EXPECT_EQ(claEmisor::DescripcionPago(""), "");
}
