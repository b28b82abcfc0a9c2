// The register screen against the scripted connection: the exact statements it sends and the
// boxes it shows.
#include <gtest/gtest.h>

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QProgressBar>
#include <QTabWidget>
#include <QTest>

#include "foundation/Globales.h"
#include "testing/ImpresionQt.h"
#include "intl/transfers/tests/PantallaGuionada.h"
#include "platform/ui/CajaMascara.h"
#include "platform/ui/Cuadricula.h"
#include "platform/ui/Mensajes.h"
#include "registry/CIMAACCI.h"

namespace cimaacci_guion_test_cpp {

// The four command lines open the same screen for different companies. KTL and OPERADOR from this
// one come back as @nem_emp and @usuario in kAuditoria. ALDEB from the next one appears in
// txNem_dep and in the account filters, and ALIMS and SUREG appear in the filters of their own
// loads.
const char* const kBolsa = "-uOPERADOR -tKTL -eKTL -iBOLSA";
const char* const kCorredor = "-uCORREDOR -tALDEB -eALDEB -iPUEST";
const char* const kEmisor = "-uEMIALIM -tALIMS -eALIMS -iEMISO";
const char* const kRegulador = "-uSUPERVIS -tSUREG -eSUREG -iREGUL";

// The tail that the expected link and confirm statements end with. It begins with its own line
// break and comma, so it is appended straight after the last argument. Its company and user are
// those of kBolsa, so a test that opens the screen with another line cannot compare against it.
const std::string kAuditoria = "\r\n,@sistema='VORTA'\r\n,@cod_pro='CIMAACCI'\r\n,@nem_emp='KTL'\r\n,@usuario='OPERADOR'";

// Answers are queued before the step that asks for them and are used up in the order the
// statements go out. A test therefore queues first, acts, then compares LotesNuevos with the exact
// statements and mensajes with the boxes. One answer too many or too few shifts those that follow.
struct PantallaAccionistas : PantallaGuionada {
  // The screen as `linea` opens it: working country, identification types, countries.
  std::unique_ptr<CIMAACCI> Abra(const char* linea) {
    // The command line is a global, so it has to be set before the screen is built. Opening a
    // second screen changes it for the whole process.
    gLineaComandos = QString::fromLatin1(linea);
    // The constructor sends three statements, so the three answers must be queued before it runs
    // and in this order: working country, identification types, countries.
    conexion->EncoleFilas({"pais_trabajo"}, {{"KT"}});
    conexion->EncoleFilas({"tipo", "descripcion", "formato", "tipo_persona", "nacionalidad", "usable", "largo_minimo",
                           "largo_maximo"},
                          {{"010", "CEDULA DE IDENTIDAD NACIONAL", "#-####-####", "F", "L", "1", "9", "9"},
                           {"020", "CEDULA JURIDICA", "#-###-######", "J", "L", "1", "10", "10"},
                           {"040", "PASAPORTE", "", "F", "E", "1", "5", "20"},
                           {"090", "ENTIDADES PUBLICAS (AGRUPACION)", "", "J", "L", "0", "10", "10"}});
    // KT comes first, so index 0 in the country list is the working country, which NuevaPersona
    // picks. The names are given in capitals, but the load test expects "MX - Mexico" in the list.
    conexion->EncoleFilas({"cod_pai", "nom_pai"}, {{"KT", "KASTELIA"}, {"MX", "MEXICO"}});
    auto p = std::make_unique<CIMAACCI>();
    // Sets aside the three opening statements, so that LotesNuevos later returns only what the
    // test itself caused. They remain in conexion->Lotes(), where the load test still reads them.
    OlvideLotes();
    return p;
  }
  static void Pulse(CIMAACCI& p, const char* clave) { p.BarraMenu->Boton(QString::fromLatin1(clave))->trigger(); }
  // Finds the item by the start of its text, since items read "010 - CEDULA DE IDENTIDAD
  // NACIONAL". If nothing matches, the list stays as it was. Choosing an item is not leaving the
  // list: the type's mask and the check for a usable type need a Salga afterwards.
  static void ElijaTipo(QComboBox* lista, const char* codigo) {
    for (int i = 0; i < lista->count(); ++i)
      if (lista->itemText(i).startsWith(QString::fromLatin1(codigo))) lista->setCurrentIndex(i);
  }
  // Writes through the model with the edit role, the way a cell editor commits its text, so the
  // screen reacts with padding, lookups and duplicate checks. Use it for the cell under test, and
  // FijeTexto for cells that only need to hold a value beforehand.
  static void Celda(plataforma::Cuadricula* g, int fila, int columna, const char* texto) {
    g->Modelo().setData(g->Modelo().index(fila, columna), QString::fromUtf8(texto), Qt::EditRole);
  }
  // An answer without rows is still an answer: it takes its place in the queue and stands for a
  // search that found nothing.
  void SinFilas(std::vector<std::string> columnas = {"x"}) { conexion->EncoleFilas(std::move(columnas), {}); }
  // A new physical person, identified and named, as the user types one in mode I.
  static void NuevaPersona(CIMAACCI& p) {
    // The type is chosen and left before the number is written, because leaving the list is what
    // applies the type's mask. The number has nine digits, exactly what type 010 demands (minimum
    // 9, maximum 9), so it raises no length message at the save.
    ElijaTipo(p.coTip_per, "010");
    Salga(p.coTip_per);
    p.txNum_ced->FijeTexto(QStringLiteral("109990012"));
    p.txApellido1->setText(QStringLiteral("MENDEZ"));
    p.txApellido2->setText(QStringLiteral("ROJAS"));
    p.txNombres->setText(QStringLiteral("ELISA"));
    p.txNom_acc->setText(QStringLiteral("MENDEZ ROJAS ELISA"));
    p.txDir_acc->setText(QStringLiteral("CALLE 1"));
    p.txFecha_nacimiento->setText(QStringLiteral("01/02/1990"));
    p.coCod_pai->setCurrentIndex(0);
  }
};

// Loading: the three statements, the lists, the 34 fields in order and the confirm key only for
// the exchange.
TEST_F(PantallaAccionistas, CargaListasCamposYConfirmar) {
  gLineaComandos = QString::fromLatin1(kBolsa);
  auto p = Abra(kBolsa);
  // This is a reference to the connection's own list, not a copy. It grows when the second screen
  // is opened further down, so the count and the indexes are checked before that.
  const auto& lotes = conexion->Lotes();
  ASSERT_EQ(lotes.size(), 3u);
  EXPECT_EQ(lotes[0], "select pais_trabajo from custodia..INT_PARAMETRO where llave=0");
  EXPECT_EQ(lotes[2], "select cod_pai, nom_pai from marbo..CEPAISES order by lower(nom_pai)");
  EXPECT_EQ(p->coTip_per->itemText(0), "010 - CEDULA DE IDENTIDAD NACIONAL");
  EXPECT_EQ(p->coCod_pai->itemText(1), "MX - Mexico");
  EXPECT_EQ(p->PaisTrabajo, "KT");
  // The order matters beyond the screen. Without the six lists (the co names) and the
  // representative's txTip_perR, txNum_cedR, txApellido1R, txApellido2R, and txNombresR, and with
  // coCod_paiR among those lists, 24 fields remain. They stand in the same order as kColumnas, the
  // arguments of the insert procedure.
  const char* const campos[] = {"coTip_per", "txTip_per", "txNum_ced", "txRepresentante", "txNum_acc", "txNom_acc",
                                "txDir_acc", "txApa_pos", "txTel_hab", "txTel_ofi1", "txTel_ofi2", "txNum_fax1",
                                "txNum_fax2", "txDir_int", "coCod_pai", "txCod_pai", "txApellido1", "txApellido2",
                                "txNombres", "coEstado", "txEstado", "txFecha_ingreso", "veExento", "coTip_perR",
                                "txTip_perR", "txNum_cedR", "txApellido1R", "txApellido2R", "txNombresR", "coCod_paiR",
                                "txOficio_exento", "txFecha_ven_oficio", "txFecha_nacimiento", "txTimestamp"};
  // The size is asserted, not just expected, so the loop below cannot index past the end of the
  // screen's field list.
  ASSERT_EQ(p->Pantalla.Campo.size(), std::size(campos));
  for (std::size_t i = 0; i < std::size(campos); ++i) EXPECT_EQ(p->Pantalla.Campo[i]->Objeto->objectName(), campos[i]);
  EXPECT_EQ(p->Pantalla.SP_alta, "sp_Alta_CACCIONI");
  EXPECT_EQ(p->Pantalla.SP_cambio, "sp_Cambio_CACCIONI");
  EXPECT_EQ(p->Pantalla.SP_baja, "sp_Baja_CACCIONI");
  // This is the visible flag of a QAction, not of a widget, so it can be read although the window
  // was never shown.
  EXPECT_TRUE(p->BarraMenu->Boton(QStringLiteral("confirmar"))->isVisible());
  EXPECT_TRUE(p->BarraMenu->Boton(QStringLiteral("importar"))->isVisible());
  EXPECT_TRUE(p->BarraMenu->Boton(QStringLiteral("imprimir"))->isVisible());
  EXPECT_FALSE(p->BarraMenu->Boton(QStringLiteral("cancelar"))->isVisible());
  // The second screen is opened while the first is still alive, and the first is read again below,
  // so what p loaded must not depend on the command line now in force.
  auto otro = Abra(kCorredor);
  EXPECT_FALSE(otro->BarraMenu->Boton(QStringLiteral("confirmar"))->isVisible());
  EXPECT_EQ(otro->txNem_dep->text(), "ALDEB");
  // The payment ways of the issuer grid.
  EXPECT_EQ(p->Emisores->Modelo().ListaColumna(CIMAACCI::kEmiPago),
            (QStringList{"1- Entregar en las oficinas del emisor", "2- Enviar por correo certificado",
                         "3- Transferir a cuenta corriente en banco local", "4- Acreditar en cuenta del depositante/MARBO"}));
}

// The document's length against its type's bounds when the number box is left: exactly the
// minimum or the maximum passes, one less or more is told; the type's mask is applied first.
TEST_F(PantallaAccionistas, LongitudDelDocumentoSegunSuTipo) {
  // A null aviso means the number passes. Type 010 has 9 as both bounds, so 10999001 with eight
  // digits is refused and 109990012 with nine passes. Type 040 runs from 5 to 20, so 4 and 21
  // characters are refused while 5 and 20 pass.
  const struct {
    const char *tipo, *numero, *mascara, *aviso;
  } casos[] = {
      {"010", "10999001", "#-####-####", "Longitud del documento no debe ser inferior a 9"},
      {"010", "109990012", "#-####-####", nullptr},
      {"040", "1234", "", "Longitud del documento no debe ser inferior a 5"},
      {"040", "12345", "", nullptr},
      {"040", "12345678901234567890", "", nullptr},
      {"040", "123456789012345678901", "", "Longitud del documento no debe ser superior a 20"},
  };
  for (const auto& k : casos) {
    SCOPED_TRACE(std::string(k.tipo) + " " + k.numero);
    auto p = Abra(kBolsa);
    // The boxes pile up over all the rounds of the loop, so each round notes the count first and
    // judges only what was added after it.
    const std::size_t cajas = mensajes.Cajas().size();
    Pulse(*p, "agregar");
    ElijaTipo(p->coTip_per, k.tipo);
    Salga(p->coTip_per);
    EXPECT_EQ(p->txNum_ced->Mascara(), k.mascara);
    p->txNum_ced->FijeTexto(QString::fromLatin1(k.numero));
    // Answers the search for a holder with the same identification: nobody has it yet, so the only
    // box that can appear is the one about the length.
    SinFilas({"num_acc", "nom_acc"});
    Salga(p->txNum_ced);
    // The search is expected in every case, including the numbers whose length is refused, and it
    // carries the number without the mask's dashes: '109990012', not '1-0999-0012'.
    EXPECT_EQ(LotesNuevos(), std::vector<std::string>{"select num_acc,nom_acc from marbo..CACCIONI\r\nwhere tip_per='" +
                                                      std::string(k.tipo) + "'\r\nand num_ced='" + k.numero + "'"});
    if (k.aviso) {
      ASSERT_EQ(mensajes.Cajas().size(), cajas + 1);
      EXPECT_EQ(mensajes.Cajas().back().texto, k.aviso);
    } else {
      EXPECT_EQ(mensajes.Cajas().size(), cajas);
    }
  }
}

// A new holder's identification typed as a user types it: the code typed into the type list
// chooses its item, and the number, there before the type or typed after it, stays in its box
// under the type's mask; the identification locks once the number has passed its length check.
TEST_F(PantallaAccionistas, IdentificacionTecleadaEnUnAlta) {
  for (const bool numeroPrimero : {false, true}) {
    SCOPED_TRACE(numeroPrimero ? "number first" : "type first");
    auto p = Abra(kBolsa);
    // Real key presses and focus changes reach a widget only in an active window, so the screen is
    // shown and the test waits for it. The other tests set values directly and do without this.
    p->show();
    p->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(p.get()));
    Pulse(*p, "agregar");
    // The identification boxes must be on the visible tab, because a widget on a hidden page
    // cannot take the keyboard focus.
    p->Cejillas->setCurrentIndex(0);
    if (numeroPrimero) p->txNum_ced->FijeTexto(QStringLiteral("109990012"));  // there before the type
    p->coTip_per->setFocus();
    QTest::keyClicks(p->coTip_per, "010");
    p->txNum_ced->setFocus();  // leaving the list
    // What the list does with the typed code goes on through queued events after the focus has
    // moved. The loop lets them run before anything is checked; checking at once would see a half
    // finished state.
    for (int i = 0; i < 20; ++i) QCoreApplication::processEvents();  // the keys typed again, one by one
    EXPECT_EQ(p->coTip_per->currentIndex(), 0);
    EXPECT_EQ(p->txNum_ced->Mascara(), "#-####-####");
    // Asserted because the typing that follows needs an enabled box: a disabled one takes no keys,
    // and the later failures would hide the real cause.
    ASSERT_TRUE(p->txNum_ced->isEnabled());
    if (!numeroPrimero) QTest::keyClicks(p->txNum_ced, "109990012");
    EXPECT_EQ(p->txNum_ced->TextoSinMascara(), "109990012");
    // The text after << is evaluated only when the expectation fails, that is, when there is at
    // least one box, so front() is never called on an empty list.
    EXPECT_TRUE(mensajes.Cajas().empty()) << mensajes.Textos().front().toStdString();
    SinFilas({"num_acc", "nom_acc"});
    Salga(p->txNum_ced);
    EXPECT_EQ(LotesNuevos(), std::vector<std::string>{"select num_acc,nom_acc from marbo..CACCIONI\r\nwhere "
                                                      "tip_per='010'\r\nand num_ced='109990012'"});
    // With the length passed and no holder found, both the number and its type are locked, so the
    // identification that was checked is the one that will be saved.
    EXPECT_FALSE(p->txNum_ced->isEnabled());
    EXPECT_FALSE(p->coTip_per->isEnabled());
  }
}

