// The title-typing screen's generated schedules, consecutive runs and cell rules on the scripted
// connection. The operation's values are set on the screen as its load leaves them.
#include <gtest/gtest.h>

#include <QGroupBox>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>

#include "local/capture/CEAMOCON.h"
#include "local/capture/CECUPCON.h"
#include "local/capture/CETITCON.h"
#include "local/capture/CETITULO.h"
#include "local/capture/GlobalesTitulos.h"
#include "platform/ui/Cuadricula.h"
#include "platform/ui/Mensajes.h"
#include "shell/tests/EntornoConsola.h"
#include "testing/ImpresionQt.h"

namespace cetitulo_calendario_test_cpp {

const std::string kFechaServidor = "SELECT convert(char(10),getdate(),103)";

class CalendarioTitulos : public pruebas::EntornoConsola {
 protected:
  void TearDown() override {
    p_.reset();
    EntornoConsola::TearDown();
  }
  void EncoleFormaNueva() {
    conexion_->EncoleFilas({"f", "h"}, {{"14/12/2026", "101500"}});
    conexion_->EncoleFilas({"c"}, {{"8.0000"}});
  }
  // A loaded operation of `filas` titles still to type, each of face `facial`.
  CETITULO& Prepare(const char* instrumento, const char* vencimiento, const char* tasa, int perio, const char* fecInt,
                    const char* indAmo, int filas = 1, const char* facial = "1000.00") {
    gLineaComandos = "-uCORREDOR -tALDEB -eALDEB -iPUEST";
    EncoleFormaNueva();
    p_ = std::make_unique<CETITULO>();
    CETITULO& p = *p_;
    p.NUM_MOV->setText("202601207300");
    p.NEM_INS->setText(instrumento);
    p.NEM_EMI->setText("BCCEN");
    p.FEC_VEN->setText(vencimiento);
    p.fec_ven = vencimiento;
    p.fec_int = p.FechaPeriodo = fecInt;
    p.tas_fac = tasa;
    p.perio = perio;
    p.ind_tit = "T";
    p.ind_fec = "S";
    p.ind_paq = "N";
    p.ind_amo = indAmo;
    p.ind_flu = "N";
    p.for_puja = "P";
    p.ind_pre = "N";
    p.des_tit = "02";
    for (int i = 0; i < filas; ++i)
      p.PRINCIPAL->AgregueFila({"", facial, vencimiento, tasa, QString::number(perio), "1", "", "N", "S", "CUSLI",
                                "CUSLI", "000", "112", ""});
    p.AgregueCuponVacio();
    p.AMORT->AgregueFila({"", "", ""});
    p.AMORT->setEnabled(QString(indAmo) == "S");
    p.PRINCIPAL->FijeFilaActual(0, 0);
    p.CUPON->FijeFilaActual(0, 0);
    p.AMORT->FijeFilaActual(0, 0);
    antes_ = conexion_->Lotes().size();
    return p;
  }
  std::vector<std::string> Nuevos() {
    const auto& l = conexion_->Lotes();
    std::vector<std::string> r(l.begin() + static_cast<long>(antes_), l.end());
    antes_ = l.size();
    return r;
  }
  static std::vector<QString> Fila(const plataforma::Cuadricula* g, int f) {
    std::vector<QString> t;
    for (int c = 0; c < g->CantidadColumnas(); ++c) t.push_back(g->Texto(f, c));
    return t;
  }
  // The value of a named argument in each call of a procedure.
  static std::vector<std::string> Argumentos(const std::vector<std::string>& lotes, const std::string& proc,
                                             const std::string& arg) {
    std::vector<std::string> r;
    for (const auto& l : lotes) {
      if (l.rfind("execute marbo.." + proc + " ", 0) != 0) continue;
      const auto i = l.find(arg + " = '") + arg.size() + 4;
      r.push_back(l.substr(i, l.find('\'', i) - i));
    }
    return r;
  }
  void EncoleGrabacion(int lotes, const char* respuesta = "0") {
    EncoleVacio();                                  // begin
    conexion_->EncoleFilas({"c"}, {{respuesta}});   // the title call
    if (std::string(respuesta) == "100") {
      EncoleVacio();  // rollback
      EncoleFormaNueva();
      return;
    }
    for (int i = 0; i < lotes; ++i) EncoleVacio();
    EncoleVacio();                                  // commit
    conexion_->EncoleFilas({"conse"}, {{"1"}});
    conexion_->EncoleFilas({"c"}, {{"0"}});         // ISIN
    conexion_->EncoleFilas({"c"}, {{"100000.00"}});  // balance
  }
  void EncoleVacio() {
    pruebas::RespuestaGuionada r;
    r.resultados.push_back({});
    conexion_->Encole(r);
  }

