// Loading a repurchase operation into the guarantee screen: its initial guarantee row with the
// currency, exchange factor, warranty and issue data, the smallest minimum and margin of its
// rows, and its contributions and transfer instructions.
#include <QComboBox>
#include <QLineEdit>
#include <QPalette>

#include "foundation/Funciones_Varias.h"
#include "foundation/ModUtil_Formatos.h"
#include "foundation/ModUtil_Literales.h"
#include "foundation/ModUtil_Sesion.h"
#include "foundation/NumeroDecimal.h"
#include "platform/ui/CajaMascara.h"
#include "platform/ui/Cuadricula.h"
#include "platform/ui/Mensajes.h"
#include "repo/guarantees/CamposGarantia.h"
#include "repo/guarantees/REMANGAR.h"
#include "repo/guarantees/RestriccionLlamador.h"

using CamposGarantia::Formatee;
using Funciones_Varias::DevuelvaColumna;
using ModUtil::EncierreEnComillas;

namespace remangar_carga_cpp {

// Background that MarqueFilaActual gives the current row in both grids.
const QColor kFilaActual(0x80, 0x80, 0x80);

// Where a column of the operation query goes and how it is shown (null: as sent).
struct ColumnaCaja {
  // Counted from 1 in the select list of CargueOperacion: 1 is m.cons, 2 is m.nemo_pue.
  int columna;
  // A pointer to member, not to a box, so one constant table serves any instance; MuestreOperacion
  // applies it to its own object with this->*.
  QLineEdit* REMANGAR::*caja;
  const char* formato;
};

const ColumnaCaja kColumnas[] = {
    {2, &REMANGAR::VendedorTxt, nullptr},
    {6, &REMANGAR::txtinstru, nullptr},
    {7, &REMANGAR::txtEmisor, nullptr},
    {8, &REMANGAR::codigoMoneda, nullptr},
    {13, &REMANGAR::Txttasa, "##0.00#"},
    {14, &REMANGAR::Txtfacial, "####,###,##0.00"},
    {15, &REMANGAR::txtPremio, nullptr},
    {16, &REMANGAR::Txtrendi, "#####,##0.00#"},
    {18, &REMANGAR::txtdiasven, "###,##0"},
    {19, &REMANGAR::txtdiasint, "###,##0"},
    {20, &REMANGAR::txtdiaspro, "###,##0"},
    {21, &REMANGAR::txtval_tra, "####,###,##0.00"},
    {22, &REMANGAR::cbomone_liq, nullptr},
    {24, &REMANGAR::txtval_fa, "####,###,##0.00"},
    {25, &REMANGAR::txtgar_reco, "##0.00"},
    {26, &REMANGAR::txtDiasRecompra, "###,###,##0"},
    {27, &REMANGAR::txtFechaPacto, nullptr},
    {28, &REMANGAR::txtISIN, nullptr},
    {29, &REMANGAR::nombreMoneda, nullptr},
    {30, &REMANGAR::txtGarntiaActualizado, "####,###,##0.00"},
    {31, &REMANGAR::txtGarantiaRequerido, "####,###,##0.00"},
    {32, &REMANGAR::txtTransadoActualizado, "####,###,##0.00"},
    {33, &REMANGAR::txtFactor, "####,###,##0.0000000000"},
    {34, &REMANGAR::txtPrecioVectorAporte, "####,###,##0.0000"},
    {35, &REMANGAR::txtDiasAcumualados, nullptr},
    {36, &REMANGAR::txtFechaRecompra, nullptr},
    {37, &REMANGAR::txtPorcentajeCobertura, "##0.00"},
    {38, &REMANGAR::txtMontoCobertura, "####,###,##0.00"},
    {39, &REMANGAR::txtCuentaHeader, nullptr},
};

// An invalid colour means the style's standard text colour. That case is needed because the
// palette stays on the box: without it, the red or blue of the previous operation would remain.
void ColoreeTexto(QLineEdit* caja, const QColor& color) {
  QPalette p = caja->palette();
  p.setColor(QPalette::Text, color.isValid() ? color : caja->style()->standardPalette().color(QPalette::Text));
  caja->setPalette(p);
}

// An empty grid has no row to mark. When rows exist but none is current, the first becomes current
// before its colour is set, so the row index is not negative.
void MarqueFilaActual(plataforma::Cuadricula* g) {
  if (g->CantidadFilas() == 0) return;
  if (g->FilaActual() < 0) g->FijeFilaActual(0, 0);
  g->FijeColorFila(g->FilaActual(), kFilaActual, QColor());
}

}  // namespace remangar_carga_cpp

