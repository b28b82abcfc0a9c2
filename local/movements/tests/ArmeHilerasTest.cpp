// The selection packer of the six movement members: which rows, the fixed-width entries, when a
// text is full, the capacity of each member (nothing sent past it), refusal of a cell that is no
// number, and the argument text the statements carry.
#include <gtest/gtest.h>

#include "foundation/CERUTINA.h"
#include "local/movements/ArmeHileras.h"
#include "platform/ui/Cuadricula.h"
#include "platform/ui/Mensajes.h"
#include "testing/EntornoFundacion.h"
#include "testing/ImpresionQt.h"

namespace arme_hileras_test_cpp {

using M = ArmeHileras::Miembro;
using Tabla = std::vector<QStringList>;

const QString kEmpresa = QStringLiteral("QUADRIS SENTORIA S.A.");
const QString kMaximo100 = QStringLiteral("Excedió máximo de registros, valor del máximo es: 100");
const QString kMaximo1000 = QStringLiteral("Excedió máximo de registros, valor del máximo es: 1000");
const QString kMaximoHileras = QStringLiteral("Excedió máximo de hileras, valor del máximo es: 100");

// A marked title row of the transfer-order grid: mark, title, coupon, amortisation, conse.
QStringList Titulo(int n, const QString& marca = QStringLiteral("1")) {
  return {marca, QString::number(750000 + n), QStringLiteral("0"), QStringLiteral("0"), QStringLiteral("1")};
}
QString EntradaTitulo(int n) {
  return QStringLiteral("%1").arg(750000 + n, 12, 10, QLatin1Char('0')) + QString(24, QLatin1Char('0')) +
         QStringLiteral("001");
}
Tabla Titulos(int n) {
  Tabla t;
  for (int i = 0; i < n; ++i) t.push_back(Titulo(i));
  return t;
}
// A row of the ISIN grid: cells 3 amount, 4 operation, 5 date, 9 title, 12 conse.
QStringList FilaIsin(int n, const QString& marca = QStringLiteral("0"), const QString& fecha = QStringLiteral("12/01/2026")) {
  QStringList f(13);
  f[0] = marca;
  f[3] = QStringLiteral("1234.5");
  f[4] = QStringLiteral("202601207500");
  f[5] = fecha;
  f[9] = QString::number(750000 + n);
  f[12] = QStringLiteral("2");
  return f;
}
Tabla FilasIsin(int n) {
  Tabla t;
  for (int i = 0; i < n; ++i) t.push_back(FilaIsin(i));
  return t;
}
Tabla Cuentas(int n) {
  Tabla t;
  for (int i = 0; i < n; ++i) t.push_back({QStringLiteral("000%1").arg(100 + i), QStringLiteral("10")});
  return t;
}

class Hileras : public pruebas::EntornoFundacion {
 protected:
  void SetUp() override {
    EntornoFundacion::SetUp();
    gNombreEmpresa = kEmpresa;
  }
  bool Arme(ArmeHileras& h, const Tabla& t, bool todas = false) {
    return h.Arme(static_cast<int>(t.size()), [&t](int f, int c) { return c < t[f].size() ? t[f][c] : QString(); },
                  todas);
  }
  // The one box shown since `antes` boxes: its text, with the question icon, OK and the company
  // title, no beep.
  QString UnicaCaja(std::size_t antes) const {
    if (mensajes_.Cajas().size() != antes + 1) return QStringLiteral("%1 cajas").arg(mensajes_.Cajas().size() - antes);
    const auto& c = mensajes_.Cajas().back();
    EXPECT_EQ(c.estilo, plataforma::vbOKOnly | plataforma::vbQuestion);
    EXPECT_EQ(c.titulo, kEmpresa);
    EXPECT_EQ(mensajes_.Beeps(), 0);
    return c.texto;
  }
  std::vector<int> Largos(const ArmeHileras& h) const {
    std::vector<int> l;
    for (int k = 1; k <= h.CantidadTextos(); ++k) l.push_back(h.Texto(k).size());
    return l;
  }
};

TEST_F(Hileras, NoRowChosenSendsEveryTextNullAndCountZero) {
  const Tabla sinMarca = {Titulo(1, QStringLiteral("0")), Titulo(2, QString())};
  const Tabla sinMonto = {{QString(), QStringLiteral("5")}, {QStringLiteral("000112"), QStringLiteral("0")}};
  const struct {
    M miembro;
    Tabla filas;
    int textos;
  } casos[] = {{M::OrdenTraspaso, sinMarca, 17},         {M::TraspasoDirecto, sinMarca, 17},
               {M::OrdenSalida, sinMarca, 17},           {M::TraspasoIsin, {FilaIsin(1)}, 17},
               {M::Fraccionamiento, sinMonto, 5},        {M::AceptacionEmisor, sinMonto, 5}};
  for (const auto& c : casos) {
    ArmeHileras h(c.miembro);
    EXPECT_TRUE(Arme(h, c.filas));
    EXPECT_EQ(h.CantidadTextos(), c.textos);
    EXPECT_EQ(h.Argumentos(), h.ArgumentosNulos());
    EXPECT_EQ(h.ArgumentoCuantos(), QStringLiteral(" @cuantos = '000'"));
  }
  EXPECT_TRUE(mensajes_.Cajas().empty());
  EXPECT_EQ(ArmeHileras(M::Fraccionamiento).ArgumentosNulos(),
            QStringLiteral(" @hilera1 = null, @hilera2 = null, @hilera3 = null, @hilera4 = null, @hilera5 = null"));
}

// How many whole entries each text holds, and where the capacity ends, for every member.
TEST_F(Hileras, TextsFillWithWholeEntriesUpToEachMembersCapacity) {
  const struct {
    M miembro;
    Tabla filas;
    bool todas;
    std::vector<int> largos;
  } casos[] = {
      {M::OrdenTraspaso, Titulos(6), false, {234, 0}},
      {M::OrdenTraspaso, Titulos(7), false, {234, 39}},
      {M::TraspasoDirecto, Titulos(100), false,
       {234, 234, 234, 234, 234, 234, 234, 234, 234, 234, 234, 234, 234, 234, 234, 234, 156}},
      {M::OrdenSalida, Titulos(102), false,
       {234, 234, 234, 234, 234, 234, 234, 234, 234, 234, 234, 234, 234, 234, 234, 234, 234}},
      {M::TraspasoIsin, FilasIsin(5), true, {224, 56, 0}},
      {M::TraspasoIsin, FilasIsin(68), true,
       {224, 224, 224, 224, 224, 224, 224, 224, 224, 224, 224, 224, 224, 224, 224, 224, 224}},
      {M::Fraccionamiento, Cuentas(11), false, {240, 24, 0, 0, 0}},
      {M::AceptacionEmisor, Cuentas(50), false, {240, 240, 240, 240, 240}},
  };
  for (const auto& c : casos) {
    ArmeHileras h(c.miembro);
    ASSERT_TRUE(Arme(h, c.filas, c.todas));
    auto largos = Largos(h);
    largos.resize(c.largos.size());
    EXPECT_EQ(largos, c.largos) << static_cast<int>(c.miembro) << " with " << c.filas.size() << " rows";
    for (std::size_t k = c.largos.size() + 1; k <= static_cast<std::size_t>(h.CantidadTextos()); ++k)
      EXPECT_TRUE(h.Texto(static_cast<int>(k)).isEmpty());
    EXPECT_EQ(h.Cuantos(), static_cast<int>(c.filas.size()));
  }
  EXPECT_TRUE(mensajes_.Cajas().empty());
}

TEST_F(Hileras, PastTheCapacityTheMembersMessageShowsAndNothingIsLeftToSend) {
  const struct {
    M miembro;
    Tabla filas;
    bool todas;
    QString mensaje;
  } casos[] = {
      {M::OrdenTraspaso, Titulos(103), false, kMaximo100},
      {M::TraspasoDirecto, Titulos(103), false, kMaximo100},
      {M::OrdenSalida, Titulos(1000), false, kMaximo1000},
      {M::TraspasoIsin, FilasIsin(69), true, kMaximo100},
      {M::Fraccionamiento, Cuentas(51), false, kMaximoHileras},
      {M::AceptacionEmisor, Cuentas(51), false, kMaximoHileras},
  };
  for (const auto& c : casos) {
    ArmeHileras h(c.miembro);
    const auto antes = mensajes_.Cajas().size();
    EXPECT_FALSE(Arme(h, c.filas, c.todas));
    EXPECT_EQ(UnicaCaja(antes), c.mensaje);
    EXPECT_EQ(h.Argumentos(), h.ArgumentosNulos());
    EXPECT_EQ(h.Cuantos(), static_cast<int>(c.filas.size()));  // every chosen row counts
  }
}

TEST_F(Hileras, EachMemberWritesItsEntryFieldsZeroFilledToTheirMasks) {
  const struct {
    M miembro;
    QStringList fila;
    QString entrada;
  } casos[] = {
      {M::OrdenTraspaso,
       {QStringLiteral("1"), QStringLiteral("750001"), QStringLiteral("3"), QStringLiteral("12"), QStringLiteral("7")},
       QStringLiteral("000000750001000000000003000000000012007")},
      {M::Fraccionamiento, {QStringLiteral("000112"), QStringLiteral("12.5")}, QStringLiteral("000112000000000000012.50")},
      {M::AceptacionEmisor, {QStringLiteral("112"), QStringLiteral("1,000.25")}, QStringLiteral("000112000000000001000.25")},
      {M::TraspasoIsin, FilaIsin(1, QStringLiteral("1")),
       QStringLiteral("20260120750020260112000000750001002000000000000001234.50")},
  };
  for (const auto& c : casos) {
    ArmeHileras h(c.miembro);
    ASSERT_TRUE(Arme(h, {c.fila}));
    EXPECT_EQ(h.Texto(1), c.entrada);
  }
}

TEST_F(Hileras, IsinPacksOnlyMarkedRowsUnlessEveryRowIsAsked) {
  ArmeHileras h(M::TraspasoIsin);
  const Tabla filas = {FilaIsin(1, QStringLiteral("1")), FilaIsin(2), FilaIsin(3, QStringLiteral("1"))};
  ASSERT_TRUE(Arme(h, filas));
  EXPECT_EQ(h.Cuantos(), 2);
  ASSERT_TRUE(Arme(h, filas, true));
  EXPECT_EQ(h.Cuantos(), 3);
  EXPECT_EQ(h.Texto(1).size(), 168);
}

TEST_F(Hileras, AccountsWithoutAPositiveAmountAreNeitherPackedNorCounted) {
  ArmeHileras h(M::Fraccionamiento);
  ASSERT_TRUE(Arme(h, {{QStringLiteral("000112"), QStringLiteral("0")},
                       {QStringLiteral("000113"), QString()},
                       {QString(), QStringLiteral("5")},
                       {QStringLiteral("000114"), QStringLiteral("0.00")},
                       {QStringLiteral("000115"), QStringLiteral("5")}}));
  EXPECT_EQ(h.Cuantos(), 1);
  EXPECT_EQ(h.Texto(1), QStringLiteral("000115000000000000005.00"));
}

// Where the screens wrote whatever a cell held, breaking the widths, nothing is sent now.
TEST_F(Hileras, ACellThatIsNoNumberStopsThePackingWithItsMessage) {
  const struct {
    M miembro;
    Tabla filas;
    QString mensaje;
  } casos[] = {
      {M::OrdenTraspaso,
       {Titulo(1), {QStringLiteral("1"), QStringLiteral("75A001"), QStringLiteral("0"), QStringLiteral("0"), QStringLiteral("1")}},
       QStringLiteral("El valor \"75A001\" de la fila 2, columna 1, no es un número válido; no se envía la selección, "
                      "favor verifique")},
      {M::OrdenSalida,
       {{QStringLiteral("1"), QStringLiteral("750001"), QStringLiteral("0"), QStringLiteral("0"), QStringLiteral("-1")}},
       QStringLiteral("El valor \"-1\" de la fila 1, columna 4, no es un número válido; no se envía la selección, "
                      "favor verifique")},
      {M::Fraccionamiento,
       {{QStringLiteral("000112"), QStringLiteral("12,5x")}},
       QStringLiteral("El valor \"12,5x\" de la fila 1, columna 1, no es un número válido; no se envía la selección, "
                      "favor verifique")},
      {M::TraspasoIsin,
       {FilaIsin(1, QStringLiteral("1"), QStringLiteral("2026-01-12"))},
       QStringLiteral("El valor \"2026-01-12\" de la fila 1, columna 5, no es un número válido; no se envía la "
                      "selección, favor verifique")},
      {M::OrdenTraspaso,
       {{QStringLiteral("1"), QStringLiteral("1234567890123"), QStringLiteral("0"), QStringLiteral("0"), QStringLiteral("1")}},
       QStringLiteral("El valor \"1234567890123\" de la fila 1, columna 1, no es un número válido; no se envía la "
                      "selección, favor verifique")},
  };
  for (const auto& c : casos) {
    ArmeHileras h(c.miembro);
    const auto antes = mensajes_.Cajas().size();
    EXPECT_FALSE(Arme(h, c.filas));
    EXPECT_EQ(UnicaCaja(antes), c.mensaje);
    EXPECT_EQ(h.Argumentos(), h.ArgumentosNulos());
    EXPECT_EQ(h.Cuantos(), 0);
  }
}

TEST_F(Hileras, ArgumentsCarryEachTrimmedTextAsALiteralAndTheCountAsThreeDigits) {
  plataforma::Cuadricula grilla;
  grilla.FijeColumnas(5);
  grilla.FijeColumnaMarca(0, true);
  grilla.AgregueFila(Titulo(1));
  grilla.AgregueFila(Titulo(2, QStringLiteral("0")));
  grilla.AgregueFila(Titulo(3));
  ArmeHileras h(M::TraspasoDirecto);
  ASSERT_TRUE(h.Arme(grilla));
  QString esperado = QStringLiteral(" @hilera1 = '") + EntradaTitulo(1) + EntradaTitulo(3) + QLatin1Char('\'');
  for (int k = 2; k <= 17; ++k) esperado += QStringLiteral(", @hilera%1 = null").arg(k);
  EXPECT_EQ(h.Argumentos(), esperado);
  EXPECT_EQ(h.ArgumentoCuantos(), QStringLiteral(" @cuantos = '002'"));
  h.Limpie();
  EXPECT_EQ(h.Argumentos(), h.ArgumentosNulos());
  EXPECT_EQ(h.CuantosTexto(), QStringLiteral("000"));
}

}  // namespace arme_hileras_test_cpp
