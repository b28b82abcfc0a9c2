// The account screen against the scripted connection: the exact SQL it sends and the boxes it
// shows, for the opening of each kind of user, the account number and its digit, the checks and
// the save with the central registry, the exemptions and the holder lookup.
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QFocusEvent>
#include <QGroupBox>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>

#include "foundation/Globales.h"
#include "foundation/tests/ConexionInstalada.h"
#include "picklists/EtiquetaClic.h"
#include "platform/ui/BarraHerramientas.h"
#include "platform/ui/Cuadricula.h"
#include "platform/ui/Mensajes.h"
#include "registry/CIMACUEN.h"
#include "shell/GlobalesConsola.h"
#include "registry/tests/PantallaCuentas.h"
#include "testing/ServiciosGuionados.h"

namespace cimacuen_test_cpp {

using namespace pantalla_cuentas;

// A depositant's user is bound to its depositant and branch and sees only their accounts; the
// exchange sees every account; the regulator's supervision is free of the binding, but its list
// rests on its company type.
TEST_F(PantallaCuentas, OpeningBindsTheDepositantsUserAndFiltersTheListByCompanyType) {
  // The whole batch list is compared, so the order counts too: profile, person types, the
  // depositant's row, then the account list with the user's depositant and branch in its filter.
  auto corredor = Abra(kCorredor, "CORRE", true);
  EXPECT_EQ(conexion->Lotes(),
            (std::vector<std::string>{
                Perfil("CORREDOR", "PUEST"), "select tipo + ' - ' + descripcion from custodia..GEN_TIPO_PERSONA order by tipo",
                kDepositante, kLista + " and c.nem_dep = 'ALDEB' and c.nem_suc = 'ALDEB'" + kOrden}));
  EXPECT_TRUE(corredor->SoloTerceros);
  EXPECT_EQ(corredor->txSucursal->text(), "ALDEB");
  EXPECT_EQ(corredor->txtEntidad->text(), "101");
  EXPECT_EQ(corredor->cotip_inv->count(), 9);
  // Index -1 means that no person type is chosen yet, although the nine entries are loaded. The
  // user has to pick one before a save.
  EXPECT_EQ(corredor->cotip_inv->currentIndex(), -1);
  EXPECT_TRUE(corredor->optActiva->isChecked());
  for (QWidget* w : std::initializer_list<QWidget*>{corredor->txDepositante, corredor->txSucursal, corredor->lblEntidad,
                                                    corredor->chkExenta})
    EXPECT_FALSE(w->isEnabled()) << w->objectName().toStdString();

  // Both tuples must have the same type to share one initializer list, hence the filters written
  // as std::string, the empty one too.
  for (const auto& [linea, perfil, tipo, filtro] :
       {std::tuple{kOperador, "OPERA", "BOLSA", std::string()},
        std::tuple{kSupervisor, "COSUG", "REGUL", std::string(" and c.nem_dep = 'SUREG' and c.nem_suc = 'SUREG'")}}) {
    auto p = Abra(linea, perfil, false);
    EXPECT_FALSE(p->SoloTerceros) << linea;
    // Only the last batch is checked here. For the exchange the filter is empty, so the list query
    // runs straight into its ordering.
    EXPECT_EQ(conexion->Lotes().back(), kLista + filtro + kOrden);
    EXPECT_TRUE(p->txDepositante->isEnabled());
    EXPECT_TRUE(p->chkExenta->isEnabled());
  }
  // None of the three openings above may have shown a message box.
  EXPECT_TRUE(mensajes.Cajas().empty());
}

// The check digit of the worked examples, through the screen's routine and its four boxes.
TEST_F(PantallaCuentas, CheckDigitOfTheAccountNumber) {
  // The expected digits fit a weighted sum modulo 11 over the entity, the three filler zeros and
  // the number, with weights 1 to 9 and then 1, 2, 3. For 123 and 000045: 1*1 + 2*2 + 3*3 + 4*2 +
  // 5*3 = 37, and 37 mod 11 = 4. For 204 and 000019 the sum is 43, whose remainder 10 does not fit
  // one digit and is expected as 1.
  auto p = Abra(kOperador, "OPERA", false);
  const struct {
    const char* entidad;
    const char* numero;
    int digito;
    const char* cuenta;
  } casos[] = {
      {"123", "000045", 4, "021230000000454"}, {"204", "000016", 1, "022040000000161"},
      {"204", "000019", 1, "022040000000191"}, {"061", "530027", 0, "020610005300270"},
      {"250", "000000", 1, "022500000000001"}, {"999", "999999", 5, "029990009999995"},
      {"1A3", "000045", 0, "021A30000000450"},
  };
  for (const auto& caso : casos) {
    p->txtEntidad->setText(QString::fromLatin1(caso.entidad));
    p->txtNum_cta->setText(QString::fromLatin1(caso.numero));
    // The routine is called directly, since setText moves no focus and would not start the work
    // done on leaving the number box.
    p->llamaDigitoVerificador();
    EXPECT_EQ(p->txtDigito->text(), QString::number(caso.digito)) << caso.cuenta;
    EXPECT_EQ(p->txttip_cta->text() + p->txtEntidad->text() + p->txtRelleno->text() + p->txtNum_cta->text() +
                  p->txtDigito->text(),
              QString::fromLatin1(caso.cuenta));
  }
  // The placeholder is never weighed, whatever it is.
  EXPECT_EQ(CIMACUEN::CalculeDigitoVerificador(3, QStringLiteral("021230000000459"), QStringLiteral("1234567891234567")), 4);
}

// Leaving the number box pads it with zeros and asks how many accounts have that number. The count
// decides the path: 0 means a new account, whose digit is calculated, and 1 means an existing one,
// which is read.
TEST_F(PantallaCuentas, TypedNumberIsShownInSixDigitsAndReadOrGivenItsDigit) {
  auto p = Abra(kCorredor, "CORRE", true);
  p->txtNum_cta->setText(QStringLiteral("45"));
  // Answers are queued before the action that uses them, in the order in which the screen will
  // send its queries.
  conexion->EncoleFilas({""}, {{"0"}});
  Salga(p->txtNum_cta);
  EXPECT_EQ(p->txtNum_cta->text(), "000045");
  EXPECT_EQ(LotesNuevos(), std::vector<std::string>{kExiste045});
  // The depositant's entity is 101, so the sum is 1 + 3 + 4*2 + 5*3 = 27, and 27 mod 11 = 5.
  EXPECT_EQ(p->txtDigito->text(), "5");
  EXPECT_FALSE(p->CuentaLeida);

  // An existing account is read and locked, its stored digit kept.
  p->txtNum_cta->setText(QStringLiteral("888"));
  conexion->EncoleFilas({""}, {{"1"}});
  // The column names carry no meaning, so the values have to be taken by position. The description
  // comes in two parts, and the blank that ends the first one separates them once joined.
  conexion->EncoleFilas({"c1", "c2", "c3", "c4", "c5", "c6", "c7", "c8", "c9", "c10", "c11", "c12", "c13"},
                        {{"7", "060", "3101063352", "FONDO DE PENSIONES ", "DEL MAGISTERIO", "A", "0", "1", "0", "", "",
                          " fondo@correo.example ", "01/12/2026"}});
  Salga(p->txtNum_cta);
  // Only the batches since the previous look are returned, so the query for 000045 is no longer
  // among them. The six digits travel as two halves, cod_cta '000' and cod_sub '888'.
  EXPECT_EQ(LotesNuevos(), (std::vector<std::string>{
                               "select count(*) from marbo..CECUENTA where nem_dep = 'ALDEB' and nem_suc = 'ALDEB' and "
                               "cod_cta = '000' and cod_sub = '888'",
                               "exec marbo..sp_CUST_ObtieneCuenta @nem_dep='ALDEB',@nem_suc='ALDEB',@cod_cta='000',"
                               "@cod_sub='888',@muestraDesc=1,@fuente=1"}));
  EXPECT_TRUE(p->CuentaLeida);
  // A calculated digit would be 8 here (1 + 3 + 8*1 + 8*2 + 8*3 = 52, and 52 mod 11 = 8), so the 7
  // proves that the stored digit was kept.
  EXPECT_EQ(p->txtDigito->text(), "7");
  EXPECT_EQ(p->txtDescripcion->text(), "FONDO DE PENSIONES DEL MAGISTERIO");
  EXPECT_EQ(p->cotip_inv->currentText(), "060 - FONDO DE PENSIONES");
  // The stored address has a blank at each end, and the box shows it trimmed.
  EXPECT_EQ(p->txtEmail->text(), "fondo@correo.example");
  EXPECT_TRUE(p->chkResidente->isChecked());
  for (QWidget* w : std::initializer_list<QWidget*>{p->txtNum_cta, p->txNum_ced, p->cotip_inv, p->txtDescripcion,
                                                    p->chkResidente, p->chkExtranjero})
    EXPECT_FALSE(w->isEnabled()) << w->objectName().toStdString();
}

// The account number box takes digits only, six at most, as the other number boxes.
TEST_F(PantallaCuentas, AccountNumberBoxTakesDigitsOnly) {
  auto p = Abra(kCorredor, "CORRE", true);
  const std::pair<const char*, const char*> casos[] = {
      {"12ab", "12"}, {"4a5-6.7", "4567"}, {"1234567", "123456"}, {"000123", "000123"}};
  for (const auto& [tecleado, queda] : casos) {
    SCOPED_TRACE(tecleado);
    p->txtNum_cta->clear();
    // Key events are needed because setText does not go through a line edit's validator. Refused
    // characters are dropped one by one and the rest stay, so "4a5-6.7" leaves "4567".
    QTest::keyClicks(p->txtNum_cta, QString::fromLatin1(tecleado));
    EXPECT_EQ(p->txtNum_cta->text(), QString::fromLatin1(queda));
  }
  // Typing alone sends no query and fills no digit; both wait until the focus leaves the box.
  EXPECT_TRUE(LotesNuevos().empty());
  EXPECT_TRUE(p->txtDigito->text().isEmpty());
}

// Each failing check in its order, its box, and the focus on its box.
TEST_F(PantallaCuentas, ChecksBeforeASaveInTheirOrder) {
  // An exchange user starts with no depositant or branch filled in, so even the first two checks
  // can fail.
  auto p = Abra(kOperador, "OPERA", false);
  p->show();
  const int error = plataforma::vbCritical;
  struct Paso {
    std::function<void()> corrija;
    const char* texto;
    int icono;
  };
  // The steps build on each other: each one supplies what the previous message asked for, and so
  // uncovers the next check. The order of the rows is therefore the order of the checks. The last
  // row sets the number without leaving the box, which keeps the digit empty.
  const Paso pasos[] = {
      {[] {}, "Debe indicar un Depositante", error},
      {[&] { p->txDepositante->setText(QStringLiteral("KTL")); }, "Debe indicar un Sucursal", error},
      {[&] { p->txSucursal->setText(QStringLiteral("KTL")); }, "Debe indicar un tipo de persona", error},
      {[&] { p->cotip_inv->setCurrentIndex(1); }, "Debe indicar el Id del cliente", error},
      {[&] { p->txNum_ced->setText(QStringLiteral("3101099700")); }, "Debe indicar una descripción", error},
      {[&] { p->txtDescripcion->setText(QStringLiteral("PROPIA")); }, "Debe indicar una cuenta", error},
      {[&] { p->txtNum_cta->setText(QStringLiteral("000000")); }, "Debe indicar un digito verificador", error},
  };
  for (const Paso& paso : pasos) {
    paso.corrija();
    mensajes.Cajas();
    const std::size_t antes = mensajes.Cajas().size();
    EXPECT_FALSE(p->VERIFICA_DATOS()) << paso.texto;
    // Exactly one new box must appear, which shows that checking stops at the first failure. The
    // assertion also protects the calls to back() below.
    ASSERT_EQ(mensajes.Cajas().size(), antes + 1);
    EXPECT_EQ(mensajes.Cajas().back().texto, QString::fromUtf8(paso.texto));
    EXPECT_EQ(mensajes.Cajas().back().Icono(), paso.icono);
    EXPECT_EQ(mensajes.Cajas().back().titulo, QString());
  }
  p->txtDigito->setText(QStringLiteral("1"));
  EXPECT_TRUE(p->VERIFICA_DATOS());

  // Once the exemption changes: the letter, its date, a complete pair, and the reason.
  p->chkExenta->setChecked(true);
  // These steps are cumulative as well. The first one corrects nothing, because ticking the
  // exemption above is enough to make the letter number required.
  const struct {
    std::function<void()> corrija;
    const char* texto;
  } exentas[] = {
      {[] {}, "Debe digitar el número de oficio "},
      {[&] { p->txtnum_ofi->setText(QStringLiteral("OF-1")); }, "Debe digitar la fecha de vencimiento "},
      {[&] { p->txFecha->setText(QStringLiteral("31/12/2027")); },
       "Faltan datos por incluir en tabla de detalle de Emisor-moneda exentas, favor verifique"},
      {[&] {
         // The issuer and the currency are both filled in row 0, because the table is accepted
         // only with a complete pair.
         p->Exentos->FijeTexto(0, CIMACUEN::kEmisor, QStringLiteral("MHAC"));
         p->Exentos->FijeTexto(0, CIMACUEN::kMoneda, QStringLiteral("01"));
       },
       "Debe incluir motivo del cambio realizado"},
  };
  for (const auto& paso : exentas) {
    paso.corrija();
    const std::size_t antes = mensajes.Cajas().size();
    EXPECT_FALSE(p->VERIFICA_DATOS()) << paso.texto;
    ASSERT_EQ(mensajes.Cajas().size(), antes + 1);
    EXPECT_EQ(mensajes.Cajas().back().texto, QString::fromUtf8(paso.texto));
    EXPECT_EQ(mensajes.Cajas().back().Icono(), plataforma::vbQuestion);
    EXPECT_EQ(mensajes.Cajas().back().titulo, "QUADRIS SENTORIA S.A.");
  }
  p->txtMotivo->setText(QStringLiteral("Oficio nuevo"));
  EXPECT_TRUE(p->VERIFICA_DATOS());
}

// A new account: the depository first, then the registry; "Pendiente" sends no state and no
// action; a registry that cannot take it leaves the account pending.
TEST_F(PantallaCuentas, NewAccountGoesToTheDepositoryThenTheRegistry) {
  // The first field of the registry's answer decides the outcome: "0" is success, while "1" brings
  // a text to show to the user.
  const struct {
    bool pendiente;
    std::vector<std::vector<std::string>> registro;
    const char* aviso;
  } casos[] = {
      {false, {{"0", "1"}}, "La inclusión de la cuenta valores se realizó correctamente!"},
      {true, {{"0", "1"}}, "La inclusión de la cuenta valores se realizó correctamente!"},
      {false, {{"1", "sistema cerrado"}},
       "Cuenta valores no pudo registrarse en Velmor Quadris, sistema se encuentra cerrado o no hay comunicación con "
       "servidor"},
  };
  for (const auto& caso : casos) {
    auto p = Abra(kCorredor, "CORRE", true);
    PrepareNueva(*p);
    if (caso.pendiente) p->optPendiente->setChecked(true);
    const std::size_t cajas = mensajes.Cajas().size();
    mensajes.Responda(plataforma::vbYes);
    // The three answers follow the order of the save: the count of existing accounts, the
    // inclusion in the depository, and the call to the registry.
    conexion->EncoleFilas({""}, {{"0"}});
    conexion->EncoleFilas({"resultado", "mensaje"}, {{"0", "Cuenta incluida"}});
    conexion->EncoleFilas({"resultado", "mensaje"}, caso.registro);
    const bool registrada = caso.registro[0][0] == "0";
    // After a successful save the screen reads the depositant and the list again, so that row must
    // be queued too. After a refusal it does neither.
    if (registrada) Depositante();
    Pulse(*p, "almacenar");
    std::vector<std::string> esperados = {kExiste045, Incluye(caso.pendiente ? "null" : "'A'"),
                                          Registro(caso.pendiente ? "null" : "'A'")};
    if (registrada) {
      esperados.push_back(kDepositante);
      esperados.push_back(kLista + " and c.nem_dep = 'ALDEB' and c.nem_suc = 'ALDEB'" + kOrden);
    } else {
      // The depository already holds the account when the registry refuses it, so the row stays
      // and only its state changes to 'P'.
      esperados.push_back("update marbo..CECUENTA set estado = 'P'" + kLlave045);
    }
    EXPECT_EQ(LotesNuevos(), esperados);
    std::vector<QString> textos;
    for (std::size_t i = cajas; i < mensajes.Cajas().size(); ++i) textos.push_back(mensajes.Cajas()[i].texto);
    std::vector<QString> vistos = {QStringLiteral("Desea guardar los datos de la cuenta valores digitada?")};
    // The registry's own text is shown first, then the screen's general notice.
    if (!registrada) vistos.push_back(QStringLiteral("sistema cerrado"));
    vistos.push_back(QString::fromUtf8(caso.aviso));
    EXPECT_EQ(textos, vistos);
    // The second button is the default, so pressing Enter by reflex answers No and saves nothing.
    EXPECT_EQ(mensajes.Cajas()[cajas].estilo,
              plataforma::vbYesNo + plataforma::vbCritical + plataforma::vbDefaultButton2);
    EXPECT_EQ(mensajes.Cajas()[cajas].titulo, "Cuenta Valores");
    EXPECT_EQ(mensajes.Cajas().back().Icono(), plataforma::vbInformation);
    // The number box is emptied only once the account is registered; after a refusal the number
    // stays on the screen.
    EXPECT_EQ(p->txtNum_cta->text().isEmpty(), registrada);
  }
}

// Who may create or change which kind of account, and when the registry is called.
TEST_F(PantallaCuentas, OwnAndClientAccountsByKindOfUser) {
  {  // A depositant's user never touches its own account.
    auto p = Abra(kCorredor, "CORRE", true);
    PrepareNueva(*p);
    // Number 000000 marks the depositant's own account; any other number, such as 000045, belongs
    // to a client.
    p->txtNum_cta->setText(QStringLiteral("000000"));
    mensajes.Responda(plataforma::vbYes);
    conexion->EncoleFilas({""}, {{"0"}});
    Pulse(*p, "almacenar");
    EXPECT_EQ(mensajes.Textos().back(), "Solo se permite realizar ajustes a cuentas de terceros");
    // The single batch is the count query: the refusal comes after the confirmation and the count,
    // but before anything is written.
    EXPECT_EQ(LotesNuevos().size(), 1u);
  }
  {  // The exchange creates only own accounts...
    auto p = Abra(kOperador, "OPERA", false);
    p->txDepositante->setText(QStringLiteral("ALDEB"));
    Depositante();
    // Leaving the depositant box starts its lookup, which is why the depositant's row is queued
    // just before.
    Salga(p->txDepositante);
    PrepareNueva(*p);
    mensajes.Responda(plataforma::vbYes);
    conexion->EncoleFilas({""}, {{"0"}});
    Pulse(*p, "almacenar");
    EXPECT_EQ(mensajes.Textos().back(), "Solo se permite realizar ajustes a cuentas propias");
    EXPECT_EQ(LotesNuevos().size(), 1u);
    // ...but changes any, without the registry.
    mensajes.Responda(plataforma::vbYes);
    // A count of 1 turns the same save into a change, and the rule about own accounts no longer
    // stops the exchange.
    conexion->EncoleFilas({""}, {{"1"}});
    conexion->EncoleFilas({"resultado", "mensaje"}, {{"0", "Cuenta modificada"}});
    Pulse(*p, "almacenar");
    const std::vector<std::string> lotes = LotesNuevos();
    ASSERT_GE(lotes.size(), 2u);
    // rfind with position 0 tests whether the batch starts with this text, so the remaining
    // parameters are left open.
    EXPECT_EQ(lotes[1].rfind("exec marbo..sp_Modifica_Datos_CECUENTA @nem_dep='ALDEB'", 0), 0u);
    for (const std::string& l : lotes) EXPECT_EQ(l.find("sp_MantenimientoCuentas"), std::string::npos);
    EXPECT_EQ(mensajes.Textos().back(), "La modificación de la cuenta valores se realizó correctamente!");
  }
  {  // A change that only touched the e-mail ends at once.
    auto p = Abra(kCorredor, "CORRE", true);
    PrepareNueva(*p);
    mensajes.Responda(plataforma::vbYes);
    conexion->EncoleFilas({""}, {{"1"}});
    // Result "2" from the depository is the case that ends here: the registry is not called and
    // the success message is shown.
    conexion->EncoleFilas({"resultado", "mensaje"}, {{"2", ""}});
    Depositante();
    Pulse(*p, "almacenar");
    const std::vector<std::string> lotes = LotesNuevos();
    for (const std::string& l : lotes) EXPECT_EQ(l.find("sp_MantenimientoCuentas"), std::string::npos);
    EXPECT_EQ(mensajes.Textos().back(), "Modificación de la cuenta valores se realizó correctamente!");
  }
  {  // The same change by a depositant's user goes to the registry, "Pendiente" as action A.
    auto p = Abra(kCorredor, "CORRE", true);
    PrepareNueva(*p);
    // The flag is set by hand because PrepareNueva fills the boxes without reading an account.
    p->CuentaLeida = true;
    p->optPendiente->setChecked(true);
    mensajes.Responda(plataforma::vbYes);
    conexion->EncoleFilas({""}, {{"1"}});
    conexion->EncoleFilas({"resultado", "mensaje"}, {{"0", "Cuenta modificada"}});
    // The first field is "0", as in a success, but the second is "0" where the successful
    // inclusions had "1". The change then ends like a refusal, with the account set to 'P' and the
    // failure notice.
    conexion->EncoleFilas({"resultado", "mensaje"}, {{"0", "0"}});
    Pulse(*p, "almacenar");
    const std::vector<std::string> lotes = LotesNuevos();
    // The four batches are the count, the change in the depository, the registry call and the
    // update to 'P'. The size is asserted first because the lines below index into the list.
    ASSERT_EQ(lotes.size(), 4u);
    EXPECT_NE(lotes[1].find("@estado='P'"), std::string::npos);
    EXPECT_EQ(lotes[2], Registro("'A'"));
    EXPECT_EQ(lotes[3], "update marbo..CECUENTA set estado = 'P'" + kLlave045);
    EXPECT_EQ(mensajes.Textos().back(),
              "Cuenta valores no pudo modificarse en Velmor Quadris, sistema se encuentra cerrado o no hay "
              "comunicación con servidor");
  }
}

// A depositant whose entity is not three digits cannot form an account number.
TEST_F(PantallaCuentas, EntityThatCannotFormTheNumberIsRefused) {
  auto p = Abra(kCorredor, "CORRE", true);
  PrepareNueva(*p);
  // With two digits the account number would have 14 characters instead of 15.
  p->txtEntidad->setText(QStringLiteral("10"));
  mensajes.Responda(plataforma::vbYes);
  conexion->EncoleFilas({""}, {{"0"}});
  Pulse(*p, "almacenar");
  // The count query does not contain the entity, so it goes out unchanged. The refusal follows it,
  // and neither the depository nor the registry receives a write.
  EXPECT_EQ(LotesNuevos(), std::vector<std::string>{kExiste045});
  EXPECT_EQ(mensajes.Textos().back(),
            "El código de entidad del depositante (10) no tiene tres dígitos: no es posible formar el número de cuenta");
}

}  // namespace cimacuen_test_cpp
