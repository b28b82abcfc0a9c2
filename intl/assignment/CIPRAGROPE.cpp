#include "intl/assignment/CIPRAGROPE.h"

#include <QComboBox>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QVBoxLayout>

#include "foundation/CERUTINA.h"
#include "foundation/ControlesPantalla.h"
#include "foundation/Funciones_Varias.h"
#include "foundation/Funciones_Varias_Campos.h"
#include "foundation/Funciones_Varias_Controles.h"
#include "foundation/Funciones_Varias_Literales.h"
#include "foundation/Funciones_Varias_Textos.h"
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
#include "platform/ui/EjecutorModal.h"
#include "platform/ui/EventosFoco.h"
#include "platform/ui/FiltroTeclas.h"
#include "platform/ui/Mensajes.h"

namespace cipragrope_cpp {

const BotonPantalla kBotones[] = {{"confirmar", "Aplicar seleción a la venta"}, {"salir", "Terminar"}};

QString Col(int n) { return Funciones_Varias::DevuelvaColumna(n).trimmed(); }
QVariant Valor(int n, bool comoNumero = false) {
  const QString v = Col(n);
  if (v.isEmpty()) return comoNumero ? QVariant() : QVariant(QString());
  return comoNumero ? QVariant(ModUtil::LeaNumero(v).value_or(ModUtil::NumeroDecimal()).Texto().toLongLong())
                    : QVariant(v);
}
QString Sql(const QVariant& v) { return Funciones_Varias::ConviertaValorSql(v, false); }
QString Texto(const QString& t) { return ModUtil::EncierreEnComillas(t); }

}  // namespace cipragrope_cpp

CIPRAGROPE::CIPRAGROPE(QWidget* padre) : QDialog(padre) {
  setObjectName(QStringLiteral("CIPRAGROPE"));
  setWindowTitle(QStringLiteral("Asignación de operación original a una venta"));
  Menu = CreeBarra(this, "Menu", cipragrope_cpp::kBotones);
  txOperacion = new QLineEdit(this);
  txOperacion->setObjectName(QStringLiteral("txOperacion"));
  txOperacion->setMaxLength(12);
  coCliente = new QComboBox(this);
  coCliente->setObjectName(QStringLiteral("coCliente"));
  txFacial = new plataforma::CajaMascara(this);
  txFacial->setObjectName(QStringLiteral("txFacial"));
  txFacial->FijeFormato(ModUtil::Formato(QStringLiteral("#,##0.00")));
  txFacial->FijeTexto(QStringLiteral("0"));
  etNumeroOperacion = new EtiquetaClic(QStringLiteral("Número de operación"), this);
  etNumeroOperacion->setObjectName(QStringLiteral("etNumeroOperacion"));
  auto* etCliente = new QLabel(QStringLiteral("Cliente"), this);
  etCliente->setObjectName(QStringLiteral("etCod_cuenta"));

  auto* datos = new QGridLayout;
  datos->addWidget(etNumeroOperacion, 0, 0);
  datos->addWidget(txOperacion, 0, 1);
  datos->addWidget(etCliente, 1, 0);
  datos->addWidget(coCliente, 1, 1);
  datos->addWidget(new QLabel(QStringLiteral("Valor facial"), this), 2, 0);
  datos->addWidget(txFacial, 2, 1);
  auto* columna = new QVBoxLayout(this);
  columna->setMenuBar(Menu);
  columna->addLayout(datos);
  BarraAvisos = plataforma::AgregueBarraAvisos(this);

  connect(Menu, &plataforma::BarraHerramientas::BotonPulsado, this, [this](const QString& k) { Menu_ButtonClick(k); });
  plataforma::InstaleEntrada(txOperacion, [this] { txOperacion_GotFocus(); });
  plataforma::InstaleSalida(txOperacion, [this] { CargueClientes(); });
  plataforma::InstaleFiltroTeclas(txOperacion, [this](int& tecla) {
    if (tecla != 13) return;
    Funciones_Varias::AvanceConEnter(txOperacion, tecla);
  });
  plataforma::InstaleEntrada(txFacial, [this] { Funciones_Varias::SeleccioneTexto(txFacial); });
  for (QWidget* w : {static_cast<QWidget*>(coCliente), static_cast<QWidget*>(txFacial)})
    plataforma::InstaleFiltroTeclas(w, [w](int& tecla) { Funciones_Varias::AvanceConEnter(w, tecla); });
  plataforma::InstaleSalida(coCliente, [this] { coCliente_LostFocus(); });
  etNumeroOperacion->alClic = [this] { EscojaDeLista(); };
}

