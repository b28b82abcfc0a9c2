#include <gtest/gtest.h>

#include "testing/ImpresionQt.h"

#include <QApplication>
#include <QDate>
#include <QLineEdit>

#include "foundation/Funciones_Varias.h"
#include "foundation/Funciones_Varias_Fechas.h"
#include "foundation/Funciones_Varias_Literales.h"
#include "platform/ui/CajaMascara.h"
#include "testing/ServiciosGuionados.h"

namespace funciones_varias_fechas_test_cpp {

using namespace Funciones_Varias;

TEST(NormaliceFecha, FormasValidasEInvalidas) {
  struct Caso {
    const char* texto;
    bool vaciaPermitida;
    bool valida;
    const char* resultado;
  };
  const Caso casos[] = {
      {"1/2/2024", false, true, "01/02/2024"},
      {"01022024", false, true, "01/02/2024"},
      {" 29/02/2024 ", false, true, "29/02/2024"},
      {"29/02/2023", false, false, "29/02/2023"},
      {"31/02/2024", false, false, "31/02/2024"},
      {"0/02/2024", false, false, "0/02/2024"},
      {"15/01/23", false, true, "15/01/2023"},
      {"15/01/30", false, true, "15/01/1930"},
      {"15/01", false, false, "15/01"},
      {"12/03/__", false, true, "12/03/2000"},
      {"__/__/____", true, true, "  /  /    "},
      {"__/__/____", false, false, "__/__/____"},
      {"", true, true, "  /  /    "},
      {"1502202", false, false, "1502202"},
  };
  for (const Caso& c : casos) {
    QString fecha = c.texto;
    EXPECT_EQ(NormaliceFecha(fecha, c.vaciaPermitida), c.valida) << c.texto;
    EXPECT_EQ(fecha, c.resultado) << c.texto;
  }
}

TEST(Fechas, ConversionesAlServidorYDeVuelta) {
  EXPECT_EQ(ConviertaFechaSql("15/03/2024"), "20240315");
  EXPECT_EQ(ConviertaFechaPantalla("20240315"), "15/03/2024");
  EXPECT_EQ(ConviertaFechaPantalla("20240315", false), "15032024");
  const std::pair<const char*, const char*> completas[] = {
      {"01/02/2023", "01/02/2023"}, {"0123", "  /01/2023"}, {"10123", " 1/01/2023"}, {"012023", "  /01/2023"},
      {"01022023", "  01022023"}};
  for (auto [texto, esperado] : completas) EXPECT_EQ(CompleteFecha(texto), esperado) << texto;
}

TEST(Fechas, ConviertaTextoFecha) {
  EXPECT_EQ(ConviertaTextoFecha("15/03/2024").toDate(), QDate(2024, 3, 15));
  EXPECT_EQ(ConviertaTextoFecha("15-03-2024").toDate(), QDate(2024, 3, 15));
  EXPECT_TRUE(ConviertaTextoFecha("  \r\n").isNull());
  EXPECT_TRUE(ConviertaTextoFecha("31/02/2024").isNull());
  EXPECT_TRUE(ConviertaTextoFecha("hola").isNull());
}

TEST(ValideFecha, CajaDeTexto) {
  struct Caso {
    const char* texto;
    bool vacia, blanco;
    bool valida;
    const char* queda;
  };
  const Caso casos[] = {
      {"1/2/2024", false, false, true, "01/02/2024"},
      {"", true, false, true, "  /  /    "},
      {"", true, true, true, ""},
      {"  /  /    ", true, true, true, ""},
      {"31/02/2024", true, false, false, "31/02/2024"},
  };
  for (const Caso& c : casos) {
    pruebas::MensajesGuionados mensajes;
    QLineEdit caja(c.texto);
    EXPECT_EQ(ValideFecha(&caja, c.vacia, true, false, c.blanco), c.valida) << c.texto;
    EXPECT_EQ(caja.text(), c.queda) << c.texto;
    EXPECT_EQ(mensajes.Textos().size(), c.valida ? 0u : 1u);
  }
}

TEST(ValideFecha, CajaConMascara) {
  plataforma::CajaMascara caja;
  caja.FijeMascara("99/99/9999");
  EXPECT_TRUE(ValideFecha(&caja, true, true, false, true));
  EXPECT_EQ(caja.Texto(), "__/__/____");
  EXPECT_EQ(caja.TextoSinMascara(), "");
  caja.FijeTexto("01022024");
  EXPECT_TRUE(ValideFecha(&caja, false, true, false, false));
  EXPECT_EQ(caja.Texto(), "01/02/2024");
  caja.FijeTexto("3102");  // 31/02/____: no such day whatever the year
  EXPECT_FALSE(ValideFecha(&caja, false, false, false, false));
  EXPECT_EQ(caja.Texto(), "31/02/____");
}

TEST(ValideFecha, InvalidaAvisaPitaYDevuelveElFoco) {
  pruebas::MensajesGuionados mensajes;
  QWidget forma;
  QLineEdit caja("30/02/2024", &forma);
  QLineEdit otra(&forma);
  forma.show();
  QApplication::setActiveWindow(&forma);
  otra.setFocus();
  EXPECT_FALSE(ValideFecha(&caja, false, true, false, false));
  EXPECT_EQ(QApplication::focusWidget(), &caja);
  EXPECT_EQ(mensajes.Beeps(), 1);
  ASSERT_EQ(mensajes.Cajas().size(), 1u);
  EXPECT_EQ(mensajes.Cajas()[0].texto, "Fecha incorrecta");
  EXPECT_FALSE(ValideFecha(&caja, false, true, true, false));
  EXPECT_EQ(mensajes.Beeps(), 1) << "no beep asked";
  EXPECT_FALSE(ValideFecha(&caja, false, false, false, false));
  EXPECT_EQ(mensajes.Cajas().size(), 2u) << "no warning asked";
}

TEST(Literales, ConviertaValorSql) {
  struct Caso {
    QVariant valor;
    bool nulo;
    const char* esperado;
  };
  const Caso casos[] = {
      {QVariant(), false, "null"},
      {QVariant(QString("O'Neil")), false, "'O''Neil'"},
      {QVariant(QString("  ")), false, "''"},
      {QVariant(QString("\r\n")), true, "null"},
      {QVariant(12), false, "12"},
      {QVariant(2.5), false, "2.5"},
      {QVariant(true), false, "True"},
  };
  for (const Caso& c : casos) EXPECT_EQ(ConviertaValorSql(c.valor, c.nulo), c.esperado) << c.esperado;
}

TEST(Literales, ConviertaLiteral) {
  struct Caso {
    QVariant valor;
    bool esFecha;
    const char* esperado;
  };
  const Caso casos[] = {
      {QVariant(), false, "null"},
      {QVariant(QDate(2024, 3, 15)), false, "'20240315'"},
      {QVariant(QString("15/03/2024")), true, "'20240315'"},
      {QVariant(QString("31/02/2024")), true, "null"},
      {QVariant(QString("")), false, "null"},
      {QVariant(QString("12.50abc")), false, "12.5"},
      {QVariant(QString("abc")), false, "0"},
      {QVariant(QString("1; drop table x")), false, "1"},
      {QVariant(7), false, "7"},
  };
  for (const Caso& c : casos) EXPECT_EQ(ConviertaLiteral(c.valor, c.esFecha), c.esperado) << c.esperado;
}

TEST(Textos, EsVacio) {
  EXPECT_TRUE(EsVacio(QVariant()));
  EXPECT_TRUE(EsVacio(QString(" \r\n ")));
  EXPECT_TRUE(EsVacio(QString("\r\n\r\n  ")));
  EXPECT_FALSE(EsVacio(QString("\t")));       // only blanks are trimmed
  EXPECT_FALSE(EsVacio(QString(" \n\r ")));  // not a CR LF pair
  EXPECT_FALSE(EsVacio(QString("\n")));
  EXPECT_FALSE(EsVacio(QString("a")));
  EXPECT_FALSE(EsVacio(0));
}

using namespace Funciones_Varias;

TEST(Textos, CorteLineaPorPalabras) {
  QString texto = "el monto total de la operacion";
  EXPECT_EQ(CorteLinea(texto, 12), "el monto");
  EXPECT_EQ(texto, "total de la operacion");
  EXPECT_EQ(CorteLinea(texto, 12), "total de la");
  EXPECT_EQ(CorteLinea(texto, 12), "operacion");
  EXPECT_EQ(texto, "");
  EXPECT_EQ(CorteLinea(texto, 12), "");
  QString larga = "supercalifragilistico";
  EXPECT_EQ(CorteLinea(larga, 5), "super");
  EXPECT_EQ(larga, "califragilistico");
}

TEST(Literales, LiteralSegunTipo) {
  struct Caso {
    const char* valor;
    const char* tipo;
    bool mostrar;
    const char* esperado;
  };
  const Caso casos[] = {
      {" O'Neil ", "C", false, "'O''Neil'"},
      {" 12.5 ", "N", false, "12.5"},
      {"1", "L", false, "1"},
      {" 0 ", "L", false, "0"},
      {"1 or 1=1", "L", false, "null"},  // only 0 or 1 reach a statement
      {"S", "L", true, "S"},
      {"15/03/2024", "F", false, "'20240315'"},
      {"15/03/2024", "F", true, "'15/03/2024'"},
      {"0124", "F", false, "'202401  '"},
      {"x", "TS", false, ""},
  };
  for (const Caso& c : casos)
    EXPECT_EQ(LiteralSegunTipo(c.valor, c.tipo, c.mostrar), c.esperado) << c.valor << " " << c.tipo;
}

TEST(Preguntas, PregunteArmaLaPreguntaYLeeLaRespuesta) {
  pruebas::MensajesGuionados mensajes;
  mensajes.Responda(plataforma::vbYes);
  mensajes.Responda(plataforma::vbNo);
  EXPECT_TRUE(Pregunte(" El registro cambió ", " desea grabarlo ", "Confirmación"));
  EXPECT_FALSE(Pregunte("x", "y", "z"));
  ASSERT_EQ(mensajes.Cajas().size(), 2u);
  EXPECT_EQ(mensajes.Cajas()[0].texto, "El registro cambió, ¿desea grabarlo?");
  EXPECT_EQ(mensajes.Cajas()[0].titulo, "Confirmación");
  EXPECT_EQ(mensajes.Cajas()[0].estilo, plataforma::vbYesNo + plataforma::vbQuestion);
}

}  // namespace funciones_varias_fechas_test_cpp