// A grouping type is refused on leaving the list; the list keeps the focus.
TEST_F(PantallaAccionistas, TipoNoUtilizable) {
  auto p = Abra(kBolsa);
  Pulse(*p, "agregar");
  // Type 090 is the row loaded with usable '0'. The refusal comes on leaving the list, before any
  // number is typed, so no search for a holder goes out.
  ElijaTipo(p->coTip_per, "090");
  Salga(p->coTip_per);
  EXPECT_EQ(mensajes.Textos(), std::vector<QString>{QStringLiteral("Tipo de persona no utilizable, debe utilizar un sub-tipo")});
  EXPECT_TRUE(LotesNuevos().empty());
}

// The questions before a save by company type: the exchange is only asked, a depositant is
// stopped without accounts even after Yes, an issuer is never asked. A new holder's document of
// the wrong length is refused; a stored one's is not.
TEST_F(PantallaAccionistas, PreguntasAntesDeGrabarSegunTipoDeEmpresa) {
  const QString ninguna = QStringLiteral("No ha definido NINGUNA cuenta para este accionista, ¿Aún así desea procesarlo?");
  const QString mas = QStringLiteral("Ha definido MÁS de una cuenta para este accionista, ¿Aún así desea procesarlo?");
  const QString emisor = QStringLiteral("No ha relacionado este accionista con NINGÚN emisor, ¿Aún así desea procesarlo?");
  // respuestas are the replies given to the questions in the order they appear, and preguntas the
  // questions expected. An empty error means the save may go on. In the first case both replies
  // are Yes, which shows the order: accounts are asked about before issuers.
  const struct {
    const char* linea;
    int cuentas, emisores;
    std::vector<int> respuestas;
    const char* numero;
    const char* modo;
    std::vector<QString> preguntas;
    const char* error;
  } casos[] = {
      {kBolsa, 0, 0, {plataforma::vbYes, plataforma::vbYes}, "3101000001", "I", {ninguna, emisor}, ""},
      {kBolsa, 0, 1, {plataforma::vbNo}, "3101000001", "I", {ninguna}, "No ha definido NINGUNA cuenta para este accionista"},
      {kCorredor, 0, 1, {plataforma::vbYes}, "3101000001", "I", {ninguna}, "No ha definido NINGUNA cuenta para este accionista"},
      {kCorredor, 2, 1, {plataforma::vbNo}, "3101000001", "I", {mas}, "Ha definido MÁS de una cuenta para este accionista"},
      {kCorredor, 1, 0, {plataforma::vbYes}, "3101000001", "I", {emisor}, ""},
      {kEmisor, 0, 0, {}, "3101000001", "I", {}, ""},
      {kEmisor, 0, 0, {}, "31010", "I", {}, "Longitud del documento no debe ser inferior a 10"},
      {kEmisor, 0, 0, {}, "31010", "M", {}, ""},
  };
  for (const auto& k : casos) {
    SCOPED_TRACE(std::string(k.linea) + " " + std::to_string(k.cuentas) + " " + k.numero + " " + k.modo);
    auto p = Abra(k.linea);
    const std::size_t antes = mensajes.Cajas().size();
    // The list is chosen without being left, so the code is also written by hand into txTip_per,
    // the field that goes to the save.
    ElijaTipo(p->coTip_per, "020");
    p->txTip_per->setText(QStringLiteral("020"));
    p->txNum_ced->FijeTexto(QString::fromLatin1(k.numero));
    p->txNom_acc->setText(QStringLiteral("EMPRESA X"));
    // The index is part of the account number, giving 000000 and 000001, so two rows are two
    // different accounts and count as more than one, not as a repeated link.
    for (int i = 0; i < k.cuentas; ++i) p->Cuentas->AgregueFila({"", "ALDEB", "ALDEB", QStringLiteral("00000%1").arg(i), "", "", ""});
    for (int i = 0; i < k.emisores; ++i) p->Emisores->AgregueFila({"", "ALIMS", "", "1- x", "", "", "", ""});
    for (int r : k.respuestas) mensajes.Responda(r);
    // The check is called directly instead of pressing the save key, so no statement is involved
    // and the outcome is read from Pantalla: Hay_error and Mensaje_error.
    p->manValidarCampos(QString::fromLatin1(k.modo));
    std::vector<QString> preguntas;
    for (std::size_t i = antes; i < mensajes.Cajas().size(); ++i) {
      const auto& caja = mensajes.Cajas()[i];
      preguntas.push_back(caja.texto);
      EXPECT_EQ(caja.titulo, "Accionista EMPRESA X");
    }
    EXPECT_EQ(preguntas, k.preguntas);
    EXPECT_EQ(p->Pantalla.Mensaje_error, k.error);
    // The expected error is turned into a std::string because comparing a const char* with ""
    // would compare addresses, not text.
    EXPECT_EQ(p->Pantalla.Hay_error, std::string(k.error) != "");
  }
}

