// The one renderer of the screens' return-code tables: each way a text takes its details, the
// unknown codes with either prefix, and the box it shows.
#include <gtest/gtest.h>

#include "foundation/CERUTINA.h"
#include "local/movements/CodigosRetorno.h"
#include "platform/ui/Mensajes.h"
#include "testing/EntornoFundacion.h"
#include "testing/ImpresionQt.h"

namespace codigos_retorno_test_cpp {

using A = CodigosRetorno::Agrega;

const std::vector<CodigosRetorno::Codigo> kMuestra = {
    {100, "Operación no se encuentra en custodia"},
    {118, "La operación pendiente difiere en el instrumento, ya que no existe la relación cupón-título: ",
     A::DosDetalles},
    {121, "La operación difiere en el instrumento con respecto a la compra, el instrumento de la venta es: ",
     A::UnDetalle},
    {213, "La Fecha de la Operación es mayor a la fecha permitida para efectuar el traspaso a la custodia  ",
     A::Custodia},
    {300, "En la operación pendiente quedó un saldo de: ", A::Saldo},
};

class Codigos : public pruebas::EntornoFundacion {};

TEST_F(Codigos, EachEntryJoinsItsDetailsAndUnknownCodesTakeTheScreensPrefix) {
  CodigosRetorno::Detalles d;
  d.saldo = QStringLiteral("1234567.5");
  d.custodia = QStringLiteral("PIGNO");
  const struct {
    const char* desconocido;
    int codigo;
    QString texto;
  } casos[] = {
      {"Error desconocido: ", 100, QStringLiteral("Operación no se encuentra en custodia")},
      {"Error desconocido: ", 118,
       QStringLiteral("La operación pendiente difiere en el instrumento, ya que no existe la relación cupón-título: 0-0")},
      {"Error desconocido: ", 121,
       QStringLiteral("La operación difiere en el instrumento con respecto a la compra, el instrumento de la venta es: 0")},
      {"Error desconocido: ", 213,
       QStringLiteral("La Fecha de la Operación es mayor a la fecha permitida para efectuar el traspaso a la custodia  PIGNO")},
      {"Error desconocido: ", 300, QStringLiteral("En la operación pendiente quedó un saldo de: 1,234,567.50")},
      {"Error desconocido: ", 999, QStringLiteral("Error desconocido: 999")},
      {"Error desconocido: ", 7, QStringLiteral("Error desconocido: 7")},
      {"Error desconocido ", 122, QStringLiteral("Error desconocido 122")},
  };
  for (const auto& c : casos) {
    const CodigosRetorno tabla(kMuestra, QString::fromUtf8(c.desconocido));
    EXPECT_EQ(tabla.Texto(c.codigo, d), c.texto);
  }
  const CodigosRetorno tabla(kMuestra, QStringLiteral("Error desconocido: "));
  EXPECT_EQ(tabla.Texto(300), QStringLiteral("En la operación pendiente quedó un saldo de: 0.00"));
  EXPECT_TRUE(tabla.Conoce(213));
  EXPECT_FALSE(tabla.Conoce(122));
}

TEST_F(Codigos, TheBoxHasTheQuestionIconOkAndTheCompanysNameWithoutBeep) {
  gNombreEmpresa = QStringLiteral("QUADRIS SENTORIA S.A.");
  const CodigosRetorno tabla(kMuestra, QStringLiteral("Error desconocido: "));
  CodigosRetorno::Detalles d;
  d.detalle1 = QStringLiteral("4");
  d.detalle2 = QStringLiteral("9");
  tabla.Muestre(118, d);
  ASSERT_EQ(mensajes_.Cajas().size(), 1u);
  const auto& caja = mensajes_.Cajas().front();
  EXPECT_EQ(caja.texto,
            QStringLiteral("La operación pendiente difiere en el instrumento, ya que no existe la relación cupón-título: 4-9"));
  EXPECT_EQ(caja.estilo, plataforma::vbOKOnly | plataforma::vbQuestion);
  EXPECT_EQ(caja.titulo, QStringLiteral("QUADRIS SENTORIA S.A."));
  EXPECT_EQ(mensajes_.Beeps(), 0);
}

}  // namespace codigos_retorno_test_cpp
