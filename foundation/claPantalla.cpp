// Set-up, modes, toolbar, grid and the reading and showing of a record.
#include "foundation/claPantalla.h"

#include <QAction>
#include <QCheckBox>
#include <QEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMap>
#include <functional>

#include "foundation/CETBAR.h"
#include "foundation/Funciones_Varias.h"
#include "foundation/Funciones_Varias_Campos.h"
#include "foundation/ModUtil_Literales.h"
#include "foundation/ModUtil_Sesion.h"
#include "foundation/PanelesEstado.h"
#include "platform/ui/BarraEstado.h"
#include "platform/ui/BarraHerramientas.h"
#include "platform/ui/CajaMascara.h"
#include "platform/ui/CasillaVerificacion.h"
#include "platform/ui/Cuadricula.h"
#include "platform/ui/Mensajes.h"

namespace cla_pantalla_cpp {

const QString kVerDatos = QStringLiteral("VER datos al moverse en la cuadrícula");
const QString kNoVerDatos = QStringLiteral("NO VER datos al moverse en la cuadrícula");
const QString kDefinirBusqueda = QStringLiteral("Definir una búsqueda");

QString NombreModo(const ModoPantalla& modo) {
  if (modo == QLatin1String("I")) return QStringLiteral("Inclusión");
  if (modo == QLatin1String("M")) return QStringLiteral("Modificación");
  if (modo == QLatin1String("B")) return QStringLiteral("Búsqueda");
  if (modo == QLatin1String("E")) return QStringLiteral("Eliminación");
  return {};
}

// What a field's control puts back into its grid cell: a check box its value, as a check-box
// cell reads it; any other control its text.
QString TextoParaCelda(const QWidget* control) {
  if (const auto* casilla = qobject_cast<const QCheckBox*>(control))
    return plataforma::ValorCasilla(casilla) == plataforma::vbChecked ? QStringLiteral("1")
                                                                      : QStringLiteral("0");
  return Funciones_Varias::TextoControl(control);
}

// Hands a window's close request to a check that may refuse it.
class VigiaCierre : public QObject {
 public:
  VigiaCierre(QObject* dueno, std::function<bool()> permita) : QObject(dueno), permita_(std::move(permita)) {}

 protected:
  bool eventFilter(QObject*, QEvent* evento) override {
    if (evento->type() != QEvent::Close || permita_()) return false;
    evento->ignore();
    return true;
  }

 private:
  std::function<bool()> permita_;
};

}  // namespace cla_pantalla_cpp

QString claPantalla::NombreProcedimiento(const QString& prefijo, const QString& tabla) {
  return (prefijo + tabla.toUpper()).left(30);
}

claCampo& claPantalla::AgregueCampo() {
  Campo.push_back(std::make_unique<claCampo>());
  return *Campo.back();
}

void claPantalla::AgregueCampos(std::initializer_list<FilaCampo> filas) {
  for (const FilaCampo& fila : filas) AgregueCampo().Defina(fila, tabla);
}

void claPantalla::ConecteForma() {
  enlaces_ = std::make_unique<QObject>();
  if (BarraMenu)
    QObject::connect(BarraMenu, &plataforma::BarraHerramientas::BotonPulsado, enlaces_.get(),
                     [this](const QString& clave) { Menu(clave); });
  if (Cuadricula)
    QObject::connect(Cuadricula, &plataforma::Cuadricula::CambioDeFila, enlaces_.get(),
                     [this] { CambioDeFila(); });
}

bool claPantalla::ConfirmeAbandono() {
  return !I_o_M() || Funciones_Varias::Pregunte(QStringLiteral("Perderá los cambios realizados"),
                                                QStringLiteral("desea abandonar este programa"),
                                                QStringLiteral("Abandonar la aplicación"));
}

claPartes& claPantalla::AgreguePartes() {
  PartesSQL.push_back(std::make_unique<claPartes>());
  return *PartesSQL.back();
}

QString claPantalla::Titulo() const {
  return forma && forma->Ventana() ? forma->Ventana()->windowTitle() : QString();
}

bool claPantalla::EsDeLaTabla(const claCampo& campo) const {
  return campo.tabla.compare(tabla, Qt::CaseInsensitive) == 0;
}

