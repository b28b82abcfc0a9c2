#include "intl/transfers/CIUTVERVAL.h"

#include <QPixmap>
#include <QVBoxLayout>

#include "foundation/ControlesPantalla.h"
#include "foundation/Funciones_Varias.h"
#include "foundation/Funciones_Varias_Controles.h"
#include "foundation/ModUtil_FormatosVisuales.h"
#include "foundation/ModUtil_Literales.h"
#include "foundation/ModUtil_Parametros.h"
#include "foundation/ModUtil_Sesion.h"
#include "foundation/NumeroDecimal.h"
#include "intl/transfers/CIUTINGVAL.h"
#include "platform/ui/Cuadricula.h"
#include "platform/ui/EjecutorModal.h"
#include "platform/ui/Mensajes.h"

namespace ciutverval_cpp {

const QString kSalto = QStringLiteral("\r\n");
constexpr int kImagenVer = 3, kImagenNoVer = 4;

// The columns of the titles grid.
enum ColumnaTitulos { kTitulo, kVencimiento, kMonto, kVersion };
// And of the coupons grid.
enum ColumnaCupones { kCupon, kInicio, kVenceCupon, kMontoCupon, kVersionCupon };

QIcon Cuadro(Qt::GlobalColor color) {
  QPixmap p(16, 16);
  p.fill(color);
  return QIcon(p);
}

plataforma::Cuadricula* Rejilla(QWidget* padre, const char* nombre, std::initializer_list<const char*> titulos) {
  auto* r = CreeCuadricula(padre, nombre, titulos);
  r->FijeEditable(false);
  return r;
}

}  // namespace ciutverval_cpp

CIUTVERVAL::CIUTVERVAL(QWidget* padre) : QDialog(padre) {
  setObjectName(QStringLiteral("CIUTVERVAL"));
  setWindowTitle(QStringLiteral("Valores asociados al lote"));
  for (Qt::GlobalColor c : {Qt::green, Qt::red, Qt::blue, Qt::gray}) imagenes_.Agregue(QString(), ciutverval_cpp::Cuadro(c));
  const BotonPantalla botones[] = {{"agregar", "Incluir nuevos valores"},
                                   {"borrar", "Eliminar los valores escogidos"},
                                   {"ver", "Ver cupones: [ NO ]"},
                                   {"salir", "Terminar este programa"}};
  BarraMenu = CreeBarra(this, "BarraMenu", botones);
  BarraMenu->FijeImagenes(&imagenes_);
  BarraMenu->Boton(QStringLiteral("ver"))->setIcon(imagenes_.Imagen(ciutverval_cpp::kImagenNoVer));

  dtTitulos = ciutverval_cpp::Rejilla(this, "dtTitulos", {"Título", "Vencimiento", "Monto", "Timestamp"});
  dtTitulos->setSelectionMode(QAbstractItemView::ExtendedSelection);
  dtTitulos->FijeFormatoColumna(ciutverval_cpp::kMonto, ModUtil::Formato(QStringLiteral("#,##0.00")));
  dtCupones = ciutverval_cpp::Rejilla(this, "dtCupones", {"Cupón", "Inicio", "Vencimiento", "Monto", "Timestamp"});
  dtCupones->FijeFormatoColumna(ciutverval_cpp::kMontoCupon, ModUtil::Formato(QStringLiteral("#,##0.00")));

  auto* columna = new QVBoxLayout(this);
  columna->setMenuBar(BarraMenu);
  columna->addWidget(dtTitulos, 1);
  columna->addWidget(dtCupones, 1);
  connect(BarraMenu, &plataforma::BarraHerramientas::BotonPulsado, this, [this](const QString& c) { Menu(c); });
  connect(dtTitulos, &plataforma::Cuadricula::CambioDeFila, this, [this] { LleneCupones(); });
}

void CIUTVERVAL::Cargue() {
  ModUtil::EjecuteSql(QStringList{QStringLiteral("select estado_lot"), QStringLiteral("from custodia..INT_LOTE"),
                                  QStringLiteral("where lote=") + QString::number(pLote)}
                          .join(ciutverval_cpp::kSalto));
  estado_ = Funciones_Varias::HayFila() ? Funciones_Varias::DevuelvaColumna(1).trimmed() : QStringLiteral("N");
  ModUtil::CanceleResultados();
  LleneTitulos();
}

void CIUTVERVAL::LleneTitulos() {
  dtTitulos->Limpie();
  ModUtil::EjecuteSql(QStringLiteral("select num_titulo, convert(char(10),fecha_vencim,103), monto, timestamp") +
                      QStringLiteral(" from custodia..INT_TMP_TITULO holdlock") + QStringLiteral(" where lote=") +
                      QString::number(pLote) + QStringLiteral(" and consecutivo=") + QString::number(pConsecutivo));
  while (Funciones_Varias::HayFila()) {
    QStringList fila;
    for (int c = 1; c <= 4; ++c) fila << Funciones_Varias::DevuelvaColumna(c);
    dtTitulos->AgregueFila(fila);
  }
  ModUtil::CanceleResultados();
}

void CIUTVERVAL::LleneCupones() {
  dtCupones->Limpie();
  const std::vector<int> escogidos = dtTitulos->FilasSeleccionadas();
  if (!verCupones_ || escogidos.size() != 1) return;
  ModUtil::EjecuteSql(
      QStringList{QStringLiteral("select num_cupon, convert(char(10),fecha_inicio,103),"
                                 "convert(char(10),fecha_vencim,103), monto, timestamp"),
                  QStringLiteral("from custodia..INT_TMP_CUPON holdlock"),
                  QStringLiteral("where lote=") + QString::number(pLote),
                  QStringLiteral("and consecutivo=") + QString::number(pConsecutivo),
                  QStringLiteral("and num_titulo=") + ModUtil::EncierreEnComillas(dtTitulos->Texto(escogidos[0], ciutverval_cpp::kTitulo))}
          .join(ciutverval_cpp::kSalto));
  while (Funciones_Varias::HayFila()) {
    QStringList fila;
    for (int c = 1; c <= 4; ++c) fila << Funciones_Varias::DevuelvaColumna(c);
    dtCupones->AgregueFila(fila);
  }
  ModUtil::CanceleResultados();
}

