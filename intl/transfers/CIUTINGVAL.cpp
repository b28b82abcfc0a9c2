/*
 * Collects the numbering and amounts of a new group of values for one lot and sends them to the
 * server in a single procedure call. Cargue must succeed first, with pLote and pConsecutivo set:
 * it decides whether coupons and amortisations apply and how many coupon amounts are asked for,
 * and adapts the boxes to match. First number, last number and count are worked out from one
 * another as their boxes are left, and the principal drives the proposed amounts. After a
 * successful insert the form proposes the group that follows.
 */
#include "intl/transfers/CIUTINGVAL.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

#include "foundation/Funciones_Varias.h"
#include "foundation/Funciones_Varias_Campos.h"
#include "foundation/Funciones_Varias_Controles.h"
#include "foundation/Funciones_Varias_Textos.h"
#include "foundation/Int_Funciones.h"
#include "foundation/ModUtil_Formatos.h"
#include "foundation/ModUtil_FormatosVisuales.h"
#include "foundation/ModUtil_Literales.h"
#include "foundation/ModUtil_Sesion.h"
#include "platform/ui/EventosFoco.h"
#include "platform/ui/FiltroTeclas.h"
#include "platform/ui/Mensajes.h"

namespace ciutingval_cpp {

// Shared by the length limit of the three first-number boxes, the padding and the splitting of
// numbers, which have to agree on one width.
constexpr int kAncho = 12;
const QString kBlanco = QStringLiteral(" ");
const QString kCero = QStringLiteral("0");
const QString kMascaraMonto = QStringLiteral("#,##0.00");

// The boxes show thousands separators, so 1,234.50 is read as 1234.50. Text that cannot be read
// gives a default NumeroDecimal instead of an error.
ModUtil::NumeroDecimal Monto(const QLineEdit* caja) {
  return ModUtil::LeaNumero(QString(caja->text()).remove(QLatin1Char(','))).value_or(ModUtil::NumeroDecimal());
}

// 64 bits, because a number of twelve digits can exceed the 32-bit range.
std::int64_t Valor(const QLineEdit* caja) { return Funciones_Varias::ExtraigaNumero(caja->text(), kAncho); }

QString TextoMonto(const ModUtil::NumeroDecimal& monto) { return ModUtil::FormateeConMascara(monto, kMascaraMonto); }

// A text literal that stays '' when empty: the server tells no prefix from an unknown one.
QString Texto(const QString& texto) {
  return texto.isEmpty() ? QStringLiteral("''") : ModUtil::EncierreEnComillas(texto);
}

// A number cut into the pieces the procedure takes, together with its whole normalised text.
struct Partes {
  QString prefijo, sufijo;
  std::int64_t numero = 0;
  QString normal;
};

// SepareNumero returns the normalised text and reports the prefix and suffix lengths through its
// last two arguments, which then cut that text: with lengths 2 and 1, AB000000012C gives AB and C.
Partes Separe(const QString& texto) {
  QString relleno = kBlanco;
  int prefijo = 0, sufijo = 0;
  Partes p;
  p.normal = Funciones_Varias::SepareNumero(texto, kAncho, relleno, prefijo, sufijo);
  p.prefijo = p.normal.left(prefijo);
  p.sufijo = p.normal.right(sufijo);
  p.numero = Funciones_Varias::ExtraigaNumero(texto, kAncho);
  return p;
}

QLineEdit* Caja(QWidget* padre, const char* nombre) {
  auto* caja = new QLineEdit(padre);
  caja->setObjectName(QString::fromLatin1(nombre));
  plataforma::InstaleEntrada(caja, [caja] { Funciones_Varias::SeleccioneTexto(caja); });
  plataforma::InstaleFiltroTeclas(caja, [caja](int& tecla) { Funciones_Varias::AvanceConEnter(caja, tecla); });
  return caja;
}

}  // namespace ciutingval_cpp

