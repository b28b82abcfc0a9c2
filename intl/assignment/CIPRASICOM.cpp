#include "intl/assignment/CIPRASICOM.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QVBoxLayout>

#include "foundation/CERUTINA.h"
#include "foundation/ConVal.h"
#include "foundation/ControlesPantalla.h"
#include "foundation/Funciones_Varias.h"
#include "foundation/Funciones_Varias_Campos.h"
#include "foundation/Funciones_Varias_Controles.h"
#include "foundation/Funciones_Varias_Nombres.h"
#include "foundation/Funciones_Varias_Textos.h"
#include "foundation/ModUtil_FormatosVisuales.h"
#include "foundation/ModUtil_Literales.h"
#include "foundation/ModUtil_Parametros.h"
#include "foundation/ModUtil_Sesion.h"
#include "foundation/ModUtil_Teclas.h"
#include "foundation/ObjetoGeneral.h"
#include "intl/assignment/CIINFASI.h"
#include "intl/assignment/CIUTDIDF.h"
#include "intl/assignment/CIUTDIDT.h"
#include "intl/assignment/ReglasAsignacion.h"
#include "picklists/CICDCUENTA.h"
#include "picklists/CICDCUSTOD.h"
#include "picklists/CICDDEPOSI.h"
#include "picklists/CICDOPEPEN.h"
#include "picklists/ConVal_Escoja.h"
#include "picklists/EtiquetaClic.h"
#include "platform/ui/BarraHerramientas.h"
#include "platform/ui/CajaMascara.h"
#include "platform/ui/Cuadricula.h"
#include "platform/ui/EjecutorModal.h"
#include "platform/ui/EnvioTeclas.h"
#include "platform/ui/EventosFoco.h"
#include "platform/ui/FiltroTeclas.h"
#include "platform/ui/Mensajes.h"

namespace ciprasicom_cpp {

const QString kSalto = QStringLiteral("\r\n");
const QString kRestringido = QStringLiteral("ACCESO RESTRINGIDO");
const QString kTituloDenominaciones = QStringLiteral("Imposible procesar denominaciones");
const QString kTituloTercero = QStringLiteral("Depositante tercero");

const BotonPantalla kBotones[] = {
    {"confirmar", "Aplicar denominaciones a la operación"},
    {"otra", "Procesar otra operación"},
    {"denominaciones", "Modificar denominaciones"},
    {"dividir", "Dividir denominación con oferta de venta"},
    {"agregar", "Agregar una línea de denominaciones"},
    {"borrar", "Eliminar las denominaciones seleccionadas"},
    {"buscar", "Búsqueda de códigos (cliente, custodia, depositante)"},
    {"asigna_tercero", "Consulta asignación a depositantes terceros"},
    {"tercero_rechaza", "Rechaza asignación de compra"},
    {"consulta_rechazadas", "Consulta de operaciones rechazadas por terceros"},
    {"imprime_asignacion", "Informe de asignaciones realizadas"},
    {"salir", "Terminar"},
};

struct ColumnaGrid {
  const char* titulo;
  const char* formato;
};

const ColumnaGrid kLineas[] = {
    {"Títulos", "#,##0"}, {"Cantidad", "#,##0.00"}, {"Cliente", ""},      {"Nombre", ""},
    {"Total", "#,##0.00"}, {"Cst", ""},            {"Sbc", ""},          {"Existe", ""},
    {"Exento", ""},       {"con_ope", ""},          {"original", ""},     {"Depositante", ""},
    {"Sucursal", ""},     {"Vendido", "#,##0.00"}, {"Cliente anterior", ""}, {"LLAVE", ""},
};

const ColumnaGrid kEditor[] = {{"Títulos", "#,##0"}, {"Cantidad", "#,##0.00"}, {"Total", "#,##0.00"}};

const QColor kFondoSeleccion(128, 255, 255);
const QColor kLetraSeleccion(255, 0, 0);

void Avise(const QString& texto, int estilo = plataforma::vbOKOnly, const QString& titulo = QString()) {
  plataforma::MsgBox(texto, estilo, titulo);
}

QString Marca(bool valor) { return valor ? QStringLiteral("1") : QStringLiteral("0"); }

}  // namespace ciprasicom_cpp

CIPRASICOM::CIPRASICOM(QWidget* padre) : QDialog(padre) {
  setObjectName(QStringLiteral("CIPRASICOM"));
  setWindowTitle(QStringLiteral("Asignación de clientes a una compra pendiente"));
  ArmeControles();
  ArmeCuadriculas();
  ConecteEncabezado();
  ConecteDistribucion();
  ConecteEditor();
}