  std::unique_ptr<CETITULO> p_;
  std::size_t antes_ = 0;
};

// A BDE title of face 1000 whose 60 monthly amortisations run from the first date to its
// maturity: the table's shares of 800, then the coupons on what is left, the BDE premium added.
TEST_F(CalendarioTitulos, AmortizacionesBDEYSusCupones) {
  CETITULO& p = Prepare("BDEIB", "01/12/2031", "6.0000", 12, "01/12/2026", "S");
  modales_.Guione("CEAMOCON", [](QDialog& d) {
    auto& a = static_cast<CEAMOCON&>(d);
    EXPECT_TRUE(a.Frame3D2->isHidden());
    a.Fecha->setText("01/01/2027");
    a.Command3D1->click();
    return a.result();
  });
  modales_.Guione("CECUPCON", [](QDialog& d) {
    auto& c = static_cast<CECUPCON&>(d);
    c.primero->setText("000000000001");
    c.Command3D1->click();
    return c.result();
  });
  conexion_->EncoleFilas({"c"}, {{"14/12/2026"}});
  conexion_->EncoleFilas({"dias"}, {{"30"}});
  p.EntreCupon();
  EXPECT_EQ(Nuevos(), (std::vector<std::string>{kFechaServidor,
                                                "exec estandar..sp_ME_calcula_dias_plazo '20311101','20311201'"}));
  EXPECT_EQ(modales_.Mostradas(), (std::vector<QString>{"CEAMOCON", "CECUPCON"}));
  EXPECT_EQ(gDepositanteTitulos, "BDEIB");
  EXPECT_EQ(p.fec_pri, "01/01/2027");
  ASSERT_EQ(p.AMORT->CantidadFilas(), 60);
  EXPECT_EQ(Fila(p.AMORT, 0), (std::vector<QString>{"000000000001", "1.44", "01/01/2027"}));
  EXPECT_EQ(Fila(p.AMORT, 2), (std::vector<QString>{"000000000003", "1.52", "01/03/2027"}));
  EXPECT_EQ(Fila(p.AMORT, 59), (std::vector<QString>{"000000000060", "29.52", "01/12/2031"}));
  ASSERT_EQ(p.CUPON->CantidadFilas(), 60);
  EXPECT_EQ(Fila(p.CUPON, 0), (std::vector<QString>{"000000000001", "5.68", "01/01/2027", "S"}));
  EXPECT_EQ(Fila(p.CUPON, 1), (std::vector<QString>{"000000000002", "5.67", "01/02/2027", "S"}));
  EXPECT_EQ(Fila(p.CUPON, 59), (std::vector<QString>{"000000000060", "1.14", "01/12/2031", "S"}));
  EXPECT_TRUE(mensajes_.Cajas().empty());

  // With its amortisations there, the grid's focus asks nothing more.
  p.EntreCupon();
  EXPECT_EQ(modales_.Mostradas().size(), 2u);
  EXPECT_TRUE(Nuevos().empty());
}

// Too few periods: the difference is shown, nothing is listed and the dialog comes back with
// what was typed; cancelling it leaves the grids as they were.
TEST_F(CalendarioTitulos, AmortizacionesQueNoCuadranVuelvenAlDialogo) {
  CETITULO& p = Prepare("BDEPA", "01/12/2029", "6.0000", 12, "01/12/2026", "S");
  std::vector<QString> vistas;
  modales_.Guione("CEAMOCON", [&vistas](QDialog& d) {
    auto& a = static_cast<CEAMOCON&>(d);
    vistas.push_back(a.Tag + " " + a.Fecha->text());
    if (a.Fecha->text().isEmpty()) {
      a.Fecha->setText("01/01/2027");
      a.Command3D1->click();
    } else {
      a.Command3D2->click();
    }
    return a.result();
  });
  conexion_->EncoleFilas({"c"}, {{"14/12/2026"}});
  p.EntreCupon();
  EXPECT_EQ(vistas, (std::vector<QString>{"0 ", "0 01/01/2027"}));
  EXPECT_EQ(mensajes_.Textos(), std::vector<QString>{" La Sumatoria de las Amortizaciones no iguala el Valor Facial "
                                                     "del Título, la diferencia es de:  542.48"});
  EXPECT_EQ(mensajes_.Cajas()[0].estilo, plataforma::vbQuestion);
  EXPECT_EQ(mensajes_.Cajas()[0].titulo, "Sentoria");
  EXPECT_EQ(p.AMORT->CantidadFilas(), 0);
  EXPECT_EQ(Fila(p.CUPON, 0), (std::vector<QString>{"", "", "", "S"}));
  EXPECT_EQ(Nuevos(), std::vector<std::string>{kFechaServidor});

  // Not amortising, or not in titles mode: no dialog.
  p.ind_amo = "N";
  p.AMORT->AgregueFila({"", "", ""});
  p.EntreCupon();
  EXPECT_EQ(modales_.Mostradas().size(), 2u);
}

TEST_F(CalendarioTitulos, CuponesConsecutivosDelTitulo) {
  CETITULO& p = Prepare("BPER", "31/12/2025", "6.0000", 2, "31/12/2023", "N");
  modales_.Guione("CECUPCON", [](QDialog& d) {
    auto& c = static_cast<CECUPCON&>(d);
    c.primero->setText("000000000003");
    c.No->setChecked(true);
    c.Command3D1->click();
    return c.result();
  });
  p.CONSECUTIVOS_Click();
  EXPECT_EQ(Fila(p.CUPON, 0), (std::vector<QString>{"000000000003", "30.00", "30/06/2024", "N"}));
  EXPECT_EQ(Fila(p.CUPON, 3), (std::vector<QString>{"000000000006", "30.00", "31/12/2025", "N"}));
  EXPECT_EQ(p.CUPON->CantidadFilas(), 4);
  EXPECT_EQ(p.MesesAcumulados, 24);
  EXPECT_TRUE(Nuevos().empty());

  // Cancelled: the grid stays; without coupon rows no dialog at all.
  modales_.Guione("CECUPCON", [](QDialog& d) {
    static_cast<CECUPCON&>(d).Command3D2->click();
    return d.result();
  });
  p.CONSECUTIVOS_Click();
  EXPECT_EQ(p.CUPON->CantidadFilas(), 4);
  p.CUPON->Limpie();
  p.CONSECUTIVOS_Click();
  EXPECT_EQ(modales_.Mostradas(), (std::vector<QString>{"CECUPCON", "CECUPCON"}));
}

// Runs over three titles: numbered from the first, each with its coupons, each saved; with
// "Titucupones" the coupon numbers run on from title to title.
TEST_F(CalendarioTitulos, CorridasDeTitulosNumeranGeneranYGraban) {
  const struct {
    bool titulos;
    std::vector<std::string> cupones;
    const char* monto;
  } casos[] = {
      {true, {"000000000001000000000002", "000000000001000000000002", "000000000001000000000002"}, "5000.00"},
      {false, {"000000000001000000000002", "000000000003000000000004", "000000000005000000000006"}, "4500.00"},
  };
  for (const auto& c : casos) {
    CETITULO& p = Prepare("BPER", "30/11/2027", "9.0000", 2, "30/11/2026", "N", 3, "100000.00");
    p.Porcentaje->setText("1.000");
    modales_.Guione("CETITCON", [](QDialog& d) {
      auto& t = static_cast<CETITCON&>(d);
      EXPECT_TRUE(t.cupon1->isEnabled());
      t.Titulo1->setText("000000000100");
      t.cupon1->setText("000000000001");
      t.Command3D1->click();
      return t.result();
    });
    for (int i = 0; i < 3; ++i) EncoleGrabacion(1);
    conexion_->EncoleFilas({"c"}, {{"100000.00"}});  // the balance after the run
    (c.titulos ? p.Titulos : p.Titucupones)->click();
    const auto lotes = Nuevos();
    EXPECT_EQ(Argumentos(lotes, "sp_Encabezado", "@num_tit"),
              (std::vector<std::string>{"000000000100", "000000000101", "000000000102"}));
    EXPECT_EQ(Argumentos(lotes, "sp_CUPONES", "@vec_cup"), c.cupones);
    EXPECT_EQ(Argumentos(lotes, "sp_CUPONES", "@vec_fec"),
              (std::vector<std::string>(3, "05/30/202711/30/2027")));
    EXPECT_EQ(Argumentos(lotes, "sp_CUPONES", "@vec_val").at(0),
              std::string(c.monto).insert(0, 18 - std::string(c.monto).size(), '0') +
                  std::string(c.monto).insert(0, 18 - std::string(c.monto).size(), '0'));
    EXPECT_EQ(lotes.back(), "execute marbo..sp_Calcula_Saldo '202601207300','T','N','P','N'");
    for (int i = 0; i < 3; ++i) EXPECT_EQ(p.PRINCIPAL->Texto(i, CETITULO::kTitDig), QString("%1").arg(100 + i, 12, 10, QChar('0')));
    EXPECT_EQ(conexion_->RespuestasPendientes(), 0u);
  }
}

// A duplicate resets the screen: the run stops there and numbers no cleared row.
TEST_F(CalendarioTitulos, CorridaSeDetieneEnElPrimerRechazo) {
  CETITULO& p = Prepare("BPER", "30/11/2027", "9.0000", 2, "30/11/2026", "N", 3, "100000.00");
  modales_.Guione("CETITCON", [](QDialog& d) {
    auto& t = static_cast<CETITCON&>(d);
    t.Titulo1->setText("000000000100");
    t.cupon1->setText("000000000001");
    t.Command3D1->click();
    return t.result();
  });
  EncoleGrabacion(1);
  EncoleGrabacion(1, "100");
  p.Titucupones->click();
  EXPECT_EQ(Argumentos(Nuevos(), "sp_Encabezado", "@num_tit"),
            (std::vector<std::string>{"000000000100", "000000000101"}));
  EXPECT_EQ(p.PRINCIPAL->CantidadFilas(), 0);
  EXPECT_EQ(conexion_->RespuestasPendientes(), 0u);

  // An amortising operation runs nothing.
  CETITULO& q = Prepare("BPER", "30/11/2027", "9.0000", 2, "30/11/2026", "S", 3, "100000.00");
  q.Titulos->click();
  EXPECT_EQ(modales_.Mostradas().size(), 1u);
  EXPECT_TRUE(Nuevos().empty());
}

// The delete of an amortisation of a saved title finds it by the title's own sequence.
TEST_F(CalendarioTitulos, BorraAmortizacionPorLaSecuenciaDelTitulo) {
  CETITULO& p = Prepare("BPER", "30/11/2027", "9.0000", 2, "30/11/2026", "S", 2, "100000.00");
  p.PRINCIPAL->FijeTexto(1, CETITULO::kNumTit, "000000000101");
  p.PRINCIPAL->FijeTexto(1, CETITULO::kConse, "5");
  p.PRINCIPAL->FijeTexto(1, CETITULO::kTitDig, "000000000101");
  p.PRINCIPAL->FijeFilaActual(1, 0);
  p.AMORT->Limpie();
  p.AMORT->AgregueFila({"000000000001", "50000.00", "30/05/2027"});
  p.AMORT->AgregueFila({"000000000002", "50000.00", "30/11/2027"});
  p.AMORT->FijeFilaActual(1, 0);
  for (int i = 0; i < 3; ++i) EncoleVacio();  // delete, audit, renumbering
  conexion_->EncoleFilas({"a", "b", "c"}, {{"000000000001", "50000.00", "30/05/2027"}});
  conexion_->EncoleFilas({"c"}, {{"100000.00"}});
  p.BORRA_AMORT_Click();
  const auto lotes = Nuevos();
  ASSERT_EQ(lotes.size(), 5u);
  EXPECT_EQ(lotes[0], "delete marbo..CETITULO where num_ope = '202601207300' and num_tit = '000000000101' and "
                      "num_amo = '000000000002' and num_cup = '000000000000' and con_ope = '001' and conse   = '005'");
  EXPECT_NE(lotes[1].find("'BORRAR num_ope=''202601207300'',num_tit=''000000000101'',con_ope=''001''num_amo="
                          "''000000000002''conse=''005'' elimina una amortización '"),
            std::string::npos)
      << lotes[1];
  EXPECT_EQ(lotes[2], "update marbo..CETITULO set conse = right('000' + convert(varchar(3),(convert(int,conse) - 1)),3) "
                      "where num_ope = '202601207300' and num_tit = '000000000101' and con_ope = '001' and "
                      "num_amo!='000000000000' and num_cup='000000000000' and convert(int,conse)   > 5");
  EXPECT_EQ(lotes[3], "select num_amo,val_fa,convert(char(10),fec_ven,103) from marbo..CETITULO  where num_ope = "
                      "'202601207300' and con_ope = '001' and num_amo!='000000000000' and num_tit = '000000000101'");
  EXPECT_EQ(lotes[4], "execute marbo..sp_Calcula_Saldo '202601207300','T','S','P','N'");
  ASSERT_EQ(p.AMORT->CantidadFilas(), 1);
  EXPECT_EQ(Fila(p.AMORT, 0), (std::vector<QString>{"000000000001", "50000.00", "30/05/2027"}));

  // A title not saved: only the grid row goes, the last one replaced by a blank row.
  p.PRINCIPAL->FijeFilaActual(0, 0);
  p.AMORT->FijeFilaActual(0, 0);
  p.BORRA_AMORT_Click();
  EXPECT_EQ(p.AMORT->CantidadFilas(), 1);
  EXPECT_EQ(Fila(p.AMORT, 0), (std::vector<QString>{"", "", ""}));
  EXPECT_TRUE(Nuevos().empty());
}

// Moving to another title asks first when something typed was not saved; No stays on the row.
TEST_F(CalendarioTitulos, CambioDeFilaPreguntaYCargaElTitulo) {
  CETITULO& p = Prepare("BPER", "30/11/2027", "9.0000", 2, "30/11/2026", "S", 2, "100000.00");
  p.PRINCIPAL->FijeTexto(1, CETITULO::kNumTit, "000000000101");
  p.NUM_MOV->setEnabled(false);  // no load when the focus passes
  p.resize(900, 600);
  p.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&p));
  p.PRINCIPAL->setFocus();
  p.PRINCIPAL->FijeFilaActual(0, CETITULO::kValorFacial);
  p.CambioPendiente = 1;
  p.FilaCambio = 0;
  mensajes_.Responda(plataforma::vbNo);
  QTest::keyClick(p.PRINCIPAL, Qt::Key_Down);
  EXPECT_EQ(p.PRINCIPAL->FilaActual(), 0);
  EXPECT_EQ(mensajes_.Textos(), std::vector<QString>{" La información no ha sido almacenada. Desea Continuar.."});
  EXPECT_EQ(mensajes_.Cajas()[0].estilo, plataforma::vbYesNo + plataforma::vbCritical);
  EXPECT_EQ(mensajes_.Cajas()[0].titulo, "MARBO");
  EXPECT_TRUE(Nuevos().empty());

  mensajes_.Responda(plataforma::vbYes);
  conexion_->EncoleFilas({"f", "p"}, {{"30/05/2027", "1.500"}});
  conexion_->EncoleFilas({"a", "b", "c", "d"}, {{"000000000001", "4500.00", "30/05/2027", "S"}});
  conexion_->EncoleFilas({"a", "b", "c"}, {});
  QTest::keyClick(p.PRINCIPAL, Qt::Key_Down);
  EXPECT_EQ(p.PRINCIPAL->FilaActual(), 1);
  EXPECT_EQ(p.CambioPendiente, 0);
  const std::string titulo =
      " from marbo..CETITULO where num_ope = '202601207300' and con_ope = '001' and num_tit = '000000000101'";
  EXPECT_EQ(Nuevos(), (std::vector<std::string>{
                          "select convert(char(10),fec_pri,103),por_pre from marbo..CEDETITU where num_ope = "
                          "'202601207300'",
                          "select num_cup,val_fa,convert(char(10),fec_ven,103),ind_exi" + titulo +
                              " and convert(int,SUBSTRING(num_cup,1,6))+convert(int,SUBSTRING(num_cup,7,6)) != 0",
                          "select num_amo,val_fa,convert(char(10),fec_ven,103)" + titulo +
                              " and convert(int,SUBSTRING(num_amo,1,6))+convert(int,SUBSTRING(num_amo,7,6)) != 0"}));
  EXPECT_EQ(p.fec_pri, "30/05/2027");
  EXPECT_EQ(p.Porcentaje->text(), "1.500");
  EXPECT_EQ(Fila(p.CUPON, 0), (std::vector<QString>{"000000000001", "4500.00", "30/05/2027", "S"}));
  EXPECT_EQ(Fila(p.AMORT, 0), (std::vector<QString>{"", "", ""}));
  EXPECT_EQ(p.FechaPeriodo, "30/11/2026");
}

