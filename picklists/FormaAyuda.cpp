#include "picklists/FormaAyuda.h"

#include <QFont>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QVBoxLayout>
#include <string_view>

#include "foundation/CERUTINA_Servicios.h"
#include "foundation/COMUNES.h"
#include "foundation/CETBAR.h"
#include "foundation/Funciones_Varias.h"
#include "foundation/Funciones_Varias_Campos.h"
#include "foundation/ModUtil_Controles.h"
#include "foundation/ModUtil_FormatosVisuales.h"
#include "foundation/ModUtil_Literales.h"
#include "foundation/ModUtil_Sesion.h"
#include "picklists/FranjaFiltros.h"
#include "picklists/ListaConOrden.h"
#include "platform/ui/BarraHerramientas.h"
#include "platform/ui/Controles.h"
#include "platform/ui/Cuadricula.h"
#include "platform/ui/EventosFoco.h"
#include "platform/ui/FiltroTeclas.h"
#include "platform/ui/TamanoVentana.h"

namespace forma_ayuda_cpp {

constexpr int kEnter = 13;
constexpr int kRetroceso = 8;

QString Texto(const char* utf8) { return QString::fromUtf8(utf8 ? utf8 : ""); }

}  // namespace forma_ayuda_cpp

FormaAyuda::FormaAyuda(const DisenoAyuda& diseno, QWidget* padre)
    : QDialog(padre), diseno_(diseno) {
  setObjectName(forma_ayuda_cpp::Texto(diseno.nombre));
  setWindowTitle(forma_ayuda_cpp::Texto(diseno.titulo));

  Tbar2 = new plataforma::BarraHerramientas(this);
  Tbar2->setObjectName(QStringLiteral("Tbar2"));
  for (const char* clave : {"Aceptar", "Limpiar", "Salir"})
    if (diseno.conLimpiar || std::string_view(clave) != "Limpiar")
      Tbar2->AgregueBoton(forma_ayuda_cpp::Texto(clave), forma_ayuda_cpp::Texto(clave));
  connect(Tbar2, &plataforma::BarraHerramientas::BotonPulsado, this, &FormaAyuda::Boton);

  tabla = new plataforma::Cuadricula(this);
  tabla->setObjectName(QStringLiteral("tabla"));
  tabla->FijeColumnas(static_cast<int>(diseno.titulos.size()));
  for (std::size_t i = 0; i < diseno.titulos.size(); ++i)
    tabla->FijeTituloColumna(static_cast<int>(i), forma_ayuda_cpp::Texto(diseno.titulos[i]));
  for (std::size_t i = 0; i < diseno.formatos.size(); ++i)
    if (diseno.formatos[i]) tabla->FijeFormatoColumna(static_cast<int>(i), ModUtil::Formato(forma_ayuda_cpp::Texto(diseno.formatos[i])));
  connect(tabla, &plataforma::Cuadricula::CambioDeFila, this, &FormaAyuda::CambieFila);
  connect(tabla, &plataforma::Cuadricula::TeclaCelda, this, &FormaAyuda::TeclaEnTabla);
  connect(tabla, &plataforma::Cuadricula::DobleClicEn, this,
          [this](plataforma::ZonaCuadricula zona, int, int) {
            if (zona == plataforma::kZonaCelda) AcepteFila();
          });
  if (diseno.ordenPorTitulo)
    connect(tabla, &plataforma::Cuadricula::ClicEn, this,
            [this](plataforma::ZonaCuadricula zona, int, int columna) {
              if (zona == plataforma::kZonaTitulo) OrdenePorColumna(columna);
            });

  auto* columna = new QVBoxLayout(this);
  columna->setMenuBar(Tbar2);
  ArmeFiltros();
  if (!diseno.columnasFiltros.empty()) {
    auto* franja = new FranjaFiltros(tabla, this);
    for (std::size_t i = 0; i < filtros_.size() && i < diseno.columnasFiltros.size(); ++i)
      franja->Agregue(filtros_[i], diseno.columnasFiltros[i]);
    columna->addWidget(franja);
    columna->addWidget(tabla, 1);
    return;
  }
  auto* fila = new QHBoxLayout;
  for (std::size_t i = 0; i < filtros_.size(); ++i) {
    if (!diseno.filtros[i].rotulo) {
      fila->addWidget(filtros_[i]);
      continue;
    }
    auto* rotulo = new QLabel(forma_ayuda_cpp::Texto(diseno.filtros[i].rotulo), this);
    rotulo->setBuddy(filtros_[i]);
    auto* pila = new QVBoxLayout;
    pila->addWidget(rotulo);
    pila->addWidget(filtros_[i]);
    fila->addLayout(pila);
  }
  columna->addLayout(fila);
  columna->addWidget(tabla, 1);
}

void FormaAyuda::setVisible(bool visible) {
  const bool primera = visible && !cargada_;
  if (primera) {
    cargada_ = true;
    Cargue();
  }
  QDialog::setVisible(visible);
  if (primera) plataforma::AjusteAlContenido(this);  // the designed size may be narrower than the rows' columns
}

