// The fields of a line against its file's layout: extra fields refused unless the layout ignores
// them, a final comma, values longer than their columns.
#include <gtest/gtest.h>

#include "foundation/CamposArchivo.h"

namespace campos_archivo_test_cpp {

TEST(CamposArchivo, FieldsOfALineAgainstItsLayout) {
  const CamposArchivo::Diseno tres{3}, dosYMas{2, true};
  const struct {
    const char* linea;
    CamposArchivo::Diseno diseno;
    QStringList campos;
    const char* motivo;
  } casos[] = {
      {" a , b ,c", tres, {"a", "b", "c"}, ""},
      {"a,b,c,", tres, {"a", "b", "c"}, ""},
      {"a,b,c, ", tres, {"a", "b", "c"}, ""},
      {"a,b", tres, {"a", "b", ""}, ""},
      {"", tres, {"", "", ""}, ""},
      {"a,ROJAS, JOSE,c", tres, {"a", "ROJAS", "JOSE"}, "tiene 4 campos y el archivo lleva 3"},
      {"a,b,,c,", tres, {"a", "b", ""}, "tiene 4 campos y el archivo lleva 3"},
      {"a,b,,", tres, {"a", "b", ""}, ""},
      {"1,x@a.example,otra cosa,", dosYMas, {"1", "x@a.example"}, ""},
  };
  for (const auto& caso : casos) {
    const CamposArchivo::Lectura r = CamposArchivo::Lea(QString::fromUtf8(caso.linea), caso.diseno);
    EXPECT_EQ(r.campos, caso.campos) << caso.linea;
    EXPECT_EQ(r.motivo, QString::fromUtf8(caso.motivo)) << caso.linea;
  }
}

TEST(CamposArchivo, ValuesLongerThanTheirColumns) {
  const QString sesenta(60, QLatin1Char('x'));
  EXPECT_EQ(CamposArchivo::Largos({"ab", sesenta, "sin límite"}, {2, 60}), QString());
  EXPECT_EQ(CamposArchivo::Largos({"ab", sesenta + "y", "abcd"}, {2, 60, 3}),
            QStringLiteral("el campo 2 tiene 61 caracteres y admite 60"));
  EXPECT_EQ(CamposArchivo::Largos({"abcdef", "x"}, {0, 1}), QString());
  EXPECT_EQ(CamposArchivo::Largos({QStringLiteral("ÑÑÑ")}, {3}), QString()) << "characters, not bytes";
}

}  // namespace campos_archivo_test_cpp
