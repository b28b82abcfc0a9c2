// The entry of a contribution or a return on tab 0: the account, the ISIN, the balance that may
// be moved, the amount and its valuation. Nothing here writes to the database.
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

#include "foundation/Funciones_Varias.h"
#include "foundation/Funciones_Varias_Controles.h"
#include "foundation/ModUtil_Controles.h"
#include "foundation/ModUtil_Formatos.h"
#include "foundation/ModUtil_Literales.h"
#include "foundation/ModUtil_Sesion.h"
#include "picklists/ConVal_Escoja.h"
#include "picklists/EtiquetaClic.h"
#include "picklists/GlobalesListas.h"
#include "platform/ui/Cuadricula.h"
#include "platform/ui/EjecutorModal.h"
#include "platform/ui/EventosFoco.h"
#include "platform/ui/FiltroTeclas.h"
#include "platform/ui/Mensajes.h"
#include "repo/account/CEHLPLEM.h"
#include "repo/account/GrillaReporto.h"
#include "repo/account/REPORCTA.h"
#include "shell/GlobalesConsola.h"

namespace reporcta_aporte_cpp {

// Display masks for the entry boxes: amounts carry two decimals, prices, margin and compliance
// figures eight, and the exchange rate four.
const QString kMonto = QStringLiteral("###,###,###,###,###,##0.00");
const QString kPrecio = QStringLiteral("###,##0.00000000");
const QString kTipoCambio = QStringLiteral("###,###,###,###,###,##0.0000");
const QString kSinReporto =
    QStringLiteral("No existen datos en reportos en cuenta registrados con estos valores, favor verifique");

QString Lit(const QLineEdit* caja) { return ModUtil::EncierreEnComillas(caja->text()); }
// Reads from the current row of the open result, so callers fetch a row first and take their
// columns before cancelling the results.
QString Columna(int n) { return Funciones_Varias::DevuelvaColumna(n).trimmed(); }
QString Formato(const QString& valor, const QString& mascara) { return ModUtil::FormateeConMascara(valor.trimmed(), mascara); }

// The box's text, padded with zeros on the left to six characters.
QString SeisDigitos(const QString& texto) { return texto.trimmed().rightJustified(6, QLatin1Char('0')); }

// An amount of the current row read exactly; zero when the column is empty.
ModUtil::NumeroDecimal MontoColumna(int n) { return GrillaReporto::Monto(Columna(n)).value_or(ModUtil::NumeroDecimal()); }

// What of the entry of the current row of the look-up is no longer in repo: settled (20),
// returned (21) and expired (22).
ModUtil::NumeroDecimal FueraDelReporto() { return MontoColumna(20) + MontoColumna(21) + MontoColumna(22); }

// What waits to be returned from the entry `id`: column 18 of its row under the filter of returns
// waiting (`filtros` the look-up's own), zero when it has none.
ModUtil::NumeroDecimal DevolucionesEnEspera(const QString& filtros, const QString& id) {
  // Runs the same look-up as BusqueReporto with the same filters, but narrowed to state PENDDEV,
  // so the row ids of both can be compared. Any earlier result must be cancelled by then.
  ModUtil::EjecuteSql(QStringLiteral("exec custodia..sp_ExtraeReportosCuenta ") + filtros +
                      QStringLiteral(", @EsAprobador = 0, @ReportosMostrar = 1, @estadoRepCta = 'PENDDEV'"));
  // Starts at zero, which is the answer when no row carries the id. The loop assigns rather than
  // adds, so if the id came in several rows the last one would count.
  ModUtil::NumeroDecimal espera;
  while (Funciones_Varias::HayFila())
    if (Columna(1) == id) espera = MontoColumna(18);
  ModUtil::CanceleResultados();
  return espera;
}

}  // namespace reporcta_aporte_cpp

