/*
 * Builds the guarantee screen, connects its events and keeps its starting and cleared states. The
 * constructor depends on order: the builders create the boxes and collect captions in etiquetas_,
 * the events are then attached to them, and only after that are values set and controls disabled.
 * An operation enters through its box, by typing or through Label7_Click, and leaving the box runs
 * CargueOperacion. A successful load locks that box, and LimpiePantalla opens it again for the
 * next number. The transfer request has its own boxes, which VacieSolicitud empties apart from the
 * rest.
 */
#include "repo/guarantees/REMANGAR.h"

#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMetaObject>
#include <QPushButton>
#include <QTabWidget>
#include <QVBoxLayout>

#include "foundation/CETBAR.h"
#include "foundation/ControlesPantalla.h"
#include "foundation/ModUtil_Controles.h"
#include "foundation/ModUtil_FormatosVisuales.h"
#include "foundation/ModUtil_Parametros.h"
#include "local/capture/ControlesCaptura.h"
#include "picklists/EtiquetaClic.h"
#include "picklists/GlobalesListas.h"
#include "platform/ui/Activacion.h"
#include "platform/ui/BarraHerramientas.h"
#include "platform/ui/CajaMascara.h"
#include "platform/ui/Controles.h"
#include "platform/ui/Cuadricula.h"
#include "platform/ui/EventosFoco.h"
#include "repo/guarantees/CamposGarantia.h"
#include "shell/CEACCESS.h"

using CamposGarantia::Caja;

namespace remangar_cpp {

// The captions of the guarantee that are shown disabled.
const char* const kEtiquetasGarantia[] = {"Isin", "Instrumento", "Emisor ", "Facial", "Venc.", "Inter.", "Prox."};

// Columns 1 and 3 share the spare width. A column without a stretch factor, such as column 0 with
// its captions, stays near the size its contents need.
QGridLayout* Rejilla(QWidget* marco) {
  auto* r = new QGridLayout(marco);
  r->setColumnStretch(1, 1);
  r->setColumnStretch(3, 1);
  return r;
}

}  // namespace remangar_cpp

REMANGAR::REMANGAR(QWidget* padre) : QWidget(padre) {
  setObjectName(QStringLiteral("REMANGAR"));
  setWindowTitle(QStringLiteral("Mantenimiento de Garantías Aportadas"));
  ConstruyaControles();
  ConecteEventos();
  // Start state.
  CamposGarantia::LleneListaPeriodicidad(cboperio);
  // These three boxes and the periodicity list exist only once ConstruyaControles has run. The
  // currency code starts as "0", while LimpiePantalla leaves it empty.
  cbomone_liq->clear();
  cbomone_liq_Nombre->clear();
  codigoMoneda->setText(QStringLiteral("0"));
  hoy_ = CamposGarantia::HoyYTipoCambio();
  // A 31st is taken as the 30th, as a 30/360 day count wants it: "31-01-2024" becomes
  // "30-01-2024". The test looks at the first two characters, so hoy_ has to begin with the day.
  if (hoy_.startsWith(QLatin1String("31"))) hoy_.replace(0, 2, QStringLiteral("30"));
  DeshabiliteGarantia();
  OculteTransadoAporte();
  Label18->setVisible(false);
  // The activation work is registered last, when every control it could touch has been built.
  plataforma::InstaleActivacion(this, [this] { Form_Activate(); });
}

// ---- Layout ------------------------------------------------------------------------------

void REMANGAR::ConstruyaControles() {
  // The first text of each pair is the key that Boton compares; renaming one here means renaming
  // it there.
  Tbar2 = CreeBarra(this, "Tbar2", {{"aceptar", "Aceptar"}, {"inicia", "Reinicia"}, {"salir", "Salir"}});
  CETBAR::AplaneBarra(Tbar2);
  auto* columna = new QVBoxLayout(this);
  columna->setMenuBar(Tbar2);
  columna->addWidget(ConstruyaEncabezado());
  SSTab1 = new QTabWidget(this);
  SSTab1->setObjectName(QStringLiteral("SSTab1"));
  SSTab1->addTab(ConstruyaSubyacente(), QStringLiteral("Subyacente"));
  SSTab1->addTab(ConstruyaAportes(), QStringLiteral("Historial de Aportes"));
  SSTab1->addTab(ConstruyaTraspasos(), QStringLiteral("Instrucciones de Traspaso"));
  columna->addWidget(SSTab1, 1);
}

