// The instruction's kind, its tab and its boxes; the combos kept in step with the hidden codes;
// a stored record spread over its tab's boxes.
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRegularExpression>
#include <QTabWidget>

#include "foundation/Funciones_Varias.h"
#include "foundation/Funciones_Varias_Campos.h"
#include "foundation/Funciones_Varias_Controles.h"
#include "foundation/Funciones_Varias_Nombres.h"
#include "foundation/Int_Funciones.h"
#include "foundation/ModUtil_Literales.h"
#include "foundation/ModUtil_Parametros.h"
#include "foundation/ModUtil_Sesion.h"
#include "foundation/NumeroDecimal.h"
#include "intl/instructions/CIMAINSTRU.h"
#include "platform/ui/CajaMascara.h"
#include "platform/ui/CasillaVerificacion.h"
#include "platform/ui/Listas.h"
#include "platform/ui/Mensajes.h"

namespace cimainstru_tipo_cpp {

// Joins the pieces of a statement. Being white space, it also keeps words apart where a piece has
// no blank of its own, as between the column list and "from".
const QString kSalto = QStringLiteral("\r\n");
// Kinds handled on the third tab, with its own amount and currency. They are compared with the two
// characters that LeaTipo returns, so longer codes would never match here.
const QStringList kIngresos = {"10", "1C", "1R", "1D", "1F"};

// Kind 31 is not counted as a purchase here. manLleneCamposVisibles tests it separately to show it
// in the purchase boxes.
bool EsCompra(const QString& t) { return t == QLatin1String("41") || t == QLatin1String("4F"); }
bool EsVenta(const QString& t) { return t == QLatin1String("51") || t == QLatin1String("5F"); }

// The text of the chosen item up to its dash, the blank before it included ("4F " is not "4F1").
QString HastaGuion(const QComboBox* combo) {
  // No choice gives an empty text, which ElijaRecordado takes as nothing to remember.
  if (combo->currentIndex() < 0) return {};
  const QString t = combo->currentText();
  const qsizetype guion = t.indexOf(QLatin1Char('-'));
  // "4F - Compra" gives "4F ", and an item without a dash is kept whole.
  return guion < 0 ? t : t.left(guion);
}

// The last item beginning with the remembered text, else the first.
void ElijaRecordado(QComboBox* combo, const QString& recordado) {
  // Index 0 stands when nothing is remembered or nothing matches, so callers leave before this
  // point when their list is empty.
  int elegido = 0;
  if (!recordado.isEmpty())
    for (int i = 0; i < combo->count(); ++i)
      if (combo->itemText(i).startsWith(recordado)) elegido = i;
  plataforma::ElijaIndice(combo, elegido);
}

// Gathers the first column of all the rows before returning, so a caller can test for none before
// it fills a combo. The loop runs until no row is left, which is why there is no CanceleResultados
// here as there is in the readers of a single row.
QStringList Filas(const QString& sql) {
  ModUtil::EjecuteSql(sql);
  QStringList filas;
  while (Funciones_Varias::HayFila()) filas << Funciones_Varias::DevuelvaColumna(1);
  return filas;
}

}  // namespace cimainstru_tipo_cpp

// The custodian as a whole number for a statement; a typed text that is none is never sent.
bool CIMAINSTRU::NumeroCustodio(QString& numero) const {
  // Nine digits at most keep the value within an int (999999999 is below 2147483647), so the
  // conversion below cannot overflow. Signs, decimals and an empty box are refused, and the
  // caller's text is then left untouched.
  static const QRegularExpression kEntero(QStringLiteral("^\\s*[0-9]{1,9}\\s*$"));
  if (!kEntero.match(txCod_custodio->text()).hasMatch()) return false;
  // Passing through int drops blanks and leading zeros: " 007 " becomes "7". The callers join the
  // result to their statements without quotes, so it must hold digits only.
  numero = QString::number(txCod_custodio->text().trimmed().toInt());
  return true;
}

