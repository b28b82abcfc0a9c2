// The floating rates query on the scripted connection: who may look, the select each pair of
// filters builds, the rows and the empty answer, the rate code as typed, the rate list and an
// invalid date.
#include <gtest/gtest.h>

#include <QApplication>
#include <QDialog>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

#include "local/movements/tests/EntornoOrdenes.h"
#include "local/queries/CECONTAS.h"
#include "picklists/EtiquetaClic.h"
#include "picklists/GlobalesListas.h"
#include "platform/ui/Cuadricula.h"
#include "platform/ui/TamanoVentana.h"
#include "testing/Geometria.h"

namespace cecontas_test_cpp {

using Textos = std::vector<std::string>;

const std::string kSelect =
    "select nem_tas, convert(char(10),fec_inc,103), convert(numeric(11,4),por_tas)  from marbo..CETASAS  where "
    "por_tas != 0 ";
const char* const kNinguna = "No existen tasas variables con estos parámetros";

class ConsultaTasas : public pruebas::EntornoOrdenes {
 protected:
  CECONTAS* Abierta(const char* linea = pruebas::kCorredor) {
    auto* p = Abra<CECONTAS>(linea);
    p->Form_Activate();
    return p;
  }
  QString Mostrado(const plataforma::Cuadricula& g, int fila, int columna) const {
    return g.Modelo().data(g.Modelo().index(fila, columna), Qt::DisplayRole).toString();
  }
};

// Loading reads the server's date and time; only the exchange and the participants stay.
TEST_F(ConsultaTasas, LlamadoresYFechaDelServidor) {
  conexion_->EncoleFilas({"f", "h"}, {{"20261214", "10:00:00"}});
  const std::size_t marca = Posicion();
  Abra<CECONTAS>(pruebas::kBolsa);
  EXPECT_EQ(Desde(marca), Textos{"exec marbo..sp_CUST_fecha_hora 112"});
  EXPECT_EQ(gFechaServidor, "20261214");
  EXPECT_EQ(gHoraServidor, "10:00:00");
  const struct {
    const char* linea;
    bool rechazado;
  } casos[] = {
      {pruebas::kBolsa, false},
      {pruebas::kCorredor, false},
      {"-uDEPOSITA -tDEPAL -eDEPAL -iDEPOS", false},
      {"-uSUPERVIS -tSUREG -eSUREG -iSUPER", true},
  };
  for (const auto& c : casos) {
    SCOPED_TRACE(c.linea);
    const std::size_t cajas = mensajes_.Cajas().size();
    Abierta(c.linea);
    EXPECT_EQ(mensajes_.Cajas().size() > cajas ? UltimaCaja() : QString(),
              c.rechazado ? "Problemas obteniendo parámetro nemotécnico depositante" : "");
  }
}

// The select each pair of filters builds, newest first; the grid shows what came, the
// percentage through its format, and an empty answer is told.
TEST_F(ConsultaTasas, SentenciaPorFiltros) {
  const struct {
    const char* tasa;
    const char* fecha;
    std::string condicion;
  } casos[] = {
      {"", "", ""},
      {"TBP", "", " and nem_tas = 'TBP'"},
      {"", "27/10/2026", " and convert(char(8),fec_inc,112) = '20261027'"},
      {"TBP", "27/10/2026", " and nem_tas = 'TBP' and convert(char(8),fec_inc,112) = '20261027'"},
      {"O'K", "", " and nem_tas = 'O''K'"},
  };
  CECONTAS* p = Abierta();
  for (const auto& c : casos) {
    SCOPED_TRACE(c.condicion);
    p->txtnem_tas->setText(QString::fromLatin1(c.tasa));
    p->txtfec_inc->setText(QString::fromLatin1(c.fecha));
    conexion_->EncoleFilas({"t", "f", "p"}, {{"TBP", "27/10/2026", "4.3500"}, {"TED", "27/10/2026", "3.2000"}});
    const std::size_t marca = Posicion();
    p->CmdRefrescar->click();
    EXPECT_EQ(Desde(marca), Textos{kSelect + c.condicion + " order by fec_inc desc "});
    ASSERT_EQ(p->TIPOGRID->CantidadFilas(), 2);
    EXPECT_EQ(p->Filas(), 2);
    EXPECT_EQ(p->TIPOGRID->Texto(1, 0), "TED");
    EXPECT_EQ(p->TIPOGRID->Texto(0, 1), "27/10/2026");
    EXPECT_EQ(p->TIPOGRID->Texto(0, 2), "4.3500");
    EXPECT_EQ(Mostrado(*p->TIPOGRID, 1, 2), "3.2000");
  }
  EXPECT_TRUE(mensajes_.Cajas().empty());
  conexion_->EncoleFilas({"t", "f", "p"}, {});
  p->CmdRefrescar->click();
  EXPECT_EQ(Cajas(), (std::vector<QString>{gNombreEmpresa + "|" + kNinguna}));
  EXPECT_EQ(p->TIPOGRID->CantidadFilas(), 0);
  EXPECT_EQ(p->Filas(), 0);
}

// The rate code turns to capitals and a blank to "_" as it is typed; typing in either box
// empties the grid; leaving a rate code queries, leaving an empty one does not.
TEST_F(ConsultaTasas, CodigoDigitadoYCambiosVacianLaCuadricula) {
  CECONTAS* p = Abierta();
  QTest::keyClicks(p->txtnem_tas, "t b");
  EXPECT_EQ(p->txtnem_tas->text(), "T_B");
  for (QLineEdit* caja : {p->txtnem_tas, p->txtfec_inc}) {
    conexion_->EncoleFilas({"t", "f", "p"}, {{"T_B", "27/10/2026", "4.3500"}});
    p->CmdRefrescar->click();
    ASSERT_EQ(p->TIPOGRID->CantidadFilas(), 1);
    QTest::keyClicks(caja, "1");
    EXPECT_EQ(p->TIPOGRID->CantidadFilas(), 0);
    EXPECT_EQ(p->Filas(), 0);
  }
  p->txtfec_inc->clear();
  p->txtnem_tas->setText("TBP");
  conexion_->EncoleFilas({"t", "f", "p"}, {{"TBP", "27/10/2026", "4.3500"}});
  std::size_t marca = Posicion();
  Salga(p->txtnem_tas);
  EXPECT_EQ(Desde(marca), Textos{kSelect + " and nem_tas = 'TBP' order by fec_inc desc "});
  p->txtnem_tas->clear();
  marca = Posicion();
  Salga(p->txtnem_tas);
  Salga(p->txtfec_inc);
  EXPECT_TRUE(Desde(marca).empty());
}

// A rate chosen in the list queries at once; a list left without a choice runs nothing.
TEST_F(ConsultaTasas, ListaDeTasas) {
  CECONTAS* p = Abierta();
  for (const char* elegida : {"TED  ", ""}) {
    SCOPED_TRACE(elegida);
    p->txtnem_tas->setText("LIB6");
    modales_.Guione(QStringLiteral("CEHLPTAS"), [elegida](QDialog&) {
      EXPECT_TRUE(gTasaAyuda.isEmpty());
      gTasaAyuda = QString::fromLatin1(elegida);
      return 0;
    });
    conexion_->EncoleFilas({"t", "f", "p"}, {{"TED", "27/10/2026", "3.2000"}});
    const std::size_t marca = Posicion();
    p->Label1->alClic();
    const bool elegido = *elegida != '\0';
    EXPECT_EQ(p->txtnem_tas->text(), elegido ? "TED" : "");
    EXPECT_EQ(Desde(marca),
              elegido ? Textos{kSelect + " and nem_tas = 'TED' order by fec_inc desc "} : Textos{});
    EXPECT_EQ(p->TIPOGRID->CantidadFilas(), elegido ? 1 : 0);
  }
}

// A date typed is written back as DD/MM/YYYY and queries; one that is no date is told, cleared
// and runs nothing.
TEST_F(ConsultaTasas, FechaDigitada) {
  CECONTAS* p = Abierta();
  p->txtfec_inc->setText("32/10/2026");
  std::size_t marca = Posicion();
  Salga(p->txtfec_inc);
  EXPECT_EQ(UltimaCaja(), "Fecha incorrecta");
  EXPECT_TRUE(p->txtfec_inc->text().isEmpty());
  EXPECT_TRUE(Desde(marca).empty());
  p->txtfec_inc->setText("27102026");
  conexion_->EncoleFilas({"t", "f", "p"}, {{"TBP", "27/10/2026", "4.3500"}});
  marca = Posicion();
  Salga(p->txtfec_inc);
  EXPECT_EQ(p->txtfec_inc->text(), "27/10/2026");
  EXPECT_EQ(Desde(marca),
            Textos{kSelect + " and convert(char(8),fec_inc,112) = '20261027' order by fec_inc desc "});
}

// Filled with more rows than it shows, the grid keeps its three columns whole beside the row
// numbers and the scroll bar: the window grows with it, as on the desktop.
TEST_F(ConsultaTasas, LlenaMuestraSusTresColumnasEnteras) {
  CECONTAS* p = Abierta();
  plataforma::CrezcaConContenido(p);
  p->show();
  QApplication::processEvents();
  conexion_->EncoleFilas({"t", "f", "p"}, std::vector<std::vector<std::string>>(150, {"TBP", "27/10/2026", "4.3500"}));
  const std::size_t marca = Posicion();
  p->CmdRefrescar->click();
  QApplication::processEvents();
  EXPECT_EQ(Desde(marca), Textos{kSelect + " order by fec_inc desc "});
  ASSERT_EQ(p->TIPOGRID->CantidadFilas(), 150);
  for (int columna = 0; columna < 3; ++columna) EXPECT_TRUE(pruebas::ColumnaALaVista(*p->TIPOGRID, columna)) << columna;
}

}  // namespace cecontas_test_cpp