// Wires the entry so that a changed key box empties what was derived from it, and leaving the box
// derives it again. QLineEdit::textChanged also fires when code sets a different text, so the
// handlers below run during the look-ups too, and the order in which those write the boxes
// matters.
void REPORCTA::ConecteEntrada() {
  for (QLineEdit* c : {txtCuentaCustodia, txtISINTraspaso, txtMontoTraspaso}) {
    plataforma::InstaleEntrada(c, [c] { ModUtil::Sel(c); });
    plataforma::InstaleFiltroTeclas(c, [c](int& t) { Funciones_Varias::AvanceConEnter(c, t); });
  }
  // Balance, amount, valuation and grids belong to the old account. Clearing them at the first
  // keystroke keeps them from standing beside another account until SalgaCuenta looks it up.
  connect(txtCuentaCustodia, &QLineEdit::textChanged, this, [this] {
    for (QLineEdit* c : {txtCuentaLarga, txtMontoCustodia, txtMontoTraspaso, txtMontoValorado, txtPrecioVec, txtTipCam})
      c->clear();
    VacieCuatroGrillas();
  });
  plataforma::InstaleSalida(txtCuentaCustodia, [this] { SalgaCuenta(); });
  lblCuenta->alClic = [this] { EscojaCuenta(); };
  // Besides the amounts, the issue's own data goes, including the centre that EsLocal compares and
  // the rate that ValoreAporte demands.
  connect(txtISINTraspaso, &QLineEdit::textChanged, this, [this] {
    for (QLineEdit* c : {txtSerieTraspaso, txtEmisorTraspaso, txtInstrumentoTraspaso, txtCENAC, txtMontoCustodia,
                         txtMontoTraspaso, txtMontoValorado, txtMonIsin, txtPrecioVec, txtTipCam, txtMontoCumplimiento,
                         txtCumplimiento, txtCartera})
      c->clear();
    // Index 0 counts as no currency. The change reaches CambieMoneda, which returns at once for it
    // and so starts no query.
    cboMoneda->setCurrentIndex(0);
    VacieCuatroGrillas();
  });
  plataforma::InstaleSalida(txtISINTraspaso, [this] { SalgaIsin(); });
  lblIsin->alClic = [this] { EscojaIsin(); };
  // Fires for amounts written by code as well, and LimpieValoracion empties txtMontoValorado. Code
  // that fills both boxes must therefore write txtMontoTraspaso first.
  connect(txtMontoTraspaso, &QLineEdit::textChanged, this, [this] { LimpieValoracion(); });
  plataforma::InstaleSalida(txtMontoTraspaso, [this] { SalgaMonto(); });
  connect(cboMoneda, &QComboBox::currentIndexChanged, this, [this] { CambieMoneda(); });
  connect(cmdValorar, &QPushButton::clicked, this, [this] { ValoreAporte(); });
  // The clicked signal comes from a click and not from setChecked, so checking these buttons in
  // code does not restart the screen.
  for (QRadioButton* o : {optTraspaso, optDevolucion})
    connect(o, &QRadioButton::clicked, this, [this] { IniciePantalla(); });
  // The ISIN box is enabled and the focus placed after IniciePantalla, so that the restart cannot
  // override them.
  connect(optValores, &QRadioButton::clicked, this, [this] {
    IniciePantalla();
    txtISINTraspaso->setEnabled(true);
    txtCuentaCustodia->setFocus();
  });
}

bool REPORCTA::EsDevolucion() const { return optDevolucion->isChecked(); }
// Without the test for an empty centroLocal_, an issue not yet loaded, whose txtCENAC is empty,
// would match it and pass as local.
bool REPORCTA::EsLocal() const { return !centroLocal_.isEmpty() && txtCENAC->text().trimmed() == centroLocal_; }
QString REPORCTA::MonedaValoracion() const { return cboMoneda->currentText().left(3); }

// The open contracts in tablaContratos are left alone, as they are not emptied by a change of
// account or ISIN.
void REPORCTA::VacieCuatroGrillas() {
  for (plataforma::Cuadricula* g : {tablaTraspasos, tablaDetalle, tablaSaldos, tablaDetalleSaldos}) g->Limpie();
}

// The valued amount, the valuation, its price and the margin.
void REPORCTA::LimpieValoracion() {
  // Leaves txtTipCam and txtPrecioVec in place. The rate depends on the currencies and not on the
  // amount, and ValoreAporte refuses to run without it.
  for (QLineEdit* c : {txtMontoValorado, txtValoradoMargen, txtPrecio, txtMontoMargen, txtMargen}) c->clear();
}