// Finds the kind for the custodian and instruction code now in the boxes. It returns false, with
// tipo unchanged, both when the custodian is no whole number, in which case no statement is run,
// and when the pair has no row.
bool CIMAINSTRU::LeaTipo(QString& tipo) {
  QString custodio;
  if (!NumeroCustodio(custodio)) return false;
  ModUtil::EjecuteSql(QStringLiteral("select tipo from custodia..INT_TIPO_INSTRUCCION where cod_custodio=") + custodio +
                      QStringLiteral(" and cod_instruccion=") + ModUtil::EncierreEnComillas(txCod_instruccion->text()));
  const bool hay = Funciones_Varias::HayFila();
  // The kind is the last two characters of the column. Trimming must come first: "41 " would
  // otherwise give "1 " and match none of the kinds.
  if (hay) tipo = Funciones_Varias::DevuelvaColumna(1).trimmed().right(2);
  // Only the first row is wanted; whatever remains of the result is dropped before another
  // statement is run.
  ModUtil::CanceleResultados();
  return hay;
}

// Turns the typed code into a kind, then opens that kind's boxes and tab. It runs on its own for a
// code and also from manLleneCamposVisibles, which spreads the stored record only afterwards
// because the enabling done here would override its own.
void CIMAINSTRU::DetermineTipo() {
  QString tipo;
  if (LeaTipo(tipo)) {
    TipoInstruccion = tipo;
    Ocupado[0] = true;
    HabiliteCamposTipo(tipo);
    // HabiliteCamposTipo ends by lowering all the flags, so this one has to be raised again before
    // the texts below are changed.
    Ocupado[0] = true;
    if (cimainstru_tipo_cpp::EsCompra(tipo) || cimainstru_tipo_cpp::EsVenta(tipo)) {
      Ficha& f = cimainstru_tipo_cpp::EsCompra(tipo) ? COM : VEN;
      // Kinds 4F and 5F carry no amount and no price: both boxes are closed and set to zero. Kinds
      // 41 and 51 leave them open.
      const bool libre = tipo.endsWith(QLatin1Char('F'));
      f.Valor_negociado->setEnabled(!libre);
      f.Precio->setEnabled(!libre);
      if (libre) {
        f.Valor_negociado->FijeTexto(QStringLiteral("0"));
        f.Precio->FijeTexto(QStringLiteral("0"));
      }
      SeleccioneFicha(cimainstru_tipo_cpp::EsCompra(tipo) ? 1 : 2);
    } else if (cimainstru_tipo_cpp::kIngresos.contains(tipo)) {
      SeleccioneFicha(3);
    } else if (tipo == QLatin1String("90")) {
      SeleccioneFicha(4);
      // In mode "M" the account group is deduced from the data: a bank code in txNem_ban means a
      // local account, an empty one an international account. The two boxes are set as opposites
      // with flag 8 raised, so that code watching the flag can tell this from a click.
      if (CAMPOS.modo == QLatin1String("M")) {
        Ocupado[8] = true;
        const bool local = !txNem_ban->text().isEmpty();
        veLocal->setChecked(local);
        veInternacional->setChecked(!local);
        if (local)
          ActiveCuentaLocal(true, false);
        else
          ActiveCuentaInternacional(true, false);
        Ocupado[8] = false;
      }
    } else if (tipo == QLatin1String("9E") || tipo == QLatin1String("9Z")) {
      SeleccioneFicha(5);
    }
    // Reached for any kind found in the table. One that matches none of the branches above leaves
    // the tabs as they are.
    Funciones_Varias::EnfoqueSiPuede(txComentario);
  } else {
    // An empty code is not reported as an error; only the focus moves. A code that was typed but
    // not found also forgets the previous kind and opens all the tabs again.
    if (!txCod_instruccion->text().isEmpty()) {
      plataforma::MsgBox(QStringLiteral("Código de instrucción incorrecto"));
      Funciones_Varias::Pite();
      TipoInstruccion.clear();
      SeleccioneFicha(0);
    }
    Funciones_Varias::EnfoqueSiPuede(coCod_instruccion);
  }
  // The flag is lowered whatever it was on entry, so a caller that still needs it must raise it
  // again after the call.
  Ocupado[0] = false;
}

// Tabs are numbered from 1 here and from 0 in the widget, and n = 0 stands for all of them. With n
// = 3 only index 2 stays enabled and is shown; with n = 0 every tab is enabled and the first is
// shown.
void CIMAINSTRU::SeleccioneFicha(int n) {
  ceTipo_instruccion->setEnabled(true);
  for (int i = 0; i < ceTipo_instruccion->count(); ++i) ceTipo_instruccion->setTabEnabled(i, n == 0 || n == i + 1);
  ceTipo_instruccion->setCurrentIndex(n == 0 ? 0 : n - 1);
}