// Leaving an empty box does nothing, so the user can pass through it without a query or a message.
void REMANGAR::CargueOperacion() {
  if (txtopera->text().trimmed().isEmpty()) return;
  // The number is brought to ten digits, so 123 is asked for as 0000000123. The padded text goes
  // back into the box because LeaMinimos, LleneAportes and LleneTraspasos read it from there.
  txtopera->setText(ModUtil::FormateeConMascara(txtopera->text().trimmed(), QStringLiteral("0000000000")));
  const QString numero = EncierreEnComillas(txtopera->text());
  // Asks for the initial row only (cons = 1), within the caller's restriction. The tables are
  // joined by equality, so a missing partner gives no row at all: an operation without a factor
  // for its pair of guarantee and settlement currencies, or without a 'Garante' position, is
  // reported like a number that does not exist.
  ModUtil::EjecuteSql(
      QStringLiteral("select m.cons,m.nemo_pue,m.nemo_sucur,m.pue_com,") +
      QStringLiteral("m.sucur_com,m.nemo_ins,m.nemo_emi,m.cod_mone,m.perio,") +
      QStringLiteral("convert(char(10),m.fec_ven,103),convert(char(10),m.fec_int,103),convert(char(10),m.fec_pro,103),vv.tasa, m.val_fa, ") +
      QStringLiteral("m.nemo_aval,m.rend_reco,m.ope_ant,m.dias_ven,m.dias_acu,") +
      QStringLiteral("m.dias_pro,m.val_tran,m.mone_liq,m.num_ope_pla,m.monto_ope,m.por_gar,m.dias_reco,convert(char(10),m.fec_pla,103),m.num_isi, des_mone,") +
      QStringLiteral("valor_garantia_actualizado, valor_garantia_requerido, valor_transado_actualizado, f.factor, m.precio_limp,") +
      QStringLiteral("m.dias_acu_inicial - m.dias_reco,  convert(char(10),m.fec_ope,103), m.por_descubierto, m.monto_fal,substring(v.Cuenta,9,6) as 'Cuenta', v.Cuenta as 'CuentaLarga'") +
      QStringLiteral(" from bursatil..MSGAROPE m, bursatil..GEMONEDA g, bursatil..FACTMULT f, custodia..vwInformation_warranty v, estandar..vista_EMISION vv  where m.num_ope = ") +
      numero +
      QStringLiteral(" and g.cod_mone = m.cod_mone and   g.cod_mone = f.cod_mon and   m.mone_liq = f.cod_liq and m.num_ope = v.NumeroContratoHoy and vv.num_isi = m.num_isi and v.Posicion = 'Garante'") +
      RestriccionLlamador::Condicion(QStringLiteral(" and nemo_pue = "), QStringLiteral(" and nemo_sucur = ")) +
      QStringLiteral(" and cons = 1"));
  if (Funciones_Varias::HayFila()) {
    MuestreOperacion();
  } else {
    // The result is released before the message box, so no query stays open while the user reads
    // it.
    ModUtil::CanceleResultados();
    plataforma::MsgBox(QStringLiteral("Esta Operación no Existe y/o No le Corresponde..: ") + txtopera->text());
  }
  txtPrecioVectorAporte->setEnabled(false);
  // Both grids are reloaded even when the operation was not found, since each begins by emptying
  // itself; rows of the previous operation do not stay under the new number.
  LleneAportes();
  LleneTraspasos();
}

// The current row of the operation query on the screen; the minimums asked after it.
void REMANGAR::MuestreOperacion() {
  // Every column has to be read before CanceleResultados below, because LeaMinimos starts another
  // query.
  for (const auto& c : remangar_carga_cpp::kColumnas) {
    const QString valor = DevuelvaColumna(c.columna);
    (this->*c.caja)->setText(c.formato ? Formatee(valor, c.formato) : valor);
  }
  // Kept in locals because LeaMinimos needs them after the result has been released.
  const QString puesto = DevuelvaColumna(2), sucursal = DevuelvaColumna(3);
  cboperio->setCurrentIndex(CamposGarantia::IndicePeriodicidad(DevuelvaColumna(9)));
  CamposGarantia::MuestreFecha(mskfec_ven, DevuelvaColumna(10));
  CamposGarantia::MuestreFecha(mskfec_int, DevuelvaColumna(11));
  CamposGarantia::MuestreFecha(mskfec_pro, DevuelvaColumna(12));
  // 01/01/1900 is the server's zero date, taken here as no payment date. The three day counts that
  // the table loop has just written are then replaced by "0", so this has to follow the loop.
  const bool sinPago = DevuelvaColumna(12).trimmed() == QLatin1String("01/01/1900");
  // Only "01" is shown as COLONES; any other code, an empty one included, is shown as DOLARES.
  const bool colones = DevuelvaColumna(22).trimmed() == QLatin1String("01");
  ModUtil::CanceleResultados();
  OculteTransadoAporte();
  if (sinPago)
    for (QLineEdit* c : {txtdiasven, txtdiasint, txtdiaspro}) c->setText(QStringLiteral("0"));
  cbomone_liq_Nombre->setText(colones ? QStringLiteral("COLONES") : QStringLiteral("DOLARES"));
  // Reads the amount back from its box, so it must come after the loop that fills it.
  MuestreCobertura();
  // Enabling the container does not enable the boxes that DeshabiliteGarantia disabled one by one:
  // Qt keeps an explicit disable on the child.
  DatosGar->setEnabled(true);
  LeaMinimos(puesto, sucursal);
  // Locked so that the number cannot change while its data is shown; LimpiePantalla unlocks it.
  txtopera->setEnabled(false);
}