// Keys of each column: what is typed marks the pending change, the extra character passes,
// anything else is dropped (with a beep but in the maturity of a title).
TEST_F(CalendarioTitulos, TeclasPorColumna) {
  CETITULO& p = Prepare("BPER", "30/11/2027", "9.0000", 2, "30/11/2026", "S");
  const struct {
    const char* grilla;
    int columna;
    char tecla;
    bool pasa, marca, pita;
  } casos[] = {
      {"PRINCIPAL", 0, '7', true, true, false},  {"PRINCIPAL", 0, 'a', false, false, true},
      {"PRINCIPAL", 2, '/', true, false, false}, {"PRINCIPAL", 2, 'x', false, false, false},
      {"PRINCIPAL", 3, 'x', true, false, false}, {"CUPON", 1, '.', true, false, false},
      {"CUPON", 1, '/', false, false, true},     {"CUPON", 2, '/', true, false, false},
      {"CUPON", 3, 's', true, true, false},      {"CUPON", 3, '5', false, false, true},
      {"AMORT", 0, '.', false, false, true},     {"AMORT", 1, '9', true, true, false},
  };
  for (const auto& c : casos) {
    p.CambioPendiente = 0;
    const int beeps = mensajes_.Beeps();
    plataforma::Cuadricula* g = std::string(c.grilla) == "PRINCIPAL" ? p.PRINCIPAL
                                : std::string(c.grilla) == "CUPON"   ? p.CUPON
                                                                     : p.AMORT;
    if (c.grilla == std::string("PRINCIPAL") && c.columna == 0) conexion_->EncoleFilas({"c"}, {});
    int tecla = c.tecla;
    p.TeclaCelda(g, c.columna, tecla);
    SCOPED_TRACE(std::string(c.grilla) + " " + std::to_string(c.columna) + " " + c.tecla);
    EXPECT_EQ(tecla, c.pasa ? c.tecla : 0);
    EXPECT_EQ(p.CambioPendiente, c.marca ? 1 : 0);
    EXPECT_EQ(mensajes_.Beeps(), beeps + (c.pita ? 1 : 0));
  }
  // Titles the issuer numbers take no typed number.
  conexion_->EncoleFilas({"c"}, {{"BPER"}});
  p.CambioPendiente = 0;
  int tecla = '1';
  const std::size_t cajas = mensajes_.Cajas().size();
  p.TeclaCelda(p.PRINCIPAL, 0, tecla);
  EXPECT_EQ(tecla, 0);
  EXPECT_EQ(p.CambioPendiente, 0);
  ASSERT_EQ(mensajes_.Cajas().size(), cajas + 1);  // the user is told why the key went nowhere
  EXPECT_EQ(mensajes_.Cajas().back().texto,
            " No puede digitar títulos en esta operación, ya que son generados automáticamente");
  EXPECT_EQ(mensajes_.Cajas().back().titulo, "Sentoria");
}