CIUTINGVAL::CIUTINGVAL(QWidget* padre) : QDialog(padre) {
  setObjectName(QStringLiteral("CIUTINGVAL"));
  setWindowTitle(QStringLiteral("Inclusión de un nuevo grupo de valores"));
  auto* rejilla = new QGridLayout;
  int fila = 0;
  // Adds one row and hands the box back so that it can be assigned to its member. rotulo is passed
  // only for the three coupon labels, which Cargue may rewrite or hide.
  const auto agregue = [&](const char* etiqueta, QLineEdit* caja, QLabel** rotulo = nullptr) {
    auto* l = new QLabel(QString::fromUtf8(etiqueta), this);
    if (rotulo) *rotulo = l;
    rejilla->addWidget(l, fila, 0);
    rejilla->addWidget(caja, fila++, 1);
    return caja;
  };
  txPrimerValor = agregue("Número del primer valor", ciutingval_cpp::Caja(this, "txPrimerValor"));
  txCantValores = agregue("Cantidad de valores", ciutingval_cpp::Caja(this, "txCantValores"));
  txUltimoValor = agregue("Número del último valor", ciutingval_cpp::Caja(this, "txUltimoValor"));
  txMontoValor = agregue("Monto de cada valor", ciutingval_cpp::Caja(this, "txMontoValor"));
  txPrimerCupon = agregue("Número del primer cupón de intereses", ciutingval_cpp::Caja(this, "txPrimerCupon"));
  txMontoPrimerCupon = agregue("Monto del primer cupón", ciutingval_cpp::Caja(this, "txMontoPrimerCupon"), &etMontoPrimerCupon);
  txMontoCuponIntermedio = agregue("Monto de los cupones intermedios", ciutingval_cpp::Caja(this, "txMontoCuponIntermedio"),
                                   &etMontoCuponesIntermedios);
  txMontoUltimoCupon = agregue("Monto del último cupón", ciutingval_cpp::Caja(this, "txMontoUltimoCupon"), &etMontoUltimoCupon);
  etMontoPrimerCupon->setObjectName(QStringLiteral("etMontoPrimerCupon"));
  etMontoCuponesIntermedios->setObjectName(QStringLiteral("etMontoCuponesIntermedios"));
  etMontoUltimoCupon->setObjectName(QStringLiteral("etMontoUltimoCupon"));
  auto* numeracion = new QGroupBox(QStringLiteral("Tipo de numeración cupones"), this);
  opIniciar = new QRadioButton(QStringLiteral("Iniciar en cada valor"), numeracion);
  opContinuo = new QRadioButton(QStringLiteral("Continuo entre valores"), numeracion);
  opIniciar->setObjectName(QStringLiteral("opIniciar"));
  opContinuo->setObjectName(QStringLiteral("opContinuo"));
  auto* opciones = new QHBoxLayout(numeracion);
  opciones->addWidget(opIniciar);
  opciones->addWidget(opContinuo);
  rejilla->addWidget(numeracion, fila++, 0, 1, 2);
  txCantAmortizacion = agregue("Cantidad de amortizaciones", ciutingval_cpp::Caja(this, "txCantAmortizacion"));
  txMontoPrimerAmortizacion = agregue("Monto de la primera amortización", ciutingval_cpp::Caja(this, "txMontoPrimerAmortizacion"));
  txMontoUltimaAmortizacion = agregue("Monto de la última amortización", ciutingval_cpp::Caja(this, "txMontoUltimaAmortizacion"));
  txPrimerAmortizacion = agregue("Número del primer valor de amortización", ciutingval_cpp::Caja(this, "txPrimerAmortizacion"));
  // a title's or coupon's number is stored as long as the screen makes it
  for (QLineEdit* numero : {txPrimerValor, txPrimerCupon, txPrimerAmortizacion})
    numero->setMaxLength(ciutingval_cpp::kAncho);
  for (QLineEdit* monto : {txMontoValor, txMontoPrimerCupon, txMontoCuponIntermedio, txMontoUltimoCupon,
                           txMontoPrimerAmortizacion, txMontoUltimaAmortizacion})
    ModUtil::FijeCajaMonto(monto, ciutingval_cpp::kMascaraMonto);

  boLimpiar = new QPushButton(QStringLiteral("Limpiar"), this);
  boLimpiar->setToolTip(QStringLiteral("Reinicializar campos"));
  boCancelar = new QPushButton(QStringLiteral("Cancelar"), this);
  boCancelar->setToolTip(QStringLiteral("Abandonar este proceso"));
  boProcesar = new QPushButton(QStringLiteral("Procesar"), this);
  boProcesar->setToolTip(QStringLiteral("Procesar la inclusión"));
  boLimpiar->setObjectName(QStringLiteral("boLimpiar"));
  boCancelar->setObjectName(QStringLiteral("boCancelar"));
  boProcesar->setObjectName(QStringLiteral("boProcesar"));
  auto* botones = new QHBoxLayout;
  for (QPushButton* b : {boProcesar, boLimpiar, boCancelar}) botones->addWidget(b);
  auto* columna = new QVBoxLayout(this);
  columna->addLayout(rejilla);
  columna->addLayout(botones);
  ConecteEventos();
}

