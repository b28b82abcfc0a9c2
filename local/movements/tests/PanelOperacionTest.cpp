// The operation panel on the scripted connection: the dates statement with and without "exec",
// the dates and holder it fills, and what a verification row shows (rate or price, currency
// sign, periodicity, the exchange-rate warnings after each screen's setting).
#include <gtest/gtest.h>

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QWidget>

#include "foundation/CERUTINA.h"
#include "foundation/Funciones_Varias.h"
#include "foundation/ModUtil_Sesion.h"
#include "local/movements/PanelOperacion.h"
#include "platform/ui/Mensajes.h"
#include "testing/EntornoFundacion.h"
#include "testing/ImpresionQt.h"

namespace panel_operacion_test_cpp {

using Fila = std::vector<std::string>;

// A verification answer row: 18 columns, the given ones set.
Fila Verificacion(std::initializer_list<std::pair<int, std::string>> columnas) {
  Fila f(18);
  f[0] = "0";
  for (const auto& [n, v] : columnas) f[n - 1] = v;
  return f;
}

class Panel : public pruebas::EntornoFundacion {
 protected:
  void SetUp() override {
    EntornoFundacion::SetUp();
    c_.cboFec_Ope = new QComboBox(&forma_);
    c_.pandepositante = new QLineEdit(&forma_);
    c_.pansucursal = new QLineEdit(&forma_);
    c_.pnlemisor = new QLineEdit(&forma_);
    c_.pnlinstru = new QLineEdit(&forma_);
    c_.pnltotal = new QLineEdit(&forma_);
    c_.pnlperio = new QLineEdit(&forma_);
    c_.pnltasa = new QLineEdit(&forma_);
    c_.lbltas_pre = new QLabel(&forma_);
    c_.imgcolones = new QLabel(&forma_);
    c_.imgdolares = new QLabel(&forma_);
    c_.imgcordobas = new QLabel(&forma_);
  }
  void Encole(const Fila& fila) {
    std::vector<std::string> columnas(fila.size(), "c");
    conexion_->EncoleFilas(columnas, {fila});
  }
  static PanelOperacion::Ajustes Ajustes(bool conExec, const QString& mascara = {},
                                         PanelOperacion::Avisos avisos = PanelOperacion::Avisos::ConBeep,
                                         const QString& titulo = {}) {
    PanelOperacion::Ajustes a;
    a.conExec = conExec;
    a.mascaraPeriodo = mascara;
    a.avisos = avisos;
    a.tituloAvisos = titulo;
    return a;
  }
  QWidget forma_;
  PanelOperacion::Controles c_;
};

TEST_F(Panel, TheDatesStatementOpensWithExecOnlyWhereTheScreenSaysSo) {
  EXPECT_EQ(PanelOperacion::SentenciaFechas(QStringLiteral("202601207501"), QStringLiteral("ALDEB"),
                                            QStringLiteral("ALDEB"), false),
            QStringLiteral("marbo..sp_CUST_maccert_fecha '202601207501','ALDEB','ALDEB'"));
  EXPECT_EQ(PanelOperacion::SentenciaFechas(QStringLiteral("000000000123"), QStringLiteral("O'K"),
                                            QStringLiteral("NORTE"), true),
            QStringLiteral("exec marbo..sp_CUST_maccert_fecha '000000000123','O''K','NORTE'"));
}

TEST_F(Panel, DatesFillTheListAndTheHolderOrAnswerFalseWhenNoneCome) {
  PanelOperacion panel(c_, Ajustes(true));
  conexion_->EncoleFilas({"f", "d", "s"}, {{"12/01/2026", "ALDEB", "NORTE"}, {"13/01/2026", "ALDEB", "NORTE"}});
  ASSERT_TRUE(panel.CargueFechas(QStringLiteral("202601207501"), QStringLiteral("KTL"), QStringLiteral("KTL"), true));
  EXPECT_EQ(conexion_->Lotes().back(), "exec marbo..sp_CUST_maccert_fecha '202601207501','KTL','KTL'");
  ASSERT_EQ(c_.cboFec_Ope->count(), 2);
  EXPECT_EQ(c_.cboFec_Ope->currentText(), QStringLiteral("12/01/2026"));
  EXPECT_EQ(c_.pandepositante->text(), QStringLiteral("ALDEB"));
  EXPECT_EQ(c_.pansucursal->text(), QStringLiteral("NORTE"));
  EXPECT_EQ(panel.FechaSql(), QStringLiteral("20260112"));

  c_.pandepositante->setText(QStringLiteral("BOREA"));
  conexion_->EncoleFilas({"f", "d", "s"}, {});
  EXPECT_FALSE(panel.CargueFechas(QStringLiteral("999999999999"), QStringLiteral("BOREA"), QStringLiteral("BOREA"), false));
  EXPECT_EQ(c_.cboFec_Ope->count(), 2);  // the caller decides what a miss empties
  EXPECT_EQ(c_.pandepositante->text(), QStringLiteral("BOREA"));
}

// Only a date the list offers counts, and the operation stays verified for the date it was
// verified on: another date chosen, a date typed or the panel cleared undo it.
TEST_F(Panel, OnlyAListedDateAndTheVerifiedOneCount) {
  c_.cboFec_Ope->setEditable(true);
  PanelOperacion panel(c_, Ajustes(true));
  auto estado = [&panel] { return std::pair{panel.FechaListada(), panel.Verificada()}; };
  EXPECT_EQ(estado(), std::pair(false, false));
  conexion_->EncoleFilas({"f", "d", "s"}, {{"12/01/2026", "ALDEB", "NORTE"}, {"13/01/2026", "ALDEB", "NORTE"}});
  ASSERT_TRUE(panel.CargueFechas(QStringLiteral("202601207501"), QStringLiteral("KTL"), QStringLiteral("KTL"), true));
  EXPECT_EQ(estado(), std::pair(true, false));
  Encole(Verificacion({{2, "FENIX"}}));
  ModUtil::EjecuteSql(QStringLiteral("verificacion"));
  ASSERT_TRUE(Funciones_Varias::HayFila());
  panel.MuestreVerificacion();
  EXPECT_EQ(estado(), std::pair(true, true));
  c_.cboFec_Ope->setCurrentIndex(1);
  EXPECT_EQ(estado(), std::pair(true, false));
  c_.cboFec_Ope->setCurrentIndex(0);
  EXPECT_EQ(estado(), std::pair(true, true));
  c_.cboFec_Ope->setEditText(QStringLiteral("12/01/202"));
  EXPECT_EQ(estado(), std::pair(false, false));
  c_.cboFec_Ope->setCurrentIndex(0);
  panel.Limpie(false);
  EXPECT_EQ(estado(), std::pair(false, false));
  // The same dates loaded again after a clearing: listed, but not verified.
  conexion_->EncoleFilas({"f", "d", "s"}, {{"12/01/2026", "ALDEB", "NORTE"}});
  ASSERT_TRUE(panel.CargueFechas(QStringLiteral("202601207501"), QStringLiteral("KTL"), QStringLiteral("KTL"), true));
  EXPECT_EQ(estado(), std::pair(true, false));
}

TEST_F(Panel, AVerificationRowShowsRateOrPriceCurrencyAndPeriodicity) {
  const struct {
    Fila fila;
    QString mascaraPeriodo;
    QString etiqueta, tasa, periodo;
    bool colones, dolares;
  } casos[] = {
      {Verificacion({{2, "FENIX"}, {3, "BONO"}, {5, "7.25"}, {6, "98.5"}, {7, " 2 "}, {9, "1"}, {11, "1"}, {17, "1000.00"}}),
       {}, QStringLiteral("Tasa"), QStringLiteral("7.250"), QStringLiteral("2"), true, false},
      {Verificacion({{2, "FENIX"}, {3, "BONO"}, {5, "7.25"}, {6, "98.5"}, {7, "4.0"}, {9, "2"}, {11, "2"}}),
       QStringLiteral("0"), QStringLiteral("Precio"), QStringLiteral("98.500"), QStringLiteral("4"), false, true},
      {Verificacion({{5, "0"}, {9, "3"}, {11, "0"}}), {}, QStringLiteral("Tasa"), QStringLiteral("0.000"), QString(),
       false, false},
  };
  for (const auto& c : casos) {
    PanelOperacion panel(c_, Ajustes(false, c.mascaraPeriodo));
    Encole(c.fila);
    ModUtil::EjecuteSql(QStringLiteral("verificacion"));
    ASSERT_TRUE(Funciones_Varias::HayFila());
    EXPECT_EQ(panel.MuestreVerificacion(), -1);
    EXPECT_EQ(c_.lbltas_pre->text(), c.etiqueta);
    EXPECT_EQ(c_.pnltasa->text(), c.tasa);
    EXPECT_EQ(c_.pnlperio->text(), c.periodo);
    EXPECT_EQ(c_.pnlemisor->text(), QString::fromStdString(c.fila[1]).trimmed());
    EXPECT_EQ(c_.pnltotal->text(), QString::fromStdString(c.fila[16]).trimmed());
    EXPECT_EQ(!c_.imgcolones->isHidden(), c.colones);
    EXPECT_EQ(!c_.imgdolares->isHidden(), c.dolares);
    EXPECT_TRUE(c_.imgcordobas->isHidden());
    QWidget* signo = c.colones ? c_.imgcolones : (c.dolares ? c_.imgdolares : nullptr);
    if (signo) {
      EXPECT_EQ(signo->pos(), QPoint(256, 40));
    }
  }
  EXPECT_TRUE(mensajes_.Cajas().empty());
}

TEST_F(Panel, ExchangeRateWarningsFollowTheScreensSetting) {
  const QString fecha = QStringLiteral(" No existe tipo de cambio para la fecha : 05/01/2024, favor verifique ");
  const QString actual = QStringLiteral(" No existe tipo de cambio para la fecha actual ");
  const struct {
    PanelOperacion::Avisos avisos;
    std::string columna10, estado;
    QString caja;
    int beeps;
  } casos[] = {
      {PanelOperacion::Avisos::ConBeep, "S", "1", fecha, 1},
      {PanelOperacion::Avisos::SinBeep, "S", "2", actual, 0},
      {PanelOperacion::Avisos::Ninguno, "S", "1", QString(), 0},
      {PanelOperacion::Avisos::ConBeep, "N", "1", QString(), 0},
      {PanelOperacion::Avisos::ConBeep, "S", "0", QString(), 0},
  };
  for (const auto& c : casos) {
    const auto cajas = mensajes_.Cajas().size();
    const int beeps = mensajes_.Beeps();
    PanelOperacion panel(c_, Ajustes(false, {}, c.avisos, QStringLiteral("QUADRIS SENTORIA S.A.")));
    Encole(Verificacion({{9, "2"}, {10, c.columna10}, {15, c.estado}, {16, "20240105"}}));
    ModUtil::EjecuteSql(QStringLiteral("verificacion"));
    ASSERT_TRUE(Funciones_Varias::HayFila());
    EXPECT_EQ(panel.MuestreVerificacion(), c.columna10 == "S" ? std::stoi(c.estado) : -1);
    EXPECT_EQ(mensajes_.Beeps() - beeps, c.beeps);
    if (c.caja.isEmpty()) {
      EXPECT_EQ(mensajes_.Cajas().size(), cajas);
    } else {
      ASSERT_EQ(mensajes_.Cajas().size(), cajas + 1);
      EXPECT_EQ(mensajes_.Cajas().back().texto, c.caja);
      EXPECT_EQ(mensajes_.Cajas().back().estilo, plataforma::vbOKOnly | plataforma::vbExclamation);
      EXPECT_EQ(mensajes_.Cajas().back().titulo, QStringLiteral("QUADRIS SENTORIA S.A."));
    }
  }
}

TEST_F(Panel, ClearingEmptiesThePanelAndTheHolderOnlyWhenAsked) {
  PanelOperacion panel(c_, {});
  c_.pandepositante->setText(QStringLiteral("ALDEB"));
  c_.pnlemisor->setText(QStringLiteral("FENIX"));
  c_.cboFec_Ope->addItem(QStringLiteral("12/01/2026"));
  c_.imgdolares->setVisible(true);
  panel.Limpie(false);
  EXPECT_EQ(c_.pandepositante->text(), QStringLiteral("ALDEB"));
  EXPECT_TRUE(c_.pnlemisor->text().isEmpty());
  EXPECT_EQ(c_.cboFec_Ope->count(), 0);
  EXPECT_TRUE(c_.imgdolares->isHidden());
  panel.Limpie(true);
  EXPECT_TRUE(c_.pandepositante->text().isEmpty());
}

}  // namespace panel_operacion_test_cpp
