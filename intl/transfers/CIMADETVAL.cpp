#include "intl/transfers/CIMADETVAL.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "foundation/ConVal.h"
#include "foundation/ControlesPantalla.h"
#include "foundation/Funciones_Varias.h"
#include "foundation/Funciones_Varias_Controles.h"
#include "foundation/Funciones_Varias_Nombres.h"
#include "foundation/ModUtil_Formatos.h"
#include "foundation/ModUtil_FormatosVisuales.h"
#include "foundation/ModUtil_Literales.h"
#include "foundation/ModUtil_Sesion.h"
#include "foundation/NumeroDecimal.h"
#include "intl/transfers/CIUTVERVAL.h"
#include "intl/transfers/RejillaCampos.h"
#include "picklists/ConVal_Escoja.h"
#include "picklists/EtiquetaClic.h"
#include "platform/ui/Cuadricula.h"
#include "platform/ui/EjecutorModal.h"
#include "platform/ui/EventosFoco.h"
#include "platform/ui/FiltroTeclas.h"
#include "platform/ui/Mensajes.h"

namespace cimadetval_cpp {

const BotonPantalla kBotones[] = {
    {"agregar", "Agregar un registro"},
    {"grabar", "Almacenar información"},
    {"buscar", "Iniciar búsqueda"},
    {"vernover", "Ver los datos al moverse en la cuadrícula"},
    {"modificar", "Modificar el registro actual"},
    {"borrar", "Eliminar registro"},
    {"imprimir", "Generar informe"},
    {"detalle", "Ver títulos y cupones"},
    {"salir", "Terminar este programa"},
};

const char* const kPeriodicidades[] = {"0", "1", "2", "3", "4", "6", "12", "84"};

ModUtil::NumeroDecimal Numero(const QLineEdit* caja) {
  return ModUtil::LeaNumero(QString(caja->text()).remove(QLatin1Char(','))).value_or(ModUtil::NumeroDecimal());
}

// The columns of the value groups grid.
enum ColumnaGrupos { kEmisor, kInstrumento, kVence, kMonto, kLote, kConsecutivo };

QComboBox* ListaEditable(const char* nombre) {
  auto* lista = new QComboBox;
  lista->setObjectName(QString::fromLatin1(nombre));
  lista->setEditable(true);
  for (const char* p : kPeriodicidades) lista->addItem(QString::fromLatin1(p));
  lista->setCurrentIndex(-1);
  return lista;
}

// The calculation code of a basis item: the two characters after its "[".
QString CodigoCalculo(const QString& item) {
  const int abre = item.indexOf(QLatin1Char('['));
  return abre < 0 ? QString() : item.mid(abre + 1, 2);
}

QString Siete(std::int32_t n) { return QStringLiteral("%1").arg(n, 7, 10, QLatin1Char('0')); }

}  // namespace cimadetval_cpp

