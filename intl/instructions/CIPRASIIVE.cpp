#include "intl/instructions/CIPRASIIVE.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "foundation/ControlesPantalla.h"
#include "foundation/Funciones_Varias.h"
#include "foundation/Funciones_Varias_Campos.h"
#include "foundation/Funciones_Varias_Controles.h"
#include "foundation/ModUtil_FormatosVisuales.h"
#include "foundation/ModUtil_Literales.h"
#include "foundation/ModUtil_Sesion.h"
#include "intl/instructions/MontosDistribucion.h"
#include "platform/ui/BarraEstado.h"
#include "platform/ui/BarraHerramientas.h"
#include "platform/ui/Cuadricula.h"
#include "platform/ui/EjecutorModal.h"
#include "platform/ui/EventosFoco.h"
#include "platform/ui/FiltroTeclas.h"
#include "platform/ui/Mensajes.h"

namespace ciprasiive_cpp {

const BotonPantalla kBotones[] = {
    {"confirmar", "Aplicar detalle"},
    {"buscar", "Búsqueda de operaciones"},
    {"salir", "Salir sin confirmar cambios"},
};

using Numero = ModUtil::NumeroDecimal;
const QString kSalto = QStringLiteral("\r\n");
const QString kTemporal = QStringLiteral("custodia..INT_DETALLE_COMPRAS_TMP");

void FormateeMontos(plataforma::Cuadricula* g, std::initializer_list<int> columnas) {
  for (int c : columnas) {
    g->FijeFormatoColumna(c, ModUtil::Formato(QStringLiteral("#,##0.00")));
    g->FijeAlineacionColumna(c, Qt::AlignRight | Qt::AlignVCenter);
  }
}

void FijeLineaActual(plataforma::Cuadricula* g, int linea) {
  if (linea < g->CantidadFilas()) g->FijeFilaActual(linea, 0);
}

}  // namespace ciprasiive_cpp

CIPRASIIVE::CIPRASIIVE(QWidget* padre) : QDialog(padre) {
  setObjectName(QStringLiteral("CIPRASIIVE"));
  setWindowTitle(QStringLiteral("Asignación de operaciones y clientes a instrucción de venta"));
  Toolbar1 = CreeBarra(this, "Toolbar1", ciprasiive_cpp::kBotones);
  connect(Toolbar1, &plataforma::BarraHerramientas::BotonPulsado, this,
          [this](const QString& clave) { Toolbar1_ButtonClick(clave); });
  etClientes = new QLabel(QStringLiteral("Operaciones vendidas en la instrucción"), this);
  Clientes = CreeCuadricula(this, "Clientes", {"Operación", "Cliente", "Facial", "Vendido"});
  ciprasiive_cpp::FormateeMontos(Clientes, {kFacial, kVendido});
  Clientes->FijeEditable(true);
  etDisponibles = new QLabel(QStringLiteral("Operaciones disponibles"), this);
  Disponibles = CreeCuadricula(this, "Disponibles", {"Operación", "Cliente", "Saldo"});
  ciprasiive_cpp::FormateeMontos(Disponibles, {kSaldo});
  Montos = new MontosDistribucion(this);
  frCliente = new QGroupBox(QStringLiteral("Cliente para filtro"), this);
  frCliente->setObjectName(QStringLiteral("frCliente"));
  txCliente = new QLineEdit(frCliente);
  txCliente->setObjectName(QStringLiteral("txCliente"));
  (new QHBoxLayout(frCliente))->addWidget(txCliente);
  boUsar = new QPushButton(QStringLiteral("Usar ==>"), this);
  boUsar->setObjectName(QStringLiteral("boUsar"));
  boDevolver = new QPushButton(QStringLiteral("Devolver <=="), this);
  boDevolver->setObjectName(QStringLiteral("boDevolver"));
  StatusBar1 = new plataforma::BarraEstado(1, this);
  StatusBar1->setObjectName(QStringLiteral("StatusBar1"));

  auto* izquierda = new QVBoxLayout;
  izquierda->addWidget(frCliente);
  izquierda->addWidget(etDisponibles);
  izquierda->addWidget(Disponibles, 1);
  auto* medio = new QVBoxLayout;
  medio->addStretch(1);
  medio->addWidget(boUsar);
  medio->addWidget(boDevolver);
  medio->addStretch(1);
  auto* derecha = new QVBoxLayout;
  derecha->addWidget(etClientes);
  derecha->addWidget(Clientes, 1);
  derecha->addWidget(Montos);
  auto* cuerpo = new QHBoxLayout;
  cuerpo->addLayout(izquierda, 1);
  cuerpo->addLayout(medio);
  cuerpo->addLayout(derecha, 1);
  auto* columna = new QVBoxLayout(this);
  columna->setMenuBar(Toolbar1);
  columna->addLayout(cuerpo, 1);
  columna->addWidget(StatusBar1);

  connect(boUsar, &QPushButton::clicked, this, [this] { UseOperacion(); });
  connect(boDevolver, &QPushButton::clicked, this, [this] { DevuelvaOperacion(); });
  connect(Disponibles, &plataforma::Cuadricula::DobleClic, this, [this](int) { UseOperacion(); });
  connect(Clientes, &plataforma::Cuadricula::DobleClic, this, [this](int) { DevuelvaOperacion(); });
  // Only the amount sold is typed, and only while the sale may change.
  connect(Clientes, &plataforma::Cuadricula::AntesDeEditar, this,
          [this](int, int columna, bool& impedir) { impedir = !pPuedeModificar || columna != kVendido; });
  connect(Clientes, &plataforma::Cuadricula::CeldaPorAceptar, this,
          [this](int linea, int columna, const QString& texto, bool& rechazar) { Revise(linea, columna, texto, rechazar); });
  connect(Clientes, &plataforma::Cuadricula::CeldaCambio, this, [this](int linea, int columna) {
    if (linea != reescritura_.linea || columna != kVendido) return;
    const QString texto = reescritura_.texto;
    reescritura_ = {};
    Clientes->FijeTexto(linea, kVendido, texto);
  });
  plataforma::InstaleEntrada(txCliente, [this] { Funciones_Varias::SeleccioneTexto(txCliente); });
  plataforma::InstaleFiltroTeclas(txCliente, [this](int& tecla) { Funciones_Varias::AvanceConEnter(txCliente, tecla); });
  plataforma::InstaleSalida(txCliente, [this] {
    if (!txCliente->text().isEmpty()) Funciones_Varias::RelleneCampo(txCliente, 6, QStringLiteral("0"), false, false);
  });
}