// Adds a row through CamposGarantia::Fila and remembers its caption when the text is in
// kEtiquetasGarantia, so that DeshabiliteGarantia can grey it. Rows of the transfer page call
// CamposGarantia::Fila directly, which keeps their own "Instrumento" out of the map.
QLabel* REMANGAR::Fila(QGridLayout* rejilla, int fila, int par, const char* texto, QWidget* control, QWidget* segundo) {
  QLabel* etiqueta = CamposGarantia::Fila(rejilla, fila, par, texto, control, segundo);
  // Texts are compared whole: "Emisor " has a trailing space both in the list and in
  // ConstruyaSubyacente, and dropping it in one place would leave that caption enabled. If two
  // rows had the same caption, the first would be kept.
  for (const char* e : remangar_cpp::kEtiquetasGarantia)
    if (QString::fromUtf8(e) == etiqueta->text() && !etiquetas_.count(etiqueta->text())) etiquetas_[etiqueta->text()] = etiqueta;
  return etiqueta;
}

QWidget* REMANGAR::ConstruyaEncabezado() {
  auto* marco = new QGroupBox(this);
  marco->setObjectName(QStringLiteral("Frame3D2"));
  auto* r = remangar_cpp::Rejilla(marco);
  // The first callback serves the click on the caption and the second the leaving of the box; both
  // end in the same load, since Label7_Click finishes by sending a Tab.
  const CamposGarantia::CajaOperacion operacion =
      CamposGarantia::Operacion(r, [this] { Label7_Click(); }, [this] { CargueOperacion(); });
  Label7 = operacion.etiqueta, txtopera = operacion.caja;
  // Each box is assigned to its member inside the argument list, so the member is already set when
  // the row is built. Later code reaches the boxes through these members; Qt's parent widgets own
  // them.
  Fila(r, 0, 1, "Vendedor", VendedorTxt = Caja(marco, "VendedorTxt"));
  Fila(r, 0, 2, "Cuenta", txtCuentaHeader = Caja(marco, "txtCuentaHeader"), txtCuentaLarga = Caja(marco, "txtCuentaLarga"));
  Fila(r, 1, 0, "Facial", Txtfacial = Caja(marco, "Txtfacial"));
  Fila(r, 1, 1, "Monto Oper.", txtval_fa = Caja(marco, "txtval_fa"));
  Fila(r, 1, 2, "Trans. Actualizado", txtTransadoActualizado = Caja(marco, "txtTransadoActualizado"));
  Fila(r, 2, 0, "Trans. Requerido", txtGarantiaRequerido = Caja(marco, "txtGarantiaRequerido"));
  Fila(r, 2, 1, "Deterioro", txtMontoCobertura = Caja(marco, "txtMontoCobertura"));
  Fila(r, 2, 2, "Deterioro / Mejora", txtPorcentajeCobertura = Caja(marco, "txtPorcentajeCobertura"));
  return marco;
}

