// The titles of a value group on the scripted connection: a closed batch refuses changes, the
// coupons of exactly one chosen title on demand, and the removal from the last chosen title to
// the first, a row leaving the grid only on the server's 0.
#include <QAction>
#include <QDialog>

#include "intl/transfers/CIUTVERVAL.h"
#include "intl/transfers/tests/EntornoLotes.h"
#include "platform/ui/Cuadricula.h"

namespace ciutverval_test_cpp {

using pruebas::EntornoLotes;

const std::vector<std::string> kTitulos = {"num_titulo", "fecha_vencim", "monto", "timestamp"};

struct PantallaTitulos : EntornoLotes {
  // Batch 12, group 3, in `estado`, with `n` titles LT..01 to LT..0n.
  std::unique_ptr<CIUTVERVAL> Abra(const char* estado, int n) {
    gLineaComandos = QString::fromLatin1(pruebas::kLineaDepositante);
    auto p = std::make_unique<CIUTVERVAL>();
    p->pLote = 12;
    p->pConsecutivo = 3;
    Marque();
    if (*estado) conexion->EncoleFilas({"estado_lot"}, {{estado}});
    else conexion->EncoleFilas({"estado_lot"}, {});
    std::vector<std::vector<std::string>> filas;
    for (int i = 1; i <= n; ++i)
      filas.push_back({"LT00000000" + std::string(i < 10 ? "0" : "") + std::to_string(i), "15/11/2028",
                       i == 8 ? "1000.50" : "50000.00", "00000000000000A" + std::to_string(i)});
    conexion->EncoleFilas(kTitulos, filas);
    p->Cargue();
    return p;
  }
  static std::string Baja(const char* titulo, const char* version, const char* despues) {
    return std::string("execute custodia..sp_baja_INT_TMP_TITULO\r\n @lote=12\r\n,@consecutivo=3\r\n,@num_titulo='") +
           titulo + "'\r\n,@timestamp=0x" + version +
           "\r\n,@sistema='VORTA'\r\n,@cod_pro='CIMAVALO'\r\n,@nem_emp='DEPAL'\r\n,@usuario='DEPOSITA'\r\n"
           ",@datos_antes=null\r\n,@datos_despues='E,INT_TMP_TITULO,12,3," + titulo + "," + despues + "'";
  }
};

TEST_F(PantallaTitulos, AbreConElEstadoDelLoteYSusTitulos) {
  auto p = Abra("I", 2);
  EXPECT_EQ(LotesNuevos(),
            (std::vector<std::string>{"select estado_lot\r\nfrom custodia..INT_LOTE\r\nwhere lote=12",
                                      "select num_titulo, convert(char(10),fecha_vencim,103), monto, timestamp from "
                                      "custodia..INT_TMP_TITULO holdlock where lote=12 and consecutivo=3"}));
  EXPECT_EQ(p->dtTitulos->CantidadFilas(), 2);
  EXPECT_EQ(p->dtTitulos->Texto(1, 0), "LT0000000002");
  EXPECT_EQ(p->EstadoLote(), "I");
}

TEST_F(PantallaTitulos, UnLoteCerradoNoAgregaNiEliminaValores) {
  for (const char* estado : {"A", ""}) {  // unread is taken as annulled
    auto p = Abra(estado, 1);
    p->dtTitulos->SeleccioneFilas(0, 0);
    Marque();
    p->Menu("agregar");
    p->Menu("borrar");
    EXPECT_TRUE(LotesNuevos().empty());
    EXPECT_TRUE(modales.Mostradas().empty());
  }
  EXPECT_EQ(mensajes.Textos(), (std::vector<QString>{"Lote cerrado, no puede incluir valores",
                                                     "Lote cerrado, no puede eliminar valores",
                                                     "Lote cerrado, no puede incluir valores",
                                                     "Lote cerrado, no puede eliminar valores"}));
}

TEST_F(PantallaTitulos, LosCuponesDeUnSoloTituloEscogidoYSoloAlVerlos) {
  auto p = Abra("I", 3);
  QAction* ver = p->BarraMenu->Boton("ver");
  EXPECT_EQ(ver->toolTip(), "Ver cupones: [ NO ]");
  p->dtTitulos->SeleccioneFilas(1, 1);
  Marque();
  p->LleneCupones();
  EXPECT_TRUE(LotesNuevos().empty());  // not shown yet
  conexion->EncoleFilas({"num_cupon", "i", "v", "monto", "t"}, {{"000000000001", "15/11/2026", "15/05/2027", "1500.00", "AB"}});
  p->Menu("ver");
  EXPECT_EQ(ver->toolTip(), "Ver cupones: [ SI ]");
  EXPECT_EQ(ver->icon().cacheKey(), p->Imagenes().Imagen(3).cacheKey());
  EXPECT_EQ(LotesNuevos(), (std::vector<std::string>{
                               "select num_cupon, convert(char(10),fecha_inicio,103),convert(char(10),fecha_vencim,"
                               "103), monto, timestamp\r\nfrom custodia..INT_TMP_CUPON holdlock\r\nwhere lote=12\r\n"
                               "and consecutivo=3\r\nand num_titulo='LT0000000002'"}));
  EXPECT_EQ(p->dtCupones->CantidadFilas(), 1);
  EXPECT_EQ(p->dtCupones->Texto(0, 3), "1500.00");
  EXPECT_EQ(p->dtCupones->Texto(0, 4), "");
  // Two chosen: none.
  p->dtTitulos->SeleccioneFilas(0, 1);
  Marque();
  p->LleneCupones();
  EXPECT_TRUE(LotesNuevos().empty());
  EXPECT_EQ(p->dtCupones->CantidadFilas(), 0);
  p->Menu("ver");
  EXPECT_EQ(ver->toolTip(), "Ver cupones: [ NO ]");
  EXPECT_EQ(ver->icon().cacheKey(), p->Imagenes().Imagen(4).cacheKey());
}

TEST_F(PantallaTitulos, SeEliminanDelUltimoEscogidoAlPrimeroYSoloConCero) {
  auto p = Abra("I", 8);
  for (int fila : {1, 4, 6}) p->dtTitulos->SeleccioneFilas(fila, fila);
  mensajes.Responda(plataforma::vbYes);
  Marque();
  conexion->EncoleFilas({"resultado", "mensaje"}, {{"0", "Título eliminado"}});
  conexion->EncoleFilas({"resultado", "mensaje"}, {{"1", "El título fue modificado por otro usuario."}});
  p->Menu("borrar");  // the third gets no answer at all
  ASSERT_FALSE(mensajes.Cajas().empty());
  EXPECT_EQ(mensajes.Cajas()[0].texto, "Eliminará [3] títulos de sus registros temporales, ¿desea proceder?");
  EXPECT_EQ(mensajes.Cajas()[0].titulo, "Eliminación de títulos");
  EXPECT_EQ(LotesNuevos(), (std::vector<std::string>{Baja("LT0000000007", "00000000000000A7", "50000,15/11/2028"),
                                                     Baja("LT0000000005", "00000000000000A5", "50000,15/11/2028"),
                                                     Baja("LT0000000002", "00000000000000A2", "50000,15/11/2028")}));
  EXPECT_EQ(mensajes.Textos().back(),
            "No se recibió información del servidor de base de datos respecto a la eliminación");
  QStringList quedan;
  for (int f = 0; f < p->dtTitulos->CantidadFilas(); ++f) quedan << p->dtTitulos->Texto(f, 0).right(1);
  EXPECT_EQ(quedan.join(""), "1234568");
}

// The row version goes bare after "0x": a title whose version is not 16 hexadecimal digits is
// not sent, says so and stays; the others go on.
TEST_F(PantallaTitulos, VersionInvalidaNoSeEnvia) {
  auto p = Abra("I", 5);
  p->dtTitulos->FijeTexto(3, 3, "00000000000000A4 or 1=1");
  for (int fila : {1, 3}) p->dtTitulos->SeleccioneFilas(fila, fila);
  mensajes.Responda(plataforma::vbYes);
  Marque();
  conexion->EncoleFilas({"resultado", "mensaje"}, {{"0", "Título eliminado"}});
  p->Menu("borrar");
  EXPECT_EQ(LotesNuevos(), (std::vector<std::string>{Baja("LT0000000002", "00000000000000A2", "50000,15/11/2028")}));
  EXPECT_EQ(mensajes.Textos(), (std::vector<QString>{"Eliminará [2] títulos de sus registros temporales, ¿desea proceder?",
                                                    "El título LT0000000004 no tiene una versión válida; no se eliminó"}));
  QStringList quedan;
  for (int f = 0; f < p->dtTitulos->CantidadFilas(); ++f) quedan << p->dtTitulos->Texto(f, 0).right(1);
  EXPECT_EQ(quedan.join(""), "1345");
}

TEST_F(PantallaTitulos, UnSoloTituloSePreguntaEnSingularYSuMontoVaPlano) {
  auto p = Abra("I", 8);
  p->dtTitulos->SeleccioneFilas(7, 7);
  mensajes.Responda(plataforma::vbNo);
  Marque();
  p->Menu("borrar");
  EXPECT_EQ(mensajes.Textos().back(), "Eliminará este título de sus registros temporales, ¿desea proceder?");
  EXPECT_TRUE(LotesNuevos().empty());
  mensajes.Responda(plataforma::vbYes);
  conexion->EncoleFilas({"resultado", "mensaje"}, {{"0", "Título eliminado"}});
  p->Menu("borrar");
  EXPECT_EQ(LotesNuevos(), std::vector<std::string>{Baja("LT0000000008", "00000000000000A8", "1000.5,15/11/2028")});
  EXPECT_EQ(p->dtTitulos->CantidadFilas(), 7);
  // Nothing chosen.
  p->dtTitulos->DeseleccioneTodo();
  p->Menu("borrar");
  EXPECT_EQ(mensajes.Textos().back(), "No hay títulos seleccionados para eliminar");
}

}  // namespace ciutverval_test_cpp