void CIPRAGROPE::Cargue() {
  setWindowTitle(QStringLiteral("Asignación de operación a la venta [") + pVenta.trimmed() + QLatin1Char(']'));
  txOperacion->setEnabled(true);
}

void CIPRAGROPE::Menu_ButtonClick(const QString& clave) {
  const QString k = clave.trimmed().toLower();
  if (k == QLatin1String("confirmar")) AsigneOperacion();
  else if (k == QLatin1String("salir")) close();
}

void CIPRAGROPE::txOperacion_GotFocus() {
  alEntrar_ = txOperacion->text();
  Funciones_Varias::SeleccioneTexto(txOperacion);
}

void CIPRAGROPE::EscojaDeLista() {
  if (!txOperacion->isEnabled()) return;
  ObjetoGeneral cliente;
  CICDDISEST lista(this);
  lista.pOperacion = txOperacion;
  lista.pCliente = &cliente;
  lista.pVenta = pVenta;
  lista.pDepositante = pDepositante;
  lista.pSucursal = pSucursal;
  lista.pFuente = 0;
  plataforma::MuestreModal(lista);
  if (txOperacion->text().trimmed().isEmpty()) {
    clienteEscogido_.clear();
    txOperacion->setFocus();
    return;
  }
  clienteEscogido_ = cliente.Text;
  CargueClientes();
  Funciones_Varias::EnfoqueSiPuede(txFacial);
}

void CIPRAGROPE::Vacie() {
  coCliente->clear();
  clientes_.clear();
  txFacial->FijeTexto(QStringLiteral("0"));
}

void CIPRAGROPE::CargueClientes() {
  Funciones_Varias::RelleneCampo(txOperacion, 12, QStringLiteral("0"), false, true);
  if (txOperacion->text() == alEntrar_) return;
  alEntrar_ = txOperacion->text();
  if (txOperacion->text().trimmed().isEmpty()) {
    Vacie();
    return;
  }
  const auto respuesta = ValideCompraVenta(txOperacion->text(), pDepositante, pSucursal, pVenta);
  Vacie();
  if (!respuesta) {
    plataforma::MsgBox(QStringLiteral("Imposible verificar compatibilidad entre operaciones"), plataforma::vbOKOnly,
                       QStringLiteral("No hubo respuesta del servidor de base de datos"));
    return;
  }
  if (!respuesta->Aceptada()) {
    plataforma::MsgBox(respuesta->mensaje);
    txOperacion->clear();
    alEntrar_.clear();
    txOperacion->setFocus();
    return;
  }
  LeaClientes();
}