void FormaAyuda::Cargue() {
  Coloque();
  llena_grid();
  if (diseno_.ordenPorTitulo) tabla->FijeLetraTitulo(0, ListaConOrden::LetraOrden());
}

void FormaAyuda::ArmeFiltros() {
  for (const FiltroAyuda& f : diseno_.filtros) {
    auto* caja = new QLineEdit(this);
    caja->setObjectName(forma_ayuda_cpp::Texto(f.nombre));
    // A box without a label stands over the grid's column of its place and hints with its heading.
    const std::size_t lugar = filtros_.size();
    if (!f.rotulo && lugar < diseno_.titulos.size()) caja->setPlaceholderText(forma_ayuda_cpp::Texto(diseno_.titulos[lugar]));
    if (f.largo > 0) plataforma::FijeLargoMaximo(caja, f.largo);
    plataforma::InstaleEntrada(caja, [this, caja] {
      if (diseno_.filtrosExcluyentes)
        for (QLineEdit* otro : filtros_)
          if (otro != caja) otro->clear();
      ModUtil::Sel(caja);
    });
    if (diseno_.llenaAlCambiar)
      connect(caja, &QLineEdit::textChanged, this,
              [this, caja, mayusculas = f.entrada == FiltroAyuda::Mayusculas ||
                                        (diseno_.filtroMayusculas && std::string_view(f.nombre) == diseno_.filtroMayusculas)] {
        // The upper-cased text changes the box again, and that change refills.
        if (mayusculas && caja->text() != caja->text().toUpper()) {
          caja->setText(caja->text().toUpper());
          caja->end(false);
          return;
        }
        llena_grid();
      });
    else
      plataforma::InstaleSalida(caja, [this, caja, mayusculas = f.mayusculas] {
        if (mayusculas) caja->setText(caja->text().toUpper());
        llena_grid();
      });
    plataforma::InstaleFiltroTeclas(caja, [digitos = f.entrada == FiltroAyuda::Digitos](int& tecla) {
      if (tecla == forma_ayuda_cpp::kEnter) {
        tecla = 0;
        CERUTINA::EnvieTeclas(QStringLiteral("{TAB}"));
      } else if (digitos && tecla != forma_ayuda_cpp::kRetroceso && (tecla < '0' || tecla > '9')) {
        tecla = 0;
      }
    });
    filtros_.push_back(caja);
  }
}

void FormaAyuda::Coloque() {
  if (diseno_.alto > 0 && diseno_.ancho > 0)
    resize(diseno_.ancho / COMUNES::kTwipsPorPixel, diseno_.alto / COMUNES::kTwipsPorPixel);
  if (diseno_.arriba >= 0 && diseno_.izquierda >= 0)
    move(diseno_.izquierda / COMUNES::kTwipsPorPixel, diseno_.arriba / COMUNES::kTwipsPorPixel);
  if (diseno_.barraPlana) CETBAR::AplaneBarra(Tbar2);
}

QLineEdit* FormaAyuda::Filtro(const char* nombre) const {
  for (QLineEdit* f : filtros_)
    if (f->objectName() == QLatin1String(nombre)) return f;
  return nullptr;
}

// Typed text reaches the statement only as literals: an equal code, a code from which on, or a
// name that contains the text (apostrophes doubled).
QStringList FormaAyuda::CondicionesFiltros() const {
  QStringList condiciones;
  for (std::size_t i = 0; i < filtros_.size(); ++i) {
    const QString valor = filtros_[i]->text();
    if (Funciones_Varias::EsVacio(valor)) continue;
    const FiltroAyuda& f = diseno_.filtros[i];
    const QString columna = forma_ayuda_cpp::Texto(f.columna);
    switch (f.clase) {
      case FiltroAyuda::Igual:
        condiciones << columna + QStringLiteral(" = ") + ModUtil::EncierreEnComillas(valor);
        break;
      case FiltroAyuda::Empieza:
        condiciones << columna + QStringLiteral(" like ") + ModUtil::EncierreEnComillas(valor.trimmed() + QLatin1Char('%'));
        break;
      case FiltroAyuda::DesdeCodigo:
        condiciones << columna + QStringLiteral(" >= ") + ModUtil::EncierreEnComillas(valor);
        break;
      case FiltroAyuda::Contiene:
        condiciones << columna + QStringLiteral(" like ") +
                           ModUtil::EncierreEnComillas(QLatin1Char('%') + valor + QLatin1Char('%'));
        break;
    }
  }
  return condiciones;
}

QString FormaAyuda::Sentencia() const {
  if (diseno_.procedimiento) return LlamadaProcedimiento();
  QStringList condiciones;
  if (diseno_.condicion && *diseno_.condicion) condiciones << forma_ayuda_cpp::Texto(diseno_.condicion);
  condiciones << CondicionesFiltros();
  QString sql = QStringLiteral("select ") + forma_ayuda_cpp::Texto(diseno_.columnas) + QStringLiteral(" from ") +
                forma_ayuda_cpp::Texto(diseno_.tabla);
  if (!condiciones.isEmpty()) sql += QStringLiteral(" where ") + condiciones.join(QStringLiteral(" and "));
  return sql;
}

