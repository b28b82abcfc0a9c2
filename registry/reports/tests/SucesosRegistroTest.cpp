// The financial-event reports against the scripted connection: the event box's leave step, the
// calls of the five forms, the procedure's refusal, and the printed lists column by column with
// their totals, proportions, instructions and legends.
#include <gtest/gtest.h>

#include <QApplication>
#include <QDialog>
#include <QFile>
#include <QLineEdit>
#include <QRegularExpression>
#include <QRadioButton>
#include <memory>

#include "registry/reports/CIINASAC.h"
#include "registry/reports/CIINPADA.h"
#include "registry/reports/CIINPADE.h"
#include "registry/reports/CIINPADP.h"
#include "registry/reports/CIINSPLI.h"
#include "registry/reports/tests/EntornoRegistro.h"
#include "testing/ImpresoraGuionada.h"

namespace sucesos_registro_test_cpp {

using pruebas::registro::B;
using pruebas::registro::Columnas;
using pruebas::registro::D;
using pruebas::registro::I;
using pruebas::registro::LineaCon;
using Fila = std::vector<std::string>;

// The note query expected for issuer ALIMS and event 12.3: the part before the point is the
// assembly, the part after it the event. Tests compare it with the whole batch, so the line ends
// count too.
const char* const kNota =
    "select s.nota from custodia..AES_SUCESO_FINANCIERO s, custodia..AES_ASAMBLEA_ACCIONISTA a\r\nwhere s.suceso = 3\r\n"
    "and s.asamblea = 12\r\nand a.asamblea = s.asamblea\r\nand a.emisor = 'ALIMS'";

class SucesosRegistro : public pruebas::EntornoRegistro {
 protected:
  // The types and the profile are queued before the form is constructed, in that order. The issuer
  // and the event are only typed: until a leave step or a key runs, the form has not split 12.3
  // into its two numbers.
  template <class Forma>
  std::unique_ptr<Forma> Nueva() {
    EncoleTipos();
    EncolePerfil("CEDIR");
    auto f = std::make_unique<Forma>();
    f->txEmisor->setText(QStringLiteral("ALIMS"));
    f->txSuceso->setText(QStringLiteral("12.3"));
    return f;
  }
  // A key's leave steps, the data query's own, then the report's rows.
  void EncoleCorrida(int columnas, const std::vector<Fila>& filas) {
    EncoleValor("ALIMENTOS DEL VALLE S.A.");
    EncoleValor("DIVIDENDO");
    // The server's time is asked between the two rounds of leave steps, so its reply has to sit
    // exactly here. Queued elsewhere, a name or a note would be read as the time.
    conexion_->EncoleFilas({"fecha", "hora"}, {{"20261214", "10:00:00"}});
    EncoleValor("ALIMENTOS DEL VALLE S.A.");
    EncoleValor("DIVIDENDO");
    conexion_->EncoleFilas(Columnas(columnas), filas);
  }
  template <class Forma>
  QStringList Lista(Forma& f, int columnas, const std::vector<Fila>& filas) {
    // Queues a full run, copies the report and cuts it into lines, using the indentation set for
    // that form. The positions the tests count are therefore free of the left margin.
    EncoleCorrida(columnas, filas);
    return Lineas(Copia(f), AjustesDe(f.objectName()).sangria);
  }
};

// A row of n columns with the given values from column 1.
Fila Columnado(int n, std::initializer_list<std::pair<int, const char*>> valores) {
  // Columns that are not given stay as empty strings. The pairs count from 1, as the procedure's
  // columns do, so each column must lie between 1 and n; nothing here checks it.
  Fila fila(n);
  for (const auto& [columna, valor] : valores) fila[columna - 1] = valor;
  return fila;
}

TEST_F(SucesosRegistro, CasillaDelSucesoAlSalir) {
  // Inner blanks are dropped before the split, so "1 2.3" is assembly 12. A half goes to the even
  // number: 2.5 gives 2 where 3.7 gives 4. Text with a point but no digits counts as 0 and 0 and
  // is still asked for, while text without a point is neither reframed with blanks nor asked for.
  const struct {
    const char* tecleado;
    const char* queda;
    int asamblea, suceso;
    bool consulta;
  } casos[] = {
      {"12.3", " 12.3 ", 12, 3, true},
      {" 12.3 ", " 12.3 ", 12, 3, true},
      // The second point and what follows it belong to the event: 3.7 halves to 4.
      {"12.3.7", " 12.3.7 ", 12, 4, true},
      {"12.2.5", " 12.2.5 ", 12, 2, true},
      {"1 2.3", " 1 2.3 ", 12, 3, true},
      {"12", "12", 0, 0, false},
      {"ab.cd", " ab.cd ", 0, 0, true},
  };
  // One form serves all the cases, so each starts with the numbers and the note of the one before.
  // That is how "12" shows that it sets both numbers back to 0 and blanks the description.
  auto f = Nueva<CIINPADE>();
  for (const auto& c : casos) {
    SCOPED_TRACE(c.tecleado);
    const std::size_t antes = Enviados();
    // A reply is queued only when a query is expected. One left unread would be served to the next
    // case and shift every answer after it.
    if (c.consulta) EncoleValor("NOTA DEL SUCESO");
    f->txSuceso->setText(QString::fromLatin1(c.tecleado));
    f->SalgaSuceso();
    EXPECT_EQ(f->txSuceso->text(), QString::fromLatin1(c.queda));
    EXPECT_EQ(f->NumeroAsamblea, c.asamblea);
    EXPECT_EQ(f->NumeroSuceso, c.suceso);
    EXPECT_EQ(Enviados() - antes, c.consulta ? 1u : 0u);
    EXPECT_EQ(f->txDescripcionSuceso->text(), c.consulta ? QStringLiteral("NOTA DEL SUCESO") : QString());
  }
  EncoleValor("NOTA");
  f->txSuceso->setText(QStringLiteral("12.3"));
  f->SalgaSuceso();
  EXPECT_EQ(conexion_->UltimoLote(), kNota);
  // Emptied after a read: the numbers stay, but no report runs.
  f->txSuceso->clear();
  // An emptied box differs from "12" without a point, which zeroes the numbers: here the old 12
  // and 3 remain. The run must therefore be refused because of the box, not because of the
  // numbers.
  f->SalgaSuceso();
  EXPECT_EQ(f->NumeroAsamblea, 12);
  EncoleValor("ALIMENTOS DEL VALLE S.A.");
  f->Pulse(QStringLiteral("Visualizar"));
  // Past 16 bits: no note is asked and no report runs.
  f->txSuceso->setText(QStringLiteral("40000.1"));
  EncoleValor("ALIMENTOS DEL VALLE S.A.");
  f->Pulse(QStringLiteral("Visualizar"));
  const QString sinDatos = QStringLiteral("No existe información para mostrar en el informe.");
  EXPECT_EQ(Cajas(), (std::vector<QString>{QStringLiteral("Debe indicar el suceso financiero"), sinDatos,
                                           QStringLiteral("Debe indicar el suceso financiero"), sinDatos}));
  // The last batch sent is not a note query, which shows that the out-of-range 40000 was stopped
  // before anything was asked about it.
  EXPECT_EQ(conexion_->UltimoLote().find("AES_SUCESO_FINANCIERO"), std::string::npos);
}

// "Visualizar" clicked as the user clicks it, the cursor in a page box (a box that checks nothing
// on leaving): both leave steps run first (the issuer's name read, the typed event split and
// its note read), then the key's own run, which reads the server's time and runs them again. An
// event past the 16 bits stands for none: the key says so, puts the cursor in its box and sends
// no call.
TEST_F(SucesosRegistro, LlamadaDeCadaFormaYPasosAntesDeCadaTecla) {
  // The tail shared by the expected calls up to the order letter. What tells the forms apart goes
  // between the head and this tail.
  const char* const final = "\r\n,@asamblea=12\r\n,@suceso=3\r\n,@orden=";
  const std::string inicio = "execute custodia..sp_AES_InformeAccDividendo\r\n @emisor='ALIMS'\r\n,@tipo=";
  const std::string emisor = "select nom_emi from marbo..CEMISORE where nem_emi='ALIMS'";
  const std::string hora = " exec marbo..sp_CUST_fecha_hora 112 ";
  const std::string sinDatos = "No existe información para mostrar en el informe.";
  // The full list of batches and boxes for each event. The accepted one sends six batches: name
  // and note on leaving, the time, name and note again, and the call. The refused one sends three,
  // with no note and no call.
  const struct {
    const char* suceso;
    const char* queda;
    std::vector<std::string> lotes;
    std::vector<std::string> cajas;
  } casos[] = {
      {"12.3", " 12.3 ", {emisor, kNota, hora, emisor, kNota, inicio + "'E'" + final + "'C'\r\n"}, {sinDatos}},
      {"12.99999", " 12.99999 ", {emisor, hora, emisor}, {"Debe indicar el suceso financiero", sinDatos}},
  };
  for (const auto& c : casos) {
    SCOPED_TRACE(c.suceso);
    auto f = Nueva<CIINPADE>();
    f->txSuceso->setText(QString::fromLatin1(c.suceso));
    // Read off the table: six expected batches mean an accepted event, three a refused one. This
    // flag decides which replies are queued, so a new case has to keep to those sizes.
    const bool valido = c.lotes.size() > 3;
    EncoleValor("ALIMENTOS DEL VALLE S.A.");
    if (valido) EncoleValor("DIVIDENDO");
    conexion_->EncoleFilas({"fecha", "hora"}, {{"20261214", "10:00:00"}});
    EncoleValor("ALIMENTOS DEL VALLE S.A.");
    if (valido) EncoleValor("DIVIDENDO");
    // A reply without rows: the call is sent and answered, and the form then reports that there is
    // nothing to show.
    if (valido) conexion_->EncoleFilas(Columnas(18), {});
    // Both counts are taken once the form exists, so what its construction sent is left out of the
    // comparison.
    const std::size_t antes = Enviados(), cajas = Cajas().size();
    Clic(*f, "Visualizar", f->txPagDesde);
    EXPECT_EQ(LotesDesde(antes), c.lotes);
    std::vector<QString> esperadas;
    for (const std::string& caja : c.cajas) esperadas.push_back(QString::fromStdString(caja));
    EXPECT_EQ(CajasDesde(cajas), esperadas);
    EXPECT_EQ(f->txSuceso->text(), QString::fromLatin1(c.queda));
    // The cast gives both branches one pointer type, as the boxes may be of different classes.
    // With an accepted event the cursor ends in the box after the one it was in.
    EXPECT_EQ(f->txDescripcionSuceso->text(), valido ? QStringLiteral("DIVIDENDO") : QString());
    // A key leaves the box as Tab would: a refused event keeps the cursor in its own box.
    EXPECT_EQ(QApplication::focusWidget(), valido ? static_cast<QWidget*>(f->txPagHasta) : f->txSuceso);
    // An empty queue proves that the form asked for as much as was prepared. A skipped query would
    // leave a reply behind and spoil the next round.
    EXPECT_EQ(conexion_->RespuestasPendientes(), 0u);
  }
  auto efectivo = Nueva<CIINPADE>();
  // Neither order is chosen when the form opens, and the call still carries 'C'. Only choosing the
  // name order turns it into 'A'.
  EXPECT_FALSE(efectivo->opNombre->isChecked());
  EXPECT_FALSE(efectivo->opCantidad->isChecked());
  // "Salir" leaves whatever the boxes hold: it checks and sends nothing.
  const std::size_t cajas = Cajas().size(), antes = Enviados();
  Clic(*efectivo, "Salir", efectivo->txSuceso);
  EXPECT_FALSE(efectivo->isVisible());
  EXPECT_EQ(Enviados(), antes);
  EXPECT_EQ(Cajas().size(), cajas);
  EncoleValor("DIVIDENDO");
  // The call takes its assembly and event from the numbers the leave step stores, so the step has
  // to run before the call is read.
  efectivo->SalgaSuceso();
  EXPECT_EQ(efectivo->Llamada().toStdString(), inicio + "'E'" + final + "'C'\r\n");
  efectivo->opNombre->setChecked(true);
  EXPECT_EQ(efectivo->Llamada().toStdString(), inicio + "'E'" + final + "'A'\r\n");
  auto acciones = Nueva<CIINPADA>();
  auto acciones2 = Nueva<CIINPADP>();
  auto split = Nueva<CIINSPLI>();
  auto asamblea = Nueva<CIINASAC>();
  // The base class is spelled out because the four pointers have different types and the list's
  // type could not be deduced from them. Each form needs a note of its own queued before its leave
  // step.
  for (SucesoRegistro* f : std::initializer_list<SucesoRegistro*>{acciones.get(), acciones2.get(), split.get(), asamblea.get()}) {
    EncoleValor("NOTA");
    f->SalgaSuceso();
  }
  // The three share forms use the same procedure with type 'A'. The fund one adds the origin FCE
  // and the split one the event type SP, both ahead of the assembly.
  EXPECT_EQ(acciones->Llamada().toStdString(), inicio + "'A'" + final + "'C'\r\n");
  EXPECT_EQ(acciones2->Llamada().toStdString(), inicio + "'A'\r\n,@origen='FCE'" + final + "'C'\r\n");
  EXPECT_EQ(split->Llamada().toStdString(), inicio + "'A'\r\n,@tipo_suceso='SP'" + final + "'C'\r\n");
  // The voters' form opens with the name order chosen.
  EXPECT_TRUE(asamblea->opNombre->isChecked());
  // The voters' form calls another procedure, and no type parameter goes between the issuer and
  // the assembly.
  EXPECT_EQ(asamblea->Llamada().toStdString(),
            std::string("execute custodia..sp_AES_InformeAccAsamblea\r\n @emisor='ALIMS'") + final + "'A'\r\n");
  // An issuer's literal goes through the literal helper.
  asamblea->txEmisor->setText(QStringLiteral("O'K"));
  // The quote inside the code must be doubled; sent as typed, it would end the literal early.
  EXPECT_TRUE(asamblea->Llamada().startsWith(QStringLiteral("execute custodia..sp_AES_InformeAccAsamblea\r\n @emisor='O''K'")));
  EXPECT_EQ(acciones2->etEmisor->text(), QStringLiteral("Código de SAFI"));
  EXPECT_EQ(acciones2->etSuceso->text(), QStringLiteral("Fondo de inversión"));
}

TEST_F(SucesosRegistro, ParametrosQueFaltanYRechazoDelProcedimiento) {
  auto fondos = Nueva<CIINPADP>();
  // With the issuer empty its name is not asked for, so the note is the only reply queued. The
  // message speaks of the SAFI, as this form's label does.
  fondos->txEmisor->clear();
  EncoleValor("NOTA");
  fondos->Pulse(QStringLiteral("Visualizar"));
  auto efectivo = Nueva<CIINPADE>();
  // The procedure refuses by answering one row with -1 in column 1 and its reason in column 2. The
  // form shows that reason as it came and prints nothing.
  EncoleCorrida(18, {Columnado(18, {{1, "-1"}, {2, "El suceso financiero no pertenece al emisor ALIMS"}})});
  efectivo->Pulse(QStringLiteral("Visualizar"));
  auto asamblea = Nueva<CIINASAC>();
  EncoleCorrida(7, {Columnado(7, {{1, "-1"}, {2, "Suceso financiero no existe"}})});
  asamblea->Pulse(QStringLiteral("Visualizar"));
  const QString sinDatos = QStringLiteral("No existe información para mostrar en el informe.");
  EXPECT_EQ(Cajas(), (std::vector<QString>{QStringLiteral("Debe indicar la SAFI"), sinDatos,
                                           QStringLiteral("El suceso financiero no pertenece al emisor ALIMS"), sinDatos,
                                           QStringLiteral("Suceso financiero no existe"), sinDatos}));
  const auto& cajas = mensajes_.Cajas();
  // The even positions hold the specific messages and the odd ones the notice of no data. A
  // missing parameter has no title, while a refusal names the list that could not be obtained.
  EXPECT_EQ(cajas[0].titulo, QString());
  EXPECT_EQ(cajas[2].titulo, QStringLiteral("Error al obtener lista de beneficiarios"));
  EXPECT_EQ(cajas[4].titulo, QStringLiteral("Error al obtener lista de asambleístas"));
}

TEST_F(SucesosRegistro, DividendoEnEfectivoAlCentimo) {
  // Column 1 of the first row is 0 and marks the summary, from which the heading is printed; the
  // rows after it are holders, with their identification type in that column.
  auto f = Nueva<CIINPADE>();
  const QStringList l = Lista(
      *f, 18,
      {Columnado(18, {{1, "0"}, {2, "ALIMENTOS DEL VALLE S.A."}, {3, "3000.00"}, {5, "15/04/2026"}, {6, "01/04/2026"},
                      {7, " DIVIDENDO\r\nEN EFECTIVO "}, {8, "2000.00"}, {9, "1000.00"}, {10, "25000.50"}, {11, "12500.25"},
                      {12, "3750.08"}, {13, "1875.04"}}),
       Columnado(18, {{1, "020"}, {2, "INVERSIONES DEL NORTE Y DEL SUR DEL VALLE S.A."}, {3, "2000.00"}, {4, "3101123456"},
                      {8, "2000.00"}, {10, "25000.50"}, {12, "3750.08"}, {16, "3"}, {17, "BCNAL"}, {18, "000003000009"}}),
       Columnado(18, {{1, "010"}, {2, "ARIAS MORA TERESA"}, {3, "1000.00"}, {4, "100007649"}, {9, "1000.00"},
                      {11, "12500.25"}, {13, "1875.04"}, {16, "0"}}),
       Columnado(18, {{1, "099"}, {2, "SIN VINCULO"}, {3, "0"}, {4, "5"}})});
  EXPECT_TRUE(Cajas().empty());
  // The two texts are 39 and 26 characters long, and the blanks between them fill the 202 columns
  // of the list.
  EXPECT_EQ(LineaCon(l, QStringLiteral("Fecha de pago")),
            QStringLiteral("Fecha de pago del dividendo: 15/04/2026") + B(202 - 39 - 26) + QStringLiteral("Fecha de corte: 01/04/2026"));
  // The line break inside the note is removed without leaving a blank, which joins DIVIDENDO and
  // EN. The 20 characters that result are centred: 1 + 90 + 20 + 90 + 1 = 202.
  EXPECT_EQ(LineaCon(l, QStringLiteral("DIVIDENDOEN")).trimmed(), QStringLiteral("*") + B(90) + "DIVIDENDOEN EFECTIVO" + B(90) + "*");
  EXPECT_TRUE(LineaCon(l, QStringLiteral("SUCESO FINANCIERO")).trimmed().endsWith(QStringLiteral(
      "ENTE EMISOR: ALIMENTOS DEL VALLE S.A.                     SUCESO FINANCIERO NÚMERO: 12.3")));
  const int totales = l.indexOf(LineaCon(l, QStringLiteral("TOTALES")));
  EXPECT_EQ(l[totales - 1], QString(202, '='));
  // The net amounts come in no column; they are the gross less the tax. 25,000.50 - 3,750.08 =
  // 21,250.42, and 12,500.25 - 1,875.04 = 10,625.21.
  EXPECT_EQ(l[totales], I("TOTALES", 68) + " " + D("2,000", 14) + " " + D("1,000", 14) + " 100.0000% " + D("25,000.50", 14) +
                            " " + D("3,750.08", 14) + " " + D("21,250.42", 14) + " " + D("12,500.25", 14) + " " +
                            D("1,875.04", 14) + " " + D("10,625.21", 14));
  EXPECT_EQ(l[totales + 1], QString(202, '='));
  // The name is cut at 40 characters, and the identification gets its dashes from its type. The
  // share is 2000 / 3000 = 66.6667%. Columns that came empty print as 0 for shares and .00 for
  // money.
  EXPECT_EQ(l[totales + 2], D("020", 3) + " " + D("3-101-123456", 23) + " " + I("INVERSIONES DEL NORTE Y DEL SUR DEL VALL", 40) +
                                " " + D("2,000", 14) + " " + D("0", 14) + " " + D("66.6667%", 9) + " " + D("25,000.50", 14) +
                                " " + D("3,750.08", 14) + " " + D("21,250.42", 14) + " " + D(".00", 14) + " " + D(".00", 14) +
                                " " + D(".00", 14) + " DEP");
  EXPECT_EQ(l[totales + 3], B(171) + "CUENTA 000003000009 EN BANCO BCNAL");
  // The proportion starts at column 99, after 68 characters of identification and name and two
  // quantities of 14 with their blanks. Here it is 1000 / 3000 = 33.3333%.
  EXPECT_EQ(l[totales + 4].mid(99), D("33.3333%", 9) + " " + D(".00", 14) + " " + D(".00", 14) + " " + D(".00", 14) + " " +
                                        D("12,500.25", 14) + " " + D("1,875.04", 14) + " " + D("10,625.21", 14) + " xxx");
  // An unknown type names itself; no instruction prints xxx and adds nothing to the legend.
  // An unknown type's words are cut to the identification's 23 characters.
  EXPECT_EQ(l[totales + 5].left(28), QStringLiteral("099 CÓDIGO 099 NO REGISTRAD "));
  EXPECT_TRUE(l[totales + 5].endsWith(QStringLiteral(" xxx")));
  EXPECT_EQ(l.mid(totales + 6, 6),
            (QStringList{QString(202, '*'), "* Notas:", "- CEB : Cantidad de acciones adquiridas en la Kastelia",
                         "- CFB : Cantidad de acciones NO adquiridas en la Kastelia",
                         "- INS (Código de instrucción respecto al pago del dividendo):[CER] Enviar cheque por correo "
                         "certificado; [DEP] Depositar en cuenta corriente; [xxx] *Código no definido*.",
                         "- TAC (Tipo de accionista): [020] CEDULA JURIDICA; [010] CEDULA DE IDENTIDAD NACIONAL; [099] "
                         "CÓDIGO 099 NO REGISTRADO."}));
  EXPECT_EQ(f->txNombreEmisor->text(), QStringLiteral("ALIMENTOS DEL VALLE S.A."));
}

TEST_F(SucesosRegistro, SaldoTotalCeroDejaLaProporcionEnBlanco) {
  auto f = Nueva<CIINPADE>();
  const QStringList l = Lista(*f, 18,
                              {Columnado(18, {{1, "0"}, {2, "ALIMENTOS DEL VALLE S.A."}, {3, "0"}}),
                               Columnado(18, {{1, "010"}, {2, "ARIAS MORA TERESA"}, {3, "0"}, {4, "100007649"}, {16, "2"}})});
  // A total of zero allows no division, so the nine characters of the proportion stay blank and
  // the columns after it keep their place.
  EXPECT_EQ(LineaCon(l, QStringLiteral("ARIAS MORA")).mid(99, 9), B(9));
  EXPECT_TRUE(l.contains(QStringLiteral("- INS (Código de instrucción respecto al pago del dividendo):[CER] Enviar cheque por "
                                        "correo certificado.")));
}

// A share dividend's and a split's summary row: totals, market value and factor.
Fila Resumen(const char* saldo, const char* ceb, const char* cfb, const char* dadosCeb, const char* dadosCfb) {
  // The four arguments after the balance are the shares held and the shares given, each split into
  // CEB and CFB. The remaining columns are fixed, so the market value, the factor and the
  // fractions print alike wherever this row is used.
  return Columnado(20, {{1, "0"}, {2, "ALIMENTOS DEL VALLE S.A."}, {3, saldo}, {5, "18/12/2026"}, {6, "30/11/2026"},
                        {7, "DIVIDENDO EN ACCIONES"}, {8, ceb}, {9, cfb}, {10, dadosCeb}, {11, dadosCfb}, {12, "1.850000"},
                        {13, "2312.50"}, {14, "1250.000000"}, {18, "0.050000000000"}, {19, "ALIMS"}, {20, "ACOM"}});
}

TEST_F(SucesosRegistro, DividendoEnAccionesYSplitConSusFracciones) {
  // The first row is the summary and the rest are holders. The split below reuses only the summary
  // and the third row, so changing their order changes what it tests.
  const std::vector<Fila> filas{
      Resumen("61383.00", "60050.00", "1333.00", "3002.00", "66.00"),
      Columnado(20, {{1, "030"}, {2, "HERRERA LOPEZ DIEGO"}, {3, "60050.00"}, {4, "184003000001"}, {8, "60050.00"},
                     {10, "3002.00"}, {12, "0.500000"}, {13, "625.00"}, {15, "1"}}),
      Columnado(20, {{1, "010"}, {2, "ROJAS UGALDE JOSE"}, {3, "1333.00"}, {4, "100007649"}, {9, "1333.00"}, {11, "66.00"},
                     {12, "1.350000"}, {13, "1687.50"}, {15, "3"}, {16, "BCNAL"}, {17, "000003000009"}}),
      // A code the table does not define prints xxx and names itself in the legend once.
      Columnado(20, {{1, "010"}, {2, "SIN CODIGO"}, {3, "0"}, {4, "1"}, {15, "7"}}),
      Columnado(20, {{1, "010"}, {2, "CERO"}, {3, "0"}, {4, "1"}, {15, "0"}})};
  auto acciones = Nueva<CIINPADA>();
  QStringList l = Lista(*acciones, 20, filas);
  // 1250.000000 prints as "1,250.": the zero decimals go and the point stays. The texts measure 24
  // and 44 characters, and the blanks between them fill the 129 columns.
  EXPECT_EQ(LineaCon(l, QStringLiteral("Valor de mercado")),
            QStringLiteral("Valor de mercado: 1,250.") + B(129 - 24 - 44) + QStringLiteral("Factor dividendo en acciones: 0.050000000000"));
  EXPECT_EQ(LineaCon(l, QStringLiteral("Fecha pago")),
            QStringLiteral("Fecha pago del dividendo: 18/12/2026") + B(129 - 36 - 26) + QStringLiteral("Fecha de corte: 30/11/2026"));
  EXPECT_EQ(l[l.indexOf(LineaCon(l, QStringLiteral("Valor de mercado"))) - 2], QString(129, '.'));
  int t = l.indexOf(LineaCon(l, QStringLiteral("TOTALES")));
  // The share dividend prints one column for the shares given, so both parts are added: 3,002 + 66
  // = 3,068. The fraction widens from six decimals to eight.
  EXPECT_EQ(l[t], I("TOTALES", 68) + " " + D("61,383", 14) + " " + D("3,068", 14) + " " + D("1.85000000", 14) + " " + D("2,312.50", 11));
  // Type 030 is not among the loaded types, so the message takes the place of the holder's
  // identification, cut to 23 characters. The legend further down has room for it in full.
  EXPECT_EQ(l[t + 2], D("030", 3) + " " + D("CÓDIGO 030 NO REGISTRAD", 23) + " " + I("HERRERA LOPEZ DIEGO", 40) + " " + D("60,050", 14) + " " +
                          D("3,002", 14) + " " + D("0.50000000", 14) + " " + D("625.00", 11) + " EOE");
  EXPECT_EQ(l[t + 3].mid(68), " " + D("1,333", 14) + " " + D("66", 14) + " " + D("1.35000000", 14) + " " + D("1,687.50", 11) + " DEP");
  EXPECT_EQ(l[t + 4], B(103) + "CUENTA 000003000009 EN BANCO BCNAL");
  EXPECT_TRUE(l[t + 5].endsWith(QStringLiteral(" xxx")));
  // Types and instructions are listed in order of first use. The holder with instruction 0 adds no
  // entry, and the text wraps between words at the list's width, so the last piece goes on in the
  // next line.
  EXPECT_EQ(l.mid(t + 7, 4),
            (QStringList{QString(129, '*'), "* Notas:", "- TAC (Tipo de accionista): [030] CÓDIGO 030 NO REGISTRADO; [010] CEDULA DE IDENTIDAD NACIONAL.",
                         "- INS (Código de instrucción respecto al pago del dividendo):[EOE] Entregar cheque en las oficinas del "
                         "emisor; [DEP] Depositar"}));
  EXPECT_EQ(l[t + 11], QStringLiteral("en cuenta corriente; [xxx] *Código no definido*."));
  auto split = Nueva<CIINSPLI>();
  l = Lista(*split, 20, {filas[0], filas[2]});
  t = l.indexOf(LineaCon(l, QStringLiteral("TOTALES")));
  // The split keeps CEB and CFB in separate columns, for both the balance and the shares given.
  // The only holder in this run has 1,333 shares, so the 60,050 printed here can come only from
  // the summary row.
  EXPECT_EQ(l[t], I("TOTALES", 68) + " " + D("60,050", 14) + " " + D("1,333", 14) + " " + D("3,002", 14) + " " + D("66", 14) + " " +
                      D("1.85000000", 14) + " " + D("2,312.50", 11));
  EXPECT_EQ(l[t + 2].mid(68), " " + D("0", 14) + " " + D("1,333", 14) + " " + D("0", 14) + " " + D("66", 14) + " " + D("1.35000000", 14) +
                                  " " + D("1,687.50", 11) + " DEP");
  EXPECT_TRUE(LineaCon(l, QStringLiteral("Valor de mercado")).endsWith(QStringLiteral("Factor del 'split': 0.050000000000")));
  EXPECT_TRUE(LineaCon(l, QStringLiteral("INFORME DE BENEFICIARIOS")).contains(QStringLiteral("'SPLIT' DE ACCIONES")));
}

TEST_F(SucesosRegistro, DividendoEnParticipacionesUnBloquePorFondo) {
  auto f = Nueva<CIINPADP>();
  // Reuses the summary row and replaces its last two columns, 19 and 20, with the fund's name and
  // code; the indexes are one lower because the vector counts from 0.
  auto fondo = [](const char* nombre, const char* codigo, const char* saldo) {
    Fila fila = Resumen(saldo, "0", "0", "20.00", "76.00");
    fila[18] = nombre;
    fila[19] = codigo;
    return fila;
  };
  auto tenedor = [](const char* nombre, const char* fondoNombre, const char* codigo) {
    return Columnado(20, {{1, "010"}, {2, nombre}, {3, "1000.00"}, {4, "100007649"}, {10, "20.00"}, {15, "1"},
                          {19, fondoNombre}, {20, codigo}});
  };
  // The third block has the first fund's name under another code: a fund of its own.
  const QStringList l = Lista(*f, 20,
                              {fondo("HORIZ1", "PART", "4825.00"), tenedor("ARIAS MORA TERESA", "HORIZ1", "PART"),
                               fondo("HORIZ2", "PARTC", "1260.00"), tenedor("MORA ARIAS JULIO", "HORIZ2", "PARTC"),
                               fondo("HORIZ1", "PARTX", "10.00"), tenedor("SOTO LUIS", "HORIZ1", "PARTX")});
  QStringList bloques;
  for (const QString& linea : l)
    if (linea.startsWith(QStringLiteral("TOTALES"))) bloques << linea.left(83);
  // The balances are those of the summary rows, not sums of the holders, who have 1,000 each.
  // HORIZ1 appears twice because PART and PARTX are kept apart.
  EXPECT_EQ(bloques, (QStringList{I("TOTALES FONDO DE INVERSIÓN [HORIZ1]", 68) + " " + D("4,825", 14),
                                  I("TOTALES FONDO DE INVERSIÓN [HORIZ2]", 68) + " " + D("1,260", 14),
                                  I("TOTALES FONDO DE INVERSIÓN [HORIZ1]", 68) + " " + D("10", 14)}));
  const int segundo = l.indexOf(LineaCon(l, QStringLiteral("[HORIZ2]")));
  // The first and third entries are compared with themselves, so this line tests only the two
  // rules: equals signs above the block's totals and dashes below. The holders on either side are
  // tested next.
  EXPECT_EQ(l.mid(segundo - 2, 4), (QStringList{l[segundo - 2], QString(129, '='), l[segundo], QString(129, '-')}));
  EXPECT_TRUE(l[segundo - 2].contains(QStringLiteral("ARIAS MORA TERESA")));
  EXPECT_TRUE(l[segundo + 2].contains(QStringLiteral("MORA ARIAS JULIO")));
  EXPECT_TRUE(LineaCon(l, QStringLiteral("SAFI: ")).trimmed().endsWith(QStringLiteral("SAFI: ALIMENTOS DEL VALLE S.A.  SUCESO FINANCIERO NÚMERO: 12.3")));
  // The fund list names the legend TIN, for investors, where the share lists have TAC.
  EXPECT_TRUE(l.contains(QStringLiteral("- TIN (Tipo de inversionista): [010] CEDULA DE IDENTIDAD NACIONAL.")));
}

TEST_F(SucesosRegistro, SoloElResumen) {
  auto split = Nueva<CIINSPLI>();
  const QStringList l = Lista(*split, 20, {Resumen("0", "0", "0", "0", "0")});
  const int t = l.indexOf(LineaCon(l, QStringLiteral("TOTALES")));
  // With no holders the closing rules follow each other directly, 159 columns wide in the split.
  // Both legends still print, ending in a full stop with no entries.
  EXPECT_EQ(l.mid(t + 1, 5), (QStringList{QString(159, '='), QString(159, '*'), "* Notas:", "- TAC (Tipo de accionista).",
                                          "- INS (Código de instrucción respecto al pago del dividendo)."}));
}

TEST_F(SucesosRegistro, AsambleistasConSuPorcentaje) {
  auto f = Nueva<CIINASAC>();
  const QStringList l = Lista(
      *f, 7,
      {Columnado(7, {{1, "0"}, {2, "ALIMENTOS DEL VALLE S.A."}, {3, "30000"}, {5, "11/12/2026"}, {6, "30/11/2026"},
                     {7, "ASAMBLEA"}}),
       Columnado(7, {{1, "020"}, {2, "ALMACENES LA COSECHA S.A."}, {3, "30000"}, {4, "3101300001"}})});
  // The number is printed as the box holds it, with the blank that the leave step puts on either
  // side; hence the two blanks after the colon.
  EXPECT_TRUE(LineaCon(l, QStringLiteral("SUCESO FINANCIERO")).contains(QStringLiteral("SUCESO FINANCIERO NÚMERO:  12.3 ")));
  EXPECT_EQ(LineaCon(l, QStringLiteral("Fecha de asamblea")),
            QStringLiteral("Fecha de asamblea: 11/12/2026") + B(101 - 29 - 40) + QStringLiteral("Fecha de corte para asamblea: 30/11/2026"));
  const int t = l.indexOf(LineaCon(l, QStringLiteral("TOTAL ACCIONES")));
  const QString regla = B(74) + QStringLiteral("===============   =========");
  // The rule over the amounts starts at column 74 and is 15 wide, one more than the amount, which
  // runs from 75 to 88. The percentage has three decimals here: 30,000 / 30,000 = 100.000%.
  EXPECT_EQ(l.mid(t - 1, 4), (QStringList{regla, B(29) + I("TOTAL ACCIONES", 40) + B(6) + D("30,000", 14) + B(4) + "100.000%", regla,
                                          D("020", 3) + " " + D("3-101-300001", 23) + " " + I("ALMACENES LA COSECHA S.A.", 40) +
                                              B(7) + D("30,000", 14) + B(4) + "100.000%"}));
  EXPECT_EQ(l.mid(t + 3, 3), (QStringList{QString(101, '*'), "- Notas:", "-   TAC (Tipo de accionista): [020] CEDULA JURIDICA."}));
  // The file: columns 1 to 6 of every row, the summary first.
  EncoleCorrida(7, {Columnado(7, {{1, "0"}, {2, "ALIMENTOS"}, {3, "30000"}, {7, "NOTA"}}),
                    Columnado(7, {{1, "020"}, {2, "ALMACENES"}, {3, "30000"}, {4, "3101300001"}})});
  const QString ruta = dir_.filePath(QStringLiteral("asamblea.txt"));
  // The chosen path has to be set before the key is pressed, because the save dialog is answered
  // with it during the press.
  documentos_.Elija(ruta);
  f->Pulse(QStringLiteral("Ascii"));
  QFile archivo(ruta);
  ASSERT_TRUE(archivo.open(QIODevice::ReadOnly));
  // Six columns, each followed by a comma, the last one too, so an empty column still leaves its
  // comma. No heading line is written.
  EXPECT_EQ(QString::fromUtf8(archivo.readAll()), QStringLiteral("0,ALIMENTOS,30000,,,,\r\n020,ALMACENES,30000,3101300001,,,\r\n"));
  // The name proposed to the dialog comes from the issuer's code, whatever path is chosen
  // afterwards.
  EXPECT_TRUE(documentos_.Pedidos().back().nombreInicial.endsWith(QStringLiteral("ALIMS_Asambleistas.TXT")));
}

// A printer that keeps the lines it printed in bold.
struct ImpresoraNegrita : pruebas::ImpresoraGuionada {
  QStringList negritas;
  bool ImprimaLinea(const QString& linea) override {
    // The font is read at the moment of printing, since the form changes it between lines. The
    // line then goes on to the base printer, which keeps every line, bold or not.
    if (Letra().bold()) negritas << linea;
    return ImpresoraGuionada::ImprimaLinea(linea);
  }
};

// The totals block in bold on paper; after it the share dividend follows the report's bold
// flag and the split goes back to plain.
TEST_F(SucesosRegistro, TotalesEnNegritaSobrePapel) {
  modales_.Guione(QStringLiteral("DialogoImpresora"), [](QDialog&) { return static_cast<int>(QDialog::Accepted); });
  const std::vector<Fila> filas{Resumen("10.00", "10.00", "0", "1.00", "0"),
                                Columnado(20, {{1, "010"}, {2, "ARIAS MORA TERESA"}, {3, "10.00"}, {4, "100007649"}, {15, "1"}})};
  const struct {
    bool negritaGlobal;
    bool accionesEnNegrita, splitEnNegrita;
  } casos[] = {{false, false, false}, {true, true, false}};
  for (const auto& c : casos) {
    SCOPED_TRACE(c.negritaGlobal);
    // The flag is global, so it is set before the forms are built and put back to false after the
    // loop; otherwise it would reach the tests that run later.
    gNegrita = c.negritaGlobal;
    auto acciones = Nueva<CIINPADA>();
    auto split = Nueva<CIINSPLI>();
    for (auto [forma, negrita] : {std::pair<SucesoRegistro*, bool>{acciones.get(), c.accionesEnNegrita},
                                  std::pair<SucesoRegistro*, bool>{split.get(), c.splitEnNegrita}}) {
      // A new printer for each form, so its lists start empty and the counts below speak of one
      // run only.
      ImpresoraNegrita impresora;
      EncoleCorrida(20, filas);
      forma->Pulse(QStringLiteral("Imprimir"));
      const int ancho = AjustesDe(forma->objectName()).columnas;
      // Picks the totals line and the two rules around it. At least twenty equals signs are
      // required, so that a line with a few of them does not count.
      const QStringList totales = impresora.negritas.filter(QRegularExpression(QStringLiteral("^ *(TOTALES|={20})")));
      EXPECT_EQ(totales.size(), 3);
      EXPECT_EQ(totales.value(0).trimmed(), QString(ancho, '='));
      // The holder prints after the totals block and so shows which font the form went back to.
      // The next check makes sure the line was printed at all, as an absent line would also look
      // not bold.
      EXPECT_EQ(!impresora.negritas.filter(QStringLiteral("ARIAS MORA")).isEmpty(), negrita);
      EXPECT_EQ(impresora.lineas.filter(QStringLiteral("ARIAS MORA")).size(), 1);
    }
  }
  gNegrita = false;
  // To the viewer nothing is set bold.
  auto efectivo = Nueva<CIINPADE>();
  ImpresoraNegrita impresora;
  // The viewer is closed as soon as it opens, so the key returns and the printer can be looked at.
  modales_.Guione(QStringLiteral("CEREPORT"), [](QDialog&) { return 0; });
  EncoleCorrida(18, {Columnado(18, {{1, "0"}, {2, "ALIMENTOS"}, {3, "1"}})});
  efectivo->Pulse(QStringLiteral("Visualizar"));
  EXPECT_TRUE(impresora.negritas.isEmpty());
  EXPECT_TRUE(Cajas().empty());
}

// A run that prints nothing says so, even after a run that printed.
TEST_F(SucesosRegistro, CadaCorridaDeAsambleistasEmpiezaSinLineasImpresas) {
  auto f = Nueva<CIINASAC>();
  int vistas = 0;
  modales_.Guione(QStringLiteral("CEREPORT"), [&](QDialog&) {
    ++vistas;
    return 0;
  });
  const std::vector<Fila> filas{Columnado(7, {{1, "0"}, {2, "ALIMENTOS DEL VALLE S.A."}, {3, "30000"}})};
  EncoleCorrida(7, filas);
  f->Pulse(QStringLiteral("Visualizar"));
  // The list fits on one page, so asking for page 5 alone leaves nothing to print. If the count of
  // the first run were kept, the form would take this run for a printed one and open an empty
  // viewer.
  f->txPagDesde->setText(QStringLiteral("5"));
  f->txPagHasta->setText(QStringLiteral("5"));
  EncoleCorrida(7, filas);
  f->Pulse(QStringLiteral("Visualizar"));
  // Only the first run reached the viewer; the second ended in its message, which is also the only
  // box of the test.
  EXPECT_EQ(vistas, 1);
  EXPECT_EQ(Cajas(), std::vector<QString>{QStringLiteral("No hay páginas para presentar")});
}

TEST_F(SucesosRegistro, ProporcionesYMascaras) {
  using N = ModUtil::NumeroDecimal;
  // The percent sign in the mask multiplies by a hundred, so 1/3 gives 33.3333%, while the plain
  // mask prints the quotient itself. 1/32 is 0.03125 and goes up to 0.0313. The result is padded
  // on the left to the given width, and a total of zero gives that width in blanks.
  const struct {
    const char *parte, *total, *mascara;
    int ancho;
    const char* esperado;
  } casos[] = {
      {"1", "3", "###.###0%", 9, " 33.3333%"},
      {"2", "3", "###.###0%", 9, " 66.6667%"},
      {"1", "1", "###.###0%", 9, "100.0000%"},
      {"1", "0", "###.###0%", 9, "         "},
      // Halves of the mask's last place go away from zero.
      {"1", "16", "##0.0000", 7, " 0.0625"},
      {"1", "32", "##0.0000", 7, " 0.0313"},
  };
  for (const auto& c : casos)
    EXPECT_EQ(SucesoRegistro::Proporcion(FormaRegistro::Numero(c.parte), FormaRegistro::Numero(c.total), c.mascara, c.ancho),
              QString::fromLatin1(c.esperado))
        << c.parte << "/" << c.total;
  // The same zero total with decimals built from whole numbers instead of text: still blanks, here
  // seven of them.
  EXPECT_EQ(SucesoRegistro::Proporcion(N(1), N(0), "##0.0000", 7), B(7));
}

}  // namespace sucesos_registro_test_cpp
