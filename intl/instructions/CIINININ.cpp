// The printout's form: its filters, ranges and the toolbar that picks the destination.
#include "intl/instructions/CIINININ.h"

#include <QCheckBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QRadioButton>
#include <QTabWidget>
#include <QVBoxLayout>

#include "foundation/CERUTINA.h"
#include "foundation/CETBAR.h"
#include "foundation/ConVal.h"
#include "foundation/Funciones_Varias.h"
#include "foundation/Funciones_Varias_Controles.h"
#include "foundation/Funciones_Varias_Fechas.h"
#include "foundation/Int_Funciones.h"
#include "foundation/ModUtil_Literales.h"
#include "foundation/ModUtil_Parametros.h"
#include "foundation/ModUtil_Sesion.h"
#include "foundation/ModUtil_Teclas.h"
#include "picklists/ConVal_Escoja.h"
#include "picklists/EtiquetaClic.h"
#include "platform/ui/BarraHerramientas.h"
#include "platform/ui/Cuadricula.h"
#include "platform/ui/EventosFoco.h"
#include "platform/ui/FiltroTeclas.h"

namespace ciininin_cpp {

const char* const kTitulos[] = {
    "DEPOSITANTE", "DESCRIPCION DEP", "SUCURSAL", "CUSTODIO", "DESCRIPCION CUSTODIO", "INSTRUCCION",
    "TIPO INSTRUCCION", "DESCRIPCION TIPO", "FECHA INSTRUCCION", "OPERACION", "CUENTA", "CONTRAPARTE",
    "DESCRIPCION CONTRAPARTE", "ISIN", "MONEDA", "DESCRIPCION MONEDA", "PRECIO", "FECHA NEGOCIACION",
    "FECHA EST CIERRE", "ESTADO", "VALOR NOMINAL", "VALOR TRANSADO", "INCLUYE", "AUTORIZA", "ANULA",
    "FECHA CIERRE", "BANCO LOCAL", "CUENTA LOCAL", "PAIS", "BANCO INTERNACIONAL", "LOCALIZACION",
    "BRANCH CODE", "CUENTA INTERNACIONAL", "TIPO DE INSTRUCCION", "EMISOR", "NOMBRE EMISOR", "INSTRUMENTO",
    "NOMBRE INSTRUMENTO", "COMENTARIO"};

}  // namespace ciininin_cpp