// Enter adds a coupon row after a complete one dated before the title's maturity, and an
// amortisation row after the last complete one; a blank coupon number keeps the cursor.
TEST_F(CalendarioTitulos, EnterAgregaFilas) {
  CETITULO& p = Prepare("BPER", "30/11/2027", "9.0000", 2, "30/11/2026", "S");
  p.CUPON->Limpie();
  p.CUPON->AgregueFila({"000000000001", "4500.00", "30/05/2027", "S"});
  p.CUPON->FijeFilaActual(0, CETITULO::kExiste);
  int tecla = 13;
  p.TeclaCelda(p.CUPON, CETITULO::kExiste, tecla);
  EXPECT_EQ(tecla, 0);
  ASSERT_EQ(p.CUPON->CantidadFilas(), 2);
  EXPECT_EQ(Fila(p.CUPON, 1), (std::vector<QString>{"", "", "", "S"}));
  EXPECT_EQ(std::make_pair(p.CUPON->FilaActual(), p.CUPON->ColumnaActual()), std::make_pair(1, 0));
  tecla = 13;
  p.TeclaCelda(p.CUPON, CETITULO::kNumCup, tecla);  // blank number: stays
  EXPECT_EQ(tecla, 0);
  EXPECT_EQ(p.CUPON->CantidadFilas(), 2);
  p.CUPON->FijeTexto(1, CETITULO::kNumCup, "2");
  p.CUPON->FijeTexto(1, CETITULO::kValorCupon, "4500.00");
  p.CUPON->FijeTexto(1, CETITULO::kVencimientoCupon, "30/11/2027");
  p.CUPON->FijeFilaActual(1, CETITULO::kExiste);
  tecla = 13;
  p.TeclaCelda(p.CUPON, CETITULO::kExiste, tecla);  // on the maturity: no new row
  EXPECT_EQ(p.CUPON->CantidadFilas(), 2);

  p.AMORT->Limpie();
  p.AMORT->AgregueFila({"1", "500.00", "30/05/2027"});
  p.AMORT->FijeFilaActual(0, CETITULO::kVencimientoAmort);
  tecla = 13;
  p.TeclaCelda(p.AMORT, CETITULO::kVencimientoAmort, tecla);
  ASSERT_EQ(p.AMORT->CantidadFilas(), 2);
  EXPECT_EQ(std::make_pair(p.AMORT->FilaActual(), p.AMORT->ColumnaActual()), std::make_pair(1, 0));
  tecla = 13;
  p.TeclaCelda(p.AMORT, CETITULO::kVencimientoAmort, tecla);  // the blank row adds none
  EXPECT_EQ(p.AMORT->CantidadFilas(), 2);
  EXPECT_TRUE(Nuevos().empty());
}

