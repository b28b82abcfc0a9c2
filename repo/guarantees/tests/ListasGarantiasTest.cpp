// The two pick lists of the guarantee screen on the scripted connection: their statements for
// each caller and filter, the keys their boxes take, and what a choice, "Limpiar" and "Salir"
// leave in the globals. Also the help-list shape's pieces they brought: a "Limpiar" key, boxes
// that refill on every change, digit-only and upper-case boxes, column formats and a choice of
// result columns.
#include <gtest/gtest.h>

#include <QAction>
#include <QHeaderView>
#include <QLineEdit>
#include <QScreen>
#include <QTest>
#include <algorithm>

#include "EntornoGarantias.h"
#include "platform/ui/BarraHerramientas.h"
#include "platform/ui/Cuadricula.h"
#include "repo/guarantees/MEHLPAPO.h"
#include "repo/guarantees/MSHLPGAR.h"

namespace listas_garantias_test_cpp {

using Textos = std::vector<std::string>;

const std::string kOperaciones =
    "select distinct m.num_ope, m.nemo_pue, m.nemo_sucur, m.monto_ope, m.por_gar, substring(v.Cuenta,9,6) as 'Cuenta' "
    "from bursatil..MSGAROPE m, custodia..vwInformation_warranty v where m.num_ope = v.NumeroContratoHoy and m.cons = 1";
const std::string kGarante = " and v.Posicion = 'Garante' order by num_ope";

std::string Disponibles(const char* emi, const char* ins, const char* serie, const char* cuenta, const char* ope) {
  return std::string("exec estandar..sp_ME_dispoinble_aportes @nemo_emi = ") + emi + ", @nemo_ins = " + ins +
         ", @serie = " + serie + ", @pcuenta = " + cuenta + ", @num_ope = " + ope + ", @monto_aporte = 0";
}

class ListasGarantias : public pruebas::EntornoGarantias {
 protected:
  void EncoleOperaciones() {
    conexion_->EncoleFilas(Columnas(6), {{"0002612000", "ALDEB", "ALDEB", "800000.00", "125.0000", "000006"},
                                         {"0002612006", "ALDEB", "ALDEB", "2400000.00", "125.0000", "000795"}});
  }
  void EncoleDisponibles() {
    conexion_->EncoleFilas(Columnas(9), {{"VALORES", "MHAC ", "TP   ", "G270121   ", "000000", "0002612000", "250000.00",
                                          "DOREZ", "021010000000004"}});
  }
  static void Pulse(FormaAyuda& f, const char* clave) { f.Tbar2->Boton(QString::fromLatin1(clave))->trigger(); }
  // Each box over the column it filters: its left edge and width are the column's, also after
  // the first of them is widened.
  static void ReviseFiltrosSobreColumnas(FormaAyuda& f, std::vector<std::pair<const char*, int>> cajas) {
    for (int vez = 0; vez < 2; ++vez) {
      for (const auto& [nombre, columna] : cajas) {
        const QLineEdit* caja = f.Filtro(nombre);
        const int borde = f.tabla->viewport()->mapTo(&f, QPoint(f.tabla->columnViewportPosition(columna), 0)).x();
        EXPECT_EQ(caja->mapTo(&f, QPoint(0, 0)).x(), borde) << nombre << " " << vez;
        EXPECT_EQ(caja->width(), f.tabla->columnWidth(columna)) << nombre << " " << vez;
      }
      f.tabla->horizontalHeader()->resizeSection(cajas.front().second, 150);
    }
  }
};

// The exchange sees every operation, anybody else its company and branch; each typed filter
// narrows at once, apostrophes doubled; the operation box takes digits only.
TEST_F(ListasGarantias, OperacionesPorLlamadorYFiltros) {
  for (const auto& [linea, restriccion] :
       {std::pair{pruebas::kBolsaGarantias, std::string()},
        std::pair{pruebas::kCorredorGarantias, std::string(" and nemo_pue = 'ALDEB' and nemo_sucur = 'ALDEB'")}}) {
    gLineaComandos = QString::fromLatin1(linea);
    MSHLPGAR lista;
    EncoleOperaciones();
    const std::size_t m = Posicion();
    lista.show();
    EXPECT_EQ(Desde(m), Textos{kOperaciones + restriccion + kGarante});
    EXPECT_EQ(lista.tabla->CantidadFilas(), 2);
    EXPECT_EQ(lista.tabla->FilaActual(), 0);
    EXPECT_EQ(lista.tabla->Modelo().data(lista.tabla->Modelo().index(0, 3), Qt::DisplayRole).toString(), "800,000.00");
    EXPECT_EQ(lista.tabla->Modelo().data(lista.tabla->Modelo().index(0, 4), Qt::DisplayRole).toString(), "125.00");
  }
  MSHLPGAR lista;
  lista.show();
  ReviseFiltrosSobreColumnas(lista, {{"txtOperacion", 0}, {"txtnem_dep", 1}, {"txtnem_suc", 2}});
  const std::size_t m = Posicion();
  QTest::keyClicks(lista.Filtro("txtOperacion"), "1a.2");
  lista.Filtro("txtnem_dep")->setText("O'B");
  EXPECT_EQ(lista.Filtro("txtOperacion")->text(), "12");
  const std::string base = kOperaciones + " and nemo_pue = 'ALDEB' and nemo_sucur = 'ALDEB'";
  EXPECT_EQ(Desde(m), (Textos{base + " and num_ope like '%1%'" + kGarante, base + " and num_ope like '%12%'" + kGarante,
                              base + " and num_ope like '%12%' and nemo_pue like '%O''B%'" + kGarante}));
  const std::size_t l = Posicion();
  Pulse(lista, "Limpiar");
  EXPECT_EQ(Desde(l).back(), base + kGarante);
  EXPECT_TRUE(lista.Filtro("txtOperacion")->text().isEmpty());
}

// A choice hands back the operation and its account; "Salir" empties the operation only.
TEST_F(ListasGarantias, OperacionEscogidaYSalir) {
  gLineaComandos = QString::fromLatin1(pruebas::kBolsaGarantias);
  {
    MSHLPGAR lista;
    EncoleOperaciones();
    lista.show();
    lista.tabla->FijeFilaActual(1, 0);
    Pulse(lista, "Aceptar");
    EXPECT_EQ(gOperacionAyuda, "0002612006");
    EXPECT_EQ(gCuentaAyuda, "000795");
  }
  MSHLPGAR lista;
  lista.show();
  Pulse(lista, "Salir");
  EXPECT_TRUE(gOperacionAyuda.isEmpty());
  EXPECT_EQ(gCuentaAyuda, "000795");
}

// Prefix patterns or null, the operation handed in; issuer and account boxes upper-case what is
// typed; "Limpiar" keeps the account filter.
TEST_F(ListasGarantias, DisponiblesPorFiltrosYOperacion) {
  gOperacionTraspaso = QStringLiteral(" 0002612000 ");
  MEHLPAPO lista;
  EncoleDisponibles();
  const std::size_t m = Posicion();
  lista.show();
  EXPECT_EQ(Desde(m), Textos{Disponibles("null", "null", "null", "null", "'0002612000%'")});
  EXPECT_EQ(lista.tabla->Texto(0, 0), "MHAC ");
  EXPECT_EQ(lista.tabla->Texto(0, 6), "VALORES") << "the procedure's first column is the grid's 'Tipo'";
  // The designed size, wider when the columns need it, within the screen.
  EXPECT_EQ(lista.height(), 5100 / 15);
  EXPECT_GE(lista.frameGeometry().width(), std::min(13692 / 15, lista.screen()->availableGeometry().width()));
  ReviseFiltrosSobreColumnas(lista, {{"txtnem_emi", 0}, {"txtnem_ins", 1}, {"txtserie", 2}, {"txtisin", 3}});
  const std::size_t n = Posicion();
  QTest::keyClicks(lista.Filtro("txtnem_emi"), "mh");
  lista.Filtro("txtnem_ins")->setText("tp");
  lista.Filtro("txtisin")->setText("o'0");
  EXPECT_EQ(lista.Filtro("txtnem_emi")->text(), "MH");
  EXPECT_EQ(Desde(n).back(), Disponibles("'MH%'", "'tp%'", "null", "'O''0%'", "'0002612000%'"));
  Pulse(lista, "Limpiar");
  EXPECT_EQ(Desde(n).back(), Disponibles("null", "null", "null", "'O''0%'", "'0002612000%'"));

  gOperacionTraspaso.clear();
  MEHLPAPO sin;
  const std::size_t s = Posicion();
  sin.show();
  EXPECT_EQ(Desde(s), Textos{Disponibles("null", "null", "null", "null", "null")});
}

// The chosen row and its issue; an issue not found leaves the ISIN empty (no choice) while the
// row's values are already handed; "Salir" empties issuer, instrument, series and ISIN only.
TEST_F(ListasGarantias, DisponibleEscogidoConSuEmision) {
  const std::string emision =
      "select num_isi, cenac, multiplos from estandar..vista_EMISION where nemo_emi = 'MHAC ' and nemo_ins = 'TP   ' "
      "and serie = 'G270121   '";
  for (bool hay : {true, false}) {
    gIsinTraspaso.clear();
    gCenacAyuda = gMultiplosAyuda = QStringLiteral("antes");
    MEHLPAPO lista;
    EncoleDisponibles();
    lista.show();
    if (hay)
      conexion_->EncoleFilas(Columnas(3), {{"KTMHAC010373", "1", "100000.00"}});
    else
      EncoleVacio();
    const std::size_t m = Posicion();
    Pulse(lista, "Aceptar");
    EXPECT_EQ(Desde(m), Textos{emision});
    EXPECT_EQ(gIsinTraspaso, hay ? "KTMHAC010373" : "");
    EXPECT_EQ(gCenacAyuda, hay ? "1" : "antes");
    EXPECT_EQ(gMultiplosAyuda, hay ? "100000.00" : "antes");
    EXPECT_EQ((QStringList{gEmisorAyuda, gInstrumentoAyuda, gSerieAyuda, gCuentaAyuda, gOperacionTraspaso, gMontoTraspaso,
                           gTipoAyuda, gCuentaValorAyuda}),
              (QStringList{"MHAC ", "TP   ", "G270121   ", "000000", "0002612000", "250000.00", "VALORES", "021010000000004"}));
  }
  MEHLPAPO lista;
  lista.show();
  Pulse(lista, "Salir");
  EXPECT_EQ((QStringList{gEmisorAyuda, gInstrumentoAyuda, gSerieAyuda, gIsinTraspaso, gCuentaAyuda, gMontoTraspaso}),
            (QStringList{"", "", "", "", "000000", "250000.00"}));
}

}  // namespace listas_garantias_test_cpp
