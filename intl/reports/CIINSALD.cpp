#include "intl/reports/CIINSALD.h"

#include <QCheckBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QRadioButton>

#include "foundation/ConVal.h"
#include "picklists/ConVal_Escoja.h"
#include "picklists/EtiquetaClic.h"
#include "platform/ui/BarraHerramientas.h"
#include "platform/ui/EventosFoco.h"
#include "platform/ui/Mensajes.h"

namespace ciinsald_cpp {

QRadioButton* Opcion(QWidget* marco, QHBoxLayout* fila, const char* nombre, const char* texto) {
  auto* op = new QRadioButton(QString::fromUtf8(texto), marco);
  op->setObjectName(QString::fromLatin1(nombre));
  fila->addWidget(op);
  return op;
}

QCheckBox* Seccion(QWidget* marco, QFormLayout* formulario, const char* nombre, const char* texto) {
  auto* caja = new QCheckBox(QString::fromUtf8(texto), marco);
  caja->setObjectName(QString::fromLatin1(nombre));
  formulario->addRow(caja);
  return caja;
}

}  // namespace ciinsald_cpp

CIINSALD::CIINSALD(QWidget* padre) : MarcoInforme("CIINSALD", QStringLiteral("Informe de Saldos Netos"), padre) {
  using ciinsald_cpp::Opcion;
  CreeBarra({{"imprimir", "Imprimir"},
             {"visualizar", "Visualizar"},
             {"ascii", "Ascii"},
             {"xmlSaldos", "Genera XML de saldos"},
             {"xmlRecompras", "Genera XML de recompras"},
             {"xmlAportes", "XML Aportes Reportos en Cuenta"},
             {"salir", "Salir"}},
            false);
  DesactiveTeclas({"imprimir", "visualizar", "ascii", "xmlSaldos"});

  auto* parametros = new QWidget(this);
  auto* formulario = new QFormLayout(parametros);
  columna_->addWidget(parametros);
  txFecha = Caja("txFecha");
  auto* corte = new QGroupBox(QStringLiteral("Fecha de corte"), parametros);
  (new QHBoxLayout(corte))->addWidget(txFecha);
  formulario->addRow(corte);
  auto* porCliente = new QGroupBox(QStringLiteral("Informe con corte por cliente"), parametros);
  auto* filaCliente = new QHBoxLayout(porCliente);
  opSi = Opcion(porCliente, filaCliente, "opSi", "Si");
  opNo = Opcion(porCliente, filaCliente, "opNo", "No");
  opNo->setChecked(true);
  formulario->addRow(porCliente);
  CreeFiltroDepositante(parametros, formulario, [this](const char* n) { return Caja(n); },
                        [this] { return !restringido_; }, false);
  etCliente = new EtiquetaClic(QStringLiteral("Código de cliente"), parametros);
  txCliente = Caja("txCliente");
  txNombreCliente = Caja("txNombreCliente", true);
  formulario->addRow(etCliente, txCliente);
  formulario->addRow(QString(), txNombreCliente);
  etMoneda = new EtiquetaClic(QStringLiteral("Código de moneda"), parametros);
  txMoneda = Caja("txMoneda");
  txNombreMoneda = Caja("txNombreMoneda", true);
  formulario->addRow(etMoneda, txMoneda);
  formulario->addRow(QString(), txNombreMoneda);
  etIsin = new EtiquetaClic(QStringLiteral("Número de Isin"), parametros);
  Isin = Caja("Isin");
  formulario->addRow(etIsin, Isin);
  txEmisor = Caja("txEmisor");
  txNombreEmisor = Caja("txNombreEmisor", true);
  txInstrumento = Caja("txInstrumento");
  txNombreInstrumento = Caja("txNombreInstrumento", true);
  txSerie = Caja("txSerie");
  for (QLineEdit* oculta : {txEmisor, txNombreEmisor, txInstrumento, txNombreInstrumento, txSerie}) oculta->hide();

  auto* secciones = new QGroupBox(QStringLiteral("Secciones a imprimir"), parametros);
  auto* listaSecciones = new QFormLayout(secciones);
  seTodas = ciinsald_cpp::Seccion(secciones, listaSecciones, "seTodas", "Todas");
  se01 = ciinsald_cpp::Seccion(secciones, listaSecciones, "se01", "Operaciones disponibles");
  se02 = ciinsald_cpp::Seccion(secciones, listaSecciones, "se02", "Tramontel Comprador Plazo");
  se03 = ciinsald_cpp::Seccion(secciones, listaSecciones, "se03", "Tramontel Vendedor Plazo");
  se04 = ciinsald_cpp::Seccion(secciones, listaSecciones, "se04", "Operaciones pignoradas");
  se05 = ciinsald_cpp::Seccion(secciones, listaSecciones, "se05", "Operaciones bloqueadas");
  for (QCheckBox* oculta : {se02, se03}) {
    oculta->hide();
    oculta->setEnabled(false);
  }
  formulario->addRow(secciones);
  frPosiciones = new QGroupBox(QStringLiteral("Generar XML Posiciones Abiertas de"), parametros);
  auto* filaPosiciones = new QHBoxLayout(frPosiciones);
  optTripartitos = Opcion(frPosiciones, filaPosiciones, "optTripartitos", "Reportos Tripartitos");
  OptReportoCta = Opcion(frPosiciones, filaPosiciones, "OptReportoCta", "Reportos en Cuenta");
  optTripartitos->setChecked(true);
  frXml = new QGroupBox(QStringLiteral("XML Posiciones Abiertas"), parametros);
  auto* filaXml = new QHBoxLayout(frXml);
  optPlazo = Opcion(frXml, filaXml, "optPlazo", "Con Transado a plazo");
  optHoy = Opcion(frXml, filaXml, "optHoy", "Con Transado a hoy");
  optHoy->setChecked(true);
  frPosiciones->hide();
  frXml->hide();

  QObject::connect(seTodas, &QCheckBox::toggled, this, [this] { Todas(); });
  QObject::connect(Tbar2, &plataforma::BarraHerramientas::BotonPulsado, this, &CIINSALD::ProceseBoton);
  plataforma::InstaleSalida(txFecha, [this] { ReglaFecha(txFecha); });
  plataforma::InstaleSalida(txCliente,
                            [this] { ReglaCliente(txDepositante, txSucursal, txCliente, txNombreCliente); });
  plataforma::InstaleSalida(txMoneda, [this] { ReglaMoneda(txMoneda, txNombreMoneda, true); });
  for (QLineEdit* parte : {txEmisor, txInstrumento, txSerie})
    plataforma::InstaleSalida(parte, [this, parte] {
      if (parte->text().trimmed().isEmpty()) Isin->clear();
    });
  etCliente->alClic = [this] {
    ConVal::EscojaCuentaDepositante(*txDepositante, *txSucursal, *txCliente, false, true);
    ReglaCliente(txDepositante, txSucursal, txCliente, txNombreCliente);
  };
  etMoneda->alClic = [this] {
    ConVal::EscojaMoneda(*txMoneda, false);
    ReglaMoneda(txMoneda, txNombreMoneda, true);
  };
  etIsin->alClic = [this] { ConVal::EscojaEmision(*Isin, *txEmisor, *txInstrumento, *txSerie); };
}