int CIPRASIIVE::Muestre() {
  if (!Cargue()) return QDialog::Rejected;
  return plataforma::MuestreModal(*this);
}

bool CIPRASIIVE::Cargue() {
  llave_ = QStringLiteral("null");
  Montos->FijeFacial(pFacial);
  Montos->FijeAsignado(ciprasiive_cpp::Numero());
  if (DetalleOperaciones)
    for (const claCliente& c : *DetalleOperaciones) {
      Montos->Sume(c.Monto);
      if (!EscribaVendida(c.Cliente, c.Monto.Texto(), c.operacion)) return false;
    }
  BusqueDisponibles(true);
  for (const char* clave : {"confirmar", "buscar"}) {
    Funciones_Varias::MuestreBoton(Toolbar1, QString::fromLatin1(clave), pPuedeModificar);
    Toolbar1->Boton(QString::fromLatin1(clave))->setEnabled(pPuedeModificar);
  }
  if (!pPuedeModificar) {
    for (QWidget* w : std::initializer_list<QWidget*>{frCliente, txCliente, Disponibles, etDisponibles, boUsar, boDevolver})
      w->hide();
    for (QWidget* w : std::initializer_list<QWidget*>{etClientes, Clientes, Montos}) CentreControl(w);
  }
  return true;
}

// One sold line into the working detail under the dialog's key; the first line takes a key
// from the database. On failure the dialog closes.
bool CIPRASIIVE::EscribaVendida(const QString& cliente, const QString& monto, const QString& operacion) {
  ModUtil::EjecuteSql(QStringLiteral("execute sp_INT_AgregaDetalleCompra") + ciprasiive_cpp::kSalto + QStringLiteral(" @cuenta    = ") +
                      ModUtil::EncierreEnComillas(cliente.left(3)) + ciprasiive_cpp::kSalto + QStringLiteral(",@subcuenta = ") +
                      ModUtil::EncierreEnComillas(cliente.right(3)) + ciprasiive_cpp::kSalto + QStringLiteral(",@monto     = ") + monto +
                      ciprasiive_cpp::kSalto + QStringLiteral(",@operacion = ") + ModUtil::EncierreEnComillas(operacion) + ciprasiive_cpp::kSalto +
                      QStringLiteral(",@llave     = ") + llave_ + ciprasiive_cpp::kSalto + QStringLiteral(",@llamada   ='e'"));
  const bool hay = Funciones_Varias::HayFila();
  const ciprasiive_cpp::Numero llave = hay ? ModUtil::LeaNumeroInicial(Funciones_Varias::DevuelvaColumna(1)) : ciprasiive_cpp::Numero();
  ModUtil::CanceleResultados();
  if (llave > ciprasiive_cpp::Numero() && llave.fraccion.isEmpty()) {
    llave_ = llave.Texto();
    return true;
  }
  plataforma::MsgBox(QStringLiteral("Imposible agregar detalle de ventas a tabla temporal"));
  reject();
  return false;
}