// Finds the active account whose cod_cta and cod_sub joined equal the given text, and keeps its
// long form, which the balance and repo queries use. False means the user was told and the box
// emptied.
bool REPORCTA::BusqueCuentaLarga(const QString& cuenta) {
  ModUtil::EjecuteSql(QStringLiteral("select cuenta from marbo..CECUENTA where nem_dep = ") +
                      reporcta_aporte_cpp::Lit(txtDepositante) + QStringLiteral(" and nem_suc = ") +
                      reporcta_aporte_cpp::Lit(txtSucursal) + QStringLiteral(" and cod_cta + cod_sub = ") +
                      ModUtil::EncierreEnComillas(cuenta) + QStringLiteral(" and estado = 'A'"));
  const bool hay = Funciones_Varias::HayFila();
  const QString larga = hay ? reporcta_aporte_cpp::Columna(1) : QString();
  ModUtil::CanceleResultados();
  if (!hay) {
    plataforma::MsgBox(QStringLiteral(" La cuenta : ") + cuenta + QStringLiteral(" no existe o se encuentra inactiva"),
                       plataforma::vbExclamation, gNombreEmpresa);
    // Emptying the box fires its textChanged handler, which also removes the long account and the
    // amounts of the rejected entry.
    txtCuentaCustodia->clear();
    txtCuentaCustodia->setFocus();
    return false;
  }
  txtCuentaLarga->setText(larga);
  return true;
}

void REPORCTA::SalgaCuenta() {
  if (!txtCuentaCustodia->text().isEmpty()) {
    // Pads before the look-up: "1234" becomes "001234", while a text longer than six characters
    // stays whole. The order matters, because the changed text clears txtCuentaLarga, which
    // BusqueCuentaLarga then fills.
    txtCuentaCustodia->setText(reporcta_aporte_cpp::SeisDigitos(txtCuentaCustodia->text()));
    if (!BusqueCuentaLarga(txtCuentaCustodia->text())) return;
  }
  // Account and ISIN may be entered in either order. Whichever box is left second finds the other
  // filled and runs Complete; SalgaIsin ends with the same test.
  if (!txtISINTraspaso->text().isEmpty() && !txtCuentaCustodia->text().isEmpty()) Complete();
}

void REPORCTA::EscojaCuenta() {
  ConVal::EscojaCuentaDepositante(*txtDepositante, *txtSucursal, *txtCuentaCustodia, false, true);
  if (!txtCuentaCustodia->text().isEmpty()) BusqueCuentaLarga(txtCuentaCustodia->text());
}

void REPORCTA::EscojaIsin() {
  // Both the box and the shared gIsinTraspaso are emptied first, so closing the list without a
  // choice leaves no ISIN and an earlier choice is not taken again.
  txtISINTraspaso->clear();
  gIsinTraspaso.clear();
  CEHLPLEM lista(this);
  plataforma::MuestreModal(lista);
  if (!gIsinTraspaso.trimmed().isEmpty()) txtISINTraspaso->setText(gIsinTraspaso.trimmed());
  if (!txtISINTraspaso->text().isEmpty()) SalgaIsin();
}

// Loads the issue, then the exchange rate between its currency and the valuation currency, and
// goes on to Complete when an account is present. An unknown issue empties the box and ends the
// step.
void REPORCTA::SalgaIsin() {
  using reporcta_aporte_cpp::Columna;
  const QString isin = txtISINTraspaso->text();
  if (isin.isEmpty()) return;
  // The procedure is told whether the ISIN is for a return ('DEV') or a contribution ('TRA'), so
  // the permitted issues can differ between the two.
  ModUtil::EjecuteSql(QStringLiteral("exec custodia..sp_DatosIsinReportoCta ") + ModUtil::EncierreEnComillas(isin) +
                      (EsDevolucion() ? QStringLiteral(",'DEV'") : QStringLiteral(",'TRA'")));
  if (!Funciones_Varias::HayFila()) {
    ModUtil::CanceleResultados();
    plataforma::MsgBox(QStringLiteral(" El Código Isin : ") + isin +
                           QStringLiteral(" no existe o no está permitido su uso para reportos en cuenta "),
                       plataforma::vbExclamation, gNombreEmpresa);
    txtISINTraspaso->clear();
    txtISINTraspaso->setFocus();
    return;
  }
  txtSerieTraspaso->setText(Columna(1));
  txtEmisorTraspaso->setText(Columna(2));
  txtInstrumentoTraspaso->setText(Columna(3));
  txtCENAC->setText(Columna(4));
  txtOrigen->setText(Columna(7));
  txtMonIsin->setText(Columna(8));
  // Held in a local until the results are cancelled: setting the combo can fire CambieMoneda,
  // which for a return runs queries of its own.
  const QString moneda = Columna(9);
  txtCartera->setText(Columna(10));
  ModUtil::CanceleResultados();
  ModUtil::ValorCombo(cboMoneda, moneda);
  cboMoneda->setEnabled(false);
  // Needs txtMonIsin and the combo already set, since both currencies are read from the screen.
  ModUtil::EjecuteSql(QStringLiteral("exec custodia..sp_ExtraeFactorTipoCambio @monIns = ") +
                      reporcta_aporte_cpp::Lit(txtMonIsin) + QStringLiteral(", @monVal = ") +
                      ModUtil::EncierreEnComillas(MonedaValoracion()));
  if (Funciones_Varias::HayFila()) {
    // Only "0" in the first column means the rate was found; any other value, even an empty one,
    // stops here before Complete.
    const bool falta = Columna(1) != QLatin1String("0");
    const QString factor = Columna(2);
    ModUtil::CanceleResultados();
    if (falta) {
      plataforma::MsgBox(QStringLiteral("No existen los tipos de cambio del dia, favor consultar a la Bolsa..."));
      return;
    }
    txtTipCam->setText(reporcta_aporte_cpp::Formato(factor, reporcta_aporte_cpp::kTipoCambio));
  } else {
    // No row gives no message at this point. If txtTipCam is empty, the check in ValoreAporte
    // stops the valuation later.
    ModUtil::CanceleResultados();
  }
  if (!txtISINTraspaso->text().isEmpty() && !txtCuentaCustodia->text().isEmpty()) Complete();
}

