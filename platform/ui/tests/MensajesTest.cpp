// The real boxes and the programs' guard: Spanish buttons in every style, Qt's own dialogs in
// Spanish, and an exception at the top ending the program with a box instead of an abort.
#include <gtest/gtest.h>

#include <QDialogButtonBox>
#include <QMessageBox>
#include <QPushButton>
#include <stdexcept>

#include "platform/ui/AplicacionProtegida.h"
#include "platform/ui/Mensajes.h"
#include "platform/ui/Traduccion.h"
#include "testing/ServiciosGuionados.h"

namespace mensajes_test_cpp {

using namespace plataforma;

QStringList Botones(const QMessageBox& box) {
  QStringList textos;
  for (QAbstractButton* b : box.buttons()) textos << b->text();
  return textos;
}

TEST(CajaQt, CadaEstiloMuestraSusBotonesEnEspanol) {
  const struct {
    int estilo;
    QStringList botones;
    QString defecto, escape;
  } casos[] = {
      {vbOKOnly, {"Aceptar"}, "Aceptar", "Aceptar"},
      {vbOKCancel + vbDefaultButton2, {"Aceptar", "Cancelar"}, "Cancelar", "Cancelar"},
      {vbAbortRetryIgnore + vbDefaultButton2, {"Anular", "Reintentar", "Ignorar"}, "Reintentar", ""},
      {vbYesNoCancel, {"Sí", "No", "Cancelar"}, "Sí", "Cancelar"},
      {vbYesNo + vbDefaultButton2, {"Sí", "No"}, "No", ""},
      {vbRetryCancel, {"Reintentar", "Cancelar"}, "Reintentar", ""},
  };
  for (const auto& c : casos) {
    SCOPED_TRACE(c.estilo);
    const auto box = CreeCajaQt({QStringLiteral("texto"), c.estilo, QStringLiteral("VORTA")});
    QStringList textos = Botones(*box);
    textos.sort();
    QStringList esperados = c.botones;
    esperados.sort();
    EXPECT_EQ(textos, esperados);
    EXPECT_EQ(box->defaultButton()->text(), c.defecto);
    EXPECT_EQ(box->escapeButton() ? box->escapeButton()->text() : QString(), c.escape);
    EXPECT_EQ(box->windowTitle(), "VORTA");
  }
}

TEST(TraduccionQt, LosDialogosDeQtHablanEspanol) {
  ASSERT_TRUE(InstaleTraduccionQt()) << "falta el paquete qt6-translations-l10n";
  EXPECT_TRUE(InstaleTraduccionQt());  // once is enough
  QDialogButtonBox botones(QDialogButtonBox::Ok | QDialogButtonBox::Cancel);
  EXPECT_EQ(botones.button(QDialogButtonBox::Ok)->text().remove('&'), "Aceptar");
  EXPECT_EQ(botones.button(QDialogButtonBox::Cancel)->text().remove('&'), "Cancelar");
}

TEST(EjecucionProtegida, UnaExcepcionTerminaElProgramaConSuCaja) {
  pruebas::MensajesGuionados mensajes;
  pruebas::FinGuionado fin;
  EXPECT_EQ(EjecuteProtegido([] { return 7; }), 7);
  EXPECT_TRUE(mensajes.Cajas().empty());
  try {
    EjecuteProtegido([]() -> int { throw std::runtime_error("cannot open /datos/master.db"); });
    ADD_FAILURE() << "el programa debía terminar";
  } catch (const pruebas::ProgramaTerminado& t) {
    EXPECT_EQ(t.codigo, 1);
  }
  ASSERT_EQ(mensajes.Cajas().size(), 1u);
  EXPECT_EQ(mensajes.Cajas()[0].texto,
            "El programa no puede continuar por un error inesperado:\ncannot open /datos/master.db");
  EXPECT_EQ(mensajes.Cajas()[0].Icono(), vbCritical);
}

}  // namespace mensajes_test_cpp
