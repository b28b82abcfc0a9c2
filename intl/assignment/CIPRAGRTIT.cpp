#include "intl/assignment/CIPRAGRTIT.h"

#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QVBoxLayout>

#include "foundation/COMUNES.h"
#include "foundation/ControlesPantalla.h"
#include "foundation/Funciones_Varias.h"
#include "foundation/Funciones_Varias_Campos.h"
#include "foundation/Funciones_Varias_Controles.h"
#include "foundation/Funciones_Varias_Literales.h"
#include "foundation/ModUtil_FormatosVisuales.h"
#include "foundation/ModUtil_Literales.h"
#include "foundation/ModUtil_Parametros.h"
#include "foundation/ModUtil_Sesion.h"
#include "foundation/ModUtil_Transacciones.h"
#include "foundation/ObjetoGeneral.h"
#include "intl/assignment/LlamadaVenta.h"
#include "picklists/CICDDISEST.h"
#include "picklists/EtiquetaClic.h"
#include "platform/ui/BarraEstado.h"
#include "platform/ui/BarraHerramientas.h"
#include "platform/ui/CajaMascara.h"
#include "platform/ui/Cuadricula.h"
#include "platform/ui/EjecutorModal.h"
#include "platform/ui/EventosFoco.h"
#include "platform/ui/FiltroTeclas.h"
#include "platform/ui/Mensajes.h"

namespace cipragrtit_cpp {

using ReglasTitulosVenta::Linea;
const QString kSalto = QStringLiteral("\r\n");
const QString kPendiente = QStringLiteral("PENDIENTE");

const BotonPantalla kBotones[] = {{"confirmar", "Aplicar seleción a la venta"},
                                  {"todos", "Marcar todos"},
                                  {"ninguno", "Eliminar todas las marcas"},
                                  {"salir", "Terminar"}};

struct DefColumna {
  const char* arriba;
  const char* abajo;
  int ancho;  // twips; 0 hidden
  const char* formato;
};
const DefColumna kDefColumnas[] = {
    {"", "", 390, ""},          {"Núm título", "", 1080, ""},      {"Cliente", "", 780, ""},
    {"Monto", "", 1680, "#,##0.00"}, {"Escogido", "", 1680, "#,##0.00"}, {"Tipo cambio", "", 990, "#,##0.0000"},
    {"Conversión", "", 1680, "#,##0.00"}, {"Monto original", "", 0, ""}, {"CON_OPE", "", 0, ""},
    {"Títulos", "escogidos", 990, "#,##0"}, {"Total", "títulos", 990, "#,##0"}, {"Denominación", "", 1680, "#,##0.00"}};

QString Col(int n) { return Funciones_Varias::DevuelvaColumna(n).trimmed(); }
ModUtil::NumeroDecimal Lea(const QString& t) { return ModUtil::LeaNumero(t).value_or(ModUtil::NumeroDecimal()); }
QString Texto(const QString& t) { return ModUtil::EncierreEnComillas(t); }
QString Sql(const QVariant& v) { return Funciones_Varias::ConviertaValorSql(v, false); }
// A number cell as its literal: null when empty.
QString SqlNumero(const QString& t) { return t.trimmed().isEmpty() ? QStringLiteral("null") : Lea(t).Texto(); }

}  // namespace cipragrtit_cpp

