// The beneficiaries screen against the scripted connection: its engine set-up, the exact
// statements of its lookups and the boxes they show.
#include <gtest/gtest.h>

#include <QAction>
#include <QComboBox>
#include <QFile>
#include <QLineEdit>
#include <QTemporaryDir>

#include "foundation/CIUTESCO.h"
#include "foundation/Globales.h"
#include "foundation/ObjetoGeneral.h"
#include "intl/transfers/tests/PantallaGuionada.h"
#include "platform/ui/CajaMascara.h"
#include "platform/ui/Cuadricula.h"
#include "platform/ui/Mensajes.h"
#include "registry/CIMADESF.h"
#include "registry/CIPRLDSF.h"
#include "testing/ImpresionQt.h"

namespace cimadesf_test_cpp {

// Command lines for the three kinds of company the tests open the screen as. CORREDOR and ALDEB
// come back in the statements as @usuario and @nem_emp, and ALIMS limits the issuer's searches.
const char* const kDirector = "-uDIRECTOR -tKTL -eKTL -iBOLSA";
const char* const kEmisor = "-uEMIALIM -tALIMS -eALIMS -iEMISO";
const char* const kCorredor = "-uCORREDOR -tALDEB -eALDEB -iPUEST";

// Columns of the event lookup, in the order of the select list in kLeaSuceso; the queued rows are
// positional.
const std::vector<std::string> kSuceso = {"emisor", "fecha_ejecucion", "fecha_corte", "origen", "tipo_suceso", "estado"};
const std::vector<std::string> kCuentas = {"num_acc", "nom_acc", "nem_dep", "nem_suc", "cod_cta", "cod_sub"};

// The lookup of event 4.1, compared to the letter, CR LF included. Style 103 makes the server
// return dates as dd/mm/yyyy, the form the queued rows use.
const std::string kLeaSuceso =
    "select a.emisor, convert(char(10),b.fecha_ejecucion,103), convert(char(10),b.fecha_corte_suceso,103), b.origen, "
    "b.tipo_suceso, b.estado\r\nfrom custodia..AES_ASAMBLEA_ACCIONISTA a, custodia..AES_SUCESO_FINANCIERO b\r\n"
    "where a.asamblea=b.asamblea\r\nand b.asamblea=4\r\nand b.suceso=1";

// Opens the beneficiaries screen on the scripted connection and brings it to the states the tests
// start from.
struct PantallaBeneficiarios : PantallaGuionada {
  // The order matters: the command line has to be in place before the screen is built, and the
  // document types queued before Cargue asks for them. The opening batches are then forgotten, so
  // a test sees only what it causes itself.
  std::unique_ptr<CIMADESF> Abra(const char* linea) {
    gLineaComandos = QString::fromLatin1(linea);
    // Two document types are enough: the national identity card with 9 digits and the company one
    // with 10. Documento can choose only between these.
    conexion->EncoleFilas({"tipo", "descripcion", "formato", "tipo_persona", "nacionalidad", "usable", "largo_minimo",
                           "largo_maximo"},
                          {{"010", "CEDULA DE IDENTIDAD NACIONAL", "", "F", "L", "1", "9", "9"},
                           {"020", "CEDULA JURIDICA", "", "J", "L", "1", "10", "10"}});
    auto p = std::make_unique<CIMADESF>();
    p->Cargue();
    OlvideLotes();
    return p;
  }
  // Triggers the toolbar action by its key, without needing a visible window.
  static void Pulse(CIMADESF& p, const char* clave) { p.BarraMenu->Boton(QString::fromLatin1(clave))->trigger(); }
  // Insert mode on event 4.1 of ALIMS, of type `tipo`.
  void AgregueEnSuceso(CIMADESF& p, const char* tipo) {
    // Insert mode comes first, then the two numbers. Leaving the event box sends the lookup, which
    // takes the answer queued just before; that batch is dropped so that the callers start with
    // none.
    Pulse(p, "agregar");
    p.txAsamblea->setText("4");
    p.txSuceso->setText("1");
    conexion->EncoleFilas(kSuceso, {{"ALIMS", "01/12/2026", "20/11/2026", "AES", tipo, "05"}});
    Salga(p.txSuceso);
    OlvideLotes();
  }
  void Documento(CIMADESF& p, const char* tipo, const char* numero) {
    // Matches on the start of the item, so the code alone is enough. A code that was not loaded
    // gives -1 and leaves the list without a choice.
    p.coTip_per->setCurrentIndex(p.coTip_per->findText(QString::fromLatin1(tipo), Qt::MatchStartsWith));
    p.txNum_ced->FijeTexto(QString::fromLatin1(numero));
  }
  // Scripts the account chooser: keeps the list it was offered and answers with the given number,
  // counted from 1. It has to be set before the exit that opens the dialog.
  void EscojaOpcion(int opcion) {
    modales.Guione("CIUTESCO", [this, opcion](QDialog& d) {
      opciones = static_cast<CIUTESCO&>(d).HileraOpciones;
      static_cast<CIUTESCO&>(d).Opcion->Text = QString::number(opcion);
      return 1;
    });
  }
  // The choices last offered by CIUTESCO, separated by semicolons.
  QString opciones;
};

// The engine as the table gives it: procedure names cut to 30, the switches, the fixed
// condition of each company type, the grid's formats and the fields in order with their key.
TEST_F(PantallaBeneficiarios, MotorCamposYCondicionFija) {
  auto p = Abra(kDirector);
  const claPantalla& m = p->Pantalla;
  // The cut counts the prefix: "sp_alta_" leaves room for BENEFICIARI, while "sp_cambio_", two
  // letters longer, leaves only BENEFICIA.
  EXPECT_EQ(m.SP_alta, "sp_alta_AES_SUCESO_BENEFICIARI");
  EXPECT_EQ(m.SP_cambio, "sp_cambio_AES_SUCESO_BENEFICIA");
  EXPECT_EQ(m.SP_baja, "sp_baja_AES_SUCESO_BENEFICIARI");
  EXPECT_TRUE(m.EspereMensajeRegistroNuevo && m.LlenarCuadrículaNuevoRegistro && m.PermitirBorradoMasivo);
  EXPECT_TRUE(m.PreguntarAntesBorrar && m.IgnorarTipoLetra);
  EXPECT_FALSE(m.ConstruyaHileraBitacora);
  // The joins of the four tables and nothing else: for this company no issuer restricts the
  // search, as the issuer's screen below does.
  EXPECT_EQ(m.Sql_condicion_fija,
            "a.asamblea=b.asamblea and a.suceso=b.suceso and a.num_acc=c.num_acc and a.asamblea=d.asamblea");
  EXPECT_EQ(m.Sql_orden, "a.asamblea, a.suceso, c.tip_per, c.num_ced");
  // Collects the table's own fields, leaving out those of type TS, and separately those marked as
  // key, both in the order the engine holds them.
  std::vector<QString> propias, llave;
  for (const auto& c : m.Campo) {
    if (c->Pertenece() && c->Tipo() != QLatin1String("TS")) propias.push_back(c->Campo);
    if (c->llave()) llave.push_back(c->Campo);
  }
  EXPECT_EQ(propias, (std::vector<QString>{"asamblea", "suceso", "num_acc", "nem_dep", "nem_suc", "cod_cta", "cod_sub",
                                           "cod_custodio", "num_cuenta", "instrumento", "emision", "cantidad_ceb",
                                           "cantidad_cfb", "aumento_ceb", "aumento_cfb", "monto_div_ceb", "monto_div_cfb",
                                           "monto_isr_ceb", "monto_isr_cfb", "fraccion", "monto_fraccion",
                                           "pago_dividendos"}));
  // The key is exactly the first eleven of the table's fields, asamblea to emision, in the same
  // order; a key field moved behind the quantities breaks this.
  EXPECT_EQ(llave, (std::vector<QString>(propias.begin(), propias.begin() + 11)));
  // Columns 6 and 7 get the same amount with different formats: without decimals 1234.50 is
  // rounded up to 1,235, with two it shows as 1,234.50. The display role is read because the
  // format belongs to what is shown.
  p->Detalle->AgregueFila({"4.1", "ALIMS", "DE", "05", "010", "100022947", "1234.50", "1234.5"});
  EXPECT_EQ(p->Detalle->Modelo().data(p->Detalle->Modelo().index(0, 6), Qt::DisplayRole).toString(), "1,235");
  EXPECT_EQ(p->Detalle->Modelo().data(p->Detalle->Modelo().index(0, 7), Qt::DisplayRole).toString(), "1,234.50");
  // The issuer's company code becomes one more condition, d.emisor='ALIMS', and a new record
  // starts with that issuer already written.
  auto emisor = Abra(kEmisor);
  EXPECT_EQ(emisor->Pantalla.Sql_condicion_fija,
            "a.asamblea=b.asamblea and a.suceso=b.suceso and a.num_acc=c.num_acc and a.asamblea=d.asamblea "
            "and d.emisor='ALIMS'");
  Pulse(*emisor, "agregar");
  EXPECT_EQ(emisor->txNem_emi->text(), "ALIMS");
}

// Only dematerialisation events take a save or a delete; an unknown event is told.
TEST_F(PantallaBeneficiarios, SoloSucesosDeDesmaterializacion) {
  auto p = Abra(kDirector);
  AgregueEnSuceso(*p, "DI");
  EXPECT_EQ(p->txNem_emi->text(), "ALIMS");
  // The event answer brings bare codes, DI and 05; the lists show the item each code selects.
  EXPECT_EQ(p->coTipo_suceso->currentText(), "DI - Pago dividendos");
  EXPECT_EQ(p->coEstado->currentText(), "05 - Confirmado");
  // The validation is called directly, without the save button, so the error flag and its text can
  // be read and no statement is sent.
  p->manValidarCampos(p->Pantalla.modo);
  EXPECT_TRUE(p->Pantalla.Hay_error);
  EXPECT_EQ(p->Pantalla.Mensaje_error,
            "No se permite incluir o modificar registros para sucesos que NO sean del tipo 'Desmaterialización'");
  // The validation reads the type's code box: changing it to DE is enough to pass, and the second
  // run also clears the error left by the first.
  p->txTipo_suceso->setText("DE");
  p->manValidarCampos(p->Pantalla.modo);
  EXPECT_FALSE(p->Pantalla.Hay_error);

  p->txSuceso->setText("9");
  // An answer without rows is an event that does not exist. The issuer and type of event 4.1 must
  // be cleared, or they would appear to belong to 4.9.
  conexion->EncoleFilas(kSuceso, {});
  Salga(p->txSuceso);
  EXPECT_EQ(mensajes.Textos().back(), "Suceso financiero no existe");
  EXPECT_EQ(p->txNem_emi->text(), "");
  EXPECT_EQ(p->coTipo_suceso->currentIndex(), -1);
}

// The identification lookup: no active account stops before any holder is made; one account
// fills the boxes and checks the issuer link; two open the chooser.
TEST_F(PantallaBeneficiarios, IdentificacionCuentaYVinculoConEmisor) {
  auto p = Abra(kCorredor);
  AgregueEnSuceso(*p, "DE");
  Documento(*p, "010", "100191225");
  conexion->EncoleFilas({"nem_dep", "nem_suc", "cod_cta", "cod_sub"}, {});
  Salga(p->txNum_ced);
  // The only batch is the search for active accounts; without one there is nothing to make the
  // holder from, so sp_CreaAccionista is not sent.
  EXPECT_EQ(LotesNuevos(), std::vector<std::string>{"select nem_dep, nem_suc, cod_cta, cod_sub from marbo..CECUENTA\r\n"
                                                    "where tip_per='010'\r\nand num_ced='100191225'\r\nand estado='A'"});
  EXPECT_EQ(mensajes.Textos().back(), "No existe cuenta creada con esa identificación");

  // Four answers for the four batches in order: the active account, the making of the holder, the
  // holder's accounts, and the link with the issuer, here empty.
  conexion->EncoleFilas({"nem_dep", "nem_suc", "cod_cta", "cod_sub"}, {{"BOREA", "BOREA", "000", "524"}});
  conexion->EncoleFilas({"resultado", "mensaje"}, {{"0", ""}});
  conexion->EncoleFilas(kCuentas, {{"A000000025", "PIEDRA CAMPOS RAFAEL", "BOREA", "BOREA", "000", "524"},
                                   {"A000000025", "PIEDRA CAMPOS RAFAEL", "BOREA", "BOREA", "000", "590"}});
  conexion->EncoleFilas({"x"}, {});
  EscojaOpcion(0);
  Salga(p->txNum_ced);
  const auto lotes = LotesNuevos();
  // Asserted rather than expected, since the lines below index the batches.
  ASSERT_EQ(lotes.size(), 4u);
  // The holder is made from the account the first lookup found, for the event's issuer ALIMS.
  EXPECT_EQ(lotes[1],
            "exec marbo..sp_CreaAccionista\r\n @nem_dep='BOREA'\r\n,@nem_suc='BOREA'\r\n,@cod_cta='000'\r\n,@cod_sub='524'"
            "\r\n,@nem_emi='ALIMS'\r\n,@sistema='VORTA'\r\n,@cod_pro='CIMADESF'\r\n,@nem_emp='ALDEB'\r\n,@usuario='CORREDOR'");
  EXPECT_EQ(lotes[2], "select a.num_acc, a.nom_acc, b.nem_dep, b.nem_suc, b.cod_cta, b.cod_sub\r\n"
                      "from marbo..CACCIONI a, marbo..CECUENTA b\r\nwhere a.num_acc=b.num_acc\r\n"
                      "and a.tip_per='010'\r\nand a.num_ced='100191225'");
  EXPECT_EQ(lotes[3], "select 1 from marbo..CACCIEMI where num_acc='A000000025' and nem_emi='ALIMS'");
  // Each choice joins depositant, branch and account, 000 and 524 making 000524, followed by the
  // holder number, which this user may see.
  EXPECT_EQ(opciones, "BOREA-BOREA-000524 A000000025;BOREA-BOREA-000590 A000000025");
  // An answer below 1 takes the first account.
  EXPECT_EQ(p->txCuenta->text(), "000524");
  EXPECT_EQ(p->txNum_acc->text(), "A000000025");
  EXPECT_EQ(p->txNom_acc->text(), "PIEDRA CAMPOS RAFAEL");
  // A missing link with the issuer is only a warning: the account and the holder's name stay
  // filled in.
  EXPECT_EQ(mensajes.Textos().back(), "Accionista no está asociado a emisor ALIMS");
}

// The exchange sees neither names nor holder numbers; a holder without accounts is told.
TEST_F(PantallaBeneficiarios, BolsaSinNombresNiNumeros) {
  auto p = Abra(kDirector);
  AgregueEnSuceso(*p, "DE");
  Documento(*p, "020", "3101616161");
  conexion->EncoleFilas({"nem_dep", "nem_suc", "cod_cta", "cod_sub"}, {{"ALDEB", "ALDEB", "000", "616"}});
  conexion->EncoleFilas({"resultado", "mensaje"}, {{"0", ""}});
  // Two accounts of one holder, so that the chooser opens here too.
  conexion->EncoleFilas(kCuentas, {{"A000000061", "GRANOS & <CEREALES>", "ALDEB", "ALDEB", "000", "616"},
                                   {"A000000061", "GRANOS & <CEREALES>", "ALDEB", "ALDEB", "000", "617"}});
  // A row means that the holder is linked to the issuer, so no box is shown and the count stays
  // the same.
  conexion->EncoleFilas({"x"}, {{"1"}});
  EscojaOpcion(2);
  const std::size_t cajas = mensajes.Cajas().size();
  Salga(p->txNum_ced);
  // The same list as for the broker but without the holder number after each account.
  EXPECT_EQ(opciones, "ALDEB-ALDEB-000616;ALDEB-ALDEB-000617");
  // Answer 2 takes the second account. The visible box joins cod_cta and cod_sub, 000 and 617,
  // while txCod_sub keeps its own part.
  EXPECT_EQ(p->txCuenta->text(), "000617");
  EXPECT_EQ(p->txCod_sub->text(), "617");
  EXPECT_EQ(p->txNom_acc->text(), "* Acceso restringido *");
  EXPECT_EQ(mensajes.Cajas().size(), cajas);

  // The second exit repeats the whole sequence. An active account exists and the holder is made,
  // but the search for its accounts finds none, which has a message different from that of no
  // active account.
  conexion->EncoleFilas({"nem_dep", "nem_suc", "cod_cta", "cod_sub"}, {{"ALDEB", "ALDEB", "000", "616"}});
  conexion->EncoleFilas({"resultado", "mensaje"}, {{"0", ""}});
  conexion->EncoleFilas(kCuentas, {});
  Salga(p->txNum_ced);
  EXPECT_EQ(mensajes.Textos().back(), "Accionista no registrado o no tiene ninguna cuenta asociada");
}

// In search mode the document stays a condition: nothing is looked up nor created.
TEST_F(PantallaBeneficiarios, BusquedaNoCreaAccionistas) {
  auto p = Abra(kDirector);
  Pulse(*p, "buscar");
  Documento(*p, "010", "100191225");
  Salga(p->txNum_ced);
  // Leaving the same box in insert mode sends up to four batches; here the mode alone prevents
  // them.
  EXPECT_TRUE(LotesNuevos().empty());
  // The typed number stays in the box, compared without its mask, ready to be used in the search.
  EXPECT_EQ(p->txNum_ced->TextoSinMascara(), "100191225");
}

// An import's statements for a line whose holder does not own the account: the event, the
// holder made from the account, the holder looked up and the issue checked; a line with a
// letter sends nothing after the event. Both are written to the error file.
TEST_F(PantallaBeneficiarios, ImportacionSentenciasYErrores) {
  auto p = Abra(kCorredor);
  QTemporaryDir dir;
  const QString archivo = dir.filePath("BENEF.TXT");
  {
    QFile f(archivo);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    // The first line fails on the X in its number. The second has blanks around the number, which
    // the expected statements no longer carry, and its account 000344 is split into 000 and 344.
    f.write("010,1234X\n010, 100007649 ,ALDEB,ALDEB,000344,1,71235,ACOM,ALIMS,1,0\n");
  }
  const std::vector<std::string> suceso = {"ALIMS", "01/12/2026", "20/11/2026", "AES", "DE", "05"};
  // The event is read again for each line, the bad one included, so its answer is queued twice.
  conexion->EncoleFilas(kSuceso, {suceso});
  conexion->EncoleFilas(kSuceso, {suceso});
  conexion->EncoleFilas({"resultado", "mensaje"}, {{"0", ""}});
  conexion->EncoleFilas({"num_acc", "nom_acc"}, {});
  conexion->EncoleFilas({"x"}, {{"1"}});
  // The answer to the closing question has to be ready beforehand, because the box is shown inside
  // ImporteArchivo; No leaves the error file unopened.
  mensajes.Responda(plataforma::vbNo);
  p->ImporteArchivo(archivo, "4", "1");
  EXPECT_EQ(LotesNuevos(),
            (std::vector<std::string>{
                kLeaSuceso, kLeaSuceso,
                "exec marbo..sp_CreaAccionista\r\n @nem_dep='ALDEB'\r\n,@nem_suc='ALDEB'\r\n,@cod_cta='000'\r\n"
                ",@cod_sub='344'\r\n,@nem_emi='ALIMS'\r\n,@sistema='VORTA'\r\n,@cod_pro='CIMADESF'\r\n"
                ",@nem_emp='ALDEB'\r\n,@usuario='CORREDOR'",
                "select a.num_acc, a.nom_acc\r\nfrom marbo..CACCIONI a, marbo..CECUENTA b\r\nwhere a.num_acc=b.num_acc\r\n"
                "and a.tip_per='010'\r\nand a.num_ced='100007649'\r\nand b.nem_dep='ALDEB'\r\nand b.nem_suc='ALDEB'\r\n"
                "and b.cod_cta='000'\r\nand b.cod_sub='344'",
                "select 1 from estandar..MEMISION\r\nwhere nemo_emi='ALIMS'\r\nand nemo_ins='ACOM'\r\nand serie='ALIMS'\r\n"
                "and est_emi in ('I','A')"}));
  // The error file stands beside the imported one with the same name and the extension ERR.
  QFile errores(dir.filePath("BENEF.ERR"));
  ASSERT_TRUE(errores.open(QIODevice::ReadOnly));
  // The first three lines of the file are skipped. The empty last item is what the split leaves
  // after the closing CR LF, so it also shows that nothing follows the two errors.
  EXPECT_EQ(QString::fromUtf8(errores.readAll()).split("\r\n").mid(3),
            (QStringList{"Registro número 1- Tipo de persona y número de documento solo deben contener números",
                         "Registro número 2- El accionista o su relación con la cuenta no está registrado(a)", ""}));
  EXPECT_EQ(mensajes.Textos().back(),
            "Se produjeron 2 errores durante la importación de accionistas, ¿Desea visualizar el detalle?");
  // Even with errors the import ends with the screen in mode X and no longer processing.
  EXPECT_EQ(p->Pantalla.modo, "X");
  EXPECT_FALSE(p->Procesando());
}

// Tests the import dialog by itself, without opening the beneficiaries screen.
struct DialogoImportacion : PantallaGuionada {};

// The event check, then the file check; only both passing answer "SI" with the file and event.
TEST_F(DialogoImportacion, SucesoYArchivo) {
  QTemporaryDir dir;
  // An empty file is enough, as accepting looks only at whether it exists; the block closes it
  // before the dialog is used.
  const QString existe = dir.filePath("CIMADESF.TXT");
  {
    QFile f(existe);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
  }
  const QString falta = dir.filePath("OTRO.TXT");
  // `consulta` says whether a statement is expected. With it set, an empty `fila` is an event not
  // found; without it, meeting 0 stops the dialog silently before any query. `asambleaQueda` is
  // the text left in the meeting box, which is cleared only when the event belongs to another
  // issuer.
  const struct {
    const char* linea;
    const char *asamblea, *suceso;
    std::vector<std::vector<std::string>> fila;  // the event's issuer and note; none: no statement
    bool consulta;
    QString archivo;
    QString mensaje;
    const char* aceptado;
    const char* asambleaQueda;
  } casos[] = {
      {kDirector, "0", "1", {}, false, existe, "", "", "0"},
      {kDirector, "4", "9", {}, true, existe, "Suceso 4.9 no existe", "", "4"},
      {kEmisor, "5", "1", {{"HORIZ", "DESMATERIALIZACION"}}, true, existe, "Suceso 5.1 no pertenece al emisor ALIMS", "", ""},
      {kDirector, "4", "1", {{"ALIMS", "DESMATERIALIZACION"}}, true, falta, "Archivo " + falta + " no existe", "", "4"},
      {kEmisor, "4", "1", {{"ALIMS", "DESMATERIALIZACION"}}, true, existe, "", "SI", "4"},
  };
  for (const auto& k : casos) {
    SCOPED_TRACE(std::string(k.asamblea) + "." + k.suceso);
    gLineaComandos = QString::fromLatin1(k.linea);
    // Each row gets a new dialog, built after its command line is set, so nothing carries over
    // between rows.
    CIPRLDSF d;
    // The dialog answers through these objects, which the caller owns and has to connect before
    // the button is handled.
    ObjetoGeneral aceptado, archivo, asamblea, suceso;
    d.IndicadorAceptado = &aceptado;
    d.NombreArchivo = &archivo;
    d.Asamblea = &asamblea;
    d.Suceso = &suceso;
    d.txAsamblea->setText(QString::fromLatin1(k.asamblea));
    d.txSuceso->setText(QString::fromLatin1(k.suceso));
    d.txNombreArchivo->setText(k.archivo);
    // Queued only when the query will be sent; otherwise the answer would wait and be taken by the
    // next row.
    if (k.consulta) conexion->EncoleFilas({"emisor", "nota"}, k.fila);
    const std::size_t cajas = mensajes.Cajas().size();
    OlvideLotes();
    // Calls the button's handler directly, so the dialog need not be shown.
    d.ProceseBoton(QStringLiteral("aceptar"));
    const auto lotes = LotesNuevos();
    if (k.consulta) {
      ASSERT_EQ(lotes.size(), 1u);
      EXPECT_EQ(lotes[0], "select a.emisor, b.nota\r\nfrom custodia..AES_ASAMBLEA_ACCIONISTA a, custodia..AES_SUCESO_FINANCIERO b"
                          "\r\nwhere a.asamblea=b.asamblea\r\nand b.asamblea=" + std::string(k.asamblea) +
                          "\r\nand b.suceso=" + k.suceso);
    } else {
      EXPECT_TRUE(lotes.empty());
    }
    if (k.mensaje.isEmpty()) {
      EXPECT_EQ(mensajes.Cajas().size(), cajas);
    } else {
      ASSERT_EQ(mensajes.Cajas().size(), cajas + 1);
      EXPECT_EQ(mensajes.Cajas().back().texto, k.mensaje);
    }
    // Stays empty unless both checks pass, which is how the caller tells a refusal from an
    // acceptance.
    EXPECT_EQ(aceptado.Text, k.aceptado);
    EXPECT_EQ(d.txAsamblea->text(), k.asambleaQueda);
    // The file, meeting and event are checked only on acceptance: 4 and 1 come back as separate
    // values and are joined here just for the comparison. The event's note is left in the
    // description box.
    if (aceptado.Text == QLatin1String("SI")) {
      EXPECT_EQ(archivo.Text, existe);
      EXPECT_EQ(asamblea.Text + "." + suceso.Text, "4.1");
      EXPECT_EQ(d.txDescripcionSuceso->text(), "DESMATERIALIZACION");
    }
  }
}

}  // namespace cimadesf_test_cpp
