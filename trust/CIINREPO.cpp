#include "trust/CIINREPO.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QLineEdit>
#include <QRadioButton>

#include "foundation/ArchivoXmlControl.h"
#include "foundation/CERUTINA.h"
#include "foundation/Funciones_Varias.h"
#include "foundation/Funciones_Varias_Literales.h"
#include "foundation/ModUtil_Literales.h"
#include "foundation/ModUtil_Parametros.h"
#include "picklists/EtiquetaClic.h"
#include "platform/ui/BarraHerramientas.h"
#include "platform/ui/Mensajes.h"
#include "trust/CIINREPO_Xml.h"

namespace ciinrepo_cpp {

QString Literal(const QString& texto) { return ModUtil::EncierreEnComillas(texto); }
QString Valor(const QString& caja) { return Funciones_Varias::ConviertaValorSql(caja, true); }

// One parameter a line, each but the last ending in a comma.
QString Llamada(const char* procedimiento, const std::vector<std::pair<const char*, QString>>& parametros) {
  QString sql = QStringLiteral("execute ") + QLatin1String(procedimiento);
  for (std::size_t i = 0; i < parametros.size(); ++i)
    sql += QStringLiteral("\r\n@") + QLatin1String(parametros[i].first) + QLatin1Char('=') + parametros[i].second +
           (i + 1 < parametros.size() ? QStringLiteral(",") : QString());
  return sql;
}

// The client's code: six characters, zeros in front of a shorter one, the first six of a longer.
QString Cliente(const QString& cliente) {
  return cliente.isEmpty() ? QStringLiteral("null") : Literal(cliente.rightJustified(6, QLatin1Char('0')).left(6));
}

}  // namespace ciinrepo_cpp

CIINREPO::CIINREPO(QWidget* padre) : CIINSALD("CIINREPO", QStringLiteral("Informe de Posiciones Abiertas"), padre) {
  for (QCheckBox* visible : {se02, se03}) {
    visible->show();
    visible->setEnabled(true);
  }
  for (QCheckBox* oculta : {seTodas, se01, se04, se05}) oculta->hide();
  se04->setEnabled(false);
  se05->setEnabled(false);
  OculteTeclas({"xmlSaldos"});
  frPosiciones->show();
  frXml->show();
  QObject::connect(optTripartitos, &QRadioButton::toggled, this, [this] { ApliqueModo(); });
}

void CIINREPO::Cargue() {
  se02->setChecked(true);
  se03->setChecked(true);
  txFecha->setText(FechaDelServidor());
  sistemaPerfil_ = QStringLiteral("SELKA");
  if (DecidaRestriccion())
    BloqueeDepositante(txDepositante, txSucursal, txNom_dep, txNom_suc, etNem_dep, etNem_suc);
  ApliqueModo();
}

// Positions in account write only their contributions file, whose positions carry no ISIN of
// their own to filter by; choosing the tripartite positions again frees the box.
void CIINREPO::ApliqueModo() {
  const bool tripartitos = optTripartitos->isChecked();
  for (const char* clave : {"imprimir", "visualizar", "ascii", "xmlRecompras"})
    Tbar2->Boton(QString::fromLatin1(clave))->setVisible(tripartitos);
  Tbar2->Boton(QStringLiteral("xmlAportes"))->setVisible(!tripartitos);
  Isin->setEnabled(tripartitos);
  etIsin->setEnabled(tripartitos);
}

QString CIINREPO::Secciones() const {
  if (seTodas->isChecked()) return QStringLiteral("12345");
  QString secciones;
  int digito = 1;
  for (const QCheckBox* s : {se01, se02, se03, se04, se05}) {
    if (s->isChecked()) secciones += QString::number(digito);
    ++digito;
  }
  return secciones;
}