void CIUTINGVAL::ConecteEventos() {
  plataforma::InstaleSalida(txPrimerValor, [this] { SalgaPrimerValor(); });
  plataforma::InstaleSalida(txUltimoValor, [this] { SalgaUltimoValor(); });
  plataforma::InstaleSalida(txCantValores, [this] { SalgaCantValores(); });
  plataforma::InstaleSalida(txMontoValor, [this] { SalgaMontoValor(); });
  connect(boLimpiar, &QPushButton::clicked, this, [this] { Limpie(); });
  connect(boCancelar, &QPushButton::clicked, this, &QDialog::reject);
  connect(boProcesar, &QPushButton::clicked, this, [this] { Procese(); });
}

// Returns false when the lot has no such record, and the form is then left unprepared. It has to
// run before the form is used, because cupones_, amortizaciones_ and k_ steer the later methods.
bool CIUTINGVAL::Cargue() {
  ModUtil::EjecuteSql(QStringLiteral("select nem_tas, tasa, convert(char(10),fecha_amortizacion,103) from "
                                     "custodia..INT_LOTE_VALOR") +
                      QStringLiteral(" where lote=") + QString::number(pLote) + QStringLiteral(" and consecutivo=") +
                      QString::number(pConsecutivo));
  if (!Funciones_Varias::HayFila()) {
    ModUtil::CanceleResultados();
    plataforma::MsgBox(QStringLiteral("El registro de control no existe"), plataforma::vbOKOnly,
                       QStringLiteral("Imposible agregar valores a este lote"));
    return false;
  }
  const QString tasaVariable = Funciones_Varias::DevuelvaColumna(1).trimmed();
  const ModUtil::NumeroDecimal tasa =
      ModUtil::LeaNumero(Funciones_Varias::DevuelvaColumna(2)).value_or(ModUtil::NumeroDecimal());
  const QString amortizacion = Funciones_Varias::DevuelvaColumna(3).trimmed();
  ModUtil::CanceleResultados();
  // Either a nonzero tasa or a nem_tas text is enough for coupons: tasa 0 with an empty nem_tas
  // gives none, tasa 0 with a nem_tas still gives them. Amortisations depend only on a date being
  // present.
  cupones_ = !tasa.EsCero() || !tasaVariable.isEmpty();
  amortizaciones_ = !amortizacion.isEmpty();
  k_ = Int_Funciones::CuenteCantidadDiferente(pLote, pConsecutivo);

  // The list type is spelled out because line edits and radio buttons are different pointer types,
  // from which a plain braced list could not be deduced.
  for (QWidget* w : std::initializer_list<QWidget*>{txPrimerCupon, txMontoPrimerCupon, opContinuo, opIniciar})
    w->setEnabled(cupones_);
  // k_ says how many coupon amounts are entered: with 1 only the first box is open, with 2 the
  // first and the intermediate, with 3 all three. The labels below follow, so the first box then
  // stands for each coupon, or the second for the rest.
  txMontoCuponIntermedio->setEnabled(cupones_ && k_ >= 2);
  txMontoUltimoCupon->setEnabled(cupones_ && k_ >= 3);
  for (QWidget* w : std::initializer_list<QWidget*>{txPrimerAmortizacion, txMontoPrimerAmortizacion,
                                                    txMontoUltimaAmortizacion})
    w->setEnabled(amortizaciones_);
  if (k_ == 2) {
    etMontoCuponesIntermedios->setText(QStringLiteral("Monto del resto de cupones"));
    etMontoUltimoCupon->hide();
    txMontoUltimoCupon->hide();
  } else if (k_ == 1) {
    etMontoPrimerCupon->setText(QStringLiteral("Monto de cada cupón"));
    for (QWidget* w : std::initializer_list<QWidget*>{etMontoCuponesIntermedios, etMontoUltimoCupon,
                                                      txMontoCuponIntermedio, txMontoUltimoCupon})
      w->hide();
  }
  // Comes after k_ and the flags are set, since PropongaGrupo reads them; HabiliteProcesar follows
  // because it reads the count just proposed.
  PropongaGrupo(QString());
  HabiliteProcesar();
  return true;
}