// Which cells may be edited: an issuer link keeps its code once stored and takes account and
// bank only for way 3; a stored account link only changes its comment; nothing outside insert
// and modify mode.
TEST_F(PantallaAccionistas, CeldasQueSePuedenEditar) {
  auto p = Abra(kBolsa);
  p->Emisores->AgregueFila({"", "ALIMS", "", "3- x", "", "", "", "1"});  // stored, way 3
  p->Emisores->AgregueFila({"", "FENIX", "", "1- x", "", "", "", ""});   // new, way 1
  p->Cuentas->AgregueFila({"", "ALDEB", "ALDEB", "000112", "", "", "1"});
  p->Cuentas->AgregueFila({"", "ALDEB", "ALDEB", "", "", "", ""});
  const struct {
    plataforma::Cuadricula* g;
    const char* modo;
    int fila, columna;
    bool impedida;
  } casos[] = {
      {p->Emisores, "X", 1, CIMAACCI::kEmiCodigo, true},     {p->Emisores, "B", 1, CIMAACCI::kEmiPago, true},
      {p->Emisores, "I", 1, CIMAACCI::kEmiImagen, true},     {p->Emisores, "I", 1, CIMAACCI::kEmiCodigo, false},
      {p->Emisores, "M", 0, CIMAACCI::kEmiCodigo, true},     {p->Emisores, "M", 0, CIMAACCI::kEmiPago, false},
      {p->Emisores, "M", 0, CIMAACCI::kEmiCuenta, false},    {p->Emisores, "M", 0, CIMAACCI::kEmiBanco, false},
      {p->Emisores, "I", 1, CIMAACCI::kEmiCuenta, true},     {p->Emisores, "I", 1, CIMAACCI::kEmiBanco, true},
      {p->Cuentas, "M", 0, CIMAACCI::kCtaComentario, false}, {p->Cuentas, "X", 0, CIMAACCI::kCtaComentario, true},
      {p->Cuentas, "M", 0, CIMAACCI::kCtaCuenta, true},      {p->Cuentas, "I", 1, CIMAACCI::kCtaCuenta, false},
      {p->Cuentas, "I", 1, CIMAACCI::kCtaDepositante, false}, {p->Cuentas, "I", 1, CIMAACCI::kCtaImagen, true},
      {p->Cuentas, "I", 1, CIMAACCI::kCtaNombre, true},      {p->Cuentas, "X", 1, CIMAACCI::kCtaCuenta, true},
  };
  for (const auto& k : casos) {
    p->Pantalla.modo = QString::fromLatin1(k.modo);
    // The grid asks through a bool passed by reference, and the screen's handler sets it during
    // the emit. It starts as false for each case, so a true can come only from the handler and not
    // from the round before.
    bool impedir = false;
    emit k.g->AntesDeEditar(k.fila, k.columna, impedir);
    EXPECT_EQ(impedir, k.impedida) << k.g->objectName().toStdString() << " " << k.modo << " " << k.fila << "," << k.columna;
  }
}

