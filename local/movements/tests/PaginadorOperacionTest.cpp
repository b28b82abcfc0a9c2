// The paged operation grid on the scripted connection: one page or more by the extra row asked,
// the exact fetches going down and up (the marks and keys of the page left), the buttons shown
// and laid out, the direct transfer's exact page, and a refused packing that sends nothing.
#include <gtest/gtest.h>

#include <QPushButton>
#include <QWidget>

#include "foundation/CERUTINA.h"
#include "foundation/Funciones_Varias.h"
#include "foundation/ModUtil_Literales.h"
#include "local/movements/PaginadorOperacion.h"
#include "platform/ui/Cuadricula.h"
#include "platform/ui/Mensajes.h"
#include "testing/EntornoFundacion.h"
#include "testing/ImpresionQt.h"

namespace paginador_operacion_test_cpp {

using Filas = std::vector<std::vector<std::string>>;

// Result rows of titles `desde`.. : mark, title, coupon, amortisation, conse.
Filas Titulos(int desde, int cuantos, int marcadoCada = 0) {
  Filas f;
  for (int i = desde; i < desde + cuantos; ++i) {
    // Room for exactly twelve digits and the terminating null, so index 3 gives "000000750003".
    char titulo[13];
    std::snprintf(titulo, sizeof titulo, "%012d", 750000 + i);
    // The mark follows the title's index, not its place in the answer: Titulos(0, 101, 50) marks
    // 0, 50 and also 100, the extra row. With marcadoCada at 0 the first condition stops the
    // modulo by zero.
    const bool marca = marcadoCada > 0 && i % marcadoCada == 0;
    f.push_back({marca ? "X" : "", titulo, "000000000000", "000000000000", "001"});
  }
  return f;
}
QString Titulo(int i) { return QStringLiteral("%1").arg(750000 + i, 12, 10, QLatin1Char('0')); }
// Title, conse, then coupon and amortisation as 24 zeros: the order in which agregueFila joins the
// columns, so it can be compared with PrimeraLlave and UltimaLlave.
QString Llave(int i) { return Titulo(i) + QStringLiteral("001") + QString(24, QLatin1Char('0')); }
// A packed mark puts the conse last, after the 24 zeros, unlike the key of the same title;
// swapping the two would break the expected statements.
QString Entrada(int i) {
  return Titulo(i) + QString(24, QLatin1Char('0')) + QStringLiteral("001");
}

// The statement a screen would write, kept short: what paging sends, in order.
QString Sentencia(const PaginadorOperacion::Peticion& p) {
  QString s = QStringLiteral(" exec marbo..sp_CUST_trc_obtiene_operacion @num_ope = '202601207501',");
  // A first page has no page left behind it, so every paging argument is null and hileras is not
  // touched; the expected request built in the tests passes nullptr there.
  if (p.primeraPagina) {
    s += QStringLiteral(" @condicion = null, @direccion = null, @hilera = null, @primero = null, @ultimo = null, "
                        "@cuantos = null,");
  } else {
    // Only the text before the first comma of Argumentos() is kept, which leaves @hilera1 and
    // drops any further strings; the tests mark few enough rows to fit in it.
    s += QStringLiteral(" @condicion = ") + ModUtil::EncierreEnComillas(p.condicion) +
         QStringLiteral(", @direccion = %1,").arg(p.direccion) + p.hileras->Argumentos().section(QLatin1Char(','), 0, 0) +
         QStringLiteral(", @primero = ") + ModUtil::EncierreEnComillas(p.primero) + QStringLiteral(", @ultimo = ") +
         ModUtil::EncierreEnComillas(p.ultimo) + QLatin1Char(',') + p.hileras->ArgumentoCuantos() + QLatin1Char(',');
  }
  return s + QStringLiteral(" @maxregistros = %1").arg(p.maxRegistros);
}

// Grid and buttons are children of forma_, which owns them, and every paginator built in a test
// works on these same widgets. The form is never shown.
class Paginas : public pruebas::EntornoFundacion {
 protected:
  void SetUp() override {
    EntornoFundacion::SetUp();
    gNombreEmpresa = QStringLiteral("QUADRIS SENTORIA S.A.");
    forma_.resize(800, 600);
    grilla_ = new plataforma::Cuadricula(&forma_);
    grilla_->FijeColumnas(5);
    grilla_->FijeColumnaMarca(0, true);
    for (auto** b : {&pageup_, &pagedown_, &refrescar_, &aceptar_, &salir_, &relleno_}) {
      *b = new QPushButton(&forma_);
      (*b)->setGeometry(999, 500, 40, 30);
    }
  }
  std::unique_ptr<PaginadorOperacion> Paginador(PaginadorOperacion::Ajustes a) {
    // The vector gives the left-to-right order of the buttons, which Posiciones repeats; the
    // filler goes apart because it takes what remains of the row.
    auto p = std::make_unique<PaginadorOperacion>(a, grilla_, pageup_, pagedown_,
                                                  std::vector<QWidget*>{pageup_, pagedown_, refrescar_, aceptar_, salir_},
                                                  relleno_);
    p->sentencia = Sentencia;
    // Copies the current result row to the grid, turning the server's "X" into the grid's "1", and
    // returns the row's key, from which the paginator gets its first and last keys.
    p->agregueFila = [this] {
      auto col = Funciones_Varias::DevuelvaColumna;
      grilla_->AgregueFila({col(1).trimmed() == QLatin1String("X") ? QStringLiteral("1") : QStringLiteral("0"), col(2),
                            col(3), col(4), col(5)});
      return col(2) + col(5) + col(3) + col(4);
    };
    // Starts from the opening state, so a second paginator in the same test does not inherit the
    // page or the visible buttons of the one before.
    p->Reinicie();
    return p;
  }
  // Queue the answer before calling Cargue, Baje or Suba, which consume it.
  void Responda(const Filas& filas) { conexion_->EncoleFilas({"m", "t", "c", "a", "n"}, filas); }
  // Where the visible buttons stand, left to right, and the filler.
  std::vector<int> Posiciones() const {
    // Hidden buttons are skipped and take no space. With buttons 40 wide, three shown give 0, 40,
    // 80 and the filler at 120. isHidden is used because isVisible would be false for children of
    // a form not shown.
    std::vector<int> x;
    for (QWidget* b : {pageup_, pagedown_, refrescar_, aceptar_, salir_})
      if (!b->isHidden()) x.push_back(b->x());
    x.push_back(relleno_->x());
    return x;
  }
  QWidget forma_;
  plataforma::Cuadricula* grilla_;
  QPushButton *pageup_, *pagedown_, *refrescar_, *aceptar_, *salir_, *relleno_;
};

// The paginator asks for one row more than the page holds: 101 answered for a page of 100 shows
// 100 and offers page down, while exactly 100 means nothing follows. With sinLlaves, a full single
// page leaves both keys empty, but 99 rows still give them.
TEST_F(Paginas, TheExtraRowAskedDecidesWhetherMorePagesFollow) {
  const struct {
    int tamano;
    bool sinLlaves;
    int respondidas;
    bool abajo, primeraPagina, llaves;
    std::vector<int> posiciones;
  } casos[] = {
      {100, false, 7, false, true, true, {0, 40, 80, 120}},
      {100, false, 100, false, true, true, {0, 40, 80, 120}},   // one page, keys kept for marking
      {100, false, 101, true, false, true, {0, 40, 80, 120, 160}},
      {1000, false, 1000, false, true, true, {0, 40, 80, 120}},
      {1000, false, 1001, true, false, true, {0, 40, 80, 120, 160}},
      {100, true, 100, false, true, false, {0, 40, 80, 120}},    // the direct transfer: no keys
      {100, true, 99, false, true, true, {0, 40, 80, 120}},
  };
  for (const auto& c : casos) {
    auto p = Paginador({c.tamano, ArmeHileras::Miembro::OrdenTraspaso, c.sinLlaves});
    Responda(Titulos(0, c.respondidas));
    ASSERT_TRUE(p->Cargue());
    EXPECT_EQ(conexion_->Lotes().back(),
              Sentencia({true, {}, 0, {}, {}, nullptr, c.tamano + 1}).toStdString());
    const int mostradas = std::min(c.respondidas, c.tamano);
    EXPECT_EQ(grilla_->CantidadFilas(), mostradas);
    EXPECT_EQ(p->FilasCargadas(), mostradas);
    EXPECT_EQ(!pagedown_->isHidden(), c.abajo) << c.tamano << "/" << c.respondidas;
    EXPECT_TRUE(pageup_->isHidden());
    EXPECT_EQ(p->PrimeraPagina(), c.primeraPagina);
    EXPECT_EQ(p->PrimeraLlave(), c.llaves ? Llave(0) : QString());
    EXPECT_EQ(p->UltimaLlave(), c.llaves ? Llave(mostradas - 1) : QString());
    EXPECT_EQ(Posiciones(), c.posiciones);
    // QRect::right() is x + width - 1, hence the 1 added to get the edge.
    EXPECT_EQ(relleno_->x() + relleno_->width(), forma_.contentsRect().right() + 1);  // the rest of the row
  }
}

// A screen that adds its page in one batch is told once, after the page's rows and without
// the extra row asked.
TEST_F(Paginas, AScreenAddingItsPageInOneBatchIsToldOnceAfterTheRows) {
  auto p = Paginador({100, ArmeHileras::Miembro::OrdenSalida, false});
  std::vector<QString> lote;
  std::vector<int> avisos;
  // This replacement adds nothing to the grid, so the 100 rows counted below come from the calls
  // to it.
  p->agregueFila = [&lote] {
    lote.push_back(Funciones_Varias::DevuelvaColumna(2));
    return lote.back();
  };
  p->termineFilas = [&] { avisos.push_back(static_cast<int>(lote.size())); };
  Responda(Titulos(0, 101));
  ASSERT_TRUE(p->Cargue());
  // One entry proves a single notice, and its value that the 100 rows were already added.
  EXPECT_EQ(avisos, std::vector<int>{100});
  EXPECT_EQ(p->FilasCargadas(), 100);
}

// The columns are sized on the opening's first page: a wider text on a later page widens
// nothing, a new opening measures again.
TEST_F(Paginas, ThePagesAfterTheFirstKeepTheOpeningsColumnWidths) {
  auto p = Paginador({});
  Responda(Titulos(0, 101));
  ASSERT_TRUE(p->Cargue());
  // Taken after the first page, whose titles are all twelve digits; the 40 letters sent next would
  // need more.
  const int ancho = grilla_->columnWidth(1);
  Filas anchas = Titulos(100, 101);
  anchas[0][1] = std::string(40, 'W');
  Responda(anchas);
  ASSERT_TRUE(p->Baje());
  EXPECT_EQ(grilla_->Texto(0, 1).toStdString(), anchas[0][1]);
  EXPECT_EQ(grilla_->columnWidth(1), ancho);
  p->Reinicie();
  Responda(anchas);
  ASSERT_TRUE(p->Cargue());
  EXPECT_GT(grilla_->columnWidth(1), ancho);
}

// Going down, @condicion is the last key of the page left; going up, it is the first key of the
// page returned to, which the paginator has to remember. @primero and @ultimo bound the page left
// in both directions.
TEST_F(Paginas, GoingDownSendsThePageLeftsMarksAndKeysAndGoingUpAsksFromItsFirstKey) {
  auto p = Paginador({});
  Responda(Titulos(0, 101, 50));  // titles 0 and 50 come marked
  ASSERT_TRUE(p->Cargue());
  // A mark made by the user on the last row travels with the two that came from the server, hence
  // '003'. Title 100 also came marked, but as the extra row it is neither shown nor sent.
  grilla_->FijeTexto(99, 0, QStringLiteral("1"));

  Responda(Titulos(100, 1));
  ASSERT_TRUE(p->Baje());
  EXPECT_EQ(conexion_->Lotes().back(),
            (QStringLiteral(" exec marbo..sp_CUST_trc_obtiene_operacion @num_ope = '202601207501', @condicion = '") +
             Llave(99) + QStringLiteral("', @direccion = 2, @hilera1 = '") + Entrada(0) + Entrada(50) + Entrada(99) +
             QStringLiteral("', @primero = '") + Llave(0) + QStringLiteral("', @ultimo = '") + Llave(99) +
             QStringLiteral("', @cuantos = '003', @maxregistros = 101"))
                .toStdString());
  EXPECT_EQ(p->Pagina(), 2);
  EXPECT_EQ(grilla_->CantidadFilas(), 1);
  EXPECT_TRUE(pagedown_->isHidden());
  EXPECT_FALSE(pageup_->isHidden());
  // Page up takes the place page down leaves, so the row keeps its four buttons.
  EXPECT_EQ(Posiciones(), (std::vector<int>{0, 40, 80, 120, 160}));
  EXPECT_EQ(p->PrimeraLlave(), Llave(100));

  Responda(Titulos(0, 101, 50));
  ASSERT_TRUE(p->Suba());
  // Page two has a single unmarked row: its key is both first and last, @hilera1 is null and the
  // count is '000'.
  EXPECT_EQ(conexion_->Lotes().back(),
            (QStringLiteral(" exec marbo..sp_CUST_trc_obtiene_operacion @num_ope = '202601207501', @condicion = '") +
             Llave(0) + QStringLiteral("', @direccion = 1, @hilera1 = null, @primero = '") + Llave(100) +
             QStringLiteral("', @ultimo = '") + Llave(100) + QStringLiteral("', @cuantos = '000', @maxregistros = 101"))
                .toStdString());
  EXPECT_EQ(p->Pagina(), 1);
  EXPECT_FALSE(pagedown_->isHidden());
  EXPECT_TRUE(pageup_->isHidden());
  EXPECT_EQ(grilla_->Texto(50, 0), QStringLiteral("1"));

  p->Reinicie();
  EXPECT_TRUE(p->PrimeraPagina());
  EXPECT_TRUE(pagedown_->isHidden());
  EXPECT_EQ(Posiciones(), (std::vector<int>{0, 40, 80, 120}));
}

// Packing comes before sending, so a marked row with a non-numeric title stops Baje with the page,
// grid and buttons as they were. No answer is queued because none should be asked for.
TEST_F(Paginas, AMarkThatCannotBePackedSendsNothingAndKeepsThePage) {
  auto p = Paginador({});
  Responda(Titulos(0, 101));
  ASSERT_TRUE(p->Cargue());
  grilla_->FijeTexto(3, 0, QStringLiteral("1"));
  grilla_->FijeTexto(3, 1, QStringLiteral("75X"));
  const auto lotes = conexion_->Lotes().size();
  EXPECT_FALSE(p->Baje());
  EXPECT_EQ(conexion_->Lotes().size(), lotes);
  EXPECT_EQ(p->Pagina(), 1);
  EXPECT_EQ(grilla_->CantidadFilas(), 100);
  EXPECT_FALSE(pagedown_->isHidden());
  ASSERT_EQ(mensajes_.Cajas().size(), 1u);
  // The message counts rows from 1 and columns from 0: the cell set at (3, 1) is reported as row
  // 4, column 1.
  EXPECT_EQ(mensajes_.Cajas().front().texto,
            QStringLiteral("El valor \"75X\" de la fila 4, columna 1, no es un número válido; no se envía la selección, "
                           "favor verifique"));
}

}  // namespace paginador_operacion_test_cpp