// Every box is sent, as typed; an empty one as null.
QString FormaAyuda::LlamadaProcedimiento() const {
  QStringList argumentos;
  for (std::size_t i = 0; i < filtros_.size(); ++i)
    argumentos << forma_ayuda_cpp::Texto(diseno_.filtros[i].columna) + QStringLiteral(" = ") +
                      ModUtil::EncierreEnComillas(filtros_[i]->text());
  return QStringLiteral("exec ") + forma_ayuda_cpp::Texto(diseno_.procedimiento) + QLatin1Char(' ') +
         argumentos.join(QStringLiteral(", "));
}

int FormaAyuda::LleneConColumnas() {
  std::vector<plataforma::ModeloCuadricula::Fila> filas;
  while (Funciones_Varias::HayFila()) {
    plataforma::ModeloCuadricula::Fila& fila = filas.emplace_back();
    for (const int columna : diseno_.columnasResultado)
      fila.push_back(Funciones_Varias::DevuelvaColumna(columna).toStdString());
  }
  ModUtil::CanceleResultados();
  const int cuantas = static_cast<int>(filas.size());
  tabla->AgregueFilas(std::move(filas));
  return cuantas;
}

void FormaAyuda::llena_grid() {
  tabla->Limpie();
  ModUtil::EjecuteSql(Sentencia());
  const int filas = diseno_.columnasResultado.empty() ? Funciones_Varias::LleneCuadriculaConResultado(*tabla, nullptr)
                                                      : LleneConColumnas();
  if (filas > 0) {
    tabla->FijeFilaActual(0, 0);
    tabla->FijeColorFila(0, ListaConOrden::kGris, QColor());
  }
}

void FormaAyuda::CambieFila(int anterior, int nueva) {
  if (anterior >= 0) tabla->FijeColorFila(anterior, QColor(), QColor());
  if (nueva >= 0) tabla->FijeColorFila(nueva, ListaConOrden::kGris, QColor());
}

void FormaAyuda::OrdenePorColumna(int columna) {
  const int actual = tabla->FilaActual();
  if (actual >= 0) tabla->FijeColorFila(actual, QColor(), QColor());
  tabla->FijeLetraTitulo(columnaOrden_, QFont());
  columnaOrden_ = columna;
  tabla->FijeLetraTitulo(columna, ListaConOrden::LetraOrden());
  tabla->Ordene(columna, true);
  const int nueva = tabla->FilaActual();
  if (nueva >= 0) {
    tabla->FijeColorFila(nueva, ListaConOrden::kGris, QColor());
    tabla->MuestreCelda(nueva, std::max(tabla->ColumnaActual(), 0));
  }
}

void FormaAyuda::TeclaEnTabla(int fila, int columna, int& tecla) {
  if (tecla != forma_ayuda_cpp::kEnter) return;
  tecla = 0;
  if (columna == diseno_.columnaSiguienteFila && fila < tabla->CantidadFilas() - 1)
    tabla->FijeFilaActual(fila + 1, 0);
  else
    CERUTINA::EnvieTeclas(QStringLiteral("{TAB}"));
}

void FormaAyuda::Boton(const QString& clave) {
  if (clave == QLatin1String("Aceptar"))
    AcepteFila();
  else if (clave == QLatin1String("Limpiar"))
    LimpieFiltros();
  else if (clave == QLatin1String("Salir"))
    SalgaSinEscoger();
}

// On an empty grid there is nothing to accept: the list closes as "Salir" leaves it, which the
// openers read as no choice.
void FormaAyuda::AcepteFila() {
  const int fila = tabla->FilaActual();
  if (fila < 0) {
    SalgaSinEscoger();
    return;
  }
  EntregueFila(fila);
  accept();
}

void FormaAyuda::EntregueFila(int fila) {
  for (std::size_t i = 0; i < diseno_.resultados.size(); ++i)
    *diseno_.resultados[i] = tabla->Texto(fila, diseno_.columnaDevuelta + static_cast<int>(i));
}

void FormaAyuda::SalgaSinEscoger() {
  VacieResultados();
  reject();
}

void FormaAyuda::VacieResultados() {
  for (QString* r : diseno_.resultados) r->clear();
}

// Boxes that refill on each change refill as they empty; the others refill once at the end.
void FormaAyuda::LimpieFiltros() {
  for (std::size_t i = 0; i < filtros_.size(); ++i)
    if (diseno_.filtros[i].seLimpia) filtros_[i]->clear();
  if (!diseno_.llenaAlCambiar) llena_grid();
  if (diseno_.focoLimpiar)
    if (QLineEdit* caja = Filtro(diseno_.focoLimpiar)) caja->setFocus();
}