bool CIPRASIIVE::EscribaVendidas() {
  llave_ = QStringLiteral("null");
  for (int l = 0; l < Clientes->CantidadFilas(); ++l)
    if (!EscribaVendida(Clientes->Texto(l, kCliente), Celda(Clientes, l, kVendido).Texto(),
                        Clientes->Texto(l, kOperacion)))
      return false;
  return true;
}

void CIPRASIIVE::BusqueDisponibles(bool rellene) {
  if (!rellene && !EscribaVendidas()) return;
  QString cuenta, subcuenta;
  if (!txCliente->text().isEmpty()) {
    Funciones_Varias::RelleneCampo(txCliente, 6, QStringLiteral("0"), false, false);
    cuenta = txCliente->text().left(3);
    subcuenta = txCliente->text().mid(3, 3);
  }
  const auto L = [](const QString& v) { return ModUtil::EncierreEnComillas(v); };
  StatusBar1->FijeTextoPanel(1, QStringLiteral("Buscando operaciones..."));
  ModUtil::EjecuteSql(
      QStringLiteral("execute sp_INT_OperacionesDisponibles") + ciprasiive_cpp::kSalto + QStringLiteral(" @depositante=") +
      L(pDepositante) + ciprasiive_cpp::kSalto + QStringLiteral(",@sucursal=") + L(pSucursal) + ciprasiive_cpp::kSalto + QStringLiteral(",@cuenta=") +
      L(cuenta) + ciprasiive_cpp::kSalto + QStringLiteral(",@subcuenta=") + L(subcuenta) + ciprasiive_cpp::kSalto + QStringLiteral(",@emisor=") +
      L(pEmisor) + ciprasiive_cpp::kSalto + QStringLiteral(",@instrumento=") + L(pInstrumento) + ciprasiive_cpp::kSalto + QStringLiteral(",@serie=") +
      L(pSerie) + ciprasiive_cpp::kSalto + QStringLiteral(",@custodio=") + QString::number(pCustodio) + ciprasiive_cpp::kSalto +
      QStringLiteral(",@cta_custodio=") + L(pCtaCustodio) + ciprasiive_cpp::kSalto + QStringLiteral(",@fecha_referencia=") +
      L(Funciones_Varias::ConviertaFechaSql(pFecha)) + ciprasiive_cpp::kSalto + QStringLiteral(",@instruccion=") +
      QString::number(pInstruccion) + ciprasiive_cpp::kSalto + QStringLiteral(",@llave=") + llave_ + ciprasiive_cpp::kSalto +
      QStringLiteral(",@incluir_disponibles=") + (pPuedeModificar ? QStringLiteral("1") : QStringLiteral("0")));
  Disponibles->Limpie();
  while (Funciones_Varias::HayFila())
    Disponibles->AgregueFila({Funciones_Varias::DevuelvaColumna(1).trimmed(), Funciones_Varias::DevuelvaColumna(2).trimmed(),
                              ModUtil::LeaNumeroInicial(Funciones_Varias::DevuelvaColumna(3)).Texto()});
  StatusBar1->FijeTextoPanel(1, QString());
  ciprasiive_cpp::FijeLineaActual(Disponibles, 0);
  if (rellene) LeaVendidas();
  ModUtil::EjecuteSql(QStringLiteral("delete ") + ciprasiive_cpp::kTemporal + QStringLiteral(" where llave=") + llave_);
}

// The sold lines as the database left them under the key, each with its operation's balance.
void CIPRASIIVE::LeaVendidas() {
  ModUtil::EjecuteSql(QStringLiteral("select operacion,cuenta+subcuenta,saldo,monto") + ciprasiive_cpp::kSalto + QStringLiteral("from ") +
                      ciprasiive_cpp::kTemporal + ciprasiive_cpp::kSalto + QStringLiteral("where llave=") + llave_ + ciprasiive_cpp::kSalto +
                      QStringLiteral("order by operacion,cuenta,subcuenta"));
  Clientes->Limpie();
  while (Funciones_Varias::HayFila()) {
    QStringList linea{Funciones_Varias::DevuelvaColumna(1).trimmed(), Funciones_Varias::DevuelvaColumna(2).trimmed()};
    for (int c : {3, 4}) linea << ModUtil::LeaNumeroInicial(Funciones_Varias::DevuelvaColumna(c)).Texto();
    Clientes->AgregueFila(linea);
  }
  ciprasiive_cpp::FijeLineaActual(Clientes, 0);
}

