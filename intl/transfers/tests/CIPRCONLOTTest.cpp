// The confirmation of entry batches on the scripted connection: the chosen rows one by one,
// stopping at a refusal; one depositant; every pending batch; the summary.
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

#include "intl/transfers/CIPRCONLOT.h"
#include "intl/transfers/tests/EntornoLotes.h"
#include "platform/ui/BarraEstado.h"
#include "platform/ui/Cuadricula.h"

namespace ciprconlot_test_cpp {

using pruebas::EntornoLotes;

const std::vector<std::string> kConteos = {"resultado", "lotes", "operaciones", "titulos", "cupones", "mensaje"};
const QString kFalla = "El proceso de confirmación de lotes NO fue completado con éxito";
const QString kExito = "Proceso de confirmación finalizado exitosamente";

std::string Confirme(const char* lote) {
  return std::string("execute custodia..sp_INT_ConfirmaLote\r\n@lote=") + lote +
         "\r\n,@llamada='e',@depositante=null,@sucursal=null\r\n,@usuario='OPERADOR'";
}

struct Confirmacion : EntornoLotes {
  Confirmacion() {
    grilla.FijeColumnas(7);
    const QStringList filas[] = {{"DEPAL", "DEPAL", "2", "1", "01/12/2026", "I", "1,500.00"},
                                 {"DEPAL", "DEPAL", "2", "2", "01/12/2026", "A", "900.00"},
                                 {"DEPAL", "DEPAL", "2", "3", "01/12/2026", "I", "0.00"},
                                 {"DEPAL", "DEPAL", "2", "4", "01/12/2026", "N", "50.00"},
                                 {"BOREA", "BOREA", "3", "5", "02/12/2026", "I", "400.00"},
                                 {"DEPAL", "DEPAL", "2", "6", "03/12/2026", "I", "75.00"}};
    for (const QStringList& f : filas) grilla.AgregueFila(f);
  }
  std::unique_ptr<CIPRCONLOT> Abra(std::int16_t opcion, const char* linea = pruebas::kLineaBolsa) {
    gLineaComandos = QString::fromLatin1(linea);
    auto d = std::make_unique<CIPRCONLOT>();
    d->pCuadricula = &grilla;
    d->pOpcion = opcion;
    d->Cargue();
    Marque();
    return d;
  }
  QString Estados() const {
    QString s;
    for (int f = 0; f < grilla.CantidadFilas(); ++f) s += grilla.Texto(f, 5);
    return s;
  }
  plataforma::Cuadricula grilla;
};

// Rows not open or without an amount are passed over; the first refusal stops the walk.
TEST_F(Confirmacion, LosEscogidosUnoAUnoHastaElPrimerRechazo) {
  grilla.SeleccioneFilas(0, 5);
  auto d = Abra(1);
  EXPECT_TRUE(d->opLosEscogidos->isChecked());
  EXPECT_FALSE(d->txNem_dep->isEnabled());
  conexion->EncoleFilas(kConteos, {{"0", "1", "2", "10", "80", "Proceso"}});
  conexion->EncoleFilas(kConteos, {{"-1", "0", "0", "0", "0", "No"}});
  d->Procese();
  EXPECT_EQ(LotesNuevos(), (std::vector<std::string>{Confirme("1"), Confirme("5")}));
  EXPECT_EQ(Estados(), "AAINII");
  ASSERT_EQ(mensajes.Cajas().size(), 3u);
  EXPECT_EQ(mensajes.Cajas()[0].texto, "El lote [5] no pudo ser confirmado");
  EXPECT_EQ(mensajes.Cajas()[0].titulo, "El proceso será cancelado");
  EXPECT_EQ(mensajes.Cajas()[1].texto, kFalla);
  EXPECT_EQ(mensajes.Cajas()[2].texto, "1 lotes confirmados, 2 operaciones creadas, 10 títulos y 80 cupones incluídos");
  EXPECT_EQ(d->result(), QDialog::Accepted);
}

TEST_F(Confirmacion, SinRespuestaSeDetieneYNoHayResumen) {
  grilla.SeleccioneFilas(5, 5);
  auto d = Abra(1);
  d->Procese();
  EXPECT_EQ(LotesNuevos(), (std::vector<std::string>{Confirme("6")}));
  EXPECT_EQ(mensajes.Textos(), (std::vector<QString>{kFalla}));
  EXPECT_EQ(d->BarraEstado->TextoPanel(1), "Procesando el lote [6] ...");
}

// A depositant's own rows only, whatever it chose.
TEST_F(Confirmacion, UnDepositanteSoloConfirmaLosSuyos) {
  grilla.SeleccioneFilas(4, 5);
  auto d = Abra(1, pruebas::kLineaDepositante);
  conexion->EncoleFilas(kConteos, {{"0", "1", "1", "1", "0", "Proceso"}});
  d->Procese();
  EXPECT_EQ(LotesNuevos(), (std::vector<std::string>{
                               "execute custodia..sp_INT_ConfirmaLote\r\n@lote=6\r\n,@llamada='e',@depositante=null,"
                               "@sucursal=null\r\n,@usuario='DEPOSITA'"}));
  EXPECT_EQ(Estados(), "IAINIA");
}

TEST_F(Confirmacion, TodosLosPendientesConElParDelUsuarioFueraDeLaBolsa) {
  const struct {
    const char* linea;
    const char* sentencia;
    bool cajasHabilitadas;
  } casos[] = {
      {pruebas::kLineaBolsa,
       "execute custodia..sp_INT_ConfirmaLote\r\n@lote=0\r\n,@llamada='e',@depositante=null,@sucursal=null\r\n"
       ",@usuario='OPERADOR'",
       true},
      {pruebas::kLineaDepositante,
       "execute custodia..sp_INT_ConfirmaLote\r\n@lote=0\r\n,@llamada='e',@depositante='DEPAL',@sucursal='DEPAL'\r\n"
       ",@usuario='DEPOSITA'",
       false},
  };
  for (const auto& k : casos) {
    SCOPED_TRACE(k.linea);
    auto d = Abra(3, k.linea);
    EXPECT_TRUE(d->opPendientes->isChecked());
    d->opDepositante->setChecked(true);
    EXPECT_EQ(d->txNem_dep->isEnabled(), k.cajasHabilitadas);
    EXPECT_EQ(d->boBuscar->isEnabled(), k.cajasHabilitadas);
    d->opPendientes->setChecked(true);
    Marque();
    const std::size_t antes = mensajes.Cajas().size();
    conexion->EncoleFilas(kConteos, {{"0", "2", "5", "40", "320", "Proceso"}});
    d->Procese();
    EXPECT_EQ(LotesNuevos(), std::vector<std::string>{k.sentencia});
    EXPECT_EQ(d->BarraEstado->TextoPanel(1), "Procesando todos los lotes pendientes ...");
    ASSERT_EQ(mensajes.Cajas().size(), antes + 2);
    EXPECT_EQ(mensajes.Cajas()[antes].texto, kExito);
    EXPECT_EQ(mensajes.Cajas()[antes + 1].texto,
              "2 lotes confirmados, 5 operaciones creadas, 40 títulos y 320 cupones incluídos");
  }
}

TEST_F(Confirmacion, DelDepositanteConElParDado) {
  const struct {
    const char* nombre;  // what the name lookup answers; empty when the pair does not exist
    std::vector<std::string> filas;
    std::vector<QString> textos;
    bool cierra;
  } casos[] = {
      {"", {}, {"Código de depositante incorrecto"}, false},
      {"DEPOSITARIA", {"0", "0", "0", "0", "0", "Nada"}, {kExito}, true},
      {"DEPOSITARIA", {"1", "0", "0", "0", "0", "No"}, {}, true},
  };
  for (const auto& k : casos) {
    SCOPED_TRACE(k.nombre);
    CIPRCONLOT d;
    d.pOpcion = 2;
    d.pDepositante = "DEPAL";
    d.pSucursal = "DEPAL";
    conexion->EncoleFilas({"nom_dep", "nom_suc"}, {{"DEPOSITARIA", "OFICINA"}});
    d.Cargue();
    EXPECT_TRUE(d.opDepositante->isChecked());
    EXPECT_TRUE(d.txNem_dep->isEnabled());
    EXPECT_EQ(d.txNom_dep->text(), "DEPOSITARIA / OFICINA");
    Marque();
    const std::size_t antes = mensajes.Cajas().size();
    if (*k.nombre) conexion->EncoleFilas({"nom_dep", "nom_suc"}, {{k.nombre, "OFICINA"}});
    if (!k.filas.empty()) conexion->EncoleFilas(kConteos, {k.filas});
    d.Procese();
    std::vector<QString> textos;
    for (std::size_t i = antes; i < mensajes.Cajas().size(); ++i) textos.push_back(mensajes.Cajas()[i].texto);
    EXPECT_EQ(textos, k.textos);
    EXPECT_EQ(d.result(), k.cierra ? QDialog::Accepted : QDialog::Rejected);
    if (!k.cierra) {
      EXPECT_EQ(mensajes.Cajas().back().titulo, "Imposible procesar lotes");
      EXPECT_EQ(LotesNuevos().size(), 1u);  // the name only
    } else {
      EXPECT_EQ(LotesNuevos().back(), "execute custodia..sp_INT_ConfirmaLote\r\n@lote=0\r\n,@llamada='e'\r\n"
                                      ",@depositante='DEPAL'\r\n,@sucursal='DEPAL'\r\n,@usuario='OPERADOR'");
      EXPECT_EQ(d.BarraEstado->TextoPanel(1), "Procesando lotes del depositante [DEPAL - DEPAL] ...");
    }
  }
}

}  // namespace ciprconlot_test_cpp