void CIPRASICOM::ArmeControles() {
  Menu = CreeBarra(this, "Menu", ciprasicom_cpp::kBotones);
  for (const BotonPantalla& b : ciprasicom_cpp::kBotones) MuestreBoton(b.clave, false);
  for (const char* clave : {"consulta_rechazadas", "imprime_asignacion", "salir"}) MuestreBoton(clave, true);
  connect(Menu, &plataforma::BarraHerramientas::BotonPulsado, this,
          [this](const QString& clave) { Menu_ButtonClick(clave); });

  auto caja = [this](const char* nombre) {
    auto* c = new QLineEdit(this);
    c->setObjectName(QString::fromLatin1(nombre));
    return c;
  };
  auto monto = [this](const char* nombre) {
    auto* c = new plataforma::CajaMascara(this);
    c->setObjectName(QString::fromLatin1(nombre));
    c->FijeFormato(ModUtil::Formato(QStringLiteral("#,##0.00")));
    c->setReadOnly(true);
    c->FijeTexto(QStringLiteral("0"));
    return c;
  };
  txOperacion = caja("txOperacion");
  txDepositante = caja("txDepositante");
  txSucursal = caja("txSucursal");
  txTipodepositante = caja("txTipodepositante");
  txTipodepositante->setReadOnly(true);
  txEmisor = caja("txEmisor");
  txInstru = caja("txInstru");
  txSerie = caja("txSerie");
  txEstado = caja("txEstado");
  txTipo = caja("txTipo");
  txFecha = caja("txFecha");
  for (QLineEdit* solo : {txEmisor, txInstru, txSerie, txEstado, txTipo, txFecha}) solo->setReadOnly(true);
  txFacial = monto("txFacial");
  txAsignado = monto("txAsignado");
  txFacialtercero = monto("txFacialtercero");
  txSaldo = monto("txSaldo");
  txVendido = monto("txVendido");
  txFacialD = monto("txFacialD");
  txDistribuido = monto("txDistribuido");
  txSaldoD = monto("txSaldoD");
  txNem_dep = caja("txNem_dep");
  txNem_suc = caja("txNem_suc");
  txNombre = caja("txNombre");
  txNombreSucursal_ = caja("txNombreSucursal");
  for (QLineEdit* trabajo : {txNem_dep, txNem_suc, txNombre, txNombreSucursal_}) {
    trabajo->hide();
    trabajo->setEnabled(false);
  }

  etNumeroOperacion = new EtiquetaClic(QStringLiteral("Número operación"), this);
  etNumeroOperacion->setObjectName(QStringLiteral("etNumeroOperacion"));
  etNem_dep = new EtiquetaClic(QStringLiteral("Depositante"), this);
  etNem_dep->setObjectName(QStringLiteral("etNem_dep"));
  lbFacial = new QLabel(QStringLiteral("Valor facial"), this);
  lbFacial->setObjectName(QStringLiteral("lbFacial"));
  lbsaldotercero = new QLabel(QStringLiteral("Asignado a tercero"), this);
  lbsaldotercero->setObjectName(QStringLiteral("lbsaldotercero"));
  lbVendido = new QLabel(QStringLiteral("Proceso de venta"), this);
  lbVendido->setObjectName(QStringLiteral("lbVendido"));
  lbVendido->hide();
  txVendido->hide();
  // Nothing clears it: every distribution is saved as accepted.
  veAceptar = new QCheckBox(QStringLiteral("Aceptar esta distribución de clientes compradores"), this);
  veAceptar->setObjectName(QStringLiteral("veAceptar"));
  veAceptar->setChecked(true);
  veAceptar->setEnabled(false);
  veAceptar->hide();

  auto* encabezado = new QGridLayout;
  encabezado->addWidget(etNumeroOperacion, 0, 0);
  encabezado->addWidget(txOperacion, 0, 1);
  encabezado->addWidget(etNem_dep, 0, 2);
  encabezado->addWidget(txDepositante, 0, 3);
  encabezado->addWidget(txSucursal, 0, 4);
  encabezado->addWidget(txTipodepositante, 0, 5);
  encabezado->addWidget(new QLabel(QStringLiteral("Emisor"), this), 1, 0);
  encabezado->addWidget(txEmisor, 1, 1);
  encabezado->addWidget(new QLabel(QStringLiteral("Instru."), this), 1, 2);
  encabezado->addWidget(txInstru, 1, 3);
  encabezado->addWidget(new QLabel(QStringLiteral("Serie/Isin"), this), 1, 4);
  encabezado->addWidget(txSerie, 1, 5);

  Marco3 = new QGroupBox(this);
  Marco3->setObjectName(QStringLiteral("Marco3"));
  auto* m3 = new QGridLayout(Marco3);
  m3->addWidget(new QLabel(QStringLiteral("Estado"), Marco3), 0, 0);
  m3->addWidget(txEstado, 0, 1);
  m3->addWidget(new QLabel(QStringLiteral("Tipo"), Marco3), 0, 2);
  m3->addWidget(txTipo, 0, 3);
  m3->addWidget(new QLabel(QStringLiteral("Fecha valor"), Marco3), 0, 4);
  m3->addWidget(txFecha, 0, 5);

  Marco2 = new QGroupBox(this);
  Marco2->setObjectName(QStringLiteral("Marco2"));
  auto* m2 = new QGridLayout(Marco2);
  m2->addWidget(lbFacial, 0, 0);
  m2->addWidget(txFacial, 0, 1);
  m2->addWidget(new QLabel(QStringLiteral("Asignado"), Marco2), 0, 2);
  m2->addWidget(txAsignado, 0, 3);
  m2->addWidget(lbsaldotercero, 0, 4);
  m2->addWidget(txFacialtercero, 0, 5);
  m2->addWidget(new QLabel(QStringLiteral("Por asignar"), Marco2), 0, 6);
  m2->addWidget(txSaldo, 0, 7);
  m2->addWidget(lbVendido, 0, 8);
  m2->addWidget(txVendido, 0, 9);

  Marco4 = new QGroupBox(this);
  Marco4->setObjectName(QStringLiteral("Marco4"));
  auto* m4 = new QGridLayout(Marco4);
  m4->addWidget(new QLabel(QStringLiteral("Valor facial"), Marco4), 0, 0);
  m4->addWidget(txFacialD, 0, 1);
  m4->addWidget(new QLabel(QStringLiteral("Distribuido"), Marco4), 0, 2);
  m4->addWidget(txDistribuido, 0, 3);
  m4->addWidget(new QLabel(QStringLiteral("A distribuir"), Marco4), 0, 4);
  m4->addWidget(txSaldoD, 0, 5);
  Marco4->hide();

  auto* columna = new QVBoxLayout(this);
  columna->setMenuBar(Menu);
  columna->addLayout(encabezado);
  columna->addWidget(Marco3);
  columna->addWidget(Marco2);
  columna->addWidget(Marco4);
  columna->addWidget(veAceptar);
}

void CIPRASICOM::ArmeCuadriculas() {
  const auto arme = [this](const char* nombre, const auto& columnas) {
    auto* grid = new plataforma::Cuadricula(this);
    grid->setObjectName(QString::fromLatin1(nombre));
    grid->FijeColumnas(static_cast<int>(std::size(columnas)));
    for (int c = 0; c < static_cast<int>(std::size(columnas)); ++c) {
      grid->FijeTituloColumna(c, QString::fromUtf8(columnas[c].titulo));
      if (*columnas[c].formato) {
        grid->FijeFormatoColumna(c, ModUtil::Formato(QString::fromLatin1(columnas[c].formato)));
        grid->FijeAlineacionColumna(c, Qt::AlignRight | Qt::AlignVCenter);
      }
    }
    grid->FijeEditable(true);
    grid->FijeColoresSeleccion(ciprasicom_cpp::kFondoSeleccion, ciprasicom_cpp::kLetraSeleccion);
    static_cast<QVBoxLayout*>(layout())->addWidget(grid, 1);
    return grid;
  };
  Denominaciones = arme("Denominaciones", ciprasicom_cpp::kLineas);
  for (int c : {kExiste, kExento, kOriginal}) Denominaciones->FijeColumnaMarca(c, true);
  for (int c : {kConOpe, kOriginal, kClienteAnterior, kLlave}) Denominaciones->FijeColumnaOculta(c, true);
  Denominaciones->setEnabled(false);
  DenominacionesE = arme("DenominacionesE", ciprasicom_cpp::kEditor);
  DenominacionesE->hide();
}

void CIPRASICOM::MuestreBoton(const char* clave, bool visible) {
  Funciones_Varias::MuestreBoton(Menu, QString::fromLatin1(clave), visible);
}

QString CIPRASICOM::Perfil() const {
  return Funciones_Varias::ConsultePerfil(ModUtil::DevuelvaParametro("U"), QStringLiteral("VORTA")).trimmed();
}

// ---------------------------------------------------------------------------------------------
// Loading and validating the operation.

