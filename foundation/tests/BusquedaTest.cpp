#include <gtest/gtest.h>

#include "testing/ImpresionQt.h"

#include "foundation/Funciones_Varias_Busqueda.h"

namespace busqueda_test_cpp {

struct Caso {
  const char* valor;
  const char* tipo;
  bool comodin;
  const char* condicion;
  const char* mensaje;
};

const QString kNumero = QStringLiteral(
    "El campo [Monto] debe contener solo caracteres numéricos y los símbolos >, <, / o ~");
const QString kIncorrecto = QStringLiteral("Valor incorrecto escrito en campo [Monto]");

TEST(ArmeCondicion, TablaDeFormas) {
  const Caso casos[] = {
      {"12", "N", false, "=12", ""},
      {">12", "N", false, ">12", ""},
      {"<12", "N", false, "<12", ""},
      {"~12", "N", false, "<12", ""},
      {"~1,5", "N", false, "", "num"},
      {"1%", "N", false, "", "num"},
      {"-5", "N", false, "", "num"},
      {"1'; drop", "N", false, "", "num"},
      {"~A,M", "C", false, " between 'A' and 'M'", ""},
      {"~M", "C", false, "<'M'", ""},
      {"~", "C", false, "", "inc"},
      {">", "C", false, "", "inc"},
      {"<", "N", false, "", "inc"},
      {",", "C", false, "", "inc"},
      {">=B", "C", false, ">'=B'", ""},
      {"Ban%", "C", false, " like 'Ban%'", ""},
      {"A_C", "C", false, " like 'A_C'", ""},
      {"O'Brien", "C", false, "='O''Brien'", ""},
      {"O'B%", "C", false, " like 'O''B%'", ""},
      {"ban", "C", true, " like '%ban%'", ""},
      {"~a,b", "C", true, " between 'a' and 'b'", ""},
      {"15/01/2023", "F", false, "='20230115'", ""},
      {">15012023", "F", false, ">'20230115'", ""},
      {"~01/01/2023,31/01/2023", "F", false, " between '20230101' and '20230131'", ""},
      {"1", "L", false, "=1", ""},
  };
  for (const Caso& c : casos) {
    QString mensaje;
    const QString r = Funciones_Varias::ArmeCondicion(QString::fromUtf8(c.valor),
                                                      QString::fromLatin1(c.tipo),
                                                      QStringLiteral("Monto"), mensaje, c.comodin);
    EXPECT_EQ(r, QString::fromUtf8(c.condicion)) << c.valor << " " << c.tipo;
    const QString esperado = std::string(c.mensaje) == "num"   ? kNumero
                             : std::string(c.mensaje) == "inc" ? kIncorrecto
                                                                : QString();
    EXPECT_EQ(mensaje, esperado) << c.valor;
  }
}

TEST(ArmeColumna, AliasMinusculasYFechas) {
  using Funciones_Varias::ArmeColumna;
  EXPECT_EQ(ArmeColumna("l", "nombre", " like 'ban%'", "C", true),
            QStringLiteral("lower(l.nombre) like 'ban%'"));
  EXPECT_EQ(ArmeColumna("l", "nombre", "='X'", "C", false), QStringLiteral("l.nombre='X'"));
  EXPECT_EQ(ArmeColumna("l", "fecha", "='20230115'", "F", true),
            QStringLiteral("convert(char(8),l.fecha,112)='20230115'"));
  EXPECT_EQ(ArmeColumna("l", "monto", ">100", "N", true), QStringLiteral("l.monto>100"));
  EXPECT_EQ(ArmeColumna("", "i.comentario", "='x'", "C", true),
            QStringLiteral("lower(i.comentario)='x'"));
}

}  // namespace busqueda_test_cpp