// A new account cell: capitals, the number padded to six, its name looked up ("* Acceso
// restringido *" for the exchange), a second link to the same account refused.
TEST_F(PantallaAccionistas, CuentaNuevaRellenaNombreYDuplicado) {
  const struct {
    const char* linea;
    QString nombre;
  } casos[] = {{kCorredor, QStringLiteral("MENDEZ ROJAS ELISA")}, {kBolsa, QStringLiteral("* Acceso restringido *")},
               {kRegulador, QStringLiteral("* Acceso restringido *")}};
  for (const auto& k : casos) {
    SCOPED_TRACE(k.linea);
    auto p = Abra(k.linea);
    p->Pantalla.modo = QStringLiteral("I");
    const int fila = p->Cuentas->AgregueLinea();
    EXPECT_TRUE(p->Cuentas->EsCeldaImagen(fila, CIMAACCI::kCtaImagen));
    // Depositant and branch are filled before the number because the name lookup uses all three:
    // the statement below has both codes in its where clause.
    p->Cuentas->FijeTexto(fila, CIMAACCI::kCtaDepositante, QStringLiteral("ALDEB"));
    p->Cuentas->FijeTexto(fila, CIMAACCI::kCtaSucursal, QStringLiteral("ALDEB"));
    // The answer holds the real name for all three companies. What differs is what the screen
    // shows, so for the exchange and the regulator the name has to be replaced after it was read.
    conexion->EncoleFilas({""}, {{"MENDEZ ROJAS ELISA"}});
    // The typed 12 becomes 000012, and the lookup already uses the padded form, since it is
    // compared with cod_cta+cod_sub, three digits each.
    Celda(p->Cuentas, fila, CIMAACCI::kCtaCuenta, "12");
    EXPECT_EQ(p->Cuentas->Texto(fila, CIMAACCI::kCtaCuenta), "000012");
    EXPECT_EQ(p->Cuentas->Texto(fila, CIMAACCI::kCtaNombre), k.nombre);
    EXPECT_EQ(LotesNuevos(), std::vector<std::string>{"select des_cta+des_suc from marbo..CECUENTA where nem_dep='ALDEB' "
                                                      "and nem_suc='ALDEB' and cod_cta+cod_sub='000012' and estado in('A','S')"});
    const int otra = p->Cuentas->AgregueLinea();
    p->Cuentas->FijeTexto(otra, CIMAACCI::kCtaDepositante, QStringLiteral("ALDEB"));
    p->Cuentas->FijeTexto(otra, CIMAACCI::kCtaSucursal, QStringLiteral("ALDEB"));
    const std::size_t cajas = mensajes.Cajas().size();
    Celda(p->Cuentas, otra, CIMAACCI::kCtaCuenta, "000012");
    ASSERT_EQ(mensajes.Cajas().size(), cajas + 1);
    EXPECT_EQ(mensajes.Cajas().back().texto, "Relación con la cuenta 000012 de ALDEB ya está registrada");
    // Only the number is emptied, as the key that made the link a repeated one; the first row,
    // which holds the valid link, is not touched.
    EXPECT_EQ(p->Cuentas->Texto(otra, CIMAACCI::kCtaCuenta), "");
    LotesNuevos();
  }
}

// A second link to the same issuer is refused and emptied; a way other than 3 empties account
// and bank; an unknown bank is told and kept.
TEST_F(PantallaAccionistas, EmisorRepetidoFormaDePagoYBanco) {
  auto p = Abra(kBolsa);
  p->Pantalla.modo = QStringLiteral("I");
  const int uno = p->Emisores->AgregueLinea();
  EXPECT_TRUE(p->Emisores->EsCeldaImagen(uno, CIMAACCI::kEmiImagen));
  EXPECT_TRUE(p->Emisores->EsCeldaImagen(uno, CIMAACCI::kEmiImagenBanco));
  conexion->EncoleFilas({"nom_emi"}, {{"ALIMENTOS DEL VALLE S.A."}});
  Celda(p->Emisores, uno, CIMAACCI::kEmiCodigo, "ALIMS");
  EXPECT_EQ(p->Emisores->Texto(uno, CIMAACCI::kEmiNombre), "ALIMENTOS DEL VALLE S.A.");
  const int dos = p->Emisores->AgregueLinea();
  // The issuer exists and its name can be found for the second row as well, so the refusal rests
  // only on the first row already having ALIMS. Both code and name must end empty.
  conexion->EncoleFilas({"nom_emi"}, {{"ALIMENTOS DEL VALLE S.A."}});
  Celda(p->Emisores, dos, CIMAACCI::kEmiCodigo, "ALIMS");
  EXPECT_EQ(mensajes.Textos().back(), "La relación con el emisor ALIMS ya está registrada");
  EXPECT_EQ(p->Emisores->Texto(dos, CIMAACCI::kEmiCodigo), "");
  EXPECT_EQ(p->Emisores->Texto(dos, CIMAACCI::kEmiNombre), "");

  // Way 3 has to be set before account and bank, because with any other way those two cells may
  // not be filled. The last lines of the test go back to way 1 and expect both to be emptied.
  Celda(p->Emisores, uno, CIMAACCI::kEmiPago, "3- Transferir a cuenta corriente en banco local");
  Celda(p->Emisores, uno, CIMAACCI::kEmiCuenta, "123");
  OlvideLotes();
  // No row for the bank means it does not exist. Unlike a repeated issuer, the code stays in its
  // cell after the message.
  SinFilas();
  Celda(p->Emisores, uno, CIMAACCI::kEmiBanco, "NOBAN");
  EXPECT_EQ(LotesNuevos(), std::vector<std::string>{"select 1 from marbo..CEBANCAN where nem_ban='NOBAN'"});
  EXPECT_EQ(mensajes.Textos().back(), "Código de banco NOBAN no existe");
  EXPECT_EQ(p->Emisores->Texto(uno, CIMAACCI::kEmiBanco), "NOBAN");
  Celda(p->Emisores, uno, CIMAACCI::kEmiPago, "1- Entregar en las oficinas del emisor");
  EXPECT_EQ(p->Emisores->Texto(uno, CIMAACCI::kEmiCuenta), "");
  EXPECT_EQ(p->Emisores->Texto(uno, CIMAACCI::kEmiBanco), "");
}

