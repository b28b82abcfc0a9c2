// The holder and account of a beneficiary: by the identification typed (the holder made or
// completed on the server from the first active account) or by the holder number chosen, the
// account chosen when the holder has several, and the holder's link to the event's issuer.
#include <QComboBox>
#include <QLineEdit>
#include <algorithm>

#include "foundation/Funciones_Varias.h"
#include "foundation/Funciones_Varias_Controles.h"
#include "foundation/Funciones_Varias_Dialogos.h"
#include "foundation/Funciones_Varias_Textos.h"
#include "foundation/ModUtil_Literales.h"
#include "foundation/ModUtil_Parametros.h"
#include "foundation/ModUtil_Sesion.h"
#include "platform/ui/CajaMascara.h"
#include "platform/ui/Mensajes.h"
#include "registry/CIMADESF.h"

namespace cimadesf_accionista_cpp {

const QString kSalto = QStringLiteral("\r\n");
// Shown in the name box in place of the holder's name when the user belongs to the exchange or the
// regulator.
const QString kRestringido = QStringLiteral("* Acceso restringido *");

// Turns a value into a quoted SQL literal; the box and column values joined into the statements
// below pass through here.
QString Q(const QString& texto) { return ModUtil::EncierreEnComillas(texto); }

}  // namespace cimadesf_accionista_cpp

// Both the holder lookup and the import write the name through here, so the restriction holds
// whichever path found the holder. Only the name is replaced; the holder number keeps its own box.
void CIMADESF::MuestreNombre(const QString& nombre) {
  txNom_acc->setText(Funciones_Varias::EsBolsaORegulador() ? cimadesf_accionista_cpp::kRestringido : nombre);
}

// Nothing is returned: both callers query CACCIONI and CECUENTA afterwards to learn the holder
// number. The issuer comes from the screen, not from a parameter, so the event's data must be in
// txNem_emi before the call.
void CIMADESF::CreeAccionista(const QString& dep, const QString& suc, const QString& cta, const QString& sub) {
  namespace k = cimadesf_accionista_cpp;
  ModUtil::EjecuteSql(QStringLiteral("exec marbo..sp_CreaAccionista") + k::kSalto + QStringLiteral(" @nem_dep=") + k::Q(dep) +
                      k::kSalto + QStringLiteral(",@nem_suc=") + k::Q(suc) + k::kSalto + QStringLiteral(",@cod_cta=") +
                      k::Q(cta) + k::kSalto + QStringLiteral(",@cod_sub=") + k::Q(sub) + k::kSalto +
                      QStringLiteral(",@nem_emi=") + k::Q(txNem_emi->text().trimmed()) + k::kSalto +
                      QStringLiteral(",@sistema='VORTA'") + k::kSalto + QStringLiteral(",@cod_pro='CIMADESF'") + k::kSalto +
                      QStringLiteral(",@nem_emp=") + k::Q(ModUtil::DevuelvaParametro("t")) + k::kSalto +
                      QStringLiteral(",@usuario=") + k::Q(ModUtil::DevuelvaParametro("u")));
  ModUtil::CanceleResultados();
}

// In search mode the document stays a search condition: looking it up there would create holders.
void CIMADESF::SalgaDocumento() {
  namespace k = cimadesf_accionista_cpp;
  const QString documento = txNum_ced->TextoSinMascara().trimmed();
  // Any mode other than "I" leaves here, so modifying a row does not create holders from this path
  // either.
  if (documento.isEmpty() || Pantalla.modo != QLatin1String("I")) return;
  // The person type code is the first three characters of the list's text. Only the first row is
  // used and no order is requested, so with several active accounts the server's row order decides
  // which one reaches CreeAccionista.
  ModUtil::EjecuteSql(QStringLiteral("select nem_dep, nem_suc, cod_cta, cod_sub from marbo..CECUENTA") + k::kSalto +
                      QStringLiteral("where tip_per=") + k::Q(coTip_per->currentText().left(3)) + k::kSalto +
                      QStringLiteral("and num_ced=") + k::Q(documento) + k::kSalto + QStringLiteral("and estado='A'"));
  if (!Funciones_Varias::HayFila()) {
    ModUtil::CanceleResultados();
    plataforma::MsgBox(QStringLiteral("No existe cuenta creada con esa identificación"));
    coTip_per->setFocus();
    return;
  }
  // The columns are copied before the results are cancelled, because CreeAccionista runs another
  // statement. Columns count from 1 and the list from 0: column 3, cod_cta, becomes cuenta[2].
  QStringList cuenta;
  for (int c = 1; c <= 4; ++c) cuenta << Funciones_Varias::DevuelvaColumna(c).trimmed();
  ModUtil::CanceleResultados();
  CreeAccionista(cuenta[0], cuenta[1], cuenta[2], cuenta[3]);
  // The search goes by identification, since the holder number may have come into being only with
  // the call above.
  BusqueAccionistaCuenta(false);
}

