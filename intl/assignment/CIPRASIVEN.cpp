#include "intl/assignment/CIPRASIVEN.h"

#include <QComboBox>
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
#include "foundation/Funciones_Varias_Nombres.h"
#include "foundation/ModUtil_Formatos.h"
#include "foundation/ModUtil_FormatosVisuales.h"
#include "foundation/ModUtil_Literales.h"
#include "foundation/ModUtil_Parametros.h"
#include "foundation/ModUtil_Sesion.h"
#include "foundation/ModUtil_Teclas.h"
#include "foundation/ModUtil_Transacciones.h"
#include "foundation/ObjetoGeneral.h"
#include "intl/assignment/CIPRAGROPE.h"
#include "intl/assignment/CIPRAGRTIT.h"
#include "intl/assignment/LlamadaVenta.h"
#include "picklists/CICDOPEPEN.h"
#include "picklists/ConVal_Escoja.h"
#include "picklists/EtiquetaClic.h"
#include "platform/ui/BarraEstado.h"
#include "platform/ui/BarraHerramientas.h"
#include "platform/ui/CajaMascara.h"
#include "platform/ui/Cuadricula.h"
#include "platform/ui/EjecutorModal.h"
#include "platform/ui/EventosFoco.h"
#include "platform/ui/FiltroTeclas.h"
#include "platform/ui/Mensajes.h"

namespace ciprasiven_cpp {

const QString kSalto = QStringLiteral("\r\n");
const QString kMonto = QStringLiteral("#,##0.00");
const QString kSinPago = QStringLiteral("01/01/1900");
const QString kEnPlazo = QStringLiteral("No puede cambiar o definir los clientes vendedores en una recompra A PLAZO");

const BotonPantalla kBotones[] = {
    {"otra", "Operación de venta nueva"},
    {"agregar", "Agregar una operación para cumplir la venta"},
    {"borrar", "Eliminar la relación seleccionada"},
    {"modificar", "Modificar la relación"},
    {"salir", "Terminar"},
};

struct DefColumna {
  const char* titulo;
  int ancho;  // twips
  const char* formato;
};
const DefColumna kDefColumnas[] = {{"Operación", 1200, ""},   {"Cliente", 780, ""},
                                {"Facial", 1980, "#,##0.00"}, {"T/C", 990, "#,##0.0000"},
                                {"Conversión", 1980, "#,##0.00"}, {"Custodio", 780, "#,##0"}};

QString Col(int n) { return Funciones_Varias::DevuelvaColumna(n).trimmed(); }
QString Literal(const QLineEdit* caja) { return ModUtil::EncierreEnComillas(caja->text()); }
ModUtil::NumeroDecimal Lea(const QString& texto) {
  return ModUtil::LeaNumero(texto).value_or(ModUtil::NumeroDecimal());
}
// A hidden value: null when the column is empty once blanks and line breaks are gone.
QVariant Oculto(int n, bool comoNumero = false) {
  const QString v = Funciones_Varias::DevuelvaColumna(n).remove(QLatin1Char('\r')).remove(QLatin1Char('\n')).trimmed();
  if (v.isEmpty()) return {};
  return comoNumero ? QVariant(Lea(v).Texto().toLongLong()) : QVariant(v);
}
QString Sql(const QVariant& valor) { return Funciones_Varias::ConviertaValorSql(valor, false); }

}  // namespace ciprasiven_cpp

CIPRASIVEN::CIPRASIVEN(QWidget* padre) : QDialog(padre) {
  setObjectName(QStringLiteral("CIPRASIVEN"));
  setWindowTitle(QStringLiteral("Asignación de operaciones a las ventas"));
  ArmeControles();
  ConecteTeclado();
  ConecteDepositante();
  ConecteEtiquetas();
}

QLineEdit* CIPRASIVEN::Caja(const char* nombre) {
  auto* caja = new QLineEdit(this);
  caja->setObjectName(QString::fromLatin1(nombre));
  return caja;
}