// Sets the boxes of all the tabs in one pass, opening those of the given kind and closing the
// rest; a kind that fits no group closes them all. The flags are raised during the pass and then
// lowered rather than restored, so a caller's own flag does not survive the call.
void CIMAINSTRU::HabiliteCamposTipo(const QString& tipo) {
  Ocupado.fill(true);
  // Sets one tab of purchases or sales. For 4F the purchase tab gets si true and conPrecio false,
  // so everything opens except amount and price, while the sales tab gets false for both and
  // closes.
  const auto valores = [](Ficha& f, bool si, bool conPrecio) {
    for (QWidget* w : std::initializer_list<QWidget*>{f.Contraparte, f.Isin, f.Cod_emi, f.Nem_emi, f.Nem_ins,
                                                      f.Facial, f.Fecha_negociacion})
      w->setEnabled(si);
    f.Valor_negociado->setEnabled(si && conPrecio);
    f.Precio->setEnabled(si && conPrecio);
    f.Clientes->setEnabled(si);
  };
  valores(COM, cimainstru_tipo_cpp::EsCompra(tipo), tipo == QLatin1String("41"));
  valores(VEN, cimainstru_tipo_cpp::EsVenta(tipo), tipo == QLatin1String("51"));
  const bool ingreso = cimainstru_tipo_cpp::kIngresos.contains(tipo), retiro = tipo == QLatin1String("90");
  const bool cambio = tipo == QLatin1String("9E") || tipo == QLatin1String("9Z");
  // The casts give the two pointers one common type, without which the braced list has no element
  // type to deduce. The longer lists below name the type instead.
  for (QWidget* w : {static_cast<QWidget*>(txINGValor_negociado), static_cast<QWidget*>(coINGCod_mon)})
    w->setEnabled(ingreso);
  for (QWidget* w : std::initializer_list<QWidget*>{txRETValor_negociado, coRETCod_mon, txNem_ban, txNum_cuenta_local,
                                                    txCod_pai, txCod_banco, txLocalizacion, txBranch_code,
                                                    txNum_cuenta_internacional, txCod_beneficiario})
    w->setEnabled(retiro);
  for (QWidget* w : std::initializer_list<QWidget*>{coTipo_tran, txDIVValor_negociado, txCod_mon_com, txCod_mon_ven})
    w->setEnabled(cambio);
  Ocupado.fill(false);
}

// Refills the instruction combo with the codes of the current custodian and tries to keep the
// choice made before. An empty or non-numeric custodian leaves the combo as it was.
void CIMAINSTRU::LleneCodigosInstruccion() {
  QString custodio;
  if (txCod_custodio->text().isEmpty() || !NumeroCustodio(custodio)) return;
  // Read before the combo is emptied, since emptying it loses the chosen item.
  const QString recordado = cimainstru_tipo_cpp::HastaGuion(coCod_instruccion);
  QString sql = QStringLiteral("select cod_instruccion+' - '+descripcion") + cimainstru_tipo_cpp::kSalto +
                QStringLiteral("from custodia..INT_TIPO_INSTRUCCION") + cimainstru_tipo_cpp::kSalto + QStringLiteral("where cod_custodio=") +
                custodio;
  // These five codes are offered only when parameter "i" is BOLSA.
  if (ModUtil::DevuelvaParametro("i") != QLatin1String("BOLSA"))
    sql += QStringLiteral(" and cod_instruccion not in ('1C','1D','1F','1R','31')");
  const QStringList filas = cimainstru_tipo_cpp::Filas(sql);
  // The rows are fetched before the combo is emptied, so in this case the former items stay in the
  // list with none chosen.
  if (filas.isEmpty()) {
    plataforma::MsgBox(QStringLiteral("Custodio ") + custodio + QStringLiteral(" no tiene tipos de instrucción asignados"));
    Funciones_Varias::EnfoqueSiPuede(coCod_custodio);
    plataforma::ElijaIndice(coCod_instruccion, -1);
    return;
  }
  Funciones_Varias::VacieCombo(coCod_instruccion);
  for (const QString& f : filas) plataforma::AgregueItem(coCod_instruccion, f);
  cimainstru_tipo_cpp::ElijaRecordado(coCod_instruccion, recordado);
}