CIMADETVAL::CIMADETVAL(QWidget* padre) : QDialog(padre) {
  setObjectName(QStringLiteral("CIMADETVAL"));
  setWindowTitle(QStringLiteral("Detalle de lotes de entrada de valores"));
  BarraMenu = CreeBarra(this, "BarraMenu", cimadetval_cpp::kBotones, &imagenes_);

  RejillaCampos cajas(this, 3);
  txCod_cuenta = cajas.CajaConClic("txCod_cuenta", "etCod_cuenta",
                                   QStringLiteral("Código de cuenta"), {}, &etCod_cuenta);
  txNom_cuenta = cajas.Caja("txNom_cuenta", QString());
  txNem_emi = cajas.CajaConClic("txNem_emi", "etNem_emi", QStringLiteral("Código de emisor"), {}, &etNem_emi);
  txNom_emi = cajas.Caja("txNom_emi", QString());
  txNem_ins = cajas.CajaConClic("txNem_ins", "etNem_ins", QStringLiteral("Código de instrumento"), {}, &etNem_ins);
  txNom_ins = cajas.Caja("txNom_ins", QString());
  txNem_tas = cajas.CajaConClic("txNem_tas", "etNem_tas", QStringLiteral("Código de tasa variable"), {}, &etNem_tas);
  txTasa = cajas.CajaMonto("txTasa", QStringLiteral("Tasa de interés"), "###,###,###,##0.00", &etTasa);
  etTasa->setObjectName(QStringLiteral("etTasa"));
  txFecha_pago = cajas.Caja("txFecha_pago", QStringLiteral("Última fecha de pago"));
  txProximo_pago = cajas.Caja("txProximo_pago", QStringLiteral("Próxima fecha de pago interés"));
  txFecha_vencim = cajas.Caja("txFecha_vencim", QStringLiteral("Fecha de vencimiento"));
  txFecha_amortizacion = cajas.Caja("txFecha_amortizacion", QStringLiteral("Próxima fecha de amortización"));
  coPeriodicidad = cimadetval_cpp::ListaEditable("coPeriodicidad");
  cajas.Agregue(coPeriodicidad, QStringLiteral("Periodicidad de pago"));
  coPerio_amor = cimadetval_cpp::ListaEditable("coPerio_amor");
  cajas.Agregue(coPerio_amor, QStringLiteral("Periodicidad de amort."));
  coTip_cal = new QComboBox;
  coTip_cal->setObjectName(QStringLiteral("coTip_cal"));
  cajas.Agregue(coTip_cal, QStringLiteral("Forma de cálculo"));
  txNum_pagos = cajas.Caja("txNum_pagos", QStringLiteral("Cantidad de pagos"));
  txDenominacion = cajas.CajaMonto("txDenominacion", QStringLiteral("Denominación"));
  txMinimo = cajas.CajaMonto("txMinimo", QStringLiteral("Mínimo"));
  txTipo_cambio = cajas.CajaMonto("txTipo_cambio", QStringLiteral("Tipo de cambio"), "###,###,###,##0.0000");
  txMonto_original = cajas.CajaMonto("txMonto_original", QStringLiteral("Monto en moneda de emisión"));
  txMonto_convertido = cajas.CajaMonto("txMonto_convertido", QStringLiteral("Monto en moneda de conversión"));
  // Carriers of the table's columns, never shown.
  for (QLineEdit** c : {&txNem_dep, &txNem_suc, &txLote, &txCod_cta, &txCod_sub, &txConsecutivo, &txTip_cal,
                        &txTimestamp}) {
    *c = new QLineEdit(this);
    (*c)->hide();
  }
  const std::pair<QLineEdit*, const char*> portadores[] = {
      {txNem_dep, "txNem_dep"}, {txNem_suc, "txNem_suc"},         {txLote, "txLote"},
      {txCod_cta, "txCod_cta"}, {txCod_sub, "txCod_sub"},         {txConsecutivo, "txConsecutivo"},
      {txTip_cal, "txTip_cal"}, {txTimestamp, "txTimestamp"}};
  for (const auto& [caja, nombre] : portadores) caja->setObjectName(QString::fromLatin1(nombre));
  boLimpiar = new QPushButton(QStringLiteral("Limpiar"), this);
  boLimpiar->setObjectName(QStringLiteral("boLimpiar"));
  boLimpiar->setToolTip(QStringLiteral("Reiniciar datos del valor"));

  LoteValor = new plataforma::Cuadricula(this);
  LoteValor->setObjectName(QStringLiteral("LoteValor"));
  LoteValor->FijeColumnas(6);
  const char* const titulos[] = {"Emisor", "Instrumento", "Vence", "Monto", "", ""};
  for (int i = 0; i < 6; ++i) LoteValor->FijeTituloColumna(i, QString::fromUtf8(titulos[i]));
  LoteValor->FijeFormatoColumna(cimadetval_cpp::kMonto, ModUtil::Formato(QStringLiteral("#,##0.00")));

  auto* columna = new QVBoxLayout(this);
  columna->setMenuBar(BarraMenu);
  columna->addWidget(cajas.Widget());
  columna->addWidget(boLimpiar);
  columna->addWidget(LoteValor, 1);
  ConecteEventos();
}

void CIMADETVAL::Cargue() {
  Configure();
  LleneTiposCalculo();
  manDefinaValoresFijos(Pantalla.modo);
  bool avise = false;
  Pantalla.EjecuteBusqueda(avise);
}

