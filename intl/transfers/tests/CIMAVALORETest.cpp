// The batches screen on the scripted connection: its set-up, the state list, the enabling of a
// shown batch, the detail's caption and place, the annulment and the confirmation's options.
#include <QComboBox>
#include <QDialog>
#include <QLineEdit>
#include <QRadioButton>
#include <QScreen>

#include "foundation/claCampo.h"
#include "intl/transfers/CIMADETVAL.h"
#include "intl/transfers/CIMAVALORE.h"
#include "intl/transfers/CIPRCONLOT.h"
#include "intl/transfers/tests/EntornoLotes.h"
#include "platform/ui/Cuadricula.h"

namespace cimavalore_test_cpp {

using pruebas::EntornoLotes;

struct PantallaLotes : EntornoLotes {
  std::unique_ptr<CIMAVALORE> Abra(const char* linea = pruebas::kLineaBolsa) {
    gLineaComandos = QString::fromLatin1(linea);
    auto p = std::make_unique<CIMAVALORE>();
    Marque();
    return p;
  }
  // The grid row of batch 12 and its record, as the engine reads it on modify mode.
  void FilaYRegistro(CIMAVALORE& p, const char* estado, const char* monto) {
    p.Lotes->AgregueFila({"DEPAL", "DEPAL", "2", "12", "11/12/2026", estado, monto});
    p.Lotes->FijeFilaActual(0, 0);
    Marque();
    SinLiquidacion();
    conexion->EncoleFilas(kColumnas, {{"DEPAL", "DEPAL", "2", "12", "11/12/2026", estado, "02", "02", "1", monto,
                                       "00000000000000AB"}});
  }
  const std::vector<std::string> kColumnas = {"nem_dep", "nem_suc", "cod_custodio", "lote", "fecha", "estado_lot",
                                              "cod_mon_ori", "cod_mon_con", "ultimo_asignado", "monto",
                                              "timestamp"};
};

const std::string kBusqueda =
    "select l.nem_dep,l.nem_suc,l.cod_custodio,l.lote,convert(char(10),l.fecha,103),l.estado_lot,l.monto from "
    "custodia..INT_LOTE l, custodia..INT_CUSTODIO c, marbo..CEDEPOSI d, marbo..CEMONEDA m1, marbo..CEMONEDA m2 "
    "where l.cod_custodio=c.cod_custodio and l.nem_dep=d.nem_dep and l.nem_suc=d.nem_suc and "
    "l.cod_mon_ori=m1.cod_mon and l.cod_mon_con=m2.cod_mon";
const std::string kOrden = "\r\norder by l.nem_dep, l.nem_suc, l.lote";

TEST_F(PantallaLotes, LosCamposEnElOrdenDeLaTablaYElDepositanteFijo) {
  const struct {
    const char* linea;
    bool fijo;
  } casos[] = {{pruebas::kLineaBolsa, false}, {pruebas::kLineaDepositante, true}};
  for (const auto& k : casos) {
    SCOPED_TRACE(k.linea);
    auto p = Abra(k.linea);
    EXPECT_EQ(p->EsDepositante(), k.fijo);
    QStringList columnas;
    for (const auto& c : p->Pantalla.Campo)
      if (c->Pertenece()) columnas << c->Campo;
    EXPECT_EQ(columnas.join(','), "nem_dep,nem_suc,cod_custodio,lote,fecha,estado_lot,cod_mon_ori,cod_mon_con,"
                                  "ultimo_asignado,monto,timestamp");
    const claCampo& dep = *p->Pantalla.Campo[0];
    EXPECT_EQ(dep.Consultable || dep.Incluible || dep.Modificable, !k.fijo);
    EXPECT_EQ(p->Pantalla.proceso, "CIMAVALO");
    EXPECT_EQ(p->Pantalla.SP_alta, "sp_alta_INT_LOTE");
    // An empty search; a depositant's carries its own pair, which it cannot type.
    SinLiquidacion();
    p->Menu("buscar");
    EXPECT_EQ(p->txNem_dep->text(), k.fijo ? "DEPAL" : "");
    EXPECT_EQ(p->txNem_dep->isEnabled(), !k.fijo);
    Marque();
    SinLiquidacion();
    p->Menu("buscar");
    const std::string propio = k.fijo ? " and lower(l.nem_dep)='depal' and lower(l.nem_suc)='depal'" : "";
    EXPECT_EQ(LotesNuevos().back(), kBusqueda + propio + kOrden);
  }
}

TEST_F(PantallaLotes, ElEstadoEscogidoEsLaLetraDeSuPosicion) {
  auto p = Abra();
  const struct {
    int indice;
    const char* letra;
  } casos[] = {{0, "I"}, {1, "A"}, {2, "N"}, {-1, ""}};
  for (const auto& k : casos) {
    p->coEstado->setCurrentIndex(k.indice);
    p->CopieEstado();
    EXPECT_EQ(p->txEstado->text(), k.letra);
    p->txEstado->setText(k.letra);
    p->manLleneCamposVisibles();
    EXPECT_EQ(p->coEstado->currentIndex(), k.indice);
  }
  p->txEstado->setText("X");
  p->manLleneCamposVisibles();
  EXPECT_EQ(p->coEstado->currentIndex(), -1);
  // The search of a state takes the letter the list gives.
  SinLiquidacion();
  p->Menu("buscar");
  p->coEstado->setCurrentIndex(1);
  Marque();
  SinLiquidacion();
  p->Menu("buscar");
  EXPECT_EQ(LotesNuevos().back(), kBusqueda + " and lower(l.estado_lot)='a'" + kOrden);
}

// Only an open batch without securities lets its currencies, custodian and depositant change.
TEST_F(PantallaLotes, UnLoteConValoresOCerradoGuardaSusDatos) {
  const struct {
    const char* estado;
    const char* monto;
    bool monedas, demas;
  } casos[] = {{"I", "0.00", true, true}, {"I", "1500.00", false, false}, {"A", "0.00", false, false}};
  for (const auto& k : casos) {
    SCOPED_TRACE(std::string(k.estado) + k.monto);
    auto p = Abra();
    SinLiquidacion();
    p->Menu("agregar");
    p->txEstado->setText(k.estado);
    p->txMonto->setText(k.monto);
    p->manLleneCamposVisibles();
    EXPECT_EQ(p->txCod_mon_ori->isEnabled(), k.monedas);
    EXPECT_EQ(p->txCod_mon_con->isEnabled(), k.monedas);
    EXPECT_EQ(p->txCod_custodio->isEnabled(), k.demas);
    EXPECT_EQ(p->txNem_dep->isEnabled(), k.demas);
  }
}

TEST_F(PantallaLotes, ElDetalleLlevaElLoteEnSuTituloYSeColocaBajoLaMoneda) {
  auto p = Abra();
  p->setGeometry(30, 45, 800, 600);
  SinLiquidacion();
  p->Menu("detalle");
  SinLiquidacion();
  p->Lotes->AgregueFila({"DEPAL", "DEPAL", "2", "12", "11/12/2026", "I", "0.00"});
  p->Lotes->FijeFilaActual(-1);
  p->Menu("detalle");
  EXPECT_EQ(mensajes.Textos(), (std::vector<QString>{"No hay ningún lote en la cuadrícula, use la opción de búsqueda",
                                                     "Deberá escoger el lote a detallar en la cuadrícula"}));
  FilaYRegistro(*p, "I", "0.00");
  QString titulo, dep;
  QPoint lugar;
  int ancho = 0;
  bool entero = false;
  std::int32_t lote = 0;
  modales.Guione("CIMADETVAL", [&](QDialog& d) {
    auto& detalle = static_cast<CIMADETVAL&>(d);
    titulo = detalle.windowTitle();
    lugar = detalle.pos();
    ancho = detalle.frameGeometry().width();
    entero = detalle.screen()->availableGeometry().contains(QRect(detalle.pos(), detalle.size()));
    dep = detalle.pDepositante + "/" + detalle.pSucursal;
    lote = detalle.pLote;
    return 0;
  });
  p->Menu("detalle");
  EXPECT_EQ(titulo, "Detalle de valores para el lote número [0000012]");
  EXPECT_EQ(dep, "DEPAL/DEPAL");
  EXPECT_EQ(lote, 12);
  const QPoint caja = p->txCod_mon_con->mapTo(p.get(), QPoint(0, 0));
  // Under the currency box, moved left only as far as keeps it whole on the screen.
  const QPoint bajoLaMoneda(30 + 7, 45 + caja.y() + p->txCod_mon_con->height() + 13);
  EXPECT_EQ(lugar.y(), bajoLaMoneda.y());
  EXPECT_TRUE(entero);
  if (bajoLaMoneda.x() + ancho <= p->screen()->availableGeometry().width()) EXPECT_EQ(lugar.x(), bajoLaMoneda.x());
}

TEST_F(PantallaLotes, UnLoteAnuladoOAplicadoNoSeAnula) {
  const struct {
    const char* estado;
    const char* texto;
  } casos[] = {{"N", "El Lote está anulado"}, {"A", "El Lote ya ha sido actualizado"}};
  for (const auto& k : casos) {
    auto p = Abra();
    FilaYRegistro(*p, k.estado, "0.00");
    p->Menu("borrar");
    ASSERT_FALSE(mensajes.Cajas().empty());
    EXPECT_EQ(mensajes.Cajas().back().texto, k.texto);
    EXPECT_EQ(mensajes.Cajas().back().titulo, "No se puede anular el lote");
    for (const auto& lote : LotesNuevos()) EXPECT_EQ(lote.find("sp_INT_AnuleLote"), std::string::npos);
  }
}

TEST_F(PantallaLotes, LaAnulacionPreguntaYMarcaElLoteNulo) {
  const struct {
    bool respuesta;  // a row "0" came, or none
    const char* estado;
    int cajas;
  } casos[] = {{true, "N", 1}, {false, "I", 2}};
  for (const auto& k : casos) {
    mensajes.Responda(plataforma::vbYes);
    gLineaComandos = QString::fromLatin1(pruebas::kLineaDepositante);
    auto p = std::make_unique<CIMAVALORE>();
    FilaYRegistro(*p, "I", "1500.00");
    for (int i = 0; i < 4; ++i) conexion->EncoleFilas({"x"}, {});  // the names of the record
    if (k.respuesta) conexion->EncoleFilas({"resultado", "mensaje"}, {{"0", "Lote anulado"}});
    const std::size_t antes = mensajes.Cajas().size();
    p->Menu("borrar");
    ASSERT_EQ(mensajes.Cajas().size(), antes + k.cajas) << mensajes.Textos().back().toStdString();
    const auto& pregunta = mensajes.Cajas()[antes];
    EXPECT_EQ(pregunta.texto, "Anulará el lote [12], eliminando todos los títulos y cupones asociados, ¿desea continuar?");
    EXPECT_EQ(pregunta.titulo, " Anulación de lotes ");
    EXPECT_EQ(LotesNuevos().back(),
              "execute custodia..sp_INT_AnuleLote\r\n@lote=12\r\n,@llamada='e'\r\n,@usuario='DEPOSITA'\r\n"
              ",@sistema='VORTA'\r\n,@proceso='CIMAVALO'\r\n,@empresa='DEPAL'");
    EXPECT_EQ(p->txEstado->text(), k.estado);
    if (k.respuesta) {
      EXPECT_EQ(p->coEstado->currentText(), "Nulo");
    } else {
      EXPECT_EQ(mensajes.Cajas().back().texto,
                "No hay mensajes del servidor de base de datos, puede haberse cancelado la anulación");
    }
  }
}

TEST_F(PantallaLotes, LaConfirmacionSeAbreSegunLasFilasEscogidasYLuegoBuscaLasPendientes) {
  const struct {
    bool escoger;
    std::int16_t opcion;
  } casos[] = {{true, 1}, {false, 3}};
  for (const auto& k : casos) {
    auto p = Abra();
    p->Lotes->AgregueFila({"DEPAL", "DEPAL", "2", "12", "11/12/2026", "I", "1500.00"});
    if (k.escoger) p->Lotes->SeleccioneFilas(0, 0);
    std::int16_t opcion = 0;
    bool escogidos = false;
    modales.Guione("CIPRCONLOT", [&](QDialog& d) {
      auto& c = static_cast<CIPRCONLOT&>(d);
      opcion = c.pOpcion;
      escogidos = c.opLosEscogidos->isChecked();
      return 0;
    });
    SinLiquidacion();
    p->Menu("aplicar");
    EXPECT_EQ(opcion, k.opcion);
    EXPECT_EQ(escogidos, k.escoger);
    EXPECT_EQ(p->coEstado->currentText(), "Incluído");
    EXPECT_EQ(LotesNuevos().back(), kBusqueda + " and lower(l.estado_lot)='i'" + kOrden);
  }
}

TEST_F(PantallaLotes, MientrasCorreLaLiquidacionSoloSalirActua) {
  auto p = Abra();
  conexion->EncoleFilas({"estado"}, {{"1"}});
  p->Menu("agregar");
  EXPECT_EQ(p->Pantalla.modo, "X");
  ASSERT_EQ(mensajes.Textos().size(), 1u);
  EXPECT_EQ(mensajes.Textos()[0], "Se está ejecutando el bloqueo de valores o la liquidación. Por favor espere.");
}

}  // namespace cimavalore_test_cpp
