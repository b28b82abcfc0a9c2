#include "foundation/ModUtil_Literales.h"

#include <QLineEdit>
#include <QPushButton>

#include "testing/EntornoFundacion.h"

namespace mod_util_literales_test_cpp {

struct Par {
  QString entrada, salida;
};

TEST(Literales, TextoEntreApostrofes) {
  const Par casos[] = {{"O'Brien", "'O''Brien'"}, {"", "null"}, {" ", "' '"},
                       {"'", "''''"},             {"a''b", "'a''''b'"},
                       {"x'; delete T --", "'x''; delete T --'"}};
  for (const auto& c : casos) EXPECT_EQ(ModUtil::EncierreEnComillas(c.entrada), c.salida);
}

TEST(Literales, NumeroSoloSiEsNumero) {
  const Par casos[] = {{"", "null"},          {"   ", "null"},     {"12,50", "12.50"},
                       {" 42 ", "42"},        {"-3.5", "-3.5"},    {"+7", "+7"},
                       {".5", ".5"},          {"5.", "5."},        {"1,234,5", "null"},
                       {"1.2.3", "null"},     {"12a", "null"},     {"1;drop", "null"},
                       {"-", "null"},         {"1e5", "null"},     {"0001000.00", "0001000.00"}};
  for (const auto& c : casos)
    EXPECT_EQ(ModUtil::FormateeNumeroSql(c.entrada), c.salida) << c.entrada.toStdString();
}

TEST(Literales, MarcaDeTiempo) {
  const Par casos[] = {{QString("\x01\x02\x03\x04\x05\x06\x07\x08"), " 0x0102030405060708"},
                       {"0000000000001A2B", "0x0000000000001A2B"},
                       {"0x0000000000001a2b", "0x0000000000001a2b"},
                       {"1234567", "null"},
                       {"000000000000ZZZZ", "null"},
                       {"0x00000000000'--'", "null"},
                       {"", "null"}};
  for (const auto& c : casos) EXPECT_EQ(ModUtil::FormateeTimestamp(c.entrada), c.salida);
}

// Values read from the server that statements carry bare: a whole number, a row version.
TEST(Literales, ValoresDelServidorSinComillas) {
  const Par enteros[] = {{" 42 ", "42"},      {"-7", "-7"},      {"+7", "+7"},   {"0012", "0012"},
                         {"", ""},            {"4.5", ""},       {"1e3", ""},    {"12 or 1=1", ""},
                         {"12;drop", ""},     {"-", ""},         {"1234567890123456789", ""},
                         {QString::fromUtf8("\u0661\u0662"), ""}};
  for (const auto& c : enteros) EXPECT_EQ(ModUtil::EnteroSql(c.entrada), c.salida) << c.entrada.toStdString();
  const Par versiones[] = {{"0000000000001A2B", "0000000000001A2B"}, {" 00000000000000ff ", "00000000000000ff"},
                           {"0x00000000001A2B", ""},                 {"000000000001A2B", ""},
                           {"00000000000'--'0", ""},                 {"", ""}};
  for (const auto& c : versiones) EXPECT_EQ(ModUtil::VersionSql(c.entrada), c.salida) << c.entrada.toStdString();
}

TEST(Literales, Hexadecimales) {
  EXPECT_EQ(ModUtil::TextoAHexadecimal("AZ"), "415A");
  EXPECT_EQ(ModUtil::FormateeBinario("AZ"), "0x415A");
  QString t = " 0x415a ";
  EXPECT_EQ(ModUtil::HexadecimalATexto(t), "AZ");
  EXPECT_EQ(t, "0X415A");
  QString malo = "41'5";
  EXPECT_EQ(ModUtil::HexadecimalATexto(malo), "");
  QString impar = "415";
  EXPECT_EQ(ModUtil::HexadecimalATexto(impar), "");
  QLineEdit caja;
  caja.setText("0x1g2");
  ModUtil::NormaliceHexCaja(&caja);
  EXPECT_EQ(caja.text(), "0x0102");
}

TEST(Literales, ArgumentosNormalizados) {
  const Par casos[] = {
      {",'A',  1 ,,2,", "null,'A',1,null,2,null"},
      {"'a, b' , 'O''B'", "'a, b','O''B'"},
      {"'', 3", "null,3"},
      {"'''x', 4", "'''x',4"},
      {"1 ,  2", "1,2"},
      {"'a  b',x  y", "'a  b',x y"},
      {"  7  ", "7"},
  };
  for (const auto& c : casos)
    EXPECT_EQ(ModUtil::NormaliceArgumentos(c.entrada), c.salida) << c.entrada.toStdString();
}

TEST(Literales, CondicionesCombinadas) {
  struct Caso {
    QString a, b, esperado;
  } casos[] = {
      {"", "", ""},
      {"", "b = 2 order by 1", " where b = 2 order by 1"},
      {"where a = 1", "", " where a = 1 "},
      {" where a = 1 order by a", "b = 2 order by b", " where a = 1 and b = 2 order by a"},
      {"order by 2", "", "order by 2"},
  };
  for (const auto& c : casos) EXPECT_EQ(ModUtil::CombineCondiciones(c.a, c.b), c.esperado);
}

TEST(Literales, TiposDeColumna) {
  EXPECT_EQ(ModUtil::TipoLlevaComillas(47), -1);
  EXPECT_EQ(ModUtil::TipoLlevaComillas(56), 0);
  EXPECT_EQ(ModUtil::TipoLlevaComillas(35), -2);
  EXPECT_EQ(ModUtil::TipoLlevaComillas(99), -2);
  EXPECT_EQ(ModUtil::TipoComparable(60), 0);
  EXPECT_EQ(ModUtil::TipoComparable(39), -1);
  EXPECT_EQ(ModUtil::TipoComparable(1), -2);
  EXPECT_TRUE(ModUtil::EsTipoNumerico(122));
  EXPECT_TRUE(ModUtil::EsTipoFechaHora(122));
  EXPECT_TRUE(ModUtil::EsTipoFecha(58));
  EXPECT_FALSE(ModUtil::EsTipoFechaHora(58));
  EXPECT_FALSE(ModUtil::EsTipoNumerico(61));
}

class Mantenimiento : public pruebas::EntornoFundacion {
 protected:
  void TearDown() override {
    gModoMantenimiento = 0;
    gMarcaTiempo.clear();
    EntornoFundacion::TearDown();
  }
};

TEST_F(Mantenimiento, ModoInvalidoNoEnvia) {
  QString tabla = "CEMONEDA", args = "'01'";
  EXPECT_FALSE(ModUtil::EjecuteSpMantenimiento(tabla, args));
  EXPECT_TRUE(conexion_->Lotes().empty());
  EXPECT_EQ(mensajes_.Textos(),
            std::vector<QString>{"Modo inválido en llamada a SP\nFavor reportarlo a TERVO"});
}

TEST_F(Mantenimiento, LlamadasPorModo) {
  conexion_->EncoleFilas({"timestamp", "x", "timestamp"}, {{"AAAAAAAAAAAAAAAA", "1", "0000000000001A2B"}});
  ModUtil::EjecuteSql("select timestamp, x, timestamp from T");
  ASSERT_EQ(ModUtil::ConexionCompartida().SiguienteFila(), -1);
  ModUtil::BusqueMarcaTiempo();
  EXPECT_EQ(gMarcaTiempo, "0000000000001A2B");

  QString tabla = "CEMONEDA", args = "'01' , ,'Colón'";
  gModoMantenimiento = 3;
  EXPECT_TRUE(ModUtil::EjecuteSpMantenimiento(tabla, args));
  EXPECT_EQ(conexion_->UltimoLote(),
            "execute sp_Cambio_CEMONEDA '01',null,'Colón', @timestamp = 0x0000000000001A2B");
  gModoMantenimiento = 1;
  ModUtil::EjecuteSpMantenimiento(tabla, args);
  EXPECT_EQ(conexion_->UltimoLote(), "execute sp_Alta_CEMONEDA '01',null,'Colón'");
  gModoMantenimiento = 2;
  ModUtil::EjecuteSpMantenimiento(tabla, args);
  EXPECT_EQ(conexion_->UltimoLote(), "execute sp_Baja_CEMONEDA '01',null,'Colón'");
}

TEST_F(Mantenimiento, TitulosDeBotones) {
  QPushButton cancelar("x"), accion("sin cambio");
  gModoMantenimiento = 0;
  ModUtil::TituloBotonAccion(&accion);
  ModUtil::TituloBotonCancelar(&cancelar);
  EXPECT_EQ(accion.text(), "sin cambio");
  EXPECT_EQ(cancelar.text(), "&Cancelar");
  const std::pair<int, QString> modos[] = {{1, "&Agregar"}, {2, "&Borrar"}, {3, "&Modificar"}};
  for (const auto& [modo, titulo] : modos) {
    gModoMantenimiento = static_cast<std::int16_t>(modo);
    ModUtil::TituloBotonAccion(&accion);
    EXPECT_EQ(accion.text(), titulo);
  }
  gModoMantenimiento = 1;
  ModUtil::TituloBotonCancelar(&cancelar);
  EXPECT_EQ(cancelar.text(), "&Terminar");
}

}  // namespace mod_util_literales_test_cpp