void CIINREPO::ProceseBoton(const QString& clave) {
  if (clave == QLatin1String("salir")) {
    close();
    return;
  }
  if (!LiquidacionLibre()) return;
  if (Secciones().isEmpty()) {
    plataforma::MsgBox(QStringLiteral("Debe indicar qué tipo de información desea."), plataforma::vbCritical,
                       QStringLiteral("Imposible obtener información"));
    return;
  }
  QString destino = DestinoDeTecla(clave, "imprimir", "visualizar", "ascii");
  if (clave == QLatin1String("xmlRecompras")) {
    txFecha->setEnabled(true);
    destino = QStringLiteral("XMLRECOMPRAS");
  } else if (clave == QLatin1String("xmlAportes")) {
    txFecha->setText(FechaDelServidor());
    txFecha->setEnabled(false);
    destino = QStringLiteral("XMLAPORTES");
  }
  if (destino.isEmpty()) return;
  gDestino = destino;
  ultimos_ = Parametros();
  if (!Isin->isEnabled()) ultimos_.Isin.clear();  // a box the user cannot change sends nothing
  GenereInforme(ultimos_);
}

QString CIINREPO::SentenciaInforme(const CIINSALD_Parametros& p) const {
  using namespace ciinrepo_cpp;
  const QString fecha = Literal(Funciones_Varias::ConviertaFechaSql(p.txFecha));
  const QString empresa = Literal(ModUtil::DevuelvaParametro("t"));
  const QString usuario = Literal(ModUtil::DevuelvaParametro("u"));
  const QString sistema = QStringLiteral("'SELKA'"), proceso = QStringLiteral("'CIINSALD'");
  if (p.destino == QLatin1String("XMLAPORTES"))
    return Llamada("custodia..sp_INT_AporteReportoCtaXML",
                   {{"nem_dep", Valor(p.txDepositante)}, {"moneda", Valor(p.txMoneda)}, {"cliente", Cliente(p.txCliente)},
                    {"num_isi", Valor(p.Isin)}, {"sistema", sistema}, {"proceso", proceso}, {"empresa", empresa},
                    {"usuario", usuario}});
  if (p.destino == QLatin1String("XMLRECOMPRAS"))
    return Llamada("custodia..sp_INT_consultaRecompras",
                   {{"fecha", fecha}, {"nem_dep", Valor(p.txDepositante)}, {"nem_suc", Valor(p.txSucursal)},
                    {"moneda", Valor(p.txMoneda)}, {"cliente", Cliente(p.txCliente)}, {"num_isi", Valor(p.Isin)},
                    {"sistema", sistema}, {"proceso", proceso}, {"empresa", empresa}, {"usuario", usuario},
                    {"tipo", Literal(Secciones())},
                    {"extraeTransado", p.optHoy ? QStringLiteral("'H'") : QStringLiteral("'P'")}});
  return Llamada("custodia..sp_INT_InformeSaldosNetos",
                 {{"fecha", fecha}, {"nem_dep", Valor(p.txDepositante)}, {"nem_suc", Valor(p.txSucursal)},
                  {"moneda", Valor(p.txMoneda)}, {"cliente", Cliente(p.txCliente)}, {"isin", Valor(p.Isin)},
                  {"tipo", Literal(Secciones())}, {"sistema", sistema}, {"proceso", proceso}, {"empresa", empresa},
                  {"usuario", usuario}});
}

void CIINREPO::GenereXml(const CIINSALD_Parametros& p) {
  const bool aportes = p.destino == QLatin1String("XMLAPORTES");
  const QString ruta = ArchivoXmlControl::EscojaArchivo(
      aportes ? QStringLiteral("Geración del XML de Aportes") : QStringLiteral("Geración del XML de Recompras"),
      (aportes ? QStringLiteral("AportesReportoCta") : QStringLiteral("Recompras")) + p.txDepositante +
          QStringLiteral(".xml"));
  if (ruta.isEmpty()) throw ErrorInforme{ErrorInforme::kCancelado, QString()};
  AviseTablero(QStringLiteral("Generando el archivo XML ..."));
  if (aportes)
    CIINREPO_Xml::GenereXmlAportes(ruta);
  else
    CIINREPO_Xml::GenereXmlReportosTripartitos(ruta);
}
