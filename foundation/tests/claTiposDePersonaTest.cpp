/*
 * Queues canned rows on a test connection, builds claTiposDePersona over them and checks both its
 * answers and the exact SQL it sends. The class loads during construction, so each test that
 * builds one queues its rows first. Positions in the loaded list run from 1 in row order, and 0
 * stands for an unknown code. The last tests call static functions that write rows, and inspect
 * only the batches the connection recorded.
 */
#include <gtest/gtest.h>

#include "foundation/claTiposDePersona.h"
#include "foundation/tests/ConexionDePrueba.h"

namespace cla_tipos_de_persona_test_cpp {

const char* kCarga =
    "select tipo, descripcion, formato, tipo_persona, nacionalidad, usable, largo_minimo, "
    "largo_maximo\r\nfrom custodia..GEN_TIPO_PERSONA\r\norder by tipo";

class TiposDePersona : public ConexionDePrueba {
 protected:
  // Rows take positions 1 to 6 as listed, so 010 is 1, 030 is 3 and 040 is 6; the tests that look
  // up by number depend on this order. Row 030 is the one marked unusable, with both lengths 0.
  void EncoleTipos() {
    con->EncoleFilas({"tipo", "descripcion", "formato", "tipo_persona", "nacionalidad", "usable",
                      "largo_minimo", "largo_maximo"},
                     {{"010", "Física", "##-####-##############", "F", "L", "1", "10", "10"},
                      {"020", "Jurídica", "#-###-################", "J", "L", "1", "5", "20"},
                      {"030", "Física ext", "####################", "F", "E", "0", "0", "0"},
                      {"031", "Residente", "###-######-###########", "F", "E", "1", "8", "20"},
                      {"032", "No residente", "####################", "F", "E", "1", "1", "20"},
                      {"040", "Jurídica ext", "####################", "J", "E", "1", "1", "20"}});
  }
};

TEST_F(TiposDePersona, CargaUnaVezConLaConsultaExacta) {
  EncoleTipos();
  claTiposDePersona t;
  // A fatal check, because the next line indexes the first batch and would read past an empty
  // list.
  ASSERT_EQ(con->Lotes().size(), 1u);
  EXPECT_EQ(con->Lotes()[0], kCarga);
  EXPECT_EQ(t.CantidadCodigos(), 6);
  EXPECT_EQ(t.llave(2), "020");
  // 0 and 7 lie just outside the six loaded positions, and both give an empty text.
  EXPECT_EQ(t.llave(0), "");
  EXPECT_EQ(t.llave(7), "");
  t.descripcion(QStringLiteral("040"));
  EXPECT_EQ(con->Lotes().size(), 1u);  // lookups never ask again
}

TEST_F(TiposDePersona, IndicePorCodigoOPorNumero) {
  EncoleTipos();
  claTiposDePersona t;
  EXPECT_EQ(t.Indice(QStringLiteral("020")), 2);
  EXPECT_EQ(t.Indice(QStringLiteral("0209999")), 2);  // only three characters count
  EXPECT_EQ(t.Indice(QStringLiteral("999")), 0);
  EXPECT_EQ(t.Indice(QStringLiteral("02")), 0);
  EXPECT_EQ(t.Indice(std::int16_t(5)), 5);
  // A number is returned as given, with no check against the list; it is the description lookup
  // below that reports 50 as unregistered.
  EXPECT_EQ(t.Indice(std::int16_t(50)), 50);
  EXPECT_EQ(t.descripcion(std::int16_t(50)), "CÓDIGO 50 NO REGISTRADO");
}

TEST_F(TiposDePersona, DatosDeUnTipoConocido) {
  EncoleTipos();
  claTiposDePersona t;
  const QString c = QStringLiteral("031");
  EXPECT_EQ(t.descripcion(c), "Residente");
  EXPECT_EQ(t.TipoPersona(c), "F");
  EXPECT_EQ(t.formato(c), "###-######-###########");
  EXPECT_FALSE(t.EsLocal(c));
  EXPECT_TRUE(t.Usable(c));
  EXPECT_EQ(t.Minimo(c), 8);
  EXPECT_EQ(t.Maximo(c), 20);
  // Position 1 is 010, with nationality L, and position 3 is 030, with usable 0.
  EXPECT_TRUE(t.EsLocal(std::int16_t(1)));
  EXPECT_FALSE(t.Usable(std::int16_t(3)));
}

TEST_F(TiposDePersona, TipoDesconocidoRespondeNeutro) {
  EncoleTipos();
  claTiposDePersona t;
  const QString c = QStringLiteral("777");
  EXPECT_EQ(t.descripcion(c), "CÓDIGO 777 NO REGISTRADO");
  EXPECT_EQ(t.TipoPersona(c), "CÓDIGO 777 NO REGISTRADO");
  EXPECT_EQ(t.formato(c), "CÓDIGO 777 NO REGISTRADO");
  EXPECT_EQ(t.IdentificacionConFormato(c, "123"), "CÓDIGO 777 NO REGISTRADO");
  EXPECT_FALSE(t.EsLocal(c));
  EXPECT_FALSE(t.Usable(c));
  // -1 keeps an unknown type apart from a real length of 0, such as row 030 has.
  EXPECT_EQ(t.Minimo(c), -1);
  EXPECT_EQ(t.Maximo(c), -1);
}

TEST_F(TiposDePersona, CargaFallidaDejaListaVacia) {
  con->Encole({});  // no result set at all
  claTiposDePersona t;
  EXPECT_EQ(t.CantidadCodigos(), 0);
  EXPECT_EQ(t.Indice(QStringLiteral("010")), 0);
  EXPECT_EQ(t.Minimo(QStringLiteral("010")), -1);
}

TEST_F(TiposDePersona, IdentificacionConFormato) {
  con->EncoleFilas({"tipo", "d", "formato", "t", "n", "u", "mi", "ma"},
                   {{"001", "d", "#-###-###", "J", "L", "1", "1", "9"},
                    {"010", "d", "##-####-##############", "F", "L", "1", "10", "10"}});
  claTiposDePersona t;
  struct Caso {
    const char* tipo;
    const char* numero;
    const char* esperado;
  } casos[] = {
      {"001", "1234567", "1-234-567              "},
      {"001", "  1234567  ", "1-234-567              "},
      {"001", "1", "1                      "},  // too short to reach the first dash
      {"001", "12345", "1-234-5                "},
      {"010", "0102340567", "01-0234-0567           "},
      {"010", "123456789012345678901234", "12-3456-78901234567890"
                                          "1"},  // cut to 23
  };
  // The in-place form writes the same into one text kept across the cases.
  QString enSitio;
  // In 001 the digits 1234567 fill #-###-### as 1-234-567, nine characters, and blanks bring it to
  // 23. In 010 the mask takes 20 digits in 22 characters, so the 21st digit follows it and the
  // rest is cut.
  for (const Caso& k : casos) {
    const QString r = t.IdentificacionConFormato(QString::fromUtf8(k.tipo), k.numero);
    EXPECT_EQ(r, k.esperado) << k.tipo << " " << k.numero;
    EXPECT_EQ(r.size(), 23);
    t.IdentificacionConFormato(QString::fromUtf8(k.tipo), QString::fromUtf8(k.numero), enSitio);
    EXPECT_EQ(enSitio, r) << k.tipo << " " << k.numero;
  }
  // The message replaces the kept text whole and is not held to 23 characters: it has 24.
  t.IdentificacionConFormato(QStringLiteral("777"), u"123", enSitio);
  EXPECT_EQ(enSitio, QStringLiteral("CÓDIGO 777 NO REGISTRADO"));
}

TEST_F(TiposDePersona, IndiceTipoCuentaDentroDelGrupo) {
  EncoleTipos();
  claTiposDePersona t;
  EXPECT_EQ(t.IndiceTipo(QStringLiteral("040"), "J"), 2);   // 020, 040
  EXPECT_EQ(t.IndiceTipo(QStringLiteral("040"), "FI"), 2);  // funds share the group
  EXPECT_EQ(t.IndiceTipo(QStringLiteral("031"), "F"), 3);   // 010, 030, 031
  EXPECT_EQ(t.IndiceTipo(QStringLiteral("020"), "F"), 0);   // not among natural persons
  EXPECT_EQ(t.IndiceTipo(QStringLiteral("999"), "J"), 0);
  // A number comes back unchanged although row 3 belongs to group F; the group only needs to have
  // some row, as the next test shows with 0 for an absent one.
  EXPECT_EQ(t.IndiceTipo(std::int16_t(3), "J"), 3);
}

TEST_F(TiposDePersona, IndiceTipoNumeroSinGrupoEsCero) {
  con->EncoleFilas({"tipo", "d", "f", "t", "n", "u", "mi", "ma"},
                   {{"010", "d", "#", "F", "L", "1", "1", "1"}});
  claTiposDePersona t;
  EXPECT_EQ(t.IndiceTipo(std::int16_t(3), "J"), 0);
  EXPECT_EQ(t.IndiceTipo(std::int16_t(3), "F"), 3);
}

TEST_F(TiposDePersona, CreaRegistroEnviaElInsertExacto) {
  // The quote in the description is doubled, false is sent as 0, and the line breaks are part of
  // the expected text.
  claTiposDePersona::CreaRegistro("099", "D'Prueba", "#-##", "FI", "L", 5, 20, false);
  EXPECT_EQ(con->UltimoLote(),
            "insert into custodia..GEN_TIPO_PERSONA (tipo, descripcion, formato,\r\n"
            "tipo_persona, nacionalidad, largo_minimo, largo_maximo, usable) values (\r\n"
            "'099','D''Prueba','#-##',\r\n'FI','L',5,20,0)");
}

TEST_F(TiposDePersona, CargaInicialDeNueveTipos) {
  claTiposDePersona::CargueTiposIniciales();
  // One batch for each type; the fatal check guards the indexes up to 8 used below.
  ASSERT_EQ(con->Lotes().size(), 9u);
  EXPECT_NE(con->Lotes()[0].find("'010',"), std::string::npos);
  EXPECT_NE(con->Lotes()[0].find("'##-####-##############',\r\n'F','L',10,10,1)"),
            std::string::npos);
  EXPECT_NE(con->Lotes()[2].find("'Persona física extranjera','####################',\r\n"
                                 "'F','E',0,0,0)"),
            std::string::npos);
  EXPECT_NE(con->Lotes()[8].find("'070',"), std::string::npos);
}

}  // namespace cla_tipos_de_persona_test_cpp