void CIPRASIVEN::ArmeControles() {
  Menu = CreeBarra(this, "Menu", ciprasiven_cpp::kBotones);
  txVenta = Caja("txVenta");
  txVenta->setMaxLength(12);
  txNem_dep = Caja("txNem_dep");
  txNem_suc = Caja("txNem_suc");
  for (QLineEdit** c : {&txEstado, &txTipo, &txFecha, &txNem_emi, &txNem_ins, &txFec_ven, &txFec_pag, &txPeriodicidad})
    *c = new QLineEdit(this);
  const char* nombres[] = {"txEstado", "txTipo", "txFecha", "txNem_emi", "txNem_ins", "txFec_ven", "txFec_pag",
                           "txPeriodicidad"};
  QLineEdit* vistas[] = {txEstado, txTipo, txFecha, txNem_emi, txNem_ins, txFec_ven, txFec_pag, txPeriodicidad};
  for (int i = 0; i < 8; ++i) {
    vistas[i]->setObjectName(QString::fromLatin1(nombres[i]));
    vistas[i]->setReadOnly(true);
  }
  auto mascara = [this](const char* nombre) {
    auto* c = new plataforma::CajaMascara(this);
    c->setObjectName(QString::fromLatin1(nombre));
    c->FijeFormato(ModUtil::Formato(ciprasiven_cpp::kMonto));
    c->setReadOnly(true);
    return c;
  };
  txTasa = mascara("txTasa");
  txPremio = mascara("txPremio");
  txFacial = mascara("txFacial");
  txAsignado = mascara("txAsignado");
  txSaldo = mascara("txSaldo");
  coFuente = new QComboBox(this);
  coFuente->setObjectName(QStringLiteral("coFuente"));
  coFuente->addItems({QStringLiteral("Deuda internacional o acciones estandarizadas"),
                      QStringLiteral("Custodia regional"), QStringLiteral("Deuda local o acciones locales")});
  etNumeroOperacion = new EtiquetaClic(QStringLiteral("Número de operación"), this);
  etNumeroOperacion->setObjectName(QStringLiteral("etNumeroOperacion"));
  etNem_dep = new EtiquetaClic(QStringLiteral("Depositante"), this);
  etNem_dep->setObjectName(QStringLiteral("etNem_dep"));

  Operaciones = new plataforma::Cuadricula(this);
  Operaciones->setObjectName(QStringLiteral("Operaciones"));
  Operaciones->FijeColumnas(kColumnas);
  for (int c = 0; c < kColumnas; ++c) {
    Operaciones->FijeTituloColumna(c, QString::fromUtf8(ciprasiven_cpp::kDefColumnas[c].titulo));
    Operaciones->FijeAnchoColumna(c, ciprasiven_cpp::kDefColumnas[c].ancho / COMUNES::kTwipsPorPixel);
    if (*ciprasiven_cpp::kDefColumnas[c].formato) {
      Operaciones->FijeFormatoColumna(c, ModUtil::Formato(QString::fromLatin1(ciprasiven_cpp::kDefColumnas[c].formato)));
      Operaciones->FijeAlineacionColumna(c, Qt::AlignRight | Qt::AlignVCenter);
    }
  }
  Operaciones->setSelectionBehavior(QAbstractItemView::SelectRows);

  auto* datos = new QGridLayout;
  const auto fila = [&](int f, int c, const char* etiqueta, QWidget* a, QWidget* b = nullptr) {
    datos->addWidget(new QLabel(QString::fromUtf8(etiqueta), this), f, c);
    datos->addWidget(a, f, c + 1);
    if (b) datos->addWidget(b, f, c + 2);
  };
  datos->addWidget(etNumeroOperacion, 0, 0);
  datos->addWidget(txVenta, 0, 1);
  datos->addWidget(etNem_dep, 0, 3);
  datos->addWidget(txNem_dep, 0, 4);
  datos->addWidget(txNem_suc, 0, 5);
  fila(1, 0, "Fuente de los valores", coFuente);
  fila(2, 0, "Estado", txEstado);
  fila(2, 3, "Tipo", txTipo);
  fila(3, 0, "Fecha valor", txFecha);
  fila(3, 3, "Instrumento", txNem_emi, txNem_ins);
  fila(4, 0, "Fecha vencimiento", txFec_ven);
  fila(4, 3, "Fecha de pago", txFec_pag);
  fila(5, 0, "Tasa de interés", txTasa);
  fila(5, 3, "Periodicidad", txPeriodicidad);
  fila(6, 0, "Premio", txPremio);
  fila(7, 0, "Valor facial", txFacial);
  fila(7, 3, "Asignado", txAsignado);
  fila(8, 0, "Saldo", txSaldo);
  auto* columna = new QVBoxLayout(this);
  columna->setMenuBar(Menu);
  columna->addLayout(datos);
  columna->addWidget(Operaciones, 1);
  BarraAvisos = plataforma::AgregueBarraAvisos(this);
  connect(Menu, &plataforma::BarraHerramientas::BotonPulsado, this, [this](const QString& k) { Menu_ButtonClick(k); });
  for (const char* clave : {"otra", "agregar", "borrar", "modificar"})
    Funciones_Varias::MuestreBoton(Menu, QString::fromLatin1(clave), false);
}

