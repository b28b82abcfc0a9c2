/*
 * Checks two static routines of CIMAACCI without opening a screen: one splits a full name into
 * three line edits, the other returns a piece of SQL condition as text, compared character by
 * character, line breaks included.
 */
#include <gtest/gtest.h>

#include <QLineEdit>

#include "registry/CIMAACCI.h"

namespace cimaacci_test_cpp {

// Surnames and given names out of a full name, underscores and double blanks included.
TEST(SepareNombre, ApellidosYNombres) {
  // The second word becomes a surname only when a third word follows, so "ROJAS ANA" leaves
  // apellido2 empty. The two blanks after "ANA" belong to the expected text.
  const struct {
    const char *nombre, *apellido1, *apellido2, *nombres;
  } casos[] = {
      {"ROJAS MORA ANA LUCIA", "ROJAS", "MORA", "ANA LUCIA  "},
      {"ROJAS MORA ANA", "ROJAS", "MORA", "ANA  "},
      {"ROJAS ANA", "ROJAS", "", "ANA"},
      {"ROJAS", "ROJAS", "", ""},
      {"ROJAS_MORA_ANA", "ROJAS", "MORA", "ANA  "},
      {"  ROJAS  ANA ", "ROJAS", "", "ANA  "},
      {"", "", "", ""},
  };
  for (const auto& k : casos) {
    QLineEdit a1, a2, n;
    CIMAACCI::SepareNombre(QString::fromUtf8(k.nombre), a1, a2, n);
    EXPECT_EQ(a1.text(), k.apellido1) << k.nombre;
    EXPECT_EQ(a2.text(), k.apellido2) << k.nombre;
    EXPECT_EQ(n.text(), k.nombres) << k.nombre;
  }
}

// The fixed condition of each company type, line for line.
TEST(CondicionFija, PorTipoDeEmpresa) {
  EXPECT_EQ(CIMAACCI::CondicionFija("BOLSA", "", "KTL", "KTL"), "");
  EXPECT_EQ(CIMAACCI::CondicionFija("EMISO", "ALIMS", "", ""),
            "exists (select 1 from marbo..CACCIEMI r\r\n        where r.num_acc=a.num_acc\r\n"
            "        and r.nem_emi='ALIMS')\r\n");
  // The quote in O'NE must come out doubled, or the SQL literal would end early.
  EXPECT_EQ(CIMAACCI::CondicionFija("PUEST", "", "ALDEB", "O'NE"),
            "exists (select 1 from marbo..CECUENTA c\r\n        where c.num_acc=a.num_acc\r\n"
            "        and c.nem_dep='ALDEB'\r\n        and c.nem_suc='O''NE')\r\n");
}

}  // namespace cimaacci_test_cpp
