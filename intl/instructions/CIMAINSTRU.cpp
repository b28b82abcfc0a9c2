#include "intl/instructions/CIMAINSTRU.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFont>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QVBoxLayout>

#include "foundation/ControlesPantalla.h"
#include "foundation/Funciones_Varias.h"
#include "foundation/Funciones_Varias_Controles.h"
#include "foundation/Funciones_Varias_Nombres.h"
#include "foundation/Funciones_Varias_Textos.h"
#include "foundation/ModUtil_FormatosVisuales.h"
#include "foundation/ModUtil_Parametros.h"
#include "picklists/EtiquetaClic.h"
#include "foundation/ModUtil_Sesion.h"
#include "platform/ui/Controles.h"
#include "platform/ui/BarraEstado.h"
#include "platform/ui/CajaMascara.h"
#include "platform/ui/Cuadricula.h"
#include "platform/ui/Listas.h"

namespace cimainstru_cpp {

const BotonPantalla kBotones[] = {
    {"agregar", "Agregar un registro"},
    {"grabar", "Almacenar información"},
    {"buscar", "Iniciar búsqueda"},
    {"vernover", "VER los datos al moverse en la cuadrícula"},
    {"modificar", "Modificar el registro actual"},
    {"imprimir", "Generar informe"},
    {"anular", "Anular esta instrucción o la selección"},
    {"autorizar", "Autorizar esta instrucción o la selección"},
    {"enviar", "Enviar instrucciones al custodio"},
    {"cerrar", "Cerrar las instrucciones"},
    {"importar", "Instrucciones importadas de Clearstream"},
    {"salir", "Finalizar"},
};

const char* const kTitulos[] = {"Instrucción", "Fecha", "Cst", "Tipo", "Monto", "Est", "Tiquete"};
constexpr int kColumnaMonto = 4;

const char* const kMontos = "###,###,###,##0.00";

QFont Fija() {
  QFont letra(QStringLiteral("Courier New"));
  letra.setStyleHint(QFont::TypeWriter);
  return letra;
}

}  // namespace cimainstru_cpp

CIMAINSTRU::CIMAINSTRU(QWidget* padre) : QWidget(padre) {
  setObjectName(QStringLiteral("CIMAINSTRU"));
  setWindowTitle(QStringLiteral("Instrucciones "));
  Disponga();
  LleneListas();
  ApliqueDerechos();
  Configure();
  Restrinja();
  ConecteCampos();
  ConecteListas();
  CAMPOS.InicioClase();
}

QWidget* CIMAINSTRU::Nueva() {
  auto* p = new CIMAINSTRU;
  p->pNem_dep = ModUtil::DevuelvaParametro("t");
  p->pNem_suc = ModUtil::DevuelvaParametro("e");
  return p;
}

namespace cimainstru_cpp {

QLineEdit* Caja(QWidget* padre, const char* nombre) {
  auto* caja = new QLineEdit(padre);
  caja->setObjectName(QString::fromLatin1(nombre));
  return caja;
}

plataforma::CajaMascara* Monto(QWidget* padre, const QString& nombre, const char* formato) {
  auto* caja = new plataforma::CajaMascara(padre);
  caja->setObjectName(nombre);
  caja->FijeFormato(ModUtil::Formato(QString::fromLatin1(formato)));
  return caja;
}

QComboBox* Combo(QWidget* padre, const QString& nombre, int estilo = plataforma::vbComboDropdown) {
  QComboBox* combo = plataforma::CreeCombo(estilo, padre);
  combo->setObjectName(nombre);
  return combo;
}

QCheckBox* Casilla(QWidget* padre, const QString& nombre, const char* texto) {
  auto* casilla = new QCheckBox(QString::fromUtf8(texto), padre);
  casilla->setObjectName(nombre);
  return casilla;
}

EtiquetaClic* Clic(QWidget* padre, const QString& nombre, const char* texto) {
  auto* etiqueta = new EtiquetaClic(QString::fromUtf8(texto), padre);
  etiqueta->setObjectName(nombre);
  return etiqueta;
}

QLabel* Etiqueta(QWidget* padre, const QString& nombre, const char* texto = "") {
  auto* etiqueta = new QLabel(QString::fromUtf8(texto), padre);
  etiqueta->setObjectName(nombre);
  return etiqueta;
}

// Label and control side by side, rows in order.
class Rejilla {
 public:
  explicit Rejilla(QWidget* padre) : l_(new QGridLayout(padre)) {}
  void Fila(const char* etiqueta, std::initializer_list<QWidget*> controles) {
    Fila(new QLabel(QString::fromUtf8(etiqueta)), controles);
  }
  void Fila(QLabel* etiqueta, std::initializer_list<QWidget*> controles) {
    l_->addWidget(etiqueta, fila_, 0);
    int c = 1;
    for (QWidget* w : controles) l_->addWidget(w, fila_, c++);
    ++fila_;
  }

 private:
  QGridLayout* l_;
  int fila_ = 0;
};

}  // namespace cimainstru_cpp

