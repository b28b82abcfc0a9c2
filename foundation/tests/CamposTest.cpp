#include <gtest/gtest.h>

#include "testing/ImpresionQt.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>

#include "foundation/Funciones_Varias_Campos.h"
#include "foundation/claCampo.h"
#include "platform/ui/CajaMascara.h"
#include "platform/ui/CasillaVerificacion.h"
#include "platform/ui/Cuadricula.h"

namespace campos_test_cpp {

struct Campo {
  plataforma::CajaMascara caja;
  claCampo c;
  Campo(const char* tipo, bool nulo, const QString& texto, const QString& mascara = QString()) {
    c.Objeto = &caja;
    c.FijeTipo(QString::fromLatin1(tipo));
    c.FijeNulo(nulo);
    caja.FijeMascara(mascara);
    caja.FijeTexto(texto);
  }
};

TEST(CamposMotor, ValorSqlPorTipo) {
  const struct {
    const char* tipo;
    bool nulo;
    const char* texto;
    const char* mascara;
    const char* sql;
  } casos[] = {
      {"F", true, "  /  /    ", "", "NULL"},
      {"F", false, "15/01/2023", "", "'20230115'"},
      {"F", false, "  /  /    ", "", "NULL"},  // never a broken date literal
      {"F", false, "15/01/20", "", "NULL"},
      {"F", false, "1x/01/2023", "", "NULL"},
      {"L", false, "1", "", "1"},
      {"L", false, "0", "", "0"},
      {"L", false, "S", "", "NULL"},
      {"L", false, "1; drop", "", "NULL"},
      {"C", false, "", "", "''"},
      {"C", true, "  ", "", "NULL"},
      {"C", false, "O'Brien", "", "'O''Brien'"},
      {"N", false, "1,234.50", "#,###.##", "1234.5"},
      {"C", false, "AB-12", "?" "?-##", "'AB12'"},
      {"N", false, "-007.100", "", "-7.1"},
      {"N", false, "", "", "0"},
      {"N", false, "1-2", "", "NULL"},
      {"N", false, "12.345.678", "", "NULL"},
      {"TS", false, "00000000000A1B2C", "", "0x00000000000A1B2C"},
      {"TS", false, "", "", "NULL"},
      {"TS", false, "1; drop", "", "NULL"},
      {"E", false, "x", "", ""},
  };
  for (const auto& k : casos) {
    Campo f(k.tipo, k.nulo, QString::fromUtf8(k.texto), QString::fromLatin1(k.mascara));
    EXPECT_EQ(Funciones_Varias::ValorSqlCampo(f.c), QString::fromUtf8(k.sql)) << k.tipo << " " << k.texto;
  }
  Campo ts("TS", false, "");
  ts.c.FijeNulo(false);  // a row timestamp stays nullable; a blank one is sent as NULL
  EXPECT_TRUE(ts.c.Nulo());
}

TEST(CamposMotor, TimestampNoNuloEnBlancoEsCeroHex) {
  claCampo c;
  QLineEdit caja;
  c.Objeto = &caja;
  c.FijeTipo(QStringLiteral("C"));
  c.FijeLlave(true);  // never null
  c.FijeTipo(QStringLiteral("TS"));
  c.FijeLlave(true);
  EXPECT_EQ(Funciones_Varias::ValorSqlCampo(c), QStringLiteral("0x0"));
}

TEST(CamposMotor, NumerosBienFormados) {
  for (const char* bueno : {"1", "-1.5", ".5", "10."})
    EXPECT_TRUE(Funciones_Varias::EsNumeroBienFormado(QString::fromLatin1(bueno))) << bueno;
  for (const char* malo : {"", "1-2", "12.345.678", "1e5", "--1", "1,5", "+2", "+5"})
    EXPECT_FALSE(Funciones_Varias::EsNumeroBienFormado(QString::fromLatin1(malo))) << malo;
  EXPECT_EQ(Funciones_Varias::NumeroPlano(QStringLiteral("123456789012345678.10")),
            QStringLiteral("123456789012345678.1"));
  EXPECT_EQ(Funciones_Varias::NumeroPlano(QStringLiteral("-0.00")), QStringLiteral("0"));
}

TEST(CamposMotor, ValorDeCadaClaseDeControl) {
  claCampo c;
  QComboBox combo;
  combo.addItems({QStringLiteral("A"), QStringLiteral("B")});
  combo.setCurrentIndex(-1);
  c.Objeto = &combo;
  EXPECT_EQ(Funciones_Varias::DevuelvaValorCampo(c), QString());
  EXPECT_TRUE(Funciones_Varias::EsCampoVacio(c));
  Funciones_Varias::AsigneValorCampo(c, QStringLiteral("B"));
  EXPECT_EQ(Funciones_Varias::DevuelvaValorCampo(c), QStringLiteral("B"));
  Funciones_Varias::AsigneValorCampo(c, QVariant());
  EXPECT_EQ(combo.currentIndex(), -1);
  combo.setEditable(true);
  combo.setEditText(QStringLiteral("escrito"));
  EXPECT_EQ(combo.currentIndex(), -1);
  EXPECT_EQ(Funciones_Varias::DevuelvaValorCampo(c), QString());  // no item chosen

  plataforma::CasillaVerificacion marca;
  c.Objeto = &marca;
  c.FijeTipo(QStringLiteral("L"));
  plataforma::FijeValorCasilla(&marca, plataforma::vbGrayed);
  EXPECT_FALSE(Funciones_Varias::TieneValorCampo(c));
  EXPECT_EQ(Funciones_Varias::ValorSqlCampo(c), QStringLiteral("NULL"));  // grey: no value
  // A stored value shows with two states: only 1 ticks, null or any other value does not.
  for (const QVariant& guardado : {QVariant(), QVariant(QStringLiteral("0")), QVariant(QStringLiteral("2"))}) {
    plataforma::FijeValorCasilla(&marca, plataforma::vbGrayed);
    Funciones_Varias::AsigneValorCampo(c, guardado);
    EXPECT_EQ(Funciones_Varias::ValorSqlCampo(c), QStringLiteral("0")) << guardado.toString().toStdString();
    EXPECT_FALSE(marca.isTristate());
  }
  Funciones_Varias::AsigneValorCampo(c, QStringLiteral("1"));
  EXPECT_EQ(Funciones_Varias::ValorSqlCampo(c), QStringLiteral("1"));
  Funciones_Varias::LimpieControl(c, QString());
  EXPECT_TRUE(Funciones_Varias::EsCampoVacio(c));
  EXPECT_EQ(Funciones_Varias::DevuelvaValorCampo(c), QStringLiteral("0"));

  QLabel etiqueta(QStringLiteral("x"));
  c.Objeto = &etiqueta;
  EXPECT_EQ(Funciones_Varias::DevuelvaValorCampo(c), QString());

  plataforma::CajaMascara fecha;
  fecha.FijeMascara(QStringLiteral("##/##/####"));
  c.Objeto = &fecha;
  c.FijeTipo(QStringLiteral("F"));
  EXPECT_FALSE(Funciones_Varias::TieneValorCampo(c));
  EXPECT_TRUE(Funciones_Varias::EsCampoVacio(c));
  fecha.FijeTexto(QStringLiteral("15012023"));
  EXPECT_TRUE(Funciones_Varias::TieneValorCampo(c));
  Funciones_Varias::LimpieControl(c, QString());
  EXPECT_EQ(fecha.Mascara(), QStringLiteral("##/##/####"));
  EXPECT_FALSE(Funciones_Varias::TieneValorCampo(c));
}

TEST(CamposMotor, BusquedaEnCuadricula) {
  plataforma::Cuadricula g;
  g.FijeColumnas(1);
  for (const char* v : {"a", "c", "e"}) g.AgregueFila({QString::fromLatin1(v)});
  EXPECT_EQ(Funciones_Varias::BusqueEnCuadricula(g, 0, QStringLiteral("e"), true), 2);
  EXPECT_EQ(Funciones_Varias::BusqueEnCuadricula(g, 0, QStringLiteral("b"), true), -1);
  EXPECT_EQ(Funciones_Varias::BusqueEnCuadricula(g, 0, QStringLiteral("z"), false), -1);
}

}  // namespace campos_test_cpp