// No process code: the engine's own goes with the audit arguments.
void CIMADETVAL::Configure() {
  claPantalla& m = Pantalla;
  m.forma = this;
  m.BaseDatos = QStringLiteral("custodia");
  m.tabla = QStringLiteral("INT_LOTE_VALOR");
  m.TipoConsulta = 0;
  m.Sql_consulta_original = QStringLiteral(
      "v.nem_emi,v.nem_ins,convert(char(10),v.fecha_vencim,103),v.monto_original,v.lote,v.consecutivo");
  m.Sql_fuente =
      QStringLiteral("custodia..INT_LOTE_VALOR v, marbo..CEMISORE e, marbo..CEINSTRU i, marbo..CECUENTA c");
  m.Sql_orden = QStringLiteral("v.lote, v.consecutivo");
  m.Sql_condicion_fija = QStringLiteral(
      "v.nem_emi=e.nem_emi and v.nem_ins=i.nem_ins and v.nem_dep=c.nem_dep and v.nem_suc=c.nem_suc and "
      "v.cod_cta=c.cod_cta and v.cod_sub=c.cod_sub");
  m.SP_alta = claPantalla::NombreProcedimiento(QStringLiteral("sp_alta_"), m.tabla);
  m.SP_cambio = claPantalla::NombreProcedimiento(QStringLiteral("sp_cambio_"), m.tabla);
  m.SP_baja = claPantalla::NombreProcedimiento(QStringLiteral("sp_baja_"), m.tabla);
  m.Cuadricula = LoteValor;
  m.BarraMenu = BarraMenu;
  m.JuegoImagenes = &imagenes_;

  using enum claCampo::Bandera;
  constexpr unsigned kCambiable = kPropio | kIncluible | kModificable | kConsultable;
  constexpr unsigned kNombre = kSinTabla | kConsultable;
  m.AgregueCampos({
      {txCod_cuenta, {}, "v.cod_cta+v.cod_sub", "C", kSinTabla | kIncluible | kModificable | kConsultable, 0,
       "Código de cuenta de cliente"},
      {txNom_cuenta, {}, "c.des_cta+c.des_suc", "C", kNombre, 0, "Descripción del cliente"},
      {txNem_dep, "v", "nem_dep", "C", kPropio, 0, "Código de depositante"},
      {txNem_suc, "v", "nem_suc", "C", kPropio, 0, "Código de sucursal"},
      {txLote, "v", "lote", "N", kLlave | kPropio, 5, "Número de lote"},
      {txCod_cta, "v", "cod_cta", "C", kPropio, 0, "Código de cuenta cliente"},
      {txCod_sub, "v", "cod_sub", "C", kPropio, 0, "Código de cuenta cliente"},
      {txConsecutivo, "v", "consecutivo", "N", kLlave | kPropio, 6, "Consecutivo interno"},
      {txNem_emi, "v", "nem_emi", "C", kCambiable, 1, "Código de emisor", {}, 5},
      {txNom_emi, "e", "nom_emi", "C", kNombre, 0, "Nombre del emisor"},
      {txNem_ins, "v", "nem_ins", "C", kCambiable, 2, "Código de instrumento", {}, 5},
      {txNom_ins, "i", "nom_ins", "C", kNombre, 0, "Nombre del instrumento"},
      {txNem_tas, "v", "nem_tas", "C", kCambiable | kNulo, 0, "Código de tasa variable", {}, 5},
      {txFecha_pago, "v", "fecha_pago", "F", kCambiable | kNulo, 0, "Fecha de pago de intereses"},
      {txFecha_vencim, "v", "fecha_vencim", "F", kCambiable | kNulo, 3, "Fecha de vencimiento"},
      {txFecha_amortizacion, "v", "fecha_amortizacion", "F", kPropio | kConsultable | kNulo, 0,
       "Próxima fecha de amortización"},
      {txProximo_pago, "v", "proximo_pago", "F", kCambiable | kNulo, 0, "Próxima fecha de pago de intereses"},
      {coPeriodicidad, "v", "periodicidad", "N", kCambiable, 0, "Periodicidad de pago"},
      {coPerio_amor, "v", "perio_amor", "N", kPropio | kConsultable, 0, "Periodicidad de amortización"},
      {txTasa, "v", "tasa", "N", kCambiable, 0, "Tasa de interés o premio"},
      {txNum_pagos, "v", "num_pagos", "N", kCambiable, 0, "Número de pagos"},
      {txDenominacion, "v", "denominacion", "N", kCambiable, 0, "Denominación"},
      {txMinimo, "v", "minimo", "N", kCambiable, 0, "Monto mínimo"},
      {txMonto_original, "v", "monto_original", "N", kPropio | kConsultable, 4, "Monto en moneda original"},
      {txMonto_convertido, "v", "monto_convertido", "N", kPropio | kConsultable, 0, "Monto en moneda de conversión"},
      {txTipo_cambio, "v", "tipo_cambio", "N", kCambiable, 0, "Tipo de cambio"},
      {coTip_cal, {}, {}, "C", kIncluible | kModificable | kConsultable, 0, "Tipo de cálculo"},
      {txTip_cal, "v", "tip_cal", "C", kPropio, 0, "Tipo de cálculo"},
      {txTimestamp, "v", "timestamp", "TS", kPropio, 0, "Variable para uso del VUVIR, tipo TIMESTAMP"},
  });
  m.modo = QStringLiteral("X");
  m.InicioClase();
}