// Refills the account combo in the same way, but also by depositor. Here the combo is emptied
// before the query, so a custodian without accounts leaves it empty.
void CIMAINSTRU::LleneCuentasCustodio() {
  QString c;
  if (txCod_custodio->text().isEmpty() || !NumeroCustodio(c)) return;
  const QString recordado = cimainstru_tipo_cpp::HastaGuion(coNum_cuenta);
  Funciones_Varias::VacieCombo(coNum_cuenta);
  const QString dep = ModUtil::EncierreEnComillas(txNem_dep->text().left(5));
  // The first half lists the active accounts assigned to the depositor. The second half adds those
  // with no depositor, but its "not exists" lets them through only when the first half finds
  // nothing: with two accounts of its own, a depositor sees just those two. Both halves must
  // therefore keep the same conditions on custodian and state. The order is given by column
  // position because the rows come from a union.
  const QStringList piezas = {
      QStringLiteral("select num_cuenta + ' - ' + nom_cuenta"), QStringLiteral(" from custodia..INT_CUENTA_CUSTODIO"),
      QStringLiteral(" where cod_custodio=") + c, QStringLiteral(" and estado = 1 "),
      QStringLiteral(" and depositante = ") + dep, QStringLiteral(" union select num_cuenta + ' - ' + nom_cuenta"),
      QStringLiteral(" from custodia..INT_CUENTA_CUSTODIO"), QStringLiteral(" where cod_custodio=") + c,
      QStringLiteral(" and estado = 1 "), QStringLiteral(" and depositante is null "),
      QStringLiteral(" and not exists(select 1"), QStringLiteral(" from custodia..INT_CUENTA_CUSTODIO"),
      QStringLiteral(" where cod_custodio=") + c, QStringLiteral(" and estado = 1 "),
      QStringLiteral(" and depositante = ") + dep + QLatin1Char(')'), QStringLiteral(" order by 1")};
  const QStringList filas = cimainstru_tipo_cpp::Filas(piezas.join(cimainstru_tipo_cpp::kSalto));
  if (filas.isEmpty()) {
    plataforma::MsgBox(QStringLiteral("El custodio ") + c + QStringLiteral(" no tiene cuentas definidas"));
    Funciones_Varias::EnfoqueSiPuede(coCod_custodio);
    return;
  }
  for (const QString& f : filas) plataforma::AgregueItem(coNum_cuenta, f);
  cimainstru_tipo_cpp::ElijaRecordado(coNum_cuenta, recordado);
}

// Makes the combos follow the hidden codes; CopieCodigos goes the other way. The custodian comes
// first, then the two lists that depend on it, and only then the codes looked up in those lists,
// which could not be found in lists still holding another custodian's items.
void CIMAINSTRU::SincroniceCombos() {
  Funciones_Varias::SincronizeCombo(txCod_custodio, coCod_custodio, 0, QStringLiteral("n"));
  // With no item chosen, the two fills below have nothing to remember, so a choice left from the
  // previous record cannot carry over. They settle on the first item until the hidden codes choose
  // the right one.
  plataforma::ElijaIndice(coNum_cuenta, -1);
  plataforma::ElijaIndice(coCod_instruccion, -1);
  LleneCuentasCustodio();
  LleneCodigosInstruccion();
  Funciones_Varias::SincronizeCombo(txNum_cuenta, coNum_cuenta, 0, QStringLiteral("c"));
  Funciones_Varias::SincronizeCombo(txCod_instruccion, coCod_instruccion, 0, QStringLiteral("c"));
  Funciones_Varias::SincronizeCombo(VEN.Cod_mon, VEN.Cod_monCombo, 0, QStringLiteral("c"));
  Funciones_Varias::SincronizeCombo(COM.Cod_mon, COM.Cod_monCombo, 0, QStringLiteral("c"));
  Funciones_Varias::SincronizeCombo(txRETCod_mon, coRETCod_mon, 0, QStringLiteral("c"));
  Funciones_Varias::SincronizeCombo(txINGCod_mon, coINGCod_mon, 0, QStringLiteral("c"));
  // Depositor and branch share one item, separated by a blank rather than a dash. Codes "AB" and
  // "01" are looked up as "AB 01".
  plataforma::ElijaIndice(coDepositante,
                          Funciones_Varias::UbiqueEnCombo(coDepositante,
                                                          txNem_dep->text().trimmed() + QLatin1Char(' ') +
                                                              txNem_suc->text().trimmed(),
                                                          0, QStringLiteral("c"), QStringLiteral(" ")));
}

