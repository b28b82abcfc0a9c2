// The value groups screen on the scripted connection: its load held to the batch, the account
// split, the rate's label, the calculation bases, the interest schedule completed by the
// server and the caption of the titles it opens.
#include <QComboBox>
#include <QDialog>
#include <QLabel>
#include <QLineEdit>

#include "intl/transfers/CIMADETVAL.h"
#include "intl/transfers/CIUTVERVAL.h"
#include "intl/transfers/tests/EntornoLotes.h"
#include "platform/ui/BarraHerramientas.h"
#include "platform/ui/CajaMascara.h"
#include "platform/ui/Cuadricula.h"
#include "testing/Geometria.h"

namespace cimadetval_test_cpp {

using pruebas::EntornoLotes;

struct PantallaGrupos : EntornoLotes {
  std::unique_ptr<CIMADETVAL> Abra() {
    auto p = std::make_unique<CIMADETVAL>();
    p->pDepositante = "DEPAL";
    p->pSucursal = "DEPAL";
    p->pLote = 12;
    Marque();
    conexion->EncoleFilas({"base_dia", "base_ano", "cod_cal"}, {{"30", "360", "02"}, {"365", "365", "01"}});
    p->Cargue();
    return p;
  }
};

TEST_F(PantallaGrupos, AbreConLosGruposDelLoteYSusBasesDeCalculo) {
  auto p = Abra();
  EXPECT_EQ(LotesNuevos(),
            (std::vector<std::string>{
                "Select base_dia, base_ano, cod_cal from marbo..CEBASCAL order by cod_cal",
                "select v.nem_emi,v.nem_ins,convert(char(10),v.fecha_vencim,103),v.monto_original,v.lote,"
                "v.consecutivo from custodia..INT_LOTE_VALOR v, marbo..CEMISORE e, marbo..CEINSTRU i, "
                "marbo..CECUENTA c where v.nem_emi=e.nem_emi and v.nem_ins=i.nem_ins and v.nem_dep=c.nem_dep and "
                "v.nem_suc=c.nem_suc and v.cod_cta=c.cod_cta and v.cod_sub=c.cod_sub and lower(v.nem_dep)='depal' "
                "and lower(v.nem_suc)='depal' and v.lote=12\r\norder by v.lote, v.consecutivo"}));
  EXPECT_TRUE(mensajes.Textos().empty());  // nothing found is no notice here
  ASSERT_EQ(p->coTip_cal->count(), 2);
  EXPECT_EQ(p->coTip_cal->itemText(0), "30/360 [02]");
  EXPECT_EQ(p->Pantalla.proceso, "nodefinido");
  // A shown group chooses the basis of its code.
  p->txTip_cal->setText("01");
  p->manLleneCamposVisibles();
  EXPECT_EQ(p->coTip_cal->currentIndex(), 1);
  p->CopieTipoCalculo();
  EXPECT_EQ(p->txTip_cal->text(), "01");
}

TEST_F(PantallaGrupos, LaCuentaSeParteEnCuentaYSubcuenta) {
  auto p = Abra();
  const struct {
    const char* tecleado;
    const char* cta;
    const char* sub;
  } casos[] = {{"4512", "004", "512"}, {"7", "000", "007"}, {" 1234567 ", "123", "456"}, {"000187", "000", "187"}};
  for (const auto& k : casos) {
    p->txCod_cuenta->setText(k.tecleado);
    p->TrasladeCuenta();
    EXPECT_EQ(p->txCod_cta->text() + "/" + p->txCod_sub->text(), QString(k.cta) + "/" + k.sub) << k.tecleado;
  }
}

TEST_F(PantallaGrupos, LaTasaSeRotulaPremioConTasaVariable) {
  auto p = Abra();
  p->Menu("agregar");
  p->txNem_tas->setText("LIB6");
  EXPECT_EQ(p->etTasa->text(), "Premio");
  p->txNem_tas->clear();
  EXPECT_EQ(p->etTasa->text(), "Tasa de interés");
}

// The rate's label is the one beside the rate box, below the toolbar, not a second label over it.
TEST_F(PantallaGrupos, LaEtiquetaDeLaTasaJuntoASuCaja) {
  auto p = Abra();
  pruebas::Disponga(*p);
  EXPECT_TRUE(pruebas::AlLado(p->etTasa, p->txTasa));
  EXPECT_FALSE(pruebas::SeSolapan(p->etTasa, p->BarraMenu));
  int rotulosTasa = 0;
  for (const QLabel* l : p->findChildren<QLabel*>()) rotulosTasa += l->text() == "Tasa de interés";
  EXPECT_EQ(rotulosTasa, 1);
  for (QLineEdit* monto : {p->txTasa, p->txDenominacion, p->txMinimo, p->txTipo_cambio, p->txMonto_original})
    EXPECT_NE(qobject_cast<plataforma::CajaMascara*>(monto), nullptr) << monto->objectName().toStdString();
}

const std::string kFechaPago =
    "execute custodia..sp_UTIL_FechaPago\r\n @llamada='e'\r\n,@hoy=null\r\n,@periodicidad=2\r\n,@cod_cal='02'\r\n"
    ",@fecha_vencim='20300615'";
const std::string kProximaFecha =
    "execute custodia..sp_UTIL_ProximaFecha @llamada='e'\r\n,@fecha_inicio='20261215'\r\n,@fecha_vencim='20300615'"
    "\r\n,@plazo=0\r\n,@periodicidad=2\r\n,@cod_cal='02'\r\n,@proxima_fecha=null";
const std::string kNumeroPagos =
    "execute custodia..sp_UTIL_NumeroDePagos @llamada='e'\r\n,@fecha_pago='20261215'\r\n,@proximo_pago='20270615'"
    "\r\n,@fecha_vencim='20300615'\r\n,@periodicidad=2\r\n,@calculo='02'";

TEST_F(PantallaGrupos, LasFechasDePagoLasCompletaElServidorSinSobrescribir) {
  using Filas = std::vector<std::vector<std::string>>;
  const struct {
    const char* caso;
    const char* tasa;
    const char* tasaVariable;
    const char* pago;
    const char* proximo;
    const char* numero;
    Filas fechaPago, proxima, pagos;  // the server's answers, in order
    std::vector<std::string> lotes;
    const char* pagoFinal;
    const char* proximoFinal;
    const char* numeroFinal;
    bool fechasHabilitadas, numeroHabilitado;
  } casos[] = {
      {"sin tasa ni código", "0", "", "15/12/2026", "15/06/2027", "7", {}, {}, {}, {}, "", "", "7", false, true},
      {"todo calculado, tipo 1", "6", "", "", "", "", {{"15/12/2026"}}, {{"15/06/2027"}}, {{"8", "1"}},
       {kFechaPago, kProximaFecha, kNumeroPagos}, "15/12/2026", "15/06/2027", "008", true, true},
      {"con tasa variable, tipo 0", "0", "LIB6", "", "", "", {{"15/12/2026"}}, {{"15/06/2027"}}, {{"8", "0"}},
       {kFechaPago, kProximaFecha, kNumeroPagos}, "15/12/2026", "15/06/2027", "008", true, false},
      {"nada se sobrescribe", "6", "", "15/12/2026", "15/06/2027", "5", {}, {}, {}, {}, "15/12/2026", "15/06/2027",
       "5", true, true},
      {"número 0 se recalcula", "6", "", "15/12/2026", "15/06/2027", "0", {}, {}, {{"8", "1"}}, {kNumeroPagos},
       "15/12/2026", "15/06/2027", "008", true, true},
      {"sin respuesta", "6", "", "", "", "", {}, {}, {},
       {kFechaPago}, "", "", "", true, true},
      {"fechas sin número", "6", "", "15/12/2026", "15/06/2027", "", {}, {}, {}, {kNumeroPagos}, "15/12/2026",
       "15/06/2027", "-001", true, false},
  };
  for (const auto& k : casos) {
    SCOPED_TRACE(k.caso);
    auto p = Abra();
    p->Menu("agregar");
    p->txTasa->setText(k.tasa);
    p->txNem_tas->setText(k.tasaVariable);
    p->txFecha_vencim->setText("15/06/2030");
    p->txFecha_pago->setText(k.pago);
    p->txProximo_pago->setText(k.proximo);
    p->txNum_pagos->setText(k.numero);
    p->coPeriodicidad->setEditText("2");
    p->coTip_cal->setCurrentIndex(0);
    Marque();
    for (const auto& f : k.fechaPago) conexion->EncoleFilas({"fecha"}, {f});
    for (const auto& f : k.proxima) conexion->EncoleFilas({"fecha"}, {f});
    for (const auto& f : k.pagos) conexion->EncoleFilas({"numero", "tipo"}, {f});
    p->CompleteFechasPago();
    EXPECT_EQ(LotesNuevos(), k.lotes);
    EXPECT_EQ(p->txFecha_pago->text(), k.pagoFinal);
    EXPECT_EQ(p->txProximo_pago->text(), k.proximoFinal);
    EXPECT_EQ(p->txNum_pagos->text(), k.numeroFinal);
    EXPECT_EQ(p->txFecha_pago->isEnabled(), k.fechasHabilitadas);
    EXPECT_EQ(p->coPeriodicidad->isEnabled(), k.fechasHabilitadas);
    EXPECT_EQ(p->txNum_pagos->isEnabled(), k.numeroHabilitado);
  }
}

TEST_F(PantallaGrupos, UnInstrumentoNoInscritoSoloSeAvisa) {
  auto p = Abra();
  p->Menu("agregar");
  p->txNem_emi->setText("TESUS");
  p->txNem_ins->setText("bund");
  conexion->EncoleFilas({"nom_ins"}, {{"BONO ALEMAN"}});
  conexion->EncoleFilas({"nom_emi"}, {{"TESORO"}});
  Marque();
  p->VerifiqueInscripcion();
  EXPECT_EQ(LotesNuevos().back(), "select 1 from marbo..CEINSVAL\r\nwhere nem_emi='TESUS'\r\nand nem_ins='bund'");
  EXPECT_EQ(mensajes.Textos(), (std::vector<QString>{"Este instrumento no está inscrito, por favor corrija"}));
  EXPECT_EQ(p->Pantalla.modo, "I");
}

TEST_F(PantallaGrupos, LosTitulosLlevanLoteYGrupoEnSuTitulo) {
  auto p = Abra();
  p->Menu("detalle");
  EXPECT_EQ(mensajes.Textos().back(), "No hay ningún registro en la cuadrícula, use la opción de búsqueda");
  p->LoteValor->AgregueFila({"TESUS", "bono$", "15/11/2028", "100000.00", "12", "3"});
  p->LoteValor->FijeFilaActual(-1);
  p->Menu("detalle");
  EXPECT_EQ(mensajes.Textos().back(), "Deberá escoger el registro a detallar en la cuadrícula");
  p->LoteValor->FijeFilaActual(0, 0);
  QString titulo;
  std::int32_t lote = 0, grupo = 0;
  modales.Guione("CIUTVERVAL", [&](QDialog& d) {
    auto& t = static_cast<CIUTVERVAL&>(d);
    titulo = t.windowTitle();
    lote = t.pLote;
    grupo = t.pConsecutivo;
    return 0;
  });
  p->Menu("detalle");
  EXPECT_EQ(titulo, "Valores para el lote número [0000012/0000003]");
  EXPECT_EQ(lote, 12);
  EXPECT_EQ(grupo, 3);
}

}  // namespace cimadetval_test_cpp