void CIMADETVAL::LleneTiposCalculo() {
  coTip_cal->clear();
  ModUtil::EjecuteSql(QStringLiteral("Select base_dia, base_ano, cod_cal from marbo..CEBASCAL order by cod_cal"));
  while (Funciones_Varias::HayFila())
    coTip_cal->addItem(Funciones_Varias::DevuelvaColumna(1).trimmed() + QLatin1Char('/') +
                       Funciones_Varias::DevuelvaColumna(2).trimmed() + QStringLiteral(" [") +
                       Funciones_Varias::DevuelvaColumna(3).trimmed() + QLatin1Char(']'));
  ModUtil::CanceleResultados();
  coTip_cal->setCurrentIndex(-1);
}

void CIMADETVAL::ConecteEventos() {
  QObject::connect(BarraMenu, &plataforma::BarraHerramientas::BotonPulsado, this,
                   [this](const QString& clave) { Menu(clave); });
  QObject::connect(LoteValor, &plataforma::Cuadricula::CambioDeFila, this, [this] { Pantalla.CambioDeFila(); });
  for (QComboBox* lista : {coPeriodicidad, coPerio_amor, coTip_cal})
    plataforma::InstaleFiltroTeclas(lista, [lista](int& tecla) { Funciones_Varias::AvanceConEnter(lista, tecla); });

  plataforma::InstaleSalida(txCod_cuenta, [this] {
    if (Pantalla.I_o_M()) MuestreCuenta(true);
  });
  etCod_cuenta->alClic = [this] {
    if (!Pantalla.I_o_M()) return;
    ConVal::EscojaCuentaCliente(*txNem_dep, *txNem_suc, *txCod_cuenta);
    MuestreCuenta(false);
  };
  for (QLineEdit* codigo : {txNem_emi, txNem_ins})
    plataforma::InstaleSalida(codigo, [this] {
      if (Pantalla.I_o_M()) VerifiqueInscripcion();
    });
  for (EtiquetaClic* etiqueta : {etNem_emi, etNem_ins})
    etiqueta->alClic = [this, etiqueta] {
      if (!Pantalla.I_o_M() || !SinMontoOriginal()) return;
      ConVal::EscojaInstrumento(*txNem_emi, *txNem_ins);
      bool encontrado = false;
      if (etiqueta == etNem_emi)
        ConVal::ValideEmisor(*txNem_emi, *txNom_emi, false, encontrado);
      else
        ConVal::ValideInstrumento(*txNem_ins, *txNom_ins, false, encontrado);
    };
  etNem_tas->alClic = [this] {
    if (Pantalla.I_o_M() && SinMontoOriginal()) ConVal::EscojaTasaVariable(*txNem_tas, true);
  };
  QObject::connect(txNem_tas, &QLineEdit::textChanged, this, [this] {
    if (Pantalla.I_o_M()) RotuleTasa();
  });
  plataforma::InstaleSalida(txNem_tas, [this] {
    RotuleTasa();
    if (Pantalla.I_o_M()) CompleteFechasPago();
  });
  for (QWidget* control : std::initializer_list<QWidget*>{txFecha_vencim, txFecha_pago, txProximo_pago, coPeriodicidad})
    plataforma::InstaleSalida(control, [this] {
      if (Pantalla.I_o_M()) CompleteFechasPago();
    });
  plataforma::InstaleSalida(txTasa, [this] {
    if (Pantalla.I_o_M()) CompleteFechasPago();
    if (coPeriodicidad->isEnabled() && coPeriodicidad->isVisible()) coPeriodicidad->setFocus();
  });
  plataforma::InstaleSalida(coTip_cal, [this] { CopieTipoCalculo(); });
  connect(boLimpiar, &QPushButton::clicked, this, [this] {
    if (Pantalla.modo == QLatin1String("I")) Limpie();
  });
}