void CIPRASICOM::Cargue() {
  estado_.clear();
  cargada_ = false;
  modoDistribucion_ = true;
  bolsa_ = ModUtil::DevuelvaParametro("I") == QLatin1String("BOLSA");
  depositanteFijo_ = !bolsa_;
  if (depositanteFijo_) {
    txDepositante->setText(ModUtil::DevuelvaParametro("t"));
    txSucursal->setText(ModUtil::DevuelvaParametro("e"));
    txDepositante->setEnabled(false);
    txSucursal->setEnabled(false);
  }
  if (!Funciones_Varias::EsVacio(pOperacion)) {
    txOperacion->setText(pOperacion);
    ValideOperacion(false);
    if (!cargada_) {
      ciprasicom_cpp::Avise(QStringLiteral("Operación [") + pOperacion + QStringLiteral("] no existe"), plataforma::vbOKOnly,
            QStringLiteral("Imposible procesarla"));
      cerrada_ = true;
      close();
      return;
    }
  }
  ModUtil::EjecuteSql(QStringLiteral("select maximo_regional from custodia..INT_PARAMETRO where llave=0"));
  if (Funciones_Varias::HayFila())
    maximoRegional_ = ModUtil::LeaNumero(Funciones_Varias::DevuelvaColumna(1)).value_or(Numero());
  else
    ciprasicom_cpp::Avise(QStringLiteral("No hay parámetros definidos"));
  ModUtil::CanceleResultados();
}

void CIPRASICOM::ConecteEncabezado() {
  for (QLineEdit* caja : {txOperacion, txDepositante, txSucursal})
    plataforma::InstaleEntrada(caja, [caja] { Funciones_Varias::SeleccioneTexto(caja); });
  for (QLineEdit* codigo : {txDepositante, txSucursal})
    plataforma::InstaleFiltroTeclas(codigo, [codigo](int& tecla) {
      ModUtil::FiltreTeclaCodigo(tecla);
      Funciones_Varias::AvanceConEnter(codigo, tecla);
    });
  plataforma::InstaleFiltroTeclas(txOperacion, [this](int& tecla) {
    if (tecla == 13 || tecla == 9) {
      enterEnOperacion_ = true;
      ValideOperacion(true);
    }
    Funciones_Varias::AvanceConEnter(txOperacion, tecla);
  });
  plataforma::InstaleSalida(txOperacion, [this] {
    if (!enterEnOperacion_) ValideOperacion(true);
  });
  plataforma::InstaleSalida(txDepositante, [this] {
    if (txDepositante->text().isEmpty()) {
      txSucursal->clear();
      return;
    }
    ModUtil::EjecuteSql(QStringLiteral("select min(nem_suc), tip_dep") + ciprasicom_cpp::kSalto +
                        QStringLiteral("from marbo..CEDEPOSI") + ciprasicom_cpp::kSalto + QStringLiteral("where nem_dep=") +
                        ModUtil::EncierreEnComillas(txDepositante->text()) + ciprasicom_cpp::kSalto +
                        QStringLiteral("group by tip_dep"));
    QString sucursal, tipo;
    if (Funciones_Varias::HayFila()) {
      sucursal = Funciones_Varias::DevuelvaColumna(1);
      tipo = Funciones_Varias::DevuelvaColumna(2);
    }
    ModUtil::CanceleResultados();
    if (sucursal.trimmed().isEmpty()) {
      txSucursal->setText(QStringLiteral("?????"));
      Funciones_Varias::Pite();
      return;
    }
    txSucursal->setText(sucursal);
    txTipodepositante->setText(tipo);
  });
  plataforma::InstaleSalida(txSucursal, [this] {
    ModUtil::EjecuteSql(QStringLiteral("select 1 from marbo..CEDEPOSI") + ciprasicom_cpp::kSalto + QStringLiteral("where nem_dep=") +
                        ModUtil::EncierreEnComillas(txDepositante->text()) + ciprasicom_cpp::kSalto +
                        QStringLiteral("and nem_suc=") + ModUtil::EncierreEnComillas(txSucursal->text()));
    const bool hay = Funciones_Varias::HayFila();
    ModUtil::CanceleResultados();
    if (!hay) {
      Funciones_Varias::Pite();
      txDepositante->setFocus();
    }
  });
  etNem_dep->alClic = [this] {
    if (!depositanteFijo_) ConVal::EscojaDepositante(*txDepositante, *txSucursal, false);
  };
  etNumeroOperacion->alClic = [this] {
    if (!txOperacion->isEnabled()) return;
    ObjetoGeneral escogio;
    CICDOPEPEN lista(this);
    lista.pDepositante = txDepositante;
    lista.pSucursal = txSucursal;
    lista.pOperacion = txOperacion;
    lista.pTipo = QStringLiteral("C");
    lista.pEscogio = &escogio;
    plataforma::MuestreModal(lista);
    if (escogio.hilera != QLatin1String("NO")) ValideOperacion(true);
  };
}

void CIPRASICOM::LimpieEstado() {
  Denominaciones->setEnabled(false);
  cargada_ = false;
  estado_.clear();
  tipo_.clear();
  origen_.clear();
}

