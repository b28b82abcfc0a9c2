/*
 * Shows the guarantee rows of one repurchase operation, one at a time, without writing to the
 * database. CargueOperacion reads the row with cons 1 plus the currency name and the percentages,
 * MuestreFila puts it on the panel, and LeaTotales reads the highest cons and the sum of val_tran.
 * Paso then moves by one consecutive, taking its position from txtcongar, and recalculates the
 * percentage. The broker and branch kept by MuestreFila are keys of the later queries, so a load
 * must come before totals and steps.
 */
#include "repo/guarantees/RECONGAR.h"

#include <QAction>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QVBoxLayout>

#include "foundation/CETBAR.h"
#include "foundation/ControlesPantalla.h"
#include "foundation/Funciones_Varias.h"
#include "foundation/ModUtil_Controles.h"
#include "foundation/ModUtil_Formatos.h"
#include "foundation/ModUtil_Literales.h"
#include "foundation/ModUtil_Sesion.h"
#include "foundation/NumeroDecimal.h"
#include "picklists/EtiquetaClic.h"
#include "platform/ui/BarraHerramientas.h"
#include "platform/ui/CajaMascara.h"
#include "platform/ui/EventosFoco.h"
#include "platform/ui/Mensajes.h"
#include "repo/guarantees/CamposGarantia.h"
#include "repo/guarantees/RestriccionLlamador.h"

using CamposGarantia::Caja;
using CamposGarantia::Formatee;
using Funciones_Varias::DevuelvaColumna;
using ModUtil::EncierreEnComillas;

namespace recongar_cpp {

// The columns 6 to 24 of a guarantee row that the panel shows (null: as sent).
struct ColumnaCaja {
  // Position from 1 in both the loading and the step select. Their first 24 columns must stay in
  // the same order, since MuestreFila reads either one through this table.
  int columna;
  QLineEdit* RECONGAR::*caja;
  const char* formato;
};
// The pairing goes by position, not by name: Txtfacial shows column 14, which is val_fa, while
// txtval_fa shows column 24, which is monto_ope. Likewise txtPremio takes nemo_aval and txtdiasint
// takes dias_acu.
const ColumnaCaja kColumnas[] = {
    {6, &RECONGAR::txtinstru, nullptr},          {7, &RECONGAR::txtEmisor, nullptr},
    {8, &RECONGAR::codigoMoneda, nullptr},       {13, &RECONGAR::Txttasa, "##0.00#"},
    {14, &RECONGAR::Txtfacial, "####,###,##0.00"}, {15, &RECONGAR::txtPremio, nullptr},
    {16, &RECONGAR::Txtrendi, "#####,##0.00#"},  {18, &RECONGAR::txtdiasven, "#####"},
    {19, &RECONGAR::txtdiasint, "#####"},        {20, &RECONGAR::txtdiaspro, "#####"},
    {21, &RECONGAR::txtval_tra, "####,###,##0.00"}, {22, &RECONGAR::cbomone_liq, nullptr},
    {24, &RECONGAR::txtval_fa, "####,###,##0.00"},
};

// Columns 5 to 14 of the step select. The final comma is needed because Paso appends nemo_aval,
// column 15, directly after it.
const QString kColumnasFila = QStringLiteral(
    "sucur_com,nemo_ins,nemo_emi,cod_mone,perio,"
    "convert(char(10),fec_ven,103),convert(char(10),fec_int,103),convert(char(10),fec_pro,103),tasa_facial, val_fa, ");

}  // namespace recongar_cpp

RECONGAR::RECONGAR(QWidget* padre) : QWidget(padre) {
  setObjectName(QStringLiteral("RECONGAR"));
  setWindowTitle(QStringLiteral("Garantías Aportadas"));
  // Creates the widgets that the following lines fill and disable, so it must run before them.
  ConstruyaControles();
  CamposGarantia::LleneListaPeriodicidad(cboperio);
  cbomone_liq->clear();
  cbomone_liq_Nombre->clear();
  codigoMoneda->setText(QStringLiteral("0"));
  hoy_ = CamposGarantia::HoyYTipoCambio();
  // The two type buttons only report what the loaded row is; the code sets them and the user
  // cannot.
  Dinero->setEnabled(false);
  Titulo->setEnabled(false);
  Tbar2->Boton(QStringLiteral("salir"))->setEnabled(true);
  DeshabiliteGarantia();
  // Until LeaTotales has run there is no known last row, and FijeTeclas treats any value up to 1
  // as nothing to step through.
  mayor_ = 0;
}

