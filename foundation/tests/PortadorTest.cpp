#include <gtest/gtest.h>

#include "testing/ImpresionQt.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <memory>

#include "foundation/ObjetoGeneral.h"
#include "foundation/Portador.h"
#include "platform/ui/CajaMascara.h"

namespace portador_test_cpp {

TEST(Portador, LeeYEscribeElTextoDeCadaClaseDeObjeto) {
  QLineEdit caja;
  QLabel etiqueta;
  QComboBox combo;
  combo.setEditable(true);
  plataforma::CajaMascara mascara;
  mascara.FijeMascara(QStringLiteral("##-##"));
  ObjetoGeneral objeto;
  const struct {
    Portador portador;
    QString escrito, leido;
  } casos[] = {{&caja, "ALDEB", "ALDEB"},
               {&etiqueta, "Nombre", "Nombre"},
               {&combo, "010 - CEDULA", "010 - CEDULA"},
               {&mascara, "1234", "12-34"},
               {&objeto, "X1", "X1"}};
  for (const auto& k : casos) {
    EXPECT_TRUE(k.portador.Presente());
    k.portador.FijeTexto(k.escrito);
    EXPECT_EQ(k.portador.Texto(), k.leido) << k.escrito.toStdString();
  }
  EXPECT_EQ(objeto.Text, QStringLiteral("X1"));
  EXPECT_TRUE(objeto.hilera.isEmpty());
}

TEST(Portador, AusenteODestruidoNoSeEscribe) {
  Portador ausente;
  EXPECT_FALSE(ausente.Presente());
  ausente.FijeTexto(QStringLiteral("nada"));  // no crash, nothing to write
  EXPECT_EQ(ausente.Texto(), QString());
  EXPECT_FALSE(Portador(static_cast<QWidget*>(nullptr)).Presente());
  EXPECT_FALSE(Portador(static_cast<ObjetoGeneral*>(nullptr)).Presente());

  auto caja = std::make_unique<QLineEdit>();
  const Portador portador(caja.get());
  caja.reset();
  EXPECT_FALSE(portador.Presente());
  portador.FijeTexto(QStringLiteral("ALDEB"));  // skipped: the control is gone
  EXPECT_EQ(portador.Texto(), QString());
}

}  // namespace portador_test_cpp
