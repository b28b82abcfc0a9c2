// The amount rules of a sale of a repurchase position: the proposal, the edit of one client's
// part, the warning and the state texts, on exact decimals with halves to even.
#include <gtest/gtest.h>

#include "intl/assignment/ReglasVentaPosicion.h"

namespace reglas_venta_posicion_test_cpp {

using namespace ReglasVentaPosicion;

NumeroDecimal N(const char* texto) { return ModUtil::LeaNumero(QString::fromLatin1(texto)).value(); }

std::vector<Cliente> Clientes(std::initializer_list<const char*> faciales) {
  std::vector<Cliente> r;
  for (const char* f : faciales) r.push_back({QStringLiteral("000000"), N(f), {}, {}, {}, {}, {}});
  return r;
}

// Each client as "facial/transado/transado vendido/facial vendido/saldos".
std::string Partes(const Asignacion& a) {
  std::string s;
  for (const Cliente& c : a.clientes)
    s += (c.facial.Texto() + "/" + c.transado.Texto() + "/" + c.transadoVendido.Texto() + "/" + c.facialVendido.Texto() +
          "/" + c.saldoFacial.Texto() + "/" + c.saldoTransado.Texto() + ";")
             .toStdString();
  return s;
}

std::string Totales(const Asignacion& a) {
  return (a.facial.Texto() + " " + a.asignado.Texto() + " " + a.saldo.Texto() + " " + a.transadoTot.Texto() + " " +
          a.transadoAsi.Texto() + " " + a.transadoSal.Texto())
      .toStdString();
}

Asignacion Ejemplo() { return *Proponga(N("800000"), N("500000"), N("1000000"), Clientes({"300000", "200000", "300000"})); }

TEST(ReglasVentaPosicion, LaPropuestaTomaDeLosClientesEnOrden) {
  const Asignacion a = Ejemplo();
  EXPECT_EQ(Totales(a), "400000 400000 0 500000 500000 0");
  EXPECT_EQ(Partes(a), "300000/375000/375000/300000/0/0;200000/250000/125000/100000/100000/125000;"
                       "300000/375000/0/0/300000/375000;");
  EXPECT_EQ(Porcentaje(N("500000"), N("1000000")), "50.00%");
}

TEST(ReglasVentaPosicion, MitadesAlParYDivisoresEnCero) {
  struct {
    const char *recompra, *vendido, *plazo, *entregar;
  } casos[] = {{"1", "5", "2", "2"}, {"3", "5", "2", "8"}, {"800000", "500000", "1000000", "400000"}};
  for (const auto& k : casos) {
    SCOPED_TRACE(k.recompra);
    EXPECT_EQ(Proponga(N(k.recompra), N(k.vendido), N(k.plazo), {})->facial.Texto(), k.entregar);
  }
  // A zero forward amount gives no proposal; a zero face value to deliver, zero parts.
  EXPECT_FALSE(Proponga(N("800000"), N("500000"), N("0"), Clientes({"1"})).has_value());
  EXPECT_EQ(Partes(*Proponga(N("0"), N("500000"), N("1000000"), Clientes({"100"}))), "100/0/0/0/100/0;");
  EXPECT_EQ(Porcentaje(N("500000"), N("0")), "0.00%");
  EXPECT_EQ(Cociente(N("1"), N("0"), 2).Texto(), "0");
}

TEST(ReglasVentaPosicion, LaEdicionDeUnaParteSeRevisaYRecalcula) {
  struct {
    const char* nombre;
    int fila, columna;
    const char* valor;
    const char* rechazo;  // null when accepted
    const char* totales;
    bool advertencia;
  } casos[] = {
      {"facial_sobre_el_del_cliente", 0, 4, "300000.01", "Facial vendido no puede ser superior a 300,000.00",
       "400000 400000 0 500000 500000 0", false},
      {"transado_sobre_el_del_cliente", 1, 3, "250000.01",
       "Valor transado vendido no puede ser superior a 250,000.00", "400000 400000 0 500000 500000 0", false},
      {"facial_aceptado", 2, 4, "100000", nullptr, "400000 500000 -100000 500000 625000 -125000", true},
      {"transado_aceptado", 1, 3, "125000.05", nullptr, "400000 400000.04 -0.04 500000 500000.05 -0.05", false},
      {"sobre_la_tolerancia", 1, 3, "125000.2", nullptr, "400000 400000.16 -0.16 500000 500000.2 -0.2", true},
      {"otra_columna", 0, 1, "5", "", "400000 400000 0 500000 500000 0", false},
  };
  for (const auto& k : casos) {
    SCOPED_TRACE(k.nombre);
    Asignacion a = Ejemplo();
    const auto r = Edite(a, k.fila, k.columna, N(k.valor));
    EXPECT_EQ(r.has_value(), k.rechazo != nullptr);
    if (k.rechazo) {
      EXPECT_EQ(*r, QString::fromUtf8(k.rechazo));
    }
    EXPECT_EQ(Totales(a), k.totales);
    EXPECT_EQ(Advierta(a), k.advertencia);
  }
}

TEST(ReglasVentaPosicion, EstadosDeLaVenta) {
  const std::pair<const char*, const char*> casos[] = {
      {"000", "Pendiente"}, {"005", "Pendiente, asignada"}, {"007", "Cumplida"}, {"006", "NO CODIFICADO"}, {"", "NO CODIFICADO"}};
  for (const auto& [codigo, texto] : casos) EXPECT_EQ(DescribaEstadoVenta(codigo), QString::fromUtf8(texto));
}

}  // namespace reglas_venta_posicion_test_cpp
