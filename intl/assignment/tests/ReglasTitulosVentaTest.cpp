// Ticking and typing the lines of an original operation against a sale's balance.
#include <gtest/gtest.h>

#include "intl/assignment/ReglasTitulosVenta.h"
#include "testing/ImpresionQt.h"

namespace reglas_titulos_venta_test_cpp {

using namespace ReglasTitulosVenta;

Numero N(const char* t) { return ModUtil::LeaNumero(QString::fromLatin1(t)).value(); }

Linea L(const char* monto, const char* total, const char* tipoCambio = "1", const char* titulo = "RG0000000001") {
  return {QString::fromLatin1(titulo), N(monto), {}, N(tipoCambio), {}, {}, N(total)};
}

QString Muestre(const Linea& l, const Numero& saldo) {
  return l.escogido.Texto() + "/" + l.conversion.Texto() + "/" + l.titulos.Texto() + " saldo " + saldo.Texto();
}

Condiciones Fijas() { return {}; }
Condiciones Flexibles() {
  Condiciones k;
  k.flexible = true;
  return k;
}
Condiciones Regionales(const char* tolerancia) {
  Condiciones k;
  k.regional = true;
  k.tolerancia = N(tolerancia);
  return k;
}

TEST(ReglasTitulosVenta, TickingTakesWhatTheBalanceAllows) {
  struct {
    const char* nombre;
    Linea linea;
    const char* saldo;
    Condiciones k;
    bool escogida;
    QString resultado;
  } casos[] = {
      {"titulos_enteros", L("5000", "5"), "2500", Fijas(), true, "2000/2000/2 saldo 500"},
      {"cabe_entera", L("1000", "1"), "2500", Fijas(), true, "1000/1000/1 saldo 1500"},
      {"un_titulo_excede", L("1000.02", "1"), "1000", Fijas(), false, "0/0/0 saldo 1000"},
      {"excede_un_centavo", L("1000.01", "1"), "1000", Fijas(), true, "1000.01/1000.01/1 saldo 0"},
      {"regional_sobre_tolerancia", L("1000.01", "1"), "1000", Regionales("0.005"), false, "0/0/0 saldo 1000"},
      {"regional_en_tolerancia", L("1000.01", "1"), "1000", Regionales("0.01"), true, "1000.01/1000.01/1 saldo 0"},
      {"flexible", L("2000", "10"), "1500", Flexibles(), true, "1500/1500/10 saldo 0"},
      {"tipo_de_cambio", L("2000", "1", "1.25"), "4000", Fijas(), true, "2000/1600/1 saldo 2400"},
      // Whole titles are counted in the line's terms.
      {"titulos_convertidos", L("5000", "5", "1.25"), "2400", Fijas(), true, "3000/2400/3 saldo 0"},
      {"tipo_bajo_uno", L("5000", "5", "0.5"), "1000", Fijas(), false, "0/0/0 saldo 1000"},
      {"tipo_bajo_uno_cabe", L("5000", "5", "0.5"), "2500", Fijas(), true, "1000/2000/1 saldo 500"},
      {"flexible_convertida", L("2000", "1", "1.25"), "1000", Flexibles(), true, "1250/1000/1 saldo 0"},
      // Halves go to the even cent.
      {"mitad_al_par", L("100.10", "1", "4"), "5000", Fijas(), true, "100.1/25.02/1 saldo 4974.98"},
      {"monto_mitad_al_par", L("1000.125", "1"), "5000", Fijas(), true, "1000.12/1000.12/1 saldo 3999.88"},
  };
  for (auto& c : casos) {
    SCOPED_TRACE(c.nombre);
    Numero saldo = N(c.saldo);
    EXPECT_EQ(Escoja(c.linea, saldo, c.k), c.escogida);
    EXPECT_EQ(Muestre(c.linea, saldo), c.resultado);
  }
}

TEST(ReglasTitulosVenta, TickingAgainGivesThePreviousChoiceBackFirst) {
  Linea l = L("5000", "5");
  Numero saldo = N("2500");
  ASSERT_TRUE(Escoja(l, saldo, Fijas()));
  saldo += N("1000");  // another line gave some back meanwhile
  ASSERT_TRUE(Escoja(l, saldo, Fijas()));
  EXPECT_EQ(Muestre(l, saldo), "3000/3000/3 saldo 500");
  Devuelva(l, saldo);
  EXPECT_EQ(Muestre(l, saldo), "0/0/0 saldo 3500");
}

TEST(ReglasTitulosVenta, TypedAmountsAreCheckedAgainstTheLineAndTheBalance) {
  const QString kDenominaciones = "Monto escogido no coincide con las denominaciones de ";
  struct {
    const char* nombre;
    Linea linea;
    ColumnaDigitada columna;
    const char* valor;
    const char* saldo;
    Condiciones k;
    QString resultado;  // the refusal, or the line and balance afterwards
  } casos[] = {
      {"denominacion", L("5000", "5"), kEscogido, "1500", "2500", Fijas(), kDenominaciones + "1,000.00"},
      {"denominacion_grande", L("5000000", "2"), kEscogido, "1000", "9000000", Fijas(),
       kDenominaciones + "2,500,000.00"},
      {"titulos_completos", L("5000", "5"), kEscogido, "2000", "2500", Fijas(), "2000/2000/2 saldo 500"},
      {"sobre_el_titulo", L("5000", "5"), kEscogido, "5000.02", "9000", Fijas(),
       "Monto escogido es mayor al saldo disponible del título o la operación pendiente"},
      {"sobre_el_titulo_flexible", L("5000", "5"), kEscogido, "5000.01", "9000", Flexibles(),
       "Monto escogido es mayor al saldo disponible del título o la operación pendiente"},
      {"sobre_la_venta", L("5000", "5"), kEscogido, "3000", "2500", Fijas(),
       "Monto escogido es mayor al saldo disponible en la venta"},
      {"venta_un_centavo", L("1000", "1"), kEscogido, "1000", "999.99", Fijas(), "1000/1000/1 saldo 0"},
      {"un_titulo_distinto", L("1000", "1"), kEscogido, "999", "5000", Fijas(),
       "Monto escogido no coincide con el disponible"},
      {"un_titulo_un_centavo", L("1000", "1"), kEscogido, "999.99", "5000", Fijas(), "999.99/999.99/1 saldo 4000.01"},
      {"flexible_cualquiera", L("2000", "10"), kEscogido, "1234.56", "5000", Flexibles(),
       "1234.56/1234.56/6 saldo 3765.44"},
      {"por_titulos", L("5000", "5"), kTitulos, "3", "4000", Fijas(), "3000/3000/3 saldo 1000"},
      {"por_conversion", L("2000", "2", "1.25"), kConversion, "800", "4000", Fijas(), "1000/800/0 saldo 3200"},
  };
  for (auto& c : casos) {
    SCOPED_TRACE(c.nombre);
    Numero saldo = N(c.saldo);
    const auto rechazo = Digite(c.linea, c.columna, N(c.valor), saldo, c.k);
    EXPECT_EQ(rechazo.value_or(Muestre(c.linea, saldo)), c.resultado);
    if (rechazo) {
      EXPECT_EQ(saldo, N(c.saldo));
    }
  }
}

// Whole-title instruments, and regional pending lines even then, are typed by denomination.
TEST(ReglasTitulosVenta, PendingRegionalLinesGoByDenominationEvenForWholeTitles) {
  Condiciones k = Regionales("0.01");
  k.tituloEntero = true;
  Linea pendiente = L("5000", "5", "1", "PENDIENTE"), titulo = L("5000", "5");
  Numero saldo = N("9000");
  EXPECT_EQ(Digite(pendiente, kEscogido, N("1500"), saldo, k).value_or(""),
            "Monto escogido no coincide con las denominaciones de 1,000.00");
  EXPECT_EQ(Digite(titulo, kEscogido, N("2000"), saldo, k).value_or(""),
            "Monto escogido no coincide con el disponible");
}

}  // namespace reglas_titulos_venta_test_cpp