// The grids' loads by company type: an issuer's user reads only its issuer's link and no account
// ("and 1=0"), a depositant only its own accounts, the exchange and the regulator every account
// with the name hidden. A stored issuer link cannot be deleted; a stored account link is
// remembered for its removal at the next save.
TEST_F(PantallaAccionistas, CargaDeVinculosYFilasCargadas) {
  const std::string emisores =
      "select e.nem_emi, e.nom_emi, r.pago_dividendos, r.cuenta, r.banco\r\nfrom marbo..CEMISORE e, marbo..CACCIEMI r\r\n"
      "where e.nem_emi=r.nem_emi\r\nand r.num_acc='A000000003'";
  const std::string cuentas =
      "select nem_dep,nem_suc,cod_cta+cod_sub,isnull(des_cta,''),isnull(des_suc,'')\r\nfrom marbo..CECUENTA\r\n"
      "where num_acc='A000000003'";
  const std::string orden = "\r\norder by nem_dep,nem_suc,cod_cta,cod_sub";
  // The filters go between the fixed where clause and the order by. For the issuer, '1=0' keeps
  // the account statement valid but makes it return nothing. The regulator's account statement is
  // limited to SUREG, and the exchange's has no filter.
  const struct {
    const char* linea;
    std::string filtroEmisor, filtroCuenta;
    QString nombre;
  } casos[] = {
      {kBolsa, "", "", QStringLiteral("* Acceso restringido *")},
      {kRegulador, "", "\r\nand nem_dep='SUREG'\r\nand nem_suc='SUREG'", QStringLiteral("* Acceso restringido *")},
      {kCorredor, "", "\r\nand nem_dep='ALDEB'\r\nand nem_suc='ALDEB'", QStringLiteral("ZAMORA ARAYA LUIS")},
      {kEmisor, "\r\nand r.nem_emi='ALIMS'", "\r\nand 1=0", QString()},
  };
  for (const auto& k : casos) {
    SCOPED_TRACE(k.linea);
    auto p = Abra(k.linea);
    // Both loads take the holder from this box, so it is enough to fill it in; no search is needed
    // first.
    p->txNum_acc->setText(QStringLiteral("A000000003"));
    conexion->EncoleFilas({"nem_emi", "nom_emi", "pago", "cuenta", "banco"},
                          {{"ALIMS", "ALIMENTOS DEL VALLE S.A.", "3", "000003000009", "BCNAL"}});
    p->CargueEmisores();
    if (std::string(k.linea) != kEmisor)
      conexion->EncoleFilas({"", "", "", "", ""}, {{"ALDEB", "ALDEB", "000344", "ZAMORA ARAYA LUIS", "NOTA"}});
    else
      SinFilas();
    p->CargueCuentas();
    EXPECT_EQ(LotesNuevos(), (std::vector<std::string>{emisores + k.filtroEmisor + "\r\norder by e.nem_emi",
                                                       cuentas + k.filtroCuenta + orden}));
    ASSERT_EQ(p->Emisores->CantidadFilas(), 1);
    // The stored payment way is just '3'. The screen turns it into the full text of its list item,
    // and the save goes the other way, sending the digit again.
    EXPECT_EQ(p->Emisores->Texto(0, CIMAACCI::kEmiPago), "3- Transferir a cuenta corriente en banco local");
    // This hidden mark tells a stored row from a new one. It keeps the issuer code from being
    // edited, stops the row from being deleted here, and at the save makes the link go to the
    // change procedure instead of the insert.
    EXPECT_EQ(p->Emisores->Texto(0, CIMAACCI::kEmiCargado), "1");
    EXPECT_EQ(p->Emisores->isEnabled(), std::string(k.linea) != kEmisor);
    EXPECT_EQ(p->Cuentas->isEnabled(), std::string(k.linea) != kEmisor);
    EXPECT_FALSE(p->Emisores->BorreLinea(0));
    // The issuer's user got no account rows, so there is no row 0 to read or delete.
    if (std::string(k.linea) == kEmisor) continue;
    EXPECT_EQ(p->Cuentas->Texto(0, CIMAACCI::kCtaNombre), k.nombre);
    EXPECT_EQ(p->Cuentas->Texto(0, CIMAACCI::kCtaComentario), "NOTA");
    EXPECT_TRUE(p->Cuentas->BorreLinea(0));
    ASSERT_EQ(p->CuentasEliminadas.size(), 1u);
    // The six digits of the grid are kept as two parts, 000344 becoming account 000 and subaccount
    // 344, because the link procedures take @cod_cta and @cod_sub separately.
    EXPECT_EQ(p->CuentasEliminadas[0].depositante + p->CuentasEliminadas[0].SUCURSAL + "|" + p->CuentasEliminadas[0].cuenta +
                  "|" + p->CuentasEliminadas[0].Subcuenta,
              "ALDEBALDEB|000|344");
  }
}

// The 24 columns by name, in the order of the insert and change procedures.
const std::vector<std::string> kColumnas = {
    "tip_per",  "num_ced",   "representante", "num_acc",       "nom_acc",       "dir_acc",          "apa_pos",
    "tel_hab",  "tel_ofi1",  "tel_ofi2",      "num_fax1",      "num_fax2",      "dir_int",          "cod_pai",
    "apellido1", "apellido2", "nombres",      "estado",        "fecha_ingreso", "exento",           "oficio_exento",
    "fecha_ven_oficio", "fecha_nacimiento", "timestamp"};

// Takes the text between each '@' and the next '='. From "@tip_per='010',\r\n@num_ced='109990012'"
// it returns tip_per and num_ced. An '@' inside a value would be counted as a name too, so the
// test's data must contain none.
std::vector<std::string> Argumentos(const std::string& sentencia) {
  std::vector<std::string> nombres;
  for (std::size_t p = sentencia.find('@'); p != std::string::npos; p = sentencia.find('@', p + 1))
    nombres.push_back(sentencia.substr(p + 1, sentencia.find('=', p) - p - 1));
  return nombres;
}

