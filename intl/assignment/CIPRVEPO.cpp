#include "intl/assignment/CIPRVEPO.h"

#include <QCloseEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QVBoxLayout>

#include "foundation/COMUNES.h"
#include "foundation/Funciones_Varias_Controles.h"
#include "foundation/Funciones_Varias.h"
#include "foundation/Funciones_Varias_Literales.h"
#include "foundation/Funciones_Varias_Textos.h"
#include "foundation/ModUtil_Formatos.h"
#include "foundation/ModUtil_FormatosVisuales.h"
#include "foundation/ModUtil_Literales.h"
#include "foundation/ModUtil_Parametros.h"
#include "foundation/ModUtil_Sesion.h"
#include "foundation/ModUtil_Transacciones.h"
#include "picklists/ConVal_Escoja.h"
#include "picklists/EtiquetaClic.h"
#include "platform/ui/Cuadricula.h"
#include "platform/ui/EventosFoco.h"
#include "platform/ui/FiltroTeclas.h"
#include "platform/ui/Mensajes.h"

namespace ciprvepo_cpp {

using ModUtil::NumeroDecimal;
using ReglasVentaPosicion::Cliente;

const QString kMonto = QStringLiteral("#,##0.00");

struct DefColumna {
  const char* arriba;
  const char* abajo;
  int ancho;  // twips
};

const DefColumna kColumnas[] = {{"Cliente", "", 690},
                                {"Facial", "", 1290},
                                {"Valor transado", "operación a plazo", 1350},
                                {"Vt vendido en", "esta transacción", 1350},
                                {"Facial vendido", "en esta transacción", 1500},
                                {"Saldo", "valor facial", 1290},
                                {"Saldo", "v.t. a plazo", 1290}};

QString Literal(const QLineEdit* caja) { return ModUtil::EncierreEnComillas(caja->text().trimmed()); }
NumeroDecimal Numero(const QString& texto) { return ModUtil::LeaNumero(texto).value_or(NumeroDecimal()); }
NumeroDecimal Numero(const QLineEdit* caja) { return Numero(caja->text()); }
void Muestre(QLineEdit* caja, const NumeroDecimal& valor) { caja->setText(ModUtil::FormateeConMascara(valor, kMonto)); }
QString Columna(int n) { return Funciones_Varias::DevuelvaColumna(n).trimmed(); }
QString Doce(const QString& texto) { return Funciones_Varias::Rellene(texto, 12, QStringLiteral("0"), false, true).trimmed(); }

}  // namespace ciprvepo_cpp

