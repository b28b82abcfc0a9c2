#include "foundation/claConsulta.h"

#include <QColor>
#include <QEvent>
#include <QMessageBox>

#include "foundation/CETBAR.h"
#include "foundation/FormaConsulta.h"
#include "foundation/Funciones_Varias.h"
#include "foundation/Funciones_Varias_Busqueda.h"
#include "foundation/Funciones_Varias_Campos.h"
#include "foundation/ModUtil_Sesion.h"
#include "foundation/PanelesEstado.h"
#include "platform/ui/BarraEstado.h"
#include "platform/ui/BarraHerramientas.h"
#include "platform/ui/Cuadricula.h"
#include "platform/ui/Mensajes.h"

namespace cla_consulta_cpp {

using Funciones_Varias::UnaCondiciones;

const QString kSaltoLinea = QStringLiteral("\r\n");

// The first search of a list the caller asked to open filled, once the form is first shown,
// after the form and the caller have set it up.
class BusquedaAlMostrar : public QObject {
 public:
  explicit BusquedaAlMostrar(claConsulta& motor) : motor_(motor) {}

  bool eventFilter(QObject* objeto, QEvent* evento) override {
    if (evento->type() == QEvent::Show && !mostrada_) {
      mostrada_ = true;
      bool avise = false;
      if (motor_.InicieConBusqueda) motor_.EjecuteBusqueda(avise);
    }
    return QObject::eventFilter(objeto, evento);
  }

 private:
  claConsulta& motor_;
  bool mostrada_ = false;
};

}  // namespace cla_consulta_cpp

claCampoConsulta& claConsulta::AgregueCampo() {
  Campo.push_back(std::make_unique<claCampoConsulta>());
  return *Campo.back();
}

void claConsulta::ConecteForma() {
  if (!forma) return;
  enlaces_ = std::make_unique<cla_consulta_cpp::BusquedaAlMostrar>(*this);
  forma->installEventFilter(enlaces_.get());
  if (BarraMenu)
    QObject::connect(BarraMenu, &plataforma::BarraHerramientas::BotonPulsado, enlaces_.get(),
                     [this](const QString& clave) { Menu(clave); });
  if (Cuadricula)
    QObject::connect(Cuadricula, &plataforma::Cuadricula::DobleClic, enlaces_.get(),
                     [this](int fila) {
                       if (fila >= 0 && forma->pAcepteDblClick) Menu(QStringLiteral("escoger"));
                     });
}

void claConsulta::InicioClase() {
  if (Cuadricula) Cuadricula->FijeColoresSeleccion(QColor(0x80, 0xFF, 0xFF), QColor(0xFF, 0, 0));
  if (BarraMenu) CETBAR::AplaneBarra(BarraMenu);
  hayBarraEstado_ = PanelesEstado::Prepare(BarraEstado, forma ? forma->objectName() : QString());
}

void claConsulta::Anuncie(const QString& MENSAJE) {
  if (hayBarraEstado_) PanelesEstado::Anuncie(BarraEstado, MENSAJE);
}

void claConsulta::EnfoquePrimerCampo() {
  for (const auto& c : Campo)
    if (c->Objeto && c->Objeto->isVisible() && c->Objeto->isEnabled()) {
      c->Objeto->setFocus();
      return;
    }
}

void claConsulta::EjecuteBusqueda(bool& AviseNoHay) {
  if (!Cuadricula) return;
  Anuncie(QStringLiteral("Ejecutando la búsqueda..."));
  QString condiciones;
  for (const auto& c : Campo) {
    if (!c->Objeto || !Funciones_Varias::TieneValorCampo(*c)) continue;
    QString mensaje;
    QString condicion = Funciones_Varias::ArmeCondicion(Funciones_Varias::DevuelvaValorCampo(*c),
                                                        c->Tipo(), c->descripcion, mensaje, false);
    if (!mensaje.isEmpty()) {
      plataforma::MsgBox(mensaje);
      EnfoquePrimerCampo();
      Anuncie(QString());
      return;
    }
    if (IgnorarTipoLetra) condicion = condicion.toLower();
    condiciones = cla_consulta_cpp::UnaCondiciones(
        condiciones,
        Funciones_Varias::ArmeColumna(c->letra, c->Campo, condicion, c->Tipo(), IgnorarTipoLetra));
  }
  Sql_condicion = cla_consulta_cpp::UnaCondiciones(cla_consulta_cpp::UnaCondiciones(Sql_condicion_fija, condiciones), Sql_join);

  QString sql = QStringLiteral("select ") + Sql_columnas + cla_consulta_cpp::kSaltoLinea + QStringLiteral(" from ") +
                Sql_fuente + cla_consulta_cpp::kSaltoLinea;
  if (!Sql_condicion.isEmpty()) sql += QStringLiteral(" where ") + Sql_condicion + cla_consulta_cpp::kSaltoLinea;
  if (!Sql_agrupado.isEmpty()) sql += QStringLiteral(" group by ") + Sql_agrupado + cla_consulta_cpp::kSaltoLinea;
  if (!Sql_teniendo.isEmpty()) sql += QStringLiteral(" having ") + Sql_teniendo + cla_consulta_cpp::kSaltoLinea;
  if (!Sql_orden.isEmpty()) sql += QStringLiteral(" order by ") + Sql_orden + cla_consulta_cpp::kSaltoLinea;

  ModUtil::EjecuteSql(sql);
  Sql_ultima_consulta = sql;
  const int filas = Funciones_Varias::LleneCuadriculaConResultado(
      *Cuadricula, hayBarraEstado_ ? BarraEstado : nullptr);
  if (filas == 0) {
    if (AviseNoHay)
      plataforma::MsgBox(QStringLiteral("No hay registros que cumplan el criterio de búsqueda"),
                         plataforma::vbOKOnly, forma ? forma->windowTitle() : QString());
    EnfoquePrimerCampo();
  } else if (Cuadricula->isVisible()) {
    Cuadricula->setFocus();
  }
  Anuncie(QString());
}

void claConsulta::Menu(const QString& Button) {
  if (!forma || !Cuadricula) return;  // the engine works for a form with its grid
  const QString clave = Button.toLower();
  if (clave == QLatin1String("limpiar")) {
    Funciones_Varias::LimpieCampos(Campo, true, true);
    EnfoquePrimerCampo();
  } else if (clave == QLatin1String("buscar")) {
    bool avise = true;
    EjecuteBusqueda(avise);
  } else if (clave == QLatin1String("escoger")) {
    if (Cuadricula->CantidadFilas() == 0) {
      plataforma::MsgBox(QStringLiteral("No hay ningún dato para escoger"));
      EnfoquePrimerCampo();
    } else if (Cuadricula->FilaActual() < 0) {
      plataforma::MsgBox(QStringLiteral("Deberá escoger el registro en la cuadrícula"));
      Cuadricula->setFocus();
    } else {
      forma->conDevuelvaValores();
      forma->accept();
    }
  } else if (clave == QLatin1String("salir")) {
    forma->reject();
  }
}