// Takes the choices in the combos back to the hidden code boxes. Each code is the part of the item
// before its dash, except for the depositor combo, whose item holds two codes.
void CIMAINSTRU::CopieCodigos() {
  const QString guion = QStringLiteral("-");
  Funciones_Varias::CopieCodigoCombo(txCod_custodio, coCod_custodio, guion);
  Funciones_Varias::CopieCodigoCombo(txNum_cuenta, coNum_cuenta, guion);
  Funciones_Varias::CopieCodigoCombo(txCod_instruccion, coCod_instruccion, guion);
  Funciones_Varias::CopieCodigoCombo(VEN.Cod_mon, VEN.Cod_monCombo, guion);
  Funciones_Varias::CopieCodigoCombo(COM.Cod_mon, COM.Cod_monCombo, guion);
  Funciones_Varias::CopieCodigoCombo(txRETCod_mon, coRETCod_mon, guion);
  Funciones_Varias::CopieCodigoCombo(txINGCod_mon, coINGCod_mon, guion);
  const QString t = coDepositante->currentText();
  // In "AB 01 - Nombre" the blank is at 2 and the dash at 6. The depositor is the first two
  // characters, "AB", and the branch is what lies between blank and dash, "01" once trimmed.
  const qsizetype blanco = t.indexOf(QLatin1Char(' ')), guionEn = t.indexOf(QLatin1Char('-'));
  if (blanco >= 0 && guionEn >= 0) {
    txNem_dep->setText(t.left(blanco));
    txNem_suc->setText(t.left(guionEn).mid(blanco + 1).trimmed());
  } else {
    // Without both marks the whole text is taken as the depositor and the branch is emptied. With
    // nothing chosen both end up empty.
    txNem_dep->setText(t.trimmed());
    txNem_suc->clear();
  }
}

void CIMAINSTRU::CopieEstado() {
  const int i = plataforma::IndiceElegido(coNombreEstado);
  // The position of the item is the key to its letter, so the combo's items must stay in the order
  // of this string: index 2 gives "E". manLleneCamposVisibles makes the reverse lookup with the
  // same string, and the two must change together.
  txEstado->setText(i < 0 ? QString() : QStringLiteral("IAENC").mid(i, 1));
}

void CIMAINSTRU::manCalculeOtrosValores() { SincroniceCombos(); }