// Builds a condition for one holder, lists its accounts, lets the user choose if there are
// several, fills the boxes and finally checks the holder's link to the issuer. With porNumero the
// identification boxes are filled from the number; otherwise the number is filled from the
// identification.
void CIMADESF::BusqueAccionistaCuenta(bool porNumero) {
  namespace k = cimadesf_accionista_cpp;
  if (Pantalla.modo == QLatin1String("B")) return;  // the document stays a search condition
  if (!Pantalla.I_o_M()) return;
  QString condicion;
  if (porNumero) {
    ModUtil::EjecuteSql(QStringLiteral("select tip_per, num_ced, nom_acc from marbo..CACCIONI where num_acc=") +
                        k::Q(txNum_acc->text().trimmed()));
    if (Funciones_Varias::HayFila()) {
      txTip_per->setText(Funciones_Varias::DevuelvaColumna(1).trimmed());
      // The mask is emptied first so that the stored number is not fitted to the mask of the
      // person type chosen before.
      txNum_ced->FijeMascara(QString());
      txNum_ced->FijeTexto(Funciones_Varias::DevuelvaColumna(2).trimmed());
      MuestreNombre(Funciones_Varias::DevuelvaColumna(3).trimmed());
      coTip_per->setCurrentIndex(
          Funciones_Varias::UbiqueEnCombo(coTip_per, txTip_per->text(), 3, QStringLiteral("c"), QString()));
    }
    ModUtil::CanceleResultados();
    condicion = QStringLiteral("and a.num_acc=") + k::Q(txNum_acc->text().trimmed());
  } else {
    // Text typed without choosing an item leaves the index at -1. It is matched to an item by its
    // three-character code, so the condition below reads the code from the list's own text.
    if (coTip_per->currentIndex() < 0 && !coTip_per->currentText().trimmed().isEmpty())
      coTip_per->setCurrentIndex(
          Funciones_Varias::UbiqueEnCombo(coTip_per, coTip_per->currentText().trimmed(), 3, QStringLiteral("c"), QString()));
    condicion = QStringLiteral("and a.tip_per=") + k::Q(coTip_per->currentText().left(3)) + k::kSalto +
                QStringLiteral("and a.num_ced=") + k::Q(txNum_ced->TextoSinMascara().trimmed());
  }
  // The join gives one row per account, so a holder without accounts gives none; that is why the
  // message below covers both cases. Unlike the query in SalgaDocumento, this one does not filter
  // by estado.
  ModUtil::EjecuteSql(QStringLiteral("select a.num_acc, a.nom_acc, b.nem_dep, b.nem_suc, b.cod_cta, b.cod_sub") + k::kSalto +
                      QStringLiteral("from marbo..CACCIONI a, marbo..CECUENTA b") + k::kSalto +
                      QStringLiteral("where a.num_acc=b.num_acc") + k::kSalto + condicion);
  std::vector<QStringList> cuentas;
  while (Funciones_Varias::HayFila()) {
    QStringList fila;
    for (int c = 1; c <= 6; ++c) fila << Funciones_Varias::DevuelvaColumna(c).trimmed();
    cuentas.push_back(fila);
  }
  ModUtil::CanceleResultados();
  if (cuentas.empty()) {
    plataforma::MsgBox(QStringLiteral("Accionista no registrado o no tiene ninguna cuenta asociada"));
    coTip_per->setFocus();
    return;
  }
  // A single account is taken without asking.
  std::size_t elegida = 0;
  if (cuentas.size() > 1) {
    const bool veAccionistas = !Funciones_Varias::EsBolsaORegulador();
    QStringList opciones;
    // An option reads like "AAA-01-123456 789": nem_dep, nem_suc, the account with its
    // sub-account, and the holder number, which the exchange and the regulator do not get. Options
    // keep the order of the rows, as the answer is used as a position.
    for (const QStringList& c : cuentas)
      opciones << c[2] + QLatin1Char('-') + c[3] + QLatin1Char('-') + c[4] + c[5] +
                      (veAccionistas ? QLatin1Char(' ') + c[0] : QString());
    const int opcion =
        Funciones_Varias::EscojaOpcion(opciones.join(QLatin1Char(';')), QStringLiteral("Escoja accionista y cuenta a utilizar"), 1);
    // The answer counts from 1 and is forced into range before it becomes an index. With three
    // accounts, 2 gives index 1, 0 gives index 0 and 7 gives index 2.
    elegida = static_cast<std::size_t>(std::clamp(opcion, 1, static_cast<int>(cuentas.size())) - 1);
  }
  const QStringList& c = cuentas[elegida];
  txNem_dep->setText(c[2]);
  txNem_suc->setText(c[3]);
  txCod_cta->setText(c[4]);
  txCod_sub->setText(c[5]);
  txCuenta->setText(c[4] + c[5]);
  if (!porNumero) txNum_acc->setText(c[0]);
  MuestreNombre(c[1]);
  const QString emisor = txNem_emi->text().trimmed();
  // Without an issuer there is no link to check; the boxes stay filled and the focus is not moved.
  if (emisor.isEmpty()) return;
  ModUtil::EjecuteSql(QStringLiteral("select 1 from marbo..CACCIEMI where num_acc=") + k::Q(c[0]) +
                      QStringLiteral(" and nem_emi=") + k::Q(emisor));
  const bool enlazado = Funciones_Varias::HayFila();
  ModUtil::CanceleResultados();
  // A missing link only warns and moves the focus back to the person type; the holder and account
  // already written stay in their boxes.
  if (enlazado) {
    txCod_custodio->setFocus();
  } else {
    plataforma::MsgBox(QStringLiteral("Accionista no está asociado a emisor ") + emisor);
    coTip_per->setFocus();
  }
}