// Leaving a coupon's cells: a repeated number becomes 0; a new one gets its amount and date;
// a date is completed and checked against the title's maturity and today.
TEST_F(CalendarioTitulos, SalidaDeCeldasDeCupon) {
  CETITULO& p = Prepare("BPER", "30/11/2027", "9.0000", 2, "30/11/2026", "N", 1, "100000.00");
  p.CUPON->Limpie();
  p.CUPON->AgregueFila({"1", "", "", ""});
  p.CUPON->AgregueFila({"1", "", "", "S"});
  p.CUPON->FijeFilaActual(1, CETITULO::kNumCup);
  p.SalgaCeldaCupon(1);
  EXPECT_EQ(Fila(p.CUPON, 1), (std::vector<QString>{"0", "", "", "S"}));
  EXPECT_EQ(p.CUPON->ColumnaActual(), CETITULO::kValorCupon);
  p.CUPON->FijeFilaActual(0, CETITULO::kNumCup);
  p.SalgaCeldaCupon(0);
  EXPECT_EQ(Fila(p.CUPON, 0), (std::vector<QString>{"1", "4500.00", "30/05/2027", "S"}));
  const struct {
    const char* tecleado;
    const char* queda;
    const char* mensaje;
    int icono;
  } fechas[] = {
      {"3112", "31/12/2026", "", 0},
      {"300527", "30/05/2027", "", 0},
      {"3005202", "", " Fecha de vencimiento incorrecta ", plataforma::vbQuestion},
      {"01122027", "", " Fecha de vencimiento del cupón no puede ser mayor a la fecha de vencimiento del título ",
       plataforma::vbQuestion},
      {"13122026", "", " Fecha de vencimiento del cupón no puede ser menor a la fecha de hoy", plataforma::vbCritical},
  };
  for (const auto& f : fechas) {
    const std::size_t cajas = mensajes_.Cajas().size();
    p.CUPON->FijeTexto(0, CETITULO::kVencimientoCupon, f.tecleado);
    p.CUPON->FijeFilaActual(0, CETITULO::kVencimientoCupon);
    p.SalgaCeldaCupon(0);
    EXPECT_EQ(p.CUPON->Texto(0, CETITULO::kVencimientoCupon), f.queda) << f.tecleado;
    EXPECT_EQ(p.CUPON->ColumnaActual(), *f.mensaje ? CETITULO::kVencimientoCupon : CETITULO::kExiste);
    if (*f.mensaje) {
      ASSERT_EQ(mensajes_.Cajas().size(), cajas + 1);
      EXPECT_EQ(mensajes_.Cajas().back().texto, QString::fromUtf8(f.mensaje));
      EXPECT_EQ(mensajes_.Cajas().back().Icono(), f.icono);
    } else {
      EXPECT_EQ(mensajes_.Cajas().size(), cajas);
    }
  }
  EXPECT_TRUE(Nuevos().empty());
}