void CIPRASIVEN::ConecteTeclado() {
  for (QLineEdit* caja : {txVenta, txNem_dep, txNem_suc}) {
    plataforma::InstaleEntrada(caja, [caja] { Funciones_Varias::SeleccioneTexto(caja); });
    const bool codigo = caja != txVenta;
    plataforma::InstaleFiltroTeclas(caja, [caja, codigo](int& tecla) {
      if (codigo) ModUtil::FiltreTeclaCodigo(tecla);
      Funciones_Varias::AvanceConEnter(caja, tecla);
    });
  }
  plataforma::InstaleSalida(txVenta, [this] { CargueVenta(); });
}

void CIPRASIVEN::ConecteDepositante() {
  plataforma::InstaleSalida(txNem_dep, [this] {
    if (!txNem_dep->isEnabled()) return;
    if (txNem_dep->text().isEmpty()) {
      txNem_suc->clear();
      return;
    }
    ModUtil::EjecuteSql(QStringLiteral("select min(nem_suc) from marbo..CEDEPOSI where nem_dep=") +
                        ciprasiven_cpp::Literal(txNem_dep));
    const QString sucursal = Funciones_Varias::HayFila() ? ciprasiven_cpp::Col(1) : QString();
    ModUtil::CanceleResultados();
    txNem_suc->setText(sucursal.isEmpty() ? QStringLiteral("?????") : sucursal);
    if (sucursal.isEmpty()) Funciones_Varias::Pite();
  });
  plataforma::InstaleSalida(txNem_suc, [this] {
    if (!txNem_suc->isEnabled()) return;
    ModUtil::EjecuteSql(QStringLiteral("select 1 from marbo..CEDEPOSI") + ciprasiven_cpp::kSalto + QStringLiteral("where nem_dep=") +
                        ciprasiven_cpp::Literal(txNem_dep) + ciprasiven_cpp::kSalto + QStringLiteral("and nem_suc=") + ciprasiven_cpp::Literal(txNem_suc));
    const bool hay = Funciones_Varias::HayFila();
    ModUtil::CanceleResultados();
    if (hay) return;
    Funciones_Varias::Pite();
    txNem_dep->setFocus();
  });
}

void CIPRASIVEN::ConecteEtiquetas() {
  etNumeroOperacion->alClic = [this] {
    if (!txVenta->isEnabled()) return;
    ObjetoGeneral escogio;
    CICDOPEPEN lista(this);
    lista.pDepositante = txNem_dep;
    lista.pSucursal = txNem_suc;
    lista.pOperacion = txVenta;
    lista.pTipo = QStringLiteral("V");
    lista.pEscogio = &escogio;
    plataforma::MuestreModal(lista);
    if (escogio.hilera == QLatin1String("SI")) CargueVenta();
    else txVenta->setFocus();
  };
  etNem_dep->alClic = [this] {
    if (depositanteFijo_ || !txNem_dep->isEnabled()) return;
    ConVal::EscojaDepositante(*txNem_dep, *txNem_suc, false);
    if (txNem_dep->isEnabled() && txNem_dep->isVisible()) txNem_dep->setFocus();
  };
}

void CIPRASIVEN::Cargue() {
  depositanteFijo_ = ModUtil::DevuelvaParametro("i") != QLatin1String("BOLSA");
  txNem_dep->setText(depositanteFijo_ ? ModUtil::DevuelvaParametro("t") : QString());
  txNem_suc->setText(depositanteFijo_ ? ModUtil::DevuelvaParametro("e") : QString());
  txNem_dep->setEnabled(!depositanteFijo_);
  txNem_suc->setEnabled(!depositanteFijo_);
  for (plataforma::CajaMascara* c : {txFacial, txAsignado, txSaldo}) c->FijeTexto(QStringLiteral("0"));
  perfil_ = Funciones_Varias::ConsultePerfil(ModUtil::DevuelvaParametro("u"), QStringLiteral("VORTA")).trimmed();
  if (!pOperacion.isEmpty()) {
    txVenta->setText(pOperacion);
    CargueVenta();
  }
}

CIPRASIVEN::Numero CIPRASIVEN::Monto(const plataforma::CajaMascara* caja) const { return ciprasiven_cpp::Lea(caja->Texto()); }