void RECONGAR::ConstruyaControles() {
  Tbar2 = CreeBarra(this, "Tbar2", {{"inicia", "Reinicia"}, {"anterior", "Garantía anterior"}, {"siguiente", "Garantía siguiente"}, {"salir", "Salir"}});
  CETBAR::AplaneBarra(Tbar2);
  connect(Tbar2, &plataforma::BarraHerramientas::BotonPulsado, this, &RECONGAR::Boton);
  auto* columna = new QVBoxLayout(this);
  columna->setMenuBar(Tbar2);
  columna->addWidget(ConstruyaEncabezado());
  columna->addWidget(ConstruyaGarantia(), 1);
}

QWidget* RECONGAR::ConstruyaEncabezado() {
  auto* marco = new QGroupBox(this);
  marco->setObjectName(QStringLiteral("Frame3D2"));
  auto* r = new QGridLayout(marco);
  // Clicking the label opens the list of operations; the second callback loads the operation
  // written in the box.
  const CamposGarantia::CajaOperacion operacion =
      CamposGarantia::Operacion(r, [this] { Label7_Click(); }, [this] { CargueOperacion(); });
  Label7 = operacion.etiqueta, txtopera = operacion.caja;
  CamposGarantia::Fila(r, 0, 1, "Consecutivo:", txtcongar = Caja(marco, "txtcongar"))->setObjectName(QStringLiteral("Label8"));
  Dinero = new QRadioButton(QStringLiteral("Dinero"), marco);
  Dinero->setObjectName(QStringLiteral("Dinero"));
  Titulo = new QRadioButton(QStringLiteral("Título"), marco);
  Titulo->setObjectName(QStringLiteral("Titulo"));
  // Both buttons share a parent, so Qt makes them exclusive: checking one unchecks the other.
  Titulo->setChecked(true);
  r->addWidget(Dinero, 0, 4);
  r->addWidget(Titulo, 0, 5);
  return marco;
}

QWidget* RECONGAR::ConstruyaGarantia() {
  DatosGar = new QGroupBox(this);
  DatosGar->setObjectName(QStringLiteral("DatosGar"));
  auto* r = new QGridLayout(DatosGar);
  CamposGarantia::Fila(r, 0, 0, "Instrumento", txtinstru = Caja(DatosGar, "txtinstru"));
  CamposGarantia::Fila(r, 0, 1, "Emisor ", txtEmisor = Caja(DatosGar, "txtEmisor"));
  CamposGarantia::Fila(r, 1, 0, "Facial", Txtfacial = Caja(DatosGar, "Txtfacial"));
  CamposGarantia::Fila(r, 1, 1, "Moneda", codigoMoneda = Caja(DatosGar, "codigoMoneda"), nombreMoneda = Caja(DatosGar, "nombreMoneda"));
  cboperio = new QComboBox(DatosGar);
  cboperio->setObjectName(QStringLiteral("cboperio"));
  lblPeriodicidad = CamposGarantia::Fila(r, 2, 0, "Periodicidad", cboperio);
  lblPremio = CamposGarantia::Fila(r, 2, 1, "Premio", txtPremio = Caja(DatosGar, "txtPremio"));
  lblTasa = CamposGarantia::Fila(r, 3, 0, "Tasa", Txttasa = Caja(DatosGar, "Txttasa"));
  CamposGarantia::Fila(r, 3, 1, "Mon. Liq.", cbomone_liq = Caja(DatosGar, "cbomone_liq"), cbomone_liq_Nombre = Caja(DatosGar, "cbomone_liq_Nombre"));
  CamposGarantia::Fila(r, 4, 0, "Rendimiento", Txtrendi = Caja(DatosGar, "Txtrendi"));
  CamposGarantia::Fila(r, 4, 1, "Trans. Gar.", txtval_tra = Caja(DatosGar, "txtval_tra"), txtgar_reco = Caja(DatosGar, "txtgar_reco"));
  CamposGarantia::Fila(r, 5, 0, "Monto Oper.", txtval_fa = Caja(DatosGar, "txtval_fa"));
  CamposGarantia::Fila(r, 5, 1, "% Cumplim.", txtgaran_min = Caja(DatosGar, "txtgaran_min"));
  CamposGarantia::Fila(r, 6, 0, "% Margen", txtgaran_mar = Caja(DatosGar, "txtgaran_mar"));
  Frame3D1 = new QGroupBox(DatosGar);
  Frame3D1->setObjectName(QStringLiteral("Frame3D1"));
  auto* f = new QGridLayout(Frame3D1);
  CamposGarantia::Fila(f, 0, 0, "Venc.", mskfec_ven = CamposGarantia::CajaFecha(Frame3D1, "mskfec_ven"), txtdiasven = Caja(Frame3D1, "txtdiasven"));
  CamposGarantia::Fila(f, 1, 0, "Inter.", mskfec_int = CamposGarantia::CajaFecha(Frame3D1, "mskfec_int"), txtdiasint = Caja(Frame3D1, "txtdiasint"));
  CamposGarantia::Fila(f, 2, 0, "Prox.", mskfec_pro = CamposGarantia::CajaFecha(Frame3D1, "mskfec_pro"), txtdiaspro = Caja(Frame3D1, "txtdiaspro"));
  r->addWidget(Frame3D1, 7, 0, 1, 4);
  return DatosGar;
}

