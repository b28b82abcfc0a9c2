#include <gtest/gtest.h>

#include "platform/ui/Cuadricula.h"

namespace {

plataforma::Cuadricula* CuadriculaDe(int filas, int columnas = 3) {
  auto* c = new plataforma::Cuadricula;
  c->FijeColumnas(columnas);
  for (int f = 0; f < filas; ++f)
    c->AgregueFila({QStringLiteral("f%1").arg(f), QStringLiteral("b%1").arg(f), QStringLiteral("1")});
  return c;
}

}  // namespace

TEST(Cuadricula, FilasYCeldasComoTexto) {
  std::unique_ptr<plataforma::Cuadricula> c(CuadriculaDe(3));
  EXPECT_EQ(c->CantidadFilas(), 3);
  EXPECT_EQ(c->Texto(1, 1), QStringLiteral("b1"));
  c->AgregueFila({QStringLiteral("x")}, 0);
  EXPECT_EQ(c->Texto(0, 0), QStringLiteral("x"));
  EXPECT_EQ(c->Texto(0, 2), QString());  // missing cells are empty
  EXPECT_EQ(c->Texto(9, 0), QString());  // out of range reads empty
  c->ElimineFila(0);
  EXPECT_EQ(c->Texto(0, 0), QStringLiteral("f0"));
  c->Limpie();
  EXPECT_EQ(c->CantidadFilas(), 0);
}

TEST(Cuadricula, IdentidadSobreviveAlBorrarFilasAnteriores) {
  std::unique_ptr<plataforma::Cuadricula> c(CuadriculaDe(4));
  const auto id2 = c->IdentidadFila(2);
  c->ElimineFila(0);
  EXPECT_EQ(c->FilaDeIdentidad(id2), 1);
  c->ElimineFila(1);
  EXPECT_EQ(c->FilaDeIdentidad(id2), -1);
}

TEST(Cuadricula, SeleccionMultipleYFilaActual) {
  std::unique_ptr<plataforma::Cuadricula> c(CuadriculaDe(5));
  EXPECT_EQ(c->FilaActual(), -1);
  std::vector<std::pair<int, int>> cambios;
  QObject::connect(c.get(), &plataforma::Cuadricula::CambioDeFila,
                   [&](int a, int n) { cambios.emplace_back(a, n); });
  c->FijeFilaActual(2);
  EXPECT_EQ(c->FilaActual(), 2);
  ASSERT_EQ(cambios.size(), 1u);
  EXPECT_EQ(cambios[0], std::make_pair(-1, 2));
  c->SeleccioneFilas(1, 3);
  EXPECT_EQ(c->CantidadSeleccionadas(), 3);
  EXPECT_EQ(c->FilasSeleccionadas(), (std::vector<int>{1, 2, 3}));
  c->SeleccioneFilas(0, 99);  // clipped to the rows there are
  EXPECT_EQ(c->CantidadSeleccionadas(), 5);
  c->DeseleccioneTodo();
  EXPECT_EQ(c->CantidadSeleccionadas(), 0);
}

TEST(Cuadricula, EdicionAceptadaORechazada) {
  std::unique_ptr<plataforma::Cuadricula> c(CuadriculaDe(2));
  c->FijeEditable(true);
  c->FijeColumnaMarca(2, true);
  QObject::connect(c.get(), &plataforma::Cuadricula::CeldaPorAceptar,
                   [](int, int, const QString& t, bool& rechazar) { rechazar = t == "malo"; });
  int cambios = 0;
  QObject::connect(c.get(), &plataforma::Cuadricula::CeldaCambio, [&](int, int) { ++cambios; });
  auto& m = c->Modelo();
  EXPECT_TRUE(m.setData(m.index(0, 0), QStringLiteral("bueno"), Qt::EditRole));
  EXPECT_FALSE(m.setData(m.index(1, 0), QStringLiteral("malo"), Qt::EditRole));
  EXPECT_EQ(c->Texto(0, 0), QStringLiteral("bueno"));
  EXPECT_EQ(c->Texto(1, 0), QStringLiteral("f1"));
  EXPECT_EQ(cambios, 1);
  EXPECT_EQ(m.data(m.index(0, 2), Qt::CheckStateRole).toInt(), Qt::Checked);
  m.setData(m.index(0, 2), Qt::Unchecked, Qt::CheckStateRole);
  EXPECT_EQ(c->Texto(0, 2), QStringLiteral("0"));
  EXPECT_TRUE(m.flags(m.index(0, 2)) & Qt::ItemIsUserCheckable);
}

TEST(Cuadricula, OrdenYColores) {
  std::unique_ptr<plataforma::Cuadricula> c(CuadriculaDe(0, 2));
  for (const char* v : {"b", "c", "a"}) c->AgregueFila({QString::fromLatin1(v), QString()});
  const auto idA = c->IdentidadFila(2);
  c->Ordene(0, true);
  EXPECT_EQ(c->Texto(0, 0), QStringLiteral("a"));
  EXPECT_EQ(c->FilaDeIdentidad(idA), 0);
  c->Ordene(0, false);
  EXPECT_EQ(c->Texto(0, 0), QStringLiteral("c"));
  c->FijeColorFila(1, Qt::yellow, Qt::red);
  auto& m = c->Modelo();
  EXPECT_EQ(m.data(m.index(1, 1), Qt::BackgroundRole).value<QColor>(), QColor(Qt::yellow));
  EXPECT_FALSE(m.data(m.index(0, 1), Qt::BackgroundRole).isValid());
  c->FijeTituloColumna(1, QStringLiteral("Nombre"));
  EXPECT_EQ(m.headerData(1, Qt::Horizontal, Qt::DisplayRole).toString(), QStringLiteral("Nombre"));
}