CIPRAGRTIT::CIPRAGRTIT(QWidget* padre) : QDialog(padre) {
  setObjectName(QStringLiteral("CIPRAGRTIT"));
  setWindowTitle(QStringLiteral("Asignación de operación original a una venta"));
  Menu = CreeBarra(this, "Menu", cipragrtit_cpp::kBotones);
  txOperacion = new QLineEdit(this);
  txOperacion->setObjectName(QStringLiteral("txOperacion"));
  txOperacion->setMaxLength(12);
  txSaldo = new plataforma::CajaMascara(this);
  txSaldo->setObjectName(QStringLiteral("txSaldo"));
  txSaldo->FijeFormato(ModUtil::Formato(QStringLiteral("#,##0.00")));
  txSaldo->setReadOnly(true);
  etNumeroOperacion = new EtiquetaClic(QStringLiteral("Número de operación"), this);
  etNumeroOperacion->setObjectName(QStringLiteral("etNumeroOperacion"));
  BarraEstado = new plataforma::BarraEstado(1, this);
  BarraEstado->setObjectName(QStringLiteral("BarraEstado"));
  ArmeCuadricula();
  auto* datos = new QGridLayout;
  datos->addWidget(etNumeroOperacion, 0, 0);
  datos->addWidget(txOperacion, 0, 1);
  datos->addWidget(new QLabel(QStringLiteral("Monto por asignar en la venta"), this), 0, 2);
  datos->addWidget(txSaldo, 0, 3);
  auto* columna = new QVBoxLayout(this);
  columna->setMenuBar(Menu);
  columna->addLayout(datos);
  columna->addWidget(Titulos, 1);
  columna->addWidget(BarraEstado);
  Conecte();
}

void CIPRAGRTIT::ArmeCuadricula() {
  Titulos = new plataforma::Cuadricula(this);
  Titulos->setObjectName(QStringLiteral("Titulos"));
  Titulos->FijeColumnas(kColumnas);
  for (int c = 0; c < kColumnas; ++c) {
    const cipragrtit_cpp::DefColumna& d = cipragrtit_cpp::kDefColumnas[c];
    if (*d.abajo) Titulos->FijeTituloColumna(c, QString::fromUtf8(d.arriba), QString::fromUtf8(d.abajo));
    else Titulos->FijeTituloColumna(c, QString::fromUtf8(d.arriba));
    Titulos->FijeAnchoColumna(c, d.ancho / COMUNES::kTwipsPorPixel);
    Titulos->FijeColumnaOculta(c, d.ancho == 0);
    if (*d.formato) {
      Titulos->FijeFormatoColumna(c, ModUtil::Formato(QString::fromLatin1(d.formato)));
      Titulos->FijeAlineacionColumna(c, Qt::AlignRight | Qt::AlignVCenter);
    }
  }
  Titulos->FijeColumnaMarca(kMarca, true);
  Titulos->FijeEditable(true);
}

void CIPRAGRTIT::Conecte() {
  connect(Menu, &plataforma::BarraHerramientas::BotonPulsado, this, [this](const QString& k) { Menu_ButtonClick(k); });
  plataforma::InstaleEntrada(txOperacion, [this] { Funciones_Varias::SeleccioneTexto(txOperacion); });
  plataforma::InstaleFiltroTeclas(txOperacion, [this](int& tecla) { Funciones_Varias::AvanceConEnter(txOperacion, tecla); });
  plataforma::InstaleSalida(txOperacion, [this] { CargueTitulos(true); });
  connect(Titulos, &plataforma::Cuadricula::AntesDeEditar, this,
          [this](int fila, int columna, bool& impedir) { impedir = !Editable(fila, columna); });
  connect(Titulos, &plataforma::Cuadricula::CeldaPorAceptar, this,
          [this](int fila, int columna, const QString& texto, bool& rechazar) {
            if (columna != kMarca) rechazar = !AcepteDigitado(fila, columna, texto);
          });
  connect(Titulos, &plataforma::Cuadricula::CeldaCambio, this, [this](int fila, int columna) {
    if (columna == kMarca) EscojaTitulo(fila);
  });
  etNumeroOperacion->alClic = [this] {
    if (!txOperacion->isEnabled()) return;
    ObjetoGeneral cliente;
    CICDDISEST lista(this);
    lista.pOperacion = txOperacion;
    lista.pVenta = pVenta;
    lista.pDepositante = pDepositante;
    lista.pSucursal = pSucursal;
    lista.pCliente = &cliente;
    lista.pFuente = 1;
    plataforma::MuestreModal(lista);
    if (txOperacion->text().trimmed().isEmpty()) txOperacion->setFocus();
    else CargueTitulos(false);
  };
}