// The amount box stays open for local issues too: the amount step's checks guard it.
void REPORCTA::Complete() {
  // Only a local issue has its balance looked up here. Others start at zero, and for them
  // SalgaMonto applies no balance limit.
  if (EsLocal()) {
    SaldoDisponible();
  } else {
    txtMontoCustodia->setText(QStringLiteral("0"));
    txtMontoTraspaso->setText(QStringLiteral("0"));
  }
  txtMontoTraspaso->setEnabled(true);
  if (!EsDevolucion()) return;
  // A return, local or not, takes its balance and amount from the repo entry, replacing what was
  // written above, and is valued at once. For a local one this is a second look-up, now without
  // the centre.
  if (BusqueReporto(false)) return ValoreAporte();
  plataforma::MsgBox(reporcta_aporte_cpp::kSinReporto, plataforma::vbCritical);
  txtCuentaCustodia->setFocus();
}

// The repo entry of a return: balance and amount are what of it can still be returned, the figure
// the server checks: what was moved (17) less what is no longer in repo and the returns waiting.
bool REPORCTA::BusqueReporto(bool conCentro) {
  using reporcta_aporte_cpp::Lit;
  // Shared by this look-up and DevolucionesEnEspera, so both search the same depositant, branch,
  // ISIN and long account.
  const QString filtros = QStringLiteral("@nem_dep = ") + Lit(txtDepositante) + QStringLiteral(", @nem_suc = ") +
                          Lit(txtSucursal) + QStringLiteral(", @isin = ") + Lit(txtISINTraspaso) +
                          QStringLiteral(", @cuenta = ") + Lit(txtCuentaLarga);
  QString sql = QStringLiteral("exec custodia..sp_ExtraeReportosCuenta ") + filtros;
  if (conCentro)
    sql += QStringLiteral(", @cenac = ") + Lit(txtCENAC) + QLatin1Char(',') + QStringLiteral(" @EsAprobador = 0 ") +
           QLatin1Char(',') + QStringLiteral(" @ReportosMostrar = 0 ");
  else
    sql += QLatin1Char(',') + QStringLiteral(" @EsAprobador = 0 ,") + QStringLiteral(" @ReportosMostrar = 0 ,") +
           QStringLiteral(" @EsEfectivo = 0 ");
  ModUtil::EjecuteSql(sql);
  const bool hay = Funciones_Varias::HayFila();
  ModUtil::NumeroDecimal devolvible;
  if (hay) {
    // Only the first row is used. Its id is kept in idReporto_ and picks the matching row among
    // the waiting returns.
    idReporto_ = reporcta_aporte_cpp::Columna(1);
    // With 1000 moved, 100 settled, 200 returned and 50 expired, 650 remains here; 150 waiting to
    // be returned then leaves 500.00 for both boxes.
    devolvible = reporcta_aporte_cpp::MontoColumna(17) - reporcta_aporte_cpp::FueraDelReporto();
  }
  // This result is closed before DevolucionesEnEspera opens its own, which is why the columns were
  // copied first. When no row came, the method leaves the boxes untouched.
  ModUtil::CanceleResultados();
  if (!hay) return false;
  devolvible -= reporcta_aporte_cpp::DevolucionesEnEspera(filtros, idReporto_);
  const QString monto = ModUtil::FormateeConMascara(devolvible, reporcta_aporte_cpp::kMonto);
  txtMontoCustodia->setText(monto);
  // The new amount clears the valuation through textChanged, so Complete and SaldoDisponible call
  // ValoreAporte after a successful look-up.
  txtMontoTraspaso->setText(monto);
  return true;
}