void CIMAINSTRU::Disponga() {
  BarraMenu = CreeBarra(this, "BarraMenu", cimainstru_cpp::kBotones, &imagenes_);
  StatusBar1 = new plataforma::BarraEstado(1, this);
  StatusBar1->setObjectName(QStringLiteral("StatusBar1"));

  auto* cabeza = new QWidget(this);
  cimainstru_cpp::Rejilla r(cabeza);
  coDepositante = cimainstru_cpp::Combo(cabeza, QStringLiteral("coDepositante"));
  coCod_custodio = cimainstru_cpp::Combo(cabeza, QStringLiteral("coCod_custodio"));
  coNum_cuenta = cimainstru_cpp::Combo(cabeza, QStringLiteral("coNum_cuenta"));
  coCod_instruccion = cimainstru_cpp::Combo(cabeza, QStringLiteral("coCod_instruccion"));
  coNombreEstado = cimainstru_cpp::Combo(cabeza, QStringLiteral("coNombreEstado"), plataforma::vbComboDropdownList);
  for (const char* e : {"Incluída", "Autorizada", "Enviada", "aNulada", "Cerrada"})
    plataforma::AgregueItem(coNombreEstado, QString::fromUtf8(e));
  txComentario = new QPlainTextEdit(cabeza);
  txComentario->setObjectName(QStringLiteral("txComentario"));
  txComentario->setMaximumHeight(48);
  plataforma::FijeCajaComentario(txComentario);
  txFecha_est_cierre = cimainstru_cpp::Caja(cabeza, "txFecha_est_cierre");
  txInstruccion = cimainstru_cpp::Caja(cabeza, "txInstruccion");
  txFecha = cimainstru_cpp::Caja(cabeza, "txFecha");
  txIncluido = cimainstru_cpp::Caja(cabeza, "txIncluido");
  txAutorizado = cimainstru_cpp::Caja(cabeza, "txAutorizado");
  txProcesado = cimainstru_cpp::Caja(cabeza, "txProcesado");
  txAnulado = cimainstru_cpp::Caja(cabeza, "txAnulado");
  txTiquete = cimainstru_cpp::Caja(cabeza, "txTiquete");
  txInstr_custodio = cimainstru_cpp::Caja(cabeza, "txInstr_custodio");
  txTarifa_cli = cimainstru_cpp::Monto(cabeza, QStringLiteral("txTarifa_cli"), "###,##0.00");
  r.Fila("Depositante", {coDepositante});
  r.Fila("Custodio", {coCod_custodio});
  r.Fila("Cuenta", {coNum_cuenta});
  r.Fila("Instrucción", {coCod_instruccion});
  r.Fila("Comentarios", {txComentario});
  r.Fila("Fecha de cierre", {txFecha_est_cierre});
  r.Fila("Número", {txInstruccion});
  r.Fila("Fecha", {txFecha});
  r.Fila("Incluída", {txIncluido});
  r.Fila("Autorizada", {txAutorizado});
  r.Fila("Procesada", {txProcesado});
  r.Fila("Anulada", {txAnulado});
  r.Fila("Estado", {coNombreEstado});
  r.Fila("Ticket", {txTiquete});
  r.Fila("", {txTarifa_cli, txInstr_custodio});

  ceTipo_instruccion = new QTabWidget(this);
  ceTipo_instruccion->setObjectName(QStringLiteral("ceTipo_instruccion"));
  ceTipo_instruccion->addTab(DispongaFicha(COM, "COM"), QStringLiteral("Compra"));
  ceTipo_instruccion->addTab(DispongaFicha(VEN, "VEN"), QStringLiteral("Venta "));
  ceTipo_instruccion->addTab(DispongaIngreso(), QStringLiteral("Ingreso de fondos"));
  ceTipo_instruccion->addTab(DispongaRetiro(), QStringLiteral("Retiro de fondos "));
  ceTipo_instruccion->addTab(DispongaCambio(), QStringLiteral("Cambio de divisas "));

  // The record's own holders: filled from the visible boxes, never typed.
  auto* ocultos = new QWidget(this);
  ocultos->hide();
  for (auto [caja, nombre] : std::initializer_list<std::pair<QLineEdit**, const char*>>{
           {&txNem_dep, "txNem_dep"}, {&txNem_suc, "txNem_suc"}, {&txCod_custodio, "txCod_custodio"},
           {&txNum_cuenta, "txNum_cuenta"}, {&txCod_instruccion, "txCod_instruccion"},
           {&txOperacion, "txOperacion"}, {&txCod_emi, "txCod_emi"}, {&txTipo_tran, "txTipo_tran"},
           {&txCod_cta, "txCod_cta"}, {&txAsiento, "txAsiento"}, {&txEstado, "txEstado"},
           {&txTimestamp0, "txTimestamp0"}, {&txTimestamp1, "txTimestamp1"}, {&txTimestamp2, "txTimestamp2"},
           {&txNem_ins, "txNem_ins"}, {&txNem_emi, "txNem_emi"}, {&txCod_sub, "txCod_sub"},
           {&txFacial, "txFacial"}, {&txTiempo_proceso, "txTiempo_proceso"},
           {&txFecha_negociacion, "txFecha_negociacion"}, {&txPrecio, "txPrecio"},
           {&txValor_negociado, "txValor_negociado"}, {&txCod_mon, "txCod_mon"},
           {&txContraparte, "txContraparte"}})
    *caja = cimainstru_cpp::Caja(ocultos, nombre);
  vePrioritario = cimainstru_cpp::Casilla(ocultos, QStringLiteral("vePrioritario"), "");
  veEnvio_garantizado = cimainstru_cpp::Casilla(ocultos, QStringLiteral("veEnvio_garantizado"), "");
  veSfa = cimainstru_cpp::Casilla(ocultos, QStringLiteral("veSfa"), "");
  veFungible = cimainstru_cpp::Casilla(ocultos, QStringLiteral("veFungible"), "");

  Instrucciones = new plataforma::Cuadricula(this);
  Instrucciones->setObjectName(QStringLiteral("Instrucciones"));
  Instrucciones->FijeColumnas(static_cast<int>(std::size(cimainstru_cpp::kTitulos)));
  for (int i = 0; i < static_cast<int>(std::size(cimainstru_cpp::kTitulos)); ++i)
    Instrucciones->FijeTituloColumna(i, QString::fromUtf8(cimainstru_cpp::kTitulos[i]));
  Instrucciones->FijeFormatoColumna(cimainstru_cpp::kColumnaMonto, ModUtil::Formato(QStringLiteral("#,##0.00")));

  auto* columna = new QVBoxLayout(this);
  columna->setMenuBar(BarraMenu);
  auto* arriba = new QHBoxLayout;
  arriba->addWidget(cabeza);
  arriba->addWidget(ceTipo_instruccion, 1);
  columna->addLayout(arriba);
  columna->addWidget(Instrucciones, 1);
  columna->addWidget(ocultos);
  columna->addWidget(StatusBar1);
}