QWidget* REMANGAR::ConstruyaSubyacente() {
  DatosGar = new QWidget(this);
  DatosGar->setObjectName(QStringLiteral("DatosGar"));
  auto* fila = new QHBoxLayout(DatosGar);
  auto* titulo = new QGroupBox(QStringLiteral("Título"), DatosGar);
  auto* r = remangar_cpp::Rejilla(titulo);
  Fila(r, 0, 0, "Isin", txtISIN = Caja(titulo, "txtISIN"));
  Fila(r, 1, 0, "Instrumento", txtinstru = Caja(titulo, "txtinstru"));
  Fila(r, 2, 0, "Emisor ", txtEmisor = Caja(titulo, "txtEmisor"));
  Fila(r, 3, 0, "Mon. Instrumento", codigoMoneda = Caja(titulo, "codigoMoneda"), nombreMoneda = Caja(titulo, "nombreMoneda"));
  // The list is left empty here; the constructor fills it after the layout is done.
  cboperio = new QComboBox(titulo);
  cboperio->setObjectName(QStringLiteral("cboperio"));
  Fila(r, 4, 0, "Periodicidad", cboperio);
  Fila(r, 5, 0, "Tasa", Txttasa = Caja(titulo, "Txttasa"));
  Fila(r, 6, 0, "Premio", txtPremio = Caja(titulo, "txtPremio"));
  // The caption is kept because OculteTransadoAporte has to hide it along with its box.
  lblTransadoAporte = Fila(r, 7, 0, "Transado", txtTransadoAporte = Caja(titulo, "txtTransadoAporte"));
  Fila(r, 8, 0, "Precio Limpio", txtPrecioVectorAporte = Caja(titulo, "txtPrecioVectorAporte"));
  // The three dates and their day counts sit in a frame of their own, so disabling Frame3D1
  // disables all six boxes at once.
  Frame3D1 = new QGroupBox(titulo);
  Frame3D1->setObjectName(QStringLiteral("Frame3D1"));
  auto* fechas = remangar_cpp::Rejilla(Frame3D1);
  Fila(fechas, 0, 0, "Venc.", mskfec_ven = CamposGarantia::CajaFecha(Frame3D1, "mskfec_ven"), txtdiasven = Caja(Frame3D1, "txtdiasven"));
  Fila(fechas, 1, 0, "Inter.", mskfec_int = CamposGarantia::CajaFecha(Frame3D1, "mskfec_int"), txtdiasint = Caja(Frame3D1, "txtdiasint"));
  Fila(fechas, 2, 0, "Prox.", mskfec_pro = CamposGarantia::CajaFecha(Frame3D1, "mskfec_pro"), txtdiaspro = Caja(Frame3D1, "txtdiaspro"));
  // Row 9 follows the title's rows 0 to 8, and the frame spans both the caption and the box
  // column.
  r->addWidget(Frame3D1, 9, 0, 1, 2);
  fila->addWidget(titulo, 1);

  auto* recompra = new QGroupBox(QStringLiteral("Recompra"), DatosGar);
  auto* q = remangar_cpp::Rejilla(recompra);
  Fila(q, 0, 0, "Rendimiento", Txtrendi = Caja(recompra, "Txtrendi"));
  Fila(q, 1, 0, "Garantía Total", txtgar_reco = Caja(recompra, "txtgar_reco"));
  Fila(q, 2, 0, "Mon. Liquidación", cbomone_liq = Caja(recompra, "cbomone_liq"), cbomone_liq_Nombre = Caja(recompra, "cbomone_liq_Nombre"));
  Fila(q, 3, 0, "Trans. Gararantía", txtval_tra = Caja(recompra, "txtval_tra"));
  // The currency names the boxes hold, whole.
  for (QLineEdit* nombre : {nombreMoneda, cbomone_liq_Nombre})
    for (const QString& moneda : {QStringLiteral("COLONES"), QStringLiteral("DOLARES")}) plataforma::FijeAnchoPara(nombre, moneda);
  Fila(q, 4, 0, "Porcentaje Cumplim.", txtgaran_min = Caja(recompra, "txtgaran_min"));
  Fila(q, 5, 0, "Porcentaje Margen", txtgaran_mar = Caja(recompra, "txtgaran_mar"));
  Fila(q, 6, 0, "Días Cumplimiento", txtDiasRecompra = Caja(recompra, "txtDiasRecompra"));
  Fila(q, 7, 0, "Fecha Fin del Pacto", txtFechaPacto = Caja(recompra, "txtFechaPacto"));
  Fila(q, 8, 0, "Fecha Recompra", txtFechaRecompra = Caja(recompra, "txtFechaRecompra"));
  Fila(q, 9, 0, "Días Acumulados", txtDiasAcumualados = Caja(recompra, "txtDiasAcumualados"));
  Fila(q, 10, 0, "Factor Tipo Cambio", txtFactor = Caja(recompra, "txtFactor"));
  Fila(q, 11, 0, "Garantía Actualizado", txtGarntiaActualizado = Caja(recompra, "txtGarntiaActualizado"));
  for (QLineEdit* monto : {txtgar_reco, txtval_tra, txtGarntiaActualizado}) ModUtil::FijeCajaMonto(monto);
  fila->addWidget(recompra, 1);
  return DatosGar;
}