void CIMADETVAL::Limpie() {
  for (QLineEdit* caja : {txNem_ins, txNem_emi, txNom_ins, txNom_emi, txTip_cal, txTasa, txFecha_vencim,
                          txFecha_pago, txFecha_amortizacion, txProximo_pago, txNum_pagos, txDenominacion,
                          txMinimo, txNem_tas})
    caja->clear();
  coTip_cal->setCurrentIndex(-1);
  coPeriodicidad->setEditText(QString());
}

bool CIMADETVAL::SinMontoOriginal() const { return cimadetval_cpp::Numero(txMonto_original).EsCero(); }

void CIMADETVAL::MuestreCuenta(bool avise) {
  bool encontrado = false;
  ConVal::ValideCuentaCliente(*txNem_dep, *txNem_suc, *txCod_cuenta, *txNom_cuenta, avise, encontrado);
}

void CIMADETVAL::Menu(const QString& clave) {
  if (clave.toLower() == QLatin1String("detalle"))
    DetalleGrupo();
  else
    Pantalla.Menu(clave);
}

void CIMADETVAL::DetalleGrupo() {
  if (LoteValor->CantidadFilas() == 0) {
    plataforma::MsgBox(QStringLiteral("No hay ningún registro en la cuadrícula, use la opción de búsqueda"));
    return;
  }
  const int fila = LoteValor->FilaActual();
  if (fila < 0) {
    plataforma::MsgBox(QStringLiteral("Deberá escoger el registro a detallar en la cuadrícula"));
    LoteValor->setFocus();
    return;
  }
  Pantalla.CambieModo(QStringLiteral("M"));
  Pantalla.CambieModo(QStringLiteral("X"));
  CIUTVERVAL titulos(this);
  titulos.pLote = LoteValor->Texto(fila, cimadetval_cpp::kLote).trimmed().toInt();
  titulos.pConsecutivo = LoteValor->Texto(fila, cimadetval_cpp::kConsecutivo).trimmed().toInt();
  titulos.setWindowTitle(QStringLiteral("Valores para el lote número [") + cimadetval_cpp::Siete(titulos.pLote) + QLatin1Char('/') +
                         cimadetval_cpp::Siete(titulos.pConsecutivo) + QLatin1Char(']'));
  titulos.Cargue();
  plataforma::MuestreModal(titulos);
}

void CIMADETVAL::VerifiqueInscripcion() {
  bool encontrado = false;
  if (txNem_ins->text().isEmpty())
    txNom_ins->clear();
  else
    ConVal::ValideInstrumento(*txNem_ins, *txNom_ins, true, encontrado);
  if (txNem_emi->text().isEmpty())
    txNom_emi->clear();
  else
    ConVal::ValideEmisor(*txNem_emi, *txNom_emi, true, encontrado);
  if (txNem_emi->text().isEmpty() || txNem_ins->text().isEmpty()) return;
  ModUtil::EjecuteSql(QStringLiteral("select 1 from marbo..CEINSVAL\r\nwhere nem_emi=") +
                      ModUtil::EncierreEnComillas(txNem_emi->text()) + QStringLiteral("\r\nand nem_ins=") +
                      ModUtil::EncierreEnComillas(txNem_ins->text()));
  const bool inscrito = Funciones_Varias::HayFila();
  ModUtil::CanceleResultados();
  if (inscrito) return;
  plataforma::MsgBox(QStringLiteral("Este instrumento no está inscrito, por favor corrija"));
  if (txNem_emi->isEnabled() && txNem_emi->isVisible()) txNem_emi->setFocus();
}