// The title's traded amount is not shown: its box and its label "Transado" both hidden.
void REMANGAR::OculteTransadoAporte() {
  txtTransadoAporte->setVisible(false);
  txtTransadoAporte->setEnabled(false);
  lblTransadoAporte->setVisible(false);
}

// Red below zero, blue otherwise; no figure keeps the default colour.
void REMANGAR::MuestreCobertura() {
  txtPorcentajeCobertura->setEnabled(true);
  txtMontoCobertura->setEnabled(true);
  // The sign of the amount decides the colour of both boxes, whatever the percentage says: -150.25
  // turns both red, 0.00 turns both blue.
  const auto monto = ModUtil::LeaNumero(txtMontoCobertura->text());
  const QColor color = !monto ? QColor() : *monto < 0 ? QColor(Qt::red) : QColor(Qt::blue);
  remangar_carga_cpp::ColoreeTexto(txtMontoCobertura, color);
  remangar_carga_cpp::ColoreeTexto(txtPorcentajeCobertura, color);
}

// Looks at all the rows of the operation for this broker and branch, not just the initial one, and
// shows the lowest of each percentage: rows with 80 and 75 give 75.00.
void REMANGAR::LeaMinimos(const QString& puesto, const QString& sucursal) {
  ModUtil::EjecuteSql(QStringLiteral("select max(cons),sum(val_tran),min(garan_min),min(garan_mar) ") +
                      QStringLiteral(" from bursatil..MSGAROPE where num_ope = ") + EncierreEnComillas(txtopera->text()) +
                      QStringLiteral(" and nemo_pue = ") + EncierreEnComillas(puesto) + QStringLiteral(" and nemo_sucur = ") +
                      EncierreEnComillas(sucursal));
  // Aggregates without grouping return one row even when nothing matches, with nulls in it.
  // Columns 3 and 4 are the two minimums.
  if (Funciones_Varias::HayFila()) {
    txtgaran_min->setText(Formatee(DevuelvaColumna(3), "##0.00"));
    txtgaran_mar->setText(Formatee(DevuelvaColumna(4), "##0.00"));
  }
  ModUtil::CanceleResultados();
}

void REMANGAR::LleneAportes() {
  tablaAportes->Limpie();
  // A contribution without a movement date is listed with 01/01/1900 instead of a null.
  ModUtil::EjecuteSql(QStringLiteral(" select Consecutivo, TipoAporte, Isin,  convert(char(10),ISNULL(FechaMovimiento,'19000101'),103), MontoGarantia") +
                      QStringLiteral(" from bursatil..vista_APORTES where NumeroContratoNegociacion=") + EncierreEnComillas(txtopera->text()) +
                      RestriccionLlamador::Condicion(QStringLiteral(" and Puesto = "), QStringLiteral(" and Sucursal = ")) +
                      QStringLiteral(" order by Consecutivo"));
  // Column 5, the amount, goes in before column 4, the date, to suit the grid's headings.
  while (Funciones_Varias::HayFila())
    tablaAportes->AgregueFila({DevuelvaColumna(1).trimmed(), DevuelvaColumna(2).trimmed(), DevuelvaColumna(3).trimmed(),
                               Formatee(DevuelvaColumna(5), "####,###,##0.00"), DevuelvaColumna(4).trimmed()});
  remangar_carga_cpp::MarqueFilaActual(tablaAportes);
}

void REMANGAR::LleneTraspasos() {
  // The boxes get one blank, not an empty text, so a later test for emptiness has to trim first.
  for (QLineEdit* c : {txtEmisorTraspaso, txtInstrumentoTraspaso, txtSerieTraspaso, txtMontoTraspaso, txtTransadoTraspaso, txtEstadoTraspaso})
    c->setText(QStringLiteral(" "));
  tablaTraspasos->Limpie();
  // Here the caller is restricted by custodian code alone, not by broker and branch as in the
  // other queries.
  ModUtil::EjecuteSql(QStringLiteral(" select convert(char(10),fecha,103), nem_emi, nem_ins, serie,facial, transado,estado, observacion") +
                      QStringLiteral(" from bursatil..TRASAPOR where num_ope =") + EncierreEnComillas(txtopera->text()) +
                      RestriccionLlamador::Condicion(QStringLiteral(" and cod_custodio = ")) + QStringLiteral(" order by fecha"));
  // The blank fills the "Operación" column, which the query does not return; from there on the
  // grid runs one column ahead, with the face, column 5, shown sixth.
  while (Funciones_Varias::HayFila())
    tablaTraspasos->AgregueFila({DevuelvaColumna(1), DevuelvaColumna(2).trimmed(), DevuelvaColumna(3).trimmed(),
                                 DevuelvaColumna(4).trimmed(), QStringLiteral(" "), Formatee(DevuelvaColumna(5), "####,###,##0.00"),
                                 Formatee(DevuelvaColumna(6), "####,###,##0.00"), DevuelvaColumna(7), DevuelvaColumna(8).trimmed()});
  remangar_carga_cpp::MarqueFilaActual(tablaTraspasos);
}