CIPRVEPO::CIPRVEPO(QWidget* padre) : QWidget(padre) {
  setObjectName(QStringLiteral("CIPRVEPO"));
  setWindowTitle(QStringLiteral("Asignación de ventas de posición de recompra"));
  Menu = new plataforma::BarraHerramientas(this);
  Menu->setObjectName(QStringLiteral("Menu"));
  Menu->AgregueBoton(QStringLiteral("confirmar"), QStringLiteral("Confirmar el cambio de posición"));
  Menu->AgregueBoton(QStringLiteral("otra"), QStringLiteral("Cambiar de operación de venta"));
  Menu->AgregueBoton(QStringLiteral("eliminar"), QStringLiteral("Eliminar relación recompra-venta"));
  Menu->AgregueBoton(QStringLiteral("salir"), QStringLiteral("Terminar"));

  auto* venta = new QGroupBox(QStringLiteral("Datos de la venta de posición"), this);
  auto* v = new QGridLayout(venta);
  txVenta = Caja(v, "txVenta", "Venta", 0, 0);
  etNem_dep = new EtiquetaClic(QStringLiteral("Depositante"), venta);
  etNem_dep->setObjectName(QStringLiteral("etNem_dep"));
  v->addWidget(etNem_dep, 0, 2);
  txNem_dep = Caja(v, "txNem_dep", "", 0, 2);
  txNem_suc = Caja(v, "txNem_suc", "", 0, 4);
  txEstado = Caja(v, "txEstado", "Estado", 1, 0);
  txFechaValor = Caja(v, "txFechaValor", "Fecha valor", 1, 2);
  txFec_ven = Caja(v, "txFec_ven", "Fecha de vencimiento", 1, 4);
  txNem_emi = Caja(v, "txNem_emi", "Instrumento", 2, 0);
  txNem_ins = Caja(v, "txNem_ins", "", 2, 2);
  txMoneda = Caja(v, "txMoneda", "Moneda", 2, 4);
  txFacialVendido = Caja(v, "txFacialVendido", "Valor facial", 3, 0);
  auto* recompra = new QGroupBox(QStringLiteral("Datos de la recompra cuya posición se venderá"), this);
  auto* r = new QGridLayout(recompra);
  txOperacion = Caja(r, "txOperacion", "Núm. de operación \"a hoy\"", 0, 0);
  // as the sale and the repo are stored
  txVenta->setMaxLength(12);
  txOperacion->setMaxLength(12);
  txPorcentaje = Caja(r, "txPorcentaje", "Porcentaje vendido", 0, 2);
  txTransadoPlazo = Caja(r, "txTransadoPlazo", "Valor transado a plazo", 0, 4);
  auto* asignacion = new QGroupBox(QStringLiteral("Datos de la asignación"), this);
  auto* a = new QGridLayout(asignacion);
  a->addWidget(new QLabel(QStringLiteral("Disponible")), 0, 1);
  a->addWidget(new QLabel(QStringLiteral("Asignado")), 0, 2);
  a->addWidget(new QLabel(QStringLiteral("Saldo")), 0, 3);
  a->addWidget(new QLabel(QStringLiteral("Valor facial")), 1, 0);
  a->addWidget(new QLabel(QStringLiteral("Valor transado")), 2, 0);
  QLineEdit** montos[] = {&txFacial, &txAsignado, &txSaldo, &txTransadoTot, &txTransadoAsi, &txTransadoSal};
  const char* nombres[] = {"txFacial", "txAsignado", "txSaldo", "txTransadoTot", "txTransadoAsi", "txTransadoSal"};
  for (int i = 0; i < 6; ++i) {
    *montos[i] = new QLineEdit(asignacion);
    (*montos[i])->setObjectName(QString::fromLatin1(nombres[i]));
    (*montos[i])->setReadOnly(true);
    a->addWidget(*montos[i], 1 + i / 3, 1 + i % 3);
  }

  Detalle = new plataforma::Cuadricula(this);
  Detalle->setObjectName(QStringLiteral("Detalle"));
  Detalle->FijeColumnas(static_cast<int>(std::size(ciprvepo_cpp::kColumnas)));
  for (int c = 0; c < static_cast<int>(std::size(ciprvepo_cpp::kColumnas)); ++c) {
    const ciprvepo_cpp::DefColumna& d = ciprvepo_cpp::kColumnas[c];
    if (*d.abajo) Detalle->FijeTituloColumna(c, QString::fromUtf8(d.arriba), QString::fromUtf8(d.abajo));
    else Detalle->FijeTituloColumna(c, QString::fromUtf8(d.arriba));
    Detalle->FijeAnchoColumna(c, d.ancho / COMUNES::kTwipsPorPixel);
    if (c > 0) {
      Detalle->FijeFormatoColumna(c, ModUtil::Formato(ciprvepo_cpp::kMonto));
      Detalle->FijeAlineacionColumna(c, Qt::AlignRight | Qt::AlignVCenter);
    }
  }
  Detalle->FijeEditable(true);
  connect(Detalle, &plataforma::Cuadricula::AntesDeEditar, this,
          [](int, int columna, bool& impedir) { impedir = columna != 3 && columna != 4; });
  connect(Detalle, &plataforma::Cuadricula::CeldaPorAceptar, this,
          [this](int fila, int columna, const QString& texto, bool& rechazar) {
            rechazar = !AcepteCelda(fila, columna, texto);
          });

  auto* columna = new QVBoxLayout(this);
  columna->setMenuBar(Menu);
  columna->addWidget(venta);
  columna->addWidget(recompra);
  columna->addWidget(asignacion);
  columna->addWidget(Detalle, 1);
  connect(Menu, &plataforma::BarraHerramientas::BotonPulsado, this, [this](const QString& k) { Menu_ButtonClick(k); });
  plataforma::InstaleSalida(txVenta, [this] { CargueVentaPosicion(); });
  plataforma::InstaleSalida(txOperacion, [this] { ValideRecompra(); });
  plataforma::InstaleSalida(txNem_dep, [this] { txNem_dep_LostFocus(); });
  ConecteTeclado();

  for (QLineEdit* caja : findChildren<QLineEdit*>()) caja->setEnabled(false);
  FijeDepositante();
  txVenta->setEnabled(true);
  txFacial->setText(QStringLiteral("0"));
  txAsignado->setText(QStringLiteral("0"));
  txSaldo->setText(QStringLiteral("0"));
}

