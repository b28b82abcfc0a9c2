/*
 * Fills an emission list and an optional ISIN list from two queries on an issuer, and keeps the
 * two in step while the user picks from them. `Consulte` runs the queries, turns each emission row
 * into an item's text and pushes a matching entry into `Emisiones`. Item 0 is the fixed first
 * item, so item n belongs to entry n-1; `Elegida` and `MuestreIsin` both rely on that shift. The
 * rules given at construction select the filters, order and wording.
 */
#include "registry/reports/ListasEmisiones.h"

#include <QComboBox>

#include "foundation/Funciones_Varias.h"
#include "foundation/ModUtil_Formatos.h"
#include "foundation/ModUtil_Literales.h"
#include "foundation/ModUtil_Sesion.h"
#include "foundation/NumeroDecimal.h"

ListasEmisiones::ListasEmisiones(QComboBox* emisiones, QComboBox* isin, const ReglasListas& reglas)
    : emisiones_(emisiones), isin_(isin), reglas_(reglas) {
  // `activated` fires only for a choice made by the user, so the `setCurrentIndex` calls in these
  // two handlers don't set each other off. The handlers capture `this`, which must therefore
  // outlive any choice made in the boxes.
  QObject::connect(emisiones_, &QComboBox::activated, emisiones_, [this](int indice) { MuestreIsin(indice); });
  if (isin_) QObject::connect(isin_, &QComboBox::activated, isin_, [this](int) { emisiones_->setCurrentIndex(0); });
}

// Items and entries go together; clearing only one side would break the item n to entry n-1 match.
// Pointers obtained from `Elegida` end here too.
void ListasEmisiones::Vacie() {
  emisiones_->clear();
  if (isin_) isin_->clear();
  Emisiones.clear();
}

void ListasEmisiones::Habilite(bool habilitadas) {
  emisiones_->setEnabled(habilitadas);
  if (isin_) isin_->setEnabled(habilitadas);
}

// The fixed first item counts as well, so this is true only before a fill or after `Vacie`.
bool ListasEmisiones::Vacias() const { return emisiones_->count() == 0; }

// `Consulte` reads these columns by position, 1 to 6, so a change in their order must be made
// there too. The ISIN comes last because it is the optional one.
QString ListasEmisiones::SentenciaEmisiones(const QString& emisor) const {
  QString sql = QStringLiteral(
                    "select e.cod_emi,convert(char(10),e.fec_emi,103),e.negociable,e.mon_con,e.nem_ins") +
                (reglas_.conIsin ? QStringLiteral(", e.num_isi") : QString()) +
                QStringLiteral("\r\n"
                    "  from marbo..CEMISION e, marbo..CEINSVAL i\r\n"
                    " where e.nem_emi = i.nem_emi\r\n"
                    "   and e.nem_ins = i.nem_ins\r\n"
                    "   and i.cod_ori='") +
                (reglas_.fondos ? QStringLiteral("FCE") : QStringLiteral("AES")) +
                QStringLiteral("'\r\n   and e.nem_emi = ") + ModUtil::EncierreEnComillas(emisor);
  if (reglas_.estadoEmisiones) sql += QStringLiteral("\r\n   and e.tip_est in ('A', 'I') ");
  if (reglas_.ordenadas) sql += QStringLiteral("\r\n order by e.cod_emi, e.num_isi ");
  return sql;
}

QString ListasEmisiones::SentenciaIsin(const QString& emisor) const {
  QString sql = QStringLiteral(
                    " select distinct e.num_isi \r\n"
                    "  from marbo..CEMISION e, marbo..CEINSVAL i\r\n"
                    " where e.nem_emi = i.nem_emi\r\n"
                    "   and e.nem_ins = i.nem_ins\r\n"
                    "   and i.cod_ori='") +
                (reglas_.fondos ? QStringLiteral("FCE") : QStringLiteral("AES")) + QLatin1Char('\'');
  if (reglas_.estadoIsin) sql += QStringLiteral("\r\n   and e.tip_est in ('A', 'I') ");
  return sql + QStringLiteral("\r\n   and e.nem_emi = ") + ModUtil::EncierreEnComillas(emisor);
}