CIINININ::CIINININ(QWidget* padre) : QDialog(padre) {
  setObjectName(QStringLiteral("CIINININ"));
  setWindowTitle(QStringLiteral("Impresión de instrucciones"));
  auto* columna = new QVBoxLayout(this);
  Tbar2 = new plataforma::BarraHerramientas(this);
  Tbar2->setObjectName(QStringLiteral("Tbar2"));
  Tbar2->AgregueBoton(QStringLiteral("imprimir"), QStringLiteral("Imprimir"));
  Tbar2->AgregueBoton(QStringLiteral("visualizar"), QStringLiteral("Visualizar"));
  Tbar2->AgregueBoton(QStringLiteral("ascii"), QStringLiteral("Ascii"));
  Tbar2->AgregueBoton(QStringLiteral("salir"), QStringLiteral("Salir"));
  columna->addWidget(Tbar2);

  seIgnorarNulas = new QCheckBox(QStringLiteral("Ignorar instrucciones anuladas"), this);
  seReimpresion = new QCheckBox(QStringLiteral("Reimpresión"), this);
  columna->addWidget(seIgnorarNulas);
  columna->addWidget(seReimpresion);

  ceCriterio = new QTabWidget(this);
  ceCriterio->setObjectName(QStringLiteral("ceCriterio"));
  txCriterio = Caja("txCriterio");
  txCriterio->setReadOnly(true);
  ceCriterio->addTab(txCriterio, QStringLiteral("Criterio"));
  auto* filtros = new QWidget(ceCriterio);
  auto* formulario = new QFormLayout(filtros);
  etDepositante = new EtiquetaClic(QStringLiteral("Código de depositante"), filtros);
  etSucursal = new EtiquetaClic(QStringLiteral("Código de sucursal"), filtros);
  etCustodio = new EtiquetaClic(QStringLiteral("Código de custodio"), filtros);
  txDepositante = Caja("txDepositante");
  txNom_dep = Caja("txNom_dep");
  txSucursal = Caja("txSucursal");
  txNom_suc = Caja("txNom_suc");
  txCustodio = Caja("txCustodio");
  txNombreCustodio = Caja("txNombreCustodio");
  for (QLineEdit* nombre : {txNom_dep, txNom_suc, txNombreCustodio}) nombre->setReadOnly(true);
  const auto par = [](QLineEdit* codigo, QLineEdit* nombre) {
    auto* fila = new QHBoxLayout;
    fila->addWidget(codigo);
    fila->addWidget(nombre, 1);
    return fila;
  };
  formulario->addRow(etDepositante, par(txDepositante, txNom_dep));
  formulario->addRow(etSucursal, par(txSucursal, txNom_suc));
  formulario->addRow(etCustodio, par(txCustodio, txNombreCustodio));
  ceCriterio->addTab(filtros, QStringLiteral("Filtrar para "));
  columna->addWidget(ceCriterio);
  seCriterio = new QCheckBox(QStringLiteral("Utilizar el criterio de búsqueda"), this);
  columna->addWidget(seCriterio);

  opFecha = new QRadioButton(QStringLiteral("Por fecha"), this);
  opInstruccion = new QRadioButton(QStringLiteral("Por número de instrucción"), this);
  auto* criterio = new QHBoxLayout;
  criterio->addWidget(opFecha);
  criterio->addWidget(opInstruccion);
  columna->addLayout(criterio);
  ceRango = new QTabWidget(this);
  ceRango->setObjectName(QStringLiteral("ceRango"));
  txInsDesde = Caja("txInsDesde");
  txInsHasta = Caja("txInsHasta");
  txFecDesde = Caja("txFecDesde");
  txFecHasta = Caja("txFecHasta");
  auto* numeros = new QWidget(ceRango);
  auto* n = new QFormLayout(numeros);
  n->addRow(QStringLiteral("Desde"), txInsDesde);
  n->addRow(QStringLiteral("Hasta"), txInsHasta);
  auto* fechas = new QWidget(ceRango);
  auto* f = new QFormLayout(fechas);
  f->addRow(QStringLiteral("Desde"), txFecDesde);
  f->addRow(QStringLiteral("Hasta"), txFecHasta);
  ceRango->addTab(numeros, QStringLiteral("Instrucciones"));
  ceRango->addTab(fechas, QStringLiteral("Fechas"));
  columna->addWidget(ceRango);

  Instrucciones = new plataforma::Cuadricula(this);
  Instrucciones->setObjectName(QStringLiteral("Instrucciones"));
  Instrucciones->FijeColumnas(static_cast<int>(std::size(ciininin_cpp::kTitulos)));
  for (int c = 0; c < static_cast<int>(std::size(ciininin_cpp::kTitulos)); ++c)
    Instrucciones->FijeTituloColumna(c, QString::fromLatin1(ciininin_cpp::kTitulos[c]));
  columna->addWidget(Instrucciones, 1);

  for (QLineEdit* codigo : {txDepositante, txSucursal})
    plataforma::InstaleFiltroTeclas(codigo, [](int& tecla) { ModUtil::FiltreTeclaCodigo(tecla); });
  for (QLineEdit* numero : {txInsDesde, txInsHasta, txCustodio})
    plataforma::InstaleFiltroTeclas(numero, [numero](int& tecla) { ModUtil::AD(numero, tecla, 0); });
  for (QWidget* w : std::initializer_list<QWidget*>{seIgnorarNulas, seReimpresion, seCriterio, opFecha, opInstruccion})
    plataforma::InstaleFiltroTeclas(w, [w](int& tecla) { Funciones_Varias::AvanceConEnter(w, tecla); });
  plataforma::InstaleSalida(txDepositante,
                            [this] { ConVal::SalgaDepositanteFiltro(*txDepositante, *txSucursal, *txNom_dep, *txNom_suc); });
  plataforma::InstaleSalida(txSucursal, [this] {
    if (txSucursal->text().trimmed().isEmpty()) return;
    bool encontrado = false;
    ConVal::ValideDepositante(*txDepositante, *txSucursal, *txNom_dep, *txNom_suc, true, 0, encontrado);
  });
  plataforma::InstaleSalida(txCustodio, [this] {
    bool encontrado = false;
    ConVal::ValideCustodio(*txCustodio, *txNombreCustodio, true, encontrado, true);
  });
  for (QLineEdit* fecha : {txFecDesde, txFecHasta})
    plataforma::InstaleSalidaValidada(
        fecha, [fecha] { return Funciones_Varias::ValideFecha(fecha, false, true, false, false); });
  for (EtiquetaClic* etiqueta : {etDepositante, etSucursal})
    etiqueta->alClic = [this] { ConVal::EscojaDepositante(*txDepositante, *txSucursal, false); };
  etCustodio->alClic = [this] {
    ConVal::EscojaCustodio(*txCustodio, false);
    bool encontrado = false;
    ConVal::ValideCustodio(*txCustodio, *txNombreCustodio, true, encontrado, true);
  };
  connect(opInstruccion, &QRadioButton::clicked, this, [this] { SeleccioneRango(0); });
  connect(opFecha, &QRadioButton::clicked, this, [this] { SeleccioneRango(1); });
  connect(seCriterio, &QCheckBox::clicked, this, [this](bool marcado) {
    ceCriterio->setTabEnabled(0, marcado);
    ceCriterio->setTabEnabled(1, !marcado);
    ceCriterio->setCurrentIndex(marcado ? 0 : 1);
  });
  connect(Tbar2, &plataforma::BarraHerramientas::BotonPulsado, this, [this](const QString& clave) {
    const QString k = clave.toLower();
    if (k == QLatin1String("salir")) return void(reject());
    gDestino = k == QLatin1String("imprimir")     ? QStringLiteral("IMPRESORA")
               : k == QLatin1String("visualizar") ? QStringLiteral("PANTALLA")
                                                  : QStringLiteral("ARCHIVO");
    GenereImpresion();
  });
}