QLineEdit* CIPRVEPO::Caja(QGridLayout* marco, const char* nombre, const char* etiqueta, int fila, int col) {
  auto* caja = new QLineEdit(marco->parentWidget());
  caja->setObjectName(QString::fromLatin1(nombre));
  if (*etiqueta) marco->addWidget(new QLabel(QString::fromUtf8(etiqueta)), fila, col);
  marco->addWidget(caja, fila, col + 1);
  return caja;
}

void CIPRVEPO::ConecteTeclado() {
  for (QLineEdit* caja : {txVenta, txNem_dep, txNem_suc, txOperacion}) {
    plataforma::InstaleEntrada(caja, [caja] { Funciones_Varias::SeleccioneTexto(caja); });
    plataforma::InstaleFiltroTeclas(caja, [caja](int& tecla) { Funciones_Varias::AvanceConEnter(caja, tecla); });
  }
  // A new depositant gets its branch again on leaving.
  plataforma::InstaleEntrada(txNem_dep, [this] { txNem_suc->clear(); });
  etNem_dep->alClic = [this] {
    if (!bolsa_ || !txNem_dep->isEnabled()) return;
    ConVal::EscojaDepositante(*txNem_dep, *txNem_suc, false);
    if (txNem_dep->isEnabled() && txNem_dep->isVisible()) txNem_dep->setFocus();
  };
}

void CIPRVEPO::FijeDepositante() {
  bolsa_ = ModUtil::DevuelvaParametro("i") == QLatin1String("BOLSA");
  txNem_dep->setText(bolsa_ ? QString() : ModUtil::DevuelvaParametro("t"));
  txNem_suc->setText(bolsa_ ? QString() : ModUtil::DevuelvaParametro("e"));
  txNem_dep->setEnabled(bolsa_);
  txNem_suc->setEnabled(bolsa_);
}

void CIPRVEPO::Menu_ButtonClick(const QString& clave) {
  const QString k = clave.toLower();
  if (k == QLatin1String("confirmar")) RegistreVenta();
  else if (k == QLatin1String("otra")) PrepareOtra();
  else if (k == QLatin1String("eliminar")) ElimineRelacion();
  else if (k == QLatin1String("salir")) close();
}

void CIPRVEPO::txNem_dep_LostFocus() {
  if (!txNem_dep->isEnabled()) return;
  ModUtil::EjecuteSql(QStringLiteral("select nem_suc from marbo..CEDEPOSI \r\n where nem_dep=") +
                      Funciones_Varias::ConviertaValorSql(txNem_dep->text().trimmed(), true));
  if (Funciones_Varias::HayFila()) {
    txNem_suc->setText(ciprvepo_cpp::Columna(1));
    ModUtil::CanceleResultados();
    return;
  }
  plataforma::MsgBox(QStringLiteral("Depositantes digitado no existe, favor verifique"), plataforma::vbInformation);
  txNem_dep->clear();
  txNem_suc->clear();
}