void CIPRASIVEN::CalculeSaldo() { txSaldo->FijeTexto((Monto(txFacial) - Monto(txAsignado)).Texto()); }

void CIPRASIVEN::CargueVenta() {
  Funciones_Varias::RelleneCampo(txVenta, 12, QStringLiteral("0"), false, true);
  Operaciones->Limpie();
  registros_.clear();
  if (txVenta->text().trimmed().isEmpty()) return;
  // The exchange sees every sale; a depositant only its own.
  const QString llamada =
      depositanteFijo_ ? LlamadaVenta("custodia..sp_INT_OperacionesVendidas",
                                      {{"@venta", ciprasiven_cpp::Literal(txVenta)}, {"@nem_dep", ciprasiven_cpp::Literal(txNem_dep)},
                                       {"@nem_suc", ciprasiven_cpp::Literal(txNem_suc)}})
                       : LlamadaVenta("custodia..sp_INT_OperacionesVendidas", {{"@venta", ciprasiven_cpp::Literal(txVenta)}});
  ModUtil::EjecuteSql(llamada);
  if (!Funciones_Varias::HayFila()) {
    ModUtil::CanceleResultados();
    return;
  }
  LeaCabecera();
  LeaAsignaciones();
  for (QLineEdit* c : {txVenta, txNem_dep, txNem_suc}) c->setEnabled(false);
  CalculeSaldo();
  MuestreEstado();
  MuestreBotones();
  if (fueraDeHorario_)
    plataforma::MsgBox(QStringLiteral("Operación fuera de horario de asignación, solo podrá visualizar datos"));
}

// The header row: its layout moves by one column for regional custody.
void CIPRASIVEN::LeaCabecera() {
  fuente_ = ciprasiven_cpp::Col(1).toInt();
  txNem_emi->setText(ciprasiven_cpp::Col(4));
  txNem_ins->setText(ciprasiven_cpp::Col(5));
  txFecha->setText(ciprasiven_cpp::Col(19));
  estado_ = ciprasiven_cpp::Col(6);
  txAsignado->FijeTexto(QStringLiteral("0"));
  coFuente->setCurrentIndex(kInternacional);
  coFuente->setEnabled(false);
  txTasa->FijeTexto(ciprasiven_cpp::Col(22));
  txPeriodicidad->setText(ciprasiven_cpp::Col(23));
  txPremio->FijeTexto(ciprasiven_cpp::Col(25));
  txFec_pag->setText(ciprasiven_cpp::Col(24) == ciprasiven_cpp::kSinPago ? QString() : ciprasiven_cpp::Col(24));
  fueraDeHorario_ = ciprasiven_cpp::Col(26) == QLatin1String("S");
  const bool regional = fuente_ == -1;
  if (fuente_ != -3) txAsignado->FijeTexto(ciprasiven_cpp::Lea(ciprasiven_cpp::Col(10)).Texto());
  txFacial->FijeTexto(ciprasiven_cpp::Lea(ciprasiven_cpp::Col(regional ? 8 : 7)).Texto());
  txFec_ven->setText(ciprasiven_cpp::Col(regional ? 9 : 8));
  Operaciones->FijeColumnaOculta(kTipoCambio, !regional);
  Operaciones->FijeColumnaOculta(kConversion, !regional);
  if (fuente_ == 0) coFuente->setEnabled(true);
  else if (fuente_ == -3) coFuente->setCurrentIndex(kLocal);
  else if (regional) coFuente->setCurrentIndex(kRegional);
  tipo_ = ciprasiven_cpp::Col(16);
  txNem_dep->setText(ciprasiven_cpp::Col(17));
  txNem_suc->setText(ciprasiven_cpp::Col(18));
}

void CIPRASIVEN::LeaAsignaciones() {
  const bool regional = fuente_ == -1;
  Numero local;
  while (Funciones_Varias::HayFila()) {
    registros_.push_back({ciprasiven_cpp::Oculto(11), ciprasiven_cpp::Oculto(12), ciprasiven_cpp::Oculto(13), ciprasiven_cpp::Oculto(14, true), ciprasiven_cpp::Oculto(15)});
    const QString facial = ciprasiven_cpp::Col(regional ? 8 : 7);
    Operaciones->AgregueFila({ciprasiven_cpp::Col(2), ciprasiven_cpp::Col(3), facial, regional ? ciprasiven_cpp::Col(7) : QString(),
                              regional ? ciprasiven_cpp::Col(10) : QString(), ciprasiven_cpp::Col(14)});
    local += ciprasiven_cpp::Lea(facial);
  }
  if (fuente_ == -3) txAsignado->FijeTexto(local.Texto());
}

