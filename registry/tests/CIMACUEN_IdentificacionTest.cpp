// The holder lookup of the account screen against the scripted connection: by person type,
// which steps are sent (local lookup, audit entry, identification check, registry) and what the
// description becomes.
#include <gtest/gtest.h>

#include <QCheckBox>

#include "platform/ui/Mensajes.h"
#include "registry/tests/PantallaCuentas.h"

namespace cimacuen_identificacion_test_cpp {

using namespace pantalla_cuentas;

// The local lookup, the first batch on leaving the identification box. The number comes before the
// type here, the reverse of Valida. These builders paste their arguments as they are, so a value
// with a quote would not match a properly escaped batch.
std::string Verifica(const std::string& cedula, const std::string& tipo) {
  return "exec marbo..sp_CUST_VerificaIdentificacion '" + cedula + "','" + tipo + "','ALDEB'";
}
// The audit text carries the whole item of the type list, code and description, not the short type
// the other batches use.
std::string Auditoria(const std::string& item, const std::string& cedula) {
  return "exec marbo..sp_CUST_pista_bitacora 'VORTA','CIMACUEN','ALDEB','CORREDOR','Se realiza consulta para el tipo "
         "de persona " + item + " con número de identificación: " + cedula + " por parte de la entidad: ALDEB'";
}
std::string Valida(const std::string& tipo, const std::string& cedula) {
  return "exec marbo..sp_CUST_valida_identificacion '" + tipo + "','" + cedula + "','VORTA','CIMACUEN','ALDEB','CORREDOR'";
}
// The registry call goes to another database, with named parameters. Its number is the one the
// registry receives, which for some types differs from the one typed.
std::string Consulta(const std::string& tipo, const std::string& cedula) {
  return "exec custodia..sp_Consulta_NombrePersonas @tipPer='" + tipo + "',@cedula='" + cedula +
         "',@usuario='CORREDOR',@clave='CLAVE1',@sistema='VORTA',@proceso='CIMACUEN',@empresa='ALDEB'";
}

// Adds nothing to the shared fixture; it gives these tests a suite name of their own.
struct Identificacion : PantallaCuentas {};

TEST_F(Identificacion, RoutingByPersonType) {
  const std::vector<std::vector<std::string>> valida = {{"0", "Identificación válida"}};
  const std::vector<std::vector<std::string>> invalida = {{"1", "La identificación debe tener 9 dígitos"}};
  // In these rows the type is the item's first two characters without blanks: "010 - ..." gives
  // 01, "100 - ..." gives 10, "1 - PRUEBA" gives 1. For types 01 and 1 the registry gets the
  // number without its first character, 0123456789 going as 123456789; the notice still shows the
  // number as typed. Types 07 and 10 never reach the registry and leave the description to be
  // typed, 10 only after a valid check. Type 02 ends with the local lookup.
  const struct {
    const char* item;
    std::string tipo, cedula;
    std::vector<std::vector<std::string>> validacion;  // empty: not sent
    std::string cedulaRegistro;                        // empty: no registry call
    std::vector<std::vector<std::string>> nombre;
    const char* descripcion;
    bool digitable;
    const char* aviso;
  } casos[] = {
      {"010 - CEDULA DE IDENTIDAD NACIONAL", "01", "0123456789", valida, "123456789", {{"0", "ARIAS DURAN TOMAS"}},
       "ARIAS DURAN TOMAS", false, nullptr},
      {"1 - PRUEBA", "1", "0123456789", valida, "123456789", {{"0", "ARIAS DURAN TOMAS"}}, "ARIAS DURAN TOMAS", false,
       nullptr},
      {"010 - CEDULA DE IDENTIDAD NACIONAL", "01", "104440777", valida, "04440777", {{"1", "Persona no registrada"}},
       "", false, "Número de Identificación: 104440777 digitada no existe"},
      {"010 - CEDULA DE IDENTIDAD NACIONAL", "01", "1044", invalida, "", {}, "", false,
       "La identificación debe tener 9 dígitos"},
      {"040 - PASAPORTE", "04", "770012345", valida, "770012345", {{"0", "JOHN ROBERT MILLER"}}, "JOHN ROBERT MILLER",
       false, nullptr},
      {"050 - FONDO DE INVERSION", "05", "3110555123", valida, "3110555123", {{"0", "FONDO AURORA"}}, "FONDO AURORA",
       false, nullptr},
      {"060 - FONDO DE PENSIONES", "06", "3110666234", valida, "3110666234", {{"0", "FONDO SOLIDARIO"}},
       "FONDO SOLIDARIO", false, nullptr},
      {"080 - PERSONA JURIDICA EXTRANJERA", "08", "880077990", valida, "880077990", {{"0", "NORDIC TIMBER"}},
       "NORDIC TIMBER", false, nullptr},
      {"070 - FIDEICOMISO", "07", "3101555000", {}, "", {}, "", true, nullptr},
      {"100 - DOCUMENTO ESPECIAL", "10", "99887766", valida, "", {}, "", true, nullptr},
      {"100 - DOCUMENTO ESPECIAL", "10", "9988", invalida, "", {}, "", false, "La identificación debe tener 9 dígitos"},
      {"020 - CEDULA JURIDICA", "02", "3101555000", {}, "", {}, "", false, nullptr},
  };
  auto p = Abra(kCorredor, "CORRE", true);
  // The added item gives the list a code of a single digit, to exercise the cut of the type on a
  // short code.
  p->cotip_inv->addItem(QStringLiteral("1 - PRUEBA"));
  p->txtNum_cta->setText(QStringLiteral("000045"));
  // One screen serves all the rows, so each also shows that the previous description and its
  // enabled state do not linger: the refused 9988 locks the box the row before had opened.
  for (const auto& caso : casos) {
    SCOPED_TRACE(std::string(caso.item) + " " + caso.cedula);
    p->cotip_inv->setCurrentIndex(p->cotip_inv->findText(QString::fromUtf8(caso.item)));
    p->txNum_ced->setText(QString::fromStdString(caso.cedula));
    // Discards whatever choosing the type and writing the number may have sent, leaving only the
    // batches of the exit to compare.
    LotesNuevos();
    // Boxes accumulate over the rows, so each row compares against its own starting count.
    const std::size_t cajas = mensajes.Cajas().size();
    // Each batch takes the next answer: the local lookup and the audit entry answer nothing.
    std::vector<std::string> esperados = {Verifica(caso.cedula, caso.tipo)};
    // Columns without rows mean that no account of the depositant names this holder; only then do
    // the later steps follow.
    conexion->EncoleFilas({"des_cta", "extranjero", "residente"}, {});
    const bool audita = caso.tipo != "02";
    if (audita) {
      esperados.push_back(Auditoria(caso.item, caso.cedula));
      conexion->EncoleFilas({}, {});
    }
    // The answers are queued in the order the batches are sent, validation before registry. A
    // wrong order in the screen would hand a step the other's answer as well as fail the
    // comparison.
    if (!caso.validacion.empty()) {
      conexion->EncoleFilas({"resultado", "mensaje"}, caso.validacion);
      esperados.push_back(Valida(caso.tipo, caso.cedula));
    }
    if (!caso.cedulaRegistro.empty()) {
      conexion->EncoleFilas({"resultado", "mensaje"}, caso.nombre);
      esperados.push_back(Consulta(caso.tipo, caso.cedulaRegistro));
    }
    Salga(p->txNum_ced);
    // Whole lists are compared, so an extra step, such as a registry call after a failed
    // validation, fails as surely as a missing one.
    EXPECT_EQ(LotesNuevos(), esperados);
    EXPECT_EQ(p->txtDescripcion->text(), QString::fromUtf8(caso.descripcion));
    EXPECT_EQ(p->txtDescripcion->isEnabled(), caso.digitable);
    // One box when a notice is expected and none otherwise; a successful lookup is silent.
    EXPECT_EQ(mensajes.Cajas().size(), cajas + (caso.aviso ? 1 : 0));
    if (caso.aviso) EXPECT_EQ(mensajes.Cajas().back().texto, QString::fromUtf8(caso.aviso));
  }
}

// A holder the depositant already has is named from its accounts: no audit, no registry.
TEST_F(Identificacion, HolderKnownToTheDepositoryIsNamedLocally) {
  auto p = Abra(kCorredor, "CORRE", true);
  p->txtNum_cta->setText(QStringLiteral("000045"));
  p->cotip_inv->setCurrentIndex(0);
  // The dashes stay: the number is sent to the local lookup just as typed.
  p->txNum_ced->setText(QStringLiteral("1-0000-7649"));
  LotesNuevos();
  // The two marks differ from each other, so swapping the foreign and resident columns would be
  // noticed.
  conexion->EncoleFilas({"des_cta", "extranjero", "residente"}, {{"ROJAS UGALDE JOSE", "1", "0"}});
  Salga(p->txNum_ced);
  EXPECT_EQ(LotesNuevos(), std::vector<std::string>{Verifica("1-0000-7649", "01")});
  EXPECT_EQ(p->txtDescripcion->text(), "ROJAS UGALDE JOSE");
  // Data taken from existing accounts is shown locked: neither the name nor the two marks can be
  // edited.
  EXPECT_FALSE(p->txtDescripcion->isEnabled());
  EXPECT_TRUE(p->chkExtranjero->isChecked());
  EXPECT_FALSE(p->chkResidente->isChecked());
  EXPECT_FALSE(p->chkExtranjero->isEnabled());
  EXPECT_FALSE(p->chkResidente->isEnabled());
  EXPECT_TRUE(mensajes.Cajas().empty());
}

// Entering the identification first asks for what the lookup needs.
TEST_F(Identificacion, EnteringAsksForDepositantNumberAndType) {
  auto p = Abra(kOperador, "OPERA", false);
  p->show();
  // The rows build on one another on the same screen: each step supplies what the previous notice
  // asked for, so the next missing item is reported. Their order must be kept.
  const struct {
    std::function<void()> prepare;
    const char* aviso;
  } casos[] = {
      {[] {}, "Favor seleccione un Depositante-Sucursal!"},
      {[&] {
         p->txDepositante->setText(QStringLiteral("ALDEB"));
         p->txSucursal->setText(QStringLiteral("ALDEB"));
       },
       "Favor seleccione un numero de cuenta!"},
      {[&] { p->txtNum_cta->setText(QStringLiteral("000045")); }, "Favor seleccione un tipo de persona!"},
  };
  for (const auto& caso : casos) {
    caso.prepare();
    // The event is sent directly to the box, so the test does not depend on the window really
    // getting the focus.
    QFocusEvent entra(QEvent::FocusIn, Qt::TabFocusReason);
    QApplication::sendEvent(p->txNum_ced, &entra);
    EXPECT_EQ(mensajes.Textos().back(), QString::fromUtf8(caso.aviso));
    EXPECT_EQ(mensajes.Cajas().back().Icono(), plataforma::vbCritical);
  }
}

}  // namespace cimacuen_identificacion_test_cpp