void CIINSALD::Cargue() {
  seTodas->setChecked(true);
  Todas();
  txFecha->setText(FechaDelServidor());
  if (DecidaRestriccion())
    BloqueeDepositante(txDepositante, txSucursal, txNom_dep, txNom_suc, etNem_dep, etNem_suc);
}

void CIINSALD::Todas() {
  const bool todas = seTodas->isChecked();
  for (QCheckBox* s : {se01, se04, se05}) {
    if (todas) s->setChecked(true);
    s->setEnabled(!todas);
  }
}

CIINSALD_Parametros CIINSALD::Parametros() const {
  CIINSALD_Parametros p;
  p.destino = gDestino;
  p.txFecha = txFecha->text().trimmed();
  p.txDepositante = txDepositante->text().trimmed();
  p.txNom_dep = txNom_dep->text().trimmed();
  p.txSucursal = txSucursal->text().trimmed();
  p.txNom_suc = txNom_suc->text().trimmed();
  p.txCliente = txCliente->text().trimmed();
  p.txMoneda = txMoneda->text().trimmed();
  p.Isin = Isin->text().trimmed();
  p.txEmisor = txEmisor->text().trimmed();
  p.txInstrumento = txInstrumento->text().trimmed();
  p.txSerie = txSerie->text().trimmed();
  p.opSi = opSi->isChecked();
  p.seTodas = seTodas->isChecked();
  p.se01 = se01->isChecked();
  p.se04 = se04->isChecked();
  p.se05 = se05->isChecked();
  p.optTripartitos = optTripartitos->isChecked();
  p.optHoy = optHoy->isChecked();
  p.restringido = restringido_;
  return p;
}

void CIINSALD::ProceseBoton(const QString& clave) {
  if (clave == QLatin1String("salir")) {
    close();
    return;
  }
  if (!LiquidacionLibre()) return;
  if (!seTodas->isChecked() && !se01->isChecked() && !se04->isChecked() && !se05->isChecked()) {
    plataforma::MsgBox(QStringLiteral("Debe indicar qué tipo de información desea."), plataforma::vbCritical,
                       QStringLiteral("Imposible obtener información"));
    return;
  }
  if (clave == QLatin1String("imprimir")) {
    gDestino = QStringLiteral("IMPRESORA");
  } else if (clave == QLatin1String("visualizar")) {
    gDestino = QStringLiteral("PANTALLA");
  } else if (clave == QLatin1String("ascii")) {
    gDestino = QStringLiteral("ARCHIVO");
  } else if (clave == QLatin1String("xmlSaldos")) {
    txFecha->setEnabled(true);
    if (seTodas->isChecked()) {
      seTodas->setChecked(false);
    } else {
      for (QCheckBox* s : {se01, se04, se05}) s->setChecked(true);
    }
    gDestino = QStringLiteral("XMLSALDOS");
  } else {
    return;
  }
  ultimos_ = Parametros();
}
