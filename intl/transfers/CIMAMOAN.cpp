#include "intl/transfers/CIMAMOAN.h"

#include <QComboBox>
#include <QGroupBox>
#include <QLineEdit>
#include <QVBoxLayout>

#include "foundation/ControlesPantalla.h"
#include "foundation/Funciones_Varias.h"
#include "foundation/ModUtil_Literales.h"
#include "foundation/ModUtil_Parametros.h"
#include "foundation/ModUtil_Sesion.h"
#include "intl/transfers/CIPRDEMA.h"
#include "intl/transfers/RejillaCampos.h"
#include "platform/ui/Cuadricula.h"
#include "platform/ui/EjecutorModal.h"
#include "platform/ui/Mensajes.h"

namespace cimamoan_cpp {

const QString kTipos = QStringLiteral("DC");

}  // namespace cimamoan_cpp

CIMAMOAN::CIMAMOAN(QWidget* padre) : QWidget(padre) {
  setObjectName(QStringLiteral("CIMAMOAN"));
  setWindowTitle(QStringLiteral("Movimientos a anotaciones a la custodia internacional"));
  // "borrar" and "imprimir" are hidden in the design and nothing shows them.
  BarraMenu = CreeBarra(this, "BarraMenu", {{"agregar", "Agregar un registro"},
    {"grabar", "Almacenar información"},
    {"buscar", "Iniciar búsqueda"},
    {"vernover", "Visualizar datos al moverse en cuadrícula"},
    {"modificar", "Modificar el registro actual"},
    {"detalle", "Valores asociados a la anotación"},
    {"salir", "Finalizar"}}, &imagenes_);

  RejillaCampos cabecera(this, 3);
  txMov_anotacion = cabecera.Caja("txMov_anotacion", QStringLiteral("Movimiento número"));
  txFecha = cabecera.Caja("txFecha", QStringLiteral("Fecha de movimiento"));
  coTipo_movimiento = new QComboBox;
  coTipo_movimiento->setObjectName(QStringLiteral("coTipo_movimiento"));
  coTipo_movimiento->addItems({QStringLiteral("Débito (-)"), QStringLiteral("Crédito (+)")});
  coTipo_movimiento->setCurrentIndex(-1);
  cabecera.Agregue(coTipo_movimiento, QStringLiteral("Tipo de movimiento"));
  txTipo_movimiento = cabecera.Oculta("txTipo_movimiento");
  txTimestamp = cabecera.Oculta("txTimestamp");
  auto* marco = new QGroupBox(QStringLiteral("Notas"), this);
  RejillaCampos notas(marco, 1);
  txComentario = notas.Caja("txComentario", QString());
  (new QVBoxLayout(marco))->addWidget(notas.Widget());

  Movimientos = CreeCuadricula(this, "Movimientos", {"Movimiento", "Fecha", "Tipo"});

  auto* columna = new QVBoxLayout(this);
  columna->setMenuBar(BarraMenu);
  columna->addWidget(cabecera.Widget());
  columna->addWidget(marco);
  columna->addWidget(Movimientos, 1);

  bolsa_ = ModUtil::DevuelvaParametro("i") == QLatin1String("BOLSA");
  empresa_ = ModUtil::DevuelvaParametro("t");
  sucursal_ = ModUtil::DevuelvaParametro("e");
  Configure();
}

