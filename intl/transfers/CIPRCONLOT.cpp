#include "intl/transfers/CIPRCONLOT.h"

#include <QGroupBox>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

#include "foundation/Funciones_Varias.h"
#include "foundation/Funciones_Varias_Controles.h"
#include "foundation/Funciones_Varias_Nombres.h"
#include "foundation/ModUtil_Literales.h"
#include "foundation/ModUtil_Parametros.h"
#include "foundation/ModUtil_PrimeraFila.h"
#include "foundation/ModUtil_Sesion.h"
#include "foundation/ModUtil_Teclas.h"
#include "foundation/NumeroDecimal.h"
#include "intl/transfers/CIMAVALORE.h"
#include "picklists/ConVal_Escoja.h"
#include "platform/ui/BarraEstado.h"
#include "platform/ui/Cuadricula.h"
#include "platform/ui/EventosFoco.h"
#include "platform/ui/FiltroTeclas.h"
#include "platform/ui/Mensajes.h"

namespace ciprconlot_cpp {

const QString kSalto = QStringLiteral("\r\n");
const QString kFalla = QStringLiteral("El proceso de confirmación de lotes NO fue completado con éxito");

QString Literal(const QString& texto) { return ModUtil::EncierreEnComillas(texto); }

QString Usuario() { return QStringLiteral(",@usuario=") + Literal(ModUtil::DevuelvaParametro("u")); }

}  // namespace ciprconlot_cpp

CIPRCONLOT::CIPRCONLOT(QWidget* padre) : QDialog(padre) {
  setObjectName(QStringLiteral("CIPRCONLOT"));
  setWindowTitle(QStringLiteral("Confirmación de lotes de entrada"));
  auto* marco = new QGroupBox(QStringLiteral("¿ Cuáles lotes desea confirmar ?"), this);
  marco->setObjectName(QStringLiteral("Frame1"));
  opPendientes = new QRadioButton(QStringLiteral("Todos  los pendientes"), marco);
  opDepositante = new QRadioButton(QStringLiteral("Los del depositante:"), marco);
  opLosEscogidos = new QRadioButton(QStringLiteral("Los escogidos"), marco);
  txNem_dep = new QLineEdit(marco);
  txNem_suc = new QLineEdit(marco);
  txNom_dep = new QLineEdit(marco);
  txNom_dep->setReadOnly(true);
  boBuscar = new QPushButton(QStringLiteral("..."), marco);
  boBuscar->setToolTip(QStringLiteral("Búsqueda de códigos de depositante"));
  const std::pair<QWidget*, const char*> nombres[] = {
      {opPendientes, "opPendientes"}, {opDepositante, "opDepositante"}, {opLosEscogidos, "opLosEscogidos"},
      {txNem_dep, "txNem_dep"},       {txNem_suc, "txNem_suc"},         {txNom_dep, "txNom_dep"},
      {boBuscar, "boBuscar"}};
  for (const auto& [control, nombre] : nombres) control->setObjectName(QString::fromLatin1(nombre));
  auto* opciones = new QVBoxLayout(marco);
  opciones->addWidget(opPendientes);
  auto* depositante = new QHBoxLayout;
  for (QWidget* w : std::initializer_list<QWidget*>{opDepositante, txNem_dep, txNem_suc, boBuscar, txNom_dep})
    depositante->addWidget(w);
  opciones->addLayout(depositante);
  opciones->addWidget(opLosEscogidos);

  boProcesar = new QPushButton(QStringLiteral("Proceder"), this);
  boProcesar->setObjectName(QStringLiteral("boProcesar"));
  boCancelar = new QPushButton(QStringLiteral("Cancelar"), this);
  boCancelar->setObjectName(QStringLiteral("boCancelar"));
  BarraEstado = new plataforma::BarraEstado(1, this);
  BarraEstado->setObjectName(QStringLiteral("BarraEstado"));
  auto* botones = new QHBoxLayout;
  botones->addWidget(boProcesar);
  botones->addWidget(boCancelar);
  auto* columna = new QVBoxLayout(this);
  columna->addWidget(marco);
  columna->addLayout(botones);
  columna->addWidget(BarraEstado);

  for (QRadioButton* op : {opPendientes, opDepositante, opLosEscogidos})
    connect(op, &QRadioButton::toggled, this, [this] { HabiliteDepositante(); });
  for (QLineEdit* codigo : {txNem_dep, txNem_suc}) {
    plataforma::InstaleFiltroTeclas(codigo, [codigo](int& tecla) {
      ModUtil::FiltreTeclaCodigo(tecla);
      Funciones_Varias::AvanceConEnter(codigo, tecla);
    });
    plataforma::InstaleEntrada(codigo, [codigo] { Funciones_Varias::SeleccioneTexto(codigo); });
  }
  plataforma::InstaleSalida(txNem_dep, [this] {
    if (soloPropio_) return;
    bool hay = false;
    txNem_suc->setText(ModUtil::LeaValor(
        QStringLiteral("select min(nem_suc) from marbo..CEDEPOSI where nem_dep=") + ciprconlot_cpp::Literal(txNem_dep->text()), hay));
    MuestreNombre();
  });
  plataforma::InstaleSalida(txNem_suc, [this] { MuestreNombre(); });
  connect(boBuscar, &QPushButton::clicked, this, [this] {
    if (soloPropio_) return;
    ConVal::EscojaDepositante(*txNem_dep, *txNem_suc, false);
    MuestreNombre();
  });
  connect(boCancelar, &QPushButton::clicked, this, &QDialog::reject);
  connect(boProcesar, &QPushButton::clicked, this, [this] { Procese(); });
}