QWidget* CIMAINSTRU::DispongaFicha(Ficha& f, const char* prefijo) {
  auto* ficha = new QWidget(this);
  const QString p = QString::fromLatin1(prefijo);
  const auto nombre = [&p](const char* resto) { return QStringLiteral("tx") + p + QString::fromLatin1(resto); };
  f.Contraparte = new QLineEdit(ficha);
  f.Contraparte->setObjectName(nombre("Contraparte"));
  f.NombreContraparte = cimainstru_cpp::Etiqueta(ficha, QStringLiteral("et") + p + QStringLiteral("NombreContraparte"));
  for (auto [caja, resto] : std::initializer_list<std::pair<QLineEdit**, const char*>>{
           {&f.Isin, "Isin"}, {&f.Cod_emi, "Cod_emi"}, {&f.Nem_emi, "Nem_emi"}, {&f.Nem_ins, "Nem_ins"},
           {&f.Nom_ins, "Nom_ins"}, {&f.Cod_mon, "Cod_mon"}, {&f.Fecha_negociacion, "Fecha_negociacion"},
           {&f.Operacion, "Operacion"}}) {
    *caja = new QLineEdit(ficha);
    (*caja)->setObjectName(nombre(resto));
  }
  f.Nom_ins->setReadOnly(true);
  f.Cod_mon->hide();
  f.Emisiones = cimainstru_cpp::Combo(ficha, QStringLiteral("co") + p + QStringLiteral("Emisiones"), plataforma::vbComboDropdownList);
  f.Emisiones->setFont(cimainstru_cpp::Fija());
  f.Emisiones->hide();
  f.Emisiones->setEnabled(false);
  f.Cod_monCombo = cimainstru_cpp::Combo(ficha, QStringLiteral("co") + p + QStringLiteral("Cod_mon"), plataforma::vbComboDropdownList);
  f.Cod_monCombo->setEnabled(false);
  f.Tiempo_proceso = cimainstru_cpp::Combo(ficha, QStringLiteral("co") + p + QStringLiteral("Tiempo_proceso"),
                           plataforma::vbComboDropdownList);
  plataforma::AgregueItem(f.Tiempo_proceso, QStringLiteral("N - Nocturno"));
  plataforma::AgregueItem(f.Tiempo_proceso, QStringLiteral("D - Diurno"));
  f.Valor_negociado = cimainstru_cpp::Monto(ficha, nombre("Valor_negociado"), cimainstru_cpp::kMontos);
  f.Facial = cimainstru_cpp::Monto(ficha, nombre("Facial"), cimainstru_cpp::kMontos);
  f.Precio = cimainstru_cpp::Monto(ficha, nombre("Precio"), "###,###,###,##0.0000");
  f.Fungible = cimainstru_cpp::Casilla(ficha, QStringLiteral("ve") + p + QStringLiteral("Fungible"), "Fungible");
  f.Envio_garantizado =
      cimainstru_cpp::Casilla(ficha, QStringLiteral("ve") + p + QStringLiteral("Envio_garantizado"), "Envío garantizado");
  f.Prioritario = cimainstru_cpp::Casilla(ficha, QStringLiteral("ve") + p + QStringLiteral("Prioritario"), "Prioritario");
  f.Sfa = cimainstru_cpp::Casilla(ficha, QStringLiteral("ve") + p + QStringLiteral("Sfa"), "SFA");
  f.Clientes = new QPushButton(QStringLiteral("Distribución entre clientes"), ficha);
  f.Clientes->setObjectName(QStringLiteral("bo") + p + QStringLiteral("Clientes"));
  f.etContraparte = cimainstru_cpp::Clic(ficha, QStringLiteral("et") + p + QStringLiteral("Contraparte"), "Código de contraparte");
  f.etIsin = cimainstru_cpp::Clic(ficha, QStringLiteral("et") + p + QStringLiteral("Isin"), "Número de ISIN");
  f.etCodigos = cimainstru_cpp::Clic(ficha, QStringLiteral("et") + p + QStringLiteral("Codigos"), "Serie, Emisor, Instrum.");
  cimainstru_cpp::Rejilla r(ficha);
  r.Fila(f.etContraparte, {f.Contraparte, f.NombreContraparte});
  r.Fila(f.etIsin, {f.Isin});
  r.Fila(f.etCodigos, {f.Cod_emi, f.Nem_emi, f.Nem_ins});
  r.Fila("Descr. instrumento", {f.Nom_ins});
  r.Fila("", {f.Emisiones});
  r.Fila("Moneda de liquidación", {f.Cod_monCombo, f.Cod_mon});
  r.Fila("Valor negociado", {f.Valor_negociado});
  r.Fila("Valor nominal", {f.Facial});
  r.Fila("Precio negociado", {f.Precio});
  r.Fila("Fecha de negociación", {f.Fecha_negociacion});
  r.Fila("Tiempo de proceso", {f.Tiempo_proceso});
  r.Fila("", {f.Fungible, f.Envio_garantizado, f.Prioritario, f.Sfa});
  r.Fila("Referencia No.", {f.Operacion});
  r.Fila("", {f.Clientes});
  return ficha;
}

