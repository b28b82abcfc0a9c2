#include "intl/assignment/CIPRASIDEP.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QVBoxLayout>

#include "foundation/Funciones_Varias.h"
#include "foundation/Funciones_Varias_Campos.h"
#include "foundation/Funciones_Varias_Controles.h"
#include "foundation/Funciones_Varias_Nombres.h"
#include "foundation/ModUtil_FormatosVisuales.h"
#include "foundation/ModUtil_Literales.h"
#include "foundation/ModUtil_Sesion.h"
#include "foundation/NumeroDecimal.h"
#include "picklists/ConVal_Escoja.h"
#include "picklists/EtiquetaClic.h"
#include "platform/ui/BarraHerramientas.h"
#include "platform/ui/CajaMascara.h"
#include "platform/ui/Cuadricula.h"
#include "platform/ui/EjecutorModal.h"
#include "platform/ui/EventosFoco.h"
#include "platform/ui/Mensajes.h"

namespace ciprasidep_cpp {

const struct {
  const char* clave;
  const char* ayuda;
} kBotones[] = {
    {"confirmar", "Aplicar asignación de terceros"},
    {"agregar", "Agregar una línea de depositante tercero"},
    {"borrar", "Eliminar las depositantes seleccionados"},
    {"buscar", "Búsqueda de códigos de depositantes"},
    {"salir", "Terminar"},
};

const struct {
  const char* titulo;
  const char* formato;
} kColumnas[] = {{"Depositante", ""},   {"Sucursal", ""}, {"Nombre", ""},          {"Denominaciones", "#,##0"},
                 {"Monto", "#,##0.00"}, {"con_ope", ""},  {"Indicador existe", ""}};

}  // namespace ciprasidep_cpp

CIPRASIDEP::CIPRASIDEP(QWidget* padre) : QDialog(padre) {
  setObjectName(QStringLiteral("CIPRASIDEP"));
  setWindowTitle(QStringLiteral("Consulta de asignación de compra a Depositantes Terceros"));
  Menu = new plataforma::BarraHerramientas(this);
  Menu->setObjectName(QStringLiteral("Menu"));
  for (const auto& b : ciprasidep_cpp::kBotones) Menu->AgregueBoton(QString::fromLatin1(b.clave), QString::fromUtf8(b.ayuda));
  connect(Menu, &plataforma::BarraHerramientas::BotonPulsado, this, [this](const QString& c) { Menu_ButtonClick(c); });

  auto* marco = new QGroupBox(this);
  auto* rejilla = new QGridLayout(marco);
  auto caja = [&](const char* nombre) {
    auto* c = new QLineEdit(marco);
    c->setObjectName(QString::fromLatin1(nombre));
    c->setEnabled(false);
    return c;
  };
  txOperacion = caja("txOperacion");
  txDepositante = caja("txDepositante");
  txSucursal = caja("txSucursal");
  txEmisor = caja("txEmisor");
  txInstru = caja("txInstru");
  txSerie = caja("txSerie");
  txFacial = new plataforma::CajaMascara(marco);
  txFacial->setObjectName(QStringLiteral("txFacial"));
  txFacial->FijeFormato(ModUtil::Formato(QStringLiteral("#,##0.00")));
  txFacial->setEnabled(false);
  etNem_dep = new EtiquetaClic(QStringLiteral("Depositante"), marco);
  etNem_dep->setObjectName(QStringLiteral("etNem_dep"));
  // A code chosen there only changes the two codes shown.
  etNem_dep->alClic = [this] { ConVal::EscojaDepositante(*txDepositante, *txSucursal, false); };
  rejilla->addWidget(new QLabel(QStringLiteral("Número de operación"), marco), 0, 0);
  rejilla->addWidget(txOperacion, 0, 1);
  rejilla->addWidget(etNem_dep, 0, 2);
  rejilla->addWidget(txDepositante, 0, 3);
  rejilla->addWidget(txSucursal, 0, 4);
  rejilla->addWidget(new QLabel(QStringLiteral("Emisor"), marco), 1, 0);
  rejilla->addWidget(txEmisor, 1, 1);
  rejilla->addWidget(new QLabel(QStringLiteral("Instru."), marco), 1, 2);
  rejilla->addWidget(txInstru, 1, 3);
  rejilla->addWidget(new QLabel(QStringLiteral("Serie/Isin"), marco), 2, 0);
  rejilla->addWidget(txSerie, 2, 1);
  rejilla->addWidget(new QLabel(QStringLiteral("Valor facial"), marco), 2, 2);
  rejilla->addWidget(txFacial, 2, 3);

  Terceros = new plataforma::Cuadricula(this);
  Terceros->setObjectName(QStringLiteral("Terceros"));
  Terceros->FijeColumnas(7);
  for (int c = 0; c < 7; ++c) {
    Terceros->FijeTituloColumna(c, QString::fromUtf8(ciprasidep_cpp::kColumnas[c].titulo));
    if (*ciprasidep_cpp::kColumnas[c].formato) {
      Terceros->FijeFormatoColumna(c, ModUtil::Formato(QString::fromLatin1(ciprasidep_cpp::kColumnas[c].formato)));
      Terceros->FijeAlineacionColumna(c, Qt::AlignRight | Qt::AlignVCenter);
    }
  }

  auto* columna = new QVBoxLayout(this);
  columna->setMenuBar(Menu);
  columna->addWidget(marco);
  columna->addWidget(Terceros, 1);

  plataforma::InstaleEntrada(txOperacion, [this] { Funciones_Varias::SeleccioneTexto(txOperacion); });
  plataforma::InstaleSalida(txOperacion, [this] {
    if (txOperacion->isEnabled()) CargueOperacion();
  });
}