void CIPRASICOM::ValideOperacion(bool foco) {
  Funciones_Varias::RelleneCampo(txOperacion, 12, QStringLiteral("0"), false, true);
  if (txOperacion->text().trimmed().isEmpty()) return;
  ModUtil::EjecuteSql(QStringLiteral("exec custodia..sp_EST_valideoperacion ") +
                      ModUtil::EncierreEnComillas(txOperacion->text()) + QLatin1Char(',') +
                      ModUtil::EncierreEnComillas(txDepositante->text()) + QLatin1Char(',') +
                      ModUtil::EncierreEnComillas(txSucursal->text()) + QStringLiteral(",1"));
  if (!Funciones_Varias::HayFila()) {
    ModUtil::CanceleResultados();
    ciprasicom_cpp::Avise(QStringLiteral("Operación no registrada"));
    LimpieEstado();
    return;
  }
  if (ModUtil::LeaNumeroInicial(Funciones_Varias::DevuelvaColumna(1)) < Numero()) {
    const int codigo = Funciones_Varias::DevuelvaColumna(2).trimmed().toInt();
    ModUtil::CanceleResultados();
    ciprasicom_cpp::Avise(Funciones_Varias::DescribaErrorAsignacion(codigo), plataforma::vbExclamation);
    LimpieEstado();
    return;
  }
  const auto columna = [](int n) { return Funciones_Varias::DevuelvaColumna(n); };
  Fije(txFacial, ModUtil::LeaNumeroInicial(columna(1)));
  estado_ = columna(2).trimmed();
  txEstado->setText(estado_ == QLatin1String("L") ? QStringLiteral("Cerrada") : QStringLiteral("Pendiente"));
  origen_ = columna(3).trimmed();
  txDepositante->setText(columna(5).trimmed());
  txSucursal->setText(columna(6).trimmed());
  tipo_ = columna(7).trimmed();
  txTipo->setText(tipo_ == QLatin1String("H")   ? QStringLiteral("Recompra 'a hoy'")
                  : tipo_ == QLatin1String("P") ? QStringLiteral("Recompra a plazo")
                  : tipo_ == QLatin1String("V") ? QStringLiteral("Venta de posición")
                                                : QStringLiteral("Normal"));
  txFecha->setText(columna(8).trimmed());
  txSerie->setText(columna(21).trimmed());
  txEmisor->setText(columna(22).trimmed());
  txInstru->setText(columna(23).trimmed());
  fungible_ = columna(24).trimmed() == QLatin1String("S");
  txTipodepositante->setText(columna(27).trimmed());
  depositanteControl_ = columna(28).trimmed();
  sucursalControl_ = columna(29).trimmed();
  sinCustodia_ = columna(31).trimmed() == QLatin1String("1");
  minimo_ = ModUtil::LeaNumeroInicial(columna(32));
  multiplo_ = ModUtil::LeaNumeroInicial(columna(33));
  fueraDeHorario_ = columna(34).trimmed() == QLatin1String("1");
  totalTerceros_ = columna(35).trimmed() == QLatin1String("1");

  const bool puesto = txTipodepositante->text() == QLatin1String("PTO");
  lbsaldotercero->setText(puesto ? QStringLiteral("Asignado a Tercero") : QStringLiteral("Remanente de P.B."));
  Denominaciones->FijeColumnaOculta(kDepositante, !puesto);
  Denominaciones->FijeColumnaOculta(kSucursal, !puesto);
  for (QWidget* w : std::initializer_list<QWidget*>{lbsaldotercero, txFacialtercero, lbFacial, txFacial})
    w->setVisible(puesto);
  MuestreBoton("tercero_rechaza", !puesto);

  Denominaciones->Limpie();
  matriz_.Limpie();
  FijeTercero(Numero());
  FijeAsignado(Numero());
  Numero vendido;
  if (!totalTerceros_) {
    do CargueLinea(bolsa_, vendido);
    while (Funciones_Varias::HayFila());
    OrdenarMatriz();
  }
  ModUtil::CanceleResultados();
  if (vendido > Numero() && puesto) {
    Fije(txVendido, vendido);
    txVendido->show();
    lbVendido->show();
  }
  const Numero resto = Valor(txFacial) - Valor(txAsignado);
  FijeTercero(resto > Numero() ? resto : Numero());

  Denominaciones->setEnabled(true);
  if (foco) Denominaciones->setFocus();
  for (QLineEdit* caja : {txOperacion, txDepositante, txSucursal, txEmisor, txInstru, txSerie}) caja->setEnabled(false);
  cargada_ = true;
  modoDistribucion_ = true;
  MuestreBoton("otra", true);
  const QString perfil = Perfil();
  for (int c : {kCst, kSbc, kExiste, kExento}) Denominaciones->FijeColumnaOculta(c, sinCustodia_);
  if (totalTerceros_)
    ciprasicom_cpp::Avise(QStringLiteral("Operación totalmente asignada a depositantes terceros"));
  else if (fueraDeHorario_)
    ciprasicom_cpp::Avise(QStringLiteral("Asignación de operaciones de compra FUERA DE HORARIO, solo podrá visualizar la información"));
  if (EsEditable(perfil)) {
    MuestreTeclasEdicion();
    Denominaciones->setEnabled(true);
  } else {
    Denominaciones->setEnabled(false);
  }
}

// One line from the current result row, with its totals and its denomination.
void CIPRASICOM::CargueLinea(bool bolsa, Numero& vendido) {
  const auto columna = [](int n) { return Funciones_Varias::DevuelvaColumna(n).trimmed(); };
  const Numero titulos = ModUtil::LeaNumeroInicial(columna(9));
  const Numero cantidad = ModUtil::LeaNumeroInicial(columna(10));
  const Numero total = ModUtil::LeaNumeroInicial(columna(13));
  const Numero lineaVendida = ModUtil::LeaNumeroInicial(columna(30));
  QStringList linea(kColumnasLinea);
  linea[kTitulos] = titulos.Texto();
  linea[kCantidad] = cantidad.Texto();
  linea[kCliente] = columna(11);
  linea[kNombre] = bolsa ? ciprasicom_cpp::kRestringido : columna(12);
  linea[kTotal] = total.Texto();
  linea[kCst] = sinCustodia_ ? QString() : columna(14);
  linea[kSbc] = sinCustodia_ ? QString() : columna(15);
  linea[kExiste] = ciprasicom_cpp::Marca(columna(16) == QLatin1String("S"));
  linea[kExento] = ciprasicom_cpp::Marca(columna(17) == QLatin1String("S"));
  linea[kConOpe] = columna(18);
  linea[kOriginal] = ciprasicom_cpp::Marca(true);
  linea[kDepositante] = columna(25);
  linea[kSucursal] = columna(26);
  linea[kVendido] = lineaVendida.Texto();
  linea[kClienteAnterior] = linea[kCliente];
  Denominaciones->AgregueFila(linea);
  FijeAsignado(Valor(txAsignado) + total);
  vendido += lineaVendida;
  matriz_.Acumule(ReglasAsignacion::Entero(titulos), cantidad);
}

bool CIPRASICOM::EsEditable(const QString& perfil) const {
  return estado_ == QLatin1String("P") && tipo_ != QLatin1String("P") && perfil != QLatin1String("GCONS") &&
         perfil != QLatin1String("COSUG") && !fueraDeHorario_ && !totalTerceros_;
}

void CIPRASICOM::MuestreTeclasEdicion() {
  for (const char* clave : {"confirmar", "agregar", "borrar", "buscar", "asigna_tercero", "imprime_asignacion", "dividir"})
    MuestreBoton(clave, true);
  const bool puesto = txTipodepositante->text() == QLatin1String("PTO");
  if (!puesto && Valor(txFacialtercero) > Numero()) MuestreBoton("tercero_rechaza", true);
  if (puesto) MuestreBoton("consulta_rechazadas", true);
  if (origen_ == QLatin1String("REG") || (bolsa_ && !fungible_)) MuestreBoton("denominaciones", true);
}

void CIPRASICOM::LimpieOperacion(bool preguntar) {
  if (cargada_ && preguntar &&
      !Funciones_Varias::Pregunte(QStringLiteral("Abandonará edición de la operación [") + txOperacion->text() +
                                      QLatin1Char(']'),
                                  QStringLiteral("desea continuar"), QStringLiteral("Edición de denominaciones")))
    return;
  estado_.clear();
  cargada_ = false;
  txOperacion->setEnabled(true);
  if (!bolsa_) {
    txDepositante->setEnabled(false);
    txSucursal->setEnabled(false);
    txDepositante->setText(ModUtil::DevuelvaParametro("t"));
    txSucursal->setText(ModUtil::DevuelvaParametro("e"));
  } else {
    txDepositante->setEnabled(true);
    txSucursal->setEnabled(true);
    txDepositante->clear();
    txSucursal->clear();
    txTipodepositante->clear();
  }
  for (QLineEdit* caja : {txEmisor, txInstru, txSerie, txFecha, txEstado, txTipo}) caja->clear();
  txOperacion->setFocus();
  txOperacion->clear();
  for (plataforma::CajaMascara* caja : {txFacial, txAsignado, txSaldo, txFacialtercero, txVendido}) Fije(caja, Numero());
  for (QWidget* w : std::initializer_list<QWidget*>{lbsaldotercero, txFacialtercero, lbFacial, txFacial}) w->show();
  Denominaciones->Limpie();
  Denominaciones->FijeColumnaOculta(kDepositante, false);
  Denominaciones->FijeColumnaOculta(kSucursal, false);
  Denominaciones->setEnabled(false);
  for (const char* clave : {"confirmar", "agregar", "borrar", "buscar", "asigna_tercero", "tercero_rechaza",
                            "denominaciones", "dividir", "otra"})
    MuestreBoton(clave, false);
  MuestreBoton("consulta_rechazadas", true);
  MuestreBoton("imprime_asignacion", true);
}

