// The registration-form print against the scripted connection: the register's criterion, the
// loading rules, the checks in their order, the statement sent, the forms one a page with the
// margin, and the comma file of the raw rows.
#include <gtest/gtest.h>

#include <QLineEdit>
#include <QRadioButton>
#include <QTemporaryDir>

#include "foundation/CEREPORT.h"
#include "foundation/Globales.h"
#include "foundation/tests/ConexionInstalada.h"
#include "platform/ui/BarraEstado.h"
#include "platform/ui/BarraHerramientas.h"
#include "platform/ui/Mensajes.h"
#include "registry/CIINACCI.h"
#include "registry/CIMAACCI.h"
#include "registry/tests/PantallaCuentas.h"
#include "shell/GlobalesConsola.h"
#include "testing/DocumentosGuionados.h"
#include "testing/LectorComas.h"
#include "testing/ServiciosGuionados.h"

namespace ciinacci_test_cpp {

// Prints registration forms from rows that a scripted connection returns, and checks the
// statements sent, the messages, the pages and the file written. Formulario opens the dialog with
// one of these session lines and presses its buttons; Fila builds the rows. Answers are consumed
// in the order queued, so each is queued before the call that asks for it. The session line
// decides which fields are fixed, and the criterion handed over before loading decides between
// criterion and date mode.
const char* const kBolsa = "-uDIRECTOR -tKTL -eKTL -iBOLSA";
const char* const kCorredor = "-uCORREDOR -tALDEB -eALDEB -iPUEST";
const char* const kEmisor = "-uEMIALIM -tALIMS -eALIMS -iEMISO";

// One row of the 42 columns: a physical person, or a company with its representative.
std::vector<std::string> Fila(bool fisica, const char* pago) {
  // The index is the column's place in the statement's select list: 3 is a.num_ced, 26 is
  // e.pago_dividendos, 41 is em.nom_emi. A column added or moved there shifts these numbers. Those
  // not set stay empty.
  std::vector<std::string> f(42);
  f[0] = fisica ? "ALFARO QUESADA ANA" : "COMERCIAL LA SABANA S.A.";
  f[1] = "VALLE ALTO, AVENIDA 3";
  f[3] = fisica ? "100015298" : "3101555555";
  f[12] = "ALFARO";
  f[13] = "QUESADA";
  f[14] = "ANA";
  f[19] = "LEON";
  f[25] = "ALIMS";
  // "3" brings the paragraph on payment by transfer; "4" is reported on the form as not valid.
  f[26] = pago;
  f[27] = "BCNAL";
  f[28] = "000055000055";
  f[29] = "000";
  f[30] = "240";
  f[31] = fisica ? "F" : "J";
  f[32] = fisica ? "#-####-####" : "#-###-######";
  f[33] = fisica ? "CEDULA DE IDENTIDAD NACIONAL" : "CEDULA JURIDICA";
  f[38] = "ALDEB";
  // The form joins this and the next column into one account code, 000240.
  f[39] = "ALDEB";
  f[40] = "ALDEBARAN VALORES";
  f[41] = "ALIMENTOS DEL VALLE S.A.";
  return f;
}

struct Formulario : pantalla_cuentas::PantallaCuentas {
  // The report viewer is unloaded after each test, so none starts with the viewer of the one
  // before.
  ~Formulario() override { CEREPORT::Descargue(); }
  std::unique_ptr<CIINACCI> Abra(const char* linea, const char* perfil, const QString& criterio = QString()) {
    // The session line and the profile's answer must be in place before the dialog is built and
    // loaded.
    gLineaComandos = QString::fromLatin1(linea);
    conexion->EncoleFilas({"perfil"}, {{perfil}});
    auto f = std::make_unique<CIINACCI>();
    // Set before Cargue, because loading chooses the mode: with a criterion its option comes up
    // checked, without one the date option does.
    f->pCriterio = criterio;
    f->pExplicacion = criterio.isEmpty() ? QString() : QStringLiteral("Número de accionista igual a A000000002.");
    f->Cargue();
    // Discards the statements sent while loading, so that a test sees only those its own presses
    // cause.
    LotesNuevos();
    return f;
  }
  // A key pressed with the server's date and time, then these rows answering the statement.
  void Pulse(CIINACCI& f, const char* clave, const std::vector<std::vector<std::string>>& filas) {
    // The time "101500" appears on the form as 10:15:00. Queue these answers only for a press that
    // reaches the server, or they would be left for the next question.
    conexion->EncoleFilas({"fecha", "hora"}, {{"14/12/2026", "101500"}});
    // All the columns share one name, so the rows can only be read by position.
    std::vector<std::string> columnas(42, "c");
    conexion->EncoleFilas(columnas, filas);
    f.Tbar2->Boton(QString::fromLatin1(clave))->trigger();
  }
  pruebas::DocumentosGuionados documentos;
  // The folder and the files written in it are removed with the fixture.
  QTemporaryDir dir;
};

// The text after the first "where" is kept whole, including a nested "where" and the order. A
// statement without one gives "1=1" before its order, because the result is placed after an "and"
// and must begin with a condition. An empty statement stays empty, which the dialog treats as no
// criterion.
TEST(CriterioImpresion, WhatFollowsTheFirstWhereOrAllWithItsOrder) {
  const struct {
    const char* ultima;
    const char* criterio;
  } casos[] = {
      {"select a.nom_acc from marbo..CACCIONI a where exists (select 1 from marbo..CECUENTA c\r\n        where "
       "c.num_acc=a.num_acc)\r\n\r\norder by a.nom_acc",
       "exists (select 1 from marbo..CECUENTA c\r\n        where c.num_acc=a.num_acc)\r\n\r\norder by a.nom_acc"},
      {"select a.nom_acc from marbo..CACCIONI a\r\norder by a.nom_acc", "1=1\r\norder by a.nom_acc"},
      {"", ""},
  };
  for (const auto& caso : casos)
    EXPECT_EQ(CIMAACCI::CriterioImpresion(QString::fromLatin1(caso.ultima)).toStdString(), caso.criterio);
}

TEST_F(Formulario, LoadingRulesAndChecksInTheirOrder) {
  // An issuer's user has its issuer fixed and the depositant open. The next Abra replaces the
  // global session line while this dialog still exists, so it is not used after that.
  auto emisor = Abra(kEmisor, "OPEMI");
  EXPECT_EQ(emisor->txEmisor->text(), "ALIMS");
  EXPECT_FALSE(emisor->txEmisor->isEnabled());
  EXPECT_TRUE(emisor->txDepositante->isEnabled());
  auto corredor = Abra(kCorredor, "CORRE");
  EXPECT_EQ(corredor->txDepositante->text(), "ALDEB");
  EXPECT_EQ(corredor->txSucursal->text(), "ALDEB");
  EXPECT_FALSE(corredor->txSucursal->isEnabled());
  EXPECT_TRUE(corredor->opFecha->isChecked());
  EXPECT_FALSE(corredor->txCriterio->isEnabled());

  corredor->opCriterio->setChecked(true);
  EXPECT_FALSE(corredor->txFechaDesde->isEnabled());
  // The button is triggered directly, without the fixture's Pulse, because these checks stop the
  // run before anything is asked of the server.
  corredor->Tbar2->Boton(QStringLiteral("Visualizar"))->trigger();
  EXPECT_EQ(mensajes.Textos().back(), "No hay criterio de búsqueda definido, imposible generar informe");
  corredor->opFecha->setChecked(true);
  // Both dates are wrong, 31 February being no calendar day, yet only the first is reported; once
  // it is corrected, the second is. Each attempt uses a different button, as all three make these
  // checks.
  corredor->txFechaDesde->setText(QStringLiteral("31/02/2026"));
  corredor->txFechaHasta->setText(QStringLiteral("xx"));
  corredor->Tbar2->Boton(QStringLiteral("Imprimir"))->trigger();
  EXPECT_EQ(mensajes.Textos().back(), "Fecha DESDE incorrecta");
  corredor->txFechaDesde->setText(QStringLiteral("01/12/2026"));
  corredor->Tbar2->Boton(QStringLiteral("ascii"))->trigger();
  EXPECT_EQ(mensajes.Textos().back(), "Fecha HASTA incorrecta");
  // Not even the server's date and time were asked for.
  EXPECT_TRUE(LotesNuevos().empty());
}

// The date mode's statement with the own depositant; no row tells it and writes nothing.
TEST_F(Formulario, StatementOfTheDateRange) {
  auto f = Abra(kCorredor, "CORRE");
  f->txFechaDesde->setText(QStringLiteral("01/12/2026"));
  f->txFechaHasta->setText(QStringLiteral("04/12/2026"));
  Pulse(*f, "Visualizar", {});
  const std::vector<std::string> lotes = LotesNuevos();
  // The first batch asks for the date and time, the second is the statement itself.
  ASSERT_EQ(lotes.size(), 2u);
  // Compared whole, line breaks included. The *= outer joins keep holders that have no
  // representative. The dates typed as 01/12/2026 and 04/12/2026 become 20261201 and 20261204, a
  // form in which text order is date order, and "between" includes both days. The pattern '_A'
  // accepts any first character of the state followed by an A.
  EXPECT_EQ(lotes[1],
            "select a.nom_acc, a.dir_acc, a.apa_pos, a.num_ced, a.tip_per, a.tel_hab, a.tel_ofi1, a.tel_ofi2, "
            "a.num_fax1, a.num_fax2, a.dir_int, a.cod_pai, a.apellido1, a.apellido2, a.nombres, a.exento, "
            "a.oficio_exento, convert(char(10), a.fecha_ven_oficio, 103), convert(char(10), a.fecha_nacimiento, 103), "
            "r.apellido1, r.apellido2, r.nombres, r.cod_pai, r.tip_per, r.num_ced, e.nem_emi, e.pago_dividendos, "
            "e.banco, e.cuenta, c.cod_cta, c.cod_sub, t.tipo_persona, t.formato, t.descripcion, p.nom_pai, "
            "pr.nom_pai nom_pair, tr.formato, tr.descripcion, c.nem_dep, c.nem_suc, d.nom_dep, em.nom_emi\r\n"
            "from marbo..CACCIONI a, marbo..CACCIONI r, marbo..CACCIEMI e, marbo..CECUENTA c, "
            "custodia..GEN_TIPO_PERSONA t, marbo..CEPAISES p, marbo..CEPAISES pr, custodia..GEN_TIPO_PERSONA tr, "
            "marbo..CEDEPOSI d, marbo..CEMISORE em\r\n"
            "where a.representante *= r.num_acc\r\nand r.cod_pai *= pr.cod_pai\r\nand r.tip_per *= tr.tipo\r\n"
            "and a.num_acc = e.num_acc\r\nand a.num_acc = c.num_acc\r\nand a.tip_per = t.tipo\r\n"
            "and a.cod_pai = p.cod_pai\r\nand c.nem_dep = d.nem_dep and c.nem_suc = d.nem_suc\r\n"
            "and e.nem_emi = em.nem_emi\r\nand c.nem_dep = 'ALDEB'\r\nand c.nem_suc = 'ALDEB'\r\n"
            "and convert(char(8), a.fecha_ingreso, 112) between '20261201' and '20261204'\r\n"
            "and a.estado like '_A'");
  EXPECT_EQ(mensajes.Textos().back(), "No hay datos para el informe solicitado");
  EXPECT_EQ(mensajes.Cajas().back().titulo, "No se puede imprimir");
  // The status panel must be left blank when the run ends without data.
  EXPECT_EQ(f->BarraEstado->TextoPanel(1), "");
}

// Each form on a page of its own, the last one leaving no empty page; every line behind the
// margin; the payment indicators' wordings.
TEST_F(Formulario, FormsOneAPageBehindTheMargin) {
  gNombreEmpresa = QStringLiteral("QUADRIS SENTORIA S.A.");
  auto f = Abra(kBolsa, "CEDIR", QStringLiteral("a.num_acc = 'A000000002'\r\norder by a.nom_acc"));
  EXPECT_TRUE(f->opCriterio->isChecked());
  EXPECT_EQ(f->txCriterio->text(), "Número de accionista igual a A000000002.");
  std::vector<QStringList> paginas;
  // The pages are copied as lines while the viewer is open, for checking after it closes.
  modales.Guione(QStringLiteral("CEREPORT"), [&paginas](QDialog& d) {
    auto& visor = static_cast<CEREPORT&>(d);
    for (int p = 0; p < visor.CantidadPaginas(); ++p) paginas.push_back(visor.TextoPagina(p).split(QStringLiteral("\r\n")));
    return int(QDialog::Accepted);
  });
  Pulse(*f, "Visualizar", {Fila(true, "3"), Fila(false, "4")});
  // The criterion goes last in the statement, since it carries its own "order by".
  EXPECT_NE(LotesNuevos().back().find("\r\nand a.num_acc = 'A000000002'\r\norder by a.nom_acc"), std::string::npos);
  ASSERT_EQ(paginas.size(), 2u);
  const QStringList& fisica = paginas[0];
  // Only wholly empty pieces of the split are exempt: a blank line within the form still carries
  // the seven spaces.
  for (const QStringList& pagina : paginas)
    for (const QString& l : pagina)
      if (!l.isEmpty()) EXPECT_TRUE(l.startsWith(QStringLiteral("       "))) << l.toStdString();
  EXPECT_EQ(fisica[10].trimmed(), "QUADRIS SENTORIA S.A.");
  EXPECT_EQ(fisica[11].trimmed(), "INSCRIPCIÓN DE ACCIONISTAS");
  EXPECT_TRUE(fisica[12].trimmed().endsWith(QStringLiteral(", 10:15:00"))) << fisica[12].toStdString();
  // Between the margin and the line's end there are 130 columns: two asterisks and 128 inside. The
  // text takes 24, leaving 104, or 52 blanks on each side.
  EXPECT_EQ(fisica[16], QStringLiteral("       *") + QString(52, QLatin1Char(' ')) +
                           QStringLiteral("Código de cuenta: 000240") + QString(52, QLatin1Char(' ')) + QLatin1Char('*'));
  // The paragraph cut at 130 columns on a blank.
  const int autorizo = fisica.indexOf(QStringLiteral("       Autorizo a ALIMENTOS DEL VALLE S.A. a realizar el pago de mis "
                                                     "dividendos en efectivo mediante transferencia a mi cuenta "
                                                     "corriente"));
  // The search matches a whole line, so it also proves where the cut falls: the text is 129
  // columns without the margin, and the next word, "número", would pass 130.
  ASSERT_GT(autorizo, 0);
  EXPECT_EQ(fisica[autorizo + 1], "       número 000055000055 con el banco BCNAL.");
  EXPECT_EQ(fisica[autorizo + 2], "       ");
  const QStringList& empresa = paginas[1];
  EXPECT_TRUE(empresa.filter(QStringLiteral("Razón social de la sociedad: [COMERCIAL LA SABANA S.A.]")).size() == 1);
  EXPECT_TRUE(empresa.contains(QStringLiteral("       *****************Indicador de pago de dividendos [4] no "
                                              "válido*****************.")));
  EXPECT_EQ(empresa.filter(QStringLiteral("* * FIN FORMULARIO DE REGISTRO * *")).size(), 1);
}

// The raw rows, every column followed by a comma, line breaks inside removed, a column holding a comma quoted; a cancelled
// dialog has the run's words.
TEST_F(Formulario, CommaFileOfTheRows) {
  auto f = Abra(kBolsa, "CEDIR", QStringLiteral("1=1\r\norder by a.nom_acc"));
  const QString ruta = dir.filePath(QStringLiteral("formularios.txt"));
  // The path must be chosen before the press. The suggested name is only checked; the file goes
  // where this path says.
  documentos.Elija(ruta);
  std::vector<std::string> fila = Fila(true, "1");
  // The line break goes without a blank in its place, giving "VALLE ALTO,AVENIDA 3", and the comma
  // is what puts the column in quotes.
  fila[1] = "VALLE ALTO,\r\nAVENIDA 3";
  Pulse(*f, "ascii", {fila});
  ASSERT_EQ(documentos.Pedidos().size(), 1u);
  EXPECT_EQ(documentos.Pedidos()[0].titulo, "Destino y nombre del archivo a generar");
  EXPECT_TRUE(documentos.Pedidos()[0].nombreInicial.endsWith(QStringLiteral("/VENCIMIENTO.TXT")));
  const QString texto = Leido(ruta);
  EXPECT_TRUE(texto.startsWith(QStringLiteral("ALFARO QUESADA ANA,\"VALLE ALTO,AVENIDA 3\",,100015298,"))) << texto.toStdString();
  EXPECT_TRUE(texto.endsWith(QStringLiteral(",ALDEBARAN VALORES,ALIMENTOS DEL VALLE S.A.,\r\n"))) << texto.toStdString();
  // There are 42 commas closing the columns and one inside the quoted address.
  EXPECT_EQ(texto.count(QLatin1Char(',')), 43);
  EXPECT_EQ(pruebas::CamposDeLinea(texto.chopped(2)).size(), 43);  // the 42 columns and the empty one after the last comma
  // Applies to the next request for a file name, the one the press below makes.
  documentos.Cancele();
  Pulse(*f, "ascii", {Fila(true, "1")});
  EXPECT_EQ(mensajes.Textos().back(), "La impresión fue cancelada");
  EXPECT_EQ(mensajes.Cajas().back().estilo, plataforma::vbQuestion);
}

}  // namespace ciinacci_test_cpp
