// The earlier guarantee screen on the scripted connection: the load and its totals, the step
// keys as a table of the row shown and the highest consecutive, the title and cash rows, and
// the guarantee percentage.
#include <gtest/gtest.h>

#include <QAction>
#include <QComboBox>
#include <QGroupBox>
#include <QLineEdit>
#include <QRadioButton>

#include "EntornoGarantias.h"
#include "platform/ui/BarraHerramientas.h"
#include "repo/guarantees/RECONGAR.h"

namespace recongar_test_cpp {

using Textos = std::vector<std::string>;

const std::string kPaso =
    "select cons,nemo_pue,nemo_sucur,pue_com,sucur_com,nemo_ins,nemo_emi,cod_mone,perio,convert(char(10),fec_ven,103),"
    "convert(char(10),fec_int,103),convert(char(10),fec_pro,103),tasa_facial, val_fa, nemo_aval,rend_ofre,ope_ant,"
    "dias_ven,dias_acu,dias_pro,val_tran,mone_liq,num_ope_pla,monto_ope  from bursatil..MSGAROPE where num_ope = "
    "'0002612000' and nemo_pue = 'ALDEB' and nemo_sucur = 'ALDEB' and cons = ";

// A guarantee row of consecutive `cons`: a title, or cash when `instrumento` is empty.
std::vector<std::string> Fila(int cons, const char* instrumento = "TP   ", const char* transado = "40000.00") {
  return {std::to_string(cons), "ALDEB", "ALDEB", "BOREA", "BOREA", instrumento, "MHAC ", "01", "4", "21/01/2027",
          "04/11/2026", "02/02/2027", "9.2000", "1000000.00", "", "5.4000", "", "30", "40", "50", transado, "01",
          "0002612001", "800000.00", "125.0000", "110.0000", "115.0000", "COLONES"};
}

class PantallaAnterior : public pruebas::EntornoGarantias {
 protected:
  // The operation loaded with `mayor` rows whose transferred values add up to `suma`.
  RECONGAR* Cargada(int mayor, const char* suma = "880000.00", const char* linea = pruebas::kCorredorGarantias) {
    RECONGAR* p = Abra<RECONGAR>(linea);
    conexion_->EncoleFilas(Columnas(28), {Fila(1, "TP   ", "800000.00")});
    conexion_->EncoleFilas(Columnas(2), {{std::to_string(mayor), suma}});
    p->txtopera->setText(QStringLiteral("2612000"));
    Salga(p->txtopera);
    return p;
  }
  // A key pressed; the row is answered only when the key is enabled (a disabled key sends nothing).
  void Paso(RECONGAR* p, const char* clave, std::vector<std::string> fila) {
    QAction* tecla = p->Tbar2->Boton(QString::fromLatin1(clave));
    if (tecla->isEnabled()) conexion_->EncoleFilas(Columnas(24), {std::move(fila)});
    tecla->trigger();
  }
  static std::pair<bool, bool> Teclas(RECONGAR* p) {
    return {p->Tbar2->Boton(QStringLiteral("anterior"))->isEnabled(), p->Tbar2->Boton(QStringLiteral("siguiente"))->isEnabled()};
  }
};

TEST_F(PantallaAnterior, CargaConTotalesYLlamador) {
  const std::size_t m = Posicion() + 2;
  RECONGAR* p = Cargada(3);
  const Textos enviados = Desde(m);
  ASSERT_EQ(enviados.size(), 2u);
  EXPECT_EQ(enviados[0],
            "select m.cons,m.nemo_pue,m.nemo_sucur,m.pue_com,m.sucur_com,m.nemo_ins,m.nemo_emi,m.cod_mone,m.perio,"
            "convert(char(10),m.fec_ven,103),convert(char(10),m.fec_int,103),convert(char(10),m.fec_pro,103),"
            "m.tasa_facial, m.val_fa, m.nemo_aval,m.rend_ofre,m.ope_ant,m.dias_ven,m.dias_acu,m.dias_pro,m.val_tran,"
            "m.mone_liq,m.num_ope_pla,m.monto_ope,m.por_gar,garan_min,garan_mar, des_mone  from bursatil..MSGAROPE m, "
            "bursatil..GEMONEDA g, bursatil..FACTMULT f  where m.num_ope = '0002612000' and g.cod_mone = m.cod_mone and"
            "   g.cod_mone = f.cod_mon and   m.mone_liq = f.cod_liq and nemo_pue = 'ALDEB' and nemo_sucur = 'ALDEB' and "
            "cons = 1");
  EXPECT_EQ(enviados[1],
            "select max(cons),sum(val_tran) from bursatil..MSGAROPE where num_ope = '0002612000' and nemo_pue = 'ALDEB' "
            "and nemo_sucur = 'ALDEB'");
  EXPECT_EQ(p->txtcongar->text(), "0000000001");
  EXPECT_EQ(p->txtgar_reco->text(), "125.00") << "the stored percentage until the first step";
  EXPECT_EQ(p->txtgaran_min->text(), "110.00");
  EXPECT_EQ(p->nombreMoneda->text(), "COLONES");
  EXPECT_EQ(p->cbomone_liq_Nombre->text(), "COLONES");
  EXPECT_EQ(p->txtdiasven->text(), "30");
  EXPECT_TRUE(p->Titulo->isChecked());
  EXPECT_FALSE(p->Titulo->isEnabled());
  EXPECT_FALSE(p->txtopera->isEnabled());
  EXPECT_EQ(Teclas(p), std::pair(false, true));

  RECONGAR* q = Abra<RECONGAR>(pruebas::kBolsaGarantias);
  EncoleVacio();
  q->txtopera->setText(QStringLiteral("99"));
  Salga(q->txtopera);
  EXPECT_EQ(Cajas().back(), "VORTA|0|Esta Operación no Existe y/o No le Corresponde..: 0000000099");
  EXPECT_TRUE(q->txtopera->isEnabled());
}

// The step keys as a table of the row reached and the highest consecutive.
TEST_F(PantallaAnterior, TeclasDePasoPorFilaYMayor) {
  const struct {
    int mayor;
    std::vector<std::pair<const char*, int>> pasos;  // key, the row answered
    std::pair<bool, bool> teclas;
  } casos[] = {
      {1, {}, {false, false}},
      {1, {{"siguiente", 2}}, {false, false}},
      {3, {{"siguiente", 2}}, {true, true}},
      {3, {{"siguiente", 2}, {"siguiente", 3}}, {true, false}},
      {3, {{"siguiente", 2}, {"siguiente", 3}, {"anterior", 2}}, {true, true}},
      {3, {{"siguiente", 2}, {"anterior", 1}}, {false, true}},
      {2, {{"siguiente", 3}}, {false, true}},  // beyond the highest: the keys stay
  };
  for (const auto& c : casos) {
    RECONGAR* p = Cargada(c.mayor);
    for (const auto& [clave, cons] : c.pasos) Paso(p, clave, Fila(cons));
    EXPECT_EQ(Teclas(p), c.teclas) << c.mayor << " " << c.pasos.size();
  }
  RECONGAR* p = Cargada(3);
  EncoleVacio();
  const std::size_t m = Posicion();
  p->Tbar2->Boton(QStringLiteral("siguiente"))->trigger();
  EXPECT_EQ(Desde(m), Textos{kPaso + "2"});
  EXPECT_EQ(p->txtcongar->text(), "0000000001") << "no row: nothing changes";
}

// A cash row reached forward keeps the title's fields; reached back it hides them, and they stay
// hidden until a title row is shown.
TEST_F(PantallaAnterior, FilasDeTituloYDeDinero) {
  RECONGAR* p = Cargada(3);
  Paso(p, "siguiente", Fila(2, ""));
  EXPECT_TRUE(p->Dinero->isChecked());
  EXPECT_FALSE(p->Frame3D1->isHidden());
  Paso(p, "siguiente", Fila(3));
  Paso(p, "anterior", Fila(2, ""));
  EXPECT_TRUE(p->Frame3D1->isHidden());
  EXPECT_TRUE(p->Txttasa->isHidden());
  p->Tbar2->Boton(QStringLiteral("inicia"))->trigger();
  EXPECT_TRUE(p->txtopera->isEnabled());
  EXPECT_TRUE(p->Frame3D1->isHidden());
  Paso(p, "siguiente", Fila(2));
  EXPECT_FALSE(p->Frame3D1->isHidden());
}

TEST_F(PantallaAnterior, PorcentajeDeGarantiaEnCadaPaso) {
  const struct {
    const char *suma, *monto, *porcentaje;
  } casos[] = {
      {"880,000.00", "800,000.00", "10.00"},   {"799,999.99", "800,000.00", "0.00"},
      {"8,800,000.00", "800,000.00", "0"},     {"800,000.00", "0.00", ""},
      {"", "800,000.00", ""},                  {"400,000.00", "800,000.00", "-50.00"},
  };
  for (const auto& c : casos) EXPECT_EQ(RECONGAR::PorcentajeGarantia(c.suma, c.monto), c.porcentaje) << c.suma;

  RECONGAR* p = Cargada(3);
  Paso(p, "siguiente", Fila(2, ""));
  EXPECT_EQ(p->txtgar_reco->text(), "10.00");
  // Beyond the highest row kept at loading, the row's own value is added.
  RECONGAR* q = Cargada(2, "840000.00");
  Paso(q, "siguiente", Fila(3));
  EXPECT_EQ(q->txtgar_reco->text(), "10.00");
}

}  // namespace recongar_test_cpp