ModUtil::NumeroDecimal CIUTINGVAL::Principal() const { return ciutingval_cpp::Monto(txMontoValor); }

// Text that is not a whole number gives 0, which the callers treat as no count; 005 gives 5, as
// the conversion is in base 10.
std::int64_t CIUTINGVAL::Cantidad() const { return txCantValores->text().trimmed().toLongLong(); }

// cual picks the amount: 1 for the first coupon, 2 for the intermediate ones, 3 for the last. The
// principal now in the box is the base.
QString CIUTINGVAL::MontoCupon(std::int32_t cual) const {
  return ciutingval_cpp::TextoMonto(Int_Funciones::CalculeMontoCupon(pLote, pConsecutivo, cual, Principal().Texto()));
}

// Proposes a group of one value numbered right after despuesDe. The value numbers are overwritten,
// while coupon and amortisation boxes are filled only when empty, so amounts used for one group
// carry over to the next. Without a principal no coupon amounts are proposed.
void CIUTINGVAL::PropongaGrupo(const QString& despuesDe) {
  txPrimerValor->setText(Funciones_Varias::IncrementeNumero(despuesDe, ciutingval_cpp::kAncho, ciutingval_cpp::kBlanco, 1));
  txCantValores->setText(QStringLiteral("1"));
  txUltimoValor->setText(txPrimerValor->text());
  if (txMontoValor->text().trimmed().isEmpty()) txMontoValor->clear();
  const bool hayPrincipal = !Principal().EsCero();
  if (cupones_) {
    if (txPrimerCupon->text().isEmpty()) txPrimerCupon->setText(QStringLiteral("1"));
    if (txMontoPrimerCupon->text().isEmpty() && hayPrincipal) txMontoPrimerCupon->setText(MontoCupon(1));
    // Boxes that k_ leaves out are emptied, so no amount from them reaches Procese.
    if (k_ == 1)
      txMontoCuponIntermedio->clear();
    else if (txMontoCuponIntermedio->text().isEmpty() && hayPrincipal)
      txMontoCuponIntermedio->setText(MontoCupon(2));
    if (k_ < 3)
      txMontoUltimoCupon->clear();
    else if (txMontoUltimoCupon->text().isEmpty() && hayPrincipal)
      txMontoUltimoCupon->setText(MontoCupon(3));
    opIniciar->setChecked(true);
  }
  if (amortizaciones_) {
    if (txCantAmortizacion->text().isEmpty())
      txCantAmortizacion->setText(QString::number(Int_Funciones::CuenteAmortizaciones(pLote, pConsecutivo)));
    if (txPrimerAmortizacion->text().isEmpty()) txPrimerAmortizacion->setText(QStringLiteral("1"));
    // true keeps amounts already in the boxes; SalgaMontoValor passes false to replace them.
    PropongaAmortizaciones(true);
  }
}

// The first amortisation rounded to cents, halves to the even digit; the last takes the rest.
void CIUTINGVAL::PropongaAmortizaciones(bool soloVacias) {
  const std::int64_t n = txCantAmortizacion->text().trimmed().toLongLong();
  ModUtil::NumeroDecimal primera, ultima;
  // 1000 in 3 parts gives a first of 333.33 and a last of 1000 - 333.33 * 2 = 333.34; 100.25 in 2
  // gives 50.12 and 50.13. With a count of zero or less nothing is divided and both amounts keep
  // their default.
  if (n > 0) {
    primera = Principal().Divida(ModUtil::NumeroDecimal(n), 2, ModUtil::Redondeo::MitadAlPar).value_or(primera);
    ultima = Principal() - primera * ModUtil::NumeroDecimal(n - 1);
  }
  if (!soloVacias || txMontoPrimerAmortizacion->text().isEmpty()) txMontoPrimerAmortizacion->setText(ciutingval_cpp::TextoMonto(primera));
  if (!soloVacias || txMontoUltimaAmortizacion->text().isEmpty()) txMontoUltimaAmortizacion->setText(ciutingval_cpp::TextoMonto(ultima));
}