void RECONGAR::DeshabiliteGarantia() {
  // The day-count boxes need no entry because they are children of Frame3D1, and Qt disables
  // children along with their parent.
  for (QWidget* w : std::initializer_list<QWidget*>{txtinstru, txtEmisor, Txtfacial, codigoMoneda, cboperio, Frame3D1, txtPremio, Txtrendi,
                                                    txtgar_reco, cbomone_liq, cbomone_liq_Nombre, txtval_tra, txtval_fa, txtgaran_min,
                                                    txtgaran_mar, Txttasa, mskfec_ven, mskfec_int, mskfec_pro})
    w->setEnabled(false);
  // These labels are found by their exact caption, including the blank after "Emisor". A caption
  // changed in ConstruyaGarantia must be changed here too, or its label stays enabled. The search
  // is recursive, so it also reaches the date labels inside Frame3D1.
  for (QLabel* l : DatosGar->findChildren<QLabel*>())
    for (const char* t : {"Instrumento", "Emisor ", "Facial", "Venc.", "Inter.", "Prox."})
      if (l->text() == QString::fromUtf8(t)) l->setEnabled(false);
}

void RECONGAR::Boton(const QString& clave) {
  if (clave == QLatin1String("inicia"))
    LimpiePantalla();
  else if (clave == QLatin1String("anterior"))
    Paso(-1);
  else if (clave == QLatin1String("siguiente"))
    Paso(1);
  else if (clave == QLatin1String("salir"))
    close();
}

void RECONGAR::fecha_hora(QString& fecha, QString& hora, const QString& estilo) { CamposGarantia::FechaHora(fecha, hora, estilo); }

// Empties the panel for another operation. The broker, branch, highest cons and sum of the last
// load are not reset here; the next load replaces them.
void RECONGAR::LimpiePantalla() {
  for (QLineEdit* c : {Txttasa, txtPremio, Txtfacial, txtinstru, txtEmisor}) c->clear();
  cboperio->setCurrentIndex(0);
  for (plataforma::CajaMascara* f : {mskfec_ven, mskfec_int, mskfec_pro}) f->FijeTexto(QString());
  for (QLineEdit* c : {txtdiasven, txtdiasint, txtdiaspro, Txtrendi, cbomone_liq, cbomone_liq_Nombre, txtval_tra, txtval_fa, txtgar_reco,
                       txtopera, txtcongar})
    c->clear();
  // A successful load leaves this box disabled, and a disabled widget cannot take the focus, so
  // enabling comes first.
  txtopera->setEnabled(true);
  txtopera->setFocus();
  DeshabiliteGarantia();
  for (const char* clave : {"anterior", "siguiente", "salir"}) Tbar2->Boton(QString::fromLatin1(clave))->setEnabled(true);
  for (QLineEdit* c : {txtgaran_min, txtgaran_mar, codigoMoneda, nombreMoneda}) c->clear();
}

