// The dialog that relates a purchase's client lines to its sales: how it is shaped and filled,
// the user's actions on it and how it stores the relations, on the scripted connection.
#include <gtest/gtest.h>

#include "testing/ImpresionQt.h"

#include <QApplication>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLineEdit>

#include "PantallaAsignacion.h"
#include "intl/assignment/CIPRASICOV.h"
#include "platform/ui/Cuadricula.h"
#include "platform/ui/Mensajes.h"
#include "testing/FallasTransaccion.h"

namespace ciprasicov_test_cpp {

using namespace pantalla_asignacion;
using Numero = ModUtil::NumeroDecimal;

Numero N(const char* t) { return *ModUtil::LeaNumero(QString::fromLatin1(t)); }

// 000112: 3 titles of 1,000 with 2 committed; 000240: 1 title of 5,000 wholly committed.
std::vector<VinculoOfertas::Linea> Lineas() {
  return {{"000112", N("3"), N("1000"), N("3000"), N("2"), N("2000"), N("1000"), "CUSLI", "CUSLI"},
          {"000240", N("1"), N("5000"), N("5000"), N("1"), N("5000"), N("0"), "CUSLI", "CUSLI"}};
}
const std::vector<QStringList> kPropuesta = {{"000240", "1", "5000.00", "000260001120", "CUSLI", "CUSLI"},
                                             {"000112", "2", "1000.00", "000260001090", "CUSLI", "CUSLI"}};

std::vector<std::string> Filas(const plataforma::Cuadricula& g) {
  std::vector<std::string> r;
  for (int f = 0; f < g.CantidadFilas(); ++f) {
    std::string s;
    for (int c = 0; c < g.CantidadColumnas(); ++c) s += (c ? "|" : "") + g.Texto(f, c).toStdString();
    r.push_back(s);
  }
  return r;
}
std::string Ocultas(const plataforma::Cuadricula& g) {
  std::string r;
  for (int c = 0; c < g.CantidadColumnas(); ++c)
    if (g.isColumnHidden(c)) r += std::to_string(c);
  return r;
}
std::string Titulo(const plataforma::Cuadricula& g, int c) {
  return g.Modelo().headerData(c, Qt::Horizontal, Qt::DisplayRole).toString().toStdString();
}

struct DialogoVinculo : PantallaAsignacion {
  std::unique_ptr<CIPRASICOV> Nuevo(bool fungible = false, bool sinCustodia = false) {
    auto d = std::make_unique<CIPRASICOV>();
    d->txOperacion->setText(QStringLiteral("000260001000"));
    d->pFungible = fungible;
    d->pSinCustodia = sinCustodia;
    d->pLlave = QStringLiteral("17");
    d->Llene(Lineas(), {"PEREZ", "GOMEZ"}, kPropuesta);
    lotesAntes = conexion->Lotes().size();
    return d;
  }
  void Escoja(plataforma::Cuadricula& g, int fila) {
    g.DeseleccioneTodo();
    if (fila >= 0) g.SeleccioneFilas(fila, fila);
  }
  std::vector<std::string> CajasNuevas(std::size_t desde) const {
    std::vector<std::string> r;
    for (std::size_t i = desde; i < mensajes.Cajas().size(); ++i) r.push_back(mensajes.Cajas()[i].texto.toStdString());
    return r;
  }
};

TEST_F(DialogoVinculo, SeLlenaConLaPropuestaYLasLineasDelComprador) {
  auto d = Nuevo();
  EXPECT_EQ(Filas(*d->Distribucion),
            (std::vector<std::string>{"000112|PEREZ|3|1000|3000|2|2000|1000|CUSLI|CUSLI",
                                      "000240|GOMEZ|1|5000|5000|1|5000|0|CUSLI|CUSLI"}));
  // One line per sale, ordered by its number, each wholly covered by the proposal.
  EXPECT_EQ(Filas(*d->Ventas), (std::vector<std::string>{"000260001090|2000|2000|0", "000260001120|5000|5000|0"}));
  EXPECT_EQ(Filas(*d->Relaciones),
            (std::vector<std::string>{"000240|1|5000|5000|000260001120|CUSLI|CUSLI",
                                      "000112|2|1000|2000|000260001090|CUSLI|CUSLI"}));
}

TEST_F(DialogoVinculo, ColumnasOcultasYTitulosSegunElValor) {
  const struct {
    bool fungible, sinCustodia;
    const char *distribucion, *relaciones, *marco2, *marco3, *venta0, *relacion3;
  } casos[] = {
      {false, false, "46", "3", "Ofertas de venta asociadas a la operación", "Relación entre clientes y ofertas", "Oferta",
       "Comprometido"},
      {true, false, "235", "12", "Ofertas de venta asociadas a la operación", "Relación entre clientes y ofertas",
       "Oferta", "Comprometido"},
      {false, true, "4689", "356", "Ventas asociadas a la operación", "Relación entre clientes y ventas", "Venta",
       "Vendido"},
      {true, true, "23589", "1256", "Ventas asociadas a la operación", "Relación entre clientes y ventas", "Venta",
       "Vendido"},
  };
  for (const auto& k : casos) {
    auto d = Nuevo(k.fungible, k.sinCustodia);
    const std::string nombre = std::to_string(k.fungible) + std::to_string(k.sinCustodia);
    EXPECT_EQ(Ocultas(*d->Distribucion), k.distribucion) << nombre;
    EXPECT_EQ(Ocultas(*d->Relaciones), k.relaciones) << nombre;
    EXPECT_EQ(d->Marco2->title().toStdString(), k.marco2) << nombre;
    EXPECT_EQ(d->Marco3->title().toStdString(), k.marco3) << nombre;
    EXPECT_EQ(Titulo(*d->Ventas, 0), k.venta0) << nombre;
    EXPECT_EQ(Titulo(*d->Relaciones, 3), k.relacion3) << nombre;
  }
}

TEST_F(DialogoVinculo, AsociarEditarYBorrarDesdeLasCuadriculas) {
  auto d = Nuevo();
  // No sale chosen: its message, nothing moves.
  Escoja(*d->Distribucion, 0);
  Escoja(*d->Ventas, -1);
  auto antes = mensajes.Cajas().size();
  emit d->Distribucion->DobleClic(0);
  EXPECT_EQ(CajasNuevas(antes), std::vector<std::string>{
                                    "Debe escoger la venta que será asociada a la línea de distribución (mediante un click)"});
  EXPECT_EQ(d->Relaciones->CantidadFilas(), 2);

  // The face value of a relation cannot change.
  antes = mensajes.Cajas().size();
  EXPECT_FALSE(Edite(*d->Relaciones, 1, 2, QStringLiteral("500")));
  EXPECT_EQ(CajasNuevas(antes), std::vector<std::string>{"Esta celda no puede ser modificada"});

  // One title fewer on the sale of 2,000 frees 1,000 on both sides.
  EXPECT_TRUE(Edite(*d->Relaciones, 1, 1, QStringLiteral("1")));
  EXPECT_EQ(Filas(*d->Relaciones)[1], "000112|1|1000|1000|000260001090|CUSLI|CUSLI");
  EXPECT_EQ(Filas(*d->Ventas)[0], "000260001090|2000|1000|1000");
  EXPECT_EQ(Filas(*d->Distribucion)[0], "000112|PEREZ|3|1000|3000|1|1000|2000|CUSLI|CUSLI");

  // A double click in the sales grid takes it back into the same relation.
  Escoja(*d->Ventas, 0);
  emit d->Ventas->DobleClic(0);
  EXPECT_EQ(Filas(*d->Relaciones).size(), 2u);
  EXPECT_EQ(Filas(*d->Relaciones)[1], "000112|2|1000|2000|000260001090|CUSLI|CUSLI");
  EXPECT_EQ(Filas(*d->Ventas)[0], "000260001090|2000|2000|0");

  // A relation is made only by associating: Insert adds no line (one typed into would stand for
  // no relation), while Delete removes the current one as BorreLinea does.
  QKeyEvent insertar(QEvent::KeyPress, Qt::Key_Insert, Qt::NoModifier);
  QApplication::sendEvent(d->Relaciones, &insertar);
  EXPECT_EQ(d->Relaciones->CantidadFilas(), 2);

  // Deleting the big sale's relation gives its 5,000 back.
  d->Relaciones->FijeFilaActual(0);
  QKeyEvent borrar(QEvent::KeyPress, Qt::Key_Delete, Qt::NoModifier);
  QApplication::sendEvent(d->Relaciones, &borrar);
  EXPECT_EQ(Filas(*d->Relaciones), std::vector<std::string>{"000112|2|1000|2000|000260001090|CUSLI|CUSLI"});
  EXPECT_EQ(Filas(*d->Ventas)[1], "000260001120|5000|0|5000");
  EXPECT_EQ(Filas(*d->Distribucion)[1], "000240|GOMEZ|1|5000|5000|0|0|5000|CUSLI|CUSLI");
}

const std::string kElimine = "execute custodia..sp_EST_ElimineVentasTemp @llave=17";
std::string Inserte(const char* cuenta, const char* sub, const char* cantidad, const char* facial, const char* venta) {
  return std::string("insert into custodia..INT_OFERTA_VENTA_TMP (llave,operacion,cod_cta,cod_sub,cantidad,facial,"
                     "num_ofe,venta,custodia,subcustodia) values (17,'000260001000','") +
         cuenta + "','" + sub + "','" + cantidad + "'," + facial + ",'" + venta + "','" + venta + "','CUSLI','CUSLI')";
}
const std::string kCuente =
    "select count(*) from custodia..INT_OFERTA_VENTA_TMP where llave=17 and operacion='000260001000'";

TEST_F(DialogoVinculo, ConfirmarGuardaLasRelacionesTodasONinguna) {
  const std::vector<std::string> escritura = {"begin transaction", kElimine,
                                              Inserte("000", "240", "1", "5000", "000260001120"),
                                              Inserte("000", "112", "2", "1000", "000260001090")};
  auto lotes = [&](std::vector<std::string> fin) {
    auto r = escritura;
    r.insert(r.end(), fin.begin(), fin.end());
    return r;
  };
  const struct {
    const char* nombre;
    std::vector<std::vector<std::string>> eliminacion;
    const char* cuenta;
    std::vector<std::string> lotes, cajas;
    const char* respuesta;
  } casos[] = {
      {"guardadas", {{"0", ""}}, "2", lotes({"commit transaction", kCuente}), {}, "NO"},
      {"faltan filas", {{"0", ""}}, "1", lotes({"commit transaction", kCuente}),
       {"No se agregaron todas las relaciones con ventas, informe a MARBO/KTL"}, "SI"},
      {"eliminacion sin fila", {}, "", {"begin transaction", kElimine, "if @@trancount > 0 rollback transaction"},
       {"Imposible la eliminación previa de relaciones con ventas, informe a MARBO/KTL"}, "SI"},
      {"eliminacion rehusada", {{"-1", "Llave en uso"}}, "",
       {"begin transaction", kElimine, "if @@trancount > 0 rollback transaction"}, {"Llave en uso"}, "SI"},
  };
  for (const auto& k : casos) {
    auto d = Nuevo();
    // Changed: one title of 000112 off and back, so the relation's titles come from the edit.
    ASSERT_TRUE(Edite(*d->Relaciones, 1, 1, QStringLiteral("1")));
    Escoja(*d->Distribucion, 0);
    Escoja(*d->Ventas, 0);
    d->Asocie();
    lotesAntes = conexion->Lotes().size();
    conexion->EncoleFilas({}, {});
    conexion->EncoleFilas({"resultado", "mensaje"}, k.eliminacion);
    // Two inserts and the commit, or the rollback alone.
    for (int i = 0; i < (*k.cuenta ? 3 : 1); ++i) conexion->EncoleFilas({}, {});
    if (*k.cuenta) conexion->EncoleFilas({"n"}, {{k.cuenta}});
    const auto antes = mensajes.Cajas().size();
    d->show();
    d->Menu_ButtonClick(QStringLiteral("confirmar"));
    EXPECT_EQ(LotesNuevos(), k.lotes) << k.nombre;
    EXPECT_EQ(CajasNuevas(antes), k.cajas) << k.nombre;
    EXPECT_EQ(d->pCancela.toStdString(), k.respuesta) << k.nombre;
    EXPECT_FALSE(d->isVisible()) << k.nombre;
  }
}

// Each statement of the save failing, at once or after its first result: the earlier relations
// stay, only the server's box, and the dialog answers that the change was not kept.
TEST_F(DialogoVinculo, CadaSentenciaFallidaDeshaceTodo) {
  std::unique_ptr<CIPRASICOV> d;
  pruebas::FallasTransaccion(*conexion.conexion, mensajes)
      .Pruebe(
          {},
          {"begin transaction", kElimine, Inserte("000", "240", "1", "5000", "000260001120"),
           Inserte("000", "112", "2", "1000", "000260001090"), "commit transaction"},
          [&] {
            d = Nuevo();
            ASSERT_TRUE(Edite(*d->Relaciones, 1, 1, QStringLiteral("1")));
            Escoja(*d->Distribucion, 0);
            Escoja(*d->Ventas, 0);
            d->Asocie();
            d->show();
          },
          [&] { d->Menu_ButtonClick(QStringLiteral("confirmar")); },
          [&](const std::vector<QString>& cajas) {
            EXPECT_EQ(cajas, std::vector<QString>{pruebas::FallasTransaccion::kLlaveDuplicada});
            EXPECT_EQ(d->pCancela.toStdString(), "SI");
          },
          [&](std::size_t i) {
            if (i == 1) conexion->EncoleFilas({"resultado", "mensaje"}, {{"0", ""}});
            else conexion->EncoleFilas({}, {});
          });
}

TEST_F(DialogoVinculo, SinCambiosVentaIncompletaYCierreDeVentana) {
  // Untouched: "NO" and nothing written.
  auto d = Nuevo();
  d->show();
  d->Menu_ButtonClick(QStringLiteral("confirmar"));
  EXPECT_TRUE(LotesNuevos().empty());
  EXPECT_EQ(d->pCancela, QStringLiteral("NO"));
  EXPECT_FALSE(d->isVisible());

  // A sale left uncovered keeps it open on that sale.
  d = Nuevo();
  d->show();
  ASSERT_TRUE(d->Relaciones->BorreLinea(0));
  const auto antes = mensajes.Cajas().size();
  d->Menu_ButtonClick(QStringLiteral("confirmar"));
  EXPECT_EQ(CajasNuevas(antes), std::vector<std::string>{"La venta [000260001120] no está asignada totalmente"});
  EXPECT_TRUE(d->isVisible());
  EXPECT_EQ(d->Ventas->FilaActual(), 1);
  EXPECT_TRUE(LotesNuevos().empty());

  // Closed by its frame after changes: the caller must take it as cancelled.
  d->close();
  EXPECT_EQ(d->pCancela, QStringLiteral("SI"));
  d = Nuevo();
  d->show();
  d->Menu_ButtonClick(QStringLiteral("salir"));
  EXPECT_EQ(d->pCancela, QStringLiteral("SI"));
  EXPECT_FALSE(d->isVisible());
}

}  // namespace ciprasicov_test_cpp