void claPantalla::PongaImagenVer(const QString& claveImagen) {
  if (!BarraMenu || !JuegoImagenes) return;
  if (QAction* boton = Funciones_Varias::BotonDeClave(BarraMenu, QStringLiteral("vernover")))
    boton->setIcon(JuegoImagenes->Imagen(claveImagen));
}

void claPantalla::InicioClase() {
  if (Cuadricula) Cuadricula->FijeColoresSeleccion(QColor(0x80, 0xFF, 0xFF), QColor(0xFF, 0, 0));
  if (BarraMenu) CETBAR::AplaneBarra(BarraMenu);
  const QString nombre = forma && forma->Ventana() ? forma->Ventana()->objectName() : QString();
  hayBarraEstado_ = PanelesEstado::Prepare(BarraEstado, nombre);
  if (QWidget* ventana = forma ? forma->Ventana() : nullptr) {
    vigiaCierre_ = std::make_unique<cla_pantalla_cpp::VigiaCierre>(nullptr, [this] { return cerrando_ || ConfirmeAbandono(); });
    ventana->installEventFilter(vigiaCierre_.get());
  }
  CambieModo(QStringLiteral("X"));
}

void claPantalla::Anuncie(const QString& MENSAJE) {
  if (hayBarraEstado_) PanelesEstado::Anuncie(BarraEstado, MENSAJE);
}

void claPantalla::EnfoquePrimerCampo() {
  for (const auto& c : Campo) {
    QWidget* o = c->Objeto;
    if (o && o->isVisible() && o->isEnabled() && !qobject_cast<QLabel*>(o)) {
      o->setFocus();
      return;
    }
  }
}

void claPantalla::PrepareObjetos(const ModoPantalla& parModo) {
  for (const auto& c : Campo) {
    if (!c->Objeto) continue;
    const bool habilitado = (parModo == QLatin1String("I") && c->Incluible) ||
                            (parModo == QLatin1String("M") && c->Modificable) ||
                            (parModo == QLatin1String("B") && c->Consultable);
    c->Objeto->setEnabled(habilitado);
    if (parModo == QLatin1String("B"))
      if (auto* marca = qobject_cast<QCheckBox*>(c->Objeto))
        plataforma::FijeValorCasilla(marca, plataforma::vbGrayed);
  }
}

void claPantalla::CambieModo(const ModoPantalla& NuevoModo) {
  Funciones_Varias::CambieAyudaBoton(BarraMenu, QStringLiteral("buscar"), cla_pantalla_cpp::kDefinirBusqueda);
  modo = NuevoModo;
  if (QWidget* v = forma ? forma->Ventana() : nullptr) {
    const QString titulo = v->windowTitle().section(QLatin1Char('['), 0, 0).trimmed();
    const QString nombre = cla_pantalla_cpp::NombreModo(modo);
    v->setWindowTitle(nombre.isEmpty() ? titulo
                                       : titulo + QStringLiteral(" [") + nombre + QLatin1Char(']'));
  }
  if (modo == QLatin1String("X")) {
    PrepareObjetos(modo);
  } else if (modo == QLatin1String("I") || modo == QLatin1String("B")) {
    const bool busqueda = modo == QLatin1String("B");
    if (busqueda)
      Funciones_Varias::CambieAyudaBoton(BarraMenu, QStringLiteral("buscar"),
                                         QStringLiteral("Ejecutar la búsqueda"));
    Funciones_Varias::LimpieCampos(Campo, false, !busqueda && UseCeros);
    forma->manDefinaValoresFijos(modo);
    PrepareObjetos(modo);
    EnfoquePrimerCampo();
  } else if (modo == QLatin1String("M") || modo == QLatin1String("E")) {
    const bool borrado = modo == QLatin1String("E");
    if (!Cuadricula || Cuadricula->CantidadFilas() == 0) {
      plataforma::MsgBox(QStringLiteral("No hay ningún dato en la cuadrícula"));
      CambieModo(QStringLiteral("X"));
      return;
    }
    if (Cuadricula->FilaActual() < 0) {
      plataforma::MsgBox(
          borrado && PermitirBorradoMasivo
              ? QStringLiteral("Deberá escoger el (los) registro(s) a eliminar en la cuadrícula")
              : QStringLiteral("Deberá escoger el registro a ") +
                    (borrado ? QStringLiteral("eliminar") : QStringLiteral("modificar")) +
                    QStringLiteral(" en la cuadrícula"));
      CambieModo(QStringLiteral("X"));
      Cuadricula->setFocus();
      return;
    }
    if (borrado && PermitirBorradoMasivo) {
      BorreVarios();
      return;
    }
    Fila_actual = Cuadricula->FilaActual();
    if (!MuestreRegistro(false, false)) {
      CambieModo(QStringLiteral("X"));
      return;
    }
    if (!borrado) {
      EnfoquePrimerCampo();
      return;
    }
    if (BorreUno()) CambieModo(QStringLiteral("X"));
  }
}