// The account the list hands back is not used here.
void RECONGAR::Label7_Click() {
  if (CamposGarantia::EscojaOperacion(this, txtopera)) plataforma::SalgaConTab(txtopera);
}

void RECONGAR::CargueOperacion() {
  if (txtopera->text().trimmed().isEmpty()) return;
  // Pads the number to ten digits, 123 becoming 0000000123, because num_ope is compared with a
  // quoted literal.
  txtopera->setText(ModUtil::FormateeConMascara(txtopera->text().trimmed(), QStringLiteral("0000000000")));
  // All three tables are joined by equality, so a guarantee row is found only if its currency
  // exists in GEMONEDA and its pair of currency and settlement currency exists in FACTMULT. The
  // caller's restriction also applies, which is why the message below speaks of an operation that
  // is missing or belongs to someone else.
  ModUtil::EjecuteSql(QStringLiteral("select m.cons,m.nemo_pue,m.nemo_sucur,m.pue_com,") +
                      QStringLiteral("m.sucur_com,m.nemo_ins,m.nemo_emi,m.cod_mone,m.perio,") +
                      QStringLiteral("convert(char(10),m.fec_ven,103),convert(char(10),m.fec_int,103),convert(char(10),m.fec_pro,103),m.tasa_facial, m.val_fa, ") +
                      QStringLiteral("m.nemo_aval,m.rend_ofre,m.ope_ant,m.dias_ven,m.dias_acu,") +
                      QStringLiteral("m.dias_pro,m.val_tran,m.mone_liq,m.num_ope_pla,m.monto_ope,m.por_gar,garan_min,garan_mar, des_mone ") +
                      QStringLiteral(" from bursatil..MSGAROPE m, bursatil..GEMONEDA g, bursatil..FACTMULT f  where m.num_ope = ") +
                      EncierreEnComillas(txtopera->text()) +
                      QStringLiteral(" and g.cod_mone = m.cod_mone and   g.cod_mone = f.cod_mon and   m.mone_liq = f.cod_liq") +
                      RestriccionLlamador::Condicion(QStringLiteral(" and nemo_pue = "), QStringLiteral(" and nemo_sucur = ")) +
                      QStringLiteral(" and cons = 1"));
  // When nothing is found the panel stays as it was and the box stays enabled, so the number can
  // be corrected.
  if (!Funciones_Varias::HayFila()) {
    ModUtil::CanceleResultados();
    plataforma::MsgBox(QStringLiteral("Esta Operación no Existe y/o No le Corresponde..: ") + txtopera->text());
    return;
  }
  // Must precede LeaTotales: it stores the broker and branch used there and ends this query before
  // the next one starts.
  MuestreFila(true);
  // Qt ignores setChecked(false) on the checked button of an exclusive pair, so the change comes
  // from checking the other one. With no instrument, the first line alone may change nothing and
  // the second then moves the mark to Dinero.
  Titulo->setChecked(!txtinstru->text().trimmed().isEmpty());
  Dinero->setChecked(txtinstru->text().trimmed().isEmpty());
  DatosGar->setEnabled(true);
  LeaTotales();
  // The load shows cons 1, so there is nothing before it, and a next row exists only if the
  // highest cons is above 1.
  Tbar2->Boton(QStringLiteral("siguiente"))->setEnabled(mayor_ > 1);
  Tbar2->Boton(QStringLiteral("anterior"))->setEnabled(false);
  // Locked until LimpiePantalla, because Paso reads the operation from this box as part of its
  // key.
  txtopera->setEnabled(false);
}