// Leaving a title's number: a repeated one is emptied; a new one clears the title's grids to
// one blank row each. A package's maturity is completed and must follow the start of interest.
TEST_F(CalendarioTitulos, SalidaDeCeldasDeTitulo) {
  CETITULO& p = Prepare("BPER", "30/11/2027", "9.0000", 2, "30/11/2026", "S", 2, "100000.00");
  p.PRINCIPAL->FijeTexto(0, CETITULO::kNumTit, "000000000100");
  p.PRINCIPAL->FijeTexto(1, CETITULO::kNumTit, "000000000100");
  p.CUPON->AgregueFila({"1", "4500.00", "30/05/2027", "S"});
  p.PRINCIPAL->FijeFilaActual(1, CETITULO::kNumTit);
  p.SalgaCeldaPrincipal(1);
  EXPECT_EQ(mensajes_.Textos(), std::vector<QString>{" Número de Título ya existe "});
  EXPECT_EQ(mensajes_.Cajas().back().titulo, "Sentoria");
  EXPECT_EQ(p.PRINCIPAL->Texto(1, CETITULO::kNumTit), "");
  EXPECT_EQ(p.PRINCIPAL->ColumnaActual(), CETITULO::kNumTit);
  EXPECT_EQ(p.CUPON->CantidadFilas(), 2);

  p.PRINCIPAL->FijeTexto(1, CETITULO::kNumTit, "000000000101");
  p.SalgaCeldaPrincipal(1);
  EXPECT_EQ(mensajes_.Cajas().size(), 1u);
  EXPECT_EQ(p.PRINCIPAL->ColumnaActual(), CETITULO::kValorFacial);
  ASSERT_EQ(p.CUPON->CantidadFilas(), 1);
  EXPECT_EQ(Fila(p.CUPON, 0), (std::vector<QString>{"", "", "", "S"}));
  EXPECT_EQ(p.CUPON->FilaActual(), 0);  // row 1 asked of a one-row grid
  EXPECT_EQ(p.AMORT->CantidadFilas(), 1);

  const struct {
    const char *paquete, *tasa, *tecleado, *queda, *mensaje;
    int cupones;
  } casos[] = {
      {"S", "9.0000", "300627", "30/06/2027", "", 2},
      {"S", "9.0000", "3006202", "3006202", " Fecha de vencimiento incorrecta ", 1},
      {"S", "9.0000", "3010", "30/10/2026", " Fecha de vencimiento incorrecta ", 1},
      {"N", "0.0000", "300627", "30/06/2027", " La operación no es un Paquete ", 1},
      {"N", "9.0000", "3006202", "3006202", "", 1},
  };
  for (const auto& c : casos) {
    p.ind_paq = c.paquete;
    p.tas_fac = c.tasa;
    p.CUPON->Limpie();
    p.AgregueCuponVacio();
    const std::size_t cajas = mensajes_.Cajas().size();
    p.PRINCIPAL->FijeTexto(1, CETITULO::kVencimiento, c.tecleado);
    p.PRINCIPAL->FijeFilaActual(1, CETITULO::kVencimiento);
    p.SalgaCeldaPrincipal(1);
    SCOPED_TRACE(std::string(c.paquete) + c.tecleado);
    EXPECT_EQ(p.PRINCIPAL->Texto(1, CETITULO::kVencimiento), c.queda);
    EXPECT_EQ(p.CUPON->CantidadFilas(), c.cupones);
    if (*c.mensaje) {
      ASSERT_EQ(mensajes_.Cajas().size(), cajas + 1);
      EXPECT_EQ(mensajes_.Cajas().back().texto, QString::fromUtf8(c.mensaje));
    } else {
      EXPECT_EQ(mensajes_.Cajas().size(), cajas);
    }
  }
  EXPECT_TRUE(Nuevos().empty());
}