QWidget* REMANGAR::ConstruyaAportes() {
  auto* marco = new QGroupBox(QStringLiteral("Consulta Aportes"), this);
  auto* c = new QVBoxLayout(marco);
  // LleneAportes adds its values by position, so this order has to match it: the amount comes
  // before the date here, though its query returns them the other way round.
  tablaAportes = CreeCuadricula(marco, "tablaAportes", {"Consecutivo", "Tipo", "Isin", "Monto", "Fecha"});
  c->addWidget(tablaAportes);
  return marco;
}

QWidget* REMANGAR::ConstruyaTraspasos() {
  auto* pagina = new QWidget(this);
  auto* c = new QVBoxLayout(pagina);
  auto* marco = new QGroupBox(QStringLiteral("Solicitud de Traspaso"), pagina);
  auto* r = remangar_cpp::Rejilla(marco);
  // This caption is clickable, which the plain QLabel of a normal row is not, so the first pair of
  // the row is placed by hand in columns 0 and 1.
  lblISINTraspaso = new EtiquetaClic(QStringLiteral("ISIN"), marco);
  lblISINTraspaso->setObjectName(QStringLiteral("lblISINTraspaso"));
  txtISINTraspaso = Caja(marco, "txtISINTraspaso");
  lblISINTraspaso->setBuddy(txtISINTraspaso);
  r->addWidget(lblISINTraspaso, 0, 0);
  r->addWidget(txtISINTraspaso, 0, 1);
  CamposGarantia::Fila(r, 0, 1, "Emisor", txtEmisorTraspaso = Caja(marco, "txtEmisorTraspaso"));
  CamposGarantia::Fila(r, 0, 2, "Instrumento", txtInstrumentoTraspaso = Caja(marco, "txtInstrumentoTraspaso"));
  CamposGarantia::Fila(r, 1, 0, "Serie", txtSerieTraspaso = Caja(marco, "txtSerieTraspaso"));
  CamposGarantia::Fila(r, 1, 1, "Disponible", txtMontoTraspaso = Caja(marco, "txtMontoTraspaso"));
  CamposGarantia::Fila(r, 1, 2, "Estado", txtEstadoTraspaso = Caja(marco, "txtEstadoTraspaso"));
  // The caption is kept in a member because the constructor and LimpiePantalla hide it.
  Label18 = CamposGarantia::Fila(r, 2, 0, "Número Cuenta", txtCuentaCustodia = Caja(marco, "txtCuentaCustodia"));
  Label18->setObjectName(QStringLiteral("Label18"));
  CamposGarantia::Fila(r, 2, 1, "CENAC", txtCENAC = Caja(marco, "txtCENAC"));
  CamposGarantia::Fila(r, 2, 2, "Múltiplos", txtMultiplos = Caja(marco, "txtMultiplos"));
  CamposGarantia::Fila(r, 3, 0, "Tasa", txtTasaIntrumentoAporte = Caja(marco, "txtTasaIntrumentoAporte"));
  CamposGarantia::Fila(r, 3, 1, "Días Acumulados", txtDiasAcumuladosAporte = Caja(marco, "txtDiasAcumuladosAporte"));
  CamposGarantia::Fila(r, 3, 2, "Precio Sucio", txtPrecioSucio = Caja(marco, "txtPrecioSucio"));
  // Of the boxes built with Caja on this screen, this is the only one given false as its third
  // argument. It is the box whose typing ConecteEventos follows.
  CamposGarantia::Fila(r, 4, 0, "Facial del Aporte", txtAporte = Caja(marco, "txtAporte", false));
  ModUtil::FijeCajaMonto(txtAporte);
  CamposGarantia::Fila(r, 4, 1, "Transado", txtTransadoTraspaso = Caja(marco, "txtTransadoTraspaso"));
  auto* botones = new QHBoxLayout;
  Command2 = ControlesCaptura::Boton(marco, "Command2", "montos", "Valorar el aporte", "Valorar");
  btnIncluirOrden = ControlesCaptura::Boton(marco, "btnIncluirOrden", "procesar", "Enviar el aporte al fideicomiso", "Procesar");
  botones->addStretch(1);
  botones->addWidget(Command2);
  botones->addWidget(btnIncluirOrden);
  r->addLayout(botones, 4, 4, 1, 2);
  c->addWidget(marco);
  // LleneTraspasos fills these nine columns by position and puts a blank under "Operación".
  tablaTraspasos = CreeCuadricula(pagina, "tablaTraspasos",
                                  {"Fecha", "Emisor", "Instrumento", "Serie", "Operación", "Facial", "Transado", "Estado", "Observación"});
  c->addWidget(tablaTraspasos, 1);
  return pagina;
}