void CIPRAGRTIT::Cargue() {
  estadoVenta_.clear();
  txSaldo->FijeTexto(QStringLiteral("0"));
  const QString ins = pInstrumento.trimmed();
  condiciones_.flexible = ins == ins.toLower() || ins.left(4) == QLatin1String("ACOM") ||
                          ins.left(4) == QLatin1String("APRE");
  cambio_ = !pOperacion.isNull() && !pOperacion.toString().trimmed().isEmpty();
  if (!cambio_) {
    setWindowTitle(QStringLiteral("Asignación de operación a la venta [") + pVenta.trimmed() + QLatin1Char(']'));
    txOperacion->setEnabled(true);
  } else {
    const QString cliente = pCliente.toString();
    cuenta_ = cliente.left(3);
    subcuenta_ = cliente.right(3);
    setWindowTitle(QStringLiteral("Modificación de relación de [") + pOperacion.toString().trimmed() +
                   QStringLiteral("] con la venta [") + pVenta.trimmed() + QLatin1Char(']'));
    txOperacion->setText(pOperacion.toString());
    CargueTitulos(false);
    if (txOperacion->text().isEmpty()) {
      Cierre();
      return;
    }
    txOperacion->setEnabled(false);
  }
  ModUtil::EjecuteSql(QStringLiteral("select maximo_regional") + cipragrtit_cpp::kSalto + QStringLiteral("from custodia..INT_PARAMETRO") +
                      cipragrtit_cpp::kSalto + QStringLiteral("where llave=0"));
  condiciones_.tolerancia = Funciones_Varias::HayFila() ? cipragrtit_cpp::Lea(cipragrtit_cpp::Col(1)) : cipragrtit_cpp::Lea(QStringLiteral("0.01"));
  ModUtil::CanceleResultados();
}

void CIPRAGRTIT::Cierre() {
  cerrada_ = true;
  reject();
}

void CIPRAGRTIT::CargueTitulos(bool foco) {
  Funciones_Varias::RelleneCampo(txOperacion, 12, QStringLiteral("0"), false, true);
  if (txOperacion->text().trimmed().isEmpty() || !txOperacion->isEnabled()) return;
  if (!Valide(foco)) return;
  LeaOrigen();
  LeaLineas();
  if (!LeaSaldo()) return;
  txOperacion->setEnabled(false);
}

bool CIPRAGRTIT::Valide(bool foco) {
  const auto respuesta = ValideCompraVenta(txOperacion->text(), pDepositante, pSucursal, pVenta);
  if (!respuesta) {
    plataforma::MsgBox(QStringLiteral("Operación ") + txOperacion->text() + QStringLiteral(" no está registrada"));
    return false;
  }
  if (respuesta->Aceptada()) return true;
  plataforma::MsgBox(respuesta->mensaje);
  txOperacion->clear();
  if (foco) txOperacion->setFocus();
  return false;
}

// The pending operation's origin and whether its instrument goes by whole titles.
void CIPRAGRTIT::LeaOrigen() {
  ModUtil::EjecuteSql(
      QStringLiteral("select cod_ori, charindex(lower(i.nem_ins),i.nem_ins), ") + cipragrtit_cpp::kSalto +
      QStringLiteral("charindex(i.nem_ins,'ACOMACOM$APREAPRE$ACCI1ACCI2ACCI3ACCI$ACC2$ACC3$') ") + cipragrtit_cpp::kSalto +
      QStringLiteral(" from marbo..CEINSVAL i, marbo..CEOPENDI p") + cipragrtit_cpp::kSalto + QStringLiteral(" where i.nem_emi = p.nem_emi") +
      cipragrtit_cpp::kSalto + QStringLiteral(" and i.nem_ins = p.nem_ins") + cipragrtit_cpp::kSalto + QStringLiteral(" and p.num_ope =") + cipragrtit_cpp::Texto(pVenta));
  if (Funciones_Varias::HayFila()) {
    origen_ = cipragrtit_cpp::Col(1);
    condiciones_.tituloEntero = cipragrtit_cpp::Col(2) == QLatin1String("1") || cipragrtit_cpp::Lea(cipragrtit_cpp::Col(3)) > Numero();
    condiciones_.regional = origen_ == QLatin1String("REG");
  }
  ModUtil::CanceleResultados();
}

