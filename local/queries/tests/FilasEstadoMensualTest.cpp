// The monthly statement's rows as text: today's procedure call with its fourteen arguments, the
// month's history table names and the past month's select for the report and the file.
#include <gtest/gtest.h>

#include "local/queries/FilasEstadoMensual.h"

namespace filas_estado_mensual_test_cpp {

using FilasEstadoMensual::Filtros;

// Checks the SQL text built for the monthly statement without running it against a server. Each
// test starts from this participant's filters, changes a few fields and compares the whole text,
// so spacing, quoting and the order of conditions all count. Today's call takes its month and year
// from fechaServidor, while the month's select takes its tables from mesAno through a lookup that
// the test passes in. The two dates differ on purpose here: March 2022 against November 2026, so a
// mix-up shows in the text.
Filtros Participante() {
  Filtros f;
  f.depositante = QStringLiteral("ALDEB");
  f.nombreDepositante = QStringLiteral("ALDEBARAN VALORES");
  f.sucursal = QStringLiteral("ALDEB");
  // A list item as the screen holds it, code first and then the description; only the code 01
  // reaches the SQL.
  f.moneda = QStringLiteral("01  COLONES        ");
  f.usuario = QStringLiteral("CORREDOR");
  f.fechaServidor = QStringLiteral("20220315");
  f.mesAno = QStringLiteral("112026");
  return f;
}

// One change to the base filters and the argument list it must give; cambie edits a fresh copy, so
// no case leaks into the next.
struct CasoLlamada {
  const char* nombre;
  std::function<void(Filtros&)> cambie;
  const char* argumentos;  // after the procedure's name
};

// Text values quoted, a missing one Null, the month without its leading zero, custody only with
// both boxes, "001002" split into account and sub-account.
TEST(FilasEstadoMensual, LlamadaDeHoyConSusCatorceArgumentos) {
  // With no filters, 20220315 gives '3','2022' and the day is dropped. With all of them, "NORTE "
  // loses its blank, "02  DOLARES" gives '02', 20261130 gives '11','2026', and the unticked box
  // turns the 1 before the user into 0.
  const CasoLlamada casos[] = {
      {"sin filtros", [](Filtros&) {},
       "'ALDEB','ALDEB',Null,Null,Null,Null,Null,Null,'01','3','2022',Null,1,'CORREDOR'"},
      {"todos los filtros",
       [](Filtros& f) {
         f.sucursal = QStringLiteral("NORTE ");
         f.custodia = QStringLiteral("QVD   CUSTODIA QVD");
         f.subcustodia = QStringLiteral("QVD   SUB QVD");
         f.cuenta = QStringLiteral("001002");
         f.emisor = QStringLiteral("MHAC");
         f.instrumento = QStringLiteral("TP$");
         f.moneda = QStringLiteral("02  DOLARES        ");
         f.lugar = QStringLiteral("DOREZ");
         f.noSerializadas = false;
         f.fechaServidor = QStringLiteral("20261130");
       },
       "'ALDEB','NORTE','QVD','QVD','001','002','MHAC','TP$','02','11','2026','DOREZ',0,'CORREDOR'"},
      {"custodia sin subcustodia", [](Filtros& f) { f.custodia = QStringLiteral("QVD   CUSTODIA QVD"); },
       "'ALDEB','ALDEB',Null,Null,Null,Null,Null,Null,'01','3','2022',Null,1,'CORREDOR'"},
      {"lugar en blanco y apostrofe", [](Filtros& f) { f.lugar = QStringLiteral("   "); f.emisor = QStringLiteral("O'K"); },
       "'ALDEB','ALDEB',Null,Null,Null,Null,'O''K',Null,'01','3','2022',Null,1,'CORREDOR'"},
  };
  for (const CasoLlamada& c : casos) {
    Filtros f = Participante();
    c.cambie(f);
    EXPECT_EQ(FilasEstadoMensual::LlamadaCorteFecha(f).toStdString(),
              std::string("exec marbo..sp_CUST_corte_fecha_maestro ") + c.argumentos)
        << c.nombre;
  }
  // The depositant's name is not among the arguments, yet without it no call is built; the same
  // holds for an empty branch. The empty text is the sign for the caller.
  Filtros sinNombre = Participante();
  sinNombre.nombreDepositante.clear();
  EXPECT_TRUE(FilasEstadoMensual::LlamadaCorteFecha(sinNombre).isEmpty());
  Filtros sinSucursal = Participante();
  sinSucursal.sucursal.clear();
  EXPECT_TRUE(FilasEstadoMensual::LlamadaCorteFecha(sinSucursal).isEmpty());
}

// December 2021 asks for CEME2112 and then CEMD2112; a missing E ends the build before D is
// asked for, a missing D after both were asked for.
TEST(FilasEstadoMensual, TablasDelMesYLaQueFalta) {
  // The name is CEM, the letter, then two-digit year and month: 122021 with E gives 2112, so the
  // year comes before the month.
  EXPECT_EQ(FilasEstadoMensual::TablaHistorica(QStringLiteral("122021"), QLatin1Char('E')), "CEME2112");
  EXPECT_EQ(FilasEstadoMensual::TablaHistorica(QStringLiteral("032022"), QLatin1Char('D')), "CEMD2203");
  struct Caso {
    QStringList presentes;
    QStringList pedidas;
    bool texto;
  };
  // With only D present, E is asked for first and fails, so D never appears in pedidas and the
  // select is empty.
  const Caso casos[] = {{{"CEME2112", "CEMD2112"}, {"CEME2112", "CEMD2112"}, true},
                        {{"CEME2112"}, {"CEME2112", "CEMD2112"}, false},
                        {{"CEMD2112"}, {"CEME2112"}, false}};
  for (const Caso& c : casos) {
    Filtros f = Participante();
    f.mesAno = QStringLiteral("122021");
    QStringList pedidas;
    // Stands for the search of the history tables: it records each name in the order asked and
    // answers with the qualified name, or with an empty string for a missing table.
    const QString s = FilasEstadoMensual::ConsultaMensual(f, false, [&](const QString& t) {
      pedidas << t;
      return c.presentes.contains(t) ? QStringLiteral("historico..") + t : QString();
    });
    EXPECT_EQ(pedidas, c.pedidas);
    EXPECT_EQ(!s.isEmpty(), c.texto) << c.presentes.join(QLatin1Char(',')).toStdString();
  }
}

// Twenty-three columns, ending in a comma so that the descriptions follow as the 24th and later.
// Readers take columns by position, so a change of order here must be matched there. Style 103
// writes dates as dd/mm/yyyy.
const char* const kColumnas =
    "select E.num_ope, D.num_tit, D.num_amo, D.num_cup, E.nem_ins, E.nem_emi, convert(char(10),D.fec_ven,103), "
    "E.tas_fac, D.val_fa, D.nem_cus, D.sub_cus, D.cod_cta, D.cod_sub, convert(char(10),E.fec_ope,103), E.perio, "
    "convert(char(10),D.fec_inc,103), D.ind_exi, D.ind_exe, D.nem_lug, D.num_isi, D.est_tit, null, 0, ";
const char* const kUniones =
    " where E.num_ope = D.num_ope and E.fec_ope = D.fec_ope and E.nem_ins = I.nem_ins and E.nem_dep = C.nem_dep "
    "and E.nem_suc = C.nem_suc and D.cod_cta = C.cod_cta and D.cod_sub = C.cod_sub";
// Keeps only positions whose issue number, issuer and instrument have no row in CEMISION.
const char* const kNoExiste =
    " and not exists (select * from marbo..CEMISION where cod_emi = D.num_isi and nem_emi = E.nem_emi and "
    "nem_ins = E.nem_ins)";
// The *= is Transact-SQL's old outer join: positions without an issue record stay, with nulls in
// the S columns. It matches on the same three keys as kNoExiste.
const char* const kExterna = " and E.nem_emi *= S.nem_emi and E.nem_ins *= S.nem_ins and D.num_isi *= S.cod_emi";
// Place, custody, sub-custody and account lead the order, so rows of one group arrive together for
// the statement's breaks and totals.
const char* const kOrden = " order by D.nem_lug, D.nem_cus, D.sub_cus, D.cod_cta, D.cod_sub, D.fec_ven, D.num_tit";
const std::string kTablas = " from historico..CEME2611 E, historico..CEMD2611 D, marbo..CEINSTRU I, marbo..CECUENTA C";

// The parts of the select that vary by case; union_ holds the condition on the issue record, and
// the fixed parts come from the constants above.
struct CasoMes {
  const char* nombre;
  bool bolsa, archivo, noSerializadas;
  std::string descripciones, tablas, union_, filtros;
};

// The exchange gets blanks for the descriptions (two each for the report, one for the file), a
// participant the account's; unticked, the issue record joins from outside and the file carries
// its ISIN.
TEST(FilasEstadoMensual, SelectDelMesPorLlamadorYDestino) {
  const std::string dep = " and E.nem_dep = 'ALDEB' and E.nem_suc = 'ALDEB'";
  const std::string mon = " and I.mon_ins = '01'";
  const CasoMes casos[] = {
      {"participante informe", false, false, true, "C.des_cta, C.des_suc", kTablas, kNoExiste, dep + mon},
      {"participante archivo", false, true, true, "C.des_cta, C.des_suc, ''", kTablas, kNoExiste, dep + mon},
      {"bolsa informe", true, false, true, "'  ', '  '", kTablas, kNoExiste, dep + mon},
      {"bolsa archivo serializadas", true, true, false, "' ', ' ', S.num_isi", kTablas + ", marbo..CEMISION S",
       kExterna, dep + mon},
      {"participante informe serializadas", false, false, false, "C.des_cta, C.des_suc",
       kTablas + ", marbo..CEMISION S", kExterna, dep + mon},
  };
  for (const CasoMes& c : casos) {
    Filtros f = Participante();
    f.bolsa = c.bolsa;
    f.noSerializadas = c.noSerializadas;
    // Finds every table, so the cases turn only on the caller, the destination and the issue box.
    const QString s = FilasEstadoMensual::ConsultaMensual(f, c.archivo, [](const QString& t) {
      return QStringLiteral("historico..") + t;
    });
    EXPECT_EQ(s.toStdString(), kColumnas + c.descripciones + c.tablas + kUniones + c.union_ + c.filtros + kOrden)
        << c.nombre;
  }
}

// Every filter in its place, typed codes quoted.
TEST(FilasEstadoMensual, SelectDelMesConTodosLosFiltros) {
  Filtros f = Participante();
  f.sucursal = QStringLiteral("NORTE ");
  f.custodia = QStringLiteral("QVD   CUSTODIA QVD");
  f.subcustodia = QStringLiteral("QVD2  SUB");
  f.cuenta = QStringLiteral("001002");
  f.emisor = QStringLiteral("MHAC");
  // The apostrophe is doubled inside the quotes, so TP' comes out as 'TP''' and cannot end the
  // literal early.
  f.instrumento = QStringLiteral("TP'");
  f.lugar = QStringLiteral("DOREZ");
  f.moneda = QStringLiteral("02  DOLARES        ");
  const QString s = FilasEstadoMensual::ConsultaMensual(f, false, [](const QString& t) {
    return QStringLiteral("historico..") + t;
  });
  // The month and the issue box keep their base values, hence the 2611 tables and kNoExiste. The
  // conditions follow a fixed order, from depositant to place, with the currency last.
  EXPECT_EQ(s.toStdString(),
            kColumnas + std::string("C.des_cta, C.des_suc") + kTablas + kUniones + kNoExiste +
                " and E.nem_dep = 'ALDEB' and E.nem_suc = 'NORTE' and D.nem_cus = 'QVD' and D.sub_cus = 'QVD2' "
                "and D.cod_cta = '001' and D.cod_sub = '002' and E.nem_emi = 'MHAC' and E.nem_ins = 'TP''' "
                "and D.nem_lug = 'DOREZ' and I.mon_ins = '02'" +
                kOrden);
}

}  // namespace filas_estado_mensual_test_cpp