// A save: the holder through the insert procedure with its 24 arguments, then in order its
// number read back, the removed account links, the grid's accounts, the issuer links, and both
// grids reloaded.
TEST_F(PantallaAccionistas, GrabarYSusPasosEnOrden) {
  auto p = Abra(kBolsa);
  Pulse(*p, "agregar");
  ASSERT_EQ(p->Pantalla.modo, "I");
  NuevaPersona(*p);
  p->Cuentas->AgregueFila({"", "ALDEB", "ALDEB", "000012", "", "COMENTARIO", ""});
  // Put here by hand, as deleting a stored row in the grid would do. It names an account that is
  // not in the grid, so its statement can be told apart from the one for ALDEB.
  p->CuentasEliminadas.push_back({"BOREA", "BOREA", "000", "052", ""});
  // The last column decides the procedure: ALIMS has it empty and goes to sp_Alta_CACCIEMI, while
  // FENIX has '1' and goes to sp_Cambio_CACCIEMI.
  p->Emisores->AgregueFila({"", "ALIMS", "", "2- Enviar por correo certificado", "", "", "", ""});
  p->Emisores->AgregueFila({"", "FENIX", "", "3- Transferir a cuenta corriente en banco local", "123", "", "BCNAL", "1"});
  OlvideLotes();
  // Seven answers for the first seven statements: insert, number read back, link removed, account
  // compared, account linked, and one for each issuer. A resultado of '0' is success, and an empty
  // mensaje or diferencia means nothing to report. The two reloads at the end get no answer of
  // their own.
  conexion->EncoleFilas({"resultado", "mensaje"}, {{"0", "Registro incluido"}});
  conexion->EncoleFilas({"num_acc"}, {{"A000000400"}});
  conexion->EncoleFilas({"mensaje"}, {{""}});
  conexion->EncoleFilas({"diferencia"}, {{""}});
  conexion->EncoleFilas({"mensaje"}, {{""}});
  conexion->EncoleFilas({"resultado", "mensaje"}, {{"0", ""}});
  conexion->EncoleFilas({"resultado", "mensaje"}, {{"0", ""}});
  Pulse(*p, "grabar");
  EXPECT_EQ(mensajes.Textos(), std::vector<QString>{});
  const auto lotes = LotesNuevos();
  ASSERT_EQ(lotes.size(), 9u);
  // rfind with position 0 looks only at the start of the text, so this asks whether the statement
  // begins this way without fixing the rest of it.
  EXPECT_EQ(lotes[0].rfind("execute marbo..sp_Alta_CACCIONI \r\n@tip_per='010',\r\n@num_ced='109990012',", 0), 0u) << lotes[0];
  const auto nombres = Argumentos(lotes[0]);
  // Guards the two lines below, which take the first 24 names and then the one after them. That
  // one, sistema, shows that the audit arguments follow the holder's columns directly.
  ASSERT_GT(nombres.size(), kColumnas.size());
  EXPECT_EQ(std::vector<std::string>(nombres.begin(), nombres.begin() + 24), kColumnas);
  EXPECT_EQ(nombres[24], "sistema");
  // The account links identify the holder by type and number, with @num_acc null. The issuer links
  // further down use the number instead, which is why it has to be read back right after the
  // insert.
  const std::string cuenta = "\r\n @tip_per='010'\r\n,@num_ced='109990012'\r\n,@num_acc=null\r\n,@nem_dep=";
  EXPECT_EQ(lotes[1], "select num_acc from marbo..CACCIONI where tip_per='010'\r\nand num_ced='109990012'");
  EXPECT_EQ(lotes[2], "execute marbo..sp_ACC_RelacionAccionistaCta" + cuenta +
                          "'BOREA'\r\n,@nem_suc='BOREA'\r\n,@cod_cta='000'\r\n,@cod_sub='052'\r\n,@comentario=null\r\n"
                          ",@accion='E'" + kAuditoria);
  // Each account is compared before it is linked, so a difference can be told before the link is
  // made. The removed link above goes without a comparison, with action 'E' and no comment.
  EXPECT_EQ(lotes[3], "execute marbo..sp_ACC_CompareAccionistaCuenta" + cuenta +
                          "'ALDEB'\r\n,@nem_suc='ALDEB'\r\n,@cod_cta='000'\r\n,@cod_sub='012'");
  EXPECT_EQ(lotes[4], "execute marbo..sp_ACC_RelacionAccionistaCta" + cuenta +
                          "'ALDEB'\r\n,@nem_suc='ALDEB'\r\n,@cod_cta='000'\r\n,@cod_sub='012'\r\n,@comentario='COMENTARIO'\r\n"
                          ",@accion='I'" + kAuditoria);
  // The '2' is the first character of "2- Enviar por correo certificado", and the empty account
  // and bank cells go as null, not as empty text.
  EXPECT_EQ(lotes[5], "execute marbo..sp_Alta_CACCIEMI\r\n @num_acc='A000000400'\r\n,@nem_emi='ALIMS'\r\n"
                      ",@pago_dividendos='2'\r\n,@cuenta=null\r\n,@banco=null" + kAuditoria);
  EXPECT_EQ(lotes[6], "execute marbo..sp_Cambio_CACCIEMI\r\n @num_acc='A000000400'\r\n,@nem_emi='FENIX'\r\n"
                      ",@pago_dividendos='3'\r\n,@cuenta='123'\r\n,@banco='BCNAL'" + kAuditoria);
  EXPECT_EQ(lotes[7].rfind("select nem_dep,nem_suc,cod_cta+cod_sub", 0), 0u);
  EXPECT_EQ(lotes[8].rfind("select e.nem_emi, e.nom_emi", 0), 0u);
  EXPECT_EQ(p->txNum_acc->text(), "A000000400");
  EXPECT_TRUE(p->Pantalla.UltimaAccionExitosa);
  EXPECT_FALSE(p->veExento->isEnabled());  // every field disabled after the save
}

// A code typed into a list without choosing an item, then saved at once: one longer than its
// field is refused with the list's message on the list's tab, and nothing is sent; one that fits
// goes to the insert as typed.
TEST_F(PantallaAccionistas, CodigoTecleadoSinElegirQueNoCabeSeRechaza) {
  // The limit is the length of the code, not its presence in the list. With the three digit types
  // and two letter countries loaded here, "0101" and "MEX" are refused for one character too many,
  // while "ZZ" fits and is sent although no such country was loaded.
  const struct {
    const char *lista, *texto;
    const char* aviso;  // null: saved
    int cejilla;
  } casos[] = {
      {"coTip_per", "CEDULA", "Código de tipo de persona incorrecto", 0},
      {"coCod_pai", "KASTELIA", "Código de país incorrecto", 2},
      {"coTip_perR", "0101", "Código de tipo de persona incorrecto", 1},
      {"coCod_paiR", "MEX", "Código de país incorrecto", 1},
      {"coCod_pai", "ZZ", nullptr, 0},
  };
  for (const auto& k : casos) {
    SCOPED_TRACE(std::string(k.lista) + " " + k.texto);
    auto p = Abra(kBolsa);
    Pulse(*p, "agregar");
    // The rest of the holder is complete, so the code under test is the only thing that can stop
    // the save.
    NuevaPersona(*p);
    p->Cejillas->setCurrentIndex(0);
    auto* lista = p->findChild<QComboBox*>(QString::fromLatin1(k.lista));
    // The selection is cleared first because that also empties the edit text; done after
    // setEditText it would wipe the typed code.
    lista->setCurrentIndex(-1);
    lista->setEditText(QString::fromLatin1(k.texto));
    const std::size_t antes = mensajes.Cajas().size();
    OlvideLotes();
    // The holder has neither accounts nor issuers, so the case that is saved meets both questions
    // and needs two replies. In the refused cases exactly one box appears, which shows that the
    // length check comes before those questions.
    mensajes.Responda(plataforma::vbYes);
    mensajes.Responda(plataforma::vbYes);
    Pulse(*p, "grabar");
    const auto lotes = LotesNuevos();
    if (!k.aviso) {
      ASSERT_FALSE(lotes.empty());
      EXPECT_NE(lotes[0].find("@cod_pai='ZZ'"), std::string::npos) << lotes[0];
      continue;
    }
    EXPECT_EQ(lotes, std::vector<std::string>{});
    ASSERT_EQ(mensajes.Cajas().size(), antes + 1);
    EXPECT_EQ(mensajes.Cajas().back().texto, QString::fromUtf8(k.aviso));
    EXPECT_EQ(mensajes.Cajas().back().titulo, "Mantenimiento de accionistas");
    EXPECT_EQ(p->Cejillas->currentIndex(), k.cejilla);
    EXPECT_FALSE(p->Pantalla.UltimaAccionExitosa);
    EXPECT_EQ(p->Pantalla.Mensaje_error, QString::fromUtf8(k.aviso));
    EXPECT_EQ(lista->currentText(), k.texto);  // left as typed, to be corrected
  }
}