void CIPRAGRTIT::LeaLineas() {
  ModUtil::EjecuteSql(LlamadaVenta("sp_INT_TitulosVendidos", {{"@venta", cipragrtit_cpp::Texto(pVenta)},
                                                              {"@operacion", cipragrtit_cpp::Texto(txOperacion->text())},
                                                              {"@depositante", cipragrtit_cpp::Sql(pDepositante)},
                                                              {"@sucursal", cipragrtit_cpp::Sql(pSucursal)},
                                                              {"@cuenta", cipragrtit_cpp::Sql(cuenta_)},
                                                              {"@subcuenta", cipragrtit_cpp::Sql(subcuenta_)}}));
  Titulos->Limpie();
  while (Funciones_Varias::HayFila()) {
    Numero total = cipragrtit_cpp::Lea(cipragrtit_cpp::Col(9));
    if (total <= Numero()) total = Numero(1);
    const Numero monto = cipragrtit_cpp::Lea(cipragrtit_cpp::Col(3)), escogido = cipragrtit_cpp::Lea(cipragrtit_cpp::Col(4));
    cipragrtit_cpp::Linea l{cipragrtit_cpp::Col(1), monto, escogido, cipragrtit_cpp::Lea(cipragrtit_cpp::Col(5)), {}, {}, total};
    Titulos->AgregueFila({escogido == monto ? QStringLiteral("1") : QStringLiteral("0"), cipragrtit_cpp::Col(1), cipragrtit_cpp::Col(2),
                          monto.Texto(), escogido.Texto(), cipragrtit_cpp::Col(5), cipragrtit_cpp::Lea(cipragrtit_cpp::Col(6)).Texto(), escogido.Texto(),
                          cipragrtit_cpp::Col(7), cipragrtit_cpp::Lea(cipragrtit_cpp::Col(8)).Texto(), total.Texto(),
                          ReglasTitulosVenta::Denominacion(l).Texto()});
  }
  ModUtil::CanceleResultados();
}

bool CIPRAGRTIT::LeaSaldo() {
  ModUtil::EjecuteSql(LlamadaVenta("sp_EST_obtienesaldoventa", {{"@venta", cipragrtit_cpp::Texto(pVenta)},
                                                                {"@depositante", cipragrtit_cpp::Texto(pDepositante)},
                                                                {"@sucursal", cipragrtit_cpp::Texto(pSucursal)}}));
  const bool hay = Funciones_Varias::HayFila();
  if (hay) {
    txSaldo->FijeTexto(cipragrtit_cpp::Lea(cipragrtit_cpp::Col(1)).Texto());
    estadoVenta_ = cipragrtit_cpp::Col(2);
  }
  ModUtil::CanceleResultados();
  if (hay) return true;
  plataforma::MsgBox(QStringLiteral("Operación de venta [") + pVenta + QStringLiteral("] no existe"),
                     plataforma::vbOKOnly, QStringLiteral("Imposible continuar"));
  Cierre();
  return false;
}

bool CIPRAGRTIT::Editable(int fila, int columna) const {
  if (estadoVenta_ != QLatin1String("P")) return false;
  if (columna == kMarca) return true;
  return (columna == kEscogido || columna == kConversion || columna == kTitulos) &&
         Titulos->Texto(fila, kMarca) != QLatin1String("1");
}

CIPRAGRTIT::Numero CIPRAGRTIT::Saldo() const { return cipragrtit_cpp::Lea(txSaldo->Texto()); }
void CIPRAGRTIT::FijeSaldo(const Numero& saldo) { txSaldo->FijeTexto(saldo.Texto()); }

cipragrtit_cpp::Linea CIPRAGRTIT::LineaDe(int fila) const {
  const auto n = [&](int c) { return cipragrtit_cpp::Lea(Titulos->Texto(fila, c)); };
  return {Titulos->Texto(fila, kTitulo), n(kMonto), n(kEscogido), n(kTipoCambio), n(kConversion), n(kTitulos),
          n(kTotal)};
}

void CIPRAGRTIT::Escriba(int fila, const ReglasTitulosVenta::Linea& l) {
  Titulos->FijeTexto(fila, kEscogido, l.escogido.Texto());
  Titulos->FijeTexto(fila, kConversion, l.conversion.Texto());
  Titulos->FijeTexto(fila, kTitulos, l.titulos.Texto());
}