TEST_F(CalendarioTitulos, SalidaDeCeldasDeAmortizacion) {
  CETITULO& p = Prepare("BPER", "30/11/2027", "9.0000", 2, "30/11/2026", "S", 1, "100000.00");
  p.AMORT->Limpie();
  p.AMORT->AgregueFila({"1", "500.00", "30/05/2027"});
  p.AMORT->AgregueFila({"1", "100001.00", "3112"});
  p.AMORT->FijeFilaActual(1, CETITULO::kNumAmo);
  p.SalgaCeldaAmort(1);
  EXPECT_EQ(p.AMORT->Texto(1, CETITULO::kNumAmo), "");
  EXPECT_EQ(p.AMORT->ColumnaActual(), CETITULO::kNumAmo);
  p.AMORT->FijeFilaActual(1, CETITULO::kValorAmort);
  p.SalgaCeldaAmort(1);
  EXPECT_EQ(p.AMORT->Texto(1, CETITULO::kValorAmort), "100001.00");  // kept, the cursor stays
  EXPECT_EQ(p.AMORT->ColumnaActual(), CETITULO::kValorAmort);
  p.AMORT->FijeFilaActual(1, CETITULO::kVencimientoAmort);
  p.SalgaCeldaAmort(1);
  EXPECT_EQ(p.AMORT->Texto(1, CETITULO::kVencimientoAmort), "31/12/2026");
  p.AMORT->FijeTexto(1, CETITULO::kVencimientoAmort, "01122027");
  p.SalgaCeldaAmort(1);
  EXPECT_EQ(p.AMORT->Texto(1, CETITULO::kVencimientoAmort), "01122027");
  EXPECT_EQ(mensajes_.Textos(),
            (std::vector<QString>{" Número de Amortización ya existe ",
                                  " El monto de las Amortizaciones no puede ser mayor al valor del título",
                                  " Fecha de vencimiento de la amortización no puede ser mayor a la fecha de "
                                  "vencimiento del título "}));
  EXPECT_EQ(mensajes_.Beeps(), 1);
}

}  // namespace cetitulo_calendario_test_cpp