void CIPRASICOM::Menu_ButtonClick(const QString& boton) {
  const QString clave = boton.trimmed().toLower();
  if (clave == QLatin1String("otra")) {
    if (pOperacion.isEmpty())
      LimpieOperacion(true);
    else
      close();
  } else if (clave == QLatin1String("salir")) {
    close();
  } else if (clave == QLatin1String("agregar")) {
    Agregue();
  } else if (clave == QLatin1String("borrar")) {
    Borre();
  } else if (clave == QLatin1String("buscar")) {
    Busque();
  } else if (clave == QLatin1String("denominaciones")) {
    AbraEditor();
  } else if (clave == QLatin1String("confirmar")) {
    if (modoDistribucion_)
      Confirme();
    else
      CierreEditor();
  } else if (clave == QLatin1String("dividir")) {
    Divida();
  } else if (clave == QLatin1String("asigna_tercero")) {
    ConsulteTerceros();
  } else if (clave == QLatin1String("tercero_rechaza")) {
    RechaceTercero();
  } else if (clave == QLatin1String("consulta_rechazadas")) {
    ConsulteRechazadas();
  } else if (clave == QLatin1String("imprime_asignacion")) {
    CIINFASI::Abra(this);
  }
}

// ---------------------------------------------------------------------------------------------
// Totals.

CIPRASICOM::Numero CIPRASICOM::Valor(const plataforma::CajaMascara* caja) {
  return ModUtil::LeaNumero(caja->Texto()).value_or(Numero());
}

void CIPRASICOM::Fije(plataforma::CajaMascara* caja, const Numero& valor) { caja->FijeTexto(valor.Texto()); }

void CIPRASICOM::FijeAsignado(const Numero& valor) {
  Fije(txAsignado, valor);
  Fije(txSaldo, Valor(txFacial) - Valor(txAsignado) - Valor(txFacialtercero));
}

void CIPRASICOM::FijeTercero(const Numero& valor) {
  Fije(txFacialtercero, valor);
  Fije(txSaldo, Valor(txFacial) - Valor(txAsignado) - Valor(txFacialtercero));
}

CIPRASICOM::Numero CIPRASICOM::Celda(const plataforma::Cuadricula* grid, int fila, int columna) const {
  return ModUtil::LeaNumero(grid->Texto(fila, columna)).value_or(Numero());
}

// ---------------------------------------------------------------------------------------------
// The distribution grid.

void CIPRASICOM::ConecteDistribucion() {
  connect(Denominaciones, &plataforma::Cuadricula::AntesDeEditar, this,
          [this](int fila, int columna, bool& impedir) { impedir = Protegida(fila, columna); });
  connect(Denominaciones, &plataforma::Cuadricula::LineaAgregada, this, [this](int fila) { NuevaLinea(fila); });
  connect(Denominaciones, &plataforma::Cuadricula::CeldaPorAceptar, this,
          [this](int fila, int columna, const QString& texto, bool& rechazar) { Revise(fila, columna, texto, rechazar); });
  connect(Denominaciones, &plataforma::Cuadricula::AntesDeBorrarLinea, this,
          [this](int fila, bool& rechazar) { AntesDeBorrar(fila, rechazar); });
  connect(Denominaciones, &plataforma::Cuadricula::CeldaCambio, this, [this](int fila, int columna) {
    if (fila != reescritura_.fila || columna != reescritura_.columna) return;
    const QString texto = reescritura_.texto;
    reescritura_ = {};
    Denominaciones->FijeTexto(fila, columna, texto);
  });
}

bool CIPRASICOM::Protegida(int fila, int columna) const {
  if (estado_ != QLatin1String("P")) return true;
  if (columna == kCliente && Denominaciones->Texto(fila, kDepositante).trimmed() != txDepositante->text().trimmed() &&
      Denominaciones->Texto(fila, kSucursal).trimmed() != txSucursal->text().trimmed())
    return true;
  if ((columna == kCst || columna == kSbc) && tipo_ == QLatin1String("H")) return true;
  return columna == kNombre || columna == kTotal || columna == kExento || columna == kConOpe || columna == kOriginal;
}

void CIPRASICOM::NuevaLinea(int fila) {
  Denominaciones->FijeTexto(fila, kDepositante, txDepositante->text());
  Denominaciones->FijeTexto(fila, kSucursal, txSucursal->text());
  Denominaciones->FijeTexto(fila, kClienteAnterior, QString());
  Denominaciones->FijeTexto(fila, kTitulos, QStringLiteral("1"));
  Denominaciones->FijeTexto(fila, kCliente, QStringLiteral("000000"));
  const QString custodia = tipo_ == QLatin1String("H") ? QStringLiteral("RECOM") : QStringLiteral("CUSLI");
  Denominaciones->FijeTexto(fila, kCst, custodia);
  Denominaciones->FijeTexto(fila, kSbc, custodia);
  Denominaciones->FijeTexto(fila, kOriginal, ciprasicom_cpp::Marca(false));
}

void CIPRASICOM::Revise(int fila, int columna, const QString& texto, bool& rechazar) {
  reescritura_ = {};
  bool acepta = true;
  switch (columna) {
    case kTitulos:
    case kCantidad: acepta = ReviseMonto(fila, columna, texto); break;
    case kCliente: acepta = ReviseCliente(fila, texto); break;
    case kCst: acepta = ReviseCustodia(fila, texto); break;
    case kSbc: acepta = ReviseSubCustodia(fila, texto); break;
    case kDepositante:
    case kSucursal: acepta = ReviseDepositante(fila, columna, texto); break;
    default: break;
  }
  rechazar = !acepta;
  if (rechazar) reescritura_ = {};
}

bool CIPRASICOM::ReviseMonto(int fila, int columna, const QString& texto) {
  const auto v = ModUtil::LeaNumero(texto);
  // Titles are a whole count; a denomination is no negative amount.
  const bool valido = v && !v->negativo && (columna == kCantidad || v->Redondeado(0) == *v);
  if (!valido) {
    ciprasicom_cpp::Avise(columna == kTitulos ? QStringLiteral("Cantidad de títulos incorrecta") : QStringLiteral("Monto incorrecto"));
    return false;
  }
  const Numero w = Celda(Denominaciones, fila, columna == kTitulos ? kCantidad : kTitulos);
  if (const auto mensaje = ReglasAsignacion::ReviseLinea(columna, *v, w, minimo_, multiplo_)) {
    ciprasicom_cpp::Avise(*mensaje);
    return false;
  }
  if (columna == kCantidad && !fungible_ && !matriz_.Contiene(*v)) {
    ciprasicom_cpp::Avise(QStringLiteral("No se permite cambiar los montos de las denominaciones en valores físicos"),
          plataforma::vbExclamation, ciprasicom_cpp::kTituloDenominaciones);
    return false;
  }
  const Numero nuevo = w * *v;
  const Numero anterior = w * Celda(Denominaciones, fila, columna);
  if (nuevo > Numero() && nuevo < Celda(Denominaciones, fila, kVendido)) {
    ciprasicom_cpp::Avise(QStringLiteral("El monto asignado no puede ser inferior al monto vendido"));
    return false;
  }
  Denominaciones->FijeTexto(fila, kTotal, nuevo.Texto());
  if (LlaveLinea(fila) != LlavePropia())
    FijeTercero(Valor(txFacialtercero) + nuevo - anterior);
  else
    FijeAsignado(Valor(txAsignado) + nuevo - anterior);
  reescritura_ = {fila, columna, v->Texto()};
  return true;
}