// After a search greyed the exemption box, a new holder's box ticks with one click and the insert
// sends the holder exempt, with its office number and expiry date.
TEST_F(PantallaAccionistas, ExentoTrasBuscarSeMarcaConUnClic) {
  auto p = Abra(kBolsa);
  Pulse(*p, "buscar");
  ASSERT_EQ(p->Pantalla.modo, "B");
  EXPECT_EQ(p->veExento->checkState(), Qt::PartiallyChecked);
  Pulse(*p, "agregar");
  ASSERT_EQ(p->Pantalla.modo, "I");
  NuevaPersona(*p);
  p->veExento->click();
  EXPECT_EQ(p->veExento->checkState(), Qt::Checked);
  Salga(p->veExento);
  p->txOficio_exento->setText(QStringLiteral("OF-77"));
  p->txFecha_ven_oficio->setText(QStringLiteral("31/12/2027"));
  OlvideLotes();
  conexion->EncoleFilas({"resultado", "mensaje"}, {{"0", "Registro incluido"}});
  conexion->EncoleFilas({"num_acc"}, {{"A000000400"}});
  Pulse(*p, "grabar");
  const auto lotes = LotesNuevos();
  ASSERT_FALSE(lotes.empty());
  // The three arguments are looked for as one run, so their order is checked as well. The date
  // typed as 31/12/2027 goes out as '20271231', and the tick goes as a plain 1 without quotes.
  EXPECT_NE(lotes[0].find(",\r\n@exento=1,\r\n@oficio_exento='OF-77',\r\n@fecha_ven_oficio='20271231',"), std::string::npos)
      << lotes[0];
}

// A failing link leaves the holder saved and says so; the other links still go.
TEST_F(PantallaAccionistas, EnlaceFallidoNoDetieneLosDemas) {
  auto p = Abra(kBolsa);
  p->txNum_acc->setText(QStringLiteral("A000000400"));
  claEmisor malo;
  malo.Codigo = QStringLiteral("NADIE");
  conexion->EncoleFilas({"resultado", "mensaje"}, {{"1", "El emisor NADIE no existe"}});
  // The two link methods are called directly, without a save, so each failure can be seen alone.
  // The resultado '1' makes this one fail, and the box shows the screen's own sentence, not the
  // server's text.
  p->GrabeRelacionEmisor(malo, QStringLiteral("I"));
  // This answers the comparison that precedes an account link. Without a row there is nothing to
  // judge by, so the link itself is not sent: the two statements counted at the end are the issuer
  // link and this comparison.
  SinFilas();
  p->GrabeRelacionCuenta({"ALDEB", "ALDEB", "000", "999", ""}, QStringLiteral("I"));
  EXPECT_EQ(mensajes.Textos(),
            (std::vector<QString>{
                QStringLiteral("Accionista modificado/incluído. Imposible realizar operación de relación con emisor NADIE"),
                QStringLiteral("Accionista modificado/incluído. Imposible establecer posibles inconsistencias en "
                               "asociación con la cuenta ALDEB-ALDEB-000999")}));
  EXPECT_FALSE(p->Pantalla.UltimaAccionExitosa);
  // Only the last failure stays in Mensaje_error; the earlier one can be seen only in its box.
  EXPECT_EQ(p->Pantalla.Mensaje_error, mensajes.Textos().back());
  EXPECT_EQ(LotesNuevos().size(), 2u);
}

// Confirm: each selected row is shown, then a holder awaiting confirmation is confirmed by the
// batch that starts with the procedure's name; any other state is told and sends nothing. Every
// row ends unselected.
TEST_F(PantallaAccionistas, ConfirmarPorFilasEscogidas) {
  auto p = Abra(kBolsa);
  p->Accionistas->AgregueFila({"ROJAS MORA CARLOS", "010", "109990051", "A000000051"});
  p->Accionistas->AgregueFila({"ROJAS UGALDE JOSE", "010", "100007649", "A000000001"});
  p->Accionistas->SeleccioneFilas(0, 1);
  // Queues what showing one holder asks for: its 24 columns in the order of kColumnas, then its
  // issuers, then its accounts. It must be called in the order in which the rows are visited.
  const auto registro = [this](const std::string& numAcc, const std::string& nombre, const std::string& estado) {
    conexion->EncoleFilas(kColumnas, {{"010", "109990051", "", numAcc, nombre, "CALLE", "", "", "", "", "", "", "", "KT", "ROJAS",
                                "MORA", "CARLOS", estado, "01/12/2026", "0", "", "", "01/01/1980", "0x0000000000000001"}});
    SinFilas();  // its issuers
    SinFilas();  // its accounts
  };
  // A single Yes covers the whole selection; the question is not repeated for each holder.
  mensajes.Responda(plataforma::vbYes);
  // The state comes with a trailing blank, 'IA ', and must still count as awaiting confirmation,
  // while 'A' for the second holder does not.
  registro("A000000051", "ROJAS MORA CARLOS", "IA ");
  // The reply to the confirmation is queued between the two holders because the first is confirmed
  // before the second is read.
  conexion->EncoleFilas({"mensaje"}, {{""}});
  registro("A000000001", "ROJAS UGALDE JOSE", "A");
  Pulse(*p, "confirmar");
  // Reading each holder sends statements of its own, so only those naming the confirming procedure
  // are kept. One entry for two selected rows shows that the second was skipped.
  std::vector<std::string> confirmaciones;
  for (const auto& l : LotesNuevos())
    if (l.find("sp_ACC_ConfirmeAccionista") != std::string::npos) confirmaciones.push_back(l);
  EXPECT_EQ(confirmaciones, std::vector<std::string>{"marbo..sp_ACC_ConfirmeAccionista\r\n @accionista='A000000051'" + kAuditoria});
  EXPECT_EQ(mensajes.Textos(),
            (std::vector<QString>{QStringLiteral("Confirmará todos los accionistas escogidos, ¿desea proceder?"),
                                  QStringLiteral("Accionista ROJAS UGALDE JOSE ya está confirmado o es un representante "
                                                 "legal por confirmar")}));
  EXPECT_EQ(p->Accionistas->CantidadSeleccionadas(), 0);
  EXPECT_FALSE(p->Avance->isVisible());
}