void CIPRVEPO::CargueVentaPosicion() {
  txVenta->setText(ciprvepo_cpp::Doce(txVenta->text()));
  const QString venta = txVenta->text();
  if (venta.isEmpty() || venta == ultimaVenta_) return;
  ModUtil::EjecuteSql(QStringLiteral("sp_INT_BusqueVentaPosicion\r\n@nem_dep=") + ciprvepo_cpp::Literal(txNem_dep) +
                      QStringLiteral("\r\n,@nem_suc=") + ciprvepo_cpp::Literal(txNem_suc) + QStringLiteral("\r\n,@venta=") +
                      ciprvepo_cpp::Literal(txVenta));
  if (!Funciones_Varias::HayFila()) {
    ModUtil::CanceleResultados();
    plataforma::MsgBox(QStringLiteral("Imposible obtener información acerca de operación ") + venta);
    return;
  }
  const ciprvepo_cpp::NumeroDecimal resultado = ciprvepo_cpp::Numero(ciprvepo_cpp::Columna(1));
  if (resultado < ciprvepo_cpp::NumeroDecimal()) {
    const QString mensaje = Funciones_Varias::DevuelvaColumna(2);
    ModUtil::CanceleResultados();
    plataforma::MsgBox(mensaje);
    return;
  }
  txNem_dep->setEnabled(false);
  txNem_suc->setEnabled(false);
  txNem_dep->setText(ciprvepo_cpp::Columna(2));
  txNem_suc->setText(ciprvepo_cpp::Columna(3));
  if (resultado.EsCero()) {
    ciprvepo_cpp::Muestre(txFacialVendido, ciprvepo_cpp::Numero(ciprvepo_cpp::Columna(4)));
    txTransadoPlazo->clear();
    txEstado->setText(ReglasVentaPosicion::DescribaEstadoVenta(ciprvepo_cpp::Columna(5)));
    txFec_ven->setText(ciprvepo_cpp::Columna(6));
    txFechaValor->setText(ciprvepo_cpp::Columna(7));
    txMoneda->setText(ciprvepo_cpp::Columna(9));
    txNem_ins->setText(ciprvepo_cpp::Columna(10));
    txNem_emi->setText(ciprvepo_cpp::Columna(11));
    ModUtil::CanceleResultados();
    txVenta->setEnabled(false);
    txOperacion->setEnabled(true);
    txOperacion->setFocus();
  } else {
    txNem_ins->setText(ciprvepo_cpp::Columna(4));
    txOperacion->setText(ciprvepo_cpp::Columna(5));
    txNem_emi->setText(ciprvepo_cpp::Columna(6));
    const ciprvepo_cpp::NumeroDecimal vendido = ciprvepo_cpp::Numero(ciprvepo_cpp::Columna(7)), plazo = ciprvepo_cpp::Numero(ciprvepo_cpp::Columna(8));
    ciprvepo_cpp::Muestre(txFacialVendido, vendido);
    ciprvepo_cpp::Muestre(txTransadoPlazo, plazo);
    txPorcentaje->setText(ReglasVentaPosicion::Porcentaje(vendido, plazo));
    txEstado->setText(ReglasVentaPosicion::DescribaEstadoVenta(ciprvepo_cpp::Columna(10)));
    txFec_ven->setText(ciprvepo_cpp::Columna(11));
    txFechaValor->setText(ciprvepo_cpp::Columna(12));
    txMoneda->setText(ciprvepo_cpp::Columna(14));
    ReglasVentaPosicion::Asignacion a;
    a.facial = ciprvepo_cpp::Numero(ciprvepo_cpp::Columna(9));
    a.transadoTot = vendido;
    while (Funciones_Varias::HayFila()) {
      // The registered parts are read back as the server keeps them.
      ciprvepo_cpp::Cliente c{ciprvepo_cpp::Columna(15), ciprvepo_cpp::Numero(ciprvepo_cpp::Columna(17)), {}, {}, ciprvepo_cpp::Numero(ciprvepo_cpp::Columna(19)), {}, {}};
      c.transado = ReglasVentaPosicion::Cociente(vendido * c.facial, a.facial, 2);
      c.transadoVendido = ReglasVentaPosicion::Cociente(vendido * c.facialVendido, a.facial, 2);
      c.saldoFacial = c.facial - c.facialVendido;
      c.saldoTransado = c.transado - c.transadoVendido;
      a.asignado += c.facialVendido;
      a.transadoAsi += c.transadoVendido;
      a.clientes.push_back(c);
    }
    a.saldo = a.facial - a.asignado;
    a.transadoSal = a.transadoTot - a.transadoAsi;
    asignacion_ = a;
    MuestreAsignacion();
    txVenta->setEnabled(false);
    txOperacion->setEnabled(false);
  }
  ultimaVenta_ = venta;
}