bool CIPRASICOM::ReviseCliente(int fila, const QString& texto) {
  const QString cuenta = Funciones_Varias::Rellene(texto.trimmed().left(6), 6, QStringLiteral("0"), false, false);
  bool encontrado = false;
  const QString nombre =
      Funciones_Varias::DevuelvaNombreCuenta(txDepositante->text(), txSucursal->text(), cuenta, encontrado);
  if (!encontrado) {
    ciprasicom_cpp::Avise(QStringLiteral("Código de cuenta incorrecto"));
    return false;
  }
  Denominaciones->FijeTexto(fila, kNombre, bolsa_ ? ciprasicom_cpp::kRestringido : nombre);
  reescritura_ = {fila, kCliente, cuenta};
  return true;
}

bool CIPRASICOM::ReviseCustodia(int fila, const QString& texto) {
  ModUtil::EjecuteSql(QStringLiteral("select min(sub_cus) from marbo..CECUSTOD where ltrim(rtrim(nem_cus))=") +
                      ModUtil::EncierreEnComillas(texto.trimmed()) + ciprasicom_cpp::kSalto + QStringLiteral("and ope_sal='N'"));
  const QString sub = Funciones_Varias::HayFila() ? Funciones_Varias::DevuelvaColumna(1) : QString();
  ModUtil::CanceleResultados();
  if (sub.trimmed().isEmpty()) {
    ciprasicom_cpp::Avise(QStringLiteral("Código de custodia incorrecto o no es permitida para asignar valores"));
    return false;
  }
  Denominaciones->FijeTexto(fila, kSbc, sub);
  return true;
}

bool CIPRASICOM::ReviseSubCustodia(int fila, const QString& texto) {
  ModUtil::EjecuteSql(QStringLiteral("select ope_sal from marbo..CECUSTOD where ltrim(rtrim(nem_cus))=") +
                      ModUtil::EncierreEnComillas(Denominaciones->Texto(fila, kCst).trimmed()) + ciprasicom_cpp::kSalto +
                      QStringLiteral("and ltrim(rtrim(sub_cus))=") + ModUtil::EncierreEnComillas(texto.trimmed()));
  const bool hay = Funciones_Varias::HayFila();
  const QString operable = hay ? Funciones_Varias::DevuelvaColumna(1).trimmed() : QString();
  ModUtil::CanceleResultados();
  if (!hay) {
    ciprasicom_cpp::Avise(QStringLiteral("Código de sub-custodia incorrecto"));
    return false;
  }
  if (operable != QLatin1String("N")) {
    ciprasicom_cpp::Avise(QStringLiteral("Custodia/sub-custodia no permitida para asignar valores"));
    return false;
  }
  return true;
}

bool CIPRASICOM::ValideTercero(const QString& depositante, const QString& sucursal) {
  if (depositante.isEmpty() && sucursal.isEmpty()) return false;
  ModUtil::EjecuteSql(QStringLiteral("select tip_dep from marbo..CEDEPOSI") + ciprasicom_cpp::kSalto + QStringLiteral("where nem_dep=") +
                      ModUtil::EncierreEnComillas(depositante) + ciprasicom_cpp::kSalto + QStringLiteral("and nem_suc=") +
                      ModUtil::EncierreEnComillas(sucursal));
  const bool hay = Funciones_Varias::HayFila();
  const QString tipo = hay ? Funciones_Varias::DevuelvaColumna(1).trimmed() : QString();
  ModUtil::CanceleResultados();
  if (!hay) return false;
  return tipo != QLatin1String("PTO") || depositante.trimmed() == txDepositante->text().trimmed() ||
         sucursal.trimmed() == txSucursal->text().trimmed();
}

QString CIPRASICOM::LlavePropia() const {
  return CERUTINA::AjusteIzquierda(txDepositante->text(), 5) + CERUTINA::AjusteIzquierda(txSucursal->text(), 5);
}

QString CIPRASICOM::LlaveLinea(int fila) const {
  return CERUTINA::AjusteIzquierda(Denominaciones->Texto(fila, kDepositante), 5) +
         CERUTINA::AjusteIzquierda(Denominaciones->Texto(fila, kSucursal), 5);
}

