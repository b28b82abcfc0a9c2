// The guarantee screen on the scripted connection: its start and schedule, the load of an
// operation with its formats, rules and colours, the 30/360 counts, the choice and valuation of
// a contribution, and its sending to the trust with the exact statement, check and audit row.
#include <gtest/gtest.h>

#include <QAction>
#include <QComboBox>
#include <QGroupBox>
#include <QPushButton>
#include <QCoreApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPalette>
#include <QStyle>
#include <map>
#include <optional>

#include "EntornoGarantias.h"
#include "platform/ui/BarraHerramientas.h"
#include "platform/ui/CajaMascara.h"
#include "platform/ui/Cuadricula.h"
#include "platform/ui/Mensajes.h"
#include "repo/guarantees/REMANGAR.h"
#include "shell/GeUsuMan.h"
#include "shell/Programa.h"

namespace remangar_test_cpp {

using Textos = std::vector<std::string>;
using pruebas::kBolsaGarantias;
using pruebas::kCorredorGarantias;

// The select list has 40 columns in the order of FilaOperacion. The text is compared byte for
// byte, so its double spaces count. The tests append the caller's restriction and " and cons = 1"
// after it.
const std::string kCarga =
    "select m.cons,m.nemo_pue,m.nemo_sucur,m.pue_com,m.sucur_com,m.nemo_ins,m.nemo_emi,m.cod_mone,m.perio,"
    "convert(char(10),m.fec_ven,103),convert(char(10),m.fec_int,103),convert(char(10),m.fec_pro,103),vv.tasa, m.val_fa, "
    "m.nemo_aval,m.rend_reco,m.ope_ant,m.dias_ven,m.dias_acu,m.dias_pro,m.val_tran,m.mone_liq,m.num_ope_pla,m.monto_ope,"
    "m.por_gar,m.dias_reco,convert(char(10),m.fec_pla,103),m.num_isi, des_mone,valor_garantia_actualizado, "
    "valor_garantia_requerido, valor_transado_actualizado, f.factor, m.precio_limp,m.dias_acu_inicial - m.dias_reco,  "
    "convert(char(10),m.fec_ope,103), m.por_descubierto, m.monto_fal,substring(v.Cuenta,9,6) as 'Cuenta', v.Cuenta as "
    "'CuentaLarga' from bursatil..MSGAROPE m, bursatil..GEMONEDA g, bursatil..FACTMULT f, "
    "custodia..vwInformation_warranty v, estandar..vista_EMISION vv  where m.num_ope = '0002612000' and g.cod_mone = "
    "m.cod_mone and   g.cod_mone = f.cod_mon and   m.mone_liq = f.cod_liq and m.num_ope = v.NumeroContratoHoy and "
    "vv.num_isi = m.num_isi and v.Posicion = 'Garante'";
const std::string kRestriccion = " and nemo_pue = 'ALDEB' and nemo_sucur = 'ALDEB'";
// Its four columns are answered by the row "3", "880000.00", "110.0000", "115.0000" in Cargada;
// the last two reach txtgaran_min and txtgaran_mar.
const std::string kMinimos =
    "select max(cons),sum(val_tran),min(garan_min),min(garan_mar)  from bursatil..MSGAROPE where num_ope = "
    "'0002612000' and nemo_pue = 'ALDEB' and nemo_sucur = 'ALDEB'";
const std::string kAportes =
    " select Consecutivo, TipoAporte, Isin,  convert(char(10),ISNULL(FechaMovimiento,'19000101'),103), MontoGarantia "
    "from bursatil..vista_APORTES where NumeroContratoNegociacion='0002612000'";
const std::string kTraspasos =
    " select convert(char(10),fecha,103), nem_emi, nem_ins, serie,facial, transado,estado, observacion from "
    "bursatil..TRASAPOR where num_ope ='0002612000'";
const std::string kEmision =
    "select v.nemo_emi, v.serie,convert(char(10),v.fec_ven,103),convert(char(10),v.fec_int,103),"
    "convert(char(10),v.fec_pag,103), v.tasa, v.moneda, v.premio, g.des_mone, v.perio, v.multiplos from  "
    "estandar..vista_EMISION v, bursatil..GEMONEDA g where v.num_isi = 'KTMHAC010373' and v.moneda = g.cod_mone";

// The operation row of ALDEB's demo operation; `cambios` replace columns (from 1).
std::vector<std::string> FilaOperacion(const std::map<int, std::string>& cambios = {}) {
  // The values sit in the order of the kCarga columns, padded and with four or six decimals as the
  // server would give them, so that the trimming and formatting of the screen show in the
  // expectations.
  std::vector<std::string> f{"1", "ALDEB", "ALDEB", "BOREA", "BOREA", "TP   ", "MHAC ", "01", "4", "21/01/2027",
                             "04/11/2026", "02/02/2027", "9.2000", "1000000.00", "", "5.2500", "", "30", "40", "50",
                             "800000.00", "01", "0002612001", "800000.00", "125.0000", "30", "03/01/2027",
                             "KTMHAC010373", "COLONES", "860000.00", "888800.00", "808000.00", "1.000000", "98.750000",
                             "20", "04/12/2026", "-3.2400", "-28800.00", "000006", "023010000000006"};
  // Keys count as SQL columns do and the vector from 0: {9, "12"} writes perio at index 8. A key
  // outside 1 to 40 would write out of bounds, as operator[] does not check.
  for (const auto& [c, v] : cambios) f[static_cast<std::size_t>(c - 1)] = v;
  return f;
}

// Replies are queued before the action that asks for them and are taken in the order of the
// statements, so each helper queues them in the order in which the screen sends. Posicion marks a
// place in the log of sent statements and Desde reads what was sent after it.
class PantallaGarantias : public pruebas::EntornoGarantias {
 protected:
  // The program name is static state that outlives a test, and Valorar changes it to SELKA.
  // Putting VORTA back here keeps the next test from inheriting the change, even when an
  // expectation has failed.
  void TearDown() override {
    Programa::FijePrograma(QStringLiteral("VORTA"), QStringLiteral("3.31"));
    EntornoGarantias::TearDown();
  }
  // ALDEB's operation loaded for `linea` with its row changed by `cambios`.
  REMANGAR* Cargada(const char* linea = kCorredorGarantias, const std::map<int, std::string>& cambios = {}) {
    // Opening the screen sends its own two statements first, so the four replies below are queued
    // only afterwards: the operation, its minimums, the contributions and the transfers.
    REMANGAR* p = Abra<REMANGAR>(linea);
    conexion_->EncoleFilas(Columnas(40), {FilaOperacion(cambios)});
    conexion_->EncoleFilas(Columnas(4), {{"3", "880000.00", "110.0000", "115.0000"}});
    conexion_->EncoleFilas(Columnas(5), {{"1", "VALORES", "KTMHAC011488", "05/12/2026", "250000.00"},
                                         {"2", "EFECTIVO", "", "13/12/2026", "40000.00"}});
    conexion_->EncoleFilas(Columnas(8), {{"05/12/2026", "MHAC ", "TP$  ", "G$270523  ", "250000.00", "246875.00",
                                          "PROCESADO", ""}});
    // The number is typed without its zeros; leaving the box pads it to ten digits, "0002612000",
    // and starts the load.
    p->txtopera->setText(QStringLiteral("2612000"));
    Salga(p->txtopera);
    // Reading the message boxes also empties their list, so a test that continues from here sees
    // only its own messages.
    Cajas();
    return p;
  }
  // A position of KTMHAC010373 chosen from the list (centre `cenac`), the issue and the
  // reference valuation answered.
  void Escoja(REMANGAR* p, const char* cenac = "0", const char* precio = "100.1222", const char* vencimiento = "21/01/2027") {
    // The pick list hands its choice back through globals, so the script fills them and returns 1
    // for accepted. The ISIN, issuer, instrument and series carry trailing blanks on purpose: the
    // statements expected later have them trimmed.
    modales_.Guione("MEHLPAPO", [cenac](QDialog&) {
      gIsinTraspaso = QStringLiteral("KTMHAC010373 ");
      gEmisorAyuda = QStringLiteral("MHAC ");
      gInstrumentoAyuda = QStringLiteral("TP   ");
      gSerieAyuda = QStringLiteral("G270121   ");
      gMontoTraspaso = QStringLiteral("250000.00");
      gCuentaAyuda = QStringLiteral("000000");
      gCuentaValorAyuda = QStringLiteral("021010000000004");
      gTipoAyuda = QStringLiteral("VALORES");
      gCenacAyuda = QString::fromLatin1(cenac);
      gMultiplosAyuda = QStringLiteral("100000.00");
      return 1;
    });
    // The issue is answered first and the reference valuation second, because one click sends
    // both, the second built from the dates, rate and currency of the first.
    conexion_->EncoleFilas(Columnas(11), {{"MHAC ", "G270121   ", vencimiento, "04/11/2026", "02/02/2027", "9.2000", "01",
                                           "0.0000", "COLONES", "4", "100000.00"}});
    conexion_->EncoleFilas(Columnas(3), {{precio, "100122.20", "40"}});
    p->lblISINTraspaso_Click();
  }
  // "Valorar" with `facial`; the multiples answer `multiplo` and the valuation given.
  void Valore(REMANGAR* p, const char* facial, const char* multiplo = "0") {
    // setText does not emit textEdited, so writing the face here does not count as the user typing
    // and clears no earlier valuation.
    p->txtAporte->setText(QString::fromLatin1(facial));
    // A multiple answer of "0" means that the face fits; "1" brings the warning and the valuation
    // goes on.
    EncoleValor(multiplo);
    // The traded amount answered is 200244.40 whatever the face is, which is why a face of 150000
    // is also expected to show 200,244.40.
    conexion_->EncoleFilas(Columnas(3), {{"100.1222", "200244.40", "40"}});
    EncoleGarantiaValida();
    p->Command2_Click();
  }
  // The instrument and the issuer of the guarantee found.
  void EncoleGarantiaValida() {
    conexion_->EncoleFilas(Columnas(4), {{"TP   ", "T", "P", "S"}});
    conexion_->EncoleFilas(Columnas(1), {{"MHAC "}});
  }
  // The dialog's result lies in Autorizado->hilera; the name put there must come out as the
  // authoriser argument of the procedure.
  void Autorice(const char* usuario) {
    modales_.Guione("GeUsuMan", [usuario](QDialog& d) {
      static_cast<GeUsuMan&>(d).Autorizado->hilera = QString::fromLatin1(usuario);
      return 1;
    });
  }
  static QColor Color(const QLineEdit* c) { return c->palette().color(QPalette::Text); }
};

TEST_F(PantallaGarantias, InicioConFechaDelServidorYTipoDeCambio) {
  const std::size_t m = Posicion();
  REMANGAR* p = Abra<REMANGAR>(kBolsaGarantias);
  EXPECT_EQ(Desde(m), (Textos{pruebas::kInicioFecha, pruebas::kInicioCambio}));
  EXPECT_EQ(Cajas(), Textos{});
  EXPECT_EQ(p->Hoy(), "14-12-2026");
  EXPECT_EQ(p->cboperio->count(), 8);
  EXPECT_EQ(p->cboperio->currentText(), "12");
  EXPECT_EQ(p->codigoMoneda->text(), "0");
  EXPECT_FALSE(p->txtinstru->isEnabled());
  EXPECT_FALSE(p->Frame3D1->isEnabled());
  EXPECT_TRUE(p->txtopera->isEnabled());

  // On a 31st the rate is asked for that day, the counts use the 30th.
  const std::size_t n = Posicion();
  // With the last argument false there is no exchange rate for the day, and the screen warns and
  // still opens. The statement carries 31-07-2026 while Hoy() gives 30-07-2026, so the day is cut
  // to 30 only for the counts.
  p = Abra<REMANGAR>(kBolsaGarantias, "2026/07/31", false);
  EXPECT_EQ(Desde(n).back(),
            "select venta from bursatil..GETIPCAM where convert(char(10),fecha,105) = '31-07-2026' and cod_mone = '02' ");
  EXPECT_EQ(Cajas(), Textos{"VORTA|0|No existen los tipos de cambio del dia, favor consultar a la Bolsa..."});
  EXPECT_EQ(p->Hoy(), "30-07-2026");
}

// Brokers and depositants are checked at every activation and the screen closes when refused;
// the exchange is never checked.
TEST_F(PantallaGarantias, HorarioSoloParaPuestosYDepositantes) {
  REMANGAR* b = Abra<REMANGAR>(kBolsaGarantias);
  std::size_t m = Posicion();
  b->Form_Activate();
  EXPECT_EQ(Desde(m), Textos{});
  REMANGAR* p = Abra<REMANGAR>(kCorredorGarantias);
  // The screen has to be shown first, or the later check that it is no longer visible would prove
  // nothing.
  p->show();
  // An answer of "0" lets the screen stay open; the "2" queued further down is a refusal.
  EncoleValor("0");
  m = Posicion();
  p->Form_Activate();
  EXPECT_EQ(Desde(m), Textos{"exec marbo..sp_CUST_horario_app @proceso='REMANGAR', @nem_dep='ALDEB', @nem_suc='ALDEB'"});
  // Pending events are run before looking, so that a close left for the event loop would be
  // noticed here too.
  QCoreApplication::processEvents();
  EXPECT_TRUE(p->isVisible());
  EncoleValor("2");
  p->Form_Activate();
  QCoreApplication::processEvents();
  EXPECT_FALSE(p->isVisible());
  EXPECT_EQ(Cajas(), Textos{"Ramik|16|Proceso  fuera de horario."});
}

// The statements of a load with the caller's restriction, the formats, the account and the
// colour of the coverage; the operation box locked until "Reinicia".
TEST_F(PantallaGarantias, CargaDeUnaOperacion) {
  // Cargada also opens the screen, whose date and exchange rate statements come first; adding 2
  // skips them, leaving the four of the load.
  const std::size_t m = Posicion() + 2;
  REMANGAR* p = Cargada();
  EXPECT_EQ(Desde(m), (Textos{kCarga + kRestriccion + " and cons = 1", kMinimos,
                              kAportes + " and Puesto = 'ALDEB' and Sucursal = 'ALDEB' order by Consecutivo",
                              kTraspasos + " and cod_custodio = 'ALDEB' order by fecha"}));
  EXPECT_EQ(p->txtopera->text(), "0002612000");
  EXPECT_FALSE(p->txtopera->isEnabled());
  // The rate goes from "9.2000" to two decimals, amounts gain thousands separators, the factor has
  // ten decimals and the price four. The val_fa column (1000000.00) appears in Txtfacial, while
  // txtval_fa shows 800,000.00.
  const std::map<QLineEdit*, const char*> esperado{
      {p->VendedorTxt, "ALDEB"},          {p->Txttasa, "9.20"},          {p->Txtfacial, "1,000,000.00"},
      {p->Txtrendi, "5.25"},              {p->txtdiasven, "30"},         {p->txtval_tra, "800,000.00"},
      {p->txtval_fa, "800,000.00"},       {p->txtgar_reco, "125.00"},    {p->txtFechaPacto, "03/01/2027"},
      {p->txtGarantiaRequerido, "888,800.00"}, {p->txtFactor, "1.0000000000"}, {p->txtPrecioVectorAporte, "98.7500"},
      {p->txtPorcentajeCobertura, "-3.24"}, {p->txtMontoCobertura, "-28,800.00"}, {p->txtCuentaHeader, "000006"},
      {p->txtgaran_min, "110.00"},        {p->txtgaran_mar, "115.00"},   {p->cbomone_liq_Nombre, "COLONES"}};
  for (const auto& [caja, texto] : esperado) EXPECT_EQ(caja->text(), texto) << caja->objectName().toStdString();
  // The server sends 21/01/2027 with slashes; the masked box holds the same date with hyphens.
  EXPECT_EQ(p->mskfec_ven->Texto(), "21-01-2027");
  // Periodicities are two characters wide in the list, so a 4 is found as " 4".
  EXPECT_EQ(p->cboperio->currentText(), " 4");
  // The row's shortfall is -28800.00, and an amount below zero paints both coverage boxes red.
  EXPECT_EQ(Color(p->txtMontoCobertura), QColor(Qt::red));
  EXPECT_EQ(Color(p->txtPorcentajeCobertura), QColor(Qt::red));
  EXPECT_EQ(p->tablaAportes->CantidadFilas(), 2);
  EXPECT_EQ(p->tablaTraspasos->Texto(0, 5), "250,000.00");
  EXPECT_FALSE(p->txtPrecioVectorAporte->isEnabled());
  // The title's traded amount: its box and its label, both hidden.
  EXPECT_TRUE(p->txtTransadoAporte->isHidden());
  // The label is reached through its buddy link, whatever its name is. The loop alone would pass
  // if no label had that buddy; the comparison after it proves that lblTransadoAporte does.
  for (QLabel* l : p->findChildren<QLabel*>())
    if (l->buddy() == p->txtTransadoAporte) EXPECT_TRUE(l->isHidden()) << l->text().toStdString();
  EXPECT_EQ(p->lblTransadoAporte->buddy(), p->txtTransadoAporte);
  // The pick list is not offered while an operation is loaded.
  p->Label7_Click();
  EXPECT_TRUE(modales_.Mostradas().empty());
  // "inicia" is what frees the operation box again; it also empties it and sets txtCENAC back to
  // "0".
  p->Tbar2->Boton(QStringLiteral("inicia"))->trigger();
  EXPECT_TRUE(p->txtopera->isEnabled());
  EXPECT_TRUE(p->txtopera->text().isEmpty());
  EXPECT_EQ(p->txtCENAC->text(), "0");
}

// An operation picked from the list loads at once, as if the user had left its box, wherever the
// focus was.
TEST_F(PantallaGarantias, ElegidaDeLaListaSeCargaSinTab) {
  REMANGAR* p = Abra<REMANGAR>(kCorredorGarantias);
  modales_.Guione(QStringLiteral("MSHLPGAR"), [](QDialog&) {
    gOperacionAyuda = QStringLiteral("0002612000");
    gCuentaAyuda = QStringLiteral("000006");
    return static_cast<int>(QDialog::Accepted);
  });
  // All four replies must be waiting before the click, since the choice loads the operation within
  // it. The last two have no rows and leave both grids empty.
  conexion_->EncoleFilas(Columnas(40), {FilaOperacion()});
  conexion_->EncoleFilas(Columnas(4), {{"3", "880000.00", "110.0000", "115.0000"}});
  conexion_->EncoleFilas(Columnas(5), {});
  conexion_->EncoleFilas(Columnas(8), {});
  const std::size_t m = Posicion();
  p->Label7_Click();
  // This stops the test when nothing was sent, because front() on an empty vector is undefined.
  ASSERT_FALSE(Desde(m).empty());
  EXPECT_EQ(Desde(m).front(), kCarga + kRestriccion + " and cons = 1");
  EXPECT_EQ(p->txtopera->text(), "0002612000");
  EXPECT_FALSE(p->txtopera->isEnabled());
  EXPECT_EQ(p->VendedorTxt->text(), "ALDEB");
}

// Periodicity, next payment of 1900, settlement currency and the coverage's colour, as a table.
TEST_F(PantallaGarantias, ReglasDeLaCarga) {
  // The usual text colour is taken from a new box and not written as a constant, so the comparison
  // holds under any desktop palette.
  const QColor normal = QLineEdit().palette().color(QPalette::Text);
  // Each case changes columns of the row by number: 9 is perio, 12 the next payment, 22 the
  // settlement currency and 38 the shortfall. A shortfall of -28800.00 gives red, 0.00 and
  // 15000.00 give blue, and an empty one leaves the normal colour. A periodicity of 5 is not in
  // the list and falls back to " 0".
  const struct {
    std::map<int, std::string> cambios;
    const char *perio, *dias, *moneda;
    QColor color;
  } casos[] = {
      {{{9, "12"}}, "12", "30", "COLONES", Qt::red},
      {{{9, "84"}, {38, "0.00"}}, "84", "30", "COLONES", Qt::blue},
      {{{9, "5"}, {38, "15000.00"}}, " 0", "30", "COLONES", Qt::blue},
      {{{9, "0"}, {12, "01/01/1900"}, {38, ""}}, " 0", "0", "COLONES", normal},
      {{{22, "03"}}, " 4", "30", "DOLARES", Qt::red},
  };
  for (const auto& c : casos) {
    REMANGAR* p = Cargada(kBolsaGarantias, c.cambios);
    EXPECT_EQ(p->cboperio->currentText(), c.perio);
    EXPECT_EQ(p->txtdiasven->text(), c.dias);
    // A next payment of 01/01/1900 sets both counts to 0, although the row brings 30 and 50;
    // otherwise the 50 of the row is kept.
    EXPECT_EQ(p->txtdiaspro->text(), std::string(c.dias) == "0" ? "0" : "50");
    EXPECT_EQ(p->cbomone_liq_Nombre->text(), c.moneda);
    EXPECT_EQ(Color(p->txtMontoCobertura), c.color);
  }
}

TEST_F(PantallaGarantias, OperacionQueNoExisteONoLeCorresponde) {
  REMANGAR* p = Abra<REMANGAR>(kBolsaGarantias);
  EncoleVacio();
  const std::size_t m = Posicion();
  p->txtopera->setText(QStringLiteral("1234"));
  Salga(p->txtopera);
  std::string carga = kCarga;
  // Both numbers have ten characters, so only the digits change. The typed "1234" is expected
  // padded as "0000001234".
  carga.replace(carga.find("0002612000"), 10, "0000001234");
  // No broker condition comes between the load and the cons filter, unlike in a broker's session,
  // where kRestriccion goes there.
  EXPECT_EQ(Desde(m).front(), carga + " and cons = 1") << "the exchange sees every operation";
  EXPECT_EQ(Desde(m).size(), 3u) << "the grids are filled all the same";
  EXPECT_EQ(Cajas(), Textos{"VORTA|0|Esta Operación no Existe y/o No le Corresponde..: 0000001234"});
  // After a failed load the box stays open so that another number can be typed at once.
  EXPECT_TRUE(p->txtopera->isEnabled());
}

TEST(Dias360, CuentaDeTreintaSobreTrescientosSesenta) {
  // The count is 360 per year, 30 per month and the plain difference of days. From 14-12-2026 to
  // 21/01/2027 that is 360 - 330 + 7 = 37, and from 28-02-2026 to 01/03/2026 it is 30 - 27 = 3. An
  // end day of 31 is not cut to 30, hence 31 for 30-07 to 31-08. Slashes and hyphens may be mixed,
  // and an earlier end gives a negative count.
  const struct {
    const char *desde, *hasta;
    int dias;
  } casos[] = {
      {"30-07-2026", "31/08/2026", 31}, {"30-07-2026", "31-08-2026", 31}, {"14-12-2026", "21/01/2027", 37},
      {"04/11/2026", "14-12-2026", 40}, {"14-12-2026", "14/12/2026", 0},  {"14-12-2026", "09/12/2026", -5},
      {"28-02-2026", "01/03/2026", 3},
  };
  // 99 is no expected result, so a date that failed to parse would show up as that value.
  for (const auto& c : casos) EXPECT_EQ(REMANGAR::CalculeDias360(c.desde, c.hasta, 99), c.dias) << c.desde << " " << c.hasta;
  // An empty date or a blank mask on either side returns the third argument in place of a count.
  EXPECT_EQ(REMANGAR::CalculeDias360("14-12-2026", "", 7), 7);
  EXPECT_EQ(REMANGAR::CalculeDias360("__-__-____", "14/12/2026", 7), 7);
}

// The request filled from the list, the counts, the reference valuation for 100 000.
TEST_F(PantallaGarantias, EscogerUnValorYSuValoracionDeReferencia) {
  REMANGAR* p = Cargada();
  const std::size_t m = Posicion();
  Escoja(p, "1");
  // The reference valuation uses a fixed face of 100000.00 and not the 250000.00 of the position.
  // The accrued days go in three digits, "040", and the rate in six characters, "009.20".
  EXPECT_EQ(Desde(m), (Textos{kEmision, "exec bursatil..sp_valoriza_aporte_output 'MHAC','TP','KTMHAC010373',100000.00,"
                                        "040,009.20,'01','01'"}));
  EXPECT_EQ(gOperacionTraspaso, "0002612000");
  EXPECT_EQ(p->txtISINTraspaso->text(), "KTMHAC010373");
  EXPECT_EQ(p->txtMontoTraspaso->text(), "250,000.00");
  EXPECT_EQ(p->txtEstadoTraspaso->text(), "PENDIENTE");
  EXPECT_EQ(p->txtCENAC->text(), "SAC");
  EXPECT_EQ(p->txtMultiplos->text(), "100,000.00");
  EXPECT_EQ(p->txtTasaIntrumentoAporte->text(), "9.20");
  EXPECT_EQ(p->txtPrecioSucio->text(), "100.1222");
  EXPECT_EQ(p->txtCuentaLarga->text(), "021010000000004");
  EXPECT_FALSE(p->Label18->isHidden());
  // Choosing a title empties the transfers grid, which held one row after the load.
  EXPECT_EQ(p->tablaTraspasos->CantidadFilas(), 0);
  // From today, 14-12-2026, maturity on 21/01/2027 is 37 days and payment on 02/02/2027 is 360 -
  // 300 - 12 = 48; the last interest date, 04/11/2026, lies 40 days back.
  EXPECT_EQ((std::vector<int>{p->DiasVencimiento(), p->DiasAcumulados(), p->DiasPago()}), (std::vector<int>{37, 40, 48}));

  // A price of 0: the message and the resets.
  Escoja(p, "0", "0.0000");
  EXPECT_EQ(Cajas(), Textos{"VORTA|16|Se requiere un precio para la valoración, favor comunicarse con la Mesa de Ayuda, de la KTL."});
  EXPECT_EQ(p->txtCENAC->text(), "TRUSK");
  // The accrued days are left as one blank and not "0", so a comparison with an empty text would
  // fail.
  EXPECT_EQ((QStringList{p->txtTransadoTraspaso->text(), p->txtPrecioSucio->text(), p->txtAporte->text(),
                         p->txtDiasAcumuladosAporte->text()}),
            (QStringList{"0", "0", "0", " "}));

  // Leaving the list without a choice leaves the request empty.
  modales_.Guione("MEHLPAPO", [](QDialog&) { return 0; });
  p->lblISINTraspaso_Click();
  EXPECT_TRUE(p->txtISINTraspaso->text().isEmpty());
}

// A payment date of today makes every count 0 and "000" is sent; no last interest date keeps
// the accrued days at 0.
TEST_F(PantallaGarantias, PagoHoyYSinFechaDeIntereses) {
  // In the first pass the payment falls today, and the 37 days to maturity and 40 accrued are also
  // forced to 0. In the second the interest date is empty, so only the accrued days are 0 while 37
  // and 48 stand.
  for (const auto& [interes, pago, ven, acu, pro] :
       {std::tuple{"04/11/2026", "14/12/2026", 0, 0, 0}, std::tuple{"", "02/02/2027", 37, 0, 48}}) {
    REMANGAR* p = Cargada();
    modales_.Guione("MEHLPAPO", [](QDialog&) {
      gIsinTraspaso = QStringLiteral("KTMHAC010373");
      return 1;
    });
    conexion_->EncoleFilas(Columnas(11), {{"MHAC ", "G270121   ", "21/01/2027", interes, pago, "9.2000", "01", "0", "C", "4", "1"}});
    const std::size_t m = Posicion();
    p->lblISINTraspaso_Click();
    EXPECT_EQ((std::vector<int>{p->DiasVencimiento(), p->DiasAcumulados(), p->DiasPago()}), (std::vector<int>{ven, acu, pro}));
    // Zero accrued days still take three digits in the valuation. The face stays at 100000.00
    // although the multiple of this issue is "1", so it does not come from the multiple.
    EXPECT_NE(Desde(m).back().find(",100000.00,000,009.20,"), std::string::npos) << Desde(m).back();
  }
}

// "Valorar": its order, the balance compared only for MARBO and TRUSK in VORTA, the multiples
// warning that does not stop, the guarantee's facial required.
TEST_F(PantallaGarantias, Valorar) {
  REMANGAR* p = Cargada();
  Escoja(p);
  // Empty, blank and non-numeric text all count as no amount and end in the same message.
  for (const char* vacio : {"", " ", "abc"}) {
    p->txtAporte->setText(QString::fromLatin1(vacio));
    p->Command2_Click();
    EXPECT_EQ(Cajas(), Textos{"Sistema de Custodia|16|Favor indicar el monto del Aporte"});
  }
  const std::size_t m = Posicion();
  // One cent over the 250000.00 balance of the chosen position is enough to be refused. The face
  // is rewritten with separators before the comparison, and no statement has gone out by then.
  p->txtAporte->setText(QStringLiteral("250000.01"));
  p->Command2_Click();
  EXPECT_EQ(Cajas(), Textos{"Sistema de Custodia|16|El monto del aporte no debe ser mayor que el saldo diponible, favor corregir."});
  EXPECT_EQ(p->txtAporte->text(), "250,000.01");
  EXPECT_EQ(Desde(m), Textos{});

  Valore(p, "150000", "1");
  // The mark was taken before the refused attempt, which sent nothing, so these four are exactly
  // those of the second one: multiples, valuation, instrument, issuer. The line end closing the
  // last two is part of their text.
  EXPECT_EQ(Desde(m), (Textos{"exec bursatil..sp_TEB_verifica_multiplo 150000.00,100000",
                              "exec bursatil..sp_valoriza_aporte_output 'MHAC','TP','KTMHAC010373',150000.00,040,009.20,'01','01'",
                              "select nemo_ins,ind_tit_cup,for_puja,fechas from bursatil..GEINSTRU where nemo_ins = 'TP   '\r\n",
                              "select nemo_emi from bursatil..GEEMISOR where nemo_emi = 'MHAC '\r\n"}));
  EXPECT_EQ(Cajas(), Textos{"Sistema de Custodia|16|Favor indicar una cantidad que cumpla con los múltiplos de la emisión"});
  EXPECT_EQ(p->txtTransadoTraspaso->text(), "200,244.40");
  EXPECT_EQ(p->txtinstru->text(), "TP   ");

  // SAC is never compared; neither is anything in SELKA.
  for (const auto& [sistema, cenac] : {std::pair{"VORTA", "1"}, std::pair{"SELKA", "0"}}) {
    Programa::FijePrograma(QString::fromLatin1(sistema), QStringLiteral("1.00"));
    Escoja(p, cenac);
    Valore(p, "300000");
    EXPECT_EQ(p->txtTransadoTraspaso->text(), "200,244.40") << sistema;
    Cajas();
  }
}

TEST_F(PantallaGarantias, SinOperacionNoSeValora) {
  REMANGAR* p = Abra<REMANGAR>(kBolsaGarantias);
  p->txtAporte->setText(QStringLiteral("1000"));
  EncoleValor("0");
  const std::size_t m = Posicion();
  p->Command2_Click();
  EXPECT_EQ(Cajas(), Textos{"VORTA|16|Debe digitar el valor facial"});
  // The facial of the guarantee is required after the multiples and before the valuation, so the
  // valuation procedure is not sent.
  EXPECT_EQ(Desde(m).size(), 1u) << "only the multiples were asked";
}

// The guarantee check's messages, first failure only.
TEST_F(PantallaGarantias, ValideGarantia) {
  using Filas = std::optional<std::vector<std::vector<std::string>>>;
  // An unset optional means that the statement must not be sent; a set one without rows means that
  // it is sent and finds nothing. A missing rate is accepted with periodicity 0 but not with 4. An
  // instrument whose third column is "4" is refused like one that does not exist, and a face of 0
  // is refused in the case whose fourth column is "N".
  const struct {
    std::map<int, std::string> cambios;
    Filas instrumento, emisor;  // asked only when the check gets there
    Textos cajas;
  } casos[] = {
      {{{13, ""}}, {}, {}, {"VORTA|0|No ha puesto la tasa"}},
      {{{13, ""}, {9, "0"}}, {{{"TP", "T", "P", "S"}}}, {{{"MHAC"}}}, {}},
      {{}, {{}}, {}, {"VORTA|16|El Instrumento NO es Válido"}},
      {{}, {{{"TP", "T", "4", "S"}}}, {}, {"VORTA|16|El Instrumento NO es Válido"}},
      {{}, {{{"TP", "T", "P", "S"}}}, {{}}, {"VORTA|0|El Emisor NO es Válido"}},
      {{{10, ""}, {14, "0.00"}}, {{{"TP", "T", "P", "S"}}}, {{{"MHAC"}}}, {}},
      {{{14, "0.00"}}, {{{"TP", "T", "P", "N"}}}, {{{"MHAC"}}}, {"VORTA|0|Falta Facial o Cantidad"}},
  };
  for (const auto& c : casos) {
    REMANGAR* p = Cargada(kBolsaGarantias, c.cambios);
    if (c.instrumento) conexion_->EncoleFilas(Columnas(4), *c.instrumento);
    if (c.emisor) conexion_->EncoleFilas(Columnas(1), *c.emisor);
    const std::size_t m = Posicion();
    p->ValideGarantia();
    EXPECT_EQ(Cajas(), c.cajas);
    // The number of statements proves that the check stops at its first failure: none when the
    // rate is missing, one when the instrument fails, two when it gets as far as the issuer.
    EXPECT_EQ(Desde(m).size(), (c.instrumento ? 1u : 0u) + (c.emisor ? 1u : 0u));
  }
}

// "Procesar": valued first, the multiples, the authoriser, the question; then the consecutive,
// the 26 arguments, the check of what was sent, the audit row with the system code, the request
// emptied and the grids refilled.
TEST_F(PantallaGarantias, ProcesarEnviaLaInstruccion) {
  REMANGAR* p = Cargada();
  Escoja(p);
  // Choosing the title has already run the reference valuation, but that does not count: only
  // "Valorar" opens the way to the send.
  p->btnIncluirOrden->click();
  EXPECT_EQ(Cajas(), Textos{"Sistema de Custodia|16|Favor Valorar antes de Procesar. Indique el monto del Aporte"});
  Valore(p, "150000", "1");
  Cajas();
  // The multiples answer is remembered from the valuation. It was only a warning there, and here
  // it stops the send.
  p->btnIncluirOrden->click();
  EXPECT_EQ(Cajas(), Textos{"Sistema de Custodia|16|Favor indicar una cantidad que cumpla con los múltiplos de la emisión"});
  Valore(p, "200000");
  // A face typed after the valuation asks for a new one; the screen's own rewrites do not.
  EXPECT_EQ(p->txtAporte->text(), "200,000.00");
  EXPECT_EQ(p->txtTransadoTraspaso->text(), "200,244.40");
  // The signal is emitted by hand, since only real typing raises it. It empties the traded amount
  // and the dirty price, and "Procesar" then refuses for lack of a valuation.
  p->txtAporte->textEdited(QStringLiteral("2"));
  EXPECT_TRUE(p->txtTransadoTraspaso->text().isEmpty());
  EXPECT_TRUE(p->txtPrecioSucio->text().isEmpty());
  p->btnIncluirOrden->click();
  EXPECT_EQ(Cajas(), Textos{"Sistema de Custodia|16|Favor Valorar antes de Procesar. Indique el monto del Aporte"});
  Valore(p, "200000");
  Cajas();
  std::size_t m = Posicion();
  // A cancelled authorisation ends the attempt before the question. Of the two clicks only the
  // second asks, so a single box is expected below.
  modales_.Guione("GeUsuMan", [](QDialog&) { return 0; });
  p->btnIncluirOrden->click();
  Autorice("GERENTEP");
  mensajes_.Responda(plataforma::vbNo);
  p->btnIncluirOrden->click();
  EXPECT_EQ(Desde(m), Textos{});
  EXPECT_EQ(Cajas(), Textos{"Traslado de Aporte en Valores|292|¿Desea realizar el traslado al TRAMONTEL?"});
  EXPECT_EQ(p->txtAporte->text(), "200,000.00") << "a stop before the send leaves the request";

  mensajes_.Responda(plataforma::vbYes);
  // The replies follow the order of sending: the highest consecutive, instrument and issuer, the
  // procedure with no rows, and the search for the new row. The 3 makes the new consecutive 4.
  EncoleValor("3");
  EncoleGarantiaValida();
  EncoleVacio();  // the procedure
  EncoleValor("1");
  m = Posicion();
  p->btnIncluirOrden->click();
  const Textos enviados = Desde(m);
  // Statements are read by index up to 7, so a shorter list has to stop the test here. Indices 1
  // and 2 are the instrument and issuer look-ups.
  ASSERT_GE(enviados.size(), 8u);
  EXPECT_EQ(enviados[0], "select max(cons) from bursatil..MSGAROPE where num_ope ='0002612000'");
  // The padded codes go trimmed, the three counts in three digits and the dirty price with its
  // four decimals. TRUSK goes as '2', while SAC goes as '1'. The short and the long account are
  // separate arguments.
  EXPECT_EQ(enviados[3],
            " exec bursatil..sp_Alta_INSTRUCCIONES '1', '000000', 'ALDEB', '000000', 'KTMHAC010373', 'MHAC', 'TP', "
            "'G270121', 200244.40, 200000.00, -28800.00, 'PENDIENTE', 'CORREDOR', '0002612000', 4, 'VALORES', 037, 040, "
            "048, 100.1222, 'VORTA', 'REMANGAR', 'ALDEB', '2', 'GERENTEP', '021010000000004'");
  // The procedure returns nothing, so success is decided by finding its row again with the same
  // operation, consecutive, issuer, instrument, series and face.
  EXPECT_EQ(enviados[4],
            "select 1 from bursatil..TRASAPOR where num_ope ='0002612000'and cons =  4 and nem_emi = 'MHAC' and nem_ins = "
            "'TP' and serie = 'G270121' and facial = 200000.00");
  // The details are a quoted SQL text, so the quotes inside it are doubled. The hour is assembled
  // from the server's clock as six digits without separators.
  EXPECT_EQ(enviados[5],
            "insert into bursatil..GEBITACO (sistema,cod_pro,fecha,hora,nemo_emp,usuario,datos) values ('VORTA','REMANGAR',"
            "getdate(),substring(convert(char(8),getdate(),108),1,2)+substring(convert(char(8),getdate(),108),4,2)+"
            "substring(convert(char(8),getdate(),108),7,2),'ALDEB','CORREDOR','[Custodio   ''ALDEB''][ Cuenta    "
            "''000000''][ Isin      ''KTMHAC010373''][ Transado  200244.40][ Facial    200000.00][ Deterioro -28800.00]"
            "[ Operacion ''0002612000''][ Traspaso por Aporte ]')");
  // After a send the transfers are read before the contributions, the reverse of their order in
  // the load.
  EXPECT_EQ(enviados[6], kTraspasos + " and cod_custodio = 'ALDEB' order by fecha");
  EXPECT_EQ(enviados[7], kAportes + " and Puesto = 'ALDEB' and Sucursal = 'ALDEB' order by Consecutivo");
  EXPECT_EQ(Cajas(), (Textos{"Traslado de Aporte en Valores|292|¿Desea realizar el traslado al TRAMONTEL?",
                             "Sistema de Custodia|64|Aporte realizado exitosamente."}));
  for (QLineEdit* c : {p->txtISINTraspaso, p->txtAporte, p->txtPrecioSucio, p->txtCuentaCustodia, p->txtCENAC, p->txtMultiplos})
    EXPECT_TRUE(c->text().isEmpty()) << c->objectName().toStdString();
  // The traded amount is left as one blank, which counts as not valued: that is what makes a
  // repeated click ask for a valuation and not send the contribution twice.
  EXPECT_EQ(p->txtTransadoTraspaso->text(), " ");
  EXPECT_EQ(p->txtCuentaLarga->text(), "021010000000004");
  // A second "Procesar" asks for a valuation first.
  p->btnIncluirOrden->click();
  EXPECT_EQ(Cajas(), Textos{"Sistema de Custodia|16|Favor Valorar antes de Procesar. Indique el monto del Aporte"});
}

// Not found afterwards: the failure and the audit row that says so; SAC sends '1'; an operation
// without guarantee rows takes consecutive 1; counts of 0 go as "0".
TEST_F(PantallaGarantias, ProcesarSinInstruccionRegistrada) {
  REMANGAR* p = Cargada();
  modales_.Guione("MEHLPAPO", [](QDialog&) {
    gIsinTraspaso = QStringLiteral("KTMHAC010373");
    gEmisorAyuda = QStringLiteral("MHAC");
    gCenacAyuda = QStringLiteral("1");
    return 1;
  });
  conexion_->EncoleFilas(Columnas(11), {{"MHAC ", "G270121   ", "21/01/2027", "04/11/2026", "14/12/2026", "9.2000", "01", "0", "C", "4", "1"}});
  conexion_->EncoleFilas(Columnas(3), {{"100.1222", "100122.20", "40"}});
  p->lblISINTraspaso_Click();
  Valore(p, "200000");
  Cajas();
  Autorice("GERENTEP");
  mensajes_.Responda(plataforma::vbYes);
  // max(cons) over no rows still returns one row, with an empty value; it is taken as 0 and the
  // consecutive becomes 1.
  conexion_->EncoleFilas(Columnas(1), {{""}});
  EncoleGarantiaValida();
  EncoleVacio();
  EncoleVacio();
  const std::size_t m = Posicion();
  p->btnIncluirOrden->click();
  const Textos enviados = Desde(m);
  ASSERT_GE(enviados.size(), 6u);
  // Counts of 0 lose the three-digit form used in the valuation, and the type goes as an unquoted
  // null because this list gave none.
  EXPECT_NE(enviados[3].find("'0002612000', 1, null, 0, 0, 0, 100.1222, 'VORTA', 'REMANGAR', 'ALDEB', '1', 'GERENTEP',"),
            std::string::npos)
      << enviados[3];
  EXPECT_NE(enviados[5].find("'[Aporte NO realizado. Custodio:   ''ALDEB''][ Cuenta"), std::string::npos) << enviados[5];
  EXPECT_EQ(Cajas().back(), "Sistema de Custodia|16|El aporte No fue realizado. Favor contactar a la Mesa de Ayuda.");
  // The request is emptied after a failed contribution as well, so trying again means choosing the
  // title and valuing it once more.
  EXPECT_TRUE(p->txtAporte->text().isEmpty());
}

// A count below zero goes with its sign in three digits.
TEST_F(PantallaGarantias, DiasNegativosConSigno) {
  REMANGAR* p = Cargada();
  // The maturity lies five days before today, 14-12-2026, and the negative count does not prevent
  // the valuation or the send.
  Escoja(p, "0", "100.1222", "09/12/2026");
  EXPECT_EQ(p->DiasVencimiento(), -5);
  Valore(p, "200000");
  Autorice("GERENTEP");
  mensajes_.Responda(plataforma::vbYes);
  // A highest consecutive of 1 gives the 2 expected in the arguments. Nothing is queued for the
  // procedure or the search after it, as only the text sent is checked here.
  EncoleValor("1");
  EncoleGarantiaValida();
  const std::size_t m = Posicion();
  p->btnIncluirOrden->click();
  ASSERT_GE(Desde(m).size(), 4u);
  // The sign comes in front of the three digits, so -5 is "-005", four characters long.
  EXPECT_NE(Desde(m)[3].find("'0002612000', 2, 'VALORES', -005, 040, 048, 100.1222,"), std::string::npos) << Desde(m)[3];
}

}  // namespace remangar_test_cpp