void CIUTVERVAL::Menu(const QString& clave) {
  const QString k = clave.toLower();
  if (k == QLatin1String("agregar")) {
    if (estado_ != QLatin1String("I")) {
      plataforma::MsgBox(QStringLiteral("Lote cerrado, no puede incluir valores"));
      return;
    }
    CIUTINGVAL generacion(this);
    generacion.pLote = pLote;
    generacion.pConsecutivo = pConsecutivo;
    if (generacion.Cargue()) plataforma::MuestreModal(generacion);
    LleneTitulos();
    dtTitulos->setFocus();
  } else if (k == QLatin1String("ver")) {
    verCupones_ = !verCupones_;
    LleneCupones();
    QAction* ver = BarraMenu->Boton(QStringLiteral("ver"));
    ver->setToolTip(QStringLiteral("Ver cupones: [ ") + (verCupones_ ? QStringLiteral("SI") : QStringLiteral("NO")) +
                    QStringLiteral(" ]"));
    ver->setIcon(imagenes_.Imagen(verCupones_ ? ciutverval_cpp::kImagenVer : ciutverval_cpp::kImagenNoVer));
  } else if (k == QLatin1String("borrar")) {
    EliminarTitulos();
  } else if (k == QLatin1String("salir")) {
    close();
  }
}

void CIUTVERVAL::EliminarTitulos() {
  if (estado_ != QLatin1String("I")) {
    plataforma::MsgBox(QStringLiteral("Lote cerrado, no puede eliminar valores"));
    return;
  }
  const std::vector<int> escogidos = dtTitulos->FilasSeleccionadas();
  if (escogidos.empty()) {
    plataforma::MsgBox(QStringLiteral("No hay títulos seleccionados para eliminar"));
    return;
  }
  const QString cuantos = escogidos.size() == 1
                              ? QStringLiteral("este título")
                              : QStringLiteral("[") + QString::number(escogidos.size()) + QStringLiteral("] títulos");
  if (!Funciones_Varias::Pregunte(QStringLiteral("Eliminará ") + cuantos + QStringLiteral(" de sus registros temporales"),
                                  QStringLiteral("desea proceder"), QStringLiteral("Eliminación de títulos")))
    return;
  // From the last to the first: removing a row never moves one still to be removed.
  for (auto fila = escogidos.rbegin(); fila != escogidos.rend(); ++fila)
    if (ElimineTitulo(*fila)) dtTitulos->ElimineFila(*fila);
}

// Only a first column 0 is a removal; a refusal keeps the row.
bool CIUTVERVAL::ElimineTitulo(int fila) {
  const QString titulo = dtTitulos->Texto(fila, ciutverval_cpp::kTitulo);
  const QString monto = ModUtil::LeaNumero(dtTitulos->Texto(fila, ciutverval_cpp::kMonto).remove(QLatin1Char(',')))
                            .value_or(ModUtil::NumeroDecimal())
                            .Texto();
  // The row version goes bare after "0x": only one read as such goes.
  const QString version = ModUtil::VersionSql(dtTitulos->Texto(fila, ciutverval_cpp::kVersion));
  if (version.isEmpty()) {
    plataforma::MsgBox(QStringLiteral("El título ") + titulo.trimmed() +
                       QStringLiteral(" no tiene una versión válida; no se eliminó"));
    return false;
  }
  const QString despues = QStringList{QStringLiteral("E,INT_TMP_TITULO"), QString::number(pLote),
                                      QString::number(pConsecutivo), titulo, monto, dtTitulos->Texto(fila, ciutverval_cpp::kVencimiento)}
                              .join(QLatin1Char(','));
  ModUtil::EjecuteSql(QStringList{QStringLiteral("execute custodia..sp_baja_INT_TMP_TITULO"),
                                  QStringLiteral(" @lote=") + QString::number(pLote),
                                  QStringLiteral(",@consecutivo=") + QString::number(pConsecutivo),
                                  QStringLiteral(",@num_titulo=") + ModUtil::EncierreEnComillas(titulo),
                                  QStringLiteral(",@timestamp=0x") + version,
                                  QStringLiteral(",@sistema='VORTA'"), QStringLiteral(",@cod_pro='CIMAVALO'"),
                                  QStringLiteral(",@nem_emp=") +
                                      ModUtil::EncierreEnComillas(ModUtil::DevuelvaParametro("t")),
                                  QStringLiteral(",@usuario=") +
                                      ModUtil::EncierreEnComillas(ModUtil::DevuelvaParametro("u")),
                                  QStringLiteral(",@datos_antes=null"),
                                  QStringLiteral(",@datos_despues=") + ModUtil::EncierreEnComillas(despues)}
                          .join(ciutverval_cpp::kSalto));
  if (!Funciones_Varias::HayFila()) {
    ModUtil::CanceleResultados();
    plataforma::MsgBox(
        QStringLiteral("No se recibió información del servidor de base de datos respecto a la eliminación"));
    return false;
  }
  const bool eliminado = Funciones_Varias::DevuelvaColumna(1).trimmed() == QLatin1String("0");
  ModUtil::CanceleResultados();
  return eliminado;
}