bool CIPRASICOM::ReviseDepositante(int fila, int columna, const QString& texto) {
  const QString editado = texto.toUpper();
  const QString llaveAntes = LlaveLinea(fila);
  const QString sucursalAntes = Denominaciones->Texto(fila, kSucursal);
  bool encontrado = false;
  QString sucursal;
  if (columna == kDepositante) {
    txNem_dep->setText(editado);
    txNem_suc->clear();
    ConVal::ValideDepositante(*txNem_dep, *txNem_suc, *txNombre, *txNombreSucursal_, false, 0, encontrado);
    if (!encontrado) {
      ciprasicom_cpp::Avise(QStringLiteral("Depositante indicado no existe"), plataforma::vbExclamation, ciprasicom_cpp::kTituloTercero);
      Denominaciones->FijeTexto(fila, kSucursal, sucursalAntes);
      return false;
    }
    if (txNem_dep->text().trimmed() != txDepositante->text().trimmed()) {
      if (!ValideTercero(txNem_dep->text(), txNem_suc->text())) {
        ciprasicom_cpp::Avise(QStringLiteral("Depositante digitado no es válido, no puede asignar a otro puesto de bolsa"),
              plataforma::vbExclamation, ciprasicom_cpp::kTituloTercero);
        Denominaciones->FijeTexto(fila, kSucursal, sucursalAntes);
        return false;
      }
      sucursal = txNem_suc->text();
    } else {
      sucursal = txSucursal->text();
    }
  } else {
    txNem_dep->setText(Denominaciones->Texto(fila, kDepositante));
    txNem_suc->setText(editado);
    ConVal::ValideDepositante(*txNem_dep, *txNem_suc, *txNombre, *txNombreSucursal_, false, 0, encontrado);
    if (!encontrado) {
      ciprasicom_cpp::Avise(QStringLiteral("Depositante/sucursal indicado no existe"), plataforma::vbExclamation, ciprasicom_cpp::kTituloTercero);
      return false;
    }
    if ((txNem_dep->text().trimmed() != txDepositante->text().trimmed() ||
         txNem_suc->text().trimmed() != txSucursal->text().trimmed()) &&
        !ValideTercero(txNem_dep->text(), txNem_suc->text())) {
      ciprasicom_cpp::Avise(QStringLiteral("Depositante/sucursal digitado no es válido, no puede asignar a otro puesto de bolsa"),
            plataforma::vbExclamation, ciprasicom_cpp::kTituloTercero);
      return false;
    }
    sucursal = editado;
  }
  const QString depositante = columna == kDepositante ? editado : Denominaciones->Texto(fila, kDepositante);
  const QString llaveDespues = CERUTINA::AjusteIzquierda(depositante, 5) + CERUTINA::AjusteIzquierda(sucursal, 5);
  const QString propia = LlavePropia();
  const Numero total = Celda(Denominaciones, fila, kTotal);
  bool cambioDeLado = false;
  if (llaveAntes != propia && llaveDespues == propia) {
    FijeTercero(Valor(txFacialtercero) - total);
    FijeAsignado(Valor(txAsignado) + total);
    cambioDeLado = true;
  } else if (llaveAntes == propia && llaveDespues != propia) {
    if (Celda(Denominaciones, fila, kVendido) > Numero()) {
      ciprasicom_cpp::Avise(QStringLiteral("No se puede asignar a terceros mientras tenga ofertas de venta pendientes, trate "
                           "dividiendo la línea"),
            plataforma::vbExclamation, ciprasicom_cpp::kTituloDenominaciones);
      if (columna == kDepositante) Denominaciones->FijeTexto(fila, kSucursal, sucursalAntes);
      return false;
    }
    FijeTercero(Valor(txFacialtercero) + total);
    FijeAsignado(Valor(txAsignado) - total);
    cambioDeLado = true;
  }
  if (columna == kDepositante) Denominaciones->FijeTexto(fila, kSucursal, sucursal);
  if (cambioDeLado) {
    Denominaciones->FijeTexto(fila, kCliente, QStringLiteral("000000"));
    if (txTipo->text() == QLatin1String("Normal")) {
      const QString custodia = sinCustodia_ ? QString() : QStringLiteral("CUSLI");
      Denominaciones->FijeTexto(fila, kCst, custodia);
      Denominaciones->FijeTexto(fila, kSbc, custodia);
    }
    bool hay = false;
    const QString nombre = Funciones_Varias::DevuelvaNombreCuenta(txDepositante->text(), txSucursal->text(),
                                                                  QStringLiteral("000000"), hay);
    if (hay) {
      Denominaciones->FijeTexto(fila, kNombre, bolsa_ ? ciprasicom_cpp::kRestringido : nombre);
    } else {
      Denominaciones->FijeTexto(fila, kNombre, QStringLiteral("* CÓDIGO INCORRECTO * "));
      Funciones_Varias::Pite();
    }
  }
  txNem_dep->clear();
  txNem_suc->clear();
  txNombre->clear();
  reescritura_ = {fila, columna, editado};
  return true;
}

void CIPRASICOM::AntesDeBorrar(int fila, bool& rechazar) {
  if (Celda(Denominaciones, fila, kVendido) > Numero()) {
    ciprasicom_cpp::Avise(QStringLiteral("Esta denominación no puede ser eliminada mientras tenga ofertas de venta asignadas"));
    rechazar = true;
    return;
  }
  const Numero total = Celda(Denominaciones, fila, kTotal);
  if (LlaveLinea(fila) != LlavePropia())
    FijeTercero(Valor(txFacialtercero) - total);
  else
    FijeAsignado(Valor(txAsignado) - total);
}

// ---------------------------------------------------------------------------------------------
// Keys on the grids.

plataforma::Cuadricula* CIPRASICOM::CuadriculaActiva() const {
  if (!modoDistribucion_) return DenominacionesE;
  return estado_ == QLatin1String("P") ? Denominaciones : nullptr;
}

void CIPRASICOM::Agregue() {
  plataforma::Cuadricula* grid = CuadriculaActiva();
  if (!grid) return;
  grid->TermineEdicion();
  const int fila = grid->FilaActual();
  grid->AgregueLinea(fila < 1 ? -1 : fila);
}

void CIPRASICOM::Borre() {
  plataforma::Cuadricula* grid = CuadriculaActiva();
  if (!grid) return;
  grid->TermineEdicion();
  if (grid->CantidadSeleccionadas() == 0) {
    const int fila = grid->FilaActual() >= 0 ? grid->FilaActual() : grid->CantidadFilas() - 1;
    if (fila >= 0) grid->BorreLinea(fila);
    return;
  }
  // A refused row is unselected, so the others still go.
  for (int fila = grid->SiguienteSeleccionada(-1); fila >= 0; fila = grid->SiguienteSeleccionada(-1)) {
    if (!grid->BorreLinea(fila)) grid->DeseleccioneFilas(fila, fila);
  }
}

void CIPRASICOM::Busque() {
  if (estado_ != QLatin1String("P")) return;
  const int fila = Denominaciones->FilaActual();
  const int columna = Denominaciones->ColumnaActual();
  if (fila < 0) return;
  ObjetoGeneral valor;
  valor.Text = Denominaciones->Texto(fila, columna);
  if (columna == kCliente) {
    CICDCUENTA lista(this);
    lista.pDepositante = txDepositante;
    lista.pSucursal = txSucursal;
    lista.pCuenta = &valor;
    plataforma::MuestreModal(lista);
  } else if (columna == kCst) {
    CICDCUSTOD lista(this);
    lista.fConsulta.InicieConBusqueda = true;
    lista.pCustodia = &valor;
    plataforma::MuestreModal(lista);
  } else if (columna == kDepositante) {
    ObjetoGeneral sucursal;
    sucursal.Text = Denominaciones->Texto(fila, kSucursal);
    CICDDEPOSI lista(this);
    lista.fConsulta.InicieConBusqueda = true;
    lista.pDepositante = &valor;
    lista.pSucursal = &sucursal;
    lista.pCondicionFija = QStringLiteral("tip_dep!='PTO'");
    plataforma::MuestreModal(lista);
  } else {
    return;
  }
  // The value comes back through the column's own check.
  Denominaciones->Modelo().setData(Denominaciones->Modelo().index(fila, columna), valor.Text, Qt::EditRole);
}

// ---------------------------------------------------------------------------------------------
// The denominations editor.

void CIPRASICOM::ConecteEditor() {
  connect(DenominacionesE, &plataforma::Cuadricula::AntesDeEditar, this,
          [](int, int columna, bool& impedir) { impedir = columna == 2; });
  connect(DenominacionesE, &plataforma::Cuadricula::CeldaPorAceptar, this,
          [this](int fila, int columna, const QString& texto, bool& rechazar) {
            ReviseEditor(fila, columna, texto, rechazar);
          });
  connect(DenominacionesE, &plataforma::Cuadricula::AntesDeBorrarLinea, this, [this](int fila, bool&) {
    Fije(txDistribuido, Valor(txDistribuido) - Celda(DenominacionesE, fila, 2));
    Fije(txSaldoD, Valor(txFacialD) - Valor(txDistribuido));
  });
}