QLineEdit* CIINININ::Caja(const char* nombre) {
  auto* caja = new QLineEdit(this);
  caja->setObjectName(QString::fromLatin1(nombre));
  plataforma::InstaleEntrada(caja, [caja] { Funciones_Varias::SeleccioneTexto(caja); });
  plataforma::InstaleFiltroTeclas(caja, [caja](int& tecla) { Funciones_Varias::AvanceConEnter(caja, tecla); });
  return caja;
}

void CIINININ::Cargue() {
  // Other companies print only their own instructions.
  if (ModUtil::DevuelvaParametro("i") != QLatin1String("BOLSA")) {
    txDepositante->setText(ModUtil::DevuelvaParametro("t"));
    txSucursal->setText(ModUtil::DevuelvaParametro("e"));
    bool encontrado = false;
    ConVal::ValideDepositante(*txDepositante, *txSucursal, *txNom_dep, *txNom_suc, false, 0, encontrado);
    for (QWidget* w : std::initializer_list<QWidget*>{txDepositante, txSucursal, etDepositante, etSucursal})
      w->setEnabled(false);
  }
  seIgnorarNulas->setChecked(true);
  CETBAR::AplaneBarra(Tbar2);
  opInstruccion->setChecked(true);
  SeleccioneRango(0);
  const bool conCriterio = !pCriterio.isEmpty();
  if (conCriterio) txCriterio->setText(pDescripcion);
  seCriterio->setChecked(conCriterio);
  seCriterio->setEnabled(conCriterio);
  ceCriterio->setTabEnabled(0, conCriterio);
  ceCriterio->setTabEnabled(1, !conCriterio);
  ceCriterio->setCurrentIndex(conCriterio ? 0 : 1);
  if (pInstruccion > 0) {
    txInsDesde->setText(QString::number(pInstruccion));
    txInsHasta->setText(QString::number(pInstruccion));
  }
  const QString hoy = Int_Funciones::DevuelvaFechaTrabajo();
  txFecDesde->setText(hoy);
  txFecHasta->setText(hoy);
}

void CIINININ::SeleccioneRango(int n) {
  ceRango->setTabEnabled(n, true);
  ceRango->setTabEnabled(1 - n, false);
  ceRango->setCurrentIndex(n);
}