// Shows a stored record: first the combos, then the kind with its tab, then the values copied from
// the hidden boxes to those of the tab. The last step closes the boxes again when the record
// cannot be edited, so it has to follow DetermineTipo, which opens them by kind alone.
void CIMAINSTRU::manLleneCamposVisibles() {
  SincroniceCombos();
  DetermineTipo();
  const QString estado = txEstado->text().trimmed();
  // An empty state is tested apart because searching for an empty text gives position 0, which
  // would choose the first state.
  plataforma::ElijaIndice(coNombreEstado, estado.isEmpty() ? -1 : static_cast<int>(QStringLiteral("IAENC").indexOf(estado)));
  const bool editable = estado == QLatin1String("I") && CAMPOS.I_o_M();
  txFecha_est_cierre->setEnabled(editable);
  // In states E and C the ticket is read from the sent instruction, matched through the custodian
  // and the custodian's own instruction number. If there is no row, the box keeps its text.
  if (estado == QLatin1String("E") || estado == QLatin1String("C")) {
    ModUtil::EjecuteSql(QStringLiteral("select e.tiquete from INT_INSTRUCCION_ENVIADA e, INT_INSTRUCCION i") + cimainstru_tipo_cpp::kSalto +
                        QStringLiteral("where e.cod_custodio=i.cod_custodio") + cimainstru_tipo_cpp::kSalto +
                        QStringLiteral("and e.instr_custodio=i.instr_custodio") + cimainstru_tipo_cpp::kSalto +
                        QStringLiteral("and i.instruccion=") + ModUtil::FormateeNumeroSql(txInstruccion->text()));
    if (Funciones_Varias::HayFila()) txTiquete->setText(Funciones_Varias::DevuelvaColumna(1));
    ModUtil::CanceleResultados();
  }
  QString tipo;
  // When the code has no kind there is no tab to fill, so the values stay in the hidden boxes.
  if (!LeaTipo(tipo)) return;
  TipoInstruccion = tipo;
  // DetermineTipo lowered this flag on its way out.
  Ocupado[0] = true;
  if (cimainstru_tipo_cpp::EsCompra(tipo) || cimainstru_tipo_cpp::EsVenta(tipo) || tipo == QLatin1String("31")) {
    // Only sales use the sales boxes; kind 31 goes to the purchase boxes along with 41 and 4F.
    MuestreValores(cimainstru_tipo_cpp::EsVenta(tipo) ? VEN : COM, editable);
    LeaClientes(cimainstru_tipo_cpp::EsVenta(tipo));
  } else if (cimainstru_tipo_cpp::kIngresos.contains(tipo) || tipo == QLatin1String("90")) {
    const bool retiro = tipo == QLatin1String("90");
    plataforma::CajaMascara* monto = retiro ? txRETValor_negociado : txINGValor_negociado;
    QComboBox* moneda = retiro ? coRETCod_mon : coINGCod_mon;
    QLineEdit* codigo = retiro ? txRETCod_mon : txINGCod_mon;
    // Both values are copied before a visible box is written, so a reaction to the first change
    // cannot alter the second.
    const QString valor = txValor_negociado->text(), mon = txCod_mon->text();
    monto->FijeTexto(valor);
    codigo->setText(mon);
    Funciones_Varias::SincronizeCombo(codigo, moneda, 0, QStringLiteral("c"));
    monto->setEnabled(editable);
    moneda->setEnabled(editable);
    // Receipts have only an amount and a currency; what follows concerns the account that a
    // withdrawal is paid to.
    if (!retiro) return;
    Ocupado[0] = true;
    const bool local = !txNem_ban->text().isEmpty();
    Ocupado[8] = true;
    veLocal->setChecked(local);
    veInternacional->setChecked(!local);
    Ocupado[8] = false;
    // Of the eight account fields only the chosen group's open: a local account shows the
    // international bank closed, as choosing the group does.
    for (QWidget* w : std::initializer_list<QWidget*>{txNem_ban, txNum_cuenta_local})
      w->setEnabled(editable && local);
    for (QWidget* w : std::initializer_list<QWidget*>{txCod_pai, txCod_banco, txLocalizacion, txBranch_code,
                                                      txNum_cuenta_internacional, txCod_beneficiario})
      w->setEnabled(editable && !local);
    if (local)
      ValideBancoLocal();
    else
      MuestreBancoInternacional();
    MuestreTitularCuenta();
    MuestreBeneficiario();
  } else if (tipo == QLatin1String("9E")) {
    txDIVValor_negociado->FijeTexto(txValor_negociado->text());
    plataforma::ElijaIndice(coTipo_tran, static_cast<int>(QStringLiteral("CV").indexOf(txTipo_tran->text().trimmed())));
    // An empty text is found at position 0 of "CV" and would pass for "C", so the choice is taken
    // away again.
    if (txTipo_tran->text().trimmed().isEmpty()) plataforma::ElijaIndice(coTipo_tran, -1);
    ValideMonedaCambio(txCod_mon_com, etNombreMonedaCom);
    ValideMonedaCambio(txCod_mon_ven, etNombreMonedaVen);
    for (QWidget* w : std::initializer_list<QWidget*>{txDIVValor_negociado, coTipo_tran, txCod_mon_com, txCod_mon_ven})
      w->setEnabled(editable);
  }
}