QWidget* CIMAINSTRU::DispongaIngreso() {
  auto* ficha = new QWidget(this);
  coINGCod_mon = cimainstru_cpp::Combo(ficha, QStringLiteral("coINGCod_mon"));
  txINGCod_mon = cimainstru_cpp::Caja(ficha, "txINGCod_mon");
  txINGCod_mon->hide();
  txINGValor_negociado = cimainstru_cpp::Monto(ficha, QStringLiteral("txINGValor_negociado"), cimainstru_cpp::kMontos);
  cimainstru_cpp::Rejilla r(ficha);
  r.Fila("Moneda", {coINGCod_mon, txINGCod_mon});
  r.Fila("Monto depositado", {txINGValor_negociado});
  return ficha;
}

QWidget* CIMAINSTRU::DispongaRetiro() {
  auto* ficha = new QWidget(this);
  coRETCod_mon = cimainstru_cpp::Combo(ficha, QStringLiteral("coRETCod_mon"));
  txRETCod_mon = cimainstru_cpp::Caja(ficha, "txRETCod_mon");
  txRETCod_mon->hide();
  txRETValor_negociado = cimainstru_cpp::Monto(ficha, QStringLiteral("txRETValor_negociado"), cimainstru_cpp::kMontos);
  auto* local = new QGroupBox(QStringLiteral("Depositar los fondos en cuenta local"), ficha);
  veLocal = cimainstru_cpp::Casilla(local, QStringLiteral("veLocal"), "");
  veLocal->setToolTip(local->title());  // a box without caption: its frame says what it chooses
  txNem_ban = cimainstru_cpp::Caja(local, "txNem_ban");
  etNombreBancoLocal = cimainstru_cpp::Etiqueta(local, QStringLiteral("etNombreBancoLocal"), "Nombre banco local");
  txNum_cuenta_local = cimainstru_cpp::Caja(local, "txNum_cuenta_local");
  etNem_ban = cimainstru_cpp::Clic(local, QStringLiteral("etNem_ban"), "Código de banco local");
  etNum_cuenta_local = cimainstru_cpp::Clic(local, QStringLiteral("etNum_cuenta_local"), "Número de cuenta");
  cimainstru_cpp::Rejilla rl(local);
  rl.Fila("", {veLocal});
  rl.Fila(etNem_ban, {txNem_ban, etNombreBancoLocal});
  rl.Fila(etNum_cuenta_local, {txNum_cuenta_local});
  auto* internacional = new QGroupBox(QStringLiteral("Depositar los fondos en cuenta bancaria internacional"), ficha);
  veInternacional = cimainstru_cpp::Casilla(internacional, QStringLiteral("veInternacional"), "");
  veInternacional->setToolTip(internacional->title());
  txCod_pai = cimainstru_cpp::Caja(internacional, "txCod_pai");
  txCod_banco = cimainstru_cpp::Caja(internacional, "txCod_banco");
  txLocalizacion = cimainstru_cpp::Caja(internacional, "txLocalizacion");
  txBranch_code = cimainstru_cpp::Caja(internacional, "txBranch_code");
  etNombreBancoInternacional = cimainstru_cpp::Etiqueta(internacional, QStringLiteral("etNombreBancoInternacional"));
  txNum_cuenta_internacional = cimainstru_cpp::Caja(internacional, "txNum_cuenta_internacional");
  etTitularCuentaInternacional = cimainstru_cpp::Etiqueta(internacional, QStringLiteral("etTitularCuentaInternacional"));
  txCod_beneficiario = cimainstru_cpp::Caja(internacional, "txCod_beneficiario");
  etBeneficiarioCuenta = cimainstru_cpp::Etiqueta(internacional, QStringLiteral("etBeneficiarioCuenta"));
  for (QLabel* l : {etNombreBancoLocal, etNombreBancoInternacional, etTitularCuentaInternacional})
    l->setFont(cimainstru_cpp::Fija());
  etBanco = cimainstru_cpp::Clic(internacional, QStringLiteral("etBanco"), "Código de banco");
  etNum_cuenta_internacional = cimainstru_cpp::Clic(internacional, QStringLiteral("etNum_cuenta_internacional"), "Número de cuenta");
  etCod_beneficiario = cimainstru_cpp::Clic(internacional, QStringLiteral("etCod_beneficiario"), "Código de beneficiario");
  cimainstru_cpp::Rejilla ri(internacional);
  ri.Fila("", {veInternacional});
  ri.Fila(etBanco, {txCod_pai, txCod_banco, txLocalizacion, txBranch_code});
  ri.Fila("", {etNombreBancoInternacional});
  ri.Fila(etNum_cuenta_internacional, {txNum_cuenta_internacional});
  ri.Fila("Titular de cuenta", {etTitularCuentaInternacional});
  ri.Fila(etCod_beneficiario, {txCod_beneficiario});
  ri.Fila("Beneficiario de la cuenta", {etBeneficiarioCuenta});
  auto* columna = new QVBoxLayout(ficha);
  auto* arriba = new QWidget(ficha);
  cimainstru_cpp::Rejilla r(arriba);
  r.Fila("Moneda", {coRETCod_mon, txRETCod_mon});
  r.Fila("Monto a retirar", {txRETValor_negociado});
  columna->addWidget(arriba);
  columna->addWidget(local);
  columna->addWidget(internacional);
  return ficha;
}

