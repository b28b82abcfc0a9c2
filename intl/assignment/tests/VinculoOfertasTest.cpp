// The linking of a purchase's client lines to its sales: the cases of association, edit and
// deletion with their messages, and the balances kept over any sequence of actions.
#include <gtest/gtest.h>

#include <random>

#include "intl/assignment/VinculoOfertas.h"

namespace vinculo_ofertas_test_cpp {

using Numero = VinculoOfertas::Numero;
Numero N(const char* t) { return *ModUtil::LeaNumero(QString::fromLatin1(t)); }

VinculoOfertas::Linea Linea(const char* cliente, const char* titulos, const char* facial, const char* vendido,
                            const char* cst = "CUSLI") {
  const Numero monto = N(titulos) * N(facial);
  return {cliente, N(titulos), N(facial), monto, Numero(), N(vendido), monto - N(vendido), cst, cst};
}
VinculoOfertas::Venta Venta(const char* numero, const char* monto) { return {numero, N(monto), Numero(), N(monto)}; }

std::string Texto(const Numero& n) { return n.Texto().toStdString(); }

std::string Estado(const VinculoOfertas& v) {
  std::string s;
  for (const auto& l : v.lineas) s += Texto(l.titulosVendidos) + "/" + Texto(l.vendido) + "/" + Texto(l.saldo) + " ";
  for (const auto& x : v.ventas) s += Texto(x.asignado) + "/" + Texto(x.saldo) + " ";
  for (const auto& r : v.relaciones)
    s += "[" + r.cliente.toStdString() + " " + Texto(r.titulos) + "x" + Texto(r.facial) + "=" + Texto(r.monto) + " " +
         r.venta.toStdString() + "]";
  return s;
}

TEST(VinculoOfertas, AsociaEnTitulosCompletosYSumaALaMismaRelacion) {
  VinculoOfertas v(false);
  v.lineas = {Linea("000112", "3", "1000", "500")};
  v.ventas = {Venta("000260001120", "2500")};
  EXPECT_EQ(v.Asocie(0, 0), std::nullopt);
  EXPECT_EQ(Estado(v), "2/2500/500 2000/500 [000112 2x1000=2000 000260001120]");
  EXPECT_TRUE(v.Cambiado());
  // 500 left against a title of 1,000.
  EXPECT_EQ(v.Asocie(0, 0), QStringLiteral("Monto mínimo a escoger debe ser de 1,000."));
  v.lineas[0].saldo = N("1000");
  v.lineas[0].vendido = N("2000");
  v.ventas[0].saldo = N("1500");
  v.ventas[0].vendido = N("3500");
  EXPECT_EQ(v.Asocie(0, 0), std::nullopt);
  EXPECT_EQ(v.relaciones.size(), 1u);
  EXPECT_EQ(Estado(v), "3/3000/0 3000/500 [000112 3x1000=3000 000260001120]");
  EXPECT_EQ(v.Asocie(0, 0), QStringLiteral("Imposible asociar cliente [000112] con venta [000260001120"));
}

TEST(VinculoOfertas, MensajesDeAsociacionEdicionYBorrado) {
  VinculoOfertas v(false);
  v.lineas = {Linea("000112", "1", "1000", "400")};
  v.ventas = {Venta("000260001120", "600")};
  EXPECT_EQ(v.Asocie(-1, 0),
            QStringLiteral("Debe escoger la línea de distribución que será asociada a una venta (mediante un click)"));
  EXPECT_EQ(v.Asocie(0, -1),
            QStringLiteral("Debe escoger la venta que será asociada a la línea de distribución (mediante un click)"));
  EXPECT_EQ(v.Asocie(0, 0), QStringLiteral("Monto mínimo a escoger debe ser de 1,000."));
  EXPECT_FALSE(v.Cambiado());

  v.relaciones = {{"000112", N("1"), N("1000"), N("1000"), "000260001120", "CUSLI", "CUSLI"},
                  {"000999", N("1"), N("1000"), N("1000"), "000260001120", "CUSLI", "CUSLI"},
                  {"000112", N("1"), N("1000"), N("1000"), "000260009999", "CUSLI", "CUSLI"}};
  const struct {
    int relacion, columna;
    const char *valor, *mensaje;
  } ediciones[] = {
      {0, VinculoOfertas::kFacial, "500", "Esta celda no puede ser modificada"},
      {0, VinculoOfertas::kMonto, "500", "Esta celda no puede ser modificada"},
      {0, VinculoOfertas::kTitulos, "0", "El monto vendido debe ser positivo"},
      {1, VinculoOfertas::kTitulos, "2", "No existe esa distribución, favor reportar de inmediato a MARBO/KTL"},
      {2, VinculoOfertas::kTitulos, "2", "No existe esa venta, favor reportar de inmediato a MARBO/KTL"},
      {0, VinculoOfertas::kTitulos, "2", "El saldo de la venta no puede ser sobrepasado"},
  };
  const std::string antes = Estado(v);
  for (const auto& e : ediciones)
    EXPECT_EQ(v.EditeRelacion(e.relacion, e.columna, N(e.valor)), QString::fromUtf8(e.mensaje)) << e.mensaje;
  v.ventas[0].saldo = N("5000");
  EXPECT_EQ(v.EditeRelacion(0, VinculoOfertas::kTitulos, N("2")),
            QStringLiteral("El saldo de la distribución no puede ser sobrepasado"));
  v.ventas[0].saldo = N("600");
  EXPECT_EQ(v.BorreRelacion(1), QStringLiteral("No existe esa distribución, favor reportar de inmediato a MARBO/KTL"));
  EXPECT_EQ(Estado(v), antes);
  EXPECT_FALSE(v.Cambiado());
  EXPECT_EQ(v.VentaSinCubrir(), std::make_pair(0, QStringLiteral("La venta [000260001120] no está asignada totalmente")));
}

// Any sequence of associations, edits and deletions keeps both balances; deleting everything
// gives back exactly the starting state.
TEST(VinculoOfertas, LosSaldosSeMantienenEnCualquierSecuencia) {
  for (bool fungible : {false, true}) {
    VinculoOfertas v(fungible);
    v.lineas = {Linea("000112", "5", "1000", "0"), Linea("000240", "2", "2500", "0"), Linea("000344", "3", "1000", "0", "RECOM")};
    v.ventas = {Venta("000260001120", "4000"), Venta("000260001121", "3500"), Venta("000260001122", "1250")};
    const std::string inicio = Estado(v);
    std::mt19937 azar(fungible ? 7 : 11);
    for (int paso = 0; paso < 400; ++paso) {
      const int accion = static_cast<int>(azar() % 3);
      if (accion == 0) {
        v.Asocie(static_cast<int>(azar() % 3), static_cast<int>(azar() % 3));
      } else if (!v.relaciones.empty()) {
        const int r = static_cast<int>(azar() % v.relaciones.size());
        if (accion == 1)
          v.EditeRelacion(r, fungible ? VinculoOfertas::kMonto : VinculoOfertas::kTitulos,
                          Numero(static_cast<int>(azar() % 4)) * (fungible ? N("250") : Numero(1)));
        else
          v.BorreRelacion(r);
      }
      for (const auto& l : v.lineas) {
        ASSERT_EQ(l.vendido + l.saldo, l.monto) << paso;
        ASSERT_FALSE(l.saldo < Numero()) << paso;
      }
      for (const auto& x : v.ventas) {
        ASSERT_EQ(x.asignado + x.saldo, x.vendido) << paso;
        ASSERT_FALSE(x.saldo < Numero()) << paso;
        Numero cubierto;
        for (const auto& r : v.relaciones)
          if (r.venta == x.numero) cubierto += r.monto;
        ASSERT_EQ(cubierto, x.asignado) << paso;
      }
      if (!fungible) {
        for (const auto& r : v.relaciones) ASSERT_EQ(r.titulos * r.facial, r.monto) << paso;
      }
    }
    while (!v.relaciones.empty()) ASSERT_EQ(v.BorreRelacion(0), std::nullopt);
    EXPECT_EQ(Estado(v), inicio) << fungible;
  }
}

}  // namespace vinculo_ofertas_test_cpp