void CIPRVEPO::ValideRecompra() {
  if (!txOperacion->isEnabled()) return;
  txOperacion->setText(ciprvepo_cpp::Doce(txOperacion->text()));
  if (txOperacion->text().isEmpty()) return;
  ModUtil::EjecuteSql(QStringLiteral("execute custodia..sp_INT_ValideOpVentaPos\r\n@nem_dep=") + ciprvepo_cpp::Literal(txNem_dep) +
                      QStringLiteral("\r\n,@nem_suc=") + ciprvepo_cpp::Literal(txNem_suc) + QStringLiteral("\r\n,@venta=") +
                      ciprvepo_cpp::Literal(txVenta) + QStringLiteral("\r\n,@operacion=") + ciprvepo_cpp::Literal(txOperacion));
  QString rechazo;
  if (!Funciones_Varias::HayFila()) rechazo = QStringLiteral("Imposible obtener información acerca de la operación");
  else if (ciprvepo_cpp::Numero(ciprvepo_cpp::Columna(1)) < ciprvepo_cpp::NumeroDecimal()) rechazo = Funciones_Varias::DevuelvaColumna(2);
  const ciprvepo_cpp::NumeroDecimal plazo = rechazo.isEmpty() ? ciprvepo_cpp::Numero(ciprvepo_cpp::Columna(2)) : ciprvepo_cpp::NumeroDecimal();
  const ciprvepo_cpp::NumeroDecimal facialRecompra = rechazo.isEmpty() ? ciprvepo_cpp::Numero(ciprvepo_cpp::Columna(5)) : ciprvepo_cpp::NumeroDecimal();
  std::vector<ciprvepo_cpp::Cliente> clientes;
  while (rechazo.isEmpty() && Funciones_Varias::HayFila())
    clientes.push_back({ciprvepo_cpp::Columna(3), ciprvepo_cpp::Numero(ciprvepo_cpp::Columna(4)), ciprvepo_cpp::Numero(ciprvepo_cpp::Columna(5)), {}, {}, {}, {}});
  ModUtil::CanceleResultados();
  const ciprvepo_cpp::NumeroDecimal vendido = ciprvepo_cpp::Numero(txFacialVendido);
  const auto propuesta =
      rechazo.isEmpty() ? ReglasVentaPosicion::Proponga(facialRecompra, vendido, plazo, clientes) : std::nullopt;
  // A zero forward amount leaves nothing to share out.
  if (rechazo.isEmpty() && !propuesta) rechazo = QStringLiteral("Imposible obtener información acerca de la operación");
  if (!rechazo.isEmpty()) {
    plataforma::MsgBox(rechazo);
    if (txOperacion->isVisible()) txOperacion->setFocus();
    return;
  }
  ciprvepo_cpp::Muestre(txTransadoPlazo, plazo);
  asignacion_ = *propuesta;
  MuestreAsignacion();
  txPorcentaje->setText(ReglasVentaPosicion::Porcentaje(vendido, plazo));
  txOperacion->setEnabled(false);
  cambiado_ = false;
}

void CIPRVEPO::MuestreAsignacion() {
  const auto& a = asignacion_;
  ciprvepo_cpp::Muestre(txFacial, a.facial);
  ciprvepo_cpp::Muestre(txAsignado, a.asignado);
  ciprvepo_cpp::Muestre(txSaldo, a.saldo);
  ciprvepo_cpp::Muestre(txTransadoTot, a.transadoTot);
  ciprvepo_cpp::Muestre(txTransadoAsi, a.transadoAsi);
  ciprvepo_cpp::Muestre(txTransadoSal, a.transadoSal);
  Detalle->Limpie();
  for (const ciprvepo_cpp::Cliente& c : a.clientes)
    Detalle->AgregueFila({c.codigo, c.facial.Texto(), c.transado.Texto(), c.transadoVendido.Texto(),
                          c.facialVendido.Texto(), c.saldoFacial.Texto(), c.saldoTransado.Texto()});
}

bool CIPRVEPO::AcepteCelda(int fila, int columna, const QString& texto) {
  if (fila < 0 || fila >= static_cast<int>(asignacion_.clientes.size())) return false;
  const auto valor = ModUtil::LeaNumero(texto);
  if (!valor) return false;
  const ciprvepo_cpp::Cliente& c = asignacion_.clientes[static_cast<std::size_t>(fila)];
  const ciprvepo_cpp::NumeroDecimal antes = columna == 3 ? c.transadoVendido : c.facialVendido;
  if (const auto refusal = ReglasVentaPosicion::Edite(asignacion_, fila, columna, *valor)) {
    if (!refusal->isEmpty()) plataforma::MsgBox(*refusal);
    return false;
  }
  cambiado_ = (*valor - antes).Absoluto() >= ciprvepo_cpp::NumeroDecimal::Desde(false, QStringLiteral("0"), QStringLiteral("01"));
  MuestreAsignacion();
  if (ReglasVentaPosicion::Advierta(asignacion_))
    plataforma::MsgBox(QStringLiteral("* ADVERTENCIA *: ha escogido para la venta de posición más del saldo vendido"));
  return true;
}

