// The adjustments screen against the scripted connection: the file's fields as the load sends
// them, the load's questions and its one transaction, the processing's answers, the keys' gate
// and a file that cannot be written.
#include <gtest/gtest.h>

#include <QFile>
#include <QRadioButton>
#include <QTemporaryDir>

#include "foundation/CIUTARCH.h"
#include "foundation/CIUTVIAT.h"
#include "foundation/ModUtil_Transacciones.h"
#include "foundation/ObjetoGeneral.h"
#include "registry/CIMODCTA.h"
#include "registry/tests/PantallaCuentas.h"
#include "testing/DiscoLleno.h"
#include "testing/DocumentosGuionados.h"

namespace cimodcta_test_cpp {

using namespace pantalla_cuentas;

// Both keys are 'ALDEB' in this file, so one condition serves the pending count, the delete, the
// marking and the count of today's rows.
const std::string kDonde = " where nem_dep = 'ALDEB' and nem_suc = 'ALDEB'";
const std::string kLiquidacion = "execute custodia..sp_obtiene_estado_liquidacion";
const std::string kCarga = "exec marbo..sp_CUST_carga_ajuste_ctas ";
// Closes the load calls expected under kCorredor. The test that loads with another user and entity
// on the command line compares batches by position instead of using this tail.
const std::string kResto = ",'VORTA','CIMODCTA','ALDEB','CORREDOR'";

struct Ajustes : PantallaCuentas {
  // The command line and the queued answers must be in place before the screen is constructed,
  // because the constructor already talks to the server. The profile is queued ahead of the
  // depositant, as answers are consumed in order. Taking lotesAntes after construction keeps the
  // opening batches out of what LotesNuevos later returns.
  std::unique_ptr<CIMODCTA> AbraAjustes(const char* linea, const char* perfil, bool propio) {
    gLineaComandos = QString::fromLatin1(linea);
    conexion->EncoleFilas({"perfil"}, {{perfil}});
    if (propio) Depositante();
    auto p = std::make_unique<CIMODCTA>();
    lotesAntes = conexion->Lotes().size();
    return p;
  }
  // The key pressed with settlement idle (or running), then the server's answers `encole` queues.
  void Pulse(CIMODCTA& p, const char* clave, const std::function<void()>& encole = nullptr,
             const char* liquidacion = "0") {
    // The settlement state is the first thing a key asks the server, so its answer has to be
    // queued before those of `encole`. Swapping the two would hand a row count to the settlement
    // check.
    conexion->EncoleFilas({"estado"}, {{liquidacion}});
    if (encole) encole();
    p.BarraMenu->Boton(QString::fromLatin1(clave))->trigger();
  }
  // One row with one unnamed column, which fits both a count(*) and a select @@trancount.
  void Cuenta(const char* valor) { conexion->EncoleFilas({""}, {{valor}}); }
  // Scripts both dialogs a load can open. The chooser returns 1 with a path and 0 for an empty
  // one, which stands for Cancel. The scripts stay installed, so one call can serve several loads
  // of the same test.
  void EscojaArchivo(const QString& ruta) {
    modales.Guione("CIUTARCH", [this, ruta](QDialog& d) {
      auto& a = static_cast<CIUTARCH&>(d);
      // The three values the screen hands to the chooser are joined with bars, so a single
      // comparison checks them together.
      elegido = a.pNombreInicial + "|" + a.pPatron + "|" + a.pTitulo;
      a.pNombreArchivo->Text = ruta;
      return ruta.isEmpty() ? 0 : 1;
    });
    modales.Guione("CIUTVIAT", [this](QDialog& d) {
      // The report is read while the viewer is open. `visto` changes only when the viewer appears,
      // so a test that loads repeatedly must clear it or it would see the previous report.
      visto = Leido(static_cast<CIUTVIAT&>(d).pNombreArchivo);
      return 0;
    });
  }
  // The name is the same on each call, so a later load in the same test replaces the earlier file.
  QString Archivo(const QByteArray& contenido) {
    const QString ruta = dir.filePath(QStringLiteral("CUENTASALDEB.TXT"));
    Cree(ruta, contenido);
    return ruta;
  }
  QTemporaryDir dir;
  QString elegido, visto;
};

TEST_F(Ajustes, FieldsAsTheLoadSendsThem) {
  // LlamadaCarga is called on the class and no screen is opened here, so the command line that
  // AbraAjustes would set has to be set by hand.
  gLineaComandos = QString::fromLatin1(kCorredor);
  const std::string sesenta(60, 'D');
  // The call reorders the file's fields as 1, 2, 3, 4, 6, 7, 10, 5, 8, 9. Digits are padded with
  // zeros to the field's width: 1 becomes 001, 12 becomes 012 and the 14-digit account gains one
  // zero to reach 15. Text such as 1.5, A1 or 2.123E+13 goes unpadded. Only an unaccented "si", in
  // either case, gives 1; an accented one, "no" or an empty flag gives 0.
  const struct {
    std::string linea;
    std::string argumentos;  // empty: the line is skipped or refused
    // An empty reason with no call means the line was skipped: too few fields, or a required one
    // empty. A refused line carries its reason. One trailing comma is tolerated, but a comma
    // inside the name makes 11 fields and is refused. Lengths are checked on the text, so 0045 is
    // refused in a field of 3 although its value would fit.
    const char* motivo = "";
  } casos[] = {
      {"ALDEB,ALDEB,1,12,21230000000454,010,100007649,Si,SI,ROJAS UGALDE JOSE",
       "'ALDEB','ALDEB','001','012','010','100007649','ROJAS UGALDE JOSE','021230000000454',1,1"},
      {" ALDEB , ALDEB ,000,045,021230000000454,010,1-0444,s\xc3\xad,no,O'NEIL ANA,",
       "'ALDEB','ALDEB','000','045','010','1-0444','O''NEIL ANA','021230000000454',0,0"},
      {"ALDEB,ALDEB,1.5,A1,2.123E+13,010,100007649,,si,NOMBRE",
       "'ALDEB','ALDEB','1.5','A1','010','100007649','NOMBRE','2.123E+13',0,1"},
      {"ALDEB,ALDEB,000,045,021230000000454,010,100007649,si,si", ""},
      {"ALDEB,ALDEB,000,,021230000000454,010,100007649,si,si,NOMBRE", ""},
      {"", ""},
      {"ALDEB,ALDEB,000,045,021230000000454,010,100007649,si,si,ROJAS, JOSE", "",
       "tiene 11 campos y el archivo lleva 10"},
      {"ALDEB,ALDEB,000,045,021230000000454,010,100007649,si,si," + sesenta + ",",
       "'ALDEB','ALDEB','000','045','010','100007649','" + sesenta + "','021230000000454',1,1"},
      {"ALDEB,ALDEB,000,045,021230000000454,010,100007649,si,si," + sesenta + "X", "",
       "el campo 10 tiene 61 caracteres y admite 60"},
      {"ALDEB,ALDEB,000,045,1021230000000454,010,100007649,si,si,NOMBRE", "",
       "el campo 5 tiene 16 caracteres y admite 15"},
      {"ALDEB,ALDEB,0045,045,021230000000454,010,100007649,si,si,NOMBRE", "",
       "el campo 3 tiene 4 caracteres y admite 3"},
  };
  for (const auto& caso : casos) {
    const CIMODCTA::LineaCarga linea = CIMODCTA::LlamadaCarga(QString::fromStdString(caso.linea));
    // A skipped or refused line must give an entirely empty call, not the procedure name with
    // missing arguments.
    EXPECT_EQ(linea.llamada.toStdString(), caso.argumentos.empty() ? "" : kCarga + caso.argumentos + kResto)
        << caso.linea;
    EXPECT_EQ(linea.motivo, QString::fromUtf8(caso.motivo)) << caso.linea;
  }
}

// Yesterday's pending rows are asked about; the file is read before anything is written, then
// the clearing and every line go in one transaction.
TEST_F(Ajustes, LoadReplacesThePendingRowsInOneTransaction) {
  auto p = AbraAjustes(kCorredor, "CORRE", true);
  // A user with a depositant of their own cannot change it; the field is filled in and locked.
  EXPECT_FALSE(p->txDepositante->isEnabled());
  EXPECT_EQ(p->txNom_dep->text(), "ALDEBARAN VALORES");
  // The middle line has only empty fields and the last has no line end, so the load must step over
  // the one and still read the other.
  const QString ruta = Archivo("ALDEB,ALDEB,000,112,021010000001122,010,100007649,si,no,UNO\r\n"
                               ",,,\r\n"
                               "ALDEB,ALDEB,000,240,021010000002403,010,100015298,no,si,DOS");
  const std::string pendientes = "select count(*) from marbo..AJUSTES_CUENTAS" + kDonde +
                                 " and estadoLeg = 'PEND' and ultima = 'S'";
  // The delete has to come before the marking. Both look for ultima = 'S', so if the marking ran
  // first the pending rows would already be 'N' and the delete would find nothing.
  const std::string borrado = "delete marbo..AJUSTES_CUENTAS" + kDonde + " and estadoLeg = 'PEND' and ultima = 'S'";
  const std::string marca = "update marbo..AJUSTES_CUENTAS set ultima = 'N'" + kDonde + " and ultima = 'S'";
  const std::string uno = kCarga + "'ALDEB','ALDEB','000','112','010','100007649','UNO','021010000001122',1,0" + kResto;
  const std::string dos = kCarga + "'ALDEB','ALDEB','000','240','010','100015298','DOS','021010000002403',0,1" + kResto;

  // Cancelling the chooser writes nothing.
  EscojaArchivo(QString());
  // The first Yes confirms the load and the second agrees to drop the 2 pending rows; only then
  // does the chooser open.
  for (int r : {plataforma::vbYes, plataforma::vbYes}) mensajes.Responda(r);
  Pulse(*p, "cargar", [this] { Cuenta("2"); });
  EXPECT_EQ(LotesNuevos(), (std::vector<std::string>{kLiquidacion, pendientes}));
  EXPECT_EQ(elegido, "CUENTASALDEB.TXT|*.TXT|Archivo para importación de datos de cuentas");

  // Declining the pending question stops before the chooser.
  for (int r : {plataforma::vbYes, plataforma::vbNo}) mensajes.Responda(r);
  // Cleared because the earlier chooser left its text here; staying empty proves that the chooser
  // was not opened again.
  elegido.clear();
  Pulse(*p, "cargar", [this] { Cuenta("2"); });
  EXPECT_EQ(LotesNuevos(), (std::vector<std::string>{kLiquidacion, pendientes}));
  EXPECT_TRUE(elegido.isEmpty());

  EscojaArchivo(ruta);
  for (int r : {plataforma::vbYes, plataforma::vbYes}) mensajes.Responda(r);
  // Only the settlement state and the count are scripted. The begin, the clearing, the marking,
  // the two calls and the commit get no queued answer, which the load takes as success.
  Pulse(*p, "cargar", [this] { Cuenta("2"); });
  EXPECT_EQ(LotesNuevos(), (std::vector<std::string>{kLiquidacion, pendientes, "begin transaction", borrado, marca, uno,
                                                     dos, "commit transaction"}));
  const std::vector<QString> textos = mensajes.Textos();
  // Boxes pile up over the whole test, so only the last three belong to this load. The total is 2
  // because the skipped line is not counted.
  EXPECT_EQ(std::vector<QString>(textos.end() - 3, textos.end()),
            (std::vector<QString>{QStringLiteral("¿Está seguro de cargar datos del archivo ascii?"),
                                  QStringLiteral("¿Existen datos pendientes por procesar, desea eliminar estos datos y "
                                                 "cargar el nuevo archivo?"),
                                  QStringLiteral("Total de registros procesados 2")}));
  // The second button is the default, so pressing Enter on the first question answers No and loads
  // nothing.
  EXPECT_EQ(mensajes.Cajas()[textos.size() - 3].estilo,
            plataforma::vbYesNo | plataforma::vbQuestion | plataforma::vbDefaultButton2);
  // The report appears even though the load was committed, and it numbers lines by their position
  // in the file, counting skipped ones.
  EXPECT_EQ(visto, "Línea 2: omitida, tiene campos vacíos\r\n");

  // Without pending rows nothing is deleted.
  mensajes.Responda(plataforma::vbYes);
  Pulse(*p, "cargar", [this] { Cuenta("0"); });
  EXPECT_EQ(LotesNuevos(), (std::vector<std::string>{kLiquidacion, pendientes, "begin transaction", marca, uno, dos,
                                                     "commit transaction"}));
}

// Lines ended by CR alone are lines; a line the screen refuses, or a file without a line to
// load, sends nothing, so yesterday's pending load stays, and the box says nothing was loaded.
TEST_F(Ajustes, RefusedOrSkippedLinesAloneSendNothing) {
  auto p = AbraAjustes(kCorredor, "CORRE", true);
  const std::string pendientes = "select count(*) from marbo..AJUSTES_CUENTAS" + kDonde +
                                 " and estadoLeg = 'PEND' and ultima = 'S'";
  // Two Yes answers and a pending count of 2 take each load past both questions, so whatever stops
  // it afterwards comes from the file's content.
  const auto carga = [&](const QByteArray& contenido) {
    EscojaArchivo(Archivo(contenido));
    visto.clear();
    for (int r : {plataforma::vbYes, plataforma::vbYes}) mensajes.Responda(r);
    Pulse(*p, "cargar", [this] { Cuenta("2"); });
  };
  carga("ALDEB,ALDEB,000,112,021010000001122,010,100007649,si,no,ROJAS UGALDE JOSE\r"
        "ALDEB,ALDEB,000,240,021010000002403,010,100015298,no,si,DOS\r");
  const std::vector<std::string> lotes = LotesNuevos();
  // The eight batches are settlement, count, begin, delete, marking, two calls and commit, which
  // puts the first line's call at index 5. Were CR not a line end, the whole file would be read as
  // one line.
  ASSERT_EQ(lotes.size(), 8u);
  EXPECT_EQ(lotes[5], kCarga + "'ALDEB','ALDEB','000','112','010','100007649','ROJAS UGALDE JOSE','021010000001122',1,0" +
                          kResto);
  EXPECT_EQ(mensajes.Textos().back(), "Total de registros procesados 2");

  // Three ways of being skipped: only commas, a blank line, and an empty account in a line that is
  // otherwise complete. The blank line still takes a number, while the final line end does not
  // open a fourth line.
  carga(",,,\r\n\r\nALDEB,ALDEB,000,112,,010,100007649,si,no,UNO\r\n");
  // Nothing follows the count, not even a begin, although the user had agreed to delete the
  // pending rows.
  EXPECT_EQ(LotesNuevos(), (std::vector<std::string>{kLiquidacion, pendientes}));
  EXPECT_EQ(mensajes.Textos().back(), "No se cargó el archivo: ninguna línea se pudo cargar");
  EXPECT_EQ(mensajes.Cajas().back().estilo, plataforma::vbCritical);
  EXPECT_EQ(visto, "Línea 1: omitida, tiene campos vacíos\r\n"
                   "Línea 2: omitida, tiene campos vacíos\r\n"
                   "Línea 3: omitida, tiene campos vacíos\r\n");

  const std::string largo(61, 'D');
  // The second line is good, yet it is not sent either: one refusal by the screen is enough to
  // hold back the whole file.
  carga(QByteArray("ALDEB,ALDEB,000,112,021010000001122,010,100007649,si,no,ROJAS, JOSE\n"
                   "ALDEB,ALDEB,000,240,021010000002403,010,100015298,no,si,DOS\n"
                   "ALDEB,ALDEB,000,240,021010000002403,010,100015298,no,si,") + largo.c_str() + "\n,,\n");
  EXPECT_EQ(LotesNuevos(), (std::vector<std::string>{kLiquidacion, pendientes}));
  // Only refusals are counted. The report lists 3 lines, but the fourth was merely skipped, so the
  // box says 2.
  EXPECT_EQ(mensajes.Textos().back(), "No se cargó el archivo: 2 registros rechazados");
  EXPECT_EQ(visto, "Línea 1: rechazada, tiene 11 campos y el archivo lleva 10\r\n"
                   "Línea 3: rechazada, el campo 10 tiene 61 caracteres y admite 60\r\n"
                   "Línea 4: omitida, tiene campos vacíos\r\n");
}

// Every refusal is listed while the transaction stays open, then all is rolled back; a
// procedure that rolled back by itself ends the sending.
TEST_F(Ajustes, RefusedLinesRollTheLoadBack) {
  auto p = AbraAjustes(kOperador, "OPERA", false);
  // Without a depositant of their own, users type both keys themselves, and the load takes them
  // from the fields.
  EXPECT_TRUE(p->txDepositante->isEnabled());
  p->txDepositante->setText(QStringLiteral("ALDEB"));
  p->txSucursal->setText(QStringLiteral("ALDEB"));
  gLineaComandos = QString::fromLatin1("-uOPERADOR -tKTL -eKTL -iBOLSA");
  const QString ruta = Archivo("ALDEB,ALDEB,000,112,021010000001129,010,100007649,si,no,UNO\n"
                               "ALDEB,ALDEB,000,240,021010000002403,010,100015298,no,si,DOS\n"
                               "ALDEB,ALDEB,000,344,021010000003445,010,100022947,no,no,TRES\n");
  EscojaArchivo(ruta);
  // `abierta` chooses what the first @@trancount answers: 1 when the transaction survived the
  // error, 0 when the procedure has already rolled it back.
  const auto carga = [this, &p](bool abierta) {
    mensajes.Responda(plataforma::vbYes);
    Pulse(*p, "cargar", [this, abierta] {
      Cuenta("0");
      // Answers are consumed in order, so the begin and the marking need empty ones; otherwise the
      // error meant for the first line would land on the begin.
      for (int i = 0; i < 2; ++i) conexion->EncoleFilas({}, {});  // the begin and the marking done
      // Two forms of refusal are scripted: here a server error, and further down a normal row
      // whose resultado is 1. Both must end up in the report with their message.
      conexion->EncoleMensaje(50000, 16, "El dígito verificador de la cuenta 021010000001129 es incorrecto");
      Cuenta(abierta ? "1" : "0");
      conexion->EncoleFilas({"resultado", "mensaje"}, {{"1", "Cuenta bloqueada"}});
      Cuenta("1");
    });
  };
  carga(true);
  const std::vector<std::string> lotes = LotesNuevos();
  // Settlement, count, begin and marking come first, then the first call at index 4 and its
  // @@trancount at 5. The second call and its check are 6 and 7, the third call is 8 and the
  // rollback 9. The third line is accepted, so no @@trancount follows it.
  ASSERT_EQ(lotes.size(), 10u);
  // Entries 6 and 8 are compared with themselves and only hold their places; the check on 'TRES'
  // below looks into the latter.
  EXPECT_EQ(std::vector<std::string>(lotes.begin() + 5, lotes.end()),
            (std::vector<std::string>{"select @@trancount", lotes[6], "select @@trancount", lotes[8],
                                      "if @@trancount > 0 rollback transaction"}));
  EXPECT_TRUE(lotes[8].find("'TRES'") != std::string::npos);
  EXPECT_EQ(mensajes.Textos().back(), "No se cargó el archivo: 2 registros rechazados");
  EXPECT_EQ(visto, "Línea 1: El dígito verificador de la cuenta 021010000001129 es incorrecto\r\n"
                   "Línea 2: Cuenta bloqueada\r\n");
  EXPECT_EQ(mensajes.Cajas().size(), 2u);  // the question and the count: no box per line

  // This load goes last because it queues eight answers and sends only seven batches, so a further
  // load would start on leftovers.
  carga(false);
  const std::vector<std::string> corta = LotesNuevos();
  // After a count of 0 the other two lines are not sent: with no transaction open, each would be
  // committed on its own. The closing rollback tests @@trancount itself, so it does no harm when
  // nothing is open.
  ASSERT_EQ(corta.size(), 7u);
  EXPECT_EQ(corta[5], "select @@trancount");
  EXPECT_EQ(corta[6], "if @@trancount > 0 rollback transaction");
  EXPECT_EQ(mensajes.Textos().back(), "No se cargó el archivo: 1 registros rechazados");
}

TEST_F(Ajustes, ProcessingAndTheKeysGate) {
  auto p = AbraAjustes(kOperador, "OPERA", false);
  // With settlement running, the key stops after that one query, before the keys are even looked
  // at; both fields are still empty here, yet the box speaks of the settlement.
  Pulse(*p, "procesar", nullptr, "1");
  EXPECT_EQ(LotesNuevos(), std::vector<std::string>{kLiquidacion});
  EXPECT_EQ(mensajes.Textos().back(), "Se está ejecutando el bloqueo de valores o la liquidación. Por favor espere.");
  // The depositant is asked for before the branch, and each message appears only once the previous
  // condition is met.
  Pulse(*p, "generar");
  EXPECT_EQ(mensajes.Textos().back(), "Debe indicar un Depositante");
  p->txDepositante->setText(QStringLiteral("ALDEB"));
  Pulse(*p, "detalle");
  EXPECT_EQ(mensajes.Textos().back(), "Debe indicar una Sucursal");
  p->txSucursal->setText(QStringLiteral("ALDEB"));
  // Drops the batches sent by the gated keys so the next comparison starts from an empty list.
  LotesNuevos();

  // Unlike the load's question, processing counts only today's pending rows. Style 112 gives
  // yyyymmdd, so the range runs from midnight to 23:59:59 of the server's day.
  const std::string hoy = "select count(*) from marbo..AJUSTES_CUENTAS" + kDonde +
                          " and estadoLeg = 'PEND' and ultima = 'S' and fechaReg between convert(char(8),getdate(),112) "
                          "+ ' 00:00:00' and convert(char(8),getdate(),112) + ' 23:59:59'";
  const std::string proceso = "exec marbo..sp_CUST_procesa_ajuste_ctas @nem_dep='ALDEB',@nem_suc='ALDEB',"
                              "@sistema='VORTA',@cod_pro='CIMODCTA',@nem_emp='KTL',@usuario='OPERADOR'";
  // No reply is scripted because a count of 0 must end in a notice, without the confirmation and
  // without calling the procedure.
  Pulse(*p, "procesar", [this] { Cuenta("0"); });
  EXPECT_EQ(LotesNuevos(), (std::vector<std::string>{kLiquidacion, hoy}));
  EXPECT_EQ(mensajes.Textos().back(), "No hay datos registrados pendientes de procesar");
  // Only a row with 0 is success. A procedure that returns no row at all is reported as a failure,
  // just like a 1.
  const struct {
    std::vector<std::vector<std::string>> filas;
    const char* texto;
  } casos[] = {{{{"0"}}, "El proceso se ejecuto correctamente"},
               {{{"1"}}, "Se presento un error al ejecutar proceso, favor verifique la bitacora"},
               {{}, "Se presento un error al ejecutar proceso, favor verifique la bitacora"}};
  for (const auto& caso : casos) {
    mensajes.Responda(plataforma::vbYes);
    Pulse(*p, "procesar", [this, &caso] {
      Cuenta("3");
      conexion->EncoleFilas({"resultado"}, caso.filas);
    });
    EXPECT_EQ(LotesNuevos(), (std::vector<std::string>{kLiquidacion, hoy, proceso}));
    const std::vector<QString> textos = mensajes.Textos();
    EXPECT_EQ(std::vector<QString>(textos.end() - 2, textos.end()),
              (std::vector<QString>{QStringLiteral("¿Está seguro de procesar las cuentas registrdas?"),
                                    QString::fromUtf8(caso.texto)}));
  }
}

// The extraction without header; the result under its header, the depositant's both branches,
// the detail of the other systems cut to 255; a file that cannot be written is named and the
// older one stays.
TEST_F(Ajustes, WrittenFiles) {
  pruebas::DocumentosGuionados documentos;
  auto p = AbraAjustes(kCorredor, "CORRE", true);
  const QString extraccion = dir.filePath(QStringLiteral("extraccion.TXT"));
  documentos.Elija(extraccion);
  // This option is what becomes @origen=1 in the call.
  p->optError->setChecked(true);
  Pulse(*p, "generar", [this] {
    conexion->EncoleFilas({"c1", "c2", "c3", "c4", "c5", "c6", "c7", "c8", "c9", "c10"},
                          {{"ALDEB", "ALDEB", "000", "999", "021010000009993", "010", "100099999", "Si", "No", "X, Y"}});
  });
  EXPECT_EQ(LotesNuevos(), (std::vector<std::string>{kLiquidacion, "exec marbo..sp_CUST_extrae_cuentas_entidad "
                                                                   "@nem_dep='ALDEB',@nem_suc='ALDEB',@origen=1"}));
  // The name contains a comma, so it is written between quotes; the other fields go bare.
  EXPECT_EQ(Leido(extraccion), "ALDEB,ALDEB,000,999,021010000009993,010,100099999,Si,No,\"X, Y\"\r\n");
  // The suggested name is built from the depositant's key, whatever path is finally chosen.
  EXPECT_TRUE(documentos.Pedidos().back().nombreInicial.endsWith(QStringLiteral("/CUENTASALDEB.TXT")));
  EXPECT_EQ(mensajes.Textos().back(), "1 registros transferidos exitosamente");

  const QString resultado = dir.filePath(QStringLiteral("resultado.TXT"));
  documentos.Elija(resultado);
  p->optLegados->setChecked(true);
  // Longer than the limit of 255, so the cut shows in the file: 45 of the 300 characters must be
  // missing.
  const std::string largo(300, 'x');
  Pulse(*p, "detalle", [this, &largo] {
    conexion->EncoleFilas({"c1", "c2", "c3", "c4", "c5", "c6", "c7", "c8"},
                          {{"ALDEB", "021010000001122", "010", "100007649", "UNO", "1", "0", "OK"},
                           {"ALDEB", "021010000009993", "010", "100099999", "DOS", "0", "1", largo}});
  });
  // The condition names only nem_dep, without nem_suc, and so takes in both branches. It also
  // leaves out rows still pending, which have no result to show.
  EXPECT_EQ(LotesNuevos(),
            (std::vector<std::string>{kLiquidacion,
                                      "select nem_dep, cuenta, tip_per, num_ced, descripcion, residente, extranjero, "
                                      "detalleLeg from marbo..AJUSTES_CUENTAS where nem_dep = 'ALDEB' and ultima = "
                                      "'S' and fechaReg between convert(char(8),getdate(),112) + ' 00:00:00' and "
                                      "convert(char(8),getdate(),112) + ' 23:59:59' and estadoLeg <> 'PEND'"}));
  // The flags arrive as 1 and 0 and are written as Si and No. The header's last title is
  // detalleProc although the column read is detalleLeg.
  EXPECT_EQ(Leido(resultado).toStdString(),
            "nem_dep, cuenta, tip_per, num_ced, descripcion, residente, extranjero, detalleProc\r\n"
            "ALDEB,021010000001122,010,100007649,UNO,Si,No,OK\r\n"
            "ALDEB,021010000009993,010,100099999,DOS,No,Si," + largo.substr(0, 255) + "\r\n");

  Pulse(*p, "detalle");
  EXPECT_EQ(mensajes.Textos().back(), "No existen datos registrados");
  const QString carpeta = dir.filePath(QStringLiteral("carpeta"));
  // An ordinary file takes the name the path needs as a folder, so creating X.TXT beneath it fails
  // whatever permissions the test runs with.
  Cree(carpeta, "anterior");
  documentos.Elija(carpeta + QStringLiteral("/X.TXT"));
  p->optVelmor->setChecked(true);
  Pulse(*p, "detalle", [this] {
    conexion->EncoleFilas({"c1", "c2", "c3", "c4", "c5", "c6", "c7", "c8"},
                          {{"ALDEB", "021010000001122", "010", "100007649", "UNO", "1", "0", "OK"}});
  });
  // The other option only changes which detail column closes the select.
  EXPECT_NE(LotesNuevos().back().find("detalleVQ from"), std::string::npos);
  EXPECT_EQ(mensajes.Textos().back(), QStringLiteral("Imposible escribir el archivo ") + carpeta + QStringLiteral("/X.TXT"));
  EXPECT_EQ(Leido(carpeta), "anterior");
  documentos.Cancele();
  // A row is scripted so that the key gets as far as asking for the path, where the cancellation
  // takes effect.
  Pulse(*p, "generar", [this] { conexion->EncoleFilas({"c1"}, {{"x"}}); });
  EXPECT_EQ(mensajes.Textos().back(), "La generación del archivo fue cancelada");
  EXPECT_EQ(mensajes.Cajas().back().estilo, plataforma::vbQuestion);
}

// Twenty-two accounts extracted onto a full disk: the failure is named, the good file of
// yesterday stays, and no transfer is announced.
TEST_F(Ajustes, AFullDiskKeepsTheOldFileAndSaysSo) {
  pruebas::DiscoLleno disco;
  // Where the small disk cannot be mounted the test is skipped with the reason, so a skip says
  // nothing about the behaviour.
  if (!disco.Montado()) GTEST_SKIP() << disco.Motivo().constData();
  pruebas::DocumentosGuionados documentos;
  auto p = AbraAjustes(kCorredor, "CORRE", true);
  // The old file has to be written before the disk is filled; afterwards there would be no room
  // for it.
  disco.Escriba(QStringLiteral("CUENTASALDEB.TXT"), "archivo de ayer");
  disco.Llene();
  documentos.Elija(disco.Ruta(QStringLiteral("CUENTASALDEB.TXT")));
  Pulse(*p, "generar", [this] {
    // Each row takes 75 bytes with its line end, 1650 in all. That little can sit in a write
    // buffer, so the failure may surface only on flushing or closing, and the screen must check
    // there too.
    std::vector<std::vector<std::string>> filas(
        22, {"ALDEB", "ALDEB", "000", "999", "021010000009993", "010", "100099999", "Si", "No", "ROJAS UGALDE JOSE"});
    conexion->EncoleFilas({"c1", "c2", "c3", "c4", "c5", "c6", "c7", "c8", "c9", "c10"}, filas);
  });
  EXPECT_EQ(mensajes.Textos().back(), "Imposible escribir el archivo " + disco.Ruta(QStringLiteral("CUENTASALDEB.TXT")));
  // Holds only if the old file is not truncated before the new content is completely written.
  EXPECT_EQ(disco.Lea(QStringLiteral("CUENTASALDEB.TXT")), "archivo de ayer");
}

}  // namespace cimodcta_test_cpp