int CIPRASIDEP::Muestre() {
  if (!Cargue()) return QDialog::Rejected;
  return plataforma::MuestreModal(*this);
}

bool CIPRASIDEP::Cargue() {
  txDepositante->setText(pDepositante.Texto());
  txSucursal->setText(pSucursal.Texto());
  txEmisor->setText(pEmisor.Texto());
  txInstru->setText(pInstru.Texto());
  txSerie->setText(pSerie.Texto());
  txFacial->FijeTexto(ModUtil::LeaNumeroInicial(pFacial.Texto()).Texto());
  const QString operacion = pOperacion.Texto();
  if (Funciones_Varias::EsVacio(operacion)) {
    txOperacion->setEnabled(true);
    return true;
  }
  txOperacion->setText(operacion);
  if (CargueOperacion()) return true;
  plataforma::MsgBox(QStringLiteral("Operación [") + operacion + QStringLiteral("] no existe"), plataforma::vbOKOnly,
                     QStringLiteral("Imposible procesarla"));
  close();
  return false;
}

bool CIPRASIDEP::CargueOperacion() {
  Funciones_Varias::RelleneCampo(txOperacion, 12, QStringLiteral("0"), false, true);
  if (txOperacion->text().trimmed().isEmpty()) return false;
  ModUtil::EjecuteSql(QStringLiteral("exec custodia..sp_EST_valideoperacion ") +
                      ModUtil::EncierreEnComillas(txOperacion->text()) + QLatin1Char(',') +
                      ModUtil::EncierreEnComillas(txDepositante->text()) + QLatin1Char(',') +
                      ModUtil::EncierreEnComillas(txSucursal->text()) + QStringLiteral(",2"));
  if (!Funciones_Varias::HayFila()) {
    ModUtil::CanceleResultados();
    plataforma::MsgBox(QStringLiteral("Operación no registrada"));
    return false;
  }
  if (ModUtil::LeaNumeroInicial(Funciones_Varias::DevuelvaColumna(1)) < ModUtil::NumeroDecimal()) {
    const int codigo = Funciones_Varias::DevuelvaColumna(2).trimmed().toInt();
    ModUtil::CanceleResultados();
    plataforma::MsgBox(Funciones_Varias::DescribaErrorAsignacion(codigo), plataforma::vbExclamation);
    return false;
  }
  Terceros->Limpie();
  do {
    QStringList linea;
    for (int c = 2; c <= 7; ++c) linea << Funciones_Varias::DevuelvaColumna(c).trimmed();
    linea << QStringLiteral("1");
    Terceros->AgregueFila(linea);
  } while (Funciones_Varias::HayFila());
  ModUtil::CanceleResultados();
  txOperacion->setEnabled(false);
  for (const char* clave : {"confirmar", "agregar", "borrar", "buscar"})
    Menu->Boton(QString::fromLatin1(clave))->setVisible(false);
  Terceros->setEnabled(false);
  return true;
}

void CIPRASIDEP::Menu_ButtonClick(const QString& clave) {
  if (clave == QLatin1String("salir")) close();
}