QString ListasEmisiones::TextoEmision(const QString& codigo, const QString& fecha, const QString& negociable,
                                      const QString& monto, const QString& instrumento, const QString& isin) const {
  // Anything but "S" after trimming, an empty value included, reads as " NO Negociable".
  const QString no = negociable.trimmed() == QLatin1String("S") ? QString() : QStringLiteral(" NO");
  if (reglas_.fondos)
    return QStringLiteral("Fondo  [") + codigo.trimmed() + QStringLiteral("]  Emitido [") + fecha +
           QStringLiteral("]  Instru. [") + instrumento.trimmed() + QLatin1Char(']') + no + QStringLiteral(" Negociable") +
           (reglas_.conIsin ? QStringLiteral("   ISIN [") + isin.trimmed() + QLatin1Char(']') : QString());
  // The amount is shown in whole millions: 2400000 becomes 2.4, then 2, and prints as "[2 MM]".
  // Text that can't be read as a number falls back to a default `NumeroDecimal` instead of
  // stopping the fill.
  const ModUtil::NumeroDecimal millones =
      ModUtil::LeaNumero(monto).value_or(ModUtil::NumeroDecimal()).PorPotenciaDeDiez(-6).Redondeado(0);
  return QStringLiteral("Serie  [") + codigo.trimmed() + QStringLiteral("]  Emitida [") + fecha +
         QStringLiteral("]  Instru. [") + instrumento.trimmed() + QLatin1Char(']') + no +
         QStringLiteral(" Negociable  [") + ModUtil::FormateeConMascara(millones, QStringLiteral("##,##0")).trimmed() +
         QStringLiteral(" MM]   ISIN [") + isin.trimmed() + QLatin1Char(']');
}

// With no row it returns before touching the lists, so the previous issuer's items stay until the
// caller clears them.
bool ListasEmisiones::Consulte(const QString& emisor, bool reconstruya) {
  ModUtil::EjecuteSql(SentenciaEmisiones(emisor));
  if (!Funciones_Varias::HayFila()) return false;
  if (!reconstruya) {
    // Only the existence of a row was wanted; the rest of the answer is dropped.
    ModUtil::CanceleResultados();
    return true;
  }
  Vacie();
  emisiones_->addItem(QString::fromUtf8(reglas_.primeraEmision));
  // The check above has already fetched the first row, hence a do loop: a plain while would skip
  // it.
  do {
    auto c = [](int n) { return Funciones_Varias::DevuelvaColumna(n); };
    emisiones_->addItem(TextoEmision(c(1), c(2), c(3), c(4), c(5), c(6)));
    Emisiones.push_back({c(5).trimmed(), c(1).trimmed(), c(6).trimmed()});
  } while (Funciones_Varias::HayFila());
  emisiones_->setCurrentIndex(0);
  if (!isin_) return true;
  ModUtil::EjecuteSql(SentenciaIsin(emisor));
  // With no ISIN rows the list stays empty from `Vacie`, without even its first item, and the
  // result is still true.
  if (Funciones_Varias::HayFila()) {
    isin_->clear();
    if (reglas_.primeraIsin) isin_->addItem(QString::fromUtf8(reglas_.primeraIsin));
    do isin_->addItem(Funciones_Varias::DevuelvaColumna(1).trimmed());
    while (Funciones_Varias::HayFila());
    isin_->setCurrentIndex(0);
  }
  return true;
}

const Emision* ListasEmisiones::Elegida() const {
  const int i = emisiones_->currentIndex();
  // Covers both -1, when nothing is selected, and 0, the first item.
  if (i < 1 || i > static_cast<int>(Emisiones.size())) return nullptr;
  return &Emisiones[static_cast<std::size_t>(i - 1)];
}

QString ListasEmisiones::TextoIsin() const { return isin_ ? isin_->currentText() : QString(); }

// Without an ISIN list the text is empty, so the answer is false.
bool ListasEmisiones::TodasLasIsin() const { return TextoIsin().trimmed().mid(2, 5) == QLatin1String("Todos"); }

void ListasEmisiones::MuestreIsin(int emision) {
  if (!isin_ || emision < 1 || emision > static_cast<int>(Emisiones.size())) return;
  // Both sides were trimmed when filled, which this exact text match needs. An ISIN not in the
  // list leaves the current choice as it was.
  const int i = isin_->findText(Emisiones[static_cast<std::size_t>(emision - 1)].CodigoIsin);
  if (i >= 0) isin_->setCurrentIndex(i);
}