void CIMAMOAN::Configure() {
  claPantalla& m = Pantalla;
  m.forma = this;
  m.proceso = QStringLiteral("CIMAMOAN");
  m.BaseDatos = QStringLiteral("custodia");
  m.tabla = QStringLiteral("INT_MOVIMIENTO_ANOTACION");
  m.SP_alta = claPantalla::NombreProcedimiento(QStringLiteral("sp_alta_"), m.tabla);
  m.SP_baja = claPantalla::NombreProcedimiento(QStringLiteral("sp_baja_"), m.tabla);
  m.SP_cambio = claPantalla::NombreProcedimiento(QStringLiteral("sp_cambio_"), m.tabla);
  m.Sql_consulta_original = QStringLiteral("a.mov_anotacion,convert(char(10),a.fecha,103),a.tipo_movimiento");
  m.Sql_fuente = QStringLiteral("custodia..INT_MOVIMIENTO_ANOTACION a");
  m.Sql_orden = QStringLiteral("a.mov_anotacion");
  m.Cuadricula = Movimientos;
  m.BarraMenu = BarraMenu;
  m.JuegoImagenes = &imagenes_;

  using enum claCampo::Bandera;
  m.AgregueCampos({
      {txMov_anotacion, "a", "mov_anotacion", "N", kLlave | kConsultable, 1, "Número de movimiento"},
      {txTipo_movimiento, "a", "tipo_movimiento", "C", kPropio, 3, "tipo de movimiento"},
      {txComentario, "a", "comentario", "C", kPropio | kIncluible | kModificable | kConsultable, 0,
       "Descripción del movimiento", {}, 255},
      {txFecha, "a", "fecha", "F", kPropio | kConsultable, 2, "Fecha del movimiento"},
      {txTimestamp, "a", "timestamp", "TS", kPropio | kNulo, 0, "Variable para uso del VUVIR, tipo TIMESTAMP"},
      {coTipo_movimiento, {}, {}, "C", kIncluible | kModificable | kConsultable, 0, "tipo de movimiento"},
  });
  FijeTipoDelUsuario();
  m.InicioClase();
  connect(BarraMenu, &plataforma::BarraHerramientas::BotonPulsado, this, [this](const QString& k) { Tecla(k); });
  connect(Movimientos, &plataforma::Cuadricula::CambioDeFila, this, [this] { Pantalla.CambioDeFila(); });
}

void CIMAMOAN::Tecla(const QString& clave) {
  const QString k = clave.toLower();
  if (k == QLatin1String("detalle")) {
    Detalle();
  } else if (k == QLatin1String("buscar")) {
    Busque();
  } else {
    if (coTipo_movimiento->currentIndex() >= 0)
      txTipo_movimiento->setText(cimamoan_cpp::kTipos.mid(coTipo_movimiento->currentIndex(), 1));
    Pantalla.Menu(k);
    if (k == QLatin1String("salir")) return;  // the window may be gone
  }
  FijeTipoDelUsuario();
}

// A depositant's new movement is a debit; a movement it changes keeps its type. Either way the
// depositant cannot choose it.
void CIMAMOAN::FijeTipoDelUsuario() {
  if (bolsa_) {
    coTipo_movimiento->setEnabled(true);
    return;
  }
  if (Pantalla.modo == QLatin1String("M"))
    MuestreTipo();
  else
    coTipo_movimiento->setCurrentIndex(0);
  coTipo_movimiento->setEnabled(false);
}

void CIMAMOAN::Busque() {
  Movimientos->Limpie();
  const QString argumentos = bolsa_ ? QStringLiteral("null, null")
                                    : ModUtil::EncierreEnComillas(empresa_) + QStringLiteral(", ") +
                                          ModUtil::EncierreEnComillas(sucursal_);
  ModUtil::EjecuteSql(QStringLiteral("custodia..sp_INT_extrae_movimientosAnot ") + argumentos);
  while (Funciones_Varias::HayFila())
    Movimientos->AgregueFila({Funciones_Varias::DevuelvaColumna(1), Funciones_Varias::DevuelvaColumna(2),
                              Funciones_Varias::DevuelvaColumna(3)});
}

void CIMAMOAN::Detalle() {
  if (Movimientos->FilaActual() < 0) {
    plataforma::MsgBox(QStringLiteral("Debe escojer un movimiento en la cuadrícula para ver el detalle"),
                       plataforma::vbExclamation, windowTitle());
    return;
  }
  Pantalla.CambieModo(QStringLiteral("M"));
  Pantalla.CambieModo(QStringLiteral("X"));
  CIPRDEMA detalle(this);
  detalle.pMov_anotacion = txMov_anotacion->text().trimmed().toInt();
  detalle.Cargue();
  plataforma::MuestreModal(detalle);
}

void CIMAMOAN::MuestreTipo() {
  const QString tipo = txTipo_movimiento->text().trimmed();
  coTipo_movimiento->setCurrentIndex(tipo.isEmpty() ? 0 : cimamoan_cpp::kTipos.indexOf(tipo.left(1)));
}