// Fills balance and amount from the repo entry for a return, or from the custody balance for a
// contribution, and then values the amount.
void REPORCTA::SaldoDisponible() {
  if (!Revise({{txtDepositante->text().isEmpty() || txtSucursal->text().isEmpty(), "Debe digitar el Depositante",
                txtDepositante},
               {txtCuentaCustodia->text().isEmpty(), "Debe digitar la Cuenta", txtCuentaCustodia},
               {txtISINTraspaso->text().isEmpty(), "Debe digitar el Isin", txtISINTraspaso}}))
    return;
  bool hay = false;
  if (EsDevolucion()) {
    hay = BusqueReporto(true);
  } else {
    using reporcta_aporte_cpp::Lit;
    ModUtil::EjecuteSql(QStringLiteral("exec custodia..sp_ExtraeSaldosTraspasos @nem_dep = ") + Lit(txtDepositante) +
                        QStringLiteral(", @cuenta = ") + Lit(txtCuentaLarga) + QStringLiteral(", @isin = ") +
                        Lit(txtISINTraspaso));
    hay = Funciones_Varias::HayFila();
    const QString saldo =
        hay ? reporcta_aporte_cpp::Formato(reporcta_aporte_cpp::Columna(5), reporcta_aporte_cpp::kMonto) : QString();
    ModUtil::CanceleResultados();
    if (hay) {
      txtMontoCustodia->setText(saldo);
      txtMontoTraspaso->setText(saldo);
      // Must follow txtMontoTraspaso, whose change empties this box. The figure is provisional:
      // ValoreAporte overwrites it with the valued amount.
      txtMontoValorado->setText(saldo);
    }
  }
  if (hay) return ValoreAporte();
  plataforma::MsgBox(EsDevolucion() ? reporcta_aporte_cpp::kSinReporto
                                    : QStringLiteral("No existen datos en custodia registrados con estos valores, "
                                                     "favor verifique"),
                     plataforma::vbCritical);
  // Clearing the ISIN also drops the issue's data, currency and grids through its textChanged
  // handler.
  txtISINTraspaso->clear();
  txtISINTraspaso->setFocus();
}

// Runs on a change made by SalgaIsin as well as by the user. A contribution is left with an empty
// amount; a return gets it back from its repo entry.
void REPORCTA::CambieMoneda() {
  if (cboMoneda->currentIndex() <= 0) return;
  txtMontoTraspaso->clear();
  // Called explicitly because clearing an amount box that is already empty emits no textChanged.
  LimpieValoracion();
  if (!EsDevolucion() || BusqueReporto(false)) return;
  plataforma::MsgBox(reporcta_aporte_cpp::kSinReporto, plataforma::vbCritical);
  txtCuentaCustodia->setFocus();
}

// A local issue moves at most its balance and more than nothing; an amount that reads as no
// number is told as such, not as an amount of 0.
void REPORCTA::SalgaMonto() {
  const auto monto = GrillaReporto::Monto(txtMontoTraspaso->text());
  const bool noEsNumero = !monto && !txtMontoTraspaso->text().trimmed().isEmpty();
  // Turns "1500" into "1,500.00". The rewritten text clears the valuation, one reason the step
  // ends in ValoreAporte.
  if (monto) txtMontoTraspaso->setText(ModUtil::FormateeConMascara(*monto, reporcta_aporte_cpp::kMonto));
  if (noEsNumero) plataforma::MsgBox(QStringLiteral("El monto digitado no es válido"), plataforma::vbCritical);
  // The limits hold only for a local issue with a balance on screen; other issues go straight to
  // the valuation.
  if (EsLocal() && !txtMontoCustodia->text().isEmpty() && !txtMontoTraspaso->text().isEmpty()) {
    const auto saldo = GrillaReporto::Monto(txtMontoCustodia->text());
    // Zero, negative and unreadable amounts all go back to the full balance. The unreadable one
    // has already had its own message, so the second is skipped.
    if (!monto || !(ModUtil::NumeroDecimal() < *monto)) {
      if (!noEsNumero) plataforma::MsgBox(QStringLiteral("Monto por aportar debe ser mayor a 0"), plataforma::vbCritical);
      txtMontoTraspaso->setText(txtMontoCustodia->text());
      return;
    }
    // An amount equal to the balance passes: against 500.00, 500.00 is accepted, while 500.01 is
    // set back to 500.00 and valued as such.
    if (saldo && *saldo < *monto) {
      plataforma::MsgBox(QStringLiteral("Monto por aportar debe ser menor que monto en custodia"), plataforma::vbCritical);
      txtMontoTraspaso->setText(txtMontoCustodia->text());
      ValoreAporte();
      txtMontoTraspaso->setFocus();
      return;
    }
    txtMontoValorado->setText(txtMontoTraspaso->text());
  }
  // Outside the local limits, an unreadable or empty amount also arrives here, and ValoreAporte
  // then clears the amount and its valuation.
  ValoreAporte();
}