// The current row of a loading or step query on the panel; the loading's own columns too.
void RECONGAR::MuestreFila(bool conCarga) {
  // The padded text is also the current position: Paso turns 0000000002 back into 2.
  txtcongar->setText(ModUtil::FormateeConMascara(DevuelvaColumna(1).trimmed(), QStringLiteral("0000000000")));
  puesto_ = DevuelvaColumna(2);
  sucursal_ = DevuelvaColumna(3);
  for (const auto& c : recongar_cpp::kColumnas) {
    // A null format in the table leaves the value as it was sent.
    const QString valor = DevuelvaColumna(c.columna);
    (this->*c.caja)->setText(c.formato ? Formatee(valor, c.formato) : valor);
  }
  cboperio->setCurrentIndex(CamposGarantia::IndicePeriodicidad(DevuelvaColumna(9)));
  CamposGarantia::MuestreFecha(mskfec_ven, DevuelvaColumna(10));
  CamposGarantia::MuestreFecha(mskfec_int, DevuelvaColumna(11));
  CamposGarantia::MuestreFecha(mskfec_pro, DevuelvaColumna(12));
  // Any settlement code other than 01 is shown as DOLARES.
  cbomone_liq_Nombre->setText(DevuelvaColumna(22).trimmed() == QLatin1String("01") ? QStringLiteral("COLONES") : QStringLiteral("DOLARES"));
  // Columns 25 to 28 exist only in the loading select; the step select ends at 24. After a step
  // the minimum, the margin and the currency name therefore remain those of the load, while
  // CalculePorcentaje replaces the stored percentage.
  if (conCarga) {
    txtgar_reco->setText(Formatee(DevuelvaColumna(25), "##0.00"));
    txtgaran_min->setText(Formatee(DevuelvaColumna(26), "##0.00"));
    txtgaran_mar->setText(Formatee(DevuelvaColumna(27), "##0.00"));
    nombreMoneda->setText(DevuelvaColumna(28));
  }
  // Ends the query for both callers, so they must not read further columns after this method.
  ModUtil::CanceleResultados();
}

void RECONGAR::LeaTotales() {
  // An aggregate without grouping returns one row even when nothing matches. Broker and branch
  // limit the maximum and the sum to the same rows that Paso can reach.
  ModUtil::EjecuteSql(QStringLiteral("select max(cons),sum(val_tran)") + QStringLiteral(" from bursatil..MSGAROPE where num_ope = ") +
                      EncierreEnComillas(txtopera->text()) + QStringLiteral(" and nemo_pue = ") + EncierreEnComillas(puesto_) +
                      QStringLiteral(" and nemo_sucur = ") + EncierreEnComillas(sucursal_));
  if (Funciones_Varias::HayFila()) {
    // A text that is not a number becomes 0, which leaves stepping disabled.
    mayor_ = DevuelvaColumna(1).trimmed().toInt();
    // Kept as formatted text; CalculePorcentaje converts it back to a number when it needs one.
    suma_ = Formatee(DevuelvaColumna(2), "####,###,##0.00");
  }
  ModUtil::CanceleResultados();
}

void RECONGAR::Paso(int sentido) {
  // From 0000000002, going back looks for cons 1 and going forward for cons 3. The query asks for
  // that exact number, not for the nearest row.
  const int buscado = txtcongar->text().trimmed().toInt() + sentido;
  ModUtil::EjecuteSql(QStringLiteral("select cons,nemo_pue,nemo_sucur,pue_com,") + recongar_cpp::kColumnasFila +
                      QStringLiteral("nemo_aval,rend_ofre,ope_ant,dias_ven,dias_acu,") +
                      QStringLiteral("dias_pro,val_tran,mone_liq,num_ope_pla,monto_ope ") +
                      QStringLiteral(" from bursatil..MSGAROPE where num_ope = ") + EncierreEnComillas(txtopera->text()) +
                      QStringLiteral(" and nemo_pue = ") + EncierreEnComillas(puesto_) + QStringLiteral(" and nemo_sucur = ") +
                      EncierreEnComillas(sucursal_) + QStringLiteral(" and cons = ") +
                      ModUtil::FormateeConMascara(QString::number(buscado), QStringLiteral("#########0")));
  // Without such a row the panel, the percentage and the buttons stay as they are.
  if (!Funciones_Varias::HayFila()) return ModUtil::CanceleResultados();
  // Comes first because the calls below read the new row's instrument, amounts and consecutive
  // from the boxes.
  MuestreFila(false);
  MuestreTipo(!txtinstru->text().trimmed().isEmpty(), sentido < 0);
  CalculePorcentaje();
  FijeTeclas(txtcongar->text().trimmed().toInt());
}