void CIPRAGROPE::LeaClientes() {
  ModUtil::EjecuteSql(LlamadaVenta("custodia..sp_INT_TraigaClientes",
                                   {{"@operacion", cipragrope_cpp::Texto(txOperacion->text())},
                                    {"@depositante", cipragrope_cpp::Texto(pDepositante)},
                                    {"@sucursal", cipragrope_cpp::Texto(pSucursal)},
                                    {"@fuente", QStringLiteral("0")}}));
  // The exchange and the regulator never see client names.
  const bool oculte = Funciones_Varias::EsBolsaORegulador();
  int escogido = 0;
  while (Funciones_Varias::HayFila()) {
    Cliente c{cipragrope_cpp::Col(1), cipragrope_cpp::Valor(3, true), cipragrope_cpp::Valor(4),
              ModUtil::LeaNumero(cipragrope_cpp::Col(5)).value_or(ModUtil::NumeroDecimal()), cipragrope_cpp::Valor(6), cipragrope_cpp::Valor(7), cipragrope_cpp::Valor(8)};
    const QString nombre = oculte ? QStringLiteral("ACCESO RESTRINGIDO")
                                  : CERUTINA::AjusteIzquierda(Funciones_Varias::DevuelvaColumna(2), 30);
    if (!clienteEscogido_.isEmpty() && c.codigo == clienteEscogido_) escogido = static_cast<int>(clientes_.size());
    coCliente->addItem(nombre.leftJustified(35, QLatin1Char(' ')) + QStringLiteral("  [") + c.codigo +
                       QLatin1Char(']'));
    clientes_.push_back(std::move(c));
  }
  ModUtil::CanceleResultados();
  if (clientes_.empty()) {
    plataforma::MsgBox(QStringLiteral("Número de operación no existe"));
    return;
  }
  coCliente->setCurrentIndex(escogido);
  txFacial->FijeTexto(clientes_[static_cast<std::size_t>(escogido)].disponible.Texto());
}

void CIPRAGROPE::coCliente_LostFocus() {
  const int i = coCliente->currentIndex();
  if (i < 0 || i >= static_cast<int>(clientes_.size())) return;
  if (ModUtil::LeaNumero(txFacial->Texto()).value_or(ModUtil::NumeroDecimal()) <= ModUtil::NumeroDecimal())
    txFacial->FijeTexto(clientes_[static_cast<std::size_t>(i)].disponible.Texto());
}

// Booked only when the call went through and no refusal row came back.
void CIPRAGROPE::AsigneOperacion() {
  const int i = coCliente->currentIndex();
  if (i < 0 || i >= static_cast<int>(clientes_.size())) return;
  const Cliente& c = clientes_[static_cast<std::size_t>(i)];
  const bool bien = ModUtil::EjecuteSqlVerificado(LlamadaVenta(
      "custodia..sp_INT_AsignaOperacionAVenta",
      {{"@venta", cipragrope_cpp::Texto(pVenta)},
       {"@operacion", cipragrope_cpp::Texto(txOperacion->text())},
       {"@depositante", cipragrope_cpp::Texto(pDepositante)},
       {"@sucursal", cipragrope_cpp::Texto(pSucursal)},
       {"@cuenta", cipragrope_cpp::Texto(c.codigo.left(3))},
       {"@subcuenta", cipragrope_cpp::Texto(c.codigo.right(3))},
       {"@monto", ModUtil::LeaNumero(txFacial->Texto()).value_or(ModUtil::NumeroDecimal()).Texto()},
       {"@cod_custodio", cipragrope_cpp::Sql(c.custodio)},
       {"@num_cuenta", cipragrope_cpp::Sql(c.cuenta)},
       {"@instrumento", cipragrope_cpp::Sql(c.instrumento)},
       {"@emisor", cipragrope_cpp::Sql(c.emisor)},
       {"@serie", cipragrope_cpp::Sql(c.serie)},
       {"@usuario", cipragrope_cpp::Texto(ModUtil::DevuelvaParametro("u"))},
       {"@proceso", QStringLiteral("'CIPRASVE'")},
       {"@sistema", QStringLiteral("'VORTA'")},
       {"@empresa", cipragrope_cpp::Texto(ModUtil::DevuelvaParametro("t"))}}));
  const bool rechazo = Funciones_Varias::HayFila();
  ModUtil::CanceleResultados();
  BarraAvisos->FijeTextoPanel(1, QString());
  if (bien && !rechazo) {
    BarraAvisos->FijeTextoPanel(1, QStringLiteral("Operación ") + txOperacion->text().trimmed() +
                                       QStringLiteral(" asignada a la venta ") + pVenta.trimmed() +
                                       QStringLiteral(" por ") + txFacial->Texto().trimmed());
    if (alAsignar) alAsignar();
    alEntrar_.clear();
    if (!pOperacion.isNull()) {
      accept();
      return;
    }
    txOperacion->clear();
    Vacie();
  }
  if (txOperacion->isVisible() && txOperacion->isEnabled()) txOperacion->setFocus();
}
