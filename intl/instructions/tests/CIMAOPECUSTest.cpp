#include <gtest/gtest.h>

#include "testing/ImpresionQt.h"

#include <QAction>
#include <QApplication>
#include <QFocusEvent>
#include <QLineEdit>

#include "foundation/Globales.h"
#include "foundation/tests/ConexionInstalada.h"
#include "intl/instructions/CIMAOPECUS.h"
#include "platform/ui/BarraHerramientas.h"
#include "platform/ui/Cuadricula.h"
#include "testing/ServiciosGuionados.h"

namespace {

struct Usuario {
  const char* linea;   // the command line
  const char* perfil;  // the profile the server answers
};

struct PantallaCustodia : ::testing::Test {
  // The screen as `u` opens it; the profile lookup is its first batch.
  std::unique_ptr<CIMAOPECUS> Abra(const Usuario& u) {
    gLineaComandos = QString::fromLatin1(u.linea);
    conexion->EncoleFilas({"nemo_per"}, {{u.perfil}});
    auto p = std::make_unique<CIMAOPECUS>();
    lotesAntes = conexion->Lotes().size();
    return p;
  }
  std::vector<std::string> LotesNuevos() const {
    const auto& l = conexion->Lotes();
    return {l.begin() + static_cast<long>(lotesAntes), l.end()};
  }
  static void Salga(QWidget* caja) {
    QFocusEvent sale(QEvent::FocusOut, Qt::TabFocusReason);
    QApplication::sendEvent(caja, &sale);
  }

  ConexionInstalada conexion;
  pruebas::MensajesGuionados mensajes;
  std::size_t lotesAntes = 0;
};

const Usuario kCorredor{"-uCORREDOR -tALDEB -eALDEB -iDEPOS", "CORRE"};
const Usuario kSupervisor{"-uSUPERVIS -tSUREG -eSUREG -iREGUL", "COSUG"};
const Usuario kOperador{"-uOPERADOR -tKTL -eKTL -iBOLSA", "OPERA"};

TEST_F(PantallaCustodia, SoloElPropioDepositanteSalvoBolsaOPerfilSupervisor) {
  const struct {
    Usuario u;
    bool restringido;
  } casos[] = {{kCorredor, true}, {kSupervisor, false}, {kOperador, false}};
  for (const auto& k : casos) {
    SCOPED_TRACE(k.u.linea);
    auto p = Abra(k.u);
    EXPECT_EQ(p->Restringido(), k.restringido);
    p->BarraMenu->Boton(QStringLiteral("buscar"))->trigger();
    EXPECT_EQ(p->txNem_dep->text(), k.restringido ? "ALDEB" : "");
    EXPECT_EQ(p->txNem_suc->text(), k.restringido ? "ALDEB" : "");
    EXPECT_EQ(p->txNem_dep->isEnabled(), !k.restringido);
    EXPECT_EQ(p->txNem_suc->isEnabled(), !k.restringido);
    p->BarraMenu->Boton(QStringLiteral("buscar"))->trigger();
    for (const auto& l : LotesNuevos()) std::cout << "LOTE[" << l << "]\n";
  }
}

}  // namespace