// Values the amount on the server and fills the result boxes. Whenever a check, the reading of the
// amount or the query fails, falle empties the amount, so no unvalued figure stays on screen.
void REPORCTA::ValoreAporte() {
  auto falle = [this] {
    txtMontoTraspaso->clear();
    LimpieValoracion();
  };
  // The two currency boxes are disabled: the focus stays.
  if (!Revise({{txtISINTraspaso->text().isEmpty(), "Debe digitar el Isin", txtISINTraspaso},
               {txtCuentaCustodia->text().isEmpty(), "Debe digitar la Cuenta", txtCuentaCustodia},
               {txtMonIsin->text().isEmpty(), "Debe digitar la Moneda del Instumento", nullptr},
               {cboMoneda->currentIndex() <= 0, "Debe digitar la Moneda del Valoración", nullptr},
               {txtTipCam->text().isEmpty(), "No existe Tipo de Cambio registrado", txtCuentaCustodia},
               {txtMontoTraspaso->text().trimmed().isEmpty(), "Debe digitar el Monto por Aportar", nullptr}}))
    return falle();
  const auto monto = GrillaReporto::Monto(txtMontoTraspaso->text());
  if (!monto) return falle();
  using reporcta_aporte_cpp::Lit;
  // The amount goes into the statement unquoted, so it uses a mask without thousands separators:
  // "1,500.00" is sent as 1500.00, since a comma would end the argument.
  ModUtil::EjecuteSql(QStringLiteral("exec custodia..sp_ValorizaReportoCuenta @Emisor = ") + Lit(txtEmisorTraspaso) +
                      QStringLiteral(", @Instrumento = ") + Lit(txtInstrumentoTraspaso) + QStringLiteral(", @Serie = ") +
                      Lit(txtSerieTraspaso) + QStringLiteral(", @Moneda = ") + Lit(txtMonIsin) +
                      QStringLiteral(", @MonedaVal = ") + ModUtil::EncierreEnComillas(MonedaValoracion()) +
                      QStringLiteral(", @Monto = ") +
                      ModUtil::FormateeConMascara(*monto, QStringLiteral("#################0.00")));
  if (!Funciones_Varias::HayFila()) {
    ModUtil::CanceleResultados();
    plataforma::MsgBox(QStringLiteral("No fue posible realizar valoracion de monto a trasladar, favor verifique"),
                       plataforma::vbCritical);
    falle();
    txtMontoTraspaso->setFocus();
    return;
  }
  using reporcta_aporte_cpp::kMonto;
  using reporcta_aporte_cpp::kPrecio;
  // Paired by position with result columns 1 to 8: the fourth entry, txtMargen, takes column 4
  // with the price mask. Reordering the entries would put figures in the wrong boxes.
  const std::pair<QLineEdit*, const QString*> cajas[] = {
      {txtValoradoMargen, &kMonto}, {txtPrecioVec, &kPrecio}, {txtMontoMargen, &kMonto},       {txtMargen, &kPrecio},
      {txtMontoValorado, &kMonto},  {txtPrecio, &kPrecio},    {txtMontoCumplimiento, &kMonto}, {txtCumplimiento, &kPrecio}};
  QStringList valores;
  // Copies the whole row before the results are cancelled; the boxes are written afterwards.
  for (int c = 1; c <= 8; ++c) valores << reporcta_aporte_cpp::Columna(c);
  ModUtil::CanceleResultados();
  // None of these boxes is txtMontoTraspaso, so writing them does not trigger the handler that
  // clears the valuation.
  for (int i = 0; i < 8; ++i) cajas[i].first->setText(reporcta_aporte_cpp::Formato(valores[i], *cajas[i].second));
}