ciprasiive_cpp::Numero CIPRASIIVE::Celda(const plataforma::Cuadricula* g, int linea, int columna) const {
  return ModUtil::LeaNumero(g->Texto(linea, columna)).value_or(ciprasiive_cpp::Numero());
}

void CIPRASIIVE::UseOperacion() {
  if (!pPuedeModificar) return;
  const int l = Disponibles->FilaActual();
  if (l < 0) {
    plataforma::MsgBox(QStringLiteral("Debe escoger una operación a utilizar"));
    return;
  }
  const ciprasiive_cpp::Numero resto = Montos->PorAsignar();
  if (!(resto > ciprasiive_cpp::Numero())) {
    plataforma::MsgBox(QStringLiteral("La instrucción está totalmente asignada"));
    return;
  }
  const ciprasiive_cpp::Numero saldo = Celda(Disponibles, l, kSaldo);
  const ciprasiive_cpp::Numero vendido = resto > saldo ? saldo : resto;
  Clientes->AgregueFila({Disponibles->Texto(l, kOperacion), Disponibles->Texto(l, kCliente), saldo.Texto(), vendido.Texto()});
  Montos->Sume(vendido);
  ciprasiive_cpp::FijeLineaActual(Clientes, Clientes->CantidadFilas() - 1);
  Disponibles->ElimineFila(l);
}

void CIPRASIIVE::DevuelvaOperacion() {
  if (!pPuedeModificar) return;
  const int l = Clientes->FilaActual();
  if (l < 0) {
    plataforma::MsgBox(QStringLiteral("Debe escoger una operación a devolver"));
    return;
  }
  Disponibles->AgregueFila({Clientes->Texto(l, kOperacion), Clientes->Texto(l, kCliente), Clientes->Texto(l, kFacial)});
  Montos->Sume(-Celda(Clientes, l, kVendido));
  Clientes->ElimineFila(l);
}

// An amount sold is a positive number within the operation's balance and the sale's remainder.
void CIPRASIIVE::Revise(int linea, int columna, const QString& texto, bool& rechazar) {
  reescritura_ = {};
  if (columna != kVendido) return;
  const auto nuevo = ModUtil::LeaNumero(texto);
  const ciprasiive_cpp::Numero anterior = Celda(Clientes, linea, kVendido);
  QString mensaje;
  if (!nuevo || *nuevo <= ciprasiive_cpp::Numero())
    mensaje = QStringLiteral("Monto incorrecto");
  else if (*nuevo > Celda(Clientes, linea, kFacial))
    mensaje = QStringLiteral("No puede tomar un monto superior al saldo de la operación");
  else if (Montos->PorAsignar() + anterior - *nuevo < ciprasiive_cpp::Numero())
    mensaje = QStringLiteral("No puede tomar un monto de forma que supere el saldo de la venta");
  if (!mensaje.isEmpty()) {
    plataforma::MsgBox(mensaje);
    rechazar = true;
    return;
  }
  Montos->Sume(*nuevo - anterior);
  reescritura_ = {linea, nuevo->Texto()};
}

void CIPRASIIVE::Toolbar1_ButtonClick(const QString& boton) {
  const QString clave = boton.trimmed().toLower();
  if (clave == QLatin1String("salir")) return reject();
  if (!pPuedeModificar) return;
  if (clave == QLatin1String("buscar")) return BusqueDisponibles(false);
  if (clave != QLatin1String("confirmar") || !Montos->Cuadra(Clientes)) return;
  if (DetalleOperaciones) {
    DetalleOperaciones->clear();
    for (int l = 0; l < Clientes->CantidadFilas(); ++l)
      DetalleOperaciones->push_back(
          {Clientes->Texto(l, kCliente), Celda(Clientes, l, kVendido), Clientes->Texto(l, kOperacion)});
  }
  accept();
}

// Alone in the window, the sold list stands in its middle.
void CIPRASIIVE::CentreControl(QWidget* control) {
  if (QLayout* l = control->parentWidget() ? control->parentWidget()->layout() : nullptr)
    for (QLayout* hijo : l->findChildren<QLayout*>())
      if (hijo->indexOf(control) >= 0) hijo->setAlignment(control, Qt::AlignHCenter);
}