void REMANGAR::ConecteEventos() {
  connect(Tbar2, &plataforma::BarraHerramientas::BotonPulsado, this, &REMANGAR::Boton);
  // alClic is a callback held by the label, not a signal, so a later assignment replaces this
  // handler instead of adding a second one.
  lblISINTraspaso->alClic = [this] { lblISINTraspaso_Click(); };
  // A face typed after a valuation asks for a new one.
  connect(txtAporte, &QLineEdit::textEdited, this, [this] {
    // textEdited reports typing by the user, not setText or clear from code. VacieSolicitud can
    // therefore empty the face without setting this off, while a typed digit drops the old traded
    // amount and price, which belonged to another face.
    txtTransadoTraspaso->clear();
    txtPrecioSucio->clear();
  });
  connect(Command2, &QPushButton::clicked, this, [this] { Command2_Click(); });
  connect(btnIncluirOrden, &QPushButton::clicked, this, [this] { btnIncluirOrden_Click(); });
}

// ---- State -------------------------------------------------------------------------------

void REMANGAR::Boton(const QString& clave) {
  if (clave == QLatin1String("inicia"))
    LimpiePantalla();
  else if (clave == QLatin1String("salir"))
    close();
}

// Runs on activation. Only the types "PUEST" and "DEPOS" go through the timetable check; with any
// other value of "i" the screen stays open unchecked.
void REMANGAR::Form_Activate() {
  const QString tipo = ModUtil::DevuelvaParametro("i");
  if (tipo != QLatin1String("PUEST") && tipo != QLatin1String("DEPOS")) return;
  // A result of -1 lets the screen stay; any other closes it. The close is queued so that it
  // happens back in the event loop, not inside the activation still being handled.
  if (CEACCESS::VerifiqueHorario(QStringLiteral("REMANGAR"), ModUtil::DevuelvaParametro("t"), ModUtil::DevuelvaParametro("e")) != -1)
    QMetaObject::invokeMethod(this, &QWidget::close, Qt::QueuedConnection);
}

void REMANGAR::fecha_hora(QString& fecha, QString& hora, const QString& estilo) { CamposGarantia::FechaHora(fecha, hora, estilo); }