void CIPRAGRTIT::Marque(int fila, bool marcada) {
  Titulos->FijeTexto(fila, kMarca, marcada ? QStringLiteral("1") : QStringLiteral("0"));
}

void CIPRAGRTIT::EscojaTitulo(int fila, bool silencio) {
  ReglasTitulosVenta::Linea l = LineaDe(fila);
  Numero saldo = Saldo();
  if (Titulos->Texto(fila, kMarca) != QLatin1String("1")) {
    ReglasTitulosVenta::Devuelva(l, saldo);
  } else if (!ReglasTitulosVenta::Escoja(l, saldo, condiciones_)) {
    Escriba(fila, l);
    FijeSaldo(saldo);
    Marque(fila, false);
    if (!silencio)
      plataforma::MsgBox(QStringLiteral("Imposible escoger título [") + l.titulo +
                         QStringLiteral("], el saldo de la venta no lo permite"));
    return;
  }
  Escriba(fila, l);
  FijeSaldo(saldo);
}

bool CIPRAGRTIT::AcepteDigitado(int fila, int columna, const QString& texto) {
  const auto valor = ModUtil::LeaNumero(texto);
  if (!valor) return false;
  namespace R = ReglasTitulosVenta;
  const R::ColumnaDigitada digitada = columna == kEscogido     ? R::kEscogido
                                      : columna == kConversion ? R::kConversion
                                                               : R::kTitulos;
  ReglasTitulosVenta::Linea l = LineaDe(fila);
  Numero saldo = Saldo();
  if (const auto rechazo = ReglasTitulosVenta::Digite(l, digitada, *valor, saldo, condiciones_)) {
    plataforma::MsgBox(*rechazo, plataforma::vbOKOnly, QStringLiteral("No se acepta"));
    return false;
  }
  Escriba(fila, l);
  FijeSaldo(saldo);
  if (l.monto == l.escogido) Marque(fila, true);
  return true;
}

void CIPRAGRTIT::Todos(bool marcar) {
  for (int f = 0; f < Titulos->CantidadFilas(); ++f) {
    if (marcar && Saldo() <= Numero()) break;
    if (marcar && Titulos->Texto(f, kMarca) == QLatin1String("1")) continue;
    Marque(f, marcar);
    EscojaTitulo(f, true);
  }
}

void CIPRAGRTIT::Menu_ButtonClick(const QString& clave) {
  BarraEstado->FijeTextoPanel(1, QString());
  const QString k = clave.trimmed().toLower();
  if (k == QLatin1String("confirmar")) Confirme();
  else if (k == QLatin1String("todos")) Todos(true);
  else if (k == QLatin1String("ninguno")) Todos(false);
  else if (k == QLatin1String("salir")) reject();
}

QString CIPRAGRTIT::Traza() const {
  return QStringLiteral("\r\n,@usuario=") + cipragrtit_cpp::Texto(ModUtil::DevuelvaParametro("u")) +
         QStringLiteral("\r\n,@proceso='CIPRASVE'\r\n,@sistema='VORTA'\r\n,@empresa=") +
         cipragrtit_cpp::Texto(ModUtil::DevuelvaParametro("t"));
}

// The arguments every booking of a line starts with.
QString CIPRAGRTIT::Comunes(int fila) const {
  const QString cliente = Titulos->Texto(fila, kCliente);
  return QStringLiteral("\r\n@venta=") + cipragrtit_cpp::Texto(pVenta) + QStringLiteral("\r\n,@operacion=") +
         cipragrtit_cpp::Texto(txOperacion->text()) + QStringLiteral("\r\n,@depositante=") + cipragrtit_cpp::Texto(pDepositante) +
         QStringLiteral("\r\n,@sucursal=") + cipragrtit_cpp::Texto(pSucursal) + QStringLiteral("\r\n,@cuenta=") +
         cipragrtit_cpp::Texto(cliente.left(3)) + QStringLiteral("\r\n,@subcuenta=") + cipragrtit_cpp::Texto(cliente.right(3));
}