// A title row shows its dates, periodicity, premium and rate; a cash row hides them only when
// reached going back.
void RECONGAR::MuestreTipo(bool titulo, bool ocultaDinero) {
  Titulo->setChecked(titulo);
  Dinero->setChecked(!titulo);
  // For a cash row reached going forward, the controls below keep whatever visibility they had.
  if (!titulo && !ocultaDinero) return;
  for (QWidget* w : std::initializer_list<QWidget*>{Frame3D1, lblPeriodicidad, lblPremio, lblTasa, cboperio, txtPremio, Txttasa})
    w->setVisible(titulo);
}

void RECONGAR::FijeTeclas(int n) {
  QAction* anterior = Tbar2->Boton(QStringLiteral("anterior"));
  QAction* siguiente = Tbar2->Boton(QStringLiteral("siguiente"));
  // With a highest cons of 3, row 1 allows only next, row 2 both and row 3 only previous. A number
  // outside 1 to 3 matches no branch and leaves the buttons unchanged.
  if (mayor_ <= 1) {
    anterior->setEnabled(false), siguiente->setEnabled(false);
  } else if (n == 1) {
    anterior->setEnabled(false), siguiente->setEnabled(true);
  } else if (n > 1 && n < mayor_) {
    anterior->setEnabled(true), siguiente->setEnabled(true);
  } else if (n == mayor_) {
    anterior->setEnabled(true), siguiente->setEnabled(false);
  }
}

void RECONGAR::CalculePorcentaje() {
  // Without an operation amount there is nothing to divide by, and the percentage already shown
  // remains.
  if (txtval_fa->text().isEmpty()) return;
  txtval_fa->setText(Formatee(txtval_fa->text(), "####,###,##0.00"));
  QString suma = suma_;
  // A row beyond the highest cons read at loading is not in the stored sum, so its own val_tran is
  // added for this calculation. With a maximum of 3 and a sum of 1,000.00, row 4 with 200.00 gives
  // 1200.00. If either number cannot be read, the stored sum is used; suma_ itself does not
  // change.
  if (txtcongar->text().trimmed().toInt() > mayor_) {
    const auto total = ModUtil::LeaNumero(suma_), fila = ModUtil::LeaNumero(txtval_tra->text());
    if (total && fila) suma = ModUtil::FormateeConMascara(*total + *fila, QStringLiteral("0.00"));
  }
  txtgar_reco->setText(PorcentajeGarantia(suma, txtval_fa->text()));
}

QString RECONGAR::PorcentajeGarantia(const QString& suma, const QString& monto) {
  const auto s = ModUtil::LeaNumero(suma), m = ModUtil::LeaNumero(monto);
  // Unreadable input or a zero amount gives an empty text. The zero test must stay ahead of the
  // division, whose result is dereferenced without a check.
  if (!s || !m || m->EsCero()) return QString();
  const auto cociente = s->Divida(*m, 20);
  // The result is the excess of the guarantees over the amount, not their ratio: 1,150,000 over
  // 1,000,000 gives 1.15 and so 15.00, while 900,000 gives -10.00.
  const ModUtil::NumeroDecimal porcentaje = ((*cociente - ModUtil::NumeroDecimal(1)) * ModUtil::NumeroDecimal(100)).Redondeado(2);
  // The limit is tested after rounding: 999.99 is still shown, but 12 over 1 gives 1100 and
  // returns "0". Negative results have no limit.
  if (porcentaje > ModUtil::LeaNumero(QStringLiteral("999.99")).value()) return QStringLiteral("0");
  return ModUtil::FormateeConMascara(porcentaje, QStringLiteral("#####0.00"));
}