// Without a selected row, delete and confirm say so; a depositant may delete nobody: one box per
// holder, nothing sent.
TEST_F(PantallaAccionistas, EliminarYConfirmarSinDerechoOSinFilas) {
  auto p = Abra(kBolsa);
  Pulse(*p, "borrar");
  Pulse(*p, "confirmar");
  EXPECT_EQ(mensajes.Textos(), (std::vector<QString>{QStringLiteral("Debe escoger uno o más accionistas a eliminar"),
                                                     QStringLiteral("Debe escoger uno o más accionistas a confirmar")}));
  auto c = Abra(kCorredor);
  c->Accionistas->AgregueFila({"ROJAS MORA CARLOS", "010", "109990051", "A000000051"});
  c->Accionistas->SeleccioneFilas(0, 0);
  // The Yes gets past the question about deleting, so the refusal comes later, once the holder has
  // been read. That is why its three answers are queued as well.
  mensajes.Responda(plataforma::vbYes);
  conexion->EncoleFilas(kColumnas, {{"010", "109990051", "", "A000000051", "ROJAS MORA CARLOS", "CALLE", "", "", "", "", "", "",
                              "", "KT", "ROJAS", "MORA", "CARLOS", "IA", "01/12/2026", "0", "", "", "01/01/1980",
                              "0x0000000000000001"}});
  SinFilas();
  SinFilas();
  c->Tecla(QStringLiteral("borrar"));
  EXPECT_EQ(mensajes.Textos().back(), "Usted no está autorizado a eliminar al accionista ROJAS MORA CARLOS");
  // The row stays in the list because nobody was deleted, yet its selection is cleared, just as
  // after a confirmation.
  EXPECT_EQ(c->Accionistas->CantidadFilas(), 1);
  EXPECT_EQ(c->Accionistas->CantidadSeleccionadas(), 0);
  for (const auto& l : LotesNuevos()) EXPECT_EQ(l.find("sp_Baja"), std::string::npos) << l;
}

// The representative's identification on leaving its box: a holder without names stops a
// depositant and, after No, the exchange; a client account's identification is taken only after
// Yes; an unknown one leaves the names to be typed, with the working country for a local type.
TEST_F(PantallaAccionistas, RepresentanteSegunLoEncontrado) {
  const std::string representante =
      "select num_acc,apellido1,apellido2,nombres,cod_pai,nom_acc,estado from marbo..CACCIONI\r\nwhere tip_per='010'\r\n"
      "and num_ced='109990056'";
  const std::string cuenta =
      "select des_cta+des_suc from marbo..CECUENTA where tip_per='010' and num_ced='109990056' and estado = 'A'";
  const std::vector<std::string> columnas = {"num_acc", "apellido1", "apellido2", "nombres", "cod_pai", "nom_acc", "estado"};
  // A holder whose full name is present but whose surnames and first names are empty. The messages
  // can therefore name MARIN PRADO even while they call the record incomplete.
  const std::vector<std::string> sinNombres = {"A000000056", "", "", "", "KT", "MARIN PRADO", "IR"};
  // modo and numeroQueda are the state expected afterwards. An incomplete holder ends the insert
  // (mode X) for both companies. Refusing the client's name only empties the number and stays in
  // mode I, so another one can be typed.
  const struct {
    const char* linea;
    bool encontrado, cuenta;
    std::vector<int> respuestas;
    std::vector<QString> cajas;
    const char* modo;
    const char* numeroQueda;
  } casos[] = {
      {kCorredor, true, false, {}, {"Debe solicitar que KTL/MARBO modifique el registro INCOMPLETO del representante legal MARIN PRADO"}, "X", "109990056"},
      {kBolsa, true, false, {plataforma::vbNo},
       {"Representante legal no tiene actualizados los nombres y apellidos correctamente, deberá corregir esta situación, "
        "¿desea editar el registro de MARIN PRADO?",
        "En ese caso no puede continuar mientras no modifique el registro del accionista MARIN PRADO"},
       "X", "109990056"},
      {kCorredor, false, true, {plataforma::vbNo},
       {"¿El Cliente con cédula 109990056 no esta registrado como accionista, su nombre es : MENDEZ ROJAS ELISA desea continuar?"},
       "I", ""},
      {kCorredor, false, true, {plataforma::vbYes},
       {"¿El Cliente con cédula 109990056 no esta registrado como accionista, su nombre es : MENDEZ ROJAS ELISA desea continuar?"},
       "I", "109990056"},
      {kCorredor, false, false, {}, {}, "I", "109990056"},
  };
  for (const auto& k : casos) {
    SCOPED_TRACE(std::string(k.linea) + (k.encontrado ? " encontrado" : "") + (k.cuenta ? " cuenta" : ""));
    auto p = Abra(k.linea);
    Pulse(*p, "agregar");
    const std::size_t antes = mensajes.Cajas().size();
    OlvideLotes();
    ElijaTipo(p->coTip_perR, "010");
    p->txNum_cedR->FijeTexto(QStringLiteral("109990056"));
    // Left over from an earlier representative. It has to disappear when the new identification is
    // unknown, or the old surname would be saved under another person's number.
    p->txApellido1R->setText(QStringLiteral("VIEJO"));
    std::vector<std::string> esperados = {representante};
    if (k.encontrado) {
      conexion->EncoleFilas(columnas, {sinNombres});
    } else {
      SinFilas(columnas);
      // The accounts are searched only when no holder was found, so this answer is queued only in
      // that branch. Both sides of the choice spell out their type because bare braces have none
      // in common; the empty one means no account either.
      conexion->EncoleFilas({""}, k.cuenta ? std::vector<std::vector<std::string>>{{"MENDEZ ROJAS ELISA"}}
                                           : std::vector<std::vector<std::string>>{});
      esperados.push_back(cuenta);
    }
    for (int r : k.respuestas) mensajes.Responda(r);
    Salga(p->txNum_cedR);
    EXPECT_EQ(LotesNuevos(), esperados);
    std::vector<QString> cajas;
    for (std::size_t i = antes; i < mensajes.Cajas().size(); ++i) cajas.push_back(mensajes.Cajas()[i].texto);
    EXPECT_EQ(cajas, k.cajas);
    EXPECT_EQ(p->Pantalla.modo, k.modo);
    EXPECT_EQ(p->txNum_cedR->TextoSinMascara(), k.numeroQueda);
    // The second button, No, is the default, so pressing Enter by habit does not accept the client
    // as representative.
    if (k.cuenta && !cajas.empty())
      EXPECT_EQ(mensajes.Cajas().back().estilo, plataforma::vbYesNo + plataforma::vbQuestion + plataforma::vbDefaultButton2);
    // Covers the client accepted with Yes and the identification found nowhere. Both leave the
    // names to be typed, even when the account supplied a full name, since that name is not split
    // into surnames and first names.
    if (!k.encontrado && std::string(k.numeroQueda) != "") {
      EXPECT_EQ(p->txApellido1R->text(), "");  // an unknown representative's names are typed anew
      EXPECT_EQ(p->txCod_paiR->text(), "KT");
      EXPECT_TRUE(p->txApellido1R->isEnabled());
      EXPECT_TRUE(p->RepresentantePendiente);
    }
    if (k.encontrado) EXPECT_EQ(p->txRepresentante->text(), "A000000056");
  }
}

}  // namespace cimaacci_guion_test_cpp
