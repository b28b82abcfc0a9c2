/*
 * Builds the screen for the billing detail, fills its list of billed periods and turns the user's
 * choices into the parameters of a run. The constructor creates and connects the controls; Cargue
 * then reads the periods and must run before a report can have dates. The list and periodos_ are
 * filled together and matched by position, which is how Parametros finds the dates of the chosen
 * period. A button fixes the destination, takes a snapshot of the parameters and passes it to
 * GenereInforme.
 */
#include "intl/reports/CIINREFA.h"

#include <QComboBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QLineEdit>
#include <QRadioButton>
#include <QVBoxLayout>

#include "foundation/ConVal.h"
#include "foundation/Funciones_Varias.h"
#include "foundation/Funciones_Varias_Controles.h"
#include "foundation/ModUtil_Literales.h"
#include "foundation/ModUtil_Parametros.h"
#include "foundation/ModUtil_Sesion.h"
#include "picklists/ConVal_Escoja.h"
#include "picklists/EtiquetaClic.h"
#include "platform/ui/BarraHerramientas.h"
#include "platform/ui/EventosFoco.h"
#include "platform/ui/Mensajes.h"

CIINREFA::CIINREFA(QWidget* padre)
    : MarcoInforme("CIINREFA", QStringLiteral("Informe detallado de facturación"), padre) {
  CreeBarra({{"Imprimir", "Imprimir"}, {"Visualizar", "Visualizar"}, {"Ascii", "Ascii"}, {"Salir", "Salir"}});
  QFormLayout* formulario = CreeFormulario();
  coPeriodos = new QComboBox(this);
  coPeriodos->setObjectName(QStringLiteral("coPeriodos"));
  formulario->addRow(QStringLiteral("Período de facturación"), coPeriodos);
  etDepositante = Fila(formulario, "Código de depositante", txDepositante, "txDepositante", &txNombreDepositante,
                       "txNombreDepositante");
  auto* tipo = new QGroupBox(QStringLiteral("Tipo Informe"), this);
  auto* opciones = new QVBoxLayout(tipo);
  optDetalle = Opcion(tipo, opciones, "optDetalle", "Detalle Factura");
  optMovimiento = Opcion(tipo, opciones, "optMovimiento", "Detalle movimientos");
  optPrevias = Opcion(tipo, opciones, "optPrevias", "Detalle Previas");
  optDetalle->setChecked(true);
  formulario->addRow(tipo);
  sucursal_ = new QLineEdit(this);
  nombreSucursal_ = new QLineEdit(this);
  // They only receive the branch from the lookups. As children outside any layout they would
  // appear with the window if they were not hidden.
  for (QLineEdit* oculta : {sucursal_, nombreSucursal_}) oculta->hide();

  QObject::connect(Tbar2, &plataforma::BarraHerramientas::BotonPulsado, this, &CIINREFA::ProceseBoton);
  plataforma::InstaleSalida(txDepositante, [this] {
    // Cleared before the lookup, so that the branch of an earlier depositant does not remain. An
    // empty code is allowed: it clears the name and looks nothing up.
    sucursal_->clear();
    if (txDepositante->text().trimmed().isEmpty()) {
      txNombreDepositante->clear();
      return;
    }
    bool encontrado = false;
    ConVal::ValideDepositante(*txDepositante, *sucursal_, *txNombreDepositante, *nombreSucursal_, true, 0, encontrado);
  });
  etDepositante->alClic = [this] { ConVal::EscojaDepositante(*txDepositante, *sucursal_, false); };
}

// Adds to the list and to periodos_ without clearing them, so a second call would repeat every
// period.
void CIINREFA::Cargue() {
  // Sorted by the stored date, not by the converted text, so the latest period comes first and is
  // the one selected below.
  ModUtil::EjecuteSql(QStringLiteral(
      "select convert(char(10),desde,103),convert(char(10),hasta,103) from INT_FACTURA_PERIODO order by hasta desc"));
  while (Funciones_Varias::HayFila()) {
    const QString desde = Funciones_Varias::DevuelvaColumna(1).trimmed();
    const QString hasta = Funciones_Varias::DevuelvaColumna(2).trimmed();
    coPeriodos->addItem(QStringLiteral("[") + desde + QStringLiteral("] a [") + hasta + QLatin1Char(']'));
    // Kept in the same order as the list; sorting or inserting in only one of them would give a
    // report the dates of another period.
    periodos_.emplace_back(ModUtil::EncierreEnComillas(Funciones_Varias::ConviertaFechaSql(desde)),
                           ModUtil::EncierreEnComillas(Funciones_Varias::ConviertaFechaSql(hasta)));
  }
  ModUtil::CanceleResultados();
  // A failed query and an empty table look the same here, which is why the message names both.
  // Only leaving the screen stays possible.
  if (periodos_.empty()) {
    plataforma::MsgBox(QStringLiteral("No hay comunicación con el servidor o no hay ningún período facturado"));
    for (QWidget* w : std::initializer_list<QWidget*>{coPeriodos, txDepositante, etDepositante}) w->setEnabled(false);
    OculteTeclas({"Imprimir", "Visualizar", "Ascii"});
  } else {
    coPeriodos->setCurrentIndex(0);
    if (DecidaRestriccion(false))
      BloqueeDepositante(txDepositante, nullptr, txNombreDepositante, nullptr, etDepositante, nullptr);
  }
  // Type 1 is at position 0, so a type's name is at the type less one.
  nombresBloque = {QStringLiteral("Saldo promedio por custodio/moneda"),
                   QStringLiteral("Cantidad de instrucciones autorizadas por custodio/tipo"),
                   QStringLiteral("Otros cargos/créditos aplicables"), QStringLiteral("Cantidad de movimientos generados")};
}

CIINREFA_Parametros CIINREFA::Parametros() const {
  CIINREFA_Parametros p;
  p.destino = gDestino;
  p.coPeriodos = coPeriodos->currentText();
  const int periodo = coPeriodos->currentIndex();
  // An empty list has index -1; the dates then stay empty.
  if (periodo >= 0 && periodo < static_cast<int>(periodos_.size())) {
    p.fechaDesde = periodos_[static_cast<std::size_t>(periodo)].first;
    p.fechaHasta = periodos_[static_cast<std::size_t>(periodo)].second;
  }
  p.txDepositante = txDepositante->text().trimmed();
  p.txNombreDepositante = txNombreDepositante->text().trimmed();
  // The invoice detail is what remains when neither of the other two options is chosen.
  p.informe = optMovimiento->isChecked() ? CIINREFA_Parametros::Informe::DetalleMovimientos
              : optPrevias->isChecked()  ? CIINREFA_Parametros::Informe::DetallePrevias
                                         : CIINREFA_Parametros::Informe::DetalleFactura;
  p.restringido = restringido_;
  return p;
}

void CIINREFA::ProceseBoton(const QString& boton) {
  const QString clave = boton.toLower();
  if (!FijeDestino(clave, "imprimir", "visualizar", "ascii", "salir")) return;
  // Parametros copies gDestino, so the destination has to be settled before it is called.
  ultimos_ = Parametros();
  GenereInforme(ultimos_);
}