// Depends on two boxes, so it is called again after either of them is left.
void CIUTINGVAL::HabiliteProcesar() { boProcesar->setEnabled(Principal() > 0 && Cantidad() > 0); }

// With both ends numbered, the count between them.
void CIUTINGVAL::CuenteValores() {
  // Both ends belong to the group, hence the + 1: from 10 to 14 gives 5, written with three digits
  // as 005. If either number is zero the count is left alone.
  if (ciutingval_cpp::Valor(txPrimerValor) > 0 && ciutingval_cpp::Valor(txUltimoValor) > 0)
    txCantValores->setText(
        QStringLiteral("%1").arg(ciutingval_cpp::Valor(txUltimoValor) - ciutingval_cpp::Valor(txPrimerValor) + 1, 3, 10, QLatin1Char('0')));
}

// An existing count is kept and the last number moves: first 10 and count 5 give last 14,
// Cantidad() - 1 steps on. Without a count, the two ends give it. Padding comes first, so the last
// number is derived from the padded text.
void CIUTINGVAL::SalgaPrimerValor() {
  Funciones_Varias::RelleneCampo(txPrimerValor, ciutingval_cpp::kAncho, ciutingval_cpp::kCero, false, true);
  if (Cantidad() > 0) {
    if (ciutingval_cpp::Valor(txPrimerValor) > 0)
      txUltimoValor->setText(Funciones_Varias::IncrementeNumero(txPrimerValor->text(), ciutingval_cpp::kAncho, ciutingval_cpp::kCero, Cantidad() - 1));
  } else {
    CuenteValores();
  }
}

// The mirror of SalgaPrimerValor: last 14 and count 5 give first 10, so the end just edited stays
// and the other moves.
void CIUTINGVAL::SalgaUltimoValor() {
  Funciones_Varias::RelleneCampo(txUltimoValor, ciutingval_cpp::kAncho, ciutingval_cpp::kCero, false, true);
  if (Cantidad() > 0) {
    if (ciutingval_cpp::Valor(txUltimoValor) > 0)
      txPrimerValor->setText(Funciones_Varias::IncrementeNumero(txUltimoValor->text(), ciutingval_cpp::kAncho, ciutingval_cpp::kCero, -(Cantidad() - 1)));
  } else {
    CuenteValores();
  }
}

// A new count keeps the first number and moves the last; an empty or zero count is worked out from
// the two ends instead. HabiliteProcesar runs afterwards so that it sees the resulting count.
void CIUTINGVAL::SalgaCantValores() {
  if (Cantidad() > 0) {
    if (ciutingval_cpp::Valor(txPrimerValor) > 0)
      txUltimoValor->setText(Funciones_Varias::IncrementeNumero(txPrimerValor->text(), ciutingval_cpp::kAncho, ciutingval_cpp::kBlanco, Cantidad() - 1));
  } else {
    CuenteValores();
  }
  HabiliteProcesar();
}

// Unlike PropongaGrupo, a new principal replaces coupon and amortisation amounts, even typed ones,
// since those depend on the principal. A principal of zero or less changes none of them and only
// disables processing.
void CIUTINGVAL::SalgaMontoValor() {
  if (Principal() > 0) {
    if (cupones_) {
      if (txPrimerCupon->text().isEmpty()) txPrimerCupon->setText(QStringLiteral("1"));
      txMontoPrimerCupon->setText(MontoCupon(1));
      txMontoCuponIntermedio->setText(k_ == 1 ? QString() : MontoCupon(2));
      txMontoUltimoCupon->setText(k_ < 3 ? QString() : MontoCupon(3));
    }
    if (amortizaciones_) PropongaAmortizaciones(false);
  }
  HabiliteProcesar();
}