void claPantalla::Menu(const QString& Button) {
  UltimaAccionExitosa = false;
  if (!forma || !Cuadricula) return;  // the engine works for a form with its grid
  const QString clave = Button.toLower();
  if (clave == QLatin1String("agregar") || clave == QLatin1String("importar")) {
    UltimaAccionExitosa = true;
    CambieModo(QStringLiteral("I"));
  } else if (clave == QLatin1String("modificar")) {
    UltimaAccionExitosa = true;
    CambieModo(QStringLiteral("M"));
  } else if (clave == QLatin1String("borrar")) {
    UltimaAccionExitosa = true;
    CambieModo(QStringLiteral("E"));
  } else if (clave == QLatin1String("buscar")) {
    if (modo == QLatin1String("B")) {
      Anuncie(QStringLiteral("Realizando la búsqueda..."));
      bool avise = true;
      EjecuteBusqueda(avise);
      Anuncie(QString());
    } else {
      UltimaAccionExitosa = true;
      CambieModo(QStringLiteral("B"));
    }
  } else if (clave == QLatin1String("grabar")) {
    Anuncie(QStringLiteral("Almacenando los cambios..."));
    AccionGrabar();
    Anuncie(QString());
  } else if (clave == QLatin1String("imprimir")) {
    UltimaAccionExitosa = true;
  } else if (clave == QLatin1String("vernover")) {
    CambieModo(QStringLiteral("X"));
    Ver = !Ver;
    Funciones_Varias::CambieAyudaBoton(BarraMenu, clave, Ver ? cla_pantalla_cpp::kNoVerDatos : cla_pantalla_cpp::kVerDatos);
    PongaImagenVer(Ver ? QStringLiteral("nover") : QStringLiteral("ver"));
    UltimaAccionExitosa = true;
  } else if (clave == QLatin1String("mtodos") || clave == QLatin1String("mninguno")) {
    if (clave == QLatin1String("mtodos"))
      Cuadricula->SeleccioneFilas(0, Cuadricula->CantidadFilas());
    else
      Cuadricula->DeseleccioneTodo();
    UltimaAccionExitosa = true;
  } else if (clave == QLatin1String("salir")) {
    if (!ConfirmeAbandono()) return;
    Ver = false;
    Funciones_Varias::CambieAyudaBoton(BarraMenu, QStringLiteral("vernover"), cla_pantalla_cpp::kVerDatos);
    PongaImagenVer(QStringLiteral("ver"));
    Campo.clear();
    PartesSQL.clear();
    UltimaAccionExitosa = true;
    cerrando_ = true;
    const bool cerrada = forma && forma->Ventana() && forma->Ventana()->close();
    cerrando_ = cerrada;
  }
}

bool claPantalla::RefresqueCuadricula(const QString& Consulta) {
  if (Consulta.isEmpty() || !Cuadricula) return false;
  Anuncie(QStringLiteral("Ejecutando la búsqueda..."));
  ModUtil::EjecuteSql(Consulta);
  const int filas = Funciones_Varias::LleneCuadriculaConResultado(
      *Cuadricula, hayBarraEstado_ ? BarraEstado : nullptr);
  Anuncie(QString());
  return filas > 0;
}

QString claPantalla::ValorCeldaLlave(const claCampo& campo) const {
  return Cuadricula->Texto(Fila_actual, campo.Orden_arreglo - 1);
}

// The key of a grid row is read with exact equality, whatever characters it holds, so that
// the row read, changed or deleted is that row and no other.
QString claPantalla::LiteralLlave(const claCampo& campo) const {
  const QString valor = ValorCeldaLlave(campo);
  const QString& tipo = campo.Tipo();
  if (tipo == QLatin1String("N")) return ModUtil::FormateeNumeroSql(valor);
  if (tipo == QLatin1String("F") || tipo == QLatin1String("L"))
    return Funciones_Varias::LiteralSegunTipo(valor, tipo);
  return ModUtil::EncierreEnComillas(valor.trimmed());
}