void CIPRCONLOT::Cargue() {
  soloPropio_ = ModUtil::DevuelvaParametro("i") != QLatin1String("BOLSA");
  if (soloPropio_) {
    pDepositante = ModUtil::DevuelvaParametro("t");
    pSucursal = ModUtil::DevuelvaParametro("e");
  }
  if (pOpcion == 2 || soloPropio_) {
    txNem_dep->setText(pDepositante);
    txNem_suc->setText(pSucursal);
    MuestreNombre();
  }
  QRadioButton* escogida = pOpcion == 1 ? opLosEscogidos : pOpcion == 2 ? opDepositante : opPendientes;
  escogida->setChecked(true);
  HabiliteDepositante();
}

void CIPRCONLOT::HabiliteDepositante() {
  const bool habilitados = opDepositante->isChecked() && !soloPropio_;
  for (QWidget* w : std::initializer_list<QWidget*>{txNem_dep, txNem_suc, boBuscar}) w->setEnabled(habilitados);
}

void CIPRCONLOT::MuestreNombre() {
  bool encontrado = false;
  txNom_dep->setText(Funciones_Varias::DevuelvaNombreDepositante(txNem_dep->text(), txNem_suc->text(), 0, encontrado));
}

bool CIPRCONLOT::Envie(const QString& sentencia, QStringList& fila) {
  ModUtil::EjecuteSql(sentencia);
  const bool hay = Funciones_Varias::HayFila();
  fila.clear();
  if (hay)
    for (int c = 1; c <= 5; ++c) fila << Funciones_Varias::DevuelvaColumna(c).trimmed();
  ModUtil::CanceleResultados();
  return hay;
}

void CIPRCONLOT::SumeConteos(const QStringList& fila, Totales& t) {
  t.lotes += fila.value(1).toInt();
  t.operaciones += fila.value(2).toInt();
  t.titulos += fila.value(3).toInt();
  t.cupones += fila.value(4).toInt();
}

void CIPRCONLOT::Procese() {
  Totales t;
  bool ok = true;
  if (opLosEscogidos->isChecked()) {
    ok = ConfirmeEscogidos(t);
  } else if (opDepositante->isChecked()) {
    if (!ConfirmeDepositante(t)) return;  // the dialog stays open for a correction
  } else {
    ConfirmePendientes(t);
  }
  if (!ok) plataforma::MsgBox(ciprconlot_cpp::kFalla);
  if (t.lotes > 0)
    plataforma::MsgBox(QStringLiteral("%1 lotes confirmados, %2 operaciones creadas, %3 títulos y %4 cupones incluídos")
                           .arg(t.lotes)
                           .arg(t.operaciones)
                           .arg(t.titulos)
                           .arg(t.cupones));
  accept();
}