// Empties the boxes without proposing new contents. txCantAmortizacion keeps its count, by which
// PropongaAmortizaciones divides the next principal.
void CIUTINGVAL::Limpie() {
  for (QLineEdit* c : {txPrimerValor, txCantValores, txUltimoValor, txMontoValor, txPrimerCupon, txMontoPrimerCupon,
                       txMontoCuponIntermedio, txMontoUltimoCupon, txPrimerAmortizacion, txMontoPrimerAmortizacion,
                       txMontoUltimaAmortizacion})
    c->clear();
  opIniciar->setChecked(true);
}

void CIUTINGVAL::Procese() {
  const ciutingval_cpp::Partes valor = ciutingval_cpp::Separe(txPrimerValor->text());
  const ciutingval_cpp::Partes cupon = ciutingval_cpp::Separe(txPrimerCupon->text());
  const ciutingval_cpp::Partes amortizacion = ciutingval_cpp::Separe(txPrimerAmortizacion->text());
  txPrimerCupon->setText(cupon.normal);
  // The pieces are joined with line breaks, and each parameter after @lote brings its own leading
  // comma; a new parameter goes after @lote in the same form.
  const QStringList partes = {
      QStringLiteral("execute custodia..sp_INT_AgregueValoresTemporal"),
      QStringLiteral("@lote=") + QString::number(pLote),
      QStringLiteral(",@consecutivo=") + QString::number(pConsecutivo),
      QStringLiteral(",@primer_valor=") + QString::number(valor.numero),
      QStringLiteral(",@prefijo_valor=") + ciutingval_cpp::Texto(valor.prefijo),
      QStringLiteral(",@sufijo_valor=") + ciutingval_cpp::Texto(valor.sufijo),
      QStringLiteral(",@cant_valores=") + QString::number(Cantidad()),
      QStringLiteral(",@principal=") + Principal().Texto(),
      QStringLiteral(",@primer_cupon=") + QString::number(cupon.numero),
      QStringLiteral(",@prefijo_cupon=") + ciutingval_cpp::Texto(cupon.prefijo),
      QStringLiteral(",@sufijo_cupon=") + ciutingval_cpp::Texto(cupon.sufijo),
      QStringLiteral(",@monto_cupon_1=") + ciutingval_cpp::Monto(txMontoPrimerCupon).Texto(),
      QStringLiteral(",@monto_cupon_2=") + ciutingval_cpp::Monto(txMontoCuponIntermedio).Texto(),
      QStringLiteral(",@monto_cupon_3=") + ciutingval_cpp::Monto(txMontoUltimoCupon).Texto(),
      QStringLiteral(",@modo_incremento=") + (opIniciar->isChecked() ? QStringLiteral("'I'") : QStringLiteral("'C'")),
      QStringLiteral(",@primer_amort=") + QString::number(amortizacion.numero),
      QStringLiteral(",@prefijo_amort=") + ciutingval_cpp::Texto(amortizacion.prefijo),
      QStringLiteral(",@sufijo_amort=") + ciutingval_cpp::Texto(amortizacion.sufijo),
      QStringLiteral(",@monto_amort_1=") + ciutingval_cpp::Monto(txMontoPrimerAmortizacion).Texto(),
      QStringLiteral(",@monto_amort_2=") + ciutingval_cpp::Monto(txMontoUltimaAmortizacion).Texto(),
      QStringLiteral(",@relleno='0'"),
      QStringLiteral(",@llamada='e'"),
  };
  ModUtil::EjecuteSql(partes.join(QStringLiteral("\r\n")));
  // Without a row the outcome is unknown, so the boxes keep their contents and no next group is
  // proposed.
  if (!Funciones_Varias::HayFila()) {
    ModUtil::CanceleResultados();
    plataforma::MsgBox(QStringLiteral("No recibí noticia del servidor respecto a la inclusión"));
    return;
  }
  const bool generado = Funciones_Varias::DevuelvaColumna(1).trimmed() == QLatin1String("0");
  ModUtil::CanceleResultados();
  // The argument is worked out before PropongaGrupo resets the count to 1. With first 101 and
  // count 5 it is 105, the last number used, and PropongaGrupo adds one to propose 106.
  if (generado)
    PropongaGrupo(Funciones_Varias::IncrementeNumero(txPrimerValor->text(), ciutingval_cpp::kAncho, ciutingval_cpp::kBlanco, Cantidad() - 1));
}