// A date key compares as YYYYMMDD text, so a key column that also holds a time is found.
QString claPantalla::ColumnaLlave(const claCampo& campo) {
  if (campo.Tipo() == QLatin1String("F"))
    return QStringLiteral("convert(char(8),") + campo.Campo + QStringLiteral(",112)");
  return campo.Campo;
}

claPantalla::ResultadoLectura claPantalla::LeaRegistro(bool EnCuadricula) {
  return TipoConsulta == 1 ? LeaPorProcedimiento(EnCuadricula) : LeaPorSelect();
}

claPantalla::ResultadoLectura claPantalla::LeaPorSelect() {
  QString condiciones, columnas;
  for (const auto& c : Campo) {
    if (!EsDeLaTabla(*c)) continue;
    if (c->llave())
      condiciones += (condiciones.isEmpty() ? QString() : QStringLiteral(" and ")) +
                     ColumnaLlave(*c) + QLatin1Char('=') + LiteralLlave(*c);
    if (c->Pertenece()) {
      const QString columna =
          c->Tipo() == QLatin1String("F")
              ? QStringLiteral("convert(char(10),") + c->Campo + QStringLiteral(",103)")
              : c->Campo;
      columnas += (columnas.isEmpty() ? QString() : QStringLiteral(",")) + columna;
    }
  }
  if (condiciones.isEmpty()) return kSinLlave;
  ModUtil::EjecuteSql(QStringLiteral("select ") + columnas + QStringLiteral(" from ") + BaseDatos +
                      QStringLiteral("..") + tabla + QStringLiteral(" holdlock ") +
                      QStringLiteral(" where ") + condiciones);
  valores_.clear();
  if (!Funciones_Varias::HayFila()) {
    ModUtil::CanceleResultados();
    return kNoExiste;
  }
  const int n = ModUtil::ConexionCompartida().CantidadColumnas();
  for (int i = 1; i <= n; ++i) valores_.push_back(Funciones_Varias::DevuelvaColumna(i));
  ModUtil::CanceleResultados();
  std::vector<QString> otros;
  int i = 0;
  for (const auto& c : Campo)
    if (EsDeLaTabla(*c) && c->Pertenece()) {
      if (!c->llave() && i < static_cast<int>(valores_.size())) otros.push_back(valores_[i]);
      ++i;
    }
  ArmeAntes(otros);
  return kLeido;
}

claPantalla::ResultadoLectura claPantalla::LeaPorProcedimiento(bool EnCuadricula) {
  QString argumentos;
  for (const auto& c : Campo)
    if (EsDeLaTabla(*c) && c->llave())
      argumentos += (argumentos.isEmpty() ? QString() : QStringLiteral(",")) + QLatin1Char('@') +
                    c->Campo + QLatin1Char('=') + LiteralLlave(*c);
  if (argumentos.isEmpty()) return kSinLlave;
  ModUtil::EjecuteSql(QStringLiteral("execute ") + SP_obtencion + QLatin1Char(' ') + argumentos);
  valores_.clear();
  if (!Funciones_Varias::HayFila()) {
    ModUtil::CanceleResultados();
    return kNoExiste;
  }
  plataforma::Conexion& conexion = ModUtil::ConexionCompartida();
  QMap<QString, int> columnas;
  for (int i = 1; i <= conexion.CantidadColumnas(); ++i)
    columnas.insert(QString::fromStdString(conexion.NombreColumna(i)).toLower(), i);
  std::vector<QString> otros;
  for (const auto& c : Campo) {
    if (!c->Pertenece()) continue;
    const int i = columnas.value(c->Campo.toLower(), 0);
    if (i == 0) continue;
    const QString valor = Funciones_Varias::DevuelvaColumna(i);
    Funciones_Varias::AsigneValorCampo(*c, valor);
    if (EnCuadricula && c->Orden_arreglo > 0)
      Cuadricula->FijeTexto(Fila_actual, c->Orden_arreglo - 1, valor);
    if (!c->llave()) otros.push_back(valor);
  }
  ModUtil::CanceleResultados();
  ArmeAntes(otros);
  return kLeido;
}