bool CIPRCONLOT::ConfirmeEscogidos(Totales& t) {
  BarraEstado->FijeTextoPanel(1, QString());
  if (!pCuadricula) return true;
  for (int fila : pCuadricula->FilasSeleccionadas()) {
    const QString estado = pCuadricula->Texto(fila, kEstadoLote).trimmed();
    const ModUtil::NumeroDecimal monto =
        ModUtil::LeaNumero(pCuadricula->Texto(fila, kMontoLote).remove(QLatin1Char(',')))
            .value_or(ModUtil::NumeroDecimal());
    if (estado != QLatin1String("I") || !(monto > ModUtil::NumeroDecimal())) continue;
    if (soloPropio_ && (pCuadricula->Texto(fila, kDepositanteLote).trimmed() != pDepositante.trimmed() ||
                        pCuadricula->Texto(fila, kSucursalLote).trimmed() != pSucursal.trimmed()))
      continue;
    const QString lote = pCuadricula->Texto(fila, kNumeroLote).trimmed();
    BarraEstado->FijeTextoPanel(1, QStringLiteral("Procesando el lote [") + lote + QStringLiteral("] ..."));
    QStringList respuesta;
    const QString sentencia = QStringList{QStringLiteral("execute custodia..sp_INT_ConfirmaLote"),
                                          QStringLiteral("@lote=") + ModUtil::FormateeNumeroSql(lote),
                                          QStringLiteral(",@llamada='e',@depositante=null,@sucursal=null"),
                                          ciprconlot_cpp::Usuario()}
                                  .join(ciprconlot_cpp::kSalto);
    if (!Envie(sentencia, respuesta)) return false;
    if (respuesta.value(0) == QLatin1String("-1")) {
      plataforma::MsgBox(QStringLiteral("El lote [") + lote + QStringLiteral("] no pudo ser confirmado"),
                         plataforma::vbOKOnly, QStringLiteral("El proceso será cancelado"));
      return false;
    }
    pCuadricula->FijeTexto(fila, kEstadoLote, QStringLiteral("A"));
    SumeConteos(respuesta, t);
  }
  return true;
}

bool CIPRCONLOT::ConfirmeDepositante(Totales& t) {
  MuestreNombre();
  if (txNom_dep->text().isEmpty()) {
    plataforma::MsgBox(QStringLiteral("Código de depositante incorrecto"), plataforma::vbOKOnly,
                       QStringLiteral("Imposible procesar lotes"));
    txNem_dep->setFocus();
    return false;
  }
  BarraEstado->FijeTextoPanel(1, QStringLiteral("Procesando lotes del depositante [") + txNem_dep->text() +
                                     QStringLiteral(" - ") + txNem_suc->text() + QStringLiteral("] ..."));
  const QString sentencia = QStringList{QStringLiteral("execute custodia..sp_INT_ConfirmaLote"),
                                        QStringLiteral("@lote=0"), QStringLiteral(",@llamada='e'"),
                                        QStringLiteral(",@depositante=") + ciprconlot_cpp::Literal(txNem_dep->text()),
                                        QStringLiteral(",@sucursal=") + ciprconlot_cpp::Literal(txNem_suc->text()), ciprconlot_cpp::Usuario()}
                                .join(ciprconlot_cpp::kSalto);
  QStringList respuesta;
  if (!Envie(sentencia, respuesta)) {
    plataforma::MsgBox(ciprconlot_cpp::kFalla);
    return true;
  }
  if (respuesta.value(0) != QLatin1String("0")) return true;
  plataforma::MsgBox(QStringLiteral("Proceso de confirmación finalizado exitosamente"));
  SumeConteos(respuesta, t);
  return true;
}

// A user other than the exchange has only its own pair pending.
void CIPRCONLOT::ConfirmePendientes(Totales& t) {
  BarraEstado->FijeTextoPanel(1, QStringLiteral("Procesando todos los lotes pendientes ..."));
  const QString par = soloPropio_ ? QStringLiteral(",@llamada='e',@depositante=") + ciprconlot_cpp::Literal(pDepositante) +
                                        QStringLiteral(",@sucursal=") + ciprconlot_cpp::Literal(pSucursal)
                                  : QStringLiteral(",@llamada='e',@depositante=null,@sucursal=null");
  const QString sentencia =
      QStringList{QStringLiteral("execute custodia..sp_INT_ConfirmaLote"), QStringLiteral("@lote=0"), par, ciprconlot_cpp::Usuario()}
          .join(ciprconlot_cpp::kSalto);
  QStringList respuesta;
  if (!Envie(sentencia, respuesta)) {
    plataforma::MsgBox(ciprconlot_cpp::kFalla);
    return;
  }
  if (respuesta.value(0) != QLatin1String("0")) return;
  plataforma::MsgBox(QStringLiteral("Proceso de confirmación finalizado exitosamente"));
  SumeConteos(respuesta, t);
}