void CIPRASIVEN::MuestreEstado() {
  txEstado->setText(estado_ == QLatin1String("L") ? QStringLiteral("Cerrada") : QStringLiteral("Pendiente"));
  if (tipo_ == QLatin1String("H")) txTipo->setText(QStringLiteral("Recompra 'a hoy'"));
  else if (tipo_ == QLatin1String("P")) txTipo->setText(QStringLiteral("Recompra a plazo"));
  else if (tipo_ == QLatin1String("V")) txTipo->setText(QStringLiteral("Venta de posición"));
  else txTipo->setText(QStringLiteral("Normal"));
}

// View-only profiles, closed sales, repurchases at term, position sales and sales outside the
// schedule are only looked at.
void CIPRASIVEN::MuestreBotones() {
  const bool editable = tipo_ != QLatin1String("P") && tipo_ != QLatin1String("V") && estado_ != QLatin1String("L") &&
                        perfil_ != QLatin1String("GCONS") && perfil_ != QLatin1String("COSUG") && !fueraDeHorario_;
  Funciones_Varias::MuestreBoton(Menu, QStringLiteral("agregar"), editable);
  Funciones_Varias::MuestreBoton(Menu, QStringLiteral("borrar"), editable);
  Funciones_Varias::MuestreBoton(Menu, QStringLiteral("modificar"), editable && coFuente->currentIndex() == kRegional);
  Funciones_Varias::MuestreBoton(Menu, QStringLiteral("otra"), true);
}

void CIPRASIVEN::Menu_ButtonClick(const QString& clave) {
  const QString k = clave.trimmed().toLower();
  if (k == QLatin1String("otra")) Otra();
  else if (k == QLatin1String("agregar")) Agregue();
  else if (k == QLatin1String("borrar")) Borre();
  else if (k == QLatin1String("modificar")) Modifique();
  else if (k == QLatin1String("salir")) close();
}

// A closed sale, a repurchase at term or a position sale refuses the change with its message.
bool CIPRASIVEN::Cambiable(const QString& cerrada) {
  if (estado_ == QLatin1String("L")) {
    plataforma::MsgBox(cerrada);
    return false;
  }
  if (tipo_ == QLatin1String("P") || tipo_ == QLatin1String("V")) {
    plataforma::MsgBox(ciprasiven_cpp::kEnPlazo);
    return false;
  }
  return true;
}

void CIPRASIVEN::Agregue() {
  if (!Cambiable(QStringLiteral("Operación ya está cerrada, no puede agregar operaciones"))) return;
  if (Monto(txSaldo).Absoluto() <= ciprasiven_cpp::Lea(QStringLiteral("0.06"))) {
    plataforma::MsgBox(QStringLiteral("La operación ya está completamente asignada"));
    return;
  }
  if (coFuente->currentIndex() != kInternacional) {
    AbraTitulos({}, {});
    return;
  }
  CIPRAGROPE dialogo(this);
  dialogo.pDepositante = txNem_dep->text();
  dialogo.pSucursal = txNem_suc->text();
  dialogo.pVenta = txVenta->text();
  dialogo.alAsignar = [this] { RecargueTrasCambio(); };
  dialogo.Cargue();
  plataforma::MuestreModal(dialogo);
  CargueVenta();
}

void CIPRASIVEN::RecargueTrasCambio() {
  CargueVenta();
  AnuncieAsignadas();
}

void CIPRASIVEN::AnuncieAsignadas() {
  BarraAvisos->FijeTextoPanel(1, QStringLiteral("Venta ") + txVenta->text().trimmed() + QStringLiteral(": ") +
                                     QString::number(Operaciones->CantidadFilas()) +
                                     QStringLiteral(" operación(es) asignada(s)"));
}

void CIPRASIVEN::AbraTitulos(const QVariant& operacion, const QVariant& cliente) {
  bool aplicada = false;
  {
    CIPRAGRTIT dialogo(this);
    dialogo.pDepositante = txNem_dep->text();
    dialogo.pSucursal = txNem_suc->text();
    dialogo.pVenta = txVenta->text();
    dialogo.pOperacion = operacion;
    dialogo.pCliente = cliente;
    dialogo.pInstrumento = txNem_ins->text();
    dialogo.Cargue();
    if (!dialogo.Cerrada()) aplicada = plataforma::MuestreModal(dialogo) == QDialog::Accepted;
  }
  if (aplicada)
    RecargueTrasCambio();
  else
    CargueVenta();
}