void claPantalla::ArmeAntes(const std::vector<QString>& otrosValores) {
  QStringList partes{QStringLiteral("MA"), tabla};
  for (const auto& c : Campo)
    if (EsDeLaTabla(*c) && c->llave()) partes << ValorCeldaLlave(*c);
  for (const QString& v : otrosValores) partes << v;
  QString texto = partes.join(QLatin1Char(','));
  texto.remove(QLatin1Char('\r')).remove(QLatin1Char('\n'));
  // Cut before the quotes are doubled, so a cut never leaves a lone quote.
  texto = texto.left(255).replace(QLatin1Char('"'), QStringLiteral("\"\""));
  antes_ = QLatin1Char('"') + texto + QLatin1Char('"');
}

void claPantalla::PongaValoresLeidos() {
  int i = 0;
  for (const auto& c : Campo) {
    if (!EsDeLaTabla(*c) || !c->Pertenece()) continue;
    if (i >= static_cast<int>(valores_.size())) break;
    const QString& valor = valores_[i++];
    if (auto* caja = qobject_cast<plataforma::CajaMascara*>(c->Objeto)) {
      caja->FijeMascara(QString());  // the value is shown as read; the mask is not put back
      caja->FijeTexto(valor);
    } else if (qobject_cast<QCheckBox*>(c->Objeto)) {
      Funciones_Varias::AsigneValorCampo(*c, valor.trimmed().toInt());
    } else if (c->Objeto) {
      Funciones_Varias::AsigneValorCampo(*c, valor);
    }
  }
}

bool claPantalla::LleneCampos(bool EnCuadricula, bool DesHabilitados) {
  switch (LeaRegistro(EnCuadricula)) {
    case kNoExiste:
      plataforma::MsgBox(QStringLiteral("Registro ya no existe en la tabla"), plataforma::vbOKOnly,
                         Titulo());
      return false;
    case kSinLlave:
      plataforma::MsgBox(QStringLiteral("No hay ningún campo definido como llave"),
                         plataforma::vbOKOnly, Titulo());
      return false;
    case kLeido:
      break;
  }
  if (TipoConsulta == 0) PongaValoresLeidos();
  forma->manCalculeOtrosValores();
  PrepareObjetos(DesHabilitados ? QStringLiteral("X") : modo);
  forma->manLleneCamposVisibles();
  return true;
}

bool claPantalla::MuestreRegistro(bool EnCuadricula, bool DesHabilitados) {
  if (!Cuadricula || Fila_actual < 0 || Fila_actual >= Cuadricula->CantidadFilas()) return false;
  if (!LleneCampos(EnCuadricula, DesHabilitados)) return false;
  UltimaAccionExitosa = true;
  return true;
}

void claPantalla::CambioDeFila() {
  if (modo != QLatin1String("X") || !Ver) return;
  Fila_actual = Cuadricula->FilaActual();
  if (!MuestreRegistro(false, true)) return;
  const ModoPantalla guardado = modo;
  modo = QStringLiteral("E");
  forma->manLleneCamposVisibles();
  modo = guardado;
}

void claPantalla::ActualiceLinea(bool LeaPrimero) {
  if (LeaPrimero) {
    Fila_actual = Cuadricula->FilaActual();
    if (!MuestreRegistro(false, false)) return;
  }
  for (const auto& c : Campo)
    if (c->Orden_arreglo > 0 && c->Objeto)
      Cuadricula->FijeTexto(Fila_actual, c->Orden_arreglo - 1, cla_pantalla_cpp::TextoParaCelda(c->Objeto));
}

bool claPantalla::CambieAtributo(const QString& campo, const QString& atributo, bool valor) {
  for (const auto& c : Campo) {
    if (c->Campo.compare(campo, Qt::CaseInsensitive) != 0) continue;
    const QString a = atributo.toLower();
    if (a == QLatin1String("incluible"))
      c->Incluible = valor;
    else if (a == QLatin1String("modificable"))
      c->Modificable = valor;
    else if (a == QLatin1String("consultable"))
      c->Consultable = valor;
    else if (a == QLatin1String("obligatorio"))
      c->Obligatorio = valor;
    else if (a == QLatin1String("llave"))
      c->FijeLlave(valor);
    else if (a == QLatin1String("pertenece"))
      c->FijePertenece(valor);
    else if (a == QLatin1String("nulo"))
      c->FijeNulo(valor);
    else
      return false;
    return true;
  }
  return false;
}