QWidget* CIMAINSTRU::DispongaCambio() {
  auto* ficha = new QWidget(this);
  coTipo_tran = cimainstru_cpp::Combo(ficha, QStringLiteral("coTipo_tran"), plataforma::vbComboDropdownList);
  plataforma::AgregueItem(coTipo_tran, QStringLiteral("Compra"));
  plataforma::AgregueItem(coTipo_tran, QStringLiteral("Venta"));
  txCod_mon_ven = cimainstru_cpp::Caja(ficha, "txCod_mon_ven");
  etNombreMonedaVen = cimainstru_cpp::Etiqueta(ficha, QStringLiteral("etNombreMonedaVen"), "Nombre moneda");
  txCod_mon_com = cimainstru_cpp::Caja(ficha, "txCod_mon_com");
  etNombreMonedaCom = cimainstru_cpp::Etiqueta(ficha, QStringLiteral("etNombreMonedaCom"), "Nombre moneda");
  txDIVValor_negociado = cimainstru_cpp::Monto(ficha, QStringLiteral("txDIVValor_negociado"), cimainstru_cpp::kMontos);
  etCod_mon_ven = cimainstru_cpp::Clic(ficha, QStringLiteral("etCod_mon_ven"), "Moneda vendida");
  etCod_mon_com = cimainstru_cpp::Clic(ficha, QStringLiteral("etCod_mon_com"), "Moneda comprada");
  cimainstru_cpp::Rejilla r(ficha);
  r.Fila("Tipo de transacción", {coTipo_tran});
  r.Fila(etCod_mon_ven, {txCod_mon_ven, etNombreMonedaVen});
  r.Fila(etCod_mon_com, {txCod_mon_com, etNombreMonedaCom});
  r.Fila("Monto ", {txDIVValor_negociado});
  return ficha;
}

void CIMAINSTRU::LleneListas() {
  QComboBox* const monedas[] = {VEN.Cod_monCombo, COM.Cod_monCombo, coRETCod_mon, coINGCod_mon};
  for (QComboBox* c : monedas) Funciones_Varias::VacieCombo(c);
  ModUtil::EjecuteSql(QStringLiteral("select cod_mon+' - '+des_mon from marbo..CEMONEDA order by des_mon"));
  while (Funciones_Varias::HayFila()) {
    const QString item = Funciones_Varias::DevuelvaColumna(1);
    for (QComboBox* c : monedas) plataforma::AgregueItem(c, item);
  }
  Funciones_Varias::LleneCombo(
      coDepositante, QStringLiteral("select rtrim(nem_dep)+' '+rtrim(nem_suc)+' - '+nom_dep from marbo..CEDEPOSI "
                                    "where estado='A' order by nom_dep"));
  Funciones_Varias::LleneCombo(coCod_custodio,
                               QStringLiteral("select convert(varchar,cod_custodio)+' - '+nom_custodio from "
                                              "custodia..INT_CUSTODIO where estado=1 order by cod_custodio"));
}

// The consulting profiles only search and print; the exchange's direction neither adds nor
// authorises, its international desk neither sends nor closes; nobody else sends or closes.
void CIMAINSTRU::ApliqueDerechos() {
  const QString perfil =
      Funciones_Varias::ConsultePerfil(ModUtil::DevuelvaParametro("u"), QStringLiteral("VORTA")).trimmed();
  Ocupado[0] = false;
  QStringList ocultos;
  if (perfil == QLatin1String("CONTA") || perfil == QLatin1String("GCONS") || perfil == QLatin1String("COSUG")) {
    for (const BotonPantalla& b : cimainstru_cpp::kBotones)
      if (!QStringLiteral("buscar vernover imprimir salir ").contains(QString::fromLatin1(b.clave) + QLatin1Char(' ')))
        ocultos << QString::fromLatin1(b.clave);
  } else if (ModUtil::DevuelvaParametro("i") == QLatin1String("BOLSA")) {
    if (perfil == QLatin1String("CEDIR")) ocultos << "agregar" << "autorizar" << "grabar";
    if (perfil == QLatin1String("CEINT")) ocultos << "enviar" << "cerrar";
  } else {
    ocultos << "enviar" << "cerrar";
  }
  for (const QString& clave : ocultos) Funciones_Varias::MuestreBoton(BarraMenu, clave, false);
}

void CIMAINSTRU::Configure() {
  claPantalla& m = CAMPOS;
  m.PartesSQL.clear();
  m.Campo.clear();
  m.forma = this;
  m.proceso = QStringLiteral("CIMAINST");
  m.BaseDatos = QStringLiteral("custodia");
  m.tabla = QStringLiteral("INT_INSTRUCCION");
  m.TipoConsulta = 1;
  m.Sql_orden = QStringLiteral("1");
  m.EspereMensajeRegistroNuevo = true;
  m.LlenarCuadrículaNuevoRegistro = true;
  m.ConstruyaHileraBitacora = false;
  m.SP_alta = claPantalla::NombreProcedimiento(QStringLiteral("sp_alta_"), m.tabla);
  m.SP_baja = claPantalla::NombreProcedimiento(QStringLiteral("sp_baja_"), m.tabla);
  m.SP_cambio = claPantalla::NombreProcedimiento(QStringLiteral("sp_cambio_"), m.tabla);
  m.SP_obtencion = QStringLiteral("sp_INT_obtencion_INSTRUCCION");
  m.Cuadricula = Instrucciones;
  m.BarraMenu = BarraMenu;
  m.JuegoImagenes = &imagenes_;
  m.BarraEstado = StatusBar1;

  // The sent-instruction table joins as an outer table: an instruction not sent has no ticket.
  const QString enviada =
      QStringLiteral("i.cod_custodio*=en.cod_custodio and i.instr_custodio*=en.instr_custodio");
  const QString columnas = QStringLiteral(
      "i.instruccion,convert(char(10),i.fecha,103),i.cod_custodio,i.cod_instruccion,%1,i.estado,en.tiquete");
  claPartes& efectivo = m.AgreguePartes();
  efectivo.todos = true;
  efectivo.SQLNombre = QStringLiteral("Efectivo");
  efectivo.SQLColumnas = columnas.arg(QStringLiteral("i.valor_negociado"));
  efectivo.SQLTablas = QStringLiteral(
      "custodia..INT_INSTRUCCION i, custodia..INT_TRANS_EFECTIVO e, custodia..INT_INSTRUCCION_ENVIADA en");
  efectivo.SQLJoin = QStringLiteral("i.instruccion=e.instruccion and ") + enviada;
  for (const char* letra : {"n", "c"}) {
    const QString l = QString::fromLatin1(letra);
    claPartes& p = m.AgreguePartes();
    p.todos = true;
    p.SQLNombre = l == QLatin1String("n") ? QStringLiteral("VentasInternas") : QStringLiteral("ComprasInternas");
    p.SQLColumnas = columnas.arg(QStringLiteral("v.facial"));
    p.SQLTablas = QStringLiteral("custodia..INT_INSTRUCCION i, custodia..INT_TRANS_VALORES v, custodia..") +
                  (l == QLatin1String("n") ? QStringLiteral("INT_INTERNAS_VENTAS ") : QStringLiteral("INT_INTERNAS_COMPRAS ")) +
                  l + QStringLiteral(", marbo..CEMISION e, custodia..INT_INSTRUCCION_ENVIADA en");
    p.SQLJoin = QStringLiteral("i.instruccion=%1.instruccion and i.instruccion=v.instruccion and %1.cod_emi=e.cod_emi "
                               "and %1.nem_emi=e.nem_emi and %1.nem_ins=e.nem_ins and ")
                    .arg(l) +
                enviada;
  }
  DescribaCampos();
  m.CambieModo(QStringLiteral("X"));
}