// One changed line sent; true when the server certainly took it. A failed call counts as a
// failure whatever came back.
bool CIPRAGRTIT::Aplique(int fila) {
  const QString titulo = Titulos->Texto(fila, kTitulo), conOpe = Titulos->Texto(fila, kConOpe);
  const Numero escogido = cipragrtit_cpp::Lea(Titulos->Texto(fila, kEscogido));
  const QString nulos = QStringLiteral("\r\n,@cod_custodio=null\r\n,@num_cuenta=null\r\n,@instrumento=null"
                                       "\r\n,@emisor=null\r\n,@serie=null");
  QString lote;
  bool porCodigo = false;  // the deletion of a pending line answers a code and a message
  if (titulo == cipragrtit_cpp::kPendiente) {
    BarraEstado->FijeTextoPanel(1, QStringLiteral("Procesando operación pendiente ..."));
    porCodigo = escogido.EsCero();
    lote = (porCodigo ? QStringLiteral("execute custodia..sp_INT_EliminaOperacionDeVenta")
                      : QStringLiteral("execute custodia..sp_INT_AsignaOperacionAVenta")) +
           Comunes(fila) + QStringLiteral("\r\n,@con_ope=") + cipragrtit_cpp::SqlNumero(conOpe) +
           (porCodigo ? QString()
                      : QStringLiteral("\r\n,@can_tit=") + cipragrtit_cpp::SqlNumero(Titulos->Texto(fila, kTitulos)) +
                            QStringLiteral("\r\n,@monto=") + escogido.Texto()) +
           nulos + Traza();
  } else {
    BarraEstado->FijeTextoPanel(1, QStringLiteral("Procesando título [") + titulo + QStringLiteral("] ..."));
    lote = escogido.EsCero()
               ? QStringLiteral("execute custodia..sp_INT_EliminaTituloDeVenta") + Comunes(fila) +
                     QStringLiteral("\r\n,@titulo=") + cipragrtit_cpp::Texto(titulo) + QStringLiteral("\r\n,@conse=") +
                     cipragrtit_cpp::SqlNumero(conOpe) + Traza() + QStringLiteral("\r\n,@llamada='v'")
               : QStringLiteral("execute sp_INT_AsignaTituloAVenta") + Comunes(fila) + QStringLiteral("\r\n,@titulo=") +
                     cipragrtit_cpp::Texto(titulo) + QStringLiteral("\r\n,@conse=") + cipragrtit_cpp::Texto(conOpe) + QStringLiteral("\r\n,@monto=") +
                     escogido.Texto() + Traza();
  }
  const bool bien = ModUtil::EjecuteSqlVerificado(lote);
  const auto respuesta = LeaRespuestaVenta();
  if (porCodigo) {
    if (respuesta && !respuesta->Aceptada()) plataforma::MsgBox(respuesta->mensaje);
    return bien && respuesta && respuesta->Aceptada();
  }
  return bien && !respuesta;
}

void CIPRAGRTIT::Confirme() {
  for (int f = 0; f < Titulos->CantidadFilas(); ++f) {
    if (cipragrtit_cpp::Lea(Titulos->Texto(f, kEscogido)) == cipragrtit_cpp::Lea(Titulos->Texto(f, kOriginal))) continue;
    if (!Aplique(f)) {
      BarraEstado->FijeTextoPanel(1, QStringLiteral("Se produjo un error al aplicar estos títulos"));
      Titulos->DeseleccioneTodo();
      Titulos->FijeFilaActual(f);
      Titulos->SeleccioneFilas(f, f);
      Titulos->setFocus();
      return;
    }
    // What the server now holds: a second confirmation does not send it again.
    Titulos->FijeTexto(f, kOriginal, Titulos->Texto(f, kEscogido));
  }
  ModUtil::EjecuteSql(LlamadaVenta("sp_EST_verificaofertacompleta", {{"@venta", cipragrtit_cpp::Texto(pVenta)},
                                                                     {"@depositante", cipragrtit_cpp::Texto(pDepositante)},
                                                                     {"@sucursal", cipragrtit_cpp::Texto(pSucursal)}}));
  ModUtil::CanceleResultados();
  accept();
}
