// The generation dialog on the scripted connection: the numbering of a run of titles, the
// coupon boxes by the number of distinct coupon amounts, the amortisations in exact decimals
// and the generation statement.
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

#include "intl/transfers/CIUTINGVAL.h"
#include "intl/transfers/tests/EntornoLotes.h"

namespace ciutingval_test_cpp {

using pruebas::EntornoLotes;

struct Generacion : EntornoLotes {
  // Group 3 of batch 12: rate and variable-rate code, next amortisation, k, amortisations.
  std::unique_ptr<CIUTINGVAL> Abra(const char* tasa, const char* amortizacion, const char* k,
                                   const char* amortizaciones = "3") {
    auto d = std::make_unique<CIUTINGVAL>();
    d->pLote = 12;
    d->pConsecutivo = 3;
    conexion->EncoleFilas({"nem_tas", "tasa", "fecha_amortizacion"}, {{"", tasa, amortizacion}});
    conexion->EncoleFilas({"cantidad"}, {{k}});
    if (*amortizacion) conexion->EncoleFilas({"cantidad"}, {{amortizaciones}});
    EXPECT_TRUE(d->Cargue());
    Marque();
    return d;
  }
  static void Escriba(QLineEdit* caja, const char* texto) {
    caja->setText(QString::fromUtf8(texto));
    Salga(caja);
  }
};

// · stands for a blank.
QString B(const char* texto) { return QString::fromUtf8(texto).replace(QStringLiteral("·"), QStringLiteral(" ")); }

TEST_F(Generacion, LaNumeracionDelEjemplo) {
  auto d = Abra("0", "", "0");
  const struct {
    const char* paso;
    QLineEdit* CIUTINGVAL::* caja;  // the box typed and left; none for a generation
    const char* tecleado;
    const char* primero;
    const char* cantidad;
    const char* ultimo;
  } pasos[] = {
      {"al cargar", nullptr, nullptr, "···········1", "1", "···········1"},
      {"primero 101", &CIUTINGVAL::txPrimerValor, "101", "000000000101", "1", "000000000101"},
      {"cantidad 50", &CIUTINGVAL::txCantValores, "50", "000000000101", "50", "·········150"},
      {"generado", nullptr, "0", "·········151", "1", "·········151"},
      {"empieza con letra", &CIUTINGVAL::txPrimerValor, "A100", "············", "1", "·········151"},
      {"último vacío", &CIUTINGVAL::txUltimoValor, "", "············", "1", "············"},
      {"cantidad 0", &CIUTINGVAL::txCantValores, "0", "············", "0", "············"},
      {"primero 10", &CIUTINGVAL::txPrimerValor, "10", "000000000010", "0", "············"},
      {"último 19", &CIUTINGVAL::txUltimoValor, "19", "000000000010", "010", "000000000019"},
      {"cantidad 3", &CIUTINGVAL::txCantValores, "3", "000000000010", "3", "··········12"},
      {"con sufijo", &CIUTINGVAL::txPrimerValor, "100-A", "0000000100-A", "3", "0000000102-A"},
      {"último 105", &CIUTINGVAL::txUltimoValor, "105", "000000000103", "3", "000000000105"},
  };
  for (const auto& p : pasos) {
    SCOPED_TRACE(p.paso);
    if (p.caja) {
      Escriba(d.get()->*p.caja, p.tecleado);
    } else if (p.tecleado) {
      d->txMontoValor->setText("1000");
      conexion->EncoleFilas({"resultado", "mensaje"}, {{"0", "generado"}});
      d->Procese();
    }
    EXPECT_EQ(d->txPrimerValor->text(), B(p.primero));
    EXPECT_EQ(d->txCantValores->text(), p.cantidad);
    EXPECT_EQ(d->txUltimoValor->text(), B(p.ultimo));
  }
  EXPECT_TRUE(mensajes.Textos().empty());
}

TEST_F(Generacion, LasCajasDeCuponesSegunCuantosMontosDistintos) {
  const struct {
    const char* tasa;
    const char* k;
    const char* primero;
    const char* intermedios;
    bool intermedioOculto, ultimoOculto, intermedioHabilitado, ultimoHabilitado, cupones;
  } casos[] = {
      {"6", "1", "Monto de cada cupón", "Monto de los cupones intermedios", true, true, false, false, true},
      {"6", "2", "Monto del primer cupón", "Monto del resto de cupones", false, true, true, false, true},
      {"6", "3", "Monto del primer cupón", "Monto de los cupones intermedios", false, false, true, true, true},
      {"0", "3", "Monto del primer cupón", "Monto de los cupones intermedios", false, false, false, false, false},
  };
  for (const auto& k : casos) {
    SCOPED_TRACE(std::string(k.tasa) + "/" + k.k);
    auto d = Abra(k.tasa, "", k.k);
    EXPECT_EQ(d->Cupones(), k.cupones);
    EXPECT_EQ(d->etMontoPrimerCupon->text(), k.primero);
    EXPECT_EQ(d->etMontoCuponesIntermedios->text(), k.intermedios);
    EXPECT_EQ(d->txMontoCuponIntermedio->isHidden(), k.intermedioOculto);
    EXPECT_EQ(d->etMontoCuponesIntermedios->isHidden(), k.intermedioOculto);
    EXPECT_EQ(d->txMontoUltimoCupon->isHidden(), k.ultimoOculto);
    EXPECT_EQ(d->etMontoUltimoCupon->isHidden(), k.ultimoOculto);
    EXPECT_EQ(d->txMontoCuponIntermedio->isEnabled(), k.intermedioHabilitado);
    EXPECT_EQ(d->txMontoUltimoCupon->isEnabled(), k.ultimoHabilitado);
    EXPECT_EQ(d->opIniciar->isEnabled(), k.cupones);
    EXPECT_EQ(d->txPrimerCupon->text(), k.cupones ? "1" : "");
    EXPECT_FALSE(d->txPrimerAmortizacion->isEnabled());
    EXPECT_TRUE(d->txCantAmortizacion->isEnabled());
  }
}

// The first amortisation rounded to cents, halves to the even digit; the last takes the rest.
TEST_F(Generacion, LasAmortizacionesEnDecimalesExactos) {
  const struct {
    const char* principal;
    const char* cantidad;
    const char* primera;
    const char* ultima;
  } casos[] = {
      {"1000.00", "3", "333.33", "333.34"},
      {"1,000.05", "2", "500.02", "500.03"},
      {"1000.15", "2", "500.08", "500.07"},
      {"100", "0", "0.00", "0.00"},
  };
  for (const auto& k : casos) {
    SCOPED_TRACE(k.principal);
    auto d = Abra("0", "15/11/2027", "1", k.cantidad);
    EXPECT_EQ(d->txCantAmortizacion->text(), k.cantidad);
    EXPECT_EQ(d->txPrimerAmortizacion->text(), "1");
    EXPECT_EQ(d->txMontoPrimerAmortizacion->text(), "0.00");
    Escriba(d->txMontoValor, k.principal);
    EXPECT_EQ(d->txMontoPrimerAmortizacion->text(), k.primera);
    EXPECT_EQ(d->txMontoUltimaAmortizacion->text(), k.ultima);
    EXPECT_TRUE(d->boProcesar->isEnabled());
    EXPECT_TRUE(LotesNuevos().empty());  // no coupons: nothing asked
  }
}

TEST_F(Generacion, LaSentenciaDeGeneracion) {
  auto d = Abra("6", "15/11/2027", "3");
  EXPECT_FALSE(d->boProcesar->isEnabled());
  for (const char* monto : {"30.25", "30.5", "15.126"}) conexion->EncoleFilas({"monto"}, {{monto}});
  Escriba(d->txMontoValor, "1,000.50");
  EXPECT_TRUE(d->boProcesar->isEnabled());
  EXPECT_EQ(d->txMontoPrimerCupon->text(), "30.25");
  EXPECT_EQ(d->txMontoCuponIntermedio->text(), "30.50");
  EXPECT_EQ(d->txMontoUltimoCupon->text(), "15.13");
  d->txCantValores->setText("2");
  d->txPrimerValor->setText("LT0000000005");  // a prefix is never typed and left: that blanks it
  d->txPrimerCupon->setText("C1");
  d->txPrimerAmortizacion->setText("7-B");
  d->opContinuo->setChecked(true);
  Marque();
  d->Procese();  // no answer
  EXPECT_EQ(LotesNuevos(),
            std::vector<std::string>{
                "execute custodia..sp_INT_AgregueValoresTemporal\r\n@lote=12\r\n,@consecutivo=3\r\n,@primer_valor=5"
                "\r\n,@prefijo_valor='LT'\r\n,@sufijo_valor=''\r\n,@cant_valores=2\r\n,@principal=1000.5\r\n"
                ",@primer_cupon=1\r\n,@prefijo_cupon='C'\r\n,@sufijo_cupon=''\r\n,@monto_cupon_1=30.25\r\n"
                ",@monto_cupon_2=30.5\r\n,@monto_cupon_3=15.13\r\n,@modo_incremento='C'\r\n,@primer_amort=7\r\n"
                ",@prefijo_amort=''\r\n,@sufijo_amort='-B'\r\n,@monto_amort_1=333.5\r\n,@monto_amort_2=333.5\r\n"
                ",@relleno='0'\r\n,@llamada='e'"});
  EXPECT_EQ(d->txPrimerCupon->text(), B("C··········1"));
  EXPECT_EQ(mensajes.Textos(), (std::vector<QString>{"No recibí noticia del servidor respecto a la inclusión"}));
  EXPECT_EQ(d->txPrimerValor->text(), "LT0000000005");  // the fields stay
}

TEST_F(Generacion, SinGrupoNoSeAbre) {
  CIUTINGVAL d;
  d.pLote = 12;
  d.pConsecutivo = 9;
  EXPECT_FALSE(d.Cargue());
  ASSERT_EQ(mensajes.Cajas().size(), 1u);
  EXPECT_EQ(mensajes.Cajas()[0].texto, "El registro de control no existe");
  EXPECT_EQ(mensajes.Cajas()[0].titulo, "Imposible agregar valores a este lote");
  EXPECT_EQ(conexion->UltimoLote(), "select nem_tas, tasa, convert(char(10),fecha_amortizacion,103) from "
                                    "custodia..INT_LOTE_VALOR where lote=12 and consecutivo=9");
}

}  // namespace ciutingval_test_cpp