namespace cimainstru_cpp {

using Partes = std::vector<claCampoParte>;
const char* const kPartes[] = {"Efectivo", "VentasInternas", "ComprasInternas"};

Partes Comunes(const char* columna) {
  Partes p;
  for (const char* n : kPartes) p.push_back({QString::fromLatin1(n), QStringLiteral("i.") + QString::fromLatin1(columna)});
  return p;
}
Partes Propias(const char* columna) {
  const QString c = QString::fromLatin1(columna);
  return {{QStringLiteral("Efectivo"), QStringLiteral("e.") + c},
          {QStringLiteral("VentasInternas"), QStringLiteral("n.") + c},
          {QStringLiteral("ComprasInternas"), QStringLiteral("c.") + c}};
}
Partes DeEfectivo(const char* columna) {
  return {{QStringLiteral("Efectivo"), QStringLiteral("e.") + QString::fromLatin1(columna)}};
}
Partes DeValores(const char* columna) {
  const QString c = QString::fromLatin1(columna);
  return {{QStringLiteral("VentasInternas"), QStringLiteral("n.") + c},
          {QStringLiteral("ComprasInternas"), QStringLiteral("c.") + c}};
}

}  // namespace cimainstru_cpp

void CIMAINSTRU::DescribaCampos() {
  using enum claCampo::Bandera;
  constexpr unsigned P = kPropio, I = kIncluible, M = kModificable, S = kConsultable, NU = kNulo, MO = kMonto;
  const bool bolsa = ModUtil::DevuelvaParametro("i") == QLatin1String("BOLSA");
  const unsigned depositante = (bolsa ? I : 0u) | (Funciones_Varias::EsBolsaORegulador() ? S : 0u);
  const QString n = QStringLiteral("N"), c = QStringLiteral("C"), f = QStringLiteral("F"), l = QStringLiteral("L");
  const QString e = QStringLiteral("E"), ts = QStringLiteral("TS");
  std::vector<FilaCampo> filas = {
      {txComentario, {}, "comentario", c, P | I | M | S, 0, "Comentario", cimainstru_cpp::Comunes("comentario"), 255},
      {coDepositante, {}, {}, c, depositante, 0, "Depositante"},
      {txNem_dep, {}, "nem_dep", c, P | I | S, 0, "Código de depositante", cimainstru_cpp::Propias("nem_dep"), 5},
      {txNem_suc, {}, "nem_suc", c, P | S, 0, "Código de sucursal", cimainstru_cpp::Propias("nem_suc"), 5},
      {txInstruccion, {}, "instruccion", n, kLlave | P | S, 1, "Número consecutivo de instrucción",
       cimainstru_cpp::Comunes("instruccion")},
      {txOperacion, {}, "operacion", c, P, 0, "Número de operación para instrucciones de valores",
       cimainstru_cpp::DeValores("operacion"), 12},
      {txFecha, {}, "fecha", f, P | S, 0, "Fecha de instrucción", cimainstru_cpp::Comunes("fecha")},
      {txTiquete, {}, "en.tiquete", c, kSinTabla | NU | S, 7, "Ticket",
       {{"Efectivo", "en.tiquete"}, {"VentasInternas", "en.tiquete"}, {"ComprasInternas", "en.tiquete"}}},
      {txCod_custodio, {}, "cod_custodio", n, P, 0, "Código de custodio internacional",
       cimainstru_cpp::Comunes("cod_custodio")},
      {coCod_custodio, {}, {}, c, I | S, 0, "Custodio"},
      {txNum_cuenta, {}, "num_cuenta", c, P | I | S, 0, "Número de cuenta en custodio",
       cimainstru_cpp::Comunes("num_cuenta"), 15},
      {coNum_cuenta, {}, {}, c, I | S, 0, "Cuenta"},
      {txContraparte, {}, "contraparte", c, P | NU | I | M, 0, "Código de contraparte",
       cimainstru_cpp::Comunes("contraparte"), 12},
      {COM.Contraparte, {}, {}, c, I | M, 0, "Contraparte de compra", {}, 12},
      {VEN.Contraparte, {}, {}, c, I | M, 0, "Contraparte de venta", {}, 12},
      {COM.NombreContraparte, {}, {}, e, I | M, 0, ""},
      {VEN.NombreContraparte, {}, {}, e, I | M, 0, ""},
      {txCod_mon, {}, "cod_mon", c, P | I | M, 0, "Código de moneda de liquidación", {}, 2},
      {COM.Cod_monCombo, {}, {}, c, 0, 0, ""},
      {COM.Cod_mon, {}, {}, c, 0, 0, ""},
      {VEN.Cod_mon, {}, {}, c, 0, 0, ""},
      {txINGCod_mon, {}, {}, c, I | M, 0, ""},
      {veLocal, {}, {}, l, I | M, 0, ""},
      {veInternacional, {}, {}, l, I | M, 0, ""},
      {coRETCod_mon, {}, {}, c, I | M, 0, ""},
      {coINGCod_mon, {}, {}, c, I | M, 0, ""},
      {txRETCod_mon, {}, {}, c, 0, 0, ""},
      {txCod_instruccion, {}, "cod_instruccion", c, P | I | S, 0, "Código de instrucción",
       cimainstru_cpp::Comunes("cod_instruccion"), 5},
      {coCod_instruccion, {}, {}, c, I | S, 0, "Instrucción"},
      {txTiempo_proceso, {}, "tiempo_proceso", c, P | NU | I | M, 0, "Tiempo de procesamiento", {}, 1},
      {COM.Tiempo_proceso, {}, {}, c, I | M, 0, ""},
      {VEN.Tiempo_proceso, {}, {}, c, I | M, 0, ""},
      {txInstr_custodio, {}, "instr_custodio", n, P | NU | S, 0, "Instrucción asignada en custodio internacional",
       cimainstru_cpp::Comunes("instr_custodio")},
      {txValor_negociado, {}, "valor_negociado", n, P | I | MO, 0, "Valor negociado"},
      {COM.Valor_negociado, {}, {}, n, I | M | MO, 0, "Valor negociado instrucción de compra"},
      {VEN.Valor_negociado, {}, {}, n, I | M | MO, 0, "Valor negociado instrucción de venta"},
      {txINGValor_negociado, {}, {}, n, I | M | MO, 0, "Valor negociado instrucción de ingreso de valores"},
      {txRETValor_negociado, {}, {}, n, I | M | MO, 0, "Valor negociado instrucción de retiro de valores"},
      {txDIVValor_negociado, {}, {}, n, I | M | MO, 0, "Valor negociado instrucción de compra/vena de divisas"},
      {txTarifa_cli, {}, "tarifa_cli", n, P | I | M | S, 0, "Tarifa a cobrar al cliente",
       cimainstru_cpp::Comunes("tarifa_cli")},
      {txFecha_est_cierre, {}, "fecha_est_cierre", f, P | I | M | S, 0, "Fecha de cierre",
       cimainstru_cpp::Comunes("fecha_est_cierre")},
      {txAsiento, {}, "asiento", n, P | I | S, 0, "Número de asiento contable", cimainstru_cpp::Comunes("asiento")},
      {txIncluido, {}, "incluido", c, P | S, 0, "Código de usuario que incluye la instrucción",
       cimainstru_cpp::Comunes("incluido"), 10},
      {txAutorizado, {}, "autorizado", c, P | NU | S, 0, "Código de usuario que autoriza la instrucción",
       cimainstru_cpp::Comunes("autorizado"), 10},
      {txProcesado, {}, "procesado", c, P | NU | S, 0, "Código de usuario que procesa la instrucción",
       cimainstru_cpp::Comunes("procesado"), 10},
      {txAnulado, {}, "anulado", c, P | NU | S, 0, "Código de usuario que anula la instrucción",
       cimainstru_cpp::Comunes("anulado"), 10},
      {txEstado, {}, "estado", c, P | I | S, 0, "Estado de la instrucción", cimainstru_cpp::Comunes("estado"), 1},
      {txCod_mon_com, {}, "cod_mon_com", c, P | NU | I | M, 0, "Código de moneda de compra",
       cimainstru_cpp::DeEfectivo("cod_mon_com"), 2},
      {txCod_mon_ven, {}, "cod_mon_ven", c, P | NU | I | M, 0, "Código de moneda de venta",
       cimainstru_cpp::DeEfectivo("cod_mon_ven"), 2},
      {txNem_ban, {}, "nem_ban", c, P | NU | I | M, 0, "Código de banco local",
       cimainstru_cpp::DeEfectivo("nem_ban"), 5},
      {txNum_cuenta_local, {}, "num_cuenta_local", c, P | NU | I | M, 0, "Cuenta bancaria local",
       cimainstru_cpp::DeEfectivo("num_cuenta_local"), 20},
      {txCod_pai, {}, "cod_pai", c, P | NU | I | M, 0, "Código de banco internacional (país)",
       cimainstru_cpp::DeEfectivo("cod_pai"), 2},
      {txCod_banco, {}, "cod_banco", c, P | NU | I | M, 0, "Código de banco internacional (banco)",
       cimainstru_cpp::DeEfectivo("cod_banco"), 4},
      {txLocalizacion, {}, "localizacion", c, P | NU | I | M, 0, "Código de banco internacional (localización)",
       cimainstru_cpp::DeEfectivo("localizacion"), 2},
      {txBranch_code, {}, "branch_code", c, P | NU | I | M, 0, "Código de banco internacional ('Branch code')",
       cimainstru_cpp::DeEfectivo("branch_code"), 3},
      {txNum_cuenta_internacional, {}, "num_cuenta_banco", c, P | NU | I | M, 0, "Número de cuenta internacional",
       cimainstru_cpp::DeEfectivo("num_cuenta_banco"), 34},
      {txCod_beneficiario, {}, "cod_beneficiario", n, P | NU | I | M, 0, "Código de beneficiario",
       cimainstru_cpp::DeEfectivo("cod_beneficiario")},
      {veFungible, {}, "fungible", l, P | I | M, 0, "Fungibilidad"},
      {COM.Fungible, {}, {}, l, I | M, 0, ""},
      {VEN.Fungible, {}, {}, l, I | M, 0, ""},
      {txPrecio, {}, "precio", n, P | I | M, 0, "Precio"},
      {COM.Precio, {}, {}, n, I | M, 0, "Precio en instrucción de compra"},
      {VEN.Precio, {}, {}, n, I | M, 0, "Precio en instrucción de venta"},
      {txFecha_negociacion, {}, "fecha_negociacion", f, P | NU | I | M, 0, "Fecha de negociación"},
      {COM.Fecha_negociacion, {}, {}, f, I | M, 0, "Fecha de negociación en instrucción de compra"},
      {VEN.Fecha_negociacion, {}, {}, f, I | M, 0, "Fecha de negociación en instrucción de venta"},
      {veSfa, {}, "sfa", l, P | NU | I | M, 0, "Indicador SFA"},
      {COM.Sfa, {}, {}, l, I | M, 0, ""},
      {VEN.Sfa, {}, {}, l, I | M, 0, ""},
      {veEnvio_garantizado, {}, "envio_garantizado", l, P | NU | I | M, 0, "Indicador de envío garantizado"},
      {COM.Envio_garantizado, {}, {}, l, I | M, 0, ""},
      {VEN.Envio_garantizado, {}, {}, l, I | M, 0, ""},
      {vePrioritario, {}, "prioritario", l, P | NU | I | M, 0, "Indicador de prioridad"},
      {COM.Prioritario, {}, {}, l, I | M, 0, ""},
      {VEN.Prioritario, {}, {}, l, I | M, 0, ""},
      {txFacial, {}, "facial", n, P | NU | I | M | MO, 0, "Valor nominal"},
      {COM.Facial, {}, {}, n, I | M | MO, 0, "Valor nominal en instrucción de compra"},
      {VEN.Facial, {}, {}, n, I | M | MO, 0, "Valor nominal en instrucción de venta"},
      {txCod_cta, {}, "cod_cta", c, P | I | M, 0, "Código de cliente del depositante", {}, 3},
      {txCod_sub, {}, "cod_sub", c, P | I | M, 0, "Código de cliente del depositante", {}, 3},
      {txNem_emi, {}, "nem_emi", c, P | I | M, 0, "Código de la emisión", cimainstru_cpp::DeValores("nem_emi"), 5},
      {txNem_ins, {}, "nem_ins", c, P | I | M, 0, "Código de la emisión", cimainstru_cpp::DeValores("nem_ins"), 5},
      {txCod_emi, {}, "cod_emi", c, P | I | M, 0, "Código de la emisión", cimainstru_cpp::DeValores("cod_emi"), 10},
      {COM.Isin, {}, {}, c, I | M, 0, ""},
      {COM.Cod_emi, {}, {}, c, I | M, 0, "", {}, 10},
      {COM.Nem_emi, {}, {}, c, I | M, 0, "", {}, 5},
      {COM.Nem_ins, {}, {}, c, I | M, 0, "", {}, 5},
      {COM.Nom_ins, {}, {}, c, 0, 0, ""},
      {VEN.Nom_ins, {}, {}, c, 0, 0, ""},
      {VEN.Isin, {}, {}, c, I, 0, ""},
      {VEN.Cod_emi, {}, {}, c, I | M, 0, "", {}, 10},
      {VEN.Nem_emi, {}, {}, c, I | M, 0, "", {}, 5},
      {VEN.Nem_ins, {}, {}, c, I | M, 0, "", {}, 5},
      {VEN.Operacion, {}, {}, c, 0, 0, "", {}, 12},
      {COM.Operacion, {}, {}, c, 0, 0, "", {}, 12},
      {txTipo_tran, {}, "tipo_tran", c, P | I | M, 0, "Tipo de negociación (divisas, compra o venta)",
       cimainstru_cpp::DeEfectivo("tipo_tran"), 1},
      {coTipo_tran, {}, {}, c, I | M, 0, ""},
      {etNombreMonedaCom, {}, {}, e, I | M, 0, ""},
      {etNombreMonedaVen, {}, {}, e, I | M, 0, ""},
      {etNombreBancoInternacional, {}, {}, e, I | M, 0, ""},
      {etTitularCuentaInternacional, {}, {}, e, I | M, 0, ""},
      {etBeneficiarioCuenta, {}, {}, e, I | M, 0, ""},
      {txTimestamp0, {}, "timestamp0", ts, P | NU, 0, "Variable para uso del VUVIR, tipo TIMESTAMP"},
      {txTimestamp1, {}, "timestamp1", ts, P | NU, 0, "Variable para uso del VUVIR, tipo TIMESTAMP"},
      {txTimestamp2, {}, "timestamp2", ts, P | NU, 0, "Variable para uso del VUVIR, tipo TIMESTAMP"},
      {coNombreEstado, {}, {}, c, S, 0, ""},
  };
  for (const FilaCampo& fila : filas) {
    claCampo& campo = CAMPOS.AgregueCampo();
    campo.Defina(fila, CAMPOS.tabla);
  }
}

// A company other than the exchange works only on its own depositant and branch.
void CIMAINSTRU::Restrinja() {
  DepositanteFijo = ModUtil::DevuelvaParametro("i") != QLatin1String("BOLSA");
  if (!DepositanteFijo) return;
  depositante_ = ModUtil::DevuelvaParametro("t");
  sucursal_ = ModUtil::DevuelvaParametro("e");
  txNem_dep->setText(depositante_);
  txNem_suc->setText(sucursal_);
  SincroniceCombos();
  coDepositante->setEnabled(false);
  for (const char* campo : {"nem_dep", "nem_suc"})
    for (const char* atributo : {"consultable", "modificable", "incluible"})
      CAMPOS.CambieAtributo(QString::fromLatin1(campo), QString::fromLatin1(atributo), false);
  CAMPOS.CambieAtributo(QStringLiteral("tarifa_cli"), QStringLiteral("modificable"), false);
  CAMPOS.CambieAtributo(QStringLiteral("tarifa_cli"), QStringLiteral("incluible"), false);
}