// Needs the boxes and the caption map, so it has to come after ConstruyaControles.
void REMANGAR::DeshabiliteGarantia() {
  // The list names QWidget* because the pointers are of several classes and no common type would
  // be deduced. Disabling Frame3D1 also covers the day counts, which are not listed.
  for (QWidget* w : std::initializer_list<QWidget*>{txtinstru, txtISIN, txtEmisor, Txtfacial, codigoMoneda, cboperio, Frame3D1, txtPremio,
                                                    Txtrendi, txtgar_reco, cbomone_liq, cbomone_liq_Nombre, txtval_tra, txtval_fa,
                                                    txtgaran_min, txtgaran_mar, Txttasa, mskfec_pro, mskfec_int, mskfec_ven})
    w->setEnabled(false);
  for (auto& [texto, etiqueta] : etiquetas_) etiqueta->setEnabled(false);
}

// Returns the screen to waiting for a number.
void REMANGAR::LimpiePantalla() {
  for (QLineEdit* c : {Txttasa, txtPremio, Txtfacial, txtinstru, txtEmisor}) c->clear();
  cboperio->setCurrentIndex(0);
  for (plataforma::CajaMascara* f : {mskfec_ven, mskfec_int, mskfec_pro}) f->FijeTexto(QString());
  for (QLineEdit* c : {txtdiasven, txtdiasint, txtdiaspro, Txtrendi, cbomone_liq, cbomone_liq_Nombre, txtval_tra, txtval_fa, txtgar_reco})
    c->clear();
  // The box was locked by the last load. It has to be enabled before it is given the focus,
  // because a disabled widget cannot take it.
  txtopera->clear();
  txtopera->setEnabled(true);
  txtopera->setFocus();
  for (QLineEdit* c : {txtgaran_min, txtgaran_mar, codigoMoneda, nombreMoneda, txtISIN, txtTransadoAporte, txtPrecioVectorAporte}) c->clear();
  Label18->setVisible(false);
  for (QLineEdit* c : {VendedorTxt, txtFechaPacto, txtFechaRecompra, txtDiasRecompra, txtDiasAcumualados, txtFactor,
                       txtTransadoActualizado, txtGarantiaRequerido, txtGarntiaActualizado, txtMontoCobertura, txtPorcentajeCobertura})
    c->clear();
  // With false the centre and the multiples are left alone; they are set to "0" a few lines below,
  // not emptied.
  VacieSolicitud(false);
  tablaTraspasos->Limpie();
  // The day counts and the multiple flag belong to the operation being left, so they are reset
  // with its boxes; otherwise the next one would start with old values.
  diasVen_ = diasAcu_ = diasPro_ = 0;
  txtCENAC->setText(QStringLiteral("0"));
  txtMultiplos->setText(QStringLiteral("0"));
  multiploFallido_ = false;
}

// The request's boxes; the centre and multiples too when asked.
void REMANGAR::VacieSolicitud(bool conCentro) {
  // Only the boxes change here: the day counts and multiploFallido_ keep their values, so a caller
  // that needs them reset does it itself, as LimpiePantalla does.
  for (QLineEdit* c : {txtISINTraspaso, txtMontoTraspaso, txtAporte, txtTransadoTraspaso, txtPrecioSucio, txtEmisorTraspaso,
                       txtInstrumentoTraspaso, txtSerieTraspaso, txtCuentaCustodia, txtEstadoTraspaso, txtTasaIntrumentoAporte,
                       txtDiasAcumuladosAporte})
    c->clear();
  if (conCentro) {
    txtCENAC->clear();
    txtMultiplos->clear();
  }
}

void REMANGAR::Label7_Click() {
  // Nothing changes when no operation is chosen: the number, the account and the focus stay as
  // they were.
  if (!CamposGarantia::EscojaOperacion(this, txtopera)) return;
  // The account is copied before the Tab because the load comes after it. A load that finds the
  // operation writes its own account over this one, from column 39; one that finds nothing leaves
  // this one showing.
  txtCuentaHeader->setText(gCuentaAyuda);
  plataforma::SalgaConTab(txtopera);  // the Tab the classic screen sent, wherever the focus was
}
