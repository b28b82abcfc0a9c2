// The monthly statement's comma file as text: each field from its column, dates reordered, the
// three number formats, the empty 1900 maturity, the suggested name and the closing count.
#include <gtest/gtest.h>

#include "local/queries/ArchivoEstadoMensual.h"
#include "testing/LectorComas.h"

namespace archivo_estado_mensual_test_cpp {

// A statement row of 26 columns as the procedure or the history select gives it.
QStringList Fila(const QString& tasa, const QString& periodo, const QString& valor, const QString& vencimiento,
                 const QString& isinEmision) {
  return {"202611020015", "000000910000", "000000000000", "000000000003", "TP   ", "MHAC ", vencimiento, tasa,
          valor, "QVD  ", "QVD2 ", "000", "112", "02/11/2026", periodo, "03/11/2026", "N", "S", "DOREZ",
          "KTMHAC010373", "001", "", "0", "ROJAS UGALDE JOSE", "PRINCIPAL", isinEmision};
}

TEST(ArchivoEstadoMensual, LineasConSusFormatos) {
  const struct {
    QStringList fila;
    const char* linea;
  } casos[] = {
      {Fila("7.25", "6", "1234567.5", "21/01/2027", ""),
       "QVD,QVD2,000,112,202611020015,20261102,000000910000,000000000000,000000000003,TP,MHAC,7.250,6,1234567.50,"
       "20270121,20261103,N,S,DOREZ,KTMHAC010373,001,"},
      {Fila("9.2000", "12", "50000.125", "01/01/1900", "KTMHAC010373"),
       "QVD,QVD2,000,112,202611020015,20261102,000000910000,000000000000,000000000003,TP,MHAC,9.200,12,50000.13,,"
       "20261103,N,S,DOREZ,KTMHAC010373,001,KTMHAC010373"},
      {Fila("0", "0", "400000000000000.01", "", ""),
       "QVD,QVD2,000,112,202611020015,20261102,000000910000,000000000000,000000000003,TP,MHAC,0.000,0,"
       "400000000000000.01,,20261103,N,S,DOREZ,KTMHAC010373,001,"},
  };
  for (const auto& c : casos) EXPECT_EQ(ArchivoEstadoMensual::Linea(c.fila).toStdString(), c.linea);
}

TEST(ArchivoEstadoMensual, NombreYConteo) {
  EXPECT_EQ(ArchivoEstadoMensual::NombreSugerido(QStringLiteral("ABC  "), QStringLiteral("01  COLONES        ")),
            "ABCMEN.COL");
  EXPECT_EQ(ArchivoEstadoMensual::NombreSugerido(QStringLiteral("ALDEB"), QStringLiteral("02  DOLARES        ")),
            "ALDEBMEN.DOL");
  EXPECT_EQ(ArchivoEstadoMensual::MensajeTransferidos(1234), "Transferidos satisfactoriamente 1,234 registros.");
  EXPECT_EQ(ArchivoEstadoMensual::MensajeTransferidos(1), "Transferidos satisfactoriamente 1 registros.");
}

// A value holding a comma is quoted and reads back as one field.
TEST(ArchivoEstadoMensual, UnValorConComaEsUnSoloCampo) {
  QStringList fila = Fila("7.25", "6", "1234567.5", "21/01/2027", "");
  fila[18] = QStringLiteral("DOREZ, S.A.");
  const QString linea = ArchivoEstadoMensual::Linea(fila);
  EXPECT_TRUE(linea.contains(QStringLiteral(",\"DOREZ, S.A.\","))) << linea.toStdString();
  const QStringList campos = pruebas::CamposDeLinea(linea);
  ASSERT_EQ(campos.size(), 22);
  EXPECT_EQ(campos[18], "DOREZ, S.A.");
}

}  // namespace archivo_estado_mensual_test_cpp