void CIPRASIVEN::Modifique() {
  if (!Cambiable(QStringLiteral("Operación ya está cerrada, no puede modificar operaciones"))) return;
  const int fila = Operaciones->FilaActual();
  if (fila < 0) {
    plataforma::MsgBox(QStringLiteral("Debe escoger un registro a modificar"));
    return;
  }
  AbraTitulos(Operaciones->Texto(fila, kOperacion), Operaciones->Texto(fila, kCliente));
}

// A deletion is booked only on the server's certain answer; otherwise what the server holds is
// shown again.
void CIPRASIVEN::Borre() {
  if (!Cambiable(QStringLiteral("Operación ya está cerrada, no puede eliminar operaciones"))) return;
  const int fila = Operaciones->FilaActual();
  if (fila < 0 || fila >= static_cast<int>(registros_.size())) {
    plataforma::MsgBox(QStringLiteral("Debe escoger un registro a eliminar"));
    return;
  }
  const Registro& r = registros_[static_cast<std::size_t>(fila)];
  const QString cliente = Operaciones->Texto(fila, kCliente);
  const bool bien = ModUtil::EjecuteSqlVerificado(LlamadaVenta(
      "custodia..sp_INT_EliminaOperacionDeVenta",
      {{"@venta", ciprasiven_cpp::Literal(txVenta)},
       {"@operacion", ModUtil::EncierreEnComillas(Operaciones->Texto(fila, kOperacion))},
       {"@depositante", ciprasiven_cpp::Literal(txNem_dep)},
       {"@sucursal", ciprasiven_cpp::Literal(txNem_suc)},
       {"@cuenta", ModUtil::EncierreEnComillas(cliente.left(3))},
       {"@subcuenta", ModUtil::EncierreEnComillas(cliente.right(3))},
       {"@cod_custodio", ciprasiven_cpp::Sql(r.custodio)},
       {"@num_cuenta", ciprasiven_cpp::Sql(r.cuenta)},
       {"@emisor", ciprasiven_cpp::Sql(r.emisor)},
       {"@instrumento", ciprasiven_cpp::Sql(r.instrumento)},
       {"@serie", ciprasiven_cpp::Sql(r.serie)},
       {"@usuario", ModUtil::EncierreEnComillas(ModUtil::DevuelvaParametro("u"))},
       {"@proceso", QStringLiteral("'CIPRASVE'")},
       {"@sistema", QStringLiteral("'VORTA'")},
       {"@empresa", ModUtil::EncierreEnComillas(ModUtil::DevuelvaParametro("t"))}}));
  const auto respuesta = LeaRespuestaVenta();
  if (respuesta && !respuesta->Aceptada()) {
    plataforma::MsgBox(respuesta->mensaje);
    return;
  }
  if (!respuesta || !bien) {
    CargueVenta();
    return;
  }
  const int restada = coFuente->currentIndex() == kRegional ? kConversion : kFacial;
  txAsignado->FijeTexto((Monto(txAsignado) - ciprasiven_cpp::Lea(Operaciones->Texto(fila, restada))).Texto());
  CalculeSaldo();
  registros_.erase(registros_.begin() + fila);
  Operaciones->ElimineFila(fila);
  AnuncieAsignadas();
}

void CIPRASIVEN::Otra() {
  if (!pOperacion.trimmed().isEmpty()) {
    close();
    return;
  }
  for (const char* clave : {"agregar", "borrar", "modificar", "otra"})
    Funciones_Varias::MuestreBoton(Menu, QString::fromLatin1(clave), false);
  txVenta->setEnabled(true);
  txVenta->clear();
  for (QLineEdit* c : {txNem_ins, txNem_emi, txFec_ven, txPeriodicidad, txFec_pag, txFecha, txEstado, txTipo})
    c->clear();
  txTasa->FijeTexto(QString());
  txPremio->FijeTexto(QString());
  for (plataforma::CajaMascara* c : {txFacial, txAsignado, txSaldo}) c->FijeTexto(QStringLiteral("0"));
  Operaciones->Limpie();
  registros_.clear();
  if (!depositanteFijo_) {
    for (QLineEdit* c : {txNem_dep, txNem_suc}) {
      c->setEnabled(true);
      c->clear();
    }
  }
  txVenta->setFocus();
}