void CIMADETVAL::CompleteFechasPago() {
  const ModUtil::NumeroDecimal cero;
  if (txNem_tas->text().trimmed().isEmpty() && !(cimadetval_cpp::Numero(txTasa) > cero)) {
    for (QLineEdit* fecha : {txFecha_pago, txProximo_pago}) {
      fecha->clear();
      fecha->setEnabled(false);
    }
    coPeriodicidad->setEditText(QString());
    coPeriodicidad->setEnabled(false);
    return;
  }
  for (QWidget* w : std::initializer_list<QWidget*>{txFecha_pago, txProximo_pago, coPeriodicidad, txNum_pagos})
    w->setEnabled(true);
  const std::int32_t periodicidad = coPeriodicidad->currentText().trimmed().toInt();
  const QString codigo = cimadetval_cpp::CodigoCalculo(coTip_cal->currentText());
  const QString vence = txFecha_vencim->text().trimmed();
  if (txFecha_pago->text().trimmed().isEmpty() && !vence.isEmpty() && periodicidad > 0 && !codigo.isEmpty())
    txFecha_pago->setText(Funciones_Varias::CalculeFechaPago(QString(), periodicidad, vence, codigo));
  const QString pago = txFecha_pago->text().trimmed();
  if (txProximo_pago->text().trimmed().isEmpty() && !pago.isEmpty() && periodicidad > 0 && !vence.isEmpty() &&
      !codigo.isEmpty())
    txProximo_pago->setText(Funciones_Varias::CalculeProximaFecha(pago, 0, periodicidad, vence, codigo));
  const QString proximo = txProximo_pago->text().trimmed();
  if (txNum_pagos->text().trimmed().toInt() > 0 || pago.isEmpty() || proximo.isEmpty() || vence.isEmpty() ||
      periodicidad <= 0)
    return;
  std::int32_t tipo = 0;
  const std::int32_t pagos = Funciones_Varias::CalculeNumeroPagos(pago, proximo, vence, periodicidad, tipo, codigo);
  txNum_pagos->setText(pagos < 0 ? QStringLiteral("-%1").arg(-pagos, 3, 10, QLatin1Char('0'))
                                 : QStringLiteral("%1").arg(pagos, 3, 10, QLatin1Char('0')));
  txNum_pagos->setEnabled(pagos >= 0 && tipo == 1);
}

void CIMADETVAL::RotuleTasa() {
  etTasa->setText(txNem_tas->text().trimmed().isEmpty() ? QStringLiteral("Tasa de interés")
                                                        : QStringLiteral("Premio"));
}

void CIMADETVAL::TrasladeCuenta() {
  const QString cuenta = txCod_cuenta->text().trimmed().left(6).rightJustified(6, QLatin1Char('0'));
  txCod_cta->setText(cuenta.left(3));
  txCod_sub->setText(cuenta.mid(3, 3));
}

void CIMADETVAL::CopieTipoCalculo() {
  txTip_cal->setText(cimadetval_cpp::CodigoCalculo(coTip_cal->currentText()));
}

void CIMADETVAL::manDefinaValoresFijos(ModoPantalla&) {
  txNem_dep->setText(pDepositante);
  txNem_suc->setText(pSucursal);
  txLote->setText(QString::number(pLote));
}

void CIMADETVAL::manCalcularAntesDeGrabar(const ModoPantalla&) {
  CopieTipoCalculo();
  TrasladeCuenta();
}

void CIMADETVAL::manCalculeOtrosValores() {
  bool encontrado = false;
  ConVal::ValideEmisor(*txNem_emi, *txNom_emi, false, encontrado);
  ConVal::ValideInstrumento(*txNem_ins, *txNom_ins, false, encontrado);
  MuestreCuenta(false);
  RotuleTasa();
}

void CIMADETVAL::manLleneCamposVisibles() {
  for (int i = 0; i < coTip_cal->count(); ++i) {
    const QString codigo = cimadetval_cpp::CodigoCalculo(coTip_cal->itemText(i));
    if (!codigo.isEmpty() && codigo == txTip_cal->text().trimmed()) {
      coTip_cal->setCurrentIndex(i);
      break;
    }
  }
  txCod_cuenta->setText(txCod_cta->text() + txCod_sub->text());
  MuestreCuenta(false);
  if (!cimadetval_cpp::Numero(txMonto_convertido).EsCero())
    for (QLineEdit* caja : {txDenominacion, txMinimo}) caja->setEnabled(false);
}