// A purchase or sale record over its tab's boxes.
void CIMAINSTRU::MuestreValores(Ficha& f, bool editable) {
  // Everything is read from the hidden boxes before the tab is written, so that changes set off by
  // the writes below cannot spoil values still to be copied.
  const QString contraparte = txContraparte->text(), valor = txValor_negociado->text();
  const QString serie = txCod_emi->text(), emisor = txNem_emi->text(), instrumento = txNem_ins->text();
  const QString facial = txFacial->text(), precio = txPrecio->text(), fecha = txFecha_negociacion->text();
  const QString operacion = txOperacion->text(), tiempo = txTiempo_proceso->text().trimmed();
  const int marcas[] = {plataforma::ValorCasilla(veFungible), plataforma::ValorCasilla(veEnvio_garantizado),
                        plataforma::ValorCasilla(veSfa), plataforma::ValorCasilla(vePrioritario)};
  f.Contraparte->setText(contraparte);
  if (CAMPOS.I_o_M()) Ocupado[0] = false;  // the counterparty's check skips this once
  f.Valor_negociado->FijeTexto(valor);
  f.Cod_emi->setText(serie);
  f.Nem_emi->setText(emisor);
  f.Nem_ins->setText(instrumento);
  // The ISIN is worked out from series, issuer and instrument, and replaces whatever the box held.
  f.Isin->setText(Int_Funciones::DevuelvaIsin(serie, emisor, instrumento));
  bool encontrado = false;
  f.Nom_ins->setText(Funciones_Varias::DevuelvaNombreInstrumento(instrumento, encontrado));
  // A long name would otherwise be shown from its end.
  f.Nom_ins->setCursorPosition(0);
  // The currency shown is the instrument's own, not the code kept with the instruction, which is
  // why its combo stays closed at the end. An unknown instrument leaves the code empty.
  ModUtil::EjecuteSql(QStringLiteral("select mon_ins from marbo..CEINSTRU where nem_ins=") +
                      ModUtil::EncierreEnComillas(instrumento));
  f.Cod_mon->setText(Funciones_Varias::HayFila() ? Funciones_Varias::DevuelvaColumna(1) : QString());
  ModUtil::CanceleResultados();
  Funciones_Varias::SincronizeCombo(f.Cod_mon, f.Cod_monCombo, 0, QStringLiteral("c"));
  f.Facial->FijeTexto(facial);
  f.Precio->FijeTexto(precio);
  f.Fecha_negociacion->setText(fecha);
  // N is item 0 and D is item 1. The empty text is handled apart because it would be found at 0.
  plataforma::ElijaIndice(f.Tiempo_proceso, tiempo.isEmpty() ? -1 : static_cast<int>(QStringLiteral("ND").indexOf(tiempo)));
  // Matched by position with the values in marcas, so both lists must keep the same order.
  QCheckBox* const casillas[] = {f.Fungible, f.Envio_garantizado, f.Sfa, f.Prioritario};
  for (int i = 0; i < 4; ++i) plataforma::FijeValorCasilla(casillas[i], marcas[i]);
  f.Operacion->setText(operacion);
  for (QWidget* w : std::initializer_list<QWidget*>{f.Contraparte, f.Isin, f.Cod_emi, f.Nem_emi, f.Nem_ins, f.Facial,
                                                    f.Fecha_negociacion, f.Tiempo_proceso, f.Fungible,
                                                    f.Envio_garantizado, f.Sfa, f.Prioritario})
    w->setEnabled(editable);
  // Relies on TipoInstruccion, which the caller sets before the call. For kinds ending in F,
  // amount and price stay closed even in an editable record.
  const bool libre = TipoInstruccion.endsWith(QLatin1Char('F'));
  f.Valor_negociado->setEnabled(editable && !libre);
  f.Precio->setEnabled(editable && !libre);
  f.Cod_monCombo->setEnabled(false);
}

// Rebuilds the client list of the instruction from the table of sales or of purchases, dropping
// what was loaded before.
void CIMAINSTRU::LeaClientes(bool venta) {
  Clientes.clear();
  const QString numero = ModUtil::FormateeNumeroSql(txInstruccion->text());
  ModUtil::EjecuteSql(venta ? QStringLiteral("select operacion,cod_cta+cod_sub, facial") + cimainstru_tipo_cpp::kSalto +
                                  QStringLiteral("from INT_DETALLE_VENTAS") + cimainstru_tipo_cpp::kSalto + QStringLiteral("where instruccion=") +
                                  numero
                            : QStringLiteral("select cod_cta+cod_sub, facial") + cimainstru_tipo_cpp::kSalto +
                                  QStringLiteral("from INT_DETALLE_COMPRAS") + cimainstru_tipo_cpp::kSalto + QStringLiteral("where instruccion=") +
                                  numero);
  while (Funciones_Varias::HayFila()) {
    claCliente c;
    // Sales rows begin with an extra column, the operation, which shifts the others by one: client
    // and amount are columns 2 and 3 for a sale, 1 and 2 for a purchase.
    const int base = venta ? 1 : 0;
    if (venta) c.operacion = Funciones_Varias::DevuelvaColumna(1);
    c.Cliente = Funciones_Varias::DevuelvaColumna(base + 1);
    // An amount that cannot be read counts as the default number, so the client still enters the
    // list.
    c.Monto = ModUtil::LeaNumero(Funciones_Varias::DevuelvaColumna(base + 2)).value_or(ModUtil::NumeroDecimal());
    Clientes.push_back(c);
  }
}
