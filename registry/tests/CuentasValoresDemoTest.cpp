// Securities accounts on the demo data of the embedded server: the real login form, rights and
// main window; the screen opened from its menu item and driven as a broker and the exchange's
// direction would, the central registry answered by the stand-in server.
#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QFocusEvent>
#include <QGroupBox>
#include <QFile>
#include <QLineEdit>
#include <QRadioButton>
#include <QTemporaryDir>

#include "foundation/Funciones_Varias.h"
#include "foundation/ModUtil_Sesion.h"
#include "platform/ui/BarraHerramientas.h"
#include "platform/ui/Cuadricula.h"
#include "platform/ui/Mensajes.h"
#include "registry/CIMACUEN.h"
#include "registry/CIMODCTA.h"
#include "registry/tests/RegistroDemo.h"
#include "foundation/CIUTVIAT.h"
#include "shell/MNUCUSTO.h"
#include "foundation/CIUTARCH.h"
#include "foundation/ObjetoGeneral.h"
#include "testing/DocumentosGuionados.h"
#include "testing/FallaSqlite.h"
#include "testing/FallasTransaccion.h"

namespace cuentas_valores_demo_test_cpp {

// Drives the account screen CIMACUEN and the adjustment screen CIMODCTA through login and menu,
// then checks three things together: the widgets, the message boxes and the rows left in the
// databases. A test logs in, opens the screen, types into a field and calls Salga, because the
// lookups and padding show up once the field is left. Button presses run the form's own logic, so
// answers to questions, chosen file names and scripted dialogs have to be queued before the press.
// Valor then reads the tables directly, which separates what the screen claims from what was
// stored.
const QString kCerrado = QStringLiteral(
    "Cuenta valores no pudo registrarse en Velmor Quadris, sistema se encuentra cerrado o no hay comunicación con "
    "servidor");

class CuentasDemo : public pruebas::RegistroDemo {
 protected:
  // Gives an empty string when the file cannot be opened, so a file that was never written fails a
  // comparison with expected text instead of stopping the test.
  static QString Leido(const QString& ruta) {
    QFile f(ruta);
    return f.open(QIODevice::ReadOnly) ? QString::fromUtf8(f.readAll()) : QString();
  }
  // Selects by the leading code, so "010" finds the entry "010 - CEDULA DE IDENTIDAD NACIONAL"
  // without the test repeating the description. A code that is not in the list gives index -1,
  // which leaves the combo without a selection.
  static void Tipo(CIMACUEN& p, const char* codigo) {
    p.cotip_inv->setCurrentIndex(p.cotip_inv->findText(QString::fromLatin1(codigo), Qt::MatchStartsWith));
  }
  // Types a cell as the user does: the edit is accepted, then the grid moves on.
  static void Celda(CIMACUEN& p, int fila, int columna, const char* texto) {
    p.Exentos->Modelo().setData(p.Exentos->Modelo().index(fila, columna), QString::fromLatin1(texto), Qt::EditRole);
    // Runs whatever the edit left in the event queue, so that the grid has settled before the test
    // reads its rows or types the next cell.
    QApplication::processEvents();
  }
  // The yes is queued first because the question comes up inside the press; once Pulse returns it
  // is too late to answer.
  void Guarde(CIMACUEN& p) {
    mensajes_.Responda(plataforma::vbYes);
    Pulse(p, "almacenar");
  }
};

TEST_F(CuentasDemo, BrokerCreatesAnAccountNamedByTheRegistryOrLeftPendingWhileItIsClosed) {
  IngreseAlMenu(QStringLiteral("corredor"));
  auto* p = AbraDelMenu<CIMACUEN>(QStringLiteral("mnuCIMACUEN"));
  ASSERT_NE(p, nullptr);
  EXPECT_EQ(p->txDepositante->text(), "ALDEB");
  // A lower bound only: the list must arrive filled when the screen opens, whatever the exact
  // number of demo accounts.
  EXPECT_GT(p->tabla->CantidadFilas(), 10);

  p->txtNum_cta->setText(QStringLiteral("45"));
  Salga(p->txtNum_cta);
  // Leaving the field pads 45 to six digits and works out the check digit. The same six digits are
  // later stored as two halves, 000 in cod_cta and 045 in cod_sub.
  EXPECT_EQ(p->txtNum_cta->text(), "000045");
  EXPECT_EQ(p->txtDigito->text(), "5");
  Tipo(*p, "010");
  p->txNum_ced->setText(QStringLiteral("104440777"));
  Salga(p->txNum_ced);
  EXPECT_EQ(p->txtDescripcion->text(), "CASTRO MENDEZ SOFIA");
  EXPECT_FALSE(p->txtDescripcion->isEnabled());
  // The lookup of a person leaves an audit row of its own, before anything is saved. The count
  // must be exactly one, and the text carries the type's full description, the identification and
  // the asking entity.
  EXPECT_EQ(Valor("select count(*) from bursatil..GEBITACO where datos = 'Se realiza consulta para el tipo de persona "
                  "010 - CEDULA DE IDENTIDAD NACIONAL con número de identificación: 104440777 por parte de la "
                  "entidad: ALDEB'"),
            "1");
  Guarde(*p);
  EXPECT_EQ(mensajes_.Textos().back(), "La inclusión de la cuenta valores se realizó correctamente!");
  // State and full account are read as one string: A, then 02101000000045 followed by the check
  // digit 5.
  EXPECT_EQ(Valor("select estado + cuenta from marbo..CECUENTA where nem_dep = 'ALDEB' and cod_cta = '000' and "
                  "cod_sub = '045'"),
            "A021010000000455");
  // The registry keeps the account without its check digit, 14 digits instead of 15, and the digit
  // in a column of its own; 5A is that digit followed by the action.
  EXPECT_EQ(Valor("select digito + accion from custodia..REGISTRO_CUENTAS where cuenta = '02101000000045'"), "5A");
  // A completed save empties the form. The pending save further down keeps the number on the
  // screen, which is how the two outcomes differ for the user.
  EXPECT_TRUE(p->txtNum_cta->text().isEmpty());

  // With the registry closed the account waits, pending.
  // the registry's state is the depository's: set as the administrator, not through the broker's login
  servidor::Servidor::Abra(datos_->path().toStdString())
      ->SesionAdministrador("custodia")
      ->EjecuteLote("update custodia..REGISTRO_ESTADO set cerrado = 1");
  p->txtNum_cta->setText(QStringLiteral("46"));
  Salga(p->txtNum_cta);
  Tipo(*p, "010");
  p->txNum_ced->setText(QStringLiteral("100007649"));
  Salga(p->txNum_ced);
  EXPECT_EQ(p->txtDescripcion->text(), "ROJAS UGALDE JOSE");  // a holder the depositant already has
  // Boxes pile up over the whole test, so the count taken here marks where those of the next save
  // begin.
  const std::size_t cajas = mensajes_.Cajas().size();
  Guarde(*p);
  const std::vector<QString> textos = mensajes_.Textos();
  // Order matters here: the question, the registry's own reason, then the form's explanation. An
  // extra box, such as a success message, would also make the comparison fail.
  EXPECT_EQ(std::vector<QString>(textos.begin() + static_cast<long>(cajas), textos.end()),
            (std::vector<QString>{QStringLiteral("Desea guardar los datos de la cuenta valores digitada?"),
                                  QStringLiteral("sistema cerrado"), kCerrado}));
  // The account is stored locally although the registry refused it; P instead of A is what tells
  // it apart from the one saved above.
  EXPECT_EQ(Valor("select estado from marbo..CECUENTA where nem_dep = 'ALDEB' and cod_cta = '000' and cod_sub = '046'"),
            "P");
  EXPECT_EQ(p->txtNum_cta->text(), "000046");
}

// A save the server fails (the account's row, or its audit row inside the procedure) shows the
// server's error and goes no further: neither the depository nor the central registry has the
// account; saved again once the server takes it, both have it.
TEST_F(CuentasDemo, AFailedLocalSaveLeavesTheRegistryUntouched) {
  IngreseAlMenu(QStringLiteral("corredor"));
  auto* p = AbraDelMenu<CIMACUEN>(QStringLiteral("mnuCIMACUEN"));
  ASSERT_NE(p, nullptr);
  p->txtNum_cta->setText(QStringLiteral("47"));
  Salga(p->txtNum_cta);
  Tipo(*p, "010");
  p->txNum_ced->setText(QStringLiteral("104440777"));
  Salga(p->txNum_ced);
  // Both counts are kept as queries and run again after each attempt, so the depository and the
  // registry are always compared for the same account, 000047.
  const QString local = QStringLiteral(
      "select count(*) from marbo..CECUENTA where nem_dep = 'ALDEB' and cod_cta = '000' and cod_sub = '047'");
  const QString registro =
      QStringLiteral("select count(*) from custodia..REGISTRO_CUENTAS where cuenta = '02101000000047'");
  const std::string carpeta = datos_->path().toStdString();
  // The first pass fails the insert of the account row itself, the second the insert of the audit
  // row. The second is the stricter case: the count of accounts must still be 0, so an account
  // must not outlive its failed audit row.
  for (const auto& [base, tabla] : {std::pair{"marbo", "CECUENTA"}, std::pair{"bursatil", "GEBITACO"}}) {
    SCOPED_TRACE(tabla);
    pruebas::InstaleFallaSqlite(carpeta, base, tabla, "insert");
    const std::size_t cajas = mensajes_.Cajas().size();
    Guarde(*p);
    // The fault is removed before the checks and the next pass; left in place it would also break
    // the final save, which has to succeed.
    pruebas::QuiteFallaSqlite(carpeta, base);
    const std::vector<QString> textos = mensajes_.Textos();
    // Just the question and the server's error: no success message and nothing from the registry
    // may follow a failed local save.
    EXPECT_EQ(std::vector<QString>(textos.begin() + static_cast<long>(cajas), textos.end()),
              (std::vector<QString>{QStringLiteral("Desea guardar los datos de la cuenta valores digitada?"),
                                    QString::fromUtf8(pruebas::FallasTransaccion::kLlaveDuplicada)}));
    EXPECT_EQ(Valor(local), "0");
    EXPECT_EQ(Valor(registro), "0");
    // The form keeps what was typed after a failure. The next pass and the final save depend on
    // this, since they press save again without filling in a single field.
    EXPECT_EQ(p->txtNum_cta->text(), "000047");
  }
  Guarde(*p);
  EXPECT_EQ(mensajes_.Textos().back(), "La inclusión de la cuenta valores se realizó correctamente!");
  EXPECT_EQ(Valor(local), "1");
  EXPECT_EQ(Valor(registro), "1");
}

// The regulator reads any participant's account, without a word from the server.
TEST_F(CuentasDemo, TheRegulatorReadsAParticipantsAccount) {
  IngreseAlMenu(QStringLiteral("supervis"));
  auto* p = AbraDelMenu<CIMACUEN>(QStringLiteral("mnuCIMACUEN"));
  ASSERT_NE(p, nullptr);
  const std::size_t cajas = mensajes_.Cajas().size();
  p->txDepositante->setText(QStringLiteral("ALDEB"));
  Salga(p->txDepositante);
  p->txtNum_cta->setText(QStringLiteral("112"));
  Salga(p->txtNum_cta);
  EXPECT_TRUE(p->CuentaLeida);
  EXPECT_EQ(p->txtDescripcion->text(), "ROJAS UGALDE JOSE");
  // The text after << is evaluated only when the counts differ, so back() is not called on an
  // empty list in the normal case where no box appeared.
  EXPECT_EQ(mensajes_.Cajas().size(), cajas) << mensajes_.Textos().back().toStdString();
}

TEST_F(CuentasDemo, DirectionChangesAnAccountAndItsExemptionWithoutTheRegistry) {
  IngreseAlMenu(QStringLiteral("director"));
  auto* p = AbraDelMenu<CIMACUEN>(QStringLiteral("mnuCIMACUEN"));
  ASSERT_NE(p, nullptr);
  // Taken before any change and compared at the end: changes made by the direction must add no
  // account to the registry.
  const QString registradas = Valor("select count(*) from custodia..REGISTRO_CUENTAS");
  p->txDepositante->setText(QStringLiteral("ALDEB"));
  Salga(p->txDepositante);
  EXPECT_EQ(p->txSucursal->text(), "ALDEB");
  p->txtNum_cta->setText(QStringLiteral("505"));
  Salga(p->txtNum_cta);
  ASSERT_TRUE(p->CuentaLeida);
  EXPECT_EQ(p->txtDescripcion->text(), "QUESADA JIMENEZ JORGE");

  // Exempt for two pairs under a letter.
  p->chkExenta->setChecked(true);
  // Ticking the exemption swaps the account list for the exemption frame; the two are not shown
  // together.
  EXPECT_TRUE(p->frmExenta->isVisibleTo(p));
  EXPECT_FALSE(p->tabla->isVisibleTo(p));
  Celda(*p, 0, CIMACUEN::kEmisor, "MHAC");
  Celda(*p, 0, CIMACUEN::kMoneda, "01");
  // Completing issuer and currency in the last row adds an empty one below it, so one full pair
  // gives two rows.
  ASSERT_EQ(p->Exentos->CantidadFilas(), 2);
  Celda(*p, 1, CIMACUEN::kEmisor, "ICEL");
  Celda(*p, 1, CIMACUEN::kMoneda, "09");
  // An unknown currency is reported and its cell emptied, while the row stays; the valid 02 can
  // then be typed in the same place.
  EXPECT_EQ(mensajes_.Textos().back(), "Moneda digitada no existe");
  EXPECT_EQ(p->Exentos->Texto(1, CIMACUEN::kMoneda), "");
  Celda(*p, 1, CIMACUEN::kMoneda, "02");
  p->txtnum_ofi->setText(QStringLiteral("DGT-2026-0505"));
  p->txFecha->setText(QStringLiteral("31/12/2027"));
  p->txtMotivo->setText(QStringLiteral("Exención por oficio"));
  Guarde(*p);
  EXPECT_EQ(mensajes_.Textos().back(), "La modificación de la cuenta valores se realizó correctamente!");
  // Two pairs were typed and the grid ends in an empty row; only the pairs become rows in the
  // table.
  EXPECT_EQ(Valor("select count(*) from marbo..CUENTAS_EMISORES_EXENTOS where nem_dep = 'ALDEB' and cod_sub = '505'"),
            "2");
  EXPECT_EQ(Valor("select convert(char(1), cta_exe) + num_ofi from marbo..CECUENTA where nem_dep = 'ALDEB' and "
                  "cod_sub = '505'"),
            "1DGT-2026-0505");

  // The exemption removed: the reason alone is asked for.
  p->txDepositante->setText(QStringLiteral("ALDEB"));
  Salga(p->txDepositante);
  p->txtNum_cta->setText(QStringLiteral("505"));
  Salga(p->txtNum_cta);
  ASSERT_TRUE(p->chkExenta->isChecked());
  // Read back from the database: the two stored pairs plus the empty row for the next one.
  EXPECT_EQ(p->Exentos->CantidadFilas(), 3);
  p->chkExenta->setChecked(false);
  // Unticking hides the grid but keeps the reason visible, because removing an exemption must be
  // justified too.
  EXPECT_TRUE(p->txtMotivo->isVisibleTo(p));
  EXPECT_FALSE(p->Exentos->isVisibleTo(p));
  p->txtMotivo->clear();
  Guarde(*p);
  // An empty reason stops the save. The same form is saved again once the reason is filled in,
  // without reading the account a second time.
  EXPECT_EQ(mensajes_.Textos().back(), "Debe incluir motivo del cambio realizado");
  p->txtMotivo->setText(QStringLiteral("Oficio vencido"));
  Guarde(*p);
  EXPECT_EQ(mensajes_.Textos().back(), "La modificación de la cuenta valores se realizó correctamente!");
  // Removing the exemption deletes its pairs as well as clearing the flag on the account; checking
  // only cta_exe would miss pairs left behind.
  EXPECT_EQ(Valor("select count(*) from marbo..CUENTAS_EMISORES_EXENTOS where nem_dep = 'ALDEB' and cod_sub = '505'"),
            "0");
  EXPECT_EQ(Valor("select cta_exe from marbo..CECUENTA where nem_dep = 'ALDEB' and cod_sub = '505'"), "0");
  EXPECT_EQ(Valor("select count(*) from custodia..REGISTRO_CUENTAS"), registradas);
}

// The broker's account list written and read back; an e-mail file with a refused and a skipped
// line loaded.
TEST_F(CuentasDemo, BrokerWritesTheAccountListAndLoadsEmails) {
  pruebas::DocumentosGuionados documentos;
  QTemporaryDir dir;
  IngreseAlMenu(QStringLiteral("corredor"));
  auto* p = AbraDelMenu<CIMACUEN>(QStringLiteral("mnuCIMACUEN"));
  ASSERT_NE(p, nullptr);
  const QString lista = dir.filePath(QStringLiteral("ALDEB.TXT"));
  documentos.Elija(lista);
  Pulse(*p, "ascii");
  QFile leida(lista);
  ASSERT_TRUE(leida.open(QIODevice::ReadOnly));
  // Each line ends in CRLF, so the split leaves an empty piece at the end; skipping it keeps the
  // line count equal to the heading plus the accounts.
  const QStringList lineas = QString::fromUtf8(leida.readAll()).split(QStringLiteral("\r\n"), Qt::SkipEmptyParts);
  ASSERT_GT(lineas.size(), 10);
  EXPECT_EQ(lineas[0], "Depositante,Sucursal,NumeroCuenta,TipoInversionista,IdInversionista,Estado,Extranjero,"
                       "Residente,CorreoElectonico,Descripcion");
  EXPECT_TRUE(lineas.contains(QStringLiteral(
      "ALDEB,ALDEB,021010000001122,010,100007649,A,0,1,cliente001@correo.example,ROJAS UGALDE JOSE")));
  for (const QString& l : lineas.mid(1)) EXPECT_TRUE(l.startsWith(QStringLiteral("ALDEB,ALDEB,"))) << l.toStdString();
  // The message counts accounts, so the heading line is taken off.
  EXPECT_EQ(mensajes_.Textos().back(), QString::number(lineas.size() - 1) + " registros transferidos exitosamente");

  const QString correos = dir.filePath(QStringLiteral("CUENTASALDEB.csv"));
  QFile f(correos);
  ASSERT_TRUE(f.open(QIODevice::WriteOnly));
  // Three cases in one file: an account of 14 digits lacking its leading zero, which must still
  // reach 021010000001122; an account of another depositant; and a line without an address.
  f.write("21010000001122,nuevo001@correo.example\r\n021020000001741,ajena@correo.example\r\n021010000002403,\r\n");
  f.close();
  // The script stands in for the user choosing a file: it fills the dialog's name field and
  // returns 1, as an accepted dialog would. The cast is valid only because the script is
  // registered under that form's name.
  modales_.Guione("CIUTARCH", [correos](QDialog& d) {
    static_cast<CIUTARCH&>(d).pNombreArchivo->Text = correos;
    return 1;
  });
  Pulse(*p, "cargaArchivo");
  const std::vector<QString> textos = mensajes_.Textos();
  EXPECT_EQ(std::vector<QString>(textos.end() - 2, textos.end()),
            (std::vector<QString>{QStringLiteral("La cuenta 021020000001741 no pertenece a ALDEB-ALDEB"),
                                  QStringLiteral("Total de registros procesados 2")}));
  EXPECT_EQ(Valor("select email from marbo..CECUENTA where cuenta = '021010000001122'"), "nuevo001@correo.example");
  // The refused line must leave the other depositant's address as it was; the message alone would
  // not prove that.
  EXPECT_EQ(Valor("select email from marbo..CECUENTA where cuenta = '021020000001741'"), "cliente021@correo.example");
}

// The exchange's direction adjusts ALDEB's accounts from a file: a file with a refused line
// leaves yesterday's pending load as it was; the good file replaces it, is processed, and the
// accounts in error and the result are written and read back.
TEST_F(CuentasDemo, DirectionLoadsProcessesAndWritesTheAdjustmentFiles) {
  pruebas::DocumentosGuionados documentos;
  QTemporaryDir dir;
  IngreseAlMenu(QStringLiteral("director"));
  auto* p = AbraDelMenu<CIMODCTA>(QStringLiteral("mnuCIMODCTA"));
  ASSERT_NE(p, nullptr);
  EXPECT_TRUE(p->txDepositante->isEnabled());
  p->txDepositante->setText(QStringLiteral("ALDEB"));
  Salga(p->txDepositante);
  EXPECT_EQ(p->txSucursal->text(), "ALDEB");
  EXPECT_EQ(p->txNom_dep->text(), "ALDEBARAN VALORES PUESTO DE BOLSA S.A.");
  const QString pendientes = QStringLiteral(
      "select count(*) from marbo..AJUSTES_CUENTAS where nem_dep = 'ALDEB' and estadoLeg = 'PEND' and ultima = 'S'");
  // Yesterday's rows are pending but not of today.
  Pulse(*p, "procesar");
  EXPECT_EQ(mensajes_.Textos().back(), "No hay datos registrados pendientes de procesar");

  const QString archivo = dir.filePath(QStringLiteral("CUENTASKTL.TXT"));
  // Opening for writing truncates, so the second call replaces the first file. The local QFile
  // closes when the lambda ends, which puts the content on disk before the form reads it.
  const auto escriba = [&archivo](const QByteArray& contenido) {
    QFile f(archivo);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(contenido);
  };
  QString visto;
  modales_.Guione("CIUTARCH", [archivo](QDialog& d) {
    static_cast<CIUTARCH&>(d).pNombreArchivo->Text = archivo;
    return 1;
  });
  // Captures the content of the file handed to the viewer while the dialog is up. Both loads go
  // through this same script, so visto holds the report of the latest one.
  modales_.Guione("CIUTVIAT", [&visto](QDialog& d) {
    visto = Leido(static_cast<CIUTVIAT&>(d).pNombreArchivo);
    return 0;
  });
  // The second account ends in 9 where the right check digit is 3, as the good file below shows.
  // One refused line is enough to reject the file, including its valid first line.
  escriba("ALDEB,ALDEB,000,112,021010000001122,010,100007649,si,no,ROJAS UGALDE JOSE\r\n"
          "ALDEB,ALDEB,000,240,021010000002409,010,100015298,si,no,ALFARO QUESADA ANA\r\n");
  for (int r : {plataforma::vbYes, plataforma::vbYes}) mensajes_.Responda(r);
  Pulse(*p, "cargar");
  EXPECT_EQ(mensajes_.Textos().back(), "No se cargó el archivo: 1 registros rechazados");
  EXPECT_EQ(visto, "Línea 2: El dígito verificador de la cuenta 021010000002409 es incorrecto\r\n");
  // Still the two older rows: the refused file neither removed them nor added its own.
  EXPECT_EQ(Valor(pendientes), "2");

  // Accepted variations: 0 for 000, an account without its leading zero, yes and no in any case,
  // and a last line without CRLF. The line with empty fields is skipped. Account 999 does not
  // exist, but this shows only when the load is processed.
  escriba("ALDEB,ALDEB,0,112,21010000001122,010,100007649,SI,no,ROJAS UGALDE JOSE ANTONIO\r\n"
          "ALDEB,ALDEB,000,999,021010000009993,010,100099999,si,si,CUENTA DESCONOCIDA\r\n"
          "ALDEB,ALDEB,,,,,,,,\r\n"
          "ALDEB,ALDEB,000,240,021010000002403,010,100015298,Si,Si,ALFARO QUESADA ANA");
  for (int r : {plataforma::vbYes, plataforma::vbYes}) mensajes_.Responda(r);
  Pulse(*p, "cargar");
  const std::vector<QString> textos = mensajes_.Textos();
  EXPECT_EQ(std::vector<QString>(textos.end() - 3, textos.end()),
            (std::vector<QString>{QStringLiteral("¿Está seguro de cargar datos del archivo ascii?"),
                                  QStringLiteral("¿Existen datos pendientes por procesar, desea eliminar estos datos y "
                                                 "cargar el nuevo archivo?"),
                                  QStringLiteral("Total de registros procesados 3")}));
  EXPECT_EQ(visto, "Línea 3: omitida, tiene campos vacíos\r\n");
  // The three loaded lines alone; had the older two stayed, this would be 5.
  EXPECT_EQ(Valor(pendientes), "3");
  // The replaced rows are gone, not kept under another mark.
  EXPECT_EQ(Valor("select count(*) from marbo..AJUSTES_CUENTAS where nem_dep = 'ALDEB' and ultima = 'N'"), "0");

  mensajes_.Responda(plataforma::vbYes);
  Pulse(*p, "procesar");
  // One failing row turns the final message into an error, yet the two queries below show that the
  // other two accounts were changed: a bad row does not undo the good ones.
  EXPECT_EQ(mensajes_.Textos().back(), "Se presento un error al ejecutar proceso, favor verifique la bitacora");
  EXPECT_EQ(Valor("select des_cta from marbo..CECUENTA where cuenta = '021010000001122'"), "ROJAS UGALDE JOSE ANTONIO");
  EXPECT_EQ(Valor("select count(*) from marbo..CECUENTA where cuenta = '021010000002403' and extranjero = 1"), "1");

  const QString errores = dir.filePath(QStringLiteral("errores.TXT"));
  documentos.Elija(errores);
  p->optError->setChecked(true);
  Pulse(*p, "generar");
  EXPECT_EQ(mensajes_.Textos().back(), "1 registros transferidos exitosamente");
  // Only the failed row, without a heading and in the field order of the load file. The answers
  // come out as Si although the file said si.
  EXPECT_EQ(Leido(errores),
            "ALDEB,ALDEB,000,999,021010000009993,010,100099999,Si,Si,CUENTA DESCONOCIDA\r\n");

  const QString resultado = dir.filePath(QStringLiteral("resultado.TXT"));
  documentos.Elija(resultado);
  p->optLegados->setChecked(true);
  Pulse(*p, "detalle");
  EXPECT_EQ(mensajes_.Textos().back(), "3 registros transferidos exitosamente");
  // Unlike the error file, this one has a heading and covers every processed row, each with OK or
  // its reason. The heading is not part of the 3 in the message.
  EXPECT_EQ(Leido(resultado),
            "nem_dep, cuenta, tip_per, num_ced, descripcion, residente, extranjero, detalleProc\r\n"
            "ALDEB,021010000001122,010,100007649,ROJAS UGALDE JOSE ANTONIO,Si,No,OK\r\n"
            "ALDEB,021010000009993,010,100099999,CUENTA DESCONOCIDA,Si,Si,"
            "La cuenta 021010000009993 no existe en el depositante\r\n"
            "ALDEB,021010000002403,010,100015298,ALFARO QUESADA ANA,Si,Si,OK\r\n");
  EXPECT_TRUE(documentos.Pedidos().back().nombreInicial.endsWith(QStringLiteral("/RESULTCTASKTL.TXT")));
  // Processing takes failed rows out of PEND as well as good ones, so a second run would not pick
  // them up again.
  EXPECT_EQ(Valor("select count(*) from marbo..AJUSTES_CUENTAS where nem_dep = 'ALDEB' and ultima = 'S' and "
                  "estadoLeg = 'PEND'"),
            "0");
}

// A broker works on its own depositant only; the processed load of BOREA is not its business.
TEST_F(CuentasDemo, BrokerAdjustsOnlyItsOwnAccounts) {
  IngreseAlMenu(QStringLiteral("corredor"));
  auto* p = AbraDelMenu<CIMODCTA>(QStringLiteral("mnuCIMODCTA"));
  ASSERT_NE(p, nullptr);
  EXPECT_EQ(p->txDepositante->text(), "ALDEB");
  EXPECT_EQ(p->txSucursal->text(), "ALDEB");
  // The broker's depositant and branch are filled in and locked, so it has no way to ask for
  // another participant's load.
  EXPECT_FALSE(p->txDepositante->isEnabled());
  EXPECT_FALSE(p->txSucursal->isEnabled());
  Pulse(*p, "detalle");
  EXPECT_EQ(mensajes_.Textos().back(), "No existen datos registrados");
}

}  // namespace cuentas_valores_demo_test_cpp