QString CIPRVEPO::Comunes() const {
  return QStringLiteral("\r\n,@llamada='e'\r\n,@sistema='VORTA'\r\n,@proceso='CIPRVEPO'\r\n,@empresa=") +
         ModUtil::EncierreEnComillas(ModUtil::DevuelvaParametro("t")) + QStringLiteral("\r\n,@usuario=") +
         ModUtil::EncierreEnComillas(ModUtil::DevuelvaParametro("u"));
}

// Registration and deletion alike: only a row with an empty message is a success; without an
// answer (a failed call included) the screen keeps its data.
bool CIPRVEPO::Concluya(const QString& lote, const QString& sinRespuesta, const QString& tituloError) {
  const bool bien = ModUtil::EjecuteSqlVerificado(lote);
  if (!bien || !Funciones_Varias::HayFila()) {
    ModUtil::CanceleResultados();
    plataforma::MsgBox(sinRespuesta);
    return false;
  }
  const QString mensaje = Funciones_Varias::DevuelvaColumna(1).trimmed();
  ModUtil::CanceleResultados();
  if (!mensaje.isEmpty()) {
    plataforma::MsgBox(mensaje, plataforma::vbOKOnly, tituloError);
    return false;
  }
  cambiado_ = false;
  PrepareOtra();
  return true;
}

void CIPRVEPO::RegistreVenta() {
  Concluya(QStringLiteral("execute custodia..sp_INT_RegistreVentaPosicion\r\n@llave=0\r\n,@nem_dep=") + ciprvepo_cpp::Literal(txNem_dep) +
               QStringLiteral("\r\n,@nem_suc=") + ciprvepo_cpp::Literal(txNem_suc) + QStringLiteral("\r\n,@venta_pos=") +
               ciprvepo_cpp::Literal(txVenta) + QStringLiteral("\r\n,@operacion=") + ciprvepo_cpp::Literal(txOperacion) +
               QStringLiteral("\r\n,@facial=") + ciprvepo_cpp::Numero(txAsignado).Texto() + Comunes(),
           QStringLiteral("Imposible verificar éxito o fracaso en registro de venta de posición"),
           QStringLiteral("Error al procesar venta de posición"));
}

void CIPRVEPO::ElimineRelacion() {
  if (!Funciones_Varias::Pregunte(QStringLiteral("Eliminará el registro de esta venta de posición"),
                                  QStringLiteral("desea continuar"), QStringLiteral("Venta de posición")))
    return;
  Concluya(QStringLiteral("execute custodia..sp_INT_ElimineVentaPosicion\r\n@operacion=") + ciprvepo_cpp::Literal(txOperacion) +
               QStringLiteral("\r\n,@nem_dep=") + ciprvepo_cpp::Literal(txNem_dep) + QStringLiteral("\r\n,@nem_suc=") +
               ciprvepo_cpp::Literal(txNem_suc) + QStringLiteral("\r\n,@venta_pos=") + ciprvepo_cpp::Literal(txVenta) +
               QStringLiteral("\r\n,@mensaje=null") + Comunes(),
           QStringLiteral("Imposible determinar éxito o fracaso de eliminación de venta de posición"),
           QStringLiteral("Error al eliminar venta de posición"));
}

bool CIPRVEPO::AcepteDescartar() {
  return !cambiado_ || Funciones_Varias::Pregunte(QStringLiteral("Perderá los cambios realizados a esta asignación"),
                                                  QStringLiteral("desea continuar"),
                                                  QStringLiteral("Cambio de operación"));
}

bool CIPRVEPO::PrepareOtra() {
  if (!AcepteDescartar()) return false;
  for (QLineEdit* caja : findChildren<QLineEdit*>()) {
    caja->clear();
    caja->setEnabled(false);
  }
  FijeDepositante();
  txVenta->setEnabled(true);
  if (txVenta->isVisible()) txVenta->setFocus();
  ultimaVenta_.clear();
  asignacion_ = {};
  Detalle->Limpie();
  cambiado_ = false;
  return true;
}

void CIPRVEPO::closeEvent(QCloseEvent* evento) {
  if (AcepteDescartar()) evento->accept();
  else evento->ignore();
}