void CIPRASICOM::AbraEditor() {
  modoDistribucion_ = false;
  Marco2->hide();
  Denominaciones->hide();
  Marco4->show();
  DenominacionesE->show();
  DenominacionesE->setEnabled(true);
  for (const char* clave : {"buscar", "otra", "dividir", "asigna_tercero", "imprime_asignacion", "tercero_rechaza",
                            "consulta_rechazadas", "denominaciones"})
    MuestreBoton(clave, false);
  Fije(txFacialD, Valor(txFacial) - Valor(txFacialtercero));
  Fije(txDistribuido, Valor(txFacialD));
  Fije(txSaldoD, Numero());
  DenominacionesE->Limpie();
  for (int i = 1; i <= matriz_.Cantidad(); ++i) {
    const ParDenominacion& p = matriz_.Par(i);
    DenominacionesE->AgregueFila({QString::number(p.cantidad), p.valor.Texto(), (Numero(p.cantidad) * p.valor).Texto()});
  }
  DenominacionesE->setFocus();
}

void CIPRASICOM::ReviseEditor(int fila, int columna, const QString& texto, bool& rechazar) {
  if (columna != 0 && columna != 1) return;
  const auto v = ModUtil::LeaNumero(texto);
  const auto mensaje = v ? ReglasAsignacion::RevisEditor(columna, *v, minimo_, multiplo_)
                         : std::optional<QString>(columna == 1 ? QStringLiteral("Monto incorrecto")
                                                               : QStringLiteral("Cantidad de títulos incorrecta"));
  if (mensaje || (columna == 0 && !(v->Redondeado(0) == *v))) {
    ciprasicom_cpp::Avise(mensaje.value_or(QStringLiteral("Cantidad de títulos incorrecta")));
    rechazar = true;
    return;
  }
  const Numero w = Celda(DenominacionesE, fila, 1 - columna);
  DenominacionesE->FijeTexto(fila, 2, (w * *v).Texto());
  Fije(txDistribuido, Valor(txDistribuido) + w * *v - w * Celda(DenominacionesE, fila, columna));
  Fije(txSaldoD, Valor(txFacialD) - Valor(txDistribuido));
}

void CIPRASICOM::CierreEditor() {
  DenominacionesE->TermineEdicion();
  if (!Valor(txSaldoD).EsCero()) {
    ciprasicom_cpp::Avise(QStringLiteral("Suma de denominaciones no coincide con el total de la operación"));
    return;
  }
  for (int f = DenominacionesE->CantidadFilas() - 1; f >= 0; --f)
    if (Celda(DenominacionesE, f, 2) <= Numero()) DenominacionesE->ElimineFila(f);
  matriz_.Limpie();
  for (int f = 0; f < DenominacionesE->CantidadFilas(); ++f)
    matriz_.AgregueAlFinal(ReglasAsignacion::Entero(Celda(DenominacionesE, f, 0)), Celda(DenominacionesE, f, 1));
  DenominacionesE->Limpie();
  OrdenarMatriz();
  matriz_.FusioneIguales();
  modoDistribucion_ = true;
  Marco4->hide();
  DenominacionesE->hide();
  Marco2->show();
  Denominaciones->show();
  MuestreBoton("otra", true);
  const QString perfil = Perfil();
  const bool soloVista = fueraDeHorario_ || perfil == QLatin1String("COSUG") || perfil == QLatin1String("GCONS") ||
                         estado_ != QLatin1String("P") || tipo_ == QLatin1String("P");
  if (!soloVista) {
    MuestreTeclasEdicion();
    Denominaciones->setEnabled(true);
    Denominaciones->setFocus();
  } else {
    Denominaciones->setEnabled(false);
  }
}

// ---------------------------------------------------------------------------------------------
// The split of a line with sale offers.

void CIPRASICOM::Divida() {
  const int fila = Denominaciones->FilaActual();
  if (fila < 0) {
    ciprasicom_cpp::Avise(QStringLiteral("Debe escoger una denominación con oferta de venta para dividir"));
    return;
  }
  const Numero vendido = Celda(Denominaciones, fila, kVendido);
  if (vendido.EsCero()) {
    ciprasicom_cpp::Avise(QStringLiteral("La denominación escogida para dividir NO tiene oferta de venta"));
    return;
  }
  ObjetoGeneral nuevo, nuevoVendido;
  nuevo.Text = nuevoVendido.Text = QStringLiteral("0");
  const Numero titulos = Celda(Denominaciones, fila, kTitulos);
  const Numero cantidad = Celda(Denominaciones, fila, kCantidad);
  const Numero total = Celda(Denominaciones, fila, kTotal);
  if (!fungible_) {
    CIUTDIDT dialogo(this);
    dialogo.pCantTotal = ReglasAsignacion::Entero(titulos);
    dialogo.pCantVendido = ReglasAsignacion::Entero(vendido.Divida(cantidad, 6).value_or(Numero()));
    dialogo.pMonto = cantidad;
    dialogo.pNuevo = &nuevo;
    dialogo.pVendido = &nuevoVendido;
    dialogo.Muestre();
  } else {
    CIUTDIDF dialogo(this);
    dialogo.pCantTotal = ReglasAsignacion::Entero(total);
    dialogo.pCantVendido = ReglasAsignacion::Entero(vendido);
    dialogo.pNuevo = &nuevo;
    dialogo.pVendido = &nuevoVendido;
    dialogo.Muestre();
  }
  const Numero parte = ModUtil::LeaNumero(nuevo.Text).value_or(Numero());
  const Numero partevendida = ModUtil::LeaNumero(nuevoVendido.Text).value_or(Numero());
  if (!(parte > Numero())) return;
  QStringList linea;
  for (int c = 0; c < kColumnasLinea; ++c) linea << Denominaciones->Texto(fila, c);
  if (!fungible_) {
    linea[kTitulos] = parte.Texto();
    linea[kTotal] = (cantidad * parte).Texto();
    linea[kVendido] = (cantidad * partevendida).Texto();
    Denominaciones->FijeTexto(fila, kTitulos, (titulos - parte).Texto());
  } else {
    linea[kTitulos] = QStringLiteral("1");
    linea[kCantidad] = linea[kTotal] = parte.Texto();
    linea[kVendido] = partevendida.Texto();
    Denominaciones->FijeTexto(fila, kTitulos, QStringLiteral("1"));
    Denominaciones->FijeTexto(fila, kCantidad, (total - parte).Texto());
  }
  Denominaciones->FijeTexto(fila, kTotal, (total - ModUtil::LeaNumero(linea[kTotal]).value_or(Numero())).Texto());
  Denominaciones->FijeTexto(fila, kVendido,
                            (vendido - ModUtil::LeaNumero(linea[kVendido]).value_or(Numero())).Texto());
  Denominaciones->AgregueFila(linea, fila);
  Denominaciones->setFocus();
  plataforma::EnvieTeclas(QStringLiteral("{UP}"));
}
